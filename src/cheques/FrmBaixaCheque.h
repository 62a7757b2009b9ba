#pragma once

#include "cheques/ListaDeCheques.h"
#include "platform/ui/Form.h"
#include "registries/ColunasDoRegistro.h"

#include <functional>
#include <memory>
#include <vector>

class CaixaDeNome;

namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class ListBox;
class MaskEdBox;
class TextBox;
}  // namespace ui

// The cheques received from customers that are still open, by due date:
// picked one by one into this desk's work table and settled together with a
// date and a destination. Opened by the payables window in selection mode
// (with its date and destination preset), it only picks: the payables window
// reads the picks and settles them with its payment.
class FrmBaixaCheque : public ui::Form {
    Q_OBJECT
public:
    explicit FrmBaixaCheque(QWidget* parent = nullptr);
    ~FrmBaixaCheque() override;

    ui::ListBox* LstDescricao;
    ui::ListBox* LstSelecionado;
    ui::TextBox* TxtCliente;
    ui::TextBox* TxtNome;
    ui::MaskEdBox* TxtProcessamento;
    ui::Label* Label11;
    ui::Label* Label3;
    ui::MaskEdBox* TxtDataBaixa;
    ui::CommandButton* CmdCalendario2;
    ui::Label* Label4;
    ui::CommandButton* cmdPesquisa;
    ui::CompletingTextBox* TxtDestino;
    ui::CommandButton* CmdBaixar;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;
    ui::Label* Mensagem;

    // The mode of this one opening, taken from the payables window's hand-over.
    bool ParaSelecao = false;

    bool AbreTabela();
    void ListaCheque();
    void ListaChequeSelecionado();
    void mostraAbertos();
    void mostraSelecionados(const std::vector<ChequeRecebido>& escolhidos);
    bool mudaSelecao(const std::function<void()>& escrita);
    void BaixaDados();
    void ExcluiCheque();
    void LimpaCampos();

    Q_SLOT void LstDescricao_Click();
    Q_SLOT void LstDescricao_DblClick();
    Q_SLOT void LstSelecionado_DblClick();
    Q_SLOT void CmdBaixar_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdCalendario2_Click();
    Q_SLOT void cmdPesquisa_Click();
    Q_SLOT void TxtDataBaixa_KeyPress(int& keyAscii);
    Q_SLOT void TxtDataBaixa_LostFocus();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaControles();
    void criaTitulos(int topo, int direita);
    ColunasDoRegistro colunas() const;
    // The date and the destination with their buttons.
    ColunasDoRegistro linhasDaBaixa() const;
    void ligaEventos();
    void habilitaBaixar(bool habilitado);
    void liberaCampos(bool habilitados);
    bool perguntaLimpar();
    void mensagem(const QString& texto, int estilo, bool bipa);
    // The date box checked and completed; false after refusing it.
    bool confereData();
    void focaComCores(ui::TextBox* caixa);

    // The boxes in the order the user goes through them.
    ColunasDoRegistro colunas_;
    std::unique_ptr<CaixaDeNome> destino_;
    // The open cheques as last listed: a line of the list is one of these.
    std::vector<ChequeRecebido> abertos_;
};
