#include "accounts/FrmContaCorrente.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixasContaBancaria.h"
#include "platform/ui/AmountBox.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/Numeracao.h"

#include <QFont>
#include <optional>

namespace {

const QString Zero = QStringLiteral("0,00");
const QString ContaMovimentada = QStringLiteral(
    "Atenção!!! Existe movimentação nesta conta corrente, impossibilitando assim a exclusão da mesma. Caso você "
    "deseje excluí-la, remova todos os lançamentos feitos nesta conta corrente.");

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmContaCorrente"), .titulo = QStringLiteral("Cadastro de Contas Correntes"),
            .largura = 7800, .altura = 4800, .topoBotoes = 4320, .topicoAjuda = QStringLiteral("ContaCorrente"),
            .dicaJanela = QStringLiteral("Tela para cadastramento de contas correntes."),
            .dicaFechar = QStringLiteral("Fecha a janela atual.")};
}

// The account's key in the order the user goes through it, each box waiting
// for the one before.
ColunasDoRegistro colunasDaChave(const FrmContaCorrente& j) {
    return {
        colunaDe::texto("codigo", j.TxtBanco).enterDaJanela(),
        colunaDe::botao(j.cmdPesquisa),
        colunaDe::texto("descbanco", j.LblDescBanco),
        colunaDe::texto("agencia", j.TxtAgencia).portao(j.TxtBanco).enterDaJanela(),
        colunaDe::botao(j.CmdPesquisa1),
        colunaDe::texto("descagencia", j.LblDescAgencia),
        colunaDe::texto("conta", j.TxtConta).portao(j.TxtAgencia).enterDaJanela(),
        colunaDe::botao(j.CmdPesquisa2),
    };
}

// What the account keeps below its key, waiting for the number and then for
// the holder. The pair's No keeps no column: the column is its Yes. The
// balances are not here: the windows that post entries move them.
ColunasDoRegistro colunasDaConta(const FrmContaCorrente& j) {
    return {
        colunaDe::texto("correntista", j.TxtCorrentista).portao(j.TxtConta).proximo(j.TxtLimiteC),
        colunaDe::botao(j.OptNao),
        colunaDe::opcao("balancofinal", j.OptSim),
        colunaDe::dinheiro("limitec", j.TxtLimiteC)
            .guarda(Guarda::Mostrado)
            .vazio(Vazio::Texto)
            .formato(Exibicao::Valor)
            .portao(j.TxtCorrentista)
            .enterDaJanela(),
        colunaDe::dinheiro("limitet", j.TxtLimiteT)
            .guarda(Guarda::Mostrado)
            .vazio(Vazio::Texto)
            .formato(Exibicao::Valor)
            .portao(j.TxtCorrentista)
            .enterDaJanela(),
        colunaDe::dinheiro("saldocinicial", j.TxtSaldoCInicial)
            .guarda(Guarda::Mostrado)
            .vazio(Vazio::Texto)
            .formato(Exibicao::Valor)
            .portao(j.TxtCorrentista)
            .enterDaJanela(),
    };
}

ColunasDoRegistro colunas(const FrmContaCorrente& j) {
    ColunasDoRegistro todas = colunasDaChave(j);
    const ColunasDoRegistro conta = colunasDaConta(j);
    todas.insert(todas.end(), conta.begin(), conta.end());
    return todas;
}

}  // namespace

FrmContaCorrente::FrmContaCorrente(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    chaves_ = std::make_unique<CaixasContaBancaria>(
        *this, CaixasContaBancaria::Caixas{.banco = TxtBanco, .descBanco = LblDescBanco, .agencia = TxtAgencia,
                                           .descAgencia = LblDescAgencia, .conta = TxtConta});
    ligaEventos();
}

FrmContaCorrente::~FrmContaCorrente() = default;

