#pragma once

#include "banking/PaginaDoExtrato.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

// The day statement's page of the day, line by line, as the window writes it to its file.
inline QStringList pagina(const QDate& dia) {
    QString texto;
    QTextStream saida(&texto);
    PaginaDoExtrato(saida).MontaLancamentoDia(dia);
    saida.flush();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\n")));
    return texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}
