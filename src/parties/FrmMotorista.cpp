/*
 * Builds the controls of the driver window and rules how focus and keys move between them. The
 * constructor makes the widgets first, then the checkers and event connections that need those
 * widgets. The name box works as a gate: the guarded boxes and the marital status list send the
 * focus back to it while it is empty. Enter on the option buttons and on the marital status list
 * is routed by Form_KeyDown, while typing into that list goes through eventFilter. Positions are
 * given in twips inside Frame1, so a change to one row has to be checked against the rows around
 * it.
 */
#include "parties/FrmMotorista.h"

#include "core/CpfCnpj.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <tuple>
#include <QFocusEvent>
#include <QFont>
#include <QLineEdit>
#include <QKeyEvent>

namespace {

// Height in twips of a one-line box. The hint frames add 90 to it and the observation box takes
// three of it, so changing it moves edges in several rows.
constexpr int AlturaCaixa = 315;
const QString MascaraData = QStringLiteral("##/##/####");
const QString MascaraTelefone = QStringLiteral("(##)####-####");

// A free function, because the base constructor needs its result before any member of this class
// exists. The designated initialisers have to follow the order in which ConfiguracaoJanela
// declares its fields, or the code no longer compiles.
ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmMotorista"), .titulo = QStringLiteral("Cadastro de Motoristas"),
            .largura = 11160, .altura = 10200, .topoBotoes = 9690, .topicoAjuda = QStringLiteral("Motorista"),
            .dicaJanela = QStringLiteral("Tela para cadastramento de motoristas."),
            .dicaFechar = QStringLiteral("Fecha a janela atual."),
            .imprime = true};
}

}  // namespace

// The order of the body matters: the control pointers hold nothing usable until criaControles has
// run, and each later step reads them.
FrmMotorista::FrmMotorista(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    // The 4 digits here match the 4 given to TxtCodigo where the box is made; change the two
    // together.
    codigoDigitado_ = std::make_unique<NumeroDigitado>(
        *TxtCodigo, NumeroDigitado::Serie{.tabela = QStringLiteral("Motorista"), .campo = QStringLiteral("codigo"),
                                          .digitos = 4,
                                          .recusa = QStringLiteral("Atenção!!! Já existe um motorista com este código.")});
    ligaEventos();
    ligaChecagemDoCpf();
    ordenaCampos();
}

// The helpers held by unique_ptr are destroyed here, before the QWidget base deletes its child
// widgets, so the boxes they were given still exist while they go.
FrmMotorista::~FrmMotorista() = default;

// criaDocumentos has to come before criaEndereco, which hands TxtCidadeNasc, LblEstadoNasc and
// TxtCnh to the birth city's helper and focus route.
void FrmMotorista::criaControles() {
    criaDocumentos();
    criaEndereco();
    criaTelefones();
    criaPerguntas();
    criaFoto(8760, 240);
    criaCpfOculto();

    // The question step carries the window's questions; nobody clicks it.
    CmdPergunta = new ui::CommandButton(this);
    CmdPergunta->setObjectName("CmdPergunta");
    CmdPergunta->hide();
}

namespace {

// A caption-less label around a masked box: the box's hint shows over it.
ui::Label* moldura(QWidget* pai, const QString& nome, int esquerda, int topo, int largura, const QString& dica) {
    // The label reaches 60 twips past the box on the left and right and 45 above and below. For
    // the CPF box at 1080, 690 with width 1680 this gives a label at 1020, 645 measuring 1800 by
    // 405. Call it before making the box: Qt stacks later siblings on top, so a label made
    // afterwards would cover the box.
    auto* rotulo = new ui::Label(pai);
    rotulo->setObjectName(nome);
    ui::setHint(*rotulo, dica);
    ui::setGeometryTwips(*rotulo, esquerda - 60, topo - 45, largura + 120, AlturaCaixa + 90);
    return rotulo;
}

}  // namespace

