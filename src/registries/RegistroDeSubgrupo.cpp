#include "registries/RegistroDeSubgrupo.h"

#include "core/Mensagens.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"
#include "registries/CaixaDeRegistro.h"

namespace {

// The subgroup itself: its code and name, what a lookup shows under the group
// already on screen.
ColunasDoRegistro subgrupo(const RegistroDeSubgrupo& j) {
    return {
        colunaDe::codigo("CodSubGrupo", j.TxtCodigo).guarda(Guarda::Mostrado),
        colunaDe::botao(j.CmdPesquisa1),
        colunaDe::texto("DescSubGrupo", j.TxtDescricao),
    };
}

// The subgroup's boxes in the order Tab goes through them, its group first.
ColunasDoRegistro colunas(const RegistroDeSubgrupo& j) {
    ColunasDoRegistro colunas = {
        colunaDe::texto("CodGrupo", j.TxtCodGrupo),
        colunaDe::botao(j.CmdPesquisa),
        colunaDe::texto("DescGrupo", j.LblGrupo),
    };
    const ColunasDoRegistro proprias = subgrupo(j);
    colunas.insert(colunas.end(), proprias.begin(), proprias.end());
    return colunas;
}

// Only the digits, Enter and Backspace reach the group box.
bool teclaDoGrupo(int keyAscii) {
    return keyAscii == ui::vbKeyReturn || keyAscii == ui::vbKeyBack || (keyAscii >= '0' && keyAscii <= '9');
}

}  // namespace

RegistroDeSubgrupo::RegistroDeSubgrupo(ConfiguracaoSubgrupo configuracao, QWidget* parent)
    : RegistroBase(configuracao.janela, parent), config_(std::move(configuracao)) {
    criaControles();
    conecta();
}

RegistroDeSubgrupo::~RegistroDeSubgrupo() = default;

void RegistroDeSubgrupo::criaControles() {
    Label1 = criaRotulo(Frame1, config_.rotuloGrupo, 120, 360, 1050);
    Label1->setObjectName(config_.nomeRotuloGrupo);
    TxtCodGrupo = criaCaixa(Frame1, QStringLiteral("TxtCodGrupo"), config_.largura, QStringLiteral("Digite aqui o código do grupo."));
    ui::setGeometryTwips(*TxtCodGrupo, 1200, 330, 615, 315);
    CmdPesquisa = criaBotaoPesquisa(Frame1, config_.nomeBotaoGrupos,
                                    QStringLiteral("Abre uma janela de consulta de grupos cadastrados."), 1830, 330);
    LblGrupo = new ui::Label(Frame1);
    LblGrupo->setObjectName(config_.nomeDescricaoGrupo);
    ui::setGeometryTwips(*LblGrupo, 2280, 360, 4200, 255);

    Label2 = criaRotulo(Frame1, config_.rotuloSubgrupo, 120, 810, 1050);
    Label2->setObjectName(config_.nomeRotuloSubgrupo);
    TxtCodigo = criaCaixa(Frame1, QStringLiteral("TxtCodigo"), config_.largura,
                          QStringLiteral("Código do subgrupo gerado automaticamente pelo sistema."));
    TxtCodigo->setReadOnly(true);
    ui::setGeometryTwips(*TxtCodigo, 1200, 780, 615, 315);
    CmdPesquisa1 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa1"),
                                     QStringLiteral("Abre uma janela de subgrupos cadastrados."), 1830, 780);
    TxtDescricao = criaCaixa(Frame1, QStringLiteral("TxtDescricao"), 30, QStringLiteral("Digite aqui a descrição do sub-grupo."));
    TxtDescricao->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtDescricao->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtDescricao, 2280, 780, 3735, 315);
    ordenaTabulacao(ordemDeEntrada(colunas(*this)));
}

void RegistroDeSubgrupo::conecta() {
    ui::connectHandlersByName(*this);
    // The group lookup is named as each window calls it: bound here.
    connect(CmdPesquisa, &ui::CommandButton::clicked, this, &RegistroDeSubgrupo::CmdPesquisa_Click);
}

