/*
 * Shows one free text in a modal window and gives it back as the user left it. edita fills the
 * box, waits in showModal and reads the box again after closing, so however the window is closed
 * the current text is returned. Form_Load reads the box's read-only state, so an opener must lock
 * the box before showing it.
 */
#include "receivables/FrmObservacao.h"

#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/Twips.h"

#include <QFrame>
#include <QTextCursor>

namespace {

// Heights up to 30 twips draw a horizontal line, so 6960 by 30 lies flat and 30 by 3270 stands
// upright.
void linha(QWidget* pai, int x, int y, int largura, int altura) {
    auto* l = new QFrame(pai);
    l->setFrameShape(altura <= 30 ? QFrame::HLine : QFrame::VLine);
    l->setFrameShadow(QFrame::Sunken);
    ui::setGeometryTwips(*l, x, y, largura, altura);
}

}  // namespace

FrmObservacao::FrmObservacao(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmObservacao"));
    setWindowTitle(QStringLiteral("Observações"));
    ui::setWidthTwips(*this, 7080);
    ui::setHeightTwips(*this, 3960);
    linha(this, 60, 60, 6960, 30);
    linha(this, 60, 3300, 6960, 30);
    linha(this, 60, 60, 30, 3270);
    linha(this, 6990, 60, 30, 3270);
    auto* caixa = new ui::MultiLineTextBox(this);
    caixa->setEntry(ui::MultiLineTextBox::Entry::CaretAtEnd);
    TxtObservacao = caixa;
    TxtObservacao->setObjectName(QStringLiteral("TxtObservacao"));
    ui::setGeometryTwips(*TxtObservacao, 180, 180, 6720, 3000);
    CmdLimpar = new ui::CommandButton(this);
    CmdLimpar->setObjectName(QStringLiteral("CmdLimpar"));
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    ui::setGeometryTwips(*CmdLimpar, 5700, 3420, 1200, 375);
    // Matching by name needs the object names, so this follows the naming of the box and the
    // button.
    ui::connectHandlersByName(*this);
    setTabOrder(TxtObservacao, CmdLimpar);
}

FrmObservacao::~FrmObservacao() = default;

QString FrmObservacao::edita(const QString& texto) {
    TxtObservacao->setPlainText(texto);
    showModal();
    return TxtObservacao->toPlainText();
}

void FrmObservacao::Form_Load() {
    {
        // The inner block ends the busy cursor as soon as the window is centred.
        const ui::BusyCursor ampulheta;
        centreOnScreen();
    }
    CmdLimpar->setEnabled(!TxtObservacao->isReadOnly());
    TxtObservacao->setFocus();
    TxtObservacao->moveCursor(QTextCursor::End);
}

// The editor passes plain function keys only; every other key is the text's.
void FrmObservacao::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    // Ctrl+F5 stops here, while plain F5 goes on to the base form.
    if (shift != Qt::NoModifier && keyCode >= ui::vbKeyF1 && keyCode <= ui::vbKeyF12) return;
    ui::Form::Form_KeyDown(keyCode, shift);
}

void FrmObservacao::CmdLimpar_Click() {
    if (TxtObservacao->isReadOnly()) return;
    TxtObservacao->clear();
    TxtObservacao->setFocus();
}
