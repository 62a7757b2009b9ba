#include "BancoDeTeste.h"
#include "CadaJanela.h"
#include "Baixas.h"
#include "ComAGuardaDoPrograma.h"
#include "CadastrosDaViagem.h"
#include "Escritas.h"
#include "Linhas.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "accounts/FrmContaCorrente.h"
#include "banking/FrmLancCCorrente.h"
#include "banking/FrmLancCaixa.h"
#include "banking/MovimentoConta.h"
#include "core/Session.h"
#include "fleet/Abastecimento.h"
#include "fleet/FrmLancVeiculo.h"
#include "payables/BaixaBancariaCP.h"
#include "payables/BaixaMistaCP.h"
#include "payables/CabecalhoCP.h"
#include "payables/FrmLancCPagar.h"
#include "payables/FrmLancCPagarS.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "receivables/FrmLancCliente.h"
#include "receivables/FrmManutencaoNota.h"
#include "receivables/Parcelamento.h"
#include "receivables/ReajusteDebitos.h"
#include "schema/Esquema.h"
#include "registries/LinhaMostrada.h"
#include "transport/FrmBaixaCartaFrete.h"
#include "transport/FrmBaixaConhecimento.h"
#include "transport/FrmCartaFrete.h"
#include "transport/FrmConhecimento.h"
#include "workshop/FrmEstoque.h"
#include "workshop/FrmPreco.h"
#include "workshop/FrmProduto.h"
#include "workshop/FrmSistema.h"

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

// Each window that writes into a row it shows (a waybill, a freight letter, a
// product's prices, a payable title), crossed with the normal work of every
// other window that writes the same row, done at another desk after the row
// was shown here: the write is refused, what was typed staying on screen,
// when that work changed a column the window shows or writes, and goes
// through when it did not; either way nothing the other desk stored is lost.

namespace {

const QString Mudado =
    QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
const QString ConhecimentoBaixado = QStringLiteral(
    "ATENÇÃO!!! Este conhecimento já foi baixado, impossibilitando assim, qualquer alteração ou impressão. Verifique.");
const QString BaixaDeConhecimentoBaixado = QStringLiteral(
    "ATENÇÃO!!! Este conhecimento já foi baixado, impossibilitando assim qualquer alteração na mesma. Verifique.");
const QString CartaBaixada = QStringLiteral(
    "ATENÇÃO!!! Esta carta frete já foi baixada, impossibilitando assim qualquer alteração na mesma. Verifique.");

// An ordinary product and the registries its record names.
void gravaProdutoComCadastros(db::Database& banco) {
    grava(banco, "Fornecedores",
          {{"Codigo", "00012"}, {"Fornecedor", "Auto Peças Ltda"}, {"Fantasia", "Auto Peças"}});
    grava(banco, "Marca", {{"Codigo", "007"}, {"Descricao", "Bosch"}});
    grava(banco, "Embalagem", {{"Abreviacao", "UN"}, {"descricao", "Unidade"}});
    grava(banco, "GrupoM", {{"codigo", "001"}, {"descricao", "Motor"}});
    grava(banco, "SubGrupoM",
          {{"CodGrupo", "001"}, {"DescGrupo", "Motor"}, {"CodSubGrupo", "002"}, {"DescSubGrupo", "Velas"}});
    grava(banco, "Produto",
          {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"Fornecedor", "00012"}, {"DescFornecedor", "Auto Peças"},
           {"Grupo", "001"}, {"DescGrupo", "Motor"}, {"SubGrupo", "002"}, {"DescSubGrupo", "Velas"},
           {"Marca", "007"}, {"DescMarca", "Bosch"}, {"Embalagem", "UN"}, {"DescEmbalagem", "Unidade"},
           {"Aplicacao", "Scania 113"}, {"Margem", 30}, {"Sistema", false}});
}

// What another window's normal work writes into a row the window checked
// shows, as another desk stores it, and one column of it that must survive.
struct Escrita {
    const char* janela;
    const char* trabalho;
    const char* tabela;
    const char* colunas;  // the SET list; none: the row is deleted
    const char* coluna;
    const char* valor;  // as the column holds it; of a row deleted, none
    // The work done as whole statements, one after another, where it deletes
    // or adds rows or writes more than one table; none: UPDATE with the SET list.
    const char* comando = nullptr;
    // The rows whose column must survive; none: every row of the table.
    const char* onde = nullptr;
    // The work done by the program's own write, run at the other desk: one
    // that recomputes figures of the rows a window shows (an interest, a
    // balance) on its way.
    void (*recalcula)(const db::Database& outraMesa) = nullptr;
};

const Escrita ObservacaoDoConhecimento{"FrmConhecimento", "changes the remarks", "Conhecimento",
                                       "Observacao = 'Outra mesa'", "Observacao", "Outra mesa"};
const Escrita FreteDoMotorista{"FrmConhecimento", "sets the driver's freight to 300,00", "Conhecimento",
                               "FreteMotorista = 3000000", "FreteMotorista", "300"};
const Escrita AdiantamentoDoConhecimento{
    "FrmBaixaConhecimento", "pays the advance", "Conhecimento",
    "adiantamentopg = 1, datapgad = '2026-03-06', LocalPGAD = 'Posto Sul', adiantamentopago = 1000000, "
    "LocalTroca = '00002', DescLocalTroca = 'Posto Sul', Baixado = 'N'",
    "adiantamentopg", "true"};
const Escrita SaldoDoConhecimento{
    "FrmBaixaConhecimento", "settles the balance", "Conhecimento",
    "Baixado = 'S', saldopg = 1, datapgsd = '2026-03-09', DataChegada = '2026-03-08', PesoChegada = 25000, "
    "Saldo = 9000000, LocalTroca = '00002', DescLocalTroca = 'Posto Sul'",
    "saldopg", "true"};
const Escrita ObservacaoDaCarta{"FrmCartaFrete", "changes the remarks", "CartaFrete", "Observacao = 'Outra mesa'",
                                "Observacao", "Outra mesa"};
const Escrita ValorDaCarta{"FrmCartaFrete", "sets the goods value to 900,00", "CartaFrete", "Valor = 9000000",
                           "Valor", "900"};
const Escrita SeguroDaCarta{"FrmCartaFrete", "sets the insurance to 50,00", "CartaFrete", "outros = 500000", "outros",
                            "50"};
const Escrita AdiantamentoDaCarta{
    "FrmBaixaCartaFrete", "pays the advance", "CartaFrete",
    "adiantamentopg = 1, datapgad = '2026-03-06', LocalPGAD = 'Posto Sul', adiantamentopago = 1000000, "
    "LocalTroca = '00002', DescLocalTroca = 'Posto Sul', Baixado = 'N'",
    "adiantamentopg", "true"};
const Escrita NomeDoProduto{"FrmProduto", "renames the product, its copies with it", "TabelaPreco",
                            "Produto = 'Vela Iridium'", "Produto", "Vela Iridium"};
const Escrita NomeDoProdutoNoEstoque{"FrmProduto", "renames the product, its stock record's copy with it",
                                     "EstoqueAtual", "Produto = 'Vela Iridium'", "Produto", "Vela Iridium"};
const Escrita NomeDoProdutoNaCompra{"FrmProduto", "renames the product, its purchase record's copy with it",
                                    "InfoProduto", "Produto = 'Vela Iridium'", "Produto", "Vela Iridium"};
const Escrita NomeDoKit{"FrmSistema", "renames the kit, its price row's name with it", "TabelaPreco",
                        "Produto = 'Kit Vela'", "Produto", "Kit Vela"};
const Escrita PrecoDoProduto{"FrmPreco", "changes the price", "TabelaPreco", "ValorUnitario = 110000",
                             "ValorUnitario", "11"};
const Escrita SaidaDoProduto{"FrmAcertoEstoque", "takes units out of stock", "InfoProduto",
                             "datasaida = '2026-12-16'", "datasaida", "16/12/2026"};
const Escrita ObservacaoDoTitulo{"FrmLancCPagarS", "changes the remarks", "ContaPagar", "Observacao = 'Outra mesa'",
                                 "Observacao", "Outra mesa"};
const Escrita RegrupamentoDoTitulo{"FrmLancCPagar", "regroups the title, its remarks typed anew", "ContaPagar",
                                   "Observacao = 'Outra mesa'", "Observacao", "Outra mesa"};

// The stock movements move the units on hand, and only them.
const Escrita AbastecimentoDoEstoque{"FrmAbastecimento", "fuels a truck from stock", "EstoqueAtual",
                                     "Atual = 30000, datasaida = '2026-12-16'", "Atual", "3"};
const Escrita AcertoDoEstoque{"FrmAcertoEstoque", "takes units out of stock", "EstoqueAtual",
                              "Atual = 20000, datasaida = '2026-12-16'", "Atual", "2"};
const Escrita EntradaNoEstoque{"FrmEntradaProduto", "enters an invoice's units", "EstoqueAtual",
                               "Atual = 90000, AtualUnidade = 90000, QuantidadeUnidade = 10000", "Atual", "9"};
const Escrita VendaDoEstoque{"FrmFechaOS", "sells units on a work order it closes", "EstoqueAtual", "Atual = 10000",
                             "Atual", "1"};
// The bank entry of a cheque printed again for another amount, and the bank
// and cash entries a payment posted, gone with its reversal.
const Escrita ChequeReimpresso{"FrmImpChequeA", "prints the cheque again for 150,00", "LancContaCorrente",
                               "Valor = 1500000, Observacao = 'Outra mesa'", "Valor", "150"};
const Escrita ChequeExcluido{"FrmImpChequeA", "deletes the cheque", "LancContaCorrente", nullptr, "Documento", ""};
const Escrita PagamentoNoBancoExtornado{"FrmLancCPagar", "reverses the payment it posted", "LancContaCorrente",
                                        nullptr, "Documento", ""};
const Escrita PagamentoNoBancoExtornadoS{"FrmLancCPagarS", "reverses the payment it posted", "LancContaCorrente",
                                         nullptr, "Documento", ""};
const Escrita PagamentoNoCaixaExtornado{"FrmLancCPagar", "reverses the payment it posted", "LancCaixa", nullptr,
                                        "Codigo", ""};
const Escrita PagamentoNoCaixaExtornadoS{"FrmLancCPagarS", "reverses the payment it posted", "LancCaixa", nullptr,
                                         "Codigo", ""};
// A product made a kit: under its own name, or named anew.
const Escrita ProdutoFeitoKit{"FrmSistema", "makes the product a kit under its own name", "Produto", "Sistema = 1",
                              "Sistema", "true"};
