/*
 * Describes the invoice pick list to PesquisaBase and turns each invoice record into three
 * fixed-width lines. The settings, the line layout and the reading of a typed line depend on one
 * another: the number's position in the first line is the one valorDigitado cuts out.
 */
#include "receivables/PesquisaFatura.h"

#include <QDate>
#include <QStringList>

namespace {

// Both text lines add up to this: 10 + 10 + 6 + 11 + 10 for dates and number, and 4 + 3 + 40 for
// the customer.
constexpr int LarguraLinha = 47;

// linhasPorRegistro must equal the number of strings linhasDoRegistro returns.
ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaFatura"), .lista = QStringLiteral("LstFatura"),
            .tabela = QStringLiteral("Fatura"), .indice = QStringLiteral("Fatura3"),
            .campoChave = QStringLiteral("Numero"), .digitosChave = 6,
            .variavel = &Session::CodigoSelecionadoFatura,
            .dicaJanela = QStringLiteral("Tela de consulta de faturas cadastradas."),
            .dicaLista = QStringLiteral("Listagem de faturas emitidas."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .largura = 5820, .altura = 4680, .topoLista = 480, .nomeFechar = QStringLiteral("cmdVoltar"),
            .titulos = {{QStringLiteral("Label2"), QStringLiteral("Data"), 120, 120, 1200, 255, QString()},
                        {QStringLiteral("Label3"), QStringLiteral("Número"), 2280, 120, 1200, 255, QString()},
                        {QStringLiteral("Label4"), QStringLiteral("Vencimento"), 4320, 120, 1300, 255, QString()}},
            .linhasPorRegistro = 3};
}

// A null or invalid date goes to ColunaFixa as empty text with the same width of 10.
QString dataDaFatura(const db::Recordset& rs, const char* campo) {
    const QDate d = rs[QString::fromUtf8(campo)].toDate();
    return ColunaFixa(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(), 10);
}

}  // namespace

PesquisaFatura::PesquisaFatura(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaFatura::~PesquisaFatura() = default;

QStringList PesquisaFatura::linhasDoRegistro(const db::Recordset& rs) const {
    const QString numero = CodigoComZeros(rs[QStringLiteral("Numero")].toString(), 6);
    // The date takes characters 0 to 9 and the blanks 10 to 19, so the number stands at 20 to 25.
    // Moving it means changing valorDigitado too.
    return {dataDaFatura(rs, "Data") + QString(10, u' ') + ColunaFixa(numero, 6) + QString(11, u' ') + dataDaFatura(rs, "Vencimento"),
            ColunaFixa(CodigoComZeros(rs[QStringLiteral("Cliente")].toString(), 4), 4) + QStringLiteral(" - ") +
                ColunaFixa(rs[QStringLiteral("DescCliente")].toString(), 40),
            QString(LarguraLinha, QChar(0x00AF))};
}

// A typed line names its invoice where the first line of a block has it.
QString PesquisaFatura::valorDigitado(const QString& texto) const { return texto.mid(20, 6); }
