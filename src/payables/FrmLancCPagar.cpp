#include "payables/FrmLancCPagar.h"

#include "core/Mensagens.h"
#include "payables/CaixasCP.h"
#include "core/TeclaAtalho.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Placement.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"

#include <QApplication>
#include <QFont>
#include <QFrame>

#include <optional>

namespace {

constexpr int Largura = 10875;
constexpr int AlturaCompacta = 4945;
constexpr int AlturaAlta = 8610;
constexpr int SubidaAoCentrar = 210;

// Rows of the title area and of the settlement area.
constexpr int LinhaTitulo[] = {240, 660, 1080, 1500, 1920, 2340, 2760, 3300, 3660};
constexpr int LinhaBaixa[] = {4260, 4620, 5040, 5400, 5760, 6120, 6480, 6840, 7380};

// Columns: captions, then boxes, in the title and in the two settlement columns.
constexpr int Legenda = 240;
constexpr int Campo = 1860;
constexpr int LegendaDireita = 3600;
constexpr int CampoDireita = 4680;

constexpr int BotaoEsquerda = 9780;
constexpr int BotaoLargura = 975;
constexpr int BotaoAltura = 855;

const QString DataVazia = QStringLiteral("__/__/____");

ConfiguracaoJanela configuracao() {
    ConfiguracaoJanela c;
    c.nome = QStringLiteral("FrmLancCPagar");
    c.titulo = QStringLiteral("Lançamento de Contas a Pagar");
    c.largura = Largura;
    c.altura = AlturaCompacta;
    c.dicaJanela = QStringLiteral("Tela para lançamento em contas a pagar.");
    c.dicaFechar = QStringLiteral("Fecha a janela atual.");
    c.bipaNasMensagens = false;
    return c;
}

CabecalhoCP::Estilo estiloDoCabecalho() {
    CabecalhoCP::Estilo e;
    e.corDasLegendas = QColor(0, 0, 128);
    e.dicaControle = QStringLiteral("Digite o código de controle ou pressione <Enter> para número sequencial.");
    e.maximoObservacao = 200;
    e.dicaParcela = QStringLiteral("Informe a quantidade de parcelas para este título.");
    e.dicaCalendarioEmissao = QStringLiteral("Abre um calendário para seleção ou visualização de datas.");
    e.dicaNasDatas = true;
    return e;
}

QFrame* linha(QWidget* pai, QFrame::Shape forma) {
    auto* l = new QFrame(pai);
    l->setFrameShape(forma);
    l->setFrameShadow(QFrame::Plain);
    return l;
}

// What a screen does to each command button; nothing where it leaves the
// button as it was.
struct BotoesDoEstado {
    std::optional<bool> gravar, gravarVisivel, baixar, alterar, alterarVisivel, extornar, excluir, mudarGrupo;
};

BotoesDoEstado botoesDo(EstadoCPagar estado) {
    switch (estado) {
        case EstadoCPagar::Carregada:
            return {true, true, false, false, true, false, false, true};
        case EstadoCPagar::Vazia:
            return {true, true, false, false, true, false, false, false};
        case EstadoCPagar::TituloAberto:
            return {false, false, true, true, true, false, true, false};
        case EstadoCPagar::TituloParcial:
            return {false, false, true, false, false, true, false, true};
        case EstadoCPagar::TituloBaixado:
            return {false, false, false, false, false, true, false, true};
        case EstadoCPagar::EntradaBaixa:
            return {false, false, true, false, std::nullopt, std::nullopt, false, std::nullopt};
    }
    return {};
}

}  // namespace

FrmLancCPagar::FrmLancCPagar(QWidget* parent)
    : RegistroBase(configuracao(), parent),
      Cabecalho(new CabecalhoCP(*this, estiloDoCabecalho())),
      Baixa(new BaixaCP(*this, {QColor(0, 0, 128), true})) {
    Frame1->hide();
    criaTitulo();
    criaBaixa();
    criaComandos();
    criaLinhas();
    criaCaixasDeRegistro();
    ligaEventos();
    ligaBaixa();
    aplicaEstado(EstadoCPagar::Carregada);
}

