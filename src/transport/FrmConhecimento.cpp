#include "transport/FrmConhecimento.h"

#include "core/BancoDados.h"
#include "core/Consultas.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/Numeracao.h"
#include "transport/CalculoFrete.h"
#include "transport/ImpressaoConhecimento.h"
#include "transport/LancamentosViagem.h"

#include <QApplication>
#include <QFont>

namespace {

const QString DataVazia = QStringLiteral("__/__/____");
const QString MensagemBaixado = QStringLiteral(
    "ATENÇÃO!!! Este conhecimento já foi baixado, impossibilitando assim, qualquer alteração ou impressão. Verifique.");
const QString MensagemCancelado = QStringLiteral(
    "ATENÇÃO!!! Este conhecimento foi cancelado, impossibilitando assim, qualquer alteração ou impressão. Verifique.");
constexpr int LarguraJanela = 12240;
constexpr int AlturaLinha = 315;

QString comZeros(const QString& texto, int digitos) {
    const auto numero = br::parseNumber(texto);
    if (!numero) return texto.trimmed();
    return QStringLiteral("%1").arg(qint64(std::llround(*numero)), digitos, 10, QChar(u'0'));
}

QString formatado(const QVariant& valor, const char* formato) {
    if (valor.isNull()) return QString();
    return FormataCampo(valor, QString::fromUtf8(formato));
}

bool vazio(const QWidget* caixa) {
    if (auto* data = qobject_cast<const ui::MaskEdBox*>(caixa)) return data->text() == DataVazia;
    return static_cast<const QLineEdit*>(caixa)->text().isEmpty();
}

struct Cursor {
    Cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Cursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// A box that names a registry entry: by its code (with the name in a label
// beside it) or by its name (completed from the registry as it is typed).
struct FrmConhecimento::Cadastro {
    ui::TextBox* caixa = nullptr;
    db::Recordset* tabela = nullptr;
    QString nomeDaTabela = {};  // a name box completes from it
    QString indice;          // where Enter and leaving seek the box's text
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
    bool inteiro = false;       // whole numbers only
    bool virgulaSozinha = true;  // a lone comma may stay while typing
    QString formato;            // written when left; empty: left as typed
};

FrmConhecimento::FrmConhecimento(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmConhecimento"));
    setWindowTitle(QStringLiteral("Cadastramento de Conhecimento"));
    criaControles();
}

FrmConhecimento::~FrmConhecimento() = default;

QString FrmConhecimento::tag(const QWidget& caixa) { return caixa.property("Tag").toString(); }

// ---- layout -----------------------------------------------------------------

namespace {

ui::Label* rotulo(QWidget* pai, const QString& texto, int x, int y, int largura) {
    auto* r = new ui::Label(pai);
    r->setText(texto);
    ui::setGeometryTwips(*r, x, y, largura, 255);
    return r;
}

ui::Label* descricao(QWidget* pai, const char* nome, int x, int y, int largura) {
    auto* r = new ui::Label(pai);
    r->setObjectName(QString::fromUtf8(nome));
    r->setFont(QFont(QStringLiteral("Courier New"), 9));
    r->setFrameShape(QFrame::Panel);
    r->setFrameShadow(QFrame::Sunken);
    ui::setGeometryTwips(*r, x, y, largura, AlturaLinha);
    return r;
}

template <typename Caixa = ui::TextBox>
Caixa* caixa(QWidget* pai, const char* nome, int maximo, const QString& dica, int x, int y, int largura,
             bool direita = false) {
    auto* c = new Caixa(pai);
    c->setObjectName(QString::fromUtf8(nome));
    c->setMaxLength(maximo);
    c->setFont(QFont(QStringLiteral("Courier New"), 9));
    if (direita) c->setAlignment(Qt::AlignRight);
    ui::setHint(*c, dica);
    ui::setGeometryTwips(*c, x, y, largura, AlturaLinha);
    return c;
}

// A box with its caption above it.
template <typename Caixa = ui::TextBox>
Caixa* campo(QWidget* pai, const char* nome, const QString& legenda, int maximo, const QString& dica, int x, int y,
             int largura, bool direita = false) {
    ui::Label* titulo = rotulo(pai, legenda, x, y - 255, largura + 60);
    QFont fonte = titulo->font();
    fonte.setPointSizeF(8);
    titulo->setFont(fonte);
    return caixa<Caixa>(pai, nome, maximo, dica, x, y, largura, direita);
}

ui::CommandButton* pesquisa(QWidget* pai, const char* nome, const QString& dica, int x, int y) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromUtf8(nome));
    b->setText(QStringLiteral("..."));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    if (!dica.isEmpty()) ui::setHint(*b, dica);
    ui::setGeometryTwips(*b, x, y, 315, AlturaLinha);
    return b;
}

}  // namespace

void FrmConhecimento::criaControles() {
    ui::setWidthTwips(*this, LarguraJanela);
    ui::setHeightTwips(*this, 7200);
    criaCabecalho();
    criaCarga();
    criaComposicao();
    criaMotorista();
    criaBotoes();
    Mensagem = new ui::Label(this);
    Mensagem->setObjectName(QStringLiteral("Mensagem"));
    Mensagem->setAlignment(Qt::AlignCenter);
    Mensagem->setStyleSheet(QStringLiteral("color: white; background-color: rgb(0, 0, 128); font-weight: bold;"));
    ui::setGeometryTwips(*Mensagem, 120, 6780, LarguraJanela - 240, 255);
    setHintLabel(Mensagem);
    const QString dicaJanela = QStringLiteral("Tela de cadastramento de Conhecimentos.");
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this,
            [this, dicaJanela] { Mensagem->setText(dicaJanela); });
    ligaCadastros();
    ligaCaixasDeValor();
    campos_ = {TxtData,          TxtNatureza,      TxtLocal,      TxtRemetente,     TxtDestinatario,   TxtColeta,
               TxtEntrega,       TxtProduto,       TxtQuantidade, TxtEspecie,       TxtPeso,           TxtVolume,
               TxtNotaFiscal,    TxtValor,         TxtMarca,      TxtFretePeso,     TxtFreteValor,     TxtSecCat,
               TxtDespesas,      TxtPedagio,       TxtOutros,     TxtTotalPrestacao, TxtBaseCalculo,   TxtAliquota,
               TxtIcms,          TxtTarifa,        TxtObservacao, TxtMotorista,     TxtVeiculo,        TxtTolerancia,
               TxtFreteEmpresa,  TxtFreteMotorista, TxtValorFrete, TxtRendimentos,  TxtPAdiantamento,  TxtAdiantamento,
               TxtInss,          TxtIrrf,          TxtQuebraPeso, TxtClassificacao, TxtSeguro,         TxtSaldo,
               CmdData,          CmdNatureza,      CmdLocal,      CmdRemetente,     CmdDestinatario,   CmdColeta,
               CmdEntrega,       CmdMotorista,     CmdVeiculo};
    QWidget* anterior = TxtConhecimento;
    for (QWidget* w : std::initializer_list<QWidget*>{TxtData, TxtNatureza, TxtLocal, TxtRemetente, TxtDestinatario, TxtColeta,
                       TxtEntrega, TxtProduto, TxtQuantidade, TxtEspecie, TxtPeso, TxtVolume, TxtNotaFiscal, TxtValor,
                       TxtMarca, TxtFretePeso, TxtFreteValor, TxtSecCat, TxtDespesas, TxtPedagio, TxtOutros,
                       TxtTotalPrestacao, TxtBaseCalculo, TxtAliquota, TxtIcms, TxtTarifa, TxtObservacao, TxtMotorista,
                       TxtVeiculo, TxtTolerancia, TxtFreteEmpresa, TxtFreteMotorista, TxtValorFrete, TxtRendimentos,
                       TxtPAdiantamento, TxtAdiantamento, TxtInss, TxtIrrf, TxtQuebraPeso, TxtClassificacao,
                       TxtPSeguro, TxtSeguro, TxtSaldo, CmdGravar, CmdAlterar, CmdCancelar, CmdExcluir, cmdImprimir,
                       CmdLimpar, CmdFechar}) {
        setTabOrder(anterior, w);
        anterior = w;
    }
}

