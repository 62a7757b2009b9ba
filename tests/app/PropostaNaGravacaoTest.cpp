#include "AbreComoOMenu.h"
#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "Linhas.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Currency.h"
#include "registries/Numeracao.h"
#include "registries/RegistroPadrao.h"
#include "transport/FrmFechaOrcamento.h"
#include "transport/FrmOrcamento.h"

#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

using Cadastros = std::vector<std::pair<QString, QVariantMap>>;
using Caixas = std::vector<std::pair<QString, QString>>;

// A window that proposes the next number in its number box: the rows its
// entry names, the entry stored under number 1 (so that the window proposes
// 2), the boxes a clerk fills for a new entry, and one of them with the
// column that keeps it.
struct Numerada {
    QString nome;
    QString caixa;
    QString tabela;
    QString campo;
    int largura = 0;
    Cadastros cadastros;
    QVariantMap guardada;
    Caixas entrada;
    QString caixaGuardada;
    QString coluna;
    // What the save asks the clerk, answered, and what the entry takes
    // besides its boxes, right before the save; none: nothing.
    std::function<void(ui::Form&, ui::ScriptedDesktop&)> aoGravar = {};
    // The boxes a second entry types otherwise, besides the one kept, which
    // a window refuses to store twice.
    Caixas outra = {};
};

// The question a save asks once stored (the next title of the bill, the
// receipt's printout, the product's first stock entry): declined.
void perguntaRecusada(ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); }

// A quote is saved through its closing window, with one item in its list,
// and then offers its printout: declined.
void itemEFechamentoDoOrcamento(ui::Form& janela, ui::ScriptedDesktop& mesa) {
    auto& orcamento = static_cast<FrmOrcamento&>(janela);
    // The closing window of a save before took the activation.
    if (!orcamento.isActiveWindow()) typing::showActive(orcamento);
    orcamento.TxtServico->setFocus();
    orcamento.TxtServico->setText(QStringLiteral("001"));
    typing::press(Qt::Key_Return);
    orcamento.TxtValor->setText(QStringLiteral("2"));
    mesa.queueAnswer(ui::vbYes);
    typing::press(Qt::Key_Return);
    mesa.onModal(QStringLiteral("FrmFechaOrcamento"), [&mesa](ui::Form& f) {
        auto& fechamento = static_cast<FrmFechaOrcamento&>(f);
        fechamento.TxtPagamento->setText(QStringLiteral("01"));
        mesa.queueAnswer(ui::vbNo);
        fechamento.FinalizaOrcamento();
    });
}

// A kit takes its first part as it is saved: the part typed and confirmed.
void parteDoKit(ui::Form& janela, ui::ScriptedDesktop&) {
    auto* parte = janela.findChild<ui::TextBox*>(QStringLiteral("TxtCodProduto"));
    parte->setFocus();
    parte->setText(QStringLiteral("00000001"));
    typing::press(Qt::Key_Return);
    janela.findChild<ui::TextBox*>(QStringLiteral("TxtQuantidade"))->setText(QStringLiteral("2"));
}

const std::pair<QString, QVariantMap> Autorizador{"Autorizacao", {{"codigo", "001"}, {"nome", "Ana Souza"}}};

