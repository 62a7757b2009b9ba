#include "BancoDeTeste.h"
#include "CadaJanela.h"
#include "Escritas.h"
#include "Linhas.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "core/Session.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Currency.h"
#include "registries/RegistroBase.h"

#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QVariantMap>
#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

// Every window that changes or deletes a row it shows: once another desk has
// changed or deleted the row since it was shown, the change and the delete
// store nothing, say so, and keep what was typed on screen; only a key box
// the clerk typed over is refused as an illegal change. The windows are made
// by their registered names, as the menus make them; the last tests walk
// every registered window whose code writes over stored rows and name the
// test that holds each one held elsewhere, or the command of a window here
// that no case presses.

namespace {

const QString RegistroMudado =
    QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
const QString LancamentoMudado = QStringLiteral(
    "Atenção!!! Este lançamento foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
const QString RegistroApagado = QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");

struct Linha {
    QString tabela;
    QVariantMap campos;
};

// A box given the focus and emptied (of a code the window proposes), a text
// typed in it, and the key that leaves it:
// Enter, or Tab where the window finds the entry as the box is left.
struct Passo {
    QString caixa;
    QString texto;
    Qt::Key tecla = Qt::Key_Return;
};

struct Caso {
    const char* janela;  // its registered name
    std::vector<Linha> linhas;  // the rows the entry needs, the entry last
    std::vector<Passo> mostra;  // how the user brings the entry on screen
    // What the other desk changes in the entry's row: a column and its value.
    QString coluna;
    QString daOutraMesa;
    // The box this desk types into before its change, its column, and what
    // it types.
    QString caixa;
    QString colunaDigitada;
    QString digitado;
    // What the change and the delete of an entry another desk changed say,
    // in the words the window names its entries with.
    QString alteradaPorOutra = RegistroMudado;
    // What the change and the delete of an entry another desk deleted say:
    // the window's own words for a row gone, where it has them.
    QString apagadaPorOutra = RegistroApagado;
    // Where the window can have its key box typed over while the entry is
    // shown: the box, what is typed there, and what the change then says.
    Passo codigoMudado{};
    QString alteracaoDeCodigoMudado = {};
    // Told apart from another case of the same window, in the test's name.
    const char* variante = "";
};

// The commands every case presses: its change and its delete.
const QStringList ComandosDosCasos = {QStringLiteral("CmdAlterar_Click"), QStringLiteral("CmdExcluir_Click")};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.janela; }

Linha linha(const QString& tabela, QVariantMap campos) { return {tabela, std::move(campos)}; }

const QString AlteracaoIlegal = QStringLiteral(
    "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer modificações ou exclusão no mesmo "
    "registro.");

const Linha Bahia = linha("Estado", {{"uf", "BA"}, {"descricao", "Bahia"}});
const Linha Salvador =
    linha("Cidade", {{"Municipio", "Salvador"}, {"Estado", "BA"}, {"descestado", "Bahia"}, {"Cep", "040.000-000"}});

// A registry of a key and a description, its entry shown by its key typed
// in its key box; the other desk and this one each give it a description.
struct Descricao {
    QString chave = QStringLiteral("codigo");
    QString valor;
    Passo mostra;
    QString coluna = QStringLiteral("descricao");
    QString caixa = QStringLiteral("TxtDescricao");
    QVariantMap outros;
    std::vector<Linha> antes;  // the rows the entry names
};

Caso descricao(const char* janela, const QString& tabela, Descricao d) {
    d.outros.insert(d.chave, d.valor);
    d.outros.insert(d.coluna, QStringLiteral("Como estava"));
    d.antes.push_back(linha(tabela, d.outros));
    return {.janela = janela,
            .linhas = d.antes,
            .mostra = {d.mostra},
            .coluna = d.coluna,
            .daOutraMesa = "Da outra mesa",
            .caixa = d.caixa,
            .colunaDigitada = d.coluna,
            .digitado = "Desta mesa"};
}

// The same, keyed by a code typed as "1".
Caso descricao(const char* janela, const QString& tabela, const char* codigo, QVariantMap outros = {}) {
    return descricao(janela, tabela, {.valor = QString::fromLatin1(codigo), .mostra = {"TxtCodigo", "1"}, .outros = outros});
}

const Caso casos[] = {
    {.janela = "FrmVeiculoT",
     .linhas = {linha("Veiculo", {{"placa", "ABC1234"}, {"proprietario", "Transportes Silva"}, {"caminhao", "Scania R440"}})},
     .mostra = {{"TxtPlaca", "ABC1234"}},
     .coluna = "caminhao",
     .daOutraMesa = "SCANIA R500",
     .caixa = "TxtNome",
     .colunaDigitada = "proprietario",
     .digitado = "Transportes Souza",
     .codigoMudado = {"TxtPlaca", "XYZ9876"},
     .alteracaoDeCodigoMudado = AlteracaoIlegal},
    {.janela = "FrmContaCorrente",
     .linhas = {linha("Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}}),
                linha("Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}}),
                linha("ContaCorrente",
                      {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "12a"}, {"descagencia", "Centro"},
                       {"conta", "500-1"}, {"correntista", "Transportes Silva"}, {"limitec", "1.000,00"},
                       {"limitet", "0,00"}, {"saldoinicial", "0,00"}, {"saldoatual", "0,00"},
                       {"saldocinicial", "100,00"}, {"saldocatual", "100,00"}, {"totalcredito", "0,00"},
                       {"totaldebito", "0,00"}, {"balancofinal", false}})},
     .mostra = {{"TxtBanco", "1"}, {"TxtAgencia", "12a"}, {"TxtConta", "500-1"}},
     .coluna = "limitec",
     .daOutraMesa = "5.000,00",
     .caixa = "TxtCorrentista",
     .colunaDigitada = "correntista",
     .digitado = "Transportes Souza",
     .codigoMudado = {"TxtConta", "600-2"},
     .alteracaoDeCodigoMudado =
         QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo do banco ou da agência e tentar "
                        "fazer modificações ou exclusão no mesmo registro.")},
    {.janela = "FrmEmpresa",
     .linhas = {linha("Empresa", {{"Codigo", "001"}, {"Empresa", "Alfa"}, {"Abreviacao", "Alfa Cargas"}})},
     .mostra = {{"TxtCodigo", "1"}},
     .coluna = "Endereco",
     .daOutraMesa = "Rua da Outra Mesa",
     .caixa = "TxtFantasia",
     .colunaDigitada = "Abreviacao",
     .digitado = "Alfa Transportes"},
    {.janela = "FrmCidade",
     .linhas = {Bahia, Salvador},
     .mostra = {{"TxtCidade", "Salvador"}},
     .coluna = "Cep",
     .daOutraMesa = "099.999-999",
     .caixa = "TxtCep",
     .colunaDigitada = "Cep",
     .digitado = "041.111-111"},
    {.janela = "FrmBairro",
     .linhas = {Bahia, Salvador,
                linha("Bairro", {{"Cidade", "Salvador"}, {"Descricao", "Centro"}, {"Estado", "BA"}, {"Cep", "040.000-000"}})},
     .mostra = {{"Txtcidade", "Salvador"}, {"TxtBairro", "Centro"}},
     .coluna = "Cep",
     .daOutraMesa = "099.999-999",
     .caixa = "txtCep",
     .colunaDigitada = "Cep",
     .digitado = "041.111-111"},
    {.janela = "FrmAgencia",
     .linhas = {Bahia, Salvador, linha("Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}}),
                linha("Agencia", {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "77"}, {"nome", "Barra"},
                                  {"cidade", "Salvador"}, {"uf", "BA"}, {"Cep", "040.000-000"}})},
     .mostra = {{"TxtBanco", "1"}, {"TxtAgencia", "77"}},
     .coluna = "Cep",
     .daOutraMesa = "099.999-999",
     .caixa = "TxtCep",
     .colunaDigitada = "Cep",
     .digitado = "041.111-111",
     .codigoMudado = {"TxtAgencia", "78"},
     .alteracaoDeCodigoMudado =
         QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo da agência ou do banco e tentar "
                        "fazer modificações ou exclusão no mesmo registro.")},
    {.janela = "FrmVendedor",
     .linhas = {linha("Vendedor", {{"codigo", "001"}, {"nome", "Ana"}, {"comissao", "1,00"}, {"desconto", "2,00"}})},
     .mostra = {{"TxtCodigo", "1"}},
     .coluna = "comissao",
     .daOutraMesa = "5,00",
     .caixa = "TxtNome",
     .colunaDigitada = "nome",
     .digitado = "Digitado",
     .codigoMudado = {"TxtCodigo", "002"},
     .alteracaoDeCodigoMudado = AlteracaoIlegal},
    {.janela = "FrmMotorista",
     .linhas = {linha("Motorista", {{"codigo", "0001"}, {"nome", "Ana"}, {"cpf", "___.___.___-__"}})},
     .mostra = {{"TxtCodigo", "1"}},
     .coluna = "endereco",
     .daOutraMesa = "Rua da Outra Mesa",
     .caixa = "TxtNome",
     .colunaDigitada = "nome",
     .digitado = "Digitado",
     .codigoMudado = {"TxtCodigo", "0002"},
     .alteracaoDeCodigoMudado = AlteracaoIlegal},
    // The family, written beside the boxes, is compared as the boxes are.
    {.janela = "FrmMotorista",
     .linhas = {linha("Motorista", {{"codigo", "0001"}, {"nome", "Ana"}, {"cpf", "___.___.___-__"}})},
     .mostra = {{"TxtCodigo", "1"}},
     .coluna = "esposoa",
     .daOutraMesa = "Bruno",
     .caixa = "TxtNome",
     .colunaDigitada = "nome",
     .digitado = "Digitado",
     .variante = "_Familia"},
    {.janela = "FrmCliente",
     .linhas = {linha("Clientes", {{"codigo", "0001"}, {"nome", "Ana Souza"}, {"fisica", true}, {"juridica", false}})},
     .mostra = {{"TxtCodigo", "1"}},
     .coluna = "endereco",
     .daOutraMesa = "Rua da Outra Mesa",
     .caixa = "TxtCliente",
     .colunaDigitada = "nome",
     .digitado = "Ana Lima",
     .codigoMudado = {"TxtCodigo", "0002"},
     .alteracaoDeCodigoMudado = AlteracaoIlegal},
    {.janela = "FrmFornecedor",
     .linhas = {linha("Fornecedores", {{"Codigo", "00001"}, {"Fornecedor", "Auto Pecas Ltda"}, {"Fantasia", "Auto Pecas"}})},
     .mostra = {{"TxtCodigo", "1"}},
     .coluna = "Endereco",
     .daOutraMesa = "Rua da Outra Mesa",
     .caixa = "TxtFantasia",
     .colunaDigitada = "Fantasia",
     .digitado = "Pecas Silva",
     .codigoMudado = {"TxtCodigo", "00002"},
     .alteracaoDeCodigoMudado = AlteracaoIlegal},
    {.janela = "FrmEstoque",
     .linhas = {linha("Produto", {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"Sistema", false}}),
                linha("EstoqueAtual",
                      {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"Atual", 4}, {"Minimo", 1}, {"Maximo", 10}})},
     .mostra = {{"TxtCodigo", "1"}},
     .coluna = "Produto",
     .daOutraMesa = "Vela Iridium",
     .caixa = "TxtMaximo",
     .colunaDigitada = "Maximo",
     .digitado = "20"},
    {.janela = "FrmFuncionario",
     .linhas = {linha("Funcionarios", {{"codigo", "001"}, {"nome", "Ana Souza"}, {"dataadmissao", "02/01/2026"},
                                      {"salario", QVariant::fromValue(Currency::fromUnits(1500))}})},
     .mostra = {{"TxtCodigo", "1"}},
     .coluna = "endereco",
     .daOutraMesa = "Rua da Outra Mesa",
     .caixa = "TxtFuncionario",
     .colunaDigitada = "nome",
     .digitado = "Ana Lima",
     .codigoMudado = {"TxtCodigo", "002"},
     .alteracaoDeCodigoMudado = AlteracaoIlegal},
    {.janela = "FrmRecibo",
     .linhas = {linha("Recibo", {{"Codigo", "00001"}, {"Nome", "Ana Souza"}, {"Endereco", "Rua A"},
                                 {"Valor", QVariant::fromValue(Currency::fromUnits(10))}, {"Nome2", "Banco Central"}})},
     .mostra = {{"TxtCodigo", "1"}},
     .coluna = "Nome2",
     .daOutraMesa = "Caixa",
     .caixa = "TxtEndereco",
     .colunaDigitada = "Endereco",
     .digitado = "Rua B",
     .codigoMudado = {"TxtCodigo", "00002"},
     .alteracaoDeCodigoMudado = AlteracaoIlegal},
    {.janela = "FrmLancCaixa",
     .linhas = {linha("Autorizacao", {{"codigo", "001"}, {"nome", "Carlos"}}),
                linha("Historico", {{"Codigo", "019"}, {"Descricao", "Outros"}, {"Tipo", "D"}}),
                linha("LancCaixa", {{"Codigo", "500001"}, {"Valor", "100,00"}, {"Processamento", "16/12/2026"},
                                    {"Responsavel", "001"}, {"DescResponsavel", "Carlos"}, {"Historico", "019"},
                                    {"DescHistorico", "Outros"}, {"Observacoes", "Como estava"}})},
     .mostra = {{"TxtControle", "500001"}},
     .coluna = "DescResponsavel",
     .daOutraMesa = "Carla",
     .caixa = "TxtObservacao",
     .colunaDigitada = "Observacoes",
     .digitado = "Desta mesa",
     .alteradaPorOutra = LancamentoMudado,
     .codigoMudado = {"TxtControle", "500002"},
     .alteracaoDeCodigoMudado = AlteracaoIlegal},
    {.janela = "FrmLancVeiculo",
     .linhas = {linha("Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania"}, {"EmpresaS", true}}),
                linha("Autorizacao", {{"codigo", "001"}, {"nome", "Carlos"}}),
                linha("Historico", {{"Codigo", "060"}, {"Descricao", "Pneus"}, {"Tipo", "D"}}),
                linha("LancVeiculo", {{"Codigo", "00001"}, {"Placa", "ABC1234"}, {"DescVeiculo", "Scania"},
                                      {"Processamento", QDate(2026, 3, 5)}, {"Historico", "060"},
                                      {"DescHistorico", "Pneus"}, {"Valor", "1.234,50"}, {"Responsavel", "001"},
                                      {"DescResponsavel", "Carlos"}, {"Observacoes", "Como estava"}})},
     .mostra = {{"TxtControle", "1"}},
     .coluna = "DescResponsavel",
     .daOutraMesa = "Carla",
     .caixa = "TxtObservacao",
     .colunaDigitada = "Observacoes",
     .digitado = "Desta mesa",
     .alteradaPorOutra = LancamentoMudado},
    {.janela = "FrmLancFuncionario",
     .linhas = {linha("Funcionarios", {{"codigo", "007"}, {"nome", "Ana Lima"}}),
                linha("Autorizacao", {{"codigo", "001"}, {"nome", "Rui Souza"}}),
                linha("Historico", {{"Codigo", "082"}, {"Descricao", "Vale Funcionario"}, {"Tipo", "D"}}),
                linha("LancFuncionario", {{"Codigo", "000005"}, {"Funcionario", "007"}, {"DescFuncionario", "Ana Lima"},
                                          {"Valor", "50,00"}, {"Processamento", QDate(2026, 2, 1)},
                                          {"Responsavel", "001"}, {"DescResponsavel", "Rui Souza"},
                                          {"Historico", "082"}, {"DescHistorico", "Vale Funcionario"},
                                          {"Observacoes", "Como estava"}})},
     .mostra = {{"TxtControle", "5"}},
     .coluna = "DescResponsavel",
     .daOutraMesa = "Rui Lima",
     .caixa = "TxtObservacao",
     .colunaDigitada = "Observacoes",
     .digitado = "Desta mesa",
     .alteradaPorOutra = LancamentoMudado},
    {.janela = "FrmProduto",
     .linhas = {linha("Fornecedores", {{"Codigo", "00012"}, {"Fornecedor", "Auto Peças Ltda"}, {"Fantasia", "Auto Peças"}}),
                linha("Marca", {{"Codigo", "007"}, {"Descricao", "Bosch"}}),
                linha("Embalagem", {{"Abreviacao", "UN"}, {"descricao", "Unidade"}}),
                linha("GrupoM", {{"codigo", "001"}, {"descricao", "Motor"}}),
                linha("SubGrupoM",
                      {{"CodGrupo", "001"}, {"DescGrupo", "Motor"}, {"CodSubGrupo", "002"}, {"DescSubGrupo", "Velas"}}),
                linha("Produto", {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"Fornecedor", "00012"},
                                  {"DescFornecedor", "Auto Peças"}, {"Grupo", "001"}, {"DescGrupo", "Motor"},
                                  {"SubGrupo", "002"}, {"DescSubGrupo", "Velas"}, {"Marca", "007"},
                                  {"DescMarca", "Bosch"}, {"Embalagem", "UN"}, {"DescEmbalagem", "Unidade"},
                                  {"Aplicacao", "Scania 113"}, {"Margem", 30}, {"Sistema", false}})},
     .mostra = {{"TxtCodigo", "1"}},
     .coluna = "Aplicacao",
     .daOutraMesa = "Volvo FH",
     .caixa = "TxtProduto",
     .colunaDigitada = "Produto",
     .digitado = "Vela Iridium",
     .codigoMudado = {"TxtCodigo", "00000002"},
     .alteracaoDeCodigoMudado = AlteracaoIlegal},
    descricao("FrmGrupoFA", "GrupoF", "0001", {{"Tipo", "C"}}),
    descricao("FrmGrupoM", "GrupoM", "001"),
    descricao("FrmMarca", "Marca", "001"),
    descricao("FrmTipoContato", "TipoContato", "001"),
    descricao("FrmTipoVeiculo", "TipoVeiculo", "001"),
    descricao("FrmAutorizadores", "Autorizacao",
              {.valor = "001", .mostra = {"TxtCodigo", "1"}, .coluna = "nome", .caixa = "TxtNome",
               .outros = {{"codcargo", "001"}, {"desccargo", "Gerente"}},
               .antes = {linha("Cargo", {{"Codigo", "001"}, {"Descricao", "Gerente"}})}}),
    descricao("FrmBanco", "Banco",
              {.valor = "001", .mostra = {"TxtCodigo", "1"}, .coluna = "nome", .caixa = "TxtBanco",
               .outros = {{"abreviacao", "BB"}}}),
    descricao("FrmDepartamento", "Departamento", "001"),
    descricao("FrmEmbalagem", "Embalagem", {.chave = "Abreviacao", .valor = "UN", .mostra = {"TxtAbrev", "UN"}}),
    descricao("FrmEspecie", "Especie", "001"),
    descricao("FrmEstado", "Estado", {.chave = "uf", .valor = "BA", .mostra = {"TxtSigla", "BA"}}),
    descricao("FrmFormaPagamento", "Pagamento",
              {.chave = "Codigo", .valor = "01", .mostra = {"TxtCodigo", "1"}, .coluna = "Tipo",
               .outros = {{"Parcela", 1}, {"Dias1", 30}}}),
    descricao("FrmHistorico", "Historico", "001", {{"Tipo", "D"}}),
    descricao("FrmLocalEC", "LocalEC",
              {.chave = "Codigo", .valor = "0001", .mostra = {"TxtCodigo", "1"}, .coluna = "Descricao"}),
    descricao("FrmProdutoM", "ProdutoM",
              {.chave = "Codigo", .valor = "00000001", .mostra = {"TxtCodigo", "1"}, .coluna = "Descricao"}),
    descricao("FrmProdutoT", "Produtot",
              {.chave = "Codigo", .valor = "001", .mostra = {"TxtCodigo", "1"}, .coluna = "Descricao"}),
    descricao("FrmTipoDocumento", "TipoDocumento", "001"),
    // The registries that find the entry as the key box is left.
    descricao("FrmCargo", "Cargo",
              {.chave = "Codigo", .valor = "001", .mostra = {"TxtCodigo", "001", Qt::Key_Tab}, .coluna = "Descricao"}),
    descricao("FrmCor", "Cor",
              {.chave = "Codigo", .valor = "001", .mostra = {"TxtCodigo", "001", Qt::Key_Tab}, .coluna = "Descricao"}),
    descricao("FrmNatureza", "Natureza",
              {.chave = "Codigo", .valor = "5102", .mostra = {"TxtCodigo", "5102", Qt::Key_Tab}, .coluna = "Descricao",
               .outros = {{"Abreviacao", "Venda"}}}),
};

