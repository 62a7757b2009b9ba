/*
 * Shows the open received cheques in one list and the picked ones in another, and settles all the
 * picks at once with a single date and destination. A pick is stored through the session's
 * database, so it outlives the window; lines are drawn from rows read there, and the key kept on a
 * line leads back to its cheque. Picking writes directly and then reads the picks again, while
 * taking a pick back, clearing and settling go through `mudaSelecao`, which writes and reads both
 * lists together. When the session asks for selection mode, the window settles nothing: it takes a
 * preset date and destination, lets the user pick and closes, leaving the picks for its caller.
 * Controls must exist before the column table is built, and the table before events are connected;
 * the database is opened only on loading.
 */
#include "cheques/FrmBaixaCheque.h"

#include "cheques/BaixaDeCheques.h"
#include "core/AposGravar.h"
#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/Consultas.h"
#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListWidth.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeNome.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaQueCompleta.h"
#include "registries/PercursoDasColunas.h"

#include <QApplication>
#include <QFont>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

constexpr int EstiloCritico = 16;
// The one style here that expects an answer: `perguntaLimpar` compares the session's reply with
// `vbYes` after showing it.
constexpr int EstiloPergunta = 36;
constexpr int EstiloAviso = 48;
// An empty list shows its grand total and its rule only.
constexpr int LinhasDaListaVazia = 2;
// Every two-digit year typed here lies in the current century.
constexpr int SempreNesteSeculo = 100;
const QColor Marinho = ui::qbColor(1);

// Returns the label so that the caller may keep it. Most captions are never touched again and
// their pointer is dropped, the parent widget owning them.
ui::Label* rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura, int altura = 255) {
    auto* r = new ui::Label(pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setText(texto);
    r->setFont(QFont(QStringLiteral("Courier New"), 9));
    r->setStyleSheet(QStringLiteral("color: #000080;"));
    ui::setGeometryTwips(*r, x, y, largura, altura);
    return r;
}

ui::CommandButton* botao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura, int altura) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    // In a dialog Qt lets an auto-default button take the Enter key; here Enter has its own
    // meaning in the lists and the boxes, so no button may claim it.
    b->setAutoDefault(false);
    ui::setGeometryTwips(*b, x, y, largura, altura);
    return b;
}

// A long list shows its scroll bar beside the lines, which must still show
// the amount at their end whole.
ui::ListBox* lista(QWidget* pai, const char* nome, int topo, const QString& dica) {
    auto* l = new ui::ListBox(pai);
    l->setObjectName(QString::fromLatin1(nome));
    // The font comes before the width, because the width is measured in columns of the list's own
    // font. A font set afterwards could leave the amounts cut off.
    l->setFont(QFont(QStringLiteral("Courier New"), 9));
    // 11175 twips is the least width. A font needing more widens the list, and `criaControles`
    // then takes the form's width and the value title's from the result.
    const int largura = std::max(11175, ui::twipsForColumns(*l, LarguraDaListaDeBaixa, ui::ScrollBarRoom::Vertical));
    ui::setGeometryTwips(*l, 120, topo, largura, 2505);
    ui::setHint(*l, dica);
    return l;
}

