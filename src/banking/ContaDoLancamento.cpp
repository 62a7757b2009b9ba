#include "banking/ContaDoLancamento.h"

#include "banking/QuadroDeLancamento.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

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

ColunasDoRegistro ContaDoLancamento::colunasDaConta(TipoColuna banco) const {
    using T = TipoColuna;
    const Trava aberta = Trava::Nao;
    return {
        {"Banco", banco, TxtBanco, nullptr, nullptr, aberta},
        {nullptr, T::Botao, CmdPesquisa3, nullptr, nullptr, aberta},
        {"DescBanco", T::Rotulo, LblDescBanco},
        {nullptr, T::Botao, CmdPesquisaContaC, nullptr, nullptr, aberta},
        {"Agencia", T::Texto, TxtAgencia, nullptr, nullptr, aberta},
        {nullptr, T::Botao, CmdPesquisa4, nullptr, nullptr, aberta},
        {"DescAgencia", T::Rotulo, LblDescAgencia},
        {"Conta", T::Texto, TxtConta, nullptr, nullptr, aberta},
        {nullptr, T::Botao, CmdPesquisa5, nullptr, nullptr, aberta},
        {"DescConta", T::Rotulo, LblDescConta},
    };
}

ColunasDoRegistro colunasDaEmpresaEGrupo(ui::TextBox* empresa, ui::CommandButton* pesquisaEmpresa,
                                         ui::Label* nomeEmpresa, ui::TextBox* grupo,
                                         ui::CommandButton* pesquisaGrupo, ui::Label* nomeGrupo) {
    using T = TipoColuna;
    return {
        {"Empresa", T::Texto, empresa},
        {nullptr, T::Botao, pesquisaEmpresa},
        {"DescEmpresa", T::Rotulo, nomeEmpresa},
        {"Grupo", T::Texto, grupo},
        {nullptr, T::Botao, pesquisaGrupo},
        {"DescGrupo", T::Rotulo, nomeGrupo},
    };
}
