#include "fleet/FrmLancVeiculo.h"

#include "core/Calendario.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/ValidaData.h"
#include "platform/db/Error.h"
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
    configuraCaixasDeCodigo();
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
    TxtAutoriza = linhas.codigo(
        QStringLiteral("Resp. Lançam.:"), QStringLiteral("TxtAutoriza"), 3, 495,
        QStringLiteral("Digite aqui o código do autorizador ou Pressione <Enter> p/ consultar."),
        QStringLiteral("CmdPesquisa7"), QStringLiteral("Abre uma janela de consulta de autorizadores cadastrados."),
        CmdPesquisa7, QStringLiteral("LblDescAutoriza"), LblDescAutoriza);
    TxtHistorico = linhas.codigo(
        QStringLiteral("Histórico....:"), QStringLiteral("TxtHistorico"), 3, 495,
        QStringLiteral("Digite aqui o codigo do histórico ou Pressione <Enter> p/ consultar."),
        QStringLiteral("CmdPesquisa11"), QStringLiteral("Abre uma janela de consulta de históricos cadastrados."),
        CmdPesquisa11, QStringLiteral("LblDescHistorico"), LblDescHistorico);
    // Ten characters are typed; an amount of a million or more is shown whole.
    TxtValor = linhas.caixa(QStringLiteral("Valor........:"), QStringLiteral("TxtValor"), 13, 1500,
                            QStringLiteral("Digite aqui o valor do documento."));
    TxtValor->setAlignment(Qt::AlignRight);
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
        .doTitular = {false, TxtVeiculo, CmdPesquisa4, LblDescVeiculo},
        .portaoDoTitular = nullptr,
        .responsavel = {true, TxtAutoriza, CmdPesquisa7, LblDescAutoriza},
        .historico = {false, TxtHistorico, CmdPesquisa11, LblDescHistorico},
        .valorEmDinheiro = false,
        .valor = TxtValor,
        .portaoDoValor = TxtVeiculo,
        .data = TxtData,
        .calendario = CmdCalendario2,
        .observacao = TxtObservacao,
        .portaoDaObservacao = TxtAutoriza,
    });
}

