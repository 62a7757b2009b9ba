#include "registries/FrmFormaPagamento.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"

#include <QEvent>

namespace {

constexpr int MaximoDeParcelas = 12;

ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmFormaPagamento"),
                       .titulo = QStringLiteral("Cadastro de Formas de Pagamento"),
                       .largura = 7680, .altura = 3960, .topoBotoes = 3240,
                       .topicoAjuda = QStringLiteral("FormaPagamento"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de formas de pagamentos."),
                       .dicaFechar = QStringLiteral("Fecha a janela atual.")},
            .tabela = QStringLiteral("Pagamento"), .indiceChave = QStringLiteral("Pagamento1"),
            .indiceDescricao = QStringLiteral("Pagamento2"), .campoChave = QStringLiteral("Codigo"),
            .campoDescricao = QStringLiteral("Tipo"),
            .tipoChave = TipoChave::Numerada, .larguraChave = 2,
            .botaoPesquisa = QStringLiteral("cmdPesquisa"),
            .dicaChave = QStringLiteral("Digite aqui o código da forma de pagamento."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição da forma de pagamento."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de formas de pagamentos cadastradas."),
            .codigoSelecionado = &Session::CodigoSelecionadoFormaPagamento,
            .pesquisa = QStringLiteral("PesquisaPagamento"),
            .pesquisaMantemEscolha = true, .renumeraAoGravar = true,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do pagamento não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descricao do pagamento não deve ficar vazio."),
                          .descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do pagamento não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar uma forma de pagamento já cadastrada no sistema com outro código. "
                              "VERIFIQUE!!!"),
                          .descricaoDuplicadaAlteracao = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar uma forma de pagamento já cadastrado no sistema com outro código. "
                              "VERIFIQUE!!!"),
                          .perguntaExclusao = QStringLiteral("Elimina o registro atual?"),
                          .novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo da forma de pagamento de um registro novo."),
                          .palavraCodigo = QStringLiteral("codigo")}};
}

// A count is read as a whole number, a decimal comma rounded.
std::optional<int> contagem(const QString& texto) {
    const std::optional<double> numero = br::parseNumber(texto.trimmed());
    if (!numero) return std::nullopt;
    return qRound(*numero);
}

bool zeroOuVazia(const QString& texto) {
    return texto.isEmpty() || texto == QLatin1String("0") || texto == QLatin1String("00");
}

// Text that does not read as a number never stays in a box.
void soNumeros(ui::TextBox* caixa) {
    QObject::connect(caixa, &QLineEdit::textChanged, caixa, [caixa](const QString& texto) {
        if (!texto.isEmpty() && !br::isNumeric(texto)) caixa->clear();
    });
}

}  // namespace

