#include "CadaJanela.h"
#include "CaixasAlcancadas.h"
#include "NaCaixa.h"
#include "PainelAberto.h"
#include "Typing.h"

#include "platform/ui/AmountBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

// What a box holds after the text is typed into it as its window takes the
// keys, and what it shows once left; none when the box would not take the focus.
struct Digitado {
    QString antes;
    QString depois;
    std::optional<Currency> quantia;  // what the box gives once left
    // What the box gives still holding the focus, as a window's write reads
    // it when Gravar is clicked from the box.
    std::optional<Currency> semSair;
};
// With `apaga`, the text the box selects as it is entered is erased first,
// and the keys are typed into the empty box.
std::optional<Digitado> digitaESai(ui::TextBox& caixa, const QString& texto, bool apaga = false) {
    caixa.setFocus();
    if (QApplication::focusWidget() != &caixa) return std::nullopt;
    caixa.selectAll();
    if (apaga) QTest::keyClick(&caixa, Qt::Key_Backspace);
    typing::type(texto);
    if (QApplication::focusWidget() != &caixa) return std::nullopt;
    Digitado d{caixa.text(), {}, {}, ui::amountIn(caixa)};
    caixa.clearFocus();
    d.depois = caixa.text();
    d.quantia = ui::amountIn(caixa);
    return d;
}

// An amount box behind a gate (a box before it still empty) is typed into as
// though it held the focus: its entry, the keys and its leaving go to it. The
// gate takes the focus as the box is entered, which leaves the box; entered
// again once the gate holds the focus, the box is left after the keys.
Digitado digitaPorTras(ui::TextBox& caixa, const QString& texto, bool apaga = false) {
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&caixa, &entra);
    caixa.selectAll();
    if (apaga) QTest::sendKeyEvent(QTest::Click, &caixa, Qt::Key_Backspace, QString(), Qt::NoModifier);
    for (QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, &caixa, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    Digitado d{caixa.text(), {}, {}, ui::amountIn(caixa)};
    QApplication::sendEvent(&caixa, &entra);
    QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&caixa, &sai);
    d.depois = caixa.text();
    d.quantia = ui::amountIn(caixa);
    return d;
}

// The largest figure the box takes: as many digits as its limit leaves
// beside the decimal comma and one decimal ("12345678,9" in ten characters
// is 12.345.678,90). A box the window only shows, with no limit of its own,
// shows an amount of the document, which its window types in ten characters.
QString maiorFigura(const ui::TextBox& caixa, bool soMostrada = false) {
    const int caracteres = soMostrada && caixa.maxLength() == ui::TextBox().maxLength() ? 10
                                                                                        : std::min(caixa.maxLength(), 14);
    return QStringLiteral("98765432109876").left(std::max(caracteres - 2, 1)) + QStringLiteral(",9");
}

// The boxes that lay a figure out as an amount does, hold none, and type
// otherwise than the number boxes, and why.
const char* naoEValor(const std::string& janela, const QString& caixa) {
    static const std::map<std::pair<std::string, QString>, const char*> todas = {
        {{"FrmVendedor", "TxtComissao"}, "the seller's commission is a percentage, kept with two decimals"},
        {{"FrmVendedor", "TxtDesconto"}, "the seller's discount limit is a percentage, kept with two decimals"},
        {{"FrmSistema", "TxtDesconto"}, "the kit's discount limit is a percentage, kept with two decimals"},
        {{"FrmAprovacao", "TxtMargemLucro"}, "the quote's profit margin is a percentage, kept with two decimals"},
        {{"FrmAprovacao", "TxtValor"}, "the quote's item box takes the quantity of a product"},
        {{"FrmFechaOrcamento", "TxtMargemLucro"}, "the quote's profit margin is a percentage, kept with two decimals"},
        {{"FrmFechaOrcamento", "TxtValor"}, "the quote's item box takes the quantity of a product"},
        {{"FrmOrcamento", "TxtMargemLucro"}, "the quote's profit margin is a percentage, kept with two decimals"},
        {{"FrmOrcamento", "TxtValor"}, "the quote's item box takes the quantity of a product"},
    };
    const auto razao = todas.find({janela, caixa});
    return razao != todas.end() ? razao->second : nullptr;
}

