/*
 * Lays out the note box and its two buttons in code and moves the text between the box and Texto.
 * Loading copies Texto into the box; only the OK handler copies it back and sets Confirmado before
 * unloading. Cancelling just unloads, so both fields stay as Form_Load left them.
 */
#include "banking/FrmObservacaoFechamento.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/Twips.h"

#include <QTextCursor>

FrmObservacaoFechamento::FrmObservacaoFechamento(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmObservacaoFechamento"));
    setWindowTitle(QStringLiteral("Observação do Fechamento"));
    ui::setWidthTwips(*this, 7080);
    ui::setHeightTwips(*this, 3840);
    TxtObservacao = new ui::MultiLineTextBox(this);
    TxtObservacao->setObjectName(QStringLiteral("TxtObservacao"));
    TxtObservacao->setEntry(ui::MultiLineTextBox::Entry::CaretAtEnd);
    ui::setGeometryTwips(*TxtObservacao, 120, 120, 6840, 3000);
    CmdOk = new ui::CommandButton(this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setText(QStringLiteral("&OK"));
    ui::setGeometryTwips(*CmdOk, 4440, 3300, 1200, 375);
    CmdCancelar = new ui::CommandButton(this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    CmdCancelar->setText(QStringLiteral("&Cancelar"));
    ui::setGeometryTwips(*CmdCancelar, 5760, 3300, 1200, 375);
    setTabOrder(TxtObservacao, CmdOk);
    setTabOrder(CmdOk, CmdCancelar);
    // Comes after the controls have their object names, because the handlers are found through
    // them.
    ui::connectHandlersByName(*this);
}

FrmObservacaoFechamento::~FrmObservacaoFechamento() = default;

void FrmObservacaoFechamento::Form_Load() {
    // Cleared at each load, so that an OK from an earlier showing is not taken for one of this
    // showing.
    Confirmado = false;
    centreOnScreen();
    TxtObservacao->setPlainText(Texto);
    TxtObservacao->setFocus();
    TxtObservacao->moveCursor(QTextCursor::End);
}

void FrmObservacaoFechamento::CmdOk_Click() {
    Texto = TxtObservacao->toPlainText();
    Confirmado = true;
    unload();
}

void FrmObservacaoFechamento::CmdCancelar_Click() { unload(); }
