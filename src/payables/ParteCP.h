#pragma once

#include "payables/CaixasCP.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class RegistroBase;
namespace db {
class Error;
}
namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// A group of a payables window's controls kept by a widget of its own (the
// title's header, the settlement area): the part places its rows where the
// window's layout wants them, in the window's own twips, and grows over each
// control placed, hidden ones too, so that none is cut.
class ParteCP : public QWidget {
public:
    static constexpr int Legenda = 240;
    static constexpr int Campo = 1860;
    // Descriptions run up to the command column.
    static constexpr int FimDaDescricao = 9540;

    // How the window dresses its rows.
    struct Aparencia {
        std::optional<QColor> corDasLegendas;  // none: the system's
        bool dicaNasDatas;  // a date box shows its hint too, not only the rim around it
    };

    // A code's row: caption, box, lookup button and the description up to
    // the command column.
    struct Codigo {
        ui::Label* legenda;
        ui::TextBox* caixa;
        ui::CommandButton* botao;
        ui::Label* descricao;
        // What the window keeps of a row whose box the part keeps.
        std::pair<ui::Label*, ui::CommandButton*> legendaEBotao() const { return {legenda, botao}; }
    };
    // A box's caption and where the two stand on their row.
    struct Lugar {
        const char* legenda;  // the caption's name
        const char* texto;
        int esquerdaLegenda;
        int larguraLegenda;
        int esquerda;  // the box's
        int topo;
    };
    // Caption (nullptr: a caption without a name), box, button and description.
    using NomesDoCodigo = std::array<const char*, 4>;
    // The code boxes a part makes, in its Enter order, for the window to keep.
    using CaixasDeRegistro = std::tuple<std::unique_ptr<CaixaDeRegistro>, std::unique_ptr<CaixaDeRegistro>,
                                        std::unique_ptr<CaixaDeRegistro>, std::unique_ptr<CaixaDeRegistro>,
                                        std::unique_ptr<CaixaDeRegistro>>;

    ui::Label* legenda(const char* nome, const char* texto, int esquerda, int topo, int largura);
    ui::CommandButton* pesquisa(const char* nome, const QString& dica, int esquerda, int topo);
    Codigo codigo(NomesDoCodigo nomes, const char* texto, int maximo, int esquerdaLegenda, int larguraLegenda,
                  int esquerda, int largura, int topo);

    // The lookup buttons of the code rows placed on the part, in their order.
    std::vector<QWidget*> pesquisas() const;

protected:
    ParteCP(RegistroBase& janela, const char* nome, Aparencia aparencia);

    // A text box; one aligned otherwise than to the left says how.
    ui::TextBox* caixa(const char* nome, int maximo, const QString& dica, int esquerda, int topo, int largura,
                       Qt::Alignment alinhamento = Qt::AlignLeft);
    // A date box with the hover area around it that carries its hint.
    ui::MaskEdBox* data(const char* nome, const char* borda, const char* dica, int esquerda, int topo,
                        ui::Label*& rotulo);
    void abrange(const QWidget& controle);
    // A row of a part's table of code rows: the names of its box and
    // description, the digits the box takes, its width, and the part's
    // members that keep the box and the description.
    struct CaixaDoCodigo {
        const char* caixa;
        const char* descricao;
        int maximo;
        int largura;
        ui::TextBox** guardaCaixa;
        ui::Label** guardaDescricao;
    };
    // That row at `lugar`, its lookup named `botao`.
    Codigo codigoEm(const Lugar& lugar, const char* botao, const CaixaDoCodigo& caixa);
    // The code box of a row of this part, with the lookup and description
    // tied to it as the row was made, between the box before it and the boxes it moves on to.
    std::unique_ptr<CaixaDeRegistro> caixaDeRegistro(ui::TextBox* caixa, ConfiguracaoCaixa configuracao,
                                                     QWidget* anterior, std::vector<QWidget*> proximas) const;

    // The window's rules for a box of the part: the boxes it waits for, and
    // a text that is no number dropped as it is typed.
    void protegeEntrada(ui::TextBox* caixa, std::initializer_list<ui::TextBox*> requeridas,
                        std::function<void()> aoEntrar);
    static void apagaSeNaoForNumero(ui::TextBox& caixa);

    // The window's message box and its report of a database error.
    void mensagem(const QString& texto, int estilo, bool bipa = false) const;
    void reportaErro(const db::Error& erro) const;
    // Whether the window's messages beep.
    bool bipaNasMensagens() const;

    RegistroBase& janela_;

private:
    Aparencia aparencia_;
};
