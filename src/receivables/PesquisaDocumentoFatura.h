#pragma once

#include "registries/PesquisaDeDocumentos.h"

// What sets the invoice's document lookups apart: the document list, and the
// fields of its two parties' codes.
struct DocumentoDaFatura {
    DocumentoDaPesquisa documento;
    QString campoOrigem;
    QString campoDestino;
};

// The documents of the invoice's customer, four lines each in number order:
// number, settled flag, date and weight; origin; destination; a separator.
// The customer is the origin or the destination of the documents as the
// invoice says. Any line of a document hands back its number.
class PesquisaDocumentoFatura : public PesquisaBase {
    Q_OBJECT
public:
    ~PesquisaDocumentoFatura() override;

protected:
    PesquisaDocumentoFatura(const DocumentoDaFatura& documento, bool origem, QString cliente, QWidget* parent);

    bool listaLinha(const db::Recordset& rs) const override;
    QStringList linhasDoRegistro(const db::Recordset& rs) const override;
    QString valorDigitado(const QString& texto) const override;

private:
    DocumentoDaFatura documento_;
    bool origem_;
    QString cliente_;
};

// The waybills of the invoice's customer.
class PesquisaConhecimentoFatura : public PesquisaDocumentoFatura {
    Q_OBJECT
public:
    PesquisaConhecimentoFatura(bool origem, const QString& cliente, QWidget* parent = nullptr);
};

// The freight letters of the invoice's customer.
class PesquisaCartaFreteFatura : public PesquisaDocumentoFatura {
    Q_OBJECT
public:
    PesquisaCartaFreteFatura(bool origem, const QString& cliente, QWidget* parent = nullptr);
};
