#include "contacts/FrmMovOcorencia.h"

#include "core/Session.h"
#include "core/ValidaData.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/EventosDaCaixa.h"
#include "registries/Numeracao.h"

#include <QApplication>
#include <QTextCursor>
#include <algorithm>

namespace {

const QString DataVazia = QStringLiteral("__/__/____");
// What Enter in the customer box says of a code not stored.
const QString ClienteNaoCadastrado =
    QStringLiteral("Atenção!!! Você deve preencher o codigo do cliente de um registro novo.");
const char* const ColunasDaChave[] = {"cliente", "ocorrencia", "data"};
// The customer's rows open the table: settling a scheduled contact keeps them.
constexpr std::ptrdiff_t LinhasDoCliente = 3;

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmMovOcorencia"), .titulo = QStringLiteral("Registro de Contato"),
            .largura = 9120, .altura = 6480, .topoBotoes = 6000,
            .dicaJanela = QStringLiteral("Tela para registro de contato com cliente."),
            .dicaFechar = QStringLiteral("Fecha a janela atual.")};
}

std::optional<QDate> dataDa(const ui::MaskEdBox& caixa) {
    if (caixa.text() == DataVazia) return std::nullopt;
    return br::parseDate(caixa.text());
}

}  // namespace

FrmMovOcorencia::FrmMovOcorencia(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    ligaEventos();
}

FrmMovOcorencia::~FrmMovOcorencia() = default;

void FrmMovOcorencia::criaControles() {
    constexpr int Caixas = 1800;
    Label1 = criaRotulo(Frame1, QStringLiteral("Cliente..:"), 240, 300, 1500);
    TxtCodigo = criaCaixa(Frame1, QStringLiteral("TxtCodigo"), 4,
                          QStringLiteral("Digite o codigo do cliente ou Pressione <Enter> p/ pesquisar."), Caixas, 270, 615);
    cmdPesquisa = criaBotaoPesquisa(Frame1, QStringLiteral("cmdPesquisa"),
                                    QStringLiteral("Abre uma janela de consulta de clientes cadastrados."), 2430, 270);
    Label2 = criaRotulo(Frame1, QStringLiteral("Nome.....:"), 240, 720, 1500);
    TxtFuncionario = criaCaixa(Frame1, QStringLiteral("TxtFuncionario"), 50, QString(), Caixas, 690, 5355);
    TxtFuncionario->setEnabled(false);
    Label3 = criaRotulo(Frame1, QStringLiteral("Falou com..:"), 240, 1140, 1500);
    TxtFalou = criaCaixa(Frame1, QStringLiteral("TxtFalou"), 45,
                         QStringLiteral("Digite aqui a pessoa com quem teve contato."), Caixas, 1110, 4830);
    Label4 = criaRotulo(Frame1, QStringLiteral("Tipo de Contato....:"), 240, 1560, 1500);
    TxtOcorencia = criaCaixa(
        Frame1, QStringLiteral("TxtOcorencia"), 3,
        QStringLiteral("Digite aqui o codigo do tipo de contato ou Pressione <Enter> p/ consultar."), Caixas, 1530, 495);
    CmdAvalia = criaBotaoPesquisa(Frame1, QStringLiteral("CmdAvalia"),
                                  QStringLiteral("Abre uma janela de consulta de tipos de ocorrência."), 2310, 1530);
    LblDescOcorencia = criaRotuloDeDados(Frame1, QStringLiteral("LblDescOcorencia"), 2760, 1530, 4395);
    Label5 = criaRotulo(Frame1, QStringLiteral("Data do Contato....:"), 240, 1980, 1500);
    TxtData = criaMascara(Frame1, QStringLiteral("TxtData"), QStringLiteral("##/##/####"), Caixas, 1950, 1215);
    CmdAplicacao = criaBotaoPesquisa(Frame1, QStringLiteral("CmdAplicacao"), QString(), 3030, 1950);

    Label6 = criaRotulo(Frame1, QStringLiteral("Descreva aqui a conversa que desenvolveu com o contato."), 240, 2400,
                        6000);
    TxtParecerSuperior = new ui::MultiLineTextBox(Frame1);
    TxtParecerSuperior->setObjectName(QStringLiteral("TxtParecerSuperior"));
    TxtParecerSuperior->setEnterLeaves(true);
    ui::setGeometryTwips(*TxtParecerSuperior, 240, 2670, 8400, 1455);

    Label7 = criaRotulo(Frame1, QStringLiteral("Proximo Agendamento.:"), 240, 4260, 3000);
    Label8 = criaRotulo(Frame1, QStringLiteral("Falar com..:"), 240, 4620, 1500);
    TxtFalar = criaCaixa(Frame1, QStringLiteral("TxtFalar"), 45,
                         QStringLiteral("Digite aqui a pessoa com quem tera contato."), Caixas, 4590, 4830);
    Label9 = criaRotulo(Frame1, QStringLiteral("Data.......:"), 240, 5040, 1500);
    TxtData2 = criaMascara(Frame1, QStringLiteral("TxtData2"), QStringLiteral("##/##/####"), Caixas, 5010, 1215);

    for (ui::TextBox* nome : {TxtFalou, TxtFalar}) {
        nome->setCaseMode(ui::TextBox::CaseMode::Proper);
        nome->setDiscardLeadingSpace(true);
    }
    for (ui::TextBox* codigo : {TxtCodigo, TxtOcorencia}) codigo->setDiscardLeadingSpace(true);

    // The lookups are reached by the mouse; Enter in an empty box opens them.
    for (ui::CommandButton* botao : {cmdPesquisa, CmdAvalia, CmdAplicacao}) botao->setFocusPolicy(Qt::ClickFocus);
    ordenaTabulacao(ordemDeEntrada(colunas()));
}

