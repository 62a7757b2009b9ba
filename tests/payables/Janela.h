#pragma once

#include "BancoDeTeste.h"
#include "Pagar.h"
#include "Typing.h"

#include "core/Session.h"
#include "payables/FrmLancCPagar.h"
#include "accounts/Janelas.h"
#include "parties/Janelas.h"
#include "payables/Janelas.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <gtest/gtest.h>

// The payables window open over a database with the registries of Pagar.h.
class JanelaCPagar : public ::testing::Test {
public:
    void SetUp() override {
        Sessao().MsgTitulo = "Transportes";
        RegistraJanelasCadastros();
        RegistraJanelasContas();
        RegistraJanelasPessoas();
        RegistraJanelasPagar();
        RegistraJanelasShell();
        pagar::cadastros(teste.banco());
    }
    void TearDown() override {
        if (janela.isVisible()) janela.unload();
    }
    void abre() {
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    QString focado() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // A whole title on screen, as the boxes would hold it once typed.
    void preenche(const QString& grupo = QStringLiteral("0101"), const QString& parcelas = QStringLiteral("01")) {
        janela.TxtEmpresa->setText("001");
        janela.LblDescEmpresa->setText("Silva");
        janela.TxtDocumento->setText("NF12345678");
        janela.TxTTipoDoc->setText("001");
        janela.LblDescTipoDoc->setText("Nota Fiscal");
        janela.TxtFornecedor->setText("00012");
        janela.LblDescFornecedor->setText("Pneus Sul");
        janela.TxTGrupo->setText(grupo);
        janela.LblDescGrupo->setText("Pneus");
        janela.TxtEmissao->setText("05/01/2009");
        janela.TxtData->setText("06/01/2009");
        janela.TxtVencimento->setText("10/01/2009");
        janela.TxtParcela->setText(parcelas);
        janela.TxtQtdParcelas->setText("30");
        janela.TxtValor->setText("1.500,00");
        janela.TxtAutoriza->setText("001");
        janela.LblDescAutoriza->setText("Carlos");
        janela.TxtObservacao->setText("Pneus Novos");
    }
    // A stored title shown as leaving its number in the number box shows it.
    void mostra(const QString& controle) {
        janela.TxtControle->setFocus();
        janela.TxtControle->setText(controle);
        janela.TxtEmpresa->setFocus();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmLancCPagar janela;
};
