// The vehicle window's controls, where they stand and the order of the tab key.
#include "fleet/FrmVeiculoT.h"

#include "core/CpfCnpj.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaQueCompleta.h"

#include <QFont>
#include <QWidget>

namespace {

// Height of the text boxes, in twips. At 15 twips to a pixel, the rate at 96 dpi, it makes 21
// pixels. Rows stand 360 apart, which leaves 45 between one box and the next.
constexpr int AlturaCaixa = 315;
// The trailers' blocks of three rows follow each other at the rows' own
// pitch, so that the window keeps its command row on a screen 768 high.
constexpr int TopoDosReboques = 6360;
// Three rows of 360. The trailers therefore start at 6360, 7440 and 8520, and criaFrota places its
// row right after them, at 9600.
constexpr int AlturaDoReboque = 1080;
// Room for ten digits, two of them in the brackets; the same mask serves telephones and mobiles.
const QString MascaraTelefone = QStringLiteral("(##)####-####");

// The measures are in twips: at 15 to a pixel, the height of 11040 is 736 pixels and the button
// row starts at 704, within a screen of 768. Rows added above must not push topoBotoes past that
// limit.
ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmVeiculoT"), .titulo = QStringLiteral("Cadastro de Veiculos"),
            .largura = 12000, .altura = 11040, .topoBotoes = 10560, .topicoAjuda = QStringLiteral("VeiculoT"),
            .dicaJanela = QStringLiteral("Tela para cadastramento de veiculos."),
            .dicaFechar = QStringLiteral("Fecha a janela atual."),
            .imprime = true};
}

// Bold is set on a copy of the label's font, which keeps the family and size it inherited. The
// label belongs to its parent widget, so the callers may ignore the pointer returned.
ui::Label* tituloDeSecao(QWidget* pai, const QString& texto, int topo) {
    auto* rotulo = new ui::Label(pai);
    rotulo->setText(texto);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    ui::setGeometryTwips(*rotulo, 120, topo, 6000, 255);
    return rotulo;
}

// An exclusive pair of options of its own, on a borderless container.
QWidget* par(QWidget* pai, int esquerda, int topo, ui::OptionButton*& nao, const char* nomeNao, ui::OptionButton*& sim,
             const char* nomeSim, const QString& legendaNao = QStringLiteral("Não"),
             const QString& legendaSim = QStringLiteral("Sim")) {
    // The container is what separates one pair from another: option buttons exclude those that
    // share their parent, so pairs placed directly in the same frame would clear each other's
    // choice.
    auto* grupo = new QWidget(pai);
    ui::setGeometryTwips(*grupo, esquerda, topo, 1620, AlturaCaixa);
    // The two references are the window's own members, filled here. Positions are relative to the
    // container: the second option ends at 810 + 780 = 1590, inside the width of 1620.
    nao = new ui::OptionButton(grupo);
    nao->setObjectName(QString::fromLatin1(nomeNao));
    nao->setText(legendaNao);
    ui::setGeometryTwips(*nao, 0, 30, 780, 255);
    sim = new ui::OptionButton(grupo);
    sim->setObjectName(QString::fromLatin1(nomeSim));
    sim->setText(legendaSim);
    ui::setGeometryTwips(*sim, 810, 30, 780, 255);
    return grupo;
}

}  // namespace

// The order matters: the extra numbers get their empty value first, then the controls are made,
// and only then are events and tab order set, because ordenaCampos passes on pointers that
// criaControles fills.
FrmVeiculoT::FrmVeiculoT(QWidget* parent) : RegistroBase(configuracao(), parent) {
    // FrmTelefoneRV works on this same list, which it receives from the window, so it has to hold
    // valid empty entries even before a vehicle is shown.
    TelefonesExtras.fill(NumerosExtras::Vazio);
    CelularesExtras.fill(NumerosExtras::Vazio);
    criaControles();
    ligaEventos();
    ordenaCampos();
}

FrmVeiculoT::~FrmVeiculoT() = default;

// criaEnderecos has to come last: it gathers city boxes and state labels made by criaProprietario,
// criaCaminhao and criaReboques, and would receive unset pointers if called earlier. The other
// steps each place one section of the window, from top to bottom.
void FrmVeiculoT::criaControles() {
    criaIdentificacao();
    criaProprietario();
    criaTelefones();
    criaCaminhao();
    criaReboques();
    criaFrota();
    criaEnderecos();
}

// Makes a plain text box in Frame1 with the settings most fields share: a length limit, a hint, a
// letter case, leading spaces dropped and the common height. Callers that leave out the case set
// it on the box afterwards.
ui::TextBox* FrmVeiculoT::caixaDeTexto(const QString& nome, int maximo, const QString& dica, int esquerda, int topo,
                                       int largura, ui::TextBox::CaseMode modo) {
    ui::TextBox* caixa = criaCaixa(Frame1, nome, maximo, dica);
    caixa->setCaseMode(modo);
    caixa->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*caixa, esquerda, topo, largura, AlturaCaixa);
    return caixa;
}

