/*
 * Records one movement on an employee's sheet: who, on whose authority, under which history, how
 * much and when. Leaving the code box decides everything that follows: a stored code is shown and
 * can be altered or deleted, any other text becomes a new entry under a free code. One list,
 * colunas, ties boxes to table fields and is reused for tab order, showing, clearing, comparing
 * and writing. The copy kept in mostrada_ says which stored movement the screen stands for, so
 * altering and deleting go by it and not by the code box. The code, name and lookup boxes work on
 * registries of their own, opened together with the movement table.
 */
#include "parties/FrmLancFuncionario.h"

#include "core/BancoDados.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/ValidaData.h"
#include "platform/ui/AmountBox.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/report/Formula.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeNome.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaQueCompleta.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/LinhasDoLancamento.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"
#include "shell/VisRelatorio.h"

namespace {

// The same index serves opening the table, seeking a code, altering and deleting; its key is the
// movement's code.
const QString Indice = QStringLiteral("LancFuncionario1");
// Numbering, the code box and the written key share this width, so they have to change together.
constexpr int DigitosCodigo = 6;
constexpr int Coluna = 1800;  // where the boxes begin, right of their captions
const QString MensagemData = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");
const QString MensagemValor = QStringLiteral("O campo referente ao valor do lançamento não deve ficar vazio.");

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmLancFuncionario"), .titulo = QStringLiteral("Lançamento Ficha Funcionário"),
            .largura = 8880, .altura = 4500, .topoBotoes = 3900,
            .dicaJanela = QStringLiteral("Tela para lançamento na ficha do funcionário."),
            .dicaFechar = QStringLiteral("Fecha a janela atual."),
            .imprime = true,
            .nomesDoNumero = NomesDeLancamento()};
}

// The lookup window and the employee window both hand the chosen code back through the session
// variable named here.
ConfiguracaoCaixa codigoDoFuncionario() {
    return {.tabela = QStringLiteral("Funcionarios"), .indice = QStringLiteral("funcionario1"),
            .campo = QStringLiteral("Nome"), .largura = 3,
            .pesquisa = QStringLiteral("PesquisaFuncionario"), .variavel = &Session::CodigoSelecionadoFuncionario,
            .cadastro = QStringLiteral("FrmFuncionario"),
            .pergunta = QStringLiteral("Atenção!!! Este funcionário não está cadastro. Deseja cadastrar?"),
            .dicaCaixa = QStringLiteral("Digite aqui o código do funcionário ou Pressione <Enter> p/ consultar."),
            .dicaBotao = QStringLiteral("Abre uma janela de consulta de funcionários cadastrados."),
            .botaoSemAnterior = true, .saiSemAviso = true};
}

// Two indexes on the same table: one finds the employee by the typed name, the other by the code
// that goes with it. The answer of the lookup comes back in the same session variable as for the
// code box.
ConfiguracaoNome nomeDoFuncionario() {
    ConfiguracaoNome c;
    c.tabela = QStringLiteral("Funcionarios");
    c.indiceNome = QStringLiteral("funcionario2");
    c.campoNome = QStringLiteral("Nome");
    c.indiceChave = QStringLiteral("funcionario1");
    c.campoChave = QStringLiteral("Codigo");
    c.largura = 3;
    c.pesquisa = QStringLiteral("PesquisaFuncionario");
    c.cadastro = QStringLiteral("FrmFuncionario");
    c.variavel = &Session::CodigoSelecionadoFuncionario;
    c.pergunta = QStringLiteral("Atenção!!! Este funcionário não está cadastro. Deseja cadastrar?");
    c.saiSemAviso = true;
    c.dica = QStringLiteral("Digite aqui o nome do funcionário ou Pressione <Enter> p/ consultar.");
    return c;
}

// A letter typed in the authoriser or history box empties it.
ConfiguracaoCaixa codigoDoAutorizador() {
    ConfiguracaoCaixa c = CaixaDoAutorizador();
    c.letraEsvazia = true;
    return c;
}

ConfiguracaoCaixa codigoDoHistorico() {
    ConfiguracaoCaixa c = CaixaDoHistorico();
    c.letraEsvazia = true;
    return c;
}

// An amount as the box shows it: at least one integer digit, two decimals,
// no thousands separator; text that is no number stays as typed.
QString valorDigitado(const QString& texto) { return EmFormaDeValor(texto, QStringLiteral("#######0.00")); }

