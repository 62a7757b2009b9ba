#include "AbreComoOMenu.h"
#include "ArquivoPresoContado.h"
#include "CasosConhecidos.h"
#include "Clique.h"
#include "ComAGuardaDoPrograma.h"
#include "JanelasNumeradas.h"
#include "TelaDaJanela.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Label.h"
#include "registries/Numeracao.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>

namespace {

const QString ArquivoOcupado =
    QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");

bool falaDeNumeroTomado(const QStringList& ditas) {
    return std::any_of(ditas.begin(), ditas.end(),
                       [](const QString& dita) { return dita.contains(QStringLiteral("foi usado por outro usuário")); });
}

}  // namespace

// A numbered window left out of the sweeps is a window of the program the
// sweeps do not try: one in no table, or one kept to new entries, saying why.
TEST(CadaJanelaNumerada, EveryWindowLeftOutOfTheSweepsIsOneTheyDoNotTry) {
    RegistraTodasAsJanelas();
    const QStringList registradas = ui::registeredForms();
    QStringList naTabela;
    for (const JanelaNumerada& j : todasAsNumeradas()) {
        naTabela << j.nome;
        if (j.soEntradasNovas) {
            EXPECT_TRUE(registradas.contains(j.nome)) << j.nome.toStdString() << " is no window of the program";
        }
    }
    QStringList varridas;
    for (const JanelaNumerada& j : janelasNumeradas()) varridas << j.nome;
    for (const auto& [nome, razao] : numeradasForaDaTabela()) {
        EXPECT_TRUE(registradas.contains(nome)) << nome.toStdString() << " is no window of the program";
        EXPECT_FALSE(naTabela.contains(nome)) << nome.toStdString() << " has a row now: take it off the list";
        EXPECT_FALSE(varridas.contains(nome)) << nome.toStdString() << " is swept now: take it off the list";
    }
}

// In every numbered window, a stored number typed while another desk holds
// the file and confirmed, then an entry typed once the file is free and
// saved: the save neither stores the number read on the held file as a new
// entry nor says another desk took it. The same entry under the number the
// window proposes is stored, so that the entry typed is one the window saves.
TEST(CadaJanelaNumerada, AStoredNumberTypedOnAHeldFileIsNeitherANewEntryNorTakenByAnother) {
    RegistraTodasAsJanelas();
    for (const JanelaNumerada& j : janelasNumeradas()) {
        SCOPED_TRACE(j.nome.toStdString());
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        // The save that refuses the number says so with one button: the
        // answers queued for a save's questions wait for the save that asks.
        mesa.answerQuestionsOnly(true);
        NumeradaAberta aberta(j, teste);
        ASSERT_TRUE(aberta.janela->load()) << mesa.messageTexts().join('\n').toStdString();
        ASSERT_TRUE(typing::showActive(*aberta.janela));
        {
            ArquivoPresoContado preso(teste);
            aberta.digitaONumero();
            ASSERT_GT(preso.encontros(), 0) << "the number typed was never read on the held file";
        }
        aberta.preencheAEntrada();
        const qsizetype ditas = mesa.messageTexts().size();
        aberta.antesDeGravar(mesa);
        aberta.botao("CmdGravar").click();
        EXPECT_EQ(aberta.entradas(), 1) << "the number read on the held file was stored as a new entry";
        EXPECT_FALSE(falaDeNumeroTomado(mesa.messageTexts().mid(ditas))) << mesa.messageTexts().join('\n').toStdString();
        // The number box entered again, emptied and confirmed: the window proposes its next number.
        if (j.perguntaAoDescartar) mesa.queueAnswer(ui::vbYes);
        aberta.controle(j.caixaMudada).setFocus();
        aberta.codigo().setFocus();
        aberta.codigo().clear();
        typing::press(Qt::Key_Return);
        aberta.preencheAEntrada();
        aberta.antesDeGravar(mesa);
        aberta.botao("CmdGravar").click();
        EXPECT_EQ(aberta.entradas(), 2) << "the entry typed is not one the window saves: "
                                         << mesa.messageTexts().join('\n').toStdString();
    }
}

