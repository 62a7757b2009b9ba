/*
 * Builds the list of write commands that a sweep over the program's windows runs, one
 * EscritaVarrida per command. An entry pairs a name with a preparation, which stores the rows the
 * command needs, opens the window, fills it and returns the button still to be pressed, and with a
 * script that queues the answers that press will ask for. The preparations build on one another: a
 * change or delete usually runs the steps of the new entry, presses its button and shows the
 * stored entry again. They share the session object, the keyboard focus and the scripted desktop's
 * queue of answers, so answers and dialog handlers are set before the call that opens the
 * question. The windows must be registered before any is created by name, which escritasVarridas
 * does first.
 */
#include "CadaJanela.h"
#include "CadastrosDaViagem.h"
#include "Clique.h"
#include "JanelasNumeradas.h"
#include "Linhas.h"
#include "Typing.h"
#include "Varredura.h"
#include "../banking/Contas.h"
#include "../payables/Baixas.h"

#include "app/janelas/TodasAsJanelas.h"
#include "banking/FrmBaixaDepC.h"
#include "banking/FrmLancCCorrente.h"
#include "cheques/FrmBaixaCheque.h"
#include "cheques/FrmImpChequeA.h"
#include "contacts/FrmMovOcorencia.h"
#include "core/Session.h"
#include "fleet/FrmAbastecimento.h"
#include "fleet/FrmFechaManutencao.h"
#include "fleet/FrmManutencao.h"
#include "fleet/FrmVeiculoT.h"
#include "payables/FrmLancCPagar.h"
#include "payables/FrmLancCPagarS.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageStyle.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "receivables/FrmBaixaNota.h"
#include "receivables/FrmFatura.h"
#include "receivables/FrmManutencaoNota.h"
#include "receivables/PesquisaNota.h"
#include "transport/FrmAprovacao.h"
#include "transport/FrmBaixaCartaFrete.h"
#include "transport/FrmBaixaConhecimento.h"
#include "transport/FrmCartaFrete.h"
#include "transport/FrmConhecimento.h"
#include "transport/FrmOrcamento.h"
#include "transport/FrmOrdemCarregamento.h"
#include "workshop/FrmAcertoEstoque.h"
#include "workshop/FrmEntradaProduto.h"
#include "workshop/FrmItemEntrada.h"
#include "workshop/FrmEstoque.h"
#include "workshop/FrmFechaOS.h"
#include "workshop/FrmOS.h"
#include "workshop/FrmPreco.h"
#include "workshop/FrmSistema.h"

#include <QDate>

#include <stdexcept>

namespace {

// A command of a numbered window opened over its entry 5: a new entry under
// the number proposed, or the entry shown changed or deleted, its question
// answered Yes.
EscritaVarrida daNumerada(const JanelaNumerada& j, Escrita escrita) {
    // Both closures keep a reference to the numbered window's description, not a copy, and run
    // long after this function has returned. The description must therefore live as long as the
    // entry does; escritasVarridas holds the descriptions in a static vector for that. The Yes of
    // a delete is queued after whatever the window's own aoGravar queues.
    const auto respostas = [&j, escrita](ui::Form& janela, ui::ScriptedDesktop& mesa) {
        if (j.aoGravar) j.aoGravar(janela, mesa);
        if (escrita == Escrita::Excluir) mesa.queueAnswer(ui::vbYes);
    };
    // On failure this returns null and leaves `janela` untouched, because the window still belongs
    // to the local `aberta` and goes with it. On success the window is moved out at the end, so
    // the button returned stays alive for as long as the caller keeps `janela`.
    const auto prepara = [&j, escrita](BancoDeTeste& teste, ui::ScriptedDesktop& mesa,
                         std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
        NumeradaAberta aberta(j, teste);
        if (!aberta.janela->load() || !typing::showActive(*aberta.janela)) return nullptr;
        if (escrita == Escrita::Gravar) {
            // The answer has to be waiting before the focus moves below, since leaving the entry
            // shown is what may bring up the question about discarding it. The focus goes to
            // another box first because setFocus on a box that already has it does nothing; this
            // way the code box is truly entered, then emptied and confirmed by Enter.
            if (j.perguntaAoDescartar) mesa.queueAnswer(ui::vbYes);
            aberta.controle(j.caixaMudada).setFocus();
            aberta.codigo().setFocus();
            aberta.codigo().clear();
            typing::press(Qt::Key_Return);
        } else {
            // A change or a delete works on an entry that exists, so its number is typed and the
            // entry shown, where a new entry leaves the code box empty.
            aberta.digitaONumero();
        }
        // A delete needs nothing filled. For a change the whole entry is filled first and the one
        // box altered afterwards, so that the text Mudada is the last thing written there; in the
        // reverse order the filling could put the old text back.
        if (escrita != Escrita::Excluir) aberta.preencheAEntrada();
        if (escrita == Escrita::Alterar) aberta.controle(j.caixaMudada).setProperty("text", QStringLiteral("Mudada"));
        // After this move `aberta.janela` is empty, so the button has to be looked up through
        // `janela`.
        janela = std::move(aberta.janela);
        return janela->findChild<ui::CommandButton*>(QString::fromLatin1(nomeDa(escrita)));
    };
    // The text nomeDa gives serves twice: as the second half of the entry's name and as the object
    // name by which the button is found. The initialisers go by position, so a member put ahead of
    // these in EscritaVarrida would shift the last one, `true`, to another field.
    return {j.nome + QLatin1Char(' ') + QString::fromLatin1(nomeDa(escrita)), prepara, respostas, true};
}

// The boxes of a window filled as a clerk fills them.
void preenche(ui::Form& janela, const std::vector<std::pair<QString, QString>>& caixas) {
    // Boxes are written in the order listed, and a box may be listed more than once, the last text
    // staying. Writing through the "text" property lets one list hold text boxes and labels alike.
    // The focus does not move and no key is sent, so a handler that waits for Enter or for the box
    // to be left does not run; callers that depend on one call it themselves.
    for (const auto& [caixa, texto] : caixas) {
        auto* controle = janela.findChild<QWidget*>(caixa);
        // A misspelt name stops the preparation with the name in the message, where the null
        // pointer would otherwise be dereferenced on the next line.
        if (!controle) throw std::logic_error(caixa.toStdString() + " is no control of the window");
        controle->setProperty("text", texto);
    }
}

// Opens the window registered under `nome`, fills it and hands back its CmdGravar, which belongs
// to the window now held in `janela`. Null means that the window closed itself on loading, did not
// become active or has no such button. `janela` is replaced even then, so callers may still
// dereference it after a null result, as the cheque preparations do.
ui::CommandButton* abreEPreenche(std::unique_ptr<ui::Form>& janela, const QString& nome,
                                 const std::vector<std::pair<QString, QString>>& caixas) {
    janela = ui::createForm(nome);
    // load() comes first and the test stops there when it fails: a window that closed itself is
    // not shown.
    if (!janela->load() || !typing::showActive(*janela)) return nullptr;
    preenche(*janela, caixas);
    return janela->findChild<ui::CommandButton*>(QStringLiteral("CmdGravar"));
}

// These rows are shared by the cheque and the direct payable. Their codes and short names are
// typed again as literal text in the boxes of those windows (001 and Silva here), so a change in a
// row has to be repeated in the lists that fill the boxes.
const std::pair<QString, QVariantMap> EmpresaSilva{
    "Empresa", {{"Codigo", "001"}, {"Empresa", "Transportes Silva Ltda"}, {"Abreviacao", "Silva"}}};
// Stored for the two windows that type 0101 into TxTGrupo and Pneus into its label. The key is
// text with its leading zero; 101 would be another key.
const std::pair<QString, QVariantMap> ContaPneus{
    "PlanoConta", {{"Codigo", "0101"}, {"Descricao", "Pneus"}, {"Tipo", "D"}, {"Nivel", 1}}};
// Authoriser 001, whose code and name the direct payable types into TxtAutoriza and
// LblDescAutoriza. The cheque window gets the row as well, though no box of it is filled from
// here.
const std::pair<QString, QVariantMap> AutorizadorCarlos{"Autorizacao", {{"Codigo", "001"}, {"Nome", "Carlos"}}};
const std::pair<QString, QVariantMap> FornecedorPneusSul{
    "Fornecedores", {{"Codigo", "00012"}, {"Fornecedor", "Pneus Sul Ltda"}, {"Fantasia", "Pneus Sul"}}};

// A cheque typed whole, Gravar offered, the payee typed last: the focus is
// in it, the bank's box left behind, whose lookup offers Limpar as the
// clerk's Enter there does.
ui::CommandButton* comOFocoNoNominal(ui::Form& janela, ui::CommandButton* gravar) {
    // A null button is passed on untouched, so a window that did not open is reported by the
    // caller's caller and not by a crash here. The button is enabled by hand because the boxes
    // were filled through their properties, without the keys that would have offered it.
    if (!gravar) return nullptr;
    gravar->setEnabled(true);
    janela.findChild<ui::TextBox*>(QStringLiteral("TxtNominal"))->setFocus();
    return gravar;
}

// Cheque 000123 of 150,50 on account 500-1 typed whole, to be issued.
ui::CommandButton* chequeDigitado(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela) {
    // The rows go in before the window is created, so that they are there for whatever it reads
    // while loading. The braces build one list of table and fields from the shared rows and the
    // ones written in place, and the loop stores them in that order. The amounts are Brazilian
    // text: 1.000,00 is one thousand, well above the cheque of 150,50.
    for (const auto& [tabela, campos] :
         {EmpresaSilva, ContaPneus, AutorizadorCarlos,
          std::pair<QString, QVariantMap>{"Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}}},
          std::pair<QString, QVariantMap>{
              "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}, {"cidade", "Porto Alegre"}}},
          std::pair<QString, QVariantMap>{
              "ContaCorrente", {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "12a"}, {"descagencia", "Centro"},
                                {"conta", "500-1"}, {"correntista", "Transportes Silva"}, {"saldoatual", "1.000,00"},
                                {"totaldebito", "0,00"}, {"balancofinal", true}}}})
        grava(teste.banco(), tabela, campos);
    // TxtConta stands twice in the list: emptied first, then given 500-1 once bank and agency are
    // in. That works because the list is a vector of pairs filled in order; a map keyed by the
    // box's name would keep one of the two.
    ui::CommandButton* botao = abreEPreenche(
        janela, QStringLiteral("FrmImpChequeA"),
        {{"TxtConta", ""}, {"TxtBanco", "001"}, {"LblDescBanco", "BB"}, {"TxtAgencia", "12a"},
         {"LblDescAgencia", "Centro"}, {"TxtConta", "500-1"}, {"LblDescConta", "Transportes Silva"},
         {"TxtCheque", "000123"}, {"TxtData", "20/03/2027"}, {"TxtValor", "150,50"}, {"TxtEmpresa", "001"},
         {"LblDescEmpresa", "Silva"}, {"TxTGrupo", "0101"}, {"LblDescGrupo", "Pneus"},
         {"TxtNominal", "Pneus Sul Ltda"}});
    return comOFocoNoNominal(*janela, botao);
}

// Loose cheque 000555 of 150,50 on bank 001 typed whole, to be stored.
ui::CommandButton* chequeAvulsoDigitado(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    // A loose cheque names its bank and no agency or account, so the one bank row is all it needs,
    // against the six tables of the cheque issued on an account.
    grava(teste.banco(), "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
    ui::CommandButton* botao = abreEPreenche(janela, QStringLiteral("FrmImpChequeAV"),
                                             {{"TxtBanco", "001"}, {"LblDescBanco", "BB"}, {"TxtCheque", "000555"},
                                              {"TxtData", "20/03/2027"}, {"TxtValor", "150,50"},
                                              {"TxtNominal", "Pneus Sul Ltda"}});
    return comOFocoNoNominal(*janela, botao);
}

// Writes of windows that are not numbered, each with a whole entry: the
// bill a maintenance note hands to the direct payables, a cheque issued
// on its own and a loose cheque.
std::vector<EscritaVarrida> escritasAvulsas() {
    return {
        {"FrmLancCPDireto CmdGravar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
             for (const auto& [tabela, campos] :
                  {EmpresaSilva, ContaPneus, AutorizadorCarlos, FornecedorPneusSul,
                   std::pair<QString, QVariantMap>{"TipoDocumento", {{"Codigo", "001"}, {"Descricao", "Nota Fiscal"}}}})
                 grava(teste.banco(), tabela, campos);
             // The session is how the maintenance window hands its bill over, so both fields are
             // set before the window is created. The note carries number NF321, supplier 00012,
             // the date 10/12/2026 and 1.234,50, the comma in "1234,5" being the decimal mark. The
             // filling further down types none of these four, only what the handed note does not
             // bring.
             Sessao().OrigemChamada = QStringLiteral("ManutencaoVeiculo");
             Sessao().NotaAPagarEntregue = {"NF321", "00012", "Pneus Sul", QDate(2026, 12, 10),
                                            Currency::parse("1234,5").value()};
             ui::CommandButton* botao =
                 abreEPreenche(janela, QStringLiteral("FrmLancCPDireto"),
                               {{"TxtEmpresa", "001"}, {"LblDescEmpresa", "Silva"}, {"TxTTipoDoc", "001"},
                                {"LblDescTipoDoc", "Nota Fiscal"}, {"TxTGrupo", "0101"}, {"LblDescGrupo", "Pneus"},
                                {"TxtAutoriza", "001"}, {"LblDescAutoriza", "Carlos"},
                                {"TxtObservacao", "Oficina Central"}, {"TxtVencimento", "10/01/2027"}});
             // The session outlives this window and is shared with the other entries, so the
             // origin is cleared as soon as the window is open and filled. The press of the button
             // comes after the preparation returns and thus finds the origin empty.
             Sessao().OrigemChamada.clear();
             return botao;
         },
         // No customer-ledger entry.
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); }},
        {"FrmImpChequeA CmdGravar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
             // An adapter: chequeDigitado asks nothing while it prepares and so takes no desktop,
             // while a preparation is called with one.
             return chequeDigitado(teste, janela);
         },
         // The print questions: nothing printed, no customer-ledger entry.
         [](ui::Form&, ui::ScriptedDesktop& mesa) {
             // Five refusals are queued for one press. chequeEmitidoMostrado queues the same five
             // before the press it makes itself, so the two counts have to change together if the
             // window comes to ask more or fewer questions.
             for (int i = 0; i < 5; ++i) mesa.queueAnswer(ui::vbNo);
         }},
        {"FrmImpChequeAV CmdGravar", chequeAvulsoDigitado,
         // Nothing printed.
         [](ui::Form&, ui::ScriptedDesktop& mesa) {
             for (int i = 0; i < 3; ++i) mesa.queueAnswer(ui::vbNo);
         }},
    };
}

