#include "AbreComoOMenu.h"
#include "ArquivoPresoAteEncontrar.h"
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "CaixasAlcancadas.h"
#include "Clique.h"
#include "JanelasNumaMesa.h"
#include "JanelasNumeradas.h"
#include "Linhas.h"
#include "TelaDaJanela.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "parties/FrmMotorista.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/FrmCidade.h"
#include "registries/RegistroPadrao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <memory>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

// The windows opened as the main menu opens them (modally, from inside the
// menu's click) and the gestures told that another desk holds the file.

namespace {

// What was said, one message a line, for a failure to show.
std::string ditas(const QStringList& mensagens) { return mensagens.join(QStringLiteral("\n")).toStdString(); }

void digitaEEntra(const QString& texto) {
    typing::type(texto);
    typing::press(Qt::Key_Return);
}

}  // namespace

// The menu's click is still running while the window it opened lives; yet
// each click in the window waits for a held file of its own: the second
// Gravar on a file held anew waits again rather than giving up at once, and
// the third, once free, stores.
TEST(AbertaPeloMenu, EachClickWaitsForAHeldFileOfItsOwn) {
    RegistraTodasAsJanelas();
    BancoDeTeste teste;
    teste.banco();
    ui::ScriptedDesktop mesa;
    std::vector<int> esperas;
    AbreComoOMenu(mesa, QStringLiteral("FrmMarca"), [&](ui::Form& form) {
        auto& janela = static_cast<RegistroPadrao&>(form);
        janela.TxtChave->setFocus();
        typing::press(Qt::Key_Return);
        janela.TxtDescricao->setFocus();
        typing::type(QStringLiteral("Volvo"));
        for (int vez = 0; vez < 2; ++vez) {
            ArquivoPresoContado preso(teste);
            clicaNaMesa(*janela.CmdGravar);
            esperas.push_back(preso.encontros());
        }
        clicaNaMesa(*janela.CmdGravar);
    });
    EXPECT_EQ(esperas, (std::vector<int>{1, 1}));
    const QStringList mensagens = mesa.messageTexts();
    EXPECT_EQ(std::count_if(mensagens.begin(), mensagens.end(), DizArquivoPreso), 2) << ditas(mensagens);
    EXPECT_EQ(linhasDe(teste.banco(), QStringLiteral("SELECT Descricao FROM Marca")), QStringList{"Volvo"});
}

namespace {

// A registry whose shown entry is changed and then changed or deleted by a
// click while the focus is in a box whose leaving reads the file.
struct Registro {
    const char* nome;
    std::function<void(const db::Database&)> semeia;
    std::function<std::unique_ptr<RegistroBase>()> cria;
    // Shows the stored entry as the clerk does, changes one box and leaves
    // the focus in the box that reads when left; gives what was typed.
    std::function<QString(RegistroBase&)> mostraEMuda;
    // What the changed box holds now, and what the row stores of it.
    std::function<QString(RegistroBase&)> digitado;
    QString guardado;
    QString perguntaExclusao;
};

void PrintTo(const Registro& r, std::ostream* os) { *os << r.nome; }

const Registro registros[] = {
    {"Cidade",
     [](const db::Database& banco) {
         grava(banco, "Estado", {{"uf", "BA"}, {"descricao", "Bahia"}});
         grava(banco, "Cidade",
               {{"Municipio", "Salvador"}, {"Estado", "BA"}, {"descestado", "Bahia"}, {"Cep", "040.000-000"}});
     },
     [] { return std::make_unique<FrmCidade>(); },
     [](RegistroBase& j) {
         auto& cidade = static_cast<FrmCidade&>(j);
         cidade.TxtCidade->setFocus();
         digitaEEntra(QStringLiteral("Salvador"));
         cidade.TxtCep->setText(QStringLiteral("041.111-111"));
         cidade.TxtSigla->setFocus();
         return cidade.TxtCep->text();
     },
     [](RegistroBase& j) { return static_cast<FrmCidade&>(j).TxtCep->text(); },
     QStringLiteral("SELECT Cep FROM Cidade"), QStringLiteral("Deseja excluir o registro atual?")},
    {"Motorista",
     [](const db::Database& banco) {
         grava(banco, "Motorista", {{"codigo", "0001"}, {"nome", "Ana"}, {"cpf", "___.___.___-__"}});
     },
     [] { return std::make_unique<FrmMotorista>(); },
     [](RegistroBase& j) {
         auto& motorista = static_cast<FrmMotorista&>(j);
         motorista.CmdFechar->setFocus();
         motorista.TxtCodigo->setFocus();
         digitaEEntra(QStringLiteral("1"));
         motorista.TxtRg->setText(QStringLiteral("12345"));
         motorista.TxtNome->setFocus();
         return motorista.TxtRg->text();
     },
     [](RegistroBase& j) { return static_cast<FrmMotorista&>(j).TxtRg->text(); },
     QStringLiteral("SELECT rg FROM Motorista"), QStringLiteral("Elimina o registro atual?")},
};

class GestoOcupado : public ::testing::TestWithParam<Registro> {
protected:
    void SetUp() override {
        RegistraTodasAsJanelas();
        GetParam().semeia(teste.banco());
        janela = GetParam().cria();
    }