void FrmMotorista::criaDocumentos() {
    auto mascara = [this](const QString& nome, const QString& formato, int esquerda, int topo, int largura) {
        return criaMascara(Frame1, nome, formato, esquerda, topo, largura);
    };
    // Takes the top of the row's box and sets the caption 30 twips lower, so row 300 puts its
    // caption at 330. The other functions call criaRotulo directly and pass a top with that shift
    // already added, as in 3450 beside a box at 3420.
    auto rotulo = [this](const QString& texto, int esquerda, int topo, int largura) {
        return criaRotulo(Frame1, texto, esquerda, topo + 30, largura);
    };

    rotulo(QStringLiteral("Código"), 120, 300, 900);
    TxtCodigo = criaCaixa(Frame1, QStringLiteral("TxtCodigo"), 4, QStringLiteral("Digite aqui o codigo do motorista."),
                          1080, 300, 615);
    CmdPesquisar = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisar"), QString(), 1710, 300);
    rotulo(QStringLiteral("Nome"), 2220, 300, 600);
    TxtNome = criaCaixa(Frame1, QStringLiteral("TxtNome"), 60,
                        QStringLiteral("Digite aqui o nome do motorista ou Pressione <Enter> p/ consultar."), 2880, 300,
                        5640);

    rotulo(QStringLiteral("CPF"), 120, 690, 900);
    Label12 = moldura(Frame1, QStringLiteral("Label12"), 1080, 690, 1680,
                      QStringLiteral("Digite aqui o nº do C.P.F. do motorista."));
    // Holds the driver's CPF, whatever its name suggests: the mask, caption and hint are those of
    // the CPF.
    TxtCnpj = mascara(QStringLiteral("TxtCnpj"), MascaraCpf, 1080, 690, 1680);
    rotulo(QStringLiteral("RG"), 2880, 690, 360);
    TxtRg = criaCaixa(Frame1, QStringLiteral("TxtRg"), 20, QStringLiteral("Digite aqui o nº do RG do motorista."), 3240,
                      690, 1620);
    rotulo(QStringLiteral("UF"), 4980, 690, 300);
    // This state is typed by the user. The states of the address and of the birth city are
    // separate labels, handed to the helpers made in criaEndereco.
    TxtEstado = criaCaixa(Frame1, QStringLiteral("TxtEstado"), 2,
                          QStringLiteral("Digite aqui o estado ou Pressione <Enter> p/ consultar."), 5280, 690, 435);
    SSCommand1 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand1"),
                                   QStringLiteral("Abre uma janela de consulta de estados cadastrado."), 5730, 690);
    rotulo(QStringLiteral("Emissão"), 6180, 690, 780);
    Label1 = moldura(Frame1, QStringLiteral("Label1"), 6960, 690, 1140, QStringLiteral("Digite aqui a data de emissão do RG."));
    TxtData = mascara(QStringLiteral("TxtData"), MascaraData, 6960, 690, 1140);
    SSCommand7 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand7"), QString(), 8115, 690);

    rotulo(QStringLiteral("Data Nasc"), 120, 1080, 960);
    TxtDataNasc = mascara(QStringLiteral("TxtDataNasc"), MascaraData, 1080, 1080, 1140);
    SSCommand8 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand8"), QString(), 2235, 1080);
    rotulo(QStringLiteral("Cidade"), 2700, 1080, 660);
    TxtCidadeNasc = CaixasDeEndereco::criaCaixaCidade(Frame1, QStringLiteral("TxtCidadeNasc"));
    ui::setHint(*TxtCidadeNasc, QStringLiteral("Digite aqui a cidade ou Pressione <Enter> p/ consultar."));
    ui::setGeometryTwips(*TxtCidadeNasc, 3360, 1080, 3360, AlturaCaixa);
    CmdCidadeNasc = criaBotaoPesquisa(Frame1, QStringLiteral("CmdCidadeNasc"), QString(), 6735, 1080);
    rotulo(QStringLiteral("UF"), 7200, 1080, 300);
    LblEstadoNasc = criaRotuloDeDados(Frame1, QStringLiteral("LblEstadoNasc"), 7560, 1080, 400);

    rotulo(QStringLiteral("CNH"), 120, 1470, 900);
    TxtCnh = criaCaixa(Frame1, QStringLiteral("TxtCnh"), 30, QStringLiteral("Digite aqui o nº da C.N.H. do motorista."),
                       1080, 1470, 2400);
    rotulo(QStringLiteral("Nº Registro"), 3600, 1470, 1080);
    TxtRegistro = criaCaixa(Frame1, QStringLiteral("TxtRegistro"), 30,
                            QStringLiteral("Digite aqui o nº do registro da C.N.H."), 4740, 1470, 2400);

    rotulo(QStringLiteral("Validade"), 120, 1860, 900);
    Label2 = moldura(Frame1, QStringLiteral("Label2"), 1080, 1860, 1140,
                     QStringLiteral("Digite a data de validade da CNH do motorista."));
    TxtVenc = mascara(QStringLiteral("TxtVenc"), MascaraData, 1080, 1860, 1140);
    SSCommand10 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand10"), QString(), 2235, 1860);
    rotulo(QStringLiteral("Categoria"), 2700, 1860, 900);
    TxtCategoria = criaCaixa(Frame1, QStringLiteral("TxtCategoria"), 5,
                             QStringLiteral("Digite aqui a categoria da C.N.H."), 3600, 1860, 645);
    rotulo(QStringLiteral("Estado Civil"), 4320, 1860, 1080);
    CmbEstadoCivil = new ui::ComboBox(Frame1);
    CmbEstadoCivil->setObjectName("CmbEstadoCivil");
    // Being editable is what gives the combo box a line edit; without it lineEdit() returns null
    // and eventFilter would dereference that null. NoInsert keeps typed text from being added to
    // the list as a new entry.
    CmbEstadoCivil->setEditable(true);
    CmbEstadoCivil->setInsertPolicy(QComboBox::NoInsert);
    CmbEstadoCivil->setFont(QFont(QStringLiteral("Courier New"), 9));
    ui::setGeometryTwips(*CmbEstadoCivil, 5400, 1860, 1620, AlturaCaixa);
    CmdFamiliar = new ui::CommandButton(Frame1);
    CmdFamiliar->setObjectName("CmdFamiliar");
    CmdFamiliar->setText(QStringLiteral("Dados &Familiares"));
    // In a Qt dialog an auto-default button can be pressed by Enter, which this window uses to
    // move between fields.
    CmdFamiliar->setAutoDefault(false);
    ui::setGeometryTwips(*CmdFamiliar, 7080, 1830, 1620, 375);

    rotulo(QStringLiteral("Pai"), 120, 2250, 900);
    TxtPai = criaCaixa(Frame1, QStringLiteral("TxtPai"), 50, QStringLiteral("Digite aqui o nome do pai."), 1080, 2250,
                       5400);
    rotulo(QStringLiteral("Mãe"), 120, 2640, 900);
    TxtMae = criaCaixa(Frame1, QStringLiteral("TxtMae"), 50, QStringLiteral("Digite aqui o nome da mãe."), 1080, 2640,
                       5400);
    rotulo(QStringLiteral("Rua/Av."), 120, 3030, 900);
    TxtEndereco = criaCaixa(Frame1, QStringLiteral("TxtEndereco"), 70, QStringLiteral("Digite aqui o endereço."), 1080,
                            3030, 7020);

    // These loops copy the pointers as they stand, so they have to stay after the creation of
    // every box they name. TxtEstado is forced to capitals but is not among the boxes that discard
    // a leading space.
    for (ui::TextBox* documento : {TxtRg, TxtCnh, TxtRegistro, TxtCategoria, TxtEstado})
        documento->setCaseMode(ui::TextBox::CaseMode::Upper);
    for (ui::TextBox* nome : {TxtNome, TxtPai, TxtMae, TxtEndereco}) nome->setCaseMode(ui::TextBox::CaseMode::Proper);
    for (ui::TextBox* semEspaco : {TxtNome, TxtRg, TxtCnh, TxtRegistro, TxtCategoria, TxtPai, TxtMae, TxtEndereco})
        semEspaco->setDiscardLeadingSpace(true);
}

