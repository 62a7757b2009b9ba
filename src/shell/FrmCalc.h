#pragma once

#include "platform/ui/Form.h"
#include "shell/Calculadora.h"

#include <QColor>
#include <QHash>
#include <array>
#include <functional>
#include <vector>

class QFrame;
class QPainter;

namespace ui {
class Label;
class PictureBox;
class TextBox;
}

// The desk calculator. Its buttons are drawn by hand on picture boxes; the
// keyboard works whatever control has the focus, and the calculator keeps
// every key to itself (Enter is equals, Esc clears, Ctrl toggles the exit
// mode in which "C" and Esc close the window). A result in exponent form
// shows a "?" that opens a panel explaining the notation.
class FrmCalc : public ui::Form {
    Q_OBJECT
public:
    enum Borda { Plana = 0, Levantada = 1, Pressionada = 2 };

    explicit FrmCalc(QWidget* parent = nullptr);
    ~FrmCalc() override;

    ui::Label* Visor;
    ui::Label* LblAjuda;
    std::array<ui::PictureBox*, 10> CmdNumero;
    std::array<ui::PictureBox*, 4> CmdOperador;  // "/", "*", "-", "+"
    ui::PictureBox* CmdDecimal;
    ui::PictureBox* CmdRetorna;
    ui::PictureBox* CmdPercento;
    ui::PictureBox* CmdRaiz;
    ui::PictureBox* CmdMaisMenos;
    ui::PictureBox* CmdBack;
    ui::PictureBox* CmdCancelEntry;
    ui::PictureBox* CmdCancel;
    ui::PictureBox* PicAjuda;
    ui::Label* Label1;
    ui::Label* LblBase;
    ui::Label* LblE;
    ui::Label* LblNota;
    QFrame* Shape1;
    ui::Label* Label3;
    QFrame* Shape2;
    ui::Label* Label4;
    ui::Label* Label2;
    ui::Label* LblBase2;
    ui::Label* LblE2;
    ui::Label* LblExp;
    ui::TextBox* Txt;

    // Redraws a picture box flat, raised or pressed, with its caption.
    void StateButton(ui::PictureBox& PicBox, int Borda);
    int EstadoBotao(const ui::PictureBox& PicBox) const { return estados_.value(&PicBox, Plana); }
    QString Legenda(const ui::PictureBox& PicBox) const { return botoes_.value(&PicBox).legenda; }
    bool ModoSair() const { return modoSair_; }

    void Botao_MouseDown(ui::PictureBox& botao);
    void Botao_MouseMove(ui::PictureBox& botao, Qt::MouseButtons buttons, int xTwips, int yTwips);
    void Botao_MouseUp(ui::PictureBox& botao, int xTwips, int yTwips);
    Q_SLOT void LblAjuda_Click();
    void EscondeAjuda();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void Form_KeyUp(int& keyCode, Qt::KeyboardModifiers shift) override;
    void onEscape() override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Botao {
        QString legenda;
        QColor cor;
        std::function<void()> acao;
    };

    void criaControles();
    void criaBotoes();
    void criaAjuda();
    ui::PictureBox* criaBotao(const QString& legenda, const QColor& cor, int left, int top, int width, int height,
                              std::function<void()> acao);
    void desenha(ui::PictureBox& caixa, QPainter& painter) const;
    ui::PictureBox* botaoDaTecla(int keyCode, Qt::KeyboardModifiers shift) const;
    void aciona(ui::PictureBox& botao);
    void AlternaModoSair();
    void LevantaBotoes();
    void MostraAjuda();
    void centraLinhasAjuda();
    void atualizaVisor();
    void mostraFalha(const Calculadora::Falha& falha);

    Calculadora calc_;
    QHash<const ui::PictureBox*, Botao> botoes_;
    std::vector<ui::PictureBox*> listaBotoes_;
    QHash<const ui::PictureBox*, int> estados_;
    bool modoSair_ = false;
};
