/*
 * Reverses settlements of payable titles: the bank entry, the cheque issued, the cash-book row,
 * the supplier's ledger row and the title's own totals are put back together. ExtornaTitulo opens
 * the transaction and calls ExtornaUltimaBaixa, which checks that the screen still matches the
 * database and passes on to ExtornaBaixaDoTitulo; ExtornarBaixa then undoes one settlement row.
 * DefineExtornoDasBaixasPorNota offers the same ExtornarBaixa to the note maintenance.
 * RetratoDosLigadosAoTitulo and LigadosAoTituloMudados detect rows changed by another desk.
 * Refusals inside the writes leave as exceptions, so the caller's transaction must enclose all the
 * steps.
 */
#include "payables/ExtornoBaixa.h"

#include "banking/MovimentoConta.h"
#include "core/Mensagens.h"
#include "core/Retrato.h"
#include "core/Session.h"
#include "payables/BaixaTitulo.h"
#include "payables/RegrasDoTitulo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Desktop.h"
#include "receivables/ExtornoContasPagar.h"
#include "registries/HistoricosFixos.h"
#include "registries/Numeracao.h"

#include <QHash>
#include <QStringList>
#include <memory>

namespace {

constexpr qint16 EstiloCritico = 16;
constexpr qint16 EstiloSimNaoPadraoNao = 292;

// The bank part of a settlement, as its row names it.
struct ParteBancaria : LancamentoDaBaixa {
    // The amount to give back to the account. The base struct holds the five values that identify
    // the entry, so the amount plays no part in finding it.
    Currency valor;
};

// A null EmBanco means the settlement had no bank part, while a stored zero still counts as one.
// Bank and history pass through CodigoDigitado with width 3 here, in esqueceBaixaBancaria and in
// BaixaDoLancamento, so that they are compared in one form.
std::optional<ParteBancaria> parteBancaria(const db::Recordset& baixa) {
    if (baixa["EmBanco"].isNull()) return std::nullopt;
    return ParteBancaria{{CodigoDigitado(baixa["Banco"].toString(), 3), baixa["Agencia"].toString(),
                          baixa["Conta"].toString(), CodigoDigitado(baixa["Historico"].toString(), 3),
                          baixa["Documento"].toString()},
                         baixa["EmBanco"].toCurrency()};
}

// The title shows the bank settlement the window with bank settlement
// posted last: once that settlement is reversed, the title shows none.
void esqueceBaixaBancaria(db::Recordset& titulo, const db::Recordset& baixa) {
    // The title must already be in edit mode: DevolveAoTitulo calls this between edit and update.
    // If one of the five values differs, the title shows another settlement and is left as it is.
    const std::optional<ParteBancaria> parte = parteBancaria(baixa);
    if (!parte || CodigoDigitado(titulo["Banco"].toString(), 3) != parte->banco ||
        titulo["Agencia"].toString() != parte->agencia || titulo["ContaCorrente"].toString() != parte->conta ||
        CodigoDigitado(titulo["Historico"].toString(), 3) != parte->historico ||
        titulo["ncheque"].toString() != parte->documento)
        return;
    // Codes and their descriptions are emptied together, the payment's authoriser with them, so
    // that no description stays beside an empty code.
    for (const char* campo : {"Historico", "DescHistorico", "Banco", "DescBanco", "Agencia", "DescAgencia",
                              "ContaCorrente", "DescConta", "ncheque", "autorizapag", "descautorizapag"})
        titulo[QString::fromLatin1(campo)] = QString();
}

// An unknown code gives an empty record set, not an error, so callers test eof before they read a
// field.
db::Recordset leBaixa(const db::Database& banco, const QString& codigo) {
    return banco.openRecordset(QStringLiteral("SELECT * FROM ContaPagarBaixa WHERE Codigo = ?"), {codigo});
}

// The order by code matters to RetratoDosLigadosAoTitulo: it joins text row by row, and another
// order would look like a change.
db::Recordset leBaixasDoTitulo(const db::Database& banco, const QString& controle) {
    return banco.openRecordset(QStringLiteral("SELECT * FROM ContaPagarBaixa WHERE Controle = ? ORDER BY Codigo"),
                               {controle});
}

// The order of the values is that of the placeholders in the queries on LancContaCorrente, for the
// read, the delete and the portrait alike. A change here must be made in all three.
QVariantList chaveDoLancamento(const ParteBancaria& parte) {
    return {parte.banco, parte.agencia, parte.conta, parte.historico, parte.documento};
}

db::Recordset leLancamento(const db::Database& banco, const ParteBancaria& parte) {
    return banco.openRecordset(QStringLiteral("SELECT Controle, Conciliacao FROM LancContaCorrente WHERE Banco = ? AND "
                                              "Agencia = ? AND Conta = ? AND Historico = ? AND Documento = ?"),
                               chaveDoLancamento(parte));
}

// Answers why the bank part cannot be reversed, or none when it can. It only reads, so it serves
// both the check before a question and the one made during the write.
std::optional<QString> motivo(const db::Database& banco, const ParteBancaria& parte) {
    db::Recordset lancamento = leLancamento(banco, parte);
    if (lancamento.eof())
        return QStringLiteral("Atenção!!! Não foi encontrado o lançamento em conta corrente do respectivo pagamento.");
    // Only "N" lets the reversal go on; another value, an empty one included, is treated as
    // reconciled.
    if (lancamento["Conciliacao"].toString() != QStringLiteral("N"))
        return QStringLiteral("Atenção!!! O pagamento desta conta já se encontra conciliado em conta corrente. Para "
                              "extornar o pagamento, deverá ser efetuado o extorno da conciliação em conta corrente.");
    return std::nullopt;
}

void devolveParteBancaria(const db::Database& banco, const ParteBancaria& parte) {
    // The entry is checked again at the moment of writing, because another desk may have
    // reconciled it while the clerk was answering. The check comes before the balance moves, and
    // the exception stops both statements below.
    if (const auto recusa = motivo(banco, parte)) throw RecusaNaBaixa(*recusa, true);
    // The account is corrected by the settlement's amount and the entry deleted in the same call.
    // One without the other would leave the balance at odds with the entries.
    MovimentaContaNoSentido(banco, {parte.banco, parte.agencia, parte.conta}, Movimento::Exclusao, false, parte.valor);
    banco.execute(QStringLiteral("DELETE FROM LancContaCorrente WHERE Banco = ? AND Agencia = ? AND Conta = ? AND "
                                 "Historico = ? AND Documento = ?"),
                  chaveDoLancamento(parte));
}

// Whichever window posted the bank part, the cheque issued for it goes
// with it when the clerk said so.
void excluiChequeEmitido(const db::Database& banco, const ParteBancaria& parte) {
    // Other histories have no issued cheque, though their document number might equal a cheque's;
    // without this test that cheque would be deleted.
    if (parte.historico != HistoricosFixos::Cheque.Codigo) return;
    // Picking a single rowid limits the delete to one row: if two cheques share bank, agency,
    // account and number, one stays.
    banco.execute(QStringLiteral("DELETE FROM Cheque WHERE rowid = (SELECT rowid FROM Cheque WHERE Banco = ? AND "
                                 "Agencia = ? AND Conta = ? AND Cheque = ? LIMIT 1)"),
                  {parte.banco, parte.agencia, parte.conta, parte.documento});
}

// Keeps a null apart from a stored zero, so that interest or discount that was not recorded is not
// handed on as an amount of 0.
std::optional<Currency> opcional(const db::Field& campo) {
    return campo.isNull() ? std::nullopt : std::optional<Currency>(campo.toCurrency());
}

// Adds the four parts that make up the ledger amount, skipping nulls: 100.00 in cash and 50.00 by
// bank with the other two null give 150.00. EmNota is not among them. It must be called while the
// settlement row still exists, since a missing row gives zero.
Currency formasDePagamento(const db::Database& banco, const QString& codigo) {
    db::Recordset baixa = leBaixa(banco, codigo);
    if (baixa.eof()) return {};
    Currency soma;
    for (const char* campo : {"EmDinheiro", "EmCheque", "EmBanco", "EmOutros"})
        if (!baixa[QString::fromLatin1(campo)].isNull()) soma += baixa[QString::fromLatin1(campo)].toCurrency();
    return soma;
}

// The supplier's "021" row of the settlement, found by its amount; a title
// the sheet does not carry may have none, when the window with bank
// settlement paid it, and then none is missed.
bool extornaPagamentoFornecedor(const db::Database& banco, const ExtornoDoTitulo& e, Currency valor) {
    db::Recordset lancamentos = banco.openTable(QStringLiteral("LancFornecedor"));
    lancamentos.setIndex(QStringLiteral("LancFornecedor14"));
    // All four values must match, the amount to the cent, so a total that differs from the one
    // posted finds nothing.
    lancamentos.seek({e.fornecedor, HistoricosFixos::PagamentoFornecedor.Codigo.toString(), QVariant::fromValue(valor), e.controle});
    // A missing row is an error only for a title the supplier's sheet carries: false then tells
    // the caller so, without undoing anything.
    if (lancamentos.noMatch()) return !FichaCarregaTitulo(banco, e.controle);
    // Removes just the row the seek stands on. Two equal payments of one title have two equal
    // rows, and the other stays for the other settlement.
    lancamentos.remove();
    return true;
}

// The question and its answer travel through the shared session, so the answer is read right after
// the message closes. Anything but Yes keeps the cheque.
bool perguntaExcluiCheque() {
    Session& sessao = Sessao();
    sessao.MsgEstilo = EstiloSimNaoPadraoNao;
    sessao.MsgTexto = QStringLiteral("Atenção!!! Foi detectado a emissão de cheque para este pagamento. Deseja excluir a "
                                     "emissão deste cheque?");
    MostraMensagem();
    return sessao.MsgResposta == ui::vbYes;
}

// The parts of the portrait of a title's linked rows, in the order it
// joins them, as the refusal names them.
const char* const PartesDosLigados[] = {"na ficha do fornecedor", "nas baixas",  "no conta corrente",
                                        "nos cheques emitidos",   "nos cheques recebidos", "no caixa"};

}  // namespace

