#include "contacts/PesquisaClienteRecibo.h"

#include "platform/ui/TextBox.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaClienteRecibo");
    c.lista = QStringLiteral("lstRecibo");
    c.tabela = QStringLiteral("Recibo");
    // Names are grouped as the database compares text, without regard to
    // letter case; each group shows the name as the lowest receipt number
    // holds it, the payer before the receiver.
    c.consulta = QStringLiteral(
        "SELECT nome, MIN(CAST(Codigo AS INTEGER) * 2 + lado) AS primeiro FROM "
        "(SELECT Nome AS nome, Codigo, 0 AS lado FROM Recibo UNION ALL SELECT Nome2, Codigo, 1 FROM Recibo) "
        "WHERE nome IS NOT NULL GROUP BY nome ORDER BY nome");
    c.campoTexto = QStringLiteral("nome");
    c.larguraTexto = 0;
    c.variavel = &Session::CodigoSelecionadoCliente;
    c.dicaJanela = QStringLiteral("Tela de Consulta Nomes.");
    c.dicaFechar = QStringLiteral("Volta a Tela anterior.");
    c.nomeFechar = QStringLiteral("cmdVoltar");
    c.teclasDeFuncao = false;
    c.pontosDaLista = 9.75;
    return c;
}

}  // namespace

PesquisaClienteRecibo::PesquisaClienteRecibo(QWidget* parent)
    : PesquisaBase(configuracao(), parent), lstRecibo(Lista) {}

PesquisaClienteRecibo::~PesquisaClienteRecibo() = default;

void PesquisaClienteRecibo::Form_Unload(bool& cancel) {
    Sessao().CodigoSelecionadoCliente = Edicao->text();
    PesquisaBase::Form_Unload(cancel);
}
