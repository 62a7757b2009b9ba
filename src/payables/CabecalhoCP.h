#pragma once

#include "core/SoPorNome.h"
#include "payables/ParcelasCP.h"
#include "payables/ParteCP.h"
#include "payables/TituloCP.h"
#include "registries/ColunasDoRegistro.h"

#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
struct NotaAPagar;
struct TituloDoDocumento;

// The title's boxes at the top of the payables windows that type a title
// field by field: control number, company, document with its drawn number,
// document type, supplier, account, authoriser, observation, the three dates
// with their calendars, the count of instalments, the days between them and
// the amount. Each window places the rows where its layout wants them and
// names the captions, lookup buttons and calendars as it calls them; the
// part binds the boxes' handlers, as the window's style says they behave.
// The part lies at the window's top left.
class CabecalhoCP : public ParteCP {
    Q_OBJECT
public:
    // What the title's handlers ask of the window that binds them.
    class Janela {
    public:
        // Enter on an amount that is not zero: the window's command.
        virtual void aposValor() = 0;
        // Where Enter leads from the observation when the issue date cannot
        // take the focus; none: the issue date all the same.
        virtual QWidget* aposObservacao() const = 0;
        // The box the issue date and its calendar wait for.
        virtual QLineEdit* antesDaEmissao() const = 0;
        // The next value of the bank document counter for the title's
        // document; none, after saying why, when there is none to take.
        virtual std::optional<qint64> numeroDoDocumento() = 0;

    protected:
        ~Janela() = default;
    };

    // How the dates, the count of instalments and the amount are typed.
    enum class Digitacao {
        // Up to 24 instalments, the amount refused as it is left when it is
        // not above zero, the processing date takes today's with Enter, a
        // calendar closed without a day leaves the focus in its date box and
        // these boxes go back to the system colours when left.
        Conferida,
        // Up to 12 instalments told with a beep, the amount written as typed;
        // Enter leaves an empty processing date empty.
        Simples,
    };

    // What the checks before a save say of each box left empty, in their order.
    struct Faltas {
        const char *controle, *empresa, *documento, *tipoDoc, *fornecedor, *grupo;
        const char *emissao, *processamento, *vencimento, *valor, *autoriza;
    };

    // What the windows show otherwise.
    struct Estilo {
        SoPorNome porNome{};
        std::optional<QColor> corDasLegendas;  // none: the system's
        QString dicaControle;
        int maximoObservacao;
        QString dicaParcela;
        QString dicaCalendarioEmissao;
        bool dicaNasDatas;  // the date box shows its hint too, not only the rim around it
        Faltas faltas;
        Digitacao digitacao;
        // The check of a date typed (true: valid).
        std::function<bool(ui::MaskEdBox&)> validaData;
        // The account takes digits only.
        bool grupoSoDigitos = false;
        // Leaving an empty processing date takes today's, once the issue date is there.
        bool processamentoDeHoje = false;
    };

    // Issue, processing and due dates: their captions, calendars and rims;
    // the captions of the count and of the amount follow the dates'.
    struct NomesDasDatas {
        std::array<const char*, 5> legendas;  // issue, processing, count, due, amount
        std::array<const char*, 3> calendarios;
        std::array<const char*, 3> bordas;
    };
    struct Datas {
        std::array<ui::Label*, 5> legendas;
        std::array<ui::CommandButton*, 3> calendarios;
        std::array<ui::Label*, 3> bordas;
    };

    CabecalhoCP(RegistroBase& janela, Estilo estilo);

    // The handlers of the title's boxes but the control number's, the
    // window's own: the document with its drawn number, the observation, the
    // dates with their calendars, the count of instalments, the days between
    // them and the amount, each waiting for the box before it, typed as the
    // style says; bound by name but for the dates, bound as every window's.
    void liga(Janela& janela);

    ui::Label* criaControle(const char* nomeLegenda, int topo);
    // The document with its number button, and the document type's row beside it.
    struct Documento {
        ui::Label* legenda;
        Codigo tipo;
    };
    Documento criaDocumento(const char* nomeLegenda, NomesDoCodigo tipoDoc, int topo);
    ui::Label* criaObservacao(const char* nomeLegenda, int topo);
    // The company, the supplier, the account and who authorised the
    // purchase; `botao` names the lookup.
    enum LinhaDeCodigo { LinhaEmpresa, LinhaFornecedor, LinhaGrupo, LinhaAutoriza };
    Codigo criaCodigo(LinhaDeCodigo linha, const Lugar& lugar, const char* botao);
    // Issue and processing dates with the count on one row; due date, days
    // and amount on the next.
    Datas criaDatasEValor(const NomesDasDatas& nomes, int linhaDatas, int linhaVencimento);

    // What the title's code boxes say, and where the account and the
    // authoriser stand in the Enter order.
    struct CaixasDoTitulo {
        SoPorNome porNome{};
        TextosDaCaixa empresa, tipoDoc, fornecedor, grupo, autoriza;
        CodigoCP codigoDoGrupo;  // a plan account or a group
        std::vector<QWidget*> depoisDoGrupo;
        QWidget* antesDoAutorizador;
        bool empresaSemAnterior;  // the company's lookup opens before a number is typed
        QWidget* antesDaEmpresa;  // the box the company waits for
    };
    // The code boxes from the company to the authoriser, each after the box
    // before it.
    CaixasDeRegistro criaCaixasDeRegistro(CaixasDoTitulo caixas) const;

