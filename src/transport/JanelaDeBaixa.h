#pragma once

#include "core/Resposta.h"
#include "platform/db/Recordset.h"
#include "registries/LinhaMostrada.h"
#include "transport/CalculoBaixa.h"
#include "transport/JanelaDeTransporte.h"

#include <QString>

#include <vector>

class QFrame;

namespace ui {
class MaskEdBox;
class OptionButton;
}  // namespace ui

// What the settlement windows of waybills and freight letters share: the
// exchange place with its lookup and registration on the spot, the exchange
// and arrival dates, and the balance section, where the shortage, the
// breakage discount and the balance are computed as the user moves through
// it. Each window lays these controls out and says where it differs.
class JanelaDeBaixa : public JanelaDeTransporte {
    Q_OBJECT
public:
    // The window's layouts, in twips: its height, the rule above the hint
    // line and the hint line's top.
    struct Disposicao {
        int altura;
        int regua;
        int mensagem;
    };
    // The three layouts: closed, open for the advance, open for the balance;
    // and how far above the middle of the screen the closed one is centred
    // (an open one is centred 200 twips above it).
    struct Disposicoes {
        Disposicao recolhida;
        Disposicao adiantamento;
        Disposicao expandida;
        int elevacaoRecolhida;
    };

    ui::TextBox* TxtValor = nullptr;
    ui::TextBox* TxtTolerancia = nullptr;
    ui::TextBox* TxtFreteMotorista = nullptr;
    ui::TextBox* TxtAdiantamento = nullptr;

    ui::Label* LblAdiantamentoBaixado = nullptr;
    ui::Label* LblLTAdiantamento = nullptr;
    ui::Label* LblDataPGAD = nullptr;
    ui::Label* LblSaldoBaixado = nullptr;
    ui::Label* LblLTSaldo = nullptr;
    ui::Label* LblDataPGSD = nullptr;

    ui::TextBox* TxtFornecedor = nullptr;
    ui::CommandButton* CmdPesquisa2 = nullptr;
    ui::Label* LblDescFornecedor = nullptr;
    ui::MaskEdBox* TxtDataTroca = nullptr;
    ui::MaskEdBox* TxtDataChegada = nullptr;
    ui::TextBox* TxtPesoChegada = nullptr;
    ui::TextBox* TxtFalta = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Line3 = nullptr;
    ui::OptionButton* OptExcesso = nullptr;
    ui::OptionButton* OptIntegral = nullptr;
    ui::TextBox* TxtDescQuebra = nullptr;
    ui::OptionButton* OptMais = nullptr;
    ui::OptionButton* OptMenos = nullptr;
    ui::TextBox* TxtAjuste = nullptr;
    ui::TextBox* TxtSaldo = nullptr;

    ui::CommandButton* CmdBaixaAd = nullptr;
    ui::CommandButton* CmdBaixaSD = nullptr;
    ui::CommandButton* CmdBaixar = nullptr;

    Q_SLOT void CmdPesquisa2_Click();
    // The section opened for the advance, or for the balance, the other
    // payment's button switched off.
    Q_SLOT void CmdBaixaAd_Click();
    Q_SLOT void CmdBaixaSD_Click();
    // Writes the settlement being entered into the document's current row.
    virtual void GravaDados() = 0;
    // The window emptied and closed up, the focus on the number.
    virtual void LimpaCampos() = 0;

protected:
    // `largura`: the window's width in twips.
    JanelaDeBaixa(baixa::Documento documento, int largura, const Disposicoes& disposicoes, QWidget* parent);

    // The supplier and document tables opened, then the window emptied.
    void Form_Load() override;

    // The window brought to the layout, and centred again `elevacao` twips
    // above the middle of the screen unless it is minimised or maximised.
    virtual void aplica(const Disposicao& d, int elevacao);
    // The section shown for one payment, or for none, the window laid out to hold it.
    void mostraPagamento(bool saldo);
    void recolhe();
    // Which parts of the section are on screen: the exchange place and date
    // for either payment, the arrival and its computations for the balance.
    virtual void mostraSecao(bool adiantamento, bool saldo);
    // The controls of each part, with their captions, as the window made them.
    void defineSecao(std::vector<QWidget*> troca, std::vector<QWidget*> chegada);
    // What the window does besides when the advance's part is opened.
    virtual void adiantamentoAberto() {}

    // The document's number box, and the weight that left as its window shows it.
    virtual ui::TextBox* caixaNumero() const = 0;
    virtual Quantity pesoSaida() const = 0;
    // Further deductions from the driver's balance.
    virtual Currency outrosDescontos() const { return {}; }

    // Wires the section's controls and the close button once the window has made them.
    void ligaSecao();
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // Captions a little lower than the boxes beside them; boxes of the
    // document that are shown, never typed into; the date boxes; buttons and rules.
    static ui::Label* rotulo(QWidget* pai, const QString& texto, int x, int y, int largura);
    static ui::TextBox* exibe(QWidget* pai, const char* nome, int x, int y, int largura, bool direita = false);
    static ui::MaskEdBox* caixaData(QWidget* pai, const char* nome, int x, int y);
    static ui::CommandButton* botao(QWidget* pai, const char* nome, const QString& legenda, int x, int y, int largura,
                                    int altura);
    static QFrame* linha(QWidget* pai, const char* nome, int forma);

    // The status block: its bold heading, then the advance and balance rows,
    // each with its status, exchange place (as wide as given) and payment date.
    void criaBlocoDeSituacao(int yTitulo, int larguraTitulo, int yLinhas, int larguraLocal);

