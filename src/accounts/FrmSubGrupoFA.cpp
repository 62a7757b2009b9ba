#include "accounts/FrmSubGrupoFA.h"

#include "core/Mensagens.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/db/Transaction.h"
#include "registries/Numeracao.h"

namespace {

constexpr int LarguraCodigo = 4;

ConfiguracaoJanela configuracao() {
    ConfiguracaoJanela c;
    c.nome = QStringLiteral("FrmSubGrupoFA");
    c.titulo = QStringLiteral("Cadastro de SubGrupos de Plano de Contas");
    c.largura = 6960;
    c.altura = 2640;
    c.topoBotoes = 2040;
    c.dicaJanela = QStringLiteral("Tela para cadastramento de sub-grupos.");
    c.dicaFechar = QStringLiteral("Fecha a janela atual.");
    c.fechaAoPressionar = true;
    return c;
}

db::Database& banco() { return Sessao().BancoDados; }

QString comZeros(const QString& texto) { return CodigoDigitado(texto, LarguraCodigo); }

void emRepouso(ui::TextBox& caixa) {
    caixa.setBackColor(ui::qbColor(15));
    caixa.setForeColor(ui::qbColor(0));
}

// Only the digits, Enter and Backspace reach the group box.
bool teclaDoGrupo(int keyAscii) {
    return keyAscii == ui::vbKeyReturn || keyAscii == ui::vbKeyBack || (keyAscii >= '0' && keyAscii <= '9');
}

// What a new row could not be prepared with; the question may try again.
struct FalhaAoPreparar {
    db::Error erro;
};

}  // namespace

FrmSubGrupoFA::FrmSubGrupoFA(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    conecta();
}

FrmSubGrupoFA::~FrmSubGrupoFA() = default;

void FrmSubGrupoFA::criaControles() {
    Label1 = criaRotulo(Frame1, QStringLiteral("Grupo"), 240, 360, 900);
    TxtCodGrupo = criaCaixa(Frame1, QStringLiteral("TxtCodGrupo"), LarguraCodigo, QStringLiteral("Digite aqui o código do grupo."));
    ui::setGeometryTwips(*TxtCodGrupo, 1200, 330, 615, 315);
    CmdPesquisa = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa"),
                                    QStringLiteral("Abre uma janela de consulta de grupos cadastrados."), 1830, 330);
    LblGrupo = new ui::Label(Frame1);
    LblGrupo->setObjectName(QStringLiteral("LblGrupo"));
    ui::setGeometryTwips(*LblGrupo, 2280, 360, 4200, 255);

    Label2 = criaRotulo(Frame1, QStringLiteral("Subgrupo"), 240, 810, 900);
    TxtCodigo = criaCaixa(Frame1, QStringLiteral("TxtCodigo"), LarguraCodigo,
                          QStringLiteral("Código do subgrupo gerado automaticamente pelo sistema."));
    TxtCodigo->setReadOnly(true);
    ui::setGeometryTwips(*TxtCodigo, 1200, 780, 615, 315);
    CmdPesquisa1 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa1"),
                                     QStringLiteral("Abre uma janela de subgrupos cadastrados."), 1830, 780);
    TxtDescricao = criaCaixa(Frame1, QStringLiteral("TxtDescricao"), 30, QStringLiteral("Digite aqui a descrição do sub-grupo."));
    TxtDescricao->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtDescricao->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtDescricao, 2280, 780, 3735, 315);
    ordenaTabulacao({TxtCodGrupo, CmdPesquisa, TxtCodigo, CmdPesquisa1, TxtDescricao});
}

