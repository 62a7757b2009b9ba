#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/RegistroPadrao.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>

#include <utility>
#include <vector>

namespace {

// A registry that proposes its codes and always saves a new entry under the
// next free one, wherever its window lives.
struct Cadastro {
    const char* janela;
    const char* tabela;
    const char* campoChave;
    const char* campoDescricao;
    int largura = 3;
    // Further boxes a save needs, with what is typed into them.
    std::vector<std::pair<const char*, const char*>> extras = {};
    const char* preparo = nullptr;  // rows the extras refer to
};

const Cadastro Cadastros[] = {
    {"FrmAutorizadores", "Autorizacao", "codigo", "nome", 3, {{"TxtCodCargo", "004"}},
     "INSERT INTO Cargo (Codigo, Descricao) VALUES ('004', 'Gerente')"},
    {"FrmDepartamento", "Departamento", "codigo", "descricao"},
    {"FrmFormaPagamento", "Pagamento", "Codigo", "Tipo", 2, {{"TxtParcela", "01"}, {"TxtDias1", "30"}}},
    {"FrmGrupoM", "GrupoM", "codigo", "descricao"},
    {"FrmMarca", "Marca", "Codigo", "Descricao"},
    {"FrmProdutoM", "ProdutoM", "Codigo", "Descricao", 8},
    {"FrmProdutoT", "Produtot", "Codigo", "Descricao"},
    {"FrmTipoContato", "TipoContato", "Codigo", "Descricao"},
    {"FrmTipoDocumento", "TipoDocumento", "codigo", "descricao"},
    {"FrmTipoVeiculo", "TipoVeiculo", "codigo", "descricao"},
};

// How the clerk leaves the code box, and what it then holds: a code beyond
// the next free one takes the next free one, whichever key left the box; a
// stored code shows its entry.
struct Saida {
    const char* digitado;
    Qt::Key tecla;
    bool proposta;  // the box takes the next free code, a new entry
};
const Saida Saidas[] = {
    {"10", Qt::Key_Return, true},
    {"10", Qt::Key_Tab, true},
    {"1", Qt::Key_Return, false},
    {"1", Qt::Key_Tab, false},
};

QString codigo(int numero, int largura) { return QStringLiteral("%1").arg(numero, largura, 10, QChar(u'0')); }

}  // namespace

// One entry stored under 1, so the box proposes 2.
TEST(CodigoDosCadastros, TheCodeLeftInTheBoxIsTheCodeTheSaveStores) {
    RegistraTodasAsJanelas();
    for (const Cadastro& c : Cadastros) {
        SCOPED_TRACE(c.janela);
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        teste.banco().execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES ('%4', 'Antiga')")
                                  .arg(c.tabela, c.campoChave, c.campoDescricao, codigo(1, c.largura)));
        if (c.preparo) teste.banco().execute(c.preparo);
        std::unique_ptr<ui::Form> form = ui::createForm(c.janela);
        auto* janela = dynamic_cast<RegistroPadrao*>(form.get());
        ASSERT_TRUE(janela);
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
        for (const Saida& s : Saidas) {
            SCOPED_TRACE(std::string(s.digitado) + (s.tecla == Qt::Key_Tab ? " Tab" : " Enter"));
            janela->TxtChave->setFocus();
            typing::type(s.digitado);
            typing::press(s.tecla);
            EXPECT_EQ(janela->TxtChave->text(), codigo(s.proposta ? 2 : 1, c.largura));
            EXPECT_EQ(janela->estado(), s.proposta ? EstadoRegistro::Novo : EstadoRegistro::Existente);
        }

        janela->TxtChave->setFocus();
        typing::type("10");
        typing::press(Qt::Key_Return);
        const QString mostrado = janela->TxtChave->text();
        janela->TxtDescricao->setText("Nova");
        for (const auto& [caixa, texto] : c.extras) janela->findChild<QLineEdit*>(caixa)->setText(texto);
        janela->CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts(), QStringList());
        db::Recordset rs = teste.banco().openRecordset(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'Nova'").arg(c.campoChave, c.tabela, c.campoDescricao));
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs[c.campoChave].toString(), mostrado);
        janela->unload();
    }
}

