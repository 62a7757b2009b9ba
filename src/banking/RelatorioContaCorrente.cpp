/*
 * Builds the current account report by group or by history, on paper or as lines for the screen.
 * percorre walks the table in the order of an index, passa decides which rows belong, and
 * leLancamento turns each of those into a Lancamento. Four formatters take the entries one by one,
 * compare each with the one before to open and close headings, and add up totals as they go. The
 * totals are therefore right only if the rows arrive sorted and the closing step runs once, after
 * the last entry.
 */
#include "banking/RelatorioContaCorrente.h"

#include "banking/CabecalhoDaConta.h"
#include "banking/MovimentoConta.h"
#include "core/Formatacao.h"
#include "platform/db/Database.h"
#include "platform/db/FirstRow.h"
#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/value/Currency.h"
#include "shell/LinhaDeRelatorio.h"
#include "shell/PaginaDeRelatorio.h"

#include <optional>

namespace {

using relatorio::CelulaDireita;
using relatorio::CelulaTexto;
using relatorio::CelulaValor;

// The width in characters of the rules that close a total on paper; the page rule is 83 dashes
// plus three signs, again 86.
constexpr int LarguraDaPagina = 86;
constexpr int LinhasPorPagina = 60;

struct Lancamento {
    QString grupo;
    QString descGrupo;
    QString subGrupo;
    QString descSubGrupo;
    QString historico;
    QString descHistorico;
    QString documento;
    QString observacao;
    QDate data;
    QDate conciliacao;
    // Kept to two decimals: two rows of 0.004 count as 0.00 each and total 0.00, where their raw
    // sum of 0.008 would show as 0.01. Whether it is a debit or a credit is told by credito.
    Currency valor;
    bool credito = false;
};

// Brings codes to one width before they are compared, so that a bank typed as 1 matches one stored
// as 001.
QString comZeros(const QString& codigo, int largura) { return FormataCampo(codigo, QString(largura, u'0')); }

// The formatters pad with the same widths, 4 for groups and 3 for histories, when they look for a
// change of code; a new width has to be carried there too.
int larguraDoCodigo(TipoRelatorioCC tipo) { return tipo == TipoRelatorioCC::Grupo ? 4 : 3; }

// A null field becomes an invalid date, which passa tests for before it compares the entry with
// the period.
QDate dataDe(const db::Field& campo) { return campo.isNull() ? QDate() : campo.toDate(); }

// The account as the office types it: the bank with its zeros, agency and
// account in any case; the group or history chosen with its zeros. A row
// without a date never takes part.
bool passa(const db::Recordset& rs, TipoRelatorioCC tipo, const SelecaoContaCorrente& s) {
    const QString banco = rs[QStringLiteral("Banco")].toString();
    const QString agencia = rs[QStringLiteral("Agencia")].toString();
    const QString conta = rs[QStringLiteral("Conta")].toString();
    if (banco.isEmpty() || agencia.isEmpty() || conta.isEmpty()) return false;
    if (comZeros(banco, 3) != comZeros(s.banco, 3) || agencia.toUpper() != s.agencia.toUpper() ||
        conta.toUpper() != s.conta.toUpper())
        return false;
    if (!s.todos()) {
        const int largura = larguraDoCodigo(tipo);
        const QString codigo =
            rs[tipo == TipoRelatorioCC::Grupo ? QStringLiteral("Grupo") : QStringLiteral("Historico")].toString();
        if (codigo.isEmpty() || comZeros(codigo, largura) != comZeros(s.codigo, largura)) return false;
    }
    // Both ends of the period count: from 01/03 to 31/03, entries dated on either day are taken.
    const QDate dia = dataDe(rs[QStringLiteral("Data")]);
    return dia.isValid() && dia >= s.inicio && dia <= s.fim;
}

// Each entry is signed by its own history; an empty amount counts 0.
Lancamento leLancamento(const db::Recordset& rs, const db::Database& banco) {
    const auto texto = [&rs](const char* campo) { return rs[QString::fromLatin1(campo)].toString(); };
    Lancamento l;
    l.grupo = texto("Grupo");
    l.descGrupo = texto("DescGrupo");
    l.subGrupo = texto("SubGrupo");
    l.descSubGrupo = texto("DescSubGrupo");
    l.historico = texto("Historico");
    l.descHistorico = texto("DescHistorico");
    l.documento = texto("Documento");
    l.observacao = texto("Observacao");
    l.data = dataDe(rs[QStringLiteral("Data")]);
    l.conciliacao = DataDaConciliacao(rs[QStringLiteral("DataConciliacao")]);
    // To the cent the line shows, so that totals and balances add up on it.
    l.valor = rs[QStringLiteral("Valor")].toCurrency().rounded(2);
    // Needs l.historico, read above: the type is looked up by that code in the database, once for
    // each entry.
    l.credito = HistoricoDeCredito(TipoDoHistorico(banco, l.historico));
    return l;
}

// Every row of the table in the report's order: the entries of a group, and
// of a subgroup within it, or of a history, follow each other. `acao` takes
// each row read, with its entry when it belongs in the report.
template <typename Acao>
void percorre(const db::Database& banco, TipoRelatorioCC tipo, const SelecaoContaCorrente& s, Acao&& acao) {
    db::Recordset rs = banco.openTable(QStringLiteral("LancContaCorrente"));
    // The formatters remember just the previous entry, so this index is what keeps a group or
    // history in one block. Groups arriving as 0001, 0002, 0001 would give group 0001 two headings
    // and two partial totals.
    rs.setIndex(tipo == TipoRelatorioCC::Grupo ? QStringLiteral("Lancamento7") : QStringLiteral("Lancamento10"));
    for (db::moveFirstIfAny(rs); !rs.eof(); rs.moveNext()) {
        if (passa(rs, tipo, s))
            acao(std::optional<Lancamento>(leLancamento(rs, banco)));
        else
            acao(std::optional<Lancamento>());
    }
}

// The debits, the credits and the entries of a part of the report.
struct Soma {
    Currency debito;
    Currency credito;
    // Tells an empty block from one whose amounts add up to zero: a subgroup with a single entry
    // of 0.00 still gets its total line, while a block without entries gets none.
    int entradas = 0;

