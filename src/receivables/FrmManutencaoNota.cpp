/*
 * Finds a customer by code, name or lookup window, lists the customer's notes and, for the note
 * selected, lists its settlements, moves its due date or prints a report. Control runs downwards:
 * the customer fills LstNotas, a click there fills LstBaixas, and emptying the customer's code
 * empties both. Along with the lines, the window keeps what it read, in notasMostradas_ and
 * baixasMostradas_, so that a later change can notice rows altered by another desk. The tables
 * opened by Form_Load are shared recordsets, and a search leaves its result as their current
 * record. A due date changes in two presses of the same button, with the rest of the window
 * disabled in between.
 */
#include "receivables/FrmManutencaoNota.h"

#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/Consultas.h"
#include "core/DevidoDaNota.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Retrato.h"
#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "core/ValidaData.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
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
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaQueCompleta.h"
#include "registries/Numeracao.h"
#include "shell/VisRelatorio.h"

#include <QApplication>
#include <QFont>

namespace {

// Limit of the code box and also the width to which a customer's code is filled before it is
// sought.
constexpr int DigitosCliente = 4;
// Window size in twips; the lists and the bottom row of buttons are placed from it, so a change
// here moves them along.
constexpr int Largura = 11400;
constexpr int Altura = 7440;

// The columns of both lists line up by counting characters, which needs a fixed-pitch font. The
// TypeWriter hint has Qt look for another such font where Courier New is not installed.
QFont fonteFixa() {
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setPointSizeF(9);
    return fonte;
}

// Fixed columns for the fixed-pitch lists: texts cut to their width, amounts
// shown whole even when wider than their column.
QString texto(const QString& valor, int largura) { return valor.leftJustified(largura, u' ', true); }
QString numero(const QString& valor, int largura) { return valor.rightJustified(largura, u' '); }
// NULL counts as zero here, which suits sums; where a missing amount must look missing,
// formatoOuBranco is used.
Currency moeda(const QVariant& valor) { return valor.isNull() ? Currency() : valor.value<Currency>(); }
QString formato(Currency valor) { return FormataCampo(QVariant::fromValue(valor), QStringLiteral("##,##0.00")); }
// A NULL date gives an empty text, which texto then pads, so the columns after it stay in place.
QString data(const QVariant& valor) { return valor.isNull() ? QString() : AplicaMascara(valor, 6); }
// An amount the row may lack: blank, not zero.
QString formatoOuBranco(const QVariant& valor) { return valor.isNull() ? QString() : formato(valor.value<Currency>()); }

// Other code reads this line by position: characters 0 to 5 are the note's code, taken by
// notaSelecionada, and 7 to 14 the order number, taken back by mudaVencimento. A change of these
// widths has to be made there and in the heading too.
QString linhaNota(const db::Recordset& rs, const QString& pedido) {
    // Rounded to the cent before devido() is worked out, so the amount due comes from the same
    // rounded sums the line shows.
    const SomasDaNota somas = SomasDaNotaNaLinha(rs).noCentavo();
    return texto(CodigoDigitado(rs[QStringLiteral("Codigo")].toString(), 6), 6) + u' ' + texto(pedido, 8) + u' ' +
           texto(data(rs[QStringLiteral("Processamento")]), 10) + u' ' + texto(data(rs[QStringLiteral("Vencimento")]), 10) + u' ' + numero(formato(somas.valor), 13) + u' ' +
           numero(formato(somas.juros), 10) + u' ' + numero(formato(somas.pago), 12) + u' ' +
           numero(formato(somas.devido()), 12) + QStringLiteral("   ") +
           rs[QStringLiteral("Baixado")].toString().left(1);
}

// For an item whose settlement row is gone, the joined columns are NULL: date, value and discount
// come out blank, while the sum of payments shows zero.
QString linhaBaixa(const db::Recordset& rs) {
    // The amount paid is the sum of the six forms of payment, NULL ones adding nothing: 50,00 in
    // Dinheiro and 30,00 in Cheque give 80,00.
    Currency pago;
    for (const char* forma : {"Dinheiro", "Cheque", "Cartao", "Deposito", "Carteira", "Outros"})
        pago += moeda(rs[QString::fromLatin1(forma)]);
    return texto(rs[QStringLiteral("Codigo")].toString(), 6) + u' ' +
           texto(data(rs[QStringLiteral("Processamento")]), 10) +
           u' ' + numero(formatoOuBranco(rs[QStringLiteral("Valor")]), 13) + u' ' +
           numero(formatoOuBranco(rs[QStringLiteral("Desconto")]), 13) + u' ' + numero(formato(pago), 13) + u' ' +
           numero(FormataCampo(rs[QStringLiteral("Notas")], QStringLiteral("##,##0")), 6) + u' ' +
           numero(formatoOuBranco(rs[QStringLiteral("ValorNota")]), 13);
}

}  // namespace

// The controls come first because ligaEventos connects to their pointers. The tables are opened
// later, in Form_Load, where a failure can still close the window.
FrmManutencaoNota::FrmManutencaoNota(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmManutencaoNota"));
    setWindowTitle(QStringLiteral("Manutenção de Notas"));
    criaControles();
    ligaEventos();
}

FrmManutencaoNota::~FrmManutencaoNota() = default;

