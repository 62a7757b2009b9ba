#include "shell/MenuPrincipal.h"

#include "platform/value/BrazilianText.h"

#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

constexpr int Largura = 15270;
constexpr int Altura = 10395;

using Codigos = std::vector<QString Session::*>;

// The window a command opens and the selected codes it clears first.
struct Destino {
    QString janela;
    Codigos limpa;
    // The contact register then records a new contact instead of settling
    // one of the agenda.
    bool novoContato = false;
};

// One table for both menus: a control opens the same window in either.
const QHash<QString, Destino>& destinos() {
    using S = Session;
    static const QHash<QString, Destino> todos = {
        {"MnuCadAgencia", {"FrmAgencia", {&S::CodigoSelecionadoBanco, &S::CodigoSelecionadoAgencia, &S::CodigoSelecionadoCidade}}},
        {"MnuCadAutorizadores", {"FrmAutorizadores", {&S::CodigoSelecionadoAutorizador, &S::CodigoSelecionadoCargo}}},
        {"MnuCadBairro", {"FrmBairro", {&S::CodigoSelecionadoCidade, &S::CodigoSelecionadoBairro}}},
        {"MnuCadBanco", {"FrmBanco", {&S::CodigoSelecionadoBanco}}},
        {"MnuCadCargo", {"FrmCargo", {&S::CodigoSelecionadoCargo}}},
        {"MnuCadCidade", {"FrmCidade", {&S::CodigoSelecionadoCidade, &S::CodigoSelecionadoEstado}}},
        {"MnuCadClientes",
         {"FrmCliente", {&S::CodigoSelecionadoCliente, &S::CodigoSelecionadoCidade, &S::CodigoSelecionadoBairro,
                         &S::CodigoSelecionadoBanco, &S::CodigoSelecionadoAgencia}}},
        {"MnuCadContaCor",
         {"FrmContaCorrente", {&S::CodigoSelecionadoBanco, &S::CodigoSelecionadoAgencia, &S::CodigoSelecionadoContaCorrente}}},
        {"MnuCadDepartamento", {"FrmDepartamento", {}}},
        {"MnuCadEmbalagem", {"FrmEmbalagem", {}}},
        {"MnuCadEmpresa",
         {"FrmEmpresa", {&S::CodigoSelecionadoEmpresa, &S::CodigoSelecionadoCidade, &S::CodigoSelecionadoBairro,
                         &S::CodigoSelecionadoBanco, &S::CodigoSelecionadoAgencia, &S::CodigoSelecionadoContaCorrente}}},
        {"MnuCadEspecie", {"FrmEspecie", {&S::CodigoSelecionadoEspecie}}},
        {"MnuCadEstado", {"FrmEstado", {&S::CodigoSelecionadoEstado}}},
        {"MnuCadFormaPag", {"FrmFormaPagamento", {}}},
        {"MnuCadFornecedor",
         {"FrmFornecedor", {&S::CodigoSelecionadoFornecedor, &S::CodigoSelecionadoCidade, &S::CodigoSelecionadoBairro,
                            &S::CodigoSelecionadoBanco, &S::CodigoSelecionadoAgencia}}},
        {"MnuCadFuncionario", {"FrmFuncionario", {}}},
        {"MnuCadGrupo", {"FrmGrupoFA", {&S::CodigoSelecionadoGrupoFA}}},
        {"MnuCadHistoricos", {"FrmHistorico", {&S::CodigoSelecionadoHistorico}}},
        {"mnuCadLocalEC", {"FrmLocalEC", {&S::CodigoSelecionadoLocalEC}}},
        {"MnuCadMarca", {"FrmMarca", {}}},
        {"MnuCadMotorista",
         {"FrmMotorista", {&S::CodigoSelecionadoMotorista, &S::CodigoSelecionadoEstado, &S::CodigoSelecionadoCidade,
                           &S::CodigoSelecionadoBairro, &S::CodigoSelecionadoVeiculo}}},
        {"MnuCadNatureza", {"FrmNatureza", {&S::CodigoSelecionadoNatureza}}},
        {"mnucadplanoconta", {"FrmPlanoConta", {}}},
        {"MnuCadProdutoM", {"FrmProdutoM", {}}},
        {"MnuCadProdOf", {"FrmProduto", {}}},
        {"MnuCadProduto", {"FrmProdutoT", {&S::CodigoSelecionadoProduto}}},
        {"MnuCadSubGrupo", {"FrmSubGrupoFA", {&S::CodigoSelecionadoGrupoFA, &S::CodigoSelecionadoSubGrupoFA}}},
        {"MnuCadTipoDoc", {"FrmTipoDocumento", {&S::CodigoSelecionadoTipoDocumento}}},
        {"MnuCadUsuario", {"FrmUsuario", {}}},
        {"MnuCadVendedor", {"FrmVendedor", {}}},
        {"MnuCadVeiculo", {"FrmVeiculoT", {&S::CodigoSelecionadoVeiculo, &S::CodigoSelecionadoCidade, &S::CodigoSelecionadoBairro}}},

        {"MnuCCFrete", {"FrmCartaFrete", {}}},
        {"MnuMovCFB", {"FrmBaixaCartaFrete", {}}},
        {"MnuCConhec", {"FrmConhecimento", {}}},
        {"MnuMovCoB", {"FrmBaixaConhecimento", {}}},
        {"MnuFatRec", {"FrmFatura", {}}},
        {"MnuMovContasCorrentes", {"FrmLancCCorrente", {}}},
        {"MnuContasPagar", {"FrmLancCPagarS", {}}},
        {"MnuMovLanCliente", {"FrmLancClienteF", {}}},
        {"MnuLancFunc", {"FrmLancFuncionario", {}}},
        {"MnuMovLancMot", {"FrmLancMotorista", {}}},
        {"MnuLancVeci", {"FrmLancVeiculo", {}}},
        {"MnuRecibo", {"FrmRecibo", {}}},
        {"MnuMovManutencao", {"FrmManutencao", {}}},
        {"MnuMovLancCaixa", {"FrmLancCaixa", {}}},
        {"MnuMovFechaCaixa", {"FrmFechaCaixa", {}}},
        {"MnuMovRC", {"FrmMovOcorencia", {&S::CodigoSelecionadoCliente}, true}},

        {"MnuMOentp", {"FrmEntradaProduto", {}}},
        {"MnuMOMP", {"FrmPreco", {}}},
        {"MnuMOME", {"FrmEstoque", {}}},
        {"MnuMOMPacote", {"FrmSistema", {}}},
        {"MnuMovACEst", {"FrmAcertoEstoque", {}}},
        {"MovMOOServ", {"FrmOS", {}}},

        {"MnuDocCheques", {"FrmImpChequeA", {}}},
        {"MnuImpCA", {"FrmImpChequeAV", {}}},

        {"MnuListClientes", {"FrmListCliente", {}}},
        {"MnuListFornecedor", {"FrmListFornecedor", {}}},
        {"MnuListGrupo", {"RelGrupo", {}}},
        {"MnuListMotorista", {"FrmListMotorista", {}}},
        {"MnuListVeiculo", {"FrmListVeiculo", {}}},

        {"MnuRelExtAConciliar", {"RelExtratoAConciliar", {}}},
        {"MnuRelExtGeral", {"RelExtratoGeral", {}}},
        {"MnuRelExtConciliado", {"RelExtratoConciliado", {}}},
        {"MnuRelCCHistorico", {"RelHistoricoCC", {}}},
        {"MnuRelCCGrupo", {"RelGrupoCC", {}}},
        {"MnuABPeriodo", {"RelCPVG", {}}},
        {"MnuRelCRAbertoCliente", {"RelNotaAC", {}}},
        {"MnuRelCRAbertoVencimento", {"RelNotaA", {}}},
        {"MnuRelCRBaixadasCliente", {"RelNotaBC", {}}},
        {"MnuRelCRBaixadasPagamento", {"RelNotaB", {}}},
        {"MnuRelCRGeral", {"RelNotaG", {}}},
        {"MnuABForne", {"RelCPFG", {}}},
        {"MnuABEmpresa", {"RelCPEG", {}}},
        {"MnuFichaFornecedor", {"FrmFichaFornecedor", {}}},
        {"MnuTAEntradasDia", {"RelEntDiaCP", {}}},
        {"MnuTAVencimento", {"RelTituloPagarCP", {}}},
        {"MnuRelCOTAGrupo", {"RelCPPCA", {}}},
        {"MnuTAGrupo", {"RelGrupoABCP", {}}},
        {"MnuTBPagamento", {"RelTituloPagoCP", {}}},
        {"MnuTBConta", {"RelCPPCB", {}}},
        {"MnuTAFornecedor", {"RelFornAbCP", {}}},
        {"MnuTAEmpresa", {"RelEmpAbCP", {}}},
        {"MnuTBFornecedor", {"RelFornBxCP", {}}},
        {"MnuTBEmpresa", {"RelEmpBxCP", {}}},
        {"MnuTBGrupo", {"RelGrupoBxCP", {}}},

        {"MnuMovRSV", {"RelTotalDebito", {}}},
        {"MnuRelManutF", {"RelManutF", {}}},
        {"MnuRelManutVP", {"RelManutVP", {}}},
        {"MnuRelManutMedia", {"RelManutMedia", {}}},
        {"MnuRelEstoqueGC", {"RelEstoqueGC", {}}},
        {"MnuRelEstoque", {"RelEstoque", {}}},
        {"MnuRelEstoquePreco", {"RelEstoquePreco", {}}},
        {"MnuRelTabPreco", {"RelTabPreco", {}}},
        {"MnuRelTabPrecoF", {"RelTabPrecoF", {}}},
        {"MnuRelAcerto", {"RelAcerto", {}}},
        {"MnuRelAcertoP", {"RelAcertoP", {}}},
        {"MnuRelAcertoR", {"RelAcertoR", {}}},
        {"MnuRelTransC", {"RelEmbarqueC", {}}},
        {"MnuRelTransCES", {"RelEmbarqueCES", {}}},
        {"MnuRelembCS", {"RelEmbarqueS", {}}},
        {"MnuRelTransL", {"RelEmbarqueL", {}}},
        {"MnuRelPerid", {"RelEmbarqueP", {}}},
        {"MnuRelEmbPCF", {"RelEmbarquePCF", {}}},
        {"MnuRelTEmbCon", {"RelEmbarquePCN", {}}},
        {"MnuRelTransp", {"RelEmbarqueCP", {}}},
        {"MnuRelEmbProd", {"RelEmbarquePR", {}}},
        {"MnuRelTransV", {"RelEmbarqueV", {}}},
        {"MnuRelCartaConh", {"RelCartaConh", {}}},
        {"MnuTransCancel", {"RelEmbarqueE", {}}},
        {"MnuRelTranspSeg", {"RelSeguroP", {}}},

        {"Mnubackfazer", {"FrmBackUp", {}}},
        {"Mnubakrest", {"FrmBackUp2", {}}},
        {"MnuUtIBD", {"FrmImportarBD", {}}},
        {"mnuCalc", {"FrmCalc", {}}},
        {"mnuCalen", {"FrmCalen", {}}},

        {"MnuBalMensal", {"RelBalanco", {}}},
        {"MnuBalSemestral", {"RelBalanco2", {}}},
        {"MnuBalVeicMensal", {"RelBalancoVeicP", {}}},
        {"MnuBalVeicSemestral", {"RelBalancoVeicS", {}}},
        {"mnugermn", {"FrmManutencaoNota", {}}},
        {"MnuMovFluxoCaixa", {"FrmLancamentoDia", {}}},
        {"MnuGerContas", {"FrmResumoGeral", {}}},
        {"MnuGerPF", {"FrmProgFinan", {}}},

        {"CmdFichaContato", {"FrmFichaAFuncionario", {}}},
        {"CmdOS", {"FrmOS", {}}},
        {"CmdFichaCliente", {"FrmFichaCliente", {}}},
        {"CmdOrdemC", {"FrmOrdemCarregamento", {}}},
        {"CmdCotacao", {"FrmOrcamento", {}}},
        {"CmdManutencaoV", {"FrmManutencao", {}}},
        {"CmdCombustivel", {"FrmAbastecimento", {}}},
        {"CmdBaixa", {"FrmBaixaNota", {}}},
        {"CmdConhecimento", {"FrmConhecimento", {}}},
        {"CmdCartaFrete", {"FrmCartaFrete", {}}},
        {"CmdFatura", {"FrmFatura", {}}},
        {"CmdFichario", {"FrmRecibo", {}}},
        {"CmdContaCorrente", {"FrmLancCCorrente", {}}},
        {"CmdPagar", {"FrmLancCPagar", {}}},
        {"CmdFichaVeiculo", {"FrmFichaVeiculo", {}}},
        {"CmdFichaMotorista", {"FrmFichaFMotorista", {}}},
        {"CmdFichaFunc", {"FrmFichaFFuncionario", {}}},
    };
    return todos;
}

