#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "Impressao.h"
#include "OutraMesa.h"
#include "OutraMesaLendo.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/FrmCargo.h"
#include "registries/FrmCor.h"
#include "registries/FrmDepartamento.h"
#include "registries/FrmEspecie.h"
#include "registries/FrmEstado.h"
#include "registries/FrmMarca.h"
#include "registries/FrmProdutoT.h"
#include "registries/FrmTipoDocumento.h"
#include "registries/Numeracao.h"

#include <gtest/gtest.h>

namespace {

void grava(const db::Database& banco, const QString& tabela, const QString& codigo, const QString& descricao) {
    db::Recordset rs = banco.openTable(tabela);
    rs.addNew();
    rs.field(0) = codigo;
    rs.field(1) = descricao;
    rs.update();
}

QString descricaoDe(const db::Database& banco, const QString& tabela, const QString& indice, const QString& codigo) {
    db::Recordset rs = banco.openTable(tabela);
    rs.setIndex(indice);
    rs.seek({codigo});
    return rs.noMatch() ? QString() : rs.field(1).toString();
}

// Another desk in the middle of storing a row: `acao` runs while that desk's
// write is open, and the desk finishes it as this desk meets it.
void enquantoOutraMesaGrava(BancoDeTeste& teste, const QString& tabela, const QString& codigo,
                            const QString& descricao, const std::function<void()>& acao) {
    enquantoOutraMesaEscreve(
        teste, [&](const db::Database& outra) { grava(outra, tabela, codigo, descricao); }, acao);
}

}  // namespace

TEST(Numeracao, TheNextCodeFollowsTheHighestCodeReadAsANumber) {
    BancoDeTeste teste;
    db::Database& banco = teste.banco();
    EXPECT_EQ(ProximoCodigo(banco, "Especie", "codigo"), 1);
    // Rows written by other programs without their zeros: in text order "9" is the highest.
    grava(banco, "Especie", "9", "Saco");
    grava(banco, "Especie", "10", "Caixa");
    grava(banco, "Especie", "ab", "Fardo");
    EXPECT_EQ(ProximoCodigo(banco, "Especie", "codigo"), 11);
    EXPECT_EQ(FormataCodigo(7, 3), "007");
    EXPECT_EQ(FormataCodigo(999, 3), "999");
    EXPECT_TRUE(FormataCodigo(1000, 3).isEmpty());
    EXPECT_EQ(FormataCodigo(1000, 4), "1000");
}

TEST(Numeracao, ANumberedRegistryWithNoCodeLeftRefusesToSave) {
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    grava(teste.banco(), "Especie", "999", "Saco");
    FrmEspecie janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    EXPECT_EQ(janela.NovoCodigo, 1000);
    EXPECT_TRUE(janela.TxtCodigo->text().isEmpty());
    janela.TxtDescricao->setText("Caixa");
    janela.CmdGravar_Click();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, MensagemCodigosEsgotados());
    EXPECT_EQ(teste.banco().openTable("Especie").recordCount(), 1);
    janela.unload();
}

