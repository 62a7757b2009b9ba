#pragma once

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "transport/JanelaDeViagem.h"
#include "transport/LiquidacaoMostrada.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db {
class Error;
}

namespace ui {
class TextBox;
}  // namespace ui

// The freight letter of a load carried by a hired driver: typed box by box,
// each box taking the focus only once the boxes before it are filled; stored
// by its six-digit number, shown, changed, deleted and printed on the
// office's pre-printed form. A letter the settlement has closed is shown
// locked: it can only be printed.
class FrmCartaFrete : public JanelaDeViagem {
    Q_OBJECT
public:
    explicit FrmCartaFrete(QWidget* parent = nullptr);
    ~FrmCartaFrete() override;

    ui::TextBox* TxtConhecimento;
    ui::TextBox* TxtNotaFiscal;
    ui::TextBox* TxtPesoSaida;
    ui::TextBox* TxtValorCarga;
    ui::TextBox* TxtPAdiantamento;
    ui::TextBox* TxtValor;
    ui::TextBox* TxtIcms;
    ui::TextBox* TxtPSeguro;
    ui::TextBox* TxtSeguro;
    ui::TextBox* TxtSaldoFrete;
    ui::TextBox* TxtObservacao;

    // The record procedures: the letter on screen written over the row the
    // table stands on, appended as a new row, and the current row shown.
    void AlteraDados();
    void GravaDados();
    void MostraDados();
    void LimpaCampos();
    void LimpaCamposFoco();
    void AtivaCampos(bool ativos);

    Q_SLOT void CmdGravar_Click();
    Q_SLOT void CmdAlterar_Click();
    Q_SLOT void CmdExcluir_Click();
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdFechar_Click();
    Q_SLOT void CmdCalendario_Click();
    Q_SLOT void CmdPesquisa1_Click();

    // The number of the letter on screen; empty when none is shown.
    QString cartaMostrada() const { return mostrada_.codigo(); }

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    struct Valor;
    struct Portao;

    void criaControles();
    void criaCabecalho();
    void criaValores();
    void criaBotoes();
    ColunasDoRegistro colunas();
    void ligaCabecalho();
    void ligaCadastros();
    void ligaVeiculo();
    void ligaValores();
    void ligaPortoes();
    bool AbreTabela();
    void limpaTela();

    bool transacao(const std::function<void()>& escrita);

    // The number and the date.
    Q_SLOT void TxtCartaFrete_Change();
    Q_SLOT void TxtCartaFrete_KeyPress(int& keyAscii);
    Q_SLOT void TxtCartaFrete_LostFocus();
    Resposta mostraNumero(const QString& numero, bool deNovo);
    void avisaBaixada(const QString& texto);
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    void dataEscolhida();

    // Boxes that name a registry entry.
    void TxtDestino_GotFocus();

    // Amounts and what they compute.
    void valorTeclado(Valor& v, int& keyAscii);
    void valorMudou(Valor& v);
    void valorSaiu(Valor& v);
    void reescreve(Valor& v);
    void calculaValorDaCarga();
    void parteDaCarga(ui::TextBox* percentual, ui::TextBox* valor);
    void percentualDaCarga(ui::TextBox* valor, ui::TextBox* percentual);
    Q_SLOT void TxtObservacao_KeyPress(int& keyAscii);

    // Saving, changing and deleting.
    bool camposObrigatorios();
    void escreveCampos(db::Recordset& rs, bool nova);
    bool numeroDaTelaConfere();
    void exigeComoMostrada();
    Resposta seekCarta(const QString& numero);

    std::vector<Valor> valores_;
    std::vector<Portao> portoes_;
    db::Recordset cartas_;
    // Apart from the columns its boxes show and write, what the settlement
    // window had paid of the letter shown.
    LiquidacaoMostrada liquidacao_;
    bool baixada_ = false;       // the letter shown is settled
    bool avisoPendente_ = false;  // and the user has not been told yet
};
