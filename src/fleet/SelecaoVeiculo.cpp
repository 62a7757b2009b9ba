#include "fleet/SelecaoVeiculo.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFont>

namespace {

constexpr int Largura = 7575;

ui::CommandButton* botao(QWidget* pai, const char* nome, const QString& texto, int esquerda, int topo) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setAutoDefault(false);
    ui::setGeometryTwips(*b, esquerda, topo, 1215, 855);
    return b;
}

ui::Label* rotulo(QWidget* pai, const char* nome, const QString& texto, int esquerda, int topo, int largura) {
    auto* r = new ui::Label(pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setText(texto);
    r->setFont(QFont(QStringLiteral("Courier New"), 9));
    ui::setGeometryTwips(*r, esquerda, topo, largura, 255);
    return r;
}

}  // namespace

SelecaoVeiculo::SelecaoVeiculo(const QString& nome, const QString& titulo, int altura, QWidget* parent)
    : ui::Form(parent), topoBotoes_(altura - 975) {
    setObjectName(nome);
    setWindowTitle(QStringLiteral("Relatório Gerencial"));
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, altura);

    Descricao = new ui::Label(this);
    Descricao->setObjectName("Descricao");
    Descricao->setText(titulo);
    Descricao->setAlignment(Qt::AlignCenter);
    Descricao->setFont(QFont(QStringLiteral("Times New Roman"), 14));
    Descricao->setAutoFillBackground(true);
    QPalette cores = Descricao->palette();
    cores.setColor(QPalette::Window, ui::qbColor(7));
    cores.setColor(QPalette::WindowText, ui::qbColor(1));
    Descricao->setPalette(cores);
    ui::setGeometryTwips(*Descricao, 240, 240, 7095, 390);

    LblVeiculo = rotulo(this, "LblVeiculo", QStringLiteral("Veículo......:"), 240, 765, 1575);
    TxtVeiculo = new ui::TextBox(this);
    TxtVeiculo->setObjectName("TxtVeiculo");
    TxtVeiculo->setFont(QFont(QStringLiteral("Courier New"), 9));
    TxtVeiculo->setMaxLength(7);
    TxtVeiculo->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtVeiculo->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    // Wide enough for the seven characters of a plate in this font.
    ui::setGeometryTwips(*TxtVeiculo, 1800, 720, 880, 330);
    CmdVeiculo = new ui::CommandButton(this);
    CmdVeiculo->setObjectName("CmdVeiculo");
    CmdVeiculo->setText(QStringLiteral("..."));
    CmdVeiculo->setAutoDefault(false);
    CmdVeiculo->setFocusPolicy(Qt::NoFocus);
    ui::setGeometryTwips(*CmdVeiculo, 2700, 720, 375, 330);
    LblDescVeiculo = rotulo(this, "LblDescVeiculo", QString(), 3180, 765, 4215);

    CmdVideo = botao(this, "CmdVideo", QStringLiteral("&Vídeo"), 120, topoBotoes_);
    CmdLimpar = botao(this, "CmdLimpar", QStringLiteral("&Limpa"), 3240, topoBotoes_);
    CmdFechar = botao(this, "CmdFechar", QStringLiteral("Fecha"), 6240, topoBotoes_);

    connect(TxtVeiculo, &ui::TextBox::gotFocus, this, [this] { recomeca(); });
    connect(TxtVeiculo, &ui::TextBox::keyPress, this, &SelecaoVeiculo::TxtVeiculo_KeyPress);
    connect(TxtVeiculo, &ui::TextBox::lostFocus, this, &SelecaoVeiculo::TxtVeiculo_LostFocus);
    connect(TxtVeiculo, &QLineEdit::textChanged, this, [this] {
        if (TxtVeiculo->text().isEmpty()) LblDescVeiculo->clear();
    });
    connect(&ui::MouseEvents::of(*TxtVeiculo), &ui::MouseEvents::click, TxtVeiculo, &QLineEdit::clear);
    connect(CmdVeiculo, &ui::CommandButton::clicked, this, &SelecaoVeiculo::CmdVeiculo_Click);
    connect(CmdVideo, &ui::CommandButton::clicked, this, [this] { CmdVideo_Click(); });
    connect(CmdLimpar, &ui::CommandButton::clicked, this, [this] { LimpaCampos(); });
    // Only the mouse closes the window from this button.
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton botao) {
        if (botao == Qt::LeftButton) unload();
    });
}

