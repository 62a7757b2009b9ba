#pragma once

#include "payables/BaixaMistaCP.h"
#include "payables/LancamentoCP.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"
#include "payables/ParcelasCP.h"
#include "payables/TituloCP.h"
#include "platform/db/Recordset.h"
#include "registries/RegistroBase.h"

#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QFrame;
class QLineEdit;
class NumeroDigitado;
struct PagamentoDigitado;

// The screens of the payables window, each with its command buttons.
enum class EstadoCPagar {
    Carregada,       // just opened, nothing cleared yet
    Vazia,           // cleared: a new title can be typed
    TituloAberto,    // a stored title without payments
    TituloParcial,   // a stored title partly paid
    TituloBaixado,   // a stored title settled in full
    EntradaBaixa,    // a payment of the title on screen being typed
};

// The payable titles: a supplier's document typed as a title (or split into
// instalments by the grid), found again by its number or by the document
// lookup, shown with its last settlement, changed or deleted while nothing of
// it is paid, moved to another budget account once it is, settled and
// reversed. The window has a compact layout (the title) and a tall one (the
// title with its settlement below it).
class FrmLancCPagar : public LancamentoCP, private BaixaCP::Janela {
    Q_OBJECT
public:
    explicit FrmLancCPagar(QWidget* parent = nullptr);
    ~FrmLancCPagar() override;

    // ---- the title: its boxes are held by the part at the window's top, the
    // window keeps its lookups and calendars -------------------------------------
    ui::CommandButton* CmdControle;
    ui::CommandButton* CmdEmpresa;
    ui::CommandButton* CmdTipoDoc;
    ui::CommandButton* CmdFornecedor;
    ui::Label* lblGrupo;
    ui::CommandButton* CmdGrupo;
    ui::CommandButton* CmdAutoriza;
    ui::Label* LblObservacao;
    ui::CommandButton* CmdEmissao;
    ui::CommandButton* CmdData;
    ui::CommandButton* CmdVencimento;
    // The hover rims of the dates, which carry their hints.
    std::array<ui::Label*, 3> Mov{};

    // ---- the settlement: the part below the title, with its boxes and handlers ------
    BaixaMistaCP* const Baixa;

    // ---- the command column (CmdGravar, CmdAlterar, CmdExcluir, CmdLimpar and
    // CmdFechar come with the registry chrome) ----------------------------------
    ui::CommandButton* CmdBaixar;
    ui::CommandButton* CmdExtornar;
    ui::CommandButton* CmdMudarGrupo;

    // The frame lines: 0-5 the title area, 6-13 the settlement area, 14-15
    // its last separator.
    std::array<QFrame*, 16> Lne{};

    // ---- the window's tables ---------------------------------------------------
    db::Recordset TabContaPagarBaixa;
    db::Recordset TabLancContaCorrente;
    db::Recordset TabGeraCodigo;

    // ---- values kept by the window -----------------------------------------------
    QString DocumentoGerado;     // a counter number taken for the title's document
    QString CodigoBaixa;         // the settlement being written
    QString CodigoUltimaBaixa;   // the last settlement of the title shown
    QString CodigoRecibo;        // the last receipt written
    QString CodigoLancCaixa;     // the last cash-book row written

    // ---- screens -----------------------------------------------------------------
    EstadoCPagar estadoCPagar() const { return estado_; }
    // The command buttons of a screen; the layout and the fields are set by
    // the procedures that enter it.
    void aplicaEstado(EstadoCPagar estado);

    bool AbreTabela();
    void ExibeBaixa(bool mostra);
    void HabilitaTitulo(bool habilita);
    void MostraDados();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void LimpaSelecao();

