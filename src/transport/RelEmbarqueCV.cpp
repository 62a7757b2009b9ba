#include "transport/RelEmbarqueCV.h"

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
#include "transport/FichaDoCliente.h"

#include <QFont>
#include <QPalette>

using namespace relatorio;

namespace {

const QString Peso = QStringLiteral("##,###0");
const QString Taxa = QStringLiteral("###,##0.00");
const QString Tracos(135, u'-');

SaidaRelatorio::Config configDoCliente() {
    SaidaRelatorio::Config c;
    c.nome = QStringLiteral("RelEmbarqueCV");
    c.lista = QStringLiteral("LstDados");
    c.trabalho = QStringLiteral("Relatório de Embarque por Cliente");
    return c;
}

ui::Label* rotulo(QWidget* pai, const QString& nome, const QString& texto, QRect twips, double pontos, QColor fundo,
                  QColor letra) {
    auto* r = new ui::Label(pai);
    r->setObjectName(nome);
    r->setText(texto);
    r->setFont(QFont(QStringLiteral("Courier New"), pontos, QFont::Bold));
    r->setAutoFillBackground(true);
    QPalette cores = r->palette();
    cores.setColor(QPalette::Window, fundo);
    cores.setColor(QPalette::WindowText, letra);
    r->setPalette(cores);
    ui::setGeometryTwips(*r, twips.x(), twips.y(), twips.width(), twips.height());
    return r;
}

// Weight and rate as their cells show them.
struct Figuras {
    double peso;
    double taxa;
};

Figuras figuras(const CamposDoDocumento& campos, const db::Recordset& linha) {
    return {ComoMostrado(linha[QString::fromLatin1(campos.peso)].toDouble(), 0),
            ComoMostrado(linha[QString::fromLatin1(campos.freteEmpresa)].toDouble(), 2)};
}

// The cells up to the rate, the same on screen and on paper.
QString inicio(const CamposDoDocumento& campos, const db::Recordset& linha) {
    return Linha({linha["Data"].toDate().toString(QStringLiteral("dd/MM")), CelulaTexto(linha["Veiculo"].toString(), 7),
                  CelulaDireita(linha["NotaFiscal"].toString(), 10),
                  QString::fromLatin1(campos.prefixo) + linha[QString::fromLatin1(campos.numero)].toString(),
                  CelulaNumero(linha[QString::fromLatin1(campos.peso)].value(), Peso, 6),
                  CelulaNumero(linha[QString::fromLatin1(campos.freteEmpresa)].value(), Taxa, 10)});
}

// The pickup place goes through the "&" format, so an empty one shows 0.
QString locais(const CamposDoDocumento& campos, const db::Recordset& linha, int largura) {
    return Linha({CelulaTexto(FormataCampo(linha[QString::fromLatin1(campos.localColeta)].value(), QStringLiteral("&")),
                              largura),
                  CelulaTexto(linha[QString::fromLatin1(campos.localEntrega)].toString(), largura)});
}

QString periodo(const QDate& inicio, const QDate& fim) {
    return br::formatDate(inicio) + QStringLiteral(" a ") + br::formatDate(fim) + u'.';
}

}  // namespace