void FrmContaCorrente::criaControles() {

    criaRotulo(Frame1, QStringLiteral("Banco"), 240, 300, 1200);
    TxtBanco = criaCaixa(Frame1, QStringLiteral("TxtBanco"), 3,
                         QStringLiteral("Digite aqui o nome do banco ou Pressione <Enter> p/ consultar."), 1560, 270,
                         495);
    cmdPesquisa = criaBotaoPesquisa(Frame1, QStringLiteral("cmdPesquisa"),
                                    QStringLiteral("Abre uma janela de consulta de bancos cadastrados."), 2070, 270);
    LblDescBanco = criaRotuloDeDados(Frame1, QStringLiteral("LblDescBanco"), 2520, 270, 4800);

    criaRotulo(Frame1, QStringLiteral("Agência"), 240, 720, 1200);
    TxtAgencia = criaCaixa(Frame1, QStringLiteral("TxtAgencia"), 10,
                           QStringLiteral("Digite aqui a agência ou Pressione <Enter> p/ consultar."), 1560, 690, 1335);
    CmdPesquisa1 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa1"),
                                     QStringLiteral("Abre uma janela de consulta de agências cadastradas."), 2910, 690);
    LblDescAgencia = criaRotuloDeDados(Frame1, QStringLiteral("LblDescAgencia"), 3360, 690, 3960);

    criaRotulo(Frame1, QStringLiteral("Conta"), 240, 1140, 1200);
    TxtConta = criaCaixa(Frame1, QStringLiteral("TxtConta"), 15,
                         QStringLiteral("Digite aqui o nº da conta ou Pressione <Enter> p/ consultar."), 1560, 1110,
                         1935);
    CmdPesquisa2 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa2"),
                                     QStringLiteral("Abre uma janela de consulta de contas correntes cadastradas."), 3510, 1110);

    criaRotulo(Frame1, QStringLiteral("Correntista"), 240, 1560, 1200);
    TxtCorrentista = criaCaixa(Frame1, QStringLiteral("TxtCorrentista"), 40,
                               QStringLiteral("Digite aqui o nome do correntista da conta."), 1560, 1530, 4815);
    TxtCorrentista->setCaseMode(ui::TextBox::CaseMode::Proper);
    for (ui::TextBox* nomeada : {TxtAgencia, TxtConta, TxtCorrentista}) nomeada->setDiscardLeadingSpace(true);

    criaRotulo(Frame1, QStringLiteral("Limite Conta"), 240, 1980, 1200);
    TxtLimiteC = caixaDeValor(QStringLiteral("TxtLimiteC"), QStringLiteral("Digite aqui o Limite Especial da Conta."), 1560, 1950);
    criaRotulo(Frame1, QStringLiteral("Limite Troca"), 3360, 1980, 1200);
    TxtLimiteT = caixaDeValor(QStringLiteral("TxtLimiteT"), QStringLiteral("Digite aqui o Limite de Troca de Cheques na Conta."),
                              4680, 1950);

    criaRotulo(Frame1, QStringLiteral("Esta conta fará parte do balanço final da empresa?"), 240, 2400, 5160);
    OptSim = new ui::OptionButton(Frame1);
    OptSim->setObjectName("OptSim");
    OptSim->setText(QStringLiteral("Sim"));
    ui::setGeometryTwips(*OptSim, 5520, 2370, 780, 315);
    OptNao = new ui::OptionButton(Frame1);
    OptNao->setObjectName("OptNao");
    OptNao->setText(QStringLiteral("Não"));
    ui::setGeometryTwips(*OptNao, 6360, 2370, 780, 315);
    OptNao->setChecked(true);

    criaRotulo(Frame1, QStringLiteral("Saldo Conciliado Inicial"), 240, 2820, 2280);
    TxtSaldoCInicial = caixaDeValor(QStringLiteral("TxtSaldoCInicial"),
                                    QStringLiteral("Digite aqui um saldo inicial conciliado p/ a conta."), 2640, 2790);

    criaRotulo(Frame1, QStringLiteral("Saldo Atual"), 240, 3240, 1200);
    LblSaldoAtual = criaRotuloDeDados(Frame1, QStringLiteral("LblSaldoAtual"), 1560, 3210, 1695);
    ui::setHint(*LblSaldoAtual, QStringLiteral("Informa o saldo atual da conta corrente em evidência."));
    criaRotulo(Frame1, QStringLiteral("Saldo Conciliado Atual"), 3360, 3240, 2160);
    LblSaldoCAtual = criaRotuloDeDados(Frame1, QStringLiteral("LblSaldoCAtual"), 5640, 3210, 1695);
    ui::setHint(*LblSaldoCAtual, QStringLiteral("Informa o saldo conciliado atual da conta corrente em evidência."));
    for (ui::Label* saldo : {LblSaldoAtual, LblSaldoCAtual}) {
        saldo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::setColour(*saldo, QPalette::WindowText, ui::qbColor(1));
    }

    // The question step carries the window's questions; nobody clicks it.
    CmdPergunta = new ui::CommandButton(this);
    CmdPergunta->setObjectName("CmdPergunta");
    CmdPergunta->hide();

    ordenaTabulacao(ordemDeEntrada(colunas(*this)));
}