void FrmSubGrupoFA::conecta() {
    connect(TxtCodGrupo, &ui::TextBox::keyPress, this, &FrmSubGrupoFA::TxtCodGrupo_KeyPress);
    connect(TxtCodGrupo, &QLineEdit::textChanged, this, &FrmSubGrupoFA::TxtCodGrupo_Change);
    connect(&ui::MouseEvents::of(*TxtCodGrupo), &ui::MouseEvents::click, this, &FrmSubGrupoFA::TxtCodGrupo_Click);
    connect(TxtCodGrupo, &ui::TextBox::gotFocus, this, &FrmSubGrupoFA::TxtCodGrupo_GotFocus);
    connect(TxtCodGrupo, &ui::TextBox::lostFocus, this, &FrmSubGrupoFA::TxtCodGrupo_LostFocus);
    connect(TxtCodigo, &QLineEdit::textChanged, this, &FrmSubGrupoFA::TxtCodigo_Change);
    connect(&ui::MouseEvents::of(*TxtCodigo), &ui::MouseEvents::click, this, &FrmSubGrupoFA::TxtCodigo_Click);
    connect(TxtCodigo, &ui::TextBox::gotFocus, this, &FrmSubGrupoFA::TxtCodigo_GotFocus);
    connect(TxtCodigo, &ui::TextBox::lostFocus, this, &FrmSubGrupoFA::TxtCodigo_LostFocus);
    connect(TxtDescricao, &QLineEdit::textChanged, this, &FrmSubGrupoFA::TxtDescricao_Change);
    connect(TxtDescricao, &ui::TextBox::keyPress, this, &FrmSubGrupoFA::TxtDescricao_KeyPress);
    connect(TxtDescricao, &ui::TextBox::gotFocus, this, &FrmSubGrupoFA::TxtDescricao_GotFocus);
    connect(CmdPesquisa, &ui::CommandButton::clicked, this, &FrmSubGrupoFA::CmdPesquisa_Click);
    connect(CmdPesquisa1, &ui::CommandButton::clicked, this, &FrmSubGrupoFA::CmdPesquisa1_Click);
}

void FrmSubGrupoFA::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    if (!abreBanco() || !AbreTabela()) {
        unload();
        return;
    }
    centreOnScreen();
    BuscaCodigo();
    TxtCodGrupo->setFocus();
}

bool FrmSubGrupoFA::AbreTabela() {
    tabela_ = abreTabela(QStringLiteral("SubGrupof"), QStringLiteral("SubGrupof5"));
    if (!tabela_.isOpen()) return false;
    grupos_ = abreTabela(QStringLiteral("GrupoF"), QStringLiteral("GrupoF1"));
    return grupos_.isOpen();
}

// Codes run across all groups: the highest of the whole table, plus one.
void FrmSubGrupoFA::BuscaCodigo() {
    try {
        NovoCodigo = ProximoCodigo(banco(), QStringLiteral("SubGrupof"), QStringLiteral("CodSubGrupo"));
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

// Empty when the codes of four digits have run out.
QString FrmSubGrupoFA::proposta() const { return FormataCodigo(NovoCodigo, LarguraCodigo); }

void FrmSubGrupoFA::limpa(bool cores) {
    Sessao().CodigoSelecionadoGrupoFA.clear();
    TxtCodGrupo->clear();
    LblGrupo->clear();
    TxtCodigo->clear();
    TxtDescricao->clear();
    mostrado_ = {};
    if (cores) {
        emRepouso(*TxtCodGrupo);
        emRepouso(*TxtDescricao);
    }
    TxtCodGrupo->setFocus();
}

void FrmSubGrupoFA::LimpaCampos() { limpa(false); }

void FrmSubGrupoFA::LimpaCamposFoco() { limpa(true); }

void FrmSubGrupoFA::CmdLimpar_Click() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
    Sessao().CodigoSelecionadoGrupoFA.clear();
}

void FrmSubGrupoFA::grupoAceito() {
    CmdGravar->setEnabled(true);
    CmdLimpar->setEnabled(true);
}

bool FrmSubGrupoFA::buscaGrupo(const QString& codigo) { return procura(grupos_, QStringLiteral("GrupoF1"), {codigo}); }

bool FrmSubGrupoFA::buscaPar(const QString& grupo, const QString& codigo) {
    return procura(tabela_, QStringLiteral("SubGrupof3"), {grupo, codigo});
}

// ---- the group box ------------------------------------------------------------------

void FrmSubGrupoFA::TxtCodGrupo_KeyPress(int& keyAscii) {
    if (!teclaDoGrupo(keyAscii)) {
        keyAscii = 0;
        return;
    }
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCodGrupo->text().isEmpty()) {
        LblGrupo->clear();
        TxtCodGrupo->setText(escolheGrupo());
        if (!TxtCodGrupo->text().isEmpty() && buscaGrupo(TxtCodGrupo->text())) {
            aceitaGrupoDigitado();
            return;
        }
        CmdGravar->setEnabled(false);
        CmdLimpar->setEnabled(false);
        return;
    }
    TxtCodGrupo->setText(comZeros(TxtCodGrupo->text()));
    if (buscaGrupo(TxtCodGrupo->text()))
        aceitaGrupoDigitado();
    else
        cadastraGrupo();
}

