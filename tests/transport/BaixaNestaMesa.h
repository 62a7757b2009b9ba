#pragma once

#include "Typing.h"

#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"

#include <gtest/gtest.h>

// A settlement window of this same desk, shown beside the document's window
// on the document numbered `numero`, its number typed in `caixa`.
template <typename Baixa>
void mostraNaBaixa(Baixa& baixa, ui::TextBox& caixa, const char* numero) {
    baixa.showModeless();
    ASSERT_TRUE(typing::showActive(baixa));
    caixa.setFocus();
    caixa.setText(QString::fromUtf8(numero));
    typing::press(Qt::Key_Return);
}

// Its advance, paid at exchange place 1 on 07/03/2026 and stored.
template <typename Baixa>
void adiantaNaBaixa(Baixa& baixa) {
    baixa.CmdBaixaAd_Click();
    baixa.TxtFornecedor->setText("1");
    typing::press(Qt::Key_Return);
    baixa.TxtDataTroca->setText("07/03/2026");
    baixa.CmdBaixar_Click();
}
