#include "fleet/FrmLancVeiculo.h"

#include "core/Calendario.h"
#include "core/Mensagens.h"
#include "core/ValidaData.h"
#include "platform/db/Error.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/LinhasDoLancamento.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"

#include <QApplication>
#include <optional>

namespace {

const QString Zero = QStringLiteral("0,00");
const QString Indice = QStringLiteral("LancVeiculo1");
const QString VeiculoNaoCadastrado = QStringLiteral("Atenção!!! Este veiculo não está cadastro. Deseja cadastrar?");

// Hand entries share their series with the waybill postings, which start at
// 500001: the code has at least five digits and at most the column's six.
constexpr qint64 MaiorCodigo = 999999;
constexpr int LarguraCodigo = 6;

QString cincoDigitos(qint64 numero) {
    if (numero > MaiorCodigo) return QString();
    return QStringLiteral("%1").arg(numero, 5, 10, QChar(u'0'));
}

QString codigoDigitado(const QString& texto) {
    const std::optional<double> numero = br::parseNumber(texto);
    if (!numero || *numero < 0 || *numero > MaiorCodigo) return texto;
    return cincoDigitos(qint64(*numero));
}

QString tresDigitos(const QString& texto) { return CodigoDigitado(texto, 3); }

// The authoriser and the history, as the vehicle ledger asks for them: a
// letter empties the box, and the question whether to register a code not
// stored beeps. Leaving the authoriser with a code not stored empties it
// without a word, the history says so; the history's lookup leaves its
// variable as it found it.
ConfiguracaoCaixa daFicha(ConfiguracaoCaixa c, const char* pergunta) {
    c.pergunta = QString::fromUtf8(pergunta);
    c.letraEsvazia = true;
    c.bipaNaPergunta = true;
    return c;
}

ConfiguracaoCaixa caixaDoAutorizador() {
    return daFicha(CaixaDoAutorizador(), "ATENÇÃO!!! Este autorizador não está cadastro. Deseja cadastrar?");
}

ConfiguracaoCaixa caixaDoHistorico() {
    ConfiguracaoCaixa c = daFicha(CaixaDoHistorico(), "ATENÇÃO!!! Este historico não está cadastro. Deseja cadastrar?");
    c.recusa = QStringLiteral("Atenção!!! Este histórico não está cadastrado.");
    c.saiSemAviso = false;
    c.pesquisaGuardaVariavel = true;
    return c;
}

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmLancVeiculo"), .titulo = QStringLiteral("Lançamento Veículos"),
            .largura = 7200, .altura = 4560, .topoBotoes = 3960,
            .dicaJanela = QStringLiteral("Tela para lançamento na ficha do veículo."),
            .dicaFechar = QStringLiteral("Fecha a janela atual."),
            .nomesDoNumero = NomesDeLancamento()};
}

bool valorVazio(const QString& valor) { return valor.isEmpty() || valor == Zero; }

}  // namespace

FrmLancVeiculo::FrmLancVeiculo(QWidget* parent) : RegistroBase(configuracao(), parent) {
    CmdGravar->setText(QStringLiteral("&Grava"));
    CmdAlterar->setText(QStringLiteral("&Altera"));
    CmdExcluir->setText(QStringLiteral("&Exclui"));
    CmdLimpar->setText(QStringLiteral("&Limpa"));
    CmdFechar->setText(QStringLiteral("Fecha"));
    criaControles();
    criaCaixas();
    ligaEventos();
}

FrmLancVeiculo::~FrmLancVeiculo() = default;

