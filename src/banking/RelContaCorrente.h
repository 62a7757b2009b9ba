#pragma once

#include "banking/RelatorioContaCorrente.h"
#include "banking/SelecaoDeConta.h"

#include <memory>

class CaixaDeRegistro;

// The selection of the report by group or by history: a bank account, all
// groups or histories or one of them, and a period; the report goes to the
// printer or the screen. One window serves both reports, each registered by
// its own name.
class RelContaCorrente : public SelecaoDeConta {
    Q_OBJECT
public:
    explicit RelContaCorrente(TipoRelatorioCC tipo, QWidget* parent = nullptr);
    ~RelContaCorrente() override;

    ui::Label* Label2;
    ui::OptionButton* OptTudo;
    ui::OptionButton* OptSelecionar;
    // The group (TxTGrupo) or the history (TxtHistorico) chosen, with its
    // caption, lookup button and description.
    ui::Label* LblEscolha;
    ui::TextBox* TxtEscolha;
    ui::CommandButton* CmdPesquisa4;
    ui::Label* LblDescEscolha;

    // The report on the printer, for the selection on screen; whether it printed.
    bool Imprimir();
    void LimpaCampos() override;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    QWidget* criterioPendente() const override;
    bool criteriosAceitos() override;
    bool existe(const Periodo& periodo) override;
    void mostra(const Periodo& periodo) override;
    bool imprime(const Periodo& periodo) override;
    void aposRetorno() override;

private:
    void criaEscolha();
    void mostraEscolha(bool uma);
    SelecaoContaCorrente selecao() const;

    TipoRelatorioCC tipo_;
    std::unique_ptr<CaixaDeRegistro> escolha_;
};
