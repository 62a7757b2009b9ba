/*
 * Shows or prints the maintenance notes that hold one product on one vehicle. Abre and Imprime
 * both go through recebe first, because linhas and partesImpressas read the vehicle and product
 * stored there; after that the base class runs the modal window or the printing. Headings are
 * given twice, in the constructor for the list on screen and in titulosImpressos for paper, so a
 * change of columns has to be made in both.
 */
#include "fleet/RelCManutPV.h"

#include "core/Consultas.h"
#include "core/Session.h"
#include "platform/print/Printer.h"
#include "platform/ui/Label.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"

namespace {

const QString Titulo = QStringLiteral("Consulta em Notas de Manutenção por Produto.");

}  // namespace

RelCManutPV::RelCManutPV(QWidget* parent)
    : SaidaManutencao(
          {.nome = "RelCManutPV", .trabalho = QStringLiteral("Consulta em Notas de Manutenção"), .titulo = Titulo},
          parent) {
    setWindowTitle(Titulo);
    LblProduto2 = rotulo("LblProduto2", QStringLiteral("Produto:"), 120, 240, 1000);
    LblDescProduto = rotulo("LblDescProduto", QString(), 1140, 240, 9000);
    titulosDaLista({{QStringLiteral("Fornecedor"), 1},
                    {QStringLiteral("Documento"), 47},
                    {QStringLiteral("Data"), 65},
                    {QStringLiteral("Valor"), 96}},
                   TopoDaLista);
}

RelCManutPV::~RelCManutPV() = default;

// Every field is overwritten, so a second call on the same window leaves nothing of the earlier
// vehicle or product.
void RelCManutPV::recebe(const VeiculoDaFicha& veiculo, const QString& produto) {
    veiculo_ = veiculo;
    produto_ = produto;
    const QString descricao =
        BuscaCampo(QStringLiteral("Descricao"), QStringLiteral("ProdutoM"), QStringLiteral("Codigo"), produto, QString())
            .toString();
    // This text is also data for the printout: partesImpressas reads it back from the label, so
    // changing the format here changes the paper too. Product 15 described as Filtro gives "15 -
    // Filtro".
    LblDescProduto->setText(produto + QStringLiteral(" - ") + descricao);
}

void RelCManutPV::Abre(const VeiculoDaFicha& veiculo, const QString& produto) {
    recebe(veiculo, produto);
    showModal();
}

bool RelCManutPV::Imprime(const VeiculoDaFicha& veiculo, const QString& produto) {
    recebe(veiculo, produto);
    return imprime();
}

manutencao::Linhas RelCManutPV::linhas() {
    // Of the stored vehicle, the query takes the plate alone; the description serves the printed
    // heading.
    return manutencao::NotasDoProduto(Sessao().BancoDados, veiculo_.Placa, produto_);
}

// There is no period: the date and time stand beside the title.
void RelCManutPV::linhasDeTitulo(print::Printer& p) const {
    p.printAt(1, Titulo);
    // The label and the stamp take 7 + 19 = 26 characters, so from column 62 they end at 87 and
    // leave column 90 free for the page number.
    p.printAt(62, QStringLiteral("Data - ") + Clock::now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    p.printAt(90, QStringLiteral("Folha: ") + QString::number(p.page()), print::Printer::Then::EndLine);
}

QStringList RelCManutPV::partesImpressas() const {
    return {QStringLiteral("Veículo: ") + veiculo_.Placa + QStringLiteral("  - ") + veiculo_.Descricao,
            QStringLiteral("Produto: ") + LblDescProduto->text()};
}

std::vector<PaginaDeRelatorio::NaColuna> RelCManutPV::titulosImpressos() const {
    return {{25, QStringLiteral("Fornecedor")},
            {54, QStringLiteral("Documento")},
            {68, QStringLiteral("Data")},
            {90, QStringLiteral("Valor")}};
}
