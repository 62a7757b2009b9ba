#include "receivables/PesquisaDocumentoFatura.h"

#include "core/Formatacao.h"

#include <QDate>
#include <QStringList>

namespace {

ConfiguracaoPesquisa configuracao(const DocumentoDaFatura& d) {
    ConfiguracaoPesquisa c;
    c.nome = d.nome;
    c.lista = QStringLiteral("LstDocumento");
    c.tabela = d.tabela;
    c.indice = d.indice;
    c.campoChave = d.campoNumero;
    c.digitosChave = d.digitos;
    c.linhasPorRegistro = 4;
    c.variavel = d.variavel;
    c.dicaJanela = d.dicaJanela;
    c.dicaLista = QStringLiteral("Listagem dos registros.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("cmdVoltar");
    c.pontosDaLista = 9.75;
    c.largura = 10800;
    c.altura = 5400;
    c.topoLista = 480;
    c.titulos = {{QStringLiteral("Label8"), d.tituloNumero, 120, 120, 1500, 255,
                  QStringLiteral("Esta coluna informa o nº do documento.")},
                 {QStringLiteral("Label3"), QStringLiteral("Baixado"), 2280, 120, 1200, 255,
                  QStringLiteral("Esta coluna informa se o documento já foi baixado ou conciliado.")},
                 {QStringLiteral("Label1"), QStringLiteral("Data"), 4320, 120, 1200, 255,
                  QStringLiteral("Esta coluna informa a data de processamento do documento.")},
                 {QStringLiteral("Label2"), QStringLiteral("Peso"), 6000, 120, 1200, 255, QString()}};
    return c;
}

DocumentoDaFatura conhecimentos() {
    DocumentoDaFatura d;
    d.nome = QStringLiteral("PesquisaConhecimentoFatura");
    d.tabela = QStringLiteral("Conhecimento");
    d.indice = QStringLiteral("Conhecimento1");
    d.campoNumero = QStringLiteral("Conhecimento");
    d.digitos = 5;
    d.campoOrigem = QStringLiteral("Remetente");
    d.campoDestino = QStringLiteral("Destinatario");
    d.nomeOrigem = QStringLiteral("DescRemetente");
    d.nomeDestino = QStringLiteral("DescDestinatario");
    d.campoPeso = QStringLiteral("Quantidade");
    d.tituloNumero = QStringLiteral("Conhecimento");
    d.dicaJanela = QStringLiteral("Tela de consulta de conhecimento. ");
    d.variavel = &Session::CodigoSelecionadoConhecimento;
    return d;
}

DocumentoDaFatura cartasFrete() {
    DocumentoDaFatura d;
    d.nome = QStringLiteral("PesquisaCartaFreteFatura");
    d.tabela = QStringLiteral("CartaFrete");
    d.indice = QStringLiteral("cartafrete1");
    d.campoNumero = QStringLiteral("CartaFrete");
    d.digitos = 6;
    d.campoOrigem = QStringLiteral("Origem");
    d.campoDestino = QStringLiteral("Destino");
    d.nomeOrigem = QStringLiteral("DescOrigem");
    d.nomeDestino = QStringLiteral("DescDestino");
    d.campoPeso = QStringLiteral("PesoSaida");
    d.tituloNumero = QStringLiteral("Carta Frete");
    d.dicaJanela = QStringLiteral("Tela de consulta de cartas frete. ");
    d.variavel = &Session::CodigoSelecionadoCartaFrete;
    return d;
}

}  // namespace

PesquisaDocumentoFatura::PesquisaDocumentoFatura(const DocumentoDaFatura& documento, bool origem, QString cliente,
                                                 QWidget* parent)
    : PesquisaBase(configuracao(documento), parent), documento_(documento), origem_(origem),
      cliente_(std::move(cliente)) {}

PesquisaDocumentoFatura::~PesquisaDocumentoFatura() = default;

bool PesquisaDocumentoFatura::listaLinha(const db::Recordset& rs) const {
    return !cliente_.isEmpty() && rs[origem_ ? documento_.campoOrigem : documento_.campoDestino].toString() == cliente_;
}

// A document without a weight shows none.
QStringList PesquisaDocumentoFatura::linhasDoRegistro(const db::Recordset& rs) const {
    const QDate data = rs[QStringLiteral("Data")].toDate();
    const db::Field peso = rs[documento_.campoPeso];
    const QString brancos(15, u' ');
    return {CodigoComZeros(rs[documento_.campoNumero].toString(), documento_.digitos) + brancos +
                rs[QStringLiteral("Baixado")].toString() + brancos +
                (data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString()) + QString(5, u' ') +
                (peso.isNull() ? QString() : FormataCampo(peso.value(), QStringLiteral("##,###0"))),
            QStringLiteral("Origem..: ") + rs[documento_.nomeOrigem].toString(),
            QStringLiteral("Destino.: ") + rs[documento_.nomeDestino].toString(), QString(101, u'-')};
}

QString PesquisaDocumentoFatura::valorDigitado(const QString& texto) const { return texto.left(6).trimmed(); }

PesquisaConhecimentoFatura::PesquisaConhecimentoFatura(bool origem, const QString& cliente, QWidget* parent)
    : PesquisaDocumentoFatura(conhecimentos(), origem, cliente, parent) {}

PesquisaCartaFreteFatura::PesquisaCartaFreteFatura(bool origem, const QString& cliente, QWidget* parent)
    : PesquisaDocumentoFatura(cartasFrete(), origem, cliente, parent) {}