const Escrita ProdutoFeitoKitRenomeado{"FrmSistema", "makes the product a kit named anew", "Produto",
                                       "Produto = 'Kit Vela', Sistema = 1", "Produto", "Kit Vela"};
const Escrita NomeDoProdutoDoKit{"FrmProduto", "renames the product", "Produto", "Produto = 'Vela Iridium'", "Produto",
                                 "Vela Iridium"};
const Escrita MargemDoProdutoDoKit{"FrmProduto", "changes the product's margin", "Produto", "Margem = 400000",
                                   "Margem", "40"};
// The customer ledger's entry 000001 and its note 000001; entry 000002 and
// its note 000002 are another customer's.
const Escrita BaixaDaNota{"FrmBaixaNota", "settles the entry's note", "Nota",
                          "Baixado = 'S', ValorPago = 3000000 WHERE Codigo = '000001'", "ValorPago", "300|",
                          nullptr, "Codigo IN ('000001', '000002') ORDER BY Codigo"};
const Escrita BaixaDeOutraNota{"FrmBaixaNota", "settles another customer's note", "Nota",
                               "Baixado = 'S', ValorPago = 2000000 WHERE Codigo = '000002'", "ValorPago", "|200",
                               nullptr, "Codigo IN ('000001', '000002') ORDER BY Codigo"};
const Escrita ExclusaoDaFatura{
    "FrmFatura", "deletes the invoice, the entry it made and its note with it", "Nota", nullptr, "Codigo", "000002",
    "DELETE FROM Nota WHERE CodigoL IN (SELECT Codigo FROM LancCliente WHERE CodigoVenda = '0000031');"
    "DELETE FROM LancCliente WHERE CodigoVenda = '0000031'"};
const Escrita ExclusaoDeOutraFatura{
    "FrmFatura", "deletes another invoice, the entry it made and its note with it", "Nota", nullptr, "Codigo",
    "000001",
    "DELETE FROM Nota WHERE CodigoL IN (SELECT Codigo FROM LancCliente WHERE CodigoVenda = '0000032');"
    "DELETE FROM LancCliente WHERE CodigoVenda = '0000032'"};
const Escrita VencimentoDaNota{"FrmManutencaoNota", "moves the entry's note's due date", "Nota",
                               "Vencimento = '2026-05-20' WHERE Codigo = '000001'", "Vencimento", "20/05/2026",
                               nullptr, "Codigo = '000001'"};
const Escrita VencimentoDeOutraNota{"FrmManutencaoNota", "moves another customer's note's due date", "Nota",
                                    "Vencimento = '2026-05-20' WHERE Codigo = '000002'", "Vencimento", "20/05/2026",
                                    nullptr, "Codigo = '000002'"};
// The other way the ledger window opens, changing the same entry's amount.
const char* const ValorDoLancamento =
    "UPDATE LancCliente SET Valor = 4000000 WHERE Codigo = '000001';"
    "UPDATE Nota SET Valor = 4000000 WHERE CodigoL = '000001'";
const Escrita ValorNaFicha{"FrmLancClienteF", "changes the entry's amount, its note's with it", "Nota", nullptr,
                           "Valor", "400", ValorDoLancamento, "Codigo = '000001'"};
const Escrita ValorNoLancamento{"FrmLancCliente", "changes the entry's amount, its note's with it", "Nota", nullptr,
                                "Valor", "400", ValorDoLancamento, "Codigo = '000001'"};

// The vehicle ledger: hand entry 00001, posting 500001 of waybill 00012, the
// ledger row of fuelling 4321 and the instalment of maintenance note 777.
const Escrita LancamentosDaViagem{
    "FrmConhecimento", "posts the waybill anew, its ledger row under a new code", "LancVeiculo", nullptr,
    "Observacoes", "Fazenda Boa Vista/Porto de Santos",
    "DELETE FROM LancVeiculo WHERE Viagem = '00012';"
    "INSERT INTO LancVeiculo (Codigo, Placa, DescVeiculo, Processamento, Historico, DescHistorico, Valor, "
    "Observacoes, Viagem) VALUES ('500002', 'ABC1234', 'Scania', '2026-03-05', '051', 'Frete', '1.100,00', "
    "'Fazenda Boa Vista/Porto de Santos', '00012')",
    "Viagem = '00012'"};
const Escrita ExclusaoDoAbastecimento{
    "FrmAbastecimento", "deletes a fuelling, its ledger row with it", "LancVeiculo", nullptr, "Documento", "777",
    "DELETE FROM LancVeiculo WHERE Fornecedor = '00001' AND Documento = '4321'", "Fornecedor = '00001'"};
const Escrita ExclusaoDaManutencao{
    "FrmManutencao", "deletes a maintenance note, its instalment's ledger row with it", "LancVeiculo", nullptr,
    "Documento", "4321", "DELETE FROM LancVeiculo WHERE Fornecedor = '00001' AND Documento = '777'",
    "Fornecedor = '00001'"};

// The figures other entries' writes work out again on their way, each by the
// program's own write at the other desk: the interest of the customer's
// overdue notes, brought up to date by every settlement or reversal of one of
// them (at 1% a month, note 000001's 300,00 overdue 250 days owes 25,00; at
// no rate its interest is no longer Null but 0,00, shown alike), and the
// account's balances, moved by every bank entry and its reconciliation, and
// the units on hand, moved by a fuelling from stock.
void reajustaJurosA(const db::Database& banco, int taxa) {
    banco.execute("DELETE FROM Parametros");
    banco.execute("INSERT INTO Parametros (Juros) VALUES (?)", {taxa});
    if (const std::optional<db::Error> falha = ReajustaDebitosNaEscrita(banco, QStringLiteral("0001"))) throw *falha;
}
void reajustaJuros(const db::Database& banco) { reajustaJurosA(banco, 1); }
void zeraJuros(const db::Database& banco) { reajustaJurosA(banco, 0); }
const ContaBancaria ContaDaEmpresa{"001", "12a", "500-1"};
void debitaNaConta(const db::Database& banco) {
    MovimentaContaNoSentido(banco, ContaDaEmpresa, Movimento::Lancamento, false, Currency::fromUnits(100));
}
void creditaNaConta(const db::Database& banco) {
    MovimentaContaNoSentido(banco, ContaDaEmpresa, Movimento::Lancamento, true, Currency::fromUnits(100));
}
void conciliaNaConta(const db::Database& banco) {
    MovimentaContaNoSentido(banco, ContaDaEmpresa, Movimento::Conciliacao, true, Currency::fromUnits(100));
}
void abasteceDoEstoque(const db::Database& banco) {
    MovimentaEstoque(banco, QStringLiteral("00000001"), -Currency::fromUnits(1));
}
const Escrita JurosReajustados{"FrmBaixaNota", "settles another note, which brings the customer's interest up to date",
                               "Nota", nullptr, "Juros", "25", nullptr, "Codigo = '000001'", reajustaJuros};
const Escrita JurosZerados{"FrmBaixaNota", "settles another note, which works the customer's interest out at no rate",
                           "Nota", nullptr, "Juros", "0", nullptr, "Codigo = '000001'", zeraJuros};
const Escrita EstoqueAbastecido{"FrmAbastecimento", "fuels a truck with a unit from stock", "EstoqueAtual", nullptr,
                                "Atual", "3", nullptr, nullptr, abasteceDoEstoque};
const Escrita DebitoNaConta{"FrmLancCCorrente", "posts a debit of 100,00", "ContaCorrente", nullptr, "saldoatual",
                            "9.900,00", nullptr, nullptr, debitaNaConta};
const Escrita TotalDeDebitos{"FrmLancCCorrente", "posts a debit of 100,00", "ContaCorrente", nullptr, "totaldebito",
                             "600,00", nullptr, nullptr, debitaNaConta};
const Escrita CreditoNaConta{"FrmLancCCorrente", "posts a credit of 100,00", "ContaCorrente", nullptr,
                             "totalcredito", "100,00", nullptr, nullptr, creditaNaConta};
const Escrita ConciliacaoNaConta{"FrmLancCCorrente", "reconciles a credit of 100,00", "ContaCorrente", nullptr,
                                 "saldocatual", "8.100,00", nullptr, nullptr, conciliaNaConta};

// The windows checked and the write each makes of the row it shows.
enum class Comando {
    AlteraConhecimento,    // FrmConhecimento, its remarks typed anew
    CancelaConhecimento,   // FrmConhecimento
    ExcluiConhecimento,    // FrmConhecimento
    AdiantaConhecimento,   // FrmBaixaConhecimento, the advance paid
    SaldaConhecimento,     // FrmBaixaConhecimento, the balance settled on arrival
    AlteraCarta,           // FrmCartaFrete, its remarks typed anew
    ExcluiCarta,           // FrmCartaFrete
    AdiantaCarta,          // FrmBaixaCartaFrete, the advance paid
    GravaPreco,            // FrmPreco, the sale prices stored
    PagaTitulo,            // FrmLancCPagar, the title paid in cash
    RegrupaTitulo,         // FrmLancCPagar, its remarks typed anew
    RegrupaTituloPago,     // FrmLancCPagarS, a title it paid, its remarks typed anew
    AlteraEstoque,             // FrmEstoque, its maximum typed anew
    AlteraLancamentoBancario,  // FrmLancCCorrente, its remarks typed anew
    AlteraLancamentoDeCaixa,   // FrmLancCaixa, its remarks typed anew
    AlteraProduto,             // FrmProduto, its application typed anew
    FazKit,                    // FrmSistema, a product made a kit with its first part
    AlteraLancCliente,     // FrmLancCliente, the entry's remarks typed anew
    AlteraLancClienteF,    // FrmLancClienteF, the entry's remarks typed anew
    ExcluiLancClienteF,    // FrmLancClienteF
    AlteraLancVeiculo,     // FrmLancVeiculo, a hand entry's remarks typed anew
    AlteraLancViagem,      // FrmLancVeiculo, a waybill's posting's remarks typed anew
    MudaVencimento,        // FrmManutencaoNota, the due date of note 000001 moved
    AlteraContaCorrente,   // FrmContaCorrente, the holder typed anew
};

