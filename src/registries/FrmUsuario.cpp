#include "registries/FrmUsuario.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/PesquisaUsuario.h"
#include "core/Senhas.h"
#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QFont>
#include <QFrame>

#include <initializer_list>
#include <iterator>

namespace {

constexpr int Largura = 6015;
constexpr int AlturaCaixa = 315;
constexpr int EsquerdaCaixa = 1320;
constexpr int EsquerdaSenhaNova = 1800;
// Clear of its caption, "Confirma Senha:", the longest of the window.
constexpr int EsquerdaConfirmacao = 2040;

// The password row takes 600 twips more of the window when it is shown.
struct Disposicao {
    int alturaJanela;
    int alturaShape1;
    int topoMensagem;
    int topoBotoes;
};
constexpr Disposicao Compacta{4215, 2295, 2520, 2880};
constexpr Disposicao Expandida{4815, 2895, 3120, 3480};

constexpr qint16 Informacao = 64;
constexpr qint16 Critico = 16;
constexpr qint16 Exclamacao = 48;
constexpr qint16 PerguntaSimNao = 36;

const QString SenhaNaoConfere =
    QStringLiteral("ATENÇÃO!!! A senha informada não confere com a do usuário em evidência, VERIFIQUE.");
const QString ConfirmacaoIncorreta = QStringLiteral("A confirmação da senha não foi feita corretamente.");
const QString InstrucoesDeAlteracao = QStringLiteral("Agora siga as intruções abaixo:") + QString(23, u' ') +
                                      QStringLiteral("\n\r    1. Digite a senha atual deste usuário.") +
                                      QStringLiteral("\n\r    2. Confirme-a redigitando no campo.") +
                                      QStringLiteral("\n\r    3. Pressione o botão alterar.");

QFont courier() { return QFont(QStringLiteral("Courier New"), 9); }

ui::TextBox* caixa(QWidget* pai, const char* nome, int maximo, int topo, int largura, const QString& dica) {
    auto* c = new ui::TextBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMaxLength(maximo);
    c->setFont(courier());
    c->setDiscardLeadingSpace(true);
    c->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    ui::setGeometryTwips(*c, EsquerdaCaixa, topo, largura, AlturaCaixa);
    ui::setHint(*c, dica);
    return c;
}

ui::Label* rotulo(QWidget* pai, const QString& texto, int esquerda, int topo, bool fixa = true) {
    auto* r = new ui::Label(pai);
    r->setText(texto);
    if (fixa) r->setFont(courier());
    ui::setGeometryTwips(*r, esquerda, topo, 2400, 255);
    return r;
}

ui::CommandButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    ui::setHint(*b, dica);
    return b;
}

QFrame* moldura(QWidget* pai) {
    auto* f = new QFrame(pai);
    f->setFrameShape(QFrame::Box);
    // A frame only draws: the mouse over it is over the window.
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    return f;
}

