/*
 * Sets up the window that asks for the period of the cancelled documents report. The base class
 * receives the filter, the two kinds of document and the callback that opens the report; the
 * constructor then places the controls.
 */
#include "transport/RelEmbarqueE.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Twips.h"
#include "transport/DocumentosDoRelatorio.h"
#include "transport/RelEmbarqueEV.h"

RelEmbarqueE::RelEmbarqueE(QWidget* parent)
    : SelecaoDeEmbarques({"RelEmbarqueE",
                          QStringLiteral("Cancelados"),
                          false,
                          CanceladoNoPeriodo,
                          {&CamposDaCarta, &CamposDoConhecimento},
                          [] { RelEmbarqueEV().showModal(); }},
                         parent) {
    ui::setWidthTwips(*this, 5055);
    ui::setHeightTwips(*this, 3015);
    LblDataInicial = rotulo("LblDataInicial", QStringLiteral("Data Inicial.:"), 240, 885, 1575);
    LblDataFinal = rotulo("LblDataFinal", QStringLiteral("Data Final...:"), 240, 1365, 1575);
    // The date fields and calendar buttons come from the base and are only moved here. The second
    // row lies 480 twips below the first, labels included.
    ui::setGeometryTwips(*TxtDataInicial, 1800, 840, 1335, 330);
    ui::setGeometryTwips(*CmdCalen, 3240, 840, 360, 330);
    ui::setGeometryTwips(*TxtDataFinal, 1800, 1320, 1335, 330);
    ui::setGeometryTwips(*CmdCalen2, 3240, 1320, 360, 330);
    posicionaBotoes(1920, {240, 240, 3720});
}

RelEmbarqueE::~RelEmbarqueE() = default;
