/*
 * Settles a customer's notes in two stages that take turns being enabled: first the customer and
 * the notes, then the payment. The picked notes live in selecionadas_, their sums arrive through
 * totaisDasNotas, and LblValor shows the sum to settle, which the later steps read back from its
 * text. CmdBaixar_Click checks the payment boxes in turn, packs them into a DadosDaBaixa and hands
 * it to EfetuaBaixa. Success clears the window for the next customer, while a note changed
 * meanwhile leads back to the first stage. Any other outcome leaves the payment stage as it was
 * typed.
 */
#include "receivables/FrmBaixaNota.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/ui/AmountBox.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaQueCompleta.h"
#include "receivables/BaixaDeNotas.h"
#include "receivables/CaixasDeCliente.h"
#include "receivables/PesquisaNota.h"
#include "receivables/PesquisaNotaSelecionada.h"

#include <QApplication>
#include <QGroupBox>

namespace {

constexpr int AlturaLinha = 315;

QString mostra(Currency valor) { return valor.toString(); }

}  // namespace

// The order of the calls matters. criaCamposDoPagamento pairs the check boxes made by
// criaPagamento with its own amount boxes, and ligaEventos sets hints on controls from all three
// creators, so it can only run once they exist.
FrmBaixaNota::FrmBaixaNota(QWidget* parent) : ui::Form(parent), selecionadas_(std::make_unique<PesquisaNotaSelecionada>()) {
    setObjectName("FrmBaixaNota");
    setWindowTitle(QStringLiteral("Baixa de Notas"));
    selecionadas_->setReceptorTotais(this);
    criaControles();
    criaPagamento(240, 2520);
    criaCamposDoPagamento();
    ui::chainTabOrder(ordemDeEntrada(colunas()));
    ligaEventos();
    setFixedSize(ui::twipsToPixels(9900), ui::twipsToPixels(7000));
}

// Defined here, where PesquisaNotaSelecionada is a complete type, which the unique_ptr needs in
// order to delete it.
FrmBaixaNota::~FrmBaixaNota() = default;

