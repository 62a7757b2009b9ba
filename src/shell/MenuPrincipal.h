#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QMenuBar;

namespace ui {
class CommandButton;
class Label;
class Panel;
class Timer;
}

// What both main menus share: the top panel with clock, date and marquee,
// the status line, the row of buttons at the foot, F1-F3, and the ways out.
// Every entry and button opens its window by name, modally, after clearing
// the selected codes that window expects empty; an entry whose window is not
// part of this build stays visible but disabled. Closing the menu, its "Sair"
// button or its "Sair" entry ends the program.
class MenuPrincipal : public ui::Form {
    Q_OBJECT
public:
    // Ends the program (empty: quits the application); tests put a probe in its place.
    using EncerraPrograma = std::function<void()>;

    ui::Panel* pnlCentral;
    ui::Label* Hora;
    ui::Label* Data;
    ui::Label* Letreiro;
    ui::Label* Status;
    QFrame* Shape1;
    ui::Timer* Timer1;
    ui::Timer* Timer2;
    ui::CommandButton* CmdSair = nullptr;
    QAction* MnuSair = nullptr;

    QString TextoLetreiro;
    int CorteLetreiro = 0;

    Q_SLOT void Timer1_Timer();
    Q_SLOT void Timer2_Timer();
    Q_SLOT void CmdSair_Click();
    Q_SLOT void MnuSair_Click();

protected:
    MenuPrincipal(const QString& nome, EncerraPrograma encerra, QWidget* parent);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void onEscape() override;

    // The client area, below the menu bar: controls stand on it in twips.
    QWidget* area() const { return area_; }

    QMenu* menu(const QString& legenda);
    QMenu* submenu(QMenu& pai, const QString& legenda);
    // An entry that opens the window its control name stands for; without a
    // window it does nothing.
    QAction* entrada(QMenu& menu, const QString& legenda, const QString& controle = {});
    QAction* entradaSemAcao(QMenu& menu, const QString& legenda, const QString& controle = {});
    // A separator and "Sair" (Ctrl+S), the last entry of "&Cadastros".
    void entradaSair(QMenu& cadastros);
    ui::CommandButton* botao(const QString& legenda, const QString& controle, int left, int top, int width, int height);
    // The row of buttons at the foot, left to right, "Sair" last.
    using Botoes = std::vector<std::pair<QString, QString>>;  // caption, control
    void linhaDeBaixo(const Botoes& botoes);

    // The menus both windows carry alike; the first menu leaves the
    // transport reports and the database import without action.
    void menuListagem();
    void menuTransportes(bool comAcao);
    void menuUtilitarios(bool importaBanco);

private:
    void liga(QObject& controle, const QString& nomeControle);
    void abre(const QString& nomeControle);
    void encerra();

    EncerraPrograma encerra_;
    QMenuBar* barra_;
    QWidget* area_;
    std::vector<std::pair<QObject*, QString>> comandos_;  // control, window
};
