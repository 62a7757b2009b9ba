/*
 * Lists one customer's entries for a period, opens related windows and prints the same statement.
 * The selection form creates it and sets the customer and the dates; that form must outlive it
 * with its boxes unchanged, because titles and page headings are read from them. List and printout
 * both read through leFicha, which reports errors itself and tells its callers whether to go on.
 * Printing runs inside imprime, which lends its local printer to the heading and page-break
 * methods through impressora_.
 */
#include "receivables/FrmFichaClienteV.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/print/EmptyMask.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "receivables/CaixasDeCliente.h"
#include "receivables/FichaCliente.h"
#include "receivables/FrmFichaCliente.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/LinhaDeRelatorio.h"
#include "shell/ListaDaFicha.h"
#include "shell/PaginaDeRelatorio.h"

#include <QApplication>
#include <tuple>

namespace {

// Length in characters of the ruled lines on the page. The heading's page number is placed further
// right, at column 132.
constexpr int LarguraImpressa = 121;
// Users of this level or above only look at the sheet.
constexpr int NivelSoConsulta = 5;

using Then = print::Printer::Then;


ui::Label* rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura) {
    auto* r = new ui::Label(pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setText(texto);
    ui::setGeometryTwips(*r, x, y, largura, 255);
    return r;
}

void avisa(const QString& texto) {
    Sessao().MsgEstilo = 16;
    Sessao().MsgTexto = texto;
    MostraMensagem();
}

}  // namespace

// selecao is kept by reference, not copied, so the selection form has to live longer than this
// window.
FrmFichaClienteV::FrmFichaClienteV(const FrmFichaCliente& selecao, QWidget* parent)
    : ui::Form(parent), selecao_(selecao) {
    setObjectName("FrmFichaClienteV");
    Label6 = rotulo(this, "Label6", QStringLiteral("Cliente:"), 120, 120, 900);
    LblCliente = rotulo(this, "LblCliente", QString(), 1020, 120, 9000);
    const ListaDaFicha ficha = CriaListaDaFicha(this, true);
    // tuple_cat turns the list's titles into a tuple that std::tie can spread over the five label
    // members. The number of titles must be exactly five, or this does not compile.
    std::tie(Label1, Label2, Label3, Label4, Label5) = std::tuple_cat(ficha.titulos);
    LstLanc = ficha.lista;
    const int largura = ficha.largura;
    const int topo = 6360;
    CmdBaixaNota = CriaBotao(this, "CmdBaixaNota", QStringLiteral("&Baixa Notas"), 120, topo, 1500, 375);
    CmdBaixaCheque = CriaBotao(this, "CmdBaixaCheque", QStringLiteral("Baixa C&heques"), 1700, topo, 1500, 375);
    CmdConCheque = CriaBotao(this, "CmdConCheque", QStringLiteral("C&onsulta Cheques"), 3280, topo, 1700, 375);
    CmdConsultaNota = CriaBotao(this, "CmdConsultaNota", QStringLiteral("Consulta &Notas"), 5060, topo, 1500, 375);
    CmdLancFicha = CriaBotao(this, "CmdLancFicha", QStringLiteral("&Lançamento"), 6640, topo, 1500, 375);
    cmdImprimir = CriaBotao(this, "cmdImprimir", QStringLiteral("&Imprimir"), 8220, topo, 1215, 375);
    cmdVoltar = CriaBotao(this, "cmdVoltar", QStringLiteral("&Voltar"), 9515, topo, 1215, 375);
    // The form is as wide as the list plus 240 twips, but at least 10850: the last button ends at
    // 9515 + 1215 = 10730, which leaves the same 120 twips at the right as at the left.
    setFixedSize(std::max(largura + ui::twipsToPixels(240), ui::twipsToPixels(10850)), ui::twipsToPixels(6960));

    // The flag says whether the list is read again once the window closes. Only PesquisaNota goes
    // without a new reading.
    connect(CmdBaixaNota, &QPushButton::clicked, this, [this] { abre(QStringLiteral("FrmBaixaNota"), true); });
    connect(CmdBaixaCheque, &QPushButton::clicked, this, [this] { abre(QStringLiteral("FrmBaixaCheque"), true); });
    connect(CmdConCheque, &QPushButton::clicked, this, [this] { abre(QStringLiteral("RelChequeFichaC"), true); });
    connect(CmdConsultaNota, &QPushButton::clicked, this, [this] { abre(QStringLiteral("PesquisaNota"), false); });
    connect(CmdLancFicha, &QPushButton::clicked, this, [this] { abre(QStringLiteral("FrmLancCliente"), true); });
    connect(&ui::MouseEvents::of(*cmdVoltar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton botao) {
        if (botao == Qt::LeftButton) unload();
    });
    ui::connectHandlersByName(*this);
}

