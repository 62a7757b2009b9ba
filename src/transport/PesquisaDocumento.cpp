#include "transport/PesquisaDocumento.h"

#include "platform/db/Recordset.h"

#include <QStringList>

namespace {

enum Filtro { EmAberto, Geral, Baixadas };

ConfiguracaoPesquisa configuracao(const DocumentoDaPesquisa& d) {
    ConfiguracaoPesquisa c;
    c.nome = d.nome;
    c.lista = QStringLiteral("LstDocumento");
    c.tabela = d.tabela;
    c.indice = d.indice;
    c.campoChave = d.campoNumero;
    c.digitosChave = 0;
    c.variavel = d.variavel;
    c.dicaJanela = d.dicaJanela;
    c.dicaLista = QStringLiteral("Listagem dos registros.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("cmdVoltar");
    c.pontosDaLista = 9.75;
    c.largura = 10800;
    c.altura = 5400;
    c.topoLista = 840;
    c.filtros = {
        {QStringLiteral("OptNConciliado"), QStringLiteral("Em Aberto"),
         QStringLiteral("Seleciona todos os registros que não foram baixados."), 120, 120, 1800, 285},
        {QStringLiteral("OptGeral"), QStringLiteral("Geral"), QStringLiteral("Seleciona todos os registros."), 2040, 120,
         1200, 285},
        {QStringLiteral("OptConciliado"), QStringLiteral("Baixadas"),
         QStringLiteral("Seleciona todos os registros que já foram baixados."), 3360, 120, 1800, 285},
    };
    c.titulos = {{QStringLiteral("Label8"), d.tituloNumero, 120, 480, 1500, 255,
                  QStringLiteral("Esta coluna informa o nº do documento.")},
                 {QStringLiteral("Label3"), QStringLiteral("Baixado"), 2280, 480, 1200, 255,
                  QStringLiteral("Esta coluna informa se o documento já foi baixado ou conciliado.")},
                 {QStringLiteral("Label1"), QStringLiteral("Data"), 4320, 480, 1200, 255,
                  QStringLiteral("Esta coluna informa a data de processamento do documento.")}};
    return c;
}

const QString Separador = QString(101, u'-');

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
    const QDate data = rs[QStringLiteral("Data")].toDate();
    const QString brancos(15, u' ');
    return {rs[documento_.campoNumero].toString() + brancos + rs[QStringLiteral("Baixado")].toString() + brancos +
                (data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString()),
            documento_.rotuloOrigem + rs[documento_.campoOrigem].toString(),
            documento_.rotuloDestino + rs[documento_.campoDestino].toString(), Separador};
}

QString PesquisaDocumento::valorDigitado(const QString& texto) const { return texto.left(documento_.digitos); }
