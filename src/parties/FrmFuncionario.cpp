/*
 * Runs the employee registration window: it builds the controls, finds an employee by code, name,
 * CPF or lookup window, shows the row, and stores, changes, deletes or prints it. The list
 * returned by colunas ties boxes to database fields, and showing, clearing, writing, comparing and
 * the tab order all go through it. A row found in funcionarios_ passes through mostraFuncionario,
 * which fills the boxes and familia and keeps the row in mostrada_, against which a later change
 * or deletion is made. Codes of position and department share one set of methods driven by cargo_
 * and departamento_, while endereco_, banco_ and cpf_ handle the address, the bank account and the
 * CPF check. The controls must exist before anything is tied to them, and the tables must be open
 * before any search.
 */
#include "parties/FrmFuncionario.h"

#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/CpfCnpj.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/report/Formula.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/ComboBox.h"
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
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixasContaBancaria.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/EventosDaCaixa.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"
#include "registries/PercursoDasColunas.h"
#include "shell/VisRelatorio.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFont>

namespace {

// The code box accepts this many characters and numeraPor numbers at the same width, so a numeric
// code goes no further than 999.
constexpr int LarguraCodigo = 3;
constexpr int Coluna = 1320;  // where the boxes begin, right of their captions
// What a date box with the mask ##/##/#### reads when nothing was typed. The code compares whole
// texts against it, so a change to the date masks must be repeated here, or an empty date would be
// taken for a typed one.
const QString DataVazia = QStringLiteral("__/__/____");
const QString MensagemData = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");
// Said by recusaNome when a new employee is refused and handed to alteraNumerado for a change, so
// both saves refuse a repeated name in the same words.
const QString NomeRepetido = QStringLiteral(
    "Atenção!!! Você esta tentando gravar o nome de um funcionário já cadastrado no sistema com outro código. "
    "VERIFIQUE!!!");
// Both the items of the combo box and the values accepted on leaving it. A status added here
// becomes selectable and valid at once.
const QStringList EstadosCivis = {QStringLiteral("Casado(a)"), QStringLiteral("Divorciado(a)"),
                                  QStringLiteral("Solteiro(a)"), QStringLiteral("Viúvo(a)")};

// Designated initializers must follow the order in which ConfiguracaoJanela declares its fields,
// so a new setting goes in at its declared place, not simply at the end.
ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmFuncionario"), .titulo = QStringLiteral("Cadastro de Funcionário"),
            .largura = 11040, .altura = 7560, .topoBotoes = 7020, .topicoAjuda = QStringLiteral("Funcionario"),
            .dicaJanela = QStringLiteral("Tela para cadastramento de funcionários."),
            .imprime = true,
            .perguntaRepetir = QStringLiteral("Deseja tentar a gravação novamente?"),
            .codigoLimpaAoEntrar = false};
}

// The employee's fields in the order the user goes through them.
ColunasDoRegistro colunas(const FrmFuncionario& j) {
    // Each call reads the control pointers as they are at that moment, so it must come after the
    // controls are created. A field added here is shown, cleared, stored, compared with the stored
    // row and given its place in the tab order, without touching those methods. The guards in
    // ligaEventos, the Enter chain and the list in LimpaCamposFoco are separate and need their own
    // entry. Buttons name no field: they are here for their place in the order.
    return juntaColunas({{
        colunaDe::texto("codigo", j.TxtCodigo),
        colunaDe::botao(j.cmdPesquisa),
        colunaDe::texto("nome", j.TxtFuncionario),
        colunaDe::texto("cpf", j.TxtCnpj).formato(Exibicao::ComDigito),
        colunaDe::texto("ctps", j.TxtCTPS).maiusculas().virgulaEmPonto(),
        colunaDe::texto("titulo", j.TxtTitulo).maiusculas().virgulaEmPonto(),
        colunaDe::texto("rg", j.TxtInscricao).maiusculas().virgulaEmPonto(),
        colunaDe::texto("pis", j.TxtPis).maiusculas().virgulaEmPonto(),
        colunaDe::data("datanasc", j.TxtDataNasc).guarda(Guarda::Texto),
        colunaDe::escolha("estcivil", j.CmbEstadoCivil).maiusculas(),
        colunaDe::botao(j.CmdFamiliar),
    }, CaixasDeEndereco::colunas({.endereco = j.TxtEndereco,
                                  .cidade = j.Txtcidade,
                                  .pesquisaCidade = j.CmdPesquisa1,
                                  .bairro = j.TxtBairro,
                                  .pesquisaBairro = j.CmdPesquisa2,
                                  .uf = j.LblEstado,
                                  .cep = j.txtCep}), {
        colunaDe::texto("telefone", j.TxtTelefone).formato(Exibicao::ComDigito),
        colunaDe::texto("celular", j.TxtCelular).formato(Exibicao::ComDigito),
        colunaDe::texto("codcargo", j.TxtCargo),
        colunaDe::texto("desccargo", j.LblDescCargo),
        colunaDe::botao(j.CmdCargo),
        colunaDe::texto("coddep", j.TxtDepartamento),
        colunaDe::texto("descdep", j.LblDescDepartamento),
        colunaDe::botao(j.CmdPesquisa4),
        colunaDe::data("dataadmissao", j.TxtDataAdmissao).guarda(Guarda::Texto),
        colunaDe::botao(j.CmdCalendario1),
        colunaDe::data("datademissao", j.TxtDataDemissao).guarda(Guarda::Texto),
        colunaDe::botao(j.SSCommand3),
    }, CaixasContaBancaria::colunas({.banco = j.TxtBanco,
                                     .descBanco = j.LblDescBanco,
                                     .pesquisaBanco = j.CmdPesquisa3,
                                     .agencia = j.TxtAgencia,
                                     .descAgencia = j.LblDescAgencia,
                                     .pesquisaAgencia = j.SSCommand1,
                                     .conta = j.TxtConta,
                                     .correntista = j.TxtCorrentista,
                                     .descricaoSoComCodigo = false}), {
        colunaDe::dinheiro("salario", j.TxtSalario).formato(Exibicao::Valor),
        colunaDe::texto("Foto", j.lblArquivo),
        colunaDe::botao(j.CmdProcurarPic),
        colunaDe::botao(j.cmdLimparPic),
    }});
}

}  // namespace

// The order matters. numeraPor needs TxtCodigo to exist, and it must tie its lostFocus handler
// before ligaEventos ties procuraCodigoAoSair, because Qt runs the slots of a signal in the order
// they were connected. Swapped, the search on leaving would read a code not yet laid out at its
// width.
FrmFuncionario::FrmFuncionario(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    numeraPor(QStringLiteral("Funcionarios"), QStringLiteral("codigo"), LarguraCodigo, TxtCodigo);
    ligaEventos();
    ligaChecagemDoCpf();
}

FrmFuncionario::~FrmFuncionario() = default;

// ---- the controls -----------------------------------------------------------

void FrmFuncionario::criaControles() {
    // endereco_ and banco_ are created along with their boxes in criaEndereco and criaBanco, so
    // both are ready when ligaEventos uses endereco_ and when Form_Load opens their tables.
    criaIdentificacao();
    criaEndereco();
    criaCargo();
    criaBanco();
    criaFoto(9000, 240);
    // Last, since the order is worked out from colunas, which needs every control of the five
    // groups in place.
    ordenaTabulacao(ordemDeEntrada(colunas(*this)));
}