void FrmLancVeiculo::criaControles() {
    LinhasDoLancamento linhas(*this, Frame1, {1500, 1800, 2760, 3180, 3600});
    TxtControle = linhas.caixa(QStringLiteral("Código.......:"), QStringLiteral("TxtControle"), 6, 795,
                               QStringLiteral("Digite o codigo de controle ou Pressione <Enter> p/ sequencia aleatória."));
    TxtVeiculo = linhas.codigo(
        QStringLiteral("Veículo......:"), QStringLiteral("TxtVeiculo"), 7, 900,
        QStringLiteral("Digite aqui o nº da placa do veículo ou Pressione <Enter> p/ consultar."),
        QStringLiteral("CmdPesquisa4"), QStringLiteral("Abre uma janela de consulta de veículos cadastrados."),
        CmdPesquisa4, QStringLiteral("LblDescVeiculo"), LblDescVeiculo);
    TxtAutoriza = linhas.codigo(QStringLiteral("Resp. Lançam.:"), QStringLiteral("TxtAutoriza"), 3, 495, QString(),
                                QStringLiteral("CmdPesquisa7"), QString(), CmdPesquisa7,
                                QStringLiteral("LblDescAutoriza"), LblDescAutoriza);
    TxtHistorico = linhas.codigo(QStringLiteral("Histórico....:"), QStringLiteral("TxtHistorico"), 3, 495, QString(),
                                 QStringLiteral("CmdPesquisa11"), QString(), CmdPesquisa11,
                                 QStringLiteral("LblDescHistorico"), LblDescHistorico);
    // Ten characters are typed; an amount of a million or more is shown whole.
    TxtValor = linhas.caixa(QStringLiteral("Valor........:"), QStringLiteral("TxtValor"), 13, 1500,
                            QStringLiteral("Digite aqui o valor do documento."));
    TxtValor->setAlignment(Qt::AlignRight);
    // The amount is kept as text, as its box shows it; a point types the decimal comma.
    ui::makeAmountBox(*TxtValor, {ui::AmountTyping::Keys::Any, true, true});
    TxtData = linhas.data(QStringLiteral("Processamento:"), QStringLiteral("TxtData"), QStringLiteral("CmdCalendario2"),
                          QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), CmdCalendario2);
    TxtObservacao = linhas.caixa(QStringLiteral("Observação...:"), QStringLiteral("TxtObservacao"), 50, 4900,
                                 QStringLiteral("Digite aqui quaisquer informações sobre o lançamento."));

    CmdPergunta = new ui::CommandButton(this);
    CmdPergunta->setObjectName("CmdPergunta");
    CmdPergunta->setVisible(false);

    TxtVeiculo->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);
    for (ui::TextBox* caixa : {TxtVeiculo, TxtAutoriza, TxtHistorico, TxtObservacao}) caixa->setDiscardLeadingSpace(true);
    // The lookup and calendar buttons never take the focus, and Qt ties no tab
    // step to such a control: the boxes on either side follow each other.
    std::vector<QWidget*> ordem;
    for (QWidget* controle : ordemDeEntrada(colunas())) {
        if (qobject_cast<ui::CommandButton*>(controle))
            controle->setFocusPolicy(Qt::NoFocus);
        else
            ordem.push_back(controle);
    }
    ordenaTabulacao(ordem);
}

// The vehicle ledger keeps its amount and its history as typed, the authoriser with its zeros.
ColunasDoRegistro FrmLancVeiculo::colunas() const {
    return colunasDoLancamento({
        .codigo = colunaDe::texto("Codigo", TxtControle).enterDaJanela(),
        .titular = "Placa",
        .nomeDoTitular = "DescVeiculo",
        .doTitular = {.comZeros = false, .caixa = TxtVeiculo, .botao = CmdPesquisa4, .nome = LblDescVeiculo},
        .portaoDoTitular = nullptr,
        .responsavel = {.comZeros = true, .caixa = TxtAutoriza, .botao = CmdPesquisa7, .nome = LblDescAutoriza},
        .historico = {.comZeros = false, .caixa = TxtHistorico, .botao = CmdPesquisa11, .nome = LblDescHistorico},
        .valorEmDinheiro = false,
        .valor = TxtValor,
        .portaoDoValor = TxtVeiculo,
        .data = TxtData,
        .calendario = CmdCalendario2,
        .observacao = TxtObservacao,
        .portaoDaObservacao = TxtAutoriza,
    });
}

