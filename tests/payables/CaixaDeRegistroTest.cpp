/*
 * Drives the code boxes of the payables window, those of the title and those of its settlement
 * part, with typed keys and focus changes. Two tests walk the table Membros: for each row
 * preparaMembro clears the window and calls preparaAte, then a code is typed and text,
 * description, messages and focus are compared with the row. The window, the message log and the
 * session are shared by all rows of a test, so messages are counted from a size taken just before
 * each step. The other tests take single paths: registering a supplier, boxes waiting for the one
 * before them, and lookups narrowed by bank and agency.
 */
#include "Janela.h"

#include "registries/CaixaDeRegistro.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"

#include <functional>
#include <memory>

namespace {

// Declared ahead because preparaMembro takes it by reference inside the fixture, while its fields
// are defined only after it.
struct Membro;

class Caixas : public JanelaCPagar {
public:
    void SetUp() override {
        JanelaCPagar::SetUp();
        const db::Database& banco = teste.banco();
        // The bank box is described by abreviacao: the table expects "BB" there, not the full
        // name.
        pagar::grava(banco, "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
        pagar::grava(banco, "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}});
        // Bank and agency must match the two rows above, since the account is sought under the
        // codes standing in those boxes. Its description is the correntista.
        pagar::grava(banco, "ContaCorrente",
                     {{"codigo", "001"}, {"agencia", "12a"}, {"conta", "500-1"}, {"correntista", "Transportes Silva"}});
        pagar::grava(banco, "Historico", {{"Codigo", "004"}, {"Descricao", "Pagamento"}, {"Tipo", "D"}});
    }
    // The title filled up to the box before `caixa`, the settlement area open
    // for its boxes.
    void preparaAte(ui::TextBox* caixa) {
        const std::vector<ui::TextBox*> baixa = janelaDaBaixa();
        // Compares pointers, so the box itself decides which half is prepared, whatever text it
        // holds.
        const bool naBaixa = std::find(baixa.begin(), baixa.end(), caixa) != baixa.end();
        if (naBaixa) {
            // A hidden or disabled Qt widget does not take the focus, so the settlement part is
            // shown and enabled before any of its boxes is used.
            janela.ExibeBaixa(true);
            janela.Baixa->habilita(true);
            janela.Baixa->TxtPagamento->setText("12/02/2026");
            janela.Baixa->TxtAutorizaP->setText("001");
            janela.Baixa->TxtBanco->setText("001");
            janela.Baixa->TxtAgencia->setText("12a");
            janela.Baixa->TxtEmBanco->setText("100,00");
            return;
        }
        // The same values are set whichever title box is asked for, so that box may already hold a
        // code: asked for TxtFornecedor, it still ends with "00012". A test that needs it empty
        // clears it afterwards.
        janela.Cabecalho->TxtControle->setText("00001");
        janela.Cabecalho->TxtEmpresa->setText("001");
        janela.Cabecalho->TxtDocumento->setText("NF1");
        janela.Cabecalho->TxTTipoDoc->setText("001");
        janela.Cabecalho->TxtFornecedor->setText("00012");
        janela.Cabecalho->TxTGrupo->setText("0101");
    }
    // The member's box on a cleared window, ready for its code.
    CaixaDeRegistro& preparaMembro(const Membro& m);
    // The settlement boxes known to preparaAte. A settlement box added to Membros has to be added
    // here too, or it is taken for a title box and the settlement part is never opened for it.
    std::vector<ui::TextBox*> janelaDaBaixa() const {
        return {janela.Baixa->TxtAutorizaP, janela.Baixa->TxtBanco, janela.Baixa->TxtAgencia, janela.Baixa->TxtConta,
                janela.Baixa->TxtHistorico};
    }
};

// One row of the table: how to reach a box, and what a known and an unknown code must do in it.
// The typed codes are read as Latin-1, the description and the refusal as UTF-8, so accents belong
// only in the latter two.
struct Membro {
    // The code box, held by the window or by its settlement part.
    CaixaDeRegistro& (*membro)(FrmLancCPagar&);
    const char* digitado;
    // The code as stored, which the box must show after Enter: "12" becomes "00012" for a
    // supplier, while "12a" and "500-1" stay as typed.
    const char* completo;
    const char* descricao;
    // Object name of the box that has the focus after Enter on a known code.
    const char* proxima;
    // Must match no stored row, even once completed to full width.
    const char* desconhecido;
    const char* naoCadastrado;  // the refusal; the question adds " Deseja cadastrar?"
};

CaixaDeRegistro& Caixas::preparaMembro(const Membro& m) {
    CaixaDeRegistro& membro = m.membro(janela);
    // Clearing comes before preparaAte, which would otherwise lose what it filled in. The
    // reference taken above is used after the clearing, so the window must keep the same member
    // object.
    janela.LimpaCamposFoco();
    preparaAte(membro.caixa());
    return membro;
}

// Built before any test window exists, so each row holds a captureless lambda that picks the box
// out of the window it is handed.
const Membro Membros[] = {
    {[](FrmLancCPagar& j) -> CaixaDeRegistro& { return *j.Empresa; }, "1", "001", "Silva", "TxtDocumento", "9",
     "Atenção!!! Esta empresa não está cadastrada."},
    {[](FrmLancCPagar& j) -> CaixaDeRegistro& { return *j.TipoDoc; }, "1", "001", "Nota Fiscal", "TxtFornecedor", "9",
     "Atenção!!! Este tipo de documento não está cadastrado."},
    {[](FrmLancCPagar& j) -> CaixaDeRegistro& { return *j.Fornecedor; }, "12", "00012", "Pneus Sul", "TxTGrupo", "9",
     "Atenção!!! Este fornecedor não está cadastrado."},
    {[](FrmLancCPagar& j) -> CaixaDeRegistro& { return *j.Grupo; }, "101", "0101", "Pneus", "TxtAutoriza", "9",
     "Atenção!!! Esta conta não está cadastrada."},
    {[](FrmLancCPagar& j) -> CaixaDeRegistro& { return *j.Autoriza; }, "1", "001", "Carlos", "TxtObservacao", "9",
     "Atenção!!! Este autorizador não está cadastrado."},
    {[](FrmLancCPagar& j) -> CaixaDeRegistro& { return *j.Baixa->AutorizaP; }, "1", "001", "Carlos", "TxtJuros", "9",
     "Atenção!!! Este autorizador não está cadastrado."},
    {[](FrmLancCPagar& j) -> CaixaDeRegistro& { return *j.Baixa->Banco; }, "1", "001", "BB", "TxtAgencia", "9",
     "Atenção!!! Este banco não está cadastrado."},
    {[](FrmLancCPagar& j) -> CaixaDeRegistro& { return *j.Baixa->Agencia; }, "12a", "12a", "Centro", "TxtConta", "77",
     "Atenção!!! Esta agência não está cadastrada."},
    {[](FrmLancCPagar& j) -> CaixaDeRegistro& { return *j.Baixa->Conta; }, "500-1", "500-1", "Transportes Silva",
     "TxtEmBanco", "9-9", "Atenção!!! Esta conta não está cadastrada."},
    {[](FrmLancCPagar& j) -> CaixaDeRegistro& { return *j.Baixa->Historico; }, "4", "004", "Pagamento", "TxtDocumentoP",
     "9", "Atenção!!! Este histórico não está cadastrado."},
};

}  // namespace

TEST_F(Caixas, EveryCodeIsCompletedSoughtDescribedAndNeverLeftUnknown) {
    abre();
    for (const Membro& m : Membros) {
        CaixaDeRegistro& membro = preparaMembro(m);
        ui::TextBox* caixa = membro.caixa();
        SCOPED_TRACE(caixa->objectName().toStdString());

        // A known code, then Enter: completed, and the focus moves on, which shows its description.
        caixa->setFocus();
        // Keys go to whichever widget has the focus; without it the code would land in another
        // box. A failure here ends the test, leaving the later rows unrun.
        ASSERT_EQ(focado(), caixa->objectName());
        typing::type(QString::fromLatin1(m.digitado));
        typing::press(Qt::Key_Return);
        EXPECT_EQ(caixa->text(), m.completo);
        EXPECT_EQ(focado(), m.proxima);
        EXPECT_EQ(membro.descricao()->text(), QString::fromUtf8(m.descricao));

        // An unknown code is refused on leaving: emptied, description too, focus back.
        const std::size_t antes = mesa.messages().size();
        caixa->setFocus();
        caixa->clear();
        typing::type(QString::fromLatin1(m.desconhecido));
        // The box gone to must be on screen to take the focus, so it is chosen by which half of
        // the window is showing.
        janela.Baixa->TxtObservacaoOutros->isVisible() ? janela.Baixa->TxtObservacaoOutros->setFocus()
                                                       : janela.Cabecalho->TxtValor->setFocus();
        // Exactly one message more than before; it also guarantees that back() has something to
        // return.
        ASSERT_EQ(mesa.messages().size(), antes + 1);
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(m.naoCadastrado));
        EXPECT_EQ(mesa.messages().back().style, 16);
        EXPECT_TRUE(caixa->text().isEmpty());
        EXPECT_TRUE(membro.descricao()->text().isEmpty());
        EXPECT_EQ(focado(), caixa->objectName());

        // Enter on it asks to register it; No empties the box and keeps the focus.
        typing::type(QString::fromLatin1(m.desconhecido));
        // Queued before the key, because the question is answered while Enter is still being
        // handled.
        mesa.queueAnswer(ui::vbNo);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(m.naoCadastrado) + " Deseja cadastrar?");
        EXPECT_EQ(mesa.messages().back().style, 36);
        EXPECT_TRUE(caixa->text().isEmpty());
        EXPECT_EQ(focado(), caixa->objectName());
        EXPECT_TRUE(mesa.modalWindows().isEmpty());
    }
}

