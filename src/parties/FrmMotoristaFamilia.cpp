/*
 * Builds and runs a modal family window in two layouts, chosen by the configuration passed to the
 * constructor. Form_Load copies a Familia into the boxes, and devolve copies the boxes back into
 * the same object, so the caller sees an edit only once fecha(true) has run. In the sheet layout
 * each date box is checked on Enter and on losing focus, which either moves the focus on or
 * refuses the date. The flag fechando_ is shared by the closing paths and the date check, and must
 * be raised before the window starts to go.
 */
#include "parties/FrmMotoristaFamilia.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Panel.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/ControlesDaJanela.h"

#include <QDate>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>

namespace {

// Distance in twips from one row to the next. The boxes are 315 high, so 75 stay free between two
// rows.
constexpr int Linha = 390;
const QString MascaraData = QStringLiteral("##/##/####");
const QString MascaraTelefone = QStringLiteral("(##)####-####");
const QString DicaData = QStringLiteral("Digite aqui a data de nascimento.");

// Index 0 is the spouse and 1 to 5 are the children, in step with DatasDasCaixas and with the
// arrays of Familia. The date names count from 1, so TxtFilho1 pairs with TxtDataNasc2. Form_Load
// can look a box up by these names through campoInicial, so renaming one changes what a caller
// must pass.
const char* const NomesDasCaixas[] = {"TxtEsposoa", "TxtFilho1", "TxtFilho2", "TxtFilho3", "TxtFilho4", "TxtFilho5"};
const char* const DatasDasCaixas[] = {"TxtDataNasc1", "TxtDataNasc2", "TxtDataNasc3",
                                      "TxtDataNasc4", "TxtDataNasc5", "TxtDataNasc6"};

// A real calendar date is needed, not just ten characters: 29/02/2000 passes, 31/02/2000 fails,
// and so does a text with places of the mask still unfilled. An empty box fails too, so callers
// that accept one test for emptyText first.
bool dataCompleta(const QString& texto) { return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid(); }

// The selection is dropped first, so that the next digit typed goes into the first place of the
// mask instead of replacing selected text.
void poeCursorNoInicio(ui::MaskEdBox& caixa) {
    caixa.deselect();
    caixa.setCursorPosition(0);
}

// Name, font, colours and place of a box of the sheet.
void poeNaFicha(ui::TextBox& caixa, const char* objeto, int esquerda, int topo, int largura) {
    caixa.setObjectName(objeto);
    caixa.setFont(QFont(QStringLiteral("Courier New"), 9));
    caixa.setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    caixa.setBackColor(ui::qbColor(15));
    caixa.setForeColor(ui::qbColor(0));
    ui::setGeometryTwips(caixa, esquerda, topo, largura, 315);
}

}  // namespace

ConfiguracaoFamilia FrmMotoristaFamilia::doMotorista() {
    return {.nome = QStringLiteral("FrmMotoristaFamilia"), .titulo = QStringLiteral("Dados Familiares")};
}

ConfiguracaoFamilia FrmMotoristaFamilia::doFuncionario() {
    return {.nome = QStringLiteral("FrmFamiliarC"),
            .titulo = QStringLiteral("Cadastro de Funcionário"),
            .fechaDevolvendo = true,
            .emFicha = true};
}

// The registry's family is held by reference and must outlive the window, while the configuration
// is copied. A configuration with emFicha also needs fechaDevolvendo: the sheet puts CmdFechar and
// CmdLimpar in its tab order and writes to Mensagem, and criaBotoes creates those three only with
// that flag.
FrmMotoristaFamilia::FrmMotoristaFamilia(Familia& registro, const ConfiguracaoFamilia& configuracao, QWidget* parent)
    : ui::Form(parent), registro_(registro), configuracao_(configuracao) {
    setObjectName(configuracao.nome);
    setWindowTitle(configuracao.titulo);
    if (configuracao.emFicha)
        criaEmFicha();
    else
        criaEmLista();
}

FrmMotoristaFamilia::~FrmMotoristaFamilia() = default;

// ---- the controls -----------------------------------------------------------

