#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace {

// The writes that run a transaction of their own without the check of the
// codes typed into their window's boxes (ExigeCadastradosEm and its kin),
// because they store no code typed into a box, and why. A write that comes
// to store one goes through the check and leaves this list.
struct EscritaSemCodigo {
    const char* fonte;  // relative to src/
    const char* porque;
};
const EscritaSemCodigo EscritasSemCodigoDigitado[] = {
    {"app/novobanco/NovoBanco.cpp",
     "a new file's first rows: the title, the first user and the fixed histories, none of them a registry code"},
    {"receivables/FrmManutencaoNotaExtorno.cpp",
     "the reversal deletes the settlements picked in the list and restores their notes, read again inside the write; "
     "the customer's debts are worked out again from what is stored"},
    {"transport/FrmAprovacao.cpp",
     "the notes take the customer and the number of the quote as it was saved (the worksheet opens the approval only "
     "for a saved quote without changes); the payment form chosen is not stored"},
    {"registries/FrmUsuario.cpp", "a user's name, password and level: typed values, none of them a registry code"},
};

QString fonte(const char* arquivo) {
    QFile file(QStringLiteral(PASTA_FONTES "/") + QString::fromLatin1(arquivo));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

// Each write named still runs its own transaction and still checks no code:
// one that came to check its codes, or that went, would leave the list
// saying what no longer holds.
TEST(EscritasSemCodigoDigitado, EachNamedWriteRunsItsOwnTransactionAndChecksNoCode) {
    static const QRegularExpression transacao(QStringLiteral(R"(beginTrans\(|db::Transaction\s+\w+\()"));
    static const QRegularExpression verificacao(
        QStringLiteral(R"(ExigeCadastradosEm|EscreveComCodigos|ExigeCadastrado|exigeCadastrado|exigeCodigos)"));
    for (const EscritaSemCodigo& e : EscritasSemCodigoDigitado) {
        const QString texto = fonte(e.fonte);
        ASSERT_FALSE(texto.isEmpty()) << e.fonte;
        EXPECT_TRUE(texto.contains(transacao)) << e.fonte << ": " << e.porque;
        EXPECT_FALSE(texto.contains(verificacao)) << e.fonte << ": " << e.porque;
    }
}