void FrmFuncionario::criaIdentificacao() {
    criaRotulo(Frame1, QStringLiteral("Código"), 240, 300, 1000);
    // Positions are in twips. A lookup button starts 15 twips after its box: this one is 615 wide
    // from 1320 and ends at 1935, and its button stands at Coluna + 630 = 1950. Widening a box
    // means moving its button by the same amount.
    TxtCodigo = criaCaixaAparada(Frame1, QStringLiteral("TxtCodigo"), LarguraCodigo,
                                 QStringLiteral("Digite o código do funcionário ou Pressione <Enter> p/ sequencial aleatória."),
                                 Coluna, 270, 615);
    cmdPesquisa = criaBotaoPesquisa(Frame1, QStringLiteral("cmdPesquisa"),
                                    QStringLiteral("Abre uma janela de consulta de funcionários cadastrados."),
                                    Coluna + 630, 270);
    criaRotulo(Frame1, QStringLiteral("C.P.F."), 240, 720, 1000);
    TxtCnpj = criaMascara(Frame1, QStringLiteral("TxtCnpj"), MascaraCpf, Coluna, 690, 1900);
    ui::setHint(*TxtCnpj, QStringLiteral("Digite aqui o nº do C.P.F. do funcionário."));

    criaRotulo(Frame1, QStringLiteral("Nome"), 2460, 300, 600);
    TxtFuncionario = criaCaixaAparada(Frame1, QStringLiteral("TxtFuncionario"), 50,
                                      QStringLiteral("Digite aqui o nome do funcionário ou Pressione <Enter> p/ consultar."),
                                      3060, 270, 5400);
    TxtFuncionario->setCaseMode(ui::TextBox::CaseMode::Proper);

    criaRotulo(Frame1, QStringLiteral("R.G."), 240, 1140, 1000);
    TxtInscricao = criaCaixaAparada(Frame1, QStringLiteral("TxtInscricao"), 25,
                                    QStringLiteral("Digite aqui o nº do RG do funcionário."), Coluna, 1110, 1800);
    criaRotulo(Frame1, QStringLiteral("Data Nasc."), 6000, 1140, 1000);
    TxtDataNasc = criaMascara(Frame1, QStringLiteral("TxtDataNasc"), QStringLiteral("##/##/####"), 7080, 1110, 1140);

    ui::setHint(*criaRotulo(Frame1, QStringLiteral("Estado Civil"), 240, 1560, 1080),
                QStringLiteral("Selecione na listagem o estado civil do funcionário."));
    CmbEstadoCivil = new ui::ComboBox(Frame1);
    CmbEstadoCivil->setObjectName("CmbEstadoCivil");
    ui::setHint(*CmbEstadoCivil, QStringLiteral("Selecione o estado civil do funcionário."));
    // Being editable, the box can hold text that is not in the list, which is why
    // CmbEstadoCivil_LostFocus compares it with EstadosCivis.
    CmbEstadoCivil->setEditable(true);
    ui::setGeometryTwips(*CmbEstadoCivil, Coluna, 1530, 1935, 315);
    CmdFamiliar = new ui::CommandButton(Frame1);
    CmdFamiliar->setObjectName("CmdFamiliar");
    CmdFamiliar->setText(QStringLiteral("&Dados Familiares"));
    CmdFamiliar->setAutoDefault(false);
    ui::setGeometryTwips(*CmdFamiliar, 3420, 1500, 1800, 375);

    criaRotulo(Frame1, QStringLiteral("CTPS"), 3420, 720, 600);
    TxtCTPS = criaCaixaAparada(Frame1, QStringLiteral("TxtCTPS"), 25,
                               QStringLiteral("Digite aqui o nº da Carteira de Trabalho."), 4080, 690, 1800);
    criaRotulo(Frame1, QStringLiteral("Título"), 6000, 720, 700);
    TxtTitulo = criaCaixaAparada(Frame1, QStringLiteral("TxtTitulo"), 25,
                                 QStringLiteral("Digite aqui o nº do título de eleitor."), 6660, 690, 1800);
    criaRotulo(Frame1, QStringLiteral("PIS"), 3420, 1140, 600);
    TxtPis = criaCaixaAparada(Frame1, QStringLiteral("TxtPis"), 25, QStringLiteral("Digite aqui o nº PIS."), 4080, 1110,
                              1800);
}

void FrmFuncionario::criaEndereco() {
    criaRotulo(Frame1, QStringLiteral("Endereço"), 240, 1980, 1000);
    TxtEndereco = criaCaixa(Frame1, QStringLiteral("TxtEndereco"), 50, QStringLiteral("Digite aqui o endereço."), Coluna,
                            1950, 6100);
    TxtEndereco->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtEndereco->setDiscardLeadingSpace(true);

    criaRotulo(Frame1, QStringLiteral("Cidade"), 240, 2400, 1000);
    Txtcidade = CaixasDeEndereco::criaCaixaCidade(Frame1, QStringLiteral("Txtcidade"));
    ui::setHint(*Txtcidade, QStringLiteral("Digite aqui a cidade ou Pressione <Enter> p/ consultar."));
    ui::setGeometryTwips(*Txtcidade, Coluna, 2370, 4200, 315);
    CmdPesquisa1 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa1"),
                                     QStringLiteral("Abre uma janela de consulta de cidades cadastradas."), Coluna + 4215,
                                     2370);
    criaRotulo(Frame1, QStringLiteral("Estado"), 6000, 2400, 660);
    LblEstado = criaRotuloDeDados(Frame1, QStringLiteral("LblEstado"), 6720, 2400, 500);

    criaRotulo(Frame1, QStringLiteral("Bairro"), 240, 2820, 1000);
    // The neighbourhood box is given the city box, so Txtcidade has to be created first.
    TxtBairro = CaixasDeEndereco::criaCaixaBairro(Frame1, QStringLiteral("TxtBairro"), Txtcidade);
    ui::setHint(*TxtBairro, QStringLiteral("Digite aqui o bairro ou Pressione <Enter> p/ consultar."));
    ui::setGeometryTwips(*TxtBairro, Coluna, 2790, 3375, 315);
    CmdPesquisa2 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa2"),
                                     QStringLiteral("Abre uma janela de consulta de bairros cadastrados."), Coluna + 3390,
                                     2790);
    criaRotulo(Frame1, QStringLiteral("Cep"), 5280, 2820, 500);
    txtCep = CaixasDeEndereco::criaCaixaCep(Frame1, QStringLiteral("txtCep"));
    ui::setGeometryTwips(*txtCep, 5820, 2790, 1335, 315);

    criaRotulo(Frame1, QStringLiteral("Telefone"), 240, 3240, 1000);
    TxtTelefone = criaMascara(Frame1, QStringLiteral("TxtTelefone"), QStringLiteral("(##)####-####"), Coluna, 3210, 1575);
    ui::setHint(*TxtTelefone, QStringLiteral("Digite aqui o nº do telefone."));
    criaRotulo(Frame1, QStringLiteral("Celular"), 3240, 3240, 700);
    TxtCelular = criaMascara(Frame1, QStringLiteral("TxtCelular"), QStringLiteral("(##)####-####"), 4020, 3210, 1575);
    ui::setHint(*TxtCelular, QStringLiteral("Digite aqui o nº do celular."));

    CaixasDeEndereco::Textos textos;
    // Only the question about an unregistered neighbourhood is replaced; the other texts stay as
    // CaixasDeEndereco::Textos sets them.
    textos.perguntaBairro = QStringLiteral("Atenção!!! Este bairro não está cadastro. Deseja cadastrar?");
    // Built once its four boxes exist. The boxes are handed over as pointers, so a null one passed
    // here would stay null even after the control was created.
    endereco_ = std::make_unique<CaixasDeEndereco>(*this, CaixasDeEndereco::Caixas{.cidade = Txtcidade, .uf = LblEstado,
                                                                                   .cep = txtCep, .bairro = TxtBairro},
                                                   textos);
}

