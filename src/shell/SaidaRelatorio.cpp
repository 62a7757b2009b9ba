/*
 * Shows a report's lines in a list and prints the report on request, with both paths reporting
 * database errors in the same way. Loading calls preparaJanela and then preencheLista, which has
 * compoeLista fill the list from linhasDaLista. Printing goes through ImprimeRelatorio, which
 * calls back to imprimeRelatorio and does not touch the list. The derived window supplies these
 * hooks, so they run from Form_Load or a button and not from the constructor, where its overrides
 * would not be in force yet.
 */
#include "shell/SaidaRelatorio.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QFont>
#include <QListWidgetItem>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The message box takes no arguments: its style and text are handed over in the session, so both
// must be set before the call.
void avisa(const QString& texto) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = 16;
    sessao.MsgTexto = texto;
    MostraMensagem();
}

void relata(const db::Error& erro) {
    ContaErro(erro, {.estilo = 16});
}

}  // namespace

SaidaRelatorio::SaidaRelatorio(Config config, QWidget* parent) : ui::Form(parent), config_(std::move(config)) {
    setObjectName(config_.nome);
    lista_ = new ui::ListBox(this);
    lista_->setObjectName(config_.lista);
    lista_->setFont(QFont(QStringLiteral("Courier New"), config_.pontosDaLista));
    imprimir_ = new ui::CommandButton(this);
    imprimir_->setObjectName(config_.imprimir);
    imprimir_->setText(config_.textoImprimir);
    voltar_ = new ui::CommandButton(this);
    voltar_->setObjectName(config_.voltar);
    voltar_->setText(config_.textoVoltar);
    connect(imprimir_, &ui::CommandButton::clicked, this, &SaidaRelatorio::imprime);
    // The early return keeps the two ways of closing apart: with both connected, one mouse click
    // would call unload twice, on the release and on the click.
    if (config_.voltaNoClique) {
        connect(voltar_, &ui::CommandButton::clicked, this, &ui::Form::unload);
        return;
    }
    connect(&ui::MouseEvents::of(*voltar_), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton botao) {
        if (!config_.voltaSoComEsquerdo || botao == Qt::LeftButton) unload();
    });
}

SaidaRelatorio::~SaidaRelatorio() = default;

SaidaRelatorio::Config SaidaRelatorio::Config::comImpressora(const QString& nome, const QString& trabalho,
                                                             const QString& textoFechar) {
    Config c;
    c.nome = nome;
    c.imprimir = QStringLiteral("CmdImpressora");
    c.textoImprimir = QStringLiteral("&Imprimir");
    c.voltar = QStringLiteral("CmdFechar");
    c.textoVoltar = textoFechar;
    c.trabalho = trabalho;
    return c;
}

// Both buttons share one top and one size; just their left edges differ. The list's left edge is
// fixed at 120.
void SaidaRelatorio::dispoe(const Disposicao& d) {
    ui::setWidthTwips(*this, d.largura);
    ui::setHeightTwips(*this, d.altura);
    ui::setGeometryTwips(*lista_, 120, d.topoDaLista, d.larguraDaLista, d.alturaDaLista);
    ui::setGeometryTwips(*imprimir_, d.esquerdaDoImprimir, d.topoDosBotoes, d.larguraDoBotao, d.alturaDoBotao);
    ui::setGeometryTwips(*voltar_, d.esquerdaDoVoltar, d.topoDosBotoes, d.larguraDoBotao, d.alturaDoBotao);
}

// The labels come before the rows, so a derived window can place its captions and criteria in
// preparaJanela and read them while the list is composed.
void SaidaRelatorio::Form_Load() {
    centreOnScreen(0, 200);
    preparaJanela();
    preencheLista();
}

namespace {

// The rows of a list taken out of it, last first, each kept whole (its
// text, its size, its colours).
std::vector<std::unique_ptr<QListWidgetItem>> tiraLinhas(QListWidget& lista) {
    // takeItem gives up ownership of the row, and the unique_ptr takes it over: rows that are not
    // put back are freed with the vector. Taking from the end spares the list from shifting the
    // rows that remain.
    std::vector<std::unique_ptr<QListWidgetItem>> linhas;
    linhas.reserve(std::size_t(lista.count()));
    while (lista.count() > 0) linhas.emplace_back(lista.takeItem(lista.count() - 1));
    return linhas;
}

// Clearing first drops the rows a failed reading had already added. Rows A, B, C were stored as C,
// B, A, so the backward walk restores their order; release hands each one to the list, which owns
// it again.
void devolveLinhas(QListWidget& lista, std::vector<std::unique_ptr<QListWidgetItem>>& linhas, int atual) {
    lista.clear();
    for (auto linha = linhas.rbegin(); linha != linhas.rend(); ++linha) lista.addItem(linha->release());
    lista.setCurrentRow(atual);
}

}  // namespace

