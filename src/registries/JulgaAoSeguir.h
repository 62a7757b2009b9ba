#pragma once

#include <QObject>
#include <functional>

class QWidget;

// A box whose leaving met a file another desk held, what was typed in it left
// unread: its judgement runs again as the clerk enters another control of
// the box's window, until it reads, so that the entry
// typed once the file is free goes on as the box's leaving would have let it.
// Entering the box again drops it: leaving it then judges it anew.
class JulgaAoSeguir : public QObject {
public:
    explicit JulgaAoSeguir(QObject* pai);

    // `julga` is true once it could read.
    void espera(QWidget& caixa, std::function<bool()> julga);
    // The box's own leaving (or Enter) `sai`, run again until it no longer
    // calls this.
    void saiDeNovo(QWidget& caixa, std::function<void()> sai);

private:
    // The clerk entered `agora`.
    void entrou(QWidget* agora);

    QWidget* caixa_ = nullptr;
    std::function<bool()> julga_;
};
