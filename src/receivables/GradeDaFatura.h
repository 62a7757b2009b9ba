#pragma once

#include "core/Resposta.h"
#include "platform/value/Currency.h"
#include "receivables/ItensFatura.h"
#include "registries/ColunasDoRegistro.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace db {
class Recordset;
}

namespace ui {
class CommandButton;
class Label;
class ListBox;
class MaskEdBox;
class OptionButton;
class PictureBox;
class TextBox;
}  // namespace ui

// The invoice's items as the user sees them: how they come in (picked by
// number or period, or typed), the document's value and its charge, the
// item list and the buttons that save and remove an item.
class GradeDaFatura : public QWidget {
    Q_OBJECT
public:
    enum class Documento { CartaFrete, Conhecimento };

    // A document the invoice takes its items from, and what the window says of it.
    struct Fonte {
        const char* tabela;
        const char* indice;
        const char* numero;
        int digitos;
        const char* origem;
        const char* destino;
        const char* peso;
        const char* frete;  // the rate the item keeps
        const char* naoCadastrado;
        const char* naoRelacionado;
        const char* valorZero;
    };
    static const Fonte& fonte(Documento d);

    // What the grid asks of the window: the header's customer and date, the
    // documents the numbers name, and the writes of the invoice's items.
    class Janela {
    public:
        // The header's boxes the picks wait for.
        virtual QWidget* clienteDaFatura() const = 0;
        virtual QWidget* dataDaFatura() const = 0;
        // The customer whose documents are picked, and whether as their origin.
        virtual QString cliente() const = 0;
        virtual bool comoOrigem() const = 0;
        // The document of that number looked up, its row then read by
        // `documento`; a file another desk holds is told and answers SemResposta.
        virtual Resposta procuraDocumento(Documento d, const QString& numero) = 0;
        virtual const db::Recordset& documento(Documento d) const = 0;
        // The item written under the invoice: the document looked up, charged
        // `cobrado`; the period's documents; the document typed.
        virtual void gravaDocumento(Documento d, const QString& numero, Currency cobrado) = 0;
        virtual void gravaPeriodo() = 0;
        virtual void gravaDigitado() = 0;
        // The item a line of the list shows, back in the boxes or removed.
        virtual void mostraItem(const QString& linha) = 0;
        virtual void excluiItem(const QString& linha) = 0;

    protected:
        ~Janela() = default;
    };

    explicit GradeDaFatura(QWidget* janela);

    ui::PictureBox* Picture2;
    ui::OptionButton* OptPesquisa;
    ui::OptionButton* OptDigitacao;
    ui::PictureBox* PicPesquisa;
    ui::PictureBox* Picture1;
    ui::OptionButton* OptNumero;
    ui::OptionButton* OptPeriodo;
    ui::Label* LblCartaFrete;
    ui::TextBox* TxtCartaFrete;
    ui::CommandButton* CmdCartaFrete;
    ui::Label* LblConhecimento;
    ui::TextBox* TxtConhecimento;
    ui::CommandButton* CmdConhecimento;
    ui::Label* LblDataInicial;
    ui::MaskEdBox* TxtDataInicial;
    ui::Label* LblDataFinal;
    ui::MaskEdBox* TxtDataFinal;
    ui::PictureBox* PicDigitacao;
    ui::MaskEdBox* TxtDataD;
    ui::CommandButton* CmdDataD;
    ui::TextBox* TxtNumeroD;
    ui::TextBox* TxtNotaFiscalD;
    ui::TextBox* TxtPesoSaidaD;
    ui::TextBox* TxtPesoChegadaD;
    ui::TextBox* TxtFreteD;
    ui::TextBox* TxtIcmsD;
    ui::TextBox* TxtValor;
    ui::TextBox* TxtPAdiantamento;
    ui::TextBox* TxtValorCobrar;
    ui::ListBox* LstDados;
    ui::CommandButton* CmdGravar;
    ui::CommandButton* CmdExcluir;

    // The item boxes keep no column of the invoice: their rows give their
    // place in the window's Tab order.
    ColunasDoRegistro colunas() const;

    // The handlers, bound once the window answers for them.
    void liga(Janela& janela);

    // Where Enter on one of the grid's options leads; none for another control.
    QWidget* aposOpcao(const QWidget* opcao) const;
    // The first box after the header: how the items come in; by the calendar,
    // the freight letter's number where it shows.
    QWidget* entrada(bool peloCalendario) const;
    // Selecting an option by program runs what a click on it runs.
    void seleciona(ui::OptionButton* opcao);
    // The items of an invoice come in one way: the other is closed while it has items.
    void formaDaMontagem(bool comItens, bool digitada);
    // A cleared window picks by number, with an empty list.
    void limpa();
    // The item's boxes cleared for the next item, in the way items come in.
    void limpaEntrada();
    void LimpaCampos2();
    void LimpaCampos3();
    void LimpaCampos4();
    // A stored item back in the boxes, so that a save rewrites it: a typed
    // document ("DC-") in its boxes, another in its number box.
    void mostraItem(const QString& tipo, const QString& numero, const db::Recordset& item);

    // How the items come in; a typed document's date from the calendar.
    Q_SLOT void OptPesquisa_Click();
    Q_SLOT void OptDigitacao_Click();
    Q_SLOT void CmdDataD_Click();
    // The documents picked from their lists.
    Q_SLOT void CmdCartaFrete_Click();
    Q_SLOT void CmdConhecimento_Click();
    // The charge, as a percentage or an amount of the document's value.
    Q_SLOT void TxtPAdiantamento_KeyPress(int& keyAscii);
    Q_SLOT void TxtPAdiantamento_LostFocus();
    Q_SLOT void TxtValorCobrar_KeyPress(int& keyAscii);
    Q_SLOT void TxtValorCobrar_LostFocus();
    Q_SLOT void TxtValor_Change();
    // The item saved, shown again from its line, or removed.
    Q_SLOT void CmdGravar_Click();
    Q_SLOT void LstDados_Click();
    Q_SLOT void CmdExcluir_Click();

private:
    void criaModos();
    void criaPesquisa();
    void criaDigitacao();
    void criaCobranca();
    void criaLista();

    void ligaDatas();
    void ligaNumeros();
    void ligaCobranca();
    void ligaDigitacao();
    void pesquisaPor(bool numero);
    void esvaziaDigitacao();

    ui::TextBox* caixaDo(Documento d) const;
    void numeroGanhaFoco(Documento d);
    void numeroMudou(Documento d);
    void numeroEnter(Documento d, int& keyAscii);
    void numeroPerdeFoco(Documento d);
    std::optional<Currency> valorNaCaixa(Documento d) const;
    QString escolheDocumento(Documento d);

    bool cobrancaGanhaFoco(QWidget* caixa);
    bool percentualAcimaDoLimite();
    void calculaCobrado();
    Currency cobrancaNaCaixa() const;
    void valorDigitado();

    void gravaPorNumero();
    bool periodoValido();
    bool digitacaoCompleta();

    Janela* janela_ = nullptr;
};