// Another desk stores the proposed code between the proposal and the save:
// the entry goes under the next code, the other desk's row stays, and the user
// is told the entry's own code.
TEST(Numeracao, ACodeStoredMeanwhileByAnotherDeskTakesTheNextCode) {
    struct Caso {
        const char* tabela;
        const char* indice;
        std::function<std::unique_ptr<RegistroPadrao>()> cria;
        QString Session::*codigo;
    };
    const Caso casos[] = {
        {"Especie", "Especie1", [] { return std::make_unique<FrmEspecie>(); }, &Session::CodigoSelecionadoEspecie},
        {"Cargo", "Cargo1", [] { return std::make_unique<FrmCargo>(); }, &Session::CodigoSelecionadoCargo},
        {"Produtot", "Produto1", [] { return std::make_unique<FrmProdutoT>(); }, &Session::CodigoSelecionadoProduto},
        {"Departamento", "Departamento1", [] { return std::make_unique<FrmDepartamento>(); },
         &Session::CodigoSelecionadoDepartamento},
        {"TipoDocumento", "TipoDocumento1", [] { return std::make_unique<FrmTipoDocumento>(); },
         &Session::CodigoSelecionadoTipoDocumento},
        {"Marca", "Marca1", [] { return std::make_unique<FrmMarca>(); }, &Session::CodigoSelecionadoMarca},
        {"Cor", "Cor1", [] { return std::make_unique<FrmCor>(); }, &Session::CodigoSelecionadoCor},
    };
    for (const Caso& caso : casos) {
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        std::unique_ptr<RegistroPadrao> janela = caso.cria();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
        ASSERT_EQ(janela->TxtChave->text(), "001");
        typing::press(Qt::Key_Return);
        janela->TxtDescricao->setFocus();
        typing::type("pallet");

        grava(teste.outraEstacao(), caso.tabela, "001", "Da Outra Mesa");
        janela->CmdGravar_Click();

        EXPECT_EQ(descricaoDe(teste.banco(), caso.tabela, caso.indice, "001"), "Da Outra Mesa") << caso.tabela;
        EXPECT_EQ(descricaoDe(teste.banco(), caso.tabela, caso.indice, "002"), "Pallet") << caso.tabela;
        EXPECT_EQ(Sessao().*caso.codigo, "002") << caso.tabela;
        EXPECT_EQ(mesa.messageTexts(),
                  QStringList{"Atenção!!! O código 001 foi usado por outro usuário. Este registro foi gravado com o "
                              "código 002."})
            << caso.tabela;
        janela->unload();
    }
}

// A save whose commit meets another desk still reading the file is told busy
// and stores nothing: the code box shows again the code proposed, not the one
// the write had moved on to from the code another desk took, so that the same
// press once free tells the clerk the code taken and the entry's own.
TEST(Numeracao, ASaveToldBusyKeepsTheCodeShownAndTheNextPressTellsItTaken) {
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmEspecie janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    ASSERT_EQ(janela.TxtChave->text(), "001");
    typing::press(Qt::Key_Return);
    janela.TxtDescricao->setFocus();
    typing::type("pallet");
    grava(teste.outraEstacao(), "Especie", "001", "Da Outra Mesa");
    {
        OutraMesaLendo leitura(teste);
        janela.CmdGravar_Click();
        EXPECT_TRUE(leitura.encontrou());
    }
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Este registro está bloqueado por outro usuário, tente "
                                               "executar esta operação novamente."});
    EXPECT_EQ(teste.banco().openTable("Especie").recordCount(), 1);
    EXPECT_EQ(janela.TxtChave->text(), "001");
    EXPECT_EQ(janela.TxtDescricao->text(), "Pallet");

    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().mid(1),
              QStringList{"Atenção!!! O código 001 foi usado por outro usuário. Este registro foi gravado com o código 002."});
    EXPECT_EQ(descricaoDe(teste.banco(), "Especie", "Especie1", "002"), "Pallet");
    EXPECT_EQ(teste.banco().openTable("Especie").recordCount(), 2);
    janela.unload();
}

// A typed key cannot move on: the save is reported as failed, the screen
// keeps what was typed and nothing is handed back.
TEST(Numeracao, ATypedKeyStoredMeanwhileByAnotherDeskIsReportedAndKept) {
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmEstado janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    typing::type("sp");
    typing::press(Qt::Key_Return);
    typing::type("são paulo");

    grava(teste.outraEstacao(), "Estado", "SP", "Sampa");
    janela.CmdGravar_Click();

    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, QStringLiteral("Atenção!!! Não foi possivel executar esta operação. Verifique!!!"));
    EXPECT_EQ(descricaoDe(teste.banco(), "Estado", "Estado1", "SP"), "Sampa");
    EXPECT_EQ(janela.TxtSigla->text(), "SP");
    EXPECT_EQ(janela.TxtDescricao->text(), QStringLiteral("São Paulo"));
    EXPECT_TRUE(Sessao().CodigoSelecionadoEstado.isEmpty());
    janela.unload();
}

