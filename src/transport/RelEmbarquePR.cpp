#include "transport/RelEmbarquePR.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"
#include "transport/DocumentosDoRelatorio.h"
#include "transport/RelEmbarquePRV.h"

#include <QApplication>

namespace {

ConfiguracaoCaixa caixaDoProduto() {
    ConfiguracaoCaixa c;
    c.tabela = QStringLiteral("Produtot");
    c.indice = QStringLiteral("Produto1");
    c.campo = QStringLiteral("Descricao");
    c.largura = 3;
    c.pesquisa = QStringLiteral("PesquisaProdutoT");
    c.variavel = &Session::CodigoSelecionadoProduto;
    c.recusa = QStringLiteral("Código de produto inexistente.");
    c.bipaNaRecusa = true;
    return c;
}

}  // namespace

RelEmbarquePR::RelEmbarquePR(QWidget* parent)
    : SelecaoRelatorio(QStringLiteral("RelEmbarquePR"), QStringLiteral("Relatório de Transportes"), parent) {
    ui::setWidthTwips(*this, 6855);
    ui::setHeightTwips(*this, 3495);
    Label2 = titulo(QStringLiteral("Transportes por Produto"), 240, 240, 6375, 330);
    OptTudo = opcao("OptTudo", QStringLiteral("Todos os Produtos"), 480, 840, 2415);
    OptSel = opcao("OptSel", QStringLiteral("Selecionar Produto"), 4080, 840, 2415);
    OptTudo->setChecked(true);
    LblProduto = rotulo("LblProduto", QStringLiteral("Produto..:"), 240, 1245, 1095);
    TxtProduto = caixaDeCodigo("TxtProduto", 1320, 1200, 405);
    CmdProduto = botaoDePesquisa("CmdProduto", 1830, 1200);
    LblDescProduto = descricao("LblDescProduto", 2370, 1245, 4215);
    criaDatas(DatasComPivo85("txtInicial", "txtFinal"));
    txtInicial = dataInicial();
    txtFinal = dataFinal();
    CmdInicial = calendarioInicial();
    CmdFinal = calendarioFinal();
    periodoEmLinha(1800, lblPeriodo, lbla);
    posicionaBotoes(2520, {120, 2880, 5640});
    setTabOrder(OptTudo, OptSel);
    setTabOrder(OptSel, TxtProduto);
    setTabOrder(TxtProduto, txtInicial);
    setTabOrder(txtInicial, txtFinal);
    setTabOrder(txtFinal, CmdVideo);
    setTabOrder(CmdVideo, CmdLimpar);
    setTabOrder(CmdLimpar, CmdFechar);
    mostraProduto(false);

    connect(OptTudo, &ui::OptionButton::toggled, this, [this](bool marcada) {
        if (marcada) mostraProduto(false);
    });
    // One product: the period is typed again after it.
    connect(OptSel, &ui::OptionButton::toggled, this, [this](bool marcada) {
        if (!marcada) return;
        mostraProduto(true);
        esvaziaDatas();
    });
    connect(TxtProduto, &QLineEdit::textChanged, LblDescProduto, &QLabel::clear);
    connect(TxtProduto, &ui::TextBox::gotFocus, this, [this] { esvaziaDatas(); });
    produto_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{TxtProduto, LblDescProduto, CmdProduto},
                                                 caixaDoProduto());
    produto_->proximas = {txtInicial};
    produto_->botaoEscreveResposta = true;
    produto_->antesDeAbrir = [this] { esvaziaDatas(); };
    produto_->liga();
}

RelEmbarquePR::~RelEmbarquePR() = default;

void RelEmbarquePR::Form_Load() {
    const bool abriu = abreBanco() && abreTabelas([this] {
        produto_->abre();
        AbreDocumentos(CartaFrete, Conhecimento);
    });
    if (!abriu) return;
    centreOnScreen(0, 200);
    OptTudo->setFocus();
}

// Enter on a choice goes on to what it asks for next.
void RelEmbarquePR::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    if (keyCode == ui::vbKeyReturn && (foco == OptTudo || foco == OptSel)) {
        keyCode = 0;
        (foco == OptSel ? static_cast<QWidget*>(TxtProduto) : txtInicial)->setFocus();
        return;
    }
    SelecaoRelatorio::Form_KeyDown(keyCode, shift);
}

void RelEmbarquePR::mostraProduto(bool visivel) {
    for (QWidget* controle : std::initializer_list<QWidget*>{LblProduto, TxtProduto, LblDescProduto, CmdProduto})
        controle->setVisible(visivel);
}

QWidget* RelEmbarquePR::criterioPendente() const {
    return OptSel->isChecked() && TxtProduto->text().isEmpty() ? TxtProduto : nullptr;
}

bool RelEmbarquePR::criteriosAceitos() {
    if (!criterioPendente()) return true;
    avisa({64, true, QStringLiteral("O campo referente ao produto não deve ficar vazio.")});
    TxtProduto->setFocus();
    return false;
}

bool RelEmbarquePR::existe(const Periodo& periodo) {
    const bool umProduto = OptSel->isChecked();
    const QString produto = TxtProduto->text();
    bool achou = false;
    const auto procura = [&](const db::Recordset& linha) {
        achou = NaoCancelado(linha) && (!umProduto || linha["Produto"].toString() == produto) &&
                NoPeriodo(linha, periodo.inicio, periodo.fim);
        return !achou;
    };
    PercorreDocumentos(CartaFrete, QStringLiteral("CartaFrete2"), procura);
    if (!achou) PercorreDocumentos(Conhecimento, QStringLiteral("Conhecimento2"), procura);
    return achou;
}

SelecaoRelatorio::Aviso RelEmbarquePR::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros para este produto neste período.")};
}

void RelEmbarquePR::mostra(const Periodo&) {
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoProduto = TxtProduto->text();
    sessao.DataInicialRelatorio = txtInicial->text();
    sessao.DataFinalRelatorio = txtFinal->text();
    RelEmbarquePRV relatorio({OptSel->isChecked(), TxtProduto->text()});
    relatorio.showModal();
}

// The focus stays where it is.
void RelEmbarquePR::LimpaCampos() {
    esvaziaDatas();
    mostraProduto(false);
    OptTudo->setChecked(true);
    TxtProduto->clear();
}
