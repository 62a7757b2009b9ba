#include "BancoDeTeste.h"
#include "LayoutAnterior.h"
#include "Linhas.h"
#include "PaginaDoDia.h"
#include "Typing.h"

#include "accounts/FrmPlanoConta.h"
#include "banking/SomasDeCaixa.h"
#include "payables/BaixaBancaria.h"
#include "payables/BaixaTitulo.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "schema/Conferencia.h"
#include "schema/Esquema.h"

#include <QFile>
#include <QMap>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

QByteArray conteudo(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

QString erroDe(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const db::Error& erro) {
        return erro.description();
    }
    return {};
}

QStringList colunas(const db::Database& banco, const QString& sql) {
    QStringList valores;
    for (db::Recordset rs = banco.openRecordset(sql); !rs.eof(); rs.moveNext()) valores << rs.field(0).toString();
    return valores;
}

// A field by which the rows of a table of the day's money keep the day they
// were made, with the indexes over it.
struct CampoDoDia {
    const char* tabela;
    const char* campo;
    const char* indices[2];
};
// The bank entries' came in one build, the other rows' in a later one.
const CampoDoDia DiaDosLancamentos{"LancContaCorrente", "DataLancamento", {"Lancamento12", "Lancamento13"}};
const CampoDoDia DiasDosOutros[] = {
    {"ContaPagarBaixa", "DataLancamento", {"ContaPagarBaixa4"}},
    {"LancCaixa", "DataLancamento", {"LancCaixa2"}},
    {"NotaBaixa", "DataLancamento", {"NotaBaixa2"}},
    {"ChequeC", "DataLancamento", {}},
    {"ChequeC", "DataBaixa", {"ChequeC15"}},
};

// The file as a build before the field laid it out.
void tiraDoArquivo(const db::Database& banco, const CampoDoDia& c) {
    for (const char* indice : c.indices)
        if (indice) banco.execute(QStringLiteral("DROP INDEX \"%1_%2\"").arg(c.tabela, indice));
    banco.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(c.tabela, c.campo));
}

// The program's database, as named in Servidor.ini, made by an earlier build;
// nothing has opened it yet.
class BancoAnterior : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::remove(teste.caminho()));
        CriaBancoAnterior(teste.caminho());
    }
    db::Database arquivo() const { return db::Database::open(teste.caminho()); }

    BancoDeTeste teste;
};

}  // namespace

TEST_F(BancoAnterior, TheUpgradeLaysItOutAsANewDatabaseKeepsItsRowsAndASecondRunChangesNothing) {
    EXPECT_FALSE(LayoutDeBancoNovo(arquivo()));
    const Atualizacao primeira = AtualizaBanco(arquivo());
    ASSERT_FALSE(primeira.recusa) << primeira.recusa->motivo.toStdString();
    EXPECT_EQ(primeira.feito.tables, QStringList{"Vendedor"});
    EXPECT_EQ(primeira.feito.fields, QStringList{"Usuario.Nivel"});
    EXPECT_EQ(primeira.feito.indexes, QStringList{"Parametros.Parametros1"});
    EXPECT_EQ(primeira.feito.queries, QStringList{"FilhosPorConta"});
    EXPECT_EQ(primeira.feito.otherIndexes, QStringList{"Usuario.Usuario2"});
    EXPECT_TRUE(primeira.feito.otherFields.isEmpty());
    EXPECT_TRUE(LayoutDeBancoNovo(arquivo()));

    const QByteArray depoisDaPrimeira = conteudo(teste.caminho());
    const Atualizacao segunda = AtualizaBanco(arquivo());
    EXPECT_FALSE(segunda.recusa);
    EXPECT_FALSE(segunda.feito.needsUpgrade());
    EXPECT_EQ(conteudo(teste.caminho()), depoisDaPrimeira);

    EXPECT_EQ(colunas(arquivo(), "SELECT Titulo FROM Parametros"), QStringList{"Antiga"});
    EXPECT_EQ(colunas(arquivo(), "SELECT Nome FROM Usuario"), QStringList{"Admin"});
    EXPECT_EQ(colunas(arquivo(), "SELECT Descricao FROM Cor ORDER BY Codigo"), (QStringList{"Azul", "Verde"}));
}

