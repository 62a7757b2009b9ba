/*
 * Shows the order's totals and lets the user set one addition and one discount for the whole
 * order. CmdAjuste_Click opens a single entry box for either of the two; leaving the box runs
 * TxtAjuste_LostFocus, which checks the figure, asks for confirmation, stores it and tells the
 * window, and the new totals come back through mostra. The stored adjustments live in the panel,
 * and preenche and mostraAjustes carry them to and from an order. liga must be called before the
 * boxes can take the focus, because the handlers use the window without testing for it.
 */
#include "workshop/PainelDeTotais.h"

#include "platform/ui/AmountBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/ControlesDaJanela.h"
#include "workshop/Avisos.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QRegion>
#include <QSignalBlocker>

namespace {

constexpr int Largura = 15600;
// The band of the window the panel takes, under the item list.
constexpr int TopoDoPainel = 5700;
// The mask cuts off whatever lies outside 5700 to 7300. The four totals start at 5760 and step by
// 345, so a fifth would begin at 7140 with only 160 twips left.
constexpr int PeDoPainel = 7300;
constexpr int TopoDosTotais = 5760;

// Read-only but still able to take the focus, which is why liga passes the focus on from these
// boxes.
ui::TextBox* caixaDeTotal(QWidget* pai, const char* nome, int y, const QString& dica) {
    auto* c = CaixaEm(pai, nome, 0, 13800, y, 1680, dica);
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignRight);
    c->setFont(QFont(QStringLiteral("Courier New"), 9, QFont::Bold));
    ui::makeAmountBox(*c);
    return c;
}

int avisa(const QString& texto, int estilo) { return Avisa(texto, estilo, false); }

}  // namespace

// The panel lies over the whole window, so that its places are the window's,
// and takes the mouse only in its own band.
PainelDeTotais::PainelDeTotais(QWidget* janela) : QWidget(janela) {
    setObjectName(QStringLiteral("PainelDeTotais"));
    ui::setGeometryTwips(*this, 0, 0, Largura, PeDoPainel);
    setMask(QRegion(0, ui::twipsToPixels(TopoDoPainel), ui::twipsToPixels(Largura),
                    ui::twipsToPixels(PeDoPainel - TopoDoPainel)));
    criaTotais();
    criaAjuste();
}

PainelDeTotais::~PainelDeTotais() = default;

// The table holds the addresses of the member pointers, and the loop fills them in as it creates
// each box; until then those members point to nothing usable.
void PainelDeTotais::criaTotais() {
    const int y = TopoDosTotais;
    LblItens = RotuloEm(this, QStringLiteral("Nenhum item incluído."), 120, y, 6000, "LblItens");
    const struct {
        ui::TextBox** caixa;
        const char* nome;
        const char* rotulo;
        const char* dica;
    } totais[] = {
        {&TxtSubTotal, "TxtSubTotal", "Sub Total......:", "Informa o valor total bruto da ordem de serviço."},
        {&TxtAcrescimos, "TxtAcrescimos", "Acréscimos.....:", "Informa o valor total em acréscimos."},
        {&TxtDescontos, "TxtDescontos", "Descontos......:", "informa o valor total em descontos."},
        {&TxtTotal, "TxtTotal", "Total..........:", "Informa o valor total líquido da ordem de serviço."},
    };
    int linha = y;
    for (const auto& t : totais) {
        // Drops the "Txt" and puts "Lbl" in its place: "TxtSubTotal" gives "LblSubTotal".
        const QString nomeDoRotulo = QStringLiteral("Lbl") + QString::fromLatin1(t.nome).mid(3);
        RotuloEm(this, QString::fromUtf8(t.rotulo), 11900, linha, 1850, nomeDoRotulo.toLatin1().constData());
        *t.caixa = caixaDeTotal(this, t.nome, linha, QString::fromUtf8(t.dica));
        linha += 345;
    }
}

