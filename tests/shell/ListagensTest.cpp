#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "Typing.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Document.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/report/Runner.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "shell/ListagemCadastro.h"
#include "shell/FrmListCliente.h"
#include "shell/FrmListFornecedor.h"
#include "shell/FrmListMotorista.h"
#include "shell/FrmListVeiculo.h"
#include "shell/Janelas.h"
#include "shell/VisRelatorio.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One listing window with a row of its table and what printing it must ask of the viewer.
struct Caso {
    const char* nome;
    std::function<std::unique_ptr<ListagemCadastro>()> cria;
    const char* tabela;
    const char* campoCodigo;
    const char* codigoGuardado;
    const char* campoNome;
    const char* nomeGuardado;
    const char* digitado;
    const char* preparado;
    const char* formula;
    const char* tituloFicha;
    const char* tituloTodos;
    bool formulaNosTodos;
};

const Caso casos[] = {
    {"clientes", [] { return std::make_unique<FrmListCliente>(); }, "Clientes", "Codigo", "0007", "Nome", "JOSE DA SILVA",
     "7", "0007", "{Clientes.Codigo} = '0007'", "Ficha Cadastro de Cliente", "Listagem de Clientes", true},
    {"fornecedores", [] { return std::make_unique<FrmListFornecedor>(); }, "Fornecedores", "Codigo", "00012", "Fantasia",
     "PECAS BOAS", "12", "00012", "{Fornecedores.Codigo} = '00012'", "Ficha Cadastro Fornecedor de 'PECAS BOAS'",
     "Listagem de Fornecedores", false},
    {"motoristas", [] { return std::make_unique<FrmListMotorista>(); }, "Motorista", "codigo", "0003", "nome",
     "ANA MARIA", "3", "0003", "{Motorista.Codigo} = '0003'", "Ficha Cadastro Motorista de 'Ana Maria'",
     "Listagem de Motoristas", true},
    {"veiculos", [] { return std::make_unique<FrmListVeiculo>(); }, "Veiculo", "placa", "XYZ9876", "proprietario",
     "CARLOS DONO", "xyz9876", "XYZ9876", "{Veiculo.Placa} = 'XYZ9876'", "Ficha Cadastro Veiculo de 'Carlos Dono'",
     "Listagem de Veículos", true},
};

class Listagens : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        RegistraJanelasShell();
        teste.banco();
        const Caso& c = GetParam();
        grava(teste.banco(), c.tabela, {{c.campoCodigo, c.codigoGuardado}, {c.campoNome, c.nomeGuardado}});
        janela = GetParam().cria();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
        mesa.onModal("VisRelatorio", [this](ui::Form& form) {
            auto& vis = static_cast<VisRelatorio&>(form);
            titulo = vis.Title;
            formula = vis.SelectionFormula;
            arquivo = vis.FileName;
        });
    }
    void TearDown() override { janela->unload(); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<ListagemCadastro> janela;
    QString titulo;
    std::optional<QString> formula;
    QString arquivo;
};

}  // namespace

TEST_P(Listagens, TheWholeRegistryOrOneEntryReachTheViewerWithTheirTitleAndFormula) {
    const Caso& c = GetParam();
    EXPECT_TRUE(janela->OptTudo->isChecked());
    EXPECT_FALSE(janela->TxtCodigo->isVisible());
    janela->CmdImprimir->click();
    EXPECT_EQ(titulo, QString::fromUtf8(c.tituloTodos));
    EXPECT_EQ(formula.has_value(), c.formulaNosTodos);
    if (formula) {
        EXPECT_TRUE(formula->isEmpty());
    }
    EXPECT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString();

    janela->OptSel->setFocus();
    EXPECT_TRUE(janela->OptSel->isChecked());
    EXPECT_TRUE(janela->TxtCodigo->isVisible());
    janela->TxtCodigo->setFocus();
    typing::type(QString::fromUtf8(c.digitado));
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->TxtCodigo->text(), QString::fromUtf8(c.preparado));
    EXPECT_EQ(janela->LblDescricao->text(), QString::fromUtf8(c.nomeGuardado));
    EXPECT_TRUE(janela->CmdImprimir->hasFocus());
    janela->CmdImprimir->click();
    EXPECT_EQ(titulo, QString::fromUtf8(c.tituloFicha));
    ASSERT_TRUE(formula.has_value());
    EXPECT_EQ(*formula, QString::fromUtf8(c.formula));
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_P(Listagens, ACodeThatIsNotStoredIsRefusedAndAnEmptyOneIsNotPrinted) {
    janela->OptSel->setFocus();
    janela->CmdImprimir->click();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_TRUE(mesa.messages()[0].text.startsWith(QStringLiteral("O campo referente ao código do")));
    EXPECT_EQ(mesa.messages()[0].style, 16);
    EXPECT_TRUE(janela->TxtCodigo->hasFocus());

    typing::type("99");
    typing::press(Qt::Key_Return);
    ASSERT_EQ(mesa.messages().size(), 2u);
    EXPECT_TRUE(mesa.messages()[1].text.startsWith(QStringLiteral("Código de")));
    EXPECT_TRUE(janela->TxtCodigo->text().isEmpty());
    EXPECT_TRUE(mesa.modalWindows().isEmpty()) << "nothing reached the viewer";
}

