#include "workshop/PesquisaSistema.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaSistema");
    c.lista = QStringLiteral("CmbProduto");
    c.tabela = QStringLiteral("Produto");
    c.indice = QStringLiteral("Produto2");
    c.campoTexto = QStringLiteral("Produto");
    c.campoChave = QStringLiteral("Codigo");
    c.larguraTexto = 50;
    c.separador = QStringLiteral(" | ");
    c.digitosChave = 0;
    c.tamanhoChave = 8;
    c.variavel = &Session::CodigoSelecionadoSistema;
    c.teclasDeFuncao = false;
    c.dicaJanela = QStringLiteral("Tela de consulta de produtos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos produtos cadastrados.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("CmdVoltar");
    c.largura = 8160;
    c.altura = 4200;
    c.topoLista = 480;
    c.titulos = {{QStringLiteral("LblUf"), QStringLiteral("Sistema"), 120, 120, 3000, 315, {}},
                 {QStringLiteral("Label2"), QStringLiteral("Código"), 6540, 120, 1000, 315, {}}};
    return c;
}

}  // namespace

PesquisaSistema::PesquisaSistema(QWidget* parent) : PesquisaBase(configuracao(), parent) {
    setWindowTitle(QStringLiteral("Tela de Consulta"));
}

PesquisaSistema::~PesquisaSistema() = default;

bool PesquisaSistema::listaLinha(const db::Recordset& rs) const { return rs["Sistema"].toBool(); }
