/*
 * Holds the notes picked for settlement, with running totals that it also reports to receptor_.
 * InsereNota and RetiraNota change the set by code, and ReleNotas compares it with the table
 * again. The list rows, notas_ and the three sums describe the same notes and must change
 * together; atualizaTotais then publishes the sums. Closing the window normally hides it while it
 * holds notes, so the set outlasts the display.
 */
#include "receivables/PesquisaNotaSelecionada.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Twips.h"

#include <QCursor>

#include <utility>

namespace {

constexpr int LarguraLinha = 70;

// The constructor's indices 2, 3 and 4 count from 0 here: Valor, Juros and Valor Total.
std::vector<ColunaDeNota> colunas() {
    return {{QStringLiteral("Código"), 0, 6, false},       {QStringLiteral("Vencimento"), 8, 10, false},
            {QStringLiteral("Valor "), 20, 13, true},      {QStringLiteral("Juros"), 35, 10, true},
            {QStringLiteral("Valor Total"), 47, 13, true}, {QStringLiteral("Venda n.º"), 64, 6, false}};
}

}  // namespace

PesquisaNotaSelecionada::PesquisaNotaSelecionada(QWidget* parent)
    : ListaDeNotas(QStringLiteral("PesquisaNotaSelecionada"), LarguraLinha, colunas(), {2, 3, 4}, parent) {
    LstDados->setSelectionMode(QAbstractItemView::SingleSelection);
    ui::setHint(*LstDados, QStringLiteral("Listagem das notas selecionadas para baixa."));
    CmdRetirarNota = new ui::CommandButton(this);
    CmdRetirarNota->setObjectName("CmdRetirarNota");
    CmdRetirarNota->setText(QStringLiteral("Retirar nota"));
    CmdRetirarNota->setGeometry(LstDados->x(), alturaDosBotoes(), ui::twipsToPixels(1455), CmdVoltar->height());
    ui::connectHandlersByName(*this);
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this,
            [this] { Mensagem->setText(QStringLiteral("Tela de consulta de notas selecionadas para baixa.")); });
}

PesquisaNotaSelecionada::~PesquisaNotaSelecionada() = default;

void PesquisaNotaSelecionada::Form_Load() {
    {
        // The inner block ends the busy cursor as soon as the table has been dealt with.
        const ui::BusyCursor ampulheta(Qt::BusyCursor);
        abreNotas();
    }
    centreOnScreen();
    LstDados->clear();
    notas_.clear();
    totalValor_ = totalJuros_ = totalGeral_ = Currency();
    mostraTotais(totalValor_, totalJuros_, totalGeral_);
    // From here on, closing hides the window if it holds notes. Its owner must set the flag to
    // true to unload it with notes inside.
    Descarrega = false;
}

void PesquisaNotaSelecionada::abreNotas() {
    for (;;) {
        try {
            Sessao().BancoDados.openTableOrDefer(tabelaNota_, QStringLiteral("Nota"), QStringLiteral("Nota1"));
            return;
        } catch (const db::Error& erro) {
            // Any answer but a retry leaves without the table opened here. InsereNota and
            // ReleNotas therefore test isOpen first.
            if (TentaDeNovo(erro, {.texto = QStringLiteral("Atenção!!!\r\rOcorreu um erro na abertura desta tela:\r'%1'.\r\rDeseja tentar novamente?"), .estilo = 4 + 48}) != RespostaAoErro::Repete) return;
        }
    }
}

void PesquisaNotaSelecionada::Form_Unload(bool& cancel) {
    if (!Descarrega && !notas_.empty()) {
        // The picked notes must survive for the settlement: only hide.
        cancel = true;
        hide();
    }
}

void PesquisaNotaSelecionada::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyDelete && LstDados->hasFocus()) {
        keyCode = 0;
        CmdRetirarNota_Click();
        return;
    }
    ListaDeNotas::Form_KeyDown(keyCode, shift);
}

// Form_Load empties the set, so the window is loaded before notes are looked up or added; loading
// it afterwards would discard them. Only the first six characters of the argument are compared, so
// text that begins with the code also matches.
bool PesquisaNotaSelecionada::NotaEstaInserida(const QString& nota) {
    load();
    for (const NotaEmAberto& n : notas_)
        if (n.codigo == nota.left(6)) return true;
    return false;
}

