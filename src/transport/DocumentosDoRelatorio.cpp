/*
 * Lets the transport reports read freight letters and waybills through the same code, although the
 * two tables name their fields differently. One constant per kind holds the field names, and the
 * row tests and the cell text take it along with the row. The walkers hand rows one by one to a
 * visitor, whose false ends the walk; one reads a whole table, the other has the database pick the
 * period first. The last functions fill in the settings of the customer box and of the two styles
 * of date selection.
 */
#include "transport/DocumentosDoRelatorio.h"

#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/FirstRow.h"
#include "platform/db/TableInfo.h"
#include "registries/PesquisaBase.h"

// The values are matched to the struct's fields by position, so a field added to or moved in
// CamposDoDocumento must change in both constants. A text put in the wrong place still compiles
// and reads another field.
const CamposDoDocumento CamposDaCarta{"CartaFrete", "CartaFrete",      6,                  "CF-",
                                      "Origem",     "Destino",         "DescLocalColeta",  "DescLocalEntrega",
                                      "PesoSaida",  "FreteC",          "Frete",            "DescOrigem",
                                      "DescDestino", true};
const CamposDoDocumento CamposDoConhecimento{"Conhecimento",   "Conhecimento", 5,             "CON-",
                                             "Remetente",      "Destinatario", "LocalColeta", "LocalEntrega",
                                             "Quantidade",     "FreteEmpresa", "FreteMotorista", "DescRemetente",
                                             "DescDestinatario", false};

ConfiguracaoCaixa CaixaDoCliente() {
    return {.tabela = QStringLiteral("Clientes"), .indice = QStringLiteral("Cliente1"), .campo = QStringLiteral("Nome"),
            .largura = 4,
            .pesquisa = QStringLiteral("PesquisaCliente"), .variavel = &Session::CodigoSelecionadoCliente,
            .recusa = QStringLiteral("Código de cliente inexistente."),
            .bipaNaRecusa = true};
}

void AbreDocumentos(db::Recordset& cartas, db::Recordset& conhecimentos) {
    Sessao().BancoDados.openTableOrDefer(cartas, QString::fromLatin1(CamposDaCarta.tabela));
    Sessao().BancoDados.openTableOrDefer(conhecimentos, QString::fromLatin1(CamposDoConhecimento.tabela));
}

void PercorreDocumentos(db::Recordset& tabela, const QString& indice,
                        const std::function<bool(const db::Recordset&)>& visita) {
    // An empty name leaves the recordset's index as it stands.
    if (!indice.isEmpty()) tabela.setIndex(indice);
    // Each walk starts again from the first row, wherever an earlier one left the recordset, so
    // callers can use the same recordset for several passes. When the visitor stops the walk, the
    // recordset stays on that row.
    for (db::moveFirstIfAny(tabela); !tabela.eof(); tabela.moveNext())
        if (!visita(tabela)) return;
}

void PercorreDocumentosDaFaixa(const CamposDoDocumento& campos, const QString& indice, const FaixaDeDocumentos& faixa,
                               const std::function<bool(const db::Recordset&)>& visita) {
    const db::Database& banco = Sessao().BancoDados;
    const db::TableInfo* tabela = banco.table(QString::fromLatin1(campos.tabela));
    // Names go in double quotes, SQL's form for identifiers, so one that is also a keyword still
    // reads as a name.
    const auto nome = [](const QString& coluna) { return u'"' + coluna + u'"'; };
    QStringList ordem;
    // The columns of the named index become the sort order; an empty or unknown name adds none.
    if (const db::IndexInfo* porIndice = indice.isEmpty() ? nullptr : tabela->index(indice))
        for (const int coluna : porIndice->columns) ordem << nome(tabela->columns[size_t(coluna)].name);
    // Rows with equal keys fall back to rowid, which keeps their order fixed from one run to the
    // next. With no index columns it is the whole order: the rows as stored.
    ordem << QStringLiteral("rowid");
    // BETWEEN takes in both end days. The values are bound by position, so every condition added
    // below must append its value in the same step.
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE Data BETWEEN ? AND ?").arg(nome(tabela->name));
    QVariantList valores{faixa.inicio, faixa.fim};
    // A freight letter may hold "12" where the code asked for is "0012", and an equality in SQL
    // would drop that row. For letters the filter is therefore left out, and DoCliente, which pads
    // before it compares, has to decide in the visitor.
    if (!campos.clienteComZeros) {
        for (const auto& [campo, codigo] : {std::pair{campos.origem, faixa.origem}, std::pair{campos.destino, faixa.destino}}) {
            // An empty code sets no condition. With both codes given, a waybill must match the
            // sender and the receiver together.
            if (codigo.isEmpty()) continue;
            sql += QStringLiteral(" AND %1 = ?").arg(nome(QString::fromLatin1(campo)));
            valores << codigo;
        }
    }
    db::Recordset linhas = banco.openRecordset(sql + QStringLiteral(" ORDER BY ") + ordem.join(u", "), valores);
    for (; !linhas.eof(); linhas.moveNext())
        if (!visita(linhas)) return;
}

