#include "BancoDeTeste.h"
#include "LayoutAnterior.h"
#include "Linhas.h"
#include "Typing.h"

#include "accounts/FrmPlanoConta.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "schema/Conferencia.h"
#include "schema/Esquema.h"

#include <QFile>
#include <QMap>
#include <functional>
#include <gtest/gtest.h>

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
