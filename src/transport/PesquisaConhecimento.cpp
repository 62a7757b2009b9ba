#include "transport/PesquisaConhecimento.h"

#include <QStringList>

namespace {

enum Filtro { EmAberto, Geral, Baixadas };

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaConhecimento");
    c.lista = QStringLiteral("LstDocumento");
    c.tabela = QStringLiteral("Conhecimento");
    c.indice = QStringLiteral("Conhecimento1");
    c.campoChave = QStringLiteral("Conhecimento");
    c.digitosChave = 0;
    c.variavel = &Session::CodigoSelecionadoConhecimento;
    c.dicaJanela = QStringLiteral("Tela de consulta de conhecimentos. ");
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
    c.titulos = {{QStringLiteral("Label8"), QStringLiteral("Conhecimento"), 120, 480, 1500, 255,
                  QStringLiteral("Esta coluna informa o nº do documento.")},
                 {QStringLiteral("Label3"), QStringLiteral("Baixado"), 2280, 480, 1200, 255,
                  QStringLiteral("Esta coluna informa se o documento já foi baixado ou conciliado.")},
                 {QStringLiteral("Label1"), QStringLiteral("Data"), 4320, 480, 1200, 255,
                  QStringLiteral("Esta coluna informa a data de processamento do documento.")}};
    return c;
}

const QString Separador = QString(101, u'-');

}  // namespace

PesquisaConhecimento::PesquisaConhecimento(QWidget* parent)
    : PesquisaBase(configuracao(), parent), OptNConciliado(Filtros[0]), OptGeral(Filtros[1]),
      OptConciliado(Filtros[2]) {}

PesquisaConhecimento::~PesquisaConhecimento() = default;

// A cancelled waybill is not open, whatever its settled flag says.
bool PesquisaConhecimento::listaLinha(const db::Recordset& rs) const {
    const QString baixado = rs[QStringLiteral("Baixado")].toString();
    if (rs[QStringLiteral("Cancelada")].toBool()) return false;
    switch (filtro()) {
    case EmAberto: return baixado == QStringLiteral("N");
    case Baixadas: return baixado == QStringLiteral("S");
    default: return true;
    }
}

QStringList PesquisaConhecimento::linhasDoRegistro(const db::Recordset& rs) const {
    const QDate data = rs[QStringLiteral("Data")].toDate();
    const QString brancos(15, u' ');
    return {rs[QStringLiteral("Conhecimento")].toString() + brancos + rs[QStringLiteral("Baixado")].toString() +
                brancos + (data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString()),
            QStringLiteral("Remetente....: ") + rs[QStringLiteral("DescRemetente")].toString(),
            QStringLiteral("Destinatario.: ") + rs[QStringLiteral("DescDestinatario")].toString(), Separador};
}

QString PesquisaConhecimento::valorDigitado(const QString& texto) const { return texto.left(5); }