// The authoriser waits for the vehicle and the history for the authoriser.
// A code the authoriser confirms stays the selected one, and each code it
// finds offers Limpar; the history's lookup button, like its Enter, leaves
// the selected history as it found it.
void FrmLancVeiculo::criaCaixas() {
    numeroDigitado_ = std::make_unique<NumeroDigitado>(
        *TxtControle, NumeroDigitado::Serie{.tabela = QStringLiteral("LancVeiculo"), .campo = QStringLiteral("Codigo"),
                                            .digitos = 5, .recusa = QStringLiteral("Atenção!!! Já existe um lançamento com este código.")});
    autoriza_ = CaixaDaLinha({.caixa = TxtAutoriza, .descricao = LblDescAutoriza,
                              .botao = CmdPesquisa7}, caixaDoAutorizador(), TxtVeiculo,
                             TxtHistorico);
    historico_ = CaixaDaLinha({.caixa = TxtHistorico, .descricao = LblDescHistorico,
                               .botao = CmdPesquisa11}, caixaDoHistorico(), TxtAutoriza,
                              TxtValor);
    // A lookup's answer stays in the box even when it cannot be confirmed.
    for (CaixaDeRegistro* caixa : {autoriza_.get(), historico_.get()}) {
        caixa->botaoEscreveResposta = true;
        caixa->vaziaEscreveResposta = true;
    }
    autoriza_->aoEncontrar = [this] { CmdLimpar->setEnabled(true); };
    autoriza_->aoConfirmar = [this] {
        Sessao().CodigoSelecionadoAutorizador = CodigoDaCaixa(*TxtAutoriza);
        CmdLimpar->setEnabled(true);
    };
    historico_->botaoGuardaVariavel = true;
}

void FrmLancVeiculo::ligaEventos() {
    ligaFluxoDeEntrada(*this, colunas());
    connect(TxtData, &ui::TextBox::gotFocus, this, [this] {
        if (valorVazio(ui::figureText(*TxtValor))) {
            TxtValor->setFocus();
            return;
        }
        TxtData->setCursorPosition(0);
    });

    connect(TxtControle, &QLineEdit::textChanged, this, [this] { apagaSeNaoForNumero(*TxtControle); });
    connect(TxtVeiculo, &QLineEdit::textChanged, this, [this] {
        if (TxtVeiculo->text().isEmpty()) LblDescVeiculo->clear();
    });

    ui::connectHandlersByName(*this);
}

void FrmLancVeiculo::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    if (!abreBanco()) {
        unload();
        return;
    }
    AbreTabela();
    if (!TabelaLancamento.isOpen() || !TabelaVeiculo.isOpen()) {
        unload();
        return;
    }
    centreOnScreen();
    BuscaCodigo();
    TxtControle->setFocus();
}

void FrmLancVeiculo::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    const bool f2NaData = keyCode == ui::vbKeyF2 && QApplication::focusWidget() == TxtData;
    if (shift == Qt::NoModifier || !ui::isFunctionKey(keyCode)) ui::Form::Form_KeyDown(keyCode, shift);
    // After the calendar the date box takes the day chosen there.
    if (f2NaData && !Sessao().DataSelecionada.isEmpty()) {
        TxtData->setText(Sessao().DataSelecionada);
        Sessao().DataSelecionada.clear();
    }
}

void FrmLancVeiculo::AbreTabela() {
    TabelaLancamento = abreTabela(QStringLiteral("LancVeiculo"), Indice);
    TabelaVeiculo = abreTabela(QStringLiteral("Veiculo"), QStringLiteral("veiculo1"));
}

// The greatest code as a number, so that hand entries go on after a posting's code.
void FrmLancVeiculo::BuscaCodigo() {
    buscaProximoCodigo(NovoCodigo, QStringLiteral("LancVeiculo"), QStringLiteral("Codigo"));
}

QString FrmLancVeiculo::codigoNovo() const { return NovoCodigo == SemProposta ? QString() : cincoDigitos(NovoCodigo); }

// ---- clearing and showing ---------------------------------------------------

void FrmLancVeiculo::limpaTela() {
    limpaColunas(colunas());
    mostrada_.esquece();
}

void FrmLancVeiculo::LimpaCampos() {
    limpaTela();
    TxtControle->setFocus();
}

void FrmLancVeiculo::LimpaCamposFoco() {
    limpaTela();
    poeEmRepouso(colunas());
    TxtControle->setFocus();
}

void FrmLancVeiculo::MostraDados() {
    limpaTela();
    mostraColunas(TabelaLancamento, colunas());
    // Compared: what the window shows or writes.
    mostrada_.guarda(TabelaLancamento, TxtControle->text(), {.so = camposDasColunas(colunas())});
}

// ---- the code box -----------------------------------------------------------

