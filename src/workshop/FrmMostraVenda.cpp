#include "workshop/FrmMostraVenda.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "workshop/ContaDoItem.h"
#include "workshop/VendaGravada.h"

#include <QFont>

namespace {

constexpr int Largura = 10200;
constexpr int Esquerda = 120;
constexpr int Dado = 1320;
constexpr int Meio = 5040;
constexpr int DadoDoMeio = 6240;
constexpr int LarguraLista = Largura - 2 * Esquerda;

QFont fixa(bool negrito = false) {
    QFont f(QStringLiteral("Courier New"), 9);
    f.setBold(negrito);
    return f;
}

ui::Label* rotulo(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int largura, bool negrito = false) {
    auto* r = new ui::Label(pai);
    r->setObjectName(nome);
    r->setText(texto);
    r->setFont(fixa(negrito));
    ui::setGeometryTwips(*r, x, y, largura, 255);
    return r;
}

ui::ListBox* lista(QWidget* pai, const char* nome, int x, int y, int largura, int altura) {
    auto* l = new ui::ListBox(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(fixa());
    ui::setGeometryTwips(*l, x, y, largura, altura);
    return l;
}

QString dinheiro(const Currency& valor) { return valor.toString(2); }

QString linhaDoItem(const QString& codigo, const QString& nome, const QString& quantidade, const QString& unitario,
                    const QString& total) {
    return codigo.leftJustified(8) + u' ' + nome.left(38).leftJustified(38) + u' ' + quantidade.rightJustified(9) + u' ' +
           unitario.rightJustified(13) + u' ' + total.rightJustified(13);
}

void avisa(int estilo, const QString& texto) {
    Sessao().MsgEstilo = estilo;
    Sessao().MsgTexto = texto;
    MostraMensagem();
}

QString codigoENome(const QString& codigo, const QString& nome) {
    if (codigo.isEmpty()) return {};
    return nome.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + nome;
}

}  // namespace

FrmMostraVenda::FrmMostraVenda(QWidget* parent) : ui::Form(parent) {
    setObjectName("FrmMostraVenda");
    setWindowTitle(QStringLiteral("Venda"));
    criaControles();
}

FrmMostraVenda::~FrmMostraVenda() = default;

void FrmMostraVenda::criaControles() {
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, 6960);
    rotulo(this, "Label1", QStringLiteral("Cliente..:"), Esquerda, 120, 1200, true);
    LblCliente = rotulo(this, "LblCliente", QString(), Dado, 120, Largura - Dado - Esquerda);
    rotulo(this, "Label2", QStringLiteral("Data.....:"), Esquerda, 420, 1200, true);
    LblData = rotulo(this, "LblData", QString(), Dado, 420, Meio - Dado);
    rotulo(this, "Label3", QStringLiteral("Vendedor.:"), Meio, 420, 1200, true);
    LblVendedor = rotulo(this, "LblVendedor", QString(), DadoDoMeio, 420, Largura - DadoDoMeio - Esquerda);
    rotulo(this, "Label4", QStringLiteral("O.S......:"), Esquerda, 720, 1200, true);
    LblOrdem = rotulo(this, "LblOrdem", QString(), Dado, 720, Meio - Dado);
    rotulo(this, "Label5", QStringLiteral("Pagamento:"), Meio, 720, 1200, true);
    LblPagamento = rotulo(this, "LblPagamento", QString(), DadoDoMeio, 720, Largura - DadoDoMeio - Esquerda);

    rotulo(this, "LblTitulos",
           linhaDoItem(QStringLiteral("Item"), QStringLiteral("Descrição"), QStringLiteral("Qtde"),
                       QStringLiteral("Unitário"), QStringLiteral("Total")),
           Esquerda + 45, 1080, LarguraLista - 45, true);
    LstItens = lista(this, "LstItens", Esquerda, 1320, LarguraLista, 2880);
    LblTotais = rotulo(this, "LblTotais", QString(), Esquerda, 4320, LarguraLista, true);

