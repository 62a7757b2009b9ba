/*
 * Supplies the base pick list with its query, its two parameters and the text of each row. The
 * customer and the contact kind come from the session, so both must be set there before the window
 * loads.
 */
#include "contacts/PesquisaPOcorencia.h"

#include "platform/db/Recordset.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

namespace {

constexpr int LarguraData = 10;

ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaPOcorencia"), .lista = QStringLiteral("CmbAvaliacao"),
            .tabela = QStringLiteral("MovOcorrencia"),
            .consulta = QStringLiteral(
                "SELECT data FROM MovOcorrencia WHERE cliente = ? AND ocorrencia = ? ORDER BY cliente, ocorrencia, data"),
            .larguraTexto = 0,
            .variavel = &Session::DataSelecionada,
            .largura = 2160, .topoLista = 360,
            .titulos = {{QStringLiteral("LblUf"), QStringLiteral("Data"), 120, 120, 1200, 255, QString()}},
            .pontosDaLista = 9.75};
}

}  // namespace

// Only Esc or a choice leaves this list: it has neither a close picture nor a hint line.
PesquisaPOcorencia::PesquisaPOcorencia(QWidget* parent) : PesquisaBase(configuracao(), parent) {
    Image1->hide();
    Mensagem->hide();
}

PesquisaPOcorencia::~PesquisaPOcorencia() = default;

QVariantList PesquisaPOcorencia::parametrosDaConsulta() const {
    // The order follows the question marks in the query: cliente first, then ocorrencia. Swapped,
    // the codes would be compared with the wrong columns.
    const Session& sessao = Sessao();
    return {sessao.CodigoSelecionadoCliente, sessao.CodigoSelecionadoTipoContato};
}

QString PesquisaPOcorencia::textoDaLinha(const db::Recordset& rs) const {
    return ColunaFixa(rs["data"].toString(), LarguraData);
}

// The value is the displayed text itself, so a change to the line's format also changes what is
// handed back.
QString PesquisaPOcorencia::valorDaLinha(const db::Recordset& rs) const { return textoDaLinha(rs); }