void FrmLancVeiculo::TxtControle_GotFocus() {
    BuscaCodigo();
    propoeCodigo(*TxtControle, codigoNovo());
}

void FrmLancVeiculo::TxtControle_Click() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
}

// The code proposed here stays a new entry, even when another desk stored an
// entry under it meanwhile: the next free code takes its place.
void FrmLancVeiculo::TxtControle_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    if (TxtControle->text().isEmpty() || codigoProposto(codigoDigitado(TxtControle->text()))) {
        BuscaCodigo();
        tomaProximoCodigo(*TxtControle, codigoNovo());
        mostrada_.esquece();
        setEstado(EstadoRegistro::Novo);
        return;
    }
    TxtControle->setText(codigoDigitado(TxtControle->text()));
    const Resposta resposta = procuraNumero(TabelaLancamento, Indice, TxtControle->text(), NovoCodigo);
    if (resposta == Resposta::Encontrado) {
        MostraDados();
        setEstado(EstadoRegistro::Existente);
        return;
    }
    // Unread, the entry may well be stored: the code stays as typed and the
    // commands as they were; the save judges it.
    if (resposta == Resposta::SemResposta) {
        numeroDigitado_->naoLido([this] {
            int enter = ui::vbKeyReturn;
            TxtControle_KeyPress(enter);
        });
        return;
    }
    mostrada_.esquece();
    // A free code below the next one is not the code the save stores.
    mostraCodigoDaGravacao(*TxtControle, [this] {
        BuscaCodigo();
        return codigoNovo();
    });
    setEstado(EstadoRegistro::Novo);
}

// A code above the next free one is never kept; a smaller one stays as typed.
void FrmLancVeiculo::TxtControle_LostFocus() {
    // A next code never read is read again as the box is left. Still unread
    // on a held file, there is no next code to judge a code typed by: it
    // stays as typed.
    if (NovoCodigo == SemProposta) BuscaCodigo();
    const QString texto = TxtControle->text();
    if (NovoCodigo == SemProposta && !texto.isEmpty()) {
        numeroDigitado_->naoLido([this] { TxtControle_LostFocus(); });
        return;
    }
    const std::optional<double> numero = br::parseNumber(texto);
    if (texto.isEmpty() || !numero || (NovoCodigo != SemProposta && *numero > double(NovoCodigo))) {
        TxtControle->setText(codigoNovo());
        if (!texto.isEmpty()) {
            CmdAlterar->setEnabled(false);
            CmdExcluir->setEnabled(false);
            mostrada_.esquece();
        }
    } else if (*numero < double(NovoCodigo)) {
        return;
    } else {
        TxtControle->setText(codigoNovo());
    }
    CmdGravar->setEnabled(true);
    CmdLimpar->setEnabled(true);
}

// ---- the vehicle ------------------------------------------------------------

Resposta FrmLancVeiculo::procuraVeiculo(const QString& valor, bool segundaChave) {
    const Resposta pelaPlaca = procura(TabelaVeiculo, QStringLiteral("Veiculo1"), {valor});
    if (pelaPlaca != Resposta::NaoEncontrado || !segundaChave) return pelaPlaca;
    return procura(TabelaVeiculo, QStringLiteral("Veiculo3"), {valor});
}

void FrmLancVeiculo::mostraVeiculo() {
    TxtVeiculo->setText(TabelaVeiculo[QStringLiteral("placa")].toString());
    LblDescVeiculo->setText(TabelaVeiculo[QStringLiteral("caminhao")].toString());
    CmdLimpar->setEnabled(true);
    TxtAutoriza->setFocus();
}

// The lookup or the registry hands back a plate; the variable is emptied after use.
void FrmLancVeiculo::escolheVeiculo(const QString& janela) {
    TxtVeiculo->clear();
    const QString placa = escolheEm(janela, &Session::CodigoSelecionadoVeiculo);
    if (placa.isEmpty()) {
        TxtVeiculo->setFocus();
        return;
    }
    if (const Resposta resposta = procuraVeiculo(placa, true); resposta == Resposta::Encontrado) {
        mostraVeiculo();
    } else if (resposta == Resposta::NaoEncontrado) {
        TxtVeiculo->clear();
        TxtVeiculo->setFocus();
    }
    Sessao().CodigoSelecionadoVeiculo.clear();
}

