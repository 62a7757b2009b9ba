#pragma once

#include "platform/db/Recordset.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/RegistroBase.h"

namespace ui {
class MaskEdBox;
}

// The cities, named by their name alone, with their state and CEP. The state
// is chosen from the states, through their pick list or by registering a new
// one on the spot.
class FrmCidade : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmCidade(QWidget* parent = nullptr);
    ~FrmCidade() override;

    ui::Label* Label4;
    ui::TextBox* TxtCidade;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* Label3;
    ui::TextBox* TxtSigla;
    ui::CommandButton* CmdPesquisa;
    ui::Label* LblDescricao;
    ui::Label* Label5;
    ui::MaskEdBox* TxtCep;
    ui::Label* Label2;

    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;

    void TxtCidade_Change();
    void TxtCidade_KeyPress(int& keyAscii);
    Q_SLOT void CmdPesquisa1_Click();
    void TxtSigla_GotFocus();
    void TxtSigla_Change();
    void TxtSigla_KeyPress(int& keyAscii);
    void TxtSigla_LostFocus();
    Q_SLOT void CmdPesquisa_Click();
    void TxtCep_GotFocus();
    void TxtCep_KeyPress(int& keyAscii);

protected:
    void Form_Load() override;

private:
    void criaControles();
    // The city's data: its state and CEP, which showing a city replaces.
    ColunasDoRegistro dadosDaCidade() const;
    // The name the city is known by, then its data, in the order the user goes through them.
    ColunasDoRegistro colunas() const;
    Resposta buscaCidade(const QString& nome);
    void mostraCidade();
    void limpaEstadoECep();
    Resposta buscaEstado(const QString& sigla);
    // Shows the state of the sigla in the box and moves on to the CEP.
    void mostraEstadoDaSigla();
    bool validaCampos(const QString& cidadeVazia);
    void preencheLinha(db::Recordset& rs, bool nova);
    void encerraComando();

    db::Recordset cidades_;
    db::Recordset estados_;
    LinhaMostrada mostrada_;
};
