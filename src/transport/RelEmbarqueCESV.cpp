#include "transport/RelEmbarqueCESV.h"

#include "core/Formatacao.h"
#include "core/Session.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "platform/value/Clock.h"
#include "shell/LinhaDeRelatorio.h"
#include "shell/PaginaDeRelatorio.h"
#include "transport/DocumentosDoRelatorio.h"
#include "transport/FichaDoCliente.h"


using namespace relatorio;

// The customer sends in one section and receives in the other.
struct RelEmbarqueCESV::Secao {
    QString titulo;
    QString rotulo;  // in the section's total, as wide in both
    char indice;     // of the index that keeps the customer's products together
    bool saidas;
};

// A group's or a section's figures, as the lines show them.
struct RelEmbarqueCESV::Somas {
    int registros = 0;
    double peso = 0;
    Currency valor;
    Currency icms;

    void soma(const CamposDoDocumento& campos, const db::Recordset& linha) {
        const double p = ComoMostrado(linha[QString::fromLatin1(campos.peso)].toDouble(), 0);
        ++registros;
        peso += p;
        valor += QuilosVezesTaxa(p, linha[QString::fromLatin1(campos.freteEmpresa)].toCurrency().rounded(2));
        icms += linha["Icms"].toCurrency().rounded(2);
    }
    void soma(const Somas& outras) {
        registros += outras.registros;
        peso += outras.peso;
        valor += outras.valor;
        icms += outras.icms;
    }
};

namespace {

using Secao = RelEmbarqueCESV::Secao;
using Somas = RelEmbarqueCESV::Somas;

const Secao Saidas{QStringLiteral("SAÍDAS"), QStringLiteral("Saídas >>"), '4', true};
const Secao Entradas{QStringLiteral("ENTRADAS"), QStringLiteral("Entradas "), '5', false};

const QString Peso = QStringLiteral("##,###0");
const QString Valor = QStringLiteral("##,###,##0.00");
const QString NaTela(108, u'-');
const QString NoPapel(135, u'-');

SaidaRelatorio::Config configDoCliente() {
    SaidaRelatorio::Config c;
    c.nome = QStringLiteral("RelEmbarqueCESV");
    c.imprimir = QStringLiteral("CmdImprimir");
    c.voltar = QStringLiteral("CmdVoltar");
    c.textoVoltar = QString();
    c.trabalho = QStringLiteral("Relatório de Transportes por Cliente");
    return c;
}

QString produto(const db::Recordset& linha) { return FormataCampo(linha["Produto"].value(), QStringLiteral("000")); }

QString cabecalhoDoGrupo(const db::Recordset& linha) {
    return QString(5, u' ') + QStringLiteral("Produto >>> ") + produto(linha) + QStringLiteral(" - ") +
           linha["DescProduto"].toString();
}

// The plate stands as stored: a missing one moves the columns after it.
QString documento(const CamposDoDocumento& campos, const db::Recordset& linha) {
    return Linha({linha["Data"].toDate().toString(QStringLiteral("dd/MM")), linha["Veiculo"].toString(),
                  CelulaDireita(linha["NotaFiscal"].toString(), 10), CelulaDoDocumento(linha, campos),
                  CelulaNumero(linha[QString::fromLatin1(campos.peso)].value(), Peso, 6),
                  CelulaNumero(linha[QString::fromLatin1(campos.freteEmpresa)].value(), Valor, 10)});
}

QString locais(const CamposDoDocumento& campos, const db::Recordset& linha, int coleta, int entrega) {
    return Linha({CelulaTexto(linha[QString::fromLatin1(campos.localColeta)].toString(), coleta),
                  CelulaTexto(linha[QString::fromLatin1(campos.localEntrega)].toString(), entrega)});
}

// On screen a group's count is grouped in thousands, a section's is not.
QString totalNaTela(const QString& rotulo, const QString& registros, const Somas& somas) {
    return rotulo + QStringLiteral("     Registros: ") + registros.rightJustified(10, u' ') + QString(9, u' ') +
           QStringLiteral("Peso: ") + CelulaNumero(somas.peso, Peso, 12) + QStringLiteral(" Kgs") + QString(10, u' ') +
           QStringLiteral("Valor: ") + CelulaNumero(PorTonelada(somas.valor), Valor, 15);
}

QString totalNoPapel(const QString& rotulo, const Somas& somas) {
    return (rotulo + QStringLiteral(" Registros: ") + CelulaNumero(somas.registros, Peso, 7)).leftJustified(40, u' ') +
           (QStringLiteral("Peso: ") + CelulaNumero(somas.peso, QStringLiteral("###,##0"), 12)).leftJustified(29, u' ') +
           (QStringLiteral("Valor: ") + CelulaNumero(PorTonelada(somas.valor), Valor, 15)).leftJustified(35, u' ') +
           QStringLiteral("ICMS.: ") + CelulaNumero(somas.icms, Valor, 6);
}

}  // namespace