// A read-only box on the row between the two lists; only its left edge and its width vary, the
// height and the top being fixed here.
ui::TextBox* mostrador(QWidget* pai, const char* nome, int x, int largura) {
    auto* t = new ui::TextBox(pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setReadOnly(true);
    PreparaCaixaFixa(*t);
    ui::setGeometryTwips(*t, x, 3000, largura, 330);
    return t;
}

// Replaces all the lines of a list. A line that stands for a cheque carries its key as four
// strings, and the others carry nothing, which is how `chaveDaLinha` tells them apart.
void preenche(ui::ListBox& lista, const std::vector<LinhaDeCheque>& linhas) {
    lista.clear();
    for (const LinhaDeCheque& l : linhas) {
        auto* item = new QListWidgetItem(l.texto);
        // The order bank code, agency, account, cheque is a contract with `chaveDaLinha`, which
        // rebuilds the key by position. Change both together.
        if (l.chave)
            item->setData(Qt::UserRole, QStringList{l.chave->codigo, l.chave->agencia, l.chave->conta, l.chave->cheque});
        // The list takes ownership of the item here, and the next `clear` deletes it.
        lista.addItem(item);
    }
}

// The cheque the selected line shows; none for a header, total or rule.
std::optional<ChaveChequeRecebido> chaveDaLinha(const ui::ListBox& lista) {
    const QListWidgetItem* item = lista.currentItem();
    if (!item) return std::nullopt;
    const QStringList partes = item->data(Qt::UserRole).toStringList();
    // A line stored without a key gives an empty list, so its size is 0 and not 4. This check also
    // keeps the indexing below within bounds.
    if (partes.size() != 4) return std::nullopt;
    return ChaveChequeRecebido{partes[0], partes[1], partes[2], partes[3]};
}

// The last due date's cheques add up to something: the list closes with its total.
bool ultimaDataTemValor(const std::vector<ChequeRecebido>& cheques) {
    if (cheques.empty()) return false;
    Currency soma;
    // Walks back from the end while the due date is the last one's, so it counts on cheques of one
    // date standing together. With dates 10, 12, 12 and values 5, 3, 4 the sum is 7 and the 5 is
    // not reached. A value that cannot be parsed counts as zero.
    for (auto c = cheques.rbegin(); c != cheques.rend() && c->vencimento == cheques.back().vencimento; ++c)
        soma += Currency::parse(c->valor).value_or(Currency());
    return !soma.isZero();
}

// Tells the destination box where places are looked up and registered. Name and key are the same
// column under the same index, so the text in the box is itself the code that gets stored.
ConfiguracaoNome destinoNoCadastroDeLocais() {
    ConfiguracaoNome c;
    c.tabela = QStringLiteral("LocalEC");
    c.indiceNome = QStringLiteral("Local2");
    c.campoNome = QStringLiteral("Descricao");
    // The place lookup and registry answer with the description itself.
    c.indiceChave = QStringLiteral("Local2");
    c.campoChave = QStringLiteral("Descricao");
    c.pesquisa = QStringLiteral("PesquisaLocalEC");
    c.cadastro = QStringLiteral("FrmLocalEC");
    c.variavel = &Session::CodigoSelecionadoLocalEC;
    c.pergunta = QStringLiteral("Atenção!!! Este local não está cadastro. Deseja cadastrar?");
    c.dica = QStringLiteral("Digite aqui o destino do cheque.");
    return c;
}

}  // namespace

FrmBaixaCheque::FrmBaixaCheque(QWidget* parent) : ui::Form(parent) {
    setObjectName("FrmBaixaCheque");
    setWindowTitle(QStringLiteral("Baixa de Cheques"));
    // The controls come first: connecting the events uses the widgets, the column table and
    // `destino_`, all made in this call.
    criaControles();
    ligaEventos();
}

// Defined here, where `CaixaDeNome` is a complete type, as the deletion of what `destino_` owns
// requires.
FrmBaixaCheque::~FrmBaixaCheque() = default;

// ---- controls -----------------------------------------------------------------

// The value's title runs to the list's right edge.
void FrmBaixaCheque::criaTitulos(int topo, int direita) {
    struct Titulo {
        const char* texto;
        int esquerda, largura;
        bool cinza;
    };
    // Each title overlaps the next by 15 twips, so no gap shows between them: the first ends at
    // 120 + 495 = 615 and the second starts at 600. With the list at its least width the right
    // edge is 120 + 11175 = 11295, which leaves 2055 for the value.
    const Titulo titulos[] = {{"Bco", 120, 495, true},      {"Agência", 600, 1155, false},  {"Conta", 1740, 1695, true},
                              {"Cheque", 3420, 915, false}, {"Emitente", 4320, 4935, true}, {"Valor", 9240, direita - 9240, false}};
    QFont negrito(QStringLiteral("Courier New"), 9);
    negrito.setBold(true);
    for (const Titulo& t : titulos) {
        auto* r = new ui::Label(this);
        // Read as UTF-8 because of the accent in "Agência"; the object names elsewhere are plain
        // ASCII, for which Latin-1 is enough.
        r->setText(QString::fromUtf8(t.texto));
        r->setFont(negrito);
        r->setAutoFillBackground(true);
        r->setStyleSheet(QStringLiteral("color: white; background-color: %1;").arg(t.cinza ? "#808080" : "#000080"));
        ui::setGeometryTwips(*r, t.esquerda, topo, t.largura, 255);
    }
}

