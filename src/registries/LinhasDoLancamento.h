#pragma once

#include <QString>

class QWidget;
class RegistroBase;
namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// The rows of a ledger entry's frame, one under the other: a caption at the
// left and its box at a column; a code's row has its lookup button and the
// description of the code beside the box, the date's row its calendar
// button. Each window says where its columns stand.
class LinhasDoLancamento {
public:
    // Places in twips, from the frame's left.
    struct Colunas {
        int larguraRotulo;
        int caixa;
        int botao;
        int descricao;
        int larguraDescricao;
    };

    LinhasDoLancamento(RegistroBase& janela, QWidget* quadro, Colunas colunas);

    ui::TextBox* caixa(const QString& rotulo, const QString& nome, int maximo, int largura, const QString& dica);
    ui::TextBox* codigo(const QString& rotulo, const QString& nome, int maximo, int largura, const QString& dica,
                        const QString& nomeBotao, const QString& dicaBotao, ui::CommandButton*& botao,
                        const QString& nomeDescricao, ui::Label*& descricao);
    // The date box ("##/##/####") and its calendar button.
    ui::MaskEdBox* data(const QString& rotulo, const QString& nome, const QString& nomeBotao, const QString& dicaBotao,
                        ui::CommandButton*& botao);
    // The top of the row to come.
    int topo() const { return topo_; }

private:
    RegistroBase& janela_;
    QWidget* quadro_;
    Colunas colunas_;
    int topo_ = 270;
};
