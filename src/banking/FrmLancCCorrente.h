#pragma once

#include "banking/ContaDoLancamento.h"
#include "platform/db/Recordset.h"
#include "platform/value/Currency.h"
#include "registries/RegistroBase.h"

#include <functional>
#include <memory>
#include <optional>

class CaixaDeRegistro;
namespace db {
class Error;
}
enum class Movimento;

// The entries on the bank accounts of the firm's companies: one credit or
// debit of one document on one account, under one history and one budget
// account. The boxes fill in a fixed order (bank, agency, account, history,
// document, date, value, company, budget account, observation); the document
// number decides whether a stored entry is shown, open or conciliated, or a
// new one is typed. Saving, changing, conciliating, reversing and deleting
// write the entry and move its account's figures in one write.
class FrmLancCCorrente : public RegistroBase, public ContaDoLancamento {
    Q_OBJECT
public:
    explicit FrmLancCCorrente(QWidget* parent = nullptr);
    ~FrmLancCCorrente() override;

    ui::TextBox* TxtHistorico;
    ui::CommandButton* CmdHistorico;
    ui::Label* LblDescHistorico;
    ui::CommandButton* PesquisaDocGeral;
    ui::CommandButton* CmdGeraCodigo;
    ui::TextBox* TxtDocumento;
    ui::CommandButton* CmdDocumento;
    ui::Label* Label12;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdCalendario1;
    ui::Label* LblProcessamento;
    ui::TextBox* TxtValor;
    ui::TextBox* TxtEmpresa;
    ui::CommandButton* CmdEmpresa;
    ui::Label* LblDescEmpresa;
    ui::TextBox* TxTGrupo;
    ui::CommandButton* CmdGrupo;
    ui::Label* LblDescGrupo;
    ui::TextBox* TxtObservacao;
    ui::Label* Label15;
    ui::Label* LblDescConciliado;
    ui::Label* Label14;
    ui::Label* LblDataConciliado;
    ui::Label* Label13;
    ui::Label* LblSaldoAtual;
    ui::Label* Label11;
    ui::Label* LblSaldoCAtual;
    ui::CommandButton* CmdConciliar;
    ui::CommandButton* CmdExtorna;
    ui::CommandButton* CmdPergunta;

    // The type of the budget account shown, written with the entry.
    QString TipoGrupoAtual;

    bool AbreTabela();
    void HabilitaCampos();
    void DesabilitaCampos();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    // The entry the entries table stands on, on screen: open or conciliated.
    void MostraLancamento(QWidget* semData);
    // The document number just drawn, as its write found it: the stored
    // entry, or a new one.
    void ChecaNumero(Resposta lancamento);

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;
    Q_SLOT void CmdConciliar_Click();
    Q_SLOT void CmdExtorna_Click();
    Q_SLOT void CmdPergunta_Click();
    Q_SLOT void CmdPesquisaContaC_Click();
    Q_SLOT void CmdGeraCodigo_Click();
    Q_SLOT void CmdDocumento_Click();
    Q_SLOT void PesquisaDocGeral_Click();
    Q_SLOT void CmdCalendario1_Click();

    void TxtAgencia_GotFocus();
    void TxtConta_GotFocus();
    Q_SLOT void TxtHistorico_Change();
    Q_SLOT void TxtDocumento_Change();
    Q_SLOT void TxtDocumento_KeyPress(int& keyAscii);
    Q_SLOT void TxtDocumento_LostFocus();
    void TxtData_GotFocus();
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void TxtObservacao_KeyPress(int& keyAscii);

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    // An entry's key: its account, its history and its document number.
    struct Chave {
        QString banco, agencia, conta, historico, documento;
        bool operator==(const Chave&) const = default;
    };
    // The stored entry on screen, as it was read.
    struct Carregado {
        Chave chave;
        Currency valor;
        bool conciliado = false;
        // The whole row: a write over it finds it unchanged or stores nothing.
        LinhaMostrada linha;
    };

    void criaControles();
    void criaBotoesDeComando();
    void criaCaixasDeRegistro();
    ColunasDoRegistro colunas() const;
    void ligaEventos();
    // The table's rows from `primeiro`'s to the end.
    ColunasDoRegistro linhasDesde(const QWidget* primeiro) const;

    // The new-entry reset: the entry below the account emptied and enabled.
    void novoLancamento();
    void limpaAbaixoDoHistorico();
    void limpaDocumento();
    void limpaDesde(const QWidget* primeiro);

    // The account on screen sought; its holder and figures shown when stored.
    // The account's balances as the account found last holds them.
    // The account's two balances, as the row `conta` stands on holds them.
    struct Saldos {
        Currency atual;
        Currency conciliado;
    };
    static Saldos saldosDa(const db::Recordset& conta);
    void mostraSaldos(const Saldos& saldos);
    void mostraSaldo(ui::Label* rotulo, Currency valor);
    // Read inside a write, after it moved them: the account's balances as stored.
    Saldos saldosGravados() const;

    QWidget* faltaDocumentoOuValor() const;

    Chave chaveNaTela() const;
    Resposta procuraLancamento(const Chave& chave);
    // Whether no entry is stored at all; none when the table could not be
    // read (the failure is reported): an unread table is not an empty one.
    std::optional<bool> semLancamentos();
    // The number on screen sought: the stored entry shown, or a new one.
    void decideDocumento(QWidget* semData);
    void decide(Resposta lancamento, QWidget* semData);
    void marcaNovo();
    // The entries of the account and history, chosen from the pick list.
    void pesquisaDocumento(QWidget* semData);
    // The pick list `lista` on the account on screen; it hands back the
    // document (and, with every history listed, its history too).
    void abreListaDeDocumentos(const QString& lista);
    void tomaHistoricoEscolhido();
    // The document handed back: shown when stored.
    void mostraDocumentoEscolhido(QWidget* semData);

    bool validaCampos();
    void preencheLinha(db::Recordset& rs, bool nova);
    static const QStringList EscritosAMao;  // what preencheLinha stores beside the columns
    // Runs the steps as one write; true when it was stored (the balance labels
    // then move). Otherwise, with the write undone, a refusal is told in its
    // own words and an engine error goes to `falhou` (reportaErro when none).
    bool escreve(const std::function<void()>& passos, const std::function<void(const db::Error&)>& falhou = {});
    // Inside a write: the loaded entry read again by its key, refused as
    // deleted when it is gone and as changed when `valido` says no.
    void releCarregado(const std::function<bool(const db::Recordset&)>& valido);
    // Moves the account's figures in the open write and the labels after it.
    void movimenta(Movimento movimento, const QString& historico, Currency valor);
    void encerra(std::initializer_list<ui::CommandButton*> desabilita);
    void mensagemComFoco(const QString& texto, int estilo, ui::TextBox* caixa, bool bipa = true);
    void dataEscolhida();

    // The entry's boxes in the order the user goes through them, the account's first.
    ColunasDoRegistro colunas_;
    std::unique_ptr<CaixaDeRegistro> historico_;
    std::unique_ptr<CaixaDeRegistro> empresa_;
    std::unique_ptr<CaixaDeRegistro> grupo_;
    db::Recordset lancamentos_;
    std::optional<Carregado> carregado_;
    // The key the window last stood on as its number decided (the stored
    // entry or a new one): leaving the number box on it seeks nothing again.
    std::optional<Chave> decidida_;
};
