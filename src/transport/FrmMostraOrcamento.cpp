/*
 * Lists the stored quotes in one box and the items of the clicked quote in another. Both reads
 * fill a local container first and touch the lists after the read has succeeded, so a failed read
 * leaves the old rows standing. The choice travels through Sessao().CodigoSelecionadoOrcamento: a
 * click writes it, ListaItens reads it back, and closing the window leaves it there for the
 * worksheet. listadaPor_ holds the option of the last listing that worked, which a failed one
 * falls back to.
 */
#include "transport/FrmMostraOrcamento.h"

#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Twips.h"
#include "transport/CalculoOrcamento.h"
#include "transport/ControlesDeDocumento.h"
#include "transport/GravacaoOrcamento.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStringList>

#include <utility>
#include <vector>

using namespace documento;

namespace {

// A null total stays an empty optional instead of becoming zero, so the line can tell a quote
// without a total from one that totals 0.
std::optional<Currency> valor(const db::Field& campo) {
    return campo.isNull() ? std::nullopt : std::optional<Currency>(campo.toCurrency());
}

ui::ListBox* criaLista(QWidget* pai, const char* nome, int y, int altura, const QString& dica) {
    auto* l = new ui::ListBox(pai);
    l->setObjectName(QString::fromUtf8(nome));
    l->setFont(QFont(QStringLiteral("Courier New"), 9));
    ui::setHint(*l, dica);
    ui::setGeometryTwips(*l, 120, y, 9960, altura);
    return l;
}

}  // namespace

FrmMostraOrcamento::~FrmMostraOrcamento() = default;

FrmMostraOrcamento::FrmMostraOrcamento(QWidget* parent) : JanelaDeTransporte(parent) {
    setObjectName(QStringLiteral("FrmMostraOrcamento"));
    setWindowTitle(QStringLiteral("Planilhas de Orçamentos Elaborados"));
    ui::setWidthTwips(*this, 10200);
    ui::setHeightTwips(*this, 6600);
    Option1 = documento::opcao(this, "Option1", QStringLiteral("Número"), QString(), 120, 90, 1400);
    Option1->setChecked(true);
    // Set before the first listing, because a failed read in lista calls setChecked through this
    // pointer.
    listadaPor_ = Option1;
    Option2 = documento::opcao(this, "Option2", QStringLiteral("Cliente"), QString(), 1620, 90, 1400);
    rotulo(this, QStringLiteral("Data"), 1020, 480, 900);
    rotulo(this, QStringLiteral("Valor"), 9000, 480, 900);
    LstDados = criaLista(this, "LstDados", 750, 2700, QStringLiteral("Listagem de todos os Orçamentos Elaborados."));
    rotulo(this, QStringLiteral("Análise do Orçamento"), 120, 3540, 3000);
    rotulo(this, QStringLiteral("Produto"), 120, 3810, 1500);
    rotulo(this, QStringLiteral("Valor Unitário"), 8700, 3810, 1400);
    LstDados2 = criaLista(this, "LstDados2", 4080, 1800, QStringLiteral("Listagem dos itens do orçcamento selecionado."));
    Mensagem = criaMensagem(6060, QStringLiteral("Tela de listagem de Orçamentos Elaborados."));
    connect(Option1, &QRadioButton::clicked, this, &FrmMostraOrcamento::ListaPorNumero);
    connect(Option2, &QRadioButton::clicked, this, &FrmMostraOrcamento::ListaPorCliente);
    ui::connectHandlersByName(*this);
    connect(LstDados, &QListWidget::itemDoubleClicked, this, &FrmMostraOrcamento::voltaAPlanilha);
    // The filter sees the list's focus and key events before the list does, which lets a typed
    // character close the window.
    LstDados->installEventFilter(this);
}

void FrmMostraOrcamento::Form_Load() {
    centreOnScreen();
    ListaPorNumero();
}

