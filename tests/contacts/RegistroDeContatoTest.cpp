#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "Typing.h"

#include "contacts/FrmMovOcorencia.h"
#include "contacts/Janelas.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"

#include <QDate>
#include <QSignalBlocker>
#include <optional>
#include <gtest/gtest.h>

namespace {

struct Contato {
    QString cliente, ocorrencia;
    QDate data;
    QString parecer;
    QDate proximo;
    bool feito = false;
};

void grava(const db::Database& banco, const Contato& c) {
    ::grava(banco, "MovOcorrencia",
            {{"cliente", c.cliente}, {"ocorrencia", c.ocorrencia}, {"data", c.data}, {"parecersuperior", c.parecer},
             {"dataproximo", c.proximo.isValid() ? QVariant(c.proximo) : QVariant()}, {"feito", c.feito}});
}

// The stored contacts, one "cliente ocorrencia data feito proximo" line each, in key order.
QStringList contatos(const db::Database& banco) {
    QStringList linhas;
    db::Recordset rs = banco.openRecordset(
        "SELECT cliente, ocorrencia, data, feito, dataproximo FROM MovOcorrencia ORDER BY cliente, ocorrencia, data");
    for (; !rs.eof(); rs.moveNext())
        linhas << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(rs["cliente"].toString(), rs["ocorrencia"].toString(), rs["data"].toDate().toString("dd/MM/yyyy"),
                           rs["feito"].toBool() ? "feito" : "-", rs["dataproximo"].toDate().toString("dd/MM/yyyy"));
    return linhas;
}

class RegistroDeContato : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasContatos();
        ::grava(teste.banco(), "Clientes", {{"Codigo", "0007"}, {"Nome", "Transportes Norte"}});
        ::grava(teste.banco(), "TipoContato", {{"Codigo", "001"}, {"Descricao", "Visita"}});
        ::grava(teste.banco(), "TipoContato", {{"Codigo", "002"}, {"Descricao", "Telefonema"}});
    }
    std::unique_ptr<FrmMovOcorencia> abre() {
        auto janela = std::make_unique<FrmMovOcorencia>();
        janela->showModeless();
        EXPECT_TRUE(typing::showActive(*janela));
        return janela;
    }
    void digita(QWidget* caixa, const QString& texto) {
        caixa->setFocus();
        typing::type(texto);
        typing::press(Qt::Key_Return);
    }
    // Customer 7, kind 1 and the day, as typed with Enter after each.
    void chave(FrmMovOcorencia& janela, const QString& dia) {
        digita(janela.TxtCodigo, "7");
        digita(janela.TxtOcorencia, "1");
        digita(janela.TxtData, dia);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// The agenda hands over the scheduled contact; the answering contact is
// saved with the scheduled one marked done, in one write, even when the
// calendar and the date lookup have replaced the shared day meanwhile.
TEST_F(RegistroDeContato, SettlingMarksTheScheduledContactWithTheAnsweringOne) {
    grava(teste.banco(), {"0007", "002", QDate(2026, 12, 1), "Ligar de novo", QDate(2026, 12, 10)});
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoCliente = "0007";
    sessao.OcorrenciaSelecionada = "002";
    sessao.DataSelecionada = "10/12/2026";
    sessao.BaixaOcorrencia = true;
    auto janela = abre();
    EXPECT_EQ(janela->TxtFuncionario->text(), "Transportes Norte");
    EXPECT_EQ(janela->TxtData->text(), "10/12/2026");
    EXPECT_FALSE(janela->TxtCodigo->isEnabled());
    sessao.DataSelecionada = "15/12/2026";  // the calendar, used in between
    digita(janela->TxtOcorencia, "1");
    janela->TxtData->setText("11/12/2026");
    janela->TxtData->setFocus();
    typing::press(Qt::Key_Return);
    ASSERT_EQ(janela->estado(), EstadoRegistro::Novo);
    janela->TxtParecerSuperior->setPlainText("Cliente confirmou a carga");
    janela->CmdGravar_Click();

    EXPECT_EQ(contatos(teste.banco()), QStringList({"0007 001 11/12/2026 - ", "0007 002 01/12/2026 feito 10/12/2026"}));
    EXPECT_FALSE(sessao.BaixaOcorrencia);
    EXPECT_EQ(sessao.OcorrenciaSelecionada, "");
    EXPECT_FALSE(janela->isVisible());
}

// The same contact saved twice: the second save stores nothing and says
// nothing, and what was typed stays.
TEST_F(RegistroDeContato, SavingAContactThatExistsDoesNothing) {
    auto janela = abre();
    const auto salva = [&](const char* parecer) {
        digita(janela->TxtCodigo, "7");
        janela->TxtOcorencia->setText("001");
        janela->TxtData->setText("01/12/2026");
        janela->TxtParecerSuperior->setPlainText(parecer);
        janela->CmdGravar_Click();
    };
    salva("Primeira conversa");
    ASSERT_EQ(contatos(teste.banco()), QStringList({"0007 001 01/12/2026 - "}));
    EXPECT_EQ(janela->TxtParecerSuperior->toPlainText(), "");
    salva("Segunda conversa");
    EXPECT_EQ(mesa.messageTexts(), QStringList());
    EXPECT_EQ(janela->TxtParecerSuperior->toPlainText(), "Segunda conversa");
    EXPECT_EQ(janela->TxtData->text(), "01/12/2026");
    EXPECT_EQ(contatos(teste.banco()), QStringList({"0007 001 01/12/2026 - "}));
    EXPECT_EQ(teste.banco().openRecordset("SELECT parecersuperior FROM MovOcorrencia").field(0).toString(),
              "Primeira conversa");
    janela->unload();
}

// Found by its key, the contact fills the window; a change without a next day
// keeps the stored one and its settled state, a change with one makes the
// contact pending again.
TEST_F(RegistroDeContato, AChangeKeepsOrRenewsTheNextContact) {
    grava(teste.banco(), {"0007", "001", QDate(2026, 12, 1), "Conversa", QDate(2026, 12, 5), true});
    auto janela = abre();
    chave(*janela, "01122026");
    ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
    EXPECT_EQ(janela->TxtParecerSuperior->toPlainText(), "Conversa");
    EXPECT_EQ(janela->TxtData2->text(), "05/12/2026");
    janela->TxtData2->setText("__/__/____");
    janela->CmdAlterar_Click();
    EXPECT_EQ(contatos(teste.banco()), QStringList({"0007 001 01/12/2026 feito 05/12/2026"}));

    chave(*janela, "01122026");
    janela->TxtData2->setText("20/12/2026");
    janela->CmdAlterar_Click();
    EXPECT_EQ(contatos(teste.banco()), QStringList({"0007 001 01/12/2026 - 20/12/2026"}));

    // The key edited after the contact was shown: the change is refused.
    chave(*janela, "01122026");
    janela->TxtData->setText("02/12/2026");
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last().toStdString(),
              "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar a data e tentar fazer modificações ou exclusão no "
              "mesmo registro.");
    janela->unload();
}

