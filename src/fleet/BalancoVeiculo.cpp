/*
 * Turns vehicle ledger rows into the text lines of three balances. LancamentosDoVeiculo supplies
 * the rows, and both the period balance and the six-month balance add up runs of adjacent rows
 * with the same history code, so they depend on the order of its query. The six-month balance
 * takes two steps: CarregaLancamentos builds sorted text entries that begin with a type letter,
 * and LinhasBalancete reads that letter to place the totals. SaldosDosVeiculos does its sums in
 * SQL instead and uses none of those rows.
 */
#include "fleet/BalancoVeiculo.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/BrazilianText.h"
#include "shell/LinhaDeRelatorio.h"

#include <algorithm>

namespace {

const QString Credito = QStringLiteral("C");
const QString Debito = QStringLiteral("D");

// Appends the two dates to the caller's parameters as well as returning the condition, so the
// plate must already be in the list and the text must go after the plate's condition. Without a
// period both stay as they were.
QString condicao(const std::optional<Periodo>& periodo, QVariantList& parametros) {
    if (!periodo) return QString();
    parametros << periodo->inicio << periodo->fim;
    return QStringLiteral(" AND L.Processamento >= ? AND L.Processamento <= ?");
}

// An amount as the ledger holds it, in text, to the cent the vehicle's sheet
// shows it, so that the balances add up on those lines; what does not read
// counts as zero.
Currency valorDe(const QVariant& valor) {
    return Currency::parse(valor.toString().trimmed()).value_or(Currency()).rounded(2);
}

// Amounts are shown whole, however wide: the line runs on.
QString celula(Currency valor) { return relatorio::CelulaValor(valor, 13); }

}  // namespace

bool LancamentoBalanco::credito() const { return tipo.compare(Credito, Qt::CaseInsensitive) == 0; }

Lado LancamentoBalanco::lado() const {
    if (credito()) return Lado::Receita;
    if (tipo.compare(Debito, Qt::CaseInsensitive) == 0) return Lado::Despesa;
    return Lado::Nenhum;
}

bool ExisteLancamento(const db::Database& banco, const QString& placa, const std::optional<Periodo>& periodo) {
    QVariantList parametros{placa};
    const QString onde = condicao(periodo, parametros);
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT L.Placa FROM LancVeiculo AS L WHERE L.Placa = ?") + onde + QStringLiteral(" LIMIT 1"),
        parametros);
    return !rs.eof();
}

std::vector<LancamentoBalanco> LancamentosDoVeiculo(const db::Database& banco, const QString& placa,
                                                    const std::optional<Periodo>& periodo) {
    QVariantList parametros{placa};
    const QString onde = condicao(periodo, parametros);
    // The LEFT JOIN keeps rows whose history is not registered; their type is Null, so the CASE
    // sorts them after the credits.
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT L.Valor, L.Processamento, L.Historico, H.Descricao, H.Tipo "
                       "FROM LancVeiculo AS L LEFT JOIN Historico AS H ON L.Historico = H.Codigo "
                       "WHERE L.Placa = ?") +
            onde +
            QStringLiteral(" ORDER BY CASE WHEN H.Tipo = 'C' THEN 0 ELSE 1 END, H.Descricao, L.Processamento"),
        parametros);
    std::vector<LancamentoBalanco> lancamentos;
    for (; !rs.eof(); rs.moveNext()) {
        LancamentoBalanco l;
        l.valor = valorDe(rs.field(0));
        l.processamento = rs.field(1).toDate();
        const QString historico = rs.field(2).toString();
        bool numero = false;
        const int codigo = historico.toInt(&numero);
        // A numeric code is padded to three digits, 7 becoming "007", which also makes codes sort
        // properly as text later on; a code that is not a number is kept as stored.
        l.historico = numero ? QStringLiteral("%1").arg(codigo, 3, 10, QChar(u'0')) : historico;
        l.descricao = rs.field(3).toString();
        l.tipo = rs.field(4).toString();
        lancamentos.push_back(std::move(l));
    }
    return lancamentos;
}