// Another desk stores the code this window proposed before the user moves on
// from the key box: the window goes on with the next free code and never shows
// the other desk's entry, so that no further key press can overwrite it.
TEST(Numeracao, AProposedCodeTakenByAnotherDeskIsNeverShownNorOverwritten) {
    for (const Qt::Key saida : {Qt::Key_Return, Qt::Key_Tab}) {
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        FrmEspecie janela;
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        ASSERT_EQ(janela.TxtCodigo->text(), "001");

        grava(teste.outraEstacao(), "Especie", "001", "Da Outra Mesa");
        typing::press(saida);
        // Tab stops at the search button on the way.
        janela.TxtDescricao->setFocus();

        EXPECT_EQ(janela.TxtCodigo->text(), "002");
        EXPECT_TRUE(janela.TxtDescricao->text().isEmpty());
        EXPECT_FALSE(janela.CmdAlterar->isEnabled());
        typing::type("pallet");
        typing::press(Qt::Key_Return);
        janela.CmdGravar_Click();

        EXPECT_EQ(descricaoDe(teste.banco(), "Especie", "Especie1", "001"), "Da Outra Mesa");
        EXPECT_EQ(descricaoDe(teste.banco(), "Especie", "Especie1", "002"), "Pallet");
        EXPECT_TRUE(mesa.messages().empty());
        janela.unload();
    }
}

// Another desk is in the middle of saving the same new description: this
// desk's save waits for it, then finds the description stored and refuses it,
// so that it is never stored twice.
TEST(Numeracao, TwoDesksSavingOneNewDescriptionStoreItOnce) {
    for (const bool departamento : {false, true}) {
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        const char* tabela = departamento ? "Departamento" : "Especie";
        std::unique_ptr<RegistroPadrao> janela;
        if (departamento) janela = std::make_unique<FrmDepartamento>();
        else janela = std::make_unique<FrmEspecie>();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
        typing::press(Qt::Key_Return);
        typing::type("pallet");

        enquantoOutraMesaGrava(teste, tabela, "050", "Pallet", [&] { janela->CmdGravar_Click(); });

        db::Recordset rs = teste.banco().openRecordset(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Descricao = 'Pallet'").arg(tabela));
        EXPECT_EQ(rs.field(0).toInt(), 1) << tabela;
        ASSERT_EQ(mesa.messages().size(), 1u) << tabela;
        EXPECT_EQ(mesa.messages()[0].style, 16) << tabela;
        janela->unload();
    }
}

// The same for a change: a description another desk is storing at that
// moment is refused once that desk is done, and the entry keeps its own.
TEST(Numeracao, AChangeToADescriptionAnotherDeskIsStoringIsRefused) {
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    grava(teste.banco(), "Especie", "001", "Pallet");
    FrmEspecie janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtCodigo->setText("001");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela.CmdAlterar->isEnabled());
    janela.TxtDescricao->setText("Caixa");

    enquantoOutraMesaGrava(teste, "Especie", "002", "Caixa", [&] { janela.CmdAlterar_Click(); });

    EXPECT_EQ(descricaoDe(teste.banco(), "Especie", "Especie1", "001"), "Pallet");
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].style, 16);
    janela.unload();
}

