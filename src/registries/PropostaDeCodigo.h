#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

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

    // The proposal into the box; `deixadaAGravacao` when the held file kept
    // it unread, so the box stays empty and the write takes the code.
    void escreve(ui::TextBox& caixa, const QString& proposta, bool deixadaAGravacao = false);
    // True when `codigo` is the proposal and its box still shows it.
    bool proposto(const QString& codigo) const { return !codigo.isEmpty() && codigo == proposta_; }

private:
    void caixaMudou(const QString& texto);

    QString proposta_;
};

// Whether the box is empty because the held file kept its proposal from
// being read: a proposal not made, which the write makes (it takes the next
// free code, inside its transaction) and which is made again once the file
// is free. A box the clerk emptied is none.
bool PropostaPorFazer(const QLineEdit& caixa);

// Whether a box is still to be filled, before the boxes after it and before
// the write: empty, and not a code box whose proposal is still to be made
// (PropostaPorFazer), whose code is left to the write (the entry has begun
// under it). Every check of a code box that a window proposes asks this,
// never the box's text.
bool FaltaPreencher(const QLineEdit& caixa);

// A window whose number no box the clerk enters shows (a label, a read-only
// box): leaving any box of the window runs `propoe`, which makes again the
// proposal a held file kept unread. The window drops the connection before
// its boxes are taken down, which would leave them.
QMetaObject::Connection PropoeAoDeixarUmaCaixa(QWidget& janela, std::function<void()> propoe);