const char* nomeDo(Comando comando) {
    switch (comando) {
    case Comando::AlteraConhecimento: return "FrmConhecimento_Alterar";
    case Comando::CancelaConhecimento: return "FrmConhecimento_Cancelar";
    case Comando::ExcluiConhecimento: return "FrmConhecimento_Excluir";
    case Comando::AdiantaConhecimento: return "FrmBaixaConhecimento_Adiantamento";
    case Comando::SaldaConhecimento: return "FrmBaixaConhecimento_Saldo";
    case Comando::AlteraCarta: return "FrmCartaFrete_Alterar";
    case Comando::ExcluiCarta: return "FrmCartaFrete_Excluir";
    case Comando::AdiantaCarta: return "FrmBaixaCartaFrete_Adiantamento";
    case Comando::GravaPreco: return "FrmPreco_GravaVenda";
    case Comando::PagaTitulo: return "FrmLancCPagar_Baixar";
    case Comando::RegrupaTitulo: return "FrmLancCPagar_MudarGrupo";
    case Comando::RegrupaTituloPago: return "FrmLancCPagarS_Grupo";
    case Comando::AlteraEstoque: return "FrmEstoque_Alterar";
    case Comando::AlteraLancamentoBancario: return "FrmLancCCorrente_Alterar";
    case Comando::AlteraLancamentoDeCaixa: return "FrmLancCaixa_Alterar";
    case Comando::AlteraProduto: return "FrmProduto_Alterar";
    case Comando::FazKit: return "FrmSistema_Gravar";
    case Comando::AlteraLancCliente: return "FrmLancCliente_Alterar";
    case Comando::AlteraLancClienteF: return "FrmLancClienteF_Alterar";
    case Comando::ExcluiLancClienteF: return "FrmLancClienteF_Excluir";
    case Comando::AlteraLancVeiculo: return "FrmLancVeiculo_Alterar";
    case Comando::AlteraLancViagem: return "FrmLancVeiculo_AlterarDaViagem";
    case Comando::MudaVencimento: return "FrmManutencaoNota_Alterar";
    case Comando::AlteraContaCorrente: return "FrmContaCorrente_Alterar";
    }
    return "";
}

struct Cruzamento {
    Comando comando;
    const Escrita* outra;
    QString recusa;  // what the refusal says; none: the write goes through
    // Whether what was typed stays on screen after the refusal; a payment
    // another desk already made clears the window, as there is nothing left
    // to pay.
    bool ficaNaTela = true;
    // Whether the other window's work is done at this same desk.
    bool nestaMesa = false;
};

void PrintTo(const Cruzamento& c, std::ostream* os) {
    *os << nomeDo(c.comando) << " after " << (c.nestaMesa ? "this desk's " : "") << c.outra->janela << " "
        << c.outra->trabalho;
}

const QString PrecoMudado = QStringLiteral(
    "Atenção!!! Os preços deste produto foram alterados por outro usuário depois de exibidos nesta tela. Verifique!!!");
const QString TituloMudado = QStringLiteral(
    "Atenção!!! Este título foi alterado por outro usuário depois de exibido nesta tela. Consulte-o novamente antes "
    "de efetuar a baixa.");
const QString LancamentoMudado =
    QStringLiteral("Atenção!!! Este lançamento foi alterado por outro terminal. Verifique!!!");
const QString Excluido = QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");
const QString LancamentoAlterado = QStringLiteral(
    "Atenção!!! Este lançamento foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");

const Cruzamento cruzamentos[] = {
    {Comando::AlteraConhecimento, &ObservacaoDoConhecimento, Mudado},
    {Comando::AlteraConhecimento, &FreteDoMotorista, Mudado},
    {Comando::AlteraConhecimento, &AdiantamentoDoConhecimento, {}},
    {Comando::AlteraConhecimento, &SaldoDoConhecimento, ConhecimentoBaixado},
    {Comando::CancelaConhecimento, &ObservacaoDoConhecimento, Mudado},
    {Comando::CancelaConhecimento, &AdiantamentoDoConhecimento, Mudado},
    {Comando::CancelaConhecimento, &SaldoDoConhecimento, Mudado},
    {Comando::ExcluiConhecimento, &ObservacaoDoConhecimento, Mudado},
    {Comando::ExcluiConhecimento, &AdiantamentoDoConhecimento, Mudado},
    {Comando::ExcluiConhecimento, &SaldoDoConhecimento, Mudado},
    {Comando::AdiantaConhecimento, &ObservacaoDoConhecimento, Mudado},
    {Comando::AdiantaConhecimento, &FreteDoMotorista, Mudado},
    {Comando::AdiantaConhecimento, &AdiantamentoDoConhecimento, BaixaDeConhecimentoBaixado, false},
    {Comando::AdiantaConhecimento, &SaldoDoConhecimento, Mudado},
    {Comando::SaldaConhecimento, &FreteDoMotorista, Mudado},
    {Comando::SaldaConhecimento, &AdiantamentoDoConhecimento, Mudado},
    {Comando::AlteraCarta, &ObservacaoDaCarta, Mudado},
    {Comando::AlteraCarta, &ValorDaCarta, Mudado},
    {Comando::AlteraCarta, &SeguroDaCarta, Mudado},
    {Comando::AlteraCarta, &AdiantamentoDaCarta, {}},
    {Comando::ExcluiCarta, &ObservacaoDaCarta, Mudado},
    {Comando::ExcluiCarta, &AdiantamentoDaCarta, Mudado},
    {Comando::AdiantaCarta, &ObservacaoDaCarta, Mudado},
    {Comando::AdiantaCarta, &SeguroDaCarta, {}},
    {Comando::AdiantaCarta, &ValorDaCarta, Mudado},
    {Comando::AdiantaCarta, &AdiantamentoDaCarta, CartaBaixada, false},
    {Comando::GravaPreco, &NomeDoProduto, PrecoMudado},
    {Comando::GravaPreco, &PrecoDoProduto, PrecoMudado},
    {Comando::GravaPreco, &NomeDoKit, PrecoMudado},
    {Comando::GravaPreco, &NomeDoProdutoNaCompra, PrecoMudado},
    {Comando::GravaPreco, &SaidaDoProduto, {}},
    {Comando::PagaTitulo, &ObservacaoDoTitulo, TituloMudado},
    {Comando::RegrupaTitulo, &ObservacaoDoTitulo, Mudado},
    {Comando::RegrupaTituloPago, &RegrupamentoDoTitulo, LancamentoMudado},
    {Comando::AlteraEstoque, &AbastecimentoDoEstoque, {}},
    {Comando::AlteraEstoque, &AcertoDoEstoque, {}},
    {Comando::AlteraEstoque, &EntradaNoEstoque, {}},
    {Comando::AlteraEstoque, &VendaDoEstoque, {}},
    {Comando::AlteraEstoque, &NomeDoProdutoNoEstoque, Mudado},
    {Comando::AlteraLancamentoBancario, &ChequeReimpresso, Mudado},
    {Comando::AlteraLancamentoBancario, &ChequeExcluido, Excluido},
    {Comando::AlteraLancamentoBancario, &PagamentoNoBancoExtornado, Excluido},
    {Comando::AlteraLancamentoBancario, &PagamentoNoBancoExtornadoS, Excluido},
    {Comando::AlteraLancamentoDeCaixa, &PagamentoNoCaixaExtornado, Excluido},
    {Comando::AlteraLancamentoDeCaixa, &PagamentoNoCaixaExtornadoS, Excluido},
    {Comando::AlteraProduto, &ProdutoFeitoKit, Mudado},
    {Comando::AlteraProduto, &ProdutoFeitoKitRenomeado, Mudado},
    {Comando::FazKit, &NomeDoProdutoDoKit, Mudado},
    {Comando::FazKit, &MargemDoProdutoDoKit, {}},
    {Comando::AlteraLancCliente, &BaixaDaNota, MensagemLancamentoPago()},
    {Comando::AlteraLancCliente, &ExclusaoDaFatura, Excluido},
    {Comando::AlteraLancCliente, &ExclusaoDeOutraFatura, {}},
    {Comando::AlteraLancCliente, &ValorNaFicha, LancamentoAlterado},
    {Comando::AlteraLancCliente, &VencimentoDaNota, LancamentoAlterado},
    {Comando::AlteraLancCliente, &VencimentoDeOutraNota, {}},
    {Comando::AlteraLancClienteF, &BaixaDaNota, MensagemLancamentoPago()},
    {Comando::AlteraLancClienteF, &BaixaDeOutraNota, {}},
    {Comando::AlteraLancClienteF, &ExclusaoDaFatura, Excluido},
    {Comando::AlteraLancClienteF, &ValorNoLancamento, LancamentoAlterado},
    {Comando::AlteraLancClienteF, &VencimentoDaNota, LancamentoAlterado},
    {Comando::ExcluiLancClienteF, &BaixaDaNota, MensagemLancamentoPago()},
    {Comando::ExcluiLancClienteF, &VencimentoDaNota, LancamentoAlterado},
    {Comando::AlteraLancVeiculo, &LancamentosDaViagem, {}},
    {Comando::AlteraLancViagem, &LancamentosDaViagem, Excluido},
    {Comando::AlteraLancVeiculo, &ExclusaoDoAbastecimento, {}},
    {Comando::AlteraLancVeiculo, &ExclusaoDaManutencao, {}},
};

