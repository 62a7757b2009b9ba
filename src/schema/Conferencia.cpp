#include "schema/Conferencia.h"

#include "core/BancoDados.h"
#include "platform/db/Check.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "schema/Esquema.h"

namespace {

// A few names are enough to tell what is missing.
QString lista(const QStringList& nomes) {
    constexpr int Mostrados = 5;
    QStringList citados;
    for (const QString& nome : nomes.mid(0, Mostrados)) citados << QStringLiteral("'%1'").arg(nome);
    QString texto = citados.join(QStringLiteral(", "));
    if (nomes.size() > Mostrados) texto += QStringLiteral(" e mais %1").arg(nomes.size() - Mostrados);
    return texto;
}

}  // namespace

std::optional<FalhaDeBanco> FalhaDoBanco(const db::Database& banco, Verificacao verificacao) {
    const QStringList problemas =
        verificacao == Verificacao::Completa ? db::integrityProblems(banco) : db::quickCheckProblems(banco);
    if (!problemas.isEmpty()) return FalhaDeBanco{db::ErrCannotOpen, QStringLiteral("está danificado: %1").arg(problemas.first())};
    const db::Schema esquema = EsquemaDoBanco();
    const db::SchemaGaps faltas = db::schemaGaps(banco, esquema);
    auto incompleto = [](const QString& motivo) { return FalhaDeBanco{db::ErrObjectNotFound, motivo}; };
    if (faltas.tables.size() == qsizetype(esquema.tables().size()))
        return incompleto(QStringLiteral("não tem nenhuma tabela deste programa"));
    if (!faltas.tables.isEmpty())
        return incompleto((faltas.tables.size() == 1 ? QStringLiteral("não tem a tabela %1") : QStringLiteral("não tem as tabelas %1"))
                              .arg(lista(faltas.tables)));
    if (!faltas.fields.isEmpty())
        return incompleto((faltas.fields.size() == 1 ? QStringLiteral("não tem o campo %1") : QStringLiteral("não tem os campos %1"))
                              .arg(lista(faltas.fields)));
    return std::nullopt;
}

std::optional<QString> RecusaDoBancoRestaurado(const db::Database& banco) {
    const auto falha = FalhaDoBanco(banco, Verificacao::Completa);
    if (!falha) return std::nullopt;
    return falha->motivo;
}

void ConfereBancoDoPrograma() {
    const QString caminho = CaminhoDoBancoConfigurado();
    const auto falha = FalhaDoBanco(db::Database::open(caminho), Verificacao::Rapida);
    if (falha) throw db::Error(falha->numero, QStringLiteral("O banco de dados '%1' %2.").arg(caminho, falha->motivo));
}
