/*
 * Turns the documents of a period into a gapless run of numbers, on screen and on paper.
 * numerosDoPeriodo reads one kind into a map sorted by number; MontaRelatorio walks each map from
 * its lowest to its highest number, hands every line to a callback and counts what it met. The
 * list collects those lines and the printer writes them, so both follow the same rules. The period
 * comes from the session, which must hold both dates before the window is prepared or a walk
 * starts.
 */
#include "transport/RelCartaConhV.h"

#include "core/Formatacao.h"
#include "core/Session.h"
#include "platform/db/FirstRow.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "shell/PaginaDeRelatorio.h"
#include "transport/DocumentosDoRelatorio.h"

#include <QFont>
#include <cmath>

namespace {

SaidaRelatorio::Config configDaNumeracao() {
    SaidaRelatorio::Config c;
    c.nome = QStringLiteral("RelCartaConhV");
    c.trabalho = QStringLiteral("Relatório de Carta Frete e Conhecimento por Numeração");
    return c;
}

ui::Label* titulo(QWidget* pai, const char* nome, const QString& texto, int esquerda, int largura) {
    auto* r = new ui::Label(pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setText(texto);
    r->setFont(QFont(QStringLiteral("Courier New"), 9, QFont::Bold));
    ui::setGeometryTwips(*r, esquerda, 120, largura, 255);
    return r;
}

// A text that is no date gives a null QDate instead of an error.
QDate dataDoRelatorio(const QString& texto) { return br::parseDate(texto).value_or(QDate()); }

// The caption a walk replaced comes back however the walk ends.
class LegendaRestaurada {
public:
    // Copies the caption at construction, so it must be created before the first change. It keeps
    // a reference, so the window has to outlive it.
    explicit LegendaRestaurada(QWidget& janela) : janela_(janela), antes_(janela.windowTitle()) {}
    ~LegendaRestaurada() { janela_.setWindowTitle(antes_); }
    LegendaRestaurada(const LegendaRestaurada&) = delete;
    LegendaRestaurada& operator=(const LegendaRestaurada&) = delete;

private:
    QWidget& janela_;
    QString antes_;
};

const QString Regra = QString(96, u'-');

}  // namespace

RelCartaConhV::RelCartaConhV(QWidget& selecao, QWidget* parent)
    : SaidaRelatorio(configDaNumeracao(), parent), selecao_(selecao) {
    Label6 = titulo(this, "Label6", QStringLiteral("CF/CON"), 120, 1155);
    Label3 = titulo(this, "Label3", QStringLiteral("Data"), 1260, 1395);
    Label8 = titulo(this, "Label8", QStringLiteral("Cliente"), 2640, 6150);
    LstDescricao = lista();
    cmdImprimir = botaoImprimir();
    cmdVoltar = botaoVoltar();
    dispoe({8895, 6255, 360, 8655, 4755, 3360, 5280, 975, 855, 4440});
}

RelCartaConhV::~RelCartaConhV() = default;

void RelCartaConhV::preparaJanela() {
    const Session& sessao = Sessao();
    setWindowTitle(QStringLiteral("Reletório de Carta Frete e Conhecimento por Numeração. Período de ") +
                   sessao.DataInicialRelatorio + QStringLiteral(" a ") + sessao.DataFinalRelatorio + u'.');
}

// Numbers that are no numbers take no part in the walk: they have no place
// between the lowest and the highest.
RelCartaConhV::Numeros RelCartaConhV::numerosDoPeriodo(const CamposDoDocumento& campos) {
    const QString tabela = QString::fromLatin1(campos.tabela);
    const QString numero = QString::fromLatin1(campos.numero);
    // Cancelled documents are not filtered out, so their numbers count as issued. Sorting by
    // number and then by date brings the earliest document of a repeated number first, which is
    // what lets try_emplace below keep it.
    db::Recordset linhas = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE Data >= ? AND Data <= ? ORDER BY %2, Data").arg(tabela, numero),
        {dataDoRelatorio(Sessao().DataInicialRelatorio), dataDoRelatorio(Sessao().DataFinalRelatorio)});
    Numeros numeros;
    for (db::moveFirstIfAny(linhas); !linhas.eof(); linhas.moveNext()) {
        bool ehNumero = false;
        const qint64 n = linhas[numero].toString().trimmed().toLongLong(&ehNumero);
        if (!ehNumero) continue;
        // A number already in the map stays as it was: with 120 dated the 3rd and again the 9th,
        // the document of the 3rd is kept.
        numeros.try_emplace(n, Documento{linhas["Data"].toDate(),
                                         FormataCampo(linhas[QString::fromLatin1(campos.origem)].value(),
                                                      QStringLiteral("0000")),
                                         linhas[QString::fromLatin1(campos.nomeOrigem)].toString()});
    }
    return numeros;
}