class CadaCruzamento : public ::testing::TestWithParam<Cruzamento> {
protected:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        RegistraTodasAsJanelas();
        Sessao().MsgTitulo = "Transportes";
        switch (GetParam().comando) {
        case Comando::AlteraConhecimento:
        case Comando::CancelaConhecimento:
        case Comando::ExcluiConhecimento:
        case Comando::AdiantaConhecimento:
        case Comando::SaldaConhecimento: return gravaConhecimento();
        case Comando::AlteraCarta:
        case Comando::ExcluiCarta:
        case Comando::AdiantaCarta: return gravaCarta();
        case Comando::GravaPreco: return gravaPrecos();
        case Comando::PagaTitulo:
        case Comando::RegrupaTitulo:
        case Comando::RegrupaTituloPago: return gravaTitulo();
        case Comando::AlteraEstoque: return gravaEstoque();
        case Comando::AlteraLancamentoBancario: return gravaLancamentoBancario();
        case Comando::AlteraLancamentoDeCaixa: return gravaLancamentoDeCaixa();
        case Comando::AlteraProduto:
        case Comando::FazKit: return gravaProduto();
        case Comando::AlteraLancCliente:
        case Comando::AlteraLancClienteF:
        case Comando::ExcluiLancClienteF: return gravaLancamentosDoCliente();
        case Comando::AlteraLancVeiculo:
        case Comando::AlteraLancViagem: return gravaLancamentosDoVeiculo();
        case Comando::MudaVencimento: return gravaLancamentosDoCliente();
        case Comando::AlteraContaCorrente: return baixas::cadastros(teste.banco());
        }
    }
    void TearDown() override {
        if (janela) janela->unload();
        Clock::release();
    }

    QStringList gravado(const char* tabela, const char* coluna, const char* onde = nullptr) {
        const QString sql =
            QStringLiteral("SELECT %1 FROM %2").arg(QString::fromUtf8(coluna), QString::fromUtf8(tabela));
        return linhasDe(teste.banco(), onde ? sql + QStringLiteral(" WHERE ") + QString::fromUtf8(onde) : sql);
    }

    void gravaViagem() {
        db::Database& banco = teste.banco();
        gravaCadastrosDaViagem(banco);
        grava(banco, "Produtot", {{"Codigo", "005"}, {"Descricao", "Soja"}});
        grava(banco, "Motorista", {{"Codigo", "0001"}, {"Nome", "João Lima"}, {"comissao", "10"}});
        grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania"}, {"EmpresaS", true}});
        grava(banco, "Fornecedores",
              {{"Codigo", "00001"}, {"Fornecedor", "Posto Rodovia Ltda"}, {"Fantasia", "Posto Rodovia"}});
        grava(banco, "Fornecedores",
              {{"Codigo", "00002"}, {"Fornecedor", "Auto Posto Sul"}, {"Fantasia", "Posto Sul"}});
    }
    // The document as this desk's own window stores it, every column in place.
    void gravaConhecimento() {
        gravaViagem();
        FrmConhecimento& j = abre<FrmConhecimento>("FrmConhecimento");
        j.TxtConhecimento->setText("12");
        j.TxtData->setText("05/03/2026");
        j.TxtNatureza->setText("0001");
        j.LblDescNatureza->setText("Transporte");
        j.TxtLocal->setText("Campinas");
        j.TxtRemetente->setText("0001");
        j.LblDescRemetente->setText("Ana Souza");
        j.TxtDestinatario->setText("0002");
        j.LblDescDestinatario->setText(QStringLiteral("Cerealista Bom Grão"));
        j.TxtColeta->setText("Fazenda Boa Vista");
        j.TxtEntrega->setText("Porto de Santos");
        j.TxtQuantidade->setText("25.000");
        j.TxtFreteMotorista->setText("40,00");
        j.TxtValorFrete->setText("1.000,00");
        j.TxtAdiantamento->setText("100,00");
        j.TxtMotorista->setText("0001");
        j.LblDescMotorista->setText(QStringLiteral("João Lima"));
        j.TxtVeiculo->setText("ABC1234");
        j.LblDescVeiculo->setText("Scania");
        j.TxtObservacao->setText("Como estava");
        mesa.queueAnswer(ui::vbNo);
        j.CmdGravar_Click();
        fecha();
    }
    void gravaCarta() {
        gravaViagem();
        FrmCartaFrete& j = abre<FrmCartaFrete>("FrmCartaFrete");
        j.TxtCartaFrete->setText("12");
        j.TxtConhecimento->setText("00077");
        j.TxtData->setText("05/03/2026");
        j.TxtOrigem->setText("0001");
        j.LblDescOrigem->setText("Ana Souza");
        j.TxtColeta->setText("Fazenda Boa Vista");
        j.TxtDestino->setText("0002");
        j.LblDescDestino->setText(QStringLiteral("Cerealista Bom Grão"));
        j.TxtEntrega->setText("Porto de Santos");
        j.TxtProduto->setText("005");
        j.LblDescProduto->setText("Soja");
        j.TxtNotaFiscal->setText("1234/1235");
        j.TxtMotorista->setText("0001");
        j.LblDescMotorista->setText(QStringLiteral("João Lima"));
        j.TxtVeiculo->setText("ABC1234");
        j.LblDescVeiculo->setText("Scania");
        j.TxtFreteEmpresa->setText("160,00");
        j.TxtFreteMotorista->setText("150,00");
        j.TxtPesoSaida->setText("27.000");
        j.TxtIcms->setText("0,00");
        j.TxtAdiantamento->setText("1.215,00");
        j.TxtTolerancia->setText("0,25");
        j.TxtSeguro->setText("0,00");
        j.TxtSaldoFrete->setText("2.835,00");
        j.TxtObservacao->setText("Como estava");
        mesa.queueAnswer(ui::vbNo);
        j.CmdGravar_Click();
        fecha();
    }
    // A product with its stock, purchase and price rows.
    void gravaPrecos() {
        db::Database& banco = teste.banco();
        grava(banco, "Produto", {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"Margem", 30}, {"Sistema", false}});
        grava(banco, "EstoqueAtual", {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"Atual", 4}});
        grava(banco, "InfoProduto",
              {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"ValorUnitario", "12,5"}, {"ValorAtacado", "11"},
               {"precocustou", "8"}, {"precocustoa", "7"}, {"DataEntrada", "02/03/2026"}});
        grava(banco, "TabelaPreco",
              {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"ValorUnitario", "10"}, {"Preco2", "9,5"},
               {"ValorAtacado", "9"}});
    }
    // Title 00001 of 100,00 and the registries its payment names; paid
    // through the bank in the second payables window when that window regroups it.
    void gravaTitulo() {
        baixas::cadastros(teste.banco());
        baixas::titulo(teste.banco(), "00001", "100,00");
        grava(teste.banco(), "GrupoF", {{"Codigo", "0201"}, {"Descricao", "Manutencao"}, {"Tipo", "D"}});
        grava(teste.banco(), "SubGrupof", {{"CodGrupo", "0201"}, {"CodSubGrupo", "0001"}, {"DescSubGrupo", "Oficina"}});
        if (GetParam().comando != Comando::RegrupaTituloPago) return;
        FrmLancCPagarS& j = abre<FrmLancCPagarS>("FrmLancCPagarS");
        mostraTitulo(j);
        j.CmdBaixar_Click();
        j.Baixa->TxtPagamento->setText("16/12/2026");
        j.Baixa->TxtAutorizaP->setText("001");
        j.Baixa->LblDescAutorizaP->setText("Carlos");
        j.Baixa->TxtHistorico->setText("001");
        j.Baixa->LblDescHistorico->setText("CHEQUE");
        j.Baixa->TxtDocumentoP->setText("161201");
        mesa.queueAnswer(ui::vbYes);
        j.CmdBaixar2_Click();
        fecha();
    }

    // A product with its stock record: 4 on hand, between 1 and 10.
    void gravaEstoque() {
        db::Database& banco = teste.banco();
        grava(banco, "Produto", {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"Sistema", false}});
        grava(banco, "EstoqueAtual",
              {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"Atual", 4}, {"Minimo", 1}, {"Maximo", 10}});
    }
    // The entry a payment of title 00001 posted on account 500-1, or the
    // cheque printed for it, by what the other window does with it.
    void gravaLancamentoBancario() {
        baixas::cadastros(teste.banco());
        const bool doCheque = QLatin1String(GetParam().outra->janela) == QLatin1String("FrmImpChequeA");
        grava(teste.banco(), "LancContaCorrente",
              {{"Banco", "001"}, {"DescBanco", "BB"}, {"Agencia", "12a"}, {"DescAgencia", "Centro"}, {"Conta", "500-1"},
               {"DescConta", "Transportes Silva"}, {"Historico", "001"}, {"DescHistorico", "CHEQUE"},
               {"Documento", "161201"}, {"Data", "16/12/2026"}, {"Processamento", "16/12/2026"}, {"Valor", "100,00"},
               {"Empresa", "001"}, {"DescEmpresa", "Silva"}, {"Grupo", "0101"}, {"DescGrupo", "Pneus"},
               {"TipoGrupo", "D"}, {"Observacao", "Como estava"}, {"Conciliacao", "N"},
               {"Controle", doCheque ? "99999" : "00001"}});
    }
    // The cash entry of the part of a payment made in another form.
    void gravaLancamentoDeCaixa() {
        baixas::cadastros(teste.banco());
        grava(teste.banco(), "LancCaixa",
              {{"Codigo", "500001"}, {"Valor", "100,00"}, {"Processamento", "16/12/2026"}, {"Responsavel", "001"},
               {"DescResponsavel", "Carlos"}, {"Historico", "019"}, {"DescHistorico", "Baixa Contas a Pagar Outros"},
               {"Observacoes", "Baixa de contas a pagar na forma OUTROS."}});
    }
    // An ordinary product and the registries its record names.
    void gravaProduto() {
        db::Database& banco = teste.banco();
        gravaProdutoComCadastros(banco);
    }
    // Two customers' entries of one note each, made by two invoices, as the
    // ledger window stores them.
    void gravaLancamentosDoCliente() {
        db::Database& banco = teste.banco();
        grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}});
        grava(banco, "Clientes", {{"Codigo", "0002"}, {"Nome", "Bruno Lima"}});
        grava(banco, "Autorizacao", {{"codigo", "001"}, {"nome", "Carlos"}});
        grava(banco, "Historico", {{"Codigo", "010"}, {"Descricao", "Venda a Prazo"}, {"Tipo", "D"}});
        const struct {
            const char* codigo;
            const char* cliente;
            const char* nome;
            const char* fatura;
            const char* valor;
        } lancamentos[] = {{"000001", "0001", "Ana Souza", "0000031", "300,00"},
                           {"000002", "0002", "Bruno Lima", "0000032", "200,00"}};
        for (const auto& l : lancamentos) {
            grava(banco, "LancCliente",
                  {{"Codigo", l.codigo}, {"Cliente", l.cliente}, {"DescCliente", l.nome}, {"Responsavel", "001"},
                   {"DescResponsavel", "Carlos"}, {"Historico", "010"}, {"DescHistorico", "Venda a Prazo"},
                   {"Processamento", QDate(2026, 3, 5)}, {"Valor", l.valor}, {"Parcelas", 1},
                   {"CodigoVenda", l.fatura}, {"Observacoes", "Como Estava"}});
            grava(banco, "Nota",
                  {{"Codigo", l.codigo}, {"CodigoL", l.codigo}, {"Cliente", l.cliente}, {"CodigoVenda", l.fatura},
                   {"Processamento", QDate(2026, 3, 5)}, {"NParcela", 1}, {"QParcela", 1}, {"Valor", l.valor},
                   {"Vencimento", QDate(2026, 4, 10)}, {"Baixado", "N"}});
        }
    }
    // A hand entry, a waybill's posting, a fuelling's ledger row and a
    // maintenance note's instalment, as their windows store them.
    void gravaLancamentosDoVeiculo() {
        db::Database& banco = teste.banco();
        grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania"}, {"EmpresaS", true}});
        grava(banco, "Autorizacao", {{"codigo", "001"}, {"nome", "Carlos"}});
        grava(banco, "Historico", {{"Codigo", "060"}, {"Descricao", "Pneus"}, {"Tipo", "D"}});
        grava(banco, "Historico", {{"Codigo", "051"}, {"Descricao", "Frete"}, {"Tipo", "C"}});
        const QVariant dia = QDate(2026, 3, 5);
        grava(banco, "LancVeiculo",
              {{"Codigo", "00001"}, {"Placa", "ABC1234"}, {"DescVeiculo", "Scania"}, {"Processamento", dia},
               {"Historico", "060"}, {"DescHistorico", "Pneus"}, {"Valor", "1.234,50"}, {"Responsavel", "001"},
               {"DescResponsavel", "Carlos"}, {"Observacoes", "Como Estava"}});
        grava(banco, "LancVeiculo",
              {{"Codigo", "500001"}, {"Placa", "ABC1234"}, {"DescVeiculo", "Scania"}, {"Processamento", dia},
               {"Historico", "051"}, {"DescHistorico", "Frete"}, {"Valor", "1.000,00"},
               {"Observacoes", "Fazenda Boa Vista/Porto"}, {"Viagem", "00012"}});
        grava(banco, "LancVeiculo",
              {{"Codigo2", "500001"}, {"Placa", "ABC1234"}, {"DescVeiculo", "Scania"}, {"Processamento", dia},
               {"Historico", "060"}, {"DescHistorico", "Pneus"}, {"Valor", "350,00"}, {"Fornecedor", "00001"},
               {"Documento", "4321"}});
        grava(banco, "LancVeiculo",
              {{"Codigo2", "500002"}, {"Placa", "ABC1234"}, {"DescVeiculo", "Scania"}, {"Processamento", dia},
               {"Historico", "060"}, {"DescHistorico", "Pneus"}, {"Valor", "800,00"}, {"Fornecedor", "00001"},
               {"Documento", "777"}, {"Parcela", 1}});
    }

    // The window made by its registered name, as the menus make it.
    template <typename Janela>
    Janela& abre(const char* nome) {
        janela = ui::createForm(QString::fromLatin1(nome));
        auto* j = dynamic_cast<Janela*>(janela.get());
        if (!j) throw std::runtime_error(nome);
        j->showModeless();
        EXPECT_TRUE(typing::showActive(*j));
        return *j;
    }
    void fecha() {
        janela->unload();
        janela.reset();
    }

    // The document brought on screen by its number, as the user does.
    static void mostra(ui::TextBox* numero, QWidget* adiante = nullptr) {
        numero->setFocus();
        numero->setText("12");
        if (adiante)
            adiante->setFocus();
        else
            typing::press(Qt::Key_Return);
    }
    static void mostraTitulo(FrmLancCPagar& j) {
        j.Cabecalho->TxtControle->setFocus();
        j.Cabecalho->TxtControle->setText("00001");
        j.Cabecalho->TxtEmpresa->setFocus();
    }
    static void mostraTitulo(FrmLancCPagarS& j) {
        j.Cabecalho->TxtControle->setFocus();
        j.Cabecalho->TxtControle->setText("00001");
        int enter = ui::vbKeyReturn;
        j.TxtControle_KeyPress(enter);
    }
    template <typename Baixa>
    static void adianta(Baixa& j) {
        j.CmdBaixaAd_Click();
        j.TxtFornecedor->setText("1");
        typing::press(Qt::Key_Return);
        j.TxtDataTroca->setText("07/03/2026");
    }

    // A stored record brought on screen by its code, Enter after it.
    static void mostraCodigo(ui::TextBox* caixa, const char* codigo) {
        caixa->setFocus();
        caixa->setText(QString::fromUtf8(codigo));
        typing::press(Qt::Key_Return);
    }
    // This desk's change, typed in a box a refusal must leave as typed.
    void digita(ui::TextBox* caixa, const char* texto) {
        caixa->setText(QString::fromUtf8(texto));
        fica(caixa);
    }

    // What a refusal must leave on screen: a box and what it held.
    void fica(const ui::TextBox* caixa) {
        naTela_ = caixa;
        digitado_ = caixa->text();
    }

    // Shows the row in the window checked, lets the other desk work on it,
    // then types this desk's change and gives the command; true when this
    // desk's write is found stored.
    bool cruza() {
        const Escrita& outra = *GetParam().outra;
        const auto outraMesa = [&] {
            if (outra.recalcula) return outra.recalcula(quemEscreve());
            if (outra.comando) {
                const db::Database outraEstacao = quemEscreve();
                db::Transaction escrita(outraEstacao);
                for (const QString& comando : QString::fromUtf8(outra.comando).split(u';'))
                    outraEstacao.execute(comando);
                escrita.commit();
                return;
            }
            const QString tabela = QString::fromUtf8(outra.tabela);
            quemEscreve().execute(
                outra.colunas ? QStringLiteral("UPDATE %1 SET %2").arg(tabela, QString::fromUtf8(outra.colunas))
                              : QStringLiteral("DELETE FROM %1").arg(tabela));
        };
        switch (GetParam().comando) {
        case Comando::AlteraConhecimento:
        case Comando::CancelaConhecimento:
        case Comando::ExcluiConhecimento: {
            FrmConhecimento& j = abre<FrmConhecimento>("FrmConhecimento");
            mostra(j.TxtConhecimento, j.TxtData);
            outraMesa();
            if (GetParam().comando == Comando::AlteraConhecimento) {
                j.TxtObservacao->setText("Desta mesa");
                fica(j.TxtObservacao);
                j.CmdAlterar_Click();
                return gravado("Conhecimento", "Observacao") == QStringList{"Desta mesa"};
            }
            fica(j.TxtConhecimento);
            mesa.queueAnswer(ui::vbYes);
            if (GetParam().comando == Comando::ExcluiConhecimento) {
                j.CmdExcluir_Click();
                return gravado("Conhecimento", "Conhecimento").isEmpty();
            }
            j.CmdCancelar_Click();
            return gravado("Conhecimento", "Cancelada") == QStringList{"true"};
        }
        case Comando::AdiantaConhecimento: {
            FrmBaixaConhecimento& j = abre<FrmBaixaConhecimento>("FrmBaixaConhecimento");
            mostra(j.TxtConhecimento);
            adianta(j);
            fica(j.TxtFornecedor);
            outraMesa();
            j.CmdBaixar_Click();
            return gravado("Conhecimento", "datapgad") == QStringList{"07/03/2026"};
        }
        case Comando::SaldaConhecimento: {
            FrmBaixaConhecimento& j = abre<FrmBaixaConhecimento>("FrmBaixaConhecimento");
            mostra(j.TxtConhecimento);
            j.CmdBaixaSD_Click();
            j.TxtFornecedor->setText("1");
            typing::press(Qt::Key_Return);
            j.TxtDataTroca->setText("09/03/2026");
            j.TxtDataChegada->setText("08/03/2026");
            j.TxtPesoChegada->setFocus();
            j.TxtPesoChegada->setText("25000");
            j.TxtFalta->setFocus();
            j.TxtDescQuebra->setFocus();
            j.OptMais->setChecked(true);
            j.TxtAjuste->setFocus();
            j.TxtAjuste->setText("0");
            j.TxtSaldo->setFocus();
            fica(j.TxtSaldo);
            outraMesa();
            j.CmdBaixar_Click();
            return gravado("Conhecimento", "Saldo") == QStringList{j.TxtSaldo->text()} &&
                   gravado("Conhecimento", "saldopg") == QStringList{"true"};
        }
        case Comando::AlteraCarta:
        case Comando::ExcluiCarta: {
            FrmCartaFrete& j = abre<FrmCartaFrete>("FrmCartaFrete");
            mostra(j.TxtCartaFrete);
            outraMesa();
            if (GetParam().comando == Comando::AlteraCarta) {
                j.TxtObservacao->setText("Desta mesa");
                fica(j.TxtObservacao);
                j.CmdAlterar_Click();
                return gravado("CartaFrete", "Observacao") == QStringList{"Desta mesa"};
            }
            fica(j.TxtCartaFrete);
            mesa.queueAnswer(ui::vbYes);
            j.CmdExcluir_Click();
            return gravado("CartaFrete", "CartaFrete").isEmpty();
        }
        case Comando::AdiantaCarta: {
            FrmBaixaCartaFrete& j = abre<FrmBaixaCartaFrete>("FrmBaixaCartaFrete");
            mostra(j.TxtCartaFrete);
            adianta(j);
            fica(j.TxtFornecedor);
            outraMesa();
            j.CmdBaixar_Click();
            return gravado("CartaFrete", "datapgad") == QStringList{"07/03/2026"};
        }
        case Comando::GravaPreco: {
            FrmPreco& j = abre<FrmPreco>("FrmPreco");
            j.OptGeral->setChecked(true);
            j.TxtCodigo->setFocus();
            j.TxtCodigo->setText("1");
            typing::press(Qt::Key_Return);
            fica(j.TxtNome);
            outraMesa();
            j.CmdGravaVenda_Click();
            return gravado("TabelaPreco", "ValorAtacado") == QStringList{"11"};
        }
        case Comando::PagaTitulo: {
            FrmLancCPagar& j = abre<FrmLancCPagar>("FrmLancCPagar");
            mostraTitulo(j);
            j.CmdBaixar_Click();
            j.Baixa->TxtPagamento->setText("16/12/2026");
            j.Baixa->TxtAutorizaP->setText("001");
            j.Baixa->LblDescAutorizaP->setText("Carlos");
            j.Baixa->TxtEmDinheiro->setText("100");
            emit j.Baixa->TxtEmDinheiro->lostFocus();
            fica(j.Baixa->TxtEmDinheiro);
            outraMesa();
            mesa.queueAnswer(ui::vbYes);  // confirms
            j.CmdBaixar_Click();
            return gravado("ContaPagar", "Baixado") == QStringList{"S"};
        }
        case Comando::RegrupaTitulo: {
            FrmLancCPagar& j = abre<FrmLancCPagar>("FrmLancCPagar");
            mostraTitulo(j);
            j.CmdMudarGrupo_Click();
            outraMesa();
            j.Cabecalho->TxtObservacao->setText("Desta mesa");
            fica(j.Cabecalho->TxtObservacao);
            j.CmdMudarGrupo_Click();
            return gravado("ContaPagar", "Observacao") == QStringList{"Desta mesa"};
        }
        case Comando::RegrupaTituloPago: {
            FrmLancCPagarS& j = abre<FrmLancCPagarS>("FrmLancCPagarS");
            mostraTitulo(j);
            j.CmdGrupo_Click();
            outraMesa();
            j.Cabecalho->TxTGrupo->setText("0201");
            j.Cabecalho->LblDescGrupo->setText("Manutencao");
            j.TxtSubGrupo->setText("0001");
            j.LblDescSubGrupo->setText("Oficina");
            j.Cabecalho->TxtObservacao->setText("Desta mesa");
            fica(j.Cabecalho->TxtObservacao);
            j.CmdGrupo_Click();
            return gravado("ContaPagar", "Observacao") == QStringList{"Desta mesa"};
        }
        case Comando::AlteraEstoque: {
            FrmEstoque& j = abre<FrmEstoque>("FrmEstoque");
            mostraCodigo(j.TxtCodigo, "1");
            outraMesa();
            digita(j.TxtMaximo, "20");
            j.CmdAlterar_Click();
            return gravado("EstoqueAtual", "Maximo") == QStringList{"20"};
        }
        case Comando::AlteraLancamentoBancario: {
            FrmLancCCorrente& j = abre<FrmLancCCorrente>("FrmLancCCorrente");
            j.TxtBanco->setFocus();
            for (const char* texto : {"1", "12a", "500-1", "1", "161201"}) {
                typing::type(QString::fromUtf8(texto));
                typing::press(Qt::Key_Return);
            }
            outraMesa();
            digita(j.TxtObservacao, "Desta mesa");
            j.CmdAlterar_Click();
            return gravado("LancContaCorrente", "Observacao") == QStringList{"Desta mesa"};
        }
        case Comando::AlteraLancamentoDeCaixa: {
            FrmLancCaixa& j = abre<FrmLancCaixa>("FrmLancCaixa");
            mostraCodigo(j.TxtControle, "500001");
            outraMesa();
            digita(j.TxtObservacao, "Desta mesa");
            j.CmdAlterar_Click();
            return gravado("LancCaixa", "Observacoes") == QStringList{"Desta mesa"};
        }
        case Comando::AlteraProduto: {
            FrmProduto& j = abre<FrmProduto>("FrmProduto");
            mostraCodigo(j.TxtCodigo, "1");
            outraMesa();
            digita(j.TxtAplicacao, "Scania 124");
            j.CmdAlterar_Click();
            return gravado("Produto", "Aplicacao") == QStringList{"Scania 124"};
        }
        case Comando::FazKit: {
            FrmSistema& j = abre<FrmSistema>("FrmSistema");
            mostraCodigo(j.TxtCodigo, "1");
            outraMesa();
            digita(j.TxtSistema, "Kit Vela");
            // The part is typed as its pick list hands it back; its own
            // product row plays no part in the head's write.
            j.TxtCodProduto->setText("00000002");
            j.LblDescProduto->setText("Lona");
            j.TxtQuantidade->setText("2");
            j.CmdGravar_Click();
            return gravado("Sistema", "CodProduto") == QStringList{"00000002"};
        }
        case Comando::AlteraLancCliente:
        case Comando::AlteraLancClienteF:
        case Comando::ExcluiLancClienteF: {
            const bool ficha = GetParam().comando != Comando::AlteraLancCliente;
            FrmLancCliente& j = abre<FrmLancCliente>(ficha ? "FrmLancClienteF" : "FrmLancCliente");
            j.TxtControle->setFocus();
            j.TxtControle->setText("1");
            j.TxtCliente->setFocus();
            outraMesa();
            if (GetParam().comando == Comando::ExcluiLancClienteF) {
                fica(j.TxtControle);
                mesa.queueAnswer(ui::vbYes);
                j.CmdExcluir_Click();
                return gravado("LancCliente", "Codigo", "Codigo = '000001'").isEmpty() &&
                       gravado("Nota", "Codigo", "CodigoL = '000001'").isEmpty();
            }
            j.TxtObservacao->setText("Desta Mesa");
            fica(j.TxtObservacao);
            j.CmdAlterar_Click();
            return gravado("LancCliente", "Observacoes", "Codigo = '000001'") == QStringList{"Desta Mesa"};
        }
        case Comando::AlteraLancVeiculo:
        case Comando::AlteraLancViagem: {
            const bool viagem = GetParam().comando == Comando::AlteraLancViagem;
            FrmLancVeiculo& j = abre<FrmLancVeiculo>("FrmLancVeiculo");
            j.TxtControle->setFocus();
            j.TxtControle->setText(viagem ? "500001" : "1");
            typing::press(Qt::Key_Return);
            outraMesa();
            if (viagem) {
                j.TxtAutoriza->setText("001");
                j.LblDescAutoriza->setText("Carlos");
            }
            j.TxtObservacao->setText("Desta Mesa");
            fica(j.TxtObservacao);
            j.CmdAlterar_Click();
            return gravado("LancVeiculo", "Observacoes", viagem ? "Codigo = '500001'" : "Codigo = '00001'") ==
                   QStringList{"Desta Mesa"};
        }
        case Comando::MudaVencimento: {
            FrmManutencaoNota& j = abre<FrmManutencaoNota>("FrmManutencaoNota");
            j.TxtCliente->setText("0001");
            j.LstNotas->setFocus();
            typing::press(Qt::Key_Home);
            j.CmdAlterar_Click();
            outraMesa();
            digita(j.TxtData, "20/12/2026");
            mesa.queueAnswer(ui::vbYes);
            j.CmdAlterar_Click();
            return gravado("Nota", "Vencimento", "Codigo = '000001'") == QStringList{"20/12/2026"};
        }
        case Comando::AlteraContaCorrente: {
            FrmContaCorrente& j = abre<FrmContaCorrente>("FrmContaCorrente");
            j.TxtBanco->setFocus();
            for (const char* texto : {"1", "12a", "500-1"}) {
                typing::type(QString::fromUtf8(texto));
                typing::press(Qt::Key_Return);
            }
            outraMesa();
            digita(j.TxtCorrentista, "Transportes Souza");
            j.CmdAlterar_Click();
            return gravado("ContaCorrente", "correntista") == QStringList{"Transportes Souza"};
        }
        }
        return false;
    }

    // Where the other window's work is stored: another desk, or this one.
    db::Database quemEscreve() { return GetParam().nestaMesa ? teste.banco() : teste.outraEstacao(); }
    // As the program runs a click: a refusal that escapes its handler is told.
    bool cruzaNaGuarda() {
        const ComAGuardaDoPrograma guarda;
        bool gravou = false;
        ui::currentGuard().dispatch([&] { gravou = cruza(); });
        return gravou;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<ui::Form> janela;
    const ui::TextBox* naTela_ = nullptr;
    QString digitado_;
};

}  // namespace

