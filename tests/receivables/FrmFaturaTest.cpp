#include "AberturaContada.h"
#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "FaturaTeste.h"
#include "Impressao.h"
#include "LeituraFalhaNaEscrita.h"
#include "OutraMesa.h"

#include "platform/db/Presence.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/Numeracao.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

const QString ArquivoOcupado =
    QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");

void fatura(const db::Database& banco, const char* numero, const char* cliente = "0001") {
    grava(banco, "Fatura",
          {{"Numero", numero}, {"Data", QDate(2026, 3, 1)}, {"Cliente", cliente},
           {"DescCliente", "Ana Souza"}, {"ClienteP", "0002"}, {"DescClienteP", "Bom Grão"},
           {"OptOrigem", true}, {"TotalFatura", "100"}});
}

}  // namespace

// ---- numbering ----------------------------------------------------------------------

TEST_F(FaturaTeste, TheWindowOpensOnTheNextFreeNumber) {
    abre();
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000001");
    janela->unload();
    // Left empty, 000001 would be offered again: it is closed here.
    fatura(teste.banco(), "000001");
    fatura(teste.banco(), "000123");
    fatura(teste.banco(), "000055");
    abre();
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000124");
    EXPECT_EQ(janela->CmdFecharFatura->text(), "Fechar Fa&tura");
    EXPECT_FALSE(janela->CmdExcluirFatura->isEnabled());
}

// The number the window opens on read while another desk holds the file is
// no number: the box shows none (never a closed invoice's), and left once the
// file is free it takes the next free number, read then, as a new invoice.
TEST_F(FaturaTeste, ANumberProposedOnAHeldFileIsNoneAndIsReadAgainOnceFree) {
    fatura(teste.banco(), "000001");
    // Where an opening begins reserving its number, in a free run after the
    // first opening of the session.
    abre();
    janela->unload();
    int reserva = 0;
    {
        const ArquivoPresoAteEncontrar livre(teste, NuncaPreso);
        abre();
        for (const ArquivoPresoAteEncontrar::Passo& passo : livre.passos())
            if (passo.comecaEscrita && reserva == 0) reserva = passo.numero;
    }
    ASSERT_GT(reserva, 0);
    ASSERT_EQ(janela->cabecalho->TxtFatura->text(), "000002");
    janela->unload();
    {
        const ArquivoPresoAteEncontrar preso(teste, reserva);
        abre();
        ASSERT_TRUE(preso.encontrou()) << "the next number was never read on the held file";
    }
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "");
    janela->cabecalho->TxtClienteP->setFocus();
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000002");
    EXPECT_EQ(janela->CmdFecharFatura->text(), "Fechar Fa&tura");
    EXPECT_FALSE(janela->CmdExcluirFatura->isEnabled());
    EXPECT_TRUE(janela->cabecalho->TxtCliente->text().isEmpty()) << "the closed invoice 000001 was shown";
}

TEST_F(FaturaTeste, ATypedNumberAboveTheNextIsReplacedAGapIsKeptAStoredOneIsShown) {
    fatura(teste.banco(), "000120");
    fatura(teste.banco(), "000100");
    abre();
    struct Caso {
        const char* digitado;
        const char* mostrado;
        const char* legenda;
    };
    for (const Caso& c : {Caso{"500", "000121", "Fechar Fa&tura"}, Caso{"57", "000057", "Fechar Fa&tura"},
                          Caso{"abc", "000121", "Fechar Fa&tura"}, Caso{"100", "000100", "Atualizar Fa&tura"}}) {
        janela->cabecalho->TxtFatura->setFocus();
        janela->cabecalho->TxtFatura->setText(QString::fromUtf8(c.digitado));
        janela->cabecalho->TxtClienteP->setFocus();
        EXPECT_EQ(janela->cabecalho->TxtFatura->text(), c.mostrado) << c.digitado;
        EXPECT_EQ(janela->CmdFecharFatura->text(), c.legenda) << c.digitado;
    }
    EXPECT_EQ(janela->cabecalho->TxtCliente->text(), "0001");
    EXPECT_EQ(janela->cabecalho->LblDescCliente->text(), "Ana Souza");
    EXPECT_TRUE(janela->cabecalho->LblVencimento->isVisible());
    EXPECT_TRUE(janela->CmdExcluirFatura->isEnabled());
    EXPECT_EQ(Sessao().CodigoSelecionadoCliente, "0001");
}

TEST_F(FaturaTeste, AbandoningAnAssemblyDeletesItsItemsOnlyOnYes) {
    abre();
    cabecalho();
    pegaConhecimento("12");
    ASSERT_EQ(itens().size(), 1u);
    mesa.queueAnswer(ui::vbNo);
    janela->CmdLimpar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("ATENÇÃO!!! Foi iniciada a montagem de uma fatura. Deseja desistir da fatura?"));
    EXPECT_EQ(itens().size(), 1u);
    EXPECT_EQ(janela->grade->LstDados->count(), 1);
    mesa.queueAnswer(ui::vbYes);
    janela->CmdLimpar_Click();
    EXPECT_TRUE(itens().empty());
    EXPECT_EQ(janela->grade->LstDados->count(), 0);
}

// Two desks assembling at once never share a number, and one never
// abandons the other's items.
TEST_F(FaturaTeste, TwoDesksAssembleUnderTwoNumbers) {
    abre();
    cabecalho();
    pegaConhecimento("12");
    FrmFatura outra;
    outra.showModeless();
    outra.cabecalho->TxtFatura->setFocus();
    QApplication::processEvents();
    outra.BuscaCodigo();
    EXPECT_EQ(outra.NovoNumero, 2);
    // The other desk types the number this one is assembling: its abandon keeps them.
    outra.cabecalho->TxtFatura->setText("000001");
    mesa.queueAnswer(ui::vbYes);
    outra.CmdLimpar_Click();
    EXPECT_EQ(itens().size(), 1u);
    outra.unload();
    // Closing the window frees the number; its items wait for the next desk.
    janela->unload();
    janela.reset();
    abre();
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000001");
}

// The number is this desk's from the moment it is offered: a second desk is
// offered the next one, and neither adds items to, nor closes over, the
// other's number.
TEST_F(FaturaTeste, TwoDesksAreNeverOfferedOneNumberAndNeitherClosesOverTheOther) {
    FrmFatura primeira;
    primeira.showModeless();
    primeira.cabecalho->TxtFatura->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(primeira.cabecalho->TxtFatura->text(), "000001");
    abre();
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000002") << "offered before either added an item";

    // Typed over the first desk's number, this desk's close is refused and its
    // items go under its own number.
    cabecalho();
    janela->cabecalho->TxtFatura->setText("000001");
    mesa.queueAnswer(ui::vbNo);
    janela->CmdFecharFatura_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("ATENÇÃO!!! Esta fatura acabou de ser fechada em outra estação. Verifique."));
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Fatura"), 0);
    pegaConhecimento("12");
    ASSERT_EQ(itens().size(), 1u);
    EXPECT_EQ(itens()[0].codigo, "000002");
    primeira.unload();
}

// Another desk stores this desk's number after its items went in, or while
// it closes: the close decides inside its own write, refuses, and the stored
// invoice stays the other desk's, never offered to receivables from here.
TEST_F(FaturaTeste, AnInvoiceStoredMeanwhileIsNeverClosedOver) {
    for (const bool durante : {false, true}) {
        teste.banco().execute("DELETE FROM Fatura");
        abre();
        cabecalho();
        pegaConhecimento("12");
        auto guarda = [](const db::Database& outra) {
            grava(outra, "Fatura",
                  {{"Numero", "000001"}, {"Data", QDate(2026, 3, 2)}, {"Cliente", "0002"}, {"ClienteP", "0002"}});
        };
        mesa.queueAnswer(ui::vbNo);
        if (durante) {
            enquantoOutraMesaEscreve(teste, guarda, [&] { janela->CmdFecharFatura_Click(); });
        } else {
            guarda(teste.outraEstacao());
            janela->CmdFecharFatura_Click();
        }
        EXPECT_EQ(mesa.messageTexts().last(),
                  QStringLiteral("ATENÇÃO!!! Esta fatura acabou de ser fechada em outra estação. Verifique."))
            << durante;
        EXPECT_FALSE(mesa.messageTexts().contains(QStringLiteral("Deseja gerar o contas a receber da Fatura?")));
        db::Recordset f = teste.banco().openTable("Fatura");
        ASSERT_EQ(f.recordCount(), 1);
        EXPECT_EQ(f["Cliente"].toString(), "0002");
        EXPECT_EQ(f["Data"].toDate(), QDate(2026, 3, 2));
        janela->unload();
        janela.reset();
        teste.banco().execute("DELETE FROM FaturaParametros");
    }
}

