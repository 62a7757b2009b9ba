#include "registries/RegistroPadrao.h"

#include "core/Mensagens.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"

#include <QAbstractButton>
#include <QScopedValueRollback>

namespace {

// Twips a fixed-pitch box needs for this many characters.
int larguraPara(int caracteres) { return caracteres * 120 + 135; }

bool vazio(const QWidget& controle) {
    if (auto* caixa = qobject_cast<const QLineEdit*>(&controle)) return caixa->text().isEmpty();
    return false;
}

}  // namespace

RegistroPadrao::RegistroPadrao(ConfiguracaoRegistro configuracao, QWidget* parent)
    : RegistroBase(configuracao.janela, parent),
      config_(std::move(configuracao)),
      campoDescricao_(config_.campoDescricao.toLatin1()) {
    config_.mensagens.recusasSemCodigo();
    criaControles();
}

RegistroPadrao::~RegistroPadrao() = default;

void RegistroPadrao::criaControles() {
    const int larguraChave = larguraPara(config_.larguraChave);
    LblChave = criaRotulo(Frame1, config_.rotuloChave, 240, 300, 800);
    TxtChave = criaCaixa(Frame1, config_.caixaChave, config_.larguraChave, config_.dicaChave);
    ui::setGeometryTwips(*TxtChave, 1080, 270, larguraChave, 315);
    TxtChave->setDiscardLeadingSpace(!numerada());

    CmdPesquisa = new ui::CommandButton(Frame1);
    CmdPesquisa->setObjectName(config_.botaoPesquisa);
    CmdPesquisa->setText(QStringLiteral("..."));
    CmdPesquisa->setAutoDefault(false);
    ui::setHint(*CmdPesquisa, config_.dicaPesquisa);
    ui::setGeometryTwips(*CmdPesquisa, 1080 + larguraChave + 15, 270, 375, 315);

    LblDescricaoCampo = criaRotulo(Frame1, config_.rotuloDescricao, 240, 750, 800);
    TxtDescricao = criaCaixa(Frame1, config_.caixaDescricao, config_.larguraDescricao, config_.dicaDescricao);
    TxtDescricao->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtDescricao->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtDescricao, 1080, 720, larguraPara(config_.larguraDescricao), 315);

    connect(TxtChave, &ui::TextBox::keyPress, this, &RegistroPadrao::TxtChave_KeyPress);
    connect(TxtChave, &QLineEdit::textChanged, this, [this] { TxtChave_Change(); });
    connect(TxtChave, &ui::TextBox::gotFocus, this, [this] { TxtChave_GotFocus(); });
    connect(TxtChave, &ui::TextBox::lostFocus, this, [this] { TxtChave_LostFocus(); });
    connect(&ui::MouseEvents::of(*TxtChave), &ui::MouseEvents::click, this, [this] { TxtChave_Click(); });
    connect(TxtDescricao, &ui::TextBox::keyPress, this, &RegistroPadrao::TxtDescricao_KeyPress);
    connect(TxtDescricao, &ui::TextBox::gotFocus, this, [this] { TxtDescricao_GotFocus(); });
    connect(TxtDescricao, &ui::TextBox::lostFocus, this, [this] { TxtDescricao_LostFocus(); });
    connect(CmdPesquisa, &ui::CommandButton::clicked, this, [this] { CmdPesquisa_Click(); });
    colunas_.push_back(colunaDe::texto(campoDescricao_.constData(), TxtDescricao));
    ordenaCampos();
}

void RegistroPadrao::adicionaCampo(CampoExtra campo) {
    colunas_.push_back(campo.coluna);
    extras_.push_back(std::move(campo));
    ordenaCampos();
}

void RegistroPadrao::ordenaCampos() {
    std::vector<QWidget*> ordem{TxtChave, CmdPesquisa};
    for (QWidget* controle : ordemDeEntrada(colunas_)) ordem.push_back(controle);
    ordenaTabulacao(ordem);
}

void RegistroPadrao::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    if (!abreBanco() || !AbreTabela()) {
        unload();
        return;
    }
    if (numerada()) propoeCodigo();
    centreOnScreen();
    TxtChave->setFocus();
}

bool RegistroPadrao::AbreTabela() {
    tabela_ = abreTabela(config_.tabela, config_.indiceChave);
    return tabela_.isOpen();
}

bool RegistroPadrao::BuscaCodigo() {
    propostaLida_ = buscaProximoCodigo(NovoCodigo, config_.tabela, config_.campoChave);
    return propostaLida_;
}

