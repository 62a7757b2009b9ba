/*
 * Builds a customer's follow-up sheet in a list box, prints it from that list, and opens the
 * windows that record, settle or look up contacts. The opener sets the customer and period first;
 * on loading, the heading is fixed and the rows are read and wrapped into lines. Windows opened
 * from here get their context through the session rather than by arguments, so the session values
 * must be set before each is shown. After a contact may have been recorded, the list is read
 * again.
 */
#include "contacts/FrmFichaAFuncionarioV.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "shell/PaginaDeRelatorio.h"

namespace {

// The spoken text is indented by 5 and wrapped at 88, so its widest line has 93 characters.
constexpr int Recuo = 5;
constexpr int LarguraDoTexto = 88;

SaidaRelatorio::Config configDaFicha() {
    SaidaRelatorio::Config c;
    c.nome = QStringLiteral("FrmFichaAFuncionarioV");
    c.lista = QStringLiteral("LstLanc");
    c.textoImprimir = QStringLiteral("&Imprimir");
    c.trabalho = QStringLiteral("Ficha de Acompanhamento");
    c.pontosDaLista = 9.75;
    c.voltaSoComEsquerdo = true;
    return c;
}

ui::CommandButton* botao(QWidget* pai, const char* nome, const QString& texto, int esquerda) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    ui::setGeometryTwips(*b, esquerda, 6480, 2175, 495);
    return b;
}

// Gives an empty text when the query found no row, since there is then no current row to read a
// field from.
QString valorOuVazio(const db::Recordset& rs, const char* campo) {
    return rs.eof() ? QString() : rs[QString::fromLatin1(campo)].toString();
}

}  // namespace

FrmFichaAFuncionarioV::FrmFichaAFuncionarioV(QWidget* parent) : SaidaRelatorio(configDaFicha(), parent) {
    ui::setWidthTwips(*this, 11895);
    ui::setHeightTwips(*this, 7200);
    Label6 = rotuloEmNegrito(QStringLiteral("Label6"), QStringLiteral("Cliente......:"), 120, 120, 1560, 9);
    LblCliente = rotuloEmNegrito(QStringLiteral("LblCliente"), QString(), 1680, 120, 9975, 9);
    Label1 = rotuloEmNegrito(QStringLiteral("Label1"), QStringLiteral("Data"), 180, 480, 1000, 9);
    Label2 = rotuloEmNegrito(QStringLiteral("Label2"), QStringLiteral("Histórico"), 1380, 480, 2000, 9);
    LstLanc = lista();
    // A contact's line runs past the list's width: it scrolls sideways.
    LstLanc->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui::setGeometryTwips(*LstLanc, 120, 780, 11535, 5520);
    cmdImprimir = botaoImprimir();
    cmdVoltar = botaoVoltar();
    CmdLancFicha = botao(this, "CmdLancFicha", QStringLiteral("&Lanc. Ficha"), 120);
    CmdBaixa = botao(this, "CmdBaixa", QStringLiteral("&Baixa Agendamento"), 2400);
    CmdVerificaAgendamento = botao(this, "CmdVerificaAgendamento", QStringLiteral("&Verificar Agendamentos"), 4680);
    ui::setGeometryTwips(*cmdImprimir, 7920, 6480, 1695, 495);
    ui::setGeometryTwips(*cmdVoltar, 9840, 6480, 1695, 495);
    // Slots are matched to controls by object name, as CmdBaixa_Click to CmdBaixa, so this runs
    // after the buttons have been created and named.
    ui::connectHandlersByName(*this);
}

FrmFichaAFuncionarioV::~FrmFichaAFuncionarioV() = default;

// The customer, the period and whether there is an agenda entry to settle
// are fixed when the sheet opens.
void FrmFichaAFuncionarioV::preparaJanela() {
    setWindowTitle(QStringLiteral("Ficha de Acompanhamento de contato com Cliente no período de ") + DataInicial +
                   QStringLiteral(" a ") + DataFinal + u'.');
    const Session& sessao = Sessao();
    // A customer already chosen in the session has the name read from the table, and the label
    // stays empty if there is no such row. Otherwise the label joins the code and the name the
    // opener passed, in the form "0042 - name".
    if (!sessao.CodigoSelecionadoCliente.isEmpty()) {
        db::Recordset cliente = sessao.BancoDados.openRecordset(
            QStringLiteral("SELECT Nome FROM Clientes WHERE Codigo = ?"), {Funcionario});
        LblCliente->setText(valorOuVazio(cliente, "Nome"));
    } else {
        LblCliente->setText(Funcionario + QStringLiteral(" - ") + NomeDoCliente);
    }
    CmdBaixa->setEnabled(sessao.BaixaOcorrencia);
}

