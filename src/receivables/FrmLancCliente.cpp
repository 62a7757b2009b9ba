#include "receivables/FrmLancCliente.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/ValidaData.h"
#include "platform/ui/AmountBox.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "receivables/ParcelasLC.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaQueCompleta.h"
#include "registries/Numeracao.h"
#include "registries/NumeroDigitado.h"
#include "registries/PropostaDeCodigo.h"

#include <QApplication>

#include <stdexcept>

namespace {

const QString IndiceLancamento = QStringLiteral("LancCliente1");
// What the entry shows of each of its notes, and compares.
const QStringList CamposDaNotaMostrada{QStringLiteral("Codigo"),   QStringLiteral("Vencimento"),
                                       QStringLiteral("NParcela"), QStringLiteral("Valor"),
                                       QStringLiteral("ValorPago"), QStringLiteral("Baixado")};
constexpr int DigitosCodigo = 6;
constexpr int Largura = 8820;
constexpr int Altura = 5160;

ConfiguracaoJanela configuracao(FrmLancCliente::Modo modo) {
    ConfiguracaoJanela c;
    const bool ficha = modo == FrmLancCliente::Modo::Ficha;
    c.nome = ficha ? QStringLiteral("FrmLancClienteF") : QStringLiteral("FrmLancCliente");
    c.titulo = ficha ? QStringLiteral("Lançamento em Ficha de Clientes") : QStringLiteral("Lançamento de Clientes");
    c.largura = Largura;
    c.altura = Altura;
    c.topoBotoes = Altura - 120;
    c.dicaJanela = QStringLiteral("Tela para lançamento na ficha do cliente.");
    c.dicaFechar = QStringLiteral("Fecha a janela atual.");
    c.coresDoSistemaAoSair = true;
    c.nomesDoNumero = NomesDeLancamento();
    return c;
}

bool vazia(const ui::MaskEdBox& data) { return data.text() == data.emptyText(); }

// The date a date box holds, when it holds one.
std::optional<QDate> dataDe(const ui::MaskEdBox& caixa) { return br::parseDate(caixa.text()); }

int numeroDe(const QString& texto) { return br::isNumeric(texto) ? int(br::parseNumber(texto).value_or(0)) : 0; }

void confereIndice(int indice) {
    if (indice < 1 || indice > FrmLancCliente::MaximoParcelas)
        throw std::out_of_range("índice de parcela fora de 1 a 12");
}

}  // namespace

FrmLancCliente::FrmLancCliente(Modo modo, QWidget* parent) : RegistroBase(configuracao(modo), parent), modo_(modo) {
    criaControles();
    criaCaixas();
    ligaEventos();
    ligaCampos();
}

FrmLancCliente::~FrmLancCliente() = default;

// ---- the note slots -------------------------------------------------------------------------

qint64 FrmLancCliente::CodigoNota(int indice) const {
    confereIndice(indice);
    return notas_[indice - 1].codigo;
}

Currency FrmLancCliente::Valor(int indice) const {
    confereIndice(indice);
    return notas_[indice - 1].valor;
}

QString FrmLancCliente::Vencimento(int indice) const {
    confereIndice(indice);
    return notas_[indice - 1].vencimento;
}

void FrmLancCliente::setValor(int indice, Currency valor) {
    confereIndice(indice);
    notas_[indice - 1].valor = valor;
}

void FrmLancCliente::setVencimento(int indice, const QString& vencimento) {
    confereIndice(indice);
    notas_[indice - 1].vencimento = vencimento;
}

// ---- what the instalment grid reads -------------------------------------------------------------

int FrmLancCliente::quantidadeParcelas() const { return numeroDe(TxtParcela->text()); }
int FrmLancCliente::quantidadeMostrada() const { return parcelasMostradas_; }
int FrmLancCliente::diasEntreParcelas() const { return numeroDe(TxtQtdParcelas->text()); }
int FrmLancCliente::diasMostrados() const { return diasMostrados_; }
Currency FrmLancCliente::valorTotal() const { return ui::amountIn(*TxtValor).value_or(Currency()); }
QDate FrmLancCliente::primeiroVencimento() const { return dataDe(*TxtVencimento).value_or(QDate()); }
QString FrmLancCliente::dataLancamento() const { return TxtData->text(); }
QString FrmLancCliente::cliente() const { return CodigoDaCaixa(*TxtCliente); }
QString FrmLancCliente::controle() const { return CodigoDigitado(TxtControle->text(), DigitosCodigo); }
QLabel* FrmLancCliente::mensagem() const { return Mensagem; }
NotaDoLancamento FrmLancCliente::notaDoLancamento(int i) const { return notas_[i - 1]; }

