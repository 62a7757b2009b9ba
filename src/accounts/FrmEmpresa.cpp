/*
 * Runs the company registry window, from typing a code or legal name through the address and bank
 * boxes to saving, changing or deleting the row. One column list built from the controls drives
 * tab order, Enter flow, clearing, display and storing, so all of these agree on the fields. The
 * recordset empresas_ is shared by every search: a successful seek leaves it on the row that
 * mostra then copies to the screen and into mostrada_, the snapshot later checked by change and
 * delete. City and district go through endereco_, bank, agency and account through chaves_, and
 * both need their tables opened before the first focus.
 */
#include "accounts/FrmEmpresa.h"

#include "registries/CaixaDeRegistro.h"
#include "registries/CaixasContaBancaria.h"
#include "core/CpfCnpj.h"
#include "core/Mensagens.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/Cep.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/Numeracao.h"
#include "registries/PercursoDasColunas.h"
#include "registries/PropostaDeCodigo.h"

#include <QFont>

namespace {

// Width handed to the code helpers when a code is proposed, typed or numbered at the save. It has
// to match the maximum length of 3 given to TxtCodigo in criaDados: change one and the other must
// follow.
constexpr int LarguraCodigo = 3;

// Shared by the check made on leaving the account box and by the one made at the save, so the user
// reads the same words for the same refusal.
const QString ContaAlheia = QStringLiteral(
    "Atenção!!! A conta que você informou não está cadastra ou não está relacionada a esta agência, VERIFIQUE.");

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmEmpresa"), .titulo = QStringLiteral("Cadastro de Empresas"),
            .largura = 9120, .altura = 6420, .topoBotoes = 5940, .topicoAjuda = QStringLiteral("Empresa"),
            .dicaJanela = QStringLiteral("Tela para cadastramento de empresas.")};
}

// Places a full-width frame with a margin of 120 twips on each side: for the window's 9120 the
// frame is 8880 wide. The height is fixed at 1560, so the caller's tops must leave room for it:
// the address frame starts at 2160 and ends at 3720, 60 above the bank frame at 3780.
ui::Frame* criaQuadro(QWidget* pai, const QString& nome, const QString& titulo, int topo, int largura) {
    auto* quadro = new ui::Frame(pai);
    quadro->setObjectName(nome);
    quadro->setTitle(titulo);
    ui::setGeometryTwips(*quadro, 120, topo, largura - 240, 1560);
    return quadro;
}

// The company's fields in the order the user goes through them. Nothing is
// typed before the names; Enter runs along the boxes, past the buttons that
// sit between them.
ColunasDoRegistro colunas(const FrmEmpresa& j) {
    // The list holds the window's control pointers as they are at the moment of the call, so it
    // can be built only after the three cria... steps have filled them. A field added here joins
    // the entry order, clearing, display and storing at once; a field left out is also left out of
    // the snapshot that change and delete compare.
    return juntaColunas({{
        colunaDe::texto("Codigo", j.TxtCodigo).enterDaJanela(),
        colunaDe::botao(j.cmdPesquisa),
        colunaDe::texto("Empresa", j.TxtEmpresa).enterDaJanela(),
        colunaDe::texto("Abreviacao", j.TxtFantasia).portao(j.TxtEmpresa),
        colunaDe::texto("Cgc", j.TxtCnpj).formato(Exibicao::ComDigito),
        colunaDe::texto("Inscricao", j.TxtInscricao).portao(j.TxtFantasia),
        colunaDe::texto("Telefone", j.TxtTelefone).formato(Exibicao::ComDigito),
        colunaDe::texto("Fax", j.TxtFax).formato(Exibicao::ComDigito),
    }, CaixasDeEndereco::colunas({.endereco = j.TxtEndereco,
                                  .cidade = j.Txtcidade,
                                  .pesquisaCidade = j.CmdPesquisa1,
                                  .bairro = j.TxtBairro,
                                  .pesquisaBairro = j.CmdPesquisa2,
                                  .uf = j.LblEstado,
                                  .cep = j.txtCep,
                                  .portao = j.TxtFantasia,
                                  .cepSegue = true}), {
        colunaDe::texto("Banco", j.TxtBanco).portao(j.TxtFantasia).enterDaJanela(),
        colunaDe::botao(j.CmdPesquisa3),
        colunaDe::texto("DescBanco", j.LblDescBanco),
        colunaDe::texto("Agencia", j.TxtAgencia).enterDaJanela(),
        colunaDe::botao(j.CmdPesquisa4),
        colunaDe::texto("DescAgencia", j.LblDescAgencia),
        colunaDe::texto("Conta", j.TxtConta).enterDaJanela(),
        colunaDe::botao(j.CmdPesquisa5),
        colunaDe::texto("DescConta", j.LblDescConta),
    }});
}

}  // namespace

// The order matters: criaControles fills the pointers that both helpers receive, and ligaEventos
// already calls chaves_. Moving a helper ahead of the controls would hand it pointers not yet set.
FrmEmpresa::FrmEmpresa(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    CaixasDeEndereco::Textos textos;
    textos.perguntaBairro = QStringLiteral("Atenção!!! Este bairro não está cadastro. Deseja cadastrar?");
    textos.cadastroRecebeNome = true;
    endereco_ = std::make_unique<CaixasDeEndereco>(
        *this, CaixasDeEndereco::Caixas{.cidade = Txtcidade, .uf = LblEstado, .cep = txtCep,
                                        .bairro = TxtBairro}, textos);
    chaves_ = std::make_unique<CaixasContaBancaria>(
        *this, CaixasContaBancaria::Caixas{.banco = TxtBanco, .descBanco = LblDescBanco, .agencia = TxtAgencia,
                                           .descAgencia = LblDescAgencia, .conta = TxtConta,
                                           .descConta = LblDescConta});
    ligaEventos();
}

