/*
 * Keeps the customer register in one window: a row of Clientes is found by code or name, shown in
 * boxes, then inserted, changed or deleted. The list built by colunas drives most of it, giving
 * the tab order, the Enter path, the clearing, the showing and the writing. mostrada_ and
 * nomeMostrado_ remember the customer on screen; limpaTela empties both, and an empty mostrada_ is
 * what makes typed data a new customer. Helper objects created with the controls run the two
 * addresses and the bank details, and Form_Load opens their tables before the window can be used.
 */
#include "parties/FrmCliente.h"

#include "core/CpfCnpj.h"
#include "core/Mensagens.h"
#include "parties/FrmCelularR.h"
#include "parties/FrmTelefoneR.h"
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
#include <algorithm>

namespace {

// The text of a phone mask with nothing typed. It marks an empty slot among the extra numbers and
// tells a blank phone box from a filled one.
const QString TelefoneLimpo = QStringLiteral("(__)____-____");
// Both widths are in twips; aplicaPessoa converts them, as QWidget::resize takes pixels.
constexpr int LarguraCpf = 1695;
constexpr int LarguraCnpj = 2175;

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmCliente"), .titulo = QStringLiteral("Cadastro de Clientes"),
            .largura = 9600, .altura = 8520, .topoBotoes = 8040,
            .dicaJanela = QStringLiteral("Tela para cadastramento de clientes."),
            .dicaFechar = QStringLiteral("Fecha a janela atual.")};
}

void sublinha(QWidget& controle, bool sublinhado) {
    // QWidget::font() gives a read-only font, so a copy is changed and set back.
    QFont fonte = controle.font();
    fonte.setUnderline(sublinhado);
    controle.setFont(fonte);
}

// Both options of a group off, which the exclusive group does not allow by itself.
void desmarca(ui::OptionButton& a, ui::OptionButton& b) {
    a.setAutoExclusive(false);
    b.setAutoExclusive(false);
    // Switching an option off also raises toggled, but the handlers in ligaEventos act only on
    // true, so the document layout does not move.
    a.setChecked(false);
    b.setChecked(false);
    // Exclusivity has to be back before returning, or the user could leave both options checked.
    a.setAutoExclusive(true);
    b.setAutoExclusive(true);
}

// Which documents a customer keeps depends on its person type: a person its
// CPF, RG and farm, a company its CNPJ and corporate name, either one its
// registration; a customer of neither type keeps none of them.
enum class Pessoa { Fisica, Juridica, Nenhuma };

Pessoa pessoaDa(const db::Recordset& rs) {
    // The person flag is tested first, so a row with both flags set is read as a person.
    if (rs[QStringLiteral("fisica")].toBool()) return Pessoa::Fisica;
    if (rs[QStringLiteral("juridica")].toBool()) return Pessoa::Juridica;
    return Pessoa::Nenhuma;
}

Pessoa pessoaEscolhida(const FrmCliente& j) {
    // Reads the choice from the screen, for the write. Both options off, as desmarca leaves them,
    // give Nenhuma, and then no document column is written.
    if (j.OptCpf->isChecked()) return Pessoa::Fisica;
    if (j.OptCnpj->isChecked()) return Pessoa::Juridica;
    return Pessoa::Nenhuma;
}

// A customer of neither type shows both options off.
void marcaPessoa(FrmCliente& j, Pessoa pessoa) {
    // Checking an option that was off fires toggled and so aplicaPessoa, which empties the
    // document box. This must therefore run before the documents are put on screen. With neither
    // type the layout stays as it was, the person's one after limpaTela.
    if (pessoa == Pessoa::Fisica)
        j.OptCpf->setChecked(true);
    else if (pessoa == Pessoa::Juridica)
        j.OptCnpj->setChecked(true);
    else
        desmarca(*j.OptCpf, *j.OptCnpj);
}

// The customer's fields in the order the user goes through them, the
// documents kept as the person type keeps them. Most boxes wait for the name;
// those that wait for more, or do something on entering, keep their own guard.
ColunasDoRegistro colunas(const FrmCliente& j, Pessoa pessoa = Pessoa::Nenhuma) {
    const bool fisica = pessoa == Pessoa::Fisica;
    const bool juridica = pessoa == Pessoa::Juridica;
    // Gives a null column name when the guard is false: the box keeps its place in the list, for
    // the order and the clearing, but is tied to no column. That is why the default Nenhuma is
    // enough wherever only the boxes matter, as in limpaTela and the tab order.
    const auto se = [](bool guarda, const char* campo) { return guarda ? campo : nullptr; };
    QWidget* const nome = j.TxtCliente;
    // One builder serves both addresses. The billing search buttons run against their numbers:
    // SSCommand2 looks up the city and SSCommand1 the district.
    const auto endereco = [&j, nome](bool segundo) {
        return CaixasDeEndereco::colunas({.endereco = segundo ? j.TxtEndereco2 : j.TxtEndereco,
                                          .cidade = segundo ? j.TxTCidade2 : j.Txtcidade,
                                          .pesquisaCidade = segundo ? j.SSCommand2 : j.CmdPesquisa1,
                                          .bairro = segundo ? j.TxtBairro2 : j.TxtBairro,
                                          .pesquisaBairro = segundo ? j.SSCommand1 : j.CmdPesquisa2,
                                          .uf = segundo ? j.LblEstado2 : j.LblEstado,
                                          .cep = segundo ? j.TxtCep2 : j.txtCep,
                                          .portao = nome,
                                          .cepMostrado = Exibicao::Guardado,
                                          .segundo = segundo});
    };
    // The same box TxtCnpj serves two columns, cpf for a person and cgc for a company, and none
    // for Nenhuma. The order of the entries matters, since the tab order and the Enter path are
    // taken from it.
    return juntaColunas({{
        colunaDe::texto("codigo", j.TxtCodigo).enterDaJanela(),
        colunaDe::botao(j.cmdPesquisa),
        colunaDe::texto("nome", j.TxtCliente).enterDaJanela(),
        colunaDe::opcao(nullptr, j.OptCpf),
        colunaDe::opcao(nullptr, j.OptCnpj),
        colunaDe::texto(fisica ? "cpf" : se(juridica, "cgc"), j.TxtCnpj).enterDaJanela(),
        colunaDe::texto(se(fisica, "rg"), j.TxtRg).portao(nome),
        colunaDe::texto(se(fisica, "fazenda"), j.TxtFazenda).portao(nome).proximo(j.TxtInscricao),
        colunaDe::texto(se(juridica, "razao"), j.TxtRazao).portao(nome).proximo(j.TxtEndereco),
        colunaDe::texto(se(fisica || juridica, "inscricao"), j.TxtInscricao).portao(nome).enterDaJanela(),
    }, endereco(false), {
        colunaDe::opcao("optmesmo", j.OptMesmo),
        colunaDe::opcao("optoutro", j.OptOutro),
    }, endereco(true), {
        colunaDe::texto("telefone", j.TxtTelefone),
        colunaDe::botao(j.CmdTelefoneR),
        colunaDe::texto("fax", j.TxtFax),
        colunaDe::texto("celular", j.TxtCelular).portao(nome),
        colunaDe::botao(j.CmdCelular),
        colunaDe::texto("email", j.TxtEmail).portao(nome),
    }, CaixasContaBancaria::colunas({.banco = j.TxtBanco,
                                     .descBanco = j.LblDescBanco,
                                     .pesquisaBanco = j.CmdPesquisa3,
                                     .agencia = j.TxtAgencia,
                                     .descAgencia = j.LblDescAgencia,
                                     .pesquisaAgencia = j.CmdPesquisa4,
                                     .conta = j.TxtConta,
                                     .correntista = j.TxtCorrentista,
                                     .portao = nome,
                                     .portaoDoCorrentista = nome})});
}