TEST_F(Caixas, AnUnknownSupplierRegisteredOnTheSpotTakesItsOwnCode) {
    abre();
    preparaAte(janela.Cabecalho->TxtFornecedor);
    // preparaAte left "00012" here, a code that is registered.
    janela.Cabecalho->TxtFornecedor->clear();
    janela.Cabecalho->TxtFornecedor->setFocus();
    typing::type("77");
    mesa.queueAnswer(ui::vbYes);
    // Plays the clerk in the supplier window: stores the supplier and leaves its code in the
    // session. The box then takes "00013" from there in place of the typed "77".
    mesa.onModal("FrmFornecedor", [this](ui::Form&) {
        // A code left from an earlier choice would be taken for the new supplier, so the session
        // must be empty when the window opens.
        EXPECT_TRUE(Sessao().CodigoSelecionadoFornecedor.isEmpty());
        pagar::grava(teste.banco(), "Fornecedores", {{"Codigo", "00013"}, {"Fantasia", "Freios Norte"}});
        Sessao().CodigoSelecionadoFornecedor = "00013";
    });
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.modalWindows(), QStringList{"FrmFornecedor"});
    EXPECT_EQ(janela.Cabecalho->TxtFornecedor->text(), "00013");
    EXPECT_EQ(janela.Cabecalho->LblDescFornecedor->text(), "Freios Norte");
    EXPECT_EQ(focado(), "TxTGrupo");
}