RelEmbarqueCV::RelEmbarqueCV(QWidget* parent) : SaidaRelatorio(configDoCliente(), parent) {
    ui::setWidthTwips(*this, 11865);
    ui::setHeightTwips(*this, 7095);
    const QColor branco(255, 255, 255), preto(0, 0, 0), marinho(0, 0, 128), azul(0, 0, 192), verde(0, 128, 0);
    Lbls[0] = rotulo(this, "Lbls_0", QStringLiteral(" Origem..:"), {120, 120, 1455, 255}, 11.25, marinho, branco);
    lblOrigem = rotulo(this, "lblOrigem", QString(), {1560, 120, 10215, 255}, 11.25, branco, preto);
    Lbls[1] = rotulo(this, "Lbls_1", QStringLiteral(" Destino.:"), {120, 480, 1455, 255}, 11.25, marinho, branco);
    lblDestino = rotulo(this, "lblDestino", QString(), {1560, 480, 10215, 255}, 11.25, branco, preto);
    const struct {
        const char* texto;
        int esquerda, largura;
        double pontos;
    } titulos[] = {{"Data", 120, 735, 9},         {"Placa", 840, 1065, 9},     {"Nota Fiscal", 1905, 1335, 9},
                   {"CF/CON", 3240, 1275, 11.25}, {"Peso", 4515, 975, 11.25},  {"Valor", 5490, 1350, 11.25},
                   {"Coleta", 6840, 2415, 11.25}, {"Entrega", 9240, 2535, 11.25}};
    for (int i = 0; i < 8; ++i)
        Lbls[i + 2] = rotulo(this, QStringLiteral("Lbls_%1").arg(i + 2), QString::fromUtf8(titulos[i].texto),
                             {titulos[i].esquerda, 960, titulos[i].largura, 255}, titulos[i].pontos,
                             i % 2 == 0 ? azul : verde, branco);
    LstDados = lista();
    ui::setGeometryTwips(*LstDados, 120, 1200, 11655, 4755);
    cmdImprimir = botaoImprimir();
    ui::setGeometryTwips(*cmdImprimir, 4920, 6120, 975, 855);
    cmdVoltar = botaoVoltar();
    ui::setGeometryTwips(*cmdVoltar, 6000, 6120, 975, 855);
}

RelEmbarqueCV::~RelEmbarqueCV() = default;

void RelEmbarqueCV::guarda(const QString& origem, const QString& destino, const QDate& inicio, const QDate& fim) {
    origem_ = origem;
    destino_ = destino;
    inicio_ = inicio;
    fim_ = fim;
}

void RelEmbarqueCV::Abre(const QString& origem, const QString& destino, const QDate& inicio, const QDate& fim) {
    guarda(origem, destino, inicio, fim);
    showModal();
}

void RelEmbarqueCV::Imprime(const QString& origem, const QString& destino, const QDate& inicio, const QDate& fim) {
    guarda(origem, destino, inicio, fim);
    imprime();
}

// The list and every print run read the tables as they are then.
void RelEmbarqueCV::abre() {
    Clientes = Sessao().BancoDados.openTable(QStringLiteral("Clientes"));
    AbreDocumentos(CartaFrete, Conhecimento);
}

void RelEmbarqueCV::preparaJanela() {
    setWindowTitle(QStringLiteral("Relatório de Embarque por Cliente. Período de ") + periodo(inicio_, fim_));
}

// Letters first, each kind by date; the customers on the side each document names them.
void RelEmbarqueCV::percorre(const Visita& visita) {
    for (const CamposDoDocumento* campos : {&CamposDaCarta, &CamposDoConhecimento}) {
        db::Recordset& tabela = campos == &CamposDaCarta ? CartaFrete : Conhecimento;
        PercorreDocumentos(tabela, QString::fromLatin1(campos->tabela) + u'2', [&](const db::Recordset& linha) {
            if (NaoCancelado(linha) && NoPeriodo(linha, inicio_, fim_) &&
                DoCliente(linha, *campos, campos->origem, origem_) &&
                DoCliente(linha, *campos, campos->destino, destino_))
                visita(*campos, linha);
            return true;
        });
    }
}

QStringList RelEmbarqueCV::linhasDaLista() {
    abre();
    QStringList linhas;
    double peso = 0, valor = 0;
    percorre([&](const CamposDoDocumento& campos, const db::Recordset& linha) {
        const Figuras f = figuras(campos, linha);
        peso += f.peso;
        valor += f.peso * f.taxa;
        linhas << Linha({inicio(campos, linha), locais(campos, linha, 20)});
    });
    const QString origem = NomeDoCliente(Clientes, origem_);
    const QString destino = NomeDoCliente(Clientes, destino_);
    lblOrigem->setText(origem.isEmpty() ? QString() : u' ' + origem);
    lblDestino->setText(destino.isEmpty() ? QString() : u' ' + destino);
    const qsizetype registros = linhas.size();
    linhas << QString();
    linhas << QStringLiteral(" Total Registro.: ") + QString::number(registros).rightJustified(10, u' ') +
                  QString(10, u' ') + QStringLiteral("Total Peso..: ") + CelulaNumero(peso, Peso, 12) +
                  QStringLiteral(" Kgs") + QString(10, u' ') + QStringLiteral("Valor Total.: ") +
                  CelulaNumero(valor / 1000, QStringLiteral("##,###,##0.00"), 15);
    linhas << QString(108, u'-');
    return linhas;
}

