#include "receivables/FrmFatura.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "core/Retrato.h"
#include "core/TeclaAtalho.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/report/Formula.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Currency.h"
#include "receivables/ApoioDaFatura.h"
#include "receivables/DesenhoDaFatura.h"
#include "receivables/FrmObservacao.h"
#include "receivables/ImpressaoFatura.h"
#include "receivables/ItensFatura.h"
#include "receivables/TotaisDaFatura.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "registries/PesquisaBase.h"
#include "shell/VisRelatorio.h"

#include <QApplication>

#include <utility>

using namespace apoioDaFatura;
using namespace desenhoDaFatura;

namespace {

// What the closing and the delete of an invoice another desk deleted tell.
const QString FaturaExcluida = QStringLiteral("ATENÇÃO!!! Esta fatura foi excluída em outra estação. Verifique.");

}  // namespace

FrmFatura::FrmFatura(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmFatura"));
    setWindowTitle(QStringLiteral("Montagem de Fatura de Recebimento"));
    criaControles();
}

FrmFatura::~FrmFatura() = default;

void FrmFatura::criaControles() {
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, Altura);
    cabecalho = new CabecalhoDaFatura(this);
    grade = new GradeDaFatura(this);
    totais = new TotaisDaFatura(this);
    criaBotoes();
    Mensagem = new ui::Label(this);
    Mensagem->setObjectName(QStringLiteral("Mensagem"));
    Mensagem->setAlignment(Qt::AlignCenter);
    Mensagem->setStyleSheet(QStringLiteral("color: white; background-color: rgb(0, 0, 128); font-weight: bold;"));
    ui::setGeometryTwips(*Mensagem, 120, Altura - 375, Largura - 240, 255);
    setHintLabel(Mensagem);
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this,
            [this] { Mensagem->setText(QStringLiteral("Tela de Montagem de Fatura.")); });

    ui::chainTabOrder(ordemDeEntrada(colunas()));
    ligaCampos();
    ui::connectHandlersByName(*this);
}

void FrmFatura::criaBotoes() {
    struct Botao {
        ui::CommandButton*& botao;
        const char* objeto;
        const char* legenda;
        const char* dica;
    };
    const Botao comandos[] = {
        {CmdFecharFatura, "CmdFecharFatura", "Fechar Fa&tura", ""},
        {CmdObs, "CmdObs", "&Observ.", ""},
        {CmdExcluirFatura, "CmdExcluirFatura", "&Excluir", ""},
        {CmdVisualiza, "CmdVisualiza", "&Visualiza", ""},
        {CmdCR, "CmdCR", "&C.R.", ""},
        {CmdLimpar, "CmdLimpar", "&Limpa", "Limpa os campos da tela."},
        {cmdImprimir, "cmdImprimir", "&Imprimir", ""},
        {CmdFechar, "CmdFechar", "&Fecha", "Fecha a janela atual."},
    };
    int x = 120;
    for (const Botao& b : comandos) {
        b.botao = new ui::CommandButton(this);
        b.botao->setObjectName(QString::fromUtf8(b.objeto));
        b.botao->setText(QString::fromUtf8(b.legenda));
        if (*b.dica) ui::setHint(*b.botao, QString::fromUtf8(b.dica));
        ui::setGeometryTwips(*b.botao, x, Altura - 915, 1200, 435);
        x += 1245;
    }
    // The hint follows the caption: a new invoice is closed, a stored one changed.
    connect(&ui::MouseEvents::of(*CmdFecharFatura), &ui::MouseEvents::mouseMove, this, [this] {
        Mensagem->setText(CmdFecharFatura->text().startsWith(u'F') ? QStringLiteral("Fecha fatura atual.")
                                                                   : QStringLiteral("Altera fatura atual."));
    });
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this,
            [this](Qt::MouseButton botao) {
                if (botao == Qt::LeftButton) unload();
            });
}

void FrmFatura::Form_Load() {
    ui::BusyCursor ampulheta;
    try {
        AbreBancoDados();
    } catch (const db::Error& erro) {
        ampulheta.release();
        reportaErro(erro);
        unload();
        return;
    }
    for (ui::CommandButton* b :
         {grade->CmdGravar, CmdLimpar, grade->CmdExcluir, CmdVisualiza, cmdImprimir, CmdObs, CmdCR, CmdExcluirFatura})
        b->setEnabled(false);
    const bool aberta = AbreTabela();
    centreOnScreen(0, 200);
    ampulheta.release();
    if (!aberta) {
        unload();
        return;
    }
    cabecalho->TxtFatura->setFocus();
}