// Title 00001 of 100,00 to pay, shown in the entry window.
FrmLancCPagar& tituloMostrado(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela) {
    // The title needs its companion records, so cadastros runs before titulo, and both before the
    // window opens.
    baixas::cadastros(teste.banco());
    baixas::titulo(teste.banco(), "00001", "100,00");
    // The window is made as its own class so that a typed reference can be taken before ownership
    // passes to the base pointer in `janela`. The reference returned is valid only while `janela`
    // keeps this window.
    auto titulos = std::make_unique<FrmLancCPagar>();
    FrmLancCPagar& mostrado = *titulos;
    janela = std::move(titulos);
    mostrado.showModeless();
    // The function returns a reference and has no null to give, so a window that does not show is
    // reported by an exception.
    if (!typing::showActive(mostrado)) throw std::logic_error("the payables window does not show");
    // Setting the text sends no event, so the handler that runs when the box is left is called
    // directly; it is what fetches title 00001 and shows it.
    mostrado.Cabecalho->TxtControle->setText("00001");
    mostrado.TxtControle_LostFocus();
    return mostrado;
}

// Its settlement typed after the first press of Baixar: paid in cash today, authorised by 001.
void baixaDigitada(FrmLancCPagar& titulos) {
    // CmdBaixar works in two presses: this first one opens the settlement boxes, and the second,
    // left to the caller, writes what is typed into them. The boxes therefore cannot be filled
    // before this line.
    titulos.CmdBaixar_Click();
    titulos.Baixa->TxtPagamento->setText(br::formatDate(Clock::today()));
    titulos.Baixa->TxtAutorizaP->setText("001");
    titulos.Baixa->LblDescAutorizaP->setText("Carlos");
    // The cash covers the title in full, 100 against 100,00. The signal is emitted by hand because
    // setText leaves the focus where it is, and the window has to work out the payment before the
    // second press.
    titulos.Baixa->TxtEmDinheiro->setText("100");
    emit titulos.Baixa->TxtEmDinheiro->lostFocus();
}

// Customer 0001's notes 000001 of 100,00 and 000002 of 50,00, both still to
// fall due, picked for settlement and paid in money today by authoriser 003.
ui::CommandButton* notasParaBaixar(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) {
    const db::Database& banco = teste.banco();
    // With interest at zero and both notes falling due ten days from today, nothing is added to
    // them. What has to be paid is 100,00 + 50,00 = 150,00, the sum typed into TxtDinheiro further
    // down. Due dates counted from the clock keep this true on whatever day the sweep runs.
    grava(banco, "Parametros", {{"Juros", 0}});
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Transportes Lima"}, {"Cidade", "Curitiba"}});
    grava(banco, "Autorizacao", {{"codigo", "003"}, {"nome", "Gerente"}});
    for (const auto& [codigo, valor] : {std::pair{"000001", "100,00"}, std::pair{"000002", "50,00"}})
        grava(banco, "Nota",
              {{"Codigo", codigo}, {"Cliente", "0001"}, {"Vencimento", Clock::today().addDays(10)},
               {"Valor", QVariant::fromValue(*Currency::parse(valor))}, {"Baixado", "N"}});
    auto notas = std::make_unique<FrmBaixaNota>();
    FrmBaixaNota& baixa = *notas;
    janela = std::move(notas);
    baixa.showModeless();
    if (!typing::showActive(baixa)) return nullptr;
    // Enter goes to the control with the focus, so the box is focused before its text is set. The
    // short 1 stands for customer 0001.
    baixa.TxtCliente->setFocus();
    baixa.TxtCliente->setText("1");
    typing::press(Qt::Key_Return);
    // The search opens inside CmdSelecionaNota_Click and holds that call until it is done, so the
    // handler and the No after it are set first. The handler selects all the rows and picks them
    // with one double click, which brings both notes in together; the No then ends the picking.
    mesa.onModal("PesquisaNota", [](ui::Form& f) {
        auto& lista = static_cast<PesquisaNota&>(f);
        for (int i = 0; i < lista.LstDados->count(); ++i) lista.LstDados->item(i)->setSelected(true);
        lista.LstDados_DblClick();
    });
    // No more notes to pick.
    mesa.queueAnswer(ui::vbNo);
    baixa.CmdSelecionaNota_Click();
    // The order follows the window: notes picked, settlement opened, then the means of payment.
    // ChkDinheiro is clicked and not merely checked, so that its click handler runs as well.
    // CalculaTotais is called last because the texts before it were set without leaving a box.
    baixa.CmdEfetuarBaixa_Click();
    baixa.ChkDinheiro->click();
    baixa.TxtDinheiro->setText("150,00");
    baixa.TxtData->setText(br::formatDate(Clock::today()));
    baixa.TxtAutoriza->setText("003");
    baixa.CalculaTotais();
    return baixa.CmdBaixar;
}

// Title 00001 of 100,00 of a group the bank window settles, shown there.
FrmLancCPagarS& tituloNoBanco(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela) {
    // The title is first stored as the other payables window uses it and then moved to group 0201.
    // The UPDATE has no WHERE and so moves all the rows of ContaPagar. It has to run before the
    // window is opened and the title read, or the title would be shown with its former group.
    baixas::cadastros(teste.banco());
    grava(teste.banco(), "GrupoF", {{"Codigo", "0201"}, {"Descricao", "Manutencao"}, {"Tipo", "D"}});
    baixas::titulo(teste.banco(), "00001", "100,00");
    teste.banco().execute("UPDATE ContaPagar SET Grupo = '0201', DescGrupo = 'Manutencao'");
    auto titulos = std::make_unique<FrmLancCPagarS>();
    FrmLancCPagarS& mostrado = *titulos;
    janela = std::move(titulos);
    mostrado.showModeless();
    if (!typing::showActive(mostrado)) throw std::logic_error("the bank payables window does not show");
    // This window shows the title on Enter, where the other payables window does so when the box
    // is left. The key handler is called directly with the Enter code, after the focus and the
    // text are in place.
    mostrado.Cabecalho->TxtControle->setFocus();
    mostrado.Cabecalho->TxtControle->setText("00001");
    int enter = ui::vbKeyReturn;
    mostrado.TxtControle_KeyPress(enter);
    return mostrado;
}

// Its settlement from the account typed after the first press of Baixar:
// today, 10,00 of interest, cheque 161201 of history 001, authorised by 001.
void baixaNoBancoDigitada(FrmLancCPagarS& titulos) {
    // The first press opens the settlement boxes, as in the cash settlement, but the write belongs
    // to a second button, CmdBaixar2. Interest of 10 on a title of 100,00 is typed and its leaving
    // handler called at once, before the remaining boxes, so that the amounts are worked out with
    // it.
    titulos.CmdBaixar_Click();
    titulos.Baixa->TxtPagamento->setText(br::formatDate(Clock::today()));
    titulos.Baixa->TxtJuros->setText("10");
    titulos.Baixa->TxtJuros_LostFocus();
    titulos.Baixa->TxtAutorizaP->setText("001");
    titulos.Baixa->LblDescAutorizaP->setText("Carlos");
    titulos.Baixa->TxtHistorico->setText("001");
    titulos.Baixa->LblDescHistorico->setText("CHEQUE");
    titulos.Baixa->TxtDocumentoP->setText("161201");
}

// Settlements and their reversals, each of a whole entry: the title paid, and
// the payment undone; the customer's notes settled.
std::vector<EscritaVarrida> baixasEExtornos() {
    return {
        {"FrmBaixaNota CmdBaixar", notasParaBaixar, [](ui::Form&, ui::ScriptedDesktop&) {}},
        {"FrmLancCPagarS CmdBaixar2",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             // Preparation and script split the work at the press: up to here the settlement is
             // typed but not written, and the Yes queued by the script belongs to the press of the
             // button returned.
             FrmLancCPagarS& titulos = tituloNoBanco(teste, janela);
             baixaNoBancoDigitada(titulos);
             return titulos.CmdBaixar2;
         },
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbYes); }},
        {"FrmLancCPagarS CmdExtorna",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             // There must be a payment before it can be undone, so the preparation makes the
             // settlement itself. Its Yes is queued and used up by CmdBaixar2_Click here; the Yes
             // for the reversal comes from the script, just before the press that is swept. Title
             // 00001 is then typed again, so that the window shows it as paid and its reversal can
             // be pressed.
             FrmLancCPagarS& titulos = tituloNoBanco(teste, janela);
             baixaNoBancoDigitada(titulos);
             mesa.queueAnswer(ui::vbYes);
             titulos.CmdBaixar2_Click();
             titulos.Cabecalho->TxtControle->setFocus();
             titulos.Cabecalho->TxtControle->setText("00001");
             int enter = ui::vbKeyReturn;
             titulos.TxtControle_KeyPress(enter);
             return titulos.CmdExtorna;
         },
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbYes); }},
        {"FrmLancCPagar CmdBaixar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             // The button returned is the same CmdBaixar that baixaDigitada has already pressed
             // once; the sweep's press is the second one, which writes.
             FrmLancCPagar& titulos = tituloMostrado(teste, janela);
             baixaDigitada(titulos);
             return titulos.CmdBaixar;
         },
         // Confirmed; the receipt's question takes its default, No, so that a
         // press that ended before it leaves no answer for the next one.
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbYes); }},
        {"FrmLancCPagar CmdExtornar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmLancCPagar& titulos = tituloMostrado(teste, janela);
             baixaDigitada(titulos);
             // Two answers, in the order the questions come: Yes to the settlement, No to the
             // receipt. Here the press is known to go through, so the second is given outright,
             // unlike in the script of the settlement's own entry. Both are spent before the title
             // is shown again for its reversal.
             mesa.queueAnswer(ui::vbYes);
             mesa.queueAnswer(ui::vbNo);
             titulos.CmdBaixar_Click();
             titulos.Cabecalho->TxtControle->setText("00001");
             titulos.TxtControle_LostFocus();
             return titulos.CmdExtornar;
         },
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbYes); }},
    };
}

// A window of that class made and shown, into `janela`.
template <class Janela>
Janela& mostrada(std::unique_ptr<ui::Form>& janela) {
    // This builds the class directly and needs no registration by name, and it gives back a typed
    // reference, so the callers can reach the window's own boxes. A window that does not become
    // active raises an exception; mostradaPeloNome and abreEPreenche, which go by name, return
    // null for that.
    auto nova = std::make_unique<Janela>();
    Janela& mostrada = *nova;
    janela = std::move(nova);
    mostrada.showModeless();
    if (!typing::showActive(mostrada)) throw std::logic_error("the window does not show");
    return mostrada;
}

// A box typed into and confirmed by Enter, as a clerk does.
void digitaComEnter(QWidget* caixa, const QString& texto) {
    // The keys are sent to whatever has the focus, so the focus comes first, and it takes effect
    // only if the window is the active one. Nothing is cleared: over a box that may already hold
    // text, callers clear it themselves beforehand. What happens on Enter, from completing 7 to
    // 0007 to moving on to the next box, is the window's own doing.
    caixa->setFocus();
    typing::type(texto);
    typing::press(Qt::Key_Return);
}

// Customer 0007's contact of kind 001 on 01/12/2026, shown by its key.
FrmMovOcorencia& contatoMostrado(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, bool guardado) {
    // Customer and contact kind are stored in both cases; the contact itself is stored only when
    // `guardado` is set. The same three keys are then typed either way, so the lookup finds the
    // contact and shows it, or finds nothing and leaves the window at a new one. The short forms
    // 7, 1 and 01122026 stand for 0007, 001 and 01/12/2026.
    grava(teste.banco(), "Clientes", {{"Codigo", "0007"}, {"Nome", "Transportes Norte"}});
    grava(teste.banco(), "TipoContato", {{"Codigo", "001"}, {"Descricao", "Visita"}});
    if (guardado)
        grava(teste.banco(), "MovOcorrencia",
              {{"cliente", "0007"}, {"ocorrencia", "001"}, {"data", QDate(2026, 12, 1)}, {"parecersuperior", "Conversa"},
               {"dataproximo", QDate(2026, 12, 5)}, {"feito", false}});
    auto& contato = mostrada<FrmMovOcorencia>(janela);
    digitaComEnter(contato.TxtCodigo, "7");
    digitaComEnter(contato.TxtOcorencia, "1");
    digitaComEnter(contato.TxtData, "01122026");
    return contato;
}

// Product 00000001 with no stock record, and 00000002 with one of 4 on hand.
FrmEstoque& estoqueMostrado(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, const char* codigo) {
    for (const auto& [produto, nome] : {std::pair{"00000001", "Vela"}, std::pair{"00000002", "Lona"}})
        grava(teste.banco(), "Produto",
              {{"Codigo", produto}, {"Produto", nome}, {"Fornecedor", "00012"}, {"DescFornecedor", "Auto Peças"},
               {"Grupo", "001"}, {"DescGrupo", "Motor"}, {"SubGrupo", "002"}, {"DescSubGrupo", "Velas"},
               {"Marca", "7"}, {"DescMarca", "Bosch"}, {"Embalagem", "UN"}, {"DescEmbalagem", "Unidade"},
               {"Sistema", false}});
    // Only product 00000002 gets a stock record. The code typed thus decides the case: 1 shows a
    // product whose record can be saved as new, 2 shows a record that can be changed or deleted.
    grava(teste.banco(), "EstoqueAtual",
          {{"Codigo", "00000002"}, {"Produto", "Lona"}, {"Atual", 4}, {"Minimo", 2}, {"Maximo", 8}});
    auto& estoque = mostrada<FrmEstoque>(janela);
    digitaComEnter(estoque.TxtCodigo, QString::fromLatin1(codigo));
    return estoque;
}

