#pragma once

#include "core/SoPorNome.h"
#include "core/ValidaData.h"
#include "platform/ui/Form.h"
#include "registries/CaixaDeRegistro.h"

#include <QDate>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QLineEdit;

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class OptionButton;
class TextBox;
}  // namespace ui

// Where the parts of a period in one row stand, in twips from the left.
struct ColunasDoPeriodo {
    int calendarioInicial = 2880;
    int a = 3480;
    int final = 4080;
    int calendarioFinal = 5520;
};

// The selection window of a report: the report's own criteria, a period
// typed in two date boxes with their calendar buttons, and the buttons
// "&Vídeo", "&Limpa" and "Fecha". "&Vídeo" checks the entries in order, looks
// for something to report and hands the typed criteria to the output window;
// each report says how it differs in the settings below and in the hooks.
class SelecaoRelatorio : public ui::Form {
    Q_OBJECT
public:
    // A message of the window: its style, whether it beeps, its text.
    struct Aviso {
        int estilo = 16;
        bool bipa = false;
        QString texto;
    };
    struct Periodo {
        QDate inicio;
        QDate fim;
    };

    // What a refusal of the period's order empties: the final box (the focus
    // goes there), both boxes (the focus to the initial one), or nothing, the
    // two dates kept as typed for the final one to be put right.
    enum class OrdemRecusada { EsvaziaFinal, EsvaziaAmbas, MantemAmbas };

    // How a date box takes Enter and completes the year.
    enum class Enter {
        ChecaJa,     // checked at once; an empty box takes today's date
        HojeAoSair,  // the box is left; an empty box left by Enter takes today's date
        HojeJa,      // an empty box takes today's date, checked when left
        SoAvanca,    // the focus moves on, nothing is written
    };

    // A day picked in the calendar with F2 stays waiting in the session; the
    // box that takes it is the next one entered.
    enum class DiaPendente {
        Nenhum,     // F2 writes the day into its box and moves on
        NaFinal,    // entering the initial box empties it unless a day waits, and
                    // the final box; entering the final box takes the day waiting
        NaInicial,  // as NaFinal, but the initial box takes the day waiting
        NaPropria,  // F2 writes the day into its box and moves on; a box entered
                    // is emptied unless the calendar has just filled it, and no
                    // day waits after it
    };

    struct Datas {
        SoPorNome porNome{};
        const char* inicial;
        const char* final;
        const char* calendarioInicial;
        const char* calendarioFinal;
        AnoDigitado ano = AnoDigitado::SeculoAtual;
        int pivo = 30;
        Enter enter = Enter::HojeAoSair;
        Aviso invalida;
        Aviso inicialVazia;
        Aviso finalVazia;
        // The period's order, checked where a message is given: when the
        // final box is left or takes Enter (both boxes emptied, focus to the
        // initial one), and at "&Vídeo" (as `ordemRecusadaNoVideo` says).
        Aviso ordemAoSair;
        Aviso ordemNoVideo;
        OrdemRecusada ordemRecusadaNoVideo = OrdemRecusada::EsvaziaFinal;
        // A calendar closed without a date sends the focus to the initial box
        // (otherwise it stays where it is).
        bool semEscolhaVaiAoInicial = false;
        // The period is only typed, the report does not depend on it: both
        // boxes may stay empty at "&Vídeo".
        bool podemFicarVazias = false;
        // A day picked with F2 in the final box moves on to "&Vídeo", as Enter does.
        bool f2NoFinalVaiAoVideo = false;
        // A day picked with a calendar button moves on as Enter does (from
        // the final box to "&Vídeo"); a calendar closed without a day gives
        // the focus to the box of the button.
        bool calendarioComoEnter = false;
        DiaPendente pendente = DiaPendente::Nenhum;
        // Entering the initial box asks for the final date again.
        bool inicialEsvaziaFinal = true;
        // Entering the initial box while the criterion before it is still
        // empty sends the focus back to it; otherwise the entry does nothing.
        bool criterioPendenteVolta = true;
        // Ctrl+Enter fills the initial box with the first day of this month
        // and the final box with the last day of the initial date's month.
        bool ctrlEnterMes = false;
        // Entering the final box asks for it again.
        bool finalEsvaziaAoEntrar = false;
    };