    // The conditional yields the member itself, so the amount goes to one side and the sides are
    // never netted: a credit of 100.00 and a debit of 30.00 leave credito at 100.00, debito at
    // 30.00 and entradas at 2.
    void soma(const Lancamento& l) {
        (l.credito ? credito : debito) += l.valor;
        ++entradas;
    }
};

QString sinal(const Lancamento& l) { return l.credito ? QStringLiteral("+") : QStringLiteral("-"); }

// ---- by group on paper ----------------------------------------------------------

const QString TotalSubgrupo = QStringLiteral("TOTAL SUBGRUPO.: DÉBITO...: ");
// The three total labels have the same length, 28 characters, so the debit amounts of subgroup,
// group and report line up under equal margins. Keep the dots in step when changing one.
const QString TotalGrupo = QStringLiteral("TOTAL GRUPO....: DÉBITO...: ");
const QString TotalGeral = QStringLiteral("TOTAL GERAL....: DÉBITO...: ");
const QString Credito = QStringLiteral("CRÉDITO..: ");

// The steps shared by both printed reports: start the page, walk the table, close the totals.
// Derived classes supply the header, the lines of an entry and the closing. An object holds the
// totals of one run, so each printing needs a new one.
class Impresso {
public:
    // The page callback ends in a pure virtual method and holds this. It must not run before the
    // derived object is complete, which is why the page is started in imprime, and a copied object
    // would still call back to the first one.
    Impresso(print::Printer& impressora, const db::Database& banco, TipoRelatorioCC tipo,
             const SelecaoContaCorrente& selecao)
        : p_(impressora),
          banco_(banco),
          tipo_(tipo),
          s_(selecao),
          pagina_(impressora, {QString(LarguraDaPagina - 3, u'-') + QStringLiteral(">>>"), LinhasPorPagina + 1},
                  [this] { cabecalho(); }) {}
    virtual ~Impresso() = default;

    void imprime() {
        pagina_.inicia();
        percorre(banco_, tipo_, s_, [this](const std::optional<Lancamento>& l) {
            // Runs for every row read, including those left out of the report, and before the
            // entry writes its lines. This is why percorre also reports the rows that do not pass.
            pagina_.verifica();
            if (l) lancamento(*l);
        });
        fecha();
    }

protected:
    virtual void lancamento(const Lancamento& l) = 0;
    virtual void fecha() = 0;
    virtual void cabecalho() = 0;