// The extra numbers, kept beside the boxes rather than in them.
constexpr const char* CamposTelefones[] = {"telefone1", "telefone2", "telefone3"};
// Index i here and in CamposTelefones goes with slot i of CelularesExtras and TelefonesExtras, so
// the lists must keep their length and order.
constexpr const char* CamposCelulares[] = {"celular1", "celular2", "celular3"};

}  // namespace

FrmCliente::FrmCliente(QWidget* parent) : RegistroBase(configuracao(), parent) {
    TelefonesExtras.fill(TelefoneLimpo);
    CelularesExtras.fill(TelefoneLimpo);
    // The controls must exist before numeraPor receives the code box and before ligaEventos
    // connects them. Nothing is connected while they are created, so setting a value there runs no
    // handler of this window.
    criaControles();
    numeraPor(QStringLiteral("Clientes"), QStringLiteral("Codigo"), 4, TxtCodigo);
    ligaEventos();
}

FrmCliente::~FrmCliente() = default;

// ---- the controls -----------------------------------------------------------

void FrmCliente::criaControles() {
    // The identification comes first because criaBanco hands TxtCliente to the bank helper as its
    // guard.
    criaIdentificacao();
    criaEnderecos();
    criaContatos();
    criaBanco();
    // Comes last, as the list holds pointers to boxes made by all four methods above.
    ordenaTabulacao(ordemDeEntrada(colunas(*this)));
}

void FrmCliente::criaIdentificacao() {
    Label1 = criaRotulo(Frame1, QStringLiteral("Código"), 240, 300, 800);
    TxtCodigo = criaCaixaAparada(Frame1, QStringLiteral("TxtCodigo"), 4,
                                 QStringLiteral("Digite o codigo do cliente ou Pressione <Enter> p/ sequencial aleatória."),
                                 1080, 270, 615);
    cmdPesquisa = criaBotaoPesquisa(Frame1, QStringLiteral("cmdPesquisa"),
                                    QStringLiteral("Abre uma janela de consulta de clientes cadastrados."), 1710, 270);

    LblNome = criaRotulo(Frame1, QStringLiteral("Nome"), 240, 720, 800);
    TxtCliente = criaCaixaAparada(Frame1, QStringLiteral("TxtCliente"), 40,
                                  QStringLiteral("Digite aqui o nome do cliente ou Pressione <Enter> p/ consultar."),
                                  1080, 690, 4935);
    TxtCliente->setCaseMode(ui::TextBox::CaseMode::Proper);

    LblPessoa = criaRotulo(Frame1, QStringLiteral("Pessoa"), 240, 1140, 800);
    OptCpf = criaOpcao(Frame1, QStringLiteral("OptCpf"), QStringLiteral("Física"),
                       QStringLiteral("Clique aqui p/ habilitar a digitação de pessoa física."), 1080, 1140, 900);
    OptCnpj = criaOpcao(Frame1, QStringLiteral("OptCnpj"), QStringLiteral("Jurídica"),
                        QStringLiteral("Clique aqui p/ habilitar a digitação de pessoa jurídica."), 1980, 1140, 1000);
    OptCpf->setChecked(true);
    LblDocumento = criaRotulo(Frame1, QStringLiteral("CPF"), 3060, 1140, 500);
    // Has no text of its own and takes the place of LblDocumento: it carries the hint, while
    // LblDocumento carries the text that changes with the person type.
    Label12 = criaRotulo(Frame1, QString(), 3060, 1140, 500);
    Label12->setObjectName("Label12");
    ui::setHint(*Label12, QStringLiteral("Digite aqui o nº do C.N.P.J. ou o C.P.F. do cliente."));
    TxtCnpj = criaMascara(Frame1, QStringLiteral("TxtCnpj"), MascaraCpf, 3600, 1110, LarguraCpf);
    LblRg = criaRotulo(Frame1, QStringLiteral("RG"), 5880, 1140, 450);
    TxtRg = criaCaixaAparada(Frame1, QStringLiteral("TxtRg"), 20, QStringLiteral("Digite aqui o nº do RG do cliente."),
                             6360, 1110, 2655);

    LblFazenda = criaRotulo(Frame1, QStringLiteral("Fazenda"), 240, 1560, 800);
    TxtFazenda = criaCaixaAparada(Frame1, QStringLiteral("TxtFazenda"), 60,
                                  QStringLiteral("Digite aqui o nome da fazenda."), 1080, 1530, 4335);
    // Shares its row with the farm, both boxes starting at 1080, 1530. This works because
    // aplicaPessoa shows one pair and hides the other.
    LblRazao = criaRotulo(Frame1, QStringLiteral("Raz. Soc."), 240, 1560, 800);
    TxtRazao = criaCaixaAparada(Frame1, QStringLiteral("TxtRazao"), 50,
                                QStringLiteral("Digite aqui a razão social do cliente."), 1080, 1530, 7935);
    for (ui::TextBox* nome : {TxtFazenda, TxtRazao}) nome->setCaseMode(ui::TextBox::CaseMode::Proper);
    LblInscricao = criaRotulo(Frame1, QStringLiteral("Inscrição"), 5880, 1560, 800);
    TxtInscricao = criaCaixaAparada(Frame1, QStringLiteral("TxtInscricao"), 25,
                                    QStringLiteral("Digite aqui o nº da inscrição ou RG do cliente."), 6360, 1530,
                                    2655);
    TxtInscricao->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtRg->setCaseMode(ui::TextBox::CaseMode::Upper);
    // Called directly because the options are not connected yet: checking OptCpf above laid
    // nothing out. It also gives the registration box its final place.
    aplicaPessoa(true);
}