// Builds one text from all the rows linked to a title, so that two readings can be compared as
// strings. The title is read when shown and again before a write. An entry named both by the title
// and by a settlement appears twice, which does no harm because both readings repeat it alike.
QString RetratoDosLigadosAoTitulo(const db::Database& banco, const QString& controle) {
    const QVariantList k{controle};
    const QString doLancamento =
        QStringLiteral("SELECT * FROM LancContaCorrente WHERE Banco = ? AND Agencia = ? AND Conta = ? AND "
                       "Historico = ? AND Documento = ?");
    // Each bank entry is found by its key, as its reversal deletes it: the
    // one the title names (a bank settlement stored before settlements were
    // kept in rows has no other), then each settlement's bank part's.
    QString lancamentos;
    if (db::Recordset titulo = banco.openRecordset(QStringLiteral("SELECT Banco, Agencia, ContaCorrente, Historico, "
                                                                  "ncheque FROM ContaPagar WHERE Controle = ?"),
                                                   k);
        !titulo.eof() && !titulo["Banco"].toString().isEmpty())
        lancamentos = RetratoDasLinhas(banco, doLancamento,
                                       {CodigoDigitado(titulo["Banco"].toString(), 3), titulo["Agencia"].value(),
                                        titulo["ContaCorrente"].value(), CodigoDigitado(titulo["Historico"].toString(), 3),
                                        titulo["ncheque"].value()});
    QString emitidos;
    for (db::Recordset baixa = leBaixasDoTitulo(banco, controle); !baixa.eof(); baixa.moveNext()) {
        const std::optional<ParteBancaria> parte = parteBancaria(baixa);
        // A settlement without a bank part adds neither an entry nor a cheque, nor a separator for
        // them.
        if (!parte) continue;
        // The separator is written even when the entry is gone. Each bank settlement thus keeps
        // its own place in the text.
        lancamentos += u'\x1e' + RetratoDasLinhas(banco, doLancamento, chaveDoLancamento(*parte));
        emitidos += u'\x1e' + RetratoDasLinhas(banco,
                                               QStringLiteral("SELECT * FROM Cheque WHERE Banco = ? AND Agencia = ? AND "
                                                              "Conta = ? AND Cheque = ?"),
                                               {parte->banco, parte->agencia, parte->conta, parte->documento});
    }
    // Six parts, in the order of PartesDosLigados, which LigadosAoTituloMudados uses to name the
    // part that changed. A part added here needs its name at the same position there. Cheques
    // released by a reversal have an empty BaixaCP, and the first condition on ChequeC keeps them
    // out.
    return QStringList{
        RetratoDasLinhas(banco, QStringLiteral("SELECT * FROM LancFornecedor WHERE CodigoVenda = ?"), k),
        // The payment each settlement made, the rows it posted named; its
        // link to the ledger row a cheque issue wrote is that window's.
        RetratoDasLinhas(banco,
                         QStringLiteral("SELECT Codigo, Controle, Data, Valor, Juros, Desconto, Autoriza, EmDinheiro, "
                                        "EmCheque, EmBanco, EmNota, EmOutros, Banco, Agencia, Conta, Historico, "
                                        "Documento, NotaBaixa, CodigoCaixa FROM ContaPagarBaixa WHERE Controle = ?"),
                         k),
        lancamentos,
        emitidos,
        RetratoDasLinhas(banco,
                         QStringLiteral("SELECT * FROM ChequeC WHERE BaixaCP <> '' AND BaixaCP IN (SELECT Codigo FROM "
                                        "ContaPagarBaixa WHERE Controle = ?)"),
                         k),
        RetratoDasLinhas(banco,
                         QStringLiteral("SELECT * FROM LancCaixa WHERE Codigo IN (SELECT CodigoCaixa FROM "
                                        "ContaPagarBaixa WHERE Controle = ?)"),
                         k),
    }.join(u'\x1d');
}

