#include "transport/CamposDaOrdem.h"

#include "platform/db/Recordset.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "core/Formatacao.h"
#include "registries/Numeracao.h"
#include "transport/CamposDeTransporte.h"
#include "transport/ControlesDeDocumento.h"
#include "registries/CaixaDeRegistro.h"


// The loading order's boxes as the user edits them: the number and the date,
// the boxes that name a registry entry with their lookup buttons, the
// amounts and weights, and the free notes.

namespace {

constexpr int Digitos = 6;

// A move the window makes itself goes only to a control that can take it.
void foca(QWidget* controle) {
    if (controle && controle->isEnabled()) controle->setFocus();
}

}  // namespace

bool FrmOrdemCarregamento::falta(const QWidget* caixa) const {
    return vazio(caixa) || (caixa == TxtPesoSaida && ui::figureText(*TxtPesoSaida) == QStringLiteral("0"));
}

// ---- the number and the date ----------------------------------------------------

void FrmOrdemCarregamento::ligaNumeroEData() {
    TxtCartaFrete->setDiscardLeadingSpace(true);
    TxtCartaFrete->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    connect(&ui::MouseEvents::of(*TxtCartaFrete), &ui::MouseEvents::mouseDown, this, [this] { LimpaTelaFoco(); });

    connect(TxtData, &ui::TextBox::lostFocus, this, [this] { ConfereDataDoDocumento(*TxtData); });
}

void FrmOrdemCarregamento::TxtCartaFrete_Change() {
    if (limpando_) return;
    if (!TxtCartaFrete->text().isEmpty() && !br::isNumeric(TxtCartaFrete->text())) {
        TxtCartaFrete->clear();
        return;
    }
    if (TxtCartaFrete->text().isEmpty()) LimpaTelaFoco();
}

void FrmOrdemCarregamento::TxtCartaFrete_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) return;
    if (!TxtCartaFrete->text().isEmpty()) {
        mostraNumero(TxtCartaFrete->text());
        return;
    }
    const QString escolha = escolheEm(QStringLiteral("PesquisaOC"), &Session::CodigoSelecionadoCartaFrete);
    if (!escolha.isEmpty()) mostraNumero(escolha);
}

// The order of that number is shown; a number not stored starts a new order.
void FrmOrdemCarregamento::mostraNumero(const QString& numero) {
    const QString codigo = CodigoDigitado(numero, Digitos);
    const Resposta resposta = procura(ordens_, QStringLiteral("OrdemCarregamento1"), codigo);
    // Told busy, the number stays as typed and the focus in its box: leaving
    // it would complete the number as if it had been read.
    if (resposta == Resposta::SemResposta) return;
    if (resposta == Resposta::NaoEncontrado) {
        foca(TxtData);
        return;
    }
    MostraDados();
    if (ordens_[QStringLiteral("Baixado")].toString() == QStringLiteral("N")) foca(TxtData);
}

void FrmOrdemCarregamento::TxtCartaFrete_LostFocus() {
    if (TxtCartaFrete->text().isEmpty()) return;
    const QString numero = CodigoDigitado(TxtCartaFrete->text(), Digitos);
    const auto busca = [this](const QString& codigo) {
        return procura(ordens_, QStringLiteral("OrdemCarregamento1"), codigo);
    };
    if (ProcuraDispondo(*TxtCartaFrete, numero, busca, true) != Resposta::Encontrado) return;
    // The order on screen is not shown anew over what the user changed in it.
    if (numero != mostrada_.codigo()) MostraDados();
    if (ordens_[QStringLiteral("Baixado")].toString() == QStringLiteral("S")) avisaSeBaixada();
}

void FrmOrdemCarregamento::TxtData_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) return;
    if (TxtData->text() == TxtData->emptyText()) TxtData->setText(br::formatDate(Clock::today()));
    foca(TxtLocal);
}

// ---- boxes that name a registry entry -------------------------------------------