bool semModificadores(Qt::KeyboardModifiers shift) {
    return !(shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

FrmUsuario::FrmUsuario(QWidget* parent) : ui::Form(parent) {
    setObjectName("FrmUsuario");
    setWindowTitle(QStringLiteral("Cadastro de Usuários"));
    ui::setWidthTwips(*this, Largura);
    criaControles();
    EscondeSenha();
}

FrmUsuario::~FrmUsuario() = default;

void FrmUsuario::criaControles() {
    Shape1 = moldura(this);
    ui::setGeometryTwips(*Shape1, 120, 120, Largura - 240, Compacta.alturaShape1);

    lblNome = rotulo(this, QStringLiteral("Nome...:"), 360, 390);
    TxtNome = caixa(this, "TxtNome", 30, 360, 3615, QStringLiteral("Digite aqui o nome do usuario."));
    TxtNome->setCaseMode(ui::TextBox::CaseMode::Proper);
    CmdPesqNome = botao(this, "CmdPesqNome", QStringLiteral("..."), QStringLiteral("Abre uma pesquisa de usuarios existentes."));
    ui::setGeometryTwips(*CmdPesqNome, 5040, 360, 735, AlturaCaixa);

    lblNivel = rotulo(this, QStringLiteral("Nível..:"), 360, 870);
    txtNivel = caixa(this, "txtNivel", 1, 840, 375, QStringLiteral("Digite aqui o nivel do usuario."));

    Shape2 = moldura(this);
    ui::setGeometryTwips(*Shape2, 360, 1320, Largura - 720, 855);
    Label1 = rotulo(this, QStringLiteral("1 - Acesso Geral"), 480, 1410, false);
    Label2 = rotulo(this, QStringLiteral("2 - Acesso Movimentaçoes"), 480, 1770, false);

    lblSenha = rotulo(this, QString(), 360, 2310);
    txtSenha = caixa(this, "txtSenha", 6, 2265, 1095, QStringLiteral("Digite aqui a senha do usuario."));
    txtSenha->setPasswordChar('*');
    lblConfSenha = rotulo(this, QStringLiteral("Confirma Senha:"), 360, 2685);
    txtConfSenha = caixa(this, "txtConfSenha", 6, 2640, 1095, QStringLiteral("Digite aqui a confirmação da usuario."));
    txtConfSenha->setPasswordChar('*');
    ui::setLeftTwips(*txtConfSenha, EsquerdaConfirmacao);
    RotuloSenhaAtual();

    CmdGravar = botao(this, "CmdGravar", QStringLiteral("Gravar"), QStringLiteral("Grava o registro em evidência na tela."));
    CmdAlterar = botao(this, "CmdAlterar", QStringLiteral("Alterar"), QStringLiteral("Grava as alterações feitas no registro em evidência."));
    CmdExcluir = botao(this, "CmdExcluir", QStringLiteral("Excluir"), QStringLiteral("Exclui o registro em evidência na tela."));
    CmdLimpar = botao(this, "CmdLimpar", QStringLiteral("Limpar"), QStringLiteral("Limpa todos os campos."));
    CmdFechar = botao(this, "CmdFechar", QStringLiteral("Fechar"), QStringLiteral("Fecha a tela atual."));

    Mensagem = new ui::Label(this);
    setHintLabel(Mensagem);

    ui::connectHandlersByName(*this);

    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, Mensagem,
            [this] { Mensagem->setText(QStringLiteral("Tela de Cadastro de Usuarios.")); });

    QWidget* ordem[] = {TxtNome, txtNivel, txtSenha, txtConfSenha, CmdGravar, CmdAlterar, CmdExcluir, CmdLimpar, CmdFechar, CmdPesqNome};
    ui::chainTabOrder(ordem);
}

void FrmUsuario::Form_Load() {
    AbreBancoDados();
    Sessao().BancoDados.openTableOrDefer(usuarios_, "Usuario");
    LimpaTela();
    centreOnScreen();
}

// ---- procedures of the window -------------------------------------------------

void FrmUsuario::LimpaTela() {
    TxtNome->setEnabled(true);
    txtNivel->setEnabled(true);
    NomeOriginal.clear();
    for (ui::TextBox* c : {TxtNome, txtNivel, txtSenha, txtConfSenha}) c->clear();
    // The focus leaves the password row before it is hidden, so that no box of
    // it takes the focus on the way.
    TxtNome->setFocus();
    BotoesInclusao();
    EscondeSenha();
    InclusaoIniciada = ConferindoSenha = SenhaConferida = EdicaoLiberada = ExclusaoIniciada = ConfirmacaoOk = false;
    mostrado_.esquece();
    cifraMostrada_.clear();
    RotuloSenhaAtual();
}

void FrmUsuario::GravaCampos() {
    usuarios_["Nome"] = TxtNome->text();
    usuarios_["Nivel"] = txtNivel->text();
    usuarios_["Senha"] = CifraSenha(txtSenha->text());
}

void FrmUsuario::BotoesInclusao() {
    CmdGravar->setEnabled(true);
    CmdAlterar->setEnabled(false);
    CmdExcluir->setEnabled(false);
    CmdLimpar->setEnabled(false);
}

void FrmUsuario::BotoesExistente() {
    CmdGravar->setEnabled(false);
    CmdAlterar->setEnabled(true);
    CmdExcluir->setEnabled(true);
    CmdLimpar->setEnabled(true);
}

void FrmUsuario::EscondeSenha() { posicionaSenha(false); }

void FrmUsuario::MostraSenha() { posicionaSenha(true); }

void FrmUsuario::posicionaSenha(bool mostra) {
    const Disposicao& d = mostra ? Expandida : Compacta;
    for (QWidget* w : std::initializer_list<QWidget*>{txtSenha, txtConfSenha, lblSenha, lblConfSenha}) w->setVisible(mostra);
    ui::setHeightTwips(*this, d.alturaJanela);
    ui::setHeightTwips(*Shape1, d.alturaShape1);
    ui::setGeometryTwips(*Mensagem, 120, d.topoMensagem, Largura - 240, 255);
    int esquerda = 120;
    for (ui::CommandButton* b : {CmdGravar, CmdAlterar, CmdExcluir, CmdLimpar, CmdFechar}) {
        ui::setGeometryTwips(*b, esquerda, d.topoBotoes, 1095, 495);
        esquerda += 1170;
    }
}

void FrmUsuario::RotuloSenhaNova() {
    lblSenha->setText(QStringLiteral("Senha Nova..:"));
    ui::setLeftTwips(*txtSenha, EsquerdaSenhaNova);
}

void FrmUsuario::RotuloSenhaAtual() {
    lblSenha->setText(QStringLiteral("Senha..:"));
    ui::setLeftTwips(*txtSenha, EsquerdaCaixa);
}

// ---- the boxes ----------------------------------------------------------------

// The window follows the name: an existing user or a new one. While a change
// is under way the name is being edited and looks nothing up.
void FrmUsuario::TxtNome_Change() {
    nomeNaoLido_ = false;
    if (TxtNome->text().isEmpty()) {
        CmdLimpar->setEnabled(false);
        return;
    }
    if (NomeOriginal.isEmpty()) {
        // A password given belongs to the name it was given for.
        SenhaConferida = false;
        // Told busy, the window stays as it was until the name is sought again.
        nomeNaoLido_ = mostraUsuario(TxtNome->text()) == Resposta::SemResposta;
        if (nomeNaoLido_) return;
    }
    CmdLimpar->setEnabled(true);
}

void FrmUsuario::TxtNome_LostFocus() {
    if (nomeNaoLido_ && NomeOriginal.isEmpty()) TxtNome_Change();
}

void FrmUsuario::TxtNome_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtNome->text().isEmpty()) {
        CmdPesqNome_Click();
        return;
    }
    // Told busy, the gesture ends there: the focus stays for another try.
    if (NomeOriginal.isEmpty()) {
        nomeNaoLido_ = mostraUsuario(TxtNome->text()) == Resposta::SemResposta;
        if (nomeNaoLido_) return;
    }
    // A name in the box, known or new, can always be cleared.
    CmdLimpar->setEnabled(true);
    focusNextChild();
}

