#pragma once

#include "core/Resposta.h"
#include "registries/ColunasDoRegistro.h"

#include <QString>
#include <QWidget>

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class OptionButton;
class TextBox;
}  // namespace ui

// The invoice's header as the user sees it: the number, the paying customer,
// the customer whose documents are billed (as sender or receiver), the date
// and the due date.
class CabecalhoDaFatura : public QWidget {
    Q_OBJECT
public:
    // What the header's boxes ask of the window: the invoice behind a number,
    // the customers the codes name, and where the focus goes after the header.
    class Janela {
    public:
        // The number box taken anew: the window is cleared, asking about an
        // assembly left under the old number, and the next free number found.
        // False when the file could not be read (told): nothing changed.
        virtual bool recomeca() = 0;
        // The number the window offers; `procuraOutro` looks for the next free one first.
        virtual QString numeroLivre(bool procuraOutro) = 0;
        // Whether an invoice was closed under the number; a file another desk
        // holds is told and answers SemResposta.
        virtual Resposta guardada(const QString& numero) = 0;
        // The stored invoice of the number in the box, shown with its commands.
        virtual void mostraGuardada() = 0;
        // The number in the box begins an invoice; `esquece` forgets the one shown before.
        virtual void numeroNovo(bool esquece) = 0;
        // Items under a number not closed yet are an assembly going on: the
        // item's boxes are cleared for the next item, and Encontrado is answered.
        virtual Resposta retomaMontagem(const QString& numero) = 0;
        // The customer's name into `nome`, when the code is stored.
        virtual Resposta nomeDoCliente(const QString& codigo, QString& nome) = 0;
        // The box after the due date; by the calendar, the first number box where it shows.
        virtual QWidget* aposVencimento(bool peloCalendario) const = 0;

    protected:
        ~Janela() = default;
    };

    explicit CabecalhoDaFatura(QWidget* janela);

    ui::TextBox* TxtFatura;
    ui::CommandButton* CmdFatura;
    ui::TextBox* TxtClienteP;
    ui::CommandButton* CmdClienteP;
    ui::Label* LbldescClienteP;
    ui::OptionButton* OptOrigem;
    ui::OptionButton* OptDestino;
    ui::TextBox* TxtCliente;
    ui::CommandButton* CmdCliente;
    ui::Label* LblDescCliente;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdCalendario;
    ui::MaskEdBox* TxtVencimento;
    ui::CommandButton* CmdCalendario2;
    ui::Label* LblVencimento;
    ui::Label* Mov1;
    ui::Label* Mov2;

    // The header's columns of the invoice, in the order Tab takes, each
    // waiting for the box it needs; the paying customer is apart.
    ColunasDoRegistro colunas() const;
    // The paying customer: reached from the number by Enter, and last of the
    // window's boxes for Tab.
    ColunasDoRegistro colunasDoPagador() const;

    // The handlers, bound once the window answers for them.
    void liga(Janela& janela);

    // The number typed, with its zeros; the customer's code, none when empty.
    QString numero() const;
    QString cliente() const;
    bool comoOrigem() const;
    // Where Enter on one of the header's options leads; none for another control.
    QWidget* aposOpcao(const QWidget* opcao) const;

    // A cleared window takes a new customer, and its number takes the focus.
    void limpa();
    // The customer whose documents are billed is fixed while the invoice has items.
    void travaCliente(bool travado);
    // A stored invoice is shown in the header's columns: the customer is the
    // origin only where its row says so.
    void antesDeMostrar();
    void depoisDeMostrar();
    // Before the invoice is closed: the customers, the date and the number are
    // there (or the first one missing is told and takes the focus).
    bool prontoParaFechar();

    // The number: typed, offered, or picked from the invoices' list.
    Q_SLOT void TxtFatura_GotFocus();
    Q_SLOT void TxtFatura_KeyPress(int& keyAscii);
    Q_SLOT void TxtFatura_LostFocus();
    Q_SLOT void CmdFatura_Click();
    // The customers: a code typed and looked up, or picked from the list.
    Q_SLOT void TxtClienteP_KeyPress(int& keyAscii);
    Q_SLOT void CmdClienteP_Click();
    Q_SLOT void TxtCliente_KeyPress(int& keyAscii);
    Q_SLOT void CmdCliente_Click();
    // The dates, typed or from the calendar.
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void CmdCalendario_Click();
    Q_SLOT void TxtVencimento_KeyPress(int& keyAscii);
    Q_SLOT void TxtVencimento_LostFocus();
    Q_SLOT void CmdCalendario2_Click();

private:
    QString escolheFatura();
    // The window cleared for a new invoice, under the next free number; false
    // when the file could not be read, the window left as it was.
    bool comecaNova();
    bool escolheCliente(ui::TextBox* caixa, ui::Label* nome);
    Resposta mostraCliente(const QString& codigo, ui::TextBox* caixa, ui::Label* nome);
    void codigoMudou(ui::TextBox* caixa, ui::Label* nome);
    void saiDoCliente(ui::TextBox* caixa, ui::Label* nome);
    void focoAposClienteP();
    void mostraApresentacao();

    Janela* janela_ = nullptr;
    // While the number is chosen or offered, its box's own focus handlers wait.
    bool escolhendoFatura_ = false;
};