class CadaLinhaMostrada : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        RegistraTodasAsJanelas();
        Sessao().MsgTitulo = "Transportes";
        for (const Linha& l : GetParam().linhas) grava(teste.banco(), l.tabela, l.campos);
        abre();
    }
    void abre() {
        forma = ui::createForm(QString::fromLatin1(GetParam().janela));
        janela = dynamic_cast<RegistroBase*>(forma.get());
        ASSERT_NE(janela, nullptr);
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
        estadoLimpo = janela->estado();
    }
    void TearDown() override {
        if (janela && janela->isVisible()) janela->unload();
    }

    ui::TextBox& caixa(const QString& nome) {
        auto* caixa = janela->findChild<ui::TextBox*>(nome);
        if (!caixa) throw std::runtime_error(nome.toStdString());
        return *caixa;
    }
    void mostra() {
        janela->CmdLimpar_Click();
        for (const Passo& passo : GetParam().mostra) {
            caixa(passo.caixa).setFocus();
            caixa(passo.caixa).clear();
            typing::type(passo.texto);
            typing::press(passo.tecla);
        }
        ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
    }
    const Linha& entrada() const { return GetParam().linhas.back(); }
    QStringList gravados(const QString& coluna) {
        return linhasDe(teste.banco(), QStringLiteral("SELECT %1 FROM %2").arg(coluna, entrada().tabela));
    }
    QStringList gravados() { return gravados(GetParam().coluna); }
    void outraMesaMuda() {
        teste.outraEstacao().execute(QStringLiteral("UPDATE %1 SET %2 = '%3'")
                                         .arg(entrada().tabela, GetParam().coluna, GetParam().daOutraMesa));
    }
    void outraMesaApaga() { teste.outraEstacao().execute(QStringLiteral("DELETE FROM %1").arg(entrada().tabela)); }
    // This desk's typing: what the box shows of it.
    QString digita() {
        ui::TextBox& box = caixa(GetParam().caixa);
        box.setText(GetParam().digitado);
        return box.text();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<ui::Form> forma;
    RegistroBase* janela = nullptr;
    EstadoRegistro estadoLimpo{};  // of the window opened: idle, or ready for a new entry
};

}  // namespace