// Answers the refusal to show, or none when the linked rows are as they were. No portrait in
// `mostrados` is refused too, since without a first reading nothing can be compared.
std::optional<QString> LigadosAoTituloMudados(const db::Database& banco, const std::optional<QString>& mostrados,
                                              const QString& controle) {
    if (!mostrados)
        return QStringLiteral("Atenção!!! Os lançamentos ligados ao título %1 não puderam ser lidos quando o título foi "
                              "exibido nesta tela. Exiba o título novamente.")
            .arg(controle);
    if (LinhaMostrada::confere(*mostrados, RetratoDosLigadosAoTitulo(banco, controle)) == LinhaMostrada::Situacao::Igual)
        return std::nullopt;
    const QStringList antes = mostrados->split(u'\x1d');
    // The portrait is split at the same character that joined it, so index 2 is the bank account
    // in both lists. A part absent from a list reads as empty and does not fail.
    const QStringList agora = RetratoDosLigadosAoTitulo(banco, controle).split(u'\x1d');
    QStringList partes;
    for (qsizetype i = 0; i < qsizetype(std::size(PartesDosLigados)); ++i)
        if (antes.value(i) != agora.value(i)) partes << QString::fromUtf8(PartesDosLigados[i]);
    // Joins the names as a sentence would: three changed parts give "nas baixas, nos cheques
    // emitidos e no caixa", a single one stands alone, and an empty list gives an empty text.
    const QString onde = partes.size() > 1 ? partes.mid(0, partes.size() - 1).join(QStringLiteral(", ")) +
                                                 QStringLiteral(" e ") + partes.back()
                                           : partes.value(0);
    // Both values go in with one arg call, so that a percent sign and digit inside the control
    // number is not taken for a placeholder.
    return QStringLiteral("Atenção!!! Os lançamentos do título %1 %2 foram alterados depois de exibido o título nesta "
                          "tela. Nada foi gravado. Verifique!!!")
        .arg(controle, onde);
}