// Codes 1 to 3 and 5 stored, so the box proposes 6: a free code typed below
// it (4, freed by a delete) is not the code the save stores, and gives way
// to it however the box is left. The save stores the code shown; when
// another desk took it meanwhile, it stores the next one and says so.
TEST(CodigoDosCadastros, AFreeCodeBelowTheNextOneGivesWayToTheCodeTheSaveStores) {
    RegistraTodasAsJanelas();
    for (const Cadastro& c : Cadastros) {
        SCOPED_TRACE(c.janela);
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        for (int numero : {1, 2, 3, 5})
            teste.banco().execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES ('%4', 'Antiga %5')")
                                      .arg(c.tabela, c.campoChave, c.campoDescricao, codigo(numero, c.largura))
                                      .arg(numero));
        if (c.preparo) teste.banco().execute(c.preparo);
        std::unique_ptr<ui::Form> form = ui::createForm(c.janela);
        auto* janela = dynamic_cast<RegistroPadrao*>(form.get());
        ASSERT_TRUE(janela);
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab}) {
            janela->TxtChave->setFocus();
            typing::type("4");
            typing::press(tecla);
            EXPECT_EQ(janela->TxtChave->text(), codigo(6, c.largura)) << (tecla == Qt::Key_Tab ? "Tab" : "Enter");
            EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
        }

        const auto grava = [&](const char* descricao) {
            janela->TxtChave->setFocus();
            typing::type("4");
            typing::press(Qt::Key_Return);
            const QString mostrado = janela->TxtChave->text();
            janela->TxtDescricao->setText(QString::fromLatin1(descricao));
            for (const auto& [caixa, texto] : c.extras) janela->findChild<QLineEdit*>(caixa)->setText(texto);
            return mostrado;
        };
        const auto gravadoCom = [&](const char* descricao) {
            db::Recordset rs = teste.banco().openRecordset(
                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(c.campoChave, c.tabela, c.campoDescricao),
                {QString::fromLatin1(descricao)});
            return rs.eof() ? QString() : rs[c.campoChave].toString();
        };
        const QString primeiro = grava("Nova");
        janela->CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts(), QStringList());
        EXPECT_EQ(gravadoCom("Nova"), primeiro);
        EXPECT_EQ(primeiro, codigo(6, c.largura));

        EXPECT_EQ(grava("Outra"), codigo(7, c.largura));
        teste.outraEstacao().execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES ('%4', 'Da outra mesa')")
                                         .arg(c.tabela, c.campoChave, c.campoDescricao, codigo(7, c.largura)));
        janela->CmdGravar_Click();
        EXPECT_EQ(gravadoCom("Outra"), codigo(8, c.largura));
        ASSERT_EQ(mesa.messageTexts().size(), 1);
        EXPECT_TRUE(mesa.messageTexts()[0].contains(codigo(7, c.largura)) &&
                    mesa.messageTexts()[0].contains(codigo(8, c.largura)))
            << mesa.messageTexts()[0].toStdString();
        janela->unload();
    }
}

namespace {

// A window of its own boxes whose save also stores every new entry under the
// next free code.
struct JanelaNumerada {
    const char* janela;
    const char* caixa;  // the code box
    const char* tabela;
    const char* campoChave;
    int largura;
    // Tab judges the code as Enter does; false: a code below the next one is
    // left as typed, with nothing to save until Enter judges it.
    bool tabJulga = true;
};

const JanelaNumerada JanelasNumeradas[] = {
    {"FrmEmpresa", "TxtCodigo", "Empresa", "Codigo", 3},
    {"FrmLancFuncionario", "TxtControle", "LancFuncionario", "Codigo", 6},
    {"FrmLancVeiculo", "TxtControle", "LancVeiculo", "Codigo", 5, false},
    {"FrmMotorista", "TxtCodigo", "Motorista", "Codigo", 4},
    {"FrmProduto", "TxtCodigo", "Produto", "Codigo", 8},
    {"FrmVendedor", "TxtCodigo", "Vendedor", "codigo", 3},
};

}  // namespace

// The same in the windows that lay out their own boxes: codes 1 to 3 and 5
// stored, 4 typed, and the box shows 6 for a new entry.
TEST(CodigoDosCadastros, AFreeCodeBelowTheNextOneGivesWayInEveryWindowThatNumbersItself) {
    RegistraTodasAsJanelas();
    for (const JanelaNumerada& j : JanelasNumeradas) {
        SCOPED_TRACE(j.janela);
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        for (int numero : {1, 2, 3, 5})
            teste.banco().execute(
                QStringLiteral("INSERT INTO %1 (%2) VALUES ('%3')").arg(j.tabela, j.campoChave, codigo(numero, j.largura)));
        std::unique_ptr<ui::Form> form = ui::createForm(j.janela);
        auto* janela = dynamic_cast<RegistroBase*>(form.get());
        ASSERT_TRUE(janela);
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
        auto* caixa = janela->findChild<ui::TextBox*>(j.caixa);
        ASSERT_TRUE(caixa);
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab}) {
            SCOPED_TRACE(tecla == Qt::Key_Tab ? "Tab" : "Enter");
            caixa->setFocus();
            typing::type("4");
            typing::press(tecla);
            if (tecla == Qt::Key_Tab && !j.tabJulga) {
                EXPECT_EQ(caixa->text(), "4");
                EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
                continue;
            }
            EXPECT_EQ(caixa->text(), codigo(6, j.largura));
            EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
        }
        EXPECT_EQ(mesa.messageTexts(), QStringList());
        janela->unload();
    }
}

