/*
 * Builds the fields of the ledger entry window, ties them to the registry columns they stand for
 * and leads the user from box to box. criaControles makes the boxes whose pointers colunas,
 * ligaEventos, ligaCampos and criaCaixas use, so it has to run before them. Enter moves forward
 * through the form, while focus handlers send the user back to an earlier box that is still blank.
 * The boxes of the person responsible belong to one mode, and the code tests TxtAutoriza to know
 * whether they are there. Customer, person responsible and history are each searched by a box
 * object made in criaCaixas, and the history found settles GeraContasReceber before the instalment
 * boxes are set up.
 */
#include "core/Calendario.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/ValidaData.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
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
#include "receivables/FrmLancCliente.h"
#include "registries/CaixaQueCompleta.h"
#include "registries/LinhasDoLancamento.h"
#include "registries/Numeracao.h"
#include "registries/NumeroDigitado.h"

#include <QApplication>

#include <algorithm>

// The fields of the customer ledger entry: code, customer, person
// responsible, history, dates, instalments, amount and observation.

namespace {

// This width is both the length limit of the code box and the width codes are brought to by
// CodigoDigitado and CodigoDaProposta, so the two uses have to change together.
constexpr int DigitosCodigo = 6;
constexpr int DigitosCliente = 4;
constexpr int DigitosAutorizador = 3;
constexpr int DigitosHistorico = 3;
// Step in twips from one row to the next; with boxes 315 high it leaves 105 between rows.
constexpr int Linha = 420;
constexpr int EsquerdaCaixa = 1800;

// A masked box with nothing typed holds the blank text of its mask, so it is compared with
// emptyText() and not tested for an empty string.
bool vazia(const ui::MaskEdBox& data) { return data.text() == data.emptyText(); }

// Consumes Enter by zeroing the key through the reference and tells the caller it may move on;
// other keys pass unchanged.
bool enter(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return false;
    keyAscii = 0;
    return true;
}

// The count "01" to "12"; anything else is no count of instalments.
bool parcelaValida(const QString& texto) { return texto > QStringLiteral("00") && texto <= QStringLiteral("12"); }

// Pads to two digits because parcelaValida compares texts, not numbers: "9" would sort after "12"
// and be refused, while "09" is accepted. Text that is no number comes back as it was, for the
// caller to judge.
QString doisDigitos(const QString& texto) {
    return br::isNumeric(texto) ? FormataCodigo(qint64(br::parseNumber(texto).value_or(0)), 2) : texto;
}

// Shared by the Enter and the focus-leaving checks of the count, so both refuse in the same words.
const QString MensagemParcela = QStringLiteral("Por favor, digite um valor maior que '0' e menor ou igual a '12'.");

}  // namespace

