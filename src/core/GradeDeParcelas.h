#pragma once

#include "core/DivisaoParcelas.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QFrame;
class QWidget;

namespace ui {
class Label;
class Panel;
}  // namespace ui

// What the instalment grids of payables and receivables share: a row a panel
// ("Nª Parcela........:", the amount, "em", the due date), the lines of the
// frame around the rows, and the window's place on the screen.

// Where a grid puts its rows, in twips: the panel of row i at `topo` +
// `passo` * (i - 1); the rest inside the panel.
struct MedidasDaGrade {
    int esquerda;
    int topo;
    int passo;
    int largura;
    int altura;
    int esquerdaRotulo;
    int larguraRotulo;
    int esquerdaValor;
    int larguraValor;
    int esquerdaEm;
    int esquerdaVencimento;
    int larguraVencimento;
    bool fonteFixa = false;  // Courier New for the caption and the boxes
    int maximoValor = 0;     // the amount box's length limit; 0: none
};

struct LinhaDeParcela {
    ui::Panel* painel;
    ui::Label* rotulo;
    ui::TextBox* valor;
    ui::Label* em;
    ui::MaskEdBox* vencimento;
};

// Row i of the grid, hidden, its panel handing the focus to the amount.
LinhaDeParcela criaLinhaDeParcela(QWidget& janela, int i, const MedidasDaGrade& medidas);

// One line of the frame, placed later as the rows shown decide.
QFrame* linhaDaMoldura(QWidget& janela, bool horizontal);

// Centred on the screen, a little above the middle.
void centraGrade(QWidget& janela);

// A key typed into a row's amount box, which takes digits and one decimal
// comma (a point types it too) and empties itself of what is no number: the
// other keys below 32 pass when `controlePassa`, else only Backspace.
void teclaDoValor(int& keyAscii, bool controlePassa);

// An empty due-date box takes today's date.
void preencheHoje(ui::MaskEdBox& vencimento);

// Enter in row i's due date of n rows: an empty box takes today's date, then
// the focus goes to the next row's amount, or its due date when that amount
// is not typed, and from the last row to `fim`.
template <typename Grade>
void avancaDoVencimento(Grade& janela, int i, int n, QWidget& fim) {
    preencheHoje(*janela.TxtVencimento[i]);
    if (i >= n)
        fim.setFocus();
    else if (janela.TxtValor[i + 1]->isEnabled())
        janela.TxtValor[i + 1]->setFocus();
    else
        janela.TxtVencimento[i + 1]->setFocus();
}

// How a closing shows a refusal of one of its rows.
using RecusaDaLinha = std::function<void(const QString&)>;

// Enter in a closing's amount box: an amount other than zero moves on to the
// row's due date; an empty or zero box is refused and emptied.
void confirmaValorDaLinha(ui::TextBox& valor, QWidget& vencimento, const RecusaDaLinha& recusa);

// A closing's amount box left: its amount laid out; no amount, or zero, is
// refused and emptied. Whether the amount stands.
bool aceitaValorDaLinha(ui::TextBox& valor, const RecusaDaLinha& recusa);

// The amounts the first n rows of a closing hold, blanks around them aside.
template <typename Grade>
std::vector<ValorParcela> valoresDasLinhas(const Grade& janela, int n) {
    std::vector<ValorParcela> valores;
    for (int i = 1; i <= n; ++i) valores.push_back(ui::amountIn(*janela.TxtValor[i]));
    return valores;
}

// Spreads what rows 1..k leave of the total over the rows after k, up to n,
// written into their boxes; why row k cannot stand, empty when it stands.
template <typename Grade>
QString distribuiNasLinhas(Grade& janela, Currency total, int n, int k) {
    std::vector<ValorParcela> valores = valoresDasLinhas(janela, n);
    const Distribuicao resultado = DistribuiValores(total, valores, k);
    if (resultado == Distribuicao::Feita)
        for (int i = k + 1; i <= n; ++i) janela.TxtValor[i]->setText(valores[std::size_t(i - 1)]->toString(2, true));
    return MensagemDaDistribuicao(resultado, k);
}

// Why row i cannot be finished: the message, the box that takes the focus
// and whether that box is emptied.
struct RecusaDeParcela {
    QString mensagem;
    QWidget* foco;
    bool esvazia;
};
std::optional<RecusaDeParcela> confereLinha(int i, ui::TextBox& valor, ui::MaskEdBox& vencimento);

// Row i built into the window's controls of that row and tied to its
// handlers, which every grid names alike.
template <typename Grade>
void montaLinhaDaGrade(Grade& janela, int i, const MedidasDaGrade& medidas) {
    const LinhaDeParcela linha = criaLinhaDeParcela(janela, i, medidas);
    janela.PicParcela[i] = linha.painel;
    janela.LblParcela[i] = linha.rotulo;
    janela.TxtValor[i] = linha.valor;
    janela.LblEm[i] = linha.em;
    janela.TxtVencimento[i] = linha.vencimento;
    QObject::connect(linha.valor, &ui::TextBox::keyPress, &janela, [&janela, i](int& k) { janela.TxtValor_KeyPress(i, k); });
    QObject::connect(linha.valor, &ui::TextBox::lostFocus, &janela, [&janela, i] { janela.TxtValor_LostFocus(i); });
    QObject::connect(linha.vencimento, &ui::TextBox::keyPress, &janela,
                     [&janela, i](int& k) { janela.TxtVencimento_KeyPress(i, k); });
    QObject::connect(linha.vencimento, &ui::TextBox::lostFocus, &janela,
                     [&janela, i] { janela.TxtVencimento_LostFocus(i); });
}
