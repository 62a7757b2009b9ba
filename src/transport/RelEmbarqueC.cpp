#include "transport/RelEmbarqueC.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"
#include "transport/DocumentosDoRelatorio.h"
#include "transport/RelEmbarqueCV.h"

#include <QFont>
#include <QFrame>

namespace {

RelEmbarqueCV::Relatorio saidaDo(RelEmbarqueC::Relatorio relatorio) {
    return relatorio == RelEmbarqueC::Relatorio::Saldo ? RelEmbarqueCV::Relatorio::Saldo
                                                       : RelEmbarqueCV::Relatorio::Locais;
}

}  // namespace

QString RelEmbarqueC::nome(Relatorio relatorio) {
    return relatorio == Relatorio::Saldo ? QStringLiteral("RelEmbarqueS") : QStringLiteral("RelEmbarqueC");
}

RelEmbarqueC::RelEmbarqueC(Relatorio relatorio, QWidget* parent)
    : SelecaoRelatorio(nome(relatorio), QStringLiteral("Relatório de Transportes"), parent), relatorio_(relatorio) {
    ui::setWidthTwips(*this, 6855);
    ui::setHeightTwips(*this, 3375);
    Shp1 = new QFrame(this);
    Shp1->setObjectName(QStringLiteral("Shp1"));
    Shp1->setFrameShape(QFrame::Box);
    ui::setGeometryTwips(*Shp1, 120, 120, 6615, 2175);
    Label2 = titulo(relatorio == Relatorio::Saldo ? QStringLiteral("Transportes por Cliente - Origem/Destino - Saldo")
                                                  : QStringLiteral("Transportes por Cliente - Origem/Destino"),
                    240, 240, 6375, 330);
    lblOrigem = rotulo("lblOrigem", QStringLiteral("Origem...:"), 240, 765, 1095);
    TxtOrigem = caixaDeCodigo("TxtOrigem", 1320, 720, 495);
    TxtOrigem->setMaxLength(4);
    CmdOrigem = botaoDePesquisa("CmdOrigem", 1920, 720);
    LblDescOrigem = descricao("LblDescOrigem", 2400, 765, 4215);
    lblDestino = rotulo("lblDestino", QStringLiteral("Destino..:"), 240, 1245, 1095);
    TxtDestino = caixaDeCodigo("TxtDestino", 1320, 1200, 495);
    TxtDestino->setMaxLength(4);
    CmdDestino = botaoDePesquisa("CmdDestino", 1920, 1200);
    LblDescDestino = descricao("LblDescDestino", 2400, 1245, 4215);
    exige({{TxtOrigem, {64, true, QStringLiteral("O campo referente a origem não deve ficar vazio.")}},
           {TxtDestino, {64, true, QStringLiteral("O campo referente ao destino não deve ficar vazio.")}}});
    criaDatas(DatasDoCliente());
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdInicial = calendarioInicial();
    CmdFinal = calendarioFinal();
    periodoEmLinha(1800, lblPeriodo, lbla, {2835, 3180, 3720, 5145});
    lbla->setText(QStringLiteral("à"));
    posicionaBotoes(2400, {120, 3840, 5640});
    cmdImprimir = new ui::CommandButton(this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdImprimir->setText(QStringLiteral("&Imprime"));
    cmdImprimir->setFont(CmdVideo->font());
    ui::setGeometryTwips(*cmdImprimir, 1920, 2400, 1095, 855);
    ui::connectHandlersByName(*this);
    setFecha(Fecha::SoltandoQualquerBotao);
    ui::chainTabOrder({TxtOrigem, TxtDestino, TxtDataInicial, TxtDataFinal, CmdVideo, cmdImprimir, CmdLimpar,
                       CmdFechar});

    origem_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtOrigem,
                                                                           .descricao = LblDescOrigem,
                                                                           .botao = CmdOrigem},
                                                CaixaDoCliente());
    origem_->proximas = {TxtDestino};
    origem_->botaoEscreveResposta = true;
    origem_->antesDeAbrir = [this] { recomecaDaOrigem(); };
    origem_->liga();
    destino_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtDestino,
                                                                            .descricao = LblDescDestino,
                                                                            .botao = CmdDestino},
                                                 CaixaDoCliente());
    destino_->anterior = TxtOrigem;
    destino_->proximas = {TxtDataInicial};
    destino_->botaoEscreveResposta = true;
    destino_->antesDeAbrir = [this] { esvaziaDatas(); };
    destino_->liga();
    // A box taken again empties what follows it.
    connect(TxtOrigem, &ui::TextBox::gotFocus, this, [this] { recomecaDaOrigem(); });
    connect(TxtDestino, &ui::TextBox::gotFocus, this, [this] {
        if (!TxtOrigem->text().isEmpty()) esvaziaDatas();
    });
    for (ui::TextBox* caixa : {TxtOrigem, TxtDestino}) {
        ui::Label* nome = caixa == TxtOrigem ? LblDescOrigem : LblDescDestino;
        connect(caixa, &QLineEdit::textChanged, nome, &QLabel::clear);
    }
}

RelEmbarqueC::~RelEmbarqueC() = default;

void RelEmbarqueC::Form_Load() {
    const bool abriu = abreBanco() && abreTabelas([this] {
        origem_->abre();
        destino_->abre();
        AbreDocumentos(CartaFrete, Conhecimento);
    });
    if (!abriu) return;
    centreOnScreen(0, 200);
    TxtOrigem->setFocus();
}

void RelEmbarqueC::recomecaDaOrigem() {
    TxtDestino->clear();
    esvaziaDatas();
    Sessao().CodigoSelecionadoCliente.clear();
}

// A live document from the origin to the destination in the period.
bool RelEmbarqueC::existe(const Periodo& periodo) {
    const QString origem = CodigoDaCaixa(*TxtOrigem);
    const QString destino = CodigoDaCaixa(*TxtDestino);
    return ExisteDocumento(CartaFrete, Conhecimento, QString(),
                           [&](const CamposDoDocumento& campos, const db::Recordset& linha) {
                               return NaoCancelado(linha) && NoPeriodo(linha, periodo.inicio, periodo.fim) &&
                                      DoCliente(linha, campos, campos.origem, origem) &&
                                      DoCliente(linha, campos, campos.destino, destino);
                           });
}

SelecaoRelatorio::Aviso RelEmbarqueC::semRegistros() const {
    return {16, false, QStringLiteral("Nenhum registro foi encontrado.")};
}

void RelEmbarqueC::aposSemRegistros() { aposRetorno(); }

void RelEmbarqueC::mostra(const Periodo& periodo) {
    RelEmbarqueCV relatorio(saidaDo(relatorio_));
    relatorio.Abre(CodigoDaCaixa(*TxtOrigem), CodigoDaCaixa(*TxtDestino), periodo.inicio, periodo.fim);
}

bool RelEmbarqueC::imprime(const Periodo& periodo) {
    RelEmbarqueCV relatorio(saidaDo(relatorio_));
    return relatorio.Imprime(CodigoDaCaixa(*TxtOrigem), CodigoDaCaixa(*TxtDestino), periodo.inicio, periodo.fim);
}

// Every run, shown or not, starts the next one from an empty origin.
void RelEmbarqueC::aposRetorno() {
    TxtOrigem->clear();
    recomecaDaOrigem();
    TxtOrigem->setFocus();
}

void RelEmbarqueC::cmdImprimir_Click() { CmdImpressora_Click(); }

void RelEmbarqueC::LimpaCampos() {
    TxtOrigem->clear();
    recomecaDaOrigem();
    TxtOrigem->setFocus();
}
