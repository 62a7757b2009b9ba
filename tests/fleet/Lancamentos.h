#pragma once

#include "Linhas.h"
#include "OutraMesa.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <functional>
#include <ostream>
#include <utility>

// Texts as the reader wrote them in the failure messages of the tests.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

// The rows the ledger windows and reports read, written as the registries would.
namespace lancamentos {

inline void veiculo(const db::Database& banco, const char* placa, const char* caminhao, const char* frota = "") {
    grava(banco, "Veiculo", {{"placa", placa}, {"caminhao", caminhao}, {"frota", frota}});
}

inline void historico(const db::Database& banco, const char* codigo, const QString& descricao, const char* tipo) {
    grava(banco, "Historico", {{"Codigo", codigo}, {"Descricao", descricao}, {"Tipo", tipo}});
}

inline void codigoENome(const db::Database& banco, const char* tabela, const char* codigo, const char* nome) {
    grava(banco, tabela, {{"codigo", codigo}, {"nome", nome}});
}

inline void doVeiculo(const db::Database& banco, const QString& codigo, const char* placa, const char* historico,
                      const char* valor, const QDate& data, const char* codigo2 = "") {
    db::Recordset rs = banco.openTable("LancVeiculo");
    rs.addNew();
    if (!codigo.isEmpty()) rs["Codigo"] = codigo;
    if (*codigo2) rs["Codigo2"] = codigo2;
    rs["Placa"] = placa;
    rs["Historico"] = historico;
    rs["Valor"] = valor;
    rs["Processamento"] = data;
    rs.update();
}

// Another desk in the middle of storing its rows (`grava`): `acao` runs while
// that desk's write is open, and the desk finishes it as this desk meets it.
inline void enquantoOutraMesaGrava(db::Database outra, const std::function<void(const db::Database&)>& grava,
                                   const std::function<void()>& acao) {
    enquantoOutraMesaEscreve(std::move(outra), grava, acao);
}

}  // namespace lancamentos
