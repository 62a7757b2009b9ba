#include "transport/DocumentosDoRelatorio.h"

#include "registries/PesquisaBase.h"

const CamposDoDocumento CamposDaCarta{"CartaFrete", "CartaFrete",      6,                  "CF-",
                                      "Origem",     "Destino",         "DescLocalColeta",  "DescLocalEntrega",
                                      "PesoSaida",  "FreteC",          "Frete",            "DescOrigem",
                                      "DescDestino", true};
const CamposDoDocumento CamposDoConhecimento{"Conhecimento",   "Conhecimento", 5,             "CON-",
                                             "Remetente",      "Destinatario", "LocalColeta", "LocalEntrega",
                                             "Quantidade",     "FreteEmpresa", "FreteMotorista", "DescRemetente",
                                             "DescDestinatario", false};

void PercorreDocumentos(db::Recordset& tabela, const QString& indice,
                        const std::function<bool(const db::Recordset&)>& visita) {
    if (!indice.isEmpty()) tabela.setIndex(indice);
    if (tabela.bof() && tabela.eof()) return;
    for (tabela.moveFirst(); !tabela.eof(); tabela.moveNext())
        if (!visita(tabela)) return;
}

bool NaoCancelado(const db::Recordset& linha) {
    const db::Field cancelada = linha["Cancelada"];
    return !cancelada.isNull() && !cancelada.toBool();
}

bool NoPeriodo(const db::Recordset& linha, const QDate& inicio, const QDate& fim) {
    const QDate data = linha["Data"].toDate();
    return data.isValid() && data >= inicio && data <= fim;
}

bool DoCliente(const db::Recordset& linha, const CamposDoDocumento& campos, const char* campo, const QString& codigo) {
    const db::Field cliente = linha[QString::fromLatin1(campo)];
    if (cliente.isNull()) return false;
    const QString guardado = cliente.toString();
    return (campos.clienteComZeros ? CodigoComZeros(guardado, 4) : guardado) == codigo;
}

QString CelulaDoDocumento(const db::Recordset& linha, const CamposDoDocumento& campos, bool comZeros) {
    const QString numero = linha[QString::fromLatin1(campos.numero)].toString();
    return QString::fromLatin1(campos.prefixo) +
           (comZeros ? CodigoComZeros(numero, campos.digitos) : numero.rightJustified(campos.digitos, u' '));
}

bool CanceladoNoPeriodo(const db::Recordset& linha, const QDate& inicio, const QDate& fim) {
    return linha["Cancelada"].toBool() && NoPeriodo(linha, inicio, fim);
}

bool MesmoTexto(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