void FrmFuncionario::criaCargo() {
    // Position and department share size and column and differ only in name, hint and height. Both
    // take three characters, the width at which procuraDescricao lays the code out.
    auto caixa = [this](const QString& nome, const QString& dica, int topo) {
        return criaCaixaAparada(Frame1, nome, 3, dica, Coluna, topo, 495);
    };
    criaRotulo(Frame1, QStringLiteral("Cargo"), 240, 4200, 1000);
    TxtCargo = caixa(QStringLiteral("TxtCargo"),
                     QStringLiteral("Digite aqui o cargo do funcionário ou Pressione <Enter> p/ consultar."), 4170);
    CmdCargo = criaBotaoPesquisa(Frame1, QStringLiteral("CmdCargo"),
                                 QStringLiteral("Abre uma janela de consulta de cargos cadastrados."), Coluna + 510, 4170);
    LblDescCargo = criaRotuloDeDados(Frame1, QStringLiteral("LblDescCargo"), Coluna + 960, 4200, 3000);
    criaRotulo(Frame1, QStringLiteral("Data Adm."), 5880, 4200, 960);
    TxtDataAdmissao = criaMascara(Frame1, QStringLiteral("TxtDataAdmissao"), QStringLiteral("##/##/####"), 6900, 4170, 1140);
    CmdCalendario1 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdCalendario1"),
                                       QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), 8055,
                                       4170);

    criaRotulo(Frame1, QStringLiteral("Departamento"), 240, 4620, 1080);
    TxtDepartamento =
        caixa(QStringLiteral("TxtDepartamento"),
              QStringLiteral("Digite aqui o departamento do funcionário ou Pressione <Enter> p/ consultar."), 4590);
    CmdPesquisa4 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa4"),
                                     QStringLiteral("Abre uma janela de consulta de departamentos cadastrados."),
                                     Coluna + 510, 4590);
    LblDescDepartamento = criaRotuloDeDados(Frame1, QStringLiteral("LblDescDepartamento"), Coluna + 960, 4620, 3000);
    criaRotulo(Frame1, QStringLiteral("Data Dem."), 5880, 4620, 960);
    TxtDataDemissao = criaMascara(Frame1, QStringLiteral("TxtDataDemissao"), QStringLiteral("##/##/####"), 6900, 4590, 1140);
    SSCommand3 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand3"),
                                   QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), 8055, 4590);
}

void FrmFuncionario::criaBanco() {
    criaRotulo(Frame1, QStringLiteral("Banco"), 240, 5100, 1000);
    TxtBanco = criaCaixaAparada(Frame1, QStringLiteral("TxtBanco"), 3,
                                QStringLiteral("Digite aqui o banco ou Pressione <Enter> p/ consultar."), Coluna, 5070,
                                495);
    CmdPesquisa3 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa3"),
                                     QStringLiteral("Abre uma janela de consulta de bancos cadastrados."), Coluna + 510, 5070);
    LblDescBanco = criaRotuloDeDados(Frame1, QStringLiteral("LblDescBanco"), Coluna + 960, 5100, 3000);
    criaRotulo(Frame1, QStringLiteral("Agência"), 5880, 5100, 960);
    TxtAgencia = criaCaixaAparada(Frame1, QStringLiteral("TxtAgencia"), 10,
                                  QStringLiteral("Digite aqui a agência ou Pressione <Enter> p/ consultar."), 6900,
                                  5070, 1335);
    SSCommand1 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand1"),
                                   QStringLiteral("Abre uma janela de consulta de agências cadastradas."), 8250, 5070);
    LblDescAgencia = criaRotuloDeDados(Frame1, QStringLiteral("LblDescAgencia"), 6900, 5460, 3600);

    criaRotulo(Frame1, QStringLiteral("Conta"), 240, 5520, 1000);
    TxtConta = criaCaixaAparada(Frame1, QStringLiteral("TxtConta"), 15,
                                QStringLiteral("Digite aqui o nº da conta do cliente."), Coluna, 5490, 1935);
    TxtConta->setCaseMode(ui::TextBox::CaseMode::Upper);
    criaRotulo(Frame1, QStringLiteral("Correntista"), 240, 5940, 1000);
    TxtCorrentista = criaCaixaAparada(Frame1, QStringLiteral("TxtCorrentista"), 40,
                                      QStringLiteral("Digite aqui o nome do correntista da conta."), Coluna, 5910,
                                      4200);
    TxtCorrentista->setCaseMode(ui::TextBox::CaseMode::Proper);
    criaRotulo(Frame1, QStringLiteral("Salário"), 5880, 5940, 960);
    TxtSalario = criaCaixaAparada(Frame1, QStringLiteral("TxtSalario"), 14,
                                  QStringLiteral("Digite aqui o salário do funcionário."), 6900, 5910, 1575);
    // The salary is typed through the amount box rules and laid out again by TxtSalario_LostFocus.
    // validaCampos reads it back with ui::amountIn before a save.
    ui::makeAmountBox(*TxtSalario, {ui::AmountTyping::Keys::DigitsOnly, true, true});

    banco_ = std::make_unique<CaixasContaBancaria>(
        *this, CaixasContaBancaria::Caixas{.banco = TxtBanco, .descBanco = LblDescBanco, .agencia = TxtAgencia,
                                           .descAgencia = LblDescAgencia, .conta = TxtConta},
        CaixasContaBancaria::Configuracao{.campoDoBanco = QStringLiteral("Abreviacao"),
                                          .atencao = QStringLiteral("ATENÇÃO!!!"), .contaCadastrada = false});
    // banco_ takes over the path through bank and agency, with their two lookup buttons. That is
    // why ligaEnter has no entry leaving TxtBanco or TxtAgencia and takes the chain up again at
    // TxtConta.
    banco_->conduz({.pesquisaBanco = CmdPesquisa3, .pesquisaAgencia = SSCommand1, .guarda = TxtFuncionario,
                    .correntista = TxtCorrentista});
}

// ---- the events -------------------------------------------------------------