// Builds one line character by character and remembers where its last blank is. With a width of
// 10, "bom dia senhor" fills the line as "bom dia se"; the next letter does not fit, so "bom dia"
// is output, "se" is carried over and the second line becomes "senhor". The margin is added on
// output and does not count towards the width.
QStringList FrmFichaAFuncionarioV::IncluiTexto(const QString& texto, int recuo, int largura) {
    QStringList linhas;
    const QString margem(recuo, u' ');
    QString linha;
    qsizetype ultimoBranco = -1;  // in `linha`
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\r' || c == u'\n') {
            linhas << margem + linha;
            linha.clear();
            ultimoBranco = -1;
            // A carriage return followed by a line feed is one break; without this step it would
            // add an empty line.
            if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') ++i;
            continue;
        }
        if (linha.size() == largura) {
            // A blank arriving just after a full line is itself the break, so the line goes out
            // whole and the blank is dropped.
            if (c == u' ') {
                linhas << margem + linha;
                linha.clear();
                ultimoBranco = -1;
                continue;
            }
            // Broken after the last blank that fits; a run without one is cut.
            const qsizetype corte = ultimoBranco >= 0 ? ultimoBranco : linha.size();
            linhas << margem + linha.left(corte);
            // The blank at the break is skipped, but a cut inside a long run must not lose a
            // character, hence the two starting points.
            linha = linha.mid(ultimoBranco >= 0 ? corte + 1 : corte);
            ultimoBranco = linha.lastIndexOf(u' ');
        }
        if (c == u' ') ultimoBranco = linha.size();
        linha += c;
    }
    // Nothing is left over after a final line break, so it adds no extra line, and an empty text
    // gives no lines at all.
    if (!linha.isEmpty()) linhas << margem + linha;
    return linhas;
}

QStringList FrmFichaAFuncionarioV::linhasDaLista() {
    const Session& sessao = Sessao();
    const std::optional<QDate> inicio = br::parseDate(DataInicial);
    const std::optional<QDate> fim = br::parseDate(DataFinal);
    QStringList linhas;
    // The left joins keep a contact whose text or kind is not found; it then shows with those
    // parts empty. A contact that matches several text rows appears once for each.
    db::Recordset ficha = sessao.BancoDados.openRecordset(
        QStringLiteral("SELECT f.Data, f.Ocorrencia, m.parecersuperior, o.Descricao FROM FichaAcomp f "
                       "LEFT JOIN MovOcorrencia m ON m.cliente = f.Cliente AND m.data = f.Data "
                       "AND m.ocorrencia = f.Ocorrencia "
                       "LEFT JOIN Ocorrencia o ON o.Codigo = f.Ocorrencia "
                       "WHERE f.Cliente = ? AND f.Data BETWEEN ? AND ? ORDER BY f.Data"),
        {Funcionario, inicio.value_or(QDate()), fim.value_or(QDate())});
    for (; !ficha.eof(); ficha.moveNext()) {
        const QString descricao = ficha["Descricao"].toString().left(100);
        // Date, dashes and description padded to 100 make a line of 10 + 1 + 104 + 1 + 100 = 216
        // characters, which is why the list scrolls sideways.
        linhas << br::formatDate(ficha["Data"].toDate()) + u' ' + QString(104, u'-') + u' ' +
                      descricao.leftJustified(100, u' ');
        linhas << IncluiTexto(ficha["parecersuperior"].toString(), Recuo, LarguraDoTexto);
        linhas << QString();
    }
    // The blank line after the last contact becomes the closing rule. With no contacts there is no
    // line to replace, and the list stays empty.
    if (!linhas.isEmpty()) linhas.last() = QString(98, u'-');
    return linhas;
}

// The sheet read again.
void FrmFichaAFuncionarioV::MostraFicha() {
    preencheLista();
    mostraFim();
}

