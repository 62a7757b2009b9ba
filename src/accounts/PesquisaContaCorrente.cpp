/*
 * Writes each bank account as a line of fixed columns, from which the base class can cut bank,
 * agency and account again by position. The same width constants serve the text and the slices, so
 * the two stay in step when a width changes.
 */
#include "accounts/PesquisaContaCorrente.h"

namespace {

// Where the bank, the agency and the account stand in a line.
constexpr int LarguraBanco = 3;
constexpr int LarguraAgencia = 10;
constexpr int LarguraConta = 15;
constexpr int LarguraCorrentista = 40;
// The added 1 is the blank between columns: the agency starts at 3 + 1 = 4 and the account at 4 +
// 10 + 1 = 15.
constexpr int InicioAgencia = LarguraBanco + 1;
constexpr int InicioConta = InicioAgencia + LarguraAgencia + 1;

ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaContaCorrente"), .lista = QStringLiteral("CmbConta"),
            .tabela = QStringLiteral("ContaCorrente"), .indice = QStringLiteral("ContaCorrente2"),
            .dicaJanela = QStringLiteral("Tela de consulta de contas correntes cadastradas."),
            .dicaLista = QStringLiteral("Listagem das contas correntes cadastradas."),
            .largura = 9000, .altura = 3480, .topoFaixa = 3120, .pontosDaLista = 9.75,
            .fatias = {{&Session::CodigoSelecionadoBanco, 0, LarguraBanco},
                       {&Session::CodigoSelecionadoAgencia, InicioAgencia, LarguraAgencia},
                       {&Session::CodigoSelecionadoContaCorrente, InicioConta, LarguraConta}}};
}

}  // namespace

PesquisaContaCorrente::PesquisaContaCorrente(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaContaCorrente::~PesquisaContaCorrente() = default;

bool PesquisaContaCorrente::listaLinha(const db::Recordset& rs) const { return rs["balancofinal"].toBool(); }

QString PesquisaContaCorrente::textoDaLinha(const db::Recordset& rs) const {
    // The order and the single blanks must agree with the slices in configuracao. The holder
    // stands after the last slice, so its column can change without touching them.
    return CodigoComZeros(rs["codigo"].toString(), LarguraBanco) + u' ' +
           ColunaFixa(rs["agencia"].toString(), LarguraAgencia) + u' ' +
           ColunaFixa(rs["conta"].toString(), LarguraConta) + QStringLiteral(" - ") +
           ColunaFixa(rs["correntista"].toString(), LarguraCorrentista);
}
