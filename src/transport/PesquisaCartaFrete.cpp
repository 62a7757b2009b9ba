/*
 * Sets up PesquisaDocumento for the freight letters: this class supplies only the table, index,
 * columns and captions, and the base classes do the listing and choosing.
 */
#include "transport/PesquisaCartaFrete.h"

// The variavel entry is a pointer to a member, naming which Session field belongs to this list.
// Both customer labels are dotted out to ten characters, so they have equal length.
PesquisaCartaFrete::PesquisaCartaFrete(QWidget* parent)
    : PesquisaDocumento({.nome = QStringLiteral("PesquisaCartaFrete"),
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
                         .campoDestino = QStringLiteral("DescDestino")},
                        parent) {}

PesquisaCartaFrete::~PesquisaCartaFrete() = default;
