#pragma once

#include "core/RecusaDoPrograma.h"
#include "core/Resposta.h"
#include "core/Session.h"
#include "core/SoPorNome.h"
#include "platform/db/Recordset.h"

#include <QPointer>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QWidget;

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// What one registry-code box names and says.
struct ConfiguracaoCaixa {
    SoPorNome porNome{};
    QString tabela;    // "Fornecedores"
    QString indice;    // "Fornecedor1": the code (after the boxes above it, see `chave`)
    QString campo;     // the field its label shows: "Fantasia"
    int largura = 0;   // digits of the code, filled with zeros; 0: kept as typed
    QString pesquisa;  // lookup window: "PesquisaFornecedor"
    QString Session::*variavel = nullptr;  // where the lookup and the registry hand the code back
    // Registry window for a code not yet stored: "FrmFornecedor"; none: Enter
    // on an unknown code refuses it as leaving the box does.
    QString cadastro;
    QString pergunta;  // Enter on a code not stored
    QString recusa;    // leaving the box with a code not stored; none: emptied without a word
    QString dicaCaixa;
    QString dicaBotao;
    // The lookup button opens the lookup whatever the previous box holds.
    bool botaoSemAnterior = false;
    // A lookup that answers with another key than the code (a place's
    // description): the answer is sought on this index and the code read
    // from this field of the row found (`campoCodigo`, which a second key
    // below reads too).
    QString indiceDaResposta;
    QString campoCodigo;
    // A code refused beeps before its message.
    bool bipaNaRecusa = false;
    // The question whether to register a code not stored beeps first.
    bool bipaNaPergunta = false;
    // Every key is let in, and a text that is no number empties the box
    // whole: a letter typed by mistake clears the code instead of vanishing.
    bool letraEsvazia = false;
    // Leaving the box with a code not stored only empties it, without a word,
    // and lets the focus go where the user sent it.
    bool saiSemAviso = false;
    // A second key tried when the code index finds nothing (the vehicle's
    // fleet number after its plate); the box then takes the row's code from
    // `campoCodigo`.
    QString indiceAlternativo;
    // Enter goes on to the box once handled, as a key the box does not take.
    bool enterSegue = false;
    // Enter on a code not stored where no registry is offered; none: `recusa`.
    QString recusaNoEnter;
    // The message style of `recusaNoEnter`: a refusal unless it is a warning.
    int estiloRecusaNoEnter = 16;
    // The lookup and the registry leave the variable empty again once the
    // box has taken what they handed back.
    bool esvaziaAposUso = false;
    // Enter's lookup in the empty box neither empties the variable before
    // nor after: closed without a choice, it brings back the code chosen
    // earlier in the run.
    bool pesquisaGuardaVariavel = false;
    // Enter's lookup in the empty box empties the variable before opening
    // but leaves there what it handed back, even where `esvaziaAposUso`
    // empties it after the button and the registry.
    bool pesquisaDeixaResposta = false;
    // A name that may stand unregistered (a place typed freely): leaving the
    // box seeks nothing, and a write does not check it.
    bool aceitaNaoCadastrado = false;
    // A box that shows the entry's name and keeps its code out of sight in
    // its "Tag": `campoDaTag` of the entry confirmed, filled with zeros to
    // `larguraDaTag`, emptied with the box. The lookup and the registry answer
    // with that code, completed to the same width before it is sought on
    // `indiceDaResposta`.
    QString campoDaTag;
    int larguraDaTag = 0;
};

// A write refused because a code typed into one of its boxes is not
// registered: thrown inside the write's transaction, so that nothing is
// stored, and told once the write is undone (`AvisaNaoCadastrado`).
struct CodigoNaoCadastrado : RecusaDoPrograma {
    CodigoNaoCadastrado(const QString& mensagem, bool bipa = false) : RecusaDoPrograma(mensagem), bipa(bipa) {}
    bool bipa;
};

