/*
 * Describes a lookup window over LancContaCorrente mostly as data: a configuration holds the
 * query, size and headings, and the conciliation options are added to it before the base class
 * receives it. The overrides supply the rest: the query's parameters from the session, the text of
 * a row and the value that a row stands for. Text and value are tied together, because the value
 * is cut from the front of the text, so the document must stay the first column.
 */
#include "banking/PesquisaDocumentoBancario.h"

#include "platform/db/Recordset.h"

namespace {

// Serves both to lay out the document column and to cut the number back out of the row, so the two
// cannot drift apart.
constexpr int LarguraDocumento = 10;
// A minimum width: an amount of seven characters gets six spaces in front of it.
constexpr int LarguraValor = 13;

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c = ConfiguracaoDeDocumentos(QStringLiteral("PesquisaDocumento"), QStringLiteral("LancContaCorrente"));
    // The four placeholders are filled by position from parametrosDaConsulta, so their order here
    // and there must agree.
    c.consulta = QStringLiteral(
        "SELECT * FROM LancContaCorrente WHERE Banco = ? AND Agencia = ? AND Conta = ? AND Historico = ? "
        "ORDER BY Processamento");
    c.variavel = &Session::CodigoSelecionadoDocumento;
    c.largura = 9000;
    c.altura = 4560;
    c.topoLista = 840;
    using enum ColunaDoDocumento;
    // The headings follow the order of the row text. Vencimento stands over the field Data, and
    // Baixado over the field Conciliacao.
    c.titulos = {
        TituloDoDocumento(Numero, QStringLiteral("Label8"), QStringLiteral("Nº Documento"), 120, 480, 1560),
        TituloDoDocumento(Processamento, QStringLiteral("Label1"), QStringLiteral("Data Proces."), 1680, 480, 1560),
        TituloDoDocumento(Vencimento, QStringLiteral("Label2"), QStringLiteral("Data Venc."), 3360, 480, 1440),
        TituloDoDocumento(Baixado, QStringLiteral("Label3"), QStringLiteral("Baixado"), 4920, 480, 1080),
        TituloDoDocumento(Valor, QStringLiteral("Label4"), QStringLiteral("Valor"), 6480, 480, 840),
        TituloDoDocumento(Procedencia, QStringLiteral("Label5"), QStringLiteral("Proced."), 7440, 480, 1080),
    };
    return c;
}

// A missing or invalid date becomes ten spaces, the length of dd/MM/yyyy, so the columns after it
// stay in place.
QString dataDe(const db::Recordset& rs, const char* campo) {
    const QDate dia = rs[QString::fromLatin1(campo)].toDate();
    return dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : QString(10, u' ');
}

// The options over the entries by conciliation state, at the places given.
ConfiguracaoPesquisa comOpcoes(ConfiguracaoPesquisa c, const std::array<PesquisaDocumentoBancario::LugarDaOpcao, 3>& opcoes) {
    // The places are taken by position: not conciliated, general, conciliated.
    const auto& [aberto, geral, conciliado] = opcoes;
    c.filtros = {
        {QStringLiteral("OptNConciliado"), QStringLiteral("Documentos não Conciliados"),
         QStringLiteral("Seleciona todos os registros que não foram conciliados."), aberto.esquerda, aberto.topo,
         aberto.largura, 285},
        {QStringLiteral("OptGeral"), QStringLiteral("Geral"), QStringLiteral("Seleciona todos os registros."),
         geral.esquerda, geral.topo, geral.largura, 285},
        {QStringLiteral("OptConciliado"), QStringLiteral("Documentos Conciliados"),
         QStringLiteral("Seleciona todos os registros que já foram conciliados."), conciliado.esquerda,
         conciliado.topo, conciliado.largura, 285},
    };
    return c;
}

}  // namespace

// The entries not yet conciliated are shown first; their option stands last.
PesquisaDocumentoBancario::PesquisaDocumentoBancario(QWidget* parent)
    : PesquisaDocumentoBancario(configuracao(), {{{5160, 120, 3600}, {120, 120, 1080}, {1320, 120, 3720}}}, parent) {}

// The configuration is taken by value and moved through comOpcoes, which replaces whatever filtros
// held before the base constructor sees it.
PesquisaDocumentoBancario::PesquisaDocumentoBancario(ConfiguracaoPesquisa configuracao,
                                                     const std::array<LugarDaOpcao, 3>& opcoes, QWidget* parent)
    : PesquisaPorSituacao(comOpcoes(std::move(configuracao), opcoes), QStringLiteral("Conciliacao"), parent) {}

PesquisaDocumentoBancario::~PesquisaDocumentoBancario() = default;

// The codes are read from the session at the time of the call, so they must be set before the
// query runs. A derived lookup that keeps this method needs the same four placeholders in its own
// query.
QVariantList PesquisaDocumentoBancario::parametrosDaConsulta() const {
    const Session& s = Sessao();
    return {s.CodigoSelecionadoBanco, s.CodigoSelecionadoAgencia, s.CodigoSelecionadoContaCorrente,
            s.CodigoSelecionadoHistorico};
}

// An amount wider than its column is shown whole: the line runs on.
QString TextoDoLancamentoBancario(const db::Recordset& rs) {
    // Typed here when Controle holds the empty text; a row without one came from elsewhere.
    const db::Field controle = rs[QStringLiteral("Controle")];
    const QString origem =
        !controle.isNull() && controle.toString().isEmpty() ? QStringLiteral("CC") : QStringLiteral("CP");
    // A document number is cut to its first ten characters or padded on the left. The amount then
    // starts after 10+3+10+3+10+5+1+5 = 47 characters and the whole line has 65, unless the amount
    // exceeds its width.
    return rs[QStringLiteral("Documento")].toString().left(LarguraDocumento).rightJustified(LarguraDocumento) +
           QStringLiteral(" | ") + dataDe(rs, "Processamento") + QStringLiteral(" | ") + dataDe(rs, "Data") +
           QStringLiteral(" |   ") + rs[QStringLiteral("Conciliacao")].toString().left(1).leftJustified(1) +
           QStringLiteral("   | ") +
           rs[QStringLiteral("Valor")].toCurrency().toString(2).rightJustified(LarguraValor) +
           QStringLiteral(" | ") + origem;
}

QString PesquisaDocumentoBancario::textoDaLinha(const db::Recordset& rs) const { return TextoDoLancamentoBancario(rs); }

// Taken from the row text rather than from the field, so the padding stays: document 12345 yields
// five spaces and then 12345.
QString PesquisaDocumentoBancario::valorDaLinha(const db::Recordset& rs) const {
    return valorDigitado(textoDaLinha(rs));
}

// Only cuts: a typed 123 stays 123, without the padding that a row's value carries.
QString PesquisaDocumentoBancario::valorDigitado(const QString& texto) const { return texto.left(LarguraDocumento); }