void FrmFuncionario::ligaEventos() {
    using J = FrmFuncionario;
    connect(TxtCodigo, &ui::TextBox::keyPress, this, &J::TxtCodigo_KeyPress);
    // Runs after the handler numeraPor tied, which writes the code at its width first.
    connect(TxtCodigo, &ui::TextBox::lostFocus, this, &J::procuraCodigoAoSair);
    // Handlers that have no explicit connection below, such as TxtCnpj_LostFocus or
    // CmdCargo_Click, depend on being found by name here. Renaming one of them, or the object name
    // of its control, unties it without an error from the compiler.
    ui::connectHandlersByName(*this);
    ligaCaixa<J>(*this, TxtFuncionario, {.Edited = &J::TxtFuncionario_Change, .KeyPress = &J::TxtFuncionario_KeyPress});
    // Sends the combo box events through eventFilter, where the reason for losing the focus can be
    // read. The check on leaving depends on this line.
    CmbEstadoCivil->installEventFilter(this);

    // Nothing is typed about an employee before the name.
    for (ui::TextBox* caixa : std::initializer_list<ui::TextBox*>{
             TxtCnpj, TxtInscricao, TxtDataNasc, TxtTitulo, TxtPis, TxtCTPS, TxtTelefone, TxtCelular, TxtEndereco,
             Txtcidade, TxtCargo, TxtDepartamento, TxtDataAdmissao, TxtDataDemissao, TxtBanco, TxtCorrentista, TxtSalario})
        protegeEntrada(caixa, {TxtFuncionario});
    // These boxes also depend on a second one: a neighbourhood belongs to a city, an agency to a
    // bank and an account to an agency, so each is guarded by the name and by the box it depends
    // on.
    protegeEntrada(TxtBairro, {TxtFuncionario, Txtcidade});
    protegeEntrada(txtCep, {TxtFuncionario}, [this] { CaixasDeEndereco::posicionaCep(*txtCep); });
    protegeEntrada(TxtAgencia, {TxtFuncionario, TxtBanco});
    protegeEntrada(TxtConta, {TxtFuncionario, TxtAgencia});

    // The address boxes run their own path from city to neighbourhood to CEP and come out at
    // TxtTelefone, where the chain of ligaEnter goes on.
    endereco_->conduz({.pesquisaCidade = CmdPesquisa1, .pesquisaBairro = CmdPesquisa2, .guarda = TxtFuncionario,
                       .aposEndereco = TxtTelefone, .aposPesquisaVazia = Txtcidade});

    // The values go by position: box, description label, table, index, description field, lookup
    // window, registration window, session member with the chosen code, question, and the next
    // control. Several neighbours are plain strings, so swapping two of them still compiles and
    // shows only when the search or the window fails.
    cargo_ = {TxtCargo, LblDescCargo, QStringLiteral("Cargo"), QStringLiteral("Cargo1"), QStringLiteral("Descricao"),
              QStringLiteral("PesquisaCargo"), QStringLiteral("FrmCargo"), &Session::CodigoSelecionadoCargo,
              QStringLiteral("Atenção!!! Este cargo não está cadastro. Deseja cadastrar?"), TxtDepartamento};
    departamento_ = {TxtDepartamento, LblDescDepartamento, QStringLiteral("Departamento"),
                     QStringLiteral("Departamento1"), QStringLiteral("descricao"), QStringLiteral("PesquisaDepartamento"),
                     QStringLiteral("FrmDepartamento"), &Session::CodigoSelecionadoDepartamento,
                     QStringLiteral("Atenção!!! Este departamento não está cadastro. Deseja cadastrar?"), TxtDataAdmissao};
    ligaCaixa<J>(*this, TxtCargo, {.KeyPress = &J::TxtCargo_KeyPress, .LostFocus = &J::TxtCargo_LostFocus});
    ligaCaixa<J>(*this, TxtDepartamento,
                 {.KeyPress = &J::TxtDepartamento_KeyPress, .LostFocus = &J::TxtDepartamento_LostFocus});
    // Only digits matter in these codes because procuraDescricao turns the text into a number, and
    // QString::toLongLong gives 0 for a text such as "A1".
    for (ui::TextBox* codigo : {TxtCargo, TxtDepartamento}) connect(codigo, &ui::TextBox::keyPress, this, &filtraDigitos);

    connect(TxtDataAdmissao, &ui::TextBox::keyPress, this, &J::TxtDataAdmissao_KeyPress);
    ligaCaixa<J>(*this, TxtSalario,
                 {.KeyPress = &J::TxtSalario_KeyPress, .LostFocus = &J::TxtSalario_LostFocus});
    // A date taken from the calendar goes on as Enter after it would;
    // without one the date box is the place to type it.
    const auto calendario = [this](ui::CommandButton* botao, ui::MaskEdBox* data, QWidget* seguinte) {
        // The pointers are captured by value because the parameters of calendario are gone by the
        // time the button is clicked. The name is asked for first, as for the typed boxes; with it
        // empty the calendar does not open.
        connect(botao, &ui::CommandButton::clicked, this, [this, data, seguinte] {
            if (focaSeVazia(*TxtFuncionario)) return;
            if (EscolheData(*data))
                seguinte->setFocus();
            else
                data->setFocus();
        });
    };
    calendario(CmdCalendario1, TxtDataAdmissao, TxtDataDemissao);
    calendario(SSCommand3, TxtDataDemissao, TxtSalario);
    // The button may be null, so it is tested before being tied; it goes with the imprime setting
    // in configuracao.
    if (cmdImprimir) connect(cmdImprimir, &ui::CommandButton::clicked, this, &J::cmdImprimir_Click);
    ligaEnter();
}

void FrmFuncionario::ligaEnter() {
    // Each pair is a box and the control that Enter leads to. The gaps are filled elsewhere: the
    // birth date below, the marital status in Form_KeyDown, city to CEP by endereco_, position to
    // salary by their own handlers, and bank and agency by banco_. A new box has to be linked on
    // both sides or Enter stops at it.
    const std::pair<ui::TextBox*, QWidget*> cadeia[] = {
        {TxtCnpj, TxtCTPS},        {TxtCTPS, TxtTitulo},        {TxtTitulo, TxtInscricao}, {TxtInscricao, TxtPis},
        {TxtPis, TxtDataNasc},     {TxtEndereco, Txtcidade},    {txtCep, TxtTelefone},     {TxtTelefone, TxtCelular},
        {TxtCelular, TxtCargo},    {TxtConta, TxtCorrentista},
    };
    for (auto [caixa, destino] : cadeia) {
        // destino is copied into each handler, since the loop variable does not outlive its turn.
        connect(caixa, &ui::TextBox::keyPress, this, [destino](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            // A zeroed key counts as consumed, so Enter does nothing more in the box being left.
            // The other key handlers follow the same convention.
            keyAscii = 0;
            destino->setFocus();
        });
    }
    connect(TxtDataNasc, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        // The birth date is read with AnoDigitado::Integral, while the admission and dismissal
        // dates use SeculoAtual. datasValidas repeats the same choice for each box, and the two
        // must stay equal, or a date accepted on Enter could be read differently at the save.
        validaDataDigitada(TxtDataNasc, keyAscii, CmbEstadoCivil, AnoDigitado::Integral);
    });
    // The holder closes the chain: on to the command that stores the employee.
    connect(TxtCorrentista, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        // Either command may be disabled according to the state of the window, so the focus goes
        // to the first enabled one: storing for a new employee, changing for one already shown.
        focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
    });
}

// The function keys first; Enter in the marital status checks it and moves on.
void FrmFuncionario::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
    // A key handled by teclaDaJanela ends here, and so does anything but Enter. The three date
    // boxes are passed along because some window keys may act on them.
    if (teclaDaJanela(keyCode, {TxtDataNasc, TxtDataAdmissao, TxtDataDemissao}) || keyCode != ui::vbKeyReturn) return;
    if (QApplication::focusWidget() != CmbEstadoCivil) return;
    keyCode = 0;
    // No check is called here. Moving the focus raises FocusOut on the combo box, and eventFilter
    // then calls CmbEstadoCivil_LostFocus, so Enter, Tab and the mouse all meet the same check
    // once.
    TxtEndereco->setFocus();
}