TEST_P(CadaCruzamento, RefusesOnlyWhatChangedAColumnTheWindowShowsOrWritesAndLosesNothing) {
    const Cruzamento& c = GetParam();
    const qsizetype ditas = mesa.messages().size();
    const bool gravou = cruzaNaGuarda();
    if (c.recusa.isEmpty()) {
        EXPECT_TRUE(gravou) << "this desk's write is stored";
        QStringList ditos;  // but for the command's own question
        for (auto m = mesa.messages().begin() + ditas; m != mesa.messages().end(); ++m)
            if (const int botoes = m->style & 7; botoes != 3 && botoes != 4) ditos << m->text;  // Yes/No
        EXPECT_EQ(ditos.join(" / ").toStdString(), "");
    } else {
        EXPECT_FALSE(gravou) << "this desk's write is refused";
        ASSERT_GT(mesa.messages().size(), ditas);
        EXPECT_EQ(mesa.messageTexts().last().toStdString(), c.recusa.toStdString());
        ASSERT_NE(naTela_, nullptr);
        if (c.ficaNaTela) {
            EXPECT_EQ(naTela_->text(), digitado_) << "what was typed stays on screen";
        }
    }
    EXPECT_EQ(gravado(c.outra->tabela, c.outra->coluna, c.outra->onde).join(u'|').toStdString(), c.outra->valor)
        << "what the other desk stored is kept";
}