// A kind that is not registered may be registered on the spot; No drops it.
TEST_F(RegistroDeContato, AnUnknownKindIsOfferedForRegistration) {
    mesa.onModal("FrmTipoContato", [](ui::Form& f) {
        Sessao().CodigoSelecionadoTipoContato = "002";
        f.unload();
    });
    auto janela = abre();
    digita(janela->TxtCodigo, "7");
    EXPECT_TRUE(janela->TxtFalou->hasFocus());
    mesa.queueAnswer(ui::vbNo);
    digita(janela->TxtOcorencia, "9");
    EXPECT_EQ(janela->TxtOcorencia->text(), "");
    EXPECT_TRUE(janela->TxtOcorencia->hasFocus());
    mesa.queueAnswer(ui::vbYes);
    digita(janela->TxtOcorencia, "9");
    EXPECT_EQ(janela->TxtOcorencia->text(), "002");
    EXPECT_EQ(janela->LblDescOcorencia->text(), "Telefonema");
    EXPECT_TRUE(janela->TxtData->hasFocus());
    EXPECT_EQ(mesa.messageTexts(),
              QStringList(2, "Atenção!!! Este tipo de contato não está cadastra. Deseja cadastrar?"));
    janela->unload();
}

// Every box needs the customer first; an unknown customer is said and dropped.
TEST_F(RegistroDeContato, NothingIsTypedBeforeAKnownCustomer) {
    auto janela = abre();
    janela->TxtFalou->setFocus();
    EXPECT_TRUE(janela->TxtCodigo->hasFocus());
    digita(janela->TxtCodigo, "8");
    EXPECT_EQ(mesa.messageTexts(),
              QStringList({"Atenção!!! Você deve preencher o codigo do cliente de um registro novo."}));
    EXPECT_EQ(janela->TxtCodigo->text(), "");
    janela->unload();
}