// The person responsible for an entry and the entry's history, as the ledger
// entries name them: looked up, registered on the spot when the user agrees,
// and emptied without a word when left holding a code not stored. Each window
// changes what it says or does differently.
ConfiguracaoCaixa CaixaDoAutorizador();
ConfiguracaoCaixa CaixaDoHistorico();
// The bank a cheque is drawn on, by its code.
ConfiguracaoCaixa CaixaDoBanco();

// What a write checks of its window's code boxes, tied to a text box of the
// window so that the write finds it among the window's children
// (ExigeCadastradosEm): one registry-code box, or boxes that name one entry
// together, as a bank account's bank, agency and account do.
class ChecadaNaEscrita {
public:
    ChecadaNaEscrita() = default;
    virtual ~ChecadaNaEscrita();
    ChecadaNaEscrita(const ChecadaNaEscrita&) = delete;
    ChecadaNaEscrita& operator=(const ChecadaNaEscrita&) = delete;

    // Inside a write: what the boxes hold must be registered, or the write
    // is refused (`CodigoNaoCadastrado`); an engine error goes on to the
    // write, which reports its own failures.
    virtual void exigeCadastrado() = 0;
    // Before the checks of a save that depend on what a code decides (the
    // customer ledger's history decides whether a due date is asked): a
    // code kept unread while another desk held the file is read now, as
    // leaving its box reads it. False, once told, when it still cannot be
    // read or is not registered.
    virtual bool leGuardado() { return true; }

    // A write judges the boxes only while it stores what they hold: a
    // payment with no bank part stores no bank, so an empty or unknown bank
    // box does not refuse it. Without it, every write judges them.
    void julgadaQuando(std::function<bool()> escritaUsa) { escritaUsa_ = std::move(escritaUsa); }
    bool julgadaNaEscrita() const { return !escritaUsa_ || escritaUsa_(); }

protected:
    // From now on a write of the window that holds `caixa` runs this check.
    void ligaNaEscrita(ui::TextBox& caixa);

private:
    // The box, while it is there, for the tie to be undone.
    QPointer<ui::TextBox> caixaLigada_;
    std::function<bool()> escritaUsa_;
};

// A check a box runs against the file when it is left (a document number no
// other entry may hold), remembered when another desk held the file so that
// it could not run: a save runs it again before its own checks, as leaving
// the box does (`leGuardado`), and the write runs it inside its transaction,
// refusing in the box's words (`exigeCadastrado`). Typing in the box again
// forgets it.
class ConferidaAoSair : public ChecadaNaEscrita {
public:
    // What the box's check made of what it holds.
    enum class Conferencia { Aceita, Recusada, NaoLida };
    struct Regra {
        SoPorNome porNome{};
        // The box's check as leaving it runs it, saying what it finds;
        // NaoLida, once told, when the file could not be read.
        std::function<Conferencia()> aoSair;
        // The same check inside a write, untold: the box's words when it
        // refuses the entry; an engine error goes on to the write. None: the
        // window's write checks what the box holds whether or not it was read.
        std::function<std::optional<CodigoNaoCadastrado>()> naEscrita;
        // Leaving the box may check nothing (a place the clerk keeps unjudged
        // by Tab): what the clerk typed is checked by the write all the same,
        // as what a held file kept unread; a text the window wrote (a stored
        // entry shown, a lookup's answer) is not.
        bool escritaConfereODigitado = false;
    };
    ConferidaAoSair(ui::TextBox& caixa, Regra regra);

    // Leaving the box: its check, remembered when it could not run.
    Conferencia confere();
    // The box met a held file in a way of its own (Enter's question): the
    // check is remembered as not run.
    void naoLida() { pendente_ = true; }
    void exigeCadastrado() override;
    bool leGuardado() override;

private:
    Regra regra_;
    bool pendente_ = false;
};

// Inside a write, for a check that no other entry holds what a box holds (a
// CPF): `recusa` when a row of `tabela` other than the one coded `codigo`
// has `valor` in `campo`; nothing otherwise. An engine error goes on to the
// write.
std::optional<CodigoNaoCadastrado> RecusaSeOutroTem(const QString& tabela, const QString& campo, const QString& valor,
                                                    const QString& codigo, const CodigoNaoCadastrado& recusa);