// The movement's boxes in the order Tab goes through them, the lookup and
// calendar buttons last. The names and descriptions are the copies the
// movement keeps; the code is the key, written by the save.
ColunasDoRegistro colunas(const FrmLancFuncionario& j) {
    // Built anew at each call from the window's control pointers, so it can be used only once
    // criaControles has made them. A field added here is shown, cleared, compared, written and
    // given its place in the tab order with no further change. The description fields are stored
    // beside their codes, so a movement keeps the names it was entered with even if the registry
    // changes later.
    return {
        colunaDe::texto("Codigo", j.TxtControle),
        colunaDe::texto("Funcionario", j.TxtCliente),
        colunaDe::texto("DescFuncionario", j.TxtDescCliente),
        colunaDe::codigo("Responsavel", j.TxtAutoriza).guarda(Guarda::Mostrado),
        colunaDe::texto("DescResponsavel", j.LblDescAutoriza),
        colunaDe::texto("Historico", j.TxtHistorico),
        colunaDe::texto("DescHistorico", j.LblDescHistorico),
        colunaDe::dinheiro("Valor", j.TxtValor).formato("###,##0.00"),
        colunaDe::data("Processamento", j.TxtData),
        colunaDe::texto("Observacoes", j.TxtObservacao),
        colunaDe::botao(j.CmdPesquisa4),
        colunaDe::botao(j.CmdPesquisa7),
        colunaDe::botao(j.CmdPesquisa11),
        colunaDe::botao(j.CmdCalendario2),
    };
}

}  // namespace

// The order matters: numbering needs TxtControle, the registry boxes need the controls they join,
// and the events come last, when everything they refer to exists.
FrmLancFuncionario::FrmLancFuncionario(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    numeraPor(QStringLiteral("LancFuncionario"), QStringLiteral("Codigo"), DigitosCodigo, TxtControle);
    criaCaixas();
    ligaEventos();
}

// Defined here, where the full types of the registry boxes are known, so that their owning
// pointers can destroy them.
FrmLancFuncionario::~FrmLancFuncionario() = default;

// ---- the controls -----------------------------------------------------------

void FrmLancFuncionario::criaControles() {
    // The ampersand marks the letter that works with Alt.
    CmdGravar->setText(QStringLiteral("&Grava"));
    CmdAlterar->setText(QStringLiteral("&Altera"));
    CmdExcluir->setText(QStringLiteral("&Exclui"));
    CmdLimpar->setText(QStringLiteral("&Limpa"));
    cmdImprimir->setText(QStringLiteral("&Imprime"));
    CmdFechar->setText(QStringLiteral("Fecha"));
    // The offsets after the caption are the box, its lookup button and its description: 1800, 1800
    // + 615 = 2415 and 1800 + 1080 = 2880 twips. The employee row below repeats them by hand.
    LinhasDoLancamento linhas(*this, Frame1, {1560, Coluna, Coluna + 615, Coluna + 1080, 5700});
    TxtControle = linhas.caixa(QStringLiteral("Codigo.......:"), QStringLiteral("TxtControle"), DigitosCodigo, 900,
                               QStringLiteral("Digite o codigo de controle ou Pressione <Enter> p/ sequencia aleatória."));
    // Read before the row's box is laid, because the button and the name box are placed separately
    // and must stand at the same height.
    const int topoFuncionario = linhas.topo();
    TxtCliente = linhas.caixa(QStringLiteral("Funcionário..:"), QStringLiteral("TxtCliente"), 3, 600, QString());
    CmdPesquisa4 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa4"), QString(), Coluna + 615, topoFuncionario);
    TxtDescCliente = CriaCaixaQueCompleta(Frame1, QStringLiteral("TxtDescCliente"), 50, QStringLiteral("Funcionarios"),
                                          QStringLiteral("Nome"));
    ui::setGeometryTwips(*TxtDescCliente, Coluna + 1080, topoFuncionario, 5700, 315);
    // The button and label members are passed along to be filled in by the call; criaCaixas uses
    // them afterwards.
    TxtAutoriza = linhas.codigo(QStringLiteral("Resp. Lançam.:"), QStringLiteral("TxtAutoriza"), 3, 600, QString(),
                                QStringLiteral("CmdPesquisa7"), QString(), CmdPesquisa7, QStringLiteral("LblDescAutoriza"),
                                LblDescAutoriza);
    TxtHistorico = linhas.codigo(QStringLiteral("Histórico....:"), QStringLiteral("TxtHistorico"), 3, 600, QString(),
                                 QStringLiteral("CmdPesquisa11"), QString(), CmdPesquisa11,
                                 QStringLiteral("LblDescHistorico"), LblDescHistorico);
    TxtValor = linhas.caixa(QStringLiteral("Valor........:"), QStringLiteral("TxtValor"), 10, 1500,
                            QStringLiteral("Digite aqui o valor do documento."));
    TxtValor->setAlignment(Qt::AlignRight);
    // Every key is typed, a point as the comma; a text that is no number
    // stays as it stands, for the save to refuse.
    ui::makeAmountBox(*TxtValor, {ui::AmountTyping::Keys::Any, true, false}, ui::AmountLayout::Plain);
    TxtData = linhas.data(QStringLiteral("Processamento"), QStringLiteral("TxtData"), QStringLiteral("CmdCalendario2"),
                          QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), CmdCalendario2);
    TxtObservacao = linhas.caixa(QStringLiteral("Observação...:"), QStringLiteral("TxtObservacao"), 80, 6780,
                                 QStringLiteral("Digite aqui quaisquer informações sobre o lançamento."));
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtObservacao->setDiscardLeadingSpace(true);
    // Comes last, since the list it reads names boxes and buttons created all through this method.
    ordenaTabulacao(ordemDeEntrada(colunas(*this)));
}

