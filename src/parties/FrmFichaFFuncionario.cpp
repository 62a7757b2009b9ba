/*
 * Lets the user pick one party and a period, then opens the party's financial sheet for them. One
 * window class serves employees, drivers and suppliers: a ConfiguracaoFicha built here carries the
 * captions, tables, indexes, messages and date rules, and the constructor turns it into controls.
 * Code and name boxes are two ways to the same party, and the code box is what the query and the
 * sheet rely on. The selection travels to the sheet through the shared Session, so it has to be
 * written there before the sheet is built. Once the sheet closes, the form is emptied for the next
 * party.
 */
#include "parties/FrmFichaFFuncionario.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "parties/FrmFichaFFuncionarioV.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaQueCompleta.h"

namespace {

// Date rules and control names for the employee, which the driver's form takes over unchanged. The
// supplier's form starts from them too but replaces most, so a change here has to be checked
// against all three.
SelecaoRelatorio::Datas datasDaFicha() {
    SelecaoRelatorio::Datas d{};
    d.inicial = "TxtDataInicial";
    d.final = "TxtDataFinal";
    d.calendarioInicial = "CmdCalendario";
    d.calendarioFinal = "CmdCalendario2";
    // A two-digit year below 50 is of this century, any other of the last.
    d.ano = AnoDigitado::PeloPivo;
    d.pivo = 50;
    d.enter = SelecaoRelatorio::Enter::HojeAoSair;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>")};
    d.inicialVazia = {16, false, QStringLiteral("O campo referente a Data Inicial não deve ficar vazio.")};
    d.finalVazia = {16, false, QStringLiteral("O campo referente a Data Final não deve ficar vazio.")};
    d.ordemNoVideo = {16, false, QStringLiteral("A Data Final não deve ser menor que a Data Inicial.")};
    // Both dates stay as typed: the user puts right the one that is wrong.
    d.ordemRecusadaNoVideo = SelecaoRelatorio::OrdemRecusada::MantemAmbas;
    return d;
}

}  // namespace

// The employee's configuration is also the starting point of the other two. A field added here
// reaches the driver and the supplier with the employee's value unless they set it themselves.
ConfiguracaoFicha ConfiguracaoFicha::doFuncionario() {
    ConfiguracaoFicha c;
    c.janela = QStringLiteral("FrmFichaFFuncionario");
    c.titulo = QStringLiteral("Ficha Funcionário");
    c.moldura = QStringLiteral("Ficha Financeira do Funcionário");
    c.rotulo = QStringLiteral("Funcionário");
    c.nomeRotulo = QStringLiteral("lblNome");
    c.codigo.tabela = QStringLiteral("Funcionarios");
    c.codigo.indice = QStringLiteral("funcionario1");
    c.codigo.campo = QStringLiteral("Nome");
    c.codigo.largura = 3;
    c.codigo.pesquisa = QStringLiteral("PesquisaFuncionario");
    // A pointer to a Session member, not a value: it says which session field receives the chosen
    // code, and entregaSelecao writes through it.
    c.codigo.variavel = &Session::CodigoSelecionadoFuncionario;
    c.codigo.recusa = QStringLiteral("Atenção!!! Este funcionário não está cadastrado. Verifique!!!");
    // This copies the value at this moment and makes no link. Changing codigo.tabela later leaves
    // nome.tabela behind, which is why the other configurations assign both in one statement.
    c.nome.tabela = c.codigo.tabela;
    c.nome.indiceNome = QStringLiteral("funcionario2");
    c.nome.campoNome = QStringLiteral("Nome");
    // The name box needs two indexes: one ordered for finding by name, and this one, the same the
    // code box uses, for finding by key.
    c.nome.indiceChave = c.codigo.indice;
    c.nome.campoChave = QStringLiteral("Codigo");
    c.nome.largura = 3;
    c.nome.pesquisa = c.codigo.pesquisa;
    c.nome.variavel = c.codigo.variavel;
    c.nome.recusa = c.codigo.recusa;
    c.nome.saiSemAviso = true;
    c.razao = RazaoDoFuncionario;
    c.codigoVazio = QStringLiteral("O campo referente ao código do funcionário não deve ficar vazio.");
    c.semRegistros = QStringLiteral("Não existe registros para este funcionário neste período.");
    c.janelaDaFicha = QStringLiteral("FrmFichaFFuncionarioV");
    c.tituloDaFicha = QStringLiteral("Ficha Financeira do Funcionário no período de ");
    c.rotuloDaFicha = QStringLiteral("Funcionário:");
    c.lancamento = QStringLiteral("FrmLancFuncionario");
    c.comprovante = true;
    c.datas = datasDaFicha();
    return c;
}