namespace {

// The text starts 30 twips below the given y and is 30 shorter than a box, so both end on the same
// line: for y 240 the label runs from 270 to 555, and a box from 240 to 555.
ui::Label* rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura) {
    auto* r = new ui::Label(pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setText(texto);
    ui::setGeometryTwips(*r, x, y + 30, largura, AlturaLinha - 30);
    return r;
}

ui::Label* quadro(QWidget* pai, const char* nome, int x, int y, int largura) {
    // Taking 30 off y cancels the shift rotulo adds, so that the frame's top lies level with the
    // boxes of its row.
    ui::Label* r = rotulo(pai, nome, QString(), x, y - 30, largura);
    r->setFrameShape(QFrame::Panel);
    r->setFrameShadow(QFrame::Sunken);
    r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return r;
}

template <typename Caixa = ui::TextBox>
Caixa* caixa(QWidget* pai, const char* nome, int maximo, int x, int y, int largura) {
    auto* c = new Caixa(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMaxLength(maximo);
    PreparaCaixaFixa(*c);
    ui::setGeometryTwips(*c, x, y, largura, AlturaLinha);
    return c;
}


ui::CommandButton* pesquisa(QWidget* pai, const char* nome, int x, int y) {
    ui::CommandButton* b = CriaBotao(pai, nome, QStringLiteral("..."), x, y, 315, AlturaLinha);
    // Without a focus policy the button is left out of the Tab order, and a click on it leaves the
    // focus in the box being filled.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

void FrmBaixaNota::criaControles() {
    LblCliente = rotulo(this, "LblCliente", QStringLiteral("Cliente......:"), 240, 240, 1300);
    TxtCliente = caixa(this, "TxtCliente", 4, 1560, 240, 615);
    CmdCliente = pesquisa(this, "CmdCliente", 2200, 240);
    TxtDescCliente = CriaCaixaQueCompleta(this, QStringLiteral("TxtDescCliente"), 60, QStringLiteral("Clientes"),
                                          QStringLiteral("Nome"));
    ui::setGeometryTwips(*TxtDescCliente, 2560, 240, 5400, AlturaLinha);

    LblSelecionaNota = rotulo(this, "LblSelecionaNota", QStringLiteral("&Selecionar nota p/ baixa.....:"), 240, 720, 3200);
    CmdSelecionaNota = CriaBotao(this, "CmdSelecionaNota", QStringLiteral("..."), 3480, 690, 495, 375);
    // The button shows only "...", so its access key comes from the label: the letter marked with
    // & acts on the buddy.
    LblSelecionaNota->setBuddy(CmdSelecionaNota);
    LblRetiraNota = rotulo(this, "LblRetiraNota", QStringLiteral("&Retirar nota da baixa..:"), 4200, 720, 2700);
    CmdRetiraNota = CriaBotao(this, "CmdRetiraNota", QStringLiteral("..."), 6960, 690, 495, 375);
    LblRetiraNota->setBuddy(CmdRetiraNota);
    LblValorTotalNota = rotulo(this, "LblValorTotalNota",
                               QStringLiteral("Valor total das notas selecionadas para baixa..:"), 240, 1200, 4800);
    LblValor = quadro(this, "LblValor", 5100, 1200, 1500);
    ChkRetirarJuros = new ui::CheckBox(this);
    ChkRetirarJuros->setObjectName("ChkRetirarJuros");
    ChkRetirarJuros->setText(QStringLiteral("Retirar Juros"));
    ui::setGeometryTwips(*ChkRetirarJuros, 6780, 1170, 1500, AlturaLinha);
    CmdEfetuarBaixa = CriaBotao(this, "CmdEfetuarBaixa", QStringLiteral("Efetuar Baixa"), 240, 1680, 1800, 375);

    CmdBaixar = CriaBotao(this, "CmdBaixar", QStringLiteral("&Baixar"), 8460, 2520, 1215, 375);
    CmdLimpar = CriaBotao(this, "CmdLimpar", QStringLiteral("&Limpa"), 8460, 3000, 1215, 375);
    CmdFechar = CriaBotao(this, "CmdFechar", QStringLiteral("Fecha"), 8460, 3480, 1215, 375);

    Mensagem = new ui::Label(this);
    Mensagem->setObjectName("Mensagem");
    Mensagem->setAlignment(Qt::AlignCenter);
    Mensagem->setFrameShape(QFrame::Panel);
    Mensagem->setFrameShadow(QFrame::Sunken);
    ui::setGeometryTwips(*Mensagem, 120, 6600, 9660, 300);
    setHintLabel(Mensagem);

    // A work list of the settlement, out of sight.
    LstNotas = new ui::ListBox(this);
    LstNotas->setObjectName("LstNotas");
    // Kept sorted by the list itself, so the order in which rows are added does not matter.
    LstNotas->setSortingEnabled(true);
    ui::setGeometryTwips(*LstNotas, 20000, 0, 1000, 500);
    LstNotas->setVisible(false);
}

void FrmBaixaNota::criaPagamento(int esquerda, int topo) {
    LblSelecionaPagamento = rotulo(this, "LblSelecionaPagamento",
                                   QStringLiteral("Selecione a(s) forma(s) de pagamento da(s) nota(s).:"), esquerda, topo, 5400);
    GrpPagamento = new QGroupBox(this);
    GrpPagamento->setObjectName("GrpPagamento");
    ui::setGeometryTwips(*GrpPagamento, esquerda, topo + 360, 1800, 2100);
    // Each row carries the address of the member to fill, so that one loop creates the box and
    // stores it. The rows follow the order on the screen, 360 twips apart: 180, 540, 900, 1260 and
    // 1620, the last ending at 1935 inside a group 2100 high.
    const std::pair<ui::CheckBox**, std::pair<const char*, QString>> marcas[] = {
        {&ChkDinheiro, {"ChkDinheiro", QStringLiteral("Dinheiro")}},
        {&ChkCheque, {"ChkCheque", QStringLiteral("Cheque")}},
        {&ChkCartao, {"ChkCartao", QStringLiteral("Cartão")}},
        {&ChkDeposito, {"ChkDeposito", QStringLiteral("Depósito")}},
        {&ChkOutros, {"ChkOutros", QStringLiteral("Outros")}},
    };
    int y = 180;
    for (const auto& [membro, nomeETexto] : marcas) {
        auto* marca = new ui::CheckBox(GrpPagamento);
        marca->setObjectName(QString::fromLatin1(nomeETexto.first));
        marca->setText(nomeETexto.second);
        ui::setGeometryTwips(*marca, 120, y, 1560, AlturaLinha);
        *membro = marca;
        y += 360;
    }
}

void FrmBaixaNota::criaCamposDoPagamento() {
    const int x = 2280, xCaixa = 3480;
    LblDesconto = rotulo(this, "LblDesconto", QStringLiteral("Desconto..:"), x, 2880, 1150);
    GrpDesconto = new QGroupBox(this);
    GrpDesconto->setObjectName("GrpDesconto");
    ui::setGeometryTwips(*GrpDesconto, xCaixa, 2760, 1260, 420);
    OptP1 = new ui::OptionButton(GrpDesconto);
    OptP1->setObjectName("OptP1");
    OptP1->setText(QStringLiteral("%"));
    ui::setGeometryTwips(*OptP1, 60, 90, 540, 270);
    OptR1 = new ui::OptionButton(GrpDesconto);
    OptR1->setObjectName("OptR1");
    OptR1->setText(QStringLiteral("R$"));
    ui::setGeometryTwips(*OptR1, 640, 90, 600, 270);
    TxtDesconto = caixa(this, "TxtDesconto", 9, 4800, 2880, 1215);

    int y = 3300;
    // Creates one label and amount box and moves y down a row, so the calls must come in screen
    // order. Five calls take y from 3300 to 5300, which is where the history row then lands.
    auto quantia = [&](ui::Label** r, const char* nomeRotulo, const QString& texto, ui::TextBox** c, const char* nome) {
        *r = rotulo(this, nomeRotulo, texto, x, y, 1150);
        *c = caixa(this, nome, 10, xCaixa, y, 1500);
        (*c)->setAlignment(Qt::AlignRight);
        y += 400;
    };
    quantia(&LblDinheiro, "LblDinheiro", QStringLiteral("Dinheiro..:"), &TxtDinheiro, "TxtDinheiro");
    quantia(&LblCheque, "LblCheque", QStringLiteral("Cheque....:"), &TxtCheque, "TxtCheque");
    quantia(&LblCartao, "LblCartao", QStringLiteral("Cartão....:"), &TxtCartao, "TxtCartao");
    quantia(&LblDeposito, "LblDeposito", QStringLiteral("Deposito..:"), &TxtDeposito, "TxtDeposito");
    quantia(&LblOutros, "LblOutros", QStringLiteral("Outros....:"), &TxtOutros, "TxtOutros");
    TxtDesconto->setAlignment(Qt::AlignRight);
    LblHistorico = rotulo(this, "LblHistorico", QStringLiteral("Histórico.:"), x, y, 1150);
    TxtHistorico = caixa(this, "TxtHistorico", 3, xCaixa, y, 495);
    CmdHistorico = pesquisa(this, "CmdHistorico", 4000, y);
    LblDescHistorico = rotulo(this, "LblDescHistorico", QString(), 4380, y, 3600);
    // CmdBaixar_Click picks its messages by position in this list, so a form added or moved here
    // needs the same change there. It can be filled only now, since it copies the pointers of
    // boxes just created.
    formas_ = {{ChkDinheiro, TxtDinheiro}, {ChkCheque, TxtCheque}, {ChkCartao, TxtCartao},
               {ChkDeposito, TxtDeposito}, {ChkOutros, TxtOutros}};

    LblValorTotal2 = rotulo(this, "LblValorTotal2", QStringLiteral("Total a Baixar:"), 5280, 3300, 1500);
    LblValorTotal = quadro(this, "LblValorTotal", 6840, 3300, 1440);
    LblValorBaixado2 = rotulo(this, "LblValorBaixado2", QStringLiteral("Total Baixado.:"), 5280, 3700, 1500);
    LblValorBaixado = quadro(this, "LblValorBaixado", 6840, 3700, 1440);
    LblSaldo2 = rotulo(this, "LblSaldo2", QStringLiteral("Saldo.........:"), 5280, 4100, 1500);
    LblSaldo = quadro(this, "LblSaldo", 6840, 4100, 1440);

    const int yData = 5760;
    LblData = rotulo(this, "LblData", QStringLiteral("Processamento"), 240, yData, 1300);
    TxtData = caixa<ui::MaskEdBox>(this, "TxtData", 10, 1560, yData, 1215);
    TxtData->setMask(QStringLiteral("##/##/####"));
    CmdData = pesquisa(this, "CmdData", 2800, yData);
    LblAutoriza = rotulo(this, "LblAutoriza", QStringLiteral("Resp. Lançam.:"), 3300, yData, 1400);
    TxtAutoriza = caixa(this, "TxtAutoriza", 3, 4740, yData, 495);
    CmdAutoriza = pesquisa(this, "CmdAutoriza", 5260, yData);
    LblDescAutoriza = rotulo(this, "LblDescAutoriza", QString(), 5640, yData, 2700);
    LblObservacao = rotulo(this, "LblObservacao", QStringLiteral("Observação..:"), 240, 6160, 1300);
    TxtObservacao = caixa(this, "TxtObservacao", 60, 1560, 6160, 6720);
}

void FrmBaixaNota::ligaEventos() {
    // The window closes on the mouse button's release and not on the click, because
    // CmdFechar_Click only shows a text asking for the mouse or Esc. A press by keyboard therefore
    // does not close it.
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton) { unload(); });

    const std::pair<QWidget*, QString> dicas[] = {
        {LblValorTotal, QStringLiteral("Informa o valor das notas selecionadas p/ baixa.")},
        {LblValorBaixado, QStringLiteral("Informa o valor que já foi baixado do valor selecionado.")},
        {LblSaldo, QStringLiteral("Informa o saldo Devedor ou Credor da baixa das notas.")},
        {ChkRetirarJuros, QStringLiteral("Retira os juros calculado pelo sistema por atraso de pagamento das notas.")},
        {CmdSelecionaNota, QStringLiteral("Abre uma janela para seleção de notas.")},
        {CmdRetiraNota, QStringLiteral("Abre uma janela de consulta de notas selecionadas.")},
        {CmdCliente, QStringLiteral("Abre uma janela de consulta de clientes cadastrados.")},
        {CmdHistorico, QStringLiteral("Abre uma janela de consulta de históricos cadastrados.")},
        {CmdAutoriza, QStringLiteral("Abre uma janela de consulta de autorizadores cadastrados.")},
        {CmdData, QStringLiteral("Abre um calendário p/ seleção ou visualização de datas.")},
        {CmdLimpar, QStringLiteral("Limpa os campos da tela.")},
        {CmdFechar, QStringLiteral("Fecha a janela atual.")},
        {TxtCliente, QStringLiteral("Digite aqui o código do cliente.")},
        {TxtDescCliente, QStringLiteral("Digite aqui o nome do cliente ou pressione <Enter> para consultar.")},
        {TxtHistorico, QStringLiteral("Digite aqui o código do histórico ou pressione <Enter> para consultar.")},
        {TxtAutoriza, QStringLiteral("Digite aqui o código do autorizador ou pressione <Enter> para consultar.")},
        {TxtObservacao, QStringLiteral("Digite aqui quaisquer informações sobre o lançamento.")},
    };
    for (const auto& [controle, dica] : dicas) ui::setHint(*controle, dica);
    // Moving over the bare window puts its own text back in the message line, in place of the hint
    // of the last control passed.
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this,
            [this] { Mensagem->setText(QStringLiteral("Tela para baixa de notas.")); });
    ligaCampos();
}