// A box holding the code of a registry entry, with the entry's description
// beside it and a lookup button: the code filled with zeros and sought in its
// table, the description shown on leaving, the lookup on Enter in the empty
// box, an unknown code registered on the spot when the user agrees, and never
// left holding an unknown code. A box refuses the focus while the box before
// it is empty, and sends the focus on to the first enabled box after it.
//
// The window wires the handlers to the controls (`liga`) and may add what one
// member does beyond the others through the hooks.
class CaixaDeRegistro : public ChecadaNaEscrita {
public:
    struct Controles {
        SoPorNome porNome{};
        ui::TextBox* caixa = nullptr;
        ui::Label* descricao = nullptr;  // none: the box shows no description
        ui::CommandButton* botao = nullptr;
        // A name box in place of the label, where the windows that find
        // entries by name too show the description.
        QLineEdit* nome = nullptr;
    };

    // The box knows the registry behind it, so that a write finds every code
    // box of its window (see ExigeCadastradosEm).
    CaixaDeRegistro(Controles controles, ConfiguracaoCaixa configuracao);
    ~CaixaDeRegistro() override;
    CaixaDeRegistro(const CaixaDeRegistro&) = delete;
    CaixaDeRegistro& operator=(const CaixaDeRegistro&) = delete;

    // The box before this one: empty, it takes the focus instead.
    QWidget* anterior = nullptr;
    // Enter in the empty box moves here instead of opening the lookup.
    QWidget* vaziaVaiPara = nullptr;
    // Whether the box before is empty; by default its text is.
    std::function<bool()> anteriorVazia;
    // The box the lookup button still waits for, which then takes the focus
    // instead of the lookup opening; none: nothing. By default the box
    // before this one, while it is empty.
    std::function<QWidget*()> botaoEsperaPor;
    // Where a confirmed code sends the focus: the first one enabled.
    std::vector<QWidget*> proximas;
    // The seek keys of a code (the agency goes after its bank); by default the code.
    std::function<QVariantList(const QString&)> chave;
    // Runs right before the lookup or the registry opens (the agency and the
    // account hand over the bank and agency they belong to).
    std::function<void()> antesDeAbrir;
    // A rule the entry found must keep to stand in the box (a payment's
    // history must be a debit): what the box says of one that breaks it, or
    // nothing. Leaving the box or the lookup says it, empties the box and
    // keeps the focus there; a write refuses such a code in the same words,
    // whichever way its box was left.
    std::function<std::optional<CodigoNaoCadastrado>()> regra;
    // Runs when a code was found on leaving the box or through the button,
    // and keeps its rule.
    std::function<void()> aoEncontrar;
    // Runs when Enter found the code typed, or the registry Enter opened
    // stored it, before the focus moves on (a list that filters on the code
    // confirmed last takes it here).
    std::function<void()> aoConfirmar;
    // Runs when Enter in the empty box brought no code back from the lookup.
    std::function<void()> semEscolha;
    // Runs in place of `aoEncontrar` when the code was found through the
    // lookup button (the waybill's driver, who replaces only a vehicle
    // already typed).
    std::function<void()> aoEncontrarPeloBotao;
    // Runs when the lookup button is done, whatever it found.
    std::function<void()> aposBotao;
    // The button writes what the lookup handed back into the box before
    // seeking it, so that a lookup closed without a choice empties the box.
    bool botaoEscreveResposta = false;
    // Where a lookup through the button closed without a choice sends the
    // focus; none: the box.
    QWidget* botaoSemEscolhaVaiPara = nullptr;
    // Where a code found through the button sends the focus, the first one
    // enabled; none: `proximas`.
    std::vector<QWidget*> proximasDoBotao;
    // Enter in the empty box writes what the lookup handed back into the box
    // before seeking it, so that a code the box could not confirm stays there.
    bool vaziaEscreveResposta = false;
    // The lookup button neither empties the variable before nor after, as
    // `pesquisaGuardaVariavel` does for Enter's lookup.
    bool botaoGuardaVariavel = false;
    // A code registered on the spot stays in the box with the focus, to be
    // checked as the box is left, instead of moving on.
    bool cadastradoFica = false;
    // A code the lookup button found leaves the focus on the button instead
    // of moving on.
    bool botaoFica = false;

