/*
 * Turns bank-account entries into the sequence of items that makes up a period's balance, and lays
 * that sequence out as text rows for the screen. LancamentosDoPeriodo reads the sorted entries,
 * PercorreBalanco filters them by company and feeds them to a Passo, and the Passo sends headers,
 * rows, totals and rules to a SaidaDoBalanco. Tela is the output that collects screen lines. The
 * walk looks back one entry only, so it depends on receipts coming before expenses and on the
 * entries of a group being adjacent.
 */
#include "gestao/BalancoPeriodo.h"

#include "banking/ConsultasDeCaixa.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "shell/LinhaDeRelatorio.h"

namespace {

using Tipo = ItemDoBalanco::Tipo;
using Rotulo = ItemDoBalanco::Rotulo;

// Pads the code to four digits, so that "12" and "0012" are one group both when compared and when
// shown.
QString codigoDeGrupo(const QString& codigo) { return ConsultasDeCaixa::Formatado(codigo, QStringLiteral("0000")); }

QString textoDe(const QString& codigo, const QString& descricao) {
    return codigoDeGrupo(codigo) + QStringLiteral(" - ") + descricao.toUpper();
}

// The state of one walk: the totals, what the last entry carried, and
// whether a section has begun.
class Passo {
public:
    Passo(FormaDoBalanco forma, SaidaDoBalanco& saida) : forma_(forma), saida_(saida) {}

    // The breaks come before the sums: a closing row shows the total and text kept from earlier
    // entries, so the new entry must not be added yet. In the synthetic form, receipts of 100 and
    // 50 in group 1 followed by 30 in group 2 emit group 1 with 150 on the third entry, and group
    // 2 then starts at 30.
    void lancamento(const LancamentoDoBalanco& l) {
        const QString grupo = codigoDeGrupo(l.grupo);
        const QString subGrupo = codigoDeGrupo(l.subGrupo);
        if (l.tipo == u"C") {
            if (!iniciado_) emite(Tipo::AbreReceitas);
            receitas_ += l.valor;
        } else if (l.tipo == u"D") {
            // Has to precede the group break below, since it closes the last receipt group itself
            // and clears iniciado_ so that the group is not closed twice.
            if (tipoAnterior_ == u"C") fechaReceitas();
            despesas_ += l.valor;
        }
        if (forma_ == FormaDoBalanco::Analitica)
            quebraAnalitica(l, grupo, subGrupo);
        else if (grupo != grupoAnterior_ && iniciado_)
            fechaGrupo();
        totalGrupo_ += l.valor;
        totalSubGrupo_ += l.valor;
        grupoAnterior_ = grupo;
        subGrupoAnterior_ = subGrupo;
        // Kept for the closing row, which is emitted when a later entry, or encerra, ends this
        // group.
        textoGrupo_ = textoDe(l.grupo, l.descGrupo);
        textoSubGrupo_ = textoDe(l.subGrupo, l.descSubGrupo);
        tipoAnterior_ = l.tipo;
        iniciado_ = true;
    }

    // Closes the group still open, which no later entry will do, and then emits the summary. It
    // also runs when the company had no entry; the group row then has no text and all the totals
    // are zero.
    void encerra() {
        const bool analitica = forma_ == FormaDoBalanco::Analitica;
        if (analitica) {
            fechaSubGrupo();
            total(Rotulo::TotalGrupo, totalGrupo_);
            emite(Tipo::Traco);
        } else {
            fechaGrupo();
            emite(Tipo::Branco);
        }
        total(Rotulo::TotalDespesas, despesas_);
        emite(analitica ? Tipo::Igual : Tipo::Traco);
        total(Rotulo::Receitas, receitas_);
        total(Rotulo::Despesas, despesas_);
        // Negative when expenses exceed receipts: 1000 received and 1400 spent give -400.
        total(Rotulo::Saldo, receitas_ - despesas_);
        emite(analitica ? Tipo::Igual : Tipo::Traco);
    }

private:
    void emite(Tipo tipo, const QString& texto = QString(), Currency valor = {}) {
        saida_.item({tipo, texto, valor});
    }
    void total(Rotulo rotulo, Currency valor) { saida_.item({Tipo::Total, QString(), valor, rotulo}); }