// The boxes of a panel that work their figure out again each time they are
// entered, which a box typed into from behind is once more after the keys,
// and why; each is typed as it shows in its window's own tests.
const char* refeitaAoEntrar(const std::string& janela, const QString& caixa) {
    static const std::map<std::pair<std::string, QString>, const char*> todas = {
        {{"FrmLancCPagarS", "TxtValorPago"}, "the amount paid is the title's amount, interest and discount when entered"},
    };
    const auto razao = todas.find({janela, caixa});
    return razao != todas.end() ? razao->second : nullptr;
}

// The boxes a window keeps in panels it opens by a command.
std::vector<ui::TextBox*> caixasEscondidas(ui::Form& janela) {
    std::vector<ui::TextBox*> caixas;
    for (ui::TextBox* caixa : janela.findChildren<ui::TextBox*>()) {
        if (qobject_cast<ui::MaskEdBox*>(caixa) || caixa->isVisibleTo(&janela) || caixa->isReadOnly()) continue;
        caixas.push_back(caixa);
    }
    return caixas;
}

// The largest figure a box that shows figures takes, typed by `digita`,
// drawn whole as it stands once left.
template <class Digita>
void confereMaior(ui::TextBox& caixa, Digita digita, bool soMostrada) {
    const QString maior = maiorFigura(caixa, soMostrada);
    const std::optional<Digitado> m = digita(maior);
    if (!m || m->antes != maior || m->depois.isEmpty()) return;
    EXPECT_TRUE(MostraInteira(caixa)) << caixa.objectName().toStdString();
}

// What "10,555" and the largest figure leave in a box, typed by `digita`:
// an amount box shows the amount it gives; any other box that lays a figure
// out is a rate or a quantity of the number boxes (which draw their figure
// whole as an amount box does) or is named with why, and shows the largest
// figure it takes whole.
template <class Digita>
void confereQuantia(const std::string& janela, ui::TextBox& caixa, Digita digita, bool soMostrada = false) {
    const std::string nome = caixa.objectName().toStdString();
    const std::optional<Digitado> d = digita(QStringLiteral("10,555"));
    if (!d) return;
    if (!ui::isAmountBox(caixa)) {
        const bool listada = naoEValor(janela, caixa.objectName());
        const bool disposta = d->depois != d->antes && d->depois.contains(u',') && br::isNumeric(d->depois);
        if (!ui::isNumberBox(caixa) && !listada) {
            EXPECT_FALSE(disposta) << nome << " lays a figure out by hand (\"" << d->depois.toStdString()
                                   << "\"): an amount box, a number box, or named with why";
        }
        if (ui::drawsFigureWhole(caixa) || listada || disposta) confereMaior(caixa, digita, soMostrada);
        return;
    }
    if (d->depois.isEmpty()) return;
    EXPECT_EQ(Currency::parse(d->depois), d->quantia) << nome << " shows " << d->depois.toStdString();
    if (d->antes == QStringLiteral("10,555")) {
        EXPECT_EQ(d->depois, QStringLiteral("10,56")) << nome;
        EXPECT_EQ(d->semSair, d->quantia) << nome << " gives another figure before it is left";
    }
    const QString maior = maiorFigura(caixa, soMostrada);
    const std::optional<Digitado> m = digita(maior);
    if (!m || m->antes != maior || m->depois.isEmpty()) return;
    EXPECT_EQ(Currency::parse(m->depois), Currency::parse(maior)) << nome << " shows " << m->depois.toStdString();
    EXPECT_EQ(m->quantia, Currency::parse(maior)) << nome;
    EXPECT_TRUE(MostraInteira(caixa)) << nome;
}

// A masked box filled to its last place (a date "29/12/2026") shows it whole.
void confereMascara(ui::MaskEdBox& caixa) {
    const QString digitos = QStringLiteral("29122026123456789");
    QString cheia = caixa.mask();
    for (qsizetype i = 0, d = 0; i < cheia.size(); ++i)
        if (cheia[i] == u'#') cheia[i] = digitos[d++ % digitos.size()];
    if (cheia.isEmpty()) return;
    caixa.setText(cheia);
    EXPECT_TRUE(MostraInteira(caixa)) << caixa.objectName().toStdString();
}

// A box the window only shows: disabled or read-only.
bool soMostrada(const ui::TextBox& caixa) { return !caixa.isEnabled() || caixa.isReadOnly(); }