// Places the first row. Here and in the rows below, a label stands 30 twips lower than its box, to
// line up with the text, and a search button starts 15 after the box it serves: 1320 + 1035 + 15 =
// 2370 for the plate.
void FrmVeiculoT::criaIdentificacao() {
    criaRotulo(Frame1, QStringLiteral("Placa"), 120, 390, 600);
    TxtPlaca = criaCaixa(Frame1, QStringLiteral("TxtPlaca"), 7,
                         QStringLiteral("Digite a placa do veiculo ou Pressione <Enter> p/ sequencial aleatória."));
    TxtPlaca->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtPlaca->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtPlaca, 1320, 360, 1035, AlturaCaixa);
    cmdPesquisa = criaBotaoPesquisa(Frame1, QStringLiteral("cmdPesquisa"),
                                    QStringLiteral("Abre uma janela de consulta de veiculos cadastrados."), 2370, 360);
    criaRotulo(Frame1, QStringLiteral("Mod. Veículo"), 2880, 390, 1200);
    TxtCaminhao = criaCaixa(Frame1, QStringLiteral("TxtCaminhao"), 40,
                            QStringLiteral("Digite aqui o nome ou marca ou modelo do veículo."));
    TxtCaminhao->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtCaminhao->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtCaminhao, 4080, 360, 5000, AlturaCaixa);
}

// Places the owner's section in five rows, with tops from 1020 to 2460 at steps of 360.
void FrmVeiculoT::criaProprietario() {
    tituloDeSecao(Frame1, QStringLiteral("Dados Proprietário do Veículo"), 750);

    criaRotulo(Frame1, QStringLiteral("Proprietário"), 120, 1050, 1080);
    // The box completes from the field proprietario of Veiculo, so it offers owners already
    // recorded with a vehicle instead of a separate list of people.
    TxtNome = CriaCaixaQueCompleta(Frame1, QStringLiteral("TxtNome"), 70, QStringLiteral("Veiculo"),
                                   QStringLiteral("proprietario"));
    ui::setHint(*TxtNome, QStringLiteral("Digite aqui o nome do proprietário do veículo."));
    ui::setGeometryTwips(*TxtNome, 1320, 1020, 5280, AlturaCaixa);
    // An empty label laid behind the option pair and the number box, reaching 45 twips above and
    // below them, so that its hint also answers in the gaps. It is made before them because later
    // siblings are stacked on top; made afterwards, it would cover them.
    Label12 = new ui::Label(Frame1);
    Label12->setObjectName("Label12");
    ui::setHint(*Label12, QStringLiteral("Digite aqui o nº do C.N.P.J. ou o C.P.F. do proprietário."));
    ui::setGeometryTwips(*Label12, 6660, 975, 5040, AlturaCaixa + 90);
    // The pair takes its own captions here in place of "Não" and "Sim", with CNPJ on the left.
    par(Frame1, 6720, 1020, OptCnpj, "OptCnpj", OptCpf, "OptCpf", QStringLiteral("CNPJ"), QStringLiteral("CPF"));
    ui::setHint(*OptCnpj, QStringLiteral("Clique aqui p/ habilitar a digitação do C.N.P.J. do proprietário."));
    ui::setHint(*OptCpf, QStringLiteral("Clique aqui p/ habilitar a digitação do C.P.F. do proprietário."));
    // The box starts out with the CNPJ mask, the longer of the two numbers that the options offer.
    TxtCnpj = criaMascara(Frame1, QStringLiteral("TxtCnpj"), MascaraCnpj, 8400, 1020, 2415);

    criaRotulo(Frame1, QStringLiteral("RG"), 120, 1410, 1080);
    TxtRg = caixaDeTexto(QStringLiteral("TxtRg"), 20, QStringLiteral("Digite aqui o nº do RG do proprietário do veículo."), 1320,
                  1380, 1680);
    TxtRg->setCaseMode(ui::TextBox::CaseMode::Upper);
    criaRotulo(Frame1, QStringLiteral("UF"), 3120, 1410, 300);
    TxtEstado = criaCaixa(Frame1, QStringLiteral("TxtEstado"), 2,
                          QStringLiteral("Digite aqui o estado ou Pressione <Enter> p/ consultar."));
    TxtEstado->setCaseMode(ui::TextBox::CaseMode::Upper);
    ui::setGeometryTwips(*TxtEstado, 3420, 1380, 435, AlturaCaixa);
    SSCommand5 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand5"), QString(), 3870, 1380);
    criaRotulo(Frame1, QStringLiteral("Emissão"), 4380, 1410, 780);
    // The mask holds eight digits and two slashes, so an empty date still has text in it and
    // cannot be recognized by an empty string.
    TxtData = criaMascara(Frame1, QStringLiteral("TxtData"), QStringLiteral("##/##/####"), 5160, 1380, 1140);
    CmdEmissao = criaBotaoPesquisa(Frame1, QStringLiteral("CmdEmissao"), QString(), 6315, 1380);
    criaRotulo(Frame1, QStringLiteral("Nº PIS"), 6840, 1410, 720);
    TxtPis = caixaDeTexto(QStringLiteral("TxtPis"), 25, QStringLiteral("Digite aqui o nº PIS."), 7560, 1380, 3000);
    TxtPis->setCaseMode(ui::TextBox::CaseMode::Upper);

    criaRotulo(Frame1, QStringLiteral("Endereço"), 120, 1770, 1080);
    TxtEndereco = caixaDeTexto(QStringLiteral("TxtEndereco"), 70, QStringLiteral("Digite aqui o endereço."), 1320, 1740, 9240);
    TxtEndereco->setCaseMode(ui::TextBox::CaseMode::Proper);

    criaRotulo(Frame1, QStringLiteral("Cidade"), 120, 2130, 1080);
    Txtcidade = CaixasDeEndereco::criaCaixaCidade(Frame1, QStringLiteral("Txtcidade"));
    ui::setHint(*Txtcidade, QStringLiteral("Digite aqui a cidade ou Pressione <Enter> p/ consultar."));
    ui::setGeometryTwips(*Txtcidade, 1320, 2100, 4080, AlturaCaixa);
    CmdPesquisa1 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa1"),
                                     QStringLiteral("Abre uma janela de consulta de cidades cadastradas."), 5415, 2100);
    criaRotulo(Frame1, QStringLiteral("Cep"), 5940, 2130, 480);
    // Like Label12, a label without text that lies behind its box and extends past it, 60 twips at
    // each side and 45 above and below. It too must be made before the box it surrounds.
    Label13 = new ui::Label(Frame1);
    Label13->setObjectName("Label13");
    ui::setHint(*Label13, QStringLiteral("Digite aqui o cep."));
    ui::setGeometryTwips(*Label13, 6360, 2055, 1440, AlturaCaixa + 90);
    txtCep = CaixasDeEndereco::criaCaixaCep(Frame1, QStringLiteral("txtCep"));
    ui::setGeometryTwips(*txtCep, 6420, 2100, 1320, AlturaCaixa);

    criaRotulo(Frame1, QStringLiteral("Bairro"), 120, 2490, 1080);
    // The district box is given the city box, so Txtcidade must already exist at this point;
    // swapping the two would hand over an unset pointer.
    TxtBairro = CaixasDeEndereco::criaCaixaBairro(Frame1, QStringLiteral("TxtBairro"), Txtcidade);
    ui::setHint(*TxtBairro, QStringLiteral("Digite aqui o bairro ou Pressione <Enter> p/ consultar."));
    ui::setGeometryTwips(*TxtBairro, 1320, 2460, 3480, AlturaCaixa);
    CmdPesquisa2 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa2"),
                                     QStringLiteral("Abre uma janela de consulta de bairros cadastrados."), 4815, 2460);
    criaRotulo(Frame1, QStringLiteral("Estado"), 5340, 2490, 720);
    // The owner's state is a label, not a box: it cannot be typed, and criaEnderecos hands it to
    // the address helper together with the city.
    LblEstado = criaRotuloDeDados(Frame1, QStringLiteral("LblEstado"), 6060, 2460, 400);
    ui::setHint(*LblEstado, QStringLiteral("Sigla do estado da cidade selecionada."));
}

