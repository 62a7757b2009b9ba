/*
 * Finds the payable titles made from one supplier bill with a single query, which matches the
 * whole bill, instalments that record their bill, and older ones known by prefix. The prefix is
 * cut just as DocumentoDaParcela cuts it, so the two must change together.
 */
#include "core/TitulosDoDocumento.h"

#include "core/DevidoDoTitulo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QVariantList>

// Instalment 2 of "1234567890" is "1234567/2"; a shorter document is kept whole, so "123" gives
// "123/2".
QString DocumentoDaParcela(const QString& documento, int i) { return documento.left(7) + QStringLiteral("/%1").arg(i); }

std::vector<TituloDoDocumento> TitulosDoDocumento(const db::Database& banco, const QString& fornecedor,
                                                  const QString& documento, const QString& tipoDoc) {
    const QString prefixo = documento.left(7) + u'/';
    // The bill whole is told by the engine, which compares documents as it seeks them.
    QString sql = QStringLiteral(
        "SELECT Controle, Baixado, ValorPago, CASE WHEN DocumentoParcelado IS NULL AND Documento = ? THEN 'S' ELSE "
        "'N' END AS Inteiro FROM ContaPagar WHERE Fornecedor = ? AND (Documento = ? OR DocumentoParcelado = ? OR "
        "(DocumentoParcelado IS NULL AND substr(Documento, 1, ?) = ?))");
    // The values follow the order of the question marks, the first being the one inside the CASE.
    QVariantList valores{documento, fornecedor, documento, documento, int(prefixo.size()), prefixo};
    if (!tipoDoc.isEmpty()) {
        sql += QStringLiteral(" AND TipoDoc = ?");
        valores << tipoDoc;
    }
    std::vector<TituloDoDocumento> titulos;
    for (db::Recordset rs = banco.openRecordset(sql + QStringLiteral(" ORDER BY Controle"), valores); !rs.eof();
         rs.moveNext()) {
        // Anything but "N" in Baixado counts as settled.
        titulos.push_back({rs["Controle"].toString(), rs["Inteiro"].toString() != QStringLiteral("S"),
                           rs["Baixado"].toString() != QStringLiteral("N"), TituloTemPagamento(rs)});
    }
    return titulos;
}