    // The header, counting its own lines: one more with the group or history chosen.
    void cabecalhoDaConta(const QString& titulo) {
        CabecalhoDaConta(p_, titulo, s_.inicio, s_.fim, 76, s_.banco, s_.agencia, s_.conta);
        pagina_.defineLinhas(s_.todos() ? 8 : 9);
    }

    print::Printer& p_;
    const db::Database& banco_;
    TipoRelatorioCC tipo_;
    // A reference, not a copy: the caller's selection has to outlive this object.
    const SelecaoContaCorrente& s_;
    PaginaDeRelatorio pagina_;
    // Debits and credits of the whole report, added to by each lancamento of the derived classes
    // and printed by their fecha.
    Currency debito_;
    Currency credito_;
};

class PorGrupoImpresso : public Impresso {
public:
    using Impresso::Impresso;

private:
    // Where a total line puts its credit: at a column, or after 25 blanks.
    enum class Forma { A, B, C };

    void cabecalho() override {
        cabecalhoDaConta(QStringLiteral("Relatório de Conta Corrente por Grupo. "));
        // This line goes straight to the printer, past the counting of pagina_; cabecalhoDaConta
        // has already allowed for it by setting 9 lines instead of 8.
        if (!s_.todos()) {
            p_.printAt(1, QStringLiteral("Grupo.: "));
            p_.setFontBold(true);
            p_.printAt(9, s_.codigo + QStringLiteral("  ") + s_.descricao);
            p_.setFontBold(false);
            p_.endLine();
        }
        TitulosDaConta(p_, {{4, "Data"}, {26, "Historico"}, {48, "Número"}, {65, "Valor"}, {78, "Extrato"}});
    }

    void lancamento(const Lancamento& l) override {
        const QString subgrupo = comZeros(l.subGrupo, 4);
        const QString grupo = comZeros(l.grupo, 4);
        const Forma forma = s_.todos() ? Forma::B : Forma::A;
        // The group is tested before the subgroup because subgroup codes can repeat between
        // groups: going from 0001/0001 to 0002/0001 the subgroup code stays equal, yet both blocks
        // must close. On the first entry the closing calls print nothing, as no entry has been
        // counted.
        if (s_.todos() && grupo != grupoAtual_) {
            fechaSubgrupo(forma);
            fechaGrupo();
            pagina_.linhaEmTrechos({{1, QStringLiteral("Grupo > ") + l.grupo + QStringLiteral(" - ") + l.descGrupo, true}});
            pagina_.linhaEmTrechos(
                {{1, QStringLiteral("Sub-Grupo > ") + l.subGrupo + QStringLiteral(" - ") + l.descSubGrupo, true}});
            pagina_.linha(QString());
        } else if (subgrupo != subgrupoAtual_) {
            fechaSubgrupo(forma);
            pagina_.linhaEmTrechos(
                {{1, QStringLiteral("Sub-Grupo >  ") + l.subGrupo + QStringLiteral(" - ") + l.descSubGrupo, true}});
            pagina_.linha(QString());
        }
        (l.credito ? credito_ : debito_) += l.valor;
        // Added after any closing above; done earlier, the first entry of a new block would count
        // in the total of the block before.
        subgrupo_.soma(l);
        grupo_.soma(l);
        pagina_.linha(DataDaConta(l.data) + QStringLiteral("   ") + CelulaTexto(l.descHistorico, 30) +
                      QStringLiteral("   ") + CelulaDireita(l.documento, 10) + QStringLiteral("  ") +
                      CelulaValor(l.valor, 13) + sinal(l) + QStringLiteral("   ") + DataDaConta(l.conciliacao));
        pagina_.linha(l.observacao);
        pagina_.linha(QString());
        // Stored in padded form, the form in which the next entry is compared.
        subgrupoAtual_ = subgrupo;
        grupoAtual_ = grupo;
    }