TEST_F(BancoAnterior, TheProgramRefusesToStartOnItAndNamesTheToolThatUpgradesIt) {
    const QString erro = erroDe(ConfereBancoDoPrograma);
    EXPECT_TRUE(erro.startsWith("O banco de dados '" + teste.caminho() + "' é de uma versão anterior do programa"))
        << erro.toStdString();
    EXPECT_TRUE(erro.contains("tabela 'Vendedor'")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("consulta 'FilhosPorConta'")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("novobanco --atualiza \"" + teste.caminho() + "\"")) << erro.toStdString();

    AtualizaBanco(arquivo());
    EXPECT_EQ(erroDe(ConfereBancoDoPrograma), "");
}

// A desk whose program is older than the database's layout must not take it
// for an old database: its tool would undo what the newer build made.
TEST_F(BancoAnterior, ADatabaseOfALaterLayoutIsNeitherOpenedNorUpgraded) {
    db::Schema futuro = EsquemaDoBanco();
    futuro.table("Futura").text("Codigo", 3).uniqueIndex("Futura1", {"Codigo"});
    db::upgradeSchema(arquivo(), futuro);
    const QByteArray antes = conteudo(teste.caminho());

    const Atualizacao atualizacao = AtualizaBanco(arquivo());
    ASSERT_TRUE(atualizacao.recusa);
    EXPECT_EQ(atualizacao.recusa->motivo,
              "é de uma versão mais nova do programa (tem 'Futura', 'Futura.Codigo', 'Futura.Futura1', que esta versão não conhece)");
    EXPECT_EQ(conteudo(teste.caminho()), antes);
    EXPECT_TRUE(erroDe(ConfereBancoDoPrograma).contains("é de uma versão mais nova do programa"));
}

TEST_F(BancoAnterior, TheChartOfAccountsSavesOnTheUpgradedDatabase) {
    AtualizaBanco(arquivo());
    teste.banco();
    ui::ScriptedDesktop mesa;
    FrmPlanoConta janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    for (const auto& [codigo, descricao, pai] : {std::tuple{"0001", "Receitas", ""}, {"0002", "Fretes", "0001"}}) {
        janela.TxtCodigo->setFocus();
        janela.TxtCodigo->setText(codigo);
        janela.TxtDescricao->setText(descricao);
        janela.TxtPai->setText(pai);
        janela.CmdGravar_Click();
    }
    EXPECT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join('|').toStdString();
    EXPECT_EQ(colunas(teste.banco(), "SELECT Codigo || ' ' || Contabil FROM PlanoConta ORDER BY Codigo"),
              (QStringList{"0001 1", "0002 1.1"}));
    janela.unload();
}

// The report orders of the freight letters and waybills changed their keys:
// a file made with the earlier keys gets the declared ones.
TEST(ReportIndexes, AnEarlierFilesReportIndexesGetTheirDeclaredKeys) {
    BancoDeTeste teste;
    {
        db::Database banco = db::Database::open(teste.caminho());
        banco.execute("DROP INDEX \"CartaFrete_CartaFrete4\"");
        banco.execute("CREATE INDEX \"CartaFrete_CartaFrete4\" ON CartaFrete (Origem, Data)");
        banco.execute("DROP INDEX \"Conhecimento_Conhecimento9\"");
        banco.execute("CREATE INDEX \"Conhecimento_Conhecimento9\" ON Conhecimento (Veiculo, Data)");
    }
    EXPECT_FALSE(LayoutDeBancoNovo(db::Database::open(teste.caminho())));
    const Atualizacao atualizacao = AtualizaBanco(db::Database::open(teste.caminho()));
    ASSERT_FALSE(atualizacao.recusa);
    QStringList refeitos = atualizacao.feito.otherIndexes;
    refeitos.sort();
    EXPECT_EQ(refeitos.join(' '), "CartaFrete.CartaFrete4 Conhecimento.Conhecimento9");
    EXPECT_TRUE(LayoutDeBancoNovo(db::Database::open(teste.caminho())));
}