// Leaving the marital status for another control of the window checks it;
// opening its list or another window does not.
bool FrmFuncionario::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CmbEstadoCivil && event->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(event)->reason();
        // When the list opens or another window is activated the user has not finished with the
        // box, and a message at that point would interrupt the choice.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) CmbEstadoCivil_LostFocus();
    }
    // The event is passed on in every case: the check is added to the normal handling of the focus
    // and does not replace it.
    return RegistroBase::eventFilter(watched, event);
}

// ---- loading and showing ------------------------------------------------------

void FrmFuncionario::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    CmbEstadoCivil->addItems(EstadosCivis);
    // Filling a combo box can leave its first item selected, so the selection is removed;
    // otherwise a new employee would start with "Casado(a)" without anyone having chosen it.
    CmbEstadoCivil->setCurrentIndex(-1);
    // Runs before any table is open, so limpaTela must go on working with the boxes, familia and
    // mostrada_ alone.
    limpaTela();
    if (!abreBanco()) {
        unload();
        return;
    }
    funcionarios_ = abreTabela(QStringLiteral("Funcionarios"), QStringLiteral("funcionario1"));
    cargos_ = abreTabela(QStringLiteral("Cargo"), QStringLiteral("Cargo1"));
    departamentos_ = abreTabela(QStringLiteral("Departamento"), QStringLiteral("Departamento1"));
    // The tests stop at the first failure, so the address and bank tables are not tried once one
    // of the window's own could not be opened. Any failure unloads the window, and the methods
    // below can therefore count on open tables.
    if (!funcionarios_.isOpen() || !cargos_.isOpen() || !departamentos_.isOpen() || !endereco_->abreTabelas() ||
        !banco_->abreTabelas()) {
        unload();
        return;
    }
    centreOnScreen();
    // The code is sought only after the tables are open and the screen is clear, since a later
    // clearing would blank the code box too.
    BuscaCodigo();
    TxtCodigo->setFocus();
}

Resposta FrmFuncionario::mostraCodigo(const QString& codigo) {
    // The index chooses the key: funcionario1 searches by code, funcionario2 by name and
    // funcionario5 by CPF. Only Encontrado changes the screen; when the row does not exist, or the
    // file gave no answer, the boxes stay as they were and the caller decides what to do.
    const Resposta resposta = procura(funcionarios_, QStringLiteral("funcionario1"), {codigo});
    if (resposta == Resposta::Encontrado) mostraFuncionario();
    return resposta;
}

void FrmFuncionario::mostraFuncionario() {
    // The session flag is up only while the boxes are being filled, so that code reading it can
    // tell values loaded from a row from values typed by the user. It must come down again before
    // the window goes back to the user. The row shown is the one funcionarios_ stands on, so a
    // successful search has to come first.
    Sessao().MostrandoDados = 1;
    MostraDados();
    Sessao().MostrandoDados = 0;
    // Set after the boxes are filled; procuraCodigoAoSair relies on this state, together with
    // mostrada_, to know that the code on screen has already been read.
    setEstado(EstadoRegistro::Existente);
}

// Every box is blanked before the row is written, so nothing of the employee
// shown before survives.
void FrmFuncionario::MostraDados() {
    // Must come first: it also empties familia and makes mostrada_ forget its row, so run later it
    // would undo the steps below.
    limpaTela();
    mostraColunas(funcionarios_, colunas(*this));
    familia = Familia::daLinha(funcionarios_);
    // Compared: what the window shows or writes.
    mostrada_.guarda(funcionarios_, TxtCodigo->text(), {.so = camposDasColunas(colunas(*this)) + Familia::colunas()});
    mostraFoto();
}

// ---- clearing ---------------------------------------------------------------

void FrmFuncionario::limpaTela() {
    // Clearing goes beyond the boxes: the family data, the picture and the remembered row go too,
    // so nothing of the previous employee can be stored with the next one. The state of the window
    // is left alone, and callers that need it idle set it themselves.
    limpaColunas(colunas(*this));
    familia = Familia();
    cmdLimparPic_Click();
    mostrada_.esquece();
}

void FrmFuncionario::LimpaCampos() {
    // The focus goes to the code box after the state is set to idle, so the window is ready for
    // another code when the cursor arrives.
    limpaTela();
    setEstado(EstadoRegistro::Ocioso);
    TxtCodigo->setFocus();
}

void FrmFuncionario::LimpaCamposFoco() {
    limpaTela();
    // What sets this method apart from LimpaCampos: the boxes listed are also put at rest. A new
    // typing box has to be added here by hand, since the list does not come from colunas.
    poeEmRepouso({TxtCodigo, TxtFuncionario, TxtInscricao, TxtDataNasc, TxtEndereco, TxtBairro, Txtcidade, txtCep,
                  TxtTelefone, TxtCelular, TxtCargo, TxtDepartamento, TxtDataAdmissao, TxtDataDemissao, TxtSalario,
                  TxtTitulo, TxtPis, TxtCTPS});
    setEstado(EstadoRegistro::Ocioso);
    TxtCodigo->setFocus();
}

// Before the lookup: the documents typed stay, as the user may be after them.
void FrmFuncionario::LimpaCamposSFoco() {
    // The three texts are copied before limpaTela blanks them and written back afterwards. If an
    // employee is then chosen in the lookup, MostraDados clears everything again, so they remain
    // only when the lookup brings nobody.
    const QString titulo = TxtTitulo->text(), pis = TxtPis->text(), ctps = TxtCTPS->text();
    limpaTela();
    TxtTitulo->setText(titulo);
    TxtPis->setText(pis);
    TxtCTPS->setText(ctps);
}

// ---- the code and the name ----------------------------------------------------

// A code above the next free one is never kept: the next free one takes its place.
void FrmFuncionario::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // The code is settled before the focus moves. Moving it fires procuraCodigoAoSair, which
    // returns at once if an employee was found here, because the state and the code already match
    // the row shown.
    confirmaCodigoNumerado(*TxtCodigo, [this](const QString& codigo) { return mostraCodigo(codigo); });
    TxtFuncionario->setFocus();
}

// Leaving the code box, wherever the focus goes (the lookup button beside it
// too), settles what the screen holds: the employee stored under the code,
// or a new one under it, the other boxes kept. The employee already shown
// is not read again.
void FrmFuncionario::procuraCodigoAoSair() {
    // Both conditions are needed. With "007" on screen and read from the table, leaving the box
    // keeps the changes typed in the others; reading it again would replace them with the stored
    // values. With "008" typed over it, the codes differ and the search runs.
    if (estado() == EstadoRegistro::Existente && TxtCodigo->text() == mostrada_.codigo()) return;
    confirmaCodigoNumerado(*TxtCodigo, [this](const QString& codigo) { return mostraCodigo(codigo); });
}

// Erasing the whole name starts the window over.
void FrmFuncionario::TxtFuncionario_Change() {
    // Only an empty text counts, so correcting letters in a name clears nothing. Selecting it all
    // and deleting it discards whatever else was typed on the screen.
    if (TxtFuncionario->text().isEmpty()) CmdLimpar_Click();
}