QString FrmSubGrupoFA::escolheGrupo() {
    return escolheEm(QStringLiteral("PesquisaGrupoFA"), &Session::CodigoSelecionadoGrupoFA);
}

void FrmSubGrupoFA::aceitaGrupoDigitado() {
    LblGrupo->setText(grupos_["Descricao"].toString());
    BuscaCodigo();
    TxtCodigo->setText(proposta());
    grupoAceito();
    TxtDescricao->setFocus();
}

// A group that is not stored may be registered on the spot.
void FrmSubGrupoFA::cadastraGrupo() {
    if (!pergunta(QStringLiteral("Atenção!!! Este grupo não está cadastro. Deseja cadastrar?"))) {
        TxtCodGrupo->clear();
        LblGrupo->clear();
        CmdLimpar->setEnabled(true);
        return;
    }
    TxtCodGrupo->clear();
    LblGrupo->clear();
    TxtCodGrupo->setText(escolheEm(QStringLiteral("FrmGrupoFA"), &Session::CodigoSelecionadoGrupoFA));
    if (TxtCodGrupo->text().isEmpty()) {
        TxtCodGrupo->setFocus();
        LblGrupo->clear();
    } else if (buscaGrupo(TxtCodGrupo->text())) {
        LblGrupo->setText(grupos_["Descricao"].toString());
        TxtDescricao->setFocus();
        grupoAceito();
    }
    CmdLimpar->setEnabled(true);
}

// Emptying the group empties what depends on it.
void FrmSubGrupoFA::TxtCodGrupo_Change() {
    if (!TxtCodGrupo->text().isEmpty()) return;
    LblGrupo->clear();
    TxtCodigo->clear();
    TxtDescricao->clear();
    mostrado_ = {};
    setEstado(EstadoRegistro::Ocioso);
}

void FrmSubGrupoFA::TxtCodGrupo_Click() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
}

// Coming back to the group drops the subgroup on screen, unless it was a
// fresh code with no name yet.
void FrmSubGrupoFA::TxtCodGrupo_GotFocus() {
    const bool comCodigo = !TxtCodigo->text().isEmpty();
    CmdGravar->setEnabled(comCodigo);
    CmdLimpar->setEnabled(comCodigo);
    if (TxtCodigo->text() == proposta() && TxtDescricao->text().isEmpty()) return;
    TxtCodigo->clear();
    TxtDescricao->clear();
    mostrado_ = {};
    setEstado(EstadoRegistro::Ocioso);
}

void FrmSubGrupoFA::TxtCodGrupo_LostFocus() {
    emRepouso(*TxtCodGrupo);
    if (TxtCodGrupo->text().isEmpty()) return;
    TxtCodGrupo->setText(comZeros(TxtCodGrupo->text()));
    if (!buscaGrupo(TxtCodGrupo->text())) {
        TxtCodGrupo->clear();
        TxtCodGrupo->setFocus();
        return;
    }
    LblGrupo->setText(grupos_["Descricao"].toString());
    grupoAceito();
    // The subgroup lookup lists the subgroups of this group.
    Sessao().CodigoSelecionadoGrupoFA = TxtCodGrupo->text();
}

// ---- the code box (filled by the window only) -------------------------------------------

void FrmSubGrupoFA::TxtCodigo_Change() {
    if (TxtCodGrupo->text().isEmpty()) TxtDescricao->clear();
}

void FrmSubGrupoFA::TxtCodigo_Click() {
    if (TxtCodGrupo->text().isEmpty()) {
        TxtCodGrupo->setFocus();
        return;
    }
    TxtCodigo->setText(proposta());
    TxtDescricao->setFocus();
    TxtDescricao->clear();
    mostrado_ = {};
    setEstado(EstadoRegistro::Novo);
}

void FrmSubGrupoFA::TxtCodigo_GotFocus() {
    if (TxtCodGrupo->text().isEmpty()) TxtCodGrupo->setFocus();
}

void FrmSubGrupoFA::TxtCodigo_LostFocus() {
    if (TxtCodigo->text().isEmpty() && !TxtCodGrupo->text().isEmpty()) TxtCodigo->setText(proposta());
}

// ---- the name box -------------------------------------------------------------------

// Erasing the name of a shown subgroup turns the window into a new subgroup
// of the same group.
void FrmSubGrupoFA::TxtDescricao_Change() {
    if (!TxtDescricao->text().isEmpty() || TxtCodGrupo->text().isEmpty()) return;
    TxtCodigo->setText(proposta());
    mostrado_ = {};
    setEstado(EstadoRegistro::Novo);
}

