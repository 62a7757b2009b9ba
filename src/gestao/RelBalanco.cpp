/*
 * Lets the user pick a company, the analytic or synthetic form and, in the by-period variant, two
 * dates, then opens the matching output window. balanco_, fixed at construction, decides whether
 * the date controls exist, so code that touches them first checks it or tests for null. The base
 * class SelecaoRelatorio drives the report through the overrides existe, semRegistros,
 * aposSemRegistros and mostra. The company code is read from TxtEmpresa at the moment of use, and
 * escolha() gathers the selection into one value for the output window.
 */
#include "gestao/RelBalanco.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "gestao/BalancoPeriodo.h"
#include "gestao/RelBalanco2V.h"
#include "gestao/RelBalancoV.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"

#include <QApplication>

namespace {

constexpr int Largura = 6615;

// Used only by the balance by period. The Enter rule set here does not decide what happens on the
// final date: Form_KeyDown handles the key there before the base class sees it.
SelecaoRelatorio::Datas datasDoBalanco() {
    SelecaoRelatorio::Datas d{};
    d.inicial = "TxtDataInicial";
    d.final = "TxtDataFinal";
    d.calendarioInicial = "CmdCalen1";
    d.calendarioFinal = "CmdCalen2";
    d.ano = AnoDigitado::CompletaPeloDia;
    d.enter = SelecaoRelatorio::Enter::SoAvanca;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")};
    d.inicialVazia = {16, false, QStringLiteral("Atenção!!! Você deve preencher a Data Inicial de vencimento.")};
    d.finalVazia = {16, false, QStringLiteral("Atenção!!! Você deve preencher a Data Final de vencimento.")};
    d.ordemNoVideo = {16, false, QStringLiteral("A Data Final não deve ser menor que a Data Inicial.")};
    d.semEscolhaVaiAoInicial = true;
    d.pendente = SelecaoRelatorio::DiaPendente::NaFinal;
    return d;
}

// The registry box works on the session's CodigoSelecionadoEmpresa, the same variable the
// lostFocus handler in criaEmpresa writes, so the two have to name the same field.
ConfiguracaoCaixa caixaDaEmpresa() {
    ConfiguracaoCaixa c;
    c.tabela = QStringLiteral("Empresa");
    c.indice = QStringLiteral("Empresa1");
    c.campo = QStringLiteral("Abreviacao");
    c.largura = 3;
    c.pesquisa = QStringLiteral("PesquisaEmpresa");
    c.variavel = &Session::CodigoSelecionadoEmpresa;
    c.recusa = QStringLiteral("Atenção!!! Esta empresa não está cadastrada no sistema. VERIFIQUE.");
    c.letraEsvazia = true;
    return c;
}

}  // namespace

