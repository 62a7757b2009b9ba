#pragma once

#include "platform/ui/Form.h"

#include <array>

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// The family a registry keeps with a person, in boxes it never shows: spouse
// and five children, each with a birth date, and the spouse's workplace with
// its phone. The registry shows, clears and stores them with the rest.
struct CaixasDaFamilia {
    std::array<ui::TextBox*, 6> nomes{};  // spouse first, then the five children
    std::array<ui::MaskEdBox*, 6> datas{};
    ui::TextBox* trabalho = nullptr;
    ui::MaskEdBox* telefone = nullptr;

    // The fourteen hidden boxes, named as the family window's fields, on `janela`.
    static CaixasDaFamilia criaOcultas(QWidget* janela);
};

// How a registry's family window looks and closes.
struct ConfiguracaoFamilia {
    QString nome;
    QString titulo;
    // The driver's hands the fields back only on "&Ok", Esc leaving them as
    // they were; the employee's hands them back on Esc or on releasing the
    // mouse over "Fechar", and has a "&Limpar" that empties them.
    bool fechaDevolvendo = false;
};

// The family of the person shown in a registry: edits copies of its hidden
// family boxes and hands them back as the configuration says.
class FrmMotoristaFamilia : public ui::Form {
    Q_OBJECT
public:
    FrmMotoristaFamilia(const CaixasDaFamilia& registro, const ConfiguracaoFamilia& configuracao,
                        QWidget* parent = nullptr);
    ~FrmMotoristaFamilia() override;

    static ConfiguracaoFamilia doMotorista();
    static ConfiguracaoFamilia doFuncionario();

    // Spouse first, then the five children.
    std::array<ui::TextBox*, 6> TxtNomes;
    std::array<ui::MaskEdBox*, 6> TxtDatas;
    ui::TextBox* TxtTrabalho;
    ui::MaskEdBox* TxtTelefoneT;
    ui::CommandButton* CmdOk = nullptr;     // the driver's
    ui::CommandButton* CmdFechar = nullptr;  // the employee's
    ui::CommandButton* CmdLimpar = nullptr;
    ui::Label* Mensagem = nullptr;
    // The field that takes the focus on opening, by name; none: the spouse.
    QString campoInicial;

    void CmdOk_Click();
    void CmdFechar_Click();
    void CmdLimpar_Click();

protected:
    void Form_Load() override;
    void onEscape() override;

private:
    void criaBotoes(int topo);
    void devolve();

    CaixasDaFamilia registro_;
    ConfiguracaoFamilia configuracao_;
};