// In every numbered window opened while another desk holds the file, once
// the file is free: a stored number typed shows its entry (Gravar off,
// Alterar on), and a change of it is stored over it, no copy under a new
// number.
TEST(CadaJanelaNumerada, AWindowOpenedOnAHeldFileChangesAStoredEntryOnceFree) {
    RegistraTodasAsJanelas();
    for (const JanelaNumerada& j : janelasNumeradas()) {
        SCOPED_TRACE(j.nome.toStdString());
        const ComAGuardaDoPrograma guarda;
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        NumeradaAberta aberta(j, teste);
        bool abriu = false;
        {
            // The other desk lets go the moment the window's opening meets it,
            // while the window is still trying its tables.
            const ArquivoPresoUmEncontro preso(teste);
            abriu = aberta.janela->load();
            ASSERT_TRUE(preso.encontrado()) << "the window never met the held file";
        }
        ASSERT_TRUE(mesa.messageTexts().contains(ArquivoOcupado)) << "the window met the held file and said nothing";
        EXPECT_TRUE(abriu) << "opened on a held file, the window closed: " << mesa.messageTexts().join('\n').toStdString();
        if (!abriu) continue;
        ASSERT_TRUE(typing::showActive(*aberta.janela));
        aberta.digitaONumero();
        EXPECT_EQ(aberta.codigo().text(), aberta.numero());
        EXPECT_FALSE(aberta.botao("CmdGravar").isEnabled());
        EXPECT_TRUE(aberta.botao("CmdAlterar").isEnabled());
        aberta.preencheAEntrada();
        aberta.controle(j.caixaMudada).setProperty("text", QStringLiteral("Mudada"));
        aberta.antesDeGravar(mesa);
        aberta.botao("CmdAlterar").click();
        EXPECT_EQ(aberta.entradas(), 1) << mesa.messageTexts().join('\n').toStdString();
        EXPECT_EQ(aberta.guardado(j.colunaMudada).toString().toUpper(), QStringLiteral("MUDADA"))
            << mesa.messageTexts().join('\n').toStdString();
    }
}

// A code that is no code: nothing but zeros.
bool soZeros(const QString& codigo) {
    return !codigo.isEmpty() && std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c == u'0'; });
}

// In every numbered window opened while another desk holds the file (one
// busy message), once the file is free: the number box shows no number a
// proposal read on the held file left there (none of zeros, not the stored
// entry's), and left by the clerk it proposes none either; the entry then
// typed and saved is stored under the next free number, the stored entry
// kept as it was and no number said taken by another desk.
TEST(CadaJanelaNumerada, AProposalMadeOnAHeldFileIsMadeAgainOnceFreeAndNeverStored) {
    RegistraTodasAsJanelas();
    for (const JanelaNumerada& j : janelasNumeradas()) {
        SCOPED_TRACE(j.nome.toStdString());
        const ComAGuardaDoPrograma guarda;
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        NumeradaAberta aberta(j, teste);
        // The first number stored too: a window that starts its proposals there shows it.
        QVariantMap primeira = j.guardada;
        for (QVariant& valor : primeira)
            if (valor == QVariant(QStringLiteral("GUARDADO"))) valor = QStringLiteral("PRIMEIRO");
        primeira[j.campo] = FormataCodigo(1, j.largura);
        grava(teste.banco(), j.tabela, primeira);
        bool abriu = false;
        {
            // Opened and shown on the held file, as the clerk opens it.
            ArquivoPresoContado preso(teste);
            abriu = aberta.janela->load();
            ASSERT_GT(preso.encontros(), 0) << "the window never met the held file";
            ASSERT_TRUE(abriu) << mesa.messageTexts().join('\n').toStdString();
            ASSERT_TRUE(typing::showActive(*aberta.janela));
        }
        const auto confereONumero = [&](const char* quando) {
            const QString mostrado = aberta.codigo().text();
            EXPECT_FALSE(soZeros(mostrado)) << quando << ": " << mostrado.toStdString();
            EXPECT_NE(mostrado, aberta.numero()) << quando;
            EXPECT_NE(mostrado, FormataCodigo(1, j.largura)) << quando;
        };
        confereONumero("opened");
        // The clerk leaves the number box, where the window left the focus or entering it first.
        if (QApplication::focusWidget() != &aberta.codigo()) aberta.codigo().setFocus();
        confereONumero("entered");
        typing::press(Qt::Key_Tab);
        confereONumero("left");
        // The entry typed, the clerk going through its first box to the one it changes.
        aberta.preencheAEntrada();
        aberta.controle(j.entrada.front().first).setFocus();
        aberta.controle(j.caixaMudada).setFocus();
        confereONumero("typed");
        const qsizetype ditas = mesa.messageTexts().size();
        aberta.antesDeGravar(mesa);
        EXPECT_TRUE(aberta.botao("CmdGravar").isEnabled()) << aberta.codigo().text().toStdString();
        aberta.botao("CmdGravar").click();
        const QStringList depois = mesa.messageTexts().mid(ditas);
        EXPECT_EQ(aberta.entradas(), 3) << depois.join('\n').toStdString();
        EXPECT_FALSE(falaDeNumeroTomado(depois)) << depois.join('\n').toStdString();
        db::Recordset codigos = teste.banco().openRecordset(QStringLiteral("SELECT %1 FROM %2").arg(j.campo, j.tabela));
        QStringList guardados;
        for (; !codigos.eof(); codigos.moveNext()) guardados << codigos.field(0).toString();
        EXPECT_TRUE(guardados.contains(FormataCodigo(6, j.largura))) << guardados.join(' ').toStdString();
        for (const QString& codigo : guardados) EXPECT_FALSE(soZeros(codigo) || codigo.isEmpty());
        EXPECT_EQ(aberta.guardado(j.colunaMudada).toString(), QStringLiteral("GUARDADO"));
    }
}