ui::TextBox* FrmContaCorrente::caixaDeValor(const QString& nome, const QString& dica, int esquerda, int topo) {
    ui::TextBox* caixa = criaCaixa(Frame1, nome, 10, dica);
    caixa->setAlignment(Qt::AlignRight);
    ui::setGeometryTwips(*caixa, esquerda, topo, 1455, 315);
    return caixa;
}

void FrmContaCorrente::ligaEventos() {
    ui::connectHandlersByName(*this);
    ligaFluxoDeEntrada(*this, colunas(*this));

    // Account numbers are written with a point where the amounts have their comma.
    connect(TxtConta, &ui::TextBox::keyPress, this, [](int& keyAscii) {
        if (keyAscii == ',') keyAscii = '.';
    });
    ligaValor(TxtLimiteC, [this] { TxtLimiteT->setFocus(); });
    ligaValor(TxtLimiteT, [this] {
        if (TxtSaldoCInicial->isEnabled())
            TxtSaldoCInicial->setFocus();
        else
            CmdAlterar->setFocus();
    });
    ligaValor(TxtSaldoCInicial, [this] { focaPrimeiroHabilitado({CmdGravar, CmdAlterar}); });
}

// An amount box keeps only numbers, takes the point key as the decimal comma
// and puts its amount in form on Enter.
void FrmContaCorrente::ligaValor(ui::TextBox* caixa, const std::function<void()>& aposEnter) {
    ui::makeAmountBox(*caixa, {ui::AmountTyping::Keys::Any, true, true});
    connect(caixa, &ui::TextBox::keyPress, this, [caixa, aposEnter](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        caixa->setText(caixa->text().isEmpty() ? Zero : EmFormaDeValor(ui::figureText(*caixa)));
        aposEnter();
    });
}

void FrmContaCorrente::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    if (!abreBanco() || !AbreTabela()) {
        unload();
        return;
    }
    centreOnScreen();
    TxtBanco->setFocus();
}

bool FrmContaCorrente::AbreTabela() {
    if (!chaves_->abreTabelas()) return false;
    lancamentos_ = abreTabela(QStringLiteral("LancContaCorrente"), QStringLiteral("Lancamento6"));
    return lancamentos_.isOpen();
}

// ---- clearing ---------------------------------------------------------------

void FrmContaCorrente::LimpaCampos() {
    limpaColunas(colunasDaChave(*this));
    limpaDadosConta();
    destrava(true);
    TxtBanco->setFocus();
}

void FrmContaCorrente::LimpaCamposFoco() {
    poeEmRepouso(colunas(*this));
    LimpaCampos();
}

// Whatever belongs to the account below its key: holder, limits, flag and balances.
void FrmContaCorrente::limpaDadosConta() {
    limpaColunas(colunasDaConta(*this));
    for (ui::Label* saldo : {LblSaldoAtual, LblSaldoCAtual}) {
        saldo->clear();
        ui::setColour(*saldo, QPalette::WindowText, ui::qbColor(1));
    }
    OptNao->setChecked(true);
    mostrada_.esquece();
}

// A stored account is shown with its key locked and its opening balance fixed.
void FrmContaCorrente::destrava(bool destravada) {
    for (ui::TextBox* chave : {TxtBanco, TxtAgencia, TxtConta}) chave->setReadOnly(!destravada);
    for (ui::TextBox* valor : {TxtLimiteC, TxtLimiteT, TxtSaldoCInicial}) valor->setEnabled(true);
    if (!destravada) TxtSaldoCInicial->setEnabled(false);
}

// Whoever empties the bank box empties everything that hangs on it.
void FrmContaCorrente::reiniciaBanco() {
    LblDescBanco->clear();
    TxtAgencia->clear();
    reiniciaAgencia();
    CmdLimpar->setEnabled(true);
}

void FrmContaCorrente::reiniciaAgencia() {
    LblDescAgencia->clear();
    TxtConta->clear();
    limpaDadosConta();
    destrava(true);
    CmdGravar->setEnabled(false);
    CmdAlterar->setEnabled(false);
    CmdExcluir->setEnabled(false);
}