namespace {

// What an invoice stores as its totals, and what its stored items charge.
struct Totais {
    QString fatura, cobrado, itensCobrados;
};

Totais totaisGravados(const db::Database& banco, const char* numero) {
    const db::Recordset f = banco.openRecordset(
        "SELECT TotalFatura, TotalAdiantamento, (SELECT SUM(ValorCobrado) FROM FaturaParametros WHERE Codigo = "
        "Numero) FROM Fatura WHERE Numero = ?",
        {numero});
    auto reais = [&f](int i) { return f.field(i).isNull() ? QString() : f.field(i).toCurrency().toString(2); };
    return {reais(0), reais(1), reais(2)};
}

// An item of waybill 14 (500,00, charged 10,00) that another desk saved.
void itemDeOutraMesa(const db::Database& banco, const char* numero) {
    grava(
        banco, "FaturaParametros",
        {{"Codigo", numero}, {"Conhecimento", "00014"}, {"PesoSaida", 10000}, {"Frete", "50"}, {"ValorCobrado", "10"}});
}

}  // namespace

// Another desk showing the same stored invoice saves an item while this one
// updates it: the totals written take that item too, read inside the write,
// and the ledger entry is handed what was written.
TEST_F(FaturaTeste, AnUpdateTotalsTheItemsStoredWhenItWrites) {
    fatura(teste.banco(), "000007");
    mostraAFatura7ComOConhecimento15();
    ASSERT_EQ(janela->totais->TxtValorFatura->text(), "30,00");
    mesa.queueAnswer(ui::vbYes);
    enquantoOutraMesaEscreve(
        teste, [](const db::Database& outra) { itemDeOutraMesa(outra, "000007"); },
        [&] { janela->CmdFecharFatura_Click(); });
    const Totais t = totaisGravados(teste.banco(), "000007");
    EXPECT_EQ(t.fatura, "530,00");
    EXPECT_EQ(t.cobrado, "40,00");
    EXPECT_EQ(t.cobrado, t.itensCobrados);
    EXPECT_EQ(Sessao().FaturaEntregue.TotalFatura.toString(2), "530,00");
    EXPECT_TRUE(teste.banco()
                    .openRecordset("SELECT Extenso1 FROM Fatura")
                    .field(0)
                    .toString()
                    .startsWith(QStringLiteral("QUINHENTOS E TRINTA REAIS")));
}

// A desk that ended left an item under its number; the next desk is offered
// that number and closes it without listing its items again: the invoice
// bills the item it holds, not the empty list on screen.
TEST_F(FaturaTeste, ANumberTakenOverIsClosedWithTheItemsItHolds) {
    db::Presence morta = db::Presence::hold(teste.banco().name());
    grava(teste.banco(), "FaturaReserva", {{"Numero", "000001"}, {"Estacao", morta.id()}});
    itemDeOutraMesa(teste.outraEstacao(), "000001");
    morta = db::Presence();
    abre();
    ASSERT_EQ(janela->cabecalho->TxtFatura->text(), "000001");
    cabecalho();
    mesa.queueAnswer(ui::vbNo);
    janela->CmdFecharFatura_Click();
    const Totais t = totaisGravados(teste.banco(), "000001");
    EXPECT_EQ(t.fatura, "500,00");
    EXPECT_EQ(t.cobrado, "10,00");
    EXPECT_EQ(t.cobrado, t.itensCobrados);
}

// Three desks assembling invoices skip no number while they all run: a desk
// offered a new number gives back the empty one it held, and a number given
// back (a desk closed its window without an invoice) is offered before a
// higher one.
TEST_F(FaturaTeste, SeveralDesksSkipNoNumber) {
    std::unique_ptr<FrmFatura> a, b, c;
    auto abreMesa = [this](std::unique_ptr<FrmFatura>& mesaDe) {
        abre();
        mesaDe = std::move(janela);
        return mesaDe->cabecalho->TxtFatura->text();
    };
    // The desk comes back to its number box, as after clearing its screen.
    auto volta = [](FrmFatura& f) {
        EXPECT_TRUE(typing::showActive(f));
        f.CmdLimpar_Click();
        f.BuscaCodigo();
        f.cabecalho->TxtFatura->setText(FormataCodigo(f.NovoNumero, 6));
        return f.cabecalho->TxtFatura->text();
    };
    auto fecha = [this](std::unique_ptr<FrmFatura>& mesaDe, const char* conhecimentoDoItem) {
        std::swap(janela, mesaDe);
        EXPECT_TRUE(typing::showActive(*janela));
        const QString numero = janela->cabecalho->TxtFatura->text();
        cabecalho();
        pegaConhecimento(conhecimentoDoItem);
        mesa.queueAnswer(ui::vbNo);
        janela->CmdFecharFatura_Click();
        std::swap(janela, mesaDe);
        return numero;
    };
    auto reservasDe = [this](const FrmFatura& f) {
        return teste.banco()
            .openRecordset("SELECT COUNT(*) AS n FROM FaturaReserva WHERE Estacao = ?", {f.estacao()})["n"]
            .toInt();
    };

    ASSERT_EQ(abreMesa(a), "000001");
    ASSERT_EQ(abreMesa(b), "000002");
    ASSERT_EQ(abreMesa(c), "000003");
    EXPECT_EQ(fecha(b, "13"), "000002");
    EXPECT_EQ(volta(*a), "000001") << "its own empty number, not one above the closed ones";
    EXPECT_EQ(reservasDe(*a), 1);
    EXPECT_EQ(fecha(a, "12"), "000001");
    c->unload();
    c.reset();
    EXPECT_EQ(volta(*b), "000003") << "given back, offered before a higher number";
    EXPECT_EQ(reservasDe(*b), 1);
    EXPECT_EQ(fecha(b, "15"), "000003");
    db::Recordset faturas = teste.banco().openRecordset("SELECT Numero FROM Fatura ORDER BY Numero");
    QStringList numeros;
    for (; !faturas.eof(); faturas.moveNext()) numeros << faturas["Numero"].toString();
    EXPECT_EQ(numeros, (QStringList{"000001", "000002", "000003"}));
    EXPECT_EQ(volta(*b), "000004");
    EXPECT_EQ(volta(*a), "000005");
    a->unload();
    b->unload();
}

// A desk that ended without freeing its number (here its presence simply
// goes, as when the process is killed) holds it no longer: the next new
// invoice is offered that number, with its items, even below invoices other
// desks closed since, and may abandon them.
TEST_F(FaturaTeste, ANumberLeftByADeskThatEndedComesBackWithItsItems) {
    db::Presence morta = db::Presence::hold(teste.banco().name());
    grava(teste.banco(), "FaturaReserva", {{"Numero", "000001"}, {"Estacao", morta.id()}});
    grava(teste.banco(), "FaturaParametros", {{"Codigo", "000001"}, {"Conhecimento", "00012"}});
    fatura(teste.banco(), "000002");
    abre();
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000003") << "held while that desk runs";
    janela->unload();
    janela.reset();

    morta = db::Presence();
    abre();
    ASSERT_EQ(janela->cabecalho->TxtFatura->text(), "000001");
    mesa.queueAnswer(ui::vbYes);
    janela->CmdLimpar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("ATENÇÃO!!! Foi iniciada a montagem de uma fatura. Deseja desistir da fatura?"));
    EXPECT_TRUE(itens().empty());
}

// ---- the value of a document ----------------------------------------------------------

// Each line shows its own item to the cent; the totals add the cents the
// lines show, of the values and of the charges.
TEST_F(FaturaTeste, TheTotalsAddTheCentsTheLinesShow) {
    struct Caso {
        std::vector<std::pair<const char*, const char*>> itens;  // weight, rate
        const char* cobrado;
        const char* linha;
        const char* total;
        const char* adiantado;
    };
    const Caso casos[] = {
        {{{"3", "1,5"}, {"3", "1,5"}, {"3", "1,5"}}, "0,005", "0,00", "0,00", "0,03"},  // 0,0045 each
        {{{"1", "5"}, {"1", "5"}}, "0,0049", "0,01", "0,02", "0,00"},                   // 0,005 each
        {{{"27350", "45,67"}, {"27350", "45,67"}}, "624,5372", "1.249,07", "2.498,14", "1.249,08"},
    };
    abre();
    for (const Caso& c : casos) {
        teste.banco().execute("DELETE FROM FaturaParametros");
        int documento = 1;
        for (const auto& [peso, frete] : c.itens)
            grava(teste.banco(), "FaturaParametros",
                  {{"Codigo", "000001"}, {"CFCO", QString::number(documento++)}, {"Data", QDate(2026, 3, 5)},
                   {"PesoSaida", peso}, {"Frete", frete}, {"ValorCobrado", c.cobrado}});
        janela->ListaDados();
        ASSERT_EQ(janela->grade->LstDados->count(), int(c.itens.size())) << c.total;
        for (int i = 0; i < janela->grade->LstDados->count(); ++i)
            EXPECT_EQ(janela->grade->LstDados->item(i)->text().mid(81).trimmed(), c.linha) << c.total;
        EXPECT_EQ(janela->totais->TxtValorFatura->text(), c.total);
        EXPECT_EQ(janela->totais->TxtValorAdiantado->text(), c.adiantado) << c.total;
    }
}


