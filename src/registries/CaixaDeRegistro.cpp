/*
 * Runs text boxes that hold the code of a registry entry, and the check that a save makes of such
 * boxes. A code typed, looked up or newly registered goes through busca and consulta, which leave
 * tabela_ on the found row; codigoEncontrado and escreveEncontrado then fill the box and its
 * description. Each checked box carries a pointer to its ChecadaNaEscrita in a property, through
 * which LeCodigosGuardadosEm and ExigeCadastradosEm reach the boxes of a window. The first shows
 * messages and belongs before the transaction; EscreveComCodigos runs the second inside it.
 */
#include "registries/CaixaDeRegistro.h"

#include "core/Mensagens.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"

#include <QRegularExpression>

#include <algorithm>
#include <QSignalBlocker>

namespace {

int diz(const QString& texto, int estilo) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    MostraMensagem();
    return sessao.MsgResposta;
}

// The text box's tie to the check a write runs of it.
constexpr const char* PropriedadeDaCaixa = "caixaDeRegistro";

// The ties of a code row's controls to its box (see AmarraLinha).
constexpr const char* DescricaoDaLinha = "descricaoDaLinha";
constexpr const char* BotaoDaLinha = "botaoDaLinha";
constexpr const char* NomeDaLinha = "nomeDaLinha";

template <class Controle>
Controle* amarrado(const ui::TextBox& caixa, const char* propriedade) {
    return qobject_cast<Controle*>(caixa.property(propriedade).value<QObject*>());
}