// Walks `topo` down the window row by row. The lambdas below capture it by reference, so the
// widgets of a row have to be made before `topo += Linha` moves to the next one.
void FrmLancCliente::criaControles() {
    ui::setGeometryTwips(*Frame1, 120, 120, janela().largura - 1440, janela().altura - 720);
    ui::setGeometryTwips(*Mensagem, 120, janela().altura - 480, janela().largura - 240, 255);
    const struct {
        ui::CommandButton* botao;
        // Held as UTF-8 bytes and decoded with fromUtf8 below, since the hints carry accented
        // letters.
        const char* legenda;
        const char* dica;
    } botoes[] = {
        {CmdGravar, "&Grava", "Grava o registro contido nos campos."},
        {CmdAlterar, "&Altera", "Grava as alterações realizadas no registro."},
        {CmdExcluir, "&Exclui", "Exclui o registro contido nos campos."},
        {CmdLimpar, "&Limpa", "Limpa os campos da tela."},
        {CmdFechar, "Fecha", "Fecha a janela atual."},
    };
    // The five buttons stack 480 apart down the right side, at 240, 720, 1200, 1680 and 2160.
    int topo = 240;
    for (const auto& b : botoes) {
        b.botao->setText(QString::fromUtf8(b.legenda));
        ui::setHint(*b.botao, QString::fromUtf8(b.dica));
        ui::setGeometryTwips(*b.botao, janela().largura - 1200, topo, 1080, 375);
        topo += 480;
    }

    // The counter starts over here for the rows of fields.
    topo = 300;
    // From 180 and 1600 wide, a label ends at 1780, just short of the boxes at EsquerdaCaixa.
    auto rotulo = [this, &topo](const QString& texto) { criaRotulo(Frame1, texto, 180, topo + 30, 1600); };
    auto caixa = [this, &topo, &rotulo](const QString& texto, const QString& nome, int maximo, int largura,
                                        const QString& dica) {
        rotulo(texto);
        ui::TextBox* c = criaCaixa(Frame1, nome, maximo, dica);
        ui::setGeometryTwips(*c, EsquerdaCaixa, topo, largura, 315);
        return c;
    };
    // The width is whatever remains up to 120 twips inside the right edge of the frame, so a
    // larger `esquerda` gives a narrower label.
    auto descricao = [this, &topo](const QString& nome, int esquerda) {
        ui::Label* l = criaRotuloDeDados(Frame1, nome, esquerda, topo + 30, janela().largura - 1560 - esquerda);
        return l;
    };

    TxtControle = caixa(QStringLiteral("Código.......:"), QStringLiteral("TxtControle"), DigitosCodigo, 900,
                        QStringLiteral("Digite o código de controle ou pressione <Enter> para gerar um código sequencial."));
    topo += Linha;
    TxtCliente = caixa(QStringLiteral("Cliente......:"), QStringLiteral("TxtCliente"), DigitosCliente, 600,
                       QStringLiteral("Digite aqui o código do cliente."));
    CmdCliente = criaBotaoPesquisa(Frame1, QStringLiteral("CmdCliente"),
                                   QStringLiteral("Abre uma janela de consulta de clientes cadastrados."), 2460, topo);
    TxtDescCliente = CriaCaixaQueCompleta(Frame1, QStringLiteral("TxtDescCliente"), 40, QStringLiteral("Clientes"),
                                          QStringLiteral("Nome"));
    TxtDescCliente->setLeaveColours(ui::TextBox::LeaveColours::System);
    ui::setHint(*TxtDescCliente, QStringLiteral("Digite aqui o nome do cliente ou pressione <Enter> para consultar."));
    ui::setGeometryTwips(*TxtDescCliente, 2880, topo, janela().largura - 4560, 315);
    topo += Linha;
    // Without this row the ones below move up by one step, and TxtAutoriza is not set here. Code
    // elsewhere has to test that pointer before using it.
    if (modo_ == Modo::Ficha) {
        TxtAutoriza = caixa(QStringLiteral("Responsável..:"), QStringLiteral("TxtAutoriza"), DigitosAutorizador, 600,
                            QString());
        CmdAutoriza = criaBotaoPesquisa(Frame1, QStringLiteral("CmdAutoriza"), QString(), 2460, topo);
        LblDescAutoriza = descricao(QStringLiteral("LblDescAutoriza"), 2880);
        topo += Linha;
    }
    TxtHistorico = caixa(QStringLiteral("Histórico....:"), QStringLiteral("TxtHistorico"), DigitosHistorico, 600,
                         QString());
    TxtHistorico->setDiscardLeadingSpace(true);
    CmdHistorico = criaBotaoPesquisa(Frame1, QStringLiteral("CmdHistorico"), QString(), 2460, topo);
    LblDescHistorico = descricao(QStringLiteral("LblDescHistorico"), 2880);
    topo += Linha;
    rotulo(QStringLiteral("Processamento:"));
    TxtData = criaMascara(Frame1, QStringLiteral("TxtData"), QStringLiteral("##/##/####"), EsquerdaCaixa, topo, 1215);
    CmdData = criaBotaoPesquisa(Frame1, QStringLiteral("CmdData"),
                                QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), 3060, topo);
    topo += Linha;
    TxtParcela = caixa(QStringLiteral("Qtd. de Parcelas:"), QStringLiteral("TxtParcela"), 2, 450,
                       QStringLiteral("Informe a qtd. de parcelas para este lançamento."));
    TxtParcela->setAlignment(Qt::AlignCenter);
    topo += Linha;
    rotulo(QStringLiteral("Vencimento...:"));
    TxtVencimento = criaMascara(Frame1, QStringLiteral("TxtVencimento"), QStringLiteral("##/##/####"), EsquerdaCaixa,
                                topo, 1215);
    CmdVencimento = criaBotaoPesquisa(Frame1, QStringLiteral("CmdVencimento"), QString(), 3060, topo);
    // The days between due dates matter for more than one instalment. TxtParcela_KeyPress shows
    // this label and its box for a count above "01", and avancaDoVencimento skips the box while it
    // is hidden.
    LblQtdParcelas = criaRotulo(Frame1, QStringLiteral("Qtd. Dias p/ demais Parcelas:"), 3600, topo + 30, 2700);
    LblQtdParcelas->setObjectName(QStringLiteral("LblQtdParcelas"));
    TxtQtdParcelas = criaCaixa(Frame1, QStringLiteral("TxtQtdParcelas"), 2,
                               QStringLiteral("Informe a quantidade de dias para vencimento das demais parcelas."));
    TxtQtdParcelas->setAlignment(Qt::AlignCenter);
    ui::setGeometryTwips(*TxtQtdParcelas, 6360, topo, 450, 315);
    topo += Linha;
    TxtValor = caixa(QStringLiteral("Valor........:"), QStringLiteral("TxtValor"), 10, 1500,
                     QStringLiteral("Digite aqui o valor do documento."));
    TxtValor->setAlignment(Qt::AlignRight);
    topo += Linha;
    TxtObservacao = caixa(QStringLiteral("Observações:"), QStringLiteral("TxtObservacao"), 32767,
                          janela().largura - 3360, QStringLiteral("Digite aqui quaisquer informações sobre o lançamento."));
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtObservacao->setDiscardLeadingSpace(true);

    // The tab order is taken from the column list, whose entries hold the control pointers, so
    // this comes after the last control is made.
    ordenaTabulacao(ordemDeEntrada(colunas()));
}

