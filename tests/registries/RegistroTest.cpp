#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Typing.h"
#include "Impressao.h"

#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/FrmAutorizadores.h"
#include "registries/FrmBanco.h"
#include "registries/FrmFormaPagamento.h"
#include "registries/FrmHistorico.h"
#include "registries/FrmNatureza.h"
#include "registries/Janelas.h"
#include "registries/RegistroPadrao.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// One registry of a key and a description, as the common behaviour sees it.
struct Membro {
    QString janela;
    QString tabela;
    QString campoChave;
    QString campoDescricao;
    QString Session::*codigo;
    QString chaveDigitada;  // empty: the window proposes the code
    QString chaveGravada;
    QString topicoAjuda;    // empty: no help picture
    QString perguntaExclusao;
    QString descricaoDuplicada;  // empty: the window shows the stored entry instead
    bool bipa = true;
    std::function<void(RegistroPadrao&)> preencheExtras = [](RegistroPadrao&) {};
    QString outraChave = QStringLiteral("ab");  // a second typed key
    EstadoRegistro estadoLimpo = EstadoRegistro::Ocioso;  // the state of the empty window
    EstadoRegistro estadoAposDuplicada = EstadoRegistro::Ocioso;
    bool entregaDescricao = false;  // the opener is handed the description, not the key
    bool entregaAoRenomear = true;  // false: a change of description hands nothing back
};

void PrintTo(const Membro& m, std::ostream* os) { *os << m.janela.toStdString(); }

