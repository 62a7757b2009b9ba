/*
 * Builds the code and name boxes of a registry entry, wires them to each other and keeps the ones
 * that belong to a window. CaixaLigada makes a single box and hands its ownership to the caller,
 * while CaixasLigadas::liga stores what it makes and returns plain pointers to it. Each stored box
 * later supplies one opening step through aberturas, which both abre and abreNaCarga run; they
 * differ in whether a db::Error reaches the caller.
 */
#include "registries/CaixaLigada.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "platform/db/Error.h"

std::unique_ptr<CaixaDeRegistro> CaixaLigada(CaixaDeRegistro::Controles controles, ConfiguracaoCaixa configuracao,
                                             QWidget* anterior, std::vector<QWidget*> proximas) {
    auto caixa = std::make_unique<CaixaDeRegistro>(controles, std::move(configuracao));
    // The neighbours are assigned before liga(), so the box is never wired with them still unset.
    caixa->anterior = anterior;
    caixa->proximas = std::move(proximas);
    caixa->liga();
    return caixa;
}

// Both halves name the same table, lookup, registry window and Session variable, so a choice made
// from either side comes back in the same place. They differ in the index they seek first,
// Veiculo1 for the plate and Veiculo4 for the name, and share Veiculo3 as the alternative.
EntradaDeRegistro EntradaDoVeiculo() {
    // A text that is no plate may be the vehicle's second key: the box then
    // takes the plate of the vehicle it found.
    return {
        .codigo = {.tabela = QStringLiteral("Veiculo"), .indice = QStringLiteral("Veiculo1"),
                   .campo = QStringLiteral("caminhao"), .pesquisa = QStringLiteral("PesquisaVeiculoT"),
                   .variavel = &Session::CodigoSelecionadoVeiculo, .cadastro = QStringLiteral("FrmVeiculoT"),
                   .pergunta = QStringLiteral("Atenção!!! Não existe veículo cadastrado com esta placa. Deseja cadastrar?"),
                   .recusa = QStringLiteral("Atenção!!! Este veículo não está cadastrado."),
                   .dicaCaixa = QStringLiteral("Digite aqui o veiculo do funcionário ou pressione <Enter> p/ consultar."),
                   .dicaBotao = QStringLiteral("Abre um tela de consulta de veículos cadastrados."),
                   .campoCodigo = QStringLiteral("placa"), .indiceAlternativo = QStringLiteral("Veiculo3")},
        .nome = {.tabela = QStringLiteral("Veiculo"), .indiceNome = QStringLiteral("Veiculo4"),
                 .campoNome = QStringLiteral("caminhao"), .indiceChave = QStringLiteral("Veiculo1"),
                 .campoChave = QStringLiteral("placa"), .pesquisa = QStringLiteral("PesquisaVeiculoT"),
                 .cadastro = QStringLiteral("FrmVeiculoT"), .variavel = &Session::CodigoSelecionadoVeiculo,
                 .pergunta = QStringLiteral("Atenção!!! Não existe veículo cadastrado com este nome. Deseja cadastrar?"),
                 .recusa = QStringLiteral("Atenção!!! Não existe veículo cadastrado com este nome."),
                 .dica = QStringLiteral("Digite aqui o nome do veículo ou pressione <Enter> para consultar."),
                 .indiceAlternativo = QStringLiteral("Veiculo3")}};
}

std::pair<CaixaDeRegistro*, CaixaDeNome*> CaixasLigadas::liga(ui::TextBox* codigo, ui::CompletingTextBox* nome,
                                                              ui::CommandButton* botao, EntradaDeRegistro entrada) {
    auto caixa = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = codigo, .botao = botao,
                                                                              .nome = nome},
                                                   std::move(entrada.codigo));
    caixa->vaziaVaiPara = nome;
    caixa->liga();
    codigos.push_back(std::move(caixa));
    CaixaDeNome* nomeLigado = nullptr;
    if (nome) {
        auto n = std::make_unique<CaixaDeNome>(nome, codigo, std::move(entrada.nome));
        n->liga();
        nomes.push_back(std::move(n));
        nomeLigado = nomes.back().get();
    }
    // The pointers are borrowed: the boxes live on the heap and belong to codigos and nomes, so
    // later calls may grow the vectors without moving a box. The second pointer is null when no
    // name box was given.
    return {codigos.back().get(), nomeLigado};
}

// Once one table meets the file another desk holds, the others are left to
// open when first used instead of each waiting for the file in turn.
void CaixasLigadas::abre() { Sessao().BancoDados.openEach(aberturas()); }

std::vector<std::function<void()>> CaixasLigadas::aberturas() {
    std::vector<std::function<void()>> todas;
    // The steps hold references to the vector elements, so the list must be run before another
    // liga() can grow codigos or nomes. Two code boxes and one name box give three steps, the
    // codes first.
    for (auto& c : codigos) todas.emplace_back([&c] { c->abre(); });
    for (auto& n : nomes) todas.emplace_back([&n] { n->abre(); });
    return todas;
}

void CaixasLigadas::abreNaCarga() {
    try {
        AbreBancoDadosETabelas(aberturas());
    } catch (const db::Error& erro) {
        ContaErro(erro);
    }
}
