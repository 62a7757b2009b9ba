#include "payables/LancamentoCP.h"

#include "banking/GeraCodigo.h"
#include "core/Formatacao.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"

namespace {

// Descriptions run up to the command column.
constexpr int FimDaDescricao = 9540;

const QString Zero = QStringLiteral("0,00");

}  // namespace

LancamentoCP::LancamentoCP(ConfiguracaoJanela configuracao, QWidget* parent)
    : RegistroBase(std::move(configuracao), parent) {}

LancamentoCP::~LancamentoCP() = default;

const QString LancamentoCP::DataVazia = QStringLiteral("__/__/____");

ConfiguracaoJanela LancamentoCP::configuracaoDoLancamento(const QString& nome, const QString& titulo, int altura) {
    ConfiguracaoJanela c;
    c.nome = nome;
    c.titulo = titulo;
    c.largura = Largura;
    c.altura = altura;
    c.dicaJanela = QStringLiteral("Tela para lançamento em contas a pagar.");
    c.dicaFechar = QStringLiteral("Fecha a janela atual.");
    return c;
}

void LancamentoCP::centraNaTela() {
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) centreOnScreen(0, 210);
}

// ---- the rows ------------------------------------------------------------------------------

ui::Label* LancamentoCP::criaLegenda(const char* texto, int esquerda, int topo, int largura) {
    return criaRotulo(this, QString::fromUtf8(texto), esquerda, topo + 30, largura);
}

LancamentoCP::Codigo LancamentoCP::criaCodigo(const char* rotulo, std::array<const char*, 3> nomes, int maximo,
                                              int esquerdaLegenda, int larguraLegenda, int esquerda, int largura,
                                              int topo) {
    criaLegenda(rotulo, esquerdaLegenda, topo, larguraLegenda);
    Codigo c;
    c.caixa = criaCaixa(this, QString::fromLatin1(nomes[0]), maximo, QString(), esquerda, topo, largura);
    c.botao = criaBotaoPesquisa(this, QString::fromLatin1(nomes[1]), QString(), esquerda + largura + 45, topo);
    const int esquerdaDescricao = esquerda + largura + 465;
    c.descricao = criaRotuloDeDados(this, QString::fromLatin1(nomes[2]), esquerdaDescricao, topo,
                                    FimDaDescricao - esquerdaDescricao);
    return c;
}

void LancamentoCP::criaControle(int topo) {
    criaLegenda("Controle.......:", Legenda, topo, 1560);
    TxtControle = criaCaixa(this, QStringLiteral("TxtControle"), 5,
                            QStringLiteral("Digite o codigo de controle ou Pressione <Enter> p/ sequencia aleatória."),
                            Campo, topo, 735);
}

void LancamentoCP::criaDocumento(int topo) {
    criaLegenda("Documento nº...:", Legenda, topo, 1560);
    TxtDocumento = criaCaixa(this, QStringLiteral("TxtDocumento"), 10,
                             QStringLiteral("Digite aqui o número do documento."), Campo, topo, 1335);
    TxtDocumento->setAlignment(Qt::AlignRight);
    TxtDocumento->setDiscardLeadingSpace(true);
    CmdGeraCodigo2 = criaBotaoPesquisa(this, QStringLiteral("CmdGeraCodigo2"), QString(), 3240, topo);
    CmdGeraCodigo2->setText(QStringLiteral("&N#"));
    CmdGeraCodigo2->setFixedWidth(ui::twipsToPixels(495));
    const Codigo c = criaCodigo("Tipo Doc.:", {"TxTTipoDoc", "CmdPesquisa2", "LblDescTipoDoc"}, 3, 3840, 1000, 4860,
                                495, topo);
    std::tie(TxTTipoDoc, CmdPesquisa2, LblDescTipoDoc) = std::tie(c.caixa, c.botao, c.descricao);
}

void LancamentoCP::criaObservacao(int topo) {
    criaLegenda("Observação.....:", Legenda, topo, 1560);
    TxtObservacao = criaCaixa(this, QStringLiteral("TxtObservacao"), 60,
                              QStringLiteral("Digite aqui quaisquer informações sobre o lançamento."), Campo, topo,
                              FimDaDescricao - Campo);
    TxtObservacao->setDiscardLeadingSpace(true);
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);
}

