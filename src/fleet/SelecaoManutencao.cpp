/*
 * Lays out the selection window of a maintenance report: rows for codes, an optional period and a
 * row of buttons. A derived window says in Membro how many code rows it has and fills them with
 * parte, which ties a text box, its search button and its description to a CaixaDeRegistro. The
 * constructor leaves room for those rows and sizes the window to fit. Form_Load then opens the
 * boxes' records before the filter is cleared.
 */
#include "fleet/SelecaoManutencao.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QFont>

namespace {

constexpr int Largura = 7800;
constexpr int TopoDoCodigo = 900;
constexpr int AlturaDaLinha = 480;
constexpr int LarguraDoBotao = 1455;

}  // namespace

SelecaoManutencao::SelecaoManutencao(const Membro& membro, QWidget* parent)
    : SelecaoRelatorio(QString::fromLatin1(membro.nome), membro.legenda, parent), membro_(membro) {
    setFecha(Fecha::SoltandoOEsquerdo);
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    CmdFechar->setText(QStringLiteral("Fechar"));
    // Creates the button ahead of the loop below, which gives it its real place.
    criaImpressora(0, 0);
    LblTitulo = titulo(membro.titulo, 240, 240, Largura - 480, 450);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));

    // Starts below the code rows, whose controls are created by parte; linhasDeCodigo must
    // therefore agree with the rows the derived window passes to it.
    int linha = membro.linhasDeCodigo;
    // Without a period no date boxes are created, which is why the handlers in parte test
    // TxtDataInicial before emptying the dates.
    if (membro.comPeriodo) {
        Datas datas;
        datas.inicial = "TxtDataInicial";
        datas.final = "TxtDataFinal";
        datas.calendarioInicial = "CmdDataInicial";
        datas.calendarioFinal = "CmdDataFinal";
        datas.ano = AnoDigitado::PeloPivo;
        datas.enter = Enter::HojeJa;
        datas.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")};
        datas.inicialVazia = {16, false, QStringLiteral("Atenção!!! Você deve preencher a data inicial de processamento.")};
        datas.finalVazia = {16, false, QStringLiteral("Atenção!!! Você deve preencher a data final de processamento.")};
        datas.ordemNoVideo = {16, false, QStringLiteral("A data final não deve ser menor que a data inicial.")};
        datas.f2NoFinalVaiAoVideo = true;
        datas.calendarioComoEnter = true;
        criaDatas(datas);
        TxtDataInicial = dataInicial();
        TxtDataFinal = dataFinal();
        CmdDataInicial = calendarioInicial();
        CmdDataFinal = calendarioFinal();
        LblDataInicial = rotulo("LblDataInicial", QStringLiteral("Data Inicial..:"), 240, topoDaLinha(linha) + 45, 1700);
        ui::setGeometryTwips(*TxtDataInicial, esquerdaDaCaixa(), topoDaLinha(linha), 1215, 330);
        ui::setGeometryTwips(*CmdDataInicial, esquerdaDaCaixa() + 1260, topoDaLinha(linha), 375, 330);
        ++linha;
        LblDataFinal = rotulo("LblDataFinal", QStringLiteral("Data Final....:"), 240, topoDaLinha(linha) + 45, 1700);
        ui::setGeometryTwips(*TxtDataFinal, esquerdaDaCaixa(), topoDaLinha(linha), 1215, 330);
        ui::setGeometryTwips(*CmdDataFinal, esquerdaDaCaixa() + 1260, topoDaLinha(linha), 375, 330);
        ++linha;
    }
    // With one code row and a period, linha is 3 here: the buttons start at 900 + 3 * 480 + 240 =
    // 2580 and the window is 2580 + 735 + 600 = 3915 twips high.
    const int topoBotoes = topoDaLinha(linha) + 240;
    // The four buttons start at 360, 2175, 3990 and 5805, and the last ends at 7260, within the
    // 7800 of the window. A wider button or a fifth one would need a new Largura.
    int esquerda = 360;
    for (ui::CommandButton* b : {CmdVideo, CmdImpressora, CmdLimpar, CmdFechar}) {
        b->setFont(QFont(QStringLiteral("MS Serif"), 9, QFont::Bold));
        ui::setGeometryTwips(*b, esquerda, topoBotoes, LarguraDoBotao, 735);
        esquerda += LarguraDoBotao + 360;
    }
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, topoBotoes + 735 + 600);
}

SelecaoManutencao::~SelecaoManutencao() = default;

