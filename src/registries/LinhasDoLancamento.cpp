/*
 * Lays out the rows of a ledger entry's frame and ties their controls to lookups and stored
 * fields. LinhasDoLancamento has the window create each row's controls at the height kept in
 * topo_, then moves that height down, so the order of the calls is the order of the rows on
 * screen. The controls it gives back can be gathered in a CaixasDoLancamento, from which
 * colunasDoLancamento builds the field table. CaixaDaLinha wires the lookup of one code row.
 */
#include "registries/LinhasDoLancamento.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "registries/PropostaDeCodigo.h"
#include "registries/RegistroBase.h"

namespace {

// The step from one row's top to the next: with topo_ starting at 270, the first three rows stand
// at 270, 690 and 1110.
constexpr int AlturaDaLinha = 420;
constexpr int LarguraDaData = 1215;

}  // namespace

LinhasDoLancamento::LinhasDoLancamento(RegistroBase& janela, QWidget* quadro, Colunas colunas)
    : janela_(janela), quadro_(quadro), colunas_(colunas) {}

ui::TextBox* LinhasDoLancamento::caixa(const QString& rotulo, const QString& nome, int maximo, int largura,
                                       const QString& dica) {
    janela_.criaRotulo(quadro_, rotulo, 240, topo_ + 30, colunas_.larguraRotulo);
    ui::TextBox* caixa = janela_.criaCaixa(quadro_, nome, maximo, dica, colunas_.caixa, topo_, largura);
    topo_ += AlturaDaLinha;
    return caixa;
}

ui::TextBox* LinhasDoLancamento::codigo(const QString& rotulo, const QString& nome, int maximo, int largura,
                                        const QString& dica, const QString& nomeBotao, const QString& dicaBotao,
                                        ui::CommandButton*& botao, const QString& nomeDescricao,
                                        ui::Label*& descricao) {
    // caixa moves topo_ on before it returns, so this row's top is kept first; read afterwards, it
    // would put the button and the description 420 below their box.
    const int topoDaCaixa = topo_;
    ui::TextBox* c = caixa(rotulo, nome, maximo, largura, dica);
    botao = janela_.criaBotaoPesquisa(quadro_, nomeBotao, dicaBotao, colunas_.botao, topoDaCaixa);
    descricao =
        janela_.criaRotuloDeDados(quadro_, nomeDescricao, colunas_.descricao, topoDaCaixa, colunas_.larguraDescricao);
    return c;
}

ui::MaskEdBox* LinhasDoLancamento::data(const QString& rotulo, const QString& nome, const QString& nomeBotao,
                                        const QString& dicaBotao, ui::CommandButton*& botao) {
    janela_.criaRotulo(quadro_, rotulo, 240, topo_ + 30, colunas_.larguraRotulo);
    ui::MaskEdBox* caixa =
        janela_.criaMascara(quadro_, nome, QStringLiteral("##/##/####"), colunas_.caixa, topo_, LarguraDaData);
    // Placed from the date box's right edge with a gap of 45, not at colunas_.botao as in a code's
    // row: a box at 1500 has its button at 1500 + 1215 + 45 = 2760.
    botao = janela_.criaBotaoPesquisa(quadro_, nomeBotao, dicaBotao, colunas_.caixa + LarguraDaData + 45, topo_);
    topo_ += AlturaDaLinha;
    return caixa;
}

namespace {

ColunaDoRegistro linhaDoCodigo(const char* campo, const CaixasDoLancamento::Codigo& codigo) {
    const ColunaDoRegistro linha = codigo.comZeros ? colunaDe::codigo(campo, codigo.caixa).guarda(Guarda::Mostrado)
                                                   : colunaDe::texto(campo, codigo.caixa);
    return linha.enterDaJanela();
}

}  // namespace

std::unique_ptr<CaixaDeRegistro> CaixaDaLinha(const CaixaDeRegistro::Controles& linha, ConfiguracaoCaixa configuracao,
                                              QLineEdit* esperada, QWidget* proxima) {
    auto caixa = std::make_unique<CaixaDeRegistro>(linha, std::move(configuracao));
    // A number box whose proposal a held file kept unread is no box still to
    // be filled: the save takes its number.
    caixa->botaoEsperaPor = [esperada]() -> QWidget* {
        // Judged anew at each call, so the answer follows what the box holds at that moment. The
        // pointer is kept bare, so the awaited box must live as long as this can be called.
        return esperada && FaltaPreencher(*esperada) ? esperada : nullptr;
    };
    caixa->proximas = {proxima};
    caixa->liga();
    return caixa;
}

// The control pointers are copied as they stand in `l`, so the controls must be created before
// this is called. The ledger names the holder's two columns and brings its own code column; the
// other field names are fixed here, and its table has to use them.
ColunasDoRegistro colunasDoLancamento(const CaixasDoLancamento& l) {
    // Just the kind of column depends on the ledger; the gate is added below for both kinds alike.
    const ColunaDoRegistro valor =
        l.valorEmDinheiro ? colunaDe::dinheiro("Valor", l.valor) : colunaDe::texto("Valor", l.valor);
    return {
        l.codigo,
        linhaDoCodigo(l.titular, l.doTitular).portao(l.portaoDoTitular),
        colunaDe::botao(l.doTitular.botao),
        colunaDe::texto(l.nomeDoTitular, l.doTitular.nome),
        linhaDoCodigo("Responsavel", l.responsavel).portao(l.doTitular.caixa),
        colunaDe::botao(l.responsavel.botao),
        colunaDe::texto("DescResponsavel", l.responsavel.nome),
        linhaDoCodigo("Historico", l.historico).portao(l.responsavel.caixa),
        colunaDe::botao(l.historico.botao),
        colunaDe::texto("DescHistorico", l.historico.nome),
        valor.portao(l.portaoDoValor).enterDaJanela(),
        colunaDe::data("Processamento", l.data).enterDaJanela(),
        colunaDe::botao(l.calendario),
        colunaDe::texto("Observacoes", l.observacao).portao(l.portaoDaObservacao).enterDaJanela(),
    };
}
