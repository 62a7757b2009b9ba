/*
 * Prints one stored loading order on a pre-printed form. The order's row is fetched first, the
 * parties of the trip are found from it, and the sheet is opened after both, so a lookup that
 * throws leaves no half-drawn page. Ordem then carries the printer, the shifted sheet and the row,
 * and cabecalho, linhasDeProduto and the entry function place their texts through it in
 * millimetres.
 */
#include "transport/ImpressaoOrdemCarregamento.h"

#include "core/Formatacao.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"
#include "transport/FormularioImpresso.h"

#include <QDate>
#include <algorithm>

namespace {

// Where the printer's printable area puts the form, against the paper.
constexpr double DeslocamentoX = -5;
constexpr double DeslocamentoY = 4;

using print::Align;

// Its texts all end in item, which hands them to the sheet; campo, numero and data differ in how
// they make them from the order's columns. The printer and the order are kept by reference, so
// both must outlive this object.
class Ordem {
public:
    Ordem(print::Printer& impressora, const db::Recordset& ordem)
        : p_(impressora), papel_(impressora, DeslocamentoX, DeslocamentoY, true), o_(ordem) {}

    // An item: its text in upper case, cut at its box's edges.
    void item(const QString& texto, double x, double y, double largura, double altura, Align alinhamento = Align::Left) {
        papel_.campo(texto, x, y, largura, altura, alinhamento);
    }
    void campo(const char* nome, double x, double y, double largura) {
        item(o_[QString::fromUtf8(nome)].toString(), x, y, largura, 4);
    }
    // A weight or an amount is never cut: a box too narrow for it grows
    // around its centre, as far as the paper's left edge allows.
    void numero(const char* nome, const char* formato, double x, double y, double largura) {
        const QString texto = o_[QString::fromUtf8(nome)].toString();
        // A blank column leaves its box empty and is not put through the number format.
        if (texto.trimmed().isEmpty()) return;
        const QString escrito = FormataCampo(texto, QString::fromUtf8(formato));
        const double precisa = p_.textWidth(escrito) / print::TwipsPerMm + 1;
        // With x 6, width 22 and a text needing 30 mm, 8 mm are missing. Half of them would move
        // the left edge to 2, but the limit of 5 stops it, and the box runs from 5 to 35. The
        // limit undoes DeslocamentoX, so the shifted edge does not fall below zero.
        const double sobra = std::max(0.0, precisa - largura);
        const double esquerda = std::max(x - sobra / 2, -DeslocamentoX);
        item(escrito, esquerda, y, largura + sobra, 4, Align::Centre);
    }
    void data(const char* formato, double x) {
        // Called once per part of the date: 7 March 2025 gives 07, 03 and 25 in three boxes. An
        // invalid date prints an empty text.
        const QDate d = o_[QStringLiteral("Data")].toDate();
        item(d.isValid() ? d.toString(QString::fromUtf8(formato)) : QString(), x, 103, 10, 5, Align::Centre);
    }

private:
    print::Printer& p_;
    formulario::Folha papel_;
    const db::Recordset& o_;
};

void cabecalho(Ordem& f, const formulario::PartesDaViagem& partes) {
    const db::Recordset& m = partes.motorista;
    const db::Recordset& v = partes.veiculo;
    auto de = [](const db::Recordset& rs, const char* campo) { return rs[QString::fromUtf8(campo)].toString(); };
    f.item(formulario::nomeDoCliente(partes.origem), 18, 27, 82, 4);
    f.item(formulario::nomeDoCliente(partes.destino), 20, 34, 80, 4);
    f.campo("DescLocalColeta", 130, 27, 50);
    f.campo("DescLocalEntrega", 130, 34, 60);
    f.item(de(m, "Nome"), 18, 42, 130, 4);
    f.item(de(v, "Caminhao"), 127, 42, 100, 4);
    f.item(de(v, "Placa"), 18, 50, 70, 4);
    f.item(de(v, "Cidade"), 70, 50, 30, 4);
    f.item(de(v, "uf1"), 180, 50, 10, 4);
    f.item(de(v, "Placa2"), 20, 56, 70, 4);
    f.item(de(v, "Placa3"), 75, 56, 70, 4);
    f.item(de(v, "Local1"), 125, 56, 75, 4);
    f.item(de(v, "uf1"), 180, 56, 10, 4);
    f.item(de(m, "Cpf"), 10, 65, 40, 4);
    f.item(de(m, "Rg"), 65, 65, 75, 4);
    f.item(de(m, "Cnh"), 125, 65, 55, 4);
}

void linhasDeProduto(Ordem& f) {
    struct Linha {
        const char* produto;
        const char* peso;
        const char* especie;
        const char* pedido;
        double y;
    };
    // The first product's columns carry no number, so the names are listed rather than built; the
    // rows lie 8 mm apart.
    for (const Linha& l : {Linha{"DescProduto", "PesoSaida", "Descespecie", "Pedido", 80},
                           {"DescProduto2", "PesoSaida2", "Descespecie2", "Pedido2", 88},
                           {"DescProduto3", "PesoSaida3", "Descespecie3", "Pedido3", 96}}) {
        f.campo(l.produto, 65, l.y, 90);
        f.numero(l.peso, "##,##0", 6, l.y, 22);
        f.campo(l.especie, 32, l.y, 25);
        f.campo(l.pedido, 165, l.y, 25);
    }
}

}  // namespace

void ImprimeOrdemCarregamento(const db::Database& banco, print::Printer& impressora, const QString& numero,
                              const QString& usuario) {
    const db::Recordset o = formulario::linha(
        banco, QStringLiteral("SELECT * FROM OrdemCarregamento WHERE CartaFrete = ?"), numero,
        QStringLiteral("O sistema não conseguiu encontrar a ordem de carregamento selecionado."));
    const formulario::PartesDaViagem partes = formulario::partesDaViagem(banco, o, "Origem", "Destino");

    formulario::abreFolha(impressora, 225, 160);
    impressora.setFontBold(false);

    Ordem f(impressora, o);
    cabecalho(f, partes);
    linhasDeProduto(f);
    f.numero("Frete", "##,##0.00", 10, 110, 26);
    f.campo("local", 55, 103, 60);
    f.data("dd", 85);
    f.data("MM", 100);
    f.data("yy", 120);
    f.item(usuario, 130, 114, 60, 4);
}
