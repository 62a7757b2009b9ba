#pragma once

#include "registries/PesquisaBase.h"

// The pick list of the districts of the caller's city (its name in
// CodigoSelecionadoCidade, letter case aside); hands back the district's
// name. Ctrl+Home and Ctrl+End pick the first and the last district.
class PesquisaBairro : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaBairro(QWidget* parent = nullptr);
    ~PesquisaBairro() override;

protected:
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool listaLinha(const db::Recordset& rs) const override;
};
