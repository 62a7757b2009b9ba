#include "registries/JulgaAoSeguir.h"

#include <QApplication>
#include <QWidget>

JulgaAoSeguir::JulgaAoSeguir(QObject* pai) : QObject(pai) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) { entrou(agora); });
}

void JulgaAoSeguir::espera(QWidget& caixa, std::function<bool()> julga) {
    caixa_ = &caixa;
    julga_ = std::move(julga);
}

void JulgaAoSeguir::saiDeNovo(QWidget& caixa, std::function<void()> sai) {
    // Read at last, the leaving leaves nothing to follow; still held, it
    // calls this again and waits for the next control.
    espera(caixa, [this, sai = std::move(sai)] {
        julga_ = nullptr;
        sai();
        return !julga_;
    });
}

void JulgaAoSeguir::entrou(QWidget* agora) {
    if (!julga_ || !agora || !caixa_->window()->isAncestorOf(agora)) return;
    if (agora == caixa_) {
        julga_ = nullptr;
        return;
    }
    const std::function<bool()> julga = julga_;
    if (julga()) julga_ = nullptr;
}