void FrmManutencaoNota::criaControles() {
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, Altura);
    const QFont fixa = fonteFixa();
    auto rotulo = [this, &fixa](const QString& nome, const QString& legenda, int esquerda, int topo, int largura) {
        auto* l = new ui::Label(this);
        l->setObjectName(nome);
        l->setText(legenda);
        l->setFont(fixa);
        ui::setGeometryTwips(*l, esquerda, topo, largura, 255);
        return l;
    };
    auto botao = [this](const QString& nome, const QString& legenda, const QString& dica, int esquerda, int topo,
                        int largura) {
        auto* b = new ui::CommandButton(this);
        b->setObjectName(nome);
        b->setText(legenda);
        // Qt lets Enter press an auto-default button of a dialog from another field; here Enter
        // belongs to the KeyPress handlers, which use it to move on.
        b->setAutoDefault(false);
        if (!dica.isEmpty()) ui::setHint(*b, dica);
        ui::setGeometryTwips(*b, esquerda, topo, largura, 375);
        return b;
    };
    auto lista = [this, &fixa](const QString& nome, int topo, int altura) {
        auto* l = new ui::ListBox(this);
        l->setObjectName(nome);
        l->setFont(fixa);
        ui::setGeometryTwips(*l, 120, topo, Largura - 240, altura);
        return l;
    };

    LblCliente = rotulo(QStringLiteral("LblCliente"), QStringLiteral("Cliente......:"), 120, 180, 1560);
    TxtCliente = new ui::TextBox(this);
    TxtCliente->setObjectName(QStringLiteral("TxtCliente"));
    TxtCliente->setFont(fixa);
    TxtCliente->setMaxLength(DigitosCliente);
    ui::setHint(*TxtCliente, QStringLiteral("Digite aqui o código do cliente."));
    ui::setGeometryTwips(*TxtCliente, 1680, 150, 600, 315);
    CmdCliente = botao(QStringLiteral("CmdCliente"), QStringLiteral("..."),
                       QStringLiteral("Abre uma janela de consulta de clientes cadastrados."), 2340, 150, 375);
    TxtDescCliente = CriaCaixaQueCompleta(this, QStringLiteral("TxtDescCliente"), 60, QStringLiteral("Clientes"),
                                          QStringLiteral("Nome"));
    TxtDescCliente->setLeaveColours(ui::TextBox::LeaveColours::System);
    ui::setHint(*TxtDescCliente, QStringLiteral("Digite aqui o nome do cliente ou pressione <Enter> para consultar."));
    ui::setGeometryTwips(*TxtDescCliente, 2780, 150, 6000, 315);

    // The gaps in this text are set by hand so that each heading stands over its column in
    // linhaNota: Pedido starts at character 7, Processo at 16 and Vencimento at 27.
    LblTitulo[0] = rotulo(QStringLiteral("LblTitulo0"),
                          QStringLiteral("Código Pedido   Processo   Vencimento         Valor      Juros     Vl. Pago"
                                         "    Vl. Atual   Bx"),
                          150, 600, Largura - 300);
    LstNotas = lista(QStringLiteral("LstNotas"), 870, 2700);
    CmdAlterar = botao(QStringLiteral("CmdAlterar"), QStringLiteral("Alterar &Vencimento"), QString(), 120, 3660, 2000);
    LblData = rotulo(QStringLiteral("LblData"), QStringLiteral("Novo Vencimento:"), 2280, 3720, 1800);
    TxtData = new ui::MaskEdBox(this);
    TxtData->setObjectName(QStringLiteral("TxtData"));
    TxtData->setMask(QStringLiteral("##/##/####"));
    TxtData->setFont(fixa);
    // The mask's blank text is what the handlers below compare with to mean that no date was
    // given.
    TxtData->setText(TxtData->emptyText());
    ui::setGeometryTwips(*TxtData, 4140, 3690, 1215, 315);
    CmdData = botao(QStringLiteral("CmdData"), QStringLiteral("..."),
                    QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), 5400, 3690, 375);
    // Spaced to match linhaBaixa, as the heading above is to linhaNota.
    LblTitulo[1] = rotulo(QStringLiteral("LblTitulo1"),
                          QStringLiteral("Ctrl   Data        Vl. Baixado  Vl. Desconto      Vl. Pago  Notas Vl. Pago Nota"),
                          150, 4200, Largura - 300);
    LstBaixas = lista(QStringLiteral("LstBaixas"), 4470, 1800);
    // Several settlements can be marked at once, as Extorna works on those selected.
    LstBaixas->setSelectionMode(QAbstractItemView::MultiSelection);

    const int topoBotoes = Altura - 900;
    cmdImprimir = botao(QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"),
                        QStringLiteral("Imprime as baixas realizadas sobre a nota selecionada."), Largura - 4560, topoBotoes, 1035);
    CmdExtornar = botao(QStringLiteral("CmdExtornar"), QStringLiteral("&Extorna"),
                        QStringLiteral("Extorna as baixas selecionadas."), Largura - 3450, topoBotoes, 1035);
    CmdLimpar = botao(QStringLiteral("CmdLimpar"), QStringLiteral("&Limpa"), QStringLiteral("Limpa os campos da tela."),
                      Largura - 2340, topoBotoes, 1035);
    CmdFechar = botao(QStringLiteral("CmdFechar"), QStringLiteral("Fecha"), QStringLiteral("Fecha a janela atual."),
                      Largura - 1230, topoBotoes, 1035);
    Mensagem = new ui::Label(this);
    Mensagem->setObjectName(QStringLiteral("Mensagem"));
    ui::setGeometryTwips(*Mensagem, 120, Altura - 390, Largura - 240, 255);
    setHintLabel(Mensagem);
    ui::setHint(*this, QStringLiteral("Tela para baixa de notas."));

    // The date row stays out of sight until the first press of CmdAlterar, which takes its
    // visibility as the sign of which press it is handling.
    for (QWidget* w : std::initializer_list<QWidget*>{LblData, TxtData, CmdData}) w->setVisible(false);
    // Printing and reversing need settlements in the list; ListaBaixas enables both buttons when
    // it finds some.
    cmdImprimir->setEnabled(false);
    CmdExtornar->setEnabled(false);
    QWidget* ordem[] = {TxtCliente, CmdCliente, TxtDescCliente, LstNotas, CmdAlterar, TxtData, CmdData,
                        LstBaixas, cmdImprimir, CmdExtornar, CmdLimpar, CmdFechar};
    ui::chainTabOrder(ordem);
}

