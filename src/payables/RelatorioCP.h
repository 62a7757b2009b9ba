#pragma once

#include "platform/value/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class PaginaDeRelatorio;
namespace db {
class Recordset;
}
namespace print {
class Printer;
}

// The printed payables reports: the open titles by due date, by entry date
// and by group, and the titles paid by payment date. Each lists the titles of
// a period in groups, with a heading before each group and a count and sums
// after it, on the 119-column page with its counted lines or, narrower, in
// the list of its screen window. One walk serves them all; each report is a
// member below that says what it selects and how its lines read.
namespace relcp {

enum class Relatorio { Vencimento, Entrada, Pagamento, Grupo };

// What the user asked for: the period and, in the report by group, one group
// (its code and description) or every group.
struct Escolha {
    QDate inicio;
    QDate fim;
    std::optional<QString> grupo;
    QString descricaoGrupo;
};

// A line of a report; a heading by group prints its code and description in
// bold after the label.
struct Linha {
    QString texto;
    QString negrito;
    bool operator==(const Linha&) const = default;
};

struct Totais {
    int titulos = 0;
    Currency valor;
    Currency juros;
};

// A report of the family: its windows, its rows and its lines.
struct Membro {
    Relatorio relatorio;
    QString selecao;  // the selection window
    QString video;    // its screen window
    QString rotulo;   // the report's name on the selection window
    QString palavra;  // what the period's dates are: "vencimento."
    QString indiceCarga;
    QString indiceExistencia;
    QString indicePercurso;
    QString campoData;  // the date tested against the period
    QString baixado;    // "N" open titles, "S" paid ones
    QString tituloPapel;
    QString tituloTela;
    QString trabalho;
    int colunaData = 60;
    struct Coluna {
        int coluna;
        QString texto;
    };
    std::vector<Coluna> colunas;  // the headings of the page and over the list
    std::vector<QString> rotulosTela;
    int larguraTela = 108;        // the list's separators
    QString vazioTela;            // the item that opens a group's close on screen
};

const Membro& membro(Relatorio relatorio);

// Whether the row is one the report lists.
bool Listado(const Membro& m, const db::Recordset& linha, const Escolha& escolha);

// Where a walk puts its lines.
class Destino {
public:
    virtual ~Destino() = default;
    virtual bool papel() const = 0;
    virtual void linha(const Linha& linha) = 0;
    // The page test, made at every row visited whether listed or not.
    virtual void verifica() {}
};

// The list of a screen window.
class NaLista : public Destino {
public:
    bool papel() const override { return false; }
    void linha(const Linha& linha) override { linhas << linha.texto + linha.negrito; }
    QStringList linhas;
};

// The counted page: a header of seven lines (eight with the group line), a
// new page once more than 75 are printed.
class NoPapel : public Destino {
public:
    NoPapel(print::Printer& impressora, const Membro& m, const Escolha& escolha);
    ~NoPapel() override;
    bool papel() const override { return true; }
    void linha(const Linha& linha) override;
    void verifica() override;
    // The page started again before a heading of the printout from the
    // screen window of the report by group.
    bool quebraAntesDoSubgrupo = false;

private:
    void cabecalho();

    print::Printer& impressora_;
    const Membro& membro_;
    const Escolha& escolha_;
    std::unique_ptr<PaginaDeRelatorio> pagina_;
};

// Walks the table in the order of the member's index from the first row to
// the end, and puts the report into the destination.
void Percorre(const Membro& m, db::Recordset& tabela, const Escolha& escolha, Destino& destino);

// Whether any row of the period would be listed (walking the member's
// existence index).
bool Existe(const Membro& m, db::Recordset& tabela, const Escolha& escolha);

}  // namespace relcp