// The widest figure a window works out of what the clerk types into it: the
// sum of the widest figure each box it types an amount into takes, as a total
// of them all would be.
Currency maiorSomaDigitada(ui::Form& janela) {
    Currency soma;
    for (ui::TextBox* caixa : janela.findChildren<ui::TextBox*>())
        if (ui::isAmountBox(*caixa) && !soMostrada(*caixa))
            soma += Currency::parse(maiorFigura(*caixa)).value_or(Currency());
    return soma;
}

// A box the window only shows and aligns to the right holds a figure: it is
// a figure box, and an amount it shows stands whole in it, written as the
// window lays its amounts out, at the widest the window works out or the
// widest of the box's own typing, whichever is wider.
void confereMostrada(ui::Form& janela, ui::TextBox& caixa, Currency maiorSoma) {
    const std::string nome = caixa.objectName().toStdString();
    if (!ui::isAmountBox(caixa)) {
        EXPECT_TRUE(ui::isNumberBox(caixa) || ui::drawsFigureWhole(caixa))
            << nome << " shows a figure: an amount box, or a box that draws its figure whole";
        return;
    }
    const PainelAberto aberto(janela, caixa);
    const QString antes = caixa.text();
    const QString maior = ui::shownAmount(std::max(*Currency::parse(maiorFigura(caixa, true)), maiorSoma));
    caixa.setText(maior);
    EXPECT_EQ(caixa.text(), maior) << nome;
    EXPECT_TRUE(MostraInteira(caixa)) << nome;
    caixa.setText(antes);
}

}  // namespace

// Every amount of every window is kept in an amount box, which the window
// reads as it shows it: whatever "10,555" leaves in the box after the
// window's own typing, the figure shown once left is the amount read, to the
// cent, and the largest figure the box takes is shown whole. A box that lays
// a figure out on its own ("10,56") is an amount kept by hand, unless it is a
// rate or a quantity of the number boxes; that too shows its largest figure
// whole, and so does every masked box (a date) filled to its last place.
// Every box is tried: a box behind a gate once the clerk has filled the gate
// (or typed from behind where the sweep cannot tell what the gate takes), a
// box the window keeps disabled once the window's own steps have enabled it,
// a box of a panel a command opens with its panel shown, and an amount box
// the window only shows (disabled or read-only), typed into from behind as
// though the window had let it be typed. A box the window only shows a
// figure in, shown with its panel, is a figure box too, and an amount there
// stands whole written as the window writes it, at the widest the window
// works out of what is typed into it, not only at the box's own limit.
TEST_P(CadaJanela, EveryAmountBoxShowsTheAmountItGives) {
    if (!janela->load()) GTEST_SKIP() << "closes itself on a new database";
    ASSERT_TRUE(typing::showActive(*janela)) << GetParam();
    const auto confere = [this](ui::TextBox* caixa) {
        confereQuantia(GetParam(), *caixa, [this, caixa](const QString& texto) {
            std::optional<Digitado> d;
            if (alcanca(teste.banco(), *janela, *caixa)) d = digitaESai(*caixa, texto);
            return d ? d : std::optional<Digitado>(digitaPorTras(*caixa, texto));
        });
    };
    std::vector<ui::TextBox*> desabilitadas;
    for (ui::TextBox* caixa : janela->findChildren<ui::TextBox*>()) {
        if (qobject_cast<ui::MaskEdBox*>(caixa) || !caixa->isVisibleTo(janela.get())) continue;
        if (caixa->isEnabled() && !caixa->isReadOnly())
            confere(caixa);
        else
            desabilitadas.push_back(caixa);
    }
    const auto passos = passosQueHabilitam().find(GetParam());
    if (passos != passosQueHabilitam().end()) passos->second(*janela);
    for (ui::TextBox* caixa : desabilitadas) {
        if (caixa->isEnabled() && !caixa->isReadOnly()) {
            confere(caixa);
            continue;
        }
        if (!ui::isAmountBox(*caixa) && !ui::drawsFigureWhole(*caixa)) continue;
        SCOPED_TRACE("shown only, disabled or read-only");
        confereQuantia(GetParam(), *caixa, [this, caixa](const QString& texto) {
            const PainelAberto aberto(*janela, *caixa);
            const bool soLeitura = caixa->isReadOnly();
            caixa->setReadOnly(false);
            const Digitado d = digitaPorTras(*caixa, texto);
            caixa->setReadOnly(soLeitura);
            return std::optional<Digitado>(d);
        }, true);
    }
    for (ui::TextBox* caixa : caixasEscondidas(*janela)) {
        if (refeitaAoEntrar(GetParam(), caixa->objectName())) continue;
        SCOPED_TRACE("in a panel opened by a command");
        confereQuantia(GetParam(), *caixa, [this, caixa](const QString& texto) {
            const PainelAberto aberto(*janela, *caixa);
            return std::optional<Digitado>(digitaPorTras(*caixa, texto));
        });
    }
    const Currency maiorSoma = maiorSomaDigitada(*janela);
    for (ui::TextBox* caixa : janela->findChildren<ui::TextBox*>()) {
        if (qobject_cast<ui::MaskEdBox*>(caixa) || !soMostrada(*caixa)) continue;
        if (!ui::isAmountBox(*caixa) && !(caixa->alignment() & Qt::AlignRight)) continue;
        SCOPED_TRACE("a figure the window works out");
        confereMostrada(*janela, *caixa, maiorSoma);
    }
    for (ui::MaskEdBox* caixa : janela->findChildren<ui::MaskEdBox*>()) {
        const PainelAberto aberto(*janela, *caixa);
        confereMascara(*caixa);
    }
    janela->hide();
}