// ---- the bank box -----------------------------------------------------------

void FrmContaCorrente::TxtBanco_Change() {
    if (!TxtBanco->text().isEmpty() && !br::isNumeric(CodigoDaCaixa(*TxtBanco))) TxtBanco->clear();
    if (TxtBanco->text().isEmpty()) reiniciaBanco();
}

void FrmContaCorrente::TxtBanco_Click() { TxtBanco->clear(); }

// A caller that registers an account for its bank leaves the bank's code here.
void FrmContaCorrente::TxtBanco_GotFocus() {
    const QString& daChamada = Sessao().CodigoSelecionadoBanco;
    if (daChamada.isEmpty()) return;
    TxtBanco->setText(CodigoDigitado(daChamada, 3));
    if (chaves_->buscaBanco() == Resposta::Encontrado) aceitaBanco();
}

void FrmContaCorrente::TxtBanco_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    vaiAposBanco(TxtBanco->text().isEmpty() ? chaves_->pesquisaBanco() : chaves_->confirmaBanco());
}

// A bank that is not registered does not stay in the box; one that could not
// be sought while another desk holds the file stays as typed.
void FrmContaCorrente::TxtBanco_LostFocus() {
    if (TxtBanco->text().isEmpty()) return;
    const Resposta resposta = chaves_->buscaBanco();
    if (resposta == Resposta::Encontrado) {
        CmdLimpar->setEnabled(true);
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    TxtBanco->clear();
    TxtBanco->setFocus();
}

void FrmContaCorrente::aceitaBanco() {
    CmdLimpar->setEnabled(true);
    TxtAgencia->setFocus();
}

void FrmContaCorrente::vaiAposBanco(CaixasContaBancaria::Resultado resultado) {
    switch (resultado) {
    case CaixasContaBancaria::Resultado::Mostrada:
        aceitaBanco();
        break;
    case CaixasContaBancaria::Resultado::Recusada:
        CmdLimpar->setEnabled(false);
        TxtBanco->setFocus();
        break;
    case CaixasContaBancaria::Resultado::Vazia:
        TxtBanco->setFocus();
        break;
    case CaixasContaBancaria::Resultado::NaoEncontrada:
    case CaixasContaBancaria::Resultado::SemResposta:
        break;
    }
}

void FrmContaCorrente::cmdPesquisa_Click() {
    TxtBanco->clear();
    reiniciaBanco();
    vaiAposBanco(chaves_->pesquisaBanco());
}

// ---- the agency box ---------------------------------------------------------

void FrmContaCorrente::TxtAgencia_Change() {
    if (TxtAgencia->text().isEmpty()) reiniciaAgencia();
}

void FrmContaCorrente::TxtAgencia_Click() { TxtAgencia->clear(); }

// The caller's agency follows its bank into the boxes.
void FrmContaCorrente::TxtAgencia_GotFocus() {
    const QString& daChamada = Sessao().CodigoSelecionadoAgencia;
    if (TxtBanco->text().isEmpty() || daChamada.isEmpty()) return;
    TxtAgencia->setText(daChamada);
    if (chaves_->buscaAgencia() == Resposta::Encontrado) TxtConta->setFocus();
}

void FrmContaCorrente::TxtAgencia_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtAgencia->text().isEmpty()) {
        vaiAposAgencia(chaves_->pesquisaAgencia());
        return;
    }
    // An agency registered under another bank does not stay; one that could
    // not be sought does.
    const CaixasContaBancaria::Resultado resultado = chaves_->confirmaAgencia();
    if (resultado == CaixasContaBancaria::Resultado::NaoEncontrada) TxtAgencia->clear();
    vaiAposAgencia(resultado);
}

void FrmContaCorrente::TxtAgencia_LostFocus() {
    if (TxtAgencia->text().isEmpty() || chaves_->buscaAgencia() != Resposta::NaoEncontrado) return;
    TxtAgencia->clear();
    TxtAgencia->setFocus();
}

void FrmContaCorrente::vaiAposAgencia(CaixasContaBancaria::Resultado resultado) {
    if (resultado == CaixasContaBancaria::Resultado::Mostrada)
        TxtConta->setFocus();
    else if (resultado != CaixasContaBancaria::Resultado::NaoEncontrada &&
             resultado != CaixasContaBancaria::Resultado::SemResposta)
        TxtAgencia->setFocus();
}