    rotulo(this, "Label6", QStringLiteral("Parcelas"), Esquerda, 4680, 2400, true);
    LstParcelas = lista(this, "LstParcelas", Esquerda, 4920, 3600, 1200);
    rotulo(this, "Label7", QStringLiteral("Observação"), 3960, 4680, 2400, true);
    LblObservacao = rotulo(this, "LblObservacao", QString(), 3960, 4920, Largura - 3960 - Esquerda);
    LblObservacao->setWordWrap(true);
    LblObservacao->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setGeometryTwips(*LblObservacao, 3960, 4920, Largura - 3960 - Esquerda, 1200);

    CmdFechar = new ui::CommandButton(this);
    CmdFechar->setObjectName("CmdFechar");
    CmdFechar->setText(QStringLiteral("Fecha"));
    CmdFechar->setAutoDefault(false);
    ui::setGeometryTwips(*CmdFechar, Largura - Esquerda - 975, 6360, 975, 375);
    connect(CmdFechar, &ui::CommandButton::clicked, this, [this] { unload(); });
}

// A number no sale is stored under (an invoice's, or a sale deleted since)
// or a sale that cannot be read opens no empty window: the message says why.
void FrmMostraVenda::Form_Load() {
    codigo_ = Sessao().VendaSelecionada.trimmed();
    if (codigo_.isEmpty()) {
        avisa(64, QStringLiteral("Nenhuma venda foi indicada."));
        unload();
        return;
    }
    setWindowTitle(QStringLiteral("Venda N.º ") + codigo_);
    centreOnScreen();
    LstItens->setFocus();
    if (!leVenda()) unload();
}

// A file another desk holds is no answer: the window stays, empty, and the
// sale is read again when the clerk comes back to it.
bool FrmMostraVenda::leVenda() {
    std::optional<VendaGravada> venda;
    try {
        venda = LeVenda(Sessao().BancoDados, codigo_);
    } catch (const db::Error& erro) {
        ContaErro(erro);
        if (!erro.heldByAnotherDesk()) return false;
        readAgainOnReturn([this] {
            if (!leVenda()) unload();
        });
        return true;
    }
    if (!venda) {
        avisa(64, QStringLiteral("Não há venda cadastrada com o número %1.").arg(codigo_));
        return false;
    }
    mostra(*venda);
    return true;
}

void FrmMostraVenda::mostra(const VendaGravada& v) {
    LblCliente->setText(codigoENome(v.cliente, v.nomeCliente));
    LblData->setText(br::formatDate(v.data) + (v.hora.isEmpty() ? QString() : QStringLiteral("  ") + v.hora));
    LblVendedor->setText(codigoENome(v.vendedor, v.nomeVendedor));
    LblOrdem->setText(v.ordemDeServico.isEmpty() ? QStringLiteral("nenhuma")
                                                 : v.ordemDeServico + (v.veiculo.isEmpty() ? QString()
                                                                                           : QStringLiteral("  Veículo ") + v.veiculo));
    LblPagamento->setText(v.formaDePagamento);
    for (const ItemVendido& item : v.itens)
        LstItens->addItem(linhaDoItem(item.codigo, item.nome, QuantidadeDoItem(item.quantidade),
                                      dinheiro(item.valorUnitario), dinheiro(item.valorTotal)));
    LblTotais->setText(QStringLiteral("SubTotal: %1   Acréscimos: %2   Descontos: %3   Total: %4")
                           .arg(dinheiro(v.subTotal), dinheiro(v.acrescimos), dinheiro(v.descontos), dinheiro(v.total)));
    for (const ParcelaDaVenda& p : v.parcelas)
        LstParcelas->addItem(br::formatDate(p.vencimento).leftJustified(10) + dinheiro(p.valor).rightJustified(16));
    LblObservacao->setText(v.observacao);
}
