#pragma once

#include "core/Resposta.h"
#include "core/SoPorNome.h"

#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

#include <QString>

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class OptionButton;
class TextBox;
}  // namespace ui

// The receivables reports of a period: open notes by due date, settlements
// by payment date, all notes by due date, and the first two also for one
// customer. One window, five reports; each report is a member below.
class RelNota : public ui::Form {
    Q_OBJECT
public:
    enum class Relatorio { A, B, G, AC, BC };

    explicit RelNota(Relatorio relatorio, QWidget* parent = nullptr);
    ~RelNota() override;

    ui::Label* LblTitulo;
    ui::OptionButton* OptTudo = nullptr;  // the reports by customer only
    ui::OptionButton* OptSel = nullptr;
    ui::Label* LblCliente = nullptr;
    ui::TextBox* TxtCliente = nullptr;
    ui::CommandButton* CmdCliente = nullptr;
    ui::Label* LblDescCliente = nullptr;
    ui::Label* LblDataInicial;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdDataInicial;
    ui::Label* LblDataFinal;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdDataFinal;
    ui::CommandButton* CmdVideo;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;

    Q_SLOT void CmdVideo_Click();
    void LimpaCampos();
    void CmdCliente_Click();
    Q_SLOT void CmdDataInicial_Click();
    Q_SLOT void CmdDataFinal_Click();

    // What each report is: its file, its check, its words.
    struct Membro {
        SoPorNome porNome{};
        QString nome;
        QString cabecalho;
        QString arquivo;
        QString titulo;  // the viewer's title before the dates
        QString semDataInicial;
        QString semDataFinal;
        QString semCliente;
        QString consulta;  // the rows that make the report worth showing, from the period (and the customer)
        QString campoCliente;
        bool abreBanco = false;
        bool ctrlEnter = false;
        bool completaData = true;  // false: only a two-digit year is completed
        bool porCliente = false;
    };
    static Membro membro(Relatorio relatorio);

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaControles();
    void ligaEventos();
    void escolheOpcao(bool umCliente);
    // The customer stored under the code, shown; a busy file leaves the box as typed.
    Resposta mostraCliente(const QString& codigo);
    bool saiDaData(ui::MaskEdBox& data);
    void avancaDe(ui::MaskEdBox& data);
    void calendario(ui::MaskEdBox& data);
    bool confereDatas();
    bool haRegistros(const QDate& inicio, const QDate& fim);
    void mensagem(const QString& texto, int estilo = 16);

    Membro membro_;
    db::Recordset TabelaClientes;
};