void FrmManutencaoNota::ligaEventos() {
    // Handlers such as CmdAlterar_Click are tied to the object names given in criaControles, so a
    // renamed control needs its methods renamed too.
    ui::connectHandlersByName(*this);
    // A name erased resets the customer.
    connect(TxtDescCliente, &QLineEdit::textChanged, this, [this] {
        // Emptying the code sets off TxtCliente_Change, which empties the name in turn. The
        // exchange ends there, as a QLineEdit whose text does not change emits no textChanged.
        if (TxtDescCliente->text().isEmpty()) TxtCliente->clear();
    });
    connect(TxtData, &ui::TextBox::gotFocus, this, [this] {
        if (TxtCliente->text().isEmpty()) TxtCliente->setFocus();
    });
    connect(TxtData, &ui::TextBox::lostFocus, this, [this] {
        // A blank date may be left. One that fails the check is blanked before it takes the focus
        // back, so the user can then leave without being stopped again.
        if (TxtData->text() == TxtData->emptyText() || ValidaData(*TxtData)) return;
        TxtData->setText(TxtData->emptyText());
        TxtData->setFocus();
    });
    // Closing is tied to the release of the left button; CmdFechar_Click does not close the
    // window.
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton botao) {
        if (botao == Qt::LeftButton) unload();
    });
}

// Passes style and text through the session, where MostraMensagem finds them. A question's answer
// is read by the caller from Sessao().MsgResposta.
void FrmManutencaoNota::mensagem(const QString& texto, int estilo, bool bipa) {
    Sessao().MsgEstilo = qint16(estilo);
    Sessao().MsgTexto = texto;
    if (bipa) Beep();
    MostraMensagem();
}

// ---- opening, keys and closing ---------------------------------------------------------------

void FrmManutencaoNota::Form_Load() {
    {
        // The inner braces end the busy cursor as soon as the tables are open, before the window
        // is placed and takes the focus.
        ui::BusyCursor ampulheta;
        // When the user gives up opening the tables, the window closes and the return keeps the
        // lines below from working on it.
        if (!AbreTabela()) {
            unload();
            return;
        }
    }
    centreOnScreen(0, 100);
    TxtCliente->setFocus();
}

// The window's tables; the user decides whether to try again when one cannot be opened.
bool FrmManutencaoNota::AbreTabela() {
    const db::Database& banco = Sessao().BancoDados;
    // Each pass opens all four tables from the first, so a failure on the third repeats the first
    // two as well. The loop ends with everything open or with the user declining another try.
    for (;;) {
        try {
            banco.openTableOrDefer(TabelaNota, QStringLiteral("Nota"));
            banco.openTableOrDefer(TabelaNotaBaixa, QStringLiteral("NotaBaixa"));
            banco.openTableOrDefer(TabelaClientes, QStringLiteral("Clientes"));
            banco.openTableOrDefer(TabelaLancCliente, QStringLiteral("LancCliente"));
            return true;
        } catch (const db::Error& erro) {
            if (TentaDeNovo(erro, {.texto = QStringLiteral("Atenção!!!\r\rOcorreu um erro na abertura desta tela:\r'%1'.\r\rDeseja tentar novamente?"), .estilo = 52}) != RespostaAoErro::Repete) return false;
        }
    }
}

// Esc closes whatever is held; the function keys need no modifier, and F2 in
// the date box takes the day picked in the calendar just shown.
void FrmManutencaoNota::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyEscape) {
        // Zeroed before closing, so that the key is not handled again by whoever reads it next.
        keyCode = 0;
        unload();
        return;
    }
    if (shift != Qt::NoModifier || !ui::isFunctionKey(keyCode)) return;
    // The focus is asked for before TeclaAtalho runs, since a window opened by the key may take it
    // away.
    const bool naData = keyCode == ui::vbKeyF2 && QApplication::focusWidget() == TxtData;
    // Emptied beforehand, so that a date left by an earlier calendar cannot pass for the one
    // picked now; an empty value afterwards means none was.
    if (naData) Sessao().DataSelecionada.clear();
    TeclaAtalho(QString::number(keyCode));
    keyCode = 0;
    if (!naData || Sessao().DataSelecionada.isEmpty()) return;
    TxtData->setText(Sessao().DataSelecionada);
    // Emptied again once used, so the date does not linger in the session for another window.
    Sessao().DataSelecionada.clear();
}