// A file whose bank entries were stored before they kept the day they were
// made: the upgrade dates each by the day its window posted it, its
// processing date, or for a payable's settlement, which keeps the title's
// processing date there, its payment date.
TEST(DiaDoLancamento, TheUpgradeDatesTheBankEntriesAFileHoldsByTheDayTheyMovedTheirAccount) {
    BancoDeTeste teste;
    {
        db::Database banco = db::Database::open(teste.caminho());
        const struct {
            const char* documento;
            const char* controle;
            QDate data, processamento;
        } lancamentos[] = {
            {"1", "", {2026, 12, 18}, {2026, 12, 5}},          // typed on 05/12, due later
            {"2", "99999", {2026, 12, 30}, {2026, 12, 12}},    // a cheque issued on 12/12
            {"3", "00001", {2026, 12, 16}, {2026, 12, 1}},     // a settlement paid on 16/12
            {"4", "00002", QDate(), {2026, 12, 2}},            // one without a payment date
        };
        for (const auto& l : lancamentos) {
            QVariantMap campos{{"Banco", "001"}, {"Agencia", "1"}, {"Conta", "2"}, {"Historico", "051"},
                               {"Documento", l.documento}, {"Processamento", l.processamento}, {"Controle", l.controle}};
            if (l.data.isValid()) campos["Data"] = l.data;
            grava(banco, "LancContaCorrente", campos);
        }
        banco.execute("DROP INDEX \"LancContaCorrente_Lancamento12\"");
        banco.execute("DROP INDEX \"LancContaCorrente_Lancamento13\"");
        banco.execute("ALTER TABLE LancContaCorrente DROP COLUMN DataLancamento");
    }
    const Atualizacao atualizacao = AtualizaBanco(db::Database::open(teste.caminho()));
    ASSERT_FALSE(atualizacao.recusa);
    EXPECT_EQ(atualizacao.feito.fields, QStringList{"LancContaCorrente.DataLancamento"});
    EXPECT_EQ(colunas(db::Database::open(teste.caminho()),
                      "SELECT DataLancamento FROM LancContaCorrente ORDER BY Documento"),
              (QStringList{"05/12/2026", "12/12/2026", "16/12/2026", "02/12/2026"}));
    EXPECT_TRUE(LayoutDeBancoNovo(db::Database::open(teste.caminho())));
}

