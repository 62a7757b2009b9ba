#include "receivables/FrmFatura.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/TeclaAtalho.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "core/Formatacao.h"
#include "receivables/ItensFatura.h"
#include "registries/Numeracao.h"
#include "registries/PesquisaBase.h"

#include <QApplication>
#include <QFont>

namespace {

constexpr int Largura = 10200;
constexpr int Altura = 8580;
constexpr int AlturaLinha = 315;

QFont courier() { return QFont(QStringLiteral("Courier New"), 9); }

ui::Label* rotulo(QWidget* pai, const QString& texto, int x, int y, int largura) {
    auto* r = new ui::Label(pai);
    r->setText(texto);
    r->setFont(courier());
    ui::setGeometryTwips(*r, x, y + 30, largura, 255);
    return r;
}

ui::Label* nome(QWidget* pai, const char* objeto, int x, int y, int largura) {
    auto* r = new ui::Label(pai);
    r->setObjectName(QString::fromUtf8(objeto));
    r->setFont(courier());
    r->setFrameShape(QFrame::Panel);
    r->setFrameShadow(QFrame::Sunken);
    ui::setGeometryTwips(*r, x, y, largura, AlturaLinha);
    return r;
}

template <typename Caixa = ui::TextBox>
Caixa* caixa(QWidget* pai, const char* objeto, int maximo, const QString& dica, int x, int y, int largura,
             bool direita = false) {
    auto* c = new Caixa(pai);
    c->setObjectName(QString::fromUtf8(objeto));
    if (maximo > 0) c->setMaxLength(maximo);
    c->setFont(courier());
    c->setDiscardLeadingSpace(true);
    if (direita) c->setAlignment(Qt::AlignRight);
    if (!dica.isEmpty()) ui::setHint(*c, dica);
    ui::setGeometryTwips(*c, x, y, largura, AlturaLinha);
    return c;
}

ui::MaskEdBox* caixaDeData(QWidget* pai, const char* objeto, int x, int y) {
    auto* d = caixa<ui::MaskEdBox>(pai, objeto, 10, QString(), x, y, 1200);
    d->setMask(QStringLiteral("##/##/####"));
    d->setText(d->emptyText());
    return d;
}

ui::CommandButton* botaoPequeno(QWidget* pai, const char* objeto, const QString& dica, int x, int y) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromUtf8(objeto));
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    if (!dica.isEmpty()) ui::setHint(*b, dica);
    ui::setGeometryTwips(*b, x, y, 315, AlturaLinha);
    return b;
}

ui::OptionButton* opcao(QWidget* pai, const char* objeto, const QString& legenda, int x, int largura) {
    auto* o = new ui::OptionButton(pai);
    o->setObjectName(QString::fromUtf8(objeto));
    o->setText(legenda);
    o->setFont(courier());
    ui::setGeometryTwips(*o, x, 15, largura, 285);
    return o;
}

ui::PictureBox* painel(QWidget* pai, const char* objeto, int x, int y, int largura, int altura) {
    auto* p = new ui::PictureBox(pai);
    p->setObjectName(QString::fromUtf8(objeto));
    ui::setGeometryTwips(*p, x, y, largura, altura);
    return p;
}

}  // namespace

FrmFatura::FrmFatura(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmFatura"));
    setWindowTitle(QStringLiteral("Montagem de Fatura de Recebimento"));
    criaControles();
}

FrmFatura::~FrmFatura() = default;

// ---- layout -------------------------------------------------------------------

void FrmFatura::criaControles() {
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, Altura);
    criaCabecalho();
    criaModos();
    criaPesquisa();
    criaDigitacao();
    criaItens();
    criaBotoes();
    Mensagem = new ui::Label(this);
    Mensagem->setObjectName(QStringLiteral("Mensagem"));
    Mensagem->setAlignment(Qt::AlignCenter);
    Mensagem->setStyleSheet(QStringLiteral("color: white; background-color: rgb(0, 0, 128); font-weight: bold;"));
    ui::setGeometryTwips(*Mensagem, 120, Altura - 375, Largura - 240, 255);
    setHintLabel(Mensagem);
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this,
            [this] { Mensagem->setText(QStringLiteral("Tela de Montagem de Fatura.")); });

    ui::chainTabOrder(ordemDeEntrada(colunas()));
    ligaCampos();
    ui::connectHandlersByName(*this);
}

