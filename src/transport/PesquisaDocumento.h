#pragma once

#include "registries/PesquisaDeDocumentos.h"

// The pick list of a transport document, four lines to a document in number
// order: the number with its settled flag and date, where the load comes
// from, where it goes and a separator. The options show the open documents,
// all that are not cancelled, or the settled ones; any line of a document
// hands back its number.
class PesquisaDocumento : public PesquisaPorSituacao {
    Q_OBJECT
public:
    ~PesquisaDocumento() override;

protected:
    PesquisaDocumento(const DocumentoDaPesquisa& documento, QWidget* parent);

    bool listaLinha(const db::Recordset& rs) const override;
    QStringList linhasDoRegistro(const db::Recordset& rs) const override;
    QString valorDigitado(const QString& texto) const override;

private:
    DocumentoDaPesquisa documento_;
};
