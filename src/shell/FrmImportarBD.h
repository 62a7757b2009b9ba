#pragma once

#include "shell/FrmBackUp2.h"

// Import of an external database: the restore window under its own caption.
class FrmImportarBD : public FrmBackUp2 {
    Q_OBJECT
public:
    explicit FrmImportarBD(QWidget* parent = nullptr);
};
