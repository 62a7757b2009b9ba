#include "registries/CaixaLigada.h"

#include "core/Session.h"

ConfiguracaoCaixa CaixaDoHistorico(const QString& atencao) {
    ConfiguracaoCaixa c;
    c.tabela = QStringLiteral("Historico");
    c.indice = QStringLiteral("historico1");
    c.campo = QStringLiteral("Descricao");
    c.largura = 3;
    c.pesquisa = QStringLiteral("PesquisaHistorico");
    c.variavel = &Session::CodigoSelecionadoHistorico;
    c.cadastro = QStringLiteral("FrmHistorico");
    c.pergunta = atencao + QStringLiteral(" Este historico não está cadastro. Deseja cadastrar?");
    c.dicaCaixa = QStringLiteral("Digite aqui o codigo do histórico ou Pressione <Enter> p/ consultar.");
    c.dicaBotao = QStringLiteral("Abre uma janela de consulta de históricos cadastrados.");
    c.saiSemAviso = true;
    return c;
}

std::unique_ptr<CaixaDeRegistro> CaixaLigada(CaixaDeRegistro::Controles controles, ConfiguracaoCaixa configuracao,
                                             QWidget* anterior, std::vector<QWidget*> proximas) {
    auto caixa = std::make_unique<CaixaDeRegistro>(controles, std::move(configuracao));
    caixa->anterior = anterior;
    caixa->proximas = std::move(proximas);
    caixa->liga();
    return caixa;
}
