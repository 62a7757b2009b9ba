#include "contacts/FrmRecibo.h"

#include "core/BancoDados.h"
#include "core/CpfCnpj.h"
#include "core/Extenso.h"
#include "core/Formatacao.h"
#include "core/ValidaData.h"
#include "platform/ui/AmountBox.h"
#include "platform/db/Error.h"
#include "platform/report/Formula.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaQueCompleta.h"
#include "registries/EventosDaCaixa.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"
#include "shell/VisRelatorio.h"

#include <QApplication>
#include <QDate>
#include <QTextCursor>
#include <type_traits>

namespace {

constexpr int LarguraCodigo = 5;
constexpr int LarguraCpf = 1755;
constexpr int LarguraCnpj = 2175;
const QString DataVazia = QStringLiteral("__/__/____");
// A CPF or CNPJ kept with blanks where its digits go holds no number.
const QString CpfEmBranco = QStringLiteral("   .   .   -  ");
const QString CnpjEmBranco = QStringLiteral("  .   .   /    -  ");

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmRecibo"), .titulo = QStringLiteral("Recibo"),
            .largura = 10440, .altura = 5280, .topoBotoes = 4800,
            .dicaJanela = QStringLiteral("Tela para cadastramento de recibos."),
            .dicaFechar = QStringLiteral("Fecha a janela atual."),
            .imprime = true,
            .nomesDoNumero = {QStringLiteral("número"), QStringLiteral("Este recibo foi gravado")}};
}

// Payer and receiver names complete from both names of the stored receipts.
QStringList NomesDosRecibos(const QString& prefixo) {
    const db::Database& banco = Sessao().BancoDados;
    QStringList nomes = NomesComPrefixo(banco, QStringLiteral("Recibo"), QStringLiteral("Nome"), prefixo) +
                        NomesComPrefixo(banco, QStringLiteral("Recibo"), QStringLiteral("Nome2"), prefixo);
    std::sort(nomes.begin(), nomes.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
    });
    return nomes;
}

// The amount as the box shows it, "1.234,50"; empty when the text is no amount.
QString ValorFormatado(const QString& texto) {
    const std::optional<Currency> valor = Currency::parse(texto);
    return valor ? valor->toString(2) : QString();
}

bool SemValor(const QString& texto) { return texto.isEmpty() || texto == QStringLiteral("0,00"); }

}  // namespace

FrmRecibo::FrmRecibo(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    numeraPor(QStringLiteral("Recibo"), QStringLiteral("Codigo"), LarguraCodigo, TxtCodigo);
    ligaEventos();
}

FrmRecibo::~FrmRecibo() = default;

