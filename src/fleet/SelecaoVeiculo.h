#pragma once

#include "core/Resposta.h"
#include "core/SoPorNome.h"
#include "platform/db/Recordset.h"
#include "shell/SelecaoRelatorio.h"

#include <utility>

namespace ui {
class Label;
class TextBox;
}  // namespace ui

// The selection windows of the vehicle reports: a title, the plate with the
// vehicle's name and its lookup button, then each report's own entries. The
// plate is the leading criterion: nothing after it is typed without it.
class SelecaoVeiculo : public SelecaoRelatorio {
    Q_OBJECT
public:
    ~SelecaoVeiculo() override;

    ui::Label* Descricao;
    ui::Label* LblVeiculo;
    ui::TextBox* TxtVeiculo;
    ui::CommandButton* CmdVeiculo;
    ui::Label* LblDescVeiculo;
    // The period, in the windows that have one.
    ui::Label* LblDataInicial = nullptr;
    ui::MaskEdBox* TxtDataInicial = nullptr;
    ui::CommandButton* CmdDataInicial = nullptr;
    ui::Label* LblDataFinal = nullptr;
    ui::MaskEdBox* TxtDataFinal = nullptr;
    ui::CommandButton* CmdDataFinal = nullptr;

    void LimpaCampos() override;
    Q_SLOT void CmdVeiculo_Click();
    Q_SLOT void TxtVeiculo_KeyPress(int& keyAscii);
    Q_SLOT void TxtVeiculo_LostFocus();

protected:
    // What the vehicle windows say and do differently.
    struct Configuracao {
        SoPorNome porNome{};
        QString semVeiculo = QStringLiteral("ATENÇÃO!!! Você deve selecionar um veículo.");
        QString naoCadastrado = QStringLiteral("ATENÇÃO!!! Este veículo não está cadastrado.");
        // The index of a second key under which a vehicle may be typed in
        // place of its plate; the box then takes the plate.
        QString segundaChave;
        // A click in the plate box empties it.
        bool cliqueEsvazia = true;
        // The database is opened afresh as the window loads.
        bool reabreBanco = false;
    };

    SelecaoVeiculo(const QString& nome, const QString& titulo, int altura, QWidget* parent);

    void configura(Configuracao configuracao);
    // The period under the plate, one date a row, with its calendar buttons.
    void criaPeriodo(const Datas& datas);

    // Where the focus goes once the vehicle is known: the period, or
    // "&Vídeo" in a window without one.
    QWidget* aposVeiculo() const;
    // Whether the vehicle has a ledger row, in the period where the window has one.
    bool existe(const Periodo& periodo) override;

    void Form_Load() override;
    void aposRetorno() override;

    int topoBotoes() const { return topoBotoes_; }

private:
    // Entering the plate, or choosing another vehicle, starts the report over.
    void recomeca();
    Resposta procuraVeiculo(const QString& placa);
    void escolheVeiculo();

    db::Recordset TabelaVeiculo;
    int topoBotoes_;
    Configuracao config_;
};