std::vector<Membro> membros() {
    const QString perguntaExcluir = QStringLiteral("Deseja excluir o registro atual?");
    const QString perguntaElimina = QStringLiteral("Elimina o registro atual?");
    std::vector<Membro> todos = {
        {"FrmEstado", "Estado", "uf", "descricao", &Session::CodigoSelecionadoEstado, "sp", "SP", "Estado", perguntaExcluir,
         "Atenção!!! Você esta tentando gravar o nome de um estado já cadastrado no sistema com outra sigla. VERIFIQUE!!!"},
        {"FrmEmbalagem", "Embalagem", "Abreviacao", "descricao", &Session::CodigoSelecionadoEmbalagem, "cx", "CX",
         "Embalagem", perguntaElimina,
         "Atenção!!! Você esta tentando gravar o nome de uma embalagem já cadastrada no sistema com outra abreviação. "
         "VERIFIQUE!!!"},
        {"FrmEspecie", "Especie", "codigo", "descricao", &Session::CodigoSelecionadoEspecie, "", "001", "", perguntaElimina,
         "ATENÇÃO!!! Você esta tentando gravar o nome de uma especie já cadastrada no sistema com outro código. "
         "VERIFIQUE!!!"},
        {"FrmAutorizadores", "Autorizacao", "codigo", "nome", &Session::CodigoSelecionadoAutorizador, "", "001",
         "Autorizadores", perguntaExcluir,
         "Atenção!!! Você esta tentando gravar o nome de um autorizador já cadastrado no sistema com outro código. "
         "VERIFIQUE!!!"},
        {"FrmCargo", "Cargo", "Codigo", "Descricao", &Session::CodigoSelecionadoCargo, "", "001", "Cargo", perguntaExcluir,
         "", false},
        {"FrmBanco", "Banco", "codigo", "nome", &Session::CodigoSelecionadoBanco, "7", "007", "Banco", perguntaExcluir,
         "Atenção!!! Você esta tentando gravar o nome de um banco já cadastrado no sistema com outro código. VERIFIQUE!!!"},
        {"FrmProdutoT", "Produtot", "Codigo", "Descricao", &Session::CodigoSelecionadoProduto, "", "001", "ProdutoT",
         perguntaElimina,
         "ATENÇÃO!!! Você esta tentando gravar o nome de um Produto já cadastrado no sistema com outro código. "
         "VERIFIQUE!!!"},
        {"FrmDepartamento", "Departamento", "codigo", "descricao", &Session::CodigoSelecionadoDepartamento, "", "001",
         "Departamento", perguntaExcluir,
         "Atenção!!! Você esta tentando gravar o nome de um departamento já cadastrado no sistema com outro código. "
         "VERIFIQUE!!!"},
        {"FrmNatureza", "Natureza", "Codigo", "Descricao", &Session::CodigoSelecionadoNatureza, "7", "0007", "Natureza",
         perguntaElimina, "", false},
        {"FrmTipoDocumento", "TipoDocumento", "codigo", "descricao", &Session::CodigoSelecionadoTipoDocumento, "", "001",
         "TipoDocumento", perguntaElimina,
         "Atenção!!! Você esta tentando gravar o nome de um documento já cadastrado no sistema com outro código. "
         "VERIFIQUE!!!"},
        {"FrmHistorico", "Historico", "codigo", "descricao", &Session::CodigoSelecionadoHistorico, "", "001", "Historico",
         perguntaExcluir,
         "Atenção!!! Você esta tentando gravar o nome de um histórico já cadastrado no sistema com outro código. "
         "VERIFIQUE!!!"},
        {"FrmFormaPagamento", "Pagamento", "Codigo", "Tipo", &Session::CodigoSelecionadoFormaPagamento, "", "01",
         "FormaPagamento", perguntaElimina,
         "Atenção!!! Você esta tentando gravar uma forma de pagamento já cadastrada no sistema com outro código. "
         "VERIFIQUE!!!"},
        {"FrmMarca", "Marca", "Codigo", "Descricao", &Session::CodigoSelecionadoMarca, "", "001", "Marca", perguntaExcluir,
         "Atenção!!! Você esta tentando gravar o nome de uma marca já cadastrada no sistema com outro código. "
         "VERIFIQUE!!!"},
        {"FrmLocalEC", "LocalEC", "Codigo", "Descricao", &Session::CodigoSelecionadoLocalEC, "", "0001", "LocalEC",
         perguntaElimina,
         "ATENÇÃO!!! Você esta tentando gravar o nome de um Local já cadastrado no sistema com outro código. "
         "VERIFIQUE!!!"},
        {"FrmCor", "Cor", "Codigo", "Descricao", &Session::CodigoSelecionadoCor, "", "001", "Cor", perguntaExcluir, "",
         false},
        {"FrmProdutoM", "ProdutoM", "Codigo", "Descricao", &Session::CodigoSelecionadoProduto, "", "00000001",
         "ProdutosM", perguntaElimina,
         "ATENÇÃO!!! Você esta tentando gravar o nome de um Produto já cadastrado no sistema com outro código. "
         "VERIFIQUE!!!"},
    };
    todos[3].preencheExtras = [](RegistroPadrao& janela) {
        auto& autorizadores = static_cast<FrmAutorizadores&>(janela);
        Sessao().BancoDados.execute("INSERT OR IGNORE INTO Cargo (Codigo, Descricao) VALUES ('004', 'Gerente')");
        autorizadores.TxtCodCargo->setText("004");
        autorizadores.LblDescricao->setText("Gerente");
    };
    todos[5].preencheExtras = [](RegistroPadrao& janela) { static_cast<FrmBanco&>(janela).TxtAbreviacao->setText("BCN"); };
    todos[5].outraChave = "8";
    todos[6].estadoAposDuplicada = EstadoRegistro::Novo;
    todos[8].preencheExtras = [](RegistroPadrao& janela) {
        static_cast<FrmNatureza&>(janela).TxtAbreviacao->setText("Transp");
    };
    todos[8].estadoLimpo = EstadoRegistro::Novo;
    todos[9].entregaAoRenomear = false;
    todos[10].preencheExtras = [](RegistroPadrao& janela) { static_cast<FrmHistorico&>(janela).TxtTipo->setText("C"); };
    todos[11].preencheExtras = [](RegistroPadrao& janela) {
        auto& formas = static_cast<FrmFormaPagamento&>(janela);
        formas.TxtParcela->setText("01");
        formas.TxtDias1->setText("30");
    };
    todos[12].estadoAposDuplicada = EstadoRegistro::Novo;
    todos[13].entregaDescricao = true;
    todos[14].estadoLimpo = EstadoRegistro::Novo;
    todos[15].estadoAposDuplicada = EstadoRegistro::Novo;
    return todos;
}

