#include "fleet/FrmTelefoneRV.h"

#include "fleet/FrmVeiculoT.h"
#include "platform/ui/CommandButton.h"

namespace {

// Enter moves on from an empty box too, and the function keys do nothing here.
NumerosExtras::Configuracao configuracao() {
    return {.nome = QStringLiteral("FrmTelefoneRV"), .titulo = QStringLiteral("Cadatro de Telefones"),
            .rotulo = QStringLiteral("Telefone.:"), .caixas = {"TxtTelefoneR1", "TxtTelefoneR2", "TxtTelefoneR3"},
            .enterSempreAvanca = true, .teclasDeFuncao = false};
}

}  // namespace

FrmTelefoneRV::FrmTelefoneRV(FrmVeiculoT& veiculo, QWidget* parent)
    : NumerosExtras(configuracao(), veiculo.TelefonesExtras, parent),
      TxtTelefoneR1(caixa(0)),
      TxtTelefoneR2(caixa(1)),
      TxtTelefoneR3(caixa(2)) {
    CmdLimpar->setText(QStringLiteral("&Limpa"));
}

FrmTelefoneRV::~FrmTelefoneRV() = default;