void FrmConhecimento::criaCabecalho() {
    rotulo(this, QStringLiteral("Conhecimento"), 120, 180, 1380);
    TxtConhecimento = caixa(this, "TxtConhecimento", 5,
                            QStringLiteral("Digite aqui o nº do conhecimento ou pressione <Enter> para consultar."),
                            1500, 150, 900);
    CmdConhecimento =
        pesquisa(this, "CmdConhecimento", QStringLiteral("Abre uma janela de consulta de conhecimentos cadastrados."),
                 2415, 150);
    MovData = rotulo(this, QStringLiteral("Data"), 2880, 180, 600);
    MovData->setObjectName(QStringLiteral("MovData"));
    ui::setHint(*MovData, QStringLiteral("Digite aqui a data."));
    TxtData = caixa<ui::MaskEdBox>(this, "TxtData", 10, QString(), 3480, 150, 1200);
    TxtData->setMask(QStringLiteral("##/##/####"));
    CmdData = pesquisa(this, "CmdData", QStringLiteral("Abre um calendário para seleção ou visualização de datas."),
                       4695, 150);

    rotulo(this, QStringLiteral("Natureza Operação"), 5400, 180, 2000);
    TxtNatureza = caixa(this, "TxtNatureza", 4,
                        QStringLiteral("Digite aqui o código da natureza de operação ou pressione <Enter> para consultar."),
                        7440, 150, 600);
    CmdNatureza = pesquisa(this, "CmdNatureza",
                           QStringLiteral("Abre uma janela de consulta de naturezas de operação cadastradas."), 8055, 150);
    LblDescNatureza = descricao(this, "LblDescNatureza", 8430, 150, 3690);

    rotulo(this, QStringLiteral("Local"), 120, 600, 1380);
    TxtLocal = caixa<ui::CompletingTextBox>(this, "TxtLocal", 45, QStringLiteral("Digite aqui o nome da cidade local."),
                                            1500, 570, 3600);
    CmdLocal = pesquisa(this, "CmdLocal", QStringLiteral("Abre uma tela de consulta de cidades cadastradas."), 5115, 570);

    rotulo(this, QStringLiteral("Remetente"), 120, 1020, 1380);
    TxtRemetente = caixa(this, "TxtRemetente", 4,
                         QStringLiteral("Digite aqui o remetente ou pressione <Enter> para consultar."), 1500, 990, 600);
    CmdRemetente = pesquisa(this, "CmdRemetente", QStringLiteral("Abre uma janela de consulta de clientes cadastrados."),
                            2115, 990);
    LblDescRemetente = descricao(this, "LblDescRemetente", 2490, 990, 2820);
    rotulo(this, QStringLiteral("Destinatário"), 5400, 1020, 2000);
    TxtDestinatario =
        caixa(this, "TxtDestinatario", 4,
              QStringLiteral("Digite aqui o destinatário ou pressione <Enter> para consultar."), 7440, 990, 600);
    CmdDestinatario = pesquisa(this, "CmdDestinatario",
                               QStringLiteral("Abre uma janela de consulta de clientes cadastrados."), 8055, 990);
    LblDescDestinatario = descricao(this, "LblDescDestinatario", 8430, 990, 3690);

    rotulo(this, QStringLiteral("Local Coleta"), 120, 1440, 1380);
    TxtColeta = caixa<ui::CompletingTextBox>(
        this, "TxtColeta", 40, QStringLiteral("Digite aqui o local de coleta das mercadorias."), 1500, 1410, 3500);
    CmdColeta = pesquisa(this, "CmdColeta", QString(), 5015, 1410);
    rotulo(this, QStringLiteral("Local Entrega"), 5400, 1440, 2000);
    TxtEntrega = caixa<ui::CompletingTextBox>(
        this, "TxtEntrega", 40, QStringLiteral("Digite aqui o local de entrega das mercadorias."), 7440, 1410, 4290);
    CmdEntrega = pesquisa(this, "CmdEntrega", QString(), 11745, 1410);
}

void FrmConhecimento::criaCarga() {
    const int y = 2100;
    TxtProduto = campo<ui::CompletingTextBox>(
        this, "TxtProduto", QStringLiteral("Produto"), 20,
        QStringLiteral("Digite aqui o nome do produto ou pressione <Enter> para consultar."), 120, y, 2100);
    TxtQuantidade = campo(this, "TxtQuantidade", QStringLiteral("Quantidade"), 10,
                          QStringLiteral("Digite aqui a quantidade transportada."), 2280, y, 1080, true);
    TxtEspecie = campo<ui::CompletingTextBox>(
        this, "TxtEspecie", QStringLiteral("Espécie"), 30,
        QStringLiteral("Digite aqui o nome da espécie ou pressione <Enter> para consultar."), 3420, y, 1800);
    TxtPeso = campo(this, "TxtPeso", QStringLiteral("Peso"), 10, QStringLiteral("Digite aqui o peso a transportar."),
                    5280, y, 1080, true);
    TxtVolume = campo(this, "TxtVolume", QStringLiteral("M³ ou L"), 10,
                      QStringLiteral("Digite aqui o volume das mercadorias."), 6420, y, 1080, true);
    TxtNotaFiscal = campo(this, "TxtNotaFiscal", QStringLiteral("N. Fiscal"), 10,
                          QStringLiteral("Digite aqui o nº da nota fiscal."), 7560, y, 1200);
    TxtValor = campo(this, "TxtValor", QStringLiteral("Valor Merc."), 10,
                     QStringLiteral("Digite aqui o valor da mercadoria."), 8820, y, 1200, true);
    TxtMarca = campo(this, "TxtMarca", QStringLiteral("Marca"), 10, QStringLiteral("Digite aqui a marca do produto."),
                     10080, y, 1320);
}

void FrmConhecimento::criaComposicao() {
    const int y = 2760;
    const int passo = 1090;
    int x = 120;
    auto proximo = [&x, passo] { const int atual = x; x += passo; return atual; };
    TxtFretePeso = campo(this, "TxtFretePeso", QStringLiteral("Frete/Peso/Vol"), 10,
                         QStringLiteral("Digite aqui a quantidade em Peso/Volume."), proximo(), y, 960, true);
    TxtFreteValor = campo(this, "TxtFreteValor", QStringLiteral("Frete Val."), 10,
                          QStringLiteral("Digite aqui o valor do frete."), proximo(), y, 960, true);
    TxtSecCat = campo(this, "TxtSecCat", QStringLiteral("SEC.CAT"), 6, QStringLiteral("Digite aqui o valor da SEC.CAT."),
                      proximo(), y, 960, true);
    TxtDespesas = campo(this, "TxtDespesas", QStringLiteral("Desp."), 6,
                        QStringLiteral("Digite aqui o valor das despesas."), proximo(), y, 960, true);
    TxtPedagio = campo(this, "TxtPedagio", QStringLiteral("Pedágio"), 8,
                       QStringLiteral("Digite aqui o valor gasto em pedágio."), proximo(), y, 960, true);
    TxtOutros = campo(this, "TxtOutros", QStringLiteral("Outros"), 8,
                      QStringLiteral("Digite aqui o valor de outros gastos."), proximo(), y, 960, true);
    TxtTotalPrestacao = campo(this, "TxtTotalPrestacao", QStringLiteral("T. Prest."), 10,
                              QStringLiteral("Digite aqui o valor total da prestação."), proximo(), y, 960, true);
    TxtBaseCalculo = campo(this, "TxtBaseCalculo", QStringLiteral("Base Cálc."), 10,
                           QStringLiteral("Digite aqui a base de cálculo da alíquota do ICMS."), proximo(), y, 960, true);
    TxtAliquota = campo(this, "TxtAliquota", QStringLiteral("Aliq."), 5, QStringLiteral("Digite aqui a alíquota do ICMS."),
                        proximo(), y, 960, true);
    TxtIcms = campo(this, "TxtIcms", QStringLiteral("ICMS"), 10, QStringLiteral("Digite aqui o valor do ICMS."),
                    proximo(), y, 960, true);
    TxtTarifa = campo(this, "TxtTarifa", QStringLiteral("Tarifa"), 8, QStringLiteral("Digite aqui o valor da tarifa."),
                      proximo(), y, 960, true);
    rotulo(this, QStringLiteral("Obs:"), 120, 3240, 600);
    TxtObservacao = caixa(this, "TxtObservacao", 200,
                          QStringLiteral("Digite aqui quaisquer informações sobre o conhecimento."), 720, 3210,
                          LarguraJanela - 840);
}

void FrmConhecimento::criaMotorista() {
    rotulo(this, QStringLiteral("Motorista"), 120, 3720, 1380);
    TxtMotorista =
        caixa(this, "TxtMotorista", 4,
              QStringLiteral("Digite aqui o código do motorista ou pressione <Enter> p/ consultar."), 1500, 3690, 600);
    CmdMotorista = pesquisa(this, "CmdMotorista",
                            QStringLiteral("Abre uma janela de consulta de motoristas cadastrados."), 2115, 3690);
    LblDescMotorista = descricao(this, "LblDescMotorista", 2490, 3690, 2820);
    rotulo(this, QStringLiteral("Veículo"), 5400, 3720, 900);
    TxtVeiculo = caixa(this, "TxtVeiculo", 7,
                       QStringLiteral("Digite aqui a placa do veículo ou pressione <Enter> para consultar."), 6660,
                       3690, 900);
    CmdVeiculo = pesquisa(this, "CmdVeiculo", QStringLiteral("Abre uma janela de consulta de veículos cadastrados."),
                          7575, 3690);
    LblDescVeiculo = descricao(this, "LblDescVeiculo", 7950, 3690, 2000);
    rotulo(this, QStringLiteral("Tolerância"), 9960, 3720, 1020);
    TxtTolerancia = caixa(this, "TxtTolerancia", 5,
                          QStringLiteral("Digite aqui a tolerância de quebra do peso da carga."), 10980, 3690, 900, true);
    rotulo(this, QStringLiteral("%"), 11940, 3720, 200);

    const int passo = 1580;
    struct Linha {
        ui::TextBox*& caixa;
        const char* nome;
        const char* legenda;
        int maximo;
        const char* dica;
    };
    const Linha linhas[] = {
        {TxtFreteEmpresa, "TxtFreteEmpresa", "Frete Empresa", 10, "Digite aqui o valor do frete da empresa (por tonelada)."},
        {TxtFreteMotorista, "TxtFreteMotorista", "Frete Motorista", 10,
         "Digite aqui o valor do frete do motorista (por tonelada)."},
        {TxtValorFrete, "TxtValorFrete", "Vl. Frete(1x2)", 10, "Digite aqui o valor total do frete."},
        {TxtRendimentos, "TxtRendimentos", "Rendimentos", 10, "Digite aqui o valor dos rendimentos."},
        {TxtPAdiantamento, "TxtPAdiantamento", "Perc. Adiantam. %", 5,
         "Digite aqui o percentual de adiantamento do motorista."},
        {TxtAdiantamento, "TxtAdiantamento", "Adiantamento", 10, "Digite aqui o valor do adiantamento."},
        {TxtInss, "TxtInss", "INSS", 10, "Digite aqui o valor do INSS."},
        {TxtIrrf, "TxtIrrf", "IRRF", 10, "Digite aqui o valor do IRRF."},
        {TxtQuebraPeso, "TxtQuebraPeso", "Quebra de Peso", 10, "Digite aqui o valor da quebra de peso."},
        {TxtClassificacao, "TxtClassificacao", "Classificação", 10, "Digite aqui o valor pago na classificação."},
        {TxtPSeguro, "TxtPSeguro", "Seguro %", 5, "Digite aqui o percentual do seguro."},
        {TxtSeguro, "TxtSeguro", "Seguro", 10, "Digite aqui o valor do seguro."},
        {TxtSaldo, "TxtSaldo", "Saldo", 10, "Digite aqui o saldo."},
    };
    int i = 0;
    for (const Linha& l : linhas) {
        const int x = 120 + (i % 7) * passo;
        const int y = 4440 + (i / 7) * 660;
        l.caixa = campo(this, l.nome, QString::fromUtf8(l.legenda), l.maximo, QString::fromUtf8(l.dica), x, y, 1440, true);
        ++i;
    }
}

