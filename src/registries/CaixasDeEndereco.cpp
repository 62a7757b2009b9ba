/*
 * Fills and checks an address's city, district, state and postcode boxes against two tables. Enter
 * and the lookup buttons lead to a confirm or lookup step. That step seeks the name, or takes one
 * from a lookup or registry window and seeks that, then returns a Resultado which decides the
 * focus. A seek leaves its recordset on the row found, and the postcode and state are read from
 * there straight after. The chosen city travels to the other windows through the Session's
 * CodigoSelecionadoCidade. abreTabelas has to succeed before the first seek.
 */
#include "registries/CaixasDeEndereco.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "registries/CaixaQueCompleta.h"
#include "registries/Cep.h"
#include "registries/Numeracao.h"
#include "registries/RegistroBase.h"

ui::CompletingTextBox* CaixasDeEndereco::criaCaixaCidade(QWidget* pai, const QString& nome) {
    return CriaCaixaQueCompleta(pai, nome, 45, QStringLiteral("Cidade"), QStringLiteral("Municipio"));
}

// The completion captures the pointer to the city box and reads its text at each call, so the
// suggestions follow the city as it changes. `cidade` must be non-null and outlive the use of this
// box.
ui::CompletingTextBox* CaixasDeEndereco::criaCaixaBairro(QWidget* pai, const QString& nome, const ui::TextBox* cidade) {
    return CriaCaixaQueCompleta(pai, nome, 30, [cidade](const QString& prefixo) {
        return NomesComPrefixo(Sessao().BancoDados, QStringLiteral("Bairro"), QStringLiteral("Descricao"), prefixo, 1,
                               {QStringLiteral("Cidade"), cidade->text()});
    });
}

ui::MaskEdBox* CaixasDeEndereco::criaCaixaCep(QWidget* pai, const QString& nome) {
    auto* caixa = new ui::MaskEdBox(pai);
    caixa->setObjectName(nome);
    caixa->setMask(QStringLiteral("###.###-###"));
    PreparaCaixaFixa(*caixa);
    caixa->setText(CepLimpo);
    return caixa;
}

void CaixasDeEndereco::posicionaCep(ui::MaskEdBox& cep) { cep.setCursorPosition(1); }

// Both name lists keep one order: street, city, district, state, postcode; the indexes below rely
// on it. With `segundo` set, campo[1] is "cidade2" and the second city is kept apart from the
// first.
ColunasDoRegistro CaixasDeEndereco::colunas(const Linhas& l) {
    static const char* const primeiro[] = {"endereco", "cidade", "bairro", "uf", "cep"};
    static const char* const segundo[] = {"endereco2", "cidade2", "bairro2", "uf2", "cep2"};
    const char* const* campo = l.segundo ? segundo : primeiro;
    const ColunaDoRegistro cep = colunaDe::texto(campo[4], l.cep).formato(l.cepMostrado).limpaCom(CepLimpo);
    return {
        colunaDe::texto(campo[0], l.endereco).portao(l.portao),
        colunaDe::texto(campo[1], l.cidade).portao(l.portao).enterDaJanela(),
        colunaDe::botao(l.pesquisaCidade),
        colunaDe::texto(campo[2], l.bairro).enterDaJanela(),
        colunaDe::botao(l.pesquisaBairro),
        colunaDe::texto(campo[3], l.uf),
        l.cepSegue ? cep : cep.enterDaJanela(),
    };
}

CaixasDeEndereco::CaixasDeEndereco(RegistroBase& janela, Caixas caixas) : CaixasDeEndereco(janela, caixas, Textos()) {}

// The handler captures `this`, while the connection ends only with the window or the city box.
// This object must therefore stay alive at the same address as long as they do.
CaixasDeEndereco::CaixasDeEndereco(RegistroBase& janela, Caixas caixas, Textos textos)
    : janela_(janela), caixas_(caixas), textos_(std::move(textos)) {
    // An emptied city leaves no state nor postcode behind, however it was emptied.
    QObject::connect(caixas_.cidade, &QLineEdit::textChanged, &janela_, [this](const QString& texto) {
        if (texto.isEmpty()) limpaEstadoECep();
    });
}