// A file whose cash-book entries, note and payable settlements and received
// cheques were stored before they kept the days they were made: the upgrade
// dates each by the day the day's page read it by then, the processing date
// of a cash-book entry, a note's settlement or a cheque, the payment date of
// a payable's settlement or of a cheque's.
TEST(DiaDoLancamento, TheUpgradeDatesTheCashBookTheSettlementsAndTheChequesAFileHoldsByTheDaysThePageReadThemBy) {
    BancoDeTeste teste;
    const struct {
        const char* tabela;
        const char* campo;
        const char* indice;  // the index the field is in, when it is in one
        const char* origem;
        QDate dia;
    } campos[] = {
        {"ChequeC", "DataBaixa", "ChequeC15", "Pagamento", {2026, 12, 20}},
        {"ChequeC", "DataLancamento", nullptr, "Processamento", {2026, 12, 3}},
        {"ContaPagarBaixa", "DataLancamento", "ContaPagarBaixa4", "Data", {2026, 12, 16}},
        {"LancCaixa", "DataLancamento", "LancCaixa2", "Processamento", {2026, 12, 5}},
        {"NotaBaixa", "DataLancamento", "NotaBaixa2", "Processamento", {2026, 12, 9}},
    };
    {
        db::Database banco = db::Database::open(teste.caminho());
        QMap<QString, QVariantMap> linhas;
        for (const auto& c : campos) linhas[c.tabela].insert(c.origem, c.dia);
        for (auto linha = linhas.begin(); linha != linhas.end(); ++linha) grava(banco, linha.key(), linha.value());
        for (const auto& c : campos) {
            if (c.indice) banco.execute(QStringLiteral("DROP INDEX \"%1_%2\"").arg(c.tabela, c.indice));
            banco.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(c.tabela, c.campo));
        }
    }
    const Atualizacao atualizacao = AtualizaBanco(db::Database::open(teste.caminho()));
    ASSERT_FALSE(atualizacao.recusa);
    QStringList acrescentados = atualizacao.feito.fields;
    acrescentados.sort();
    QStringList esperados;
    for (const auto& c : campos) esperados << QStringLiteral("%1.%2").arg(c.tabela, c.campo);
    EXPECT_EQ(acrescentados, esperados);
    for (const auto& c : campos)
        EXPECT_EQ(colunas(db::Database::open(teste.caminho()), QStringLiteral("SELECT %1 FROM %2").arg(c.campo, c.tabela)),
                  QStringList{c.dia.toString("dd/MM/yyyy")})
            << c.tabela << "." << c.campo;
    EXPECT_TRUE(LayoutDeBancoNovo(db::Database::open(teste.caminho())));
}

