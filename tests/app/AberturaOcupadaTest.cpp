#include "AbreComoOMenu.h"
#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "ComAGuardaDoPrograma.h"
#include "Linhas.h"
#include "JanelasSemNome.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "workshop/FrmMostraPreco.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MessageStyle.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QFile>
#include <QRegularExpression>
#include <QLineEdit>
#include <QListWidget>
#include <QTime>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <typeinfo>

namespace {

const QString ArquivoOcupado =
    QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
const QString RegistroOcupado = QStringLiteral(
    "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente.");

class Abertura : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraTodasAsJanelas();
        teste.banco();
    }

    qsizetype ocupadosDitos() const { return mesa.messageTexts().count(ArquivoOcupado); }
    // Either way a busy file is told.
    qsizetype arquivoPresoDito() const { return ocupadosDitos() + mesa.messageTexts().count(RegistroOcupado); }

    ComAGuardaDoPrograma guarda;
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

class AberturaOcupada : public Abertura, public ::testing::WithParamInterface<std::string> {};

}  // namespace

// A window opened while another desk holds the file says so once, however
// many tables and settings its opening reads, and its first box is entered
// without a word more.
TEST_P(AberturaOcupada, AWindowOpenedOnAHeldFileSaysItOnce) {
    std::unique_ptr<ui::Form> janela = ui::createForm(QString::fromStdString(GetParam()));
    ASSERT_TRUE(janela);
    {
        const ArquivoPreso preso(teste);
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
        QCoreApplication::processEvents();
        EXPECT_EQ(ocupadosDitos(), 1) << mesa.messageTexts().join('\n').toStdString();
    }
    janela->unload();
}

