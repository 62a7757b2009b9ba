#include "registries/LinhasDoLancamento.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "registries/RegistroBase.h"

namespace {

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
    botao = janela_.criaBotaoPesquisa(quadro_, nomeBotao, dicaBotao, colunas_.caixa + LarguraDaData + 45, topo_);
    topo_ += AlturaDaLinha;
    return caixa;
}

ColunasDoRegistro colunasDoLancamento(const LancamentoDaFicha& l) {
    using T = TipoColuna;
    return {
        l.codigo,
        {l.titular, l.doTitular.tipo, l.doTitular.caixa, l.portaoDoTitular},
        {nullptr, T::Botao, l.doTitular.botao},
        {l.nomeDoTitular, T::Rotulo, l.doTitular.nome},
        {"Responsavel", l.responsavel.tipo, l.responsavel.caixa, l.doTitular.caixa},
        {nullptr, T::Botao, l.responsavel.botao},
        {"DescResponsavel", T::Rotulo, l.responsavel.nome},
        {"Historico", l.historico.tipo, l.historico.caixa, l.responsavel.caixa},
        {nullptr, T::Botao, l.historico.botao},
        {"DescHistorico", T::Rotulo, l.historico.nome},
        {"Valor", l.tipoDoValor, l.valor, l.portaoDoValor},
        {"Processamento", T::DataDoDocumento, l.data},
        {nullptr, T::Botao, l.calendario},
        {"Observacoes", T::Texto, l.observacao, l.portaoDaObservacao},
    };
}
