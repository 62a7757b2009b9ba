/*
 * Binds three phone boxes to the TelefonesExtras of the given agency and leaves their handling to
 * NumerosExtras.
 */
#include "registries/FrmTelefone1.h"

#include "registries/FrmAgencia.h"

namespace {

NumerosExtras::Configuracao configuracao() {
    return {.nome = QStringLiteral("FrmTelefone1"), .titulo = QStringLiteral("Cadastro de Telefones"),
            .rotulo = QStringLiteral("Telefone"), .caixas = {"TxtTelefoneR1", "TxtTelefoneR2", "TxtTelefoneR3"},
            .figuraFechar = true};
}

}  // namespace

// The indexes 0 to 2 follow the order of the names in caixas, so both must change together.
FrmTelefone1::FrmTelefone1(FrmAgencia& agencia, QWidget* parent)
    : NumerosExtras(configuracao(), agencia.TelefonesExtras, parent),
      TxtTelefoneR1(caixa(0)),
      TxtTelefoneR2(caixa(1)),
      TxtTelefoneR3(caixa(2)) {}

FrmTelefone1::~FrmTelefone1() = default;