    // Resets the sum as it emits it, so the next subgroup starts from zero. In the analytic form
    // the group's total is emitted and reset separately by the callers.
    void fechaSubGrupo() {
        emite(Tipo::Subgrupo, textoSubGrupo_, totalSubGrupo_);
        totalSubGrupo_ = Currency();
    }
    void fechaGrupo() {
        emite(Tipo::Grupo, textoGrupo_, totalGrupo_);
        totalGrupo_ = Currency();
    }

    // The first expense closes the receipts with their total.
    void fechaReceitas() {
        if (forma_ == FormaDoBalanco::Analitica) {
            fechaSubGrupo();
            total(Rotulo::TotalGrupo, totalGrupo_);
            totalGrupo_ = Currency();
            // Makes the first expense count as the start of a section: the analytic form gives it
            // a group header, and neither form closes a group for it.
            iniciado_ = false;
            emite(Tipo::Traco);
            total(Rotulo::TotalReceitas, receitas_);
            emite(Tipo::Igual);
        } else {
            fechaGrupo();
            iniciado_ = false;
            emite(Tipo::Branco);
            total(Rotulo::TotalReceitas, receitas_);
            emite(Tipo::Traco);
        }
        emite(Tipo::AbreDespesas);
    }

    // Emits what separates this entry from the one before. Going from 0001/0002 to 0001/0003
    // closes just the subgroup; going on to 0002 closes the subgroup, totals the group, draws a
    // rule and heads the new group.
    void quebraAnalitica(const LancamentoDoBalanco& l, const QString& grupo, const QString& subGrupo) {
        if (!iniciado_) emite(Tipo::CabecalhoGrupo, textoDe(l.grupo, l.descGrupo));
        if (grupo == grupoAnterior_) {
            if (subGrupo != subGrupoAnterior_) fechaSubGrupo();
            return;
        }
        // At the start of a section there is no open group to close, and the header has already
        // been emitted above.
        if (!iniciado_) return;
        fechaSubGrupo();
        total(Rotulo::TotalGrupo, totalGrupo_);
        emite(Tipo::Traco);
        emite(Tipo::CabecalhoGrupo, textoDe(l.grupo, l.descGrupo));
        totalGrupo_ = Currency();
    }

    FormaDoBalanco forma_;
    SaidaDoBalanco& saida_;
    Currency receitas_, despesas_, totalGrupo_, totalSubGrupo_;
    QString tipoAnterior_, grupoAnterior_, subGrupoAnterior_, textoGrupo_, textoSubGrupo_;
    bool iniciado_ = false;
};

const QString TracoDaTela(58, u'-');
const QString IgualDaTela(58, u'=');

// Each label is 17 characters long, which with 28 blanks and the 13 of the amount fills the 58 of
// a row. A new label has to keep that length.
QString rotuloDaTela(Rotulo rotulo) {
    switch (rotulo) {
    case Rotulo::TotalGrupo: return QStringLiteral("TOTAL GRUPO >>>>>");
    case Rotulo::TotalReceitas: return QStringLiteral("TOTAL RECEITA >>>");
    case Rotulo::TotalDespesas: return QStringLiteral("TOTAL DESPESAS >>");
    case Rotulo::Receitas: return QStringLiteral("RECEITA.........:");
    case Rotulo::Despesas: return QStringLiteral("DESPESAS........:");
    case Rotulo::Saldo: return QStringLiteral("SALDO...........:");
    }
    return {};
}

class Tela : public SaidaDoBalanco {
public:
    explicit Tela(FormaDoBalanco forma) : forma_(forma) {}
    QStringList linhas;