TEST_F(FaturaTeste, ADocumentIsValuedAsItsBoxOrButtonSays) {
    abre();
    cabecalho();
    struct Caso {
        const char* numero;
        bool origem;
        bool botao;
        const char* valor;
    };
    const Caso casos[] = {
        {"12", true, false, "1.249,07"},  // 27.350 kg at 45,67
        {"13", true, false, "0,20"},      // 1,5 in whole kilograms, halves to even, as its item keeps it
        {"13", false, true, ""},          // the sender is not the customer
        {"14", false, false, "500,00"},
        {"12", true, true, "1.249,07"},   // the button takes the company freight
        {"13", true, true, "0,20"},       // as the number typed
    };
    for (const Caso& c : casos) {
        (c.origem ? janela->cabecalho->OptOrigem : janela->cabecalho->OptDestino)->setChecked(true);
        const int antes = int(mesa.messages().size());
        if (c.botao) {
            mesa.onModal("PesquisaConhecimentoFatura", [&](ui::Form&) {
                Sessao().CodigoSelecionadoConhecimento = QString::fromUtf8(c.numero);
            });
            janela->grade->CmdConhecimento_Click();
        } else {
            janela->grade->TxtConhecimento->setFocus();
            janela->grade->TxtConhecimento->setText(QString::fromUtf8(c.numero));
            janela->grade->TxtPAdiantamento->setFocus();
        }
        if (*c.valor) {
            EXPECT_EQ(janela->grade->TxtValor->text(), c.valor) << c.numero << c.origem << c.botao;
            EXPECT_EQ(int(mesa.messages().size()), antes) << c.numero;
        } else {
            EXPECT_EQ(mesa.messageTexts().value(antes),
                      QString::fromUtf8(c.botao ? "ATENÇÃO!!! O valor do conhecimento deve ser maior que zero."
                                                : "ATENÇÃO!!! Este conhecimento não está relacionado a este cliente."));
            EXPECT_TRUE(janela->grade->TxtConhecimento->text().isEmpty());
        }
        janela->grade->LimpaCampos2();
    }
}

// A waybill whose tariff differs from its company freight: typed by its
// number, picked in the lookup or in a period, it is valued by the rate its
// item keeps, and the invoice's total and its advance at 100 % are that value
// to the cent (7 kg at 51,43 is 0,36; at the tariff of 50 it would be 0,35).
TEST_F(FaturaTeste, AWaybillIsValuedByTheRateItsItemKeepsHoweverItIsPicked) {
    conhecimento("00016", QDate(2026, 3, 22), "0001", "0002", "7", "50", "51,43");
    conhecimento("00017", QDate(2026, 3, 23), "0001", "0002", "7", "50", "51,43");
    conhecimento("00018", QDate(2026, 3, 25), "0001", "0002", "7", "50", "51,43");
    struct Caso {
        const char* como;
        std::function<void()> pega;
    };
    const auto mostra = [this] { EXPECT_EQ(janela->grade->TxtValor->text(), "0,36"); };
    const Caso casos[] = {
        {"typed",
         [&] {
             janela->grade->TxtConhecimento->setFocus();
             janela->grade->TxtConhecimento->setText("16");
             janela->grade->TxtPAdiantamento->setFocus();
             mostra();
         }},
        {"lookup",
         [&] {
             mesa.onModal("PesquisaConhecimentoFatura",
                          [](ui::Form&) { Sessao().CodigoSelecionadoConhecimento = "17"; });
             janela->grade->CmdConhecimento_Click();
             ASSERT_TRUE(typing::showActive(*janela));
             mostra();
         }},
        {"period",
         [&] {
             janela->grade->OptPeriodo->click();
             janela->grade->TxtDataInicial->setText("24/03/2026");
             janela->grade->TxtDataFinal->setText("31/03/2026");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        abre();
        cabecalho();
        c.pega();
        ASSERT_FALSE(HasFatalFailure());
        janela->grade->TxtPAdiantamento->setFocus();
        janela->grade->TxtPAdiantamento->setText("100");
        typing::press(Qt::Key_Return);
        janela->grade->CmdGravar_Click();
        ASSERT_EQ(janela->grade->LstDados->count(), 1);
        EXPECT_EQ(janela->grade->LstDados->item(0)->text().mid(81).trimmed(), "0,36");
        EXPECT_EQ(janela->totais->TxtValorFatura->text(), "0,36");
        EXPECT_EQ(janela->totais->TxtValorAdiantado->text(), "0,36");
        janela->unload();
        janela.reset();
        teste.banco().execute("DELETE FROM FaturaParametros");
    }
}

TEST_F(FaturaTeste, TheChargeFollowsThePercentageAndTheValueToCharge) {
    abre();
    cabecalho();
    janela->grade->OptDigitacao->click();
    janela->grade->OptDigitacao->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela->grade->TxtDataD->hasFocus());
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->grade->TxtNumeroD->hasFocus(), true);
    digita(janela->grade->TxtNumeroD, "45");
    digita(janela->grade->TxtNotaFiscalD, "nf 12a");
    digita(janela->grade->TxtPesoSaidaD, "27000");
    digita(janela->grade->TxtPesoChegadaD, "26900");
    digita(janela->grade->TxtFreteD, "35,50");
    EXPECT_EQ(janela->grade->TxtValor->text(), "958,50");
    EXPECT_EQ(janela->grade->TxtPesoSaidaD->text(), "27.000");
    EXPECT_EQ(janela->grade->TxtNumeroD->text(), "000045");
    EXPECT_EQ(janela->grade->TxtNotaFiscalD->text(), "NF 12A");
    digita(janela->grade->TxtIcmsD, "");
    EXPECT_TRUE(janela->grade->TxtPAdiantamento->hasFocus());
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->grade->TxtPAdiantamento->text(), "100,00");
    EXPECT_EQ(janela->grade->TxtValorCobrar->text(), "958,50");
    janela->grade->TxtPAdiantamento->setFocus();
    janela->grade->TxtPAdiantamento->setText("50");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->grade->TxtValorCobrar->text(), "479,25");
    janela->grade->TxtPAdiantamento->setFocus();
    janela->grade->TxtPAdiantamento->setText("101");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Percentual de adiantamento maior que 100% não é permitido."));
    EXPECT_TRUE(janela->grade->TxtPAdiantamento->text().isEmpty());
    janela->grade->TxtPAdiantamento->setText("100");
    janela->grade->TxtValorCobrar->setFocus();
    janela->grade->TxtValorCobrar->setText("1.200");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Valor de adiantamento maior que o valor não é permitido."));
    EXPECT_TRUE(janela->grade->TxtValorCobrar->text().isEmpty());
    janela->grade->TxtPAdiantamento->setText("10");
    janela->grade->TxtValorCobrar->setFocus();
    janela->grade->TxtValorCobrar->setText("239,63");
    janela->grade->TxtNumeroD->setFocus();
    EXPECT_EQ(janela->grade->TxtPAdiantamento->text(), "25,00");
    janela->grade->CmdGravar_Click();
    const auto linhas = itens();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].cfco, "000045");
    EXPECT_EQ(linhas[0].cobrado, "239,63");
    EXPECT_EQ(janela->grade->LstDados->item(0)->text().mid(11),
              "DC-000045          NF 12A     27.000     26.900      35,50       0,00     958,50");
    EXPECT_TRUE(janela->grade->OptDigitacao->isChecked());
    EXPECT_FALSE(janela->grade->OptPesquisa->isEnabled());
}

// ---- freight letters ------------------------------------------------------------------------------