// The stock record of product `codigo` shown, new limits typed over it.
FrmEstoque& limitesDigitados(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, const char* codigo,
                             const char* minimo, const char* maximo) {
    // The limits typed differ from the stored ones, so that a change really writes something: the
    // sweep puts 3 and 9 over the 2 and 8 of product 00000002, and gives product 00000001, which
    // has no record, its first limits of 1 and 5.
    FrmEstoque& estoque = estoqueMostrado(teste, janela, codigo);
    estoque.TxtMinimo->setText(QString::fromLatin1(minimo));
    estoque.TxtMaximo->setText(QString::fromLatin1(maximo));
    return estoque;
}

// Waybill 00012 of 300 kg to settle, its balance paid at supplier 00001.
ui::CommandButton* saldoDoConhecimento(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    // The amounts are stored as Currency values and the dates as QDate, not as Brazilian text, so
    // no parsing stands between these rows and the window. Baixado is N because a waybill already
    // settled could not be settled again.
    grava(teste.banco(), "Fornecedores",
          {{"Codigo", "00001"}, {"Fornecedor", "Posto Rodovia Ltda"}, {"Fantasia", "Posto Rodovia"}});
    grava(teste.banco(), "Conhecimento",
          {{"Conhecimento", "00012"}, {"Data", QDate(2026, 3, 5)}, {"Remetente", "0001"},
           {"DescRemetente", "Ana Souza"}, {"Quantidade", QVariant::fromValue(Currency::fromUnits(300))},
           {"Valor", QVariant::fromValue(Currency::fromUnits(700))},
           {"Tolerancia", QVariant::fromValue(Currency::fromUnits(1))},
           {"FreteMotorista", QVariant::fromValue(Currency::fromUnits(150))},
           {"Adiantamento", QVariant::fromValue(Currency::fromUnits(10))}, {"Baixado", "N"}});
    auto& baixa = mostrada<FrmBaixaConhecimento>(janela);
    digitaComEnter(baixa.TxtConhecimento, "12");
    // The settlement boxes come into use with this press, so the supplier and all that follows are
    // typed after it. The dates are in sequence: the waybill of 05/03, the arrival on 08/03, the
    // papers exchanged on 09/03.
    baixa.CmdBaixaSD_Click();
    digitaComEnter(baixa.TxtFornecedor, "1");
    baixa.TxtDataTroca->setText("09/03/2026");
    baixa.TxtDataChegada->setText("08/03/2026");
    // From here the focus is what drives the window: moving to the next box makes the previous one
    // lose it, and its handler then works with the text just set. 280 kg arriving out of 300 make
    // a shortage of 20 against a tolerance of 1. Each option is checked while the box before it
    // still has the focus, so whatever leaving that box computes already sees the choice. The last
    // move, to TxtSaldo, closes the adjustment of 5.
    baixa.TxtPesoChegada->setFocus();
    baixa.TxtPesoChegada->setText("280");
    baixa.TxtFalta->setFocus();
    baixa.OptIntegral->setChecked(true);
    baixa.TxtDescQuebra->setFocus();
    baixa.OptMais->setChecked(true);
    baixa.TxtAjuste->setFocus();
    baixa.TxtAjuste->setText("5");
    baixa.TxtSaldo->setFocus();
    return baixa.CmdBaixar;
}

// Freight letter 000012 of 300 kg to settle, its balance paid at supplier 00001.
ui::CommandButton* saldoDaCarta(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    // Wraps whole units as Currency in a QVariant, the form in which the rows carry money and
    // weights.
    const auto valor = [](int unidades) { return QVariant::fromValue(Currency::fromUnits(unidades)); };
    grava(teste.banco(), "Fornecedores",
          {{"Codigo", "00001"}, {"Fornecedor", "Posto Rodovia Ltda"}, {"Fantasia", "Posto Rodovia"}});
    grava(teste.banco(), "CartaFrete",
          {{"CartaFrete", "000012"}, {"Origem", "0001"}, {"DescOrigem", "Ana Souza"}, {"Veiculo", "ABC1234"},
           {"Icms", valor(12)}, {"PesoSaida", valor(300)}, {"Tolerancia", valor(1)}, {"Frete", valor(150)},
           {"Adiantamento", valor(10)}, {"Valor", valor(500)}, {"Baixado", "N"}});
    auto& baixa = mostrada<FrmBaixaCartaFrete>(janela);
    digitaComEnter(baixa.TxtCartaFrete, "12");
    baixa.CmdBaixaSD_Click();
    digitaComEnter(baixa.TxtFornecedor, "1");
    baixa.TxtDataTroca->setText("09/03/2026");
    baixa.TxtDataChegada->setText("08/03/2026");
    // The value is typed as 700 over the 500 stored, and the adjustment of 5 is taken off with
    // OptMenos, where the waybill's settlement adds it with OptMais. The two preparations thus
    // take the two branches of the adjustment. As there, each move of the focus lets the box just
    // left do its calculation, so these lines cannot be reordered freely.
    baixa.TxtValor->setFocus();
    baixa.TxtValor->setText("700");
    baixa.TxtPesoChegada->setFocus();
    baixa.TxtPesoChegada->setText("280");
    baixa.TxtFalta->setFocus();
    baixa.OptIntegral->setChecked(true);
    baixa.TxtDescQuebra->setFocus();
    baixa.OptMenos->setChecked(true);
    baixa.TxtAjuste->setFocus();
    baixa.TxtAjuste->setText("5");
    baixa.TxtSaldo->setFocus();
    return baixa.CmdBaixar;
}

// Texts typed into the box with the focus, each confirmed by Enter.
void digitaEmSequencia(std::initializer_list<const char*> textos) {
    // The focus is set once by the caller; after that the Enter of one text must carry it to the
    // box of the next. The list therefore has to follow the window's own order of boxes. An empty
    // text types nothing and just presses Enter, which accepts a box as it stands.
    for (const char* texto : textos) {
        typing::type(QString::fromUtf8(texto));
        typing::press(Qt::Key_Return);
    }
}

// The bank entry window at account 500-1, history 010, its document still to type.
FrmLancCCorrente& contaEHistorico(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela) {
    contas::cadastros(teste.banco());
    auto& lancamento = mostrada<FrmLancCCorrente>(janela);
    // Bank, agency, account and history in the window's order, the codes 001 and 010 typed short
    // as 1 and 10. The focus is left at the document box, where lancamentoBancario goes on typing
    // and where the command that generates a number starts.
    lancamento.TxtBanco->setFocus();
    digitaEmSequencia({"1", "12a", "500-1", "10"});
    return lancamento;
}

// A bank entry of account 500-1, history 010: number 77 new, of 100,00,
// or number 55 stored, of 40,00, shown.
FrmLancCCorrente& lancamentoBancario(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, bool guardado) {
    // The stored entry goes in before contaEHistorico opens the window, and its bank, agency,
    // account and history are the very ones typed there. Document 55 completes that key and brings
    // the entry up; 77 matches nothing and starts a new one.
    if (guardado)
        grava(teste.banco(), "LancContaCorrente",
              {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Historico", "010"},
               {"DescHistorico", "Deposito"}, {"Documento", "55"}, {"Data", "05/03/2026"},
               {"Processamento", "04/03/2026"}, {"Valor", "40,00"}, {"Empresa", "001"}, {"DescEmpresa", "Silva"},
               {"Grupo", "0101"}, {"DescGrupo", "Despesas Bancarias"}, {"TipoGrupo", "D"}, {"Conciliacao", "N"},
               {"Controle", ""}});
    FrmLancCCorrente& lancamento = contaEHistorico(teste, janela);
    digitaEmSequencia({guardado ? "55" : "77"});
    // The boxes after the document of a new entry: the first is accepted as it stands, then come
    // the value 100 and the short codes 1 and 101, which stand for company 001 and group 0101. The
    // stored entry is already whole, so none of this is typed over it.
    if (!guardado) digitaEmSequencia({"", "100", "1", "101"});
    return lancamento;
}

// A deposit of 100,00 to account 500-1, history 010, today.
ui::CommandButton* depositoBaixado(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    contas::cadastros(teste.banco());
    // The origin of the call is shared session state; clearing it before the window opens makes
    // the window start as if opened on its own, whatever an earlier entry left there.
    Sessao().OrigemChamada.clear();
    auto& deposito = mostrada<FrmBaixaDepC>(janela);
    deposito.TxtBanco->setFocus();
    digitaEmSequencia({"1", "12a", "500-1", "10", ""});
    // The text is set, not typed, so N replaces what the box may hold. The Enter that follows goes
    // to the control with the focus, so the sequence above has to end on this very box.
    deposito.TxtConciliar->setText(QStringLiteral("N"));
    typing::press(Qt::Key_Return);
    // When TxtValor is disabled the focus passes it by, and a 100 typed then would land in the
    // next box and shift the company and the group by one. The test keeps the texts in step with
    // the boxes.
    if (deposito.TxtValor->isEnabled()) digitaEmSequencia({"100"});
    digitaEmSequencia({"1", "101"});
    return deposito.CmdGravar;
}

// Vehicle AAA1111 of Maria, stored, or ABC1D23 of João typed as new, shown by its plate.
FrmVeiculoT& veiculoMostrado(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, bool guardado) {
    // The stored plate is in capitals and is typed in small letters, leaving the conversion to the
    // window: aaa1111 has to find AAA1111. Maria's vehicle is stored only when asked for; ABC1D23
    // has no row, so it opens as new.
    if (guardado) grava(teste.banco(), "Veiculo", {{"placa", "AAA1111"}, {"proprietario", "Maria"}});
    auto& veiculo = mostrada<FrmVeiculoT>(janela);
    digitaComEnter(veiculo.TxtPlaca, guardado ? "aaa1111" : "abc1d23");
    if (guardado) return veiculo;
    // These words go to the box that Enter on the plate moved to; no focus is set for them. The
    // owner's box does not follow directly, so it gets the focus explicitly.
    typing::type(QStringLiteral("scania r"));
    veiculo.TxtNome->setFocus();
    typing::type(QStringLiteral("joão da silva"));
    return veiculo;
}

// Cheque 000123 issued, nothing printed, and shown again by its number.
ui::CommandButton* chequeEmitidoMostrado(BancoDeTeste& teste, ui::ScriptedDesktop& mesa,
                                         std::unique_ptr<ui::Form>& janela) {
    // Issues the cheque through the window itself, so the later delete meets exactly what the
    // window wrote. The refusals must be queued before the click, as the questions come up while
    // click() is still running.
    ui::CommandButton* gravar = chequeDigitado(teste, janela);
    if (!gravar) return nullptr;
    for (int i = 0; i < 5; ++i) mesa.queueAnswer(ui::vbNo);
    gravar->click();
    // The cast holds because chequeDigitado creates its window under the name FrmImpChequeA.
    auto& cheque = static_cast<FrmImpChequeA&>(*janela);
    // The key is given again in full, bank, agency, account and number, together with the labels
    // beside them. The handler called below then looks the cheque up by these boxes and offers its
    // delete.
    preenche(cheque, {{"TxtBanco", "001"}, {"LblDescBanco", "BB"}, {"TxtAgencia", "12a"}, {"LblDescAgencia", "Centro"},
                      {"TxtConta", "500-1"}, {"LblDescConta", "Transportes Silva"}, {"TxtCheque", "000123"}});
    int enter = ui::vbKeyReturn;
    cheque.TxtCheque_KeyPress(enter);
    return cheque.CmdExcluir;
}

// Customer 0007's cheques 101 and 102 open; 101 picked and settled today to the bank.
ui::CommandButton* chequeRecebidoBaixado(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    // The selection of cheques lives in the session, not in the window. Without this reset,
    // cheques picked by an earlier entry would still count as picked here.
    Sessao().SelecaoCheques = {};
    grava(teste.banco(), "Clientes", {{"Codigo", "0007"}, {"Nome", "Fazenda Boa Vista"}});
    grava(teste.banco(), "LocalEC", {{"Codigo", "0001"}, {"Descricao", "Banco Do Brasil"}});
    for (const auto& [numero, valor] : {std::pair{"101", "10,00"}, std::pair{"102", "20,00"}})
        grava(teste.banco(), "ChequeC",
              {{"Codigo", "001"}, {"DescBanco", "BB"}, {"Agencia", "1234"}, {"Conta", "55667-8"}, {"Cheque", numero},
               {"Correntista", "Joao"}, {"Valor", valor}, {"Vencimento", "12/03/2026"},
               {"Processamento", "01/03/2026"}, {"CodigoCliente", "0007"}, {"Baixado", "N"}});
    auto& baixa = mostrada<FrmBaixaCheque>(janela);
    // The row is found by its text and not by its position: eight characters from position 31,
    // trimmed, hold the cheque's number. A change in the list's columns therefore breaks this
    // search, and no cheque would be picked. The row is made current before the double click is
    // handled, and the loop stops at once, as picking may change the list it is walking.
    for (int i = 0; i < baixa.LstDescricao->count(); ++i)
        if (baixa.LstDescricao->item(i)->text().mid(31, 8).trimmed() == QStringLiteral("101")) {
            baixa.LstDescricao->setCurrentRow(i);
            baixa.LstDescricao_DblClick();
            break;
        }
    // Enter in the date box is handled before the destination is set; the date is not typed here.
    // The destination is the description of the LocalEC row stored above, word for word.
    int enter = ui::vbKeyReturn;
    baixa.TxtDataBaixa_KeyPress(enter);
    baixa.TxtDestino->setText(QStringLiteral("Banco Do Brasil"));
    return baixa.CmdBaixar;
}

// Product 00000005 shown to become a kit, its part 00000001 typed with 2,00 of it.
ui::CommandButton* parteDoKit(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    // Both products start with Sistema false, so 00000005 is still a plain product that the save
    // will turn into a kit. It alone gets a price row; the part 00000001 has none.
    for (const auto& [codigo, nome] : {std::pair{"00000001", "Vela"}, std::pair{"00000005", "Freio Completo"}})
        grava(teste.banco(), "Produto", {{"Codigo", codigo}, {"Produto", nome}, {"Sistema", false}});
    grava(teste.banco(), "TabelaPreco", {{"Codigo", "00000005"}, {"Produto", "Freio Completo"}});
    auto& kit = mostrada<FrmSistema>(janela);
    // Enter on code 5 shows product 00000005, and only then is the kit named. The part's code goes
    // in by Enter too, so the window completes it, while the quantity is just set, since the save
    // reads it from the box.
    digitaComEnter(kit.TxtCodigo, "5");
    kit.TxtSistema->setText(QStringLiteral("Kit Freio"));
    digitaComEnter(kit.TxtCodProduto, "1");
    kit.TxtQuantidade->setText(QStringLiteral("2,00"));
    return kit.CmdGravar;
}

