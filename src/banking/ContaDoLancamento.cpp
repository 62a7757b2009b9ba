#include "banking/ContaDoLancamento.h"

#include "banking/QuadroDeLancamento.h"

ContaDoLancamento::ContaDoLancamento() = default;

ContaDoLancamento::~ContaDoLancamento() = default;

void ContaDoLancamento::criaConta(RegistroBase& janela, const QuadroDeLancamento& quadro, int topoBanco,
                                  int topoAgencia, int topoConta) {
    quadro.conta({TxtBanco, CmdPesquisa3, "CmdPesquisa3", LblDescBanco, CmdPesquisaContaC, TxtAgencia, CmdPesquisa4,
                  "CmdPesquisa4", LblDescAgencia, TxtConta, CmdPesquisa5, "CmdPesquisa5", LblDescConta},
                 topoBanco, topoAgencia, topoConta);
    chaves_ = std::make_unique<CaixasContaBancaria>(
        janela, CaixasContaBancaria::Caixas{TxtBanco, LblDescBanco, TxtAgencia, LblDescAgencia, TxtConta, LblDescConta});
}

CaixasContaBancaria::Conducao ContaDoLancamento::conducaoDaConta() const {
    return CaixasContaBancaria::Conducao::deLancamento(CmdPesquisa3, CmdPesquisa4, CmdPesquisa5);
}
