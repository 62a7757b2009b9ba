#include "fleet/FrmLancMotorista.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/ValidaData.h"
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

}  // namespace

FrmLancMotorista::FrmLancMotorista(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    ligaEventos();
}

FrmLancMotorista::~FrmLancMotorista() = default;

void FrmLancMotorista::criaControles() {
    LinhasDoLancamento linhas(*this, Frame1, {1400, 1680, 2340, 2820, 4000});
    TxtCodigo = linhas.caixa(QStringLiteral("Código.....:"), QStringLiteral("TxtCodigo"), 6, 795,
                             QStringLiteral("Digite aqui o código do vale."));
    TxtMotorista = linhas.codigo(
        QStringLiteral("Motorista..:"), QStringLiteral("TxtMotorista"), 4, 600,
        QStringLiteral("Digite aqui o código do motorista ou pressione <Enter> p/ consultar."), QStringLiteral("CmdMotorista"),
        QStringLiteral("Abre uma tela de consulta de motoristas cadastrados."), CmdMotorista,
        QStringLiteral("LblDescMotorista"), LblDescMotorista);
    TxtAutoriza = linhas.codigo(
        QStringLiteral("Resp. Lanç.:"), QStringLiteral("TxtAutoriza"), 3, 600,
        QStringLiteral("Digite aqui o código do responsável ou pressione <Enter> para consultar."),
        QStringLiteral("CmdAutoriza"), QStringLiteral("Abre uma janela de consulta de responsáveis cadastrados."),
        CmdAutoriza, QStringLiteral("LblDescAutoriza"), LblDescAutoriza);
    TxtHistorico = linhas.codigo(
        QStringLiteral("Histórico..:"), QStringLiteral("TxtHistorico"), 3, 600,
        QStringLiteral("Digite aqui o código do histórico ou pressione <Enter> para consultar."),
        QStringLiteral("CmdHistorico"), QStringLiteral("Abre uma janela de consulta de históricos cadastrados."),
        CmdHistorico, QStringLiteral("LblDescHistorico"), LblDescHistorico);
    // Wide enough for the widest amount its ten characters take, 12.345.678,90.
    TxtValor = linhas.caixa(QStringLiteral("Valor......:"), QStringLiteral("TxtValor"), 10, 1515,
                            QStringLiteral("Digite aqui o valor do lançamento."));
    TxtValor->setAlignment(Qt::AlignRight);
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

    campos_ = {
        {TxtMotorista, LblDescMotorista, CmdMotorista, TxtCodigo, 4, &TabelaMotorista, QStringLiteral("Motorista1"),
         QStringLiteral("nome"), QStringLiteral("PesquisaMotorista"), &Session::CodigoSelecionadoMotorista,
         QStringLiteral("FrmMotorista"), QStringLiteral("Atenção!!! Este motorista não está cadastrado. Deseja cadastrar?"),
         QStringLiteral("Atenção!!! Este motorista não está cadastrado."), true, true, nullptr},
        {TxtAutoriza, LblDescAutoriza, CmdAutoriza, TxtMotorista, 3, &TabelaAutorizacao, QStringLiteral("Autorizacao1"),
         QStringLiteral("nome"), QStringLiteral("PesquisaAutorizador"), &Session::CodigoSelecionadoAutorizador,
         QStringLiteral("FrmAutorizadores"),
         QStringLiteral("Atenção!!! Este responsável não está cadastrado. Deseja cadastrar?"),
         QStringLiteral("Atenção!!! Este responsável não está cadastrado."), false, true, TxtHistorico},
        {TxtHistorico, LblDescHistorico, CmdHistorico, TxtAutoriza, 3, &TabelaHistorico, QStringLiteral("Historico1"),
         QStringLiteral("Descricao"), QStringLiteral("PesquisaHistorico"), &Session::CodigoSelecionadoHistorico,
         QStringLiteral("FrmHistorico"), QStringLiteral("Atenção!!! Este histórico não está cadastro. Deseja cadastrar?"),
         QStringLiteral("Atenção!!! Este histórico não está cadastrado."), false, false, TxtValor},
    };
}

// The driver ledger keeps its codes with their zeros and its amount as money.
ColunasDoRegistro FrmLancMotorista::colunas() const {
    return colunasDoLancamento({
        .codigo = colunaDe::codigo("Codigo", TxtCodigo).guarda(Guarda::Mostrado).enterDaJanela(),
        .titular = "Motorista",
        .nomeDoTitular = "DescMotorista",
        .doTitular = {true, TxtMotorista, CmdMotorista, LblDescMotorista},
        .portaoDoTitular = TxtCodigo,
        .responsavel = {true, TxtAutoriza, CmdAutoriza, LblDescAutoriza},
        .historico = {true, TxtHistorico, CmdHistorico, LblDescHistorico},
        .valorEmDinheiro = true,
        .valor = TxtValor,
        .portaoDoValor = TxtHistorico,
        .data = TxtData,
        .calendario = CmdData,
        .observacao = TxtObservacao,
        .portaoDaObservacao = TxtData,
    });
}