void FrmFatura::criaCabecalho() {
    const QString dicaCliente = QStringLiteral("Digite aqui o código do cliente ou Pressione <Enter> p/ consultar.");
    const QString dicaConsulta = QStringLiteral("Abre uma janela de consulta de clientes cadastrados.");
    rotulo(this, QStringLiteral("Codigo Fatura.:"), 120, 120, 1680);
    TxtFatura = caixa(this, "TxtFatura", 6, QStringLiteral("Digite aqui o nº da Fatura."), 1800, 120, 900);
    CmdFatura = botaoPequeno(this, "CmdFatura", QString(), 2715, 120);
    rotulo(this, QStringLiteral("Fonte Pagadora:"), 3300, 120, 1680);
    TxtClienteP = caixa(this, "TxtClienteP", 4, dicaCliente, 4980, 120, 600);
    CmdClienteP = botaoPequeno(this, "CmdClienteP", dicaConsulta, 5595, 120);
    LbldescClienteP = nome(this, "LbldescClienteP", 5970, 120, Largura - 6090);

    rotulo(this, QStringLiteral("Cliente.......:"), 120, 540, 1680);
    auto* partes = new QWidget(this);
    ui::setGeometryTwips(*partes, 1800, 540, 2280, AlturaLinha);
    OptOrigem = opcao(partes, "OptOrigem", QStringLiteral("Origem"), 0, 1060);
    OptDestino = opcao(partes, "OptDestino", QStringLiteral("Destino"), 1080, 1200);
    OptOrigem->setChecked(true);
    TxtCliente = caixa(this, "TxtCliente", 4, dicaCliente, 4140, 540, 600);
    CmdCliente = botaoPequeno(this, "CmdCliente", dicaConsulta, 4755, 540);
    LblDescCliente = nome(this, "LblDescCliente", 5130, 540, Largura - 5250);

    Mov1 = rotulo(this, QStringLiteral("Data..........:"), 120, 960, 1680);
    Mov1->setObjectName(QStringLiteral("Mov1"));
    ui::setHint(*Mov1, QStringLiteral("Digite aqui a data."));
    TxtData = caixaDeData(this, "TxtData", 1800, 960);
    CmdCalendario = botaoPequeno(this, "CmdCalendario",
                                 QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), 3015, 960);
    Mov2 = rotulo(this, QStringLiteral("Vencimento.:"), 3600, 960, 1380);
    Mov2->setObjectName(QStringLiteral("Mov2"));
    ui::setHint(*Mov2, QStringLiteral("Digite aqui o vencimento."));
    TxtVencimento = caixaDeData(this, "TxtVencimento", 4980, 960);
    CmdCalendario2 = botaoPequeno(this, "CmdCalendario2", QString(), 6195, 960);
    LblVencimento = rotulo(this, QStringLiteral("C. Apresentação"), 6600, 960, 2000);
    LblVencimento->setObjectName(QStringLiteral("LblVencimento"));
    LblVencimento->setVisible(false);
}

void FrmFatura::criaModos() {
    rotulo(this, QStringLiteral("Forma de Montagem.:"), 120, 1380, 2100);
    Picture2 = painel(this, "Picture2", 2220, 1380, 3000, AlturaLinha);
    OptPesquisa = opcao(Picture2, "OptPesquisa", QStringLiteral("Pesquisa"), 0, 1300);
    OptDigitacao = opcao(Picture2, "OptDigitacao", QStringLiteral("Digitação"), 1400, 1500);
    OptPesquisa->setChecked(true);
}

