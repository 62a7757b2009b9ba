/*
 * Builds window controls placed in twips and ties keyboard, focus and mouse rules to them through
 * Qt connections. The makers create each control under a parent widget, which owns it, and hand
 * back a plain pointer. The rules live in lambdas: key handlers receive the key code by reference
 * and zero it to swallow the key, while focus handlers rewrite or empty a box as it is left.
 * Target widgets are captured as raw pointers, so they must live as long as the box that refers to
 * them.
 */
#include "registries/ControlesDaJanela.h"

#include "core/Calendario.h"
#include "core/Session.h"
#include "core/ValidaData.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/CaixaQueCompleta.h"

namespace {

constexpr int AlturaCaixa = 315;

}  // namespace

void AceitaNumeros(ui::TextBox& caixa, bool decimal) {
    // The decimal case is wholly handed to the shared amount typing, so the two connections below
    // serve whole numbers only.
    if (decimal) {
        ui::typeAsNumber(caixa, {ui::AmountTyping::Keys::DigitsOnly, true, true});
        return;
    }
    // Codes below 32 pass untouched, so a rule tied to Enter on the same box still sees the key.
    QObject::connect(&caixa, &ui::TextBox::keyPress, &caixa, [](int& k) {
        if (k >= 32 && (k < '0' || k > '9')) k = 0;
    });
    // Pasted text does not come one key at a time, so the whole text is checked again. "12,5" is
    // emptied for its comma even where it parses as an amount. The clear() raises textChanged once
    // more, and the empty text ends it there.
    QObject::connect(&caixa, &QLineEdit::textChanged, &caixa, [&caixa] {
        const QString t = ui::figureText(caixa);
        if (!t.isEmpty() && (!Currency::parse(t) || t.contains(u','))) caixa.clear();
    });
}

void ExigeAnterior(ui::TextBox& caixa, QWidget* anterior, QWidget* destino) {
    QObject::connect(&caixa, &ui::TextBox::gotFocus, &caixa, [&caixa, anterior, destino] {
        // The cast gives null when `anterior` is not a line edit; the box then gives up the focus
        // each time.
        const auto* antes = qobject_cast<QLineEdit*>(anterior);
        if (antes && !antes->text().isEmpty()) return;
        (destino ? destino : anterior)->setFocus();
        caixa.deselect();
    });
}

void EnterVaiPara(ui::TextBox& caixa, QWidget* destino, bool soComTexto) {
    QObject::connect(&caixa, &ui::TextBox::keyPress, &caixa, [&caixa, destino, soComTexto](int& k) {
        if (k != ui::vbKeyReturn) return;
        // Enter is swallowed even when the focus stays, as it does on an empty box with
        // `soComTexto`.
        k = 0;
        if (!soComTexto || !caixa.text().isEmpty()) destino->setFocus();
    });
}

bool ReescreveValor(ui::TextBox& caixa, int casas) {
    const auto valor = Currency::parse(ui::figureText(caixa));
    if (!valor) {
        caixa.clear();
        return false;
    }
    caixa.setText(valor->toString(casas, true));
    return true;
}

void LigaFechar(ui::Form& janela, ui::CommandButton& fechar, ui::Label& mensagem) {
    // A click signal comes from the keyboard as well as from the mouse, so it only shows the
    // message; closing hangs on the mouse release below.
    QObject::connect(&fechar, &QPushButton::clicked, &mensagem, [&mensagem] {
        mensagem.setText(QStringLiteral("Por favor clique com o mouse ou pressione <Esc>."));
    });
    QObject::connect(&ui::MouseEvents::of(fechar), &ui::MouseEvents::mouseUp, &janela,
                     [&janela](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
                         if (b == Qt::LeftButton) janela.unload();
                     });
}