FrmFormaPagamento::FrmFormaPagamento(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {
    criaCampos();
}

FrmFormaPagamento::~FrmFormaPagamento() = default;

void FrmFormaPagamento::criaCampos() {
    LblParcela = criaRotulo(Frame1, QStringLiteral("Qtd. Parcelas"), 240, 1200, 1300);
    TxtParcela = criaCaixa(Frame1, QStringLiteral("TxtParcela"), 2,
                           QStringLiteral("Informe a qtd. de parcelas tem a forma de pagamento."));
    ui::setGeometryTwips(*TxtParcela, 1560, 1170, 495, 315);
    LblLiberar = criaRotulo(Frame1, QStringLiteral("Liberar Forma de Pagamento"), 2400, 1200, 2880);
    OptSim = new ui::OptionButton(Frame1);
    OptSim->setObjectName("OptSim");
    OptSim->setText(QStringLiteral("Sim"));
    ui::setHint(*OptSim, QStringLiteral("Libera a forma de pagamento p/ todos usarem."));
    ui::setGeometryTwips(*OptSim, 5400, 1170, 735, 315);
    OptNao = new ui::OptionButton(Frame1);
    OptNao->setObjectName("OptNao");
    OptNao->setText(QStringLiteral("Não"));
    ui::setHint(*OptNao, QStringLiteral("Bloqueia a forma de pagamento p/ uso da gerência."));
    ui::setGeometryTwips(*OptNao, 6240, 1170, 735, 315);
    OptSim->setChecked(true);
    LblDias1 = criaRotulo(Frame1, QStringLiteral("Quantidade de dias para vencimento 1ª parcela"), 240, 1650, 4920);
    TxtDias1 = criaCaixa(Frame1, QStringLiteral("TxtDias1"), 3,
                         QStringLiteral("Digite aqui a qtd de dias p/ vencimento da 1ª parcela."));
    TxtDias1->setAlignment(Qt::AlignRight);
    ui::setGeometryTwips(*TxtDias1, 5280, 1620, 615, 315);
    LblDias2 = criaRotulo(Frame1, QStringLiteral("Quantidade de dias para venc. demais parcelas"), 240, 2100, 4920);
    TxtDias2 = criaCaixa(Frame1, QStringLiteral("TxtDias2"), 3,
                         QStringLiteral("Digite aqui a qtd. de dias p/ vencimento das demais parcelas."));
    TxtDias2->setAlignment(Qt::AlignRight);
    ui::setGeometryTwips(*TxtDias2, 5280, 2070, 615, 315);
    TxtDias2->setEnabled(false);

    adicionaCampo({colunaDe::texto("Parcela", TxtParcela),
                   QStringLiteral("O campo de qtd. de parcelas não deve ficar vazio ou ser zero.")});
    adicionaCampo({colunaDe::opcao("OptSim", OptSim), {}, {}, true});
    adicionaCampo({colunaDe::opcao("OptNao", OptNao)});
    adicionaCampo({colunaDe::texto("Dias1", TxtDias1),
                   QStringLiteral("O campo de qtd. de dias para vencimento da 1ª parcela não deve ficar vazio.")});
    adicionaCampo({colunaDe::texto("Dias2", TxtDias2),
                   QStringLiteral("O campo de qtd. de dias para vencimento da 2ª parcela não deve ficar vazio.")});

    soNumeros(TxtDias1);
    soNumeros(TxtDias2);
    ui::connectHandlersByName(*this);
    OptSim->installEventFilter(this);
    OptNao->installEventFilter(this);
}

// A count of zero, typed and never left, is as missing as an empty one.
void FrmFormaPagamento::CmdGravar_Click() {
    if (zeroOuVazia(TxtParcela->text())) TxtParcela->clear();
    RegistroPadrao::CmdGravar_Click();
}

void FrmFormaPagamento::CmdAlterar_Click() {
    if (zeroOuVazia(TxtParcela->text())) TxtParcela->clear();
    RegistroPadrao::CmdAlterar_Click();
}

// ---- the description --------------------------------------------------------

void FrmFormaPagamento::confirmaDescricao() {
    const Resposta resposta = buscaDescricao(TxtDescricao->text());
    if (resposta == Resposta::Encontrado) {
        mostraRegistro();
        TxtParcela->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    if (TxtCodigo->text().isEmpty()) {
        mensagem(textos().novoSemChave, 16);
        LimpaCampos();
        return;
    }
    TxtDias1->setFocus();
}

void FrmFormaPagamento::pesquisaPelaDescricao() {
    RegistroPadrao::pesquisaPelaDescricao();
    if (estado() == EstadoRegistro::Existente) TxtParcela->setFocus();
}

// ---- the count of instalments ----------------------------------------------

void FrmFormaPagamento::TxtParcela_Change() {
    const QString texto = TxtParcela->text();
    if (texto.isEmpty()) return;
    const std::optional<int> parcelas = contagem(texto);
    if (!parcelas) {
        TxtParcela->clear();
        return;
    }
    TxtDias2->setEnabled(*parcelas > 1);
}

void FrmFormaPagamento::TxtParcela_GotFocus() {
    if (TxtDescricao->text().isEmpty()) {
        TxtDescricao->setFocus();
        return;
    }
    TxtParcela->selectAll();
}

void FrmFormaPagamento::TxtParcela_KeyPress(int& keyAscii) {
    if (keyAscii == '.') keyAscii = ',';
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtParcela->text().isEmpty()) return;
    if (ajustaParcela())
        OptSim->setFocus();
    else
        recusaParcela();
}

void FrmFormaPagamento::TxtParcela_LostFocus() {
    if (TxtParcela->text().trimmed().isEmpty() || ajustaParcela()) return;
    recusaParcela();
    TxtParcela->setFocus();
}

bool FrmFormaPagamento::ajustaParcela() {
    const std::optional<int> parcelas = contagem(TxtParcela->text());
    if (!parcelas) return false;
    TxtParcela->setText(QStringLiteral("%1").arg(*parcelas, 2, 10, QChar(u'0')));
    return *parcelas >= 1 && *parcelas <= MaximoDeParcelas;
}

void FrmFormaPagamento::recusaParcela() {
    TxtParcela->clear();
    mensagem(QStringLiteral("Por favor, digite um valor maior que '0' e menor ou igual a '12'."), 64, true);
}

// ---- the release options and the intervals ----------------------------------

bool FrmFormaPagamento::parcelaFaltando() const { return zeroOuVazia(TxtParcela->text()); }

bool FrmFormaPagamento::focoPermitido(QWidget* caixa) {
    if (TxtDescricao->text().isEmpty()) {
        TxtDescricao->setFocus();
        return false;
    }
    if (parcelaFaltando()) {
        if (caixa == TxtDias2)
            mensagem(QStringLiteral("O campo referente a qtd. de parcelas não pode ficar vazio ou ser zero."), 64);
        TxtParcela->clear();
        TxtParcela->setFocus();
        return false;
    }
    return true;
}

void FrmFormaPagamento::Opcao_GotFocus(ui::OptionButton* opcao) { focoPermitido(opcao); }

void FrmFormaPagamento::TxtDias1_GotFocus() {
    if (focoPermitido(TxtDias1)) TxtDias1->selectAll();
}

void FrmFormaPagamento::TxtDias2_GotFocus() {
    if (!focoPermitido(TxtDias2)) return;
    if (TxtDias1->text().isEmpty()) {
        TxtDias1->setFocus();
        return;
    }
    TxtDias2->selectAll();
}

void FrmFormaPagamento::TxtDias1_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtDias2->isEnabled())
        TxtDias2->setFocus();
    else
        focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
}

void FrmFormaPagamento::TxtDias2_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
}

// Enter on a release option goes on to the first interval.
void FrmFormaPagamento::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    const bool emOpcao = focusWidget() == OptSim || focusWidget() == OptNao;
    if (keyCode == ui::vbKeyReturn && emOpcao && shift == Qt::NoModifier) {
        keyCode = 0;
        TxtDias1->setFocus();
        return;
    }
    RegistroPadrao::Form_KeyDown(keyCode, shift);
}

bool FrmFormaPagamento::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && (objeto == OptSim || objeto == OptNao))
        Opcao_GotFocus(static_cast<ui::OptionButton*>(objeto));
    return RegistroPadrao::eventFilter(objeto, evento);
}
