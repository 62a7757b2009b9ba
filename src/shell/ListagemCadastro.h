#pragma once

#include "core/Resposta.h"
#include "core/Session.h"
#include "core/SoPorNome.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

#include <QString>

namespace ui {
class CommandButton;
class Label;
class OptionButton;
class TextBox;
}  // namespace ui

// What sets one registry listing apart.
struct ConfiguracaoListagem {
    SoPorNome porNome{};
    QString nome;    // "FrmListCliente"
    QString titulo;  // caption
    QString nomeCabecalho;  // the heading label: "Info" or "Label2"
    QString cabecalho;
    QString legendaTudo;
    QString legendaSelecao;
    QString legendaCodigo;
    QString nomeCaixa;  // "TxtCliente"
    int tamanhoCodigo = 4;
    QString nomeDescricao;  // "LblDescCliente"
    QString nomeImprimir;   // "cmdImprimir"
    QString tabela;
    QString indice;
    int digitos = 4;        // codes with leading zeros to this width; 0: a plate, in capitals
    QString campoNome;      // shown beside a code found
    QString pesquisa;       // the lookup's window
    QString Session::*variavel = nullptr;
    QString arquivo;        // "ListCliente.rpt"
    QString tituloTodos;
    QString tituloFicha;    // one entry: this, then the name in quotes when fichaComNome
    bool fichaComNome = true;
    bool nomeEmCaixaPropria = false;  // the name in the title in proper case
    QString campoFormula;   // "{Clientes.Codigo}"
    bool formulaVaziaParaTodos = true;  // false: the whole registry sets no formula at all
    bool passaBanco = false;            // the database file handed to the viewer
    QString mensagemInexistente;
    QString mensagemVazio;
    bool teclasComModificadores = false;  // the function keys whatever Shift, Ctrl and Alt
    // The customer listing: the code confirmed also on leaving the box, the
    // box white when left, no clear button, and back to the whole registry
    // after every report.
    bool confirmaAoSair = false;
};

// The registry listings: the whole registry, or the sheet of one entry chosen
// by its code, previewed through the report viewer. The table is only read,
// to confirm a code and show the entry's name.
class ListagemCadastro : public ui::Form {
    Q_OBJECT
public:
    ~ListagemCadastro() override;

    ui::Label* Cabecalho;
    ui::OptionButton* OptTudo;
    ui::OptionButton* OptSel;
    ui::Label* Label1;
    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
    ui::Label* LblDescricao;
    ui::CommandButton* CmdImprimir;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;

    void OptTudo_GotFocus();
    void OptSel_GotFocus();
    void TxtCodigo_Change();
    void TxtCodigo_KeyPress(int& keyAscii);
    void TxtCodigo_LostFocus();
    Q_SLOT void cmdPesquisa_Click();
    void CmdImprimir_Click();
    Q_SLOT void CmdLimpar_Click();

protected:
    ListagemCadastro(ConfiguracaoListagem configuracao, QWidget* parent);

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criaControles();
    void mostraCodigo(bool visivel);
    QString codigoPreparado(const QString& texto) const;
    // The code in the box sought in its registry; the file held by another
    // desk is told and answers SemResposta.
    Resposta procuraCodigo();
    // Enter or leaving with a code: the entry's name, or the refusal; true
    // when it was found. A code that could not be sought stays as typed.
    bool confirmaCodigo();
    void recusaCodigo();
    void mostraNome();
    void pesquisa(bool peloBotao);

    ConfiguracaoListagem config_;
    db::Recordset tabela_;
};