// The order of the entries is also the order of entry, since criaControles derives the tab order
// from it. Buttons stand in the list for that order alone, and the entries given by avulsa or with
// a null name have a box but no column of this registry.
ColunasDoRegistro FrmLancCliente::colunas() const {
    ColunasDoRegistro c = {
        colunaDe::codigo("Codigo", TxtControle).guarda(Guarda::Mostrado),
        colunaDe::codigo("Cliente", TxtCliente),
        colunaDe::botao(CmdCliente),
        colunaDe::texto("DescCliente", TxtDescCliente),
        colunaDe::codigo("Historico", TxtHistorico),
        colunaDe::botao(CmdHistorico),
        colunaDe::texto("DescHistorico", LblDescHistorico),
        colunaDe::data("Processamento", TxtData),
        colunaDe::botao(CmdData),
        // The count, the first due date and the days between are the notes'.
        colunaDe::avulsa(TxtParcela),
        colunaDe::data(nullptr, TxtVencimento),
        colunaDe::botao(CmdVencimento),
        colunaDe::avulsa(TxtQtdParcelas),
        colunaDe::dinheiro("Valor", TxtValor),
        colunaDe::texto("Observacoes", TxtObservacao),
    };
    // Only the ledger window names the person responsible: elsewhere its
    // boxes do not exist.
    if (TxtAutoriza) {
        // Found by its control and not by a fixed position, so rows may be added above without
        // upsetting it. The iterator is used at once, as the insertion invalidates it.
        const auto historico =
            std::find_if(c.begin(), c.end(), [this](const ColunaDoRegistro& l) { return l.controle == TxtHistorico; });
        c.insert(historico, {
            colunaDe::codigo("Responsavel", TxtAutoriza).guarda(Guarda::Mostrado),
            colunaDe::botao(CmdAutoriza),
            colunaDe::texto("DescResponsavel", LblDescAutoriza),
        });
    }
    // A window handed an amount starts at the date.
    if (modo_ == Modo::Clientes) {
        // Searched after the insertion above, which may have moved the entries.
        const auto data =
            std::find_if(c.begin(), c.end(), [this](const ColunaDoRegistro& l) { return l.controle == TxtData; });
        // Brings the date to the front and shifts what stood before it one place on: A, B, date, C
        // becomes date, A, B, C.
        std::rotate(c.begin(), data, data + 1);
    }
    return c;
}