void FrmSubGrupoFA::TxtDescricao_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtDescricao->text().isEmpty()) {
        CmdPesquisa1_Click();
        return;
    }
    if (procura(tabela_, QStringLiteral("SubGrupof4"), {TxtCodGrupo->text(), TxtDescricao->text()})) {
        mostraSubgrupo();
        CmdAlterar->setFocus();
        return;
    }
    if (TxtCodigo->text().isEmpty()) {
        mensagem(QStringLiteral("Atenção!!! Você deve preencher o codigo do subgrupo de um registro novo."), 16);
        TxtCodGrupo->clear();
        TxtCodGrupo->setFocus();
        return;
    }
    focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
}

// The buttons follow what the boxes hold: the next free code is a new
// subgroup, a stored pair a subgroup on display.
void FrmSubGrupoFA::TxtDescricao_GotFocus() {
    if (TxtCodGrupo->text().isEmpty()) {
        TxtCodGrupo->setFocus();
        return;
    }
    TxtCodigo->setText(comZeros(TxtCodigo->text()));
    if (!mostrado_.first.isEmpty())
        setEstado(EstadoRegistro::Existente);
    else if (TxtCodigo->text() == proposta())
        setEstado(EstadoRegistro::Novo);
    CmdLimpar->setEnabled(true);
}

// Every field cleared first; the pair shown is what a change or delete acts on.
void FrmSubGrupoFA::mostraSubgrupo() {
    TxtCodigo->setText(comZeros(tabela_["CodSubGrupo"].toString()));
    TxtDescricao->setText(tabela_["DescSubGrupo"].toString());
    mostrado_ = {TxtCodGrupo->text(), TxtCodigo->text()};
    setEstado(EstadoRegistro::Existente);
}

// ---- the lookups --------------------------------------------------------------------

void FrmSubGrupoFA::CmdPesquisa_Click() {
    LimpaCampos();
    setEstado(EstadoRegistro::Ocioso);
    TxtCodGrupo->setText(escolheGrupo());
    if (TxtCodGrupo->text().isEmpty()) {
        TxtCodGrupo->setFocus();
        return;
    }
    if (!buscaGrupo(TxtCodGrupo->text())) return;
    LblGrupo->setText(grupos_["Descricao"].toString());
    TxtCodigo->setText(proposta());
    TxtDescricao->setFocus();
    grupoAceito();
}

void FrmSubGrupoFA::CmdPesquisa1_Click() {
    if (TxtCodGrupo->text().isEmpty()) {
        TxtCodGrupo->setFocus();
        return;
    }
    TxtCodigo->clear();
    TxtDescricao->blockSignals(true);
    TxtDescricao->clear();
    TxtDescricao->blockSignals(false);
    mostrado_ = {};
    const QString codigo = escolheEm(QStringLiteral("PesquisaSubGrupoFA"), &Session::CodigoSelecionadoSubGrupoFA);
    if (codigo.isEmpty()) {
        TxtCodigo->setText(proposta());
        setEstado(EstadoRegistro::Novo);
        TxtDescricao->setFocus();
        return;
    }
    TxtCodigo->setText(codigo);
    if (!buscaPar(TxtCodGrupo->text(), codigo)) return;
    TxtDescricao->setFocus();
    mostraSubgrupo();
}

// ---- commands ---------------------------------------------------------------------

