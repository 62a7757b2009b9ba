#include "AberturaContada.h"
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

// The box the history's lookup button waits for while it is empty: the
// maintenance note asks for the plate, the fuelling note for the odometer.
ui::TextBox* historicoEsperaPor(FrmManutencao& j) { return j.TxtVeiculo; }
ui::TextBox* historicoEsperaPor(FrmAbastecimento& j) { return j.TxtKilometragem; }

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

// The history's lookup button opens only once the box it waits for holds
// something, and hands the focus there otherwise; the other of the plate and
// the odometer may be empty. A history chosen leads to the date.
TYPED_TEST(CabecalhoDasNotas, TheHistoryLookupWaitsForItsBoxAndAHistoryChosenLeadsToTheDate) {
    auto& j = this->janela;
    ui::TextBox* espera = historicoEsperaPor(j);
    int abertas = 0;
    this->mesa.onModal("PesquisaHistorico", [&](ui::Form&) {
        ++abertas;
        Sessao().CodigoSelecionadoHistorico = "060";
    });
    for (ui::TextBox* vazia : {j.TxtVeiculo, j.TxtKilometragem}) {
        SCOPED_TRACE(vazia->objectName().toStdString());
        j.TxtVeiculo->setText("ABC1234");
        j.TxtKilometragem->setText("012345");
        j.TxtHistorico->clear();
        vazia->clear();
        abertas = 0;
        j.TxtDocumento->setFocus();
        j.CmdHistorico->click();
        if (vazia == espera) {
            EXPECT_EQ(abertas, 0);
            EXPECT_TRUE(j.TxtHistorico->text().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), espera);
        } else {
            EXPECT_EQ(abertas, 1);
            EXPECT_EQ(j.TxtHistorico->text(), "060");
            EXPECT_EQ(j.TxtDescHistorico->text(), "Manutenção");
            EXPECT_EQ(QApplication::focusWidget(), j.TxtData);
        }
    }
    EXPECT_TRUE(this->mesa.messageTexts().isEmpty()) << this->mesa.messageTexts().join('\n').toStdString();
}

// Each lookup button leaves its shared variable empty once the code it handed
// back has been sought, so that no later caller finds a stale code there.
TYPED_TEST(CabecalhoDasNotas, EachLookupButtonEmptiesItsVariableOnceItsCodeIsSought) {
    auto& j = this->janela;
    j.TxtVeiculo->setText("ABC1234");
    j.TxtKilometragem->setText("012345");
    const struct {
        const char* lista;
        QString Session::*variavel;
        const char* codigo;
        ui::CommandButton* botao;
        ui::TextBox* caixa;
        const char* mostrado;
    } casos[] = {
        {"PesquisaFornecedor", &Session::CodigoSelecionadoFornecedor, "00001", j.CmdFornecedor, j.TxtFornecedor, "00001"},
        {"PesquisaVeiculoT", &Session::CodigoSelecionadoVeiculo, "ABC1234", j.CmdVeiculo, j.TxtVeiculo, "ABC1234"},
        {"PesquisaHistorico", &Session::CodigoSelecionadoHistorico, "060", j.CmdHistorico, j.TxtHistorico, "060"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista);
        this->mesa.onModal(c.lista, [&c](ui::Form&) { Sessao().*c.variavel = QString::fromUtf8(c.codigo); });
        c.caixa->clear();
        j.TxtDocumento->setFocus();
        c.botao->click();
        EXPECT_EQ(this->mesa.modalWindows().back(), c.lista);
        EXPECT_EQ(c.caixa->text(), c.mostrado);
        EXPECT_TRUE((Sessao().*c.variavel).isEmpty()) << (Sessao().*c.variavel).toStdString();
    }
}

// A note opened while another desk holds the file waits for it once, not
// once per box, and says so once; once the file is free its boxes find their
// codes without a word.
TYPED_TEST(CabecalhoDasNotas, OpenedOnAHeldFileItWaitsOnceAndWorksOnceFree) {
    TypeParam nota;
    const AberturaContada aberta = abreNoArquivoPreso(nota, this->teste, this->mesa);
    EXPECT_EQ(aberta.encontros, 1);
    EXPECT_EQ(aberta.ditas, QStringList{ArquivoOcupadoDito});
    ASSERT_TRUE(typing::showActive(nota));
    const qsizetype ditas = this->mesa.messageTexts().size();
    nota.TxtFornecedor->setText("00001");
    nota.TxtDocumento->setText("77");
    nota.TxtData->setText("15/01/2009");
    nota.TxtVeiculo->setFocus();
    typing::type("f07");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(nota.TxtVeiculo->text(), "ABC1234");
    EXPECT_EQ(nota.TxtDescVeiculo->text(), "Scania 113");
    EXPECT_EQ(this->mesa.messageTexts().mid(ditas), QStringList());
    nota.unload();
}

// Two vehicles described alike: the description box keeps the plate chosen
// when its vehicle bears the description shown, whichever key leaves it, and
// seeks by the description only a vehicle the plate box does not hold.
TYPED_TEST(CabecalhoDasNotas, ADescriptionTwoVehiclesShareKeepsThePlateChosen) {
    auto& j = this->janela;
    lancamentos::veiculo(this->teste.banco(), "XYZ9999", "Scania 113");
    lancamentos::veiculo(this->teste.banco(), "DEF5678", "Volvo FH");
    const struct {
        const char* descricao;  // none: as the plate's Enter showed it
        Qt::Key tecla;
        const char* placa;
    } casos[] = {
        {nullptr, Qt::Key_Tab, "XYZ9999"},
        {nullptr, Qt::Key_Return, "XYZ9999"},
        {"Volvo FH", Qt::Key_Tab, "DEF5678"},
        {"Volvo FH", Qt::Key_Return, "DEF5678"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.descricao ? c.descricao : "as shown") + (c.tecla == Qt::Key_Tab ? " Tab" : " Enter"));
        j.TxtVeiculo->setFocus();
        j.TxtVeiculo->clear();
        typing::type("XYZ9999");
        typing::press(Qt::Key_Return);
        ASSERT_EQ(j.TxtDescVeiculo->text(), "Scania 113");
        j.TxtDescVeiculo->setFocus();
        if (c.descricao) j.TxtDescVeiculo->setText(c.descricao);
        typing::press(c.tecla);
        EXPECT_EQ(j.TxtVeiculo->text(), c.placa);
    }
    EXPECT_TRUE(this->mesa.messageTexts().isEmpty()) << this->mesa.messageTexts().join('\n').toStdString();
}
