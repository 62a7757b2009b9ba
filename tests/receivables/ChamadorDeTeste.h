/*
 * Gives the instalment code a caller whose answers are plain public fields: a test changes a field
 * and the matching override returns it on the next call.
 */
#pragma once

#include "receivables/Parcelamento.h"

#include <QLabel>

#include <array>

// A ledger entry as the instalment grid sees it.
struct ChamadorDeTeste : ChamadorParcelas {
    int quantidade = 3;
    int mostrada = 0;
    int dias = 30;
    int diasAntes = 30;
    Currency total = Currency::fromUnits(100);
    QDate vencimento{2026, 1, 10};
    QString data = QStringLiteral("05/01/2026");
    QString codigoCliente = QStringLiteral("0001");
    QString codigoLancamento = QStringLiteral("000007");
    QString fatura;
    std::array<NotaDoLancamento, 12> notas{};
    // Mutable because mensagem() is const yet hands out a label the receiver may write to. A
    // QLabel needs a running QApplication before this struct is built.
    mutable QLabel rotulo;

    int quantidadeParcelas() const override { return quantidade; }
    int quantidadeMostrada() const override { return mostrada; }
    int diasEntreParcelas() const override { return dias; }
    int diasMostrados() const override { return diasAntes; }
    Currency valorTotal() const override { return total; }
    QDate primeiroVencimento() const override { return vencimento; }
    QString dataLancamento() const override { return data; }
    QString cliente() const override { return codigoCliente; }
    QString controle() const override { return codigoLancamento; }
    QString numeroFatura() const override { return fatura; }
    QLabel* mensagem() const override { return &rotulo; }
    // Instalments count from 1: i = 1 reads notas[0] and i = 12 the last one, with no range check.
    NotaDoLancamento notaDoLancamento(int i) const override { return notas[i - 1]; }
};
