#include "parties/FrmMotoristaFamilia.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QFont>

namespace {

constexpr int Linha = 390;
const QString MascaraData = QStringLiteral("##/##/####");
const QString MascaraTelefone = QStringLiteral("(##)####-####");

const char* const NomesDasCaixas[] = {"TxtEsposoa", "TxtFilho1", "TxtFilho2", "TxtFilho3", "TxtFilho4", "TxtFilho5"};
const char* const DatasDasCaixas[] = {"TxtDataNasc1", "TxtDataNasc2", "TxtDataNasc3",
                                      "TxtDataNasc4", "TxtDataNasc5", "TxtDataNasc6"};

ui::MaskEdBox* mascarada(QWidget* pai, const QString& mascara) {
    auto* caixa = new ui::MaskEdBox(pai);
    caixa->setMask(mascara);
    return caixa;
}

}  // namespace

CaixasDaFamilia CaixasDaFamilia::criaOcultas(QWidget* janela) {
    CaixasDaFamilia caixas;
    for (size_t i = 0; i < 6; ++i) {
        caixas.nomes[i] = new ui::TextBox(janela);
        caixas.nomes[i]->setObjectName(NomesDasCaixas[i]);
        caixas.nomes[i]->setMaxLength(50);
        caixas.datas[i] = mascarada(janela, MascaraData);
        caixas.datas[i]->setObjectName(DatasDasCaixas[i]);
    }
    caixas.trabalho = new ui::TextBox(janela);
    caixas.trabalho->setObjectName("TxtTrabalho");
    caixas.trabalho->setMaxLength(50);
    caixas.telefone = mascarada(janela, MascaraTelefone);
    caixas.telefone->setObjectName("TxtTelefoneT");
    for (QWidget* caixa : std::initializer_list<QWidget*>{caixas.trabalho, caixas.telefone}) caixa->hide();
    for (size_t i = 0; i < 6; ++i) {
        caixas.nomes[i]->hide();
        caixas.datas[i]->hide();
    }
    return caixas;
}

ConfiguracaoFamilia FrmMotoristaFamilia::doMotorista() {
    return {QStringLiteral("FrmMotoristaFamilia"), QStringLiteral("Dados Familiares"), false};
}

ConfiguracaoFamilia FrmMotoristaFamilia::doFuncionario() {
    return {QStringLiteral("FrmFamiliarC"), QStringLiteral("Cadastro de Funcionário"), true};
}

FrmMotoristaFamilia::FrmMotoristaFamilia(const CaixasDaFamilia& registro, const ConfiguracaoFamilia& configuracao,
                                         QWidget* parent)
    : ui::Form(parent), registro_(registro), configuracao_(configuracao) {
    setObjectName(configuracao.nome);
    setWindowTitle(configuracao.titulo);
    ui::setWidthTwips(*this, 8400);
    ui::setHeightTwips(*this, configuracao.fechaDevolvendo ? 4800 : 4200);
    const QFont fixa(QStringLiteral("Courier New"), 9);
    auto rotulo = [this](const QString& texto, int esquerda, int topo, int largura) {
        auto* r = new ui::Label(this);
        r->setText(texto);
        ui::setGeometryTwips(*r, esquerda, topo + 30, largura, 255);
    };
    auto prepara = [&fixa](ui::TextBox* caixa, int esquerda, int topo, int largura) {
        caixa->setFont(fixa);
        caixa->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
        caixa->setBackColor(ui::qbColor(15));
        caixa->setForeColor(ui::qbColor(0));
        ui::setGeometryTwips(*caixa, esquerda, topo, largura, 315);
    };
    auto nome = [&](const char* objeto, int topo) {
        auto* caixa = new ui::TextBox(this);
        caixa->setObjectName(objeto);
        caixa->setMaxLength(50);
        caixa->setCaseMode(ui::TextBox::CaseMode::Proper);
        caixa->setDiscardLeadingSpace(true);
        prepara(caixa, 1260, topo, 4620);
        return caixa;
    };
    const QString titulos[] = {QStringLiteral("Esposo(a)"), QStringLiteral("Filho(a) 1"), QStringLiteral("Filho(a) 2"),
                               QStringLiteral("Filho(a) 3"), QStringLiteral("Filho(a) 4"), QStringLiteral("Filho(a) 5")};
    rotulo(QStringLiteral("Data Nasc"), 6000, 60, 1200);
    for (size_t i = 0; i < 6; ++i) {
        const int topo = 360 + int(i) * Linha;
        rotulo(titulos[i], 120, topo, 1100);
        TxtNomes[i] = nome(NomesDasCaixas[i], topo);
        TxtDatas[i] = mascarada(this, MascaraData);
        TxtDatas[i]->setObjectName(DatasDasCaixas[i]);
        prepara(TxtDatas[i], 6000, topo, 1140);
    }
    const int topoTrabalho = 360 + 6 * Linha + 120;
    rotulo(QStringLiteral("Trabalho"), 120, topoTrabalho, 1100);
    TxtTrabalho = nome("TxtTrabalho", topoTrabalho);
    TxtTelefoneT = mascarada(this, MascaraTelefone);
    TxtTelefoneT->setObjectName("TxtTelefoneT");
    prepara(TxtTelefoneT, 6000, topoTrabalho, 1680);
    criaBotoes(topoTrabalho + 540);
}

