/*
 * Adds to PesquisaPorSituacao what the document pick lists share: the three options by settlement,
 * the leaving out of cancelled documents, the lines drawn for a record and the cut of a typed
 * number. The description given by the derived class both shapes the base's configuration and
 * stays in documento_ for the later calls.
 */
#include "transport/PesquisaDocumento.h"

#include "platform/db/Recordset.h"

namespace {

// The options above the list choose the open, all or the settled documents.
ConfiguracaoPesquisa configuracao(const DocumentoDaPesquisa& d) {
    ConfiguracaoPesquisa c = ConfiguracaoDoDocumento(d, 480);
    // The options stand side by side with gaps of 120: the first starts at 120 and is 1800 wide,
    // so the next starts at 2040, and 2040 + 1200 + 120 puts the last at 3360. Widening one means
    // moving those after it.
    c.filtros = {
        {QStringLiteral("OptNConciliado"), QStringLiteral("Em Aberto"),
         QStringLiteral("Seleciona todos os registros que não foram baixados."), 120, 120, 1800, 285},
        {QStringLiteral("OptGeral"), QStringLiteral("Geral"), QStringLiteral("Seleciona todos os registros."), 2040, 120,
         1200, 285},
        {QStringLiteral("OptConciliado"), QStringLiteral("Baixadas"),
         QStringLiteral("Seleciona todos os registros que já foram baixados."), 3360, 120, 1800, 285},
    };
    return c;
}

}  // namespace

// The base is built before documento_, so the configuration must come from the parameter and not
// from the member.
PesquisaDocumento::PesquisaDocumento(const DocumentoDaPesquisa& documento, QWidget* parent)
    : PesquisaPorSituacao(configuracao(documento), QStringLiteral("Baixado"), parent), documento_(documento) {}

PesquisaDocumento::~PesquisaDocumento() = default;

// A cancelled document is not open, whatever its settled flag says.
bool PesquisaDocumento::listaLinha(const db::Recordset& rs) const {
    return !rs[QStringLiteral("Cancelada")].toBool() && PesquisaPorSituacao::listaLinha(rs);
}

QStringList PesquisaDocumento::linhasDoRegistro(const db::Recordset& rs) const {
    return LinhasDoDocumento(rs, documento_);
}

// With six digits "1234567" becomes "123456", while a shorter text such as "42" is kept whole and
// not padded.
QString PesquisaDocumento::valorDigitado(const QString& texto) const { return texto.left(documento_.digitos); }