// A new entry takes the invoice it was handed; a stored one keeps the number
// its row and notes carry, whichever window changes it.
QString FrmLancCliente::numeroFatura() const {
    if (!mostrada_.vazia()) return codigoVendaMostrado_;
    return modoFatura_ ? Sessao().FaturaEntregue.Numero : QString();
}

// ---- loading and keys -----------------------------------------------------------------------------

void FrmLancCliente::Form_Load() {
    if (modo_ == Modo::Ficha && !abreBanco()) {
        unload();
        return;
    }
    centreOnScreen();
    AbreTabela();
    if (!TabelaLancamento.isOpen() || !TabelaClientes.isOpen() || !TabelaNota.isOpen()) {
        unload();
        return;
    }
    GeraContasReceber = false;
    LimpaCampos();
    if (modo_ == Modo::Clientes && Sessao().OrigemChamada == QStringLiteral("Fatura")) {
        Sessao().OrigemChamada.clear();
        tomaFatura();
    }
    (modo_ == Modo::Ficha ? static_cast<QWidget*>(TxtControle) : TxtData)->setFocus();
}

// The invoice just closed: its paying customer, its total, history "053"
// and receivables, today's date and the next code.
void FrmLancCliente::tomaFatura() {
    const FaturaAReceber& fatura = Sessao().FaturaEntregue;
    modoFatura_ = true;
    TxtControle->setText(CodigoDaProposta(BuscaCodigo(), DigitosCodigo));
    for (QWidget* caixa : {static_cast<QWidget*>(TxtControle), static_cast<QWidget*>(TxtCliente),
                           static_cast<QWidget*>(TxtDescCliente), static_cast<QWidget*>(TxtHistorico),
                           static_cast<QWidget*>(CmdHistorico)})
        caixa->setEnabled(false);
    TxtCliente->setText(fatura.ClienteP);
    TxtDescCliente->setText(fatura.DescClienteP);
    TxtHistorico->setText(QStringLiteral("053"));
    LblDescHistorico->setText(QStringLiteral("Frete"));
    GeraContasReceber = true;
    habilitaParcelas();
    TxtData->setText(br::formatDate(Clock::today()));
    TxtValor->setText(FormataCampo(QVariant::fromValue(fatura.TotalFatura), QStringLiteral("##,##0.00")));
}

// The function keys need no modifier. F2 in a date box takes the day picked
// in the calendar just shown, never an older one.
void FrmLancCliente::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    const bool f2NaData = keyCode == ui::vbKeyF2 && shift == Qt::NoModifier && (foco == TxtData || foco == TxtVencimento);
    if (f2NaData) Sessao().DataSelecionada.clear();
    if (shift == Qt::NoModifier || !ui::isFunctionKey(keyCode)) ui::Form::Form_KeyDown(keyCode, shift);
    if (!f2NaData || Sessao().DataSelecionada.isEmpty()) return;
    const QString data = Sessao().DataSelecionada;
    Sessao().DataSelecionada.clear();
    if (foco == TxtData) {
        TxtData->setText(data);
        avancaDaData();
    } else {
        TxtVencimento->setText(data);
        avancaDoVencimento();
    }
}

void FrmLancCliente::AbreTabela() {
    TabelaLancamento = abreTabela(QStringLiteral("LancCliente"), IndiceLancamento);
    TabelaClientes = abreTabela(QStringLiteral("Clientes"), QStringLiteral("Cliente1"));
    TabelaNota = abreTabela(QStringLiteral("Nota"), QStringLiteral("Nota1"));
}

// One more than the greatest numeric entry code; while another desk holds the
// file, the last one proposed, which is past every code stored here.
qint64 FrmLancCliente::BuscaCodigo() {
    buscaProximoCodigo(proximoCodigo_, QStringLiteral("LancCliente"), QStringLiteral("Codigo"));
    return proximoCodigo_;
}