// Defined here, where the headers of both helpers are included, so that the owning pointers
// destroy complete types.
FrmEmpresa::~FrmEmpresa() = default;

// ---- controls ---------------------------------------------------------------

void FrmEmpresa::criaControles() {
    // Frame1 is not created here, only sized; the other two frames are stacked below it.
    ui::setGeometryTwips(*Frame1, 120, 120, janela().largura - 240, 1980);
    Frame2 = criaQuadro(this, QStringLiteral("Frame2"), QStringLiteral("Endereço"), 2160, janela().largura);
    Frame3 = criaQuadro(this, QStringLiteral("Frame3"), QStringLiteral("Dados Bancários"), 3780, janela().largura);
    criaDados();
    criaEndereco();
    criaDadosBancarios();

    // The question step carries the window's questions; nobody clicks it.
    CmdPergunta = new ui::CommandButton(this);
    // CmdPergunta_Click is called directly from TxtConta_KeyPress, so the button works while
    // hidden.
    CmdPergunta->setObjectName("CmdPergunta");
    CmdPergunta->hide();

    // Comes last because the column list reads the pointers of all the controls made above.
    ordenaTabulacao(ordemDeEntrada(colunas(*this)));
}

// Positions are in twips, relative to Frame1. The label of each row sits 30 below the top of its
// box, which lines up the two texts.
void FrmEmpresa::criaDados() {
    criaRotulo(Frame1, QStringLiteral("Codigo"), 240, 300, 1200);
    TxtCodigo = criaCaixa(Frame1, QStringLiteral("TxtCodigo"), 3,
                          QStringLiteral("Digite o código da empresa ou Pressione <Enter> p/ sequencial aleatória."),
                          1440, 270, 495);
    cmdPesquisa = criaBotaoPesquisa(Frame1, QStringLiteral("cmdPesquisa"),
                                    QStringLiteral("Abre uma janela de consulta de empresas cadastrados."), 1950, 270);
    criaRotulo(Frame1, QStringLiteral("Razão Social"), 240, 720, 1200);
    TxtEmpresa = criaCaixa(Frame1, QStringLiteral("TxtEmpresa"), 40,
                           QStringLiteral("Digite aqui o nome da empresa ou Pressione <Enter> p/ consultar."), 1440,
                           690, 4815);
    criaRotulo(Frame1, QStringLiteral("Fantasia"), 240, 1140, 1200);
    TxtFantasia = criaCaixa(Frame1, QStringLiteral("TxtFantasia"), 25,
                            QStringLiteral("Digite aqui o nome fantasia da empresa."), 1440, 1110, 3015);
    criaRotulo(Frame1, QStringLiteral("CNPJ"), 4680, 1140, 600);
    // A masked box left alone still holds its mask's literals and prompts, so its text is not
    // empty; TxtCnpj_LostFocus compares with emptyText for that reason.
    TxtCnpj = criaMascara(Frame1, QStringLiteral("TxtCnpj"), MascaraCnpj, 5400, 1110, 2295);
    criaRotulo(Frame1, QStringLiteral("Inscrição"), 240, 1560, 1200);
    TxtInscricao = criaCaixa(Frame1, QStringLiteral("TxtInscricao"), 20,
                             QStringLiteral("Digite aqui o nº da inscrição da empresa."), 1440, 1530, 2415);
    TxtInscricao->setCaseMode(ui::TextBox::CaseMode::Upper);
    criaRotulo(Frame1, QStringLiteral("Telefone"), 4080, 1560, 840);
    TxtTelefone = criaMascara(Frame1, QStringLiteral("TxtTelefone"), QStringLiteral("(##)####-####"), 4920, 1530, 1695);
    criaRotulo(Frame1, QStringLiteral("Fax"), 6840, 1560, 480);
    TxtFax = criaMascara(Frame1, QStringLiteral("TxtFax"), QStringLiteral("####-####"), 7320, 1530, 1215);
    for (ui::TextBox* nomeada : {TxtEmpresa, TxtFantasia}) nomeada->setCaseMode(ui::TextBox::CaseMode::Proper);
    for (ui::TextBox* semEspaco : {TxtEmpresa, TxtFantasia, TxtInscricao}) semEspaco->setDiscardLeadingSpace(true);
}