// The completing boxes' names are those a Like on the typed text (as plain
// characters, case aside, accents kept) finds, in name order, however the
// query reaches them.
TEST(Numeracao, NamesWithAPrefixAreThoseTheLikeFinds) {
    BancoDeTeste teste;
    db::Database& banco = teste.banco();
    const QStringList nomes = {
        QStringLiteral("São Paulo"), QStringLiteral("SÃO PEDRO"), "Sao Tome", "santos", "100% Verde", "100 Reais",
        "A_B", "AxB", "A\\B", "A[B]", "A*B", "A?B", "A#B", "Zz Top", "zzz", "Zzzz", QStringLiteral("Ä"),
        QStringLiteral("Ça"), QStringLiteral("ça Va"), QStringLiteral("ÿ"), QStringLiteral("Ÿ fim"),
        QStringLiteral("aＡ largo"), QString::fromUcs4(U"a\U0001F600"), QString::fromUcs4(U"\u212Aelvin"),
        "kelvin", "K", "a ", "a", " a", ""};
    db::Recordset cidades = banco.openTable("Cidade");
    for (const QString& nome : nomes) {
        cidades.addNew();
        cidades["Municipio"] = nome;
        cidades.update();
    }
    auto peloLike = [&banco](const QString& prefixo) {
        QString padrao = prefixo;
        padrao.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
        db::Recordset rs = banco.openRecordset(
            "SELECT Municipio FROM Cidade WHERE Municipio LIKE ? ESCAPE '\\' ORDER BY Municipio", {padrao + u'%'});
        QStringList achados;
        for (; !rs.eof(); rs.moveNext()) achados << rs.field(0).toString();
        return achados;
    };
    const QStringList prefixos = {
        "", "s", QStringLiteral("SÃO"), QStringLiteral("são p"), "sao", "100%", "100", "%", "_", "a_", "A\\", "a[",
        "a*", "a?", "a#", "z", "zz", "ZZZ", "zzzzz", QStringLiteral("ä"), QStringLiteral("ç"), QStringLiteral("ÿ"),
        "a", "a ", " ", "k", QStringLiteral("\u212A"), QStringLiteral("Ａ"), QString(QChar(0xFFFF))};
    for (const QString& prefixo : prefixos) {
        const QStringList esperados = peloLike(prefixo);
        EXPECT_EQ(NomesComPrefixo(banco, "Cidade", "Municipio", prefixo, 100), esperados) << prefixo.toStdString();
        EXPECT_EQ(NomesComPrefixo(banco, "Cidade", "Municipio", prefixo), esperados.mid(0, 1)) << prefixo.toStdString();
    }
    EXPECT_EQ(peloLike(QStringLiteral("são")).size(), 2);
    EXPECT_EQ(peloLike("zz").size(), 3);
}

// A code confirmed by Enter while another desk holds the file, the one the
// registry proposes or another: the busy message once for the key, though
// Enter sends the focus on from the code box, and the code stays. Enter in
// the empty box takes the proposal, which a held file leaves to the save
// without a word.
TEST(Numeracao, ACodeConfirmedOnAHeldFileSaysTheFileIsBusyOnce) {
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    const std::pair<const char*, qsizetype> casos[] = {{"1", 1}, {"7", 1}, {"", 0}};
    for (const auto& [digitado, vezes] : casos) {
        SCOPED_TRACE(digitado);
        FrmMarca janela;
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        janela.TxtCodigo->setFocus();
        const qsizetype ditas = mesa.messageTexts().size();
        {
            const ArquivoPreso preso(teste);
            janela.TxtCodigo->clear();
            typing::type(QString::fromLatin1(digitado));
            typing::press(Qt::Key_Return);
        }
        const QStringList depois = mesa.messageTexts().mid(ditas);
        EXPECT_EQ(depois.filter(QStringLiteral("Outro usuário está com esta tabela aberta")).size(), vezes)
            << depois.join('\n').toStdString();
        EXPECT_FALSE(janela.TxtCodigo->text().isEmpty());
        janela.unload();
    }
}

// The proposal of the next number is no answer while another desk holds the
// file, whichever part of it is held (a table, a record, the commit): nothing
// is said, and the number read before is no proposal any more (another desk
// may have stored it since); any other failure is told, and leaves no
// proposal either.
TEST(LeProximoCodigo, AHeldFileInAnyOfItsFormsIsNoAnswerAndOnlyOtherFailuresAreTold) {
    struct Caso {
        int numero;
        bool contado;
    };
    const Caso casos[] = {
        {db::ErrTableInUse, false},
        {db::ErrRecordLocked, false},
        {db::ErrCouldNotUpdateLocked, false},
        {db::ErrObjectNotFound, true},
    };
    for (const Caso& caso : casos) {
        qint64 codigo = 7;
        bool contado = false;
        const bool lido = LeProximoCodigo(
            codigo, [&]() -> qint64 { throw db::Error(caso.numero, QStringLiteral("falhou")); },
            [&](const db::Error&) { contado = true; });
        EXPECT_FALSE(lido) << caso.numero;
        EXPECT_EQ(codigo, SemProposta) << caso.numero;
        EXPECT_EQ(contado, caso.contado) << caso.numero;
    }
}