void FrmRecibo::criaControles() {
    Label1 = criaRotulo(Frame1, QStringLiteral("Nº Recibo"), 240, 300, 1100);
    TxtCodigo = criaCaixa(Frame1, QStringLiteral("TxtCodigo"), LarguraCodigo,
                          QStringLiteral("Digite o codigo do recibo ou Pressione <Enter> p/ sequencial aleatória."),
                          1440, 270, 735);
    cmdPesquisa = criaBotaoPesquisa(Frame1, QStringLiteral("cmdPesquisa"), QString(), 2190, 270);
    Label2 = criaRotulo(Frame1, QStringLiteral("Data"), 3000, 300, 600);
    TxtData = criaMascara(Frame1, QStringLiteral("TxtData"), QStringLiteral("##/##/####"), 3660, 270, 1215);
    CmdCalendario2 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdCalendario2"),
                                       QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), 4890, 270);

    Label3 = criaRotulo(Frame1, QStringLiteral("Recebi(emos) de"), 240, 720, 1300);
    TxtCliente = CriaCaixaQueCompleta(Frame1, QStringLiteral("TxtCliente"), 60, NomesDosRecibos);
    ui::setHint(*TxtCliente, QStringLiteral("Digite aqui o nome do pagador."));
    ui::setGeometryTwips(*TxtCliente, 1440, 690, 6435, 315);
    SSCommand2 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand2"),
                                   QStringLiteral("Abre uma janela de consulta de nomes."), 7890, 690);
    Label4 = criaRotulo(Frame1, QStringLiteral("Endereço"), 240, 1140, 1100);
    TxtEndereco = criaCaixa(Frame1, QStringLiteral("TxtEndereco"), 70, QStringLiteral("Digite aqui o endereço."), 1440,
                            1110, 7455);

    Label5 = criaRotulo(Frame1, QStringLiteral("Valor R$"), 240, 1560, 1100);
    // Wide enough for the widest amount its ten characters take, 12.345.678,90;
    // the words beside it keep their right edge.
    TxtValor = criaCaixa(Frame1, QStringLiteral("TxtValor"), 10, QStringLiteral("Digite aqui o valor do recibo."), 1440,
                         1530, 1515);
    TxtValor->setAlignment(Qt::AlignRight);
    LblValor = criaRotuloDeDados(Frame1, QStringLiteral("LblValor"), 3060, 1530, 7020);
    LblValor->setWordWrap(true);
    ui::setGeometryTwips(*LblValor, 3060, 1530, 7020, 420);

    Label6 = criaRotulo(Frame1, QStringLiteral("Proveniente de"), 240, 2010, 1200);
    TxtProveniente = new ui::MultiLineTextBox(Frame1);
    TxtProveniente->setObjectName(QStringLiteral("TxtProveniente"));
    TxtProveniente->setEnterLeaves(true);
    ui::setHint(*TxtProveniente, QStringLiteral("Digite aqui a proveniência do pagamento."));
    ui::setGeometryTwips(*TxtProveniente, 1440, 1980, 8640, 735);

    Label7 = criaRotulo(Frame1, QStringLiteral("Recebedor"), 240, 2850, 1100);
    TxtNome2 = CriaCaixaQueCompleta(Frame1, QStringLiteral("TxtNome2"), 60, NomesDosRecibos);
    ui::setHint(*TxtNome2, QStringLiteral("Digite aqui o nome do recebedor."));
    ui::setGeometryTwips(*TxtNome2, 1440, 2820, 6435, 315);
    SSCommand1 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand1"),
                                   QStringLiteral("Abre uma janela de consulta de nomes."), 7890, 2820);
    Label8 = criaRotulo(Frame1, QStringLiteral("Endereço"), 240, 3270, 1100);
    TxtEndereco2 = criaCaixa(Frame1, QStringLiteral("TxtEndereco2"), 70, QStringLiteral("Digite aqui o endereco."),
                             1440, 3240, 7455);
    for (ui::TextBox* caixa : {TxtEndereco, TxtEndereco2}) {
        caixa->setCaseMode(ui::TextBox::CaseMode::Proper);
        caixa->setDiscardLeadingSpace(true);
    }

    Label12 = criaRotuloDeDados(Frame1, QStringLiteral("Label12"), 240, 3690, 1100);
    Label12->setText(QStringLiteral("CPF/CNPJ"));
    ui::setHint(*Label12, QStringLiteral("Digite aqui o nº do C.N.P.J. ou o C.P.F. do recebedor."));
    OptCpf = criaOpcao(Frame1, QStringLiteral("OptCpf"), QStringLiteral("CPF"),
                       QStringLiteral("Clique aqui p/ habilitar a digitação de pessoa física."), 1440, 3660, 735);
    OptCnpj = criaOpcao(Frame1, QStringLiteral("OptCnpj"), QStringLiteral("CNPJ"),
                        QStringLiteral("Clique aqui p/ habilitar a digitação de pessoa jurídica."), 2220, 3660, 855);
    TxtCnpj = criaMascara(Frame1, QStringLiteral("TxtCnpj"), MascaraCpf, 3180, 3660, LarguraCpf);
    OptCpf->setChecked(true);

    ChkLogo = new ui::CheckBox(Frame1);
    ChkLogo->setObjectName(QStringLiteral("ChkLogo"));
    ChkLogo->setText(QStringLiteral("Imprimir recibo com logomarca"));
    ChkLogo->setChecked(true);
    ui::setGeometryTwips(*ChkLogo, 5640, 3660, 3300, 315);

    // The lookup and calendar buttons are reached by the mouse; Enter runs along the boxes.
    for (ui::CommandButton* botao : {cmdPesquisa, CmdCalendario2, SSCommand1, SSCommand2})
        botao->setFocusPolicy(Qt::ClickFocus);
    ordenaTabulacao(ordemDeEntrada(colunas()));
}