// Builds the address row by row. The city box has to exist before the district box, which receives
// it as an argument.
void FrmEmpresa::criaEndereco() {
    criaRotulo(Frame2, QStringLiteral("Endereço"), 240, 300, 1200);
    TxtEndereco = criaCaixa(Frame2, QStringLiteral("TxtEndereco"), 50, QStringLiteral("Digite aqui o endereço."));
    ui::setGeometryTwips(*TxtEndereco, 1440, 270, 6135, 315);
    TxtEndereco->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtEndereco->setDiscardLeadingSpace(true);

    criaRotulo(Frame2, QStringLiteral("Cidade"), 240, 720, 1200);
    Txtcidade = CaixasDeEndereco::criaCaixaCidade(Frame2, QStringLiteral("Txtcidade"));
    ui::setHint(*Txtcidade, QStringLiteral("Digite aqui a cidade ou Pressione <Enter> p/ consultar."));
    ui::setGeometryTwips(*Txtcidade, 1440, 690, 5535, 315);
    CmdPesquisa1 = criaBotaoPesquisa(Frame2, QStringLiteral("CmdPesquisa1"),
                                     QStringLiteral("Abre uma janela de consulta de cidades cadastradas."), 6990, 690);

    criaRotulo(Frame2, QStringLiteral("Bairro"), 240, 1140, 1200);
    TxtBairro = CaixasDeEndereco::criaCaixaBairro(Frame2, QStringLiteral("TxtBairro"), Txtcidade);
    ui::setHint(*TxtBairro, QStringLiteral("Digite aqui o bairro ou Pressione <Enter> p/ consultar."));
    ui::setGeometryTwips(*TxtBairro, 1440, 1110, 3615, 315);
    CmdPesquisa2 = criaBotaoPesquisa(Frame2, QStringLiteral("CmdPesquisa2"),
                                     QStringLiteral("Abre uma janela de consulta de bairros cadastrados."), 5070, 1110);
    criaRotulo(Frame2, QStringLiteral("Cep"), 5580, 1140, 480);
    txtCep = CaixasDeEndereco::criaCaixaCep(Frame2, QStringLiteral("txtCep"));
    ui::setGeometryTwips(*txtCep, 6060, 1110, 1455, 315);
    criaRotulo(Frame2, QStringLiteral("Estado"), 7620, 1140, 660);
    // The state is a label and cannot be typed: it is handed to endereco_ together with the city
    // box. It is created without text, and its object name is set by hand because criaRotulo
    // receives only a caption.
    LblEstado = criaRotulo(Frame2, QString(), 8280, 1140, 420);
    LblEstado->setObjectName("LblEstado");
    ui::setHint(*LblEstado, QStringLiteral("Sigla do estado da cidade selecionada."));
}

void FrmEmpresa::criaDadosBancarios() {
    const QFont fixa(QStringLiteral("Courier New"), 9);
    // Builds one row of label, box, lookup button and description. The three control parameters
    // are references to pointers, so the lambda fills the window's own members. The description
    // gives up whatever width the box takes: with a box of 495 it starts at 2445 and is 6105 wide,
    // with one of 1335 it starts at 3285 and is 5265 wide, and both end at 8550.
    auto linha = [this, &fixa](const QString& rotulo, int topo, ui::TextBox*& caixa, const QString& nome, int maximo,
                               int largura, const QString& dica, ui::CommandButton*& botao, const QString& nomeBotao,
                               const QString& dicaBotao, ui::Label*& descricao, const QString& nomeDescricao) {
        criaRotulo(Frame3, rotulo, 240, topo + 30, 1200);
        caixa = criaCaixa(Frame3, nome, maximo, dica);
        ui::setGeometryTwips(*caixa, 1440, topo, largura, 315);
        botao = criaBotaoPesquisa(Frame3, nomeBotao, dicaBotao, 1455 + largura, topo);
        descricao = criaRotulo(Frame3, QString(), 1950 + largura, topo + 30, 6600 - largura);
        descricao->setObjectName(nomeDescricao);
        descricao->setFont(fixa);
    };
    linha(QStringLiteral("Banco"), 270, TxtBanco, QStringLiteral("TxtBanco"), 3, 495,
          QStringLiteral("Digite aqui o banco ou Pressione <Enter> p/ consultar."), CmdPesquisa3,
          QStringLiteral("CmdPesquisa3"), QStringLiteral("Abre uma janela de consulta de bancos cadastrados."), LblDescBanco,
          QStringLiteral("LblDescBanco"));
    linha(QStringLiteral("Agência"), 690, TxtAgencia, QStringLiteral("TxtAgencia"), 10, 1335,
          QStringLiteral("Digite aqui a agência ou Pressione <Enter> p/ consultar."), CmdPesquisa4,
          QStringLiteral("CmdPesquisa4"), QStringLiteral("Abre uma janela de consulta de agências cadastradas."),
          LblDescAgencia, QStringLiteral("LblDescAgencia"));
    linha(QStringLiteral("Conta"), 1110, TxtConta, QStringLiteral("TxtConta"), 15, 1935,
          QStringLiteral("Digite aqui o nº da conta corrente ou Pressione <Enter> p/ consultar."), CmdPesquisa5,
          QStringLiteral("CmdPesquisa5"), QStringLiteral("Abre uma janela de consulta de contas correntes cadastradas."),
          LblDescConta, QStringLiteral("LblDescConta"));
    for (ui::TextBox* semEspaco : {TxtBanco, TxtAgencia, TxtConta}) semEspaco->setDiscardLeadingSpace(true);
}