// Kit 00000005 stored with its part 00000001, shown again and that part picked.
ui::CommandButton* parteDoKitGuardada(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) {
    // The button returned is not needed: the save is done below through the handler, on the window
    // that parteDoKit left in `janela`. A window that failed to show has already raised an
    // exception there.
    parteDoKit(teste, mesa, janela);
    auto& kit = static_cast<FrmSistema&>(*janela);
    kit.CmdGravar_Click();
    // The kit is fetched again by its code, so its list is filled from what was stored. It has a
    // single part, hence row 0, and the row must be the current one before CmdExcluir is pressed.
    digitaComEnter(kit.TxtCodigo, "5");
    kit.LstDados->setCurrentRow(0);
    return kit.CmdExcluir;
}

// Waybill 12 of a company truck typed whole, its freight and the driver's commission to post.
ui::CommandButton* conhecimentoDigitado(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    // EmpresaS marks the truck as the company's own and the driver's row carries a commission of
    // 10; together they lead the save to post a commission besides the freight. cartaDigitada
    // stores the same truck and driver without either.
    const db::Database& banco = teste.banco();
    gravaCadastrosDaViagem(banco);
    grava(banco, "Motorista",
          {{"Codigo", "0001"}, {"Nome", "João Lima"}, {"comissao", "10"}, {"veiculo", "ABC1234"},
           {"descveiculo", "Scania"}});
    grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania"}, {"EmpresaS", true}});
    // Amounts and weights are typed as Brazilian text, with the dot for thousands: 25.000 is
    // twenty-five thousand and 1.000,00 one thousand.
    auto& conhecimento = mostrada<FrmConhecimento>(janela);
    preenche(conhecimento, {{"TxtConhecimento", "12"}, {"TxtData", "05/03/2026"}, {"TxtNatureza", "0001"},
                            {"LblDescNatureza", "Transporte"}, {"TxtLocal", "Campinas"}, {"TxtRemetente", "0001"},
                            {"LblDescRemetente", "Ana Souza"}, {"TxtDestinatario", "0002"},
                            {"LblDescDestinatario", "Cerealista Bom Grão"}, {"TxtColeta", "Fazenda Boa Vista"},
                            {"TxtEntrega", "Porto de Santos"}, {"TxtQuantidade", "25.000"},
                            {"TxtFreteMotorista", "40,00"}, {"TxtValorFrete", "1.000,00"}, {"TxtMotorista", "0001"},
                            {"LblDescMotorista", "João Lima"}, {"TxtVeiculo", "ABC1234"},
                            {"LblDescVeiculo", "Scania"}, {"TxtSeguro", "200"}});
    return conhecimento.CmdGravar;
}

// Freight letter 12 of a driver's truck typed whole, its balance of 2.835,00 to pay.
ui::CommandButton* cartaDigitada(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    const db::Database& banco = teste.banco();
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}});
    grava(banco, "Clientes", {{"Codigo", "0002"}, {"Nome", "Cerealista Bom Grão"}, {"Juridica", true}});
    grava(banco, "LocalEC", {{"Codigo", "0001"}, {"Descricao", "SAO PAULO"}});
    grava(banco, "Produtot", {{"Codigo", "005"}, {"Descricao", "Soja"}});
    grava(banco, "Motorista",
          {{"Codigo", "0001"}, {"Nome", "João Lima"}, {"veiculo", "ABC1234"}, {"descveiculo", "Scania"}});
    grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania"}});
    // The figures agree with one another, taking the driver's freight per 1.000 kg: 27 x 150,00 =
    // 4.050,00, less the advance of 1.215,00, leaves the 2.835,00 typed as balance. The balance is
    // typed and not calculated, as no handler runs while the boxes are filled; whoever changes one
    // of the figures has to work it out again.
    auto& carta = mostrada<FrmCartaFrete>(janela);
    preenche(carta, {{"TxtCartaFrete", "12"}, {"TxtConhecimento", "00077"}, {"TxtData", "05/03/2026"},
                     {"TxtOrigem", "0001"}, {"LblDescOrigem", "Ana Souza"}, {"TxtColeta", "Sao Paulo"},
                     {"TxtDestino", "0002"}, {"LblDescDestino", "Cerealista Bom Grão"}, {"TxtEntrega", "Sao Paulo"},
                     {"TxtProduto", "005"}, {"LblDescProduto", "Soja"}, {"TxtNotaFiscal", "1234/1235"},
                     {"TxtMotorista", "0001"}, {"LblDescMotorista", "João Lima"}, {"TxtVeiculo", "ABC1234"},
                     {"LblDescVeiculo", "Scania"}, {"TxtFreteEmpresa", "160,00"}, {"TxtFreteMotorista", "150,00"},
                     {"TxtPesoSaida", "27.000"}, {"TxtIcms", "0,00"}, {"TxtAdiantamento", "1.215,00"},
                     {"TxtTolerancia", "0,25"}, {"TxtSeguro", "0,00"}, {"TxtSaldoFrete", "2.835,00"},
                     {"TxtObservacao", "Carga Sujeita A Conferência"}});
    return carta.CmdGravar;
}

// That consignment note stored, nothing printed, and shown again by its number.
FrmCartaFrete& cartaGuardada(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) {
    // Stored by a real click on the window's own button, with the answer to the print question
    // queued ahead. The letter is then called up by 12 and Enter, so that the change and the
    // delete start from the stored letter and not from the boxes as they were typed.
    cartaDigitada(teste, mesa, janela);
    auto& carta = static_cast<FrmCartaFrete&>(*janela);
    mesa.queueAnswer(ui::vbNo);
    carta.CmdGravar->click();
    digitaComEnter(carta.TxtCartaFrete, "12");
    return carta;
}

// Fuel note 77 of supplier 00001 for truck ABC1234 typed whole: 100,25 of
// diesel 00000010 from the 1.000,5 in stock, at 2,50.
ui::CommandButton* abastecimentoDigitado(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    // The product has 1.000,5 in stock and a table price of 3,1. With 100,25 taken out, 900,25
    // would remain, so the stock covers the note, and the price typed, 2,5, differs from the
    // table's.
    const db::Database& banco = teste.banco();
    grava(banco, "Fornecedores",
          {{"Codigo", "00001"}, {"Fornecedor", "Auto Pecas Ltda"}, {"Fantasia", "Auto Pecas Central"}});
    grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania 113"}, {"frota", "F07"}});
    grava(banco, "Historico", {{"Codigo", "061"}, {"Descricao", "Combustível"}, {"Tipo", "D"}});
    grava(banco, "EstoqueAtual", {{"Codigo", "00000010"}, {"Produto", "Oleo Diesel"}, {"Atual", "1.000,5"}});
    grava(banco, "TabelaPreco", {{"Codigo", "00000010"}, {"Produto", "Oleo Diesel"}, {"ValorUnitario", "3,1"}});
    auto& nota = mostrada<FrmAbastecimento>(janela);
    preenche(nota, {{"TxtFornecedor", "00001"}, {"TxtDescFornecedor", "Auto Pecas Central"}, {"TxtDocumento", "77"},
                    {"TxtData", "15/01/2009"}, {"TxtVeiculo", "ABC1234"}, {"TxtDescVeiculo", "Scania 113"},
                    {"TxtKilometragem", "012345"}, {"TxtHistorico", "061"}, {"TxtDescHistorico", "Combustível"},
                    {"TxtCodigo", "10"}});
    // The product has to be found before quantity and price are set, as its lookup may write into
    // boxes itself. Each of the two is then followed by its leaving handler, which setText does
    // not trigger, so that the total is worked out: 100,25 x 2,50 = 250,625 before rounding.
    int enter = ui::vbKeyReturn;
    nota.TxtCodigo_KeyPress(enter);
    nota.TxtQuantidade->setText("100,25");
    nota.TxtQuantidade_LostFocus();
    nota.TxtValorUnitario->setText("2,5");
    nota.TxtValorUnitario_LostFocus();
    return nota.CmdGravar;
}

// One more item of the order on screen: product `codigo`, one of it at 20,00, put into the list with Yes.
void itemDaOrdem(FrmOS& ordem, ui::ScriptedDesktop& mesa, const char* codigo) {
    // The press starts a new item and the product's lookup comes next, before price, quantity,
    // surcharge and discount are set; in the other order the lookup could overwrite them.
    // CalculaItem then works out the total from the final texts, 1 x 20,00. The Yes is queued last
    // because IncluiItem asks its question during the call.
    ordem.grade->CmdIncluirProduto->click();
    ordem.grade->TxtProduto->setText(QString::fromLatin1(codigo));
    ordem.grade->TxtProduto_LostFocus();
    ordem.grade->TxtValorUnitario->setText("20,00");
    ordem.grade->TxtQuantidade->setText("1");
    ordem.grade->TxtAcrescimo->setText("0,00");
    ordem.grade->TxtDesconto->setText("0,00");
    ordem.grade->LblPercD->setText("%");
    ordem.grade->CalculaItem();
    mesa.queueAnswer(ui::vbYes);
    ordem.grade->IncluiItem();
}

// Customer 0001's order for truck ABC1234 by salesman 001, one screw of
// 20,00 typed as new, or order 000001 of it stored and shown.
FrmOS& ordemDigitada(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela,
                     bool guardada) {
    const db::Database& banco = teste.banco();
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Joao Da Silva"}, {"Cidade", "Curitiba"}});
    grava(banco, "Vendedor", {{"codigo", "001"}, {"nome", "Carlos"}});
    grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania 113"}});
    // Two products are stored though the order starts with just the first: the entry that changes
    // an order adds 00000002 as its second item. Both have 10 in stock and a table price of 20,
    // the price itemDaOrdem types.
    for (const auto& [codigo, nome] : {std::pair{"00000001", "Parafuso"}, std::pair{"00000002", "Porca"}}) {
        grava(banco, "Produto", {{"Codigo", codigo}, {"Produto", nome}, {"DescMarca", "Ciser"}, {"Desconto", 10}});
        grava(banco, "EstoqueAtual", {{"Codigo", codigo}, {"Atual", "10"}});
        grava(banco, "TabelaPreco", {{"Codigo", codigo}, {"ValorUnitario", "20"}, {"Preco2", "18"}});
    }
    auto& ordem = mostrada<FrmOS>(janela);
    preenche(ordem, {{"TxtVeiculo", "ABC1234"}, {"TxtDescVeiculo", "Scania 113"},
                                {"TxtKilometragem", "001234"}, {"TxtCliente", "0001"}, {"TxtVendedor", "001"},
                                {"TxtDescVendedor", "Carlos"}});
    itemDaOrdem(ordem, mesa, "1");
    // In a new database the first order saved gets number 000001. It is read back from the tables
    // and shown from there, so the window holds a stored order and not the one just typed. If it
    // cannot be read, nothing is shown anew and the window stays as the save left it.
    if (guardada) {
        ordem.CmdGravar_Click();
        if (const auto gravada = LeOrdem(banco, "000001")) ordem.MostraDados(*gravada);
    }
    return ordem;
}

// An item of an order: `quantidade` of `codigo` at `unitario`, `total` in all.
ItemDaOrdem itemDe(const char* codigo, const char* quantidade, const char* unitario, const char* total) {
    // The total is taken as given and not checked against quantity and price, so the caller has to
    // pass figures that agree, such as 2 at 30 making 60. Members not set here keep their
    // defaults. The texts must be valid amounts, since the parsed values are dereferenced without
    // a test.
    ItemDaOrdem item;
    item.codigo = QString::fromLatin1(codigo);
    item.quantidade = *Currency::parse(QString::fromLatin1(quantidade));
    item.valorUnitario = *Currency::parse(QString::fromLatin1(unitario));
    item.valorTotal = *Currency::parse(QString::fromLatin1(total));
    return item;
}

// Customer 0001's new order 000007 of today, two filters of 30,00 from the
// 5 in stock and service 012 of 40,00, shown to be closed at sight.
ui::CommandButton* ordemAFechar(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    // The closing works on the order window's order, which outlives it.
    static OrdemDeServico ordem;
    const db::Database& banco = teste.banco();
    grava(banco, "Pagamento", {{"Codigo", "01"}, {"Tipo", "A vista"}, {"Parcela", "1"}, {"Dias1", "0"}, {"Dias2", "0"}});
    grava(banco, "Produto", {{"Codigo", "00000001"}, {"Produto", "Filtro"}});
    grava(banco, "EstoqueAtual", {{"Codigo", "00000001"}, {"Atual", "5"}});
    // The order is static, so it still holds what the last run and its closing left in it. It is
    // emptied before being filled again, or an earlier run would leak into this one.
    ordem = {};
    ordem.codigo = "000007";
    ordem.data = Clock::today();
    ordem.veiculo = "ABC1234";
    ordem.cliente = "0001";
    ordem.vendedor = "002";
    // Two filters of 30 and one service of 40 come to 60 + 40 = 100. The filter's code has eight
    // digits and the service's three; the tables stored above hold the filter and its 5 in stock,
    // and no row for the service.
    ordem.itens = {itemDe("00000001", "2", "30", "60"), itemDe("012", "1", "40", "40")};
    // mostrada<> cannot be used for this window: fecha has to hand it the order after it is built
    // and before it is shown. The steps in between are the same, ownership going to `janela` while
    // a typed reference is kept. Only the address of the order is passed, which is why the order
    // must outlive the window.
    auto& fechamento = [&]() -> FrmFechaOS& {
        auto nova = std::make_unique<FrmFechaOS>();
        FrmFechaOS& feita = *nova;
        janela = std::move(nova);
        feita.fecha(&ordem, {});
        feita.showModeless();
        if (!typing::showActive(feita)) throw std::logic_error("the closing window does not show");
        return feita;
    }();
    // The move to TxtData is what makes the payment box lose the focus and look up condition 01,
    // one instalment due at 0 days. Ending on the payment box would leave the closing without its
    // terms.
    fechamento.TxtPagamento->setFocus();
    fechamento.TxtPagamento->setText("01");
    fechamento.TxtData->setFocus();
    return fechamento.CmdFinalizar;
}