// ---- balance by period --------------------------------------------------------

namespace {

// Builds the period balance in one pass, holding the current history's sum back until the code
// changes or a section closes. Lines and totals are never cleared, so an object serves for a
// single call of passa.
class PassagemPeriodo {
public:
    // The 21 extra characters are the three-digit code, " - ", two spaces and the 13 of the
    // amount; a description of 40 gives lines of 61.
    explicit PassagemPeriodo(int larguraDescricao)
        : descricao_(larguraDescricao), largura_(larguraDescricao + 21) {}

    QStringList passa(const std::vector<LancamentoBalanco>& lancamentos) {
        for (const LancamentoBalanco& l : lancamentos) {
            if (l.credito()) {
                if (creditos_++ == 0) titulo(QStringLiteral(" Receitas "));
            } else if (outros_++ == 0) {
                // This must run before the row is taken in: it writes out the last credit history,
                // so that its sum enters the revenue total about to be printed, and leaves nothing
                // pending for the test below.
                fechaReceitas();
            }
            // Tested before the code and name are overwritten, since the pending line still needs
            // those of the previous history.
            if (l.historico != codigo_ && linhasPendentes_ > 0) emitePendente();
            codigo_ = l.historico;
            nome_ = l.descricao;
            lado_ = l.lado();
            soma_ += l.valor;
            // Rows are counted instead of testing the sum for zero, so a history whose amounts
            // cancel out still gets its line.
            ++linhasPendentes_;
        }
        emitePendente();
        // With credits only, or no rows at all, nothing in the loop closed the revenues, so the
        // section is closed here and the expenses heading still appears.
        if (outros_ == 0) fechaReceitas();
        linhas_ << QString();
        total(QStringLiteral("Total Despesas >>"), despesas_);
        tracejada();
        total(QStringLiteral("Receitas........:"), receitas_);
        total(QStringLiteral("Despesas........:"), despesas_);
        total(QStringLiteral("Saldo...........:"), receitas_ - despesas_);
        tracejada();
        return linhas_;
    }

private:
    void titulo(const QString& texto) {
        // The odd character goes to the left: " Receitas " in 61 columns gets 26 ">" before it and
        // 25 "<" after it.
        const int esquerda = (largura_ - int(texto.size()) + 1) / 2;
        linhas_ << QString(esquerda, u'>') + texto + QString(largura_ - esquerda - int(texto.size()), u'<');
    }
    void tracejada() { linhas_ << QString(largura_, u'-'); }
    void total(const QString& rotulo, Currency valor) {
        linhas_ << rotulo.leftJustified(largura_ - 13, u' ') + celula(valor);
    }
    void emitePendente() {
        if (linhasPendentes_ == 0) return;
        linhas_ << codigo_ + QStringLiteral(" - ") + nome_.leftJustified(descricao_, u' ', true) +
                       QStringLiteral("  ") + celula(soma_);
        // The section totals grow only here, so emitePendente has to run before a total is
        // printed.
        if (lado_ == Lado::Receita) receitas_ += soma_;
        if (lado_ == Lado::Despesa) despesas_ += soma_;
        soma_ = Currency();
        linhasPendentes_ = 0;
    }
    void fechaReceitas() {
        emitePendente();
        // No credit wrote the heading, so it is added here and the revenue section appears with a
        // zero total.
        if (creditos_ == 0) titulo(QStringLiteral(" Receitas "));
        linhas_ << QString();
        total(QStringLiteral("Total Receitas >>"), receitas_);
        tracejada();
        titulo(QStringLiteral(" Despesas "));
    }