void FrmMotorista::criaEndereco() {
    criaRotulo(Frame1, QStringLiteral("Cidade"), 120, 3450, 900);
    Txtcidade = CaixasDeEndereco::criaCaixaCidade(Frame1, QStringLiteral("Txtcidade"));
    ui::setHint(*Txtcidade, QStringLiteral("Digite aqui a cidade ou Pressione <Enter> p/ consultar."));
    ui::setGeometryTwips(*Txtcidade, 1080, 3420, 4200, AlturaCaixa);
    CmdPesquisa1 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa1"),
                                     QStringLiteral("Abre uma janela de consulta de cidades cadastradas."), 5295, 3420);
    criaRotulo(Frame1, QStringLiteral("Estado"), 5760, 3450, 660);
    LblEstado = criaRotuloDeDados(Frame1, QStringLiteral("LblEstado"), 6480, 3420, 400);
    ui::setHint(*LblEstado, QStringLiteral("Sigla do estado da cidade selecionada."));

    criaRotulo(Frame1, QStringLiteral("Bairro"), 120, 3840, 900);
    // The district box is given the city box, which therefore has to exist already.
    TxtBairro = CaixasDeEndereco::criaCaixaBairro(Frame1, QStringLiteral("TxtBairro"), Txtcidade);
    ui::setHint(*TxtBairro, QStringLiteral("Digite aqui o bairro ou Pressione <Enter> p/ consultar."));
    ui::setGeometryTwips(*TxtBairro, 1080, 3810, 3200, AlturaCaixa);
    CmdPesquisa2 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa2"),
                                     QStringLiteral("Abre uma janela de consulta de bairros cadastrados."), 4295, 3810);
    criaRotulo(Frame1, QStringLiteral("CEP"), 4800, 3840, 420);
    Label3 = moldura(Frame1, QStringLiteral("Label3"), 5280, 3810, 1320, QStringLiteral("Digite aqui o CEP."));
    txtCep = CaixasDeEndereco::criaCaixaCep(Frame1, QStringLiteral("txtCep"));
    ui::setGeometryTwips(*txtCep, 5280, 3810, 1320, AlturaCaixa);

    // One set of texts serves both helpers, so a change here affects the address and the birth
    // city alike.
    CaixasDeEndereco::Textos textos;
    textos.perguntaCidade = QStringLiteral("ATENÇÃO!!! Esta cidade não está cadastra. Deseja cadastrar?");
    textos.cadastroDeBairroEsqueceCidade = true;
    // Takes the four address controls as they are now, so it has to come after the last of them,
    // txtCep, is created.
    endereco_ = std::make_unique<CaixasDeEndereco>(*this, CaixasDeEndereco::Caixas{.cidade = Txtcidade, .uf = LblEstado,
                                                                                   .cep = txtCep, .bairro = TxtBairro},
                                                   textos);
    // The birth place has a city and a state but no postcode or district, so those two fields keep
    // their defaults.
    nascimento_ = std::make_unique<CaixasDeEndereco>(
        *this, CaixasDeEndereco::Caixas{.cidade = TxtCidadeNasc, .uf = LblEstadoNasc}, textos);
    // The values follow the field order of CaixaCidade. After a city is shown the address goes on
    // to the district, and it returns to the city box when the registry saved nothing; the birth
    // city goes on to TxtCnh in both cases. The helper pointers are borrowed from endereco_ and
    // nascimento_, so replacing either helper means setting these again.
    cidade_ = {Txtcidade, endereco_.get(), TxtBairro, Txtcidade};
    cidadeNasc_ = {TxtCidadeNasc, nascimento_.get(), TxtCnh, TxtCnh};
}