FrmFichaClienteV::~FrmFichaClienteV() = default;

void FrmFichaClienteV::Form_Load() {
    const ui::BusyCursor ampulheta;
    setWindowTitle(QStringLiteral("Ficha Financeira do Cliente no período de ") + selecao_.TxtDataInicial->text() +
                   QStringLiteral(" a ") + selecao_.TxtDataFinal->text());
    LblCliente->setText(CodigoDaCaixa(*selecao_.TxtCliente) + QStringLiteral(" - ") + selecao_.TxtDescCliente->text());
    Sessao().ChaveFicha.clear();
    centreOnScreen();
    // pCliente and both dates must be set by now, as the first reading happens while the window
    // loads.
    ListaLancamentos();
    // Level 4 keeps all the buttons, level 5 loses these four. Consulting notes, printing and
    // going back stay available at every level.
    const bool soConsulta = Sessao().NivelAtual.toInt() >= NivelSoConsulta;
    for (ui::CommandButton* b : {CmdBaixaNota, CmdBaixaCheque, CmdLancFicha, CmdConCheque}) b->setEnabled(!soConsulta);
}

void FrmFichaClienteV::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    // Enter on the list acts as a double click. The key is zeroed and the base handler skipped, so
    // it does nothing else.
    if (keyCode == ui::vbKeyReturn && LstLanc->hasFocus()) {
        keyCode = 0;
        LstLanc_DblClick();
        return;
    }
    if (shift == Qt::NoModifier || !ui::isFunctionKey(keyCode)) ui::Form::Form_KeyDown(keyCode, shift);
}

// A sheet that cannot be read whole is not shown: the engine's text says
// why. One a file another desk held kept from being read is listed when the
// clerk comes back to the window.
FrmFichaClienteV::Leitura FrmFichaClienteV::leFicha(FichaDoCliente& ficha) {
    try {
        ficha = LeFichaDoCliente(Sessao().BancoDados, pCliente, pDataInicial, pDataFinal);
        return Leitura::Lida;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.texto = QStringLiteral("%1"), .estilo = 16});
        // Both kinds of error have been reported by now. They differ in what follows: a held file
        // gets another reading when the user returns to the window, any other error does not.
        if (!erro.heldByAnotherDesk()) return Leitura::Falhou;
        readAgainOnReturn([this] { ListaLancamentos(); });
        return Leitura::Presa;
    }
}

// Unread on a held file, the list stays as it was until it is read again:
// the held file is no answer, and the gesture told busy changes nothing.
void FrmFichaClienteV::ListaLancamentos() {
    FichaDoCliente ficha;
    const Leitura leitura = leFicha(ficha);
    if (leitura == Leitura::Presa) return;
    // Cleared only once the reading has ended in success or in a real failure. After a failure the
    // list stays empty, so old entries are not mistaken for the requested period.
    LstLanc->clear();
    if (leitura == Leitura::Falhou) return;
    LstLanc->addItems(LinhasDaFicha(ficha));
    // Selects the last row but one: with 12 rows that is index 10. With fewer than two rows the
    // index is negative and names no row.
    LstLanc->setCurrentRow(LstLanc->count() - 2);
}

// The window is modal, so the new reading starts after it has closed and picks up what was changed
// there.
void FrmFichaClienteV::abre(const QString& janela, bool relista) {
    ui::showModalForm(janela);
    if (relista) ListaLancamentos();
}