// A day that reaches its box before any customer seeks no contact: there is
// none without a customer, and the customer is asked for.
TEST_F(RegistroDeContato, ADayEnteredBeforeACustomerAsksForTheCustomer) {
    auto janela = abre();
    janela->TxtData->setText(QStringLiteral("10/03/2026"));
    QTest::keyClick(janela->TxtData, Qt::Key_Return);
    EXPECT_TRUE(janela->TxtCodigo->hasFocus());
    EXPECT_FALSE(janela->CmdGravar->isEnabled());
    EXPECT_EQ(mesa.messageTexts(), QStringList());
    janela->unload();
}

// The kind a box kept unread while another desk held the file, or one another
// desk deleted before the save, stores no contact; what was typed stays.
TEST_F(RegistroDeContato, AKindNotRegisteredStoresNoContact) {
    const std::pair<const char*, bool> casos[] = {{"009", false}, {"002", true}};
    for (const auto& [tipo, excluidoPorOutra] : casos) {
        SCOPED_TRACE(tipo);
        auto janela = abre();
        digita(janela->TxtCodigo, "7");
        janela->TxtOcorencia->setText(tipo);
        janela->TxtData->setText("01/12/2026");
        janela->TxtParecerSuperior->setPlainText("Conversa");
        if (excluidoPorOutra) teste.outraEstacao().execute("DELETE FROM TipoContato WHERE Codigo = ?", {tipo});
        const qsizetype ditas = mesa.messageTexts().size();
        janela->CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"Atenção!!! Este tipo de contato não está cadastra."});
        EXPECT_EQ(contatos(teste.banco()), QStringList());
        EXPECT_EQ(janela->TxtOcorencia->text(), tipo);
        janela->unload();
    }
}

// The customer a box kept unread while another desk held the file, or one
// another desk deleted before the save, stores no contact; what was typed stays.
TEST_F(RegistroDeContato, ACustomerNotRegisteredStoresNoContact) {
    const std::pair<const char*, bool> casos[] = {{"9999", false}, {"0007", true}};
    for (const auto& [cliente, excluidoPorOutra] : casos) {
        SCOPED_TRACE(cliente);
        auto janela = abre();
        digita(janela->TxtCodigo, "7");
        janela->TxtCodigo->setText(cliente);
        janela->TxtOcorencia->setText("002");
        janela->TxtData->setText("01/12/2026");
        janela->TxtParecerSuperior->setPlainText("Conversa");
        if (excluidoPorOutra) teste.outraEstacao().execute("DELETE FROM Clientes");
        const qsizetype ditas = mesa.messageTexts().size();
        janela->CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas),
                  QStringList{"Atenção!!! Você deve preencher o codigo do cliente de um registro novo."});
        EXPECT_EQ(contatos(teste.banco()), QStringList());
        EXPECT_EQ(janela->TxtCodigo->text(), cliente);
        janela->unload();
    }
}