void FrmConhecimento::criaBotoes() {
    struct Botao {
        ui::CommandButton*& botao;
        const char* nome;
        const char* legenda;
        const char* dica;
    };
    const Botao botoes[] = {
        {CmdGravar, "CmdGravar", "&Gravar", "Grava o registro contido nos campos."},
        {CmdAlterar, "CmdAlterar", "&Alterar", "Grava as alterações feitas no registro."},
        {CmdCancelar, "CmdCancelar", "&Cancelar", ""},
        {CmdExcluir, "CmdExcluir", "&Excluir", "Exclui o conhecimento selecionado."},
        {cmdImprimir, "cmdImprimir", "&Imprimir", ""},
        {CmdLimpar, "CmdLimpar", "&Limpar", "Limpa os campos da tela."},
        {CmdFechar, "CmdFechar", "&Fechar", "Fecha a janela atual."},
    };
    int x = 120 + (LarguraJanela - 240 - 7 * 1560) / 2;
    for (const Botao& b : botoes) {
        b.botao = new ui::CommandButton(this);
        b.botao->setObjectName(QString::fromUtf8(b.nome));
        b.botao->setText(QString::fromUtf8(b.legenda));
        if (*b.dica) ui::setHint(*b.botao, QString::fromUtf8(b.dica));
        ui::setGeometryTwips(*b.botao, x, 6120, 1440, 435);
        x += 1560;
    }
    connect(CmdGravar, &ui::CommandButton::clicked, this, &FrmConhecimento::CmdGravar_Click);
    connect(CmdAlterar, &ui::CommandButton::clicked, this, &FrmConhecimento::CmdAlterar_Click);
    connect(CmdCancelar, &ui::CommandButton::clicked, this, &FrmConhecimento::CmdCancelar_Click);
    connect(CmdExcluir, &ui::CommandButton::clicked, this, &FrmConhecimento::CmdExcluir_Click);
    connect(cmdImprimir, &ui::CommandButton::clicked, this, &FrmConhecimento::cmdImprimir_Click);
    connect(CmdLimpar, &ui::CommandButton::clicked, this, &FrmConhecimento::CmdLimpar_Click);
    connect(CmdFechar, &ui::CommandButton::clicked, this, &FrmConhecimento::CmdFechar_Click);
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this,
            [this](Qt::MouseButton botao) {
                if (botao == Qt::LeftButton) unload();
            });
    connect(CmdConhecimento, &ui::CommandButton::clicked, this, &FrmConhecimento::CmdConhecimento_Click);
    connect(CmdData, &ui::CommandButton::clicked, this, &FrmConhecimento::CmdData_Click);
}

// ---- opening ------------------------------------------------------------------

void FrmConhecimento::Form_Load() {
    const Cursor ampulheta;
    centreOnScreen(0, 200);
    try {
        AbreBancoDados();
    } catch (const db::Error& erro) {
        reportaErro(erro);
        unload();
        return;
    }
    if (!AbreTabela()) {
        unload();
        return;
    }
    TxtData->setText(DataVazia);
    TxtConhecimento->setFocus();
}

bool FrmConhecimento::AbreTabela() {
    struct Tabela {
        db::Recordset& rs;
        const char* nome;
    };
    const Tabela tabelas[] = {{conhecimentos_, "Conhecimento"}, {naturezas_, "Natureza"},   {clientes_, "Clientes"},
                              {locais_, "LocalEC"},             {produtos_, "Produtot"},    {especies_, "Especie"},
                              {motoristas_, "Motorista"},       {lancVeiculos_, "LancVeiculo"},
                              {lancMotoristas_, "LancMotorista"}, {veiculos_, "Veiculo"}, {cidades_, "Cidade"}};
    for (;;) {
        try {
            for (const Tabela& t : tabelas) t.rs = Sessao().BancoDados.openTable(QString::fromUtf8(t.nome));
            return true;
        } catch (const db::Error& erro) {
            mensagem(QStringLiteral("Atenção!!! Não foi possível abrir alguma tabela do banco de dados.\n") +
                         erro.description() + QStringLiteral("\nDeseja tentar novamente?"),
                     308);
            if (Sessao().MsgResposta != ui::vbYes) return false;
        }
    }
}

void FrmConhecimento::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    const bool f2NaData = keyCode == ui::vbKeyF2 && QApplication::focusWidget() == TxtData;
    ui::Form::Form_KeyDown(keyCode, shift);
    // After the calendar the date box takes the day chosen there.
    if (f2NaData) {
        keyCode = 0;
        if (Sessao().DataSelecionada.isEmpty()) return;
        TxtData->setText(Sessao().DataSelecionada);
        Sessao().DataSelecionada.clear();
    }
}

// ---- shared services ----------------------------------------------------------

void FrmConhecimento::mensagem(const QString& texto, int estilo, bool bipa) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    if (bipa) Beep();
    MostraMensagem();
}

bool FrmConhecimento::pergunta(const QString& texto) {
    mensagem(texto, 36);
    return Sessao().MsgResposta == ui::vbYes;
}

void FrmConhecimento::reportaErro(const db::Error& erro) {
    if (!TrataErro(erro)) mensagem(erro.description(), 48, true);
}

bool FrmConhecimento::procura(db::Recordset& rs, const QString& indice, const QVariant& chave) {
    try {
        rs.setIndex(indice);
        rs.seek({chave});
        return !rs.noMatch();
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
}

QString FrmConhecimento::escolheEm(const QString& janela, QString Session::*variavel) {
    Sessao().*variavel = QString();
    ui::showModalForm(janela);
    const QString escolha = Sessao().*variavel;
    Sessao().*variavel = QString();
    return escolha;
}

// ---- showing and clearing ---------------------------------------------------

void FrmConhecimento::AtivaCampos(bool ativos) {
    for (QWidget* w : campos_) w->setEnabled(ativos);
}

void FrmConhecimento::LimpaCampos() {
    mostrado_.clear();
    TxtConhecimento->clear();
    TxtData->setText(DataVazia);
    for (QWidget* w : campos_)
        if (auto* caixa = qobject_cast<ui::TextBox*>(w); caixa && caixa != TxtData) caixa->clear();
    TxtPSeguro->clear();
    AtivaCampos(true);
    CmdGravar->setEnabled(true);
    for (ui::CommandButton* b : {CmdAlterar, CmdExcluir, cmdImprimir, CmdCancelar}) b->setEnabled(false);
}

void FrmConhecimento::LimpaCamposFoco() {
    LimpaCampos();
    TxtConhecimento->setFocus();
}

void FrmConhecimento::MostraDados() {
    const db::Recordset& c = conhecimentos_;
    const QString numero = c[QStringLiteral("Conhecimento")].toString();
    // Nothing of the waybill shown before may stay on screen.
    {
        const QSignalBlocker quieto(TxtConhecimento);
        LimpaCampos();
        TxtConhecimento->setText(numero);
    }
    auto texto = [&c](const char* campo) { return c[QString::fromUtf8(campo)].toString(); };
    auto valor = [&c](const char* campo, const char* formato) { return formatado(c[QString::fromUtf8(campo)].value(), formato); };
    TxtData->setText(AplicaMascara(c[QStringLiteral("Data")].value(), 6));
    TxtNatureza->setText(comZeros(texto("Operacao"), 4));
    LblDescNatureza->setText(texto("DescOperacao"));
    TxtLocal->setText(texto("Local"));
    TxtRemetente->setText(comZeros(texto("Remetente"), 4));
    LblDescRemetente->setText(texto("DescRemetente"));
    TxtDestinatario->setText(comZeros(texto("Destinatario"), 4));
    LblDescDestinatario->setText(texto("DescDestinatario"));
    TxtColeta->setText(texto("LocalColeta"));
    TxtEntrega->setText(texto("LocalEntrega"));
    TxtProduto->setText(texto("DescProduto"));
    TxtProduto->setProperty("Tag", comZeros(texto("Produto"), 3));
    TxtQuantidade->setText(valor("Quantidade", "##,##0"));
    TxtEspecie->setText(texto("DescEspecie"));
    TxtEspecie->setProperty("Tag", comZeros(texto("Especie"), 3));
    TxtPeso->setText(valor("Peso", "##,##0"));
    TxtVolume->setText(valor("Volume", "##,##0"));
    TxtNotaFiscal->setText(texto("NotaFiscal"));
    TxtValor->setText(valor("Valor", "##,##0.00"));
    TxtMarca->setText(texto("Marcas"));
    TxtFretePeso->setText(valor("FretePeso", "##,##0"));
    struct Montante {
        ui::TextBox* caixa;
        const char* campo;
    };
    for (const Montante& m : {Montante{TxtFreteValor, "FreteValor"}, {TxtSecCat, "SecCat"}, {TxtDespesas, "Despesas"},
                              {TxtPedagio, "Pedagio"}, {TxtOutros, "Outros"}, {TxtTotalPrestacao, "TotalPrestacao"},
                              {TxtBaseCalculo, "BaseCalculo"}, {TxtAliquota, "Aliquota"}, {TxtIcms, "Icms"},
                              {TxtTarifa, "Tarifa"}, {TxtTolerancia, "Tolerancia"}, {TxtFreteMotorista, "FreteMotorista"},
                              {TxtFreteEmpresa, "FreteEmpresa"}, {TxtValorFrete, "ValorFrete"},
                              {TxtRendimentos, "Rendimentos"}, {TxtAdiantamento, "Adiantamento"}, {TxtInss, "Inss"},
                              {TxtIrrf, "Irrf"}, {TxtQuebraPeso, "QuebraPeso"}, {TxtClassificacao, "Classificacao"},
                              {TxtSeguro, "Outros2"}, {TxtSaldo, "SaldoPagar"}})
        m.caixa->setText(valor(m.campo, "##,##0.00"));
    TxtObservacao->setText(AplicaMascara(c[QStringLiteral("Observacao")].value(), 7));
    TxtMotorista->setText(texto("Motorista"));
    LblDescMotorista->setText(texto("DescMotorista"));
    TxtVeiculo->setText(texto("Veiculo"));
    LblDescVeiculo->setText(texto("DescVeiculo"));
    recalculaPercentualDoAdiantamento();
    mostrado_ = numero;

    CmdGravar->setEnabled(false);
    const bool baixado = texto("Baixado") == QStringLiteral("S");
    const bool cancelado = c[QStringLiteral("Cancelada")].toBool();
    if (!baixado && !cancelado) {
        for (ui::CommandButton* b : {CmdAlterar, CmdExcluir, cmdImprimir, CmdCancelar}) b->setEnabled(true);
        return;
    }
    mensagem(baixado ? MensagemBaixado : MensagemCancelado, 16, true);
    AtivaCampos(false);
    CmdLimpar->setFocus();
}

void FrmConhecimento::CmdLimpar_Click() { LimpaCamposFoco(); }

void FrmConhecimento::CmdFechar_Click() {
    Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou pressione <Esc>."));
}

// ---- the number ---------------------------------------------------------------

void FrmConhecimento::TxtConhecimento_Change() {
    if (!TxtConhecimento->text().isEmpty() && !br::isNumeric(TxtConhecimento->text())) {
        TxtConhecimento->clear();
        return;
    }
    if (TxtConhecimento->text().isEmpty()) LimpaCampos();
}

void FrmConhecimento::TxtConhecimento_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        if (!TxtConhecimento->text().isEmpty()) {
            TxtData->setFocus();
            return;
        }
        const QString escolhido = escolheEm(QStringLiteral("PesquisaConhecimento"), &Session::CodigoSelecionadoConhecimento);
        if (escolhido.isEmpty()) return;
        const QString numero = comZeros(escolhido, 5);
        if (procura(conhecimentos_, QStringLiteral("Conhecimento1"), numero)) TxtConhecimento->setText(numero);
        TxtData->setFocus();
        return;
    }
    if (keyAscii != ui::vbKeyBack && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
}