void RegistroDeSubgrupo::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    if (!abreBanco() || !AbreTabela()) {
        unload();
        return;
    }
    centreOnScreen();
    BuscaCodigo();
    // The opener's group is taken at once and the subgroup's name is asked.
    const QString entregue = config_.tomaGrupoEntregue ? grupoSelecionado() : QString();
    if (!entregue.isEmpty()) {
        TxtCodGrupo->setText(entregue);
        if (buscaGrupo(entregue) == Resposta::Encontrado) {
            aceitaGrupoDigitado();
            return;
        }
    }
    TxtCodGrupo->setFocus();
}

bool RegistroDeSubgrupo::AbreTabela() {
    tabela_ = abreTabela(config_.tabela, config_.indicePar);
    if (!tabela_.isOpen()) return false;
    grupos_ = abreTabela(config_.tabelaGrupos, config_.indiceGrupos);
    return grupos_.isOpen();
}

// Codes run across all groups: the highest of the whole table, plus one.
void RegistroDeSubgrupo::BuscaCodigo() { buscaProximoCodigo(NovoCodigo, config_.tabela, QStringLiteral("CodSubGrupo")); }

// Empty when the codes of the registry's width have run out.
QString RegistroDeSubgrupo::proposta() const { return CodigoDaProposta(NovoCodigo, config_.largura); }

QString RegistroDeSubgrupo::propostaLida() {
    if (NovoCodigo == SemProposta) BuscaCodigo();
    return proposta();
}

QString RegistroDeSubgrupo::comZeros(const QString& texto) const { return CodigoDigitado(texto, config_.largura); }

QString& RegistroDeSubgrupo::grupoSelecionado() const { return Sessao().*config_.grupoSelecionado; }

QString& RegistroDeSubgrupo::subgrupoSelecionado() const { return Sessao().*config_.subgrupoSelecionado; }

// A command the user may not run clears the screen.
bool RegistroDeSubgrupo::permitido(QString Session::*permissao) {
    if (!config_.verificaAcesso || VerificaAcesso(Sessao().*permissao)) return true;
    LimpaCampos();
    return false;
}

void RegistroDeSubgrupo::limpa(bool cores) {
    grupoSelecionado().clear();
    limpaColunas(colunas(*this));
    mostrada_.esquece();
    if (cores) poeEmRepouso(colunas(*this));
    TxtCodGrupo->setFocus();
}

void RegistroDeSubgrupo::LimpaCampos() { limpa(false); }

void RegistroDeSubgrupo::LimpaCamposFoco() { limpa(true); }

void RegistroDeSubgrupo::CmdLimpar_Click() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
    grupoSelecionado().clear();
}

void RegistroDeSubgrupo::grupoAceito() {
    CmdGravar->setEnabled(true);
    CmdLimpar->setEnabled(true);
}

Resposta RegistroDeSubgrupo::buscaGrupo(const QString& codigo) {
    return procura(grupos_, config_.indiceGrupos, {codigo});
}

Resposta RegistroDeSubgrupo::buscaPar(const QString& grupo, const QString& codigo) {
    return procura(tabela_, config_.indicePar, {grupo, codigo});
}

Resposta RegistroDeSubgrupo::buscaNome(const QString& grupo, const QString& descricao) {
    return procura(tabela_, config_.indiceNome, {grupo, descricao});
}

// ---- the group box ------------------------------------------------------------------

void RegistroDeSubgrupo::TxtCodGrupo_KeyPress(int& keyAscii) {
    if (!teclaDoGrupo(keyAscii)) {
        keyAscii = 0;
        return;
    }
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCodGrupo->text().isEmpty()) {
        LblGrupo->clear();
        TxtCodGrupo->setText(escolheGrupo());
        if (!TxtCodGrupo->text().isEmpty() && buscaGrupo(TxtCodGrupo->text()) == Resposta::Encontrado) {
            aceitaGrupoDigitado();
            return;
        }
        CmdGravar->setEnabled(false);
        CmdLimpar->setEnabled(false);
        return;
    }
    const Resposta resposta = buscaGrupoDigitado();
    if (resposta == Resposta::Encontrado)
        aceitaGrupoDigitado();
    else if (resposta == Resposta::NaoEncontrado)
        cadastraGrupo();
}

