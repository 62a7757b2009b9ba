#include "payables/CabecalhoCP.h"

#include "payables/TituloCP.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/RegistroBase.h"

CabecalhoCP::CabecalhoCP(RegistroBase& janela, Estilo estilo)
    : ParteCP(janela, "Cabecalho", {estilo.corDasLegendas, estilo.dicaNasDatas}), estilo_(std::move(estilo)) {}

// ---- the rows ------------------------------------------------------------------------------

ui::Label* CabecalhoCP::criaControle(const char* nomeLegenda, int topo) {
    ui::Label* rotulo = legenda(nomeLegenda, "Controle.......:", Legenda, topo, 1560);
    TxtControle = caixa("TxtControle", 5, estilo_.dicaControle, Campo, topo, 735);
    return rotulo;
}

CabecalhoCP::Documento CabecalhoCP::criaDocumento(const char* nomeLegenda, NomesDoCodigo tipoDoc, int topo) {
    Documento d;
    d.legenda = legenda(nomeLegenda, "Documento nº...:", Legenda, topo, 1560);
    TxtDocumento = caixa("TxtDocumento", 10, QStringLiteral("Digite aqui o número do documento."), Campo, topo, 1335);
    TxtDocumento->setAlignment(Qt::AlignRight);
    TxtDocumento->setDiscardLeadingSpace(true);
    CmdGeraCodigo2 = pesquisa("CmdGeraCodigo2", QString(), 3240, topo);
    CmdGeraCodigo2->setText(QStringLiteral("&N#"));
    CmdGeraCodigo2->setFixedWidth(ui::twipsToPixels(495));
    d.tipo = codigo(tipoDoc, "Tipo Doc.:", 3, 3840, 1000, 4860, 495, topo);
    TxTTipoDoc = d.tipo.caixa;
    LblDescTipoDoc = d.tipo.descricao;
    return d;
}

ui::Label* CabecalhoCP::criaObservacao(const char* nomeLegenda, int topo) {
    ui::Label* rotulo = legenda(nomeLegenda, "Observação.....:", Legenda, topo, 1560);
    TxtObservacao = caixa("TxtObservacao", estilo_.maximoObservacao,
                          QStringLiteral("Digite aqui quaisquer informações sobre o lançamento."), Campo, topo,
                          FimDaDescricao - Campo);
    TxtObservacao->setDiscardLeadingSpace(true);
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);
    return rotulo;
}

ParteCP::Codigo CabecalhoCP::criaEmpresa(const Lugar& lugar, const char* botao) {
    return codigoEm(lugar, {lugar.legenda, "TxtEmpresa", botao, "LblDescEmpresa"}, 3, 495, TxtEmpresa, LblDescEmpresa);
}

ParteCP::Codigo CabecalhoCP::criaFornecedor(const Lugar& lugar, const char* botao) {
    return codigoEm(lugar, {lugar.legenda, "TxtFornecedor", botao, "LblDescFornecedor"}, 5, 735, TxtFornecedor,
                    LblDescFornecedor);
}

ParteCP::Codigo CabecalhoCP::criaGrupo(const Lugar& lugar, const char* botao) {
    return codigoEm(lugar, {lugar.legenda, "TxTGrupo", botao, "LblDescGrupo"}, 4, 615, TxTGrupo, LblDescGrupo);
}

ParteCP::Codigo CabecalhoCP::criaAutoriza(const Lugar& lugar, const char* botao) {
    return codigoEm(lugar, {lugar.legenda, "TxtAutoriza", botao, "LblDescAutoriza"}, 3, 495, TxtAutoriza,
                    LblDescAutoriza);
}

