#pragma once

#include "core/Session.h"
#include "core/SoPorNome.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace db {
class Error;
}
namespace ui {
class Label;
class LongListBox;
class OptionButton;
class PictureBox;
class TextBox;
}  // namespace ui

// A fixed heading over a column of the list; positions in twips.
struct TituloPesquisa {
    QString nome;
    QString texto;
    int esquerda = 0;
    int topo = 0;
    int largura = 0;
    int altura = 0;
    QString dica;
};

// An order the user may choose for a list that sorts its own lines: the
// option button that chooses it doubles as the heading of the column that
// the order puts first.
struct OrdemPesquisa {
    QString nome;  // "OptFantasia"
    QString legenda;
    QString dica;
    int esquerda = 0;  // as laid out while the first order leads
    int topo = 0;
    int largura = 0;
    int altura = 0;
    int esquerdaSegunda = 0;  // where it stands while the other order leads
    int esquerdaEscolhida = 120;  // where it stands while it leads
    // False: the window lays the lines of this order out itself (arrumaLinhas).
    bool alfabetica = true;
};

// An option that shows only some rows: choosing it reads the list anew with
// its filter and underlines its caption.
struct FiltroPesquisa {
    QString nome;  // "OptNConciliado"
    QString legenda;
    QString dica;
    int esquerda = 0;
    int topo = 0;
    int largura = 0;
    int altura = 0;
};

// A piece of the picked line handed back into a session variable of its own:
// `tamanho` characters from `inicio` (counted from 0), blanks kept.
struct FatiaPesquisa {
    QString Session::*variavel = nullptr;
    int inicio = 0;
    int tamanho = 0;
};

// What sets one pick list apart: its table and order, the line it shows for
// a row and the session variable it answers in.
struct ConfiguracaoPesquisa {
    SoPorNome porNome{};
    QString nome;   // object name: "PesquisaEstado"
    QString lista;  // the list's name: "CmbEstado"
    QString tabela;
    QString indice;  // the list's order
    // The fields the lines, their values and the filter read, where the table
    // is long: its rows are read with these alone. Empty: every field.
    QStringList campos;
    // Rows read by this statement, in its order, instead of the whole table;
    // its values come from parametrosDaConsulta.
    QString consulta;
    QString campoTexto;
    QString campoChave;
    int larguraTexto = 30;  // the text column; 0: the text alone is the line and the value
    QString separador = QStringLiteral(" - ");
    int digitosChave = 3;  // the key with leading zeros; 0: as stored
    int tamanhoChave = 3;  // characters of the key read back from a typed line
    QString Session::*variavel = nullptr;
    QString dicaJanela;
    QString dicaLista;
    QString dicaFechar;
    bool teclasDeFuncao = true;  // function keys reach the shortcut keys
    bool cliqueEscolhe = true;   // a click or the arrow keys pick; otherwise only a double click or Enter
    bool soLeitura = false;      // a list for reading: a double click or Enter neither picks nor closes
    int largura = 5085;          // client area, in twips
    int altura = 3450;
    int topoLista = 120;
    int topoFaixa = 0;  // the hint strip; 0: 330 twips above the bottom
    int acimaDoCentro = 0;  // twips above the centre of the screen
    QString nomeFechar = QStringLiteral("Image1");
    // The line hands back its text column, without the blanks around it,
    // instead of its key.
    bool devolveTexto = false;
    // More than 0: every line hands back its own first characters, whichever
    // line of its row it is (a typed line as well).
    int inicioDaLinha = 0;
    std::vector<TituloPesquisa> titulos;
    // With orders the table is read in no index: the list keeps its lines in
    // alphabetical order and the options choose the leading column.
    std::vector<OrdemPesquisa> ordens;
    bool ordemLevaFocoALista = true;  // choosing an order moves the focus to the list
    // The window's own text boxes (by name) that take Enter themselves, where
    // Enter elsewhere picks and closes.
    QStringList caixasQueTomamEnter;
    // The first is chosen when the window opens; listaLinha asks filtro().
    std::vector<FiltroPesquisa> filtros;
    double pontosDaLista = 9;  // the list's fixed-pitch font
    // A line that names its entry by several values hands back these pieces
    // of its text, each into its own variable, instead of one value.
    std::vector<FatiaPesquisa> fatias;
    // The lines each row shows, one under the other: as many as
    // linhasDoRegistro gives for every row.
    int linhasPorRegistro = 1;
};

// The text left-aligned in exactly the width: padded with blanks, cut after it.
QString ColunaFixa(const QString& texto, int largura);
// A column of a line: its text left-aligned in exactly the width (padded
// with blanks, cut after it), or as it stands with a width of 0.
struct ColunaDaLinha {
    const QString& texto;
    int largura = 0;
};
// A line of columns with the separator between them, written in one piece:
// long lists build one per row.
QString LinhaDeColunas(std::initializer_list<ColunaDaLinha> colunas, const QString& separador);
// A numeric code with leading zeros to the digits; other text as it stands.
QString CodigoComZeros(const QString& codigo, int digitos);
// The positions of the texts in the order of a sorted list box: alphabetical,
// letter case aside, ties as they came.
std::vector<size_t> OrdemAlfabetica(const std::vector<QString>& textos);
// The same over `quantos` texts that `texto` gives by their position.
std::vector<size_t> OrdemAlfabetica(size_t quantos, const std::function<QStringView(size_t)>& texto);

// Readies the memory the long pick lists are built in (the customers' can
// hold a hundred thousand lines): called once at start-up, while nobody
// waits, so that the session's first list does not pay the first touch of
// fresh memory, which the later ones find ready.
void PreparaPesquisas();