void FrmConhecimento::TxtConhecimento_LostFocus() {
    if (TxtConhecimento->text().isEmpty()) return;
    const QString numero = comZeros(TxtConhecimento->text(), 5);
    {
        const QSignalBlocker quieto(TxtConhecimento);
        TxtConhecimento->setText(numero);
    }
    if (numero == mostrado_) return;
    if (procura(conhecimentos_, QStringLiteral("Conhecimento1"), numero)) MostraDados();
}

void FrmConhecimento::CmdConhecimento_Click() {
    LimpaCampos();
    const QString escolhido = escolheEm(QStringLiteral("PesquisaConhecimento"), &Session::CodigoSelecionadoConhecimento);
    const QString numero = comZeros(escolhido, 5);
    if (escolhido.isEmpty() || !procura(conhecimentos_, QStringLiteral("Conhecimento1"), numero)) {
        TxtConhecimento->setFocus();
        return;
    }
    MostraDados();
    if (TxtData->isEnabled()) TxtData->setFocus();
}

// ---- the date -------------------------------------------------------------------

void FrmConhecimento::TxtData_GotFocus() {
    if (TxtConhecimento->text().isEmpty() && TxtConhecimento->isEnabled()) TxtConhecimento->setFocus();
}

void FrmConhecimento::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtData->text() == DataVazia) TxtData->setText(br::formatDate(Clock::today()));
    TxtNatureza->setFocus();
}

