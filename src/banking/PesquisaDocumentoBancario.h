#pragma once

#include "registries/PesquisaDeDocumentos.h"

#include <array>

// The line of columns an entry of a bank account shows in the entry lookups, from
// its document on: document, processing and due dates, conciliation flag,
// value, and where it was typed ("CC" the account window, "CP" payables).
QString TextoDoLancamentoBancario(const db::Recordset& rs);

// The pick list of the bank-account entries of one account under one
// history, in the order they were recorded, shown by their conciliation
// state: the account from CodigoSelecionadoBanco, CodigoSelecionadoAgencia
// and CodigoSelecionadoContaCorrente, the history from
// CodigoSelecionadoHistorico. The chosen entry's document number, right-aligned
// in ten characters, goes into CodigoSelecionadoDocumento. Known to the
// program as "PesquisaDocumento".
class PesquisaDocumentoBancario : public PesquisaPorSituacao {
    Q_OBJECT
public:
    explicit PesquisaDocumentoBancario(QWidget* parent = nullptr);
    ~PesquisaDocumentoBancario() override;

    // Where an option stands, in twips.
    struct LugarDaOpcao {
        int esquerda;
        int topo;
        int largura;
    };

protected:
    // A lookup of the same entries by conciliation state, with its own look:
    // its options are captioned as this one's, at their own places (in the
    // order of the situations).
    PesquisaDocumentoBancario(ConfiguracaoPesquisa configuracao, const std::array<LugarDaOpcao, 3>& opcoes,
                              QWidget* parent);

    QVariantList parametrosDaConsulta() const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
    QString valorDaLinha(const db::Recordset& rs) const override;
    QString valorDigitado(const QString& texto) const override;
};