void FrmLancVeiculo::ligaEventos() {
    ligaFluxoDeEntrada(*this, colunas());
    connect(TxtData, &ui::TextBox::gotFocus, this, [this] {
        if (valorVazio(TxtValor->text())) {
            TxtValor->setFocus();
            return;
        }
        TxtData->setCursorPosition(0);
    });

    for (ui::TextBox* numero : {TxtControle, TxtAutoriza, TxtHistorico, TxtValor})
        connect(numero, &QLineEdit::textChanged, this, [numero] { apagaSeNaoForNumero(*numero); });
    const std::pair<ui::TextBox*, ui::Label*> descricoes[] = {
        {TxtVeiculo, LblDescVeiculo}, {TxtAutoriza, LblDescAutoriza}, {TxtHistorico, LblDescHistorico}};
    for (auto [caixa, rotulo] : descricoes)
        connect(caixa, &QLineEdit::textChanged, this, [caixa, rotulo] {
            if (caixa->text().isEmpty()) rotulo->clear();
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
    if (!TabelaLancamento.isOpen() || !TabelaVeiculo.isOpen() || !TabelaAutorizacao.isOpen() ||
        !TabelaHistorico.isOpen()) {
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
    TabelaAutorizacao = abreTabela(QStringLiteral("Autorizacao"), QStringLiteral("Autorizacao1"));
    TabelaHistorico = abreTabela(QStringLiteral("Historico"), QStringLiteral("historico1"));
}

// The greatest code as a number, so that hand entries go on after a posting's code.
void FrmLancVeiculo::BuscaCodigo() {
    buscaProximoCodigo(NovoCodigo, QStringLiteral("LancVeiculo"), QStringLiteral("Codigo"));
}

QString FrmLancVeiculo::codigoNovo() const { return cincoDigitos(NovoCodigo); }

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
    mostrada_.guarda(TabelaLancamento, TxtControle->text());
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
    if (resposta == Resposta::SemResposta) {
        codigoNaoLido();
        return;
    }
    mostrada_.esquece();
    setEstado(EstadoRegistro::Novo);
}

// A code above the next free one is never kept; a smaller one stays as typed.
void FrmLancVeiculo::TxtControle_LostFocus() {
    const QString texto = TxtControle->text();
    const std::optional<double> numero = br::parseNumber(texto);
    if (texto.isEmpty() || !numero || *numero > double(NovoCodigo)) {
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
    const Resposta pelaPlaca = procuraVeiculo(TxtVeiculo->text(), false);
    if (pelaPlaca == Resposta::Encontrado) {
        Sessao().CodigoSelecionadoVeiculo = TxtVeiculo->text();
        mostraVeiculo();
        return;
    }
    if (pelaPlaca == Resposta::SemResposta) return;
    const Resposta resposta = procuraVeiculo(TxtVeiculo->text(), true);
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

void FrmLancVeiculo::TxtVeiculo_LostFocus() {
    if (TxtVeiculo->text().isEmpty()) return;
    TxtVeiculo->setText(tresDigitos(TxtVeiculo->text()));
    if (const Resposta resposta = procuraVeiculo(TxtVeiculo->text(), false); resposta != Resposta::Encontrado) {
        if (resposta == Resposta::NaoEncontrado) TxtVeiculo->clear();
        return;
    }
    LblDescVeiculo->setText(TabelaVeiculo[QStringLiteral("caminhao")].toString());
    CmdLimpar->setEnabled(true);
}

void FrmLancVeiculo::CmdPesquisa4_Click() {
    TxtVeiculo->clear();
    escolheVeiculo(QStringLiteral("PesquisaVeiculoT"));
}

// ---- the authoriser and the history -----------------------------------------

// Asks to register a code the box did not find; on Yes the registry opens
// blank, and the box takes the code saved there when it gets the focus back.
bool FrmLancVeiculo::cadastra(ui::TextBox& caixa, const QString& pergunta, QString Session::*variavel,
                              const QString& origem, const QString& registro) {
    Session& sessao = Sessao();
    sessao.MsgTexto = pergunta;
    CmdPergunta_Click();
    caixa.clear();
    if (sessao.MsgResposta != ui::vbYes) {
        if (caixa.isEnabled()) caixa.setFocus();
        return false;
    }
    (sessao.*variavel).clear();
    sessao.OrigemChamada = origem;
    ui::showModalForm(registro);
    return true;
}

// The vehicle, authoriser or history kept unread while another desk held the
// file, or deleted since it was shown, stores no entry.
void FrmLancVeiculo::exigeCodigosProprios() {
    ExigeCadastrado(TabelaVeiculo, QStringLiteral("Veiculo1"), {TxtVeiculo->text()},
                    SemOfertaDeCadastro(VeiculoNaoCadastrado));
    ExigeCadastrado(TabelaAutorizacao, QStringLiteral("Autorizacao1"), {TxtAutoriza->text()},
                    SemOfertaDeCadastro(autoriza_.pergunta));
    ExigeCadastrado(TabelaHistorico, QStringLiteral("historico1"), {TxtHistorico->text()}, historico_.aviso);
}

Resposta FrmLancVeiculo::procuraAutorizador(const QString& codigo) {
    if (codigo.isEmpty()) return Resposta::NaoEncontrado;
    const Resposta resposta = procura(TabelaAutorizacao, QStringLiteral("Autorizacao1"), {codigo});
    if (resposta != Resposta::Encontrado) return resposta;
    LblDescAutoriza->setText(TabelaAutorizacao[QStringLiteral("nome")].toString());
    CmdLimpar->setEnabled(true);
    return resposta;
}

Resposta FrmLancVeiculo::procuraHistorico(const QString& codigo) {
    if (codigo.isEmpty()) return Resposta::NaoEncontrado;
    const Resposta resposta = procura(TabelaHistorico, QStringLiteral("historico1"), {codigo});
    if (resposta == Resposta::Encontrado)
        LblDescHistorico->setText(TabelaHistorico[QStringLiteral("Descricao")].toString());
    return resposta;
}

void FrmLancVeiculo::configuraCaixasDeCodigo() {
    autoriza_ = {TxtAutoriza, LblDescAutoriza, TxtVeiculo, TxtHistorico, &FrmLancVeiculo::procuraAutorizador,
                 QStringLiteral("PesquisaAutorizador"), &Session::CodigoSelecionadoAutorizador,
                 QStringLiteral("autoriza"), QStringLiteral("FrmAutorizadores"),
                 QStringLiteral("ATENÇÃO!!! Este autorizador não está cadastro. Deseja cadastrar?"), QString(), true,
                 false};
    // The history lookup leaves the selected history as it found it, so
    // closing it without a choice brings back the history chosen earlier in the run.
    historico_ = {TxtHistorico, LblDescHistorico, TxtAutoriza, TxtValor, &FrmLancVeiculo::procuraHistorico,
                  QStringLiteral("PesquisaHistorico"), &Session::CodigoSelecionadoHistorico,
                  QStringLiteral("historico"), QStringLiteral("FrmHistorico"),
                  QStringLiteral("ATENÇÃO!!! Este historico não está cadastro. Deseja cadastrar?"),
                  QStringLiteral("Atenção!!! Este histórico não está cadastrado."), false, true};
}

void FrmLancVeiculo::TxtAutoriza_GotFocus() { codigoGotFocus(autoriza_); }
void FrmLancVeiculo::TxtAutoriza_KeyPress(int& keyAscii) { codigoKeyPress(autoriza_, keyAscii); }
void FrmLancVeiculo::TxtAutoriza_LostFocus() { codigoLostFocus(autoriza_); }
void FrmLancVeiculo::CmdPesquisa7_Click() { codigoBotao(autoriza_); }
void FrmLancVeiculo::TxtHistorico_GotFocus() { codigoGotFocus(historico_); }
void FrmLancVeiculo::TxtHistorico_KeyPress(int& keyAscii) { codigoKeyPress(historico_, keyAscii); }
void FrmLancVeiculo::TxtHistorico_LostFocus() { codigoLostFocus(historico_); }
void FrmLancVeiculo::CmdPesquisa11_Click() { codigoBotao(historico_); }

// Back from a quick registration the box takes the entry just saved.
void FrmLancVeiculo::codigoGotFocus(const CaixaDeCodigo& c) {
    Session& sessao = Sessao();
    if (sessao.OrigemChamada != c.origem) return;
    sessao.OrigemChamada.clear();
    c.caixa->setText(sessao.*c.variavel);
    if ((this->*c.procura)(c.caixa->text()) != Resposta::Encontrado) return;
    if (c.guardaEscolha) sessao.*c.variavel = c.caixa->text();
    c.proximo->setFocus();
}

void FrmLancVeiculo::codigoKeyPress(const CaixaDeCodigo& c, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (c.caixa->text().isEmpty()) {
        c.rotulo->clear();
        escolheCodigo(c);
        return;
    }
    c.caixa->setText(tresDigitos(c.caixa->text()));
    const Resposta resposta = (this->*c.procura)(c.caixa->text());
    if (resposta == Resposta::Encontrado) {
        if (c.guardaEscolha) Sessao().*c.variavel = c.caixa->text();
        c.proximo->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    if (cadastra(*c.caixa, c.pergunta, c.variavel, c.origem, c.registro)) codigoGotFocus(c);
}

void FrmLancVeiculo::codigoLostFocus(const CaixaDeCodigo& c) {
    if (c.caixa->text().isEmpty()) return;
    c.caixa->setText(tresDigitos(c.caixa->text()));
    if ((this->*c.procura)(c.caixa->text()) != Resposta::NaoEncontrado) return;
    if (c.aviso.isEmpty()) {
        c.caixa->clear();
        return;
    }
    mensagem(c.aviso, 16);
    c.caixa->clear();
    c.caixa->setFocus();
}

void FrmLancVeiculo::codigoBotao(const CaixaDeCodigo& c) {
    if (c.anterior->text().isEmpty()) {
        c.anterior->setFocus();
        return;
    }
    c.caixa->clear();
    escolheCodigo(c);
}

// The lookup's choice into the box; the focus moves on when it is stored.
void FrmLancVeiculo::escolheCodigo(const CaixaDeCodigo& c) {
    const QString anterior = c.mantemVariavel ? Sessao().*c.variavel : QString();
    c.caixa->setText(tresDigitos(escolheEm(c.pesquisa, c.variavel, anterior)));
    if ((this->*c.procura)(c.caixa->text()) == Resposta::Encontrado)
        c.proximo->setFocus();
    else if (c.caixa->text().isEmpty() && c.caixa->isEnabled())
        c.caixa->setFocus();
}

// ---- amount, date and calendar ----------------------------------------------

void FrmLancVeiculo::formataValor() {
    TxtValor->setText(ValorNoFormato(TxtValor->text()).value_or(Zero));
}

void FrmLancVeiculo::TxtValor_KeyPress(int& keyAscii) {
    if (keyAscii == '.') keyAscii = ',';
    if (keyAscii != ui::vbKeyReturn) return;
    formataValor();
    // The date cannot be reached while the amount is zero.
    if (TxtValor->text() == Zero && TxtValor->isEnabled()) keyAscii = 0;
}

void FrmLancVeiculo::TxtValor_LostFocus() {
    if (!TxtValor->text().isEmpty()) formataValor();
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
    if (valorVazio(TxtValor->text())) {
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
    if (TxtControle->text().isEmpty())
        return recusa(QStringLiteral("O campo referente ao codigo do lançamento não deve ficar vazio."), TxtControle);
    if (TxtVeiculo->text().isEmpty())
        return recusa(QStringLiteral("O campo referente ao veículo não deve ficar vazio."), TxtVeiculo);
    if (TxtAutoriza->text().isEmpty())
        return recusa(QStringLiteral("O campo referente ao responsável pelo lançamento não deve ficar vazio."),
                      TxtAutoriza);
    if (TxtHistorico->text().isEmpty())
        return recusa(QStringLiteral("O campo referente ao histórico não deve ficar vazio."), TxtHistorico);
    if (valorVazio(TxtValor->text()))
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
    if (alteraLancamento(TabelaLancamento, Indice, mostrada_, preencheLinha) == AlteracaoDeLancamento::Falhou) return;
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
