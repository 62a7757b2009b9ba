#pragma once

#include "BancoDeTeste.h"

#include "platform/ui/Form.h"
#include "platform/ui/ScriptedDesktop.h"

#include <QEvent>
#include <QObject>
#include <QSet>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The windows of the program by name: those made without a name of their
// own, then every registered one.
std::vector<std::string> nomesDasJanelas();

// The window of that name made as its opener makes it.
std::unique_ptr<ui::Form> cria(const QString& nome);

// The classes of a window: its own and its bases', and those of its parts.
QSet<QString> classesDa(const ui::Form& janela);

// Each window made as its opener makes it, on a new database with nothing in it.
class CadaJanela : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        teste.banco();
        janela = cria(QString::fromStdString(GetParam()));
        ASSERT_TRUE(janela) << GetParam();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<ui::Form> janela;
};

// Counts the window's closes and keeps it open, so that one window is tried
// from each of its boxes.
class FechosContados : public QObject {
public:
    explicit FechosContados(QWidget& janela) : janela_(janela) { janela.installEventFilter(this); }
    int vezes() const { return vezes_; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (alvo != &janela_ || evento->type() != QEvent::Close) return false;
        ++vezes_;
        evento->ignore();
        return true;
    }

private:
    QWidget& janela_;
    int vezes_ = 0;
};

// The commands a window may show without an action of their own, and why.
const char* semAcao(const std::string& janela, const QString& botao);
