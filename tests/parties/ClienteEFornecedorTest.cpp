#include "BancoDeTeste.h"
#include "Linhas.h"
#include "OutraMesa.h"
#include "Typing.h"

#include "parties/FrmCliente.h"
#include "parties/FrmFornecedor.h"
#include "parties/Janelas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Janelas.h"

#include <QVariantMap>
#include <memory>

#include <gtest/gtest.h>

// What the customer and supplier registries do alike, run on each: only the
// window's names, table and code width differ.

namespace {

struct Parte {
    const char* nome;
    std::unique_ptr<RegistroBase> janela;
    ui::TextBox* codigo;
    ui::TextBox* nomeNaJanela;
    QString tabela;
    QString indice;
    QString campoCodigo;
    QString campoNome;
    QVariantMap resto;  // the other fields a stored row holds
    QString primeiro;   // the first two codes, as the code box writes them
    QString segundo;
    ui::TextBox* banco;
    ui::TextBox* agencia;
    ui::TextBox* fantasia;  // the trade name a supplier's save asks for; none for a customer
};

Parte cliente() {
    auto janela = std::make_unique<FrmCliente>();
    FrmCliente& j = *janela;
    return {"customer", std::move(janela), j.TxtCodigo, j.TxtCliente, "Clientes", "Cliente1", "codigo", "nome",
            {{"fisica", true}, {"juridica", false}}, "0001", "0002", j.TxtBanco, j.TxtAgencia, nullptr};
}

Parte fornecedor() {
    auto janela = std::make_unique<FrmFornecedor>();
    FrmFornecedor& j = *janela;
    return {"supplier", std::move(janela), j.TxtCodigo, j.TxtFornecedor, "Fornecedores", "Fornecedor1", "Codigo",
            "Fornecedor", {}, "00001", "00002", j.TxtBanco, j.TxtAgencia, j.TxtFantasia};
}

class ClienteEFornecedor : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasPessoas();
        teste.banco();
    }

    static void abre(Parte& p) {
        p.janela->showModeless();
        ASSERT_TRUE(typing::showActive(*p.janela)) << p.nome;
    }
    static void guarda(const db::Database& banco, const Parte& p, const QString& codigo, const QString& nome) {
        QVariantMap campos = p.resto;
        campos[p.campoCodigo] = codigo;
        campos[p.campoNome] = nome;
        grava(banco, p.tabela, campos);
    }
    db::Recordset linha(const Parte& p, const QString& codigo) {
        db::Recordset rs = teste.banco().openTable(p.tabela);
        rs.setIndex(p.indice);
        rs.seek({codigo});
        return rs;
    }
    static void mostraCodigo(Parte& p, const QString& codigo) {
        p.codigo->setFocus();
        typing::type(codigo);
        typing::press(Qt::Key_Return);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// Another desk stores the code proposed here: Enter in the code box proposes
// the next one and never shows that desk's entry for changing.
TEST_F(ClienteEFornecedor, AProposedCodeTakenByAnotherDeskMovesOnToTheNextCode) {
    for (auto cria : {cliente, fornecedor}) {
        Parte p = cria();
        abre(p);
        p.codigo->setFocus();
        ASSERT_EQ(p.codigo->text(), p.primeiro) << p.nome;
        guarda(teste.outraEstacao(), p, p.primeiro, "Da Outra Mesa");
        typing::press(Qt::Key_Return);
        EXPECT_EQ(p.codigo->text(), p.segundo) << p.nome;
        EXPECT_TRUE(p.nomeNaJanela->text().isEmpty()) << p.nome;
        EXPECT_EQ(p.janela->estado(), EstadoRegistro::Novo) << p.nome;
        EXPECT_EQ(linha(p, p.primeiro)[p.campoNome].toString(), "Da Outra Mesa") << p.nome;
        p.janela->unload();
    }
}

// The delete is asked first (style 36) and a No keeps the entry and empties
// the window; a Yes deletes it without a beep and offers its code again.
TEST_F(ClienteEFornecedor, DeletingAsksFirstAndTheHighestCodeIsOfferedAgain) {
    for (auto cria : {cliente, fornecedor}) {
        Parte p = cria();
        guarda(teste.banco(), p, p.primeiro, "Ana");
        guarda(teste.banco(), p, p.segundo, "Bruno");
        abre(p);
        mostraCodigo(p, "2");
        mesa.queueAnswer(ui::vbNo);
        p.janela->CmdExcluir_Click();
        EXPECT_EQ(mesa.messages().back().text, "Elimina o registro atual?") << p.nome;
        EXPECT_EQ(mesa.messages().back().style, 36) << p.nome;
        EXPECT_FALSE(linha(p, p.segundo).noMatch()) << p.nome;
        EXPECT_EQ(p.janela->estado(), EstadoRegistro::Ocioso) << p.nome;
        EXPECT_TRUE(p.nomeNaJanela->text().isEmpty()) << p.nome;

        mostraCodigo(p, "2");
        mesa.queueAnswer(ui::vbYes);
        p.janela->CmdExcluir_Click();
        EXPECT_TRUE(linha(p, p.segundo).noMatch()) << p.nome;
        EXPECT_EQ(p.codigo->text(), p.segundo) << p.nome;
        EXPECT_EQ(mesa.beeps(), 0) << p.nome;
        p.janela->unload();
    }
}

// Another desk changes or deletes the entry shown while this desk's delete
// waits for the file: a changed entry is not deleted, the desk is told so and
// keeps it on screen; one gone is said gone and the window is cleared.
TEST_F(ClienteEFornecedor, ADeleteMeetsWhatAnotherDeskWroteWhileItWaitedForTheFile) {
    const struct {
        const char* caso;
        QString (*outraMesa)(const Parte&);
        QString mensagem;
        const char* nomeGuardado;  // none: the row is gone
        EstadoRegistro estado;
    } casos[] = {
        {"changed",
         [](const Parte& p) {
             return QString("UPDATE %1 SET %2 = 'Bruna' WHERE %3 = ?").arg(p.tabela, p.campoNome, p.campoCodigo);
         },
         "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!", "Bruna",
         EstadoRegistro::Existente},
        {"deleted", [](const Parte& p) { return QString("DELETE FROM %1 WHERE %2 = ?").arg(p.tabela, p.campoCodigo); },
         "Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!", nullptr, EstadoRegistro::Existente},
    };
    for (auto cria : {cliente, fornecedor}) {
        for (const auto& caso : casos) {
            Parte p = cria();
            SCOPED_TRACE(std::string(p.nome) + " " + caso.caso);
            teste.banco().execute("DELETE FROM " + p.tabela);
            guarda(teste.banco(), p, p.primeiro, "Bruno");
            abre(p);
            mostraCodigo(p, "1");
            ASSERT_EQ(p.nomeNaJanela->text(), "Bruno");
            mesa.queueAnswer(ui::vbYes);
            enquantoOutraMesaEscreve(
                teste,
                [&](const db::Database& outra) { outra.execute(caso.outraMesa(p), {p.primeiro}); },
                [&] { p.janela->CmdExcluir_Click(); });
            EXPECT_EQ(mesa.messages().back().text, caso.mensagem);
            const db::Recordset guardada = linha(p, p.primeiro);
            EXPECT_EQ(guardada.noMatch(), caso.nomeGuardado == nullptr);
            if (caso.nomeGuardado) {
                EXPECT_EQ(guardada[p.campoNome].toString(), caso.nomeGuardado);
            }
            EXPECT_EQ(p.janela->estado(), caso.estado);
            EXPECT_EQ(p.nomeNaJanela->text().isEmpty(), caso.estado == EstadoRegistro::Ocioso);
            p.janela->unload();
        }
    }
}

// A bank or agency the boxes kept unread while another desk held the file, or
// one another desk deleted before the save, stores no entry; what was typed
// stays.
TEST_F(ClienteEFornecedor, ABankOrAgencyNotRegisteredStoresNoEntry) {
    struct Caso {
        const char* banco;
        const char* agencia;
        const char* excluiOutra;  // what another desk deletes first, or null
        const char* mensagem;
    } casos[] = {
        {"099", "", nullptr, "ATENÇÃO!!! O banco que você informou não está cadastrado, VERIFIQUE."},
        {"001", "12a", "DELETE FROM Agencia",
         "ATENÇÃO!!! A agência que você informou não está cadastrada ou não está relacionada a este banco, VERIFIQUE."},
    };
    for (auto cria : {cliente, fornecedor}) {
        Parte p = cria();
        abre(p);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(p.nome) + ": " + c.mensagem);
            grava(teste.banco(), "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
            grava(teste.banco(), "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}});
            p.codigo->setFocus();
            typing::press(Qt::Key_Return);
            p.nomeNaJanela->setText("Ana");
            if (p.fantasia) p.fantasia->setText("Ana");
            p.banco->setText(c.banco);
            p.agencia->setText(c.agencia);
            if (c.excluiOutra) teste.outraEstacao().execute(c.excluiOutra);
            const qsizetype ditas = mesa.messageTexts().size();
            p.janela->CmdGravar_Click();
            EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(teste.banco().openTable(p.tabela).recordCount(), 0);
            EXPECT_EQ(p.banco->text(), c.banco);
            EXPECT_EQ(p.agencia->text(), c.agencia);
            teste.banco().execute("DELETE FROM Banco");
            teste.banco().execute("DELETE FROM Agencia");
        }
        p.janela->unload();
    }
}