// For code about to write: the refusal becomes an exception, so the statements after the call do
// not run.
void ExigeLigadosAoTitulo(const db::Database& banco, const std::optional<QString>& mostrados, const QString& controle) {
    if (const std::optional<QString> recusa = LigadosAoTituloMudados(banco, mostrados, controle))
        throw RecusaDoPrograma(*recusa);
}

// Takes one settlement's payment off its title. It expects the settlement row to be still readable
// and leaves its deletion to ExtornarBaixa. A title no longer stored is passed over in silence.
void DevolveAoTitulo(const db::Database& banco, const db::Recordset& baixa) {
    const QString controle = baixa["Controle"].toString();
    db::Recordset titulo = banco.openTable(QStringLiteral("ContaPagar"));
    titulo.setIndex(QStringLiteral("ContaPagar1"));
    titulo.seek({controle});
    if (titulo.noMatch()) return;
    // The settlement being reversed is still in the table, so its code is excluded. With payments
    // on 5 March and 10 April, reversing the second brings the title back to 5 March.
    const QVariant ultimaData = banco
                                    .openRecordset(QStringLiteral("SELECT MAX(Data) AS Ultima FROM ContaPagarBaixa "
                                                                  "WHERE Controle = ? AND Codigo <> ?"),
                                                   {controle, baixa["Codigo"].toString()})["Ultima"]
                                    .value();
    titulo.edit();
    TiraPagamentoDoTitulo(titulo, {{}, baixa["Valor"].toCurrency(), opcional(baixa["Juros"]), opcional(baixa["Desconto"])});
    // MAX over no rows answers null: when the only settlement is reversed, the payment date
    // becomes null again and not an invalid date.
    titulo["DataPagamento"] = ultimaData.isNull() ? QVariant() : QVariant(QDate::fromString(ultimaData.toString(), Qt::ISODate));
    // Has to come before update, so that the emptied bank fields are stored together with the
    // lowered payment.
    esqueceBaixaBancaria(titulo, baixa);
    titulo.update();
}

