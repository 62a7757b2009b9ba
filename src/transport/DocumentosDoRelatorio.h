#pragma once

#include "platform/db/Recordset.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/SelecaoRelatorio.h"

#include <QDate>
#include <QString>
#include <functional>

// What the transport reports read of the two kinds of document: freight
// letters and waybills name the same things by other fields.
struct CamposDoDocumento {
    const char* tabela;
    const char* numero;
    int digitos;             // the number right-aligned in this width
    const char* prefixo;     // "CF-", "CON-"
    const char* origem;      // the customer the goods come from
    const char* destino;     // the customer they go to
    const char* localColeta;
    const char* localEntrega;
    const char* peso;
    const char* freteEmpresa;
    const char* freteMotorista;
    const char* nomeOrigem;   // the names as the document keeps them
    const char* nomeDestino;
    bool clienteComZeros;    // the customer code stored unpadded is laid out to four digits
};

// A heading over a column of an output window's list: its text, where it
// stands and how wide it is in twips, and its size in points.
struct TituloDaLista {
    const char* texto;
    int esquerda, largura;
    double pontos;
};

extern const CamposDoDocumento CamposDaCarta;
extern const CamposDoDocumento CamposDoConhecimento;

// The customer code box of the transport reports: four digits, the name
// beside it, refused with a beep when not registered.
ConfiguracaoCaixa CaixaDoCliente();

// Opens the two tables of documents, freight letters and waybills; on a file
// another desk holds, each opens itself when first used.
void AbreDocumentos(db::Recordset& cartas, db::Recordset& conhecimentos);

// Reads the whole table in the order of the index (as stored without one),
// handing each row to the visitor until it answers false. Filtering is the
// caller's.
void PercorreDocumentos(db::Recordset& tabela, const QString& indice,
                        const std::function<bool(const db::Recordset&)>& visita);

// The documents of one table dated in the period, and only those, read
// through the index of their date in the order of the index named (as
// stored without one), each handed to the visitor until it answers false.
// Given a sender or receiver code, the waybills read are also only those
// naming it as stored (freight letters may store a code unpadded: all of
// the period are read). The visitor still tests every row it is handed.
struct FaixaDeDocumentos {
    QDate inicio;
    QDate fim;
    QString origem;
    QString destino;
};
void PercorreDocumentosDaFaixa(const CamposDoDocumento& campos, const QString& indice, const FaixaDeDocumentos& faixa,
                               const std::function<bool(const db::Recordset&)>& visita);

// Whether a freight letter, or else a waybill, passes the test: each table
// read in the order of its index named by the suffix ("2": by date), as
// stored without one, up to the first row that passes.
bool ExisteDocumento(db::Recordset& cartas, db::Recordset& conhecimentos, const QString& sufixo,
                     const std::function<bool(const CamposDoDocumento&, const db::Recordset&)>& passa);

// Not cancelled: a flag that is Null does not count as False.
bool NaoCancelado(const db::Recordset& linha);
// The date lies within the period, both days included; an empty date lies in none.
bool NoPeriodo(const db::Recordset& linha, const QDate& inicio, const QDate& fim);
// The customer field equals the four-digit code.
bool DoCliente(const db::Recordset& linha, const CamposDoDocumento& campos, const char* campo, const QString& codigo);
// The customer sent the document or received it.
bool DeOuParaCliente(const db::Recordset& linha, const CamposDoDocumento& campos, const QString& codigo);
// "CF-" and the number right-aligned in its width, in blanks or zeros.
QString CelulaDoDocumento(const db::Recordset& linha, const CamposDoDocumento& campos, bool comZeros = false);
// Cancelled, in the period.
bool CanceladoNoPeriodo(const db::Recordset& linha, const QDate& inicio, const QDate& fim);
// Texts equal as the proper-case form of each: letter case aside.
bool MesmoTexto(const QString& a, const QString& b);

// The period of the selections that take a two-digit year from 85 as the
// last century, check each box as it is left and refuse a period out of
// order at once.
SelecaoRelatorio::Datas DatasComPivo85(const char* inicial, const char* final);

// The period of the customer selections: a two-digit year completed as the
// regional settings do, Enter in an empty box takes today's date, each box
// checked when it is left, the order checked at the output buttons.
SelecaoRelatorio::Datas DatasDoCliente();
