/*
 * Runs the supplier registration window: it builds the controls, wires their events, and finds,
 * shows, creates, changes and deletes rows of the Fornecedores table. One column list built by
 * colunas() ties boxes to table fields and drives the tab order, Enter flow, showing, clearing and
 * storing. A lookup moves fornecedores_ to a row, limpaTela empties the window, and MostraDados
 * fills it and keeps a snapshot in mostrada_, which changes and deletions then act on. Saving goes
 * the other way, through validaCampos and preencheLinha. Extra phones, cellphones and contacts
 * live in member arrays outside the column list, so loading, clearing and storing treat them
 * separately.
 */
#include "parties/FrmFornecedor.h"

#include "core/CpfCnpj.h"
#include "parties/FrmCelularF.h"
#include "parties/FrmTelefoneF.h"
#include "platform/db/Database.h"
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
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OneAction.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixasContaBancaria.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/Cep.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/EventosDaCaixa.h"
#include "registries/PercursoDasColunas.h"
#include "registries/PropostaDeCodigo.h"

#include <QFont>
#include <QFrame>
#include <algorithm>

namespace {

// What an empty phone mask reads as. The extra numbers start from it too, so an unused one holds
// this text and not an empty string.
const QString TelefoneLimpo = QStringLiteral("(__)____-____");
// Used both as the length limit of the code box and as the width given to numeraPor, so the
// numbering and the box agree on how long a code may be.
constexpr int LarguraCodigo = 5;
// Widths in twips. aplicaDocumento switches the number box between the two, and Label12 is sized
// from the wider one so that it frames the box under either mask.
constexpr int LarguraCnpj = 2415;
constexpr int LarguraCpf = 1900;
constexpr int Coluna = 1500;  // where the boxes begin, right of their captions
const QString NomeRepetido = QStringLiteral(
    "ATENÇÃO!!! Você esta tentando gravar o nome de um fornecedor já cadastrado no sistema com outro código. "
    "VERIFIQUE!!!");

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmFornecedor"), .titulo = QStringLiteral("Cadastro de Fornecedores"),
            .largura = 8910, .altura = 7215, .topoBotoes = 6720, .topicoAjuda = QStringLiteral("Fornecedor"),
            .dicaJanela = QStringLiteral("Tela para cadastramento de fornecedores."),
            .dicaFechar = QStringLiteral("Fecha a janela atual.")};
}

// Marks a box with colours 1 and 15 of the QBasic palette, white text on blue. Nothing in this
// function puts the old colours back.
void emDestaque(ui::TextBox& caixa) {
    caixa.setBackColor(ui::qbColor(1));
    caixa.setForeColor(ui::qbColor(15));
}

// A section title standing on a rule across the frame.
void criaSecao(QWidget* pai, const QString& titulo, int topo, int largura) {
    auto* linha = new QFrame(pai);
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);
    // The rule is inset by 120 twips on both sides, so a section 8670 wide gets a rule of 8430. It
    // lies 120 below the top of a title 255 tall, which makes it cross the title near its middle.
    ui::setGeometryTwips(*linha, 120, topo + 120, largura - 240, 30);
    auto* rotulo = new ui::Label(pai);
    rotulo->setText(titulo);
    // The title is created after the rule and so is stacked above it. The filled background hides
    // the stretch of rule behind the words, which would otherwise be struck through.
    rotulo->setAutoFillBackground(true);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    ui::setGeometryTwips(*rotulo, 360, topo, 1800, 255);
}

// The number in the CNPJ box is the CNPJ or the CPF as the option stored with
// the supplier says; a supplier stored without the option keeps neither.
enum class Documento { Cnpj, Cpf, Nenhum };

// Tells null from false: without the null test, a supplier stored without the option would pass
// for one with a CPF.
Documento documentoDa(const db::Recordset& rs) {
    const db::Field opcao = rs[QStringLiteral("OptCnpj")];
    if (opcao.isNull()) return Documento::Nenhum;
    return opcao.toBool() ? Documento::Cnpj : Documento::Cpf;
}

// Reads the kind from the option buttons, for writing; documentoDa reads it from the stored row,
// for showing.
Documento documentoEscolhido(const FrmFornecedor& j) {
    if (j.OptCnpj->isChecked()) return Documento::Cnpj;
    if (j.OptCpf->isChecked()) return Documento::Cpf;
    return Documento::Nenhum;
}