// A contact is named by its customer, its kind and its day; every box waits for the customer.
ColunasDoRegistro FrmMovOcorencia::colunas() const {
    return {
        colunaDe::texto("cliente", TxtCodigo).enterDaJanela(),
        colunaDe::botao(cmdPesquisa),
        colunaDe::texto(nullptr, TxtFuncionario).enterDaJanela(),
        colunaDe::texto("contato", TxtFalou).portao(TxtCodigo).enterDaJanela(),
        colunaDe::texto("ocorrencia", TxtOcorencia).portao(TxtCodigo).enterDaJanela(),
        colunaDe::botao(CmdAvalia),
        colunaDe::texto(nullptr, LblDescOcorencia),
        colunaDe::data("data", TxtData).portao(TxtCodigo).enterDaJanela(),
        colunaDe::botao(CmdAplicacao),
        colunaDe::texto("parecersuperior", TxtParecerSuperior).portao(TxtCodigo),
        colunaDe::texto("proximocontato", TxtFalar).portao(TxtCodigo).enterDaJanela(),
        colunaDe::data("dataproximo", TxtData2)
            .guarda(Guarda::Texto)
            .gravaSo(Quando::Preenchida)
            .portao(TxtCodigo)
            .enterDaJanela(),
    };
}

ColunasDoRegistro FrmMovOcorencia::conversa() const {
    ColunasDoRegistro linhas = colunas();
    std::erase_if(linhas, [](const ColunaDoRegistro& c) {
        return !c.campo || std::any_of(std::begin(ColunasDaChave), std::end(ColunasDaChave),
                                       [&c](const char* chave) { return qstrcmp(c.campo, chave) == 0; });
    });
    return linhas;
}