// A receipt is filled from the top down: a box entered too early hands the
// focus to the box it needs. The logo choice is only printing's, kept in no column.
ColunasDoRegistro FrmRecibo::colunas() const {
    return {
        colunaDe::texto("Codigo", TxtCodigo).enterDaJanela(),
        colunaDe::botao(cmdPesquisa),
        colunaDe::data("Data", TxtData).enterDaJanela(),
        colunaDe::botao(CmdCalendario2),
        colunaDe::texto("Nome", TxtCliente).portao(TxtData).enterDaJanela(),
        colunaDe::botao(SSCommand2),
        colunaDe::texto("Endereco", TxtEndereco).portao(TxtCliente).enterDaJanela(),
        colunaDe::dinheiro("Valor", TxtValor).formato(Exibicao::Valor).portao(TxtCliente).enterDaJanela(),
        colunaDe::texto("Extenso", LblValor),
        colunaDe::texto("Proveniente", TxtProveniente),
        colunaDe::texto("Nome2", TxtNome2).enterDaJanela(),
        colunaDe::botao(SSCommand1),
        colunaDe::texto("Endereco2", TxtEndereco2).portao(TxtNome2).enterDaJanela(),
        colunaDe::opcao("OptCpf", OptCpf),
        colunaDe::opcao("OptCnpj", OptCnpj),
        colunaDe::texto("CpfCnpj", TxtCnpj).formato(Exibicao::ComDigito).portao(TxtCliente).enterDaJanela(),
        colunaDe::botao(ChkLogo),
    };
}

void FrmRecibo::ligaEventos() {
    using J = FrmRecibo;

    // After the base has proposed the next number: a receipt just saved is previewed.
    connect(TxtCodigo, &ui::TextBox::gotFocus, this, &J::previewDoReciboGravado);
    connect(TxtCodigo, &ui::TextBox::lostFocus, this, [this] { novoPeloCodigo(*TxtCodigo); });
    connect(&ui::MouseEvents::of(*Label2), &ui::MouseEvents::click, this,
            [this] { Mensagem->setText(QStringLiteral("Digite aqui a data de processamento do recibo.")); });

    ligaCaixa<J>(*this, TxtCliente, {.GotFocus = &J::TxtCliente_GotFocus, .KeyPress = &J::TxtCliente_KeyPress,
                                     .LostFocus = &J::TxtCliente_LostFocus});
    connect(TxtCliente, &QLineEdit::textChanged, this, [this](const QString& nome) {
        if (nome.isEmpty()) TxtEndereco->clear();
    });
    ui::makeAmountBox(*TxtValor, {ui::AmountTyping::Keys::Any, true, true});
    ligaCaixa<J>(*this, TxtValor, {.KeyPress = &J::TxtValor_KeyPress, .LostFocus = &J::TxtValor_LostFocus});
    ligaCaixa<J>(*this, TxtNome2, {.KeyPress = &J::TxtNome2_KeyPress, .LostFocus = &J::TxtNome2_LostFocus});
    connect(TxtNome2, &QLineEdit::textChanged, this, [this](const QString& nome) {
        if (!nome.isEmpty()) return;
        TxtEndereco2->clear();
        TxtCnpj->setText(TxtCnpj->emptyText());
    });
    connect(OptCnpj, &QAbstractButton::toggled, this, [this](bool marcada) { aplicaDocumento(marcada); });
    for (ui::OptionButton* opcao : {OptCpf, OptCnpj}) opcaoAvancaPara(opcao, opcao == OptCpf ? static_cast<QWidget*>(OptCnpj) : TxtCnpj);
    ui::connectHandlersByName(*this);

    ligaFluxoDeEntrada(*this, colunas());
    // What the payment came from and the receiver wait for an amount other than zero.
    const auto esperaOValor = [this] {
        if (SemValor(ui::figureText(*TxtValor))) TxtValor->setFocus();
    };
    connect(TxtProveniente, &ui::MultiLineTextBox::gotFocus, this, esperaOValor);
    connect(TxtNome2, &ui::TextBox::gotFocus, this, esperaOValor);
}