// A file whose payables settlements were stored before any row kept the day
// it was made: the settlement, its bank entry, its cash-book row and the
// received cheques it used are dated one day, the day the payment was made
// where one of them kept it, its payment date where none did. Rows of no
// payment keep the days they had.
TEST(DiaDoLancamento, TheRowsOfOnePaymentAreDatedTheDayItWasMade) {
    BancoDeTeste teste;
    const QDate dia1(2026, 3, 1), dia2(2026, 3, 2), dia3(2026, 3, 3), dia4(2026, 3, 4), dia5(2026, 3, 5),
        dia6(2026, 3, 6), dia7(2026, 3, 7);
    {
        db::Database banco = db::Database::open(teste.caminho());
        const QVariantMap conta{{"Banco", "001"}, {"Agencia", "1"}, {"Conta", "2"}};
        auto com = [](QVariantMap campos, const QVariantMap& mais) {
            campos.insert(mais);
            return campos;
        };
        for (const char* controle : {"00001", "00002", "00004"})
            grava(banco, "ContaPagar", QVariantMap{{"Controle", controle}, {"Processamento", dia1}});
        // The window with bank settlement names its entry in the title, and
        // keeps the title's processing date in it.
        grava(banco, "ContaPagar", QVariantMap{{"Controle", "00003"}, {"Processamento", QDate(2026, 2, 20)},
                                               {"Banco", "001"}, {"Agencia", "1"}, {"ContaCorrente", "2"},
                                               {"ncheque", "33"}});

        // Paid in the payables entry on 04/03, dated 03/03: 20,07 in cash, 320,07 by bank.
        grava(banco, "ContaPagarBaixa", com(conta, {{"Codigo", "000001"}, {"Controle", "00001"}, {"Data", dia3},
                                                    {"EmDinheiro", "20,07"}, {"EmBanco", "320,07"},
                                                    {"Historico", "020"}, {"Documento", "11"}}));
        grava(banco, "LancContaCorrente", com(conta, {{"Historico", "020"}, {"Documento", "11"}, {"Controle", "00001"},
                                                      {"Valor", "320,07"}, {"Data", dia3}, {"Processamento", dia4}}));
        // Paid there on 05/03, dated 02/03, with a received cheque and by other means.
        grava(banco, "ContaPagarBaixa", QVariantMap{{"Codigo", "000002"}, {"Controle", "00002"}, {"Data", dia2},
                                                    {"EmCheque", "50,00"}, {"EmOutros", "10,00"},
                                                    {"CodigoCaixa", "500001"}});
        grava(banco, "LancCaixa", QVariantMap{{"Codigo", "500001"}, {"Historico", "019"}, {"Valor", "10,00"},
                                              {"Processamento", dia2}});
        grava(banco, "ChequeC", QVariantMap{{"Codigo", "341"}, {"Cheque", "9"}, {"BaixaCP", "000002"},
                                            {"Processamento", dia1}, {"Pagamento", dia5}, {"Baixado", "S"}});
        // Paid in the window with bank settlement on a day nothing kept, dated 01/03.
        grava(banco, "ContaPagarBaixa", com(conta, {{"Codigo", "000003"}, {"Controle", "00003"}, {"Data", dia1},
                                                    {"EmBanco", "100,00"}, {"Historico", "020"}, {"Documento", "33"}}));
        grava(banco, "LancContaCorrente", com(conta, {{"Historico", "020"}, {"Documento", "33"}, {"Controle", "00003"},
                                                      {"Valor", "100,00"}, {"Data", dia1},
                                                      {"Processamento", QDate(2026, 2, 20)}}));
        // Paid by a cheque issued on 07/03, its processing date typed 06/03.
        grava(banco, "ContaPagarBaixa", com(conta, {{"Codigo", "000004"}, {"Controle", "00004"}, {"Data", dia7},
                                                    {"EmBanco", "80,00"}, {"Historico", "001"}, {"Documento", "44"}}));
        grava(banco, "LancContaCorrente", com(conta, {{"Historico", "001"}, {"Documento", "44"}, {"Controle", "99999"},
                                                      {"Data", QDate(2026, 3, 20)}, {"Processamento", dia6}}));
        // Of no payment: an entry typed on 05/03, a till row of 04/03.
        grava(banco, "LancContaCorrente", com(conta, {{"Historico", "020"}, {"Documento", "55"}, {"Controle", ""},
                                                      {"Data", QDate(2026, 3, 9)}, {"Processamento", dia5}}));
        grava(banco, "LancCaixa", QVariantMap{{"Codigo", "500002"}, {"Historico", "003"}, {"Valor", "10,00"},
                                              {"Processamento", dia4}});
        tiraDoArquivo(banco, DiaDosLancamentos);
        for (const CampoDoDia& campo : DiasDosOutros) tiraDoArquivo(banco, campo);
    }
    const Atualizacao atualizacao = AtualizaBanco(db::Database::open(teste.caminho()));
    ASSERT_FALSE(atualizacao.recusa);
    const db::Database banco = db::Database::open(teste.caminho());
    EXPECT_EQ(colunas(banco, "SELECT DataLancamento FROM ContaPagarBaixa ORDER BY Codigo"),
              (QStringList{"04/03/2026", "05/03/2026", "01/03/2026", "07/03/2026"}));
    EXPECT_EQ(colunas(banco, "SELECT DataLancamento FROM LancContaCorrente ORDER BY Documento"),
              (QStringList{"04/03/2026", "01/03/2026", "07/03/2026", "05/03/2026"}));
    EXPECT_EQ(colunas(banco, "SELECT DataLancamento FROM LancCaixa ORDER BY Codigo"),
              (QStringList{"05/03/2026", "04/03/2026"}));
    EXPECT_EQ(colunas(banco, "SELECT DataBaixa FROM ChequeC"), QStringList{"05/03/2026"});
    EXPECT_TRUE(LayoutDeBancoNovo(banco));
}