// Any character typed in the quote list closes the window like a double click.
bool FrmMostraOrcamento::eventFilter(QObject* objeto, QEvent* evento) {
    // Going back to the quotes drops the highlight in the item list, while its rows stay.
    if (objeto == LstDados && evento->type() == QEvent::FocusIn) LstDados2->clearSelection();
    if (objeto == LstDados && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Arrow and function keys carry no text, so they still move through the list. Enter does
        // carry text and counts as a character; Escape does too, so it is excluded by key and goes
        // on to the base class.
        const bool caractere = !tecla->text().isEmpty() && tecla->key() != Qt::Key_Escape;
        if (caractere && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            voltaAPlanilha();
            return true;
        }
    }
    return JanelaDeTransporte::eventFilter(objeto, evento);
}

// The list hands its choice back only to the worksheet that opened it.
void FrmMostraOrcamento::voltaAPlanilha() {
    // The quote's number is already in the session from the click, so closing is enough to hand it
    // over. With no visible window named FrmOrcamento nothing happens and the list stays open.
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela != this && janela->isVisible() && janela->objectName() == QStringLiteral("FrmOrcamento")) {
            unload();
            return;
        }
}

// The column name is appended to the SQL as it stands, so callers must pass fixed names like these
// two, not typed text.
void FrmMostraOrcamento::ListaPorNumero() { lista(QStringLiteral("Orcamento.Codigo"), Option1); }

void FrmMostraOrcamento::ListaPorCliente() { lista(QStringLiteral("Orcamento.Cliente"), Option2); }

// The quotes are read whole before the list shows them: a read another
// desk's hold cut short leaves the list as it was, with the option it was
// listed by, and the option clicked again once free lists them.
void FrmMostraOrcamento::lista(const QString& ordem, ui::OptionButton* opcao) {
    QStringList linhas;
    try {
        // The left join keeps quotes whose customer code has no row in Clientes.
        db::Recordset rs = Sessao().BancoDados.openRecordset(
            QStringLiteral("SELECT Orcamento.Codigo, Data, Cliente, Clientes.Nome AS DescCliente, Total AS Valor "
                           "FROM Orcamento LEFT JOIN Clientes ON Orcamento.Cliente = Clientes.Codigo ORDER BY ") +
            ordem);
        for (; !rs.eof(); rs.moveNext())
            linhas.append(LinhaDoOrcamento(rs["Codigo"].toString(), rs["Data"].toDate(), rs["Cliente"].toString(),
                                           rs["DescCliente"].toString(), valor(rs["Valor"])));
    } catch (const db::Error& erro) {
        reportaErro(erro);
        // The click has already moved the mark. If the list is by number and the read for Cliente
        // fails, the mark goes back to Número without the options emitting signals.
        const QSignalBlocker quieta1(Option1);
        const QSignalBlocker quieta2(Option2);
        listadaPor_->setChecked(true);
        // Quotes a file another desk held kept unread are listed, in the
        // order the list has, when the clerk comes back to the window.
        if (erro.heldByAnotherDesk())
            readAgainOnReturn([this] { listadaPor_ == Option1 ? ListaPorNumero() : ListaPorCliente(); });
        return;
    }
    // Signals stay off while the rows are replaced, so that a change of current row is not taken
    // for a choice.
    const QSignalBlocker quieto(LstDados);
    LstDados->clear();
    LstDados->addItems(linhas);
    listadaPor_ = opcao;
}

// A quote whose items a file another desk holds kept unread is not chosen:
// the quote chosen before stays, with its items.
void FrmMostraOrcamento::LstDados_Click() {
    // With no current row, currentItem() would be null.
    if (LstDados->currentRow() < 0) return;
    QString& escolhido = Sessao().CodigoSelecionadoOrcamento;
    // The line must begin with the number in six characters. The new code is stored first because
    // ListaItens reads it from the session: with 000012 chosen and 000015 clicked, a failed read
    // puts 000012 back.
    const QString anterior = std::exchange(escolhido, LstDados->currentItem()->text().left(6));
    if (!ListaItens()) escolhido = anterior;
}

bool FrmMostraOrcamento::ListaItens() {
    std::vector<ItemDoOrcamento> itens;
    try {
        itens = ItensDoOrcamento(Sessao().BancoDados, Sessao().CodigoSelecionadoOrcamento);
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
    LstDados2->clear();
    for (const ItemDoOrcamento& item : itens)
        LstDados2->addItem(LinhaDoItemListado(item.produto, item.descricao, item.valor));
    return true;
}