void FrmCliente::criaEnderecos() {
    // The main address lines up with the boxes above it; the billing one sits in its own frame.
    struct Lugar {
        QWidget* pai;
        int recuo;
        int topo;
    };
    // Makes the street row, all in twips. The box starts 840 to the right of the label: 240 + 840
    // = 1080 in the main address, 120 + 840 = 960 in the billing frame, where OptMesmo starts too.
    auto rua = [this](const Lugar& l, const QString& nome, const QString& dica) {
        criaRotulo(l.pai, QStringLiteral("Rua/Av."), l.recuo, l.topo + 30, 800);
        ui::TextBox* caixa = criaCaixa(l.pai, nome, 50, dica);
        caixa->setCaseMode(ui::TextBox::CaseMode::Proper);
        caixa->setDiscardLeadingSpace(true);
        ui::setGeometryTwips(*caixa, l.recuo + 840, l.topo, 6135, 315);
        return caixa;
    };
    struct Nomes {
        const char* cidade;
        const char* botaoCidade;
        const char* uf;
        const char* bairro;
        const char* botaoBairro;
        const char* rotuloCep;
        const char* cep;
    };
    // Makes the city row and, 420 twips below it, the district row, so the main address at 2370
    // has its district at 2790. The boxes are returned through `endereco`, the buttons and the cep
    // label through the reference parameters. The names differ between the two addresses and come
    // in through Nomes.
    auto bloco = [this](const Lugar& l, const Nomes& n, Endereco& endereco, ui::CommandButton*& botaoCidade,
                        ui::CommandButton*& botaoBairro, ui::Label*& rotuloCep) {
        const int x = l.recuo + 840;
        criaRotulo(l.pai, QStringLiteral("Cidade"), l.recuo, l.topo + 30, 800);
        endereco.cidade = CaixasDeEndereco::criaCaixaCidade(l.pai, QString::fromLatin1(n.cidade));
        ui::setHint(*endereco.cidade, QStringLiteral("Digite aqui a cidade ou Pressione <Enter> p/ consultar."));
        ui::setGeometryTwips(*endereco.cidade, x, l.topo, 4695, 315);
        botaoCidade = criaBotaoPesquisa(l.pai, QString::fromLatin1(n.botaoCidade),
                                        QStringLiteral("Abre uma janela de consulta de cidades cadastradas."), x + 4710, l.topo);
        criaRotulo(l.pai, QStringLiteral("Estado"), x + 5280, l.topo + 30, 600);
        endereco.uf = criaRotulo(l.pai, QString(), x + 5940, l.topo + 30, 400);
        endereco.uf->setObjectName(n.uf);
        ui::setHint(*endereco.uf, QStringLiteral("Sigla do estado da cidade selecionada."));

        criaRotulo(l.pai, QStringLiteral("Bairro"), l.recuo, l.topo + 450, 800);
        // The district box is given the city box, so the city has to be created first.
        endereco.bairro = CaixasDeEndereco::criaCaixaBairro(l.pai, QString::fromLatin1(n.bairro), endereco.cidade);
        ui::setHint(*endereco.bairro, QStringLiteral("Digite aqui o bairro ou Pressione <Enter> p/ consultar."));
        ui::setGeometryTwips(*endereco.bairro, x, l.topo + 420, 3255, 315);
        botaoBairro = criaBotaoPesquisa(l.pai, QString::fromLatin1(n.botaoBairro),
                                        QStringLiteral("Abre uma janela de consulta de bairros cadastrados."), x + 3270,
                                        l.topo + 420);
        rotuloCep = criaRotulo(l.pai, QStringLiteral("Cep"), x + 3840, l.topo + 450, 500);
        rotuloCep->setObjectName(n.rotuloCep);
        ui::setHint(*rotuloCep, QStringLiteral("Digite aqui o cep."));
        endereco.cep = CaixasDeEndereco::criaCaixaCep(l.pai, QString::fromLatin1(n.cep));
        ui::setGeometryTwips(*endereco.cep, x + 4380, l.topo + 420, 1455, 315);
    };

    TxtEndereco = rua({Frame1, 240, 1950}, QStringLiteral("TxtEndereco"), QStringLiteral("Digite aqui o endereço."));
    principal_.rua = TxtEndereco;
    bloco({Frame1, 240, 2370}, {"Txtcidade", "CmdPesquisa1", "LblEstado", "TxtBairro", "CmdPesquisa2", "Label13", "txtCep"},
          principal_, CmdPesquisa1, CmdPesquisa2, Label13);

    FraCobranca = new ui::Frame(Frame1);
    FraCobranca->setObjectName("FraCobranca");
    FraCobranca->setTitle(QStringLiteral("Endereço Cobrança"));
    ui::setGeometryTwips(*FraCobranca, 120, 3240, 9120, 1740);
    OptMesmo = criaOpcao(FraCobranca, QStringLiteral("OptMesmo"), QStringLiteral("O Mesmo"),
                         QStringLiteral("Define o endereço de cobrança como o mesmo do cliente."), 960, 270, 1200);
    OptOutro = criaOpcao(FraCobranca, QStringLiteral("OptOutro"), QStringLiteral("Outro"),
                         QStringLiteral("Define outro endereço de cobrança."), 2280, 270, 1000);
    TxtEndereco2 = rua({FraCobranca, 120, 570}, QStringLiteral("TxtEndereco2"),
                       QStringLiteral("Digite aqui o endereço de cobrança."));
    segundo_.rua = TxtEndereco2;
    bloco({FraCobranca, 120, 990}, {"TxTCidade2", "SSCommand2", "LblEstado2", "TxtBairro2", "SSCommand1", "Label23", "TxtCep2"},
          segundo_, SSCommand2, SSCommand1, Label23);

    // The named members become second pointers to the boxes bloco made. They must be set here,
    // before the helpers below and the later call of colunas read them.
    Txtcidade = principal_.cidade;
    TxtBairro = principal_.bairro;
    txtCep = principal_.cep;
    LblEstado = principal_.uf;
    TxTCidade2 = segundo_.cidade;
    TxtBairro2 = segundo_.bairro;
    TxtCep2 = segundo_.cep;
    LblEstado2 = segundo_.uf;

    CaixasDeEndereco::Textos textos;
    textos.perguntaCidade = QStringLiteral("ATENÇÃO!!! Esta cidade não está cadastra. Deseja cadastrar?");
    // Each address has a helper of its own, so looking up a city for one leaves the boxes of the
    // other alone. The street is not among the boxes given to it and has to be cleared and copied
    // separately.
    endereco_ = std::make_unique<CaixasDeEndereco>(*this, CaixasDeEndereco::Caixas{.cidade = Txtcidade, .uf = LblEstado,
                                                                                   .cep = txtCep, .bairro = TxtBairro},
                                                   textos);
    cobranca_ = std::make_unique<CaixasDeEndereco>(
        *this, CaixasDeEndereco::Caixas{.cidade = TxTCidade2, .uf = LblEstado2, .cep = TxtCep2,
                                        .bairro = TxtBairro2}, textos);
    // These are plain pointers to objects the window owns. ligaEndereco copies them into its
    // lambdas, so the helpers must not be replaced once the events are connected.
    principal_.caixas = endereco_.get();
    segundo_.caixas = cobranca_.get();
}

