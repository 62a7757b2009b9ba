#include "registries/FrmEspecie.h"

#include "platform/ui/TextBox.h"

namespace {

ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmEspecie"), .titulo = QStringLiteral("Cadastro de Espécie"),
                       .altura = 2280, .topoBotoes = 1800,
                       .dicaJanela = QStringLiteral("Tela para cadastramento de especies."),
                       .dicaFechar = QStringLiteral("Fecha a janela atual.")},
            .tabela = QStringLiteral("Especie"), .indiceChave = QStringLiteral("Especie1"),
            .indiceDescricao = QStringLiteral("Especie2"), .campoChave = QStringLiteral("codigo"),
            .campoDescricao = QStringLiteral("descricao"),
            .tipoChave = TipoChave::Numerada,
            .dicaChave = QStringLiteral("Digite aqui o código da especie."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição do Especie."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de especies cadastradas."),
            .codigoSelecionado = &Session::CodigoSelecionadoEspecie, .pesquisa = QStringLiteral("PesquisaEspecie"),
            .pesquisaMantemEscolha = true, .testeDoCodigoNoEnter = true,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código da especie não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descricao da especie não deve ficar vazio."),
                          .descricaoVaziaAlteracao = QStringLiteral("O campo de descrição da especie não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "ATENÇÃO!!! Você esta tentando gravar o nome de uma especie já cadastrada no sistema com outro código. VERIFIQUE!!!"),
                          .erroGravacao = QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."),
                          .perguntaExclusao = QStringLiteral("Elimina o registro atual?"),
                          .novoSemChave = QStringLiteral("ATENÇÃO!!! Você deve preencher o codigo do Especie de um registro novo."),
                          .palavraCodigo = QStringLiteral("codigo")}};
}

}  // namespace

FrmEspecie::FrmEspecie(QWidget* parent) : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave) {}

FrmEspecie::~FrmEspecie() = default;

// A code beyond the next free one is replaced by it, and the user looks at it
// again before going on.
void FrmEspecie::confirmaChave() {
    if (!acimaDaProposta(chaveFormatada(TxtChave->text()))) {
        RegistroPadrao::confirmaChave();
        return;
    }
    escreveProposta(*TxtChave, proposta());
    marcaNovo();
}