TEST_F(FaturaTeste, AFreightLetterIsCheckedAgainstTheCustomerAndItsFigures) {
    abre();
    cabecalho();
    struct Caso {
        const char* numero;
        bool origem;
        const char* valor;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"21", true, "1.500,00", ""},
        {"22", true, "", "ATENÇÃO!!! Esta carta frete não está relacionada a este cliente."},
        {"22", false, "200,00", ""},
        {"23", true, "", "ATENÇÃO!!! Esta carta frete não está relacionada a este cliente."},
        {"24", true, "", "ATENÇÃO!!! O valor da carta frete deve ser maior que zero."},
        {"99", true, "", "ATENÇÃO!!! Esta carta frete não está cadastrada."},
    };
    for (const Caso& c : casos) {
        (c.origem ? janela->cabecalho->OptOrigem : janela->cabecalho->OptDestino)->setChecked(true);
        const int antes = int(mesa.messages().size());
        janela->grade->TxtCartaFrete->setFocus();
        janela->grade->TxtCartaFrete->setText(QString::fromUtf8(c.numero));
        janela->grade->TxtPAdiantamento->setFocus();
        if (*c.valor) {
            EXPECT_EQ(janela->grade->TxtValor->text(), c.valor) << c.numero;
            EXPECT_EQ(janela->grade->TxtCartaFrete->text(), "0000" + QString::fromUtf8(c.numero));
            EXPECT_EQ(int(mesa.messages().size()), antes) << c.numero;
        } else {
            EXPECT_EQ(mesa.messageTexts().value(antes), QString::fromUtf8(c.mensagem)) << c.numero;
            EXPECT_TRUE(janela->grade->TxtCartaFrete->text().isEmpty()) << c.numero;
        }
        janela->grade->LimpaCampos2();
    }
    // Saved, the letter is an item of its own kind.
    janela->cabecalho->OptOrigem->setChecked(true);
    pegaConhecimento("12", "100");
    janela->grade->TxtCartaFrete->setFocus();
    janela->grade->TxtCartaFrete->setText("21");
    janela->grade->TxtPAdiantamento->setFocus();
    typing::press(Qt::Key_Return);
    janela->grade->CmdGravar_Click();
    ASSERT_EQ(janela->grade->LstDados->count(), 2);
    EXPECT_EQ(janela->grade->LstDados->item(1)->text().mid(11, 10), "CF-000021 ");
    EXPECT_EQ(janela->totais->TxtValorFatura->text(), "2.749,07");
}

TEST_F(FaturaTeste, ADateTypedWithTwoYearDigitsTakesTheCurrentCentury) {
    abre();
    cabecalho();
    const QString seculo = QString::number(Clock::today().year() / 100);
    struct Caso {
        const char* digitado;
        QString fica;
    };
    const Caso casos[] = {
        {"150898", "15/08/" + seculo + "98"},
        {"31022009", "__/__/____"},
        {"05032", "__/__/____"},
        {"0503200", "__/__/____"},
        {"", br::formatDate(Clock::today())},
    };
    for (const Caso& c : casos) {
        janela->cabecalho->TxtData->setFocus();
        janela->cabecalho->TxtData->setText("__/__/____");
        janela->cabecalho->TxtData->setCursorPosition(0);
        typing::type(QString::fromUtf8(c.digitado));
        typing::press(Qt::Key_Return);
        EXPECT_EQ(janela->cabecalho->TxtData->text(), c.fica) << c.digitado;
    }
    EXPECT_EQ(
        mesa.messageTexts().count(QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>")),
        3);
    janela->cabecalho->TxtVencimento->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela->cabecalho->LblVencimento->isVisible());
    EXPECT_EQ(janela->cabecalho->TxtVencimento->text(), "__/__/____");
}

// ---- the header ---------------------------------------------------------------------

// A closed invoice fills every box of the header; the next one shown replaces
// them all, its empty columns included, and a row that names neither side
// shows the destination; clearing empties them for a new number.
TEST_F(FaturaTeste, AnInvoiceShownReplacesTheWholeHeaderAndClearingEmptiesIt) {
    grava(teste.banco(), "Fatura",
          {{"Numero", "000005"}, {"Data", QDate(2026, 3, 31)}, {"Vencimento", QDate(2026, 4, 30)},
           {"OptOrigem", true}, {"OptDestino", false}, {"Cliente", "1"}, {"DescCliente", "Ana Souza"},
           {"ClienteP", "0002"}, {"DescClienteP", QStringLiteral("Cerealista Bom Grão")},
           {"Observacao", "Entregar na portaria"}, {"outrosvalores", "Frete De Retorno"}, {"valoro", "1234,5"}});
    grava(teste.banco(), "Fatura", {{"Numero", "000006"}, {"Data", QDate(2026, 4, 2)}, {"Cliente", "0002"}});
    abre();
    const auto cabecalho = [this] {
        const FrmFatura& j = *janela;
        return QStringList{j.cabecalho->TxtFatura->text(),      j.cabecalho->TxtCliente->text(),
                           j.cabecalho->TxtData->text(),        j.cabecalho->TxtVencimento->text(),
                           j.cabecalho->TxtClienteP->text(),    j.totais->TxtObs->text(),
                           j.totais->TxtOutros->text(),         j.totais->TxtValorO->text(),
                           j.cabecalho->LblDescCliente->text(), j.cabecalho->LbldescClienteP->text()};
    };

    janela->cabecalho->TxtFatura->setText("5");
    janela->cabecalho->TxtClienteP->setFocus();
    EXPECT_EQ(cabecalho(), (QStringList{"000005", "0001", "31/03/2026", "30/04/2026", "0002", "Entregar na portaria",
                                        "Frete De Retorno", "1.234,50", "Ana Souza",
                                        QStringLiteral("Cerealista Bom Grão")}));
    EXPECT_TRUE(janela->cabecalho->OptOrigem->isChecked());
    EXPECT_FALSE(janela->cabecalho->LblVencimento->isVisible());

    mesa.onModal("PesquisaFatura", [](ui::Form&) { Sessao().CodigoSelecionadoFatura = "000006"; });
    janela->cabecalho->CmdFatura_Click();
    EXPECT_EQ(cabecalho(), (QStringList{"000006", "0002", "02/04/2026", "__/__/____", "", "", "", "", "", ""}));
    EXPECT_TRUE(janela->cabecalho->OptDestino->isChecked());
    EXPECT_TRUE(janela->cabecalho->LblVencimento->isVisible());
    EXPECT_EQ(Sessao().CodigoSelecionadoCliente, "0002");
    EXPECT_EQ(janela->CmdFecharFatura->text(), "Atualizar Fa&tura");

    janela->CmdLimpar_Click();
    EXPECT_EQ(cabecalho(), (QStringList{"000007", "", "__/__/____", "__/__/____", "", "", "", "", "", ""}));
    EXPECT_EQ(janela->CmdFecharFatura->text(), "Fechar Fa&tura");
}

// Tab runs through the header, the panels' boxes and the commands, the paying
// customer last (Enter reaches it from the number) and the item list after it.
TEST_F(FaturaTeste, TabKeepsTheWindowsOrder) {
    abre();
    FrmFatura& j = *janela;
    const std::vector<QWidget*> esperada{j.cabecalho->TxtFatura,
                                         j.cabecalho->OptOrigem,
                                         j.cabecalho->OptDestino,
                                         j.cabecalho->TxtCliente,
                                         j.cabecalho->TxtData,
                                         j.cabecalho->TxtVencimento,
                                         j.grade->OptPesquisa,
                                         j.grade->OptDigitacao,
                                         j.grade->TxtDataD,
                                         j.grade->TxtNumeroD,
                                         j.grade->TxtNotaFiscalD,
                                         j.grade->TxtPesoSaidaD,
                                         j.grade->TxtPesoChegadaD,
                                         j.grade->TxtFreteD,
                                         j.grade->TxtIcmsD,
                                         j.grade->OptNumero,
                                         j.grade->OptPeriodo,
                                         j.grade->TxtCartaFrete,
                                         j.grade->TxtConhecimento,
                                         j.grade->TxtDataInicial,
                                         j.grade->TxtDataFinal,
                                         j.grade->TxtPAdiantamento,
                                         j.grade->TxtValorCobrar,
                                         j.grade->CmdGravar,
                                         j.grade->CmdExcluir,
                                         j.totais->TxtOutros,
                                         j.totais->TxtValorO,
                                         j.CmdFecharFatura,
                                         j.CmdObs,
                                         j.CmdExcluirFatura,
                                         j.CmdVisualiza,
                                         j.CmdCR,
                                         j.CmdLimpar,
                                         j.cmdImprimir,
                                         j.CmdFechar,
                                         j.cabecalho->TxtClienteP,
                                         j.grade->LstDados};
    std::vector<QWidget*> ordem{j.cabecalho->TxtFatura};
    for (QWidget* w = j.cabecalho->TxtFatura->nextInFocusChain(); w != j.cabecalho->TxtFatura;
         w = w->nextInFocusChain())
        if (std::find(esperada.begin(), esperada.end(), w) != esperada.end()) ordem.push_back(w);
    EXPECT_EQ(ordem, esperada);
}

