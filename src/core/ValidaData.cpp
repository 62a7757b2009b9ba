#include "core/ValidaData.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"

#include <QString>
#include <algorithm>
#include <optional>

namespace {

constexpr qint16 EstiloCritico = 16;

// A date typed in full: day, month and the four digits of the year.
std::optional<QDate> DataDigitada(const QString& s) {
    if (s.size() != 10 || s.contains(ui::MaskEdBox::promptChar)) return std::nullopt;
    return br::parseDate(s);
}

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

// A year of two digits is completed in the current century: "05/03/24__" is
// 2024. Three digits are a slip ("200" for "2000"), never a year to guess.
std::optional<QDate> DataNoSeculo(const QString& s) {
    if (s.size() != 10) return std::nullopt;
    const QString ano = s.mid(6, 4);
    const auto digitos = std::count_if(ano.begin(), ano.end(), [](QChar c) { return c.isDigit(); });
    if (digitos == 4) return DataDigitada(s);
    const QString dezena = s.mid(6, 2);
    if (digitos != 2 || !dezena.at(0).isDigit() || !dezena.at(1).isDigit()) return std::nullopt;
    return DataDigitada(s.left(6) + QString::number(br::completeYear(dezena.toInt(), 100)));
}

std::optional<QDate> DataConforme(const QString& s, AnoDigitado ano) {
    switch (ano) {
    case AnoDigitado::CompletaPeloDia: return DataCompletada(s);
    case AnoDigitado::SeculoAtual: return DataNoSeculo(s);
    case AnoDigitado::Integral: return DataDigitada(s);
    }
    return std::nullopt;
}

}  // namespace

bool ValidaData(ui::MaskEdBox& caixa, AnoDigitado ano, const QString& mensagem) {
    if (const auto data = DataConforme(caixa.text(), ano)) {
        caixa.setText(br::formatDate(*data));
        return true;
    }
    Session& sessao = Sessao();
    sessao.MsgEstilo = EstiloCritico;
    sessao.MsgTexto = mensagem.isEmpty() ? QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.") : mensagem;
    Beep();
    MostraMensagem();
    return false;
}
