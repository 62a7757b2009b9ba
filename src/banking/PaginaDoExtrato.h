#pragma once

#include "banking/PaginaHtml.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <QString>

#include <vector>

class QTextStream;

// The day statement as an HTML page, written line by line while it is
// computed: the day's movements with the balances before and after it, the
// bank accounts and the money position, the payables paid on the day and
// the bank entries made on it. Every row is the day's by the day it was
// made, whatever dates it carries. Every text read from the database is
// escaped; only the page's own markup is literal. A database error stops the
// page where it happens and reaches the caller.
class PaginaDoExtrato {
public:
    explicit PaginaDoExtrato(QTextStream& saida);

    // The whole page of the day.
    void MontaLancamentoDia(const QDate& dia);
    // The page's style block.
    static QStringList EstiloPagina();
    // One row of the movements table: its colour follows ContadorLinhas; an
    // empty amount leaves its cell empty. The row is left open.
    void MontaLinhaLancamento(const QString& documento, const QString& historico, const QString& entrada,
                              const QString& saida);

    // Picks the colour of alternating rows: even rows "silver", odd ones "#EAEAEA".
    int ContadorLinhas = 0;

private:
    using ContaDoDia = html::ContaDoDia;

    void linha(const QString& texto);
    void cabecalho(const QDate& dia);
    void lancamentosDiarios(const QDate& dia);
    void contasEPosicao(const QDate& dia, const std::vector<ContaDoDia>& contas);
    void cabecalhoDeColunas();
    void pagamentosDeContas(const QDate& dia);
    void lancamentosEmContas(const QDate& dia, const std::vector<ContaDoDia>& contas);
    void linhaDeSaldo(const QString& rotulo, Currency valor);
    void linhaDePosicao(const QString& rotulo, const QString& celula);
    // Adds a listed movement: the next line number, coloured by the counter.
    void movimento(const QString& historico, Currency valor, bool entrada);

    QTextStream& saida_;
    int numeroDaLinha_ = 0;
};
