#pragma once

#include "core/SoPorNome.h"
#include "fleet/RelatoriosDeManutencao.h"
#include "shell/PaginaDeRelatorio.h"
#include "shell/SaidaRelatorio.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace ui {
class Label;
}

// The output windows of the maintenance reports: the lines in a fixed-pitch
// list, the print button and the close button. Each is used for one call of
// its report's Abre (shown modally) or Imprime (printed, never shown). The
// printed pages begin with the firm's title, the report's title and period,
// the party of the report and the column headings; a page that fills ends
// with "--->>>" and the next begins with the same header. From the line of a
// note, a double click or Enter opens the note's view after asking.
class SaidaManutencao : public SaidaRelatorio {
    Q_OBJECT
public:
    ~SaidaManutencao() override;

    ui::ListBox* LstDescricao;
    ui::CommandButton* CmdImpressora;
    ui::CommandButton* CmdFechar;

    void CmdImpressora_Click();
    Q_SLOT void LstDescricao_DblClick();

protected:
    struct Membro {
        SoPorNome porNome{};
        const char* nome;
        QString trabalho;
        // The first line of the printed header.
        QString titulo;
        // Each printed line is tested for the page's end before it is
        // printed; otherwise after it.
        bool testaAntes = false;
    };
    SaidaManutencao(const Membro& membro, QWidget* parent);

    // Runs the report's query (may throw db::Error).
    virtual manutencao::Linhas linhas() = 0;
    // The printed lines that name the report's party, between rules.
    virtual QStringList partesImpressas() const { return {}; }
    // The printed column headings.
    virtual std::vector<PaginaDeRelatorio::NaColuna> titulosImpressos() const = 0;
    // The first two printed lines: the title with the time, the period with
    // the date and the page.
    virtual void linhasDeTitulo(print::Printer& p) const;

    // The labels above the list, each over the list's column given (from 1).
    void titulosDaLista(std::initializer_list<std::pair<QString, int>> titulos, int topo);
    ui::Label* rotulo(const char* nome, const QString& texto, int esquerda, int topo, int largura);
    // The list below the party's row.
    static constexpr int TopoDaLista = 900;

    // The period the window was given; the reports without one ignore it.
    manutencao::Periodo periodo_;

    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void cabecalho(print::Printer& p) const;

    Membro membro_;
    manutencao::Linhas mostradas_;
};