// The employee by code or by name, the person responsible and the history,
// each found in its registry, looked up or registered on the spot.
void FrmLancFuncionario::criaCaixas() {
    const auto habilitaLimpar = [this] { CmdLimpar->setEnabled(true); };
    funcionario_ = std::make_unique<CaixaDeRegistro>(
        CaixaDeRegistro::Controles{.caixa = TxtCliente, .botao = CmdPesquisa4,
                                   .nome = TxtDescCliente}, codigoDoFuncionario());
    // An empty code is no error here: the clerk is sent to the name box to find the employee that
    // way.
    funcionario_->vaziaVaiPara = TxtDescCliente;
    funcionario_->proximas = {TxtAutoriza};
    funcionario_->aoEncontrar = habilitaLimpar;
    funcionario_->liga();
    TxtCliente->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtCliente->setDiscardLeadingSpace(true);

    nome_ = std::make_unique<CaixaDeNome>(TxtDescCliente, TxtCliente, nomeDoFuncionario());
    nome_->guarda = TxtControle;
    nome_->proxima = TxtAutoriza;
    nome_->aposCadastro = TxtAutoriza;
    // Finding by name writes the code too, so the two boxes name the same employee; validaCampos
    // looks only at the code.
    nome_->aoEncontrar = [this](const QString& chave) {
        TxtCliente->setText(chave);
        CmdLimpar->setEnabled(true);
    };
    nome_->liga();

    autorizador_ = std::make_unique<CaixaDeRegistro>(
        CaixaDeRegistro::Controles{.caixa = TxtAutoriza, .descricao = LblDescAutoriza,
                                   .botao = CmdPesquisa7}, codigoDoAutorizador());
    autorizador_->anterior = TxtCliente;
    autorizador_->proximas = {TxtHistorico};
    autorizador_->aoEncontrar = habilitaLimpar;
    autorizador_->liga();

    historico_ = std::make_unique<CaixaDeRegistro>(
        CaixaDeRegistro::Controles{.caixa = TxtHistorico, .descricao = LblDescHistorico,
                                   .botao = CmdPesquisa11}, codigoDoHistorico());
    historico_->anterior = TxtAutoriza;
    historico_->proximas = {TxtValor};
    historico_->liga();
}

void FrmLancFuncionario::ligaEventos() {
    protegeEntrada(TxtValor, {TxtCliente});
    // The date waits for an amount.
    connect(TxtData, &ui::TextBox::gotFocus, this, [this] {
        // Reaching the date by Tab, mouse or Enter gives the same result, because the test hangs
        // on the focus itself and not on a key.
        if (semValor()) {
            TxtValor->setFocus();
            return;
        }
        // Nothing selected and the cursor at the start, so typing fills the mask from its first
        // position.
        TxtData->deselect();
        TxtData->setCursorPosition(0);
    });
    protegeEntrada(TxtObservacao, {TxtAutoriza});
    // Handlers such as TxtValor_KeyPress are joined to their control by name, so renaming a
    // control or its method breaks the tie without a compile error. The controls must already
    // exist.
    ui::connectHandlersByName(*this);
}

// ---- loading ------------------------------------------------------------------

