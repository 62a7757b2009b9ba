/*
 * Sums a company's bank-account entries by group and month over six months and arranges the result
 * as blocks of rows for a grid. ApuraBalancete adds up the sorted entries, writes each finished
 * group or subgroup as one text row and sorts those rows; BlocosDaGrade then reads the type and
 * codes back from fixed positions in them. The two therefore share a row layout: type at 0, group
 * at 2 to 5, subgroup at 7 to 10. In the monthly arrays index 0 is the month of hoje and 5 the
 * oldest.
 */
#include "gestao/BalancoSemestre.h"

#include "banking/ConsultasDeCaixa.h"
#include "core/Formatacao.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "shell/LinhaDeRelatorio.h"

#include <algorithm>

namespace {

// With amounts 13 wide a row measures 12 for the codes, 30 for the description and 6 times 3 + 13
// for the months: 138.
constexpr int LarguraDaGrade = 138;

QString codigo(const QString& c) { return ConsultasDeCaixa::Formatado(c, QStringLiteral("0000")); }
QString descricao(const QString& d) { return relatorio::CelulaTexto(d.toUpper(), 30); }

QString meses(const std::array<Currency, 6>& valores, int largura) {
    QString texto;
    // Counts down so that the oldest month stands at the left and the current one at the right.
    for (int n = 5; n >= 0; --n) texto += QStringLiteral("   ") + relatorio::CelulaValor(valores[size_t(n)], largura);
    return texto;
}

std::array<Currency, 6> saldo(const BalancoDoSemestre& b) {
    std::array<Currency, 6> s{};
    for (size_t n = 0; n < s.size(); ++n) s[n] = b.receitas[n] - b.despesas[n];
    return s;
}

// The group or subgroup being summed while the entries are walked.
struct Atual {
    QString tipo, grupo, subGrupo, descGrupo = QString(30, u' '), descSubGrupo = QString(30, u' ');
    std::array<Currency, 6> totalGrupo{}, totalSubGrupo{};
};

// Blanks fill the five places of the point and the subgroup code. They keep the columns aligned,
// mark the row as a group for BlocosDaGrade and sort it ahead of its subgroups.
QString linhaDeGrupo(const Atual& a, int largura) {
    return a.tipo + u' ' + a.grupo + QString(5, u' ') + QStringLiteral(" - ") + a.descGrupo + meses(a.totalGrupo, largura);
}
QString linhaDeSubGrupo(const Atual& a, int largura) {
    return a.tipo + u' ' + a.grupo + u'.' + a.subGrupo + QStringLiteral(" - ") + a.descSubGrupo +
           meses(a.totalSubGrupo, largura);
}

// The 12 blanks stand for codes and separator, so the heading's amounts fall under the same
// columns as the rows, once these have lost their two leading characters.
QString titulo(const QString& texto, const std::array<Currency, 6>& valores, int largura) {
    return QString(12, u' ') + texto.leftJustified(30) + meses(valores, largura);
}

}  // namespace

QString MesAnoDoSemestre(int n, const QDate& hoje) { return MesAnterior(n, hoje).toString(QStringLiteral("MM/yyyy")); }

std::vector<LancamentoDoSemestre> LancamentosDoSemestre(const db::Database& banco, const QDate& hoje) {
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT Empresa, TipoGrupo, Grupo, DescGrupo, SubGrupo, DescSubGrupo, Valor, Data "
                       "FROM LancContaCorrente WHERE Data >= ? AND Data <= ? ORDER BY TipoGrupo, Grupo, SubGrupo, Data"),
        {MesAnterior(5, hoje), UltimoDiaMes(hoje)});
    std::vector<LancamentoDoSemestre> lancamentos;
    for (; !rs.eof(); rs.moveNext())
        lancamentos.push_back({{rs["Empresa"].toString(), rs["TipoGrupo"].toString(), rs["Grupo"].toString(),
                                rs["DescGrupo"].toString(), rs["SubGrupo"].toString(), rs["DescSubGrupo"].toString(),
                                rs["Valor"].toCurrency().rounded(2)},
                               rs["Data"].toDate()});
    return lancamentos;
}