FrmLancCPagar::~FrmLancCPagar() = default;

// ---- controls -----------------------------------------------------------------

void FrmLancCPagar::criaTitulo() {
    CabecalhoCP& c = *Cabecalho;
    LblControle = c.criaControle("LblControle", LinhaTitulo[0]);
    CmdControle = c.pesquisa("CmdControle", QString(), 2640, LinhaTitulo[0]);
    // A code's row under the captions' and boxes' columns.
    auto codigo = [&c](CabecalhoCP::NomesDoCodigo nomes, const char* texto, int maximo, int largura, int topo,
                       ui::Label*& legenda, ui::TextBox*& caixa, ui::CommandButton*& botao, ui::Label*& descricao) {
        const CabecalhoCP::Codigo linha = c.codigo(nomes, texto, maximo, Legenda, 1560, Campo, largura, topo);
        std::tie(legenda, caixa, botao, descricao) = std::tie(linha.legenda, linha.caixa, linha.botao, linha.descricao);
    };
    codigo({"LblEmpresa", "TxtEmpresa", "CmdEmpresa", "LblDescEmpresa"}, "Empresa........:", 3, 495, LinhaTitulo[1],
           LblEmpresa, TxtEmpresa, CmdEmpresa, LblDescEmpresa);
    const CabecalhoCP::Documento documento =
        c.criaDocumento("LblDocumento", {"LblTipoDoc", "TxTTipoDoc", "CmdTipoDoc", "LblDescTipoDoc"}, LinhaTitulo[2]);
    LblDocumento = documento.legenda;
    std::tie(LblTipoDoc, CmdTipoDoc) = std::tie(documento.tipo.legenda, documento.tipo.botao);
    codigo({"LblFornecedor", "TxtFornecedor", "CmdFornecedor", "LblDescFornecedor"}, "Fornecedor.....:", 5, 735,
           LinhaTitulo[3], LblFornecedor, TxtFornecedor, CmdFornecedor, LblDescFornecedor);
    codigo({"lblGrupo", "TxTGrupo", "CmdGrupo", "LblDescGrupo"}, "Conta..........:", 4, 615, LinhaTitulo[4], lblGrupo,
           TxTGrupo, CmdGrupo, LblDescGrupo);
    codigo({"LblAutoriza", "TxtAutoriza", "CmdAutoriza", "LblDescAutoriza"}, "Autoriza Compra:", 3, 495, LinhaTitulo[5],
           LblAutoriza, TxtAutoriza, CmdAutoriza, LblDescAutoriza);
    LblObservacao = c.criaObservacao("LblObservacao", LinhaTitulo[6]);
    const CabecalhoCP::Datas datas =
        c.criaDatasEValor({{"LblEmissao", "LblData", "LblParcela", "LblVencimento", "LblValor"},
                           {"CmdEmissao", "CmdData", "CmdVencimento"},
                           {"MovEmissao", "MovData", "MovVencimento"}},
                          LinhaTitulo[7], LinhaTitulo[8]);
    std::tie(LblEmissao, LblData, LblParcela, LblVencimento, LblValor) =
        std::tie(datas.legendas[0], datas.legendas[1], datas.legendas[2], datas.legendas[3], datas.legendas[4]);
    std::tie(CmdEmissao, CmdData, CmdVencimento) =
        std::tie(datas.calendarios[0], datas.calendarios[1], datas.calendarios[2]);
    std::tie(MovEmissao, MovData, MovVencimento) = std::tie(datas.bordas[0], datas.bordas[1], datas.bordas[2]);
}

