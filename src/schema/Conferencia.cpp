/*
 * Decides whether a database file may serve the program and, on request, brings an older one to
 * the current layout. An examination looks for damage first, then compares the file with the
 * declared schema and turns the differences into a refusal or a record of gaps. The start-up check
 * uses the quick examination and throws on a refusal or a pending upgrade, while the upgrade uses
 * the full one and touches the schema only when nothing was refused.
 */
#include "schema/Conferencia.h"

#include "core/BancoDados.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "schema/Esquema.h"

namespace {

// Without them nobody logs in.
const QStringList TabelasDeEntrada = {QStringLiteral("Parametros"), QStringLiteral("Usuario")};

enum class Verificacao {
    Rapida,    // pages and rows, every start of the program
    Completa,  // also every index under the program's text comparison
};

// A few items are enough to tell what is wrong.
QString resumo(const QStringList& itens) {
    // Seven items give the first five followed by " e mais 2"; exactly five give no suffix.
    constexpr int Mostrados = 5;
    QString texto = itens.mid(0, Mostrados).join(QStringLiteral(", "));
    if (itens.size() > Mostrados) texto += QStringLiteral(" e mais %1").arg(itens.size() - Mostrados);
    return texto;
}

QString lista(const QStringList& nomes) {
    QStringList citados;
    for (const QString& nome : nomes) citados << QStringLiteral("'%1'").arg(nome);
    return resumo(citados);
}

QString umOuVarios(const QStringList& nomes, const QString& um, const QString& varios) {
    return (nomes.size() == 1 ? um : varios).arg(lista(nomes));
}

// Damage and a foreign layout share this error number, so only the reason tells them apart.
FalhaDeBanco recusado(const QString& motivo) { return {db::ErrCannotOpen, motivo}; }

std::optional<FalhaDeBanco> dano(const db::Database& banco, Verificacao verificacao) {
    const QStringList problemas =
        verificacao == Verificacao::Completa ? db::integrityProblems(banco) : db::quickCheckProblems(banco);
    if (problemas.isEmpty()) return std::nullopt;
    return recusado(QStringLiteral("está danificado: %1").arg(problemas.first()));
}

// The fields of a table's first index are those its rows are known by: a
// table of the same name without them belongs to something else.
QStringList chavesQueFaltam(const db::Schema& esquema, const db::SchemaGaps& faltas) {
    QStringList chaves;
    for (const db::TableDef& tabela : esquema.tables()) {
        if (tabela.indexes().empty()) continue;
        // Gaps name a field as "table.field", so the text built here must match that form exactly.
        // For Agencia, whose first declared index is on codigo and agencia, a missing number is
        // reported as "Agencia.agencia". Declaring another index first would change which missing
        // fields refuse a file.
        for (const QString& campo : tabela.indexes().front().fields)
            if (faltas.fields.contains(tabela.name() + '.' + campo)) chaves << tabela.name() + '.' + campo;
    }
    return chaves;
}

// The first test that fails gives the reason, so a file with both later objects and unknown tables
// is reported as newer. Gaps that pass all four tests are left for an upgrade to fill.
std::optional<FalhaDeBanco> recusaDoLayout(const db::Schema& esquema, const db::SchemaGaps& faltas) {
    if (!faltas.laterObjects.isEmpty())
        return recusado(QStringLiteral("é de uma versão mais nova do programa (tem %1, que esta versão não conhece)")
                            .arg(lista(faltas.laterObjects)));
    if (!faltas.extraTables.isEmpty())
        return recusado(umOuVarios(faltas.extraTables, QStringLiteral("tem a tabela %1, que não é deste sistema"),
                                   QStringLiteral("tem as tabelas %1, que não são deste sistema")));
    // Without this test, a missing Usuario would count as an ordinary gap and the upgrade would
    // create the table instead of refusing the file.
    QStringList semEntrada;
    for (const QString& tabela : TabelasDeEntrada)
        if (faltas.tables.contains(tabela)) semEntrada << tabela;
    if (!semEntrada.isEmpty())
        return recusado(umOuVarios(semEntrada, QStringLiteral("não tem a tabela %1"), QStringLiteral("não tem as tabelas %1")));
    const QStringList chaves = chavesQueFaltam(esquema, faltas);
    if (!chaves.isEmpty())
        return recusado(umOuVarios(chaves, QStringLiteral("não tem o campo-chave %1"), QStringLiteral("não tem os campos-chave %1")));
    return std::nullopt;
}

// The file as this build sees it: refused, or this system's with what its layout lacks.
struct Exame {
    std::optional<FalhaDeBanco> recusa;
    db::SchemaGaps faltas;
};

Exame examina(const db::Database& banco, Verificacao verificacao, const db::Schema& esquema) {
    // A damaged file is not compared with the schema, so its gaps stay empty beside the refusal.
    if (auto falha = dano(banco, verificacao)) return {falha, {}};
    Exame exame;
    exame.faltas = db::schemaGaps(banco, esquema);
    exame.recusa = recusaDoLayout(esquema, exame.faltas);
    return exame;
}

// What an upgrade would bring, named for the person who has to run it.
QString pendencias(const db::SchemaGaps& faltas) {
    QStringList itens;
    auto cita = [&itens](const QStringList& nomes, const QString& forma) {
        for (const QString& nome : nomes) itens << forma.arg(nome);
    };
    // The order matters because the summary cuts after five: three tables and four fields show the
    // three tables, two fields and " e mais 2".
    cita(faltas.tables, QStringLiteral("tabela '%1'"));
    cita(faltas.fields, QStringLiteral("campo '%1'"));
    cita(faltas.queries, QStringLiteral("consulta '%1'"));
    cita(faltas.indexes, QStringLiteral("índice '%1'"));
    cita(faltas.otherIndexes, QStringLiteral("índice '%1' com outras chaves"));
    cita(faltas.otherQueries, QStringLiteral("consulta '%1' com outra definição"));
    return resumo(itens);
}

}  // namespace

Atualizacao AtualizaBanco(const db::Database& banco) {
    const db::Schema esquema = EsquemaDoBanco();
    const Exame exame = examina(banco, Verificacao::Completa, esquema);
    // Returning here keeps a refused file unwritten; the gaps go back only as information.
    if (exame.recusa) return {exame.recusa, exame.faltas};
    return {std::nullopt, db::upgradeSchema(banco, esquema)};
}

std::optional<QString> PreparaBancoRestaurado(const db::Database& banco) {
    const Atualizacao atualizacao = AtualizaBanco(banco);
    // Only a refusal blocks the restore; differences the upgrade merely reports are not passed on.
    if (!atualizacao.recusa) return std::nullopt;
    return atualizacao.recusa->motivo;
}

void ConfereBancoDoPrograma() {
    const QString caminho = CaminhoDoBancoConfigurado();
    const Exame exame = examina(db::Database::open(caminho), Verificacao::Rapida, EsquemaDoBanco());
    // Both values go into one arg call, so a percent sign in the path is not taken for a
    // placeholder.
    if (exame.recusa)
        throw db::Error(exame.recusa->numero, QStringLiteral("O banco de dados '%1' %2.").arg(caminho, exame.recusa->motivo));
    if (exame.faltas.needsUpgrade())
        throw db::Error(db::ErrObjectNotFound,
                        QStringLiteral("O banco de dados '%1' é de uma versão anterior do programa (falta ou difere: %2).\n"
                                       "Atualize-o com a ferramenta novobanco: novobanco --atualiza \"%1\"")
                            .arg(caminho, pendencias(exame.faltas)));
}