void PesquisaNotaSelecionada::InsereNota(const QString& nota) {
    // The order matters: NotaEstaInserida loads the window, and loading is what opens the table
    // that isOpen then tests. A note already present, or not found below, is ignored silently.
    if (NotaEstaInserida(nota) || !tabelaNota_.isOpen()) return;
    tabelaNota_.seek({nota});
    if (tabelaNota_.noMatch()) return;
    acrescenta(LeNotaEmAberto(tabelaNota_, false));
    atualizaTotais();
}

// Extends rows, notas_ and sums together but does not publish the totals. Callers do that once,
// after their last addition.
void PesquisaNotaSelecionada::acrescenta(const NotaEmAberto& n) {
    LstDados->addItem(LinhaNotaSelecionada(n));
    notas_.push_back(n);
    totalValor_ += n.saldo;
    totalJuros_ += n.juros;
    totalGeral_ += n.total;
}

// Rebuilds the set from the table and returns true if any note differed from what was shown.
// Without an open table it returns false and leaves the set as it is.
bool PesquisaNotaSelecionada::ReleNotas() {
    if (!tabelaNota_.isOpen()) return false;
    // Moves the old notes out and leaves notas_ empty, ready for acrescenta to fill again in the
    // same order.
    const std::vector<NotaEmAberto> mostradas = std::exchange(notas_, {});
    LstDados->clear();
    totalValor_ = totalJuros_ = totalGeral_ = Currency();
    bool mudou = false;
    for (const NotaEmAberto& mostrada : mostradas) {
        if (NotaComoMostrada(tabelaNota_, mostrada)) {
            acrescenta(mostrada);
            continue;
        }
        mudou = true;
        // A changed note is read afresh if its row still exists and is open, otherwise it drops
        // out. With A unchanged, B altered and C settled, the new set is A and the new B, and the
        // result is true.
        if (!tabelaNota_.noMatch() && tabelaNota_["Baixado"].toString() == QStringLiteral("N"))
            acrescenta(LeNotaEmAberto(tabelaNota_, false));
    }
    atualizaTotais();
    return mudou;
}

void PesquisaNotaSelecionada::RetiraNota(const QString& nota) {
    for (std::size_t i = 0; i < notas_.size(); ++i) {
        if (notas_[i].codigo != nota.left(6)) continue;
        // Subtracts the figures stored when the note was added, not those now in the table, so the
        // sums stay exact: 150,00 less a stored 50,00 gives 100,00.
        totalValor_ -= notas_[i].saldo;
        totalJuros_ -= notas_[i].juros;
        totalGeral_ -= notas_[i].total;
        // takeItem hands the item over to the caller, so it must be deleted here. The same index
        // is then erased from notas_ to keep the two aligned.
        delete LstDados->takeItem(int(i));
        notas_.erase(notas_.begin() + qsizetype(i));
        atualizaTotais();
        return;
    }
}

void PesquisaNotaSelecionada::atualizaTotais() {
    mostraTotais(totalValor_, totalJuros_, totalGeral_);
    // The receiver is optional; without one only the labels change.
    if (receptor_) receptor_->totaisDasNotas(totalValor_, totalJuros_, totalGeral_);
}

void PesquisaNotaSelecionada::CmdRetirarNota_Click() {
    const int linha = LstDados->currentRow();
    // A list can have a current row with nothing selected, so both are tested before a note is
    // chosen.
    if (linha < 0 || LstDados->selectedItems().isEmpty()) {
        Beep();
        Sessao().MsgEstilo = 64;
        Sessao().MsgTexto = QStringLiteral("Por favor, selecine uma nota na listagem acima.");
        MostraMensagem();
    } else {
        // A copy, because RetiraNota erases the element it came from while still comparing and
        // refreshing.
        const QString codigo = notas_[std::size_t(linha)].codigo;
        Sessao().MsgEstilo = 36;
        Sessao().MsgTexto = QStringLiteral("Deseja retirar a nota nº %1 da baixa de notas?").arg(codigo);
        MostraMensagem();
        // Any answer other than 6 keeps the note.
        if (Sessao().MsgResposta == 6) RetiraNota(codigo);
    }
    LstDados->setFocus();
}
