#pragma once

#include "platform/db/Recordset.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/NumerosExtras.h"
#include "platform/ui/TextBox.h"
#include "registries/RegistroBase.h"

#include <QString>
#include <array>
#include <memory>

namespace ui {
class CompletingTextBox;
class MaskEdBox;
class OptionButton;
}  // namespace ui

// The vehicles: one row of Veiculo per truck, keyed by its plate, with up to
// three trailers, the owner with documents, address and phones, and the
// company's answers on tracker, financing and own fleet. The plate comes
// first and the owner's name next: the other boxes send the focus back to
// them while they are empty. The plate of the vehicle saved or changed goes
// back to the opener in CodigoSelecionadoVeiculo.
class FrmVeiculoT : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmVeiculoT(QWidget* parent = nullptr);
    ~FrmVeiculoT() override;

    // The parts of the vehicle that carry a place, a brand and a colour:
    // the truck and the three trailers.
    static constexpr int Partes = 4;

    ui::TextBox* TxtPlaca;
    ui::CommandButton* cmdPesquisa;
    ui::TextBox* TxtCaminhao;

    ui::TextBox* TxtNome;
    ui::Label* Label12;  // around the document options and box, with their hint
    ui::OptionButton* OptCnpj;
    ui::OptionButton* OptCpf;
    ui::MaskEdBox* TxtCnpj;
    ui::TextBox* TxtRg;
    ui::TextBox* TxtEstado;
    ui::CommandButton* SSCommand5;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdEmissao;
    ui::TextBox* TxtPis;
    ui::TextBox* TxtEndereco;
    ui::CompletingTextBox* Txtcidade;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* Label13;  // around the postcode box
    ui::MaskEdBox* txtCep;
    ui::CompletingTextBox* TxtBairro;
    ui::CommandButton* CmdPesquisa2;
    ui::Label* LblEstado;

    ui::Label* Label15;  // the head "Celulares"
    ui::Label* Label20;  // the head "Contato" beside the phones
    ui::CommandButton* CmdTelefoneR;
    ui::CommandButton* CmdCelularR;
    ui::MaskEdBox* TxtTelefone;
    ui::MaskEdBox* TxtTelefoneR1;
    ui::MaskEdBox* TxtTelefoneR2;
    ui::MaskEdBox* TxtTelefoneR3;  // kept off the visible area; edited in FrmTelefoneRV
    ui::TextBox* TxtContato1;
    ui::TextBox* TxTContato2;
    ui::TextBox* TxtContato3;
    ui::MaskEdBox* TxtCelular;
    ui::MaskEdBox* TxtCelularR1;
    ui::MaskEdBox* TxtCelularR2;
    ui::MaskEdBox* TxtCelularR3;  // kept off the visible area; edited in FrmCelularTV
    ui::TextBox* TxtContatoC1;
    ui::TextBox* TxtContatoC2;
    ui::TextBox* TxtContatoC3;

    // The truck.
    ui::CompletingTextBox* TxtLocal1;
    ui::CommandButton* SSCommand2;
    ui::Label* LblEstado1;
    ui::TextBox* TxtAnoCor1;
    ui::TextBox* TxtCodR1;
    ui::CompletingTextBox* TxtMarca;
    ui::CommandButton* SSCommand7;
    ui::TextBox* TxtTipoVeiculo;
    ui::CommandButton* SSCommand1;
    ui::Label* LblDescTipoVeiculo;
    ui::TextBox* TxtNChas1;
    ui::CompletingTextBox* TxtCor;
    ui::CommandButton* SSCommand10;
    ui::TextBox* TxtCapacidade;
    ui::OptionButton* OptNaoR;
    ui::OptionButton* OptSimR;
    ui::TextBox* TxtTipoRastreador;
    ui::OptionButton* OptNaoF;
    ui::OptionButton* OptSimF;

    // The first trailer.
    ui::TextBox* TxtPlaca2;
    ui::CompletingTextBox* TxtLocal2;
    ui::CommandButton* SSCommand3;
    ui::Label* LblEstado2;
    ui::TextBox* TxtcodR2;
    ui::CompletingTextBox* TxtMarca2;
    ui::CommandButton* SSCommand8;
    ui::TextBox* TxtReboque;
    ui::TextBox* TxtNChas2;
    ui::TextBox* TxtAnoCor2;
    ui::CompletingTextBox* TxtCor2;
    ui::CommandButton* SSCommand9;

    // The second trailer.
    ui::TextBox* TxtPlaca3;
    ui::CompletingTextBox* TxtLocal3;
    ui::CommandButton* SSCommand4;
    ui::Label* LblEstado3;
    ui::TextBox* TxtCodR3;
    ui::CompletingTextBox* TxtMarca3;
    ui::CommandButton* SSCommand12;
    ui::TextBox* TxtReboque3;
    ui::TextBox* TxtNChas3;
    ui::TextBox* TxtAnoCor3;
    ui::CompletingTextBox* TxtCor3;
    ui::CommandButton* SSCommand11;

    // The third trailer.
    ui::TextBox* TxtPlaca4;
    ui::CompletingTextBox* TxtLocal4;
    ui::CommandButton* SSCommand14;
    ui::Label* LblEstado4;
    ui::TextBox* TxtCodR4;
    ui::CompletingTextBox* TxtMarca4;
    ui::CommandButton* SSCommand16;
    ui::TextBox* TxtReboque4;
    ui::TextBox* TxtNChas4;
    ui::TextBox* TxtAnoCor4;
    ui::CompletingTextBox* TxtCor4;
    ui::CommandButton* SSCommand15;

    ui::OptionButton* OptNaoE;
    ui::OptionButton* OptSimE;
    ui::TextBox* TxtFrota;
    ui::TextBox* TxtModeloChassi;
    ui::CommandButton* SSCommand13;
    ui::Label* LblModeloChassi;

    // The extra numbers as the phone and cellphone windows edit them; they
    // go back into TxtTelefoneR1..R3 and TxtCelularR1..R3 when those close.
    NumerosExtras::Numeros TelefonesExtras;
    NumerosExtras::Numeros CelularesExtras;

    // False when a table could not be opened (each failure was reported).
    bool AbreTabela();
    // True when the row reached the database (failures were reported).
    bool GravaDados();
    bool AlteraDados();
    void LimpaCampos() override;
    void LimpaCamposS();
    void LimpaCamposFoco() override;
    void MostraDados();
    void MostraDados2();
    // Asks the question in MsgTexto (style 36, with a beep).
    void ConfirmaCadastro();

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void cmdPesquisa_Click();
    Q_SLOT void CmdPesquisa1_Click();
    Q_SLOT void CmdPesquisa2_Click();
    Q_SLOT void CmdEmissao_Click();
    Q_SLOT void CmdTelefoneR_Click();
    Q_SLOT void CmdCelularR_Click();
    Q_SLOT void SSCommand1_Click();
    Q_SLOT void SSCommand5_Click();
    Q_SLOT void SSCommand13_Click();

    Q_SLOT void TxtPlaca_GotFocus();
    Q_SLOT void TxtPlaca_KeyPress(int& keyAscii);
    Q_SLOT void TxtPlaca_LostFocus();
    Q_SLOT void TxtCaminhao_KeyPress(int& keyAscii);
    Q_SLOT void TxtNome_GotFocus();
    Q_SLOT void TxtNome_Change();
    Q_SLOT void TxtNome_KeyPress(int& keyAscii);
    Q_SLOT void TxtNome_LostFocus();
    Q_SLOT void TxtCnpj_LostFocus();
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void Txtcidade_KeyPress(int& keyAscii);
    Q_SLOT void TxtBairro_KeyPress(int& keyAscii);
    Q_SLOT void TxtEstado_Change();
    Q_SLOT void TxtEstado_KeyPress(int& keyAscii);
    Q_SLOT void TxtEstado_LostFocus();
    Q_SLOT void TxtTipoVeiculo_Change();
    Q_SLOT void TxtTipoVeiculo_KeyPress(int& keyAscii);
    Q_SLOT void TxtTipoVeiculo_LostFocus();
    Q_SLOT void TxtModeloChassi_Change();
    Q_SLOT void TxtModeloChassi_KeyPress(int& keyAscii);
    Q_SLOT void TxtModeloChassi_LostFocus();
    void OptCnpj_Click();
    void OptCpf_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void exigeCodigosProprios() override;