// Fills sixteen members from parallel tables, where index i of each array belongs to row i. The
// arrays hold the addresses of the member pointers, so the loop assigns the members themselves. A
// new row needs an entry in every row table and a higher loop limit.
void FrmMotorista::criaTelefones() {
    const int colunas[] = {1080, 2820, 5700, 7440};
    const char* titulos[] = {"Telefone", "Contato", "Celular", "Contato"};
    for (int i = 0; i < 4; ++i) criaRotulo(Frame1, QString::fromUtf8(titulos[i]), colunas[i], 4260, 1200);

    ui::MaskEdBox** telefones[] = {&TxtTelefone, &TxtTelefoneR1, &TxtTelefoneR2, &TxtTelefoneR3};
    ui::MaskEdBox** celulares[] = {&TxtCelular, &TxtCelularR1, &TxtCelularR2, &TxtCelularR3};
    ui::TextBox** contatos[] = {&TxtContato1, &TxTContato2, &TxtContato3, &TxtContato4};
    ui::TextBox** contatosC[] = {&TxtContatoC1, &TxtContatoC2, &TxtContatoC3, &TxtContatoC4};
    const char* nomesTelefone[] = {"TxtTelefone", "TxtTelefoneR1", "TxtTelefoneR2", "TxtTelefoneR3"};
    const char* nomesCelular[] = {"TxtCelular", "TxtCelularR1", "TxtCelularR2", "TxtCelularR3"};
    // The second name repeats the unusual capitals of its member. Qt compares object names
    // case-sensitively, so a lookup has to spell it the same way.
    const char* nomesContato[] = {"TxtContato1", "TxTContato2", "TxtContato3", "TxtContato4"};
    const char* nomesContatoC[] = {"TxtContatoC1", "TxtContatoC2", "TxtContatoC3", "TxtContatoC4"};
    const QString dica = QStringLiteral("Digite aqui dados do contato.");
    for (int linha = 0; linha < 4; ++linha) {
        // The rows start at 4530, 4890, 5250 and 5610. The last ends at 5925, 75 twips above the
        // first question frame at 6000, so a fifth row does not fit without moving what follows.
        const int topo = 4530 + linha * 360;
        auto numero = [&](ui::MaskEdBox** caixa, const char* nome, int esquerda) {
            *caixa = criaMascara(Frame1, QString::fromLatin1(nome), MascaraTelefone, esquerda, topo, 1680);
        };
        auto contato = [&](ui::TextBox** caixa, const char* nome, int esquerda, int largura) {
            *caixa = criaCaixa(Frame1, QString::fromLatin1(nome), 30, dica);
            (*caixa)->setCaseMode(ui::TextBox::CaseMode::Proper);
            (*caixa)->setDiscardLeadingSpace(true);
            // The widths leave 60 twips between columns: a phone from 1080 ends at 2760 and its
            // contact starts at 2820. The last contact ends at 10560, the same right edge as the
            // observation box.
            ui::setGeometryTwips(**caixa, esquerda, topo, largura, AlturaCaixa);
        };
        numero(telefones[linha], nomesTelefone[linha], colunas[0]);
        contato(contatos[linha], nomesContato[linha], colunas[1], 2820);
        numero(celulares[linha], nomesCelular[linha], colunas[2]);
        contato(contatosC[linha], nomesContatoC[linha], colunas[3], 3120);
    }
}