void FrmLancFuncionario::Form_Load() {
    // The idle state is set before anything can fail. If the database or one of the tables does
    // not open, the window closes without touching the boxes.
    setEstado(EstadoRegistro::Ocioso);
    if (!abreBanco() || !AbreTabela()) {
        unload();
        return;
    }
    tomaEntregue();
    centreOnScreen();
    TxtControle->setFocus();
}

// Each registry box opens its own tables; only the movement table is opened directly. The steps go
// as a list, so that a failure comes back as one answer to Form_Load.
bool FrmLancFuncionario::AbreTabela() {
    return abreTabelas({
        [this] { Sessao().BancoDados.openTableOrDefer(lancamentos_, QStringLiteral("LancFuncionario"), Indice); },
        [this] { funcionario_->abre(); },
        [this] { nome_->abre(); },
        [this] { autorizador_->abre(); },
        [this] { historico_->abre(); },
    });
}

// A note settlement or the cash book hands over all but the employee, when
// it hands over a history at all.
void FrmLancFuncionario::tomaEntregue() {
    const BaixaDeNotasEntregue& entregue = Sessao().BaixaNotaEntregue;
    // The history is the sign that something was handed over; without it the other values are
    // ignored and the boxes stay as they are.
    if (entregue.Historico.isEmpty()) return;
    TxtAutoriza->setText(entregue.Autoriza);
    LblDescAutoriza->setText(entregue.DescAutoriza);
    TxtHistorico->setText(entregue.Historico);
    LblDescHistorico->setText(entregue.DescHistorico);
    TxtValor->setText(valorDigitado(entregue.ValorOutros));
    // An empty date must become the mask's own empty text, because the other methods compare with
    // emptyText() to tell that no date was given.
    TxtData->setText(entregue.Data.isEmpty() ? TxtData->emptyText() : entregue.Data);
    TxtObservacao->setText(entregue.Observacao);
}

void FrmLancFuncionario::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) { teclaDaJanela(keyCode, {TxtData}); }

// ---- showing and clearing -----------------------------------------------------

void FrmLancFuncionario::MostraDados() {
    esvaziaCaixas();
    mostraColunas(lancamentos_, colunas(*this));
    // Compared: what the window shows or writes.
    mostrada_.guarda(lancamentos_, TxtControle->text(), {.so = camposDasColunas(colunas(*this))});
    setEstado(EstadoRegistro::Existente);
}

// Boxes and stored copy go together. Were the copy kept, typing the same code again would match it
// in TxtControle_LostFocus, which would return early and leave the screen empty.
void FrmLancFuncionario::esvaziaCaixas() {
    limpaColunas(colunas(*this));
    mostrada_.esquece();
}

void FrmLancFuncionario::LimpaCampos() {
    esvaziaCaixas();
    TxtControle->setFocus();
}

void FrmLancFuncionario::LimpaCamposFoco() {
    LimpaCampos();
    poeEmRepouso(colunas(*this));
    // Focus is set again because poeEmRepouso runs after LimpaCampos has already set it.
    TxtControle->setFocus();
}

// ---- the code -----------------------------------------------------------------

Resposta FrmLancFuncionario::mostraCodigo(const QString& codigo) {
    // Three answers are possible: found and shown, not found, or no answer because the table could
    // not be read. The caller must keep the last two apart.
    const Resposta resposta = procura(lancamentos_, Indice, {codigo});
    if (resposta == Resposta::Encontrado) MostraDados();
    return resposta;
}

// A stored code shows its movement; any other starts a new one under the
// next free code.
void FrmLancFuncionario::TxtControle_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // The code is judged before the focus moves. Leaving the box can bring the same check round
    // again; for a movement already shown it returns at once.
    TxtControle_LostFocus();
    TxtCliente->setFocus();
}

void FrmLancFuncionario::TxtControle_LostFocus() {
    // Must come first: the comparison and the search below work on the completed code.
    completaCodigoNovo(*TxtControle);
    // Passing through the code box of the movement on screen must not read it again, or changes
    // typed in the other boxes would be overwritten.
    if (TxtControle->text() == mostrada_.codigo() && !mostrada_.vazia()) return;
    // The code proposed here stays a new entry, even when another desk stored
    // an entry under it meanwhile: the next free code takes its place. So
    // does a proposal still to be made: there is no code to seek.
    const bool proposto = codigoProposto(TxtControle->text()) || PropostaPorFazer(*TxtControle);
    // Unread, the entry may well be stored: the code stays, never taken for
    // a new one, and is sought again as the clerk goes on once free.
    if (!proposto) {
        const Resposta resposta = mostraCodigo(TxtControle->text());
        if (resposta == Resposta::SemResposta) saiDeNovoAoSeguir(*TxtControle);
        // A found movement is already on screen and an unread one keeps its code, so only a code
        // known to be absent goes on to become a new entry.
        if (resposta != Resposta::NaoEncontrado) return;
    }
    // A proposal may have grown old, so the next free code is read again. A typed code that was
    // not found takes the number already known: typing 50, with no movement 50 and 13 as the next
    // free code, leaves 13 in the box.
    if (proposto) BuscaCodigo();
    // Only the stored copy is dropped; the other boxes keep their text, so a new entry can start
    // from what is on screen.
    mostrada_.esquece();
    escreveProposta(*TxtControle, codigoNovo());
    setEstado(EstadoRegistro::Novo);
}

