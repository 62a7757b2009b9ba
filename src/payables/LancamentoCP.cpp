/*
 * Supplies what payable-entry windows have in common, on top of RegistroBase and a CabecalhoCP
 * that holds the title's boxes. Static helpers prepare the wording and window settings handed to
 * the constructor, and the cria... methods forward the placing of rows to Cabecalho. The next
 * control number is kept in proximoControle_, which is used for proposals and updated after
 * instalments are stored. Database reads made for the title report their own errors and return an
 * empty optional, so callers need only stop.
 */
#include "payables/LancamentoCP.h"

#include "banking/GeraCodigo.h"
#include "core/BancoDados.h"
#include "core/Formatacao.h"
#include "payables/ExtornoBaixa.h"
#include "core/ValidaData.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "registries/PropostaDeCodigo.h"


CabecalhoCP::Estilo LancamentoCP::estiloDoLancamento() {
    CabecalhoCP::Estilo e;
    e.dicaControle = QStringLiteral("Digite o codigo de controle ou Pressione <Enter> p/ sequencia aleatória.");
    e.maximoObservacao = 60;
    e.dicaParcela = QStringLiteral("Informe a qtd. de parcelas para este título.");
    e.dicaCalendarioEmissao = QStringLiteral("Abre um calendário p/ seleção ou visualização de datas.");
    e.dicaNasDatas = false;
    e.digitacao = CabecalhoCP::Digitacao::Simples;
    e.validaData = [](ui::MaskEdBox& data) { return ValidaData(data); };
    // Designated initialisers must follow the order in which the fields are declared, so
    // reordering the struct means reordering this list.
    e.faltas = {
        .controle = "O campo referente ao codigo do lançamento não deve ficar vazio.",
        .empresa = "O campo referente a empresa não deve ficar vazio.",
        .documento = "O campo referente ao número do documento não deve ficar vazio.",
        .tipoDoc = "O campo referente ao tipo de documento não deve ficar vazio.",
        .fornecedor = "O campo referente ao fornecedor não deve ficar vazio.",
        .grupo = "O campo referente ao grupo não deve ficar vazio.",
        .emissao = "O campo referente a data de emissao do documento não deve ficar vazio.",
        .processamento = "O campo referente a data de processamento não deve ficar vazio.",
        .vencimento = "O campo referente a data de vencimento não deve ficar vazio.",
        .valor = "O campo referente ao valor não pode ser zerado.",
        .autoriza = "O campo referente ao autorizador da compra não deve ficar vazio.",
    };
    return e;
}

LancamentoCP::LancamentoCP(ConfiguracaoJanela configuracao, QWidget* parent, CabecalhoCP::Estilo estilo)
    : RegistroBase(std::move(configuracao), parent), Cabecalho(new CabecalhoCP(*this, std::move(estilo))) {}

LancamentoCP::~LancamentoCP() = default;

const QString LancamentoCP::DataVazia = QStringLiteral("__/__/____");

// Width, hints and number wording are the same for each window that uses this; name, title and
// height come from the caller.
ConfiguracaoJanela LancamentoCP::configuracaoDoLancamento(const QString& nome, const QString& titulo, int altura) {
    ConfiguracaoJanela c;
    c.nome = nome;
    c.titulo = titulo;
    c.largura = Largura;
    c.altura = altura;
    c.dicaJanela = QStringLiteral("Tela para lançamento em contas a pagar.");
    c.dicaFechar = QStringLiteral("Fecha a janela atual.");
    c.nomesDoNumero = {QStringLiteral("número"), QStringLiteral("Este título foi gravado")};
    return c;
}

void LancamentoCP::centraNaTela() {
    // A minimised or maximised window is left where it is, since moving it would disturb that
    // state.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) centreOnScreen(0, 210);
}

QString LancamentoCP::parcela() {
    // modo is declared before the grid that uses it and so is destroyed after it. showModal has to
    // return before Retorno holds the user's decision.
    ParcelasCP modo(*this);
    FrmParcelas grade(modo);
    grade.showModal();
    return grade.Retorno;
}

qint64 LancamentoCP::proximoControle() {
    // The query sits in a lambda, so the database is read only if buscaProximoCodigo calls it; the
    // number obtained is kept in proximoControle_.
    buscaProximoCodigo(proximoControle_, [] { return ProximoControleCP(Sessao().BancoDados); });
    return proximoControle_;
}