// ---- clearing and showing -----------------------------------------------------------------------

void FrmLancCliente::LimpaCampos() { limpa(false); }

// An invoice's code, customer and history stay while the window works for
// it; the ledger window keeps its observation for the next entry.
bool FrmLancCliente::ficaAoLimpar(const QWidget* controle) const {
    if (modoFatura_ && (controle == TxtControle || controle == TxtCliente || controle == TxtDescCliente ||
                        controle == TxtHistorico || controle == LblDescHistorico))
        return true;
    return modo_ == Modo::Ficha && controle == TxtObservacao;
}

void FrmLancCliente::limpa(bool tudo) {
    ColunasDoRegistro limpas = colunas();
    if (!tudo) std::erase_if(limpas, [this](const ColunaDoRegistro& c) { return ficaAoLimpar(c.controle); });
    limpaColunas(limpas);
    TxtParcela->setText(QStringLiteral("01"));
    parcelasMostradas_ = 0;
    TxtVencimento->setEnabled(true);
    CmdVencimento->setEnabled(true);
    TxtQtdParcelas->setText(QStringLiteral("30"));
    diasMostrados_ = 30;
    TxtQtdParcelas->setVisible(false);
    LblQtdParcelas->setVisible(false);
    CodigoNotaAtual.clear();
    mostrada_.esquece();
    notasMostradas_.clear();
    codigoVendaMostrado_.clear();
    setEstado(EstadoRegistro::Novo);
}

void FrmLancCliente::LimpaCamposFoco() {
    LimpaCampos();
    if (modo_ == Modo::Ficha) TxtControle->setFocus();
}

// The whole screen is replaced by the stored entry and its notes; a note
// paid in whole or in part locks the entry.
void FrmLancCliente::MostraDados() {
    const db::Recordset& rs = TabelaLancamento;
    const QString codigo = CodigoDigitado(rs[QStringLiteral("Codigo")].toString(), DigitosCodigo);
    // A stored entry is shown whole, whichever way the window was opened.
    limpa(true);
    mostraColunas(rs, colunas());
    // Compared: what the window shows or writes.
    mostrada_.guarda(rs, codigo, {.so = camposDasColunas(colunas()) + EscritosAMao});
    codigoVendaMostrado_ = AplicaMascara(rs[QStringLiteral("CodigoVenda")], 7);

    db::Recordset notas = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT %1 FROM Nota WHERE CodigoL = ? ORDER BY NParcela").arg(CamposDaNotaMostrada.join(", ")),
        {codigo});
    // Each note kept as its stored row, so that a change this desk made to it
    // in another window is known for its own.
    db::Recordset tabelaNotas = Sessao().BancoDados.openTable(QStringLiteral("Nota"));
    int quantidade = 0;
    bool paga = false;
    for (; !notas.eof(); notas.moveNext()) {
        notasMostradas_.emplace_back().guardaComoEsta(tabelaNotas, QStringLiteral("Nota1"),
                                                      {notas[QStringLiteral("Codigo")].toString()},
                                                      {.so = CamposDaNotaMostrada});
        if (quantidade++ == 0) {
            CodigoNotaAtual = CodigoDigitado(notas[QStringLiteral("Codigo")].toString(), DigitosCodigo);
            TxtVencimento->setText(AplicaMascara(notas[QStringLiteral("Vencimento")], 6));
        }
        const int parcela = notas[QStringLiteral("NParcela")].toInt();
        // A note numbered outside the slots cannot be rewritten here: the
        // entry stays as it is.
        if (parcela >= 1 && parcela <= MaximoParcelas)
            notas_[parcela - 1] = {notas[QStringLiteral("Codigo")].toLongLong(),
                                   notas[QStringLiteral("Valor")].toCurrency(),
                                   AplicaMascara(notas[QStringLiteral("Vencimento")], 6)};
        else
            paga = true;
        if (!notas[QStringLiteral("ValorPago")].isNull()) paga = true;
        if (notas[QStringLiteral("Baixado")].toString().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0) paga = true;
    }
    GeraContasReceber = quantidade > 0;
    parcelasMostradas_ = std::max(quantidade, 1);
    TxtParcela->setText(FormataCodigo(parcelasMostradas_, 2));
    setEstado(EstadoRegistro::Existente);
    CmdGravar->setEnabled(false);
    habilitaParcelas();
    if (GeraContasReceber && quantidade > 1) {
        const QDate primeiro = QDate::fromString(notas_[0].vencimento, QStringLiteral("dd/MM/yyyy"));
        const QDate segundo = QDate::fromString(notas_[1].vencimento, QStringLiteral("dd/MM/yyyy"));
        diasMostrados_ = primeiro.isValid() && segundo.isValid() ? int(primeiro.daysTo(segundo)) : 30;
        TxtQtdParcelas->setText(FormataCodigo(std::max(diasMostrados_, 0), 2));
        TxtQtdParcelas->setVisible(true);
        LblQtdParcelas->setVisible(true);
    }
    if (paga) {
        CmdAlterar->setEnabled(false);
        CmdExcluir->setEnabled(false);
        mensagem(MensagemLancamentoPago(), 16);
        CmdLimpar->setFocus();
    }
}