// The supplier's fields in the order the user goes through them, the number
// kept as the option chosen keeps it. Nothing is typed before the trade name,
// the cellphone and the account holder asking only for the company name;
// the boxes that wait for more, or do something on entering, keep their own guard.
ColunasDoRegistro colunas(const FrmFornecedor& j, Documento documento = Documento::Nenhum) {
    // With Documento::Nenhum the number box gets no field name. It still belongs to the list, so
    // it keeps its place in the tab order and is cleared with the rest, but it is not tied to Cgc
    // or Cpf.
    const char* numero = documento == Documento::Cnpj ? "Cgc" : documento == Documento::Cpf ? "Cpf" : nullptr;
    QWidget* const razao = j.TxtFornecedor;
    QWidget* const fantasia = j.TxtFantasia;
    // The order here is the order of entry, with the address boxes following the contact ones and
    // the bank boxes last. A column added here reaches tabbing, showing, clearing, storing and the
    // comparison in mostrada_ together.
    return juntaColunas({{
        colunaDe::texto("Codigo", j.TxtCodigo).enterDaJanela(),
        colunaDe::botao(j.cmdPesquisa),
        colunaDe::texto("Fornecedor", j.TxtFornecedor).enterDaJanela(),
        colunaDe::texto("Fantasia", j.TxtFantasia).portao(razao).enterDaJanela(),
        colunaDe::opcao(nullptr, j.OptCnpj),
        colunaDe::opcao(nullptr, j.OptCpf),
        colunaDe::texto(numero, j.TxtCnpj).portao(fantasia),
        colunaDe::texto("Inscricao", j.TxtInscricao).portao(fantasia),
        colunaDe::texto("Contato", j.TxtContato).portao(fantasia),
        colunaDe::texto("Email", j.TxtEmail).portao(fantasia),
        colunaDe::texto("Telefone", j.TxtTelefone),
        colunaDe::botao(j.CmdTelefoneR),
        colunaDe::texto("Celular", j.TxtCelular).portao(razao),
        colunaDe::botao(j.CmdCelular),
        colunaDe::texto("Fax", j.TxtFax).portao(fantasia),
    }, CaixasDeEndereco::colunas({.endereco = j.TxtEndereco,
                                  .cidade = j.Txtcidade,
                                  .pesquisaCidade = j.CmdPesquisa1,
                                  .bairro = j.TxtBairro,
                                  .pesquisaBairro = j.CmdPesquisa2,
                                  .uf = j.LblEstado,
                                  .cep = j.txtCep,
                                  .portao = fantasia,
                                  .cepMostrado = Exibicao::Guardado,
                                  .cepSegue = true}),
        CaixasContaBancaria::colunas({.banco = j.TxtBanco,
                                      .descBanco = j.LblDescBanco,
                                      .pesquisaBanco = j.CmdPesquisa3,
                                      .agencia = j.TxtAgencia,
                                      .descAgencia = j.LblDescAgencia,
                                      .pesquisaAgencia = j.CmdPesquisa4,
                                      .conta = j.TxtConta,
                                      .correntista = j.TxtCorrentista,
                                      .portao = fantasia,
                                      .portaoDoCorrentista = razao})});
}

// The extra numbers and the persons reached at them, kept beside the boxes rather than in them.
constexpr const char* CamposTelefones[] = {"TelefoneT1", "TelefoneT2", "TelefoneT3"};
// The three field lists are walked with one index from 0 to 2, next to the arrays of extras, so
// they must keep the same length and order.
constexpr const char* CamposCelulares[] = {"Celular1", "Celular2", "Celular3"};
constexpr const char* CamposContatos[] = {"ContatoC1", "ContatoC2", "ContatoC3"};

}  // namespace

// The order matters: criaControles creates the boxes that numeraPor, ligaEventos and
// ligaChecagemDoDocumento take pointers to, as well as the address and bank helpers used while
// wiring.
FrmFornecedor::FrmFornecedor(QWidget* parent) : RegistroBase(configuracao(), parent) {
    TelefonesExtras.fill(TelefoneLimpo);
    CelularesExtras.fill(TelefoneLimpo);
    criaControles();
    numeraPor(QStringLiteral("Fornecedores"), QStringLiteral("Codigo"), LarguraCodigo, TxtCodigo);
    ligaEventos();
    ligaChecagemDoDocumento();
}

// Defined here because deleting what the unique_ptr members own needs those classes to be
// complete, as they are in this file.
FrmFornecedor::~FrmFornecedor() = default;

// ---- the controls -----------------------------------------------------------

void FrmFornecedor::criaControles() {
    // The four groups can only be followed by the tab order, because colunas() reads the pointers
    // of all their controls.
    criaIdentificacao();
    criaContatos();
    criaEndereco();
    criaBanco();
    ordenaTabulacao(ordemDeEntrada(colunas(*this)));
}

void FrmFornecedor::criaIdentificacao() {
    criaRotulo(Frame1, QStringLiteral("Codigo"), 240, 300, 1000);
    TxtCodigo = criaCaixaAparada(Frame1, QStringLiteral("TxtCodigo"), LarguraCodigo,
                                 QStringLiteral("Digite o codigo do fornecedor ou Pressione <Enter> p/ sequencial aleatória."),
                                 Coluna, 270, 735);
    // The lookup buttons stand 15 twips right of their box. Here the box ends at 1500 + 735 = 2235
    // and the button starts at 1500 + 750 = 2250, so widening a box means moving its button too.
    cmdPesquisa = criaBotaoPesquisa(Frame1, QStringLiteral("cmdPesquisa"),
                                    QStringLiteral("Abre uma janela de consulta de fornecedores cadastrados."), Coluna + 750,
                                    270);

    criaRotulo(Frame1, QStringLiteral("Razão Social"), 240, 720, 1200);
    TxtFornecedor = criaCaixaAparada(Frame1, QStringLiteral("TxtFornecedor"), 40,
                                     QStringLiteral("Digite aqui o nome do fornecedor ou Pressione <Enter> p/ consultar."),
                                     Coluna, 690, 4935);
    criaRotulo(Frame1, QStringLiteral("Fantasia"), 240, 1140, 1000);
    TxtFantasia = criaCaixaAparada(Frame1, QStringLiteral("TxtFantasia"), 40,
                                   QStringLiteral("Digite aqui o nome fantasia do fornecedor."), Coluna, 1110, 4935);
    for (ui::TextBox* nome : {TxtFornecedor, TxtFantasia}) nome->setCaseMode(ui::TextBox::CaseMode::Proper);

    OptCnpj = criaOpcao(Frame1, QStringLiteral("OptCnpj"), QStringLiteral("CNPJ"),
                        QStringLiteral("Clique aqui p/ habilitar a digitação do C.N.P.J. do fornecedor."), 240, 1560, 840);
    OptCpf = criaOpcao(Frame1, QStringLiteral("OptCpf"), QStringLiteral("CPF"),
                       QStringLiteral("Clique aqui p/ habilitar a digitação do C.P.F. do fornecedor."), 1200, 1560, 720);
    // No handler is connected yet, so this does not call aplicaDocumento. The number box created
    // below starts with the CNPJ mask and width to match the option checked here.
    OptCnpj->setChecked(true);
    Label12 = criaRotulo(Frame1, QString(), 2100, 1500, LarguraCnpj + 120);
    Label12->setObjectName("Label12");
    ui::setHint(*Label12, QStringLiteral("Digite aqui o nº do C.N.P.J. ou o C.P.F. do fornecedor."));
    // Sets the geometry again to give the empty label a height. It starts 60 twips left of the
    // number box and is 120 wider, so it shows as a margin of 60 on either side of the box at its
    // CNPJ width.
    ui::setGeometryTwips(*Label12, 2100, 1500, LarguraCnpj + 120, 435);
    TxtCnpj = criaMascara(Frame1, QStringLiteral("TxtCnpj"), MascaraCnpj, 2160, 1530, LarguraCnpj);
    criaRotulo(Frame1, QStringLiteral("Inscrição"), 4800, 1560, 900);
    TxtInscricao = criaCaixaAparada(Frame1, QStringLiteral("TxtInscricao"), 20,
                                    QStringLiteral("Digite aqui o nº da inscrição do fornecedor."), 5760, 1530, 2295);
    TxtInscricao->setCaseMode(ui::TextBox::CaseMode::Upper);
}