    // One entry of a registry, or all of them, chosen by two options: the
    // entry's code box, lookup button and description show only while one is
    // chosen (or, with `habilita`, stay in sight and are usable only then).
    // An option takes the choice as it takes the focus; Enter on it goes on
    // to the box or to the period. "&Vídeo" wants the box filled when one is
    // chosen. The window places the controls.
    struct Entrada {
        const char* opcaoTodos;
        QString legendaTodos;
        const char* opcaoUm;
        QString legendaUm;
        const char* rotulo;
        QString textoRotulo;
        const char* caixa;
        const char* botao;
        const char* descricao;
        ConfiguracaoCaixa configuracao;
        QString semEntrada;
        bool habilita = false;
        // Entering the box empties the period typed before.
        bool caixaEsvaziaDatas = false;
    };

    // A criterion the report cannot go without, in the order the window asks
    // for them: while `quando` holds (always, without one) its box left empty
    // holds the period back and refuses "&Vídeo" with its message.
    struct Exigido {
        QLineEdit* caixa;
        Aviso vazio;
        std::function<bool()> quando = {};
    };

    ~SelecaoRelatorio() override;

    ui::MaskEdBox* dataInicial() const { return inicial_; }
    ui::MaskEdBox* dataFinal() const { return final_; }
    ui::CommandButton* CmdVideo;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;
    // Only in windows that also print straight from here.
    ui::CommandButton* CmdImpressora = nullptr;
    // The entry, in windows that have one (see criaEntrada).
    ui::OptionButton* opcaoTodos = nullptr;
    ui::OptionButton* opcaoUm = nullptr;
    ui::TextBox* caixa = nullptr;
    ui::CommandButton* botao = nullptr;
    ui::Label* rotuloDaCaixa = nullptr;
    ui::Label* descricaoDaCaixa = nullptr;

    virtual void CmdVideo_Click();
    // The checks of "&Vídeo", then the report on the printer.
    void CmdImpressora_Click();
    virtual void LimpaCampos();

protected:
    SelecaoRelatorio(const QString& nome, const QString& titulo, QWidget* parent);

    // The window has a period: its two boxes and calendar buttons, placed by
    // the window.
    void criaDatas(const Datas& datas);
    // The two boxes one under the other, each with its calendar button.
    void colocaDatas(int esquerda, int topo);
    // The entry's controls and their handling, made after the period where
    // there is one: a code found moves on to the period, or to "&Vídeo". The
    // lookup opened from the box empties the period first.
    void criaEntrada(const Entrada& entrada);
    void exige(std::vector<Exigido> exigidos) { exigidos_ = std::move(exigidos); }
    // Whether one entry, not all of them, is chosen.
    bool umEscolhido() const;
    // Opens the entry's table as the window loads; a failure is reported
    // and closes the window. Whether it opened.
    bool abreEntrada();
    // All of them chosen again, the box and its description emptied, the
    // focus on the first option.
    void limpaEntrada();
    // The button "&Impressora" beside "&Vídeo", in its place and font.
    void criaImpressora(int esquerda, int topo);
    ui::CommandButton* calendarioInicial() const { return calInicial_; }
    ui::CommandButton* calendarioFinal() const { return calFinal_; }
    bool vazia(const ui::MaskEdBox* caixa) const;
    // Whether the run under way goes to the printer.
    bool paraImpressora() const { return paraImpressora_; }
    void esvaziaDatas();

    // A leading criterion still empty, whose box takes the focus before the
    // period can be typed; nullptr when there is none or it is filled.
    // By default the first required box empty, or else the entry's box,
    // when one is chosen and the box is empty.
    virtual QWidget* criterioPendente() const;
    // The report's own checks at "&Vídeo", each refusing with its message;
    // by default the required boxes', then the entry's.
    virtual bool criteriosAceitos();
    // Whether anything lies in the period (the whole period when the window
    // has none). Runs under the busy pointer.
    virtual bool existe(const Periodo& periodo) = 0;
    virtual Aviso semRegistros() const = 0;
    // After the no-row message: by default the period is typed again.
    virtual void aposSemRegistros();
    // Hands the criteria over and shows the output window modally.
    virtual void mostra(const Periodo& periodo) = 0;
    // Prints the report (windows with the print button); whether it printed.
    // A report that did not print leaves the criteria as they were.
    virtual bool imprime(const Periodo&) { return false; }
    // Once the output window has closed.
    virtual void aposRetorno() {}

    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Every key reaches the function keys, with Shift, Ctrl or Alt as well.
    void setTeclasComModificadores(bool todas) { teclasComModificadores_ = todas; }
    // "Fecha" closes on any mouse button released over it, or on the left one
    // only, or on a click from the mouse or the keyboard.
    enum class Fecha { SoltandoQualquerBotao, SoltandoOEsquerdo, NoClique };
    void setFecha(Fecha fecha) { fecha_ = fecha; }