// Handlers are matched to controls by name, so the object names set while building the controls
// and the names of the slots must stay in step. The helper chaves_ is given the lookup buttons of
// bank and agency only; the account button keeps its own handler, CmdPesquisa5_Click.
void FrmEmpresa::ligaEventos() {
    ui::connectHandlersByName(*this);
    chaves_->conduz({.pesquisaBanco = CmdPesquisa3, .pesquisaAgencia = CmdPesquisa4, .guarda = TxtFantasia});
    ligaFluxoDeEntrada(*this, colunas(*this));

    // The boxes that wait for two others, and the masked ones, which also put
    // the caret where the user types, keep their gates here.
    protegeEntrada(TxtBairro, {TxtFantasia, Txtcidade});
    // Together with the next gate this makes a chain: the agency waits for a bank, the account for
    // an agency, and both for the trade name.
    protegeEntrada(TxtAgencia, {TxtFantasia, TxtBanco});
    protegeEntrada(TxtConta, {TxtFantasia, TxtAgencia});
    // The masked boxes put the caret where the user types.
    protegeEntrada(TxtCnpj, {TxtFantasia}, [this] { TxtCnpj->setCursorPosition(0); });
    // Position 1 skips the opening parenthesis of the telephone mask. The fax mask begins with a
    // digit, so its caret goes to 0.
    protegeEntrada(TxtTelefone, {TxtFantasia}, [this] { TxtTelefone->setCursorPosition(1); });
    protegeEntrada(TxtFax, {TxtFantasia}, [this] { TxtFax->setCursorPosition(0); });
    protegeEntrada(txtCep, {TxtFantasia}, [this] { CaixasDeEndereco::posicionaCep(*txtCep); });
}

// Tables are opened before the focus is set, because focusing the code box runs
// TxtCodigo_GotFocus, which reads the next free code from the database. When anything fails to
// open, the window unloads and that focus never happens.
void FrmEmpresa::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    txtCep->setText(CepLimpo);
    if (!abreBanco() || !AbreTabela()) {
        unload();
        return;
    }
    centreOnScreen();
    TxtCodigo->setFocus();
}

// Stops at the first failure: the helpers' tables are not tried when the company table did not
// open. A false result makes Form_Load close the window.
bool FrmEmpresa::AbreTabela() {
    empresas_ = abreTabela(QStringLiteral("Empresa"), QStringLiteral("Empresa1"));
    return empresas_.isOpen() && endereco_->abreTabelas() && chaves_->abreTabelas();
}

// The highest code read as a number, so that the next one is never taken by
// another company, whatever order the codes sort in as text.
void FrmEmpresa::BuscaCodigo() {
    buscaProximoCodigo(CodigoSequencial, QStringLiteral("Empresa"), QStringLiteral("Codigo"));
}

// Formats the number last read, without touching the database; it may be out of date by now.
// Callers that need the current one use propostaRelida.
QString FrmEmpresa::proposta() const { return CodigoDaProposta(CodigoSequencial, LarguraCodigo); }

// Reads the next code again before formatting it, and so also replaces CodigoSequencial. It is
// passed as a callback, which lets the helpers read the number at the moment they need it.
QString FrmEmpresa::propostaRelida() {
    BuscaCodigo();
    return proposta();
}

// ---- clearing ---------------------------------------------------------------

void FrmEmpresa::limpaTela() {
    // Emptying the legal name raises TxtEmpresa_Change, which would take it for the user
    // abandoning the company and start another clearing; limpando_ holds that back. The snapshot
    // is forgotten too, so that change and delete cannot act on a company no longer on screen.
    limpando_ = true;
    mostrada_.esquece();
    limpaColunas(colunas(*this));
    limpando_ = false;
}

void FrmEmpresa::LimpaCampos() {
    limpaTela();
    // Gaining the focus runs TxtCodigo_GotFocus, which clears once more and proposes the next
    // code.
    TxtCodigo->setFocus();
    poeEmRepouso({TxtAgencia});
}

// Unlike LimpaCampos, puts all the columns at rest, and does so before moving the focus, so that
// whatever the code box does on gaining it comes last and is not undone.
void FrmEmpresa::LimpaCamposFoco() {
    limpaTela();
    poeEmRepouso(colunas(*this));
    TxtCodigo->setFocus();
}

// ---- the code and the legal name ---------------------------------------------

void FrmEmpresa::TxtCodigo_Change() {
    // One character that spoils the number empties the whole box: typing 12a loses the 12 as well.
    // The clear raises this event again, and the test for empty text ends it there.
    if (!TxtCodigo->text().isEmpty() && !br::isNumeric(TxtCodigo->text())) TxtCodigo->clear();
}

// Entering the code starts a new company under the next free code.
void FrmEmpresa::TxtCodigo_GotFocus() {
    // Clearing goes first because the code is itself one of the columns and would take the
    // proposal with it. It follows that returning to this box drops the company on screen.
    limpaTela();
    BuscaCodigo();
    propoeCodigo(*TxtCodigo, proposta());
}

// The code proposed here, left as it was, stays a new company even when
// another desk stored one under it meanwhile: the save takes the next free code.
void FrmEmpresa::TxtCodigo_KeyPress(int& keyAscii) {
    // Only Enter is handled, and setting the key to 0 keeps the box from processing it further. An
    // empty box or the proposed code becomes a new company without a search; another code is
    // sought, and shown if stored.
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCodigo->text().isEmpty() || codigoProposto(TxtCodigo->text())) {
        TxtCodigo->setText(proposta());
        setEstado(EstadoRegistro::Novo);
    } else {
        // When the search gets no answer, neither branch runs and the state stays as it was. The
        // focus still moves on below, and leaving the box makes TxtCodigo_LostFocus seek the code
        // again.
        if (const Resposta resposta = buscaEmpresaDigitada(CodigoDigitado(TxtCodigo->text(), LarguraCodigo));
            resposta == Resposta::Encontrado) {
            mostra(TxtCodigo);
        } else if (resposta == Resposta::NaoEncontrado) {
            Sessao().MostrandoDados = 0;
            // A code that is not stored is not kept: the box changes to the code the save would
            // use, read again from the database.
            mostraCodigoDaGravacao(*TxtCodigo, [this] { return propostaRelida(); });
            setEstado(EstadoRegistro::Novo);
        }
    }
    TxtEmpresa->setFocus();
}