QFont courier(double pontos) {
    QFont fonte("Courier New");
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setPointSizeF(pontos);
    fonte.setBold(true);
    return fonte;
}

// Sunday is the first day of the week here.
QString dataPorExtenso(const QDate& dia) {
    return QStringLiteral("%1, %2 de %3 de %4")
        .arg(br::weekdayName(dia))
        .arg(dia.day())
        .arg(br::monthName(dia.month()))
        .arg(dia.year());
}

QString horaAtual() { return Clock::now().time().toString("HH:mm:ss"); }

}  // namespace

MenuPrincipal::MenuPrincipal(const QString& nome, EncerraPrograma encerra, QWidget* parent)
    : ui::Form(parent), encerra_(std::move(encerra)) {
    setObjectName(nome);
    setWindowTitle("TOVAN Transportes");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    barra_ = new QMenuBar(this);
    layout->setMenuBar(barra_);
    area_ = new QWidget(this);
    area_->setFixedSize(ui::twipsToPixels(Largura), ui::twipsToPixels(Altura));
    layout->addWidget(area_);

    pnlCentral = new ui::Panel(area_);
    ui::setGeometryTwips(*pnlCentral, 0, 0, Largura, 435);
    Hora = new ui::Label(pnlCentral);
    ui::setGeometryTwips(*Hora, 120, 90, 1200, 255);
    Data = new ui::Label(pnlCentral);
    ui::setGeometryTwips(*Data, 1440, 90, 4560, 255);
    Letreiro = new ui::Label(pnlCentral);
    ui::setCutsCaption(*Letreiro);  // the marquee scrolls a text longer than itself
    ui::setGeometryTwips(*Letreiro, 6120, 90, 9030, 255);
    for (ui::Label* label : {Hora, Data, Letreiro}) label->setFont(courier(9.75));

    Shape1 = new QFrame(area_);
    Shape1->setFrameShape(QFrame::Box);
    ui::setGeometryTwips(*Shape1, 120, 9000, Largura - 240, 720);

    Status = new ui::Label(area_);
    Status->setFont(courier(9));
    ui::setGeometryTwips(*Status, 120, 9840, Largura / 2, 285);

    Timer1 = new ui::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);
    Timer2 = new ui::Timer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
}