// ---- loading, numbering and showing ---------------------------------------------

void FrmRecibo::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    if (!abreBanco()) {
        unload();
        return;
    }
    ImprimeRecibo.clear();
    AbreTabela();
    if (!recibos_.isOpen()) {
        unload();
        return;
    }
    limpaTela();
    centreOnScreen();
    TxtCodigo->setFocus();
}

void FrmRecibo::AbreTabela() {
    recibos_ = abreTabela(QStringLiteral("Recibo"), QStringLiteral("recibo1"));
    BuscaCodigo();
}

FrmRecibo::NomeAchado FrmRecibo::procuraNome(const QString& nome, Papel primeiro) {
    const Papel segundo = primeiro == Papel::Pagador ? Papel::Recebedor : Papel::Pagador;
    if (nome.isEmpty()) return {Resposta::NaoEncontrado, primeiro};
    for (const Papel papel : {primeiro, segundo}) {
        const QString indice = papel == Papel::Pagador ? QStringLiteral("recibo2") : QStringLiteral("recibo3");
        const Resposta resposta = procura(recibos_, indice, {nome});
        if (resposta != Resposta::NaoEncontrado) return {resposta, papel};
    }
    return {Resposta::NaoEncontrado, segundo};
}

Resposta FrmRecibo::mostraNumero(const QString& codigo) {
    const Resposta resposta = procura(recibos_, QStringLiteral("recibo1"), {codigo});
    if (resposta != Resposta::Encontrado) return resposta;
    limpaTela();
    MostraDados();
    return resposta;
}

// Fills the window from the current row, which the caller has cleared first.
// The names are written as stored: completion answers only typing.
void FrmRecibo::MostraDados() {
    Sessao().MostrandoDados = 1;
    mostraColunas(recibos_, colunas());
    // Compared: what the window shows or writes.
    mostrada_.guarda(recibos_, TxtCodigo->text(), {.so = camposDasColunas(colunas())});
    Sessao().MostrandoDados = 0;
    setEstado(EstadoRegistro::Existente);
}

// ---- clearing -------------------------------------------------------------------

// A new receipt's receiver has a CPF, and the receipt prints with the logo.
void FrmRecibo::limpaTela() {
    limpaColunas(colunas());
    OptCpf->setChecked(true);
    aplicaDocumento(false);
    ChkLogo->setChecked(true);
    mostrada_.esquece();
}

void FrmRecibo::LimpaCampos() { limpaTela(); }

void FrmRecibo::LimpaCamposFoco() {
    limpaTela();
    poeEmRepouso({TxtCodigo, TxtCliente, TxtEndereco, TxtValor, TxtData, TxtNome2, TxtEndereco2});
    TxtCodigo->setFocus();
}

// ---- the commands ---------------------------------------------------------------

bool FrmRecibo::validaCampos() {
    const struct {
        ui::TextBox* caixa;
        bool falta;
        const char* texto;
    } exigidos[] = {
        {TxtCodigo, FaltaPreencher(*TxtCodigo), "O campo do código não deve ficar vazio."},
        {TxtCliente, TxtCliente->text().isEmpty(), "O campo referente ao pagador não deve ficar vazio."},
        {TxtValor, SemValor(ui::figureText(*TxtValor)), "O campo referente ao valor do recibo não deve ficar vazio."},
        {TxtNome2, TxtNome2->text().isEmpty(), "O campo referente ao recebedor não deve ficar vazio."},
    };
    for (const auto& exigido : exigidos) {
        if (!exigido.falta) continue;
        mensagem(QString::fromUtf8(exigido.texto), 64, true);
        exigido.caixa->setFocus();
        return false;
    }
    return true;
}

void FrmRecibo::preencheLinha(db::Recordset& rs) const { gravaColunas(rs, colunas(), true, "Codigo"); }