// Maintenance note 123 of supplier 00001 for truck ABC1234, two tyres of
// 50,00 in it, to be closed.
ui::CommandButton* manutencaoDigitada(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) {
    const db::Database& banco = teste.banco();
    grava(banco, "Fornecedores",
          {{"Codigo", "00001"}, {"Fornecedor", "Auto Pecas Ltda"}, {"Fantasia", "Auto Pecas Central"}});
    grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania 113"}, {"frota", "F07"}});
    grava(banco, "Historico", {{"Codigo", "060"}, {"Descricao", "Manutenção"}, {"Tipo", "D"}});
    grava(banco, "ProdutoM", {{"Codigo", "00000001"}, {"Descricao", "Pneu"}});
    grava(banco, "Marca", {{"Codigo", "001"}, {"Descricao", "Pirelli"}});
    grava(banco, "Embalagem", {{"Abreviacao", "UN"}, {"descricao", "Unidade"}});
    auto& nota = mostrada<FrmManutencao>(janela);
    preenche(nota, {{"TxtFornecedor", "00001"}, {"TxtDescFornecedor", "Auto Pecas Central"}, {"TxtDocumento", "123"},
                    {"TxtData", "10/01/2009"}, {"TxtVeiculo", "ABC1234"}, {"TxtDescVeiculo", "Scania 113"},
                    {"TxtKilometragem", "012345"}, {"TxtHistorico", "060"}, {"TxtDescHistorico", "Manutenção"},
                    {"TxtProduto", "00000001"}, {"TxtDescProduto", "Pneu"}, {"TxtMarca", "Pirelli"},
                    {"TxtEmbalagem", "UN"}});
    // The box for the make shows its name, Pirelli, while the note needs its code; typing would
    // have set both, filling the box sets only the text. 001 is the code of the Marca row stored
    // above.
    nota.marcaDoItem = "001";
    // Unit value, quantity and discount are each followed by their leaving handler, so the total
    // is built step by step: 50 x 2 = 100, less 0 %. The percent sign is set before the discount,
    // so its handler reads the 0 as a percentage.
    nota.TxtValorUnitario->setText("50");
    nota.TxtValorUnitario_LostFocus();
    nota.TxtQuantidade->setText("2");
    nota.TxtQuantidade_LostFocus();
    nota.LblPercD->setText("%");
    nota.TxtDesconto->setText("0");
    nota.TxtDesconto_LostFocus();
    // Enter on the total asks whether the item goes into the note, so the Yes is queued first. The
    // button returned closes a note that already holds this item.
    mesa.queueAnswer(ui::vbYes);
    int enter = ui::vbKeyReturn;
    nota.TxtValorTotal_KeyPress(enter);
    return nota.CmdFecharNota;
}

// The closing of the note in one instalment in 30 days, finished by the
// mouse; no payable and no preview.
void fechamentoDaNota(ui::Form&, ui::ScriptedDesktop& mesa) {
    // The closing window opens inside the press of CmdFecharNota, so its handler is set
    // beforehand. MostraParcelas is called by hand after the two boxes are set, to build the
    // single instalment in 30 days before the note is finished. The refusals are queued in the
    // order asked, payable first and preview next.
    mesa.onModal("FrmFechaManutencao", [](ui::Form& f) {
        auto& fechamento = static_cast<FrmFechaManutencao&>(f);
        fechamento.TxtParcelas->setText("01");
        fechamento.TxtDias->setText("30");
        fechamento.MostraParcelas();
        fechamento.CmdFinalizar_MouseUp();
    });
    mesa.queueAnswer(ui::vbNo);
    mesa.queueAnswer(ui::vbNo);
}

// Customer 0001's invoice of 31/03/2026, paid by 0002, its waybill 00012 of
// March picked by period at 100 %, to be put in it.
FrmFatura& faturaAMontar(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, ui::ScriptedDesktop&) {
    const db::Database& banco = teste.banco();
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}, {"Fisica", true}});
    grava(banco, "Clientes", {{"Codigo", "0002"}, {"Nome", "Cerealista Bom Grão"}, {"Juridica", true}});
    // The row carries all that the picking below filters on: sender 0001, a date inside March and
    // Baixado N. A date of 05/03 lies between the limits 01/03 and 31/03 typed further down.
    grava(banco, "Conhecimento",
          {{"Conhecimento", "00012"}, {"Data", QDate(2026, 3, 5)}, {"Remetente", "0001"}, {"Destinatario", "0002"},
           {"DescRemetente", "Ana Souza"}, {"DescDestinatario", "Cerealista Bom Grão"}, {"Quantidade", "27350"},
           {"Tarifa", "45,67"}, {"FreteEmpresa", "45,67"}, {"NotaFiscal", "NF12"}, {"Icms", "10"}, {"Baixado", "N"}});
    auto& fatura = mostrada<FrmFatura>(janela);
    fatura.cabecalho->TxtFatura->setFocus();
    fatura.cabecalho->TxtClienteP->setText("0002");
    fatura.cabecalho->LbldescClienteP->setText(QStringLiteral("Cerealista Bom Grão"));
    // The waybills are picked by their origin, so OptOrigem goes with customer 0001, the sender of
    // the waybill, while the invoice is paid by 0002, its recipient. OptPeriodo is clicked so that
    // its handler runs before the two dates are set. Enter on the 100 per cent comes last, with
    // all the conditions in place.
    fatura.cabecalho->OptOrigem->setChecked(true);
    fatura.cabecalho->TxtCliente->setText("0001");
    fatura.cabecalho->LblDescCliente->setText("Ana Souza");
    fatura.cabecalho->TxtData->setText("31/03/2026");
    fatura.grade->OptPeriodo->click();
    fatura.grade->TxtDataInicial->setText("01/03/2026");
    fatura.grade->TxtDataFinal->setText("31/03/2026");
    digitaComEnter(fatura.grade->TxtPAdiantamento, "100");
    return fatura;
}

// That invoice with its waybill put in it; closed and shown again, or not.
FrmFatura& faturaMontada(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, ui::ScriptedDesktop& mesa,
                         bool fechada) {
    FrmFatura& fatura = faturaAMontar(teste, janela, mesa);
    // The button of the inner grid puts the waybill into the invoice; it does not close it. With
    // `fechada` false the function stops here, at an invoice still open and ready for
    // CmdFecharFatura.
    fatura.grade->CmdGravar_Click();
    if (!fechada) return fatura;
    // Nothing printed.
    mesa.queueAnswer(ui::vbNo);
    // The first invoice closed in a new database has number 000001. It is typed back in, and
    // moving the focus to the payer's box makes the number's box lose it and fetch the closed
    // invoice, which its delete then works on.
    fatura.CmdFecharFatura_Click();
    fatura.cabecalho->TxtFatura->setFocus();
    fatura.cabecalho->TxtFatura->setText("000001");
    fatura.cabecalho->TxtClienteP->setFocus();
    return fatura;
}

// Customer 0001's note 000001 of 100,00 settled whole by settlement 000007
// (its ledger row 500001), picked in both lists to be reversed.
ui::CommandButton* baixaDaNotaEscolhida(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    const db::Database& banco = teste.banco();
    const auto dinheiro = [](const char* texto) { return QVariant::fromValue(*Currency::parse(QString::fromLatin1(texto))); };
    grava(banco, "Parametros", {{"Juros", 2}});
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Transportes Lima"}, {"Cidade", "Curitiba"}});
    // The rows form a chain that has to stay consistent: the note is marked S with 100 paid of
    // 100, the item row ties settlement 000007 to note 000001, and CodigoL1 of the settlement
    // points at ledger row 500001. A number changed in one row must be changed in the others.
    grava(banco, "Nota",
          {{"Codigo", "000001"}, {"Cliente", "0001"}, {"Vencimento", Clock::today().addDays(10)},
           {"Valor", dinheiro("100")}, {"ValorPago", dinheiro("100")}, {"Baixado", "S"}});
    grava(banco, "LancCliente", {{"Codigo2", "500001"}, {"Cliente", "0001"}, {"Historico", "072"}});
    grava(banco, "NotaBaixa",
          {{"Codigo", "000007"}, {"Cliente", "0001"}, {"Processamento", Clock::today()}, {"Valor", dinheiro("100")},
           {"Dinheiro", dinheiro("100")}, {"CodigoL1", "500001"}});
    grava(banco, "NotaBaixaItens", {{"Codigo", "000007"}, {"Nota", "000001"}, {"Valor", dinheiro("100")}});
    auto& notas = mostrada<FrmManutencaoNota>(janela);
    notas.TxtCliente->setText("0001");
    // The Home key moves the list to its first note, which also brings that note's settlements
    // into the second list; the key reaches it only because the list has the focus. If no
    // settlement appears, null is returned and nothing is picked from an empty list.
    notas.LstNotas->setFocus();
    typing::press(Qt::Key_Home);
    if (notas.LstBaixas->count() == 0) return nullptr;
    notas.LstBaixas->item(0)->setSelected(true);
    return notas.CmdExtornar;
}

// Product 00000001 of 8 on hand adjusted today by Maria: 3 out, or in.
ui::CommandButton* acertoDigitado(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, bool saida) {
    const db::Database& banco = teste.banco();
    grava(banco, "Produto", {{"Codigo", "00000001"}, {"Produto", "Oleo 20W50"}, {"Sistema", false}});
    grava(banco, "InfoProduto", {{"Codigo", "00000001"}, {"Produto", "Oleo 20W50"}});
    // The stock of 8 lies between its limits of 1 and 10. Three out leave 5, still between them;
    // three in would make 11, above the maximum.
    grava(banco, "EstoqueAtual", {{"Codigo", "00000001"}, {"Produto", "Oleo 20W50"}, {"Atual", 8}, {"Minimo", 1},
                                  {"Maximo", 10}});
    grava(banco, "Usuario", {{"Nome", "Maria"}, {"Nivel", "2"}});
    auto& acerto = mostrada<FrmAcertoEstoque>(janela);
    (saida ? acerto.OptSaida : acerto.OptEntrada)->setChecked(true);
    acerto.TxtCodigo->setFocus();
    // Code, date and user in the window's order; maria in small letters stands for the user Maria
    // stored above. The pointer qPrintable gives belongs to a temporary that lives until the end
    // of this statement, which covers the typing; it must not be kept in a variable of its own.
    digitaEmSequencia({"1", qPrintable(Clock::today().toString(QStringLiteral("ddMMyy"))), "maria"});
    acerto.TxtQuantidade->setText("3");
    acerto.TxtObservacao->setPlainText("contagem");
    return acerto.CmdBaixar;
}

// The adjustment's password confirmed, and the adjustment.
void senhaEConfirmacao(ui::Form&, ui::ScriptedDesktop& mesa) {
    // No password is typed: the handler only leaves in the session the word that says it was
    // confirmed, which the adjustment reads afterwards. The Yes is for the question that follows
    // the password.
    mesa.onModal("FrmSenhaGeral", [](ui::Form&) { Sessao().SenhaConfirmada = QStringLiteral("Sim"); });
    mesa.queueAnswer(ui::vbYes);
}

// Products 00000001 (its prices and purchase stored) and 00000002 (none),
// both waiting for their prices, one of them shown.
FrmPreco& precoMostrado(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, const char* codigo) {
    const db::Database& banco = teste.banco();
    for (const auto& [produto, nome] : {std::pair{"00000001", "Vela"}, std::pair{"00000002", "Lona"}}) {
        grava(banco, "Produto", {{"Codigo", produto}, {"Produto", nome}, {"Margem", 30}, {"Sistema", false}});
        grava(banco, "EstoqueAtual", {{"Codigo", produto}, {"Produto", nome}, {"Atual", 4}});
        grava(banco, "ProdutoAtualizar", {{"Codigo", produto}, {"Nome", nome}});
    }
    // Product 00000001 has stored prices, a purchase and a table row, so there is something to
    // save again, replace or delete. Product 00000002 gets the bare minimum, which is the case for
    // the command that takes a product off the waiting list without a new price.
    grava(banco, "InfoProduto",
          {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"ValorUnitario", "12,5"}, {"ValorAtacado", "11"},
           {"precocustou", "8"}, {"precocustoa", "7"}, {"DataEntrada", "02/03/2026"}});
    grava(banco, "InfoProduto", {{"Codigo", "00000002"}, {"Produto", "Lona"}});
    grava(banco, "TabelaPreco",
          {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"ValorUnitario", "10"}, {"Preco2", "9,5"}, {"ValorAtacado", "9"}});
    auto& precos = mostrada<FrmPreco>(janela);
    precos.OptGeral->setChecked(true);
    digitaComEnter(precos.TxtCodigo, QString::fromLatin1(codigo));
    return precos;
}

// A command of the prices over product `codigo` shown.
EscritaVarrida comandoDosPrecos(const char* codigo, ui::CommandButton* FrmPreco::*comando, Respostas respostas) {
    // A window is built just to read the button's object name through the same member pointer the
    // preparation uses later, so the entry's name cannot drift from the button it presses. This
    // happens while the list is being built, so the application object has to exist by then.
    // `codigo` is captured as a bare pointer and must be a literal or live as long.
    const FrmPreco modelo;
    return {QStringLiteral("FrmPreco ") + (modelo.*comando)->objectName(),
            [codigo, comando](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
                return precoMostrado(teste, janela, codigo).*comando;
            },
            std::move(respostas)};
}

// A window made by its name and shown, or none when it does not show.
ui::Form* mostradaPeloNome(std::unique_ptr<ui::Form>& janela, const QString& nome) {
    // The pointer returned is only a view of the window `janela` owns. On null the window is still
    // in `janela`, loaded or not, and goes when the caller replaces it.
    janela = ui::createForm(nome);
    return janela->load() && typing::showActive(*janela) ? janela.get() : nullptr;
}

// The user João Da Silva of level 2 typed whole, his password given twice
// after the first press of Gravar, which asks for it.
ui::CommandButton* usuarioNovo(BancoDeTeste&, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    ui::Form* usuarios = mostradaPeloNome(janela, QStringLiteral("FrmUsuario"));
    if (!usuarios) return nullptr;
    digitaComEnter(usuarios->findChild<ui::TextBox*>(QStringLiteral("TxtNome")), QStringLiteral("joão da silva"));
    digitaComEnter(usuarios->findChild<ui::TextBox*>(QStringLiteral("txtNivel")), QStringLiteral("2"));
    auto* gravar = usuarios->findChild<ui::CommandButton*>(QStringLiteral("CmdGravar"));
    // The first press does not save: it asks for the password and puts the focus in its box. The
    // two rounds fill that box and then the confirmation, with Enter moving from one to the other.
    // The press that stores the user is thus the next one, which is the caller's.
    gravar->click();
    for (int i = 0; i < 2; ++i) {
        typing::type(QStringLiteral("Pw1"));
        typing::press(Qt::Key_Return);
    }
    return gravar;
}