void MenuPrincipal::Form_Load() {
    centreOnScreen(0, 200);
    Status->setText(QStringLiteral(" Usuário.: ") + Sessao().UsuarioAtual + QString(25, ' ') +
                    QStringLiteral(" F1 - Teclas de Atalho"));
    Data->setText(dataPorExtenso(Clock::today()));
    TextoLetreiro = QStringLiteral("-   VEKA - Quelvora   -   Menu Principal   -   Controle de Fretes   -   ") +
                    Sessao().MsgTitulo + QStringLiteral("  ");
    Letreiro->setText(TextoLetreiro);
    CorteLetreiro = TextoLetreiro.size() - 1;
    Hora->setText(horaAtual());
    // Entries and buttons alike carry the "enabled" property.
    for (const auto& [controle, janela] : comandos_) controle->setProperty("enabled", ui::isFormRegistered(janela));
    if (auto* primeiro = findChild<ui::CommandButton*>("CmdConhecimento")) primeiro->setFocus();
    Timer1->setEnabled(true);
    Timer2->setEnabled(true);
}

// The first character goes to the end: the text moves one place to the left.
void MenuPrincipal::Timer1_Timer() {
    TextoLetreiro = TextoLetreiro.right(CorteLetreiro) + TextoLetreiro.left(1);
    Letreiro->setText(TextoLetreiro);
}

