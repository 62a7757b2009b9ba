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
    {"banking/MovimentoConta.cpp: MovimentaContaNoSentido", "an account's balance, moved by every entry's write"},
    {"fleet/Abastecimento.cpp: movimentaSeHouverEstoque", "a product's units on hand, moved by the fuelling"},
    {"workshop/EntradaDeNota.cpp: AdicionaAoEstoque", "a product's units on hand, moved by the purchase"},
    {"workshop/FechamentoOS.cpp: baixaItem", "a product's units on hand, moved by the order's closing"},
    {"FrmAcertoEstoque::escreveAcerto",
     "a product's units on hand and the day they last moved, moved by the stock adjustment from what is stored"},
    {"fleet/Abastecimento.cpp: GravaAbastecimento",
     "a new fuelling: its rows are added (a key stored already refuses it), the note's helpers it shares edit only "
     "a maintenance note"},
    {"FrmProduto::gravaEstoqueEPreco",
     "a new product's stock row: the units typed added to those on hand (a balance), another desk's limits kept"},
    {"FrmLancCPDireto::GravaTitulo", "a new title and its supplier ledger row, both made by this write"},
    {"FrmMovOcorencia::baixaAgendamento",
     "the scheduled contact answered is marked done, that flag alone written, by the save of the answer"},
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
