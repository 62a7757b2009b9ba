#pragma once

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