void FrmBaixaCheque::criaControles() {
    ui::setHeightTwips(*this, 7995);
    LstDescricao = lista(this, "LstDescricao", 360, QStringLiteral("Listagem de cheques a vencer."));
    // Taken from the list as it was really sized, so that a wider font moves the titles and the
    // form's edge along with it.
    const int direita = ui::leftTwips(*LstDescricao) + ui::widthTwips(*LstDescricao);
    ui::setWidthTwips(*this, direita + 120);
    criaTitulos(120, direita);
    rotulo(this, "Label1", QStringLiteral("Cliente..:"), 180, 3045, 1140);
    TxtCliente = mostrador(this, "TxtCliente", 1320, 735);
    TxtNome = mostrador(this, "TxtNome", 2160, 5175);
    rotulo(this, "Label2", QStringLiteral("Processamento..:"), 7920, 3045, 1800);
    TxtProcessamento = new ui::MaskEdBox(this);
    TxtProcessamento->setObjectName("TxtProcessamento");
    TxtProcessamento->setMask(QStringLiteral("##/##/####"));
    // A masked box is blank when it holds its mask's empty text, not an empty string. The tests
    // for a missing date in this form compare with `emptyText()` for that reason.
    TxtProcessamento->setText(TxtProcessamento->emptyText());
    TxtProcessamento->setReadOnly(true);
    PreparaCaixaFixa(*TxtProcessamento);
    ui::setGeometryTwips(*TxtProcessamento, 9720, 3000, 1335, 330);

    Label11 = new ui::Label(this);
    Label11->setObjectName("Label11");
    Label11->setText(QStringLiteral("Cheques selecionados para baixa"));
    QFont titulo(QStringLiteral("Courier New"), 9);
    titulo.setPointSizeF(9.75);
    titulo.setBold(true);
    Label11->setFont(titulo);
    Label11->setStyleSheet(QStringLiteral("color: #800000;"));
    ui::setGeometryTwips(*Label11, 120, 3480, 11175, 255);
    criaTitulos(3720, direita);
    LstSelecionado = lista(this, "LstSelecionado", 3960, QStringLiteral("Listagem de cheques selecionados para baixa."));

    // This caption and `Label4` are kept as members, unlike the other captions, because
    // `liberaCampos` greys them together with their boxes.
    Label3 = rotulo(this, "Label3", QStringLiteral("Data Baixa.:"), 180, 6765, 1380);
    TxtDataBaixa = new ui::MaskEdBox(this);
    TxtDataBaixa->setObjectName("TxtDataBaixa");
    TxtDataBaixa->setMask(QStringLiteral("##/##/####"));
    TxtDataBaixa->setText(TxtDataBaixa->emptyText());
    PreparaCaixaFixa(*TxtDataBaixa);
    ui::setGeometryTwips(*TxtDataBaixa, 1560, 6705, 1335, 330);
    ui::setHint(*TxtDataBaixa, QStringLiteral("Data em que foi efetuada a baixa do cheque no sistema."));
    CmdCalendario2 = botao(this, "CmdCalendario2", QStringLiteral("..."), 3000, 6705, 375, 330);
    ui::setHint(*CmdCalendario2, QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."));

    Label4 = rotulo(this, "Label4", QStringLiteral("Destino....:"), 180, 7125, 1380);
    cmdPesquisa = botao(this, "cmdPesquisa", QStringLiteral("..."), 1560, 7080, 375, 330);
    ui::setHint(*cmdPesquisa, QStringLiteral("Abre uma janela de consulta de locais cadastrados."));
    TxtDestino = CriaCaixaQueCompleta(this, QStringLiteral("TxtDestino"), 50, QStringLiteral("LocalEC"),
                                      QStringLiteral("Descricao"));
    ui::setGeometryTwips(*TxtDestino, 2040, 7080, 5415, 330);
    // Wraps the box just created, so it has to come after it. The wrapper is usable only after two
    // later steps: `ligaEventos` connects it and `AbreTabela` opens it.
    destino_ = std::make_unique<CaixaDeNome>(TxtDestino, nullptr, destinoNoCadastroDeLocais());

    CmdBaixar = botao(this, "CmdBaixar", QStringLiteral("&Baixar"), 8160, 6630, 975, 855);
    CmdLimpar = botao(this, "CmdLimpar", QStringLiteral("&Limpa"), 9240, 6630, 975, 855);
    ui::setHint(*CmdLimpar, QStringLiteral("Limpa os campos da tela."));
    CmdFechar = botao(this, "CmdFechar", QStringLiteral("Fecha"), 10320, 6630, 975, 855);
    ui::setHint(*CmdFechar, QStringLiteral("Fecha a janela atual."));

    Mensagem = new ui::Label(this);
    Mensagem->setObjectName("Mensagem");
    ui::setGeometryTwips(*Mensagem, 120, 7620, 11175, 255);
    // The hints set on the controls show in this label; the "Fecha" button also writes its own
    // text there.
    setHintLabel(Mensagem);
    ui::setHint(*this, QStringLiteral("Tela para baixa de cheques."));

    // The table holds pointers to the widgets, so it is filled only once all of them exist. The
    // tab order below and the entry flow in `ligaEventos` both read it.
    colunas_ = colunas();
    // The lists first; the picked cheque's boxes are only read.
    std::vector<QWidget*> ordem{LstDescricao, LstSelecionado};
    for (QWidget* controle : ordemDeEntrada(linhasDaBaixa())) ordem.push_back(controle);
    ordem.insert(ordem.end(), {CmdBaixar, CmdLimpar, CmdFechar});
    ui::chainTabOrder(ordem);
}

// The open cheque picked in the list, shown beside it (its processing day
// stays when the boxes are cleared), then the date and the destination that
// every settled cheque takes. Selection mode locks the settlement's boxes:
// they come preset.
ColunasDoRegistro FrmBaixaCheque::colunas() const {
    // The order of the rows matters: `linhasDaBaixa` cuts the table at the date box, so what only
    // describes the picked cheque must stay above it and what is typed for the settlement from it
    // on.
    return {
        colunaDe::texto(nullptr, TxtCliente).enterDaJanela().aberta(),
        colunaDe::texto(nullptr, TxtNome).enterDaJanela().aberta(),
        colunaDe::avulsa(TxtProcessamento).aberta(),
        colunaDe::texto(nullptr, TxtDataBaixa).formato(Exibicao::ComDigito).enterDaJanela(),
        colunaDe::botao(CmdCalendario2),
        colunaDe::botao(cmdPesquisa),
        colunaDe::texto(nullptr, TxtDestino).portao(TxtDataBaixa).enterDaJanela(),
    };
}

// The part of the table the user fills in: the date, its calendar button, the place lookup button
// and the destination. The tab order and the repainting in `LimpaCampos` work on these alone.
ColunasDoRegistro FrmBaixaCheque::linhasDaBaixa() const { return linhasDesde(colunas_, TxtDataBaixa); }

void FrmBaixaCheque::ligaEventos() {
    // Handlers such as `CmdBaixar_Click` have no connection of their own here. They are tied by
    // the widget's object name, so renaming a control or its handler means renaming both.
    ui::connectHandlersByName(*this);
    ligaFluxoDeEntrada(*this, colunas_);
    // "Fecha" closes on the mouse only; from the keyboard it says how to close.
    connect(CmdFechar, &ui::CommandButton::clicked, this,
            [this] { Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>.")); });
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this, [this] { unload(); });
    // The date comes first: the destination box is entered only after it.
    destino_->liga();
}

// ---- loading, keys, closing ------------------------------------------------------

void FrmBaixaCheque::Form_Load() {
    SelecaoDeCheques& selecao = Sessao().SelecaoCheques;
    ParaSelecao = selecao.ParaSelecao;
    // The request is taken out of the session and reset, so that the next opening does not inherit
    // selection mode by accident. `ParaSelecao` keeps the mode for this window's life, while the
    // date and the destination are needed only below.
    const SelecaoDeCheques entregue = std::exchange(selecao, {});
    // Turned off before the lists are read, because `mostraSelecionados` can only turn it on:
    // picks left from an earlier opening enable the button again.
    habilitaBaixar(false);
    CmdLimpar->setEnabled(true);
    if (!AbreTabela()) {
        // Closing this early asks nothing about clearing: the list of picks still has no lines, so
        // `perguntaLimpar` returns false at once.
        unload();
        return;
    }
    centreOnScreen();
    ListaCheque();
    ListaChequeSelecionado();
    if (ParaSelecao) {
        // Preset after the lists and then locked, so the user in this mode chooses cheques only;
        // the button's caption changes because it will answer the caller and not settle.
        TxtDataBaixa->setText(br::formatDate(entregue.DataBaixa));
        TxtDestino->setText(entregue.Destino);
        liberaCampos(false);
        CmdBaixar->setText(QStringLiteral("&Selec."));
    }
    LstDescricao->setFocus();
}

// The session's database opened first, as every window that opens it on loading.
bool FrmBaixaCheque::AbreTabela() {
    // Reports the failure itself and returns false, so the caller has only to close the window.
    try {
        AbreBancoDados();
        destino_->abre();
        return true;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = EstiloAviso, .bipa = true});
        return false;
    }
}