// A code beyond the next free one never stays in the box, nor one that is not
// stored: the save stores the next free code.
void FrmEmpresa::TxtCodigo_LostFocus() {
    // A next code never read is read again as the box is left.
    if (CodigoSequencial == SemProposta) BuscaCodigo();
    // Both the proposal and the typed code are taken before the box is rewritten, since the
    // branches below replace its text.
    const bool proposto = codigoProposto(TxtCodigo->text());
    const QString codigo = CodigoDigitado(TxtCodigo->text(), LarguraCodigo);
    const std::optional<double> numero = br::parseNumber(codigo);
    // With 12 as the next code, a typed 15 is beyond it and gives way to the proposal, while a
    // typed 7 is sought. The comparison is skipped when no next code could be read, as there is
    // then no limit to compare with.
    const bool alemDoProximo = CodigoSequencial != SemProposta && numero && *numero > double(CodigoSequencial);
    if (proposto || codigo.isEmpty() || !numero || alemDoProximo) {
        TxtCodigo->setText(proposta());
        setEstado(EstadoRegistro::Novo);
        return;
    }
    // Enter has just shown this very company.
    if (estado() == EstadoRegistro::Existente) {
        // Only the formatted code is put back. Searching and showing the company again would
        // replace its fields a second time for nothing.
        TxtCodigo->setText(codigo);
        return;
    }
    // Unread, the company may well be stored: the code is never taken for a
    // new one, and stays as typed.
    if (const Resposta resposta = buscaEmpresaDigitada(codigo); resposta == Resposta::Encontrado) {
        mostra(TxtCodigo);
    } else if (resposta == Resposta::NaoEncontrado) {
        Sessao().MostrandoDados = 0;
        mostraCodigoDaGravacao(*TxtCodigo, [this] { return propostaRelida(); });
        setEstado(EstadoRegistro::Novo);
    }
}

// Seeks by code. On success empresas_ stands on the company found, which is where mostra reads it
// from.
Resposta FrmEmpresa::buscaEmpresa(const QString& codigo) {
    return procura(empresas_, QStringLiteral("Empresa1"), {codigo});
}

// Unread, the code is sought again as the clerk goes on once the file is free.
Resposta FrmEmpresa::buscaEmpresaDigitada(const QString& codigo) {
    // The search is passed as a function because the helper may call it with a text that differs
    // from the one given here; the lambda therefore uses its own argument.
    const Resposta resposta =
        ProcuraDispondo(*TxtCodigo, codigo, [this](const QString& digitado) { return buscaEmpresa(digitado); });
    if (resposta == Resposta::SemResposta) saiDeNovoAoSeguir(*TxtCodigo);
    return resposta;
}

// Seeks by legal name through another index of the same recordset, so it also moves the row that a
// search by code had found.
Resposta FrmEmpresa::buscaNome(const QString& nome) { return procura(empresas_, QStringLiteral("empresa2"), {nome}); }

// Erasing the name abandons the company on screen.
void FrmEmpresa::TxtEmpresa_Change() {
    // Three cases are let through untouched: the window clearing itself, a company being shown,
    // and a name that still has text. Without the first two, limpaTela and mostra would set off a
    // reset halfway through their work.
    if (limpando_ || Sessao().MostrandoDados != 0 || !TxtEmpresa->text().isEmpty()) return;
    CmdLimpar_Click();
}

void FrmEmpresa::TxtEmpresa_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // An empty name means a lookup, and pesquisaEmpresa places the focus itself.
    if (TxtEmpresa->text().isEmpty()) {
        pesquisaEmpresa();
        return;
    }
    const Resposta resposta = buscaNome(CodigoDaCaixa(*TxtEmpresa));
    if (resposta == Resposta::Encontrado) {
        mostra(TxtEmpresa);
        TxtFantasia->setFocus();
        return;
    }
    // Without an answer the name may or may not be stored, so it is not treated as new: the text
    // and the focus stay where they are, and Enter can be pressed again.
    if (resposta == Resposta::SemResposta) return;
    // The name is not stored, so this is a new company, which can go on only if it has a code.
    if (!FaltaPreencher(*TxtCodigo)) {
        TxtFantasia->setFocus();
        return;
    }
    mensagem(QStringLiteral("Atenção!!! Você deve preencher o codigo do empresa de um registro novo."), 16);
    TxtEmpresa->clear();
    TxtCodigo->clear();
    TxtCodigo->setFocus();
}

// No box was used for the search, so none has its typed text put back and all show what is stored.
void FrmEmpresa::MostraEmpresa() { mostra(nullptr); }

// Every field of the company is replaced, so nothing of the one shown before
// stays; the box it was sought by keeps what was typed there.
void FrmEmpresa::mostra(ui::TextBox* chave) {
    // The typed text is copied before limpaTela empties the box. MostrandoDados stays at 1 until
    // the fields are filled, which keeps TxtEmpresa_Change from taking an empty name for an
    // abandoned company.
    const QString buscado = chave ? chave->text() : QString();
    Sessao().MostrandoDados = 1;
    limpaTela();
    // Has to follow limpaTela, which forgets the snapshot. It is limited to the fields of the
    // column list, so a difference in some other field of the row does not count as a change made
    // at another desk.
    mostrada_.guarda(empresas_, empresas_[QStringLiteral("Codigo")].toString(),
                     {.so = camposDasColunas(colunas(*this))});
    mostraColunas(empresas_, colunas(*this));
    if (chave) chave->setText(buscado);
    Sessao().MostrandoDados = 0;
    setEstado(EstadoRegistro::Existente);
}