void PainelDeTotais::criaAjuste() {
    const int y = TopoDosTotais + 390;
    ShpAjuste = new QFrame(this);
    ShpAjuste->setObjectName(QStringLiteral("ShpAjuste"));
    ShpAjuste->setFrameShape(QFrame::Box);
    ShpAjuste->setAutoFillBackground(true);
    ui::setGeometryTwips(*ShpAjuste, 120, y, 7800, 480);
    LblAjuste = RotuloEm(this, QStringLiteral("Desconto de.............:"), 240, y + 75, 2700, "LblAjuste");
    TxtAjuste = CaixaEm(this, "TxtAjuste", 9, 3000, y + 75, 1100);
    TxtAjuste->setAlignment(Qt::AlignRight);
    LblPercJ = RotuloEm(this, QStringLiteral("%"), 4120, y + 75, 200, "LblPercJ");
    LblEm = RotuloEm(this, QStringLiteral("em"), 4420, y + 75, 300, "LblEm");
    TxtBase = CaixaEm(this, "TxtBase", 0, 4800, y + 75, 1700);
    TxtBase->setReadOnly(true);
    // Disabled as well as read-only, so the focus cannot stop here on its way out of the
    // adjustment box.
    TxtBase->setEnabled(false);
    TxtBase->setAlignment(Qt::AlignRight);
    ui::makeAmountBox(*TxtBase);
    fechaAjuste();
    ui::makeAmountBox(*TxtAjuste, {ui::AmountTyping::Keys::DigitsOnly, true, true});
    // Ctrl+Enter, with no other modifier, switches between percent and money. The typed figure
    // stays and only its meaning changes: 10 goes from 10% to R$ 10. Zeroing the key marks it as
    // used.
    connect(TxtAjuste, &ui::TextBox::keyDown, this, [this](int& k, Qt::KeyboardModifiers shift) {
        if (k != ui::vbKeyReturn || shift != Qt::ControlModifier) return;
        k = 0;
        LblPercJ->setText(LblPercJ->text() == QStringLiteral("%") ? QStringLiteral("$") : QStringLiteral("%"));
        legendaDoAjuste();
    });
}

// Meant to run once: a second call would connect the handlers again and each would fire twice. The
// panel keeps only a pointer, so the window must outlive its use here.
void PainelDeTotais::liga(Janela& janela) {
    janela_ = &janela;
    connect(TxtAjuste, &ui::TextBox::keyPress, this, [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        // Enter in an empty box means zero, which asks to remove a stored adjustment. Leaving the
        // empty box any other way closes it and keeps what was stored.
        if (TxtAjuste->text().isEmpty()) TxtAjuste->setText(QStringLiteral("0,00"));
        // Leaving the box applies it.
        janela_->aposAjuste()->setFocus();
    });
    for (ui::TextBox* t : caixasDeTotal())
        connect(t, &ui::TextBox::gotFocus, this, [this] { janela_->aposTotal()->setFocus(); });
    // Slots are matched to controls by their names, so renaming TxtAjuste or TxtAjuste_LostFocus
    // alone would break the link without a compile error.
    ui::connectHandlersByName(*this);
}

ColunasDoRegistro PainelDeTotais::colunas() const {
    ColunasDoRegistro colunas;
    for (QWidget* caixa : caixasDeTotal()) colunas.push_back(colunaDe::avulsa(caixa).aberta());
    return colunas;
}

ColunasDoRegistro PainelDeTotais::colunasDoAjuste() const { return {colunaDe::avulsa(TxtAjuste).aberta()}; }

std::vector<ui::TextBox*> PainelDeTotais::caixasDeTotal() const {
    return {TxtSubTotal, TxtAcrescimos, TxtDescontos, TxtTotal};
}

void PainelDeTotais::mostra(const TotaisDaOrdem& t, bool algumItem) {
    LblItens->setText(LegendaDosItens(t.produtos, t.servicos));
    if (!algumItem) {
        // The adjustments go with the last item; otherwise an old discount would apply unasked to
        // the next item included.
        zeraAjustes();
        for (ui::TextBox* c : {TxtBase, TxtSubTotal, TxtAcrescimos, TxtDescontos, TxtTotal}) c->clear();
        return;
    }
    TxtBase->setText(t.subTotal.toString(2, true));
    TxtSubTotal->setText(t.subTotal.toString(2, true));
    TxtAcrescimos->setText(t.acrescimosMostrados().toString(2, true));
    TxtDescontos->setText(t.descontosMostrados().toString(2, true));
    TxtTotal->setText(t.total.toString(2, true));
}

void PainelDeTotais::zeraAjustes() {
    gAcrescimoReal = gDescontoReal = false;
    gAcrescimo = gDesconto = Currency();
}

void PainelDeTotais::preenche(OrdemDeServico& ordem) const {
    ordem.acrescimoReal = gAcrescimoReal;
    ordem.acrescimo = gAcrescimo;
    ordem.descontoReal = gDescontoReal;
    ordem.desconto = gDesconto;
}

// Only the stored figures change here; the total boxes follow when mostra is next called.
void PainelDeTotais::mostraAjustes(const OrdemDeServico& ordem) {
    gAcrescimoReal = ordem.acrescimoReal;
    gAcrescimo = ordem.acrescimo;
    gDescontoReal = ordem.descontoReal;
    gDesconto = ordem.desconto;
}

bool PainelDeTotais::ajustado() const { return gDesconto > Currency() || gAcrescimo > Currency(); }

// ---- the order's discount and addition -----------------------------------------------------------------