void FrmBaixaCheque::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    // Enter on a list does what a double click does. The key is zeroed so that it is not handled a
    // second time as an ordinary Enter.
    if (keyCode == ui::vbKeyReturn && (LstDescricao->hasFocus() || LstSelecionado->hasFocus())) {
        keyCode = 0;
        LstDescricao->hasFocus() ? LstDescricao_DblClick() : LstSelecionado_DblClick();
        return;
    }
    // Noted before the base handler runs, since that handler receives the key by reference and may
    // change it or move the focus.
    const bool f2NaData = keyCode == ui::vbKeyF2 && shift == Qt::NoModifier && TxtDataBaixa->hasFocus();
    // A function key pressed with a modifier is not passed on: F2 alone and Ctrl+C reach the base
    // handler, Shift+F2 does not.
    if (shift == Qt::NoModifier || !ui::isFunctionKey(keyCode)) ui::Form::Form_KeyDown(keyCode, shift);
    if (!f2NaData || Sessao().DataSelecionada.isEmpty()) return;
    TxtDataBaixa->setText(Sessao().DataSelecionada);
    // Cleared once used, so that a later F2 that chooses nothing does not bring this date back.
    Sessao().DataSelecionada.clear();
}

// Picks left standing stay for the next opening, unless the user clears
// them; in selection mode they are the payables window's answer.
void FrmBaixaCheque::Form_Unload(bool& cancel) {
    // In selection mode the question is skipped by the first test. If the clearing fails, the user
    // is told, the picks stay and the window still goes on closing.
    if (!ParaSelecao && perguntaLimpar()) ExcluiCheque();
    ui::Form::Form_Unload(cancel);
}

