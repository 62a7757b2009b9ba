#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A small database of its own for the layer's tests: one table with every
// kind of column and a few indexes.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("teste.db");
        db::OpenOptions options;
        options.create = true;
        options.busyTimeoutMs = 50;
        database = db::Database::open(path, options);
        layout().create(database);
    }

    static db::Schema layout() {
        db::Schema schema;
        schema.table("Pessoa")
            .text("Codigo", 4).text("Nome", 20).text("Cidade", 20)
            .currency("Saldo").date("Nascimento").integer("Filhos").boolean("Ativo").dbl("Peso").memo("Obs")
            .uniqueIndex("Pessoa1", {"Codigo"})
            .index("Pessoa2", {"Nome"})
            .index("Pessoa3", {"Cidade", "Nome"});
        return schema;
    }

    db::Database second() const {
        db::OpenOptions options;
        options.busyTimeoutMs = 50;
        return db::Database::open(path, options);
    }

    void addPessoa(const QString& codigo, const QVariant& nome, const QVariant& cidade = QVariant()) {
        db::Recordset rs = database.openTable("Pessoa");
        rs.addNew();
        rs["Codigo"] = codigo;
        rs["Nome"] = nome;
        rs["Cidade"] = cidade;
        rs.update();
    }

    // Another desk holds the file (Ana stored first), and this desk gives up
    // waiting for it at once, counting its waits.
    db::Database holdTheFile(int& waits) {
        addPessoa("0001", "Ana");
        database.connection()->setBusyWait([&waits](int) {
            ++waits;
            return false;
        });
        db::Database other = second();
        other.execute("BEGIN EXCLUSIVE");
        return other;
    }

    static int errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const db::Error& e) {
            return e.number();
        }
        return 0;
    }

    QTemporaryDir dir;
    QString path;
    db::Database database;
};
