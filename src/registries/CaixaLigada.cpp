#include "registries/CaixaLigada.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "platform/db/Error.h"

std::unique_ptr<CaixaDeRegistro> CaixaLigada(CaixaDeRegistro::Controles controles, ConfiguracaoCaixa configuracao,
                                             QWidget* anterior, std::vector<QWidget*> proximas) {
    auto caixa = std::make_unique<CaixaDeRegistro>(controles, std::move(configuracao));
    caixa->anterior = anterior;
    caixa->proximas = std::move(proximas);
    caixa->liga();
    return caixa;
}

EntradaDeRegistro EntradaDoVeiculo() {
    return {{QStringLiteral("Veiculo"), QStringLiteral("Veiculo1"), QStringLiteral("caminhao"), 0,
             QStringLiteral("PesquisaVeiculoT"), &Session::CodigoSelecionadoVeiculo, QStringLiteral("FrmVeiculoT"),
             QStringLiteral("Atenção!!! Não existe veículo cadastrado com esta placa. Deseja cadastrar?"),
             QStringLiteral("Atenção!!! Este veículo não está cadastrado."),
             QStringLiteral("Digite aqui o veiculo do funcionário ou pressione <Enter> p/ consultar."),
             QStringLiteral("Abre um tela de consulta de veículos cadastrados."), false, QStringLiteral("Veiculo3"),
             QStringLiteral("placa")},
            {QStringLiteral("Veiculo"), QStringLiteral("Veiculo4"), QStringLiteral("caminhao"),
             QStringLiteral("Veiculo1"), QStringLiteral("placa"), 0, QStringLiteral("PesquisaVeiculoT"),
             QStringLiteral("FrmVeiculoT"), &Session::CodigoSelecionadoVeiculo,
             QStringLiteral("Atenção!!! Não existe veículo cadastrado com este nome. Deseja cadastrar?"),
             QStringLiteral("Atenção!!! Não existe veículo cadastrado com este nome."),
             QStringLiteral("Digite aqui o nome do veículo ou pressione <Enter> para consultar."),
             QStringLiteral("Veiculo3")}};
}

std::pair<CaixaDeRegistro*, CaixaDeNome*> CaixasLigadas::liga(ui::TextBox* codigo, ui::CompletingTextBox* nome,
                                                              ui::CommandButton* botao, EntradaDeRegistro entrada) {
    auto caixa = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{codigo, nullptr, botao, nome},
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
    return {codigos.back().get(), nomeLigado};
}

void CaixasLigadas::abre() {
    for (auto& c : codigos) c->abre();
    for (auto& n : nomes) n->abre();
}

void CaixasLigadas::abreNaCarga() {
    AbreBancoDados();
    try {
        abre();
    } catch (const db::Error& erro) {
        if (TrataErro(erro)) return;
        Sessao().MsgEstilo = 48;
        Sessao().MsgTexto = erro.description();
        MostraMensagem();
    }
}