// The lookup itself leaves the focus on the trade name; the button then moves it back to the legal
// name, while Enter on an empty name stays at the trade name.
void FrmEmpresa::cmdPesquisa_Click() {
    limpaTela();
    setEstado(EstadoRegistro::Ocioso);
    if (pesquisaEmpresa()) TxtEmpresa->setFocus();
}

// Enter on an empty name looks the company up, as the lookup button does.
bool FrmEmpresa::pesquisaEmpresa() {
    // The lookup window hands its choice over in the session's CodigoSelecionadoEmpresa. With
    // nothing chosen the code box gets the focus. A code that is no longer found, or could not be
    // read, returns false and shows nothing.
    TxtCodigo->setText(escolheEm(QStringLiteral("PesquisaEmpresa"), &Session::CodigoSelecionadoEmpresa));
    if (TxtCodigo->text().isEmpty()) {
        TxtCodigo->setFocus();
        return false;
    }
    if (buscaEmpresa(TxtCodigo->text()) != Resposta::Encontrado) return false;
    mostra(TxtCodigo);
    TxtFantasia->setFocus();
    return true;
}

// While the legal name is filled the trade name still owes its value: it keeps its colours.
void FrmEmpresa::TxtFantasia_LostFocus() {
    // Nothing is owed when there is no legal name yet, or when the trade name is already filled.
    if (TxtEmpresa->text().isEmpty() || !TxtFantasia->text().isEmpty()) return;
    TxtFantasia->setBackColor(ui::qbColor(1));
    TxtFantasia->setForeColor(ui::qbColor(15));
}

// ---- the CNPJ ----------------------------------------------------------------

// An untouched box is not checked; a wrong number stays only when the user says so.
void FrmEmpresa::TxtCnpj_LostFocus() {
    if (TxtCnpj->text() == TxtCnpj->emptyText()) return;
    if (ValidaCpfCnpj(DocumentoSemPontuacao(TxtCnpj->text()))) return;
    mensagem(QStringLiteral("( Cgc Informado não está Correto ) Você deseja gravar o Cgc mesmo assim?"), 68, true);
    // Yes keeps the number as typed and moves on to the state registration. Any other answer
    // empties the box and returns to it, and an emptied box passes the first test above when it is
    // left again.
    if (Sessao().MsgResposta == ui::vbYes) {
        TxtInscricao->setFocus();
        return;
    }
    TxtCnpj->setText(TxtCnpj->emptyText());
    TxtCnpj->setFocus();
}

// ---- the address ---------------------------------------------------------------

void FrmEmpresa::Txtcidade_Click() { Txtcidade->clear(); }

// Whether the box was empty is noted before confirmaCidade runs, so that the note tells what the
// user left there and not what the search put in its place.
void FrmEmpresa::Txtcidade_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    const bool pesquisa = Txtcidade->text().isEmpty();
    vaiAposCidade(endereco_->confirmaCidade(), pesquisa);
}

void FrmEmpresa::vaiAposCidade(CaixasDeEndereco::Resultado resultado, bool pesquisou) {
    // A city shown leads to the district. Not found and no answer leave the focus alone. An empty
    // result depends on how it came about: after Enter in an empty box the user may skip the
    // address and goes to the bank, while after the lookup button, or a typed city, the focus
    // returns to the city, as it does for a refusal.
    switch (resultado) {
    case CaixasDeEndereco::Resultado::Mostrada:
        TxtBairro->setFocus();
        break;
    case CaixasDeEndereco::Resultado::NaoEncontrada:
    case CaixasDeEndereco::Resultado::SemResposta:
        break;
    case CaixasDeEndereco::Resultado::Vazia:
        if (pesquisou) {
            TxtBanco->setFocus();
            break;
        }
        [[fallthrough]];
    case CaixasDeEndereco::Resultado::Recusada:
        Txtcidade->setFocus();
        break;
    }
}

void FrmEmpresa::TxtBairro_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Follows the same pattern as the city: shown goes on to the Cep, not found or no answer
    // leaves the focus alone, and the other results return to the district.
    const CaixasDeEndereco::Resultado resultado = endereco_->confirmaBairro();
    if (resultado == CaixasDeEndereco::Resultado::Mostrada)
        txtCep->setFocus();
    else if (resultado != CaixasDeEndereco::Resultado::NaoEncontrada &&
             resultado != CaixasDeEndereco::Resultado::SemResposta)
        TxtBairro->setFocus();
}

// Unlike Enter in the empty city box, the button starts the district afresh.
void FrmEmpresa::CmdPesquisa1_Click() {
    // The gates set in ligaEventos protect the boxes, so each lookup button makes the same demand
    // here by itself: an empty trade name takes the focus and the lookup does not open.
    if (focaSeVazia(*TxtFantasia)) return;
    TxtBairro->clear();
    vaiAposCidade(endereco_->pesquisaCidade(), false);
}

void FrmEmpresa::CmdPesquisa2_Click() {
    if (focaSeVazia(*TxtFantasia)) return;
    if (focaSeVazia(*Txtcidade)) return;
    // The Cep is reset before the lookup, so that the one belonging to the earlier district does
    // not stay beside a new choice.
    txtCep->setText(CepLimpo);
    if (endereco_->pesquisaBairro() == CaixasDeEndereco::Resultado::Mostrada)
        txtCep->setFocus();
    else if (TxtBairro->text().isEmpty())
        TxtBairro->setFocus();
}