// A change that never reached its check, the file held by another desk or a
// kind refused as not registered, says that alone: it is no illegal change of
// the key, and what was typed stays on screen.
TEST_F(RegistroDeContato, AChangeStoppedBeforeItsCheckSaysOnlyWhy) {
    const struct {
        const char* caso;
        bool arquivoPreso;
        const char* tipo;
        const char* mensagem;
    } casos[] = {
        {"busy file", true, "001",
         "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente."},
        {"kind not registered", false, "009", "Atenção!!! Este tipo de contato não está cadastra."},
    };
    grava(teste.banco(), {"0007", "001", QDate(2026, 12, 1), "Conversa", QDate(2026, 12, 5), false});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        auto janela = abre();
        chave(*janela, "01122026");
        ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
        janela->TxtParecerSuperior->setPlainText("Outra conversa");
        {
            const QSignalBlocker quieto(janela->TxtOcorencia);
            janela->TxtOcorencia->setText(c.tipo);
        }
        const qsizetype ditas = mesa.messageTexts().size();
        {
            std::optional<ArquivoPreso> preso;
            if (c.arquivoPreso) preso.emplace(teste);
            janela->CmdAlterar_Click();
        }
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{c.mensagem});
        EXPECT_EQ(janela->TxtParecerSuperior->toPlainText(), "Outra conversa");
        EXPECT_EQ(contatos(teste.banco()), QStringList({"0007 001 01/12/2026 - 05/12/2026"}));
        janela->unload();
    }
}

// Another desk changed the contact after it was shown here: the change and
// the delete store nothing and say so; what was typed stays on screen.
TEST_F(RegistroDeContato, AContactAnotherDeskChangedSinceItWasShownIsNeitherChangedNorDeleted) {
    const QString mudado =
        QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    grava(teste.banco(), {"0007", "001", QDate(2026, 12, 1), "Conversa", QDate(2026, 12, 5), false});
    auto janela = abre();
    chave(*janela, "01122026");
    ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
    teste.outraEstacao().execute("UPDATE MovOcorrencia SET parecersuperior = 'Outra mesa'");
    janela->TxtParecerSuperior->setPlainText("Desta mesa");
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), mudado);
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT parecersuperior FROM MovOcorrencia"), QStringList{"Outra mesa"});
    EXPECT_EQ(janela->TxtParecerSuperior->toPlainText(), "Desta mesa");

    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(), mudado);
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT parecersuperior FROM MovOcorrencia"), QStringList{"Outra mesa"});
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    janela->unload();
}

// Another desk deleted the contact after it was shown here: the change does
// not store it again and the delete finds nothing; both say it is gone, and
// what was typed stays on screen.
TEST_F(RegistroDeContato, AContactAnotherDeskDeletedSinceItWasShownIsToldGoneAndStaysOnScreen) {
    const QString apagado = QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");
    grava(teste.banco(), {"0007", "001", QDate(2026, 12, 1), "Conversa", QDate(2026, 12, 5), false});
    auto janela = abre();
    chave(*janela, "01122026");
    ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
    teste.outraEstacao().execute("DELETE FROM MovOcorrencia");
    janela->TxtParecerSuperior->setPlainText("Desta mesa");
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), apagado);
    EXPECT_TRUE(contatos(teste.banco()).isEmpty());
    EXPECT_EQ(janela->TxtParecerSuperior->toPlainText(), "Desta mesa");

    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(), apagado);
    EXPECT_EQ(janela->TxtParecerSuperior->toPlainText(), "Desta mesa");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    janela->unload();
}