void FrmCliente::criaContatos() {
    Label15 = criaRotulo(Frame1, QStringLiteral("Telefone"), 240, 5100, 800);
    Label15->setObjectName("Label15");
    ui::setHint(*Label15, QStringLiteral("Digite aqui o nº do telefone."));
    TxtTelefone = criaMascara(Frame1, QStringLiteral("TxtTelefone"), QStringLiteral("(##)####-####"), 1080, 5070, 1695);
    CmdTelefoneR = criaBotaoPesquisa(Frame1, QStringLiteral("CmdTelefoneR"),
                                     QStringLiteral("Clique aqui p/ digitar mais telefones."), 2790, 5070);
    Label14 = criaRotulo(Frame1, QStringLiteral("Fax"), 3360, 5100, 400);
    Label14->setObjectName("Label14");
    ui::setHint(*Label14, QStringLiteral("Digite aqui o nº do fax."));
    TxtFax = criaMascara(Frame1, QStringLiteral("TxtFax"), QStringLiteral("####-####"), 3780, 5070, 1215);
    Label36 = criaRotulo(Frame1, QStringLiteral("Celular"), 5160, 5100, 700);
    Label36->setObjectName("Label36");
    ui::setHint(*Label36, QStringLiteral("Digite aqui o nº do celular."));
    TxtCelular = criaMascara(Frame1, QStringLiteral("TxtCelular"), QStringLiteral("(##)####-####"), 5880, 5070, 1695);
    CmdCelular = criaBotaoPesquisa(Frame1, QStringLiteral("CmdCelular"),
                                   QStringLiteral("Clique aqui p/ digitar mais números de celular."), 7590, 5070);
    criaRotulo(Frame1, QStringLiteral("Email"), 240, 5520, 800);
    TxtEmail = criaCaixa(Frame1, QStringLiteral("TxtEmail"), 30, QStringLiteral("Digite aqui o email do cliente."));
    TxtEmail->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtEmail, 1080, 5490, 3735, 315);
}

void FrmCliente::criaBanco() {
    FraBanco = new ui::Frame(Frame1);
    FraBanco->setObjectName("FraBanco");
    FraBanco->setTitle(QStringLiteral("Dados Bancários"));
    ui::setGeometryTwips(*FraBanco, 120, 5940, 9120, 1320);
    criaRotulo(FraBanco, QStringLiteral("Banco"), 120, 300, 700);
    TxtBanco = criaCaixaAparada(FraBanco, QStringLiteral("TxtBanco"), 3,
                                QStringLiteral("Digite aqui o banco ou Pressione <Enter> p/ consultar."), 960, 270,
                                495);
    CmdPesquisa3 = criaBotaoPesquisa(FraBanco, QStringLiteral("CmdPesquisa3"),
                                     QStringLiteral("Abre uma janela de consulta de bancos cadastrados."), 1470, 270);
    LblDescBanco = criaRotuloDeDados(FraBanco, QStringLiteral("LblDescBanco"), 1920, 270, 2500);
    criaRotulo(FraBanco, QStringLiteral("Agência"), 4440, 300, 800);
    TxtAgencia = criaCaixaAparada(FraBanco, QStringLiteral("TxtAgencia"), 10,
                                  QStringLiteral("Digite aqui a agência ou Pressione <Enter> p/ consultar."), 5280, 270,
                                  1335);
    CmdPesquisa4 = criaBotaoPesquisa(FraBanco, QStringLiteral("CmdPesquisa4"),
                                     QStringLiteral("Abre uma janela de consulta de agências cadastradas."), 6630, 270);
    LblDescAgencia = criaRotuloDeDados(FraBanco, QStringLiteral("LblDescAgencia"), 7080, 270, 2500);
    // At the 2500 twips asked for above, the label would end at 7080 + 2500 = 9580, past the
    // frame's width of 9120. With 1900 it ends at 8980.
    LblDescAgencia->resize(ui::twipsToPixels(1900), LblDescAgencia->height());
    criaRotulo(FraBanco, QStringLiteral("Conta"), 120, 750, 700);
    TxtConta = criaCaixaAparada(FraBanco, QStringLiteral("TxtConta"), 15,
                                QStringLiteral("Digite aqui o nº da conta do cliente."), 960, 720, 1935);
    TxtConta->setCaseMode(ui::TextBox::CaseMode::Upper);
    criaRotulo(FraBanco, QStringLiteral("Correntista"), 3120, 750, 1000);
    TxtCorrentista = criaCaixaAparada(FraBanco, QStringLiteral("TxtCorrentista"), 40,
                                      QStringLiteral("Digite aqui o nome do correntista."), 4200, 720, 4695);
    TxtCorrentista->setCaseMode(ui::TextBox::CaseMode::Proper);
    // The helper works on boxes and labels created above, so it is built after them. The account
    // holder's box is not among these and is passed to conduz instead.
    banco_ = std::make_unique<CaixasContaBancaria>(
        *this, CaixasContaBancaria::Caixas{.banco = TxtBanco, .descBanco = LblDescBanco, .agencia = TxtAgencia,
                                           .descAgencia = LblDescAgencia, .conta = TxtConta},
        CaixasContaBancaria::Configuracao{.campoDoBanco = QStringLiteral("Nome"),
                                          .atencao = QStringLiteral("ATENÇÃO!!!"), .contaCadastrada = false});
    banco_->conduz({.pesquisaBanco = CmdPesquisa3, .pesquisaAgencia = CmdPesquisa4, .guarda = TxtCliente,
                    .correntista = TxtCorrentista});
}

