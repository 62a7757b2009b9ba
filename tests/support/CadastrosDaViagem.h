#pragma once

#include "Linhas.h"

// The registries a trip's document names: its sender and receiver, its
// nature, the city it is issued in and the places it loads and unloads.
inline void gravaCadastrosDaViagem(const db::Database& banco) {
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}, {"Fisica", true}});
    grava(banco, "Clientes", {{"Codigo", "0002"}, {"Nome", "Cerealista Bom Grão"}, {"Juridica", true}});
    grava(banco, "Natureza", {{"Codigo", "0001"}, {"Descricao", "Transporte"}});
    grava(banco, "Cidade", {{"Municipio", "Campinas"}, {"Estado", "SP"}});
    grava(banco, "LocalEC", {{"Codigo", "0001"}, {"Descricao", "Fazenda Boa Vista"}});
    grava(banco, "LocalEC", {{"Codigo", "0002"}, {"Descricao", "Porto de Santos"}});
}