void FrmManutencaoNota::CmdFechar_Click() {
    // Closing is done by the mouse release connected in ligaEventos and by Esc in Form_KeyDown;
    // this handler just tells the user how.
    Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>."));
}

void FrmManutencaoNota::CmdLimpar_Click() {
    ui::BusyCursor ampulheta;
    LimpaCamposFoco();
}

// The rest follows from the change of text: TxtCliente_Change empties the name and both lists and
// disables the buttons that depend on them.
void FrmManutencaoNota::LimpaCampos() { TxtCliente->clear(); }

void FrmManutencaoNota::LimpaCamposFoco() {
    LimpaCampos();
    TxtCliente->setFocus();
}

// ---- the customer ---------------------------------------------------------------------------------

Resposta FrmManutencaoNota::procuraCliente(const QString& indice, const QString& valor) {
    // The index is set on each call because the table is shared and searches use different ones,
    // Cliente1 by code and Cliente3 by name. A database error becomes SemResposta, which callers
    // must keep apart from "not found": it says nothing about whether the customer exists.
    try {
        TabelaClientes.setIndex(indice);
        TabelaClientes.seek({valor});
        return TabelaClientes.noMatch() ? Resposta::NaoEncontrado : Resposta::Encontrado;
    } catch (const db::Error& erro) {
        ContaErro(erro);
        return Resposta::SemResposta;
    }
}

// The customer found is listed unless its notes are already on screen.
void FrmManutencaoNota::clienteEncontrado() {
    // The code box and the name box both report the customer when left, so this spares a second
    // reading of the same notes. The code box has to be filled before the call, as ListaNotas
    // takes the customer from there. TxtCliente_Change forgets the listed customer when the code
    // is emptied, so the same code typed again is listed afresh.
    if (CodigoDaCaixa(*TxtCliente) == clienteListado_) return;
    ListaNotas();
    clienteListado_ = CodigoDaCaixa(*TxtCliente);
}

// The customer's code sought with its zeros, which the box takes once read:
// on a file another desk holds it keeps what was typed, for the same gesture
// to find once the file is free.
Resposta FrmManutencaoNota::procuraClienteDaCaixa() {
    // A typed "7" is sought as "0007".
    const QString codigo = CodigoDigitado(CodigoDaCaixa(*TxtCliente), DigitosCliente);
    const Resposta resposta = procuraCliente(QStringLiteral("Cliente1"), codigo);
    if (resposta != Resposta::SemResposta) TxtCliente->setText(codigo);
    return resposta;
}

void FrmManutencaoNota::TxtCliente_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeySpace && TxtCliente->text().isEmpty()) keyAscii = 0;
    // Digits, Backspace and Enter are let through; any other key is zeroed and so dropped.
    const bool digito = keyAscii >= '0' && keyAscii <= '9';
    if (!digito && keyAscii != ui::vbKeyBack && keyAscii != ui::vbKeyReturn) keyAscii = 0;
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter on an empty code is no error: the user goes on to search by name.
    if (TxtCliente->text().isEmpty()) {
        TxtDescCliente->setFocus();
        return;
    }
    const Resposta resposta = procuraClienteDaCaixa();
    if (resposta == Resposta::Encontrado) {
        TxtDescCliente->setText(TabelaClientes[QStringLiteral("Nome")].toString());
        // The notes are not listed here: moving the focus sets off TxtCliente_LostFocus, which
        // finds the customer again and lists them.
        LstNotas->setFocus();
        return;
    }
    // Unread, the customer may well be stored: it stays, unjudged.
    if (resposta == Resposta::SemResposta) return;
    mensagem(QStringLiteral("Atenção!!! Este cliente não está cadastrado."), 16);
    TxtCliente->clear();
}

void FrmManutencaoNota::TxtCliente_Change() {
    // Clearing the box here runs this handler again with an empty text, and that inner call does
    // the reset. The outer one then repeats it on fields already empty, which changes nothing.
    if (!TxtCliente->text().isEmpty() && !br::isNumeric(CodigoDaCaixa(*TxtCliente))) TxtCliente->clear();
    // A code being edited leaves the lists alone; an empty box is what resets the window.
    if (!TxtCliente->text().isEmpty()) return;
    clienteListado_.clear();
    TxtDescCliente->clear();
    LstNotas->clear();
    LstBaixas->clear();
    cmdImprimir->setEnabled(false);
    CmdExtornar->setEnabled(false);
}

void FrmManutencaoNota::TxtCliente_LostFocus() {
    // A blank code may be left, since the customer can still be given by name.
    if (TxtCliente->text().isEmpty()) return;
    const Resposta resposta = procuraClienteDaCaixa();
    if (resposta == Resposta::Encontrado) {
        TxtDescCliente->setText(TabelaClientes[QStringLiteral("Nome")].toString());
        clienteEncontrado();
        return;
    }
    // Unread, the customer may well be stored: it stays, unjudged.
    if (resposta == Resposta::SemResposta) return;
    mensagem(QStringLiteral("Atenção!!! Este cliente não está cadastrado."), 16);
    TxtCliente->clear();
    // Unlike the refusal on Enter, where the focus is still in the box, this one comes as the
    // focus leaves and has to bring it back.
    TxtCliente->setFocus();
}