void FrmCliente::ligaEventos() {
    using J = FrmCliente;
    // Handlers such as CmdTelefoneR_Click have no connect of their own in this method; they are
    // found by name. Renaming a control's object or its handler would therefore cut the link
    // without a compile error.
    ui::connectHandlersByName(*this);
    // Only the user's erasing starts the window over, not the window's own clearing.
    ligaCaixa<J>(*this, TxtCliente, {.Edited = &J::TxtCliente_Change});

    // The person type lays out its documents however it is chosen.
    connect(OptCpf, &QAbstractButton::toggled, this, [this](bool marcada) {
        // Changing the choice raises toggled on both options. Acting only on the one switched on
        // lays the documents out once.
        if (marcada) aplicaPessoa(true);
    });
    connect(OptCnpj, &QAbstractButton::toggled, this, [this](bool marcada) {
        if (marcada) aplicaPessoa(false);
    });

    // Every box after the name needs a name first; Enter leads on as the field table says.
    ligaFluxoDeEntrada(*this, colunas(*this));
    protegeEntrada(TxtCnpj, {TxtCliente}, [this] { TxtCnpj->setCursorPosition(0); });
    // The cursor goes to the start only when the box is blank, so that a number already there is
    // not disturbed.
    protegeEntrada(TxtTelefone, {TxtCliente}, [this] {
        if (TxtTelefone->text() == TelefoneLimpo) TxtTelefone->setCursorPosition(0);
    });
    protegeEntrada(TxtFax, {TxtCliente}, [this] { TxtFax->setCursorPosition(1); });
    protegeEntrada(TxtBanco, {TxtCliente});
    // The bank details are filled as a chain: the agency needs the bank, and the account needs the
    // agency.
    protegeEntrada(TxtAgencia, {TxtCliente, TxtBanco});
    protegeEntrada(TxtConta, {TxtCliente, TxtAgencia});

    // The key is changed through the reference before it reaches the box, so typing 12,345 enters
    // 12.345.
    connect(TxtRg, &ui::TextBox::keyPress, this, [](int& keyAscii) {
        if (keyAscii == ',') keyAscii = '.';
    });
    connect(TxtEmail, &ui::TextBox::keyPress, this, [](int& keyAscii) {
        // Codes below the space are control keys, such as Enter and Backspace, and pass unchanged;
        // other characters are put in lower case as they are typed.
        if (keyAscii >= ui::vbKeySpace) keyAscii = QChar(keyAscii).toLower().unicode();
    });

    // Enter after a document goes where the person type leads.
    enterVaiPara(TxtCnpj, [this]() -> QWidget* { return OptCpf->isChecked() ? TxtRg : TxtInscricao; });
    // Together with the rule above and the field list, a company goes from CNPJ to registration,
    // corporate name and address, and a person from CPF to RG, farm, registration and address. The
    // hidden boxes of the other type are passed over.
    enterVaiPara(TxtInscricao, [this]() -> QWidget* { return OptCnpj->isChecked() ? TxtRazao : TxtEndereco; });
    // Enter on the last box leads to the command that fits the moment: the first of save and
    // change that is enabled, or clear when neither is. The choice is made when the key is
    // pressed, as the enabled buttons change with the state.
    enterVaiPara(TxtCorrentista, [this]() -> QWidget* {
        for (ui::CommandButton* botao : {CmdGravar, CmdAlterar})
            if (botao->isEnabled()) return botao;
        return CmdLimpar;
    });

    // Enter on an option moves on: the person type to the name, the billing choice past or into its boxes.
    for (ui::OptionButton* pessoa : {OptCpf, OptCnpj}) opcaoAvancaPara(pessoa, TxtCliente);
    opcaoAvancaPara(OptMesmo, TxtTelefone);
    opcaoAvancaPara(OptOutro, TxtEndereco2);

    ligaEndereco(principal_, CmdPesquisa1, CmdPesquisa2);
    ligaEndereco(segundo_, SSCommand2, SSCommand1);
}

// Connects one address; called once for each. The lambdas copy `e`, a set of pointers, and do not
// hold the reference, so they depend on the controls and the helper but not on the argument.
void FrmCliente::ligaEndereco(const Endereco& e, ui::CommandButton* pesquisaCidade, ui::CommandButton* pesquisaBairro) {
    protegeEntrada(e.bairro, {TxtCliente, e.cidade});
    protegeEntrada(e.cep, {TxtCliente}, [cep = e.cep] { CaixasDeEndereco::posicionaCep(*cep); });
    // A click on the city starts the choice over. It is tied to the mouse and not to the focus, so
    // reaching the box with Tab or Enter keeps the city, state and cep.
    connect(&ui::MouseEvents::of(*e.cidade), &ui::MouseEvents::click, this, [e] {
        e.cidade->clear();
        e.caixas->limpaEstadoECep();
    });
    connect(e.cidade, &ui::TextBox::keyPress, this, [this, e](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        // Zero swallows the Enter, so the box does not handle it a second time.
        keyAscii = 0;
        // Has to be read before confirmaCidade, which may fill the box from the lookup.
        const bool pesquisa = e.cidade->text().isEmpty();
        const CaixasDeEndereco::Resultado resultado = e.caixas->confirmaCidade();
        // An empty box that opened the lookup and got nothing skips the address.
        if (pesquisa && resultado == CaixasDeEndereco::Resultado::Vazia)
            aposEndereco(e)->setFocus();
        else
            vaiAposCidade(e, resultado);
    });
    connect(e.bairro, &ui::TextBox::keyPress, this, [this, e](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        vaiAposBairro(e, e.caixas->confirmaBairro());
    });
    connect(e.cep, &ui::TextBox::keyPress, this, [this, e](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        aposEndereco(e)->setFocus();
    });
    connect(pesquisaCidade, &ui::CommandButton::clicked, this, [this, e] {
        if (focaSeVazia(*TxtCliente)) return;
        // The district belongs to the city being replaced, so it goes before the lookup opens,
        // even if the user then picks no city.
        e.bairro->clear();
        const CaixasDeEndereco::Resultado resultado = e.caixas->pesquisaCidade();
        // An outcome other than these two leaves the focus where it is.
        if (resultado == CaixasDeEndereco::Resultado::Vazia)
            e.cidade->setFocus();
        else if (resultado == CaixasDeEndereco::Resultado::Mostrada)
            e.bairro->setFocus();
    });
    connect(pesquisaBairro, &ui::CommandButton::clicked, this, [this, e] {
        if (focaSeVazia(*TxtCliente)) return;
        // A district is looked up within a city, so without one the user is sent to the city box
        // and the cep stays untouched.
        if (e.cidade->text().isEmpty()) {
            e.cidade->setFocus();
            return;
        }
        // Reset before the lookup, so that the cep of the earlier district does not stay beside a
        // new one.
        e.cep->setText(CepLimpo);
        vaiAposBairro(e, e.caixas->pesquisaBairro());
    });
}

// Falls back to OptMesmo when neither option is checked, which is how limpaTela leaves them, so
// there is a control to take the focus.
QWidget* FrmCliente::opcaoDeCobranca() const { return OptOutro->isChecked() ? OptOutro : OptMesmo; }

QWidget* FrmCliente::aposEndereco(const Endereco& endereco) const {
    // The address is recognised by its city box, since the lambdas hold copies of Endereco. The
    // main one leads to the billing choice, the billing one to the phone.
    return endereco.cidade == Txtcidade ? opcaoDeCobranca() : static_cast<QWidget*>(TxtTelefone);
}

void FrmCliente::vaiAposCidade(const Endereco& endereco, CaixasDeEndereco::Resultado resultado) {
    // A city shown leads on to its district, and NaoEncontrada leaves the focus alone. The other
    // outcomes return to the city box.
    if (resultado == CaixasDeEndereco::Resultado::Mostrada)
        endereco.bairro->setFocus();
    else if (resultado != CaixasDeEndereco::Resultado::NaoEncontrada)
        endereco.cidade->setFocus();
}

