/*
 * Shows a maintenance report in a fixed-pitch list and prints it, for derived windows that supply
 * the rows through linhas() and the column headings. Filling the list and printing each run
 * linhas() anew. The rows shown are kept in mostradas_, index for index with the list, so that a
 * double click or Enter finds the note behind a line. On paper, cabecalho builds the page header
 * and asks the derived class for the party and headings.
 */
#include "fleet/SaidaManutencao.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "fleet/NotaDeManutencao.h"
#include "platform/print/Printer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "shell/VisRelatorio.h"

#include <QApplication>
#include <QDateTime>
#include <algorithm>
#include <QFont>

namespace {

constexpr int Esquerda = 120;
// Twips of one character of the list's font.
constexpr int Caractere = 108;
constexpr int LarguraDaLista = 100 * Caractere + 400;
const QString Traco(100, u'-');

SaidaRelatorio::Config configuracao(const char* nome, const QString& trabalho) {
    SaidaRelatorio::Config c =
        SaidaRelatorio::Config::comImpressora(QString::fromLatin1(nome), trabalho, QStringLiteral("Fechar"));
    c.textoImprimir = QStringLiteral("&Impressora");
    c.voltaNoClique = true;
    return c;
}

}  // namespace

SaidaManutencao::SaidaManutencao(const Membro& membro, QWidget* parent)
    : SaidaRelatorio(configuracao(membro.nome, membro.trabalho), parent), membro_(membro) {
    LstDescricao = lista();
    CmdImpressora = botaoImprimir();
    CmdFechar = botaoVoltar();
    const int largura = LarguraDaLista + 2 * Esquerda;
    // The window is 100 * 108 + 400 + 240 = 11440 twips wide. The buttons stand either side of its
    // middle, 5720: the first runs from 4220 to 5555 and the second starts at 5885, 165 away on
    // each side.
    dispoe({largura, 7800, TopoDaLista + 300, LarguraDaLista, 5500, largura / 2 - 1500, 6900, 1335, 495, largura / 2 + 165});
    ui::connectHandlersByName(*this);
}

SaidaManutencao::~SaidaManutencao() = default;

ui::Label* SaidaManutencao::rotulo(const char* nome, const QString& texto, int esquerda, int topo, int largura) {
    auto* r = new ui::Label(this);
    r->setObjectName(QString::fromLatin1(nome));
    r->setText(texto);
    r->setFont(QFont(QStringLiteral("Tahoma"), 9.75, QFont::Bold));
    ui::setGeometryTwips(*r, esquerda, topo, largura, 285);
    return r;
}

void SaidaManutencao::titulosDaLista(std::initializer_list<std::pair<QString, int>> titulos, int topo) {
    int i = 0;
    for (const auto& [texto, coluna] : titulos) {
        const QByteArray nome = "Lbl_" + QByteArray::number(i++);
        // Columns count from 1, so column 1 starts at 180 twips and column 60 at 180 + 59 * 108 =
        // 6552. The names restart at Lbl_0 on each call, so a second call would repeat them.
        ui::Label* r = rotulo(nome.constData(), texto, Esquerda + 60 + (coluna - 1) * Caractere, topo,
                              int(texto.size() + 2) * Caractere);
        r->setFont(QFont(QStringLiteral("Tahoma"), 8.25, QFont::Bold));
    }
}

QStringList SaidaManutencao::linhasDaLista() {
    mostradas_ = linhas();
    QStringList textos;
    for (const manutencao::Linha& l : mostradas_) textos << l.texto;
    return textos;
}

void SaidaManutencao::CmdImpressora_Click() {
    imprime();
    // A window used just for printing is not on screen, so its list gets no focus.
    if (isVisible()) LstDescricao->setFocus();
}

