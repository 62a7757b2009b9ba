/*
 * Sets up the bank, agency and account rows of an entry window, and describes the company and
 * budget account boxes that go with them. criaConta has to run first: the control pointers have no
 * initial value, and conducaoDaConta and colunasDaConta read them. The remaining functions keep no
 * state and only return descriptions for other code to act on.
 */
#include "banking/ContaDoLancamento.h"

#include "banking/QuadroDeLancamento.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

ContaDoLancamento::ContaDoLancamento() = default;

// Protected and not virtual, so the object lives only as a base of a window and outside code
// cannot delete it through this type.
ContaDoLancamento::~ContaDoLancamento() = default;

void ContaDoLancamento::criaConta(RegistroBase& janela, const QuadroDeLancamento& quadro, int topoBanco,
                                  int topoAgencia, int topoConta) {
    quadro.conta({TxtBanco, CmdPesquisa3, "CmdPesquisa3", LblDescBanco, CmdPesquisaContaC, TxtAgencia, CmdPesquisa4,
                  "CmdPesquisa4", LblDescAgencia, TxtConta, CmdPesquisa5, "CmdPesquisa5", LblDescConta},
                 topoBanco, topoAgencia, topoConta);
    // Comes after the frame's call because the control pointers are read at this point. The object
    // is owned here and goes away with the window.
    chaves_ = std::make_unique<CaixasContaBancaria>(
        janela, CaixasContaBancaria::Caixas{.banco = TxtBanco, .descBanco = LblDescBanco, .agencia = TxtAgencia,
                                            .descAgencia = LblDescAgencia, .conta = TxtConta,
                                            .descConta = LblDescConta},
        CaixasContaBancaria::Configuracao{.checadasNaEscrita = true});
}

CaixasContaBancaria::Conducao ContaDoLancamento::conducaoDaConta() const {
    // CmdPesquisaContaC is left out, since it picks all three codes at once and belongs to no
    // single box.
    return CaixasContaBancaria::Conducao::deLancamento(CmdPesquisa3, CmdPesquisa4, CmdPesquisa5);
}

ColunasDoRegistro ContaDoLancamento::colunasDaConta(const ColunaDoRegistro& banco) const {
    return {
        banco.enterDaJanela().aberta(),
        colunaDe::botao(CmdPesquisa3).aberta(),
        colunaDe::texto("DescBanco", LblDescBanco),
        colunaDe::botao(CmdPesquisaContaC).aberta(),
        colunaDe::texto("Agencia", TxtAgencia).enterDaJanela().aberta(),
        colunaDe::botao(CmdPesquisa4).aberta(),
        colunaDe::texto("DescAgencia", LblDescAgencia),
        colunaDe::texto("Conta", TxtConta).enterDaJanela().aberta(),
        colunaDe::botao(CmdPesquisa5).aberta(),
        colunaDe::texto("DescConta", LblDescConta),
    };
}

ColunasDoRegistro colunasDaEmpresaEGrupo(ui::TextBox* empresa, ui::CommandButton* pesquisaEmpresa,
                                         ui::Label* nomeEmpresa, ui::TextBox* grupo,
                                         ui::CommandButton* pesquisaGrupo, ui::Label* nomeGrupo) {
    // Unlike the account's rows, none of these is marked open, so locking an entry does not spare
    // them.
    return {
        colunaDe::texto("Empresa", empresa).enterDaJanela(),
        colunaDe::botao(pesquisaEmpresa),
        colunaDe::texto("DescEmpresa", nomeEmpresa),
        colunaDe::texto("Grupo", grupo).enterDaJanela(),
        colunaDe::botao(pesquisaGrupo),
        colunaDe::texto("DescGrupo", nomeGrupo),
    };
}

ConfiguracaoCaixa CaixaDaEmpresaDoLancamento() {
    // There is no cadastro or pergunta here, so an unknown company can only be refused, never
    // registered from the box. The variavel field is a pointer to a member: it names the session
    // field without tying the configuration to a session object.
    return {.tabela = QStringLiteral("Empresa"), .indice = QStringLiteral("empresa1"),
            .campo = QStringLiteral("Abreviacao"), .largura = 3,
            .pesquisa = QStringLiteral("PesquisaEmpresa"), .variavel = &Session::CodigoSelecionadoEmpresa,
            .recusa = QStringLiteral("Atenção!!! Esta empresa não está cadastra. Verifique!!!"),
            .dicaCaixa = QStringLiteral("Digite aqui a empresa ou Pressione <Enter> p/ consultar."),
            .dicaBotao = QStringLiteral("Abre uma janela de consulta de empresas cadastradas."),
            .bipaNaRecusa = true,
            .saiSemAviso = true};
}

ConfiguracaoCaixa CaixaDoGrupoDoLancamento() {
    // Both a question and a refusal are given: the question offers the registration window named
    // in cadastro, and the refusal serves when the code is left without being stored.
    return {.tabela = QStringLiteral("PlanoConta"), .indice = QStringLiteral("PlanoConta1"),
            .campo = QStringLiteral("Descricao"), .largura = 4,
            .pesquisa = QStringLiteral("PesquisaPlanoConta"), .variavel = &Session::CodigoSelecionadoPlanoConta,
            .cadastro = QStringLiteral("FrmPlanoConta"),
            .pergunta = QStringLiteral("Atenção!!! Esta conta não está cadastrada. Deseja cadastrar?"),
            .recusa = QStringLiteral("Atenção!!! Esta conta não está cadastrada."),
            .dicaCaixa = QStringLiteral("Digite aqui o grupo ou Pressione <Enter> p/ consultar."),
            .dicaBotao = QStringLiteral("Abre uma janela de consulta de grupos cadastrados.")};
}