// None both when the settlement does not exist and when it had no bank part; the caller cannot
// tell the two apart.
std::optional<LancamentoDaBaixa> LancamentoDaBaixaGravada(const db::Database& banco, const QString& codigoBaixa) {
    db::Recordset baixa = leBaixa(banco, codigoBaixa);
    if (baixa.eof()) return std::nullopt;
    const std::optional<ParteBancaria> parte = parteBancaria(baixa);
    if (!parte) return std::nullopt;
    // Copies only the base of ParteBancaria: the five identifying values go out and the amount is
    // dropped.
    return *parte;
}

// The latest payment date wins, and between settlements of the same day the greater code.
// ExtornaUltimaBaixa relies on this order to tell which settlement may be reversed.
std::optional<UltimaBaixa> UltimaBaixaDoTitulo(const db::Database& banco, const QString& controle) {
    db::Recordset rs = banco.openRecordset(QStringLiteral("SELECT Codigo, NotaBaixa FROM ContaPagarBaixa WHERE Controle = ? "
                                                          "ORDER BY Data DESC, Codigo DESC"),
                                           {controle});
    if (rs.eof()) return std::nullopt;
    return UltimaBaixa{rs["Codigo"].toString(), rs["NotaBaixa"].toString()};
}

// An aggregate query gives one row even when the title has no settlement, so the field is read
// without testing eof, and its null becomes an empty QVariant.
QVariant UltimaDataPagamento(const db::Database& banco, const QString& controle) {
    const QVariant data =
        banco.openRecordset(QStringLiteral("SELECT MAX(Data) AS Ultima FROM ContaPagarBaixa WHERE Controle = ?"), {controle})["Ultima"]
            .value();
    return data.isNull() ? QVariant() : QVariant(QDate::fromString(data.toString(), Qt::ISODate));
}