// The group's code typed, laid out once read: a held file leaves it as typed.
Resposta RegistroDeSubgrupo::buscaGrupoDigitado() {
    return ProcuraDispondo(*TxtCodGrupo, comZeros(TxtCodGrupo->text()),
                           [this](const QString& codigo) { return buscaGrupo(codigo); });
}

QString RegistroDeSubgrupo::escolheGrupo() {
    return escolheEm(config_.pesquisaGrupos, config_.grupoSelecionado);
}

void RegistroDeSubgrupo::aceitaGrupoDigitado() {
    LblGrupo->setText(grupos_["Descricao"].toString());
    BuscaCodigo();
    escreveProposta(*TxtCodigo, proposta());
    grupoAceito();
    TxtDescricao->setFocus();
}

// A group that is not stored may be registered on the spot.
void RegistroDeSubgrupo::cadastraGrupo() {
    if (!pergunta(QStringLiteral("Atenção!!! Este grupo não está cadastro. Deseja cadastrar?"))) {
        TxtCodGrupo->clear();
        LblGrupo->clear();
        CmdLimpar->setEnabled(true);
        return;
    }
    TxtCodGrupo->clear();
    LblGrupo->clear();
    TxtCodGrupo->setText(escolheEm(config_.registroGrupos, config_.grupoSelecionado));
    if (TxtCodGrupo->text().isEmpty()) {
        TxtCodGrupo->setFocus();
        LblGrupo->clear();
    } else if (buscaGrupo(TxtCodGrupo->text()) == Resposta::Encontrado) {
        LblGrupo->setText(grupos_["Descricao"].toString());
        TxtDescricao->setFocus();
        grupoAceito();
    }
    CmdLimpar->setEnabled(true);
}

// Emptying the group empties what depends on it.
void RegistroDeSubgrupo::TxtCodGrupo_Change() {
    if (!TxtCodGrupo->text().isEmpty()) return;
    LblGrupo->clear();
    TxtCodigo->clear();
    TxtDescricao->clear();
    mostrada_.esquece();
    setEstado(EstadoRegistro::Ocioso);
}

void RegistroDeSubgrupo::TxtCodGrupo_Click() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
}

// Coming back to the group drops the subgroup on screen, unless it was a
// fresh code with no name yet.
void RegistroDeSubgrupo::TxtCodGrupo_GotFocus() {
    const bool comCodigo = !TxtCodigo->text().isEmpty();
    CmdGravar->setEnabled(comCodigo);
    CmdLimpar->setEnabled(comCodigo);
    if (TxtCodigo->text() == proposta() && TxtDescricao->text().isEmpty()) return;
    TxtCodigo->clear();
    TxtDescricao->clear();
    mostrada_.esquece();
    setEstado(EstadoRegistro::Ocioso);
}

void RegistroDeSubgrupo::TxtCodGrupo_LostFocus() {
    poeEmRepouso({TxtCodGrupo});
    if (TxtCodGrupo->text().isEmpty()) return;
    const Resposta resposta = buscaGrupoDigitado();
    if (resposta == Resposta::SemResposta) return;
    if (resposta == Resposta::NaoEncontrado) {
        TxtCodGrupo->clear();
        TxtCodGrupo->setFocus();
        return;
    }
    LblGrupo->setText(grupos_["Descricao"].toString());
    grupoAceito();
    // The subgroup lookup lists the subgroups of this group.
    grupoSelecionado() = TxtCodGrupo->text();
}

// ---- the code box (filled by the window only) -------------------------------------------

void RegistroDeSubgrupo::TxtCodigo_Change() {
    if (TxtCodGrupo->text().isEmpty()) TxtDescricao->clear();
}

void RegistroDeSubgrupo::TxtCodigo_Click() {
    if (TxtCodGrupo->text().isEmpty()) {
        TxtCodGrupo->setFocus();
        return;
    }
    escreveProposta(*TxtCodigo, propostaLida());
    TxtDescricao->setFocus();
    TxtDescricao->clear();
    mostrada_.esquece();
    setEstado(EstadoRegistro::Novo);
}

