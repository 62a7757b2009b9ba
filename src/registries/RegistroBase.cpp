/*
 * Gives a registry window its controls, its code box handling and its database writes. The state
 * of the entry is read from which buttons are enabled, and setEstado moves it. Entering the code
 * box reads the next free code and proposes it; leaving or confirming the box decides what the
 * entry is. When another desk holds the file, the code stays unread, its judging is put off and
 * the write takes a code itself. Inserts, changes and checked deletions run in a transaction,
 * which is rolled back before the user is told what stopped it.
 */
#include "registries/RegistroBase.h"

#include "core/BancoDados.h"
#include "core/CpfCnpj.h"
#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "core/TeclaAtalho.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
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
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/JulgaAoSeguir.h"
#include "registries/Numeracao.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <vector>

namespace {

constexpr int LarguraBotao = 975;
constexpr int AlturaBotao = 375;
// In twips, like the two above: each button starts 1080 after the last and is 975 wide, which
// leaves a gap of 105.
constexpr int PassoBotao = 1080;

// Paints the icon at run time; a QPixmap needs the application object to exist, so this cannot
// feed a static.
QPixmap figuraAjuda() {
    QPixmap figura(ui::twipsToPixels(300), ui::twipsToPixels(300));
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(ui::qbColor(1));
    p.setPen(Qt::NoPen);
    p.drawEllipse(figura.rect().adjusted(1, 1, -1, -1));
    p.setPen(Qt::white);
    QFont fonte = p.font();
    fonte.setBold(true);
    p.setFont(fonte);
    p.drawText(figura.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return figura;
}

// An option that shows where the focus is and moves on with Enter, as the
// text boxes do.
class OpcaoQueAvanca : public QObject {
public:
    // A child of the option, so it goes when the option goes. The destination is a bare pointer
    // and must live as long as the option takes keys.
    OpcaoQueAvanca(ui::OptionButton& opcao, QWidget* destino) : QObject(&opcao), opcao_(opcao), destino_(destino) {
        opcao.installEventFilter(this);
    }

protected:
    // Focus changes are marked and passed on; only the press of Enter is consumed, by returning
    // true, so that the option itself does not see it.
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
            QFont fonte = opcao_.font();
            fonte.setUnderline(evento->type() == QEvent::FocusIn);
            opcao_.setFont(fonte);
        }
        if (evento->type() != QEvent::KeyPress) return false;
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
        destino_->setFocus();
        return true;
    }

private:
    ui::OptionButton& opcao_;
    QWidget* destino_;
};

}  // namespace

// The edit mode is asked only of a recordset that is open and not still waiting for its first use.
// insere and altera call this in their failure paths, so an error here is dropped and the rollback
// still follows.
void RegistroBase::cancelaEdicao(db::Recordset& rs) {
    try {
        if (rs.isOpen() && !rs.opensWhenUsed() && rs.editMode() != db::EditMode::None) rs.cancelUpdate();
    } catch (const db::Error&) {
        // Nothing was written; the row being prepared is dropped either way.
    }
}

namespace {

// Drops the open write; a failed commit has already dropped it.
void desfaz(const db::Database& banco) {
    // Called from catch blocks: a second db::Error let out here would leave the caller before it
    // shows its own message.
    try {
        banco.rollback();
    } catch (const db::Error&) {
        // The engine undoes an unfinished transaction when the connection ends.
    }
}

}  // namespace

RegistroBase::RegistroBase(ConfiguracaoJanela configuracao, QWidget* parent)
    : ui::Form(parent), janela_(std::move(configuracao)), proposta_(new PropostaDeCodigo(this)),
      aoSeguir_(new JulgaAoSeguir(this)) {
    // The parameter was moved into janela_, so from here on the settings must be read from
    // janela_.
    setObjectName(janela_.nome);
    setWindowTitle(janela_.titulo);
    criaControles();
}

// julga answers whether the box is settled. deixaCodigoPorJulgar, for one, answers false while the
// code's judgement is still pending.
void RegistroBase::julgaAoSeguir(ui::TextBox& caixa, std::function<bool()> julga) {
    aoSeguir_->espera(caixa, std::move(julga));
}

void RegistroBase::saiDeNovoAoSeguir(ui::TextBox& caixa) {
    // A next code still to read has the box left again already (see completaCodigoNovo).
    if (julgaCodigo_) return;
    // Emitting lostFocus runs all the handlers connected to that signal again, the window's own
    // included, without moving the focus. The box is held by reference and must outlive the wait.
    aoSeguir_->saiDeNovo(caixa, [&caixa] { emit caixa.lostFocus(); });
}

RegistroBase::~RegistroBase() = default;

void RegistroBase::criaControles() {
    ui::setWidthTwips(*this, janela_.largura);
    ui::setHeightTwips(*this, janela_.altura);

    Frame1 = new ui::Frame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setTitle(QStringLiteral("Dados"));
    // With topoBotoes at 5000, the frame ends at 4520, the message line runs from 4640 to 4895 and
    // the buttons start at 5000. The three are all placed from topoBotoes, so a change here has to
    // leave room for the other two.
    ui::setGeometryTwips(*Frame1, 120, 120, janela_.largura - 240, janela_.topoBotoes - 600);

    Mensagem = new ui::Label(this);
    Mensagem->setObjectName("Mensagem");
    ui::setGeometryTwips(*Mensagem, 120, janela_.topoBotoes - 360, janela_.largura - 240, 255);
    setHintLabel(Mensagem);
    ui::setHint(*this, janela_.dicaJanela);
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this, [this] { Mensagem->setText(janela_.dicaJanela); });

    // botao points to the member that will hold the button, so one loop both creates the button
    // and fills the member.
    struct Botao {
        ui::CommandButton** botao;
        const char* nome;
        const char* legenda;
        QString dica;
    };
    std::vector<Botao> botoes = {
        {&CmdGravar, "CmdGravar", "&Gravar", QStringLiteral("Grava o registro contido nos campos.")},
        {&CmdAlterar, "CmdAlterar", "&Alterar", QStringLiteral("Grava a alteração feita no registro.")},
        {&CmdExcluir, "CmdExcluir", "&Excluir", QStringLiteral("Exclui o registro contido nos campos.")},
        {&CmdLimpar, "CmdLimpar", "&Limpar", QStringLiteral("Limpa os campos da tela.")},
        {&CmdFechar, "CmdFechar", "&Fechar", janela_.dicaFechar},
    };
    // The fourth place puts it between Excluir and Limpar. The buttons then start at 120, 1200,
    // 2280, 3360, 4440 and 5520; without it Limpar moves up to 3360 and Fechar to 4440.
    if (janela_.imprime) botoes.insert(botoes.begin() + 3, Botao{&cmdImprimir, "cmdImprimir", "&Imprimir", QString()});
    int esquerda = 120;
    for (const Botao& b : botoes) {
        auto* botao = *b.botao = new ui::CommandButton(this);
        botao->setObjectName(b.nome);
        botao->setText(QString::fromUtf8(b.legenda));
        // In a dialog an auto-default button takes Enter as a click, while Enter here moves from
        // box to box.
        botao->setAutoDefault(false);
        if (!b.dica.isEmpty()) ui::setHint(*botao, b.dica);
        ui::setGeometryTwips(*botao, esquerda, janela_.topoBotoes, LarguraBotao, AlturaBotao);
        esquerda += PassoBotao;
    }
    // Runs once the buttons exist and bear their names. The photo buttons are made later, and
    // criaFoto connects them itself.
    ui::connectHandlersByName(*this);
    auto& mouseFechar = ui::MouseEvents::of(*CmdFechar);
    // With the mouse, the window unloads on the press or on the release, as configured;
    // CmdFechar_Click only shows the closing notice.
    connect(&mouseFechar, janela_.fechaAoPressionar ? &ui::MouseEvents::mouseDown : &ui::MouseEvents::mouseUp, this,
            &RegistroBase::CmdFechar_Mouse);

    if (!janela_.topicoAjuda.isEmpty()) {
        Image1 = new ui::PictureBox(this);
        Image1->setObjectName("Image1");
        Image1->setPicture(figuraAjuda());
        ui::setGeometryTwips(*Image1, janela_.largura - 480, 120, 300, 300);
        Image1->setCursor(Qt::PointingHandCursor);
        connect(&ui::MouseEvents::of(*Image1), &ui::MouseEvents::click, this, &RegistroBase::Image1_Click);
    }
    // Comes last because it touches the buttons made above. cmdImprimir may be absent, which
    // setEstado tests for; the other buttons it uses without a test.
    setEstado(EstadoRegistro::Ocioso);
}

