#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QDate;

namespace print {
class Printer;
}

// The top of a page of the printed reports on one bank account: two blank
// lines, the title with the time, the period with today's date and the sheet
// number (from `colunaDaFolha`), and the account with its codes in bold.
void CabecalhoDaConta(print::Printer& impressora, const QString& titulo, const QDate& inicio, const QDate& fim,
                      int colunaDaFolha, const QString& banco, const QString& agencia, const QString& conta);

// The column titles between two rules, and the body's font size after them.
void TitulosDaConta(print::Printer& impressora, std::initializer_list<std::pair<int, const char*>> titulos);

// A date as the reports show it; nothing for no date.
QString DataDaConta(const QDate& dia);