// Accepts the ASCII digits only, and is true for empty text, which is why completa tests for that
// separately.
bool soDigitos(const QString& texto) {
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

ConfiguracaoCaixa CaixaDoAutorizador() {
    return {.tabela = QStringLiteral("Autorizacao"), .indice = QStringLiteral("Autorizacao1"),
            .campo = QStringLiteral("Nome"), .largura = 3,
            .pesquisa = QStringLiteral("PesquisaAutorizador"), .variavel = &Session::CodigoSelecionadoAutorizador,
            .cadastro = QStringLiteral("FrmAutorizadores"),
            .pergunta = QStringLiteral("Atenção!!! Este autorizador não está cadastro. Deseja cadastrar?"),
            .dicaCaixa = QStringLiteral("Digite aqui o código do autorizador ou Pressione <Enter> p/ consultar."),
            .dicaBotao = QStringLiteral("Abre uma janela de consulta de autorizadores cadastrados."),
            .saiSemAviso = true};
}

// The question has to end in "Deseja cadastrar?": a save that refuses the code shows it without
// these words, through SemOfertaDeCadastro, so the clerk then reads only that the bank is not
// registered.
ConfiguracaoCaixa CaixaDoBanco() {
    return {.tabela = QStringLiteral("Banco"), .indice = QStringLiteral("Banco1"), .campo = QStringLiteral("Nome"),
            .largura = 3,
            .pesquisa = QStringLiteral("PesquisaBanco"), .variavel = &Session::CodigoSelecionadoBanco,
            .cadastro = QStringLiteral("FrmBanco"),
            .pergunta = QStringLiteral("Atenção!!! Este banco não está cadastro. Deseja cadastrar?"),
            .dicaCaixa = QStringLiteral("Digite aqui o banco ou Pressione <Enter> p/ consultar."),
            .dicaBotao = QStringLiteral("Abre uma janela de consulta de bancos cadastrados.")};
}

ConfiguracaoCaixa CaixaDoHistorico() {
    return {.tabela = QStringLiteral("Historico"), .indice = QStringLiteral("historico1"),
            .campo = QStringLiteral("Descricao"), .largura = 3,
            .pesquisa = QStringLiteral("PesquisaHistorico"), .variavel = &Session::CodigoSelecionadoHistorico,
            .cadastro = QStringLiteral("FrmHistorico"),
            .pergunta = QStringLiteral("Atenção!!! Este historico não está cadastro. Deseja cadastrar?"),
            .dicaCaixa = QStringLiteral("Digite aqui o codigo do histórico ou Pressione <Enter> p/ consultar."),
            .dicaBotao = QStringLiteral("Abre uma janela de consulta de históricos cadastrados."),
            .saiSemAviso = true};
}

// The property holds a bare pointer to this object; once it is unset, checadasEm skips the box and
// RegistroDaCaixa gives nullptr.
ChecadaNaEscrita::~ChecadaNaEscrita() {
    if (caixaLigada_) caixaLigada_->setProperty(PropriedadeDaCaixa, QVariant());
}

void ChecadaNaEscrita::ligaNaEscrita(ui::TextBox& caixa) {
    caixaLigada_ = &caixa;
    // The address stored is that of the ChecadaNaEscrita part, so a reader must cast the void*
    // back to that type before going on to a derived one.
    caixa.setProperty(PropriedadeDaCaixa, QVariant::fromValue(static_cast<void*>(this)));
}

// pendente_ tells the write that the text still needs its check; a rule without
// escritaConfereODigitado sets it only when leaving the box could not read the table.
ConferidaAoSair::ConferidaAoSair(ui::TextBox& caixa, Regra regra) : regra_(std::move(regra)) {
    ligaNaEscrita(caixa);
    QObject::connect(&caixa, &QLineEdit::textChanged, &caixa, [this] { pendente_ = false; });
    // Told after the change the clerk made, and after what it set off (a completion).
    if (regra_.escritaConfereODigitado)
        QObject::connect(&caixa, &QLineEdit::textEdited, &caixa, [this] { pendente_ = true; });
}

ConferidaAoSair::Conferencia ConferidaAoSair::confere() {
    const Conferencia conferencia = regra_.aoSair();
    // Set after aoSair has run, because a text it writes into the box resets pendente_ through
    // textChanged.
    pendente_ = conferencia == Conferencia::NaoLida;
    return conferencia;
}

void ConferidaAoSair::exigeCadastrado() {
    if (!pendente_ || !regra_.naEscrita) return;
    if (std::optional<CodigoNaoCadastrado> recusada = regra_.naEscrita()) throw *recusada;
}

// Looks for a second row with the same value. The row under codigo itself is left out, so saving
// entry 007 with its value unchanged is not refused. Table and field names are placed in the
// statement because only values can be bound to it.
std::optional<CodigoNaoCadastrado> RecusaSeOutroTem(const QString& tabela, const QString& campo, const QString& valor,
                                                    const QString& codigo, const CodigoNaoCadastrado& recusa) {
    db::Recordset outro = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT codigo FROM %1 WHERE %2 = ? AND codigo <> ?").arg(tabela, campo), {valor, codigo});
    if (outro.eof()) return std::nullopt;
    return recusa;
}

// A pending text goes through the leaving rule again; only Aceita lets the save go on, and NaoLida
// keeps it pending.
bool ConferidaAoSair::leGuardado() { return !pendente_ || confere() == Conferencia::Aceita; }

CaixaDeRegistro::CaixaDeRegistro(Controles controles, ConfiguracaoCaixa configuracao)
    : c_(controles), cfg_(std::move(configuracao)) {
    ligaNaEscrita(*c_.caixa);
    c_.caixa->setMaxLength(cfg_.largura > 0 ? cfg_.largura : c_.caixa->maxLength());
    if (!cfg_.dicaCaixa.isEmpty()) ui::setHint(*c_.caixa, cfg_.dicaCaixa);
    if (c_.botao && !cfg_.dicaBotao.isEmpty()) ui::setHint(*c_.botao, cfg_.dicaBotao);
    // A code kept as typed may hold any character but a leading blank.
    if (cfg_.largura == 0) c_.caixa->setDiscardLeadingSpace(true);
}

CaixaDeRegistro::~CaixaDeRegistro() = default;

void CaixaDeRegistro::abre() { Sessao().BancoDados.openTableOrDefer(tabela_, cfg_.tabela); }

void CaixaDeRegistro::liga() {
    QObject::connect(c_.caixa, &QLineEdit::textChanged, c_.caixa, [this] { Change(); });
    QObject::connect(c_.caixa, &ui::TextBox::gotFocus, c_.caixa, [this] { GotFocus(); });
    QObject::connect(c_.caixa, &ui::TextBox::keyPress, c_.caixa, [this](int& k) { KeyPress(k); });
    QObject::connect(c_.caixa, &ui::TextBox::lostFocus, c_.caixa, [this] { LostFocus(); });
    if (c_.botao) QObject::connect(c_.botao, &ui::CommandButton::clicked, c_.botao, [this] { Click(); });
}

// With largura 3, "7" becomes "007" and "12345" keeps its last digits, "345"; "A1" and empty text
// come back unchanged.
QString CaixaDeRegistro::completa(const QString& codigo) const {
    if (cfg_.largura == 0 || !soDigitos(codigo) || codigo.isEmpty()) return codigo;
    return codigo.right(cfg_.largura).rightJustified(cfg_.largura, u'0');
}

QString CaixaDeRegistro::codigo() const { return completa(c_.caixa->text()); }

CaixaDeRegistro* RegistroDaCaixa(const QLineEdit& caixa) {
    const QVariant ligada = caixa.property(PropriedadeDaCaixa);
    return ligada.isValid() ? dynamic_cast<CaixaDeRegistro*>(static_cast<ChecadaNaEscrita*>(ligada.value<void*>()))
                            : nullptr;
}

QString CodigoDaCaixa(const QLineEdit& caixa) {
    const CaixaDeRegistro* registro = RegistroDaCaixa(caixa);
    return registro ? registro->codigo() : caixa.text();
}

// The search comes first and the box is rewritten only after an answer, so a table that cannot be
// read leaves the typed text alone. With calado the box's signals are held during setText, and its
// change handlers do not run.
Resposta ProcuraDispondo(QLineEdit& caixa, const QString& disposto, const std::function<Resposta(const QString&)>& procura,
                         bool calado) {
    const Resposta resposta = procura(disposto);
    if (resposta == Resposta::SemResposta) return resposta;
    const QSignalBlocker quieto(calado ? &caixa : nullptr);
    caixa.setText(disposto);
    return resposta;
}

// Both sides are compared completed: with width 3, a failed search for "007" marks a box showing
// "7". A failed search for some other code, such as a lookup's reply, does not mark it.
Resposta CaixaDeRegistro::busca(const QString& codigo) {
    Resposta resposta = Resposta::SemResposta;
    try {
        resposta = consulta(codigo) ? Resposta::Encontrado : Resposta::NaoEncontrado;
    } catch (const db::Error& erro) {
        ContaErro(erro);
    }
    // Only the box, showing what it found, reads a kept code: a window's own
    // check that finds it leaves it unread, for the write to complete.
    if (resposta == Resposta::SemResposta && !c_.caixa->text().isEmpty() &&
        completa(c_.caixa->text()) == completa(codigo))
        guardado_ = true;
    return resposta;
}

// Lets engine errors through, for busca to tell or for a write to stop on. The second index is
// tried only after the first finds nothing, and with the plain code, even where chave builds a
// longer key. pelaAlternativa_ must match the last seek, since codigoEncontrado chooses by it.
bool CaixaDeRegistro::consulta(const QString& codigo) {
    if (!tabela_.isOpen()) abre();
    pelaAlternativa_ = false;
    tabela_.setIndex(cfg_.indice);
    tabela_.seek(chave ? chave(codigo) : QVariantList{codigo});
    if (!tabela_.noMatch() || cfg_.indiceAlternativo.isEmpty()) return !tabela_.noMatch();
    tabela_.setIndex(cfg_.indiceAlternativo);
    tabela_.seek({codigo});
    pelaAlternativa_ = !tabela_.noMatch();
    return pelaAlternativa_;
}

// Runs inside the write: it throws instead of showing a message, and calls consulta rather than
// busca so that an engine error also stops the write. An empty box passes; this check does not ask
// for a code to be there.
void CaixaDeRegistro::exigeCadastrado() {
    if (cfg_.aceitaNaoCadastrado) return;
    const QString codigo = this->codigo();
    if (codigo.isEmpty()) return;
    if (!consulta(codigo)) throw CodigoNaoCadastrado{mensagemNaoCadastrado(), cfg_.bipaNaRecusa};
    if (regra)
        if (std::optional<CodigoNaoCadastrado> recusada = regra()) throw *recusada;
    // The write stores what the box shows: a code kept unread stores the
    // zeros and the name of the row this write reads.
    if (guardado_) completaComEncontrado(codigo);
}

// The save's counterpart of LostFocus for a code left unread, in the same order: fill the box,
// apply regra, then call aoEncontrar. A code not found stays in the box with guardado_ set, so the
// next save asks again.
bool CaixaDeRegistro::leGuardado() {
    if (!guardado_ || cfg_.aceitaNaoCadastrado) return true;
    const QString codigo = this->codigo();
    const Resposta resposta = busca(codigo);
    if (resposta == Resposta::SemResposta) return false;
    if (resposta == Resposta::NaoEncontrado) {
        AvisaNaoCadastrado({mensagemNaoCadastrado(), cfg_.bipaNaRecusa});
        return false;
    }
    completaComEncontrado(codigo);
    if (recusadoPelaRegra()) return false;
    if (aoEncontrar) aoEncontrar();
    return true;
}

bool CaixaDeRegistro::recusadoPelaRegra() {
    const std::optional<CodigoNaoCadastrado> recusada = regra ? regra() : std::nullopt;
    if (!recusada) return false;
    AvisaNaoCadastrado(*recusada);
    c_.caixa->clear();
    c_.caixa->setFocus();
    return true;
}

void CaixaDeRegistro::completaComEncontrado(const QString& codigo) {
    // The code goes in before the description, because Change empties the description whenever the
    // text becomes empty.
    c_.caixa->setText(codigoEncontrado(codigo));
    escreveEncontrado();
}

QString CaixaDeRegistro::mensagemNaoCadastrado() const {
    if (!cfg_.recusa.isEmpty()) return cfg_.recusa;
    if (!cfg_.recusaNoEnter.isEmpty()) return cfg_.recusaNoEnter;
    return SemOfertaDeCadastro(cfg_.pergunta);
}

// Cuts only an offer at the very end, together with the blanks before it; a question worded
// otherwise comes back whole.
QString SemOfertaDeCadastro(QString pergunta) {
    pergunta.remove(QRegularExpression(QStringLiteral("\\s*Deseja cadastrar\\?\\s*$")));
    return pergunta;
}

// Keeps the controls of a row on the box itself, so that LinhaDaCaixa can rebuild the row from the
// box alone. They go in as QObject*, the type amarrado reads, and an absent control is stored as
// null.
void AmarraLinha(const CaixaDeRegistro::Controles& linha) {
    linha.caixa->setProperty(DescricaoDaLinha, QVariant::fromValue(static_cast<QObject*>(linha.descricao)));
    linha.caixa->setProperty(BotaoDaLinha, QVariant::fromValue(static_cast<QObject*>(linha.botao)));
    linha.caixa->setProperty(NomeDaLinha, QVariant::fromValue(static_cast<QObject*>(linha.nome)));
}

CaixaDeRegistro::Controles LinhaDaCaixa(ui::TextBox* caixa) {
    return {.caixa = caixa, .descricao = amarrado<ui::Label>(*caixa, DescricaoDaLinha),
            .botao = amarrado<ui::CommandButton>(*caixa, BotaoDaLinha),
            .nome = amarrado<QLineEdit>(*caixa, NomeDaLinha)};
}

// Only the last part of the key counts as the code: a key of "0012" and an empty code passes
// unchecked. The caller must have opened tabela.
void ExigeCadastrado(db::Recordset& tabela, const QString& indice, const QVariantList& chave,
                     const QString& mensagem) {
    if (chave.isEmpty() || chave.back().toString().isEmpty()) return;
    tabela.setIndex(indice);
    tabela.seek(chave);
    if (tabela.noMatch()) throw CodigoNaoCadastrado{mensagem};
}

void ExigeECompletaCadastrado(db::Recordset& tabela, const QString& indice, QLineEdit& caixa, int largura,
                              const QString& mensagem, const std::function<void()>& mostraEncontrado) {
    if (caixa.text().isEmpty()) return;
    const QString codigo = largura > 0 ? CodigoDigitado(caixa.text(), largura) : caixa.text();
    ExigeCadastrado(tabela, indice, {codigo}, mensagem);
    caixa.setText(codigo);
    mostraEncontrado();
}

namespace {

std::vector<ChecadaNaEscrita*> checadasEm(const QWidget& janela) {
    std::vector<ChecadaNaEscrita*> checadas;
    for (ui::TextBox* caixa : janela.findChildren<ui::TextBox*>()) {
        const QVariant ligada = caixa->property(PropriedadeDaCaixa);
        if (!ligada.isValid()) continue;
        auto* checada = static_cast<ChecadaNaEscrita*>(ligada.value<void*>());
        // A box whose write does not use it (a bank left out of a payment in cash) is not judged.
        if (checada->julgadaNaEscrita()) checadas.push_back(checada);
    }
    return checadas;
}

}  // namespace

void ExigeCadastradosEm(const QWidget& janela) {
    for (ChecadaNaEscrita* checada : checadasEm(janela)) checada->exigeCadastrado();
}

bool LeCodigosGuardadosEm(const QWidget& janela) {
    const std::vector<ChecadaNaEscrita*> checadas = checadasEm(janela);
    // all_of stops at the first false, so the clerk gets one message at a time rather than one for
    // each box.
    return std::all_of(checadas.begin(), checadas.end(), [](ChecadaNaEscrita* c) { return c->leGuardado(); });
}

// Checks and write share one transaction, and the checks come first because they may also complete
// a code or a key that escrita then reads from the boxes. An exception from either leaves before
// commit.
void EscreveComCodigos(const QWidget& janela, const std::function<void()>& escrita) {
    db::Transaction transacao(Sessao().BancoDados);
    ExigeCadastradosEm(janela);
    escrita();
    transacao.commit();
}

void AvisaNaoCadastrado(const CodigoNaoCadastrado& recusa) {
    if (recusa.bipa) Beep();
    diz(recusa.mensagem(), 16);
}

QString CaixaDeRegistro::descricaoEncontrada() const { return campoEncontrado(cfg_.campo); }

QString CaixaDeRegistro::campoEncontrado(const QString& campo) const {
    try {
        return tabela_[campo].toString();
    } catch (const db::Error& erro) {
        // The row went away between the seek and the read: nothing to show.
        // A file another desk holds is no such answer.
        if (erro.heldByAnotherDesk()) throw;
        return {};
    }
}

// Valid only until the next seek. An entry found by the second index shows its own code from
// campoCodigo, not the text searched for.
QString CaixaDeRegistro::codigoEncontrado(const QString& procurado) const {
    return pelaAlternativa_ ? campoEncontrado(cfg_.campoCodigo) : completa(procurado);
}

void CaixaDeRegistro::escreveDescricao(const QString& texto) {
    if (c_.nome)
        c_.nome->setText(texto);
    else if (c_.descricao)
        c_.descricao->setText(texto);
}

void CaixaDeRegistro::escreveEncontrado() {
    guardado_ = false;
    escreveDescricao(descricaoEncontrada());
    if (!cfg_.campoDaTag.isEmpty()) escreveTag(campoEncontrado(cfg_.campoDaTag));
}

void CaixaDeRegistro::escreveTag(const QString& codigo) {
    // Empty text is stored as it is and not run through CodigoDigitado, so an empty tag means no
    // entry.
    c_.caixa->setProperty("Tag", codigo.isEmpty() ? codigo : CodigoDigitado(codigo, cfg_.larguraDaTag));
}

// Shows a code without judging it: regra, aoEncontrar and the focus are left out, and without a
// found row the box keeps its text.
Resposta CaixaDeRegistro::mostra(const QString& codigo) {
    const Resposta resposta = busca(codigo);
    if (resposta != Resposta::Encontrado) return resposta;
    c_.caixa->setText(codigoEncontrado(codigo));
    escreveEncontrado();
    return resposta;
}

void CaixaDeRegistro::avanca() { avancaPara(proximas); }

void CaixaDeRegistro::avancaPara(const std::vector<QWidget*>& lista) {
    for (QWidget* proxima : lista) {
        if (proxima->isEnabled() && proxima->isVisible()) {
            proxima->setFocus();
            return;
        }
    }
}

QString CaixaDeRegistro::abreJanela(const QString& nome, bool guardaVariavel, bool deixaResposta) {
    Session& sessao = Sessao();
    if (!guardaVariavel) sessao.*cfg_.variavel = QString();
    // Comes after the emptying, so a value it puts into the variable is still there when the
    // window opens.
    if (antesDeAbrir) antesDeAbrir();
    ui::showModalForm(nome);
    const QString resposta = sessao.*cfg_.variavel;
    if (cfg_.esvaziaAposUso && !guardaVariavel && !deixaResposta) sessao.*cfg_.variavel = QString();
    return resposta;
}

QString CaixaDeRegistro::pesquisa(bool guardaVariavel, bool deixaResposta) {
    return completa(codigoDaResposta(abreJanela(cfg_.pesquisa, guardaVariavel, deixaResposta)));
}

// Translates a reply that is some other key of the entry into its code. A key not found and a
// failed read both give empty text, which the callers take for no choice.
QString CaixaDeRegistro::codigoDaResposta(const QString& resposta) {
    if (cfg_.indiceDaResposta.isEmpty() || resposta.trimmed().isEmpty()) return resposta;
    try {
        if (!tabela_.isOpen()) abre();
        tabela_.setIndex(cfg_.indiceDaResposta);
        const QString chave = resposta.trimmed();
        tabela_.seek({cfg_.larguraDaTag > 0 ? CodigoDigitado(chave, cfg_.larguraDaTag) : chave});
        return tabela_.noMatch() ? QString() : tabela_[cfg_.campoCodigo].toString();
    } catch (const db::Error& erro) {
        ContaErro(erro);
        return {};
    }
}

void CaixaDeRegistro::recusa(const QString& texto, int estilo) {
    if (cfg_.bipaNaRecusa) Beep();
    diz(texto, estilo);
}

QString CaixaDeRegistro::cadastra() {
    const QString resposta = abreJanela(cfg_.cadastro);
    // The registry of a box with a hidden code hands back that code, as its lookup does.
    return completa(cfg_.campoDaTag.isEmpty() ? resposta : codigoDaResposta(resposta));
}

void CaixaDeRegistro::Change() {
    guardado_ = false;
    const QString texto = c_.caixa->text();
    // One character that is no digit, pasted for instance, empties the whole box. clear() enters
    // Change again with empty text, and that inner call removes the description, so this one can
    // return.
    if (cfg_.largura > 0 && !texto.isEmpty() && !soDigitos(texto)) {
        c_.caixa->clear();
        return;
    }
    if (!texto.isEmpty()) return;
    escreveDescricao(QString());
    if (!cfg_.campoDaTag.isEmpty()) escreveTag(QString());
}

// True means the caller must stop, even when anterior is disabled and gets no focus. Without
// anteriorVazia, anterior has to be a QLineEdit, as the cast is not checked.
bool CaixaDeRegistro::guardaAnterior() {
    if (!anterior) return false;
    const bool vazia = anteriorVazia ? anteriorVazia() : FaltaPreencher(*static_cast<QLineEdit*>(anterior));
    if (!vazia) return false;
    if (anterior->isEnabled()) anterior->setFocus();
    return true;
}

bool CaixaDeRegistro::guardaBotao() {
    if (!botaoEsperaPor) return guardaAnterior();
    QWidget* esperada = botaoEsperaPor();
    if (!esperada) return false;
    if (esperada->isEnabled()) esperada->setFocus();
    return true;
}

void CaixaDeRegistro::GotFocus() {
    if (guardaAnterior()) return;
    c_.caixa->selectAll();
}

void CaixaDeRegistro::KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        if (c_.caixa->text().isEmpty() && vaziaVaiPara)
            vaziaVaiPara->setFocus();
        else if (c_.caixa->text().isEmpty())
            enterNaVazia();
        else
            enterNoCodigo();
        if (cfg_.enterSegue) keyAscii = ui::vbKeyReturn;
        return;
    }
    // Control keys below 32, such as Backspace (8), pass; "A" (65) is dropped. With letraEsvazia
    // the letter gets through and Change empties the box.
    if (cfg_.largura > 0 && !cfg_.letraEsvazia && keyAscii >= 32 && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
}