// Most rules hang on gotFocus: a box reached too early hands the focus to the one it depends on.
// Several test isEnabled first, since Qt ignores setFocus on a disabled widget and a box that
// cannot be filled must not be waited for.
void FrmLancCliente::ligaEventos() {
    // Bound to textChanged and not to the keys alone, so that pasted text and text set by code are
    // checked too.
    for (ui::TextBox* numero : {TxtControle, TxtQtdParcelas})
        connect(numero, &QLineEdit::textChanged, this, [numero] { apagaSeNaoForNumero(*numero); });

    // The history decides whether instalments are asked for, so it has to be known before the
    // date.
    connect(TxtData, &ui::TextBox::gotFocus, this, [this] {
        if (TxtHistorico->text().isEmpty() && TxtHistorico->isEnabled()) TxtHistorico->setFocus();
    });
    // With everything blank and enabled, the focus falls back along a chain of these handlers: due
    // date, count, processing date, history.
    connect(TxtVencimento, &ui::TextBox::gotFocus, this, [this] {
        if (TxtParcela->text().isEmpty() && TxtParcela->isEnabled())
            TxtParcela->setFocus();
        else if (vazia(*TxtData))
            TxtData->setFocus();
    });
    for (ui::MaskEdBox* data : {TxtData, TxtVencimento})
        connect(data, &ui::TextBox::lostFocus, this, [this, data] {
            // A blank date may be left, so the user is not held in the box. A date ValidaData
            // refuses is blanked before the focus returns, which lets the next attempt to leave
            // pass as blank.
            if (vazia(*data) || ValidaData(*data)) return;
            data->setText(data->emptyText());
            data->setFocus();
        });

    connect(TxtParcela, &ui::TextBox::gotFocus, this, [this] {
        if (vazia(*TxtData)) TxtData->setFocus();
    });
    // Pads what was left without Enter: "5" becomes "05", and a blank box stays blank.
    connect(TxtQtdParcelas, &ui::TextBox::lostFocus, this, [this] {
        if (!TxtQtdParcelas->text().isEmpty()) TxtQtdParcelas->setText(doisDigitos(TxtQtdParcelas->text()));
    });

    protegeEntrada(TxtValor, {TxtCliente});
    ui::makeAmountBox(*TxtValor, {ui::AmountTyping::Keys::DigitsOnly, true, true});
    connect(TxtObservacao, &ui::TextBox::gotFocus, this, [this] {
        // The observation waits for the person responsible where one is entered, otherwise for the
        // processing date. The cast gives both branches of the conditional one pointer type.
        QWidget* antes = TxtAutoriza ? static_cast<QWidget*>(TxtAutoriza) : TxtData;
        const bool falta = TxtAutoriza ? TxtAutoriza->text().isEmpty() : vazia(*TxtData);
        if (falta && antes->isEnabled()) antes->setFocus();
    });
    ui::connectHandlersByName(*this);
}

// The customer's name waits for the code of the entry; a disabled code box is passed over, as it
// could not take the focus.
void FrmLancCliente::ligaCampos() {
    connect(TxtDescCliente, &ui::TextBox::gotFocus, this, [this] {
        if (TxtControle->text().isEmpty() && TxtControle->isEnabled()) TxtControle->setFocus();
    });
}