namespace {

// A payment of one title of supplier 00012 from account 001 / 1 / 2, made on
// the day `feito` with the payment date `data`; a part not paid is null.
struct Pagamento {
    const char* janela;
    bool naBaixaBancaria;  // otherwise in the payables entry
    const char* controle;
    QDate processamento;   // the title's
    QDate feito, data;
    const char* emDinheiro;
    const char* emBanco;
    const char* emOutros;
    QDate diaNasPaginas;   // the day's pages that show it after the upgrade
};

std::optional<Currency> parte(const char* valor) { return valor ? Currency::parse(valor) : std::nullopt; }

Currency total(const Pagamento& p) {
    Currency soma;
    for (const char* valor : {p.emDinheiro, p.emBanco, p.emOutros}) soma += parte(valor).value_or(Currency());
    return soma;
}

void registraOTitulo(const db::Database& banco, const Pagamento& p) {
    const QString valor = total(p).toString(2);
    grava(banco, "ContaPagar", {{"Controle", p.controle}, {"Documento", QStringLiteral("NF") + p.controle},
                                {"Fornecedor", "00012"}, {"DescFornecedor", "Pneus Sul"},
                                {"Processamento", p.processamento}, {"Data", p.data}, {"Valor", valor},
                                {"ValorAtual", valor}, {"Baixado", "N"}});
}

// As the window with bank settlement posts it: the whole title from the account.
void pagaNaBaixaBancaria(const db::Database& banco, const Pagamento& p) {
    db::Recordset titulo = banco.openTable("ContaPagar");
    titulo.setIndex("ContaPagar1");
    titulo.seek({p.controle});
    BaixaBancaria b;
    b.controle = p.controle;
    b.mostrado.guarda(titulo, p.controle);
    b.lancamento = {"001", "1", "2", "004", QStringLiteral("D") + p.controle};
    b.pagamento = p.data;
    b.processamento = p.processamento;
    b.valorPago = total(p);
    b.juros = b.desconto = Currency();
    b.conciliar = "N";
    b.fornecedor = "00012";
    b.descFornecedor = "Pneus Sul";
    PostaBaixaBancaria(banco, b);
}

// As the payables entry posts it: its parts in cash, by bank and otherwise.
void pagaNaEntrada(const db::Database& banco, const Pagamento& p) {
    PagamentoDigitado d;
    d.controle = p.controle;
    d.fornecedor = "00012";
    d.descFornecedor = "Pneus Sul";
    d.processamento = p.processamento;
    d.devidoAgora = d.valorPago = total(p);
    d.pagamento = p.data;
    d.juros = d.desconto = Currency();
    d.emDinheiro = parte(p.emDinheiro);
    d.emOutros = parte(p.emOutros);
    d.emBanco = parte(p.emBanco);
    if (d.emBanco) {
        d.banco = "001";
        d.agencia = "1";
        d.conta = "2";
        d.historico = "004";
        d.documentoP = QStringLiteral("E") + p.controle;
    }
    d.conciliar = "N";
    PostaBaixa(banco, d);
}

// The lines of a section of a day's statement, from its heading on to the
// first line holding `ate`.
QStringList secao(const QStringList& pagina, const QString& titulo, const QString& ate) {
    qsizetype linha = pagina.indexOf(QStringLiteral("<tr bgcolor=#EAEAEA><td colspan=8>") + titulo + "</td></tr>");
    EXPECT_GE(linha, 0) << titulo.toStdString();
    QStringList linhas;
    for (; linha >= 0 && linha < pagina.size() && !pagina[linha].contains(ate); ++linha) linhas << pagina[linha];
    return linhas;
}

QString celula(const QString& valor) { return QStringLiteral("<td align='right'>") + valor + QStringLiteral("</td>"); }

}  // namespace