void FrmMovOcorencia::ligaEventos() {
    using J = FrmMovOcorencia;
    ui::connectHandlersByName(*this);
    ligaCaixa<J>(*this, TxtCodigo,
                 {.Click = &J::TxtCodigo_Click, .GotFocus = &J::TxtCodigo_GotFocus, .KeyPress = &J::TxtCodigo_KeyPress,
                  .LostFocus = &J::TxtCodigo_LostFocus});
    connect(TxtCodigo, &QLineEdit::textChanged, this, [this] { apagaSeNaoForNumero(*TxtCodigo); });
    ligaCaixa<J>(*this, TxtOcorencia, {.KeyPress = &J::TxtOcorencia_KeyPress, .LostFocus = &J::TxtOcorencia_LostFocus});
    connect(TxtOcorencia, &QLineEdit::textChanged, this, [this] { apagaSeNaoForNumero(*TxtOcorencia); });

    ligaFluxoDeEntrada(*this, colunas());
    // A date left that is no date is given back to be typed again.
    for (ui::MaskEdBox* data : {TxtData, TxtData2}) {
        connect(data, &ui::TextBox::lostFocus, this, [data] {
            if (data->text() == DataVazia || ValidaData(*data)) return;
            data->setText(DataVazia);
            data->setFocus();
        });
    }
}

// ---- loading and showing ---------------------------------------------------------

// Opened to settle a scheduled contact, the window keeps its own copy of what
// the agenda handed over: the calendar and the date lookup answer in the
// same shared values.
void FrmMovOcorencia::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    if (!abreBanco()) {
        unload();
        return;
    }
    AbreTabela();
    if (!clientes_.isOpen() || !tipos_.isOpen() || !ocorrencias_.isOpen()) {
        unload();
        return;
    }
    limpaTela();
    centreOnScreen();
    const Session& sessao = Sessao();
    if (sessao.BaixaOcorrencia) {
        agendado_ = Chave{sessao.CodigoSelecionadoCliente, sessao.OcorrenciaSelecionada,
                          br::parseDate(sessao.DataSelecionada).value_or(QDate())};
        TxtCodigo->setText(sessao.CodigoSelecionadoCliente);
        if (procuraCliente(TxtCodigo->text()) == Resposta::Encontrado) MostraCliente();
        TxtData->setText(sessao.DataSelecionada);
        TxtCodigo->setEnabled(false);
        cmdPesquisa->setEnabled(false);
        TxtFalou->setFocus();
        return;
    }
    TxtCodigo->setFocus();
}

void FrmMovOcorencia::AbreTabela() {
    clientes_ = abreTabela(QStringLiteral("Clientes"), QStringLiteral("Cliente1"));
    tipos_ = abreTabela(QStringLiteral("TipoContato"), QStringLiteral("TipoContato1"));
    ocorrencias_ = abreTabela(QStringLiteral("MovOcorrencia"), QStringLiteral("MovOcorrencia1"));
}

Resposta FrmMovOcorencia::procuraCliente(const QString& codigo) {
    return codigo.isEmpty() ? Resposta::NaoEncontrado : procura(clientes_, QStringLiteral("Cliente1"), {codigo});
}

void FrmMovOcorencia::MostraCliente() {
    Sessao().MostrandoDados = 1;
    TxtFuncionario->setText(clientes_[QStringLiteral("Nome")].toString());
    Sessao().MostrandoDados = 0;
}

std::optional<FrmMovOcorencia::Chave> FrmMovOcorencia::chaveNaTela() const {
    const std::optional<QDate> data = dataDa(*TxtData);
    if (TxtCodigo->text().isEmpty() || !data) return std::nullopt;
    // Codes a held file kept unread are still as typed: the key is theirs laid out.
    const QString tipo = TxtOcorencia->text().isEmpty() ? QString() : FormataCodigo(TxtOcorencia->text().toLongLong(), 3);
    return Chave{FormataCodigo(TxtCodigo->text().toLongLong(), 4), tipo, *data};
}

Resposta FrmMovOcorencia::procuraContato(const Chave& chave) {
    return procura(ocorrencias_, QStringLiteral("MovOcorrencia1"), {chave.cliente, chave.ocorrencia, chave.data});
}

// The whole contact found replaces what the boxes held below its key.
void FrmMovOcorencia::MostraDados() {
    Sessao().MostrandoDados = 1;
    limpaColunas(conversa());
    mostraColunas(ocorrencias_, conversa());
    mostrado_ = chaveNaTela();
    if (mostrado_) linha_.guarda(ocorrencias_, QVariantList{mostrado_->cliente, mostrado_->ocorrencia, mostrado_->data});
    Sessao().MostrandoDados = 0;
}

