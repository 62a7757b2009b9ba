#pragma once

#include "registries/CaixasContaBancaria.h"
#include "platform/db/Recordset.h"
#include "registries/RegistroBase.h"

#include <memory>

namespace ui {
class OptionButton;
}

// The firm's bank accounts, each named by its bank, agency and number, with
// its holder, two limits, whether it enters the company's final balance, and
// its balances. The boxes fill in a fixed order; the account number decides
// whether a stored account is shown (its key locked) or a new one is typed.
// The reconciled opening balance is typed once, when the account is saved;
// the current balances belong to the windows that post entries.
//
// A window that meets an account that is not registered leaves its bank and
// agency in CodigoSelecionadoBanco and CodigoSelecionadoAgencia: the boxes take
// them as they get the focus, and the account saved is handed back in
// CodigoSelecionadoContaCorrente.
class FrmContaCorrente : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmContaCorrente(QWidget* parent = nullptr);
    ~FrmContaCorrente() override;

    ui::TextBox* TxtBanco;
    ui::CommandButton* cmdPesquisa;
    ui::Label* LblDescBanco;
    ui::TextBox* TxtAgencia;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* LblDescAgencia;
    ui::TextBox* TxtConta;
    ui::CommandButton* CmdPesquisa2;
    ui::TextBox* TxtCorrentista;
    ui::TextBox* TxtLimiteC;
    ui::TextBox* TxtLimiteT;
    ui::OptionButton* OptSim;
    ui::OptionButton* OptNao;
    ui::TextBox* TxtSaldoCInicial;
    ui::Label* LblSaldoAtual;
    ui::Label* LblSaldoCAtual;
    ui::CommandButton* CmdPergunta;

    bool AbreTabela();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;
    Q_SLOT void cmdPesquisa_Click();
    Q_SLOT void CmdPesquisa1_Click();
    Q_SLOT void CmdPesquisa2_Click();
    // Asks the question in MsgTexto (style 36, with a beep).
    Q_SLOT void CmdPergunta_Click();

    Q_SLOT void TxtBanco_Change();
    Q_SLOT void TxtBanco_Click();
    Q_SLOT void TxtBanco_GotFocus();
    Q_SLOT void TxtBanco_KeyPress(int& keyAscii);
    Q_SLOT void TxtBanco_LostFocus();
    Q_SLOT void TxtAgencia_Change();
    Q_SLOT void TxtAgencia_Click();
    Q_SLOT void TxtAgencia_GotFocus();
    Q_SLOT void TxtAgencia_KeyPress(int& keyAscii);
    Q_SLOT void TxtAgencia_LostFocus();
    Q_SLOT void TxtConta_Click();
    Q_SLOT void TxtConta_KeyPress(int& keyAscii);
    Q_SLOT void TxtConta_LostFocus();

protected:
    void Form_Load() override;
    void exigeCodigosProprios() override;

private:
    struct ChaveConta {
        QString banco;
        QString agencia;
        QString conta;
    };

    void criaControles();
    ui::TextBox* caixaDeValor(const QString& nome, const QString& dica, int esquerda, int topo);
    void ligaEventos();
    void ligaValor(ui::TextBox* caixa, const std::function<void()>& aposEnter);

    void reiniciaBanco();
    void reiniciaAgencia();
    void limpaDadosConta();
    void destrava(bool destravada);

    void aceitaBanco();
    void vaiAposBanco(CaixasContaBancaria::Resultado resultado);
    void vaiAposAgencia(CaixasContaBancaria::Resultado resultado);
    ChaveConta chaveNaTela() const;
    Resposta buscaConta(const ChaveConta& chave);
    void MostraConta();
    void marcaContaNova();
    // The account box's seek: a stored account is shown, any other is new;
    // false when it could not be read (another desk holds the file, and the
    // user was told): the number is then neither.
    bool decideConta();
    // The accounts' table, standing on the account found last.
    db::Recordset& contas();
    void mostraSaldo(ui::Label* rotulo, const QString& valor);

    bool validaCampos(bool comSaldoInicial);
    void preencheLinha(db::Recordset& rs, bool nova);
    bool contaGravada(const ChaveConta& chave);
    // The same stored account: the key shown and the key on screen agree.
    static bool mesmaChave(const ChaveConta& a, const ChaveConta& b);
    Resposta temLancamentos(const ChaveConta& chave);
    void excluiConta();
    // After a save or a change: the account for the caller, and a clear window.
    void entregaConta();

    // The key of the account shown; an empty one when none is.
    ChaveConta contaMostrada() const;

    std::unique_ptr<CaixasContaBancaria> chaves_;
    db::Recordset lancamentos_;
    // The account on screen as it was read, but for its balances and totals:
    // a change or delete finds it so or stores nothing.
    LinhaMostrada mostrada_;
};
