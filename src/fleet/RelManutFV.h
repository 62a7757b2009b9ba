/*
 * Declares the output window for one supplier's notes, entered through Abre for the screen or
 * Imprime for the printer.
 */
#pragma once

#include "fleet/SaidaManutencao.h"

// The maintenance notes of one supplier in a period.
class RelManutFV : public SaidaManutencao {
    Q_OBJECT
public:
    explicit RelManutFV(QWidget* parent = nullptr);
    ~RelManutFV() override;

    ui::Label* LblVeiculo2;
    ui::Label* LblDescFornecedor;

    void Abre(const QString& fornecedor, const QDate& inicio, const QDate& fim);
    bool Imprime(const QString& fornecedor, const QDate& inicio, const QDate& fim);

protected:
    void preparaJanela() override;
    manutencao::Linhas linhas() override;
    QStringList partesImpressas() const override;
    std::vector<PaginaDeRelatorio::NaColuna> titulosImpressos() const override;

private:
    // Shared first step of Abre and Imprime; the overrides above depend on what it stores.
    void recebe(const QString& fornecedor, const QDate& inicio, const QDate& fim);

    // Kept as the code, which the query needs; the name lives only in LblDescFornecedor.
    QString fornecedor_;
};