// ---- the account -----------------------------------------------------------------

void FrmEmpresa::TxtConta_Change() {
    // The description belongs to the account typed, so it goes when the account goes, whether the
    // user or the code emptied the box.
    if (TxtConta->text().isEmpty()) LblDescConta->clear();
}

void FrmEmpresa::TxtConta_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtConta->text().isEmpty()) {
        vaiAposConta(chaves_->pesquisaConta());
        return;
    }
    // Three outcomes: a stored account is accepted, no answer leaves the text and the focus as
    // they are, and an account not found leads to the question below.
    const Resposta resposta = chaves_->buscaConta();
    if (resposta == Resposta::Encontrado) {
        vaiAposConta(CaixasContaBancaria::Resultado::Mostrada);
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    // Text and answer both travel through the session: CmdPergunta_Click reads MsgTexto, and the
    // reply is read from MsgResposta. The box is emptied whatever the reply; Yes opens the account
    // registration, anything else counts as a refusal and returns to the box.
    Sessao().MsgTexto = QStringLiteral("Atenção!!! Esta conta não está cadastra. Deseja cadastrar?");
    CmdPergunta_Click();
    TxtConta->clear();
    vaiAposConta(Sessao().MsgResposta == ui::vbYes ? chaves_->cadastraConta() : CaixasContaBancaria::Resultado::Recusada);
}

// An account of another agency, or none at all, cannot be left in the box.
void FrmEmpresa::TxtConta_LostFocus() {
    // An empty account is accepted, since the bank details are optional.
    if (TxtConta->text().isEmpty()) return;
    const Resposta resposta = chaves_->buscaConta();
    if (resposta == Resposta::Encontrado) {
        Sessao().CodigoSelecionadoBanco = CodigoDaCaixa(*TxtBanco);
        return;
    }
    // Unread, the account is neither refused nor confirmed and stays in the box;
    // exigeCodigosProprios checks it at the save.
    if (resposta == Resposta::SemResposta) return;
    mensagem(ContaAlheia, 16, true);
    // Emptied before the focus returns, so the user can leave again without meeting the same
    // message.
    TxtConta->clear();
    TxtConta->setFocus();
}

// Shared ending of typing, looking up and registering an account. Only an account shown is left in
// the session and leads on to the buttons; an empty or refused result returns to the box.
void FrmEmpresa::vaiAposConta(CaixasContaBancaria::Resultado resultado) {
    if (resultado == CaixasContaBancaria::Resultado::NaoEncontrada ||
        resultado == CaixasContaBancaria::Resultado::SemResposta)
        return;
    if (resultado != CaixasContaBancaria::Resultado::Mostrada) {
        TxtConta->setFocus();
        return;
    }
    Sessao().CodigoSelecionadoContaCorrente = TxtConta->text();
    vaiAosBotoes();
}

// Save is tried first and change second, so the focus lands on whichever of them is enabled.
void FrmEmpresa::vaiAosBotoes() { focaPrimeiroHabilitado({CmdGravar, CmdAlterar}); }

void FrmEmpresa::CmdPesquisa5_Click() {
    if (focaSeVazia(*TxtFantasia)) return;
    if (focaSeVazia(*TxtAgencia)) return;
    vaiAposConta(chaves_->pesquisaConta());
}

// Takes no text of its own: MsgTexto has to be set just before the call, or an earlier question
// would be asked.
void FrmEmpresa::CmdPergunta_Click() { pergunta(Sessao().MsgTexto); }

// ---- commands ---------------------------------------------------------------------

bool FrmEmpresa::validaCampos(bool formataBanco) {
    // Checked in screen order. The first empty box gives its message, takes the focus and ends the
    // check, so two missing fields are reported in two attempts. Address and bank details are not
    // required.
    const std::pair<ui::TextBox*, const char*> obrigatorias[] = {
        {TxtCodigo, "O campo do código do empresa não deve ficar vazio."},
        {TxtEmpresa, "O campo referente a razão social da empresa não deve ficar vazio."},
        {TxtFantasia, "O campo referente a fantasia da empresa não deve ficar vazio."},
    };
    for (auto [caixa, texto] : obrigatorias) {
        if (!FaltaPreencher(*caixa)) continue;
        if (caixa == TxtFantasia && formataBanco) TxtBanco->setText(CodigoDigitado(CodigoDaCaixa(*TxtBanco), 3));
        mensagem(QString::fromUtf8(texto), 64, true);
        caixa->setFocus();
        return false;
    }
    return true;
}

// Every field as the screen shows it; masked boxes with their literals and prompts.
void FrmEmpresa::preencheLinha(db::Recordset& rs, const QString& codigo, bool nova) {
    // The code comes from the caller and not from the column list: a change must keep the code it
    // started with, whatever the box holds when the row is written.
    rs[QStringLiteral("Codigo")] = codigo;
    gravaColunas(rs, colunas(*this), nova, "Codigo");
}

// The code stored is the next free one at the moment of saving; another desk
// that takes it first moves this company on to the next.
bool FrmEmpresa::proximoCodigo() {
    return codigoParaGravar(*TxtCodigo, [this] { return propostaRelida(); });
}

