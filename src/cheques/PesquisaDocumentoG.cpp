/*
 * Lists the entries of one bank account and turns the chosen line into a history code and a
 * document number. The query takes its bank, agency and account from the session, a row becomes
 * both a shown text and a fixed-width value, and the slices of the configuration cut that value
 * into two session variables. The widths below bind these steps together, so a change to one of
 * them must suit the text, the value and the slices alike.
 */
#include "cheques/PesquisaDocumentoG.h"

#include "core/Formatacao.h"
#include "platform/db/Recordset.h"

namespace {

constexpr int LarguraHistorico = 3;
constexpr int LarguraDescricao = 20;
constexpr int LarguraDocumento = 10;
// Where the document stands in a line: after the history and its description.
constexpr int InicioDoDocumento = LarguraHistorico + 1 + LarguraDescricao + 1;

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c =
        ConfiguracaoDeDocumentos(QStringLiteral("PesquisaDocumentoG"), QStringLiteral("LancContaCorrente"));
    // The three marks are filled by position from parametrosDaConsulta, so both must keep the
    // order bank, agency, account.
    c.consulta = QStringLiteral(
        "SELECT * FROM LancContaCorrente WHERE Banco = ? AND Agencia = ? AND Conta = ? ORDER BY Processamento");
    // The value is 13 characters long: the history at 0 to 2 and the document at 3 to 12.
    c.fatias = {{&Session::CodigoSelecionadoHistorico, 0, LarguraHistorico},
                {&Session::CodigoSelecionadoDocumento, LarguraHistorico, LarguraDocumento}};
    c.largura = 11430;
    c.altura = 4905;
    c.topoLista = 1320;
    using enum ColunaDoDocumento;
    c.titulos = {
        {QStringLiteral("Label6"), QStringLiteral("Histórico"), 960, 1080, 1200, 255, {}},
        TituloDoDocumento(Numero, QStringLiteral("Label8"), QStringLiteral("Nº Documento"), 3240, 1080, 1440),
        TituloDoDocumento(Processamento, QStringLiteral("Label1"), QStringLiteral("Data Proces."), 4740, 1080, 1440),
        TituloDoDocumento(Vencimento, QStringLiteral("Label2"), QStringLiteral("Data Venc."), 6300, 1080, 1320),
        TituloDoDocumento(Baixado, QStringLiteral("Label3"), QStringLiteral("Baixado"), 7740, 1080, 1080),
        TituloDoDocumento(Valor, QStringLiteral("Label4"), QStringLiteral("Valor"), 9180, 1080, 840),
        TituloDoDocumento(Procedencia, QStringLiteral("Label5"), QStringLiteral("Proced."), 10500, 1080, 840),
    };
    return c;
}

QString historicoDe(const db::Recordset& rs) {
    return FormataCampo(rs[QStringLiteral("Historico")].toString(), QStringLiteral("000"));
}

}  // namespace

PesquisaDocumentoG::PesquisaDocumentoG(QWidget* parent)
    : PesquisaDocumentoBancario(configuracao(), {{{240, 240, 3840}, {5220, 240, 1080}, {7620, 240, 3600}}}, parent) {}

QVariantList PesquisaDocumentoG::parametrosDaConsulta() const {
    const Session& s = Sessao();
    return {s.CodigoSelecionadoBanco, s.CodigoSelecionadoAgencia, s.CodigoSelecionadoContaCorrente};
}

// Cutting and padding the description to 20 characters keeps the document at a fixed column, which
// valorDigitado relies on.
QString PesquisaDocumentoG::textoDaLinha(const db::Recordset& rs) const {
    return historicoDe(rs) + u' ' +
           rs[QStringLiteral("DescHistorico")].toString().left(LarguraDescricao).leftJustified(LarguraDescricao) + u' ' +
           TextoDoLancamentoBancario(rs);
}

// The history and the document as stored, the document right-aligned in its ten characters.
QString PesquisaDocumentoG::valorDaLinha(const db::Recordset& rs) const {
    return historicoDe(rs) +
           rs[QStringLiteral("Documento")].toString().left(LarguraDocumento).rightJustified(LarguraDocumento);
}

// Rebuilds the value from a line's text by skipping the description: the document starts at 3 + 1
// + 20 + 1 = 25 in the text but at 3 in the value. A text shorter than that yields the history
// alone.
QString PesquisaDocumentoG::valorDigitado(const QString& texto) const {
    return texto.left(LarguraHistorico) + texto.mid(InicioDoDocumento, LarguraDocumento);
}