void FrmConhecimento::TxtData_LostFocus() {
    const QString texto = TxtData->text();
    if (texto == DataVazia) return;
    // A day, a month and a two-digit year: the year is completed.
    if (texto.endsWith(QStringLiteral("__")))
        if (const auto curta = br::parseDate(texto.left(8))) {
            TxtData->setText(br::formatDate(*curta));
            return;
        }
    if (const auto data = br::parseDate(texto)) {
        TxtData->setText(br::formatDate(*data));
        return;
    }
    mensagem(QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'."), 16, true);
    TxtData->setText(DataVazia);
    TxtData->setFocus();
}

void FrmConhecimento::CmdData_Click() {
    if (TxtConhecimento->text().isEmpty()) {
        if (TxtConhecimento->isEnabled()) TxtConhecimento->setFocus();
        return;
    }
    Sessao().DataSelecionada.clear();
    ui::showModalForm(QStringLiteral("FrmCalen"));
    dataEscolhida();
}

// The calendar leaves its date in the session, where a later F2 finds it again.
void FrmConhecimento::dataEscolhida() {
    if (Sessao().DataSelecionada.isEmpty()) return;
    TxtData->setText(Sessao().DataSelecionada);
    TxtNatureza->setFocus();
}

// ---- boxes that name a registry entry ------------------------------------------

void FrmConhecimento::ligaCadastros() {
    const QString clienteNovo = QStringLiteral("Atenção!!! Este cliente não está cadastrado. Deseja cadastrar?");
    const QString clienteAviso = QStringLiteral("Atenção!!! Este cliente não está cadastrado.");
    cadastros_ = {
        {.caixa = TxtNatureza, .tabela = &naturezas_, .indice = "Natureza1", .campoNome = "Descricao", .digitos = 4,
         .rotulo = LblDescNatureza, .variavel = &Session::CodigoSelecionadoNatureza, .pesquisa = "PesquisaNatureza",
         .registro = "FrmNatureza",
         .pergunta = QStringLiteral("Atenção!!! Esta natureza de operação não está cadastrada. Deseja cadastrar?"),
         .aviso = QStringLiteral("Atenção!!! Esta natureza de operação não está cadastrada."), .proximo = TxtLocal,
         .botao = CmdNatureza, .portaoDoBotao = TxtData, .depoisDoBotao = TxtLocal},
        {.caixa = TxtLocal, .tabela = &cidades_, .nomeDaTabela = "Cidade", .indice = "Cidade2", .campoNome = "Municipio",
         .variavel = &Session::CodigoSelecionadoCidade, .pesquisa = "PesquisaCidade", .registro = "FrmCidade",
         .pergunta = QStringLiteral("Atenção!!! Esta cidade não está cadastrada. Deseja cadastrar?"),
         .aviso = QStringLiteral("Atenção!!! Esta cidade não está cadastrada."), .proximo = TxtRemetente,
         .botao = CmdLocal, .portaoDoBotao = TxtNatureza, .depoisDoBotao = TxtRemetente},
        {.caixa = TxtRemetente, .tabela = &clientes_, .indice = "Cliente1", .campoNome = "Nome", .digitos = 4,
         .rotulo = LblDescRemetente, .variavel = &Session::CodigoSelecionadoCliente, .pesquisa = "PesquisaCliente",
         .registro = "FrmCliente", .pergunta = clienteNovo, .aviso = clienteAviso, .proximo = TxtDestinatario,
         .botao = CmdRemetente, .portaoDoBotao = TxtData, .depoisDoBotao = TxtDestinatario},
        {.caixa = TxtDestinatario, .tabela = &clientes_, .indice = "Cliente1", .campoNome = "Nome", .digitos = 4,
         .rotulo = LblDescDestinatario, .variavel = &Session::CodigoSelecionadoCliente, .pesquisa = "PesquisaCliente",
         .registro = "FrmCliente", .pergunta = clienteNovo, .aviso = clienteAviso, .proximo = TxtColeta,
         .botao = CmdDestinatario, .portaoDoBotao = TxtRemetente, .depoisDoBotao = TxtColeta},
        {.caixa = TxtColeta, .tabela = &locais_, .nomeDaTabela = "LocalEC", .indice = "Local2", .campoNome = "Descricao",
         .variavel = &Session::CodigoSelecionadoLocalEC, .pesquisa = "PesquisaLocalEC", .registro = "FrmLocalEC",
         .pergunta = QStringLiteral("ATENÇÃO!!! Este local de coleta não está cadastrado. Deseja cadastrar?"),
         .aviso = QStringLiteral("Atenção!!! Este local de coleta não está cadastrado."), .proximo = TxtEntrega,
         .botao = CmdColeta, .portaoDoBotao = TxtDestinatario, .depoisDoBotao = TxtEntrega},
        {.caixa = TxtEntrega, .tabela = &locais_, .nomeDaTabela = "LocalEC", .indice = "Local2", .campoNome = "Descricao",
         .variavel = &Session::CodigoSelecionadoLocalEC, .pesquisa = "PesquisaLocalEC", .registro = "FrmLocalEC",
         .pergunta = QStringLiteral("ATENÇÃO!!! Este local de entrega não está cadastrado. Deseja cadastrar?"),
         .aviso = QStringLiteral("Atenção!!! Este local de entrega não está cadastrado."), .proximo = TxtProduto,
         .botao = CmdEntrega, .portaoDoBotao = TxtColeta, .depoisDoBotao = TxtProduto},
        {.caixa = TxtProduto, .tabela = &produtos_, .nomeDaTabela = "Produtot", .indice = "Produto2",
         .indiceDoCodigo = "Produto1", .campoNome = "Descricao", .variavel = &Session::CodigoSelecionadoProduto,
         .pesquisa = "PesquisaProdutoT", .registro = "FrmProdutoT",
         .pergunta = QStringLiteral("Atenção!!! Este produto não está cadastrado. Deseja cadastrar?"),
         .aviso = QStringLiteral("Atenção!!! Este produto não está cadastrado."), .proximo = TxtQuantidade,
         .semEscolha = TxtQuantidade, .comTag = true},
        {.caixa = TxtEspecie, .tabela = &especies_, .nomeDaTabela = "Especie", .indice = "Especie2",
         .indiceDoCodigo = "Especie1", .campoNome = "Descricao", .variavel = &Session::CodigoSelecionadoEspecie,
         .pesquisa = "PesquisaEspecie", .registro = "FrmEspecie",
         .pergunta = QStringLiteral("Atenção!!! Esta espécie não está cadastrada. Deseja cadastrar?"),
         .aviso = QStringLiteral("Atenção!!! Esta espécie não está cadastrada."), .proximo = TxtPeso,
         .semEscolha = TxtPeso, .comTag = true},
        {.caixa = TxtMotorista, .tabela = &motoristas_, .indice = "Motorista1", .campoNome = "Nome", .digitos = 4,
         .rotulo = LblDescMotorista, .variavel = &Session::CodigoSelecionadoMotorista, .pesquisa = "PesquisaMotorista",
         .registro = "FrmMotorista",
         .pergunta = QStringLiteral("Atenção!!! Este motorista não está cadastrado. Deseja cadastrar?"),
         .aviso = QStringLiteral("Atenção!!! Este motorista não está cadastrado."), .proximo = TxtVeiculo,
         .semEscolha = TxtVeiculo, .botao = CmdMotorista, .portaoDoBotao = TxtEspecie, .depoisDoBotao = TxtVeiculo},
    };
    TxtMotorista->setDiscardLeadingSpace(true);

    for (Cadastro& c : cadastros_) {
        ui::TextBox* caixa = c.caixa;
        Cadastro* cad = &c;
        if (c.digitos > 0) {
            connect(caixa, &QLineEdit::textChanged, this, [this, cad] { codigoMudou(*cad); });
        } else {
            completaDoCadastro(c);
            connect(caixa, &QLineEdit::textChanged, this, [cad] {
                if (cad->comTag && cad->caixa->text().isEmpty()) cad->caixa->setProperty("Tag", QString());
            });
        }
        connect(caixa, &ui::TextBox::keyPress, this, [this, cad](int& k) {
            if (k != ui::vbKeyReturn) return;
            k = 0;
            enterEmCadastro(*cad);
        });
        if (caixa != TxtMotorista) connect(caixa, &ui::TextBox::lostFocus, this, [this, cad] { saiDeCadastro(*cad); });
        if (c.botao) connect(c.botao, &ui::CommandButton::clicked, this, [this, cad] { botaoDeCadastro(*cad); });
    }
    connect(TxtMotorista, &ui::TextBox::lostFocus, this, &FrmConhecimento::TxtMotorista_LostFocus);

    TxtVeiculo->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtVeiculo->setDiscardLeadingSpace(true);
    connect(TxtVeiculo, &QLineEdit::textChanged, this, [this] {
        if (TxtVeiculo->text().isEmpty()) LblDescVeiculo->clear();
    });
    connect(TxtVeiculo, &ui::TextBox::keyPress, this, &FrmConhecimento::TxtVeiculo_KeyPress);
    connect(TxtVeiculo, &ui::TextBox::lostFocus, this, &FrmConhecimento::TxtVeiculo_LostFocus);
    connect(CmdVeiculo, &ui::CommandButton::clicked, this, [this] {
        if (vazio(TxtEntrega)) {
            TxtEntrega->setFocus();
            return;
        }
        const QString placa = escolheEm(QStringLiteral("PesquisaVeiculoT"), &Session::CodigoSelecionadoVeiculo);
        if (placa.isEmpty() || !procura(veiculos_, QStringLiteral("Veiculo1"), placa)) {
            TxtVeiculo->setFocus();
            return;
        }
        TxtVeiculo->setText(veiculos_[QStringLiteral("Placa")].toString());
        LblDescVeiculo->setText(veiculos_[QStringLiteral("Caminhao")].toString());
        ChecaVeiculo(TxtVeiculo->text());
        TxtTolerancia->setFocus();
    });

    connect(TxtConhecimento, &QLineEdit::textChanged, this, &FrmConhecimento::TxtConhecimento_Change);
    connect(TxtConhecimento, &ui::TextBox::keyPress, this, &FrmConhecimento::TxtConhecimento_KeyPress);
    connect(TxtConhecimento, &ui::TextBox::lostFocus, this, &FrmConhecimento::TxtConhecimento_LostFocus);
    connect(&ui::MouseEvents::of(*TxtConhecimento), &ui::MouseEvents::mouseDown, this, [this] { LimpaCampos(); });
    connect(TxtData, &ui::TextBox::gotFocus, this, &FrmConhecimento::TxtData_GotFocus);
    connect(TxtData, &ui::TextBox::keyPress, this, &FrmConhecimento::TxtData_KeyPress);
    connect(TxtData, &ui::TextBox::lostFocus, this, &FrmConhecimento::TxtData_LostFocus);
}

// A name box completes the user's typing from its registry, in proper case.
void FrmConhecimento::completaDoCadastro(Cadastro& c) {
    auto* caixa = static_cast<ui::CompletingTextBox*>(c.caixa);
    caixa->setDiscardLeadingSpace(true);
    caixa->setCaseMode(ui::TextBox::CaseMode::Proper);
    const QString tabela = c.nomeDaTabela;
    const QString campo = c.campoNome;
    caixa->setCandidates([tabela, campo](const QString& prefixo) {
        try {
            return NomesComPrefixo(Sessao().BancoDados, tabela, campo, prefixo);
        } catch (const db::Error&) {
            // A name that cannot be proposed is simply not proposed.
            return QStringList();
        }
    });
}

void FrmConhecimento::codigoMudou(Cadastro& c) {
    if (!c.caixa->text().isEmpty() && !br::isNumeric(c.caixa->text())) c.caixa->clear();
    if (c.caixa->text().isEmpty()) c.rotulo->clear();
}

// The entry the lookup or the registry handed back, written into the box.
bool FrmConhecimento::mostraEscolha(Cadastro& c, const QString& valor) {
    if (c.digitos > 0) {
        const QString codigo = comZeros(valor, c.digitos);
        if (!procura(*c.tabela, c.indice, codigo)) return false;
        c.caixa->setText(codigo);
        c.rotulo->setText((*c.tabela)[c.campoNome].toString());
        return true;
    }
    if (c.comTag) {
        if (!procura(*c.tabela, c.indiceDoCodigo, valor)) return false;
        c.caixa->setText((*c.tabela)[c.campoNome].toString());
        return true;
    }
    if (!procura(*c.tabela, c.indice, valor)) return false;
    c.caixa->setText(valor);
    return true;
}

// Enter in an empty box: the lookup; an entry chosen there fills the box.
void FrmConhecimento::consulta(Cadastro& c) {
    const QString escolha = escolheEm(c.pesquisa, c.variavel);
    if (escolha.isEmpty()) {
        if (c.semEscolha) c.semEscolha->setFocus();
        return;
    }
    if (mostraEscolha(c, c.comTag ? comZeros(escolha, 3) : escolha)) c.proximo->setFocus();
}

// An entry the registry lacks is registered on the spot when the user wants.
void FrmConhecimento::cadastraNaHora(Cadastro& c) {
    const bool cadastrar = pergunta(c.pergunta);
    c.caixa->clear();
    if (!cadastrar) return;
    const QString novo = escolheEm(c.registro, c.variavel);
    if (!novo.isEmpty() && mostraEscolha(c, novo))
        c.proximo->setFocus();
    else
        c.caixa->setFocus();
}

void FrmConhecimento::enterEmCadastro(Cadastro& c) {
    if (c.caixa->text().isEmpty()) {
        consulta(c);
        return;
    }
    if (c.digitos > 0) c.caixa->setText(comZeros(c.caixa->text(), c.digitos));
    if (!procura(*c.tabela, c.indice, c.caixa->text())) {
        cadastraNaHora(c);
        return;
    }
    if (c.rotulo) c.rotulo->setText((*c.tabela)[c.campoNome].toString());
    c.proximo->setFocus();
}

// A box is left empty or naming an entry its registry holds.
void FrmConhecimento::saiDeCadastro(Cadastro& c) {
    if (c.caixa->text().isEmpty()) return;
    if (c.digitos > 0) c.caixa->setText(comZeros(c.caixa->text(), c.digitos));
    if (!procura(*c.tabela, c.indice, c.caixa->text())) {
        mensagem(c.aviso, 16);
        c.caixa->clear();
        c.caixa->setFocus();
        return;
    }
    if (c.rotulo) c.rotulo->setText((*c.tabela)[c.campoNome].toString());
    if (c.comTag) c.caixa->setProperty("Tag", comZeros((*c.tabela)[QStringLiteral("Codigo")].toString(), 3));
}

void FrmConhecimento::botaoDeCadastro(Cadastro& c) {
    if (vazio(c.portaoDoBotao)) {
        c.portaoDoBotao->setFocus();
        return;
    }
    const QString escolha = escolheEm(c.pesquisa, c.variavel);
    if (escolha.isEmpty()) {
        if (c.caixa != TxtMotorista) c.caixa->setFocus();
        return;
    }
    if (c.caixa == TxtMotorista) {
        if (!procura(motoristas_, c.indice, comZeros(escolha, 4))) return;
        TxtMotorista->setText(motoristas_[QStringLiteral("Codigo")].toString());
        LblDescMotorista->setText(motoristas_[QStringLiteral("Nome")].toString());
        if (!TxtVeiculo->text().isEmpty()) {
            TxtVeiculo->setText(motoristas_[QStringLiteral("Veiculo")].toString());
            LblDescVeiculo->setText(motoristas_[QStringLiteral("DescVeiculo")].toString());
        }
        TxtVeiculo->setFocus();
        return;
    }
    if (mostraEscolha(c, escolha))
        c.depoisDoBotao->setFocus();
    else
        c.caixa->setFocus();
}

void FrmConhecimento::TxtMotorista_LostFocus() {
    Cadastro& c = *std::find_if(cadastros_.begin(), cadastros_.end(), [this](const Cadastro& x) { return x.caixa == TxtMotorista; });
    if (TxtMotorista->text().isEmpty()) return;
    saiDeCadastro(c);
    if (TxtMotorista->text().isEmpty() || !TxtVeiculo->text().isEmpty()) return;
    TxtVeiculo->setText(motoristas_[QStringLiteral("Veiculo")].toString());
    LblDescVeiculo->setText(motoristas_[QStringLiteral("DescVeiculo")].toString());
}

// A plate, or the other text a vehicle is known by (its fleet number).
bool FrmConhecimento::procuraVeiculo(const QString& texto) {
    if (procura(veiculos_, QStringLiteral("Veiculo1"), texto)) return true;
    return procura(veiculos_, QStringLiteral("Veiculo3"), texto);
}

void FrmConhecimento::TxtVeiculo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtVeiculo->text().isEmpty()) {
        TxtVeiculo->setText(escolheEm(QStringLiteral("PesquisaVeiculoT"), &Session::CodigoSelecionadoVeiculo));
        TxtTolerancia->setFocus();
        return;
    }
    if (procuraVeiculo(TxtVeiculo->text())) {
        TxtVeiculo->setText(veiculos_[QStringLiteral("Placa")].toString());
        LblDescVeiculo->setText(veiculos_[QStringLiteral("Caminhao")].toString());
        TxtTolerancia->setFocus();
        return;
    }
    const bool cadastrar = pergunta(QStringLiteral("Atanção!!! Este veículo não está cadastrado. Deseja cadastrar?"));
    TxtVeiculo->clear();
    if (!cadastrar) return;
    const QString placa = escolheEm(QStringLiteral("FrmVeiculoT"), &Session::CodigoSelecionadoVeiculo);
    if (placa.isEmpty() || !procura(veiculos_, QStringLiteral("Veiculo1"), placa)) return;
    TxtVeiculo->setText(veiculos_[QStringLiteral("Placa")].toString());
    LblDescVeiculo->setText(veiculos_[QStringLiteral("Caminhao")].toString());
    TxtTolerancia->setFocus();
}

