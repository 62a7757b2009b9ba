#pragma once

#include <QDate>
#include <QString>

namespace print {
class Printer;
}

// The face of a cheque filled in on the pre-printed form of its bank, the
// observations on its back and the copy page kept in the office's files: the
// cheque issuing and the loose cheques print the same forms.

// One printed field: its text and where its first character cell's top-left
// corner stands, in whole millimetres from the page's top-left corner.
struct CampoCheque {
    QString Texto;
    int X = 0;
    int Y = 0;
};

struct ImpressaoCheque {
    QString Banco;  // the three-digit bank code: it chooses the layout
    CampoCheque Valor;
    CampoCheque LinhaExtenso1;
    CampoCheque LinhaExtenso2;
    CampoCheque Nominal;
    CampoCheque Cidade;
    CampoCheque Dia;
    CampoCheque Mes;
    CampoCheque Ano;
    CampoCheque BomPara;
    int Largura1 = 0;  // characters of the two lines of words
    int Largura2 = 0;
};

// The amount in words cut into the form's two lines: each ends at its last
// blank within its width (a text shorter than the first width is line 1
// whole). The widths come back shortened to where a line was cut; what
// follows line 2 is never printed.
struct ExtensoQuebrado {
    QString ParteExtenso1;
    QString ParteExtenso2;
    QString SobraExtenso;
    int largura1 = 0;
    int largura2 = 0;
};
ExtensoQuebrado QuebraExtenso(const QString& texto, int largura1, int largura2);

// Whether the bank has a form layout.
bool TemLayoutDeCheque(const QString& banco);

// The texts of a cheque as the windows hold them.
struct DadosDoCheque {
    QString banco;       // "001"
    QString valor;       // the amount as text, "1.234,50"
    QString nominal;     // the payee, or empty when the user declined it
    QString cidade;      // the city of issue
    QDate processamento;  // the date of issue
    QString bomPara;     // the due date of a post-dated cheque the user wants printed, or empty
};

// The finished record of a cheque: its bank's positions and widths, the
// amount in brackets, the words on two lines filled out with "X", the city
// cut to 17 characters, the day, month name and year of issue, the payee,
// city and month in upper case. A bank without a layout gives no positions
// (ask TemLayoutDeCheque first).
ImpressaoCheque PosicoesCheque(const DadosDoCheque& dados);

// Each prints one document of its own on the printer and ends it; false when
// the printer did not take it (nothing of it was printed).
bool ImprimeCheque(print::Printer& impressora, const ImpressaoCheque& cheque);
// The observation in upper case on five lines of 60 characters.
bool ImprimeVersoCheque(print::Printer& impressora, const QString& observacao);

// What the copy page shows beside the face's texts.
struct DadosDaCopia {
    QString cheque;       // the cheque number
    QString nomeBanco;    // the bank's full name
    QString conta;
    QString observacao;
    QString autorizador;  // the authoriser's name
};
bool ImprimeCopiaCheque(print::Printer& impressora, const ImpressaoCheque& cheque, const DadosDaCopia& dados);