SelecaoVeiculo::~SelecaoVeiculo() = default;

void SelecaoVeiculo::Form_Load() {
    try {
        TabelaVeiculo = Sessao().BancoDados.openTable(QStringLiteral("Veiculo"));
        TabelaVeiculo.setIndex(QStringLiteral("Veiculo1"));
    } catch (const db::Error& erro) {
        if (!TrataErro(erro)) aviso(erro.description());
        unload();
        return;
    }
    centreOnScreen(0, 200);
    TxtVeiculo->setFocus();
}

// Every key, with or without Shift, Ctrl or Alt, reaches the shortcuts.
void SelecaoVeiculo::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
    if (ui::isFunctionKey(keyCode)) onFunctionKey(keyCode, Qt::NoModifier);
    if (keyCode != ui::vbKeyEscape) return;
    keyCode = 0;
    unload();
}

void SelecaoVeiculo::aviso(const QString& texto) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = 16;
    sessao.MsgTexto = texto;
    MostraMensagem();
}

void SelecaoVeiculo::LimpaCampos() {
    TxtVeiculo->clear();
    TxtVeiculo->setFocus();
}

bool SelecaoVeiculo::procuraVeiculo(const QString& placa) {
    try {
        TabelaVeiculo.setIndex(QStringLiteral("Veiculo1"));
        TabelaVeiculo.seek({placa});
        if (TabelaVeiculo.noMatch()) return false;
    } catch (const db::Error& erro) {
        if (!TrataErro(erro)) aviso(erro.description());
        return false;
    }
    LblDescVeiculo->setText(TabelaVeiculo[QStringLiteral("caminhao")].toString());
    return true;
}

// The plate chosen in the lookup; an empty choice leaves the box empty.
void SelecaoVeiculo::escolheVeiculo() {
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoVeiculo.clear();
    ui::showModalForm(QStringLiteral("PesquisaVeiculoT"));
    TxtVeiculo->setText(sessao.CodigoSelecionadoVeiculo);
    if (TxtVeiculo->text().isEmpty()) {
        TxtVeiculo->setFocus();
        return;
    }
    if (procuraVeiculo(TxtVeiculo->text()))
        aposVeiculo()->setFocus();
    else
        TxtVeiculo->setFocus();
}

void SelecaoVeiculo::TxtVeiculo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtVeiculo->text().isEmpty()) {
        escolheVeiculo();
        return;
    }
    if (procuraVeiculo(TxtVeiculo->text())) {
        aposVeiculo()->setFocus();
        return;
    }
    aviso(QStringLiteral("ATENÇÃO!!! Este veículo não está cadastrado."));
    TxtVeiculo->clear();
}

void SelecaoVeiculo::TxtVeiculo_LostFocus() {
    if (TxtVeiculo->text().isEmpty() || procuraVeiculo(TxtVeiculo->text())) return;
    aviso(QStringLiteral("ATENÇÃO!!! Este veículo não está cadastrado."));
    TxtVeiculo->clear();
    TxtVeiculo->setFocus();
}

void SelecaoVeiculo::CmdVeiculo_Click() {
    TxtVeiculo->clear();
    recomeca();
    escolheVeiculo();
}

void SelecaoVeiculo::mostraRelatorio(ui::Form& relatorio) {
    relatorio.showModal();
    LimpaCampos();
}