// The customer's code box shows the name in the name box, which finds
// customers by name too; Enter in the empty code box goes there. The person
// responsible exists only where the entry names one: it waits for the
// customer, and the history for it. The lookup and the registry
// leave the variable empty, but for the history's lookup on Enter, which
// leaves the history it handed back. A history found as its box is left, or
// through the button, applies its rule.
void FrmLancCliente::criaCaixas() {
    // Holds the table, the column and the refusal for codes typed in TxtControle;
    // TxtControle_LostFocus turns to it when a code could not be read.
    numeroDigitado_ = std::make_unique<NumeroDigitado>(
        *TxtControle, NumeroDigitado::Serie{.tabela = QStringLiteral("LancCliente"), .campo = QStringLiteral("Codigo"),
                                            .recusa = QStringLiteral("Atenção!!! Já existe um lançamento com este código.")});
    const ConfiguracaoCaixa cliente{
        .tabela = QStringLiteral("Clientes"), .indice = QStringLiteral("Cliente1"), .campo = QStringLiteral("Nome"),
        .largura = DigitosCliente, .pesquisa = QStringLiteral("PesquisaCliente"),
        .variavel = &Session::CodigoSelecionadoCliente, .cadastro = QStringLiteral("FrmCliente"),
        .pergunta = QStringLiteral("Atenção!!! Este cliente não está cadastrado. Deseja cadastrar?"),
        .recusa = QStringLiteral("Atenção!!! Este cliente não está cadastrado."),
        .dicaCaixa = QStringLiteral("Digite aqui o código do cliente."),
        .dicaBotao = QStringLiteral("Abre uma janela de consulta de clientes cadastrados."),
        .esvaziaAposUso = true};
    // The last two arguments are the box this one waits for, none for the customer, and the box
    // that follows it.
    cliente_ = CaixaDaLinha({.caixa = TxtCliente, .botao = CmdCliente, .nome = TxtDescCliente}, cliente, nullptr,
                            TxtAutoriza ? static_cast<QWidget*>(TxtAutoriza) : TxtHistorico);
    cliente_->vaziaVaiPara = TxtDescCliente;
    if (TxtAutoriza) {
        // Starts from the common settings and changes a local copy, so other users of
        // CaixaDoAutorizador keep theirs.
        ConfiguracaoCaixa autorizador = CaixaDoAutorizador();
        autorizador.pergunta = QStringLiteral("Atenção!!! Este autorizador não está cadastrado. Deseja cadastrar?");
        autorizador.recusa = QStringLiteral("Atenção!!! Este autorizador não está cadastrado.");
        autorizador.saiSemAviso = false;
        autorizador.esvaziaAposUso = true;
        autoriza_ = CaixaDaLinha({.caixa = TxtAutoriza, .descricao = LblDescAutoriza,
                                  .botao = CmdAutoriza}, autorizador, TxtCliente,
                                 TxtHistorico);
        autoriza_->anterior = TxtCliente;
    }
    ConfiguracaoCaixa historico = CaixaDoHistorico();
    historico.pergunta = QStringLiteral("Atenção!!! Este historico não está cadastrado. Deseja cadastrar?");
    historico.recusa = QStringLiteral("Atenção!!! Este historico não está cadastrado.");
    historico.saiSemAviso = false;
    historico.letraEsvazia = true;
    historico.esvaziaAposUso = true;
    historico.pesquisaDeixaResposta = true;
    // In windows without a person responsible TxtAutoriza is null, the same value the customer is
    // given above for waiting on nothing.
    historico_ = CaixaDaLinha({.caixa = TxtHistorico, .descricao = LblDescHistorico,
                               .botao = CmdHistorico}, historico, TxtAutoriza, TxtData);
    historico_->anterior = TxtAutoriza;
    // Run once a history is found, because the rule reads the Tipo of the record that the box has
    // just found.
    historico_->aoEncontrar = [this] { aplicaRegraHistorico(); };
}

