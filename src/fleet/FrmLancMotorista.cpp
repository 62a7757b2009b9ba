#include "fleet/FrmLancMotorista.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/ValidaData.h"
#include "platform/ui/AmountBox.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/LinhasDoLancamento.h"
#include "registries/Numeracao.h"
#include "registries/NumeroDigitado.h"
#include "registries/PropostaDeCodigo.h"

#include <QApplication>

namespace {

const QString Indice = QStringLiteral("LancMotorista1");
constexpr int DigitosCodigo = 6;

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmLancMotorista"), .titulo = QStringLiteral("Lançamento Motorista"),
            .largura = 7200, .altura = 4560, .topoBotoes = 3960,
            .dicaJanela = QStringLiteral("Tela para lançamento na ficha do motorista."),
            .dicaFechar = QStringLiteral("Fecha a janela atual."),
            .avisoFechar = QStringLiteral("Por favor clique com o mouse ou pressione <Esc>."),
            .coresDoSistemaAoSair = true,
            .nomesDoNumero = NomesDeLancamento()};
}

// What a box of the driver ledger says: its question on Enter and its
// refusal on leaving with a code not stored, and its hints.
struct TextosDaCaixa {
    const char* pergunta;
    const char* recusa;
    const char* dicaCaixa;
    const char* dicaBotao;
};

// The driver, the person responsible and the history: each looked up,
// registered on the spot and refused on leaving with a code not stored, in
// the driver ledger's own words. Each lookup and registry leaves its
// variable empty once used, but Enter's lookups of the last two, which
// leave it as they found it.
ConfiguracaoCaixa daFicha(ConfiguracaoCaixa c, const TextosDaCaixa& textos, bool pesquisaGuardaVariavel) {
    c.pergunta = QString::fromUtf8(textos.pergunta);
    c.recusa = QString::fromUtf8(textos.recusa);
    c.dicaCaixa = QString::fromUtf8(textos.dicaCaixa);
    c.dicaBotao = QString::fromUtf8(textos.dicaBotao);
    c.saiSemAviso = false;
    c.esvaziaAposUso = true;
    c.pesquisaGuardaVariavel = pesquisaGuardaVariavel;
    return c;
}

ConfiguracaoCaixa caixaDoMotorista() {
    return daFicha({.tabela = QStringLiteral("Motorista"), .indice = QStringLiteral("Motorista1"),
                    .campo = QStringLiteral("nome"), .largura = 4, .pesquisa = QStringLiteral("PesquisaMotorista"),
                    .variavel = &Session::CodigoSelecionadoMotorista, .cadastro = QStringLiteral("FrmMotorista")},
                   {"Atenção!!! Este motorista não está cadastrado. Deseja cadastrar?",
                    "Atenção!!! Este motorista não está cadastrado.",
                    "Digite aqui o código do motorista ou pressione <Enter> p/ consultar.",
                    "Abre uma tela de consulta de motoristas cadastrados."},
                   false);
}

ConfiguracaoCaixa caixaDoResponsavel() {
    return daFicha(CaixaDoAutorizador(),
                   {"Atenção!!! Este responsável não está cadastrado. Deseja cadastrar?",
                    "Atenção!!! Este responsável não está cadastrado.",
                    "Digite aqui o código do responsável ou pressione <Enter> para consultar.",
                    "Abre uma janela de consulta de responsáveis cadastrados."},
                   true);
}

ConfiguracaoCaixa caixaDoHistorico() {
    return daFicha(CaixaDoHistorico(),
                   {"Atenção!!! Este histórico não está cadastro. Deseja cadastrar?",
                    "Atenção!!! Este histórico não está cadastrado.",
                    "Digite aqui o código do histórico ou pressione <Enter> para consultar.",
                    "Abre uma janela de consulta de históricos cadastrados."},
                   true);
}

}  // namespace

FrmLancMotorista::FrmLancMotorista(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    criaCaixas();
    ligaEventos();
}

FrmLancMotorista::~FrmLancMotorista() = default;

