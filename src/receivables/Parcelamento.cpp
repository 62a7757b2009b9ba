/*
 * Writes the notes of a ledger entry inside one transaction and asks the user what to do when the
 * write fails. GravaParcelamento owns the transaction and the retry loop and calls the save it is
 * given, in which GravaParcelas rewrites or adds notes, RetiraNotasExcedentes deletes the surplus
 * and GravaParte renames a failure. Both note functions test notaPaga before they touch a row and
 * throw to abandon the whole save. No function but GravaParcelamento commits, so the others must
 * run inside its callback.
 */
#include "receivables/Parcelamento.h"

#include "platform/db/Database.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"

namespace {

constexpr int LarguraCodigo = 6;

// A note counts as paid when its row holds a non-zero paid value, when it is flagged "S" in either
// case, or when a row of NotaBaixaItens names it. The query runs last, only if the row itself
// settles nothing.
bool notaPaga(const db::Database& banco, const db::Recordset& nota) {
    if (!nota["ValorPago"].isNull() && nota["ValorPago"].toCurrency() != Currency()) return true;
    if (nota["Baixado"].toString().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0) return true;
    db::Recordset itens = banco.openRecordset(QStringLiteral("SELECT Nota FROM NotaBaixaItens WHERE Nota = ?"),
                                              {nota["Codigo"].toString()});
    return !itens.eof();
}

// Fills the current record, which the caller must already have put into edit or insert state and
// must store afterwards. Codigo is left alone, so a rewritten note keeps its code.
void preencheNota(db::Recordset& nota, const ChamadorParcelas& chamador, const ParcelaGravada& parcela, int i, int n) {
    nota["Cliente"] = chamador.cliente();
    nota["Valor"] = parcela.valor;
    const QDate processamento = QDate::fromString(chamador.dataLancamento(), QStringLiteral("dd/MM/yyyy"));
    // Text that is no valid date is stored as null, and an invalid due date likewise.
    nota["Processamento"] = processamento.isValid() ? QVariant(processamento) : QVariant();
    nota["Vencimento"] = parcela.vencimento.isValid() ? QVariant(parcela.vencimento) : QVariant();
    nota["CodigoVenda"] = chamador.numeroFatura();
    nota["NParcela"] = i;
    nota["QParcela"] = n;
    nota["Baixado"] = "N";
    nota["CodigoL"] = chamador.controle();
}

// An engine error of a part of the save that names itself (see GravaParte).
struct FalhaNaParte : std::runtime_error {
    // Keeps a copy of the engine error, because the retry question needs it after the original
    // exception is gone.
    FalhaNaParte(const QString& primeiraLinha, const db::Error& erro)
        : std::runtime_error(erro.what()), primeiraLinha(primeiraLinha), erro(erro) {}
    QString primeiraLinha;
    db::Error erro;
};

void novaNota(const db::Database& banco, const ChamadorParcelas& chamador, const ParcelaGravada& parcela, int i, int n) {
    InsereComProximoCodigo(banco, QStringLiteral("Nota"), QStringLiteral("Codigo"), LarguraCodigo, 1,
                           [&](db::Recordset& nota) { preencheNota(nota, chamador, parcela, i, n); });
}

}  // namespace

QString MensagemLancamentoPago() {
    return QStringLiteral("Atenção!!! Alguma conta a receber referente a este lançamento já foi total ou parcialmente paga, "
                          "impossibilitando quaisquer modificação neste lançamento.");
}

void GravaParcelas(const db::Database& banco, const ChamadorParcelas& chamador, const std::vector<ParcelaGravada>& parcelas) {
    const int n = int(parcelas.size());
    db::Recordset notas = banco.openTable(QStringLiteral("Nota"));
    notas.setIndex(QStringLiteral("Nota1"));
    for (int i = 1; i <= n; ++i) {
        // Notes count from 1 and the vector from 0, hence parcelas[i - 1] below.
        const qint64 existente = chamador.notaDoLancamento(i).codigo;
        bool editada = false;
        // Only notes that the entry had when it was shown are rewritten. With 3 shown and 5
        // wanted, 1 to 3 are edited and 4 and 5 are added.
        if (existente > 0 && chamador.quantidadeMostrada() >= i) {
            notas.seek({FormataCodigo(existente, LarguraCodigo)});
            // A note that has vanished from the table leaves editada false and is added again
            // under a new code.
            if (!notas.noMatch()) {
                if (notaPaga(banco, notas)) throw RecusaDoLancamento(MensagemLancamentoPago());
                notas.edit();
                preencheNota(notas, chamador, parcelas[i - 1], i, n);
                notas.update();
                editada = true;
            }
        }
        if (!editada) novaNota(banco, chamador, parcelas[i - 1], i, n);
    }
}

void RetiraNotasExcedentes(const db::Database& banco, const QString& controle, int quantidade) {
    db::Recordset notas = banco.openTable(QStringLiteral("Nota"));
    notas.setIndex(QStringLiteral("Nota1"));
    // Going from 5 instalments to 3 selects the notes numbered 4 and 5. The codes come from this
    // query, while the deletion works on the table cursor, which the paid test also reads.
    db::Recordset excedentes = banco.openRecordset(
        QStringLiteral("SELECT Codigo FROM Nota WHERE CodigoL = ? AND NParcela > ?"), {controle, quantidade});
    for (; !excedentes.eof(); excedentes.moveNext()) {
        notas.seek({excedentes["Codigo"].toString()});
        if (notas.noMatch()) continue;
        if (notaPaga(banco, notas)) throw RecusaDoLancamento(MensagemLancamentoPago());
        notas.remove();
    }
}

void GravaParte(const QString& primeiraLinha, const std::function<void()>& parte) {
    try {
        parte();
    } catch (const db::Error& erro) {
        throw FalhaNaParte{primeiraLinha, erro};
    }
}

bool GravaParcelamento(const db::Database& banco, const std::function<void()>& gravacao, const QString& primeiraLinha) {
    // False when the user is told why and nothing is tried again.
    const auto tentaDeNovo = [](const QString& linha, const db::Error& erro) {
        return TentaDeNovo(erro, {.texto = linha + QStringLiteral("\r\r%1\r\rDeseja tentar novamente?"),
                                  .estilo = 52}) == RespostaAoErro::Repete;
    };
    for (;;) {
        try {
            // Declared inside the try block, so it is destroyed before a handler opens a message.
            // Each round of the loop starts a new one.
            db::Transaction transacao(banco);
            gravacao();
            transacao.commit();
            return true;
        } catch (const CodigoNaoCadastrado& recusa) {
            AvisaNaoCadastrado(recusa);
            return false;
        } catch (const RecusaDoPrograma& recusa) {
            // The entry paid meanwhile, no code left for a note: trying again
            // is refused the same way.
            Sessao().MsgEstilo = 16;
            // RecusaDoLancamento also ends here, through its base type.
            Sessao().MsgTexto = recusa.mensagem();
            MostraMensagem();
            return false;
        } catch (const FalhaNaParte& falha) {
            // A failure wrapped by GravaParte brings its own opening words, which replace
            // primeiraLinha for this question.
            if (!tentaDeNovo(falha.primeiraLinha, falha.erro)) return false;
        } catch (const db::Error& erro) {
            if (!tentaDeNovo(primeiraLinha, erro)) return false;
        }
    }
}
