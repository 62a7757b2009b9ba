/*
 * Runs a text box in which an entry is named, and ties the name to the key of its row. Change,
 * GotFocus, KeyPress and LostFocus react to the user, while leGuardado and exigeCadastrado check
 * the name for a save. A successful seek leaves tabela_ on the found row, and chaveEncontrada and
 * campo read from there, so no other seek may come between. The flags guardado_ and digitado_ tell
 * a save which names still have to be found.
 */
#include "registries/CaixaDeNome.h"

#include "core/Mensagens.h"
#include "platform/db/Error.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"

namespace {

int diz(const QString& texto, int estilo) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    MostraMensagem();
    return sessao.MsgResposta;
}

void foca(QWidget* destino) {
    if (destino && destino->isEnabled()) destino->setFocus();
}

}  // namespace

// The lambdas and the box's property both hold this object's address, so it must stay in place for
// as long as the box can send signals. Only typing fires textEdited; a name written by setText
// does not set digitado_.
CaixaDeNome::CaixaDeNome(ui::CompletingTextBox* caixa, QLineEdit* codigo, ConfiguracaoNome configuracao)
    : caixa_(caixa), codigo_(codigo), cfg_(std::move(configuracao)) {
    ligaNaEscrita(*caixa_);
    if (!cfg_.dica.isEmpty()) ui::setHint(*caixa_, cfg_.dica);
    QObject::connect(caixa_, &QLineEdit::textEdited, caixa_, [this] { digitado_ = true; });
}

bool CaixaDeNome::porConferir() const { return (guardado_ || digitado_) && !caixa_->text().isEmpty(); }

void CaixaDeNome::abre() { Sessao().BancoDados.openTableOrDefer(tabela_, cfg_.tabela); }

void CaixaDeNome::liga() {
    QObject::connect(caixa_, &QLineEdit::textChanged, caixa_, [this] { Change(); });
    QObject::connect(caixa_, &ui::TextBox::gotFocus, caixa_, [this] { GotFocus(); });
    QObject::connect(caixa_, &ui::TextBox::keyPress, caixa_, [this](int& k) { KeyPress(k); });
    QObject::connect(caixa_, &ui::TextBox::lostFocus, caixa_, [this] { LostFocus(); });
}

// Turns an engine error into SemResposta, so callers can tell a name that is not stored from a
// table that could not be read.
Resposta CaixaDeNome::lida(const std::function<bool()>& acha) {
    try {
        if (!tabela_.isOpen()) abre();
        return acha() ? Resposta::Encontrado : Resposta::NaoEncontrado;
    } catch (const db::Error& erro) {
        ContaErro(erro);
        return Resposta::SemResposta;
    }
}

bool CaixaDeNome::achaNome(const QString& nome) {
    tabela_.setIndex(cfg_.indiceNome);
    tabela_.seek({nome});
    return !tabela_.noMatch();
}

bool CaixaDeNome::achaChave(const QString& chave) {
    tabela_.setIndex(cfg_.indiceChave);
    tabela_.seek({chave});
    if (tabela_.noMatch() && !cfg_.indiceAlternativo.isEmpty()) {
        tabela_.setIndex(cfg_.indiceAlternativo);
        tabela_.seek({chave});
    }
    return !tabela_.noMatch();
}

// Two entries may bear one name (two trucks described alike): the entry the
// code box beside already holds, when it bears the name shown, stays the one
// named; only a name no entry of that key bears is sought by name.
bool CaixaDeNome::achaNomeDaChave(const QString& nome) {
    const QString chave = codigo_ ? codigo_->text() : QString();
    // A match leaves the table on the row of that key, which is the row chaveEncontrada then
    // reads; achaNome would stop at whichever entry the name index gives.
    if (!chave.isEmpty() && achaChave(chave) && campo(cfg_.campoNome).compare(nome, Qt::CaseInsensitive) == 0)
        return true;
    return achaNome(nome);
}

Resposta CaixaDeNome::buscaChave(const QString& chave) {
    return lida([&] { return achaChave(chave); });
}

Resposta CaixaDeNome::buscaNomeDaChave(const QString& nome) {
    return lida([&] { return achaNomeDaChave(nome); });
}

QString CaixaDeNome::campo(const QString& nome) const {
    try {
        return tabela_[nome].toString();
    } catch (const db::Error& erro) {
        // Inside lida this becomes SemResposta; an empty answer would pass for a name that
        // differs.
        if (erro.heldByAnotherDesk()) throw;
        return {};  // the row went away between the seek and the read
    }
}

QString CaixaDeNome::chaveEncontrada() const {
    const QString chave = campo(cfg_.campoChave);
    // With largura 4 a key "7" becomes "0007"; a longer key is not cut.
    return cfg_.largura > 0 ? chave.rightJustified(cfg_.largura, u'0') : chave;
}

QString CaixaDeNome::abreJanela(const QString& nome) {
    Session& sessao = Sessao();
    // Emptied first, so a window closed without a choice is not read as the previous selection.
    sessao.*cfg_.variavel = QString();
    ui::showModalForm(nome);
    return sessao.*cfg_.variavel;
}

