#pragma once

// The money paid out, in the desks' race: part payments of payable titles,
// cheques that settle the titles they pick, supplier bills handed to the
// direct payables entry and cash-book entries, each through its window, and
// the checks that no money was recorded twice, lost or paid for nothing.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class FrmImpChequeA;
class FrmLancCaixa;
class QTextStream;

namespace db {
class Database;
}

namespace pagamentos {

// The bank account the cheques are drawn on, its registries, the supplier's
// open titles (the odd ones as an earlier build stored them, without their
// open amount) and the cash-book history.
void prepara(const db::Database& b);

// False, after saying why, when the money out of the bank differs from the
// titles its cheques settled or from the cheques issued, a title's payments
// differ from its settlements or exceed what it owed, a bill became more than
// one title or a direct title owes nothing, or the cash book lacks an entry a
// desk was told was saved (or holds more of them).
bool confere(const db::Database& b, const QString& banco, QTextStream& saida);

// A desk's windows of the money paid out, open while it works.
class Mesa {
public:
    // `mensagens` gives the messages the desk has been shown so far.
    Mesa(const QString& banco, std::function<QStringList()> mensagens);
    ~Mesa();
    // One of: ten reais of a title paid in cash, a cheque on one or two open
    // titles, a bill handed to the direct payables entry, a cash-book entry.
    void trabalha(int rodada);

private:
    QString banco_;
    std::function<QStringList()> mensagens_;
    qint64 mesa_;
    std::unique_ptr<FrmImpChequeA> cheques_;
    std::unique_ptr<FrmLancCaixa> caixa_;
};

}  // namespace pagamentos