void FrmLancVeiculo::TxtVeiculo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtVeiculo->text().isEmpty()) {
        escolheVeiculo(QStringLiteral("PesquisaVeiculoT"));
        return;
    }
    const Resposta pelaPlaca = procuraVeiculo(CodigoDaCaixa(*TxtVeiculo), false);
    if (pelaPlaca == Resposta::Encontrado) {
        Sessao().CodigoSelecionadoVeiculo = CodigoDaCaixa(*TxtVeiculo);
        mostraVeiculo();
        return;
    }
    if (pelaPlaca == Resposta::SemResposta) return;
    const Resposta resposta = procuraVeiculo(CodigoDaCaixa(*TxtVeiculo), true);
    if (resposta == Resposta::Encontrado) {
        mostraVeiculo();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    Sessao().MsgTexto = VeiculoNaoCadastrado;
    CmdPergunta_Click();
    TxtVeiculo->clear();
    if (Sessao().MsgResposta == ui::vbYes)
        escolheVeiculo(QStringLiteral("FrmVeiculoT"));
    else
        TxtVeiculo->setFocus();
}

// The code is laid out only once read: on a file another desk holds the box
// keeps what was typed, for the same leaving to find once the file is free.
void FrmLancVeiculo::TxtVeiculo_LostFocus() {
    if (TxtVeiculo->text().isEmpty()) return;
    const QString codigo = tresDigitos(CodigoDaCaixa(*TxtVeiculo));
    if (const Resposta resposta = procuraVeiculo(codigo, false); resposta != Resposta::Encontrado) {
        if (resposta == Resposta::NaoEncontrado) TxtVeiculo->clear();
        return;
    }
    TxtVeiculo->setText(codigo);
    LblDescVeiculo->setText(TabelaVeiculo[QStringLiteral("caminhao")].toString());
    CmdLimpar->setEnabled(true);
}

void FrmLancVeiculo::CmdPesquisa4_Click() {
    TxtVeiculo->clear();
    escolheVeiculo(QStringLiteral("PesquisaVeiculoT"));
}

// The vehicle kept unread while another desk held the file, or deleted since
// it was shown, stores no entry, as the authoriser and the history, which the
// write checks with every registry box of the window; found, it is stored
// with the name leaving its box shows.
void FrmLancVeiculo::exigeCodigosProprios() {
    ExigeECompletaCadastrado(TabelaVeiculo, QStringLiteral("Veiculo1"), *TxtVeiculo, 3,
                             SemOfertaDeCadastro(VeiculoNaoCadastrado), [this] {
                                 LblDescVeiculo->setText(TabelaVeiculo[QStringLiteral("caminhao")].toString());
                             });
}

// ---- amount, date and calendar ----------------------------------------------

// The amount as its box lays it out; no amount is zero.
void FrmLancVeiculo::formataValor() {
    if (ui::amountIn(*TxtValor))
        ui::layOutAmount(*TxtValor);
    else
        TxtValor->setText(Zero);
}

void FrmLancVeiculo::TxtValor_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    formataValor();
    // The date cannot be reached while the amount is zero.
    if (ui::figureText(*TxtValor) == Zero && TxtValor->isEnabled()) keyAscii = 0;
}

void FrmLancVeiculo::TxtValor_LostFocus() {
    if (!TxtValor->text().isEmpty() && !ui::amountIn(*TxtValor)) TxtValor->setText(Zero);
}

