#include "transport/CamposDaOrdem.h"

#include "platform/db/Recordset.h"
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
    return vazio(caixa) || (caixa == TxtPesoSaida && TxtPesoSaida->text() == QStringLiteral("0"));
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
    if (procura(ordens_, QStringLiteral("OrdemCarregamento1"), codigo) != Resposta::Encontrado) {
        foca(TxtData);
        return;
    }
    MostraDados();
    if (ordens_[QStringLiteral("Baixado")].toString() == QStringLiteral("N")) foca(TxtData);
}

void FrmOrdemCarregamento::TxtCartaFrete_LostFocus() {
    if (TxtCartaFrete->text().isEmpty()) return;
    const QString numero = CodigoDigitado(TxtCartaFrete->text(), Digitos);
    {
        const QSignalBlocker quieto(TxtCartaFrete);
        TxtCartaFrete->setText(numero);
    }
    if (procura(ordens_, QStringLiteral("OrdemCarregamento1"), numero) != Resposta::Encontrado) return;
    // The order on screen is not shown anew over what the user changed in it.
    if (numero != mostrada_) MostraDados();
    if (ordens_[QStringLiteral("Baixado")].toString() == QStringLiteral("S")) avisaSeBaixada();
}

void FrmOrdemCarregamento::TxtData_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) return;
    if (TxtData->text() == TxtData->emptyText()) TxtData->setText(br::formatDate(Clock::today()));
    foca(TxtLocal);
}

// ---- boxes that name a registry entry -------------------------------------------

void FrmOrdemCarregamento::ligaCadastros() {
    auto produto = [this](ui::TextBox* caixa, ui::Label* rotulo, QWidget* especie, QWidget* semEscolha,
                          ui::CommandButton* botao, QWidget* pedido) {
        return Cadastro{.caixa = caixa, .tabela = &produtos_, .indice = "Produto1", .campoNome = "Descricao",
                        .digitos = 3, .rotulo = rotulo, .variavel = &Session::CodigoSelecionadoProduto,
                        .pesquisa = "PesquisaProdutoT", .registro = "FrmProdutoT",
                        .pergunta = QStringLiteral("Atenção!!! Este produto não está cadastrado. Deseja cadastrar?"),
                        .aviso = QStringLiteral("Atenção!!! Este produto não está cadastro."), .proximo = especie,
                        .semEscolha = semEscolha, .semEscolhaDoBotao = semEscolha, .botao = botao,
                        .portaoDoBotao = TxtDestino, .depoisDoBotao = pedido};
    };
    auto especie = [this](ui::TextBox* caixa, ui::Label* rotulo, QWidget* pedido, ui::CommandButton* botao,
                          QWidget* produtoDaLinha) {
        return Cadastro{.caixa = caixa, .tabela = &especies_, .indice = "Especie1", .campoNome = "Descricao",
                        .digitos = 3, .rotulo = rotulo, .variavel = &Session::CodigoSelecionadoEspecie,
                        .pesquisa = "PesquisaEspecie", .registro = "FrmEspecie",
                        .pergunta = QStringLiteral("ATENÇÃO!!! Esta espécie não está cadastrada. Deseja cadastrar?"),
                        .aviso = QStringLiteral("ATENÇÃO!!! Esta espécie não está cadastrada."), .proximo = pedido,
                        .botao = botao, .portaoDoBotao = produtoDaLinha, .depoisDoBotao = pedido};
    };
    cadastros_ = {
        {.caixa = TxtLocal, .tabela = &cidades_, .nomeDaTabela = "Cidade", .indice = "Cidade2",
         .campoNome = "Municipio", .variavel = &Session::CodigoSelecionadoCidade, .pesquisa = "PesquisaCidade",
         .registro = "FrmCidade",
         .pergunta = QStringLiteral("ATENÇÃO!!! Esta cidade não está cadastra. Deseja cadastrar?"), .aviso = {},
         .proximo = TxtOrigem, .semEscolha = TxtLocal, .botao = CmdLocal, .portaoDoBotao = TxtCartaFrete,
         .depoisDoBotao = TxtOrigem},
        produto(TxtProduto, LblDescProduto, TxtEspecie, nullptr, CmdPesquisa4, TxtPedido),
        produto(TxtProduto2, LblDescProduto2, TxtEspecie2, TxtMotorista, SSCommand1, TxtPedido2),
        produto(TxtProduto3, LblDescProduto3, TxtEspecie3, TxtMotorista, SSCommand3, TxtPedido3),
        especie(TxtEspecie, LblDescEspecie, TxtPedido, CmdEspecie, TxtProduto),
        especie(TxtEspecie2, LblDescEspecie2, TxtPedido2, SSCommand2, TxtProduto2),
        especie(TxtEspecie3, LblDescEspecie3, TxtPedido3, SSCommand4, TxtProduto3),
        cadastroDoMotorista(TxtMotorista, LblDescMotorista, CmdPesquisa5, motoristas_, TxtProduto, TxtVeiculo),
    };
    const std::vector<Cadastro> rota =
        cadastrosDaRota();
    cadastros_.insert(cadastros_.begin() + 1, rota.begin(), rota.end());
    for (Cadastro& c : cadastros_) {
        Cadastro* cad = &c;
        ligaCaixaDeCadastro(c);
        connect(c.botao, &ui::CommandButton::clicked, this, [this, cad] {
            // A driver picked brings the vehicle registered for him.
            if (botaoDeCadastro(*cad) && cad->caixa == TxtMotorista) veiculoDoMotorista();
        });
        // The city is not checked when left: a name not registered may stay.
        if (c.caixa == TxtLocal) continue;
        // The driver's leaving is his own handler's.
        if (c.caixa != TxtMotorista)
            connect(c.caixa, &ui::TextBox::lostFocus, this, [this, cad] { saiDeCadastro(*cad); });
    }
    connect(&ui::MouseEvents::of(*TxtLocal), &ui::MouseEvents::mouseDown, this, [this] { TxtLocal->clear(); });
    // Heard before the gates, which may send the focus on from the box.
    connect(TxtDestino, &ui::TextBox::gotFocus, this, &FrmOrdemCarregamento::TxtDestino_GotFocus);
}