// Places the telephones on the left and the mobiles on the right, each with its contacts beside
// it. The first row is the main number and the following ones are the extras R1 to R3.
void FrmVeiculoT::criaTelefones() {
    criaRotulo(Frame1, QStringLiteral("Telefones"), 1320, 2850, 1080);
    Label20 = criaRotulo(Frame1, QStringLiteral("Contato"), 2940, 2850, 1200);
    Label20->setObjectName("Label20");
    ui::setHint(*Label20, QStringLiteral("Digite aqui o nº do celular."));
    Label15 = criaRotulo(Frame1, QStringLiteral("Celulares"), 5820, 2850, 1200);
    Label15->setObjectName("Label15");
    ui::setHint(*Label15, QStringLiteral("Digite aqui o nº do telefone."));
    criaRotulo(Frame1, QStringLiteral("Contato"), 7560, 2850, 1200);
    // The third extra number of each kind has no box of its own on the window:
    // these open the windows that edit all three.
    CmdTelefoneR = criaBotaoPesquisa(Frame1, QStringLiteral("CmdTelefoneR"),
                                     QStringLiteral("Abre a janela dos telefones adicionais."), 2505, 2820);
    CmdCelularR = criaBotaoPesquisa(Frame1, QStringLiteral("CmdCelularR"),
                                    QStringLiteral("Abre a janela dos celulares adicionais."), 7125, 2820);

    // The tables hold the addresses of the window's members, so the loop can fill them. Each table
    // of names must keep the order of its table of members, or a box would be created under
    // another's name.
    ui::MaskEdBox** telefones[] = {&TxtTelefone, &TxtTelefoneR1, &TxtTelefoneR2, &TxtTelefoneR3};
    ui::MaskEdBox** celulares[] = {&TxtCelular, &TxtCelularR1, &TxtCelularR2, &TxtCelularR3};
    const char* nomesTelefone[] = {"TxtTelefone", "TxtTelefoneR1", "TxtTelefoneR2", "TxtTelefoneR3"};
    const char* nomesCelular[] = {"TxtCelular", "TxtCelularR1", "TxtCelularR2", "TxtCelularR3"};
    for (int linha = 0; linha < 4; ++linha) {
        // Rows fall at 3120, 3480, 3840 and 4200. The last would run into the section title at
        // 4260, which leaves no room to show the third extra number there.
        const int topo = 3120 + linha * 360;
        *telefones[linha] = criaMascara(Frame1, QString::fromLatin1(nomesTelefone[linha]), MascaraTelefone, 1320, topo, 1560);
        *celulares[linha] = criaMascara(Frame1, QString::fromLatin1(nomesCelular[linha]), MascaraTelefone, 5820, topo, 1680);
    }
    // Held where no one sees them.
    TxtTelefoneR3->hide();
    // The hidden boxes still exist and can hold text, but ordenaCampos leaves them out, so the tab
    // key does not reach them.
    TxtCelularR3->hide();

    // One contact fewer than the numbers: they go with the main number and the first two extras,
    // and the third extra has none.
    ui::TextBox** contatos[] = {&TxtContato1, &TxTContato2, &TxtContato3};
    ui::TextBox** contatosC[] = {&TxtContatoC1, &TxtContatoC2, &TxtContatoC3};
    const char* nomesContato[] = {"TxtContato1", "TxTContato2", "TxtContato3"};
    const char* nomesContatoC[] = {"TxtContatoC1", "TxtContatoC2", "TxtContatoC3"};
    const QString dica = QStringLiteral("Digite aqui dados do contato.");
    for (int linha = 0; linha < 3; ++linha) {
        const int topo = 3120 + linha * 360;
        // Made inside the loop because it uses the top of the current row; it is called only
        // within the same pass, while that value is alive.
        auto contato = [&](ui::TextBox** caixa, const char* nome, int esquerda, int largura) {
            *caixa = criaCaixa(Frame1, QString::fromLatin1(nome), 30, dica);
            (*caixa)->setCaseMode(ui::TextBox::CaseMode::Proper);
            (*caixa)->setDiscardLeadingSpace(true);
            ui::setGeometryTwips(**caixa, esquerda, topo, largura, AlturaCaixa);
        };
        contato(contatos[linha], nomesContato[linha], 2940, 2700);
        contato(contatosC[linha], nomesContatoC[linha], 7560, 3000);
    }
}

