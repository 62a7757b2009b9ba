#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "OutraMesa.h"
#include "Typing.h"

#include "contacts/FrmRecibo.h"
#include "contacts/Janelas.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Document.h"
#include "platform/print/PreviewPane.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Currency.h"
#include "shell/VisRelatorio.h"

#include <QFile>
#include <QImage>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Recibo {
    QString codigo, nome, endereco, valor, nome2, endereco2;
    bool cnpj = false;
    QString cpfCnpj;
};

void grava(const db::Database& banco, const Recibo& r) {
    const QVariant valor = r.valor.isEmpty() ? QVariant() : QVariant::fromValue(*Currency::parse(r.valor));
    ::grava(banco, "Recibo",
            {{"Codigo", r.codigo}, {"Nome", r.nome}, {"Endereco", r.endereco}, {"Valor", valor}, {"Nome2", r.nome2},
             {"Endereco2", r.endereco2}, {"OptCpf", !r.cnpj}, {"OptCnpj", r.cnpj}, {"CpfCnpj", r.cpfCnpj}});
}

QVariant campoDo(const db::Database& banco, const QString& codigo, const QString& campo) {
    db::Recordset rs = banco.openTable("Recibo");
    rs.setIndex("recibo1");
    rs.seek({codigo});
    return rs.noMatch() ? QVariant() : rs[campo].value();
}

class Recibos : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasContatos();
        teste.banco();
    }
    std::unique_ptr<FrmRecibo> abre() {
        auto janela = std::make_unique<FrmRecibo>();
        janela->showModeless();
        EXPECT_TRUE(typing::showActive(*janela));
        return janela;
    }
    void digita(QWidget* caixa, const QString& texto, bool confirma = true) {
        caixa->setFocus();
        typing::type(texto);
        if (confirma) typing::press(Qt::Key_Return);
    }
    // A receipt typed from the top: date, payer, amount, receiver.
    void preenche(FrmRecibo& janela, const QString& pagador = "Ana Souza", const QString& recebedor = "Banco Central") {
        janela.TxtData->setText("15/12/2026");
        janela.TxtCliente->setText(pagador);
        janela.TxtValor->setText("150,00");
        janela.LblValor->setText("CENTO E CINQUENTA REAIS");
        janela.TxtNome2->setText(recebedor);
    }

    // What the window shows of a receipt, box by box, the receiver's kind of number last but one.
    static QStringList tela(const FrmRecibo& j) {
        return {j.TxtCodigo->text(),     j.TxtData->text(),   j.TxtCliente->text(),
                j.TxtEndereco->text(),   j.TxtValor->text(),  j.LblValor->text(),
                j.TxtProveniente->toPlainText(), j.TxtNome2->text(), j.TxtEndereco2->text(),
                j.OptCnpj->isChecked() ? "CNPJ" : j.OptCpf->isChecked() ? "CPF" : "-", j.TxtCnpj->text()};
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// The number box offers the number after the highest stored one, gaps
// left as they are; a save under it counts it on, a save under a free lower
// number does not.
TEST_F(Recibos, ReceiptsAreNumberedAfterTheHighestAndALowerFreeNumberIsKept) {
    {
        auto janela = abre();
        EXPECT_EQ(janela->TxtCodigo->text(), "00001");
        janela->unload();
    }
    for (const QString codigo : {"00001", "00002", "00005"}) grava(teste.banco(), {codigo, "Pagador " + codigo});
    auto janela = abre();
    ASSERT_EQ(janela->TxtCodigo->text(), "00006");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
    preenche(*janela);
    mesa.queueAnswer(ui::vbNo);
    janela->CmdGravar_Click();
    EXPECT_EQ(campoDo(teste.banco(), "00006", "Nome").toString(), "Ana Souza");
    EXPECT_EQ(janela->TxtCodigo->text(), "00007");
    EXPECT_TRUE(janela->TxtCodigo->hasFocus());

    digita(janela->TxtCodigo, "3");
    EXPECT_EQ(janela->TxtCodigo->text(), "00003");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
    preenche(*janela, "Bruno Lima");
    mesa.queueAnswer(ui::vbNo);
    janela->CmdGravar_Click();
    EXPECT_EQ(campoDo(teste.banco(), "00003", "Nome").toString(), "Bruno Lima");
    EXPECT_EQ(janela->TxtCodigo->text(), "00007");

    // A number above the next one is brought back to it.
    digita(janela->TxtCodigo, "42");
    EXPECT_EQ(janela->TxtCodigo->text(), "00007");
    janela->unload();
}

TEST_F(Recibos, ANumberTakenMeanwhileByAnotherDeskGoesToTheNextFreeOne) {
    auto janela = abre();
    ASSERT_EQ(janela->TxtCodigo->text(), "00001");
    typing::press(Qt::Key_Return);
    preenche(*janela);
    grava(teste.outraEstacao(), {"00001", "Da Outra Mesa"});
    mesa.queueAnswer(ui::vbOK);
    mesa.queueAnswer(ui::vbNo);
    janela->CmdGravar_Click();
    // The user is told the number the receipt went under.
    EXPECT_EQ(mesa.messageTexts().value(0),
              "Atenção!!! O número 00001 foi usado por outro usuário. Este recibo foi gravado com o número 00002.");
    EXPECT_EQ(campoDo(teste.banco(), "00001", "Nome").toString(), "Da Outra Mesa");
    EXPECT_EQ(campoDo(teste.banco(), "00002", "Nome").toString(), "Ana Souza");
    janela->unload();
}

// The four fields a receipt needs, checked in order; the first one missing
// is said, gets the focus, and nothing is written.
TEST_F(Recibos, AReceiptNeedsPayerAmountAndReceiver) {
    struct Caso {
        const char* campo;
        QString valor;
        QString mensagem;
    };
    const Caso casos[] = {
        {"TxtCliente", "", "O campo referente ao pagador não deve ficar vazio."},
        {"TxtValor", "", "O campo referente ao valor do recibo não deve ficar vazio."},
        {"TxtValor", "0,00", "O campo referente ao valor do recibo não deve ficar vazio."},
        {"TxtNome2", "", "O campo referente ao recebedor não deve ficar vazio."},
    };
    auto janela = abre();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo + (" '" + caso.valor + "'").toStdString());
        janela->TxtCodigo->setFocus();
        typing::press(Qt::Key_Return);
        preenche(*janela);
        auto* caixa = janela->findChild<ui::TextBox*>(caso.campo);
        caixa->setText(caso.valor);
        const auto antes = mesa.messages().size();
        janela->CmdGravar_Click();
        ASSERT_EQ(mesa.messages().size(), antes + 1);
        EXPECT_EQ(mesa.messages().back().text, caso.mensagem);
        EXPECT_EQ(mesa.messages().back().style, 64);
        EXPECT_TRUE(caixa->hasFocus());
        EXPECT_EQ(teste.banco().openTable("Recibo").recordCount(), 0);
    }
    janela->unload();
}

