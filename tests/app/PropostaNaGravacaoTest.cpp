#include "AbreComoOMenu.h"
#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "CaixasAlcancadas.h"
#include "Clique.h"
#include "JanelasNumeradas.h"
#include "Linhas.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Numeracao.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

using Caixas = std::vector<std::pair<QString, QString>>;

Caixas junta(Caixas a, const Caixas& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every window that proposes a number, its entry stored under
// NumeroGuardado before each test.
std::vector<JanelaNumerada> numeradas() {
    RegistraTodasAsJanelas();
    return todasAsNumeradas();
}

void preenche(ui::Form& janela, const Caixas& caixas) {
    for (const auto& [caixa, texto] : caixas) {
        QWidget* controle = janela.findChild<QWidget*>(caixa);
        if (!controle) throw std::logic_error(caixa.toStdString() + " is no control of the window");
        controle->setProperty("text", texto);
    }
}

// The entry typed as a clerk types it (a second one otherwise, `outra`) and
// saved by a click of Gravar; what its kept box held.
QString digitaEGrava(ui::Form& janela, ui::ScriptedDesktop& mesa, const JanelaNumerada& j, bool outra = false) {
    Caixas entrada = j.entrada;
    if (outra) entrada = junta(junta(entrada, j.outra), {{j.caixaMudada, QStringLiteral("Outra")}});
    preenche(janela, entrada);
    if (j.aoGravar) j.aoGravar(janela, mesa);
    const QString digitado = janela.findChild<QWidget*>(j.caixaMudada)->property("text").toString();
    clicaNaMesa(*janela.findChild<QWidget*>(QStringLiteral("CmdGravar")));
    // What the click set off runs as the desk goes on.
    QCoreApplication::processEvents();
    return digitado;
}

// The entries typed, stored one after the other under the numbers after the
// stored entry's, each as typed, the stored one kept; the held file told once
// at most.
void confereGravadas(BancoDeTeste& teste, const ui::ScriptedDesktop& mesa, const JanelaNumerada& j,
                     const QStringList& digitados) {
    const QStringList ditas = mesa.messageTexts();
    EXPECT_LE(std::count_if(ditas.begin(), ditas.end(), DizArquivoPreso), 1) << ditas.join('\n').toStdString();
    QStringList numeros;
    for (int i = 0; i <= digitados.size(); ++i) numeros << FormataCodigo(NumeroGuardado + i, j.largura);
    EXPECT_EQ(linhasDe(teste.banco(), QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(j.campo, j.tabela)), numeros)
        << ditas.join('\n').toStdString();
    for (int i = 0; i < digitados.size(); ++i) {
        const QStringList guardado = linhasDe(
            teste.banco(),
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'").arg(j.colunaMudada, j.tabela, j.campo, numeros[i + 1]));
        EXPECT_EQ(guardado.join(' ').toUpper(), digitados[i].toUpper()) << numeros[i + 1].toStdString();
    }
}

}  // namespace

// In every window that proposes a number, opened as the menu opens it: Enter
// in the number box while another desk holds the file (the box entered again
// where its Enter reads nothing), and the entry typed and saved once the
// file is free: stored with what was typed under the number after the stored
// entry's, nothing else stored, the busy message said once at most.
TEST(PropostaNaGravacao, AProposalThatMetAHeldFileAtEnterIsTheNextFreeNumberAtTheSave) {
    for (const JanelaNumerada& j : numeradas()) {
        SCOPED_TRACE(j.nome.toStdString());
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        guardaANumerada(teste, j);
        int encontros = 0;
        QStringList digitados;
        AbreComoOMenu(mesa, j.nome, [&](ui::Form& janela) {
            auto* numero = janela.findChild<ui::TextBox*>(j.caixa);
            ASSERT_TRUE(numero) << j.caixa.toStdString();
            {
                ArquivoPresoContado preso(teste);
                // An Enter on the proposal that reads nothing again is
                // followed by the clerk's coming back to the box, which
                // proposes anew.
                for (int vez = 0; vez < 2 && preso.encontros() == 0; ++vez) {
                    numero->setFocus();
                    typing::press(Qt::Key_Return);
                }
                encontros = preso.encontros();
            }
            digitados << digitaEGrava(janela, mesa, j);
        });
        EXPECT_GT(encontros, 0) << "the number box never read the held file";
        confereGravadas(teste, mesa, j, digitados);
    }
}

// In every window that proposes a number, opened as the menu opens it: an
// entry saved while another desk takes the file right after its commit and
// keeps it through the Enter that begins the next entry in the number box,
// and the next entry typed and saved once the file is free.
TEST(PropostaNaGravacao, AProposalThatMetAHeldFileAfterASaveIsTheNextFreeNumberAtTheNextSave) {
    for (const JanelaNumerada& j : numeradas()) {
        SCOPED_TRACE(j.nome.toStdString());
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        guardaANumerada(teste, j);
        bool tomado = false;
        QStringList digitados;
        AbreComoOMenu(mesa, j.nome, [&](ui::Form& janela) {
            auto* numero = janela.findChild<ui::TextBox*>(j.caixa);
            ASSERT_TRUE(numero) << j.caixa.toStdString();
            numero->setFocus();
            typing::press(Qt::Key_Return);
            {
                ArquivoPresoAposGravar preso(teste);
                digitados << digitaEGrava(janela, mesa, j);
                // The clerk back in the window a save's closing window left.
                if (!janela.isActiveWindow()) typing::showActive(janela);
                numero->setFocus();
                typing::press(Qt::Key_Return);
                tomado = preso.preso();
            }
            digitados << digitaEGrava(janela, mesa, j, true);
        });
        EXPECT_TRUE(tomado) << "the first save never met the held file after its commit";
        confereGravadas(teste, mesa, j, digitados);
    }
}

// Every window whose own code writes a proposal into its number box is one
// of those tried above or named with why: a window that comes to propose a
// number comes into the table.
TEST(PropostaNaGravacao, EveryWindowThatProposesANumberIsTried) {
    static const QRegularExpression propoe(
        QStringLiteral(R"(escreveProposta\(|proposta_\.escreve\(|numeraPor\(|propoeCodigo\(\*)"));
    QStringList tentadas;
    for (const JanelaNumerada& j : numeradas()) tentadas << j.nome;
    for (const auto& [nome, porque] : numeradasForaDaTabela()) {
        EXPECT_TRUE(ui::isFormRegistered(nome)) << nome.toStdString() << " is no window of the program";
        tentadas << nome;
    }
    QStringList fora;
    for (QDirIterator fontes(QStringLiteral(PASTA_FONTES), {QStringLiteral("Frm*.cpp")}, QDir::Files,
                             QDirIterator::Subdirectories);
         fontes.hasNext();) {
        QFile fonte(fontes.next());
        ASSERT_TRUE(fonte.open(QIODevice::ReadOnly | QIODevice::Text));
        if (!QString::fromUtf8(fonte.readAll()).contains(propoe)) continue;
        const QString arquivo = QFileInfo(fonte.fileName()).completeBaseName();
        const bool tentada =
            std::any_of(tentadas.begin(), tentadas.end(), [&](const QString& nome) { return arquivo.startsWith(nome); });
        if (!tentada) fora << arquivo;
    }
    EXPECT_EQ(fora, QStringList());
}

namespace {

// What a number box shows once the clerk, in a window opened as the menu
// opens it, is back in it and presses Tab; `preso`: opened while another
// desk held the file, let go as the window shows.
QString numeroAposOTab(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, const JanelaNumerada& j, bool preso) {
    QString mostrado;
    std::optional<ArquivoPresoContado> outra;
    if (preso) outra.emplace(teste);
    AbreComoOMenu(mesa, j.nome, [&](ui::Form& janela) {
        outra.reset();
        QWidget alheia;
        typing::showActive(alheia);
        typing::showActive(janela);
        typing::press(Qt::Key_Tab);
        mostrado = janela.findChild<ui::TextBox*>(j.caixa)->text();
    });
    return mostrado;
}

}  // namespace

// Every window that proposes a number, opened as the menu opens it while
// another desk holds the file: once the file is free and the clerk is back in
// it, Tab leaves its number box as a free opening leaves it.
TEST(PropostaNaGravacao, AWindowOpenedOnAHeldFileProposesOnceFreeAsAFreeOpeningDoes) {
    for (const JanelaNumerada& j : numeradas()) {
        SCOPED_TRACE(j.nome.toStdString());
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        guardaANumerada(teste, j);
        const QString livre = numeroAposOTab(teste, mesa, j, false);
        EXPECT_EQ(numeroAposOTab(teste, mesa, j, true).toStdString(), livre.toStdString());
    }
}

namespace {

// The boxes of a window that hold a code: its number box, and every box a
// registry box keeps.
std::vector<ui::TextBox*> caixasDeCodigo(ui::Form& janela, const JanelaNumerada& j) {
    std::vector<ui::TextBox*> caixas = {janela.findChild<ui::TextBox*>(j.caixa)};
    for (ui::TextBox* caixa : janela.findChildren<ui::TextBox*>())
        if (caixa != caixas.front() && RegistroDaCaixa(*caixa)) caixas.push_back(caixa);
    return caixas;
}

// The entry typed from its first box, which the clerk enters first (what
// entering it does, such as starting a new entry, runs once the file is free).
void digitaAEntrada(ui::Form& janela, const Caixas& caixas) {
    if (!caixas.empty())
        if (QWidget* primeira = janela.findChild<QWidget*>(caixas.front().first)) primeira->setFocus();
    preenche(janela, caixas);
}

}  // namespace

// In every window that proposes a number, opened as the menu opens it: each
// of its code boxes (the number box, every registry box), with the entry
// typed so far, entered by a click and left by Tab while another desk holds
// the file, each gesture telling the busy file once at most; once the file is
// free the entry typed and saved by a click of Gravar is stored under the
// number after the stored entry's, and nothing more is said of a busy file.
TEST(PropostaNaGravacao, ACodeBoxEnteredAndLeftOnAHeldFileLeavesAnEntryThatIsSavedOnceFree) {
    for (const JanelaNumerada& j : numeradas()) {
        int caixas = 1;
        for (int i = 0; i < caixas; ++i) {
            BancoDeTeste teste;
            ui::ScriptedDesktop mesa;
            guardaANumerada(teste, j);
            QString deixada;
            int encontros = 0;
            std::vector<qsizetype> ditasPorGesto;
            qsizetype livres = 0;
            AbreComoOMenu(mesa, j.nome, [&](ui::Form& janela) {
                const std::vector<ui::TextBox*> codigos = caixasDeCodigo(janela, j);
                caixas = int(codigos.size());
                ui::TextBox* caixa = codigos[std::size_t(i)];
                deixada = caixa->objectName();
                if (i > 0) {
                    codigos.front()->setFocus();
                    typing::press(Qt::Key_Return);
                    preenche(janela, j.entrada);
                }
                if (caixa->hasFocus()) caixa->clearFocus();
                const auto gesto = [&](const std::function<void()>& faz) {
                    const qsizetype vistas = mesa.messageTexts().size();
                    faz();
                    const QStringList ditas = mesa.messageTexts().mid(vistas);
                    ditasPorGesto.push_back(std::count_if(ditas.begin(), ditas.end(), DizArquivoPreso));
                };
                {
                    ArquivoPresoContado preso(teste);
                    gesto([&] { clicaNaMesa(*caixa); });
                    if (!caixa->hasFocus()) return;
                    // The clerk tabs on to the next box to be typed into.
                    for (int tab = 0; tab < 6; ++tab) {
                        gesto([] { typing::press(Qt::Key_Tab); });
                        auto* foco = qobject_cast<ui::TextBox*>(QApplication::focusWidget());
                        if (foco && foco != caixa) break;
                    }
                    encontros = preso.encontros();
                }
                livres = mesa.messageTexts().size();
                digitaAEntrada(janela, j.entrada);
                if (j.aoGravar) j.aoGravar(janela, mesa);
                clicaNaMesa(*janela.findChild<QWidget*>(QStringLiteral("CmdGravar")));
                QCoreApplication::processEvents();
            });
            if (encontros == 0) continue;
            SCOPED_TRACE((j.nome + QStringLiteral(", ") + deixada + QStringLiteral(" entered and left on the held file"))
                             .toStdString());
            const QStringList ditas = mesa.messageTexts();
            for (const qsizetype ocupadas : ditasPorGesto) EXPECT_LE(ocupadas, 1) << ditas.join('\n').toStdString();
            EXPECT_TRUE(std::none_of(ditas.begin() + livres, ditas.end(), DizArquivoPreso)) << ditas.join('\n').toStdString();
            EXPECT_EQ(linhasDe(teste.banco(), QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(j.campo, j.tabela))
                          .join(QLatin1Char(' '))
                          .toStdString(),
                      (FormataCodigo(NumeroGuardado, j.largura) + QLatin1Char(' ') +
                       FormataCodigo(NumeroGuardado + 1, j.largura))
                          .toStdString())
                << ditas.join('\n').toStdString();
        }
    }
}