void FrmLancMotorista::criaControles() {
    LinhasDoLancamento linhas(*this, Frame1, {1400, 1680, 2340, 2820, 4000});
    TxtCodigo = linhas.caixa(QStringLiteral("Código.....:"), QStringLiteral("TxtCodigo"), 6, 795,
                             QStringLiteral("Digite aqui o código do vale."));
    TxtMotorista = linhas.codigo(QStringLiteral("Motorista..:"), QStringLiteral("TxtMotorista"), 4, 600, QString(),
                                 QStringLiteral("CmdMotorista"), QString(), CmdMotorista,
                                 QStringLiteral("LblDescMotorista"), LblDescMotorista);
    TxtAutoriza = linhas.codigo(QStringLiteral("Resp. Lanç.:"), QStringLiteral("TxtAutoriza"), 3, 600, QString(),
                                QStringLiteral("CmdAutoriza"), QString(), CmdAutoriza, QStringLiteral("LblDescAutoriza"),
                                LblDescAutoriza);
    TxtHistorico = linhas.codigo(QStringLiteral("Histórico..:"), QStringLiteral("TxtHistorico"), 3, 600, QString(),
                                 QStringLiteral("CmdHistorico"), QString(), CmdHistorico,
                                 QStringLiteral("LblDescHistorico"), LblDescHistorico);
    // Wide enough for the widest amount its ten characters take, 12.345.678,90.
    TxtValor = linhas.caixa(QStringLiteral("Valor......:"), QStringLiteral("TxtValor"), 10, 1515,
                            QStringLiteral("Digite aqui o valor do lançamento."));
    TxtValor->setAlignment(Qt::AlignRight);
    ui::makeAmountBox(*TxtValor, {ui::AmountTyping::Keys::DigitsOnly, true, true});
    const int topoData = linhas.topo();
    TxtData = linhas.data(QStringLiteral("Data.......:"), QStringLiteral("TxtData"), QStringLiteral("CmdData"),
                          QString(), CmdData);
    MovData = criaRotulo(Frame1, QString(), 1620, topoData - 60, 1335);
    MovData->setObjectName("MovData");
    MovData->stackUnder(TxtData);
    ui::setHint(*MovData, QStringLiteral("Digite aqui a data de processamento."));
    TxtObservacao = linhas.caixa(QStringLiteral("Observação.:"), QStringLiteral("TxtObservacao"), 50, 5000,
                                 QStringLiteral("Digite aqui observações sobre o lançamento."));
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtObservacao->setDiscardLeadingSpace(true);
    ordenaTabulacao(ordemDeEntrada(colunas()));
}

// The driver ledger keeps its codes with their zeros and its amount as money.
ColunasDoRegistro FrmLancMotorista::colunas() const {
    return colunasDoLancamento({
        .codigo = colunaDe::codigo("Codigo", TxtCodigo).guarda(Guarda::Mostrado).enterDaJanela(),
        .titular = "Motorista",
        .nomeDoTitular = "DescMotorista",
        .doTitular = {.comZeros = true, .caixa = TxtMotorista, .botao = CmdMotorista, .nome = LblDescMotorista},
        .portaoDoTitular = TxtCodigo,
        .responsavel = {.comZeros = true, .caixa = TxtAutoriza, .botao = CmdAutoriza, .nome = LblDescAutoriza},
        .historico = {.comZeros = true, .caixa = TxtHistorico, .botao = CmdHistorico, .nome = LblDescHistorico},
        .valorEmDinheiro = true,
        .valor = TxtValor,
        .portaoDoValor = TxtHistorico,
        .data = TxtData,
        .calendario = CmdData,
        .observacao = TxtObservacao,
        .portaoDaObservacao = TxtData,
    });
}

// Each box's lookup button waits for the box before it; Enter on a code
// found goes on to the next box, as the button does but for the driver's.
void FrmLancMotorista::criaCaixas() {
    numeroDigitado_ = std::make_unique<NumeroDigitado>(
        *TxtCodigo, NumeroDigitado::Serie{.tabela = QStringLiteral("LancMotorista"), .campo = QStringLiteral("Codigo"),
                                          .recusa = QStringLiteral("Atenção!!! Já existe um lançamento com este código.")});
    motorista_ = CaixaDaLinha({.caixa = TxtMotorista, .descricao = LblDescMotorista,
                               .botao = CmdMotorista}, caixaDoMotorista(), TxtCodigo,
                              TxtAutoriza);
    autorizador_ = CaixaDaLinha({.caixa = TxtAutoriza, .descricao = LblDescAutoriza,
                                 .botao = CmdAutoriza}, caixaDoResponsavel(),
                                TxtMotorista, TxtHistorico);
    historico_ = CaixaDaLinha({.caixa = TxtHistorico, .descricao = LblDescHistorico,
                               .botao = CmdHistorico}, caixaDoHistorico(), TxtAutoriza,
                              TxtValor);
    motorista_->botaoFica = true;
    historico_->cadastradoFica = true;
}

void FrmLancMotorista::ligaEventos() {
    ligaFluxoDeEntrada(*this, colunas());
    connect(TxtCodigo, &QLineEdit::textChanged, this, [this] { apagaSeNaoForNumero(*TxtCodigo); });
    connect(TxtData, &ui::TextBox::gotFocus, this, [this] {
        if (!ui::figureIn(*TxtValor)) TxtValor->setFocus();
    });
    ui::connectHandlersByName(*this);
}

