#include "fleet/FrmCelularTV.h"

#include "fleet/FrmVeiculoT.h"
#include "platform/ui/CommandButton.h"

namespace {

// Enter moves on from an empty box too, and the function keys do nothing here.
NumerosExtras::Configuracao configuracao() {
    return {.nome = QStringLiteral("FrmCelularTV"), .titulo = QStringLiteral("Cadastro de Celulares"),
            .rotulo = QStringLiteral("Celular..:"), .caixas = {"TxtCelular1", "TxtCelular2", "TxtCelular3"},
            .enterSempreAvanca = true, .teclasDeFuncao = false};
}

}  // namespace

FrmCelularTV::FrmCelularTV(FrmVeiculoT& veiculo, QWidget* parent)
    : NumerosExtras(configuracao(), veiculo.CelularesExtras, parent),
      TxtCelular1(caixa(0)),
      TxtCelular2(caixa(1)),
      TxtCelular3(caixa(2)) {
    CmdLimpar->setText(QStringLiteral("&Limpa"));
}

FrmCelularTV::~FrmCelularTV() = default;
