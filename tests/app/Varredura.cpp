#include "Varredura.h"

#include "AbreComoOMenu.h"
#include "ArquivoPresoAposGravar.h"
#include "Clique.h"
#include "ComAGuardaDoPrograma.h"
#include "TelaDaJanela.h"
#include "Typing.h"

#include "platform/db/Connection.h"
#include "platform/print/Output.h"
#include "platform/print/PrinterChoice.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/MessageStyle.h"
#include "platform/ui/TextBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Every row of every table of the file, table by table, in the order stored,
// each column as the engine keeps it (an amount to its last digit, a text,
// a number, a null apart from an empty text), read straight from the file
// so that no column renders empty on its way.
QStringList conteudoDo(const db::Database& banco) {
    sqlite3* arquivo = banco.connection()->handle();
    const auto cada = [arquivo](const QByteArray& sql, const std::function<void(sqlite3_stmt*)>& linha) {
        sqlite3_stmt* comando = nullptr;
        if (sqlite3_prepare_v2(arquivo, sql.constData(), -1, &comando, nullptr) != SQLITE_OK)
            throw std::logic_error(sqlite3_errmsg(arquivo));
        while (sqlite3_step(comando) == SQLITE_ROW) linha(comando);
        sqlite3_finalize(comando);
    };
    const auto coluna = [](sqlite3_stmt* comando, int i) {
        const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(comando, i));
        return sqlite3_column_type(comando, i) == SQLITE_NULL ? QStringLiteral("<null>") : QString::fromUtf8(texto);
    };
    QStringList tabelas;
    cada("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
         [&](sqlite3_stmt* comando) { tabelas << coluna(comando, 0); });
    QStringList linhas;
    for (const QString& tabela : tabelas)
        cada(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tabela).toUtf8(), [&](sqlite3_stmt* comando) {
            QStringList campos;
            for (int i = 0; i < sqlite3_column_count(comando); ++i) campos << coluna(comando, i);
            // A desk's own mark (the invoice number it reserves) differs from run to run.
            static const QRegularExpression marca(QStringLiteral("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
            campos.replaceInStrings(marca, QStringLiteral("<marca da mesa>"));
            // The clock time a row keeps moves on between the free press and the held one.
            static const QRegularExpression hora(QStringLiteral("^\\d\\d:\\d\\d(:\\d\\d)?$"));
            campos.replaceInStrings(hora, QStringLiteral("<hora>"));
            // A password is kept as a hash salted afresh at each save: the same
            // password typed is another text each time (the users' own tests
            // check the password it keeps).
            static const QRegularExpression cifra(QStringLiteral("^\\$argon2id\\$.+$"));
            campos.replaceInStrings(cifra, QStringLiteral("<senha cifrada>"));
            linhas << tabela + QStringLiteral(": ") + campos.join(QLatin1Char('|'));
        });
    return linhas;
}

bool falaDeOcupado(const QStringList& ditas) { return std::any_of(ditas.begin(), ditas.end(), DizArquivoPreso); }

bool perguntaSeTentaDeNovo(const QStringList& ditas) {
    return std::any_of(ditas.begin(), ditas.end(),
                       [](const QString& dita) { return dita.contains(QStringLiteral("Deseja tentar")); });
}

// The desk of the sweep: a retry question is answered No.
class MesaQueNaoTentaDeNovo : public ui::ScriptedDesktop {
public:
    int messageBox(const QString& text, int style, const QString& title) override {
        const int resposta = ScriptedDesktop::messageBox(text, style, title);
        if (!text.contains(QStringLiteral("Deseja tentar"))) return resposta;
        const std::vector<int> botoes = ui::MessageStyle::decode(style).answers;
        return std::find(botoes.begin(), botoes.end(), ui::vbNo) != botoes.end() ? ui::vbNo : ui::vbCancel;
    }
};

