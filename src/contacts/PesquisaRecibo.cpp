/*
 * Shows the rows of Recibo in a base-class pick list, several text lines to a record. The settings
 * name the table, the index and the key field, and linhasDoRegistro turns each record into its
 * lines.
 */
#include "contacts/PesquisaRecibo.h"

#include "core/Formatacao.h"
#include "platform/db/Recordset.h"

namespace {

// linhasPorRegistro has to equal the number of strings linhasDoRegistro returns; add or drop a
// line there and this 5 must follow.
ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaRecibo"), .lista = QStringLiteral("LstDocumento"),
            .tabela = QStringLiteral("Recibo"), .indice = QStringLiteral("recibo4"),
            .campoChave = QStringLiteral("Codigo"),
            .variavel = &Session::CodigoSelecionadoRecibo,
            .dicaJanela = QStringLiteral("Tela de consulta de recibos. "),
            .dicaLista = QStringLiteral("Listagem dos registros."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .largura = 10800, .altura = 5400, .topoLista = 480, .nomeFechar = QStringLiteral("cmdVoltar"),
            .inicioDaLinha = 5,
            .titulos = {{QStringLiteral("Label8"), QStringLiteral("Nº Recibo"), 120, 120, 1500, 255,
                         QStringLiteral("Esta coluna informa o nº do documento.")},
                        {QStringLiteral("Label1"), QStringLiteral("Data"), 4320, 120, 1200, 255,
                         QStringLiteral("Esta coluna informa a data de processamento do documento.")}},
            .pontosDaLista = 9.75, .linhasPorRegistro = 5};
}

}  // namespace

// LstDocumento is a second name for the base's Lista, which exists by then because the base is
// constructed first.
PesquisaRecibo::PesquisaRecibo(QWidget* parent) : PesquisaBase(configuracao(), parent), LstDocumento(Lista) {}

PesquisaRecibo::~PesquisaRecibo() = default;

// A field without a value adds nothing to its line. The amount has no fixed
// width, so the date moves right as the amount grows.
QStringList PesquisaRecibo::linhasDoRegistro(const db::Recordset& rs) const {
    // With a five-character number the amount starts at offset 29 (5 + 15 + 9 for the label). An
    // amount of six characters then puts the date at offset 50, one of eight at offset 52.
    const QString brancos(15, u' ');
    const QVariant valor = rs["Valor"].value();
    const QString quanto = valor.isNull() ? QString() : FormataCampo(valor, QStringLiteral("###,##0.00"));
    return {rs["Codigo"].toString() + brancos + QStringLiteral("Valor..: ") + quanto + brancos + rs["Data"].toString(),
            QStringLiteral("Pagou...: ") + rs["Nome"].toString(),
            QStringLiteral("Recebeu.: ") + rs["Nome2"].toString(),
            QStringLiteral("Proveniente.: ") + rs["Proveniente"].toString(), QString(101, u'-')};
}
