/*
 * Checks the settings that FornecedorDaNota and HistoricoDaNota return against a table of literal
 * values, one row per function. The test calls each row's function and compares both halves of the
 * result, the code box's settings and the name box's, with that same row. Values the two halves
 * have in common are written once in the row, so a half that drifts from the other fails. No
 * window or database is opened here.
 */
#include "fleet/CaixasDaNota.h"

#include <gtest/gtest.h>

namespace {

// What a note's supplier and history boxes name and say, word for word: the
// two are made by one function from their nouns, and a slip there would show
// in every message of both.
struct Esperada {
    const char* entrada;
    // A plain function pointer, so a row can hold only a function that takes no arguments.
    EntradaDeRegistro (*faz)();
    const char* tabela;
    const char* indiceCodigo;
    const char* indiceNome;
    // Expected twice: as the code box's campo and as the name box's campoNome.
    const char* campo;
    int largura;
    const char* pesquisa;
    const char* cadastro;
    // A pointer to member, so the test compares which Session variable is named without needing a
    // Session or its contents.
    QString Session::*variavel;
    // In both rows each question is the matching refusal followed by " Deseja cadastrar?", so a
    // change of wording has to be made in both texts.
    const char* perguntaCodigo;
    const char* recusaCodigo;
    const char* dicaCodigo;
    const char* dicaBotao;
    const char* perguntaNome;
    const char* recusaNome;
    const char* dicaNome;
    // The supplier's lookup button opens with the boxes before it empty; a
    // history code refused beeps, and a letter typed into it empties it.
    bool botaoSemAnterior;
    // One flag stands for two settings, bipaNaRecusa and letraEsvazia; an entry where they differ
    // would need a second field.
    bool bipaELetraEsvazia;
};

// Rows are filled by position, and neighbouring texts share a type: two swapped strings still
// compile and show only as failed comparisons.
const Esperada Entradas[] = {
    {"fornecedor", FornecedorDaNota, "Fornecedores", "Fornecedor1", "Fornecedor3", "Fantasia", 5, "PesquisaFornecedor",
     "FrmFornecedor", &Session::CodigoSelecionadoFornecedor,
     "Atenção!!! Este fornecedor não está cadastrado. Deseja cadastrar?",
     "Atenção!!! Este fornecedor não está cadastrado.", "Digite aqui o código do fornecedor.",
     "Abre uma tela de consulta de fornecedores cadastrados.",
     "Atenção!!! Não existe fornecedor cadastrado com este nome. Deseja cadastrar?",
     "Atenção!!! Não existe fornecedor cadastrado com este nome.",
     "Digite aqui o nome do fornecedor ou pressione <Enter> para consultar.", true, false},
    {"histórico", HistoricoDaNota, "Historico", "Historico1", "Historico2", "Descricao", 3, "PesquisaHistorico",
     "FrmHistorico", &Session::CodigoSelecionadoHistorico,
     "Atenção!!! Este histórico não está cadastrado. Deseja cadastrar?",
     "Atenção!!! Este histórico não está cadastrado.", "Digite aqui o código do histórico.",
     "Abre uma tela de consulta de históricos cadastrados.",
     "Atenção!!! Não existe histórico cadastrado com este nome. Deseja cadastrar?",
     "Atenção!!! Não existe histórico cadastrado com este nome.",
     "Digite aqui o nome do histórico ou pressione <Enter> para consultar.", false, true},
};

}  // namespace

TEST(EntradasDaNota, TheSupplierAndTheHistoryNameTheirTablesAndSayTheirOwnTexts) {
    for (const Esperada& e : Entradas) {
        SCOPED_TRACE(e.entrada);
        // Held by value for the whole pass, since codigo and nome below are references into it.
        const EntradaDeRegistro entrada = e.faz();
        const ConfiguracaoCaixa& codigo = entrada.codigo;
        EXPECT_EQ(codigo.tabela, e.tabela);
        EXPECT_EQ(codigo.indice, e.indiceCodigo);
        EXPECT_EQ(codigo.campo, e.campo);
        EXPECT_EQ(codigo.largura, e.largura);
        EXPECT_EQ(codigo.pesquisa, e.pesquisa);
        EXPECT_EQ(codigo.cadastro, e.cadastro);
        EXPECT_EQ(codigo.variavel, e.variavel);
        EXPECT_EQ(codigo.pergunta, e.perguntaCodigo);
        EXPECT_EQ(codigo.recusa, e.recusaCodigo);
        EXPECT_EQ(codigo.dicaCaixa, e.dicaCodigo);
        EXPECT_EQ(codigo.dicaBotao, e.dicaBotao);
        // Expected empty for both entries, hence no column in the table.
        EXPECT_TRUE(codigo.indiceDaResposta.isEmpty());
        EXPECT_TRUE(codigo.indiceAlternativo.isEmpty());
        EXPECT_EQ(codigo.botaoSemAnterior, e.botaoSemAnterior);
        EXPECT_EQ(codigo.bipaNaRecusa, e.bipaELetraEsvazia);
        EXPECT_EQ(codigo.letraEsvazia, e.bipaELetraEsvazia);

        const ConfiguracaoNome& nome = entrada.nome;
        EXPECT_EQ(nome.tabela, e.tabela);
        EXPECT_EQ(nome.indiceNome, e.indiceNome);
        EXPECT_EQ(nome.campoNome, e.campo);
        // The name box's key index is the one the code box uses as its indice: for the supplier,
        // Fornecedor1 here beside Fornecedor3 for the name.
        EXPECT_EQ(nome.indiceChave, e.indiceCodigo);
        EXPECT_EQ(nome.campoChave, "Codigo");
        EXPECT_EQ(nome.largura, e.largura);
        EXPECT_EQ(nome.pesquisa, e.pesquisa);
        EXPECT_EQ(nome.cadastro, e.cadastro);
        EXPECT_EQ(nome.variavel, e.variavel);
        EXPECT_EQ(nome.pergunta, e.perguntaNome);
        EXPECT_EQ(nome.recusa, e.recusaNome);
        EXPECT_EQ(nome.dica, e.dicaNome);
        EXPECT_TRUE(nome.indiceAlternativo.isEmpty());
    }
}
