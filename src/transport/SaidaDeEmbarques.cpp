/*
 * Shows and prints the documents of a period for a family of reports that differ only in membro_,
 * which supplies the document kinds, the filter, the captions and some of the widths. percorre
 * opens the tables and hands each row that passes the filter to a visitor; the list and the
 * printout each bring a visitor that adds up the figures and writes the lines. The period is read
 * from the session at each walk. Amounts are summed as kilos times rate and divided by 1000 only
 * in the total lines.
 */
#include "transport/SaidaDeEmbarques.h"

#include "core/Formatacao.h"
#include "core/Session.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "shell/LinhaDeRelatorio.h"
#include "shell/PaginaDeRelatorio.h"
#include "transport/DocumentosDoRelatorio.h"

#include <QFont>
#include <utility>

using namespace relatorio;

namespace {

// figuras rounds to the decimals of Peso and Taxa, so these patterns and that rounding have to
// change together.
const QString Peso = QStringLiteral("##,###0");
const QString Taxa = QStringLiteral("##,###0.00");
const QString Total = QStringLiteral("##,###,###,##0.00");

SaidaRelatorio::Config configuracao(const char* nome, const QString& trabalho) {
    SaidaRelatorio::Config c;
    c.nome = QString::fromLatin1(nome);
    c.trabalho = trabalho;
    return c;
}

// The figures of a cancelled document as its cells show them.
struct Figuras {
    double peso;
    // Both freights are rates per thousand kilos, not amounts; a row's amount exists only once it
    // is multiplied by the weight.
    double empresa;
    double motorista;
};

// Applied to each row that the filter lets through, cancelled or not. Rounding before the
// multiplication keeps the totals in line with the weights and rates the reader sees.
Figuras figuras(const CamposDoDocumento& campos, const db::Recordset& linha) {
    return {ComoMostrado(linha[QString::fromLatin1(campos.peso)].toDouble(), 0),
            ComoMostrado(linha[QString::fromLatin1(campos.freteEmpresa)].toDouble(), 2),
            ComoMostrado(linha[QString::fromLatin1(campos.freteMotorista)].toDouble(), 2)};
}

QString nome(const db::Recordset& linha, const char* campo) {
    return CelulaTexto(FormataCampo(linha[QString::fromLatin1(campo)].value()), 20);
}

QString taxa(const db::Recordset& linha, const char* campo) {
    return CelulaNumero(linha[QString::fromLatin1(campo)].value(), Taxa, 11);
}

// The row is built in two halves so that the printout can put the driver's rate between them; the
// list joins them directly.
QString inicioDaLinha(const CamposDoDocumento& campos, const db::Recordset& linha) {
    return Linha({linha["Data"].toDate().toString(QStringLiteral("dd/MM")), CelulaDoDocumento(linha, campos, true),
                  CelulaNumero(linha[QString::fromLatin1(campos.peso)].value(), Peso, 6),
                  taxa(linha, campos.freteEmpresa)});
}

QString fimDaLinha(const CamposDoDocumento& campos, const db::Recordset& linha) {
    return Linha({nome(linha, campos.nomeOrigem), nome(linha, campos.nomeDestino), nome(linha, "DescProduto")});
}

QString registros(int contagem) {
    return QStringLiteral(" TOTAL PERÍODO >>>  ") + CelulaNumero(contagem, Peso, 6) + QStringLiteral("  REGISTROS");
}

}  // namespace