void FrmContaCorrente::CmdPesquisa1_Click() {
    if (TxtBanco->text().isEmpty()) {
        TxtBanco->setFocus();
        return;
    }
    TxtAgencia->clear();
    reiniciaAgencia();
    vaiAposAgencia(chaves_->pesquisaAgencia());
}

// ---- the account box --------------------------------------------------------

// Emptying the number keeps the account shown: the commands act on it.
void FrmContaCorrente::TxtConta_Click() { TxtConta->clear(); }

void FrmContaCorrente::TxtConta_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtConta->text().isEmpty()) {
        if (chaves_->pesquisaConta() != CaixasContaBancaria::Resultado::Mostrada) return;
        MostraConta();
        TxtCorrentista->setFocus();
        return;
    }
    if (decideConta()) TxtCorrentista->setFocus();
}

void FrmContaCorrente::TxtConta_LostFocus() {
    if (!TxtConta->text().isEmpty()) decideConta();
}

FrmContaCorrente::ChaveConta FrmContaCorrente::chaveNaTela() const {
    return {CodigoDaCaixa(*TxtBanco), TxtAgencia->text(), TxtConta->text()};
}

Resposta FrmContaCorrente::buscaConta(const ChaveConta& chave) {
    return chaves_->procuraConta(chave.banco, chave.agencia, chave.conta);
}

bool FrmContaCorrente::decideConta() {
    // The account already on screen is not read again: its holder and limits
    // may be in the middle of a change.
    const ChaveConta naTela = chaveNaTela();
    if (mesmaChave(contaMostrada(), naTela)) return true;
    switch (buscaConta(naTela)) {
    case Resposta::Encontrado: MostraConta(); break;
    case Resposta::NaoEncontrado: marcaContaNova(); break;
    case Resposta::SemResposta: return false;
    }
    return true;
}

// Every field of the account is replaced, so nothing of the one shown before stays.
void FrmContaCorrente::MostraConta() {
    limpaDadosConta();
    mostraColunas(contas(), colunasDaConta(*this));
    mostraSaldo(LblSaldoAtual, contas()[QStringLiteral("saldoatual")].toString());
    mostraSaldo(LblSaldoCAtual, contas()[QStringLiteral("saldocatual")].toString());
    const ChaveConta chave = chaveNaTela();
    // The balances and totals the postings move are none of the window's
    // boxes; its opening balance is, as a change writes it.
    QStringList comparados = camposDasColunas(colunas(*this));
    comparados.append(QStringLiteral("saldoinicial"));
    mostrada_.guarda(contas(), QVariantList{chave.banco, chave.agencia, chave.conta}, {.so = comparados});
    destrava(false);
    setEstado(EstadoRegistro::Existente);
}

// An account that is not stored is a new one: nothing is refused.
void FrmContaCorrente::marcaContaNova() {
    for (ui::Label* saldo : {LblSaldoAtual, LblSaldoCAtual}) {
        saldo->setText(Zero);
        ui::setColour(*saldo, QPalette::WindowText, ui::qbColor(1));
    }
    mostrada_.esquece();
    setEstado(EstadoRegistro::Novo);
}

// Below zero in red, otherwise in blue; the sign counts the cents too.
void FrmContaCorrente::mostraSaldo(ui::Label* rotulo, const QString& valor) {
    const std::optional<Currency> saldo = Currency::parse(valor.isEmpty() ? Zero : valor);
    rotulo->setText(saldo ? saldo->toString(2) : valor);
    const bool negativo = saldo && *saldo < Currency();
    ui::setColour(*rotulo, QPalette::WindowText, ui::qbColor(negativo ? 12 : 1));
}

// The account lookup keeps the key locked whatever it hands back, until the
// window is cleared.
void FrmContaCorrente::CmdPesquisa2_Click() {
    if (TxtAgencia->text().isEmpty()) {
        TxtAgencia->setFocus();
        return;
    }
    TxtConta->clear();
    limpaDadosConta();
    destrava(true);
    CmdGravar->setEnabled(false);
    CmdAlterar->setEnabled(false);
    CmdExcluir->setEnabled(false);
    const CaixasContaBancaria::Resultado resultado = chaves_->pesquisaConta();
    for (ui::TextBox* chave : {TxtBanco, TxtAgencia, TxtConta}) chave->setReadOnly(true);
    if (resultado == CaixasContaBancaria::Resultado::Vazia) {
        TxtConta->setFocus();
        return;
    }
    if (resultado != CaixasContaBancaria::Resultado::Mostrada) return;
    MostraConta();
    TxtCorrentista->setFocus();
}

