// The dates and the free texts of a title: each waits for the field before
// it, Enter moves on, a date is completed and checked on leaving and can be
// picked in the calendar.

#include "payables/FrmLancCPagar.h"
#include "payables/TituloCP.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TextBox.h"

namespace {

// The first of the fields that can take the focus.
void focaPrimeiro(std::initializer_list<QWidget*> campos) {
    for (QWidget* campo : campos) {
        if (campo->isEnabled() && campo->isVisible()) {
            campo->setFocus();
            return;
        }
    }
}

}  // namespace

void FrmLancCPagar::ligaDatasETextos() {
    auto aposProcessamento = [this] { focaPrimeiro({TxtParcela, TxtVencimento}); };
    auto aposVencimento = [this] { focaPrimeiro({TxtQtdParcelas, TxtValor}); };
    LigaCaixaDeData(this, TxtEmissao, TxTGrupo, true, [this] { TxtData->setFocus(); });
    LigaCaixaDeData(this, TxtData, TxtEmissao, true, aposProcessamento);
    LigaCaixaDeData(this, TxtVencimento, TxtEmissao, true, aposVencimento);
    // A calendar closed without a day leaves the focus in its date box.
    LigaCalendario(this, CmdEmissao, TxTGrupo, TxtEmissao, [this] { TxtData->setFocus(); },
                   [this] { TxtEmissao->setFocus(); });
    LigaCalendario(this, CmdData, TxtEmissao, TxtData, aposProcessamento, [this] { TxtData->setFocus(); });
    LigaCalendario(this, CmdVencimento, TxtEmissao, TxtVencimento, aposVencimento,
                   [this] { TxtVencimento->setFocus(); });
    TxtData->setLeaveColours(ui::TextBox::LeaveColours::System);

    connect(TxtDocumento, &ui::TextBox::gotFocus, this, [this] {
        if (!GuardaCampo(TxtEmpresa)) TxtDocumento->selectAll();
    });
    connect(TxtDocumento, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        TxTTipoDoc->setFocus();
    });
    connect(TxtObservacao, &ui::TextBox::gotFocus, this, [this] {
        if (!GuardaCampo(TxtAutoriza)) TxtObservacao->selectAll();
    });
    connect(TxtObservacao, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        focaPrimeiro({TxtEmissao, CmdMudarGrupo});
    });
}
