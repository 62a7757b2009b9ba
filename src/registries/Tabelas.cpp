#include "registries/Tabelas.h"

#include "platform/db/Schema.h"

void DeclaraTabelasCadastros(db::Schema& schema) {
    // The history of every ledger movement; its type gives the movement's sign.
    schema.table("Historico")
        .text("Codigo", 3)
        .text("Descricao", 30)
        .text("Tipo", 1)
        .uniqueIndex("Historico1", {"Codigo"})
        .index("Historico2", {"Descricao"});

    // The code tables of the financial and fleet side: a code and a
    // description each, which the registries keep apart from every other row.
    schema.table("Pagamento")
        .text("Codigo", 2)
        .text("Tipo", 30)
        .text("Parcela", 2)
        .boolean("OptSim")
        .boolean("OptNao")
        .text("Dias1", 3)
        .text("Dias2", 3)
        .uniqueIndex("Pagamento1", {"Codigo"})
        .index("Pagamento2", {"Tipo"});

    schema.table("TipoDocumento")
        .text("Codigo", 3)
        .text("Descricao", 30)
        .uniqueIndex("TipoDocumento1", {"Codigo"})
        .index("TipoDocumento2", {"Descricao"});

    schema.table("Marca")
        .text("Codigo", 3)
        .text("Descricao", 25)
        .uniqueIndex("Marca1", {"Codigo"})
        .index("Marca2", {"Descricao"});

    // Documents keep a place by its description, not by its code.
    schema.table("LocalEC")
        .text("Codigo", 4)
        .text("Descricao", 40)
        .uniqueIndex("Local1", {"Codigo"})
        .index("Local2", {"Descricao"});

    schema.table("Cor")
        .text("Codigo", 3)
        .text("Descricao", 25)
        .uniqueIndex("Cor1", {"Codigo"})
        .index("Cor2", {"Descricao"});

    schema.table("ProdutoM")
        .text("Codigo", 8)
        .text("Descricao", 30)
        .uniqueIndex("Produto1", {"Codigo"})
        .index("Produto2", {"Descricao"});

    schema.table("Estado")
        .text("uf", 2)
        .text("descricao", 30)
        .uniqueIndex("Estado1", {"uf"})
        .index("Estado2", {"descricao"});

    schema.table("Cargo")
        .text("Codigo", 3)
        .text("Descricao", 25)
        .uniqueIndex("Cargo1", {"Codigo"})
        .index("Cargo2", {"Descricao"});

    // A city is named by its name alone; its state is an attribute. Two
    // cities of one name in different states may both be stored.
    schema.table("Cidade")
        .text("Municipio", 45)
        .text("Estado", 2)
        .text("descestado", 30)
        .text("Cep", 11)
        .index("Cidade1", {"Estado", "Municipio"})
        .index("Cidade2", {"Municipio"});

    // A district is named by its city and its own name, once per city.
    schema.table("Bairro")
        .text("Cidade", 45)
        .text("Descricao", 30)
        .text("Estado", 2)
        .text("Cep", 11)
        .uniqueIndex("Bairro2", {"Cidade", "Descricao"});

    schema.table("Autorizacao")
        .text("codigo", 3)
        .text("nome", 30)
        .text("codcargo", 3)
        .text("desccargo", 25)
        .uniqueIndex("Autorizacao1", {"codigo"})
        .index("Autorizacao2", {"nome"});

    schema.table("Embalagem")
        .text("Abreviacao", 4)
        .text("descricao", 30)
        .uniqueIndex("Embalagem1", {"Abreviacao"})
        .index("Embalagem2", {"descricao"});

    schema.table("Especie")
        .text("codigo", 3)
        .text("descricao", 30)
        .uniqueIndex("Especie1", {"codigo"})
        .index("Especie2", {"descricao"});

    schema.table("Banco")
        .text("codigo", 3)
        .text("nome", 30)
        .text("abreviacao", 15)
        .uniqueIndex("Banco1", {"codigo"})
        .index("Banco2", {"nome"});

    // An agency is named by its bank's code and its own number; the masked
    // texts (cep, phones, fax) are kept as the boxes show them.
    schema.table("Agencia")
        .text("codigo", 3)
        .text("descbanco", 30)
        .text("agencia", 10)
        .text("nome", 25)
        .text("endereco", 50)
        .text("cidade", 45)
        .text("uf", 2)
        .text("cep", 11)
        .text("telefone", 13)
        .text("telefone1", 13)
        .text("telefone2", 13)
        .text("telefone3", 13)
        .text("fax", 9)
        .uniqueIndex("Agencia2", {"codigo", "agencia"})
        .index("agencia3", {"codigo", "nome"});

    schema.table("Produtot")
        .text("Codigo", 3)
        .text("Descricao", 20)
        .uniqueIndex("Produto1", {"Codigo"})
        .index("Produto2", {"Descricao"});

    schema.table("Departamento")
        .text("codigo", 3)
        .text("descricao", 25)
        .uniqueIndex("Departamento1", {"codigo"})
        .index("Departamento2", {"descricao"});

    schema.table("Natureza")
        .text("Codigo", 4)
        .text("Descricao", 50)
        .text("Abreviacao", 30)
        .uniqueIndex("Natureza1", {"Codigo"})
        .index("Natureza2", {"Descricao"});
}
