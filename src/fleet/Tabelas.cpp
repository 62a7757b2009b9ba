#include "fleet/Tabelas.h"

#include "platform/db/Schema.h"

void DeclaraTabelasFrota(db::Schema& schema) {
    // The vehicle ledger. Two numbering series share it: Codigo for entries
    // made by hand and waybill postings, Codigo2 for rows written by closings.
    // Valor is amount text as typed ("1.234,56").
    schema.table("LancVeiculo")
        .text("Codigo", 6)
        .text("Codigo2", 6)
        .text("Placa", 8)
        .text("DescVeiculo", 50)
        .date("Processamento")
        .text("Historico", 3)
        .text("DescHistorico", 30)
        .text("Valor", 20)
        .text("Responsavel", 4)
        .text("DescResponsavel", 50)
        .text("Observacoes", 255)
        .text("Viagem", 6)
        .text("Fornecedor", 5)
        .text("Documento", 15)
        .integer("Parcela")
        .text("CodigoVenda", 6)
        .dbl("km")
        .dbl("litros")
        .uniqueIndex("LancVeiculo1", {"Codigo"})
        .uniqueIndex("LancVeiculo6", {"Codigo2"})
        .index("LancVeiculo13", {"Fornecedor", "Documento", "Parcela"})
        .index("lancveiculo14", {"Viagem"});
}