void FrmFornecedor::criaContatos() {
    criaRotulo(Frame1, QStringLiteral("Contato"), 240, 1980, 1000);
    TxtContato = criaCaixa(Frame1, QStringLiteral("TxtContato"), 30,
                           QStringLiteral("Digite aqui o nome do contato c/ o fornecedor."));
    TxtContato->setCaseMode(ui::TextBox::CaseMode::Proper);
    ui::setGeometryTwips(*TxtContato, Coluna, 1950, 3375, 315);
    criaRotulo(Frame1, QStringLiteral("Email"), 5040, 1980, 700);
    TxtEmail = criaCaixa(Frame1, QStringLiteral("TxtEmail"), 30, QStringLiteral("Digite aqui o email do fornecedor."));
    ui::setGeometryTwips(*TxtEmail, 5760, 1950, 2775, 315);
    for (ui::TextBox* caixa : {TxtContato, TxtEmail}) caixa->setDiscardLeadingSpace(true);

    // Builds the captions of the phone row, which share the top of 2400 and differ in name, text,
    // hint, left edge and width.
    auto rotuloDeDica = [this](const char* nome, const QString& texto, const QString& dica, int esquerda, int largura) {
        ui::Label* rotulo = criaRotulo(Frame1, texto, esquerda, 2400, largura);
        rotulo->setObjectName(nome);
        ui::setHint(*rotulo, dica);
        return rotulo;
    };
    Label15 = rotuloDeDica("Label15", QStringLiteral("Telefone"), QStringLiteral("Digite aqui o nº do telefone."), 240, 1000);
    TxtTelefone = criaMascara(Frame1, QStringLiteral("TxtTelefone"), QStringLiteral("(##)####-####"), Coluna, 2370, 1575);
    CmdTelefoneR = criaBotaoPesquisa(Frame1, QStringLiteral("CmdTelefoneR"),
                                     QStringLiteral("Clique aqui p/ digitar mais nº de telefone."), Coluna + 1590, 2370);
    Label19 = rotuloDeDica("Label19", QStringLiteral("Celular"),
                           QStringLiteral("Digite aqui o numero do celular do contato da empresa."), 3540, 700);
    TxtCelular = criaMascara(Frame1, QStringLiteral("TxtCelular"), QStringLiteral("(##)####-####"), 4260, 2370, 1575);
    CmdCelular = criaBotaoPesquisa(Frame1, QStringLiteral("CmdCelular"),
                                   QStringLiteral("Clique aqui para digitar mais numeros de celular."), 5850, 2370);
    Label14 = rotuloDeDica("Label14", QStringLiteral("Fax"), QStringLiteral("Digite aqui o nº do fax."), 6360, 420);
    TxtFax = criaMascara(Frame1, QStringLiteral("TxtFax"), QStringLiteral("####-####"), 6780, 2370, 1095);
}

void FrmFornecedor::criaEndereco() {
    // Leaves 240 twips of the window's width out, the same allowance criaBanco makes, so both
    // section rules come out equally long.
    const int largura = janela().largura - 240;
    criaSecao(Frame1, QStringLiteral("Endereço"), 2880, largura);
    criaRotulo(Frame1, QStringLiteral("Endereço"), 240, 3270, 1000);
    TxtEndereco = criaCaixa(Frame1, QStringLiteral("TxtEndereco"), 50, QStringLiteral("Digite aqui o endereço."));
    TxtEndereco->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtEndereco->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtEndereco, Coluna, 3240, 5655, 315);

    criaRotulo(Frame1, QStringLiteral("Cidade"), 240, 3690, 1000);
    Txtcidade = CaixasDeEndereco::criaCaixaCidade(Frame1, QStringLiteral("Txtcidade"));
    ui::setHint(*Txtcidade, QStringLiteral("Digite aqui a cidade ou Pressione <Enter> p/ consultar."));
    ui::setGeometryTwips(*Txtcidade, Coluna, 3660, 4935, 315);
    CmdPesquisa1 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa1"),
                                     QStringLiteral("Abre uma janela de consulta de cidades cadastradas."), Coluna + 4950, 3660);
    criaRotulo(Frame1, QStringLiteral("Estado"), 6900, 3690, 660);
    LblEstado = criaRotulo(Frame1, QString(), 7620, 3690, 400);
    LblEstado->setObjectName("LblEstado");
    ui::setHint(*LblEstado, QStringLiteral("Sigla do estado da cidade selecionada."));

    criaRotulo(Frame1, QStringLiteral("Bairro"), 240, 4110, 1000);
    // The district box is given the city box, so the city has to be created first.
    TxtBairro = CaixasDeEndereco::criaCaixaBairro(Frame1, QStringLiteral("TxtBairro"), Txtcidade);
    ui::setHint(*TxtBairro, QStringLiteral("Digite aqui o bairro ou Pressione <Enter> p/ consultar."));
    ui::setGeometryTwips(*TxtBairro, Coluna, 4080, 3375, 315);
    CmdPesquisa2 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa2"),
                                     QStringLiteral("Abre uma janela de consulta de bairros cadastrados."), Coluna + 3390, 4080);
    Label13 = criaRotulo(Frame1, QStringLiteral("Cep"), 5340, 4110, 400);
    Label13->setObjectName("Label13");
    ui::setHint(*Label13, QStringLiteral("Digite aqui o cep."));
    txtCep = CaixasDeEndereco::criaCaixaCep(Frame1, QStringLiteral("txtCep"));
    ui::setGeometryTwips(*txtCep, 5760, 4080, 1335, 315);

    // The wording and choices for registering a missing city or district from this window. They
    // have to be filled in before the helper below is built with them.
    CaixasDeEndereco::Textos textos;
    textos.perguntaCidade = QStringLiteral("ATENÇÃO!!! Esta cidade não está cadastra. Deseja cadastrar?");
    textos.cadastroRecebeNome = true;
    textos.cadastroDeBairroRecebeCidade = true;
    textos.cadastroDeBairroEsqueceCidade = true;
    // The helper works on these four controls through pointers, so it can be built only once all
    // of them exist.
    endereco_ = std::make_unique<CaixasDeEndereco>(*this, CaixasDeEndereco::Caixas{.cidade = Txtcidade, .uf = LblEstado,
                                                                                   .cep = txtCep, .bairro = TxtBairro},
                                                   textos);
}