bool ExisteDocumento(db::Recordset& cartas, db::Recordset& conhecimentos, const QString& sufixo,
                     const std::function<bool(const CamposDoDocumento&, const db::Recordset&)>& passa) {
    for (const CamposDoDocumento* campos : {&CamposDaCarta, &CamposDoConhecimento}) {
        db::Recordset& tabela = campos == &CamposDaCarta ? cartas : conhecimentos;
        // The index is named after its table: suffix "2" gives "CartaFrete2" and "Conhecimento2".
        const QString indice = sufixo.isEmpty() ? QString() : QString::fromLatin1(campos->tabela) + sufixo;
        bool achou = false;
        PercorreDocumentos(tabela, indice, [&](const db::Recordset& linha) {
            // The visitor's answer means "go on", so it is the opposite of having found a row.
            // achou carries the result out of the walk, which itself returns nothing.
            achou = passa(*campos, linha);
            return !achou;
        });
        if (achou) return true;
    }
    return false;
}

bool NaoCancelado(const db::Recordset& linha) {
    const db::Field cancelada = linha["Cancelada"];
    return !cancelada.isNull() && !cancelada.toBool();
}

bool NoPeriodo(const db::Recordset& linha, const QDate& inicio, const QDate& fim) {
    const QDate data = linha["Data"].toDate();
    // Qt orders an invalid date before every valid one, so without the first test a row with no
    // date could pass when inicio is empty too.
    return data.isValid() && data >= inicio && data <= fim;
}

bool DoCliente(const db::Recordset& linha, const CamposDoDocumento& campos, const char* campo, const QString& codigo) {
    const db::Field cliente = linha[QString::fromLatin1(campo)];
    // Tested before the padding, so a missing customer is never turned into a code that could
    // match.
    if (cliente.isNull()) return false;
    const QString guardado = cliente.toString();
    return (campos.clienteComZeros ? CodigoComZeros(guardado, 4) : guardado) == codigo;
}

bool DeOuParaCliente(const db::Recordset& linha, const CamposDoDocumento& campos, const QString& codigo) {
    return DoCliente(linha, campos, campos.origem, codigo) || DoCliente(linha, campos, campos.destino, codigo);
}

// Number 123 of a freight letter gives "CF-   123", or "CF-000123" with comZeros; a waybill pads
// to five, "CON-  123". In blanks, a number longer than its width is kept whole and pushes the
// column out.
QString CelulaDoDocumento(const db::Recordset& linha, const CamposDoDocumento& campos, bool comZeros) {
    const QString numero = linha[QString::fromLatin1(campos.numero)].toString();
    return QString::fromLatin1(campos.prefixo) +
           (comZeros ? CodigoComZeros(numero, campos.digitos) : numero.rightJustified(campos.digitos, u' '));
}

bool CanceladoNoPeriodo(const db::Recordset& linha, const QDate& inicio, const QDate& fim) {
    return linha["Cancelada"].toBool() && NoPeriodo(linha, inicio, fim);
}

bool MesmoTexto(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// With the pivot at 85, a year typed as 85 reads as 1985 and one typed as 84 as 2084. The boxes
// are named by the caller, but the calendar buttons must be called CmdInicial and CmdFinal in
// every window that uses this.
SelecaoRelatorio::Datas DatasComPivo85(const char* inicial, const char* final) {
    SelecaoRelatorio::Datas d{
        .inicial = inicial, .final = final, .calendarioInicial = "CmdInicial", .calendarioFinal = "CmdFinal"};
    d.ano = AnoDigitado::PeloPivo;
    d.pivo = 85;
    d.enter = SelecaoRelatorio::Enter::ChecaJa;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite como no exemplo <01/01/2000>.")};
    d.inicialVazia = {64, true, QStringLiteral("O campo referente a data inicial não deve ficar vazio.")};
    d.finalVazia = {64, true, QStringLiteral("O campo referente a data final não deve ficar vazio.")};
    d.ordemAoSair = {16, true, QStringLiteral("A Data inicial não pode ser maior que a data final.")};
    return d;
}

SelecaoRelatorio::Datas DatasDoCliente() {
    SelecaoRelatorio::Datas d{.inicial = "TxtDataInicial",
                              .final = "TxtDataFinal",
                              .calendarioInicial = "CmdInicial",
                              .calendarioFinal = "CmdFinal"};
    d.ano = AnoDigitado::PeloPivo;
    d.pivo = 30;
    d.enter = SelecaoRelatorio::Enter::HojeJa;
    d.invalida = {16, false, QStringLiteral("Data inválida. Digite como no formato 'dd/mm/aaaa'.")};
    d.inicialVazia = {64, true, QStringLiteral("O campo referente a data inicial não deve ficar vazio.")};
    d.finalVazia = {64, true, QStringLiteral("O campo referente a data final não deve ficar vazio.")};
    // The order message goes in ordemNoVideo and ordemAoSair stays unset, so leaving a box does
    // not compare the two dates.
    d.ordemNoVideo = {64, true, QStringLiteral("A data final não deve ser menor que a data inicial.")};
    return d;
}
