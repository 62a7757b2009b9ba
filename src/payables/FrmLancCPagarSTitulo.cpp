// The title half of the payables window with bank settlement: the control
// number and the display it leads to, the title's fields, saving, changing,
// deleting and regrouping.

#include "payables/FrmLancCPagarS.h"

#include "banking/GeraCodigo.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/ValidaData.h"
#include "payables/BaixaBancaria.h"
#include "payables/CaixasCP.h"
#include "payables/TituloCP.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/Numeracao.h"

#include <QScopedValueRollback>

namespace {

// The control number is handled as text padded to this many digits, so 42 is written and sought as
// 00042. The mask 00000 in ChecaDocumento spells out the same width and must change together with
// it.
constexpr int LarguraControle = 5;
const char* const MensagemGrupo = "O campo referente ao grupo não deve ficar vazio.";
const char* const MensagemSubGrupo = "O campo referente ao sub-grupo não deve ficar vazio.";

// What a box of this window says about a code not stored: it asks, and
// leaving the box empties the code without a word.
TextosDaCaixa perguntaSeCadastra(const char* pergunta, const char* dica) {
    return {QString::fromUtf8(pergunta), QString(), QString::fromUtf8(dica), QString()};
}

}  // namespace

// ---- the registry-code boxes -----------------------------------------------------

void FrmLancCPagarS::criaCaixasDeRegistro() {
    // One sentence serves two boxes: the authoriser of the title below and the authoriser of the
    // payment further down.
    const char* autorizador = "ATENÇÃO!!! Este autorizador não está cadastro. Deseja cadastrar?";
    // The header hands back its boxes as a tuple, and std::tie assigns them by position, so the
    // order of names on the left must match the order in which the header returns them.
    std::tie(Empresa, TipoDoc, Fornecedor, Grupo, Autoriza) = Cabecalho->criaCaixasDeRegistro({
        .empresa = perguntaSeCadastra("ATENÇÃO!!! Esta empresa não está cadastra. Deseja cadastrar?",
                                      "Digite aqui o código da empresa ou Pressione <Enter> p/ consultar."),
        .tipoDoc = perguntaSeCadastra("ATENÇÃO!!! Este tipo de documento não está cadastro. Deseja cadastrar?",
                                      "Digite aqui o código do tipo de documento ou Pressione <Enter> p/ consultar."),
        .fornecedor = perguntaSeCadastra("ATENÇÃO!!! Este fornecedor não está cadastro. Deseja cadastrar?",
                                         "Digite aqui o código do fornecedor ou Pressione <Enter> p/ consulta."),
        .grupo = perguntaSeCadastra("ATENÇÃO!!! Este grupo não está cadastro. Deseja cadastrar?",
                                    "Digite aqui o grupo ou Pressione <Enter> p/ consultar."),
        .autoriza = perguntaSeCadastra(autorizador,
                                       "Digite aqui o código do autorizador ou Pressione <Enter> p/ consultar."),
        .codigoDoGrupo = CodigoCP::GrupoFA,
        .depoisDoGrupo = {TxtSubGrupo},
        .antesDoAutorizador = TxtSubGrupo,
        .empresaSemAnterior = false,
    });
    // The subgroup is not among the boxes the header makes, so it is built here and slotted
    // between two that are: the header call above names TxtSubGrupo after the group and before the
    // authoriser, and this call names TxTGrupo and TxtAutoriza in return.
    SubGrupo = CriaCaixaCP(
        {TxtSubGrupo, LblDescSubGrupo, CmdPesquisa5},
        ConfiguracaoCP(CodigoCP::SubGrupoFA,
                       perguntaSeCadastra("ATENÇÃO!!! Este sub-grupo não está cadastro neste grupo. Deseja cadastrar?",
                                          "Digite aqui o sub-grupo ou Pressione <Enter> p/ consultar.")),
        TxTGrupo, {TxtAutoriza, TxtObservacao, CmdGrupo});
    // The settlement half returns its boxes the same way, again matched by position alone.
    std::tie(AutorizaP, Banco, Agencia, Conta, Historico) = Baixa->criaCaixasDeRegistro({
        .autorizador = perguntaSeCadastra(autorizador, "Digite aqui código de quem autorizou o pagamento da conta."),
        .banco = perguntaSeCadastra("ATENÇÃO!!! Este banco não está cadastro. Deseja cadastrar?",
                                    "Digite aqui o código do banco ou Pressione <Enter> p/ consultar."),
        .agencia = perguntaSeCadastra("ATENÇÃO!!! Esta agência não está cadastra. Deseja cadastrar?",
                                      "Digite aqui o código da agência ou Pressione <Enter> p/ consultar."),
        .conta = perguntaSeCadastra("ATENÇÃO!!! Esta conta não está cadastra. Deseja cadastrar?",
                                    "Digite aqui o nº da conta corrente ou Pressione <Enter> p/ consultar."),
        .historico = perguntaSeCadastra("ATENÇÃO!!! Este historico não está cadastro. Deseja cadastrar?",
                                        "Digite aqui o codigo do histórico ou Pressione <Enter> p/ consultar."),
        .antesDoAutorizador = nullptr,
        .depoisDoAutorizador = TxtBanco,
        .depoisDaConta = TxtHistorico,
        .antesDoHistorico = TxtConta,
        .depoisDoHistorico = TxtConciliar,
    });

    // The duplicate check compares document number, document type and supplier, so it runs once a
    // supplier has been found.
    Fornecedor->aoEncontrar = [this] { ChecaDocumento(); };
    // The type comes from the group row just found and is held until the title is regrouped, where
    // it is passed on with the group code.
    Grupo->aoEncontrar = [this] { TipoGrupoSelecionado = Grupo->campoEncontrado(QStringLiteral("Tipo")); };
    // The subgroup and the group type depend on the group, so both go when the group box is
    // emptied. Typing a different group over the old one leaves the subgroup in place;
    // subGrupoNoGrupo checks the pair before anything is written.
    connect(TxTGrupo, &QLineEdit::textChanged, this, [this] {
        if (!TxTGrupo->text().isEmpty()) return;
        TxtSubGrupo->clear();
        TipoGrupoSelecionado.clear();
    });
    // A subgroup exists only under its group: sought, listed and registered there.
    SubGrupo->chave = [this](const QString& sub) { return QVariantList{TxTGrupo->text(), sub}; };
    // The group is handed over through the session, so it has to be set before the form opens.
    SubGrupo->antesDeAbrir = [this] { Sessao().CodigoSelecionadoGrupoFA = TxTGrupo->text(); };
}