// The message box is driven through the session: style and text are written there first, and the
// user's reply is read from `MsgResposta` after the call, so nothing may show another message in
// between.
void FrmBaixaCheque::mensagem(const QString& texto, int estilo, bool bipa) {
    Sessao().MsgEstilo = qint16(estilo);
    Sessao().MsgTexto = texto;
    if (bipa) Beep();
    MostraMensagem();
}

// Asked only while there are picks.
bool FrmBaixaCheque::perguntaLimpar() {
    // The list's own lines are counted and not the table's rows. An empty list has 2 lines, so a
    // single pick already passes this test.
    if (LstSelecionado->count() <= LinhasDaListaVazia) return false;
    mensagem(QStringLiteral("Atenção!!! Deseja limpar os cheques selecionados para baixa?"), EstiloPergunta, true);
    return Sessao().MsgResposta == ui::vbYes;
}

// The button's state and the destination box's next control change together, so that leaving the
// box never leads to a disabled button.
void FrmBaixaCheque::habilitaBaixar(bool habilitado) {
    CmdBaixar->setEnabled(habilitado);
    // A destination found moves on to the settlement, or to clearing while there is none.
    destino_->proxima = destino_->aposCadastro = habilitado ? static_cast<QWidget*>(CmdBaixar) : CmdLimpar;
}

// The captions of the date and the destination go grey with their boxes.
void FrmBaixaCheque::liberaCampos(bool habilitados) {
    for (ui::Label* legenda : {Label3, Label4}) legenda->setEnabled(habilitados);
    travaColunas(colunas_, !habilitados);
}

// Used to send the user back to a field that was refused. The highlight stays until
// `PreparaCaixaFixa` repaints the box, and the text is selected so that typing replaces it.
void FrmBaixaCheque::focaComCores(ui::TextBox* caixa) {
    if (!caixa->isEnabled()) return;
    caixa->setFocus();
    caixa->setBackColor(Marinho);
    caixa->setForeColor(ui::qbColor(15));
    caixa->selectAll();
}

// ---- the lists -----------------------------------------------------------------

// A list that could not be read shows what it showed.
void FrmBaixaCheque::ListaCheque() {
    const ui::BusyCursor ampulheta;
    try {
        // The member is assigned only if the reading returns. When it throws, the rows read before
        // stay in place and are drawn again below.
        abertos_ = ChequesEmAberto(Sessao().BancoDados);
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = EstiloAviso, .bipa = true});
    }
    mostraAbertos();
}