void FrmLancCPagar::criaBaixa() {
    BaixaCP& b = *Baixa;
    const BaixaCP::Data pagamento = b.criaPagamento({"LblPagamento", "CmdPagamento", "MovPagamento"}, LinhaBaixa[0]);
    std::tie(LblPagamento, CmdPagamento, MovPagamento) =
        std::tie(pagamento.legenda, pagamento.calendario, pagamento.borda);
    const ParteCP::Codigo autorizador =
        b.criaAutorizador({"LblAutorizaP", "Autoriza Pagto:", 5280, 1560, 6900, LinhaBaixa[0]}, "CmdAutorizaP");
    std::tie(LblAutorizaP, CmdAutorizaP) = std::tie(autorizador.legenda, autorizador.botao);

    LblValorAtual = b.valor({"LblValorAtual", "Valor Atual...:", Legenda, 1560, Campo, LinhaBaixa[1]}, "TxtValorAtual",
                            "Informa o valor total pago no documento.", TxtValorAtual);
    BaixaCP::informativo(TxtValorAtual);
    LblJuros = b.criaJuros({"LblJuros", "Juros:", LegendaDireita, 660, 4320, LinhaBaixa[1]});
    LblDesconto = b.criaDesconto({"LblDesconto", "Desconto:", 5760, 960, 6780, LinhaBaixa[1]});

    LblEmDinheiro = b.valor({"LblEmDinheiro", "Dinheiro......:", Legenda, 1560, Campo, LinhaBaixa[2]}, "TxtEmDinheiro",
                            "Informa o valor total pago em dinheiro.", TxtEmDinheiro);
    LblEmCheque = b.valor({"LblEmCheque", "Cheque....:", Legenda, 1560, Campo, LinhaBaixa[3]}, "TxtEmCheque",
                          "Informa o valor total pago em cheque.", TxtEmCheque);
    TxtEmCheque->setReadOnly(true);
    CmdCheque = b.pesquisa("CmdCheque", QString(), 3060, LinhaBaixa[3]);
    LblEmOutros = b.valor({"LblEmOutros", "Outros........:", Legenda, 1560, Campo, LinhaBaixa[4]}, "TxtEmOutros",
                          "Informa o valor total pago em outras formas.", TxtEmOutros);
    LblEmNota = b.valor({"LblEmNota", "Contas Receber:", Legenda, 1560, Campo, LinhaBaixa[5]}, "TxtEmNota", "", TxtEmNota);
    BaixaCP::informativo(TxtEmNota);
    LblEmNota->setEnabled(false);
    TxtEmNota->setEnabled(false);
    LblValorTotal = b.valor({"LblValorTotal", "Valor Total...:", Legenda, 1560, Campo, LinhaBaixa[6]}, "TxtValorTotal",
                            "Informa o valor total a pagar no documento.", TxtValorTotal);
    ui::setColour(*LblValorTotal, QPalette::WindowText, ui::qbColor(9));
    BaixaCP::informativo(TxtValorTotal);
    LblValorPago = b.criaValorPago({"LblValorPago", "Valor a Pagar.:", Legenda, 1560, Campo, LinhaBaixa[7]});
    BaixaCP::informativo(TxtValorPago);
    LblValorRestante = b.valor({"LblValorRestante", "Valor Restante:", Legenda, 1560, Campo, LinhaBaixa[8]},
                               "TxtValorRestante", "Informa o valor restante a pagar no documento.", TxtValorRestante);
    ui::setColour(*LblValorRestante, QPalette::WindowText, ui::qbColor(12));
    BaixaCP::informativo(TxtValorRestante);

    auto conta = [](const ParteCP::Codigo& c, ui::Label*& legenda, ui::CommandButton*& botao) {
        std::tie(legenda, botao) = std::tie(c.legenda, c.botao);
    };
    conta(b.criaBanco({"LblBanco", "Banco..:", LegendaDireita, 900, CampoDireita, LinhaBaixa[2]}, "CmdBanco"), LblBanco,
          CmdBanco);
    conta(b.criaAgencia({"LblAgencia", "Agência:", LegendaDireita, 900, CampoDireita, LinhaBaixa[3]}, "CmdAgencia"),
          LblAgencia, CmdAgencia);
    conta(b.criaConta({"LblConta", "Conta..:", LegendaDireita, 900, CampoDireita, LinhaBaixa[4]}, "CmdConta"), LblConta,
          CmdConta);
    LblEmBanco = b.valor({"LblEmBanco", "Valor........:", LegendaDireita, 1440, 5100, LinhaBaixa[5]}, "TxtEmBanco",
                         "Informa o valor total pago em dinheiro.", TxtEmBanco);
    conta(b.criaHistorico({"LblHistorico", "Histórico....:", LegendaDireita, 1440, 5100, LinhaBaixa[6]}, "CmdHistorico"),
          LblHistorico, CmdHistorico);
    LblDocumentoP = b.criaDocumento({"LblDocumentoP", "Documento....:", LegendaDireita, 1440, 5100, LinhaBaixa[7]},
                                    "TxtDocumentoP", 1215, 6360);
    LblConciliar = b.criaConciliar({"LblConciliar", "Conciliar:", 7080, 1080, 8220, LinhaBaixa[7]});
    b.observacao({"LblObservacaoOutros", "Observação...:", LegendaDireita, 1440, 5100, LinhaBaixa[8]},
                 LblObservacaoOutros);
    b.encaixa();

    for (QWidget* controle : camposDaBaixa()) controle->hide();
    CmdGeraCodigo->hide();
    LblEmNota->hide();
    TxtEmNota->hide();
}

