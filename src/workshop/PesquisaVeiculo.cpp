#include "workshop/PesquisaVeiculo.h"

#include <utility>

namespace {

constexpr int LarguraPlaca = 7;
constexpr int LarguraNome = 40;

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaVeiculo");
    c.lista = QStringLiteral("CmbVeiculo");
    c.tabela = QStringLiteral("Veiculo");
    c.separador = QStringLiteral(" | ");
    c.variavel = &Session::CodigoSelecionadoVeiculo;
    c.dicaJanela = QStringLiteral("Tela de consulta de veiculos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos veiculos cadastrados.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("cmdVoltar");
    c.largura = 6615;
    c.altura = 3840;
    c.topoLista = 480;
    c.topoFaixa = 3480;
    c.ordens = {
        {QStringLiteral("OptPlaca"), QStringLiteral("&Placa"),
         QStringLiteral("Classifica a consulta de veículos pelo nº da placa."), 120, 210, 975, 285, 5180},
        {QStringLiteral("OptProprietario"), QStringLiteral("&Veiculo"),
         QStringLiteral("Classifica a consulta de veículos pelo nome do veiculo."), 1300, 210, 1215, 285, 1300},
    };
    c.ordemLevaFocoALista = false;
    return c;
}

}  // namespace

PesquisaVeiculo::PesquisaVeiculo(QWidget* parent)
    : PesquisaBase(configuracao(), parent), OptPlaca(Ordens[0]), OptProprietario(Ordens[1]) {}

PesquisaVeiculo::~PesquisaVeiculo() = default;

QString PesquisaVeiculo::textoDaLinha(const db::Recordset& rs) const {
    const QString placa = rs["placa"].toString();
    const QString nome = rs["caminhao"].toString();
    if (ordem() == 0) return LinhaDeColunas({{placa, LarguraPlaca}, {nome, LarguraNome}}, config().separador);
    return LinhaDeColunas({{nome, LarguraNome}, {placa, LarguraPlaca}}, config().separador);
}

QString PesquisaVeiculo::valorDaLinha(const db::Recordset& rs) const { return valorDigitado(textoDaLinha(rs)); }

// The plate leads the line, or follows the name and its separator.
QString PesquisaVeiculo::valorDigitado(const QString& texto) const {
    const int inicio = ordem() == 0 ? 0 : LarguraNome + int(config().separador.size());
    return texto.mid(inicio, LarguraPlaca).trimmed();
}
