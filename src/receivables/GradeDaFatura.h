#pragma once

#include "registries/ColunasDoRegistro.h"

#include <QWidget>

namespace ui {
class CommandButton;
class Label;
class ListBox;
class MaskEdBox;
class OptionButton;
class PictureBox;
class TextBox;
}  // namespace ui

// The invoice's items as the user sees them: how they come in (picked by
// number or period, or typed), the document's value and its charge, the
// item list and the buttons that save and remove an item.
class GradeDaFatura : public QWidget {
public:
    explicit GradeDaFatura(QWidget* janela);

    ui::PictureBox* Picture2;
    ui::OptionButton* OptPesquisa;
    ui::OptionButton* OptDigitacao;
    ui::PictureBox* PicPesquisa;
    ui::PictureBox* Picture1;
    ui::OptionButton* OptNumero;
    ui::OptionButton* OptPeriodo;
    ui::Label* LblCartaFrete;
    ui::TextBox* TxtCartaFrete;
    ui::CommandButton* CmdCartaFrete;
    ui::Label* LblConhecimento;
    ui::TextBox* TxtConhecimento;
    ui::CommandButton* CmdConhecimento;
    ui::Label* LblDataInicial;
    ui::MaskEdBox* TxtDataInicial;
    ui::Label* LblDataFinal;
    ui::MaskEdBox* TxtDataFinal;
    ui::PictureBox* PicDigitacao;
    ui::MaskEdBox* TxtDataD;
    ui::CommandButton* CmdDataD;
    ui::TextBox* TxtNumeroD;
    ui::TextBox* TxtNotaFiscalD;
    ui::TextBox* TxtPesoSaidaD;
    ui::TextBox* TxtPesoChegadaD;
    ui::TextBox* TxtFreteD;
    ui::TextBox* TxtIcmsD;
    ui::TextBox* TxtValor;
    ui::TextBox* TxtPAdiantamento;
    ui::TextBox* TxtValorCobrar;
    ui::ListBox* LstDados;
    ui::CommandButton* CmdGravar;
    ui::CommandButton* CmdExcluir;

    // The item boxes keep no column of the invoice: their rows give their
    // place in the window's Tab order.
    ColunasDoRegistro colunas() const;

private:
    void criaModos();
    void criaPesquisa();
    void criaDigitacao();
    void criaCobranca();
    void criaLista();
};