void FrmLancCPagar::criaComandos() {
    struct Posicao {
        ui::CommandButton* botao;
        const char* legenda;
        int topo;
        int altura;
    };
    CmdBaixar = new ui::CommandButton(this);
    CmdBaixar->setObjectName(QStringLiteral("CmdBaixar"));
    CmdExtornar = new ui::CommandButton(this);
    CmdExtornar->setObjectName(QStringLiteral("CmdExtornar"));
    CmdMudarGrupo = new ui::CommandButton(this);
    CmdMudarGrupo->setObjectName(QStringLiteral("CmdMudarGrupo"));
    const Posicao posicoes[] = {
        {CmdBaixar, "&Baixar", 120, BotaoAltura},    {CmdGravar, "&Grava", 120, BotaoAltura},
        {CmdExtornar, "E&xtorna", 960, BotaoAltura}, {CmdAlterar, "&Altera", 960, BotaoAltura},
        {CmdMudarGrupo, "Alte&rar", 1200, 375},      {CmdExcluir, "&Exclui", 1800, BotaoAltura},
        {CmdLimpar, "&Limpa", 2640, BotaoAltura},    {CmdFechar, "Fecha", 3600, BotaoAltura},
    };
    // The later of each pair lies over the earlier: hiding it uncovers the other.
    for (const Posicao& p : posicoes) {
        p.botao->setText(QString::fromUtf8(p.legenda));
        p.botao->setAutoDefault(false);
        ui::setGeometryTwips(*p.botao, BotaoEsquerda, p.topo, BotaoLargura, p.altura);
        p.botao->raise();
    }
    // The regrouping button lies under the change and reversal buttons: it
    // is seen once they move down with the settlement area.
    CmdMudarGrupo->lower();
    ui::setGeometryTwips(*Mensagem, 120, 4200, 9555, 255);
    Mensagem->setAutoFillBackground(true);
    ui::setColour(*Mensagem, QPalette::Window, QColor(0, 0, 128));
    ui::setColour(*Mensagem, QPalette::WindowText, Qt::white);
}