void FrmConhecimento::TxtVeiculo_LostFocus() {
    if (TxtVeiculo->text().isEmpty()) return;
    if (!procuraVeiculo(TxtVeiculo->text())) {
        mensagem(QStringLiteral("Atanção!!! Este veículo não está cadastrado."), 16);
        TxtVeiculo->clear();
        TxtVeiculo->setFocus();
        return;
    }
    TxtVeiculo->setText(veiculos_[QStringLiteral("Placa")].toString());
    LblDescVeiculo->setText(veiculos_[QStringLiteral("Caminhao")].toString());
    ChecaVeiculo(TxtVeiculo->text());
}

void FrmConhecimento::ChecaVeiculo(const QString& placa) {
    try {
        const Currency saldo = SaldoVeiculo(placa);
        if (saldo < Currency())
            mensagem(QStringLiteral("Atenção!!! Este veículo possui saldo negativo.\rSaldo: ") + saldo.toString(2), 64);
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
    if (!TxtMotorista->text().isEmpty()) return;
    if (!procura(motoristas_, QStringLiteral("Motorista6"), TxtVeiculo->text())) return;
    TxtMotorista->setText(comZeros(motoristas_[QStringLiteral("Codigo")].toString(), 4));
    LblDescMotorista->setText(motoristas_[QStringLiteral("Nome")].toString());
}

// ---- amounts, weights and the boxes' order ----------------------------------

void FrmConhecimento::ligaCaixasDeValor() {
    // Each box takes the focus only once the box before it in the waybill's
    // order is filled; Enter moves to its next box.
    struct Fluxo {
        QWidget* caixa;
        QWidget* portao;
        QWidget* enter;
    };
    const Fluxo fluxos[] = {
        {TxtNatureza, TxtData, nullptr},          {TxtLocal, TxtNatureza, nullptr},
        {TxtRemetente, TxtLocal, nullptr},        {TxtDestinatario, TxtRemetente, nullptr},
        {TxtColeta, TxtDestinatario, nullptr},    {TxtEntrega, TxtRemetente, nullptr},
        {TxtProduto, TxtEntrega, nullptr},        {TxtQuantidade, TxtEntrega, TxtEspecie},
        {TxtEspecie, TxtEntrega, nullptr},        {TxtPeso, TxtEntrega, TxtVolume},
        {TxtVolume, TxtEntrega, TxtNotaFiscal},   {TxtNotaFiscal, TxtEntrega, TxtValor},
        {TxtValor, TxtEntrega, TxtMarca},         {TxtMarca, TxtEntrega, TxtFretePeso},
        {TxtFretePeso, TxtEntrega, TxtTarifa},    {TxtFreteValor, TxtRemetente, TxtSecCat},
        {TxtSecCat, TxtEntrega, TxtDespesas},     {TxtDespesas, TxtEntrega, TxtPedagio},
        {TxtPedagio, TxtEntrega, TxtOutros},      {TxtOutros, TxtEntrega, TxtTotalPrestacao},
        {TxtTotalPrestacao, TxtRemetente, TxtBaseCalculo}, {TxtBaseCalculo, TxtRemetente, TxtAliquota},
        {TxtAliquota, TxtRemetente, TxtIcms},     {TxtIcms, TxtRemetente, TxtObservacao},
        {TxtTarifa, TxtEntrega, TxtFreteValor},   {TxtObservacao, TxtEntrega, TxtMotorista},
        {TxtMotorista, TxtEntrega, nullptr},      {TxtVeiculo, TxtRemetente, nullptr},
        {TxtTolerancia, TxtRemetente, TxtFreteEmpresa}, {TxtFreteEmpresa, TxtRemetente, TxtFreteMotorista},
        {TxtFreteMotorista, TxtRemetente, TxtValorFrete}, {TxtValorFrete, TxtRemetente, TxtRendimentos},
        {TxtRendimentos, TxtEntrega, TxtPAdiantamento}, {TxtPAdiantamento, TxtRemetente, TxtAdiantamento},
        {TxtAdiantamento, TxtRemetente, TxtInss}, {TxtInss, TxtEntrega, TxtIrrf},
        {TxtIrrf, TxtRemetente, TxtQuebraPeso},   {TxtQuebraPeso, TxtEntrega, TxtClassificacao},
        {TxtClassificacao, TxtRemetente, TxtPSeguro}, {TxtPSeguro, TxtVeiculo, TxtSeguro},
        {TxtSeguro, TxtVeiculo, TxtSaldo},        {TxtSaldo, TxtEntrega, nullptr},
    };
    for (const Fluxo& f : fluxos) {
        auto* caixa = static_cast<ui::TextBox*>(f.caixa);
        QWidget* portao = f.portao;
        connect(caixa, &ui::TextBox::gotFocus, this, [portao] {
            if (vazio(portao) && portao->isEnabled()) portao->setFocus();
        });
        if (!f.enter) continue;
        QWidget* proximo = f.enter;
        connect(caixa, &ui::TextBox::keyPress, this, [proximo](int& k) {
            if (k != ui::vbKeyReturn) return;
            k = 0;
            proximo->setFocus();
        });
    }
    connect(TxtSaldo, &ui::TextBox::keyPress, this, [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        for (ui::CommandButton* b : {CmdGravar, CmdAlterar, CmdLimpar})
            if (b->isEnabled()) {
                b->setFocus();
                return;
            }
    });

    for (ui::TextBox* t : {TxtNotaFiscal, TxtMarca, TxtObservacao}) t->setDiscardLeadingSpace(true);
    TxtNotaFiscal->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtMarca->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtObservacao->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    TxtTolerancia->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    connect(TxtMarca, &ui::TextBox::lostFocus, this, [this] { TxtMarca->setCursorPosition(0); });

    const QString doisDecimais = QStringLiteral("##,##0.00");
    for (ui::TextBox* t : {TxtValor, TxtFreteValor, TxtSecCat, TxtDespesas, TxtPedagio, TxtOutros, TxtTotalPrestacao,
                           TxtBaseCalculo, TxtAliquota, TxtIcms, TxtTarifa, TxtTolerancia, TxtFreteEmpresa,
                           TxtFreteMotorista, TxtValorFrete, TxtRendimentos, TxtPAdiantamento, TxtAdiantamento, TxtInss,
                           TxtIrrf, TxtQuebraPeso, TxtClassificacao, TxtSaldo})
        valores_.push_back({t, false, true, doisDecimais});
    valores_.push_back({TxtPSeguro, false, false, doisDecimais});
    valores_.push_back({TxtSeguro, false, false, QString()});
    for (ui::TextBox* t : {TxtQuantidade, TxtPeso, TxtFretePeso})
        valores_.push_back({t, true, false, QStringLiteral("##,##0")});
    // The driver's freight counts with the rate as typed, before leaving rounds it.
    connect(TxtFreteMotorista, &ui::TextBox::lostFocus, this, &FrmConhecimento::TxtFreteMotorista_LostFocus);
    for (CaixaValor& v : valores_) {
        CaixaValor* c = &v;
        connect(v.caixa, &ui::TextBox::keyPress, this, [this, c](int& k) { valorTeclado(*c, k); });
        connect(v.caixa, &QLineEdit::textChanged, this, [this, c] { valorMudou(*c); });
        connect(v.caixa, &ui::TextBox::lostFocus, this, [this, c] { valorSaiu(*c); });
    }
    connect(TxtPAdiantamento, &QLineEdit::textChanged, this, [this] {
        if (TxtPAdiantamento->text().isEmpty()) TxtAdiantamento->clear();
    });
    // The weight chain: each box fills the next one while that is empty.
    connect(TxtQuantidade, &ui::TextBox::lostFocus, this, [this] {
        if (TxtPeso->text().isEmpty()) TxtPeso->setText(TxtQuantidade->text());
    });
    connect(TxtPeso, &ui::TextBox::lostFocus, this, [this] {
        if (TxtFretePeso->text().isEmpty()) TxtFretePeso->setText(TxtPeso->text());
    });
    connect(TxtAliquota, &ui::TextBox::lostFocus, this, &FrmConhecimento::TxtAliquota_LostFocus);
    connect(TxtIcms, &ui::TextBox::lostFocus, this, &FrmConhecimento::TxtIcms_LostFocus);
    connect(TxtAdiantamento, &ui::TextBox::lostFocus, this, &FrmConhecimento::TxtAdiantamento_LostFocus);
    connect(TxtPSeguro, &ui::TextBox::lostFocus, this, &FrmConhecimento::TxtPSeguro_LostFocus);
    connect(TxtTarifa, &ui::TextBox::lostFocus, this, &FrmConhecimento::TxtTarifa_LostFocus);
    connect(TxtPAdiantamento, &ui::TextBox::lostFocus, this, &FrmConhecimento::TxtPAdiantamento_LostFocus);
}

void FrmConhecimento::valorTeclado(CaixaValor& c, int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn || keyAscii == ui::vbKeyBack || (keyAscii >= '0' && keyAscii <= '9')) return;
    if (c.inteiro || (keyAscii != '.' && keyAscii != ',')) {
        keyAscii = 0;
        return;
    }
    // One decimal comma: a second one only replaces the first inside the selection.
    const bool temVirgula = c.caixa->text().contains(u',');
    const bool selecaoTemVirgula = c.caixa->selectedText().contains(u',');
    keyAscii = temVirgula == selecaoTemVirgula ? int(',') : 0;
}

