#pragma once

#include "cheques/CamposDoCheque.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/LinhaMostrada.h"
#include "registries/RegistroBase.h"

#include <memory>
#include <optional>

class CaixaDeRegistro;
class NumeroDoCheque;

// The loose cheques: company cheques written outside the payables flow, one
// per bank and number. A number that is stored shows its cheque, locked, to
// be printed again or deleted; one that is not starts a new cheque, which
// "&Grava" stores and then offers to print on the bank's form.
class FrmImpChequeAV : public RegistroBase, public CaixasDoCheque {
    Q_OBJECT
public:
    explicit FrmImpChequeAV(QWidget* parent = nullptr);
    ~FrmImpChequeAV() override;

    bool AbreTabela();
    // Stores the cheque on screen as a new row; true once it is stored.
    bool GravaDados();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override {}
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void CmdCheque_Click();
    Q_SLOT void CmdCalendario1_Click();

    void TxtBanco_GotFocus();
    void TxtCheque_GotFocus();
    Q_SLOT void TxtCheque_KeyPress(int& keyAscii);
    Q_SLOT void TxtCheque_LostFocus();
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void TxtData_LostFocus();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaControles();
    ColunasDoRegistro colunas() const;
    void criaCaixasDeRegistro();
    void ligaEventos();
    void criaNumero();

    void habilitaDados(bool habilitados);
    void limpaDados();
    void limpaCheque();
    void mostraCheque();
    // The bank's cheques listed, one chosen into the number box.
    void escolheCheque(const QString& banco);
    bool campoVazio(bool vazio, const QString& texto, QWidget* caixa);
    bool validaCampos();

    // The cheque's boxes in the order the user goes through them.
    ColunasDoRegistro colunas_;
    std::unique_ptr<CaixaDeRegistro> banco_;
    std::unique_ptr<CaixaDeRegistro> autoriza_;
    std::unique_ptr<NumeroDoCheque> numero_;
    db::Recordset cheques_;
    // The stored cheque on screen, by the bank and number it was shown under.
    struct Chave {
        QString banco, cheque;
        bool operator==(const Chave&) const = default;
    };
    std::optional<Chave> carregado_;
    LinhaMostrada mostrado_;  // the cheque as shown, compared by its delete
    bool dataComEnter_ = false;
};