    // ---- the title ---------------------------------------------------------------
    bool ValidaTitulo();
    void ChecaDocumento();
    void GravaDados(db::Recordset& rs);
    // Whether a save records the document number taken from the counter in
    // its write: a single title saved as such does.
    enum class Contador { Move, Fica };
    bool GravaTitulo(bool novo, Contador contador = Contador::Fica);
    void insereTitulo();

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;
    Q_SLOT void CmdMudarGrupo_Click();
    Q_SLOT void CmdControle_Click();

    Q_SLOT void TxtControle_GotFocus();
    Q_SLOT void TxtControle_KeyPress(int& keyAscii);
    Q_SLOT void TxtControle_Change();
    Q_SLOT void TxtControle_LostFocus();

    // ---- the settlement ----------------------------------------------------------------
    bool BaixaTitulo();
    bool GeraRecibo();
    void BuscaFornecedor();
    bool ExtornaTitulo();

    Q_SLOT void CmdBaixar_Click();
    Q_SLOT void CmdExtornar_Click();

    // ---- what the instalment grid reads of its caller -------------------------------
    void avisaRecusa() override;

protected:
    // What the settlement asks.
    const CabecalhoCP& titulo() const override;
    // What the title asks.
    void aposValor() override;
    QWidget* aposObservacao() const override;
    // The title's document number is drawn now and recorded with the save.
    std::optional<qint64> numeroDoDocumento() override;
    CaixaDeRegistro& empresa() override;
    QWidget* comandoDaBaixa() const override;

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    // The title's field table: its number and the rows every payables
    // window keeps alike. The settlement below it shows the title's sums and
    // its last settlement.
    ColunasDoRegistro colunas() const override;
    // The first press of CmdBaixar: the settlement area opened and filled.
    void abreBaixa();
    PagamentoDigitado pagamentoDigitado() const;
    void ofereceCheque();
    void mostraRecibo();

    void criaTitulo();
    void criaComandos();
    void criaLinhas();
    void criaCaixasDeRegistro();
    void ligaEventos();
    // The counter number taken for the title's document, recorded.
    QString registraDocumentoGerado(const db::Database& banco);
    QString registraNaEscrita(const db::Database& banco) override;
    void desfazRegistro() override { mostraNumeros(antesDoRegistro_); }
    // The numbers a save of the title may replace on screen (its control
    // number, its document's number from the counter), as they stood before
    // it: a write that stores nothing puts them back, so that the next save
    // tries them again and tells the clerk when another desk took them.
    struct NumerosMostrados {
        QString controle;
        QString documento;
        QString gerado;
    };
    NumerosMostrados numerosMostrados() const;
    void mostraNumeros(const NumerosMostrados& numeros);
    NumerosMostrados antesDoRegistro_;
    // Inside a write: the title shown, read again; why it may not be written
    // (gone, or paid meanwhile unless `aceitaPago`), or nothing.
    QString recusaDoTitulo(bool aceitaPago);
    // A paid title with no settlement row: its reversal is not offered here.
    void semBaixaGuardada();
    // The boxes emptied, the layout and the buttons left as they are.
    void esvaziaCampos();
    // A title found by its number on screen; false when there is none.
    Resposta procuraTitulo(const QString& controle);
    // The first of the buttons that is enabled and shown takes the focus.
    void focaComando(std::initializer_list<ui::CommandButton*> botoes);

    EstadoCPagar estado_ = EstadoCPagar::Carregada;
    // The title's number as typed, which a held file may keep unread.
    std::unique_ptr<NumeroDigitado> numeroDigitado_;
    // The number of the title shown: changes and deletes act on it.
    QString carregado_;
    // The title shown as it was read: a change or delete finds it so or stores nothing.
    LinhaMostrada mostrado_;
    // Its newest settlement as shown: the reversal takes it back only so.
    LinhaMostrada baixaMostrada_;
    // What the title wrote elsewhere (its ledger rows, its settlements and
    // what they posted) as shown with it: a change, delete or reversal
    // writes over them only so. None when a held file kept them unread.
    std::optional<QString> ligadosMostrados_;
};
