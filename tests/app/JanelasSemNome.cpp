/*
 * Builds the windows that need more than a registered name to open, and lists and makes the
 * program's windows under one set of names. A static table maps each name to a factory, and the
 * templates above it supply the caller, mode or edited data that a window's constructor takes by
 * tying that object's life to the window's. Listing puts the table's names before the registered
 * ones, and making a window looks in the table first and falls back on the registry. The registry
 * must therefore be filled before either is asked for a registered window. The sale view's factory
 * also needs an open session database, because it writes to it.
 */
#include "JanelasSemNome.h"

#include "Linhas.h"

#include "banking/RelContaCorrenteVideo.h"
#include "banking/RelExtratoVideo.h"
#include "banking/FrmObservacaoFechamento.h"
#include "core/FrmImpressora.h"
#include "core/FrmParcelas.h"
#include "core/FrmSenha.h"
#include "core/Session.h"
#include "fleet/FrmCelularTV.h"
#include "fleet/FrmFechaManutencao.h"
#include "fleet/FrmFichaVeiculo.h"
#include "fleet/FrmFichaVeiculoV.h"
#include "fleet/RelBalancoVeicP.h"
#include "fleet/RelBalancoVeicPV.h"
#include "fleet/RelBalancoVeicS.h"
#include "fleet/RelBalancoVeicSV.h"
#include "fleet/RelCManutPV.h"
#include "fleet/RelManutFV.h"
#include "fleet/RelManutMediaV.h"
#include "fleet/FrmManutencao.h"
#include "fleet/FrmTelefoneRV.h"
#include "fleet/FrmVeiculoT.h"
#include "fleet/RelManutVPV.h"
#include "fleet/RelTotalDebitoV.h"
#include "gestao/FrmProgFinanV.h"
#include "gestao/RelBalanco2V.h"
#include "gestao/RelBalancoV.h"
#include "parties/FrmCelularF.h"
#include "parties/FrmCelularR.h"
#include "parties/FrmCliente.h"
#include "parties/Familia.h"
#include "parties/FrmFichaFFuncionarioV.h"
#include "parties/FrmMotoristaFamilia.h"
#include "parties/FrmFichaFornecedor.h"
#include "parties/FrmFichaFornecedorV.h"
#include "parties/FrmFornecedor.h"
#include "parties/FrmTelefoneF.h"
#include "parties/FrmTelefoneR.h"
#include "payables/FrmLancCPagar.h"
#include "payables/ParcelasCP.h"
#include "payables/RelGrupoABCP.h"
#include "payables/RelParteCP.h"
#include "payables/RelTituloVideoCP.h"
#include "platform/ui/Form.h"
#include "receivables/FrmFichaCliente.h"
#include "receivables/FrmFichaClienteV.h"
#include "receivables/FrmLancCliente.h"
#include "receivables/PesquisaDocumentoFatura.h"
#include "registries/FrmAgencia.h"
#include "registries/FrmTelefone1.h"
#include "receivables/ParcelasLC.h"
#include "shell/FrmMenu.h"
#include "shell/FrmMenu2.h"
#include "transport/FrmAprovacao.h"
#include "transport/FrmFechaOrcamento.h"
#include "transport/FrmOrcamento.h"
#include "transport/RelCartaConh.h"
#include "transport/RelCartaConhV.h"
#include "transport/RelDocumentosV.h"
#include "transport/RelEmbarqueCESV.h"
#include "transport/RelEmbarqueCV.h"
#include "transport/RelEmbarqueL.h"
#include "transport/RelEmbarqueLV.h"
#include "transport/RelEmbarquePRV.h"
#include "workshop/FrmItemEntrada.h"
#include "workshop/FrmObsProduto.h"

#include <memory>

