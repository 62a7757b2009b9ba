#include "BancoDeTeste.h"

#include "platform/print/Page.h"
#include "platform/report/Definition.h"

#include <QDir>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// What a report would read from a row or a caller: none of it is fixed text.
struct NadaFixo {};
class SoTextoFixo : public report::Scope {
public:
    QVariant field(const QString&, const QString&) const override { throw NadaFixo{}; }
    QVariant formula(const QString&) const override { throw NadaFixo{}; }
};

// The fixed text an element prints, if its formula reads nothing else.
std::optional<QString> textoFixo(const report::Element& elemento) {
    if (elemento.kind != report::Element::Kind::Value) return std::nullopt;
    try {
        const QVariant valor = elemento.formula.evaluate(SoTextoFixo());
        if (valor.typeId() != QMetaType::QString) return std::nullopt;
        return valor.toString();
    } catch (const NadaFixo&) {
        return std::nullopt;
    }
}

std::vector<const report::Band*> faixas(const report::Definition& d) {
    std::vector<const report::Band*> todas = {&d.reportHeader, &d.pageHeader, &d.detail, &d.pageFooter, &d.reportFooter};
    for (const report::Group& g : d.groups) {
        todas.push_back(&g.header);
        todas.push_back(&g.footer);
    }
    return todas;
}

}  // namespace

// Every heading and fixed text of every report fits its box: a text wider
// than its box is cut, or runs into its neighbour's heading.
TEST(CadaRelatorio, PrintsEveryFixedTextWhole) {
    BancoDeTeste teste;
    const QDir pasta(QDir(teste.pasta()).filePath(QStringLiteral("Dados")));
    const QStringList arquivos = pasta.entryList({QStringLiteral("*.rpt")}, QDir::Files);
    ASSERT_FALSE(arquivos.isEmpty());
    for (const QString& arquivo : arquivos) {
        const report::Definition definicao = report::loadDefinition(pasta.filePath(arquivo));
        for (const report::Band* faixa : faixas(definicao)) {
            for (const report::Element& elemento : faixa->elements) {
                const std::optional<QString> texto = textoFixo(elemento);
                if (!texto) continue;
                print::Font fonte = definicao.font;
                if (elemento.fontSize > 0) fonte.size = elemento.fontSize;
                fonte.bold = elemento.bold;
                fonte.italic = elemento.italic;
                const double largura = QFontMetricsF(fonte.qfont()).horizontalAdvance(*texto);
                EXPECT_LE(largura, elemento.box.width())
                    << arquivo.toStdString() << ": \"" << texto->toStdString() << "\" at " << elemento.box.x();
            }
        }
    }
}