RelBalanco::RelBalanco(Balanco balanco, QWidget* parent)
    : SelecaoRelatorio(balanco == Balanco::Periodo ? QStringLiteral("RelBalanco") : QStringLiteral("RelBalanco2"),
                       QStringLiteral("Relatório Gerencial"), parent),
      balanco_(balanco) {
    const bool periodo = balanco_ == Balanco::Periodo;
    // Room for the two date rows, in twips. With them the options stand at 1245 + 960 = 2205 and
    // the window is 3195 + 960 = 4155 high; without them everything below the company moves up by
    // 960.
    const int desce = periodo ? 960 : 0;
    setTeclasComModificadores(false);
    setFecha(Fecha::SoltandoOEsquerdo);
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, 3195 + desce);
    Descricao = titulo(periodo ? QStringLiteral("Balancete de Empresa") : QStringLiteral("Balancete Semestral de Empresa"),
                       240, 240, Largura - 480, 390);
    Descricao->setObjectName(QStringLiteral("Descricao"));
    criaEmpresa(765);
    if (periodo) {
        LblDataInicial = rotulo("LblDataInicial", QStringLiteral("Data Inicial.:"), 240, 1245, 1575);
        LblDataFinal = rotulo("LblDataFinal", QStringLiteral("Data Final...:"), 240, 1725, 1575);
        // Has to come before the four accessors below, which hand out the controls it makes. In
        // the semester balance this block is skipped and the date members stay null.
        criaDatas(datasDoBalanco());
        TxtDataInicial = dataInicial();
        TxtDataFinal = dataFinal();
        CmdCalen1 = calendarioInicial();
        CmdCalen2 = calendarioFinal();
        colocaDatas(1800, 1200);
    }
    OptAnalitico = opcao("OptAnalitico", QStringLiteral("Analítico"), 1800, 1245 + desce, 1575);
    OptSintetico = opcao("OptSintetico", QStringLiteral("Sintético"), 3600, 1245 + desce, 1575);
    // Checked before the toggled handler below is connected, so this first choice does not run it;
    // the box's next control is set directly instead.
    OptAnalitico->setChecked(true);
    // A company found goes on to the period, or to the form chosen.
    empresa_->proximas = {periodo ? static_cast<QWidget*>(TxtDataInicial) : OptAnalitico};
    // The semester balance has no dates, so the company leads straight to the checked form.
    // Listening to OptAnalitico alone is enough: opcaoMarcada() looks only at that button, and
    // toggled fires both when it is checked and when it is unchecked.
    if (!periodo)
        connect(OptAnalitico, &ui::OptionButton::toggled, this, [this] { empresa_->proximas = {opcaoMarcada()}; });
    posicionaBotoes(1920 + desce, {240, 2760, 5280});
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    CmdFechar->setText(QStringLiteral("Fechar"));
    setTabOrder(TxtEmpresa, periodo ? static_cast<QWidget*>(TxtDataInicial) : OptAnalitico);
    if (periodo) {
        setTabOrder(TxtDataInicial, TxtDataFinal);
        setTabOrder(TxtDataFinal, OptAnalitico);
    }
    ui::chainTabOrder({OptAnalitico, OptSintetico, CmdVideo, CmdLimpar, CmdFechar});
}

// Defined here because the header only forward-declares CaixaDeRegistro, and the unique_ptr needs
// the complete type to destroy it.
RelBalanco::~RelBalanco() = default;

// Makes TxtEmpresa and empresa_, so the constructor calls it before setting the next control or
// the tab order. The handlers that empty the dates are connected before the date boxes exist; they
// rely on running only on later focus and search events.
void RelBalanco::criaEmpresa(int topo) {
    LblEmpresa = rotulo("LblEmpresa", QStringLiteral("Empresa......:"), 240, topo + 45, 1575);
    TxtEmpresa = caixaDeCodigo("TxtEmpresa", 1800, topo, 615);
    exige({{TxtEmpresa, {16, false, QStringLiteral("Atenção!!! Você deve selecionar uma empresa.")}}});
    CmdPesquisa1 = botaoDePesquisa("CmdPesquisa1", 2460, topo);
    LblDescEmpresa = descricao("LblDescEmpresa", 2940, topo + 45, 3435);
    empresa_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtEmpresa,
                                                                            .descricao = LblDescEmpresa,
                                                                            .botao = CmdPesquisa1},
                                                caixaDaEmpresa());
    empresa_->liga();
    empresa_->botaoEscreveResposta = true;
    // Choosing the company again starts the period over.
    if (balanco_ == Balanco::Periodo) {
        empresa_->antesDeAbrir = [this] { esvaziaDatas(); };
        connect(TxtEmpresa, &ui::TextBox::gotFocus, this, [this] { esvaziaDatas(); });
    }
    // Leaving the box publishes its code to the session, whether it was typed, searched for or
    // emptied.
    connect(TxtEmpresa, &ui::TextBox::lostFocus, this, [this] {
        Sessao().CodigoSelecionadoEmpresa = CodigoDaCaixa(*TxtEmpresa);
    });
    // A mouse click starts the company over, description included, so no name is left beside an
    // empty code. Reaching the box by keyboard does not run this handler.
    connect(&ui::MouseEvents::of(*TxtEmpresa), &ui::MouseEvents::click, TxtEmpresa, [this] {
        TxtEmpresa->clear();
        LblDescEmpresa->clear();
    });
}