// ---- the code ---------------------------------------------------------------------------------

// Entering the code box always starts a new entry under the next free code.
void FrmLancCliente::TxtControle_GotFocus() {
    // Clearing comes first, so that the proposal written next is not wiped with the other fields.
    LimpaCampos();
    escreveProposta(*TxtControle, CodigoDaProposta(BuscaCodigo(), DigitosCodigo));
    // With the proposal selected, the first digit typed replaces it, and Enter accepts it as it
    // stands.
    TxtControle->selectAll();
}

// The digit filter runs first and has to let Enter through, because the test after it still looks
// for that key.
void FrmLancCliente::TxtControle_KeyPress(int& keyAscii) {
    filtraDigitos(keyAscii);
    if (enter(keyAscii)) TxtCliente->setFocus();
}

// A stored code typed here shows its entry; a free one below the next is
// kept; one above it gives way to the next. The code proposed here, left as
// it was, stays a new entry even when another desk stored one under it
// meanwhile: the next free code takes its place.
void FrmLancCliente::TxtControle_LostFocus() {
    // Read once for two uses: to fill an empty box and to set the ceiling a typed code may not
    // pass.
    const qint64 proximo = BuscaCodigo();
    if (TxtControle->text().isEmpty()) {
        escreveProposta(*TxtControle, CodigoDaProposta(proximo, DigitosCodigo));
        return;
    }
    // Asked of the text as it stands in the box, before the next line rewrites it to six digits.
    const bool proposto = codigoProposto(TxtControle->text());
    TxtControle->setText(CodigoDigitado(TxtControle->text(), DigitosCodigo));
    // The entry already on screen keeps the changes typed over it: without this return it would be
    // sought and shown afresh each time its code box is left.
    if (!mostrada_.vazia() && TxtControle->text() == mostrada_.codigo()) return;
    const Resposta resposta =
        proposto ? Resposta::NaoEncontrado
                 : procura(TabelaLancamento, QStringLiteral("LancCliente1"), {TxtControle->text()});
    if (resposta == Resposta::Encontrado) {
        MostraDados();
        return;
    }
    // Unread, the entry may well be stored: the code stays as typed and the
    // commands as they were; the save judges it.
    if (resposta == Resposta::SemResposta) {
        // The return keeps the ceiling rule below from replacing a code that could not be looked
        // up. The handler itself is passed along as the callback.
        numeroDigitado_->naoLido([this] { TxtControle_LostFocus(); });
        return;
    }
    // With 120 as the next code, a typed 000200 becomes 000120, while a free 000115 stays.
    // SemProposta means there is no next code, so a typed code is not measured against it.
    if (proposto || (proximo != SemProposta && TxtControle->text().toLongLong() > proximo))
        escreveProposta(*TxtControle, CodigoDaProposta(proximo, DigitosCodigo));
}

// ---- the customer -----------------------------------------------------------------------------------

Resposta FrmLancCliente::mostraCliente(const QString& codigo) {
    // An empty code counts as not found without going to the registry.
    return codigo.isEmpty() ? Resposta::NaoEncontrado : cliente_->mostra(codigo);
}

// Reads the code off the record on which the search leaves TabelaClientes. Not found and unread
// both leave the code box as it was, and the caller tells them apart by the result.
Resposta FrmLancCliente::mostraClientePeloNome() {
    const Resposta resposta = procura(TabelaClientes, QStringLiteral("Cliente2"), {TxtDescCliente->text()});
    if (resposta == Resposta::Encontrado) TxtCliente->setText(TabelaClientes[QStringLiteral("Codigo")].toString());
    return resposta;
}

// This is the same step that cliente_ is given as its following box in criaCaixas; the two have to
// agree.
void FrmLancCliente::avancaDoCliente() { (TxtAutoriza ? TxtAutoriza : TxtHistorico)->setFocus(); }

