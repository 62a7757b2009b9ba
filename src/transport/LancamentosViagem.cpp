/*
 * Writes, removes and takes a snapshot of the rows a trip has in the ledgers LancVeiculo and
 * LancMotorista. LancaViagem sends each posting through insere, which gives the row its code and
 * has one of the preenche functions fill the other columns. The column Viagem ties the rows to the
 * trip: the fill functions write it, and the delete and the snapshot select by it. No transaction
 * is begun here, so a caller that needs all the rows or none must hold one around these calls.
 */
#include "transport/LancamentosViagem.h"

#include "core/Retrato.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "registries/Numeracao.h"
#include "registries/HistoricosFixos.h"

#include <functional>

namespace {

// Postings start their series here in an empty ledger.
constexpr qint64 InicioDosLancamentos = 500001;
constexpr int LarguraDoCodigo = 6;

// These lines travel in FalhaNoLancamento::linha and tell which of the three postings failed.
const QString LinhaFrete = QStringLiteral("Ocorreu um erro no lançamento do frete na ficha do veículo.");
const QString LinhaComissaoVeiculo =
    QStringLiteral("Ocorreu um erro no lançamento da comissão do frete na ficha do veículo.");
const QString LinhaComissaoMotorista =
    QStringLiteral("Ocorreu um erro no lançamento da comissão do frete na ficha do motorista.");

// Adds one row under the next code of the ledger. The vehicle ledger writes
// its waybill codes with at least five digits, the driver ledger with six;
// neither takes a seventh.
void insere(const db::Database& banco, const QString& tabela, int digitos, const QString& linha,
            const std::function<void(db::Recordset&)>& preenche) {
    // Opening the table is inside the try as well, so a ledger that cannot be opened is reported
    // under the same line as a failed insert. Only db::Error is translated; another exception
    // passes through unchanged.
    try {
        db::Recordset rs = banco.openTable(tabela);
        InsereComProximoCodigo(banco, rs,
                               {tabela, QStringLiteral("Codigo"), LarguraDoCodigo, InicioDosLancamentos, digitos},
                               QString(), preenche);
    } catch (const db::Error& erro) {
        throw FalhaNoLancamento{linha, erro};
    }
}

// Codigo is not set here, since InsereComProximoCodigo gives it. The history is a parameter
// because both the freight and the commission are posted to this ledger.
void preencheVeiculo(db::Recordset& rs, const Viagem& v, const HistoricoFixo& historico, Currency valor) {
    rs[QStringLiteral("Placa")] = v.placa;
    rs[QStringLiteral("DescVeiculo")] = v.descVeiculo;
    rs[QStringLiteral("Valor")] = valor.toString(2);
    // The posting bears the waybill's date, not the day it is written, and stays Null when the
    // waybill has none.
    rs[QStringLiteral("Processamento")] = v.data;
    rs[QStringLiteral("Responsavel")] = QString();
    rs[QStringLiteral("DescResponsavel")] = QString();
    rs[QStringLiteral("Historico")] = historico.Codigo.toString();
    rs[QStringLiteral("DescHistorico")] = historico.Descricao.toString();
    rs[QStringLiteral("Observacoes")] = v.observacoes;
    rs[QStringLiteral("Viagem")] = v.numero;
}

// This ledger receives only the commission, so its history is fixed here instead of being passed
// in.
void preencheMotorista(db::Recordset& rs, const Viagem& v, Currency valor) {
    rs[QStringLiteral("Motorista")] = v.motorista;
    rs[QStringLiteral("DescMotorista")] = v.descMotorista;
    rs[QStringLiteral("Veiculo")] = v.placa;
    rs[QStringLiteral("DescVeiculo")] = v.descVeiculo;
    rs[QStringLiteral("Valor")] = valor.toString(2);
    rs[QStringLiteral("Processamento")] = v.data;
    rs[QStringLiteral("Historico")] = HistoricosFixos::ComissaoFreteMotorista.Codigo.toString();
    rs[QStringLiteral("DescHistorico")] = HistoricosFixos::ComissaoFreteMotorista.Descricao.toString();
    rs[QStringLiteral("Responsavel")] = QString();
    rs[QStringLiteral("DescResponsavel")] = QString();
    rs[QStringLiteral("Observacoes")] = v.observacoes;
    rs[QStringLiteral("Viagem")] = v.numero;
}

}  // namespace

// A trip with a freight of 1000 and a commission of 100 gets three rows: 1000 and 100 in the
// vehicle ledger, and 100 in the driver's. Without the freight only the two commission rows are
// written, and with neither amount nothing is.
void LancaViagem(const db::Database& banco, const Viagem& viagem) {
    const QString veiculos = QStringLiteral("LancVeiculo");
    if (viagem.frete)
        insere(banco, veiculos, 5, LinhaFrete, [&](db::Recordset& rs) {
            preencheVeiculo(rs, viagem, HistoricosFixos::Frete, *viagem.frete);
        });
    // Both remaining rows post the commission, and the lambdas below dereference it, so this
    // return must stay ahead of them.
    if (!viagem.comissao) return;
    insere(banco, veiculos, 5, LinhaComissaoVeiculo, [&](db::Recordset& rs) {
        preencheVeiculo(rs, viagem, HistoricosFixos::ComissaoFrete, *viagem.comissao);
    });
    insere(banco, QStringLiteral("LancMotorista"), 6, LinhaComissaoMotorista,
           [&](db::Recordset& rs) { preencheMotorista(rs, viagem, *viagem.comissao); });
}

// A trip without postings matches no row, and the deletes then change nothing.
void RemoveLancamentosDaViagem(const db::Database& banco, const QString& numero) {
    banco.execute(QStringLiteral("DELETE FROM LancVeiculo WHERE Viagem = ?"), {numero});
    banco.execute(QStringLiteral("DELETE FROM LancMotorista WHERE Viagem = ?"), {numero});
}

// The separator keeps the ledgers apart in the text: a part X from the vehicle ledger alone reads
// X then the separator, while the same X from the driver ledger alone reads the separator then X,
// so the two never compare equal.
QString RetratoDosLancamentosDaViagem(const db::Database& banco, const QString& numero) {
    const QString veiculo = RetratoDasLinhas(banco, QStringLiteral("SELECT * FROM LancVeiculo WHERE Viagem = ?"), {numero});
    const QString motorista =
        RetratoDasLinhas(banco, QStringLiteral("SELECT * FROM LancMotorista WHERE Viagem = ?"), {numero});
    // A trip without postings reads empty.
    return veiculo.isEmpty() && motorista.isEmpty() ? QString() : veiculo + u'\x1d' + motorista;
}

// For example, " Santos " and "Campinas" give "Santos/Campinas"; two blank places still give "/".
QString ObservacoesDaViagem(const QString& coleta, const QString& entrega) {
    return coleta.trimmed() + u'/' + entrega.trimmed();
}
