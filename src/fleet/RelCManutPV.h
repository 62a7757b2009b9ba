#pragma once

#include "core/VeiculoDaFicha.h"
#include "fleet/SaidaManutencao.h"

// The maintenance notes of one vehicle that hold one product: supplier,
// document, date and the product's unit price on each.
class RelCManutPV : public SaidaManutencao {
    Q_OBJECT
public:
    explicit RelCManutPV(QWidget* parent = nullptr);
    ~RelCManutPV() override;

    ui::Label* LblProduto2;
    ui::Label* LblDescProduto;

    void Abre(const VeiculoDaFicha& veiculo, const QString& produto);
    bool Imprime(const VeiculoDaFicha& veiculo, const QString& produto);

protected:
    manutencao::Linhas linhas() override;
    QStringList partesImpressas() const override;
    std::vector<PaginaDeRelatorio::NaColuna> titulosImpressos() const override;
    void linhasDeTitulo(print::Printer& p) const override;

private:
    void recebe(const VeiculoDaFicha& veiculo, const QString& produto);

    VeiculoDaFicha veiculo_;
    QString produto_;
};
