#include "accounts/Tabelas.h"

#include "platform/db/Schema.h"

void DeclaraTabelasContas(db::Schema& schema) {
    // A tree of accounts: Pai names the parent (empty at the top) and
    // Contabil the dotted number derived from the tree.
    schema.table("PlanoConta")
        .text("Codigo", 4)
        .text("Descricao", 40)
        .text("Pai", 4)
        .text("Tipo", 1)
        .longInt("Nivel")
        .text("Contabil", 50)
        .uniqueIndex("PlanoConta1", {"Codigo"});

    // One row per family of the chart (the children of one account; the
    // top-level accounts are a family too): the level of its members and
    // their number. The width of a level's positions comes from its largest family.
    schema.query("FilhosPorConta",
                 "SELECT Nivel, COUNT(*) AS Filhos FROM PlanoConta GROUP BY COALESCE(Pai, ''), Nivel");

    // Account groups and their subgroups, a classification of two levels.
    schema.table("GrupoF")
        .text("Codigo", 4)
        .text("Descricao", 30)
        .text("Tipo", 1)
        .uniqueIndex("GrupoF1", {"Codigo"})
        .index("grupof2", {"Descricao"});

    // Subgroup codes run across all groups, so the code alone is unique.
    schema.table("SubGrupof")
        .text("CodGrupo", 4)
        .text("DescGrupo", 30)
        .text("CodSubGrupo", 4)
        .text("DescSubGrupo", 30)
        .uniqueIndex("SubGrupof3", {"CodGrupo", "CodSubGrupo"})
        .index("SubGrupof4", {"CodGrupo", "DescSubGrupo"})
        .uniqueIndex("SubGrupof5", {"CodSubGrupo"})
        .index("SubGrupof6", {"CodGrupo", "DescSubGrupo"});

    // Masked fields hold the box's text with its literals and "_" prompts.
    schema.table("Empresa")
        .text("Codigo", 3)
        .text("Empresa", 40)
        .text("Abreviacao", 25)
        .text("Endereco", 50)
        .text("Bairro", 30)
        .text("Cidade", 45)
        .text("Uf", 2)
        .text("Cep", 11)
        .text("Cgc", 18)
        .text("Inscricao", 20)
        .text("Telefone", 13)
        .text("Fax", 9)
        .text("Banco", 3)
        .text("DescBanco", 50)
        .text("Agencia", 10)
        .text("DescAgencia", 50)
        .text("Conta", 15)
        .text("DescConta", 40)
        .uniqueIndex("Empresa1", {"Codigo"})
        .index("empresa2", {"Empresa"})
        .index("empresa3", {"Abreviacao"});

    // An account is its bank, agency and number; Codigo is the bank's code.
    // Limits, balances and totals are amount text ("1.234,56").
    schema.table("ContaCorrente")
        .text("codigo", 3)
        .text("descbanco", 50)
        .text("agencia", 10)
        .text("descagencia", 50)
        .text("conta", 15)
        .text("correntista", 40)
        .text("limitec", 20)
        .text("limitet", 20)
        .text("saldoinicial", 20)
        // The balances and totals every bank entry, its reconciliation and
        // their reversals move (MovimentaContaNoSentido).
        .text("saldoatual", 20)
        .recomputedByOtherWrites()
        .text("saldocinicial", 20)
        .text("saldocatual", 20)
        .recomputedByOtherWrites()
        .text("totalcredito", 20)
        .recomputedByOtherWrites()
        .text("totaldebito", 20)
        .recomputedByOtherWrites()
        .boolean("balancofinal")
        .index("ContaCorrente2", {"correntista", "conta"})
        .uniqueIndex("ContaCorrente3", {"codigo", "agencia", "conta"});
}