// Another desk holding the file gives no answer: the stored code stays as
// typed, nothing is refused or printed, and once the file is free the same
// Enter finds it.
TEST_P(Listagens, AStoredCodeSoughtWhileAnotherDeskHoldsTheFileIsKept) {
    const Caso& c = GetParam();
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    janela->OptSel->setFocus();
    janela->TxtCodigo->setFocus();
    typing::type(QString::fromUtf8(c.digitado));
    {
        const ArquivoPreso preso(teste);
        typing::press(Qt::Key_Return);
        janela->CmdImprimir->click();
    }
    QStringList ditas;
    for (const auto& m : mesa.messages()) ditas << m.text;
    EXPECT_EQ(ditas, QStringList(2, ocupado));
    EXPECT_EQ(janela->TxtCodigo->text(), QString::fromUtf8(c.preparado));
    EXPECT_TRUE(mesa.modalWindows().isEmpty()) << "nothing reached the viewer";

    janela->TxtCodigo->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->LblDescricao->text(), QString::fromUtf8(c.nomeGuardado));
    EXPECT_TRUE(janela->CmdImprimir->hasFocus());
    EXPECT_EQ(mesa.messages().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Registros, Listagens, ::testing::ValuesIn(casos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

TEST(Listagem, TheCustomerWindowIsBackOnTheWholeRegistryAfterEachReport) {
    RegistraJanelasShell();
    BancoDeTeste teste;
    grava(teste.banco(), "Clientes", {{"Codigo", "0001"}, {"Nome", "Cliente Um"}});
    ui::ScriptedDesktop mesa;
    FrmListCliente janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.OptSel->setFocus();
    janela.TxtCodigo->setFocus();
    typing::type("1");
    janela.CmdImprimir->setFocus();  // leaving the box confirms the code
    EXPECT_EQ(janela.TxtCodigo->text(), "0001");
    EXPECT_EQ(janela.LblDescricao->text(), "Cliente Um");
    janela.CmdImprimir->click();
    EXPECT_EQ(mesa.modalWindows(), QStringList{"VisRelatorio"});
    EXPECT_TRUE(janela.OptTudo->isChecked());
    EXPECT_TRUE(janela.TxtCodigo->text().isEmpty());
    janela.unload();
}

TEST(Listagem, TheVehicleListingRendersToPdf) {
    BancoDeTeste teste;
    for (const char* placa : {"AAA1111", "BBB2222"})
        grava(teste.banco(), "Veiculo",
              {{"placa", placa}, {"proprietario", "Dono"}, {"caminhao", "Volvo FH"}, {"placa2", "TRL0001"}});
    const QString pdf = teste.pasta() + "/veiculos.pdf";
    report::Job job;
    job.fileName = PastaBancoDados() + "ListVeiculo.rpt";
    job.database = Sessao().BancoDados;
    print::Printer impressora(print::toPdf(pdf));
    EXPECT_EQ(report::run(job, impressora), 1);
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.read(5).startsWith("%PDF"));

    // The vehicle sheet reads its table by the name the vehicle window gives it.
    report::Job ficha;
    ficha.fileName = PastaBancoDados() + "fichaveiculo.rpt";
    ficha.database = Sessao().BancoDados;
    ficha.selection = QStringLiteral("{veiculo.placa} = 'BBB2222'");
    print::Document folhas;
    print::Printer registro(print::toRecording(folhas));
    EXPECT_EQ(report::run(ficha, registro), 1);
    EXPECT_TRUE(folhas.texts(0).contains("BBB2222"));
    EXPECT_FALSE(folhas.texts(0).contains("AAA1111"));
}