void FrmMovOcorencia::mostraContato() {
    MostraDados();
    setEstado(EstadoRegistro::Existente);
    TxtParecerSuperior->setFocus();
}

// ---- clearing ------------------------------------------------------------------------

// Settling one customer's scheduled contact, the customer stays on screen.
void FrmMovOcorencia::limpaTela() {
    const ColunasDoRegistro todas = colunas();
    limpaColunas(agendado_ ? ColunasDoRegistro(todas.begin() + LinhasDoCliente, todas.end()) : todas);
    mostrado_.reset();
    linha_.esquece();
}

void FrmMovOcorencia::LimpaCampos() { limpaTela(); }

void FrmMovOcorencia::LimpaCamposFoco() {
    limpaTela();
    poeEmRepouso({TxtCodigo, TxtFuncionario, TxtOcorencia, TxtData});
}

// ---- the commands ----------------------------------------------------------------------

// A next contact makes the row pending again; without one the stored day stays.
void FrmMovOcorencia::preencheLinha(db::Recordset& rs, bool linhaNova) const {
    gravaColunas(rs, colunas(), linhaNova, nullptr);
    if (dataDa(*TxtData2)) rs[QStringLiteral("feito")] = false;
}

void FrmMovOcorencia::baixaAgendamento() {
    if (!agendado_ || !agendado_->data.isValid()) return;
    ocorrencias_.setIndex(QStringLiteral("movocorrencia3"));
    ocorrencias_.seek({agendado_->cliente, agendado_->ocorrencia, agendado_->data});
    if (ocorrencias_.noMatch()) return;
    ocorrencias_.edit();
    ocorrencias_[QStringLiteral("feito")] = true;
    ocorrencias_.update();
}

// The scheduled contact is marked done in the same write that adds the
// answering one: both or neither. A contact of the same customer, kind and
// day already stored makes the save do nothing, without a word, and what
// was typed stays on screen.
void FrmMovOcorencia::GravaDados() {
    const Gravacao gravacao = gravaRegistroNovo(
        ocorrencias_, [this](db::Recordset& rs) { preencheLinha(rs, true); },
        QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."), {}, [this] {
            if (const std::optional<Chave> chave = chaveNaTela();
                chave && procuraContato(*chave) == Resposta::Encontrado)
                return false;
            baixaAgendamento();
            return true;
        });
    if (gravacao != Gravacao::Gravada) return;
    Session& sessao = Sessao();
    if (agendado_) {
        sessao.OcorrenciaSelecionada.clear();
        sessao.DataSelecionada.clear();
        sessao.BaixaOcorrencia = false;
        unload();
        return;
    }
    LimpaCamposFoco();
    setEstado(EstadoRegistro::Ocioso);
    TxtCodigo->setFocus();
}

void FrmMovOcorencia::CmdGravar_Click() {
    if (!permite(&Session::PermiteIncluir)) return;
    if (TxtCodigo->text().isEmpty()) {
        mensagem(QStringLiteral("O campo referente ao codigo do cliente não deve ficar vazio."), 64, true);
        TxtCodigo->setFocus();
        return;
    }
    if (TxtData->text() == DataVazia) {
        mensagem(QStringLiteral("O campo referente a data do contato não deve ficar vazio."), 64, true);
        TxtData->setFocus();
        return;
    }
    GravaDados();
}