// The change says so and keeps what was typed on screen; shown again, the
// entry takes the change.
TEST_P(CadaLinhaMostrada, AChangeNeverWritesOverAnEntryAnotherDeskChangedSinceItWasShown) {
    mostra();
    outraMesaMuda();
    const QString digitado = digita();
    janela->CmdAlterar_Click();
    EXPECT_EQ(gravados(), QStringList{GetParam().daOutraMesa});
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text.toStdString(), GetParam().alteradaPorOutra.toStdString());
    EXPECT_EQ(caixa(GetParam().caixa).text(), digitado);
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);

    mostra();
    EXPECT_EQ(digita(), digitado);
    const size_t ditas = mesa.messages().size();
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().size(), ditas);
    EXPECT_EQ(gravados(GetParam().colunaDigitada), QStringList{digitado});
    if (GetParam().colunaDigitada != GetParam().coluna) {
        EXPECT_EQ(gravados(), QStringList{GetParam().daOutraMesa}) << "the other desk's change is kept";
    }
    EXPECT_EQ(janela->estado(), estadoLimpo);
}

// The delete says so and the entry stays, on screen and stored; shown again,
// it is deleted.
TEST_P(CadaLinhaMostrada, ADeleteNeverRemovesAnEntryAnotherDeskChangedSinceItWasShown) {
    mostra();
    outraMesaMuda();
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_EQ(gravados(), QStringList{GetParam().daOutraMesa});
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text, GetParam().alteradaPorOutra);
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);

    mostra();
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_TRUE(gravados().isEmpty());
}