void PainelDeTotais::CmdAjuste_Click(bool desconto) {
    // The tag is both the word used in the texts and the state that tells the later steps which of
    // the two adjustments is open.
    tagDoAjuste_ = desconto ? QStringLiteral("Desconto") : QStringLiteral("Acréscimo");
    QPalette cor = ShpAjuste->palette();
    cor.setColor(QPalette::Window, desconto ? QColor(192, 0, 0) : QColor(0, 0, 192));
    ShpAjuste->setPalette(cor);
    // The boxes must be visible before legendaDoAjuste runs, since it shows the percent sign only
    // while TxtAjuste is visible; that is why LblPercJ is not in this list.
    for (QWidget* w : std::initializer_list<QWidget*>{LblAjuste, TxtAjuste, LblEm, TxtBase}) w->show();
    const bool real = desconto ? gDescontoReal : gAcrescimoReal;
    const Currency valor = desconto ? gDesconto : gAcrescimo;
    LblPercJ->setText(real ? QStringLiteral("$") : QStringLiteral("%"));
    legendaDoAjuste();
    // A zero adjustment opens as an empty box, so looking and leaving closes it without a
    // question.
    TxtAjuste->setText(valor > Currency() ? valor.toString(2, true) : QString());
    TxtAjuste->setFocus();
}

void PainelDeTotais::legendaDoAjuste() {
    const bool desconto = tagDoAjuste_ == QStringLiteral("Desconto");
    const bool real = LblPercJ->text() == QStringLiteral("$");
    // The extra dot goes to "Desconto", one letter shorter than "Acréscimo", so both captions have
    // the same length.
    LblAjuste->setText(real ? tagDoAjuste_ + QStringLiteral(" de..........") + (desconto ? ".R$:" : "R$:")
                            : tagDoAjuste_ + QStringLiteral(" de............") + (desconto ? ".:" : ":"));
    LblPercJ->setVisible(!real && TxtAjuste->isVisible());
}

// Discards what was typed and leaves the stored adjustment untouched. The frame itself stays and
// gets back the application's colours.
void PainelDeTotais::fechaAjuste() {
    ShpAjuste->setPalette(QApplication::palette(ShpAjuste));
    // Hiding the box must not apply what it held.
    const QSignalBlocker calado(TxtAjuste);
    TxtAjuste->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{TxtAjuste, LblAjuste, LblEm, TxtBase, LblPercJ}) w->hide();
}

bool PainelDeTotais::fechaComEscape() {
    if (!TxtAjuste->isVisible()) return false;
    fechaAjuste();
    return true;
}

void PainelDeTotais::TxtAjuste_LostFocus() {
    // Ignores a loss of focus that arrives when the box is already closed.
    if (!TxtAjuste->isVisible()) return;
    // In money or in percent, the adjustment is the figure the box shows.
    const bool real = LblPercJ->text() == QStringLiteral("$");
    const std::optional<Currency> digitado = ui::amountIn(*TxtAjuste);
    if (!digitado) {
        TxtAjuste->clear();
        fechaAjuste();
        return;
    }
    const Currency valor = *digitado;
    TxtAjuste->setText(ui::shownAmount(valor));
    // Zero is let through, because it is how an adjustment is removed; only negative figures are
    // refused.
    if (valor < Currency()) {
        avisa(QStringLiteral("Você tem que digitar um valor de ") + tagDoAjuste_ + QStringLiteral(" maior que zero."), 64);
        TxtAjuste->clear();
        TxtAjuste->setFocus();
        return;
    }
    const bool desconto = tagDoAjuste_ == QStringLiteral("Desconto");
    bool& realGuardado = desconto ? gDescontoReal : gAcrescimoReal;
    Currency& guardado = desconto ? gDesconto : gAcrescimo;
    // Unit and figure must both match to count as unchanged: 10% and R$ 10 are different
    // adjustments.
    if (valor == guardado && real == realGuardado) {
        fechaAjuste();
        return;
    }
    // Only a discount needs this permission, its removal included, and it is asked for only once
    // the figure is known to have changed.
    if (desconto && !PermitidoPelaSenha({QStringLiteral("1"), QStringLiteral("2")},
                                        QStringLiteral("Atenção!!! Não é permitido para este nível de usuário efetuar "
                                                       "desconto."))) {
        fechaAjuste();
        return;
    }
    const QString tag = tagDoAjuste_.toLower();
    const QString pergunta =
        valor.isZero() ? QStringLiteral("Deseja retirar o ") + tag + QStringLiteral(" desta ordem se serviço?")
                       : QStringLiteral("Deseja adicionar o ") + tag + QStringLiteral(" de ") +
                             (real ? QStringLiteral("R$ ") : QString()) + ui::figureText(*TxtAjuste) +
                             (real ? QString() : QStringLiteral("%")) + QStringLiteral(" na venda total?");
    // Any answer but yes stores nothing and returns to the open box with the figure still in it.
    if (avisa(pergunta, 36) != ui::vbYes) {
        TxtAjuste->setFocus();
        return;
    }
    // Stored before the window is told, so that the totals it sums again already include the new
    // figure. The references lead to the discount or the addition, as chosen above.
    guardado = valor;
    realGuardado = real;
    // The window sums the order again; a changed adjustment is a change of
    // the order like any other.
    janela_->ajusteMudou();
    fechaAjuste();
}