    ui::TextBox* caixa() const { return c_.caixa; }
    ui::Label* descricao() const { return c_.descricao; }
    ui::CommandButton* botao() const { return c_.botao; }
    QLineEdit* nome() const { return c_.nome; }
    const ConfiguracaoCaixa& configuracao() const { return cfg_; }

    // Opens the table the box seeks in; throws db::Error when it cannot.
    void abre();
    // Connects the handlers below to the box and the button.
    void liga();

    // The code as the box shows it: filled with zeros to its width.
    QString completa(const QString& codigo) const;
    // The code the box holds, as the box lays it out once read: a code left
    // on a file another desk held stands as typed ("1") until it is read, and
    // whoever uses the code reads it here ("001"), never the box's text.
    QString codigo() const;
    // Seeks the code; an engine error (another desk holding the file) is
    // reported and answers SemResposta.
    Resposta busca(const QString& codigo);
    // Seeks the code as `busca` does, but an engine error goes on to the
    // caller untold: a write reports its own failures once it is undone.
    bool consulta(const QString& codigo);
    // Inside a write: the code the box holds must be registered and keep the
    // box's rule, or the write is refused (`CodigoNaoCadastrado`, saying what
    // the box says of it). An empty box passes; an engine error goes on to
    // the write, which reports its own failures. A code the box kept unread
    // while another desk held the file is checked here, and completed from
    // the row read here as leaving the box would have: its zeros, its name.
    void exigeCadastrado() override;
    // A code kept unread, read now: found, the box shows it and applies its
    // rule (`aoEncontrar`) as leaving it does; the file still held, or the
    // code not registered, is told once and answers false.
    bool leGuardado() override;
    // What the box says of a code its table does not hold: its refusal, or
    // else its question without the offer to register.
    QString mensagemNaoCadastrado() const;
    // The description of the row found last.
    QString descricaoEncontrada() const;
    // Another field of the row found last.
    QString campoEncontrado(const QString& campo) const;
    // The code the box takes for what was sought: the row's own code when
    // the second key found it.
    QString codigoEncontrado(const QString& procurado) const;
    // Shows the code, completed, and its description when it is stored;
    // otherwise the box is left as it was.
    Resposta mostra(const QString& codigo);
    // The first of `proximas` that is enabled takes the focus.
    void avanca();
    // The first of `lista` that is enabled takes the focus.
    static void avancaPara(const std::vector<QWidget*>& lista);
    // The lookup opened with the variable emptied, unless it is kept (or
    // left holding the answer); what it handed back, completed.
    QString pesquisa(bool guardaVariavel = false, bool deixaResposta = false);
    // The registry opened with the variable emptied; what it handed back, completed.
    QString cadastra();

    void Change();
    void GotFocus();
    void KeyPress(int& keyAscii);
    void LostFocus();
    void Click();

private:
    void enterNaVazia();
    void enterNoCodigo();
    bool guardaAnterior();
    bool guardaBotao();
    QString codigoDaResposta(const QString& resposta);
    void recusa(const QString& texto, int estilo = 16);
    QString abreJanela(const QString& nome, bool guardaVariavel = false, bool deixaResposta = false);
    void escreveDescricao(const QString& texto);
    // The description of the row found last, and its hidden code where the box keeps one.
    void escreveEncontrado();
    void escreveTag(const QString& codigo);
    // The box takes the code found and the entry's name, as a confirmed code.
    void completaComEncontrado(const QString& codigo);
    // The entry found breaks the box's rule: said, the box emptied and focused.
    bool recusadoPelaRegra();