// ---- wiring ---------------------------------------------------------------------------

void FrmLancCPagarS::ligaTitulo() {
    // textChanged also fires when the code itself sets the number, so the proposals and looked-up
    // numbers written by this window pass through the same check.
    connect(TxtControle, &QLineEdit::textChanged, this, [this] { apagaSeNaoForNumero(*TxtControle); });

    ligaCamposDoTitulo(TxtSubGrupo, [](ui::MaskEdBox& data) { return ValidaData(data); }, [this] { focaComando(); });

}

// ---- the control number ----------------------------------------------------------------

void FrmLancCPagarS::TxtControle_GotFocus() {
    // An empty box gets a proposal: if the next free number is 128, the box shows 00128. A number
    // already there is kept, and the next one is not read.
    if (TxtControle->text().isEmpty()) {
        leProximoControle();
        TxtControle->setText(FormataCodigo(proximoControle_, LarguraControle));
    }
    // Entering the box puts the window back to choosing; the look-up on Enter or on leaving then
    // decides between Novo, Aberto and Baixado.
    aplicaEstado(EstadoCPagarS::Escolhendo);
    TxtControle->selectAll();
}

// The number lands in proximoControle_, which the proposal and the upper limit in
// TxtControle_LostFocus both read.
void FrmLancCPagarS::leProximoControle() {
    buscaProximoCodigo(proximoControle_, [] { return ProximoControleCP(Sessao().BancoDados); });
}

void FrmLancCPagarS::TxtControle_Click() {
    aplicaEstado(EstadoCPagarS::Escolhendo);
    LimpaCampos();
}

void FrmLancCPagarS::TxtControle_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    // A zeroed key code swallows the Enter, so the box does not handle it a second time.
    keyAscii = 0;
    procuraNumero();
    // The company box may be disabled by the state the look-up has just set, hence the test after
    // procuraNumero and not before.
    if (TxtEmpresa->isEnabled()) TxtEmpresa->setFocus();
}