// That user stored, typed again by his name and his password given after the
// first press of the command named (twice for a change, with the third press
// then a new level 1 and password).
Preparo usuarioGuardado(Escrita escrita) {
    return [escrita](BancoDeTeste& teste, ui::ScriptedDesktop& mesa,
                     std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
        // The user is created through the window itself; the click below is the second press, the
        // one that stores him. His name is then typed again, so that the window works on the
        // stored user.
        ui::CommandButton* gravar = usuarioNovo(teste, mesa, janela);
        if (!gravar) return nullptr;
        gravar->click();
        const auto caixa = [&janela](const char* nome) {
            return janela->findChild<ui::TextBox*>(QString::fromLatin1(nome));
        };
        auto* botao = janela->findChild<ui::CommandButton*>(QString::fromLatin1(nomeDa(escrita)));
        caixa("TxtNome")->setFocus();
        typing::type(QStringLiteral("joão da silva"));
        // This first press of the change or delete asks for the present password. A delete is then
        // one press from done and returns here. A change wants the password twice, and a second
        // press that opens the entry for editing; level 1 and the new password are typed after it,
        // and the third press, the caller's, writes them. Setting the new level before the second
        // press would be too early.
        botao->click();
        digitaComEnter(caixa("txtSenha"), QStringLiteral("Pw1"));
        if (escrita == Escrita::Excluir) return botao;
        digitaComEnter(caixa("txtConfSenha"), QStringLiteral("Pw1"));
        botao->click();
        caixa("txtNivel")->setText(QStringLiteral("1"));
        digitaComEnter(caixa("txtSenha"), QStringLiteral("nova1"));
        digitaComEnter(caixa("txtConfSenha"), QStringLiteral("nova1"));
        return botao;
    };
}

// A subgroup of group 7 in the registry named, its groups and subgroups in
// the tables given: a new one, Pneus, typed under it; or the one stored,
// Pneus, shown by its name and renamed Lonas or deleted.
Preparo subgrupo(const QString& nome, std::pair<QString, QVariantMap> grupo, std::pair<QString, QVariantMap> guardado,
                 Escrita escrita) {
    // Everything is captured by value, because the preparation runs after this call has ended and
    // the arguments were temporaries.
    return [nome, grupo, guardado, escrita](BancoDeTeste& teste, ui::ScriptedDesktop&,
                                            std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
        // The group is needed in all three cases. The subgroup is stored only for a change or a
        // delete, so that a new Pneus does not meet one already there.
        grava(teste.banco(), grupo.first, grupo.second);
        if (escrita != Escrita::Gravar) grava(teste.banco(), guardado.first, guardado.second);
        ui::Form* subgrupos = mostradaPeloNome(janela, nome);
        if (!subgrupos) return nullptr;
        auto* codigoDoGrupo = subgrupos->findChild<ui::TextBox*>(QStringLiteral("TxtCodGrupo"));
        // The box is emptied first because the typing would add to any text in it. The short 7 is
        // completed by the window to the width of its own table, 0007 in one registry and 007 in
        // the other.
        codigoDoGrupo->clear();
        digitaComEnter(codigoDoGrupo, QStringLiteral("7"));
        // The name goes to the box that Enter on the group moved to. For a stored subgroup a
        // further Enter looks it up and shows it; for a new one the name is left as typed. The
        // rename to Lonas comes after the lookup, which would otherwise search for the new name.
        typing::type(QStringLiteral("Pneus"));
        if (escrita != Escrita::Gravar) typing::press(Qt::Key_Return);
        if (escrita == Escrita::Alterar) preenche(*subgrupos, {{"TxtDescricao", "Lonas"}});
        return subgrupos->findChild<ui::CommandButton*>(QString::fromLatin1(nomeDa(escrita)));
    };
}

// Each command of both registries of subgroups.
std::vector<EscritaVarrida> escritasDosSubgrupos() {
    std::vector<EscritaVarrida> escritas;
    for (const Escrita escrita : {Escrita::Gravar, Escrita::Alterar, Escrita::Excluir}) {
        // Both branches are converted to Respostas because the conditional operator needs one type
        // on its two sides. Only a delete asks for confirmation.
        const Respostas respostas = escrita == Escrita::Excluir ? Respostas(confirmada) : Respostas(semPerguntas);
        escritas.push_back(
            {QStringLiteral("FrmSubGrupoFA ") + QString::fromLatin1(nomeDa(escrita)),
             subgrupo(QStringLiteral("FrmSubGrupoFA"), {"GrupoF", {{"Codigo", "0007"}, {"Descricao", "Veiculos"}, {"Tipo", "D"}}},
                      {"SubGrupof", {{"CodGrupo", "0007"}, {"DescGrupo", "Veiculos"}, {"CodSubGrupo", "0001"},
                                     {"DescSubGrupo", "Pneus"}}},
                      escrita),
             respostas});
        escritas.push_back(
            {QStringLiteral("FrmSubGrupoM ") + QString::fromLatin1(nomeDa(escrita)),
             subgrupo(QStringLiteral("FrmSubGrupoM"), {"GrupoM", {{"codigo", "007"}, {"descricao", "Motor"}}},
                      {"SubGrupoM", {{"CodGrupo", "007"}, {"DescGrupo", "Motor"}, {"CodSubGrupo", "001"},
                                     {"DescSubGrupo", "Pneus"}}},
                      escrita),
             respostas});
    }
    return escritas;
}

// That fuel note stored and shown again by its supplier and document.
ui::CommandButton* abastecimentoGuardado(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) {
    // The result is pressed without a test for null, which abastecimentoDigitado never returns: it
    // raises an exception when its window does not show.
    abastecimentoDigitado(teste, mesa, janela)->click();
    auto& nota = static_cast<FrmAbastecimento&>(*janela);
    // A fuel note is found by supplier and document together, so both are typed, in that order,
    // before its delete is offered.
    digitaComEnter(nota.TxtFornecedor, "1");
    digitaComEnter(nota.TxtDocumento, "77");
    return nota.CmdExclui;
}

// That maintenance note closed, and shown again by its supplier and document.
ui::CommandButton* manutencaoFechada(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) {
    ui::CommandButton* fechar = manutencaoDigitada(teste, mesa, janela);
    // The script of the closing is used here as a plain call, ahead of the click, because the
    // closing window and the two questions come up during it. Its handler and answers are used up
    // here, and the confirmation of the delete is queued separately by the entry.
    fechamentoDaNota(*janela, mesa);
    fechar->click();
    auto& nota = static_cast<FrmManutencao&>(*janela);
    digitaComEnter(nota.TxtFornecedor, "1");
    digitaComEnter(nota.TxtDocumento, "123");
    return nota.CmdExcluirNota;
}

// Bank entry 55 reconciled, and shown again by its account and document.
ui::CommandButton* lancamentoConciliado(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) {
    // Starts from the stored entry 55, since there must be an entry to reconcile. The Yes is for
    // the reconciling; the one for its reversal belongs to the entry's script. The full key is
    // typed again so that the window shows the entry in its reconciled state, from which
    // CmdExtorna works.
    FrmLancCCorrente& lancamento = lancamentoBancario(teste, janela, true);
    mesa.queueAnswer(ui::vbYes);
    lancamento.CmdConciliar->click();
    lancamento.TxtBanco->setFocus();
    digitaEmSequencia({"1", "12a", "500-1", "10", "55"});
    return lancamento.CmdExtorna;
}

// Customer 0001's quote of one item, saved through its closing on cash, and
// shown again by its number to be approved.
ui::CommandButton* orcamentoGuardado(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) {
    const db::Database& banco = teste.banco();
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}});
    grava(banco, "Autorizacao", {{"codigo", "001"}, {"nome", "Ana Souza"}});
    grava(banco, "Empresa", {{"Codigo", "004"}, {"Empresa", "Transportes Brasil Ltda"}, {"Abreviacao", "TBL"}});
    grava(banco, "Produtot", {{"Codigo", "001"}, {"Descricao", "Soja em graos"}});
    grava(banco, "LocalEC", {{"Codigo", "0001"}, {"Descricao", "Santos - Sp"}});
    grava(banco, "Pagamento", {{"Codigo", "01"}, {"Tipo", "A vista"}, {"Parcela", "01"}});
    auto& orcamento = mostrada<FrmOrcamento>(janela);
    preenche(orcamento, {{"TxtData", "05/03/2026"}, {"TxtCliente", "0001"}, {"TxtDescCliente", "Ana Souza"},
                         {"TxtEmpresa", "004"}, {"TxtAutoriza", "001"}, {"TxtDescAutoriza", "Ana Souza"},
                         {"TxtColeta", "Santos - Sp"}, {"TxtFreteEmpresa", "10,00"}});
    // A quote is saved through its closing, so the item and the script of that closing are put in
    // place before the click on CmdGravar.
    itemEFechamentoDoOrcamento(orcamento, mesa);
    orcamento.CmdGravar->click();
    // The closing window took the activation away, and on the scripted desktop it does not come
    // back unaided. Without this line the number typed next would not reach the quote's code box.
    typing::showActive(orcamento);
    digitaComEnter(orcamento.TxtCodigo, "1");
    return orcamento.CmdAprovar;
}

// The approval dated 20/03/2026, its first instalment in cash, finished by the
// mouse. The worksheet is the active window for each press, as a desk gives
// it back once an approval window shown before has closed.
void aprovacaoEmDinheiro(ui::Form& orcamento, ui::ScriptedDesktop& mesa) {
    typing::showActive(orcamento);
    mesa.onModal("FrmAprovacao", [](ui::Form& f) {
        auto& aprovacao = static_cast<FrmAprovacao&>(f);
        // If the approval window does not become active, the handler leaves it without pressing
        // anything. The date and the cash option are set before the click, which goes through the
        // mouse and so needs the window to be active.
        if (!typing::showActive(aprovacao)) return;
        aprovacao.TxtData->setText("20/03/2026");
        aprovacao.OptDinheiro1->setChecked(true);
        clica(*aprovacao.CmdFinalizar);
    });
}

// Loading order 12 of 12.500 kg of soya from Ana Souza to the Cerealista, on
// João Lima's truck, typed whole.
ui::CommandButton* ordemDeCarregamento(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    // The names typed below have to match these rows in spelling: CAMPINAS and Porto 100 B are the
    // descriptions of two LocalEC rows, and Campinas is also stored as a city. The truck of the
    // driver's row, MQR4821, is the one typed as vehicle.
    const db::Database& banco = teste.banco();
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}});
    grava(banco, "Clientes", {{"Codigo", "0007"}, {"Nome", "Cerealista Bom Grão"}});
    grava(banco, "Cidade", {{"Municipio", "Campinas"}, {"Estado", "SP"}});
    grava(banco, "LocalEC", {{"Codigo", "0001"}, {"Descricao", "CAMPINAS"}});
    grava(banco, "LocalEC", {{"Codigo", "0003"}, {"Descricao", "Porto 100 B"}});
    grava(banco, "Produtot", {{"Codigo", "007"}, {"Descricao", "Soja"}});
    grava(banco, "Especie", {{"Codigo", "002"}, {"Descricao", "Granel"}});
    grava(banco, "Motorista", {{"Codigo", "0007"}, {"Nome", "João Lima"}, {"veiculo", "MQR4821"}});
    grava(banco, "Veiculo", {{"placa", "MQR4821"}, {"caminhao", "Scania"}, {"frota", "F12"}});
    auto& ordem = mostrada<FrmOrdemCarregamento>(janela);
    preenche(ordem, {{"TxtCartaFrete", "12"}, {"TxtData", "05/03/2026"}, {"TxtLocal", "Campinas"},
                     {"TxtOrigem", "0001"}, {"LblDescOrigem", "Ana Souza"}, {"TxtColeta", "CAMPINAS"},
                     {"TxtDestino", "0007"}, {"LblDescDestino", "Cerealista Bom Grão"}, {"TxtEntrega", "Porto 100 B"},
                     {"TxtProduto", "007"}, {"LblDescProduto", "Soja"}, {"TxtEspecie", "002"},
                     {"LblDescEspecie", "Granel"}, {"TxtPedido", "NF 123"}, {"TxtPesoSaida", "12.500"},
                     {"TxtMotorista", "0007"}, {"LblDescMotorista", "João Lima"}, {"TxtVeiculo", "MQR4821"},
                     {"LblDescVeiculo", "Scania"}, {"TxtFreteEmpresa", "1.500,00"}, {"TxtAdiantamento", "300,00"},
                     {"TxtTolerancia", "0,50"}, {"TxtSaldoP", "Posto Central"}});
    return ordem.CmdGravar;
}

// That loading order stored, nothing printed, and shown again by its number.
FrmOrdemCarregamento& ordemDeCarregamentoGuardada(BancoDeTeste& teste, ui::ScriptedDesktop& mesa,
                                                  std::unique_ptr<ui::Form>& janela) {
    // The order is saved by its own button with the print question refused, then fetched by 12 and
    // Enter. The change and the delete thus work on what was stored.
    ordemDeCarregamento(teste, mesa, janela);
    auto& ordem = static_cast<FrmOrdemCarregamento&>(*janela);
    mesa.queueAnswer(ui::vbNo);
    ordem.CmdGravar->click();
    digitaComEnter(ordem.TxtCartaFrete, "12");
    return ordem;
}

// Invoice NF-1 of supplier 00042 entered on 10/12/2026: its header and its
// charges typed as a clerk types them, 50,00 of freight, 10,00 of other
// charges and 1.000,00 of products; product 00000001 has 10 in stock.
FrmEntradaProduto& notaDeEntrada(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela) {
    const db::Database& banco = teste.banco();
    grava(banco, "Fornecedores", {{"Codigo", "00042"}, {"Fornecedor", "Auto Peças Ltda"}, {"Fantasia", "Auto Peças"}});
    grava(banco, "Produto", {{"Codigo", "00000001"}, {"Produto", "Filtro De Oleo"}});
    grava(banco, "EstoqueAtual", {{"Codigo", "00000001"}, {"Atual", 10}});
    auto& nota = mostrada<FrmEntradaProduto>(janela);
    nota.TxtFornecedor->setFocus();
    // Supplier, number and date in the window's order, in the short forms a clerk uses: 42 for
    // 00042, nf-1 for NF-1, a year of two digits.
    digitaEmSequencia({"42", "nf-1", "10/12/26"});
    nota.TxtFrete->setFocus();
    // Four charges in a row, the second of them zero. They add up to 50 + 0 + 10 + 1000 =
    // 1.060,00, the value valorDaNotaDeEntrada types at the closing, and the 1.000,00 of products
    // equals the item included later, 5 units at 200,00. Changing one of these figures means
    // changing the others.
    digitaEmSequencia({"50", "0", "10", "1000"});
    return nota;
}