// ---- amount, date and observation ---------------------------------------------

bool FrmLancFuncionario::semValor() const {
    // Empty and 0,00 both count as no amount. The zero is recognised by its text, so the test
    // depends on the form figureText returns.
    return TxtValor->text().isEmpty() || ui::figureText(*TxtValor) == QStringLiteral("0,00");
}

void FrmLancFuncionario::TxtValor_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter in an empty box writes 0,00 and stays. A second Enter goes on to the date, whose focus
    // handler still finds no amount and sends the clerk back here.
    if (TxtValor->text().isEmpty()) {
        TxtValor->setText(QStringLiteral("0,00"));
        return;
    }
    // The amount is put in its final form before moving on: 1234,5 becomes 1234,50.
    TxtValor->setText(valorDigitado(ui::figureText(*TxtValor)));
    TxtData->setFocus();
}

void FrmLancFuncionario::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Moving the focus is enough: the date is checked as its box is left, and a bad one brings the
    // focus back.
    TxtObservacao->setFocus();
}

// A date never typed is today's; a two-digit year is of this century.
void FrmLancFuncionario::TxtData_LostFocus() {
    if (TxtData->text() == TxtData->emptyText()) {
        TxtData->setText(br::formatDate(Clock::today()));
        return;
    }
    if (ValidaData(*TxtData, AnoDigitado::SeculoAtual, MensagemData)) return;
    // A refused date is emptied, so leaving the box once more without typing gives today's date. A
    // disabled box is not given the focus.
    TxtData->setText(TxtData->emptyText());
    if (TxtData->isEnabled()) TxtData->setFocus();
}

void FrmLancFuncionario::TxtObservacao_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter ends on the first of the two buttons that is enabled, so the same key leads to saving
    // a new entry or altering a stored one.
    focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
}

void FrmLancFuncionario::CmdCalendario2_Click() {
    // The calendar obeys the same rule as the date box, or it would be a way round the missing
    // amount.
    if (semValor()) {
        TxtValor->setFocus();
        return;
    }
    // Cleared before the calendar opens, so that a date left from an earlier choice is not taken
    // for a new one; still empty afterwards means nothing was chosen.
    Sessao().DataSelecionada.clear();
    ui::showModalForm(QStringLiteral("FrmCalen"));
    if (Sessao().DataSelecionada.isEmpty()) {
        TxtData->setFocus();
        return;
    }
    TxtData->setText(Sessao().DataSelecionada);
    TxtObservacao->setFocus();
}

// ---- commands -------------------------------------------------------------------

bool FrmLancFuncionario::validaCampos() {
    struct Exigencia {
        bool falta;
        QWidget* campo;
        const char* texto;
    };
    // All the tests are evaluated as the list is built; the order decides which one is reported.
    // Empty or zero amounts are caught by the line before the one for text that is no number.
    const Exigencia exigencias[] = {
        {FaltaPreencher(*TxtControle), TxtControle, "O campo referente ao codigo do lançamento não deve ficar vazio."},
        {TxtCliente->text().isEmpty(), TxtCliente, "O campo referente ao funcionario não deve ficar vazio."},
        {TxtAutoriza->text().isEmpty(), TxtAutoriza,
         "O campo referente ao responsável pelo lançamento não deve ficar vazio."},
        {TxtHistorico->text().isEmpty(), TxtHistorico, "O campo referente ao histórico não deve ficar vazio."},
        {semValor(), TxtValor, "O campo referente ao valor do lançamento não deve ficar vazio."},
        // An amount that is no number would be stored as nothing.
        {ui::holdsNoFigure(*TxtValor), TxtValor,
         "O campo referente ao valor do lançamento não contém um número válido."},
        {TxtData->text() == TxtData->emptyText(), TxtData, "O campo referente a data do lançamento não deve ficar vazio."},
    };
    // One message at a time: the first failing box gets the focus and the rest wait for the next
    // attempt.
    for (const Exigencia& e : exigencias) {
        if (!e.falta) continue;
        mensagem(QString::fromUtf8(e.texto), 64, true);
        e.campo->setFocus();
        return false;
    }
    return true;
}

