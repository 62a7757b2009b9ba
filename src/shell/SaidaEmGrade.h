#pragma once

#include "shell/GradeDeMeses.h"
#include "shell/SaidaRelatorio.h"

#include <array>

class QScrollBar;

// The output window of a six-month balance: under its caption the name of
// what the balance is about, a grid of one column per month that slides
// sideways under its headings by its own scroll bar, and the print and close
// buttons (the close button on a left-button release only). Each balance
// places the grid and says what it shows.
class SaidaEmGrade : public SaidaRelatorio {
    Q_OBJECT
public:
    // Where a column's heading stands before the grid slides, in twips.
    struct Coluna {
        int esquerda;
        int largura;
    };
    // What sets one balance's window apart.
    struct Grade {
        QString nome;
        QString trabalho;  // the print job's name
        // Every function key reaches the shortcuts, whatever Shift, Ctrl or
        // Alt; the left and right arrows slide the grid.
        bool setasDeslizam = false;
        QString legenda;  // " Veículo.:"
        int alturaDaLegenda = 285;
        const char* nomeDoAssunto;  // the label that names what the balance is about
        Coluna assunto;
        QString tituloDoCodigo;
        // The headings of the code, the description and the months from the
        // sixth back to the current one.
        std::array<Coluna, 8> colunas;
    };

    ~SaidaEmGrade() override;

    ui::Label* Label11;
    ui::Label* LblCodigo;
    ui::Label* LblDesc;
    ui::Label* LblMes6;
    ui::Label* LblMes5;
    ui::Label* LblMes4;
    ui::Label* LblMes3;
    ui::Label* lblMes2;
    ui::Label* LblMes1;
    ui::ListBox* LstDescricao;
    QScrollBar* Barra;
    ui::CommandButton* CmdImpressora;
    ui::CommandButton* CmdFechar;

    void CmdImpressora_Click();
    Q_SLOT void Barra_Change();

protected:
    SaidaEmGrade(const Grade& grade, QWidget* parent);

    // The grid at the top of the window, `largura` wide before it slides;
    // each step of the scroll bar slides it `passo` further left, its right
    // end staying where it was.
    void poeGrade(int largura, int altura, int passo);
    // The month headings, the current month's first.
    std::array<ui::Label*, 6> meses() const;

    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

    ui::Label* assunto_;

private:
    bool setasDeslizam_;
    grade::CabecaDaColuna<SaidaEmGrade> cabecas_[8];
    int largura_ = 0;
    int altura_ = 0;
    int passo_ = 0;
};