ConfiguracaoFicha ConfiguracaoFicha::doMotorista() {
    // What is not reassigned below stays the employee's: the fields Nome and Codigo, saiSemAviso
    // and the whole set of date rules.
    ConfiguracaoFicha c = doFuncionario();
    c.janela = QStringLiteral("FrmFichaFMotorista");
    c.titulo = QStringLiteral("Ficha Motorista");
    c.moldura = QStringLiteral("Ficha Financeira do Motorista");
    c.rotulo = QStringLiteral("Motorista");
    c.nomeRotulo = QStringLiteral("LblVeiculo");
    // Code box and name box must search the same table, so each shared setting is written to both
    // at once. If only one were changed, the other would still look among the employees.
    c.codigo.tabela = c.nome.tabela = QStringLiteral("Motorista");
    c.codigo.indice = c.nome.indiceChave = QStringLiteral("Motorista1");
    c.nome.indiceNome = QStringLiteral("Motorista2");
    c.codigo.largura = c.nome.largura = 4;
    c.codigo.pesquisa = c.nome.pesquisa = QStringLiteral("PesquisaMotorista");
    c.codigo.variavel = c.nome.variavel = &Session::CodigoSelecionadoMotorista;
    c.codigo.recusa = c.nome.recusa = QStringLiteral("Atenção!!! Este motorista não está cadastrado. Verifique!!!");
    c.razao = RazaoDoMotorista;
    c.codigoVazio = QStringLiteral("O campo referente ao código do motorista não deve ficar vazio.");
    c.semRegistros = QStringLiteral("Não existe registros para este motorista neste período.");
    c.janelaDaFicha = QStringLiteral("FrmFichaFMotoristaV");
    c.tituloDaFicha = QStringLiteral("Ficha Financeira do Motorista no período de ");
    c.rotuloDaFicha = QStringLiteral("Motorista:");
    c.lancamento = QStringLiteral("FrmLancMotorista");
    c.comprovante = false;
    c.tamanhoNome = 60;
    return c;
}

// The supplier is named by its trade name; a date typed short is completed
// from today (a two-digit year by the usual pivot), and Ctrl+Enter fills the
// period with a month.
ConfiguracaoFicha ConfiguracaoFicha::doFornecedor() {
    ConfiguracaoFicha c = doFuncionario();
    c.janela = QStringLiteral("FrmFichaFornecedor");
    c.titulo = QStringLiteral("Ficha Fornecedor");
    c.moldura = QStringLiteral("Ficha Financeira do Fornecedor");
    c.rotulo = QStringLiteral("Fornecedor");
    c.nomeRotulo = QStringLiteral("LblVeiculo");
    // Control names that differ from the defaults the employee and the driver keep. The two
    // calendar names are needed again in datas further down.
    c.nomes = {.codigo = "TxtCliente",
               .botaoPesquisa = "CmdCliente",
               .nome = "TxtDescCliente",
               .rotuloInicial = "Label1",
               .rotuloFinal = "Label2",
               .calendarioInicial = "CmdDataInicial",
               .calendarioFinal = "CmdDataFinal"};
    c.codigo.tabela = c.nome.tabela = QStringLiteral("Fornecedores");
    c.codigo.indice = c.nome.indiceChave = QStringLiteral("Fornecedor1");
    // Replaces Nome in both places, so the code box shows, and the name box searches, the same
    // column. campoChave remains Codigo.
    c.codigo.campo = c.nome.campoNome = QStringLiteral("Fantasia");
    c.nome.indiceNome = QStringLiteral("Fornecedor3");
    c.codigo.largura = c.nome.largura = 5;
    c.codigo.pesquisa = c.nome.pesquisa = QStringLiteral("PesquisaFornecedor");
    c.codigo.variavel = c.nome.variavel = &Session::CodigoSelecionadoFornecedor;
    // The supplier has two wordings: this longer one for Enter in the code box and for the name
    // box, and the shorter one below as the code box's general refusal.
    c.codigo.recusaNoEnter = c.nome.recusa =
        QStringLiteral("Atenção!!! Este fornecedor não está cadastrado. Verifique!!!");
    c.codigo.recusa = QStringLiteral("Atenção!!! Este fornecedor não está cadastrado.");
    c.codigo.letraEsvazia = true;
    c.tamanhoNome = 40;
    // datas still holds the employee's button names, and criaDatas receives only datas, so the
    // names set in nomes have to be copied over. The date boxes keep TxtDataInicial and
    // TxtDataFinal.
    c.datas.calendarioInicial = c.nomes.calendarioInicial;
    c.datas.calendarioFinal = c.nomes.calendarioFinal;
    c.datas.ano = AnoDigitado::CompletaPeloDia;
    c.datas.enter = SelecaoRelatorio::Enter::HojeJa;
    c.datas.ctrlEnterMes = true;
    c.datas.calendarioComoEnter = true;
    c.datas.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")};
    c.datas.inicialVazia = {16, false, QStringLiteral("O campo referente a data inicial não deve ficar vazio.")};
    c.datas.finalVazia = {16, false, QStringLiteral("O campo referente a data final não deve ficar vazio.")};
    c.datas.ordemNoVideo = {16, false, QStringLiteral("A data final não deve ser menor que a data Inicial.")};
    // Unlike the other two forms, which keep both dates when the order is wrong, this one empties
    // the final date.
    c.datas.ordemRecusadaNoVideo = SelecaoRelatorio::OrdemRecusada::EsvaziaFinal;
    c.razao = RazaoDoFornecedor;
    c.codigoVazio = QStringLiteral("O campo referente ao fornecedor não deve ficar vazio.");
    c.semRegistros = QStringLiteral("Não existe registros para este fornecedor neste período.");
    c.janelaDaFicha = QStringLiteral("FrmFichaFornecedorV");
    c.tituloDaFicha = QStringLiteral("Ficha Financeira do fornecedor no período de ");
    c.rotuloDaFicha = QStringLiteral("Fornecedor:");
    c.lancamento = QStringLiteral("FrmLancCPagar");
    c.comprovante = false;
    c.listaEmNegrito = true;
    return c;
}