void FrmLancCPagar::criaLinhas() {
    for (int i = 0; i < int(Lne.size()); ++i) {
        const bool vertical = i == 1 || i == 3 || i == 6 + 1 || i == 6 + 3 || i == 12 || i == 13;
        Lne[i] = linha(this, vertical ? QFrame::VLine : QFrame::HLine);
        Lne[i]->setObjectName(QStringLiteral("Lne%1").arg(i));
        ui::setColour(*Lne[i], QPalette::WindowText,
                      i == 5 || i == 11 || i == 13 || i == 15 || i == 0 || i == 1 || i == 6 || i == 7
                          ? palette().color(QPalette::Light)
                          : palette().color(QPalette::Shadow));
    }
    auto quadro = [this](int primeira, int topo, int fundo) {
        ui::setGeometryTwips(*Lne[primeira], 120, topo, 9540, 15);
        ui::setGeometryTwips(*Lne[primeira + 1], 120, topo, 15, fundo - topo);
        ui::setGeometryTwips(*Lne[primeira + 2], 120, fundo, 9540, 15);
        ui::setGeometryTwips(*Lne[primeira + 3], 9660, topo, 15, fundo - topo + 15);
    };
    quadro(0, 120, 4080);
    ui::setGeometryTwips(*Lne[4], 240, 3180, 9300, 15);
    ui::setGeometryTwips(*Lne[5], 240, 3195, 9300, 15);
    quadro(6, 4140, 7800);
    ui::setGeometryTwips(*Lne[10], 240, 4980, 9300, 15);
    ui::setGeometryTwips(*Lne[11], 240, 4995, 9300, 15);
    ui::setGeometryTwips(*Lne[12], 3420, 5160, 15, 7740 - 5160);
    ui::setGeometryTwips(*Lne[13], 3435, 5160, 15, 7740 - 5160);
    ui::setGeometryTwips(*Lne[14], 240, 7260, 3060, 15);
    ui::setGeometryTwips(*Lne[15], 240, 7275, 3060, 15);
    for (int i = 6; i <= 13; ++i) Lne[i]->hide();
    // The last separator stays shown and is seen once the window is tall.
    ui::setOutOfSight(*Lne[14]);
    ui::setOutOfSight(*Lne[15]);
}

// ---- screens ----------------------------------------------------------------

void FrmLancCPagar::aplicaEstado(EstadoCPagar estado) {
    estado_ = estado;
    const BotoesDoEstado b = botoesDo(estado);
    auto habilita = [](ui::CommandButton* botao, std::optional<bool> valor) {
        if (valor) botao->setEnabled(*valor);
    };
    auto mostra = [](ui::CommandButton* botao, std::optional<bool> valor) {
        if (valor) botao->setVisible(*valor);
    };
    habilita(CmdGravar, b.gravar);
    mostra(CmdGravar, b.gravarVisivel);
    habilita(CmdBaixar, b.baixar);
    habilita(CmdAlterar, b.alterar);
    mostra(CmdAlterar, b.alterarVisivel);
    habilita(CmdExtornar, b.extornar);
    habilita(CmdExcluir, b.excluir);
    habilita(CmdMudarGrupo, b.mudarGrupo);
    CmdLimpar->setEnabled(true);
    CmdFechar->setEnabled(true);
}

std::vector<QWidget*> FrmLancCPagar::camposDaBaixa() const {
    return {LblPagamento,
            TxtPagamento,
            CmdPagamento,
            MovPagamento,
            LblJuros,
            TxtJuros,
            LblDesconto,
            TxtDesconto,
            LblValorAtual,
            TxtValorAtual,
            LblValorTotal,
            TxtValorTotal,
            LblValorPago,
            TxtValorPago,
            LblValorRestante,
            TxtValorRestante,
            LblAutorizaP,
            TxtAutorizaP,
            CmdAutorizaP,
            LblDescAutorizaP,
            LblBanco,
            TxtBanco,
            CmdBanco,
            LblDescBanco,
            LblAgencia,
            TxtAgencia,
            CmdAgencia,
            LblDescAgencia,
            LblConta,
            TxtConta,
            CmdConta,
            LblDescConta,
            LblEmBanco,
            TxtEmBanco,
            LblHistorico,
            TxtHistorico,
            CmdHistorico,
            LblDescHistorico,
            LblDocumentoP,
            TxtDocumentoP,
            LblConciliar,
            TxtConciliar,
            LblEmDinheiro,
            TxtEmDinheiro,
            LblEmCheque,
            TxtEmCheque,
            LblEmOutros,
            TxtEmOutros,
            LblObservacaoOutros,
            TxtObservacaoOutros,
            CmdCheque};
}