CabecalhoCP::Datas CabecalhoCP::criaDatasEValor(const NomesDasDatas& nomes, int linhaDatas, int linhaVencimento) {
    const QString calendario = QStringLiteral("Abre um calendário p/ seleção ou visualização de datas.");
    Datas d;

    d.legendas[0] = legenda(nomes.legendas[0], "Emissão...:", Legenda, linhaDatas, 1100);
    TxtEmissao = data("TxtEmissao", nomes.bordas[0], "Digite aqui a data de emissão do documento.", 1380, linhaDatas,
                      d.bordas[0]);
    d.calendarios[0] = pesquisa(nomes.calendarios[0], estilo_.dicaCalendarioEmissao, 2640, linhaDatas);
    d.legendas[1] = legenda(nomes.legendas[1], "Processamento:", 3120, linhaDatas, 1400);
    TxtData = data("TxtData", nomes.bordas[1], "Digite aqui a data de processamento do documento.", 4560, linhaDatas,
                   d.bordas[1]);
    d.calendarios[1] = pesquisa(nomes.calendarios[1], calendario, 5820, linhaDatas);
    d.legendas[2] = legenda(nomes.legendas[2], "Qtd. de Parcelas...:", 6300, linhaDatas, 2160);
    TxtParcela = caixa("TxtParcela", 2, estilo_.dicaParcela, 8520, linhaDatas, 375);
    TxtParcela->setAlignment(Qt::AlignCenter);
    TxtParcela->setText(QStringLiteral("01"));

    d.legendas[3] = legenda(nomes.legendas[3], "Vencimento:", Legenda, linhaVencimento, 1100);
    TxtVencimento = data("TxtVencimento", nomes.bordas[2], "Digite aqui a data de vencimento do documento.", 1380,
                         linhaVencimento, d.bordas[2]);
    d.calendarios[2] = pesquisa(nomes.calendarios[2], calendario, 2640, linhaVencimento);
    LblQtdParcelas = legenda("LblQtdParcelas", "Qtd. Dias p/ demais Parcelas:", 3120, linhaVencimento, 2900);
    TxtQtdParcelas = caixa("TxtQtdParcelas", 2, QStringLiteral("Informe a qtd. de dias p/ vencimento das demais parcelas."),
                           6060, linhaVencimento, 375);
    TxtQtdParcelas->setAlignment(Qt::AlignCenter);
    TxtQtdParcelas->setText(QStringLiteral("30"));
    LblQtdParcelas->hide();
    TxtQtdParcelas->hide();
    d.legendas[4] = legenda(nomes.legendas[4], "Valor...:", 6600, linhaVencimento, 900);
    TxtValor = caixa("TxtValor", 10, QStringLiteral("Digite aqui o valor do documento."), 7560, linhaVencimento, 1335);
    TxtValor->setAlignment(Qt::AlignRight);
    // The amount formatted on leaving is longer than the ten characters typed.
    TxtValor->setLimitTypingOnly(true);
    return d;
}

// ---- the code boxes ---------------------------------------------------------------------------

ParteCP::CaixasDeRegistro CabecalhoCP::criaCaixasDeRegistro(CaixasDoTitulo caixas) const {
    ConfiguracaoCaixa empresa = ConfiguracaoCP(CodigoCP::Empresa, std::move(caixas.empresa));
    empresa.botaoSemAnterior = caixas.empresaSemAnterior;
    return {caixaDeRegistro(TxtEmpresa, std::move(empresa), TxtControle, {TxtDocumento}),
            caixaDeRegistro(TxTTipoDoc, ConfiguracaoCP(CodigoCP::TipoDocumento, std::move(caixas.tipoDoc)),
                            TxtDocumento, {TxtFornecedor}),
            caixaDeRegistro(TxtFornecedor, ConfiguracaoCP(CodigoCP::Fornecedor, std::move(caixas.fornecedor)),
                            TxTTipoDoc, {TxTGrupo}),
            caixaDeRegistro(TxTGrupo, ConfiguracaoCP(caixas.codigoDoGrupo, std::move(caixas.grupo)), TxtFornecedor,
                            std::move(caixas.depoisDoGrupo)),
            caixaDeRegistro(TxtAutoriza, ConfiguracaoCP(CodigoCP::Autorizador, std::move(caixas.autoriza)),
                            caixas.antesDoAutorizador, {TxtObservacao})};
}

// ---- what the part keeps ---------------------------------------------------------------------

ColunasDoRegistro CabecalhoCP::colunas(const ColunasDoRegistro& depoisDoGrupo, const char* colunaDasParcelas) const {
    return ColunasDoTituloCP(*this, depoisDoGrupo, colunaDasParcelas);
}

TituloParcelado CabecalhoCP::tituloParcelado() const {
    return {TxtParcela->text(),      TxtQtdParcelas->text(), TxtVencimento->text(),     TxtValor->text(),
            TxtDocumento->text(),    TxtEmpresa->text(),     LblDescEmpresa->text(),    TxTTipoDoc->text(),
            LblDescTipoDoc->text(),  TxtFornecedor->text(),  LblDescFornecedor->text(), TxTGrupo->text(),
            LblDescGrupo->text(),    TxtEmissao->text(),     TxtData->text(),           TxtAutoriza->text(),
            LblDescAutoriza->text(), TxtObservacao->text()};
}
