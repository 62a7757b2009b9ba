/*
 * Moves a bank account's running figures by one entry and tells how much each figure moved. The
 * two public movers share one path: MovimentaConta looks up the history's type to learn the
 * direction, then MovimentaContaNoSentido finds the ContaCorrente row, asks Variacao for the
 * signed changes and writes them back inside a transaction. Variacao touches no database, so the
 * sign rules can be read and checked there alone. The last two functions deal with the date that
 * stands for an undone reconciliation.
 */
#include "banking/MovimentoConta.h"

#include "core/RecusaDoPrograma.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QDate>

namespace {

// The account keeps its figures as amount text ("1.234,56").
void somaFigura(db::Recordset& conta, const QString& campo, Currency variacao) {
    // The stored text becomes an amount before the sum, and the result goes back as text with two
    // decimals.
    conta[campo] = (conta[campo].amountInText() + variacao).toString(2);
}

}  // namespace

bool HistoricoDeCredito(const QString& tipo) { return tipo == QStringLiteral("C"); }

QString TipoDoHistorico(const db::Database& banco, const QString& historico) {
    db::Recordset historicos = banco.openTable(QStringLiteral("Historico"));
    historicos.setIndex(QStringLiteral("historico1"));
    historicos.seek({historico});
    return historicos.noMatch() ? QString() : historicos[QStringLiteral("Tipo")].toString();
}

FigurasConta Variacao(Movimento movimento, bool credito, Currency valor) {
    FigurasConta v;
    switch (movimento) {
    case Movimento::Lancamento:
    case Movimento::Exclusao: {
        const Currency sentido = movimento == Movimento::Lancamento ? valor : -valor;
        // The balance follows the direction, while the total follows the movement alone. Taking
        // out a debit of 100 gives sentido -100, so saldoAtual moves by +100 and totalDebito by
        // -100.
        v.saldoAtual = credito ? sentido : -sentido;
        (credito ? v.totalCredito : v.totalDebito) = sentido;
        break;
    }
    case Movimento::Conciliacao:
    case Movimento::Extorno: {
        const Currency sentido = movimento == Movimento::Conciliacao ? valor : -valor;
        v.saldoConciliado = credito ? sentido : -sentido;
        break;
    }
    }
    return v;
}

FigurasConta MovimentaConta(const db::Database& banco, const ContaBancaria& conta, Movimento movimento,
                            const QString& historico, Currency valor) {
    return MovimentaContaNoSentido(banco, conta, movimento, HistoricoDeCredito(TipoDoHistorico(banco, historico)), valor);
}

FigurasConta MovimentaContaNoSentido(const db::Database& banco, const ContaBancaria& conta, Movimento movimento,
                                     bool credito, Currency valor) {
    db::Transaction transacao(banco);
    db::Recordset contas = banco.openTable(QStringLiteral("ContaCorrente"));
    contas.setIndex(QStringLiteral("ContaCorrente3"));
    contas.seek({conta.banco, conta.agencia, conta.conta});
    if (contas.noMatch())
        throw RecusaDoPrograma(QStringLiteral("A conta corrente %1 / %2 / %3 não está cadastrada.")
                                   .arg(conta.banco, conta.agencia, conta.conta));
    const FigurasConta v = Variacao(movimento, credito, valor);
    contas.edit();
    if (movimento == Movimento::Conciliacao || movimento == Movimento::Extorno) {
        // The two balance columns differ by a single letter: saldocatual is the reconciled one,
        // saldoatual the book one. A reconciliation leaves both totals untouched.
        somaFigura(contas, QStringLiteral("saldocatual"), v.saldoConciliado);
    } else {
        somaFigura(contas, QStringLiteral("saldoatual"), v.saldoAtual);
        if (credito)
            somaFigura(contas, QStringLiteral("totalcredito"), v.totalCredito);
        else
            somaFigura(contas, QStringLiteral("totaldebito"), v.totalDebito);
    }
    contas.update();
    transacao.commit();
    return v;
}

QDate DataDeConciliacaoDesfeita() { return QDate(1899, 12, 30); }

QDate DataDaConciliacao(const db::Field& campo) {
    const QDate dia = campo.isNull() ? QDate() : campo.toDate();
    // A Null field and 30/12/1899 both come out as an invalid QDate, so callers need one isValid
    // or isNull test.
    return dia == DataDeConciliacaoDesfeita() ? QDate() : dia;
}