// A change acts on the contact shown, named by the same customer, kind and
// day; one whose key was edited is refused as illegal.
void FrmMovOcorencia::CmdAlterar_Click() {
    if (!permite(&Session::PermiteAlterar)) return;
    if (TxtCodigo->text().isEmpty()) {
        mensagem(QStringLiteral("O campo do código do funcionario não deve ficar vazio."), 64, true);
        TxtCodigo->setFocus();
        return;
    }
    if (TxtFuncionario->text().isEmpty()) {
        mensagem(QStringLiteral("O campo referente ao nome do funcionario não deve ficar vazio."), 64, true);
        return;
    }
    // The contact is sought and compared with what was shown inside the
    // write: a busy file, a code refused or a contact another desk changed
    // or deleted meanwhile is said, and what was typed stays. A key typed
    // over since it was shown (its codes checked first) changes nothing.
    const AlteracaoDaMostrada alteracao = alteraMostrada(
        ocorrencias_, QStringLiteral("MovOcorrencia1"), linha_, [this](db::Recordset& rs) { preencheLinha(rs, false); },
        Entrada::Registro, [this] { return mostraAinda(); });
    if (alteracao != AlteracaoDaMostrada::Feita && alteracao != AlteracaoDaMostrada::Recusada) return;
    if (alteracao == AlteracaoDaMostrada::Recusada)
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar a data e tentar fazer modificações "
                                "ou exclusão no mesmo registro."),
                 16);
    LimpaCampos();
    setEstado(EstadoRegistro::Ocioso);
}

void FrmMovOcorencia::CmdExcluir_Click() {
    if (!permite(&Session::PermiteExcluir)) return;
    if (!confirmaExclusao()) {
        encerraComando(true);
        return;
    }
    if (TxtCodigo->text().isEmpty()) {
        recusaExclusaoIlegal();
        encerraComando(true);
        return;
    }
    // A contact changed meanwhile, or a delete told busy, stays on screen.
    if (!mostraAinda() || excluiMostrada(ocorrencias_, QStringLiteral("MovOcorrencia1"), linha_, Entrada::Registro))
        encerraComando(true);
}

bool FrmMovOcorencia::mostraAinda() const {
    const std::optional<Chave> chave = chaveNaTela();
    return chave && chave == mostrado_ && !linha_.vazia();
}

void FrmMovOcorencia::CmdLimpar_Click() {
    RegistroBase::CmdLimpar_Click();
    (agendado_ ? static_cast<QWidget*>(TxtFalou) : TxtCodigo)->setFocus();
}

// ---- the customer ------------------------------------------------------------------------

void FrmMovOcorencia::TxtCodigo_GotFocus() {
    if (!TxtCodigo->text().isEmpty()) TxtCodigo->setText(FormataCodigo(TxtCodigo->text().toLongLong(), 4));
    TxtCodigo->selectAll();
}

void FrmMovOcorencia::TxtCodigo_Click() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
}

void FrmMovOcorencia::tomaCliente(const QString& codigo, const QString& recusa) {
    if (codigo.isEmpty()) {
        TxtCodigo->setFocus();
        return;
    }
    const auto busca = [this](const QString& cliente) { return procuraCliente(cliente); };
    if (const Resposta resposta = ProcuraDispondo(*TxtCodigo, FormataCodigo(codigo.toLongLong(), 4), busca);
        resposta != Resposta::Encontrado) {
        if (resposta == Resposta::SemResposta) return;
        mensagem(recusa, 16);
        TxtCodigo->clear();
        TxtCodigo->setFocus();
        return;
    }
    MostraCliente();
    TxtFalou->setFocus();
}

Resposta FrmMovOcorencia::leCliente() {
    // Laid out once read: a held file leaves the code as typed.
    const auto busca = [this](const QString& cliente) { return procuraCliente(cliente); };
    const Resposta resposta = ProcuraDispondo(*TxtCodigo, FormataCodigo(TxtCodigo->text().toLongLong(), 4), busca);
    if (resposta == Resposta::Encontrado) MostraCliente();
    return resposta;
}

// Left by Tab or a click, the customer is sought as Enter seeks it, so that
// the contact is then sought under the same key; one not registered is left
// for the save to refuse in Enter's words. A text that is no code (a
// fraction, a sign) is refused as Enter refuses it: it would be sought as
// customer 0000.
void FrmMovOcorencia::TxtCodigo_LostFocus() {
    const QString texto = TxtCodigo->text();
    if (texto.isEmpty()) return;
    bool inteiro = false;
    if (texto.toLongLong(&inteiro) > 0 && inteiro)
        leCliente();
    else
        tomaCliente(texto, ClienteNaoCadastrado);
}