std::vector<QWidget*> FrmLancCPagar::camposHabilitadosNaBaixa() const {
    return {LblPagamento,     TxtPagamento,  CmdPagamento,   LblJuros,      TxtJuros,     LblDesconto,
            TxtDesconto,      LblValorAtual, TxtValorAtual,  LblAutorizaP,  TxtAutorizaP, CmdAutorizaP,
            LblDescAutorizaP, LblBanco,      TxtBanco,       CmdBanco,      LblDescBanco, LblAgencia,
            TxtAgencia,       CmdAgencia,    LblDescAgencia, LblConta,      TxtConta,     CmdConta,
            LblDescConta,     LblEmBanco,    TxtEmBanco,     LblHistorico,  TxtHistorico, CmdHistorico,
            LblDescHistorico, LblDocumentoP, TxtDocumentoP,  CmdGeraCodigo, LblConciliar, TxtConciliar,
            LblEmDinheiro,    TxtEmDinheiro, LblEmCheque,    TxtEmCheque,   LblEmOutros,  TxtEmOutros,
            CmdCheque};
}

std::vector<QWidget*> FrmLancCPagar::camposDoTitulo() const {
    return {CmdGeraCodigo2, LblControle,     TxtControle,   CmdControle,   LblEmpresa,    TxtEmpresa,
            CmdEmpresa,     LblDescEmpresa,  LblDocumento,  TxtDocumento,  LblTipoDoc,    TxTTipoDoc,
            CmdTipoDoc,     LblDescTipoDoc,  LblFornecedor, TxtFornecedor, CmdFornecedor, LblDescFornecedor,
            lblGrupo,       TxTGrupo,        CmdGrupo,      LblDescGrupo,  LblEmissao,    TxtEmissao,
            CmdEmissao,     LblVencimento,   TxtVencimento, CmdVencimento, LblParcela,    LblData,
            TxtData,        CmdData,         LblValor,      TxtValor,      LblAutoriza,   TxtAutoriza,
            CmdAutoriza,    LblDescAutoriza, LblObservacao, TxtObservacao};
}

void FrmLancCPagar::centra() {
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    centreOnScreen(0, SubidaAoCentrar);
}

void FrmLancCPagar::ExibeBaixa(bool mostra) {
    if (TxtPagamento->isVisibleTo(this) == mostra) return;
    ui::setHeightTwips(*this, mostra ? AlturaAlta : AlturaCompacta);
    centra();
    ui::setTopTwips(*CmdAlterar, mostra ? 1860 : 960);
    ui::setTopTwips(*CmdExtornar, mostra ? 1860 : 960);
    ui::setTopTwips(*CmdExcluir, mostra ? 3540 : 1800);
    ui::setTopTwips(*CmdLimpar, mostra ? 5280 : 2640);
    ui::setTopTwips(*CmdFechar, mostra ? 6960 : 3600);
    ui::setGeometryTwips(*Mensagem, 120, mostra ? 7920 : 4200, mostra ? 10650 : 9555, 255);
    for (int i = 6; i <= 13; ++i) Lne[i]->setVisible(mostra);
    CmdGeraCodigo->setVisible(mostra);
    HabilitaTitulo(!mostra);
    for (QWidget* controle : camposDaBaixa()) controle->setVisible(mostra);
}

void FrmLancCPagar::HabilitaBaixa(bool habilita) {
    if (TxtPagamento->isEnabled() == habilita) return;
    for (QWidget* controle : camposHabilitadosNaBaixa()) controle->setEnabled(habilita);
    LblValorPago->setText(habilita ? QStringLiteral("Valor a Pagar.:") : QStringLiteral("Valor Pago....:"));
    LblObservacaoOutros->setVisible(habilita);
    TxtObservacaoOutros->setVisible(habilita);
}