ui::TextBox* FrmMotoristaFamilia::criaNome(const char* objeto, int esquerda, int topo, int largura) {
    // The window is the Qt parent and deletes the box with itself; the pointers kept in the
    // members own nothing.
    auto* caixa = new ui::TextBox(this);
    caixa->setMaxLength(50);
    caixa->setCaseMode(ui::TextBox::CaseMode::Proper);
    caixa->setDiscardLeadingSpace(true);
    poeNaFicha(*caixa, objeto, esquerda, topo, largura);
    return caixa;
}

ui::MaskEdBox* FrmMotoristaFamilia::criaMascara(const char* objeto, const QString& mascara, int esquerda, int topo,
                                                int largura) {
    auto* caixa = new ui::MaskEdBox(this);
    // The mask is set before any text arrives, since emptyText, the mark of an unfilled box
    // throughout this window, belongs to the mask.
    caixa->setMask(mascara);
    poeNaFicha(*caixa, objeto, esquerda, topo, largura);
    return caixa;
}

void FrmMotoristaFamilia::criaRotulo(const QString& texto, int esquerda, int topo, int largura) {
    RotuloEm(this, texto, esquerda, topo, largura);
}

// The masked boxes have no hint of their own: a caption-less label around
// them gives the mouse one.
ui::Label* FrmMotoristaFamilia::criaZonaDeDica(const char* objeto, const QString& dica, int esquerda, int topo,
                                               int largura, int altura) {
    auto* zona = new ui::Label(this);
    zona->setObjectName(objeto);
    // The label must let the frame show through, as it covers a margin around the boxes as well as
    // the boxes' own area.
    zona->setAttribute(Qt::WA_TranslucentBackground);
    ui::setHint(*zona, dica);
    ui::setGeometryTwips(*zona, esquerda, topo, largura, altura);
    return zona;
}

// The driver's: one row a person, the workplace last.
void FrmMotoristaFamilia::criaEmLista() {
    ui::setWidthTwips(*this, 8400);
    ui::setHeightTwips(*this, 4200);
    const QString titulos[] = {QStringLiteral("Esposo(a)"), QStringLiteral("Filho(a) 1"), QStringLiteral("Filho(a) 2"),
                               QStringLiteral("Filho(a) 3"), QStringLiteral("Filho(a) 4"), QStringLiteral("Filho(a) 5")};
    criaRotulo(QStringLiteral("Data Nasc"), 6000, 60, 1200);
    for (size_t i = 0; i < 6; ++i) {
        // Rows start at 360 and go down by Linha: the spouse at 360, the first child at 750, the
        // fifth at 2310.
        const int topo = 360 + int(i) * Linha;
        criaRotulo(titulos[i], 120, topo, 1100);
        TxtNomes[i] = criaNome(NomesDasCaixas[i], 1260, topo, 4620);
        TxtDatas[i] = criaMascara(DatasDasCaixas[i], MascaraData, 6000, topo, 1140);
    }
    // Six rows below 360 plus a gap of 120 gives 2820, so the workplace stands a little apart from
    // the last child; the button follows at 3360.
    const int topoTrabalho = 360 + 6 * Linha + 120;
    criaRotulo(QStringLiteral("Trabalho"), 120, topoTrabalho, 1100);
    TxtTrabalho = criaNome("TxtTrabalho", 1260, topoTrabalho, 4620);
    TxtTelefoneT = criaMascara("TxtTelefoneT", MascaraTelefone, 6000, topoTrabalho, 1680);
    criaBotoes(topoTrabalho + 540);
}