void FrmFatura::criaPesquisa() {
    PicPesquisa = painel(this, "PicPesquisa", 120, 1800, Largura - 240, 900);
    rotulo(PicPesquisa, QStringLiteral("Selecionar Cartas Frete / Conhecimentos por.:"), 60, 30, 5160);
    Picture1 = painel(PicPesquisa, "Picture1", 5280, 30, 3000, AlturaLinha);
    OptNumero = opcao(Picture1, "OptNumero", QStringLiteral("Número"), 0, 1300);
    OptPeriodo = opcao(Picture1, "OptPeriodo", QStringLiteral("Período"), 1400, 1400);
    OptNumero->setChecked(true);
    LblCartaFrete = rotulo(PicPesquisa, QStringLiteral("Carta Frete...:"), 60, 480, 1620);
    LblCartaFrete->setObjectName(QStringLiteral("LblCartaFrete"));
    TxtCartaFrete = caixa(PicPesquisa, "TxtCartaFrete", 6,
                          QStringLiteral("Digite aqui o nº da carta frete ou Pressione <Enter> p/ consultar."), 1680,
                          480, 900, true);
    CmdCartaFrete = botaoPequeno(PicPesquisa, "CmdCartaFrete",
                                 QStringLiteral("Abre uma janela de consulta de cartas frete cadastradas."), 2595, 480);
    LblConhecimento = rotulo(PicPesquisa, QStringLiteral("Conhecimento..:"), 3180, 480, 1680);
    LblConhecimento->setObjectName(QStringLiteral("LblConhecimento"));
    TxtConhecimento = caixa(PicPesquisa, "TxtConhecimento", 8, QStringLiteral("Digite aqui o nº do conhecimento."), 4860,
                            480, 900, true);
    CmdConhecimento = botaoPequeno(PicPesquisa, "CmdConhecimento", QString(), 5775, 480);
    LblDataInicial = rotulo(PicPesquisa, QStringLiteral("Data Inicial..:"), 60, 480, 1620);
    LblDataInicial->setObjectName(QStringLiteral("LblDataInicial"));
    TxtDataInicial = caixaDeData(PicPesquisa, "TxtDataInicial", 1680, 480);
    LblDataFinal = rotulo(PicPesquisa, QStringLiteral("Data Final....:"), 3180, 480, 1680);
    LblDataFinal->setObjectName(QStringLiteral("LblDataFinal"));
    TxtDataFinal = caixaDeData(PicPesquisa, "TxtDataFinal", 4860, 480);
    for (QWidget* w : std::initializer_list<QWidget*>{LblDataInicial, TxtDataInicial, LblDataFinal, TxtDataFinal})
        w->setVisible(false);
}

void FrmFatura::criaDigitacao() {
    PicDigitacao = painel(this, "PicDigitacao", 120, 1800, Largura - 240, 900);
    rotulo(PicDigitacao, QStringLiteral("Data.......:"), 60, 60, 1300);
    TxtDataD = caixaDeData(PicDigitacao, "TxtDataD", 1380, 60);
    CmdDataD = botaoPequeno(PicDigitacao, "CmdDataD", QString(), 2595, 60);
    rotulo(PicDigitacao, QStringLiteral("Número.:"), 3000, 60, 900);
    TxtNumeroD = caixa(PicDigitacao, "TxtNumeroD", 6, QStringLiteral("Digite aqui o número do documento."), 3900, 60,
                       900, true);
    rotulo(PicDigitacao, QStringLiteral("Nota Fiscal.:"), 5000, 60, 1400);
    TxtNotaFiscalD = caixa(PicDigitacao, "TxtNotaFiscalD", 15, QStringLiteral("Digite aqui a Nota Fiscal do frete."),
                           6400, 60, 1800, true);
    TxtNotaFiscalD->setCaseMode(ui::TextBox::CaseMode::Upper);
    struct Peso {
        ui::TextBox*& caixa;
        const char* objeto;
        const char* legenda;
        const char* dica;
        int x;
    };
    const Peso pesos[] = {
        {TxtPesoSaidaD, "TxtPesoSaidaD", "Peso Saída.:", "Digite aqui o peso de saída do frete.", 60},
        {TxtPesoChegadaD, "TxtPesoChegadaD", "Peso Chegada.:", "Digite aqui o peso de chegada do frete.", 2460},
        {TxtFreteD, "TxtFreteD", "Frete..:", "Digite aqui o valor do frete por tonelada.", 5160},
        {TxtIcmsD, "TxtIcmsD", "Icms...:", "Digite aqui o valor do ICMS do frete.", 7440},
    };
    for (const Peso& p : pesos) {
        const int legenda = QString::fromUtf8(p.legenda).size() * 110;
        rotulo(PicDigitacao, QString::fromUtf8(p.legenda), p.x, 480, legenda);
        p.caixa = caixa(PicDigitacao, p.objeto, 14, QString::fromUtf8(p.dica), p.x + legenda + 60, 480, 1000, true);
    }
    PicDigitacao->setVisible(false);
}