RelEmbarqueCESV::RelEmbarqueCESV(QWidget* parent) : SaidaRelatorio(configDoCliente(), parent) {
    Label1 = rotuloEmNegrito(QStringLiteral("Label1"), QStringLiteral(" Cliente.:"), 120, 120, 1320, 9);
    LblCliente = rotuloEmNegrito(QStringLiteral("LblCliente"), QString(), 1440, 120, 10335, 9);
    LstDescricao = lista();
    CmdImprimir = botaoImprimir();
    CmdVoltar = botaoVoltar();
    dispoe({11865, 6735, 840, 11655, 4755, 4920, 5760, 975, 855, 6000});
    const struct {
        const char* texto;
        int esquerda, largura;
    } titulos[] = {{"Data", 120, 720},    {"Placa", 840, 1065},  {"Nota Fiscal", 1905, 1335}, {"CF/CON", 3240, 1275},
                   {"Peso", 4515, 975},   {"Valor", 5490, 1350}, {"Coleta", 6840, 2400},      {"Entrega", 9240, 2535}};
    int numero = 3;
    for (const auto& t : titulos)
        Titulos << tituloDeColuna(QStringLiteral("Label%1").arg(numero++), QString::fromUtf8(t.texto), t.esquerda,
                                  t.largura, 9);
}

RelEmbarqueCESV::~RelEmbarqueCESV() = default;

// The list and every print run read the tables as they are then.
void RelEmbarqueCESV::abre() {
    const Session& sessao = Sessao();
    cliente_ = sessao.CodigoSelecionadoCliente;
    inicio_ = br::parseDate(sessao.DataInicialRelatorio).value_or(QDate());
    fim_ = br::parseDate(sessao.DataFinalRelatorio).value_or(QDate());
    Clientes = sessao.BancoDados.openTable(QStringLiteral("Clientes"));
}

void RelEmbarqueCESV::preparaJanela() {
    const Session& sessao = Sessao();
    setWindowTitle(QStringLiteral("Reletório de Transportes por Cliente. Período de ") + sessao.DataInicialRelatorio +
                   QStringLiteral(" a ") + sessao.DataFinalRelatorio + u'.');
}

// Each section reads the letters, then the waybills, in an order that keeps
// the customer's products together; a group never runs on from one table
// or section into the next.
void RelEmbarqueCESV::percorre(const Visitas& visitas) {
    for (const Secao* secao : {&Saidas, &Entradas}) {
        visitas.secao(*secao);
        for (const CamposDoDocumento* campos : {&CamposDaCarta, &CamposDoConhecimento}) {
            const char* lado = secao->saidas ? campos->origem : campos->destino;
            bool aberto = false;
            QString anterior;
            FaixaDeDocumentos faixa{inicio_, fim_, {}, {}};
            (secao->saidas ? faixa.origem : faixa.destino) = cliente_;
            PercorreDocumentosDaFaixa(*campos, QString::fromLatin1(campos->tabela) + QChar::fromLatin1(secao->indice), faixa,
                                      [&](const db::Recordset& linha) {
                                          if (!NaoCancelado(linha) || !DoCliente(linha, *campos, lado, cliente_) ||
                                              !NoPeriodo(linha, inicio_, fim_))
                                              return true;
                                          const QString chave = produto(linha);
                                          if (!aberto || chave != anterior) {
                                              if (aberto) visitas.fimDoGrupo();
                                              visitas.grupo(linha);
                                              aberto = true;
                                          }
                                          anterior = chave;
                                          visitas.documento(*campos, linha);
                                          return true;
                                      });
            if (aberto) visitas.fimDoGrupo();
        }
        visitas.fimDaSecao(*secao);
    }
}

QStringList RelEmbarqueCESV::linhasDaLista() {
    abre();
    Clientes.setIndex(QStringLiteral("Cliente1"));
    Clientes.seek({cliente_});
    LblCliente->setText(Clientes.noMatch() ? QString()
                                           : u' ' + Clientes["Codigo"].toString() + QStringLiteral(" - ") +
                                                 Clientes["Nome"].toString());
    QStringList linhas;
    Somas grupo, secao;
    int registros = 0;
    percorre({[&](const Secao& s) {
                  if (s.saidas)
                      linhas << NaTela << QString(51, u' ') + s.titulo << NaTela;
                  else
                      linhas << QString(50, u' ') + s.titulo << NaTela;
              },
              [&](const db::Recordset& linha) { linhas << cabecalhoDoGrupo(linha); },
              [&](const CamposDoDocumento& campos, const db::Recordset& linha) {
                  grupo.soma(campos, linha);
                  linhas << Linha({documento(campos, linha), locais(campos, linha, 20, 20)});
              },
              [&] {
                  linhas << QString()
                         << totalNaTela(QStringLiteral(" Total Produto >>>"), FormataCampo(grupo.registros, Peso),
                                        grupo)
                         << NaTela;
                  secao.soma(grupo);
                  grupo = {};
              },
              [&](const Secao& s) {
                  linhas << totalNaTela(QStringLiteral(" Total ") + s.rotulo + QStringLiteral(">>"),
                                        QString::number(secao.registros), secao)
                         << NaTela;
                  registros += secao.registros;
                  secao = {};
              }});
    linhas << QStringLiteral(" Total Geral >>>>>     Registros: ") + QString::number(registros).rightJustified(10, u' ')
           << NaTela;
    return linhas;
}