void FrmLancCPagar::HabilitaTitulo(bool habilita) {
    if (TxtControle->isEnabled() == habilita) return;
    for (QWidget* controle : camposDoTitulo()) controle->setEnabled(habilita);
}

void FrmLancCPagar::esvaziaCampos() {
    limpaColunas(colunasDoTitulo());
    TxtData->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    LblQtdParcelas->hide();
    TxtQtdParcelas->hide();
    TxtParcela->setText(QStringLiteral("01"));
    TxtParcela->setEnabled(true);
    TxtPagamento->setText(DataVazia);
    for (ui::TextBox* caixa : {TxtJuros, TxtDesconto, TxtAutorizaP, TxtEmDinheiro, TxtEmCheque, TxtEmNota, TxtEmOutros,
                               TxtObservacaoOutros, TxtValorAtual, TxtValorTotal, TxtValorPago, TxtValorRestante,
                               TxtBanco, TxtAgencia, TxtConta, TxtEmBanco, TxtHistorico, TxtDocumentoP})
        caixa->clear();
    TxtConciliar->setText(QStringLiteral("N"));
    LblEmNota->hide();
    TxtEmNota->hide();
}

void FrmLancCPagar::LimpaCampos() {
    esvaziaCampos();
    ExibeBaixa(false);
    aplicaEstado(EstadoCPagar::Vazia);
    CmdMudarGrupo->setText(QStringLiteral("Alte&rar"));
    DocumentoGerado.clear();
    CodigoBaixa.clear();
    CodigoUltimaBaixa.clear();
    carregado_.clear();
    LimpaSelecao();
}

void FrmLancCPagar::LimpaCamposFoco() {
    LimpaCampos();
    if (!TxtControle->isEnabled()) return;
    TxtControle->setFocus();
    // Entering the box shows the next free number; a box that kept the focus,
    // or whose window is behind another, is not entered.
    if (TxtControle->text().isEmpty()) TxtControle_GotFocus();
}

void FrmLancCPagar::LimpaSelecao() {
    const db::Database& banco = Sessao().BancoDados;
    // The received cheques picked for a payment are kept by the cheque
    // windows; a database without them has no pick to drop. The pick is
    // this desk's own and goes again at the next clearing: a file another
    // desk holds right after a save is not told, as it would read as the
    // save failing.
    try {
        if (!banco.table(QStringLiteral("ChequeSelecionado"))) return;
        banco.execute(QStringLiteral("DELETE FROM ChequeSelecionado"));
    } catch (const db::Error& erro) {
        if (erro.number() != db::ErrTableInUse) reportaErro(erro);
    }
}

// ---- loading and keys -----------------------------------------------------------

bool FrmLancCPagar::AbreTabela() {
    return abreComTentativas([this] {
        const db::Database& banco = Sessao().BancoDados;
        TabContaPagar = banco.openTable(QStringLiteral("ContaPagar"));
        TabContaPagar.setIndex(QStringLiteral("ContaPagar1"));
        TabContaPagarBaixa = banco.openTable(QStringLiteral("ContaPagarBaixa"));
        for (auto* caixa : {Empresa.get(), TipoDoc.get(), Fornecedor.get(), Grupo.get(), Autoriza.get(),
                            AutorizaP.get(), Banco.get(), Agencia.get(), Conta.get(), Historico.get()})
            caixa->abre();
        TabLancContaCorrente = banco.openTable(QStringLiteral("LancContaCorrente"));
        TabGeraCodigo = banco.openTable(QStringLiteral("GeraCodigo"));
    });
}

void FrmLancCPagar::Form_Load() {
    if (!abreBanco()) return;
    AbreTabela();
    TxtData->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    centra();
    TxtControle->setFocus();
}