// A code not on file is refused with a beep and never stays in its box; a
// letter typed into a numeric code empties it.
ConfiguracaoCaixa SelecaoManutencao::Fornecedor() {
    ConfiguracaoCaixa c;
    c.tabela = QStringLiteral("Fornecedores");
    c.indice = QStringLiteral("Fornecedor1");
    c.campo = QStringLiteral("Fantasia");
    c.largura = 5;
    c.pesquisa = QStringLiteral("PesquisaFornecedor");
    c.variavel = &Session::CodigoSelecionadoFornecedor;
    c.recusa = QStringLiteral("Atenção!!! Este fornecedor não está cadastrado.");
    c.bipaNaRecusa = true;
    c.letraEsvazia = true;
    return c;
}

// Unlike the other two, sets neither largura nor letraEsvazia: the code is a plate, which holds
// letters, so a letter must not empty the box.
ConfiguracaoCaixa SelecaoManutencao::Veiculo() {
    ConfiguracaoCaixa c;
    c.tabela = QStringLiteral("Veiculo");
    c.indice = QStringLiteral("Veiculo1");
    c.campo = QStringLiteral("Caminhao");
    c.pesquisa = QStringLiteral("PesquisaVeiculoT");
    c.variavel = &Session::CodigoSelecionadoVeiculo;
    c.recusa = QStringLiteral("Atenção!!! Este veículo não está cadastrado.");
    c.bipaNaRecusa = true;
    return c;
}

ConfiguracaoCaixa SelecaoManutencao::Produto() {
    ConfiguracaoCaixa c;
    c.tabela = QStringLiteral("ProdutoM");
    c.indice = QStringLiteral("Produto1");
    c.campo = QStringLiteral("Descricao");
    c.largura = 8;
    c.pesquisa = QStringLiteral("PesquisaProdutoM");
    c.variavel = &Session::CodigoSelecionadoProduto;
    c.recusa = QStringLiteral("Atenção!!! Este produto não está cadastrado.");
    c.bipaNaRecusa = true;
    c.letraEsvazia = true;
    return c;
}

// Rows count from 0: row 0 is at 900 twips and row 2 at 1860.
int SelecaoManutencao::topoDaLinha(int linha) const { return TopoDoCodigo + linha * AlturaDaLinha; }

SelecaoManutencao::Parte SelecaoManutencao::parte(int linha, const char* rotuloNome, const QString& texto,
                                                  ui::TextBox* caixa, const char* botao, const char* descricaoNome,
                                                  const ConfiguracaoCaixa& configuracao) {
    const int topo = topoDaLinha(linha);
    // The description ends at 7800 - 240 = 7560 wherever the box starts, leaving the same margin
    // as on the left. registro is null until the CaixaDeRegistro, which needs these controls, has
    // been made.
    Parte p{rotulo(rotuloNome, texto, 240, topo + 45, 1700), caixa, botaoDePesquisa(botao, esquerdaDaCaixa() + 1035, topo),
            descricao(descricaoNome, esquerdaDaCaixa() + 1500, topo + 45, Largura - esquerdaDaCaixa() - 1740), nullptr};
    caixa->setFont(QFont(QStringLiteral("Courier New"), 9));
    caixa->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    ui::setGeometryTwips(*caixa, esquerdaDaCaixa(), topo, 1000, 330);
    // The window owns the record through caixas_. The plain pointer in Parte outlasts the growth
    // of the vector, because growing moves the unique_ptr and not the object it holds.
    caixas_.push_back(std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = caixa,
                                                                                   .descricao = p.descricao,
                                                                                   .botao = p.botao},
                                                        configuracao));
    p.registro = caixas_.back().get();
    // The lookup opens on a new start: the period is typed again after it.
    p.registro->antesDeAbrir = [this] {
        if (TxtDataInicial) esvaziaDatas();
    };
    // Entering a code box empties the period too, so dates typed for one code do not stay for
    // another.
    connect(caixa, &ui::TextBox::gotFocus, this, [this] {
        if (TxtDataInicial) esvaziaDatas();
    });
    // Called once antesDeAbrir is set, so the hook is in place when the box is put to work.
    p.registro->liga();
    return p;
}

void SelecaoManutencao::Form_Load() {
    // Stops before any box is opened, since their tables are read from this database.
    if (membro_.reabreBanco && !abreBanco()) return;
    try {
        // One failure ends the whole load: the error is reported and the window unloaded, and the
        // return keeps the steps below from running on boxes that did not open.
        for (auto& caixa : caixas_) caixa->abre();
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = 16});
        unload();
        return;
    }
    centreOnScreen();
    LimpaFiltro();
}

SelecaoRelatorio::Aviso SelecaoManutencao::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros para este intervalo de datas.")};
}
