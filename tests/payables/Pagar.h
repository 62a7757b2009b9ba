#pragma once

#include "Linhas.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

// Rows the payables tests start from.
namespace pagar {

using ::Campos;
using ::grava;

// Company 001 "Silva", document type 001 "Nota Fiscal", supplier 00012
// "Pneus Sul", budget accounts 0101 "Pneus" and 0012 "Adiantamentos",
// authoriser 001 "Carlos".
inline void cadastros(const db::Database& banco) {
    grava(banco, "Empresa", {{"Codigo", "001"}, {"Empresa", "Transportes Silva Ltda"}, {"Abreviacao", "Silva"}});
    grava(banco, "TipoDocumento", {{"Codigo", "001"}, {"Descricao", "Nota Fiscal"}});
    grava(banco, "Fornecedores", {{"Codigo", "00012"}, {"Fornecedor", "Pneus Sul Ltda"}, {"Fantasia", "Pneus Sul"}});
    grava(banco, "PlanoConta", {{"Codigo", "0101"}, {"Descricao", "Pneus"}, {"Tipo", "D"}, {"Nivel", 1}});
    grava(banco, "PlanoConta", {{"Codigo", "0012"}, {"Descricao", "Adiantamentos"}, {"Tipo", "D"}, {"Nivel", 1}});
    grava(banco, "Autorizacao", {{"Codigo", "001"}, {"Nome", "Carlos"}});
}

}  // namespace pagar

namespace pagar {

// A stored title: number, budget account, amount; unpaid, due 10/02/2026.
inline void titulo(const db::Database& banco, const QString& controle, const QString& grupo = QStringLiteral("0101"),
                   const QString& valor = QStringLiteral("1.500,00"), Campos extra = {}) {
    db::Recordset rs = banco.openTable(QStringLiteral("ContaPagar"));
    rs.addNew();
    const Campos campos = {{"Controle", controle},
                           {"Empresa", "001"},
                           {"DescEmpresa", "Silva"},
                           {"Documento", "NF" + controle},
                           {"TipoDoc", "001"},
                           {"DescTipoDoc", "Nota Fiscal"},
                           {"Fornecedor", "00012"},
                           {"DescFornecedor", "Pneus Sul"},
                           {"Grupo", grupo},
                           {"DescGrupo", "Pneus"},
                           {"Emissao", "01/02/2026"},
                           {"Processamento", "02/02/2026"},
                           {"Data", "10/02/2026"},
                           {"Valor", valor},
                           {"ValorAtual", valor},
                           {"Autoriza", "001"},
                           {"DescAutoriza", "Carlos"},
                           {"Observacao", "Pneus novos"},
                           {"QuantidadeParcelas", "01"},
                           {"Baixado", "N"}};
    for (const auto& [campo, v] : campos) rs[QString::fromLatin1(campo)] = v;
    for (const auto& [campo, v] : extra) rs[QString::fromLatin1(campo)] = v;
    rs.update();
}

// The "020" row of a title.
inline void fichaDoTitulo(const db::Database& banco, const QString& codigo, const QString& controle,
                          const QString& historico = QStringLiteral("020")) {
    grava(banco, "LancFornecedor",
          {{"Codigo2", codigo},
           {"Cliente", "00012"},
           {"Valor", "1.500,00"},
           {"Historico", historico},
           {"CodigoVenda", controle}});
}

inline int linhas(const db::Database& banco, const QString& tabela) { return banco.openTable(tabela).recordCount(); }

// A supplier's bill 12345678 stored one way, then a bill stored again: the
// same bill, whole or split, is never a second payable; the next bill is.
struct SegundaConta {
    const char* nome;
    const char* primeira;  // the instalments of bill 12345678 ("01": whole)
    const char* documento;
    const char* parcelas;
    int guardadas;  // titles the second save stores
};
inline constexpr SegundaConta SegundasContas[] = {
    {"whole, then split", "01", "12345678", "03", 0},   {"split, then whole", "03", "12345678", "01", 0},
    {"split, then split", "03", "12345678", "02", 0},   {"whole, then whole", "01", "12345678", "01", 0},
    {"the next bill whole", "03", "12345679", "01", 1}, {"the next bill split", "03", "12345679", "02", 2},
};

// Every case through a window: `guarda` stores one bill (its document and
// instalments) as the window does, `mensagens` is what the window said so far,
// and `aviso` what it says of a bill stored already.
inline void confereSegundasContas(const db::Database& banco, const QString& aviso,
                                  const std::function<void(const char*, const char*)>& guarda,
                                  const std::function<QStringList()>& mensagens) {
    for (const SegundaConta& c : SegundasContas) {
        SCOPED_TRACE(c.nome);
        banco.execute(QStringLiteral("DELETE FROM ContaPagar"));
        guarda("12345678", c.primeira);
        const int antes = linhas(banco, QStringLiteral("ContaPagar"));
        const qsizetype ditas = mensagens().size();
        guarda(c.documento, c.parcelas);
        EXPECT_EQ(linhas(banco, QStringLiteral("ContaPagar")), antes + c.guardadas);
        EXPECT_EQ(mensagens().mid(ditas).contains(aviso), c.guardadas == 0);
    }
}

}  // namespace pagar
