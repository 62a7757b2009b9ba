#include "core/FrmSenhaGeral.h"

#include "core/Mensagens.h"
#include "core/Senhas.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QFont>
#include <QFrame>
#include <QObject>

namespace {

constexpr int Largura = 3615;
constexpr int Altura = 1095;
constexpr int AcimaDoCentro = 210;

// The authorising level is lent to the handler that opened the dialog. The
// marker is posted for deferred deletion while that handler loads the dialog,
// so it goes only when control is back in that handler's event loop (the
// dialog's own loop never deletes it), and then the session's level returns.
// Dialogs opened one after another in the same handler share one loan.
struct NivelEmprestado {
    int marcadores = 0;
    QString daSessao;
};

NivelEmprestado& emprestimo() {
    static NivelEmprestado atual;
    return atual;
}

void guardaNivelDaSessao() {
    NivelEmprestado& e = emprestimo();
    if (e.marcadores++ == 0) e.daSessao = Sessao().NivelAtual;
    auto* marcador = new QObject;
    QObject::connect(marcador, &QObject::destroyed, [] {
        NivelEmprestado& e = emprestimo();
        if (--e.marcadores == 0) Sessao().NivelAtual = e.daSessao;
    });
    marcador->deleteLater();
}

ui::TextBox* caixa(QWidget* pai, const char* nome, int maximo, int topo, int largura) {
    auto* c = new ui::TextBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMaxLength(maximo);
    c->setFont(QFont(QStringLiteral("Courier New"), 9));
    c->setCaseMode(ui::TextBox::CaseMode::Proper);
    ui::setGeometryTwips(*c, 840, topo, largura, 315);
    return c;
}

ui::Label* rotulo(QWidget* pai, const QString& texto, int topo) {
    auto* r = new ui::Label(pai);
    r->setText(texto);
    ui::setGeometryTwips(*r, 180, topo + 45, 660, 255);
    return r;
}

}  // namespace

FrmSenhaGeral::FrmSenhaGeral(QWidget* parent) : ui::Form(parent) {
    setObjectName("FrmSenhaGeral");
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, Altura);

    Shp = new QFrame(this);
    Shp->setFrameShape(QFrame::Box);
    ui::setGeometryTwips(*Shp, 60, 60, Largura - 120, Altura - 120);

    lblNome = rotulo(this, QStringLiteral("Nome.:"), 180);
    TxtNome = caixa(this, "TxtNome", 30, 180, 2640);
    lblSenha = rotulo(this, QStringLiteral("Senha:"), 600);
    txtSenha = caixa(this, "txtSenha", 6, 600, 1095);
    txtSenha->setPasswordChar('*');

    ui::connectHandlersByName(*this);
    setTabOrder(TxtNome, txtSenha);
}

FrmSenhaGeral::~FrmSenhaGeral() = default;

void FrmSenhaGeral::Form_Load() {
    // The dialog has no caption of its own; an empty one would show the
    // program's file name in the bar. It names the firm, as the message boxes do.
    setWindowTitle(Sessao().MsgTitulo);
    centreOnScreen(0, AcimaDoCentro);
    Sessao().BancoDados.openTableOrDefer(usuarios_, "Usuario");
    Sessao().SenhaConfirmada = QStringLiteral("Nao");
    guardaNivelDaSessao();
    const QString nome = Sessao().UsuarioSelecionado;
    TxtNome->setText(nome);
    // A name handed over leaves only the password to type.
    (nome.isEmpty() ? TxtNome : txtSenha)->setFocus();
}

void FrmSenhaGeral::TxtNome_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtNome->text().isEmpty() || !nomeExiste()) return;
    txtSenha->setFocus();
}

void FrmSenhaGeral::TxtNome_LostFocus() {
    if (!isVisible() || TxtNome->text().isEmpty() || !nomeExiste()) return;
    Sessao().UsuarioSelecionado = TxtNome->text();
}

void FrmSenhaGeral::txtSenha_GotFocus() {
    if (TxtNome->text().isEmpty()) TxtNome->setFocus();
}

void FrmSenhaGeral::txtSenha_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (txtSenha->text().isEmpty()) return;
    const Resposta usuario = LocalizaUsuario(usuarios_, TxtNome->text(), txtSenha->text());
    // Unread, the password is neither right nor wrong: it is tried again once the file is free.
    if (usuario == Resposta::SemResposta) return;
    if (usuario == Resposta::NaoEncontrado) {
        recusa(QStringLiteral("Senha incorreta."));
        return;
    }
    Sessao().SenhaConfirmada = QStringLiteral("Sim");
    const db::Field nivel = usuarios_["Nivel"];
    Sessao().NivelAtual = nivel.isNull() ? QString() : QString::number(nivel.toInt());
    unload();
}

// An unknown name ends the attempt at once.
bool FrmSenhaGeral::nomeExiste() {
    try {
        usuarios_.setIndex("Usuario1");
        usuarios_.seek({TxtNome->text()});
    } catch (const db::Error& erro) {
        // Unread, the name may well be stored: the attempt goes on once the file is free.
        avisaFalha(erro);
        return false;
    }
    if (!usuarios_.noMatch()) return true;
    recusa(QStringLiteral("Nome de usuário inexistente."));
    return false;
}

void FrmSenhaGeral::avisaFalha(const db::Error& erro) { ContaErro(erro, {.estilo = 16}); }

void FrmSenhaGeral::recusa(const QString& texto) {
    Sessao().MsgEstilo = 64;
    Sessao().MsgTexto = texto;
    MostraMensagem();
    Sessao().SenhaConfirmada = QStringLiteral("Nao");
    unload();
}