void FrmManutencaoNota::CmdCliente_Click() {
    // Emptied first, so that closing the lookup without a choice is not mistaken for the customer
    // chosen last time.
    Sessao().CodigoSelecionadoCliente.clear();
    ui::showModalForm(QStringLiteral("PesquisaCliente"));
    const QString codigo = Sessao().CodigoSelecionadoCliente;
    if (codigo.isEmpty()) {
        TxtCliente->setFocus();
        return;
    }
    // When the code is not found or cannot be read, the boxes and lists stay as they were before
    // the lookup.
    if (procuraCliente(QStringLiteral("Cliente1"), codigo) != Resposta::Encontrado) return;
    TxtCliente->setText(CodigoDigitado(codigo, DigitosCliente));
    TxtDescCliente->setText(TabelaClientes[QStringLiteral("Nome")].toString());
    // Listed at once, without waiting for a box to lose the focus. As the customer is then marked
    // as listed, a LostFocus that follows does not read the notes again.
    clienteEncontrado();
    LstNotas->setFocus();
}

Resposta FrmManutencaoNota::procuraPeloNome() {
    // Writes the code as well as finding the record, because ListaNotas and clienteEncontrado take
    // the customer from the code box, not from the name.
    const Resposta resposta = procuraCliente(QStringLiteral("Cliente3"), TxtDescCliente->text());
    if (resposta == Resposta::Encontrado)
        TxtCliente->setText(CodigoDigitado(TabelaClientes[QStringLiteral("Codigo")].toString(), DigitosCliente));
    return resposta;
}

void FrmManutencaoNota::TxtDescCliente_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtDescCliente->text().isEmpty()) {
        // Enter on an empty name opens the same lookup as the button.
        CmdCliente_Click();
        return;
    }
    const Resposta resposta = procuraPeloNome();
    if (resposta == Resposta::Encontrado) {
        // As with the code, the listing is left to the LostFocus handler that this move sets off.
        LstNotas->setFocus();
        return;
    }
    // Unread, the customer may well be stored: it stays, unjudged.
    if (resposta == Resposta::SemResposta) return;
    mensagem(QStringLiteral("Atenção!!! Nenhum cliente foi encontrado com este nome."), 16);
    TxtDescCliente->clear();
}

void FrmManutencaoNota::TxtDescCliente_LostFocus() {
    // An erased name has already cleared the code through its textChanged handler, so there is
    // nothing left to look up.
    if (TxtDescCliente->text().isEmpty()) return;
    const Resposta resposta = procuraPeloNome();
    if (resposta == Resposta::Encontrado) {
        clienteEncontrado();
        return;
    }
    // Unread, the customer may well be stored: it stays, unjudged.
    if (resposta == Resposta::SemResposta) return;
    // The message is shown for a definite "not found" alone. Erasing the name then clears the code
    // and the lists too, and the focus comes back for another try.
    mensagem(QStringLiteral("Atenção!!! Nenhum cliente foi encontrado com este nome."), 16);
    TxtDescCliente->clear();
    TxtDescCliente->setFocus();
}

// ---- the lists -------------------------------------------------------------------------------------

QString FrmManutencaoNota::notaSelecionada() const {
    // The code is cut from the start of the line, where linhaNota puts it in six characters. A
    // list can have a current line that is not selected, so both are asked for; an empty result
    // means no note is chosen.
    const QListWidgetItem* item = LstNotas->currentItem();
    return item && item->isSelected() ? item->text().left(6) : QString();
}

void FrmManutencaoNota::ListaNotas() {
    ui::BusyCursor ampulheta;
    try {
        // The reading finishes before the window is touched, so a failure halfway never shows part
        // of the notes.
        mostraNotas(linhasDasNotas(Sessao().BancoDados));
    } catch (const db::Error& erro) {
        ContaErro(erro);
        // After an error the list is emptied, so the previous customer's notes do not stay under
        // the new one's name.
        mostraNotas({});
    }
}

namespace {

// The columns of a note its line shows: what a change of its due date
// compares with what is stored.
const QStringList ColunasDaNota = {QStringLiteral("Codigo"), QStringLiteral("CodigoVenda"),
                                   QStringLiteral("Processamento"), QStringLiteral("Vencimento"),
                                   QStringLiteral("Valor"), QStringLiteral("Juros"),
                                   QStringLiteral("ValorPago"), QStringLiteral("Baixado")};

// The note `rs` stands on, as the window shows it.
LinhaMostrada notaComoMostrada(const db::Recordset& rs) {
    LinhaMostrada nota;
    // Limiting the copy to these columns keeps a change in some other column of the note from
    // counting as a change of what the user saw.
    nota.guarda(rs, rs[QStringLiteral("Codigo")].toString(), {.so = ColunasDaNota});
    return nota;
}

}  // namespace

