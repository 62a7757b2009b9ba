#pragma once

#include "platform/db/Recordset.h"
#include "parties/FrmMotoristaFamilia.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/NumeroDigitado.h"
#include "registries/RegistroBase.h"

#include <QString>
#include <memory>
#include <optional>

class QEvent;

namespace ui {
class ComboBox;
class CompletingTextBox;
class MaskEdBox;
class OptionButton;
}  // namespace ui

// The drivers: personal data and documents, address, parents, family, four
// phones and four cellphones with their contacts, marital status, three
// questions on the driver's history, photo, vehicle and commission, and the
// printed sheet. Nothing else can be typed before the name. The code of the
// driver saved, changed or picked goes back to the caller in
// CodigoSelecionadoMotorista.
class FrmMotorista : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmMotorista(QWidget* parent = nullptr);
    ~FrmMotorista() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* CmdPesquisar;
    ui::TextBox* TxtNome;
    ui::Label* Label12;  // frames the CPF box and carries its hint
    ui::MaskEdBox* TxtCnpj;
    ui::TextBox* TxtRg;
    ui::TextBox* TxtEstado;
    ui::CommandButton* SSCommand1;
    ui::Label* Label1;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* SSCommand7;
    ui::MaskEdBox* TxtDataNasc;
    ui::CommandButton* SSCommand8;
    ui::CompletingTextBox* TxtCidadeNasc;
    ui::CommandButton* CmdCidadeNasc;
    ui::Label* LblEstadoNasc;
    ui::TextBox* TxtCnh;
    ui::TextBox* TxtRegistro;
    ui::Label* Label2;
    ui::MaskEdBox* TxtVenc;
    ui::CommandButton* SSCommand10;
    ui::TextBox* TxtCategoria;
    ui::ComboBox* CmbEstadoCivil;
    ui::CommandButton* CmdFamiliar;
    ui::TextBox* TxtPai;
    ui::TextBox* TxtMae;
    ui::TextBox* TxtEndereco;
    ui::CompletingTextBox* Txtcidade;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* LblEstado;
    ui::CompletingTextBox* TxtBairro;
    ui::CommandButton* CmdPesquisa2;
    ui::Label* Label3;
    ui::MaskEdBox* txtCep;
    ui::MaskEdBox* TxtTelefone;
    ui::MaskEdBox* TxtTelefoneR1;
    ui::MaskEdBox* TxtTelefoneR2;
    ui::MaskEdBox* TxtTelefoneR3;
    ui::MaskEdBox* TxtCelular;
    ui::MaskEdBox* TxtCelularR1;
    ui::MaskEdBox* TxtCelularR2;
    ui::MaskEdBox* TxtCelularR3;
    ui::TextBox* TxtContato1;
    ui::TextBox* TxTContato2;
    ui::TextBox* TxtContato3;
    ui::TextBox* TxtContato4;
    ui::TextBox* TxtContatoC1;
    ui::TextBox* TxtContatoC2;
    ui::TextBox* TxtContatoC3;
    ui::TextBox* TxtContatoC4;
    ui::OptionButton* OptNaoE;
    ui::OptionButton* OptSimE;
    ui::TextBox* TxtTempo;
    ui::TextBox* TxtComissao;
    ui::OptionButton* OptNaoA;
    ui::OptionButton* OptSimA;
    ui::OptionButton* OptNaoR;
    ui::OptionButton* OptSimR;
    ui::TextBox* TxtObservacao;
    ui::TextBox* TxtVeiculo;
    ui::CommandButton* CmdPesquisa3;
    ui::Label* LblDescVeiculo;
    ui::CommandButton* CmdPergunta;

    // The family of the driver shown, edited in the family window and stored
    // with the driver.
    Familia familia;
    ui::TextBox* cgccpf;  // the CPF's eleven digits, as last checked

    // The code the next new driver is stored under.
    qint64 CodigoNovo = SemProposta;

    // False when a table could not be opened (each failure was reported).
    bool AbreTabela();
    void BuscaCodigo();
    void MostraDados();
    // True when the row reached the database (failures were reported).
    bool GravaDados();
    bool AlteraDados(std::optional<LinhaMostrada::Situacao>& situacao);
    // A CPF another driver has: said, and that driver shown instead (Recusada).
    ConferidaAoSair::Conferencia ChecaCpf();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void CmdPesquisar_Click();
    Q_SLOT void CmdFamiliar_Click();
    // Asks the question in MsgTexto (style 36, with a beep).
    Q_SLOT void CmdPergunta_Click();

    void TxtCodigo_GotFocus();
    void TxtCodigo_Change();
    void TxtCodigo_KeyPress(int& keyAscii);
    void TxtCodigo_LostFocus();
    void TxtNome_GotFocus();
    void TxtNome_Change();
    void TxtNome_KeyPress(int& keyAscii);
    void TxtNome_LostFocus();

    void TxtCnpj_LostFocus();
    void TxtData_KeyPress(int& keyAscii);
    void TxtDataNasc_KeyPress(int& keyAscii);
    void TxtVenc_KeyPress(int& keyAscii);

    void Txtcidade_KeyPress(int& keyAscii);
    Q_SLOT void CmdPesquisa1_Click();
    void TxtCidadeNasc_KeyPress(int& keyAscii);
    Q_SLOT void CmdCidadeNasc_Click();
    void TxtBairro_GotFocus();
    void TxtBairro_KeyPress(int& keyAscii);
    Q_SLOT void CmdPesquisa2_Click();
    void TxtEstado_Change();
    void TxtEstado_KeyPress(int& keyAscii);
    void TxtEstado_LostFocus();
    Q_SLOT void SSCommand1_Click();

    void TxtVeiculo_Change();
    void TxtVeiculo_KeyPress(int& keyAscii);
    void TxtVeiculo_LostFocus();
    Q_SLOT void CmdPesquisa3_Click();

    void TxtComissao_KeyPress(int& keyAscii);

    void CmbEstadoCivil_KeyPress(int keyCode);
    void CmbEstadoCivil_LostFocus();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void exigeCodigosProprios() override;