ui::TextBox* RegistroBase::criaCaixa(QWidget* pai, const QString& nome, int maximo, const QString& dica) {
    auto* caixa = new ui::TextBox(pai);
    preparaCaixa(*caixa, nome);
    caixa->setMaxLength(maximo);
    if (!dica.isEmpty()) ui::setHint(*caixa, dica);
    return caixa;
}

ui::TextBox* RegistroBase::criaCaixa(QWidget* pai, const QString& nome, int maximo, const QString& dica, int esquerda,
                                     int topo, int largura) {
    ui::TextBox* caixa = criaCaixa(pai, nome, maximo, dica);
    ui::setGeometryTwips(*caixa, esquerda, topo, largura, 315);
    return caixa;
}

ui::TextBox* RegistroBase::criaCaixaAparada(QWidget* pai, const QString& nome, int maximo, const QString& dica,
                                            int esquerda, int topo, int largura) {
    ui::TextBox* caixa = criaCaixa(pai, nome, maximo, dica, esquerda, topo, largura);
    caixa->setDiscardLeadingSpace(true);
    return caixa;
}

void RegistroBase::preparaCaixa(ui::TextBox& caixa, const QString& nome) const {
    caixa.setObjectName(nome);
    caixa.setFont(QFont(QStringLiteral("Courier New"), 9));
    // Sets the colours the box takes when it is left. The two calls below give it the matching
    // white and black from the start, so a box not yet entered looks like one already left.
    caixa.setLeaveColours(janela_.coresDoSistemaAoSair ? ui::TextBox::LeaveColours::System
                                                        : ui::TextBox::LeaveColours::WhiteBackground);
    if (!janela_.coresDoSistemaAoSair) {
        caixa.setBackColor(ui::qbColor(15));
        caixa.setForeColor(ui::qbColor(0));
    }
}

ui::Label* RegistroBase::criaRotulo(QWidget* pai, const QString& texto, int esquerda, int topo, int largura) {
    auto* rotulo = new ui::Label(pai);
    rotulo->setText(texto);
    ui::setGeometryTwips(*rotulo, esquerda, topo, largura, 255);
    return rotulo;
}

ui::Label* RegistroBase::criaRotuloDeDados(QWidget* pai, const QString& nome, int esquerda, int topo, int largura) {
    auto* rotulo = new ui::Label(pai);
    rotulo->setObjectName(nome);
    rotulo->setFont(QFont(QStringLiteral("Courier New"), 9));
    // The label is 255 high and the boxes 315, so 30 twips down centres it beside a box given the
    // same topo.
    ui::setGeometryTwips(*rotulo, esquerda, topo + 30, largura, 255);
    return rotulo;
}

ui::MaskEdBox* RegistroBase::criaMascara(QWidget* pai, const QString& nome, const QString& mascara, int esquerda, int topo,
                                         int largura) {
    auto* caixa = new ui::MaskEdBox(pai);
    preparaCaixa(*caixa, nome);
    caixa->setMask(mascara);
    // The empty text depends on the mask, so the mask has to be set first.
    caixa->setText(caixa->emptyText());
    ui::setGeometryTwips(*caixa, esquerda, topo, largura, 315);
    return caixa;
}

ui::OptionButton* RegistroBase::criaOpcao(QWidget* pai, const QString& nome, const QString& legenda, const QString& dica,
                                          int esquerda, int topo, int largura) {
    auto* opcao = new ui::OptionButton(pai);
    opcao->setObjectName(nome);
    opcao->setText(legenda);
    ui::setHint(*opcao, dica);
    ui::setGeometryTwips(*opcao, esquerda, topo, largura, 255);
    return opcao;
}

// The pointer is not kept because the option owns the new object. Calling this twice for one
// option would install two filters.
void RegistroBase::opcaoAvancaPara(ui::OptionButton* opcao, QWidget* destino) { new OpcaoQueAvanca(*opcao, destino); }

// destino is asked at each Enter, so the target may depend on the state of the window at that
// moment. A null target leaves the focus where it is, but the key is swallowed all the same.
void RegistroBase::enterVaiPara(ui::TextBox* caixa, std::function<QWidget*()> destino) {
    connect(caixa, &ui::TextBox::keyPress, this, [destino = std::move(destino)](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        if (QWidget* alvo = destino()) alvo->setFocus();
    });
}

void RegistroBase::enterVaiPara(ui::TextBox* caixa, QWidget* destino) {
    enterVaiPara(caixa, [destino] { return destino; });
}

ui::CommandButton* RegistroBase::criaBotaoPesquisa(QWidget* pai, const QString& nome, const QString& dica, int esquerda,
                                                   int topo) {
    auto* botao = new ui::CommandButton(pai);
    botao->setObjectName(nome);
    botao->setText(QStringLiteral("..."));
    botao->setAutoDefault(false);
    ui::setHint(*botao, dica);
    ui::setGeometryTwips(*botao, esquerda, topo, 375, 315);
    return botao;
}

bool RegistroBase::tomaProximoCodigo(ui::TextBox& caixa, const QString& codigo) {
    // Written before the test, so the box is emptied even when the codes have run out. An empty
    // code has two meanings, and propostaNaoLida_ tells them apart: unread is accepted, exhausted
    // is refused with a message.
    escreveProposta(caixa, codigo);
    // Unread on a held file, the code is left to the write.
    if (!codigo.isEmpty() || propostaNaoLida_) return true;
    mensagem(MensagemCodigosEsgotados(), 16, true);
    return false;
}

bool RegistroBase::buscaProximoCodigo(qint64& codigo, const QString& tabela, const QString& campo) {
    return buscaProximoCodigo(codigo, [&] { return ProximoCodigo(Sessao().BancoDados, tabela, campo); });
}