void FrmFuncionario::TxtFuncionario_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    const QString nome = CodigoDaCaixa(*TxtFuncionario);
    if (nome.isEmpty()) {
        cmdPesquisa_Click();
        return;
    }
    // A name already registered brings its employee to the screen in place of what was typed, even
    // when another employee was being edited.
    const Resposta resposta = procura(funcionarios_, QStringLiteral("funcionario2"), {nome});
    if (resposta == Resposta::Encontrado) {
        mostraFuncionario();
        TxtCnpj->setFocus();
        return;
    }
    // Without an answer nobody knows whether the name is new, so the focus stays and the user can
    // press Enter again.
    if (resposta == Resposta::SemResposta) return;
    // The name is new, so this will be a new record, and it cannot go on without a code; the
    // screen is started over.
    if (FaltaPreencher(*TxtCodigo)) {
        mensagem(QStringLiteral("Atenção!!! Você deve preencher o codigo do funcionário de um registro novo."), 16);
        CmdLimpar_Click();
        return;
    }
    TxtCnpj->setFocus();
}

void FrmFuncionario::cmdPesquisa_Click() {
    // The screen is emptied before the lookup opens, so giving up the lookup leaves an idle window
    // with only the voter, PIS and CTPS numbers kept, and not the former employee.
    LimpaCamposSFoco();
    setEstado(EstadoRegistro::Ocioso);
    const QString codigo = escolheEm(QStringLiteral("PesquisaFuncionario"), &Session::CodigoSelecionadoFuncionario).trimmed();
    // An empty code means that nothing was chosen. The tests run in this order so that no search
    // is made for it.
    if (codigo.isEmpty() || mostraCodigo(codigo) != Resposta::Encontrado) {
        TxtCodigo->setFocus();
        return;
    }
    TxtFuncionario->setFocus();
}

// ---- documents and marital status ---------------------------------------------

// A CPF whose check digits are wrong may still be kept when the user says so;
// a CPF another employee holds shows that employee instead.
void FrmFuncionario::TxtCnpj_LostFocus() {
    // The check digits are worked out on the number without punctuation. An empty box that passes
    // this test is then left out of the search for duplicates, as many employees may have no CPF.
    if (ValidaCpfCnpj(DocumentoSemPontuacao(TxtCnpj->text()))) {
        if (TxtCnpj->text() != TxtCnpj->emptyText()) cpf_->confere();
        return;
    }
    mensagem(QStringLiteral("( Cpf Informado não está Correto ) Você deseja passar o CPF mesmo assim?\""), 68, true);
    if (Sessao().MsgResposta == ui::vbYes) {
        // Accepting wrong check digits does not waive the other rule: the number is still compared
        // with those of the other employees.
        cpf_->confere();
        return;
    }
    // Refused, the number is erased and the cursor goes back to the first position of the mask,
    // ready for it to be typed again.
    TxtCnpj->setText(TxtCnpj->emptyText());
    TxtCnpj->setFocus();
    TxtCnpj->setCursorPosition(0);
}

namespace {

const QString CpfDeOutroFuncionario = QStringLiteral("Atenção!!! Já existe um funcionário com este C.P.F. VERIFIQUE!!!");

}  // namespace

ConferidaAoSair::Conferencia FrmFuncionario::ChecaCpf() {
    // The key is the text as the mask shows it, punctuation included, unlike the bare number used
    // for the check digits. The search moves funcionarios_, and mostraFuncionario below depends on
    // that: the row it stands on is the one that holds the number.
    const Resposta resposta = procura(funcionarios_, QStringLiteral("funcionario5"), {TxtCnpj->text()});
    // An unread file is reported as NaoLida and not as Aceita, so that it does not pass for a
    // number nobody else has.
    if (resposta == Resposta::SemResposta) return ConferidaAoSair::Conferencia::NaoLida;
    // Finding the employee on screen is no conflict. With "012" in the code box, a row found with
    // code "012" is accepted, while one with "031" is refused and shown instead.
    if (resposta == Resposta::NaoEncontrado || funcionarios_[QStringLiteral("codigo")].toString() == TxtCodigo->text())
        return ConferidaAoSair::Conferencia::Aceita;
    mensagem(CpfDeOutroFuncionario, 16, true);
    mostraFuncionario();
    return ConferidaAoSair::Conferencia::Recusada;
}

// Inside the write the employees' own table is not moved: a change edits the row it stands on.
void FrmFuncionario::ligaChecagemDoCpf() {
    // The two rules ask the same question by different means: on leaving the box, ChecaCpf may
    // replace the screen with the other employee; inside the write, RecusaSeOutroTem looks for the
    // same CPF under a code other than the one in TxtCodigo. Both use one message.
    cpf_ = std::make_unique<ConferidaAoSair>(
        *TxtCnpj, ConferidaAoSair::Regra{.aoSair = [this] { return ChecaCpf(); }, .naEscrita = [this] {
            return RecusaSeOutroTem(QStringLiteral("Funcionarios"), QStringLiteral("cpf"), TxtCnpj->text(),
                                    TxtCodigo->text(), {CpfDeOutroFuncionario, janela().bipaNasMensagens});
        }});
}

// Only one of the list's own items is a marital status.
void FrmFuncionario::CmbEstadoCivil_LostFocus() {
    const QString texto = CmbEstadoCivil->currentText();
    // An empty status is allowed. The comparison is exact, capitals included, so "casado(a)" typed
    // by hand does not count as "Casado(a)".
    if (texto.isEmpty() || EstadosCivis.contains(texto)) return;
    mensagem(QStringLiteral("Atenção!!! Você deve somente selecionar um estado civil da listagem."), 16, true);
    // Removing the selection and the typed text are separate steps, since an editable combo box
    // can hold text that belongs to no item.
    CmbEstadoCivil->setCurrentIndex(-1);
    CmbEstadoCivil->setEditText(QString());
    CmbEstadoCivil->setFocus();
}

void FrmFuncionario::CmdFamiliar_Click() {
    // The family sheet needs an employee name first. What is in familia reaches the database only
    // through preencheLinha, when the employee is stored or changed.
    if (focaSeVazia(*TxtFuncionario)) return;
    FrmMotoristaFamilia ficha(familia, FrmMotoristaFamilia::doFuncionario());
    ficha.showModal();
    TxtEndereco->setFocus();
}

// ---- position and department ----------------------------------------------------

db::Recordset& FrmFuncionario::tabelaDe(const CodigoComDescricao& codigo) {
    // The choice is made by address, not by content, so callers must pass cargo_ or departamento_
    // itself by reference. A copy of cargo_ would be answered with the departments table.
    return &codigo == &cargo_ ? cargos_ : departamentos_;
}

Resposta FrmFuncionario::procuraDescricao(const CodigoComDescricao& codigo) {
    db::Recordset& tabela = tabelaDe(codigo);
    // An empty code counts as not found, without a search. On any answer but Encontrado the old
    // description stays, and it is up to the caller to clear it.
    if (codigo.caixa->text().isEmpty()) return Resposta::NaoEncontrado;
    // Laid out once read: a held file leaves the code as typed.
    const Resposta resposta =
        ProcuraDispondo(*codigo.caixa, FormataCodigo(codigo.caixa->text().toLongLong(), 3),
                        [&](const QString& digitado) { return procura(tabela, codigo.indice, {digitado}); });
    if (resposta == Resposta::Encontrado) codigo.descricao->setText(tabela[codigo.campoDescricao].toString());
    return resposta;
}