RelCartaConhV::Contagem RelCartaConhV::MontaRelatorio(QWidget& legenda, const QString& acao,
                                                      const std::function<void(const QString&)>& linha) {
    LegendaRestaurada restaurada(legenda);
    legenda.setWindowTitle(QStringLiteral("Relatório [") + acao + QStringLiteral("...]"));
    const Numeros cartas = numerosDoPeriodo(CamposDaCarta);
    const Numeros conhecimentos = numerosDoPeriodo(CamposDoConhecimento);
    qint64 m = 0;
    // m counts the numbers to walk, gaps included: letters 10 to 14 and waybills 100 to 102 give 5
    // + 3 = 8. An empty map is passed over because it has no first or last element to read.
    for (const Numeros* numeros : {&cartas, &conhecimentos})
        if (!numeros->empty()) m += numeros->rbegin()->first - numeros->begin()->first + 1;
    Contagem contagem;
    qint64 percorridos = 0;
    for (const CamposDoDocumento* campos : {&CamposDaCarta, &CamposDoConhecimento}) {
        // The kind is told by the address of the constant, so campos must point at CamposDaCarta
        // itself and not at a copy.
        const Numeros& numeros = campos == &CamposDaCarta ? cartas : conhecimentos;
        if (numeros.empty()) continue;
        const QString naoEmitido = campos == &CamposDaCarta ? QStringLiteral("Carta Frete não emitida")
                                                             : QStringLiteral("Conhecimento não emitido");
        // Takes each value in the range, held or not: with 10 and 12 in the map, 11 gives a line
        // marked as not issued, and this kind adds 2 to emitidos and 1 to naoEmitidos.
        for (qint64 n = numeros.begin()->first; n <= numeros.rbegin()->first; ++n) {
            const QString numero = QString::fromLatin1(campos->prefixo) +
                                   QString::number(n).rightJustified(campos->digitos, u'0') + QStringLiteral(" | ");
            const auto documento = numeros.find(n);
            if (documento == numeros.end()) {
                ++contagem.naoEmitidos;
                linha(numero + QString(10, u' ') + QStringLiteral(" | ") + naoEmitido);
            } else {
                ++contagem.emitidos;
                linha(numero + br::formatDate(documento->second.data) + QStringLiteral(" | ") +
                      documento->second.cliente + QStringLiteral(" - ") + documento->second.nome);
            }
            // m cannot be zero here, since a kind reaches this loop only with a number in its map.
            // The product is a double, so the division keeps its fraction; the second of 8 numbers
            // gives 25.
            const double p = double(++percorridos) * 100 / double(m);
            const QString progresso = QStringLiteral("Relatório [") + acao + u' ' +
                                      FormataCampo(p, QStringLiteral("##0")) + QStringLiteral(" % de ") +
                                      QString::number(m) + QStringLiteral(". Aguarde...]");
            // The percentage is shown whole, so in a long run many numbers share one text; the
            // caption is set only when that text changes.
            if (legenda.windowTitle() != progresso) legenda.setWindowTitle(progresso);
        }
    }
    return contagem;
}

QStringList RelCartaConhV::totais(const Contagem& contagem) {
    const auto total = [](const char* rotulo, int valor) {
        return QString::fromUtf8(rotulo) + FormataCampo(valor, QStringLiteral("##,###,###0")).rightJustified(12, u' ');
    };
    // The three labels are all 20 characters long and the values are padded to 12, so the figures
    // end in one column. A longer value is not cut.
    return {total("Total Emitido.....: ", contagem.emitidos), total("Total não Emitido.: ", contagem.naoEmitidos),
            total("Total Geral.......: ", contagem.emitidos + contagem.naoEmitidos)};
}

QStringList RelCartaConhV::linhasDaLista() {
    QStringList linhas;
    const Contagem contagem =
        MontaRelatorio(selecao_, QStringLiteral("Processando"), [&](const QString& linha) { linhas << linha; });
    linhas << QString(79, u'-') << totais(contagem) << QString(79, u'-');
    return linhas;
}

// The closing lines take no page test, yet none is lost below the page.
void RelCartaConhV::imprimeRelatorio(print::Printer& impressora) {
    // The callback refers to pagina itself, so the page object must live until the last line is
    // written.
    PaginaDeRelatorio pagina(impressora, {QString(97, u'-')}, [&] { ImprimeCabecalho(pagina); });
    pagina.inicia();
    // Reads the tables again instead of reusing the list, so the paper shows the documents as they
    // stand when it is printed.
    const Contagem contagem = MontaRelatorio(*this, QStringLiteral("Imprimindo"),
                                             [&](const QString& linha) { pagina.linhaTestadaDepois(linha); });
    pagina.linha(Regra);
    for (const QString& total : totais(contagem)) pagina.linha(total);
    pagina.linha(Regra);
}

void RelCartaConhV::ImprimeCabecalho(PaginaDeRelatorio& pagina) {
    print::Printer& p = pagina.impressora();
    const Session& sessao = Sessao();
    p.setOrientation(print::Orientation::Portrait);
    p.endLine();
    p.endLine();
    // The firm's trade name, about the middle of an 80-column line.
    const QString firma = QStringLiteral("Quimbera");
    p.setFontName(QStringLiteral("Times Roman"));
    p.setFontSize(16);
    // Half the length of the name is taken from column 40: eight letters give 40 - 4 = 36.
    p.printAt(int(std::nearbyint(40 - firma.size() / 2.0)), firma, print::Printer::Then::EndLine);
    p.endLine();
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    p.printAt(1, QStringLiteral("Relatório de Carta Frete a Conhecimento por Numeração."));
    p.printAt(60, Clock::now().time().toString(QStringLiteral("HH:mm:ss")), print::Printer::Then::EndLine);
    p.printAt(1, QStringLiteral("Período de ") + sessao.DataInicialRelatorio + QStringLiteral(" a ") +
                     sessao.DataFinalRelatorio + u'.');
    p.printAt(45, QStringLiteral("Data.: ") + br::formatDate(Clock::today()));
    p.printAt(80, QStringLiteral("Página.: ") + QString::number(p.page()), print::Printer::Then::EndLine);
    p.print(Regra);
    pagina.colunas({{2, QStringLiteral("CF/CON")}, {17, QStringLiteral("Data")}, {55, QStringLiteral("Cliente")}});
    p.print(Regra);
}