void FrmFornecedor::criaBanco() {
    criaSecao(Frame1, QStringLiteral("Dados Bancários"), 4560, janela().largura - 240);
    criaRotulo(Frame1, QStringLiteral("Banco"), 240, 4980, 1000);
    TxtBanco = criaCaixaAparada(Frame1, QStringLiteral("TxtBanco"), 3,
                                QStringLiteral("Digite aqui o banco ou Pressione <Enter> p/ consultar."), Coluna, 4950,
                                495);
    CmdPesquisa3 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa3"),
                                     QStringLiteral("Abre uma janela de consulta de bancos cadastrados."), Coluna + 510, 4950);
    LblDescBanco = criaRotuloDeDados(Frame1, QStringLiteral("LblDescBanco"), Coluna + 960, 4950, 2400);
    criaRotulo(Frame1, QStringLiteral("Agência"), 4920, 4980, 800);
    TxtAgencia = criaCaixaAparada(Frame1, QStringLiteral("TxtAgencia"), 10,
                                  QStringLiteral("Digite aqui a agência ou Pressione <Enter> p/ consultar."), 5760,
                                  4950, 1335);
    CmdPesquisa4 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa4"),
                                     QStringLiteral("Abre uma janela de consulta de agências cadastradas."), 7110, 4950);
    LblDescAgencia = criaRotuloDeDados(Frame1, QStringLiteral("LblDescAgencia"), 5760, 5310, 2775);

    criaRotulo(Frame1, QStringLiteral("Conta"), 240, 5400, 1000);
    TxtConta = criaCaixaAparada(Frame1, QStringLiteral("TxtConta"), 15,
                                QStringLiteral("Digite aqui o nº da conta do cliente."), Coluna, 5370, 1935);
    TxtConta->setCaseMode(ui::TextBox::CaseMode::Upper);
    criaRotulo(Frame1, QStringLiteral("Correntista"), 240, 5820, 1000);
    TxtCorrentista = criaCaixaAparada(Frame1, QStringLiteral("TxtCorrentista"), 40,
                                      QStringLiteral("Digite aqui o nome do correntista da conta."), Coluna, 5790,
                                      4935);
    TxtCorrentista->setCaseMode(ui::TextBox::CaseMode::Proper);

    // Takes over the bank, agency and account boxes, together with the two labels that describe
    // the codes, so it too must wait until they are created.
    banco_ = std::make_unique<CaixasContaBancaria>(
        *this, CaixasContaBancaria::Caixas{.banco = TxtBanco, .descBanco = LblDescBanco, .agencia = TxtAgencia,
                                           .descAgencia = LblDescAgencia, .conta = TxtConta},
        CaixasContaBancaria::Configuracao{.campoDoBanco = QStringLiteral("Abreviacao"),
                                          .atencao = QStringLiteral("ATENÇÃO!!!"), .contaCadastrada = false});
    // The bank events are connected here, while the controls are still being built, and so before
    // the ones in ligaEventos; Qt calls the slots of one signal in the order they were connected.
    banco_->conduz({.pesquisaBanco = CmdPesquisa3, .pesquisaAgencia = CmdPesquisa4, .guarda = TxtFantasia,
                    .correntista = TxtCorrentista});
}

// ---- the events -------------------------------------------------------------

