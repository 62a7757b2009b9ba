#include "contacts/PesquisaClienteRecibo.h"

#include "platform/ui/TextBox.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaClienteRecibo"), .lista = QStringLiteral("lstRecibo"),
            .tabela = QStringLiteral("Recibo"),
            // Names are grouped as the database compares text, without regard to
            // letter case; each group shows the name as the lowest receipt number
            // holds it, the payer before the receiver.
            .consulta = QStringLiteral(
                "SELECT nome, MIN(CAST(Codigo AS INTEGER) * 2 + lado) AS primeiro FROM "
                "(SELECT Nome AS nome, Codigo, 0 AS lado FROM Recibo UNION ALL SELECT Nome2, Codigo, 1 FROM Recibo) "
                "WHERE nome IS NOT NULL GROUP BY nome ORDER BY nome"),
            .campoTexto = QStringLiteral("nome"), .larguraTexto = 0,
            .variavel = &Session::CodigoSelecionadoCliente,
            .dicaJanela = QStringLiteral("Tela de Consulta Nomes."),
            .dicaFechar = QStringLiteral("Volta a Tela anterior."),
            .teclasDeFuncao = false, .nomeFechar = QStringLiteral("cmdVoltar"), .pontosDaLista = 9.75};
}

}  // namespace

PesquisaClienteRecibo::PesquisaClienteRecibo(QWidget* parent)
    : PesquisaBase(configuracao(), parent), lstRecibo(Lista) {}

PesquisaClienteRecibo::~PesquisaClienteRecibo() = default;

void PesquisaClienteRecibo::Form_Unload(bool& cancel) {
    Sessao().CodigoSelecionadoCliente = Edicao->text();
    PesquisaBase::Form_Unload(cancel);
}
