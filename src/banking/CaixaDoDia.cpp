/*
 * Runs a date box whose day is confirmed on leaving it. Enter and F2 fill the box and move the
 * focus on, and LostFocus then validates the text and hands the day to the callback. The object is
 * a child of the box, so Qt deletes it with the box, but it holds the next control only by
 * reference.
 */
#include "banking/CaixaDoDia.h"

#include "core/Calendario.h"
#include "core/Session.h"
#include "core/ValidaData.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"

#include <QApplication>

CaixaDoDia::CaixaDoDia(ui::MaskEdBox& caixa, QWidget& seguinte, std::function<void(const QDate&)> confirmada)
    : CaixaDoDia(caixa, seguinte, true, std::move(confirmada)) {}

CaixaDoDia::CaixaDoDia(ui::MaskEdBox& caixa, QWidget& seguinte, bool f2AbreCalendario,
                       std::function<void(const QDate&)> confirmada)
    : QObject(&caixa),
      caixa_(caixa),
      seguinte_(seguinte),
      f2AbreCalendario_(f2AbreCalendario),
      confirmada_(std::move(confirmada)) {
    connect(&caixa_, &ui::TextBox::keyPress, this, &CaixaDoDia::KeyPress);
    connect(&caixa_, &ui::TextBox::lostFocus, this, &CaixaDoDia::LostFocus);
}

bool CaixaDoDia::teclaDeFuncao(int keyCode) {
    if (keyCode != ui::vbKeyF2 || QApplication::focusWidget() != &caixa_) return false;
    if (f2AbreCalendario_) {
        if (EscolheData(caixa_)) seguinte_.setFocus();
        return true;
    }
    const QString escolhida = Sessao().DataSelecionada;
    // With no day picked before, the key still counts as handled and the box stays as it is.
    if (escolhida.isEmpty()) return true;
    caixa_.setText(escolhida);
    seguinte_.setFocus();
    return true;
}

void CaixaDoDia::KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // The text is set before the focus moves, because LostFocus reads it.
    if (caixa_.text() == caixa_.emptyText()) caixa_.setText(br::formatDate(Clock::today()));
    seguinte_.setFocus();
    // A control that cannot take the focus yet (a page's browser before its
    // first page) leaves the box where it is: the day is confirmed all the same.
    if (QApplication::focusWidget() == &caixa_) LostFocus();
}

void CaixaDoDia::LostFocus() {
    // This also ends the refusal below: the box it emptied can be left without a second message.
    if (caixa_.text() == caixa_.emptyText()) return;
    if (!ValidaData(caixa_)) {
        caixa_.setText(caixa_.emptyText());
        caixa_.setFocus();
        return;
    }
    confirmada_(br::parseDate(caixa_.text()).value_or(QDate()));
}