void FrmCliente::vaiAposBairro(const Endereco& endereco, CaixasDeEndereco::Resultado resultado) {
    // Follows the same rule as vaiAposCidade one step later: on to the cep when a district was
    // shown, otherwise back to the district, except for NaoEncontrada.
    if (resultado == CaixasDeEndereco::Resultado::Mostrada)
        endereco.cep->setFocus();
    else if (resultado != CaixasDeEndereco::Resultado::NaoEncontrada)
        endereco.bairro->setFocus();
}

// ---- loading, numbering and showing -----------------------------------------

void FrmCliente::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    // A window without its database closes at once; the return keeps the rest of the load from
    // running on tables that are not open.
    if (!abreBanco()) {
        unload();
        return;
    }
    AbreTabela();
    // The tests stop at the first failure, so one table that does not open is enough to close the
    // window, and the ones after it are not tried.
    if (!clientes_.isOpen() || !banco_->abreTabelas() || !endereco_->abreTabelas() || !cobranca_->abreTabelas()) {
        unload();
        return;
    }
    centreOnScreen(0, 200);
    DadosMostrados = QStringLiteral("Nao");
    BuscaCodigo();
    TxtCodigo->setFocus();
}

void FrmCliente::AbreTabela() {
    // Cliente1 is the index by code, used from here on to find a customer. Cliente2 is the one by
    // name.
    clientes_ = abreTabela(QStringLiteral("Clientes"), QStringLiteral("Cliente1"));
}

// Not to be confused with BuscaCodigo, which differs only in letter case and takes no argument:
// this one looks for a given code, the other is called on loading and after a save.
Resposta FrmCliente::buscaCodigo(const QString& codigo) {
    return procura(clientes_, QStringLiteral("Cliente1"), {codigo.trimmed()});
}

// A stored customer replaces the whole screen.
Resposta FrmCliente::mostraCodigo(const QString& codigo) {
    const Resposta resposta = buscaCodigo(codigo);
    // Unread, the screen stays as it was, the code typed with it.
    if (resposta == Resposta::SemResposta) return resposta;
    limpaTela();
    // A code not found leaves a cleared window with mostrada_ empty. cmdPesquisa_Click and
    // TxtCliente_KeyPress test for that to learn whether a customer was shown.
    if (resposta != Resposta::Encontrado) return resposta;
    // Raised only while MostraDados fills the boxes, and lowered again before the state changes.
    Sessao().MostrandoDados = 1;
    MostraDados();
    Sessao().MostrandoDados = 0;
    setEstado(EstadoRegistro::Existente);
    return resposta;
}

void FrmCliente::MostraDados() {
    const Pessoa pessoa = pessoaDa(clientes_);
    // The type comes before the values: switching it changes the mask of the document box and
    // empties it, which would wipe a number already shown.
    marcaPessoa(*this, pessoa);
    sublinhaPessoa();
    mostraColunas(clientes_, colunas(*this, pessoa));
    for (size_t i = 0; i < 3; ++i) {
        const QString telefone = clientes_[QString::fromLatin1(CamposTelefones[i])].toString();
        const QString celular = clientes_[QString::fromLatin1(CamposCelulares[i])].toString();
        // An empty column leaves the blank mask that limpaTela put in the slot, so an extra number
        // is never an empty text.
        if (!telefone.isEmpty()) TelefonesExtras[i] = telefone;
        if (!celular.isEmpty()) CelularesExtras[i] = celular;
    }
    // Compared: what the window shows or writes, the documents of either
    // person type, as a change may switch it.
    mostrada_.guarda(clientes_, clientes_[QStringLiteral("codigo")].toString(),
                     {.so = camposDasColunas(colunas(*this, Pessoa::Fisica)) +
                            camposDasColunas(colunas(*this, Pessoa::Juridica)) + EscritosAMao});
    // Kept apart from the box so that AlteraDados can tell a new name from one left as it was.
    nomeMostrado_ = clientes_[QStringLiteral("nome")].toString();
    DadosMostrados = QStringLiteral("Sim");
}

// ---- clearing ---------------------------------------------------------------

void FrmCliente::limpaTela() {
    limpaColunas(colunas(*this));
    OptCpf->setChecked(true);
    // Checking an option already checked raises no signal, so the layout is called here as well.
    // This also empties the document box when the last customer was a person. Running it twice
    // after a company does no harm.
    aplicaPessoa(true);
    sublinhaPessoa();
    desmarca(*OptMesmo, *OptOutro);
    // The extra numbers have no box in this window, so limpaColunas does not reach them. Without
    // this the next customer would be saved with the numbers of the last one.
    TelefonesExtras.fill(TelefoneLimpo);
    CelularesExtras.fill(TelefoneLimpo);
    // From here mostrada_.vazia() is true, and Enter on a typed name starts a new customer.
    mostrada_.esquece();
    nomeMostrado_.clear();
    DadosMostrados = QStringLiteral("Nao");
}

// Clears without moving the focus, for cmdPesquisa_Click, which decides it after the lookup.
// LimpaCampos and LimpaCamposFoco end on the code box instead.
void FrmCliente::LimpaCamposSFoco() { limpaTela(); }

void FrmCliente::LimpaCampos() {
    limpaTela();
    TxtCodigo->setFocus();
}

void FrmCliente::LimpaCamposFoco() {
    limpaTela();
    poeEmRepouso(colunas(*this));
    TxtCodigo->setFocus();
}

// ---- the code and the name --------------------------------------------------

// A code above the next free one is never kept: the next free one takes its place.
void FrmCliente::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    (OptCpf->isChecked() ? OptCpf : OptCnpj)->setFocus();
    // The focus has already moved to the person type, so a focus set while the code is being
    // confirmed has the last word.
    confirmaCodigoNumerado(*TxtCodigo, [this](const QString& codigo) { return mostraCodigo(codigo); });
}

void FrmCliente::TxtCliente_GotFocus() { novoPeloCodigo(*TxtCodigo); }

// Erasing the whole name starts the window over.
void FrmCliente::TxtCliente_Change() {
    if (TxtCliente->text().isEmpty()) CmdLimpar_Click();
}

