#pragma once

#include "registries/PesquisaBase.h"

#include <vector>

// Where a cheque list reads its cheques: the table, the rows of the key the
// caller handed over in session variables, and their order.
struct OrigemDosCheques {
    QString tabela;
    QString condicao;  // "Banco = ? AND Agencia = ?", one "?" per variable
    QString ordem;
    std::vector<QString Session::*> chave;
};

// The cheques issued on one account (CodigoSelecionadoBanco,
// CodigoSelecionadoAgencia, CodigoSelecionadoContaCorrente), with their dates
// and values and their total under them. The chosen cheque's number, padded
// with blanks to ten characters, goes into CodigoSelecionadoCheque.
class PesquisaCheque : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaCheque(QWidget* parent = nullptr);
    ~PesquisaCheque() override;

protected:
    // A list of the same lines over other cheques, with the window's own look.
    PesquisaCheque(ConfiguracaoPesquisa configuracao, OrigemDosCheques origem, QWidget* parent);

    QVariantList parametrosDaConsulta() const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
    QString valorDaLinha(const db::Recordset& rs) const override;
    QStringList linhasFinais() const override;

private:
    OrigemDosCheques origem_;
};

// The loose cheques of one bank (CodigoSelecionadoBanco, compared exactly as
// handed over), answering in CodigoSelecionadoCheque as the issued ones do.
class PesquisaChequeAV : public PesquisaCheque {
    Q_OBJECT
public:
    explicit PesquisaChequeAV(QWidget* parent = nullptr);
};