INSTANTIATE_TEST_SUITE_P(CadaJanelaQueEscreveAMostrada, CadaCruzamento, ::testing::ValuesIn(cruzamentos));


namespace {

// The registered name of the window a command is given in.
QString janelaDo(Comando comando) { return QString::fromLatin1(nomeDo(comando)).section(u'_', 0, 0); }

}  // namespace

// The crossings the walk of the sources finds: each window that compares a
// row it shows, against every other window whose commands write that row's
// table. Each is a case above, or the test names it.
TEST(CadaJanelaQueEscreveAMostrada, IsCrossedWithEveryOtherWindowThatWritesTheTableOfTheRowItShows) {
    RegistraTodasAsJanelas();
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    const escritas::Caminhada caminhada = escritas::caminha(QDir(QStringLiteral(PASTA_FONTES)));
    const QMap<QString, QSet<QString>> mostradas = escritas::mostradasPorClasse(caminhada);
    const QMap<QString, QSet<QString>> escritas = escritas::tabelasPorClasse(caminhada);
    QMap<QString, QSet<QString>> mostraDa;
    QMap<QString, QSet<QString>> escreveDa;
    for (const QString& nome : ui::registeredForms()) {
        const std::unique_ptr<ui::Form> janela = ui::createForm(nome);
        if (!janela) continue;
        for (const QString& classe : classesDa(*janela)) {
            mostraDa[nome] += mostradas.value(classe);
            escreveDa[nome] += escritas.value(classe);
        }
    }
    QStringList semCaso;
    for (auto conferida = mostraDa.cbegin(); conferida != mostraDa.cend(); ++conferida) {
        for (const QString& tabela : *conferida) {
            for (auto outra = escreveDa.cbegin(); outra != escreveDa.cend(); ++outra) {
                if (outra.key() == conferida.key() || !outra->contains(tabela)) continue;
                const bool cruzada = std::any_of(std::begin(cruzamentos), std::end(cruzamentos), [&](const Cruzamento& c) {
                    return janelaDo(c.comando) == conferida.key() && outra.key() == QLatin1String(c.outra->janela) &&
                           tabela.compare(QLatin1String(c.outra->tabela), Qt::CaseInsensitive) == 0;
                });
                if (!cruzada) semCaso << conferida.key() + u' ' + tabela + QStringLiteral(" <- ") + outra.key();
            }
        }
    }
    EXPECT_TRUE(semCaso.isEmpty()) << semCaso.size() << " crossings without a case:\n"
                                   << semCaso.join(u'\n').toStdString();
}

