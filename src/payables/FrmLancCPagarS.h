#pragma once

#include "payables/BaixaBancariaCP.h"
#include "payables/LancamentoCP.h"
#include "registries/LinhaMostrada.h"

#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QFrame;
struct BaixaBancaria;

// What the window shows, kept in the buttons that share the spot at its top
// right (CmdGravar, CmdBaixar, CmdBaixar2, CmdExtorna) and the record buttons.
enum class EstadoCPagarS {
    Escolhendo,  // the control number being chosen
    Novo,        // a number that is not stored: a new title
    Aberto,      // an open title shown
    EmBaixa,     // its settlement being typed
    Baixado,     // a settled title shown, read-only
};

// The payables window with bank settlement: payable titles kept by control
// number, saved as one title or split by the instalment grid, changed,
// deleted and regrouped; an open title settled by one payment from one bank
// account (the payment written into the title, one bank entry, the account's
// figures moved), a settled one shown read-only and reversed.
class FrmLancCPagarS : public LancamentoCP, private BaixaBancariaCP::Janela {
    Q_OBJECT
public:
    explicit FrmLancCPagarS(QWidget* parent = nullptr);
    ~FrmLancCPagarS() override;

    // ---- the title -----------------------------------------------------------------
    ui::CommandButton* SSCommand1;
    ui::TextBox* TxtSubGrupo;
    ui::CommandButton* CmdPesquisa5;
    ui::Label* LblDescSubGrupo;

    // ---- the settlement: the part below the title, with its boxes and handlers ----------
    BaixaBancariaCP* const Baixa;
    std::array<QFrame*, 4> Linhas{};  // Line7 to Line10

    // ---- commands beside the record buttons ----------------------------------------------
    ui::CommandButton* CmdBaixar;
    ui::CommandButton* CmdBaixar2;
    ui::CommandButton* CmdExtorna;
    ui::CommandButton* CmdGrupo;

    // ---- the registry-code boxes -----------------------------------------------------------
    std::unique_ptr<CaixaDeRegistro> SubGrupo;

    // The type of the group in TxTGrupo, copied into the bank entry.
    QString TipoGrupoSelecionado;

    EstadoCPagarS estadoCPagarS() const { return estado_; }
    // The command buttons of a state; the fields are set by what enters it.
    void aplicaEstado(EstadoCPagarS estado);

    bool AbreTabela();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void MostraDados();
    void MostraBaixa();
    void HabilitaBaixa();
    void DesabilitaBaixa();
    void ChecaDocumento();
    // The type of the group in the box, for the bank entry.
    Resposta ChecaGrupo();

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;
    Q_SLOT void CmdGrupo_Click();
    Q_SLOT void SSCommand1_Click();
    Q_SLOT void CmdBaixar_Click();
    Q_SLOT void CmdBaixar2_Click();
    Q_SLOT void CmdExtorna_Click();

    Q_SLOT void TxtControle_GotFocus();
    Q_SLOT void TxtControle_Click();
    Q_SLOT void TxtControle_KeyPress(int& keyAscii);
    Q_SLOT void TxtControle_LostFocus();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    ColunasDoRegistro colunas() const override;
    TituloDigitado tituloDigitado() const override;
    void avisaRecusa() override;

    // What the title asks.
    void aposValor() override;
    QLineEdit* antesDaEmissao() const override;
    // What the settlement asks.
    const CabecalhoCP& titulo() const override;
    CaixaDeRegistro& empresa() override;
    QWidget* comandoDaBaixa() const override;
    void focaComando() override;
    Currency devido() const override { return devido_; }

private:
    // The settlement's boxes, shown from the title row (the settlement
    // writes them), and the commands after them.
    ColunasDoRegistro colunasDoPagamento() const;
    void criaTitulo();
    void criaComandos();
    // The frame lines around the settlement area.
    void criaLinhas();
    void criaCaixasDeRegistro();
    void ligaTitulo();
    void poeLayout(bool expandido);

    // The number in the control box shown as the title it names, or taken
    // for a new one.
    void procuraNumero();
    void propoeNumero();
    // The title the record set stands on: read-only when settled.
    void mostraEncontrado();
    void mostraTitulo();
    // The entry checks of a save or a change; false after saying which failed.
    bool ValidaTitulo();
    // The subgroup in the box sought under the group in the box; one not
    // stored there refused (NaoEncontrado, said), a busy file told (SemResposta).
    Resposta subGrupoNoGrupo();
    void GravaDados(db::Recordset& rs) const;
    // The title shown deleted with its supplier-ledger rows; false, after
    // saying why, when it went or received a payment since.
    bool excluiTitulo();
    // One title, under the next free number; false when it was not stored.
    bool GravaTitulo();
    BaixaBancaria baixaDigitada() const;
    // Runs a write of the settlement family: a failed step asks to try again
    // (style 20), a refusal is shown (style 16). True once it is written.
    bool escreve(const std::function<void()>& escrita);
    void avisa(QWidget* campo, const char* texto);

    EstadoCPagarS estado_ = EstadoCPagarS::Escolhendo;
    // The number of the title shown: change, delete, settle, reverse and
    // regroup act on it, whatever the control box holds since.
    QString carregado_;
    // That title's row as it was shown: a write over it refuses when another
    // desk changed it since.
    LinhaMostrada mostrado_;
    // What the title wrote elsewhere (its ledger rows, its settlements and
    // what they posted) as shown with it: a change, delete, regroup or
    // reversal writes over them only so. None when a held file kept them unread.
    std::optional<QString> ligadosMostrados_;
    // What that title owed as it was shown.
    Currency devido_;
    bool procurando_ = false;
};