void FrmFornecedor::ligaEventos() {
    using J = FrmFornecedor;
    // Handlers such as TxtCodigo_KeyPress and CmdGravar_Click have no connect call of their own in
    // this code. Their link rests on the control and event in their names, so renaming a control
    // or its handler breaks it.
    ui::connectHandlersByName(*this);
    // Only the user's erasing starts the window over, not the window's own clearing.
    ligaCaixa<J>(*this, TxtFornecedor, {.Edited = &J::TxtFornecedor_Change});

    // The option chosen, by the user or by the window, lays out the number box.
    connect(OptCnpj, &QAbstractButton::toggled, this, [this](bool marcada) { aplicaDocumento(marcada); });
    // Both options lead to the same box, since one box holds either kind of number.
    for (ui::OptionButton* opcao : {OptCnpj, OptCpf}) opcaoAvancaPara(opcao, TxtCnpj);

    ligaFluxoDeEntrada(*this, colunas(*this));
    // These boxes have no gate in colunas(), or need more than one box filled. The caret returns
    // to the start only while the phone is empty, so that a number already typed keeps the
    // position where the user clicked.
    protegeEntrada(TxtTelefone, {TxtFantasia}, [this] {
        if (TxtTelefone->text() == TelefoneLimpo) TxtTelefone->setCursorPosition(0);
    });
    protegeEntrada(TxtBairro, {TxtFantasia, Txtcidade});
    protegeEntrada(txtCep, {TxtFantasia}, [this] { CaixasDeEndereco::posicionaCep(*txtCep); });
    protegeEntrada(TxtAgencia, {TxtFantasia, TxtBanco});
    // The account waits for the agency, which itself waits for the bank, so the three are filled
    // in that order.
    protegeEntrada(TxtConta, {TxtFantasia, TxtAgencia});

    connect(TxtInscricao, &ui::TextBox::keyPress, this, [](int& keyAscii) {
        // The key is passed by reference, so changing it here changes what the box receives:
        // typing 12,5 leaves 12.5.
        if (keyAscii == ',') keyAscii = '.';
    });
    connect(TxtEmail, &ui::TextBox::keyPress, this, [](int& keyAscii) {
        // Codes below the space, such as Backspace (8) and Enter (13), must pass unchanged. From
        // the space up, letters are lowered: A (65) arrives as a (97).
        if (keyAscii >= ui::vbKeySpace) keyAscii = QChar(keyAscii).toLower().unicode();
    });

    // A mouse click empties the city so that another can be typed at once; reaching the box by
    // keyboard does not go through this handler and keeps its text.
    connect(&ui::MouseEvents::of(*Txtcidade), &ui::MouseEvents::click, this, [this] { Txtcidade->clear(); });
    endereco_->conduz({.pesquisaCidade = CmdPesquisa1, .pesquisaBairro = CmdPesquisa2, .guarda = TxtFantasia,
                       .aposEndereco = TxtBanco, .aposPesquisaVazia = TxtBanco});

    ligaEnter();
}

void FrmFornecedor::ligaEnter() {
    connect(TxtFantasia, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        // Zeroing the key swallows the Enter, so that it is not handled a second time after the
        // focus has moved.
        keyAscii = 0;
        (OptCpf->isChecked() ? OptCpf : OptCnpj)->setFocus();
    });
    connect(TxtCorrentista, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        // Which of the two is enabled depends on the state of the record, so Enter on the last box
        // leads to whichever command can be used now.
        focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
    });
}

// ---- loading, numbering and showing -----------------------------------------

void FrmFornecedor::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    txtCep->setText(CepLimpo);
    // Each step needs the one before it. A failure unloads the window and returns at once, so the
    // code below never runs against a closed database.
    if (!abreBanco()) {
        unload();
        return;
    }
    AbreTabela();
    // AbreTabela returns nothing, so its success is read from the recordset. The tests stop at the
    // first failure, and the bank and address tables are not tried when the suppliers could not be
    // opened.
    if (!fornecedores_.isOpen() || !banco_->abreTabelas() || !endereco_->abreTabelas()) {
        unload();
        return;
    }
    centreOnScreen();
    BuscaCodigo();
    TxtCodigo->setFocus();
}

// Fornecedor1 is the key for looking up codes, in mostraCodigo and in changing and deleting.
// TxtFornecedor_KeyPress searches the same recordset by name with Fornecedor2.
void FrmFornecedor::AbreTabela() { fornecedores_ = abreTabela(QStringLiteral("Fornecedores"), QStringLiteral("Fornecedor1")); }

Resposta FrmFornecedor::mostraCodigo(const QString& codigo) {
    // Finding the supplier also makes it the current row, which MostraDados then reads. With any
    // other answer the window is left untouched and the caller decides what to do.
    const Resposta resposta = procura(fornecedores_, QStringLiteral("Fornecedor1"), {codigo});
    if (resposta != Resposta::Encontrado) return resposta;
    limpaTela();
    MostraDados();
    return resposta;
}

// Fills the window from the current row, which the caller has cleared first.
void FrmFornecedor::MostraDados() {
    // A session-wide flag that is up for the whole fill and lowered at the end. A return added
    // between the two lines would leave it up for other windows as well.
    Sessao().MostrandoDados = 1;
    const Documento documento = documentoDa(fornecedores_);
    // The option goes first because its toggled signal sets the mask, and the number must arrive
    // under its own mask. A row with OptCnpj false checks OptCpf, which brings the CPF mask, and
    // then the Cpf field is shown. With Nenhum the option stays as limpaTela left it and no number
    // is shown.
    if (documento != Documento::Nenhum) (documento == Documento::Cnpj ? OptCnpj : OptCpf)->setChecked(true);
    mostraColunas(fornecedores_, colunas(*this, documento));
    for (size_t i = 0; i < 3; ++i) {
        const QString telefone = fornecedores_[QString::fromLatin1(CamposTelefones[i])].toString();
        const QString celular = fornecedores_[QString::fromLatin1(CamposCelulares[i])].toString();
        // An empty stored number is skipped so that the slot keeps the blank mask limpaTela put
        // there. The contacts have no mask and are copied as they are, empty or not.
        if (!telefone.isEmpty()) TelefonesExtras[i] = telefone;
        if (!celular.isEmpty()) CelularesExtras[i] = celular;
        ContatosExtras[i] = fornecedores_[QString::fromLatin1(CamposContatos[i])].toString();
    }
    // Compared: what the window shows or writes, either kind of number, as a
    // change may switch it.
    mostrada_.guarda(fornecedores_, fornecedores_[QStringLiteral("Codigo")].toString(),
                     {.so = camposDasColunas(colunas(*this, Documento::Cnpj)) +
                            camposDasColunas(colunas(*this, Documento::Cpf)) + EscritosAMao});
    Sessao().MostrandoDados = 0;
    setEstado(EstadoRegistro::Existente);
}

