/*
 * Prints the top of each page of a bank account report on a printer the caller passes in.
 * CabecalhoDaConta writes the title, period, sheet number and account line, and TitulosDaConta
 * then rules off the column titles. Both leave settings behind that the body inherits: the first
 * ends in normal weight and the second in size 11. Dates pass through DataDaConta, so an invalid
 * one leaves a gap in the line instead of an error.
 */
#include "banking/CabecalhoDaConta.h"

#include "platform/print/Printer.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"

#include <QDate>
#include <QDateTime>

namespace {

constexpr int LarguraDaPagina = 86;

}  // namespace

QString DataDaConta(const QDate& dia) { return dia.isValid() ? br::formatDate(dia) : QString(); }

void CabecalhoDaConta(print::Printer& p, const QString& titulo, const QDate& inicio, const QDate& fim,
                      int colunaDaFolha, const QString& banco, const QString& agencia, const QString& conta) {
    p.setFontSize(10);
    p.endLine();
    p.setFontSize(11);
    p.endLine();
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontBold(false);
    p.printAt(1, titulo + Clock::now().time().toString(QStringLiteral("hh:mm:ss")), print::Printer::Then::EndLine);
    p.printAt(1, QStringLiteral("Período de ") + DataDaConta(inicio) + QStringLiteral(" à ") + DataDaConta(fim) +
                     QStringLiteral("."));
    p.printAt(50, QStringLiteral("Data - ") + DataDaConta(Clock::today()));
    p.printAt(colunaDaFolha, QStringLiteral("Folha:  ") + QString::number(p.page()), print::Printer::Then::EndLine);
    const std::pair<int, QString> partes[] = {{1, QStringLiteral("Banco.: ")},    {9, banco},
                                              {32, QStringLiteral("Agencia.: ")}, {42, agencia},
                                              {63, QStringLiteral("Conta.: ")},   {71, conta}};
    for (const auto& [coluna, texto] : partes) {
        // These are the columns of the three codes in the list above. A code moved there but not
        // here would print in normal weight.
        p.setFontBold(coluna == 9 || coluna == 42 || coluna == 71);
        p.printAt(coluna, texto);
    }
    p.endLine();
    p.setFontBold(false);
}

void TitulosDaConta(print::Printer& p, std::initializer_list<std::pair<int, const char*>> titulos) {
    const QString tracos(LarguraDaPagina, u'-');
    p.print(tracos);
    for (const auto& [coluna, texto] : titulos) p.printAt(coluna, QString::fromUtf8(texto));
    p.endLine();
    p.print(tracos);
    p.setFontSize(11);
}