// Yes to printing: the window starts the next receipt and previews the saved
// one from the program's own definition, with the report password of the
// settings; the row keeps the amount as money and an untyped date as none.
TEST_F(Recibos, ASaveAnsweredYesPreviewsTheReceiptFromTheProgramsDefinition) {
    QFile::copy(teste.pasta() + "/Dados/recibo.rpt", teste.pasta() + "/recibo.rpt");
    QFile ini(teste.pasta() + "/Servidor.ini");
    ASSERT_TRUE(ini.open(QIODevice::Append | QIODevice::Text));
    ini.write("[Relatorios]\nSenha=segredo\n");
    ini.close();
    auto janela = abre();
    typing::press(Qt::Key_Return);
    preenche(*janela);
    janela->TxtData->setText("__/__/____");
    janela->OptCnpj->setChecked(true);
    janela->TxtCnpj->setText("11.222.333/0001-81");
    QString arquivo, conexao;
    QStringList textos;
    mesa.onModal("VisRelatorio", [&](ui::Form& f) {
        auto& visor = static_cast<VisRelatorio&>(f);
        arquivo = visor.FileName;
        conexao = visor.Connect;
        textos = visor.CR->document().texts(0);
    });
    mesa.queueAnswer(ui::vbYes);
    janela->CmdGravar_Click();

    EXPECT_EQ(mesa.messageTexts(), QStringList({"Deseja imprimir o recibo?"}));
    EXPECT_EQ(mesa.modalWindows(), QStringList({"VisRelatorio"}));
    EXPECT_EQ(arquivo, teste.pasta() + "/recibo.rpt");
    EXPECT_EQ(conexao, "; UID=Admin; PSW=segredo;");
    EXPECT_TRUE(textos.contains("00001"));
    EXPECT_TRUE(textos.contains("Banco Central"));
    EXPECT_TRUE(textos.contains("11.222.333/0001-81"));
    EXPECT_EQ(janela->ImprimeRecibo, "");
    EXPECT_EQ(janela->TxtCodigo->text(), "00002");
    EXPECT_EQ(Sessao().CodigoSelecionadoRecibo, "00001");
    EXPECT_EQ(campoDo(teste.banco(), "00001", "Valor").value<Currency>(), Currency::fromUnits(150));
    EXPECT_TRUE(campoDo(teste.banco(), "00001", "Data").isNull());
    EXPECT_TRUE(campoDo(teste.banco(), "00001", "OptCnpj").toBool());
    janela->unload();
}

