/*
 * Runs the number box through callbacks the window supplies: it seeks the cheque typed or picked,
 * then sets the command buttons, the data boxes and the focus to suit. The typed number and the
 * list both end in the same search, whose three outcomes stay apart: found, not found, and no
 * answer. With no answer nothing is opened for typing, since a stored cheque could otherwise be
 * taken for a new one.
 */
#include "cheques/NumeroDoCheque.h"

#include "banking/CaixaDeValor.h"
#include "core/Formatacao.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TextBox.h"
#include "registries/RegistroBase.h"

#include <utility>

namespace {

constexpr int EstiloAviso = 64;

}  // namespace

NumeroDoCheque::NumeroDoCheque(RegistroBase& janela, Janela caixas) : janela_(janela), j_(std::move(caixas)) {}

void NumeroDoCheque::novoCheque() {
    janela_.CmdGravar->setEnabled(true);
    janela_.CmdExcluir->setEnabled(false);
    janela_.cmdImprimir->setEnabled(false);
    janela_.CmdLimpar->setEnabled(true);
}

Resposta NumeroDoCheque::procura() {
    const Resposta resposta = j_.busca();
    // Leaves before any button or box is touched.
    if (resposta == Resposta::SemResposta) return resposta;
    if (resposta == Resposta::NaoEncontrado) {
        novoCheque();
        return resposta;
    }
    j_.mostra();
    j_.habilitaDados(false);
    janela_.CmdGravar->setEnabled(false);
    janela_.CmdExcluir->setEnabled(true);
    janela_.cmdImprimir->setEnabled(true);
    janela_.CmdLimpar->setEnabled(true);
    return resposta;
}

void NumeroDoCheque::KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    // Clears the key so that Enter goes no further as a typed character.
    keyAscii = 0;
    if (!j_.numero->text().trimmed().isEmpty()) {
        const Resposta resposta = procura();
        if (resposta == Resposta::Encontrado) {
            janela_.CmdLimpar->setFocus();
            return;
        }
        // Unread, the cheque may well be stored: its data is not opened as a new one's.
        if (resposta == Resposta::SemResposta) return;
        // A new number after a stored cheque was shown: its data is typed afresh.
        j_.habilitaDados(true);
        j_.dados->setFocus();
        return;
    }
    if (!j_.haCheques()) {
        j_.mensagem(QStringLiteral("Não há nenhum cheque cadastrado."), EstiloAviso, true);
        return;
    }
    j_.limpa();
    // The bank is read after the screen was emptied, and given the "000" mask; escolhe passes it
    // as typed.
    segueAposEscolha(mostraEscolhido(FormataCampo(j_.banco->text(), QStringLiteral("000"))));
}

void NumeroDoCheque::LostFocus() {
    // Here the search moves no focus and does not unlock the data boxes for a new number; only
    // Enter does that.
    if (!j_.numero->text().isEmpty()) procura();
}

void NumeroDoCheque::escolhe() {
    if (segueAposEscolha(mostraEscolhido(j_.banco->text()))) FocaComCores(j_.numero);
}

Resposta NumeroDoCheque::mostraEscolhido(const QString& banco) {
    j_.lista(banco);
    // The box alone tells whether a cheque was picked, so lista must return only after the choice
    // is made. A number already in the box is sought just like a picked one.
    return j_.numero->text().isEmpty() ? Resposta::NaoEncontrado : procura();
}

bool NumeroDoCheque::segueAposEscolha(Resposta escolhido) {
    if (escolhido == Resposta::Encontrado) {
        janela_.CmdLimpar->setFocus();
        return false;
    }
    // Unread, the cheque picked may well be stored: its number stays, and no new cheque begins.
    if (escolhido == Resposta::SemResposta) return false;
    j_.numero->clear();
    novoCheque();
    return true;
}