// Places the data of the vehicle itself in four rows, from 4530 to 5610. Its place, make and
// colour are what parte(0) returns, next to the matching controls of the trailers.
void FrmVeiculoT::criaCaminhao() {
    using Modo = ui::TextBox::CaseMode;
    tituloDeSecao(Frame1, QStringLiteral("Dados do Veículo"), 4260);

    criaRotulo(Frame1, QStringLiteral("Local"), 120, 4560, 1080);
    TxtLocal1 = CaixasDeEndereco::criaCaixaCidade(Frame1, QStringLiteral("TxtLocal1"));
    ui::setHint(*TxtLocal1, QStringLiteral("Digite aqui o local de registro do caminhão."));
    ui::setGeometryTwips(*TxtLocal1, 1320, 4530, 3480, AlturaCaixa);
    SSCommand2 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand2"),
                                   QStringLiteral("Abre uma janela de consulta de cidades cadastradas."), 4815, 4530);
    criaRotulo(Frame1, QStringLiteral("Estado"), 5340, 4560, 720);
    LblEstado1 = criaRotuloDeDados(Frame1, QStringLiteral("LblEstado1"), 6060, 4530, 400);
    criaRotulo(Frame1, QStringLiteral("Ano"), 6600, 4560, 480);
    // A free text of up to 30 characters, not a numeric year: its hint asks for the colour as
    // well, although TxtCor has a field of its own.
    TxtAnoCor1 = caixaDeTexto(QStringLiteral("TxtAnoCor1"), 30, QStringLiteral("Digite aqui o ano e a cor do caminhão."), 7080,
                       4530, 3480, Modo::Proper);

    criaRotulo(Frame1, QStringLiteral("Cód. Renavam"), 120, 4920, 1200);
    TxtCodR1 = caixaDeTexto(QStringLiteral("TxtCodR1"), 20, QStringLiteral("Digite aqui o código do caminhão no Renavam"), 1320,
                     4890, 2280, Modo::Upper);
    criaRotulo(Frame1, QStringLiteral("Marca"), 3720, 4920, 600);
    // Completes from the descriptions in Marca and takes up to 30 characters, while the trailers'
    // make boxes stop at 25.
    TxtMarca = CriaCaixaQueCompleta(Frame1, QStringLiteral("TxtMarca"), 30, QStringLiteral("Marca"),
                                    QStringLiteral("Descricao"));
    ui::setGeometryTwips(*TxtMarca, 4320, 4890, 3000, AlturaCaixa);
    SSCommand7 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand7"), QString(), 7335, 4890);
    criaRotulo(Frame1, QStringLiteral("Tipo Veículo"), 7800, 4920, 1200);
    // Holds only the code, up to three characters and with no change of case. The description has
    // its own label, LblDescTipoVeiculo, to the right of the search button.
    TxtTipoVeiculo = caixaDeTexto(QStringLiteral("TxtTipoVeiculo"), 3,
                           QStringLiteral("Digite aqui o código do tipo de Veiculo ou pressione <Enter> para consultar."),
                           9000, 4890, 480, Modo::None);
    SSCommand1 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand1"),
                                   QStringLiteral("Abre uma janela de consulta de tipos de veículos cadastrados."), 9495,
                                   4890);
    LblDescTipoVeiculo = criaRotuloDeDados(Frame1, QStringLiteral("LblDescTipoVeiculo"), 9900, 4890, 1740);

    criaRotulo(Frame1, QStringLiteral("Nº Chassis"), 120, 5280, 1080);
    TxtNChas1 = caixaDeTexto(QStringLiteral("TxtNChas1"), 30, QStringLiteral("Digite aqui o nº do chassis do caminhão."), 1320,
                      5250, 3480, Modo::Upper);
    criaRotulo(Frame1, QStringLiteral("Cor"), 4920, 5280, 480);
    TxtCor = CriaCaixaQueCompleta(Frame1, QStringLiteral("TxtCor"), 30, QStringLiteral("Cor"), QStringLiteral("Descricao"));
    ui::setGeometryTwips(*TxtCor, 5400, 5250, 3000, AlturaCaixa);
    SSCommand10 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand10"), QString(), 8415, 5250);
    criaRotulo(Frame1, QStringLiteral("Capacidade"), 8880, 5280, 1080);
    TxtCapacidade = caixaDeTexto(QStringLiteral("TxtCapacidade"), 20,
                          QStringLiteral("Digite aqui a capacidade de transporte do veiculo."), 9960, 5250, 1680,
                          Modo::Upper);

    criaRotulo(Frame1, QStringLiteral("O veículo possui rastreador?"), 120, 5640, 2700);
    // This pair needs its own container: placed directly in Frame1, it would share one choice with
    // the financed pair below.
    par(Frame1, 2820, 5610, OptNaoR, "OptNaoR", OptSimR, "OptSimR");
    criaRotulo(Frame1, QStringLiteral("Que tipo?"), 4560, 5640, 900);
    TxtTipoRastreador = caixaDeTexto(QStringLiteral("TxtTipoRastreador"), 20,
                              QStringLiteral("Digite aqui o tipo de rastreador do veículo."), 5460, 5610, 2400,
                              Modo::Proper);
    criaRotulo(Frame1, QStringLiteral("Veículo financiado?"), 7980, 5640, 1860);
    // The financed pair stands in the frame itself, the only options there.
    OptNaoF = new ui::OptionButton(Frame1);
    // Any further option button placed directly in Frame1 would join this group and clear its
    // choice; new pairs should go through par.
    OptNaoF->setObjectName("OptNaoF");
    OptNaoF->setText(QStringLiteral("Não"));
    ui::setGeometryTwips(*OptNaoF, 9840, 5640, 780, 255);
    OptSimF = new ui::OptionButton(Frame1);
    OptSimF->setObjectName("OptSimF");
    OptSimF->setText(QStringLiteral("Sim"));
    ui::setGeometryTwips(*OptSimF, 10650, 5640, 780, 255);
}

