/*
 * Shows a customer's open notes with their totals and lets the user pick several. Form_Load
 * queries the notes and fills the list and notas_ in step, so that a row number is also an index
 * into notas_. Return or a double click records in the session whether anything was picked and
 * closes the window, after which notasEscolhidas turns the selected rows into codes. The opener
 * sets the public flags before loading.
 */
#include "receivables/PesquisaNota.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MouseEvents.h"
#include "receivables/PesquisaNotaSelecionada.h"

namespace {

constexpr int LarguraLinha = 97;

// Start, width and alignment have to agree with the lines LinhaNotaEmAberto builds. Valor, for
// example, covers 18 to 30 and the next column starts at 32.
std::vector<ColunaDeNota> colunas() {
    return {{QStringLiteral("Código"), 0, 6, false},       {QStringLiteral("Vencimento"), 7, 10, false},
            {QStringLiteral("Valor "), 18, 13, true},      {QStringLiteral("Valor Atual"), 32, 13, true},
            {QStringLiteral("Juros"), 46, 10, true},       {QStringLiteral("Valor Total"), 57, 13, true},
            {QStringLiteral("Fatura n.º"), 72, 15, false}};
}

}  // namespace

// The indices 3, 4 and 5 count from 0 in colunas() and pick Valor Atual, Juros and Valor Total.
PesquisaNota::PesquisaNota(QWidget* parent)
    : ListaDeNotas(QStringLiteral("PesquisaNota"), LarguraLinha, colunas(), {3, 4, 5}, parent) {
    LstDados->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui::setHint(*LblTotalGeral, QStringLiteral("Listagem das notas em aberto do cliente."));
    ui::connectHandlersByName(*this);
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this,
            [this] { Mensagem->setText(QStringLiteral("Tela de consulta de notas em aberto.")); });
}

PesquisaNota::~PesquisaNota() = default;

void PesquisaNota::Form_Load() {
    centreOnScreen();
    LstDados->clear();
    notas_.clear();
    Currency valor, juros, geral;
    try {
        // The left join keeps notes that have no matching sale; their Pedido is null.
        db::Recordset rs = Sessao().BancoDados.openRecordset(
            QStringLiteral("SELECT Nota.*, Venda.Pedido AS Pedido FROM Nota LEFT JOIN Venda ON Venda.Codigo = Nota.CodigoVenda "
                           "WHERE Nota.Cliente = ? AND Nota.Baixado = 'N' ORDER BY Nota.Vencimento, Nota.Codigo"),
            {Sessao().CodigoSelecionadoCliente});
        for (; !rs.eof(); rs.moveNext()) {
            const NotaEmAberto n = LeNotaEmAberto(rs, true);
            // Skipped before the list, notas_ and the sums are touched, so the totals cover just
            // the rows shown.
            if (VerificaSelecao && selecionadas && selecionadas->NotaEstaInserida(n.codigo)) continue;
            LstDados->addItem(LinhaNotaEmAberto(n));
            notas_.push_back(n);
            valor += n.saldo;
            juros += n.juros;
            geral += n.total;
        }
    } catch (const db::Error& erro) {
        // Notes the file could not give are no notes to pick: the list is
        // left empty, the window open, and opened again it reads them anew.
        LstDados->clear();
        notas_.clear();
        // An error may come after some rows were added, so the partial sums are dropped with them.
        valor = juros = geral = Currency();
        ContaErro(erro);
    }
    mostraTotais(valor, juros, geral);
    if (LstDados->count() > 0) LstDados->setCurrentRow(0);
    // The notes are picked from the keyboard: the list takes the focus.
    LstDados->setFocus();
    // The flag serves one load; the opener has to set it again for the next.
    VerificaSelecao = false;
}

void PesquisaNota::Form_Unload(bool& cancel) {
    if (!Descarrega) {
        cancel = true;
        hide();
    }
}

void PesquisaNota::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyReturn && LstDados->hasFocus()) {
        // Zeroing the key marks it as used up. Without focus on the list, Return goes on to the
        // base class.
        keyCode = 0;
        LstDados_DblClick();
        return;
    }
    ListaDeNotas::Form_KeyDown(keyCode, shift);
}

void PesquisaNota::LstDados_DblClick() {
    // Cleared first, so that confirming with no row selected leaves the code empty and not an
    // earlier choice.
    Sessao().CodigoSelecionadoNota.clear();
    if (!LstDados->selectedItems().isEmpty()) Sessao().CodigoSelecionadoNota = QStringLiteral("Selecionou");
    unload();
}

QStringList PesquisaNota::notasEscolhidas() const {
    QStringList codigos;
    // Relies on notas_ having one entry for each row in the same order; sorting or removing rows
    // alone would return wrong codes.
    for (int i = 0; i < LstDados->count(); ++i)
        if (LstDados->item(i)->isSelected()) codigos << notas_[std::size_t(i)].codigo;
    return codigos;
}