FrmMotoristaFamilia::~FrmMotoristaFamilia() = default;

void FrmMotoristaFamilia::criaBotoes(int topo) {
    auto botao = [this](const char* nome, const QString& legenda, int esquerda, int linha) {
        auto* b = new ui::CommandButton(this);
        b->setObjectName(nome);
        b->setText(legenda);
        b->setAutoDefault(false);
        ui::setGeometryTwips(*b, esquerda, linha, 975, 375);
        return b;
    };
    if (!configuracao_.fechaDevolvendo) {
        CmdOk = botao("CmdOk", QStringLiteral("&Ok"), 6600, topo);
        connect(CmdOk, &ui::CommandButton::clicked, this, &FrmMotoristaFamilia::CmdOk_Click);
        return;
    }
    Mensagem = new ui::Label(this);
    Mensagem->setObjectName("Mensagem");
    Mensagem->setAutoFillBackground(true);
    QPalette cores = Mensagem->palette();
    cores.setColor(QPalette::Window, ui::qbColor(1));
    cores.setColor(QPalette::WindowText, ui::qbColor(15));
    Mensagem->setPalette(cores);
    QFont negrito = Mensagem->font();
    negrito.setBold(true);
    Mensagem->setFont(negrito);
    ui::setGeometryTwips(*Mensagem, 120, topo, 8040, 255);
    CmdFechar = botao("CmdFechar", QStringLiteral("Fechar"), 3120, topo + 360);
    CmdLimpar = botao("CmdLimpar", QStringLiteral("&Limpar"), 4200, topo + 360);
    connect(CmdFechar, &ui::CommandButton::clicked, this, &FrmMotoristaFamilia::CmdFechar_Click);
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this, [this] {
        devolve();
        unload();
    });
    connect(CmdLimpar, &ui::CommandButton::clicked, this, &FrmMotoristaFamilia::CmdLimpar_Click);
}

void FrmMotoristaFamilia::Form_Load() {
    for (size_t i = 0; i < 6; ++i) {
        TxtNomes[i]->setText(registro_.nomes[i]->text());
        TxtDatas[i]->setText(registro_.datas[i]->text());
    }
    TxtTrabalho->setText(registro_.trabalho->text());
    TxtTelefoneT->setText(registro_.telefone->text());
    centreOnScreen();
    if (auto* campo = findChild<QWidget*>(campoInicial); campo && !campoInicial.isEmpty()) campo->setFocus();
}

void FrmMotoristaFamilia::devolve() {
    for (size_t i = 0; i < 6; ++i) {
        registro_.nomes[i]->setText(TxtNomes[i]->text());
        registro_.datas[i]->setText(TxtDatas[i]->text());
    }
    registro_.trabalho->setText(TxtTrabalho->text());
    registro_.telefone->setText(TxtTelefoneT->text());
}

void FrmMotoristaFamilia::CmdOk_Click() {
    devolve();
    unload();
}

// From the keyboard "Fechar" only tells how to close the window.
void FrmMotoristaFamilia::CmdFechar_Click() {
    Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>."));
}

// Only the fields here are emptied: the registry gets them on closing.
void FrmMotoristaFamilia::CmdLimpar_Click() {
    for (size_t i = 0; i < 6; ++i) {
        TxtNomes[i]->clear();
        TxtDatas[i]->setText(TxtDatas[i]->emptyText());
    }
    TxtTrabalho->clear();
    TxtTelefoneT->setText(TxtTelefoneT->emptyText());
    TxtNomes[0]->setFocus();
}

void FrmMotoristaFamilia::onEscape() {
    if (configuracao_.fechaDevolvendo) devolve();
    unload();
}
