#pragma once

#include "registries/PesquisaBase.h"

// The columns an entry of a bank account shows in the entry lookups, from
// its document on: document, processing and due dates, conciliation flag,
// value, and where it was typed ("CC" the account window, "CP" payables).
QString ColunasDoLancamento(const db::Recordset& rs);

// The pick list of the bank-account entries of one account under one
// history, in the order they were recorded, shown by their conciliation
// state: the account from CodigoSelecionadoBanco, CodigoSelecionadoAgencia
// and CodigoSelecionadoContaCorrente, the history from
// CodigoSelecionadoHistorico. The chosen entry's document number, right-aligned
// in ten characters, goes into CodigoSelecionadoDocumento. Known to the
// program as "PesquisaDocumento".
class PesquisaDocumentoBancario : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaDocumentoBancario(QWidget* parent = nullptr);
    ~PesquisaDocumentoBancario() override;

    ui::OptionButton* const OptNConciliado;
    ui::OptionButton* const OptGeral;
    ui::OptionButton* const OptConciliado;

protected:
    // A lookup of the same entries by conciliation state, with its own look.
    PesquisaDocumentoBancario(ConfiguracaoPesquisa configuracao, QWidget* parent);

    QVariantList parametrosDaConsulta() const override;
    bool listaLinha(const db::Recordset& rs) const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
    QString valorDaLinha(const db::Recordset& rs) const override;
    QString valorDigitado(const QString& texto) const override;
};