// ---- clearing ---------------------------------------------------------------

// The CNPJ box is laid out before it is cleared, so that it holds the empty CNPJ.
void FrmFornecedor::limpaTela() {
    OptCnpj->setChecked(true);
    // Called outright because setChecked emits toggled only when the state changes: with CNPJ
    // already checked, the line above would not lay out the box.
    aplicaDocumento(true);
    limpaColunas(colunas(*this));
    TelefonesExtras.fill(TelefoneLimpo);
    CelularesExtras.fill(TelefoneLimpo);
    ContatosExtras.fill(QString());
    // The cleared window no longer stands for any supplier, so the snapshot that changes and
    // deletions rely on must go with the contents.
    mostrada_.esquece();
}

void FrmFornecedor::LimpaCampos() {
    limpaTela();
    TxtCodigo->setFocus();
}

void FrmFornecedor::LimpaCamposFoco() {
    limpaTela();
    poeEmRepouso(colunas(*this));
    TxtCodigo->setFocus();
}

// ---- the code and the names -------------------------------------------------

// A code above the next free one is never kept: the next free one takes its
// place. A free code below it (a deleted supplier's) may be used again.
void FrmFornecedor::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // The shared routine settles which code is kept and uses the callback to show a supplier that
    // already has it.
    confirmaCodigoNumerado(*TxtCodigo, [this](const QString& codigo) { return mostraCodigo(codigo); });
    // Told busy, the code stays unread in its box for Enter once free.
    if (!ui::gestureEnded()) TxtFornecedor->setFocus();
}

void FrmFornecedor::TxtFornecedor_GotFocus() {
    // Without a code nothing starts here, so the user may enter the name first and search by it.
    if (!FaltaPreencher(*TxtCodigo)) novoPeloCodigo(*TxtCodigo);
}

// Erasing the whole name starts the window over.
void FrmFornecedor::TxtFornecedor_Change() {
    if (TxtFornecedor->text().isEmpty()) CmdLimpar_Click();
}

void FrmFornecedor::TxtFornecedor_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Copied before anything is cleared: limpaTela empties this box, and the text is needed
    // afterwards to put the typed name back.
    const QString nome = CodigoDaCaixa(*TxtFornecedor);
    if (nome.isEmpty()) {
        TxtCodigo->clear();
        // Enter on an empty name opens the supplier search. The choice comes back through the
        // session's CodigoSelecionadoFornecedor; when it is empty, the next line puts the focus on
        // the code and stops.
        TxtCodigo->setText(escolheEm(QStringLiteral("PesquisaFornecedor"), &Session::CodigoSelecionadoFornecedor).trimmed());
        if (focaSeVazia(*TxtCodigo)) return;
        if (mostraCodigo(TxtCodigo->text()) == Resposta::Encontrado) TxtFornecedor->setFocus();
        return;
    }
    // The supplier of the name replaces the screen; the name stays as it was typed.
    const Resposta resposta = procura(fornecedores_, QStringLiteral("Fornecedor2"), {nome});
    if (resposta == Resposta::Encontrado) {
        limpaTela();
        MostraDados();
        TxtFornecedor->setText(nome);
        TxtFantasia->setFocus();
        return;
    }
    // No answer is not the same as no such supplier. Stopping here keeps a name that could not be
    // looked up from being taken as a new one.
    if (resposta == Resposta::SemResposta) return;
    if (FaltaPreencher(*TxtCodigo)) {
        mensagem(QStringLiteral("ATENÇÃO!!! Você deve preencher o codigo do fornecedor de um registro novo."), 16);
        TxtFornecedor->clear();
        CmdLimpar_Click();
        TxtCodigo->clear();
        TxtCodigo->setFocus();
    }
    TxtFantasia->setFocus();
}

void FrmFornecedor::cmdPesquisa_Click() {
    limpaTela();
    // The window goes idle before the search, and only a supplier actually found moves it to
    // Existente, through MostraDados. A cancelled search or a code that is not found therefore
    // leaves it idle.
    setEstado(EstadoRegistro::Ocioso);
    TxtCodigo->setText(escolheEm(QStringLiteral("PesquisaFornecedor"), &Session::CodigoSelecionadoFornecedor).trimmed());
    const QString codigo = TxtCodigo->text();
    if (codigo.isEmpty()) {
        TxtCodigo->setFocus();
        return;
    }
    if (mostraCodigo(codigo) == Resposta::Encontrado) TxtFornecedor->setFocus();
}

// ---- the CNPJ or CPF --------------------------------------------------------

// Switching the kind keeps what the box holds, under the other mask.
void FrmFornecedor::aplicaDocumento(bool cnpj) {
    // False stands for CPF. Only OptCnpj's toggled signal is connected, so choosing CPF gets here
    // when OptCnpj is unchecked.
    TxtCnpj->setMask(cnpj ? MascaraCnpj : MascaraCpf);
    TxtCnpj->resize(ui::twipsToPixels(cnpj ? LarguraCnpj : LarguraCpf), TxtCnpj->height());
}

