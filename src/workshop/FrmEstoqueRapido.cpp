/*
 * Asks for the minimum and maximum stock of one product and, once confirmed, either stores them as
 * a new stock row or keeps them for another write. comOProduto chooses between the two: when it is
 * set, the table is not opened and grava only fills limites_. The product's code and name, and any
 * starting limits, arrive as Qt properties, which must be set before the form loads or writes.
 * Enter leads from the minimum to the maximum and then to the question, after which the form
 * closes whatever the answer.
 */
#include "workshop/FrmEstoqueRapido.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/ColunasDoRegistro.h"
#include "workshop/Avisos.h"
#include "workshop/CaixaDeNumero.h"
#include "workshop/Controles.h"

#include <QVariant>

namespace {

const CaixaDeNumero Quantidade{.decimais = 2, .agrupa = false, .vazia = QStringLiteral("0"), .formataAoSair = false};

// The limits the user gives; the maximum waits for the minimum.
ColunasDoRegistro colunas(const FrmEstoqueRapido& j) {
    return {
        colunaDe::texto("Minimo", j.TxtMinimo).enterDaJanela(),
        colunaDe::texto("Maximo", j.TxtMaximo).portao(j.TxtMinimo).enterDaJanela(),
    };
}

}  // namespace

FrmEstoqueRapido::FrmEstoqueRapido(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmEstoqueRapido"));
    setWindowTitle(QStringLiteral("Montagem do Estoque"));
    ui::setWidthTwips(*this, 3600);
    ui::setHeightTwips(*this, 1200);
    // Builds a caption and its box on one row. The box runs from 2100 to 3315 in a window 3600
    // wide, and the second row, at 660, ends at 975 of 1200. Both widgets belong to the form,
    // which deletes them.
    const auto caixa = [this](const QString& nome, const QString& rotulo, int topo) {
        auto* legenda = new ui::Label(this);
        legenda->setText(rotulo);
        ui::setGeometryTwips(*legenda, 240, topo + 30, 1800, 255);
        auto* numero = new ui::TextBox(this);
        numero->setObjectName(nome);
        numero->setMaxLength(9);
        numero->setAlignment(Qt::AlignRight);
        numero->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
        ui::setGeometryTwips(*numero, 2100, topo, 1215, 315);
        Quantidade.liga(*numero);
        return numero;
    };
    TxtMinimo = caixa(QStringLiteral("TxtMinimo"), QStringLiteral("Estoque Mínimo..:"), 240);
    TxtMaximo = caixa(QStringLiteral("TxtMaximo"), QStringLiteral("Estoque Máximo..:"), 660);
    ui::chainTabOrder(ordemDeEntrada(colunas(*this)));
    ligaFluxoDeEntrada(*this, colunas(*this));
    ui::connectHandlersByName(*this);
}

FrmEstoqueRapido::~FrmEstoqueRapido() = default;

// Limits kept for the registry's write read nothing here.
void FrmEstoqueRapido::Form_Load() {
    if (!comOProduto && !AbreTabelas({{.rs = TabelaEstoque,
                                       .tabela = QStringLiteral("EstoqueAtual"),
                                       .indice = QStringLiteral("EstoqueAtual1")}})) {
        unload();
        return;
    }
    // A property that was not set reads as an empty string, so the box simply starts empty.
    TxtMinimo->setText(property("Minimo").toString());
    TxtMaximo->setText(property("Maximo").toString());
    centreOnScreen();
    TxtMinimo->setFocus();
}

void FrmEstoqueRapido::TxtMinimo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtMinimo->text().isEmpty())
        TxtMinimo->setText(QStringLiteral("0"));
    else
        TxtMaximo->setFocus();
}

void FrmEstoqueRapido::TxtMinimo_LostFocus() {
    if (TxtMinimo->text().isEmpty()) TxtMinimo->setText(QStringLiteral("0"));
}

// An empty maximum takes the focus back. The visibility test keeps this from happening while the
// form is hidden or closing.
void FrmEstoqueRapido::TxtMaximo_LostFocus() {
    if (TxtMaximo->text().isEmpty() && isVisible()) TxtMaximo->setFocus();
}

void FrmEstoqueRapido::TxtMaximo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Unlike the minimum, an empty maximum becomes "0" and goes straight on to the question with
    // the same Enter.
    if (TxtMaximo->text().isEmpty()) TxtMaximo->setText(QStringLiteral("0"));
    if (Avisa(QStringLiteral("Confirma a gravação?"), 36) == ui::vbYes) grava();
    unload();
}

// The row is added only when the product has none yet: a stock record made
// meanwhile by another desk stays as it is, and the user is told.
void FrmEstoqueRapido::grava() {
    const ValoresDaLinha limites = valoresDasColunas(colunas(*this), true, nullptr);
    if (comOProduto) {
        limites_ = limites;
        return;
    }
    for (;;) {
        // Tells where a failure happened. Before the row is filled, the user may choose to try
        // again and the loop starts over; once it reaches update, the error is reported and the
        // attempt ends.
        bool preparado = false;
        try {
            TabelaEstoque.addNew();
            PreencheEstoqueRapido(TabelaEstoque, property("Codigo").toString(), property("Produto").toString(), limites);
            preparado = true;
            TabelaEstoque.update();
            return;
        } catch (const db::Error& erro) {
            // Drops the half-made row first, so that another pass can begin with a fresh addNew.
            TabelaEstoque.cancelUpdate();
            if (preparado) {
                AvisaFalha(erro);
                return;
            }
            if (!PerguntaRepetirGravacao(erro)) return;
        }
    }
}

// Fills the current row only: the caller must have called addNew and must call update afterwards.
// The units on hand start at zero whatever the limits are.
void PreencheEstoqueRapido(db::Recordset& estoque, const QString& codigo, const QString& produto,
                           const ValoresDaLinha& limites) {
    estoque["Codigo"] = codigo;
    estoque["Produto"] = produto;
    gravaValores(estoque, limites);
    estoque["Atual"] = 0;
}