void FrmMotorista::criaPerguntas() {
    // Each question gets its own frame because Qt makes radio buttons exclusive among those
    // sharing a parent; in one common frame, answering one question would clear another. The
    // button parameters are references to pointers, so the lambda sets the window's members. No
    // answer is checked here.
    auto pergunta = [this](const QString& titulo, int esquerda, int topo, const char* nao, const char* sim,
                           ui::OptionButton*& optNao, ui::OptionButton*& optSim) {
        auto* quadro = new ui::Frame(Frame1);
        quadro->setTitle(titulo);
        ui::setGeometryTwips(*quadro, esquerda, topo, 3600, 600);
        optNao = new ui::OptionButton(quadro);
        optNao->setObjectName(QString::fromLatin1(nao));
        optNao->setText(QStringLiteral("Não"));
        ui::setGeometryTwips(*optNao, 240, 270, 900, 255);
        optSim = new ui::OptionButton(quadro);
        optSim->setObjectName(QString::fromLatin1(sim));
        optSim->setText(QStringLiteral("Sim"));
        ui::setGeometryTwips(*optSim, 1440, 270, 900, 255);
    };
    // The "no" button comes before the "yes" button, both in the names and in the members. The
    // types are equal, so a swapped pair would compile and reverse the answer.
    pergunta(QStringLiteral("Já transportou para esta empresa?"), 120, 6000, "OptNaoE", "OptSimE", OptNaoE, OptSimE);
    pergunta(QStringLiteral("Já se envolveu em acidente?"), 120, 6660, "OptNaoA", "OptSimA", OptNaoA, OptSimA);
    pergunta(QStringLiteral("Já se envolveu em roubo?"), 3840, 6660, "OptNaoR", "OptSimR", OptNaoR, OptSimR);

    criaRotulo(Frame1, QStringLiteral("Tempo"), 3840, 6300, 600);
    TxtTempo = criaCaixa(Frame1, QStringLiteral("TxtTempo"), 10,
                         QStringLiteral("Digite aqui o tempo que ja trabalhou para essa empresa."));
    ui::setGeometryTwips(*TxtTempo, 4500, 6270, 1260, AlturaCaixa);
    criaRotulo(Frame1, QStringLiteral("Comissão"), 5880, 6300, 900);
    TxtComissao = criaCaixa(Frame1, QStringLiteral("TxtComissao"), 5,
                            QStringLiteral("Digite aqui a comissão do motorista."));
    TxtComissao->setAlignment(Qt::AlignRight);
    ui::typeAsNumber(*TxtComissao, {ui::AmountTyping::Keys::DigitsOnly, true, true}, ui::NumberLayout{2, false});
    ui::setGeometryTwips(*TxtComissao, 6840, 6270, 720, AlturaCaixa);
    criaRotulo(Frame1, QStringLiteral("%"), 7620, 6300, 200);

    criaRotulo(Frame1, QStringLiteral("OBS."), 120, 7380, 900);
    TxtObservacao = criaCaixa(Frame1, QStringLiteral("TxtObservacao"), 80,
                              QStringLiteral("Digite aqui quaisquer observacoes sobre o motorista."));
    // Three box heights make 945 twips, so the box ends at 8295, just above the vehicle row at
    // 8400.
    ui::setGeometryTwips(*TxtObservacao, 1080, 7350, 9480, AlturaCaixa * 3);

    criaRotulo(Frame1, QStringLiteral("Veículo"), 120, 8430, 900);
    TxtVeiculo = criaCaixa(Frame1, QStringLiteral("TxtVeiculo"), 7,
                           QStringLiteral("Digite aqui o veiculo do funcionário ou Pressione <Enter> p/ consultar."));
    TxtVeiculo->setCaseMode(ui::TextBox::CaseMode::Upper);
    ui::setGeometryTwips(*TxtVeiculo, 1080, 8400, 1035, AlturaCaixa);
    CmdPesquisa3 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa3"),
                                     QStringLiteral("Abre uma janela de consulta de veiculos cadastrados."), 2130, 8400);
    LblDescVeiculo = criaRotuloDeDados(Frame1, QStringLiteral("LblDescVeiculo"), 2640, 8400, 5400);
    ui::setHint(*LblDescVeiculo, QStringLiteral("Clique aqui p/ consultar a ficha do veículo."));

    for (ui::TextBox* texto : {TxtTempo, TxtObservacao}) texto->setCaseMode(ui::TextBox::CaseMode::Proper);
    for (ui::TextBox* texto : {TxtTempo, TxtComissao, TxtObservacao, TxtVeiculo}) texto->setDiscardLeadingSpace(true);
    // These two go back to the system's colours when left.
    for (ui::TextBox* texto : {TxtComissao, TxtObservacao}) {
        // The leave mode governs later visits; the two colours set below give the box the same
        // look before its first visit. They come from the application's palette for this kind of
        // widget, not from the box's own palette, which may already have been recoloured.
        texto->setLeaveColours(ui::TextBox::LeaveColours::System);
        const QPalette sistema = QApplication::palette(texto);
        texto->setBackColor(sistema.color(QPalette::Base));
        texto->setForeColor(sistema.color(QPalette::Text));
    }
}