bool RegistroBase::buscaProximoCodigo(qint64& codigo, const std::function<qint64()>& le) {
    // The flag belongs to the window, not to one box: it tells how the last read went.
    // escreveProposta reads it, so the read has to come right before the proposal it belongs to is
    // written.
    propostaNaoLida_ = !LeProximoCodigo(codigo, le, [this](const db::Error& erro) { reportaErro(erro); });
    return !propostaNaoLida_;
}

Resposta RegistroBase::procuraNumero(db::Recordset& tabela, const QString& indice, const QString& codigo,
                                     qint64& proposta) {
    const Resposta resposta = procura(tabela, indice, {codigo});
    // A code found stored cannot be proposed as free, so the proposal held in the caller's
    // variable is brought up to date with it.
    if (resposta == Resposta::Encontrado) PassaDoGravado(proposta, codigo);
    return resposta;
}

// Call it once per window: a second call would connect the same handlers again and run each of
// them twice. With a null box only the table, field and width are kept, and the TxtCodigo
// handlers, which use the box without a test, are left unconnected.
void RegistroBase::numeraPor(const QString& tabela, const QString& campo, int largura, ui::TextBox* caixa) {
    tabelaNumerada_ = tabela;
    campoNumerado_ = campo;
    larguraCodigo_ = largura;
    caixaCodigo_ = caixa;
    if (!caixa) return;
    connect(caixa, &QLineEdit::textChanged, this, &RegistroBase::TxtCodigo_Change);
    connect(&ui::MouseEvents::of(*caixa), &ui::MouseEvents::click, this, &RegistroBase::TxtCodigo_Click);
    connect(caixa, &ui::TextBox::gotFocus, this, &RegistroBase::TxtCodigo_GotFocus);
    connect(caixa, &ui::TextBox::lostFocus, this, &RegistroBase::TxtCodigo_LostFocus);
}

void RegistroBase::TxtCodigo_GotFocus() {
    // Clearing has to come before the proposal, or it would wipe the code just written.
    if (janela_.codigoLimpaAoEntrar) limpaTela();
    propoeCodigoNovo(*caixaCodigo_);
}

void RegistroBase::TxtCodigo_Click() { CmdLimpar_Click(); }

void RegistroBase::TxtCodigo_Change() { aceitaSoDigitos(*caixaCodigo_); }

void RegistroBase::TxtCodigo_LostFocus() { completaCodigoNovo(*caixaCodigo_); }

bool RegistroBase::BuscaCodigo() { return buscaProximoCodigo(NovoCodigo, tabelaNumerada_, campoNumerado_); }

QString RegistroBase::codigoNovo() const { return CodigoDaProposta(NovoCodigo, larguraCodigo_); }

void RegistroBase::propoeCodigoNovo(ui::TextBox& caixa) {
    // The box entered again judges anew what it is left with.
    julgaCodigo_ = nullptr;
    // The result is not tested: a failed read leaves propostaNaoLida_ set, and propoeCodigo
    // carries that into the box when the proposal is empty.
    BuscaCodigo();
    propoeCodigo(caixa, codigoNovo());
}

void RegistroBase::completaCodigoNovo(ui::TextBox& caixa) {
    // A code Enter kept unread is judged as Enter judges it once free:
    // leaving the box adds nothing to that.
    if (julgaCodigo_) return;
    // A code typed while the next code is unread (a held file) stays as
    // typed, to be judged once the next code is read: the box is left again,
    // its window's own leaving with it, as on a free file.
    if (NovoCodigo == SemProposta && !caixa.text().isEmpty()) {
        deixaCodigoPorJulgar(caixa, [&caixa] { emit caixa.lostFocus(); });
        return;
    }
    // A next code never read is read again as the box is left empty.
    if (caixa.text().isEmpty() && NovoCodigo == SemProposta) BuscaCodigo();
    completaCodigo(caixa, codigoNovo(), larguraCodigo_);
}

// Answers whether the caller may go on to treat the entry as new. With nothing pending the answer
// is true at once; while the next code cannot be read it is false, and the pending judgement is
// kept for another try.
bool RegistroBase::julgaCodigoDeixado() {
    if (!julgaCodigo_) return true;
    if (NovoCodigo == SemProposta && !BuscaCodigo()) return false;
    // Taken out and cleared before it runs: completaCodigoNovo returns early while a judgement is
    // pending, and the call may also leave a new one, which clearing afterwards would lose.
    const std::function<void()> julga = std::move(julgaCodigo_);
    julgaCodigo_ = nullptr;
    julga();
    // False when the judgement was put off again, or when it brought up a stored entry, which must
    // not be turned into a new one.
    return !julgaCodigo_ && estado() != EstadoRegistro::Existente;
}

void RegistroBase::deixaCodigoPorJulgar(ui::TextBox& caixa, std::function<void()> julga) {
    // Replaces any judgement already pending, so the last one left for the window counts.
    julgaCodigo_ = std::move(julga);
    // Judged as the clerk goes on once the file is free, before the save has to.
    julgaAoSeguir(caixa, [this] {
        julgaCodigoDeixado();
        return !julgaCodigo_;
    });
}

void RegistroBase::novoPeloCodigo(ui::TextBox& caixa) {
    // A code the held file kept unread is judged first, now that it may be read.
    if (!julgaCodigoDeixado()) return;
    // Never read, there is no next code to judge the box's by: the window's
    // own proposal, or one still to be made, is a new entry all the same,
    // whose write takes the code.
    if (NovoCodigo == SemProposta) {
        if (codigoProposto(caixa.text()) || PropostaPorFazer(caixa)) setEstado(EstadoRegistro::Novo);
        return;
    }
    const QString proximo = codigoNovo();
    // With 57 as the next code, 57 starts a new entry, 90 is replaced by 57 and starts one too,
    // and 40 leaves the state alone, as it may belong to a stored entry. The equality is of text,
    // so the box must already be at full width.
    if (caixa.text() == proximo) {
        setEstado(EstadoRegistro::Novo);
    } else if (caixa.text().toLongLong() > NovoCodigo) {
        caixa.setText(proximo);
        setEstado(EstadoRegistro::Novo);
    }
}

// Settles a typed code by looking it up. mostra gets the code at full width, shows the entry if it
// is stored, and its answer decides the rest.
void RegistroBase::confirmaCodigoNumerado(ui::TextBox& caixa, const std::function<Resposta(const QString&)>& mostra) {
    julgaCodigo_ = nullptr;
    const QString codigo = caixa.text();
    const QString completo = FormataCodigo(codigo.toLongLong(), larguraCodigo_);
    const bool lido = BuscaCodigo();
    // Three cases start a new entry without a lookup: an empty box, a code beyond the next free
    // one, and the proposal left untouched. With 57 next, 90 becomes 57, while 40 goes on to
    // mostra. The comparison counts only when the next code was read just now, since NovoCodigo
    // could otherwise be old.
    if (codigo.isEmpty() || (lido && codigo.toLongLong() > NovoCodigo) || codigoProposto(completo)) {
        escreveProposta(caixa, codigoNovo());
        setEstado(EstadoRegistro::Novo);
        return;
    }
    const Resposta resposta = mostra(completo);
    if (resposta == Resposta::Encontrado) PassaDoGravado(NovoCodigo, completo);
    if (resposta == Resposta::SemResposta) {
        codigoNaoLido();
        // Confirmed again as the entry goes on, once the file is free.
        deixaCodigoPorJulgar(caixa, [this, &caixa, mostra] { confirmaCodigoNumerado(caixa, mostra); });
    }
    // Only a firm "not found" goes on: it is a gap below the next code, and the entry starts under
    // the code typed. A failed lookup must not pass for a free code.
    if (resposta != Resposta::NaoEncontrado) return;
    caixa.setText(completo);
    setEstado(EstadoRegistro::Novo);
}