// Product 00000001 sought by Enter in the item window's code box.
void codigoDoItem(FrmItemEntrada& item) {
    item.TxtCodigo->setText("1");
    int enter = ui::vbKeyReturn;
    item.TxtCodigo_KeyPress(enter);
}

// The item window as the clerk fills it: product 00000001 sought by Enter,
// then, unless it is deleted, `unidades` units of 12 pieces at 200,00, ICMS
// 12; saved by the mouse.
void itemDaEntrada(ui::ScriptedDesktop& mesa, const char* unidades) {
    // A handler has to be set anew for each opening of the item window, before the button that
    // opens it is pressed. `unidades` is kept as a pointer until then, so literals are passed.
    mesa.onModal("FrmItemEntrada", [unidades](ui::Form& f) {
        auto& item = static_cast<FrmItemEntrada&>(f);
        if (!typing::showActive(item)) return;
        codigoDoItem(item);
        // A null `unidades` marks the delete: the product is sought and confirmed with nothing
        // typed over it. The filling comes after the lookup, which could otherwise overwrite the
        // boxes.
        if (unidades) preenche(item, {{"TxtUnidade", unidades}, {"TxtQuantidade", "12"},
                                      {"TxtValorUnitario", "200"}, {"TxtIcms", "12"}});
        clica(*item.CmdGravar);
    });
}

// That invoice with its item of 5 units included, the command named pressed over it.
Preparo notaComItem(ui::CommandButton* FrmEntradaProduto::*comando) {
    // The member pointer names the command without a window at hand; it is applied to the window
    // built when the preparation runs. The item window's handler is set and used here for the
    // inclusion, and the entry's script sets another one for the press that is swept.
    return [comando](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) {
        FrmEntradaProduto& nota = notaDeEntrada(teste, janela);
        itemDaEntrada(mesa, "5");
        nota.CmdIncluir->click();
        return nota.*comando;
    };
}

// The invoice's value, 1.060,00, typed into the box the closing opens and confirmed by Enter.
void valorDaNotaDeEntrada(ui::Form& janela, ui::ScriptedDesktop&) {
    auto& nota = static_cast<FrmEntradaProduto&>(janela);
    // The box opens only if the closing got that far. When it is not visible there is nothing to
    // confirm, and the digits would go astray.
    if (!nota.TxtValor->isVisible()) return;
    // 1060 is the sum of the charges typed in notaDeEntrada, products included.
    digitaComEnter(nota.TxtValor, "1060");
}

// The item window of a stock entry as its note's window opens it, product
// 00000001 typed whole: 5 units of 12 pieces at 200,00, ICMS 12.
ui::CommandButton* itemDeEntradaDigitado(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    // Here the item window stands alone, with no invoice window behind it, so the product and its
    // stock are stored directly and the boxes filled as itemDaEntrada fills them. The button is
    // returned unpressed.
    grava(teste.banco(), "Produto", {{"Codigo", "00000001"}, {"Produto", "Filtro De Oleo"}});
    grava(teste.banco(), "EstoqueAtual", {{"Codigo", "00000001"}, {"Atual", 10}});
    janela = cria(QStringLiteral("FrmItemEntrada"));
    if (!janela->load() || !typing::showActive(*janela)) return nullptr;
    auto& item = static_cast<FrmItemEntrada&>(*janela);
    codigoDoItem(item);
    preenche(item, {{"TxtUnidade", "5"}, {"TxtQuantidade", "12"}, {"TxtValorUnitario", "200"}, {"TxtIcms", "12"}});
    return item.CmdGravar;
}

// The commands of the windows that are neither numbered nor settlements of a
// title: contacts, stock records, a waybill's settlement, a vehicle, each
// over a whole entry.
std::vector<EscritaVarrida> escritasDasOutrasJanelas() {
    // Where an entry names its fields, it sets flags or steps beyond name, preparation and
    // answers; the others rely on the defaults. Preparations whose result already is a button are
    // given by name, while those that return a window are wrapped in a closure that makes the last
    // change and picks the button.
    return {
        {"FrmMovOcorencia CmdGravar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmMovOcorencia& contato = contatoMostrado(teste, janela, false);
             contato.TxtParecerSuperior->setPlainText("Cliente confirmou a carga");
             return contato.CmdGravar;
         },
         semPerguntas},
        {"FrmMovOcorencia CmdAlterar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmMovOcorencia& contato = contatoMostrado(teste, janela, true);
             // One box that the stored contact does not have filled this way is changed after the
             // contact is shown, so the update has something to write.
             contato.TxtData2->setText("20/12/2026");
             return contato.CmdAlterar;
         },
         semPerguntas},
        {"FrmMovOcorencia CmdExcluir",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return contatoMostrado(teste, janela, true).CmdExcluir;
         },
         confirmada},
        {"FrmEstoque CmdGravar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return limitesDigitados(teste, janela, "1", "1", "5").CmdGravar;
         },
         semPerguntas},
        {"FrmFatura CmdFecharFatura",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return faturaMontada(teste, janela, mesa, false).CmdFecharFatura;
         },
         // Nothing printed.
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); }},
        {"FrmFatura CmdExcluirFatura",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return faturaMontada(teste, janela, mesa, true).CmdExcluirFatura;
         },
         confirmada},
        {"FrmManutencaoNota CmdExtornar", baixaDaNotaEscolhida, confirmada},
        {"FrmAcertoEstoque CmdBaixar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
             return acertoDigitado(teste, janela, true);
         },
         senhaEConfirmacao},
        comandoDosPrecos("1", &FrmPreco::CmdGravaAtual, semPerguntas),
        comandoDosPrecos("1", &FrmPreco::CmdGravaVenda, semPerguntas),
        {"FrmPreco CmdGravarNovo",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             // The new prices can be typed only after CmdAlteraPreco has opened their boxes. The
             // second price is emptied on purpose for the save, so the entry covers a new price of
             // 15 with no second one.
             FrmPreco& precos = precoMostrado(teste, janela, "1");
             precos.CmdAlteraPreco_Click();
             precos.TxtPreco->setText("15");
             precos.TxtPreco2->clear();
             return precos.CmdGravarNovo;
         },
         semPerguntas},
        comandoDosPrecos("1", &FrmPreco::CmdExcluir, confirmada),
        comandoDosPrecos("2", &FrmPreco::CmdNaoAtualizar, confirmada),
        {"FrmEstoque CmdAlterar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return limitesDigitados(teste, janela, "2", "3", "9").CmdAlterar;
         },
         semPerguntas},
        {"FrmEstoque CmdExcluir",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return estoqueMostrado(teste, janela, "2").CmdExcluir;
         },
         confirmada},
        {"FrmBaixaConhecimento CmdBaixar", saldoDoConhecimento, semPerguntas},
        {"FrmBaixaCartaFrete CmdBaixar", saldoDaCarta, semPerguntas},
        {"FrmLancCCorrente CmdGravar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return lancamentoBancario(teste, janela, false).CmdGravar;
         },
         semPerguntas},
        {"FrmLancCCorrente CmdAlterar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmLancCCorrente& lancamento = lancamentoBancario(teste, janela, true);
             // The stored entry is worth 40,00; the new value makes the update change the amount
             // and not just rewrite the same row.
             lancamento.TxtValor->setText("60,00");
             return lancamento.CmdAlterar;
         },
         semPerguntas},
        {"FrmLancCCorrente CmdConciliar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return lancamentoBancario(teste, janela, true).CmdConciliar;
         },
         confirmada},
        {"FrmLancCCorrente CmdExcluir",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return lancamentoBancario(teste, janela, true).CmdExcluir;
         },
         confirmada},
        {"FrmLancCCorrente CmdGeraCodigo",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             // The window is left before the document is typed, because the number is what this
             // command supplies.
             return contaEHistorico(teste, janela).CmdGeraCodigo;
         },
         semPerguntas},
        {"FrmBaixaDepC CmdGravar", depositoBaixado, semPerguntas},
        {"FrmImpChequeA CmdExcluir", chequeEmitidoMostrado, confirmada},
        {"FrmImpChequeAV CmdExcluir",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             // The loose cheque is issued through the window, then called up by bank and number,
             // the two boxes confirmed one after the other. A null button means the window did not
             // open and is passed on before anything is pressed.
             ui::CommandButton* gravar = chequeAvulsoDigitado(teste, mesa, janela);
             if (!gravar) return nullptr;
             mesa.queueAnswer(ui::vbNo);
             gravar->click();
             digitaComEnter(janela->findChild<ui::TextBox*>(QStringLiteral("TxtBanco")), QStringLiteral("001"));
             digitaComEnter(janela->findChild<ui::TextBox*>(QStringLiteral("TxtCheque")), QStringLiteral("000555"));
             return janela->findChild<ui::CommandButton*>(QStringLiteral("CmdExcluir"));
         },
         confirmada},
        {"FrmBaixaCheque CmdBaixar", chequeRecebidoBaixado, semPerguntas},
        {"FrmSistema CmdGravar", parteDoKit, semPerguntas},
        {"FrmSistema CmdExcluir", parteDoKitGuardada, confirmada},
        {"FrmConhecimento CmdGravar", conhecimentoDigitado,
         // Nothing printed.
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); }},
        {"FrmCartaFrete CmdGravar", cartaDigitada,
         // Nothing printed.
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); }},
        {"FrmCartaFrete CmdAlterar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmCartaFrete& carta = cartaGuardada(teste, mesa, janela);
             carta.TxtObservacao->setText(QStringLiteral("Carga Conferida"));
             return carta.CmdAlterar;
         },
         // Nothing printed.
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); }},
        {"FrmCartaFrete CmdExcluir",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return cartaGuardada(teste, mesa, janela).CmdExcluir;
         },
         confirmada},
        {"FrmAbastecimento CmdGravar", abastecimentoDigitado, semPerguntas},
        {"FrmOS CmdGravar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return ordemDigitada(teste, mesa, janela, false).CmdGravar;
         },
         semPerguntas},
        {"FrmOS CmdAlterar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmOS& ordem = ordemDigitada(teste, mesa, janela, true);
             // A second product is added to the stored order, so the change has an item to insert
             // and stock to move. The Yes for including it is queued and used inside itemDaOrdem;
             // the press of CmdAlterar itself asks nothing.
             itemDaOrdem(ordem, mesa, "2");
             return ordem.CmdAlterar;
         },
         semPerguntas},
        {"FrmOS CmdExcluir",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return ordemDigitada(teste, mesa, janela, true).CmdExcluir;
         },
         confirmada},
        {.nome = "FrmFechaOS CmdFinalizar", .prepara = ordemAFechar, .respostas = semPerguntas, .soPeloMouse = true},
        {"FrmOS CmdFinalizar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             // The payment condition is not among the rows ordemDigitada stores, and the closing
             // looks it up, so it is added first. It has one instalment at 0 days.
             grava(teste.banco(), "Pagamento",
                   {{"Codigo", "01"}, {"Tipo", "A vista"}, {"Parcela", "1"}, {"Dias1", "0"}, {"Dias2", "0"}});
             return ordemDigitada(teste, mesa, janela, false).CmdFinalizar;
         },
         // Closed at sight by the mouse, straight from the payment box: the
         // click's press leaves the box, whose lookup a held file ends with the
         // click; the order not printed.
         [](ui::Form&, ui::ScriptedDesktop& mesa) {
             // The handler is set before the press and the No queued after it, in the order the
             // press meets them: the closing window first, then the question about printing.
             mesa.onModal("FrmFechaOS", [](ui::Form& f) {
                 auto& fechamento = static_cast<FrmFechaOS&>(f);
                 if (!typing::showActive(fechamento)) return;
                 fechamento.TxtPagamento->setFocus();
                 fechamento.TxtPagamento->setText("01");
                 clicaNaMesa(*fechamento.CmdFinalizar);
             });
             mesa.queueAnswer(ui::vbNo);
         }},
        {"FrmManutencao CmdFecharNota", manutencaoDigitada, fechamentoDaNota},
        {"FrmVeiculoT CmdGravar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return veiculoMostrado(teste, janela, false).CmdGravar;
         },
         semPerguntas},
        {"FrmVeiculoT CmdAlterar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmVeiculoT& veiculo = veiculoMostrado(teste, janela, true);
             veiculo.TxtNome->setText(QStringLiteral("Maria Lima"));
             return veiculo.CmdAlterar;
         },
         semPerguntas},
        {"FrmUsuario CmdGravar", usuarioNovo, semPerguntas},
        {"FrmUsuario CmdAlterar", usuarioGuardado(Escrita::Alterar), semPerguntas},
        {"FrmUsuario CmdExcluir", usuarioGuardado(Escrita::Excluir), confirmada},
        {.nome = "FrmAbastecimento CmdExclui", .prepara = abastecimentoGuardado, .respostas = confirmada,
         .presaDeTodoJeito = true},
        {.nome = "FrmManutencao CmdExcluirNota", .prepara = manutencaoFechada, .respostas = confirmada,
         .presaDeTodoJeito = true},
        {.nome = "FrmLancCCorrente CmdExtorna", .prepara = lancamentoConciliado, .respostas = confirmada,
         .presaDeTodoJeito = true},
        {.nome = "FrmOrcamento CmdAprovar", .prepara = orcamentoGuardado, .respostas = aprovacaoEmDinheiro,
         .presaDeTodoJeito = true},
        // Nothing printed.
        {.nome = "FrmOrdemCarregamento CmdGravar", .prepara = ordemDeCarregamento,
         .respostas = [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); },
         .presaDeTodoJeito = true},
        {.nome = "FrmOrdemCarregamento CmdAlterar",
         .prepara = [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa,
                       std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmOrdemCarregamento& ordem = ordemDeCarregamentoGuardada(teste, mesa, janela);
             ordem.TxtPedido->setText("NF 9");
             return ordem.CmdAlterar;
         },
         .respostas = [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); },
         .presaDeTodoJeito = true},
        {.nome = "FrmOrdemCarregamento CmdExcluir",
         .prepara = [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa,
                       std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return ordemDeCarregamentoGuardada(teste, mesa, janela).CmdExcluir;
         },
         .respostas = confirmada,
         .presaDeTodoJeito = true},
        {.nome = "FrmFatura CmdGravar",
         .prepara = [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa,
                       std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return faturaAMontar(teste, janela, mesa).grade->CmdGravar;
         },
         .respostas = semPerguntas,
         .presaDeTodoJeito = true},
        {.nome = "FrmFatura CmdExcluir",
         .prepara = [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa,
                       std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmFatura& fatura = faturaMontada(teste, janela, mesa, false);
             // The invoice holds a single waybill, so it is in row 0; the row is made current
             // because CmdExcluir takes out the one selected.
             fatura.grade->LstDados->setCurrentRow(0);
             return fatura.grade->CmdExcluir;
         },
         .respostas = confirmada,
         .presaDeTodoJeito = true},
        {.nome = "FrmItemEntrada CmdGravar", .prepara = itemDeEntradaDigitado, .respostas = semPerguntas,
         .presaDeTodoJeito = true},
        {.nome = "FrmEntradaProduto CmdIncluir",
         .prepara = [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
             return notaDeEntrada(teste, janela).CmdIncluir;
         },
         .respostas = [](ui::Form&, ui::ScriptedDesktop& mesa) { itemDaEntrada(mesa, "5"); },
         .presaDeTodoJeito = true},
        {.nome = "FrmEntradaProduto CmdAlterar", .prepara = notaComItem(&FrmEntradaProduto::CmdAlterar),
         .respostas = [](ui::Form&, ui::ScriptedDesktop& mesa) { itemDaEntrada(mesa, "6"); },
         .presaDeTodoJeito = true},
        {.nome = "FrmEntradaProduto CmdExcluir", .prepara = notaComItem(&FrmEntradaProduto::CmdExcluir),
         .respostas =
             [](ui::Form&, ui::ScriptedDesktop& mesa) {
                 itemDaEntrada(mesa, nullptr);
                 mesa.queueAnswer(ui::vbYes);
             },
         .presaDeTodoJeito = true},
        // The invoice not handed to the payables.
        {.nome = "FrmEntradaProduto CmdFecharNota", .prepara = notaComItem(&FrmEntradaProduto::CmdFecharNota),
         .respostas = [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); },
         .depois = valorDaNotaDeEntrada,
         .presaDeTodoJeito = true},
        {"FrmVeiculoT CmdExcluir",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return veiculoMostrado(teste, janela, true).CmdExcluir;
         },
         confirmada},
    };
}
// A registry of one key and one description whose key the clerk types (no
// number proposed), the keys it takes, and the boxes it needs besides.
struct RegistroDeChaveDigitada {
    // The name is both the window to create and the first half of the entry's name.
    QString nome;
    // The key typed for a new entry; it must differ from the stored key, since that row is in the
    // table in this case too.
    QString nova;
    QString guardada;
    // Columns the stored row has beyond key and description, by their names in the table. `caixas`
    // below is its counterpart on the window's side: boxes by name, typed after the description in
    // a new entry and in a change.
    QVariantMap alemDaDescricao;
    std::vector<std::pair<QString, QString>> caixas;
    // All three commands unless the registry names fewer, as FrmBanco does, which leaves the
    // change out.
    std::vector<Escrita> escritas = {Escrita::Gravar, Escrita::Alterar, Escrita::Excluir};
};