// The CPF as last checked, kept where the user never sees it.
void FrmMotorista::criaCpfOculto() {
    cgccpf = new ui::TextBox(this);
    cgccpf->setObjectName("cgccpf");
    // Qt shows child widgets together with their parent unless they were hidden explicitly, so
    // this call is what keeps the box off the screen.
    cgccpf->hide();
}

// ---- colours and the name-first guard ---------------------------------------

void FrmMotorista::pintaEntrada(QWidget& controle) {
    // Bright white text on blue. Both roles have to be set together, since white text on the usual
    // white base could not be read.
    ui::setColour(controle, QPalette::Base, ui::qbColor(1));
    ui::setColour(controle, QPalette::Text, ui::qbColor(15));
}

// Fixed black on bright white, whatever the system's theme, unlike the commission and observation
// boxes.
void FrmMotorista::pintaSaida(QWidget& controle) {
    ui::setColour(controle, QPalette::Base, ui::qbColor(15));
    ui::setColour(controle, QPalette::Text, ui::qbColor(0));
}

// More than a test: when it returns true it has already moved the focus to the name box, so the
// caller should stop handling its own control.
bool FrmMotorista::semNome() {
    if (!TxtNome->text().isEmpty()) return false;
    TxtNome->setFocus();
    return true;
}