// Many short texts written one after another in one text: a long list of
// them costs no allocation per text. A null text stays null.
class TextosSeguidos {
public:
    void anexa(QStringView texto);
    // Room for so many texts of so many characters in all, taken at once.
    void reserva(size_t textos, qsizetype letras);
    QStringView texto(size_t posicao) const;
    size_t size() const { return fins_.size(); }
    // The position of the first text equal to this one; size() if none.
    size_t procura(QStringView texto) const;
    void clear();

private:
    QString todos_;
    std::vector<qsizetype> fins_;  // where each text ends in todos_
    std::vector<bool> nulos_;
};

// The pick list every lookup shares: one line of fixed columns per row, in
// the order of an index (or alphabetical, under the order the user chooses),
// each line carrying the value it hands back. The list shows the rows as the
// file held them when it was read: it keeps the rows of its query or table
// and makes a line only when it comes into view (under an alphabetical order
// it makes every line once, to sort them, and keeps them where they were
// made, in the order read). A click
// (or the arrow keys) picks a line and the window stays; a double click or
// Enter picks and closes; Esc and the close picture close without picking.
// The pick goes into the lookup's session variable, where the caller reads it.
class PesquisaBase : public ui::Form {
    Q_OBJECT
public:
    ~PesquisaBase() override;

    ui::Label* Label1;
    ui::TextBox* Edicao;  // the list's edit line
    ui::LongListBox* Lista;
    ui::Label* Mensagem;
    ui::PictureBox* Image1;  // the close picture
    std::vector<ui::Label*> Titulos;
    std::vector<ui::OptionButton*> Ordens;
    std::vector<ui::OptionButton*> Filtros;

    bool AbreTabela();
    void Lista_Click();
    void Lista_DblClick();
    void Image1_Click();
    void Ordem_Click();
    void Filtro_Click(int escolhido);

protected:
    PesquisaBase(ConfiguracaoPesquisa configuracao, QWidget* parent);

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;

    const ConfiguracaoPesquisa& config() const { return config_; }
    // The order of the lines listed: the option that was on when the list was
    // read; 0 where there are none.
    int ordem() const { return ordemDasLinhas_; }

    // The filter in force: the option that is on; 0 where there are none.
    int filtro() const;
    // Reads the rows anew and lists them, as choosing a filter does; rows
    // that cannot be read leave the list, and its filter, as they were.
    // Whether the rows were read.
    bool releLista();

    // The values of the statement the rows are read by, as the list is filled.
    virtual QVariantList parametrosDaConsulta() const;
    // A filter that needs a value the user has not given yet: false, after
    // saying so, keeps the list as it was.
    virtual bool listaPronta() { return true; }
    // Filtered lookups list only some rows.
    virtual bool listaLinha(const db::Recordset& rs) const;
    // The line shown for the current row and the value it hands back.
    virtual QString textoDaLinha(const db::Recordset& rs) const;
    // The lines a row shows, one under the other, each handing back the
    // row's value; by default its one line.
    virtual QStringList linhasDoRegistro(const db::Recordset& rs) const;
    virtual QString valorDaLinha(const db::Recordset& rs) const;
    // The value of a line the user typed instead of picking one.
    virtual QString valorDigitado(const QString& texto) const;
    // The lines of an order that is not alphabetical, as the window lays them
    // out; they come as the table gave them.
    virtual void arrumaLinhas(std::vector<std::pair<QStringList, QString>>& registros) const;
    // Whether the rows listed are the rows read: false until the list is
    // read, and while a file another desk held kept it from being read whole.
    bool listaLida() const { return lida_; }
    // The list was filled anew (as it opened, by a filter or an order, or
    // read again once a held file was free).
    virtual void listou() {}
    // Lines under the rows (a total), which hand back nothing.
    virtual QStringList linhasFinais() const { return {}; }
    // Where a picked value goes: the lookup's variable and its pieces.
    virtual void entrega(const QString& valor);

private:
    void criaControles();
    void criaTitulos();
    void criaOrdens();
    void criaFiltros();
    void trocaTabela(db::Recordset tabela);
    void releAoVoltar(const db::Error& erro);
    void naoListada(const db::Error& erro);
    void preencheLista();
    void listaSobDemanda();
    void ordenaRegistros();
    void listaArrumada();
    void anexaLinhas(const QStringList& linhas, QStringView valor);
    int linhasSobDemanda() const;
    void vaiAoLugar(int lugar);
    QStringList linhasDaPosicao(int registro);
    QString textoDe(int linha);
    QString valorDe(int linha);
    int linhaDoValor(const QString& valor);
    int linhaComValor(const QString& valor) const;
    void voltaAEscolha(const QString& valor);
    void dispoeOrdens(int escolhida);
    void mostraFiltroDaLista();
    QString valorEscolhido();
    QString chaveFormatada(const db::Recordset& rs) const;
    QString valorDaEdicao();

    ConfiguracaoPesquisa config_;
    db::Recordset tabela_;
    // Lines made on demand: the places of the listed rows among those read,
    // in the order of the list, and the place the record set stands on (-1:
    // not known).
    std::vector<int> registros_;
    int lugar_ = -1;
    // Under an alphabetical order, the lines of the listed rows in the order
    // they were read, made to sort them, and for each row of the list the
    // place among them of the row whose lines it shows.
    TextosSeguidos lidas_;
    std::vector<quint32> lidaDoRegistro_;
    int ordemDasLinhas_ = 0;
    int filtroDasLinhas_ = 0;  // the filter the rows listed were read with
    bool lida_ = false;
    // Lines made as the list was read, after those made on demand, and what
    // each of them hands back.
    TextosSeguidos textos_;
    TextosSeguidos valores_;
};