void FrmLancMotorista::Form_Load() {
    if (!abreBanco()) {
        unload();
        return;
    }
    if (!AbreTabela()) {
        unload();
        return;
    }
    centreOnScreen();
    TxtCodigo->setFocus();
}

void FrmLancMotorista::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    const bool f2NaData = keyCode == ui::vbKeyF2 && QApplication::focusWidget() == TxtData;
    if (shift == Qt::NoModifier || !ui::isFunctionKey(keyCode)) ui::Form::Form_KeyDown(keyCode, shift);
    if (!f2NaData || Sessao().DataSelecionada.isEmpty()) return;
    TxtData->setText(Sessao().DataSelecionada);
    Sessao().DataSelecionada.clear();
    TxtObservacao->setFocus();
}

bool FrmLancMotorista::AbreTabela() {
    return abreTabelas({
        [this] { Sessao().BancoDados.openTableOrDefer(TabelaLancamento, QStringLiteral("LancMotorista"), Indice); },
        [this] { motorista_->abre(); },
        [this] { autorizador_->abre(); },
        [this] { historico_->abre(); },
    });
}

// One more than the greatest numeric code; while another desk holds the
// file, the last one proposed, which is past every code stored here.
qint64 FrmLancMotorista::BuscaCodigo() {
    buscaProximoCodigo(proximoCodigo_, QStringLiteral("LancMotorista"), QStringLiteral("Codigo"));
    return proximoCodigo_;
}

// ---- clearing and showing ---------------------------------------------------

void FrmLancMotorista::LimpaCampos() {
    limpaColunas(colunas());
    mostrada_.esquece();
    setEstado(EstadoRegistro::Novo);
}

void FrmLancMotorista::LimpaCamposFoco() {
    LimpaCampos();
    TxtCodigo->setFocus();
}

void FrmLancMotorista::MostraDados() {
    LimpaCampos();
    mostraColunas(TabelaLancamento, colunas());
    // The names as the registries hold them now, not the copies in the row.
    for (CaixaDeRegistro* caixa : {motorista_.get(), autorizador_.get(), historico_.get()}) {
        if (caixa->caixa()->text().isEmpty() || caixa->mostra(caixa->caixa()->text()) != Resposta::Encontrado)
            caixa->descricao()->clear();
    }
    // Compared: what the window shows or writes.
    mostrada_.guarda(TabelaLancamento, TxtCodigo->text(), {.so = camposDasColunas(colunas())});
    setEstado(EstadoRegistro::Existente);
}

// ---- the code ---------------------------------------------------------------

// Entering the code field always starts a new entry with the next free code.
void FrmLancMotorista::TxtCodigo_GotFocus() {
    LimpaCampos();
    escreveProposta(*TxtCodigo, CodigoDaProposta(BuscaCodigo(), DigitosCodigo));
    TxtCodigo->selectAll();
}

void FrmLancMotorista::TxtCodigo_KeyPress(int& keyAscii) {
    filtraDigitos(keyAscii);
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCodigo->text().isEmpty()) TxtCodigo->setText(CodigoDaProposta(BuscaCodigo(), DigitosCodigo));
    TxtMotorista->setFocus();
}

// A code above the next free one is never kept; an existing one is shown.
// A box left empty because another desk held the file as it was entered
// gets the next code now, as entering it on a free file gives it.
void FrmLancMotorista::TxtCodigo_LostFocus() {
    if (TxtCodigo->text().isEmpty() && proximoCodigo_ == SemProposta)
        escreveProposta(*TxtCodigo, CodigoDaProposta(BuscaCodigo(), DigitosCodigo));
    if (TxtCodigo->text().isEmpty()) return;
    TxtCodigo->setText(CodigoDigitado(TxtCodigo->text(), DigitosCodigo));
    if (TxtCodigo->text() == mostrada_.codigo()) return;
    // The code proposed here stays a new entry, even when another desk stored
    // an entry under it meanwhile: the next free code takes its place.
    const bool proposto = codigoProposto(TxtCodigo->text());
    const Resposta resposta =
        proposto ? Resposta::NaoEncontrado : procura(TabelaLancamento, Indice, {TxtCodigo->text()});
    if (resposta == Resposta::Encontrado) {
        MostraDados();
        return;
    }
    // Unread, the entry may well be stored: the code stays as typed and the
    // commands as they were; the save judges it.
    if (resposta == Resposta::SemResposta) {
        numeroDigitado_->naoLido([this] { TxtCodigo_LostFocus(); });
        return;
    }
    const qint64 proximo = BuscaCodigo();
    if (proposto || (proximo != SemProposta && TxtCodigo->text().toLongLong() > proximo))
        escreveProposta(*TxtCodigo, CodigoDaProposta(proximo, DigitosCodigo));
}

// ---- amount, date and observation ---------------------------------------------