namespace {

// A window its caller makes as an object, reading the caller's boxes: made
// here with a caller of its own (`membro` its settings), which the window
// keeps while it lives. The caller is none of the window's parts, as in the
// program, so a sweep over the window's controls never reaches the caller's.
template <class Janela, class Chamador, class... Membro>
ui::FormFactory comChamador(Membro... membro) {
    // The settings are captured by copy because the factory is kept in a table and runs long after
    // this call returns. They go to the caller's constructor, not the window's:
    // RelTituloPagarVideoCP and RelEntDiaVideoCP both make a RelTituloVideoCP and differ only in
    // the value their RelTituloCP was given, Vencimento or Entrada.
    return [membro...] {
        struct Dono : QObject {
            // Held as a plain member rather than as a QObject child, so Qt's child search from the
            // window stops at the holder and does not find the caller.
            std::unique_ptr<Chamador> chamador;
        };
        auto* dono = new Dono;
        dono->chamador = std::make_unique<Chamador>(membro...);
        // The caller has to exist first, since the window's constructor is handed a reference to
        // it.
        auto janela = std::make_unique<Janela>(*dono->chamador);
        // From here the window owns the holder. Qt deletes children in the base part of the
        // parent's destructor, after the window's own destructor body and members are done, so the
        // reference to the caller stays valid through the window's own teardown.
        dono->setParent(janela.get());
        return janela;
    };
}

// The instalment grid as an entry window opens it: the grid's mode over that
// window, both kept by the grid while it lives. `preenche` types into the
// entry what the grid splits.
template <class Modo, class Chamador>
ui::FormFactory gradeDeParcelas(void (*preenche)(Chamador&) = nullptr) {
    // Only the function pointer is captured; each run of the factory makes a new entry window, a
    // new mode and a new grid, so two grids made from one table entry share nothing.
    return [preenche] {
        struct Dono : QObject {
            Chamador chamador;
            // Must stay declared after `chamador`: members are built in declaration order and
            // destroyed in reverse, so the mode is bound to an entry window already built and is
            // gone before that window is.
            Modo modo{chamador};
        };
        auto* dono = new Dono;
        // The entry is filled before the grid is constructed, so the grid finds the amounts there
        // from its first read. With no function given, as for FrmParcelasCP, the entry stays as
        // its constructor left it.
        if (preenche) preenche(dono->chamador);
        auto janela = std::make_unique<FrmParcelas>(dono->modo);
        dono->setParent(janela.get());
        return janela;
    };
}

// The customer ledger hands its grid an amount to split: 300,00 in three
// instalments a month apart.
void lancamentoEmTresParcelas(FrmLancCliente& lancamento) {
    // The values are set as the text a clerk would see in the boxes, with a decimal comma, not as
    // numbers. An even split of 300,00 by 3 gives 100,00 each, with no cents left over.
    lancamento.TxtValor->setText(QStringLiteral("300,00"));
    lancamento.TxtParcela->setText(QStringLiteral("3"));
    lancamento.TxtQtdParcelas->setText(QStringLiteral("30"));
    lancamento.TxtVencimento->setText(QStringLiteral("10/01/2026"));
}

// A window that edits what its opener keeps (a family, the lines of a
// note), kept here by the window while it lives.
template <class Janela, class Editado, class... Configuracao>
ui::FormFactory daquiloQueEdita(Configuracao... configuracao) {
    // The configuration is evaluated once, when the table is built, and copied into the factory;
    // each window then receives it after the edited object. FrmMotoristaFamilia gets a Familia and
    // the result of doMotorista(), while FrmObsProduto gets its Linhas alone.
    return [configuracao...] {
        struct Dono : QObject {
            // The braces value-initialise the object, so the window starts on an empty one even if
            // the type is a plain aggregate whose fields would otherwise be indeterminate.
            Editado editado{};
        };
        auto* dono = new Dono;
        auto janela = std::make_unique<Janela>(dono->editado, configuracao...);
        dono->setParent(janela.get());
        return janela;
    };
}

}  // namespace