    // The last subgroup of a single group closes in its own form.
    void fecha() override {
        fechaSubgrupo(s_.todos() ? Forma::B : Forma::C);
        // With one group chosen its total would equal the general total, so just the latter is
        // printed. A report without entries still prints a general total of zero.
        if (s_.todos()) fechaGrupo();
        total(s_.todos() ? Forma::B : Forma::A, TotalGeral, debito_, credito_);
    }

    void fechaSubgrupo(Forma forma) {
        if (subgrupo_.entradas > 0) total(forma, TotalSubgrupo, subgrupo_.debito, subgrupo_.credito);
        // The reset clears the entry count too, so closing the same block twice prints one total.
        subgrupo_ = {};
    }

    void fechaGrupo() {
        if (grupo_.entradas > 0) total(Forma::B, TotalGrupo, grupo_.debito, grupo_.credito);
        grupo_ = {};
    }

    void total(Forma forma, const QString& rotulo, Currency debito, Currency credito) {
        // Forms B and C start with 8 blanks, form A with 1. With 8 blanks, a label of 28 and an
        // amount of 13, the text ends at column 49, clear of the credit that forms A and B put at
        // column 58.
        const QString inicio = QString(forma == Forma::A ? 1 : 8, u' ') + rotulo + CelulaValor(debito, 13);
        if (forma == Forma::C)
            pagina_.linha(inicio + QString(25, u' ') + Credito + CelulaValor(credito, 13));
        else
            pagina_.linhaEmTrechos({{1, inicio}, {58, Credito + CelulaValor(credito, 13)}});
        pagina_.linha(QString(LarguraDaPagina, u'-'));
    }

    Soma subgrupo_;
    Soma grupo_;
    QString subgrupoAtual_;
    QString grupoAtual_;
};

// ---- by history on paper --------------------------------------------------------

class PorHistoricoImpresso : public Impresso {
public:
    using Impresso::Impresso;

private:
    void cabecalho() override {
        cabecalhoDaConta(QStringLiteral("Relatório de Conta Corrente por Histórico. "));
        if (!s_.todos()) {
            p_.printAt(1, QStringLiteral("Histórico.: "));
            p_.printAt(13, s_.codigo + QStringLiteral(" - ") + s_.descricao, print::Printer::Then::EndLine);
        }
        TitulosDaConta(p_, {{4, "Data"}, {30, "Número"}, {56, "Valor"}, {70, "Extrato"}});
    }

    void lancamento(const Lancamento& l) override {
        // The test for a first entry comes first, as atual_ may not be read while it is unset. An
        // entry without a history opens a block of its own each time: two such entries in a row
        // get two headings and two totals.
        if (s_.todos() && (!atual_ || l.historico.isEmpty() || comZeros(l.historico, 3) != *atual_)) {
            if (atual_) total(1, historico_);
            historico_ = {};
            pagina_.linhaEmTrechos({{1, l.historico + QStringLiteral(" - ") + l.descHistorico, true}});
            pagina_.linha(QString());
        }
        (l.credito ? credito_ : debito_) += l.valor;
        historico_.soma(l);
        pagina_.linha(DataDaConta(l.data) + QString(13, u' ') + CelulaDireita(l.documento, 10) + QString(14, u' ') +
                      CelulaValor(l.valor, 13) + sinal(l) + QString(14, u' ') + DataDaConta(l.conciliacao));
        pagina_.linha(l.observacao);
        pagina_.linha(QString());
        atual_ = comZeros(l.historico, 3);
    }

    void fecha() override {
        // The last history has no following entry to close it, so it is closed here. With one
        // history chosen the general total says the same and stands alone; without entries atual_
        // is unset and no history total appears.
        if (s_.todos() && atual_) total(15, historico_);
        // The braces build a Soma from the two grand totals; its entry count stays 0, which total
        // does not look at.
        total(15, {debito_, credito_});
    }

    void total(int coluna, const Soma& soma) {
        pagina_.linhaEmTrechos({{coluna, QStringLiteral("TOTAL DÉBITO...: ") + CelulaValor(soma.debito, 13)},
                                {56, QStringLiteral("TOTAL CRÉDITO..: ") + CelulaValor(soma.credito, 13)}});
        pagina_.linhaSemContar(QString(LarguraDaPagina, u'-'));
    }