void FrmFatura::criaItens() {
    rotulo(this, QStringLiteral("Valor......:"), 120, 2820, 1300);
    TxtValor = caixa(this, "TxtValor", 0, QString(), 1420, 2820, 1400, true);
    TxtValor->setEnabled(false);
    rotulo(this, QStringLiteral("Percentual Cobrança:"), 3000, 2820, 2200);
    // Wide enough for every figure the program writes into them.
    TxtPAdiantamento = caixa(this, "TxtPAdiantamento", 6,
                             QStringLiteral("Digite aqui o percentual de adiantamento do motorista."), 5200, 2820, 700,
                             true);
    rotulo(this, QStringLiteral("%"), 5920, 2820, 200);
    rotulo(this, QStringLiteral("Valor à Cobrar:"), 6300, 2820, 1700);
    TxtValorCobrar = caixa(this, "TxtValorCobrar", 14, QStringLiteral("Digite aqui o valor a cobrar."), 8000, 2820,
                           1400, true);

    const char* colunas[] = {"Data", "CF/CON", "N.F. Emb.", "Peso Saída", "Peso Chegada", "Frete", "Icms", "Total Frete"};
    const int inicio[] = {1, 12, 23, 38, 49, 60, 71, 82};
    // The headings in the window's own font, which fits them over their columns.
    for (int i = 0; i < 8; ++i) {
        ui::Label* titulo = rotulo(this, QString::fromUtf8(colunas[i]), 180 + (inicio[i] - 1) * 105, 3240, 1150);
        titulo->setFont(font());
    }
    LstDados = new ui::ListBox(this);
    LstDados->setObjectName(QStringLiteral("LstDados"));
    LstDados->setFont(courier());
    ui::setGeometryTwips(*LstDados, 120, 3540, Largura - 240, 2520);

    rotulo(this, QStringLiteral("Valor Total da Fatura..:"), 120, 6180, 2600);
    TxtValorFatura = caixa(this, "TxtValorFatura", 0, QString(), 2720, 6180, 1600, true);
    rotulo(this, QStringLiteral("Valor do Adiantamento..:"), 120, 6600, 2600);
    TxtValorAdiantado = caixa(this, "TxtValorAdiantado", 0, QString(), 2720, 6600, 1600, true);
    for (ui::TextBox* c : {TxtValorFatura, TxtValorAdiantado}) c->setEnabled(false);
    rotulo(this, QStringLiteral("Outros Acrescimos......:"), 120, 7020, 2600);
    TxtOutros = caixa(this, "TxtOutros", 80, QStringLiteral("Digite aqui o qualquer valor a acrescentar na fatura."),
                      2720, 7020, 4400);
    TxtOutros->setCaseMode(ui::TextBox::CaseMode::Proper);
    rotulo(this, QStringLiteral("Valor......:"), 7260, 7020, 1300);
    TxtValorO = caixa(this, "TxtValorO", 14, QStringLiteral("Digite aqui o valor das outras despesas."), 8580, 7020,
                      1500, true);
    TxtObs = new ui::TextBox(this);
    TxtObs->setObjectName(QStringLiteral("TxtObs"));
    TxtObs->setVisible(false);
    TxtObs->setEnabled(false);
}