namespace {

// More windows whose new entries take the next free number, each with a
// stored entry it shows by its number and deletes.
const JanelaNumerada OutrasNumeradas[] = {
    {"FrmLancCaixa", "TxtControle", "LancCaixa", "Codigo", 6},
    {"FrmLancMotorista", "TxtCodigo", "LancMotorista", "Codigo", 6},
    {"FrmRecibo", "TxtCodigo", "Recibo", "Codigo", 5},
    {"FrmFuncionario", "TxtCodigo", "Funcionarios", "codigo", 3},
    {"FrmCliente", "TxtCodigo", "Clientes", "Codigo", 4},
    {"FrmFornecedor", "TxtCodigo", "Fornecedores", "Codigo", 5},
    {"FrmPlanoConta", "TxtCodigo", "PlanoConta", "Codigo", 4},
};

// What a registry of one key and one description keeps of its numbering.
struct RegistroPadraoAberto : RegistroPadrao {
    using RegistroPadrao::config;
    using RegistroPadrao::numerada;
};

// A numbered window: its name, its number box, and where the number is stored.
struct Numerada {
    QString janela;
    QString caixa;
    QString tabela;
    QString campoChave;
    int largura;
};

// Every numbered window the tables above name, and every registry of one
// key and one description whose key the window proposes.
std::vector<Numerada> numeradasQueExcluem() {
    std::vector<Numerada> todas;
    const auto junta = [&todas](const auto& tabela) {
        for (const JanelaNumerada& j : tabela) todas.push_back({j.janela, j.caixa, j.tabela, j.campoChave, j.largura});
    };
    junta(JanelasNumeradas);
    junta(OutrasNumeradas);
    for (const QString& nome : ui::registeredForms()) {
        const std::unique_ptr<ui::Form> janela = ui::createForm(nome);
        const auto* registro = static_cast<const RegistroPadraoAberto*>(dynamic_cast<const RegistroPadrao*>(janela.get()));
        if (!registro || !registro->numerada()) continue;
        const ConfiguracaoRegistro& c = registro->config();
        todas.push_back({nome, c.caixaChave, c.tabela, c.campoChave, c.larguraChave});
    }
    return todas;
}

}  // namespace

// The only entry, number 5, shown and deleted, and the file taken by another
// desk the moment the delete is committed: the delete says nothing of it,
// and the number box shows no number the window could not read (never the 6
// it proposed before the delete, which the next save would not store); once
// the file is free the box proposes the number the next save stores, 1.
TEST(CodigoDosCadastros, AfterADeleteWhoseFileIsTakenAtItsCommitTheBoxShowsNoStaleNumber) {
    RegistraTodasAsJanelas();
    Session& sessao = Sessao();
    sessao.NivelAtual = QStringLiteral("1");
    sessao.PermiteIncluir = sessao.PermiteAlterar = sessao.PermiteExcluir = QStringLiteral("S");
    for (const Numerada& j : numeradasQueExcluem()) {
        SCOPED_TRACE(j.janela.toStdString());
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        mesa.answerQuestionsOnly(true);
        teste.banco().execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES ('%3')").arg(j.tabela, j.campoChave, codigo(5, j.largura)));
        std::unique_ptr<ui::Form> janela = ui::createForm(j.janela);
        ASSERT_TRUE(janela->load());
        ASSERT_TRUE(typing::showActive(*janela));
        auto* caixa = janela->findChild<ui::TextBox*>(j.caixa);
        auto* excluir = janela->findChild<ui::CommandButton*>(QStringLiteral("CmdExcluir"));
        ASSERT_TRUE(caixa && excluir);
        caixa->setFocus();
        ASSERT_EQ(caixa->text(), codigo(6, j.largura));
        caixa->selectAll();
        typing::type("5");
        typing::press(Qt::Key_Return);
        ASSERT_TRUE(excluir->isEnabled()) << mesa.messageTexts().join('\n').toStdString();
        excluir->setFocus();
        mesa.queueAnswer(ui::vbYes);
        const qsizetype ditas = mesa.messages().size();
        {
            ArquivoPresoAposGravar preso(teste);
            clica(*excluir);
            ASSERT_TRUE(preso.preso()) << mesa.messageTexts().join('\n').toStdString();
        }
        EXPECT_EQ(teste.banco().openTable(j.tabela).recordCount(), 0);
        const QStringList depois = mesa.messageTexts().mid(ditas);
        EXPECT_FALSE(std::any_of(depois.begin(), depois.end(), DizArquivoPreso)) << depois.join('\n').toStdString();
        EXPECT_TRUE(caixa->text().isEmpty() || caixa->text() == codigo(1, j.largura)) << caixa->text().toStdString();
        // The clerk starts the next entry in the number box.
        excluir->setFocus();
        caixa->setFocus();
        if (caixa->text().isEmpty()) typing::press(Qt::Key_Return);
        EXPECT_EQ(caixa->text(), codigo(1, j.largura));
        if (janela->isVisible()) janela->unload();
    }
}