void FrmUsuario::txtNivel_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        if (!txtNivel->text().isEmpty() && !nivelAceito()) return;
        focusNextChild();
        return;
    }
    const bool tecla = keyAscii < ui::vbKeySpace;
    const bool digito = keyAscii >= '1' && keyAscii <= '9';
    if (!tecla && !digito && keyAscii != '.') keyAscii = 0;
}

void FrmUsuario::txtSenha_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (txtSenha->text().isEmpty()) {
        mensagem(QStringLiteral("Este campo não pode ficar vazio."), Informacao);
        txtSenha->setFocus();
        return;
    }
    if (ConferindoSenha) confereSenha();
    focusNextChild();
}

void FrmUsuario::txtSenha_LostFocus() {
    if (!txtSenha->text().isEmpty() && !InclusaoIniciada) confereSenha();
}

void FrmUsuario::txtConfSenha_GotFocus() {
    if (txtSenha->text().isEmpty()) {
        mensagem(QStringLiteral("O campo referente a senha não deve ficar vazia."), Informacao);
        return;
    }
    if (ConferindoSenha && !SenhaConferida) senhaNaoConfere();
}

void FrmUsuario::txtConfSenha_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (txtConfSenha->text().isEmpty()) {
        mensagem(QStringLiteral("Este campo não pode ser vazio."), Informacao);
        LimpaTela();
        return;
    }
    if (txtConfSenha->text() != txtSenha->text()) {
        mensagem(QStringLiteral("A confirmação da senha não confere."), Informacao);
        LimpaTela();
        return;
    }
    ConfirmacaoOk = true;
    focusNextChild();
}

