#pragma once

#include "platform/print/Page.h"
#include "platform/report/Formula.h"

#include <QRectF>
#include <QString>
#include <vector>

namespace report {

// A report definition: one small text file per report, in the database's
// folder, read and written by hand. For example:
//
//   # Invoices by customer
//   [Relatorio]
//   Papel = A4
//   Orientacao = Retrato
//   Margem = 10 mm
//   Fonte = Courier New, 9
//
//   [Dados]
//   Tabela = Fatura
//   Junta = Clientes.Codigo = Fatura.Cliente
//   Filtro = {Fatura.Emissao} >= DataInicial
//   Selecao = {Fatura.Situacao} = 'A'
//   Ordem = {Fatura.Numero}
//
//   [Formulas]
//   Titulo = ''
//   DataInicial = Date(1900, 01, 01)
//
//   [CabecalhoPagina]
//   Altura = 600
//   Campo = 0, 0, 9000, centro, negrito, tamanho 12, Titulo
//   Linha = 0, 560, 9000
//
//   [RodapeGrupo {Fatura.Cliente}]
//   Soma = 7000, 0, 1500, direita, moeda, {Fatura.Valor}
//   Conta = 9000, 0, 600, direita
//
// [Relatorio]: Papel is A4, Carta, "W x H mm" or "W x H" in twips; Orientacao
// Retrato or Paisagem; Margem in twips or "N mm"; Fonte name and size.
// [Dados]: the table; joined tables (Junta, keeping rows without a match;
// several Junta lines of one table join it on all their fields);
// Filtro, always applied; Selecao, applied when the caller sets no
// selection of its own; Ordem. Group keys come first in the order.
// [Formulas]: the named formulas a caller may replace, with their defaults.
// Bands: CabecalhoRelatorio, CabecalhoPagina, CabecalhoGrupo {T.F}, Detalhe,
// RodapeGrupo {T.F}, RodapePagina, RodapeRelatorio; Altura in twips, else
// as tall as the elements.
// Elements: Kind = x, y, width[, height for Caixa], options..., formula, with
// Kind one of Campo, Soma, Conta (rows), Pagina (the formula a prefix), Linha,
// Caixa, Logomarca (x, y, width, height: the firm's logo, the picture the
// caller names; none draws nothing). Options: esquerda centro direita, negrito italico, tamanho N,
// moeda, data, inteiro, casas N, digitos N (a whole number filled with
// leading zeros to N digits, as codes are shown), linhas N (a text wrapped in
// a box of N lines). Sums and counts run over the group of
// their footer, the page of a page footer, or the whole report.
// Lines starting with # or ; are comments.
struct Element {
    enum class Kind { Value, Sum, Count, PageNumber, Line, Box, Logo };
    enum class Format { Natural, Money, Date, Whole, Decimals, Digits };
    Kind kind = Kind::Value;
    QRectF box;  // twips from the band's top-left; a Line's width only
    print::Align align = print::Align::Left;
    bool bold = false;
    bool italic = false;
    double fontSize = 0;  // 0: the report's font size
    Format format = Format::Natural;
    int decimals = 2;  // Digits: the width a whole number is filled to with zeros
    int lines = 1;
    Expression formula;
};

struct Band {
    double height = -1;  // -1: as tall as its elements
    std::vector<Element> elements;
};

struct FieldRef {
    QString table;
    QString field;
};

struct Group {
    FieldRef key;
    Band header;
    Band footer;
};

struct Join {
    FieldRef joined;  // the table joined, by its field
    FieldRef to;      // the field of a table already in
};

struct NamedFormula {
    QString name;
    Expression formula;
};

struct Definition {
    print::PageSetup page;
    double margin = 567;
    print::Font font;

    QString table;
    std::vector<Join> joins;
    Expression filter;
    Expression storedSelection;
    std::vector<FieldRef> order;

    std::vector<NamedFormula> formulas;

    Band reportHeader, pageHeader, detail, pageFooter, reportFooter;
    std::vector<Group> groups;  // outermost first

    const NamedFormula* formula(const QString& name) const;  // by name without regard to case
};

// Throws Error ErrDefinition naming the line that cannot be read.
Definition parseDefinition(const QString& text);
// Throws Error ErrInvalidFileName when the file cannot be read.
Definition loadDefinition(const QString& path);

}  // namespace report