void FrmLancMotorista::ligaEventos() {
    ligaFluxoDeEntrada(*this, colunas());
    ligaCampo(campos_[0], TxtAutoriza);
    ligaCampo(campos_[1], TxtHistorico);
    ligaCampo(campos_[2], TxtValor);
    for (ui::TextBox* numero : {TxtCodigo, TxtValor})
        connect(numero, &QLineEdit::textChanged, this, [numero] { apagaSeNaoForNumero(*numero); });
    connect(TxtData, &ui::TextBox::gotFocus, this, [this] {
        if (!br::isNumeric(TxtValor->text())) TxtValor->setFocus();
    });
    ui::connectHandlersByName(*this);
}

// A driver, responsible person or history kept unread while another desk
// held the file, or deleted since it was shown, stores no entry.
void FrmLancMotorista::exigeCodigosProprios() {
    for (const CampoRegistro& c : campos_) ExigeCadastrado(*c.tabela, c.indice, {c.caixa->text()}, c.aviso);
}

void FrmLancMotorista::ligaCampo(CampoRegistro& campo, QWidget* proximo) {
    const CampoRegistro* c = &campo;
    connect(campo.caixa, &QLineEdit::textChanged, this, [c] {
        apagaSeNaoForNumero(*c->caixa);
        if (c->caixa->text().isEmpty()) c->rotulo->clear();
    });
    connect(campo.caixa, &ui::TextBox::keyPress, this, [this, c, proximo](int& keyAscii) {
        filtraDigitos(keyAscii);
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        enterCampo(*c, proximo);
    });
    connect(campo.caixa, &ui::TextBox::lostFocus, this, [this, c] { saiCampo(*c); });
    connect(campo.botao, &ui::CommandButton::clicked, this, [this, c] { botaoCampo(*c); });
}