namespace {

// Each window checked crossed with the writes of other entries that work out
// again figures of the rows it shows.
const Cruzamento recalculos[] = {
    {Comando::MudaVencimento, &JurosReajustados, {}},
    {Comando::MudaVencimento, &JurosZerados, {}},
    {Comando::AlteraLancCliente, &JurosReajustados, {}},
    {Comando::AlteraLancClienteF, &JurosZerados, {}},
    {Comando::AlteraEstoque, &EstoqueAbastecido, {}},
    {Comando::AlteraContaCorrente, &DebitoNaConta, {}},
    {Comando::AlteraContaCorrente, &TotalDeDebitos, {}},
    {Comando::AlteraContaCorrente, &CreditoNaConta, {}},
    {Comando::AlteraContaCorrente, &ConciliacaoNaConta, {}},
};

// The fields of a table the layout says other entries' writes recompute.
QMap<QString, QStringList> camposRecalculados() {
    QMap<QString, QStringList> campos;
    const db::Schema esquema = EsquemaDoBanco();
    for (const db::TableDef& tabela : esquema.tables())
        for (const db::FieldDef& campo : tabela.fields())
            if (campo.recomputedByOtherWrites) campos[tabela.name().toLower()] << campo.name.toLower();
    return campos;
}

// The columns another window's work writes: the one that must survive, and
// those of its SET list.
QStringList colunasDa(const Escrita& e) {
    QStringList colunas{QString::fromUtf8(e.coluna).toLower()};
    if (!e.colunas) return colunas;
    const QString lista = QString::fromUtf8(e.colunas).section(QStringLiteral(" WHERE "), 0, 0);
    for (const QString& atribuicao : lista.split(u','))
        if (atribuicao.contains(u'=')) colunas << atribuicao.section(u'=', 0, 0).trimmed().toLower();
    return colunas;
}

// A recomputation, as the program's own write makes it at the other desk.
class CadaRecalculo : public CadaCruzamento {
protected:
    // The rows the other desk's work names, field by field as text.
    QList<QMap<QString, QString>> linhas() {
        const Escrita& outra = *GetParam().outra;
        QString sql = QStringLiteral("SELECT * FROM %1").arg(QString::fromUtf8(outra.tabela));
        if (outra.onde) sql += QStringLiteral(" WHERE ") + QString::fromUtf8(outra.onde);
        QList<QMap<QString, QString>> linhas;
        for (db::Recordset rs = teste.banco().openRecordset(sql); !rs.eof(); rs.moveNext()) {
            QMap<QString, QString>& linha = linhas.emplaceBack();
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const db::Field campo = rs.field(i);
                linha[campo.name().toLower()] = campo.isNull() ? QStringLiteral("Null") : campo.toString();
            }
        }
        return linhas;
    }
};

}  // namespace

// The command goes through, telling nothing but the question it asks, and
// what the other desk worked out stays.
TEST_P(CadaRecalculo, GoesThroughAndKeepsWhatTheOtherDeskWorkedOut) {
    const Escrita& outra = *GetParam().outra;
    const std::size_t ditas = mesa.messages().size();
    EXPECT_TRUE(cruza()) << "this desk's write is stored";
    QStringList avisos;
    for (std::size_t i = ditas; i < mesa.messages().size(); ++i)
        if ((mesa.messages()[i].style & 7) == 0) avisos << mesa.messages()[i].text;  // no question
    EXPECT_EQ(avisos.join(" / ").toStdString(), "");
    EXPECT_EQ(gravado(outra.tabela, outra.coluna, outra.onde).join(u'|').toStdString(), outra.valor)
        << "what the other desk worked out is kept";
}

// The layout names every field the program's recomputation rewrites, a Null
// made 0 among them, so that no window compares it.
TEST_P(CadaRecalculo, RewritesOnlyFieldsTheLayoutSaysOtherEntriesRecompute) {
    const Escrita& outra = *GetParam().outra;
    ASSERT_NE(outra.recalcula, nullptr);
    const QList<QMap<QString, QString>> antes = linhas();
    outra.recalcula(teste.outraEstacao());
    const QList<QMap<QString, QString>> depois = linhas();
    ASSERT_EQ(antes.size(), depois.size());
    QStringList mudados;
    for (qsizetype i = 0; i < antes.size(); ++i)
        for (auto campo = antes[i].cbegin(); campo != antes[i].cend(); ++campo)
            if (depois[i].value(campo.key()) != *campo && !mudados.contains(campo.key())) mudados << campo.key();
    EXPECT_TRUE(mudados.contains(QString::fromUtf8(outra.coluna).toLower())) << mudados.join(u',').toStdString();
    const QStringList recalculados = camposRecalculados().value(QString::fromUtf8(outra.tabela).toLower());
    for (const QString& campo : mudados) EXPECT_TRUE(recalculados.contains(campo)) << campo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(CadaJanelaQueMostraUmRecalculado, CadaRecalculo, ::testing::ValuesIn(recalculos));

// Every window the walk of the sources finds writing over a row it compares
// with what it showed is crossed, for every field of that row's table the
// layout says other entries' writes recompute, with a write that recomputes
// it, and goes through.
TEST(CadaJanelaQueEscreveAMostrada, IsCrossedWithEveryRecomputationOfTheRowsItShows) {
    RegistraTodasAsJanelas();
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    const escritas::Caminhada caminhada = escritas::caminha(QDir(QStringLiteral(PASTA_FONTES)));
    const QMap<QString, QSet<QString>> mostradas = escritas::mostradasPorClasse(caminhada);
    const QSet<QString> escrevem = escritas::classesQueEscrevem(caminhada);
    const QMap<QString, QStringList> recalculados = camposRecalculados();
    QStringList casos;
    const auto junta = [&casos](const auto& lista) {
        for (const Cruzamento& c : lista)
            if (c.recusa.isEmpty())
                for (const QString& coluna : colunasDa(*c.outra))
                    casos << janelaDo(c.comando) + u' ' + QString::fromUtf8(c.outra->tabela).toLower() + u'.' + coluna;
    };
    junta(cruzamentos);
    junta(recalculos);
    QStringList semCaso;
    for (const QString& nome : ui::registeredForms()) {
        const std::unique_ptr<ui::Form> janela = ui::createForm(nome);
        if (!janela) continue;
        const QSet<QString> classes = classesDa(*janela);
        if (!classes.intersects(escrevem)) continue;
        QSet<QString> tabelas;
        for (const QString& classe : classes) tabelas += mostradas.value(classe);
        for (const QString& tabela : tabelas)
            for (const QString& campo : recalculados.value(tabela)) {
                const QString cruzamento = nome + u' ' + tabela + u'.' + campo;
                if (!casos.contains(cruzamento)) semCaso << cruzamento;
            }
    }
    EXPECT_TRUE(semCaso.isEmpty()) << semCaso.size() << " recomputed fields without a case:\n"
                                   << semCaso.join(u'\n').toStdString();
}

// ---- this desk's own work -----------------------------------------------

namespace {

const QString MudadoNestaMesa = QStringLiteral(
    "Atenção!!! Este registro foi alterado em outra tela desta estação depois de exibido nesta tela. Verifique!!!");
const QString ExcluidoNestaMesa = QStringLiteral(
    "Atenção!!! Este registro foi excluído em outra tela desta estação depois de exibido nesta tela. Verifique!!!");

// The other windows' work done at this same desk, after the row was shown in
// the window checked: what touches nothing the window compares goes through
// (what this desk's settlement paid among it), what does is refused in words
// that say where it was done, never as another user's.
const Cruzamento cruzamentosDaMesa[] = {
    {Comando::AlteraConhecimento, &ObservacaoDoConhecimento, MudadoNestaMesa, true, true},
    {Comando::AlteraConhecimento, &AdiantamentoDoConhecimento, {}, true, true},
    {Comando::CancelaConhecimento, &AdiantamentoDoConhecimento, {}, true, true},
    {Comando::CancelaConhecimento, &ObservacaoDoConhecimento, MudadoNestaMesa, true, true},
    {Comando::ExcluiConhecimento, &ObservacaoDoConhecimento, MudadoNestaMesa, true, true},
    {Comando::AdiantaConhecimento, &FreteDoMotorista, MudadoNestaMesa, true, true},
    {Comando::SaldaConhecimento, &AdiantamentoDoConhecimento, MudadoNestaMesa, true, true},
    {Comando::AlteraCarta, &ValorDaCarta, MudadoNestaMesa, true, true},
    {Comando::ExcluiCarta, &ObservacaoDaCarta, MudadoNestaMesa, true, true},
    {Comando::AdiantaCarta, &ObservacaoDaCarta, MudadoNestaMesa, true, true},
    {Comando::AdiantaCarta, &SeguroDaCarta, {}, true, true},
    {Comando::GravaPreco, &NomeDoProduto, MudadoNestaMesa, true, true},
    {Comando::GravaPreco, &SaidaDoProduto, {}, true, true},
    {Comando::PagaTitulo, &ObservacaoDoTitulo, MudadoNestaMesa, true, true},
    {Comando::RegrupaTitulo, &ObservacaoDoTitulo, MudadoNestaMesa, true, true},
    {Comando::RegrupaTituloPago, &RegrupamentoDoTitulo, MudadoNestaMesa, true, true},
    {Comando::AlteraEstoque, &AcertoDoEstoque, {}, true, true},
    {Comando::AlteraLancamentoBancario, &ChequeReimpresso, MudadoNestaMesa, true, true},
    {Comando::AlteraLancamentoBancario, &ChequeExcluido, ExcluidoNestaMesa, true, true},
    {Comando::AlteraLancamentoDeCaixa, &PagamentoNoCaixaExtornado, ExcluidoNestaMesa, true, true},
    {Comando::AlteraProduto, &ProdutoFeitoKit, MudadoNestaMesa, true, true},
    {Comando::FazKit, &NomeDoProdutoDoKit, MudadoNestaMesa, true, true},
    {Comando::FazKit, &MargemDoProdutoDoKit, {}, true, true},
    {Comando::AlteraLancCliente, &ValorNaFicha, MudadoNestaMesa, true, true},
    {Comando::AlteraLancCliente, &VencimentoDeOutraNota, {}, true, true},
    {Comando::AlteraLancClienteF, &ValorNoLancamento, MudadoNestaMesa, true, true},
    {Comando::ExcluiLancClienteF, &VencimentoDaNota, MudadoNestaMesa, true, true},
    {Comando::AlteraLancVeiculo, &ExclusaoDoAbastecimento, {}, true, true},
    {Comando::AlteraLancViagem, &LancamentosDaViagem, ExcluidoNestaMesa, true, true},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(NestaMesa, CadaCruzamento, ::testing::ValuesIn(cruzamentosDaMesa));

// Every window the crossing checks, which the walk of the sources finds
// comparing a row another window writes, is crossed with that work done at
// this same desk too.
TEST(CadaJanelaQueEscreveAMostrada, IsCrossedWithThisDesksOwnWorkInAnotherOfItsWindows) {
    QStringList semCaso;
    for (const Cruzamento& c : cruzamentos) {
        const QString janela = janelaDo(c.comando);
        const bool daMesa = std::any_of(std::begin(cruzamentosDaMesa), std::end(cruzamentosDaMesa),
                                        [&](const Cruzamento& d) { return d.nestaMesa && janelaDo(d.comando) == janela; });
        if (!daMesa && !semCaso.contains(janela)) semCaso << janela;
    }
    EXPECT_TRUE(semCaso.isEmpty()) << "windows checked without a case of this desk's own work: "
                                   << semCaso.join(u' ').toStdString();
}

// ---- two windows of this desk at once --------------------------------------

namespace {

const QString MudadoPorOutroUsuario = RegistroAlterado().mensagem();

// The row shown in one window, then changed in another window of this same
// desk, as the clerk works both, each a click as the program runs it.
class DuasJanelasDaMesa : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        RegistraTodasAsJanelas();
        Sessao().MsgTitulo = "Transportes";
    }
    void TearDown() override {
        for (const std::unique_ptr<ui::Form>& j : janelas) j->unload();
        Clock::release();
    }

    template <typename Janela>
    Janela& abre(const char* nome) {
        janelas.push_back(ui::createForm(QString::fromLatin1(nome)));
        auto* j = dynamic_cast<Janela*>(janelas.back().get());
        if (!j) throw std::runtime_error(nome);
        j->showModeless();
        EXPECT_TRUE(typing::showActive(*j));
        return *j;
    }
    // Back to a window already open, as the clerk clicks on it.
    static void volta(ui::Form& janela) { EXPECT_TRUE(typing::showActive(janela)); }
    // A command as a click runs it, inside the program's guard.
    static void clica(const std::function<void()>& comando) {
        const ComAGuardaDoPrograma guarda;
        ui::currentGuard().dispatch(comando);
    }
    static void mostraCodigo(ui::TextBox* caixa, const char* codigo) {
        caixa->setFocus();
        caixa->setText(QString::fromUtf8(codigo));
        typing::press(Qt::Key_Return);
    }
    QStringList gravado(const char* sql) { return linhasDe(teste.banco(), QString::fromUtf8(sql)); }
    QString ultimaMensagem() const { return mesa.messages().empty() ? QString() : mesa.messages().back().text; }

    // A product with its stock, purchase and price rows, and the registries
    // its record names.
    void gravaProduto() {
        db::Database& banco = teste.banco();
        gravaProdutoComCadastros(banco);
        grava(banco, "EstoqueAtual",
              {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"Atual", 4}, {"Minimo", 1}, {"Maximo", 10}});
        grava(banco, "InfoProduto",
              {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"ValorUnitario", "12,5"}, {"ValorAtacado", "11"},
               {"precocustou", "8"}, {"precocustoa", "7"}, {"DataEntrada", "02/03/2026"}});
        grava(banco, "TabelaPreco",
              {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"ValorUnitario", "10"}, {"Preco2", "9,5"},
               {"ValorAtacado", "9"}});
    }
    // The product registry of this desk renames the product, its copies
    // (stock, purchase and price rows) with it.
    void renomeiaOProduto() {
        FrmProduto& produto = abre<FrmProduto>("FrmProduto");
        mostraCodigo(produto.TxtCodigo, "1");
        produto.TxtProduto->setText("Vela Iridium");
        clica([&] { produto.CmdAlterar_Click(); });
        ASSERT_EQ(gravado("SELECT Produto FROM EstoqueAtual"), QStringList{"Vela Iridium"});
    }
    FrmEstoque& mostraOEstoque() {
        FrmEstoque& estoque = abre<FrmEstoque>("FrmEstoque");
        mostraCodigo(estoque.TxtCodigo, "1");
        return estoque;
    }
    void excluiOEstoque(FrmEstoque& estoque) {
        volta(estoque);
        mesa.queueAnswer(ui::vbYes);
        clica([&] { estoque.CmdExcluir_Click(); });
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::vector<std::unique_ptr<ui::Form>> janelas;
};

}  // namespace

