#include "shell/FrmImportarBD.h"

FrmImportarBD::FrmImportarBD(QWidget* parent)
    : FrmBackUp2(QStringLiteral("FrmImportarBD"), QStringLiteral("Importar Banco de Dados Externo"),
                 QStringLiteral("BRELMAX SOFTWARES"), parent) {}
