#include "contacts/PesquisaAgendamento.h"

#include "platform/db/Recordset.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/TextBox.h"

#include <QFont>

namespace {

constexpr int LarguraData = 10;
constexpr int LarguraPessoa = 40;
constexpr int LarguraOcorrencia = 3;

ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaAgendamento"), .lista = QStringLiteral("LstDados"),
            .tabela = QStringLiteral("MovOcorrencia"),
            .consulta = QStringLiteral(
                "SELECT data, contato, dataproximo, proximocontato, ocorrencia FROM MovOcorrencia "
                "WHERE cliente = ? AND feito = 0 ORDER BY cliente, data"),
            .larguraTexto = 0,
            .dicaJanela = QStringLiteral("Tela de consulta de contatos agendados."),
            .dicaLista = QStringLiteral("Listagem dos contatos ainda não realizados."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .cliqueEscolhe = false, .soLeitura = true, .largura = 7800, .nomeFechar = QStringLiteral("cmdVoltar"),
            .pontosDaLista = 9.75};
}

}  // namespace

PesquisaAgendamento::PesquisaAgendamento(QWidget* parent) : PesquisaBase(configuracao(), parent), LstDados(Lista) {
    QFont negrito = LstDados->font();
    negrito.setBold(true);
    LstDados->setFont(negrito);
    Edicao->hide();
}

PesquisaAgendamento::~PesquisaAgendamento() = default;

QVariantList PesquisaAgendamento::parametrosDaConsulta() const { return {Sessao().CodigoSelecionadoCliente}; }

QString PesquisaAgendamento::textoDaLinha(const db::Recordset& rs) const {
    const bool agendado = !rs["dataproximo"].isNull();
    const QString data = rs[agendado ? QStringLiteral("dataproximo") : QStringLiteral("data")].toString();
    const QString pessoa = rs[agendado ? QStringLiteral("proximocontato") : QStringLiteral("contato")].toString();
    return QLatin1Char(' ') + ColunaFixa(data, LarguraData) + QStringLiteral("  |  ") + ColunaFixa(pessoa, LarguraPessoa) +
           QStringLiteral(" | ") + ColunaFixa(rs["ocorrencia"].toString(), LarguraOcorrencia);
}

// The list is for reading: no line hands anything back.
QString PesquisaAgendamento::valorDaLinha(const db::Recordset&) const { return QString(); }
