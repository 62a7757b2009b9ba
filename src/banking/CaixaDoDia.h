#pragma once

#include <QDate>
#include <QObject>

#include <functional>

class QWidget;

namespace ui {
class MaskEdBox;
}

// The date box of a window that shows one day. Enter on the empty box takes
// today and F2 the calendar's day (opening the calendar, or the day picked in
// it before when the window asks so), both moving on to the control named;
// leaving the box with a day hands it on, a bad date is said, emptied and
// typed again, and an empty box keeps the day shown.
class CaixaDoDia : public QObject {
    Q_OBJECT
public:
    CaixaDoDia(ui::MaskEdBox& caixa, QWidget& seguinte, std::function<void(const QDate&)> confirmada);
    CaixaDoDia(ui::MaskEdBox& caixa, QWidget& seguinte, bool f2AbreCalendario,
               std::function<void(const QDate&)> confirmada);

    // The window's function key: F2 in the box opens the calendar. False for
    // any other key, or when the box does not have the focus.
    bool teclaDeFuncao(int keyCode);

private:
    void KeyPress(int& keyAscii);
    void LostFocus();

    ui::MaskEdBox& caixa_;
    QWidget& seguinte_;
    bool f2AbreCalendario_ = true;
    std::function<void(const QDate&)> confirmada_;
};