class Registro : public ::testing::TestWithParam<Membro> {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        teste.banco();
        janela.reset(static_cast<RegistroPadrao*>(ui::createForm(m.janela).release()));
        ASSERT_TRUE(janela);
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
    }
    void TearDown() override {
        if (janela) janela->unload();
    }

    // Types the key of a new entry, or takes the proposed code, and confirms it.
    void entraChave() {
        janela->TxtChave->setFocus();
        if (!m.chaveDigitada.isEmpty()) typing::type(m.chaveDigitada);
        typing::press(Qt::Key_Return);
    }
    void mostraGravado() {
        janela->TxtChave->setFocus();
        typing::type(m.chaveDigitada.isEmpty() ? QStringLiteral("1") : m.chaveDigitada);
        typing::press(Qt::Key_Return);
    }
    void novaEntrada(const QString& descricao) {
        entraChave();
        janela->TxtDescricao->setFocus();
        typing::type(descricao);
        m.preencheExtras(*janela);
    }
    int linhas() { return teste.banco().openTable(m.tabela).recordCount(); }
    QString descricaoGravada() {
        db::Recordset rs = teste.banco().openTable(m.tabela);
        return rs.eof() ? QString() : rs[m.campoDescricao].toString();
    }

    const Membro m = GetParam();
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<RegistroPadrao> janela;
};

TEST_P(Registro, ANewEntryIsSavedFoundChangedAndDeletedThroughTheStates) {
    EXPECT_EQ(janela->estado(), m.estadoLimpo);

    entraChave();
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
    EXPECT_EQ(janela->TxtChave->text(), m.chaveGravada);
    EXPECT_TRUE(janela->TxtDescricao->hasFocus());
    janela->TxtDescricao->setFocus();
    typing::type("caixa de papelão");
    EXPECT_EQ(janela->TxtDescricao->text(), QStringLiteral("Caixa De Papelão"));
    m.preencheExtras(*janela);

    janela->CmdGravar_Click();
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(descricaoGravada(), QStringLiteral("Caixa De Papelão"));
    EXPECT_EQ(Sessao().*m.codigo, m.entregaDescricao ? QStringLiteral("Caixa De Papelão") : m.chaveGravada);
    EXPECT_EQ(janela->estado(), m.estadoLimpo);
    EXPECT_TRUE(janela->TxtDescricao->text().isEmpty());

    Sessao().*m.codigo = QString();
    mostraGravado();
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    EXPECT_EQ(janela->TxtChave->text(), m.chaveGravada);
    EXPECT_EQ(janela->TxtDescricao->text(), QStringLiteral("Caixa De Papelão"));

    janela->TxtDescricao->setText("Caixa Nova");
    janela->CmdAlterar_Click();
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(descricaoGravada(), "Caixa Nova");
    const QString entregue = m.entregaDescricao ? QStringLiteral("Caixa Nova") : m.chaveGravada;
    EXPECT_EQ(Sessao().*m.codigo, m.entregaAoRenomear ? entregue : QString());
    EXPECT_EQ(janela->estado(), m.estadoLimpo);

    mostraGravado();
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(janela->estado(), m.estadoLimpo);
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text, m.perguntaExclusao);
    EXPECT_EQ(mesa.messages().back().style, 36);
}

