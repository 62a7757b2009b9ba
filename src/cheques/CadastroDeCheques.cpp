/*
 * Registers a list of received cheques in ChequeC as open ones, all together or not at all. The
 * list is first checked on its own, before the database is touched. Then one transaction seeks
 * each cheque by its key and appends it; a refusal in the middle leaves before the commit, so the
 * rows added ahead of it are dropped too.
 */
#include "cheques/CadastroDeCheques.h"

#include "core/DiaFeito.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace {

QVariantList chaveDe(const ChequeRecebido& c) { return {c.chave.codigo, c.chave.agencia, c.chave.conta, c.chave.cheque}; }

void confereValores(const std::vector<ChequeRecebido>& cheques, Currency valorEntregue) {
    if (cheques.empty()) throw RecusaDosCheques(QStringLiteral("Atenção!!! Nenhum cheque foi informado."));
    // An amount text that cannot be read counts as zero here, and the comparison is exact: cheques
    // of 100,00 and 50,00 pass against 150,00 and are refused against 150,01.
    const Currency soma = SomaDosCheques(cheques);
    if (soma != valorEntregue)
        throw RecusaDosCheques(QStringLiteral("Atenção!!! A soma dos cheques (R$ %1) não confere com o valor recebido "
                                              "em cheques nesta baixa (R$ %2). Verifique!!!")
                                   .arg(soma.toString(2), valorEntregue.toString(2)));
    // Each pair is compared once. Without this the second copy would meet the row just added for
    // the first and be refused as already registered.
    for (auto c = cheques.begin(); c != cheques.end(); ++c)
        for (auto outro = std::next(c); outro != cheques.end(); ++outro)
            if (c->chave == outro->chave)
                throw RecusaDosCheques(QStringLiteral("Atenção!!! O cheque %1 foi informado duas vezes.")
                                           .arg(NomeDoCheque(c->chave)));
}

}  // namespace

Currency SomaDosCheques(const std::vector<ChequeRecebido>& cheques) {
    Currency soma;
    for (const ChequeRecebido& c : cheques) soma += Currency::parse(c.valor).value_or(Currency());
    return soma;
}

void CadastraChequesRecebidos(const db::Database& banco, const std::vector<ChequeRecebido>& cheques,
                              Currency valorEntregue) {
    confereValores(cheques, valorEntregue);
    db::Transaction transacao(banco);
    db::Recordset rs = banco.openTable(QStringLiteral("ChequeC"));
    rs.setIndex(QStringLiteral("Cheque3"));
    for (const ChequeRecebido& c : cheques) {
        rs.seek(chaveDe(c));
        if (!rs.noMatch())
            throw RecusaDosCheques(QStringLiteral("Atenção!!! O cheque %1 já está cadastrado. Nenhum cheque desta baixa "
                                                  "foi gravado.")
                                       .arg(NomeDoCheque(c.chave)));
        rs.addNew();
        ChequeRecebido guardado = c;
        // Stored as the readers take it: an amount text with the regional separators.
        guardado.valor = Currency::parse(c.valor).value_or(Currency()).toString(2);
        EscreveChequeRecebido(rs, guardado);
        rs["CodigoCliente"] = c.codigoCliente;
        // The open list and the settlement select on this 'N'; payment date, destination and
        // BaixaCP start blank.
        rs["Baixado"] = QStringLiteral("N");
        rs["Pagamento"] = QVariant();
        rs["Destino"] = QString();
        rs["BaixaCP"] = QString();
        DataComoFeitoHoje(rs);
        rs.update();
    }
    transacao.commit();
}
