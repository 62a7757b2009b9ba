/*
 * Shows the current account report by group or by history in a window built on SaidaDeConta. The
 * constructor chooses name, title and measures by the kind of report and lays out the header from
 * the stored selection. The overrides then supply the caption, the list lines and the printed
 * copy. Lines and paper both come from the functions of RelatorioContaCorrente, called with the
 * same tipo_ and selecao_, so the two outputs follow the same criteria.
 */
#include "banking/RelContaCorrenteVideo.h"

#include "banking/CabecalhoDaConta.h"
#include "core/Session.h"
#include "platform/ui/Label.h"
#include "platform/ui/Twips.h"

#include <QPalette>

#include <vector>

namespace {

// A column title: white on its colour, over the column it names.
struct Coluna {
    // Both pointers refer to string literals, which last as long as the program; the table that
    // holds them may be a temporary vector.
    const char* nome;
    const char* texto;
    int esquerda;
    int topo;
    int largura;
    QColor cor;
};

const QColor Cinza(128, 128, 128);
const QColor Vermelho(255, 0, 0);
const QColor Azul(0, 0, 255);
const QColor AzulEscuro(0, 0, 128);

}  // namespace

QString TituloDoRelatorioCC(TipoRelatorioCC tipo) {
    return tipo == TipoRelatorioCC::Grupo ? QStringLiteral("Relatório de Conta Corrente por Grupo")
                                          : QStringLiteral("Relatório Conta Corrente por Histórico");
}

// The criteria are moved into selecao_, so the body and criaCabecalho must read the member: the
// parameter has been emptied by then.
RelContaCorrenteVideo::RelContaCorrenteVideo(TipoRelatorioCC tipo, SelecaoContaCorrente selecao, QWidget* parent)
    : SaidaDeConta(tipo == TipoRelatorioCC::Grupo ? QStringLiteral("RelGrupoCCVideo") : QStringLiteral("RelHistoricoCCVideo"),
                   TituloDoRelatorioCC(tipo),
                   tipo == TipoRelatorioCC::Grupo ? Medidas{10110, 7215, 9915, 3840, 855} : Medidas{8295, 7215, 8055, 2880, 855},
                   parent),
      tipo_(tipo), selecao_(std::move(selecao)) {
    criaCabecalho();
}

RelContaCorrenteVideo::~RelContaCorrenteVideo() = default;

// The account on the top line, and the titles of the two lines of an entry.
void RelContaCorrenteVideo::criaCabecalho() {
    const bool grupo = tipo_ == TipoRelatorioCC::Grupo;
    rotuloDaSaida("Label11", grupo ? QStringLiteral("Banco...:") : QStringLiteral("Banco.:"), 11.25, grupo ? 480 : 120, 120,
           grupo ? 1215 : 975);
    LblBanco = rotuloDaSaida("LblBanco", selecao_.banco, 12, grupo ? 1680 : 1080, 120, 615);
    rotuloDaSaida("Label12", QStringLiteral("Agência.:"), 11.25, grupo ? 2760 : 1800, 120, 1215);
    LblAgencia = rotuloDaSaida("LblAgencia", selecao_.agencia, 12, grupo ? 3960 : 3000, 120, 1635);
    rotuloDaSaida("Label13", grupo ? QStringLiteral("Conta.....:") : QStringLiteral("Conta.:"), 11.25, grupo ? 6090 : 4800,
           120, grupo ? 1500 : 975);
    LblConta = rotuloDaSaida("LblConta", selecao_.conta, 12, grupo ? 7590 : 5760, 120, 2355);
    // Positions and widths are in twips. In both layouts the second line ends where the first
    // does: by group 8415 + 1620 and 1380 + 8655 both give 10035, by history 5880 + 2295 and 1380
    // + 6795 both give 8175. A width changed on one line needs its match on the other. The history
    // layout has no Historico column, as each history is named in a heading above its entries.
    const std::vector<Coluna> colunas =
        grupo ? std::vector<Coluna>{{"Label2", "Data", 120, 600, 1275, Cinza},
                                    {"Label4", "Historico", 1380, 600, 3450, AzulEscuro},
                                    {"Label5", "Débito", 4815, 600, 1815, Vermelho},
                                    {"Label6", "Crédito", 6615, 600, 1800, Azul},
                                    {"Label7", "Extrato", 8415, 600, 1620, AzulEscuro},
                                    {"Label3", "Número", 120, 840, 1275, AzulEscuro},
                                    {"Label8", "Observações", 1380, 840, 8655, Cinza}}
              : std::vector<Coluna>{{"Label2", "Data", 120, 600, 1275, Cinza},
                                    {"Label5", "Débito", 1380, 600, 2235, Vermelho},
                                    {"Label6", "Crédito", 3600, 600, 2280, Azul},
                                    {"Label7", "Extrato", 5880, 600, 2295, AzulEscuro},
                                    {"Label3", "Número", 120, 840, 1275, AzulEscuro},
                                    {"Label8", "Observações", 1380, 840, 6795, Cinza}};
    for (const Coluna& c : colunas) {
        ui::Label* titulo = rotuloDaSaida(c.nome, QString::fromUtf8(c.texto), 9, c.esquerda, c.topo, c.largura);
        // The height is set here because rotuloDaSaida takes none. With 255 the first line of
        // titles ends at 855 and overlaps the second, at 840, by 15, leaving no gap between them.
        ui::setGeometryTwips(*titulo, c.esquerda, c.topo, c.largura, 255);
        titulo->setAlignment(Qt::AlignCenter);
        // A label does not paint its own background by default; without this the Window colour set
        // below would not show.
        titulo->setAutoFillBackground(true);
        QPalette cores = titulo->palette();
        cores.setColor(QPalette::Window, c.cor);
        cores.setColor(QPalette::WindowText, Qt::white);
        titulo->setPalette(cores);
    }
}

void RelContaCorrenteVideo::preparaJanela() {
    const QString periodo = DataDaConta(selecao_.inicio) + QStringLiteral(" à ") + DataDaConta(selecao_.fim) +
                            QStringLiteral(".");
    setWindowTitle(tipo_ == TipoRelatorioCC::Grupo ? QStringLiteral("Relatório de Conta Corrente por Grupo. Período ") + periodo
                                                   : QStringLiteral("Relatório Conta Corrente por Histórico. Período de ") + periodo);
}

QStringList RelContaCorrenteVideo::linhasDaLista() { return LinhasDoRelatorioCC(Sessao().BancoDados, tipo_, selecao_); }

// The table is walked again for the paper, so an entry recorded after the list was filled can be
// printed without being in the list.
void RelContaCorrenteVideo::imprimeRelatorio(print::Printer& impressora) {
    ImprimeRelatorioCC(impressora, Sessao().BancoDados, tipo_, selecao_);
}