// Entries of the ledger's posting series (codes from 500000 on) may carry the
// sale behind them.
void FrmFichaClienteV::LstLanc_DblClick() {
    if (!LstLanc->currentItem()) return;
    // The code is cut out of the displayed text: six characters from position 13, counting from
    // zero. This ties the method to the layout produced by LinhasDaFicha, and a change of columns
    // there must be matched here. A row too short gives an empty code, which the next test drops.
    const QString codigo = LstLanc->currentItem()->text().mid(13, 6);
    // Only the first character is tested: "500123" and "612000" go on to the query, "012345" is
    // ignored silently.
    if (!codigo.startsWith(u'5') && !codigo.startsWith(u'6')) return;
    QString venda;
    try {
        // The recordset is confined to the try block, so it is destroyed before the sale's window
        // opens.
        db::Recordset rs = Sessao().BancoDados.openRecordset(
            QStringLiteral("SELECT CodigoVenda FROM LancCliente WHERE Codigo2 = ?"), {codigo});
        if (rs.eof()) return;
        venda = rs["CodigoVenda"].toString();
    } catch (const db::Error& erro) {
        ContaErro(erro, {.texto = QStringLiteral("%1"), .estilo = 16});
        return;
    }
    if (venda.isEmpty()) return;
    Beep();
    // The sale number is handed over through the session, so it must be set before the window
    // opens; it is cleared afterwards so that no later window finds it.
    Sessao().VendaSelecionada = venda;
    Sessao().MsgTexto = QStringLiteral("Venda N.º ") + venda;
    ui::showModalForm(QStringLiteral("FrmMostraVenda"));
    Sessao().VendaSelecionada.clear();
    Sessao().ChaveFicha.clear();
}

// ---- the printout -----------------------------------------------------------

void FrmFichaClienteV::cmdImprimir_Click() {
    FichaDoCliente ficha;
    // The entries are read afresh instead of taken from the list, so the paper shows the data as
    // it is now. Nothing is printed unless the reading was complete.
    if (leFicha(ficha) != Leitura::Lida) return;
    imprime(ficha);
}

void FrmFichaClienteV::imprime(const FichaDoCliente& ficha) {
    print::Printer impressora(print::toSystemPrinter(QStringLiteral("Ficha Financeira do Cliente")));
    // Lines of 121 characters and the header's page number at column 132
    // fit across the page only when it lies on its side, and even then only
    // drawn a little smaller inside a printer's margins.
    impressora.setOrientation(print::Orientation::Landscape);
    FichaNaLarguraDoPapel(impressora, QStringLiteral("Times New Roman"));
    // Cabecalho and VerificaFimPagina work through this pointer, so it must be set before either
    // is called. It points to a local object and is reset before that object goes away.
    impressora_ = &impressora;
    Cabecalho();
    print::Printer& p = impressora;
    // The balance brought forward is printed only when there are earlier entries and the period
    // itself has some.
    if (ficha.anteriores > 0 && !ficha.lancamentos.empty()) {
        p.printAt(15, QStringLiteral("SALDO ACUMULADO").leftJustified(30, u' '));
        p.printAt(86, relatorio::CelulaValor(ficha.saldoAnterior, 10), Then::EndLine);
        p.endLine();
    }
    for (const LancamentoDaFicha& l : ficha.lancamentos) {
        p.printAt(2, l.data.toString(QStringLiteral("dd/MM/yyyy")));
        // Cut and padded to exactly 30 characters: a text of 34 loses its last 4, one of 12 gains
        // 18 spaces.
        p.printAt(15, l.historico.left(30).leftJustified(30, u' '));
        // The sign after the amount shows the direction: plus for a credit, minus for a debit.
        p.printAt(71, relatorio::CelulaValor(l.valor, 10) + (l.credito ? u'+' : u'-'));
        p.printAt(86, relatorio::CelulaValor(l.saldo, 10), Then::EndLine);
        VerificaFimPagina();
        // Each entry takes two lines, the second holding its remarks or left blank. The page is
        // checked after each line, so a break may fall between an entry and its remarks.
        if (l.observacoes.isEmpty())
            p.endLine();
        else
            p.printAt(2, l.observacoes, Then::EndLine);
        VerificaFimPagina();
    }
    const QString regua(LarguraImpressa, u'-');
    p.print(regua);
    VerificaFimPagina();
    p.printAt(1, QStringLiteral("Total Débito...: ") + relatorio::CelulaValor(ficha.totalDebito, 10));
    p.printAt(36, QStringLiteral("Total Crédito..: ") + relatorio::CelulaValor(ficha.totalCredito, 10));
    p.printAt(70, QStringLiteral("Saldo Total....: ") + relatorio::CelulaValor(ficha.saldo, 10), Then::EndLine);
    p.print(regua);
    impressora_ = nullptr;
    if (!impressora.endDoc()) avisa(QStringLiteral("Não foi possível imprimir a ficha financeira do cliente."));
}

