#include "banking/FrmBaixaDepC.h"

#include "banking/CaixaDeValor.h"
#include "banking/QuadroDeLancamento.h"
#include "banking/GeraCodigo.h"
#include "banking/MovimentoConta.h"
#include "core/Calendario.h"
#include "core/Consultas.h"
#include "core/DiaFeito.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaLigada.h"
#include "registries/HistoricosFixos.h"
#include "registries/Numeracao.h"
#include "registries/PercursoDasColunas.h"

#include <QApplication>

namespace {

const QString ModoBaixaNota = QStringLiteral("BaixaNota");
const QString SoSouN = QStringLiteral("Atenção!!! Você deve preencher este campo com 'S' ou 'N'.");

using Quadro = QuadroDeLancamento;

constexpr int PrimeiraLinha = 300;
constexpr int PassoLinha = 450;
constexpr int linha(int n) { return PrimeiraLinha + PassoLinha * n; }

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmBaixaDepC"), .titulo = QStringLiteral("Lançamentos Diretos em Conta Corrente"),
            .largura = 8400, .altura = 5160, .topoBotoes = 4620,
            .dicaJanela = QStringLiteral("Tela para lançamento em conta corrente."),
            .dicaFechar = QStringLiteral("Fecha a janela atual.")};
}

}  // namespace

FrmBaixaDepC::FrmBaixaDepC(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    criaCaixasDeRegistro();
    ligaEventos();
}

FrmBaixaDepC::~FrmBaixaDepC() = default;

// ---- controls -----------------------------------------------------------------

void FrmBaixaDepC::criaControles() {
    const Quadro quadro(*this, Frame1);
    criaConta(*this, quadro, linha(0), linha(1), linha(2));

    TxtHistorico = quadro.historico(CmdHistorico, LblDescHistorico, linha(3));

    quadro.vencimento({"Data Vencimento:", "Label12", Label12, TxtData, CmdCalendario1}, linha(4));
    Label15 = quadro.legenda(QStringLiteral("Conciliar:"), 4200, linha(4), 1200);
    Label15->setObjectName("Label15");
    const QString dicaConciliar =
        QStringLiteral("Informe aqui se este lançamento será conciliado direto no Conta Corrente.");
    ui::setHint(*Label15, dicaConciliar);
    TxtConciliar = quadro.caixa(QStringLiteral("TxtConciliar"), 1, dicaConciliar, 5400, linha(4), 375);
    TxtConciliar->setAlignment(Qt::AlignCenter);
    TxtConciliar->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtConciliar->setText(QStringLiteral("N"));

    TxtValor = quadro.valor(linha(5));
    TxtEmpresa =
        quadro.empresa(CmdEmpresa, LblDescEmpresa, linha(5), QuadroDeLancamento::LugarDaEmpresa::AoLadoDoValor);

    TxTGrupo = quadro.grupo(CmdGrupo, LblDescGrupo, linha(6));

    quadro.legenda(QStringLiteral("Observação.....:"), Quadro::Legenda, linha(7), 1800);
    TxtObservacao = quadro.caixa(QStringLiteral("TxtObservacao"), 0,
                                 QStringLiteral("Digite aqui quaisquer informações sobre o lançamento."), Quadro::Campo,
                                 linha(7), 5640);
    TxtObservacao->setMaxLength(32767);
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);

    // Only saving and closing belong to this window.
    for (ui::CommandButton* botao : {CmdAlterar, CmdExcluir, CmdLimpar}) botao->hide();
    CmdGravar->setText(QStringLiteral("&Grava"));
    CmdFechar->setText(QStringLiteral("Fecha"));
    CmdFechar->move(CmdAlterar->pos());

    // The question step carries the window's questions; nobody clicks it.
    CmdPergunta = new ui::CommandButton(this);
    CmdPergunta->setObjectName("CmdPergunta");
    CmdPergunta->hide();

    colunas_ = colunas();
    ordenaLancamento(colunas_, {CmdGravar, CmdAlterar, CmdExcluir, CmdLimpar, CmdFechar});
}