// The employee's: spouse and workplace above a white line, the children
// below it, all in a raised frame.
void FrmMotoristaFamilia::criaEmFicha() {
    constexpr int ColunaNome = 1680;
    constexpr int ColunaRotuloData = 6120;
    constexpr int ColunaData = 7200;
    constexpr int TopoFilhos = 1380;
    ui::setWidthTwips(*this, 8880);
    ui::setHeightTwips(*this, 5160);
    // Qt stacks later siblings above earlier ones, so the frame is created before everything that
    // must appear on it. Its height follows the five child rows: 1380 + 1950 + 60 = 3390.
    auto* moldura = new ui::Panel(this);
    ui::setGeometryTwips(*moldura, 120, 120, 8640, TopoFilhos + 5 * Linha + 60);
    ui::setHint(*this, QStringLiteral("Tela p/ digitação de dados familiares."));
    // Mensagem is still null here. The handler reads the member only when the mouse moves, by
    // which time criaBotoes has set it.
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this,
            [this] { Mensagem->setText(QStringLiteral("Tela p/ digitação de dados familiares.")); });

    // The hint zones come before the boxes for the same stacking reason: created later, they would
    // lie over the boxes and take their mouse clicks. This one begins 60 twips left of and above
    // the date box, leaving a rim around it.
    criaZonaDeDica("Label16", DicaData, ColunaData - 60, 240, 1260, 405);
    criaZonaDeDica("Label6", QStringLiteral("Digite aqui o nº do telefone do local de trabalho."), ColunaData - 60, 660,
                   1500, 405);
    // One zone serves all five children's dates: from 1320 it reaches down to 3330, past the last
    // box, which ends at 3255.
    criaZonaDeDica("Label7", DicaData, ColunaData - 60, TopoFilhos - 60, 1260, 5 * Linha + 60);

    criaRotulo(QStringLiteral("Esposo(a).:"), 240, 300, 1400);
    TxtNomes[0] = criaNome(NomesDasCaixas[0], ColunaNome, 300, 4320);
    criaRotulo(QStringLiteral("Data Nasc.:"), ColunaRotuloData, 300, 1020);
    TxtDatas[0] = criaMascara(DatasDasCaixas[0], MascaraData, ColunaData, 300, 1140);
    criaRotulo(QStringLiteral("Local Trabalho.:"), 240, 720, 1400);
    TxtTrabalho = criaNome("TxtTrabalho", ColunaNome, 720, 4320);
    // The telephone mask is wider than a date: its box starts a little to the left.
    criaRotulo(QStringLiteral("Telefone.:"), ColunaRotuloData, 720, 900);
    TxtTelefoneT = criaMascara("TxtTelefoneT", MascaraTelefone, ColunaData - 120, 720, 1620);

    auto* separacao = new QFrame(this);
    separacao->setFrameShape(QFrame::HLine);
    QPalette branca = separacao->palette();
    branca.setColor(QPalette::WindowText, ui::qbColor(15));
    separacao->setPalette(branca);
    ui::setGeometryTwips(*separacao, 180, 1170, 8520, 30);

    criaRotulo(QStringLiteral("Filho(s).:"), 240, TopoFilhos, 1400);
    criaRotulo(QStringLiteral("Data Nasc.:"), ColunaRotuloData, TopoFilhos, 1020);
    // Children begin at index 1, but their first row is at TopoFilhos, hence i - 1: child 1 at
    // 1380, child 5 at 2940.
    for (size_t i = 1; i < 6; ++i) {
        const int topo = TopoFilhos + int(i - 1) * Linha;
        TxtNomes[i] = criaNome(NomesDasCaixas[i], ColunaNome, topo, 4320);
        TxtDatas[i] = criaMascara(DatasDasCaixas[i], MascaraData, ColunaData, topo, 1140);
        ui::setHint(*TxtNomes[i], QStringLiteral("Digite aqui o nome do filho."));
    }
    ui::setHint(*TxtNomes[0], QStringLiteral("Digite aqui o nome do esposo ou esposa."));
    ui::setHint(*TxtTrabalho, QStringLiteral("Digite aqui o local de trabalho."));
    criaBotoes(TopoFilhos + 5 * Linha + 300);
    // Both calls use the finished controls, buttons included, so they must stay after criaBotoes;
    // before it, CmdFechar would go into the lists as null.
    ordenaFicha();
    ligaFicha();
}