    Controles c_;
    ConfiguracaoCaixa cfg_;
    db::Recordset tabela_;
    bool pelaAlternativa_ = false;
    // The code in the box was sought while another desk held the file: it
    // stands there unread, without its name, until the box shows its entry
    // or the code changes; a seek that merely finds it does not read it.
    bool guardado_ = false;
};

// The code a registry-code box holds (CaixaDeRegistro::codigo), for code
// that knows the box but not the registry behind it; a box that is no
// registry-code box gives its text.
QString CodigoDaCaixa(const QLineEdit& caixa);
// A masked box is no code box and reads its own text (ui::MaskEdBox::text).
QString CodigoDaCaixa(const ui::MaskEdBox& caixa) = delete;
// The code a key box holds, `disposto` as leaving it lays it out, sought by
// `procura`: the box shows it laid out once it was read, and keeps it as
// typed when another desk held the file (no answer, and nothing on screen
// changed by it). `procura` gets the code laid out. `calado`: the box's text
// is laid out without its change being heard (its zeros are no new code).
Resposta ProcuraDispondo(QLineEdit& caixa, const QString& disposto, const std::function<Resposta(const QString&)>& procura,
                         bool calado = false);
// The registry-code box a text box is, or none.
CaixaDeRegistro* RegistroDaCaixa(const QLineEdit& caixa);

// A code row made before its registry box, whose texts its window gives
// later: the row's description and lookup button are tied to its box as the
// row is made, and the registry box is then made from the box alone.
void AmarraLinha(const CaixaDeRegistro::Controles& linha);
// The controls tied to the row of `caixa` by AmarraLinha; the box alone when none are.
CaixaDeRegistro::Controles LinhaDaCaixa(ui::TextBox* caixa);

// Inside a write, for a key box a window keeps by hand: the code `chave`
// ends with must be in `tabela` on `indice`, or the write is refused with
// `mensagem`, what the box says of a code not stored. An empty code passes;
// an engine error goes on to the write.
void ExigeCadastrado(db::Recordset& tabela, const QString& indice, const QVariantList& chave,
                     const QString& mensagem);
// The same for a key box of one code, completed as its Enter completes it:
// the code filled with zeros to `largura` (0: as typed) is the one sought,
// and once found the box takes it so and `mostraEncontrado` shows the row
// found, so that a code kept unread while another desk held the file is
// stored with the name Enter would have shown.
void ExigeECompletaCadastrado(db::Recordset& tabela, const QString& indice, QLineEdit& caixa, int largura,
                              const QString& mensagem, const std::function<void()>& mostraEncontrado);
// What a box that asks `pergunta` of a code not stored says of it when a
// write refuses it: the question without its offer to register.
QString SemOfertaDeCadastro(QString pergunta);
// Every code box within `janela`, its parts' included, checked as
// `exigeCadastrado` does (each check tied to one of its text boxes): a write that stores what the window's boxes hold
// checks them all at once, but for boxes it does not use (`julgadaQuando`).
void ExigeCadastradosEm(const QWidget& janela);
// `escrita` inside a write transaction that first checks the codes of the
// boxes within `janela`: the write's own transaction runs within it, and
// nothing of it is kept when a code is refused (CodigoNaoCadastrado goes on
// to the caller, as does an engine error).
void EscreveComCodigos(const QWidget& janela, const std::function<void()>& escrita);
// Before a save's own checks: every code box within `janela` that kept a
// code unread reads it now (ChecadaNaEscrita::leGuardado), so that what the
// code decides is decided as the box would have; false, once told, when one
// of them cannot be read or is not registered.
bool LeCodigosGuardadosEm(const QWidget& janela);
// The refusal of a code not registered, said (style 16) once the write is
// undone; the box keeps what was typed, and the focus stays where the
// window's failed save leaves it.
void AvisaNaoCadastrado(const CodigoNaoCadastrado& recusa);