private:
    // What the truck and each trailer share: a place with its state, a brand
    // and a colour, each with its lookup button, and where the focus goes.
    struct Parte {
        ui::CompletingTextBox* local;
        ui::Label* estado;
        ui::CommandButton* botaoLocal;
        ui::CompletingTextBox* marca;
        ui::CommandButton* botaoMarca;
        ui::CompletingTextBox* cor;
        ui::CommandButton* botaoCor;
        ui::TextBox* placa;  // none for the truck: its plate is the key
        CaixasDeEndereco* caixasLocal;
    };

    // A text box of the frame that drops a leading blank.
    ui::TextBox* caixaDeTexto(const QString& nome, int maximo, const QString& dica, int esquerda, int topo, int largura,
                              ui::TextBox::CaseMode modo = ui::TextBox::CaseMode::None);
    void criaControles();
    void criaIdentificacao();
    void criaProprietario();
    void criaTelefones();
    void criaCaminhao();
    void criaReboques();
    void criaFrota();
    void criaEnderecos();
    void ligaEventos();
    void ligaProprietario();
    void ligaCampos();
    void ligaPartes();
    void ordenaCampos();

    Parte parte(int indice) const;

    // Showing, clearing, storing.
    void limpaControles();
    void limpaProprietario();
    void escolheCnpj();
    void preencheLinha(db::Recordset& rs, bool nova);
    static const QStringList EscritosAMao;  // what preencheLinha stores beside the columns
    void mostraVeiculo();
    Resposta procuraPlaca(const QString& placa);
    bool placaEProprietarioPreenchidos();
    void aposComando(bool comCores = false);
    bool placaMostradaNaCaixa() const;

    // The field editors.
    Resposta procuraPlacaDigitada(bool peloEnter);
    void copiaProprietario();
    void confirmaLocal(int indice);
    void pesquisaLocal(int indice, bool pelaCaixa);
    void confirmaMarca(int indice);
    void pesquisaMarca(int indice, bool pelaCaixa);
    void saiDaMarca(int indice);
    void confirmaCor(int indice);
    void pesquisaCor(int indice, bool pelaCaixa);
    void saiDaCor(int indice);
    Resposta mostraDescricao(db::Recordset& tabela, const QString& indice, const QString& chave,
                             ui::TextBox* caixa);
    Resposta procuraEstado();
    Resposta procuraTipo(const QString& codigo);
    Resposta procuraModelo(const QString& codigo);
    void mostraTipo(const QString& codigo);
    void mostraModelo(const QString& codigo);
    void soCodigo(ui::TextBox& caixa, ui::Label& descricao);
    void confereCodigo(ui::TextBox& caixa, ui::Label& descricao, db::Recordset& tabela, const QString& indice,
                       const QString& recusa);
    QWidget* gravarOuAlterar() const;
    QWidget* opcaoEmpresa() const;
    QWidget* seguinteAposMarca(int indice, bool achada) const;
    QWidget* seguinteAposCor(int indice) const;
    QWidget* seguinteAposLocal(int indice) const;

    db::Recordset veiculos_;
    db::Recordset estados_;
    db::Recordset marcas_;
    db::Recordset cores_;
    db::Recordset tipos_;
    db::Recordset modelos_;
    std::unique_ptr<CaixasDeEndereco> endereco_;  // the owner's city, district, state and postcode
    std::array<std::unique_ptr<CaixasDeEndereco>, Partes> locais_;  // each part's place and its state
    // The vehicle on screen, as it was read, under the plate it was sought
    // by: changes, deletes and the printed sheet act on it, and a change or
    // delete finds it as it was shown or stores nothing.
    LinhaMostrada mostrada_;
    // While the program itself blanks or fills the boxes, emptying the owner's
    // name is no command to blank the owner's data.
    bool preenchendo_ = false;
};