    QStringList guardados() { return linhasDe(teste.banco(), GetParam().guardado); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<RegistroBase> janela;
};

}  // namespace

// Alterar or Excluir clicked from a box whose leaving meets the file another
// desk holds: the busy message, and nothing after it for that click: no
// change stored, no question asked, nothing deleted, what was typed still on
// screen. The same click once the file is free does what it does.
TEST_P(GestoOcupado, ACommandClickedFromABoxWhoseLeavingIsToldBusyDoesNothingMore) {
    const Registro& r = GetParam();
    AbreComoOMenu(mesa, *janela, [&] {
        for (ui::CommandButton* comando : {janela->CmdAlterar, janela->CmdExcluir}) {
            SCOPED_TRACE(comando->objectName().toStdString());
            janela->CmdLimpar_Click();
            const QString digitado = r.mostraEMuda(*janela);
            const QStringList antes = guardados();
            const qsizetype vistas = mesa.messageTexts().size();
            {
                const ArquivoPresoAteEncontrar preso(teste);
                clicaNaMesa(*comando);
                ASSERT_TRUE(preso.encontrou());
            }
            const QStringList ditasNoPreso = mesa.messageTexts().mid(vistas);
            ASSERT_EQ(ditasNoPreso.size(), 1) << ditas(ditasNoPreso);
            EXPECT_TRUE(DizArquivoPreso(ditasNoPreso.front())) << ditas(ditasNoPreso);
            EXPECT_EQ(guardados(), antes);
            EXPECT_EQ(r.digitado(*janela), digitado);
            EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);

            const qsizetype livres = mesa.messageTexts().size();
            if (comando == janela->CmdExcluir) mesa.queueAnswer(ui::vbYes);
            clicaNaMesa(*comando);
            if (comando == janela->CmdExcluir) {
                EXPECT_EQ(mesa.messageTexts().mid(livres), QStringList{r.perguntaExclusao});
                EXPECT_TRUE(guardados().isEmpty());
            } else {
                EXPECT_EQ(mesa.messageTexts().mid(livres), QStringList{});
                EXPECT_EQ(guardados(), QStringList{digitado});
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Registros, GestoOcupado, ::testing::ValuesIn(registros),
                         [](const ::testing::TestParamInfo<Registro>& info) { return std::string(info.param.nome); });

namespace {

// What an option changes of its window: the controls it shows or hides,
// the options checked, the rows of the lists.
QStringList tela(const QWidget& janela) {
    QStringList linhas;
    for (const QWidget* w : janela.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        QString linha = w->objectName() + (w->isVisibleTo(&janela) ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        if (const auto* botao = qobject_cast<const QAbstractButton*>(w); botao && botao->isCheckable() && botao->isChecked())
            linha += QStringLiteral(" checked");
        if (const auto* lista = qobject_cast<const QListWidget*>(w)) linha += QStringLiteral(" %1 rows").arg(lista->count());
        linhas << linha;
    }
    return linhas;
}

struct Opcoes {
    const char* janela;
    std::vector<const char*> opcoes;
};

void PrintTo(const Opcoes& o, std::ostream* os) { *os << o.janela; }

const Opcoes opcoes[] = {
    {"FrmFatura", {"OptPeriodo", "OptDestino", "OptDigitacao"}},
    {"FrmFormaPagamento", {"OptSim", "OptNao"}},
    {"FrmOrcamento", {"OptRpt", "OptCarta"}},
    {"FrmPreco", {"OptGeral"}},
};

class OpcaoOcupada : public JanelasNumaMesa<Opcoes> {};

}  // namespace

namespace {

// Another option of the same choice, which the clerk may check first.
QAbstractButton* outraOpcao(const QAbstractButton& opcao) {
    for (QAbstractButton* outra : opcao.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (outra != &opcao && outra->isCheckable() && outra->autoExclusive() && outra->isVisible() && outra->isEnabled())
            return outra;
    return nullptr;
}

}  // namespace

// An option clicked while another desk holds the file, from any box of its
// window holding a code typed, or from another option: when the box's
// leaving or the option's own entry is told busy, that is all the click
// does: the option, the panels it shows and the lists stay as they were
// (what the box's own leaving does is its own).
TEST_P(OpcaoOcupada, AnOptionClickedWhileTheFileIsHeldLeavesTheScreenAsItWasWhenToldBusy) {
    AbreComoOMenu(mesa, QString::fromLatin1(GetParam().janela), [&](ui::Form& janela) {
        for (const char* nomeDaOpcao : GetParam().opcoes) {
            auto* opcao = janela.findChild<QAbstractButton*>(QString::fromLatin1(nomeDaOpcao));
            ASSERT_TRUE(opcao) << nomeDaOpcao;
            QList<QWidget*> partidas;
            for (ui::TextBox* caixa : janela.findChildren<ui::TextBox*>()) partidas << caixa;
            partidas << outraOpcao(*opcao);
            int toldBusy = 0;
            for (QWidget* partida : partidas) {
                if (!partida || !partida->isVisibleTo(&janela) || !partida->isEnabled() || !opcao->isVisibleTo(&janela) ||
                    !opcao->isEnabled())
                    continue;
                // The option clicked is not the one checked: another is, chosen on a free file.
                if (opcao->isChecked() && outraOpcao(*opcao)) clicaNaMesa(*outraOpcao(*opcao));
                if (opcao->isChecked()) continue;
                partida->setFocus();
                QWidget* foco = QApplication::focusWidget();
                if (auto* caixa = qobject_cast<ui::TextBox*>(foco)) {
                    if (caixa->isReadOnly()) continue;
                    caixa->selectAll();
                    typing::type(QStringLiteral("1"));
                } else if (foco != partida) {
                    continue;
                }
                if (!foco || QApplication::focusWidget() != foco) continue;
                const QStringList antes = tela(janela);
                const qsizetype vistas = mesa.messageTexts().size();
                {
                    const ArquivoPresoContado preso(teste);
                    clicaNaMesa(*opcao);
                }
                const QStringList ditasNoPreso = mesa.messageTexts().mid(vistas);
                if (ditasNoPreso.isEmpty() || !DizArquivoPreso(ditasNoPreso.front())) continue;
                ++toldBusy;
                SCOPED_TRACE(std::string(nomeDaOpcao) + " from " + foco->objectName().toStdString());
                EXPECT_EQ(ditasNoPreso.size(), 1) << ditas(ditasNoPreso);
                const QStringList depois = tela(janela);
                EXPECT_TRUE(depois == antes) << diferencaDasLinhas(antes, depois).toStdString();
            }
            EXPECT_GT(toldBusy, 0) << nomeDaOpcao << ": the held file was never met";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Janelas, OpcaoOcupada, ::testing::ValuesIn(opcoes),
                         [](const ::testing::TestParamInfo<Opcoes>& info) { return std::string(info.param.janela); });

namespace {

// A report selection whose "&Vídeo" is pressed with the focus in its code
// box, a stored code typed there; `opcao` is the choice that shows the box.
struct SelecaoComCodigo {
    const char* janela;
    const char* caixa;
    const char* opcao;
};

void PrintTo(const SelecaoComCodigo& s, std::ostream* os) { *os << s.janela; }

const SelecaoComCodigo selecoesComCodigo[] = {
    {"RelBalanco", "TxtEmpresa", nullptr},
    {"RelBalanco2", "TxtEmpresa", nullptr},
    {"RelGrupoABCP", "TxTGrupo", "OptSelecionar"},
};

class VideoOcupado : public JanelasNumaMesa<SelecaoComCodigo> {};

}  // namespace

// "&Vídeo" clicked, or reached by its access key, from the code box while
// another desk holds the file: the box's leaving tells the busy message, and
// that is all the gesture does: one message, the screen as it was.
TEST_P(VideoOcupado, PressedFromTheCodeBoxWhileTheFileIsHeldItSaysItOnceAndChangesNothing) {
    AbreComoOMenu(mesa, QString::fromLatin1(GetParam().janela), [&](ui::Form& janela) {
        if (GetParam().opcao) clicaNaMesa(*janela.findChild<QAbstractButton*>(QString::fromLatin1(GetParam().opcao)));
        auto* caixa = janela.findChild<ui::TextBox*>(QString::fromLatin1(GetParam().caixa));
        auto* video = janela.findChild<ui::CommandButton*>(QStringLiteral("CmdVideo"));
        ASSERT_TRUE(caixa && video);
        ASSERT_TRUE(guardaUmRegistro(teste.banco(), *caixa, QStringLiteral("1")));
        for (const bool porTecla : {false, true}) {
            SCOPED_TRACE(porTecla ? "by its access key" : "by click");
            caixa->setFocus();
            caixa->selectAll();
            typing::type(QStringLiteral("1"));
            typing::press(Qt::Key_Return);
            caixa->setFocus();
            const QStringList antes = telaDa(janela);
            const qsizetype vistas = mesa.messageTexts().size();
            {
                const ArquivoPresoContado preso(teste);
                if (porTecla)
                    typing::press(Qt::Key_V, Qt::AltModifier);
                else
                    clicaNaMesa(*video);
                // A button its access key pressed clicks itself a moment later, unless the gesture ended.
                EXPECT_TRUE(QTest::qWaitFor([video] { return !video->isDown(); }));
            }
            const QStringList ditasNoPreso = mesa.messageTexts().mid(vistas);
            ASSERT_EQ(ditasNoPreso.size(), 1) << ditas(ditasNoPreso);
            EXPECT_TRUE(DizArquivoPreso(ditasNoPreso.front()));
            const QStringList depois = telaDa(janela);
            EXPECT_TRUE(depois == antes) << diferencaDasLinhas(antes, depois).toStdString();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Selecoes, VideoOcupado, ::testing::ValuesIn(selecoesComCodigo),
                         [](const ::testing::TestParamInfo<SelecaoComCodigo>& info) {
                             return std::string(info.param.janela);
                         });

namespace {

// A registry whose key the clerk types, a new key for it and the boxes its
// entry needs besides the description.
struct ChaveDigitada {
    const char* janela;
    const char* chave;
    std::vector<std::pair<const char*, const char*>> caixas;
};

void PrintTo(const ChaveDigitada& c, std::ostream* os) { *os << c.janela; }

// (The bank's code is sought by Enter only: leaving its box reads nothing.)
const ChaveDigitada chavesDigitadas[] = {
    {"FrmEmbalagem", "CX", {}},
    {"FrmEstado", "ZY", {}},
    {"FrmNatureza", "0008", {{"TxtAbreviacao", "Nova"}}},
};

class ChaveOcupada : public JanelasNumaMesa<ChaveDigitada> {};

}  // namespace

// A new key typed and left by Tab while another desk holds the file: its
// leaving is told busy once. Once the file is free the description typed
// and confirmed by Enter, and Gravar clicked, store the entry under the key.
TEST_P(ChaveOcupada, ANewKeyLeftOnAHeldFileIsSavedOnceFree) {
    const ChaveDigitada& c = GetParam();
    const std::unique_ptr<ui::Form> feita = ui::createForm(QString::fromLatin1(c.janela));
    const ConfiguracaoRegistro config =
        static_cast<const RegistroPadraoVisto&>(dynamic_cast<const RegistroPadrao&>(*feita)).config();
    QStringList ditasNoPreso;
    AbreComoOMenu(mesa, QString::fromLatin1(c.janela), [&](ui::Form& janela) {
        auto* chave = janela.findChild<ui::TextBox*>(config.caixaChave);
        chave->setFocus();
        typing::type(QString::fromLatin1(c.chave));
        const qsizetype vistas = mesa.messageTexts().size();
        {
            const ArquivoPresoContado preso(teste);
            typing::press(Qt::Key_Tab);
            ASSERT_GT(preso.encontros(), 0) << "the key's leaving never read the file";
        }
        ditasNoPreso = mesa.messageTexts().mid(vistas);
        auto* descricao = janela.findChild<ui::TextBox*>(config.caixaDescricao);
        descricao->setFocus();
        typing::type(QStringLiteral("NOVO"));
        typing::press(Qt::Key_Return);
        for (const auto& [caixa, texto] : c.caixas)
            janela.findChild<QWidget*>(QString::fromLatin1(caixa))->setProperty("text", QString::fromLatin1(texto));
        clicaNaMesa(*janela.findChild<ui::CommandButton*>(QStringLiteral("CmdGravar")));
    });
    EXPECT_EQ(ditasNoPreso.size(), 1) << ditas(ditasNoPreso);
    EXPECT_EQ(linhasDe(teste.banco(), QStringLiteral("SELECT %1 FROM %2").arg(config.campoChave, config.tabela)),
              QStringList{QString::fromLatin1(c.chave)})
        << ditas(mesa.messageTexts());
}

INSTANTIATE_TEST_SUITE_P(Registros, ChaveOcupada, ::testing::ValuesIn(chavesDigitadas),
                         [](const ::testing::TestParamInfo<ChaveDigitada>& info) { return std::string(info.param.janela); });

namespace {

// The vehicle registry's screen after a new plate typed and left by Tab, the
// file held by another desk for that Tab when `presa`, and the next box then
// clicked into once free.
QStringList placaDeixada(bool presa) {
    RegistraTodasAsJanelas();
    BancoDeTeste teste;
    teste.banco();
    ui::ScriptedDesktop mesa;
    QStringList tela;
    AbreComoOMenu(mesa, QStringLiteral("FrmVeiculoT"), [&](ui::Form& janela) {
        auto* placa = janela.findChild<ui::TextBox*>(QStringLiteral("TxtPlaca"));
        clicaNaMesa(*placa);
        typing::type(QStringLiteral("ABC1234"));
        {
            std::optional<ArquivoPresoContado> preso;
            if (presa) preso.emplace(teste);
            typing::press(Qt::Key_Tab);
        }
        clicaNaMesa(*janela.findChild<ui::TextBox*>(QStringLiteral("TxtCaminhao")));
        tela = telaDa(janela);
    });
    return tela;
}

}  // namespace

// A new plate left by Tab while another desk holds the file is sought again
// as the clerk goes on to the next box once the file is free: the window then
// offers what it offers after the same Tab on a free file (Gravar for a new
// vehicle), never a window with nothing to save.
TEST(PlacaOcupada, ANewPlateLeftOnAHeldFileIsSoughtAgainAsTheClerkGoesOn) {
    const QStringList livre = placaDeixada(false);
    const QStringList presa = placaDeixada(true);
    ASSERT_TRUE(livre.contains(QStringLiteral("CmdGravar on")));
    EXPECT_TRUE(presa == livre) << diferencaDasLinhas(livre, presa).toStdString();
}
