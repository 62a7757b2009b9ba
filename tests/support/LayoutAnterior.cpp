/*
 * Produces a database with an older layout and tells whether a file's layout equals the one
 * today's schema creates. The older schema is derived from today's, with the differing parts
 * written by hand, so other tables follow later changes by themselves. Comparison goes through
 * text: both files are turned into sorted lines by the same function, and a difference counts only
 * if those lines show it.
 */
#include "LayoutAnterior.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableInfo.h"
#include "schema/Esquema.h"

#include <QSet>
#include <QTemporaryDir>

db::Schema EsquemaAnterior() {
    const db::Schema hoje = EsquemaDoBanco();
    db::Schema anterior;
    anterior.table("Parametros").text("Titulo", 50).dbl("Juros");
    anterior.table("Usuario")
        .text("Nome", 30)
        .text("Senha", 128)
        .index("Usuario1", {"Nome"})
        .index("Usuario2", {"Senha", "Nome"});
    // Two of the names are declared above in their older form and Vendedor must stay absent;
    // copying any of them would bring in today's definition.
    for (const db::TableDef& tabela : hoje.tables())
        if (!QStringList{"Parametros", "Usuario", "Vendedor"}.contains(tabela.name())) anterior.table(tabela.name()) = tabela;
    for (const db::QueryDef& consulta : hoje.queries())
        if (consulta.name != "FilhosPorConta") anterior.query(consulta.name, consulta.sql);
    return anterior;
}

void CriaBancoAnterior(const QString& caminho) {
    db::OpenOptions criar;
    criar.create = true;
    const db::Database banco = db::Database::open(caminho, criar);
    EsquemaAnterior().create(banco);
    banco.execute("INSERT INTO Parametros (Titulo, Juros) VALUES ('Antiga', 0)");
    banco.execute("INSERT INTO Usuario (Nome, Senha) VALUES ('Admin', 'x')");
    // Cor is copied from today's schema, so this statement depends on the present names of its
    // columns.
    banco.execute("INSERT INTO Cor (Codigo, Descricao) VALUES ('001', 'Azul'), ('002', 'Verde')");
}

QStringList LayoutDoArquivo(const db::Database& banco) {
    QStringList linhas;
    for (const QString& nome : banco.tableNames()) {
        const db::TableInfo& tabela = *banco.table(nome);
        linhas << "tabela " + tabela.name;
        // The position of a field is not written, so one added at the end of a table equals one
        // declared in the middle. A type of -1 stands for a column with no recognised type.
        for (const db::ColumnInfo& campo : tabela.columns)
            linhas << QStringLiteral("campo %1.%2 tipo %3 tamanho %4")
                          .arg(tabela.name, campo.name)
                          .arg(campo.type ? int(*campo.type) : -1)
                          .arg(campo.size);
        for (const db::IndexInfo& indice : tabela.indexes) {
            QStringList chaves;
            // The index holds positions in the table's column list. Key order is kept, so (Senha,
            // Nome) and (Nome, Senha) give different lines.
            for (int coluna : indice.columns) chaves << tabela.columns[size_t(coluna)].name;
            linhas << QStringLiteral("índice %1.%2 (%3)%4").arg(tabela.name, indice.name, chaves.join(", "),
                                                               indice.unique ? " único" : "");
        }
    }
    // Saved queries are stored as views, so their names are read from SQLite's own catalogue.
    db::Recordset consultas = banco.openRecordset("SELECT name FROM sqlite_schema WHERE type = 'view'");
    for (; !consultas.eof(); consultas.moveNext())
        linhas << "consulta " + consultas.field(0).toString() + ": " + banco.savedQuery(consultas.field(0).toString())->sql;
    // Sorting makes the result independent of the order in which objects were created.
    linhas.sort();
    return linhas;
}

::testing::AssertionResult LayoutDeBancoNovo(const db::Database& banco) {
    // Declared before `novo`, so it is destroyed after it and the folder outlives that database
    // object.
    QTemporaryDir pasta;
    db::OpenOptions criar;
    criar.create = true;
    const db::Database novo = db::Database::open(pasta.filePath("Novo.mdb"), criar);
    EsquemaDoBanco().create(novo);
    const QStringList esperado = LayoutDoArquivo(novo);
    const QStringList encontrado = LayoutDoArquivo(banco);
    if (esperado == encontrado) return ::testing::AssertionSuccess();
    // Lists the lines of `de` that `em` lacks. Called both ways, it shows a changed object twice:
    // today's form as missing and the file's form as left over.
    auto falta = [](const QStringList& de, const QStringList& em) {
        const QSet<QString> tem(em.begin(), em.end());
        QStringList linhas;
        for (const QString& linha : de)
            if (!tem.contains(linha)) linhas << "  " + linha;
        return linhas.join('\n');
    };
    return ::testing::AssertionFailure() << "falta no arquivo:\n"
                                         << falta(esperado, encontrado).toStdString() << "\nsobra no arquivo:\n"
                                         << falta(encontrado, esperado).toStdString();
}