// A number above the next one is never saved (the number box brings it back
// to the next one); a free number below it may be used again. A number that
// another desk took meanwhile is never written over: the receipt takes the
// next free one. A next number never read, or whose reading met a held file,
// is read now; still unread, it judges nothing: the write takes the number.
void FrmRecibo::CmdGravar_Click() {
    if (!julgaCodigoDeixado()) return;
    if (numeroNovo() == SemProposta) BuscaCodigo();
    if (numeroNovo() != SemProposta && TxtCodigo->text() > codigoNovo()) return;
    if (!validaCampos()) return;
    GravaDados();
}

void FrmRecibo::GravaDados() {
    const Gravacao gravacao = insere(
        recibos_, [this](db::Recordset& rs) { preencheLinha(rs); },
        [this](const db::Error& erro) {
            reportaErro(erro);
            return false;
        },
        proximoCodigoEm(*TxtCodigo));
    if (gravacao != Gravacao::Gravada) return;
    const QString numero = TxtCodigo->text();
    mensagem(QStringLiteral("Deseja imprimir o recibo?"), 36);
    const bool imprime = Sessao().MsgResposta == ui::vbYes;
    encerraComando();
    if (imprime) {
        Sessao().CodigoSelecionadoRecibo = numero;
        ReciboImprimir = numero;
        ImprimeRecibo = QStringLiteral("Sim");
    }
    if (TxtCodigo->hasFocus()) TxtCodigo->clearFocus();
    TxtCodigo->setFocus();
}

// A change acts on the receipt shown, as it was shown; its number never
// changes. A refused change keeps what was typed on screen.
void FrmRecibo::CmdAlterar_Click() {
    if (!validaCampos()) return;
    if (alteraNumerado(recibos_, QStringLiteral("recibo1"), mostrada_, *TxtCodigo,
                       [this](db::Recordset& rs) { preencheLinha(rs); }) != Alteracao::Feita)
        return;
    encerraComando();
    TxtCodigo->setFocus();
}

void FrmRecibo::CmdExcluir_Click() {
    excluiNumerado(recibos_, *TxtCodigo, QStringLiteral("recibo1"), mostrada_);
}

void FrmRecibo::CmdLimpar_Click() {
    RegistroBase::CmdLimpar_Click();
    TxtCodigo->setFocus();
}

void FrmRecibo::cmdImprimir_Click() {
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Recibo");
    relatorio.FileName = PastaBancoDados() + (ChkLogo->isChecked() ? QStringLiteral("Recibo.rpt") : QStringLiteral("Recibo2.rpt"));
    relatorio.DataFile = Sessao().BancoDados.name();
    relatorio.SelectionFormula = QStringLiteral("{Recibo.Codigo} = ") + report::quoted(mostrada_.codigo());
    relatorio.Visualizar();
}

// The receipt saved with a Yes to printing, previewed from the program's own
// definition once the window is back at the number.
void FrmRecibo::previewDoReciboGravado() {
    if (ImprimeRecibo != QStringLiteral("Sim")) return;
    ImprimeRecibo.clear();
    Sessao().CodigoSelecionadoRecibo = ReciboImprimir;
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Recibo");
    relatorio.Connect = ConexaoDosRelatorios();
    relatorio.FileName = PastaPrograma() + QStringLiteral("/recibo.rpt");
    relatorio.SelectionFormula = QStringLiteral("{Recibo.Codigo} = ") + report::quoted(ReciboImprimir);
    relatorio.Visualizar();
    ReciboImprimir.clear();
}

void FrmRecibo::cmdPesquisa_Click() {
    LimpaCampos();
    setEstado(EstadoRegistro::Ocioso);
    TxtCodigo->setText(escolheEm(QStringLiteral("PesquisaRecibo"), &Session::CodigoSelecionadoRecibo).trimmed());
    if (TxtCodigo->text().isEmpty()) {
        TxtCodigo->setFocus();
        return;
    }
    if (mostraNumero(TxtCodigo->text()) == Resposta::Encontrado) TxtCliente->setFocus();
}

void FrmRecibo::CmdCalendario2_Click() {
    const QString data = escolheEm(QStringLiteral("FrmCalen"), &Session::DataSelecionada);
    if (data.isEmpty()) return;
    TxtData->setText(data);
    TxtData->setFocus();
}