// The print command runs the definition beside the database, with the logo
// or without it; the logo is the picture the settings name, and a picture
// that is missing leaves its place blank.
TEST_F(Recibos, PrintingChoosesTheReceiptWithOrWithoutTheLogo) {
    grava(teste.banco(), {"00001", "Ana Souza", "Rua A", "10,00", "Banco Central"});
    QImage(40, 20, QImage::Format_RGB32).save(teste.pasta() + "/logo.png");
    QFile ini(teste.pasta() + "/Servidor.ini");
    ASSERT_TRUE(ini.open(QIODevice::Append | QIODevice::Text));
    ini.write("[Relatorios]\nLogomarca=logo.png\n");
    ini.close();
    struct Impresso {
        QString arquivo;
        int figuras = 0;
    };
    QList<Impresso> impressos;
    mesa.onModal("VisRelatorio", [&](ui::Form& f) {
        auto& visor = static_cast<VisRelatorio&>(f);
        int figuras = 0;
        for (const print::Item& item : visor.CR->document().pages.at(0).items)
            figuras += item.kind == print::Item::Kind::Image;
        impressos.append({visor.FileName.section('/', -1), figuras});
    });
    auto janela = abre();
    digita(janela->TxtCodigo, "1");
    ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
    janela->cmdImprimir->click();
    janela->ChkLogo->setChecked(false);
    janela->cmdImprimir->click();
    QFile::remove(teste.pasta() + "/logo.png");
    janela->ChkLogo->setChecked(true);
    janela->cmdImprimir->click();
    ASSERT_EQ(impressos.size(), 3);
    EXPECT_EQ(impressos[0].arquivo, "Recibo.rpt");
    EXPECT_EQ(impressos[0].figuras, 1);
    EXPECT_EQ(impressos[1].arquivo, "Recibo2.rpt");
    EXPECT_EQ(impressos[1].figuras, 0);
    EXPECT_EQ(impressos[2].arquivo, "Recibo.rpt");
    EXPECT_EQ(impressos[2].figuras, 0);
    janela->CmdLimpar_Click();
    EXPECT_TRUE(janela->ChkLogo->isChecked());
    janela->unload();
}

// No keeps the receipt and clears the window; deleting the highest receipt
// makes its number the next one again.
TEST_F(Recibos, DeletingTheHighestReceiptGivesItsNumberBack) {
    grava(teste.banco(), {"00001", "Ana Souza"});
    grava(teste.banco(), {"00002", "Bruno Lima"});
    auto janela = abre();
    ASSERT_EQ(janela->TxtCodigo->text(), "00003");
    digita(janela->TxtCodigo, "2");
    ASSERT_EQ(janela->TxtCliente->text(), "Bruno Lima");
    mesa.queueAnswer(ui::vbNo);
    janela->CmdExcluir_Click();
    EXPECT_EQ(janela->TxtCliente->text(), "");
    EXPECT_EQ(campoDo(teste.banco(), "00002", "Nome").toString(), "Bruno Lima");

    digita(janela->TxtCodigo, "2");
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_TRUE(campoDo(teste.banco(), "00002", "Nome").isNull());
    EXPECT_EQ(janela->TxtCodigo->text(), "00002");
    EXPECT_EQ(mesa.messageTexts(), QStringList({"Elimina o registro atual?", "Elimina o registro atual?"}));
    janela->unload();
}