// A row is written when the next entry shows that its group or subgroup has ended, and the last
// ones after the loop. The entries must therefore come with equal groups, and equal subgroups
// within them, side by side.
BalancoDoSemestre ApuraBalancete(const std::vector<LancamentoDoSemestre>& lancamentos, const QString& empresa,
                                 FormaDoBalanco forma, const QDate& hoje, int largura) {
    const bool analitica = forma == FormaDoBalanco::Analitica;
    BalancoDoSemestre b;
    Atual a;
    bool encontrou = false;
    for (const LancamentoDoSemestre& ls : lancamentos) {
        const LancamentoDoBalanco& l = ls.lancamento;
        // An entry without a valid date belongs to no month and is left out.
        if (!MesmaEmpresa(l.empresa, empresa) || !ls.data.isValid()) continue;
        // Indexes arrays of six, so the entries have to lie within the half-year that ends in the
        // month of hoje, as LancamentosDoSemestre selects them.
        const size_t n = size_t(MesesAtras(ls.data, hoje));
        if (l.tipo == u"C") b.receitas[n] += l.valor;
        if (l.tipo == u"D") b.despesas[n] += l.valor;
        if (codigo(l.grupo) != a.grupo) {
            if (encontrou) {
                // Written before the fields of a are overwritten below, while they still describe
                // the finished group.
                if (analitica) b.ordem << linhaDeSubGrupo(a, largura);
                b.ordem << linhaDeGrupo(a, largura);
            }
            a.totalGrupo = a.totalSubGrupo = {};
        } else if (analitica && codigo(l.subGrupo) != a.subGrupo) {
            if (encontrou) b.ordem << linhaDeSubGrupo(a, largura);
            a.totalSubGrupo = {};
        }
        a.tipo = l.tipo.toUpper();
        a.grupo = codigo(l.grupo);
        a.descGrupo = descricao(l.descGrupo);
        a.subGrupo = codigo(l.subGrupo);
        a.descSubGrupo = descricao(l.descSubGrupo);
        a.totalGrupo[n] += l.valor;
        a.totalSubGrupo[n] += l.valor;
        encontrou = true;
    }
    // Without entries there is no balance row either: ordem stays empty and the grid gets no
    // blocks.
    if (!encontrou) return b;
    if (analitica) b.ordem << linhaDeSubGrupo(a, largura);
    b.ordem << linhaDeGrupo(a, largura);
    b.ordem << QStringLiteral("S ") + QString(12, u' ') + descricao(QStringLiteral("SALDO")) + meses(saldo(b), largura);
    // Puts each group above its subgroups, though it was written after them: "C 0001 " sorts
    // before "C 0001.0002" because a blank precedes a point. The leading letters bring C, D and S
    // into that order, with the balance at the end.
    std::stable_sort(b.ordem.begin(), b.ordem.end(),
                     [](const QString& x, const QString& y) { return x.compare(y, Qt::CaseInsensitive) < 0; });
    return b;
}

std::vector<QStringList> BlocosDaGrade(const BalancoDoSemestre& b, FormaDoBalanco forma, int largura) {
    const bool analitica = forma == FormaDoBalanco::Analitica;
    const QString forte(LarguraDaGrade, analitica ? u'=' : u'-');
    const QString traco(LarguraDaGrade, u'-');
    std::vector<QStringList> blocos;
    QString anterior;
    bool despesas = false;
    for (int i = 0; i < b.ordem.size(); ++i) {
        const QString& linha = b.ordem[i];
        const QChar tipo = linha.at(0);
        QStringList bloco;
        const auto abre = [&](const char* nome, const std::array<Currency, 6>& valores) {
            bloco << forte << titulo(QString::fromLatin1(nome), valores, largura);
            if (!analitica) bloco << QString();
        };
        // Receipts sort first, so their heading can open only at row 0; the expenses heading opens
        // at the first "D" row, wherever it falls, and the flag keeps it from repeating.
        if (tipo == u'C' && i == 0) abre("RECEITAS", b.receitas);
        if (tipo == u'D' && !despesas) {
            abre("DESPESAS", b.despesas);
            despesas = true;
        }
        if (tipo == u'S') {
            // The two characters dropped are the type and its blank, which serve sorting and not
            // display.
            blocos.push_back({forte, linha.mid(2), forte});
            break;
        }
        // Tells the rows apart by the subgroup's place: "0002" in a subgroup row, blank in a group
        // row.
        const bool grupo = linha.mid(7, 4).trimmed().isEmpty();
        if (analitica && grupo) {
            // Looks at the line that will stand just above. After a subgroup such as "0001.0002"
            // its first four characters are a code and a rule is drawn; after a heading they are
            // blank and an empty line is enough.
            const QString antes = bloco.isEmpty() ? anterior : bloco.last();
            bloco << (antes.left(4).trimmed().isEmpty() ? QString() : traco) << linha.mid(2) << QString();
        } else {
            bloco << linha.mid(2);
        }
        anterior = bloco.last();
        blocos.push_back(bloco);
    }
    return blocos;
}
