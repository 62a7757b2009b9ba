#include "banking/PesquisaDocumentoBancario.h"

#include "platform/db/Recordset.h"

namespace {

enum Filtro { NaoConciliados, Geral, Conciliados };

constexpr int LarguraDocumento = 10;
constexpr int LarguraValor = 13;

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaDocumento");
    c.lista = QStringLiteral("LstDocumento");
    c.tabela = QStringLiteral("LancContaCorrente");
    c.consulta = QStringLiteral(
        "SELECT * FROM LancContaCorrente WHERE Banco = ? AND Agencia = ? AND Conta = ? AND Historico = ? "
        "ORDER BY Processamento");
    c.variavel = &Session::CodigoSelecionadoDocumento;
    c.dicaJanela = QStringLiteral("Tela de consulta de documentos.");
    c.dicaLista = QStringLiteral("Listagem dos registros.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("cmdVoltar");
    c.pontosDaLista = 9.75;
    c.largura = 9000;
    c.altura = 4560;
    c.topoLista = 840;
    // The entries not yet conciliated are shown first.
    c.filtros = {
        {QStringLiteral("OptNConciliado"), QStringLiteral("Documentos não Conciliados"),
         QStringLiteral("Seleciona todos os registros que não foram conciliados."), 5160, 120, 3600, 285},
        {QStringLiteral("OptGeral"), QStringLiteral("Geral"), QStringLiteral("Seleciona todos os registros."), 120, 120,
         1080, 285},
        {QStringLiteral("OptConciliado"), QStringLiteral("Documentos Conciliados"),
         QStringLiteral("Seleciona todos os registros que já foram conciliados."), 1320, 120, 3720, 285},
    };
    c.titulos = {
        {QStringLiteral("Label8"), QStringLiteral("Nº Documento"), 120, 480, 1560, 255,
         QStringLiteral("Esta coluna informa o nº do documento.")},
        {QStringLiteral("Label1"), QStringLiteral("Data Proces."), 1680, 480, 1560, 255,
         QStringLiteral("Esta coluna informa a data de processamento do documento.")},
        {QStringLiteral("Label2"), QStringLiteral("Data Venc."), 3360, 480, 1440, 255,
         QStringLiteral("Esta coluna informa a data de vencimento do documento.")},
        {QStringLiteral("Label3"), QStringLiteral("Baixado"), 4920, 480, 1080, 255,
         QStringLiteral("Esta coluna informa se o documento já foi baixado ou conciliado.")},
        {QStringLiteral("Label4"), QStringLiteral("Valor"), 6480, 480, 840, 255,
         QStringLiteral("Esta coluna informa o valor do documento.")},
        {QStringLiteral("Label5"), QStringLiteral("Proced."), 7440, 480, 1080, 255,
         QStringLiteral("Esta coluna informa se o doc. foi digitado no conta corrente 'CC' ou contas a pagar 'CP'.")},
    };
    return c;
}

QString dataDe(const db::Recordset& rs, const char* campo) {
    const QDate dia = rs[QString::fromLatin1(campo)].toDate();
    return dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : QString(10, u' ');
}

}  // namespace

PesquisaDocumentoBancario::PesquisaDocumentoBancario(QWidget* parent)
    : PesquisaDocumentoBancario(configuracao(), parent) {}

PesquisaDocumentoBancario::PesquisaDocumentoBancario(ConfiguracaoPesquisa configuracao, QWidget* parent)
    : PesquisaBase(std::move(configuracao), parent), OptNConciliado(Filtros[0]), OptGeral(Filtros[1]),
      OptConciliado(Filtros[2]) {}

PesquisaDocumentoBancario::~PesquisaDocumentoBancario() = default;

QVariantList PesquisaDocumentoBancario::parametrosDaConsulta() const {
    const Session& s = Sessao();
    return {s.CodigoSelecionadoBanco, s.CodigoSelecionadoAgencia, s.CodigoSelecionadoContaCorrente,
            s.CodigoSelecionadoHistorico};
}

bool PesquisaDocumentoBancario::listaLinha(const db::Recordset& rs) const {
    const QString conciliacao = rs[QStringLiteral("Conciliacao")].toString();
    switch (filtro()) {
    case NaoConciliados: return conciliacao == QStringLiteral("N");
    case Conciliados: return conciliacao == QStringLiteral("S");
    default: return true;
    }
}

// An amount wider than its column is shown whole: the line runs on.
QString ColunasDoLancamento(const db::Recordset& rs) {
    // Typed here when Controle holds the empty text; a row without one came from elsewhere.
    const db::Field controle = rs[QStringLiteral("Controle")];
    const QString origem =
        !controle.isNull() && controle.toString().isEmpty() ? QStringLiteral("CC") : QStringLiteral("CP");
    return rs[QStringLiteral("Documento")].toString().left(LarguraDocumento).rightJustified(LarguraDocumento) +
           QStringLiteral(" | ") + dataDe(rs, "Processamento") + QStringLiteral(" | ") + dataDe(rs, "Data") +
           QStringLiteral(" |   ") + rs[QStringLiteral("Conciliacao")].toString().left(1).leftJustified(1) +
           QStringLiteral("   | ") +
           rs[QStringLiteral("Valor")].toCurrency().toString(2).rightJustified(LarguraValor) +
           QStringLiteral(" | ") + origem;
}

QString PesquisaDocumentoBancario::textoDaLinha(const db::Recordset& rs) const { return ColunasDoLancamento(rs); }

QString PesquisaDocumentoBancario::valorDaLinha(const db::Recordset& rs) const {
    return valorDigitado(textoDaLinha(rs));
}

QString PesquisaDocumentoBancario::valorDigitado(const QString& texto) const { return texto.left(LarguraDocumento); }