namespace {

// The keys of a sign typed with a figure, and what each leaves beside the
// figure typed alone ("1.5"), by the kind of the box: one that keeps to a
// number (a letter never stands in it), one that takes every key, and one
// that keeps to a number whose sign alone stands, typed first as its own.
enum class Fica {
    Vazia,    // the box is empty while typed, and once left is what the emptied box is
    Nada,     // the box gives no figure
    AFigura,  // the box gives what the figure alone gives, and one that keeps to a number shows it so
    OOposto,  // the box gives the opposite of what the figure alone gives
};
struct Sequencia {
    const char* teclas;
    Fica guardaNumero;
    Fica todaTecla;
    Fica sinalProprio;  // a box that keeps to a number whose sign is typed first as its own
};
const Sequencia Sequencias[] = {
    {"-", Fica::Vazia, Fica::Nada, Fica::Nada},
    {"-1.5", Fica::AFigura, Fica::OOposto, Fica::OOposto},
    {"+1.5", Fica::AFigura, Fica::AFigura, Fica::AFigura},
    {"1.5-", Fica::AFigura, Fica::Nada, Fica::AFigura},
};

}  // namespace

// A sign alone is no number: in every box of every window that keeps to a
// number, a minus typed first into the emptied box leaves it empty (and
// once left as the emptied box is left), and a figure typed after
// it is the figure typed, never its opposite, as the box shows it and as it
// gives it still holding the focus and once left; a sign typed after the
// figure leaves the figure. A box that takes every key keeps the sign as
// typed, and gives the figure it makes, or none; so does a box whose sign is
// typed first as its own (an adjustment up or down).
TEST_P(CadaJanela, ASignTypedFirstIsNoNumberWhereTheBoxKeepsToOne) {
    if (!janela->load()) GTEST_SKIP() << "closes itself on a new database";
    ASSERT_TRUE(typing::showActive(*janela)) << GetParam();
    const auto confere = [this](ui::TextBox* caixa) {
        const std::string nome = caixa->objectName().toStdString();
        const auto digita = [this, caixa](const QString& texto) {
            std::optional<Digitado> d;
            if (alcanca(teste.banco(), *janela, *caixa)) d = digitaESai(*caixa, texto, true);
            return d ? *d : digitaPorTras(*caixa, texto, true);
        };
        const bool guardaNumero = !digita(QStringLiteral("1a")).antes.contains(u'a');
        const bool sinalProprio = guardaNumero && digita(QStringLiteral("-")).antes == QStringLiteral("-");
        const Digitado vazia = digita(QString());
        const Digitado figura = digita(QStringLiteral("1.5"));
        for (const Sequencia& s : Sequencias) {
            const Fica esperado = sinalProprio ? s.sinalProprio : guardaNumero ? s.guardaNumero : s.todaTecla;
            // A box the walk types no figure into (its window empties it as
            // it is left from behind) is tried with the sign alone.
            if (!figura.quantia && esperado != Fica::Vazia) continue;
            const Digitado d = digita(QString::fromLatin1(s.teclas));
            const std::string dito = nome + (sinalProprio   ? " takes its own sign, "
                                             : guardaNumero ? " keeps to a number, "
                                                            : " takes every key, ") +
                                     s.teclas;
            switch (esperado) {
            case Fica::Vazia:
                EXPECT_EQ(d.antes, QString()) << dito;
                EXPECT_EQ(d.depois, vazia.depois) << dito;
                EXPECT_EQ(d.quantia, vazia.quantia) << dito;
                break;
            case Fica::Nada:
                EXPECT_EQ(d.quantia, std::nullopt) << dito;
                break;
            case Fica::AFigura:
                if (guardaNumero && !sinalProprio) {
                    EXPECT_EQ(d.antes, figura.antes) << dito;
                    EXPECT_EQ(d.depois, figura.depois) << dito;
                }
                EXPECT_EQ(d.quantia, figura.quantia) << dito;
                EXPECT_EQ(d.semSair, figura.semSair) << dito;
                break;
            case Fica::OOposto:
                EXPECT_EQ(d.quantia, -*figura.quantia) << dito;
                break;
            }
        }
    };
    // The boxes open as the window opens, then those its own steps enable.
    std::vector<ui::TextBox*> desabilitadas;
    for (ui::TextBox* caixa : janela->findChildren<ui::TextBox*>()) {
        if (qobject_cast<ui::MaskEdBox*>(caixa) || !caixa->isVisibleTo(janela.get()) || !ui::isNumberBox(*caixa))
            continue;
        if (caixa->isEnabled() && !caixa->isReadOnly())
            confere(caixa);
        else
            desabilitadas.push_back(caixa);
    }
    const auto passos = passosQueHabilitam().find(GetParam());
    if (passos != passosQueHabilitam().end()) passos->second(*janela);
    for (ui::TextBox* caixa : desabilitadas)
        if (caixa->isEnabled() && !caixa->isReadOnly()) confere(caixa);
    janela->hide();
}

