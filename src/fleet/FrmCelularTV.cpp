#include "fleet/FrmCelularTV.h"

#include "fleet/FrmVeiculoT.h"
#include "platform/ui/CommandButton.h"

namespace {

NumerosExtras::Configuracao configuracao() {
    return {QStringLiteral("FrmCelularTV"), QStringLiteral("Cadastro de Celulares"), QStringLiteral("Celular..:"),
            {"TxtCelular1", "TxtCelular2", "TxtCelular3"}};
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
