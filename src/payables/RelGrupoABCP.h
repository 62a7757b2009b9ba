#pragma once

#include "payables/RelParteCP.h"

// The open titles by account group and subgroup: every group, or the one
// chosen in the group box.
class RelGrupoABCP : public RelParteCP {
public:
    explicit RelGrupoABCP(QWidget* parent = nullptr)
        : RelParteCP(relcp::Relatorio::Grupo, parent), TxTGrupo(caixaDoCodigo), LblDescGrupo(descricaoDoCodigo) {}

    ui::TextBox* TxTGrupo;
    ui::Label* LblDescGrupo;
};
