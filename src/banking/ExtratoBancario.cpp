/*
 * Produces the statement of one bank account, either printed or as lines for a list. Both forms go
 * through percorre, which walks the whole entry table, has lugarDe place each row against the
 * selection and passes the result to a callback. The statement to reconcile keeps a balance in
 * Saldos, carried by earlier entries and moved by those of the period; the other two kinds only
 * add up debits and credits. Printing and listing compare the account differently, so the same
 * selection may match different rows.
 */
#include "banking/ExtratoBancario.h"

#include "banking/CabecalhoDaConta.h"
#include "banking/MovimentoConta.h"
#include "core/Formatacao.h"
#include "platform/db/Database.h"
#include "platform/db/FirstRow.h"
#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"
#include "shell/LinhaDeRelatorio.h"
#include "shell/PaginaDeRelatorio.h"

#include <optional>

namespace {

using relatorio::CelulaDireita;
using relatorio::CelulaTexto;
using relatorio::CelulaValor;

// The paper compares the account as the office types it (the bank with its
// zeros, agency and account in any case); the list compares it as it stands.
enum class Comparacao { Impressa, Tela };

// Antes arises only in the statement to reconcile, where earlier entries still move the balance
// without being shown.
enum class Lugar { Fora, Antes, NoPeriodo };

// One entry copied out of the recordset. The direction is kept apart in credito, and whoever adds
// valor up has to apply it.
struct Lancamento {
    QDate data;
    QDate conciliacao;
    QString descHistorico;
    QString documento;
    QString observacao;
    Currency valor;
    bool credito = false;
};

constexpr int LarguraDaPagina = 86;
// Counts what cabecalho prints: two blank lines, the title, the period, the account, a rule, the
// column titles and a rule. A line added to the header has to be added here too, or the page
// breaks move.
constexpr int LinhasDoCabecalho = 8;

// A Null date becomes an invalid one, which lugarDe leaves out and DataDaConta prints as nothing.
QDate dataDe(const db::Field& campo) { return campo.isNull() ? QDate() : campo.toDate(); }

QString comZeros(const QString& banco) { return FormataCampo(banco, QStringLiteral("000")); }

bool daConta(const db::Recordset& rs, const SelecaoExtrato& s, Comparacao comparacao) {
    const QString banco = rs[QStringLiteral("Banco")].toString();
    const QString agencia = rs[QStringLiteral("Agencia")].toString();
    const QString conta = rs[QStringLiteral("Conta")].toString();
    if (comparacao == Comparacao::Tela) return banco == s.banco && agencia == s.agencia && conta == s.conta;
    // On paper a row lacking any part of the account never matches, even when the selection lacks
    // it too. Past this test, bank "1" matches "001"; on the screen the two differ.
    if (banco.isEmpty() || agencia.isEmpty() || conta.isEmpty()) return false;
    return comZeros(banco) == comZeros(s.banco) && agencia.toUpper() == s.agencia.toUpper() &&
           conta.toUpper() == s.conta.toUpper();
}

// Where the row stands for the statement; a row without the date the
// statement tests never takes part.
Lugar lugarDe(const db::Recordset& rs, TipoExtrato tipo, const SelecaoExtrato& s, Comparacao comparacao) {
    const QString conciliacao = rs[QStringLiteral("Conciliacao")].toString();
    // The mark must be exactly "S" or "N" for these two kinds. A row with any other value can
    // appear only in the general statement.
    if (tipo == TipoExtrato::Conciliado && conciliacao != QStringLiteral("S")) return Lugar::Fora;
    if (tipo == TipoExtrato::AConciliar && conciliacao != QStringLiteral("N")) return Lugar::Fora;
    if (!daConta(rs, s, comparacao)) return Lugar::Fora;
    // A reconciled statement is dated by the day of reconciliation, the other two by the entry's
    // own date.
    const QDate dia =
        dataDe(rs[tipo == TipoExtrato::Conciliado ? QStringLiteral("DataConciliacao") : QStringLiteral("Data")]);
    if (!dia.isValid() || dia > s.fim) return Lugar::Fora;
    // Both ends of the period belong to it. For the 10th to the 20th, a row of the 20th is in and
    // one of the 21st is out; one of the 9th is carried when reconciling and left out otherwise.
    if (dia >= s.inicio) return Lugar::NoPeriodo;
    return tipo == TipoExtrato::AConciliar ? Lugar::Antes : Lugar::Fora;
}

// Each entry is signed by its own history; an empty amount counts 0.
Lancamento leLancamento(const db::Recordset& rs, const db::Database& banco) {
    Lancamento l;
    l.data = dataDe(rs[QStringLiteral("Data")]);
    l.conciliacao = DataDaConciliacao(rs[QStringLiteral("DataConciliacao")]);
    l.descHistorico = rs[QStringLiteral("DescHistorico")].toString();
    l.documento = rs[QStringLiteral("Documento")].toString();
    l.observacao = rs[QStringLiteral("Observacao")].toString();
    // To the cent the line shows, so that totals and balances add up on it.
    l.valor = rs[QStringLiteral("Valor")].toCurrency().rounded(2);
    l.credito = HistoricoDeCredito(TipoDoHistorico(banco, rs[QStringLiteral("Historico")].toString()));
    return l;
}

// Every row of the table in the statement's order, each with its place.
template <typename Acao>
void percorre(const db::Database& banco, TipoExtrato tipo, const SelecaoExtrato& s, Comparacao comparacao,
              Acao&& acao) {
    // Nothing is filtered by the table itself: the index only sets the order, and the choice of
    // rows is left to lugarDe.
    db::Recordset rs = banco.openTable(QStringLiteral("LancContaCorrente"));
    rs.setIndex(tipo == TipoExtrato::Conciliado ? QStringLiteral("Lancamento11") : QStringLiteral("Lancamento3"));
    for (db::moveFirstIfAny(rs); !rs.eof(); rs.moveNext()) {
        const Lugar lugar = lugarDe(rs, tipo, s, comparacao);
        // Rows left out still reach the callback, with no entry, because printing does its page
        // check on every row. Reading the entry only for the others spares a history lookup per
        // row left out.
        if (lugar == Lugar::Fora)
            acao(lugar, std::optional<Lancamento>());
        else
            acao(lugar, std::optional<Lancamento>(leLancamento(rs, banco)));
    }
}

// The balances of the statement to reconcile: the reconciled balance of the
// account, moved by the entries due before the period (carried), then by
// each entry of the period (running). Each statement starts them afresh.
class Saldos {
public:
    // Both arguments are kept by reference and must outlive this object.
    Saldos(const db::Database& banco, const SelecaoExtrato& selecao) : banco_(banco), selecao_(selecao) {}