// The base class is initialised first, so it reads janela and titulo before the configuration is
// moved into configuracao_. From there on the parameter is spent, and the body must read
// configuracao_ only.
FrmFichaFFuncionario::FrmFichaFFuncionario(ConfiguracaoFicha configuracao, QWidget* parent)
    : SelecaoRelatorio(configuracao.janela, configuracao.titulo, parent), configuracao_(std::move(configuracao)) {
    ui::setWidthTwips(*this, 8400);
    ui::setHeightTwips(*this, 3000);
    auto* moldura = new ui::Frame(this);
    moldura->setTitle(configuracao_.moldura);
    ui::setGeometryTwips(*moldura, 120, 60, 8160, 1620);
    // The Latin-1 bytes are a temporary that lasts until the end of this statement, so the pointer
    // must not be kept beyond the call.
    lblNome = rotulo(configuracao_.nomeRotulo.toLatin1().constData(), configuracao_.rotulo, 240, 525, 1275);
    const ConfiguracaoFicha::Nomes& nomes = configuracao_.nomes;
    TxtFunc = caixaDeCodigo(nomes.codigo, 1560, 480, 615);
    // The box takes no more characters than a code has: 3 for an employee, 4 for a driver, 5 for a
    // supplier.
    TxtFunc->setMaxLength(configuracao_.codigo.largura);
    exige({{TxtFunc, {16, false, configuracao_.codigoVazio}}});
    cmdPesquisa = botaoDePesquisa(nomes.botaoPesquisa, 2220, 480);
    TxtDescFunc = CriaCaixaQueCompleta(this, QString::fromLatin1(nomes.nome), configuracao_.tamanhoNome,
                                       configuracao_.codigo.tabela, configuracao_.nome.campoNome);
    TxtDescFunc->setCaseMode(ui::TextBox::CaseMode::Proper);
    ui::setGeometryTwips(*TxtDescFunc, 2640, 480, 5520, 330);
    LblDataInicial = rotulo(nomes.rotuloInicial, QStringLiteral("Data Inicial"), 240, 1065, 1320);
    // Creates the date boxes and calendar buttons; the four pointers fetched next are usable only
    // after it.
    criaDatas(configuracao_.datas);
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdCalendario = calendarioInicial();
    CmdCalendario2 = calendarioFinal();
    ui::setGeometryTwips(*TxtDataInicial, 1560, 1020, 1335, 330);
    ui::setGeometryTwips(*CmdCalendario, 2940, 1020, 375, 330);
    LblDataFinal = rotulo(nomes.rotuloFinal, QStringLiteral("Data Final"), 3720, 1065, 1200);
    ui::setGeometryTwips(*TxtDataFinal, 4920, 1020, 1335, 330);
    ui::setGeometryTwips(*CmdCalendario2, 6300, 1020, 375, 330);
    CmdVideo->setText(QStringLiteral("&Visualizar"));
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    CmdFechar->setText(QStringLiteral("&Fechar"));
    // The lefts are 1380 apart, so buttons 1320 wide leave gaps of 60. The last ends at 6960 +
    // 1320 = 8280, level with the frame's right edge at 120 + 8160.
    posicionaBotoes(1800, {4200, 5580, 6960});
    // "&Visualizar" is wider than the usual "&Vídeo".
    for (ui::CommandButton* b : {CmdVideo, CmdLimpar, CmdFechar}) b->resize(ui::twipsToPixels(1320), b->height());
    // The calendar buttons come last, so that Tab goes from one date straight to the other and
    // then to the command buttons.
    QWidget* ordem[] = {TxtFunc, cmdPesquisa, TxtDescFunc, TxtDataInicial, TxtDataFinal, CmdVideo, CmdLimpar, CmdFechar,
                        CmdCalendario, CmdCalendario2};
    ui::chainTabOrder(ordem);

    codigo_ = std::make_unique<CaixaDeRegistro>(
        CaixaDeRegistro::Controles{.caixa = TxtFunc, .botao = cmdPesquisa, .nome = TxtDescFunc}, configuracao_.codigo);
    // Leaving the code empty leads to the name box, where the party can be found by name; with a
    // code, the name is skipped and the initial date comes next.
    codigo_->vaziaVaiPara = TxtDescFunc;
    codigo_->proximas = {TxtDataInicial};
    codigo_->liga();
    // The name box is given TxtFunc as well, because a party found by name has to end up as a code
    // there: existe and entregaSelecao never read the name.
    nome_ = std::make_unique<CaixaDeNome>(TxtDescFunc, TxtFunc, configuracao_.nome);
    nome_->proxima = TxtDataInicial;
    nome_->liga();
    // The period is typed again for each party.
    for (ui::TextBox* caixa : {TxtFunc, static_cast<ui::TextBox*>(TxtDescFunc)})
        connect(caixa, &ui::TextBox::gotFocus, this, [this] { esvaziaDatas(); });
}

