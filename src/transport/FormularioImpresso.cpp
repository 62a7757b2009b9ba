/*
 * Reads the rows a transport document refers to, turns their fields into text and places that text
 * on a pre-printed form. abreFolha comes first, since it sets the paper and the font the fields
 * are printed in. partesDaViagem then supplies the customers, driver and vehicle, the text
 * functions format their fields, and Folha::campo puts each one in its box.
 */
#include "transport/FormularioImpresso.h"

#include "core/Formatacao.h"
#include "core/RecusaDoPrograma.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/print/EmptyMask.h"
#include "platform/print/Printer.h"

#include <QDate>
#include <QRectF>

namespace formulario {

void abreFolha(print::Printer& impressora, double larguraMm, double alturaMm) {
    // Orientation and paper size come before the empty print, because that print already opens the
    // document.
    impressora.setOrientation(print::Orientation::Portrait);
    impressora.setPaperSizeMm(larguraMm, alturaMm);
    impressora.setFontName(QStringLiteral("Courier New"));
    impressora.setFontSize(11);
    impressora.print(QString());
    impressora.setFontSize(10);
}

// The query must have exactly one placeholder, filled by chave. What comes back stands on a row,
// so callers read its fields without testing for the end.
db::Recordset linha(const db::Database& banco, const QString& sql, const QVariant& chave, const QString& falta) {
    db::Recordset rs = banco.openRecordset(sql, {chave});
    if (rs.eof()) throw RecusaDoPrograma(falta);
    return rs;
}

// The order of the searches decides what is reported: with both the destination and the vehicle
// missing, only the destination is named, since the first refusal ends the reading.
PartesDaViagem partesDaViagem(const db::Database& banco, const db::Recordset& documento, const char* campoOrigem,
                              const char* campoDestino) {
    const QString porCodigo = QStringLiteral("SELECT * FROM Clientes WHERE Codigo = ?");
    PartesDaViagem p;
    p.origem = linha(banco, porCodigo, documento[QString::fromUtf8(campoOrigem)].value(),
                     QStringLiteral("O sistema não conseguiu encontrar o cliente de origem selecionado."));
    p.destino = linha(banco, porCodigo, documento[QString::fromUtf8(campoDestino)].value(),
                      QStringLiteral("O sistema não conseguiu encontrar o cliente de destino selecionado."));
    p.motorista = linha(banco, QStringLiteral("SELECT * FROM Motorista WHERE Codigo = ?"), documento["Motorista"].value(),
                        QStringLiteral("O sistema não conseguiu encontrar o motorista selecionado."));
    p.veiculo = linha(banco, QStringLiteral("SELECT * FROM Veiculo WHERE Placa = ?"), documento["Veiculo"].value(),
                      QStringLiteral("O sistema não conseguiu encontrar o veículo selecionado."));
    return p;
}

void Folha::campo(const QString& texto, double x, double y, double largura, double altura,
                  print::Align alinhamento, bool quebra) {
    // The offsets move the box and leave its size alone: x = 10 with an offset of 2 starts at 12
    // mm, as wide as before. All four measures become twips only here.
    const QRectF caixa((x + ajusteX_) * print::TwipsPerMm, (y + ajusteY_) * print::TwipsPerMm,
                       largura * print::TwipsPerMm, altura * print::TwipsPerMm);
    const QString valor = print::printable(texto);
    p_.drawText(caixa, maiusculas_ ? valor.toUpper() : valor, alinhamento, quebra);
}

QString texto(const db::Recordset& rs, const char* campo) { return rs[QString::fromUtf8(campo)].toString().toUpper(); }

QString numero(const db::Recordset& rs, const char* campo, const char* formato) {
    const db::Field f = rs[QString::fromUtf8(campo)];
    // Only Null leaves the field empty; a zero is a value and goes through the format.
    return f.isNull() ? QString() : FormataCampo(f.value(), QString::fromUtf8(formato));
}

// An empty or invalid date prints nothing. The format is in Qt's notation, where the month is MM
// in capitals.
QString data(const db::Recordset& rs, const char* campo, const char* formato) {
    const QDate d = rs[QString::fromUtf8(campo)].toDate();
    return d.isValid() ? d.toString(QString::fromUtf8(formato)) : QString();
}

// The same flag picks the name here and the number in documentoDoCliente, so the two printed on a
// form belong to the same kind of customer. Nothing falls back to the other field when the chosen
// one is empty.
QString nomeDoCliente(const db::Recordset& c) { return texto(c, c["Juridica"].toBool() ? "Razao" : "Nome"); }

QString documentoDoCliente(const db::Recordset& c) { return texto(c, c["Juridica"].toBool() ? "Cgc" : "Cpf"); }

QString documentoDoProprietario(const db::Recordset& v) { return texto(v, v["OptCpf"].toBool() ? "Cpf" : "Cgc"); }

}  // namespace formulario