bool RegistroPadrao::acimaDaProposta(const QString& codigo) {
    if (!propostaLida_) BuscaCodigo();
    return propostaLida_ && codigo > proposta();
}

void RegistroPadrao::LimpaCampos() {
    TxtChave->clear();
    limpaDescricaoEExtras();
    mostrada_.esquece();
    TxtChave->setFocus();
}

void RegistroPadrao::LimpaCamposFoco() {
    TxtChave->clear();
    limpaDescricaoEExtras();
    mostrada_.esquece();
    poeEmRepouso({TxtChave});
    poeEmRepouso(colunas_);
    TxtChave->setFocus();
}

void RegistroPadrao::marcaNovo() {
    mostrada_.esquece();
    setEstado(EstadoRegistro::Novo);
}

void RegistroPadrao::limpaDescricaoEExtras() {
    // The screen cleared, a key left unread is no longer the entry's.
    chavePorJulgar_ = false;
    limpaColunas(colunas_);
    for (const CampoExtra& extra : extras_)
        if (auto* opcao = qobject_cast<QAbstractButton*>(extra.coluna.controle)) opcao->setChecked(extra.marcadaAoLimpar);
}

// ---- the key box ------------------------------------------------------------

void RegistroPadrao::TxtChave_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        confirmaChave();
        return;
    }
    if (!numerada()) keyAscii = QChar(keyAscii).toUpper().unicode();
}

void RegistroPadrao::TxtChave_Change() {
    const QString texto = TxtChave->text();
    // A typed key is never a number and a code always is; without a key
    // nothing can be saved.
    const bool chaveNumerica = config_.tipoChave != TipoChave::Digitada;
    if (!texto.isEmpty() && br::isNumeric(texto) != chaveNumerica) {
        TxtChave->clear();
        return;
    }
    if (numerada() || !texto.isEmpty()) return;
    limpaDescricaoEExtras();
    mostrada_.esquece();
    setEstado(EstadoRegistro::Ocioso);
}

void RegistroPadrao::TxtChave_GotFocus() {
    if (!numerada()) return;
    // Every entry into the code box starts a new entry on the next free code
    // (as last computed, where the code is tested on Enter).
    if (config_.testeDoCodigoNoEnter)
        escreveProposta(*TxtChave, propostaFeita());
    else
        propoeCodigo();
    limpaDescricaoEExtras();
    mostrada_.esquece();
    setEstado(EstadoRegistro::Ocioso);
    TxtChave->selectAll();
}

void RegistroPadrao::TxtChave_LostFocus() {
    if (numerada() && config_.testeDoCodigoNoEnter)
        propoeNaChaveVazia();
    else if (numerada())
        saiChaveNumerada();
    else if (!chaveJulgada_ && config_.tipoChave == TipoChave::Digitada && !TxtChave->text().isEmpty())
        mostraChaveDigitada();
}

void RegistroPadrao::mostraChaveDigitada() {
    const Resposta resposta = buscaChave(TxtChave->text());
    chavePorJulgar_ = resposta == Resposta::SemResposta;
    if (resposta == Resposta::Encontrado) {
        mostraRegistro();
        return;
    }
    // Unread, the key may well be stored: it is never taken for a new one.
    if (resposta == Resposta::SemResposta) return;
    limpaDescricaoEExtras();
    marcaNovo();
}

void RegistroPadrao::TxtChave_Click() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
}

// Enter has judged the code: leaving the box for the description seeks it no
// second time (on a file another desk holds, that would tell it twice).
void RegistroPadrao::segueDaChaveJulgada() {
    // A code the held file kept unread stays in its box, for Enter once free.
    if (chavePorJulgar_) return;
    const QScopedValueRollback julgada(chaveJulgada_, true);
    TxtDescricao->setFocus();
}

void RegistroPadrao::confirmaChave() {
    if (numerada() && config_.testeDoCodigoNoEnter)
        confirmaChaveNoEnter();
    else if (numerada())
        confirmaChaveNumerada();
    else
        confirmaChaveDigitada();
}

void RegistroPadrao::confirmaChaveDigitada() {
    if (!TxtChave->text().isEmpty()) {
        TxtChave->setText(chaveFormatada(TxtChave->text()));
        mostraChaveDigitada();
    }
    segueDaChaveJulgada();
}

void RegistroPadrao::confirmaChaveNumerada() {
    if (TxtChave->text().isEmpty()) {
        escreveProposta(*TxtChave, propostaFeita());
        marcaNovo();
    } else {
        mostraCodigo(chaveFormatada(TxtChave->text()));
    }
    segueDaChaveJulgada();
}

