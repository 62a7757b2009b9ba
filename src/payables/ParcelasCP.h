#pragma once

#include "core/FrmParcelas.h"

#include <QString>

class QLabel;

// The title a payables window hands to the instalment grid, as its boxes and
// labels show it (texts as typed, dates "dd/mm/yyyy" or "__/__/____").
struct TituloParcelado {
    QString parcela;         // the count, 2 to 24
    QString diasEntreParcelas;
    QString vencimento;      // the first due date
    QString valor;           // proposed for every row
    QString documento;
    QString empresa, descEmpresa;
    QString tipoDoc, descTipoDoc;
    QString fornecedor, descFornecedor;
    QString grupo, descGrupo;
    QString emissao;
    QString processamento;
    QString autoriza, descAutoriza;
    QString observacao;
};

// What the instalment grid reads of the window that opened it. Every
// payables window that splits a title implements it and hands itself over
// before it shows the grid; the grid reads nothing else of its caller.
class ChamadorParcelasCP {
public:
    virtual ~ChamadorParcelasCP() = default;
    virtual TituloParcelado tituloParcelado() const = 0;
    // The caller's hint line, where the grid writes its hints.
    virtual QLabel* linhaDeDicas() const = 0;
};

// The grid as payables open it ("FrmParcelasCP"): one payable title split
// into 2 to 24 instalments, each a title of its own. Every row proposes the
// whole amount and a due date a fixed number of days after the row above;
// the user corrects them and the finish writes the rows in one transaction.
// "Cancelado" on No: the user chose to save one title instead.
class ParcelasCP : public ModoParcelas {
public:
    static constexpr int MaximoParcelas = 24;

    explicit ParcelasCP(const ChamadorParcelasCP& chamador) : chamador_(chamador) {}

    const ConfiguracaoParcelas& configuracao() const override;
    QLabel* linhaDeDicas() const override { return chamador_.linhaDeDicas(); }
    int quantidade() const override;
    bool propoe(FrmParcelas& grade, int n) override;
    bool conclui(const std::vector<ParcelaGravada>& parcelas) override;

private:
    const ChamadorParcelasCP& chamador_;
};
