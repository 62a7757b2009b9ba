#include "registries/Numeracao.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableInfo.h"
#include "platform/value/BrazilianText.h"

#include <algorithm>
#include <optional>

namespace {

// Names reach a statement only as the file spells them, after the file has
// shown they are its own.
struct NomesConferidos {
    QString tabela;
    QString campo;
};

NomesConferidos confere(const db::Database& banco, const QString& tabela, const QString& campo) {
    return {banco.storedTableName(tabela), banco.storedColumnName(tabela, campo)};
}

QString semCoringas(QString texto) {
    texto.replace(u'\\', QStringLiteral("\\\\"));
    texto.replace(u'%', QStringLiteral("\\%"));
    texto.replace(u'_', QStringLiteral("\\_"));
    return texto;
}

// A code of a numbered series: digits, zeros among them (a code of zeros
// typed is as much a code as any other). A proposal never read is an empty
// box, never a code of zeros.
bool ehCodigo(const QString& texto) {
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

QString proximoDaSerie(const db::Database& banco, const SerieDeCodigos& serie) {
    const qint64 numero = ProximoCodigo(banco, serie.tabela, serie.campo, serie.inicio);
    const QString codigo = QStringLiteral("%1").arg(numero, serie.digitos ? serie.digitos : serie.largura, 10, QChar(u'0'));
    if (codigo.size() > serie.largura) ErroCodigosEsgotados();
    return codigo;
}

}  // namespace

qint64 ProximoCodigo(const db::Database& banco, const QString& tabela, const QString& campo, qint64 inicio) {
    const NomesConferidos nomes = confere(banco, tabela, campo);
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT MAX(CAST(%1 AS INTEGER)) FROM %2 WHERE IsNumeric(%1) <> 0").arg(nomes.campo, nomes.tabela));
    if (rs.eof() || rs.field(0).isNull()) return inicio;
    return std::max<qint64>(rs.field(0).toLongLong(), 0) + 1;
}

bool LeProximoCodigo(qint64& codigo, const std::function<qint64()>& le,
                        const std::function<void(const db::Error&)>& reporta) {
    try {
        codigo = le();
        return true;
    } catch (const db::Error& erro) {
        // A number read before may be stored by now: what could not be read
        // is no proposal at all.
        codigo = SemProposta;
        if (!erro.heldByAnotherDesk()) reporta(erro);
        return false;
    }
}

void PassaDoGravado(qint64& proposta, const QString& gravado) {
    proposta = std::max(proposta, gravado.toLongLong() + 1);
}

QString AvisoDeNumeroTomado(const NomesDoNumero& nomes, const QString& mostrado, const QString& gravado) {
    if (!ehCodigo(mostrado) || mostrado.toLongLong() == gravado.toLongLong()) return QString();
    return QStringLiteral("Atenção!!! O %1 %2 foi usado por outro usuário. %3 com o %1 %4.")
        .arg(nomes.numero, mostrado, nomes.gravada, gravado);
}

QString RegistraNumeroGravado(qint64& proposta, const NomesDoNumero& nomes, const QString& mostrado, const QString& gravado) {
    PassaDoGravado(proposta, gravado);
    return AvisoDeNumeroTomado(nomes, mostrado, gravado);
}

QString InsereComProximoCodigo(const db::Database& banco, const QString& tabela, const QString& campo, int largura,
                               qint64 inicio, const std::function<void(db::Recordset&)>& preenche) {
    db::Recordset rs = banco.openTable(tabela);
    return InsereComProximoCodigo(banco, rs, {tabela, campo, largura, inicio}, QString(), preenche);
}

QString InsereComProximoCodigo(const db::Database& banco, db::Recordset& rs, const SerieDeCodigos& serie,
                               const QString& primeiro,
                               const std::function<void(db::Recordset&)>& preenche) {
    constexpr int Tentativas = 10;
    QString codigo = ehCodigo(primeiro) ? primeiro : QString();
    for (int tentativa = 1;; ++tentativa) {
        if (codigo.isEmpty()) codigo = proximoDaSerie(banco, serie);
        try {
            rs.addNew();
            rs[serie.campo] = codigo;
            preenche(rs);
            rs.update();
            return codigo;
        } catch (const db::Error& erro) {
            if (rs.editMode() != db::EditMode::None) rs.cancelUpdate();
            if (!erro.duplicateKey() || tentativa == Tentativas) throw;
            codigo.clear();
        }
    }
}

QString CodigoDaProposta(qint64 proposta, int largura) {
    return proposta == SemProposta ? QString() : FormataCodigo(proposta, largura);
}

QString FormataCodigo(qint64 numero, int largura) {
    const QString codigo = QStringLiteral("%1").arg(numero, largura, 10, QChar(u'0'));
    return codigo.size() > largura ? QString() : codigo;
}

QString CodigoDigitado(const QString& texto, int largura) {
    const std::optional<double> numero = br::parseNumber(texto);
    if (!numero) return texto;
    const QString codigo = FormataCodigo(qint64(*numero), largura);
    return codigo.isEmpty() ? texto : codigo;
}

QString MensagemCodigosEsgotados() {
    return QStringLiteral("Atenção!!! Não há mais códigos livres neste cadastro: o próximo código não cabe no campo.");
}

void ErroCodigosEsgotados() { throw CodigosEsgotados(); }

QStringList NomesComPrefixo(const db::Database& banco, const QString& tabela, const QString& campo,
                            const QString& prefixo, int limite, const CampoIgual& onde) {
    const NomesConferidos nomes = confere(banco, tabela, campo);
    // The engine does not narrow a Like to the name index, so the names that
    // begin with the prefix are first taken as a range of that index: from the
    // prefix itself up to the prefix followed by the highest character, which
    // the file's text order puts after every name the prefix begins. The Like
    // then keeps exactly the names it always kept.
    const QString depoisDoPrefixo = prefixo + QChar(0xFFFF);
    QString condicao;
    QVariantList valores{prefixo, depoisDoPrefixo, semCoringas(prefixo) + u'%'};
    if (!onde.campo.isEmpty()) {
        condicao = QStringLiteral(" AND %1 = ?").arg(confere(banco, tabela, onde.campo).campo);
        valores << onde.valor;
    }
    valores << limite;
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 >= ? AND %1 < ? AND %1 LIKE ? ESCAPE '\\'%3 ORDER BY %1 LIMIT ?")
            .arg(nomes.campo, nomes.tabela, condicao),
        valores);
    QStringList nomesEncontrados;
    for (; !rs.eof(); rs.moveNext()) nomesEncontrados << rs.field(0).toString();
    return nomesEncontrados;
}
