/*
 * Builds the tables of test cases for the windows whose entries are filed under a number: what to
 * store first, an entry already on file and the texts to put in the boxes. Rows for the larger
 * windows are written by hand, and the plain registries are found by creating the registered forms
 * and reading their configuration, so the windows have to be registered before the lists are asked
 * for. The two lists differ by one filter, which drops the rows that carry a reason for taking new
 * entries only. A separate map gives the windows left out of the table with the reason for each.
 * Some rows also name a function that plays the clerk's part in a save, answering a question or
 * filling a second window.
 */
#include "JanelasNumeradas.h"

#include "platform/ui/MessageStyle.h"
#include "transport/FrmFechaOrcamento.h"
#include "transport/FrmOrcamento.h"
#include "workshop/FrmSistema.h"

#include <QDate>

namespace {

// A payable title's save offers to go on with the next title of the bill: declined.
void proximoTituloRecusado(ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); }

// A kit takes its first part as it is saved: the stored product typed and
// confirmed as the part.
void parteDoKit(ui::Form& janela, ui::ScriptedDesktop&) {
    // The cast is unchecked: it holds because only the FrmSistema row of the table names this
    // function. Naming it in the row of another window would read that window as a kit.
    auto& kit = static_cast<FrmSistema&>(janela);
    // The focus has to be on the part's box before Return is pressed, since the key goes to the
    // box in focus and not to one named in the call.
    kit.TxtCodProduto->setFocus();
    // The code is written 8 wide, the key width of the FrmSistema row, so that it matches the
    // stored product's key. That product is the row's own stored entry, "Filtro", with Sistema
    // false.
    kit.TxtCodProduto->setText(FormataCodigo(NumeroGuardado, 8));
    typing::press(Qt::Key_Return);
    // The quantity comes after the Return that confirms the part. No Return follows it here, so it
    // is left typed in its box.
    kit.TxtQuantidade->setText(QStringLiteral("2"));
}