    // The first earlier entry starts from the account's balance: with 1.000,00 and a debit of
    // 200,00, the carried balance becomes 800,00. If such an entry turns up after the opening, it
    // moves the running balance as well, so the closing figure still includes it.
    void carrega(const Lancamento& l) {
        if (estado_ == Estado::NaoIniciado) {
            acumulado_ = saldoDaConta();
            estado_ = Estado::Carregado;
        }
        move(acumulado_, l);
        if (estado_ == Estado::Aberto) move(corrente_, l);
    }
    // The opening balance, once: at the first entry of the period.
    std::optional<Currency> abre() {
        if (estado_ == Estado::Aberto) return std::nullopt;
        // Without earlier entries the account's own balance opens the statement. It is rounded
        // because the entries are too, which keeps each printed balance equal to the one before it
        // plus or minus the amount shown.
        corrente_ = (estado_ == Estado::Carregado ? acumulado_ : saldoDaConta()).rounded(2);
        estado_ = Estado::Aberto;
        return corrente_;
    }
    // Call abre first: until then the running balance is zero and not the account's. Opened at
    // 800,00, a credit of 50,00 returns 850,00.
    Currency lanca(const Lancamento& l) {
        move(corrente_, l);
        return corrente_;
    }
    // The flag tells whether any entry of the period was shown. Paper chooses its closing label by
    // it, while the list uses only the value.
    struct Fecho {
        bool preenchido;
        Currency valor;
    };
    // An opened statement closes with its running balance; carried entries
    // alone close with the carried balance, and nothing at all with the
    // account's own, both in the empty statement's form.
    Fecho fecha() {
        if (estado_ == Estado::Aberto) return {true, corrente_};
        if (estado_ == Estado::Carregado) return {false, acumulado_};
        return {false, saldoDaConta()};
    }

private:
    // The state only moves forward. Carregado is skipped when the period's first entry comes with
    // nothing carried before it.
    enum class Estado { NaoIniciado, Carregado, Aberto };

