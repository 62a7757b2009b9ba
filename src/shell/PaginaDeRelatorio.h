#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

namespace print {
class Printer;
}

// The financial sheets lay their lines out for the 132 columns of a wide
// printer: the header's page number at column 132 of the header's font, the
// body in 121 columns of Courier New 10. On narrower paper (A4 upright) the
// pages are drawn smaller, so that both stay whole.
void FichaNaLarguraDoPapel(print::Printer& impressora, const QString& fonteDoCabecalho);
// Draws the sheet with `desenha`. A figure wider than its column runs on, and
// may run past the printable width: the sheet is then drawn again as much
// smaller as its widest line needs, so that every figure stays whole on the
// paper. A sheet that fits is drawn once, at its size.
void DesenhaNaLarguraDoPapel(print::Printer& impressora, const std::function<void()>& desenha);

// The frame of a printed report's pages: the header that every page begins
// with, the foot line of a full page, and the test that ends a page. Two
// tests are in use: by print position (the page is full once fewer than two
// body lines of room remain) and by counted body lines.
class PaginaDeRelatorio {
public:
    struct Quebra {
        // The line printed at the foot of a page that goes on ("---->>>").
        QString rodape;
        // More than 0: a page holds this many body lines; otherwise the
        // print position decides.
        int linhasPorPagina = 0;
    };

    // An item of a line placed at a character column of the current font.
    struct NaColuna {
        int coluna;
        QString texto;
    };

    PaginaDeRelatorio(print::Printer& impressora, Quebra quebra, std::function<void()> cabecalho);

    print::Printer& impressora() const { return impressora_; }

    // The header of the first page.
    void inicia();
    // A header whose own lines count: the body lines of the page start after them.
    void defineLinhas(int linhas) { linhasNaPagina_ = linhas; }
    // Ends the page when it is full: the foot line, a new page, its header.
    void verifica();
    // A body line, tested before it is printed or after.
    void linhaTestadaAntes(const QString& texto);
    void linhaTestadaDepois(const QString& texto);
    // A line without a test: it still never falls below the page, where it
    // would be lost, but starts the next page with its header instead.
    void linha(const QString& texto);
    // A line the page does not count (a rule under a total), placed as `linha`.
    void linhaSemContar(const QString& texto);

    // A body line in pieces at character columns, some in bold, counted as one line.
    struct Trecho {
        int coluna;
        QString texto;
        bool negrito = false;
    };
    void linhaEmTrechos(std::initializer_list<Trecho> trechos);

    // Helpers for headers: text centred on the paper's width, and one line
    // of items at character columns.
    void centrado(const QString& texto);
    // The firm's title at the top of the page, centred in 16 points of the
    // font given (after the two blank lines the old printers needed, then
    // the return to the top), and a blank line under it.
    void titulo(const QString& fonte, const QString& texto);
    void colunas(std::initializer_list<NaColuna> itens);

private:
    bool cheia() const;
    bool naoCabe() const;
    void quebra();
    void imprime(const QString& texto);

    print::Printer& impressora_;
    Quebra quebra_;
    std::function<void()> cabecalho_;
    int linhasNaPagina_ = 0;
};