// ---- loading, keys and closing ----------------------------------------------

void FrmBaixaNota::Form_Load() {
    {
        // The inner block ends the busy cursor before the window is unloaded or cleared.
        const ui::BusyCursor ampulheta;
        AbreTabela();
    }
    // AbreTabela also returns normally when the user declines to try again, so success is told by
    // the tables being open. The return matters: the fields must not be prepared on a window that
    // has just been unloaded.
    if (!TabelaClientes.isOpen() || !TabelaHistorico.isOpen() || !TabelaAutorizacao.isOpen()) {
        unload();
        return;
    }
    centreOnScreen(0, 100);
    LimpaCampos();
}

// The settlement itself reads and writes through the database; the window
// keeps open only the tables its fields seek in.
void FrmBaixaNota::AbreTabela() {
    const db::Database& banco = Sessao().BancoDados;
    // Goes round until the tables open or the user declines another try.
    for (;;) {
        try {
            AbreBancoDadosETabelas({
                [&] { banco.openTableOrDefer(TabelaClientes, QStringLiteral("Clientes")); },
                [&] { banco.openTableOrDefer(TabelaHistorico, QStringLiteral("Historico")); },
                [&] { banco.openTableOrDefer(TabelaAutorizacao, QStringLiteral("Autorizacao")); },
            });
            return;
        } catch (const db::Error& erro) {
            // With this table closed, Form_Load's test fails if the user gives up, whichever table
            // raised the error. Another try opens it anew.
            TabelaClientes.close();
            if (TentaDeNovo(erro, {.texto = QStringLiteral("Atenção!!!\r\rOcorreu um erro na abertura desta tela:\r'%1'.\r\rDeseja tentar novamente?"), .estilo = 4 + 48}) != RespostaAoErro::Repete) return;
        }
    }
}

