#include "BancoDeTeste.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/RegistroPadrao.h"

#include <QLineEdit>
#include <gtest/gtest.h>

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