// The list is shown once every order number is read: a file another desk
// holds leaves no note listed without its order.
FrmManutencaoNota::NotasLidas FrmManutencaoNota::linhasDasNotas(const db::Database& banco) const {
    // Selects the same columns that notaComoMostrada keeps, so a column added to the list is both
    // read here and compared later.
    db::Recordset rs = banco.openRecordset(QStringLiteral("SELECT ") + ColunasDaNota.join(QStringLiteral(", ")) +
                                               QStringLiteral(" FROM Nota WHERE Cliente = ? ORDER BY CodigoVenda, Vencimento"),
                                           {CodigoDaCaixa(*TxtCliente)});
    NotasLidas notas;
    for (; !rs.eof(); rs.moveNext()) {
        const QString venda = CodigoDigitado(rs[QStringLiteral("CodigoVenda")].toString(), 6);
        // A note without a sale has no order to look for, so the search is skipped and the column
        // stays blank, as it does when no order is found.
        const QVariant pedido = venda.isEmpty() ? QVariant()
                                                : BuscaCampo(QStringLiteral("Pedido"), QStringLiteral("Venda"),
                                                             QStringLiteral("Codigo"), venda, QVariant());
        const QString linha = linhaNota(rs, pedido.isNull() ? QString() : pedido.toString());
        notas.linhas << linha;
        // Keyed by the first six characters of the line, exactly what notaSelecionada returns, so
        // that mudaVencimento finds the copy belonging to the line selected.
        notas.mostradas[linha.left(6)] = notaComoMostrada(rs);
    }
    return notas;
}

// Lines and copies are replaced together, so notasMostradas_ describes the notes on screen and no
// others.
void FrmManutencaoNota::mostraNotas(NotasLidas notas) {
    LstNotas->clear();
    LstNotas->addItems(notas.linhas);
    notasMostradas_ = std::move(notas.mostradas);
    // The settlements listed belonged to a note of the old list, so they go, and with them the use
    // of the two buttons.
    LstBaixas->clear();
    cmdImprimir->setEnabled(false);
    CmdExtornar->setEnabled(false);
}

void FrmManutencaoNota::LstNotas_Click() {
    // A click that leaves no note selected is ignored.
    if (!notaSelecionada().isEmpty()) ListaBaixas();
}

namespace {

// The settlements of the note selected as the settlements list shows them.
// An item whose settlement row is gone still gives a line, under the
// settlement code the item carries.
const QString BaixasDaNota =
    QStringLiteral("SELECT i.Codigo AS Codigo, b.Processamento AS Processamento, b.Valor AS Valor, "
                   "b.Desconto AS Desconto, i.Valor AS ValorNota, b.Dinheiro AS Dinheiro, b.Cheque AS Cheque, "
                   "b.Cartao AS Cartao, b.Deposito AS Deposito, b.Carteira AS Carteira, b.Outros AS Outros, "
                   "(SELECT COUNT(*) FROM NotaBaixaItens x WHERE x.Codigo = i.Codigo) AS Notas "
                   "FROM NotaBaixaItens i LEFT JOIN NotaBaixa b ON b.Codigo = i.Codigo WHERE i.Nota = ?");

// Rows of the settlements of the note selected, `sql` reading them from the
// settlements' codes it is given in place of its %1.
QString RetratoDeBaixasDaNota(const db::Database& banco, const QString& sql, const QString& nota) {
    // The subquery brings the statement's `?`, so a query passed here takes the note as its one
    // value and must contain %1 for the subquery to enter.
    return RetratoDasLinhas(banco, sql.arg(QStringLiteral("(SELECT Codigo FROM NotaBaixaItens WHERE Nota = ?)")), {nota});
}

}  // namespace

// Beside what the list shows, the settlements whole and their items.
QString FrmManutencaoNota::retratoDasBaixas(const db::Database& banco) const {
    const QString nota = notaSelecionada();
    // The three parts become one string, equal to an earlier one only if none of them changed. The
    // U+001D separator marks where each ends, so that text moving from one part to the next still
    // shows as a difference.
    return QStringList{RetratoDasLinhas(banco, BaixasDaNota, {nota}),
                       RetratoDeBaixasDaNota(banco, QStringLiteral("SELECT * FROM NotaBaixa WHERE Codigo IN %1"), nota),
                       RetratoDeBaixasDaNota(banco, QStringLiteral("SELECT * FROM NotaBaixaItens WHERE Codigo IN %1"),
                                             nota)}
        .join(u'\x1d');
}

// Takes the customer ledger entries that the settlements point to through any of seven code
// columns, matched with Codigo2. A column left NULL matches no entry.
QString FrmManutencaoNota::retratoDosLancamentosCliente(const db::Database& banco) const {
    return RetratoDeBaixasDaNota(
        banco,
        QStringLiteral("SELECT l.* FROM LancCliente l JOIN NotaBaixa b ON l.Codigo2 IN (b.CodigoL1, b.CodigoL2, "
                       "b.CodigoL3, b.CodigoL4, b.CodigoL5, b.CodigoL6, b.CodigoL7) WHERE b.Codigo IN %1"),
        notaSelecionada());
}

// The same for the cash entries, which settlements point to through two columns, matched here with
// Codigo.
QString FrmManutencaoNota::retratoDosLancamentosCaixa(const db::Database& banco) const {
    return RetratoDeBaixasDaNota(banco,
                                 QStringLiteral("SELECT c.* FROM LancCaixa c JOIN NotaBaixa b ON c.Codigo IN "
                                                "(b.CodigoL5C, b.CodigoL7C) WHERE b.Codigo IN %1"),
                                 notaSelecionada());
}

