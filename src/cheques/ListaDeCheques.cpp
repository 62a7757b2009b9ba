/*
 * Reads received cheques from a record set, writes them back, and lays them out as fixed-width
 * text lists. Two builders make the lists, one for settlement and one for a customer's sheet; both
 * go through the cheques once, opening a header when the due date changes and adding to a date sum
 * and a general sum. They do not sort, so the cheques must come already grouped by due date.
 * Amounts stay text until they are summed.
 */
#include "cheques/ListaDeCheques.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"

namespace {

constexpr int LarguraFicha = 114;

// The work table keeps no customer and no settlement.
bool temCampo(const db::Recordset& rs, const QString& nome) {
    for (int i = 0; i < rs.fieldCount(); ++i)
        if (rs.field(i).name().compare(nome, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString texto(const db::Recordset& rs, const char* campo) { return rs[QString::fromLatin1(campo)].toString(); }

// A null date becomes an invalid QDate, which the headers show as blanks and EscreveChequeRecebido
// stores as null again.
QDate data(const db::Recordset& rs, const char* campo) {
    const db::Field f = rs[QString::fromLatin1(campo)];
    return f.isNull() ? QDate() : f.toDate();
}

// A text column cut to its width; numbers are never cut, the line runs on.
QString esquerda(const QString& t, int largura) { return t.left(largura).leftJustified(largura); }
// Cuts from the right before padding on the left: in 8 places "123" gets five leading blanks, and
// "1234567890" becomes "12345678".
QString direita(const QString& t, int largura) { return t.left(largura).rightJustified(largura); }
QString numero(const QString& t, int largura) { return t.rightJustified(largura); }

// An amount text that is no number counts as nothing.
Currency quantia(const QString& valor) { return Currency::parse(valor).value_or(Currency()); }

QString contagem(int n) { return br::formatNumber(n, 0); }

// Ten blanks stand in for a missing date so that the header keeps its full width.
QString dataDaLinha(const QDate& dia) { return dia.isValid() ? br::formatDate(dia) : QString(10, u' '); }

// The key takes 40 characters with its separators: 3+1+10+1+15+1+8+1. Both lists count on this for
// their own widths.
QString colunasDaChave(const ChaveChequeRecebido& c) {
    return esquerda(c.codigo, 3) + u' ' + direita(c.agencia, 10) + u' ' + direita(c.conta, 15) + u' ' +
           direita(c.cheque, 8) + u' ';
}

// Counts and amounts of one due date and of the whole list.
struct Somas {
    int cheques = 0;
    Currency valor;
    void soma(Currency v) {
        ++cheques;
        valor += v;
    }
};

// Builds the settlement lists. An object serves for one list: the sums are not cleared at the
// start of monta, and the lines are moved out at its end.
class ListaDeBaixa {
public:
    explicit ListaDeBaixa(ValorNaLista valor) : valor_(valor) {}

    std::vector<LinhaDeCheque> monta(const std::vector<ChequeRecebido>& cheques) {
        // Empty means no cheque seen yet, which differs from a cheque without a due date: a first
        // cheque with no date still opens a header.
        std::optional<QDate> anterior;
        for (const ChequeRecebido& c : cheques) {
            if (!anterior || c.vencimento != *anterior) abreData(c.vencimento);
            anterior = c.vencimento;
            const Currency v = valorDaLinha(c);
            // 40 for the key, 49 for the drawer, a blank and 13 for the amount make the 103 of
            // LarguraDaListaDeBaixa.
            linha(colunasDaChave(c.chave) + esquerda(c.correntista, 49) + u' ' + numero(valorMostrado(c), 13), c.chave);
            data_.soma(v);
            geral_.soma(v);
        }
        // A date whose cheques sum to nothing shows no total; its count runs on into the next.
        if (!data_.valor.isZero()) fechaData(u'=');
        // Written for an empty list too, with a count and an amount of zero.
        linha(totais(QStringLiteral("TOTAL GERAL >>>>> "), geral_));
        linha(QString(LarguraDaListaDeBaixa, u'='));
        return std::move(linhas_);
    }

private:
    // What the totals add: the amount as its line shows it.
    Currency valorDaLinha(const ChequeRecebido& c) const {
        const Currency v = quantia(c.valor);
        // Rounding comes before summing so that the total matches the lines above it: three
        // cheques of 1,004 show 1,00 each and total 3,00, where the unrounded sum would show 3,01.
        return valor_ == ValorNaLista::ComoGuardado ? v : v.rounded(2);
    }
    QString valorMostrado(const ChequeRecebido& c) const {
        if (valor_ == ValorNaLista::ComoGuardado) return c.valor;
        // A text that is no number shows as a blank amount here, though its cheque is still
        // counted.
        return Currency::parse(c.valor) ? quantia(c.valor).toString(2) : QString();
    }
    void linha(const QString& t, std::optional<ChaveChequeRecebido> chave = {}) { linhas_.push_back({t, chave}); }
    static QString totais(const QString& rotulo, const Somas& s) {
        // Both labels passed in are 18 characters long, so the line comes to 20+10+42+18+13 = 103.
        return QStringLiteral("TOTAL DE CHEQUES >> ") + numero(contagem(s.cheques), 10) + QString(42, u' ') + rotulo +
               numero(s.valor.toString(2), 13);
    }
    void fechaData(QChar regua) {
        linha(QString());
        linha(totais(QStringLiteral("TOTAL DA DATA >>> "), data_));
        linha(QString(LarguraDaListaDeBaixa, regua));
        // The date sum is cleared only here, so a date that is not closed passes its count on.
        data_ = {};
    }
    void abreData(const QDate& dia) {
        // Also keeps the first header from being preceded by a total. After two cheques of 0,00 on
        // one date and one of 50,00 on the next, the second date's total reads 3 cheques and
        // 50,00.
        if (!data_.valor.isZero()) fechaData(u'-');
        linha(QString(31, u'*') + QStringLiteral(" Cheques com Vencimento no dia ") + dataDaLinha(dia) + u' ' +
              QString(30, u'*'));
        linha(QString());
    }

    ValorNaLista valor_;
    Somas data_, geral_;
    std::vector<LinhaDeCheque> linhas_;
};

// Builds the customer's sheet. Unlike the settlement list, it closes a date by its count and not
// its amount, so a date summing to zero still gets its total and no count runs on. It too serves
// for a single list.
class Ficha {
public:
    std::vector<LinhaDeCheque> monta(const std::vector<ChequeRecebido>& cheques) {
        std::optional<QDate> anterior;
        for (const ChequeRecebido& c : cheques) {
            if (!anterior || c.vencimento != *anterior) abreData(c.vencimento);
            anterior = c.vencimento;
            linha(colunasDaChave(c.chave) + esquerda(c.correntista, 50) + u' ' + esquerda(c.baixado, 1) + u' ' +
                      numero(c.valor, 13),
                  c.chave);
            const Currency v = quantia(c.valor);
            data_.soma(v);
            geral_.soma(v);
            // Only an exact "S" or "N" is sorted into settled or open. A cheque with another flag,
            // or none, enters the general total alone, so the two parts need not add up to it.
            if (c.baixado == QStringLiteral("S")) baixado_ += v;
            if (c.baixado == QStringLiteral("N")) aberto_ += v;
        }
        // The loop closes a date only when the next one opens, so the last date is closed here. An
        // empty list gets a date total of zero.
        linha(QStringLiteral(" "));
        linha(totalDaData());
        linha(regua());
        linha(QStringLiteral("TOTAL GERAL >>>>>>>  CHEQUES.: ") + numero(contagem(geral_.cheques), 10) + QString(38, u' ') +
              QStringLiteral("Total.....: ") + numero(geral_.valor.toString(2), 13));
        // 79 blanks bring this label under "Total.....: ", which follows 31+10+38 characters in
        // the line above.
        linha(QString(79, u' ') + QStringLiteral("Em Aberto.: ") + numero(aberto_.toString(2), 13));
        linha(QString(79, u' ') + QStringLiteral("Baixado...: ") + numero(baixado_.toString(2), 13));
        linha(regua());
        return std::move(linhas_);
    }

private:
    void linha(const QString& t, std::optional<ChaveChequeRecebido> chave = {}) { linhas_.push_back({t, chave}); }
    static QString regua() { return QString(LarguraFicha, u'-'); }
    QString totalDaData() const {
        return QStringLiteral("TOTAL DA DATA >>>>>  CHEQUES.: ") + numero(contagem(data_.cheques), 10) + QString(40, u' ') +
               QStringLiteral("VALOR...: ") + numero(data_.valor.toString(2), 13);
    }
    void abreData(const QDate& dia) {
        // The count is still zero at the first header, so no total comes before it.
        if (data_.cheques > 0) {
            linha(QStringLiteral(" "));
            linha(totalDaData());
            linha(regua());
        }
        data_ = {};
        linha(QStringLiteral(" "));
        linha(QString(30, u'*') + QStringLiteral(" Cheques com Vencimento no dia ") + dataDaLinha(dia) + u' ' +
              QString(42, u'*'));
        linha(QStringLiteral(" "));
    }

    Somas data_, geral_;
    Currency aberto_, baixado_;
    std::vector<LinhaDeCheque> linhas_;
};

}  // namespace

// Fills in the fields only: opening the row for adding or editing, and saving it, are left to the
// caller. The customer code and the settled flag are not written, although LeChequeRecebido reads
// them where they exist.
void EscreveChequeRecebido(db::Recordset& rs, const ChequeRecebido& c) {
    rs["Codigo"] = c.chave.codigo;
    rs["DescBanco"] = c.descBanco;
    rs["Agencia"] = c.chave.agencia;
    rs["DescAgencia"] = c.descAgencia;
    rs["Conta"] = c.chave.conta;
    rs["Cheque"] = c.chave.cheque;
    rs["Correntista"] = c.correntista;
    rs["Processamento"] = c.processamento.isValid() ? QVariant(c.processamento) : QVariant();
    rs["Valor"] = c.valor;
    rs["Vencimento"] = c.vencimento.isValid() ? QVariant(c.vencimento) : QVariant();
}

QString NomeDoCheque(const ChaveChequeRecebido& c) {
    // The four values go in with a single arg call, so a "%" sequence inside one of them is not
    // replaced by another.
    return QStringLiteral("Bco %1  Ag. %2  Conta %3  Cheque %4").arg(c.codigo, c.agencia, c.conta, c.cheque);
}

ChequeRecebido LeChequeRecebido(const db::Recordset& rs) {
    ChequeRecebido c;
    c.chave = {texto(rs, "Codigo"), texto(rs, "Agencia"), texto(rs, "Conta"), texto(rs, "Cheque")};
    c.descBanco = texto(rs, "DescBanco");
    c.descAgencia = texto(rs, "DescAgencia");
    c.correntista = texto(rs, "Correntista");
    c.valor = texto(rs, "Valor");
    c.vencimento = data(rs, "Vencimento");
    c.processamento = data(rs, "Processamento");
    // One test answers for both fields: a table with CodigoCliente is taken to have Baixado too.
    // Without them both texts stay empty.
    if (temCampo(rs, QStringLiteral("CodigoCliente"))) {
        c.codigoCliente = texto(rs, "CodigoCliente");
        c.baixado = texto(rs, "Baixado");
    }
    return c;
}

std::vector<ChequeRecebido> LeChequesRecebidos(const db::Database& banco, const QString& sql,
                                              const QVariantList& parametros) {
    // The rows are copied out, so the result does not depend on the record set. For the lists, the
    // statement itself must order by due date.
    std::vector<ChequeRecebido> cheques;
    for (db::Recordset rs = banco.openRecordset(sql, parametros); !rs.eof(); rs.moveNext())
        cheques.push_back(LeChequeRecebido(rs));
    return cheques;
}

std::vector<LinhaDeCheque> ListaParaBaixa(const std::vector<ChequeRecebido>& cheques, ValorNaLista valor) {
    return ListaDeBaixa(valor).monta(cheques);
}

std::vector<LinhaDeCheque> FichaDeCheques(const std::vector<ChequeRecebido>& cheques) { return Ficha().monta(cheques); }