void FrmCliente::TxtCliente_KeyPress(int& keyAscii) {
    // Enter on the name depends on what is filled in. An empty name opens the customer lookup, and
    // a name with a code goes on to the document, as a new customer if none is shown. A customer
    // already shown keeps its state, so that editing its name remains a change.
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCliente->text().isEmpty()) {
        // The code goes before the lookup opens, so leaving it without a choice ends on an empty
        // code box.
        TxtCodigo->clear();
        const QString escolha = escolheEm(QStringLiteral("PesquisaCliente"), &Session::CodigoSelecionadoCliente).trimmed();
        if (escolha.isEmpty()) {
            TxtCodigo->setFocus();
            return;
        }
        mostraCodigo(escolha);
        if (!mostrada_.vazia()) TxtCliente->setFocus();
        return;
    }
    if (FaltaPreencher(*TxtCodigo)) {
        const Resposta resposta = procura(clientes_, QStringLiteral("Cliente2"), {CodigoDaCaixa(*TxtCliente)});
        if (resposta == Resposta::Encontrado) {
            setEstado(EstadoRegistro::Novo);
            TxtCnpj->setFocus();
            return;
        }
        // An unread table tells nothing about the name: what was typed stays, and no message asks
        // for a code.
        if (resposta == Resposta::SemResposta) return;
        mensagem(QStringLiteral("ATENÇÃO!!! Você deve preencher o codigo do cliente de um registro novo."), 16);
        CmdLimpar_Click();
        return;
    }
    // Two customers may share a name: a name found elsewhere neither shows that customer nor is refused.
    if (mostrada_.vazia()) setEstado(EstadoRegistro::Novo);
    TxtCnpj->setFocus();
}

void FrmCliente::cmdPesquisa_Click() {
    // The window is cleared before the lookup, so leaving it without a choice ends with an empty
    // window and the focus on the code, not with the earlier customer.
    LimpaCamposSFoco();
    setEstado(EstadoRegistro::Ocioso);
    TxtCodigo->setText(escolheEm(QStringLiteral("PesquisaCliente"), &Session::CodigoSelecionadoCliente).trimmed());
    if (focaSeVazia(*TxtCodigo)) return;
    mostraCodigo(TxtCodigo->text());
    if (!mostrada_.vazia()) TxtCliente->setFocus();
}

// ---- the person type and the documents --------------------------------------

