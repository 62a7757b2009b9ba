#include "payables/FrmLancCPagar.h"

#include "banking/GeraCodigo.h"
#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/Consultas.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "core/TeclaAtalho.h"
#include "core/ValidaData.h"
#include "payables/BaixaTitulo.h"
#include "payables/CaixasCP.h"
#include "payables/ExtornoBaixa.h"
#include "payables/RegrasDoTitulo.h"
#include "payables/TituloCP.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/report/Formula.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Placement.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/HistoricosFixos.h"
#include "registries/Numeracao.h"
#include "registries/NumeroDigitado.h"
#include "shell/VisRelatorio.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QScopeGuard>

#include <optional>

namespace {

constexpr int AlturaCompacta = 4945;
constexpr int AlturaAlta = 8610;

// Rows of the title area.
constexpr int LinhaTitulo[] = {240, 660, 1080, 1500, 1920, 2340, 2760, 3300, 3660};

constexpr int BotaoEsquerda = 9780;
constexpr int BotaoLargura = 975;
constexpr int BotaoAltura = 855;

constexpr int LarguraControle = 5;

// Reading the document counter may fail while another desk holds it; past
// this many tries the user is told and may press the button again.
constexpr int TentativasDoContador = 3;

// Which write of a save failed, for the question that follows.
enum class Passo { Titulo, Ficha };

const char* const MensagemDocumentoCadastrado =
    "Atenção!!! Este número de documento para este fornecedor já se encontra cadastrado em nossos arquivos.";

// The title may no longer be written: the write is undone before saying why.
struct Recusa : std::runtime_error {
    Recusa() : std::runtime_error("título recusado") {}
};

// The title as this window dresses it: navy captions, its own hints, a longer
// observation, the texts of its checks with their accents, and its own
// checks of the count and the amount as they are typed.
CabecalhoCP::Estilo estiloDoCabecalho() {
    CabecalhoCP::Estilo e = LancamentoCP::estiloDoLancamento();
    e.corDasLegendas = QColor(0, 0, 128);
    e.dicaControle = QStringLiteral("Digite o código de controle ou pressione <Enter> para número sequencial.");
    e.maximoObservacao = 200;
    e.dicaParcela = QStringLiteral("Informe a quantidade de parcelas para este título.");
    e.dicaCalendarioEmissao = QStringLiteral("Abre um calendário para seleção ou visualização de datas.");
    e.dicaNasDatas = true;
    e.digitacao = CabecalhoCP::Digitacao::Conferida;
    e.faltas.controle = "O campo referente ao código do lançamento não deve ficar vazio.";
    e.faltas.empresa = "O campo referente à empresa não deve ficar vazio.";
    e.faltas.emissao = "O campo referente à data de emissão do documento não deve ficar vazio.";
    e.faltas.processamento = "O campo referente à data de processamento não deve ficar vazio.";
    e.faltas.vencimento = "O campo referente à data de vencimento não deve ficar vazio.";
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
    : LancamentoCP(
          [] {
              ConfiguracaoJanela c = configuracaoDoLancamento(
                  QStringLiteral("FrmLancCPagar"), QStringLiteral("Lançamento de Contas a Pagar"), AlturaCompacta);
              c.bipaNasMensagens = false;
              return c;
          }(),
          parent, estiloDoCabecalho()),
      Baixa(new BaixaMistaCP(*this)) {
    Frame1->hide();
    criaTitulo();
    Baixa->cria();
    criaComandos();
    criaLinhas();
    criaCaixasDeRegistro();
    numeroDigitado_ = std::make_unique<NumeroDigitado>(
        *Cabecalho->TxtControle,
        NumeroDigitado::Serie{.tabela = QStringLiteral("ContaPagar"), .campo = QStringLiteral("Controle"),
                              .digitos = LarguraControle,
                              .recusa = QStringLiteral("Atenção!!! Já existe um título com este número.")});
    ligaEventos();
    Baixa->liga(*this);
    ui::connectHandlersByName(*this);
    aplicaEstado(EstadoCPagar::Carregada);
}

FrmLancCPagar::~FrmLancCPagar() = default;

// ---- controls -----------------------------------------------------------------

void FrmLancCPagar::criaTitulo() {
    CabecalhoCP& c = *Cabecalho;
    c.criaControle("LblControle", LinhaTitulo[0]);
    CmdControle = c.pesquisa("CmdControle", QString(), 2640, LinhaTitulo[0]);
    auto lugar = [](const char* legenda, const char* texto, int topo) {
        return ParteCP::Lugar{legenda, texto, Legenda, 1560, Campo, topo};
    };
    CmdEmpresa =
        c.criaCodigo(CabecalhoCP::LinhaEmpresa, lugar("LblEmpresa", "Empresa........:", LinhaTitulo[1]), "CmdEmpresa")
            .botao;
    CmdTipoDoc =
        c.criaDocumento("LblDocumento", {"LblTipoDoc", "TxTTipoDoc", "CmdTipoDoc", "LblDescTipoDoc"}, LinhaTitulo[2])
            .tipo.botao;
    CmdFornecedor = c.criaCodigo(CabecalhoCP::LinhaFornecedor,
                                 lugar("LblFornecedor", "Fornecedor.....:", LinhaTitulo[3]), "CmdFornecedor")
                        .botao;
    std::tie(lblGrupo, CmdGrupo) =
        c.criaCodigo(CabecalhoCP::LinhaGrupo, lugar("lblGrupo", "Conta..........:", LinhaTitulo[4]), "CmdGrupo")
            .legendaEBotao();
    CmdAutoriza = c.criaCodigo(CabecalhoCP::LinhaAutoriza, lugar("LblAutoriza", "Autoriza Compra:", LinhaTitulo[5]),
                               "CmdAutoriza")
                      .botao;
    LblObservacao = c.criaObservacao("LblObservacao", LinhaTitulo[6]);
    const CabecalhoCP::Datas datas =
        c.criaDatasEValor({{"LblEmissao", "LblData", "LblParcela", "LblVencimento", "LblValor"},
                           {"CmdEmissao", "CmdData", "CmdVencimento"},
                           {"MovEmissao", "MovData", "MovVencimento"}},
                          LinhaTitulo[7], LinhaTitulo[8]);
    std::tie(CmdEmissao, CmdData, CmdVencimento) =
        std::tie(datas.calendarios[0], datas.calendarios[1], datas.calendarios[2]);
    Mov = datas.bordas;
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

void FrmLancCPagar::ExibeBaixa(bool mostra) {
    if (Baixa->isVisibleTo(this) == mostra) return;
    ui::setHeightTwips(*this, mostra ? AlturaAlta : AlturaCompacta);
    centraNaTela();
    ui::setTopTwips(*CmdAlterar, mostra ? 1860 : 960);
    ui::setTopTwips(*CmdExtornar, mostra ? 1860 : 960);
    ui::setTopTwips(*CmdExcluir, mostra ? 3540 : 1800);
    ui::setTopTwips(*CmdLimpar, mostra ? 5280 : 2640);
    ui::setTopTwips(*CmdFechar, mostra ? 6960 : 3600);
    ui::setGeometryTwips(*Mensagem, 120, mostra ? 7920 : 4200, mostra ? 10650 : 9555, 255);
    for (int i = 6; i <= 13; ++i) Lne[i]->setVisible(mostra);
    // The focus leaves the title's boxes before they are locked: passed from
    // box to box on the way out, each would check its code, and a title of
    // the window with bank settlement holds a group this window does not know.
    if (mostra && Cabecalho->isAncestorOf(focusWidget())) CmdLimpar->setFocus();
    HabilitaTitulo(!mostra);
    Baixa->mostra(mostra);
}

// The count of instalments keeps its own rules, and the dates' rims their hints.
void FrmLancCPagar::HabilitaTitulo(bool habilita) {
    if (Cabecalho->TxtControle->isEnabled() == habilita) return;
    const std::vector<QWidget*> aParte = {
        Cabecalho->TxtParcela, Cabecalho->LblQtdParcelas, Cabecalho->TxtQtdParcelas, Mov[0], Mov[1], Mov[2]};
    for (QWidget* controle : Cabecalho->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (std::find(aParte.begin(), aParte.end(), controle) == aParte.end()) controle->setEnabled(habilita);
}

void FrmLancCPagar::esvaziaCampos() {
    limpaCamposDoTitulo();
    Cabecalho->TxtParcela->setEnabled(true);
    Baixa->esvazia();
}

void FrmLancCPagar::LimpaCampos() {
    esvaziaCampos();
    ExibeBaixa(false);
    aplicaEstado(EstadoCPagar::Vazia);
    CmdMudarGrupo->setText(QStringLiteral("Alte&rar"));
    DocumentoGerado.clear();
    CodigoBaixa.clear();
    CodigoUltimaBaixa.clear();
    baixaMostrada_.esquece();
    carregado_.clear();
    mostrado_.esquece();
    LimpaSelecao();
}

void FrmLancCPagar::LimpaCamposFoco() {
    LimpaCampos();
    if (!Cabecalho->TxtControle->isEnabled()) return;
    Cabecalho->TxtControle->setFocus();
    // Entering the box shows the next free number; a box that kept the focus,
    // or whose window is behind another, is not entered.
    if (Cabecalho->TxtControle->text().isEmpty()) TxtControle_GotFocus();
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
        if (!erro.heldByAnotherDesk()) reportaErro(erro);
    }
}

// ---- loading and keys -----------------------------------------------------------

bool FrmLancCPagar::AbreTabela() {
    const db::Database& banco = Sessao().BancoDados;
    std::vector<std::function<void()>> aberturas = {
        [&] { banco.openTableOrDefer(TabContaPagar, QStringLiteral("ContaPagar"), QStringLiteral("ContaPagar1")); },
        [&] { banco.openTableOrDefer(TabContaPagarBaixa, QStringLiteral("ContaPagarBaixa")); },
        [this] { Baixa->abre(); },
        [&] { banco.openTableOrDefer(TabLancContaCorrente, QStringLiteral("LancContaCorrente")); },
        [&] { banco.openTableOrDefer(TabGeraCodigo, QStringLiteral("GeraCodigo")); },
    };
    for (CaixaDeRegistro* caixa : {Empresa.get(), TipoDoc.get(), Fornecedor.get(), Grupo.get(), Autoriza.get()})
        aberturas.push_back([caixa] { caixa->abre(); });
    return abreTabelas(aberturas);
}

void FrmLancCPagar::Form_Load() {
    if (!abreBanco()) return;
    AbreTabela();
    Cabecalho->TxtData->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    centraNaTela();
    Cabecalho->TxtControle->setFocus();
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

// ---- the registry-code boxes ------------------------------------------------------

void FrmLancCPagar::criaCaixasDeRegistro() {
    std::tie(Empresa, TipoDoc, Fornecedor, Grupo, Autoriza) = Cabecalho->criaCaixasDeRegistro({
        .empresa = TextosQueRecusam("Esta empresa não está cadastrada.",
                                 "Digite aqui o código da empresa ou Pressione <Enter> p/ consultar."),
        .tipoDoc = TextosQueRecusam("Este tipo de documento não está cadastrado.",
                                 "Digite aqui o código do tipo de documento ou pressione <Enter> para consultar."),
        .fornecedor = TextosQueRecusam("Este fornecedor não está cadastrado.",
                                    "Digite aqui o código do fornecedor ou pressione <Enter> para consulta."),
        .grupo = TextosQueRecusam("Esta conta não está cadastrada.",
                               "Digite aqui o grupo ou pressione <Enter> para consultar."),
        .autoriza = TextosQueRecusam("Este autorizador não está cadastrado.",
                                  "Digite aqui o código do autorizador ou pressione <Enter> para consultar."),
        .codigoDoGrupo = CodigoCP::PlanoConta,
        .depoisDoGrupo = {Cabecalho->TxtAutoriza, Cabecalho->TxtObservacao, CmdMudarGrupo},
        .antesDoAutorizador = Cabecalho->TxTGrupo,
        .empresaSemAnterior = true,
        .antesDaEmpresa = Cabecalho->TxtControle,
    });
    Fornecedor->aoEncontrar = [this] { ChecaDocumento(); };
}

// ---- the title ------------------------------------------------------------------------

void FrmLancCPagar::ligaEventos() {
    Cabecalho->liga(*this);
    // The number goes back to the system colours when left, as the title's boxes do.
    Cabecalho->TxtControle->setLeaveColours(ui::TextBox::LeaveColours::System);
}

// ---- the field table ------------------------------------------------------------

ColunasDoRegistro FrmLancCPagar::colunas() const {
    ColunasDoRegistro c = {colunaDe::codigo("Controle", Cabecalho->TxtControle).guarda(Guarda::Mostrado)};
    const ColunasDoRegistro titulo = Cabecalho->colunas({}, "QuantidadeParcelas");
    c.insert(c.end(), titulo.begin(), titulo.end());
    return c;
}

// ---- showing a title ----------------------------------------------------------

Resposta FrmLancCPagar::procuraTitulo(const QString& controle) {
    return procura(TabContaPagar, QStringLiteral("ContaPagar1"), {controle});
}

void FrmLancCPagar::MostraDados() {
    try {
        const db::Recordset& rs = TabContaPagar;
        // A title shown replaces the whole screen, its settlement included.
        esvaziaCampos();
        mostraColunas(rs, colunas());
        carregado_ = FormataCampo(rs[QStringLiteral("Controle")].value(), QStringLiteral("00000"));
        // Only what this window shows of the row, the title and the sums of
        // its payments, is compared: what the window with bank settlement
        // keeps there besides (the subgroup, the bank part) is no change of it.
        mostrado_.guarda(rs, carregado_,
                         {.so = camposDasColunas(colunas()) + camposDasColunas(Baixa->colunasDosValores())});
        // A count never kept shows as none.
        Cabecalho->TxtParcela->setText(
            FormataCampo(rs[QStringLiteral("QuantidadeParcelas")].value(), QStringLiteral("00")));
        Cabecalho->TxtParcela->setEnabled(false);
        Baixa->mostraValorAtual(rs);

        if (rs[QStringLiteral("Baixado")].toString() == QStringLiteral("S")) {
            aplicaEstado(EstadoCPagar::TituloBaixado);
            ExibeBaixa(true);
            Baixa->habilita(false);
            baixaMostrada_ = Baixa->mostraGuardado(rs);
            CodigoUltimaBaixa = baixaMostrada_.codigo();
            semBaixaGuardada();
            CmdLimpar->setFocus();
        } else if (!rs[QStringLiteral("ValorPago")].isNull()) {
            aplicaEstado(EstadoCPagar::TituloParcial);
            ExibeBaixa(true);
            Baixa->habilita(false);
            baixaMostrada_ = Baixa->mostraGuardado(rs);
            CodigoUltimaBaixa = baixaMostrada_.codigo();
            semBaixaGuardada();
            CmdBaixar->setFocus();
        } else {
            aplicaEstado(EstadoCPagar::TituloAberto);
        }
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

// A title paid by bank before every settlement was kept in a row has no row
// to reverse here: the window with bank settlement reverses it from the
// entry the title names.
void FrmLancCPagar::semBaixaGuardada() {
    if (!CodigoUltimaBaixa.isEmpty()) return;
    CmdExtornar->setEnabled(false);
    Mensagem->setText(QStringLiteral("Este pagamento foi efetuado na baixa bancária de contas a pagar: só pode ser "
                                     "extornado naquela tela."));
}

// ---- the title number --------------------------------------------------------------

void FrmLancCPagar::TxtControle_GotFocus() {
    if (Cabecalho->TxtControle->text().isEmpty())
        escreveProposta(*Cabecalho->TxtControle, CodigoDaProposta(proximoControle(), LarguraControle));
    Cabecalho->TxtControle->selectAll();
}

void FrmLancCPagar::TxtControle_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        Cabecalho->TxtEmpresa->setFocus();
        return;
    }
    if (keyAscii >= 32 && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
}

void FrmLancCPagar::TxtControle_Change() { aceitaSoDigitos(*Cabecalho->TxtControle); }

void FrmLancCPagar::TxtControle_LostFocus() {
    // The number proposed here starts a new title, even when another desk
    // stored it since: the next free one takes its place.
    const bool proposto = codigoProposto(Cabecalho->TxtControle->text());
    const qint64 proximo = proximoControle();
    if (Cabecalho->TxtControle->text().isEmpty() || proposto) {
        escreveProposta(*Cabecalho->TxtControle, CodigoDaProposta(proximo, LarguraControle));
        return;
    }
    const qint64 numero = Cabecalho->TxtControle->text().toLongLong();
    Cabecalho->TxtControle->setText(FormataCodigo(numero, LarguraControle));
    const Resposta resposta = procuraTitulo(Cabecalho->TxtControle->text());
    if (resposta == Resposta::Encontrado) {
        MostraDados();
        return;
    }
    // Unread, the title may well be stored: the number stays as typed and
    // the commands as they were; the save judges it.
    if (resposta == Resposta::SemResposta) {
        numeroDigitado_->naoLido();
        return;
    }
    if (proximo != SemProposta && numero > proximo) Cabecalho->TxtControle->setText(CodigoDaProposta(proximo, LarguraControle));
}

void FrmLancCPagar::CmdControle_Click() {
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoDocumento.clear();
    ui::showModalForm(QStringLiteral("PesquisaDocumentoCP"));
    if (!sessao.CodigoSelecionadoDocumento.isEmpty() &&
        procuraTitulo(sessao.CodigoSelecionadoDocumento) == Resposta::Encontrado)
        MostraDados();
    if (Cabecalho->TxtEmpresa->isEnabled()) Cabecalho->TxtEmpresa->setFocus();
}

// ---- checks and numbering --------------------------------------------------------------

bool FrmLancCPagar::ValidaTitulo() {
    const std::optional<Exigencia> falta = PrimeiraFalta(Cabecalho->exigencias());
    if (!falta) return true;
    mensagem(QString::fromUtf8(falta->texto), 64);
    if (falta->campo->isEnabled()) falta->campo->setFocus();
    return false;
}

void FrmLancCPagar::ChecaDocumento() {
    try {
        if (!Cabecalho->outroTituloDoDocumento(TabContaPagar)) return;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    MostraDados();
    QApplication::processEvents();
    mensagem(QString::fromUtf8(MensagemDocumentoCadastrado), 16);
}

void FrmLancCPagar::avisaRecusa() { mensagem(QString::fromUtf8(MensagemDocumentoCadastrado), 16); }

// ---- writing -------------------------------------------------------------------------

// A change keeps the number, a new title takes the one the insert found free.
void FrmLancCPagar::GravaDados(db::Recordset& rs) { GravaTituloAberto(rs, tituloDigitado()); }

QString FrmLancCPagar::recusaDoTitulo(bool aceitaPago) {
    return RecusaDoTitulo(TabContaPagar, carregado_, aceitaPago).value_or(QString());
}

bool FrmLancCPagar::GravaTitulo(bool novo, Contador contador) {
    const db::Database& banco = Sessao().BancoDados;
    const QString mostrado = Cabecalho->TxtControle->text();
    for (;;) {
        Passo passo = Passo::Titulo;
        QString recusa;
        QString documentoTomado;
        try {
            db::Transaction escrita(banco);
            auto desfeito = qScopeGuard([this, antes = numerosMostrados()] { mostraNumeros(antes); });
            exigeCodigosDoTitulo();
            if (novo) {
                if (contador == Contador::Move) documentoTomado = registraDocumentoGerado(banco);
                if (!confereNaEscrita(banco)) {
                    recusa = QString::fromUtf8(MensagemDocumentoCadastrado);
                    throw Recusa{};
                }
                insereTitulo();
            } else {
                recusa = recusaDoTitulo(false);
                if (!recusa.isEmpty()) throw Recusa{};
                // Nor changed there in any other way since it was shown.
                mostrado_.exigeIgual(TabContaPagar, QStringLiteral("ContaPagar1"));
                Cabecalho->TxtControle->setText(carregado_);
                TabContaPagar.edit();
                GravaDados(TabContaPagar);
                TabContaPagar.update();
            }
            passo = Passo::Ficha;
            LancaFichaFornecedor(banco, Cabecalho->ficha(Cabecalho->TxtControle->text()));
            escrita.commit();
            desfeito.dismiss();
            if (novo) gravouNumero(proximoControle_, mostrado, Cabecalho->TxtControle->text(), documentoTomado);
            return true;
        } catch (const Recusa&) {
            mensagem(recusa, 16);
            return false;
        } catch (const CodigoNaoCadastrado& codigo) {
            AvisaNaoCadastrado(codigo);
            return false;
        } catch (const RecusaDoPrograma& recusa) {
            mensagem(recusa.mensagem(), 16, true);
            return false;
        } catch (const db::Error& erro) {
            cancelaEdicao(TabContaPagar);
            const bool repete =
                passo == Passo::Ficha
                    ? TentaDeNovo(erro, PerguntaDaFicha()) == RespostaAoErro::Repete
                    : TentaDeNovo(erro,
                                  {.texto = QStringLiteral("Atenção!!! Ocorreu um problema no salvamento deste "
                                                           "lançamento.\r\n\r\n%1\r\n\r\nDeseja tentar novamente?"),
                                   .estilo = 52}) == RespostaAoErro::Repete;
            if (!repete) return false;
        }
    }
}

void FrmLancCPagar::insereTitulo() {
    // The number on screen first; when another desk stored it meanwhile, the
    // next free one, shown in its place.
    InsereComProximoCodigo(Sessao().BancoDados, TabContaPagar,
                           {QStringLiteral("ContaPagar"), QStringLiteral("Controle"), LarguraControle},
                           CodigoDigitado(Cabecalho->TxtControle->text(), LarguraControle), [this](db::Recordset& rs) {
                               Cabecalho->TxtControle->setText(rs[QStringLiteral("Controle")].toString());
                               GravaDados(rs);
                           });
}

// ---- the commands ----------------------------------------------------------------------

void FrmLancCPagar::CmdGravar_Click() {
    if (!CmdGravar->isEnabled()) return;
    QApplication::processEvents();
    propoeControleNaoLido();
    if (!ValidaTitulo()) return;
    if (Cabecalho->TxtParcela->text().toInt() > 1) {
        const QString retorno = parcela();
        // Only the user's own choice saves one title; a grid that could not
        // store its rows leaves the title on screen, unsaved.
        if (retorno == QStringLiteral("Finalizado")) LimpaCamposFoco();
        if (retorno != QStringLiteral("Cancelado")) return;
        Cabecalho->TxtParcela->setText(QStringLiteral("01"));
        if (GravaTitulo(true)) LimpaCamposFoco();
        return;
    }
    if (GravaTitulo(true, Contador::Move)) LimpaCamposFoco();
}

// The counter's value taken for the document moves the counter in the
// title's own write: the title is stored with it, or neither is. When another
// desk recorded the value meanwhile, the next free one is recorded, and a
// document still showing the number composed from the value shown takes the
// one composed from it, so that no two documents share a number; what the
// clerk is told of it once the title is stored is returned.
QString FrmLancCPagar::registraNaEscrita(const db::Database& banco) {
    antesDoRegistro_ = numerosMostrados();
    return registraDocumentoGerado(banco);
}

FrmLancCPagar::NumerosMostrados FrmLancCPagar::numerosMostrados() const {
    return {Cabecalho->TxtControle->text(), Cabecalho->documentoAntesDaEscrita(), DocumentoGerado};
}

void FrmLancCPagar::mostraNumeros(const NumerosMostrados& numeros) {
    Cabecalho->TxtControle->setText(numeros.controle);
    Cabecalho->voltaDocumento(numeros.documento);
    DocumentoGerado = numeros.gerado;
}

QString FrmLancCPagar::registraDocumentoGerado(const db::Database& banco) {
    if (DocumentoGerado.isEmpty()) return QString();
    const qint64 mostrado = DocumentoGerado.toLongLong();
    const std::optional<qint64> registrado = RegistraGeraCodigo(banco, mostrado);
    if (!registrado) return QString();
    DocumentoGerado = QString::number(*registrado);
    return Cabecalho->renumeraDocumentoGerado(mostrado, *registrado);
}

void FrmLancCPagar::CmdAlterar_Click() {
    if (!CmdAlterar->isEnabled()) return;
    QApplication::processEvents();
    if (!ValidaTitulo()) return;
    if (GravaTitulo(false)) {
        LimpaCamposFoco();
        return;
    }
    if (Cabecalho->TxtValor->isEnabled()) Cabecalho->TxtValor->setFocus();
}

void FrmLancCPagar::CmdExcluir_Click() {
    if (!CmdExcluir->isEnabled()) return;
    QApplication::processEvents();
    mensagem(QStringLiteral("Elimina o registro atual?"), 36);
    if (Sessao().MsgResposta == ui::vbYes) {
        const db::Database& banco = Sessao().BancoDados;
        QString recusa;
        try {
            db::Transaction escrita(banco);
            recusa = recusaDoTitulo(false);
            if (!recusa.isEmpty()) throw Recusa{};
            mostrado_.exigeIgual(TabContaPagar, QStringLiteral("ContaPagar1"));
            ExcluiTitulo(banco, carregado_);
            escrita.commit();
        } catch (const Recusa&) {
            mensagem(recusa, 16);
            return;
        } catch (const RecusaDoPrograma& mudado) {
            mensagem(mudado.mensagem(), 16, true);
            return;
        } catch (const db::Error& erro) {
            reportaErro(erro);
            return;
        }
    }
    LimpaCamposFoco();
}

void FrmLancCPagar::CmdLimpar_Click() { LimpaCamposFoco(); }

void FrmLancCPagar::CmdMudarGrupo_Click() {
    if (CmdMudarGrupo->text() == QStringLiteral("Alte&rar")) {
        for (QWidget* controle :
             std::initializer_list<QWidget*>{lblGrupo, Cabecalho->TxTGrupo, CmdGrupo, Cabecalho->LblDescGrupo,
                                             LblObservacao, Cabecalho->TxtObservacao})
            controle->setEnabled(true);
        CmdMudarGrupo->setText(QStringLiteral("&Regravar"));
        Cabecalho->TxTGrupo->setFocus();
        return;
    }
    // No stored title on screen (the button is on as the window opens): nothing to rewrite.
    if (carregado_.isEmpty()) {
        LimpaCamposFoco();
        return;
    }
    if (Cabecalho->TxTGrupo->text().isEmpty()) {
        mensagem(QStringLiteral("O campo referente ao grupo não deve ficar vazio."), 64);
        Cabecalho->TxTGrupo->setFocus();
        return;
    }
    QString recusa;
    bool mudado = false;
    const bool gravado = altera(
        TabContaPagar,
        [this](db::Recordset& rs) {
            rs[QStringLiteral("Grupo")] = CodigoDigitado(CodigoDaCaixa(*Cabecalho->TxTGrupo), 4);
            rs[QStringLiteral("DescGrupo")] = Cabecalho->LblDescGrupo->text();
            rs[QStringLiteral("Observacao")] = Cabecalho->TxtObservacao->text();
        },
        [this, &recusa, &mudado] {
            recusa = recusaDoTitulo(true);
            // Written over, another desk's change since the title was shown would be lost.
            mudado = recusa.isEmpty() &&
                     mostrado_.confere(TabContaPagar, QStringLiteral("ContaPagar1")) != LinhaMostrada::Situacao::Igual;
            return recusa.isEmpty() && !mudado;
        },
        // Only the account is written: the settlement shown may name entries
        // deleted since the payment, and they are not stored again here.
        {Grupo.get()});
    if (mudado) {
        mensagem(RegistroAlterado().mensagem(), 16, true);
        return;
    }
    if (!recusa.isEmpty()) mensagem(recusa, 16);
    if (!gravado && recusa.isEmpty()) return;
    CmdMudarGrupo->setText(QStringLiteral("Alte&rar"));
    LimpaCamposFoco();
}

// ---- amount, instalments and days ---------------------------------------------------------

void FrmLancCPagar::focaComando(std::initializer_list<ui::CommandButton*> botoes) {
    for (ui::CommandButton* botao : botoes) {
        if (botao->isEnabled() && botao->isVisible()) {
            botao->setFocus();
            return;
        }
    }
    CmdLimpar->setFocus();
}

void FrmLancCPagar::aposValor() { focaComando({CmdGravar, CmdAlterar, CmdBaixar, CmdExtornar}); }

QWidget* FrmLancCPagar::aposObservacao() const { return CmdMudarGrupo; }

// The bank document counter's next value for the title's document, recorded
// when the title is saved.
std::optional<qint64> FrmLancCPagar::numeroDoDocumento() {
    for (int tentativa = 1;; ++tentativa) {
        try {
            const qint64 valor = ProximoValorGeraCodigo(Sessao().BancoDados);
            DocumentoGerado = QString::number(valor);
            return valor;
        } catch (const db::Error& erro) {
            if (tentativa == TentativasDoContador) {
                reportaErro(erro);
                return std::nullopt;
            }
            AbreTabela();
        }
    }
}
