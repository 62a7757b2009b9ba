#pragma once

#include "platform/value/Currency.h"
#include "platform/ui/Form.h"

#include <QString>

#include <vector>

namespace ui {
class CommandButton;
class Label;
class ListBox;
}  // namespace ui

// A heading over a column of the note lines: the column's first character,
// its width in characters and whether its values stand to the right.
struct ColunaDeNota {
    QString titulo;
    int inicio = 0;
    int largura = 0;
    bool direita = false;
};

// What the two note lists share: the fixed-pitch lines under their column
// headings, the three totals under the amount columns, the back button and
// the hint line.
class ListaDeNotas : public ui::Form {
    Q_OBJECT
public:
    ui::ListBox* LstDados;
    ui::Label* LblTotais;
    ui::Label* LblTotalValor;
    ui::Label* LblTotalJuros;
    ui::Label* LblTotalGeral;
    ui::CommandButton* CmdVoltar;
    ui::Label* Mensagem;

protected:
    // `larguraLinha` characters a line; `totais` are the columns of the
    // balance, the interest and the total, under which the sums stand.
    ListaDeNotas(const QString& nome, int larguraLinha, const std::vector<ColunaDeNota>& colunas,
                 const std::vector<int>& totais, QWidget* parent);

    void mostraTotais(Currency valor, Currency juros, Currency geral);
    Q_SLOT void CmdVoltar_Click();
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;

    int alturaDosBotoes() const { return topoBotoes_; }

private:
    int topoBotoes_ = 0;
};