// Every line, rules and empty ones too, is tested before it is printed.
void RelEmbarqueCESV::imprimeRelatorio(print::Printer& impressora) {
    PaginaDeRelatorio pagina(impressora, {QString(132, u'-') + QStringLiteral(">>>")},
                             [&] { ImprimeCabecalho(pagina); });
    abre();
    pagina.inicia();
    Somas grupo, secao;
    int registros = 0;
    percorre({[&](const Secao& s) {
                  pagina.linhaTestadaAntes(QString(64, u' ') + s.titulo);
                  pagina.linhaTestadaAntes(NoPapel);
              },
              [&](const db::Recordset& linha) { pagina.linhaTestadaAntes(cabecalhoDoGrupo(linha)); },
              [&](const CamposDoDocumento& campos, const db::Recordset& linha) {
                  grupo.soma(campos, linha);
                  pagina.linhaTestadaAntes(Linha({documento(campos, linha),
                                                  CelulaNumero(linha["Icms"].value(), Valor, 6),
                                                  locais(campos, linha, 25, 24)}));
              },
              [&] {
                  pagina.linhaTestadaAntes(QString());
                  pagina.linhaTestadaAntes(totalNoPapel(QStringLiteral("Total Produto >>>"), grupo));
                  pagina.linhaTestadaAntes(NoPapel);
                  secao.soma(grupo);
                  grupo = {};
              },
              [&](const Secao& s) {
                  pagina.linhaTestadaAntes(totalNoPapel(QStringLiteral("Total ") + s.rotulo + QStringLiteral(">>"), secao));
                  pagina.linhaTestadaAntes(NoPapel);
                  registros += secao.registros;
                  secao = {};
              }});
    pagina.linhaTestadaAntes(QStringLiteral("Total Geral >>>>> Registros: ") + CelulaNumero(registros, Peso, 7));
    pagina.linhaTestadaAntes(NoPapel);
}

// The first page carries the customer's card and the user; the pages after
// it name the customer in one line.
void RelEmbarqueCESV::ImprimeCabecalho(PaginaDeRelatorio& pagina) {
    print::Printer& p = pagina.impressora();
    const Session& sessao = Sessao();
    const bool primeira = p.page() == 1;
    p.setOrientation(print::Orientation::Landscape);
    p.setFontBold(false);
    pagina.titulo(primeira ? QStringLiteral("Times New Roman") : QStringLiteral("Times Roman"), sessao.MsgTitulo);
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(8);
    p.print(QStringLiteral("Relatório de Transportes por Cliente - Entradas/Saídas."));
    p.printAt(1, QStringLiteral("Período de ") + br::formatDate(inicio_) + QStringLiteral(" a ") +
                     br::formatDate(fim_) + u'.');
    if (primeira) p.printAt(56, QStringLiteral("Usuario: ") + sessao.UsuarioAtual);
    p.printAt(74, QStringLiteral("Data.: ") + br::formatDate(Clock::today()));
    p.printAt(96, Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    p.printAt(111, QStringLiteral("Página.: ") + QString::number(p.page()), print::Printer::Then::EndLine);
    p.print(NoPapel);
    if (primeira) {
        ImprimeFichaDoCliente(p, Clientes, cliente_,
                              {QStringLiteral("Cliente.: "), QStringLiteral("Cliente.: "), true});
    } else {
        const QString nome = NomeDoCliente(Clientes, cliente_);
        p.print(QStringLiteral("Cliente.: ") + cliente_ + QStringLiteral(" - ") +
                (nome.isEmpty() ? QStringLiteral("Cliente Inexistente") : nome));
    }
    p.print(NoPapel);
    pagina.colunas({{1, QStringLiteral("Data")},
                    {9, QStringLiteral("Veículo")},
                    {18, QStringLiteral("Nota Fiscal")},
                    {34, QStringLiteral("CF/CON")},
                    {45, QStringLiteral("Peso")},
                    {56, QStringLiteral("Valor")},
                    {67, QStringLiteral("ICMS")},
                    {75, QStringLiteral("Local Coleta")},
                    {103, QStringLiteral("Local Entrega")}});
    p.print(NoPapel);
}