void FrmOrdemCarregamento::ligaCadastros() {
    // The city a name not registered may stay in, sought only on Enter.
    CaixaDeRegistro& cidade = caixaDeRegistro(
        {.caixa = TxtLocal, .botao = CmdLocal},
        {.tabela = QStringLiteral("Cidade"), .indice = QStringLiteral("Cidade2"), .campo = QStringLiteral("Municipio"),
         .pesquisa = QStringLiteral("PesquisaCidade"), .variavel = &Session::CodigoSelecionadoCidade,
         .cadastro = QStringLiteral("FrmCidade"),
         .pergunta = QStringLiteral("ATENÇÃO!!! Esta cidade não está cadastra. Deseja cadastrar?"),
         .aceitaNaoCadastrado = true},
        TxtOrigem, TxtCartaFrete);
    semEscolhaVaiPara(cidade, TxtLocal);
    ligaRota();
    // A product line's button goes on to its order, past the species.
    const struct {
        ui::TextBox* produto;
        ui::Label* descProduto;
        ui::CommandButton* botaoProduto;
        ui::TextBox* especie;
        ui::Label* descEspecie;
        ui::CommandButton* botaoEspecie;
        ui::TextBox* pedido;
        QWidget* semEscolha;  // where a lookup of the product closed without a choice sends the focus
    } linhas[] = {{TxtProduto, LblDescProduto, CmdPesquisa4, TxtEspecie, LblDescEspecie, CmdEspecie, TxtPedido, nullptr},
                  {TxtProduto2, LblDescProduto2, SSCommand1, TxtEspecie2, LblDescEspecie2, SSCommand2, TxtPedido2,
                   TxtMotorista},
                  {TxtProduto3, LblDescProduto3, SSCommand3, TxtEspecie3, LblDescEspecie3, SSCommand4, TxtPedido3,
                   TxtMotorista}};
    for (const auto& l : linhas) {
        CaixaDeRegistro& produto = caixaDeRegistro(
            {.caixa = l.produto, .descricao = l.descProduto, .botao = l.botaoProduto},
            {.tabela = QStringLiteral("Produtot"), .indice = QStringLiteral("Produto1"),
             .campo = QStringLiteral("Descricao"), .largura = 3, .pesquisa = QStringLiteral("PesquisaProdutoT"),
             .variavel = &Session::CodigoSelecionadoProduto, .cadastro = QStringLiteral("FrmProdutoT"),
             .pergunta = QStringLiteral("Atenção!!! Este produto não está cadastrado. Deseja cadastrar?"),
             .recusa = QStringLiteral("Atenção!!! Este produto não está cadastro.")},
            l.especie, TxtDestino);
        produto.proximasDoBotao = {l.pedido};
        if (l.semEscolha) {
            semEscolhaVaiPara(produto, l.semEscolha);
            produto.botaoSemEscolhaVaiPara = l.semEscolha;
        }
    }
    for (const auto& l : linhas)
        caixaDeRegistro(
            {.caixa = l.especie, .descricao = l.descEspecie, .botao = l.botaoEspecie},
            {.tabela = QStringLiteral("Especie"), .indice = QStringLiteral("Especie1"),
             .campo = QStringLiteral("Descricao"), .largura = 3, .pesquisa = QStringLiteral("PesquisaEspecie"),
             .variavel = &Session::CodigoSelecionadoEspecie, .cadastro = QStringLiteral("FrmEspecie"),
             .pergunta = QStringLiteral("ATENÇÃO!!! Esta espécie não está cadastrada. Deseja cadastrar?"),
             .recusa = QStringLiteral("ATENÇÃO!!! Esta espécie não está cadastrada.")},
            l.pedido, l.produto);
    ligaMotorista(TxtProduto);
    connect(&ui::MouseEvents::of(*TxtLocal), &ui::MouseEvents::mouseDown, this, [this] { TxtLocal->clear(); });
    // Heard before the gates, which may send the focus on from the box.
    connect(TxtDestino, &ui::TextBox::gotFocus, this, &FrmOrdemCarregamento::TxtDestino_GotFocus);
}

