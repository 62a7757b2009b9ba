#include "core/FrmHelp.h"

#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Twips.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr int Largura = 5535;
constexpr int AlturaSemTopico = 9255;
constexpr int ColunasDoTexto = 48;

struct Topico {
    const char* chave;
    int alturaJanela;
    int alturaPainel;
    const char* rotulo;
    int topoRotulo;
    int alturaRotulo;
    const char* texto;
};

// The texts carry their own hyphenation and spacing for 48 columns of a
// fixed-pitch font: every character, every run of spaces, is part of them.
const Topico Topicos[] = {
    {"Agencia", 1545, 1215, "Label29", 0, 3495,
     "Cadastramento de Agências: Cadastra agências a fim de tornar mais rápida a busca por "
     "agências em procedimentos que necessitem o preenchimento destas."},
    {"Autorizadores", 1545, 1215, "Label25", 0, 3495,
     "Cadastramento de Autorizadores:  utilizada  para definição e classificação  de  "
     "registro. Tabela  de  base  de  dados  para  facilitar digitação e preenchimento de "
     "informações evitando que tenha de ser redigitado sempre."},
    {"Bairro", 1740, 1335, "Label16", 120, 1095,
     "Tela  de  Bairro é diretamente ligada ao cadas- tramento de Cidade serve de base de "
     "alimentação de todas as telas que necessitam desta informa- ção e ajuda  a  facilitar  "
     "para  que  não tenha de ser cadastrada a todo instante."},
    {"Banco", 2160, 1815, "Label24", 0, 3495,
     "Cadastramento de banco: Utilizada para definição e classificação  de  registro. Tabela "
     "de base de dados  para  facilitar digitação e preenchimento de informações evitando que "
     "tenha de ser redigi tado sempre. Para facilitar procure colocar no campo Numero o "
     "numero do banco, utilizando assim uma nomemclatura mais usual, no Nome utilize o nome "
     "do banco."},
    {"Cargo", 1575, 1215, "Label22", 0, 3495,
     "Cadastramento de Cargo: Utilizada para definição de cargos de funcionários. Esta ligada "
     "diretame nte a tela de cadastro de Funcionários. O campo do código tem contador  "
     "automático,  basta  que preencha o campo da descrição e grave."},
    {"Cidade", 1455, 1095, "Label15", 120, 855,
     "Tela  de  Cidade serve de base de alimentação de todas as telas que necessitam desta "
     "informação e ajuda  a  facilitar  para  que  não tenha de ser cadastrada a todo "
     "instante."},
    {"ContaCorrente", 1545, 1215, "Label37", 0, 3495,
     "Cadastramento de Contas Corrente: Tela de cadas- tro de contas correntes da empresa, "
     "inclusive com a opção de incluí-las no balanço anual do seu empreendimento."},
    {"Cor", 1545, 1215, "Label20", 0, 3495,
     "Cadastramento de  Cor utilizada para definição e classificação de registro, tipo "
     "veículo. Tabela  de  base  de  dados  para  facilitar digitação e preenchimento de "
     "informações evitando que tenha de ser redigitado sempre."},
    {"Departamento", 1545, 1335, "Label51", 0, 3495,
     "Cadastro de departamentos - Tela de cadastro de departamentos. Cadastre aqui os "
     "departamentos de sua empresa, para que em telas onde tais infor- mações forem "
     "solicitadas, não seja necessária sua digitação."},
    {"Embalagem", 1545, 1215, "Label33", 0, 3495,
     "Cadastramento de embalagens: Cadastre aqui os tipos de embalagens com as quais irá "
     "trabalhar. Esses dados poderão ser acessados facilmente em telas que necessitem seu "
     "preenchimento."},
    {"Empresa", 1545, 1215, "Label30", 0, 3495,
     "Cadastramento de Empresas:Cadastra as empresas com as quais você trabalha a fim de que "
     "em telas onde necessária suas informações, estas podem ser acessíveis de maneira mais "
     "rápida."},
    {"Estado", 1740, 1335, "Label17", 120, 1095,
     "Tela  de  Estado serve de base de alimentação de todas as telas que necessitam desta "
     "informação e ajuda  a  facilitar  para  que  não tenha de ser cadastrada  a  todo "
     "instante.  Digite a sigla do estado e a descrição da sigla."},
    {"FormaPagamento", 1545, 735, "Label41", 0, 3495,
     "Cadastro de Formas de Pagamento: Cadastre aqui as formas de pagamento com as quais sua "
     "empresa irá trabalhar"},
    {"Fornecedor", 1455, 1095, "Label14", 120, 855,
     "Tela de Fornecedores é utilizada para cadastrar e distribuir os dados por todo o "
     "sistema onde for necessário a utilização do mesmo. Utilizado  também para agenda."},
    {"Funcionario", 1545, 1215, "Label40", 0, 3495,
     "Cadastro de Funcionarios: Nesta tela, cadastre todos os funcionários de sua empresa de "
     "quais- quer setores. Os dados podem ser posteriormente alterados ou impressos."},
    {"Historico", 1545, 1215, "Label27", 0, 3495,
     "Cadastramento de Históricos: utilizada para de- finição e classificação de registro. "
     "Tabela de base de dados para facilitar a digitação e pre- enchimento de informações "
     "evitando que tenha de ser redigitado sempre."},
    {"LocalEC", 1545, 1215, "Label36", 0, 3495,
     "Cadastramento de Locais de Entrega e Coleta: Cadastre nesta tela os principais locais "
     "de entrega e coleta, para que em telas onde forem necessárias tais informações, estas "
     "possam ser facilmente acessadas."},
    {"Marca", 1455, 1095, "Label13", 120, 855,
     "Tela de Cadastramento de Marcas é utilizada pa- ra cadastrar as marcas de produtos, ou "
     "peças, é utilizada no sistema para classificar e distinguir produtos."},
    {"Motorista", 3495, 3135, "Label18", 0, 3495,
     "Cadastramento de  Motorista utilizada principal- mente para armazenar as informações "
     "dos Motoris- taa. Os  dados  desta  tela  servem  de  base de relatórios e de consulta "
     "da situação  do funcio- nário, por exemplo data de validade da habilita- "
     "ção.                                      Utiliza também o campo para gravar a foto do "
     "motorista.                                       Tela para preenchimento dos dados "
     "familiares do motorista.                                     Os dados desta ficha foram "
     "idealizados sobre fi- chas de seguro de transporte de cargas, podendo assim armazenar "
     "varia informações necessárias a isto."},
    {"Natureza", 1545, 1095, "Label50", 0, 3495,
     "Cadastro de naturezas de operação: cadastre as naturezas de operação mais comuns do "
     "cotidiano de sua transportadora para que estas informa- ções possam ser acessadas "
     "rapidamente em outras telas."},
    {"PlanoConta", 1545, 1215, "Label28", 0, 3495,
     "Cadastramento de Plano de Contas: utilizado para definição e classificação de registro. "
     "Tabela de dados para facilitar digitação e preenchimento de informações evitando sua "
     "redigitação."},
    {"ProdutoT", 1545, 1215, "Label35", 0, 3495,
     "Cadastramento de Produtos de transporte: Nesta tela, cadastre os produtos que sua "
     "transportado- ra geralmente trabalha, por exemplo, milho, so- ja, arroz, etc."},
    {"ProdutosM", 1545, 1215, "Label34", 0, 3495,
     "Cadastramento de Produtos em Manutenção: Cadas- tre aqui os produtos que em manutenção "
     "que irá trabalhar para que em telas onde seja necessária sua descrição, estes fiquem de "
     "fácil acesso, sem que seja necessária sua digitação."},
    {"TipoDocumento", 1680, 1335, "Label23", 0, 3495,
     "Cadastramento de tipo de documentos: Utilizada para definir o tipo de documento que "
     "será regis trado. Esta ligada diretamente a tela de contas a pagar. O campo do código "
     "tem contador automá tico,  basta  que preencha o campo da descrição e grave."},
    {"TipoVeiculo", 1545, 1215, "Label21", 0, 3495,
     "Cadastramento de Tipo de Veículo utilizada para definição e classificação  de  "
     "registro. Tabela  de  base  de  dados  para  facilitar digitação e preenchimento de "
     "informações evitando que tenha de ser redigitado sempre."},
    {"VeiculoT", 1545, 1215, "Label38", 0, 3495,
     "Cadastro de Veículos: cadastre aqui os veículos com os quais sua empresa trabalha. "
     "Tanto os per- tencentes à ela, quanto os de propriedade dos motoristas."},
    {"Vendedor", 1575, 1095, "Label54", 0, 3495,
     "Cadastro de Vendedor: Cadastre aqui os vendedo- res de sua empresa bem como seus "
     "respectivos li- mites de comissão e de desconto."},
};