void MenuPrincipal::Timer2_Timer() { Hora->setText(horaAtual()); }

void MenuPrincipal::CmdSair_Click() { encerra(); }

void MenuPrincipal::MnuSair_Click() { encerra(); }

void MenuPrincipal::Form_Unload(bool&) { encerra(); }

// The menus keep F1-F3 for themselves whatever the shift state, and answer
// no other function key.
void MenuPrincipal::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
    static const QHash<int, QString> janelas = {
        {ui::vbKeyF1, "FrmAtalhos"}, {ui::vbKeyF2, "FrmCalen"}, {ui::vbKeyF3, "FrmCalc"}};
    const QString janela = janelas.value(keyCode);
    if (janela.isEmpty()) return;
    keyCode = 0;
    ui::showModalForm(janela);
}

// Esc does not close a main menu.
void MenuPrincipal::onEscape() {}

QMenu* MenuPrincipal::menu(const QString& legenda) { return barra_->addMenu(legenda); }

QMenu* MenuPrincipal::submenu(QMenu& pai, const QString& legenda) { return pai.addMenu(legenda); }

QAction* MenuPrincipal::entrada(QMenu& menu, const QString& legenda, const QString& controle) {
    QAction* acao = entradaSemAcao(menu, legenda, controle);
    liga(*acao, controle);
    return acao;
}