void FrmSubGrupoFA::CmdGravar_Click() {
    if (!VerificaAcesso(Sessao().PermiteIncluir)) {
        LimpaCampos();
        return;
    }
    // A stored subgroup on screen is never written by this button.
    if (TxtCodigo->text() != proposta()) return;
    if (TxtDescricao->text().isEmpty()) {
        mensagem(QStringLiteral("O campo de descricao do subgrupo não deve ficar vazio."), 64, true);
        TxtDescricao->setFocus();
        return;
    }
    try {
        if (gravaNovo()) aposGravacao();
    } catch (const FalhaAoPreparar& falha) {
        if (perguntaRepetirGravacao(QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."), falha.erro))
            CmdGravar_Click();
    }
}

// The name check and the new row are one transaction; the code is read again
// there, so that two desks saving at once never store one code.
bool FrmSubGrupoFA::gravaNovo() {
    for (int tentativa = 1;; ++tentativa) {
        try {
            db::Transaction transacao(banco());
            if (procura(tabela_, QStringLiteral("SubGrupof4"), {TxtCodGrupo->text(), TxtDescricao->text()})) {
                mensagem(QStringLiteral("OPERAÇÃO ILEGAL!!! Você esta tentando gravar o nome de um subgrupo já cadastrado no "
                                        "sistema com mesmo grupo. VERIFIQUE!!!"),
                         16, true);
                LimpaCampos();
                setEstado(EstadoRegistro::Ocioso);
                return false;
            }
            BuscaCodigo();
            if (!tomaProximoCodigo(*TxtCodigo, proposta())) return false;
            try {
                tabela_.addNew();
                tabela_["CodGrupo"] = TxtCodGrupo->text();
                tabela_["DescGrupo"] = LblGrupo->text();
                tabela_["CodSubGrupo"] = TxtCodigo->text();
                tabela_["DescSubGrupo"] = TxtDescricao->text();
            } catch (const db::Error& erro) {
                cancelaEdicao(tabela_);
                throw FalhaAoPreparar{erro};
            }
            try {
                tabela_.update();
            } catch (const db::Error&) {
                cancelaEdicao(tabela_);
                throw;
            }
            transacao.commit();
            return true;
        } catch (const db::Error& erro) {
            if (erro.number() == db::ErrDuplicateKey && tentativa < TentativasDeCodigo) continue;
            reportaErro(erro);
            return false;
        }
    }
}

void FrmSubGrupoFA::aposGravacao() {
    Sessao().CodigoSelecionadoSubGrupoFA = TxtCodigo->text();
    LimpaCampos();
    Sessao().CodigoSelecionadoGrupoFA.clear();
    setEstado(EstadoRegistro::Ocioso);
    NovoCodigo += 1;
}

// A change acts on the subgroup that was shown and never moves it to another
// group or code.
void FrmSubGrupoFA::CmdAlterar_Click() {
    if (!VerificaAcesso(Sessao().PermiteAlterar)) {
        LimpaCampos();
        return;
    }
    if (TxtCodigo->text().isEmpty()) {
        mensagem(QStringLiteral("O campo do codigo do subgrupo não deve ficar vazio."), 64, true);
        TxtCodigo->setFocus();
        return;
    }
    if (TxtDescricao->text().isEmpty()) {
        mensagem(QStringLiteral("O campo de descrição do subgrupo não deve ficar vazio."), 64, true);
        TxtDescricao->setFocus();
        return;
    }
    const bool mesmoPar = mostrado_ == std::pair<QString, QString>{TxtCodGrupo->text(), TxtCodigo->text()};
    if (procura(tabela_, QStringLiteral("SubGrupof4"), {TxtCodGrupo->text(), TxtDescricao->text()}) &&
        comZeros(tabela_["CodSubGrupo"].toString()) != TxtCodigo->text()) {
        mensagem(QStringLiteral("Atenção!!! Você esta tentando gravar o nome de um subgrupo já cadastrado no sistema com "
                                "outro grupo. VERIFIQUE!!!"),
                 16, true);
        LimpaCampos();
        setEstado(EstadoRegistro::Ocioso);
        return;
    }
    if (!mesmoPar || !buscaPar(mostrado_.first, mostrado_.second)) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo do grupo ou do subgrupo e tentar "
                                "fazer modificações ou exclusão no mesmo registro."),
                 16);
        LimpaCampos();
        setEstado(EstadoRegistro::Ocioso);
        return;
    }
    const bool alterou = altera(tabela_, [this](db::Recordset& rs) {
        rs["DescGrupo"] = LblGrupo->text();
        rs["DescSubGrupo"] = TxtDescricao->text();
    });
    if (!alterou) return;
    Sessao().CodigoSelecionadoSubGrupoFA = TxtCodigo->text();
    LimpaCampos();
    Sessao().CodigoSelecionadoGrupoFA.clear();
    setEstado(EstadoRegistro::Ocioso);
}

void FrmSubGrupoFA::CmdExcluir_Click() {
    if (!VerificaAcesso(Sessao().PermiteExcluir)) {
        LimpaCampos();
        return;
    }
    mensagem(QStringLiteral("Elimina o registro atual?"), 36);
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
    const auto par = mostrado_.first.isEmpty() ? std::pair<QString, QString>{TxtCodGrupo->text(), TxtCodigo->text()} : mostrado_;
    if (!buscaPar(par.first, par.second)) return;
    if (!exclui(tabela_)) return;
    BuscaCodigo();
    encerra();
}