// A typed document keeps its weights whole and its amounts to the cent,
// halves away from zero, read from the digits typed; the percentage follows
// the value to charge the same way. The ICMS shows its figure grouped, as a
// stored one is shown.
TEST_F(FaturaTeste, ATypedDocumentStoresItsFiguresExactly) {
    struct Caso {
        const char* peso;
        const char* frete;
        const char* icms;
        const char* icmsMostrado;
        const char* cobrar;
        double pesoGuardado;
        const char* freteGuardado;
        const char* icmsGuardado;
        const char* cobradoGuardado;
        const char* percentual;
    };
    const Caso casos[] = {
        {"27000", "35,555", "0,005", "0,01", "239,635", 27000, "35,56", "0,01", "239,64", "24,96"},
        {"1000,5", "1234,565", "1,125", "1,13", "411,52", 1001, "1.234,57", "1,13", "411,52", "33,30"},
        {"3", "100", "0", "0,00", "0,01", 3, "100,00", "0,00", "0,01", "3,33"},
        {"3", "100", "12345678,9", "12.345.678,90", "0,01", 3, "100,00", "12345678,90", "0,01", "3,33"},
    };
    abre();
    cabecalho();
    janela->grade->OptDigitacao->click();
    int documento = 1;
    for (const Caso& c : casos) {
        janela->grade->TxtDataD->setText("05/03/2026");
        janela->grade->TxtNumeroD->setText(QString::number(documento++));
        digita(janela->grade->TxtPesoSaidaD, QString::fromUtf8(c.peso));
        digita(janela->grade->TxtPesoChegadaD, QString::fromUtf8(c.peso));
        digita(janela->grade->TxtFreteD, QString::fromUtf8(c.frete));
        digita(janela->grade->TxtIcmsD, QString::fromUtf8(c.icms));
        EXPECT_EQ(janela->grade->TxtIcmsD->text(), c.icmsMostrado);
        janela->grade->TxtPAdiantamento->setText("10");
        janela->grade->TxtValorCobrar->setFocus();
        janela->grade->TxtValorCobrar->setText(QString::fromUtf8(c.cobrar));
        janela->grade->TxtNumeroD->setFocus();
        EXPECT_EQ(janela->grade->TxtPAdiantamento->text(), c.percentual) << c.frete;
        janela->grade->CmdGravar_Click();
        const db::Recordset rs = teste.banco().openRecordset(
            "SELECT PesoSaida, PesoChegada, Frete, Icms, ValorCobrado FROM FaturaParametros WHERE CFCO = ?",
            {FormataCodigo(documento - 1, 6)});
        ASSERT_FALSE(rs.eof()) << c.frete;
        EXPECT_EQ(rs["PesoSaida"].toDouble(), c.pesoGuardado) << c.peso;
        EXPECT_EQ(rs["PesoChegada"].toDouble(), c.pesoGuardado) << c.peso;
        EXPECT_EQ(rs["Frete"].toCurrency().toString(4), Currency::parse(c.freteGuardado)->toString(4)) << c.frete;
        EXPECT_EQ(rs["Icms"].toCurrency().toString(4), Currency::parse(c.icmsGuardado)->toString(4)) << c.icms;
        EXPECT_EQ(rs["ValorCobrado"].toCurrency().toString(4), Currency::parse(c.cobradoGuardado)->toString(4))
            << c.cobrar;
    }
}

// The weights, the freight and the ICMS of a typed document take ten
// characters as typed; the figure each is laid out in is never cut.
TEST_F(FaturaTeste, ATypedDocumentsFiguresTakeTenCharactersAndShowTheirLayoutWhole) {
    abre();
    cabecalho();
    janela->grade->OptDigitacao->click();
    janela->grade->TxtDataD->setText("05/03/2026");
    janela->grade->TxtNumeroD->setText("1");
    const struct {
        ui::TextBox* caixa;
        const char* mostrado;
    } casos[] = {
        {janela->grade->TxtPesoSaidaD, "1.234.567.890"},
        {janela->grade->TxtPesoChegadaD, "1.234.567.890"},
        {janela->grade->TxtFreteD, "1.234.567.890,00"},
        {janela->grade->TxtIcmsD, "1.234.567.890,00"},
    };
    for (const auto& c : casos) {
        c.caixa->setFocus();
        ASSERT_TRUE(c.caixa->hasFocus()) << c.caixa->objectName().toStdString();
        typing::type("123456789012");
        EXPECT_EQ(c.caixa->text(), "1234567890") << c.caixa->objectName().toStdString();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(c.caixa->text(), c.mostrado) << c.caixa->objectName().toStdString();
    }
}

// The value to charge takes ten characters as typed; the figure written
// into it, from the percentage or on Enter, is never cut.
TEST_F(FaturaTeste, TheValueToChargeTakesTenCharactersAndShowsItsFigureWhole) {
    abre();
    cabecalho();
    janela->grade->OptDigitacao->click();
    janela->grade->TxtDataD->setText("05/03/2026");
    janela->grade->TxtNumeroD->setText("1");
    digita(janela->grade->TxtPesoSaidaD, "1000000");
    digita(janela->grade->TxtPesoChegadaD, "1000000");
    digita(janela->grade->TxtFreteD, "1234567,89");
    EXPECT_EQ(janela->grade->TxtValor->text(), "1.234.567.890,00");
    digita(janela->grade->TxtIcmsD, "");
    ASSERT_TRUE(janela->grade->TxtPAdiantamento->hasFocus());
    typing::press(Qt::Key_Return);
    ui::TextBox* cobrar = janela->grade->TxtValorCobrar;
    EXPECT_EQ(cobrar->text(), "1.234.567.890,00");
    ASSERT_TRUE(cobrar->hasFocus());
    cobrar->selectAll();
    typing::type("123456789012");
    EXPECT_EQ(cobrar->text(), "1234567890");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(cobrar->text(), "1.234.567.890,00");
    EXPECT_TRUE(janela->grade->CmdGravar->hasFocus());
}

// The percentage takes five characters as typed; the figure written into it
// on Enter ("100,00") is never cut.
TEST_F(FaturaTeste, ThePercentageTakesFiveCharactersAndShowsItsFigureWhole) {
    abre();
    cabecalho();
    janela->grade->OptDigitacao->click();
    janela->grade->TxtDataD->setText("05/03/2026");
    janela->grade->TxtNumeroD->setText("1");
    digita(janela->grade->TxtPesoSaidaD, "1000");
    digita(janela->grade->TxtPesoChegadaD, "1000");
    digita(janela->grade->TxtFreteD, "10");
    digita(janela->grade->TxtIcmsD, "");
    ui::TextBox* percentual = janela->grade->TxtPAdiantamento;
    ASSERT_TRUE(percentual->hasFocus());
    typing::press(Qt::Key_Return);
    EXPECT_EQ(percentual->text(), "100,00");
    percentual->setFocus();
    percentual->selectAll();
    typing::type("12.3456");
    EXPECT_EQ(percentual->text(), "12.34");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(percentual->text(), "12,34");
}

// ---- a number for every item ------------------------------------------------------------

// The invoice lookup closed without a choice starts a new invoice under the
// next free number, whatever invoice was shown; an item is never saved under
// an empty number, nor under one this desk does not hold.
TEST_F(FaturaTeste, ALookupLeftWithoutAChoiceStartsANewInvoice) {
    fatura(teste.banco(), "000007");
    abre();
    janela->cabecalho->TxtFatura->setText("7");
    janela->cabecalho->TxtClienteP->setFocus();
    ASSERT_EQ(janela->CmdFecharFatura->text(), "Atualizar Fa&tura");
    mesa.onModal("PesquisaFatura", [](ui::Form&) {});
    janela->cabecalho->CmdFatura_Click();
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000008");
    EXPECT_TRUE(janela->cabecalho->TxtCliente->text().isEmpty());
    EXPECT_EQ(janela->CmdFecharFatura->text(), "Fechar Fa&tura");
    EXPECT_FALSE(janela->CmdExcluirFatura->isEnabled());

    ASSERT_TRUE(typing::showActive(*janela));
    cabecalho();
    pegaConhecimento("12");
    // A number emptied by hand moves the item on to the next number this desk holds.
    janela->cabecalho->TxtFatura->clear();
    pegaConhecimento("15");
    const auto linhas = itens();
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].codigo, "000008");
    EXPECT_EQ(linhas[1].codigo, "000008");
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM FaturaReserva WHERE Numero = ''"), 0);
}