// Draws from `abertos_` without touching the database, so that `mudaSelecao` can show rows it read
// inside its own write.
void FrmBaixaCheque::mostraAbertos() {
    preenche(*LstDescricao, ListaParaBaixa(abertos_, ValorNaLista::Formatado));
    setWindowTitle(QStringLiteral("Relação de Cheques em Aberto."));
    centreOnScreen(0, -200);
}

void FrmBaixaCheque::ListaChequeSelecionado() {
    std::vector<ChequeRecebido> escolhidos;
    try {
        escolhidos = ChequesSelecionados(Sessao().BancoDados);
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = EstiloAviso, .bipa = true});
    }
    mostraSelecionados(escolhidos);
}

void FrmBaixaCheque::mostraSelecionados(const std::vector<ChequeRecebido>& escolhidos) {
    preenche(*LstSelecionado, ListaParaBaixa(escolhidos, ValorNaLista::ComoGuardado));
    // Only ever enables. Callers that leave nothing to settle turn the button off themselves,
    // after this call.
    if (ultimaDataTemValor(escolhidos)) habilitaBaixar(true);
    // Going to the last line first scrolls the list to its end; the second call then rests on the
    // line above it. With 8 lines the current row goes to 7 and then to 6.
    LstSelecionado->setCurrentRow(LstSelecionado->count() - 1);
    LstSelecionado->setCurrentRow(LstSelecionado->count() - 2);
}

// The picks changed and both lists read again by the same write: a file
// another desk takes once it is committed keeps nothing of it off the lists.
// False, once told, when nothing was changed.
bool FrmBaixaCheque::mudaSelecao(const std::function<void()>& escrita) {
    const db::Database& banco = Sessao().BancoDados;
    struct Listas {
        std::vector<ChequeRecebido> abertos, escolhidos;
    };
    std::optional<Listas> listas;
    try {
        // Only database errors are handled here. Any other refusal thrown by `escrita` passes
        // through to the caller, as `BaixaDados` expects for an unregistered place or a changed
        // pick. `listas` has a value only when no error was thrown, so it is read after the catch.
        listas = GravaELe(banco, escrita, [&] { return Listas{ChequesEmAberto(banco), ChequesSelecionados(banco)}; });
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = EstiloAviso, .bipa = true});
        return false;
    }
    mostraSelecionados(listas->escolhidos);
    abertos_ = std::move(listas->abertos);
    mostraAbertos();
    return true;
}

void FrmBaixaCheque::LstDescricao_Click() {
    // Looks the line up among the rows already loaded. A header or total has no key, and both that
    // case and a key not found end in the same blank boxes.
    const std::optional<ChaveChequeRecebido> chave = chaveDaLinha(*LstDescricao);
    const auto cheque = chave ? std::find_if(abertos_.begin(), abertos_.end(), [&](const ChequeRecebido& c) {
        return c.chave == *chave;
    })
                              : abertos_.end();
    if (cheque == abertos_.end()) {
        TxtCliente->clear();
        TxtNome->clear();
        TxtProcessamento->setText(TxtProcessamento->emptyText());
        return;
    }
    // The name is read first: a file another desk holds leaves the cheque
    // picked before on screen whole.
    const QString nome = BuscaCampo(QStringLiteral("Nome"), QStringLiteral("Clientes"), QStringLiteral("Codigo"),
                                    cheque->codigoCliente, QVariant())
                             .toString();
    // The session's four codes name the cheque shown beside the list. They change only after the
    // name was read, so they and the boxes move to the new cheque together.
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoBanco = chave->codigo;
    sessao.CodigoSelecionadoAgencia = chave->agencia;
    sessao.CodigoSelecionadoContaCorrente = chave->conta;
    sessao.CodigoSelecionadoCheque = chave->cheque;
    TxtCliente->setText(cheque->codigoCliente);
    TxtNome->setText(nome);
    // A cheque without a valid processing date shows the blank mask, not an invalid date as text.
    TxtProcessamento->setText(cheque->processamento.isValid() ? br::formatDate(cheque->processamento)
                                                              : TxtProcessamento->emptyText());
}