// Builds the three trailers from one table, so that they share layout, limits and letter case. A
// change in the loop reaches all three, and a new field needs an entry in the struct, one in each
// row of the table, and a place in ordenaCampos if the tab key should reach it.
void FrmVeiculoT::criaReboques() {
    tituloDeSecao(Frame1, QStringLiteral("Dados da Carreta"), 6060);
    // Pairs the address of each window member with the object name its control receives. The
    // double pointers let the loop store the new control in the member itself.
    struct Reboque {
        ui::TextBox** placa;
        const char* nomePlaca;
        ui::CompletingTextBox** local;
        const char* nomeLocal;
        ui::CommandButton** botaoLocal;
        const char* nomeBotaoLocal;
        ui::Label** estado;
        const char* nomeEstado;
        ui::TextBox** renavam;
        const char* nomeRenavam;
        ui::CompletingTextBox** marca;
        const char* nomeMarca;
        ui::CommandButton** botaoMarca;
        const char* nomeBotaoMarca;
        ui::TextBox** modelo;
        const char* nomeModelo;
        ui::TextBox** chassi;
        const char* nomeChassi;
        ui::TextBox** ano;
        const char* nomeAno;
        ui::CompletingTextBox** cor;
        const char* nomeCor;
        ui::CommandButton** botaoCor;
        const char* nomeBotaoCor;
    };
    // Row i describes the trailer that parte(i + 1) returns, so both must name the same controls.
    // The button numbers follow no pattern: the colour button is SSCommand9 for the first trailer,
    // SSCommand11 for the second and SSCommand15 for the third. The values are matched by
    // position, and a swap between members of the same type would still compile.
    const Reboque reboques[] = {
        {&TxtPlaca2, "TxtPlaca2", &TxtLocal2, "TxtLocal2", &SSCommand3, "SSCommand3", &LblEstado2, "LblEstado2",
         &TxtcodR2, "TxtcodR2", &TxtMarca2, "TxtMarca2", &SSCommand8, "SSCommand8", &TxtReboque, "TxtReboque",
         &TxtNChas2, "TxtNChas2", &TxtAnoCor2, "TxtAnoCor2", &TxtCor2, "TxtCor2", &SSCommand9, "SSCommand9"},
        {&TxtPlaca3, "TxtPlaca3", &TxtLocal3, "TxtLocal3", &SSCommand4, "SSCommand4", &LblEstado3, "LblEstado3",
         &TxtCodR3, "TxtCodR3", &TxtMarca3, "TxtMarca3", &SSCommand12, "SSCommand12", &TxtReboque3, "TxtReboque3",
         &TxtNChas3, "TxtNChas3", &TxtAnoCor3, "TxtAnoCor3", &TxtCor3, "TxtCor3", &SSCommand11, "SSCommand11"},
        {&TxtPlaca4, "TxtPlaca4", &TxtLocal4, "TxtLocal4", &SSCommand14, "SSCommand14", &LblEstado4, "LblEstado4",
         &TxtCodR4, "TxtCodR4", &TxtMarca4, "TxtMarca4", &SSCommand16, "SSCommand16", &TxtReboque4, "TxtReboque4",
         &TxtNChas4, "TxtNChas4", &TxtAnoCor4, "TxtAnoCor4", &TxtCor4, "TxtCor4", &SSCommand15, "SSCommand15"},
    };
    // These three hints reach the first two trailers only; the third one's buttons get an empty
    // text.
    const QString dicaCidades = QStringLiteral("Abre uma janela de consulta de cidades cadastradas.");
    const QString dicaMarcas = QStringLiteral("Abre uma janela de consulta de marcas cadastradas.");
    const QString dicaCores = QStringLiteral("Abre uma janela de consulta de cores cadastradas.");
    for (int i = 0; i < 3; ++i) {
        const Reboque& r = reboques[i];
        // Gives 6360, 7440 and 8520 for the three trailers; everything in the block is placed
        // relative to this value.
        const int topo = TopoDosReboques + i * AlturaDoReboque;
        // Counts rows from 0 to 2 within the block. For the chassis of the third trailer, row 2
        // gives 8520 + 2 * 360 = 9240.
        auto caixa = [&](ui::TextBox** destino, const char* nome, int maximo, const QString& dica, int esquerda,
                         int linha, int largura, ui::TextBox::CaseMode modo) {
            *destino = caixaDeTexto(QString::fromLatin1(nome), maximo, dica, esquerda, topo + linha * 360, largura, modo);
        };
        using Modo = ui::TextBox::CaseMode;
        criaRotulo(Frame1, QStringLiteral("Placa"), 120, topo + 30, 1080);
        // The same limit of seven characters and the same upper case as TxtPlaca, so that a
        // trailer's plate is written the way the vehicle's is.
        caixa(r.placa, r.nomePlaca, 7, QStringLiteral("Digite aqui a placa do reboque."), 1320, 0, 1035, Modo::Upper);
        criaRotulo(Frame1, QStringLiteral("Local"), 2400, topo + 30, 600);
        *r.local = CaixasDeEndereco::criaCaixaCidade(Frame1, QString::fromLatin1(r.nomeLocal));
        ui::setHint(**r.local, QStringLiteral("Digite aqui o local de registro do reboque."));
        ui::setGeometryTwips(**r.local, 3000, topo, 3600, AlturaCaixa);
        // The third place's button has no hint, like the third trailer's others.
        *r.botaoLocal = criaBotaoPesquisa(Frame1, QString::fromLatin1(r.nomeBotaoLocal), i < 2 ? dicaCidades : QString(),
                                          6615, topo);
        criaRotulo(Frame1, QStringLiteral("Estado"), 7080, topo + 30, 720);
        *r.estado = criaRotuloDeDados(Frame1, QString::fromLatin1(r.nomeEstado), 7800, topo, 400);

        // The second row starts at 360, and the label's usual 30 brings it to 390; the third row
        // uses 720 and 750 in the same way.
        criaRotulo(Frame1, QStringLiteral("Cód. Renavam"), 120, topo + 390, 1200);
        caixa(r.renavam, r.nomeRenavam, 20, QStringLiteral("Digite aqui o código do reboque no Renavam"), 1320, 1, 2280,
              Modo::Upper);
        criaRotulo(Frame1, QStringLiteral("Marca"), 3720, topo + 390, 600);
        *r.marca = CriaCaixaQueCompleta(Frame1, QString::fromLatin1(r.nomeMarca), 25, QStringLiteral("Marca"),
                                        QStringLiteral("Descricao"));
        // The completing boxes are not made by caixaDeTexto, so their position is set separately,
        // with the row offset written out.
        ui::setGeometryTwips(**r.marca, 4320, topo + 360, 3000, AlturaCaixa);
        *r.botaoMarca = criaBotaoPesquisa(Frame1, QString::fromLatin1(r.nomeBotaoMarca), i < 2 ? dicaMarcas : QString(),
                                          7335, topo + 360);
        criaRotulo(Frame1, QStringLiteral("Modelo"), 7800, topo + 390, 720);
        caixa(r.modelo, r.nomeModelo, 40, QStringLiteral("Digite aqui o nome ou marca ou modelo do reboque."), 8520, 1,
              3120, Modo::Proper);

        criaRotulo(Frame1, QStringLiteral("Nº Chassis"), 120, topo + 750, 1080);
        caixa(r.chassi, r.nomeChassi, 30, QStringLiteral("Digite aqui o nº do chassis do reboque."), 1320, 2, 3480,
              Modo::Upper);
        criaRotulo(Frame1, QStringLiteral("Ano"), 4920, topo + 750, 480);
        caixa(r.ano, r.nomeAno, 30, QStringLiteral("Digite aqui o ano e a cor do reboque."), 5400, 2, 2400, Modo::Proper);
        criaRotulo(Frame1, QStringLiteral("Cor"), 7920, topo + 750, 480);
        *r.cor = CriaCaixaQueCompleta(Frame1, QString::fromLatin1(r.nomeCor), 30, QStringLiteral("Cor"),
                                      QStringLiteral("Descricao"));
        ui::setGeometryTwips(**r.cor, 8400, topo + 720, 2700, AlturaCaixa);
        *r.botaoCor = criaBotaoPesquisa(Frame1, QString::fromLatin1(r.nomeBotaoCor), i < 2 ? dicaCores : QString(),
                                        11115, topo + 720);
    }
}

