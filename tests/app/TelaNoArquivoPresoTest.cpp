#include "AbreComoOMenu.h"
#include "ArquivoPresoAteEncontrar.h"
#include "ArquivoPresoContado.h"
#include "CaixasAlcancadas.h"
#include "Clique.h"
#include "JanelasNumaMesa.h"
#include "Linhas.h"
#include "TelaDaJanela.h"
#include "Typing.h"

#include "banking/JanelaDePagina.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/web/Browser.h"
#include "workshop/PesquisaOS.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

// A gesture of the clerk on a window while another desk holds the file:
// told busy once, it changes nothing else on the screen (every box's text,
// every label but the hint, every list's rows, which commands are on). Once
// the file is free the same gesture does what it does on a free file.

namespace {

template <class Controle = ui::TextBox>
Controle& controleDe(ui::Form& janela, const char* nome) {
    auto* controle = janela.findChild<Controle*>(QString::fromLatin1(nome));
    if (!controle) throw std::runtime_error(std::string("no control ") + nome);
    return *controle;
}

// The box reached as a clerk reaches it on the free file, what it held
// replaced by `texto`.
void digitaEm(ui::Form& janela, const db::Database& banco, const char* caixa, const char* texto) {
    ui::TextBox& alvo = controleDe(janela, caixa);
    ASSERT_TRUE(alcanca(banco, janela, alvo)) << caixa;
    alvo.selectAll();
    typing::type(QString::fromUtf8(texto));
}

// Clicked into, typed over and left by Tab: the whole gesture.
std::function<void(ui::Form&)> clicaDigitaESai(const char* caixa, const char* texto) {
    return [caixa, texto](ui::Form& janela) {
        ui::TextBox& alvo = controleDe(janela, caixa);
        clicaNaMesa(alvo);
        alvo.selectAll();
        typing::type(QString::fromUtf8(texto));
        typing::press(Qt::Key_Tab);
    };
}

void sai(ui::Form&) { typing::press(Qt::Key_Tab); }

// The focus put where the clerk left it, on a control that reads nothing
// as it is left.
std::function<void(ui::Form&, const db::Database&)> focoEm(const char* controle) {
    return [controle](ui::Form& janela, const db::Database&) { controleDe<QWidget>(janela, controle).setFocus(); };
}

struct TelaNoPreso {
    const char* nome;
    const char* janela;
    // Rows the case needs, stored before the window opens.
    std::function<void(const db::Database&)> semeia = [](const db::Database&) {};
    // The clerk's steps on the free file, up to the gesture (and again
    // before it is made once free).
    std::function<void(ui::Form&, const db::Database&)> prepara = [](ui::Form&, const db::Database&) {};
    // The gesture, made on the held file and once free again.
    std::function<void(ui::Form&)> gesto = sai;
    // What the gesture itself types, box by box, which the screen shows
    // after it as typed.
    std::vector<std::pair<const char*, const char*>> digitado = {};
    // Boxes whose code the held gesture may lay out: a code laid out unread
    // is the code boxes' own rule, tried in every box by the sweep; here the
    // number they show is compared ("1" or "001", never empty).
    std::vector<const char*> dispostas = {};
    // False where the gesture meets the held file only for a next code the
    // window proposes, which a held file leaves to the save without a word:
    // then what was typed stays, and nothing is said.
    bool ditoOcupado = true;
    // Where nothing is said, only the boxes typed into are looked at: the
    // gesture's click clears the screen as it does on a free file.
    bool soODigitado = false;
    // The window the held gesture opens, as it opens it on a free file.
    const char* abre = nullptr;
    // Lines of the screen the same gesture shows once the file is free.
    QStringList livre = {};
    // What it says once free.
    QStringList ditasLivre = {};
};

void PrintTo(const TelaNoPreso& c, std::ostream* os) { *os << c.nome; }

// The screen without the text of the boxes laid out by the code boxes' rule.
QStringList semAsDispostas(QStringList tela, const TelaNoPreso& c) {
    for (const char* caixa : c.dispostas) {
        const QString prefixo = QString::fromLatin1(caixa) + QStringLiteral(": ");
        for (QString& linha : tela)
            if (linha.startsWith(prefixo)) {
                const QString texto = linha.mid(prefixo.size()).section(u' ', 0, -2);
                linha = prefixo + QString::number(texto.toLongLong()) + u' ' + linha.section(u' ', -1);
            }
    }
    return tela;
}

// The screen as it was, with the boxes the gesture typed into showing what it typed.
QStringList comODigitado(QStringList tela, const TelaNoPreso& c) {
    for (const auto& [caixa, texto] : c.digitado) {
        const QString prefixo = QString::fromLatin1(caixa) + QStringLiteral(": ");
        for (QString& linha : tela) {
            if (!linha.startsWith(prefixo)) continue;
            const QString ligado = linha.endsWith(QLatin1String(" on")) ? QStringLiteral(" on") : QStringLiteral(" off");
            linha = prefixo + QString::fromUtf8(texto) + ligado;
        }
    }
    return tela;
}

void umCliente(const db::Database& banco) { grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana"}}); }

const TelaNoPreso casos[] = {
    // The customer's name left: unread, no customer is said to have no such name.
    {.nome = "BaixaNotaNomeDoCliente",
     .janela = "FrmBaixaNota",
     .semeia = umCliente,
     .prepara = [](ui::Form& j, const db::Database& b) { digitaEm(j, b, "TxtDescCliente", "Ana"); },
     .livre = {"TxtCliente: 0001 on"}},
    {.nome = "FichaClienteNomeDoCliente",
     .janela = "FrmFichaCliente",
     .semeia = umCliente,
     .prepara =
         [](ui::Form& j, const db::Database& b) {
             digitaEm(j, b, "TxtCliente", "1");
             typing::press(Qt::Key_Return);
             digitaEm(j, b, "TxtDescCliente", "Ana");
         },
     .livre = {"TxtCliente: 0001 on", "TxtDescCliente: Ana on"}},
    // A code typed where the next free code could not be read (the box
    // entered on the held file proposes none, without a word): it stays as
    // typed. Clicked into, the box clears the screen as on a free file.
    {.nome = "VendedorCodigo",
     .janela = "FrmVendedor",
     .prepara = focoEm("CmdFechar"),
     .gesto = clicaDigitaESai("TxtCodigo", "1"),
     .digitado = {{"TxtCodigo", "1"}},
     .ditoOcupado = false,
     .soODigitado = true,
     .livre = {"TxtCodigo: 001 on"}},
    {.nome = "MotoristaCodigo",
     .janela = "FrmMotorista",
     .prepara = focoEm("CmdFechar"),
     .gesto = clicaDigitaESai("TxtCodigo", "1"),
     .digitado = {{"TxtCodigo", "1"}},
     .ditoOcupado = false,
     .soODigitado = true,
     .livre = {"TxtCodigo: 0001 on"}},
    {.nome = "LancVeiculoControle",
     .janela = "FrmLancVeiculo",
     .prepara = focoEm("CmdFechar"),
     .gesto = clicaDigitaESai("TxtControle", "1"),
     .digitado = {{"TxtControle", "1"}},
     .ditoOcupado = false,
     .soODigitado = true,
     .livre = {"TxtControle: 00001 on", "CmdGravar on"}},
    // The cash closing's day left: the list keeps the day it showed.
    {.nome = "FechaCaixaDia",
     .janela = "FrmFechaCaixa",
     .prepara = [](ui::Form& j, const db::Database& b) { digitaEm(j, b, "TxtData", "01022026"); }},
    // The service order's Selecionar, nothing chosen: the order on screen
    // stays, the new order's number unread (a proposal, left without a word).
    {.nome = "OSSelecionar",
     .janela = "FrmOS",
     .gesto = [](ui::Form& j) { clicaNaMesa(controleDe<ui::CommandButton>(j, "CmdSelecionar")); },
     .ditoOcupado = false,
     .livre = {"LblCodigo: 000001"}},
    // The driver lookup clicked as the ledger opens, the focus in its number
    // box: the number box left on the held file leaves its proposal to the
    // save without a word, and the lookup opens.
    {.nome = "LancMotoristaPesquisa",
     .janela = "FrmLancMotorista",
     .gesto = [](ui::Form& j) { clicaNaMesa(controleDe<ui::CommandButton>(j, "CmdMotorista")); },
     .ditoOcupado = false,
     .soODigitado = true,
     .abre = "PesquisaMotorista"},
    // A number typed into a ledger's or a document's number box and left:
    // unread, the commands stay as they were.
    {.nome = "LancClienteNumero",
     .janela = "FrmLancCliente",
     .prepara = [](ui::Form& j, const db::Database& b) { digitaEm(j, b, "TxtControle", "1"); },
     .dispostas = {"TxtControle"},
     .livre = {"CmdGravar on", "CmdLimpar on"}},
    {.nome = "LancClienteFNumero",
     .janela = "FrmLancClienteF",
     .prepara = [](ui::Form& j, const db::Database& b) { digitaEm(j, b, "TxtControle", "1"); },
     .dispostas = {"TxtControle"},
     .livre = {"CmdGravar on", "CmdLimpar on"}},
    {.nome = "LancMotoristaNumero",
     .janela = "FrmLancMotorista",
     .prepara = [](ui::Form& j, const db::Database& b) { digitaEm(j, b, "TxtCodigo", "1"); },
     .dispostas = {"TxtCodigo"},
     .livre = {"CmdGravar on", "CmdLimpar on"}},
    {.nome = "PlanoContaCodigo",
     .janela = "FrmPlanoConta",
     .prepara = [](ui::Form& j, const db::Database& b) { digitaEm(j, b, "TxtCodigo", "1"); },
     .dispostas = {"TxtCodigo"},
     .livre = {"CmdGravar on", "CmdLimpar on"}},
    {.nome = "LancCPagarNumero",
     .janela = "FrmLancCPagar",
     .prepara = [](ui::Form& j, const db::Database& b) { digitaEm(j, b, "TxtControle", "1"); },
     .dispostas = {"TxtControle"},
     .livre = {"CmdGravar on"}},
    {.nome = "OrcamentoNumero",
     .janela = "FrmOrcamento",
     .prepara = [](ui::Form& j, const db::Database& b) { digitaEm(j, b, "TxtCodigo", "1"); },
     .dispostas = {"TxtCodigo"},
     .livre = {"CmdGravar on"}},
    {.nome = "SistemaCodigo",
     .janela = "FrmSistema",
     .prepara = [](ui::Form& j, const db::Database& b) { digitaEm(j, b, "TxtCodigo", "1"); },
     .dispostas = {"TxtCodigo"},
     .livre = {"CmdGravar on"}},
};

class TelaNoArquivoPreso : public JanelasNumaMesa<TelaNoPreso> {};

std::string ditas(const QStringList& mensagens) { return mensagens.join(QLatin1Char('\n')).toStdString(); }

}  // namespace

TEST_P(TelaNoArquivoPreso, AGestureToldBusyLeavesTheScreenAsItWasAndOnceFreeDoesWhatItDoes) {
    const TelaNoPreso& c = GetParam();
    c.semeia(teste.banco());
    AbreComoOMenu(mesa, QString::fromLatin1(c.janela), [&](ui::Form& janela) {
        c.prepara(janela, teste.banco());
        if (::testing::Test::HasFatalFailure()) return;
        const QStringList antes = comODigitado(telaDa(janela), c);
        const qsizetype vistas = mesa.messageTexts().size();
        {
            const ArquivoPresoContado preso(teste);
            c.gesto(janela);
            ASSERT_GT(preso.encontros(), 0) << "the gesture never met the held file";
        }
        const QStringList noPreso = mesa.messageTexts().mid(vistas);
        if (c.ditoOcupado) {
            ASSERT_EQ(noPreso.size(), 1) << ditas(noPreso);
            EXPECT_TRUE(DizArquivoPreso(noPreso.front())) << ditas(noPreso);
            const QStringList depois = semAsDispostas(telaDa(janela), c);
            const QStringList esperada = semAsDispostas(antes, c);
            EXPECT_TRUE(depois == esperada) << diferencaDasLinhas(esperada, depois).toStdString();
        } else {
            EXPECT_EQ(noPreso, QStringList());
            for (const auto& [caixa, texto] : c.digitado)
                EXPECT_EQ(controleDe(janela, caixa).text(), QString::fromUtf8(texto));
            if (c.abre) {
                EXPECT_TRUE(mesa.modalWindows().contains(QString::fromLatin1(c.abre))) << ditas(mesa.modalWindows());
            }
            const QStringList depois = telaDa(janela);
            EXPECT_TRUE(c.soODigitado || depois == antes) << diferencaDasLinhas(antes, depois).toStdString();
        }

        const qsizetype livres = mesa.messageTexts().size();
        c.prepara(janela, teste.banco());
        c.gesto(janela);
        EXPECT_EQ(mesa.messageTexts().mid(livres), c.ditasLivre);
        const QStringList tela = telaDa(janela);
        for (const QString& linha : c.livre) EXPECT_TRUE(tela.contains(linha)) << "once free: " << linha.toStdString();
    });
}

// The summary page opened while another desk holds the file: told busy, no
// page. Once free, a day typed and confirmed shows its page.
TEST(PaginaNoArquivoPreso, OpenedOnAHeldFileItShowsThePageOfADayConfirmedOnceFree) {
    RegistraTodasAsJanelas();
    BancoDeTeste teste;
    teste.banco();
    ui::ScriptedDesktop mesa;
    std::optional<ArquivoPresoContado> preso(std::in_place, teste);
    AbreComoOMenu(mesa, QStringLiteral("FrmResumoGeral"), [&](ui::Form& janela) {
        auto& pagina = static_cast<JanelaDePagina&>(janela);
        EXPECT_GT(preso->encontros(), 0);
        preso.reset();
        const QStringList noPreso = mesa.messageTexts();
        ASSERT_EQ(noPreso.size(), 1) << ditas(noPreso);
        EXPECT_TRUE(DizArquivoPreso(noPreso.front()));
        EXPECT_FALSE(pagina.WebBrowser1->isVisible());

        pagina.TxtData->setFocus();
        pagina.TxtData->selectAll();
        typing::type(QStringLiteral("01022026"));
        typing::press(Qt::Key_Return);
        EXPECT_EQ(mesa.messageTexts().mid(1), QStringList());
        EXPECT_EQ(pagina.DataExibida, QDate(2026, 2, 1));
        EXPECT_TRUE(pagina.WebBrowser1->isVisible());
        EXPECT_EQ(pagina.WebBrowser1->path(), pagina.ArquivoTemporario());
        EXPECT_FALSE(pagina.WebBrowser1->toPlainText().isEmpty());
    });
}

namespace {

// A desk that looks at the window while a message is up.
class MesaQueOlha : public ui::ScriptedDesktop {
public:
    std::function<void()> aoDizer;
    int messageBox(const QString& text, int style, const QString& title) override {
        if (aoDizer) aoDizer();
        return ui::ScriptedDesktop::messageBox(text, style, title);
    }
};

}  // namespace

// The service order lookup's arrows on a held file: while the busy message
// is up, and after it, the month box shows the month listed.
TEST(PesquisaNoArquivoPreso, AnArrowToldBusyLeavesTheMonthListedInSight) {
    RegistraTodasAsJanelas();
    BancoDeTeste teste;
    teste.banco();
    MesaQueOlha mesa;
    AbreComoOMenu(mesa, QStringLiteral("PesquisaOS"), [&](ui::Form& janela) {
        auto& pesquisa = static_cast<PesquisaOS&>(janela);
        for (ui::CommandButton* seta : {pesquisa.CmdPM, pesquisa.CmdAM, pesquisa.CmdPA, pesquisa.CmdAA}) {
            SCOPED_TRACE(seta->objectName().toStdString());
            const QString mes = pesquisa.CmbMes->currentText();
            const QString ano = pesquisa.CmbAno->currentText();
            QStringList vistos;
            mesa.aoDizer = [&] { vistos << pesquisa.CmbMes->currentText() + u'/' + pesquisa.CmbAno->currentText(); };
            {
                const ArquivoPresoContado preso(teste);
                clicaNaMesa(*seta);
            }
            mesa.aoDizer = nullptr;
            EXPECT_EQ(vistos, QStringList{mes + u'/' + ano});
            EXPECT_EQ(pesquisa.CmbMes->currentText() + u'/' + pesquisa.CmbAno->currentText(), mes + u'/' + ano);
        }
        // Once free the arrow leads to the next month.
        const int mes = pesquisa.CmbMes->currentIndex();
        clicaNaMesa(*pesquisa.CmdPM);
        EXPECT_EQ(pesquisa.CmbMes->currentIndex(), (mes + 1) % 12);
    });
}

INSTANTIATE_TEST_SUITE_P(Janelas, TelaNoArquivoPreso, ::testing::ValuesIn(casos),
                         [](const ::testing::TestParamInfo<TelaNoPreso>& info) { return std::string(info.param.nome); });