namespace {

// What one save of a numbered window said and stored: the rows it added to
// the window's table, each column but the number as it reads, and the
// messages from the press on.
struct SalvoUmaVez {
    QStringList ditas;
    QStringList linhas;
};

// The rows of the window's table by their number, each column but the
// number as it reads.
std::map<QString, QString> linhasDa(BancoDeTeste& teste, const JanelaNumerada& j) {
    std::map<QString, QString> linhas;
    for (db::Recordset rs = teste.banco().openRecordset(QStringLiteral("SELECT * FROM ") + j.tabela); !rs.eof();
         rs.moveNext()) {
        QStringList colunas;
        for (int i = 0; i < rs.fieldCount(); ++i)
            if (rs.field(i).name().compare(j.campo, Qt::CaseInsensitive) != 0)
                colunas << rs.field(i).name() + '=' + rs.field(i).toString();
        linhas[rs[j.campo].toString()] = colunas.join('|');
    }
    return linhas;
}

// The rows a save added to the window's table.
QStringList novasLinhas(const std::map<QString, QString>& antes, const std::map<QString, QString>& depois) {
    QStringList novas;
    for (const auto& [numero, linha] : depois)
        if (!antes.contains(numero)) novas << linha;
    return novas;
}

// A desk that drops the entry on screen whenever the window asks, as the
// clerk starting a new entry does, whether or not the window thinks it changed.
class MesaQueDescarta : public ui::ScriptedDesktop {
public:
    int messageBox(const QString& text, int style, const QString& title) override {
        if (text == QStringLiteral("Atenção!!! Deseja cancelar as alterações realizadas neste registro?")) {
            ScriptedDesktop::messageBox(text, style, title);
            return ui::vbYes;
        }
        return ScriptedDesktop::messageBox(text, style, title);
    }
};

// Boxes of the entries the kept-code sweep below does not compare, and why.
const char* foraDaComparacao(const QString& janela, const QString& caixa) {
    static const std::map<std::pair<QString, QString>, const char*> todas = {
        {{"FrmPlanoConta", "TxtDescricao"},
         "Tab goes from the description to the code box, which starts a new account (the entry cleared, the next "
         "number proposed), where Enter goes on to the parent: the two keys lead to different entries whether or "
         "not the file is held, and the description is no code"},
        {{"FrmLancCliente", "TxtData"},
         "Tab goes from the date to the number box, which starts a new entry (the entry cleared, the next number "
         "proposed), where Enter goes on to the instalment: the two keys lead to different entries whether or not "
         "the file is held, and the date is no code"},
    };
    const auto razao = todas.find({janela, caixa});
    return razao != todas.end() ? razao->second : nullptr;
}

// The boxes of the window's entry whose Tab reads the file: each box of the
// entry (a code, a bank account's chained boxes, a masked document, a name
// box that finds its entry by the name typed) typed again in one window and
// left by Tab on a held file.
std::vector<std::size_t> caixasQueLeemAoSair(const JanelaNumerada& j) {
    BancoDeTeste teste;
    MesaQueDescarta mesa;
    NumeradaAberta aberta(j, teste);
    const bool abriu = aberta.janela->load() && typing::showActive(*aberta.janela);
    EXPECT_TRUE(abriu) << "does not open: " << mesa.messageTexts().join('\n').toStdString();
    if (!abriu) return {};
    // A new entry started as the save below starts it: Enter in the emptied code box.
    aberta.controle(j.caixaMudada).setFocus();
    aberta.codigo().setFocus();
    aberta.codigo().clear();
    typing::press(Qt::Key_Return);
    std::vector<std::size_t> leem;
    for (std::size_t i = 0; i < j.entrada.size(); ++i) {
        auto* caixa = aberta.janela->findChild<ui::TextBox*>(j.entrada[i].first);
        if (!caixa || caixa->isReadOnly()) continue;
        // The whole entry again: a box emptied before may have cleared the screen (the company's legal name).
        aberta.preencheAEntrada();
        caixa->setFocus();
        if (!caixa->hasFocus()) continue;
        caixa->clear();
        ArquivoPresoContado preso(teste);
        typing::type(j.entrada[i].second);
        typing::press(Qt::Key_Tab);
        if (preso.encontros() > 0 && !foraDaComparacao(j.nome, caixa->objectName())) leem.push_back(i);
    }
    return leem;
}

}  // namespace

