#include "registries/FrmEspecie.h"

#include "platform/ui/TextBox.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmEspecie");
    c.janela.titulo = QStringLiteral("Cadastro de Espécie");
    c.janela.largura = 5520;
    c.janela.altura = 2280;
    c.janela.topoBotoes = 1800;
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de especies.");
    c.janela.dicaFechar = QStringLiteral("Fecha a janela atual.");
    c.tabela = QStringLiteral("Especie");
    c.indiceChave = QStringLiteral("Especie1");
    c.indiceDescricao = QStringLiteral("Especie2");
    c.campoChave = QStringLiteral("codigo");
    c.campoDescricao = QStringLiteral("descricao");
    c.tipoChave = TipoChave::Numerada;
    c.larguraChave = 3;
    c.dicaChave = QStringLiteral("Digite aqui o código da especie.");
    c.dicaDescricao = QStringLiteral("Digite aqui a descrição do Especie.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de especies cadastradas.");
    c.codigoSelecionado = &Session::CodigoSelecionadoEspecie;
    c.pesquisa = QStringLiteral("PesquisaEspecie");
    c.pesquisaMantemEscolha = true;
    c.testeDoCodigoNoEnter = true;
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo do código da especie não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de descricao da especie não deve ficar vazio.");
    m.descricaoVaziaAlteracao = QStringLiteral("O campo de descrição da especie não deve ficar vazio.");
    m.descricaoDuplicada = QStringLiteral(
        "ATENÇÃO!!! Você esta tentando gravar o nome de uma especie já cadastrada no sistema com outro código. VERIFIQUE!!!");
    m.erroGravacao = QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro.");
    m.perguntaExclusao = QStringLiteral("Elimina o registro atual?");
    m.recusasSemCodigo(QStringLiteral("codigo"));
    m.novoSemChave = QStringLiteral("ATENÇÃO!!! Você deve preencher o codigo do Especie de um registro novo.");
    return c;
}

}  // namespace

FrmEspecie::FrmEspecie(QWidget* parent) : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave) {}

FrmEspecie::~FrmEspecie() = default;

// A code beyond the next free one is replaced by it, and the user looks at it
// again before going on.
void FrmEspecie::confirmaChave() {
    if (chaveFormatada(TxtChave->text()) <= proposta()) {
        RegistroPadrao::confirmaChave();
        return;
    }
    TxtChave->setText(proposta());
    marcaNovo();
}