// Answers whether there is a cheque to ask about. It looks by the same history and the same four
// values that excluiChequeEmitido later deletes by, so a change to one must reach the other.
bool ChequeEmitidoNaBaixa(const db::Database& banco, const QString& codigoBaixa) {
    db::Recordset baixa = leBaixa(banco, codigoBaixa);
    if (baixa.eof()) return false;
    const auto parte = parteBancaria(baixa);
    if (!parte || parte->historico != HistoricosFixos::Cheque.Codigo) return false;
    return !banco
                .openRecordset(QStringLiteral("SELECT 1 FROM Cheque WHERE Banco = ? AND Agencia = ? AND Conta = ? AND Cheque = ?"),
                               {parte->banco, parte->agencia, parte->conta, parte->documento})
                .eof();
}

// The clerk is not asked about a cheque when the reversal would be refused anyway or when no
// cheque exists. False therefore means either that there was nothing to ask or that the cheque
// stays.
bool PerguntaSeExcluiChequeDaBaixa(const db::Database& banco, const QString& codigoBaixa) {
    if (codigoBaixa.isEmpty() || MotivoDaRecusa(banco, codigoBaixa) || !ChequeEmitidoNaBaixa(banco, codigoBaixa))
        return false;
    return perguntaExcluiCheque();
}

// None means no obstacle was found, which includes a settlement that is gone or had no bank part.
// The answer may be out of date by the time of the write, so devolveParteBancaria asks again.
std::optional<QString> MotivoDaRecusa(const db::Database& banco, const QString& codigoBaixa) {
    db::Recordset baixa = leBaixa(banco, codigoBaixa);
    if (baixa.eof()) return std::nullopt;
    const auto parte = parteBancaria(baixa);
    return parte ? motivo(banco, *parte) : std::nullopt;
}

// Undoes one settlement in several tables without opening a transaction, so the caller must hold
// one. The settlement row is deleted last, because the steps before it still take their values
// from it. A code no longer stored does nothing.
void ExtornarBaixa(const db::Database& banco, const QString& codigoBaixa, bool excluiCheque,
                   const DevolucaoBancaria& devolveBanco) {
    db::Recordset baixa = leBaixa(banco, codigoBaixa);
    if (baixa.eof()) return;
    if (const auto parte = parteBancaria(baixa)) {
        // A `devolveBanco` given by the caller replaces the whole default step: the reconciliation
        // check, the account movement and the deletion of the entry are then its own to do.
        if (devolveBanco)
            devolveBanco(*parte);
        else
            devolveParteBancaria(banco, *parte);
        if (excluiCheque) excluiChequeEmitido(banco, *parte);
    }
    DevolveAoTitulo(banco, baixa);
    // The money the "other" part took from the till goes back with it. The
    // row may have been deleted in the cash book and its code given to
    // another entry since: only the row this settlement wrote goes.
    banco.execute(QStringLiteral("DELETE FROM LancCaixa WHERE Codigo = ? AND Historico = ? AND Valor = ?"),
                  {baixa["CodigoCaixa"].toString(), HistoricosFixos::BaixaContaPagarOutros.Codigo.toString(),
                   baixa["EmOutros"].value()});
    // A settlement with a null EmOutros has removed nothing from the cash book above, since in SQL
    // a comparison with null matches no row.
    banco.execute(QStringLiteral("DELETE FROM ContaPagarBaixa WHERE Codigo = ?"), {codigoBaixa});
}

// Finds which settlement of the title posted a given bank entry. The entry's bank and history are
// first put in the form parteBancaria gives; otherwise the same code typed with another width
// might not match.
std::optional<QString> BaixaDoLancamento(const db::Database& banco, const QString& controle,
                                         const LancamentoDaBaixa& lancamento) {
    const LancamentoDaBaixa procurado{CodigoDigitado(lancamento.banco, 3), lancamento.agencia, lancamento.conta,
                                      CodigoDigitado(lancamento.historico, 3), lancamento.documento};
    for (db::Recordset rs = banco.openRecordset(
             QStringLiteral("SELECT * FROM ContaPagarBaixa WHERE Controle = ? AND EmBanco IS NOT NULL ORDER BY Codigo"),
             {controle});
         !rs.eof(); rs.moveNext()) {
        const std::optional<ParteBancaria> parte = parteBancaria(rs);
        // All five values must be equal. If several settlements match, the one with the lowest
        // code is answered.
        if (parte && parte->banco == procurado.banco && parte->agencia == procurado.agencia &&
            parte->conta == procurado.conta && parte->historico == procurado.historico &&
            parte->documento == procurado.documento)
            return rs["Codigo"].toString();
    }
    return std::nullopt;
}