// The lookup of Enter in the empty name box: a customer not found leaves
// everything as it was.
void FrmLancCliente::pesquisaClientePeloNome() {
    if (mostraCliente(cliente_->pesquisa()) == Resposta::Encontrado) avancaDoCliente();
}

// Enter on a name the registry lacks offers to register it there; the
// customer registered keeps its code selected.
void FrmLancCliente::cadastraClientePeloNome() {
    // The answer comes back in Sessao().MsgResposta and not as a return value, so it is read
    // straight away.
    mensagem(QStringLiteral("Atenção!!! Este cliente não está cadastrado. Deseja cadastrar?"), 36);
    if (Sessao().MsgResposta != ui::vbYes) {
        TxtDescCliente->clear();
        return;
    }
    // The earlier code goes before the registration window opens, so it cannot remain beside a
    // customer it does not belong to.
    TxtCliente->clear();
    const QString codigo = escolheEm(QStringLiteral("FrmCliente"), &Session::CodigoSelecionadoCliente);
    if (mostraCliente(CodigoDigitado(codigo, DigitosCliente)) == Resposta::Encontrado) avancaDoCliente();
}

// An empty name opens the lookup, a known one moves on and an unknown one offers registration.
// With no answer from the file nothing happens: the name stays and Enter can be pressed again.
void FrmLancCliente::TxtDescCliente_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) return;
    if (TxtDescCliente->text().isEmpty()) {
        pesquisaClientePeloNome();
        return;
    }
    const Resposta resposta = mostraClientePeloNome();
    if (resposta == Resposta::Encontrado)
        avancaDoCliente();
    else if (resposta == Resposta::NaoEncontrado)
        cadastraClientePeloNome();
}

void FrmLancCliente::TxtDescCliente_LostFocus() {
    // An unread file passes without a message, as nothing is known about the name; a definite "not
    // found" is reported and erased.
    if (TxtDescCliente->text().isEmpty() || mostraClientePeloNome() != Resposta::NaoEncontrado) return;
    mensagem(QStringLiteral("Atenção!!! Nenhum cliente foi encontrado com este nome."), 16);
    TxtDescCliente->clear();
    // In this mode the user is held in the name box; in the others the focus goes where it was
    // heading.
    if (modo_ == Modo::Clientes) TxtDescCliente->setFocus();
}

// ---- the history ---------------------------------------------------------------------------------

// A debit may make receivables: a new entry asks, a stored one keeps what it
// has; any other history makes none.
void FrmLancCliente::aplicaRegraHistorico() {
    if (historico_->campoEncontrado(QStringLiteral("Tipo")) == QStringLiteral("D")) {
        // An enabled CmdGravar is how a new entry is told from a stored one.
        if (CmdGravar->isEnabled()) {
            // Handles pending events, such as repaints, before the question opens over the window.
            QApplication::processEvents();
            GeraContasReceber = pergunta(QStringLiteral("Deseja gerar contas a receber para este lançamento?"));
        }
    } else {
        GeraContasReceber = false;
    }
    // Called last in either case, so that it works with the value of GeraContasReceber just
    // settled.
    habilitaParcelas();
}

// ---- dates -------------------------------------------------------------------------------------

void FrmLancCliente::avancaDaData() {
    // Disabled boxes are passed over: with the count and the due date both off, Enter on the date
    // goes straight to the amount.
    if (TxtParcela->isEnabled())
        TxtParcela->setFocus();
    else if (TxtVencimento->isEnabled())
        TxtVencimento->setFocus();
    else
        TxtValor->setFocus();
}

void FrmLancCliente::avancaDoVencimento() { (TxtQtdParcelas->isVisible() ? TxtQtdParcelas : TxtValor)->setFocus(); }

void FrmLancCliente::TxtData_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) return;
    // Enter on a blank date means today. A typed date is not checked here: moving the focus on
    // sets off the lostFocus handler, which does so.
    if (vazia(*TxtData)) TxtData->setText(br::formatDate(Clock::today()));
    avancaDaData();
}

