#pragma once

#include "core/Resposta.h"
#include "core/SoPorNome.h"
#include "platform/db/Recordset.h"
#include "registries/ColunasDoRegistro.h"

#include <QString>

class QWidget;
class RegistroBase;

namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// The city, district and postcode boxes of an address, as every registry that
// keeps an address has them: the city box completes names from the city
// registry, Enter confirms the city and fills its state and postcode, offers
// to register a city that is not stored, or opens the city lookup on an empty
// box; the district box does the same with the districts of that city. The
// window keeps the focus moves and whatever else it clears: each step says
// how it ended, and the window goes on from there.
class CaixasDeEndereco {
public:
    // Boxes made alike in every window.
    static ui::CompletingTextBox* criaCaixaCidade(QWidget* pai, const QString& nome);
    // The district box completes the districts of the city in `cidade`.
    static ui::CompletingTextBox* criaCaixaBairro(QWidget* pai, const QString& nome, const ui::TextBox* cidade);
    static ui::MaskEdBox* criaCaixaCep(QWidget* pai, const QString& nome);
    // The caret after the leading 0, where the user types the postcode.
    static void posicionaCep(ui::MaskEdBox& cep);

    struct Caixas {
        SoPorNome porNome{};
        ui::TextBox* cidade = nullptr;
        ui::Label* uf = nullptr;  // the state of the city
        ui::MaskEdBox* cep = nullptr;   // none where only the city is kept (a birth place)
        ui::TextBox* bairro = nullptr;  // none where the address has no district
    };
    struct Textos {
        SoPorNome porNome{};
        QString perguntaCidade = QStringLiteral("Atenção!!! Esta cidade não está cadastra. Deseja cadastrar?");
        QString perguntaBairro = QStringLiteral("ATENÇÃO!!! Este bairro não está cadastro. Deseja cadastrar?");
        // Enter on a typed city writes its postcode even when it has none.
        bool cepEmBrancoAoConfirmar = false;
        // The city or district registry opened on the spot starts with the
        // name the user typed, and gives it back when nothing is saved.
        bool cadastroRecebeNome = false;
        // The district registry opened on the spot is handed the city box's
        // city; otherwise it finds the city the last step left handed over.
        bool cadastroDeBairroRecebeCidade = false;
        // After the district registry closes, no city is left handed over
        // for the next lookup or registry.
        bool cadastroDeBairroEsqueceCidade = false;
        // A lookup closed without a choice leaves the boxes as they were.
        bool pesquisaCanceladaMantem = false;
    };

    // How a step ended.
    enum class Resultado {
        Mostrada,       // a stored city or district: its data are on screen
        NaoEncontrada,  // a name in the box that is not stored
        SemResposta,    // a name in the box that could not be sought (the user was told): it stays
        Recusada,       // the user would not register it: the box was emptied
        Vazia,          // nothing was chosen or registered: the box is empty (or kept, see Textos)
    };

    // What the boxes answer themselves once `conduz` hands them over: Enter
    // in the city and district boxes and the two lookup buttons, each moving
    // the focus on as the step ended.
    struct Conducao {
        SoPorNome porNome{};
        ui::CommandButton* pesquisaCidade = nullptr;
        ui::CommandButton* pesquisaBairro = nullptr;
        ui::TextBox* guarda = nullptr;  // the box the lookup buttons ask for first
        // Where an empty city box whose lookup gave nothing sends the focus,
        // passing over the rest of the address.
        QWidget* aposEndereco = nullptr;
        // Where the city lookup button sends the focus when nothing was
        // chosen; none: the focus stays.
        QWidget* aposPesquisaVazia = nullptr;
    };

    // The address's rows of a registry's field table: the street, the city
    // and its lookup, the district and its lookup, the city's state and the
    // postcode. The street and the city wait for `portao`; Enter in the city
    // and the district is their own (they are confirmed).
    struct Linhas {
        SoPorNome porNome{};
        ui::TextBox* endereco;
        ui::TextBox* cidade;
        ui::CommandButton* pesquisaCidade;
        ui::TextBox* bairro;
        ui::CommandButton* pesquisaBairro;
        ui::Label* uf;
        ui::MaskEdBox* cep;
        QWidget* portao = nullptr;
        Exibicao cepMostrado = Exibicao::ComDigito;  // Guardado: any stored text, a blank pattern too
        bool cepSegue = false;  // Enter in the postcode goes on to the next box; false: its own handler's
        bool segundo = false;   // a second address, its columns named as the first's with a "2"
    };
    static ColunasDoRegistro colunas(const Linhas& linhas);

    CaixasDeEndereco(RegistroBase& janela, Caixas caixas);
    CaixasDeEndereco(RegistroBase& janela, Caixas caixas, Textos textos);

    void conduz(Conducao conducao);

    // The tables the boxes seek in; false when one could not be opened.
    bool abreTabelas();

    // The city, its district, its state and an empty postcode.
    void limpa();
    void limpaEstadoECep();

    // Enter in the city box: the lookup on an empty box, the city sought
    // otherwise, and registered on the spot when the user wants it.
    Resultado confirmaCidade();
    // The city lookup; the district box keeps its text.
    Resultado pesquisaCidade();
    // Enter in the district box, alike with the districts of the city.
    Resultado confirmaBairro();
    Resultado pesquisaBairro();

    Resposta buscaCidade(const QString& nome);
    Resposta buscaBairro(const QString& cidade, const QString& bairro);

private:
    // The city, its state and an empty postcode; the district stays.
    void limpaCidade();
    // The step that ends on a seek that found nothing or could not read its table.
    static Resultado resultadoDe(Resposta resposta);
    Resultado procuraCidade(const QString& nome);
    Resultado cadastraCidade(const QString& digitada);
    Resultado procuraBairro();
    Resultado cadastraBairro(const QString& digitado);
    // The postcode of a stored city or district, unless it has none.
    void mostraCep(const QString& cep, bool emBrancoTambem = false);

    void cidadeConfirmada(int& keyAscii);
    void cidadePesquisada();
    void bairroConfirmado(int& keyAscii);
    void bairroPesquisado();

    RegistroBase& janela_;
    Caixas caixas_;
    Conducao conducao_;
    Textos textos_;
    db::Recordset cidades_;
    db::Recordset bairros_;
};