void FrmLancCliente::habilitaParcelas() {
    TxtParcela->setEnabled(GeraContasReceber);
    TxtVencimento->setEnabled(GeraContasReceber);
    CmdVencimento->setEnabled(GeraContasReceber);
}

// ---- saving -----------------------------------------------------------------------------------

bool FrmLancCliente::ValidaCampos() {
    struct Exigencia {
        bool falta;
        QWidget* campo;
        const char* texto;
    };
    const Exigencia exigencias[] = {
        {FaltaPreencher(*TxtControle), TxtControle, "O campo referente ao código do lançamento não deve ficar vazio."},
        {TxtCliente->text().isEmpty(), TxtCliente, "O campo referente ao cliente não deve ficar vazio."},
        {TxtAutoriza && TxtAutoriza->text().isEmpty(), TxtAutoriza,
         "O campo referente ao responsável pelo lançamento não deve ficar vazio."},
        {TxtHistorico->text().isEmpty(), TxtHistorico, "O campo referente ao histórico não deve ficar vazio."},
        {vazia(*TxtData), TxtData, "O campo referente a data do lançamento não deve ficar vazio."},
        {vazia(*TxtVencimento) && TxtVencimento->isEnabled(), TxtVencimento,
         "O campo referente a data de vencimento não deve ficar vazio."},
        {TxtValor->text().isEmpty() || (modo_ == Modo::Ficha && ui::figureText(*TxtValor) == QStringLiteral("0,00")), TxtValor,
         "O campo referente ao valor do lançamento não deve ficar vazio."},
    };
    for (const Exigencia& e : exigencias) {
        if (!e.falta) continue;
        mensagem(QString::fromUtf8(e.texto), 64, true);
        // In the invoice mode the code box stays disabled: the window keeps its focus.
        if (e.campo->isEnabled()) e.campo->setFocus();
        return false;
    }
    return confereNumeros();
}

// A date or an amount that cannot be read is refused by its own field's
// message instead of being stored empty.
bool FrmLancCliente::confereNumeros() {
    if (!dataDe(*TxtData)) {
        mensagem(QStringLiteral("O campo referente a data do lançamento não deve ficar vazio."), 64, true);
        TxtData->setFocus();
        return false;
    }
    if (TxtVencimento->isEnabled() && GeraContasReceber && !dataDe(*TxtVencimento)) {
        mensagem(QStringLiteral("O campo referente a data de vencimento não deve ficar vazio."), 64, true);
        TxtVencimento->setFocus();
        return false;
    }
    if (!ui::amountIn(*TxtValor)) {
        mensagem(QStringLiteral("O campo referente ao valor do lançamento não deve ficar vazio."), 64, true);
        TxtValor->setFocus();
        return false;
    }
    return true;
}

// The columns preencheRegistro stores beside the boxes' columns.
const QStringList FrmLancCliente::EscritosAMao = {QStringLiteral("Parcelas"), QStringLiteral("CodigoVenda")};