// A step after a commit that met the held file says in its own words what
// it left undone: the report that could not read its table, the notes'
// adjustment left for later.
bool dizOQueFicouPorFazer(const QString& dita) {
    return (dita.contains(QStringLiteral("outro usuário")) && !DizArquivoPreso(dita)) ||
           dita == QStringLiteral("A baixa das notas foi realizada com sucesso. Mas não foi possível realizar com "
                                  "sucesso o reajuste das notas deste cliente.");
}

QStringList semOQueFicouPorFazer(QStringList ditas) {
    ditas.removeIf(dizOQueFicouPorFazer);
    return ditas;
}

// A number box (or label) the held file kept from reading its next proposal
// shows no number: the proposal is made again when it is next needed, where
// the free press read it at once. Such a box counts as showing the free press's.
QStringList comAPropostaDaLivre(const QStringList& livre, QStringList presa) {
    static const QRegularExpression numero(QStringLiteral("^(\\w+): \\d+( on| off)?$"));
    for (const QString& linha : livre) {
        const QRegularExpressionMatch m = numero.match(linha);
        if (!m.hasMatch()) continue;
        const qsizetype vazia = presa.indexOf(m.captured(1) + QStringLiteral(": ") + m.captured(2));
        if (vazia >= 0 && !livre.contains(presa[vazia])) presa[vazia] = linha;
    }
    return presa;
}

// What a press that met the held file did wrong against the same press on
// a free file; empty when nothing. A held file is no failure of the write,
// to be asked about: a retry question on it is a fault (answered No, the
// press ends there).
QString faltaDaPressao(const Pressao& livre, const Pressao& presa) {
    const QString ditas = QStringLiteral(" (said: ") + presa.ditas.join(QStringLiteral(" | ")) + QLatin1Char(')');
    if (perguntaSeTentaDeNovo(presa.ditas)) return QStringLiteral("asked to try again on a held file") + ditas;
    if (!falaDeOcupado(presa.ditas)) {
        if (presa.depois != livre.depois)
            return QStringLiteral("stored otherwise than on a free file") + ditas + diferencaDasLinhas(livre.depois, presa.depois);
        if (semOQueFicouPorFazer(presa.ditas) != semOQueFicouPorFazer(livre.ditas))
            return QStringLiteral("said otherwise than on a free file") + ditas + diferencaDasLinhas(livre.ditas, presa.ditas);
        if (comAPropostaDaLivre(livre.telaDepois, presa.telaDepois) != livre.telaDepois)
            return QStringLiteral("shows otherwise than on a free file") + ditas +
                   diferencaDasLinhas(livre.telaDepois, presa.telaDepois);
        return {};
    }
    if (presa.depois != presa.antes) return QStringLiteral("told it failed, it stored") + ditas;
    if (presa.telaDepois != presa.telaAntes)
        return QStringLiteral("told it failed, the window shows otherwise than before the press") + ditas +
               diferencaDasLinhas(presa.telaAntes, presa.telaDepois);
    const auto dita = std::find_if(presa.ditas.begin(), presa.ditas.end(), DizArquivoPreso);
    if (dita + 1 != presa.ditas.end()) return QStringLiteral("went on after the busy file") + ditas;
    if (presa.depoisDeNovo != livre.depois)
        return QStringLiteral("told it failed, then pressed again once free, it stored otherwise than on a free file") +
               ditas + QStringLiteral(", then said: ") + presa.ditasDeNovo.join(QStringLiteral(" | ")) +
               diferencaDasLinhas(livre.depois, presa.depoisDeNovo);
    return {};
}

}  // namespace

const char* nomeDa(Escrita e) {
    switch (e) {
    case Escrita::Gravar: return "CmdGravar";
    case Escrita::Alterar: return "CmdAlterar";
    case Escrita::Excluir: return "CmdExcluir";
    }
    return "";
}

QString nomeDo(Jeito jeito) {
    switch (jeito) {
    case Jeito::Clique: return QStringLiteral("by click");
    case Jeito::TeclaDeAcesso: return QStringLiteral("by its access key");
    case Jeito::Enter: return QStringLiteral("by Enter");
    }
    return {};
}