// A number whose check digits are wrong may still be kept, when the user
// says so; a number that another supplier has shows that supplier instead.
void FrmFornecedor::TxtCnpj_LostFocus() {
    // The kind comes from the mask and not from the options, since the mask is what the number was
    // typed under.
    const bool cpf = TxtCnpj->mask() == MascaraCpf;
    if (!cpf && TxtCnpj->mask() != MascaraCnpj) return;
    // A masked box is compared with its own empty text because the mask's fixed characters and
    // placeholders remain when nothing has been typed.
    const bool vazia = TxtCnpj->text() == TxtCnpj->emptyText();
    if (!cpf && vazia) return;
    // The check digits are computed on the bare digits, while the duplicate search in
    // outroComODocumento uses the text with its punctuation.
    if (!ValidaCpfCnpj(DocumentoSemPontuacao(TxtCnpj->text()))) {
        mensagem(cpf ? QStringLiteral("( Cpf Informado não está Correto ) Você deseja passar o CPF mesmo assim?\"")
                     : QStringLiteral("( CNPJ Informado não está Correto ) Você deseja passar o CNPJ mesmo assim?"),
                 68, true);
        // The message leaves its answer in the session, so it must be read before another message
        // replaces it. Any answer but yes empties the box and brings the focus back to it.
        if (Sessao().MsgResposta != ui::vbYes) {
            TxtCnpj->setText(TxtCnpj->emptyText());
            TxtCnpj->setFocus();
            return;
        }
        // Keeping a number despite its check digits does not excuse it from the duplicate check,
        // which confere runs through the rule set in ligaChecagemDoDocumento. An empty box has
        // nothing to compare.
        if (!vazia) documento_->confere();
        emDestaque(*TxtInscricao);
        return;
    }
    if (!vazia) documento_->confere();
}

void FrmFornecedor::ChecaCnpj() { checaDocumento(true); }

void FrmFornecedor::ChecaCpf() { checaDocumento(false); }

// Only suppliers stored under the same kind of number count: the number a
// supplier kept from the other kind is no longer its own.
QString FrmFornecedor::outroComODocumento(bool cnpj) {
    // The supplier's own code is excluded, or one already stored would be reported as a duplicate
    // of itself. The number is compared exactly as the box shows it, punctuation included. When
    // several suppliers share it, the first in code order is returned, and an empty string means
    // there is none.
    db::Recordset rs = Sessao().BancoDados.openRecordset(
        cnpj ? QStringLiteral("SELECT Codigo FROM Fornecedores WHERE Cgc = ? AND OptCnpj <> 0 AND Codigo <> ? "
                              "ORDER BY Codigo")
             : QStringLiteral("SELECT Codigo FROM Fornecedores WHERE Cpf = ? AND OptCnpj = 0 AND Codigo <> ? "
                              "ORDER BY Codigo"),
        {TxtCnpj->text(), TxtCodigo->text()});
    return rs.eof() ? QString() : rs.field(0).toString();
}

QString FrmFornecedor::documentoRepetido(bool cnpj) {
    return cnpj ? QStringLiteral("ATENÇÃO!!! Já existe um fornecedor com este C.N.P.J. VERIFIQUE!!!")
                : QStringLiteral("ATENÇÃO!!! Já existe um fornecedor com este C.P.F. VERIFIQUE!!!");
}

ConferidaAoSair::Conferencia FrmFornecedor::checaDocumento(bool cnpj) {
    QString outro;
    try {
        // A failed read is reported and returned as NaoLida, kept apart from Aceita so that a
        // number nobody could check does not count as free.
        outro = outroComODocumento(cnpj);
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return ConferidaAoSair::Conferencia::NaoLida;
    }
    if (outro.isEmpty()) return ConferidaAoSair::Conferencia::Aceita;
    mensagem(documentoRepetido(cnpj), 16, true);
    // Showing the other supplier replaces what was typed. The answer is Recusada even when that
    // supplier cannot be shown, because the number is taken either way.
    if (mostraCodigo(outro) == Resposta::Encontrado) emDestaque(*TxtInscricao);
    return ConferidaAoSair::Conferencia::Recusada;
}

// Any mask other than the CPF one counts as CNPJ.
bool FrmFornecedor::documentoEmCnpj() const { return TxtCnpj->mask() != MascaraCpf; }

void FrmFornecedor::ligaChecagemDoDocumento() {
    // The same question is asked in two ways. On leaving the box, checaDocumento warns the user
    // and shows the other supplier; for a write, the rule only returns the refusal with its
    // message, or nullopt when the number is free. Both ask for the kind at the moment they run,
    // because the mask may have changed since.
    documento_ = std::make_unique<ConferidaAoSair>(
        *TxtCnpj, ConferidaAoSair::Regra{
                      .aoSair = [this] { return checaDocumento(documentoEmCnpj()); },
                      .naEscrita = [this]() -> std::optional<CodigoNaoCadastrado> {
                          // A database error is not caught here, unlike in checaDocumento, and so
                          // passes on to whoever runs the rule.
                          if (outroComODocumento(documentoEmCnpj()).isEmpty()) return std::nullopt;
                          return CodigoNaoCadastrado{documentoRepetido(documentoEmCnpj()), janela().bipaNasMensagens};
                      }});
}

// ---- the extra numbers ------------------------------------------------------

void FrmFornecedor::CmdTelefoneR_Click() {
    // Extra numbers need a trade name first: while it is empty the focus goes there and the dialog
    // does not open.
    if (focaSeVazia(*TxtFantasia)) return;
    FrmTelefoneF telefones(*this);
    // Blocks until the dialog closes, so the focus moves on to the cellphone only afterwards.
    telefones.showModal();
    TxtCelular->setFocus();
}

void FrmFornecedor::CmdCelular_Click() {
    if (focaSeVazia(*TxtFantasia)) return;
    FrmCelularF celulares(*this);
    celulares.showModal();
    TxtFax->setFocus();
}

// ---- commands ---------------------------------------------------------------

bool FrmFornecedor::validaCampos() {
    // Asked first, because with no code left to give there is no point in having the user complete
    // the other boxes.
    if (recusaCodigosEsgotados(*TxtCodigo)) return false;
    struct Obrigatorio {
        ui::TextBox* caixa;
        const char* mensagem;
    };
    const Obrigatorio obrigatorios[] = {
        {TxtCodigo, "O campo do código do fornecedor não deve ficar vazio."},
        {TxtFornecedor, "O campo referente a razão social do fornecedor não deve ficar vazio."},
        {TxtFantasia, "O campo referente a fantasia do fornecedor não deve ficar vazio."},
    };
    // Stops at the first empty box, in the order of the list, so the user gets one message and the
    // focus lands on the box it is about.
    for (const Obrigatorio& o : obrigatorios) {
        if (!FaltaPreencher(*o.caixa)) continue;
        // The texts are plain char literals with accents, so they have to be decoded as UTF-8.
        mensagem(QString::fromUtf8(o.mensagem), 64, true);
        o.caixa->setFocus();
        return false;
    }
    // An agency left over from a bank typed over is not stored with it.
    if (!banco_->confereAgencia()) {
        TxtAgencia->setFocus();
        return false;
    }
    return true;
}

