#include "cheques/PesquisaCheque.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"

namespace {

constexpr int LarguraCheque = 10;
constexpr int LarguraValor = 10;
const QString Espaco(5, u' ');

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaCheque");
    c.lista = QStringLiteral("LstDocumento");
    c.tabela = QStringLiteral("Cheque");
    c.consulta = QStringLiteral("SELECT * FROM Cheque WHERE Banco = ? AND Agencia = ? AND Conta = ? "
                                "ORDER BY Banco, Agencia, Conta, Cheque");
    c.variavel = &Session::CodigoSelecionadoCheque;
    c.dicaJanela = QStringLiteral("Tela de consulta de cheques.");
    c.dicaLista = QStringLiteral("Listagem dos cheques.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("CmdVoltar");
    c.cliqueEscolhe = false;
    c.largura = 6960;
    c.altura = 4200;
    c.topoLista = 480;
    c.titulos = {
        {QStringLiteral("Lbls0"), QStringLiteral("Cheque"), 120, 180, 1200, 255, {}},
        {QStringLiteral("Lbls1"), QStringLiteral("Processamento"), 1560, 180, 1560, 255, {}},
        {QStringLiteral("Lbls2"), QStringLiteral("Vencimento"), 3240, 180, 1320, 255, {}},
        {QStringLiteral("Lbls3"), QStringLiteral("Valor"), 5760, 180, 840, 255, {}},
    };
    return c;
}

QString dataDe(const db::Recordset& rs, const QString& campo) {
    const QDate dia = rs[campo].toDate();
    return dia.isValid() ? br::formatDate(dia) : QString();
}

// An amount wider than its column is shown whole: the line runs on.
QString valorNaColuna(Currency valor) { return valor.toString(2).rightJustified(LarguraValor); }

}  // namespace

PesquisaCheque::PesquisaCheque(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaCheque::~PesquisaCheque() = default;

QVariantList PesquisaCheque::parametrosDaConsulta() const {
    const Session& s = Sessao();
    return {s.CodigoSelecionadoBanco, s.CodigoSelecionadoAgencia, s.CodigoSelecionadoContaCorrente};
}

QString PesquisaCheque::textoDaLinha(const db::Recordset& rs) const {
    const db::Field valor = rs[QStringLiteral("Valor")];
    return rs[QStringLiteral("Cheque")].toString().left(LarguraCheque).leftJustified(LarguraCheque) + Espaco +
           dataDe(rs, QStringLiteral("Processamento")) + Espaco + dataDe(rs, QStringLiteral("Vencimento")) + Espaco +
           valorNaColuna(valor.isNull() ? Currency() : valor.toCurrency());
}

// The number as stored, padded to its column: never cut back out of the line.
QString PesquisaCheque::valorDaLinha(const db::Recordset& rs) const {
    return rs[QStringLiteral("Cheque")].toString().leftJustified(LarguraCheque);
}

QStringList PesquisaCheque::linhasFinais() const {
    const QVariantList conta = parametrosDaConsulta();
    db::Recordset soma = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT SUM(Valor) AS Total FROM Cheque WHERE Banco = ? AND Agencia = ? AND Conta = ?"), conta);
    const Currency total = soma.eof() || soma[QStringLiteral("Total")].isNull() ? Currency()
                                                                                : soma[QStringLiteral("Total")].toCurrency();
    return {QString(), QString(31, u' ') + QStringLiteral("Valor Total.: ") + valorNaColuna(total)};
}
