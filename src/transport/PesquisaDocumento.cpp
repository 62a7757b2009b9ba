#include "transport/PesquisaDocumento.h"

#include "platform/db/Recordset.h"

#include <QDate>
#include <QStringList>

namespace {

enum Filtro { EmAberto, Geral, Baixadas };

const QString Separador = QString(101, u'-');

}  // namespace

ConfiguracaoPesquisa ConfiguracaoDoDocumento(const DocumentoDaPesquisa& d, int topoDosTitulos) {
    ConfiguracaoPesquisa c;
    c.nome = d.nome;
    c.lista = QStringLiteral("LstDocumento");
    c.tabela = d.tabela;
    c.indice = d.indice;
    c.campoChave = d.campoNumero;
    c.digitosChave = 0;
    c.linhasPorRegistro = 4;
    c.variavel = d.variavel;
    c.dicaJanela = d.dicaJanela;
    c.dicaLista = QStringLiteral("Listagem dos registros.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("cmdVoltar");
    c.pontosDaLista = 9.75;
    c.largura = 10800;
    c.altura = 5400;
    c.topoLista = topoDosTitulos + 360;
    c.titulos = {{QStringLiteral("Label8"), d.tituloNumero, 120, topoDosTitulos, 1500, 255,
                  QStringLiteral("Esta coluna informa o nº do documento.")},
                 {QStringLiteral("Label3"), QStringLiteral("Baixado"), 2280, topoDosTitulos, 1200, 255,
                  QStringLiteral("Esta coluna informa se o documento já foi baixado ou conciliado.")},
                 {QStringLiteral("Label1"), QStringLiteral("Data"), 4320, topoDosTitulos, 1200, 255,
                  QStringLiteral("Esta coluna informa a data de processamento do documento.")}};
    return c;
}

QStringList LinhasDoDocumento(const db::Recordset& rs, const DocumentoDaPesquisa& d) {
    const QDate data = rs[QStringLiteral("Data")].toDate();
    const QString brancos(15, u' ');
    return {rs[d.campoNumero].toString() + brancos + rs[QStringLiteral("Baixado")].toString() + brancos +
                (data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString()),
            d.rotuloOrigem + rs[d.campoOrigem].toString(), d.rotuloDestino + rs[d.campoDestino].toString(),
            Separador};
}

namespace {

// The options above the list choose the open, all or the settled documents.
ConfiguracaoPesquisa configuracao(const DocumentoDaPesquisa& d) {
    ConfiguracaoPesquisa c = ConfiguracaoDoDocumento(d, 480);
    c.filtros = {
        {QStringLiteral("OptNConciliado"), QStringLiteral("Em Aberto"),
         QStringLiteral("Seleciona todos os registros que não foram baixados."), 120, 120, 1800, 285},
        {QStringLiteral("OptGeral"), QStringLiteral("Geral"), QStringLiteral("Seleciona todos os registros."), 2040, 120,
         1200, 285},
        {QStringLiteral("OptConciliado"), QStringLiteral("Baixadas"),
         QStringLiteral("Seleciona todos os registros que já foram baixados."), 3360, 120, 1800, 285},
    };
    return c;
}

}  // namespace

PesquisaDocumento::PesquisaDocumento(const DocumentoDaPesquisa& documento, QWidget* parent)
    : PesquisaBase(configuracao(documento), parent), OptNConciliado(Filtros[0]), OptGeral(Filtros[1]),
      OptConciliado(Filtros[2]), documento_(documento) {}

PesquisaDocumento::~PesquisaDocumento() = default;

// A cancelled document is not open, whatever its settled flag says.
bool PesquisaDocumento::listaLinha(const db::Recordset& rs) const {
    const QString baixado = rs[QStringLiteral("Baixado")].toString();
    if (rs[QStringLiteral("Cancelada")].toBool()) return false;
    switch (filtro()) {
    case EmAberto: return baixado == QStringLiteral("N");
    case Baixadas: return baixado == QStringLiteral("S");
    default: return true;
    }
}

QStringList PesquisaDocumento::linhasDoRegistro(const db::Recordset& rs) const {
    return LinhasDoDocumento(rs, documento_);
}

QString PesquisaDocumento::valorDigitado(const QString& texto) const { return texto.left(documento_.digitos); }