void FrmFichaAFuncionarioV::Form_Load() {
    // The base loads first, because the last line can only be selected once the list is filled.
    SaidaRelatorio::Form_Load();
    mostraFim();
}

// The closing line is the line selected: the list scrolls to its end.
void FrmFichaAFuncionarioV::mostraFim() {
    if (LstLanc->count() > 0) LstLanc->setCurrentRow(LstLanc->count() - 1);
}

void FrmFichaAFuncionarioV::imprimeRelatorio(print::Printer& impressora) {
    // The header callback holds a reference to the page still under construction, so it must not
    // be called before the constructor has finished.
    PaginaDeRelatorio pagina(impressora, {QString(89, u'-') + QStringLiteral(">>>")}, [&] { ImprimeCabecalho(pagina); });
    pagina.inicia();
    // Printing takes the lines from the list, not from the database, so the paper matches what is
    // on screen.
    for (int i = 0; i < LstLanc->count(); ++i) pagina.linhaTestadaAntes(LstLanc->item(i)->text());
}

void FrmFichaAFuncionarioV::ImprimeCabecalho(PaginaDeRelatorio& pagina) {
    print::Printer& p = pagina.impressora();
    const QString tracos(92, u'-');
    p.print(QString());
    p.print(QString());
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    p.setFontBold(false);
    // The title, the date and the sheet number share one line, at columns 1, 60 and 82; only the
    // last call ends it.
    p.printAt(1, QStringLiteral("Ficha de Acompanhamento de Funcionário."));
    p.printAt(60, QStringLiteral("Data - ") + br::formatDate(Clock::today()));
    p.printAt(82, QStringLiteral("Folha:  ") + QString::number(p.page()),
              print::Printer::Then::EndLine);
    p.print(QStringLiteral("Período de ") + DataInicial + QStringLiteral(" a ") + DataFinal + u'.');
    p.print(tracos);
    // Reuses the heading set by preparaJanela, so screen and paper name the customer alike.
    p.print(QStringLiteral("Funcionário.: ") + LblCliente->text());
    p.print(tracos);
    pagina.colunas({{5, QStringLiteral("Data")}, {55, QStringLiteral("Historico")}});
    p.print(tracos);
}

void FrmFichaAFuncionarioV::CmdBaixa_Click() {
    Session& sessao = Sessao();
    sessao.MsgEstilo = 36;
    sessao.MsgTexto = QStringLiteral(
        "A baixa de agendamento é um processo automático, caso você confirme o sistema executará a baixa e irá abrir "
        "uma janela para registro da baixa. Deseja realmente executar a baixa?");
    // The question and its answer pass through the session: style and text are set before this
    // call and MsgResposta is read after it.
    MostraMensagem();
    if (sessao.MsgResposta == ui::vbYes) {
        // FrmMovOcorencia reads this flag as it loads: when set, it takes the scheduled customer,
        // kind and day from the session and marks that entry done when the new contact is saved.
        sessao.BaixaOcorrencia = true;
        ui::showModalForm(QStringLiteral("FrmMovOcorencia"));
    }
    MostraFicha();
}

void FrmFichaAFuncionarioV::CmdLancFicha_Click() {
    // With the flag off, the same window opens for a free new contact and settles nothing.
    Sessao().BaixaOcorrencia = false;
    ui::showModalForm(QStringLiteral("FrmMovOcorencia"));
    MostraFicha();
}

void FrmFichaAFuncionarioV::CmdVerificaAgendamento_Click() {
    // The search window is opened by name and takes no arguments, so the customer is handed over
    // in the session.
    Sessao().CodigoSelecionadoCliente = Funcionario;
    ui::showModalForm(QStringLiteral("PesquisaAgendamento"));
}

// Esc also lets go of the agenda entry the sheet was opened for.
void FrmFichaAFuncionarioV::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    // The session values are cleared before the base handles the key, so they are gone whatever it
    // then does with the window.
    if (keyCode == ui::vbKeyEscape) {
        Session& sessao = Sessao();
        sessao.CodigoSelecionadoCliente.clear();
        sessao.OcorrenciaSelecionada.clear();
        sessao.DataSelecionada.clear();
    }
    SaidaRelatorio::Form_KeyDown(keyCode, shift);
}