void FrmFatura::criaBotoes() {
    struct Botao {
        ui::CommandButton*& botao;
        const char* objeto;
        const char* legenda;
        const char* dica;
    };
    CmdGravar = new ui::CommandButton(this);
    CmdExcluir = new ui::CommandButton(this);
    for (const Botao& b : {Botao{CmdGravar, "CmdGravar", "  &Gravar", "Grava o registro contido nos campos."},
                           Botao{CmdExcluir, "CmdExcluir", "      &Excluir", "Exclui o registro contido nos campos."}}) {
        b.botao->setObjectName(QString::fromUtf8(b.objeto));
        b.botao->setText(QString::fromUtf8(b.legenda));
        ui::setHint(*b.botao, QString::fromUtf8(b.dica));
    }
    ui::setGeometryTwips(*CmdGravar, 6600, 6180, 1560, 435);
    ui::setGeometryTwips(*CmdExcluir, 8280, 6180, 1560, 435);
    const Botao comandos[] = {
        {CmdFecharFatura, "CmdFecharFatura", "Fechar Fa&tura", ""},
        {CmdObs, "CmdObs", "&Observ.", ""},
        {CmdExcluirFatura, "CmdExcluirFatura", "&Excluir", ""},
        {CmdVisualiza, "CmdVisualiza", "&Visualiza", ""},
        {CmdCR, "CmdCR", "&C.R.", ""},
        {CmdLimpar, "CmdLimpar", "&Limpa", "Limpa os campos da tela."},
        {cmdImprimir, "cmdImprimir", "&Imprimir", ""},
        {CmdFechar, "CmdFechar", "&Fecha", "Fecha a janela atual."},
    };
    int x = 120;
    for (const Botao& b : comandos) {
        b.botao = new ui::CommandButton(this);
        b.botao->setObjectName(QString::fromUtf8(b.objeto));
        b.botao->setText(QString::fromUtf8(b.legenda));
        if (*b.dica) ui::setHint(*b.botao, QString::fromUtf8(b.dica));
        ui::setGeometryTwips(*b.botao, x, Altura - 915, 1200, 435);
        x += 1245;
    }
    // The hint follows the caption: a new invoice is closed, a stored one changed.
    connect(&ui::MouseEvents::of(*CmdFecharFatura), &ui::MouseEvents::mouseMove, this, [this] {
        Mensagem->setText(CmdFecharFatura->text().startsWith(u'F') ? QStringLiteral("Fecha fatura atual.")
                                                                   : QStringLiteral("Altera fatura atual."));
    });
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this,
            [this](Qt::MouseButton botao) {
                if (botao == Qt::LeftButton) unload();
            });
}

// ---- opening and closing ---------------------------------------------------------

void FrmFatura::Form_Load() {
    ui::BusyCursor ampulheta;
    try {
        AbreBancoDados();
    } catch (const db::Error& erro) {
        ampulheta.release();
        reportaErro(erro);
        unload();
        return;
    }
    for (ui::CommandButton* b :
         {CmdGravar, CmdLimpar, CmdExcluir, CmdVisualiza, cmdImprimir, CmdObs, CmdCR, CmdExcluirFatura})
        b->setEnabled(false);
    const bool aberta = AbreTabela();
    centreOnScreen(0, 200);
    ampulheta.release();
    if (!aberta) {
        unload();
        return;
    }
    TxtFatura->setFocus();
}

bool FrmFatura::AbreTabela() {
    struct Tabela {
        db::Recordset& rs;
        const char* nome;
    };
    const Tabela tabelas[] = {{TabelaClientes, "Clientes"},
                              {TabelaCartaFrete, "CartaFrete"},
                              {TabelaConhecimento, "Conhecimento"},
                              {TabelaFaturaParametros, "FaturaParametros"},
                              {TabelaFatura, "Fatura"}};
    for (;;) {
        try {
            for (const Tabela& t : tabelas) t.rs = Sessao().BancoDados.openTable(QString::fromUtf8(t.nome));
            if (presenca_.id().isEmpty()) presenca_ = db::Presence::hold(Sessao().BancoDados.name());
            return true;
        } catch (const db::Error& erro) {
            if (!ConfirmaNovaTentativa(erro)) return false;
        }
    }
}

// The numbers this desk was assembling are free for the others again; their
// items stay, for whoever takes the number next.
void FrmFatura::Form_Unload(bool&) { liberaReservas(); }

// Every key reaches the shortcut keys, with Shift, Ctrl or Alt as well; a
// date box takes the day the calendar of F2 left.
void FrmFatura::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyReturn) {
        if (QWidget* proximo = aposOpcao(QApplication::focusWidget())) {
            keyCode = 0;
            proximo->setFocus();
            return;
        }
    }
    auto* data = qobject_cast<ui::MaskEdBox*>(QApplication::focusWidget());
    const bool f2NaData = keyCode == ui::vbKeyF2 && data;
    ui::Form::Form_KeyDown(keyCode, shift);
    if (!f2NaData || Sessao().DataSelecionada.isEmpty()) return;
    data->setText(Sessao().DataSelecionada);
    Sessao().DataSelecionada.clear();
}