namespace {

// The boxes of the window that hold a figure the clerk can type over.
QStringList figurasDa(const ui::Form& janela) {
    QStringList figuras;
    for (const ui::TextBox* caixa : janela.findChildren<ui::TextBox*>())
        if ((ui::isAmountBox(*caixa) || ui::isNumberBox(*caixa)) && caixa->isVisibleTo(&janela) &&
            caixa->isEnabled() && !caixa->isReadOnly() && !caixa->text().isEmpty())
            figuras << caixa->objectName();
    figuras.removeDuplicates();
    return figuras;
}

// Whether the command's access key is its own in its window: a key another
// control shown there answers too only moves the focus between them, on a
// desk as in Qt, and runs no command.
bool teclaSoDele(const ui::CommandButton& botao) {
    const QKeySequence tecla = QKeySequence::mnemonic(botao.text());
    const auto responde = [&](const QWidget& outro, const QString& texto) {
        return &outro != &botao && outro.isVisible() && outro.isEnabled() && QKeySequence::mnemonic(texto) == tecla;
    };
    const QWidget* janela = botao.window();
    const QList<QAbstractButton*> botoes = janela->findChildren<QAbstractButton*>();
    const QList<QLabel*> rotulos = janela->findChildren<QLabel*>();
    return !tecla.isEmpty() &&
           std::none_of(botoes.begin(), botoes.end(), [&](const QAbstractButton* b) { return responde(*b, b->text()); }) &&
           std::none_of(rotulos.begin(), rotulos.end(),
                        [&](const QLabel* r) { return r->buddy() && responde(*r, r->text()); });
}

// Longer than the moment a button stays down after its access key before it
// clicks itself (Qt's is 100 ms).
constexpr qint64 momentoDoCliquePorTecla = 150;

// The focus brought to the command before it is pressed by Enter, as Tab
// brings it: the box the focus leaves does what leaving it does then, a
// gesture of its own before the press.
void preparaOJeito(ui::CommandButton& botao, Jeito jeito) {
    if (jeito == Jeito::Enter) botao.setFocus();
}

// The command pressed the way named: clicked as a desk clicks it, its press
// moving the focus first, so that the box it leaves is left within the click;
// its access key to the control with the focus, the button clicking itself a
// moment later, as on a desk, and the press ending once it has.
void aperta(ui::CommandButton& botao, Jeito jeito) {
    switch (jeito) {
    case Jeito::Clique: clicaNaMesa(botao); return;
    case Jeito::Enter: QTest::keyClick(&botao, Qt::Key_Return); return;
    case Jeito::TeclaDeAcesso: {
        const QKeySequence tecla = QKeySequence::mnemonic(botao.text());
        const QPointer<ui::CommandButton> apertado(&botao);
        bool clicou = false;
        const QMetaObject::Connection clique =
            QObject::connect(&botao, &QAbstractButton::clicked, [&clicou] { clicou = true; });
        // A key reaches the window that is active. On a desk the window a
        // modal one leaves is active again as that one closes; here none may be.
        if (QApplication::activeWindow() != botao.window()) typing::showActive(*botao.window());
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : botao.window(), tecla[0].key(), tecla[0].keyboardModifiers());
        // The button clicks itself once its press has lasted Qt's moment, also
        // where the focus it took went back to a box meanwhile and let it up.
        QElapsedTimer desde;
        desde.start();
        const bool terminou = QTest::qWaitFor([&] {
            return !apertado || clicou || (!apertado->isDown() && desde.elapsed() > momentoDoCliquePorTecla);
        });
        QObject::disconnect(clique);
        if (!terminou)
            ADD_FAILURE() << botao.objectName().toStdString() << " never clicked itself after its access key";
        return;
    }
    }
}

}  // namespace