void FrmManutencaoNota::ListaBaixas() {
    ui::BusyCursor ampulheta;
    LstBaixas->clear();
    // Emptied with the list, so that a failed read leaves no portrait of the note shown before.
    baixasMostradas_ = {};
    try {
        // Read before the lines: a change made between the two reads is
        // one the reversal refuses, never one it takes for shown.
        const db::Database& banco = Sessao().BancoDados;
        RetratoDasBaixas retrato{retratoDasBaixas(banco), retratoDosLancamentosCliente(banco),
                                 retratoDosLancamentosCaixa(banco)};
        db::Recordset rs = banco.openRecordset(BaixasDaNota, {notaSelecionada()});
        for (; !rs.eof(); rs.moveNext()) LstBaixas->addItem(linhaBaixa(rs));
        // Kept once the last line is in; an error on the way jumps past this and leaves the
        // portrait empty.
        baixasMostradas_ = std::move(retrato);
    } catch (const db::Error& erro) {
        ContaErro(erro);
    }
    // A date typed for one note must not carry over to another that is then selected.
    escondeData();
    cmdImprimir->setEnabled(LstBaixas->count() > 0);
    CmdExtornar->setEnabled(LstBaixas->count() > 0);
}

// Also blanks the date, so the next change starts with nothing typed. With the box hidden, the
// next press of CmdAlterar counts as the first again.
void FrmManutencaoNota::escondeData() {
    for (QWidget* w : std::initializer_list<QWidget*>{LblData, TxtData, CmdData}) w->setVisible(false);
    TxtData->setText(TxtData->emptyText());
}

void FrmManutencaoNota::AtivaCampos(bool ativa) {
    // TxtCliente stands for the whole group, which is switched together, so a call that would
    // change nothing ends here. The date row, CmdAlterar and CmdFechar are not in the group and
    // stay usable while a due date is being changed.
    if (TxtCliente->isEnabled() == ativa) return;
    for (QWidget* w : std::initializer_list<QWidget*>{LblCliente, TxtCliente, CmdCliente, TxtDescCliente, LblTitulo[0],
                                                       LstNotas, LblTitulo[1], LstBaixas, CmdLimpar, cmdImprimir,
                                                       CmdExtornar})
        w->setEnabled(ativa);
}

// ---- the due date ----------------------------------------------------------------------------------

void FrmManutencaoNota::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter on a blank date means today. The focus then goes to the button whose next press asks
    // for confirmation and writes the date.
    if (TxtData->text() == TxtData->emptyText()) TxtData->setText(br::formatDate(Clock::today()));
    CmdAlterar->setFocus();
}

void FrmManutencaoNota::CmdData_Click() {
    if (TxtCliente->text().isEmpty()) {
        TxtCliente->setFocus();
        return;
    }
    (EscolheData(*TxtData) ? static_cast<QWidget*>(CmdAlterar) : TxtData)->setFocus();
}

// Two presses: the first shows the date box, the second moves the due date
// of a note nothing has paid, even when another desk settled it meanwhile.
void FrmManutencaoNota::CmdAlterar_Click() {
    // Pending events are handled first and the button is tested after them, in case one of their
    // handlers has disabled it.
    QApplication::processEvents();
    if (!CmdAlterar->isEnabled()) return;
    const QString nota = notaSelecionada();
    if (nota.isEmpty()) {
        mensagem(QStringLiteral("Por favor, selecione uma nota."), 64, true);
        LstNotas->setFocus();
        return;
    }
    // A first refusal from what is on screen, without a question to the user. Settlements made
    // since the list was read are caught by mudaVencimento, in the database.
    if (LstBaixas->count() > 0) {
        mensagem(QStringLiteral("Atenção!!! Esta nota está total ou parcialmente baixada."), 64, true);
        LstNotas->setFocus();
        return;
    }
    // The hidden date box marks the first press: it is shown and the rest of the window is locked,
    // so that the note cannot be swapped for another before the second press.
    if (!TxtData->isVisible()) {
        for (QWidget* w : std::initializer_list<QWidget*>{LblData, TxtData, CmdData}) w->setVisible(true);
        TxtData->setFocus();
        AtivaCampos(false);
        return;
    }
    if (TxtData->text() == TxtData->emptyText()) {
        mensagem(QStringLiteral("Por favor, informe a nova data de vencimento."), 64);
        TxtData->setFocus();
        return;
    }
    mensagem(QStringLiteral("Deseja ALTERAR a data de vencimento da nota?"), 36);
    ui::BusyCursor ampulheta;
    bool refaz = false;
    // Any other answer drops the change: the code goes on to unlock the window and hide the date.
    if (Sessao().MsgResposta == ui::vbYes) {
        try {
            QListWidgetItem* item = LstNotas->currentItem();
            // Works both ways: mudaVencimento takes the order number from this text and, on
            // success, puts the newly stored line in its place.
            QString linha = item->text();
            switch (mudaVencimento(nota, br::parseDate(TxtData->text()).value_or(QDate()), linha)) {
            case MudancaDeVencimento::Feita: item->setText(linha); break;
            case MudancaDeVencimento::Baixada:
                mensagem(QStringLiteral("Atenção!!! Esta nota está total ou parcialmente baixada."), 64, true);
                refaz = true;
                break;
            case MudancaDeVencimento::Excluida:
                mensagem(RegistroExcluido().mensagem(), 48, true);
                refaz = true;
                break;
            case MudancaDeVencimento::Alterada:
                mensagem(RegistroAlterado().mensagem(), 16, true);
                refaz = true;
                break;
            }
        } catch (const db::Error& erro) {
            // An error leaves `refaz` false, so the window goes back to normal and the typed date
            // is dropped.
            ContaErro(erro);
        }
    }
    // mantemData is reached after a refusal alone. When it returns true, the early return keeps
    // the rest of the window locked, with the date open for another press.
    if (refaz && mantemData(nota)) return;
    AtivaCampos(true);
    escondeData();
    LstNotas->setFocus();
}