void FrmRecibo::SSCommand1_Click() {
    if (SemValor(ui::figureText(*TxtValor))) {
        TxtValor->setFocus();
        return;
    }
    TxtNome2->clear();
    TxtNome2->setText(escolheEm(QStringLiteral("PesquisaClienteRecibo"), &Session::CodigoSelecionadoCliente));
    if (TxtNome2->text().isEmpty()) {
        TxtNome2->setFocus();
        return;
    }
    const bool trouxe = trazDadosDoRecebedor(true) == Resposta::Encontrado;
    (trouxe ? static_cast<QWidget*>(TxtEndereco2) : TxtNome2)->setFocus();
}

void FrmRecibo::SSCommand2_Click() {
    if (TxtData->text() == DataVazia) {
        TxtData->setFocus();
        return;
    }
    TxtCliente->clear();
    const QString nome = escolheEm(QStringLiteral("PesquisaClienteRecibo"), &Session::CodigoSelecionadoCliente);
    TxtCliente->setText(nome);
    const NomeAchado achado = procuraNome(nome, Papel::Pagador);
    if (achado.resposta != Resposta::Encontrado) return;
    const bool pagador = achado.papel == Papel::Pagador;
    TxtCliente->setText(recibos_[pagador ? QStringLiteral("Nome") : QStringLiteral("Nome2")].toString());
    TxtEndereco->setText(recibos_[pagador ? QStringLiteral("Endereco") : QStringLiteral("Endereco2")].toString());
    TxtEndereco->setFocus();
}

void FrmRecibo::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
    if (teclaDaJanela(keyCode, {TxtData}) || keyCode != ui::vbKeyReturn) return;
    if (QApplication::focusWidget() != ChkLogo) return;
    keyCode = 0;
    focaPrimeiroHabilitado({CmdGravar, CmdAlterar, CmdLimpar});
}

// ---- the number and the date ----------------------------------------------------

// Enter: the next number for an empty box or one above it; a stored receipt
// shown; any other number kept for a new receipt.
void FrmRecibo::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    confirmaCodigoNumerado(*TxtCodigo, [this](const QString& codigo) { return mostraNumero(codigo); });
}

// A date left empty is today; one that is no date is given back to be typed again.
void FrmRecibo::TxtData_LostFocus() {
    if (TxtData->text() == DataVazia) {
        TxtData->setText(br::formatDate(QDate::currentDate()));
        return;
    }
    if (ValidaData(*TxtData)) return;
    TxtData->setText(DataVazia);
    TxtData->setFocus();
}

// ---- the payer ------------------------------------------------------------------

void FrmRecibo::TxtCliente_GotFocus() {
    if (!FaltaPreencher(*TxtCodigo)) novoPeloCodigo(*TxtCodigo);
}

Resposta FrmRecibo::trazEnderecoDoPagador() {
    const NomeAchado achado = procuraNome(CodigoDaCaixa(*TxtCliente), Papel::Pagador);
    if (achado.resposta != Resposta::Encontrado) return achado.resposta;
    if (achado.papel == Papel::Pagador) {
        TxtEndereco->setText(recibos_[QStringLiteral("Endereco")].toString());
    } else {
        TxtEndereco->setText(recibos_[QStringLiteral("Endereco2")].toString());
        TxtEndereco->setFocus();  // Enter then moves on to the amount
    }
    return achado.resposta;
}

// Enter with a name brings its address; in the empty box it opens the names
// of the receipts. A name that could not be read keeps the focus, the
// busy file told once.
void FrmRecibo::TxtCliente_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    if (!TxtCliente->text().isEmpty()) {
        if (trazEnderecoDoPagador() == Resposta::SemResposta) keyAscii = 0;
        return;
    }
    keyAscii = 0;
    SSCommand2_Click();
    if (!TxtEndereco->hasFocus()) TxtEndereco->setFocus();
}

void FrmRecibo::TxtCliente_LostFocus() {
    const NomeAchado achado = procuraNome(CodigoDaCaixa(*TxtCliente), Papel::Pagador);
    if (achado.resposta != Resposta::Encontrado) return;
    const bool pagador = achado.papel == Papel::Pagador;
    TxtEndereco->setText(recibos_[pagador ? QStringLiteral("Endereco") : QStringLiteral("Endereco2")].toString());
}