// Another desk renames the entry after this desk showed it: the change is
// refused in the registry's words and stores nothing over the other desk's
// name, what was typed staying; shown again, the entry is changed.
TEST_P(Registro, AChangeNeverWritesOverAnEntryAnotherDeskChangedSinceItWasShown) {
    novaEntrada("Fardo");
    janela->CmdGravar_Click();
    mostraGravado();
    ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
    teste.outraEstacao().execute(QStringLiteral("UPDATE %1 SET %2 = 'Saco'").arg(m.tabela, m.campoDescricao));

    janela->TxtDescricao->setText("Caixa Nova");
    janela->CmdAlterar_Click();
    EXPECT_EQ(descricaoGravada(), "Saco");
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. "
                             "Verifique!!!"));
    EXPECT_EQ(janela->TxtDescricao->text(), "Caixa Nova");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);

    mostraGravado();
    EXPECT_EQ(janela->TxtDescricao->text(), "Saco");
    janela->TxtDescricao->setText("Caixa Nova");
    janela->CmdAlterar_Click();
    EXPECT_EQ(descricaoGravada(), "Caixa Nova");
}

// Nor is an entry another desk renamed since it was shown deleted unseen: the
// delete says so and the entry stays on screen; shown again, it is deleted.
TEST_P(Registro, ADeleteNeverRemovesAnEntryAnotherDeskChangedSinceItWasShown) {
    novaEntrada("Fardo");
    janela->CmdGravar_Click();
    mostraGravado();
    teste.outraEstacao().execute(QStringLiteral("UPDATE %1 SET %2 = 'Saco'").arg(m.tabela, m.campoDescricao));

    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. "
                             "Verifique!!!"));
    EXPECT_EQ(janela->TxtDescricao->text(), "Fardo");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);

    mostraGravado();
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_EQ(linhas(), 0);
}

// Another desk takes the file the moment the save is committed, before this
// desk reads its next code: the entry is stored and nothing tells the user of
// a busy file, which would read as the save failing; once the file is free
// the code box proposes the code after the one stored.
TEST_P(Registro, AFileHeldByAnotherDeskRightAfterASaveSaysNothing) {
    if (!m.chaveDigitada.isEmpty()) GTEST_SKIP() << "a typed key reads no next code";
    novaEntrada("Fardo");
    {
        ArquivoPresoAposGravar preso(teste);
        janela->CmdGravar_Click();
        EXPECT_TRUE(preso.preso());
    }
    EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_EQ(descricaoGravada(), "Fardo");
    entraChave();
    EXPECT_EQ(janela->TxtChave->text(), QStringLiteral("%1").arg(m.chaveGravada.toInt() + 1, m.chaveGravada.size(), 10, QChar(u'0')));
}

// Another desk takes the file the moment the save is committed and keeps it:
// the code box proposes no code it could not read (neither the one just
// stored nor one past it, which the other desk may have stored), and the
// next entry, saved once the file is free, goes under the next free code
// without a word.
TEST_P(Registro, ACodeStoredIsNeverProposedAgainWhileTheFileIsHeld) {
    if (!m.chaveDigitada.isEmpty()) GTEST_SKIP() << "a typed key reads no next code";
    const QString seguinte =
        QStringLiteral("%1").arg(m.chaveGravada.toInt() + 1, m.chaveGravada.size(), 10, QChar(u'0'));
    novaEntrada("Fardo");
    {
        ArquivoPresoAposGravar preso(teste);
        janela->CmdGravar_Click();
        ASSERT_TRUE(preso.preso());
        entraChave();
        EXPECT_EQ(janela->TxtChave->text(), QString());
    }
    janela->TxtDescricao->setFocus();
    typing::type("saco");
    m.preencheExtras(*janela);
    janela->CmdGravar_Click();
    EXPECT_TRUE(mesa.messageTexts().filter("foi usado").isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    db::Recordset rs = teste.banco().openTable(m.tabela);
    QStringList gravadas;
    for (; !rs.eof(); rs.moveNext()) gravadas << rs[m.campoChave].toString() + ' ' + rs[m.campoDescricao].toString();
    gravadas.sort();
    EXPECT_EQ(gravadas, (QStringList{m.chaveGravada + " Fardo", seguinte + " Saco"}));
}

// Opened while another desk held the file, so that no next code could be
// read, the window works once it is free: the code of a stored entry,
// confirmed by Enter, shows that entry under its own code, and leaving the
// code box keeps it there.
TEST_P(Registro, OpenedOnAHeldFileAStoredCodeShowsItsEntryOnceFree) {
    if (!m.chaveDigitada.isEmpty()) GTEST_SKIP() << "a typed key reads no next code";
    novaEntrada("Fardo");
    janela->CmdGravar_Click();
    ASSERT_EQ(linhas(), 1);
    janela->unload();
    {
        ArquivoPreso preso(teste);
        janela.reset(static_cast<RegistroPadrao*>(ui::createForm(m.janela).release()));
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
        janela->TxtChave->setFocus();
    }
    mostraGravado();
    EXPECT_EQ(janela->TxtChave->text(), m.chaveGravada);
    EXPECT_EQ(janela->TxtDescricao->text(), "Fardo");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    EXPECT_FALSE(janela->CmdGravar->isEnabled());
}

TEST_P(Registro, RefusalsWriteNothingAndHandNothingBack) {
    // An empty description.
    entraChave();
    m.preencheExtras(*janela);
    janela->CmdGravar_Click();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].style, 64);
    EXPECT_EQ(mesa.beeps(), m.bipa ? 1 : 0);
    EXPECT_TRUE(janela->TxtDescricao->hasFocus());
    EXPECT_EQ(linhas(), 0);

    // The access gate.
    Sessao().PermiteIncluir = "N";
    janela->TxtDescricao->setText("Fardo");
    janela->CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("ACESSO NEGADO!!! VOCÊ NÃO TEM PERMISSÃO PARA ESTE TIPO DE OPERAÇÃO."));
    EXPECT_EQ(linhas(), 0);
    EXPECT_TRUE(janela->TxtDescricao->text().isEmpty());
    EXPECT_TRUE((Sessao().*m.codigo).isEmpty());
}

