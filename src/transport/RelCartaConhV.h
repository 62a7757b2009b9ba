#pragma once

#include "shell/SaidaRelatorio.h"

#include <QDate>
#include <functional>
#include <map>

class PaginaDeRelatorio;
struct CamposDoDocumento;
namespace ui {
class Label;
}

// Every number from the lowest to the highest that a freight letter, and
// then a waybill, of the period bears: the document that holds it, or a
// mark that none was issued, and the counts of both. While the numbers are
// walked, the selection window's caption (the window's own when printing)
// shows how far the work has gone.
class RelCartaConhV : public SaidaRelatorio {
    Q_OBJECT
public:
    explicit RelCartaConhV(QWidget& selecao, QWidget* parent = nullptr);
    ~RelCartaConhV() override;

    ui::Label* Label6;
    ui::Label* Label3;
    ui::Label* Label8;
    ui::ListBox* LstDescricao;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* cmdVoltar;

protected:
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    // What a line shows of the document holding a number.
    struct Documento {
        QDate data;
        QString cliente;
        QString nome;
    };
    using Numeros = std::map<qint64, Documento>;
    struct Contagem {
        int emitidos = 0;
        int naoEmitidos = 0;
    };

    // The period's documents of one kind by number, the earliest of a number kept.
    static Numeros numerosDoPeriodo(const CamposDoDocumento& campos);
    // The lines of both kinds, handed one by one; the caption of `legenda`
    // shows the progress, `acao` naming the work.
    Contagem MontaRelatorio(QWidget& legenda, const QString& acao, const std::function<void(const QString&)>& linha);
    static QStringList totais(const Contagem& contagem);
    void ImprimeCabecalho(PaginaDeRelatorio& pagina);

    QWidget& selecao_;
};