    const int descricao_;
    const int largura_;
    QStringList linhas_;
    int creditos_ = 0;
    int outros_ = 0;
    QString codigo_;
    QString nome_;
    Lado lado_ = Lado::Despesa;
    Currency soma_;
    int linhasPendentes_ = 0;
    Currency receitas_;
    Currency despesas_;
};

}  // namespace

QStringList LinhasBalancoPeriodo(const std::vector<LancamentoBalanco>& lancamentos, int larguraDescricao) {
    return PassagemPeriodo(larguraDescricao).passa(lancamentos);
}

// ---- six-month balance ----------------------------------------------------------

namespace {

// Numbers months without a break across years, so they can be subtracted: January 2026 is 24312,
// and five less is 24307, August 2025.
int mesAbsoluto(const QDate& data) { return data.year() * 12 + data.month() - 1; }

// Expects a six-character start, such as "007 - " or ">>>   ". With 30 of description, 3 blanks,
// six amounts of 13 and five gaps of 3, the line comes to 132, the length of the "=" rules in
// LinhasBalancete. Slot 5 is printed first and slot 0 last.
QString linhaGrade(const QString& inicio, const QString& descricao, const std::array<Currency, 6>& valores) {
    QString linha = inicio + descricao.leftJustified(30, u' ', true) + QStringLiteral("   ");
    for (int slot = 5; slot >= 0; --slot) {
        linha += celula(valores[size_t(slot)]);
        if (slot > 0) linha += QStringLiteral("   ");
    }
    return linha;
}

QString linhaTotal(const QString& rotulo, const std::array<Currency, 6>& valores) {
    return linhaGrade(QStringLiteral(">>>   "), rotulo, valores);
}

// "C ", "D ", or the letter of another type; a blank for a history not registered.
QString prefixoDoTipo(const QString& tipo) { return tipo.left(1).toUpper().leftJustified(1, u' ') + u' '; }

}  // namespace

QString MesAnoAnterior(int n, const QDate& hoje) {
    const QDate mes = MesAnterior(n, hoje);
    return br::monthName(mes.month()) + u'/' + QString::number(mes.year());
}

