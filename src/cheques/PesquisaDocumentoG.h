#pragma once

#include "banking/PesquisaDocumentoBancario.h"

// Every entry of one bank account (CodigoSelecionadoBanco,
// CodigoSelecionadoAgencia, CodigoSelecionadoContaCorrente), whatever its
// history, in the order they were processed, by conciliation state. The
// entry a line shows hands back its history (CodigoSelecionadoHistorico) and
// its document, right-aligned in ten characters (CodigoSelecionadoDocumento),
// as soon as it is selected.
class PesquisaDocumentoG : public PesquisaDocumentoBancario {
    Q_OBJECT
public:
    explicit PesquisaDocumentoG(QWidget* parent = nullptr);

protected:
    QVariantList parametrosDaConsulta() const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
    QString valorDaLinha(const db::Recordset& rs) const override;
    QString valorDigitado(const QString& texto) const override;
};