private:
    // A city box with what follows it: its boxes' confirmation and lookup,
    // the box that takes the focus once a city is shown, and the one that
    // takes it when the city registry saved nothing.
    struct CaixaCidade {
        ui::CompletingTextBox* caixa;
        CaixasDeEndereco* caixas;
        QWidget* seguinte;
        QWidget* semCadastro;
    };

    void criaControles();
    void criaDocumentos();
    void criaEndereco();
    void criaTelefones();
    void criaPerguntas();
    void criaCpfOculto();
    void ligaEventos();
    void ligaCampos();
    void ligaEndereco();
    void ligaVeiculo();
    void ordenaCampos();

    // The name comes first: a box entered before it sends the focus there.
    bool semNome();
    void guarda(ui::TextBox* caixa);
    void entraSemSelecao(ui::TextBox* caixa);
    void limpaControles();
    void desmarca(ui::OptionButton* nao, ui::OptionButton* sim);
    void pintaEntrada(QWidget& controle);
    void pintaSaida(QWidget& controle);

    QString proximoCodigo() const;
    bool haCodigoLivre();
    Resposta procuraCodigo(const QString& codigo);
    Resposta procuraNome(const QString& nome);
    void mostraMotorista();
    void ligaChecagemDoCpf();
    void mostraSeExistir(const QString& codigo);
    bool procuraNomeDigitado();
    void pesquisaMotorista();
    bool codigoENomePreenchidos();
    bool datasValidas();
    void preencheLinha(db::Recordset& rs, bool nova);
    void recusaEstadoCivil();

    void validaDataDigitada(ui::MaskEdBox* caixa, int& keyAscii, QWidget* proxima, bool completaSeculo);
    void calendario(ui::MaskEdBox* caixa, QWidget* proxima);

    void confirmaCidade(const CaixaCidade& cidade);
    void pesquisaCidade(const CaixaCidade& cidade, QWidget* semEscolha);
    void segueAposBairro(CaixasDeEndereco::Resultado resultado);
    Resposta procuraEstado();

    Resposta procuraVeiculo(bool tambemFrota);
    QString veiculoDisposto() const;
    void mostraVeiculo();
    void segueAposVeiculo();

    db::Recordset motoristas_;
    // The CPF checked as its box is left and, when a held file kept that
    // check from running, by the save.
    std::unique_ptr<ConferidaAoSair> cpf_;
    // The driver's code as typed, which a held file may keep unread.
    std::unique_ptr<NumeroDigitado> codigoDigitado_;
    std::unique_ptr<CaixasDeEndereco> endereco_;  // city, district, state and postcode of the address
    std::unique_ptr<CaixasDeEndereco> nascimento_;  // the birth city and its state
    db::Recordset estados_;
    db::Recordset veiculos_;
    // The code of the driver on screen, as it was read: changes and deletes act on it.
    LinhaMostrada mostrada_;
    // While the program itself blanks or fills the boxes, emptying the name
    // is no command to clear the window.
    bool preenchendo_ = false;
    CaixaCidade cidade_{};
    CaixaCidade cidadeNasc_{};
};