// In every numbered window with a whole entry, each box of the entry whose
// leaving reads the file (a code, a bank account's chained boxes, a masked
// document's check, a name box) typed again, the name shown beside it
// emptied, and left by Tab while another desk holds the file, the file let
// go and the entry saved: the save says and stores what it says and stores
// when the same box is confirmed by Enter on the free file, so that a write
// that stores a name it did not fill stores it empty and fails here. A box whose Tab reads nothing of
// the file has nothing left unread and is passed by (see caixasQueLeemAoSair).
TEST(CadaJanelaNumerada, ABoxLeftByTabOnAHeldFileIsSavedAsEnterOnAFreeFileSavesIt) {
    RegistraTodasAsJanelas();
    // One new entry of the window on a file of its own, the entry's box `i`
    // typed again and left by Tab on a held file or by Enter on a free one,
    // then saved; none when the box cannot be entered or its Tab read nothing.
    const auto salva = [](const JanelaNumerada& j, std::size_t i, bool tabNoArquivoPreso) -> std::optional<SalvoUmaVez> {
        BancoDeTeste teste;
        MesaQueDescarta mesa;
        NumeradaAberta aberta(j, teste);
        EXPECT_TRUE(aberta.janela->load()) << mesa.messageTexts().join('\n').toStdString();
        EXPECT_TRUE(typing::showActive(*aberta.janela));
        aberta.controle(j.caixaMudada).setFocus();
        aberta.codigo().setFocus();
        aberta.codigo().clear();
        typing::press(Qt::Key_Return);
        aberta.preencheAEntrada();
        auto& caixa = aberta.controle<ui::TextBox>(j.entrada[i].first);
        // The name beside the code, shown by the code confirmed, starts empty as the code does.
        auto* nome = i + 1 < j.entrada.size() ? aberta.janela->findChild<ui::Label*>(j.entrada[i + 1].first) : nullptr;
        caixa.setFocus();
        // A box that waits for one before it is the window's own affair.
        if (!caixa.hasFocus()) return std::nullopt;
        caixa.clear();
        if (nome) nome->clear();
        {
            std::optional<ArquivoPresoContado> preso;
            if (tabNoArquivoPreso) preso.emplace(teste);
            typing::type(j.entrada[i].second);
            typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
            if (preso && preso->encontros() == 0) return std::nullopt;
        }
        // What the code emptied as it was confirmed (a group's subgroup) is typed again.
        for (const auto& [outra, texto] : j.entrada)
            if (outra != caixa.objectName() && (!nome || outra != nome->objectName()) &&
                aberta.controle(outra).property("text").toString().isEmpty())
                aberta.controle(outra).setProperty("text", texto);
        const qsizetype ditas = mesa.messageTexts().size();
        const std::map<QString, QString> antes = linhasDa(teste, j);
        aberta.antesDeGravar(mesa);
        aberta.botao("CmdGravar").click();
        // Each run has a folder of its own, which a message may name.
        QStringList ditasDaGravacao = mesa.messageTexts().mid(ditas);
        ditasDaGravacao.replaceInStrings(teste.pasta(), QStringLiteral("<pasta>"));
        return SalvoUmaVez{ditasDaGravacao, novasLinhas(antes, linhasDa(teste, j))};
    };
    int comparadas = 0;
    std::set<std::pair<QString, QString>> alcancadas;
    for (const JanelaNumerada& j : janelasNumeradas()) {
        SCOPED_TRACE(j.nome.toStdString());
        for (const std::size_t i : caixasQueLeemAoSair(j)) {
            SCOPED_TRACE(j.entrada[i].first.toStdString());
            const std::optional<SalvoUmaVez> peloTab = salva(j, i, true);
            const std::optional<SalvoUmaVez> peloEnter = salva(j, i, false);
            ASSERT_TRUE(peloTab && peloEnter);
            ++comparadas;
            alcancadas.insert({j.nome, j.entrada[i].first});
            EXPECT_FALSE(peloEnter->linhas.isEmpty())
                << "the entry typed is not one the window saves: " << peloEnter->ditas.join('\n').toStdString();
            EXPECT_EQ(peloTab->ditas, peloEnter->ditas) << peloTab->ditas.join('\n').toStdString();
            EXPECT_EQ(peloTab->linhas, peloEnter->linhas) << "by Tab:   " << peloTab->linhas.join('\n').toStdString()
                                                          << "\nby Enter: " << peloEnter->linhas.join('\n').toStdString();
        }
    }
    EXPECT_GT(comparadas, 0);
    // Among them the boxes that are no single code box: a bank account's
    // chained bank and agency, a masked document checked on leaving, a name
    // box that finds its entry by the name typed.
    for (const auto& [janela, caixa] : {std::pair<QString, QString>{"FrmFornecedor", "TxtBanco"},
                                        {"FrmFornecedor", "TxtAgencia"}, {"FrmFornecedor", "TxtCnpj"},
                                        {"FrmEmpresa", "TxtBanco"}, {"FrmEmpresa", "TxtAgencia"},
                                        {"FrmEmpresa", "TxtConta"},
                                        {"FrmLancFuncionario", "TxtDescCliente"}}) {
        EXPECT_TRUE(alcancadas.contains({janela, caixa}))
            << janela.toStdString() << " " << caixa.toStdString() << " is not compared";
    }
}