bool FrmFatura::AbreTabela() {
    struct Tabela {
        db::Recordset& rs;
        const char* nome;
    };
    const Tabela tabelas[] = {{TabelaClientes, "Clientes"},
                              {TabelaCartaFrete, "CartaFrete"},
                              {TabelaConhecimento, "Conhecimento"},
                              {TabelaFaturaParametros, "FaturaParametros"},
                              {TabelaFatura, "Fatura"}};
    // A file another desk holds leaves the tables to open when first used,
    // told once for the opening; only another failure asks to try again.
    std::vector<std::function<void()>> aberturas;
    for (const Tabela& t : tabelas)
        aberturas.emplace_back([&t] { Sessao().BancoDados.openTableOrDefer(t.rs, QString::fromUtf8(t.nome)); });
    for (;;) {
        try {
            Sessao().BancoDados.openEach(aberturas);
            if (presenca_.id().isEmpty()) presenca_ = db::Presence::hold(Sessao().BancoDados.name());
            return true;
        } catch (const db::Error& erro) {
            if (TentaDeNovo(erro, PerguntaDaAbertura()) != RespostaAoErro::Repete) return false;
        }
    }
}

// The numbers this desk was assembling are free for the others again; their
// items stay, for whoever takes the number next.
void FrmFatura::Form_Unload(bool&) { liberaReservas(); }

// Every key reaches the shortcut keys, with Shift, Ctrl or Alt as well; a
// date box takes the day the calendar of F2 left.
void FrmFatura::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyReturn) {
        const QWidget* foco = QApplication::focusWidget();
        QWidget* proximo = cabecalho->aposOpcao(foco);
        if (!proximo) proximo = grade->aposOpcao(foco);
        if (proximo) {
            keyCode = 0;
            proximo->setFocus();
            return;
        }
    }
    auto* data = qobject_cast<ui::MaskEdBox*>(QApplication::focusWidget());
    const bool f2NaData = keyCode == ui::vbKeyF2 && data;
    ui::Form::Form_KeyDown(keyCode, shift);
    if (!f2NaData || Sessao().DataSelecionada.isEmpty()) return;
    data->setText(Sessao().DataSelecionada);
    Sessao().DataSelecionada.clear();
}

void FrmFatura::onFunctionKey(int keyCode, Qt::KeyboardModifiers) { TeclaAtalho(QString::number(keyCode)); }

void FrmFatura::CmdFechar_Click() {
    Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>."));
}

QString FrmFatura::numeroFatura() const { return cabecalho->numero(); }

void FrmFatura::comandosDaFatura(bool guardada) {
    CmdLimpar->setEnabled(true);
    for (ui::CommandButton* b : {CmdCR, CmdVisualiza, cmdImprimir, CmdObs, CmdExcluirFatura}) b->setEnabled(guardada);
    CmdFecharFatura->setText(guardada ? QStringLiteral("Atualizar Fa&tura") : QStringLiteral("Fechar Fa&tura"));
}

// A number no living desk holds and no invoice took comes first: an
// assembly a closed or killed desk left, with its items, or a number given
// back empty, so that no number is skipped; otherwise the number after the
// highest closed invoice, past the numbers other living desks hold. Either is
// reserved for this desk as it is offered: two desks are never offered one
// number, and this desk's own empty reservations are given back first, so
// that it never sits on a number it no longer offers. It is a proposal only:
// a file another desk holds leaves the number offered before, which the
// item's write checks and reserves.
void FrmFatura::BuscaCodigo() { LeProximoCodigo(NovoNumero, [this] { return reservaOProximo(); }, reportaErro); }

qint64 FrmFatura::reservaOProximo() {
    Sessao().BancoDados.openTableOrDefer(TabelaFatura, QStringLiteral("Fatura"), QStringLiteral("Fatura1"));
    db::Transaction transacao(Sessao().BancoDados);
    Sessao().BancoDados.execute(
        QStringLiteral("UPDATE FaturaReserva SET Estacao = '' WHERE Estacao = ? AND Numero NOT IN "
                       "(SELECT Codigo FROM FaturaParametros)"),
        {estacao()});
    const qint64 seguinte = ProximoCodigo(Sessao().BancoDados, QStringLiteral("Fatura"), QStringLiteral("Numero"));
    qint64 numero = seguinte;
    if (const auto deixada = montagemDeixada(seguinte)) {
        numero = *deixada;
    } else {
        while (!reserva(FormataCodigo(numero, 6))) ++numero;
    }
    transacao.commit();
    return numero;
}