// The bank's code is written with its zeros. The reconcile flag keeps no
// column of its own: the save makes the conciliation of it.
ColunasDoRegistro FrmBaixaDepC::colunas() const {
    const ColunasDoRegistro lancamento = {
        colunaDe::texto("Historico", TxtHistorico).enterDaJanela(),
        colunaDe::botao(CmdHistorico),
        colunaDe::texto("DescHistorico", LblDescHistorico),
        colunaDe::data("Data", TxtData).guarda(Guarda::Texto).gravaSo(Quando::Preenchida).enterDaJanela(),
        colunaDe::botao(CmdCalendario1),
        colunaDe::texto(nullptr, TxtConciliar).enterDaJanela(),
        colunaDe::dinheiro("Valor", TxtValor).formato(Exibicao::Valor).portao(TxtHistorico).enterDaJanela(),
    };
    const ColunasDoRegistro empresaEGrupo =
        colunasDaEmpresaEGrupo(TxtEmpresa, CmdEmpresa, LblDescEmpresa, TxTGrupo, CmdGrupo, LblDescGrupo);
    const ColunasDoRegistro observacao = {
        colunaDe::texto("Observacao", TxtObservacao).portao(TxtHistorico).proximo(CmdGravar)};
    const ColunaDoRegistro banco = colunaDe::codigo("Banco", TxtBanco).guarda(Guarda::Mostrado);
    return juntaColunas({colunasDaConta(banco), lancamento, empresaEGrupo, observacao});
}

void FrmBaixaDepC::criaCaixasDeRegistro() {
    historico_ = CaixaLigada({.caixa = TxtHistorico, .descricao = LblDescHistorico,
                              .botao = CmdHistorico}, CaixaDoHistorico(), TxtConta, {TxtData});
    empresa_ =
        CaixaLigada({.caixa = TxtEmpresa, .descricao = LblDescEmpresa,
                     .botao = CmdEmpresa}, CaixaDaEmpresaDoLancamento(), TxtValor, {TxTGrupo});
    grupo_ = CaixaLigada({.caixa = TxTGrupo, .descricao = LblDescGrupo,
                          .botao = CmdGrupo}, CaixaDoGrupoDoLancamento(), TxtValor, {TxtObservacao});
    // The company and the budget account come after the history and a value;
    // a value the caller fixed counts as given.
    const auto faltaValor = [this] {
        return TxtHistorico->text().isEmpty() || (TxtValor->isEnabled() && SemValor(ui::figureText(*TxtValor)));
    };
    empresa_->anteriorVazia = faltaValor;
    grupo_->anteriorVazia = faltaValor;
    grupo_->aoEncontrar = [this] { TipoGrupo = grupo_->campoEncontrado(QStringLiteral("Tipo")); };
}

void FrmBaixaDepC::ligaEventos() {
    ui::connectHandlersByName(*this);

    // Only a number stays in the value box.
    LigaCaixaDeValor(*this, *TxtValor, [this] { TxtEmpresa->setFocus(); });

    // Entering the agency starts the account over.
    protegeEntrada(TxtAgencia, {TxtBanco}, [this] { TxtConta->clear(); });
    protegeEntrada(TxtConta, {TxtAgencia});
    protegeEntrada(TxtData, {TxtHistorico}, [this] { TxtData->setCursorPosition(0); });
    ligaFluxoDeEntrada(*this, colunas_);

    auto conducao = conducaoDaConta();
    conducao.contaMostrada = [this] {
        CmdGravar->setEnabled(true);
        TxtHistorico->setFocus();
    };
    chaves_->conduz(std::move(conducao));
}

// ---- loading, the caller's mode, keys and closing --------------------------------

void FrmBaixaDepC::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    if (!AbreTabela()) {
        unload();
        return;
    }
    centreOnScreen(0, 200);
    modo_ = Sessao().OrigemChamada;
    aplicaModo();
    TxtBanco->setFocus();
}

bool FrmBaixaDepC::AbreTabela() {
    if (!chaves_->abreTabelas()) return false;
    try {
        for (CaixaDeRegistro* caixa : {historico_.get(), empresa_.get(), grupo_.get()}) caixa->abre();
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
    lancamentos_ = abreTabela(QStringLiteral("LancContaCorrente"), QStringLiteral("Lancamento1"));
    return lancamentos_.isOpen();
}

// What each caller hands over: the note settlement a deposit of a fixed
// amount under its own history and observation, the cash book its amount and
// its day. Every caller books under the first company.
void FrmBaixaDepC::aplicaModo() {
    const Session& sessao = Sessao();
    const BaixaDeNotasEntregue& entregue = sessao.BaixaNotaEntregue;
    if (modo_ == QStringLiteral("LancCaixa")) {
        TxtValor->setText(sessao.ValorSugerido);
        TxtData->setText(entregue.Data);
    } else if (modo_ == QStringLiteral("BaixaCheque")) {
        TxtValor->clear();
        TxtData->setText(entregue.Data);
    } else if (modo_ == ModoBaixaNota) {
        TxtHistorico->setText(HistoricosFixos::DepositoCliente.Codigo.toString());
        LblDescHistorico->setText(HistoricosFixos::DepositoCliente.Descricao.toString());
        const std::optional<Currency> valor = Currency::parse(sessao.ValorALancar);
        TxtValor->setText(valor ? valor->toString(2) : sessao.ValorALancar);
        TxtValor->setEnabled(false);
    } else if (modo_ == QStringLiteral("PagamentoDevolvido")) {
        TxtValor->setText(sessao.ValorSugerido);
    } else {
        return;
    }
    TxtEmpresa->setText(QStringLiteral("001"));
    LblDescEmpresa->setText(BuscaCampo(QStringLiteral("Abreviacao"), QStringLiteral("Empresa"),
                                       QStringLiteral("Codigo"), CodigoDaCaixa(*TxtEmpresa), QVariant())
                                .toString());
    if (modo_ == ModoBaixaNota)
        TxtObservacao->setText(!entregue.Observacao.isEmpty()
                                   ? entregue.Observacao
                                   : QStringLiteral("Recebimento do cliente ") + entregue.DescCliente);
}

// F2 in the date box writes the day chosen in the calendar the key opens.
void FrmBaixaDepC::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    const bool f2NaData = keyCode == ui::vbKeyF2 && shift == Qt::NoModifier && QApplication::focusWidget() == TxtData;
    RegistroBase::Form_KeyDown(keyCode, shift);
    if (!f2NaData || Sessao().DataSelecionada.isEmpty()) return;
    TxtData->setText(Sessao().DataSelecionada);
    Sessao().DataSelecionada.clear();
}