// Defined here, where the includes make the helper classes complete, as unique_ptr needs in order
// to delete them.
FrmFichaFFuncionario::~FrmFichaFFuncionario() = default;

// The tables are tried only if the database opened. If either step fails the window unloads
// itself, and the early return keeps it from being centred and given focus.
void FrmFichaFFuncionario::Form_Load() {
    if (!abreBanco() || !AbreTabela()) {
        unload();
        return;
    }
    centreOnScreen();
    TxtFunc->setFocus();
}

// Opens what both lookup boxes search. A database error is reported here and becomes false, which
// makes Form_Load close the window; other exceptions pass through.
bool FrmFichaFFuncionario::AbreTabela() {
    try {
        codigo_->abre();
        nome_->abre();
        return true;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = 16});
        return false;
    }
}

void FrmFichaFFuncionario::LimpaCampos() {
    TxtFunc->clear();
    TxtDescFunc->clear();
    // Focus on the code box empties the dates as well, but a box that already has the focus gets
    // no new focus event, so they are cleared explicitly.
    esvaziaDatas();
    TxtFunc->setFocus();
}

// Asks whether the party has entries in the period, in the ledger that razao selects. The code is
// read from the box at the time of the call.
bool FrmFichaFFuncionario::existe(const Periodo& periodo) {
    return TemLancamentoNoPeriodo(Sessao().BancoDados, configuracao_.razao, CodigoDaCaixa(*TxtFunc), periodo.inicio,
                                  periodo.fim);
}

SelecaoRelatorio::Aviso FrmFichaFFuncionario::semRegistros() const { return {16, false, configuracao_.semRegistros}; }

// Hands the selection over in the session, overwriting the previous one. The dates go as the text
// in the boxes, not as the parsed period.
void FrmFichaFFuncionario::entregaSelecao() {
    Session& sessao = Sessao();
    // Member access binds tighter than the pointer-to-member operator, so this reads as
    // sessao.*(configuracao_.codigo.variavel). With the supplier's configuration the code lands in
    // CodigoSelecionadoFornecedor.
    sessao.*configuracao_.codigo.variavel = CodigoDaCaixa(*TxtFunc);
    sessao.DataInicialRelatorio = TxtDataInicial->text();
    sessao.DataFinalRelatorio = TxtDataFinal->text();
}

// The period argument is unused, since the dates travel as text. The sheet is a local object that
// refers to this form, so it must be finished with when showModal returns.
void FrmFichaFFuncionario::mostra(const Periodo&) {
    entregaSelecao();
    FrmFichaFFuncionarioV ficha(*this);
    ficha.showModal();
}

void FrmFichaFFuncionario::aposRetorno() { LimpaCampos(); }