void FrmCliente::aplicaPessoa(bool fisica) {
    LblNome->setText(fisica ? QStringLiteral("Nome") : QStringLiteral("Fantasia"));
    LblDocumento->setText(fisica ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
    // The text is reset right after the mask, so that digits typed under the CPF mask are not
    // carried into the CNPJ one. A number on screen is lost by this, which is why callers lay out
    // first and fill in afterwards.
    TxtCnpj->setMask(fisica ? MascaraCpf : MascaraCnpj);
    TxtCnpj->setText(TxtCnpj->emptyText());
    TxtCnpj->resize(ui::twipsToPixels(fisica ? LarguraCpf : LarguraCnpj), TxtCnpj->height());
    // Hiding a box does not clear it: a farm typed before switching to a company stays in the
    // hidden box. What keeps it out of the row is the column list preencheLinha builds from the
    // type chosen.
    for (QWidget* pessoa : std::initializer_list<QWidget*>{LblRg, TxtRg, LblFazenda, TxtFazenda}) pessoa->setVisible(fisica);
    for (QWidget* empresa : std::initializer_list<QWidget*>{LblRazao, TxtRazao}) empresa->setVisible(!fisica);
    // A company's registration takes the place of the person's RG.
    LblInscricao->setText(fisica ? QStringLiteral("Inscrição") : QStringLiteral("Insc."));
    // Both label places end at or just before the box at 6360: 5460 + 900 = 6360 for the longer
    // text, 5880 + 450 = 6330 for the short one.
    if (fisica)
        ui::setGeometryTwips(*LblInscricao, 5460, 1560, 900, 255);
    else
        ui::setGeometryTwips(*LblInscricao, 5880, 1140, 450, 255);
    // For a company the box gets exactly the place of TxtRg, which is hidden then. For a person it
    // stays one row lower, beside the farm.
    ui::setGeometryTwips(*TxtInscricao, 6360, fisica ? 1530 : 1110, 2655, 315);
}

void FrmCliente::sublinhaPessoa() {
    sublinha(*OptCpf, OptCpf->isChecked());
    sublinha(*OptCnpj, OptCnpj->isChecked());
}

// A number whose check digits are wrong may still be kept, when the user says so.
void FrmCliente::TxtCnpj_LostFocus() {
    // The kind of document is read from the mask in force, which is what shaped the text, and not
    // from the option buttons.
    const bool cpf = TxtCnpj->mask() == MascaraCpf;
    if (!cpf && TxtCnpj->mask() != MascaraCnpj) return;
    // The check gets the number without its punctuation; a valid one ends here with no question.
    if (ValidaCpfCnpj(DocumentoSemPontuacao(TxtCnpj->text()))) return;
    const QString pergunta =
        cpf ? QStringLiteral("( Cpf Informado não está Correto ) Você deseja passar o CPF mesmo assim?\"")
            : QStringLiteral("( CNPJ Informado não está Correto ) Você deseja passar o CNPJ mesmo assim?");
    mensagem(pergunta, 68, true);
    // The answer comes back through the session, so it is read before another message can replace
    // it.
    if (Sessao().MsgResposta == ui::vbYes) {
        ui::TextBox* proxima = cpf ? TxtRg : TxtInscricao;
        // The refused check is overruled: the number stays, and the box that follows it is shown
        // in bright white on blue.
        proxima->setBackColor(ui::qbColor(1));
        proxima->setForeColor(ui::qbColor(15));
        return;
    }
    // Without a yes the number is wiped and the focus returns, so a wrong number does not stay in
    // the box unnoticed.
    TxtCnpj->setText(TxtCnpj->emptyText());
    TxtCnpj->setFocus();
}

// ---- the billing address ----------------------------------------------------

void FrmCliente::copiaEnderecoParaCobranca() {
    // A copy of the moment, the state and cep included, with no new lookup. Editing the main
    // address afterwards does not change the billing boxes until preencheLinha copies again.
    TxtEndereco2->setText(TxtEndereco->text());
    TxTCidade2->setText(Txtcidade->text());
    TxtBairro2->setText(TxtBairro->text());
    LblEstado2->setText(LblEstado->text());
    TxtCep2->setText(txtCep->text());
}

void FrmCliente::OptMesmo_Click() { copiaEnderecoParaCobranca(); }

void FrmCliente::OptOutro_Click() {
    // With a stored customer on screen the billing boxes may hold its saved address, so they are
    // emptied only after a yes. Otherwise they are cleared without asking.
    if (DadosMostrados == QStringLiteral("Sim")) {
        mensagem(QStringLiteral("Deseja alterar os dados dos campos?"), 36, true);
        if (Sessao().MsgResposta != ui::vbYes) {
            TxtEndereco2->setFocus();
            return;
        }
    }
    // The street is cleared by itself because cobranca_ holds only the city, state, cep and
    // district.
    TxtEndereco2->clear();
    cobranca_->limpa();
}

// ---- the extra phones -------------------------------------------------------

void FrmCliente::CmdTelefoneR_Click() {
    // With an empty name the focus goes there and no window opens.
    if (focaSeVazia(*TxtCliente)) return;
    FrmTelefoneR telefones(*this);
    telefones.showModal();
    TxtFax->setFocus();
}

void FrmCliente::CmdCelular_Click() {
    if (focaSeVazia(*TxtCliente)) return;
    // The window lives on the stack for this call and works on CelularesExtras. The numbers reach
    // the table only when preencheLinha writes the row.
    FrmCelularR celulares(*this);
    celulares.showModal();
    TxtEmail->setFocus();
}

// ---- commands ---------------------------------------------------------------

bool FrmCliente::validaCampos() {
    // The checks stop at the first failure, so one message appears at a time. The code is tested
    // before the name, and each of those two leaves the focus on the box to fill.
    if (recusaCodigosEsgotados(*TxtCodigo)) return false;
    if (FaltaPreencher(*TxtCodigo)) {
        mensagem(QStringLiteral("O campo do código do cliente não deve ficar vazio."), 64, true);
        TxtCodigo->setFocus();
        return false;
    }
    if (TxtCliente->text().isEmpty()) {
        mensagem(QStringLiteral("O campo referente ao nome do cliente não deve ficar vazio."), 64, true);
        TxtCliente->setFocus();
        return false;
    }
    return true;
}

// The columns preencheLinha stores beside the boxes' columns.
const QStringList FrmCliente::EscritosAMao = [] {
    // Has to keep step with preencheLinha: a column written there but missing here would be left
    // out of the comparison with the row as it was shown. The list holds eight names, the two type
    // flags and three columns for each kind of phone.
    QStringList campos = {QStringLiteral("fisica"), QStringLiteral("juridica")};
    for (const char* campo : CamposTelefones) campos << QString::fromLatin1(campo);
    for (const char* campo : CamposCelulares) campos << QString::fromLatin1(campo);
    return campos;
}();

// A billing address given as the main one is copied now, so that it follows the
// main address as it is saved. Only the documents of the person type chosen
// are written; those of the other type stay as they were.
void FrmCliente::preencheLinha(db::Recordset& rs, bool nova) {
    if (OptMesmo->isChecked()) copiaEnderecoParaCobranca();
    // Only a new row gets its code here; a change leaves the stored code alone, whatever the box
    // says.
    if (nova) rs[QStringLiteral("codigo")] = TxtCodigo->text();
    // With both options off the two flags are stored as false, and pessoaDa reads the customer
    // back as Nenhuma.
    rs[QStringLiteral("fisica")] = OptCpf->isChecked();
    rs[QStringLiteral("juridica")] = OptCnpj->isChecked();
    gravaColunas(rs, colunas(*this, pessoaEscolhida(*this)), nova, "codigo");
    for (size_t i = 0; i < 3; ++i) {
        // An unused slot is stored as its blank mask, not as Null, and MostraDados reads it back
        // as the same blank slot.
        rs[QString::fromLatin1(CamposTelefones[i])] = TelefonesExtras[i];
        rs[QString::fromLatin1(CamposCelulares[i])] = CelularesExtras[i];
    }
}

// The bank and agency kept unread while another desk held the file, or
// deleted since they were shown, store no customer.
void FrmCliente::exigeCodigosProprios() { banco_->exigeCadastrados(); }

void FrmCliente::CmdGravar_Click() {
    // The tests run from left to right and stop at the first refusal, so a user who may not
    // include records sees no message about the fields.
    if (!permite(&Session::PermiteIncluir) || !julgaCodigoDeixado() || !validaCampos()) return;
    GravaDados();
}

// A code that another desk stored first is never overwritten: the save takes
// the next free code instead.
void FrmCliente::GravaDados() {
    const Gravacao gravacao =
        gravaRegistroNovo(clientes_, [this](db::Recordset& rs) { preencheLinha(rs, true); },
                  QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."), proximoCodigoEm(*TxtCodigo));
    // When nothing was stored the method leaves the screen as it is, with no new code and no
    // selection in the session.
    if (gravacao != Gravacao::Gravada) return;
    // Read after the write, because the save may have put another code in the box than the one
    // typed.
    Sessao().CodigoSelecionadoCliente = TxtCodigo->text();
    BuscaCodigo();
    encerraComando();
}

// A change acts on the customer shown: its code never changes, and it cannot
// take the name of another customer.
void FrmCliente::CmdAlterar_Click() {
    // The permission is tested before the fields, as in CmdGravar_Click.
    if (!permite(&Session::PermiteAlterar) || !validaCampos()) return;
    AlteraDados();
}

// The checks run in the write: another desk may take the name or delete the
// customer between a check and the change.
void FrmCliente::AlteraDados() {
    // Taken from the customer shown and not from the box, where another code may have been typed
    // since.
    const QString codigo = mostrada_.codigo();
    // Letter case does not count: Silva changed to SILVA is no renaming and skips the search. A
    // customer that already shares its name with another can thus still be changed while the name
    // stays.
    const bool renomeado = CodigoDaCaixa(*TxtCliente).compare(nomeMostrado_, Qt::CaseInsensitive) != 0;
    // Handed to alteraNumerado as its check. A match on the customer's own code is not a conflict;
    // only another code under the new name is.
    const auto nomeDeOutro = [&] {
        if (!renomeado) return false;
        // This switches clientes_ to the name index and moves its position, so code running after
        // the check cannot count on either being as before.
        clientes_.setIndex(QStringLiteral("Cliente2"));
        clientes_.seek({CodigoDaCaixa(*TxtCliente)});
        return !clientes_.noMatch() && clientes_[QStringLiteral("codigo")].toString() != codigo;
    };
    const Alteracao alteracao = alteraNumerado(
        clientes_, QStringLiteral("Cliente1"), mostrada_, *TxtCodigo,
        [this](db::Recordset& rs) { preencheLinha(rs, false); }, nomeDeOutro,
        QStringLiteral("ATENÇÃO!!! Você esta tentando gravar o nome de um cliente já cadastrado no sistema com outro "
                       "código. VERIFIQUE!!!"));
    // What was typed stays on screen when the write did not happen.
    if (ficaNaTela(alteracao)) return;
    // Only a change that was made is passed on to the session. The other outcomes that do not keep
    // the screen just end the command.
    if (alteracao == Alteracao::Feita) {
        Sessao().OrigemChamada = QStringLiteral("cliente");
        Sessao().CodigoSelecionadoCliente = codigo;
    }
    encerraComando();
}

void FrmCliente::CmdExcluir_Click() {
    if (!permite(&Session::PermiteExcluir)) return;
    // The customer shown, held in mostrada_, goes along with the code box, and Cliente1 makes the
    // search run by code.
    excluiNumerado(clientes_, *TxtCodigo, QStringLiteral("Cliente1"), mostrada_);
}