INSTANTIATE_TEST_SUITE_P(JanelasNumeradas, AberturaOcupada,
                         ::testing::Values("FrmLancCaixa", "FrmRecibo", "FrmLancVeiculo", "FrmLancMotorista",
                                           "FrmLancClienteF", "FrmFornecedor", "FrmHistorico", "FrmMotorista",
                                           "FrmLancFuncionario", "FrmCliente"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Once opened, each key that seeks on the held file says so again, once:
// the opening's silence ends with the opening.
TEST_F(Abertura, AfterAnOpeningOnAHeldFileEachLookupSaysItAgain) {
    std::unique_ptr<ui::Form> janela = ui::createForm(QStringLiteral("FrmRecibo"));
    const ArquivoPreso preso(teste);
    janela->showModeless();
    ASSERT_TRUE(typing::showActive(*janela));
    auto* codigo = janela->findChild<QLineEdit*>(QStringLiteral("TxtCodigo"));
    ASSERT_TRUE(codigo);
    for (const int ditos : {2, 3}) {
        codigo->setFocus();
        typing::type(QStringLiteral("4"));
        typing::press(Qt::Key_Return);
        EXPECT_EQ(ocupadosDitos(), ditos) << mesa.messageTexts().join('\n').toStdString();
    }
    janela->unload();
}

namespace {

// The clerk whose file another desk holds for a while: asked whether to try
// again, he waits until the other desk is done and answers as the box
// proposes.
class MesaDoBalconista : public ui::ScriptedDesktop {
public:
    std::optional<ArquivoPresoContado> preso;
    // How many times this desk met the file while it was held.
    int encontros = 0;

    void solta() {
        if (!preso) return;
        encontros = preso->encontros();
        preso.reset();
    }

    // The questions asked while the file was held.
    QStringList perguntasNoPreso;

    int messageBox(const QString& text, int style, const QString& title) override {
        const int resposta = ScriptedDesktop::messageBox(text, style, title);
        if (ui::MessageStyle::decode(style).answers.size() > 1) {
            if (preso) perguntasNoPreso << text;
            solta();
        }
        return resposta;
    }
};

bool falaDoArquivoPreso(const QString& texto) { return texto.contains(QStringLiteral("outro usuário"), Qt::CaseInsensitive); }

// What a window whose table could not be opened says when it is used.
const QString TabelaFechada = QStringLiteral("O objeto é inválido ou não está mais definido.");

class AberturaDeCadaJanela : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // A contact still to make, for the main menu's agenda to list.
        grava(teste.banco(), "MovOcorrencia",
              {{"cliente", "0001"}, {"ocorrencia", "001"}, {"data", "01/12/2026"}, {"dataproximo", "20/12/2026"},
               {"proximocontato", "Carlos"}, {"feito", false}});
    }

    ComAGuardaDoPrograma guarda;
    BancoDeTeste teste;
    MesaDoBalconista mesa;
};

// Every registered window, and every window another one opens, made as its
// opener makes it.
std::vector<std::string> todasAsJanelas() {
    RegistraTodasAsJanelas();
    std::vector<std::string> nomes;
    for (const QString& nome : ui::registeredForms()) nomes.push_back(nome.toStdString());
    for (const auto& [nome, fabrica] : janelasSemNome())
        if (!ui::isFormRegistered(nome)) nomes.push_back(nome.toStdString());
    return nomes;
}

const ui::FormFactory* fabricaDe(const QString& nome) {
    const auto achada = janelasSemNome().find(nome);
    return achada != janelasSemNome().end() ? &achada->second : nullptr;
}

// A registered window is opened by its name, as a menu opens it; any other
// is made first, as its opener makes it (with what it hands over), and then
// shown.
std::function<void()> aberturaDe(const QString& nome, std::unique_ptr<ui::Form>& feita) {
    const ui::FormFactory* fabrica = fabricaDe(nome);
    if (!fabrica) return [nome] { ui::showModalForm(nome); };
    feita = (*fabrica)();
    return [&feita] { feita->showModal(); };
}

// What a window shows a clerk of the file: what its boxes and lists hold.
QStringList textosDa(const ui::Form& janela) {
    QStringList textos;
    for (const QLineEdit* caixa : janela.findChildren<QLineEdit*>())
        textos << caixa->objectName() + QStringLiteral(": ") + caixa->text();
    for (const QListWidget* lista : janela.findChildren<QListWidget*>())
        for (int i = 0; i < lista->count(); ++i) textos << lista->objectName() + QStringLiteral(": ") + lista->item(i)->text();
    return textos;
}

// The clerk goes to another window and comes back.
void voltaA(QWidget& janela) {
    QWidget outra;
    ASSERT_TRUE(typing::showActive(outra));
    ASSERT_TRUE(typing::showActive(janela));
}

// Opens the window as a clerk opens it, from an event's handler, `naJanela`
// running while it is shown; `antes` runs once the window is made, before
// it opens. False when the opening never ended.
bool abreComoOBalconista(MesaDoBalconista& mesa, const QString& nome, const std::function<void()>& antes,
                         const std::function<void(ui::Form&)>& naJanela) {
    std::unique_ptr<ui::Form> feita;
    const std::function<void()> abre = aberturaDe(nome, feita);
    antes();
    mesa.onModal(feita ? feita->objectName() : nome, naJanela);
    bool aberta = false;
    QTimer::singleShot(0, [&] {
        abre();
        aberta = true;
    });
    QElapsedTimer espera;
    espera.start();
    while (!aberta && espera.elapsed() < 10000) QCoreApplication::processEvents();
    return aberta;
}

// The windows that close on a held file, and why: any other opens, as the
// others of its kind do, and works once the file is free.
const std::map<QString, const char*>& fechamNoArquivoPreso() {
    static const std::map<QString, const char*> todas = {
        {"FrmConhecimento", "asks whether to try the opening again; No, the answer proposed, closes it"},
        {"FrmFechaManutencao", "unread, the note's stored instalments would be written over unseen: it says so once "
                               "and does not open, and the note's closing opens it once the file is free"},
    };
    return todas;
}

// The windows that meet a held file as they open and say nothing of it, and
// how they come whole: each shows, once the file is free and the clerk comes
// back to it, what it shows opened on a free file.
const std::map<QString, const char*>& caladasNoArquivoPreso() {
    static const std::map<QString, const char*> todas = {
        {"FrmMenu", "its agenda reports nothing, and is read again when the clerk comes back to the menu"},
    };
    return todas;
}

// The windows that meet the held file more than once before they show, and
// why: any other window tries the file once as it opens (each meeting is one
// wait of the engine's for a clerk who sees nothing yet), and leaves what it
// did not read for when it is used.
const std::map<QString, const char*>& esperamMaisDeUmaVez() {
    static const std::map<QString, const char*> todas = {};
    return todas;
}

}  // namespace