// Places the last row, for the company's fleet. Its top is derived from the trailers, 6360 + 3 *
// 1080 = 9600, so it moves along if their start or height changes.
void FrmVeiculoT::criaFrota() {
    const int topo = TopoDosReboques + 3 * AlturaDoReboque;
    criaRotulo(Frame1, QStringLiteral("Veículo da empresa?"), 120, topo + 30, 1920);
    // Another pair in its own container, independent of the tracker and financed choices.
    par(Frame1, 2040, topo, OptNaoE, "OptNaoE", OptSimE, "OptSimE");
    criaRotulo(Frame1, QStringLiteral("Frota"), 3780, topo + 30, 540);
    TxtFrota = criaCaixa(Frame1, QStringLiteral("TxtFrota"), 10, QStringLiteral("Digite aqui o número de frota deste veículo."));
    TxtFrota->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtFrota->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtFrota, 4320, topo, 1200, AlturaCaixa);
    criaRotulo(Frame1, QStringLiteral("Modelo Chassi"), 5640, topo + 30, 1380);
    // Holds the code only, up to three characters, with the description in LblModeloChassi beside
    // it. Neither a letter case nor the dropping of leading spaces is set for this box.
    TxtModeloChassi = criaCaixa(
        Frame1, QStringLiteral("TxtModeloChassi"), 3,
        QStringLiteral("Digite aqui o código do modelo do chassi ou pressione <Enter> para consultar."));
    ui::setGeometryTwips(*TxtModeloChassi, 7080, topo, 480, AlturaCaixa);
    SSCommand13 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand13"),
                                    QStringLiteral("Abre uma janela de consulta de modelos de chassis."), 7575, topo);
    LblModeloChassi = criaRotuloDeDados(Frame1, QStringLiteral("LblModeloChassi"), 8040, topo, 3600);
}