void FrmUsuario::txtConfSenha_LostFocus() {
    ConfirmacaoOk = !txtConfSenha->text().isEmpty() && txtConfSenha->text() == txtSenha->text();
}

// ---- the buttons --------------------------------------------------------------

void FrmUsuario::CmdPesqNome_Click() {
    LimpaTela();
    Sessao().UsuarioSelecionado.clear();
    PesquisaUsuario pesquisa;
    pesquisa.showModal();
    // Shown as if typed: the name box then looks the name up.
    TxtNome->setText(ui::TextBox::properCase(Sessao().UsuarioSelecionado));
}

// A new user takes two presses: the first only opens the password row.
void FrmUsuario::CmdGravar_Click() {
    if (!nomeENivelPreenchidos() || !nivelAceito()) return;
    if (!InclusaoIniciada) {
        mensagem(QStringLiteral("Agora digite a senha, confirme-a e grave o novo usuário."), Informacao);
        MostraSenha();
        CmdGravar->setEnabled(true);
        CmdLimpar->setEnabled(true);
        InclusaoIniciada = true;
        txtSenha->setFocus();
        return;
    }
    if (!senhaPreenchida()) return;
    if (!ConfirmacaoOk || txtConfSenha->text() != txtSenha->text()) {
        mensagem(ConfirmacaoIncorreta, Informacao);
        LimpaTela();
        return;
    }
    if (!gravaNovo()) return;
    LimpaTela();
}

// A change takes three presses: show the password row, confirm the current
// password, save the edited name, level and new password.
void FrmUsuario::CmdAlterar_Click() {
    if (!nomeENivelPreenchidos()) return;
    if (EdicaoLiberada) {
        gravaAlteracao();
        return;
    }
    if (!ConferindoSenha) {
        mensagem(InstrucoesDeAlteracao, Informacao);
        MostraSenha();
        BotoesExistente();
        TxtNome->setEnabled(false);
        txtNivel->setEnabled(false);
        CmdExcluir->setEnabled(false);
        ConferindoSenha = true;
        txtSenha->setFocus();
        return;
    }
    if (!senhaPreenchida()) return;
    if (txtConfSenha->text() != txtSenha->text()) {
        mensagem(ConfirmacaoIncorreta, Informacao);
        LimpaTela();
        return;
    }
    mensagem(QStringLiteral("Agora faça as alterações desejadas."), Informacao);
    ConferindoSenha = false;
    EdicaoLiberada = true;
    TxtNome->setEnabled(true);
    txtNivel->setEnabled(true);
    txtSenha->clear();
    txtConfSenha->clear();
    RotuloSenhaNova();
    NomeOriginal = TxtNome->text();
    TxtNome->setFocus();
}

