#pragma once

#include "platform/db/Recordset.h"
#include "registries/RegistroBase.h"

#include <memory>

class CaixasDeEndereco;

namespace ui {
class CompletingTextBox;
class MaskEdBox;
}  // namespace ui

// The districts of each city, named by the city's name together with their
// own. The city box completes city names as the user types and registers a
// city that is not stored; the district on screen is remembered, so that a
// change or a delete acts on it even after its boxes were edited.
class FrmBairro : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmBairro(QWidget* parent = nullptr);
    ~FrmBairro() override;

    ui::Label* Label1;
    ui::CompletingTextBox* Txtcidade;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* Label2;
    ui::TextBox* TxtBairro;
    ui::CommandButton* CmdPesquisa;
    ui::Label* Label3;
    ui::Label* LblUf;
    ui::Label* Label4;
    ui::MaskEdBox* txtCep;
    ui::Label* lblChecaCid;
    ui::Label* lblChecaBairro;

    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;

    void Txtcidade_Change();
    void Txtcidade_KeyPress(int& keyAscii);
    void Txtcidade_Click();
    Q_SLOT void CmdPesquisa1_Click();
    void TxtBairro_Change();
    void TxtBairro_GotFocus();
    void TxtBairro_KeyPress(int& keyAscii);
    void TxtBairro_LostFocus();
    Q_SLOT void CmdPesquisa_Click();
    void txtCep_GotFocus();
    void txtCep_KeyPress(int& keyAscii);

protected:
    void Form_Load() override;

private:
    void criaControles();
    bool AbreTabelas();
    Resposta buscaBairro(const QString& cidade, const QString& bairro);
    Resposta mostraEscolhido();
    void mostraBairro();
    void procuraBairro();
    bool validaCampos(const QString& cidadeVazia, const QString& bairroVazio);
    void preencheLinha(db::Recordset& rs);
    void encerraComando();

    std::unique_ptr<CaixasDeEndereco> endereco_;
    db::Recordset bairros_;
    LinhaMostrada mostrada_;
};