bool FrmMovOcorencia::leCodigosGuardados() {
    if (!TxtCodigo->text().isEmpty() && TxtFuncionario->text().isEmpty() && leCliente() == Resposta::SemResposta)
        return false;
    return TxtOcorencia->text().isEmpty() || !LblDescOcorencia->text().isEmpty() ||
           tomaTipo(TxtOcorencia->text()) != Resposta::SemResposta;
}

void FrmMovOcorencia::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!TxtCodigo->text().isEmpty()) {
        tomaCliente(TxtCodigo->text(), ClienteNaoCadastrado);
        return;
    }
    TxtFuncionario->clear();
    tomaCliente(escolheEm(QStringLiteral("PesquisaCliente"), &Session::CodigoSelecionadoCliente).trimmed(),
                QStringLiteral("Atenção!!! Cliente não encontrado."));
}

void FrmMovOcorencia::cmdPesquisa_Click() {
    setEstado(EstadoRegistro::Ocioso);
    tomaCliente(escolheEm(QStringLiteral("PesquisaCliente"), &Session::CodigoSelecionadoCliente).trimmed(),
                QStringLiteral("Atenção!!! Cliente não encontrado."));
}

// ---- the kind of contact ----------------------------------------------------------------

Resposta FrmMovOcorencia::tomaTipo(const QString& codigo) {
    if (codigo.isEmpty()) return Resposta::NaoEncontrado;
    const Resposta resposta = ProcuraDispondo(*TxtOcorencia, FormataCodigo(codigo.toLongLong(), 3), [this](const QString& tipo) {
        return procura(tipos_, QStringLiteral("TipoContato1"), {tipo});
    });
    if (resposta != Resposta::Encontrado) return resposta;
    LblDescOcorencia->setText(tipos_[QStringLiteral("Descricao")].toString());
    CmdLimpar->setEnabled(true);
    return resposta;
}

// The customer or kind a box kept unread while another desk held the file,
// or one deleted since, stores no contact; found, each is shown with its
// zeros and its name as leaving its box shows it.
void FrmMovOcorencia::exigeCodigosProprios() {
    ExigeECompletaCadastrado(clientes_, QStringLiteral("Cliente1"), *TxtCodigo, 4, ClienteNaoCadastrado,
                             [this] { MostraCliente(); });
    ExigeECompletaCadastrado(tipos_, QStringLiteral("TipoContato1"), *TxtOcorencia, 3,
                             QStringLiteral("Atenção!!! Este tipo de contato não está cadastra."), [this] {
                                 LblDescOcorencia->setText(tipos_[QStringLiteral("Descricao")].toString());
                             });
}

void FrmMovOcorencia::escolheTipo() {
    TxtOcorencia->clear();
    LblDescOcorencia->clear();
    const QString codigo = escolheEm(QStringLiteral("PesquisaTipoContato"), &Session::CodigoSelecionadoTipoContato);
    if (codigo.isEmpty()) {
        TxtOcorencia->setFocus();
        return;
    }
    if (tomaTipo(codigo) == Resposta::Encontrado) TxtData->setFocus();
}

void FrmMovOcorencia::CmdAvalia_Click() {
    if (TxtCodigo->text().isEmpty()) {
        TxtCodigo->setFocus();
        return;
    }
    escolheTipo();
}

// A kind that is not registered may be registered on the spot.
void FrmMovOcorencia::TxtOcorencia_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtOcorencia->text().isEmpty()) {
        escolheTipo();
        return;
    }
    const Resposta resposta = tomaTipo(TxtOcorencia->text());
    if (resposta == Resposta::Encontrado) {
        TxtData->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    if (!pergunta(QStringLiteral("Atenção!!! Este tipo de contato não está cadastra. Deseja cadastrar?"))) {
        TxtOcorencia->clear();
        LblDescOcorencia->clear();
        TxtOcorencia->setFocus();
        return;
    }
    TxtOcorencia->clear();
    LblDescOcorencia->clear();
    tomaTipo(escolheEm(QStringLiteral("FrmTipoContato"), &Session::CodigoSelecionadoTipoContato));
    TxtData->setFocus();
}

