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
        janela.Cabecalho->TxtEmpresa->setText("001");
        janela.Cabecalho->LblDescEmpresa->setText("Silva");
        janela.Cabecalho->TxtDocumento->setText("NF12345678");
        janela.Cabecalho->TxTTipoDoc->setText("001");
        janela.Cabecalho->LblDescTipoDoc->setText("Nota Fiscal");
        janela.Cabecalho->TxtFornecedor->setText("00012");
        janela.Cabecalho->LblDescFornecedor->setText("Pneus Sul");
        janela.Cabecalho->TxTGrupo->setText(grupo);
        janela.Cabecalho->LblDescGrupo->setText("Pneus");
        janela.Cabecalho->TxtEmissao->setText("05/01/2009");
        janela.Cabecalho->TxtData->setText("06/01/2009");
        janela.Cabecalho->TxtVencimento->setText("10/01/2009");
        janela.Cabecalho->TxtParcela->setText(parcelas);
        janela.Cabecalho->TxtQtdParcelas->setText("30");
        janela.Cabecalho->TxtValor->setText("1.500,00");
        janela.Cabecalho->TxtAutoriza->setText("001");
        janela.Cabecalho->LblDescAutoriza->setText("Carlos");
        janela.Cabecalho->TxtObservacao->setText("Pneus Novos");
    }
    // A stored title shown as leaving its number in the number box shows it.
    void mostra(const QString& controle) {
        janela.Cabecalho->TxtControle->setFocus();
        janela.Cabecalho->TxtControle->setText(controle);
        janela.Cabecalho->TxtEmpresa->setFocus();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmLancCPagar janela;
};