namespace {

// How the clerk leaves the code box after typing a code into it.
struct CodigoELeva {
    const char* codigo;
    Qt::Key tecla;
    const char* nome;
};

// A code the window stored ("5"), a free one below the next ("1") and one above
// it ("7"), each left by Tab and confirmed by Enter.
const CodigoELeva codigosDigitados[] = {
    {"1", Qt::Key_Tab, "\"1\" left by Tab"},     {"1", Qt::Key_Return, "\"1\" confirmed by Enter"},
    {"5", Qt::Key_Tab, "\"5\" left by Tab"},     {"5", Qt::Key_Return, "\"5\" confirmed by Enter"},
    {"7", Qt::Key_Tab, "\"7\" left by Tab"},     {"7", Qt::Key_Return, "\"7\" confirmed by Enter"},
};

// The window opened by its name as the menu opens it over its entry 5, the code
// box clicked into, `c`'s code typed and left its way, another desk holding the
// file from before the click until after the key when `presa`; then, free, the
// entry typed (each of its boxes clicked into and filled) and Gravar
// clicked. What the save said and the rows it added.
SalvoUmaVez gravaAposOCodigo(const JanelaNumerada& j, const CodigoELeva& c, bool presa) {
    BancoDeTeste teste;
    MesaQueDescarta mesa;
    guardaANumerada(teste, j);
    SalvoUmaVez salvo;
    const std::map<QString, QString> antes = linhasDa(teste, j);
    AbreComoOMenu(mesa, j.nome, [&](ui::Form& janela) {
        auto* caixa = janela.findChild<ui::TextBox*>(j.caixa);
        ASSERT_TRUE(caixa);
        {
            std::optional<ArquivoPresoContado> preso;
            if (presa) preso.emplace(teste);
            clicaNaMesa(*caixa);
            caixa->selectAll();
            typing::type(QString::fromLatin1(c.codigo));
            typing::press(c.tecla);
        }
        for (const auto& [nome, texto] : j.entrada) {
            auto* controle = janela.findChild<QWidget*>(nome);
            auto* caixaDaEntrada = qobject_cast<ui::TextBox*>(controle);
            if (caixaDaEntrada && caixaDaEntrada->isVisible() && caixaDaEntrada->isEnabled() && !caixaDaEntrada->isReadOnly())
                clicaNaMesa(*caixaDaEntrada);
            controle->setProperty("text", texto);
        }
        if (j.aoGravar) j.aoGravar(janela, mesa);
        const qsizetype vistas = mesa.messageTexts().size();
        clicaNaMesa(*janela.findChild<QWidget*>(QStringLiteral("CmdGravar")));
        salvo.ditas = mesa.messageTexts().mid(vistas);
        salvo.ditas.replaceInStrings(teste.pasta(), QStringLiteral("<pasta>"));
    });
    salvo.linhas = novasLinhas(antes, linhasDa(teste, j));
    for (const auto& [numero, linha] : linhasDa(teste, j))
        if (!antes.contains(numero)) salvo.linhas << QStringLiteral("stored as ") + numero;
    return salvo;
}

}  // namespace

