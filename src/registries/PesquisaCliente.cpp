/*
 * Lists customers with two names, the code and the city on a line, and lets the user pick which
 * name leads. The configuration sets the fields, headings and two sort options; listaLinha decides
 * whether a record appears and textoDaLinha builds its line. The widths in the configuration and
 * in textoDaLinha must agree, since the code is known by its place in the line.
 */
#include "registries/PesquisaCliente.h"

#include <QString>

#include <utility>

namespace {

ConfiguracaoPesquisa configuracao() {
    // The 83 is 40 + 3 + 40: both names and the separator between them. A new name width or
    // separator has to be carried through here and in textoDaLinha together.
    return {.nome = QStringLiteral("PesquisaCliente"), .lista = QStringLiteral("CmbCliente"),
            .tabela = QStringLiteral("Clientes"),
            .campos = {QStringLiteral("codigo"), QStringLiteral("nome"), QStringLiteral("fisica"), QStringLiteral("juridica"),
                       QStringLiteral("fazenda"), QStringLiteral("razao"), QStringLiteral("cidade")},
            .campoChave = QStringLiteral("codigo"),
            // Two names of 40 characters, each followed by a separator: the code
            // stands after the 83 characters of the first two columns.
            .larguraTexto = 83, .separador = QStringLiteral(" | "), .digitosChave = 4, .tamanhoChave = 4,
            .variavel = &Session::CodigoSelecionadoCliente,
            .dicaJanela = QStringLiteral("Tela de consulta de clientes cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos clientes cadastrados."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .teclasDeFuncao = false, .largura = 13455, .altura = 3840, .topoLista = 480, .topoFaixa = 3480,
            .acimaDoCentro = 200, .nomeFechar = QStringLiteral("cmdVoltar"),
            .titulos = {{QStringLiteral("Label2"), QStringLiteral("Código"), 9120, 240, 735, 255},
                        {QStringLiteral("Label3"), QStringLiteral("Cidade"), 10080, 240, 735, 255}},
            .ordens = {
                {QStringLiteral("OptFantasia"), QStringLiteral("&Nome / Fantasia"),
                 QStringLiteral("Classifica a consulta de clientes pelo nome do cliente e o nome de fantasia."), 120, 195, 2535,
                 285, 4560},
                {QStringLiteral("OptRazao"), QStringLiteral("&Fazenda / Razão Social"),
                 QStringLiteral("Classifica a consulta de clientes pela fazenda e pela razao social."), 4560, 195, 3135, 285,
                 4560},
            }};
}

// A person is known by the farm, a company by its corporate name.
QString segundoNome(const db::Recordset& rs) {
    // The test on fisica decides alone, so a record with both flags set shows its farm.
    return rs["fisica"].toBool() ? rs["fazenda"].toString() : rs["razao"].toString();
}

}  // namespace

// The base is built first, so Ordens can be read here; its indexes follow the two entries of
// .ordens.
PesquisaCliente::PesquisaCliente(QWidget* parent)
    : PesquisaBase(configuracao(), parent), OptFantasia(Ordens[0]), OptRazao(Ordens[1]) {}

PesquisaCliente::~PesquisaCliente() = default;

bool PesquisaCliente::listaLinha(const db::Recordset& rs) const {
    // A record with neither flag set stays out of the list.
    return rs["fisica"].toBool() || rs["juridica"].toBool();
}

QString PesquisaCliente::textoDaLinha(const db::Recordset& rs) const {
    QString primeiro = rs["nome"].toString();
    QString segundo = segundoNome(rs);
    // Order 1 is OptRazao: a person "Ana" with farm "Boa Vista" then starts with "Boa Vista",
    // while the code and city keep their columns.
    if (ordem() == 1) std::swap(primeiro, segundo);
    return LinhaDeColunas({{primeiro, 40}, {segundo, 40}, {valorDaLinha(rs)}, {rs["cidade"].toString(), 30}},
                          config().separador);
}
