#include "contacts/Janelas.h"

#include "contacts/FrmFichaAFuncionario.h"
#include "contacts/FrmFichaAFuncionarioV.h"
#include "contacts/FrmMovOcorencia.h"
#include "contacts/FrmRecibo.h"
#include "contacts/FrmTipoContato.h"
#include "contacts/PesquisaAgendamento.h"
#include "contacts/PesquisaClienteRecibo.h"
#include "contacts/PesquisaPOcorencia.h"
#include "contacts/PesquisaRecibo.h"
#include "contacts/PesquisaRecibo2.h"
#include "contacts/PesquisaTipoContato.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasContatos() {
    ui::registerForm("FrmFichaAFuncionario", [] { return std::make_unique<FrmFichaAFuncionario>(); });
    ui::registerForm("FrmFichaAFuncionarioV", [] { return std::make_unique<FrmFichaAFuncionarioV>(); });
    ui::registerForm("FrmMovOcorencia", [] { return std::make_unique<FrmMovOcorencia>(); });
    ui::registerForm("FrmRecibo", [] { return std::make_unique<FrmRecibo>(); });
    ui::registerForm("FrmTipoContato", [] { return std::make_unique<FrmTipoContato>(); });
    ui::registerForm("PesquisaPOcorencia", [] { return std::make_unique<PesquisaPOcorencia>(); });
    ui::registerForm("PesquisaAgendamento", [] { return std::make_unique<PesquisaAgendamento>(); });
    ui::registerForm("PesquisaClienteRecibo", [] { return std::make_unique<PesquisaClienteRecibo>(); });
    ui::registerForm("PesquisaRecibo", [] { return std::make_unique<PesquisaRecibo>(); });
    ui::registerForm("PesquisaRecibo2", [] { return std::make_unique<PesquisaRecibo2>(); });
    ui::registerForm("PesquisaTipoContato", [] { return std::make_unique<PesquisaTipoContato>(); });
}