bool CaixasDeEndereco::abreTabelas() {
    cidades_ = janela_.abreTabela(QStringLiteral("Cidade"), QStringLiteral("Cidade2"));
    if (!cidades_.isOpen()) return false;
    // An address without a district box needs no district table; bairros_ then stays unopened, and
    // the district steps must not be called.
    if (!caixas_.bairro) return true;
    bairros_ = janela_.abreTabela(QStringLiteral("Bairro"), QStringLiteral("Bairro2"));
    return bairros_.isOpen();
}

// Call it once: a second call would connect the handlers again, and each Enter or click would run
// its step twice. The district and postcode boxes, both buttons, `guarda` and `aposEndereco` must
// be set, since the handlers use them without a null check.
void CaixasDeEndereco::conduz(Conducao conducao) {
    conducao_ = conducao;
    QObject::connect(caixas_.cidade, &ui::TextBox::keyPress, &janela_, [this](int& keyAscii) { cidadeConfirmada(keyAscii); });
    QObject::connect(caixas_.bairro, &ui::TextBox::keyPress, &janela_, [this](int& keyAscii) { bairroConfirmado(keyAscii); });
    QObject::connect(conducao_.pesquisaCidade, &ui::CommandButton::clicked, &janela_, [this] { cidadePesquisada(); });
    QObject::connect(conducao_.pesquisaBairro, &ui::CommandButton::clicked, &janela_, [this] { bairroPesquisado(); });
}

void CaixasDeEndereco::cidadeConfirmada(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Read before the step, which may change the box. It tells two Vazia endings apart: an empty
    // box whose lookup gave nothing goes to `aposEndereco`, while a typed city whose registry
    // handed nothing back returns to the city box.
    const bool pesquisa = caixas_.cidade->text().isEmpty();
    switch (confirmaCidade()) {
    case Resultado::Mostrada: caixas_.bairro->setFocus(); break;
    case Resultado::NaoEncontrada:
    case Resultado::SemResposta: break;
    // An empty box that opened the lookup and got nothing skips the address.
    case Resultado::Vazia: (pesquisa ? conducao_.aposEndereco : caixas_.cidade)->setFocus(); break;
    case Resultado::Recusada: caixas_.cidade->setFocus(); break;
    }
}

void CaixasDeEndereco::cidadePesquisada() {
    if (RegistroBase::focaSeVazia(*conducao_.guarda)) return;
    // pesquisaCidade leaves the district alone, so the button empties it here; a district of the
    // former city would not belong to the new one.
    caixas_.bairro->clear();
    switch (pesquisaCidade()) {
    case Resultado::Mostrada: caixas_.bairro->setFocus(); break;
    case Resultado::Vazia:
        if (conducao_.aposPesquisaVazia) conducao_.aposPesquisaVazia->setFocus();
        break;
    default: break;
    }
}

void CaixasDeEndereco::bairroConfirmado(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    switch (confirmaBairro()) {
    case Resultado::Mostrada: caixas_.cep->setFocus(); break;
    // A typed district that is not stored leads to the question, so this ending means a lookup or
    // registry handed back a name that the seek did not find.
    case Resultado::NaoEncontrada: caixas_.bairro->clear(); break;
    default: caixas_.bairro->setFocus(); break;
    }
}

void CaixasDeEndereco::bairroPesquisado() {
    if (RegistroBase::focaSeVazia(*conducao_.guarda) || RegistroBase::focaSeVazia(*caixas_.cidade)) return;
    // mostraCep skips a blank postcode, so without this reset a district that has none would leave
    // the previous postcode on screen.
    caixas_.cep->setText(CepLimpo);
    switch (pesquisaBairro()) {
    case Resultado::Mostrada: caixas_.cep->setFocus(); break;
    case Resultado::Vazia: caixas_.bairro->setFocus(); break;
    default: break;
    }
}