void LancamentoCP::criaDatasEValor(int linhaDatas, int linhaVencimento) {
    auto caixa = [this](const char* nome, int maximo, const char* dica, int esquerda, int topo, int largura) {
        return criaCaixa(this, QString::fromLatin1(nome), maximo, QString::fromUtf8(dica), esquerda, topo, largura);
    };
    // A date box with the hover area around it that carries its hint.
    auto data = [this](const char* nome, const char* borda, const char* dica, int esquerda, int topo,
                       ui::MaskEdBox*& caixa, ui::Label*& rotulo) {
        caixa = criaMascara(this, QString::fromLatin1(nome), QStringLiteral("##/##/####"), esquerda, topo, 1215);
        rotulo = new ui::Label(this);
        rotulo->setObjectName(QString::fromLatin1(borda));
        ui::setHint(*rotulo, QString::fromUtf8(dica));
        ui::setGeometryTwips(*rotulo, esquerda - 60, topo - 60, 1215 + 120, 315 + 120);
        rotulo->lower();
    };
    const QString calendario = QStringLiteral("Abre um calendário p/ seleção ou visualização de datas.");

    criaLegenda("Emissão...:", Legenda, linhaDatas, 1100);
    data("TxtEmissao", "Label18", "Digite aqui a data de emissão do documento.", 1380, linhaDatas, TxtEmissao, Label18);
    CmdCalendario1 = criaBotaoPesquisa(this, QStringLiteral("CmdCalendario1"), calendario, 2640, linhaDatas);
    criaLegenda("Processamento:", 3120, linhaDatas, 1400);
    data("TxtData", "Label12", "Digite aqui a data de processamento do documento.", 4560, linhaDatas, TxtData, Label12);
    CmdCalendario2 = criaBotaoPesquisa(this, QStringLiteral("CmdCalendario2"), calendario, 5820, linhaDatas);
    criaLegenda("Qtd. de Parcelas...:", 6300, linhaDatas, 2160);
    TxtParcela = caixa("TxtParcela", 2, "Informe a qtd. de parcelas para este título.", 8520, linhaDatas, 375);
    TxtParcela->setAlignment(Qt::AlignCenter);
    TxtParcela->setText(QStringLiteral("01"));

    criaLegenda("Vencimento:", Legenda, linhaVencimento, 1100);
    data("TxtVencimento", "Label19", "Digite aqui a data de vencimento do documento.", 1380, linhaVencimento,
         TxtVencimento, Label19);
    CmdCalendario3 = criaBotaoPesquisa(this, QStringLiteral("CmdCalendario3"), calendario, 2640, linhaVencimento);
    LblQtdParcelas = criaLegenda("Qtd. Dias p/ demais Parcelas:", 3120, linhaVencimento, 2900);
    LblQtdParcelas->setObjectName(QStringLiteral("LblQtdParcelas"));
    TxtQtdParcelas = caixa("TxtQtdParcelas", 2, "Informe a qtd. de dias p/ vencimento das demais parcelas.", 6060,
                           linhaVencimento, 375);
    TxtQtdParcelas->setAlignment(Qt::AlignCenter);
    TxtQtdParcelas->setText(QStringLiteral("30"));
    LblQtdParcelas->hide();
    TxtQtdParcelas->hide();
    criaLegenda("Valor...:", 6600, linhaVencimento, 900);
    TxtValor = caixa("TxtValor", 10, "Digite aqui o valor do documento.", 7560, linhaVencimento, 1335);
    TxtValor->setAlignment(Qt::AlignRight);
}

// ---- wiring ----------------------------------------------------------------------------------

void LancamentoCP::ligaCamposDoTitulo(QLineEdit* antesDaEmissao, std::function<bool(ui::MaskEdBox&)> valida,
                                      std::function<void()> focaComando) {
    auto enterAvanca = [this](ui::TextBox* caixa, QWidget* proxima) {
        connect(caixa, &ui::TextBox::keyPress, this, [proxima](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            keyAscii = 0;
            if (proxima->isEnabled()) proxima->setFocus();
        });
    };
    protegeEntrada(TxtDocumento, {TxtEmpresa}, [this] { TxtDocumento->selectAll(); });
    enterAvanca(TxtDocumento, TxTTipoDoc);
    protegeEntrada(TxtObservacao, {TxtAutoriza}, [this] { TxtObservacao->selectAll(); });
    enterAvanca(TxtObservacao, TxtEmissao);

    LigaCaixaDeData(this, TxtEmissao, antesDaEmissao, true, [this] { TxtData->setFocus(); }, valida);
    LigaCaixaDeData(this, TxtData, TxtEmissao, false, [this] { TxtParcela->setFocus(); }, valida);
    LigaCaixaDeData(
        this, TxtVencimento, TxtEmissao, true,
        [this] { (TxtQtdParcelas->isVisible() ? static_cast<QWidget*>(TxtQtdParcelas) : TxtValor)->setFocus(); },
        valida);
    LigaCalendario(this, CmdCalendario1, antesDaEmissao, TxtEmissao, {});
    LigaCalendario(this, CmdCalendario2, TxtEmissao, TxtData, {});
    LigaCalendario(this, CmdCalendario3, TxtEmissao, TxtVencimento, {});

    connect(TxtParcela, &ui::TextBox::gotFocus, this, [this] {
        if (TxtEmissao->text() == DataVazia) TxtEmissao->setFocus();
    });
    connect(TxtQtdParcelas, &QLineEdit::textChanged, this, [this] { apagaSeNaoForNumero(*TxtQtdParcelas); });
    protegeEntrada(TxtValor, {TxtVencimento}, [this] { TxtValor->selectAll(); });
    connect(TxtValor, &QLineEdit::textChanged, this, [this] { apagaSeNaoForNumero(*TxtValor); });
    LigaParcelasEValor(this, {TxtParcela, LblQtdParcelas, TxtQtdParcelas, TxtValor, TxtVencimento,
                              std::move(focaComando), [this](const QString& texto) { mensagem(texto, 64, true); }});
    ui::connectHandlersByName(*this);
}