void FrmConhecimento::valorMudou(CaixaValor& c) {
    const QString texto = c.caixa->text();
    if (texto.isEmpty() || br::isNumeric(texto)) return;
    if (c.virgulaSozinha && texto == QStringLiteral(",")) return;
    c.caixa->clear();
}

// Leaving rewrites a number in the box's pattern; anything else is emptied.
void FrmConhecimento::valorSaiu(CaixaValor& c) {
    if (c.formato.isEmpty()) return;
    const auto numero = frete::valor(c.caixa->text());
    if (!numero) {
        c.caixa->clear();
        return;
    }
    c.caixa->setText(c.inteiro ? numero->toString(0) : frete::texto(*numero));
}

void FrmConhecimento::escreve(ui::TextBox* caixa, const std::optional<Currency>& valor) {
    if (valor) caixa->setText(frete::texto(*valor));
}

void FrmConhecimento::TxtFreteMotorista_LostFocus() {
    const auto taxa = frete::valor(TxtFreteMotorista->text());
    const auto quantidade = frete::quantidade(TxtQuantidade->text());
    if (taxa && quantidade) escreve(TxtValorFrete, frete::freteDoMotorista(*quantidade, *taxa));
}

void FrmConhecimento::TxtAliquota_LostFocus() {
    const auto aliquota = frete::valor(TxtAliquota->text());
    const auto base = frete::valor(TxtBaseCalculo->text());
    if (aliquota && base) escreve(TxtIcms, frete::icms(*base, *aliquota));
}

void FrmConhecimento::TxtIcms_LostFocus() {
    const auto icms = frete::valor(TxtIcms->text());
    const auto base = frete::valor(TxtBaseCalculo->text());
    if (icms && base && *base > Currency()) escreve(TxtAliquota, frete::aliquota(*icms, *base));
}

std::optional<Currency> FrmConhecimento::recalculaPercentualDoAdiantamento() {
    const auto adiantamento = frete::valor(TxtAdiantamento->text());
    const auto quantidade = frete::quantidade(TxtQuantidade->text());
    const auto taxa = frete::valor(TxtFreteMotorista->text());
    if (!adiantamento || !quantidade || !taxa) return std::nullopt;
    const auto percentual = frete::percentualDoFrete(*adiantamento, *quantidade, *taxa);
    escreve(TxtPAdiantamento, percentual);
    return percentual;
}

void FrmConhecimento::TxtAdiantamento_LostFocus() {
    const auto percentual = recalculaPercentualDoAdiantamento();
    if (!percentual || !frete::acimaDeCem(*percentual)) return;
    mensagem(QStringLiteral("Por favor, informe um valor menor ou igual ao valor do frete."), 64);
    TxtPAdiantamento->clear();
    TxtPAdiantamento->setFocus();
}

void FrmConhecimento::TxtPSeguro_LostFocus() {
    parteDoFreteAoSair(TxtPSeguro, TxtSeguro,
                       QStringLiteral("Por favor, informe um percentual de seguro menor ou igual a 100%."));
}

void FrmConhecimento::TxtTarifa_LostFocus() {
    const auto tarifa = frete::valor(TxtTarifa->text());
    const auto peso = frete::valor(TxtPeso->text());
    if (tarifa && peso && TxtFreteValor->text().isEmpty()) escreve(TxtFreteValor, frete::freteDaTarifa(*peso, *tarifa));
}

void FrmConhecimento::TxtPAdiantamento_LostFocus() {
    parteDoFreteAoSair(TxtPAdiantamento, TxtAdiantamento,
                       QStringLiteral("Por favor, informe um percentual de adiantamento menor ou igual a 100%."));
}

// A percentage of the driver's freight fills its amount; above 100 % it is
// refused and typed again.
void FrmConhecimento::parteDoFreteAoSair(ui::TextBox* caixaPercentual, ui::TextBox* caixaValor, const QString& recusa) {
    const auto percentual = frete::valor(caixaPercentual->text());
    if (!percentual) return;
    if (frete::acimaDeCem(*percentual)) {
        mensagem(recusa, 64);
        caixaPercentual->clear();
        caixaPercentual->setFocus();
        return;
    }
    const auto quantidade = frete::quantidade(TxtQuantidade->text());
    const auto taxa = frete::valor(TxtFreteMotorista->text());
    if (quantidade && taxa) escreve(caixaValor, frete::parteDoFrete(*percentual, *quantidade, *taxa));
}

// ---- the commands ---------------------------------------------------------------

bool FrmConhecimento::camposObrigatorios() {
    struct Obrigatorio {
        QWidget* caixa;
        const char* texto;
    };
    const Obrigatorio obrigatorios[] = {
        {TxtConhecimento, "O campo referente ao nº do conhecimento não deve ficar vazio."},
        {TxtData, "O campo referente a data não deve ficar vazio."},
        {TxtRemetente, "O campo ao cliente remetente não deve ficar vazio."},
        {TxtDestinatario, "O campo referente ao cliente destinatário não deve ficar vazio."},
        {TxtColeta, "O campo referente ao local de coleta não deve ficar vazio."},
        {TxtEntrega, "O campo referente ao local de entrega não deve ficar vazio."},
        {TxtMotorista, "O campo referente ao motorista não deve ficar vazio."},
        {TxtVeiculo, "O campo referente ao veiculo não deve ficar vazio."},
    };
    for (const Obrigatorio& o : obrigatorios) {
        if (!vazio(o.caixa)) continue;
        mensagem(QString::fromUtf8(o.texto), 64, true);
        o.caixa->setFocus();
        return false;
    }
    return true;
}

// What the waybill on screen posts: the freight for a company vehicle, the
// commission when the driver earns one. A freight that is no amount posts
// neither, since the ledgers could not sum it.
Viagem FrmConhecimento::viagem(const QString& numero) {
    Viagem v;
    v.numero = numero;
    v.data = DataOuNulo(TxtData->text());
    v.placa = TxtVeiculo->text();
    v.descVeiculo = LblDescVeiculo->text();
    v.motorista = TxtMotorista->text();
    v.descMotorista = LblDescMotorista->text();
    v.observacoes = ObservacoesDaViagem(TxtColeta->text(), TxtEntrega->text());
    const auto valorFrete = frete::valor(TxtValorFrete->text());
    if (procura(veiculos_, QStringLiteral("Veiculo1"), TxtVeiculo->text()) &&
        veiculos_[QStringLiteral("EmpresaS")].toBool())
        v.frete = valorFrete;
    if (!procura(motoristas_, QStringLiteral("Motorista1"), TxtMotorista->text())) return v;
    const db::Field taxa = motoristas_[QStringLiteral("comissao")];
    if (taxa.isNull() || taxa.toCurrency().isZero()) return v;
    if (TxtSeguro->text().isEmpty()) TxtSeguro->setText(QStringLiteral("0"));
    if (valorFrete)
        v.comissao = frete::comissao(taxa.toCurrency(), *valorFrete, frete::valor(TxtSeguro->text()).value_or(Currency()));
    return v;
}

