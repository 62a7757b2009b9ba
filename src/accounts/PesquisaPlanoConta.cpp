/*
 * Shows the accounts as a flat list or as a tree drawn with leading blanks. Both forms pass
 * through linha, which puts the code in the last four characters, where valorDigitado looks for
 * it. The tree has no structure of its own: arrumaLinhas finds a parent and its depth by reading
 * the lines it has already placed. A change to the line layout therefore touches the display, the
 * code handed back and the building of the tree.
 */
#include "accounts/PesquisaPlanoConta.h"

#include "core/Mensagens.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

namespace {

constexpr int LarguraDescricao = 60;
constexpr int LarguraCodigo = 4;
const QString Separador = QStringLiteral(" - ");

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaPlanoConta");
    c.lista = QStringLiteral("CmbPlanoConta");
    c.tabela = QStringLiteral("PlanoConta");
    c.campoTexto = QStringLiteral("Descricao");
    c.campoChave = QStringLiteral("Codigo");
    c.larguraTexto = LarguraDescricao;
    c.digitosChave = LarguraCodigo;
    c.tamanhoChave = LarguraCodigo;
    c.variavel = &Session::CodigoSelecionadoPlanoConta;
    c.dicaJanela = QStringLiteral("Tela de consulta de PlanoContas cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos PlanoContas cadastrados.");
    c.cliqueEscolhe = false;
    c.largura = 8760;
    c.altura = 4800;
    c.topoLista = 480;
    // The two options keep their places whichever leads.
    OrdemPesquisa alfabetica{QStringLiteral("OptAlfa"), QStringLiteral("&Alfabética"), QString(), 120, 120, 1800, 255, 120};
    OrdemPesquisa orcamentaria{QStringLiteral("OptCO"), QStringLiteral("&Conta Orçamentária"), QString(), 2160, 120, 2700,
                               255, 2160};
    orcamentaria.esquerdaEscolhida = 2160;
    orcamentaria.alfabetica = false;
    // The constructor takes OptAlfa from place 0 and OptCO from place 1, so this order must stay.
    c.ordens = {alfabetica, orcamentaria};
    return c;
}

QString linha(const QString& descricao, const QString& codigo) {
    // The true makes leftJustified cut as well as pad, so the description fills exactly 60
    // characters and the code starts at position 63, however long the name is.
    return descricao.leftJustified(LarguraDescricao, u' ', true) + Separador + CodigoComZeros(codigo, LarguraCodigo);
}

}  // namespace

PesquisaPlanoConta::PesquisaPlanoConta(QWidget* parent)
    : PesquisaBase(configuracao(), parent), OptAlfa(Ordens.at(0)), OptCO(Ordens.at(1)) {}

PesquisaPlanoConta::~PesquisaPlanoConta() = default;

int PesquisaPlanoConta::EspacosIniciais(const QString& linha) {
    int espacos = 0;
    while (espacos < linha.size() && linha.at(espacos) == u' ') ++espacos;
    return espacos == linha.size() ? 0 : espacos;
}

QString PesquisaPlanoConta::textoDaLinha(const db::Recordset& rs) const {
    return linha(rs["Descricao"].toString().trimmed(), rs["Codigo"].toString());
}

// What the edit line holds is handed back by its last four characters.
QString PesquisaPlanoConta::valorDigitado(const QString& texto) const { return texto.right(LarguraCodigo); }

// Level by level, each account goes in after its parent and the siblings
// already placed there, two blanks deeper than the parent; an account whose
// parent is not in the list yet goes to the end unindented.
void PesquisaPlanoConta::arrumaLinhas(std::vector<std::pair<QStringList, QString>>& linhas) const {
    // Whatever lines the caller had gathered are dropped, since the tree comes from a query of its
    // own.
    linhas.clear();
    try {
        // Ordering by Nivel brings parents in before their children, which the search below
        // depends on. Descricao as second key keeps siblings alphabetical, because each goes in
        // after the last one placed.
        db::Recordset rs = Sessao().BancoDados.openRecordset(
            QStringLiteral("SELECT Codigo, Descricao, Pai FROM PlanoConta ORDER BY Nivel, Descricao"));
        for (; !rs.eof(); rs.moveNext()) {
            const QString pai = rs["Pai"].toString();
            const QString codigo = CodigoComZeros(rs["Codigo"].toString(), LarguraCodigo);
            int recuoDoPai = -1;
            int posicao = -1;
            // An empty Pai skips the search, leaves posicao at -1 and so sends a top-level account
            // to the end.
            for (int i = 0; !pai.isEmpty() && i < int(linhas.size()); ++i) {
                const QString& item = linhas[size_t(i)].first.value(0);
                // Pai is compared as stored with a code filled up to four digits, so it has to be
                // stored in that form too.
                if (item.right(LarguraCodigo) == pai) {
                    posicao = i + 1;
                    recuoDoPai = EspacosIniciais(item);
                } else if (recuoDoPai >= 0) {
                    // The first line that is not at sibling depth ends the family. With A at 0
                    // blanks, its child B at 2 and then C at 0, a new child of A moves posicao
                    // from 1 to 2 past B, stops at C and goes in between them.
                    if (EspacosIniciais(item) != recuoDoPai + 2) break;
                    posicao = i + 1;
                }
            }
            const QString descricao = rs["Descricao"].toString().trimmed();
            if (posicao < 0) {
                linhas.emplace_back(QStringList{linha(descricao, codigo)}, codigo);
                continue;
            }
            // The indent counts towards the 60 characters. A description of 40, the field's size,
            // leaves room for 20 blanks, or ten levels below the top.
            const QString recuado = (QString(recuoDoPai + 2, u' ') + descricao).left(LarguraDescricao);
            linhas.insert(linhas.begin() + posicao, {QStringList{linha(recuado, codigo)}, codigo});
        }
    } catch (const db::Error& erro) {
        // The error is reported here and not passed on; accounts placed before it stay in the
        // list.
        ContaErro(erro);
    }
}