// regra and aoEncontrar are not called here; LostFocus applies them when avanca moves the focus.
void CaixaDeRegistro::enterNaVazia() {
    const QString codigo = pesquisa(cfg_.pesquisaGuardaVariavel, cfg_.pesquisaDeixaResposta);
    if (vaziaEscreveResposta) c_.caixa->setText(completa(codigo));
    if (codigo.isEmpty()) {
        if (semEscolha) semEscolha();
        return;
    }
    if (busca(codigo) != Resposta::Encontrado) return;
    c_.caixa->setText(codigoEncontrado(codigo));
    escreveEncontrado();
    avanca();
}

void CaixaDeRegistro::enterNoCodigo() {
    const QString digitado = codigo();
    const Resposta resposta = busca(digitado);
    // A table that could not be read is no answer: the code stays as typed.
    if (resposta == Resposta::SemResposta) return;
    c_.caixa->setText(digitado);
    if (resposta == Resposta::Encontrado) {
        c_.caixa->setText(codigoEncontrado(digitado));
        escreveEncontrado();
        // Called before avanca, so a control it enables can still receive the focus.
        if (aoConfirmar) aoConfirmar();
        avanca();
        return;
    }
    if (cfg_.cadastro.isEmpty()) {
        if (cfg_.recusaNoEnter.isEmpty())
            recusa(cfg_.recusa);
        else
            recusa(cfg_.recusaNoEnter, cfg_.estiloRecusaNoEnter);
        c_.caixa->clear();
        return;
    }
    if (cfg_.bipaNaPergunta) Beep();
    const bool cadastrar = diz(cfg_.pergunta, 36) == ui::vbYes;
    // Emptied before the registry opens: a cancelled registration must not leave the unknown code
    // behind.
    c_.caixa->clear();
    if (!cadastrar) {
        c_.caixa->setFocus();
        return;
    }
    const QString codigo = cadastra();
    if (codigo.isEmpty() || busca(codigo) != Resposta::Encontrado) {
        c_.caixa->setFocus();
        return;
    }
    c_.caixa->setText(codigoEncontrado(codigo));
    escreveEncontrado();
    if (aoConfirmar) aoConfirmar();
    if (cadastradoFica)
        c_.caixa->setFocus();
    else
        avanca();
}