void LigaData(ui::MaskEdBox& data, QWidget* proxima) {
    QObject::connect(&data, &ui::TextBox::keyPress, &data, [&data, proxima](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        // Today's date has to be written before the focus moves, because leaving the box runs the
        // check below, which passes over an empty mask.
        if (data.text() == data.emptyText()) data.setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
        proxima->setFocus();
    });
    QObject::connect(&data, &ui::TextBox::lostFocus, &data, [&data] {
        if (data.text() == data.emptyText()) return;
        if (ValidaData(data, AnoDigitado::CompletaPeloDia,
                       QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")))
            return;
        // The mask is emptied before the focus returns, so leaving again passes the empty test
        // above and nobody is held in the box.
        data.setText(data.emptyText());
        data.setFocus();
    });
}

bool EscolheDataEVaiPara(ui::MaskEdBox& data, QWidget* proxima) {
    if (!EscolheData(data)) return false;
    // The box already has its date, so the session value is dropped and no later reader finds it.
    Sessao().DataSelecionada.clear();
    proxima->setFocus();
    return true;
}

void LigaKilometragem(ui::TextBox& kilometragem, QWidget* proxima) {
    kilometragem.setAlignment(Qt::AlignRight);
    AceitaNumeros(kilometragem, false);
    EnterVaiPara(kilometragem, proxima, false);
    QObject::connect(&kilometragem, &ui::TextBox::lostFocus, &kilometragem, [&kilometragem] {
        // The integer division drops any decimals and the padding fills up to six digits: 1234
        // becomes "001234", while a longer number is shown whole. A text that gives no amount is
        // left as it is.
        if (const auto km = Currency::parse(kilometragem.text()))
            kilometragem.setText(QStringLiteral("%1").arg(km->raw() / Currency::Scale, 6, 10, QChar(u'0')));
    });
}

ui::Label* RotuloEm(QWidget* pai, const QString& texto, int x, int y, int largura, const char* nome) {
    auto* r = new ui::Label(pai);
    if (nome) r->setObjectName(QString::fromLatin1(nome));
    r->setText(texto);
    // The label sits 30 twips below `y` to centre it on a box placed at the same `y`: 30 + 255 +
    // 30 makes the box height of 315.
    ui::setGeometryTwips(*r, x, y + 30, largura, 255);
    return r;
}

ui::TextBox* CaixaEm(QWidget* pai, const char* nome, int maximo, int x, int y, int largura, const QString& dica) {
    auto* c = new ui::TextBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    // A maximum of zero or less leaves the box its own default limit.
    if (maximo > 0) c->setMaxLength(maximo);
    ui::setGeometryTwips(*c, x, y, largura, AlturaCaixa);
    if (!dica.isEmpty()) ui::setHint(*c, dica);
    return c;
}

ui::CompletingTextBox* CaixaQueCompletaEm(QWidget* pai, const char* nome, int maximo, const QString& tabela,
                                          const QString& campo, int x, int y, int largura) {
    auto* c = CriaCaixaQueCompleta(pai, QString::fromLatin1(nome), maximo, tabela, campo);
    ui::setGeometryTwips(*c, x, y, largura, AlturaCaixa);
    return c;
}

ui::MaskEdBox* DataEm(QWidget* pai, int x, int y) {
    auto* data = new ui::MaskEdBox(pai);
    data->setObjectName(QStringLiteral("TxtData"));
    data->setMask(QStringLiteral("##/##/####"));
    ui::setGeometryTwips(*data, x, y, 1200, AlturaCaixa);
    return data;
}

ui::CommandButton* BotaoEm(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura,
                           const QString& dica) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setAutoDefault(false);
    ui::setGeometryTwips(*b, x, y, largura, texto.isEmpty() ? AlturaCaixa : 375);
    if (!dica.isEmpty()) ui::setHint(*b, dica);
    return b;
}

ui::Label* MensagemEm(QWidget* janela, int y, const QString& dicaJanela) {
    auto* mensagem = new ui::Label(janela);
    mensagem->setObjectName(QStringLiteral("Mensagem"));
    mensagem->setAlignment(Qt::AlignCenter);
    mensagem->setStyleSheet(QStringLiteral("color: white; background-color: rgb(0, 0, 128); font-weight: bold;"));
    // The width is read once, so the window must already have its final size: 7800 twips give a
    // line of 7560, with 120 free on either side.
    ui::setGeometryTwips(*mensagem, 120, y, ui::widthTwips(*janela) - 240, 255);
    // A parent that is not a ui::Form still gets the label, but no hint line is registered for it.
    if (auto* form = qobject_cast<ui::Form*>(janela)) form->setHintLabel(mensagem);
    QObject::connect(&ui::MouseEvents::of(*janela), &ui::MouseEvents::mouseMove, mensagem,
                     [mensagem, dicaJanela] { mensagem->setText(dicaJanela); });
    return mensagem;
}