void RegistroDeSubgrupo::TxtCodigo_GotFocus() {
    if (TxtCodGrupo->text().isEmpty()) TxtCodGrupo->setFocus();
}

void RegistroDeSubgrupo::TxtCodigo_LostFocus() {
    if (TxtCodigo->text().isEmpty() && !TxtCodGrupo->text().isEmpty()) escreveProposta(*TxtCodigo, propostaLida());
}

// ---- the name box -------------------------------------------------------------------

// Erasing the name of a shown subgroup turns the window into a new subgroup
// of the same group.
void RegistroDeSubgrupo::TxtDescricao_Change() {
    if (!TxtDescricao->text().isEmpty() || TxtCodGrupo->text().isEmpty()) return;
    escreveProposta(*TxtCodigo, propostaLida());
    mostrada_.esquece();
    setEstado(EstadoRegistro::Novo);
}

void RegistroDeSubgrupo::TxtDescricao_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtDescricao->text().isEmpty()) {
        CmdPesquisa1_Click();
        return;
    }
    const Resposta resposta = buscaNome(TxtCodGrupo->text(), TxtDescricao->text());
    if (resposta == Resposta::Encontrado) {
        mostraSubgrupo();
        CmdAlterar->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    if (FaltaPreencher(*TxtCodigo)) {
        mensagem(QStringLiteral("Atenção!!! Você deve preencher o codigo do subgrupo de um registro novo."), 16);
        TxtCodGrupo->clear();
        TxtCodGrupo->setFocus();
        return;
    }
    focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
}

// The buttons follow what the boxes hold: the next free code is a new
// subgroup, a stored pair a subgroup on display.
void RegistroDeSubgrupo::TxtDescricao_GotFocus() {
    if (TxtCodGrupo->text().isEmpty()) {
        TxtCodGrupo->setFocus();
        return;
    }
    TxtCodigo->setText(comZeros(TxtCodigo->text()));
    if (!mostrada_.vazia())
        setEstado(EstadoRegistro::Existente);
    else if (TxtCodigo->text() == proposta())
        setEstado(EstadoRegistro::Novo);
    CmdLimpar->setEnabled(true);
}

// Every field cleared first, quietly: an empty name would start a new
// subgroup. The pair shown is what a change or delete acts on.
void RegistroDeSubgrupo::mostraSubgrupo() {
    limpaColunas(subgrupo(*this), Sinais::Calados);
    mostraColunas(tabela_, subgrupo(*this));
    mostrada_.guarda(tabela_, QVariantList{TxtCodGrupo->text(), TxtCodigo->text()},
                     {.so = camposDasColunas(colunas(*this))});
    setEstado(EstadoRegistro::Existente);
}

// ---- the lookups --------------------------------------------------------------------

void RegistroDeSubgrupo::CmdPesquisa_Click() {
    LimpaCampos();
    setEstado(EstadoRegistro::Ocioso);
    TxtCodGrupo->setText(escolheGrupo());
    if (TxtCodGrupo->text().isEmpty()) {
        TxtCodGrupo->setFocus();
        return;
    }
    if (buscaGrupo(TxtCodGrupo->text()) != Resposta::Encontrado) return;
    LblGrupo->setText(grupos_["Descricao"].toString());
    escreveProposta(*TxtCodigo, propostaLida());
    TxtDescricao->setFocus();
    grupoAceito();
}

void RegistroDeSubgrupo::CmdPesquisa1_Click() {
    if (TxtCodGrupo->text().isEmpty()) {
        TxtCodGrupo->setFocus();
        return;
    }
    // Quietly: an empty name would start a new subgroup before one is chosen.
    limpaColunas(subgrupo(*this), Sinais::Calados);
    mostrada_.esquece();
    const QString codigo = escolheEm(config_.pesquisaSubgrupos, config_.subgrupoSelecionado);
    if (codigo.isEmpty()) {
        escreveProposta(*TxtCodigo, propostaLida());
        setEstado(EstadoRegistro::Novo);
        TxtDescricao->setFocus();
        return;
    }
    TxtCodigo->setText(codigo);
    if (buscaPar(TxtCodGrupo->text(), codigo) != Resposta::Encontrado) return;
    TxtDescricao->setFocus();
    mostraSubgrupo();
}