// The picked line leaves the open list at once; the open list's totals
// follow at its next rebuild.
void FrmBaixaCheque::LstDescricao_DblClick() {
    const std::optional<ChaveChequeRecebido> chave = chaveDaLinha(*LstDescricao);
    if (!chave) return;
    // The picking takes the whole row, not just the key, so the cheque must be found among the
    // loaded ones first.
    const auto cheque =
        std::find_if(abertos_.begin(), abertos_.end(), [&](const ChequeRecebido& c) { return c.chave == *chave; });
    if (cheque == abertos_.end()) return;
    try {
        if (!SelecionaCheque(Sessao().BancoDados, *cheque))
            mensagem(QStringLiteral("Atenção!!! Este registro já foi selecionado para baixa."), EstiloCritico, false);
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = EstiloAviso, .bipa = true});
    }
    ListaChequeSelecionado();
    // `takeItem` gives up ownership of the item, so it has to be deleted here. `abertos_` still
    // holds the cheque until the open list is next read.
    delete LstDescricao->takeItem(LstDescricao->currentRow());
}

void FrmBaixaCheque::LstSelecionado_DblClick() {
    const std::optional<ChaveChequeRecebido> chave = chaveDaLinha(*LstSelecionado);
    if (!chave) return;
    // The key is captured by reference, which holds because `mudaSelecao` runs the write before it
    // returns.
    mudaSelecao([&] { RetiraSelecao(Sessao().BancoDados, *chave); });
}

// ---- settling and clearing -----------------------------------------------------------

void FrmBaixaCheque::CmdBaixar_Click() {
    // Date and destination are required in both modes, and the first one missing gets the focus.
    // Whether the date is a real one is tested later, in `BaixaDados`.
    if (TxtDataBaixa->text() == TxtDataBaixa->emptyText()) {
        mensagem(QStringLiteral("Atenção!!! O campo referente a data de baixa do cheque não deve ficar vazio."),
                 EstiloCritico, false);
        focaComCores(TxtDataBaixa);
        return;
    }
    if (TxtDestino->text().isEmpty()) {
        mensagem(QStringLiteral("Atenção!!! O campo referente ao destino do cheque."), EstiloCritico, false);
        focaComCores(TxtDestino);
        return;
    }
    if (ParaSelecao) {
        // The picks stay in the work table: they are the payables window's answer.
        QTimer::singleShot(1, this, [this] { unload(); });
        return;
    }
    // Outside selection mode the settlement itself runs here.
    BaixaDados();
}

void FrmBaixaCheque::BaixaDados() {
    const std::optional<QDate> pagamento = br::parseDate(TxtDataBaixa->text());
    if (!pagamento) {
        // Called to complete the year or to refuse the date with its message. Its result is not
        // used: this click settles nothing in either case.
        confereData();
        return;
    }
    // A place the box kept unread while another desk held the file is read
    // now, as leaving the box reads it: one not registered settles nothing.
    if (!LeCodigosGuardadosEm(*this)) return;
    // Filled inside the nested write below and read only after it succeeded, so it lives outside
    // both lambdas.
    std::vector<ChaveChequeRecebido> jaBaixados;
    // Nothing settled, once told: the picks and the fields stay for another try.
    try {
        // Two wrappers share the work: the outer one writes and reads the lists again, the inner
        // one runs the settlement with the codes of this form's boxes. The destination's code is
        // taken inside the inner one, not before it.
        if (!mudaSelecao([&] {
                EscreveComCodigos(*this,
                                  [&] { jaBaixados = BaixaCheques(Sessao().BancoDados, *pagamento, CodigoDaCaixa(*TxtDestino)); });
            }))
            return;
    } catch (const CodigoNaoCadastrado& recusa) {
        AvisaNaoCadastrado(recusa);
        return;
    } catch (const RecusaDoPrograma& recusa) {
        // A pick changed or deleted elsewhere since it was listed.
        mensagem(recusa.mensagem(), EstiloCritico, true);
        return;
    }
    // Cheques settled elsewhere do not stop the others. They are left untouched and named here in
    // one message, after the write is done.
    if (!jaBaixados.empty()) {
        QStringList nomes;
        for (const ChaveChequeRecebido& c : jaBaixados) nomes << NomeDoCheque(c);
        mensagem(QStringLiteral("Atenção!!! Os cheques abaixo já tinham sido baixados em outro lugar e ficaram como "
                                "estavam:\r\n") +
                     nomes.join(QStringLiteral("\r\n")),
                 EstiloAviso, true);
    }
    // Reached only when the settlement went through. The button is turned off last, because the
    // redrawing of the picks could have turned it on.
    LimpaCampos();
    habilitaBaixar(false);
}