// A numbered window named as its test reports it.
void PrintTo(const JanelaNumerada& j, std::ostream* os) { *os << j.nome.toStdString(); }

namespace {

class CodigoDaNumeradaNoPreso : public ::testing::TestWithParam<JanelaNumerada> {
protected:
    void SetUp() override { RegistraTodasAsJanelas(); }
};

std::vector<JanelaNumerada> numeradasPeloNome() {
    RegistraTodasAsJanelas();
    return todasAsNumeradas();
}

}  // namespace

// In every numbered window opened by its name as the menu opens it, over its
// entry 5: the code box clicked into, a code typed (the one stored, a free one
// below the next, one above it) and left by Tab or confirmed by Enter while
// another desk holds the file from before the click until after the key; then,
// free, the entry typed and Gravar clicked: the save says and stores what the
// same gestures say and store on a free file, under the code they take there.
TEST_P(CodigoDaNumeradaNoPreso, ACodeLeftOnAHeldFileThenTheEntryTypedIsSavedAsOnAFreeFile) {
    for (const CodigoELeva& c : codigosDigitados) {
        const SalvoUmaVez livre = gravaAposOCodigo(GetParam(), c, false);
        const SalvoUmaVez presa = gravaAposOCodigo(GetParam(), c, true);
        QStringList faltas;
        if (presa.linhas != livre.linhas)
            faltas << QStringLiteral("stored otherwise than on a free file (said: %1):").arg(presa.ditas.join(" | ")) +
                          diferencaDasLinhas(livre.linhas, presa.linhas);
        if (presa.ditas != livre.ditas)
            faltas << QStringLiteral("said otherwise than on a free file:") + diferencaDasLinhas(livre.ditas, presa.ditas);
        confereCaso(GetParam().nome.toStdString() + " " + c.nome, faltas);
    }
}

INSTANTIATE_TEST_SUITE_P(Janelas, CodigoDaNumeradaNoPreso, ::testing::ValuesIn(numeradasPeloNome()),
                         [](const ::testing::TestParamInfo<JanelaNumerada>& info) { return info.param.nome.toStdString(); });