void RegistroPadrao::confirmaChaveNoEnter() {
    const QString codigo = chaveFormatada(TxtChave->text());
    if (codigo.isEmpty() || acimaDaProposta(codigo)) {
        escreveProposta(*TxtChave, propostaFeita());
        marcaNovo();
    } else {
        mostraCodigo(codigo);
    }
    segueDaChaveJulgada();
}

// A code beyond the next free one cannot be kept: it would leave a gap, and
// the save would store the entry under the next free code instead. A code
// Enter has just sought is only compared, never read again.
void RegistroPadrao::saiChaveNumerada() {
    const QString codigo = chaveFormatada(TxtChave->text());
    const bool alemDaProposta = chaveJulgada_ ? propostaLida_ && codigo > proposta() : acimaDaProposta(codigo);
    if (codigo.isEmpty() || alemDaProposta) {
        escreveProposta(*TxtChave, propostaFeita());
        marcaNovo();
        return;
    }
    // Enter has read it (a code Enter left unread keeps the focus in its box).
    if (chaveJulgada_) {
        TxtChave->setText(codigo);
        return;
    }
    mostraCodigo(codigo);
}

void RegistroPadrao::julgaESegue() {
    TxtChave_LostFocus();
    segueDaChaveJulgada();
}

bool RegistroPadrao::julgaChaveDeixada() {
    if (!chavePorJulgar_) return true;
    if (TxtChave->text().isEmpty()) {
        chavePorJulgar_ = false;
        return true;
    }
    const QScopedValueRollback julgada(chaveJulgada_, false);
    chavePorJulgar_ = false;
    if (numerada())
        saiChaveNumerada();
    else
        mostraChaveDigitada();
    return !chavePorJulgar_ && estado() == EstadoRegistro::Novo;
}

// The code this window proposed, untouched in its box, was free when it was
// proposed; found stored now, another desk has just taken it. The entry being
// typed then goes on under the next free code, and the other desk's entry is
// neither shown nor, by the next command, overwritten. A code the clerk
// typed, the proposal's own number too, is the clerk's: stored, its row is
// shown.
void RegistroPadrao::mostraCodigo(const QString& codigo) {
    const bool proposto = codigoProposto(codigo);
    const Resposta resposta =
        proposto ? procuraProposta(tabela_, config_.indiceChave, codigo) : buscaChave(codigo);
    // Unread, a code typed may well be stored and is never taken for a new
    // entry: it stays as typed, the window as it was, and it is judged once
    // the file is free, as the entry goes on (julgaChaveDeixada). The
    // window's own proposal, unchecked, is left to the save, which tries it
    // and takes the next free code if another desk took it meanwhile.
    chavePorJulgar_ = resposta == Resposta::SemResposta && !proposto;
    if (chavePorJulgar_) return;
    if (resposta != Resposta::Encontrado) {
        TxtChave->setText(codigo);
        if (resposta == Resposta::NaoEncontrado) daLugarAoGravado();
        marcaNovo();
        return;
    }
    if (!proposto) {
        mostraRegistro();
        return;
    }
    limpaDescricaoEExtras();
    if (tomaProximoCodigo()) {
        marcaNovo();
        return;
    }
    TxtChave->clear();
    esqueceRegistro();
    setEstado(EstadoRegistro::Ocioso);
}

void RegistroPadrao::daLugarAoGravado() {
    if (!config_.renumeraAoGravar) return;
    mostraCodigoDaGravacao(*TxtChave, [this] { return BuscaCodigo() ? proposta() : QString(); });
}

// ---- the description box ----------------------------------------------------

// Reached without Enter in the code box: a code left beyond the next free one
// (compared as typed) goes back to it, and the next free code is a new entry.
// The code this window proposed, stored meanwhile by another desk, is no
// longer this entry's either: it takes the next free code.
void RegistroPadrao::TxtDescricao_GotFocus() {
    // A key a held file kept unread as it was left is sought now.
    julgaChaveDeixada();
    if (!numerada() || !config_.testeDoCodigoNoEnter) return;
    const QString codigo = TxtChave->text();
    const bool proposto = codigoProposto(codigo);
    BuscaCodigo();
    // Never read, there is no next code to judge the box's by: the write
    // does. The window's own proposal, or one still to be made, is a new
    // entry all the same.
    if (NovoCodigo == SemProposta) {
        if (proposto || PropostaPorFazer(*TxtChave)) marcaNovo();
        return;
    }
    const bool tomadaPorOutraEstacao = proposto && codigo < proposta();
    if (codigo.isEmpty() || (codigo < proposta() && !tomadaPorOutraEstacao)) return;
    escreveProposta(*TxtChave, proposta());
    marcaNovo();
}

