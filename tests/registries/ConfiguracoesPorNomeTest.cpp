#include "registries/CaixaLigada.h"
#include "registries/CaixasContaBancaria.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/NumerosExtras.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// Whether `Base` takes `primeiro` as the first of a list of settings given by position.
template <class Base, class Primeiro>
concept PorPosicao = requires(Primeiro primeiro) { Base{primeiro}; };

// A plain aggregate, which takes a list by position: the check above tells it.
struct SemGuarda {
    QString tabela;
};
static_assert(PorPosicao<SemGuarda, QString>);

}  // namespace

// Each base's settings and controls are given by name only: a list by
// position, whose first entry would land in the first setting, does not
// build, so that a setting added to a base can never shift the others.
TEST(ConfiguracoesPorNome, ABasesSettingsAreGivenByNameAndNeverByPosition) {
    static_assert(!PorPosicao<ConfiguracaoCaixa, QString>);
    static_assert(!PorPosicao<ConfiguracaoNome, QString>);
    static_assert(!PorPosicao<EntradaDeRegistro, ConfiguracaoCaixa>);
    static_assert(!PorPosicao<CaixaDeRegistro::Controles, ui::TextBox*>);
    static_assert(!PorPosicao<NumerosExtras::Configuracao, QString>);
    static_assert(!PorPosicao<CaixasContaBancaria::Caixas, ui::TextBox*>);
    static_assert(!PorPosicao<CaixasContaBancaria::Configuracao, QString>);
    static_assert(!PorPosicao<CaixasContaBancaria::Conducao, ui::CommandButton*>);
    static_assert(!PorPosicao<CaixasDeEndereco::Caixas, ui::TextBox*>);
    static_assert(!PorPosicao<CaixasDeEndereco::Conducao, ui::CommandButton*>);

    const ConfiguracaoCaixa veiculo{.tabela = "Veiculo", .indiceAlternativo = "Veiculo3"};
    EXPECT_EQ(veiculo.tabela, "Veiculo");
    EXPECT_TRUE(veiculo.indiceDaResposta.isEmpty());
    EXPECT_EQ(veiculo.indiceAlternativo, "Veiculo3");
    EXPECT_EQ(veiculo.estiloRecusaNoEnter, 16);
}
