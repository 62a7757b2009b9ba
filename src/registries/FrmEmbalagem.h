#pragma once

#include "registries/RegistroPadrao.h"

// The kinds of packaging, by an abbreviation of up to four characters.
class FrmEmbalagem : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmEmbalagem(QWidget* parent = nullptr);
    ~FrmEmbalagem() override;

    ui::TextBox* TxtAbrev;

protected:
    // The pick from the description box stays for the caller and leads on to CmdAlterar.
    void pesquisaPelaDescricao() override;
};
