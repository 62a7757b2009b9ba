#pragma once

#include "Linhas.h"

#include <QDate>

// A bank-account entry of a company in a budget group and subgroup, each
// with a document number of its own.
inline void lancamento(const db::Database& banco, const char* empresa, const char* tipo, const char* grupo,
                       const char* descGrupo, const char* subGrupo, const char* descSubGrupo, const char* valor,
                       const QDate& data) {
    static int documento = 0;
    grava(banco, "LancContaCorrente",
          {{"Empresa", empresa}, {"TipoGrupo", tipo}, {"Grupo", grupo}, {"DescGrupo", descGrupo},
           {"SubGrupo", subGrupo}, {"DescSubGrupo", descSubGrupo}, {"Valor", valor}, {"Data", data},
           {"Documento", QString::number(++documento)}, {"Historico", "010"}, {"Banco", "001"}});
}
