/*
 * Fills the settings record that ties a code box to the supplier table, its index, its lookup and
 * its registration window; callers choose only the box's hint, so supplier boxes built from it
 * behave alike.
 */
#include "workshop/CaixaDoFornecedor.h"

#include "core/Session.h"

ConfiguracaoCaixa CaixaDoFornecedor(const QString& dica) {
    ConfiguracaoCaixa c;
    c.tabela = QStringLiteral("Fornecedores");
    c.indice = QStringLiteral("Fornecedor1");
    c.campo = QStringLiteral("Fantasia");
    c.largura = 5;
    c.pesquisa = QStringLiteral("PesquisaFornecedor");
    c.variavel = &Session::CodigoSelecionadoFornecedor;
    c.cadastro = QStringLiteral("FrmFornecedor");
    c.pergunta = QStringLiteral("ATENÇÃO!!! Este fornecedor não está cadastro. Deseja cadastrar?");
    c.bipaNaPergunta = true;
    c.dicaCaixa = dica;
    c.dicaBotao = QStringLiteral("Abre uma janela de consulta de fornecedores cadastrados.");
    c.letraEsvazia = true;
    c.saiSemAviso = true;
    return c;
}