// Reverses the settlement named in `e` without checking that it is the latest or unchanged;
// ExtornaUltimaBaixa does that first. False says that an expected ledger row was not found.
bool ExtornaBaixaDoTitulo(const db::Database& banco, const ExtornoDoTitulo& e) {
    const QString notaBaixa = NaEtapa(EtapaDaBaixa::ExtornaUltimaBaixa, [&] {
        db::Recordset baixa = leBaixa(banco, e.codigoUltimaBaixa);
        return baixa.eof() ? QString() : baixa["NotaBaixa"].toString();
    });
    // A NotaBaixa that reads as a number, such as "152", marks a payment made through receivables,
    // and it is refused before anything is written.
    if (Currency::parse(notaBaixa))
        throw RecusaNaBaixa(QStringLiteral("Atenção!!! O pagamento desta conta foi efetuada mediante contas a receber. Portanto, só "
                                    "deve ser extornada na tela de manutenção de notas."),
                     false);
    // The guard is essential: released cheques carry an empty BaixaCP, so an empty code would
    // match them all and wipe the data of cheques unrelated to this title.
    if (!e.codigoUltimaBaixa.isEmpty())
        NaEtapa(EtapaDaBaixa::ExtornaCheques, [&] {
            banco.execute(QStringLiteral("UPDATE ChequeC SET Pagamento = NULL, DataBaixa = NULL, Baixado = 'N', Destino = '', BaixaCP = '' "
                                         "WHERE BaixaCP = ?"),
                          {e.codigoUltimaBaixa});
        });
    // Summed before ExtornarBaixa deletes the row it reads. Done afterwards it would give zero,
    // and the ledger row would not be found by its amount.
    const Currency valor = NaEtapa(EtapaDaBaixa::ExtornaUltimaBaixa, [&] { return formasDePagamento(banco, e.codigoUltimaBaixa); });
    if (!e.codigoUltimaBaixa.isEmpty())
        NaEtapa(EtapaDaBaixa::ExtornarBaixa,
                [&] { ExtornarBaixa(banco, e.codigoUltimaBaixa, e.excluiCheque, e.devolveBanco); });
    // Comes last and uses the total kept from above, as the settlement row no longer exists here.
    return NaEtapa(EtapaDaBaixa::ExtornaPagamentoFornecedor, [&] { return extornaPagamentoFornecedor(banco, e, valor); });
}

namespace {

// The title and the settlement on screen as they were shown, when shown.
void exigeComoMostrados(const db::Database& banco, const ExtornoDoTitulo& e) {
    try {
        // A title that was not captured on screen is not compared, and its linked rows are then
        // skipped too; the settlement is tested on its own.
        if (!e.titulo.vazia()) {
            db::Recordset titulo = banco.openTable(QStringLiteral("ContaPagar"));
            e.titulo.exigeIgual(titulo, QStringLiteral("ContaPagar1"));
        }
        if (!e.baixa.vazia()) {
            db::Recordset baixa = banco.openTable(QStringLiteral("ContaPagarBaixa"));
            e.baixa.exigeIgual(baixa, QStringLiteral("ContaPagarBaixa1"));
        }
        // What the reversal deletes or releases besides: the settlement's
        // bank entry, its cheques, its cash-book row, its ledger row.
        if (!e.titulo.vazia()) ExigeLigadosAoTitulo(banco, e.ligados, e.controle);
    } catch (const RecusaDoPrograma& recusa) {
        // Callers of the reversal get one type of refusal, with its text kept, whichever
        // comparison failed.
        throw RecusaNaBaixa(recusa.mensagem(), true);
    }
}

}  // namespace