// A year typed short is completed in the current century.
void FrmLancVeiculo::TxtData_LostFocus() {
    if (TxtData->text() == TxtData->emptyText()) {
        TxtData->setText(br::formatDate(Clock::today()));
        return;
    }
    if (ValidaData(*TxtData, AnoDigitado::SeculoAtual,
                   QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>")))
        return;
    TxtData->setText(TxtData->emptyText());
    if (TxtData->isEnabled()) TxtData->setFocus();
}

void FrmLancVeiculo::CmdCalendario2_Click() {
    if (valorVazio(ui::figureText(*TxtValor))) {
        TxtValor->setFocus();
        return;
    }
    (EscolheData(*TxtData) ? static_cast<QWidget*>(TxtObservacao) : TxtData)->setFocus();
}

// ---- commands ---------------------------------------------------------------

void FrmLancVeiculo::CmdPergunta_Click() {
    Sessao().MsgEstilo = 36;
    Beep();
    MostraMensagem();
}

bool FrmLancVeiculo::recusa(const QString& texto, ui::TextBox* caixa) {
    mensagem(texto, 64, true);
    caixa->setFocus();
    return false;
}

bool FrmLancVeiculo::validaCampos() {
    if (FaltaPreencher(*TxtControle))
        return recusa(QStringLiteral("O campo referente ao codigo do lançamento não deve ficar vazio."), TxtControle);
    if (TxtVeiculo->text().isEmpty())
        return recusa(QStringLiteral("O campo referente ao veículo não deve ficar vazio."), TxtVeiculo);
    if (TxtAutoriza->text().isEmpty())
        return recusa(QStringLiteral("O campo referente ao responsável pelo lançamento não deve ficar vazio."),
                      TxtAutoriza);
    if (TxtHistorico->text().isEmpty())
        return recusa(QStringLiteral("O campo referente ao histórico não deve ficar vazio."), TxtHistorico);
    if (valorVazio(ui::figureText(*TxtValor)))
        return recusa(QStringLiteral("O campo referente ao valor do lançamento não deve ficar vazio."), TxtValor);
    if (TxtData->text() == TxtData->emptyText())
        return recusa(QStringLiteral("O campo referente a data do lançamento não deve ficar vazio."), TxtData);
    return true;
}

// Hand entries and waybill postings share the code's series, written with at least five digits.
void FrmLancVeiculo::preenche(db::Recordset& rs, bool linhaNova) {
    gravaColunas(rs, colunas(), linhaNova, "Codigo");
    rs[QStringLiteral("Codigo")] = codigoDigitado(TxtControle->text());
}

void FrmLancVeiculo::AlteraDados(db::Recordset& rs) { preenche(rs, false); }

// A new entry takes the code this window proposed, or else the next free one,
// and the next free one when another desk stored that code meanwhile (said);
// false when nothing was written.
bool FrmLancVeiculo::GravaDados() {
    // Each Yes to the retry question is one more turn.
    for (;;) {
        const bool livre = codigoParaGravar(*TxtControle, [this] {
            BuscaCodigo();
            return codigoNovo();
        });
        if (!livre) return false;
        const Gravacao gravacao = insere(
            TabelaLancamento, [this](db::Recordset& rs) { preenche(rs, true); },
            [this](const db::Error& erro) {
                return perguntaRepetirGravacao(QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."),
                                               erro);
            },
            Numerada{{QStringLiteral("LancVeiculo"), QStringLiteral("Codigo"), LarguraCodigo, 1, 5},
                     TxtControle->text(), [this](const QString& codigo) { TxtControle->setText(codigo); },
                     &NovoCodigo});
        if (gravacao != Gravacao::Repetir) return gravacao == Gravacao::Gravada;
    }
}

void FrmLancVeiculo::CmdGravar_Click() {
    if (!validaCampos() || !GravaDados()) return;
    LimpaCampos();
    BuscaCodigo();
    CmdGravar->setEnabled(false);
    CmdLimpar->setEnabled(false);
}

// The change acts on the entry shown, which may have been deleted meanwhile.
void FrmLancVeiculo::CmdAlterar_Click() {
    if (!validaCampos()) return;
    const QString codigo = mostrada_.codigo();
    auto preencheLinha = [this, &codigo](db::Recordset& rs) {
        AlteraDados(rs);
        rs[QStringLiteral("Codigo")] = codigo;
    };
    // A refused or failed write was told and keeps what was typed.
    if (!alteraLancamento(TabelaLancamento, Indice, mostrada_, preencheLinha)) return;
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
}

void FrmLancVeiculo::CmdExcluir_Click() {
    if (!excluiLancamento(TabelaLancamento, Indice, mostrada_)) return;
    CmdExcluir->setEnabled(false);
    CmdAlterar->setEnabled(false);
    CmdLimpar->setEnabled(false);
    LimpaCamposFoco();
    BuscaCodigo();
}

void FrmLancVeiculo::CmdLimpar_Click() {
    CmdGravar->setEnabled(false);
    CmdAlterar->setEnabled(false);
    CmdExcluir->setEnabled(false);
    LimpaCampos();
}
