#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

#include "Escritas.h"

namespace {

using escritas::Isenta;

// The writes that change or delete stored rows and need no check of a row
// shown, and why.
const std::vector<Isenta> Isentas = {
    {"ChequeSelecionado", "the cheques one desk picked for the payment it is typing: a work table of that desk"},
    {"ContaSelecionada", "the titles one desk picked for the cheque it is typing: a work table of that desk"},
    {"DefineExtornoDasBaixasPorNota",
     "the payables' side of the reversal of a note's settlement, run as a hook inside the receivables' reversal, "
     "which checks the settlement"},
    {"FaturaReserva", "the invoice numbers a desk holds while it types one: a counter, no row any window shows"},
};

QStringList comoTexto(const QList<escritas::Falta>& faltas) {
    QStringList linhas;
    for (const escritas::Falta& f : faltas) linhas << f.onde + u' ' + f.funcao + QStringLiteral(": ") + f.oQue;
    return linhas;
}

}  // namespace

// ESCRITAS_QUEM=name shows what the walk makes of the functions of that name.
TEST(EscritasConferidas, Debug) {
    const QString quem = qEnvironmentVariable("ESCRITAS_QUEM");
    if (quem.isEmpty()) GTEST_SKIP();
    const escritas::Caminhada c = escritas::caminha(QDir(QStringLiteral(PASTA_FONTES)));
    for (int i = 0; i < int(c.arvore.funcoes.size()); ++i) {
        const auto& f = c.arvore.funcoes[i];
        const bool tabela = quem.startsWith(u'@');
        if (tabela) {
            for (const auto& s : c.sitios[i])
                if (s.chamada < 0 && s.tabelas.contains(quem.mid(1), Qt::CaseInsensitive))
                    std::cout << f.arquivo.toStdString() << ":" << s.linha << " " << f.nomeCompleto().toStdString() << " " << s.oQue.toStdString() << " confere=" << c.confere[i] << " conferida=" << s.conferida << "\n";
            continue;
        }
        if (f.nome != quem) continue;
        std::cout << f.arquivo.toStdString() << " " << f.nomeCompleto().toStdString() << " confere=" << c.confere[i]
                  << " conferidora=" << c.conferidora[i] << "\n";
        for (const auto& s : c.sitios[i]) std::cout << "   " << s.linha << " " << s.oQue.toStdString() << " [" << s.tabelas.join(',').toStdString() << "] conferida=" << s.conferida << "\n";
        for (int j : c.chamadores[i]) std::cout << "   <- " << c.arvore.funcoes[j].nomeCompleto().toStdString() << "\n";
    }
}

TEST(EscritasConferidas, EveryWriteOverAStoredRowGoesThroughTheCheckOfTheRowShownOrIsNamedWithWhy) {
    const QStringList faltas = comoTexto(escritas::faltas(escritas::caminha(QDir(QStringLiteral(PASTA_FONTES))), Isentas));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.size() << " unchecked writes:\n" << faltas.join(u'\n').toStdString();
}