namespace {

// The figure boxes that take every key, and the save that refuses what in
// them is no number, saying so.
const char* tomaTodaTecla(const std::string& janela, const QString& caixa) {
    static const std::map<std::pair<std::string, QString>, const char*> todas = {
        {{"FrmConhecimento", "TxtVolume"}, "the waybill's save says a figure box of its table holds no number"},
        {{"FrmLancFuncionario", "TxtValor"}, "the employee entry's save says the value holds no valid number"},
    };
    const auto razao = todas.find({janela, caixa});
    return razao != todas.end() ? razao->second : nullptr;
}

}  // namespace

// A figure typed where the clerk may type anything would be stored as
// nothing when it is no number: every box of every window that shows a
// figure keeps to a number as it is typed (a letter never stands in it), or
// is one whose window's save refuses a text that is no number, named here
// with the save that does.
TEST_P(CadaJanela, EveryFigureBoxKeepsToANumberOrItsSaveRefusesOne) {
    if (!janela->load()) GTEST_SKIP() << "closes itself on a new database";
    ASSERT_TRUE(typing::showActive(*janela)) << GetParam();
    for (ui::TextBox* caixa : janela->findChildren<ui::TextBox*>()) {
        if (qobject_cast<ui::MaskEdBox*>(caixa) || !caixa->isVisibleTo(janela.get())) continue;
        if (!caixa->isEnabled() || caixa->isReadOnly()) continue;
        if (!ui::isNumberBox(*caixa) && !ui::drawsFigureWhole(*caixa)) continue;
        std::optional<Digitado> d;
        if (alcanca(teste.banco(), *janela, *caixa)) d = digitaESai(*caixa, QStringLiteral("1a"), true);
        const Digitado letra = d ? *d : digitaPorTras(*caixa, QStringLiteral("1a"), true);
        if (!letra.antes.contains(u'a')) continue;
        EXPECT_TRUE(tomaTodaTecla(GetParam(), caixa->objectName()))
            << caixa->objectName().toStdString()
            << " takes a letter: a box that keeps to a number, or named with the save that refuses one";
    }
    janela->hide();
}