// Runs the writes as one transaction: all of them reach the database or none.
bool FrmConhecimento::transacao(const std::function<void()>& escrita) {
    const db::Database& banco = Sessao().BancoDados;
    for (;;) {
        try {
            banco.beginTrans();
            escrita();
            banco.commitTrans();
            return true;
        } catch (const FalhaNoLancamento& falha) {
            banco.rollback();
            mensagem(QStringLiteral("Atenção!!!\r\r") + falha.linha + QStringLiteral("\r\r'") + falha.erro.description() +
                         QStringLiteral("'\r\rDeseja tentar novamente?"),
                     52);
            if (Sessao().MsgResposta != ui::vbYes) return false;
        } catch (const db::Error& erro) {
            banco.rollback();
            reportaErro(erro);
            return false;
        }
    }
}

bool FrmConhecimento::gravaComLancamentos(const QString& numero, bool novo) {
    const Viagem lancamentos = viagem(numero);
    return transacao([&] {
        SalvaConhecimento(numero, novo);
        RemoveLancamentosDaViagem(Sessao().BancoDados, numero);
        LancaViagem(Sessao().BancoDados, lancamentos);
    });
}

// A new waybill never takes a number another desk stored first; a change
// finds its waybill still there and not settled or cancelled meanwhile.
void FrmConhecimento::SalvaConhecimento(const QString& numero, bool novo) {
    conhecimentos_.setIndex(QStringLiteral("Conhecimento1"));
    conhecimentos_.seek({numero});
    const bool existe = !conhecimentos_.noMatch();
    if (novo && existe)
        throw db::Error(db::ErrDuplicateKey, QStringLiteral("Outro usuário já gravou um conhecimento com este número."));
    if (!novo && !existe) throw db::Error(db::ErrRecordDeleted, QStringLiteral("O conhecimento foi excluído."));
    // Another desk may have settled or cancelled it since it was shown here.
    if (!novo && conhecimentos_[QStringLiteral("Baixado")].toString() == QStringLiteral("S"))
        throw db::Error(0, MensagemBaixado);
    if (!novo && conhecimentos_[QStringLiteral("Cancelada")].toBool()) throw db::Error(0, MensagemCancelado);
    try {
        if (novo)
            conhecimentos_.addNew();
        else
            conhecimentos_.edit();
        GravaDados(conhecimentos_);
        conhecimentos_.update();
    } catch (const db::Error&) {
        if (conhecimentos_.editMode() != db::EditMode::None) conhecimentos_.cancelUpdate();
        throw;
    }
}

void FrmConhecimento::GravaDados(db::Recordset& rs) {
    auto valor = [](ui::TextBox* caixa) { return ValorOuPadrao(caixa->text(), QVariant()); };
    rs[QStringLiteral("Conhecimento")] = comZeros(TxtConhecimento->text(), 5);
    rs[QStringLiteral("Data")] = DataOuNulo(TxtData->text());
    rs[QStringLiteral("Operacao")] = TxtNatureza->text();
    rs[QStringLiteral("DescOperacao")] = LblDescNatureza->text();
    rs[QStringLiteral("Local")] = TxtLocal->text();
    rs[QStringLiteral("Remetente")] = TxtRemetente->text();
    rs[QStringLiteral("DescRemetente")] = LblDescRemetente->text();
    rs[QStringLiteral("Destinatario")] = TxtDestinatario->text();
    rs[QStringLiteral("DescDestinatario")] = LblDescDestinatario->text();
    rs[QStringLiteral("LocalColeta")] = TxtColeta->text();
    rs[QStringLiteral("LocalEntrega")] = TxtEntrega->text();
    rs[QStringLiteral("Produto")] = tag(*TxtProduto);
    rs[QStringLiteral("DescProduto")] = TxtProduto->text();
    rs[QStringLiteral("Quantidade")] = valor(TxtQuantidade);
    rs[QStringLiteral("Especie")] = tag(*TxtEspecie);
    rs[QStringLiteral("DescEspecie")] = TxtEspecie->text();
    rs[QStringLiteral("Peso")] = valor(TxtPeso);
    rs[QStringLiteral("Volume")] = valor(TxtVolume);
    rs[QStringLiteral("NotaFiscal")] = TxtNotaFiscal->text();
    rs[QStringLiteral("Valor")] = valor(TxtValor);
    rs[QStringLiteral("Marcas")] = TxtMarca->text();
    struct Montante {
        const char* campo;
        ui::TextBox* caixa;
    };
    for (const Montante& m : {Montante{"FretePeso", TxtFretePeso}, {"FreteValor", TxtFreteValor}, {"SecCat", TxtSecCat},
                              {"Despesas", TxtDespesas}, {"Pedagio", TxtPedagio}, {"Outros", TxtOutros},
                              {"TotalPrestacao", TxtTotalPrestacao}, {"BaseCalculo", TxtBaseCalculo},
                              {"Aliquota", TxtAliquota}, {"Icms", TxtIcms}, {"Tarifa", TxtTarifa}})
        rs[QString::fromUtf8(m.campo)] = valor(m.caixa);
    rs[QStringLiteral("Observacao")] = TxtObservacao->text();
    rs[QStringLiteral("Motorista")] = TxtMotorista->text();
    rs[QStringLiteral("DescMotorista")] = LblDescMotorista->text();
    rs[QStringLiteral("Veiculo")] = TxtVeiculo->text();
    rs[QStringLiteral("DescVeiculo")] = LblDescVeiculo->text();
    for (const Montante& m : {Montante{"Tolerancia", TxtTolerancia}, {"FreteMotorista", TxtFreteMotorista},
                              {"FreteEmpresa", TxtFreteEmpresa}, {"ValorFrete", TxtValorFrete},
                              {"Rendimentos", TxtRendimentos}, {"Adiantamento", TxtAdiantamento}, {"Inss", TxtInss},
                              {"Irrf", TxtIrrf}, {"QuebraPeso", TxtQuebraPeso}, {"Classificacao", TxtClassificacao},
                              {"Outros2", TxtSeguro}, {"SaldoPagar", TxtSaldo}})
        rs[QString::fromUtf8(m.campo)] = valor(m.caixa);
    rs[QStringLiteral("Baixado")] = QStringLiteral("N");
    rs[QStringLiteral("BaixadoRecebido")] = QStringLiteral("N");
}

void FrmConhecimento::CmdGravar_Click() {
    if (!camposObrigatorios()) return;
    {
        const Cursor ampulheta;
        // The print reads the stored number back from the box.
        TxtConhecimento->setText(comZeros(TxtConhecimento->text(), 5));
        if (!gravaComLancamentos(TxtConhecimento->text(), true)) return;
        mensagem(QStringLiteral("Deseja imprimir o conhecimento?"), 292);
        if (Sessao().MsgResposta == ui::vbYes) cmdImprimir_Click();
    }
    LimpaCamposFoco();
}

// Change, cancel and delete act on the waybill that was shown, and only while
// the number box still names it.
bool FrmConhecimento::numeroDaTelaConfere() {
    if (!mostrado_.isEmpty() && comZeros(TxtConhecimento->text(), 5) == mostrado_) return true;
    mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar o código e tentar fazer modificações ou exclusão "
                            "no mesmo registro."),
             16);
    return false;
}

void FrmConhecimento::CmdAlterar_Click() {
    if (!camposObrigatorios() || !numeroDaTelaConfere()) return;
    {
        const Cursor ampulheta;
        if (!gravaComLancamentos(mostrado_, false)) return;
    }
    LimpaCamposFoco();
}

void FrmConhecimento::CmdCancelar_Click() {
    if (pergunta(QStringLiteral("Atenção!!! Você deseja CANCELAR este conhecimento?")) &&
        (TxtConhecimento->text().isEmpty() || !mostrado_.isEmpty()) && numeroDaTelaConfere()) {
        const QString numero = mostrado_;
        transacao([this, numero] {
            conhecimentos_.setIndex(QStringLiteral("Conhecimento1"));
            conhecimentos_.seek({numero});
            if (conhecimentos_.noMatch()) return;
            try {
                conhecimentos_.edit();
                conhecimentos_[QStringLiteral("Cancelada")] = true;
                conhecimentos_.update();
            } catch (const db::Error&) {
                if (conhecimentos_.editMode() != db::EditMode::None) conhecimentos_.cancelUpdate();
                throw;
            }
            RemoveLancamentosDaViagem(Sessao().BancoDados, numero);
        });
    }
    LimpaCamposFoco();
}

void FrmConhecimento::CmdExcluir_Click() {
    if (pergunta(QStringLiteral("Exclui o conhecimento atual?")) &&
        (TxtConhecimento->text().isEmpty() || !mostrado_.isEmpty()) && numeroDaTelaConfere()) {
        const Cursor ampulheta;
        const QString numero = mostrado_;
        transacao([numero] {
            Sessao().BancoDados.execute(QStringLiteral("DELETE FROM Conhecimento WHERE Conhecimento = ?"), {numero});
            RemoveLancamentosDaViagem(Sessao().BancoDados, numero);
        });
    }
    LimpaCamposFoco();
}

void FrmConhecimento::cmdImprimir_Click() {
    const Cursor ampulheta;
    print::Printer impressora(print::toSystemPrinter(QStringLiteral("Conhecimento")));
    try {
        ImprimeConhecimento(Sessao().BancoDados, impressora, TxtConhecimento->text(), Sessao().UsuarioAtual);
        if (!impressora.endDoc())
            throw db::Error(0, QStringLiteral("A impressora não pôde receber o conhecimento."));
    } catch (const db::Error& erro) {
        impressora.killDoc();
        mensagem(QStringLiteral("ERRO: ") + erro.description() + u'.', 48);
    }
}
