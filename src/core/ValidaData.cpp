#include "core/ValidaData.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"

#include <QString>
#include <optional>

namespace {

constexpr qint16 EstiloCritico = 16;

// The date typed, with what the user left out taken from today: "05/03/09__"
// is the year 2009, "05/03/____" this year, "05/__/____" this month.
std::optional<QDate> DataCompletada(const QString& s) {
    if (s.endsWith(QStringLiteral("__"))) {
        if (const auto data = br::parseDate(s.left(8))) return data;
    }
    const QDate hoje = Clock::today();
    if (s.endsWith(QStringLiteral("____"))) {
        if (const auto data = br::parseDate(s.left(6) + hoje.toString(QStringLiteral("yyyy")))) return data;
    }
    if (s.endsWith(QStringLiteral("__/____"))) {
        if (const auto data = br::parseDate(s.left(3) + hoje.toString(QStringLiteral("MM/yyyy")))) return data;
    }
    return br::parseDate(s);
}

}  // namespace

bool ValidaData(ui::MaskEdBox& caixa) {
    if (const auto data = DataCompletada(caixa.text())) {
        caixa.setText(br::formatDate(*data));
        return true;
    }
    Session& sessao = Sessao();
    sessao.MsgEstilo = EstiloCritico;
    sessao.MsgTexto = QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.");
    Beep();
    MostraMensagem();
    return false;
}