// The base reads the name and the job before membro is moved into membro_, so the body may use
// only membro_.
SaidaDeEmbarques::SaidaDeEmbarques(Membro membro, QWidget* parent)
    : SaidaRelatorio(configuracao(membro.nome, membro.trabalho), parent), membro_(std::move(membro)) {
    ui::setWidthTwips(*this, 11865);
    ui::setHeightTwips(*this, 6255);
    const struct {
        const char* texto;
        int esquerda, largura;
        double pontos;
    } titulos[] = {{"Data", 120, 735, 9},
                   {"", 840, 1275, 11.25},
                   {"Peso", 2115, 945, 11.25},
                   {"Valor", 3060, 1470, 11.25},
                   {"Origem/Remetente", 4530, 2415, 9},
                   {"Destino/Destinatário", 6930, 2445, 9},
                   {"Produto  ", 9360, 2415, 9}};
    // The bound has to match the rows of titulos and must not exceed the size of Lbls.
    for (int i = 0; i < 7; ++i) {
        Lbls[i] = new ui::Label(this);
        Lbls[i]->setObjectName(QStringLiteral("Lbls_%1").arg(i));
        // The second title is left blank in the table because each report names its own document
        // number. The texts hold accented letters, hence fromUtf8 and not fromLatin1.
        Lbls[i]->setText(i == 1 ? membro_.numero : QString::fromUtf8(titulos[i].texto));
        Lbls[i]->setFont(QFont(QStringLiteral("Courier New"), titulos[i].pontos, QFont::Bold));
        ui::setGeometryTwips(*Lbls[i], titulos[i].esquerda, 120, titulos[i].largura, 255);
    }
    LstDescricao = lista();
    ui::setGeometryTwips(*LstDescricao, 120, 360, 11655, 4755);
    cmdImprimir = botaoImprimir();
    ui::setGeometryTwips(*cmdImprimir, 4920, 5280, 975, 855);
    cmdVoltar = botaoVoltar();
    ui::setGeometryTwips(*cmdVoltar, 6000, 5280, 975, 855);
}

SaidaDeEmbarques::~SaidaDeEmbarques() = default;

void SaidaDeEmbarques::preparaJanela() {
    const Session& sessao = Sessao();
    setWindowTitle(membro_.legenda + QStringLiteral(" Período de ") + sessao.DataInicialRelatorio +
                   QStringLiteral(" a ") + sessao.DataFinalRelatorio + u'.');
}

void SaidaDeEmbarques::percorre(const Visita& visita) {
    const QDate inicio = br::parseDate(Sessao().DataInicialRelatorio).value_or(QDate());
    const QDate fim = br::parseDate(Sessao().DataFinalRelatorio).value_or(QDate());
    // Each walk opens its tables anew, so printing does not depend on where the list stopped
    // reading. They stay in tabelas_ until the next walk.
    tabelas_.clear();
    for (const CamposDoDocumento* campos : membro_.documentos) {
        tabelas_.push_back(Sessao().BancoDados.openTable(QString::fromLatin1(campos->tabela)));
        PercorreDocumentos(tabelas_.back(), QString(), [&](const db::Recordset& linha) {
            if (membro_.filtro(linha, inicio, fim)) visita(*campos, linha);
            // The walk goes on to the end whether or not the filter took the row.
            return true;
        });
    }
}

QStringList SaidaDeEmbarques::linhasDaLista() {
    QStringList linhas;
    double peso = 0, empresa = 0;
    percorre([&](const CamposDoDocumento& campos, const db::Recordset& linha) {
        const Figuras f = figuras(campos, linha);
        peso += f.peso;
        // Kilos times a rate per tonne: 12,500 kg at 80.00 adds 1,000,000, which the total line
        // divides by 1000 and shows as 1.000,00.
        empresa += f.peso * f.empresa;
        linhas << Linha({inicioDaLinha(campos, linha), fimDaLinha(campos, linha)});
    });
    // Taken before the blank line and the totals are appended, while the list still holds exactly
    // one line per document.
    const int contagem = int(linhas.size());
    linhas << QString();
    // The gap shrinks by the length of the unit text, so the two together fill 22 characters and
    // the amount keeps its column: a unit of 4 characters is followed by 18 blanks.
    linhas << registros(contagem) + QString(19, u' ') + CelulaNumero(peso, QStringLiteral("#,###,###,###0"), 13) +
                  membro_.quilos + QString(19 - membro_.quilos.size() + 3, u' ') +
                  (QStringLiteral("R$ ") + FormataCampo(empresa / 1000, Total)).rightJustified(16, u' ');
    linhas << QString(108, u'-');
    return linhas;
}