// ---- commands ---------------------------------------------------------------------

void RegistroDeSubgrupo::CmdGravar_Click() {
    if (!permitido(&Session::PermiteIncluir)) return;
    // A next code never read is read now, and proposed there; still unread,
    // the write takes the next free one.
    if (TxtCodigo->text().isEmpty() && NovoCodigo == SemProposta) escreveProposta(*TxtCodigo, propostaLida());
    const bool semProposta = NovoCodigo == SemProposta;
    if (TxtCodigo->text().isEmpty() && !semProposta && proposta().isEmpty()) {
        mensagem(MensagemCodigosEsgotados(), 16, true);
        return;
    }
    if (TxtCodigo->text().isEmpty() && !semProposta) {
        mensagem(QStringLiteral("O campo do código do subgrupo não deve ficar vazio."), 64, true);
        TxtCodigo->setFocus();
        return;
    }
    // A stored subgroup on screen is never written by this button.
    if (TxtCodigo->text() != proposta()) return;
    if (TxtDescricao->text().isEmpty()) {
        mensagem(QStringLiteral("O campo de descricao do subgrupo não deve ficar vazio."), 64, true);
        TxtDescricao->setFocus();
        return;
    }
    // The code proposed goes first: the write moves on to the next free one,
    // and says so, only when another desk took it meanwhile.
    // The group and the name are checked in the write itself, so that no other
    // desk deletes the group or stores the name in between.
    QString motivo;
    // A group's code a held file kept unread is still as typed: the write
    // seeks and stores it laid out, as its Enter would.
    if (!TxtCodGrupo->text().isEmpty()) TxtCodGrupo->setText(comZeros(TxtCodGrupo->text()));
    const auto confere = [this, &motivo] {
        if (buscaGrupo(TxtCodGrupo->text()) != Resposta::Encontrado)
            motivo = QStringLiteral("Atenção!!! Este grupo não está cadastro.");
        else if (buscaNome(TxtCodGrupo->text(), TxtDescricao->text()) == Resposta::Encontrado)
            motivo = QStringLiteral("OPERAÇÃO ILEGAL!!! Você esta tentando gravar o nome de um subgrupo já cadastrado no "
                                    "sistema com mesmo grupo. VERIFIQUE!!!");
        return motivo.isEmpty();
    };
    const auto preenche = [this](db::Recordset& rs) { gravaColunas(rs, colunas(*this), true, "CodSubGrupo"); };
    switch (gravaRegistroNovo(tabela_, preenche, QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."),
                              numeradaPela(*TxtCodigo, config_.tabela, QStringLiteral("CodSubGrupo"), config_.largura, NovoCodigo),
                              confere)) {
    case Gravacao::Gravada: aposGravacao(); break;
    case Gravacao::Recusada: recusaGravacao(motivo); break;
    case Gravacao::NaoGravada:
    case Gravacao::Repetir: break;
    }
}

void RegistroDeSubgrupo::recusaGravacao(const QString& motivo) {
    mensagem(motivo, 16, true);
    LimpaCampos();
    setEstado(EstadoRegistro::Ocioso);
}

void RegistroDeSubgrupo::aposGravacao() {
    subgrupoSelecionado() = TxtCodigo->text();
    LimpaCampos();
    grupoSelecionado().clear();
    setEstado(EstadoRegistro::Ocioso);
}