void RegistroBase::codigoNaoLido() { setEstado(EstadoRegistro::Ocioso); }

bool RegistroBase::recusaCodigosEsgotados(const ui::TextBox& caixa) {
    // A next code never read is no code that does not fit: the write takes one.
    if (!caixa.text().isEmpty() || NovoCodigo == SemProposta || !codigoNovo().isEmpty()) return false;
    mensagem(MensagemCodigosEsgotados(), 16, true);
    return true;
}

RegistroBase::Numerada RegistroBase::proximoCodigoEm(ui::TextBox& caixa) {
    return numeradaPela(caixa, tabelaNumerada_, campoNumerado_, larguraCodigo_, NovoCodigo);
}

void RegistroBase::gravouNumero(qint64& proposta, const QString& mostrado, const QString& gravado,
                                const QString& tambem) {
    // Both notices are joined so that the user closes one message, and empty ones are removed
    // first; with nothing to tell, no message appears.
    QStringList avisos{RegistraNumeroGravado(proposta, janela_.nomesDoNumero, mostrado, gravado), tambem};
    avisos.removeAll(QString());
    if (!avisos.isEmpty()) mensagem(avisos.join(QStringLiteral("\r\n")), 64);
}

QString RegistroBase::numeroProposto(const ui::TextBox& caixa) const {
    return codigoProposto(caixa.text()) ? caixa.text() : QString();
}

bool RegistroBase::codigoParaGravar(ui::TextBox& caixa, const std::function<QString()>& proximoLido) {
    // Asked before proximoLido runs, so the answer is about the box as the user left it.
    const bool proposto = codigoProposto(caixa.text());
    const QString proximo = proximoLido();
    // Unread on a held file: the write takes its code (the one shown when
    // it is still free, otherwise the next free one) or meets the file.
    if (proximo.isEmpty() && propostaNaoLida_) return true;
    // A proposal at or below the next code stays: with 57 shown and 60 next, the write still tries
    // 57. With 60 shown and 57 next, the box gets 57. A code that is not the window's own proposal
    // is replaced as well.
    if (proposto && !proximo.isEmpty() && caixa.text().toLongLong() <= proximo.toLongLong()) return true;
    return tomaProximoCodigo(caixa, proximo);
}

void RegistroBase::mostraCodigoDaGravacao(ui::TextBox& caixa, const std::function<QString()>& proximoLido) {
    const QString proximo = proximoLido();
    // An empty answer means there is no code to show, so the box is left as it is.
    if (!proximo.isEmpty()) escreveProposta(caixa, proximo);
}

void RegistroBase::mostraCodigoDaGravacao(ui::TextBox& caixa) {
    mostraCodigoDaGravacao(caixa, [this] { return BuscaCodigo() ? codigoNovo() : QString(); });
}

bool RegistroBase::permite(QString Session::*permissao) {
    if (VerificaAcesso(Sessao().*permissao)) return true;
    LimpaCampos();
    return false;
}

bool RegistroBase::confirmaExclusao(const QString& pergunta) {
    mensagem(pergunta, 36);
    return Sessao().MsgResposta == ui::vbYes;
}

void RegistroBase::aceitaSoDigitos(ui::TextBox& caixa) {
    const QString texto = caixa.text();
    // One character that is no digit empties the whole box, as with "12a". When this runs from
    // textChanged, clear() brings it back once with an empty text, for which all_of is true, so it
    // ends there.
    if (!std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); })) caixa.clear();
}

void RegistroBase::filtraDigitos(int& keyAscii) {
    const bool digito = keyAscii >= '0' && keyAscii <= '9';
    // Enter must pass so that handlers such as enterVaiPara can act on it, and backspace so that
    // the user can correct; other keys are dropped by setting the code to zero.
    if (!digito && keyAscii != ui::vbKeyBack && keyAscii != ui::vbKeyReturn) keyAscii = 0;
}

void RegistroBase::apagaSeNaoForNumero(ui::TextBox& caixa) {
    if (!caixa.text().isEmpty() && !br::isNumeric(caixa.text())) caixa.clear();
}

void RegistroBase::poeEmRepouso(std::initializer_list<ui::TextBox*> caixas) {
    for (ui::TextBox* caixa : caixas) {
        caixa->setBackColor(ui::qbColor(15));
        caixa->setForeColor(ui::qbColor(0));
    }
}

void RegistroBase::poeEmRepouso(const ColunasDoRegistro& colunas) {
    for (QWidget* controle : ordemDeEntrada(colunas))
        if (auto* caixa = qobject_cast<ui::TextBox*>(controle)) poeEmRepouso({caixa});
}

void RegistroBase::propoeCodigo(ui::TextBox& caixa, const QString& proposta) {
    escreveProposta(caixa, proposta);
    // A proposal alone begins no entry, so saving stays disabled until the code is confirmed.
    // Selecting the text lets a typed code replace the proposal.
    setEstado(EstadoRegistro::Ocioso);
    caixa.selectAll();
}

void RegistroBase::escreveProposta(ui::TextBox& caixa, const QString& proposta) {
    proposta_->escreve(caixa, proposta, propostaNaoLida_);
}

// Marks the box as waiting for the write whatever the last read did, so PropostaPorFazer answers
// true for it until some text is put in.
void RegistroBase::deixaPropostaAGravacao(ui::TextBox& caixa) { proposta_->escreve(caixa, QString(), true); }

bool RegistroBase::codigoProposto(const QString& codigo) const { return proposta_->proposto(codigo); }

void RegistroBase::completaCodigo(ui::TextBox& caixa, const QString& proposta, int largura) {
    if (caixa.text().isEmpty())
        caixa.setText(proposta);
    else
        caixa.setText(FormataCodigo(caixa.text().toLongLong(), largura));
}

bool RegistroBase::focaSeVazia(ui::TextBox& caixa) {
    if (!caixa.text().isEmpty()) return false;
    caixa.setFocus();
    return true;
}

void RegistroBase::recusaAlteracaoIlegal() {
    mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer modificações ou "
                            "exclusão no mesmo registro."),
             16);
}

void RegistroBase::avisaRegistroMudado() { mensagem(RegistroAlterado().mensagem(), 16, true); }

void RegistroBase::avisaRegistroExcluido() { mensagem(RegistroExcluido().mensagem(), 48, true); }