// The same contact is found, begun and stored whichever key left the
// customer and kind boxes: Enter on a free file, Tab on a free file, or Tab
// while another desk holds the file (the code kept unread, told once), the
// file then let go. The day's Enter then shows the stored contact of that
// customer, kind and day to be changed, or begins a new one, with the
// customer's zeros and both names on screen, and the save stores it so.
TEST_F(RegistroDeContato, TheCustomerAndKindLeftByAnyKeyNameTheSameContact) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    enum class Saida { EnterLivre, TabLivre, TabPreso };
    for (const bool guardado : {false, true}) {
        for (const Saida saida : {Saida::EnterLivre, Saida::TabLivre, Saida::TabPreso}) {
            SCOPED_TRACE(std::string(guardado ? "stored, " : "new, ") +
                         (saida == Saida::EnterLivre ? "Enter" : saida == Saida::TabLivre ? "Tab" : "Tab on a held file"));
            teste.banco().execute("DELETE FROM MovOcorrencia");
            if (guardado) grava(teste.banco(), {"0007", "001", QDate(2026, 12, 1), "Antiga", QDate()});
            auto janela = abre();
            const qsizetype vistas = mesa.messageTexts().size();
            for (auto [caixa, texto] : {std::pair{janela->TxtCodigo, "7"}, std::pair{janela->TxtOcorencia, "1"}}) {
                caixa->setFocus();
                typing::type(texto);
                std::optional<ArquivoPresoContado> preso;
                if (saida == Saida::TabPreso) preso.emplace(teste);
                typing::press(saida == Saida::EnterLivre ? Qt::Key_Return : Qt::Key_Tab);
            }
            const QStringList ditas = saida == Saida::TabPreso ? QStringList{ocupado, ocupado} : QStringList{};
            EXPECT_EQ(mesa.messageTexts().mid(vistas), ditas);
            janela->TxtData->setFocus();
            typing::type("01122026");
            typing::press(Qt::Key_Return);
            EXPECT_EQ(QStringList({janela->TxtCodigo->text(), janela->TxtFuncionario->text(),
                                   janela->TxtOcorencia->text(), janela->LblDescOcorencia->text()}),
                      QStringList({"0007", "Transportes Norte", "001", "Visita"}));
            EXPECT_EQ(janela->estado(), guardado ? EstadoRegistro::Existente : EstadoRegistro::Novo);
            EXPECT_EQ(janela->CmdGravar->isEnabled(), !guardado);
            EXPECT_EQ(janela->TxtParecerSuperior->toPlainText(), guardado ? "Antiga" : "");
            janela->TxtParecerSuperior->setPlainText("Conversa");
            if (guardado)
                janela->CmdAlterar_Click();
            else
                janela->CmdGravar_Click();
            EXPECT_EQ(contatos(teste.banco()), QStringList({"0007 001 01/12/2026 - "}));
            db::Recordset rs = teste.banco().openRecordset("SELECT parecersuperior FROM MovOcorrencia");
            EXPECT_EQ(rs["parecersuperior"].toString(), "Conversa");
            janela->unload();
        }
    }
}

// A delete told busy deletes nothing and leaves the contact on screen, so
// that the same press once the file is free deletes it.
TEST_F(RegistroDeContato, ADeleteToldBusyKeepsTheContactForTheSamePressOnceFree) {
    grava(teste.banco(), {"0007", "001", QDate(2026, 12, 1), "Conversa", QDate(2026, 12, 5), false});
    auto janela = abre();
    chave(*janela, "01122026");
    ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
    const qsizetype ditas = mesa.messageTexts().size();
    {
        const ArquivoPreso preso(teste);
        mesa.queueAnswer(ui::vbYes);
        janela->CmdExcluir_Click();
    }
    EXPECT_EQ(mesa.messageTexts().mid(ditas),
              QStringList({"Elimina o registro atual?",
                           "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação "
                           "novamente."}));
    EXPECT_EQ(contatos(teste.banco()), QStringList({"0007 001 01/12/2026 - 05/12/2026"}));
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    EXPECT_EQ(janela->TxtParecerSuperior->toPlainText(), "Conversa");
    EXPECT_EQ(janela->TxtData->text(), "01/12/2026");

    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().mid(ditas).size(), 3);
    EXPECT_EQ(contatos(teste.banco()), QStringList());
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
    janela->unload();
}
