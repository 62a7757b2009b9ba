#include "transport/RelEmbarqueCES.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"
#include "transport/DocumentosDoRelatorio.h"
#include "transport/RelEmbarqueCESV.h"

#include <QFrame>

RelEmbarqueCES::RelEmbarqueCES(QWidget* parent)
    : SelecaoRelatorio(QStringLiteral("RelEmbarqueCES"), QStringLiteral("Relatório de Transportes"), parent) {
    ui::setWidthTwips(*this, 6855);
    ui::setHeightTwips(*this, 2895);
    Shp1 = new QFrame(this);
    Shp1->setObjectName(QStringLiteral("Shp1"));
    Shp1->setFrameShape(QFrame::Box);
    ui::setGeometryTwips(*Shp1, 120, 120, 6615, 1695);
    Label2 = titulo(QStringLiteral("Transportes por Cliente - Entradas/Saídas"), 240, 240, 6375, 330);
    LblCliente = rotulo("LblCliente", QStringLiteral("Cliente..:"), 240, 765, 1095);
    TxtCliente = caixaDeCodigo("TxtCliente", 1320, 720, 495);
    TxtCliente->setMaxLength(4);
    exige({{TxtCliente, {64, true, QStringLiteral("O campo referente a origem não deve ficar vazio.")}}});
    CmdCliente = botaoDePesquisa("CmdCliente", 1920, 720);
    LblDescCliente = descricao("LblDescCliente", 2400, 765, 4215);
    criaDatas(DatasDoCliente());
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdInicial = calendarioInicial();
    CmdFinal = calendarioFinal();
    periodoEmLinha(1320, lblPeriodo, lbla, {2835, 3300, 3720, 5145});
    posicionaBotoes(1920, {120, 3000, 5640});
    setFecha(Fecha::SoltandoQualquerBotao);
    ui::chainTabOrder({TxtCliente, TxtDataInicial, TxtDataFinal, CmdVideo, CmdLimpar, CmdFechar});

    cliente_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtCliente,
                                                                            .descricao = LblDescCliente,
                                                                            .botao = CmdCliente},
                                                 CaixaDoCliente());
    cliente_->proximas = {TxtDataInicial};
    cliente_->botaoEscreveResposta = true;
    cliente_->liga();
    // Taking the customer again asks for the period again.
    connect(TxtCliente, &ui::TextBox::gotFocus, this, [this] { recomecaDoCliente(); });
    connect(TxtCliente, &QLineEdit::textChanged, LblDescCliente, &QLabel::clear);
}

RelEmbarqueCES::~RelEmbarqueCES() = default;

void RelEmbarqueCES::Form_Load() {
    const bool abriu = abreBanco() && abreTabelas([this] {
        cliente_->abre();
        AbreDocumentos(CartaFrete, Conhecimento);
    });
    if (!abriu) return;
    centreOnScreen(0, 200);
    TxtCliente->setFocus();
}

void RelEmbarqueCES::recomecaDoCliente() {
    esvaziaDatas();
    Sessao().CodigoSelecionadoCliente.clear();
}

// A live document in the period that the customer sent or received.
bool RelEmbarqueCES::existe(const Periodo& periodo) {
    const QString cliente = CodigoDaCaixa(*TxtCliente);
    return ExisteDocumento(CartaFrete, Conhecimento, QString(),
                           [&](const CamposDoDocumento& campos, const db::Recordset& linha) {
                               return NaoCancelado(linha) && NoPeriodo(linha, periodo.inicio, periodo.fim) &&
                                      DeOuParaCliente(linha, campos, cliente);
                           });
}

SelecaoRelatorio::Aviso RelEmbarqueCES::semRegistros() const {
    return {64, false, QStringLiteral("Nenhum registro foi encontrado.")};
}

void RelEmbarqueCES::aposSemRegistros() { aposRetorno(); }

void RelEmbarqueCES::mostra(const Periodo&) {
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoCliente = CodigoDaCaixa(*TxtCliente);
    sessao.DataInicialRelatorio = TxtDataInicial->text();
    sessao.DataFinalRelatorio = TxtDataFinal->text();
    RelEmbarqueCESV relatorio;
    relatorio.showModal();
}

// Every run, shown or not, starts the next one from an empty customer.
void RelEmbarqueCES::aposRetorno() { LimpaCampos(); }

void RelEmbarqueCES::LimpaCampos() {
    TxtCliente->clear();
    recomecaDoCliente();
    TxtCliente->setFocus();
}