// A change rewrites every field of the receipt shown but its number.
TEST_F(Recibos, AChangeRewritesTheReceiptShown) {
    grava(teste.banco(), {"00001", "Ana Souza", "Rua A", "10,00", "Banco Central"});
    auto janela = abre();
    digita(janela->TxtCodigo, "1");
    ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
    EXPECT_EQ(janela->TxtValor->text(), "10,00");
    janela->TxtEndereco->setText("Rua B");
    janela->CmdAlterar_Click();
    EXPECT_EQ(campoDo(teste.banco(), "00001", "Endereco").toString(), "Rua B");
    EXPECT_EQ(campoDo(teste.banco(), "00001", "Nome2").toString(), "Banco Central");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
    janela->unload();
}

// Another desk changes or deletes the receipt shown while this desk's change
// or delete waits for the file: nothing is written over nor deleted unseen,
// and the desk is told why.
TEST_F(Recibos, AChangeOrDeleteMeetsWhatAnotherDeskWroteWhileItWaitedForTheFile) {
    const QString mudado =
        "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!";
    const struct {
        const char* caso;
        bool exclui;  // else a change of the address
        const char* outraMesa;
        QString mensagem;
        const char* endereco;  // stored after; none: the receipt is gone
    } casos[] = {
        {"change of a receipt changed", false, "UPDATE Recibo SET Nome2 = 'Caixa' WHERE Codigo = '00001'", mudado,
         "Rua A"},
        {"change of a receipt deleted", false, "DELETE FROM Recibo WHERE Codigo = '00001'",
         "Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!", nullptr},
        {"delete of a receipt changed", true, "UPDATE Recibo SET Nome2 = 'Caixa' WHERE Codigo = '00001'", mudado,
         "Rua A"},
        {"delete of a receipt deleted", true, "DELETE FROM Recibo WHERE Codigo = '00001'",
         "Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!", nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        teste.banco().execute("DELETE FROM Recibo");
        grava(teste.banco(), {"00001", "Ana Souza", "Rua A", "10,00", "Banco Central"});
        auto janela = abre();
        digita(janela->TxtCodigo, "1");
        ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
        janela->TxtEndereco->setText("Rua B");
        if (caso.exclui) mesa.queueAnswer(ui::vbYes);
        enquantoOutraMesaEscreve(
            teste, [&](const db::Database& outra) { outra.execute(caso.outraMesa); },
            [&] { caso.exclui ? janela->CmdExcluir_Click() : janela->CmdAlterar_Click(); });
        EXPECT_EQ(mesa.messageTexts().last(), caso.mensagem);
        const QVariant endereco = campoDo(teste.banco(), "00001", "Endereco");
        EXPECT_EQ(endereco.isNull(), caso.endereco == nullptr);
        if (caso.endereco) {
            EXPECT_EQ(endereco.toString(), caso.endereco);
        }
        janela->unload();
    }
}

// The amount is laid out on Enter, with its words beside it in capitals;
// Enter in the empty box writes 0,00 and keeps the focus there.
TEST_F(Recibos, TheAmountIsLaidOutWithItsWords) {
    auto janela = abre();
    typing::press(Qt::Key_Return);
    janela->TxtData->setText("15/12/2026");
    janela->TxtCliente->setText("Ana Souza");
    digita(janela->TxtValor, "");
    EXPECT_EQ(janela->TxtValor->text(), "0,00");
    EXPECT_TRUE(janela->TxtValor->hasFocus());
    janela->TxtValor->clear();
    digita(janela->TxtValor, "1234.5");
    EXPECT_EQ(janela->TxtValor->text(), "1.234,50");
    EXPECT_EQ(janela->LblValor->text(), "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQÜENTA CENTAVOS");
    EXPECT_TRUE(janela->TxtProveniente->hasFocus());
    janela->unload();
}

// The widest amount its ten characters take, 12345678,9, is laid out and
// shown whole: the box is as wide as its text.
TEST_F(Recibos, TheWidestAmountIsShownWhole) {
    auto janela = abre();
    typing::press(Qt::Key_Return);
    janela->TxtData->setText("15/12/2026");
    janela->TxtCliente->setText("Ana Souza");
    digita(janela->TxtValor, "12345678,9");
    EXPECT_EQ(janela->TxtValor->text(), "12.345.678,90");
    EXPECT_GE(janela->TxtValor->width(), janela->TxtValor->widthShowingWhole(janela->TxtValor->text()));
    janela->unload();
}

// Names complete from the payers and receivers of earlier receipts, and a
// name confirmed brings what those receipts knew of it.
TEST_F(Recibos, NamesCompleteAndBringTheirAddressAndNumber) {
    grava(teste.banco(), {"00001", "Ana Souza", "Rua A", "10,00", "Banco Central", "Av. Paulista", true,
                          "00.000.000/0001-91"});
    grava(teste.banco(), {"00002", "Carlos Dias", "Rua C", "10,00", "Branco", "", true, "  .   .   /    -  "});
    auto janela = abre();
    typing::press(Qt::Key_Return);
    janela->TxtData->setText("15/12/2026");
    janela->TxtCliente->setFocus();
    typing::type("a");
    EXPECT_EQ(janela->TxtCliente->text(), "Ana Souza");
    EXPECT_EQ(janela->TxtCliente->selectedText(), "na Souza");
    typing::press(Qt::Key_Backspace);
    EXPECT_EQ(janela->TxtCliente->text(), "A");
    janela->TxtCliente->clear();
    // A name kept only as a receiver brings that receiver's address, and the
    // focus goes on to the amount.
    typing::type("Ban");
    EXPECT_EQ(janela->TxtCliente->text(), "Banco Central");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->TxtEndereco->text(), "Av. Paulista");
    EXPECT_TRUE(janela->TxtValor->hasFocus());

    digita(janela->TxtValor, "5");
    janela->TxtNome2->setText("banco central");
    janela->TxtNome2->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela->OptCnpj->isChecked());
    EXPECT_EQ(janela->TxtCnpj->text(), "00.000.000/0001-91");
    EXPECT_EQ(janela->TxtEndereco2->text(), "Av. Paulista");
    EXPECT_TRUE(janela->TxtEndereco2->hasFocus());

    // A number kept blank is not copied; emptying the name empties what came with it.
    janela->OptCpf->setChecked(true);
    janela->TxtNome2->setText("Branco");
    janela->TxtNome2->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela->OptCnpj->isChecked());
    EXPECT_EQ(janela->TxtCnpj->text(), janela->TxtCnpj->emptyText());
    janela->TxtNome2->clear();
    EXPECT_EQ(janela->TxtEndereco2->text(), "");
    janela->unload();
}