// Empties the picks and nothing more; no cheque is deleted, whatever the name suggests. A failure
// is reported by `mudaSelecao` and the picks stay.
void FrmBaixaCheque::ExcluiCheque() {
    mudaSelecao([] { LimpaChequesSelecionados(Sessao().BancoDados); });
}

void FrmBaixaCheque::LimpaCampos() {
    limpaColunas(colunas_);
    // In selection mode the date and the destination remain locked.
    if (!ParaSelecao) liberaCampos(true);
    // Takes away the highlight that `focaComCores` may have left. The cast skips the buttons in
    // the same rows and keeps the date box, which is a text box too.
    for (QWidget* controle : ordemDeEntrada(linhasDaBaixa()))
        if (auto* caixa = qobject_cast<ui::TextBox*>(controle)) PreparaCaixaFixa(*caixa);
    LstDescricao->setFocus();
}

void FrmBaixaCheque::CmdLimpar_Click() {
    // A "no" keeps the picks and the settle button as they are, but the fields below are cleared
    // all the same.
    if (perguntaLimpar()) {
        ExcluiCheque();
        habilitaBaixar(false);
    }
    LimpaCampos();
    LstDescricao->setFocus();
}

// ---- settlement date -------------------------------------------------------------------

// Two typed year digits take the current century; four stay as typed.
bool FrmBaixaCheque::confereData() {
    QString texto = TxtDataBaixa->text();
    // The mask is dd/mm/yyyy, so the year starts at position 6. For "10/05/24__" this gives
    // "24__".
    const QString ano = texto.mid(6, 4);
    bool doisDigitos = false;
    // Holds the first two characters typed for the year, not a century. "2_" is no number, so
    // `doisDigitos` stays false and the text is refused further down.
    const int seculo = ano.left(2).toInt(&doisDigitos);
    // Both conditions are needed: two blanks at the end and two digits before them. "10/05/24__"
    // then becomes "10/05/2024" during this century, while a year with three digits typed is not
    // completed.
    if (ano.mid(2) == QStringLiteral("__") && doisDigitos)
        texto = texto.left(6) + QString::number(br::completeYear(seculo, SempreNesteSeculo));
    // Any position still blank refuses the date before it is parsed, so "1_/05/2024" is invalid
    // and not read as day 1.
    const std::optional<QDate> data = texto.contains(u'_') ? std::nullopt : br::parseDate(texto);
    if (data) {
        TxtDataBaixa->setText(br::formatDate(*data));
        return true;
    }
    mensagem(QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>"), EstiloCritico, true);
    // Emptied after the message, so that leaving the box afterwards does not complain again:
    // `TxtDataBaixa_LostFocus` lets a blank date pass.
    TxtDataBaixa->setText(TxtDataBaixa->emptyText());
    focaComCores(TxtDataBaixa);
    return false;
}

void FrmBaixaCheque::TxtDataBaixa_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    // Zeroed so that Enter does no more than what is decided here.
    keyAscii = 0;
    if (TxtDataBaixa->text() == TxtDataBaixa->emptyText()) {
        // Enter on a blank date means today, which needs no checking.
        TxtDataBaixa->setText(br::formatDate(Clock::today()));
        TxtDestino->setFocus();
        return;
    }
    // The focus moves on only for a valid date; for a bad one `confereData` has already brought it
    // back to this box.
    if (confereData()) TxtDestino->setFocus();
}

void FrmBaixaCheque::TxtDataBaixa_LostFocus() {
    // A blank date may be left, so that the user can move about the window; `CmdBaixar_Click` is
    // where it becomes required.
    if (TxtDataBaixa->text() != TxtDataBaixa->emptyText()) confereData();
}

void FrmBaixaCheque::CmdCalendario2_Click() {
    // The focus moves on only when the calendar gave a date; otherwise it is not moved here.
    if (EscolheData(*TxtDataBaixa)) TxtDestino->setFocus();
}

// ---- destination ---------------------------------------------------------------------

// The place lookup, whatever the box held.
void FrmBaixaCheque::cmdPesquisa_Click() {
    TxtDestino->clear();
    TxtDestino->setFocus();
    // Plays an Enter typed in the emptied box, so the button and the keyboard share one path.
    // `KeyPress` takes the key by reference, hence the variable.
    int enter = ui::vbKeyReturn;
    destino_->KeyPress(enter);
}