// A list a file another desk held kept from being read keeps the rows it
// showed, and is read again when the clerk comes back to the window.
void SaidaRelatorio::preencheLista() {
    ui::BusyCursor ocupado;
    // Read before the rows are taken out, since emptying the list loses the current row.
    const int atual = lista_->currentRow();
    std::vector<std::unique_ptr<QListWidgetItem>> mostradas = tiraLinhas(*lista_);
    try {
        compoeLista();
    } catch (const db::Error& erro) {
        // The pointer goes back to normal before the error message waits for the clerk.
        ocupado.release();
        // The old rows return before the message, so they stand behind it. After any other
        // database error they are dropped, and the list keeps what compoeLista had added.
        if (erro.heldByAnotherDesk()) devolveLinhas(*lista_, mostradas, atual);
        relataErro(erro);
        if (erro.heldByAnotherDesk()) readAgainOnReturn([this] { preencheLista(); });
    }
}

ui::Label* SaidaRelatorio::rotuloEmNegrito(const QString& nome, const QString& texto, int esquerda, int topo, int largura,
                                           double pontos, int altura) {
    auto* r = new ui::Label(this);
    r->setObjectName(nome);
    r->setText(texto);
    r->setFont(QFont(QStringLiteral("Courier New"), pontos, QFont::Bold));
    ui::setGeometryTwips(*r, esquerda, topo, largura, altura);
    return r;
}

ui::TextBox* SaidaRelatorio::caixaOculta(const char* nome) {
    auto* caixa = new ui::TextBox(this);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->setVisible(false);
    return caixa;
}

// The top of 0 is a placeholder: the label's height in pixels is known once it has its geometry,
// and the move then sets its lower edge on the list's top. The list must be placed before this is
// called.
ui::Label* SaidaRelatorio::tituloDeColuna(const QString& nome, const QString& texto, int esquerda, int largura,
                                          double pontos) {
    ui::Label* r = rotuloEmNegrito(nome, texto, esquerda, 0, largura, pontos);
    r->move(r->x(), lista_->y() - r->height());
    return r;
}

// The lines are in one font of one width for every character: the list takes
// them all as tall as one another and measures one line for all, the last,
// which is given the size of the longest. Thousands of lines are laid out
// without measuring each.
void SaidaRelatorio::compoeLista() {
    const QStringList linhas = linhasDaLista();
    lista_->setUniformItemSizes(true);
    lista_->addItems(linhas);
    // With no lines, max_element would return the end, which must not be dereferenced, and there
    // would be no last row to size.
    if (linhas.isEmpty()) return;
    // The count of characters stands in for the width, which holds because the list's font is
    // fixed-pitch.
    const auto maisLonga = std::max_element(linhas.begin(), linhas.end(),
                                            [](const QString& a, const QString& b) { return a.size() < b.size(); });
    QStyleOptionViewItem opcao;
    opcao.initFrom(lista_);
    opcao.font = lista_->font();
    opcao.fontMetrics = lista_->fontMetrics();
    opcao.features = QStyleOptionViewItem::HasDisplay;
    opcao.text = *maisLonga;
    opcao.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    lista_->item(lista_->count() - 1)
        ->setSizeHint(lista_->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opcao, QSize(), lista_));
}

void SaidaRelatorio::relataErro(const db::Error& erro) { relata(erro); }

// The report is drawn by the callback given, so a caller without an output window can print too.
// Both failures release the busy pointer before their message and return false; true means that
// endDoc accepted the document.
bool ImprimeRelatorio(const QString& trabalho, const QString& falhaImpressora,
                      const std::function<void(print::Printer&)>& relatorio) {
    ui::BusyCursor ocupado;
    print::Printer impressora(print::toSystemPrinter(trabalho));
    try {
        relatorio(impressora);
    } catch (const db::Error& erro) {
        impressora.killDoc();
        ocupado.release();
        relata(erro);
        return false;
    }
    if (impressora.endDoc()) return true;
    ocupado.release();
    avisa(falhaImpressora);
    return false;
}

bool SaidaRelatorio::imprime() {
    return ImprimeRelatorio(config_.trabalho, config_.falhaImpressora,
                     [this](print::Printer& impressora) { imprimeRelatorio(impressora); });
}

// The modifiers are tested here and then dropped: with teclasComModificadores set, Ctrl+F5 reaches
// onFunctionKey as plain F5; without it, Ctrl+F5 is ignored.
void SaidaRelatorio::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (ui::isFunctionKey(keyCode) && (config_.teclasComModificadores || shift == Qt::NoModifier))
        onFunctionKey(keyCode, Qt::NoModifier);
    if (keyCode != ui::vbKeyEscape) return;
    keyCode = 0;
    unload();
}

// A null name becomes an empty QString, so the label simply has no object name. It is 285 twips
// high, against the 255 that rotuloEmNegrito uses by default.
ui::Label* SaidaRelatorio::rotuloDaSaida(const char* nome, const QString& texto, double pontos, int esquerda, int topo,
                                  int largura) {
    return rotuloEmNegrito(QString::fromLatin1(nome), texto, esquerda, topo, largura, pontos, 285);
}
