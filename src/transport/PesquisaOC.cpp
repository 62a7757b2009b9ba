/*
 * Lists loading orders for picking: one description of their table goes to the base window as its
 * configuration and is kept again in documento_, from which the lines of a row are built.
 */
#include "transport/PesquisaOC.h"

#include "platform/db/Recordset.h"

namespace {

DocumentoDaPesquisa ordemDeCarregamento() {
    return {.nome = QStringLiteral("PesquisaOC"),
            .tabela = QStringLiteral("OrdemCarregamento"),
            .indice = QStringLiteral("OrdemCarregamento1"),
            .campoNumero = QStringLiteral("CartaFrete"),
            .digitos = 6,
            .variavel = &Session::CodigoSelecionadoCartaFrete,
            .dicaJanela = QStringLiteral("Tela de consulta de ordens de carregamento. "),
            .tituloNumero = QStringLiteral("Ordem Carreg"),
            .rotuloOrigem = QStringLiteral("Origem..: "),
            .campoOrigem = QStringLiteral("DescOrigem"),
            .rotuloDestino = QStringLiteral("Destino.: "),
            .campoDestino = QStringLiteral("DescDestino")};
}

// Starts from the settings that documents share and then replaces two of them, so the assignments
// must follow the call. The 6 equals the digitos of the number above and has to change with it.
ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c = ConfiguracaoDoDocumento(ordemDeCarregamento(), 240);
    c.inicioDaLinha = 6;
    c.teclasDeFuncao = false;
    return c;
}

}  // namespace

PesquisaOC::PesquisaOC(QWidget* parent) : PesquisaBase(configuracao(), parent), documento_(ordemDeCarregamento()) {}

PesquisaOC::~PesquisaOC() = default;

bool PesquisaOC::listaLinha(const db::Recordset& rs) const { return !rs[QStringLiteral("cancelada")].toBool(); }

QStringList PesquisaOC::linhasDoRegistro(const db::Recordset& rs) const { return LinhasDoDocumento(rs, documento_); }