// Deleting the highest invoice frees its number: the window offers it again,
// also once closed and opened again, and the next invoice is stored under it.
TEST_F(FaturaTeste, DeletingTheHighestInvoiceFreesItsNumber) {
    fatura(teste.banco(), "000001");
    fatura(teste.banco(), "000002");
    abre();
    ASSERT_EQ(janela->cabecalho->TxtFatura->text(), "000003");
    janela->cabecalho->TxtFatura->setText("2");
    janela->cabecalho->TxtClienteP->setFocus();
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluirFatura_Click();
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000002");
    janela->unload();
    abre();
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000002");
    cabecalho();
    pegaConhecimento("12");
    mesa.queueAnswer(ui::vbNo);
    janela->CmdFecharFatura_Click();
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Fatura WHERE Numero = '000002'"), 1);
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000003");
}

// ---- figures shown whole ------------------------------------------------------------------

// An amount of a million or more runs the line on instead of losing its
// right-hand digits; the line still names its item.
TEST_F(FaturaTeste, TheItemListShowsEveryFigureWhole) {
    abre();
    grava(teste.banco(), "FaturaParametros",
          {{"Codigo", "000001"}, {"CFCO", "000045"}, {"Data", QDate(2026, 3, 5)}, {"PesoSaida", "1000"},
           {"Frete", "1777771,78"}, {"Icms", "0"}, {"ValorCobrado", "0"}});
    janela->ListaDados();
    ASSERT_EQ(janela->grade->LstDados->count(), 1);
    const QString linha = janela->grade->LstDados->item(0)->text();
    EXPECT_EQ(linha.mid(11, 9), "DC-000045");
    EXPECT_TRUE(linha.endsWith(" 1.777.771,78       0,00 1.777.771,78")) << linha.toStdString();
    EXPECT_EQ(janela->totais->TxtValorFatura->text(), "1.777.771,78");
}

// The header's lookups and calendars take their places in the tab order,
// between the boxes they serve; the paying customer's comes last with its box.
TEST_F(FaturaTeste, TheLookupAndCalendarButtonsAreInTheTabOrder) {
    abre();
    const CabecalhoDaFatura& c = *janela->cabecalho;
    const std::vector<QWidget*> esperada{c.TxtFatura,     c.CmdFatura, c.OptOrigem,      c.OptDestino,
                                         c.TxtCliente,    c.CmdCliente, c.TxtData,       c.CmdCalendario,
                                         c.TxtVencimento, c.CmdCalendario2, janela->grade->OptPesquisa,
                                         c.TxtClienteP,   c.CmdClienteP};
    std::vector<QWidget*> ordem{c.TxtFatura};
    for (QWidget* w = c.TxtFatura->nextInFocusChain(); w != c.TxtFatura; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && std::find(esperada.begin(), esperada.end(), w) != esperada.end())
            ordem.push_back(w);
    EXPECT_EQ(ordem, esperada);
}

// The additions' amount takes ten characters as typed and shows a figure of
// ten digits whole once left; a key that would make no number of it is
// refused as it is typed, so that a slip never leaves another figure behind.
TEST_F(FaturaTeste, TheAdditionsAmountTakesWhatItCanHoldAndNoSlip) {
    abre();
    cabecalho();
    janela->totais->TxtOutros->setText("Frete De Retorno");
    const std::pair<const char*, const char*> casos[] = {
        {"1234567890123", "1.234.567.890,00"},
        {"12a34", "1.234,00"},
        {"1.2.3", "1,23"},
        {"55,5x", "55,50"},
    };
    for (const auto& [digitado, mostrado] : casos) {
        janela->totais->TxtValorO->setFocus();
        typing::type(QString::fromUtf8(digitado));
        typing::press(Qt::Key_Return);
        EXPECT_FALSE(janela->totais->TxtValorO->hasFocus()) << digitado;
        EXPECT_EQ(janela->totais->TxtValorO->text(), mostrado) << digitado;
        EXPECT_EQ(janela->totais->TxtValorFatura->text(), mostrado) << digitado;
    }
}

// A waybill or freight letter another desk deletes while this desk's item
// waits for the file is sought again by the write: no item is stored from it,
// and its number stays in its box.
TEST_F(FaturaTeste, ADocumentDeletedBeforeTheItemIsWrittenStoresNoItem) {
    struct Caso {
        ui::TextBox* caixa;
        const char* numero;
        const char* exclui;
        const char* mensagem;
    };
    abre();
    cabecalho();
    janela->cabecalho->OptOrigem->setChecked(true);
    const Caso casos[] = {
        {janela->grade->TxtConhecimento, "12", "DELETE FROM Conhecimento",
         "ATENÇÃO!!! Este conhecimento não está cadastrado."},
        {janela->grade->TxtCartaFrete, "21", "DELETE FROM CartaFrete", "ATENÇÃO!!! Esta carta frete não está cadastrada."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        c.caixa->setFocus();
        c.caixa->setText(QString::fromUtf8(c.numero));
        janela->grade->TxtPAdiantamento->setFocus();
        typing::press(Qt::Key_Return);
        const QString numero = c.caixa->text();
        const qsizetype ditas = mesa.messageTexts().size();
        enquantoOutraMesaEscreve(
            teste, [&](const db::Database& outra) { outra.execute(QString::fromUtf8(c.exclui)); },
            [this] { janela->grade->CmdGravar_Click(); });
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(itens().empty());
        EXPECT_EQ(c.caixa->text(), numero);
        janela->grade->LimpaCampos2();
    }
}

// ---- a file another desk holds --------------------------------------------------------------

// A stored freight letter or waybill typed while another desk holds the file
// is neither refused nor emptied, on Enter nor on leaving the box: the busy
// message and nothing more, and nothing to add until it is read. Once the
// file is free, Enter takes the document into the invoice as usual.
TEST_F(FaturaTeste, ADocumentTypedWhileTheFileIsHeldIsKeptAndTakenOnceFree) {
    abre();
    cabecalho();
    struct Caso {
        ui::TextBox* caixa;
        const char* digitado;
        const char* numero;
        const char* valor;
    };
    const Caso casos[] = {
        {janela->grade->TxtCartaFrete, "21", "000021", "1.500,00"},
        {janela->grade->TxtConhecimento, "12", "00012", "1.249,07"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        c.caixa->setFocus();
        typing::type(c.digitado);
        const qsizetype antes = mesa.messageTexts().size();
        {
            const ArquivoPreso preso(teste);
            typing::press(Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), c.caixa);
            EXPECT_EQ(c.caixa->text(), c.digitado);
            janela->grade->TxtPAdiantamento->setFocus();
        }
        EXPECT_EQ(mesa.messageTexts().mid(antes), (QStringList{ArquivoOcupado, ArquivoOcupado}));
        EXPECT_EQ(c.caixa->text(), c.numero);
        EXPECT_FALSE(janela->grade->CmdGravar->isEnabled());
        EXPECT_TRUE(mesa.modalWindows().isEmpty());

        c.caixa->setFocus();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), janela->grade->TxtPAdiantamento);
        EXPECT_EQ(janela->grade->TxtValor->text(), c.valor);
        janela->grade->TxtPAdiantamento->setText("100");
        typing::press(Qt::Key_Return);
        janela->grade->CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(antes + 2), QStringList());
        const std::vector<Linha> guardados = itens();
        const auto item = std::find_if(guardados.begin(), guardados.end(),
                                       [&](const Linha& l) { return l.conhecimento == c.numero; });
        ASSERT_NE(item, guardados.end());
        EXPECT_EQ(item->cobrado, Currency::parse(c.valor)->toString(2));
    }
    EXPECT_EQ(itens().size(), 2u);
}