// A change acts on the subgroup that was shown and never moves it to another
// group or code.
void RegistroDeSubgrupo::CmdAlterar_Click() {
    if (!permitido(&Session::PermiteAlterar)) return;
    if (TxtCodigo->text().isEmpty()) {
        mensagem(QStringLiteral("O campo do codigo do subgrupo não deve ficar vazio."), 64, true);
        TxtCodigo->setFocus();
        return;
    }
    if (TxtDescricao->text().isEmpty()) {
        mensagem(config_.descricaoVaziaAlteracao, 64, true);
        TxtDescricao->setFocus();
        return;
    }
    // Both checks run inside the write, so that another desk's subgroup of
    // the same name, or its change or delete of this one, cannot slip in
    // between.
    const bool mesmoPar = mostrada_.chave() == QVariantList{TxtCodGrupo->text(), TxtCodigo->text()};
    enum class Recusa { Nenhuma, NomeDeOutro, Ilegal, Mostrada } recusa = Recusa::Nenhuma;
    std::optional<LinhaMostrada::Situacao> situacao;
    const bool alterou = altera(
        tabela_,
        // The group written is the one shown, as the check below makes sure.
        [this](db::Recordset& rs) { gravaColunas(rs, colunas(*this), false, "CodSubGrupo"); },
        [&] {
            if (buscaNome(TxtCodGrupo->text(), TxtDescricao->text()) == Resposta::Encontrado &&
                comZeros(tabela_["CodSubGrupo"].toString()) != TxtCodigo->text())
                recusa = Recusa::NomeDeOutro;
            else if (!mesmoPar)
                recusa = Recusa::Ilegal;
            else if (situacao = mostrada_.confere(tabela_, config_.indicePar); situacao != LinhaMostrada::Situacao::Igual)
                recusa = Recusa::Mostrada;
            return recusa == Recusa::Nenhuma;
        });
    // What was typed stays on screen when another desk changed or deleted the subgroup.
    if (linhaMudou(situacao, Entrada::Registro)) return;
    if (recusa == Recusa::NomeDeOutro) {
        mensagem(QStringLiteral("Atenção!!! Você esta tentando gravar o nome de um subgrupo já cadastrado no sistema com "
                                "outro grupo. VERIFIQUE!!!"),
                 16, true);
        LimpaCampos();
        setEstado(EstadoRegistro::Ocioso);
        return;
    }
    if (recusa == Recusa::Ilegal) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo do grupo ou do subgrupo e tentar "
                                "fazer modificações ou exclusão no mesmo registro."),
                 16);
        LimpaCampos();
        setEstado(EstadoRegistro::Ocioso);
        return;
    }
    if (!alterou) return;
    subgrupoSelecionado() = TxtCodigo->text();
    LimpaCampos();
    grupoSelecionado().clear();
    setEstado(EstadoRegistro::Ocioso);
}

void RegistroDeSubgrupo::CmdExcluir_Click() {
    if (!permitido(&Session::PermiteExcluir)) return;
    mensagem(config_.perguntaExclusao, 36);
    const auto encerra = [this] {
        LimpaCamposFoco();
        setEstado(EstadoRegistro::Ocioso);
    };
    if (Sessao().MsgResposta != ui::vbYes) {
        encerra();
        return;
    }
    if (TxtCodGrupo->text().isEmpty() || TxtCodigo->text().isEmpty()) {
        mensagem(TxtCodGrupo->text().isEmpty()
                     ? QStringLiteral("OPERAÇÃO ILEGAL!!! Você não pode apagar o codigo do grupo e tentar fazer modificações ou "
                                      "exclusão no mesmo registro.")
                     : QStringLiteral("OPERAÇÃO ILEGAL!!! Você não pode apagar o codigo do subgrupo e tentar fazer modificações "
                                      "ou exclusão no mesmo registro."),
                 16);
        encerra();
        return;
    }
    // The subgroup shown is compared with what is stored inside the delete's
    // write, so that one another desk changed meanwhile is not deleted unseen;
    // one typed and never shown, with the row this command found.
    const QVariantList chave{TxtCodGrupo->text(), TxtCodigo->text()};
    LinhaMostrada digitada;
    if (mostrada_.vazia()) {
        if (procura(tabela_, config_.indicePar, chave) != Resposta::Encontrado) return;
        digitada.guarda(tabela_, chave);
    }
    if (!excluiMostrada(tabela_, config_.indicePar, mostrada_.vazia() ? digitada : mostrada_, Entrada::Registro)) return;
    BuscaCodigo();
    encerra();
}