void SaidaDeEmbarques::imprimeRelatorio(print::Printer& impressora) {
    // Three characters fewer of hyphens make room for the signs, so the mark is as wide as the
    // other rules.
    PaginaDeRelatorio pagina(impressora, {QString(membro_.tracos - 3, u'-') + QStringLiteral(">>>")}, [&] { ImprimeCabecalho(pagina); });
    pagina.inicia();
    double peso = 0, empresa = 0, motorista = 0;
    int contagem = 0;
    percorre([&](const CamposDoDocumento& campos, const db::Recordset& linha) {
        const Figuras f = figuras(campos, linha);
        peso += f.peso;
        empresa += f.peso * f.empresa;
        motorista += f.peso * f.motorista;
        pagina.linhaTestadaAntes(
            Linha({inicioDaLinha(campos, linha), taxa(linha, campos.freteMotorista), fimDaLinha(campos, linha)}));
        // Counted here because the lines go straight to the page and there is no list to measure.
        ++contagem;
    });
    pagina.linhaTestadaAntes(QString());
    // Laid out as on screen but tighter, with the unit and its gap filling 8 characters, to make
    // room for the driver's total beside the company's.
    pagina.linhaTestadaAntes(registros(contagem) + QString(5, u' ') +
                             CelulaNumero(peso, QStringLiteral("#,###,###,###0"), 13) + membro_.quilos +
                             QString(5 - membro_.quilos.size() + 3, u' ') +
                             (QStringLiteral("Emp-> R$ ") + FormataCampo(empresa / 1000, Total)).rightJustified(22, u' ') +
                             QString(5, u' ') +
                             (QStringLiteral("Mot-> R$ ") + FormataCampo(motorista / 1000, Total)).rightJustified(22, u' '));
    pagina.linhaTestadaAntes(QString(membro_.tracos, u'-'));
}

void SaidaDeEmbarques::ImprimeCabecalho(PaginaDeRelatorio& pagina) {
    print::Printer& p = pagina.impressora();
    const Session& sessao = Sessao();
    const QString tracos(membro_.tracos, u'-');
    p.setOrientation(print::Orientation::Portrait);
    pagina.titulo(QStringLiteral("Times Roman"), sessao.MsgTitulo);
    // The title has its own typeface, so the fixed-pitch font the columns rely on is chosen after
    // it.
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(8);
    p.printAt(1, membro_.titulo, print::Printer::Then::EndLine);
    // One line for the period, date, user, time and page. The user's column comes from membro_,
    // and the texts around it stay where they are.
    pagina.colunas({{1, QStringLiteral("Período de ") + sessao.DataInicialRelatorio + QStringLiteral(" a ") +
                            sessao.DataFinalRelatorio + u'.'},
                    {49, QStringLiteral("Data.: ") + br::formatDate(Clock::today())},
                    {membro_.colunaUsuario, QStringLiteral("Usuario: ") + sessao.UsuarioAtual},
                    {80, Clock::now().time().toString(QStringLiteral("HH:mm:ss"))},
                    {106, QStringLiteral("Página.: ") + QString::number(p.page())}});
    p.print(tracos);
    // The driver's rate has a title here and none on screen, matching the extra cell in the
    // printed rows.
    pagina.colunas({{2, QStringLiteral("Data")},
                    {10, QStringLiteral("CF/CON")},
                    {21, QStringLiteral("Peso")},
                    {32, QStringLiteral("Valor")},
                    {45, QStringLiteral("Valor Mot")},
                    {58, QStringLiteral("Origem / Remetente")},
                    {membro_.colunaDestino, QStringLiteral("Destino / Destinatário")},
                    {105, QStringLiteral("Produto")}});
    p.print(tracos);
}