void RegistroBase::recusaExclusaoIlegal() {
    mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar o codigo e tentar fazer modificações ou exclusão no "
                            "mesmo registro."),
             16);
}

void RegistroBase::encerraComando(bool limpaComCores) {
    if (limpaComCores)
        LimpaCamposFoco();
    else
        LimpaCampos();
    setEstado(EstadoRegistro::Ocioso);
}

void RegistroBase::CmdLimpar_Click() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
}

void RegistroBase::CmdFechar_Click() {
    Mensagem->setText(janela_.avisoFechar);
}

void RegistroBase::CmdFechar_Mouse() { unload(); }

void RegistroBase::Image1_Click() {
    Sessao().OrigemChamada = janela_.topicoAjuda;
    // The help form is modal, so the topic must be set before this call, and clearing it
    // afterwards cannot take it from a form still open.
    ui::showModalForm(QStringLiteral("FrmHelp"));
    Sessao().OrigemChamada.clear();
}

// There is no separate state variable. Enabling one of these buttons other than through setEstado
// would change what this returns, and with it what the code judging decides.
EstadoRegistro RegistroBase::estado() const {
    if (CmdGravar->isEnabled()) return EstadoRegistro::Novo;
    if (CmdAlterar->isEnabled()) return EstadoRegistro::Existente;
    return EstadoRegistro::Ocioso;
}

void RegistroBase::setEstado(EstadoRegistro estado) {
    CmdGravar->setEnabled(estado == EstadoRegistro::Novo);
    CmdAlterar->setEnabled(estado == EstadoRegistro::Existente);
    CmdExcluir->setEnabled(estado == EstadoRegistro::Existente);
    if (cmdImprimir) cmdImprimir->setEnabled(estado == EstadoRegistro::Existente);
    CmdLimpar->setEnabled(estado != EstadoRegistro::Ocioso);
}

// Text and style reach MostraMensagem through the session, and the answer comes back there in
// MsgResposta. Read it before another message is shown, since all messages share it.
void RegistroBase::mensagem(const QString& texto, int estilo, bool bipa) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    if (bipa && janela_.bipaNasMensagens) Beep();
    MostraMensagem();
}

bool RegistroBase::pergunta(const QString& texto) {
    mensagem(texto, 36, true);
    return Sessao().MsgResposta == ui::vbYes;
}

void RegistroBase::reportaErro(const db::Error& erro) {
    ContaErro(erro, {.bipa = janela_.bipaNasMensagens});
}

namespace {

// The index is chosen before the seek, which searches by it. A failed read gives SemResposta and
// not NaoEncontrado, so that callers do not start a new entry under a code that may be stored.
Resposta procuraNa(db::Recordset& tabela, const QString& indice, const QVariantList& chave,
                   const std::function<void(const db::Error&)>& reporta) {
    try {
        tabela.setIndex(indice);
        tabela.seek(chave);
        return tabela.noMatch() ? Resposta::NaoEncontrado : Resposta::Encontrado;
    } catch (const db::Error& erro) {
        reporta(erro);
        return Resposta::SemResposta;
    }
}

}  // namespace

Resposta RegistroBase::procura(db::Recordset& tabela, const QString& indice, const QVariantList& chave) {
    return procuraNa(tabela, indice, chave, [this](const db::Error& erro) { reportaErro(erro); });
}

Resposta RegistroBase::procuraProposta(db::Recordset& tabela, const QString& indice, const QString& codigo) {
    return procuraNa(tabela, indice, {codigo}, [this](const db::Error& erro) {
        // A file held by another desk is passed over in silence, as the proposal can be made
        // later; the caller still gets SemResposta and must handle it.
        if (!erro.heldByAnotherDesk()) reportaErro(erro);
    });
}

bool RegistroBase::abreBanco() {
    try {
        AbreBancoDados();
        return true;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        // Another desk holding the file kept only the settings from being
        // read: the file is open, and the window's tables open themselves
        // once it is free.
        return erro.heldByAnotherDesk() && Sessao().BancoDados.isOpen();
    }
}

db::Recordset RegistroBase::abreTabela(const QString& tabela, const QString& indice) {
    db::Recordset rs;
    abreTabelas([&] {
        Sessao().BancoDados.openTableOrDefer(rs, tabela, indice);
    });
    // Returned whether or not the opening worked, as the result of abreTabelas is not passed on.
    // The error has been shown by then, and a caller that needs to know must ask the recordset.
    return rs;
}

bool RegistroBase::abreTabelas(const std::function<void()>& abre) {
    return abreTabelas(std::vector<std::function<void()>>{abre});
}

// One attempt: the engine has waited its time for a held file already.
bool RegistroBase::abreTabelas(const std::vector<std::function<void()>>& aberturas) {
    try {
        Sessao().BancoDados.openEach(aberturas);
        return true;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.bipa = janela_.bipaNasMensagens});
        return false;
    }
}

// Gives Gravada once committed, Recusada when confere said no, Repetir when it failed before the
// row was filled and the user chose to try again, and NaoGravada otherwise. Apart from a refusal
// by confere, the user has already been told of the failure.
RegistroBase::Gravacao RegistroBase::insere(db::Recordset& rs, const std::function<void(db::Recordset&)>& preenche,
                                            const PerguntaRepetir& perguntaRepetir, const std::optional<Numerada>& numerada,
                                            const Conferencia& confere) {
    const db::Database& banco = Sessao().BancoDados;
    try {
        // Has its own try block because nothing needs undoing if the transaction does not start.
        banco.beginTrans();
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return Gravacao::NaoGravada;
    }
    bool preparada = false;
    // A code the write took in place of the one shown goes back to its box
    // unless it is stored: the next save tries the code shown again, and
    // tells the clerk when another desk took it.
    bool tomado = false;
    try {
        // The guard lives inside the try block, so when an exception passes, the box has its old
        // code back before a catch body shows a message.
        auto desfeito = qScopeGuard([&] {
            if (tomado) numerada->toma(numerada->primeiro);
        });
        // The checks run inside the transaction, next to the write they protect. A
        // CodigoNaoCadastrado thrown here reaches its own catch below, which undoes and explains.
        ExigeCadastradosEm(*this);
        exigeCodigosProprios();
        if (confere && !confere()) {
            desfaz(banco);
            return Gravacao::Recusada;
        }
        QString gravado;
        if (numerada) {
            gravado = InsereComProximoCodigo(banco, rs, numerada->serie, numerada->primeiro, [&](db::Recordset& linha) {
                // The code goes into the box before preenche runs, so a preenche that reads its
                // values from the boxes stores the code really taken.
                numerada->toma(linha[numerada->serie.campo].toString());
                tomado = true;
                preenche(linha);
                preparada = true;
            });
        } else {
            rs.addNew();
            preenche(rs);
            // Marks the border between the two kinds of failure: an error in addNew or preenche
            // may be tried again, while one in update or commit is only reported.
            preparada = true;
            rs.update();
        }
        banco.commitTrans();
        // Dismissed only after the commit, when the code taken is really stored and has to stay in
        // the box. The notice below also waits for this, so no message keeps the transaction open.
        desfeito.dismiss();
        if (numerada) gravouNumero(*numerada->proposta, numerada->primeiro, gravado);
        return Gravacao::Gravada;
    } catch (const CodigoNaoCadastrado& recusa) {
        // The same order in each catch: drop the row, roll back, then speak. A message waits for
        // the user, and shown earlier it would keep the transaction open meanwhile.
        cancelaEdicao(rs);
        desfaz(banco);
        AvisaNaoCadastrado(recusa);
        return Gravacao::NaoGravada;
    } catch (const CodigosEsgotados&) {
        cancelaEdicao(rs);
        desfaz(banco);
        mensagem(MensagemCodigosEsgotados(), 16, true);
        return Gravacao::NaoGravada;
    } catch (const db::Error& erro) {
        cancelaEdicao(rs);
        desfaz(banco);
        if (!preparada) return perguntaRepetir(erro) ? Gravacao::Repetir : Gravacao::NaoGravada;
        reportaErro(erro);
        return Gravacao::NaoGravada;
    }
}