TEST_F(Caixas, ABoxWaitsForTheOneBeforeItAndSoDoesItsButtonButTheCompanys) {
    abre();
    janela.Cabecalho->TxtEmpresa->setText("001");
    janela.Cabecalho->TxtDocumento->setText("NF1");
    janela.Cabecalho->TxTTipoDoc->setText("001");
    // Supplier and group are both empty; the focus falls back to the supplier, the earlier of the
    // two, and not just to the box directly before.
    janela.Cabecalho->TxtAutoriza->setFocus();
    EXPECT_EQ(focado(), "TxtFornecedor");

    janela.Cabecalho->TxTTipoDoc->clear();
    // With the type emptied, the supplier's button sends the focus there and opens no search.
    janela.CmdFornecedor->click();
    EXPECT_EQ(focado(), "TxTTipoDoc");
    EXPECT_TRUE(mesa.modalWindows().isEmpty());

    // The company's button opens its search even with the title number empty.
    janela.Cabecalho->TxtControle->clear();
    janela.CmdEmpresa->click();
    EXPECT_EQ(mesa.modalWindows(), QStringList{"PesquisaEmpresa"});
}

TEST_F(Caixas, TheAgencyAndAccountLookupsListThoseOfTheBankAndAgencyAbove) {
    abre();
    janela.Baixa->TxtBanco->setText("001");
    janela.Baixa->TxtAgencia->setText("12a");
    QString bancoNaPesquisa, agenciaNaPesquisa;
    // The codes are copied while the lookup is open, since that is when it reads them. The locals
    // are captured by reference, which holds because the handler runs inside Click below.
    mesa.onModal("PesquisaConta", [&](ui::Form&) {
        bancoNaPesquisa = Sessao().CodigoSelecionadoBanco;
        agenciaNaPesquisa = Sessao().CodigoSelecionadoAgencia;
        Sessao().CodigoSelecionadoContaCorrente = "500-1";
    });
    janela.Baixa->Conta->Click();
    EXPECT_EQ(bancoNaPesquisa, "001");
    EXPECT_EQ(agenciaNaPesquisa, "12a");
    EXPECT_EQ(janela.Baixa->TxtConta->text(), "500-1");
    EXPECT_EQ(janela.Baixa->LblDescConta->text(), "Transportes Silva");
}