// A CPF whose check digits are wrong is kept only when the user says so.
TEST_F(Recibos, AWrongCpfIsKeptOnlyWhenTheUserSaysSo) {
    auto janela = abre();
    typing::press(Qt::Key_Return);
    preenche(*janela);
    for (const int resposta : {ui::vbNo, ui::vbYes}) {
        janela->TxtCnpj->setFocus();
        janela->TxtCnpj->setText("123.456.789-00");
        mesa.queueAnswer(resposta);
        janela->ChkLogo->setFocus();
        EXPECT_EQ(mesa.messages().back().text,
                  "( Cpf Informado não está Correto ) Você deseja passar o CPF mesmo assim?\"");
        EXPECT_EQ(janela->TxtCnpj->text(), resposta == ui::vbYes ? "123.456.789-00" : "___.___.___-__");
    }
    janela->unload();
}

// A receipt called up by its number shows what was saved, box by box, the
// receiver's number in its kind's mask; after it, a receipt whose CPF was
// kept blank shows the empty CPF mask.
TEST_F(Recibos, AReceiptCalledUpByItsNumberShowsWhatWasSaved) {
    grava(teste.banco(), {"00002", "Carlos Dias", "Rua C", "10,00", "Branco", "", false, "   .   .   -  "});
    auto janela = abre();
    digita(janela->TxtCodigo, "1");
    preenche(*janela, "Ana Souza", "Transportes Norte");
    janela->TxtEndereco->setText("Rua A, 10");
    janela->TxtProveniente->setPlainText("Frete De Soja\nSafra De Inverno");
    janela->TxtEndereco2->setText("Av. Brasil, 1");
    janela->OptCnpj->setChecked(true);
    janela->TxtCnpj->setText("11.222.333/0001-81");
    const QStringList digitado = tela(*janela);
    mesa.queueAnswer(ui::vbNo);
    janela->CmdGravar_Click();
    ASSERT_EQ(campoDo(teste.banco(), "00001", "Nome").toString(), "Ana Souza");
    ASSERT_NE(tela(*janela), digitado);

    digita(janela->TxtCodigo, "1");
    EXPECT_EQ(tela(*janela), digitado);
    digita(janela->TxtCodigo, "2");
    EXPECT_EQ(tela(*janela), (QStringList{"00002", "__/__/____", "Carlos Dias", "Rua C", "10,00", "", "", "Branco", "",
                                         "CPF", "___.___.___-__"}));
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Deseja imprimir o recibo?"});
    janela->unload();
}