BalancoSemestral CarregaLancamentos(const std::vector<LancamentoBalanco>& lancamentos, const QDate& hoje) {
    BalancoSemestral balanco;
    const int primeiro = mesAbsoluto(hoje) - 5;
    const int ultimo = mesAbsoluto(hoje);
    std::array<Currency, 6> somas{};
    const LancamentoBalanco* atual = nullptr;
    // Writes the entry of the run that `atual` belongs to and clears the sums for the next one; it
    // must not be called while `atual` is null.
    auto fechaHistorico = [&] {
        balanco.ordem << prefixoDoTipo(atual->tipo) +
                             linhaGrade(atual->historico + QStringLiteral(" - "), atual->descricao.toUpper(), somas);
        somas = {};
    };
    for (const LancamentoBalanco& l : lancamentos) {
        const int mes = mesAbsoluto(l.processamento);
        // Rows without a valid date or outside the six months are dropped before they touch
        // `atual`, so a history with no row in range gets no entry, and the array index below
        // stays within the six slots.
        if (!l.processamento.isValid() || mes < primeiro || mes > ultimo) continue;
        const size_t slot = size_t(MesesAtras(l.processamento, hoje));
        const Lado lado = l.lado();
        if (lado == Lado::Receita) balanco.receitas[slot] += l.valor;
        if (lado == Lado::Despesa) balanco.despesas[slot] += l.valor;
        // The previous run is closed before `atual` moves on and before this row's amount is
        // added, or the amount would land in the wrong history.
        if (atual && atual->historico != l.historico) fechaHistorico();
        atual = &l;
        somas[slot] += l.valor;
    }
    // No row in range leaves `ordem` empty, without even a balance entry, and LinhasBalancete then
    // returns no lines.
    if (!atual) return balanco;
    fechaHistorico();
    std::array<Currency, 6> saldo{};
    for (size_t slot = 0; slot < saldo.size(); ++slot) saldo[slot] = balanco.receitas[slot] - balanco.despesas[slot];
    balanco.ordem << QStringLiteral("S ") + linhaTotal(QStringLiteral("SALDO"), saldo);
    // Entries arrive by description; sorting their text puts "C 001 - " before "C 002 - ", and
    // both before the "D " entries and "S ".
    std::stable_sort(balanco.ordem.begin(), balanco.ordem.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return balanco;
}

std::vector<LinhaGrade> LinhasBalancete(const BalancoSemestral& balanco) {
    std::vector<LinhaGrade> linhas;
    bool receitas = false;
    bool despesas = false;
    // Writes a rule and a totals line the first time it is called for a given flag, and does
    // nothing after that.
    auto bloco = [&linhas](bool& escrito, const QString& rotulo, const std::array<Currency, 6>& valores) {
        if (escrito) return;
        linhas.push_back({QString(132, u'='), false});
        linhas.push_back({linhaTotal(rotulo, valores), true});
        escrito = true;
    };
    for (const QString& entrada : balanco.ordem) {
        const QChar tipo = entrada.at(0);
        // An expense asks for the revenue block too, so a vehicle without credits still shows
        // RECEITAS ahead of DESPESAS.
        if (tipo == u'C' || tipo == u'D') bloco(receitas, QStringLiteral("RECEITAS"), balanco.receitas);
        if (tipo == u'D') bloco(despesas, QStringLiteral("DESPESAS"), balanco.despesas);
        if (tipo == u'S') {
            // When no expense entry came, the DESPESAS totals are written here, just before the
            // balance.
            bloco(despesas, QStringLiteral("DESPESAS"), balanco.despesas);
            linhas.push_back({QString(132, u'='), false});
            linhas.push_back({entrada.mid(2), true});
            linhas.push_back({QString(132, u'='), false});
            break;
        }
        // The first two characters, the type letter and a blank, serve only for sorting and are
        // cut from the printed line.
        linhas.push_back({entrada.mid(2), false});
    }
    return linhas;
}

// ---- balances of every vehicle ----------------------------------------------------

std::vector<SaldoDoVeiculo> SaldosDosVeiculos(const db::Database& banco, const Periodo& periodo) {
    // The sum is a subquery per vehicle, with the period's two dates bound inside it. CCur
    // converts each amount, and only the finished sum is rounded to the cent.
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT V.Placa, V.Caminhao, "
                       "(SELECT SUM(CCur(L.Valor) * CASE WHEN H.Tipo = 'D' THEN -1 ELSE 1 END) "
                       "FROM LancVeiculo AS L LEFT JOIN Historico AS H ON L.Historico = H.Codigo "
                       "WHERE L.Placa = V.Placa AND L.Processamento >= ? AND L.Processamento <= ?) AS Saldo "
                       "FROM Veiculo AS V ORDER BY V.Placa"),
        {periodo.inicio, periodo.fim});
    std::vector<SaldoDoVeiculo> saldos;
    for (; !rs.eof(); rs.moveNext()) {
        // A vehicle without rows in the period sums to Null, which reads as zero.
        const Currency saldo = rs.field(2).toCurrency().rounded(2);
        // Compared after rounding, so a remainder of 0.004 counts as balanced and the vehicle is
        // left out.
        if (saldo == Currency()) continue;
        saldos.push_back({rs.field(0).toString(), rs.field(1).toString(), saldo});
    }
    return saldos;
}

QString LinhaDeSaldo(const SaldoDoVeiculo& saldo, int larguraCaminhao) {
    // The plate is joined on with two blanks outside relatorio::Linha, so the column bar falls
    // only between truck and balance.
    return relatorio::CelulaTexto(saldo.placa, 7) + QStringLiteral("  ") +
           relatorio::Linha({relatorio::CelulaTexto(saldo.caminhao, larguraCaminhao), relatorio::CelulaValor(saldo.saldo, 15)});
}