void FrmLancMotorista::Form_Load() {
    if (!abreBanco()) {
        unload();
        return;
    }
    AbreTabela();
    if (!TabelaLancamento.isOpen() || !TabelaMotorista.isOpen() || !TabelaAutorizacao.isOpen() ||
        !TabelaHistorico.isOpen()) {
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

void FrmLancMotorista::AbreTabela() {
    TabelaLancamento = abreTabela(QStringLiteral("LancMotorista"), Indice);
    TabelaMotorista = abreTabela(QStringLiteral("Motorista"), QStringLiteral("Motorista1"));
    TabelaAutorizacao = abreTabela(QStringLiteral("Autorizacao"), QStringLiteral("Autorizacao1"));
    TabelaHistorico = abreTabela(QStringLiteral("Historico"), QStringLiteral("Historico1"));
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
    for (const CampoRegistro& campo : campos_)
        if (procuraCampo(campo, campo.caixa->text()) != Resposta::Encontrado) campo.rotulo->clear();
    mostrada_.guarda(TabelaLancamento, TxtCodigo->text());
    setEstado(EstadoRegistro::Existente);
}

// ---- the code ---------------------------------------------------------------

// Entering the code field always starts a new entry with the next free code.
void FrmLancMotorista::TxtCodigo_GotFocus() {
    LimpaCampos();
    escreveProposta(*TxtCodigo, FormataCodigo(BuscaCodigo(), DigitosCodigo));
    TxtCodigo->selectAll();
}

void FrmLancMotorista::TxtCodigo_KeyPress(int& keyAscii) {
    filtraDigitos(keyAscii);
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCodigo->text().isEmpty()) TxtCodigo->setText(FormataCodigo(BuscaCodigo(), DigitosCodigo));
    TxtMotorista->setFocus();
}

// A code above the next free one is never kept; an existing one is shown.
void FrmLancMotorista::TxtCodigo_LostFocus() {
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
    if (resposta == Resposta::SemResposta) {
        codigoNaoLido();
        return;
    }
    const qint64 proximo = BuscaCodigo();
    if (proposto || TxtCodigo->text().toLongLong() > proximo)
        escreveProposta(*TxtCodigo, FormataCodigo(proximo, DigitosCodigo));
}

// ---- driver, authoriser and history -------------------------------------------

Resposta FrmLancMotorista::procuraCampo(const CampoRegistro& campo, const QString& codigo) {
    if (codigo.isEmpty()) return Resposta::NaoEncontrado;
    const Resposta resposta = procura(*campo.tabela, campo.indice, {codigo});
    if (resposta != Resposta::Encontrado) return resposta;
    campo.caixa->setText(codigo);
    campo.rotulo->setText((*campo.tabela)[campo.campoNome].toString());
    return resposta;
}

void FrmLancMotorista::enterCampo(const CampoRegistro& campo, QWidget* proximo) {
    Session& sessao = Sessao();
    if (campo.caixa->text().isEmpty()) {
        // The authoriser and history lookups leave their variable as they
        // found it, so a lookup closed without a choice brings back the code
        // chosen earlier in the run.
        if (campo.esvaziaAntes) (sessao.*campo.variavel).clear();
        ui::showModalForm(campo.pesquisa);
        const QString codigo = CodigoDigitado(sessao.*campo.variavel, campo.largura);
        if (campo.esvaziaAntes) (sessao.*campo.variavel).clear();
        if (procuraCampo(campo, codigo) == Resposta::Encontrado) proximo->setFocus();
        return;
    }
    campo.caixa->setText(CodigoDigitado(campo.caixa->text(), campo.largura));
    const Resposta resposta = procuraCampo(campo, campo.caixa->text());
    if (resposta == Resposta::Encontrado) {
        proximo->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    mensagem(campo.pergunta, 36);
    campo.caixa->clear();
    if (sessao.MsgResposta != ui::vbYes) {
        campo.caixa->setFocus();
        return;
    }
    (sessao.*campo.variavel).clear();
    ui::showModalForm(campo.registro);
    const bool achou =
        procuraCampo(campo, CodigoDigitado(sessao.*campo.variavel, campo.largura)) == Resposta::Encontrado;
    (sessao.*campo.variavel).clear();
    (achou && campo.avancaAposCadastro ? proximo : static_cast<QWidget*>(campo.caixa))->setFocus();
}

void FrmLancMotorista::saiCampo(const CampoRegistro& campo) {
    if (campo.caixa->text().isEmpty()) return;
    if (procuraCampo(campo, CodigoDigitado(campo.caixa->text(), campo.largura)) != Resposta::NaoEncontrado) return;
    mensagem(campo.aviso, 16);
    campo.caixa->clear();
    campo.caixa->setFocus();
}

void FrmLancMotorista::botaoCampo(const CampoRegistro& campo) {
    if (campo.requerida->text().isEmpty()) {
        campo.requerida->setFocus();
        return;
    }
    Session& sessao = Sessao();
    (sessao.*campo.variavel).clear();
    ui::showModalForm(campo.pesquisa);
    const bool achou =
        procuraCampo(campo, CodigoDigitado(sessao.*campo.variavel, campo.largura)) == Resposta::Encontrado;
    (sessao.*campo.variavel).clear();
    if (!achou)
        campo.caixa->setFocus();
    else if (campo.proximoAposBotao)
        campo.proximoAposBotao->setFocus();
}

// ---- amount, date and observation ---------------------------------------------

// A point types the decimal comma; a second comma only replaces a selected one.
void FrmLancMotorista::TxtValor_KeyPress(int& keyAscii) {
    if (keyAscii == '.' || keyAscii == ',') {
        const bool temVirgula = TxtValor->text().contains(u',');
        keyAscii = !temVirgula || TxtValor->selectedText().contains(u',') ? ',' : 0;
        return;
    }
    filtraDigitos(keyAscii);
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    TxtData->setFocus();
}

// An amount never typed stays empty: the focus may only be passing through.
void FrmLancMotorista::TxtValor_LostFocus() {
    if (TxtValor->text().isEmpty()) return;
    TxtValor->setText(ValorNoFormato(TxtValor->text()).value_or(QStringLiteral("0,00")));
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
        {TxtCodigo->text().isEmpty(), TxtCodigo, "O campo referente ao código do lançamento não deve ficar vazio.", false},
        {TxtMotorista->text().isEmpty(), TxtMotorista, "O campo referente ao motorista não deve ficar vazio.", true},
        {TxtAutoriza->text().isEmpty(), TxtAutoriza,
         "O campo referente ao responsável pelo lançamento não deve ficar vazio.", true},
        {TxtHistorico->text().isEmpty(), TxtHistorico, "O campo referente ao histórico do lançamento não deve ficar vazio.",
         true},
        {TxtValor->text().isEmpty() || TxtValor->text() == QStringLiteral("0,00"), TxtValor,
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
// codes end at 999999.
bool FrmLancMotorista::GravaDados() {
    // Each Yes to the retry question is one more turn.
    for (;;) {
        TxtCodigo->setText(CodigoDigitado(TxtCodigo->text(), DigitosCodigo));
        const QString mostrado = TxtCodigo->text();
        // A refused code leaves the box as it was, so that nothing typed is lost.
        if (procura(TabelaLancamento, Indice, {TxtCodigo->text()}) == Resposta::Encontrado) {
            const QString codigo = FormataCodigo(BuscaCodigo(), DigitosCodigo);
            if (codigo.isEmpty()) {
                mensagem(MensagemCodigosEsgotados(), 16, true);
                return false;
            }
            TxtCodigo->setText(codigo);
        }
        Numerada numerada =
            numeradaPela(*TxtCodigo, QStringLiteral("LancMotorista"), QStringLiteral("Codigo"), DigitosCodigo, proximoCodigo_);
        // The code shown is tried first: taken by another desk, the entry
        // goes under the next free one and the user is told.
        numerada.primeiro = mostrado;
        const Gravacao gravacao = insere(
            TabelaLancamento, [this](db::Recordset& rs) { PreencheRegistro(rs); },
            [this](const db::Error& erro) {
                mensagem(QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro.\r\r'") + erro.description() +
                             QStringLiteral("'\r\rDeseja tentar novamente?"),
                         52);
                return Sessao().MsgResposta == ui::vbYes;
            },
            numerada);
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
    return alteraLancamento(TabelaLancamento, Indice, mostrada_, preenche) != AlteracaoDeLancamento::Falhou;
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