void FrmMotoristaFamilia::criaBotoes(int topo) {
    auto botao = [this](const char* nome, const QString& legenda, int esquerda, int linha, int largura, int altura) {
        auto* b = new ui::CommandButton(this);
        b->setObjectName(nome);
        b->setText(legenda);
        // In a Qt dialog an auto-default button answers Enter pressed in another field. Turned
        // off, Enter is left to the date boxes, which use it to check and move on.
        b->setAutoDefault(false);
        ui::setGeometryTwips(*b, esquerda, linha, largura, altura);
        return b;
    };
    // Without fechaDevolvendo only CmdOk exists; CmdFechar, CmdLimpar and Mensagem stay null,
    // which is why Form_Load tests Mensagem before using it.
    if (!configuracao_.fechaDevolvendo) {
        CmdOk = botao("CmdOk", QStringLiteral("&Ok"), 6600, topo, 975, 375);
        connect(CmdOk, &ui::CommandButton::clicked, this, &FrmMotoristaFamilia::CmdOk_Click);
        return;
    }
    Mensagem = new ui::Label(this);
    Mensagem->setObjectName("Mensagem");
    Mensagem->setAutoFillBackground(true);
    QPalette cores = Mensagem->palette();
    cores.setColor(QPalette::Window, ui::qbColor(1));
    cores.setColor(QPalette::WindowText, ui::qbColor(15));
    Mensagem->setPalette(cores);
    QFont negrito = Mensagem->font();
    negrito.setBold(true);
    Mensagem->setFont(negrito);
    const int largura = ui::pixelsToTwips(width());
    ui::setGeometryTwips(*Mensagem, 120, topo, largura - 240, 255);
    setHintLabel(Mensagem);
    // The two buttons stand 120 twips either side of the middle: with a width of 8880 the middle
    // is 4440, "Fechar" ends at 4320 and "Limpar" begins at 4560.
    const int meio = largura / 2;
    CmdFechar = botao("CmdFechar", QStringLiteral("Fechar"), meio - 1020, topo + 360, 900, 900);
    CmdLimpar = botao("CmdLimpar", QStringLiteral("&Limpar"), meio + 120, topo + 360, 900, 900);
    ui::setHint(*CmdFechar, QStringLiteral("Voltar a tela anterior."));
    ui::setHint(*CmdLimpar, QStringLiteral("Limpa os campos da tela."));
    connect(CmdFechar, &ui::CommandButton::clicked, this, &FrmMotoristaFamilia::CmdFechar_Click);
    // Closing hangs on the mouse release and not on clicked, because clicked also comes from the
    // keyboard, where CmdFechar_Click only shows a message.
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this, [this] { fecha(true); });
    connect(CmdLimpar, &ui::CommandButton::clicked, this, &FrmMotoristaFamilia::CmdLimpar_Click);
}

// Spouse and workplace first, then each child with its birth date.
void FrmMotoristaFamilia::ordenaFicha() {
    QWidget* ordem[] = {TxtNomes[0], TxtDatas[0], TxtTrabalho, TxtTelefoneT, TxtNomes[1], TxtDatas[1],
                        TxtNomes[2], TxtDatas[2], TxtNomes[3], TxtDatas[3], TxtNomes[4], TxtDatas[4],
                        TxtNomes[5], TxtDatas[5], CmdFechar,   CmdLimpar};
    ui::chainTabOrder(ordem);
}

void FrmMotoristaFamilia::ligaFicha() {
    // Entry i is where the focus goes after date i: the spouse's leads to the workplace, child 1's
    // to the name of child 2, and the last child's to CmdFechar. Keep it in agreement with
    // ordenaFicha, or Enter and Tab will take different ways.
    QWidget* seguintes[] = {TxtTrabalho, TxtNomes[2], TxtNomes[3], TxtNomes[4], TxtNomes[5], CmdFechar};
    for (size_t i = 0; i < 6; ++i) {
        ui::MaskEdBox* data = TxtDatas[i];
        QWidget* seguinte = seguintes[i];
        connect(data, &ui::TextBox::gotFocus, this, [data] { poeCursorNoInicio(*data); });
        connect(data, &ui::TextBox::lostFocus, this, [this, data, seguinte] { saiDaData(data, seguinte); });
        connect(data, &ui::TextBox::keyPress, this, [this, data, seguinte](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            // Zeroing the code swallows the key before the focus moves. Unlike saiDaData, Enter
            // also moves on from an empty date, as there the user has asked to go forward.
            keyAscii = 0;
            if (data->text() == data->emptyText() || dataCompleta(data->text()))
                seguinte->setFocus();
            else
                recusaData(data);
        });
    }
    // Only an empty number sends the caret to the start; with digits present it stays where the
    // user put it.
    connect(TxtTelefoneT, &ui::TextBox::gotFocus, this, [this] {
        if (TxtTelefoneT->text() == TxtTelefoneT->emptyText()) poeCursorNoInicio(*TxtTelefoneT);
    });
    TxtTelefoneT->installEventFilter(this);
}

// ---- the events -------------------------------------------------------------