// The lowest number with items or a reservation, and no invoice, that this
// desk can reserve. An empty reservation from `seguinte` on fills no gap: it
// is left behind when the highest invoice is deleted, and the number after
// the highest one left is offered instead.
std::optional<qint64> FrmFatura::montagemDeixada(qint64 seguinte) {
    db::Recordset rs = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT Codigo AS Numero, 1 AS Itens FROM FaturaParametros "
                       "WHERE Codigo NOT IN (SELECT Numero FROM Fatura) "
                       "UNION SELECT Numero, 0 FROM FaturaReserva WHERE Numero NOT IN (SELECT Numero FROM Fatura) "
                       "AND Numero NOT IN (SELECT Codigo FROM FaturaParametros) ORDER BY 1"));
    for (; !rs.eof(); rs.moveNext()) {
        const QString numero = rs[QStringLiteral("Numero")].toString();
        bool valido = false;
        const qint64 n = numero.toLongLong(&valido);
        const bool vazia = !rs[QStringLiteral("Itens")].toBool();
        if (valido && !(vazia && n >= seguinte) && reserva(numero)) return n;
    }
    return std::nullopt;
}

Resposta FrmFatura::guardada(const QString& numero) {
    return numero.isEmpty() ? Resposta::NaoEncontrado : procura(TabelaFatura, QStringLiteral("Fatura1"), {numero});
}

Resposta FrmFatura::temItens(const QString& numero) {
    return numero.isEmpty() ? Resposta::NaoEncontrado
                            : procura(TabelaFaturaParametros, QStringLiteral("FaturaParametros1"), {numero});
}

// A reservation counts only while the desk that made it is running: one that
// ended without freeing its numbers holds nothing any more.
bool FrmFatura::reservadaPorOutra(const QString& numero) {
    const db::Recordset rs = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT Estacao FROM FaturaReserva WHERE Numero = ?"), {numero});
    if (rs.eof()) return false;
    const QString mesa = rs["Estacao"].toString();
    return mesa != estacao() && db::Presence::isAlive(Sessao().BancoDados.name(), mesa);
}

// Inside the caller's transaction: the number becomes this desk's unless a
// living desk holds it. The items a gone desk left under it come along.
bool FrmFatura::reserva(const QString& numero) {
    if (reservadaPorOutra(numero)) return false;
    Sessao().BancoDados.execute(QStringLiteral("DELETE FROM FaturaReserva WHERE Numero = ?"), {numero});
    Sessao().BancoDados.execute(QStringLiteral("INSERT INTO FaturaReserva (Numero, Estacao) VALUES (?, ?)"),
                                {numero, estacao()});
    return true;
}

void FrmFatura::liberaReservas() {
    try {
        db::Transaction transacao(Sessao().BancoDados);
        devolveReservas();
        transacao.commit();
    } catch (const db::Error& erro) {
        // On a held file the reservations are let go with this window's
        // presence: the other desks take what a gone presence held.
        if (erro.heldByAnotherDesk()) presenca_ = db::Presence();
        else reportaErro(erro);
    }
}

// Inside the caller's transaction. A number this desk closed is done with;
// one it leaves without an invoice stays listed, held by no desk, to be
// offered again before a higher one.
void FrmFatura::devolveReservas() {
    Sessao().BancoDados.execute(
        QStringLiteral("DELETE FROM FaturaReserva WHERE Estacao = ? AND Numero IN (SELECT Numero FROM Fatura)"),
        {estacao()});
    Sessao().BancoDados.execute(QStringLiteral("UPDATE FaturaReserva SET Estacao = '' WHERE Estacao = ?"),
                                {estacao()});
}

void FrmFatura::LimpaCampos() {
    esqueceMostrada();
    itensMostrados_.clear();
    itensListados_.clear();
    limpaColunas(colunas());
    // The items' boxes and totals go with the items.
    grade->limpa();
    SomaValores = Currency();
    SomaCobrado = Currency();
    for (ui::TextBox* c : {totais->TxtValorFatura, totais->TxtValorAdiantado}) c->clear();
    cabecalho->limpa();
    CmdFecharFatura->setText(QStringLiteral("Fechar Fa&tura"));
    cabecalho->TxtFatura->setFocus();
}