// A delete takes two presses: show the password row, then delete the user
// whose password was given.
void FrmUsuario::CmdExcluir_Click() {
    if (!ExclusaoIniciada) {
        mensagem(QStringLiteral("Agora digite a senha, confirme-a e pressione excluir novamente para eliminar o re gistro atual."),
                 Informacao);
        MostraSenha();
        ConferindoSenha = true;
        CmdLimpar->setEnabled(true);
        ExclusaoIniciada = true;
        txtSenha->setFocus();
        CmdAlterar->setEnabled(false);
        return;
    }
    if (!SenhaConferida) {
        senhaNaoConfere();
        return;
    }
    mensagem(QStringLiteral("Elimina o registro atual?"), PerguntaSimNao);
    if (Sessao().MsgResposta != ui::vbYes) return;
    excluiConferido();
}

void FrmUsuario::CmdLimpar_Click() { LimpaTela(); }

void FrmUsuario::CmdFechar_Click() { unload(); }

// ---- keys and window state ----------------------------------------------------

void FrmUsuario::onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) {
    if (semModificadores(shift)) TeclaAtalho(QString::number(keyCode));
}

void FrmUsuario::changeEvent(QEvent* event) {
    ui::Form::changeEvent(event);
    const Qt::WindowStates fora = Qt::WindowMinimized | Qt::WindowMaximized;
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && (windowState() & fora))
        setWindowState(windowState() & ~fora);
}

// ---- helpers ------------------------------------------------------------------

void FrmUsuario::mensagem(const QString& texto, qint16 estilo) {
    Sessao().MsgEstilo = estilo;
    Sessao().MsgTexto = texto;
    MostraMensagem();
}

void FrmUsuario::senhaNaoConfere() {
    mensagem(SenhaNaoConfere, Critico);
    LimpaTela();
}

Resposta FrmUsuario::mostraUsuario(const QString& nome) {
    try {
        usuarios_.setIndex("Usuario1");
        usuarios_.seek({nome});
    } catch (const db::Error& erro) {
        // Unread, the user may well be stored: the window stays as it was.
        ContaErro(erro, {.estilo = Critico});
        return Resposta::SemResposta;
    }
    if (usuarios_.noMatch()) {
        mostrado_.esquece();
        cifraMostrada_.clear();
        txtNivel->clear();
        BotoesInclusao();
        return Resposta::NaoEncontrado;
    }
    mostrado_.guarda(usuarios_, usuarios_["Nome"].toString());
    // A password given for the row as it was is no longer this user's.
    if (usuarios_["Senha"].toString() != cifraMostrada_) SenhaConferida = false;
    cifraMostrada_ = usuarios_["Senha"].toString();
    txtNivel->setText(usuarios_["Nivel"].toString());
    BotoesExistente();
    return Resposta::Encontrado;
}

bool FrmUsuario::nomeENivelPreenchidos() {
    if (TxtNome->text().isEmpty()) {
        mensagem(QStringLiteral("O campo referente ao nome do usuário não deve ser vazio."), Informacao);
        TxtNome->setFocus();
        return false;
    }
    if (txtNivel->text().isEmpty()) {
        mensagem(QStringLiteral("O campo referente ao nível de acesso do usuário não deve ser vazio."), Informacao);
        txtNivel->setFocus();
        return false;
    }
    return true;
}

// The registry knows levels 1 and 2 only, however the level box was left.
bool FrmUsuario::nivelAceito() {
    const QString nivel = txtNivel->text();
    if (nivel == u"1" || nivel == u"2") return true;
    mensagem(QStringLiteral("Atenção!!! Nível inexistente."), Informacao);
    txtNivel->clear();
    txtNivel->setFocus();
    return false;
}

// A user without a password could never log in again.
bool FrmUsuario::senhaPreenchida() {
    if (!txtSenha->text().isEmpty()) return true;
    mensagem(QStringLiteral("O campo referente a senha não deve ser vazio."), Informacao);
    txtSenha->clear();
    txtSenha->setFocus();
    return false;
}

// Two users of one name could not tell their logins apart.
bool FrmUsuario::nomeTomado(const QString& nome) {
    usuarios_.setIndex("Usuario1");
    usuarios_.seek({nome});
    return !usuarios_.noMatch();
}