    // Where a row of the window's table takes part: what shows it, and which
    // payment writes it; a settlement writes only the payment it settles.
    enum Parte : unsigned {
        Nenhuma = 0,             // a box only emptied with the window
        Exibido = 1,             // the document's data: shown as it is sought, never written here
        Descricao = 2,           // the names beside its codes, shown with it
        Liquidado = 4,           // the section as a settled document shows it
        GravaSaldo = 8,          // written by the balance
        GravaAdiantamento = 16,  // written by the advance
    };
    // A row of the table: a box's row and the parts it takes part in. A box
    // that a payment writes into another column has a second row right after
    // its first.
    struct Campo {
        ColunaDoRegistro coluna;
        unsigned partes;
    };
    // The window's table: the rows of its document, then the section's, the
    // window's own `aposChegada` after the arrival date; its order is the tab
    // order, followed by the commands.
    void ligaTabela(std::vector<Campo> documento, std::vector<Campo> aposChegada,
                    std::initializer_list<QWidget*> comandos);
    // The document's data, and what a settled document shows of its section.
    // Shown under `numero`, it is kept as read for the settle command.
    void mostraDocumento(const db::Recordset& documento, const QString& numero);
    void mostraLiquidado(const db::Recordset& documento);
    // The document shown forgotten, every box emptied but the parts kept, the
    // options cleared and the section open to typing.
    void limpaSecao(unsigned mantidas = Nenhuma);
    // The section's boxes open to typing, or shut on a settled document; the
    // shortage options wait for the arrival weight either way.
    void habilitaSecao(bool habilitada);
    // The advance and balance rows of the status block emptied.
    void limpaSituacao();
    static void foco(QWidget* controle);
    static void situacao(ui::Label* rotulo, bool baixado);
    // The advance and balance rows of the status block, and the layout
    // button of each part not yet paid.
    void mostraSituacao(const db::Recordset& documento);
    static void desmarca(ui::OptionButton* opcao);
    static bool dataVazia(const ui::MaskEdBox* caixa);
    static bool numero(const QString& texto);
    static QString campo(const db::Recordset& rs, const char* nome);
    static QString formatado(const db::Recordset& rs, const char* nome, const char* formato);
    // A date left half-typed is refused at the settle command as its own
    // Enter refuses it.
    bool confereDatas();
    // The arrival's computations at the settle command, each refused while empty.
    bool confereCalculos();
    // The exchange place sought and shown; a code the file held by another
    // desk kept unread stays in the box.
    Resposta mostraFornecedor(const QString& codigo);

    // The fields each settlement writes into the document's row, in edit.
    void gravaSaldo(db::Recordset& documento);
    void gravaAdiantamento(db::Recordset& documento);
    // A check of the settle command that fails: said, and the field to fill focused.
    bool recusa(const char* texto, QWidget* campo);

    // The settlement is written for the document shown, whatever the number
    // box holds now; its row is read again inside the write, as another desk
    // may have settled it meanwhile, which is reported with `jaBaixado`, or
    // changed what the window shows or writes (a freight, the advance), which
    // is refused as a change of the document is.
    enum class Gravacao { Gravada, Ausente, JaBaixado, Falhou };
    Gravacao gravaBaixa(db::Recordset& rs, const QString& indice, const QString& jaBaixado);

    const baixa::Documento documento_;
    const int largura_;
    const Disposicoes disposicoes_;
    db::Recordset fornecedores_;
    db::Recordset documentos_;
    // The document on screen as read: every column of the window's table
    // and the settlement's marks; its code is empty when none is shown.
    LinhaMostrada mostrado_;
    Quantity pesoTolerancia_;
    Quantity pesoFalta_;

private:
    std::vector<Campo> tabela_;
    std::vector<QWidget*> troca_;
    std::vector<QWidget*> chegada_;

    bool cartaFrete() const { return documento_ == baixa::Documento::CartaFrete; }
    // The freight letter shows its values as stored; the waybill in their patterns.
    const char* padrao(const char* formato) const { return cartaFrete() ? nullptr : formato; }
    std::vector<Campo> camposDaSecao(std::vector<Campo> aposChegada);
    // The rows in any of the parts, or those in none of them.
    ColunasDoRegistro colunas(unsigned partes, bool dentro) const;

    Q_SLOT void TxtFornecedor_Change();
    Q_SLOT void TxtFornecedor_KeyPress(int& keyAscii);
    Q_SLOT void TxtFornecedor_LostFocus();
    void consultaFornecedor(bool peloBotao);
    void cadastraFornecedor();
    void fornecedorConfirmado();
    void data_GotFocus();
    void data_KeyPress(ui::MaskEdBox* caixa, int& keyAscii);
    void dataConfirmada(ui::MaskEdBox* caixa);
    bool dataValida(ui::MaskEdBox* caixa);

    bool ordemDeEntrada(QWidget* campo);
    Q_SLOT void TxtPesoChegada_GotFocus();
    Q_SLOT void TxtFalta_GotFocus();
    Q_SLOT void TxtDescQuebra_GotFocus();
    Q_SLOT void TxtAjuste_GotFocus();
    Q_SLOT void TxtSaldo_GotFocus();
    // The arrival weight in whole kilos, "0" for none; the adjustment as an
    // amount, "0,00" for none: on Enter and when left.
    void pesoFormatado();
    void ajusteConfirmado();
};