void RegistroPadrao::TxtDescricao_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtDescricao->text().isEmpty())
        pesquisaPelaDescricao();
    else
        confirmaDescricao();
}

void RegistroPadrao::confirmaDescricao() {
    const Resposta resposta = buscaDescricao(TxtDescricao->text());
    if (resposta == Resposta::Encontrado) {
        mostraRegistro();
        focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    if (FaltaPreencher(*TxtChave)) {
        mensagem(textos().novoSemChave, 16);
        limpaDescricaoEExtras();
        TxtChave->clear();
        TxtChave->setFocus();
        return;
    }
    if (config_.descricaoNovaVaiAoAlterar)
        focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
    else
        focaPrimeiroHabilitado({CmdGravar});
}

void RegistroPadrao::pesquisaPelaDescricao() { caminhoPesquisa(config_.pesquisaDaDescricaoOciosa); }

void RegistroPadrao::CmdPesquisa_Click() { caminhoPesquisa(true); }

void RegistroPadrao::caminhoPesquisa(bool desabilitaBotoes) {
    TxtChave->clear();
    limpaDescricaoEExtras();
    mostrada_.esquece();
    if (desabilitaBotoes) setEstado(EstadoRegistro::Ocioso);
    const QString escolha = escolheEm(config_.pesquisa, config_.codigoSelecionado);
    if (!config_.pesquisaMantemEscolha) Sessao().*config_.codigoSelecionado = QString();
    if (escolha.isEmpty()) {
        TxtChave->setFocus();
        return;
    }
    mostraEscolha(escolha);
}

// The lookup's answer in the box it names, sought there; a pick that is no
// longer stored stays in its box with nothing more shown.
void RegistroPadrao::mostraEscolha(const QString& escolha) {
    if (config_.respostaPelaDescricao) {
        TxtDescricao->setText(escolha);
        if (buscaDescricao(TxtDescricao->text()) != Resposta::Encontrado) return;
    } else {
        // Lookups answer in their own width; the box holds the registry's.
        TxtChave->setText(chaveFormatada(escolha));
        if (buscaChave(TxtChave->text()) != Resposta::Encontrado) return;
    }
    mostraRegistro();
    TxtDescricao->setFocus();
}

// ---- reading rows -------------------------------------------------------------

Resposta RegistroPadrao::buscaChave(const QString& chave) {
    return procura(tabela_, config_.indiceChave, {chave});
}

Resposta RegistroPadrao::buscaDescricao(const QString& descricao) {
    return procura(tabela_, config_.indiceDescricao, {descricao});
}

void RegistroPadrao::mostraRegistro() {
    limpaDescricaoEExtras();
    const QString chave = tabela_[config_.campoChave].toString();
    TxtChave->setText(config_.tipoChave == TipoChave::Digitada ? chave : chaveFormatada(chave));
    mostraColunas(tabela_, colunas_);
    mostrada_.guarda(tabela_, chave, {.so = camposDasColunas(colunas_)});
    setEstado(EstadoRegistro::Existente);
}

// ---- commands ---------------------------------------------------------------

bool RegistroPadrao::validaCampos(const QString& descricaoVazia, const QString& chaveVazia, bool alteracao) {
    // A proposal still to be made is left to the write, which takes the next free code.
    if (FaltaPreencher(*TxtChave)) {
        const bool semCodigoLivre = numerada() && NovoCodigo != SemProposta && proposta().isEmpty();
        const QString& vazia = chaveVazia.isEmpty() ? textos().chaveVazia : chaveVazia;
        mensagem(semCodigoLivre ? MensagemCodigosEsgotados() : vazia, semCodigoLivre ? 16 : 64, true);
        TxtChave->setFocus();
        return false;
    }
    if (TxtDescricao->text().isEmpty()) {
        mensagem(descricaoVazia, 64, true);
        TxtDescricao->setFocus();
        return false;
    }
    for (const CampoExtra& extra : extras_) {
        QWidget& controle = *extra.coluna.controle;
        if (extra.mensagemVazio.isEmpty() || !controle.isEnabled() || !vazio(controle)) continue;
        const bool propriaDaAlteracao = alteracao && !extra.mensagemVazioAlteracao.isEmpty();
        mensagem(propriaDaAlteracao ? extra.mensagemVazioAlteracao : extra.mensagemVazio, 64, true);
        controle.setFocus();
        return false;
    }
    return true;
}

void RegistroPadrao::CmdGravar_Click() {
    if (!VerificaAcesso(Sessao().PermiteIncluir)) {
        LimpaCampos();
        return;
    }
    // A code box whose proposal met a held file: it is read now, and proposed
    // there; still held, the write takes the code. A key left unread is
    // judged first, as leaving it judges it.
    if (numerada() && PropostaPorFazer(*TxtChave)) propoeCodigo();
    if (!julgaChaveDeixada()) return;
    if (!validaCampos(textos().descricaoVazia)) return;
    // A code is stored in its full width, as every reader seeks it.
    if (config_.tipoChave != TipoChave::Digitada) TxtChave->setText(chaveFormatada(TxtChave->text()));
    const bool livre = !config_.renumeraAoGravar || codigoParaGravar(*TxtChave, [this] {
        BuscaCodigo();
        return proposta();
    });
    if (!livre) return;
    if (!textos().chaveDuplicada.isEmpty() && !TxtChave->text().isEmpty()) {
        const Resposta existente = buscaChave(TxtChave->text());
        if (existente == Resposta::SemResposta) return;
        if (existente == Resposta::Encontrado) {
            mensagem(textos().chaveDuplicada, 16, true);
            aposComando();
            return;
        }
    }
    gravaNovo();
}

// The description is checked again inside the write: two desks saving one
// new description at the same moment would both find it free beforehand.
void RegistroPadrao::gravaNovo() {
    Gravacao gravacao;
    do {
        gravacao = insere(
            tabela_, [this](db::Recordset& rs) { preencheLinha(rs, true); },
            [this](const db::Error& erro) {
                return perguntaRepetirGravacao(textos().erroGravacao, erro, textos().perguntaRepetir);
            },
            numeracao(), [this] { return !descricaoGravada(TxtDescricao->text()); });
    } while (gravacao == Gravacao::Repetir && !config_.repeteGravacaoDoInicio);
    if (gravacao == Gravacao::Recusada) {
        recusaDescricaoDuplicada();
        return;
    }
    if (gravacao == Gravacao::Repetir) {
        repeteGravacao();
        return;
    }
    if (gravacao != Gravacao::Gravada) return;
    entregaChave(TxtChave->text());
    aposComando();
}

// Seeks whose failure is left to the caller, as they run inside a write.
bool RegistroPadrao::descricaoGravada(const QString& descricao) {
    tabela_.setIndex(config_.indiceDescricao);
    tabela_.seek({descricao});
    return !tabela_.noMatch();
}

void RegistroPadrao::recusaDescricaoDuplicada() {
    mensagem(textos().descricaoDuplicada, 16, true);
    if (config_.duplicadaMantemChave) {
        TxtDescricao->clear();
        TxtDescricao->setFocus();
        marcaNovo();
        return;
    }
    LimpaCampos();
    setEstado(EstadoRegistro::Ocioso);
}

void RegistroPadrao::preencheLinha(db::Recordset& rs, bool nova) {
    if (nova) rs[config_.campoChave] = TxtChave->text();
    gravaColunas(rs, colunas_, nova, nullptr);
}

// A change always acts on the entry that was shown, whatever the key box
// holds by now, and never moves it to another key.
void RegistroPadrao::CmdAlterar_Click() {
    if (!VerificaAcesso(Sessao().PermiteAlterar)) {
        LimpaCampos();
        return;
    }
    const QString descricaoVazia = textos().descricaoVaziaAlteracao.isEmpty() ? textos().descricaoVazia
                                                                              : textos().descricaoVaziaAlteracao;
    if (!validaCampos(descricaoVazia, textos().chaveVaziaAlteracao, true)) return;
    // The checks run inside the write: another desk may store the description
    // or delete the entry between a check and the change.
    const QString chave = chaveMostrada();
    enum class Recusa { Nenhuma, Duplicada, Ilegal, Mostrada } recusa = Recusa::Nenhuma;
    std::optional<LinhaMostrada::Situacao> situacao;
    bool descricaoGuardada = false;
    const bool alterou = altera(tabela_, [this](db::Recordset& rs) { preencheLinha(rs, false); }, [&] {
        descricaoGuardada = descricaoGravada(TxtDescricao->text());
        if (descricaoGuardada && tabela_[config_.campoChave].toString() != chave)
            recusa = Recusa::Duplicada;
        else if (chave.isEmpty())
            recusa = Recusa::Ilegal;
        else if (situacao = comoEstaAMostrada(); situacao != LinhaMostrada::Situacao::Igual)
            recusa = Recusa::Mostrada;
        return recusa == Recusa::Nenhuma;
    });
    // What was typed stays on screen when another desk changed or deleted the entry.
    if (recusa == Recusa::Mostrada && linhaMudou(situacao, Entrada::Registro)) return;
    if (recusa == Recusa::Duplicada) {
        mensagem(textos().descricaoDuplicadaAlteracao.isEmpty() ? textos().descricaoDuplicada
                                                                : textos().descricaoDuplicadaAlteracao,
                 16, config_.bipaDuplicadaAoAlterar);
    } else if (recusa == Recusa::Ilegal) {
        mensagem(textos().alteracaoIlegal, 16);
    }
    if (recusa != Recusa::Nenhuma) {
        LimpaCampos();
        setEstado(EstadoRegistro::Ocioso);
        return;
    }
    if (!alterou) return;
    if (descricaoGuardada || !config_.entregaSoSemRenomear) entregaChave(chave);
    aposComando();
}

void RegistroPadrao::CmdExcluir_Click() {
    if (!VerificaAcesso(Sessao().PermiteExcluir)) {
        LimpaCampos();
        return;
    }
    mensagem(textos().perguntaExclusao, 36);
    if (Sessao().MsgResposta != ui::vbYes) {
        aposComando(true);
        return;
    }
    if (TxtChave->text().isEmpty()) {
        if (!textos().exclusaoIlegal.isEmpty()) mensagem(textos().exclusaoIlegal, 16);
        aposComando(true);
        return;
    }
    if (!excluiChaveMostrada()) return;
    aposComando(true);
}

LinhaMostrada::Situacao RegistroPadrao::comoEstaAMostrada() {
    return mostrada_.confere(tabela_, config_.indiceChave);
}

bool RegistroPadrao::excluiChaveMostrada() {
    return chaveMostrada().isEmpty() || excluiMostrada(tabela_, config_.indiceChave, mostrada_, Entrada::Registro);
}

void RegistroPadrao::entregaChave(const QString& chave) {
    if (!config_.codigoSelecionado) return;
    Sessao().*config_.codigoSelecionado = config_.respostaPelaDescricao ? TxtDescricao->text() : chave;
}

void RegistroPadrao::aposComando(bool limpaComCores) {
    if (numerada()) BuscaCodigo();
    if (limpaComCores)
        LimpaCamposFoco();
    else
        LimpaCampos();
    setEstado(EstadoRegistro::Ocioso);
    if (numerada() && TxtChave->text().isEmpty()) escreveProposta(*TxtChave, proposta());
}

// ---- numbering --------------------------------------------------------------

QString RegistroPadrao::chaveFormatada(const QString& texto) const {
    if (texto.isEmpty() || !br::isNumeric(texto)) return texto;
    const QString codigo = FormataCodigo(qint64(br::parseNumber(texto).value_or(0)), config_.larguraChave);
    return codigo.isEmpty() ? texto : codigo;
}

QString RegistroPadrao::proposta() const { return CodigoDaProposta(NovoCodigo, config_.larguraChave); }

QString RegistroPadrao::propostaFeita() {
    // A next code never read, or whose reading met a held file, is read again now.
    if (NovoCodigo == SemProposta) BuscaCodigo();
    return proposta();
}

void RegistroPadrao::propoeNaChaveVazia() {
    if (TxtChave->text().isEmpty()) escreveProposta(*TxtChave, propostaFeita());
}

void RegistroPadrao::propoeCodigo() {
    BuscaCodigo();
    escreveProposta(*TxtChave, proposta());
}

std::optional<RegistroBase::Numerada> RegistroPadrao::numeracao() {
    if (!numerada()) return std::nullopt;
    return numeradaPela(*TxtChave, config_.tabela, config_.campoChave, config_.larguraChave, NovoCodigo);
}

bool RegistroPadrao::tomaProximoCodigo() {
    BuscaCodigo();
    if (NovoCodigo == SemProposta) return false;
    if (proposta().isEmpty()) {
        mensagem(MensagemCodigosEsgotados(), 16, true);
        return false;
    }
    escreveProposta(*TxtChave, proposta());
    return true;
}
