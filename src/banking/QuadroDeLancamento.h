#pragma once

#include "registries/RegistroBase.h"

#include <QString>

// The controls of the frame of the bank entry windows (entries, deposits,
// cheques), in its fixed-pitch font: captions at a row's top, boxes and
// lookup buttons a little higher, and the rows every one of them has, the
// bank account and the due date. Places in twips, inside the frame.
class QuadroDeLancamento {
public:
    // Where the captions and the boxes after them stand.
    static constexpr int Legenda = 120;
    static constexpr int Campo = 2040;

    // How a box looks once it is left: as the registries' boxes, or white.
    enum class AoSair { DoRegistro, Branca };

    QuadroDeLancamento(RegistroBase& janela, QWidget* quadro, AoSair aoSair = AoSair::DoRegistro);

    ui::Label* legenda(const QString& texto, int esquerda, int topo, int largura) const;
    // A label that shows data, named, with its hint where it has one.
    ui::Label* dado(const QString& nome, int esquerda, int topo, int largura, const QString& dica = {}) const;
    // A text box that lets no leading space in.
    ui::TextBox* caixa(const QString& nome, int maximo, const QString& dica, int esquerda, int topo, int largura) const;
    ui::CommandButton* pesquisa(const QString& nome, const QString& dica, int esquerda, int topo) const;
    // A button with a caption, as wide as "Pesquisa Contas".
    ui::CommandButton* botaoLargo(const QString& nome, const QString& texto, int esquerda, int topo) const;

    // The bank, agency and account rows, at their tops, with "Pesquisa Contas"
    // beside the bank's description.
    struct Conta {
        ui::TextBox*& banco;
        ui::CommandButton*& pesquisaBanco;
        const char* nomePesquisaBanco;
        ui::Label*& descBanco;
        ui::CommandButton*& pesquisaContas;
        ui::TextBox*& agencia;
        ui::CommandButton*& pesquisaAgencia;
        const char* nomePesquisaAgencia;
        ui::Label*& descAgencia;
        ui::TextBox*& conta;
        ui::CommandButton*& pesquisaConta;
        const char* nomePesquisaConta;
        ui::Label*& descConta;
    };
    void conta(const Conta& conta, int topoBanco, int topoAgencia, int topoConta) const;

    // The due date: its caption, the frame around the date box, the box and
    // its calendar button.
    struct Vencimento {
        const char* legenda;
        const char* nomeMoldura;
        ui::Label*& moldura;
        ui::MaskEdBox*& data;
        ui::CommandButton*& calendario;
    };
    void vencimento(const Vencimento& vencimento, int topo) const;

private:
    RegistroBase& janela_;
    QWidget* quadro_;
    AoSair aoSair_;
};