void FrmLancCPagar::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (ui::isFunctionKey(keyCode)) {
        QWidget* foco = QApplication::focusWidget();
        if (shift == Qt::NoModifier) TeclaAtalho(QString::number(keyCode));
        // F2 writes the calendar's day into the date box it was pressed in.
        Session& sessao = Sessao();
        auto* data = qobject_cast<ui::MaskEdBox*>(foco);
        if (keyCode == ui::vbKeyF2 && shift == Qt::NoModifier && data && !sessao.DataSelecionada.isEmpty()) {
            data->setText(sessao.DataSelecionada);
            sessao.DataSelecionada.clear();
        }
        keyCode = 0;
        return;
    }
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        unload();
    }
}

// ---- what the instalment grid reads ---------------------------------------------

TituloParcelado FrmLancCPagar::tituloParcelado() const { return Cabecalho->tituloParcelado(); }

QLabel* FrmLancCPagar::linhaDeDicas() const { return Mensagem; }

// ---- the registry-code boxes ------------------------------------------------------

namespace {

// What a box of this window says about a code not stored: Enter asks, leaving refuses.
TextosDaCaixa naoCadastrado(const char* frase, const char* dica) {
    const QString aviso = QStringLiteral("Atenção!!! ") + QString::fromUtf8(frase);
    return {aviso + QStringLiteral(" Deseja cadastrar?"), aviso, QString::fromUtf8(dica), QString()};
}

}  // namespace

void FrmLancCPagar::criaCaixasDeRegistro() {
    const char* autorizador = "Este autorizador não está cadastrado.";
    std::tie(Empresa, TipoDoc, Fornecedor, Grupo, Autoriza) = Cabecalho->criaCaixasDeRegistro({
        .empresa = naoCadastrado("Esta empresa não está cadastrada.",
                                 "Digite aqui o código da empresa ou Pressione <Enter> p/ consultar."),
        .tipoDoc = naoCadastrado("Este tipo de documento não está cadastrado.",
                                 "Digite aqui o código do tipo de documento ou pressione <Enter> para consultar."),
        .fornecedor = naoCadastrado("Este fornecedor não está cadastrado.",
                                    "Digite aqui o código do fornecedor ou pressione <Enter> para consulta."),
        .grupo = naoCadastrado("Esta conta não está cadastrada.",
                               "Digite aqui o grupo ou pressione <Enter> para consultar."),
        .autoriza = naoCadastrado(autorizador,
                                  "Digite aqui o código do autorizador ou pressione <Enter> para consultar."),
        .codigoDoGrupo = CodigoCP::PlanoConta,
        .depoisDoGrupo = {TxtAutoriza, TxtObservacao, CmdMudarGrupo},
        .antesDoAutorizador = TxTGrupo,
        .empresaSemAnterior = true,
    });
    std::tie(AutorizaP, Banco, Agencia, Conta, Historico) = Baixa->criaCaixasDeRegistro({
        .autorizador = naoCadastrado(autorizador, "Digite aqui código de quem autorizou o pagamento da conta."),
        .banco = naoCadastrado("Este banco não está cadastrado.",
                               "Digite aqui o código do banco ou pressione <Enter> para consultar."),
        .agencia = naoCadastrado("Esta agência não está cadastrada.",
                                 "Digite aqui o número da agência ou pressione <Enter> para consultar."),
        .conta = naoCadastrado("Esta conta não está cadastrada.",
                               "Digite aqui o nº da conta corrente ou pressione <Enter> para consultar."),
        .historico = naoCadastrado("Este histórico não está cadastrado.",
                                   "Digite aqui o código do histórico ou pressione <Enter> para consultar."),
        .antesDoAutorizador = TxtPagamento,
        .depoisDoAutorizador = TxtJuros,
        .depoisDaConta = TxtEmBanco,
        .antesDoHistorico = TxtEmBanco,
        .depoisDoHistorico = TxtDocumentoP,
    });
    AutorizaP->anteriorVazia = [this] { return TxtPagamento->text() == DataVazia; };
    Fornecedor->aoEncontrar = [this] { ChecaDocumento(); };
}
