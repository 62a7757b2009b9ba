#pragma once

#include <QObject>
#include <QString>

namespace ui {
class TextBox;
}

// The next free code a window wrote into its code box, remembered only while
// the box shows it as written. Confirmed untouched, it starts a new entry,
// never the entry another desk may have stored under that code since, which
// the user did not ask to see (and would change unaware). A code typed over
// it, even the same one after the box was cleared, is the user's own.
class PropostaDeCodigo : public QObject {
public:
    explicit PropostaDeCodigo(QObject* parent = nullptr) : QObject(parent) {}

    // The proposal into the box.
    void escreve(ui::TextBox& caixa, const QString& proposta);
    // True when `codigo` is the proposal and its box still shows it.
    bool proposto(const QString& codigo) const { return !codigo.isEmpty() && codigo == proposta_; }

private:
    void caixaMudou(const QString& texto);

    QString proposta_;
};
