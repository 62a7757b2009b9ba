#pragma once

#include "BancoDeTeste.h"
#include "Lancamentos.h"
#include "Typing.h"

#include "core/Session.h"
#include "fleet/Janelas.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"

#include <gtest/gtest.h>

// A note window on a database with the supplier 00001, the vehicle ABC1234
// and the maintenance history 060, on 20/01/2009. Each test adds its rows in
// its own SetUp and then shows the window.
template <class Janela>
class JanelaDeNota : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasFrota();
        RegistraJanelasShell();
        Clock::fix(QDateTime(QDate(2009, 1, 20), QTime(10, 0)));
        db::Database& banco = teste.banco();
        Sessao().UsuarioAtual = "ANA";
        grava(banco, "Fornecedores", {{"Codigo", "00001"}, {"Fornecedor", "Auto Pecas Ltda"}, {"Fantasia", "Auto Pecas Central"}});
        lancamentos::veiculo(banco, "ABC1234", "Scania 113", "F07");
        lancamentos::historico(banco, "060", "Manutenção", "D");
    }
    void TearDown() override {
        janela.unload();
        Clock::release();
    }
    void mostraJanela() {
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    // Every note gone, with its items and ledger rows.
    void apagaNotas() {
        for (const char* tabela : {"Manutencao", "ManutencaoItens", "LancVeiculo"})
            teste.banco().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    Janela janela;
};
