#pragma once

#include "core/SoPorNome.h"
#include "parties/Familia.h"
#include "platform/ui/Form.h"

#include <array>

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// How a registry's family window looks and closes.
struct ConfiguracaoFamilia {
    SoPorNome porNome{};
    QString nome;
    QString titulo;
    // The driver's hands the fields back only on "&Ok", Esc leaving them as
    // they were; the employee's hands them back on Esc or on releasing the
    // mouse over "Fechar", and has a "&Limpar" that empties them.
    bool fechaDevolvendo = false;
    // The employee's sheet: spouse and workplace in a frame above a line,
    // the children below it, a date checked as it is left, and hints.
    bool emFicha = false;
};

// The family of the person shown in a registry: edits a copy of the family
// the registry holds and hands it back as the configuration says.
class FrmMotoristaFamilia : public ui::Form {
    Q_OBJECT
public:
    FrmMotoristaFamilia(Familia& registro, const ConfiguracaoFamilia& configuracao, QWidget* parent = nullptr);
    ~FrmMotoristaFamilia() override;

    static ConfiguracaoFamilia doMotorista();
    static ConfiguracaoFamilia doFuncionario();

    // Spouse first, then the five children.
    std::array<ui::TextBox*, 6> TxtNomes{};
    std::array<ui::MaskEdBox*, 6> TxtDatas{};
    ui::TextBox* TxtTrabalho = nullptr;
    ui::MaskEdBox* TxtTelefoneT = nullptr;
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
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::TextBox* criaNome(const char* objeto, int esquerda, int topo, int largura);
    ui::MaskEdBox* criaMascara(const char* objeto, const QString& mascara, int esquerda, int topo, int largura);
    void criaRotulo(const QString& texto, int esquerda, int topo, int largura);
    ui::Label* criaZonaDeDica(const char* objeto, const QString& dica, int esquerda, int topo, int largura, int altura);
    void criaEmLista();
    void criaEmFicha();
    void criaBotoes(int topo);
    void ordenaFicha();
    void ligaFicha();
    void saiDaData(ui::MaskEdBox* data, QWidget* seguinte);
    void recusaData(ui::MaskEdBox* data);
    void devolve();
    void fecha(bool devolvendo);

    Familia& registro_;
    ConfiguracaoFamilia configuracao_;
    bool fechando_ = false;
};