// The owner's address, and the place of each part with its state.
void FrmVeiculoT::criaEnderecos() {
    // One set of texts and options serves the owner's address and the four places alike, so a
    // change here alters the behaviour of all five.
    CaixasDeEndereco::Textos textos;
    textos.perguntaCidade = QStringLiteral("ATENÇÃO!!! Esta cidade não está cadastra. Deseja cadastrar?");
    textos.cadastroRecebeNome = true;
    textos.cadastroDeBairroRecebeCidade = true;
    textos.cadastroDeBairroEsqueceCidade = true;
    textos.pesquisaCanceladaMantem = true;
    // The owner's group has all four controls: city, state, postal code and district. The window
    // owns the helper through endereco_, while the controls themselves belong to their parent
    // widgets.
    endereco_ = std::make_unique<CaixasDeEndereco>(
        *this, CaixasDeEndereco::Caixas{.cidade = Txtcidade, .uf = LblEstado, .cep = txtCep,
                                        .bairro = TxtBairro}, textos);
    // Position 0 is the vehicle and 1 to 3 are the trailers, the numbering that parte uses. Both
    // arrays have four entries, so Partes cannot grow without adding to them.
    ui::CompletingTextBox* caixas[] = {TxtLocal1, TxtLocal2, TxtLocal3, TxtLocal4};
    ui::Label* estados[] = {LblEstado1, LblEstado2, LblEstado3, LblEstado4};
    // A place has only a city and a state; the postal code and the district are left at their
    // defaults.
    for (int i = 0; i < Partes; ++i)
        locais_[size_t(i)] = std::make_unique<CaixasDeEndereco>(
            *this, CaixasDeEndereco::Caixas{.cidade = caixas[i], .uf = estados[i]}, textos);
}