void FrmFichaClienteV::VerificaFimPagina() {
    print::Printer& p = *impressora_;
    // Goes on while three more lines of the current font fit. With a page height of 2000 and lines
    // of 40, printing continues at 1880 and breaks from 1881 on; the spare room takes the
    // continuation mark.
    if (p.currentY() + 3 * p.textHeight(QStringLiteral("j")) <= p.pageHeight()) return;
    // 117 dashes and three arrows make a line of 120 characters that marks the statement as
    // continued.
    p.print(QString(117, u'-') + QStringLiteral(">>>"));
    p.newPage();
    Cabecalho();
}

// Runs for the first page and again after every break. It ends in Courier New 10, the font in
// which the entries are printed and the remaining space is measured.
void FrmFichaClienteV::Cabecalho() {
    print::Printer& p = *impressora_;
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    p.setFontBold(false);
    p.endLine(2);
    p.setFontName(QStringLiteral("Times New Roman"));
    p.setFontSize(16);
    p.setFontBold(true);
    const QString titulo = Sessao().MsgTitulo;
    // Centres the title, so font and size must be set before its width is measured: a title 800
    // wide on a page of 3000 starts at 1100.
    p.setCurrentX((p.pageWidth() - p.textWidth(titulo)) / 2);
    p.print(titulo);
    p.endLine();
    p.setFontSize(11);
    p.setFontBold(false);
    p.printAt(1, QStringLiteral("Ficha Financeira do Cliente no período de ") + selecao_.TxtDataInicial->text() +
                     QStringLiteral(" a ") + selecao_.TxtDataFinal->text() + u'.');
    p.printAt(90, QStringLiteral("Data - "));
    p.printAt(99, Clock::today().toString(QStringLiteral("dd/MM/yy")));
    p.printAt(120, QStringLiteral("Folha:"));
    p.printAt(132, u' ' + QString::number(p.page()), Then::EndLine);
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    const QString regua(LarguraImpressa, u'-');
    p.print(regua);
    p.printAt(1, QStringLiteral("Cliente.: ") + CodigoDaCaixa(*selecao_.TxtCliente) + QStringLiteral(" - ") +
                     selecao_.TxtDescCliente->text(),
              Then::EndLine);
    try {
        db::Recordset c = Sessao().BancoDados.openRecordset(
            QStringLiteral("SELECT Fisica, Cpf, Rg, Cgc, Inscricao FROM Clientes WHERE Codigo = ?"), {pCliente});
        // A customer not found counts as not a natural person, so the CNPJ line is printed.
        const bool fisica = !c.eof() && c["Fisica"].value().toBool();
        // Gives an empty text when there is no record, so no field is read past the end.
        auto texto = [&](const char* campo) { return c.eof() ? QString() : c[campo].toString(); };
        if (fisica) {
            p.printAt(1, QStringLiteral("CPF....: ") + print::printable(AplicaMascara(texto("Cpf"), 1)));
            p.printAt(40, QStringLiteral("RG.: ") + texto("Rg"), Then::EndLine);
        } else {
            p.printAt(1, QStringLiteral("CNPJ...: ") + print::printable(AplicaMascara(texto("Cgc"), 0)));
            p.printAt(40, QStringLiteral("Inscrição.: ") + texto("Inscricao"), Then::EndLine);
        }
    } catch (const db::Error&) {
        // The customer's documents are left out; the statement itself was read whole.
        p.endLine();
    }
    p.print(regua);
    p.printAt(5, QStringLiteral("Data"));
    p.printAt(25, QStringLiteral("Historico"));
    p.printAt(74, QStringLiteral("Valor"));
    p.printAt(89, QStringLiteral("Saldo"), Then::EndLine);
    p.printAt(1, regua, Then::EndLine);
}
