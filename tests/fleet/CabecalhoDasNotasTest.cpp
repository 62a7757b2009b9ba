#include "JanelaDeNota.h"

#include "fleet/FrmAbastecimento.h"
#include "fleet/FrmManutencao.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The header both note windows share, typed up to the date: the vehicle is
// the next box.
template <class Janela>
class CabecalhoDasNotas : public JanelaDeNota<Janela> {
protected:
    void SetUp() override {
        JanelaDeNota<Janela>::SetUp();
        this->mostraJanela();
        Janela& j = this->janela;
        j.TxtFornecedor->setText("00001");
        j.TxtDocumento->setText("77");
        j.TxtData->setText("15/01/2009");
    }
};

using Janelas = ::testing::Types<FrmManutencao, FrmAbastecimento>;
TYPED_TEST_SUITE(CabecalhoDasNotas, Janelas);

}  // namespace

// However the vehicle is named, by the lookup, by its fleet number on Enter
// or on leaving the box, the box keeps its plate with its name beside it and
// the note goes on to the odometer.
TYPED_TEST(CabecalhoDasNotas, TheVehicleNamedIsKeptByItsPlateAndTheNoteGoesOnToTheOdometer) {
    auto& j = this->janela;
    const struct {
        const char* caso;
        std::function<void()> nomeia;
    } casos[] = {
        {"chosen in the lookup",
         [&] {
             this->mesa.onModal("PesquisaVeiculoT", [](ui::Form&) { Sessao().CodigoSelecionadoVeiculo = "ABC1234"; });
             j.CmdVeiculo->click();
         }},
        {"fleet number and Enter",
         [&] {
             j.TxtVeiculo->setFocus();
             typing::type("f07");
             typing::press(Qt::Key_Return);
         }},
        {"fleet number and another box",
         [&] {
             j.TxtVeiculo->setFocus();
             typing::type("f07");
             j.TxtDocumento->setFocus();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        j.TxtVeiculo->clear();
        j.TxtDocumento->setFocus();
        c.nomeia();
        EXPECT_EQ(j.TxtVeiculo->text(), "ABC1234");
        EXPECT_EQ(j.TxtDescVeiculo->text(), "Scania 113");
        EXPECT_EQ(QApplication::focusWidget(), j.TxtKilometragem);
        EXPECT_TRUE(this->mesa.messageTexts().isEmpty()) << this->mesa.messageTexts().join('\n').toStdString();
    }
}
