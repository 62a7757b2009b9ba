/*
 * Lists issued cheques in a search window, with number, two dates and amount per line and the
 * total amount at the end. One class serves two tables: an origin gives the table, the condition,
 * the order and the session fields that fill the condition, while a configuration gives the
 * window's texts and measures. The list and its total are built from the same origin, so they
 * cover the same cheques. The session fields must be set before the query is run.
 */
#include "cheques/PesquisaCheque.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"

namespace {

constexpr int LarguraCheque = 10;
constexpr int LarguraValor = 10;
const QString Espaco(5, u' ');

// The lists differ in their size and where their headings stand.
ConfiguracaoPesquisa configuracao(const QString& nome, const OrigemDosCheques& origem, const int (&colunas)[4]) {
    ConfiguracaoPesquisa c;
    c.nome = nome;
    c.lista = QStringLiteral("LstDocumento");
    c.tabela = origem.tabela;
    // The table, condition and order are fixed texts from this file; the user's values enter only
    // through the "?" marks, filled by parametrosDaConsulta.
    c.consulta = QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(origem.tabela, origem.condicao, origem.ordem);
    c.variavel = &Session::CodigoSelecionadoCheque;
    c.dicaJanela = QStringLiteral("Tela de consulta de cheques.");
    c.dicaLista = QStringLiteral("Listagem dos cheques.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("CmdVoltar");
    c.cliqueEscolhe = false;
    const char* titulos[] = {"Cheque", "Processamento", "Vencimento", "Valor"};
    const int larguras[] = {1200, 1560, 1320, 840};
    for (int i = 0; i < 4; ++i)
        c.titulos.push_back({QStringLiteral("Lbls%1").arg(i), QString::fromLatin1(titulos[i]), colunas[i], 180,
                             larguras[i], 255, {}});
    return c;
}

// The session fields must stand in the order of the "?" marks: bank, agency, account. Values are
// matched by position, so swapping two would seek the wrong account.
OrigemDosCheques chequesDaConta() {
    return {QStringLiteral("Cheque"), QStringLiteral("Banco = ? AND Agencia = ? AND Conta = ?"),
            QStringLiteral("Banco, Agencia, Conta, Cheque"),
            {&Session::CodigoSelecionadoBanco, &Session::CodigoSelecionadoAgencia, &Session::CodigoSelecionadoContaCorrente}};
}

ConfiguracaoPesquisa configuracaoDaConta() {
    ConfiguracaoPesquisa c = configuracao(QStringLiteral("PesquisaCheque"), chequesDaConta(), {120, 1560, 3240, 5760});
    c.largura = 6960;
    c.altura = 4200;
    c.topoLista = 480;
    return c;
}

// Loose cheques are narrowed by bank alone, so one "?" goes with one session field.
OrigemDosCheques chequesAvulsos() {
    return {QStringLiteral("ChequeAvulso"), QStringLiteral("Banco = ?"), QStringLiteral("Banco, Cheque"),
            {&Session::CodigoSelecionadoBanco}};
}

ConfiguracaoPesquisa configuracaoDosAvulsos() {
    ConfiguracaoPesquisa c = configuracao(QStringLiteral("PesquisaChequeAV"), chequesAvulsos(), {120, 1320, 3120, 4560});
    c.largura = 6510;
    c.altura = 5415;
    c.topoLista = 480;
    return c;
}

QString dataDe(const db::Recordset& rs, const QString& campo) {
    const QDate dia = rs[campo].toDate();
    return dia.isValid() ? br::formatDate(dia) : QString();
}

// An amount wider than its column is shown whole: the line runs on.
QString valorNaColuna(Currency valor) { return valor.toString(2).rightJustified(LarguraValor); }

}  // namespace

// The origin is built twice, once for the query text and once to be kept for the parameters and
// the total. Both come from the same function and so agree.
PesquisaCheque::PesquisaCheque(QWidget* parent)
    : PesquisaCheque(configuracaoDaConta(), chequesDaConta(), parent) {}

PesquisaCheque::PesquisaCheque(ConfiguracaoPesquisa configuracao, OrigemDosCheques origem, QWidget* parent)
    : PesquisaBase(std::move(configuracao), parent), origem_(std::move(origem)) {}

PesquisaCheque::~PesquisaCheque() = default;

QVariantList PesquisaCheque::parametrosDaConsulta() const {
    QVariantList valores;
    // The origin holds pointers to session members, not their values, so each call takes what the
    // session holds at that moment.
    for (QString Session::*variavel : origem_.chave) valores << Sessao().*variavel;
    return valores;
}

QString PesquisaCheque::textoDaLinha(const db::Recordset& rs) const {
    // The number is cut or padded to 10 places so that the dates after it start in the same
    // column; the full number comes from valorDaLinha.
    return rs[QStringLiteral("Cheque")].toString().left(LarguraCheque).leftJustified(LarguraCheque) + Espaco +
           dataDe(rs, QStringLiteral("Processamento")) + Espaco + dataDe(rs, QStringLiteral("Vencimento")) + Espaco +
           valorNaColuna(rs[QStringLiteral("Valor")].toCurrency());
}

// The number as stored, padded to its column: never cut back out of the line.
QString PesquisaCheque::valorDaLinha(const db::Recordset& rs) const {
    return rs[QStringLiteral("Cheque")].toString().leftJustified(LarguraCheque);
}

QStringList PesquisaCheque::linhasFinais() const {
    // The database does the summing, under the same condition and parameters as the list, so the
    // total does not rely on the text of the lines.
    db::Recordset soma = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT SUM(Valor) AS Total FROM %1 WHERE %2").arg(origem_.tabela, origem_.condicao),
        parametrosDaConsulta());
    const Currency total = soma.eof() ? Currency() : soma[QStringLiteral("Total")].toCurrency();
    // 31 blanks and the 14 characters of the label make 45, where the amount column begins in a
    // line with both dates: 10+5+10+5+10+5.
    return {QString(), QString(31, u' ') + QStringLiteral("Valor Total.: ") + valorNaColuna(total)};
}

PesquisaChequeAV::PesquisaChequeAV(QWidget* parent)
    : PesquisaCheque(configuracaoDosAvulsos(), chequesAvulsos(), parent) {
    // Set once the base constructor has run, so this title replaces one given there.
    setWindowTitle(QStringLiteral("Pesquisa de Cheques Emitidos"));
}
