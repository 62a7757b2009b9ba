#pragma once

#include "core/SoPorNome.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"

#include <QString>

#include <memory>

class QLineEdit;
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

// A ledger entry's field table. Every ledger keeps its entry alike: its code
// (the key), the ledger's holder, the authoriser and the history (each a
// code looked up in its registry, with its lookup button and the name
// found, which the entry keeps too), the amount, the processing date with
// its calendar and an observation; the authoriser waits for the holder and
// the history for the authoriser. Each ledger says how it keeps its codes
// and its amount, and what the holder, the amount and the observation wait for.
struct CaixasDoLancamento {
    struct Codigo {
        SoPorNome porNome{};
        bool comZeros;  // kept with the zeros of its code; false: as typed
        ui::TextBox* caixa;
        ui::CommandButton* botao;
        ui::Label* nome;
    };
    ColunaDoRegistro codigo;  // the entry's own code, its key
    const char* titular;      // the holder's column, and its name's
    const char* nomeDoTitular;
    Codigo doTitular;
    QWidget* portaoDoTitular;
    Codigo responsavel;
    Codigo historico;
    bool valorEmDinheiro;  // the amount kept as money; false: as typed
    ui::TextBox* valor;
    QWidget* portaoDoValor;
    ui::MaskEdBox* data;
    ui::CommandButton* calendario;
    ui::TextBox* observacao;
    QWidget* portaoDaObservacao;
};

ColunasDoRegistro colunasDoLancamento(const CaixasDoLancamento& lancamento);

// The registry box of a ledger's code row, its handlers wired: its lookup
// button waits for `esperada` while that box is empty (none: for nothing),
// and a code found goes on to `proxima`.
std::unique_ptr<CaixaDeRegistro> CaixaDaLinha(const CaixaDeRegistro::Controles& linha, ConfiguracaoCaixa configuracao,
                                              QLineEdit* esperada, QWidget* proxima);
