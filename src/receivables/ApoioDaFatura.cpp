/*
 * Holds the checks and prompts the invoice boxes share. Messages and questions travel through the
 * session: the text and style are stored there, the message is shown, and the answer is read back
 * from it. The box checks rest on one test of emptiness and move the focus to the box that needs
 * attention, returning false when the user may not go on.
 */
#include "receivables/ApoioDaFatura.h"

#include "core/Calendario.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace apoioDaFatura {

namespace {

const QString MensagemData = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");

// A two-digit year typed into a date takes the current century; three digits
// are left as typed, to be refused.
QString dataCompleta(const QString& texto) {
    // The mask leaves underscores in unfilled places: "05/03/24__" has "24" at position 6 and "__"
    // at 8, so only the year is rewritten.
    const QString curto = texto.mid(6, 2);
    if (texto.mid(8) != QStringLiteral("__") || curto.size() != 2 || !curto[0].isDigit() || !curto[1].isDigit())
        return texto;
    return texto.left(6) + QString::number(br::completeYear(curto.toInt(), 100));
}

bool dataValida(const QString& texto) {
    // The pattern demands four year digits, so a three-digit year still ending in an underscore is
    // refused before the date is parsed.
    static const QRegularExpression forma(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    return forma.match(texto).hasMatch() && br::parseDate(texto).has_value();
}

}  // namespace

void mensagem(const QString& texto, int estilo, bool bipa) {
    Session& sessao = Sessao();
    // The style and text must be in the session before MostraMensagem, which takes no arguments.
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    if (bipa) Beep();
    MostraMensagem();
}

bool pergunta(const QString& texto, int estilo) {
    Beep();
    // The beep has already sounded, so `bipa` keeps its default of false.
    mensagem(texto, estilo);
    return Sessao().MsgResposta == ui::vbYes;
}

void reportaErro(const db::Error& erro) {
    ContaErro(erro, {.bipa = true});
}

Resposta procura(db::Recordset& rs, const QString& indice, const QVariantList& chave) {
    try {
        return existeNaEscrita(rs, indice, chave) ? Resposta::Encontrado : Resposta::NaoEncontrado;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return Resposta::SemResposta;
    }
}

bool existeNaEscrita(db::Recordset& rs, const QString& indice, const QVariantList& chave) {
    // The index is chosen before the seek, which looks the key up on it.
    rs.setIndex(indice);
    rs.seek(chave);
    return !rs.noMatch();
}

Currency quantia(const QString& texto) { return Currency::parse(texto).value_or(Currency()); }

Quantity quantidade(const QString& texto) { return Quantity::parse(texto).value_or(Quantity()); }

bool vazio(const QWidget* caixa) {
    if (auto* d = qobject_cast<const ui::MaskEdBox*>(caixa)) return d->text() == d->emptyText();
    // Anything but a MaskEdBox is taken for a QLineEdit without a check, so callers must pass one
    // of the two.
    return static_cast<const QLineEdit*>(caixa)->text().trimmed().isEmpty();
}

bool preenchidos(std::initializer_list<Obrigatorio> obrigatorios, int estilo, bool bipa) {
    for (const Obrigatorio& o : obrigatorios) {
        if (!vazio(o.campo)) continue;
        mensagem(QString::fromUtf8(o.texto), estilo, bipa);
        o.campo->setFocus();
        return false;
    }
    return true;
}

bool guarda(QWidget* caixa, QWidget* exigido) {
    // A required box that is hidden or disabled does not hold the user back, since it could not be
    // filled. Otherwise the focus moves only if `caixa` still has it, but the answer is false
    // either way.
    if (!vazio(exigido) || !exigido->isVisible() || !exigido->isEnabled()) return true;
    if (caixa->hasFocus()) exigido->setFocus();
    return false;
}

bool dataAceita(ui::MaskEdBox& data, bool hojeSeVazia) {
    if (vazio(&data)) {
        if (hojeSeVazia) data.setText(br::formatDate(Clock::today()));
        return true;
    }
    const QString completa = dataCompleta(data.text());
    if (!dataValida(completa)) {
        mensagem(MensagemData, 16, true);
        // Back to the bare mask, which `vazio` counts as empty.
        data.setText(data.emptyText());
        data.setFocus();
        return false;
    }
    data.setText(completa);
    return true;
}

bool escolheData(const QWidget* exigido, ui::MaskEdBox& destino, QWidget* senao) {
    if (vazio(exigido)) {
        senao->setFocus();
        return false;
    }
    return EscolheData(destino);
}

}  // namespace apoioDaFatura