// A freight letter or waybill left by Tab while another desk holds the file:
// the busy message, and the value box keeps what it showed ("0,00"). Once
// the file is free, leaving the box shows the document's value.
TEST_F(FaturaTeste, ADocumentLeftWhileTheFileIsHeldLeavesTheValueShown) {
    abre();
    cabecalho();
    const std::pair<ui::TextBox*, const char*> casos[] = {
        {janela->grade->TxtCartaFrete, "1.500,00"},
        {janela->grade->TxtConhecimento, "1.249,07"},
    };
    for (const auto& [caixa, valor] : casos) {
        SCOPED_TRACE(caixa->objectName().toStdString());
        janela->grade->LimpaCampos2();
        caixa->setFocus();
        typing::type(caixa == janela->grade->TxtCartaFrete ? "21" : "12");
        const QString mostrado = janela->grade->TxtValor->text();
        const qsizetype antes = mesa.messageTexts().size();
        {
            const ArquivoPreso preso(teste);
            typing::press(Qt::Key_Tab);
        }
        EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{ArquivoOcupado});
        EXPECT_EQ(janela->grade->TxtValor->text(), mostrado);
        caixa->setFocus();
        typing::press(Qt::Key_Tab);
        EXPECT_EQ(janela->grade->TxtValor->text(), valor);
    }
}

// A table the item's write cannot read undoes the write whole and says so:
// an item already on the invoice is not added a second time, nor a new one
// stored under a number the write could not check.
TEST_F(FaturaTeste, AnItemsWriteThatCannotReadItsTablesStoresNothingAndSaysWhy) {
    abre();
    cabecalho();
    pegaConhecimento("12", "100");
    ASSERT_EQ(itens().size(), 1u);
    const QString cobrado = itens()[0].cobrado;
    struct Caso {
        const char* tabela;
        const char* conhecimento;
    };
    for (const Caso& c : {Caso{"FaturaParametros", "12"}, Caso{"Fatura", "13"}}) {
        SCOPED_TRACE(c.tabela);
        const qsizetype antes = mesa.messageTexts().size();
        {
            const LeituraFalhaNaEscrita leitura(QString::fromUtf8(c.tabela));
            pegaConhecimento(c.conhecimento, "50");
            EXPECT_TRUE(leitura.falhou());
        }
        EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{"Erro no banco de dados."});
        ASSERT_EQ(itens().size(), 1u);
        EXPECT_EQ(itens()[0].cobrado, cobrado);
        EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM FaturaReserva WHERE Numero <> '000001'"), 0);
        janela->grade->LimpaCampos2();
    }
}

// A number typed while another desk holds the file stays as typed, and Limpa
// on a held file leaves the invoice shown on screen: the busy message each
// time and nothing more.
TEST_F(FaturaTeste, TheNumberAndLimpaTakeNoAnswerFromAHeldFile) {
    fatura(teste.banco(), "000007");
    abre();
    ASSERT_EQ(janela->cabecalho->TxtFatura->text(), "000008");
    fatura(teste.banco(), "000009");  // closed by another desk meanwhile
    const qsizetype antes = mesa.messageTexts().size();
    janela->cabecalho->TxtFatura->setText("9");
    {
        const ArquivoPreso preso(teste);
        janela->cabecalho->TxtClienteP->setFocus();
    }
    EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{ArquivoOcupado});
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "9");

    janela->cabecalho->TxtFatura->setFocus();
    janela->cabecalho->TxtFatura->setText("9");
    janela->cabecalho->TxtClienteP->setFocus();
    ASSERT_EQ(janela->CmdFecharFatura->text(), "Atualizar Fa&tura");
    ASSERT_EQ(janela->cabecalho->TxtCliente->text(), "0001");
    const qsizetype mostrada = mesa.messageTexts().size();
    {
        const ArquivoPreso preso(teste);
        janela->CmdLimpar_Click();
    }
    EXPECT_EQ(mesa.messageTexts().mid(mostrada), QStringList{ArquivoOcupado});
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000009");
    EXPECT_EQ(janela->cabecalho->TxtCliente->text(), "0001");
    EXPECT_EQ(janela->CmdFecharFatura->text(), "Atualizar Fa&tura");
}

// The invoice opened while another desk holds the file says so once and asks
// nothing (no question to try the opening again), and opens; closed while the
// file is held it says nothing more, and once the file is free an invoice
// assembled in a window opened so is stored.
TEST_F(FaturaTeste, OpenedOnAHeldFileItSaysSoOnceAsksNothingAndWorksOnceFree) {
    janela = std::make_unique<FrmFatura>();
    const AberturaContada aberta = abreNoArquivoPreso(*janela, teste, mesa);
    EXPECT_EQ(aberta.ditas, QStringList{ArquivoOcupado});
    ASSERT_TRUE(janela->isLoaded());
    const qsizetype antes = mesa.messageTexts().size();
    {
        const ArquivoPreso preso(teste);
        janela->unload();
    }
    EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{});
    EXPECT_FALSE(janela->isLoaded());

    abre();
    cabecalho();
    pegaConhecimento("12");
    ASSERT_EQ(itens().size(), 1u);
    EXPECT_EQ(itens()[0].conhecimento, "00012");
}

// A period picked while another desk holds the file adds nothing, and the
// items already on the invoice stay listed, with the customer kept: a list
// that could not be read is no list without items.
TEST_F(FaturaTeste, APeriodPickedOnAHeldFileKeepsTheItemsListedAndTheCustomer) {
    abre();
    cabecalho();
    pegaConhecimento("12", "100");
    ASSERT_EQ(janela->grade->LstDados->count(), 1);
    const QString total = janela->totais->TxtValorFatura->text();
    janela->grade->OptPeriodo->click();
    janela->grade->TxtDataInicial->setText("01/03/2026");
    janela->grade->TxtDataFinal->setText("31/03/2026");
    janela->grade->TxtPAdiantamento->setText("100");
    const qsizetype antes = mesa.messageTexts().size();
    {
        const ArquivoPreso preso(teste);
        janela->grade->CmdGravar_Click();
    }
    const QStringList ocupado = {
        ArquivoOcupado,
        "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente."};
    const QStringList ditas = mesa.messageTexts().mid(antes);
    EXPECT_FALSE(ditas.isEmpty());
    for (const QString& dita : ditas) EXPECT_TRUE(ocupado.contains(dita)) << dita.toStdString();
    EXPECT_EQ(itens().size(), 1u);
    EXPECT_EQ(janela->grade->LstDados->count(), 1);
    EXPECT_EQ(janela->totais->TxtValorFatura->text(), total);
    EXPECT_FALSE(janela->cabecalho->TxtCliente->isEnabled());
}

// Another desk takes the file the moment a pick or a delete is stored: nothing
// is said of it, and the list shows what it showed with the change just
// stored, its totals theirs, so that nothing leads the clerk to pick again.
TEST_F(FaturaTeste, APickStoredIsListedWithNothingSaidOfTheFileTakenRightAfter) {
    abre();
    cabecalho();
    const qsizetype antes = mesa.messageTexts().size();
    const auto comOArquivoTomadoAoGravar = [this](const std::function<void()>& pega) {
        ArquivoPresoAposGravar preso(teste);
        pega();
    };
    comOArquivoTomadoAoGravar([this] { pegaConhecimento("12", "100"); });
    EXPECT_EQ(janela->grade->LstDados->count(), 1);
    // The whole period over it: three freight letters and two waybills more.
    comOArquivoTomadoAoGravar([this] {
        janela->grade->OptPeriodo->click();
        janela->grade->TxtDataInicial->setText("01/03/2026");
        janela->grade->TxtDataFinal->setText("31/03/2026");
        janela->grade->TxtPAdiantamento->setText("100");
        janela->grade->CmdGravar_Click();
    });
    EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{});
    ASSERT_EQ(itens().size(), 6u);
    EXPECT_EQ(janela->grade->LstDados->count(), 6);
    const QStringList mostrado = {janela->totais->TxtValorFatura->text(), janela->totais->TxtValorAdiantado->text()};
    janela->ListaDados();
    EXPECT_EQ(QStringList({janela->totais->TxtValorFatura->text(), janela->totais->TxtValorAdiantado->text()}),
              mostrado);
    EXPECT_EQ(janela->grade->LstDados->count(), 6);
    EXPECT_FALSE(janela->cabecalho->TxtCliente->isEnabled());

    // An item deleted: the list shows the five left.
    comOArquivoTomadoAoGravar([this] {
        janela->grade->LstDados->setCurrentRow(0);
        janela->grade->LstDados_Click();
        mesa.queueAnswer(ui::vbYes);
        janela->grade->CmdExcluir_Click();
    });
    EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{"Elimina o documento selecionado?"});
    EXPECT_EQ(itens().size(), 5u);
    EXPECT_EQ(janela->grade->LstDados->count(), 5);
}

