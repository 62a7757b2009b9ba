#include "contacts/PesquisaRecibo.h"

#include "core/Formatacao.h"
#include "platform/db/Recordset.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaRecibo");
    c.lista = QStringLiteral("LstDocumento");
    c.tabela = QStringLiteral("Recibo");
    c.indice = QStringLiteral("recibo4");
    c.campoChave = QStringLiteral("Codigo");
    c.inicioDaLinha = 5;
    c.linhasPorRegistro = 5;
    c.variavel = &Session::CodigoSelecionadoRecibo;
    c.dicaJanela = QStringLiteral("Tela de consulta de recibos. ");
    c.dicaLista = QStringLiteral("Listagem dos registros.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("cmdVoltar");
    c.pontosDaLista = 9.75;
    c.largura = 10800;
    c.altura = 5400;
    c.topoLista = 480;
    c.titulos = {{QStringLiteral("Label8"), QStringLiteral("Nº Recibo"), 120, 120, 1500, 255,
                  QStringLiteral("Esta coluna informa o nº do documento.")},
                 {QStringLiteral("Label1"), QStringLiteral("Data"), 4320, 120, 1200, 255,
                  QStringLiteral("Esta coluna informa a data de processamento do documento.")}};
    return c;
}

}  // namespace

PesquisaRecibo::PesquisaRecibo(QWidget* parent) : PesquisaBase(configuracao(), parent), LstDocumento(Lista) {}

PesquisaRecibo::~PesquisaRecibo() = default;

// A field without a value adds nothing to its line. The amount has no fixed
// width, so the date moves right as the amount grows.
QStringList PesquisaRecibo::linhasDoRegistro(const db::Recordset& rs) const {
    const QString brancos(15, u' ');
    const QVariant valor = rs["Valor"].value();
    const QString quanto = valor.isNull() ? QString() : FormataCampo(valor, QStringLiteral("###,##0.00"));
    return {rs["Codigo"].toString() + brancos + QStringLiteral("Valor..: ") + quanto + brancos + rs["Data"].toString(),
            QStringLiteral("Pagou...: ") + rs["Nome"].toString(),
            QStringLiteral("Recebeu.: ") + rs["Nome2"].toString(),
            QStringLiteral("Proveniente.: ") + rs["Proveniente"].toString(), QString(101, u'-')};
}