// Breaks a text into lines of at most the given number of columns, only at
// spaces, swallowing the spaces at each break: the long runs of spaces in some
// texts exist to push the next sentence onto a line of its own.
QString quebraEmLinhas(const QString& texto, int colunas) {
    static const QRegularExpression palavra(QStringLiteral("( *)(\\S+)"));
    QStringList linhas;
    QString linha;
    for (const QRegularExpressionMatch& m : palavra.globalMatch(texto)) {
        const QString espacos = m.captured(1);
        const QString termo = m.captured(2);
        if (linha.isEmpty()) {
            linha = termo;
        } else if (linha.size() + espacos.size() + termo.size() <= colunas) {
            linha += espacos + termo;
        } else {
            linhas << linha;
            linha = termo;
        }
    }
    if (!linha.isEmpty()) linhas << linha;
    return linhas.join(u'\n');
}

QFont fonteDoTexto() {
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setPointSizeF(8.25);
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setFixedPitch(true);
    return fonte;
}

void desenhaFechar(QPainter& p, const QRect& area) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 2));
    const QRect x = area.adjusted(4, 4, -5, -5);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
}

bool semModificadores(Qt::KeyboardModifiers shift) {
    return !(shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

FrmHelp::FrmHelp(QWidget* parent) : ui::Form(parent) {
    setObjectName("FrmHelp");
    setWindowTitle(QStringLiteral("Tela de Consulta"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);
    setAutoFillBackground(true);
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, AlturaSemTopico);

    criaPaineis();

    Image1 = new ui::PictureBox(this);
    Image1->setObjectName("Image1");
    ui::setGeometryTwips(*Image1, 5280, 0, 240, 240);
    connect(Image1, &ui::PictureBox::paint, this, [this](QPainter& p) { desenhaFechar(p, Image1->rect()); });
    ui::connectHandlersByName(*this);
}

void FrmHelp::criaPaineis() {
    for (const Topico& topico : Topicos) {
        auto* painel = new ui::PictureBox(this);
        painel->setObjectName(QString::fromLatin1(topico.chave));
        painel->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224);"));
        ui::setGeometryTwips(*painel, 120, 240, 5295, topico.alturaPainel);
        auto* rotulo = new ui::Label(painel);
        rotulo->setObjectName(QString::fromLatin1(topico.rotulo));
        rotulo->setFont(fonteDoTexto());
        rotulo->setTextFormat(Qt::PlainText);
        rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        rotulo->setText(quebraEmLinhas(QString::fromUtf8(topico.texto), ColunasDoTexto));
        ui::setGeometryTwips(*rotulo, 120, topico.topoRotulo, 5055, topico.alturaRotulo);
        painel->hide();
    }
}

// Every opening starts from the design state and shows the caller's topic.
void FrmHelp::Form_Load() {
    for (const Topico& topico : Topicos) findChild<ui::PictureBox*>(QString::fromLatin1(topico.chave))->hide();
    ui::setHeightTwips(*this, AlturaSemTopico);
    if (windowState() == Qt::WindowNoState) centreOnScreen();
    // A caller may have left the hourglass on.
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();

    const QString chave = Sessao().OrigemChamada;
    for (const Topico& topico : Topicos) {
        if (chave != QLatin1String(topico.chave)) continue;
        ui::setHeightTwips(*this, topico.alturaJanela);
        centreOnScreen();
        findChild<ui::PictureBox*>(chave)->show();
        return;
    }
}

void FrmHelp::Form_KeyUp(int& keyCode, Qt::KeyboardModifiers shift) {
    if (semModificadores(shift)) TeclaAtalho(QString::number(keyCode));
    if (keyCode == ui::vbKeyEscape) unload();
}

void FrmHelp::onFunctionKey(int, Qt::KeyboardModifiers) {}

void FrmHelp::onEscape() {}

void FrmHelp::Image1_Click() { unload(); }
