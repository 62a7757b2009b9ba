#pragma once

#include "registries/RegistroPadrao.h"

// The kinds of conversation held with customers, by a three-digit code that
// a new kind always takes from the next free one. The contact register opens
// it to register a kind on the spot and takes back the code saved or picked.
class FrmTipoContato : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmTipoContato(QWidget* parent = nullptr);
    ~FrmTipoContato() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
};