// While another desk holds the file a code cannot be sought: the box says the
// file is busy, asks nothing and keeps the code as typed, never calling it not
// registered; once the file is free Enter finds it and shows its description.
// The title's boxes and the settlement's alike.
TEST_F(Caixas, ACodeSoughtInAFileAnotherDeskHoldsIsNeverNotRegistered) {
    abre();
    const QString ocupado = "Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.";
    for (const Membro& m : Membros) {
        CaixaDeRegistro& membro = preparaMembro(m);
        ui::TextBox* caixa = membro.caixa();
        SCOPED_TRACE(caixa->objectName().toStdString());
        caixa->setFocus();
        ASSERT_EQ(focado(), caixa->objectName());
        caixa->clear();
        typing::type(QString::fromLatin1(m.digitado));
        const std::size_t antes = mesa.messages().size();
        {
            // A second connection takes the exclusive lock. It lasts through both Enter and the
            // leaving of the box, and is rolled back before the second attempt.
            db::Database outra = teste.outraEstacao();
            outra.execute("BEGIN EXCLUSIVE");
            typing::press(Qt::Key_Return);
            janela.Baixa->TxtObservacaoOutros->isVisible() ? janela.Baixa->TxtObservacaoOutros->setFocus()
                                                           : janela.Cabecalho->TxtValor->setFocus();
            outra.execute("ROLLBACK");
        }
        // One message for Enter and one for leaving the box: both seek the code.
        EXPECT_EQ(mesa.messageTexts().mid(int(antes)), (QStringList{ocupado, ocupado}));
        EXPECT_EQ(caixa->text(), m.digitado);
        // codigo() gives the completed code, "001", while the box still shows the "1" that was
        // typed.
        EXPECT_EQ(membro.codigo(), m.completo);
        EXPECT_TRUE(mesa.modalWindows().isEmpty());

        const std::size_t livre = mesa.messages().size();
        caixa->setFocus();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(mesa.messageTexts().mid(int(livre)), QStringList());
        EXPECT_EQ(caixa->text(), m.completo);
        EXPECT_EQ(membro.descricao()->text(), QString::fromUtf8(m.descricao));
        EXPECT_EQ(focado(), m.proxima);
    }
}