// Gathers the controls of one part so that other code can treat the vehicle and its trailers
// alike: 0 is the vehicle, 1 to 3 the trailers. The pointers are borrowed, and the address helper
// is null until criaEnderecos has run. The plate is null for part 0, so callers must test it
// before use.
FrmVeiculoT::Parte FrmVeiculoT::parte(int indice) const {
    switch (indice) {
    case 0: return {TxtLocal1, LblEstado1, SSCommand2, TxtMarca, SSCommand7, TxtCor, SSCommand10, nullptr, locais_[0].get()};
    case 1: return {TxtLocal2, LblEstado2, SSCommand3, TxtMarca2, SSCommand8, TxtCor2, SSCommand9, TxtPlaca2, locais_[1].get()};
    case 2:
        return {TxtLocal3, LblEstado3, SSCommand4, TxtMarca3, SSCommand12, TxtCor3, SSCommand11, TxtPlaca3, locais_[2].get()};
    // Serves index 3 and also any value out of range, which would quietly give the last trailer;
    // callers should keep to 0 to 3.
    default:
        return {TxtLocal4, LblEstado4, SSCommand14, TxtMarca4, SSCommand16, TxtCor4, SSCommand15, TxtPlaca4, locais_[3].get()};
    }
}

// Sets the path of the tab key, which differs from the screen in places: the postal code comes
// after the district, the telephones with their contacts are finished before the mobiles begin,
// and the two buttons for extra numbers wait until the end. A control added to the window has to
// be listed here as well to get its place in the path.
void FrmVeiculoT::ordenaCampos() {
    ordenaTabulacao({TxtPlaca,      cmdPesquisa,   TxtCaminhao,   TxtNome,      OptCnpj,      OptCpf,
                     TxtCnpj,       TxtRg,         TxtEstado,     SSCommand5,   TxtData,      CmdEmissao,
                     TxtPis,        TxtEndereco,   Txtcidade,     CmdPesquisa1, TxtBairro,    CmdPesquisa2,
                     txtCep,        TxtTelefone,   TxtContato1,   TxtTelefoneR1, TxTContato2, TxtTelefoneR2,
                     TxtContato3,   TxtCelular,    TxtContatoC1,  TxtCelularR1, TxtContatoC2, TxtCelularR2,
                     TxtContatoC3,  TxtLocal1,     SSCommand2,    TxtAnoCor1,
                     TxtCodR1,      TxtMarca,      SSCommand7,    TxtTipoVeiculo, SSCommand1, TxtNChas1,
                     TxtCor,        SSCommand10,   TxtCapacidade, OptNaoR,      OptSimR,      TxtTipoRastreador,
                     OptNaoF,       OptSimF,       TxtPlaca2,     TxtLocal2,    SSCommand3,   TxtcodR2,
                     TxtMarca2,     SSCommand8,    TxtReboque,    TxtNChas2,    TxtAnoCor2,   TxtCor2,
                     SSCommand9,    TxtPlaca3,     TxtLocal3,     SSCommand4,   TxtCodR3,     TxtMarca3,
                     SSCommand12,   TxtReboque3,   TxtNChas3,     TxtAnoCor3,   TxtCor3,      SSCommand11,
                     TxtPlaca4,     TxtLocal4,     SSCommand14,   TxtCodR4,     TxtMarca4,    SSCommand16,
                     TxtReboque4,   TxtNChas4,     TxtAnoCor4,    TxtCor4,      SSCommand15,  OptNaoE,
                     OptSimE,       TxtFrota,      TxtModeloChassi, SSCommand13, CmdTelefoneR, CmdCelularR});
    // The print button comes last of all.
    setTabOrder(CmdFechar, cmdImprimir);
}
