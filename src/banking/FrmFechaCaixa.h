#pragma once

#include "registries/LinhaMostrada.h"
#include "shell/SaidaRelatorio.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

class CaixaDoDia;
class Currency;
class PaginaDeRelatorio;

namespace ui {
class Label;
class MaskEdBox;
class Timer;
}  // namespace ui

// The cash closing: one day's movement of the till as numbered lines, each
// with its entry or exit, and the totals of the day by kind of payment,
// printed as shown; and a free closing note for each day. The window opens
// on today; a new day confirmed in the date box composes the list again.
// The settlements and cash-book entries are the day's by the day they were
// made, whatever dates they carry, as on the day statement: a past day's
// closing printed again is what it was at the day's end.
class FrmFechaCaixa : public SaidaRelatorio {
    Q_OBJECT
public:
    explicit FrmFechaCaixa(QWidget* parent = nullptr);
    ~FrmFechaCaixa() override;

    ui::Label* LblData;
    ui::MaskEdBox* TxtData;
    ui::ListBox* LstDescricao;
    ui::Label* LblAlerta;
    ui::Timer* TmrAlerta;
    ui::CommandButton* CmdObservacao;
    ui::CommandButton* CmdImpressora;
    ui::CommandButton* CmdFechar;

    // The day the list shows.
    QDate DiaDaLista;

    // The day's movement and totals composed into the list, for the day in the date box.
    void ImprimeMovimentoCaixa();
    // One movement line; a history longer than its column goes on in
    // further lines under it.
    void AdicionaLinhaMovimento(int numero, const QString& historico, std::optional<Currency> entrada,
                                std::optional<Currency> saida);
    void ImprimeCabecalho(PaginaDeRelatorio& pagina);

    Q_SLOT void CmdObservacao_Click();
    Q_SLOT void TmrAlerta_Timer();

protected:
    void Form_Load() override;
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;
    void compoeLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    // What one composition adds up.
    struct Totais;

    void criaControles();
    void vendas(Totais& totais, int& numero);
    void baixas(Totais& totais, int& numero);
    void caixa(Totais& totais, int& numero);
    void devolvidos(Totais& totais, int& numero);
    void blocoDeTotais(const Totais& totais);
    // A day's note saved as the editor left it; false, said why, when
    // another desk changed it since it was read (`lida`, the day's row as it
    // stood, stored or not).
    bool gravaObservacao(const QDate& dia, const LinhaMostrada& lida, const QString& texto);

    CaixaDoDia* dia_;
    int piscadas_ = 0;
};