namespace {

const QString ArquivoOcupado =
    QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");

// The program waits for the person a while, as a desk does between keys.
void esperaAPessoa() {
    QEventLoop espera;
    QTimer::singleShot(200, &espera, &QEventLoop::quit);
    espera.exec();
}

}  // namespace

// While another desk holds the file, Enter on a stored number says the file
// is busy once, whichever key closes the message: that key starts nothing,
// and the message does not come back while the file stays held.
TEST_F(Recibos, TheBusyMessageIsSaidOnceWhicheverKeyClosesIt) {
    grava(teste.banco(), {"00004", "Carlos Dias", "Rua C", "10,00", "Branco", "", false, ""});
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(tecla).toString().toStdString());
        auto janela = abre();
        mesa.closeMessagesWithKey(tecla);
        const std::size_t vistas = mesa.messages().size();
        {
            ArquivoPreso preso(teste);
            digita(janela->TxtCodigo, "4");
            esperaAPessoa();
        }
        EXPECT_EQ(mesa.messageTexts().mid(int(vistas)), QStringList{ArquivoOcupado});
        mesa.closeMessagesWithKey(0);
        janela->unload();
    }
}

// A name of earlier receipts typed while another desk holds the file is no
// answer: Enter says the file is busy once, seeks the name in no other role,
// keeps it and the focus. Once the file is free, Enter brings the address the
// stored receipt has for it.
TEST_F(Recibos, ANameSoughtOnAHeldFileIsToldBusyOnceAndFoundOnceFree) {
    grava(teste.banco(), {"00001", "Ana Souza", "Rua A", "10,00", "Banco Central", "Av. Paulista", true,
                          "00.000.000/0001-91"});
    struct Caso {
        const char* nome;
        ui::CompletingTextBox* FrmRecibo::*caixa;
        ui::TextBox* FrmRecibo::*endereco;
        const char* enderecoGuardado;
    } casos[] = {
        {"Ana Souza", &FrmRecibo::TxtCliente, &FrmRecibo::TxtEndereco, "Rua A"},
        {"Banco Central", &FrmRecibo::TxtNome2, &FrmRecibo::TxtEndereco2, "Av. Paulista"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto janela = abre();
        typing::press(Qt::Key_Return);
        preenche(*janela, "Ana Souza", "");
        ui::CompletingTextBox* caixa = (*janela).*c.caixa;
        ui::TextBox* endereco = (*janela).*c.endereco;
        const qsizetype vistas = mesa.messageTexts().size();
        {
            ArquivoPreso preso(teste);
            caixa->setFocus();
            caixa->setText(QString::fromUtf8(c.nome));
            typing::press(Qt::Key_Return);
            EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{ArquivoOcupado});
            EXPECT_EQ(caixa->text(), QString::fromUtf8(c.nome));
            EXPECT_TRUE(caixa->hasFocus());
            EXPECT_EQ(endereco->text(), "");
        }
        typing::press(Qt::Key_Return);
        EXPECT_EQ(endereco->text(), QString::fromUtf8(c.enderecoGuardado));
        EXPECT_TRUE(endereco->hasFocus());
        EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{ArquivoOcupado});
        janela->unload();
    }
}
