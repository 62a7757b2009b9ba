#pragma once

#include "platform/db/Recordset.h"
#include "transport/JanelaDeTransporte.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

class FrmOrcamento;

namespace ui {
class CommandButton;
class Label;
class MultiLineTextBox;
class TextBox;
}  // namespace ui

// Closing a freight quote: its payment form (required), an observation and
// the bank account the customer pays into, then the quote and its items
// stored in one transaction. Leaving without saving hands what was typed back
// to the worksheet for the next opening.
class FrmFechaOrcamento : public JanelaDeTransporte {
    Q_OBJECT
public:
    explicit FrmFechaOrcamento(FrmOrcamento& orcamento, QWidget* parent = nullptr);
    ~FrmFechaOrcamento() override;

    ui::TextBox* TxtPagamento;
    ui::CommandButton* CmdPagamento;
    ui::Label* LblDescPagamento;
    ui::Label* LblParcelas;
    ui::MultiLineTextBox* TxtObs;
    ui::TextBox* TxtBanco;
    ui::CommandButton* CmdBanco;
    ui::Label* LblDescBanco;
    ui::TextBox* TxtAgencia;
    ui::CommandButton* CmdAgencia;
    ui::Label* LblDescAgencia;
    ui::TextBox* TxtConta;
    ui::CommandButton* CmdConta;
    ui::Label* LblDescConta;
    ui::CommandButton* CmdFinalizar;
    ui::CommandButton* cmdVoltar;

    // The save, as releasing the mouse on Finalizar runs it.
    void FinalizaOrcamento();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void onEscape() override;

private:
    // One of the four boxes that name a registry row by its code.
    struct Codigo {
        ui::TextBox* caixa;
        ui::Label* rotulo;
        ui::CommandButton* botao;
        db::Recordset* tabela;
        QString indice;
        QString campo;
        int digitos;  // 0: kept as typed
        QString aviso;
        QWidget* proximo;
        QString pesquisa;
        QString Session::*variavel;
        std::function<QVariantList(const QString&)> chave;  // the seek key for a code
        ui::TextBox* portaoDoBotao;  // the box that must be filled before the lookup
        std::vector<ui::TextBox*> dependentes;  // emptied when the code changes
    };
    void criaControles();
    void liga(Codigo& c);
    Resposta procuraCodigo(Codigo& c, const QString& codigo);
    bool confere(Codigo& c, bool foco);
    void enterEm(Codigo& c);
    void botao(Codigo& c);
    void mostra(Codigo& c);
    QString escolhaDe(Codigo& c);

    FrmOrcamento& orcamento_;
    std::vector<Codigo> codigos_;
    std::vector<QString> tags_;
    db::Recordset TabelaPagamento;
    db::Recordset TabelaBanco;
    db::Recordset TabelaAgencia;
    db::Recordset TabelaContaCorrente;
};