    static void move(Currency& saldo, const Lancamento& l) { saldo += l.credito ? l.valor : -l.valor; }

    // The account's reconciled balance; an account not found keeps the last one read.
    Currency saldoDaConta() {
        db::Recordset contas = banco_.openTable(QStringLiteral("ContaCorrente"));
        contas.setIndex(QStringLiteral("ContaCorrente3"));
        contas.seek({selecao_.banco, selecao_.agencia, selecao_.conta});
        // The stored balance is read through its text, and text that is no amount counts as zero.
        // The field starts at zero, so an account never found gives zero as well.
        if (!contas.noMatch())
            saldoConta_ = Currency::parse(contas[QStringLiteral("SaldoCAtual")].toString()).value_or(Currency());
        return saldoConta_;
    }

    const db::Database& banco_;
    const SelecaoExtrato& selecao_;
    Estado estado_ = Estado::NaoIniciado;
    Currency acumulado_;
    Currency corrente_;
    Currency saldoConta_;
};

QString sinal(const Lancamento& l) { return l.credito ? QStringLiteral("+") : QStringLiteral("-"); }

// ---- paper ----------------------------------------------------------------

const QString SaldoAcumulado = QStringLiteral("S A L D O   A C U M U L A D O > > > > > > > >");
const QString SaldoAtualVazio = QStringLiteral("S A L D O   A T U A L .......: ");
const QString SaldoAtualPreenchido = QStringLiteral("S A L D O   A T U A L > > > > > > > > > > > >");

// One printing of one statement. The totals and balances build up in the members, so each printing
// needs a new object. The page header callback captures this, so the object must stay where it was
// built.
class ExtratoImpresso {
public:
    ExtratoImpresso(print::Printer& impressora, const db::Database& banco, TipoExtrato tipo,
                    const SelecaoExtrato& selecao, int limite)
        : p_(impressora),
          banco_(banco),
          tipo_(tipo),
          s_(selecao),
          pagina_(impressora, quebra(tipo, limite), [this] { cabecalho(); }),
          saldos_(banco, selecao) {}

    void imprime() {
        pagina_.inicia();
        percorre(banco_, tipo_, s_, Comparacao::Impressa, [this](Lugar lugar, const std::optional<Lancamento>& l) {
            // Done before the entry's own lines go out, and also for rows that print nothing.
            pagina_.verifica();
            // The entry is present whenever the place is not Fora, so both dereferences rest on
            // the test beside them.
            if (lugar == Lugar::Antes) saldos_.carrega(*l);
            if (lugar == Lugar::NoPeriodo) lancamento(*l);
        });
        if (tipo_ == TipoExtrato::AConciliar)
            fechaSaldo();
        else
            totais();
    }

private:
    static PaginaDeRelatorio::Quebra quebra(TipoExtrato tipo, int limite) {
        // The rule is shortened by the three characters of the ">>>" after it, which gives 83 + 3
        // = 86. In the statement to reconcile it keeps all 86 and the line comes to 89.
        const int tracos = tipo == TipoExtrato::AConciliar ? LarguraDaPagina : LarguraDaPagina - 3;
        // The header's lines come off the limit: 60 gives 60 - 8 + 1 = 53, and 55 gives 48.
        return {QString(tracos, u'-') + QStringLiteral(">>>"), limite - LinhasDoCabecalho + 1};
    }

