/*
 * Lets the user edit ten short lines held by the caller: they are copied into boxes on loading and
 * back on unloading. The window works on the caller's own array through a reference, so that array
 * must outlive it.
 */
#include "workshop/FrmObsProduto.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QFont>

namespace {

constexpr int AlturaLinha = 300;

}  // namespace

FrmObsProduto::FrmObsProduto(Linhas& linhas, QWidget* parent) : ui::Form(parent), linhas_(linhas) {
    setObjectName(QStringLiteral("FrmObsProduto"));
    setWindowTitle(QStringLiteral("Observação do Produto"));
    ui::setWidthTwips(*this, 4200);
    // Ten lines take 3000 twips, which makes the height 3900 and puts the button at 3240, just
    // under the last line.
    ui::setHeightTwips(*this, 240 + 10 * AlturaLinha + 660);
    for (int i = 0; i < 10; ++i) {
        auto* linha = new ui::TextBox(this);
        // The first box has no number in its name; the others run from TxtObservacao2 to
        // TxtObservacao10.
        linha->setObjectName(i == 0 ? QStringLiteral("TxtObservacao") : QStringLiteral("TxtObservacao%1").arg(i + 1));
        linha->setMaxLength(33);
        linha->setFont(QFont(QStringLiteral("Courier New"), 9));
        ui::setGeometryTwips(*linha, 120, 120 + i * AlturaLinha, 3960, AlturaLinha);
        // Enter goes down the lines, the last one to the close button.
        connect(linha, &ui::TextBox::keyPress, this, [this, i](int& keyAscii) {
            // The next box is looked up when the key is pressed, not when connecting, because at
            // that point it has not been created yet.
            if (keyAscii != ui::vbKeyReturn) return;
            keyAscii = 0;
            if (i < 9)
                TxtObservacao[size_t(i + 1)]->setFocus();
            else
                CmdFechar->setFocus();
        });
        TxtObservacao[size_t(i)] = linha;
    }
    CmdFechar = new ui::CommandButton(this);
    CmdFechar->setObjectName(QStringLiteral("CmdFechar"));
    CmdFechar->setText(QStringLiteral("&Fechar"));
    ui::setGeometryTwips(*CmdFechar, 3105, 240 + 10 * AlturaLinha, 975, 375);
    connect(CmdFechar, &ui::CommandButton::clicked, this, &FrmObsProduto::unload);
}

FrmObsProduto::~FrmObsProduto() = default;

void FrmObsProduto::Form_Load() {
    centreOnScreen();
    for (size_t i = 0; i < linhas_.size(); ++i) TxtObservacao[i]->setText(linhas_[i]);
    TxtObservacao[0]->setFocus();
}

void FrmObsProduto::Form_Unload(bool& cancel) {
    for (size_t i = 0; i < linhas_.size(); ++i) linhas_[i] = TxtObservacao[i]->text();
    ui::Form::Form_Unload(cancel);
}
