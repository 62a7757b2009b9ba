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

#include <algorithm>

namespace {

// Descriptions run up to the command column.
constexpr int FimDaDescricao = 9540;

QString nomeDe(const char* nome) { return nome ? QString::fromLatin1(nome) : QString(); }

}  // namespace

CabecalhoCP::CabecalhoCP(RegistroBase& janela, Estilo estilo)
    : QWidget(&janela), janela_(janela), estilo_(std::move(estilo)) {
    setObjectName(QStringLiteral("Cabecalho"));
    resize(0, 0);
}

void CabecalhoCP::abrange(const QWidget& controle) {
    const QRect g = controle.geometry();
    resize(std::max(width(), g.right() + 1), std::max(height(), g.bottom() + 1));
}

// ---- the rows ------------------------------------------------------------------------------

ui::Label* CabecalhoCP::legenda(const char* nome, const char* texto, int esquerda, int topo, int largura) {
    ui::Label* rotulo = janela_.criaRotulo(this, QString::fromUtf8(texto), esquerda, topo + 30, largura);
    rotulo->setObjectName(nomeDe(nome));
    if (estilo_.corDasLegendas) ui::setColour(*rotulo, QPalette::WindowText, *estilo_.corDasLegendas);
    abrange(*rotulo);
    return rotulo;
}

ui::CommandButton* CabecalhoCP::pesquisa(const char* nome, const QString& dica, int esquerda, int topo) {
    ui::CommandButton* botao = janela_.criaBotaoPesquisa(this, nomeDe(nome), dica, esquerda, topo);
    abrange(*botao);
    return botao;
}

ui::TextBox* CabecalhoCP::caixa(const char* nome, int maximo, const QString& dica, int esquerda, int topo,
                                int largura) {
    ui::TextBox* nova = janela_.criaCaixa(this, nomeDe(nome), maximo, dica, esquerda, topo, largura);
    abrange(*nova);
    return nova;
}

CabecalhoCP::Codigo CabecalhoCP::codigo(NomesDoCodigo nomes, const char* texto, int maximo, int esquerdaLegenda,
                                        int larguraLegenda, int esquerda, int largura, int topo) {
    Codigo c;
    c.legenda = legenda(nomes[0], texto, esquerdaLegenda, topo, larguraLegenda);
    c.caixa = caixa(nomes[1], maximo, QString(), esquerda, topo, largura);
    c.botao = pesquisa(nomes[2], QString(), esquerda + largura + 45, topo);
    const int esquerdaDescricao = esquerda + largura + 465;
    c.descricao =
        janela_.criaRotuloDeDados(this, nomeDe(nomes[3]), esquerdaDescricao, topo, FimDaDescricao - esquerdaDescricao);
    abrange(*c.descricao);
    return c;
}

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

// A date box with the hover area around it that carries its hint.
ui::MaskEdBox* CabecalhoCP::data(const char* nome, const char* borda, const char* dica, int esquerda, int topo,
                                 ui::Label*& rotulo) {
    ui::MaskEdBox* nova =
        janela_.criaMascara(this, nomeDe(nome), QStringLiteral("##/##/####"), esquerda, topo, 1215);
    if (estilo_.dicaNasDatas) ui::setHint(*nova, QString::fromUtf8(dica));
    rotulo = new ui::Label(this);
    rotulo->setObjectName(nomeDe(borda));
    ui::setHint(*rotulo, QString::fromUtf8(dica));
    ui::setGeometryTwips(*rotulo, esquerda - 60, topo - 60, 1215 + 120, 315 + 120);
    rotulo->lower();
    abrange(*rotulo);
    return nova;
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
    return d;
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
