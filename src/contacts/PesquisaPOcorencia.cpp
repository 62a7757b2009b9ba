#include "contacts/PesquisaPOcorencia.h"

#include "platform/db/Recordset.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

namespace {

constexpr int LarguraData = 10;

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaPOcorencia");
    c.lista = QStringLiteral("CmbAvaliacao");
    c.tabela = QStringLiteral("MovOcorrencia");
    c.consulta = QStringLiteral(
        "SELECT data FROM MovOcorrencia WHERE cliente = ? AND ocorrencia = ? ORDER BY cliente, ocorrencia, data");
    c.larguraTexto = 0;
    c.variavel = &Session::DataSelecionada;
    c.pontosDaLista = 9.75;
    c.largura = 2160;
    c.altura = 3450;
    c.topoLista = 360;
    c.titulos = {{QStringLiteral("LblUf"), QStringLiteral("Data"), 120, 120, 1200, 255, QString()}};
    return c;
}

}  // namespace

// Only Esc or a choice leaves this list: it has neither a close picture nor a hint line.
PesquisaPOcorencia::PesquisaPOcorencia(QWidget* parent) : PesquisaBase(configuracao(), parent) {
    Image1->hide();
    Mensagem->hide();
}

PesquisaPOcorencia::~PesquisaPOcorencia() = default;

QVariantList PesquisaPOcorencia::parametrosDaConsulta() const {
    const Session& sessao = Sessao();
    return {sessao.CodigoSelecionadoCliente, sessao.CodigoSelecionadoTipoContato};
}

QString PesquisaPOcorencia::textoDaLinha(const db::Recordset& rs) const {
    return ColunaFixa(rs["data"].toString(), LarguraData);
}

QString PesquisaPOcorencia::valorDaLinha(const db::Recordset& rs) const { return textoDaLinha(rs); }