// The stock window shows the product's name: renamed in the product registry
// of this desk, the record is not deleted unseen, and the clerk reads where
// it was changed, never that another user changed it.
TEST_F(DuasJanelasDaMesa, AStockRecordWhoseProductThisDeskRenamedIsToldChangedInAnotherWindowOfThisDesk) {
    gravaProduto();
    FrmEstoque& estoque = mostraOEstoque();
    renomeiaOProduto();
    excluiOEstoque(estoque);
    EXPECT_EQ(ultimaMensagem(), MudadoNestaMesa);
    EXPECT_EQ(gravado("SELECT Codigo FROM EstoqueAtual"), QStringList{"00000001"});
    EXPECT_EQ(estoque.TxtCodigo->text(), "00000001") << "the record stays on screen";
}

// Another desk changed it too, after this desk's rename: that is another
// user's change.
TEST_F(DuasJanelasDaMesa, AStockRecordThisDeskRenamedAndAnotherDeskChangedAfterIsToldAnotherUsersChange) {
    gravaProduto();
    FrmEstoque& estoque = mostraOEstoque();
    renomeiaOProduto();
    teste.outraEstacao().execute("UPDATE EstoqueAtual SET Minimo = 20000");
    excluiOEstoque(estoque);
    EXPECT_EQ(ultimaMensagem(), MudadoPorOutroUsuario);
    EXPECT_EQ(gravado("SELECT Minimo FROM EstoqueAtual"), QStringList{"2"});
}

// What this desk wrote of the product touches nothing the stock window
// compares (its limits), and the limits typed are stored; shown again, the
// record is deleted as it now stands.
TEST_F(DuasJanelasDaMesa, AChangeThisDeskMadeOfWhatTheStockWindowDoesNotCompareIsTakenAsShown) {
    gravaProduto();
    FrmEstoque& estoque = mostraOEstoque();
    {
        FrmProduto& produto = abre<FrmProduto>("FrmProduto");
        mostraCodigo(produto.TxtCodigo, "1");
        produto.TxtAplicacao->setText("Scania 124");
        clica([&] { produto.CmdAlterar_Click(); });
    }
    teste.banco().execute("UPDATE EstoqueAtual SET Atual = 30000");  // a stock movement of this desk
    volta(estoque);
    estoque.TxtMaximo->setText("20");
    const qsizetype ditas = mesa.messages().size();
    clica([&] { estoque.CmdAlterar_Click(); });
    EXPECT_EQ(mesa.messageTexts().mid(ditas).join(" / ").toStdString(), "");
    EXPECT_EQ(gravado("SELECT Maximo FROM EstoqueAtual"), QStringList{"20"});
    EXPECT_EQ(gravado("SELECT Atual FROM EstoqueAtual"), QStringList{"3"});
}

// The price window's removal of a product renamed in this desk's product
// registry since it was shown.
TEST_F(DuasJanelasDaMesa, APriceWhoseProductThisDeskRenamedIsToldChangedInAnotherWindowOfThisDesk) {
    gravaProduto();
    FrmPreco& preco = abre<FrmPreco>("FrmPreco");
    preco.OptGeral->setChecked(true);
    mostraCodigo(preco.TxtCodigo, "1");
    renomeiaOProduto();
    volta(preco);
    mesa.queueAnswer(ui::vbYes);
    clica([&] { preco.CmdExcluir_Click(); });
    EXPECT_EQ(ultimaMensagem(), MudadoNestaMesa);
    EXPECT_EQ(gravado("SELECT Produto FROM TabelaPreco"), QStringList{"Vela Iridium"});
}

// A title shown in the payables entry, its remarks changed in this desk's
// second payables window: the amount typed is not written over the remarks
// unseen, it stays typed, and the clerk reads where the title was changed.
TEST_F(DuasJanelasDaMesa, ATitleWhoseRemarksThisDesksOtherPayablesWindowChangedIsToldSoAndTheAmountTypedStays) {
    baixas::cadastros(teste.banco());
    baixas::titulo(teste.banco(), "00001", "100,00");
    // The account both windows know: the budget account, and the group with its subgroup.
    grava(teste.banco(), "PlanoConta", {{"Codigo", "0201"}, {"Descricao", "Manutencao"}, {"Tipo", "D"}, {"Nivel", 1}});
    grava(teste.banco(), "GrupoF", {{"Codigo", "0201"}, {"Descricao", "Manutencao"}, {"Tipo", "D"}});
    grava(teste.banco(), "SubGrupof", {{"CodGrupo", "0201"}, {"CodSubGrupo", "0001"}, {"DescSubGrupo", "Oficina"}});
    teste.banco().execute("UPDATE ContaPagar SET Grupo = '0201', SubGrupo = '0001', DescSubGrupo = 'Oficina', "
                          "Emissao = ?",
                          {QDate(2026, 12, 1)});
    pagar::fichaDoTitulo(teste.banco(), "500001", "00001");
    FrmLancCPagar& entrada = abre<FrmLancCPagar>("FrmLancCPagar");
    entrada.Cabecalho->TxtControle->setFocus();
    entrada.Cabecalho->TxtControle->setText("00001");
    entrada.Cabecalho->TxtEmpresa->setFocus();
    entrada.Cabecalho->TxtValor->setText("1.750,00");

    FrmLancCPagarS& segunda = abre<FrmLancCPagarS>("FrmLancCPagarS");
    segunda.Cabecalho->TxtControle->setFocus();
    segunda.Cabecalho->TxtControle->setText("00001");
    int enter = ui::vbKeyReturn;
    segunda.TxtControle_KeyPress(enter);
    segunda.Cabecalho->TxtObservacao->setText("Desta tela");
    clica([&] { segunda.CmdAlterar_Click(); });
    ASSERT_EQ(gravado("SELECT Observacao FROM ContaPagar"), QStringList{"Desta tela"});

    volta(entrada);
    clica([&] { entrada.CmdAlterar_Click(); });
    EXPECT_EQ(ultimaMensagem().toStdString(), MudadoNestaMesa.toStdString());
    EXPECT_EQ(entrada.Cabecalho->TxtValor->text(), "1.750,00");
    EXPECT_EQ(gravado("SELECT Valor FROM ContaPagar"), QStringList{"100"});
}
