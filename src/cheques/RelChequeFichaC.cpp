/*
 * Shows one customer's received cheques as lines of text in a list box. Loading takes the customer
 * from the session, reads the whole cheque table, keeps the rows of that customer and has
 * FichaDeCheques lay them out with their totals. A failed read leaves the list as it was, and one
 * caused by another desk is tried again when the window is returned to.
 */
#include "cheques/RelChequeFichaC.h"

#include "cheques/ListaDeCheques.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Twips.h"

#include <QFont>

namespace {

// The end of the sheet under its general total: open, settled and a rule.
constexpr int LinhasAposTotalGeral = 3;

// The customer's cheques in due-date order. The customer code may be stored
// without its leading zeros, so the rows are matched here, not in the query.
std::vector<ChequeRecebido> chequesDoCliente(const QString& cliente) {
    std::vector<ChequeRecebido> doCliente;
    // Only the stored code is formatted, so the customer handed in must already have its four
    // digits: a stored 42 is meant to match 0042. The rows can be moved out because the result of
    // the read is not used again.
    for (ChequeRecebido& c : LeChequesRecebidos(
             Sessao().BancoDados,
             QStringLiteral("SELECT * FROM ChequeC ORDER BY Vencimento, Codigo, Agencia, Conta, Cheque")))
        if (FormataCampo(c.codigoCliente, QStringLiteral("0000")) == cliente) doCliente.push_back(std::move(c));
    return doCliente;
}

}  // namespace

RelChequeFichaC::RelChequeFichaC(QWidget* parent) : ui::Form(parent) {
    setObjectName("RelChequeFichaC");
    ui::setWidthTwips(*this, 11895);
    ui::setHeightTwips(*this, 7095);
    QFont negrito(QStringLiteral("Courier New"), 9);
    negrito.setBold(true);
    const std::pair<const char*, int> titulos[] = {{"Bco", 120},       {"Agência", 600},  {"Conta", 1740}, {"Cheque", 3420},
                                                   {"Emitente", 4320}, {"Baixado", 9240}, {"Valor", 10080}};
    for (auto [texto, esquerda] : titulos) {
        auto* r = new ui::Label(this);
        r->setText(QString::fromUtf8(texto));
        r->setFont(negrito);
        ui::setGeometryTwips(*r, esquerda, 120, 1200, 255);
    }
    LstDescricao = new ui::ListBox(this);
    LstDescricao->setObjectName("LstDescricao");
    LstDescricao->setFont(QFont(QStringLiteral("Courier New"), 9));
    ui::setGeometryTwips(*LstDescricao, 120, 360, 11655, 6555);
}

RelChequeFichaC::~RelChequeFichaC() = default;

void RelChequeFichaC::Form_Load() {
    const ui::BusyCursor ampulheta;
    setWindowTitle(QStringLiteral("Relatório de Cheques por cliente. "));
    centreOnScreen(0, -200);
    listaCheques(Sessao().CodigoSelecionadoCliente);
}

void RelChequeFichaC::listaCheques(const QString& cliente) {
    std::vector<LinhaDeCheque> linhas;
    try {
        // Reading and layout finish before the list is touched. Lines are added without clearing
        // first, so a half-filled list would show them twice after a retry.
        linhas = FichaDeCheques(chequesDoCliente(cliente));
    } catch (const db::Error& erro) {
        ContaErro(erro);
        // The code is captured by value, so the retry lists the same customer even if the session
        // has moved on to another.
        if (erro.heldByAnotherDesk()) readAgainOnReturn([this, cliente] { listaCheques(cliente); });
        return;
    }
    for (const LinhaDeCheque& l : linhas) LstDescricao->addItem(l.texto);
    // Going to the last line first scrolls the list to its end; the selection then steps back to
    // the general total. With 20 lines, that is row 19 and then row 16.
    LstDescricao->setCurrentRow(LstDescricao->count() - 1);
    LstDescricao->setCurrentRow(LstDescricao->count() - 1 - LinhasAposTotalGeral);
}

// A function key pressed with a modifier is not passed to the base form; plain function keys and
// other keys are.
void RelChequeFichaC::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (shift == Qt::NoModifier || !ui::isFunctionKey(keyCode)) ui::Form::Form_KeyDown(keyCode, shift);
}
