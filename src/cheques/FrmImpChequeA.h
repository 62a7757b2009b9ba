#pragma once

#include "cheques/CamposDoCheque.h"
#include "cheques/EmissaoCheque.h"
#include "core/SoPorNome.h"
#include "platform/value/Currency.h"
#include "registries/CaixasContaBancaria.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/RegistroBase.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CaixaDeRegistro;
class NumeroDoCheque;

namespace ui {
class ListBox;
}

// The company's own cheques: one cheque drawn on one of its bank accounts,
// keyed by bank, agency, account and number. A number that is stored shows
// the issued cheque, which can only be printed or deleted; one that is not
// starts a new cheque. Saving stores the cheque with its debit entry on the
// account and settles the payable titles picked for it, all in one write,
// then offers the printing. Deleting takes all of that back.
class FrmImpChequeA : public RegistroBase, public CaixasDoCheque {
    Q_OBJECT
public:
    explicit FrmImpChequeA(QWidget* parent = nullptr);
    ~FrmImpChequeA() override;

    ui::CommandButton* CmdPesquisaContaC;
    ui::TextBox* TxtAgencia;
    ui::CommandButton* CmdAgencia;
    ui::Label* LblDescAgencia;
    ui::TextBox* TxtConta;
    ui::CommandButton* CmdConta;
    ui::Label* LblDescConta;
    ui::OptionButton* OptNao;
    ui::OptionButton* OptSim;
    ui::Label* Label44;
    ui::TextBox* TxtCp;
    ui::CommandButton* CmdPesquisaCP;
    ui::ListBox* LstDados;
    ui::TextBox* TxtEmpresa;
    ui::CommandButton* CmdEmpresa;
    ui::Label* LblDescEmpresa;
    ui::TextBox* TxTGrupo;
    ui::CommandButton* CmdGrupo;
    ui::Label* LblDescGrupo;

    // Set by a caller that filled the window before showing it: the bank box
    // then hands the focus to the due date, keeping what was filled.
    bool ParaExterno = false;
    int QtdeSelecionada = 0;
    // Kept for the copy page: the bank's full name and the agency's city.
    QString NomeBancoAtual;
    QString CidadeAgenciaAtual;

    bool AbreTabela();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void LimpaSelecao();
    void MostraCheque();
    void ListaDados();

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override {}
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void CmdPesquisaContaC_Click();
    Q_SLOT void CmdCheque_Click();
    Q_SLOT void CmdCalendario1_Click();
    Q_SLOT void CmdPesquisaCP_Click();
    void OptSim_Click();
    void OptNao_Click();

    void TxtBanco_GotFocus();
    void ligaConta();
    void TxtAgencia_GotFocus();
    void TxtConta_GotFocus();
    Q_SLOT void TxtCp_KeyPress(int& keyAscii);
    Q_SLOT void LstDados_DblClick();
    void TxtCheque_GotFocus();
    Q_SLOT void TxtCheque_KeyPress(int& keyAscii);
    Q_SLOT void TxtCheque_LostFocus();
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void TxtData_LostFocus();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaControles();
    ColunasDoRegistro colunas() const;
    void criaBotoesDeComando();
    void criaCaixasDeRegistro();
    void ligaEventos();
    void criaNumero();
    void recebeChequeDaBaixa();

    // The cheque below its account emptied, the processing date today.
    void limpaCheque();
    // The rows from `primeiro` on emptied, as a new cheque starts.
    void limpaDesde(const QWidget* primeiro);
    void habilitaDados(bool habilitados);
    void escolheCheque(const QString& banco);
    ChaveCheque chaveNaTela() const;
    // The cheque of the key on screen sought; for a new one, its bank entry
    // read as it stands, what its save may rewrite.
    Resposta buscaCheque();
    bool guardaLancamento();


    void pegaTitulo(const QString& controle, bool digitado);
    // The titles picked, read as they stand now, the work table kept in step.
    struct DadosDoTitulo {
        QString grupo, descGrupo, observacao, nominal;
    };
    struct TitulosEscolhidos {
        SoPorNome porNome{};
        std::vector<std::pair<QString, QString>> linhas;  // the control number, the line
        Currency total;
        std::optional<DadosDoTitulo> unico;  // when there is one alone
        TitulosListados listados;
    };
    TitulosEscolhidos leEscolhidos();
    void mostraEscolhidos(const TitulosEscolhidos& escolhidos);
    DadosDoTitulo dadosDoTitulo(const db::Recordset& titulo);
    void mostraTitulo(const DadosDoTitulo& titulo);
    bool tituloSelecionado(const QString& controle);

    bool validaCampos();
    bool campoVazio(bool vazio, const QString& texto, QWidget* caixa);
    ChequeDigitado chequeDigitado();
    void leCidadeDaAgencia(const db::Database& banco);
    bool grava();
    // The cheque on screen printed, its questions asked, with the city kept.
    void imprime();
    // False when the file was held and nothing was deleted: the cheque stays shown.
    bool exclui();

    // The cheque's boxes in the order the user goes through them.
    ColunasDoRegistro colunas_;
    std::unique_ptr<CaixasContaBancaria> chaves_;
    std::unique_ptr<CaixaDeRegistro> empresa_;
    std::unique_ptr<CaixaDeRegistro> grupo_;
    std::unique_ptr<CaixaDeRegistro> autoriza_;
    std::unique_ptr<NumeroDoCheque> numero_;
    db::Recordset cheques_;
    // Opened by the payables window with its payment posted already: the
    // save then writes no entry and moves no balance. Read once, at loading.
    bool pelaBaixa_ = false;
    // The issued cheque on screen, by the key it was shown under.
    std::optional<ChaveCheque> carregado_;
    LinhaMostrada mostrado_;  // the cheque as shown, compared by its delete
    // What it posted as read then (none when a held file kept it unread),
    // compared by its delete too.
    std::optional<QString> lancadoMostrado_;
    // The picked titles as the list shows them, compared by the save that pays them.
    TitulosListados titulosListados_;
    // The bank entry under the number sought, compared by the save that rewrites it.
    LinhaMostrada lancamento_;
    // Enter was what left the due date.
    bool dataComEnter_ = false;
};
