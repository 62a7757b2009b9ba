/*
 * Lays out a ledger sheet as fixed-width text, 93 characters a row while the amounts fit their
 * columns. LinhasComCodigos builds the lines and pairs each with its movement's code or an empty
 * one; LinhasDaFicha runs it and keeps just the texts. The totals line has its own function, which
 * takes the totals as given and adds nothing up.
 */
#include "shell/FichaDeLancamentos.h"

#include "shell/LinhaDeRelatorio.h"

namespace {

// Sum of the columns: date 10 + 3, code 6 + 3, history 31 + 2, debit 11 + 3, credit 11 + 3,
// balance 10 = 93. A change to a column must be made here too, or the rules stop matching the
// rows.
constexpr int LarguraDaLinha = 93;

// Cuts as well as pads, so a long history cannot push the amounts out of line.
QString esquerda(const QString& texto, int largura) { return texto.left(largura).leftJustified(largura, u' '); }

}  // namespace

QString LinhaDeTotaisDaFicha(const FichaDeLancamentos& ficha) {
    const bool semSaldo = ficha.saldoSoComLancamentos && ficha.lancamentos.empty();
    return QStringLiteral("Total Débito...: ") + relatorio::CelulaValor(ficha.totalDebito, 10) + QString(6, u' ') +
           QStringLiteral("Total Crédito..: ") + relatorio::CelulaValor(ficha.totalCredito, 10) + QString(6, u' ') +
           QStringLiteral("Saldo Total....: ") +
           (semSaldo ? QString(10, u' ') : relatorio::CelulaValor(ficha.saldo, 10));
}

std::vector<LinhaDaFicha> LinhasComCodigos(const FichaDeLancamentos& ficha, const QString& emBranco) {
    std::vector<LinhaDaFicha> linhas;
    auto linha = [&linhas](const QString& texto, const QString& codigo = QString()) {
        linhas.push_back({texto, codigo});
    };
    const QString vazio(11, u' ');
    if (ficha.anteriores > 0 && !ficha.lancamentos.empty()) {
        linha(QString(10, u' ') + QStringLiteral(" |        - ") + esquerda(QStringLiteral("SALDO ACUMULADO"), 31) +
              QStringLiteral("| ") + vazio + QStringLiteral(" | ") + vazio + QStringLiteral(" | ") +
              relatorio::CelulaValor(ficha.saldoAnterior, 10));
        linha(emBranco);
    }
    for (const LancamentoDaFicha& l : ficha.lancamentos) {
        const QString inicio = esquerda(l.data.toString(QStringLiteral("dd/MM/yyyy")), 10) + QStringLiteral(" | ") +
                               esquerda(l.codigo, 6) + QStringLiteral(" - ") + esquerda(l.historico, 31) +
                               QStringLiteral("| ");
        // The amount takes 10 places and its sign one more, which is why the opposite column is
        // filled with 11 blanks.
        if (l.credito)
            linha(inicio + vazio + QStringLiteral(" | ") + relatorio::CelulaValor(l.valor, 10) + QStringLiteral("+ | ") +
                      relatorio::CelulaValor(l.saldo, 10),
                  l.codigo);
        else
            linha(inicio + relatorio::CelulaValor(l.valor, 10) + QStringLiteral("- | ") + vazio + QStringLiteral(" | ") +
                      relatorio::CelulaValor(l.saldo, 10),
                  l.codigo);
        if (!l.observacoes.isEmpty()) linha(l.observacoes);
        linha(emBranco);
    }
    const QString regua(LarguraDaLinha, u'-');
    linha(regua);
    linha(LinhaDeTotaisDaFicha(ficha));
    linha(regua);
    return linhas;
}

QStringList LinhasDaFicha(const FichaDeLancamentos& ficha) {
    QStringList textos;
    for (const LinhaDaFicha& l : LinhasComCodigos(ficha)) textos << l.texto;
    return textos;
}