namespace {

// The invoice's ledger entries, by the invoice's number.
const QString DoLancamento = QStringLiteral("CodigoVenda = ? AND Codigo IS NOT NULL AND Codigo <> ''");

// The receivables the delete takes with the invoice: its ledger entries and
// their notes (their interest, which every settlement of the customer
// recomputes, left out).
QString retratoDoQueAFaturaLevou(const db::Database& banco, const QString& numero) {
    const QVariantList chave{numero};
    return RetratoDasLinhas(banco, QStringLiteral("SELECT * FROM LancCliente WHERE ") + DoLancamento, chave) + u'\x1d' +
           RetratoDasLinhas(banco,
                            QStringLiteral("SELECT Codigo, Cliente, CodigoL, CodigoVenda, Processamento, Vencimento, "
                                           "NParcela, QParcela, Valor, ValorPago, Desconto, Baixado FROM Nota WHERE "
                                           "CodigoL IN (SELECT Codigo FROM LancCliente WHERE ") +
                                DoLancamento + u')',
                            chave);
}

}  // namespace

// Everything of the invoice shown before is replaced. The customer is the
// origin only where the row says so; otherwise the destination.
void FrmFatura::MostraFatura() {
    const ui::BusyCursor ampulheta;
    const ColunasDoRegistro campos = colunas();
    limpaColunas(campos, Sinais::Calados);
    cabecalho->antesDeMostrar();
    mostraColunas(TabelaFatura, campos);
    cabecalho->depoisDeMostrar();
    // Compared: what the window shows or writes.
    mostrada_.guarda(TabelaFatura, CodigoComZeros(TabelaFatura["Numero"].toString(), 6),
                     {.so = camposDasColunas(campos) + EscritosAMao});
    try {
        levadoMostrado_ = retratoDoQueAFaturaLevou(Sessao().BancoDados, mostrada_.codigo());
    } catch (const db::Error& erro) {
        levadoMostrado_.reset();
        reportaErro(erro);
    }
    totais->guardaOutros(TabelaFatura["valoro"].toCurrency());
    ListaDados();
}

// The parts' tables joined in the order Tab takes, the commands between them
// in their places; the paying customer comes last, reached from the number by
// Enter.
// How the items are picked is written only when a closed invoice is written
// again, and never shown.
ColunasDoRegistro FrmFatura::colunas() const {
    ColunasDoRegistro todas = cabecalho->colunas();
    const auto junta = [&todas](const ColunasDoRegistro& parte) {
        todas.insert(todas.end(), parte.begin(), parte.end());
    };
    junta(grade->colunas());
    junta(totais->colunas(cabecalho->TxtClienteP, grade->TxtPAdiantamento));
    junta({colunaDe::botao(CmdFecharFatura), colunaDe::botao(CmdObs)});
    junta(totais->colunasDaObservacao());
    junta({colunaDe::botao(CmdExcluirFatura), colunaDe::botao(CmdVisualiza), colunaDe::botao(CmdCR),
           colunaDe::botao(CmdLimpar), colunaDe::botao(cmdImprimir), colunaDe::botao(CmdFechar)});
    junta(cabecalho->colunasDoPagador());
    return todas;
}

// The parts' handlers come before the table's Enter flow, which leaves to
// them the boxes whose Enter is their own.
void FrmFatura::ligaCampos() {
    cabecalho->liga(*this);
    grade->liga(*this);
    totais->liga();
    connect(totais, &TotaisDaFatura::outrosMudaram, this, [this] { mostraTotais(); });
    ligaFluxoDeEntrada(*this, colunas());
}

void FrmFatura::CmdLimpar_Click() { limpa(); }

