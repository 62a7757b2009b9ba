#include "shell/PaginaDeRelatorio.h"

#include "platform/print/Printer.h"

#include <algorithm>
#include <utility>

void FichaNaLarguraDoPapel(print::Printer& impressora, const QString& fonteDoCabecalho) {
    print::Printer& p = impressora;
    const print::Font antes = p.font();
    p.setFont({fonteDoCabecalho, 11});
    const double cabecalho = 131 * p.columnWidth() + p.textWidth(QStringLiteral(" 999"));
    p.setFont({QStringLiteral("Courier New"), 10});
    const double corpo = 121 * p.columnWidth();
    p.setFont(antes);
    p.fitToWidth(std::max(cabecalho, corpo));
}

void DesenhaNaLarguraDoPapel(print::Printer& impressora, const std::function<void()>& desenha) {
    const print::Font fonte = impressora.font();
    desenha();
    const double largura = impressora.document().widest();
    if (largura <= impressora.pageWidth()) return;
    impressora.killDoc();
    impressora.setFont(fonte);
    impressora.fitToWidth(largura);
    desenha();
}

PaginaDeRelatorio::PaginaDeRelatorio(print::Printer& impressora, Quebra quebra, std::function<void()> cabecalho)
    : impressora_(impressora), quebra_(std::move(quebra)), cabecalho_(std::move(cabecalho)) {}

void PaginaDeRelatorio::inicia() {
    linhasNaPagina_ = 0;
    cabecalho_();
}

// A position equal to the limit still takes a line and the foot line after it.
bool PaginaDeRelatorio::cheia() const {
    if (quebra_.linhasPorPagina > 0) return linhasNaPagina_ >= quebra_.linhasPorPagina;
    const double limite = impressora_.pageHeight() - 2 * impressora_.textHeight(QStringLiteral("0"));
    return impressora_.currentY() > limite || naoCabe();
}

// The next line would run past the printable height: a tall header or a
// small page leaves no room, and the printer would break the page itself,
// without foot line and header.
bool PaginaDeRelatorio::naoCabe() const {
    return impressora_.currentY() + impressora_.textHeight() > impressora_.pageHeight();
}

// A foot line with no room left under it would land on the next page alone.
void PaginaDeRelatorio::quebra() {
    if (!quebra_.rodape.isEmpty() && !naoCabe()) impressora_.print(quebra_.rodape);
    impressora_.newPage();
    linhasNaPagina_ = 0;
    cabecalho_();
}

void PaginaDeRelatorio::verifica() {
    if (cheia()) quebra();
}

void PaginaDeRelatorio::imprime(const QString& texto) {
    impressora_.print(texto);
    ++linhasNaPagina_;
}

void PaginaDeRelatorio::linhaTestadaAntes(const QString& texto) {
    verifica();
    imprime(texto);
}

void PaginaDeRelatorio::linhaTestadaDepois(const QString& texto) {
    if (naoCabe()) quebra();
    imprime(texto);
    verifica();
}

void PaginaDeRelatorio::linha(const QString& texto) {
    linhaSemContar(texto);
    ++linhasNaPagina_;
}

void PaginaDeRelatorio::linhaSemContar(const QString& texto) {
    if (naoCabe()) quebra();
    impressora_.print(texto);
}

void PaginaDeRelatorio::linhaEmTrechos(std::initializer_list<Trecho> trechos) {
    if (naoCabe()) quebra();
    for (const Trecho& trecho : trechos) {
        impressora_.setFontBold(trecho.negrito);
        impressora_.printAt(trecho.coluna, trecho.texto);
    }
    impressora_.setFontBold(false);
    impressora_.endLine();
    ++linhasNaPagina_;
}

// Centred on the printable width as the page lays it out, which is wider
// than the paper when the sheet is drawn smaller to fit.
void PaginaDeRelatorio::centrado(const QString& texto) {
    impressora_.setCurrentX(std::max(0.0, (impressora_.pageWidth() - impressora_.textWidth(texto)) / 2));
    impressora_.print(texto);
}

void PaginaDeRelatorio::colunas(std::initializer_list<NaColuna> itens) {
    for (const NaColuna& item : itens) impressora_.printAt(item.coluna, item.texto);
    impressora_.endLine();
}

void PaginaDeRelatorio::titulo(const QString& fonte, const QString& texto) {
    impressora_.setFontName(fonte);
    impressora_.setFontSize(10);
    impressora_.endLine();
    impressora_.setFontSize(9);
    impressora_.endLine();
    impressora_.setCurrentY(0);
    impressora_.setFontSize(16);
    centrado(texto);
    impressora_.endLine();
}