// Each such registry: a new entry under its new key, and the entry stored
// under the other key shown by it, its description changed or the entry
// deleted.
std::vector<EscritaVarrida> registrosDeChaveDigitada() {
    // Static because the preparations hold references to these elements and run after the function
    // has returned.
    static const std::vector<RegistroDeChaveDigitada> todos = {
        {"FrmBanco", "078", "077", {{"abreviacao", "BG"}}, {{"TxtAbreviacao", "NV"}}, {Escrita::Gravar, Escrita::Excluir}},
        {"FrmEmbalagem", "CX", "KG", {}, {}},
        {"FrmEstado", "ZY", "ZZ", {}, {}},
        {"FrmNatureza", "0008", "0007", {{"Abreviacao", "Guardada"}}, {{"TxtAbreviacao", "Nova"}}},
    };
    std::vector<EscritaVarrida> escritas;
    for (const RegistroDeChaveDigitada& r : todos) {
        // This first window serves only to read the registry's table, columns and box names. It is
        // destroyed at the end of the round, so the configuration is copied out of it and copied
        // again into each preparation. A window that is not such a registry stops the building of
        // the list with its name.
        const std::unique_ptr<ui::Form> janela = ui::createForm(r.nome);
        const auto* registro = dynamic_cast<const RegistroPadrao*>(janela.get());
        if (!registro) throw std::logic_error(r.nome.toStdString() + " is no registry of one key and one description");
        const ConfiguracaoRegistro c = static_cast<const RegistroPadraoVisto&>(*registro).config();
        for (const Escrita escrita : r.escritas) {
            const auto prepara = [&r, c, escrita](BancoDeTeste& teste, ui::ScriptedDesktop&,
                                                  std::unique_ptr<ui::Form>& feita) -> ui::CommandButton* {
                // The stored row is put in for all three commands, so a new entry is written next
                // to one that exists. Key and description are added to the extra columns under the
                // names the configuration gives, which keeps this code free of table details.
                QVariantMap guardada = r.alemDaDescricao;
                guardada.insert({{c.campoChave, r.guardada}, {c.campoDescricao, "GUARDADO"}});
                grava(teste.banco(), c.tabela, guardada);
                feita = ui::createForm(r.nome);
                if (!feita->load() || !typing::showActive(*feita)) return nullptr;
                digitaComEnter(feita->findChild<ui::TextBox*>(c.caixaChave),
                               escrita == Escrita::Gravar ? r.nova : r.guardada);
                // The description comes first and the extra boxes after it, each emptied and then
                // confirmed by Enter. For FrmNatureza a change thus types MUDADA and then Nova.
                // The clearing matters because the shown entry already has text there, to which
                // the typing would be added.
                if (escrita != Escrita::Excluir) {
                    std::vector<std::pair<QString, QString>> caixas = {
                        {c.caixaDescricao, escrita == Escrita::Gravar ? "NOVO" : "MUDADA"}};
                    caixas.insert(caixas.end(), r.caixas.begin(), r.caixas.end());
                    for (const auto& [nome, texto] : caixas) {
                        auto* caixa = feita->findChild<ui::TextBox*>(nome);
                        caixa->clear();
                        digitaComEnter(caixa, texto);
                    }
                }
                return feita->findChild<ui::CommandButton*>(QString::fromLatin1(nomeDa(escrita)));
            };
            escritas.push_back({r.nome + QLatin1Char(' ') + QString::fromLatin1(nomeDa(escrita)), prepara,
                                escrita == Escrita::Excluir ? Respostas(confirmada) : Respostas(semPerguntas)});
        }
    }
    return escritas;
}

// A registry whose entry is sought by what the clerk types and shown: the
// rows its entry needs with the entry, the box the search starts from and
// what is typed there and after it, each confirmed by Enter, and the box
// changed in the entry shown; for a new entry, what is typed instead and
// the boxes filled after it.
struct EntradaProcurada {
    QString nome;
    // Table and fields of each row, stored in this order for all three commands, the new entry
    // included.
    std::vector<std::pair<QString, QVariantMap>> linhas;
    QString primeira;
    // The texts that lead to the stored entry. Only the first box is named; the others follow by
    // Enter, so the texts must be in the window's order. For an agency they are 1 and 77, for an
    // account 1, 12a and 500-1.
    QStringList digitados;
    std::pair<QString, QString> mudada;
    // Typed in place of `digitados` for a new entry, so its last text has to be a key that no
    // stored row has, as 78 next to the stored agency 77. `daNova` is filled afterwards, without
    // keys.
    QStringList novos;
    std::vector<std::pair<QString, QString>> daNova;
};

// Each such registry's new entry, and the change and delete of the entry shown.
std::vector<EscritaVarrida> entradasProcuradas() {
    const std::pair<QString, QVariantMap> bahia{"Estado", {{"uf", "BA"}, {"descricao", "Bahia"}}};
    const std::pair<QString, QVariantMap> salvador{
        "Cidade", {{"Municipio", "Salvador"}, {"Estado", "BA"}, {"descestado", "Bahia"}, {"Cep", "040.000-000"}}};
    const std::pair<QString, QString> cepMudado{"TxtCep", "041.111-111"};
    const std::pair<QString, QVariantMap> bancoDoBrasil{
        "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}}};
    // Static for the same reason as the other table of registries: the closures refer to its
    // elements. The rows named above are copied into it once, when the function first runs, so
    // they can be local.
    static const std::vector<EntradaProcurada> todas = {
        {"FrmCidade", {bahia, salvador}, "TxtCidade", {"Salvador"}, cepMudado, {"Feira", "BA"}, {}},
        {"FrmBairro",
         {bahia, salvador,
          {"Bairro", {{"Cidade", "Salvador"}, {"Descricao", "Centro"}, {"Estado", "BA"}, {"Cep", "040.000-000"}}}},
         "Txtcidade", {"Salvador", "Centro"}, {"txtCep", "041.111-111"}, {"Salvador", "Barra"}, {}},
        {"FrmAgencia",
         {bahia, salvador, bancoDoBrasil,
          {"Agencia", {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "77"}, {"nome", "Barra"},
                       {"cidade", "Salvador"}, {"uf", "BA"}, {"Cep", "040.000-000"}}}},
         "TxtBanco", {"1", "77"}, cepMudado, {"1", "78"}, {{"TxtNome", "Pituba"}, {"Txtcidade", "Salvador"}}},
        {"FrmContaCorrente",
         {bancoDoBrasil, {"Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}}},
          {"ContaCorrente", {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "12a"}, {"descagencia", "Centro"},
                             {"conta", "500-1"}, {"correntista", "Transportes Silva"}, {"limitec", "1000"},
                             {"limitet", "0,00"}, {"saldoinicial", "0,00"}, {"saldoatual", "0,00"},
                             {"saldocinicial", "0,00"}, {"saldocatual", "0,00"}, {"totalcredito", "0,00"},
                             {"totaldebito", "0,00"}, {"balancofinal", true}}}},
         "TxtBanco", {"1", "12a", "500-1"}, {"TxtCorrentista", "Transportes Lima"}, {"1", "12a", "600-2"},
         {{"TxtCorrentista", "Transportes Lima"}, {"TxtSaldoCInicial", "100,00"}}},
    };
    std::vector<EscritaVarrida> escritas;
    for (const EntradaProcurada& e : todas)
        for (const Escrita escrita : {Escrita::Gravar, Escrita::Alterar, Escrita::Excluir}) {
            const auto prepara = [&e, escrita](BancoDeTeste& teste, ui::ScriptedDesktop&,
                                               std::unique_ptr<ui::Form>& feita) -> ui::CommandButton* {
                for (const auto& [tabela, campos] : e.linhas) grava(teste.banco(), tabela, campos);
                feita = ui::createForm(e.nome);
                if (!feita->load() || !typing::showActive(*feita)) return nullptr;
                // Only the starting box is focused here. A new city shows how the rest goes: Feira
                // and Enter, then BA and Enter, each landing where the Enter before it moved the
                // focus.
                feita->findChild<QWidget*>(e.primeira)->setFocus();
                for (const QString& texto : escrita == Escrita::Gravar ? e.novos : e.digitados) {
                    typing::type(texto);
                    typing::press(Qt::Key_Return);
                }
                // Filled after the typing, so that the lookups set off by Enter cannot overwrite
                // these boxes. The change works the same way, with its one box altered once the
                // entry is on screen.
                if (escrita == Escrita::Gravar) preenche(*feita, e.daNova);
                if (escrita == Escrita::Alterar) preenche(*feita, {e.mudada});
                return feita->findChild<ui::CommandButton*>(QString::fromLatin1(nomeDa(escrita)));
            };
            // Name, preparation and answers, the further fields left at their defaults; the delete
            // is the only one of the three that asks something.
            escritas.push_back({e.nome + QLatin1Char(' ') + QString::fromLatin1(nomeDa(escrita)), prepara,
                                escrita == Escrita::Excluir ? Respostas(confirmada) : Respostas(semPerguntas)});
        }
    return escritas;
}

}  // namespace

// Gives the whole list, built at the first call and kept until the program ends, so the reference
// returned stays valid. The first call creates windows, and so needs the application object to
// exist already.
const std::vector<EscritaVarrida>& escritasVarridas() {
    // The registration runs inside this initialiser, ahead of the list below, because building
    // that list already creates windows by name. The descriptions sit in a static of their own
    // since the entries of daNumerada refer to them; a local vector would leave those references
    // dangling.
    static const std::vector<JanelaNumerada> numeradas = [] {
        RegistraTodasAsJanelas();
        return janelasNumeradas();
    }();
    static const std::vector<EscritaVarrida> todas = [] {
        std::vector<EscritaVarrida> escritas = escritasAvulsas();
        // Each group is a temporary that lives until its loop ends, so its entries can be moved
        // out instead of copied.
        for (EscritaVarrida& baixa : baixasEExtornos()) escritas.push_back(std::move(baixa));
        for (EscritaVarrida& outra : escritasDasOutrasJanelas()) escritas.push_back(std::move(outra));
        for (EscritaVarrida& subgrupo : escritasDosSubgrupos()) escritas.push_back(std::move(subgrupo));
        for (EscritaVarrida& registro : registrosDeChaveDigitada()) escritas.push_back(std::move(registro));
        for (EscritaVarrida& registro : entradasProcuradas()) escritas.push_back(std::move(registro));
        // Every numbered window adds three entries: new, change and delete. These loops refer to
        // the elements of `numeradas` itself, not to copies, which is what the closures made from
        // them rely on.
        for (const JanelaNumerada& j : numeradas)
            for (const Escrita escrita : {Escrita::Gravar, Escrita::Alterar, Escrita::Excluir})
                escritas.push_back(daNumerada(j, escrita));
        return escritas;
    }();
    return todas;
}