// Enter on an option moves on to what the option leads to.
QWidget* FrmFatura::aposOpcao(QWidget* opcao) const {
    if (opcao == OptOrigem || opcao == OptDestino) return TxtCliente;
    if (opcao == OptPesquisa) return OptNumero->isChecked() ? OptNumero : OptPeriodo;
    if (opcao == OptDigitacao) return TxtDataD;
    if (opcao == OptNumero) return TxtCartaFrete;
    if (opcao == OptPeriodo) return TxtDataInicial;
    return nullptr;
}

void FrmFatura::onFunctionKey(int keyCode, Qt::KeyboardModifiers) { TeclaAtalho(QString::number(keyCode)); }

void FrmFatura::CmdFechar_Click() {
    Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>."));
}

// ---- shared services ----------------------------------------------------------------

void FrmFatura::mensagem(const QString& texto, int estilo, bool bipa) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    if (bipa) Beep();
    MostraMensagem();
}

bool FrmFatura::pergunta(const QString& texto, int estilo) {
    Beep();
    mensagem(texto, estilo);
    return Sessao().MsgResposta == ui::vbYes;
}

void FrmFatura::reportaErro(const db::Error& erro) {
    if (!TrataErro(erro)) mensagem(erro.description(), 48, true);
}

bool FrmFatura::procura(db::Recordset& rs, const QString& indice, const QVariantList& chave) {
    try {
        rs.setIndex(indice);
        rs.seek(chave);
        return !rs.noMatch();
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
}

bool FrmFatura::vazio(const QWidget* caixa) {
    if (auto* d = qobject_cast<const ui::MaskEdBox*>(caixa)) return d->text() == d->emptyText();
    return static_cast<const QLineEdit*>(caixa)->text().trimmed().isEmpty();
}

QString FrmFatura::numeroFatura() const { return CodigoDigitado(TxtFatura->text().trimmed(), 6); }

// The invoice's customer, whose documents the picks take.
QString FrmFatura::cliente() const {
    return TxtCliente->text().isEmpty() ? QString() : CodigoDigitado(TxtCliente->text(), 4);
}

// Selecting an option by program runs what a click on it runs.
void FrmFatura::seleciona(ui::OptionButton* opcao) {
    if (opcao->isChecked()) return;
    opcao->setChecked(true);
    if (opcao == OptPesquisa) OptPesquisa_Click();
    if (opcao == OptDigitacao) OptDigitacao_Click();
}

void FrmFatura::comandosDaFatura(bool guardada) {
    CmdLimpar->setEnabled(true);
    for (ui::CommandButton* b : {CmdCR, CmdVisualiza, cmdImprimir, CmdObs, CmdExcluirFatura}) b->setEnabled(guardada);
    CmdFecharFatura->setText(guardada ? QStringLiteral("Atualizar Fa&tura") : QStringLiteral("Fechar Fa&tura"));
}

// ---- numbering ------------------------------------------------------------------------

// A number no living desk holds and no invoice took comes first: an
// assembly a closed or killed desk left, with its items, or a number given
// back empty, so that no number is skipped; otherwise the number after the
// highest closed invoice, past the numbers other living desks hold. Either is
// reserved for this desk as it is offered: two desks are never offered one
// number, and this desk's own empty reservations are given back first, so
// that it never sits on a number it no longer offers.
void FrmFatura::BuscaCodigo() {
    try {
        TabelaFatura = Sessao().BancoDados.openTable(QStringLiteral("Fatura"));
        TabelaFatura.setIndex(QStringLiteral("Fatura1"));
        db::Transaction transacao(Sessao().BancoDados);
        Sessao().BancoDados.execute(
            QStringLiteral("UPDATE FaturaReserva SET Estacao = '' WHERE Estacao = ? AND Numero NOT IN "
                           "(SELECT Codigo FROM FaturaParametros)"),
            {estacao()});
        if (const auto deixada = montagemDeixada()) {
            NovoNumero = *deixada;
        } else {
            NovoNumero = ProximoCodigo(Sessao().BancoDados, QStringLiteral("Fatura"), QStringLiteral("Numero"));
            while (!reserva(FormataCodigo(NovoNumero, 6))) ++NovoNumero;
        }
        transacao.commit();
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

// The lowest number with items or a reservation, and no invoice, that this
// desk can reserve.
std::optional<qint64> FrmFatura::montagemDeixada() {
    db::Recordset rs = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT Codigo AS Numero FROM FaturaParametros WHERE Codigo NOT IN (SELECT Numero FROM Fatura) "
                       "UNION SELECT Numero FROM FaturaReserva WHERE Numero NOT IN (SELECT Numero FROM Fatura) "
                       "ORDER BY 1"));
    for (; !rs.eof(); rs.moveNext()) {
        const QString numero = rs[QStringLiteral("Numero")].toString();
        bool valido = false;
        const qint64 n = numero.toLongLong(&valido);
        if (valido && reserva(numero)) return n;
    }
    return std::nullopt;
}

bool FrmFatura::faturaGuardada(const QString& numero) {
    return !numero.isEmpty() && procura(TabelaFatura, QStringLiteral("Fatura1"), {numero});
}

// A reservation counts only while the desk that made it is running: one that
// ended without freeing its numbers holds nothing any more.
bool FrmFatura::reservadaPorOutra(const QString& numero) {
    const db::Recordset rs = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT Estacao FROM FaturaReserva WHERE Numero = ?"), {numero});
    if (rs.eof()) return false;
    const QString mesa = rs["Estacao"].toString();
    return mesa != estacao() && db::Presence::isAlive(Sessao().BancoDados.name(), mesa);
}

// Inside the caller's transaction: the number becomes this desk's unless a
// living desk holds it. The items a gone desk left under it come along.
bool FrmFatura::reserva(const QString& numero) {
    if (reservadaPorOutra(numero)) return false;
    Sessao().BancoDados.execute(QStringLiteral("DELETE FROM FaturaReserva WHERE Numero = ?"), {numero});
    Sessao().BancoDados.execute(QStringLiteral("INSERT INTO FaturaReserva (Numero, Estacao) VALUES (?, ?)"),
                                {numero, estacao()});
    return true;
}

// A number this desk closed is done with; one it leaves without an invoice
// stays listed, held by no desk, to be offered again before a higher one.
void FrmFatura::liberaReservas() {
    try {
        db::Transaction transacao(Sessao().BancoDados);
        Sessao().BancoDados.execute(
            QStringLiteral("DELETE FROM FaturaReserva WHERE Estacao = ? AND Numero IN (SELECT Numero FROM Fatura)"),
            {estacao()});
        Sessao().BancoDados.execute(QStringLiteral("UPDATE FaturaReserva SET Estacao = '' WHERE Estacao = ?"),
                                    {estacao()});
        transacao.commit();
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

// ---- clearing ---------------------------------------------------------------------------

void FrmFatura::LimpaCampos() {
    mostrada_.clear();
    limpaColunas(colunas());
    // The items' boxes and totals go with the items.
    for (ui::TextBox* c : {TxtCartaFrete, TxtConhecimento}) c->clear();
    esvaziaDigitacao();
    for (ui::TextBox* c : {TxtValorFatura, TxtValorAdiantado}) c->clear();
    LstDados->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{OptOrigem, OptDestino, TxtCliente, CmdCliente, TxtClienteP,
                                                      CmdClienteP, OptPesquisa, OptDigitacao})
        w->setEnabled(true);
    seleciona(OptPesquisa);
    OptNumero->setChecked(true);
    OptNumero_Click();
    TxtValor->setText(QStringLiteral("0,00"));
    LblVencimento->setVisible(false);
    CmdFecharFatura->setText(QStringLiteral("Fechar Fa&tura"));
    TxtFatura->setFocus();
}

void FrmFatura::LimpaCampos2() {
    TxtCartaFrete->clear();
    TxtConhecimento->clear();
    TxtDataInicial->setText(TxtDataInicial->emptyText());
    TxtDataFinal->setText(TxtDataFinal->emptyText());
    TxtValor->setText(QStringLiteral("0,00"));
    TxtPAdiantamento->clear();
    TxtValorCobrar->clear();
    (OptNumero->isChecked() ? static_cast<QWidget*>(TxtCartaFrete) : TxtDataInicial)->setFocus();
}

void FrmFatura::LimpaCampos3() {
    LimpaCampos2();
    if (OptNumero->isChecked()) TxtConhecimento->setFocus();
}

void FrmFatura::LimpaCampos4() {
    esvaziaDigitacao();
    TxtDataD->setFocus();
}

void FrmFatura::esvaziaDigitacao() {
    TxtDataD->setText(TxtDataD->emptyText());
    for (ui::TextBox* c : {TxtNumeroD, TxtNotaFiscalD, TxtPesoSaidaD, TxtPesoChegadaD, TxtFreteD, TxtIcmsD,
                           TxtPAdiantamento, TxtValorCobrar})
        c->clear();
    TxtValor->setText(QStringLiteral("0,00"));
}

// ---- showing an invoice and its items ---------------------------------------------------

namespace {

QString coluna(const QString& texto, int largura) { return texto.rightJustified(largura, u' ', true); }

Currency quantia(const QString& texto) { return Currency::parse(texto).value_or(Currency()); }

QString mostra(Currency valor) { return FormataCampo(QVariant::fromValue(valor), QStringLiteral("##,###,##0.00")); }

}  // namespace

void FrmFatura::ListaDados() {
    SomaValores = ValorDeItens();
    SomaCobrado = Currency();
    LstDados->clear();
    bool digitado = false;
    int itens = 0;
    try {
        ParaCadaItem(Sessao().BancoDados, numeroFatura(), [&](const db::Recordset& item) {
            const TipoItem tipo = TipoDoItem(item);
            if (tipo == TipoItem::Nenhum) return;
            const QDate dia = item["Data"].toDate();
            const QString saida = FormataCampo(item["PesoSaida"].value(), QStringLiteral("##,###0"));
            const QString frete = FormataCampo(item["Frete"].value(), QStringLiteral("##,###,##0.00"));
            ValorDocumento = ValorDoItem(item);
            SomaValores += ValorDocumento;
            const QString chegada =
                item["PesoChegada"].isNull() ? QString()
                                             : FormataCampo(item["PesoChegada"].value(), QStringLiteral("##,###0"));
            LstDados->addItem(
                ColunaFixa(dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : QString(), 10) + u' ' +
                ColunaFixa(CodigoDoItem(item), 10) + u' ' + coluna(item["NotaFiscal"].toString(), 14) + u' ' +
                coluna(saida, 10) + u' ' + coluna(chegada, 10) + u' ' + coluna(frete, 10) + u' ' +
                coluna(FormataCampo(item["Icms"].value(), QStringLiteral("##,###,##0.00")), 10) + u' ' +
                coluna(mostra(ValorDocumento.mostrado()), 10));
            SomaCobrado += CobradoDoItem(item);
            digitado = tipo == TipoItem::Digitado;
            ++itens;
        });
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{OptOrigem, OptDestino, TxtCliente, CmdCliente})
        w->setEnabled(itens == 0);
    if (itens > 0) {
        seleciona(digitado ? OptDigitacao : OptPesquisa);
        OptPesquisa->setEnabled(OptPesquisa->isChecked());
        OptDigitacao->setEnabled(OptDigitacao->isChecked());
    } else {
        OptPesquisa->setEnabled(true);
        OptDigitacao->setEnabled(true);
    }
    mostraTotais();
}

void FrmFatura::mostraTotais() { mostraTotais(quantia(TxtValorO->text())); }

// The invoice total is the items' values plus the other additions.
void FrmFatura::mostraTotais(Currency outros) {
    TxtValorFatura->setText(mostra((SomaValores + outros).mostrado()));
    TxtValorAdiantado->setText(mostra(SomaCobrado));
}

// Everything of the invoice shown before is replaced. The customer is the
// origin only where the row says so; otherwise the destination.
void FrmFatura::MostraFatura() {
    const ui::BusyCursor ampulheta;
    const ColunasDoRegistro campos = colunas();
    limpaColunas(campos, Sinais::Calados);
    OptDestino->setChecked(true);
    mostraColunas(TabelaFatura, campos);
    Sessao().CodigoSelecionadoCliente = TxtCliente->text();
    LblVencimento->setVisible(vazio(TxtVencimento));
    mostrada_ = CodigoComZeros(TabelaFatura["Numero"].toString(), 6);
    ListaDados();
}
