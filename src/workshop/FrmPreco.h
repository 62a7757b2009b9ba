#pragma once

#include "core/RepeteComando.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/LinhaMostrada.h"
#include "workshop/Avisos.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ui {
class CommandButton;
class Label;
class OptionButton;
class TextBox;
}  // namespace ui
class QFrame;

// The sale price table: for one product or kit at a time its stock, cost and
// sale prices of the last purchase and its current prices, which the user
// confirms, takes from the purchase or types anew. Products are picked from
// one of three sources, the mode: every stock record, the review queue or
// the price table itself.
class FrmPreco : public ui::Form {
    Q_OBJECT
public:
    explicit FrmPreco(QWidget* parent = nullptr);
    ~FrmPreco() override;

    ui::OptionButton* OptGeral;
    ui::OptionButton* OptAtualizar;
    ui::OptionButton* OptPreco;
    ui::TextBox* TxtCodigo;
    ui::CommandButton* CmdPesquisa2;
    ui::TextBox* TxtNome;
    ui::Label* LblQuantidade;
    ui::Label* LblDataCompra;
    ui::Label* LblMargem;
    ui::Label* LblValorAtacadoCusto;
    ui::Label* LblValorUnitarioCusto;
    ui::Label* LblValorAtacado;
    ui::Label* LblValorUnitario;
    ui::Label* LblValorUnitarioAtual;
    ui::Label* LblPreco2;
    QFrame* Shape5;
    ui::Label* Label2;
    ui::Label* Label16;
    ui::TextBox* TxtPreco;
    ui::TextBox* TxtPreco2;
    ui::CommandButton* CmdGravarNovo;
    ui::CommandButton* CmdGravaAtual;
    ui::CommandButton* CmdGravaVenda;
    ui::CommandButton* CmdAlteraPreco;
    ui::CommandButton* CmdExcluir;
    ui::CommandButton* CmdNaoAtualizar;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;
    ui::Label* Mensagem;

    void AbreTabela();
    void LimpaCampos();
    void checaarquivo();
    void mostradadosgeral1();
    void Mostradadossistema();
    void mostradadosgeral2();

    Q_SLOT void CmdGravaAtual_Click();
    Q_SLOT void CmdGravarNovo_Click();
    Q_SLOT void CmdGravaVenda_Click();
    Q_SLOT void CmdAlteraPreco_Click();
    Q_SLOT void CmdExcluir_Click();
    Q_SLOT void CmdNaoAtualizar_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdPesquisa2_Click();
    Q_SLOT void TxtCodigo_KeyPress(int& keyAscii);
    Q_SLOT void TxtNome_KeyPress(int& keyAscii);

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The general mode takes the focus: the review-queue check, then the
    // search where the mode is chosen.
    void geralRecebeFoco();
    enum class Modo { Nenhum, Geral, Atualizar, Preco };
    // The tables the window keeps open while it is loaded.
    std::vector<TabelaDaJanela> tabelas();
    // Which prices a save writes, and from where.
    struct Gravacao {
        QString aPrazo;
        QString aVista;
        QString atacado;  // empty: the stored wholesale price stays
        bool escreveAtacado = false;
    };

    // The window's controls in tab order: the modes, the product and the
    // figures shown of it, the commands, then the new prices.
    ColunasDoRegistro colunas() const;
    // What the stock record shows of the product.
    ColunasDoRegistro colunasDoEstoque() const;
    // What the last purchase recorded, each price only when it holds one.
    ColunasDoRegistro colunasDaCompra() const;
    void criaControles();
    void criaPrecos();
    void criaBotoes();
    void conecta();
    Modo modo() const;
    void habilitaPesquisa(bool habilita);
    void voltaAEscolha();
    void naoEncontrado();
    bool tabelaDoModoVazia();
    void pesquisa(bool peloNome);
    void mostraDoPreco();
    void mostraDoEstoque(const QString& codigo);
    void mostraSistema(const QString& nome);
    void consultaSistemas();
    void mostraPrecos(bool escreveCaixas);
    void mostraCompra();
    void mostraMargem(const QString& codigo);
    void expande(bool aberta);
    // The product's fields and commands emptied, the focus left where it is.
    void limpaMostrados();
    // The three saves: the price row, the review queue and the purchase
    // information in one write, then the window cleared.
    void grava(const Gravacao& gravacao, void (FrmPreco::*repete)());
    void escrevePrecos(const QString& codigo, const Gravacao& gravacao);
    // The removal from the price table or from the review queue; with
    // `confereOPreco`, refused when the price row changed since shown.
    void exclui(const QString& sql, bool confereOPreco);
    // Whether the review queue holds a product.
    bool filaComProdutos() const;
    // The window cleared after a write, the review-queue check answered by
    // what the write read of the queue before its commit.
    void limpaAposGravar(bool comFila);
    // The product's price and purchase rows as shown, of the columns a save
    // writes: the name copied from the product or the kit and the prices; a
    // save refuses rows another desk changed since, and the delete a price
    // row changed or gone.
    void guardaMostrados();
    LinhaMostrada::Situacao confereMostrados() const;
    void avisaMostradoMudado(LinhaMostrada::Situacao situacao, const QString& mudado, int estilo);
    LinhaMostrada::Situacao conferePrecoMostrado() const;

    db::Recordset TabelaPreco;
    db::Recordset TabelaProduto;
    db::Recordset TabelaEstoque;
    db::Recordset TabelaAtualizar;
    db::Recordset TabelaInfo;
    QString codigoMostrado_;
    // The window opened while another desk held the file: its queue is unread.
    bool abertaNoArquivoPreso_ = false;
    LinhaMostrada precoMostrado_;
    LinhaMostrada infoMostrada_;
    // The review queue as the write just committed left it, while the window
    // is cleared after it.
    std::optional<bool> filaLidaNaEscrita_;
    // A Yes to the retry question runs the save's command again.
    RepeteComando repeteGravacao_;
};