// Another desk takes the file the moment the invoice is stored: the closing
// says nothing of it. The number closed is given up in the same write, and
// the next one is left to the next item, which takes it once the file is free.
TEST_F(FaturaTeste, AClosingStoredSaysNothingOfTheFileTakenRightAfter) {
    abre();
    cabecalho();
    pegaConhecimento("12");
    const qsizetype antes = mesa.messageTexts().size();
    mesa.queueAnswer(ui::vbNo);
    {
        ArquivoPresoAposGravar preso(teste);
        janela->CmdFecharFatura_Click();
        EXPECT_TRUE(preso.preso());
    }
    EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{"Deseja acrescentar Obervação a Fatura?"});
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Fatura WHERE Numero = '000001'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM FaturaReserva WHERE Numero = '000001'"), 0);
    EXPECT_NE(janela->cabecalho->TxtFatura->text(), "000001");
    EXPECT_TRUE(janela->cabecalho->TxtCliente->text().isEmpty());

    cabecalho();
    pegaConhecimento("13");
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000002");
    ASSERT_EQ(itens().size(), 2u);
    EXPECT_EQ(itens()[1].codigo, "000002");
    EXPECT_EQ(mesa.messageTexts().size(), antes + 1) << mesa.messageTexts().join(" / ").toStdString();
}

// Both customers typed and left by Tab while another desk holds the file keep
// their codes unread, as typed; the closing, once the file is free, stores each with
// its name, as Enter on a free file would have shown it.
TEST_F(FaturaTeste, CustomersLeftUnreadOnAHeldFileAreClosedWithTheirNames) {
    abre();
    janela->cabecalho->OptOrigem->setChecked(true);
    {
        const ArquivoPreso preso(teste);
        for (auto [caixa, digitado] : {std::pair{janela->cabecalho->TxtClienteP, "2"},
                                       std::pair{janela->cabecalho->TxtCliente, "1"}}) {
            caixa->setFocus();
            typing::type(digitado);
            typing::press(Qt::Key_Tab);
        }
    }
    // Unread, each code stays as typed: it is laid out only once read.
    ASSERT_EQ(janela->cabecalho->TxtCliente->text(), "1");
    ASSERT_EQ(janela->cabecalho->TxtClienteP->text(), "2");
    ASSERT_TRUE(janela->cabecalho->LblDescCliente->text().isEmpty());
    janela->cabecalho->TxtData->setText("31/03/2026");
    pegaConhecimento("12");
    ASSERT_EQ(itens().size(), 1u);
    mesa.queueAnswer(ui::vbNo);
    janela->CmdFecharFatura_Click();
    db::Recordset f = teste.banco().openRecordset(
        QStringLiteral("SELECT Cliente, DescCliente, ClienteP, DescClienteP FROM Fatura"));
    ASSERT_FALSE(f.eof());
    EXPECT_EQ(f["Cliente"].toString(), "0001");
    EXPECT_EQ(f["DescCliente"].toString(), "Ana Souza");
    EXPECT_EQ(f["ClienteP"].toString(), "0002");
    EXPECT_EQ(f["DescClienteP"].toString(), "Cerealista Bom Grão");
}

// ---- the invoice shown ------------------------------------------------------------------

// A stored invoice another desk changed since it was shown here is neither
// closed over nor deleted: the clerk is told so and the invoice stays on
// screen; shown again, the same press closes or deletes it.
TEST_F(FaturaTeste, AnInvoiceAnotherDeskChangedSinceItWasShownIsNeitherClosedOverNorDeleted) {
    const QString mudada =
        QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    for (const bool exclui : {false, true}) {
        SCOPED_TRACE(exclui ? "exclui" : "fecha");
        teste.banco().execute("DELETE FROM Fatura");
        teste.banco().execute("DELETE FROM FaturaParametros");
        fatura(teste.banco(), "000007");
        mostraAFatura7ComOConhecimento15();
        teste.outraEstacao().execute("UPDATE Fatura SET Observacao = 'Outra mesa'");
        // The delete asks first; a closing that stores asks about the receivables.
        const auto pressiona = [&](bool grava) {
            if (exclui || grava) mesa.queueAnswer(exclui ? ui::vbYes : ui::vbNo);
            exclui ? janela->CmdExcluirFatura_Click() : janela->CmdFecharFatura_Click();
        };
        pressiona(false);
        EXPECT_EQ(mesa.messageTexts().last(), mudada);
        EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Fatura"), 1);
        EXPECT_EQ(totaisGravados(teste.banco(), "000007").fatura, "100,00");
        EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000007");
        EXPECT_EQ(janela->totais->TxtValorFatura->text(), "30,00");

        janela->unload();
        abre();
        janela->cabecalho->TxtFatura->setText("7");
        janela->cabecalho->TxtClienteP->setFocus();
        pressiona(true);
        if (exclui) {
            EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Fatura"), 0);
        } else {
            EXPECT_EQ(totaisGravados(teste.banco(), "000007").fatura, "30,00");
            EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Fatura WHERE Observacao = 'Outra mesa'"), 1);
        }
        EXPECT_TRUE(janela->cabecalho->TxtFatura->text() != "000007");
        janela->unload();
        janela.reset();
    }
}

// An invoice another desk deleted since it was shown is neither closed again
// nor deleted with the receivables it left: both say it is gone, in the
// invoice's own words, and the invoice stays on screen with its items.
TEST_F(FaturaTeste, AnInvoiceAnotherDeskDeletedSinceItWasShownIsToldGoneAndStaysOnScreen) {
    for (const bool exclui : {false, true}) {
        SCOPED_TRACE(exclui ? "exclui" : "fecha");
        teste.banco().execute("DELETE FROM Fatura");
        teste.banco().execute("DELETE FROM FaturaParametros");
        fatura(teste.banco(), "000007");
        mostraAFatura7ComOConhecimento15();
        teste.outraEstacao().execute("DELETE FROM Fatura");
        if (exclui) mesa.queueAnswer(ui::vbYes);
        exclui ? janela->CmdExcluirFatura_Click() : janela->CmdFecharFatura_Click();
        EXPECT_EQ(mesa.messageTexts().last(),
                  QStringLiteral("ATENÇÃO!!! Esta fatura foi excluída em outra estação. Verifique."));
        EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Fatura"), 0);
        EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000007");
        EXPECT_EQ(janela->totais->TxtValorFatura->text(), "30,00");
        janela->unload();
        janela.reset();
    }
}

// An item another desk charged anew or removed since the list showed it is
// neither written over by the same document picked again nor deleted: the
// clerk is told which, and the list stays; listed again, the same press acts.
TEST_F(FaturaTeste, AnItemAnotherDeskChangedSinceItWasListedIsNeitherPickedOverNorDeleted) {
    const struct {
        const char* nome;
        const char* daOutraMesa;
        bool exclui;
        QString mensagem;
    } casos[] = {
        {"picked again, charged anew", "UPDATE FaturaParametros SET ValorCobrado = 25", false, RegistroAlterado().mensagem()},
        {"deleted, charged anew", "UPDATE FaturaParametros SET ValorCobrado = 25", true, RegistroAlterado().mensagem()},
        {"picked again, removed", "DELETE FROM FaturaParametros", false, RegistroExcluido().mensagem()},
        {"deleted, removed", "DELETE FROM FaturaParametros", true, RegistroExcluido().mensagem()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        teste.banco().execute("DELETE FROM FaturaParametros");
        abre();
        cabecalho();
        pegaConhecimento("12", "100");
        ASSERT_EQ(janela->grade->LstDados->count(), 1);
        teste.outraEstacao().execute(QString::fromUtf8(c.daOutraMesa));
        const auto guardados = [this] {
            QStringList linhas;
            for (const Linha& l : itens()) linhas << l.conhecimento + ' ' + l.cobrado;
            return linhas;
        };
        const QStringList antes = guardados();
        const auto pressiona = [&] {
            if (!c.exclui) return pegaConhecimento("12", "50");
            janela->grade->LstDados->setCurrentRow(0);
            janela->grade->LstDados_Click();
            mesa.queueAnswer(ui::vbYes);
            janela->grade->CmdExcluir_Click();
        };
        pressiona();
        EXPECT_EQ(mesa.messageTexts().last(), c.mensagem);
        EXPECT_EQ(guardados(), antes);
        EXPECT_EQ(janela->grade->LstDados->count(), 1);

        janela->ListaDados();
        if (janela->grade->LstDados->count() == 1 || !c.exclui) {
            pressiona();
            EXPECT_EQ(guardados(), c.exclui ? QStringList{} : QStringList{"00012 624,54"});
        }
        janela->unload();
        janela.reset();
    }
}
