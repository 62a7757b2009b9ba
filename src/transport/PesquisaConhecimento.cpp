/*
 * Sets up PesquisaDocumento for the waybills, supplying their table, index, columns and captions
 * while the base classes do the work.
 */
#include "transport/PesquisaConhecimento.h"

// Waybill numbers have five digits here, against six for freight letters, and valorDigitado cuts
// what is typed to that length. The sender and recipient labels are dotted out to the same fifteen
// characters; a new wording should keep them equal.
PesquisaConhecimento::PesquisaConhecimento(QWidget* parent)
    : PesquisaDocumento({.nome = QStringLiteral("PesquisaConhecimento"),
                         .tabela = QStringLiteral("Conhecimento"),
                         .indice = QStringLiteral("Conhecimento1"),
                         .campoNumero = QStringLiteral("Conhecimento"),
                         .digitos = 5,
                         .variavel = &Session::CodigoSelecionadoConhecimento,
                         .dicaJanela = QStringLiteral("Tela de consulta de conhecimentos. "),
                         .tituloNumero = QStringLiteral("Conhecimento"),
                         .rotuloOrigem = QStringLiteral("Remetente....: "),
                         .campoOrigem = QStringLiteral("DescRemetente"),
                         .rotuloDestino = QStringLiteral("Destinatario.: "),
                         .campoDestino = QStringLiteral("DescDestinatario")},
                        parent) {}

PesquisaConhecimento::~PesquisaConhecimento() = default;
