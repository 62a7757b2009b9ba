/*
 * Fills the instalment grid from the title its caller has on screen and, when the user finishes,
 * stores each row as a payable. propoe only writes text into the grid; conclui receives the rows
 * as the user left them and runs the caller's steps and the inserts under one transaction.
 * Failures inside it travel as exceptions, so that the transaction and the screen changes are
 * undone before a message opens. The caller has to outlive this object, which holds only a
 * reference to it.
 */
#include "payables/ParcelasCP.h"

#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "core/Session.h"
#include "core/TitulosDoDocumento.h"
#include "payables/TituloCP.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"

#include <QScopeGuard>

namespace {

const QString DataVazia = QStringLiteral("__/__/____");
const QString Formato = QStringLiteral("dd/MM/yyyy");

const ConfiguracaoParcelas Configuracao{
    .nome = QStringLiteral("FrmParcelasCP"), .titulo = QStringLiteral("Parcelamento de Contas a Pagar"),
    .dicaJanela = QStringLiteral("Tela de parcelamento de Contas a Pagar"), .legendaBotao = QStringLiteral("Gravar"),
    .maximoParcelas = ParcelasCP::MaximoParcelas,
    .medidas = {240, 240, 405, 4995, 375, 0, 2160, 2220, 1215, 3480, 3720, 1215, true, 10},
    .mensagemData = {}, .atalhosComModificador = false,
    .perguntaAoFechar = QStringLiteral("Atenção!!! Deseja gerar o parcelamento?")};

// The rows written so far were undone with the transaction; Yes writes them all again.
bool repeteAposFalha(const db::Error& erro) {
    return TentaDeNovo(erro, {.texto = QStringLiteral("Atenção!!! Ocorreu um erro na gravação de uma conta a pagar.\r\r"
                                                      "%1\r\rDeseja tentar novamente?"),
                              .estilo = 52}) == RespostaAoErro::Repete;
}

// A row's write failed; the question comes after the transaction was undone.
struct FalhaNaParcela : std::runtime_error {
    // Carries the db::Error itself because the base class keeps only its text, and the question
    // about trying again needs the whole error. As a type apart from db::Error it lets conclui
    // tell a failed row, which may be repeated, from any other database failure, which may not.
    explicit FalhaNaParcela(const db::Error& erro) : std::runtime_error(erro.what()), erro(erro) {}
    db::Error erro;
};

// The caller refused the title inside the write; told after it was undone.
struct TituloRecusado : std::runtime_error {
    TituloRecusado() : std::runtime_error("título recusado") {}
};

// Stores one instalment under the next control number and returns that number. `i` counts from 1,
// as it goes into the row's document.
QString gravaParcela(const TituloDigitado& titulo, const ParcelaGravada& parcela, int i) {
    try {
        return InsereComProximoCodigo(Sessao().BancoDados, QStringLiteral("ContaPagar"), QStringLiteral("Controle"), 5,
                                      1, [&](db::Recordset& rs) {
                                          // Each row a title of its own: its document numbered, its due date and
                                          // amount.
                                          GravaTituloAberto(rs, titulo);
                                          // Set after GravaTituloAberto, so that the row's own
                                          // values stand over what the whole title brought.
                                          // DocumentoParcelado keeps the undivided document, the
                                          // same in each row.
                                          rs[QStringLiteral("Documento")] = DocumentoDaParcela(titulo.documento, i);
                                          rs[QStringLiteral("DocumentoParcelado")] = titulo.documento;
                                          rs[QStringLiteral("Data")] = parcela.vencimento;
                                          rs[QStringLiteral("Valor")] = parcela.valor;
                                          rs[QStringLiteral("ValorAtual")] = parcela.valor;
                                      });
    } catch (const db::Error& erro) {
        throw FalhaNaParcela{erro};
    }
}

}  // namespace

// Reads the title afresh: conclui calls this after registraNaEscrita, so a document number just
// drawn is the one looked up.
bool ChamadorParcelasCP::confereNaEscrita(const db::Database& banco) {
    const TituloDigitado titulo = tituloDigitado();
    return TitulosDoDocumento(banco, titulo.fornecedor, titulo.documento, titulo.tipoDoc).empty();
}

const ConfiguracaoParcelas& ParcelasCP::configuracao() const { return Configuracao; }

int ParcelasCP::quantidade() const { return chamador_.tituloDigitado().parcelas; }

// Every row proposes the whole amount; the user splits it.
bool ParcelasCP::propoe(FrmParcelas& grade, int n) {
    const TituloDigitado titulo = chamador_.tituloDigitado();
    // The first row keeps the title's own due date and the step is added after a row is filled:
    // from 01/03 with 30 days, three rows show 01/03, 31/03 and 30/04. An invalid date stays
    // invalid through addDays, so all rows then show the empty mask.
    QDate vencimento = titulo.vencimento;
    for (int i = 1; i <= n; ++i) {
        grade.TxtVencimento[i]->setText(vencimento.isValid() ? vencimento.toString(Formato) : DataVazia);
        vencimento = vencimento.addDays(titulo.diasEntreParcelas);
        grade.TxtValor[i]->setText(titulo.valor.toString(2, true));
    }
    return true;
}

// True means that the rows were committed. One pass of the loop is one whole attempt, and only a
// failed row can lead to another.
bool ParcelasCP::conclui(const std::vector<ParcelaGravada>& parcelas) {
    const db::Database& banco = Sessao().BancoDados;
    for (;;) {
        try {
            db::Transaction escrita(banco);
            chamador_.exigeCodigosDoTitulo();
            // Armed after the code check, before which nothing on screen was changed. Declared
            // after the transaction, it runs first when an exception leaves the block, and both
            // are done before a handler shows its message.
            auto desfeito = qScopeGuard([this] { chamador_.desfazRegistro(); });
            const QString aviso = chamador_.registraNaEscrita(banco);
            if (!chamador_.confereNaEscrita(banco)) throw TituloRecusado{};
            // Read once the counter gave the document its number.
            const TituloDigitado titulo = chamador_.tituloDigitado();
            QString ultimo;
            for (std::size_t i = 0; i < parcelas.size(); ++i) ultimo = gravaParcela(titulo, parcelas[i], int(i) + 1);
            escrita.commit();
            // Disarmed only once commit has returned: a commit that throws still puts the screen
            // back.
            desfeito.dismiss();
            chamador_.gravouParcelas(ultimo, aviso);
            return true;
        } catch (const TituloRecusado&) {
            chamador_.avisaRecusa();
            return false;
        } catch (const CodigoNaoCadastrado& recusa) {
            AvisaNaoCadastrado(recusa);
            return false;
        } catch (const RecusaDoPrograma& recusa) {
            Sessao().MsgEstilo = 16;
            Sessao().MsgTexto = recusa.mensagem();
            Beep();
            MostraMensagem();
            return false;
        } catch (const FalhaNaParcela& falha) {
            // On a yes the loop opens a new transaction and repeats the code check, the caller's
            // registration and the title check, since the failed pass left none of their work
            // standing.
            if (!repeteAposFalha(falha.erro)) return false;
        } catch (const db::Error& erro) {
            // A file another desk holds is told in the system's words.
            ContaErro(erro, {.texto = QStringLiteral("Atenção!!! Ocorreu um erro na geração das parcelas de contas a "
                                                     "pagar.\r\r'%1'"),
                             .conhecidoNasPalavrasDoPrograma = true});
            return false;
        }
    }
}