// A file of the build that kept the day each bank entry was made and not yet
// the day of the other rows of its payment, after days of payments, both
// windows' dated a day before they were made, one on its title's own
// processing day: upgraded, each settlement is on the day its bank entry was
// made, in the day's statement and the closing's sums, and so is the
// cash-book row of its "other" part. A payment with no bank entry, whose day
// made no row of it kept, stays on its payment date.
TEST(DiaDoLancamento, APaymentIsOnTheDayItsBankEntryWasMadeAfterTheUpgrade) {
    BancoDeTeste teste;
    const Pagamento pagamentos[] = {
        {"bank settlement", true, "00001", {2026, 3, 1}, {2026, 3, 6}, {2026, 3, 5}, nullptr, "311,05", nullptr,
         {2026, 3, 6}},
        {"payables entry on the title's day", false, "00002", {2026, 3, 11}, {2026, 3, 11}, {2026, 3, 10}, "20,07",
         "320,07", "7,01", {2026, 3, 11}},
        {"payables entry without bank", false, "00003", {2026, 3, 1}, {2026, 3, 8}, {2026, 3, 7}, "15,03", nullptr,
         "10,03", {2026, 3, 7}},
    };
    {
        const db::Database banco = db::Database::open(teste.caminho());
        grava(banco, "Fornecedores", {{"Codigo", "00012"}, {"Fantasia", "Pneus Sul"}});
        grava(banco, "Historico", {{"Codigo", "004"}, {"Descricao", "Pagamento"}, {"Tipo", "D"}});
        grava(banco, "Historico", {{"Codigo", "019"}, {"Descricao", "Baixa Contas a Pagar Outros"}, {"Tipo", "D"}});
        grava(banco, "ContaCorrente", {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "1"}, {"conta", "2"},
                                       {"correntista", "Silva"}, {"saldoatual", "10.000,00"}, {"saldocatual", "0,00"}});
        for (const Pagamento& p : pagamentos) {
            registraOTitulo(banco, p);
            Clock::fix(QDateTime(p.feito, QTime(10, 0)));
            p.naBaixaBancaria ? pagaNaBaixaBancaria(banco, p) : pagaNaEntrada(banco, p);
        }
        for (const CampoDoDia& campo : DiasDosOutros) tiraDoArquivo(banco, campo);
        // The account's entries of a day had no index of their own yet.
        banco.execute("DROP INDEX \"LancContaCorrente_Lancamento13\"");
    }
    const Atualizacao atualizacao = AtualizaBanco(db::Database::open(teste.caminho()));
    ASSERT_FALSE(atualizacao.recusa);
    ASSERT_TRUE(LayoutDeBancoNovo(db::Database::open(teste.caminho())));
    teste.banco();
    Clock::fix(QDateTime(QDate(2026, 3, 13), QTime(9, 0)));

    for (QDate dia(2026, 3, 3); dia <= QDate(2026, 3, 12); dia = dia.addDays(1)) {
        SCOPED_TRACE(dia.toString("dd/MM").toStdString());
        const QStringList pagina = ::pagina(dia);
        const QStringList doDia = secao(pagina, "Lançamentos Diários", "Totais:");
        const QStringList pagos = secao(pagina, "Pagamentos de Contas", "Lançamentos em Contas Correntes");
        const QStringList nasContas = secao(pagina, "Lançamentos em Contas Correntes", "</table>");
        Currency emDinheiro;
        for (const Pagamento& p : pagamentos) {
            SCOPED_TRACE(p.janela);
            const bool noDia = dia == p.diaNasPaginas;
            for (const char* valor : {p.emDinheiro, p.emBanco, p.emOutros}) {
                if (valor) {
                    EXPECT_EQ(pagos.contains(celula(valor)), noDia) << "settlement " << valor;
                }
            }
            if (p.emBanco) {
                EXPECT_EQ(nasContas.contains(celula(QString(p.emBanco) + '-')), noDia) << "bank entry";
            }
            if (p.emOutros) {
                EXPECT_EQ(doDia.contains(celula(p.emOutros)), noDia) << "cash-book row";
            }
            if (noDia) emDinheiro += parte(p.emDinheiro).value_or(Currency());
        }
        EXPECT_EQ(FechamentoDoCaixa::ContasPagasNoDia(dia), emDinheiro);
    }
    Clock::release();
}