// A deposit of a note settlement is posted whole before the window closes,
// however the user tries to close it.
void FrmBaixaDepC::Form_Unload(bool& cancel) {
    if (modo_ != ModoBaixaNota) return;
    const Currency aLancar = Currency::parse(Sessao().ValorALancar).value_or(Currency());
    if (aLancar.isZero()) return;
    mensagem(QStringLiteral("Atenção!!!\r\rVocê informou a baixa de nota com lançamento em conta corrente no valor de "
                            "R$ ") +
                 aLancar.toString(2) +
                 QStringLiteral(" e, no entanto, você não finalizou o lançamento. Só é permitido o encerramento desta "
                                "tela com a digitação e gravação do lançamento."),
             16);
    TxtBanco->setFocus();
    cancel = true;
}

void FrmBaixaDepC::CmdPergunta_Click() { pergunta(Sessao().MsgTexto); }

// ---- bank, agency and account ---------------------------------------------------

// Bank, agency and account picked together; a lookup closed without a
// choice leaves the three empty.
void FrmBaixaDepC::CmdPesquisaContaC_Click() {
    chaves_->limpa();
    chaves_->escolheContaCorrente();
}

// ---- date, reconcile flag, value, observation -------------------------------------

// Enter takes today in an empty box and checks a typed date; a year typed
// short is completed in this century and shown before the focus moves on.
void FrmBaixaDepC::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtData->text() != TxtData->emptyText() && TxtHistorico->text().isEmpty()) return;
    switch (ConfirmaData(*TxtData)) {
    case DataConfirmada::Hoje:
    case DataConfirmada::Aceita: TxtConciliar->setFocus(); break;
    case DataConfirmada::Completada: break;
    case DataConfirmada::Recusada: recusaData(); break;
    }
}

void FrmBaixaDepC::recusaData() {
    TxtData->setText(TxtData->emptyText());
    FocaComCores(TxtData);
}

void FrmBaixaDepC::CmdCalendario1_Click() {
    if (TxtHistorico->text().isEmpty()) {
        TxtHistorico->setFocus();
        return;
    }
    if (EscolheData(*TxtData)) TxtValor->setFocus();
}

void FrmBaixaDepC::TxtConciliar_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    const QString texto = TxtConciliar->text();
    if (texto.isEmpty()) return;
    if (texto == QStringLiteral("S") || texto == QStringLiteral("N"))
        (TxtValor->isEnabled() ? TxtValor : TxtEmpresa)->setFocus();
    else
        TxtConciliar_LostFocus();
}

// The box is never left holding anything but "S" or "N".
void FrmBaixaDepC::TxtConciliar_LostFocus() {
    const QString texto = TxtConciliar->text();
    if (texto == QStringLiteral("S") || texto == QStringLiteral("N")) return;
    mensagem(SoSouN, 16);
    TxtConciliar->clear();
    TxtConciliar->setFocus();
}

// ---- saving -----------------------------------------------------------------------