// The windows the program opens itself rather than by name, and those that
// open only on what their opener hands them.
const std::map<QString, ui::FormFactory>& janelasSemNome() {
    // Built on the first call and kept until the program ends. Building it stores factories and
    // makes no window, so listing the names is cheap and touches no database. Keys are names for
    // lookup, not always class names: RelExtratoGeralVideo and RelExtratoAConciliarVideo are both
    // RelExtratoVideo with a different type. Keys must be unique, since a std::map built from a
    // list keeps one entry for a repeated key and drops the other without a word.
    static const std::map<QString, ui::FormFactory> todas = {
        {"FrmSenha", [] { return std::make_unique<FrmSenha>([](const QString&) {}); }},
        {"FrmMenu", [] { return std::make_unique<FrmMenu>([] {}); }},
        {"FrmMenu2", [] { return std::make_unique<FrmMenu2>([] {}); }},
        {"FrmParcelasLC", gradeDeParcelas<ParcelasLC, FrmLancCliente>(lancamentoEmTresParcelas)},
        {"FrmParcelasCP", gradeDeParcelas<ParcelasCP, FrmLancCPagar>()},
        {"RelExtratoGeralVideo", [] { return std::make_unique<RelExtratoVideo>(TipoExtrato::Geral, SelecaoExtrato{}); }},
        {"RelExtratoAConciliarVideo",
         [] { return std::make_unique<RelExtratoVideo>(TipoExtrato::AConciliar, SelecaoExtrato{}); }},
        {"RelGrupoCCVideo",
         [] { return std::make_unique<RelContaCorrenteVideo>(TipoRelatorioCC::Grupo, SelecaoContaCorrente{}); }},
        {"RelHistoricoCCVideo",
         [] { return std::make_unique<RelContaCorrenteVideo>(TipoRelatorioCC::Historico, SelecaoContaCorrente{}); }},
        {"RelBalancoVeicPV", comChamador<RelBalancoVeicPV, RelBalancoVeicP>()},
        {"RelBalancoVeicSV", comChamador<RelBalancoVeicSV, RelBalancoVeicS>()},
        {"FrmFichaFFuncionarioV", comChamador<FrmFichaFFuncionarioV, FrmFichaFFuncionario>()},
        {"FrmFichaFornecedorV", comChamador<FrmFichaFornecedorV, FrmFichaFornecedor>()},
        {"FrmFichaVeiculoV", comChamador<FrmFichaVeiculoV, FrmFichaVeiculo>()},
        {"FrmFechaOrcamento", comChamador<FrmFechaOrcamento, FrmOrcamento>()},
        {"FrmAprovacao", comChamador<FrmAprovacao, FrmOrcamento>()},
        {"RelEmbarqueLV", comChamador<RelEmbarqueLV, RelEmbarqueL>()},
        {"RelManutFV", [] { return std::make_unique<RelManutFV>(); }},
        {"RelManutMediaV", [] { return std::make_unique<RelManutMediaV>(); }},
        {"RelManutVPV", [] { return std::make_unique<RelManutVPV>(); }},
        {"RelCManutPV", [] { return std::make_unique<RelCManutPV>(); }},
        {"RelTituloPagarVideoCP", comChamador<RelTituloVideoCP, RelTituloCP>(relcp::Relatorio::Vencimento)},
        {"RelEntDiaVideoCP", comChamador<RelTituloVideoCP, RelTituloCP>(relcp::Relatorio::Entrada)},
        {"RelTituloPagoVideoCP", comChamador<RelTituloVideoCP, RelTituloCP>(relcp::Relatorio::Pagamento)},
        {"RelGrupoAbVideoCP", comChamador<RelTituloVideoCP, RelGrupoABCP>()},
        {"RelEmpAbVideoCP", comChamador<RelTituloVideoCP, RelParteCP>(relcp::Relatorio::EmpresaAberto)},
        {"RelFornAbVideoCP", comChamador<RelTituloVideoCP, RelParteCP>(relcp::Relatorio::FornecedorAberto)},
        {"RelEmpBxVideoCP", comChamador<RelTituloVideoCP, RelParteCP>(relcp::Relatorio::EmpresaPago)},
        {"RelFornBxVideoCP", comChamador<RelTituloVideoCP, RelParteCP>(relcp::Relatorio::FornecedorPago)},
        {"RelGrupoBxVideoCP", comChamador<RelTituloVideoCP, RelParteCP>(relcp::Relatorio::GrupoPago)},
        {"RelCartaConhV", comChamador<RelCartaConhV, RelCartaConh>()},
        {"RelEmbarqueCV", [] { return std::make_unique<RelEmbarqueCV>(); }},
        {"RelEmbarqueSV", [] { return std::make_unique<RelEmbarqueCV>(RelEmbarqueCV::Relatorio::Saldo); }},
        {"RelEmbarqueCESV", [] { return std::make_unique<RelEmbarqueCESV>(); }},
        {"RelEmbarquePCFV", [] { return std::make_unique<RelDocumentosV>(RelDocumentosV::Relatorio::Cartas); }},
        {"RelEmbarquePCNV",
         [] { return std::make_unique<RelDocumentosV>(RelDocumentosV::Relatorio::Conhecimentos); }},
        {"RelEmbarquePV", [] { return std::make_unique<RelDocumentosV>(RelDocumentosV::Relatorio::Periodo); }},
        {"RelEmbarquePRV", [] { return std::make_unique<RelEmbarquePRV>(RelEmbarquePRV::Criterios{}); }},
        {"RelEmbarqueCPV",
         [] { return std::make_unique<RelEmbarquePRV>(RelEmbarquePRV::Criterios{false, QString(), "0001"}); }},
        {"RelEmbarqueEV", [] { return std::make_unique<RelDocumentosV>(RelDocumentosV::Relatorio::Cancelados); }},
        {"RelSeguroPV", [] { return std::make_unique<RelDocumentosV>(RelDocumentosV::Relatorio::Seguro); }},
        {"RelEmbarqueVV", [] { return std::make_unique<RelDocumentosV>(RelDocumentosV::Relatorio::Veiculo); }},
        {"RelBalancoV", [] { return std::make_unique<RelBalancoV>(RelBalanco::Escolha{"001", "ACME", true, {}, {}}); }},
        {"RelBalanco2V", [] { return std::make_unique<RelBalanco2V>(RelBalanco::Escolha{"001", "ACME", true, {}, {}}); }},
        {"FrmProgFinanV",
         [] {
             auto programa = std::make_unique<FrmProgFinanV>();
             // The period is set through fields after construction, so it has to be in place
             // before the window is returned to be loaded. Both ends are the same day, a period of
             // one day.
             programa->DataInicial = programa->DataFinal = QDate(2026, 1, 2);
             return programa;
         }},
        // The customer sheet opens the sale view for a sale it found stored.
        {"FrmMostraVenda",
         [] {
             // The session is read when the factory runs, not when the table is built, so the row
             // goes to whichever database is open then. The check first lets the factory run again
             // on the same database without storing sale 000001 twice.
             if (Sessao().BancoDados.openRecordset(QStringLiteral("SELECT Codigo FROM Venda WHERE Codigo = '000001'")).eof())
                 grava(Sessao().BancoDados, QStringLiteral("Venda"), {{"Codigo", "000001"}});
             // The sale is handed over through the session, so it must be set before the window is
             // made. It stays selected afterwards, for later code that reads the same session too.
             Sessao().VendaSelecionada = QStringLiteral("000001");
             // Asks the registry directly. Going through criaComoOAbridor would find this same
             // table entry and call this factory again without end.
             return ui::createForm(QStringLiteral("FrmMostraVenda"));
         }},
        // A stock entry's item, its note's invoice handed over.
        {"FrmItemEntrada",
         [] {
             // The note's data is passed in the constructor and no row is stored for it here,
             // unlike the sale above.
             return std::make_unique<FrmItemEntrada>(PapelDoItem::Inclui,
                                                     NotaDoItem{"00001", "000123", QDate(2026, 1, 2)});
         }},
        {"FrmFechaManutencao", comChamador<FrmFechaManutencao, FrmManutencao>()},
        {"FrmFichaClienteV", comChamador<FrmFichaClienteV, FrmFichaCliente>()},
        {"FrmTelefoneR", comChamador<FrmTelefoneR, FrmCliente>()},
        {"FrmCelularR", comChamador<FrmCelularR, FrmCliente>()},
        {"FrmTelefoneF", comChamador<FrmTelefoneF, FrmFornecedor>()},
        {"FrmCelularF", comChamador<FrmCelularF, FrmFornecedor>()},
        {"FrmTelefoneRV", comChamador<FrmTelefoneRV, FrmVeiculoT>()},
        {"FrmCelularTV", comChamador<FrmCelularTV, FrmVeiculoT>()},
        {"FrmTelefone1", comChamador<FrmTelefone1, FrmAgencia>()},
        {"FrmImpressora", [] { return std::make_unique<FrmImpressora>(); }},
        {"FrmObservacaoFechamento", [] { return std::make_unique<FrmObservacaoFechamento>(); }},
        {"RelTotalDebitoV", [] { return std::make_unique<RelTotalDebitoV>(); }},
        {"PesquisaConhecimentoFatura", [] { return std::make_unique<PesquisaConhecimentoFatura>(false, "0001"); }},
        {"PesquisaCartaFreteFatura", [] { return std::make_unique<PesquisaCartaFreteFatura>(false, "0001"); }},
        {"FrmMotoristaFamilia", daquiloQueEdita<FrmMotoristaFamilia, Familia>(FrmMotoristaFamilia::doMotorista())},
        {"FrmObsProduto", daquiloQueEdita<FrmObsProduto, FrmObsProduto::Linhas>()},
    };
    return todas;
}

// The table's names come first, in key order, then the registered names it lacks. The registry is
// read at each call, so a window registered later appears only in a later call.
std::vector<std::string> todasAsJanelasDoPrograma() {
    std::vector<std::string> nomes;
    for (const auto& [nome, fabrica] : janelasSemNome()) nomes.push_back(nome.toStdString());
    // A name can be in both places: FrmMostraVenda is in the table, yet its factory makes it
    // through the registry. Without this test it would be listed twice.
    for (const QString& nome : ui::registeredForms())
        if (!janelasSemNome().contains(nome)) nomes.push_back(nome.toStdString());
    return nomes;
}

// The table wins over the registry, so a name in both is opened with what its factory prepares;
// FrmMostraVenda gets its stored sale this way. Each call makes a new window, owned by whoever
// receives the pointer. A name not in the table is left to ui::createForm, including one that is
// registered nowhere.
std::unique_ptr<ui::Form> criaComoOAbridor(const QString& nome) {
    const auto entrada = janelasSemNome().find(nome);
    return entrada != janelasSemNome().end() ? entrada->second() : ui::createForm(nome);
}