TEST_P(Registro, ADescriptionStoredUnderAnotherKeyIsNotSavedTwice) {
    novaEntrada("fardo");
    janela->CmdGravar_Click();
    ASSERT_EQ(linhas(), 1);
    if (!m.chaveDigitada.isEmpty()) {
        janela->TxtChave->setFocus();
        typing::type(m.outraChave);
        typing::press(Qt::Key_Return);
    } else {
        entraChave();
    }
    janela->TxtDescricao->setFocus();
    typing::type("fardo");
    m.preencheExtras(*janela);
    janela->CmdGravar->setFocus();
    janela->CmdGravar_Click();
    EXPECT_EQ(linhas(), 1);
    if (m.descricaoDuplicada.isEmpty()) {
        // Leaving the description box has shown the stored entry instead.
        EXPECT_EQ(janela->TxtChave->text(), m.chaveGravada);
        EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
        return;
    }
    EXPECT_EQ(mesa.messages().back().text, m.descricaoDuplicada);
    EXPECT_EQ(mesa.messages().back().style, 16);
    EXPECT_EQ(janela->estado(), m.estadoAposDuplicada);
}

TEST_P(Registro, HelpByTopicAndClosingOnlyByMouseOrEsc) {
    if (m.topicoAjuda.isEmpty()) {
        EXPECT_EQ(janela->Image1, nullptr);
    } else {
        QString topico;
        mesa.onModal("FrmHelp", [&topico](ui::Form&) { topico = Sessao().OrigemChamada; });
        ui::registerForm("FrmHelp", [] { auto f = std::make_unique<ui::Form>(); f->setObjectName("FrmHelp"); return f; });
        janela->Image1_Click();
        EXPECT_EQ(topico, m.topicoAjuda);
        EXPECT_TRUE(Sessao().OrigemChamada.isEmpty());
    }

    janela->CmdFechar->setFocus();
    typing::press(Qt::Key_Space);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->Mensagem->text(), "Por favor clique com o mouse ou Pressione <Esc>.");

    QTest::mouseClick(janela->CmdFechar, Qt::LeftButton);
    EXPECT_FALSE(janela->isVisible());

    janela->showModeless();
    ASSERT_TRUE(typing::showActive(*janela));
    janela->TxtDescricao->setFocus();
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(janela->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cadastros, Registro, ::testing::ValuesIn(membros()),
                         [](const auto& info) { return info.param.janela.toStdString(); });

}  // namespace

