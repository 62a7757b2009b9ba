#pragma once

#include "fleet/SaidaManutencao.h"

// The maintenance items of a period by vehicle and product, with product
// and vehicle subtotals and, over all vehicles, the grand total.
class RelManutVPV : public SaidaManutencao {
    Q_OBJECT
public:
    explicit RelManutVPV(QWidget* parent = nullptr);
    ~RelManutVPV() override;

    // An empty plate or product stands for all.
    void Abre(const QString& placa, const QString& produto, const QDate& inicio, const QDate& fim);
    bool Imprime(const QString& placa, const QString& produto, const QDate& inicio, const QDate& fim);

protected:
    void preparaJanela() override;
    manutencao::Linhas linhas() override;
    std::vector<PaginaDeRelatorio::NaColuna> titulosImpressos() const override;

private:
    void recebe(const QString& placa, const QString& produto, const QDate& inicio, const QDate& fim);

    QString placa_;
    QString produto_;
};