    // The lookups of the code rows placed on the part and the calendars of
    // the dates, for the window that locks or shows them together.
    std::vector<QWidget*> pesquisasECalendarios() const;

    // The boxes' rows in the order the user goes through them, from the
    // company to the amount, the window's own rows after the account
    // (`depoisDoGrupo`); the count is kept in `colunaDasParcelas`, or not at all.
    ColunasDoRegistro colunas(const ColunasDoRegistro& depoisDoGrupo, const char* colunaDasParcelas) const;
    // The title as the boxes hold it, for either write.
    TituloDigitado titulo() const;
    // The supplier's ledger row of the title on screen, under `controle`.
    FichaDoTitulo ficha(const QString& controle) const;

    // The checks every save of a title makes, in their order; a window's
    // own go in after the account (`depoisDoGrupo`).
    std::vector<Exigencia> exigencias(const std::vector<Exigencia>& depoisDoGrupo = {}) const;
    // The three dates checked as the style checks a date typed: the first
    // that fails is emptied and takes the focus, and false is answered.
    bool datasValidas();
    // Another title of `titulos` holds the document on screen for the same
    // supplier: the record set stands on it.
    bool outroTituloDoDocumento(db::Recordset& titulos) const;
    // The titles that hold the supplier's document on screen, whole or split.
    std::vector<TituloDoDocumento> titulosDoDocumento(const db::Database& banco) const;
    // The bill a closed note hands over: its document, supplier, issue date and total.
    void mostraNota(const NotaAPagar& nota);

    ui::TextBox* TxtControle = nullptr;
    ui::TextBox* TxtEmpresa = nullptr;
    ui::Label* LblDescEmpresa = nullptr;
    ui::TextBox* TxtDocumento = nullptr;
    ui::CommandButton* CmdGeraCodigo2 = nullptr;
    ui::TextBox* TxTTipoDoc = nullptr;
    ui::Label* LblDescTipoDoc = nullptr;
    ui::TextBox* TxtFornecedor = nullptr;
    ui::Label* LblDescFornecedor = nullptr;
    ui::TextBox* TxTGrupo = nullptr;
    ui::Label* LblDescGrupo = nullptr;
    ui::TextBox* TxtAutoriza = nullptr;
    ui::Label* LblDescAutoriza = nullptr;
    ui::TextBox* TxtObservacao = nullptr;
    ui::MaskEdBox* TxtEmissao = nullptr;
    ui::MaskEdBox* TxtData = nullptr;
    ui::TextBox* TxtParcela = nullptr;
    ui::MaskEdBox* TxtVencimento = nullptr;
    ui::Label* LblQtdParcelas = nullptr;
    ui::TextBox* TxtQtdParcelas = nullptr;
    ui::TextBox* TxtValor = nullptr;

    // The handlers of the title's boxes, each typed as the style says.
    // The document and the observation, each after the box before it.
    Q_SLOT void TxtDocumento_GotFocus();
    Q_SLOT void TxtDocumento_KeyPress(int& keyAscii);
    Q_SLOT void TxtObservacao_GotFocus();
    Q_SLOT void TxtObservacao_KeyPress(int& keyAscii);
    // The account takes digits only where the style says so.
    Q_SLOT void TxTGrupo_KeyPress(int& keyAscii);
    Q_SLOT void TxtData_LostFocus();
    // The amount, after the due date, typed as the style says.
    Q_SLOT void TxtValor_GotFocus();
    Q_SLOT void TxtValor_KeyPress(int& keyAscii);
    Q_SLOT void TxtValor_LostFocus();
    // The count, after the issue date; two or more show the days between them.
    Q_SLOT void TxtParcela_GotFocus();
    Q_SLOT void TxtParcela_KeyPress(int& keyAscii);
    Q_SLOT void TxtParcela_LostFocus();
    Q_SLOT void TxtQtdParcelas_KeyPress(int& keyAscii);
    Q_SLOT void TxtQtdParcelas_Change();
    Q_SLOT void TxtQtdParcelas_LostFocus();
    // A number for the document from the bank document counter, the day and
    // month before it; a number once there is never replaced.
    Q_SLOT void CmdGeraCodigo2_Click();
    // The document number the counter's value `mostrado` gave, still in its
    // box, becomes the one `registrado` gives, the value another desk left
    // free when it took that one first. What the clerk is then told of the
    // number stored (AvisoDeNumeroTomado); empty when the box held another
    // number, or the values are one.
    QString renumeraDocumentoGerado(qint64 mostrado, qint64 registrado);
    // The document's number as a save found it, and that number shown again
    // when the save stored nothing, so that a renumbering is undone with it.
    QString documentoAntesDaEscrita() const;
    void voltaDocumento(const QString& documento);

private:
    bool conferida() const;
    void ligaDatas();
    void valorSimples(int& keyAscii);
    void escreveValor();
    bool parcelasAceitas();
    void mostraDias(bool visiveis);
    void escreveDias();

    Estilo estilo_;
    Janela* chamador_ = nullptr;
    // The calendars of the issue, processing and due dates.
    std::array<ui::CommandButton*, 3> calendarios_{};
};
