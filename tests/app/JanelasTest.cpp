#include "BancoDeTeste.h"
#include "Disposicao.h"

#include "app/janelas/TodasAsJanelas.h"
#include "core/FrmSenha.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ScriptedDesktop.h"
#include "shell/FrmMenu.h"
#include "shell/FrmMenu2.h"

#include <QLayout>
#include <gtest/gtest.h>

#include <map>

// Every window of the program, opened as its menu opens it on a new database
// with nothing in it, must show all its captions whole and all its controls
// inside it. A window registered by name is looked at without any change here.

namespace {

using Fabrica = ui::FormFactory;

// The windows the program opens itself rather than by name.
const std::map<QString, Fabrica>& janelasDaEntrada() {
    static const std::map<QString, Fabrica> todas = {
        {"FrmSenha", [] { return std::make_unique<FrmSenha>([](const QString&) {}); }},
        {"FrmMenu", [] { return std::make_unique<FrmMenu>([] {}); }},
        {"FrmMenu2", [] { return std::make_unique<FrmMenu2>([] {}); }},
    };
    return todas;
}

std::vector<std::string> nomesDasJanelas() {
    RegistraTodasAsJanelas();
    std::vector<std::string> nomes;
    for (const auto& [nome, fabrica] : janelasDaEntrada()) nomes.push_back(nome.toStdString());
    for (const QString& nome : ui::registeredForms()) nomes.push_back(nome.toStdString());
    return nomes;
}

std::unique_ptr<ui::Form> cria(const QString& nome) {
    const auto entrada = janelasDaEntrada().find(nome);
    return entrada != janelasDaEntrada().end() ? entrada->second() : ui::createForm(nome);
}

class CadaJanela : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(CadaJanela, ShowsEveryCaptionWholeAndEveryControlInside) {
    BancoDeTeste teste;
    teste.banco();
    ui::ScriptedDesktop mesa;
    const QString nome = QString::fromStdString(GetParam());
    std::unique_ptr<ui::Form> janela = cria(nome);
    ASSERT_TRUE(janela) << GetParam();
    // A window that closes itself on a new database is still looked at as it
    // was laid out.
    if (janela->load()) janela->show();
    janela->ensurePolished();
    if (janela->layout()) janela->layout()->activate();
    EXPECT_TRUE(DisposicaoSemFalhas(*janela));
    janela->hide();
}

INSTANTIATE_TEST_SUITE_P(Programa, CadaJanela, ::testing::ValuesIn(nomesDasJanelas()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