// Compares the latest settlement with the one on screen before any write. If the screen shows
// "000012" and another desk has since stored "000013", it is refused. A title with no settlement
// counts as an empty code, which agrees with a screen that showed none.
bool ExtornaUltimaBaixa(const db::Database& banco, const ExtornoDoTitulo& e) {
    const auto ultima = NaEtapa(EtapaDaBaixa::ExtornaUltimaBaixa, [&] { return UltimaBaixaDoTitulo(banco, e.controle); });
    // Another desk may have paid or reversed since the title was shown: only
    // the settlement on screen is reversed.
    if ((ultima ? ultima->codigo : QString()) != e.codigoUltimaBaixa)
        throw RecusaNaBaixa(QString::fromUtf8(MensagemPagamentosAlterados), true);
    NaEtapa(EtapaDaBaixa::ExtornaUltimaBaixa, [&] { exigeComoMostrados(banco, e); });
    return ExtornaBaixaDoTitulo(banco, e);
}

bool ExtornaTitulo(const db::Database& banco, const ExtornoDoTitulo& e) {
    // Opened before the checks, so that they and the writes belong to one transaction. An
    // exception leaves before commit and nothing is kept.
    db::Transaction transacao(banco);
    const bool achou = ExtornaUltimaBaixa(banco, e);
    // Commits even when `achou` is false: a missing ledger row is reported to the caller but does
    // not undo the reversal.
    transacao.commit();
    return achou;
}

// Registers the two steps the note maintenance calls: `prepara` first, for refusals and questions,
// then `extorna`, for the writes. They call ExtornarBaixa directly, since ExtornaBaixaDoTitulo
// refuses settlements made through receivables.
void DefineExtornoDasBaixasPorNota() {
    // The answers gathered before the note maintenance's transaction, by settlement code.
    auto excluiCheque = std::make_shared<QHash<QString, bool>>();
    auto baixasDaNota = [](const db::Database& banco, const QString& notaBaixa) {
        // The codes are gathered into a list before use, because ExtornarBaixa deletes rows from
        // the very table being read.
        QStringList codigos;
        for (db::Recordset rs = banco.openRecordset(QStringLiteral("SELECT Codigo FROM ContaPagarBaixa WHERE NotaBaixa = ? "
                                                                   "ORDER BY Codigo"),
                                                    {notaBaixa});
             !rs.eof(); rs.moveNext())
            codigos << rs["Codigo"].toString();
        return codigos;
    };
    ExtornoContasPagar extorno;
    extorno.prepara = [=](const db::Database& banco, const QStringList& notasBaixa) {
        // Answers from an earlier attempt, perhaps abandoned halfway, must not decide about
        // cheques in this one.
        excluiCheque->clear();
        for (const QString& nota : notasBaixa)
            for (const QString& codigo : baixasDaNota(banco, nota)) {
                // The first settlement that cannot be reversed ends the preparation with false,
                // before its cheque question and those of the settlements after it. Nothing has
                // been written yet.
                if (const auto recusa = MotivoDaRecusa(banco, codigo)) {
                    Sessao().MsgEstilo = EstiloCritico;
                    Sessao().MsgTexto = *recusa;
                    Beep();
                    MostraMensagem();
                    return false;
                }
                excluiCheque->insert(codigo, PerguntaSeExcluiChequeDaBaixa(banco, codigo));
            }
        return true;
    };
    // A settlement without a stored answer, such as one added after the questions, is reversed
    // with its cheque kept.
    extorno.extorna = [=](const db::Database& banco, const QString& notaBaixa) {
        // Another desk may have reconciled or removed the bank entry after the
        // question: the refusal reaches the caller, which tells it once its
        // transaction is undone.
        for (const QString& codigo : baixasDaNota(banco, notaBaixa))
            ExtornarBaixa(banco, codigo, excluiCheque->value(codigo, false));
        return true;
    };
    DefineExtornoContasPagar(std::move(extorno));
}