db::Recordset& FrmContaCorrente::contas() { return chaves_->contas(); }

void FrmContaCorrente::CmdPergunta_Click() { pergunta(Sessao().MsgTexto); }

// ---- commands ---------------------------------------------------------------

bool FrmContaCorrente::validaCampos(bool comSaldoInicial) {
    const std::pair<ui::TextBox*, const char*> obrigatorias[] = {
        {TxtBanco, "O campo de nome do banco não deve ficar vazio."},
        {TxtAgencia, "O campo do nº da agência não deve ficar vazio."},
        {TxtConta, "O campo do nº da conta não deve ficar vazio."},
        {TxtCorrentista, "O campo do nome do correntista não deve ficar vazio."},
        {TxtSaldoCInicial, "O campo refente ao saldo conciliado inicial não pode ficar vazio."},
    };
    for (auto [caixa, texto] : obrigatorias) {
        if (caixa == TxtSaldoCInicial && !comSaldoInicial) break;
        if (!caixa->text().isEmpty()) continue;
        mensagem(QString::fromUtf8(texto), 64, true);
        caixa->setFocus();
        return false;
    }
    return true;
}

// Amounts are kept as text in one form; a change never touches the balances
// and totals, which other desks' postings move.
void FrmContaCorrente::preencheLinha(db::Recordset& rs, bool nova) {
    gravaColunas(rs, colunas(*this), nova, nullptr);
    rs[QStringLiteral("saldoinicial")] = Zero;
    if (!nova) return;
    // A new account's reconciled balance starts at its opening one.
    rs[QStringLiteral("saldocatual")] = rs[QStringLiteral("saldocinicial")].value();
    for (const char* zerado : {"saldoatual", "totaldebito", "totalcredito"}) rs[QString::fromLatin1(zerado)] = Zero;
}

// The account is sought again inside the write: another desk may register
// the same account while this one is typed.
void FrmContaCorrente::CmdGravar_Click() {
    if (!permite(&Session::PermiteIncluir)) return;
    if (!validaCampos(true)) return;
    const ChaveConta chave = chaveNaTela();
    const Gravacao gravacao = gravaRegistroNovo(
        contas(), [this](db::Recordset& rs) { preencheLinha(rs, true); },
        QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."),
        {}, [this, chave] { return !contaGravada(chave); });
    if (gravacao == Gravacao::Recusada) {
        mensagem(QStringLiteral("Atenção!!! Você esta tentando gravar uma conta já cadastrado no sistema com o mesmo nº "
                                "do banco e de agência. VERIFIQUE!!!"),
                 16, true);
        encerraComando();
        return;
    }
    if (gravacao == Gravacao::Gravada) entregaConta();
}

// The bank and agency kept unread while another desk held the file, or
// deleted since they were shown, store no account: leaving their boxes drops
// such a code without a word, so the save says what Enter asks of it.
void FrmContaCorrente::exigeCodigosProprios() { chaves_->exigeCadastradosComoPergunta(); }

// A seek whose failure is left to the caller, as it runs inside a write.
bool FrmContaCorrente::contaGravada(const ChaveConta& chave) {
    contas().setIndex(QStringLiteral("ContaCorrente3"));
    contas().seek({chave.banco, chave.agencia, chave.conta});
    return !contas().noMatch();
}