// ---- checks, writing and clearing ------------------------------------------------------------

std::vector<Exigencia> LancamentoCP::exigenciasDoTitulo(const std::vector<Exigencia>& depoisDoGrupo) const {
    std::vector<Exigencia> e = {
        {TxtControle, TxtControle->text().isEmpty(), "O campo referente ao codigo do lançamento não deve ficar vazio."},
        {TxtEmpresa, TxtEmpresa->text().isEmpty(), "O campo referente a empresa não deve ficar vazio."},
        {TxtDocumento, TxtDocumento->text().isEmpty(), "O campo referente ao número do documento não deve ficar vazio."},
        {TxTTipoDoc, TxTTipoDoc->text().isEmpty(), "O campo referente ao tipo de documento não deve ficar vazio."},
        {TxtFornecedor, TxtFornecedor->text().isEmpty(), "O campo referente ao fornecedor não deve ficar vazio."},
        {TxTGrupo, TxTGrupo->text().isEmpty(), "O campo referente ao grupo não deve ficar vazio."},
    };
    e.insert(e.end(), depoisDoGrupo.begin(), depoisDoGrupo.end());
    e.insert(e.end(), {
        {TxtEmissao, TxtEmissao->text() == DataVazia,
         "O campo referente a data de emissao do documento não deve ficar vazio."},
        {TxtData, TxtData->text() == DataVazia, "O campo referente a data de processamento não deve ficar vazio."},
        {TxtVencimento, TxtVencimento->text() == DataVazia,
         "O campo referente a data de vencimento não deve ficar vazio."},
        {TxtValor, TxtValor->text().isEmpty() || TxtValor->text() == Zero,
         "O campo referente ao valor não pode ser zerado."},
        {TxtAutoriza, TxtAutoriza->text().isEmpty(),
         "O campo referente ao autorizador da compra não deve ficar vazio."},
    });
    return e;
}

void LancamentoCP::limpaCamposDoTitulo() {
    limpaColunas(colunas());
    TxtData->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    LblQtdParcelas->hide();
    TxtQtdParcelas->hide();
    TxtParcela->setText(QStringLiteral("01"));
}

void LancamentoCP::repousaCampos(const QWidget* emUso) const {
    for (QWidget* controle : ordemDeEntrada(colunas()))
        if (auto* caixa = qobject_cast<ui::TextBox*>(controle); caixa && caixa != emUso) poeEmRepouso({caixa});
}

// ---- document number ---------------------------------------------------------------------------

void LancamentoCP::CmdGeraCodigo2_Click() {
    // A document number once there is never replaced.
    if (focaSeVazia(*TxtEmpresa) || !TxtDocumento->text().isEmpty()) return;
    try {
        const std::optional<qint64> valor = TiraGeraCodigo(Sessao().BancoDados);
        if (!valor) {
            mensagem(MensagemCodigosEsgotados(), 16, true);
            return;
        }
        TxtDocumento->setText(DocumentoGerado(Clock::today(), *valor));
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    if (TxTTipoDoc->isEnabled()) TxTTipoDoc->setFocus();
}

// ---- what the instalment grid reads --------------------------------------------------------------

TituloParcelado LancamentoCP::tituloParcelado() const {
    return {TxtParcela->text(),      TxtQtdParcelas->text(), TxtVencimento->text(),     TxtValor->text(),
            TxtDocumento->text(),    TxtEmpresa->text(),     LblDescEmpresa->text(),    TxTTipoDoc->text(),
            LblDescTipoDoc->text(),  TxtFornecedor->text(),  LblDescFornecedor->text(), TxTGrupo->text(),
            LblDescGrupo->text(),    TxtEmissao->text(),     TxtData->text(),           TxtAutoriza->text(),
            LblDescAutoriza->text(), TxtObservacao->text()};
}

QLabel* LancamentoCP::linhaDeDicas() const { return Mensagem; }