FrmOrdemCarregamento::Cadastro& FrmOrdemCarregamento::cadastroDe(const QWidget* caixa) {
    return *std::find_if(cadastros_.begin(), cadastros_.end(), [caixa](const Cadastro& c) { return c.caixa == caixa; });
}

// A driver accepted with no vehicle brings the vehicle registered for him.
void FrmOrdemCarregamento::TxtMotorista_LostFocus() {
    saiDeCadastro(cadastroDe(TxtMotorista));
    if (!TxtMotorista->text().isEmpty()) veiculoDoMotorista();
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
    const QString dinheiro = QStringLiteral("##,##0.00");
    const QString peso = QStringLiteral("##,##0");
    numeros_ = {
        {TxtFreteEmpresa, dinheiro, QStringLiteral("0,00"), TxtFreteMotorista, {TxtMotorista, TxtVeiculo}},
        {TxtFreteMotorista, dinheiro, QString(), TxtAdiantamento, {TxtVeiculo}},
        {TxtAdiantamento, dinheiro, QStringLiteral("0,00"), TxtTolerancia, {TxtVeiculo}},
        {TxtPesoSaida, peso, QStringLiteral("0"), TxtProduto2, {TxtProduto}, true},
        {TxtPesoSaida2, peso, QStringLiteral("0"), TxtProduto3, {TxtProduto2}, true},
        {TxtPesoSaida3, peso, QStringLiteral("0"), TxtMotorista, {TxtProduto3}, true},
        {TxtTolerancia, QStringLiteral("##0.00"), QStringLiteral("0,00"), TxtAdiantP, {TxtVeiculo, TxtPesoSaida}},
    };
    for (Numero& n : numeros_) {
        Numero* num = &n;
        n.caixa->setLimitTypingOnly(true);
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
            if (k == '.') k = ',';
            if (!enter(k)) return;
            formata(*num);
            foca(num->proximo);
        });
        connect(n.caixa, &ui::TextBox::lostFocus, this, [this, num] { formata(*num); });
    }
}

// Any key that leaves the box no number empties it whole; an emptied weight
// puts the advance back to zero.
void FrmOrdemCarregamento::numeroMudou(Numero& n) {
    if (!n.caixa->text().isEmpty() && !br::isNumeric(n.caixa->text())) n.caixa->clear();
    if (n.peso && n.caixa->text().isEmpty() && !limpando_) TxtAdiantamento->setText(QStringLiteral("0,00"));
}

void FrmOrdemCarregamento::formata(Numero& n) {
    const QString texto = n.caixa->text();
    n.caixa->setText(texto.isEmpty() ? n.vazio : FormataCampo(texto, n.formato));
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