Caixas junta(Caixas a, const Caixas& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A payable title whole, as the title windows store and type it.
Numerada tituloAPagar(const char* nome) {
    return {nome, "TxtControle", "ContaPagar", "Controle", 5,
            {{"Empresa", {{"Codigo", "001"}, {"Empresa", "Transportes Silva Ltda"}, {"Abreviacao", "Silva"}}},
             {"TipoDocumento", {{"Codigo", "001"}, {"Descricao", "Nota Fiscal"}}},
             {"Fornecedores", {{"Codigo", "00012"}, {"Fornecedor", "Pneus Sul Ltda"}, {"Fantasia", "Pneus Sul"}}},
             {"PlanoConta", {{"Codigo", "0101"}, {"Descricao", "Pneus"}, {"Tipo", "D"}, {"Nivel", 1}}},
             Autorizador},
            {{"Empresa", "001"}, {"Documento", "NF5"}, {"TipoDoc", "001"}, {"Fornecedor", "00012"},
             {"Grupo", "0101"}, {"Emissao", "01/02/2026"}, {"Processamento", "02/02/2026"}, {"Data", "10/02/2026"},
             {"Valor", "1.500,00"}, {"ValorAtual", "1.500,00"}, {"Autoriza", "001"}, {"Observacao", "GUARDADO"},
             {"QuantidadeParcelas", "01"}, {"Baixado", "N"}},
            {{"TxtEmpresa", "001"}, {"LblDescEmpresa", "Silva"}, {"TxtDocumento", "NF12345678"},
             {"TxTTipoDoc", "001"}, {"LblDescTipoDoc", "Nota Fiscal"}, {"TxtFornecedor", "00012"},
             {"LblDescFornecedor", "Pneus Sul"}, {"TxTGrupo", "0101"}, {"LblDescGrupo", "Pneus"},
             {"TxtEmissao", "05/03/2026"}, {"TxtData", "06/03/2026"}, {"TxtVencimento", "10/03/2026"},
             {"TxtParcela", "01"}, {"TxtQtdParcelas", "30"}, {"TxtValor", "1.500,00"}, {"TxtAutoriza", "001"},
             {"LblDescAutoriza", "Ana Souza"}, {"TxtObservacao", "Nova"}},
            "TxtObservacao", "Observacao", perguntaRecusada, {{"TxtDocumento", "NF87654321"}}};
}

// The window with bank settlement files a title under a group of its own, with a subgroup.
Numerada tituloComSubGrupo() {
    Numerada t = tituloAPagar("FrmLancCPagarS");
    t.cadastros.push_back({"GrupoF", {{"Codigo", "0201"}, {"Descricao", "Manutencao"}, {"Tipo", "D"}}});
    t.cadastros.push_back({"SubGrupof", {{"CodGrupo", "0201"}, {"CodSubGrupo", "0001"}, {"DescSubGrupo", "Oficina"}}});
    t.guardada.insert({{"Grupo", "0201"}, {"SubGrupo", "0001"}});
    for (auto& [caixa, texto] : t.entrada) {
        if (caixa == QStringLiteral("TxTGrupo")) texto = QStringLiteral("0201");
        if (caixa == QStringLiteral("LblDescGrupo")) texto = QStringLiteral("Manutencao");
    }
    t.entrada.insert(t.entrada.end(), {{"TxtSubGrupo", "0001"}, {"LblDescSubGrupo", "Oficina"}});
    return t;
}

// The bank and its agency, as the registries of parties type them.
const Cadastros BancoEAgencia = {{"Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}}},
                                 {"Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}}}};
Caixas bancoDigitado(const char* nome) {
    return {{"TxtBanco", "001"}, {"LblDescBanco", nome}, {"TxtAgencia", "12a"}, {"LblDescAgencia", "Centro"}};
}

// The windows whose whole entry is more than a description.
std::vector<Numerada> numeradasComEntrada() {
    Cadastros empresa = BancoEAgencia;
    empresa.push_back(
        {"ContaCorrente", {{"codigo", "001"}, {"agencia", "12a"}, {"conta", "500-1"}, {"correntista", "Silva"}}});
    return {
        {"FrmLancCaixa", "TxtControle", "LancCaixa", "Codigo", 6,
         {Autorizador, {"Historico", {{"Codigo", "040"}, {"Descricao", "Suprimento"}, {"Tipo", "C"}}}},
         {{"Processamento", QDate(2026, 2, 1)}, {"Historico", "040"},
          {"Valor", QVariant::fromValue(Currency::parse("1234,5").value())}, {"Observacoes", "GUARDADO"},
          {"Responsavel", "001"}},
         {{"TxtAutoriza", "001"}, {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "040"},
          {"LblDescHistorico", "Suprimento"}, {"TxtValor", "12,34"}, {"TxtData", "05/03/2026"},
          {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmLancMotorista", "TxtCodigo", "LancMotorista", "Codigo", 6,
         {{"Motorista", {{"codigo", "0012"}, {"nome", "Rui Lopes"}}}, Autorizador,
          {"Historico", {{"Codigo", "053"}, {"Descricao", "Comissao"}, {"Tipo", "C"}}}},
         {{"Motorista", "0012"}, {"Historico", "053"}, {"Valor", "10,00"}, {"Processamento", QDate(2026, 2, 1)},
          {"Observacoes", "GUARDADO"}},
         {{"TxtMotorista", "0012"}, {"LblDescMotorista", "Rui Lopes"}, {"TxtAutoriza", "001"},
          {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "053"}, {"LblDescHistorico", "Comissao"},
          {"TxtValor", "1.234,50"}, {"TxtData", "05/03/2026"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmLancVeiculo", "TxtControle", "LancVeiculo", "Codigo", 5,
         {{"Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania 113"}, {"frota", "F07"}}}, Autorizador,
          {"Historico", {{"Codigo", "060"}, {"Descricao", "Pneus"}, {"Tipo", "D"}}}},
         {{"Placa", "ABC1234"}, {"Historico", "060"}, {"Valor", "10,00"}, {"Processamento", QDate(2026, 2, 1)},
          {"Observacoes", "GUARDADO"}},
         {{"TxtVeiculo", "ABC1234"}, {"LblDescVeiculo", "Scania 113"}, {"TxtAutoriza", "001"},
          {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "060"}, {"LblDescHistorico", "Pneus"},
          {"TxtValor", "1.234,50"}, {"TxtData", "05/03/2026"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmLancFuncionario", "TxtControle", "LancFuncionario", "Codigo", 6,
         {{"Funcionarios", {{"codigo", "007"}, {"nome", "Ana Lima"}}}, Autorizador,
          {"Historico", {{"Codigo", "082"}, {"Descricao", "Vale Funcionario"}, {"Tipo", "D"}}}},
         {{"Funcionario", "007"}, {"Valor", "50,00"}, {"Processamento", QDate(2026, 2, 1)}, {"Responsavel", "001"},
          {"Historico", "082"}, {"Observacoes", "GUARDADO"}},
         {{"TxtCliente", "007"}, {"TxtDescCliente", "Ana Lima"}, {"TxtAutoriza", "001"},
          {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "082"}, {"LblDescHistorico", "Vale Funcionario"},
          {"TxtValor", "1.234,50"}, {"TxtData", "05/03/2026"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes", perguntaRecusada},
        {"FrmLancClienteF", "TxtControle", "LancCliente", "Codigo", 6,
         {{"Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}}}, Autorizador,
          {"Historico", {{"Codigo", "020"}, {"Descricao", "Credito"}, {"Tipo", "C"}}}},
         {{"Cliente", "0001"}, {"Historico", "020"}, {"Valor", "12,5"}, {"Processamento", QDate(2026, 1, 2)},
          {"Observacoes", "GUARDADO"}},
         {{"TxtCliente", "0001"}, {"TxtDescCliente", "Ana Souza"}, {"TxtAutoriza", "001"},
          {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "020"}, {"LblDescHistorico", "Credito"},
          {"TxtData", "05/03/2026"}, {"TxtParcela", "01"}, {"TxtVencimento", "10/04/2026"},
          {"TxtQtdParcelas", "30"}, {"TxtValor", "300,00"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmLancCliente", "TxtControle", "LancCliente", "Codigo", 6,
         {{"Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}}},
          {"Historico", {{"Codigo", "020"}, {"Descricao", "Credito"}, {"Tipo", "C"}}}},
         {{"Cliente", "0001"}, {"Historico", "020"}, {"Valor", "12,5"}, {"Processamento", QDate(2026, 1, 2)},
          {"Observacoes", "GUARDADO"}},
         {{"TxtCliente", "0001"}, {"TxtDescCliente", "Ana Souza"}, {"TxtHistorico", "020"},
          {"LblDescHistorico", "Credito"}, {"TxtData", "05/03/2026"}, {"TxtParcela", "01"},
          {"TxtVencimento", "10/04/2026"}, {"TxtQtdParcelas", "30"}, {"TxtValor", "300,00"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        tituloAPagar("FrmLancCPagar"),
        tituloComSubGrupo(),
        tituloAPagar("FrmLancCPDireto"),
        {"FrmOrcamento", "TxtCodigo", "Orcamento", "Codigo", 6,
         {{"Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}}}, Autorizador,
          {"Empresa", {{"Codigo", "004"}, {"Empresa", "Transportes Brasil Ltda"}, {"Abreviacao", "TBL"}}},
          {"Produtot", {{"Codigo", "001"}, {"Descricao", "Soja em graos"}}},
          {"LocalEC", {{"Codigo", "0001"}, {"Descricao", "Santos - Sp"}}},
          {"Pagamento", {{"Codigo", "01"}, {"Tipo", "A vista"}, {"Parcela", "01"}}}},
         {{"Cliente", "0001"}, {"Data", QDate(2026, 2, 1)}, {"Responsavel", "001"}, {"coleta", "GUARDADO"}},
         {{"TxtData", "05/03/2026"}, {"TxtCliente", "0001"}, {"TxtDescCliente", "Ana Souza"}, {"TxtEmpresa", "004"},
          {"TxtAutoriza", "001"}, {"TxtDescAutoriza", "Ana Souza"}, {"TxtColeta", "Santos - Sp"},
          {"TxtFreteEmpresa", "10,00"}},
         "TxtColeta", "coleta", itemEFechamentoDoOrcamento},
        {"FrmMotorista", "TxtCodigo", "Motorista", "codigo", 4, {}, {{"nome", "GUARDADO"}, {"cpf", "___.___.___-__"}},
         {{"TxtNome", "Novo"}}, "TxtNome", "nome"},
        {"FrmCliente", "TxtCodigo", "Clientes", "Codigo", 4, BancoEAgencia, {{"nome", "GUARDADO"}},
         junta({{"TxtCliente", "Novo"}}, bancoDigitado("Banco Do Brasil")), "TxtCliente", "nome"},
        {"FrmFornecedor", "TxtCodigo", "Fornecedores", "Codigo", 5, BancoEAgencia,
         {{"Fornecedor", "GUARDADO"}, {"Fantasia", "GUARDADO"}},
         junta({{"TxtFornecedor", "Novo"}, {"TxtFantasia", "Novo"}, {"TxtCnpj", "11.222.333/0001-81"}},
               bancoDigitado("BB")),
         "TxtFantasia", "Fantasia", {}, {{"TxtFornecedor", "Outro"}, {"TxtCnpj", "11.444.777/0001-61"}}},
        {"FrmVendedor", "TxtCodigo", "Vendedor", "codigo", 3, {}, {{"nome", "GUARDADO"}}, {{"TxtNome", "Novo"}},
         "TxtNome", "nome"},
        {"FrmEmpresa", "TxtCodigo", "Empresa", "Codigo", 3, empresa,
         {{"Empresa", "GUARDADO"}, {"Abreviacao", "GUARDADO"}},
         {{"TxtEmpresa", "Novo"}, {"TxtFantasia", "Novo"}, {"TxtBanco", "1"}, {"LblDescBanco", "BB"},
          {"TxtAgencia", "12a"}, {"LblDescAgencia", "Centro"}, {"TxtConta", "500-1"}, {"LblDescConta", "Silva"}},
         "TxtFantasia", "Abreviacao", {}, {{"TxtEmpresa", "Outra"}}},
        {"FrmRecibo", "TxtCodigo", "Recibo", "Codigo", 5, {},
         {{"Data", QDate(2026, 2, 1)}, {"Nome", "GUARDADO"},
          {"Valor", QVariant::fromValue(Currency::parse("150").value())}, {"Nome2", "Banco Central"}},
         {{"TxtData", "15/12/2026"}, {"TxtCliente", "Ana Souza"}, {"TxtValor", "150,00"},
          {"LblValor", "CENTO E CINQUENTA REAIS"}, {"TxtNome2", "Banco Central"}},
         "TxtCliente", "Nome"},
        {"FrmFuncionario", "TxtCodigo", "Funcionarios", "codigo", 3, {},
         {{"nome", "GUARDADO"}, {"dataadmissao", "01/02/2026"},
          {"salario", QVariant::fromValue(Currency::parse("1500").value())}},
         {{"TxtFuncionario", "Novo"}, {"TxtDataAdmissao", "05/03/2026"}, {"TxtSalario", "1.500,00"}},
         "TxtFuncionario", "nome"},
        {"FrmPlanoConta", "TxtCodigo", "PlanoConta", "Codigo", 4, {},
         {{"Descricao", "GUARDADO"}, {"Tipo", "C"}, {"Nivel", 1}},
         {{"TxtDescricao", "Nova"}, {"TxtPai", "0001"}, {"LblDescPai", "Guardado"}}, "TxtDescricao", "Descricao"},
        {"FrmProduto", "TxtCodigo", "Produto", "Codigo", 8,
         {{"Fornecedores", {{"Codigo", "00012"}, {"Fornecedor", "Auto Pecas Ltda"}, {"Fantasia", "Auto Pecas"}}},
          {"Marca", {{"Codigo", "007"}, {"Descricao", "Bosch"}}},
          {"Embalagem", {{"Abreviacao", "UN"}, {"descricao", "Unidade"}}},
          {"GrupoM", {{"codigo", "001"}, {"descricao", "Motor"}}},
          {"SubGrupoM",
           {{"CodGrupo", "001"}, {"DescGrupo", "Motor"}, {"CodSubGrupo", "002"}, {"DescSubGrupo", "Velas"}}}},
         {{"Produto", "GUARDADO"}, {"Fornecedor", "00012"}, {"Grupo", "001"}, {"SubGrupo", "002"}, {"Marca", "007"},
          {"Embalagem", "UN"}, {"Sistema", false}},
         {{"TxtProduto", "Novo"}, {"TxTGrupo", "001"}, {"LblDescGrupo", "Motor"}, {"TxtSubGrupo", "002"},
          {"LblDescSubGrupo", "Velas"}, {"TxtMarca", "007"}, {"LblDescMarca", "Bosch"}, {"TxtEmbalagem", "UN"},
          {"LblDescEmbalagem", "Unidade"}, {"TxtFornecedor", "00012"}, {"LblDescFornecedor", "Auto Pecas"}},
         "TxtProduto", "Produto", perguntaRecusada},
        {"FrmSistema", "TxtCodigo", "Produto", "Codigo", 8, {}, {{"Produto", "Filtro"}, {"Sistema", false}},
         {{"TxtSistema", "Kit Motor"}}, "TxtSistema", "Produto", parteDoKit},
    };
}

// What a registry of one key and one description needs besides its
// description: rows stored first and boxes filled.
std::pair<Cadastros, Caixas> alemDaDescricao(const QString& janela) {
    static const std::map<QString, std::pair<Cadastros, Caixas>> todas = {
        {"FrmAutorizadores", {{{"Cargo", {{"Codigo", "001"}, {"Descricao", "Gerente"}}}}, {{"TxtCodCargo", "001"}}}},
        {"FrmFormaPagamento", {{}, {{"TxtParcela", "1"}, {"TxtDias1", "30"}}}},
        {"FrmGrupoFA", {{}, {{"TxtTipo", "D"}}}},
        {"FrmHistorico", {{}, {{"TxtTipo", "D"}}}},
    };
    const auto alem = todas.find(janela);
    return alem != todas.end() ? alem->second : std::pair<Cadastros, Caixas>{};
}

// What a registry of one key and one description keeps of its numbering.
struct RegistroPadraoVisto : RegistroPadrao {
    using RegistroPadrao::config;
    using RegistroPadrao::numerada;
};

// Every window that proposes a number: those above, and every registry of
// one key and one description whose key it proposes, found through its base.
std::vector<Numerada> numeradas() {
    RegistraTodasAsJanelas();
    std::vector<Numerada> todas = numeradasComEntrada();
    for (const QString& nome : ui::registeredForms()) {
        const std::unique_ptr<ui::Form> janela = ui::createForm(nome);
        const auto* registro = dynamic_cast<const RegistroPadrao*>(janela.get());
        if (!registro || !static_cast<const RegistroPadraoVisto*>(registro)->numerada()) continue;
        const ConfiguracaoRegistro& c = static_cast<const RegistroPadraoVisto*>(registro)->config();
        auto [cadastros, caixas] = alemDaDescricao(nome);
        caixas.emplace_back(c.caixaDescricao, QStringLiteral("Nova"));
        todas.push_back({nome, c.caixaChave, c.tabela, c.campoChave, c.larguraChave, cadastros,
                         {{c.campoDescricao, "GUARDADO"}}, caixas, c.caixaDescricao, c.campoDescricao});
    }
    return todas;
}

// The windows that propose a number and are not tried here, and why.
const std::map<QString, const char*>& naoTentadas() {
    static const char* const daJanela =
        "its code box is read-only and shows the next code only once a group is chosen: the window gives the "
        "number, the clerk never confirms one";
    static const std::map<QString, const char*> todas = {
        {"FrmSubGrupoFA", daJanela},
        {"FrmSubGrupoM", daJanela},
        {"FrmOS", "its number is a label the window writes, no box the clerk enters"},
        {"FrmFatura", "its number is reserved in a table of its own as the invoice begins, not proposed in a box"},
    };
    return todas;
}

// A window's entry stored under number 1, and the rows the entry names, for
// a user who may do everything.
void guardaAPrimeira(BancoDeTeste& teste, const Numerada& j) {
    Session& sessao = Sessao();
    sessao.NivelAtual = QStringLiteral("1");
    sessao.PermiteIncluir = sessao.PermiteAlterar = sessao.PermiteExcluir = QStringLiteral("S");
    for (const auto& [tabela, campos] : j.cadastros) grava(teste.banco(), tabela, campos);
    QVariantMap guardada = j.guardada;
    guardada[j.campo] = FormataCodigo(1, j.largura);
    grava(teste.banco(), j.tabela, guardada);
}

// The entry typed as a clerk types it (a second one otherwise, `outra`) and
// saved by a click of Gravar; what its kept box held.
QString digitaEGrava(ui::Form& janela, ui::ScriptedDesktop& mesa, const Numerada& j, bool outra = false) {
    Caixas entrada = j.entrada;
    if (outra) entrada = junta(junta(entrada, j.outra), {{j.caixaGuardada, QStringLiteral("Outra")}});
    for (const auto& [caixa, texto] : entrada) {
        QWidget* controle = janela.findChild<QWidget*>(caixa);
        if (!controle) throw std::logic_error(caixa.toStdString() + " is no control of the window");
        controle->setProperty("text", texto);
    }
    if (j.aoGravar) j.aoGravar(janela, mesa);
    const QString digitado = janela.findChild<QWidget*>(j.caixaGuardada)->property("text").toString();
    clicaNaMesa(*janela.findChild<QWidget*>(QStringLiteral("CmdGravar")));
    // What the click set off runs as the desk goes on.
    QCoreApplication::processEvents();
    return digitado;
}

// The entries typed, stored one after the other under the numbers after 1,
// each as typed, the stored one kept; the held file told once at most.
void confereGravadas(BancoDeTeste& teste, const ui::ScriptedDesktop& mesa, const Numerada& j,
                     const QStringList& digitados) {
    const QStringList ditas = mesa.messageTexts();
    EXPECT_LE(std::count_if(ditas.begin(), ditas.end(), DizArquivoPreso), 1) << ditas.join('\n').toStdString();
    QStringList numeros;
    for (int numero = 1; numero <= digitados.size() + 1; ++numero) numeros << FormataCodigo(numero, j.largura);
    EXPECT_EQ(linhasDe(teste.banco(), QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(j.campo, j.tabela)), numeros)
        << ditas.join('\n').toStdString();
    for (int i = 0; i < digitados.size(); ++i) {
        const QStringList guardado = linhasDe(
            teste.banco(),
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'").arg(j.coluna, j.tabela, j.campo, numeros[i + 1]));
        EXPECT_EQ(guardado.join(' ').toUpper(), digitados[i].toUpper()) << numeros[i + 1].toStdString();
    }
}

}  // namespace

// In every window that proposes a number, opened as the menu opens it: Enter
// in the number box while another desk holds the file (the box entered again
// where its Enter reads nothing), and the entry typed and saved once the
// file is free.
TEST(PropostaNaGravacao, AProposalThatMetAHeldFileAtEnterIsTheNextFreeNumberAtTheSave) {
    for (const Numerada& j : numeradas()) {
        SCOPED_TRACE(j.nome.toStdString());
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        guardaAPrimeira(teste, j);
        int encontros = 0;
        QStringList digitados;
        AbreComoOMenu(mesa, j.nome, [&](ui::Form& janela) {
            auto* numero = janela.findChild<ui::TextBox*>(j.caixa);
            ASSERT_TRUE(numero) << j.caixa.toStdString();
            {
                ArquivoPresoContado preso(teste);
                // An Enter on the proposal that reads nothing again is
                // followed by the clerk's coming back to the box, which
                // proposes anew.
                for (int vez = 0; vez < 2 && preso.encontros() == 0; ++vez) {
                    numero->setFocus();
                    typing::press(Qt::Key_Return);
                }
                encontros = preso.encontros();
            }
            digitados << digitaEGrava(janela, mesa, j);
        });
        EXPECT_GT(encontros, 0) << "the number box never read the held file";
        confereGravadas(teste, mesa, j, digitados);
    }
}

// In every window that proposes a number, opened as the menu opens it: an
// entry saved while another desk takes the file right after its commit and
// keeps it through the Enter that begins the next entry in the number box,
// and the next entry typed and saved once the file is free.
TEST(PropostaNaGravacao, AProposalThatMetAHeldFileAfterASaveIsTheNextFreeNumberAtTheNextSave) {
    for (const Numerada& j : numeradas()) {
        SCOPED_TRACE(j.nome.toStdString());
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        guardaAPrimeira(teste, j);
        bool tomado = false;
        QStringList digitados;
        AbreComoOMenu(mesa, j.nome, [&](ui::Form& janela) {
            auto* numero = janela.findChild<ui::TextBox*>(j.caixa);
            ASSERT_TRUE(numero) << j.caixa.toStdString();
            numero->setFocus();
            typing::press(Qt::Key_Return);
            {
                ArquivoPresoAposGravar preso(teste);
                digitados << digitaEGrava(janela, mesa, j);
                // The clerk back in the window a save's closing window left.
                if (!janela.isActiveWindow()) typing::showActive(janela);
                numero->setFocus();
                typing::press(Qt::Key_Return);
                tomado = preso.preso();
            }
            digitados << digitaEGrava(janela, mesa, j, true);
        });
        EXPECT_TRUE(tomado) << "the first save never met the held file after its commit";
        confereGravadas(teste, mesa, j, digitados);
    }
}

// Every window whose own code writes a proposal into its number box is one
// of those tried above or named with why: a window that comes to propose a
// number comes into the table.
TEST(PropostaNaGravacao, EveryWindowThatProposesANumberIsTried) {
    static const QRegularExpression propoe(
        QStringLiteral(R"(escreveProposta\(|proposta_\.escreve\(|numeraPor\(|propoeCodigo\(\*)"));
    QStringList tentadas;
    for (const Numerada& j : numeradas()) tentadas << j.nome;
    for (const auto& [nome, porque] : naoTentadas()) {
        EXPECT_TRUE(ui::isFormRegistered(nome)) << nome.toStdString() << " is no window of the program";
        tentadas << nome;
    }
    QStringList fora;
    for (QDirIterator fontes(QStringLiteral(PASTA_FONTES), {QStringLiteral("Frm*.cpp")}, QDir::Files,
                             QDirIterator::Subdirectories);
         fontes.hasNext();) {
        QFile fonte(fontes.next());
        ASSERT_TRUE(fonte.open(QIODevice::ReadOnly | QIODevice::Text));
        if (!QString::fromUtf8(fonte.readAll()).contains(propoe)) continue;
        const QString arquivo = QFileInfo(fonte.fileName()).completeBaseName();
        const bool tentada =
            std::any_of(tentadas.begin(), tentadas.end(), [&](const QString& nome) { return arquivo.startsWith(nome); });
        if (!tentada) fora << arquivo;
    }
    EXPECT_EQ(fora, QStringList());
}

namespace {

// What a number box shows once the clerk, in a window opened as the menu
// opens it, is back in it and presses Tab; `preso`: opened while another
// desk held the file, let go as the window shows.
QString numeroAposOTab(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, const Numerada& j, bool preso) {
    QString mostrado;
    std::optional<ArquivoPresoContado> outra;
    if (preso) outra.emplace(teste);
    AbreComoOMenu(mesa, j.nome, [&](ui::Form& janela) {
        outra.reset();
        QWidget alheia;
        typing::showActive(alheia);
        typing::showActive(janela);
        typing::press(Qt::Key_Tab);
        mostrado = janela.findChild<ui::TextBox*>(j.caixa)->text();
    });
    return mostrado;
}

}  // namespace

// Every window that proposes a number, opened as the menu opens it while
// another desk holds the file: once the file is free and the clerk is back in
// it, Tab leaves its number box as a free opening leaves it.
TEST(PropostaNaGravacao, AWindowOpenedOnAHeldFileProposesOnceFreeAsAFreeOpeningDoes) {
    for (const Numerada& j : numeradas()) {
        SCOPED_TRACE(j.nome.toStdString());
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        guardaAPrimeira(teste, j);
        const QString livre = numeroAposOTab(teste, mesa, j, false);
        EXPECT_EQ(numeroAposOTab(teste, mesa, j, true).toStdString(), livre.toStdString());
    }
}
