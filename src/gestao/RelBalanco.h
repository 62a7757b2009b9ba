#pragma once

#include "shell/SelecaoRelatorio.h"

#include <memory>

class CaixaDeRegistro;
namespace ui {
class OptionButton;
}

// The company balances: a company, the analytic or the synthetic form and,
// for the balance by period, the period; "&Vídeo" makes sure the company has
// a bank-account entry in the balance's months and shows the balance. One
// window, two balances: by period, and over the current month and the five
// before it.
class RelBalanco : public SelecaoRelatorio {
    Q_OBJECT
public:
    enum class Balanco { Periodo, Semestre };

    // What the output window is handed: the company, its short name, the form
    // and, for the balance by period, the period.
    struct Escolha {
        QString empresa;
        QString nome;
        bool analitico = true;
        QDate inicio, fim;
    };

    explicit RelBalanco(Balanco balanco = Balanco::Periodo, QWidget* parent = nullptr);
    ~RelBalanco() override;

    ui::Label* Descricao;
    ui::Label* LblEmpresa;
    ui::TextBox* TxtEmpresa;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* LblDescEmpresa;
    // The period: the balance by period only.
    ui::Label* LblDataInicial = nullptr;
    ui::MaskEdBox* TxtDataInicial = nullptr;
    ui::CommandButton* CmdCalen1 = nullptr;
    ui::Label* LblDataFinal = nullptr;
    ui::MaskEdBox* TxtDataFinal = nullptr;
    ui::CommandButton* CmdCalen2 = nullptr;
    ui::OptionButton* OptAnalitico;
    ui::OptionButton* OptSintetico;

    Escolha escolha() const;
    void LimpaCampos() override;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void aposSemRegistros() override;
    void mostra(const Periodo& periodo) override;
    void aposRetorno() override { LimpaCampos(); }

private:
    void criaEmpresa(int topo);
    QWidget* opcaoMarcada() const;

    Balanco balanco_;
    std::unique_ptr<CaixaDeRegistro> empresa_;
};