    void lancamento(const Lancamento& l) {
        const QString valor = CelulaValor(l.valor, 13) + sinal(l);
        const QString descricao = CelulaTexto(l.descHistorico, 30);
        const QString documento = CelulaDireita(l.documento, 10);
        QString linha;
        if (tipo_ == TipoExtrato::AConciliar) {
            // The opening line has to be printed before this entry moves the balance. abre returns
            // a value only the first time, so later entries pass straight on.
            if (const std::optional<Currency> abertura = saldos_.abre()) abre(*abertura);
            const Currency saldo = saldos_.lanca(l);
            linha = DataDaConta(l.data) + QStringLiteral("  ") + descricao + QStringLiteral("  ") + documento +
                    QStringLiteral("  ") + valor + QStringLiteral("  ") + CelulaValor(saldo, 13);
        } else {
            const QString entre = tipo_ == TipoExtrato::Geral ? QStringLiteral("  ") : QStringLiteral("   ");
            linha = DataDaConta(l.data) + QStringLiteral("   ") + descricao + entre + documento + QStringLiteral("  ") + valor +
                    entre + DataDaConta(l.conciliacao);
            (l.credito ? credito_ : debito_) += l.valor;
        }
        // An entry takes three lines even when it has no observation, whose line is then blank.
        pagina_.linha(linha);
        pagina_.linha(l.observacao);
        pagina_.linha(QString());
    }

    // The opening balance takes three lines and counts two.
    void abre(Currency valor) {
        pagina_.linha(QString());
        pagina_.linhaEmTrechos({{1, QString(20, u' ') + SaldoAcumulado}, {72, CelulaValor(valor, 13), true}});
        // Goes to the printer directly, so pagina_ does not count it; sent through pagina_, it
        // would shift the page breaks.
        p_.endLine();
    }

    void fechaSaldo() {
        const Saldos::Fecho fecho = saldos_.fecha();
        pagina_.linha(QString(LarguraDaPagina, u'-'));
        pagina_.linhaEmTrechos({{20, fecho.preenchido ? SaldoAtualPreenchido : SaldoAtualVazio},
                                {72, CelulaValor(fecho.valor, 13), true}});
    }

    void totais() {
        const QString debito = QStringLiteral("TOTAL DÉBITO...: ") + CelulaValor(debito_, 13);
        // Padding the debit half to 55 characters fixes the column where the credit total begins.
        // A longer text would not be cut.
        pagina_.linha(debito.leftJustified(55, u' ') + QStringLiteral("TOTAL CRÉDITO..: ") + CelulaValor(credito_, 13));
        pagina_.linha(QString(LarguraDaPagina, u'-'));
    }

    void cabecalho() {
        // Indexed by the number of the statement type, so the titles must keep the order of the
        // TipoExtrato enumerators.
        static const char* const Titulos[] = {"Extrato de Conta Corrente Geral. ", "Extrato de Conta Corrente Conciliado. ",
                                              "Extrato de Conta Corrente a Conciliar por Vencimento. "};
        CabecalhoDaConta(p_, QString::fromUtf8(Titulos[int(tipo_)]), s_.inicio, s_.fim,
                         tipo_ == TipoExtrato::Conciliado ? 75 : 76, s_.banco, s_.agencia, s_.conta);
        if (tipo_ == TipoExtrato::AConciliar)
            TitulosDaConta(p_, {{1, "Vencimento"}, {13, "Historico"}, {50, "Numero"}, {60, "Valor"}, {78, "Saldo"}});
        else
            TitulosDaConta(p_, {{4, "Data"}, {26, "Historico"}, {48, "Número"}, {65, "Valor"}, {78, "Extrato"}});
    }

