#pragma once

#include "platform/ui/Form.h"

#include <QDate>
#include <array>

class QFrame;

namespace ui {
class ComboBox;
class CommandButton;
class Label;
class Panel;
class TextBox;
}

// The month calendar. It opens on today; the user leafs through months and
// years and confirms a day (Enter, the keypad separator, a double click),
// which is handed back in the session's DataSelecionada as "dd/mm/yyyy".
// Esc or any other close leaves DataSelecionada as the caller set it.
//
// Every move builds the new date from year, month and day with the usual
// carry: a day beyond the end of its month runs into the next month, month
// 13 is January of the next year and month 0 December of the one before.
// The year lists 1900 to 2100; a move past either end comes round to the
// other, as the list does, so the grid, the lists and the confirmed date
// always agree.
class FrmCalen : public ui::Form {
    Q_OBJECT
public:
    explicit FrmCalen(QWidget* parent = nullptr);
    ~FrmCalen() override;

    std::array<ui::Label*, 42> LblDia;
    ui::Label* LblDom;
    ui::Label* LblSeg;
    ui::Label* LblTer;
    ui::Label* LblQua;
    ui::Label* LblQui;
    ui::Label* LblSex;
    ui::Label* LblSab;
    ui::Label* LblDiaSemana;
    ui::ComboBox* CmbMes;
    ui::ComboBox* CmbAno;
    QFrame* Foco;
    ui::TextBox* TxtDia;
    ui::CommandButton* CmdLeftAno;
    ui::CommandButton* CmdLeftMes;
    ui::CommandButton* CmdData;
    ui::CommandButton* CmdRightMes;
    ui::CommandButton* CmdRightAno;
    ui::Panel* PnlDesc;

    // The date selected in the grid.
    QDate DataAtual() const { return QDate(ano_, mes_, dia_); }
    bool GradeComFoco() const { return gradeComFoco_; }

    // Year, month and day with the carry described above, kept within the
    // years of the list.
    static QDate MontaData(int ano, int mes, int dia);

    void MostraMes(const QDate& data);
    void SelecionaDia(int dia);
    void MoveSelecao(int passo);
    void Confirma();

    void LblDia_Click(int indice);
    void LblDia_DblClick(int indice);
    Q_SLOT void CmbMes_Click();
    Q_SLOT void CmbAno_Click();
    Q_SLOT void CmdLeftAno_MouseUp();
    Q_SLOT void CmdLeftMes_MouseUp();
    Q_SLOT void CmdData_MouseUp();
    Q_SLOT void CmdRightMes_MouseUp();
    Q_SLOT void CmdRightAno_MouseUp();
    Q_SLOT void TxtDia_GotFocus();
    Q_SLOT void TxtDia_LostFocus();
    Q_SLOT void Form_MouseMove();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criaControles();
    void criaGrade();
    void criaBotoes();
    ui::CommandButton* criaBotao(const char* nome, const QString& legenda, const QString& dica, int left);
    void moveDatas(int anos, int meses);
    int celula(int dia) const { return dia + primeiroDiaSemana_ - 2; }
    int ProximaCelula(int celula, int passo) const;
    void pintaDia(int dia, bool destaque);
    void MostraDiaSemana();

    int dia_ = 1;
    int mes_ = 1;
    int ano_ = 2000;
    int primeiroDiaSemana_ = 1;  // 1 Sunday .. 7 Saturday
    bool gradeComFoco_ = false;
};