// Unlike Enter, leaving the box offers no registration: an unknown code is emptied, and the focus
// returns unless saiSemAviso lets it go.
void CaixaDeRegistro::LostFocus() {
    if (c_.caixa->text().isEmpty() || cfg_.aceitaNaoCadastrado) return;
    const QString codigo = this->codigo();
    const Resposta resposta = busca(codigo);
    // Unread, the code stays as typed: a held file changes nothing on screen.
    if (resposta == Resposta::SemResposta) return;
    c_.caixa->setText(codigo);
    if (resposta != Resposta::Encontrado) {
        if (cfg_.saiSemAviso) {
            c_.caixa->clear();
            return;
        }
        if (!cfg_.recusa.isEmpty()) recusa(cfg_.recusa);
        c_.caixa->clear();
        c_.caixa->setFocus();
        return;
    }
    // Kept aside because regra or aoEncontrar may search again, and each consulta resets the flag.
    const bool pelaAlternativa = pelaAlternativa_;
    c_.caixa->setText(codigoEncontrado(codigo));
    escreveEncontrado();
    if (recusadoPelaRegra()) return;
    if (aoEncontrar) aoEncontrar();
    // Found by its second key, the entry's own code now stands in the box and
    // the note goes on where a found code leads.
    if (pelaAlternativa) avanca();
}

void CaixaDeRegistro::Click() {
    // When the guard stops the click, aposBotao does not run; on every path after the lookup it
    // does.
    if (!cfg_.botaoSemAnterior && guardaBotao()) return;
    const QString codigo = pesquisa(botaoGuardaVariavel);
    if (botaoEscreveResposta) c_.caixa->setText(completa(codigo));
    if (codigo.isEmpty() && botaoSemEscolhaVaiPara) {
        botaoSemEscolhaVaiPara->setFocus();
    } else if (codigo.isEmpty() || busca(codigo) != Resposta::Encontrado) {
        if (c_.caixa->isEnabled()) c_.caixa->setFocus();
    } else {
        c_.caixa->setText(codigoEncontrado(codigo));
        escreveEncontrado();
        if (recusadoPelaRegra()) {
            if (aposBotao) aposBotao();
            return;
        }
        if (aoEncontrarPeloBotao)
            aoEncontrarPeloBotao();
        else if (aoEncontrar)
            aoEncontrar();
        if (!botaoFica) avancaPara(proximasDoBotao.empty() ? proximas : proximasDoBotao);
    }
    if (aposBotao) aposBotao();
}
