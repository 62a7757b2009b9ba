#pragma once

#include "shell/SaidaRelatorio.h"

namespace ui {
class Label;
}  // namespace ui

// The output window of a report on one bank account: the account on the top
// line, the report's lines in the list, "&Imprimir" and "Fechar" under it.
// Each report writes its own captions and column titles.
class SaidaDeConta : public SaidaRelatorio {
    Q_OBJECT
public:
    ~SaidaDeConta() override;

    ui::Label* LblBanco = nullptr;
    ui::Label* LblAgencia = nullptr;
    ui::Label* LblConta = nullptr;
    ui::ListBox* LstDescricao;
    ui::CommandButton* CmdImpressora;
    ui::CommandButton* CmdFechar;

protected:
    // The window's size, the list's width and the buttons' place, in twips;
    // "Fechar" stands beside "&Imprimir".
    struct Medidas {
        int largura;
        int altura;
        int larguraDaLista;
        int esquerdaDoImprimir;
        int alturaDosBotoes;
    };
    SaidaDeConta(const QString& nome, const QString& trabalho, const Medidas& medidas, QWidget* parent);
};