// Every window opened as a clerk opens it while another desk holds the file:
// the program goes on, and the opening says the file is held once. A window
// whose opening kept going works once the file is free: the keys a clerk
// starts with meet no held file and no table left unopened; one that closed
// on the held file said why, and is one of those named. None meets the held
// file more than once before it shows, but those named with why. A window that met
// the held file and said nothing is named, and shows, once the file is free
// and the clerk comes back to it, all it shows opened on a free file.
TEST_P(AberturaDeCadaJanela, OpenedWhileAnotherDeskHoldsTheFileItSaysSoOnceAndWorksOnceFree) {
    const QString nome = QString::fromStdString(GetParam());
    std::optional<QStringList> ditasNaAbertura;
    QStringList ditasDepois;
    std::optional<QStringList> mostradosDepois;
    ASSERT_TRUE(abreComoOBalconista(mesa, nome, [&] { mesa.preso.emplace(teste); }, [&](ui::Form& janela) {
        ditasNaAbertura = mesa.messageTexts();
        const bool calada = mesa.preso && mesa.preso->encontros() > 0 &&
                            std::none_of(ditasNaAbertura->cbegin(), ditasNaAbertura->cend(), falaDoArquivoPreso);
        mesa.solta();
        ASSERT_TRUE(typing::showActive(janela));
        if (calada) {
            voltaA(janela);
            mostradosDepois = textosDa(janela);
        }
        typing::press(Qt::Key_Tab);
        ditasDepois = mesa.messageTexts().mid(ditasNaAbertura->size());
    })) << "the opening never ended";
    mesa.solta();
    EXPECT_TRUE(mesa.encontros <= 1 || esperamMaisDeUmaVez().contains(nome))
        << "met the held file " << mesa.encontros << " times before it showed: a clerk waits once";
    if (esperamMaisDeUmaVez().contains(nome)) {
        EXPECT_GT(mesa.encontros, 1) << "waits once now: take it off the list";
    }
    const QStringList ditas = ditasNaAbertura.value_or(mesa.messageTexts());
    const auto ditos = std::count_if(ditas.cbegin(), ditas.cend(), falaDoArquivoPreso);
    // A window that reads nothing as it opens has nothing to say; one that
    // closes says why.
    EXPECT_TRUE(ditos <= 1 && (ditasNaAbertura || !ditas.isEmpty()))
        << (ditasNaAbertura ? "" : "closed: ") << ditas.join('\n').toStdString();
    // A held file is told, never asked about: only the window whose own
    // opening asks it may ask to try again.
    EXPECT_TRUE(mesa.perguntasNoPreso.isEmpty() || fechamNoArquivoPreso().contains(nome))
        << "asked while the file was held: " << mesa.perguntasNoPreso.join('\n').toStdString();
    EXPECT_EQ(!ditasNaAbertura, fechamNoArquivoPreso().contains(nome))
        << (ditasNaAbertura ? "opens now: take it off the list"
                            : "closed on the held file where the others of its kind open: " + ditas.join('\n').toStdString());
    for (const QString& dita : ditasDepois)
        EXPECT_TRUE(!falaDoArquivoPreso(dita) && dita != TabelaFechada) << dita.toStdString();
    EXPECT_EQ(mostradosDepois.has_value(), caladasNoArquivoPreso().contains(nome))
        << "met the held file as it opened and said nothing of it";
    if (!mostradosDepois) return;
    std::optional<QStringList> mostradosNoLivre;
    ASSERT_TRUE(abreComoOBalconista(mesa, nome, [] {}, [&](ui::Form& janela) {
        ASSERT_TRUE(typing::showActive(janela));
        mostradosNoLivre = textosDa(janela);
    }));
    EXPECT_EQ(mostradosDepois, mostradosNoLivre) << "shows less once the file is free than opened on a free file";
}