void FrmLancMotorista::TxtValor_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    TxtData->setFocus();
}

// An amount never typed stays empty: the focus may only be passing through.
void FrmLancMotorista::TxtValor_LostFocus() {
    if (TxtValor->text().isEmpty()) return;
    TxtValor->setText(ValorNoFormato(ui::figureText(*TxtValor)).value_or(QStringLiteral("0,00")));
}

void FrmLancMotorista::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtData->text() == TxtData->emptyText()) TxtData->setText(br::formatDate(Clock::today()));
    TxtObservacao->setFocus();
}

void FrmLancMotorista::TxtData_LostFocus() {
    if (TxtData->text() == TxtData->emptyText() || ValidaData(*TxtData)) return;
    TxtData->setText(TxtData->emptyText());
    TxtData->setFocus();
}

void FrmLancMotorista::TxtObservacao_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    focaPrimeiroHabilitado({CmdGravar, CmdAlterar, CmdLimpar});
}

// ---- commands ---------------------------------------------------------------

bool FrmLancMotorista::validaCampos() {
    struct Exigencia {
        bool falta;
        QWidget* campo;
        const char* texto;
        bool bipa;
    };
    const Exigencia exigencias[] = {
        {FaltaPreencher(*TxtCodigo), TxtCodigo, "O campo referente ao código do lançamento não deve ficar vazio.", false},
        {TxtMotorista->text().isEmpty(), TxtMotorista, "O campo referente ao motorista não deve ficar vazio.", true},
        {TxtAutoriza->text().isEmpty(), TxtAutoriza,
         "O campo referente ao responsável pelo lançamento não deve ficar vazio.", true},
        {TxtHistorico->text().isEmpty(), TxtHistorico, "O campo referente ao histórico do lançamento não deve ficar vazio.",
         true},
        {TxtValor->text().isEmpty() || ui::figureText(*TxtValor) == QStringLiteral("0,00"), TxtValor,
         "O campo referente ao valor do lançamento não deve ficar vazio ou ser igual a zero.", true},
        {TxtData->text() == TxtData->emptyText(), TxtData,
         "O campo referente a data do lançamento não deve ficar vazio.", true},
    };
    for (const Exigencia& e : exigencias) {
        if (!e.falta) continue;
        mensagem(QString::fromUtf8(e.texto), 64, e.bipa);
        e.campo->setFocus();
        return false;
    }
    return true;
}

void FrmLancMotorista::PreencheRegistro(db::Recordset& rs) { gravaColunas(rs, colunas(), true, nullptr); }

// The code on screen, or the next free one when another desk took it; the
// codes end at 999999. Which code is free is read inside the write, so that
// a file another desk holds ends the save before anything is read.
bool FrmLancMotorista::GravaDados() {
    // Each Yes to the retry question is one more turn.
    for (;;) {
        TxtCodigo->setText(CodigoDigitado(TxtCodigo->text(), DigitosCodigo));
        const Gravacao gravacao = insere(
            TabelaLancamento, [this](db::Recordset& rs) { PreencheRegistro(rs); },
            [](const db::Error& erro) {
                return TentaDeNovo(erro, {.texto = QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste "
                                                                  "registro.\r\r'%1'\r\rDeseja tentar novamente?"),
                                          .estilo = 52}) == RespostaAoErro::Repete;
            },
            numeradaPela(*TxtCodigo, QStringLiteral("LancMotorista"), QStringLiteral("Codigo"), DigitosCodigo,
                         proximoCodigo_));
        if (gravacao != Gravacao::Repetir) return gravacao == Gravacao::Gravada;
    }
}

// Writes into the entry shown; an entry deleted meanwhile is reported.
bool FrmLancMotorista::AlteraDados() {
    const QString codigo = mostrada_.codigo();
    auto preenche = [this, &codigo](db::Recordset& rs) {
        PreencheRegistro(rs);
        rs[QStringLiteral("Codigo")] = codigo;
    };
    return alteraLancamento(TabelaLancamento, Indice, mostrada_, preenche);
}

void FrmLancMotorista::executa(bool (FrmLancMotorista::*procedimento)()) {
    QApplication::processEvents();
    if (!validaCampos()) return;
    if ((this->*procedimento)())
        LimpaCamposFoco();
    else
        TxtMotorista->setFocus();
}

void FrmLancMotorista::CmdGravar_Click() { executa(&FrmLancMotorista::GravaDados); }

void FrmLancMotorista::CmdAlterar_Click() { executa(&FrmLancMotorista::AlteraDados); }

void FrmLancMotorista::CmdExcluir_Click() {
    if (!excluiLancamento(TabelaLancamento, Indice, mostrada_)) return;
    LimpaCamposFoco();
}

void FrmLancMotorista::CmdLimpar_Click() { LimpaCamposFoco(); }