// The ICMS cell is empty where the document has none, and adds nothing then.
void RelEmbarqueCV::imprimeRelatorio(print::Printer& impressora) {
    PaginaDeRelatorio pagina(impressora, {QString(132, u'-') + QStringLiteral(">>>")},
                             [&] { ImprimeCabecalho(pagina); });
    abre();
    pagina.inicia();
    double peso = 0, valor = 0, icms = 0;
    percorre([&](const CamposDoDocumento& campos, const db::Recordset& linha) {
        const Figuras f = figuras(campos, linha);
        peso += f.peso;
        valor += f.peso * f.taxa;
        const db::Field campoIcms = linha["Icms"];
        if (!campoIcms.isNull()) icms += ComoMostrado(campoIcms.toDouble(), 2);
        const QString celulaIcms =
            campoIcms.isNull() ? QString(6, u' ') : CelulaNumero(campoIcms.value(), QStringLiteral("##,###,##0.00"), 6);
        pagina.linhaTestadaDepois(Linha({inicio(campos, linha), celulaIcms, locais(campos, linha, 29)}));
    });
    pagina.linhaTestadaDepois(QString());
    const QString totalPeso = QStringLiteral("Total de Peso.: ") + CelulaNumero(peso, Peso, 12);
    const QString totalValor =
        QStringLiteral("Valor Total.: ") + CelulaNumero(valor / 1000, QStringLiteral("##,###0.00"), 15);
    pagina.linhaTestadaDepois(totalPeso.leftJustified(39, u' ') + totalValor.leftJustified(40, u' ') +
                              QStringLiteral("Total de ICMS.: ") +
                              CelulaNumero(icms, QStringLiteral("##,###0.00"), 12));
    pagina.linhaTestadaDepois(Tracos);
}

// The first page carries both customers' cards and the user; the pages
// after it name the customers in one line each.
void RelEmbarqueCV::ImprimeCabecalho(PaginaDeRelatorio& pagina) {
    print::Printer& p = pagina.impressora();
    const Session& sessao = Sessao();
    const bool primeira = p.page() == 1;
    p.setOrientation(print::Orientation::Landscape);
    p.setFontBold(false);
    pagina.titulo(QStringLiteral("Times New Roman"), sessao.MsgTitulo);
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(8);
    p.printAt(1, QStringLiteral("Relatório de Embarque por Cliente. Período de ") + periodo(inicio_, fim_));
    if (primeira) p.printAt(56, QStringLiteral("Usuario: ") + sessao.UsuarioAtual);
    p.printAt(75, QStringLiteral("Data.: ") + br::formatDate(Clock::today()));
    p.printAt(99, Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    p.printAt(111, QStringLiteral("Página.: ") + QString::number(p.page()), print::Printer::Then::EndLine);
    p.print(Tracos);
    if (primeira) {
        ImprimeFichaDoCliente(p, Clientes, destino_, {QStringLiteral("Destino.: "), QStringLiteral("Destino.: ")});
        p.print(Tracos);
        ImprimeFichaDoCliente(p, Clientes, origem_, {QStringLiteral("Origem..: "), QStringLiteral("Origem.: ")});
    } else {
        const QString destino = NomeDoCliente(Clientes, destino_);
        if (!destino.isEmpty()) p.print(QStringLiteral("Destino.: ") + destino_ + QStringLiteral(" - ") + destino);
        const QString origem = NomeDoCliente(Clientes, origem_);
        if (!origem.isEmpty()) p.print(QStringLiteral("Origem..: ") + origem_ + QStringLiteral(" - ") + origem);
    }
    p.print(Tracos);
    pagina.colunas({{2, QStringLiteral("Data")},
                    {9, QStringLiteral("Veículo")},
                    {19, QStringLiteral("Nota Fiscal")},
                    {34, QStringLiteral("CF/CON")},
                    {45, QStringLiteral("Peso")},
                    {56, QStringLiteral("Valor")},
                    {67, QStringLiteral("ICMS")},
                    {75, QStringLiteral("Local Coleta")},
                    {107, QStringLiteral("Local Entrega")}});
    p.print(Tracos);
}