bool FrmFornecedor::nomeDeOutro(const QString& codigo) {
    // The name goes through CodigoDaCaixa, as it does in the search by name, so both compare the
    // same form of it. One row is enough to settle the answer, whoever it belongs to.
    db::Recordset rs = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT Codigo FROM Fornecedores WHERE Fornecedor = ? AND Codigo <> ?"),
        {CodigoDaCaixa(*TxtFornecedor), codigo});
    return !rs.eof();
}

// The columns preencheLinha stores beside the boxes' columns.
const QStringList FrmFornecedor::EscritosAMao = [] {
    // Built from the same arrays that MostraDados and preencheLinha walk, so the snapshot compares
    // the fields written by hand: OptCnpj plus three groups of three, ten in all.
    QStringList campos = {QStringLiteral("OptCnpj")};
    for (const auto* lista : {&CamposTelefones, &CamposCelulares, &CamposContatos})
        for (const char* campo : *lista) campos << QString::fromLatin1(campo);
    return campos;
}();

// Only the number of the kind chosen is written: the other one stays as it was.
void FrmFornecedor::preencheLinha(db::Recordset& rs, bool nova) {
    // Only a new row receives its code here; a changed one keeps the code it has. The box is read
    // at the time of writing, so a code replaced during the save is the one stored.
    if (nova) rs[QStringLiteral("Codigo")] = TxtCodigo->text();
    const Documento documento = documentoEscolhido(*this);
    // With neither option checked the stored choice is left alone, and colunas() below names no
    // number field either.
    if (documento != Documento::Nenhum) rs[QStringLiteral("OptCnpj")] = documento == Documento::Cnpj;
    gravaColunas(rs, colunas(*this, documento), nova, "Codigo");
    for (size_t i = 0; i < 3; ++i) {
        // The extras are written even when unused, so an unused phone is stored as (__)____-____.
        // Loading it back gives the same text limpaTela puts there.
        rs[QString::fromLatin1(CamposTelefones[i])] = TelefonesExtras[i];
        rs[QString::fromLatin1(CamposCelulares[i])] = CelularesExtras[i];
        rs[QString::fromLatin1(CamposContatos[i])] = ContatosExtras[i];
    }
}

// The bank and agency kept unread while another desk held the file, or
// deleted since they were shown, store no supplier.
void FrmFornecedor::exigeCodigosProprios() { banco_->exigeCadastrados(); }

void FrmFornecedor::CmdGravar_Click() {
    // The tests run from left to right and stop at the first that fails: the code left in its box
    // is judged first, then the codes still waiting to be read, and only then the required boxes.
    if (!julgaCodigoDeixado() || !LeCodigosGuardadosEm(*this) || !validaCampos()) return;
    GravaDados();
}

// The name is checked again inside the write: two desks saving one new name
// at the same moment would both find it free beforehand. A code that another
// desk stored first is never overwritten: the save takes the next free code
// instead. Only a stored supplier is handed back.
void FrmFornecedor::GravaDados() {
    // The helper receives the whole save in pieces: how to fill the row, the text for an error,
    // how to move to the next free code, and the name check that may refuse the write.
    const Gravacao gravacao =
        gravaRegistroNovo(fornecedores_, [this](db::Recordset& rs) { preencheLinha(rs, true); },
                  QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."), proximoCodigoEm(*TxtCodigo),
                  [this] { return !nomeDeOutro(QString()); });
    if (gravacao == Gravacao::Recusada) recusaNome();
    if (gravacao != Gravacao::Gravada) return;
    // Read from the box after the write, since the save may have put another code there than the
    // one the user saw.
    Sessao().CodigoSelecionadoFornecedor = TxtCodigo->text();
    encerraComando();
}

void FrmFornecedor::recusaNome() {
    mensagem(NomeRepetido, 16, true);
    encerraComando();
}

// A change acts on the supplier shown: its code never changes, and it cannot
// take the name of another supplier. The checks run inside the write: another
// desk may store the name or delete the supplier between a check and the change.
void FrmFornecedor::CmdAlterar_Click() {
    if (!LeCodigosGuardadosEm(*this) || !validaCampos()) return;
    // Taken from the snapshot, not from the box, which may have been typed over since. The name
    // check leaves out this code, so a supplier can keep its own name.
    const QString codigo = mostrada_.codigo();
    const Alteracao alteracao = alteraNumerado(
        fornecedores_, QStringLiteral("Fornecedor1"), mostrada_, *TxtCodigo,
        [this](db::Recordset& rs) { preencheLinha(rs, false); }, [&] { return nomeDeOutro(codigo); }, NomeRepetido);
    // What was typed stays on screen when the write did not happen.
    if (ficaNaTela(alteracao)) return;
    // The session gets the code only when the change was really made. Other outcomes that do not
    // keep the typed text on screen still end the command below.
    if (alteracao == Alteracao::Feita) Sessao().CodigoSelecionadoFornecedor = codigo;
    encerraComando();
}

void FrmFornecedor::CmdExcluir_Click() {
    // Receives the snapshot as well as the code box, as the change does, so the deletion is tied
    // to the supplier that was shown.
    excluiNumerado(fornecedores_, *TxtCodigo, QStringLiteral("Fornecedor1"), mostrada_);
}
