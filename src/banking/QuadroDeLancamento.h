#pragma once

#include "core/SoPorNome.h"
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

    // A code's row: its caption, the box, the lookup button just after the box
    // and the code's description after the button, which runs to the frame's
    // right edge unless its width is given. What the box seeks, and the hints
    // of the box and its button, are the registry box's that keeps it
    // (`CaixaDeRegistro`).
    struct Codigo {
        SoPorNome porNome{};
        const char* legenda;
        const char* caixa;
        int maximo;
        int largura;
        ui::CommandButton*& botao;
        const char* nomeBotao;
        ui::Label*& descricao;
        const char* nomeDescricao;
        int larguraDescricao = 0;
    };
    // The caption in the captions' column and the box in the boxes' column.
    ui::TextBox* codigo(const Codigo& codigo, int topo) const;
    // The caption and the box where given.
    ui::TextBox* codigo(const Codigo& codigo, int topo, int esquerdaLegenda, int larguraLegenda, int esquerda) const;

    // The company's row, beside the value on the entry and deposit frames
    // (where the value stands alone, in the captions' column), and the
    // account group's row, which every frame has.
    enum class LugarDaEmpresa { NaColunaDasLegendas, AoLadoDoValor };
    ui::TextBox* empresa(ui::CommandButton*& botao, ui::Label*& descricao, int topo, LugarDaEmpresa lugar) const;
    ui::TextBox* grupo(ui::CommandButton*& botao, ui::Label*& descricao, int topo) const;
    // The history's row, its description as wide as given or to the edge.
    ui::TextBox* historico(ui::CommandButton*& botao, ui::Label*& descricao, int topo, int larguraDescricao = 0) const;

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
        // The processing date beside it, where the window shows one.
        ui::Label** processamento = nullptr;
        QString dicaProcessamento = {};
    };
    void vencimento(const Vencimento& vencimento, int topo) const;
    // The document's number in the boxes' column, with the lookup of the
    // documents stored after it.
    ui::TextBox* numero(const QString& nome, const QString& dica, ui::CommandButton*& botao, const QString& nomeBotao,
                        int topo) const;
    // The document's value, right-aligned.
    ui::TextBox* valor(int topo) const;

private:
    RegistroBase& janela_;
    QWidget* quadro_;
    AoSair aoSair_;
};
