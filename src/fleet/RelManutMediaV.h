#pragma once

#include "fleet/SaidaManutencao.h"

// Each product bought for one vehicle in a period: quantity, value, the
// kilometres run and the kilometres a unit.
class RelManutMediaV : public SaidaManutencao {
    Q_OBJECT
public:
    explicit RelManutMediaV(QWidget* parent = nullptr);
    ~RelManutMediaV() override;

    ui::Label* LblVeiculo;
    ui::Label* LblDescVeiculo;
    ui::Label* LblNota;

    void Abre(const QString& placa, const QDate& inicio, const QDate& fim);
    bool Imprime(const QString& placa, const QDate& inicio, const QDate& fim);

protected:
    void preparaJanela() override;
    manutencao::Linhas linhas() override;
    QStringList partesImpressas() const override;
    std::vector<PaginaDeRelatorio::NaColuna> titulosImpressos() const override;

private:
    void recebe(const QString& placa, const QDate& inicio, const QDate& fim);

    QString placa_;
};