// The ledgers, the cash book and the receipts, each with a whole entry.
std::vector<JanelaNumerada> numeradasDeLancamento() {
    // Shared by the rows that type an authorizer: TxtAutoriza takes "001" and the label beside it
    // is given as "Ana Souza", so a change to the code or the name here has to be made in those
    // rows too.
    const std::pair<QString, QVariantMap> autorizador{"Autorizacao", {{"codigo", "001"}, {"nome", "Ana Souza"}}};
    // A payable title whole, as the title windows store and type it.
    const JanelaNumerada tituloAPagar{
        .cadastros = {{"Empresa", {{"Codigo", "001"}, {"Empresa", "Transportes Silva Ltda"}, {"Abreviacao", "Silva"}}},
                      {"TipoDocumento", {{"Codigo", "001"}, {"Descricao", "Nota Fiscal"}}},
                      {"Fornecedores",
                       {{"Codigo", "00012"}, {"Fornecedor", "Pneus Sul Ltda"}, {"Fantasia", "Pneus Sul"}}},
                      {"PlanoConta", {{"Codigo", "0101"}, {"Descricao", "Pneus"}, {"Tipo", "D"}, {"Nivel", 1}}},
                      autorizador},
        .guardada = {{"Empresa", "001"}, {"DescEmpresa", "Silva"}, {"Documento", "NF5"}, {"TipoDoc", "001"},
                     {"DescTipoDoc", "Nota Fiscal"}, {"Fornecedor", "00012"}, {"DescFornecedor", "Pneus Sul"},
                     {"Grupo", "0101"}, {"DescGrupo", "Pneus"}, {"Emissao", "01/02/2026"},
                     {"Processamento", "02/02/2026"}, {"Data", "10/02/2026"}, {"Valor", "1.500,00"},
                     {"ValorAtual", "1.500,00"}, {"Autoriza", "001"}, {"DescAutoriza", "Ana Souza"},
                     {"Observacao", "GUARDADO"}, {"QuantidadeParcelas", "01"}, {"Baixado", "N"}},
        .entrada = {{"TxtEmpresa", "001"}, {"LblDescEmpresa", "Silva"}, {"TxtDocumento", "NF12345678"},
                    {"TxTTipoDoc", "001"}, {"LblDescTipoDoc", "Nota Fiscal"}, {"TxtFornecedor", "00012"},
                    {"LblDescFornecedor", "Pneus Sul"}, {"TxTGrupo", "0101"}, {"LblDescGrupo", "Pneus"},
                    {"TxtEmissao", "05/03/2026"}, {"TxtData", "06/03/2026"}, {"TxtVencimento", "10/03/2026"},
                    {"TxtParcela", "01"}, {"TxtQtdParcelas", "30"}, {"TxtValor", "1.500,00"}, {"TxtAutoriza", "001"},
                    {"LblDescAutoriza", "Ana Souza"}, {"TxtObservacao", "Nova"}},
        .outra = {{"TxtDocumento", "NF87654321"}}};
    // The window with bank settlement files a title under a group of its own, with a subgroup.
    JanelaNumerada tituloComSubGrupo = tituloAPagar;
    // Only the copy is extended: tituloAPagar stays as it was for the FrmLancCPagar and
    // FrmLancCPDireto rows. The PlanoConta row copied with it remains, beside the group added
    // here.
    tituloComSubGrupo.cadastros.push_back({"GrupoF", {{"Codigo", "0201"}, {"Descricao", "Manutencao"}, {"Tipo", "D"}}});
    // CodGrupo ties the subgroup to the group added just before: subgroup "0001" exists under
    // "0201" and under no other group stored here.
    tituloComSubGrupo.cadastros.push_back(
        {"SubGrupof", {{"CodGrupo", "0201"}, {"CodSubGrupo", "0001"}, {"DescSubGrupo", "Oficina"}}});
    // The stored title has to name the group and subgroup added above, codes and descriptions
    // alike. Grupo and DescGrupo are already in the copied map, with "0101" and "Pneus", while
    // SubGrupo and DescSubGrupo are new to it.
    tituloComSubGrupo.guardada.insert({{"Grupo", "0201"}, {"DescGrupo", "Manutencao"}, {"SubGrupo", "0001"},
                                       {"DescSubGrupo", "Oficina"}});
    // The typed entry is a list of pairs, not a map, so adding TxTGrupo again would leave two
    // texts for one box. The pairs are changed in place instead, through the reference: "0101"
    // becomes "0201" and "Pneus" becomes "Manutencao", and each keeps its position in the list.
    for (auto& [caixa, texto] : tituloComSubGrupo.entrada) {
        if (caixa == QStringLiteral("TxTGrupo")) texto = QStringLiteral("0201");
        if (caixa == QStringLiteral("LblDescGrupo")) texto = QStringLiteral("Manutencao");
    }
    // Added at the end, so the subgroup stands after its group in the list, the code before the
    // label that describes it.
    tituloComSubGrupo.entrada.insert(tituloComSubGrupo.entrada.end(),
                                     {{"TxtSubGrupo", "0001"}, {"LblDescSubGrupo", "Oficina"}});
    // A bank account's chained boxes as the registries of parties type them:
    // the bank, its agency under it, each with the name shown beside it.
    const std::vector<std::pair<QString, QVariantMap>> bancoEAgencia = {
        {"Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}}},
        {"Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}}}};
    // The list comes in by value, so the caller's rows are not touched and an empty list is enough
    // for a window that needs nothing else. The captured reference is good because the function is
    // used only while this one runs.
    const auto comBancoEAgencia = [&bancoEAgencia](std::vector<std::pair<QString, QVariantMap>> cadastros) {
        // The window's own rows come first. FrmEmpresa passes ContaCorrente and gets three rows,
        // ContaCorrente, Banco and Agencia; FrmCliente passes none and gets the last two.
        cadastros.insert(cadastros.end(), bancoEAgencia.begin(), bancoEAgencia.end());
        return cadastros;
    };
    // The name beside the bank is a parameter because the windows show different fields of the
    // same Banco row: FrmCliente expects "Banco Do Brasil", FrmFornecedor the abbreviation "BB".
    // FrmEmpresa writes its boxes out itself, as it types the bank as "1" and adds an account.
    const auto descricaoDoBanco = [](const char* nome) {
        return std::vector<std::pair<QString, QString>>{
            {"TxtBanco", "001"}, {"LblDescBanco", nome}, {"TxtAgencia", "12a"}, {"LblDescAgencia", "Centro"}};
    };
    // Joins two lists of boxes, the first one's before the second's. The first is a copy that
    // grows and is returned; a box named in both would appear twice, as nothing is merged.
    const auto junta = [](std::vector<std::pair<QString, QString>> a, const std::vector<std::pair<QString, QString>>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The columns go by position: window, number box, table, key field, key width, rows stored
    // first, stored entry, boxes typed, then one box and the field it is kept in. The optional
    // ones follow: the function that helps the save, a flag, the boxes for a further entry and the
    // reason the window takes new entries only. A row that needs a late column must fill those
    // before it, as FrmFornecedor does with {} and false. Windows may share a table:
    // FrmLancCliente and FrmLancClienteF both file in LancCliente.
    return {
        {"FrmLancMotorista", "TxtCodigo", "LancMotorista", "Codigo", 6,
         {{"Motorista", {{"codigo", "0012"}, {"nome", "Rui Lopes"}}}, autorizador,
          {"Historico", {{"Codigo", "053"}, {"Descricao", "Comissao"}, {"Tipo", "C"}}}},
         {{"Motorista", "0012"}, {"Historico", "053"}, {"Valor", "10,00"}, {"Processamento", QDate(2026, 2, 1)},
          {"Observacoes", "GUARDADO"}},
         {{"TxtMotorista", "0012"}, {"LblDescMotorista", "Rui Lopes"}, {"TxtAutoriza", "001"},
          {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "053"}, {"LblDescHistorico", "Comissao"},
          {"TxtValor", "1.234,50"}, {"TxtData", "05/03/2026"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmLancVeiculo", "TxtControle", "LancVeiculo", "Codigo", 5,
         {{"Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania 113"}, {"frota", "F07"}}}, autorizador,
          {"Historico", {{"Codigo", "060"}, {"Descricao", "Pneus"}, {"Tipo", "D"}}}},
         {{"Placa", "ABC1234"}, {"DescVeiculo", "Scania 113"}, {"Historico", "060"}, {"Valor", "10,00"},
          {"Processamento", QDate(2026, 2, 1)}, {"Observacoes", "GUARDADO"}},
         {{"TxtVeiculo", "ABC1234"}, {"LblDescVeiculo", "Scania 113"}, {"TxtAutoriza", "001"},
          {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "060"}, {"LblDescHistorico", "Pneus"},
          {"TxtValor", "1.234,50"}, {"TxtData", "05/03/2026"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmLancFuncionario", "TxtControle", "LancFuncionario", "Codigo", 6,
         {{"Funcionarios", {{"codigo", "007"}, {"nome", "Ana Lima"}}}, autorizador,
          {"Historico", {{"Codigo", "082"}, {"Descricao", "Vale Funcionario"}, {"Tipo", "D"}}}},
         {{"Funcionario", "007"}, {"DescFuncionario", "Ana Lima"}, {"Valor", "50,00"},
          {"Processamento", QDate(2026, 2, 1)}, {"Responsavel", "001"}, {"Historico", "082"},
          {"DescHistorico", "Vale Funcionario"}, {"Observacoes", "GUARDADO"}},
         {{"TxtCliente", "007"}, {"TxtDescCliente", "Ana Lima"}, {"TxtAutoriza", "001"},
          {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "082"}, {"LblDescHistorico", "Vale Funcionario"},
          {"TxtValor", "1.234,50"}, {"TxtData", "05/03/2026"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmLancCaixa", "TxtControle", "LancCaixa", "Codigo", 6,
         {autorizador, {"Historico", {{"Codigo", "040"}, {"Descricao", "Suprimento"}, {"Tipo", "C"}}}},
         {{"Processamento", QDate(2026, 2, 1)}, {"Historico", "040"}, {"DescHistorico", "Suprimento"},
          {"Valor", QVariant::fromValue(Currency::parse("1234,5").value())}, {"Observacoes", "GUARDADO"},
          {"Responsavel", "001"}, {"DescResponsavel", "Ana Souza"}},
         {{"TxtAutoriza", "001"}, {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "040"},
          {"LblDescHistorico", "Suprimento"}, {"TxtValor", "1.234,50"}, {"TxtData", "05/03/2026"},
          {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmLancClienteF", "TxtControle", "LancCliente", "Codigo", 6,
         {{"Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}}}, autorizador,
          {"Historico", {{"Codigo", "020"}, {"Descricao", "Credito"}, {"Tipo", "C"}}}},
         {{"Cliente", "0001"}, {"DescCliente", "Ana Souza"}, {"Historico", "020"}, {"DescHistorico", "Credito"},
          {"Valor", "12,5"}, {"Processamento", QDate(2026, 1, 2)}, {"Observacoes", "GUARDADO"}},
         {{"TxtCliente", "0001"}, {"TxtDescCliente", "Ana Souza"}, {"TxtAutoriza", "001"},
          {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "020"}, {"LblDescHistorico", "Credito"},
          {"TxtData", "05/03/2026"}, {"TxtParcela", "01"}, {"TxtVencimento", "10/04/2026"},
          {"TxtQtdParcelas", "30"}, {"TxtValor", "300,00"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmLancCliente", "TxtControle", "LancCliente", "Codigo", 6,
         {{"Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}}},
          {"Historico", {{"Codigo", "020"}, {"Descricao", "Credito"}, {"Tipo", "C"}}}},
         {{"Cliente", "0001"}, {"DescCliente", "Ana Souza"}, {"Historico", "020"}, {"DescHistorico", "Credito"},
          {"Valor", "12,5"}, {"Processamento", QDate(2026, 1, 2)}, {"Observacoes", "GUARDADO"}},
         {{"TxtCliente", "0001"}, {"TxtDescCliente", "Ana Souza"}, {"TxtHistorico", "020"},
          {"LblDescHistorico", "Credito"}, {"TxtData", "05/03/2026"}, {"TxtParcela", "01"},
          {"TxtVencimento", "10/04/2026"}, {"TxtQtdParcelas", "30"}, {"TxtValor", "300,00"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmOrcamento", "TxtCodigo", "Orcamento", "Codigo", 6,
         {{"Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}}}, autorizador,
          {"Empresa", {{"Codigo", "004"}, {"Empresa", "Transportes Brasil Ltda"}, {"Abreviacao", "TBL"}}},
          {"Produtot", {{"Codigo", "001"}, {"Descricao", "Soja em graos"}}},
          {"LocalEC", {{"Codigo", "0001"}, {"Descricao", "Santos - Sp"}}},
          {"Pagamento", {{"Codigo", "01"}, {"Tipo", "A vista"}, {"Parcela", "01"}}}},
         {{"Cliente", "0001"}, {"Data", QDate(2026, 2, 1)}, {"Responsavel", "001"}, {"coleta", "GUARDADO"}},
         {{"TxtData", "05/03/2026"}, {"TxtCliente", "0001"}, {"TxtDescCliente", "Ana Souza"}, {"TxtEmpresa", "004"},
          {"TxtAutoriza", "001"}, {"TxtDescAutoriza", "Ana Souza"}, {"TxtColeta", "Santos - Sp"},
          {"TxtEntrega", "Santos - Sp"}, {"TxtFreteEmpresa", "10,00"}},
         "TxtColeta", "coleta", itemEFechamentoDoOrcamento, true},
        {"FrmLancCPagar", "TxtControle", "ContaPagar", "Controle", 5, tituloAPagar.cadastros, tituloAPagar.guardada,
         tituloAPagar.entrada, "TxtObservacao", "Observacao", proximoTituloRecusado, false, tituloAPagar.outra},
        {"FrmLancCPagarS", "TxtControle", "ContaPagar", "Controle", 5, tituloComSubGrupo.cadastros,
         tituloComSubGrupo.guardada, tituloComSubGrupo.entrada, "TxtObservacao", "Observacao", proximoTituloRecusado,
         false, tituloComSubGrupo.outra},
        {"FrmLancCPDireto", "TxtControle", "ContaPagar", "Controle", 5, tituloAPagar.cadastros, tituloAPagar.guardada,
         tituloAPagar.entrada, "TxtObservacao", "Observacao", proximoTituloRecusado, false, tituloAPagar.outra,
         "its number box is read-only: the number is proposed, never typed"},
        {"FrmMotorista", "TxtCodigo", "Motorista", "codigo", 4, {},
         {{"nome", "GUARDADO"}, {"cpf", "___.___.___-__"}}, {{"TxtNome", "Novo"}}, "TxtNome", "nome"},
        {"FrmCliente", "TxtCodigo", "Clientes", "Codigo", 4, comBancoEAgencia({}), {{"nome", "GUARDADO"}},
         junta({{"TxtCliente", "Novo"}}, descricaoDoBanco("Banco Do Brasil")), "TxtCliente", "nome"},
        {"FrmFornecedor", "TxtCodigo", "Fornecedores", "Codigo", 5, comBancoEAgencia({}),
         {{"Fornecedor", "GUARDADO"}, {"Fantasia", "GUARDADO"}},
         junta({{"TxtFornecedor", "Novo"}, {"TxtFantasia", "Novo"}, {"TxtCnpj", "11.222.333/0001-81"}},
               descricaoDoBanco("BB")),
         "TxtFantasia", "Fantasia", {}, false, {{"TxtFornecedor", "Outro"}, {"TxtCnpj", "11.444.777/0001-61"}}},
        {"FrmVendedor", "TxtCodigo", "Vendedor", "codigo", 3, {}, {{"nome", "GUARDADO"}}, {{"TxtNome", "Novo"}},
         "TxtNome", "nome"},
        {"FrmEmpresa", "TxtCodigo", "Empresa", "Codigo", 3,
         comBancoEAgencia({{"ContaCorrente",
                            {{"codigo", "001"}, {"agencia", "12a"}, {"conta", "500-1"}, {"correntista", "Silva"}}}}),
         {{"Empresa", "GUARDADO"}, {"Abreviacao", "GUARDADO"}},
         // The bank as the clerk types it, its zeros left to the box.
         {{"TxtEmpresa", "Novo"}, {"TxtFantasia", "Novo"}, {"TxtBanco", "1"}, {"LblDescBanco", "BB"},
          {"TxtAgencia", "12a"}, {"LblDescAgencia", "Centro"}, {"TxtConta", "500-1"}, {"LblDescConta", "Silva"}},
         "TxtFantasia", "Abreviacao", {}, false, {{"TxtEmpresa", "Outra"}}},
        {"FrmRecibo", "TxtCodigo", "Recibo", "Codigo", 5, {},
         {{"Data", QDate(2026, 2, 1)}, {"Nome", "GUARDADO"}, {"Valor", QVariant::fromValue(Currency::parse("150").value())},
          {"Nome2", "Banco Central"}},
         {{"TxtData", "15/12/2026"}, {"TxtCliente", "Ana Souza"}, {"TxtValor", "150,00"},
          {"LblValor", "CENTO E CINQUENTA REAIS"}, {"TxtNome2", "Banco Central"}},
         "TxtCliente", "Nome"},
        {"FrmFuncionario", "TxtCodigo", "Funcionarios", "codigo", 3, {},
         {{"nome", "GUARDADO"}, {"dataadmissao", "01/02/2026"},
          {"salario", QVariant::fromValue(Currency::parse("1500").value())}},
         {{"TxtFuncionario", "Novo"}, {"TxtDataAdmissao", "05/03/2026"}, {"TxtSalario", "1.500,00"}},
         "TxtFuncionario", "nome"},
        {"FrmPlanoConta", "TxtCodigo", "PlanoConta", "Codigo", 4, {},
         {{"Descricao", "GUARDADO"}, {"Tipo", "C"}, {"Nivel", 1}}, {{"TxtDescricao", "Nova"}}, "TxtDescricao",
         "Descricao"},
        {"FrmProduto", "TxtCodigo", "Produto", "Codigo", 8,
         {{"Fornecedores", {{"Codigo", "00012"}, {"Fornecedor", "Auto Pecas Ltda"}, {"Fantasia", "Auto Pecas"}}},
          {"Marca", {{"Codigo", "007"}, {"Descricao", "Bosch"}}},
          {"Embalagem", {{"Abreviacao", "UN"}, {"descricao", "Unidade"}}},
          {"GrupoM", {{"codigo", "001"}, {"descricao", "Motor"}}},
          {"SubGrupoM", {{"CodGrupo", "001"}, {"DescGrupo", "Motor"}, {"CodSubGrupo", "002"}, {"DescSubGrupo", "Velas"}}}},
         {{"Produto", "GUARDADO"}, {"Fornecedor", "00012"}, {"DescFornecedor", "Auto Pecas"}, {"Grupo", "001"},
          {"DescGrupo", "Motor"}, {"SubGrupo", "002"}, {"DescSubGrupo", "Velas"}, {"Marca", "007"},
          {"DescMarca", "Bosch"}, {"Embalagem", "UN"}, {"DescEmbalagem", "Unidade"}, {"Sistema", false}},
         {{"TxtProduto", "Novo"}, {"TxTGrupo", "001"}, {"LblDescGrupo", "Motor"}, {"TxtSubGrupo", "002"},
          {"LblDescSubGrupo", "Velas"}, {"TxtMarca", "007"}, {"LblDescMarca", "Bosch"}, {"TxtEmbalagem", "UN"},
          {"LblDescEmbalagem", "Unidade"}, {"TxtFornecedor", "00012"}, {"LblDescFornecedor", "Auto Pecas"}},
         "TxtProduto", "Produto"},
        // A kit is a product of its own, made of the products stored before it.
        {"FrmSistema", "TxtCodigo", "Produto", "Codigo", 8, {}, {{"Produto", "Filtro"}, {"Sistema", false}},
         {{"TxtSistema", "Kit Motor"}}, "TxtSistema", "Produto", parteDoKit, false, {},
         "it has no Alterar: a stored kit shown takes more parts by Gravar, each part a row of its own, so a kit is "
         "never changed as one entry"},
    };
}

// What a registry of one key and one description needs besides its
// description: rows stored first and boxes filled.
struct AlemDaDescricao {
    // Table name and row, for codes that the boxes refer to. FrmAutorizadores needs Cargo "001" on
    // file because its box TxtCodCargo is given "001".
    std::vector<std::pair<QString, QVariantMap>> cadastros;
    // Box name and text, without the description box: todasAsNumeradas adds that one last.
    std::vector<std::pair<QString, QString>> caixas;
};
// Gives a copy, so the caller can add boxes to it without changing the table kept between calls.
AlemDaDescricao alemDaDescricao(const QString& janela) {
    // Built once, at the first call, and looked up by the exact name of the window. A registry
    // that cannot be saved with a description alone needs a line here.
    static const std::map<QString, AlemDaDescricao> todas = {
        {"FrmAutorizadores", {{{"Cargo", {{"Codigo", "001"}, {"Descricao", "Gerente"}}}}, {{"TxtCodCargo", "001"}}}},
        {"FrmFormaPagamento", {{}, {{"TxtParcela", "1"}, {"TxtDias1", "30"}}}},
        {"FrmGrupoFA", {{}, {{"TxtTipo", "D"}}}},
        {"FrmHistorico", {{}, {{"TxtTipo", "D"}}}},
    };
    // A window not listed is no error: it gets no rows and no boxes, which suits a registry that
    // asks only for its description. FrmFormaPagamento, which is listed, gets no rows and two
    // boxes, TxtParcela "1" and TxtDias1 "30".
    const auto alem = todas.find(janela);
    return alem != todas.end() ? alem->second : AlemDaDescricao{};
}

}  // namespace

// Readies FrmOrcamento for a save: puts an item in its list if there is none, then leaves
// instructions for the closing window. It runs before that window opens, so the second half only
// registers a handler.
void itemEFechamentoDoOrcamento(ui::Form& janela, ui::ScriptedDesktop& mesa) {
    // Unchecked, like the cast for the kit: the table gives this function to the FrmOrcamento row
    // alone.
    auto& orcamento = static_cast<FrmOrcamento&>(janela);
    // The item is added only to an empty list, so calling this again for an entry that already has
    // one does not add a second. The closing window is prepared in either case.
    if (orcamento.LstItens->count() == 0) {
        // The closing window of a save before took the activation.
        typing::showActive(orcamento);
        // Focus, text and Return, in that order: the key acts on the box in focus, and the code
        // has to be in it by then.
        orcamento.TxtServico->setFocus();
        orcamento.TxtServico->setText(QStringLiteral("001"));
        typing::press(Qt::Key_Return);
        orcamento.TxtValor->setText(QStringLiteral("2"));
        // The answer has to be waiting before Return is pressed on the value, because the question
        // is put while the key is being handled and the test cannot step in at that point.
        mesa.queueAnswer(ui::vbYes);
        typing::press(Qt::Key_Return);
    }
    // The handler runs later, when the window is shown, and keeps a reference to the desktop,
    // which therefore has to outlive it. It does not capture the FrmOrcamento window.
    mesa.onModal(QStringLiteral("FrmFechaOrcamento"), [&mesa](ui::Form& f) {
        auto& fechamento = static_cast<FrmFechaOrcamento&>(f);
        // "01" is the code of the Pagamento row that the FrmOrcamento case stores first; the two
        // have to change together.
        fechamento.TxtPagamento->setText(QStringLiteral("01"));
        // Queued ahead of the call below for the same reason as the Yes above: the question comes
        // up inside FinalizaOrcamento.
        mesa.queueAnswer(ui::vbNo);
        fechamento.FinalizaOrcamento();
    });
}

// Returns the handwritten rows first, then one row for each numbered registry found. Nothing
// removes duplicates, so a window that this loop finds must not be written by hand as well.
std::vector<JanelaNumerada> todasAsNumeradas() {
    std::vector<JanelaNumerada> todas = numeradasDeLancamento();
    for (const QString& nome : ui::registeredForms()) {
        // The window is created only to read its configuration and is destroyed at the end of its
        // turn in the loop. What the row keeps must therefore be copied out of it before then.
        const std::unique_ptr<ui::Form> janela = ui::createForm(nome);
        const auto* registro = dynamic_cast<const RegistroPadrao*>(janela.get());
        // The cast gives null for a window that is not a RegistroPadrao. Such a window gets into
        // the table only by a handwritten row.
        if (!registro) continue;
        const auto& visto = static_cast<const RegistroPadraoVisto&>(*registro);
        // A registry that does not number its entries has no place in this table, even though it
        // shares the same base.
        if (!visto.numerada()) continue;
        const ConfiguracaoRegistro& c = visto.config();
        // A copy of this window's extras, free to grow by the description box on the next line.
        AlemDaDescricao alem = alemDaDescricao(nome);
        // The description goes after the extra boxes: for FrmHistorico the list is TxtTipo "D",
        // then the description box with "NOVO". The text differs from the stored row's "GUARDADO",
        // so the two entries can be told apart.
        alem.caixas.emplace_back(c.caixaDescricao, QStringLiteral("NOVO"));
        // The row follows the same order of columns as the handwritten ones and stops at the
        // description field, leaving the optional columns at their defaults. The description
        // serves twice: as the only field given for the stored entry, and as the box and field
        // pair that closes the row.
        todas.push_back({nome, c.caixaChave, c.tabela, c.campoChave, c.larguraChave, alem.cadastros,
                         {{c.campoDescricao, "GUARDADO"}}, alem.caixas, c.caixaDescricao, c.campoDescricao});
    }
    return todas;
}

// The table without the windows that take new entries only, for cases that also go back to a
// stored entry.
std::vector<JanelaNumerada> janelasNumeradas() {
    std::vector<JanelaNumerada> todas = todasAsNumeradas();
    // The test is on the pointer and not on the text, so giving a row any reason at all takes it
    // out. Among the handwritten rows this drops FrmLancCPDireto and FrmSistema.
    std::erase_if(todas, [](const JanelaNumerada& j) { return j.soEntradasNovas != nullptr; });
    return todas;
}

// Window name to reason, for numbered windows that have no row in the table. The map lives as long
// as the program, so the reference stays good and callers need no copy.
const std::map<QString, const char*>& numeradasForaDaTabela() {
    // One text for both subgroup windows, FrmSubGrupoFA and FrmSubGrupoM, so that their reason
    // cannot come to differ.
    static const char* const daJanela =
        "its code box is read-only and shows the next code only once a group is chosen: the window gives the "
        "number, the clerk never confirms one, and a stored subgroup is found by its name under its group";
    // The values are pointers to string literals, which last for the whole run and are not to be
    // freed. A reason put together at run time would need storage of its own that lasts as long.
    static const std::map<QString, const char*> todas = {
        {"FrmSubGrupoFA", daJanela},
        {"FrmSubGrupoM", daJanela},
        {"FrmOS", "its number is a label the window writes, no box the clerk enters"},
        {"FrmFatura", "its number is reserved in a table of its own as the invoice begins, not proposed in a box"},
    };
    return todas;
}