QAction* MenuPrincipal::entradaSemAcao(QMenu& menu, const QString& legenda, const QString& controle) {
    QAction* acao = menu.addAction(legenda);
    acao->setObjectName(controle);
    return acao;
}

void MenuPrincipal::entradaSair(QMenu& cadastros) {
    cadastros.addSeparator();
    MnuSair = entradaSemAcao(cadastros, "Sair", "MnuSair");
    MnuSair->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
}

ui::CommandButton* MenuPrincipal::botao(const QString& legenda, const QString& controle, int left, int top, int width,
                                        int height) {
    auto* botao = new ui::CommandButton(area_);
    botao->setObjectName(controle);
    botao->setText(legenda);
    // Where Verdana is missing a narrow sans keeps the longer captions whole.
    QFont fonte("Verdana", 9, QFont::Bold);
    fonte.setFamilies({"Verdana", "Liberation Sans", "Arial"});
    botao->setFont(fonte);
    ui::setGeometryTwips(*botao, left, top, width, height);
    liga(*botao, controle);
    return botao;
}

void MenuPrincipal::linhaDeBaixo(const Botoes& botoes) {
    constexpr int margem = 90, espaco = 30, altura = 540;
    const int quantos = int(botoes.size()) + 1;
    const int largura = (ui::widthTwips(*Shape1) - 2 * margem - (quantos - 1) * espaco) / quantos;
    const int topo = ui::topTwips(*Shape1) + (ui::heightTwips(*Shape1) - altura) / 2;
    int esquerda = ui::leftTwips(*Shape1) + margem;
    for (const auto& [legenda, controle] : botoes) {
        botao(legenda, controle, esquerda, topo, largura, altura);
        esquerda += largura + espaco;
    }
    CmdSair = botao("Sair", "CmdSair", esquerda, topo, largura, altura);
}