// An entry another desk deleted since it was shown is not stored again by
// the change, which says it is gone and keeps what was typed; so does its
// delete, the entry staying on screen.
TEST_P(CadaLinhaMostrada, AChangeOrDeleteOfAnEntryAnotherDeskDeletedSaysSoAndKeepsTheScreen) {
    mostra();
    outraMesaApaga();
    const QString digitado = digita();
    janela->CmdAlterar_Click();
    EXPECT_TRUE(gravados().isEmpty());
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text, GetParam().apagadaPorOutra);
    EXPECT_EQ(caixa(GetParam().caixa).text(), digitado) << "what was typed stays";
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);

    // Stored again, it is shown in a window opened anew.
    grava(teste.banco(), entrada().tabela, entrada().campos);
    janela->unload();
    abre();
    mostra();
    const QString mostrado = caixa(GetParam().caixa).text();
    outraMesaApaga();
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_TRUE(gravados().isEmpty());
    EXPECT_EQ(mesa.messages().back().text, GetParam().apagadaPorOutra);
    EXPECT_EQ(caixa(GetParam().caixa).text(), mostrado) << "the entry stays on screen";
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
}

// A key box the clerk typed over while the entry is shown is no change of
// that entry, nor of the one the box names now: it is refused as illegal
// and nothing is stored.
class CadaCodigoMudado : public CadaLinhaMostrada {};

TEST_P(CadaCodigoMudado, AChangeOfAnEntryWhoseKeyBoxWasTypedOverIsIllegal) {
    mostra();
    const QStringList antes = gravados(GetParam().colunaDigitada);
    digita();
    caixa(GetParam().codigoMudado.caixa).setText(GetParam().codigoMudado.texto);
    janela->CmdAlterar_Click();
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text, GetParam().alteracaoDeCodigoMudado);
    EXPECT_EQ(gravados(GetParam().colunaDigitada), antes);
}

