#pragma once

#include "shell/SelecaoRelatorio.h"

#include <memory>

class CaixaDeRegistro;
namespace ui {
class OptionButton;
}

// The company balance by period: a company, the period and the analytic or
// the synthetic form; "&Vídeo" makes sure the company has a bank-account
// entry in the period and shows the balance.
class RelBalanco : public SelecaoRelatorio {
    Q_OBJECT
public:
    // What the output window is handed: the company, its short name, the form and the period.
    struct Escolha {
        QString empresa;
        QString nome;
        bool analitico = true;
        QDate inicio, fim;
    };

    explicit RelBalanco(QWidget* parent = nullptr);
    ~RelBalanco() override;

    ui::Label* Descricao;
    ui::Label* LblEmpresa;
    ui::TextBox* TxtEmpresa;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* LblDescEmpresa;
    ui::Label* LblDataInicial;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdCalen1;
    ui::Label* LblDataFinal;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdCalen2;
    ui::OptionButton* OptAnalitico;
    ui::OptionButton* OptSintetico;

    Escolha escolha() const;
    void LimpaCampos() override;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    QWidget* criterioPendente() const override;
    bool criteriosAceitos() override;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void mostra(const Periodo& periodo) override;
    void aposRetorno() override { LimpaCampos(); }

private:
    void criaEmpresa(int topo);
    QWidget* opcaoMarcada() const;

    std::unique_ptr<CaixaDeRegistro> empresa_;
};