void CaixasDeEndereco::limpa() {
    limpaCidade();
    if (caixas_.bairro) caixas_.bairro->clear();
}

void CaixasDeEndereco::limpaCidade() {
    caixas_.cidade->clear();
    // Needed although textChanged does the same: that signal stays silent when the box was already
    // empty, and an old state or postcode would remain.
    limpaEstadoECep();
}

void CaixasDeEndereco::limpaEstadoECep() {
    if (caixas_.uf) caixas_.uf->clear();
    if (caixas_.cep) caixas_.cep->setText(CepLimpo);
}

Resposta CaixasDeEndereco::buscaCidade(const QString& nome) {
    return janela_.procura(cidades_, QStringLiteral("Cidade2"), {nome});
}

Resposta CaixasDeEndereco::buscaBairro(const QString& cidade, const QString& bairro) {
    // The key is the city, then the district, in the order of the index; a district is found only
    // under its own city.
    return janela_.procura(bairros_, QStringLiteral("Bairro2"), {cidade, bairro});
}

void CaixasDeEndereco::mostraCep(const QString& cep, bool emBrancoTambem) {
    if (!caixas_.cep) return;
    // By default an empty postcode or SemCep leaves the box as it stands, so a district without
    // one keeps the postcode its city filled in. With `emBrancoTambem` the stored value is written
    // whatever it is.
    if (emBrancoTambem || (cep != SemCep && !cep.isEmpty())) caixas_.cep->setText(cep);
}

CaixasDeEndereco::Resultado CaixasDeEndereco::resultadoDe(Resposta resposta) {
    switch (resposta) {
    case Resposta::Encontrado: return Resultado::Mostrada;
    case Resposta::NaoEncontrado: return Resultado::NaoEncontrada;
    case Resposta::SemResposta: break;
    }
    return Resultado::SemResposta;
}

// ---- the city ---------------------------------------------------------------

CaixasDeEndereco::Resultado CaixasDeEndereco::procuraCidade(const QString& nome) {
    if (nome.isEmpty()) return Resultado::Vazia;
    if (const Resposta resposta = buscaCidade(nome); resposta != Resposta::Encontrado) return resultadoDe(resposta);
    mostraCep(cidades_[QStringLiteral("Cep")].toString());
    if (caixas_.uf) caixas_.uf->setText(cidades_[QStringLiteral("Estado")].toString());
    return Resultado::Mostrada;
}

CaixasDeEndereco::Resultado CaixasDeEndereco::confirmaCidade() {
    const QString nome = caixas_.cidade->text();
    if (nome.isEmpty()) return pesquisaCidade();
    const Resposta resposta = buscaCidade(nome);
    // Tested before the question below: a table that could not be read does not prove the city
    // missing, and the user must not be asked to register it.
    if (resposta == Resposta::SemResposta) return Resultado::SemResposta;
    if (resposta == Resposta::Encontrado) {
        mostraCep(cidades_[QStringLiteral("Cep")].toString(), textos_.cepEmBrancoAoConfirmar);
        if (caixas_.uf) caixas_.uf->setText(cidades_[QStringLiteral("Estado")].toString());
        // Leaves the city handed over for a district registry that is not given the box's city by
        // cadastraBairro.
        Sessao().CodigoSelecionadoCidade = nome;
        return Resultado::Mostrada;
    }
    // Refused or registered, the city alone starts afresh: the district typed stays.
    if (!janela_.pergunta(textos_.perguntaCidade)) {
        limpaCidade();
        return Resultado::Recusada;
    }
    return cadastraCidade(nome);
}