void FrmLancCliente::TxtVencimento_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) return;
    if (vazia(*TxtVencimento)) TxtVencimento->setText(br::formatDate(Clock::today()));
    avancaDoVencimento();
}

void FrmLancCliente::CmdData_Click() {
    // The button can be clicked without the focus ever entering the date box, so the rule that the
    // history comes first is repeated here.
    if (TxtHistorico->text().isEmpty()) {
        TxtHistorico->setFocus();
        return;
    }
    // With no date taken from the calendar, the focus returns to the box instead of advancing.
    if (!EscolheData(*TxtData)) {
        TxtData->setFocus();
        return;
    }
    avancaDaData();
}

void FrmLancCliente::CmdVencimento_Click() {
    // The same fallback as in the box's own focus handler, for a click that goes straight to the
    // button.
    if (vazia(*TxtData)) {
        TxtData->setFocus();
        return;
    }
    if (!EscolheData(*TxtVencimento)) {
        TxtVencimento->setFocus();
        return;
    }
    avancaDoVencimento();
}

// ---- instalments, amount and observation ------------------------------------------------------------

void FrmLancCliente::TxtParcela_KeyPress(int& keyAscii) {
    filtraDigitos(keyAscii);
    // Enter is swallowed even on an empty box and then leads nowhere: the user has to give a count
    // to advance this way.
    if (!enter(keyAscii) || TxtParcela->text().isEmpty()) return;
    // "3" becomes "03" and passes; "0" becomes "00" and "13" stays "13", and both are refused.
    TxtParcela->setText(doisDigitos(TxtParcela->text()));
    if (!parcelaValida(TxtParcela->text())) {
        mensagem(MensagemParcela, 64, true);
        TxtParcela->clear();
        return;
    }
    // One instalment has no days between due dates, so that box is not brought up. The due date
    // itself is skipped when disabled.
    if (TxtParcela->text() == QStringLiteral("01")) {
        (TxtVencimento->isEnabled() ? static_cast<QWidget*>(TxtVencimento) : TxtValor)->setFocus();
        return;
    }
    // Shown before the due date gets the focus, because avancaDoVencimento later reads this
    // visibility to choose the next box.
    LblQtdParcelas->setVisible(true);
    TxtQtdParcelas->setVisible(true);
    TxtVencimento->setFocus();
}

// Catches a count left by Tab or mouse, which the Enter handler did not see. One already padded
// and valid goes through unchanged.
void FrmLancCliente::TxtParcela_LostFocus() {
    if (TxtParcela->text().trimmed().isEmpty()) return;
    TxtParcela->setText(doisDigitos(TxtParcela->text()));
    if (parcelaValida(TxtParcela->text())) return;
    mensagem(MensagemParcela, 64, true);
    TxtParcela->setFocus();
    TxtParcela->clear();
}

void FrmLancCliente::TxtQtdParcelas_KeyPress(int& keyAscii) {
    // Turns the point into a comma, the Brazilian decimal sign, before the box receives the key.
    if (keyAscii == '.') keyAscii = ',';
    if (!enter(keyAscii)) return;
    // Enter on a blank box writes "00", so the box does not stay empty on this path.
    TxtQtdParcelas->setText(TxtQtdParcelas->text().isEmpty() ? QStringLiteral("00") : doisDigitos(TxtQtdParcelas->text()));
    TxtValor->setFocus();
}

void FrmLancCliente::TxtValor_KeyPress(int& keyAscii) {
    // Enter on an empty amount is consumed but does not advance.
    if (enter(keyAscii) && !TxtValor->text().isEmpty()) TxtObservacao->setFocus();
}

void FrmLancCliente::TxtObservacao_KeyPress(int& keyAscii) {
    // The first enabled button takes the focus: Grava for a new entry, else Altera, with Limpa
    // when neither can be used.
    if (enter(keyAscii)) focaPrimeiroHabilitado({CmdGravar, CmdAlterar, CmdLimpar});
}