    Soma historico_;
    // Unset until an entry is printed, which an empty string could not tell from an entry without
    // a history.
    std::optional<QString> atual_;  // the history of the last entry printed
};

// ---- by group on screen -------------------------------------------------------

QString itemDoGrupo(const Lancamento& l) {
    const QString inicio = DataDaConta(l.data) + QStringLiteral(" | ") + CelulaTexto(l.descHistorico, 30) +
                           QStringLiteral(" | ");
    // As wide as an amount with its sign, 1 + 13, so that the bars stay in place whichever side is
    // filled.
    const QString vazio(14, u' ');
    const QString valor = sinal(l) + CelulaValor(l.valor, 13);
    return inicio + (l.credito ? vazio : valor) + QStringLiteral(" | ") + (l.credito ? valor : vazio) +
           QStringLiteral(" | ") + DataDaConta(l.conciliacao);
}

QString totalNaTela(const QString& rotulo, const Soma& soma) {
    return QStringLiteral("*") + QString(7, u' ') + rotulo + CelulaValor(soma.debito, 13) + QString(10, u' ') + Credito +
           CelulaValor(soma.credito, 13);
}

// Collects the screen lines of the report by group: one call to lancamento for each entry, in
// index order, then a single fecha, which adds the last totals and returns the lines. A second
// fecha would add the general total again. The selection is held by reference and must outlive the
// object.
class PorGrupoNaTela {
public:
    explicit PorGrupoNaTela(const SelecaoContaCorrente& s) : s_(s) {}

    // A change of group closes its subgroup too, so that two groups are
    // never totalled together.
    void lancamento(const Lancamento& l) {
        const QString grupo = comZeros(l.grupo, 4);
        const QString subgrupo = comZeros(l.subGrupo, 4);
        if (s_.todos() && grupo != grupoAtual_) {
            fechaSubgrupo();
            fechaGrupo();
            linhas_ << QString() << QStringLiteral("     ########## Grupo > ") + l.grupo + QStringLiteral(" - ") + l.descGrupo;
            subgrupoNovo(QStringLiteral("            Sub-Grupo >  "), l);
        } else if (!s_.todos() && grupoAtual_.isEmpty()) {
            linhas_ << QString() << QStringLiteral("     ########## Grupo > ") + s_.codigo + QStringLiteral(" - ") + s_.descricao;
            subgrupoNovo(QStringLiteral("     ###### Sub-Grupo >  "), l);
        } else if (subgrupo != subgrupoAtual_) {
            fechaSubgrupo();
            subgrupoNovo(s_.todos() ? QStringLiteral("            Sub-Grupo >  ") : QStringLiteral("     ###### Sub-Grupo >  "), l);
        }
        geral_.soma(l);
        subgrupo_.soma(l);
        grupo_.soma(l);
        linhas_ << itemDoGrupo(l) << CelulaDireita(l.documento, 10) + QStringLiteral(" | ") + l.observacao << QString();
        grupoAtual_ = grupo;
        subgrupoAtual_ = subgrupo;
    }

    QStringList fecha() {
        // The subgroup closes before its group, the same order as at a change of group, so the
        // totals run from the smallest part to the largest.
        fechaSubgrupo();
        if (s_.todos()) fechaGrupo();
        linhas_ << totalNaTela(TotalGeral, geral_) << QString();
        return linhas_;
    }

private:
    void subgrupoNovo(const QString& titulo, const Lancamento& l) {
        linhas_ << QString() << titulo + l.subGrupo + QStringLiteral(" - ") + l.descSubGrupo << QString();
    }

    void fechaSubgrupo() {
        if (subgrupo_.entradas > 0) linhas_ << QString() << totalNaTela(TotalSubgrupo, subgrupo_) << QString(91, u'-');
        subgrupo_ = {};
    }

    void fechaGrupo() {
        if (grupo_.entradas > 0) linhas_ << totalNaTela(TotalGrupo, grupo_) << QString(91, u'-');
        grupo_ = {};
    }