RegistroBase::Numerada RegistroBase::numeradaPela(ui::TextBox& caixa, const QString& tabela, const QString& campo,
                                                 int largura, qint64& proposta) {
    // The text is read now, as the code shown when saving began. The box and the proposal are held
    // by reference and by pointer, so both must outlive the write.
    return {{tabela, campo, largura}, caixa.text(), [&caixa](const QString& codigo) { caixa.setText(codigo); },
            &proposta};
}

FalhaDoComando RegistroBase::perguntaDeGravacao(const QString& primeiraLinha, const QString& pergunta) const {
    return {.texto = primeiraLinha + QStringLiteral("\r\n'%1'\r\n") +
                     (pergunta.isEmpty() ? janela_.perguntaRepetir : pergunta),
            .estilo = 20};
}

bool RegistroBase::perguntaRepetirGravacao(const QString& primeiraLinha, const db::Error& erro,
                                           const QString& pergunta) {
    return TentaDeNovo(erro, perguntaDeGravacao(primeiraLinha, pergunta)) == RespostaAoErro::Repete;
}

RegistroBase::Gravacao RegistroBase::gravaRegistroNovo(db::Recordset& rs,
                                                       const std::function<void(db::Recordset&)>& preenche,
                                                       const QString& primeiraLinha, const std::optional<Numerada>& numerada,
                                                       const Conferencia& confere) {
    const Gravacao gravacao = insere(
        rs, preenche, [this, &primeiraLinha](const db::Error& erro) { return perguntaRepetirGravacao(primeiraLinha, erro); },
        numerada, confere);
    // The save has been handed over for another run, so a caller that gets Repetir has nothing
    // more to do for this attempt.
    if (gravacao == Gravacao::Repetir) repeteGravacao();
    return gravacao;
}

void RegistroBase::repeteGravacao() {
    // Repeats the whole save command and not just the insert, so the checks that the window makes
    // in CmdGravar_Click run again.
    repeteGravacao_.executa([this] { CmdGravar_Click(); });
}

void RegistroBase::excluiNumerado(db::Recordset& rs, ui::TextBox& caixa, const QString& indice,
                                  const LinhaMostrada& mostrada, const QString& pergunta) {
    if (!confirmaExclusao(pergunta)) {
        encerraComando(true);
        return;
    }
    if (caixa.text().isEmpty()) {
        recusaExclusaoIlegal();
        BuscaCodigo();
        encerraComando(true);
        return;
    }
    // Deletes only when the code in the box is still that of the row shown. If the two differ,
    // nothing is deleted and the screen is just cleared.
    if (!mostrada.vazia() && mostrada.codigo() == caixa.text()) {
        // On failure the screen stays as it is, so the user can try again. After a deletion the
        // next code is read anew, as the deleted row may have changed it.
        if (!excluiMostrada(rs, indice, mostrada, Entrada::Registro)) return;
        BuscaCodigo();
    }
    encerraComando(true);
}

bool RegistroBase::altera(db::Recordset& rs, const std::function<void(db::Recordset&)>& preenche,
                          const Conferencia& confere, const std::vector<CaixaDeRegistro*>& soAsCaixas) {
    const db::Database& banco = Sessao().BancoDados;
    try {
        // A failure here lands in the same catch as the rest; with no transaction open, the
        // rollback that follows may fail, and desfaz absorbs that.
        banco.beginTrans();
        // With a list given, only those boxes are checked and exigeCodigosProprios is skipped; an
        // empty list means the whole window.
        if (soAsCaixas.empty()) {
            ExigeCadastradosEm(*this);
            exigeCodigosProprios();
        } else {
            for (CaixaDeRegistro* caixa : soAsCaixas) caixa->exigeCadastrado();
        }
        if (confere && !confere()) {
            desfaz(banco);
            return false;
        }
        // Edits the row on which rs stands. A confere that looks the row up through rs must
        // therefore run first, and without one the caller must have placed rs already.
        rs.edit();
        preenche(rs);
        rs.update();
        banco.commitTrans();
        return true;
    } catch (const CodigoNaoCadastrado& recusa) {
        cancelaEdicao(rs);
        desfaz(banco);
        AvisaNaoCadastrado(recusa);
        return false;
    } catch (const db::Error& erro) {
        cancelaEdicao(rs);
        desfaz(banco);
        reportaErro(erro);
        return false;
    }
}

RegistroBase::Alteracao RegistroBase::alteraNumerado(db::Recordset& rs, const QString& indiceDoCodigo,
                                                     const LinhaMostrada& mostrada, const ui::TextBox& caixa,
                                                     const std::function<void(db::Recordset&)>& preenche,
                                                     const std::function<bool()>& nomeDeOutro,
                                                     const QString& nomeRepetido) {
    // Feita doubles as "no refusal so far": the check below accepts the change only while the
    // value is still this.
    Alteracao recusa = Alteracao::Feita;
    const bool alterou = altera(rs, preenche, [&] {
        // The first reason found wins: a name that belongs to another entry, then a code that is
        // not the shown row's, then a row changed or deleted since. The row comes last, which
        // leaves rs on it for the edit.
        if (nomeDeOutro && nomeDeOutro())
            recusa = Alteracao::NomeDeOutro;
        else if (mostrada.vazia() || mostrada.codigo() != caixa.text())
            recusa = Alteracao::Ilegal;
        else if (const LinhaMostrada::Situacao situacao = mostrada.confere(rs, indiceDoCodigo);
                 situacao != LinhaMostrada::Situacao::Igual)
            recusa = situacao == LinhaMostrada::Situacao::Excluida ? Alteracao::Apagada : Alteracao::Mudada;
        return recusa == Alteracao::Feita;
    });
    // The messages wait until altera has returned and rolled back, so none of them is shown inside
    // the transaction.
    if (recusa == Alteracao::NomeDeOutro) mensagem(nomeRepetido, 16, true);
    if (recusa == Alteracao::Ilegal) recusaAlteracaoIlegal();
    if (recusa == Alteracao::Mudada) avisaRegistroMudado();
    if (recusa == Alteracao::Apagada) avisaRegistroExcluido();
    if (recusa != Alteracao::Feita) return recusa;
    // Without a refusal, a false from altera is a failure that it has already reported, so nothing
    // is shown here.
    return alterou ? Alteracao::Feita : Alteracao::Falhou;
}