// Left with a code that is not registered, the box lets it go without a word.
void FrmMovOcorencia::TxtOcorencia_LostFocus() {
    if (TxtOcorencia->text().isEmpty() || tomaTipo(TxtOcorencia->text()) != Resposta::NaoEncontrado) return;
    TxtOcorencia->clear();
    LblDescOcorencia->clear();
}

// ---- the days ---------------------------------------------------------------------------

// The contacts of the customer and kind on screen, to pick one by its day.
void FrmMovOcorencia::escolheData(const QString& recusa) {
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoCliente = FormataCodigo(TxtCodigo->text().toLongLong(), 4);
    sessao.CodigoSelecionadoTipoContato =
        TxtOcorencia->text().isEmpty() ? QString() : FormataCodigo(TxtOcorencia->text().toLongLong(), 3);
    ui::showModalForm(QStringLiteral("PesquisaPOcorencia"));
    if (!sessao.DataSelecionada.isEmpty()) TxtData->setText(sessao.DataSelecionada);
    const std::optional<Chave> chave = chaveNaTela();
    if (!chave) {
        TxtData->setText(DataVazia);
        TxtData->setFocus();
        return;
    }
    if (const Resposta resposta = procuraContato(*chave); resposta != Resposta::Encontrado) {
        if (resposta == Resposta::SemResposta) return;
        mensagem(recusa, 16);
        TxtData->setText(DataVazia);
        TxtData->setFocus();
        return;
    }
    mostraContato();
}

void FrmMovOcorencia::CmdAplicacao_Click() {
    if (TxtOcorencia->text().isEmpty()) {
        TxtOcorencia->setFocus();
        return;
    }
    escolheData(QStringLiteral("Atenção!!! Data de Avaliação não encontrada."));
}

// Enter on the day: a contact of that customer, kind and day is shown to be
// changed or deleted; otherwise a new one is begun.
void FrmMovOcorencia::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtData->text() == DataVazia) {
        escolheData(QStringLiteral("Atenção!!! Data de ocorrência não encontrada."));
        return;
    }
    if (!ValidaData(*TxtData)) {
        TxtData->setText(DataVazia);
        return;
    }
    // No contact is kept without its customer: the day waits for him, as the
    // day's box sends its focus back to him.
    if (TxtCodigo->text().isEmpty()) {
        TxtCodigo->setFocus();
        return;
    }
    if (!leCodigosGuardados()) return;
    const std::optional<Chave> chave = chaveNaTela();
    if (!chave) return;
    const Resposta resposta = procuraContato(*chave);
    if (resposta == Resposta::Encontrado) {
        mostraContato();
        return;
    }
    // Unread, the contact may well be stored: it is never begun as a new one.
    if (resposta == Resposta::SemResposta) return;
    setEstado(EstadoRegistro::Novo);
    TxtParecerSuperior->setFocus();
}

void FrmMovOcorencia::focaComando() { focaPrimeiroHabilitado({CmdGravar, CmdAlterar}); }

void FrmMovOcorencia::TxtData2_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtData2->text() != DataVazia && !ValidaData(*TxtData2)) {
        TxtData2->setText(DataVazia);
        return;
    }
    focaComando();
}

// A letter typed at the start of the account is its capital.
void FrmMovOcorencia::TxtParecerSuperior_Change() {
    const QString texto = TxtParecerSuperior->toPlainText();
    if (TxtParecerSuperior->textCursor().position() != 1 || texto.isEmpty()) return;
    const QChar primeira = texto.front();
    if (primeira < u'a' || primeira > u'z') return;
    const QSignalBlocker semEco(TxtParecerSuperior);
    QTextCursor cursor = TxtParecerSuperior->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    cursor.insertText(primeira.toUpper());
}

void FrmMovOcorencia::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) { teclaDaJanela(keyCode, {TxtData, TxtData2}); }