    const SelecaoContaCorrente& s_;
    QStringList linhas_;
    Soma geral_;
    Soma grupo_;
    Soma subgrupo_;
    QString grupoAtual_;
    QString subgrupoAtual_;
};

// ---- by history on screen -----------------------------------------------------

// The amount under its own column, the middle bar one column further right
// in a credit line.
QString itemDoHistorico(const Lancamento& l) {
    const QString valor = sinal(l) + CelulaValor(l.valor, 17);
    const QString vazio(21, u' ');
    // Both forms are 45 characters long, 3 + 18 + 2 + 21 + 1 for a debit and 2 + 21 + 2 + 18 + 2
    // for a credit, so the reconciliation date starts at the same column in either.
    const QString meio = l.credito ? QStringLiteral(" |") + vazio + QStringLiteral("| ") + valor + QStringLiteral(" |")
                                   : QStringLiteral(" | ") + valor + QStringLiteral(" |") + vazio + QStringLiteral("|");
    return DataDaConta(l.data) + meio + QString(5, u' ') + DataDaConta(l.conciliacao);
}

QString totalDoHistorico(const Soma& soma) {
    return QString(3, u' ') + QStringLiteral("TOTAL DÉBITO...: ") + CelulaValor(soma.debito, 13) + QString(10, u' ') +
           QStringLiteral("TOTAL CRÉDITO..: ") + CelulaValor(soma.credito, 13);
}

QStringList porHistoricoNaTela(const db::Database& banco, const SelecaoContaCorrente& s) {
    QStringList linhas;
    if (!s.todos()) linhas << QStringLiteral("********* ") + s.codigo + QStringLiteral(" - ") + s.descricao << QStringLiteral(" ");
    Soma geral;
    Soma historico;
    std::optional<QString> atual;
    percorre(banco, TipoRelatorioCC::Historico, s, [&](const std::optional<Lancamento>& l) {
        if (!l) return;
        // The same change of history as on paper, including a separate block for each entry
        // without one. The total of the old block is written before historico is cleared and the
        // new heading follows.
        if (s.todos() && (!atual || l->historico.isEmpty() || comZeros(l->historico, 3) != *atual)) {
            if (atual) linhas << totalDoHistorico(historico) << QString(73, u'-');
            historico = {};
            linhas << QStringLiteral("********* ") + comZeros(l->historico, 3) + QStringLiteral(" - ") + l->descHistorico
                   << QStringLiteral(" ");
        }
        geral.soma(*l);
        historico.soma(*l);
        linhas << itemDoHistorico(*l) << CelulaDireita(l->documento, 10) + QStringLiteral(" | ") + l->observacao
               << QString();
        atual = comZeros(l->historico, 3);
    });
    // Closes the last history, which no later entry does; the general total below is written even
    // when the report has no entries.
    if (s.todos() && atual) linhas << totalDoHistorico(historico) << QString(73, u'-');
    linhas << totalDoHistorico(geral);
    return linhas;
}

}  // namespace

// Applies the same test as the report itself and stops at the first row that passes, so a yes here
// means the report has at least one entry. The index does not affect the answer.
bool ExisteNoRelatorioCC(const db::Database& banco, TipoRelatorioCC tipo, const SelecaoContaCorrente& selecao) {
    db::Recordset rs = banco.openTable(QStringLiteral("LancContaCorrente"));
    rs.setIndex(QStringLiteral("Lancamento3"));
    for (db::moveFirstIfAny(rs); !rs.eof(); rs.moveNext())
        if (passa(rs, tipo, selecao)) return true;
    return false;
}

void ImprimeRelatorioCC(print::Printer& impressora, const db::Database& banco, TipoRelatorioCC tipo,
                        const SelecaoContaCorrente& selecao) {
    if (tipo == TipoRelatorioCC::Grupo)
        PorGrupoImpresso(impressora, banco, tipo, selecao).imprime();
    else
        PorHistoricoImpresso(impressora, banco, tipo, selecao).imprime();
}

QStringList LinhasDoRelatorioCC(const db::Database& banco, TipoRelatorioCC tipo, const SelecaoContaCorrente& selecao) {
    if (tipo == TipoRelatorioCC::Historico) return porHistoricoNaTela(banco, selecao);
    PorGrupoNaTela tela(selecao);
    // Rows outside the report come as empty values and are skipped here; the screen has no page to
    // check between rows.
    percorre(banco, tipo, selecao, [&tela](const std::optional<Lancamento>& l) {
        if (l) tela.lancamento(*l);
    });
    return tela.fecha();
}