    // The controls of a selection window, in its fonts and colours; places
    // in twips.
    ui::Label* titulo(const QString& texto, int esquerda, int topo, int largura, int altura);
    ui::Label* rotulo(const char* nome, const QString& texto, int esquerda, int topo, int largura);
    ui::Label* descricao(const char* nome, int esquerda, int topo, int largura);
    ui::TextBox* caixaDeCodigo(const char* nome, int esquerda, int topo, int largura);
    ui::CommandButton* botaoDePesquisa(const char* nome, int esquerda, int topo);
    ui::OptionButton* opcao(const char* nome, const QString& texto, int esquerda, int topo, int largura);
    // "&Vídeo", "&Limpa" and "Fecha" side by side.
    void posicionaBotoes(int topo, std::initializer_list<int> esquerdas);
    // The period in one row: "Período de", the initial box with its
    // calendar button, "a", the final box with its button; the lefts of all
    // but the initial box may differ from the usual ones.
    void periodoEmLinha(int topo, ui::Label*& periodo, ui::Label*& a,
                        const ColunasDoPeriodo& colunas = ColunasDoPeriodo());

    // Opens the database as the window loads; a failure is reported and
    // closes the window. Whether it opened.
    bool abreBanco();
    // Opens the window's tables as it loads, the same way, in one opening:
    // once one met a held file the rest open when used, so that the clerk
    // waits for the file once.
    bool abreTabelas(const std::function<void()>& abre);

    void avisa(const Aviso& aviso);
    // The report's own refusals: the message of this window's convention.
    void aviso(const QString& texto);
    // A criterion the report cannot go without: an empty box is refused
    // with the message given and takes the focus. Whether it is filled.
    bool preenchida(QLineEdit* caixa, const Aviso& recusa);
    bool preenchida(QLineEdit* caixa, const QString& recusa) { return preenchida(caixa, Aviso{16, false, recusa}); }
    Periodo periodo() const;

private:
    // Runs one step of the load; a failure is reported and closes the window.
    bool abreNaCarga(const std::function<void()>& abre);
    void ligaData(ui::MaskEdBox* caixa);
    void entraData(ui::MaskEdBox* caixa);
    void enterNaData(ui::MaskEdBox* caixa, int& keyAscii);
    void saiData(ui::MaskEdBox* caixa);
    bool checa(ui::MaskEdBox* caixa, QWidget* foco);
    bool ordemAceita(const Aviso& aviso, OrdemRecusada recusa);
    void calendario(ui::MaskEdBox* caixa);
    bool periodoAceito();
    void executa(bool video);
    void entraComPendente(ui::MaskEdBox* caixa);
    void esvaziaSemDia(ui::MaskEdBox* caixa);
    void avancaAposF2(ui::MaskEdBox* caixa);
    void preencheMes(ui::MaskEdBox* caixa);
    void escolhe(bool um);
    static bool falta(const Exigido& exigido);

    Datas datas_;
    ui::MaskEdBox* inicial_ = nullptr;
    ui::MaskEdBox* final_ = nullptr;
    ui::CommandButton* calInicial_ = nullptr;
    ui::CommandButton* calFinal_ = nullptr;
    bool pressionouEnter_ = false;
    bool paraImpressora_ = false;
    bool teclasComModificadores_ = false;
    Fecha fecha_ = Fecha::SoltandoQualquerBotao;
    Entrada entrada_{};
    std::vector<Exigido> exigidos_;
    std::unique_ptr<CaixaDeRegistro> registro_;
};
