/*
 * Lists the waybills or freight letters that belong to one customer, for picking one into an
 * invoice. Two descriptor functions name the table, index, fields and session variable of each
 * document, and the shared class passes them to PesquisaBase. For a record, listaLinha decides
 * whether it belongs to the customer and linhasDoRegistro builds its lines. The two final classes
 * differ only in the descriptor they hand over.
 */
#include "receivables/PesquisaDocumentoFatura.h"

#include "platform/db/Recordset.h"

#include <QStringList>

namespace {

// The descriptor holds two pairs of party fields. The inner pair, DescRemetente and
// DescDestinatario, stands beside the line labels; the outer pair, Remetente and Destinatario, is
// what listaLinha compares with the customer. Swapping them would break the filter.
DocumentoDaFatura conhecimentos() {
    return {.documento = {.nome = QStringLiteral("PesquisaConhecimentoFatura"),
                          .tabela = QStringLiteral("Conhecimento"),
                          .indice = QStringLiteral("Conhecimento1"),
                          .campoNumero = QStringLiteral("Conhecimento"),
                          .digitos = 5,
                          .variavel = &Session::CodigoSelecionadoConhecimento,
                          .dicaJanela = QStringLiteral("Tela de consulta de conhecimento. "),
                          .tituloNumero = QStringLiteral("Conhecimento"),
                          .rotuloOrigem = QStringLiteral("Origem..: "),
                          .campoOrigem = QStringLiteral("DescRemetente"),
                          .rotuloDestino = QStringLiteral("Destino.: "),
                          .campoDestino = QStringLiteral("DescDestinatario"),
                          .numeroComZeros = true,
                          .campoPeso = QStringLiteral("Quantidade")},
            .campoOrigem = QStringLiteral("Remetente"),
            .campoDestino = QStringLiteral("Destinatario")};
}

// Same layout as the waybills, but the number has 6 digits instead of 5 and the weight comes from
// PesoSaida.
DocumentoDaFatura cartasFrete() {
    return {.documento = {.nome = QStringLiteral("PesquisaCartaFreteFatura"),
                          .tabela = QStringLiteral("CartaFrete"),
                          .indice = QStringLiteral("cartafrete1"),
                          .campoNumero = QStringLiteral("CartaFrete"),
                          .digitos = 6,
                          .variavel = &Session::CodigoSelecionadoCartaFrete,
                          .dicaJanela = QStringLiteral("Tela de consulta de cartas frete. "),
                          .tituloNumero = QStringLiteral("Carta Frete"),
                          .rotuloOrigem = QStringLiteral("Origem..: "),
                          .campoOrigem = QStringLiteral("DescOrigem"),
                          .rotuloDestino = QStringLiteral("Destino.: "),
                          .campoDestino = QStringLiteral("DescDestino"),
                          .numeroComZeros = true,
                          .campoPeso = QStringLiteral("PesoSaida")},
            .campoOrigem = QStringLiteral("Origem"),
            .campoDestino = QStringLiteral("Destino")};
}

}  // namespace

// The descriptor is copied into documento_, because the derived constructors pass a temporary that
// is gone once construction ends.
PesquisaDocumentoFatura::PesquisaDocumentoFatura(const DocumentoDaFatura& documento, bool origem, QString cliente,
                                                 QWidget* parent)
    : PesquisaBase(ConfiguracaoDoDocumento(documento.documento, 120), parent), documento_(documento), origem_(origem),
      cliente_(std::move(cliente)) {}

PesquisaDocumentoFatura::~PesquisaDocumentoFatura() = default;

// An empty customer lists nothing, rather than every document whose party is blank. The comparison
// is an exact text match, so cliente must be written as the table stores it, leading zeros
// included. With origem_ true, a waybill is kept when Remetente equals cliente_.
bool PesquisaDocumentoFatura::listaLinha(const db::Recordset& rs) const {
    return !cliente_.isEmpty() && rs[origem_ ? documento_.campoOrigem : documento_.campoDestino].toString() == cliente_;
}

QStringList PesquisaDocumentoFatura::linhasDoRegistro(const db::Recordset& rs) const {
    return LinhasDoDocumento(rs, documento_.documento);
}

// Six characters cover the longer of the two numbers. A 5-digit waybill followed by a blank,
// "01234 ", is trimmed to "01234".
QString PesquisaDocumentoFatura::valorDigitado(const QString& texto) const { return texto.left(6).trimmed(); }

PesquisaConhecimentoFatura::PesquisaConhecimentoFatura(bool origem, const QString& cliente, QWidget* parent)
    : PesquisaDocumentoFatura(conhecimentos(), origem, cliente, parent) {}

PesquisaCartaFreteFatura::PesquisaCartaFreteFatura(bool origem, const QString& cliente, QWidget* parent)
    : PesquisaDocumentoFatura(cartasFrete(), origem, cliente, parent) {}
