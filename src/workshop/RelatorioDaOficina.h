#pragma once

#include "core/SoPorNome.h"
#include "shell/SelecaoRelatorio.h"

#include <optional>

namespace ui {
class Label;
class OptionButton;
}  // namespace ui

// The workshop's listings: the stock, the stock adjustments and the price
// table, each a report definition previewed in the viewer. A member says how
// its window differs: its words and definition, an order chosen between
// name and code, one registry entry or all of them, a period.
class RelatorioDaOficina : public SelecaoRelatorio {
    Q_OBJECT
public:
    struct Membro {
        SoPorNome porNome{};
        QString nome;
        QString legenda;
        QString cabecalho;
        QString nomeCabecalho = QStringLiteral("LblTitulo");
        QString info;  // the line under the heading; none: no such line
        QString arquivo;
        // With it, "Alfabetica" runs `arquivo` and "Numérica" this one.
        QString arquivoNumerico;
        // The report title; with a period, the words before it.
        QString titulo;
        bool abreBanco = false;
        std::optional<Datas> periodo;
        std::optional<Entrada> entrada;
        // The selection of one entry: this text, the code quoted, and `fimDaSelecao`.
        QString selecao;
        QString fimDaSelecao;
        // A window without an entry hands the viewer no selection at all,
        // rather than the empty one that lists every row.
        bool semSelecao = false;
    };

    ~RelatorioDaOficina() override;

    ui::Label* LblTitulo;
    ui::Label* LblInfo = nullptr;
    ui::OptionButton* OptAlfabetica = nullptr;
    ui::OptionButton* OptNumerica = nullptr;

    void LimpaCampos() override;

protected:
    RelatorioDaOficina(const Membro& membro, QWidget* parent);

    void Form_Load() override;
    bool existe(const Periodo&) override { return true; }
    Aviso semRegistros() const override { return {}; }
    void mostra(const Periodo& periodo) override;
    void aposRetorno() override { LimpaCampos(); }

private:
    void criaOrdens(int topo);
    void criaEntradaDaOficina(int topo);

    Membro membro_;
};

// "Relatório de Estoque": the stock check by product group.
class RelEstoqueGC : public RelatorioDaOficina {
    Q_OBJECT
public:
    explicit RelEstoqueGC(QWidget* parent = nullptr);
};

// "Relatório de Estoque": the products in stock, by name or by code.
class RelEstoque : public RelatorioDaOficina {
    Q_OBJECT
public:
    explicit RelEstoque(QWidget* parent = nullptr);
};

// "Relatório de Estoque": the products in stock with their prices.
class RelEstoquePreco : public RelatorioDaOficina {
    Q_OBJECT
public:
    explicit RelEstoquePreco(QWidget* parent = nullptr);
};

// "Relatório de Acertos de Estoque" of a period.
class RelAcerto : public RelatorioDaOficina {
    Q_OBJECT
public:
    explicit RelAcerto(QWidget* parent = nullptr);
};

// "Relatório de Acertos de Estoque" of a period, of one product or all.
class RelAcertoP : public RelatorioDaOficina {
    Q_OBJECT
public:
    explicit RelAcertoP(QWidget* parent = nullptr);
};

// "Relatório de Acertos de Estoque" of a period, of one responsible user or all.
class RelAcertoR : public RelatorioDaOficina {
    Q_OBJECT
public:
    explicit RelAcertoR(QWidget* parent = nullptr);
};

// "Tabela de Preços" of every product, in name order.
class RelTabPreco : public RelatorioDaOficina {
    Q_OBJECT
public:
    explicit RelTabPreco(QWidget* parent = nullptr);
};

// "Tabela de Preços" supplier by supplier, of one supplier or all.
class RelTabPrecoF : public RelatorioDaOficina {
    Q_OBJECT
public:
    explicit RelTabPrecoF(QWidget* parent = nullptr);
};