// The window of picked notes is a separate form that this one owns, so it has to be unloaded along
// with it.
void FrmBaixaNota::Form_Unload(bool&) { DescartaNotas(); }

void FrmBaixaNota::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyReturn && enterNasOpcoes()) {
        // A zeroed key counts as used, so that Enter does not move the focus a second time.
        keyCode = 0;
        return;
    }
    // Noted before the base handler runs, since the focus may be elsewhere by the time it returns.
    const bool f2NaData = keyCode == ui::vbKeyF2 && QApplication::focusWidget() == TxtData;
    // A function key pressed with a modifier is kept from the base handler: F2 goes on, Shift+F2
    // does not. Other keys go on with or without one.
    if (shift == Qt::NoModifier || !ui::isFunctionKey(keyCode)) ui::Form::Form_KeyDown(keyCode, shift);
    if (f2NaData && !Sessao().DataSelecionada.isEmpty()) {
        TxtData->setText(Sessao().DataSelecionada);
        // Emptied once used, so that a later F2 which picks no date does not write this one again.
        Sessao().DataSelecionada.clear();
    }
}

// Enter on a payment form goes to the discount options once a form is
// ticked, Enter on an option to the discount; the retained interest box
// moves on to the payment stage.
bool FrmBaixaNota::enterNasOpcoes() {
    QWidget* foco = QApplication::focusWidget();
    if (foco == OptP1 || foco == OptR1) {
        TxtDesconto->setFocus();
        return true;
    }
    if (foco == ChkRetirarJuros) {
        CmdEfetuarBaixa->setFocus();
        return true;
    }
    for (const FormaDePagamento& f : formas_)
        if (foco == f.marca) {
            // With no form ticked the focus stays where it is, but Enter still counts as handled,
            // so the user cannot leave the forms this way without choosing one.
            if (algumaFormaMarcada()) OptR1->setFocus();
            return true;
        }
    return false;
}