bool FrmBaixaDepC::validaCampos() {
    const auto vazia = PrimeiraVazia(
        {
            {TxtBanco, "O campo referente ao banco não deve ficar vazio."},
            {TxtAgencia, "O campo referente a agência não deve ficar vazio."},
            {TxtConta, "O campo referente a conta corrente não deve ficar vazio."},
            {TxtHistorico, "O campo referente ao histórico do lançamento não deve ficar vazio."},
            {TxtData, "O campo referente a data não deve ficar vazio."},
            {TxtValor, "O campo referente ao valor não pode ser zerado."},
            {TxtEmpresa, "O campo referente a empresa não deve ficar vazio."},
            {TxTGrupo, "O campo referente ao grupo não deve ficar vazio."},
        },
        TxtValor);
    if (vazia) {
        mensagem(QString::fromUtf8(vazia->texto), 64, true);
        FocaComCores(vazia->caixa);
        return false;
    }
    // A date typed in part and never confirmed would not be stored as a date.
    if (!br::parseDate(TxtData->text())) {
        mensagem(DataInvalidaDoLancamento(), 16, true);
        recusaData();
        return false;
    }
    return true;
}

void FrmBaixaDepC::CmdGravar_Click() {
    // A group kept unread while another desk held the file brings its type
    // now, as leaving its box brings it.
    if (LeCodigosGuardadosEm(*this) && validaCampos()) GravaDados();
}

// A failed save keeps what was typed and may be tried again with a new
// document number; the question comes once the write is undone.
void FrmBaixaDepC::GravaDados() {
    // Each Yes to the retry question is one more turn.
    for (;;) {
        try {
            grava();
            break;
        } catch (const CodigoNaoCadastrado& recusa) {
            cancelaEdicao(lancamentos_);
            AvisaNaoCadastrado(recusa);
            return;
        } catch (const db::Error& erro) {
            cancelaEdicao(lancamentos_);
            if (!perguntaRepetirGravacao(QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."),
                                         erro))
                return;
        }
    }
    baixaValorALancar();
    LimpaCampos();
}

void FrmBaixaDepC::grava() {
    const db::Database& banco = Sessao().BancoDados;
    const ContaBancaria conta{CodigoDaCaixa(*TxtBanco), TxtAgencia->text(), TxtConta->text()};
    const Currency valor = ui::amountIn(*TxtValor).value_or(Currency());
    const bool conciliado = TxtConciliar->text() != QStringLiteral("N");
    db::Transaction transacao(banco);
    ExigeCadastradosEm(*this);
    const std::optional<qint64> numero = TiraGeraCodigo(banco);
    if (!numero) ErroCodigosEsgotados();
    const QString documento = DocumentoGerado(Clock::today(), *numero);

    lancamentos_.addNew();
    gravaColunas(lancamentos_, colunas_, true, nullptr);
    auto campo = [this](const char* nome) { return lancamentos_[QString::fromLatin1(nome)]; };
    campo("Documento") = documento;
    campo("Processamento") = QVariant(Clock::today());
    campo("TipoGrupo") = TipoGrupo;
    campo("Conciliacao") = conciliado ? QStringLiteral("S") : QStringLiteral("N");
    if (conciliado) campo("DataConciliacao") = TxtData->text();
    campo("Controle") = QStringLiteral("");
    DataComoFeitoHoje(lancamentos_);
    lancamentos_.update();

    // Only a credit or a debit history moves the account; its type is read
    // afresh, as another desk may have changed the history meanwhile.
    const QString tipo = TipoDoHistorico(banco, CodigoDaCaixa(*TxtHistorico));
    if (tipo == QStringLiteral("C") || tipo == QStringLiteral("D")) {
        const bool credito = tipo == QStringLiteral("C");
        MovimentaContaNoSentido(banco, conta, Movimento::Lancamento, credito, valor);
        if (conciliado) MovimentaContaNoSentido(banco, conta, Movimento::Conciliacao, credito, valor);
    }
    transacao.commit();
    NumDocumento = documento;
}

// What the note settlement still has to post, as plain amount text; an
// amount that is no number is left as it is.
void FrmBaixaDepC::baixaValorALancar() {
    QString& aLancar = Sessao().ValorALancar;
    const std::optional<Currency> antes = Currency::parse(aLancar);
    if (!antes) return;
    const Currency resto = *antes - ui::amountIn(*TxtValor).value_or(Currency());
    aLancar = FormataCampo(QVariant::fromValue(resto));
}

// The reconcile flag stays, as it was, for the next entry.
void FrmBaixaDepC::LimpaCampos() {
    CmdGravar->setEnabled(false);
    const QString conciliar = TxtConciliar->text();
    limpaColunas(colunas_);
    TxtConciliar->setText(conciliar);
    TipoGrupo.clear();
    TxtBanco->setFocus();
    for (const ColunaDoRegistro& c : colunas_)
        if (auto* caixa = qobject_cast<ui::TextBox*>(c.controle); caixa && caixa != TxtConciliar) poeEmRepouso({caixa});
}

void FrmBaixaDepC::LimpaCamposFoco() { LimpaCampos(); }