// The city registry hands back the last city it saved.
CaixasDeEndereco::Resultado CaixasDeEndereco::cadastraCidade(const QString& digitada) {
    limpaCidade();
    const QString entrada = textos_.cadastroRecebeNome ? digitada : QString();
    // When nothing is saved, a registry that received the typed name gives it back, and the seek
    // ends in NaoEncontrada with the name still in the box. Without the name the box stays empty
    // and the result is Vazia.
    caixas_.cidade->setText(janela_.escolheEm(QStringLiteral("FrmCidade"), &Session::CodigoSelecionadoCidade, entrada));
    return procuraCidade(caixas_.cidade->text());
}

// The district typed stays: the lookup buttons that empty it do so themselves.
CaixasDeEndereco::Resultado CaixasDeEndereco::pesquisaCidade() {
    if (!textos_.pesquisaCanceladaMantem) limpaCidade();
    const QString escolha =
        janela_.escolheEm(QStringLiteral("PesquisaCidade"), &Session::CodigoSelecionadoCidade).trimmed();
    // Vazia here means only that nothing was chosen: the boxes have not been touched and may still
    // hold a city.
    if (escolha.isEmpty() && textos_.pesquisaCanceladaMantem) return Resultado::Vazia;
    // With `pesquisaCanceladaMantem` this is the first clearing. It has to come before the seek,
    // or a city without a postcode would show the former city's.
    limpaCidade();
    caixas_.cidade->setText(escolha);
    return procuraCidade(caixas_.cidade->text());
}

// ---- the district -----------------------------------------------------------

CaixasDeEndereco::Resultado CaixasDeEndereco::procuraBairro() {
    if (caixas_.bairro->text().isEmpty()) return Resultado::Vazia;
    if (const Resposta resposta = buscaBairro(caixas_.cidade->text(), caixas_.bairro->text());
        resposta != Resposta::Encontrado)
        return resultadoDe(resposta);
    mostraCep(bairros_[QStringLiteral("Cep")].toString());
    return Resultado::Mostrada;
}

CaixasDeEndereco::Resultado CaixasDeEndereco::confirmaBairro() {
    if (caixas_.bairro->text().isEmpty()) return pesquisaBairro();
    const Resultado achado = procuraBairro();
    if (achado == Resultado::Mostrada || achado == Resultado::SemResposta) return achado;
    // Kept before the box is emptied, because the registry may need the typed name after the
    // question.
    const QString digitado = caixas_.bairro->text();
    if (!textos_.cadastroRecebeNome) caixas_.bairro->clear();
    if (!janela_.pergunta(textos_.perguntaBairro)) {
        caixas_.bairro->clear();
        return Resultado::Recusada;
    }
    return cadastraBairro(digitado);
}

CaixasDeEndereco::Resultado CaixasDeEndereco::cadastraBairro(const QString& digitado) {
    if (textos_.cadastroDeBairroRecebeCidade) Sessao().CodigoSelecionadoCidade = caixas_.cidade->text();
    const QString entrada = textos_.cadastroRecebeNome ? digitado : QString();
    caixas_.bairro->setText(janela_.escolheEm(QStringLiteral("FrmBairro"), &Session::CodigoSelecionadoBairro, entrada));
    // Cleared only after the registry has closed, as it may read the city while open. The seek
    // that follows takes the city from its box and is not affected.
    if (textos_.cadastroDeBairroEsqueceCidade) Sessao().CodigoSelecionadoCidade.clear();
    return procuraBairro();
}

// The district lookup lists the districts of the city left for it.
CaixasDeEndereco::Resultado CaixasDeEndereco::pesquisaBairro() {
    if (!textos_.pesquisaCanceladaMantem) caixas_.bairro->clear();
    // Set before the lookup opens, which lists by this city, and it stays set even when the lookup
    // is closed without a choice.
    Sessao().CodigoSelecionadoCidade = caixas_.cidade->text().trimmed();
    const QString escolha = janela_.escolheEm(QStringLiteral("PesquisaBairro"), &Session::CodigoSelecionadoBairro);
    if (escolha.isEmpty() && textos_.pesquisaCanceladaMantem) return Resultado::Vazia;
    caixas_.bairro->setText(escolha);
    return procuraBairro();
}
