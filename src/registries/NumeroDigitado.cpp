/*
 * Refuses a typed number that is already stored in the series' table. The same lookup, guardado,
 * serves two moments: when the box is left, where the outcome is told to the user at once, and at
 * the write, where a refusal is handed back to the caller.
 */
#include "registries/NumeroDigitado.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/TextBox.h"
#include "registries/JulgaAoSeguir.h"
#include "registries/Numeracao.h"

NumeroDigitado::NumeroDigitado(ui::TextBox& caixa, Serie serie)
    : caixa_(caixa),
      serie_(std::move(serie)),
      conferida_(caixa, ConferidaAoSair::Regra{
                            .aoSair =
                                [this] {
                                    // A failed reading is reported and answered as NaoLida, kept
                                    // apart from Recusada: the number was not found taken, it
                                    // could not be checked.
                                    try {
                                        if (!guardado()) return ConferidaAoSair::Conferencia::Aceita;
                                    } catch (const db::Error& erro) {
                                        ContaErro(erro, {.estilo = 16});
                                        return ConferidaAoSair::Conferencia::NaoLida;
                                    }
                                    AvisaNaoCadastrado(CodigoNaoCadastrado(serie_.recusa));
                                    return ConferidaAoSair::Conferencia::Recusada;
                                },
                            .naEscrita =
                                [this] {
                                    // Nothing is caught here, so a db::Error from the lookup goes
                                    // on to whoever runs the write instead of passing for a free
                                    // number.
                                    return guardado() ? std::optional(CodigoNaoCadastrado(serie_.recusa))
                                                      : std::optional<CodigoNaoCadastrado>();
                                },
                        }),
      aoSeguir_(new JulgaAoSeguir(&caixa)) {}

void NumeroDigitado::naoLido(std::function<void()> julga) {
    // The mark is set whether or not there is a `julga`; an empty one leaves it at that.
    conferida_.naoLida();
    if (julga) aoSeguir_->saiDeNovo(caixa_, std::move(julga));
}

// Whether an entry holds the number the box shows (may throw db::Error).
bool NumeroDigitado::guardado() const {
    bool numero = false;
    const qint64 valor = caixa_.text().toLongLong(&numero);
    // Codes are compared as stored text, so a number is padded first: 7 in a series of four digits
    // is sought as 0007. Text that is no number, or a series with no digits set, is sought as
    // typed.
    const QString codigo = numero && serie_.digitos > 0 ? FormataCodigo(valor, serie_.digitos) : caixa_.text();
    db::Recordset linhas = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(serie_.tabela, serie_.campo), {codigo});
    // A COUNT gives one row even when nothing matches, so the field is read without testing for
    // the end.
    return linhas.field(0).toLongLong() > 0;
}
