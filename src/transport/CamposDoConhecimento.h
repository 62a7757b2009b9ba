#pragma once

#include "transport/FrmConhecimento.h"

#include <QString>

// The kinds of box of the waybill window, shared by the file that builds the
// window and the one that edits its boxes.

// A box that names a registry entry: by its code (with the name in a label
// beside it) or by its name (completed from the registry as it is typed).
struct FrmConhecimento::Cadastro {
    ui::TextBox* caixa = nullptr;
    db::Recordset* tabela = nullptr;
    QString nomeDaTabela = {};        // a name box completes from it
    QString indice;                   // where Enter and leaving seek the box's text
    QString indiceDoCodigo = indice;  // where a code handed back is sought (species, product)
    QString campoNome;
    int digitos = 0;  // a code box's width; 0 for a name box
    ui::Label* rotulo = nullptr;
    QString Session::*variavel = nullptr;
    QString pesquisa;
    QString registro;
    QString pergunta;
    QString aviso;
    QWidget* proximo = nullptr;
    QWidget* semEscolha = nullptr;  // where a lookup closed without a choice sends the focus
    ui::CommandButton* botao = nullptr;
    QWidget* portaoDoBotao = nullptr;
    QWidget* depoisDoBotao = nullptr;
    bool comTag = false;  // keeps the entry's code out of sight
};

// An amount, weight or percentage box.
struct FrmConhecimento::CaixaValor {
    ui::TextBox* caixa = nullptr;
    bool inteiro = false;        // whole numbers only
    bool virgulaSozinha = true;  // a lone comma may stay while typing
    QString formato;             // written when left; empty: left as typed
};