// A position, department, bank or agency kept unread while another desk
// held the file, or deleted since it was shown, stores no employee; a
// position or department found is stored with its zeros and its name.
void FrmFuncionario::exigeCodigosProprios() {
    for (const CodigoComDescricao* codigo : {&cargo_, &departamento_}) {
        db::Recordset& tabela = tabelaDe(*codigo);
        // The message is the registration question without its offer, since a save is no moment to
        // open another window. The function that writes the description runs with the table on the
        // row found.
        ExigeECompletaCadastrado(tabela, codigo->indice, *codigo->caixa, 3, SemOfertaDeCadastro(codigo->pergunta),
                                 [&] { codigo->descricao->setText(tabela[codigo->campoDescricao].toString()); });
    }
    // The bank and the agency get their turn after position and department, through the object
    // that owns those boxes.
    banco_->exigeCadastrados();
}

// Enter: an empty box opens the lookup; a code not registered may be registered on the spot.
void FrmFuncionario::confirmaCodigo(const CodigoComDescricao& codigo) {
    if (codigo.caixa->text().isEmpty()) {
        pesquisaCodigo(codigo);
        return;
    }
    const Resposta resposta = procuraDescricao(codigo);
    if (resposta == Resposta::Encontrado) {
        codigo.seguinte->setFocus();
        return;
    }
    // No answer from the file is not a missing code, so registering it is not offered and the text
    // stays for another try.
    if (resposta == Resposta::SemResposta) return;
    // Refusing to register empties both code and description, and the focus stays in the box.
    if (!pergunta(codigo.pergunta)) {
        codigo.caixa->clear();
        codigo.descricao->clear();
        return;
    }
    codigo.caixa->setText(escolheEm(codigo.cadastro, codigo.selecionado));
    // The code brought back is searched for again and not taken at its word: closing the
    // registration window without storing anything must not let the path go on. Only a code found
    // in the table moves the focus.
    if (procuraDescricao(codigo) == Resposta::Encontrado) codigo.seguinte->setFocus();
}

void FrmFuncionario::pesquisaCodigo(const CodigoComDescricao& codigo) {
    if (focaSeVazia(*TxtFuncionario)) return;
    codigo.caixa->setText(escolheEm(codigo.pesquisa, codigo.selecionado).trimmed());
    // A cancelled lookup leaves the box empty, procuraDescricao answers NaoEncontrado and the
    // focus returns to the box. A description still showing from before is blanked when the box is
    // left, by saiDoCodigo.
    if (procuraDescricao(codigo) == Resposta::Encontrado)
        codigo.seguinte->setFocus();
    else
        codigo.caixa->setFocus();
}

// A code that is not registered does not stay, nor does its description.
void FrmFuncionario::saiDoCodigo(const CodigoComDescricao& codigo) {
    // SemResposta keeps the code, which exigeCodigosProprios checks again at the save. An empty
    // box comes through as NaoEncontrado, and that is how erasing a code also erases its
    // description.
    if (procuraDescricao(codigo) != Resposta::NaoEncontrado) return;
    codigo.caixa->clear();
    codigo.descricao->clear();
}

void FrmFuncionario::TxtCargo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    confirmaCodigo(cargo_);
}

void FrmFuncionario::TxtCargo_LostFocus() { saiDoCodigo(cargo_); }

void FrmFuncionario::CmdCargo_Click() { pesquisaCodigo(cargo_); }

void FrmFuncionario::TxtDepartamento_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    confirmaCodigo(departamento_);
}

void FrmFuncionario::TxtDepartamento_LostFocus() { saiDoCodigo(departamento_); }

void FrmFuncionario::CmdPesquisa4_Click() { pesquisaCodigo(departamento_); }

// ---- dates and salary -------------------------------------------------------------

// Enter checks the date; an invalid one is emptied and the box keeps the focus.
void FrmFuncionario::validaDataDigitada(ui::MaskEdBox* caixa, int& keyAscii, QWidget* proxima, AnoDigitado ano) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // An empty date may be passed over here; validaCampos is what later demands the admission
    // date. The test for empty comes first so that a blank mask raises no message.
    if (caixa->text() == DataVazia || ValidaData(*caixa, ano, MensagemData)) {
        proxima->setFocus();
        return;
    }
    caixa->setText(DataVazia);
    caixa->setFocus();
    caixa->setCursorPosition(0);
}

// An employee is admitted today unless told otherwise.
void FrmFuncionario::TxtDataAdmissao_KeyPress(int& keyAscii) {
    // Today is written before the common check, which would otherwise see an empty date and simply
    // move on. For any other key, or a date already typed, the text is left alone.
    if (keyAscii == ui::vbKeyReturn && TxtDataAdmissao->text() == DataVazia)
        TxtDataAdmissao->setText(br::formatDate(Clock::today()));
    validaDataDigitada(TxtDataAdmissao, keyAscii, TxtDataDemissao, AnoDigitado::SeculoAtual);
}

void FrmFuncionario::TxtDataDemissao_KeyPress(int& keyAscii) {
    validaDataDigitada(TxtDataDemissao, keyAscii, TxtSalario, AnoDigitado::SeculoAtual);
}

// Enter lays the amount out, "0,00" when none was typed, and goes on to the
// bank account the salary is paid into.
void FrmFuncionario::TxtSalario_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtSalario->text().isEmpty()) TxtSalario->setText(QStringLiteral("0,00"));
    // The layout is applied directly and then again when the focus leaves, so it has to give the
    // same text when run on its own result: "1.234,50" must stay "1.234,50".
    TxtSalario_LostFocus();
    TxtBanco->setFocus();
}

// The amount as every salary is shown: "1234,5" becomes "1.234,50".
void FrmFuncionario::TxtSalario_LostFocus() {
    TxtSalario->setText(EmFormaDeValor(ui::figureText(*TxtSalario)));
}

// ---- commands ---------------------------------------------------------------

bool FrmFuncionario::validaCampos() {
    // Nothing else is worth checking when there is no code left to give, so this comes before the
    // required fields.
    if (recusaCodigosEsgotados(*TxtCodigo)) return false;
    struct Obrigatorio {
        ui::TextBox* caixa;
        bool vazia;
        const char* mensagem;
    };
    // The order of the rows is the order of the messages: only the first empty field is reported
    // and receives the focus, and the others wait for the next try. A required date is compared
    // with DataVazia because its mask leaves the text filled even when nothing was typed.
    const Obrigatorio obrigatorios[] = {
        {TxtCodigo, FaltaPreencher(*TxtCodigo), "O campo do código do funcionário não deve ficar vazio."},
        {TxtFuncionario, TxtFuncionario->text().isEmpty(),
         "O campo referente ao nome do funcionário não deve ficar vazio."},
        {TxtDataAdmissao, TxtDataAdmissao->text() == DataVazia,
         "O campo referente a data de admissão do funcionário não deve ficar vazio."},
        {TxtSalario, TxtSalario->text().isEmpty(), "O campo referente ao salário do funcionário não deve ficar vazio."},
    };
    for (const Obrigatorio& o : obrigatorios) {
        if (!o.vazia) continue;
        mensagem(QString::fromUtf8(o.mensagem), 64, true);
        o.caixa->setFocus();
        return false;
    }
    // A salary that is no amount would be stored as nothing.
    if (!ui::amountIn(*TxtSalario)) {
        mensagem(QStringLiteral("O campo referente ao salário do funcionário não deve ficar vazio."), 64, true);
        TxtSalario->setFocus();
        return false;
    }
    // Dates and agency come after the required fields, so a record that is plainly incomplete is
    // stopped by the simpler message first.
    if (!datasValidas()) return false;
    if (!banco_->confereAgencia()) {
        TxtAgencia->setFocus();
        return false;
    }
    return true;
}