namespace {

std::string nomeDoCaso(const ::testing::TestParamInfo<Caso>& info) {
    return std::string(info.param.janela) + info.param.variante;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Janelas, CadaLinhaMostrada, ::testing::ValuesIn(casos), nomeDoCaso);

namespace {

// The cases of the windows whose key box can be typed over with an entry shown.
std::vector<Caso> comCodigoMudado() {
    std::vector<Caso> achados;
    std::copy_if(std::begin(casos), std::end(casos), std::back_inserter(achados),
                 [](const Caso& caso) { return !caso.codigoMudado.caixa.isEmpty(); });
    return achados;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Janelas, CadaCodigoMudado, ::testing::ValuesIn(comCodigoMudado()), nomeDoCaso);

namespace {

// The windows that write over rows they show whose check of the row shown is
// held by a test of their own folder, and that test.
const std::map<QString, const char*> conferidasEmOutroTeste = {
    // The registries of a code and a description the cases above leave out.
    {"FrmSubGrupoFA", "Subgrupos.AChangeMeetsWhatAnotherDeskWroteWhileItWaitedForTheFile"},
    {"FrmSubGrupoM", "RegistroDeSubgrupos.AChangeOrDeleteOfASubgroupAnotherDeskChangedOrDeletedSaysSo"},
    // The registries of an entry found by what is typed or numbered.
    {"FrmPlanoConta", "PlanoDeContas.AChangeMeetsWhatAnotherDeskWroteWhileItWaitedForTheFile, "
                      "PlanoDeContas.ADeleteOfAnAccountChangedElsewhereSinceShownIsRefused"},
    {"FrmUsuario", "CadastroDeUsuarios.AChangeOrDeleteOfAUserChangedElsewhereIsReportedAndWritesNothing"},
    {"FrmMovOcorencia", "RegistroDeContato.AContactAnotherDeskChangedSinceItWasShownIsNeitherChangedNorDeleted"},
    // The ledgers.
    {"FrmLancMotorista", "LancMotorista.ChangeAndDeleteOfAnEntryChangedOrDeletedElsewhere (the ledgers' shared change)"},
    {"FrmLancCliente", "LancCliente.AnEntryChangedOrDeletedElsewhereIsNotWrittenOver, and CadaCruzamento (its notes "
                       "settled, moved or deleted with their invoice elsewhere)"},
    {"FrmLancClienteF", "the customer ledger's window, opened from the customer's sheet (its notes too: "
                        "LancCliente.AnEntryWhoseNoteAnotherDeskMovedIsNeitherChangedNorDeleted, and CadaCruzamento)"},
    {"FrmLancCCorrente", "Lancamentos.AnEntryChangedOrDeletedElsewhereIsNotActedOn"},
    {"FrmManutencaoNota", "ManutencaoNota.ADueDateChangeMeetsWhatAnotherDeskDidToTheNoteSinceItWasListed; its "
                          "reversal compares the note's settlements as listed "
                          "(ManutencaoNota.ANoteWhoseSettlementsChangedMeanwhileIsNotReversed)"},
    // The documents.
    {"FrmConhecimento", "Conhecimento.AWaybillAnotherDeskChangedSinceItWasShownIsNeitherChangedCancelledNorDeleted, "
                        "crossed with the other windows that write the waybill (CadaCruzamento), and after this "
                        "desk's own settlement (Conhecimento.AWaybillThisDeskSettledSinceItWasShownIsNotToldChanged"
                        "ByAnother)"},
    {"FrmCartaFrete", "CartaFrete.ALetterAnotherDeskChangedSinceItWasShownIsNeitherChangedNorDeleted, crossed with "
                      "the other windows that write the letter (CadaCruzamento), and after this desk's own advance "
                      "(CartaFrete.ALetterWhoseAdvanceThisDeskPaidSinceItWasShownIsDeleted)"},
    {"FrmBaixaConhecimento", "CadaCruzamento: its advance crossed with the windows that write the waybill"},
    {"FrmBaixaCartaFrete", "CadaCruzamento: its advance crossed with the windows that write the letter"},
    {"FrmBaixaNota", "BaixaDeNotas.ANoteAnotherDeskSettledChangedOrDeletedRefusesTheWholeSettlement, "
                     "BaixaDeNotas.ANoteChangedOnlyWhereTheListShowsNothingIsSettled"},
    {"FrmBaixaCheque", "Mesas.APickChangedElsewhereRefusesTheSettlementOnlyWhereTheListShowsIt, "
                       "Baixa.ASettlementOfAChequeChangedSinceListedSettlesNothingAndKeepsTheScreen, and "
                       "Mesas.SettlesWhatIsStillOpenAndNamesTheRest (a cheque settled elsewhere since it was picked "
                       "stays as it was, and is named)"},
    {"FrmOrdemCarregamento", "OrdemCarregamento.AnOrderAnotherDeskChangedSinceItWasShownIsNeitherChangedNorDeleted"},
    {"FrmOS", "Ordens.AnOrderChangedElsewhereSinceItWasShownIsNeitherWrittenOverNorDeleted"},
    {"FrmFechaOS", "the order's closing stores the order as its window showed it, checked by the order's save "
                   "(Ordens.AnOrderChangedElsewhereSinceItWasShownIsNeitherWrittenOverNorDeleted)"},
    {"FrmManutencao", "Manutencao.NotaAlteradaEmOutraMesaERecusada, "
                      "Manutencao.ANoteChangedOrDeletedElsewhereSinceShownIsNotDeleted"},
    {"FrmAbastecimento", "Abastecimento.AFuellingChangedOrDeletedElsewhereSinceShownIsNotDeleted"},
    {"FrmFechaCaixa", "FechaCaixa.RefusesToOverwriteANoteSavedElsewhere (the day's note)"},
    {"FrmPreco", "Precos.PricesAnotherDeskChangedSinceShownAreNotOverwritten, "
                 "Precos.ARemovalOfAPriceChangedOrRemovedElsewhereSinceShownIsRefused, and CadaCruzamento (the name "
                 "copied from the product)"},
    {"FrmLancCPagarS", "JanelaCPagarS.ASettlementOfATitleChangedSinceShownIsRefused, and CadaCruzamento (its regroup)"},
    {"FrmLancCPagar", "Gravacao.AChangeOrDeleteOfATitlePaidOrDeletedMeanwhileIsRefused, "
                      "Pagamento.AReversalOfATitleOrSettlementChangedSinceShownIsRefused, and CadaCruzamento (its "
                      "settlement and regroup)"},
    {"FrmLancCPDireto", "Direto.ANoteChangedOnAnotherDeskSinceItWasHandedOverIsNotStored"},
    {"FrmEntradaProduto",
     "JanelaDeEntrada.AnItemAnotherDeskChangedSinceItWasShownIsNeitherWrittenOverNorDeleted (its item window)"},
    {"FrmFatura", "FaturaTeste.AnInvoiceAnotherDeskChangedSinceItWasShownIsNeitherClosedOverNorDeleted (the header; "
                  "the closing totals the items stored when it writes), "
                  "FaturaTeste.AnItemAnotherDeskChangedSinceItWasListedIsNeitherPickedOverNorDeleted (the items)"},
    {"FrmOrcamento", "Orcamento.FechamentoDeUmOrcamentoMudadoPorOutraMesaNaoGravaEMantemAPlanilha, "
                     "Orcamento.ExcluirSoApagaOrcamentoNaoAprovado"},
    {"FrmSistema", "Sistemas.AKitAnotherDeskChangedSinceItWasListedIsNeitherWrittenOverNorDeleted (every part row "
                   "as listed, and the kit's product row as shown)"},
    {"FrmImpChequeA", "Janela.AChequeTypedAgainAtAnotherDeskSinceShownIsNotDeleted, and the titles it pays as "
                      "listed (Janela.ATitleRenamedElsewhereAfterThePickIsRefusedUntilListedAgain, "
                      "Emissao.ATitleChangedSincePickedRefusesTheChequeNamingIt, "
                      "Emissao.ATitleChangedOnlyWhereTheListDoesNotShowItIsPaid)"},
    {"FrmImpChequeAV", "Avulso.AChequeTypedAgainAtAnotherDeskSinceShownIsNotDeleted"},
};

// The commands of the windows held by a test of their own folder that write
// over the row shown, as the walk finds them: the test ("Suite.Name") that
// presses the command over a row another desk changed since it was shown,
// and the one that presses it over a row another desk deleted. None: no test
// presses it so yet, named by the walk-driven test below.
struct ComandoConferido {
    const char* janela;
    const char* comando;
    const char* mudada;
    const char* apagada;
};

const ComandoConferido comandosConferidosEmOutroTeste[] = {
    {"FrmAbastecimento", "CmdExclui_Click", "Abastecimento.AFuellingChangedOrDeletedElsewhereSinceShownIsNotDeleted",
     "Abastecimento.AFuellingChangedOrDeletedElsewhereSinceShownIsNotDeleted"},
    {"FrmBaixaCartaFrete", "CmdBaixar_Click", nullptr,
     "BaixaCartaFrete.AnAdvanceOfALetterDeletedMeanwhileIsToldGoneAndKeepsTheScreen"},
    {"FrmBaixaCheque", "CmdBaixar_Click", "Baixa.ASettlementOfAChequeChangedSinceListedSettlesNothingAndKeepsTheScreen",
     "Baixa.ASettlementOfAChequeDeletedSinceListedSettlesNothingAndKeepsTheScreen"},
    {"FrmBaixaConhecimento", "CmdBaixar_Click", nullptr,
     "BaixaConhecimento.AWaybillDeletedMeanwhileIsToldGoneAndKeepsTheScreen"},
    {"FrmBaixaNota", "CmdBaixar_Click", nullptr, nullptr},
    {"FrmCartaFrete", "CmdAlterar_Click",
     "CartaFrete.ALetterAnotherDeskChangedSinceItWasShownIsNeitherChangedNorDeleted",
     "CartaFrete.ChangingOrDeletingALetterAnotherDeskDeletedSaysSo"},
    {"FrmCartaFrete", "CmdExcluir_Click",
     "CartaFrete.ALetterAnotherDeskChangedSinceItWasShownIsNeitherChangedNorDeleted",
     "CartaFrete.ChangingOrDeletingALetterAnotherDeskDeletedSaysSo"},
    {"FrmConhecimento", "CmdAlterar_Click",
     "Conhecimento.AWaybillAnotherDeskChangedSinceItWasShownIsNeitherChangedCancelledNorDeleted",
     "Conhecimento.AWaybillAnotherDeskDeletedSinceItWasShownIsToldGoneAndStaysOnScreen"},
    {"FrmConhecimento", "CmdCancelar_Click",
     "Conhecimento.AWaybillAnotherDeskChangedSinceItWasShownIsNeitherChangedCancelledNorDeleted",
     "Conhecimento.AWaybillAnotherDeskDeletedSinceItWasShownIsToldGoneAndStaysOnScreen"},
    {"FrmConhecimento", "CmdExcluir_Click",
     "Conhecimento.AWaybillAnotherDeskChangedSinceItWasShownIsNeitherChangedCancelledNorDeleted",
     "Conhecimento.AWaybillAnotherDeskDeletedSinceItWasShownIsToldGoneAndStaysOnScreen"},
    {"FrmConhecimento", "CmdGravar_Click", nullptr, nullptr},
    {"FrmFatura", "CmdExcluirFatura_Click",
     "FaturaTeste.AnInvoiceAnotherDeskChangedSinceItWasShownIsNeitherClosedOverNorDeleted",
     "FaturaTeste.AnInvoiceAnotherDeskDeletedSinceItWasShownIsToldGoneAndStaysOnScreen"},
    {"FrmFatura", "CmdFecharFatura_Click",
     "FaturaTeste.AnInvoiceAnotherDeskChangedSinceItWasShownIsNeitherClosedOverNorDeleted",
     "FaturaTeste.AnInvoiceAnotherDeskDeletedSinceItWasShownIsToldGoneAndStaysOnScreen"},
    {"FrmFatura", "CmdGravar_Click", nullptr, nullptr},
    {"FrmFatura", "excluiItem", nullptr, nullptr},
    {"FrmFechaCaixa", "CmdObservacao_Click", nullptr, nullptr},
    {"FrmFechaOS", "CmdFinalizar_MouseUp", nullptr, nullptr},
    {"FrmFechaOS", "FrmFechaOS", nullptr, nullptr},
    {"FrmFechaOS", "onEscape", nullptr, nullptr},
    {"FrmImpChequeA", "CmdExcluir_Click", "Janela.AChequeTypedAgainAtAnotherDeskSinceShownIsNotDeleted",
     "Janela.AChequeAnotherDeskDeletedIsToldGone"},
    {"FrmImpChequeA", "CmdGravar_Click", "Janela.ATitleRenamedElsewhereAfterThePickIsRefusedUntilListedAgain",
     "Janela.ATitleDeletedElsewhereAfterThePickIsToldGoneAndIssuesNothing"},
    {"FrmImpChequeAV", "CmdExcluir_Click", "Avulso.AChequeTypedAgainAtAnotherDeskSinceShownIsNotDeleted",
     "Avulso.AChequeAnotherDeskDeletedSinceShownIsToldGoneAndStaysOnScreen"},
    {"FrmLancCCorrente", "CmdAlterar_Click", "Lancamentos.AnEntryChangedOrDeletedElsewhereIsNotActedOn",
     "Lancamentos.AnEntryChangedOrDeletedElsewhereIsNotActedOn"},
    {"FrmLancCCorrente", "CmdConciliar_Click", "Lancamentos.AnEntryChangedOrDeletedElsewhereIsNotActedOn",
     "Lancamentos.AnEntryChangedOrDeletedElsewhereIsNotActedOn"},
    {"FrmLancCCorrente", "CmdExcluir_Click", "Lancamentos.AnEntryChangedOrDeletedElsewhereIsNotActedOn",
     "Lancamentos.AnEntryChangedOrDeletedElsewhereIsNotActedOn"},
    {"FrmLancCCorrente", "CmdExtorna_Click", "Lancamentos.AReversalOfAnEntryChangedOrDeletedElsewhereTakesNothingOut",
     "Lancamentos.AReversalOfAnEntryChangedOrDeletedElsewhereTakesNothingOut"},
    {"FrmLancCPagar", "CmdAlterar_Click", "Gravacao.AChangeOrDeleteOfATitlePaidOrDeletedMeanwhileIsRefused",
     "Gravacao.AChangeOrDeleteOfATitlePaidOrDeletedMeanwhileIsRefused"},
    {"FrmLancCPagar", "CmdExcluir_Click", "Gravacao.AChangeOrDeleteOfATitlePaidOrDeletedMeanwhileIsRefused",
     "Gravacao.AChangeOrDeleteOfATitlePaidOrDeletedMeanwhileIsRefused"},
    {"FrmLancCPagar", "CmdBaixar_Click", "Pagamento.APaymentOrReversalOfATitleAnotherDeskChangedOrDeletedSaysSo",
     "Pagamento.APaymentOrReversalOfATitleAnotherDeskChangedOrDeletedSaysSo"},
    {"FrmLancCPagar", "CmdExtornar_Click", "Pagamento.AReversalOfATitleOrSettlementChangedSinceShownIsRefused",
     "Pagamento.APaymentOrReversalOfATitleAnotherDeskChangedOrDeletedSaysSo"},
    {"FrmLancCPagar", "CmdGravar_Click", nullptr, nullptr},
    {"FrmLancCPagar", "CmdMudarGrupo_Click", nullptr, nullptr},
    {"FrmLancCPagarS", "CmdAlterar_Click", "JanelaCPagarS.AChangeOfATitleChangedSinceShownKeepsWhatWasTyped",
     "JanelaCPagarS.AChangeOrDeleteOfATitleAnotherDeskDeletedSaysSoAndKeepsTheScreen"},
    {"FrmLancCPagarS", "CmdBaixar2_Click", "JanelaCPagarS.ASettlementOfATitleChangedSinceShownIsRefused",
     "JanelaCPagarS.ASettlementOrReversalOfATitleDeletedSinceShownSaysSoAndPostsNothing"},
    {"FrmLancCPagarS", "CmdExcluir_Click", "JanelaCPagarS.ADeleteOfATitleChangedSinceShownRemovesNothing",
     "JanelaCPagarS.AChangeOrDeleteOfATitleAnotherDeskDeletedSaysSoAndKeepsTheScreen"},
    {"FrmLancCPagarS", "CmdExtorna_Click", "JanelaCPagarS.AReversalUndoesTheSettlementItShowed",
     "JanelaCPagarS.ASettlementOrReversalOfATitleDeletedSinceShownSaysSoAndPostsNothing"},
    {"FrmLancCPagarS", "CmdGrupo_Click", nullptr, nullptr},
    {"FrmLancCliente", "CmdAlterar_Click", "LancCliente.AnEntryChangedOrDeletedElsewhereIsNotWrittenOver",
     "LancCliente.AnEntryChangedOrDeletedElsewhereIsNotWrittenOver"},
    {"FrmLancCliente", "CmdExcluir_Click", "LancCliente.AnEntryChangedOrDeletedElsewhereIsNotWrittenOver",
     "LancCliente.AnEntryChangedOrDeletedElsewhereIsNotWrittenOver"},
    {"FrmLancCliente", "CmdGravar_Click", nullptr, nullptr},
    {"FrmLancClienteF", "CmdAlterar_Click", "LancCliente.AnEntryChangedOrDeletedElsewhereIsNotWrittenOver",
     "LancCliente.AnEntryChangedOrDeletedElsewhereIsNotWrittenOver"},
    {"FrmLancClienteF", "CmdExcluir_Click", "LancCliente.AnEntryChangedOrDeletedElsewhereIsNotWrittenOver",
     "LancCliente.AnEntryChangedOrDeletedElsewhereIsNotWrittenOver"},
    {"FrmLancClienteF", "CmdGravar_Click", nullptr, nullptr},
    {"FrmLancMotorista", "CmdAlterar_Click", "LancMotorista.AChangeIsRefusedOnlyForAColumnTheWindowShowsOrWrites",
     "LancMotorista.ChangeAndDeleteOfAnEntryChangedOrDeletedElsewhere"},
    {"FrmLancMotorista", "CmdExcluir_Click", "LancMotorista.ChangeAndDeleteOfAnEntryChangedOrDeletedElsewhere",
     "LancMotorista.ChangeAndDeleteOfAnEntryChangedOrDeletedElsewhere"},
    {"FrmManutencao", "CmdExcluirNota_Click", "Manutencao.ANoteChangedOrDeletedElsewhereSinceShownIsNotDeleted",
     "Manutencao.ANoteChangedOrDeletedElsewhereSinceShownIsNotDeleted"},
    {"FrmManutencaoNota", "CmdAlterar_Click",
     "ManutencaoNota.ADueDateChangeMeetsWhatAnotherDeskDidToTheNoteSinceItWasListed",
     "ManutencaoNota.ADueDateChangeMeetsWhatAnotherDeskDidToTheNoteSinceItWasListed"},
    {"FrmManutencaoNota", "CmdExtornar_Click", "ManutencaoNota.ANoteWhoseSettlementsChangedMeanwhileIsNotReversed",
     "ManutencaoNota.ANoteWhoseSettlementsChangedMeanwhileIsNotReversed"},
    {"FrmMovOcorencia", "CmdAlterar_Click",
     "RegistroDeContato.AContactAnotherDeskChangedSinceItWasShownIsNeitherChangedNorDeleted",
     "RegistroDeContato.AContactAnotherDeskDeletedSinceItWasShownIsToldGoneAndStaysOnScreen"},
    {"FrmMovOcorencia", "CmdExcluir_Click",
     "RegistroDeContato.AContactAnotherDeskChangedSinceItWasShownIsNeitherChangedNorDeleted",
     "RegistroDeContato.AContactAnotherDeskDeletedSinceItWasShownIsToldGoneAndStaysOnScreen"},
    {"FrmOS", "CmdAlterar_Click", nullptr, nullptr},
    {"FrmOS", "CmdExcluir_Click", nullptr, nullptr},
    {"FrmOS", "CmdGravar_Click", nullptr, nullptr},
    {"FrmOrcamento", "CmdExcluir_Click", "Orcamento.ExcluirSoApagaOrcamentoNaoAprovado",
     "Orcamento.ExcluirOQueOutraMesaJaExcluiuAvisa"},
    {"FrmOrdemCarregamento", "CmdAlterar_Click",
     "OrdemCarregamento.AnOrderAnotherDeskChangedSinceItWasShownIsNeitherChangedNorDeleted",
     "OrdemCarregamento.AChangeRefusesANumberTypedOverTheOrderShownOrAnOrderDeletedMeanwhile"},
    {"FrmOrdemCarregamento", "CmdExcluir_Click",
     "OrdemCarregamento.AnOrderAnotherDeskChangedSinceItWasShownIsNeitherChangedNorDeleted",
     "OrdemCarregamento.ADeleteOfAnOrderAnotherDeskDeletedSinceItWasShownSaysSoAndKeepsTheScreen"},
    {"FrmPlanoConta", "CmdAlterar_Click", "PlanoDeContas.AChangeMeetsWhatAnotherDeskWroteWhileItWaitedForTheFile",
     "PlanoDeContas.AChangeMeetsWhatAnotherDeskWroteWhileItWaitedForTheFile"},
    {"FrmPlanoConta", "CmdExcluir_Click", "PlanoDeContas.ADeleteOfAnAccountChangedElsewhereSinceShownIsRefused",
     "PlanoDeContas.ADeleteOfAnAccountChangedElsewhereSinceShownIsRefused"},
    {"FrmPlanoConta", "CmdGravar_Click", nullptr, nullptr},
    {"FrmPreco", "CmdExcluir_Click", "Precos.ARemovalOfAPriceChangedOrRemovedElsewhereSinceShownIsRefused",
     "Precos.ARemovalOfAPriceChangedOrRemovedElsewhereSinceShownIsRefused"},
    {"FrmPreco", "CmdGravaVenda_Click", "Precos.PricesAnotherDeskChangedSinceShownAreNotOverwritten",
     "Precos.PricesAnotherDeskChangedSinceShownAreNotOverwritten"},
    {"FrmPreco", "CmdGravaAtual_Click", "Precos.PricesAnotherDeskChangedSinceShownAreNotOverwritten",
     "Precos.PricesAnotherDeskChangedSinceShownAreNotOverwritten"},
    {"FrmPreco", "CmdGravarNovo_Click", "Precos.PricesAnotherDeskChangedSinceShownAreNotOverwritten",
     "Precos.PricesAnotherDeskChangedSinceShownAreNotOverwritten"},
    {"FrmPreco", "CmdNaoAtualizar_Click", nullptr, nullptr},
    {"FrmSistema", "CmdExcluir_Click", "Sistemas.AKitAnotherDeskChangedSinceItWasListedIsNeitherWrittenOverNorDeleted",
     "Sistemas.AKitAnotherDeskDeletedSinceItWasListedIsToldGoneAndStaysOnScreen"},
    {"FrmSistema", "CmdGravar_Click", "Sistemas.AKitAnotherDeskChangedSinceItWasListedIsNeitherWrittenOverNorDeleted",
     "Sistemas.AKitAnotherDeskDeletedSinceItWasListedIsToldGoneAndStaysOnScreen"},
    {"FrmSubGrupoFA", "CmdAlterar_Click", "Subgrupos.AChangeMeetsWhatAnotherDeskWroteWhileItWaitedForTheFile",
     "Subgrupos.AChangeMeetsWhatAnotherDeskWroteWhileItWaitedForTheFile"},
    {"FrmSubGrupoM", "CmdAlterar_Click", "RegistroDeSubgrupos.AChangeOrDeleteOfASubgroupAnotherDeskChangedOrDeletedSaysSo",
     "RegistroDeSubgrupos.AChangeOrDeleteOfASubgroupAnotherDeskChangedOrDeletedSaysSo"},
    {"FrmSubGrupoM", "CmdExcluir_Click", "RegistroDeSubgrupos.AChangeOrDeleteOfASubgroupAnotherDeskChangedOrDeletedSaysSo",
     "RegistroDeSubgrupos.AChangeOrDeleteOfASubgroupAnotherDeskChangedOrDeletedSaysSo"},
    {"FrmSubGrupoFA", "CmdExcluir_Click", "Subgrupos.ADeleteMeetsWhatAnotherDeskWroteWhileItWaitedForTheFile",
     "Subgrupos.ADeleteMeetsWhatAnotherDeskWroteWhileItWaitedForTheFile"},
    {"FrmUsuario", "CmdAlterar_Click", "CadastroDeUsuarios.AChangeOrDeleteOfAUserChangedElsewhereIsReportedAndWritesNothing",
     "CadastroDeUsuarios.AChangeOrDeleteOfAUserChangedElsewhereIsReportedAndWritesNothing"},
    {"FrmUsuario", "CmdExcluir_Click", "CadastroDeUsuarios.AChangeOrDeleteOfAUserChangedElsewhereIsReportedAndWritesNothing",
     "CadastroDeUsuarios.AChangeOrDeleteOfAUserChangedElsewhereIsReportedAndWritesNothing"},
};

// The body of the test "Suite.Name" among the sources of the tests, up to
// the next test, and the tables of cases it runs through (a range-for over
// a table of its file); none where no such test is written.
QString corpoDoTeste(const QString& nome) {
    static const QMap<QString, QString> fontes = [] {
        QMap<QString, QString> lidas;
        QDirIterator arquivos(QStringLiteral(PASTA_TESTES), {QStringLiteral("*.cpp")}, QDir::Files,
                              QDirIterator::Subdirectories);
        while (arquivos.hasNext()) {
            QFile arquivo(arquivos.next());
            if (arquivo.open(QIODevice::ReadOnly)) lidas.insert(arquivo.fileName(), QString::fromUtf8(arquivo.readAll()));
        }
        return lidas;
    }();
    const QRegularExpression declaracao(QStringLiteral(R"(\bTEST(?:_F|_P)?\(\s*%1\s*,\s*%2\s*\))")
                                            .arg(nome.section(u'.', 0, 0), nome.section(u'.', 1)));
    static const QRegularExpression proximo(QStringLiteral(R"(\n(?:TEST(?:_F|_P)?|INSTANTIATE_TEST_SUITE_P)\s*\()"));
    static const QRegularExpression percorre(QStringLiteral(R"(\bfor\s*\([^;)]*:\s*(\w+)\s*\))"));
    for (const QString& texto : fontes) {
        const QRegularExpressionMatch m = declaracao.match(texto);
        if (!m.hasMatch()) continue;
        const qsizetype fim = texto.indexOf(proximo, m.capturedEnd());
        QString corpo = texto.mid(m.capturedEnd(), fim < 0 ? -1 : fim - m.capturedEnd());
        for (auto laco = percorre.globalMatch(corpo); laco.hasNext();) {
            const QRegularExpression tabela(QStringLiteral(R"(\b%1\s*(?:\[\s*\])?\s*=\s*\{)").arg(laco.next().captured(1)));
            const QRegularExpressionMatch t = tabela.match(texto);
            if (t.hasMatch()) corpo += texto.mid(t.capturedEnd(), escritas::fechaDe(texto, t.capturedEnd()) - t.capturedEnd());
        }
        return corpo;
    }
    return {};
}

// Whether a test's text deletes rows otherwise than through this desk's own
// file (the set-up's emptying of a table): a DELETE the other desk runs, or
// one a table of cases hands to it.
bool apagaEmOutraMesa(const QString& corpo) {
    for (const QString& linha : corpo.split(u'\n'))
        if (linha.contains(QLatin1String("DELETE")) && !linha.contains(QLatin1String("banco()"))) return true;
    return false;
}

// The windows that change or delete rows they show: those whose code, or the
// code of a part of them (a grid, a header), holds a write over stored rows,
// as the walk of the sources finds them (through whatever command or helper).
bool escreveNaMostrada(const ui::Form& janela, const QSet<QString>& queEscrevem) {
    const auto escreve = [&](const QObject* objeto) {
        for (const QMetaObject* classe = objeto->metaObject(); classe; classe = classe->superClass())
            if (queEscrevem.contains(QString::fromLatin1(classe->className()))) return true;
        return false;
    };
    const QList<QObject*> partes = janela.findChildren<QObject*>();
    return escreve(&janela) || std::any_of(partes.begin(), partes.end(), escreve);
}

}  // namespace

namespace {

// The functions whose address the code takes (`&Class::name`, handed to a
// runner of commands), each with the functions that take it: these run it,
// as a call would.
std::vector<std::vector<int>> tomadasPorPonteiro(const escritas::Caminhada& c) {
    const std::vector<escritas::Funcao>& funcoes = c.arvore.funcoes;
    std::vector<std::vector<int>> quemToma(funcoes.size());
    QMap<QString, std::vector<int>> porNome;
    for (size_t i = 0; i < funcoes.size(); ++i)
        if (!funcoes[i].classe.isEmpty()) porNome[funcoes[i].classe + u':' + funcoes[i].nome].push_back(int(i));
    static const QRegularExpression ponteiro(QStringLiteral(R"(&\s*(\w+)\s*::\s*(\w+)\b(?!\s*\())"));
    for (size_t i = 0; i < funcoes.size(); ++i) {
        const escritas::Funcao& f = funcoes[i];
        const QString corpo = c.arvore.limpos.value(f.arquivo).mid(f.corpo, f.fim - f.corpo);
        for (auto achado = ponteiro.globalMatch(corpo); achado.hasNext();) {
            const QRegularExpressionMatch m = achado.next();
            for (const int tomada : porNome.value(m.captured(1) + u':' + m.captured(2))) quemToma[size_t(tomada)].push_back(int(i));
        }
    }
    return quemToma;
}

// The commands of each class that write over a stored row through the check
// of the row shown, as the walk of the sources finds them: those that run the
// check themselves or through the functions they call on the way to the
// write, or hand to a runner by its address. A command is a function the
// code calls nowhere and whose address it takes nowhere, or a handler bound
// by its name (a window's may also run from a derived window's own).
QMap<QString, QSet<QString>> comandosQueConferem(const escritas::Caminhada& c) {
    static const QRegularExpression manipulador(QStringLiteral(R"(^\w+_[A-Z]\w*$)"));
    const std::vector<escritas::Funcao>& funcoes = c.arvore.funcoes;
    const std::vector<std::vector<int>> quemToma = tomadasPorPonteiro(c);
    std::vector<bool> confere(funcoes.size());
    for (size_t i = 0; i < funcoes.size(); ++i) confere[i] = c.conferidora[i] || !c.verificadas[i].isEmpty();
    std::vector<bool> escreve(funcoes.size());
    for (size_t i = 0; i < funcoes.size(); ++i) escreve[i] = !c.sitios[i].empty();
    for (bool cresceu = true; cresceu;) {
        cresceu = false;
        for (size_t i = 0; i < funcoes.size(); ++i) {
            for (const escritas::Sitio& s : c.sitios[i])
                if (!confere[i] && s.chamada >= 0 && confere[size_t(s.chamada)]) confere[i] = cresceu = true;
            for (const int quem : quemToma[i])
                if (confere[i] && escreve[i] && !(confere[size_t(quem)] && escreve[size_t(quem)]))
                    confere[size_t(quem)] = escreve[size_t(quem)] = cresceu = true;
        }
    }
    QMap<QString, QSet<QString>> comandos;
    for (size_t i = 0; i < funcoes.size(); ++i)
        if (confere[i] && escreve[i] && !funcoes[i].classe.isEmpty() &&
            ((c.chamadores[i].empty() && quemToma[i].empty()) || manipulador.match(funcoes[i].nome).hasMatch()))
            comandos[funcoes[i].classe].insert(funcoes[i].nome);
    return comandos;
}

}  // namespace

// Every window the walk of the sources finds checking the row it shows is
// crossed with another desk's change and delete through every command of it
// that writes over that row: the cases above press their change and delete;
// a window held by a test of its own names, per command, the test that
// presses it over a row changed elsewhere and the one over a row deleted
// elsewhere, a test written and pressing that command (the one of a row
// deleted, deleting one). A command found that neither presses is named; so
// is a named test that does not hold.
TEST(CadaJanelaQueConfere, IsCrossedThroughEveryCommandThatWritesTheRowItShows) {
    RegistraTodasAsJanelas();
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    const QMap<QString, QSet<QString>> comandos =
        comandosQueConferem(escritas::caminha(QDir(QStringLiteral(PASTA_FONTES))));
    QMap<QString, const ComandoConferido*> conferidos;
    for (const ComandoConferido& c : comandosConferidosEmOutroTeste)
        conferidos.insert(QString::fromLatin1(c.janela) + QStringLiteral("::") + QString::fromLatin1(c.comando), &c);
    QStringList semCaso, semCruzamento, nomesQueNaoValem, achados;
    for (const QString& nome : ui::registeredForms()) {
        const std::unique_ptr<ui::Form> janela = ui::createForm(nome);
        if (!janela) continue;
        QSet<QString> daJanela;
        for (const QString& classe : classesDa(*janela)) daJanela += comandos.value(classe);
        const bool nosCasos = std::any_of(std::begin(casos), std::end(casos),
                                          [&](const Caso& caso) { return nome == QLatin1String(caso.janela); });
        for (const QString& comando : daJanela) {
            const QString par = nome + QStringLiteral("::") + comando;
            achados << par;
            if (nosCasos) {
                if (!ComandosDosCasos.contains(comando)) semCaso << par;
                continue;
            }
            const ComandoConferido* conferido = conferidos.value(par);
            if (!conferido) {
                semCaso << par;
                continue;
            }
            const auto vale = [&](const char* teste, const char* faz) {
                if (!teste) return semCruzamento << par + QStringLiteral(" (") + QLatin1String(faz) + u')', void();
                const QString corpo = corpoDoTeste(QString::fromLatin1(teste));
                // The command pressed by its handler, or its button clicked.
                const QString botao = comando.section(u'_', 0, 0);
                if (corpo.isEmpty() || !corpo.contains(botao) ||
                    (QLatin1String(faz) == QLatin1String("deleted") && !apagaEmOutraMesa(corpo)))
                    nomesQueNaoValem << par + QStringLiteral(": ") + QLatin1String(teste);
            };
            vale(conferido->mudada, "changed");
            vale(conferido->apagada, "deleted");
        }
    }
    QStringList sobrando;
    for (const QString& par : conferidos.keys())
        if (!achados.contains(par)) sobrando << par;
    semCaso.sort();
    semCruzamento.sort();
    EXPECT_TRUE(semCaso.isEmpty()) << "commands neither the cases nor a named test press: "
                                   << semCaso.join(", ").toStdString();
    EXPECT_TRUE(nomesQueNaoValem.isEmpty()) << "named tests not written, not pressing the command or deleting nothing: "
                                            << nomesQueNaoValem.join(", ").toStdString();
    EXPECT_TRUE(sobrando.isEmpty()) << "named commands the walk does not find: " << sobrando.join(", ").toStdString();
    // What no test presses yet over a row another desk changed or deleted.
    RecordProperty("semCruzamento", semCruzamento.join(", ").toStdString());
    std::cout << "Not yet crossed: " << semCruzamento.join(", ").toStdString() << std::endl;
}

// A window that writes over stored rows is named here: in the cases above,
// or held by another test.
TEST(CadaJanelaQueAltera, IsCheckedForTheRowShownHereOrByANamedTest) {
    RegistraTodasAsJanelas();
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    const QSet<QString> queEscrevem = escritas::classesQueEscrevem(escritas::caminha(QDir(QStringLiteral(PASTA_FONTES))));
    QStringList semConferencia;
    for (const QString& nome : ui::registeredForms()) {
        const std::unique_ptr<ui::Form> janela = ui::createForm(nome);
        if (!janela || !escreveNaMostrada(*janela, queEscrevem)) continue;
        const bool nosCasos = std::any_of(std::begin(casos), std::end(casos),
                                          [&](const Caso& caso) { return nome == QLatin1String(caso.janela); });
        if (!nosCasos && !conferidasEmOutroTeste.contains(nome)) semConferencia << nome;
    }
    EXPECT_TRUE(semConferencia.isEmpty()) << semConferencia.join(", ").toStdString();
}