// A date left complete sends the focus on to its own successor, wherever
// the user was going; one left incomplete is refused.
void FrmMotoristaFamilia::saiDaData(ui::MaskEdBox* data, QWidget* seguinte) {
    // An empty date is optional and lets the focus go where the user sent it. While closing
    // nothing is tested, or the vanishing window would raise a message and pull the focus back.
    if (fechando_ || data->text() == data->emptyText()) return;
    if (dataCompleta(data->text()))
        seguinte->setFocus();
    else
        recusaData(data);
}

void FrmMotoristaFamilia::recusaData(ui::MaskEdBox* data) {
    Session& sessao = Sessao();
    // MostraMensagem takes no arguments: style and text travel through the session and must be set
    // before the call.
    sessao.MsgEstilo = 16;
    sessao.MsgTexto = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");
    Beep();
    MostraMensagem();
    // Emptied before it gets the focus back, so the user can leave the box afterwards without
    // being refused again.
    data->setText(data->emptyText());
    data->setFocus();
    poeCursorNoInicio(*data);
}

bool FrmMotoristaFamilia::eventFilter(QObject* watched, QEvent* event) {
    // The caret steps past the number's first digit once it is typed; before
    // it is there (the ")" typed by hand leaves the caret on its place) the
    // caret stays, or the digits would shift one place on.
    if (watched == TxtTelefoneT && event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Backspace && TxtTelefoneT->cursorPosition() == 4 &&
        TxtTelefoneT->text().at(4) != ui::MaskEdBox::promptChar)
        TxtTelefoneT->setCursorPosition(5);
    // The key release still goes on to the base class, whether or not the caret was moved.
    return ui::Form::eventFilter(watched, event);
}

void FrmMotoristaFamilia::Form_Load() {
    for (size_t i = 0; i < 6; ++i) {
        TxtNomes[i]->setText(registro_.nomes[i]);
        TxtDatas[i]->setText(registro_.datas[i]);
    }
    TxtTrabalho->setText(registro_.trabalho);
    TxtTelefoneT->setText(registro_.telefone);
    if (Mensagem) Mensagem->clear();
    centreOnScreen();
    // An unknown name makes findChild return null, and then no field is given the focus here.
    QWidget* campo = campoInicial.isEmpty() ? TxtNomes[0] : findChild<QWidget*>(campoInicial);
    if (campo) campo->setFocus();
}

// Overwrites the whole family, changed or not. An unfilled date goes back as the text of its empty
// mask, and a half-typed one as it stands; the driver's registry tests the dates when it saves.
void FrmMotoristaFamilia::devolve() {
    for (size_t i = 0; i < 6; ++i) {
        registro_.nomes[i] = TxtNomes[i]->text();
        registro_.datas[i] = TxtDatas[i]->text();
    }
    registro_.trabalho = TxtTrabalho->text();
    registro_.telefone = TxtTelefoneT->text();
}

// Whatever a date box holds goes back as it is: closing tests nothing.
void FrmMotoristaFamilia::fecha(bool devolvendo) {
    // Raised before unload, whose loss of focus would otherwise reach saiDaData. The fields are
    // copied while the window is still loaded.
    fechando_ = true;
    if (devolvendo) devolve();
    unload();
}

// However the window goes, the date box it leaves is not tested any more.
void FrmMotoristaFamilia::Form_Unload(bool& cancel) {
    // Covers a close that did not pass through fecha. Nothing is copied here, so such a close
    // leaves the registry's family as it was.
    fechando_ = true;
    ui::Form::Form_Unload(cancel);
}

void FrmMotoristaFamilia::CmdOk_Click() { fecha(true); }

// From the keyboard "Fechar" only tells how to close the window.
void FrmMotoristaFamilia::CmdFechar_Click() {
    if (!fechando_) Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>."));
}

// Only the fields here are emptied: the registry gets them on closing.
void FrmMotoristaFamilia::CmdLimpar_Click() {
    for (size_t i = 0; i < 6; ++i) {
        TxtNomes[i]->clear();
        // Written as emptyText, the value that the Enter handler and saiDaData compare with to
        // recognise an empty date.
        TxtDatas[i]->setText(TxtDatas[i]->emptyText());
    }
    TxtTrabalho->clear();
    TxtTelefoneT->setText(TxtTelefoneT->emptyText());
    TxtNomes[0]->setFocus();
}

// The same flag that chose the buttons decides here: true hands the fields back, false drops what
// was typed.
void FrmMotoristaFamilia::onEscape() { fecha(configuracao_.fechaDevolvendo); }