    print::Printer& p_;
    const db::Database& banco_;
    TipoExtrato tipo_;
    const SelecaoExtrato& s_;
    PaginaDeRelatorio pagina_;
    Saldos saldos_;
    Currency debito_;
    Currency credito_;
};

// ---- screen -----------------------------------------------------------------

const QString ColunaDeDebitoVazia = QStringLiteral(" |                | ");
// Fifteen blanks stand for the thirteen characters of an amount and a space on each side. The
// empty debit column has one more, for the minus sign, so the bars line up whichever side is
// filled.
const QString ColunaDeCreditoVazia = QStringLiteral(" |               | ");

// The first item of an entry: the amount under its own column, then what
// the statement shows last (the reconciliation date or the balance).
QString itemDoLancamento(const Lancamento& l, const QString& ultima) {
    const QString inicio = DataDaConta(l.data) + QStringLiteral(" | ") + CelulaTexto(l.descHistorico, 30);
    if (l.credito) return inicio + ColunaDeDebitoVazia + CelulaValor(l.valor, 13) + QStringLiteral(" | ") + ultima;
    return inicio + QStringLiteral(" | -") + CelulaValor(l.valor, 13) + ColunaDeCreditoVazia + ultima;
}

QString linhaDeSaldo(const QString& rotulo, Currency valor) {
    return QString(5, u' ') + rotulo + QString(39, u' ') + CelulaValor(valor, 13);
}

}  // namespace

// Stops at the first entry inside the period. Entries that would only be carried do not count, and
// the account is compared as on paper, so a yes here does not promise that the list will show the
// entry.
bool ExisteNoExtrato(const db::Database& banco, TipoExtrato tipo, const SelecaoExtrato& selecao) {
    db::Recordset rs = banco.openTable(QStringLiteral("LancContaCorrente"));
    rs.setIndex(tipo == TipoExtrato::Conciliado ? QStringLiteral("Lancamento11") : QStringLiteral("Lancamento3"));
    for (db::moveFirstIfAny(rs); !rs.eof(); rs.moveNext())
        if (lugarDe(rs, tipo, selecao, Comparacao::Impressa) == Lugar::NoPeriodo) return true;
    return false;
}

void ImprimeExtrato(print::Printer& impressora, const db::Database& banco, TipoExtrato tipo,
                    const SelecaoExtrato& selecao, OrigemDoExtrato origem) {
    // Only the statement to reconcile, and only when asked for from Saida, uses the shorter page.
    const int limite = tipo == TipoExtrato::AConciliar && origem == OrigemDoExtrato::Saida ? 55 : 60;
    ExtratoImpresso(impressora, banco, tipo, selecao, limite).imprime();
}

QStringList LinhasDoExtrato(const db::Database& banco, TipoExtrato tipo, const SelecaoExtrato& selecao) {
    QStringList linhas;
    Saldos saldos(banco, selecao);
    Currency debito;
    Currency credito;
    // The account is compared exactly as it stands, with no zeros added and no change of case.
    percorre(banco, tipo, selecao, Comparacao::Tela, [&](Lugar lugar, const std::optional<Lancamento>& l) {
        if (lugar == Lugar::Antes) saldos.carrega(*l);
        // Earlier entries have already done their part in the balance, and rows left out carry no
        // entry to read.
        if (lugar != Lugar::NoPeriodo) return;
        if (tipo == TipoExtrato::AConciliar) {
            if (const std::optional<Currency> abertura = saldos.abre())
                linhas << linhaDeSaldo(QStringLiteral("S A L D O   A C U M U L A D O:     "), *abertura) << QString();
            linhas << itemDoLancamento(*l, CelulaValor(saldos.lanca(*l), 13));
        } else {
            (l->credito ? credito : debito) += l->valor;
            linhas << itemDoLancamento(*l, DataDaConta(l->conciliacao));
        }
        // Each entry adds three items, the last one blank; the opening balance adds two ahead of
        // the first entry.
        linhas << CelulaDireita(l->documento, 10) + QStringLiteral(" | ") + l->observacao << QString();
    });
    if (tipo == TipoExtrato::AConciliar) {
        // Added even when no entry was listed, so the result is never empty. The label stays the
        // same whether or not the period had entries.
        linhas << linhaDeSaldo(QStringLiteral("S A L D O   A T U A L .......:     "), saldos.fecha().valor);
        return linhas;
    }
    linhas << QString(7, u' ') + QStringLiteral("TOTAL DÉBITO...: ") + CelulaValor(debito, 13) + QString(15, u' ') +
                  QStringLiteral("TOTAL CRÉDITO..: ") + CelulaValor(credito, 13);
    return linhas;
}