void MenuPrincipal::menuListagem() {
    QMenu* listagem = menu("&Listagem");
    entrada(*listagem, "Clientes", "MnuListClientes");
    entrada(*listagem, "Fornecedores", "MnuListFornecedor");
    entrada(*listagem, "Grupo", "MnuListGrupo");
    entrada(*listagem, "Motoristas", "MnuListMotorista");
    entrada(*listagem, QStringLiteral("Veículo"), "MnuListVeiculo");
}

void MenuPrincipal::menuTransportes(bool comAcao) {
    static const std::pair<const char*, const char*> relatorios[] = {
        {"Por Cliente", "MnuRelTransC"},
        {"Por Cliente - Entradas e Saídas", "MnuRelTransCES"},
        {"Por Cliente - Saldo", "MnuRelembCS"},
        {"Por Local de Coleta ou Entrega", "MnuRelTransL"},
        {"Por Período", "MnuRelPerid"},
        {"Por Período Carta Frete", "MnuRelEmbPCF"},
        {"Por Período Conhecimento", "MnuRelTEmbCon"},
        {"Por Produto / Cliente", "MnuRelTransp"},
        {"Por Produto", "MnuRelEmbProd"},
        {"Por Veículo", "MnuRelTransV"},
        {"Carta Frete e Conhecimento por Numeração", "MnuRelCartaConh"},
        {"Cancelados", "MnuTransCancel"},
        {"Seguro", "MnuRelTranspSeg"},
    };
    QMenu* transportes = menu("&Transportes");
    for (const auto& [legenda, controle] : relatorios) {
        // Where the first menu leaves an entry open, a report window that
        // exists is opened from it as from the second menu.
        const bool abre = comAcao || ui::isFormRegistered(destinos().value(QString::fromLatin1(controle)).janela);
        if (abre)
            entrada(*transportes, QString::fromUtf8(legenda), controle);
        else
            entradaSemAcao(*transportes, QString::fromUtf8(legenda), controle);
    }
}

void MenuPrincipal::menuUtilitarios(bool importaBanco) {
    QMenu* utilitarios = menu(QStringLiteral("&Utilitários"));
    QMenu* backup = submenu(*utilitarios, "Backup");
    entrada(*backup, "Fazer", "Mnubackfazer");
    entrada(*backup, "Restaurar", "Mnubakrest");
    if (importaBanco)
        entrada(*utilitarios, "Importar Banco de Dados", "MnuUtIBD");
    else
        entradaSemAcao(*utilitarios, "Importar Banco de Dados", "MnuUtIBD");
    entrada(*utilitarios, "Calculadora", "mnuCalc");
    entrada(*utilitarios, QStringLiteral("Calendário"), "mnuCalen");
    QAction* sobre = entradaSemAcao(*utilitarios, "Sobre", "MnuSobre");
    connect(sobre, &QAction::triggered, this, [] { MostraSobre(); });
}

// Commands without a window of their own stay enabled and do nothing.
void MenuPrincipal::liga(QObject& controle, const QString& nomeControle) {
    const auto destino = destinos().constFind(nomeControle);
    if (destino == destinos().cend()) return;
    comandos_.emplace_back(&controle, destino->janela);
    const auto abreJanela = [this, nomeControle] { abre(nomeControle); };
    if (auto* acao = qobject_cast<QAction*>(&controle))
        connect(acao, &QAction::triggered, this, abreJanela);
    else if (auto* botao = qobject_cast<ui::CommandButton*>(&controle))
        connect(botao, &ui::CommandButton::clicked, this, abreJanela);
}

void MenuPrincipal::abre(const QString& nomeControle) {
    const Destino destino = destinos().value(nomeControle);
    for (QString Session::*codigo : destino.limpa) (Sessao().*codigo).clear();
    if (destino.novoContato) Sessao().BaixaOcorrencia = false;
    ui::showModalForm(destino.janela);
}

void MenuPrincipal::encerra() {
    if (encerra_)
        encerra_();
    else
        QCoreApplication::quit();
}