void RegistroBase::avisaLinhaMudada(LinhaMostrada::Situacao situacao, Entrada entrada) {
    if (situacao == LinhaMostrada::Situacao::Excluida)
        avisaRegistroExcluido();
    else if (entrada == Entrada::Registro)
        avisaRegistroMudado();
    else
        mensagem(QStringLiteral("Atenção!!! Este lançamento foi alterado por outro usuário depois de exibido nesta tela. "
                                "Verifique!!!"),
                 16, true);
}

RegistroBase::Conferencia RegistroBase::confereMostrada(db::Recordset& rs, const QString& indice,
                                                        const LinhaMostrada& linha,
                                                        std::optional<LinhaMostrada::Situacao>& situacao,
                                                        const Conferencia& alemDisso) {
    // All but alemDisso is captured by reference, so the check must be used while the caller's
    // variables live. situacao stays empty if the check never runs, and that is how linhaMudou
    // tells a database failure from a changed row. alemDisso is asked only when the row is
    // unchanged.
    return [&rs, &indice, &linha, &situacao, alemDisso] {
        situacao = linha.confere(rs, indice);
        return situacao == LinhaMostrada::Situacao::Igual && (!alemDisso || alemDisso());
    };
}

bool RegistroBase::linhaMudou(const std::optional<LinhaMostrada::Situacao>& situacao, Entrada entrada) {
    if (!situacao || situacao == LinhaMostrada::Situacao::Igual) return false;
    avisaLinhaMudada(*situacao, entrada);
    return true;
}

RegistroBase::AlteracaoDaMostrada RegistroBase::alteraMostrada(db::Recordset& rs, const QString& indice,
                                                               const LinhaMostrada& linha,
                                                               const std::function<void(db::Recordset&)>& preenche,
                                                               Entrada entrada, const Conferencia& confere) {
    // No row is shown, so there is nothing to compare; it is treated like a row that has been
    // deleted.
    if (linha.vazia()) {
        avisaRegistroExcluido();
        return AlteracaoDaMostrada::Apagada;
    }
    std::optional<LinhaMostrada::Situacao> situacao;
    bool recusada = false;
    const Conferencia confereAinda = [&] {
        // Kept apart from situacao, so that a refusal by the caller's own check can be told from a
        // changed row and from a database error.
        recusada = confere && !confere();
        return !recusada;
    };
    if (altera(rs, preenche, confereMostrada(rs, indice, linha, situacao, confereAinda)))
        return AlteracaoDaMostrada::Feita;
    if (linhaMudou(situacao, entrada))
        return situacao == LinhaMostrada::Situacao::Excluida ? AlteracaoDaMostrada::Apagada : AlteracaoDaMostrada::Mudada;
    return recusada ? AlteracaoDaMostrada::Recusada : AlteracaoDaMostrada::Falhou;
}

bool RegistroBase::alteraLancamento(db::Recordset& rs, const QString& indice, const LinhaMostrada& linha,
                                    const std::function<void(db::Recordset&)>& preenche) {
    return alteraMostrada(rs, indice, linha, preenche, Entrada::Lancamento) == AlteracaoDaMostrada::Feita;
}

bool RegistroBase::excluiLancamento(db::Recordset& rs, const QString& indice, const LinhaMostrada& linha) {
    // True also covers the user's no: it tells that the command is finished, not that a row was
    // deleted.
    if (!confirmaExclusao()) return true;
    return excluiMostrada(rs, indice, linha);
}

bool RegistroBase::excluiMostrada(db::Recordset& rs, const QString& indice, const LinhaMostrada& linha,
                                  Entrada entrada, const Conferencia& confere) {
    if (linha.vazia()) {
        avisaLinhaMudada(LinhaMostrada::Situacao::Excluida);
        // True here as well: the row is gone and the user has been told. False is left for a
        // changed row, a refusal by confere or an error.
        return true;
    }
    std::optional<LinhaMostrada::Situacao> situacao;
    if (exclui(rs, confereMostrada(rs, indice, linha, situacao, confere))) return true;
    linhaMudou(situacao, entrada);
    return false;
}

bool RegistroBase::excluiConferida(db::Recordset& rs, const Conferencia& confere) {
    std::optional<bool> conferida;
    if (exclui(rs, [&] {
            conferida = confere();
            return *conferida;
        }))
        return true;
    // A refusal counts as finished, so the method gives true for it. If the transaction did not
    // start, confere never ran, the optional is empty and the comparison is false, as for any
    // other failure.
    return conferida == false;
}

bool RegistroBase::exclui(db::Recordset& rs, const Conferencia& confere) {
    // Without a check, the row on which rs stands is removed directly, with no transaction opened
    // here. With one, check and removal share a transaction, so a refusal or an error undoes it.
    if (!confere) {
        try {
            rs.remove();
            return true;
        } catch (const db::Error& erro) {
            reportaErro(erro);
            return false;
        }
    }
    const db::Database& banco = Sessao().BancoDados;
    try {
        banco.beginTrans();
        if (!confere()) {
            desfaz(banco);
            return false;
        }
        rs.remove();
        banco.commitTrans();
        return true;
    } catch (const db::Error& erro) {
        desfaz(banco);
        reportaErro(erro);
        return false;
    }
}

QString RegistroBase::escolheEm(const QString& nomeJanela, QString Session::*variavel, const QString& entrada) {
    // Set before the window opens, so that a choice left there by an earlier call cannot come back
    // as the answer to this one.
    Sessao().*variavel = entrada;
    ui::showModalForm(nomeJanela);
    return Sessao().*variavel;
}

Resposta RegistroBase::cadastraEstado(ui::TextBox& caixa, const std::function<Resposta()>& procura) {
    if (!pergunta(QStringLiteral("ATENÇÃO!!! Este estado não está cadastro. Deseja cadastrar?")))
        return Resposta::NaoEncontrado;
    caixa.setText(escolheEm(QStringLiteral("FrmEstado"), &Session::CodigoSelecionadoEstado));
    // A chosen state is looked up like a typed one, and that answer is returned. With no choice
    // the focus goes back to the box for another try.
    if (!caixa.text().isEmpty()) return procura();
    caixa.setFocus();
    return Resposta::NaoEncontrado;
}

bool RegistroBase::teclaDaJanela(int& keyCode, std::initializer_list<ui::MaskEdBox*> datas) {
    if (ui::isFunctionKey(keyCode)) {
        // Read before TeclaAtalho runs, as the shortcut may open a window and move the focus away
        // from the date box that should get the date.
        QWidget* foco = QApplication::focusWidget();
        TeclaAtalho(QString::number(keyCode));
        Session& sessao = Sessao();
        for (ui::MaskEdBox* data : datas) {
            // A date is taken only after F2, only by the box that had the focus, and only if one
            // was chosen. It is then cleared from the session, so a later F2 cannot use it again.
            if (keyCode != ui::vbKeyF2 || foco != data || sessao.DataSelecionada.isEmpty()) continue;
            data->setText(sessao.DataSelecionada);
            sessao.DataSelecionada.clear();
        }
        // Every function key is consumed, even when no date was taken, so the caller must stop at
        // true.
        keyCode = 0;
        return true;
    }
    return false;
}