void FrmUsuario::confereSenha() {
    // Once given for this name the password stays given: another check could only confirm it.
    if (SenhaConferida) return;
    if (LocalizaUsuario(usuarios_, TxtNome->text(), txtSenha->text()) != Resposta::Encontrado) return;
    // Only the password of the user shown counts: not that of another user
    // typed into the name while a change is under way.
    SenhaConferida = !mostrado_.vazia() && usuarios_["Senha"].toString() == cifraMostrada_;
}

// The table on the user shown, when it is still stored as it was shown.
FrmUsuario::Recusa FrmUsuario::confereMostrado() {
    switch (mostrado_.confere(usuarios_, "Usuario1")) {
    case LinhaMostrada::Situacao::Igual: return Recusa::Nenhuma;
    case LinhaMostrada::Situacao::Alterada: return Recusa::UsuarioMudou;
    case LinhaMostrada::Situacao::Excluida: return Recusa::UsuarioExcluido;
    }
    return Recusa::UsuarioMudou;
}

// The checks and the write of one command in one write transaction, so that
// another desk cannot slip in between; a check that fails names its message,
// shown once the transaction is dropped. The screen keeps what was typed
// unless the write went through.
bool FrmUsuario::escreve(const std::function<Recusa()>& confere, const std::function<void()>& grava) {
    const db::Database& banco = Sessao().BancoDados;
    Recusa recusa = Recusa::Nenhuma;
    try {
        banco.beginTrans();
        recusa = confere();
        if (recusa == Recusa::Nenhuma) {
            grava();
            banco.commitTrans();
            return true;
        }
        banco.rollback();
    } catch (const db::Error& erro) {
        desfazEscrita();
        relataErro(erro);
        return false;
    }
    switch (recusa) {
    case Recusa::NomeTomado:
        mensagem(QStringLiteral("Atenção!!! Já existe um usuário com este nome."), Informacao);
        TxtNome->setFocus();
        break;
    case Recusa::UsuarioMudou: mensagem(RegistroAlterado().mensagem(), Critico); break;
    case Recusa::UsuarioExcluido: mensagem(RegistroExcluido().mensagem(), Exclamacao); break;
    case Recusa::Nenhuma: break;
    }
    return false;
}

void FrmUsuario::desfazEscrita() {
    try {
        if (usuarios_.editMode() != db::EditMode::None) usuarios_.cancelUpdate();
        Sessao().BancoDados.rollback();
    } catch (const db::Error&) {
        // A failed commit has already dropped the write.
    }
}

bool FrmUsuario::gravaNovo() {
    return escreve([this] { return nomeTomado(TxtNome->text()) ? Recusa::NomeTomado : Recusa::Nenhuma; },
                   [this] {
                       usuarios_.addNew();
                       GravaCampos();
                       usuarios_.update();
                   });
}

// The third press of a change: the edited name, level and new password go
// into the row of the user whose current password was given.
void FrmUsuario::gravaAlteracao() {
    if (!SenhaConferida) {
        senhaNaoConfere();
        return;
    }
    if (!nivelAceito() || !senhaPreenchida()) return;
    if (txtConfSenha->text() != txtSenha->text()) {
        mensagem(ConfirmacaoIncorreta, Informacao);
        LimpaTela();
        return;
    }
    const bool renomeia = TxtNome->text().compare(mostrado_.codigo(), Qt::CaseInsensitive) != 0;
    const bool gravou = escreve(
        [this, renomeia] {
            if (renomeia && nomeTomado(TxtNome->text())) return Recusa::NomeTomado;
            return confereMostrado();
        },
        [this] {
            usuarios_.edit();
            GravaCampos();
            usuarios_.update();
        });
    if (gravou) LimpaTela();
}

void FrmUsuario::excluiConferido() {
    const bool excluiu = escreve([this] { return confereMostrado(); },
                                 [this] { usuarios_.remove(); });
    if (excluiu) LimpaTela();
}

void FrmUsuario::relataErro(const db::Error& erro) {
    ContaErro(erro, {.estilo = Exclamacao});
}
