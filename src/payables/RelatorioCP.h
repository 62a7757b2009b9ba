#pragma once

#include "core/SoPorNome.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"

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

// The printed payables reports: the open titles by due date, by entry date,
// by group, by company and by supplier, and the titles paid by payment date,
// by company, by supplier and by group. Each lists the titles of a period in
// groups, with a heading before each group and a count and sums after it, on
// the 119-column page with its counted lines or, narrower, in the list of its
// screen window. One walk serves them all; each report is a member below that
// says what it selects and how its lines read.
namespace relcp {

enum class Relatorio {
    Vencimento,
    Entrada,
    Pagamento,
    Grupo,
    EmpresaAberto,
    FornecedorAberto,
    EmpresaPago,
    FornecedorPago,
    GrupoPago,
};

// What the user asked for: the period and, in the reports by company,
// supplier or group, one of them (its code and description) or all.
struct Escolha {
    QDate inicio;
    QDate fim;
    std::optional<QString> codigo;
    QString descricao;
};

// A line of a report; a heading prints its code and description in bold
// after the label.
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

// A field of the title in its cell of the line, after the blanks that part
// it from the cell before.
struct Celula {
    enum class Tipo {
        Cru,      // the text as stored
        Texto,    // left-aligned, cut to the width
        Direita,  // right-aligned, cut to the width
        Data,     // dd/mm/yyyy, blank when empty
        Quantia,  // ###,##0.00 right-aligned, whole however wide
    };
    const char* antes;
    const char* campo;
    Tipo tipo;
    int largura = 0;
};

// The count, the interest (paid titles) and the amount of a totals line.
struct FormaDoTotal {
    int brancosAntesDosJuros;
    int brancosAntesDoValor;
    int largura;
    QString rotulo = QStringLiteral("Títulos: ");
};

// The box of a registry code: its table, code index, description field,
// digits, lookup and the session value the lookup answers in; a code not
// stored is refused with the message given, after a beep.
ConfiguracaoCaixa CaixaDoCodigo(const QString& tabela, const QString& indice, const QString& campo, int digitos,
                                const QString& pesquisa, QString Session::*variavel, const QString& recusa);

// One company, supplier or account group, or all of them: the title's
// field, the box that takes its code, and the texts.
struct Parte {
    QString campo;  // of ContaPagar: "Empresa"
    ConfiguracaoCaixa registro;
    QString caixa;      // control names: "TxtEmpresa"
    QString descricao;  // "LblDescEmpresa"
    QString legenda;    // "Empresa.......:"
    QString todos;
    QString uma;
    QString semCodigo;  // the box empty when one is to be listed
    // The line of the page header naming the chosen one: the label at
    // column 1, the code, the joint and the description at `coluna`.
    QString rotuloNoCabecalho;
    int coluna = 0;
    QString juncao;
    bool negrito = true;

    int digitos() const { return registro.largura; }
};

// The companies and the suppliers as the reports choose them.
const Parte& ParteDaEmpresa();
const Parte& ParteDoFornecedor();

// Whether a code as a title stores it is the one chosen: both formatted to
// the code's digits, so that a code stored without its leading zeros ("1")
// is the one chosen as "001".
bool MesmoCodigo(const QVariant& guardado, const QString& escolhido, int digitos);

// How the code box takes Enter: the key spent; let through after the
// search; or spent after the focus has gone on to the period, the box's own
// leaving check running first.
enum class EnterNaCaixa { Consome, Segue, SaiAntes };

// How the titles fall into groups: by the day of the member's date, by one
// company or supplier, or by account group and subgroup.
enum class Agrupamento { PorDia, PorParte, PorGrupo };

// A report of the family: its windows, its rows and its lines.
struct Membro {
    SoPorNome porNome{};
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
    Agrupamento agrupamento = Agrupamento::PorDia;
    const Parte* parte = nullptr;
    int colunaData = 60;
    int colunaFolha = 105;
    // The page number after "Folha:": the daily reports leave two blanks,
    // the reports by company or supplier one.
    int brancosAntesDaFolha = 2;
    int pontosDaSegundaLinha = 8;  // the header's second blank line
    struct Coluna {
        int coluna;
        QString texto;
    };
    std::vector<Coluna> colunas{};      // the headings of the page
    std::vector<Coluna> colunasTela{};  // over the list, at its character columns
    std::vector<Celula> linhaPapel{};
    std::vector<Celula> linhaTela{};
    FormaDoTotal totalPapel{};
    FormaDoTotal totalTela{};
    int larguraTela = 108;  // the list's separators
    QString vazioTela{};    // the item that opens a group's close on screen
    // The selection window.
    QString textoFechar = QStringLiteral("Fechar");
    int subidaAoCentrar = 0;
    bool abreBanco = false;  // the database opened again as it loads
    EnterNaCaixa enterNaCaixa = EnterNaCaixa::Consome;
    bool achadaAoSairAvanca = false;  // a code found on leaving the box moves on to the period
    bool dataEsperaCodigo = true;     // the start date sends the focus back to an empty box
    bool focoEscolhe = true;          // an option takes the choice as it takes the focus

    bool pago() const { return baixado == QStringLiteral("S"); }
};

const Membro& membro(Relatorio relatorio);

// Whether the row is one the report lists; the chosen code as MesmoCodigo
// compares it.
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

// The counted page: a header of seven lines (eight with the chosen one), a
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
    void linhaDaEscolha();

    print::Printer& impressora_;
    const Membro& membro_;
    const Escolha& escolha_;
    std::unique_ptr<PaginaDeRelatorio> pagina_;
};

// Walks the table in the order of the member's index from the first row to
// the end, and puts the report into the destination.
void Percorre(const Membro& m, db::Recordset& tabela, const Escolha& escolha, Destino& destino);

// Whether any row of the period would be listed (walking the member's
// existence index, the codes compared formatted).
bool Existe(const Membro& m, db::Recordset& tabela, const Escolha& escolha);

}  // namespace relcp
