/*
 * Checks that the customer lookup's answer reaches a pair of text boxes only when it names a
 * stored customer. An empty form registered under the lookup's name opens in its place, and a
 * scripted handler acts as the clerk by writing a code to the session. Each case then compares the
 * return value, both boxes and the session.
 */
#include "CarteiraDeTeste.h"

#include "core/Session.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "receivables/CaixasDeCliente.h"

#include <optional>

namespace {

// Stands in for the customer lookup.
class PesquisaFalsa : public ui::Form {
public:
    PesquisaFalsa() { setObjectName("PesquisaCliente"); }
};

class CaixasDeCliente : public CarteiraDeTeste {
protected:
    void SetUp() override {
        CarteiraDeTeste::SetUp();
        ui::registerForm("PesquisaCliente", [] { return std::make_unique<PesquisaFalsa>(); });
        clientes = banco().openTable("Clientes");
        codigo.setText("0009");
        nome.setText("Antes");
    }

    ui::ScriptedDesktop mesa;
    db::Recordset clientes;
    ui::TextBox codigo;
    ui::TextBox nome;
};

}  // namespace

// The lookup hands back a code (none when closed without a choice); only a
// stored customer reaches the boxes, and the session keeps no selection.
TEST_F(CaixasDeCliente, TheLookupFillsTheBoxesOnlyWithAStoredCustomer) {
    struct Caso {
        std::optional<QString> devolvido;
        bool achado;
        QString codigo, nome;
    };
    // Of these codes the base fixture stores just 0001. 0002 has no row, so the boxes must keep
    // 0009 and Antes.
    const std::vector<Caso> casos = {
        {QStringLiteral("0001"), true, "0001", "Transportes Lima"},
        {QStringLiteral("0002"), false, "0009", "Antes"},
        {std::nullopt, false, "0009", "Antes"},
    };
    for (const Caso& c : casos) {
        // A leftover from an earlier choice. The lookup must open with it cleared, or closing
        // without a choice would hand back 0005.
        Sessao().CodigoSelecionadoCliente = "0005";
        // The mark is not empty, so the check below also fails if the form never opens.
        QString vistoAoAbrir = "?";
        mesa.onModal("PesquisaCliente", [&](ui::Form&) {
            vistoAoAbrir = Sessao().CodigoSelecionadoCliente;
            if (c.devolvido) Sessao().CodigoSelecionadoCliente = *c.devolvido;
        });
        codigo.setText("0009");
        nome.setText("Antes");
        const QString caso = c.devolvido.value_or("(nenhum)");
        EXPECT_EQ(ClienteDaPesquisa(clientes, codigo, nome), c.achado) << caso.toStdString();
        EXPECT_TRUE(vistoAoAbrir.isEmpty()) << caso.toStdString();
        EXPECT_EQ(codigo.text(), c.codigo) << caso.toStdString();
        EXPECT_EQ(nome.text(), c.nome) << caso.toStdString();
        EXPECT_TRUE(Sessao().CodigoSelecionadoCliente.isEmpty()) << caso.toStdString();
    }
}