    void item(const ItemDoBalanco& i) override {
        switch (i.tipo) {
        case Tipo::AbreReceitas:
            // Draws its own rule because nothing stands above it. The expenses heading needs none,
            // as fechaReceitas has just emitted one.
            linhas << (forma_ == FormaDoBalanco::Analitica ? IgualDaTela : TracoDaTela)
                   << QStringLiteral(">>>>>>>>>>>>>>>>>>>>>>>> RECEITA <<<<<<<<<<<<<<<<<<<<<<<<<");
            return;
        case Tipo::AbreDespesas:
            linhas << QStringLiteral(">>>>>>>>>>>>>>>>>>>>>>>> DESPESAS <<<<<<<<<<<<<<<<<<<<<<<<");
            return;
        case Tipo::CabecalhoGrupo: linhas << i.texto; return;
        case Tipo::Subgrupo:
            // 5 + 33 + 7 + 13 = 58 characters; the group row reaches the same width with 33 + 12 +
            // 13, so the amounts share one column.
            linhas << QString(5, u' ') + TextoDoGrupo(i.texto) + QString(7, u' ') + CelulaDoValor(i.valor);
            return;
        case Tipo::Grupo: linhas << TextoDoGrupo(i.texto) + QString(12, u' ') + CelulaDoValor(i.valor); return;
        case Tipo::Total: linhas << rotuloDaTela(i.rotulo) + QString(28, u' ') + CelulaDoValor(i.valor); return;
        case Tipo::Traco: linhas << TracoDaTela; return;
        case Tipo::Igual: linhas << IgualDaTela; return;
        case Tipo::Branco: linhas << QString(); return;
        }
    }

private:
    FormaDoBalanco forma_;
};

}  // namespace

std::vector<LancamentoDoBalanco> LancamentosDoPeriodo(const db::Database& banco, const QDate& inicio,
                                                      const QDate& fim) {
    // TipoGrupo leads the order so that "C" entries precede "D" ones, as Passo requires. The
    // company is not filtered here, because its code is compared only after padding.
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT Empresa, TipoGrupo, Grupo, DescGrupo, SubGrupo, DescSubGrupo, Valor "
                       "FROM LancContaCorrente WHERE Data >= ? AND Data <= ? "
                       "ORDER BY TipoGrupo, DescGrupo, Grupo, DescSubGrupo, SubGrupo"),
        {inicio, fim});
    std::vector<LancamentoDoBalanco> lancamentos;
    for (; !rs.eof(); rs.moveNext())
        lancamentos.push_back({rs["Empresa"].toString(), rs["TipoGrupo"].toString(), rs["Grupo"].toString(),
                               rs["DescGrupo"].toString(), rs["SubGrupo"].toString(), rs["DescSubGrupo"].toString(),
                               rs["Valor"].toCurrency().rounded(2)});
    return lancamentos;
}

bool ExisteLancamentoDaEmpresa(const db::Database& banco, const QString& empresa, const QDate& inicio,
                               const QDate& fim) {
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT Empresa FROM LancContaCorrente WHERE Data >= ? AND Data <= ?"), {inicio, fim});
    // Stops at the first match; a period without entries of the company is read to its end.
    for (; !rs.eof(); rs.moveNext())
        if (MesmaEmpresa(rs["Empresa"].toString(), empresa)) return true;
    return false;
}

bool MesmaEmpresa(const QString& daLinha, const QString& digitada) {
    const QString formato = QStringLiteral("000");
    return ConsultasDeCaixa::Formatado(daLinha, formato) == ConsultasDeCaixa::Formatado(digitada, formato);
}

// The output is used by reference and must outlive the call. Entries of other companies reach
// antesDoLancamento but no total.
void PercorreBalanco(const std::vector<LancamentoDoBalanco>& lancamentos, const QString& empresa,
                     FormaDoBalanco forma, SaidaDoBalanco& saida) {
    Passo passo(forma, saida);
    for (const LancamentoDoBalanco& l : lancamentos) {
        saida.antesDoLancamento();
        if (MesmaEmpresa(l.empresa, empresa)) passo.lancamento(l);
    }
    passo.encerra();
}

QStringList LinhasDoBalanco(const std::vector<LancamentoDoBalanco>& lancamentos, const QString& empresa,
                            FormaDoBalanco forma) {
    Tela tela(forma);
    PercorreBalanco(lancamentos, empresa, forma, tela);
    return tela.linhas;
}

QString TextoDoGrupo(const QString& texto) { return relatorio::CelulaTexto(texto, 33); }

QString CelulaDoValor(Currency valor) { return relatorio::CelulaValor(valor, 13); }