void RelBalanco::Form_Load() {
    try {
        empresa_->abre();
    } catch (const db::Error& erro) {
        // Without the company table the window is of no use, so the error is told and the window
        // closes. The return keeps the lines below from placing and focusing a window already
        // unloaded.
        ContaErro(erro, {.estilo = 16});
        unload();
        return;
    }
    centreOnScreen(0, 200);
    TxtEmpresa->setFocus();
}

QWidget* RelBalanco::opcaoMarcada() const { return OptAnalitico->isChecked() ? OptAnalitico : OptSintetico; }

// Enter on a form of the balance goes on to "&Vídeo"; on the final date, to the form.
void RelBalanco::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    if (keyCode == ui::vbKeyReturn && (foco == OptAnalitico || foco == OptSintetico)) {
        // Zeroing the key marks it as used, and the return keeps the base class from acting on the
        // same Enter.
        keyCode = 0;
        CmdVideo->setFocus();
        return;
    }
    // The test of foco matters in the semester balance: TxtDataFinal is null there, and with no
    // focused widget two null pointers would compare equal and Enter would be swallowed.
    if (keyCode == ui::vbKeyReturn && foco && foco == TxtDataFinal) {
        keyCode = 0;
        opcaoMarcada()->setFocus();
        return;
    }
    SelecaoRelatorio::Form_KeyDown(keyCode, shift);
}

// The semester balance leaves both dates null, as it has no boxes to read. In the balance by
// period, text that does not parse as a date also gives a null QDate.
RelBalanco::Escolha RelBalanco::escolha() const {
    Escolha e{CodigoDaCaixa(*TxtEmpresa), LblDescEmpresa->text(), OptAnalitico->isChecked(), {}, {}};
    if (balanco_ == Balanco::Semestre) return e;
    e.inicio = br::parseDate(TxtDataInicial->text()).value_or(QDate());
    e.fim = br::parseDate(TxtDataFinal->text()).value_or(QDate());
    return e;
}

// The semester is today's month and the five before it, whole.
bool RelBalanco::existe(const Periodo& periodo) {
    const db::Database& banco = Sessao().BancoDados;
    if (balanco_ == Balanco::Periodo)
        return ExisteLancamentoDaEmpresa(banco, CodigoDaCaixa(*TxtEmpresa), periodo.inicio, periodo.fim);
    // Today is read once so that both ends come from the same day. On 15 August the range runs
    // from March to 31 August.
    const QDate hoje = Clock::today();
    return ExisteLancamentoDaEmpresa(banco, CodigoDaCaixa(*TxtEmpresa), MesAnterior(5, hoje), UltimoDiaMes(hoje));
}

SelecaoRelatorio::Aviso RelBalanco::semRegistros() const {
    return {16, false,
            balanco_ == Balanco::Periodo ? QStringLiteral("Não existe registros para este intervalo de datas.")
                                         : QStringLiteral("Não existe registros para esta empresa.")};
}

// The period is typed again; the semester balance starts over.
void RelBalanco::aposSemRegistros() {
    if (balanco_ == Balanco::Semestre) {
        LimpaCampos();
        return;
    }
    // Only the dates are emptied; the company stays, and the focus goes past its box to the
    // initial date.
    esvaziaDatas();
    TxtDataInicial->setFocus();
}

// The period passed in is not used: escolha() reads the controls again. The output window lives on
// the stack, so showModal() has to block until it is closed.
void RelBalanco::mostra(const Periodo&) {
    if (balanco_ == Balanco::Semestre) {
        RelBalanco2V relatorio(escolha());
        relatorio.showModal();
        return;
    }
    RelBalancoV relatorio(escolha());
    relatorio.showModal();
}

void RelBalanco::LimpaCampos() {
    TxtEmpresa->clear();
    LblDescEmpresa->clear();
    // The guard is needed because only the balance by period has date boxes to empty.
    if (balanco_ == Balanco::Periodo) esvaziaDatas();
    OptAnalitico->setChecked(true);
    TxtEmpresa->setFocus();
}