// The delete of an entry shown, pressed while another desk holds the file
// until the delete's first step meets it: said once, nothing deleted, and
// the entry stays on screen, so that the same press once free deletes it.
// Both bases of the simple registries, each with a delete of its own.
TEST(Numeracao, ADeleteThatMeetsAHeldFileKeepsTheEntryOnScreen) {
    const auto confere = [](auto& janela, const char* tabela, const char* indice) {
        SCOPED_TRACE(tabela);
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        grava(teste.banco(), tabela, "007", "Bosch");
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        janela.TxtCodigo->setFocus();
        janela.TxtCodigo->clear();
        typing::type("7");
        typing::press(Qt::Key_Return);
        ASSERT_EQ(janela.TxtDescricao->text(), "Bosch");
        // The click takes the focus to the button first: the box left does
        // what leaving it does before the delete starts.
        janela.CmdExcluir->setFocus();
        mesa.queueAnswer(ui::vbYes);
        {
            ArquivoPresoAteEncontrar preso(teste);
            clica(*janela.CmdExcluir);
            EXPECT_TRUE(preso.encontrou());
        }
        const QStringList ditas = mesa.messageTexts();
        ASSERT_EQ(ditas.size(), 2) << ditas.join('\n').toStdString();
        EXPECT_TRUE(DizArquivoPreso(ditas.back())) << ditas.back().toStdString();
        EXPECT_EQ(descricaoDe(teste.banco(), tabela, indice, "007"), "Bosch");
        EXPECT_EQ(janela.TxtCodigo->text(), "007");
        EXPECT_EQ(janela.TxtDescricao->text(), "Bosch");

        mesa.queueAnswer(ui::vbYes);
        clica(*janela.CmdExcluir);
        EXPECT_TRUE(descricaoDe(teste.banco(), tabela, indice, "007").isEmpty());
        janela.unload();
    };
    FrmMarca marca;
    confere(marca, "Marca", "Marca1");
    FrmCor cor;
    confere(cor, "Cor", "Cor1");
}

// A code shown that is no code (a proposal that was never read, an empty
// box; text that is no number) is never stored nor said taken: the row goes
// under the next free code, as it would with nothing shown. A code of zeros
// shown is a code: stored as shown while free.
TEST(Numeracao, ACodeShownThatIsNoCodeIsNeverStoredNorSaidTaken) {
    for (const char* mostrado : {"", "abc"}) {
        SCOPED_TRACE(mostrado);
        BancoDeTeste teste;
        grava(teste.banco(), "Marca", "005", "Bosch");
        db::Recordset rs = teste.banco().openTable("Marca");
        const QString gravado = InsereComProximoCodigo(teste.banco(), rs, {"Marca", "Codigo", 3}, mostrado,
                                                       [](db::Recordset& linha) { linha["Descricao"] = "Nova"; });
        EXPECT_EQ(gravado, "006");
        EXPECT_EQ(descricaoDe(teste.banco(), "Marca", "Marca1", "006"), "Nova");
        EXPECT_EQ(teste.banco().openTable("Marca").recordCount(), 2);
        EXPECT_EQ(AvisoDeNumeroTomado(NomesDoNumero{}, mostrado, gravado), QString());
    }
    EXPECT_EQ(CodigoDaProposta(SemProposta, 3), QString());
    BancoDeTeste teste;
    db::Recordset rs = teste.banco().openTable("Marca");
    EXPECT_EQ(InsereComProximoCodigo(teste.banco(), rs, {"Marca", "Codigo", 3}, "000",
                                     [](db::Recordset& linha) { linha["Descricao"] = "Zero"; }),
              "000");
    EXPECT_EQ(descricaoDe(teste.banco(), "Marca", "Marca1", "000"), "Zero");
}

