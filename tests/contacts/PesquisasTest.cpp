/*
 * Checks five search windows over contacts, customers, suppliers and receipts, by comparing the
 * lines of their lists and the values they leave in the shared session. Each test stores rows,
 * sets the session fields its window reads, opens the window with abre and then clicks or types as
 * a user would. The session outlives the windows, so several tests put a known value there first
 * to tell a field left alone from one written or emptied.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Listas.h"
#include "Typing.h"

#include "contacts/PesquisaAgendamento.h"
#include "contacts/PesquisaClienteRecibo.h"
#include "contacts/PesquisaPOcorencia.h"
#include "contacts/PesquisaRecibo.h"
#include "contacts/PesquisaRecibo2.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"

#include <QDate>
#include <array>
#include <gtest/gtest.h>

namespace {

// The next date is a QVariant so that it can be null, meaning that no next contact is set. The
// flag feito comes last with a default, so rows not yet done can leave it out.
struct Contato {
    QString cliente;
    QString ocorrencia;
    QDate data;
    QString contato;
    QVariant dataproximo;
    QString proximocontato;
    bool feito = false;
};

// Inside this namespace this overload hides the global grava, so the call needs the leading :: to
// reach it.
void grava(const db::Database& banco, const Contato& c) {
    ::grava(banco, "MovOcorrencia",
            {{"cliente", c.cliente}, {"ocorrencia", c.ocorrencia}, {"data", c.data}, {"contato", c.contato},
             {"dataproximo", c.dataproximo}, {"proximocontato", c.proximocontato}, {"feito", c.feito}});
}

// The typing calls name no window, so the keys go to the active one; the window has to be active
// before a test presses Esc or Enter.
template <class Janela>
void abre(Janela& janela) {
    janela.showModeless();
    EXPECT_TRUE(typing::showActive(janela));
}

class PesquisasDeContato : public ::testing::Test {
protected:
    // Customer 0007 gets an open contact with a next date, an open one without, and one already
    // done of another kind; 0008 is there to be filtered out. 9 March is stored before 2 March, so
    // date order cannot come from the order of storing. The long name has 43 characters, three
    // more than the schedule shows.
    void SetUp() override {
        const QString longo = QStringLiteral("Maria Aparecida Dos Santos Oliveira Pereira");
        for (const Contato& c : std::initializer_list<Contato>{
                 {"0007", "001", QDate(2026, 3, 9), "Ana", QDate(2026, 4, 1), longo},
                 {"0007", "001", QDate(2026, 3, 2), "Carlos", QVariant(), ""},
                 {"0007", "002", QDate(2026, 3, 5), "Beto", QDate(2026, 3, 20), "Beto", true},
                 {"0008", "001", QDate(2026, 3, 3), "Dora", QVariant(), ""},
             })
            grava(teste.banco(), c);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// Only the customer's contacts of the kind handed over, in date order; the
// picked date goes back, and Esc before any pick leaves the date as it was.
TEST_F(PesquisasDeContato, TheDateListShowsOneCustomersContactsOfOneKind) {
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoCliente = "0007";
    sessao.CodigoSelecionadoTipoContato = "001";
    // An old date that no contact has, so a write on Esc would be noticed.
    sessao.DataSelecionada = "01/01/2020";
    PesquisaPOcorencia janela;
    abre(janela);
    EXPECT_EQ(listas::linhas(*janela.Lista), QStringList({"02/03/2026", "09/03/2026"}));
    typing::press(Qt::Key_Escape);
    EXPECT_EQ(sessao.DataSelecionada, "01/01/2020");

    PesquisaPOcorencia outra;
    abre(outra);
    // Rows count from zero: row 1 is the second date, 9 March. The double click both hands it back
    // and closes the window.
    listas::clicaDuasVezes(*outra.Lista, 1);
    EXPECT_FALSE(outra.isVisible());
    EXPECT_EQ(sessao.DataSelecionada, "09/03/2026");

    // No contact has kind 003, and the window still opens, with an empty list.
    sessao.CodigoSelecionadoTipoContato = "003";
    PesquisaPOcorencia vazia;
    abre(vazia);
    EXPECT_EQ(vazia.Lista->count(), 0);
}

// Contacts not yet done: the scheduled day and person where a next contact
// is set, otherwise the contact's own; the person cut at 40 characters. The
// list is for reading: Enter and a double click leave it open.
TEST_F(PesquisasDeContato, TheScheduleShowsTheCustomersContactsNotYetDone) {
    Sessao().CodigoSelecionadoCliente = "0007";
    PesquisaAgendamento janela;
    abre(janela);
    // Carlos has no next contact, so his own day, 2 March, is shown. The contact of 9 March
    // appears under its next date, 1 April, with the next person's name in place of Ana. The one
    // of 5 March is done and is left out.
    EXPECT_EQ(listas::linhas(*janela.LstDados),
              QStringList({" 02/03/2026  |  " + listas::pad("Carlos", 40) + " | 001",
                           " 01/04/2026  |  Maria Aparecida Dos Santos Oliveira Pere | 001"}));
    listas::clicaDuasVezes(*janela.LstDados, 0);
    janela.LstDados->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.isVisible());
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
}

// Each receipt is a block of five lines, newest last; a line hands back its
// first five characters, the number on the first line of a block. A field
// without a value adds nothing to its line.
TEST_F(PesquisasDeContato, TheReceiptListShowsABlockPerReceipt) {
    ::grava(teste.banco(), "Recibo",
            {{"Codigo", "00002"}, {"Nome", QStringLiteral("Transportes São Jorge")}, {"Valor", 1234.5},
             {"Data", QDate(2026, 3, 2)}, {"Nome2", "Oficina Central"}, {"Proveniente", "Conserto do caminhão"}});
    ::grava(teste.banco(), "Recibo", {{"Codigo", "00001"}, {"Nome", "Ana"}, {"Data", QDate(2026, 3, 9)}});

    const QString brancos(15, u' ');
    const QString regua(101, u'-');
    Sessao().CodigoSelecionadoRecibo.clear();
    PesquisaRecibo janela;
    abre(janela);
    // Receipt 00002 is dated before 00001, so the blocks do not follow the number. The second
    // receipt has no amount, receiver or origin: its labels stay, and it still takes five lines,
    // which keeps each block starting at a multiple of five.
    EXPECT_EQ(listas::linhas(*janela.LstDocumento),
              QStringList({"00002" + brancos + "Valor..: 1.234,50" + brancos + "02/03/2026",
                           QStringLiteral("Pagou...: Transportes São Jorge"), "Recebeu.: Oficina Central",
                           QStringLiteral("Proveniente.: Conserto do caminhão"), regua,
                           "00001" + brancos + "Valor..: " + brancos + "09/03/2026", "Pagou...: Ana", "Recebeu.: ",
                           "Proveniente.: ", regua}));
    // Row 6 is the second line of the second block, so its first five characters are the start of
    // a label, "Pagou". Row 5, the first line of that block, gives the number 00001.
    listas::clica(*janela.LstDocumento, 6);
    EXPECT_EQ(Sessao().CodigoSelecionadoRecibo, "Pagou");
    listas::clicaDuasVezes(*janela.LstDocumento, 5);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Sessao().CodigoSelecionadoRecibo, "00001");
}

// Every payer and receiver name once, whatever its letter case, as first met;
// closing hands back the edit line, picked or typed.
TEST_F(PesquisasDeContato, TheNameListShowsEachNameOnceAndHandsBackTheEditLine) {
    const std::initializer_list<std::array<const char*, 3>> recibos = {
        {"00002", "Ana", "JOSÉ SILVA"}, {"00001", "JOSÉ SILVA", "oficina"}, {"00003", "José Silva", "Ana"}};
    for (const auto& [codigo, nome, nome2] : recibos)
        ::grava(teste.banco(), "Recibo",
                {{"Codigo", codigo}, {"Nome", QString::fromUtf8(nome)}, {"Nome2", QString::fromUtf8(nome2)}});
    PesquisaClienteRecibo janela;
    abre(janela);
    // Six names come down to three. "José Silva" adds no line because the comparison ignores case
    // for the accented letter too, and the spelling in capitals stays because it was met first.
    EXPECT_EQ(listas::linhas(*janela.lstRecibo), QStringList({"Ana", QStringLiteral("JOSÉ SILVA"), "oficina"}));
    listas::clica(*janela.lstRecibo, 2);
    // Unlike in the date list, Esc here does hand back a value: whatever the edit line holds,
    // which the click set to "oficina".
    typing::press(Qt::Key_Escape);
    EXPECT_EQ(Sessao().CodigoSelecionadoCliente, "oficina");

    PesquisaClienteRecibo outra;
    abre(outra);
    outra.Edicao->setFocus();
    // Two letters that begin a listed name are handed back as typed, not completed to that name.
    typing::type("Jo");
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(outra.isVisible());
    EXPECT_EQ(Sessao().CodigoSelecionadoCliente, "Jo");
}

// Customers, suppliers or receipt names as the option says; each hands back
// into its own variable and empties the other two.
TEST_F(PesquisasDeContato, TheThreeSourcesListTheirOwnNamesAndCodes) {
    // The parameter has the named type Campos because a braced list has no type of its own that an
    // auto parameter could deduce.
    auto insere = [this](const char* tabela, Campos campos) { ::grava(teste.banco(), tabela, campos); };
    insere("Clientes", {{"Codigo", "0012"}, {"Nome", "Transportes Norte"}});
    insere("Fornecedores", {{"Codigo", "00003"}, {"Fornecedor", "Pneus Sul Ltda"}, {"Fantasia", "Pneus Sul"}, {"OptCnpj", true}});
    insere("Fornecedores", {{"Codigo", "00004"}, {"Fornecedor", "Joao Mecanico"}, {"Fantasia", "Oficina do Joao"}, {"OptCnpj", false}});
    insere("Recibo", {{"Codigo", "00001"}, {"Nome", "ANA"}, {"Nome2", "Banco Central"}});
    insere("Recibo", {{"Codigo", "00002"}, {"Nome", "Ana"}, {"Nome2", "Posto Rota"}});
    Sessao().CodigoSelecionadoRecibo = "antes";
    PesquisaRecibo2 janela;
    abre(janela);
    // Opening the window already empties the receipt field, before a line is picked.
    EXPECT_EQ(Sessao().CodigoSelecionadoRecibo, "");
    // Customers are the source at opening. The name takes 46 places before a four-digit code and
    // 45 before a five-digit one, so both kinds of line are 53 characters long, the width used for
    // the receipt names below.
    EXPECT_EQ(listas::linhas(*janela.lstRecibo), QStringList({listas::pad("Transportes Norte", 46) + " - 0012"}));
    listas::clica(*janela.lstRecibo, 0);
    EXPECT_EQ(Sessao().CodigoSelecionadoCliente, "0012");

    // Checking the option from code, without a click, is enough to refill the list. OptCnpj
    // decides which name a supplier shows: true gives Fornecedor, "Pneus Sul Ltda"; false gives
    // Fantasia, "Oficina do Joao".
    janela.OptFornecedor->setChecked(true);
    EXPECT_EQ(listas::linhas(*janela.lstRecibo), QStringList({listas::pad("Pneus Sul Ltda", 45) + " - 00003",
                                                              listas::pad("Oficina do Joao", 45) + " - 00004"}));
    listas::clica(*janela.lstRecibo, 1);
    EXPECT_EQ(Sessao().CodigoSelecionadoFornecedor, "00004");
    EXPECT_EQ(Sessao().CodigoSelecionadoCliente, "");

    janela.OptOutro->setChecked(true);
    // Payers and receivers share one list, and "ANA" and "Ana" count as one name, so four stored
    // names give three lines.
    EXPECT_EQ(listas::linhas(*janela.lstRecibo),
              QStringList({listas::pad("ANA", 53), listas::pad("Banco Central", 53), listas::pad("Posto Rota", 53)}));
    listas::clica(*janela.lstRecibo, 1);
    // The name comes back without the blanks that fill its line to 53 places.
    EXPECT_EQ(Sessao().CodigoSelecionadoRecibo, "Banco Central");
    EXPECT_EQ(Sessao().CodigoSelecionadoFornecedor, "");
    janela.unload();
}
