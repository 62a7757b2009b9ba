/*
 * Field checks for transport windows: one completes or refuses a typed date, the other warns about
 * a vehicle's balance and fills in its driver. Both work directly on the caller's boxes and show
 * their messages through the shared session.
 */
#include "transport/CamposDeTransporte.h"

#include "core/Consultas.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "registries/Numeracao.h"

#include <QLabel>

namespace {

void mostra(const QString& texto, int estilo, bool bipa) {
    Session& sessao = Sessao();
    // MostraMensagem takes no arguments, so style and text must be in the session before it is
    // called.
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    if (bipa) Beep();
    MostraMensagem();
}

void reporta(const db::Error& erro) {
    ContaErro(erro, {.bipa = true});
}

}  // namespace

void ConfereDataDoDocumento(ui::MaskEdBox& caixa) {
    const QString texto = caixa.text();
    // An untouched mask counts as no date and is accepted without a message.
    if (texto == caixa.emptyText()) return;
    // A day, a month and a two-digit year: the year is completed.
    if (texto.endsWith(QStringLiteral("__")))
        if (const auto curta = br::parseDate(texto.left(8))) {
            // "05/03/24__" is read as "05/03/24" and written back with its full year. If those
            // eight characters are no date, the whole text is tried below.
            caixa.setText(br::formatDate(*curta));
            return;
        }
    if (const auto data = br::parseDate(texto)) {
        caixa.setText(br::formatDate(*data));
        return;
    }
    mostra(QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'."), 16, true);
    // The refused text is cleared and the focus brought back once the message has been shown.
    caixa.setText(caixa.emptyText());
    caixa.setFocus();
}

void VerificaSaldoVeiculo(const QString& placa, db::Recordset& motoristas, ui::TextBox& motorista,
                          QLabel& descMotorista) {
    try {
        const Currency saldo = SaldoVeiculo(placa);
        if (saldo < Currency())
            mostra(QStringLiteral("Atenção!!! Este veículo possui saldo negativo.\rSaldo: ") + saldo.toString(2), 64,
                   false);
        // A driver already entered is kept, but the balance warning above is given either way.
        if (!motorista.text().isEmpty()) return;
        motoristas.setIndex(QStringLiteral("Motorista6"));
        motoristas.seek({placa});
        // With no driver found for the plate, both the box and its label stay as they were.
        if (motoristas.noMatch()) return;
    } catch (const db::Error& erro) {
        reporta(erro);
        return;
    }
    motorista.setText(CodigoDigitado(motoristas[QStringLiteral("Codigo")].toString(), 4));
    descMotorista.setText(motoristas[QStringLiteral("Nome")].toString());
}