void LancamentoCP::propoeControleNaoLido() {
    // Tested first so that no number is looked up when the control box is not due a proposal.
    if (!PropostaPorFazer(*Cabecalho->TxtControle)) return;
    escreveProposta(*Cabecalho->TxtControle, CodigoDaProposta(proximoControle(), DigitosDoControle));
}

void LancamentoCP::exigeCodigosDoTitulo() { ExigeCadastradosEm(*this); }

void LancamentoCP::gravouParcelas(const QString& controle, const QString& aviso) {
    // The kept number is dealt with before the message, so it is already up to date while the user
    // reads. An empty aviso shows nothing.
    PassaDoGravado(proximoControle_, controle);
    if (!aviso.isEmpty()) mensagem(aviso, 64);
}

// ---- the rows ------------------------------------------------------------------------------

LancamentoCP::Codigo LancamentoCP::criaCodigo(const char* rotulo, std::array<const char*, 3> nomes, int maximo,
                                              int esquerdaLegenda, int larguraLegenda, int esquerda, int largura,
                                              int topo) {
    // Cabecalho takes four names and callers give three; the first slot is passed as null, as in
    // criaDocumento.
    return Cabecalho->codigo({nullptr, nomes[0], nomes[1], nomes[2]}, rotulo, maximo, esquerdaLegenda, larguraLegenda,
                             esquerda, largura, topo);
}

void LancamentoCP::criaControle(int topo) { Cabecalho->criaControle(nullptr, topo); }

void LancamentoCP::criaDocumento(int topo) {
    Cabecalho->criaDocumento(nullptr, {nullptr, "TxTTipoDoc", "CmdPesquisa2", "LblDescTipoDoc"}, topo);
}

void LancamentoCP::criaObservacao(int topo) { Cabecalho->criaObservacao(nullptr, topo); }

void LancamentoCP::criaDatasEValor(int linhaDatas, int linhaVencimento) {
    Cabecalho->criaDatasEValor(
        {{}, {"CmdCalendario1", "CmdCalendario2", "CmdCalendario3"}, {"Label18", "Label12", "Label19"}}, linhaDatas,
        linhaVencimento);
}

// ---- checks, writing and clearing ------------------------------------------------------------

void LancamentoCP::limpaCamposDoTitulo() {
    // Clearing comes first because the lines below put starting values back: today's date and
    // instalment "01". In the opposite order the clearing could wipe them.
    limpaColunas(colunas());
    Cabecalho->TxtData->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    Cabecalho->LblQtdParcelas->hide();
    Cabecalho->TxtQtdParcelas->hide();
    Cabecalho->TxtParcela->setText(QStringLiteral("01"));
}

// An empty optional means the read failed and the user has already been told. Any string, even an
// empty one, means the read succeeded, so test the optional and not its text.
std::optional<QString> LancamentoCP::leLigadosAoTitulo(const QString& controle) {
    try {
        return RetratoDosLigadosAoTitulo(Sessao().BancoDados, controle);
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return std::nullopt;
    }
}

void LancamentoCP::repousaCampos(const QWidget* emUso) const {
    // Only text boxes are put to rest; the cast gives null for other kinds of control and they are
    // skipped. The box in use is spared, and passing null for emUso spares none.
    for (QWidget* controle : ordemDeEntrada(colunas()))
        if (auto* caixa = qobject_cast<ui::TextBox*>(controle); caixa && caixa != emUso) poeEmRepouso({caixa});
}

// ---- what the title's boxes ask ---------------------------------------------------------------

QWidget* LancamentoCP::aposObservacao() const { return nullptr; }

QLineEdit* LancamentoCP::antesDaEmissao() const { return Cabecalho->TxTGrupo; }

std::optional<qint64> LancamentoCP::numeroDoDocumento() {
    try {
        const std::optional<qint64> valor = TiraGeraCodigo(Sessao().BancoDados);
        // Two cases give an empty result: no code left, announced here, and a database error,
        // reported below. The caller should not add a message of its own.
        if (!valor) mensagem(MensagemCodigosEsgotados(), 16, true);
        return valor;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return std::nullopt;
    }
}

// ---- what the instalment grid reads --------------------------------------------------------------

TituloDigitado LancamentoCP::tituloDigitado() const { return Cabecalho->titulo(); }

QLabel* LancamentoCP::linhaDeDicas() const { return Mensagem; }