bool RegistroBase::aceitaDocumento(ui::MaskEdBox& caixa) {
    const bool cpf = caixa.mask() == MascaraCpf;
    // A mask that is neither of the two has no check digits to test, so the text is accepted as it
    // is.
    if (!cpf && caixa.mask() != MascaraCnpj) return true;
    if (ValidaCpfCnpj(DocumentoSemPontuacao(caixa.text()))) return true;
    mensagem(cpf ? QStringLiteral("( Cpf Informado não está Correto ) Você deseja passar o CPF mesmo assim?\"")
                 : QStringLiteral("( CNPJ Informado não está Correto ) Você deseja passar o CNPJ mesmo assim?"),
             68, true);
    // The user may keep a number that fails the check. Otherwise the box is emptied, with its mask
    // in place, and takes the focus back.
    if (Sessao().MsgResposta == ui::vbYes) return true;
    caixa.setText(caixa.emptyText());
    caixa.setFocus();
    return false;
}

bool RegistroBase::focaPrimeiroHabilitado(std::initializer_list<ui::CommandButton*> botoes) {
    for (ui::CommandButton* botao : botoes) {
        if (!botao->isEnabled()) continue;
        botao->setFocus();
        return true;
    }
    return false;
}

void RegistroBase::protegeEntrada(ui::TextBox* caixa, std::initializer_list<ui::TextBox*> requeridas,
                                  std::function<void()> aoEntrar) {
    connect(caixa, &ui::TextBox::gotFocus, this,
            [requeridas = std::vector<ui::TextBox*>(requeridas), aoEntrar = std::move(aoEntrar)] {
                for (ui::TextBox* requerida : requeridas) {
                    if (!requerida->text().isEmpty()) continue;
                    // The first empty box in the given order takes the focus, and aoEntrar does
                    // not run. If that box is protected too, its own check can send the focus
                    // further back.
                    requerida->setFocus();
                    return;
                }
                if (aoEntrar) aoEntrar();
            });
}

void RegistroBase::ordenaTabulacao(std::initializer_list<QWidget*> campos) {
    ordenaTabulacao(std::vector<QWidget*>(campos));
}

void RegistroBase::ordenaTabulacao(const std::vector<QWidget*>& campos) {
    QWidget* anterior = nullptr;
    auto segue = [&anterior](QWidget* proximo) {
        // Qt sets the tab order pair by pair, so each step links the last widget to the next. The
        // buttons follow the fields, and cmdImprimir is passed over where the window has none.
        if (anterior) setTabOrder(anterior, proximo);
        anterior = proximo;
    };
    for (QWidget* campo : campos) segue(campo);
    for (QWidget* botao : {CmdGravar, CmdAlterar, CmdExcluir, cmdImprimir, CmdLimpar, CmdFechar})
        if (botao) segue(botao);
}

// ---- the photo ----------------------------------------------------------------

namespace {

const QString FiltroFoto = QStringLiteral("Imagens  (*.jpg;*.jpeg;*.gif;*.bmp)|*.jpg;*jpeg;*.bmp;*.gif");
// Pictures larger than this are no photo of a person, and would only slow the window down.
constexpr qint64 TamanhoMaximoFoto = 16 * 1024 * 1024;
constexpr int LadoMaximoFoto = 10000;

QPixmap carregaFoto(const QString& caminho) {
    const QFileInfo arquivo(caminho);
    // Checks kind and size on disk before any of the file is read; a file of exactly 16777216
    // bytes still passes.
    if (caminho.isEmpty() || !arquivo.isFile() || arquivo.size() > TamanhoMaximoFoto) return {};
    QImageReader leitor(caminho);
    // The dimensions are asked before decoding, so a picture with a side over 10000 is refused
    // without its pixels being loaded. A format that cannot tell its size is refused too.
    const QSize tamanho = leitor.size();
    if (!tamanho.isValid() || tamanho.width() > LadoMaximoFoto || tamanho.height() > LadoMaximoFoto) return {};
    return QPixmap::fromImageReader(&leitor);
}

}  // namespace

void RegistroBase::criaFoto(int esquerda, int topo) {
    PictureBox = new ui::PictureBox(Frame1);
    PictureBox->setObjectName("PictureBox");
    PictureBox->setFrameShape(QFrame::Box);
    ui::setGeometryTwips(*PictureBox, esquerda, topo, 1800, 2400);
    lblArquivo = new ui::Label(Frame1);
    lblArquivo->setObjectName("lblArquivo");
    // Kept hidden because it is a store and not a caption: its text is the path of the photo, from
    // which mostraFoto loads the picture.
    lblArquivo->hide();
    CmdProcurarPic = new ui::CommandButton(Frame1);
    CmdProcurarPic->setObjectName("CmdProcurarPic");
    CmdProcurarPic->setText(QStringLiteral("Foto 3 X 4"));
    ui::setGeometryTwips(*CmdProcurarPic, esquerda, topo + 2460, 1800, 375);
    cmdLimparPic = new ui::CommandButton(Frame1);
    cmdLimparPic->setObjectName("cmdLimparPic");
    cmdLimparPic->setText(QStringLiteral("Limpar"));
    ui::setGeometryTwips(*cmdLimparPic, esquerda, topo + 2880, 1800, 375);
    for (ui::CommandButton* botao : {CmdProcurarPic, cmdLimparPic}) botao->setAutoDefault(false);
    connect(CmdProcurarPic, &ui::CommandButton::clicked, this, &RegistroBase::CmdProcurarPic_Click);
    connect(cmdLimparPic, &ui::CommandButton::clicked, this, &RegistroBase::cmdLimparPic_Click);
}

void RegistroBase::mostraFoto() {
    const QPixmap foto = carregaFoto(lblArquivo->text());
    // A null picture is passed on, which empties the frame. Any other is stretched to fill it,
    // without keeping its proportions.
    PictureBox->setPicture(foto.isNull() ? foto
                                         : foto.scaled(PictureBox->contentsRect().size(), Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation));
}

void RegistroBase::CmdProcurarPic_Click() {
    const QString caminho = ui::Desktop::current().openFileName(FiltroFoto);
    if (caminho.isEmpty()) return;
    const QString anterior = lblArquivo->text();
    lblArquivo->setText(caminho);
    mostraFoto();
    // mostraFoto leaves no picture when the file was refused, so the frame itself tells whether
    // the new path is usable. If not, the earlier path is put back and its picture loaded again
    // before the message.
    if (!PictureBox->picture().isNull()) return;
    lblArquivo->setText(anterior);
    mostraFoto();
    mensagem(QStringLiteral("Atenção!!! Este arquivo não é uma imagem que possa ser usada como foto. VERIFIQUE!!!"), 48,
             true);
}

void RegistroBase::cmdLimparPic_Click() {
    PictureBox->setPicture(QPixmap());
    // The path has to go with the picture, or the next mostraFoto would bring the photo back.
    lblArquivo->clear();
}