Pressao pressiona(const EscritaVarrida& escrita, const ComoPressiona& como) {
    BancoDeTeste teste;
    MesaQueNaoTentaDeNovo mesa;
    mesa.answerQuestionsOnly(true);
    const print::PrinterDiversion impressora;
    // The clerk cancels the printer's choice of a page that prints itself.
    const print::PrinterDialog doSistema = print::replacePrinterDialog(
        [](const print::PrinterChoice&, const QString&) { return std::optional<print::PrinterChoice>(); });
    const ComAGuardaDoPrograma guarda;
    std::unique_ptr<ui::Form> janela;
    Pressao p;
    ui::CommandButton* botao = escrita.prepara(teste, mesa, janela);
    if (!botao) return p;
    const auto apertaEDepois = [&](ui::Form& mostrada) {
        aperta(*botao, como.jeito);
        if (escrita.depois) escrita.depois(mostrada, mesa);
    };
    AbreComoOMenu(mesa, janela->objectName(), [&janela] { janela->showModal(); }, [&](ui::Form& mostrada) {
        // A window made here loads as the menu shows it, and only then offers its commands.
        if (!typing::showActive(mostrada) || !botao->isVisibleTo(&mostrada) || !botao->isEnabled()) return;
        p.alcancou = true;
        p.botao = botao->objectName();
        p.temTeclaDeAcesso = teclaSoDele(*botao);
        if (como.ultimasTeclas) como.ultimasTeclas(mostrada);
        p.figuras = figurasDa(mostrada);
        escrita.respostas(mostrada, mesa);
        preparaOJeito(*botao, como.jeito);
        p.antes = conteudoDo(teste.banco());
        p.telaAntes = telaDa(mostrada);
        const qsizetype vistas = mesa.messages().size();
        if (como.momento == Momento::AposGravar) {
            ArquivoPresoAposGravar preso(teste, como.presoEm);
            apertaEDepois(mostrada);
            p.encontrou = preso.preso();
        } else {
            ArquivoPresoAteEncontrar preso(teste, como.presoEm);
            apertaEDepois(mostrada);
            p.passos = preso.passos();
            p.encontrou = preso.encontrou();
        }
        // Each run has a folder of its own, which a message may name.
        p.ditas = mesa.messageTexts().mid(vistas).replaceInStrings(teste.pasta(), QStringLiteral("<pasta>"));
        p.telaDepois = telaDa(mostrada);
        p.depois = conteudoDo(teste.banco());
        // Told it failed, the clerk presses again once the file is free, on what the window still shows.
        if ((falaDeOcupado(p.ditas) || perguntaSeTentaDeNovo(p.ditas)) && p.depois == p.antes) {
            QApplication::processEvents();
            escrita.respostas(mostrada, mesa);
            preparaOJeito(*botao, como.jeito);
            const qsizetype ditas = mesa.messages().size();
            apertaEDepois(mostrada);
            p.ditasDeNovo = mesa.messageTexts().mid(ditas);
            p.depoisDeNovo = conteudoDo(teste.banco());
        }
    });
    print::replacePrinterDialog(doSistema);
    return p;
}

void confirmada(ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbYes); }
void semPerguntas(ui::Form&, ui::ScriptedDesktop&) {}

Pressao semAsPreenchidas(const QString& nome, Pressao pressao) {
    if (const auto tabela = diferentesPorProjeto().find(nome); tabela != diferentesPorProjeto().end()) {
        const auto dela = [&](const QString& linha) { return linha.startsWith(tabela->second.tabela + QStringLiteral(": ")); };
        for (QStringList* linhas : {&pressao.antes, &pressao.depois, &pressao.depoisDeNovo}) linhas->removeIf(dela);
    }
    const auto preenchidas = preenchidasPelaPressao().find(nome);
    if (preenchidas == preenchidasPelaPressao().end()) return pressao;
    const auto dela = [&](const QString& linha) {
        return preenchidas->second.contains(linha.section(QStringLiteral(": "), 0, 0));
    };
    pressao.telaAntes.removeIf(dela);
    pressao.telaDepois.removeIf(dela);
    return pressao;
}