// A box entered before the name hands the focus over, unpainted and with nothing selected.
void FrmMotorista::guarda(ui::TextBox* caixa) {
    // Makes the same test as semNome but drops the selection before the focus moves, which semNome
    // could not do for it. The box is captured by value, and using the window as context ends the
    // connection when the window is destroyed.
    connect(caixa, &ui::TextBox::gotFocus, this, [this, caixa] {
        if (!TxtNome->text().isEmpty()) return;
        caixa->deselect();
        TxtNome->setFocus();
    });
}

// The CPF and date boxes take the entry colours with the caret at their start.
void FrmMotorista::entraSemSelecao(ui::TextBox* caixa) {
    // Does nothing while the name is empty, leaving that case to guarda, so a box can have both
    // connections in either order.
    connect(caixa, &ui::TextBox::gotFocus, this, [this, caixa] {
        if (TxtNome->text().isEmpty()) return;
        caixa->setCursorPosition(0);
    });
}

// The marital status is picked from the list: typed letters come out in
// capitals, which no entry of the list is, and nothing begins with a space.
bool FrmMotorista::eventFilter(QObject* watched, QEvent* event) {
    // Keys may arrive at the combo box or at its inner line edit, so both count here. The focus
    // events below are taken from the combo box alone, which keeps entry and exit from being
    // handled twice.
    const bool naLista = watched == CmbEstadoCivil || watched == CmbEstadoCivil->lineEdit();
    if (naLista && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Enter, Backspace, the arrows and the like carry no single printable character and go on
        // to the control untouched.
        if (typed.size() != 1 || !typed.at(0).isPrint()) return false;
        QLineEdit& texto = *CmbEstadoCivil->lineEdit();
        if (typed == QStringLiteral(" ") && texto.text().isEmpty()) return true;
        // Characters that have no separate capital, or already are one, take the normal path: "C"
        // or "5" is typed as usual. A "c" is swallowed and "C" inserted in its place, replacing
        // any selected text as ordinary typing would.
        if (typed.toUpper() == typed) return false;
        texto.insert(typed.toUpper());
        return true;
    }
    if (watched == CmbEstadoCivil && event->type() == QEvent::FocusIn) {
        // With no name yet, semNome has already sent the focus away, so the entry colours are
        // skipped.
        if (!semNome()) pintaEntrada(*CmbEstadoCivil);
    } else if (watched == CmbEstadoCivil && event->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup such as the drop-down list also takes the
        // focus, but the user has not left the field, so its leave handling does not run.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) CmbEstadoCivil_LostFocus();
    }
    // Focus events are observed without being consumed: the base class still sees them and decides
    // what to return.
    return RegistroBase::eventFilter(watched, event);
}

// Every key reaches the window first: the function keys whatever Shift, Ctrl
// and Alt, Esc from anywhere, and Enter on the controls that are no text box.
void FrmMotorista::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
    // The window keys get the first chance at every key, with the three date boxes passed along.
    // What remains below concerns Enter alone.
    if (teclaDaJanela(keyCode, {TxtData, TxtVenc, TxtDataNasc}) || keyCode != ui::vbKeyReturn) return;
    QWidget* foco = QApplication::focusWidget();
    if (foco == CmbEstadoCivil) {
        // The handler receives the key code before it is cleared; the opposite order would pass it
        // zero.
        CmbEstadoCivil_KeyPress(keyCode);
        keyCode = 0;
        return;
    }
    QWidget* seguinte = nullptr;
    // "Yes" to having carried for this company leads to how long; "no" skips that box and goes to
    // the commission. From the accident question the focus lands on the robbery answer already
    // checked, or on its "no" button when neither is.
    if (foco == OptSimE)
        seguinte = TxtTempo;
    else if (foco == OptNaoE)
        seguinte = TxtComissao;
    else if (foco == OptNaoA || foco == OptSimA)
        seguinte = OptSimR->isChecked() ? OptSimR : OptNaoR;
    else if (foco == OptNaoR || foco == OptSimR)
        seguinte = TxtObservacao;
    // Any other focused control, or none at all, keeps its Enter: the key code stays as it came,
    // so the text boxes can act on it in their own key handlers.
    if (!seguinte) return;
    // A zero key code marks the key as used, so this Enter is not also applied to the control that
    // is about to receive the focus.
    keyCode = 0;
    seguinte->setFocus();
}