// A refused change reads the list again; the note still listed stays
// selected with the date typed for it, for the clerk to look at the note as
// it is now and press again. A note gone leaves nothing to keep it for.
bool FrmManutencaoNota::mantemData(const QString& nota) {
    // Saved before the list is read again and a line selected, because ListaBaixas hides the date
    // row and blanks the box whenever it runs; the row is shown and the date written back further
    // down.
    const QString digitada = TxtData->text();
    ListaNotas();
    // `nota` holds the six characters that open a line, so matching the start of the text finds
    // the note whatever its other columns now say.
    const QList<QListWidgetItem*> linhas = LstNotas->findItems(nota, Qt::MatchStartsWith);
    if (linhas.isEmpty()) return false;
    LstNotas->setCurrentItem(linhas.first());
    linhas.first()->setSelected(true);
    for (QWidget* w : std::initializer_list<QWidget*>{LblData, TxtData, CmdData}) w->setVisible(true);
    TxtData->setText(digitada);
    TxtData->setFocus();
    return true;
}

// A note another desk deleted is told gone; one it settled, in whole or in
// part, keeps its date as the settlement found it; one it changed otherwise
// is told changed. The note written is kept and shown as stored, for the
// next change: an interest another desk's settlement brought up to date since
// it was listed is no change of the note, and the line shows it now.
FrmManutencaoNota::MudancaDeVencimento FrmManutencaoNota::mudaVencimento(const QString& nota, const QDate& vencimento,
                                                                         QString& linha) {
    const auto mostrada = notasMostradas_.find(nota);
    // With no copy of what was shown there is nothing to compare with, so the note is treated as
    // changed and the caller reads the list again.
    if (mostrada == notasMostradas_.end()) return MudancaDeVencimento::Alterada;
    // commit() is reached on success alone. The return for a note changed otherwise comes after
    // the UPDATE has run, and relies on the transaction ending uncommitted for the old date to
    // stay.
    db::Transaction transacao(Sessao().BancoDados);
    const LinhaMostrada::Situacao situacao = mostrada->second.confere(TabelaNota, QStringLiteral("Nota1"));
    if (situacao == LinhaMostrada::Situacao::Excluida) return MudancaDeVencimento::Excluida;
    // The conditions sit in the UPDATE itself, so that testing for a settlement and writing the
    // date are one step: nothing paid, not marked 'S' and no item in NotaBaixaItens. No row
    // touched means one of them failed.
    const int alteradas = Sessao().BancoDados.execute(
        QStringLiteral("UPDATE Nota SET Vencimento = ? WHERE Codigo = ? AND ValorPago IS NULL AND "
                       "(Baixado IS NULL OR Baixado <> 'S') AND Codigo NOT IN (SELECT Nota FROM NotaBaixaItens)"),
        {vencimento, mostrada->second.codigo()});
    // Tested before the general case below: a settlement can alter the compared columns too, and
    // the user should be told of the settlement and not of some unnamed change.
    if (alteradas == 0) return MudancaDeVencimento::Baixada;
    if (situacao == LinhaMostrada::Situacao::Alterada) return MudancaDeVencimento::Alterada;
    // Sought again so that the copy and the line are made from the row as it now stands, with the
    // new date.
    TabelaNota.seek(mostrada->second.chave());
    const LinhaMostrada gravada = notaComoMostrada(TabelaNota);
    // The order number is not a column of the note, so it is cut from the old line, eight
    // characters from position 7, instead of being looked up again.
    const QString linhaGravada = linhaNota(TabelaNota, linha.mid(7, 8).trimmed());
    transacao.commit();
    // Replaced after the commit, so a commit that fails leaves the copy and the line on screen as
    // they were. The new copy is what the next change of this note compares with.
    mostrada->second = gravada;
    linha = linhaGravada;
    return MudancaDeVencimento::Feita;
}

// ---- printing ----------------------------------------------------------------------------------------

void FrmManutencaoNota::cmdImprimir_Click() {
    // Lets pending events run before the button and the selection are read, as one of them may
    // have changed either.
    QApplication::processEvents();
    if (!cmdImprimir->isEnabled()) return;
    const QString nota = notaSelecionada();
    if (nota.isEmpty()) return;
    ui::BusyCursor ampulheta;
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Relatório de Baixas de Nota.");
    relatorio.FileName = PastaBancoDados() + QStringLiteral("RNotaBaixas.rpt");
    // The report reads the database by its file name and is not given the lines of the list, so it
    // prints what is stored when it runs.
    relatorio.DataFile = Sessao().BancoDados.name();
    // The code goes in as quoted text with its zeros: note 000123 gives {Nota.Codigo} = '000123',
    // which limits the report to the one note.
    relatorio.SelectionFormula = QStringLiteral("{Nota.Codigo} = '") + nota + u'\'';
    relatorio.Visualizar();
}
