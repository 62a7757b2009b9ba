#pragma once

#include "core/SoPorNome.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace db {
class Error;
}
namespace print {
class Printer;
}
namespace ui {
class CommandButton;
class Label;
class ListBox;
class TextBox;
}  // namespace ui

// One print run on the chosen printer: the report drawn, the document handed
// on. A database error ends the document unsent; it and a printer that does
// not take the document are reported. Whether it printed.
bool ImprimeRelatorio(const QString& trabalho, const QString& falhaImpressora,
                      const std::function<void(print::Printer&)>& relatorio);

// The output window of a report: its lines in a fixed-pitch list filled once
// while the window loads, a print button that reads the rows again and prints
// them, and a back button that closes on a mouse button released over it
// (never from the keyboard). Esc closes, the function keys reach the
// shortcuts. A database or printer error ends the document, restores the
// pointer and is reported; the window stays open.
class SaidaRelatorio : public ui::Form {
    Q_OBJECT
public:
    struct Config {
        SoPorNome porNome{};
        QString nome;
        QString lista = QStringLiteral("LstDescricao");
        QString imprimir = QStringLiteral("cmdImprimir");
        QString textoImprimir = QStringLiteral("&Imprime");
        QString voltar = QStringLiteral("cmdVoltar");
        QString textoVoltar = QStringLiteral("Voltar");
        QString trabalho;  // the print job's name
        QString falhaImpressora = QStringLiteral("Não foi possível imprimir o relatório.");
        double pontosDaLista = 9;
        bool voltaSoComEsquerdo = false;
        // The back button closes on its click, from the keyboard as well.
        bool voltaNoClique = false;
        bool teclasComModificadores = false;

        // The buttons as most outputs name them: "CmdImpressora" ("&Imprimir")
        // and "CmdFechar", the latter captioned as told.
        static Config comImpressora(const QString& nome, const QString& trabalho, const QString& textoFechar);
    };

    // Where the window, the list and the two buttons under it stand, in
    // twips: the list from the left edge, the back button beside the print
    // button.
    struct Disposicao {
        int largura, altura;
        int topoDaLista, larguraDaLista, alturaDaLista;
        int esquerdaDoImprimir, topoDosBotoes, larguraDoBotao, alturaDoBotao;
        int esquerdaDoVoltar;
    };

    ~SaidaRelatorio() override;

    ui::ListBox* lista() const { return lista_; }
    ui::CommandButton* botaoImprimir() const { return imprimir_; }
    ui::CommandButton* botaoVoltar() const { return voltar_; }

    // One print run: the rows read again, the pages, the document handed on.
    // Whether it printed.
    bool imprime();

protected:
    SaidaRelatorio(Config config, QWidget* parent);

    // The lines of the list, read at load (may throw db::Error).
    virtual QStringList linhasDaLista() { return {}; }
    // Fills the emptied list: by default with linhasDaLista. A window that
    // adds its lines one by one keeps those added before a failure, but for
    // a held file, which leaves the rows shown before.
    virtual void compoeLista();
    // The printed report on the printer given (may throw db::Error).
    virtual void imprimeRelatorio(print::Printer& impressora) = 0;
    // Before the list is filled: the caption and the criteria labels.
    virtual void preparaJanela() {}

    // A bold label over the list (a criterion or a column's title), in
    // Courier New of the size given; places in twips; no name: none needed.
    ui::Label* rotuloDaSaida(const char* nome, const QString& texto, double pontos, int esquerda, int topo, int largura);

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void dispoe(const Disposicao& d);
    // A caption of the report (a criterion, a heading), in bold "Courier
    // New"; placed in twips, 255 high unless told.
    ui::Label* rotuloEmNegrito(const QString& nome, const QString& texto, int esquerda, int topo, int largura, double pontos,
                               int altura = 255);
    // A criterion handed over by the selection window, kept out of sight.
    ui::TextBox* caixaOculta(const char* nome);
    // A heading over one of the list's columns, once the list is placed: it
    // stands on the list's top edge, so that its caption never runs under
    // the list.
    ui::Label* tituloDeColuna(const QString& nome, const QString& texto, int esquerda, int largura, double pontos);
    // The list emptied and filled again from the rows as they are now.
    void preencheLista();
    // A database error reported to the user: its own message when the
    // system knows one, the engine's text otherwise.
    static void relataErro(const db::Error& erro);

private:
    Config config_;
    ui::ListBox* lista_;
    ui::CommandButton* imprimir_;
    ui::CommandButton* voltar_;
};
