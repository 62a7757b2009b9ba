/*
 * Serves several period reports with one window, each described by a constant Membro that holds
 * its words, its layout and the tables that count. The constructor lays the controls out from that
 * constant, and Form_Load opens the tables. existe then looks for one document that the report
 * would show, and mostra passes the dates through the session and opens the output window named by
 * the same constant. A new report needs an enumerator, a Membro and a case in membroDe.
 */
#include "transport/RelDocumentos.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/Twips.h"
#include "transport/DocumentosDoRelatorio.h"
#include "transport/RelDocumentosV.h"

namespace {

SelecaoRelatorio::Datas datasDoPeriodo() {
    SelecaoRelatorio::Datas d{.inicial = "TxtDataInicial",
                              .final = "TxtDataFinal",
                              .calendarioInicial = "CmdCalen",
                              .calendarioFinal = "CmdCalen2"};
    d.ano = AnoDigitado::SeculoAtual;
    d.enter = SelecaoRelatorio::Enter::HojeAoSair;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>")};
    d.inicialVazia = {16, false, QStringLiteral("ATENÇÃO!!! Você deve preencher a Data Inicial de processamento.")};
    d.finalVazia = {16, false, QStringLiteral("ATENÇÃO!!! Você deve preencher a Data Final de processamento.")};
    d.ordemNoVideo = {16, false, QStringLiteral("A Data Final não deve ser menor que a Data Inicial.")};
    d.semEscolhaVaiAoInicial = true;
    return d;
}

// Where the window puts its controls, in twips.
struct Disposicao {
    // The two constants below fill these fields by position, so a field added or moved here has to
    // be added or moved in both.
    int largura, altura;
    int larguraDoTitulo, alturaDoTitulo;
    int esquerdaDoRotulo, topoInicial, topoFinal;  // the date boxes' captions sit 45 below the boxes
    int esquerdaDaCaixa, esquerdaDoCalendario, larguraDoCalendario, alturaDoCalendario;
    int topoDosBotoes, esquerdaVideo, esquerdaFecha, larguraDosBotoes;
    int acimaDoCentro;  // the window stands this far above the screen's centre
};

// The date boxes are 1335 wide, and both layouts leave 105 twips between a box and its calendar
// button: 1800 + 1335 = 3135 against 3240 in the first, 1920 + 1335 = 3255 against 3360 in the
// second.
const Disposicao DoMovimento{5055, 3015, 4575, 330, 240, 840, 1320, 1800, 3240, 360, 330, 1920, 240, 3720, 1095, 200};
const Disposicao DoPeriodo{4575, 2775, 4095, 375, 360, 720, 1200, 1920, 3360, 300, 300, 1800, 120, 3240, 1215, 0};

}  // namespace

// What sets one report of the family apart.
struct RelDocumentos::Membro {
    QString nome;
    QString legenda;
    QString titulo;
    const char* rotuloInicial;  // the names of the date boxes' captions
    const char* rotuloFinal;
    // Only a reference, so it has to name a layout that lives as long as the program.
    const Disposicao& disposicao;
    bool cartas;  // the tables that count
    bool conhecimentos;
    bool reabreBanco;  // the database is opened again as the window loads
    RelDocumentosV::Relatorio saida;
};

namespace {

using Membro = RelDocumentos::Membro;

// The two flags decide which tables existe searches, while saida chooses the report that reads
// them again. They have to agree, or the check and the report would look at different documents.
const Membro Cancelados{QStringLiteral("RelEmbarqueE"), QStringLiteral("Relatório de Transportes"),
                        QStringLiteral("Cancelados"), "LblDataInicial", "LblDataFinal", DoMovimento, true, true,
                        false, RelDocumentosV::Relatorio::Cancelados};
const Membro DoSeguro{QStringLiteral("RelSeguroP"), QStringLiteral("Relatório de Seguro"), QStringLiteral("Por Período"),
                      "LblDataInicial", "LblDataFinal", DoMovimento, true, true, false,
                      RelDocumentosV::Relatorio::Seguro};
const Membro DasCartas{QStringLiteral("RelEmbarquePCF"), QStringLiteral("Relatório de Transportes"),
                       QStringLiteral("Por Período Carta Frete"), "Label3", "Label1", DoPeriodo, true, false, true,
                       RelDocumentosV::Relatorio::Cartas};
const Membro DosConhecimentos{QStringLiteral("RelEmbarquePCN"), QStringLiteral("Relatório de Transportes"),
                              QStringLiteral("Por Período Conhecimento"), "Label3", "Label1", DoPeriodo, false, true,
                              true, RelDocumentosV::Relatorio::Conhecimentos};
const Membro DoPeriodoTodo{QStringLiteral("RelEmbarqueP"), QStringLiteral("Relatório de Transportes"),
                           QStringLiteral("Por Período"), "Label3", "Label1", DoPeriodo, true, true, false,
                           RelDocumentosV::Relatorio::Periodo};

// Hands back a constant of static lifetime, which lets the window keep a reference to it. A value
// without a case of its own ends at the last return and is treated as Cancelados.
const Membro& membroDe(RelDocumentos::Relatorio relatorio) {
    switch (relatorio) {
    case RelDocumentos::Relatorio::Seguro:
        return DoSeguro;
    case RelDocumentos::Relatorio::Cartas:
        return DasCartas;
    case RelDocumentos::Relatorio::Conhecimentos:
        return DosConhecimentos;
    case RelDocumentos::Relatorio::Periodo:
        return DoPeriodoTodo;
    case RelDocumentos::Relatorio::Cancelados:
        break;
    }
    return Cancelados;
}

}  // namespace

