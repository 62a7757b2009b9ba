#include "AberturaContada.h"
#include "BancoDeTeste.h"

#include "core/Session.h"
#include "platform/db/Connection.h"

#include "transport/FrmBaixaCartaFrete.h"
#include "transport/FrmBaixaConhecimento.h"
#include "transport/FrmCartaFrete.h"
#include "transport/FrmConhecimento.h"
#include "transport/FrmOrcamento.h"
#include "transport/FrmOrdemCarregamento.h"
#include "transport/Janelas.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

// Another desk holds the file until the first statement of this desk meets
// it, and lets it go then: that statement gives up, the next ones find the
// file free.
class PresoAteOPrimeiroEncontro {
public:
    explicit PresoAteOPrimeiroEncontro(const BancoDeTeste& teste) : outra_(teste.outraEstacao()) {
        outra_.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        Sessao().BancoDados.connection()->setBusyWait([this](int) {
            outra_ = db::Database();
            return false;
        });
    }
    ~PresoAteOPrimeiroEncontro() { Sessao().BancoDados.connection()->restoreBusyWait(); }
    PresoAteOPrimeiroEncontro(const PresoAteOPrimeiroEncontro&) = delete;
    PresoAteOPrimeiroEncontro& operator=(const PresoAteOPrimeiroEncontro&) = delete;

private:
    db::Database outra_;
};

class AberturaNoArquivoPreso : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasTransporte();
        teste.banco();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// The waybill asks whether to try again at every opening on a held file,
// No (the answer proposed) closing it; the other transport windows say the
// file is held once and open, every time alike.
TEST_F(AberturaNoArquivoPreso, EachOpeningAnswersAsTheOneBefore) {
    const QString pergunta = QStringLiteral(
        "Atenção!!! Não foi possível abrir alguma tabela do banco de dados.\nA tabela está em uso por outro "
        "usuário.\nDeseja tentar novamente?");
    struct Caso {
        const char* janela;
        std::function<std::unique_ptr<ui::Form>()> cria;
        bool pergunta;
    } casos[] = {
        {"FrmConhecimento", [] { return std::make_unique<FrmConhecimento>(); }, true},
        {"FrmCartaFrete", [] { return std::make_unique<FrmCartaFrete>(); }, false},
        {"FrmOrdemCarregamento", [] { return std::make_unique<FrmOrdemCarregamento>(); }, false},
        {"FrmOrcamento", [] { return std::make_unique<FrmOrcamento>(); }, false},
        {"FrmBaixaCartaFrete", [] { return std::make_unique<FrmBaixaCartaFrete>(); }, false},
        {"FrmBaixaConhecimento", [] { return std::make_unique<FrmBaixaConhecimento>(); }, false},
    };
    for (const Caso& c : casos) {
        for (const char* vez : {"first", "second"}) {
            SCOPED_TRACE(std::string(c.janela) + ", " + vez + " opening");
            const std::unique_ptr<ui::Form> janela = c.cria();
            const AberturaContada aberta = abreNoArquivoPreso(*janela, teste, mesa);
            EXPECT_EQ(aberta.ditas, QStringList{c.pergunta ? pergunta : ArquivoOcupadoDito});
            EXPECT_EQ(mesa.messages().back().style, c.pergunta ? 308 : 48);
            EXPECT_EQ(janela->isVisible(), !c.pergunta);
            janela->unload();
        }
    }
}

// The file held only while the waybill reads its settings: asked as when
// every table meets it.
TEST_F(AberturaNoArquivoPreso, TheWaybillAsksAlsoWhenOnlyItsSettingsMetTheHeldFile) {
    FrmConhecimento janela;
    {
        const ComAGuardaDoPrograma guarda;
        const PresoAteOPrimeiroEncontro preso(teste);
        janela.showModeless();
    }
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages().back().style, 308);
    EXPECT_FALSE(janela.isVisible());
}