// ---- the amount and what it was for ---------------------------------------------

void FrmRecibo::mostraValor() {
    const QString valor = ValorFormatado(ui::figureText(*TxtValor));
    if (valor.isEmpty()) return;
    TxtValor->setText(valor);
    LblValor->setText(ValorPorExtenso(QVariant::fromValue(*Currency::parse(valor))).toUpper());
}

// Enter in the empty box writes 0,00 and stays: the receipt needs an amount.
void FrmRecibo::TxtValor_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    if (TxtValor->text().isEmpty()) TxtValor->setText(QStringLiteral("0,00"));
    mostraValor();
    if (SemValor(ui::figureText(*TxtValor))) keyAscii = 0;
}

void FrmRecibo::TxtValor_LostFocus() {
    if (!TxtValor->text().isEmpty()) mostraValor();
}

// Typing at the end keeps the text in proper case; an insertion elsewhere is left as typed.
void FrmRecibo::TxtProveniente_Change() {
    QTextCursor cursor = TxtProveniente->textCursor();
    const QString texto = TxtProveniente->toPlainText();
    if (!cursor.atEnd()) return;
    const QString proprio = ui::TextBox::properCase(texto);
    if (proprio == texto) return;
    const QSignalBlocker semEco(TxtProveniente);
    TxtProveniente->setPlainText(proprio);
    TxtProveniente->moveCursor(QTextCursor::End);
}

// ---- the receiver ---------------------------------------------------------------

// The other kind of number starts empty under its own mask.
void FrmRecibo::aplicaDocumento(bool cnpj) {
    TxtCnpj->setMask(cnpj ? MascaraCnpj : MascaraCpf);
    TxtCnpj->setText(TxtCnpj->emptyText());
    TxtCnpj->resize(ui::twipsToPixels(cnpj ? LarguraCnpj : LarguraCpf), TxtCnpj->height());
}

// The address, the kind and the number of an earlier receipt to the receiver;
// a number kept blank is not copied.
void FrmRecibo::copiaRecebedor() {
    TxtEndereco2->setText(recibos_[QStringLiteral("Endereco2")].toString());
    const bool cpf = recibos_[QStringLiteral("OptCpf")].toBool();
    const bool cnpj = recibos_[QStringLiteral("OptCnpj")].toBool();
    if (!cpf && !cnpj) return;
    (cnpj ? OptCnpj : OptCpf)->setChecked(true);
    aplicaDocumento(cnpj);
    const QString numero = recibos_[QStringLiteral("CpfCnpj")].toString();
    if (numero != (cnpj ? CnpjEmBranco : CpfEmBranco)) TxtCnpj->setText(numero);
}

Resposta FrmRecibo::trazDadosDoRecebedor(bool tomaNome) {
    const NomeAchado achado = procuraNome(TxtNome2->text(), Papel::Recebedor);
    if (achado.resposta != Resposta::Encontrado) return achado.resposta;
    if (achado.papel == Papel::Recebedor) {
        if (tomaNome) TxtNome2->setText(recibos_[QStringLiteral("Nome2")].toString());
        copiaRecebedor();
    } else {
        if (tomaNome) TxtNome2->setText(recibos_[QStringLiteral("Nome")].toString());
        TxtEndereco2->setText(recibos_[QStringLiteral("Endereco")].toString());
    }
    return achado.resposta;
}

// Enter brings what earlier receipts know of the name and goes to the
// address; in the empty box it opens the names of the receipts. A name that
// could not be read keeps the focus, the busy file told once.
void FrmRecibo::TxtNome2_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    const bool escolhido = TxtNome2->text().isEmpty();
    if (escolhido)
        TxtNome2->setText(escolheEm(QStringLiteral("PesquisaClienteRecibo"), &Session::CodigoSelecionadoCliente));
    if (trazDadosDoRecebedor(escolhido) == Resposta::SemResposta) return;
    TxtEndereco2->setFocus();
}

void FrmRecibo::TxtNome2_LostFocus() { trazDadosDoRecebedor(false); }

void FrmRecibo::TxtCnpj_LostFocus() { aceitaDocumento(*TxtCnpj); }