void FrmLancCPagarS::TxtControle_LostFocus() {
    // Read again: another desk may have saved titles since the proposal.
    leProximoControle();
    // A number above the next free one falls back to the proposal.
    if (!TxtControle->text().isEmpty() && TxtControle->text().toLongLong() > proximoControle_) TxtControle->clear();
    // With a next free number of 128, a typed 00500 has just been cleared and the empty box
    // becomes 00128 here, while 00128 itself passes the limit and is looked up like a lower
    // number.
    procuraNumero();
}

// Uses the number last read and does not query again, so a caller that needs a fresh one calls
// leProximoControle first.
void FrmLancCPagarS::propoeNumero() {
    TxtControle->setText(FormataCodigo(proximoControle_, LarguraControle));
    aplicaEstado(EstadoCPagarS::Novo);
}

void FrmLancCPagarS::procuraNumero() {
    // Showing a title moves the focus out of the control box, whose leaving
    // would look the number up again in the middle of it.
    if (procurando_) return;
    // The guard puts the flag back on each way out, the early returns and an exception included; a
    // flag left set would turn later look-ups into no-ops.
    const QScopedValueRollback<bool> procurando(procurando_, true);
    if (TxtControle->text().isEmpty()) {
        propoeNumero();
        return;
    }
    // The key is compared as padded text, so a typed 42 has to become 00042 before the search.
    TxtControle->setText(CodigoDigitado(TxtControle->text(), LarguraControle));
    // A number not stored is no error: it stays on screen and the window is ready for a new title.
    if (!procura(TabContaPagar, QStringLiteral("ContaPagar1"), {TxtControle->text()})) {
        aplicaEstado(EstadoCPagarS::Novo);
        return;
    }
    mostraEncontrado();
}

// Expects TabContaPagar to stand on the title just found. A settled title gets its state before
// its settlement is shown; an open one is shown first and gets its state afterwards.
void FrmLancCPagarS::mostraEncontrado() {
    if (TabContaPagar[QStringLiteral("Baixado")].toString() == QStringLiteral("S")) {
        aplicaEstado(EstadoCPagarS::Baixado);
        MostraBaixa();
        return;
    }
    MostraDados();
    aplicaEstado(EstadoCPagarS::Aberto);
}

void FrmLancCPagarS::SSCommand1_Click() {
    LimpaCampos();
    Session& sessao = Sessao();
    // The selection is emptied first, so that closing the search without a choice is not mistaken
    // for the title picked last time.
    sessao.CodigoSelecionadoDocumento.clear();
    ui::showModalForm(QStringLiteral("PesquisaDocumentoCP"));
    // Without a choice the window stays as LimpaCampos left it.
    if (sessao.CodigoSelecionadoDocumento.isEmpty()) return;
    TxtControle->setText(CodigoDigitado(sessao.CodigoSelecionadoDocumento, LarguraControle));
    if (!procura(TabContaPagar, QStringLiteral("ContaPagar1"), {TxtControle->text()})) {
        propoeNumero();
        return;
    }
    mostraEncontrado();
    if (estado_ == EstadoCPagarS::Aberto && TxtEmpresa->isEnabled()) TxtEmpresa->setFocus();
}

// ---- after the amount ----------------------------------------------------------------

void FrmLancCPagarS::focaComando() {
    // A button can be enabled and still hidden, so after the focus has moved its visibility is
    // tested too, and the close button takes over when no usable command holds the focus.
    if (!focaPrimeiroHabilitado({CmdGravar, CmdAlterar, CmdBaixar, CmdBaixar2}) || !focusWidget() ||
        !focusWidget()->isVisible())
        CmdFechar->setFocus();
}

// ---- the title's checks -----------------------------------------------------------------

void FrmLancCPagarS::avisa(QWidget* campo, const char* texto) {
    // The message comes before the focus move. The box may be null, disabled or hidden; then the
    // message is shown and the focus stays where it is.
    mensagem(QString::fromUtf8(texto), 64, true);
    if (campo && campo->isEnabled() && campo->isVisible()) campo->setFocus();
}

bool FrmLancCPagarS::ValidaTitulo() {
    // The subgroup is added to the requirements shared with the other title checks. One missing
    // field is reported at a time, and the database is asked about the subgroup once none is
    // missing.
    const std::optional<Exigencia> falta =
        PrimeiraFalta(exigenciasDoTitulo({{TxtSubGrupo, TxtSubGrupo->text().isEmpty(), MensagemSubGrupo}}));
    if (falta) {
        avisa(falta->campo, falta->texto);
        return false;
    }
    return subGrupoNoGrupo();
}