namespace {

// One press of the sweep held one way, made of the same press on a free file,
// in the way it was pressed: the faults it found.
struct PressaoVarrida {
    const EscritaVarrida& escrita;
    const Pressao& livre;
    bool comEntrada;
    Jeito jeito;

    Pressao presa(ComoPressiona como) const {
        como.jeito = jeito;
        return semAsPreenchidas(escrita.nome, pressiona(escrita, como));
    }
};
using Presa = std::function<QStringList(const PressaoVarrida&)>;

// Held as its first step begins: a press over an entry typed meets the held file there.
QStringList presaNoPrimeiroPasso(const PressaoVarrida& v) {
    if (v.livre.passos.empty()) return {};
    const int primeiro = v.livre.passos.front().numero;
    const Pressao presa = v.presa({.presoEm = primeiro});
    QStringList faltas;
    if (v.comEntrada && !presa.encontrou) faltas << QStringLiteral("held at its first step, the press never met the held file");
    const QString falta = faltaDaPressao(v.livre, presa);
    if (!falta.isEmpty()) faltas << QStringLiteral("held at step %1: ").arg(primeiro) + falta;
    return faltas;
}

// Held as each later step in turn begins.
QStringList presaEmCadaPasso(const PressaoVarrida& v) {
    QStringList faltas;
    for (std::size_t i = 1; i < v.livre.passos.size(); ++i) {
        const int passo = v.livre.passos[i].numero;
        const QString falta = faltaDaPressao(v.livre, v.presa({.presoEm = passo}));
        if (!falta.isEmpty()) faltas << QStringLiteral("held at step %1: ").arg(passo) + falta;
    }
    return faltas;
}

// Taken right after each of its commits and held to the press's end.
QStringList tomadaAposCadaCommit(const PressaoVarrida& v) {
    const auto commits = std::count_if(v.livre.passos.begin(), v.livre.passos.end(),
                                       [](const ArquivoPresoAteEncontrar::Passo& passo) { return passo.aposGravar; });
    QStringList faltas;
    for (int commit = 1; commit <= commits; ++commit) {
        const QString falta = faltaDaPressao(v.livre, v.presa({.momento = Momento::AposGravar, .presoEm = commit}));
        if (!falta.isEmpty()) faltas << QStringLiteral("taken after commit %1: ").arg(commit) + falta;
    }
    return faltas;
}

// The holds of the sweep: another one is a function of its own here.
const std::vector<Presa>& presas() {
    static const std::vector<Presa> todas = {presaNoPrimeiroPasso, presaEmCadaPasso, tomadaAposCadaCommit};
    return todas;
}

}  // namespace

QStringList faltasPresas(const EscritaVarrida& escrita, const Pressao& livre, bool comEntrada, Jeito jeito) {
    const PressaoVarrida varrida{escrita, livre, comEntrada, jeito};
    QStringList faltas;
    for (const Presa& presa : presas()) faltas << presa(varrida);
    return faltas;
}

void confereFaltas(const QString& nome, const QStringList& faltas) {
    for (const QString& falta : faltas) ADD_FAILURE() << nome.toStdString() << ", " << falta.toStdString();
}

QString diferencaDoJeito(const Pressao& esperada, const Pressao& achada, bool comOQueDiz) {
    const QString ditas = QStringLiteral(" (said: ") + achada.ditas.join(QStringLiteral(" | ")) + QLatin1Char(')');
    if (achada.depois != esperada.depois) return QStringLiteral("stored otherwise") + ditas + diferencaDasLinhas(esperada.depois, achada.depois);
    if (comOQueDiz && achada.ditas != esperada.ditas)
        return QStringLiteral("said otherwise") + ditas + diferencaDasLinhas(esperada.ditas, achada.ditas);
    if (achada.telaDepois != esperada.telaDepois)
        return QStringLiteral("shows otherwise") + ditas + diferencaDasLinhas(esperada.telaDepois, achada.telaDepois);
    return {};
}