// A code of zeros typed while it is free is kept, as any code typed: stored
// as the box shows it, nothing said. The registry whose code is sought on
// leaving its box and the one that seeks it on Enter only, both keeping the
// code typed.
TEST(Numeracao, AFreeCodeOfZerosTypedIsStoredAsShown) {
    const auto confere = [](RegistroPadrao& janela, const char* tabela, const char* indice) {
        SCOPED_TRACE(tabela);
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        grava(teste.banco(), tabela, "001", "Gerente");
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        janela.TxtChave->setFocus();
        janela.TxtChave->selectAll();
        typing::type("0");
        typing::press(Qt::Key_Return);
        janela.TxtDescricao->setFocus();
        EXPECT_EQ(janela.TxtChave->text(), "000");
        typing::type("caixa");
        clica(*janela.CmdGravar);
        EXPECT_EQ(descricaoDe(teste.banco(), tabela, indice, "000"), "Caixa");
        EXPECT_EQ(teste.banco().openTable(tabela).recordCount(), 2);
        EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join('\n').toStdString();
        janela.unload();
    };
    FrmCargo cargo;
    confere(cargo, "Cargo", "Cargo1");
    FrmEspecie especie;
    confere(especie, "Especie", "Especie1");
}

namespace {

// The simple registries whose code is sought as its box is left.
struct RegistroNumerado {
    const char* tabela;
    const char* indice;
    std::function<std::unique_ptr<RegistroPadrao>()> cria;
};
std::vector<RegistroNumerado> registrosQueBuscamAoSair() {
    return {
        {"Marca", "Marca1", [] { return std::make_unique<FrmMarca>(); }},
        {"Cor", "Cor1", [] { return std::make_unique<FrmCor>(); }},
        {"Cargo", "Cargo1", [] { return std::make_unique<FrmCargo>(); }},
        {"Departamento", "Departamento1", [] { return std::make_unique<FrmDepartamento>(); }},
        {"TipoDocumento", "TipoDocumento1", [] { return std::make_unique<FrmTipoDocumento>(); }},
        {"Produtot", "Produto1", [] { return std::make_unique<FrmProdutoT>(); }},
    };
}

}  // namespace

// The code this window proposed, stored meanwhile by another desk and typed
// by the clerk, left by Enter or by Tab: the clerk asked for that code, and
// the window shows the other desk's entry, never a new entry under the next.
TEST(Numeracao, ATypedCodeAnotherDeskStoredMeanwhileShowsItsEntry) {
    for (const RegistroNumerado& r : registrosQueBuscamAoSair()) {
        for (const Qt::Key saida : {Qt::Key_Return, Qt::Key_Tab}) {
            SCOPED_TRACE(std::string(r.tabela) + (saida == Qt::Key_Tab ? " Tab" : " Enter"));
            BancoDeTeste teste;
            ui::ScriptedDesktop mesa;
            grava(teste.banco(), r.tabela, "010", "Dez");
            std::unique_ptr<RegistroPadrao> janela = r.cria();
            janela->showModeless();
            ASSERT_TRUE(typing::showActive(*janela));
            janela->TxtChave->setFocus();
            ASSERT_EQ(janela->TxtChave->text(), "011");

            grava(teste.outraEstacao(), r.tabela, "011", "Da Outra Mesa");
            janela->TxtChave->selectAll();
            typing::type("11");
            typing::press(saida);
            janela->TxtDescricao->setFocus();

            EXPECT_EQ(janela->TxtChave->text(), "011");
            EXPECT_EQ(janela->TxtDescricao->text(), "Da Outra Mesa");
            EXPECT_FALSE(janela->CmdGravar->isEnabled());
            EXPECT_TRUE(janela->CmdAlterar->isEnabled());
            EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join('\n').toStdString();
            janela->unload();
        }
    }
}