// The customer registry, opened from here or elsewhere, leaves the customer
// it has just saved for the destination.
void FrmOrdemCarregamento::TxtDestino_GotFocus() {
    if (vazio(TxtOrigem) || Sessao().OrigemChamada != QStringLiteral("cliente")) return;
    Sessao().OrigemChamada.clear();
    const QString codigo = Sessao().CodigoSelecionadoCliente;
    Sessao().CodigoSelecionadoCliente.clear();
    if (codigo.isEmpty() || procura(clientes_, QStringLiteral("Cliente1"), codigo) != Resposta::Encontrado) return;
    TxtDestino->setText(CodigoDigitado(clientes_[QStringLiteral("Codigo")].toString(), 4));
    LblDescDestino->setText(clientes_[QStringLiteral("Nome")].toString());
    foca(TxtEntrega);
}

// ---- the vehicle ---------------------------------------------------------------------

void FrmOrdemCarregamento::ligaVeiculo() {
    ligaCaixaDeVeiculo({.caixa = TxtVeiculo, .rotulo = LblDescVeiculo, .botao = CmdPesquisa6,
                        .portaoDoBotao = TxtProduto, .proximo = TxtFreteEmpresa, .veiculos = &veiculos_,
                        .motoristas = &motoristas_, .motorista = TxtMotorista, .descMotorista = LblDescMotorista});
}

// ---- amounts, weights and the tolerance -------------------------------------------

void FrmOrdemCarregamento::ligaNumeros() {
    const ui::NumberLayout dinheiro{2, true};
    const ui::NumberLayout peso{0, true};
    numeros_ = {
        {TxtFreteEmpresa, dinheiro, QStringLiteral("0,00"), TxtFreteMotorista, {TxtMotorista, TxtVeiculo}},
        {TxtFreteMotorista, dinheiro, QString(), TxtAdiantamento, {TxtVeiculo}},
        {TxtAdiantamento, dinheiro, QStringLiteral("0,00"), TxtTolerancia, {TxtVeiculo}},
        {TxtPesoSaida, peso, QStringLiteral("0"), TxtProduto2, {TxtProduto}, true},
        {TxtPesoSaida2, peso, QStringLiteral("0"), TxtProduto3, {TxtProduto2}, true},
        {TxtPesoSaida3, peso, QStringLiteral("0"), TxtMotorista, {TxtProduto3}, true},
        {TxtTolerancia, ui::NumberLayout{2, false}, QStringLiteral("0,00"), TxtAdiantP, {TxtVeiculo, TxtPesoSaida}},
    };
    // Every key is typed, a point typing the decimal comma unless it groups
    // three digits; a key that would leave no number is refused. The box
    // lays its figure out when left, so that the order stores the figure
    // shown however its command is reached.
    for (Numero& n : numeros_) {
        Numero* num = &n;
        ui::typeAsNumber(*n.caixa, {ui::AmountTyping::Keys::Any, true, true}, n.formato);
        n.caixa->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
        connect(n.caixa, &QLineEdit::textChanged, this, [this, num] { numeroMudou(*num); });
        connect(n.caixa, &ui::TextBox::gotFocus, this, [this, num] {
            for (QWidget* portao : num->portoes)
                if (falta(portao)) {
                    foca(portao);
                    return;
                }
        });
        connect(n.caixa, &ui::TextBox::keyPress, this, [this, num](int& k) {
            if (!enter(k)) return;
            formata(*num);
            foca(num->proximo);
        });
        connect(n.caixa, &ui::TextBox::lostFocus, this, [this, num] { formata(*num); });
    }
}

// An emptied weight puts the advance back to zero.
void FrmOrdemCarregamento::numeroMudou(Numero& n) {
    if (n.peso && n.caixa->text().isEmpty() && !limpando_) TxtAdiantamento->setText(QStringLiteral("0,00"));
}

void FrmOrdemCarregamento::formata(Numero& n) {
    n.caixa->setText(n.caixa->text().isEmpty() ? n.vazio : ui::figureText(*n.caixa));
}

// ---- the free notes and the invoices ---------------------------------------------

void FrmOrdemCarregamento::ligaTextosLivres() {
    for (ui::TextBox* caixa : {TxtPedido, TxtPedido2, TxtPedido3, TxtAdiantP, TxtSaldoP})
        caixa->setDiscardLeadingSpace(true);
    // The last note hands over to the command that stores the order.
    connect(TxtSaldoP, &ui::TextBox::keyPress, this, [this](int& k) {
        if (enter(k)) foca(CmdGravar->isEnabled() ? CmdGravar : CmdAlterar);
    });
}
