/*
 * Runs one payables report from its selection window, taking the texts, measures and filter from
 * the report's Membro. The constructor lays the window out, and Form_Load opens the tables before
 * the user starts typing. existe, mostra and Imprimir then work from the virtual escolha(), so a
 * derived window can add a code to the period without replacing them. existe and Imprimir each
 * assign a newly opened ContaPagar, on which the relcp functions set the index they need.
 */
#include "payables/RelTituloCP.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "payables/RelTituloVideoCP.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/Twips.h"
#include "shell/SaidaRelatorio.h"

namespace {

SelecaoRelatorio::Datas datasDoTitulo(const relcp::Membro& m) {
    SelecaoRelatorio::Datas d{};
    d.inicial = "TxtDataInicial";
    d.final = "TxtDataFinal";
    d.calendarioInicial = "CmdCalendario2";
    d.calendarioFinal = "SSCommand1";
    d.enter = SelecaoRelatorio::Enter::SoAvanca;
    d.inicialVazia = {16, false, "Atenção!!! Você deve preencher a Data Inicial de " + m.palavra};
    d.finalVazia = {16, false, "Atenção!!! Você deve preencher a Data Final de " + m.palavra};
    d.ordemNoVideo = {16, false, QStringLiteral("A Data Final não deve ser menor que a Data Inicial.")};
    // The entry report marks the initial date as the pending one; the other reports mark the final
    // date.
    d.pendente = m.relatorio == relcp::Relatorio::Entrada ? SelecaoRelatorio::DiaPendente::NaInicial
                                                            : SelecaoRelatorio::DiaPendente::NaFinal;
    d.criterioPendenteVolta = m.dataEsperaCodigo;
    return d;
}

}  // namespace

RelTituloCP::RelTituloCP(relcp::Relatorio relatorio, QWidget* parent)
    : SelecaoRelatorio(relcp::membro(relatorio).selecao, QStringLiteral("Relatório Contas a Pagar"), parent),
      membro_(relcp::membro(relatorio)) {
    // The choice of one or all comes above the period.
    const int topo = membro_.parte ? 1320 : 0;
    ui::setWidthTwips(*this, 5775);
    // With a choice above the period, topo is 1320: the window becomes 4320 twips high and the
    // initial date's label moves from 885 to 2205. Whatever stands below the choice has to add
    // topo too.
    ui::setHeightTwips(*this, 3000 + topo);
    Label2 = titulo(membro_.rotulo, 240, 240, 5175, 375);
    Label3 = rotulo("Label3", QStringLiteral("Data Inicial..:"), 480, 885 + topo, 1695);
    Label1 = rotulo("Label1", QStringLiteral("Data Final....:"), 480, 1365 + topo, 1695);
    criaDatas(datasDoTitulo(membro_));
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdCalendario2 = calendarioInicial();
    SSCommand1 = calendarioFinal();
    colocaDatas(2160, 840 + topo);
    posicionaBotoes(1920 + topo, {240, 0, 3000});
    criaImpressora(1620, 1920 + topo);
    CmdLimpar->hide();
    CmdFechar->setText(membro_.textoFechar);
    // "Fechar" answers the mouse button as it is pressed.
    setFecha(Fecha::SoltandoQualquerBotao);
    ui::chainTabOrder({TxtDataInicial, TxtDataFinal, CmdVideo, CmdImpressora, CmdFechar});
}

RelTituloCP::~RelTituloCP() = default;

void RelTituloCP::Form_Load() {
    // A report whose Membro does not ask for abreBanco() goes straight to its tables; where it
    // does ask, a false result ends the load here.
    if (membro_.abreBanco && !abreBanco()) return;
    try {
        // A db::Error is reported and unloads the window, so centring and focus happen only after
        // the tables have opened.
        abreTabelas();
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = 16});
        unload();
        return;
    }
    centreOnScreen(0, membro_.subidaAoCentrar);
    primeiroCampo()->setFocus();
}

void RelTituloCP::abreTabelas() {
    Sessao().BancoDados.openTableOrDefer(ContaPagar, QStringLiteral("ContaPagar"), membro_.indiceCarga);
}

QWidget* RelTituloCP::primeiroCampo() const { return TxtDataInicial; }

relcp::Escolha RelTituloCP::escolha() const {
    // The empty code means that no company, supplier or group is singled out, so Listado tests
    // just the title's state and date.
    const Periodo p = periodo();
    return {p.inicio, p.fim, std::nullopt, {}};
}

bool RelTituloCP::existe(const Periodo&) {
    // The Periodo argument is not used: escolha() reads the period again, together with the code a
    // derived window may add.
    ContaPagar = Sessao().BancoDados.openTable(QStringLiteral("ContaPagar"));
    return relcp::Existe(membro_, ContaPagar, escolha());
}

SelecaoRelatorio::Aviso RelTituloCP::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros para este intervalo de datas.")};
}

void RelTituloCP::mostra(const Periodo&) {
    // The screen window is a local that refers back to this one, so it ends with this call.
    RelTituloVideoCP video(*this);
    video.showModal();
}

bool RelTituloCP::imprime(const Periodo&) { return Imprimir(); }

bool RelTituloCP::Imprimir() {
    // Taken once before the job starts, so the page headers and the listed titles follow the same
    // choice.
    const relcp::Escolha e = escolha();
    return ImprimeRelatorio(membro_.trabalho, QStringLiteral("Não foi possível imprimir o relatório."),
                            [&](print::Printer& impressora) {
                                ContaPagar = Sessao().BancoDados.openTable(QStringLiteral("ContaPagar"));
                                relcp::NoPapel papel(impressora, membro_, e);
                                relcp::Percorre(membro_, ContaPagar, e, papel);
                            });
}