INSTANTIATE_TEST_SUITE_P(Programa, AberturaDeCadaJanela, ::testing::ValuesIn(todasAsJanelas()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

namespace {

// A value of the field's kind that any column of it takes.
QVariant valorDoTipo(db::FieldType tipo) {
    switch (tipo) {
    case db::FieldType::Text:
    case db::FieldType::Memo: return QStringLiteral("1");
    case db::FieldType::Date:
    case db::FieldType::DateTime: return Clock::today();
    case db::FieldType::Time: return QTime(8, 0);
    case db::FieldType::Boolean: return false;
    default: return 1;
    }
}

// One row in every empty table of the file, each field holding a value of
// its kind: a list or report over any table has a line to show.
void umaLinhaEmCadaTabela(const db::Database& banco) {
    for (const QString& tabela : banco.tableNames()) {
        db::Recordset rs = banco.openTable(tabela);
        if (!rs.eof()) continue;
        rs.addNew();
        for (int i = 0; i < rs.fieldCount(); ++i) {
            db::Field campo = rs.field(i);
            campo = valorDoTipo(campo.type());
        }
        rs.update();
    }
}

// The lines a window's lists show.
int linhasMostradas(const ui::Form& janela) {
    int linhas = 0;
    for (const QAbstractItemView* lista : janela.findChildren<QAbstractItemView*>())
        if (lista->model()) linhas += lista->model()->rowCount();
    return linhas;
}

class LinhasDeCadaJanela : public AberturaDeCadaJanela {};

}  // namespace

// Every window opened as a clerk opens it while another desk holds the file,
// on a file with a row in every table: once the file is free and the clerk
// comes back to it, it lists as many lines as it lists opened on a free file.
TEST_P(LinhasDeCadaJanela, OpenedOnAHeldFileItListsOnceTheClerkComesBackWhatAFreeOpeningLists) {
    const QString nome = QString::fromStdString(GetParam());
    umaLinhaEmCadaTabela(teste.banco());
    std::optional<int> noLivre;
    ASSERT_TRUE(abreComoOBalconista(mesa, nome, [] {}, [&](ui::Form& janela) {
        ASSERT_TRUE(typing::showActive(janela));
        noLivre = linhasMostradas(janela);
    })) << "the opening never ended";
    // A window that lists nothing here has nothing to come back to.
    if (noLivre.value_or(0) == 0) return;
    std::optional<int> depois;
    ASSERT_TRUE(abreComoOBalconista(mesa, nome, [&] { mesa.preso.emplace(teste); }, [&](ui::Form& janela) {
        mesa.solta();
        ASSERT_TRUE(typing::showActive(janela));
        voltaA(janela);
        depois = linhasMostradas(janela);
    })) << "the opening never ended";
    mesa.solta();
    // A window that closes on the held file is held by the opening sweep.
    if (!depois) return;
    EXPECT_GE(*depois, *noLivre) << "lists fewer lines once the file is free than opened on a free file";
}

INSTANTIATE_TEST_SUITE_P(Programa, LinhasDeCadaJanela, ::testing::ValuesIn(todasAsJanelas()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

namespace {

// A code box left by Tab in a window opened while another desk held the
// file, once the file is free: what it shows, where the focus goes, what
// the clerk is told, and, where the rest is filled in, what the save stores.
struct CodigoAposAberturaPresa {
    const char* janela;
    std::function<void(const db::Database&)> cadastros;
    const char* digitado;  // typed into the box before Tab
    const char* numero;    // the box or label that shows the number
    const char* mostra;
    const char* foco;  // the control that holds the focus after Tab; none: any
    QStringList ditas;
    // Fills the rest of the entry before the save; none: nothing to save.
    std::function<void(ui::Form&)> completa;
    const char* gravado = "";  // the query that reads the code stored
};

void escreveEm(ui::Form& janela, std::initializer_list<std::pair<const char*, const char*>> caixas) {
    for (const auto& [nome, texto] : caixas)
        janela.findChild<QWidget*>(QString::fromLatin1(nome))->setProperty("text", QString::fromUtf8(texto));
}

QString textoDe(const ui::Form& janela, const char* nome) {
    const QObject* controle = janela.findChild<QObject*>(QString::fromLatin1(nome));
    return controle ? controle->property("text").toString() : QStringLiteral("(no %1)").arg(QString::fromLatin1(nome));
}

const CodigoAposAberturaPresa codigosAposAberturaPresa[] = {
    {"FrmGrupoFA",
     [](const db::Database& banco) {
         grava(banco, "GrupoF", {{"Codigo", "0001"}, {"Descricao", "Receitas"}, {"Tipo", "C"}});
     },
     "", "TxtCodigo", "0002", "CmdPesquisa", {},
     [](ui::Form& janela) {
         janela.findChild<QWidget*>(QStringLiteral("TxtDescricao"))->setFocus();
         escreveEm(janela, {{"TxtDescricao", "Despesas"}, {"TxtTipo", "D"}});
     },
     "SELECT Codigo FROM GrupoF WHERE Descricao = 'Despesas'"},
    {"FrmLancMotorista",
     [](const db::Database& banco) {
         grava(banco, "Motorista", {{"codigo", "0012"}, {"nome", "Rui Lopes"}});
         grava(banco, "Autorizacao", {{"codigo", "001"}, {"nome", "Ana Souza"}});
         grava(banco, "Historico", {{"Codigo", "053"}, {"Descricao", "Comissao Frete Motorista"}, {"Tipo", "C"}});
     },
     "", "TxtCodigo", "000001", "TxtMotorista", {},
     [](ui::Form& janela) {
         escreveEm(janela, {{"TxtMotorista", "0012"}, {"TxtAutoriza", "001"}, {"TxtHistorico", "053"},
                            {"TxtValor", "10,00"}, {"TxtData", "05/03/2026"}});
     },
     "SELECT Codigo FROM LancMotorista"},
    {"FrmMovOcorencia", [](const db::Database&) {}, "1,5", "TxtCodigo", "", "TxtCodigo",
     {QStringLiteral("Atenção!!! Você deve preencher o codigo do cliente de um registro novo.")}, {}},
    {"FrmOS", [](const db::Database&) {}, "", "LblCodigo", "000001", nullptr, {}, {}},
};

class CodigoAposAbertura : public ::testing::Test {
protected:
    void SetUp() override { RegistraTodasAsJanelas(); }

    ComAGuardaDoPrograma guarda;
    BancoDeTeste teste;
    MesaDoBalconista mesa;
};

}  // namespace

// Each numbered box of a window opened while another desk held the file
// behaves, once the file is free, as on a free opening: Tab proposes the
// next number and moves on (the service order shows its number as a box is
// left), and the save stores the number shown; the occurrences' customer
// box refuses a text that is no code on Tab as Enter refuses it.
TEST_F(CodigoAposAbertura, EachCodeBoxOpenedOnAHeldFileIsLeftByTabOnceFreeAsOnAFreeOpening) {
    for (const CodigoAposAberturaPresa& c : codigosAposAberturaPresa) {
        SCOPED_TRACE(c.janela);
        c.cadastros(teste.banco());
        std::optional<QString> mostrado;
        ASSERT_TRUE(abreComoOBalconista(mesa, QString::fromLatin1(c.janela), [&] { mesa.preso.emplace(teste); },
                                        [&](ui::Form& janela) {
            mesa.solta();
            ASSERT_TRUE(typing::showActive(janela));
            typing::type(QString::fromUtf8(c.digitado));
            const qsizetype vistas = mesa.messageTexts().size();
            typing::press(Qt::Key_Tab);
            mostrado = textoDe(janela, c.numero);
            EXPECT_EQ(*mostrado, QString::fromLatin1(c.mostra));
            const QWidget* foco = QApplication::focusWidget();
            if (c.foco) {
                EXPECT_EQ(foco ? foco->objectName() : QString(), QString::fromLatin1(c.foco));
            }
            EXPECT_EQ(mesa.messageTexts().mid(vistas), c.ditas);
            if (!c.completa) return;
            c.completa(janela);
            clica(*janela.findChild<QAbstractButton*>(QStringLiteral("CmdGravar")));
        })) << "the opening never ended";
        if (c.completa) {
            EXPECT_EQ(linhasDe(teste.banco(), QString::fromLatin1(c.gravado)), QStringList{mostrado.value_or("")});
        }
    }
}

namespace {

// What a window shows a clerk: every named control, shown or hidden, usable
// or not, what its box or label says, whether it is checked, the lines of its
// lists, and where the focus is.
QStringList oQueMostra(const ui::Form& janela) {
    QStringList linhas{janela.isVisible() ? QStringLiteral("window shown") : QStringLiteral("window closed")};
    for (const QWidget* w : janela.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        QString linha = w->objectName() + (w->isVisibleTo(&janela) ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        if (!w->isEnabled()) linha += QStringLiteral(" off");
        if (const auto* caixa = qobject_cast<const QLineEdit*>(w)) linha += QStringLiteral(": ") + caixa->text();
        if (const auto* rotulo = qobject_cast<const QLabel*>(w)) linha += QStringLiteral(": ") + rotulo->text();
        if (const auto* botao = qobject_cast<const QAbstractButton*>(w); botao && botao->isChecked())
            linha += QStringLiteral(" checked");
        if (const auto* lista = qobject_cast<const QAbstractItemView*>(w); lista && lista->model())
            linha += QStringLiteral(" %1 lines").arg(lista->model()->rowCount());
        linhas << linha;
    }
    const QWidget* foco = QApplication::focusWidget();
    linhas << QStringLiteral("focus: ") + (foco && foco->window() == &janela ? foco->objectName() : QString());
    return linhas;
}

// A window, the rows its file holds and how its opener makes it (none: by
// its name, as the menu opens it).
struct JanelaAberta {
    const char* nome;
    std::function<void(const db::Database&)> cadastros;
    ui::FormFactory fabrica;
};

void PrintTo(const JanelaAberta& j, std::ostream* os) { *os << j.nome; }

const JanelaAberta janelasAbertas[] = {
    {"FrmLancMotorista", [](const db::Database&) {}, {}},
    {"FrmNatureza", [](const db::Database&) {}, {}},
    {"FrmFatura", [](const db::Database&) {}, {}},
    {"FrmPreco",
     [](const db::Database& banco) {
         grava(banco, "ProdutoAtualizar", {{"Codigo", "00000001"}, {"Nome", "Vela"}});
     },
     {}},
    {"FrmMostraPreco",
     [](const db::Database& banco) {
         grava(banco, "TabelaPreco",
               {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"ValorUnitario", "12,50"}, {"Preco2", "11,00"}});
     },
     [] {
         auto chooser = std::make_unique<FrmMostraPreco>();
         chooser->setChamador({.produto = QStringLiteral("00000001")});
         return std::unique_ptr<ui::Form>(std::move(chooser));
     }},
};

class AberturaPresaELivre : public ::testing::TestWithParam<JanelaAberta> {
protected:
    void SetUp() override {
        RegistraTodasAsJanelas();
        GetParam().cadastros(teste.banco());
    }

    // The window opened as the menu opens it (or as its opener makes it),
    // `presa` while another desk holds the file, which it lets go once the
    // window is shown; the clerk comes back to it and presses Tab. What it
    // then shows, and what it said but for the held file.
    std::pair<QStringList, QStringList> abreEVolta(bool presa) {
        const JanelaAberta& j = GetParam();
        const QString nome = QString::fromLatin1(j.nome);
        std::unique_ptr<ui::Form> feita = j.fabrica ? j.fabrica() : nullptr;
        const std::function<void()> abre = feita ? std::function<void()>([&] { feita->showModal(); })
                                                 : std::function<void()>([nome] { ui::showModalForm(nome); });
        const qsizetype vistas = mesa.messageTexts().size();
        if (presa) mesa.preso.emplace(teste);
        QStringList mostra;
        AbreComoOMenu(mesa, nome, abre, [&](ui::Form& janela) {
            mesa.solta();
            voltaA(janela);
            if (janela.isVisible()) typing::press(Qt::Key_Tab);
            mostra = oQueMostra(janela);
        });
        mesa.solta();
        EXPECT_FALSE(mostra.isEmpty()) << "not shown";
        QStringList ditas = mesa.messageTexts().mid(vistas);
        ditas.removeIf(falaDoArquivoPreso);
        return {mostra, ditas};
    }

    ComAGuardaDoPrograma guarda;
    BancoDeTeste teste;
    MesaDoBalconista mesa;
};

}  // namespace

// A window opened while another desk held the file is, once the file is free
// and the clerk comes back to it, what it is opened on a free file: the same
// commands usable, the same boxes filled, the same panels shown, the same
// things said.
TEST_P(AberturaPresaELivre, OnceFreeAHeldOpeningIsWhatAFreeOpeningIs) {
    const auto [mostraPresa, ditasPresa] = abreEVolta(true);
    const auto [mostraLivre, ditasLivre] = abreEVolta(false);
    EXPECT_EQ(mostraPresa.join('\n').toStdString(), mostraLivre.join('\n').toStdString());
    EXPECT_EQ(ditasPresa.join('\n').toStdString(), ditasLivre.join('\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Janelas, AberturaPresaELivre, ::testing::ValuesIn(janelasAbertas),
                         [](const ::testing::TestParamInfo<JanelaAberta>& info) { return std::string(info.param.nome); });

namespace {

// The window classes the program's sources declare: every class derived, step
// by step, from ui::Form, but for the bases other windows derive from.
std::set<QString> classesDeJanela() {
    static const QRegularExpression declaracao(
        QStringLiteral(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:\w+::)*(\w+))"));
    std::map<QString, QString> baseDe;
    QDirIterator arquivos(QStringLiteral(PASTA_FONTES), {QStringLiteral("*.h")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        QFile arquivo(arquivos.next());
        if (!arquivo.open(QIODevice::ReadOnly)) continue;
        const QString texto = QString::fromUtf8(arquivo.readAll());
        for (auto achada = declaracao.globalMatch(texto); achada.hasNext();) {
            const QRegularExpressionMatch m = achada.next();
            baseDe[m.captured(1)] = m.captured(2);
        }
    }
    const auto eJanela = [&](QString classe) {
        for (int passo = 0; passo < 10 && baseDe.contains(classe); ++passo)
            if ((classe = baseDe[classe]) == QStringLiteral("Form")) return true;
        return false;
    };
    std::set<QString> bases;
    for (const auto& [classe, base] : baseDe) bases.insert(base);
    std::set<QString> janelas;
    for (const auto& [classe, base] : baseDe)
        if (eJanela(classe) && !bases.contains(classe)) janelas.insert(classe);
    return janelas;
}

QString classeDa(const ui::Form& janela) {
    int estado = 0;
    char* nome = abi::__cxa_demangle(typeid(janela).name(), nullptr, nullptr, &estado);
    const QString classe = QString::fromUtf8(nome ? nome : typeid(janela).name()).section(QStringLiteral("::"), -1);
    std::free(nome);
    return classe;
}

// The windows the opening sweep cannot open as their opener does, and why.
const std::map<QString, const char*>& foraDaAbertura() {
    static const std::map<QString, const char*> todas = {
        {"PreviewWindow", "the print layer's preview of a document already drawn: it reads no table"},
    };
    return todas;
}

}  // namespace

// No window is left out of the opening sweep unseen: every window class of
// the sources is one the sweep opens, or is named with why.
TEST(AberturaDeCadaJanelaNaFonte, EveryWindowOfTheSourcesIsOpenedByTheSweepOrNamedWithWhy) {
    BancoDeTeste teste;
    teste.banco();
    ui::ScriptedDesktop mesa;
    std::set<QString> abertas;
    for (const std::string& nome : todasAsJanelas()) {
        std::unique_ptr<ui::Form> feita;
        aberturaDe(QString::fromStdString(nome), feita);
        if (!feita) feita = ui::createForm(QString::fromStdString(nome));
        ASSERT_TRUE(feita) << nome;
        abertas.insert(classeDa(*feita));
    }
    QStringList esquecidas;
    for (const QString& classe : classesDeJanela())
        if (!abertas.contains(classe) && !foraDaAbertura().contains(classe)) esquecidas << classe;
    EXPECT_TRUE(esquecidas.isEmpty()) << esquecidas.join(' ').toStdString();
    for (const auto& [classe, porque] : foraDaAbertura()) EXPECT_FALSE(abertas.contains(classe)) << classe.toStdString();
}
