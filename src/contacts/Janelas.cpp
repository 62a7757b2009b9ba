#include "contacts/Janelas.h"

#include "contacts/FrmRecibo.h"
#include "contacts/FrmTipoContato.h"
#include "contacts/PesquisaAgendamento.h"
#include "contacts/PesquisaClienteRecibo.h"
#include "contacts/PesquisaPOcorencia.h"
#include "contacts/PesquisaRecibo.h"
#include "contacts/PesquisaTipoContato.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasContatos() {
    ui::registerForm("FrmRecibo", [] { return std::make_unique<FrmRecibo>(); });
    ui::registerForm("FrmTipoContato", [] { return std::make_unique<FrmTipoContato>(); });
    ui::registerForm("PesquisaPOcorencia", [] { return std::make_unique<PesquisaPOcorencia>(); });
    ui::registerForm("PesquisaAgendamento", [] { return std::make_unique<PesquisaAgendamento>(); });
    ui::registerForm("PesquisaClienteRecibo", [] { return std::make_unique<PesquisaClienteRecibo>(); });
    ui::registerForm("PesquisaRecibo", [] { return std::make_unique<PesquisaRecibo>(); });
    ui::registerForm("PesquisaTipoContato", [] { return std::make_unique<PesquisaTipoContato>(); });
}