// The entry sought last takes the box: its key beside, its name here.
void CaixaDeNome::mostraEncontrada() {
    digitado_ = false;
    const QString chave = chaveEncontrada();
    if (codigo_) codigo_->setText(chave);
    caixa_->setText(campo(cfg_.campoNome));
}

// Text set by code comes through here as well, so a clear() of the box also lets its key go.
void CaixaDeNome::Change() {
    guardado_ = false;
    if (!caixa_->text().isEmpty()) return;
    if (aoEsvaziar)
        aoEsvaziar();
    else if (codigo_)
        codigo_->clear();
}

void CaixaDeNome::GotFocus() {
    if (!guarda) return;
    const auto* anterior = qobject_cast<QLineEdit*>(guarda);
    // A guarda that is no QLineEdit counts as empty; a disabled one takes no focus and the box
    // keeps it.
    if (anterior && !anterior->text().isEmpty()) return;
    foca(guarda);
}

void CaixaDeNome::KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (caixa_->text().isEmpty())
        enterNaVazia();
    else
        enterNoNome();
}

void CaixaDeNome::enterNaVazia() {
    const QString chave = abreJanela(cfg_.pesquisa);
    if (chave.isEmpty()) {
        foca(semEscolha);
        return;
    }
    const QString procurada = cfg_.largura > 0 ? chave.rightJustified(cfg_.largura, u'0') : chave;
    if (buscaChave(procurada) == Resposta::Encontrado) {
        mostraEncontrada();
        foca(proxima);
    }
    Sessao().*cfg_.variavel = QString();
}

void CaixaDeNome::enterNoNome() {
    const Resposta resposta = buscaNomeDaChave(caixa_->text());
    if (resposta == Resposta::Encontrado) {
        digitado_ = false;
        // Writing the key first makes LostFocus, as the focus moves on, find this same entry again
        // through achaNomeDaChave.
        if (codigo_) codigo_->setText(chaveEncontrada());
        foca(proxima);
        return;
    }
    // Unread, the name may well be stored: it stays, and nothing is asked.
    if (resposta == Resposta::SemResposta) {
        guardado_ = true;
        return;
    }
    // Without a registry to offer, the name is refused as leaving the box refuses it.
    if (cfg_.cadastro.isEmpty()) {
        foca(proxima);
        return;
    }
    const bool cadastrar = diz(cfg_.pergunta, 36) == ui::vbYes;
    // Both answers empty the box; after a yes it is filled from the row the registry hands back.
    caixa_->clear();
    if (!cadastrar) return;
    const QString chave = abreJanela(cfg_.cadastro);
    if (chave.isEmpty()) return;
    const QString procurada = cfg_.largura > 0 ? chave.rightJustified(cfg_.largura, u'0') : chave;
    if (buscaChave(procurada) == Resposta::Encontrado) {
        mostraEncontrada();
        if (aposCadastro) foca(aposCadastro);
    }
    Sessao().*cfg_.variavel = QString();
}

// Only a found name hands over its key. An unread one stays in the box, and guardado_ leaves its
// check to the save.
void CaixaDeNome::LostFocus() {
    if (caixa_->text().isEmpty()) return;
    if (const Resposta resposta = buscaNomeDaChave(caixa_->text()); resposta != Resposta::Encontrado) {
        if (resposta == Resposta::SemResposta) {
            guardado_ = true;
            return;
        }
        if (cfg_.saiSemAviso) {
            caixa_->clear();
            return;
        }
        // Without a refusal of its own the box only keeps the focus, and
        // what was typed, until a stored name stands in it.
        if (!cfg_.recusa.isEmpty()) {
            diz(cfg_.recusa, 16);
            caixa_->clear();
        }
        caixa_->setFocus();
        return;
    }
    entregaChave();
}

// Needs tabela_ on the found row. The box's own text is not rewritten here.
void CaixaDeNome::entregaChave() {
    digitado_ = false;
    if (aoEncontrar)
        aoEncontrar(chaveEncontrada());
    else if (codigo_)
        codigo_->setText(chaveEncontrada());
}

QString CaixaDeNome::recusaNaEscrita() const {
    return cfg_.recusa.isEmpty() ? SemOfertaDeCadastro(cfg_.pergunta) : cfg_.recusa;
}

// Seeks without lida, so that an engine error reaches the write and stops it instead of becoming
// an answer.
void CaixaDeNome::exigeCadastrado() {
    if (!porConferir()) return;
    if (!tabela_.isOpen()) abre();
    if (!achaNomeDaChave(caixa_->text())) throw CodigoNaoCadastrado(recusaNaEscrita());
    guardado_ = false;
    entregaChave();
}

bool CaixaDeNome::leGuardado() {
    if (!porConferir()) return true;
    const Resposta resposta = buscaNomeDaChave(caixa_->text());
    // lida has already told the error; false holds the save back, and guardado_ or digitado_ keeps
    // the name pending.
    if (resposta == Resposta::SemResposta) return false;
    if (resposta == Resposta::NaoEncontrado) {
        // Emptied as leaving the box empties it: the save's own checks say what is missing.
        if (cfg_.saiSemAviso) {
            caixa_->clear();
            return true;
        }
        AvisaNaoCadastrado(CodigoNaoCadastrado(recusaNaEscrita()));
        caixa_->setFocus();
        return false;
    }
    guardado_ = false;
    entregaChave();
    return true;
}