void FrmLancCliente::preencheRegistro(db::Recordset& rs) const {
    gravaColunas(rs, colunas(), true, nullptr);
    rs[EscritosAMao[0]] = !Currency::parse(TxtParcela->text()) ? QVariant() : QVariant(quantidadeParcelas());
    if (modo_ == Modo::Clientes) rs[EscritosAMao[1]] = numeroFatura();
}

void FrmLancCliente::confereLancamentoMostrado(const db::Database& banco, db::Recordset& lancamentos) const {
    db::Recordset notas = banco.openRecordset(
        QStringLiteral("SELECT Codigo FROM Nota WHERE CodigoL = ? AND (ValorPago IS NOT NULL OR Baixado = 'S' OR "
                       "Codigo IN (SELECT Nota FROM NotaBaixaItens))"),
        {mostrada_.codigo()});
    if (!notas.eof()) throw RecusaDoLancamento{MensagemLancamentoPago()};
    const RecusaDoLancamento alterado{QStringLiteral("Atenção!!! Este lançamento foi alterado por outro usuário depois "
                                                     "de exibido nesta tela. Verifique!!!")};
    switch (mostrada_.confere(lancamentos, IndiceLancamento)) {
    case LinhaMostrada::Situacao::Igual: break;
    case LinhaMostrada::Situacao::Excluida:
        throw RecusaDoLancamento{QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!")};
    case LinhaMostrada::Situacao::Alterada: throw alterado;
    }
    // A note moved, deleted or added elsewhere changes the entry as shown;
    // the notes are sought after the entry, which leaves `lancamentos` on it.
    const db::Recordset contagem =
        banco.openRecordset(QStringLiteral("SELECT COUNT(*) AS Notas FROM Nota WHERE CodigoL = ?"), {mostrada_.codigo()});
    if (contagem[QStringLiteral("Notas")].toInt() != int(notasMostradas_.size())) throw alterado;
    db::Recordset tabelaNotas = banco.openTable(QStringLiteral("Nota"));
    for (const LinhaMostrada& nota : notasMostradas_)
        if (nota.confere(tabelaNotas, QStringLiteral("Nota1")) != LinhaMostrada::Situacao::Igual) throw alterado;
}

// Read inside the write, the next free code is an answer: a failure ends the write.
QString FrmLancCliente::proximoNaEscrita() const {
    const QString proximo =
        FormataCodigo(ProximoCodigo(Sessao().BancoDados, QStringLiteral("LancCliente"), QStringLiteral("Codigo")),
                      DigitosCodigo);
    if (proximo.isEmpty()) ErroCodigosEsgotados();
    return proximo;
}

// Everything of one save inside the caller's transaction: the entry's code
// (the next free one when another desk stored this one meanwhile), its notes,
// its row and the removal of the notes it no longer has.
void FrmLancCliente::gravaLancamento(bool inclusao, const std::vector<ParcelaGravada>& parcelas) {
    ExigeCadastradosEm(*this);
    const db::Database& banco = Sessao().BancoDados;
    db::Recordset lancamentos = banco.openTable(QStringLiteral("LancCliente"));
    lancamentos.setIndex(IndiceLancamento);
    if (inclusao) {
        // A proposal the held file kept unread is made here, inside the write.
        if (PropostaPorFazer(*TxtControle)) TxtControle->setText(proximoNaEscrita());
        for (lancamentos.seek({controle()}); !lancamentos.noMatch(); lancamentos.seek({controle()}))
            TxtControle->setText(proximoNaEscrita());
    } else {
        confereLancamentoMostrado(banco, lancamentos);
    }
    if (GeraContasReceber) gravaNotas(banco, parcelas);
    if (inclusao)
        lancamentos.addNew();
    else
        lancamentos.edit();
    preencheRegistro(lancamentos);
    lancamentos.update();
    RetiraNotasExcedentes(banco, controle(), GeraContasReceber ? quantidadeParcelas() : 0);
}

// A note that cannot be written is told in the notes' own words: the
// receivable of a single note, one of the grid's instalments otherwise.
void FrmLancCliente::gravaNotas(const db::Database& banco, const std::vector<ParcelaGravada>& parcelas) const {
    const QString primeiraLinha = parcelas.size() > 1
                                      ? QStringLiteral("Atenção!!! Ocorreu um erro na gravação de uma conta a receber.")
                                      : QStringLiteral("Atenção!!! Ocorreu um erro na gravação da conta a receber.");
    GravaParte(primeiraLinha, [&] { GravaParcelas(banco, *this, parcelas); });
}

// The grid is asked before anything is written, so that no desk waits on it.
bool FrmLancCliente::GravaDados(bool inclusao) {
    if (TxtParcela->text().isEmpty() || !br::isNumeric(TxtParcela->text())) TxtParcela->setText(QStringLiteral("01"));
    std::vector<ParcelaGravada> parcelas;
    if (GeraContasReceber && quantidadeParcelas() > 1) {
        ParcelasLC modo(*this);
        FrmParcelas grade(modo);
        grade.showModal();
        if (grade.Retorno == QStringLiteral("Finalizado"))
            parcelas = grade.parcelas();
        else if (grade.Retorno == QStringLiteral("SemParcelas"))
            TxtParcela->setText(QStringLiteral("01"));
        else
            return false;
    }
    if (GeraContasReceber && parcelas.empty())
        parcelas.push_back({valorTotal(), primeiroVencimento()});
    const QString codigoAntes = TxtControle->text();
    const bool porFazer = PropostaPorFazer(*TxtControle);
    const bool gravou = GravaParcelamento(
        Sessao().BancoDados, [&] { gravaLancamento(inclusao, parcelas); },
        QStringLiteral("Atenção!!! Ocorreu algum problema na gravação deste lançamento."));
    // A save that did not happen keeps the code that was typed; a proposal it
    // made keeps the code read inside it, which the next save tries first.
    if (!gravou && !porFazer) TxtControle->setText(codigoAntes);
    if (gravou && inclusao) gravouNumero(proximoCodigo_, codigoAntes, TxtControle->text());
    return gravou;
}

void FrmLancCliente::executa(bool inclusao) {
    QApplication::processEvents();
    const QString permissao = inclusao ? Sessao().PermiteIncluir : Sessao().PermiteAlterar;
    if (!VerificaAcesso(permissao)) {
        LimpaCamposFoco();
        return;
    }
    // A code kept unread while another desk held the file decides now what
    // it decides when its box is left: a history's rule asks the due date.
    if (!LeCodigosGuardadosEm(*this) || !ValidaCampos()) return;
    if (!GravaDados(inclusao)) {
        if (TxtCliente->isEnabled()) TxtCliente->setFocus();
        return;
    }
    // An invoice's receivables are made once: the window has done its part.
    if (modoFatura_ && inclusao) {
        unload();
        return;
    }
    LimpaCamposFoco();
}

void FrmLancCliente::CmdGravar_Click() {
    if (CmdGravar->isEnabled()) executa(true);
}

void FrmLancCliente::CmdAlterar_Click() {
    if (CmdAlterar->isEnabled()) executa(false);
}

// The entry shown and its notes go together, unless a note was paid or the
// entry changed on another desk meanwhile.
void FrmLancCliente::CmdExcluir_Click() {
    if (!CmdAlterar->isEnabled()) return;
    QApplication::processEvents();
    if (VerificaAcesso(Sessao().PermiteExcluir)) {
        mensagem(QStringLiteral("Elimina o registro atual?"), 36);
        if (Sessao().MsgResposta == ui::vbYes && !excluiMostrado()) return;
    }
    LimpaCamposFoco();
}

// False, after saying why, when nothing was deleted (a note paid, the entry
// changed or deleted at another desk since it was shown): the entry stays on
// screen.
bool FrmLancCliente::excluiMostrado() {
    const db::Database& banco = Sessao().BancoDados;
    try {
        db::Transaction transacao(banco);
        db::Recordset lancamentos = banco.openTable(QStringLiteral("LancCliente"));
        confereLancamentoMostrado(banco, lancamentos);
        RetiraNotasExcedentes(banco, mostrada_.codigo(), 0);
        lancamentos.remove();
        transacao.commit();
        return true;
    } catch (const RecusaDoLancamento& recusa) {
        mensagem(recusa.mensagem(), 16);
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
    return false;
}

void FrmLancCliente::CmdLimpar_Click() { LimpaCamposFoco(); }
