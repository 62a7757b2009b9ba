// The dates and the free texts of a title: each waits for the field before
// it, Enter moves on, a date is completed and checked on leaving and can be
// picked in the calendar.

#include "payables/FrmLancCPagar.h"

#include "core/ValidaData.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"

namespace {

const QString DataVazia = QStringLiteral("__/__/____");

bool vazia(const QLineEdit* caixa) {
    const auto* data = qobject_cast<const ui::MaskEdBox*>(caixa);
    return data ? data->text() == DataVazia : caixa->text().isEmpty();
}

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

bool FrmLancCPagar::guardaCampo(QLineEdit* anterior) {
    if (!anterior || !vazia(anterior)) return false;
    if (anterior->isEnabled()) anterior->setFocus();
    return true;
}

void FrmLancCPagar::ligaCaixaDeData(ui::MaskEdBox* caixa, QLineEdit* anterior, std::function<void()> avanca) {
    connect(caixa, &ui::TextBox::gotFocus, this, [caixa, anterior] {
        if (!guardaCampo(anterior)) caixa->selectAll();
    });
    connect(caixa, &ui::TextBox::keyPress, this, [caixa, avanca](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        if (caixa->text() == DataVazia) caixa->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
        avanca();
    });
    connect(caixa, &ui::TextBox::lostFocus, this, [caixa] {
        if (caixa->text() == DataVazia || ValidaData(*caixa)) return;
        caixa->setText(DataVazia);
        caixa->setFocus();
    });
}

void FrmLancCPagar::ligaCalendario(ui::CommandButton* botao, QLineEdit* anterior, ui::MaskEdBox* destino,
                                   std::function<void()> avanca) {
    connect(botao, &ui::CommandButton::clicked, this, [this, anterior, destino, avanca] {
        if (guardaCampo(anterior)) return;
        Session& sessao = Sessao();
        sessao.DataSelecionada.clear();
        ui::showModalForm(QStringLiteral("FrmCalen"));
        if (sessao.DataSelecionada.isEmpty()) {
            destino->setFocus();
            return;
        }
        destino->setText(sessao.DataSelecionada);
        avanca();
    });
}

void FrmLancCPagar::ligaDatasETextos() {
    auto aposProcessamento = [this] { focaPrimeiro({TxtParcela, TxtVencimento}); };
    auto aposVencimento = [this] { focaPrimeiro({TxtQtdParcelas, TxtValor}); };
    ligaCaixaDeData(TxtEmissao, TxTGrupo, [this] { TxtData->setFocus(); });
    ligaCaixaDeData(TxtData, TxtEmissao, aposProcessamento);
    ligaCaixaDeData(TxtVencimento, TxtEmissao, aposVencimento);
    ligaCalendario(CmdEmissao, TxTGrupo, TxtEmissao, [this] { TxtData->setFocus(); });
    ligaCalendario(CmdData, TxtEmissao, TxtData, aposProcessamento);
    ligaCalendario(CmdVencimento, TxtEmissao, TxtVencimento, aposVencimento);
    TxtData->setLeaveColours(ui::TextBox::LeaveColours::System);

    connect(TxtDocumento, &ui::TextBox::gotFocus, this, [this] {
        if (!guardaCampo(TxtEmpresa)) TxtDocumento->selectAll();
    });
    connect(TxtDocumento, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        TxTTipoDoc->setFocus();
    });
    connect(TxtObservacao, &ui::TextBox::gotFocus, this, [this] {
        if (!guardaCampo(TxtAutoriza)) TxtObservacao->selectAll();
    });
    connect(TxtObservacao, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        focaPrimeiro({TxtEmissao, CmdMudarGrupo});
    });
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);
}
