#pragma once

#include "platform/db/Recordset.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaLigada.h"
#include "registries/ColunasDoRegistro.h"
#include "workshop/OrdemServico.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <variant>
#include <vector>

namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// A salesman's code box; the mechanic of a service is one too.
ConfiguracaoCaixa CodigoDeVendedor(const QString& recusa, const QString& dica);

// The service order's header as the user sees it: the order's number, its
// date, the vehicle with its kilometres, the customer and the salesman. The
// customer's boxes check the customer here.
class CabecalhoDaOrdem : public QWidget {
    Q_OBJECT
public:
    // What the header's boxes ask of the window: where the salesman leads,
    // and that the user changed the order.
    class Janela {
    public:
        virtual QWidget* aposVendedor() const = 0;
        virtual void ordemAlterada() = 0;

    protected:
        ~Janela() = default;
    };

    explicit CabecalhoDaOrdem(QWidget* janela);
    ~CabecalhoDaOrdem() override;

    ui::Label* LblOrcamento;
    ui::Label* LblCodigo2;
    ui::Label* LblCodigo;
    ui::Label* LblData;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdData;
    ui::Label* MovData;
    ui::Label* LblVeiculo;
    ui::TextBox* TxtVeiculo;
    ui::CompletingTextBox* TxtDescVeiculo;
    ui::CommandButton* CmdVeiculo;
    ui::Label* LblKilometragem;
    ui::TextBox* TxtKilometragem;
    ui::Label* LblCliente;
    ui::TextBox* TxtCliente;
    ui::CompletingTextBox* TxtDescCliente;
    ui::CommandButton* CmdCliente;
    ui::Label* LblVendedor;
    ui::TextBox* TxtVendedor;
    ui::CompletingTextBox* TxtDescVendedor;
    ui::CommandButton* CmdVendedor;

    // The sale limit of a customer under restriction; 0: none.
    Currency LimiteVenda;

    // One row of the header: its field-table row and the order's member the
    // box shows and fills (none for a button or a name box).
    using Membro = std::variant<std::monostate, QString OrdemDeServico::*, QDate OrdemDeServico::*>;
    struct Linha {
        ColunaDoRegistro coluna;
        Membro membro = {};
        // How a member is shown in its box; none: as it is.
        QString (*mostrado)(const QString&) = nullptr;
        // What the user is told when the box is left empty; none: it may be.
        const char* falta = nullptr;
    };
    // The header's rows in the order Tab takes them, the date apart: Tab
    // reaches it after the totals.
    std::vector<Linha> linhas() const;
    std::vector<Linha> linhasDaData() const;
    ColunasDoRegistro colunas() const;
    ColunasDoRegistro colunasDaData() const;

    // Whether every box the order needs is filled; the first empty one is
    // said and takes the focus. A customer kept unread while another desk
    // held the file is read first, as leaving its box reads it: its name, its
    // record's check and its sale limit, or its refusal.
    bool VerificaCampos();
    // Inside the order's write: the customer, vehicle and salesman typed are
    // registered, or CodigoNaoCadastrado refuses the write.
    void exigeCadastrados();
    // The header's members of the order, from the boxes.
    void preenche(OrdemDeServico& ordem) const;
    // The stored order's header in the boxes, with the names of its codes;
    // the date is offered anew, today's.
    void mostra(const OrdemDeServico& ordem);
    // The captions grey with the boxes.
    void ativaLegendas(bool ativa);

    // Ties the boxes in the order they are typed and binds the handlers,
    // once the window answers for them.
    void liga(Janela& janela);
    // Opens the boxes' tables; throws db::Error when one cannot.
    void abre();

    // The customer stays only with a complete record; one under a sale
    // restriction is refused, or keeps its limit in LimiteVenda.
    bool VerificaCadastroCliente();
    bool ClienteBloqueado(const QString& cliente);
    // The order's total within that limit; false after saying the limit.
    bool dentroDoLimite(const Currency& total) const;

    // F2 in the date box opens the calendar; true when the key was taken.
    bool teclaDeFuncao(int keyCode, Qt::KeyboardModifiers shift);

    Q_SLOT void TxtCliente_KeyPress(int& keyAscii);
    Q_SLOT void TxtCliente_LostFocus();
    Q_SLOT void TxtDescCliente_KeyPress(int& keyAscii);
    Q_SLOT void TxtDescCliente_LostFocus();
    Q_SLOT void CmdCliente_Click();

private:
    void ligaCliente();
    void cadastraCliente(ui::TextBox* origem, QWidget* depois);
    bool clienteAceito(ui::TextBox* esvazia, QWidget* foco);

    Janela* janela_ = nullptr;
    CaixasLigadas caixas_;
    db::Recordset clientes_;
    // The customer's check as leaving its box runs it: registered, then the
    // window's rule for the customer; remembered when the file was held.
    ConferidaAoSair::Conferencia confereCliente();
    std::unique_ptr<ConferidaAoSair> cliente_;
};