// A date typed only in part is never stored: the save stops at it, the
// family sheet opened for a family date.
bool FrmFuncionario::datasValidas() {
    const std::pair<ui::MaskEdBox*, AnoDigitado> datas[] = {
        {TxtDataNasc, AnoDigitado::Integral},     {TxtDataAdmissao, AnoDigitado::SeculoAtual},
        {TxtDataDemissao, AnoDigitado::SeculoAtual}};
    for (auto [data, ano] : datas) {
        // An empty date passes, as the birth and dismissal dates are optional; the admission date
        // was already demanded by validaCampos.
        if (data->text() == DataVazia || ValidaData(*data, ano, MensagemData)) continue;
        data->setFocus();
        return false;
    }
    // A negative result means that every family date is in order; otherwise it is the position of
    // the wrong one, counted from zero.
    const int invalida = familia.dataInvalida();
    if (invalida < 0) return true;
    mensagem(MensagemData, 16, true);
    FrmMotoristaFamilia ficha(familia, FrmMotoristaFamilia::doFuncionario());
    // The boxes of the sheet are numbered from one, hence the addition: position 0 opens the sheet
    // at TxtDataNasc1, position 2 at TxtDataNasc3.
    ficha.campoInicial = QStringLiteral("TxtDataNasc%1").arg(invalida + 1);
    ficha.showModal();
    // The save stops even if the date was corrected in the sheet, and the user gives the command
    // again, which repeats the whole check.
    return false;
}

bool FrmFuncionario::nomeDeOutro(const QString& codigo) {
    // A separate query is used so that funcionarios_ keeps its place, since this runs in the
    // middle of a write to it. The values are bound to the question marks, so a name with an
    // apostrophe needs no treatment.
    db::Recordset rs = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT codigo FROM Funcionarios WHERE nome = ? AND codigo <> ?"),
        {CodigoDaCaixa(*TxtFuncionario), codigo});
    return !rs.eof();
}

void FrmFuncionario::preencheLinha(db::Recordset& rs, bool nova) {
    // The code is written only into a new row; a change leaves the stored one alone, whatever the
    // box holds. The family fields come last because they are outside colunas.
    if (nova) rs[QStringLiteral("codigo")] = TxtCodigo->text();
    gravaColunas(rs, colunas(*this), nova, "codigo");
    familia.gravaNa(rs);
}

void FrmFuncionario::recusaNome() {
    mensagem(NomeRepetido, 16, true);
    LimpaCamposFoco();
}

// The name is checked again inside the write, and a code another desk
// stored first is never overwritten: the save takes the next free one.
void FrmFuncionario::CmdGravar_Click() {
    if (!permite(&Session::PermiteIncluir)) return;
    // The order counts: the code left in the box is settled first, the related codes are read
    // next, and the fields are checked on what results. Each step may refuse, and the write does
    // not begin.
    if (!julgaCodigoDeixado() || !LeCodigosGuardadosEm(*this) || !validaCampos()) return;
    // The row is filled by a function and not beforehand, because the code may change along the
    // way: if another desk has just stored the proposed one, the next free code goes into the box
    // and preencheLinha reads it from there.
    const Gravacao gravacao =
        gravaRegistroNovo(funcionarios_, [this](db::Recordset& rs) { preencheLinha(rs, true); },
                          QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."),
                          proximoCodigoEm(*TxtCodigo), [this] { return !nomeDeOutro(QString()); });
    if (gravacao == Gravacao::Recusada) recusaNome();
    // Apart from a repeated name, which clears the window, a failed write leaves what was typed on
    // screen for another try.
    if (gravacao != Gravacao::Gravada) return;
    // Read before the clearing below, which empties the code box. It is the code actually stored,
    // left in the session for the window that opened this one.
    Sessao().CodigoSelecionadoFuncionario = TxtCodigo->text();
    LimpaCamposFoco();
    // After the clearing, so that the next code is not wiped from the box.
    BuscaCodigo();
}

// A change acts on the employee shown: its code never changes, and it cannot
// take the name of another employee. The checks run inside the write.
void FrmFuncionario::CmdAlterar_Click() {
    if (!permite(&Session::PermiteAlterar)) return;
    if (!LeCodigosGuardadosEm(*this) || !validaCampos()) return;
    // Taken from the row shown and not from the box, so the name check leaves out the employee
    // being changed even if the box holds something else. It is a copy, as LimpaCampos makes
    // mostrada_ forget its row.
    const QString codigo = mostrada_.codigo();
    const Alteracao alteracao = alteraNumerado(
        funcionarios_, QStringLiteral("funcionario1"), mostrada_, *TxtCodigo,
        [this](db::Recordset& rs) { preencheLinha(rs, false); }, [&] { return nomeDeOutro(codigo); }, NomeRepetido);
    // What was typed stays on screen when the write did not happen.
    if (ficaNaTela(alteracao)) return;
    // The session receives the code only when the change was made; the other outcomes that reach
    // this point clear the screen without selecting anybody.
    if (alteracao == Alteracao::Feita) Sessao().CodigoSelecionadoFuncionario = codigo;
    if (alteracao == Alteracao::NomeDeOutro)
        LimpaCamposFoco();
    else
        LimpaCampos();
}

void FrmFuncionario::CmdExcluir_Click() {
    if (!permite(&Session::PermiteExcluir)) return;
    // The row kept in mostrada_ goes along with the code, so the deletion concerns the employee as
    // shown on the screen and not just whatever the code box says.
    excluiNumerado(funcionarios_, *TxtCodigo, QStringLiteral("funcionario1"), mostrada_,
                   QStringLiteral("Deseja excluir o registro atual?"));
}

void FrmFuncionario::cmdImprimir_Click() {
    // Without a code there is no employee to select, and the command does nothing.
    if (TxtCodigo->text().isEmpty()) return;
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Ficha de Funcionario");
    relatorio.FileName = PastaBancoDados() + QStringLiteral("FichaFuncionario.rpt");
    // The report selects its employee in the Funcionarios table by code, so it prints the stored
    // row, not changes typed and still unsaved.
    relatorio.SelectionFormula = QStringLiteral("{Funcionarios.Codigo} = ") + report::quoted(TxtCodigo->text());
    mensagem(QStringLiteral("Pronto para imprimir?"), 65);
    // The answer comes through the session, as in TxtCnpj_LostFocus. Declining does more than skip
    // the printing: LimpaCampos clears the employee from the screen, while after printing the
    // employee stays.
    if (Sessao().MsgResposta == ui::vbOK)
        relatorio.Imprimir();
    else
        LimpaCampos();
}
