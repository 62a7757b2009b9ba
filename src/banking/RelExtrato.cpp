/*
 * Lets the user pick an account and a period for one of three bank statements, then sends the
 * statement to the screen or the printer. The constructor places the controls and hands chaves() a
 * set of rules for the account boxes. The overrides ignore the period they are given: selecao()
 * reads the boxes again at each call, so every step works on what the window holds at that moment.
 */
#include "banking/RelExtrato.h"

#include "banking/RelExtratoVideo.h"
#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixasContaBancaria.h"
#include "shell/SaidaRelatorio.h"

namespace {

constexpr int Caixa = 2160;
constexpr int Topo = 960;
constexpr int Linha = 480;

QString nomeDa(TipoExtrato tipo) {
    // There is no default, so the compiler can warn when a new TipoExtrato has no case; the return
    // after the switch serves a value outside the enumeration.
    switch (tipo) {
    case TipoExtrato::Geral: return QStringLiteral("RelExtratoGeral");
    case TipoExtrato::Conciliado: return QStringLiteral("RelExtratoConciliado");
    case TipoExtrato::AConciliar: return QStringLiteral("RelExtratoAConciliar");
    }
    return {};
}

}  // namespace

QString TituloDoExtrato(TipoExtrato tipo) {
    switch (tipo) {
    case TipoExtrato::Geral: return QStringLiteral("Extrato Geral");
    case TipoExtrato::Conciliado: return QStringLiteral("Extrato Conciliado");
    case TipoExtrato::AConciliar: return QStringLiteral("Extrato a Conciliar por Vencimento");
    }
    return {};
}

RelExtrato::RelExtrato(TipoExtrato tipo, QWidget* parent)
    : SelecaoDeConta(nomeDa(tipo), QStringLiteral("Relatório Conta Corrente"), Topo, Linha, parent), tipo_(tipo) {
    ui::setWidthTwips(*this, 7560);
    ui::setHeightTwips(*this, 5040);
    Label2 = titulo(TituloDoExtrato(tipo), 360, 240, 6840, 435);
    // The two dates sit on the fourth and fifth rows: 960 + 3 * 480 = 2400, and 2880 for the next.
    // The boxes start 45 higher, at 2355 and 2835.
    const int inicial = Topo + 3 * Linha;
    ui::setGeometryTwips(*TxtDataInicial, Caixa, inicial - 45, 1335, 330);
    ui::setGeometryTwips(*CmdCalendario2, Caixa + 1380, inicial - 45, 375, 330);
    ui::setGeometryTwips(*TxtDataFinal, Caixa, inicial + Linha - 45, 1335, 330);
    ui::setGeometryTwips(*SSCommand1, Caixa + 1380, inicial + Linha - 45, 375, 330);

    posicionaBotoes(3720, {360, 1920, 5880});
    ui::setGeometryTwips(*CmdImpressora, 3480, 3720, 1335, 855);
    ui::chainTabOrder({TxtConta, TxtDataInicial, TxtDataFinal, CmdVideo, CmdImpressora, CmdLimpar});

    CaixasContaBancaria::Relatorio relatorio;
    relatorio.pesquisaBanco = CmdPesquisa1;
    relatorio.pesquisaAgencia = CmdPesquisa2;
    relatorio.pesquisaConta = CmdPesquisa3;
    relatorio.aposConta = TxtDataInicial;
    // The lambda keeps a pointer to this window, so it may run only while the window exists.
    relatorio.recomecaPeriodo = [this] { esvaziaDatas(); };
    // This rule is on for the reconciled statement alone and the next for the general one alone;
    // the statement to reconcile has neither.
    relatorio.agenciaConfereBanco = tipo == TipoExtrato::Conciliado;
    relatorio.contaSemEscolhaFoca = tipo == TipoExtrato::Geral;
    chaves().conduzRelatorio(std::move(relatorio));
}

RelExtrato::~RelExtrato() = default;

// The statement to reconcile reads the balances afresh.
void RelExtrato::Form_Load() {
    if (tipo_ == TipoExtrato::AConciliar && !abreBanco()) return;
    if (!abreTabelas()) return;
    // A maximized or minimized window keeps its place; centring is for the normal state.
    if (windowState() == Qt::WindowNoState) centreOnScreen(0, 200);
    TxtBanco->setFocus();
}

// The statement to reconcile always has its balance to show.
bool RelExtrato::existe(const Periodo&) {
    return tipo_ == TipoExtrato::AConciliar || ExisteNoExtrato(Sessao().BancoDados, tipo_, selecao());
}

SelecaoExtrato RelExtrato::selecao() const {
    const Periodo p = periodo();
    return {CodigoDaCaixa(*TxtBanco), TxtAgencia->text(), TxtConta->text(), p.inicio, p.fim};
}

void RelExtrato::mostra(const Periodo&) {
    // The output window is a local, destroyed as this method returns, so nothing may keep a
    // pointer to it.
    RelExtratoVideo saida(tipo_, selecao());
    saida.showModal();
}

bool RelExtrato::imprime(const Periodo&) { return Imprimir(); }

bool RelExtrato::Imprimir() {
    // The boxes are read once, before the job starts. The lambda refers to this local, so it has
    // to run before Imprimir returns.
    const SelecaoExtrato extrato = selecao();
    return ImprimeRelatorio(TituloDoExtrato(tipo_), QStringLiteral("Não foi possível imprimir o relatório."),
                            [&](print::Printer& impressora) {
                                ImprimeExtrato(impressora, Sessao().BancoDados, tipo_, extrato, OrigemDoExtrato::Selecao);
                            });
}