// The code this window proposed, stored by another desk, which then holds
// the file while this desk starts over (Limpar) and goes on to the
// description: the proposal read on the held file is none, so the box shows
// no number (not the one the other desk stored) and no entry is offered under
// it; once the file is free the entry typed is stored under the next free
// code, and the other desk's entry stays as it stored it.
TEST(Numeracao, AProposalThatMetTheHeldFileShowsNoNumberAlreadyStored) {
    for (const RegistroNumerado& r : registrosQueBuscamAoSair()) {
        SCOPED_TRACE(r.tabela);
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        grava(teste.banco(), r.tabela, "013", "Treze");
        std::unique_ptr<RegistroPadrao> janela = r.cria();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
        janela->TxtChave->setFocus();
        ASSERT_EQ(janela->TxtChave->text(), "014");
        janela->TxtDescricao->setFocus();
        typing::type("primeira");

        grava(teste.outraEstacao(), r.tabela, "014", "Da Outra Mesa");
        {
            ArquivoPresoContado preso(teste);
            clica(*janela->CmdLimpar);
            janela->TxtDescricao->setFocus();
            EXPECT_GT(preso.encontros(), 0);
            EXPECT_NE(janela->TxtChave->text(), "014");
            EXPECT_NE(janela->TxtChave->text(), "013");
        }
        janela->TxtDescricao->setFocus();
        janela->TxtDescricao->setText("Nova");
        const qsizetype ditas = mesa.messageTexts().size();
        clica(*janela->CmdGravar);
        EXPECT_EQ(descricaoDe(teste.banco(), r.tabela, r.indice, "014"), "Da Outra Mesa");
        EXPECT_EQ(descricaoDe(teste.banco(), r.tabela, r.indice, "015"), "Nova");
        EXPECT_FALSE(mesa.messageTexts().mid(ditas).join('\n').contains("foi usado por outro usuário"))
            << mesa.messageTexts().join('\n').toStdString();
        janela->unload();
    }
}

// A new entry typed in full and saved with a click while another desk holds
// the file through it: the box the click leaves meets the held file first,
// and the click says the busy message once and nothing after it (no check of
// a box the held file left unread); nothing is stored, what was typed stays,
// and the same click once the file is free stores it. Both bases of the
// simple registries.
TEST(Numeracao, ASaveClickedOnAHeldFileSaysBusyOnceAndNothingAfter) {
    const auto confere = [](auto& janela, const char* tabela, const char* indice) {
        SCOPED_TRACE(tabela);
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        janela.TxtCodigo->setFocus();
        const QString codigo = janela.TxtCodigo->text();
        ASSERT_FALSE(codigo.isEmpty());
        janela.TxtDescricao->setFocus();
        typing::type("Azul");
        {
            const ArquivoPreso preso(teste);
            clica(*janela.CmdGravar);
        }
        const QStringList ditas = mesa.messageTexts();
        ASSERT_EQ(ditas.size(), 1) << ditas.join('\n').toStdString();
        EXPECT_TRUE(DizArquivoPreso(ditas.front())) << ditas.front().toStdString();
        EXPECT_TRUE(descricaoDe(teste.banco(), tabela, indice, codigo).isEmpty());
        EXPECT_EQ(janela.TxtCodigo->text(), codigo);
        EXPECT_EQ(janela.TxtDescricao->text(), "Azul");

        clica(*janela.CmdGravar);
        EXPECT_EQ(descricaoDe(teste.banco(), tabela, indice, codigo), "Azul");
        janela.unload();
    };
    FrmMarca marca;
    confere(marca, "Marca", "Marca1");
    FrmCor cor;
    confere(cor, "Cor", "Cor1");
}

// A save clicked with the code typed and the description left empty, while
// another desk holds the file: the click tells the empty description and
// nothing after it, though the focus it moves leaves the code box, whose
// read meets the held file; the code stays, and once the file is free the
// description typed and the same click store the entry.
TEST(Numeracao, ASaveRefusedOnAHeldFileSaysOnlyWhyItWasRefused) {
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmCor janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtCodigo->setFocus();
    ASSERT_EQ(janela.TxtCodigo->text(), "001");
    {
        const ArquivoPreso preso(teste);
        clica(*janela.CmdGravar);
    }
    EXPECT_EQ(mesa.messageTexts(), QStringList{"O campo de descrição do Cor não deve ficar vazio."});
    EXPECT_EQ(janela.TxtCodigo->text(), "001");
    janela.TxtDescricao->setFocus();
    typing::type("Azul");
    clica(*janela.CmdGravar);
    EXPECT_EQ(descricaoDe(teste.banco(), "Cor", "Cor1", "001"), "Azul");
    janela.unload();
}