QString RelDocumentos::nome(Relatorio relatorio) { return membroDe(relatorio).nome; }

// The base class is built before relatorio_ and membro_ are set, so its arguments are worked out
// from the parameter through static lookups.
RelDocumentos::RelDocumentos(Relatorio relatorio, QWidget* parent)
    : SelecaoRelatorio(nome(relatorio), membroDe(relatorio).legenda, parent),
      relatorio_(relatorio),
      membro_(membroDe(relatorio)) {
    const Disposicao& d = membro_.disposicao;
    ui::setWidthTwips(*this, d.largura);
    ui::setHeightTwips(*this, d.altura);
    Label2 = titulo(membro_.titulo, 240, 240, d.larguraDoTitulo, d.alturaDoTitulo);
    LblDataInicial =
        rotulo(membro_.rotuloInicial, QStringLiteral("Data Inicial.:"), d.esquerdaDoRotulo, d.topoInicial + 45, 1575);
    LblDataFinal =
        rotulo(membro_.rotuloFinal, QStringLiteral("Data Final...:"), d.esquerdaDoRotulo, d.topoFinal + 45, 1575);
    criaDatas(datasDoPeriodo());
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdCalen = calendarioInicial();
    CmdCalen2 = calendarioFinal();
    ui::setGeometryTwips(*TxtDataInicial, d.esquerdaDaCaixa, d.topoInicial, 1335, 330);
    ui::setGeometryTwips(*CmdCalen, d.esquerdaDoCalendario, d.topoInicial, d.larguraDoCalendario,
                         d.alturaDoCalendario);
    ui::setGeometryTwips(*TxtDataFinal, d.esquerdaDaCaixa, d.topoFinal, 1335, 330);
    ui::setGeometryTwips(*CmdCalen2, d.esquerdaDoCalendario, d.topoFinal, d.larguraDoCalendario, d.alturaDoCalendario);
    // The middle position repeats the first one because it belongs to the clearing button, which
    // is hidden below.
    posicionaBotoes(d.topoDosBotoes, {d.esquerdaVideo, d.esquerdaVideo, d.esquerdaFecha});
    // The widths are set after the buttons are placed, and the height they have by then is kept.
    CmdVideo->resize(ui::twipsToPixels(d.larguraDosBotoes), CmdVideo->height());
    CmdFechar->resize(ui::twipsToPixels(d.larguraDosBotoes), CmdFechar->height());
    // Cleared by LimpaCampos only: the window has no clearing button.
    CmdLimpar->hide();
    setFecha(Fecha::NoClique);
    ui::chainTabOrder({TxtDataInicial, TxtDataFinal, CmdVideo, CmdFechar});
}

RelDocumentos::~RelDocumentos() = default;

void RelDocumentos::Form_Load() {
    // The database is reopened before the tables, so that the recordsets are opened on the new
    // connection. Where reabreBanco is false the call is skipped; a failure of either step leaves
    // before the window is centred.
    if (membro_.reabreBanco && !abreBanco()) return;
    if (!abreTabelas([this] { AbreDocumentos(CartaFrete, Conhecimento); })) return;
    centreOnScreen(0, membro_.disposicao.acimaDoCentro);
    TxtDataInicial->setFocus();
}

bool RelDocumentos::existe(const Periodo& periodo) {
    bool achou = false;
    const auto procura = [&](const db::Recordset& linha) {
        // Has to match the test in RelDocumentosV::percorre. If the two drift apart, a report
        // could open with no rows, or a period that has rows could be refused.
        achou = relatorio_ == Relatorio::Cancelados
                    ? CanceladoNoPeriodo(linha, periodo.inicio, periodo.fim)
                    : NaoCancelado(linha) && NoPeriodo(linha, periodo.inicio, periodo.fim);
        return !achou;
    };
    if (membro_.cartas) PercorreDocumentos(CartaFrete, QStringLiteral("CartaFrete6"), procura);
    // Passed over after a hit, which the next row read would overwrite, and for the report of
    // freight letters alone: there a period holding nothing but waybills gives false.
    if (!achou && membro_.conhecimentos) PercorreDocumentos(Conhecimento, QStringLiteral("Conhecimento6"), procura);
    return achou;
}

SelecaoRelatorio::Aviso RelDocumentos::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros neste período.")};
}

void RelDocumentos::mostra(const Periodo&) {
    Session& sessao = Sessao();
    // The report window takes its period from these session fields, not from an argument, so they
    // are written before it is created.
    sessao.DataInicialRelatorio = TxtDataInicial->text();
    sessao.DataFinalRelatorio = TxtDataFinal->text();
    RelDocumentosV relatorio(membro_.saida);
    relatorio.showModal();
}

void RelDocumentos::aposRetorno() { LimpaCampos(); }