// A closed invoice on screen is simply cleared; items under a number not
// closed yet are an assembly, which the user may abandon. A file another
// desk holds leaves the window as it was: false.
bool FrmFatura::limpa() {
    const QString numero = numeroFatura();
    const Resposta fechada = guardada(numero);
    if (fechada == Resposta::SemResposta) return false;
    if (fechada == Resposta::Encontrado) {
        LimpaCampos();
        CmdObs->setEnabled(false);
        CmdExcluirFatura->setEnabled(false);
        return true;
    }
    const Resposta montagem = temItens(numero);
    if (montagem == Resposta::SemResposta) return false;
    if (montagem == Resposta::NaoEncontrado) {
        for (ui::CommandButton* b : {grade->CmdGravar, grade->CmdExcluir, CmdLimpar}) b->setEnabled(false);
        LimpaCampos();
        return true;
    }
    if (!pergunta(QStringLiteral("ATENÇÃO!!! Foi iniciada a montagem de uma fatura. Deseja desistir da fatura?"), 68)) {
        grade->limpaEntrada();
        return true;
    }
    // A living desk's assembly under the same number keeps its items; an
    // abandoned number is given back, to be offered again.
    try {
        db::Transaction transacao(Sessao().BancoDados);
        if (!reservadaPorOutra(numero)) {
            Sessao().BancoDados.execute(QStringLiteral("DELETE FROM FaturaParametros WHERE Codigo = ?"), {numero});
            Sessao().BancoDados.execute(QStringLiteral("UPDATE FaturaReserva SET Estacao = '' WHERE Numero = ?"),
                                        {numero});
        }
        transacao.commit();
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
    for (ui::CommandButton* b : {grade->CmdGravar, grade->CmdExcluir, CmdLimpar}) b->setEnabled(false);
    LimpaCampos();
    return true;
}


// Deletes the invoice shown, with its items and the receivables that its
// ledger entry made: one unit, all of it or nothing. One another desk changed
// since it was shown (closed again, its customer or dates rewritten, a note
// of it paid or moved, an item added, changed or removed) is not deleted:
// what is on screen stays, to be shown again.
void FrmFatura::CmdExcluirFatura_Click() {
    const QString numero = mostrada_.codigo();
    const bool sim = pergunta(QStringLiteral("Deseja mesmo excluir a Fatura? Atencao!!! O sistema tambem fara a "
                                             "exclusao do contas a receber!!!"));
    if (sim && !numero.isEmpty()) {
        const db::Database& banco = Sessao().BancoDados;
        try {
            db::Transaction transacao(banco);
            db::Recordset fatura = banco.openTable(QStringLiteral("Fatura"));
            // One another desk deleted is gone with what that desk left of it:
            // its receivables are not this delete's to take.
            switch (mostrada_.confere(fatura, QStringLiteral("Fatura1"))) {
            case LinhaMostrada::Situacao::Alterada: throw RegistroAlterado();
            case LinhaMostrada::Situacao::Excluida: throw RecusaDoPrograma(FaturaExcluida);
            case LinhaMostrada::Situacao::Igual: break;
            }
            if (!levadoMostrado_ ||
                LinhaMostrada::confere(*levadoMostrado_, retratoDoQueAFaturaLevou(banco, numero)) !=
                    LinhaMostrada::Situacao::Igual)
                throw RecusaDoPrograma(QStringLiteral("Atenção!!! As contas a receber da fatura %1 foram alteradas "
                                                      "depois de exibida a fatura nesta tela. Nada foi excluído. "
                                                      "Verifique!!!")
                                           .arg(numero));
            if (LinhaMostrada::confere(itensListados_, RetratoDosItensDaFatura(banco, numero)) != LinhaMostrada::Situacao::Igual)
                throw RecusaDoPrograma(QStringLiteral("Atenção!!! Os itens da fatura %1 foram alterados depois de "
                                                      "exibida a fatura nesta tela. Nada foi excluído. Verifique!!!")
                                           .arg(numero));
            banco.execute(QStringLiteral("DELETE FROM Nota WHERE CodigoL IN (SELECT Codigo FROM LancCliente WHERE ") +
                              DoLancamento + u')',
                          {numero});
            banco.execute(QStringLiteral("DELETE FROM LancCliente WHERE ") + DoLancamento, {numero});
            banco.execute(QStringLiteral("DELETE FROM FaturaParametros WHERE Codigo = ?"), {numero});
            banco.execute(QStringLiteral("DELETE FROM Fatura WHERE Numero = ?"), {numero});
            transacao.commit();
        } catch (const RecusaDoPrograma& recusa) {
            mensagem(recusa.mensagem(), 16, true);
            return;
        } catch (const db::Error& erro) {
            reportaErro(erro);
            return;
        }
    }
    LimpaCampos();
}

void FrmFatura::CmdObs_Click() {
    FrmObservacao editor;
    totais->TxtObs->setText(editor.edita(totais->TxtObs->text()));
}

// The columns GravaFatura stores beside the boxes' columns.
const QStringList FrmFatura::EscritosAMao = {QStringLiteral("OptNumero"),   QStringLiteral("OptPeriodo"),
                                             QStringLiteral("TotalFatura"), QStringLiteral("TotalAdiantamento"),
                                             QStringLiteral("Extenso1"),    QStringLiteral("Extenso2")};

void FrmFatura::GravaFatura(db::Recordset& f, bool nova) {
    f["Numero"] = numeroFatura();
    gravaColunas(f, colunas(), nova, "Numero");
    // How the items were picked is kept only when a closed invoice is written again.
    if (!nova) {
        f["OptNumero"] = grade->OptNumero->isChecked();
        f["OptPeriodo"] = grade->OptPeriodo->isChecked();
    }
    const Currency total = totaisDosItens(f);
    f["TotalFatura"] = total;
    f["TotalAdiantamento"] = totais->adiantado();
    const auto [linha1, linha2] = ExtensoDaFatura(total);
    f["Extenso1"] = linha1;
    f["Extenso2"] = linha2;
}

// Writes the invoice row; a stored invoice is offered to receivables after
// its update. The window stays as it is when the row could not be written.
void FrmFatura::CmdFecharFatura_Click() {
    if (!cabecalho->prontoParaFechar()) return;
    const QString numero = numeroFatura();
    // Only the invoice this desk showed is updated; any other number is a new
    // one, which must still be free and this desk's when it is written.
    const bool nova = mostrada_.codigo() != numero;
    if (nova && pergunta(QStringLiteral("Deseja acrescentar Obervação a Fatura?"))) CmdObs_Click();
    bool recusada = false;
    try {
        const ui::BusyCursor ampulheta;
        db::Transaction transacao(Sessao().BancoDados);
        db::Recordset f = Sessao().BancoDados.openTable(QStringLiteral("Fatura"));
        if (nova) {
            f.setIndex(QStringLiteral("Fatura1"));
            f.seek({numero});
            recusada = !f.noMatch() || !reserva(numero);
        } else {
            // The invoice shown, as it was shown: changed at another desk
            // since, it is not written over; deleted there, it is said so.
            const LinhaMostrada::Situacao situacao = mostrada_.confere(f, QStringLiteral("Fatura1"));
            if (situacao == LinhaMostrada::Situacao::Alterada) throw RegistroAlterado();
            recusada = situacao == LinhaMostrada::Situacao::Excluida;
        }
        if (!recusada) {
            exigeClientes();
            nova ? f.addNew() : f.edit();
            GravaFatura(f, nova);
            f.update();
            // The numbers go back with the invoice that closed one of them:
            // nothing of the closing is left for a later step to meet.
            if (nova) devolveReservas();
            transacao.commit();
        }
    } catch (const CodigoNaoCadastrado& recusa) {
        AvisaNaoCadastrado(recusa);
        return;
    } catch (const RegistroAlterado& recusa) {
        mensagem(recusa.mensagem(), 16, true);
        return;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    // Told once the write is undone, so that no desk waits while this one reads.
    if (recusada) {
        mensagem(nova ? QStringLiteral("ATENÇÃO!!! Esta fatura acabou de ser fechada em outra estação. Verifique.")
                      : FaturaExcluida,
                 16, true);
        return;
    }
    PassaDoGravado(NovoNumero, numero);
    if (!nova && pergunta(QStringLiteral("Deseja gerar o contas a receber da Fatura?"))) entregaAoContasAReceber();
    LimpaCampos();
}

// Inside the closing's write: a customer a box kept unread while another desk
// held the file, or one deleted since, closes nothing; one kept unread and
// found here is written with its name, as leaving its box would have shown it.
void FrmFatura::exigeClientes() {
    for (auto [caixa, nome] : {std::pair{cabecalho->TxtCliente, cabecalho->LblDescCliente},
                               std::pair{cabecalho->TxtClienteP, cabecalho->LbldescClienteP}})
        ExigeECompletaCadastrado(TabelaClientes, QStringLiteral("Cliente1"), *caixa, 4,
                                 QStringLiteral("Cliente não cadastrado. Verifique!!!"),
                                 [this, nome] { nome->setText(TabelaClientes["Nome"].toString()); });
}

// The ledger entry takes the invoice from the session, not from this window.
void FrmFatura::entregaAoContasAReceber() {
    Session& sessao = Sessao();
    sessao.OrigemChamada = QStringLiteral("Fatura");
    sessao.FaturaEntregue = {numeroFatura(), cabecalho->TxtClienteP->text(), cabecalho->LbldescClienteP->text(),
                             totais->total()};
    ui::showModalForm(QStringLiteral("FrmLancCliente"));
}

void FrmFatura::cmdImprimir_Click() {
    QApplication::processEvents();
    if (cabecalho->TxtFatura->text().isEmpty()) {
        cabecalho->TxtFatura->setFocus();
        return;
    }
    const QString numero = numeroFatura();
    const Resposta fechada = guardada(numero);
    if (fechada == Resposta::SemResposta) return;
    if (fechada == Resposta::NaoEncontrado) {
        mensagem(QStringLiteral("ATENÇÃO!!! Esta fatura ainda não foi efetuada."), 16, true);
        grade->OptNumero->setFocus();
        return;
    }
    const bool cobranca =
        pergunta(QStringLiteral("Imprimir qual endereço?\rSe sim, endereço de cobrança.\rSe não, primeiro endereço."));
    const ui::BusyCursor ampulheta;
    print::Printer impressora(print::toSystemPrinter(QStringLiteral("Fatura")));
    try {
        ImprimeFatura(Sessao().BancoDados, impressora, numero, cobranca);
    } catch (const db::Error& erro) {
        impressora.killDoc();
        reportaErro(erro);
        return;
    }
    if (!impressora.endDoc()) mensagem(QStringLiteral("Não foi possível imprimir a fatura."), 16, true);
}

void FrmFatura::CmdVisualiza_Click() {
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Fatura");
    relatorio.FileName = PastaBancoDados() + QStringLiteral("Fatura.rpt");
    relatorio.DataFile = Sessao().BancoDados.name();
    relatorio.SelectionFormula = QStringLiteral("{Fatura.Numero} = ") + report::quoted(cabecalho->TxtFatura->text());
    relatorio.Visualizar();
}

// ---- what the parts ask of the window ---------------------------------------------------

bool FrmFatura::recomeca() {
    if (!limpa()) return false;
    BuscaCodigo();
    return true;
}

QString FrmFatura::numeroLivre(bool procuraOutro) {
    if (procuraOutro) BuscaCodigo();
    return CodigoDaProposta(NovoNumero, 6);
}

void FrmFatura::mostraGuardada() {
    MostraFatura();
    comandosDaFatura(true);
}

// What was stored with the invoice shown no longer counts: the number on
// screen is a new invoice.
void FrmFatura::esqueceMostrada() {
    mostrada_.esquece();
    levadoMostrado_.reset();
    totais->guardaOutros(Currency());
}

void FrmFatura::numeroNovo(bool esquece) {
    if (esquece) esqueceMostrada();
    comandosDaFatura(false);
}

Resposta FrmFatura::retomaMontagem(const QString& numero) {
    switch (guardada(numero)) {
    case Resposta::SemResposta: return Resposta::SemResposta;
    // A closed invoice is no assembly, whatever items it has.
    case Resposta::Encontrado: return Resposta::NaoEncontrado;
    case Resposta::NaoEncontrado: break;
    }
    const Resposta montagem = temItens(numero);
    if (montagem == Resposta::Encontrado) grade->limpaEntrada();
    return montagem;
}

Resposta FrmFatura::nomeDoCliente(const QString& codigo, QString& nome) {
    const Resposta resposta = procura(TabelaClientes, QStringLiteral("Cliente1"), {codigo});
    if (resposta == Resposta::Encontrado) nome = TabelaClientes["Nome"].toString();
    return resposta;
}

QWidget* FrmFatura::aposVencimento(bool peloCalendario) const { return grade->entrada(peloCalendario); }

QWidget* FrmFatura::clienteDaFatura() const { return cabecalho->TxtCliente; }

QWidget* FrmFatura::dataDaFatura() const { return cabecalho->TxtData; }

QString FrmFatura::cliente() const { return cabecalho->cliente(); }

bool FrmFatura::comoOrigem() const { return cabecalho->comoOrigem(); }