void FrmBaixaNota::CmdFechar_Click() { Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>.")); }

// ---- stages -----------------------------------------------------------------

void FrmBaixaNota::LiberaPagamento(bool pagamento) {
    // The label's own state tells which stage is showing. The notes group should be enabled
    // exactly when `pagamento` is false, so finding the label equal to `pagamento` means that the
    // group has to be switched.
    if (LblCliente->isEnabled() == pagamento)
        for (QWidget* w : std::initializer_list<QWidget*>{LblCliente, TxtCliente, TxtDescCliente, CmdCliente,
                                                          LblSelecionaNota, CmdSelecionaNota, LblRetiraNota,
                                                          CmdRetiraNota, LblValorTotalNota, LblValor, ChkRetirarJuros})
            w->setEnabled(!pagamento);
    // The payment group should equal `pagamento`, hence the opposite test. CmdEfetuarBaixa is in
    // this group, yet picking notes enables it during the first stage; leaving early keeps a
    // repeated call for that stage from switching it off.
    if (LblSelecionaPagamento->isEnabled() == pagamento) return;
    for (QWidget* w : std::initializer_list<QWidget*>{
             CmdEfetuarBaixa, CmdBaixar, LblSelecionaPagamento, GrpPagamento, ChkDinheiro, ChkCheque, ChkCartao,
             ChkDeposito, ChkOutros, LblDesconto, GrpDesconto, OptR1, OptP1, TxtDesconto, LblDinheiro, LblCheque,
             LblCartao, LblDeposito, LblOutros, LblHistorico, TxtHistorico, CmdHistorico, LblDescHistorico,
             LblValorTotal, LblValorTotal2, LblValorBaixado, LblValorBaixado2, LblSaldo, LblSaldo2, LblData, TxtData,
             CmdData, LblAutoriza, TxtAutoriza, CmdAutoriza, LblDescAutoriza, LblObservacao, TxtObservacao})
        w->setEnabled(pagamento);
}

// Only stores the sums. The label does not follow by itself, so whoever changes the selection must
// call mostraValorDasNotas afterwards.
void FrmBaixaNota::totaisDasNotas(Currency valor, Currency juros, Currency geral) {
    TotalValor = valor;
    TotalJuros = juros;
    TotalGeral = geral;
}

void FrmBaixaNota::DescartaNotas() {
    selecionadas_->Descarrega = true;
    if (selecionadas_->isLoaded()) selecionadas_->unload();
    // Zeroed after the unload, so that no sum reported while the window closes can remain.
    TotalValor = TotalJuros = TotalGeral = Currency();
    LblValor->clear();
    // Nothing is picked any more, so there is nothing to settle.
    if (LblCliente->isEnabled()) CmdEfetuarBaixa->setEnabled(false);
}

void FrmBaixaNota::LimpaCampos() {
    limpaColunas(colunas());
    DescartaNotas();
    LiberaPagamento(false);
    for (const FormaDePagamento& f : formas_) {
        f.marca->setChecked(false);
        // Called directly because setChecked changes nothing on a box already unticked; the form's
        // amount is brought into line either way.
        formaMarcada(f);
    }
    for (ui::Label* l : {LblValorTotal, LblValorBaixado, LblSaldo}) l->clear();
    ChkRetirarJuros->setChecked(false);
    ChkRetirarJuros->setVisible(false);
    // The history starts out of sight: CmdBaixar_Click asks for it only when ChkOutros is ticked.
    for (QWidget* w : std::initializer_list<QWidget*>{LblHistorico, TxtHistorico, CmdHistorico, LblDescHistorico})
        w->setVisible(false);
    LstNotas->clear();
}

void FrmBaixaNota::LimpaCamposFoco() {
    LimpaCampos();
    // Comes after the clearing because TxtCliente is disabled during the payment stage and could
    // not take the focus before.
    TxtCliente->setFocus();
}

// ---- commands ---------------------------------------------------------------

void FrmBaixaNota::mostraValorDasNotas() {
    // The choice is offered only when the picked notes carry interest. With TotalValor 100,00 and
    // TotalGeral 105,00 the label shows 105,00, or 100,00 once the box is ticked.
    ChkRetirarJuros->setVisible(TotalJuros > Currency());
    // A tick left from an earlier selection would otherwise go on acting from a hidden box.
    // isVisibleTo asks about the box relative to this window, so the answer holds even while the
    // window itself is not on the screen.
    if (!ChkRetirarJuros->isVisibleTo(this)) ChkRetirarJuros->setChecked(false);
    LblValor->setText(mostra(ChkRetirarJuros->isChecked() ? TotalValor : TotalGeral));
}

void FrmBaixaNota::CmdSelecionaNota_Click() {
    // Each round opens a fresh list. The loop ends when the customer is missing, when nothing is
    // picked or when the user wants no more notes.
    for (;;) {
        if (TxtCliente->text().isEmpty()) {
            TxtCliente->setFocus();
            return;
        }
        Sessao().CodigoSelecionadoCliente = CodigoDaCaixa(*TxtCliente);
        // Emptied so that a note chosen earlier is not read as a pick when the list closes without
        // one.
        Sessao().CodigoSelecionadoNota.clear();
        PesquisaNota lista;
        lista.selecionadas = selecionadas_.get();
        lista.VerificaSelecao = true;
        lista.Descarrega = false;
        lista.showModal();
        QStringList escolhidas;
        // The choices are copied out while the list is still loaded; it is unloaded just below.
        if (!Sessao().CodigoSelecionadoNota.isEmpty()) escolhidas = lista.notasEscolhidas();
        lista.Descarrega = true;
        if (lista.isLoaded()) lista.unload();
        // Closing the list without a pick leaves the notes of earlier rounds, their sum and the
        // button as they were.
        if (escolhidas.isEmpty()) return;
        for (const QString& codigo : escolhidas) {
            Sessao().CodigoSelecionadoNota = codigo;
            selecionadas_->InsereNota(codigo);
        }
        mostraValorDasNotas();
        CmdEfetuarBaixa->setEnabled(true);
        Beep();
        Sessao().MsgEstilo = 36;
        Sessao().MsgTexto = QStringLiteral("Deseja selecionar mais notas p/ baixa?");
        MostraMensagem();
        if (Sessao().MsgResposta != ui::vbYes) {
            CmdEfetuarBaixa->setFocus();
            return;
        }
    }
}

void FrmBaixaNota::CmdRetiraNota_Click() {
    if (TxtCliente->text().isEmpty()) {
        TxtCliente->setFocus();
        return;
    }
    // An empty label or a zero sum counts as nothing picked, so the user is sent to pick a note
    // instead of being shown an empty window.
    if (LblValor->text().isEmpty() || LblValor->text() == QStringLiteral("0,00")) {
        CmdSelecionaNota->setFocus();
        return;
    }
    selecionadas_->showModal();
    mostraValorDasNotas();
    // Taking out the last note brings the sum to zero and switches the button off, so that the
    // payment stage cannot be entered with nothing to settle.
    CmdEfetuarBaixa->setEnabled(LblValor->text() != QStringLiteral("0,00") && !LblValor->text().isEmpty());
}

void FrmBaixaNota::ChkRetirarJuros_Click() {
    LblValor->setText(mostra(ChkRetirarJuros->isChecked() ? TotalValor : TotalGeral));
}

void FrmBaixaNota::CmdEfetuarBaixa_Click() {
    if (ChkRetirarJuros->isVisibleTo(this)) ChkRetirarJuros->setEnabled(false);
    LiberaPagamento(true);
    // Read from the label, so the total already follows the choice about interest. A text that is
    // no amount counts as zero.
    const Currency total = Currency::parse(LblValor->text()).value_or(Currency());
    LblValorTotal->setText(mostra(total));
    // Nothing is paid yet, so the balance starts at the whole total: for 105,00 to settle it shows
    // 105,00 against 0,00 paid.
    LblSaldo->setText(mostra(total));
    LblValorBaixado->setText(QStringLiteral("0,00"));
    // Possible only after LiberaPagamento, since a disabled box takes no focus.
    ChkDinheiro->setFocus();
}

// Hands the condition back, so that a caller can warn and leave in one `if`. The message and the
// focus change happen only when the condition holds.
bool FrmBaixaNota::recusa(bool condicao, const QString& texto, QWidget* foco) {
    if (!condicao) return false;
    Beep();
    Sessao().MsgEstilo = 64;
    Sessao().MsgTexto = texto;
    MostraMensagem();
    // The control may belong to the other stage: CmdBaixar_Click names TxtCliente when no note is
    // picked, and that box is disabled during payment.
    if (foco->isEnabled()) foco->setFocus();
    return true;
}

Currency FrmBaixaNota::valorDasNotas() const { return Currency::parse(LblValor->text()).value_or(Currency()); }

// In money or in percent, the discount is the figure its box shows.
Currency FrmBaixaNota::descontoDigitado() const {
    return ValorDoDesconto(ui::amountIn(*TxtDesconto), OptR1->isChecked(), valorDasNotas());
}

// A discount equal to the total is accepted: over notes of 200,00 a discount of 200,00 passes and
// one of 200,01 is refused.
bool FrmBaixaNota::descontoAcimaDoTotal() const { return descontoDigitado() > valorDasNotas(); }

void FrmBaixaNota::CmdBaixar_Click() {
    // Lets events still waiting run first, so that their effect on the boxes is in place before
    // these are read.
    QApplication::processEvents();
    auto vazia = [](const ui::TextBox* c) { return c->text().isEmpty() || ui::figureText(*c) == QStringLiteral("0,00"); };
    // The checks run one at a time and stop at the first that fails, so the user sees a single
    // message, with the focus on the control it concerns where that is enabled.
    if (recusa(selecionadas_->notas().empty() || !selecionadas_->isLoaded(),
               QStringLiteral("Por favor, selecione no mínimo uma nota para baixa."), TxtCliente))
        return;
    if (recusa(!algumaFormaMarcada(), QStringLiteral("Por favor, selecione no mínimo uma forma de pagamento."), ChkDinheiro))
        return;
    // The pairs refer to formas_ by index, so each message has to match the order in which
    // criaCamposDoPagamento filled the list.
    const std::pair<const FormaDePagamento&, QString> quantias[] = {
        {formas_[0], QStringLiteral("O campo referente ao valor em dinheiro não deve ficar vazio ou igual a zero.")},
        {formas_[1], QStringLiteral("O campo referente ao valor em cheque não deve ficar vazio ou igual a zero.")},
        {formas_[2], QStringLiteral("O campo referente ao valor em cartão de crédito não deve ficar vazio ou igual a zero.")},
        {formas_[3], QStringLiteral("O campo referente ao valor em depósito não deve ficar vazio ou igual a zero.")},
        {formas_[4], QStringLiteral("O campo referente ao valor em outro histórico não deve ficar vazio ou igual a zero.")},
    };
    // Only ticked forms must hold an amount: cash ticked at 0,00 is refused, while an empty cheque
    // box left unticked passes.
    for (const auto& [forma, texto] : quantias)
        if (recusa(forma.marca->isChecked() && vazia(forma.valor), texto, forma.valor)) return;
    if (recusa(ChkOutros->isChecked() && TxtHistorico->text().isEmpty(),
               QStringLiteral("O campo referente ao histórico de outros não deve ficar vazio ou igual a zero."), TxtHistorico))
        return;
    // A masked box with nothing typed still holds the mask's own text, so it is compared with that
    // and not with an empty string.
    if (recusa(TxtData->text() == TxtData->emptyText(),
               QStringLiteral("O campo referente a data de processamento da baixa não deve ficar vazio."), TxtData))
        return;
    if (recusa(TxtAutoriza->text().isEmpty(),
               QStringLiteral("O campo referente ao responsável pela baixa não deve ficar vazio."), TxtAutoriza))
        return;
    if (recusa(descontoAcimaDoTotal(),
               QStringLiteral("O desconto não deve ser maior que o valor total das notas selecionadas."), TxtDesconto))
        return;
    const ui::BusyCursor ampulheta;
    // The settlement posts what the boxes come to now. Nothing posted (a
    // held file among the reasons), what was typed stays and so do the
    // totals shown; a picked note another desk settled or changed meanwhile
    // sends the user back to the notes.
    const TotaisDaBaixaDeNotas totais = totaisDigitados();
    const FimDaBaixa fim = EfetuaBaixa(Sessao().BancoDados, dadosDaBaixa(totais));
    if (fim == FimDaBaixa::Baixada) {
        LimpaCamposFoco();
        return;
    }
    // The notes are read again only when one of them has changed. If that reading fails, the
    // window stays in the payment stage with its boxes untouched.
    if (fim != FimDaBaixa::NotaMudou || !selecionadas_->ReleNotas()) return;
    mostraTotais(totais);
    voltaAsNotas();
}

void FrmBaixaNota::voltaAsNotas() {
    // This only switches which controls are enabled, so the payment already typed is still there
    // when the user comes forward again.
    LiberaPagamento(false);
    // The notes have just been read again, so their sum and the offer to drop interest may differ
    // from what was shown.
    mostraValorDasNotas();
    // Must follow LiberaPagamento, which has just disabled this button together with the payment
    // group.
    CmdEfetuarBaixa->setEnabled(!selecionadas_->notas().empty());
    CmdSelecionaNota->setFocus();
}

DadosDaBaixa FrmBaixaNota::dadosDaBaixa(const TotaisDaBaixaDeNotas& totais) const {
    DadosDaBaixa d;
    d.cliente = CodigoDaCaixa(*TxtCliente);
    const QDate data = QDate::fromString(TxtData->text(), QStringLiteral("dd/MM/yyyy"));
    // A text that is no calendar day, such as 31/02/2024, goes on as an empty QVariant and not as
    // an invalid QDate.
    d.data = data.isValid() ? QVariant(data) : QVariant();
    d.autoriza = CodigoDaCaixa(*TxtAutoriza);
    d.descAutoriza = LblDescAutoriza->text();
    d.observacao = TxtObservacao->text();
    d.historicoOutros = CodigoDaCaixa(*TxtHistorico);
    d.descHistoricoOutros = LblDescHistorico->text();
    // amountIn answers with an optional, so a box without an amount is passed on as having none
    // and not as zero.
    d.dinheiro = ui::amountIn(*TxtDinheiro);
    d.cheque = ui::amountIn(*TxtCheque);
    d.cartao = ui::amountIn(*TxtCartao);
    d.deposito = ui::amountIn(*TxtDeposito);
    d.outros = ui::amountIn(*TxtOutros);
    d.comDeposito = ChkDeposito->isChecked();
    d.comOutros = ChkOutros->isChecked();
    // A visible box means that the notes carry interest. Left unticked it gives cobraJuros, ticked
    // it gives retiraJuros; hidden, both are false, and the two are never true together.
    const bool comJuros = ChkRetirarJuros->isVisibleTo(this);
    d.cobraJuros = comJuros && !ChkRetirarJuros->isChecked();
    d.retiraJuros = comJuros && ChkRetirarJuros->isChecked();
    d.totalJuros = TotalJuros;
    d.valorBaixado = totais.baixado;
    d.saldo = totais.saldo;
    // The figure worked out from the box and its option, the same one descontoAcimaDoTotal
    // compares with the total, and not the raw text typed.
    d.desconto = descontoDigitado();
    d.notas = selecionadas_->notas();
    d.usuario = Sessao().UsuarioAtual;
    return d;
}

void FrmBaixaNota::CmdLimpar_Click() {
    const ui::BusyCursor ampulheta;
    // Works from either stage: LiberaPagamento leaves CmdLimpar alone, and the clearing returns
    // the window to the choice of a customer.
    LimpaCamposFoco();
}
