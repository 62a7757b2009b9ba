#include "registries/FrmTelefone1.h"

#include "registries/FrmAgencia.h"

namespace {

NumerosExtras::Configuracao configuracao() {
    return {QStringLiteral("FrmTelefone1"), QStringLiteral("Cadastro de Telefones"), QStringLiteral("Telefone"),
            {"TxtTelefoneR1", "TxtTelefoneR2", "TxtTelefoneR3"}, true};
}

}  // namespace

FrmTelefone1::FrmTelefone1(FrmAgencia& agencia, QWidget* parent)
    : NumerosExtras(configuracao(), agencia.TelefonesExtras, parent),
      TxtTelefoneR1(caixa(0)),
      TxtTelefoneR2(caixa(1)),
      TxtTelefoneR3(caixa(2)) {}

FrmTelefone1::~FrmTelefone1() = default;
