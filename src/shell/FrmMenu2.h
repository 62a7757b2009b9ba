#pragma once

#include "shell/MenuPrincipal.h"

// The main menu of level-2 users: transport documents and their settlement,
// invoices, receipts, the vehicle ledger and sheet, most registries, the
// listings, the transport reports, the desk tools, backup and the import.
class FrmMenu2 : public MenuPrincipal {
    Q_OBJECT
public:
    explicit FrmMenu2(EncerraPrograma encerra = {}, QWidget* parent = nullptr);

private:
    void montaMenus();
};