void FrmLancFuncionario::preencheLinha(db::Recordset& rs) const {
    // The key is written here in its full width and left out of gravaColunas, which would
    // otherwise write the box's text over it.
    rs[QStringLiteral("Codigo")] = CodigoDigitado(TxtControle->text(), DigitosCodigo);
    gravaColunas(rs, colunas(*this), true, "Codigo");
}

// Stored under the code free at this moment: a code another desk took
// meanwhile gives way to the next one.
bool FrmLancFuncionario::GravaDados() {
    // The function passed in reads the next free code again when one is needed. If no code can be
    // settled, nothing is written and the entry stays on screen.
    const bool livre = codigoParaGravar(*TxtControle, [this] {
        BuscaCodigo();
        return codigoNovo();
    });
    if (!livre) return false;
    // preencheLinha reads the code from the box at the moment it runs, so a code replaced there by
    // proximoCodigoEm is the one stored.
    const Gravacao gravacao =
        gravaRegistroNovo(lancamentos_, [this](db::Recordset& rs) { preencheLinha(rs); },
                          QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."),
                          proximoCodigoEm(*TxtControle));
    return gravacao == Gravacao::Gravada;
}

// Writes into the movement shown; one deleted meanwhile is reported.
bool FrmLancFuncionario::AlteraDados() {
    const QString codigo = mostrada_.codigo();
    auto preenche = [this, &codigo](db::Recordset& rs) {
        preencheLinha(rs);
        // Must follow preencheLinha, which writes the code standing in the box. With movement 12
        // shown and 15 typed over its code, the row keeps 12: altering cannot renumber a movement.
        rs[QStringLiteral("Codigo")] = codigo;
    };
    return alteraLancamento(lancamentos_, Indice, mostrada_, preenche);
}

void FrmLancFuncionario::CmdGravar_Click() {
    if (!permite(&Session::PermiteIncluir)) return;
    // Each step runs only if the one before succeeded: the code left in its box is settled, the
    // stored codes are read, the boxes are checked, and then the row is written. Any refusal
    // leaves the typed entry as it stands.
    if (!julgaCodigoDeixado() || !LeCodigosGuardadosEm(*this) || !validaCampos() || !GravaDados()) return;
    // Printing has to come before the screen is cleared, because the report is selected by the
    // code still in TxtControle.
    if (pergunta(QStringLiteral("Deseja imprimir o comprovante de lançamento?"))) cmdImprimir_Click();
    // The code just stored is no longer the one to propose.
    BuscaCodigo();
    LimpaCampos();
    setEstado(EstadoRegistro::Ocioso);
}

void FrmLancFuncionario::CmdAlterar_Click() {
    if (!permite(&Session::PermiteAlterar)) return;
    // A failed check or write ends here, with the state and the boxes unchanged, so the clerk can
    // correct and try again.
    if (!LeCodigosGuardadosEm(*this) || !validaCampos() || !AlteraDados()) return;
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
}

// The movement shown goes; a No clears the screen as well.
void FrmLancFuncionario::CmdExcluir_Click() {
    if (!permite(&Session::PermiteExcluir)) return;
    if (!excluiLancamento(lancamentos_, Indice, mostrada_)) return;
    setEstado(EstadoRegistro::Ocioso);
    LimpaCamposFoco();
    // A deletion can change which code is the next free one, so it is read again.
    BuscaCodigo();
}

// The report reads the database and not the boxes: it prints the stored movement whose code is in
// TxtControle, and changes typed but not yet saved do not appear. The code is quoted because the
// formula compares it as text.
void FrmLancFuncionario::cmdImprimir_Click() {
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Comprovante de Lançamento");
    relatorio.Connect = ConexaoDosRelatorios();
    relatorio.FileName = PastaBancoDados() + QStringLiteral("RelLancFunc.rpt");
    relatorio.DataFile = Sessao().BancoDados.name();
    relatorio.SelectionFormula = QStringLiteral("{LancFuncionario.Codigo} = ") + report::quoted(TxtControle->text());
    relatorio.Visualizar();
}