// The rows are read again: a printout shows the notes as they are now.
void SaidaManutencao::imprimeRelatorio(print::Printer& impressora) {
    // Read before the page is begun, so a db::Error leaves no printout half done.
    const manutencao::Linhas corpo = linhas();
    PaginaDeRelatorio pagina(impressora, {QString(97, u'-') + QStringLiteral(">>>")}, [&] { cabecalho(impressora); });
    pagina.inicia();
    for (const manutencao::Linha& l : corpo) {
        if (membro_.testaAntes)
            pagina.linhaTestadaAntes(l.texto);
        else
            pagina.linhaTestadaDepois(l.texto);
    }
}

void SaidaManutencao::linhasDeTitulo(print::Printer& p) const {
    // One reading of the clock serves both lines, so the time and the date belong to the same
    // instant.
    const QDateTime agora = Clock::now();
    PaginaDeRelatorio::NaColuna itens[] = {{1, membro_.titulo},
                                           {60, QStringLiteral("Hora - ") + agora.time().toString(QStringLiteral("HH:mm:ss"))}};
    for (const auto& item : itens) p.printAt(item.coluna, item.texto);
    p.endLine();
    p.printAt(1, QStringLiteral("Período de ") + br::formatDate(periodo_.inicio) + QStringLiteral(" a ") +
                     br::formatDate(periodo_.fim) + u'.');
    p.printAt(60, QStringLiteral("Data - ") + br::formatDate(agora.date()));
    p.printAt(90, QStringLiteral("Folha:  ") + QString::number(p.page()), print::Printer::Then::EndLine);
}

void SaidaManutencao::cabecalho(print::Printer& p) const {
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(9.5);
    p.setFontBold(false);
    p.endLine();
    p.setFontName(QStringLiteral("Times New Roman"));
    p.setFontSize(16);
    p.setFontBold(true);
    const QString firma = Sessao().MsgTitulo;
    // Measured after the large font is set, as the width depends on it. A title wider than the
    // page would give a negative position and starts at the left edge instead.
    p.setCurrentX(std::max(0.0, (p.pageWidth() - p.textWidth(firma)) / 2));
    p.print(firma);
    p.endLine();
    // Back to fixed pitch: the rules and the printAt columns line up by counting characters.
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(9.5);
    p.setFontBold(false);
    linhasDeTitulo(p);
    p.print(Traco);
    const QStringList partes = partesImpressas();
    for (const QString& parte : partes) p.print(parte);
    // Without a party this rule would directly follow the one above.
    if (!partes.isEmpty()) p.print(Traco);
    for (const auto& item : titulosImpressos()) p.printAt(item.coluna, item.texto);
    p.endLine();
    p.print(Traco);
}

// Only the line of a note opens a view: headings, rules and totals name none.
void SaidaManutencao::LstDescricao_DblClick() {
    const int linha = LstDescricao->currentRow();
    // The current row is -1 when there is none, and a row can be current without being selected;
    // neither opens a note.
    if (linha < 0 || linha >= int(mostradas_.size()) || !LstDescricao->item(linha)->isSelected()) return;
    const manutencao::Linha& nota = mostradas_[size_t(linha)];
    if (!nota.nomeiaNota()) return;
    Session& sessao = Sessao();
    sessao.MsgEstilo = 36;
    sessao.MsgTexto = QStringLiteral("Atenção!!! Deseja visualizar a impressão da nota de manutenção?");
    MostraMensagem();
    if (sessao.MsgResposta != 6) return;
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Visualização da Nota de Manutenção N.º ") + nota.documento + u'.';
    relatorio.FileName = PastaBancoDados() + QStringLiteral("RelManut.rpt");
    relatorio.DataFile = sessao.BancoDados.name();
    // Supplier and document go together, as they do in the joins of the report queries.
    relatorio.SelectionFormula = SelecaoDaNota(nota.fornecedor, nota.documento);
    relatorio.Visualizar();
}

void SaidaManutencao::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyReturn && QApplication::focusWidget() == LstDescricao) {
        // Cleared because the key is used up here. Return with the focus elsewhere goes on to the
        // base class.
        keyCode = 0;
        LstDescricao_DblClick();
        return;
    }
    SaidaRelatorio::Form_KeyDown(keyCode, shift);
}