// A position the box kept unread while another desk held the file, or one
// another desk deleted before the save, stores no authoriser; what was typed
// stays.
TEST(Autorizadores, APositionNotRegisteredStoresNoAuthoriser) {
    RegistraJanelasCadastros();
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    teste.banco().execute("INSERT INTO Cargo (Codigo, Descricao) VALUES ('004', 'Gerente')");
    FrmAutorizadores janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    const std::pair<const char*, bool> casos[] = {{"009", false}, {"004", true}};
    for (const auto& [cargo, excluidoPorOutra] : casos) {
        SCOPED_TRACE(cargo);
        janela.TxtChave->setFocus();
        typing::press(Qt::Key_Return);
        janela.TxtDescricao->setText("Paulo");
        janela.TxtCodCargo->setText(cargo);
        if (excluidoPorOutra) teste.outraEstacao().execute("DELETE FROM Cargo");
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"Atenção!!! Este cargo não está cadastro."});
        EXPECT_EQ(teste.banco().openTable("Autorizacao").recordCount(), 0);
        EXPECT_EQ(janela.TxtCodCargo->text(), cargo);
    }
    janela.unload();
}

// The same authoriser stores the same row whichever key left the position's
// box: left by Tab while another desk held the file, the file then let go,
// the position is stored by Gravar with its zeros and the name Enter on the
// free file shows.
TEST(Autorizadores, APositionLeftByTabIsStoredAsEnterStoresIt) {
    RegistraJanelasCadastros();
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    teste.banco().execute("INSERT INTO Cargo (Codigo, Descricao) VALUES ('004', 'Gerente')");
    FrmAutorizadores janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    for (const bool tabNoArquivoPreso : {true, false}) {
        SCOPED_TRACE(tabNoArquivoPreso ? "Tab" : "Enter");
        teste.banco().execute("DELETE FROM Autorizacao");
        janela.TxtChave->setFocus();
        typing::press(Qt::Key_Return);
        janela.TxtDescricao->setText("Paulo");
        janela.TxtCodCargo->setFocus();
        {
            std::optional<ArquivoPreso> preso;
            if (tabNoArquivoPreso) preso.emplace(teste);
            typing::type("4");
            typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
        }
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{});
        db::Recordset rs = teste.banco().openRecordset("SELECT * FROM Autorizacao");
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs["codcargo"].toString() + ' ' + rs["desccargo"].toString(), "004 Gerente");
    }
    janela.unload();
}

// A window's openings are tried once, whatever failed: the engine has waited
// its time for a held file already, and another try at once would wait it
// again and tell the failure again.
TEST(AberturaDoRegistro, TriesItsOpeningsOnceAndTellsTheFailureOnce) {
    class Janela : public RegistroBase {
    public:
        Janela() : RegistroBase({.nome = QStringLiteral("FrmTeste")}, nullptr) {}
        using RegistroBase::abreTabelas;
        void LimpaCampos() override {}
        void LimpaCamposFoco() override {}
        void CmdGravar_Click() override {}
        void CmdAlterar_Click() override {}
        void CmdExcluir_Click() override {}
    };
    BancoDeTeste teste;
    teste.banco();
    ui::ScriptedDesktop mesa;
    Janela janela;
    const std::vector<std::pair<int, QString>> falhas = {
        {db::ErrTableInUse, QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.")},
        {db::ErrObjectNotFound,
         QStringLiteral("Atenção!!! Este banco de dados está desatualizado para esta versão do programa.")},
    };
    for (const auto& [numero, mensagem] : falhas) {
        const qsizetype antes = mesa.messageTexts().size();
        int vezes = 0;
        EXPECT_FALSE(janela.abreTabelas([&, numero = numero] {
            ++vezes;
            throw db::Error(numero, QStringLiteral("falhou"));
        }));
        EXPECT_EQ(vezes, 1) << numero;
        EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{mensagem}) << numero;
    }
}