// A change acts on the account shown, read again and compared with what was
// shown inside the write: another desk may have changed or deleted it
// meanwhile, and what was typed then stays on screen.
void FrmContaCorrente::CmdAlterar_Click() {
    if (!permite(&Session::PermiteAlterar)) return;
    if (!validaCampos(false)) return;
    const ChaveConta naTela = chaveNaTela();
    if (!mesmaChave(contaMostrada(), naTela)) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo do banco ou da agência e "
                                "tentar fazer modificações ou exclusão no mesmo registro."),
                 16);
        encerraComando();
        return;
    }
    const AlteracaoDaMostrada alteracao = alteraMostrada(
        contas(), QStringLiteral("ContaCorrente3"), mostrada_, [this](db::Recordset& rs) { preencheLinha(rs, false); },
        Entrada::Registro, [&] {
            // The index finds the key whatever its letter case; the
            // stored bank and agency must be the very ones on screen.
            return contas()[QStringLiteral("codigo")].toString() == naTela.banco &&
                   contas()[QStringLiteral("agencia")].toString() == naTela.agencia;
        });
    if (alteracao == AlteracaoDaMostrada::Feita) {
        entregaConta();
        return;
    }
    if (alteracao != AlteracaoDaMostrada::Recusada) return;
    mensagem(QStringLiteral("Atenção!!! Você esta tentando gravar o código de uma conta já cadastrado no sistema. "
                            "VERIFIQUE!!!"),
             16, true);
    encerraComando();
}

bool FrmContaCorrente::mesmaChave(const ChaveConta& a, const ChaveConta& b) {
    return !a.conta.isEmpty() && a.banco == b.banco && a.agencia == b.agencia && a.conta == b.conta;
}

FrmContaCorrente::ChaveConta FrmContaCorrente::contaMostrada() const {
    const QVariantList& chave = mostrada_.chave();
    if (chave.size() != 3) return {};
    return {chave[0].toString(), chave[1].toString(), chave[2].toString()};
}

void FrmContaCorrente::entregaConta() {
    Sessao().CodigoSelecionadoContaCorrente = TxtConta->text();
    Sessao().CodigoSelecionadoBanco.clear();
    Sessao().CodigoSelecionadoAgencia.clear();
    encerraComando();
}

void FrmContaCorrente::CmdExcluir_Click() {
    if (!permite(&Session::PermiteExcluir)) return;
    const ChaveConta chave{CodigoDaCaixa(*TxtBanco), TxtAgencia->text().trimmed(), TxtConta->text().trimmed()};
    const Resposta movimentada = temLancamentos(chave);
    if (movimentada == Resposta::SemResposta) return;
    if (movimentada == Resposta::Encontrado) {
        mensagem(ContaMovimentada, 16, true);
        encerraComando(true);
        return;
    }
    if (!confirmaExclusao()) {
        setEstado(EstadoRegistro::Ocioso);
        LimpaCamposFoco();
        return;
    }
    if (TxtBanco->text().isEmpty() || TxtAgencia->text().isEmpty()) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar o codigo e tentar fazer modificações ou exclusão "
                                "no mesmo registro."),
                 16);
        encerraComando(true);
        return;
    }
    // The boxes typed over since the account was shown delete nothing; one
    // another desk deleted meanwhile is told so by the delete.
    if (!mesmaChave(contaMostrada(), chaveNaTela())) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode modificar o codigo do banco ou da agência e tentar fazer "
                                "modificações ou exclusão no mesmo registro."),
                 16);
        encerraComando(true);
        return;
    }
    excluiConta();
}

Resposta FrmContaCorrente::temLancamentos(const ChaveConta& chave) {
    return procura(lancamentos_, QStringLiteral("Lancamento6"), {chave.banco, chave.agencia, chave.conta});
}

// An entry another desk posts while the user answers must not lose its
// account: the test for entries, the comparison with the account shown and
// the delete are one write.
void FrmContaCorrente::excluiConta() {
    const ChaveConta chave = contaMostrada();
    bool movimentada = false;
    const bool excluida = excluiMostrada(contas(), QStringLiteral("ContaCorrente3"), mostrada_, Entrada::Registro, [&] {
        lancamentos_.setIndex(QStringLiteral("Lancamento6"));
        lancamentos_.seek({chave.banco, chave.agencia, chave.conta});
        movimentada = !lancamentos_.noMatch();
        return !movimentada;
    });
    // Changed meanwhile or not deleted (a busy file among them), the account
    // stays on screen.
    if (!excluida && !movimentada) return;
    if (movimentada) mensagem(ContaMovimentada, 16, true);
    setEstado(EstadoRegistro::Ocioso);
    LimpaCamposFoco();
}

void FrmContaCorrente::CmdLimpar_Click() {
    setEstado(EstadoRegistro::Ocioso);
    Sessao().CodigoSelecionadoBanco.clear();
    Sessao().CodigoSelecionadoAgencia.clear();
    LimpaCampos();
}
