/*
 * Holds what the document lookups have in common. ConfiguracaoDeDocumentos gives the basic look,
 * and ConfiguracaoDoDocumento builds on it for lists with four lines to a document, whose text
 * comes from LinhasDoDocumento. Those two read the same DocumentoDaPesquisa, which keeps headings,
 * key and lines in step. PesquisaPorSituacao is a base for lookups that filter their records by a
 * state field.
 */
#include "registries/PesquisaDeDocumentos.h"

#include "core/Formatacao.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QStringList>

#include <utility>

// Leaves the key, the index and the session variable at their defaults; the caller fills in those
// its lookup needs.
ConfiguracaoPesquisa ConfiguracaoDeDocumentos(const QString& nome, const QString& tabela) {
    ConfiguracaoPesquisa c;
    c.nome = nome;
    c.lista = QStringLiteral("LstDocumento");
    c.tabela = tabela;
    c.dicaJanela = QStringLiteral("Tela de consulta de documentos.");
    c.dicaLista = QStringLiteral("Listagem dos registros.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("cmdVoltar");
    c.pontosDaLista = 9.75;
    return c;
}

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// column added without a hint.
QString dicaDa(ColunaDoDocumento coluna) {
    switch (coluna) {
    case ColunaDoDocumento::Numero: return QStringLiteral("Esta coluna informa o nº do documento.");
    case ColunaDoDocumento::Baixado:
        return QStringLiteral("Esta coluna informa se o documento já foi baixado ou conciliado.");
    case ColunaDoDocumento::Processamento:
        return QStringLiteral("Esta coluna informa a data de processamento do documento.");
    case ColunaDoDocumento::Vencimento: return QStringLiteral("Esta coluna informa a data de vencimento do documento.");
    case ColunaDoDocumento::Valor: return QStringLiteral("Esta coluna informa o valor do documento.");
    case ColunaDoDocumento::Procedencia:
        return QStringLiteral(
            "Esta coluna informa se o doc. foi digitado no conta corrente 'CC' ou contas a pagar 'CP'.");
    }
    return {};
}

// The last of each document's four lines, 101 characters wide.
const QString Separador = QString(101, u'-');

}  // namespace

TituloPesquisa TituloDoDocumento(ColunaDoDocumento coluna, const QString& nome, const QString& texto, int esquerda,
                                 int topo, int largura) {
    // The hint follows from the column, not from the heading's text, so a lookup may word its
    // heading freely.
    return {nome, texto, esquerda, topo, largura, 255, dicaDa(coluna)};
}

ConfiguracaoPesquisa ConfiguracaoDoDocumento(const DocumentoDaPesquisa& d, int topoDosTitulos) {
    ConfiguracaoPesquisa c = ConfiguracaoDeDocumentos(d.nome, d.tabela);
    c.indice = d.indice;
    c.campoChave = d.campoNumero;
    // Zero means the number is handed back as stored; LinhasDoDocumento pads the shown number
    // under the same condition, so the two agree.
    c.digitosChave = d.numeroComZeros ? d.digitos : 0;
    // Must equal the number of strings LinhasDoDocumento returns, the separator included.
    c.linhasPorRegistro = 4;
    c.variavel = d.variavel;
    c.dicaJanela = d.dicaJanela;
    c.largura = 10800;
    c.altura = 5400;
    // The headings are 255 high, which leaves 105 twips above the list: with topoDosTitulos at 240
    // they end at 495 and the list starts at 600.
    c.topoLista = topoDosTitulos + 360;
    c.titulos = {
        TituloDoDocumento(ColunaDoDocumento::Numero, QStringLiteral("Label8"), d.tituloNumero, 120, topoDosTitulos,
                          1500),
        TituloDoDocumento(ColunaDoDocumento::Baixado, QStringLiteral("Label3"), QStringLiteral("Baixado"), 2280,
                          topoDosTitulos, 1200),
        TituloDoDocumento(ColunaDoDocumento::Processamento, QStringLiteral("Label1"), QStringLiteral("Data"), 4320,
                          topoDosTitulos, 1200)};
    // The same test in LinhasDoDocumento adds the weight itself, so heading and value appear
    // together. ColunaDoDocumento has no weight column, hence the empty hint.
    if (!d.campoPeso.isEmpty())
        c.titulos.push_back({QStringLiteral("Label2"), QStringLiteral("Peso"), 6000, topoDosTitulos, 1200, 255, {}});
    return c;
}

// A document without a weight shows none.
QStringList LinhasDoDocumento(const db::Recordset& rs, const DocumentoDaPesquisa& d) {
    const QString numero = rs[d.campoNumero].toString();
    const QDate data = rs[QStringLiteral("Data")].toDate();
    const QString brancos(15, u' ');
    // The parts are joined with fixed runs of blanks. With a six-digit number and a one-letter
    // flag, the flag stands at offset 21, the date at 37 and the weight at 52. An invalid date
    // adds no text.
    QString primeira = (d.numeroComZeros ? CodigoComZeros(numero, d.digitos) : numero) + brancos +
                       rs[QStringLiteral("Baixado")].toString() + brancos +
                       (data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    if (!d.campoPeso.isEmpty()) {
        // A null weight gives an empty text instead of being formatted as a number.
        const db::Field peso = rs[d.campoPeso];
        primeira += QString(5, u' ') + (peso.isNull() ? QString() : FormataCampo(peso.value(), QStringLiteral("##,###0")));
    }
    return {primeira, d.rotuloOrigem + rs[d.campoOrigem].toString(), d.rotuloDestino + rs[d.campoDestino].toString(),
            Separador};
}

// Filtros is indexed by Situacao, so the configuration must bring its three options in that order
// or the names would point at the wrong buttons.
PesquisaPorSituacao::PesquisaPorSituacao(ConfiguracaoPesquisa configuracao, QString campoDaSituacao, QWidget* parent)
    : PesquisaBase(std::move(configuracao), parent), OptNConciliado(Filtros[EmAberto]),
      OptGeral(Filtros[Todos]), OptConciliado(Filtros[Baixados]),
      campoDaSituacao_(std::move(campoDaSituacao)) {}

PesquisaPorSituacao::~PesquisaPorSituacao() = default;

bool PesquisaPorSituacao::listaLinha(const db::Recordset& rs) const {
    const QString situacao = rs[campoDaSituacao_].toString();
    switch (filtro()) {
    case EmAberto: return situacao == QStringLiteral("N");
    case Baixados: return situacao == QStringLiteral("S");
    default: return true;
    }
}