// The legal name is sought again inside the write: another desk may save the
// same company at the same moment.
void FrmEmpresa::CmdGravar_Click() {
    if (!validaCampos(true)) return;
    if (!proximoCodigo()) return;
    const QString nome = CodigoDaCaixa(*TxtEmpresa);
    // The first function reads TxtCodigo when it is called, not beforehand, so a code moved on
    // during numbering is the one stored. The last one is the condition for writing: it turns the
    // save down when the legal name is already stored.
    const Gravacao gravacao = gravaRegistroNovo(
        empresas_, [this](db::Recordset& rs) { preencheLinha(rs, TxtCodigo->text(), true); },
        QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."),
        numeradaPela(*TxtCodigo, QStringLiteral("Empresa"), QStringLiteral("Codigo"), LarguraCodigo, CodigoSequencial),
        [this, nome] { return !nomeGravado(nome); });
    // A refusal can only mean a repeated name, as that is the sole condition passed above. With
    // any other failure the method returns without ending the command, and what was typed stays on
    // screen.
    if (gravacao == Gravacao::Recusada) {
        recusaNomeRepetido();
        return;
    }
    if (gravacao != Gravacao::Gravada) return;
    Sessao().CodigoSelecionadoEmpresa = TxtCodigo->text();
    encerraComando();
}

// The bank, agency and account the save and change check before they were
// written may have been kept unread or deleted since.
void FrmEmpresa::exigeCodigosProprios() { chaves_->exigeCadastrados(ContaAlheia); }

// Seeks whose failure is left to the caller, as they run inside a write.
bool FrmEmpresa::nomeGravado(const QString& nome) {
    // Leaves empresas_ on the name index and, when found, on the row with that name.
    // CmdAlterar_Click relies on this to read whose name it is, and anything that needs the row by
    // code afterwards must seek it again.
    empresas_.setIndex(QStringLiteral("empresa2"));
    empresas_.seek({nome});
    return !empresas_.noMatch();
}

void FrmEmpresa::recusaNomeRepetido() {
    mensagem(QStringLiteral("Atenção!!! Você esta tentando gravar o nome de um empresa já cadastrado no sistema com "
                            "outro código. VERIFIQUE!!!"),
             16, true);
    encerraComando();
}

// The company changed is the one shown, found again inside the write and
// compared with what was shown: another desk may have changed or deleted it
// since. Its legal name may not be another's.
void FrmEmpresa::CmdAlterar_Click() {
    if (!validaCampos(false)) return;
    const QString codigo = TxtCodigo->text();
    const QString nome = CodigoDaCaixa(*TxtEmpresa);
    // Carries the reason for a refusal out of the check, since altera itself only tells whether
    // the change was stored.
    enum class Recusa { Nenhuma, NomeDeOutra, CodigoMudado, Mostrada };
    Recusa recusa = Recusa::Nenhuma;
    // Stays unset unless the first two checks pass, because only the third one compares the row
    // with the snapshot.
    std::optional<LinhaMostrada::Situacao> situacao;
    const bool alterada =
        altera(empresas_, [this, codigo](db::Recordset& rs) { preencheLinha(rs, codigo, false); }, [&] {
            // The name goes first because the code compared is read from the row that nomeGravado
            // has just found. Say company 005 is being changed: if its name is found under 005 the
            // check goes on, and if it is found under 008 the change is refused. After that the
            // snapshot must exist and carry the same code, and finally confere looks at the stored
            // row through the code index.
            if (nomeGravado(nome) && empresas_[QStringLiteral("Codigo")].toString() != codigo)
                recusa = Recusa::NomeDeOutra;
            else if (mostrada_.vazia() || mostrada_.codigo() != codigo)
                recusa = Recusa::CodigoMudado;
            else if (situacao = mostrada_.confere(empresas_, QStringLiteral("Empresa1"));
                     situacao != LinhaMostrada::Situacao::Igual)
                recusa = Recusa::Mostrada;
            return recusa == Recusa::Nenhuma;
        });
    if (alterada) {
        Sessao().CodigoSelecionadoEmpresa = codigo;
        encerraComando();
        return;
    }
    if (recusa == Recusa::NomeDeOutra) {
        recusaNomeRepetido();
    } else if (recusa == Recusa::CodigoMudado) {
        // Nothing was shown, or the code box no longer holds the code of the company shown, so
        // there is no row this change could rightly apply to.
        recusaAlteracaoIlegal();
        encerraComando();
    } else {
        // Changed or deleted at another desk: what was typed stays.
        linhaMudou(situacao, Entrada::Registro);
    }
}

void FrmEmpresa::CmdExcluir_Click() {
    // Asked before anything else is checked, so a No ends the command even on an empty window.
    if (!confirmaExclusao(QStringLiteral("Deseja excluir o registro atual?"))) {
        encerraComando(true);
        return;
    }
    if (TxtCodigo->text().isEmpty()) {
        recusaExclusaoIlegal();
        encerraComando(true);
        return;
    }
    // The delete acts on the company shown, as it was shown: one another desk
    // changed meanwhile, or a delete that did not reach the database, stays
    // on screen.
    if (mostrada_.vazia() || mostrada_.codigo() != TxtCodigo->text()) {
        recusaExclusaoIlegal();
        encerraComando(true);
        return;
    }
    // On failure the method returns without encerraComando, which is what leaves the company on
    // screen.
    if (!excluiMostrada(empresas_, QStringLiteral("Empresa1"), mostrada_, Entrada::Registro)) return;
    encerraComando(true);
}