// The search goes by group and subgroup together, through the key set in criaCaixasDeRegistro.
// Subgroup 03 kept from group 10 is refused after a change to group 20 unless 20 has its own 03. A
// refusal also empties the box.
bool FrmLancCPagarS::subGrupoNoGrupo() {
    if (SubGrupo->busca(TxtSubGrupo->text())) return true;
    TxtSubGrupo->clear();
    avisa(TxtSubGrupo, MensagemSubGrupo);
    return false;
}

void FrmLancCPagarS::ChecaDocumento() {
    try {
        // The number on screen goes along so that a title is not reported as a duplicate of
        // itself. On a hit TabContaPagar stands on the other title, which the lines below rely on.
        if (!OutroTituloDoDocumento(TabContaPagar, TxtDocumento->text(), TxTTipoDoc->text(), TxtFornecedor->text(),
                                    TxtControle->text()))
            return;
        mensagem(QStringLiteral("ATENÇÃO!!! Este numero de documento para este fornecedor já se encontra cadastrado "
                                "em nossos arquivos. VERIFIQUE!!!"),
                 16, true);
        // From here the window holds the other title: its number replaces the one on screen and
        // its data replace what was typed.
        TxtControle->setText(FormataCampo(TabContaPagar[QStringLiteral("Controle")].value(), QStringLiteral("00000")));
        mostraEncontrado();
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

void FrmLancCPagarS::ChecaGrupo() {
    // A group not found leaves the type empty, so no type of an earlier group survives.
    TipoGrupoSelecionado = Grupo->busca(TxTGrupo->text()) ? Grupo->campoEncontrado(QStringLiteral("Tipo")) : QString();
}

// ---- writing a title ------------------------------------------------------------------------

void FrmLancCPagarS::GravaDados(db::Recordset& rs) const { GravaTituloAberto(rs, colunas(), "Controle"); }

// Adds the subgroup to what the common part collects, so the instalment grid receives it with the
// rest of the title.
TituloParcelado FrmLancCPagarS::tituloParcelado() const {
    TituloParcelado titulo = LancamentoCP::tituloParcelado();
    titulo.subGrupo = TxtSubGrupo->text();
    titulo.descSubGrupo = LblDescSubGrupo->text();
    return titulo;
}

bool FrmLancCPagarS::GravaTitulo() {
    for (;;) {
        try {
            // Another desk may store the number first: the next one is taken.
            const QString controle = InsereComProximoCodigo(
                Sessao().BancoDados, QStringLiteral("ContaPagar"), QStringLiteral("Controle"), LarguraControle, 1,
                [this](db::Recordset& rs) { GravaDados(rs); });
            // The number comes from the insert and may differ from the one proposed, so the box is
            // brought in line with what was stored.
            TxtControle->setText(controle);
            return true;
        } catch (const db::Error& erro) {
            if (!perguntaRepetirGravacao(QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."),
                                         erro))
                return false;
        }
    }
}

// The grid works on this window through modo, and both live on the stack: Retorno is read after
// the modal call ends and before they go.
QString FrmLancCPagarS::parcela() {
    ParcelasCP modo(*this);
    FrmParcelas grade(modo);
    grade.showModal();
    return grade.Retorno;
}

void FrmLancCPagarS::CmdGravar_Click() {
    if (!CmdGravar->isEnabled() || !ValidaTitulo()) return;
    // A count of 03 opens the grid; 01 goes straight to the single title below.
    if (DigitosIniciais(TxtParcela->text()) > 1) {
        const QString retorno = parcela();
        // Only the user's own choice saves one title; a grid that could not
        // store its rows leaves the title on screen, unsaved.
        if (retorno == QStringLiteral("Finalizado")) {
            LimpaCamposFoco();
            return;
        }
        if (retorno != QStringLiteral("Cancelado")) return;
        // The user chose one title after all, so the count returns to one before GravaTitulo reads
        // the screen.
        TxtParcela->setText(QStringLiteral("01"));
    }
    if (GravaTitulo()) LimpaCamposFoco();
}

void FrmLancCPagarS::CmdAlterar_Click() {
    if (!CmdAlterar->isEnabled() || carregado_.isEmpty() || !ValidaTitulo()) return;
    // The change goes to the title that was loaded, whatever the number box shows by now.
    const QString controle = carregado_;
    // Starts true so that a row not found, or a failed write, can be told from a settled title:
    // the first two leave it true, and just the settled title turns it false.
    bool aberto = true;
    const bool gravado = altera(
        TabContaPagar, [this](db::Recordset& rs) { GravaDados(rs); },
        [this, &controle, &aberto] {
            if (!procura(TabContaPagar, QStringLiteral("ContaPagar1"), {controle})) return false;
            // A title settled meanwhile is changed no more here.
            aberto = TabContaPagar[QStringLiteral("Baixado")].toString() != QStringLiteral("S");
            return aberto;
        });
    if (!gravado && !aberto)
        mensagem(QStringLiteral("Atenção!!! Este lançamento foi alterado por outro terminal. Verifique!!!"), 16, true);
    // A saved title and one settled elsewhere both clear the window. After another failure the
    // typed values stay on screen for a new attempt.
    if (gravado || !aberto) LimpaCamposFoco();
}

void FrmLancCPagarS::CmdExcluir_Click() {
    if (!CmdExcluir->isEnabled() || carregado_.isEmpty()) return;
    if (confirmaExclusao()) {
        const QString controle = carregado_;
        // The title is sought again right before the deletion, and one settled meanwhile is
        // refused.
        exclui(TabContaPagar, [this, &controle] {
            return procura(TabContaPagar, QStringLiteral("ContaPagar1"), {controle}) &&
                   TabContaPagar[QStringLiteral("Baixado")].toString() != QStringLiteral("S");
        });
    }
    // The window is cleared whether the deletion was confirmed or declined.
    LimpaCamposFoco();
}

void FrmLancCPagarS::CmdLimpar_Click() {
    for (ui::CommandButton* b : {CmdGravar, CmdAlterar, CmdExcluir}) b->setEnabled(false);
    // The bank box is read before LimpaCamposFoco runs, since the answer depends on what is on
    // screen now.
    CmdLimpar->setEnabled(!TxtBanco->text().isEmpty());
    LimpaCamposFoco();
}

// ---- document number and regrouping -----------------------------------------------------------

void FrmLancCPagarS::CmdGrupo_Click() {
    // The caption is the button's state: Gru&po opens the fields for editing, &Regravar writes
    // them. A changed caption has to be changed in each comparison and assignment here.
    if (CmdGrupo->text() == QStringLiteral("Gru&po")) {
        for (QWidget* w : std::initializer_list<QWidget*>{TxTGrupo, TxtSubGrupo, TxtObservacao, CmdPesquisa4, CmdPesquisa5})
            w->setEnabled(true);
        CmdGrupo->setText(QStringLiteral("&Regravar"));
        TxTGrupo->setFocus();
        return;
    }
    // The caption goes back before the checks, so each refusal below must set &Regravar again to
    // let the next press retry the save and not start over.
    CmdGrupo->setText(QStringLiteral("Gru&po"));
    // No stored title on screen: nothing to regroup.
    if (carregado_.isEmpty()) {
        LimpaCamposFoco();
        return;
    }
    if (!Grupo->busca(TxTGrupo->text())) {
        CmdGrupo->setText(QStringLiteral("&Regravar"));
        TxTGrupo->clear();
        avisa(TxTGrupo, MensagemGrupo);
        return;
    }
    // Reads the type again from the group as it stands now, so the code and the type written
    // belong together.
    ChecaGrupo();
    if (!subGrupoNoGrupo()) {
        CmdGrupo->setText(QStringLiteral("&Regravar"));
        return;
    }
    // The values are matched by position: group code, description and type, then subgroup code and
    // description, then the note.
    const Reagrupamento novo{TxTGrupo->text(),         LblDescGrupo->text(),    TipoGrupoSelecionado,
                             TxtSubGrupo->text(),      LblDescSubGrupo->text(), TxtObservacao->text()};
    // The number and the settlement on screen are copied before the write begins, and the window
    // is cleared only if it succeeds.
    const QString controle = carregado_;
    const LancamentoDaBaixa lancamento = lancamentoNaTela();
    if (escreve([&] { RegrupaTitulo(Sessao().BancoDados, controle, lancamento, novo); })) LimpaCamposFoco();
}
