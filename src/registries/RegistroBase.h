#pragma once

#include "core/Mensagens.h"
#include "core/RepeteComando.h"
#include "core/Resposta.h"
#include "core/Session.h"
#include "core/SoPorNome.h"
#include "platform/ui/Form.h"
#include "registries/LinhaMostrada.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace db {
class Error;
class Recordset;
}  // namespace db

namespace ui {
class CommandButton;
class Frame;
class Label;
class MaskEdBox;
class OptionButton;
class PictureBox;
class TextBox;
}  // namespace ui

class CaixaDeRegistro;
class JulgaAoSeguir;
struct ColunaDoRegistro;

// The three states of a registry window, kept in its four command buttons.
enum class EstadoRegistro {
    Ocioso,     // nothing on screen to save, change or delete
    Novo,       // a key that is not stored: Gravar and Limpar
    Existente,  // a stored entry on screen: Alterar, Excluir and Limpar
};

// What a registry window looks like and how it closes.
struct ConfiguracaoJanela {
    SoPorNome porNome{};
    QString nome;    // object name: "FrmEstado"
    QString titulo;  // caption
    int largura = 5520;  // client area, in twips
    int altura = 2640;
    int topoBotoes = 1920;
    QString topicoAjuda;  // help topic; none: the window has no help picture
    QString dicaJanela;
    QString dicaFechar = QStringLiteral("Fechar a janela atual.");
    // What CmdFechar pressed from the keyboard says instead of closing.
    QString avisoFechar = QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>.");
    bool fechaAoPressionar = false;  // CmdFechar closes on mouse-down, not on release
    bool bipaNasMensagens = true;    // false: no message of the window beeps
    bool coresDoSistemaAoSair = false;  // boxes left go back to the system colours, not white
    bool imprime = false;  // a cmdImprimir between CmdExcluir and CmdLimpar, on while an entry is shown
    // The question that closes the message of a save that failed.
    QString perguntaRepetir = QStringLiteral("Deseja tentar a gravação novamento?");
    // Entering the code box clears the screen before the next free code is
    // proposed; false: the entry shown stays in the other boxes, so that it
    // can be saved again as a new one.
    bool codigoLimpaAoEntrar = true;
    // How the window names its number and its entries when another desk took
    // the number it showed for a new entry (see gravouNumero).
    NomesDoNumero nomesDoNumero;
};

// The chrome and the services every registry window shares: the frame, the
// five command buttons and their states, the hint line, the help picture,
// closing by Esc or by the mouse on CmdFechar, the permission gate, and the
// writes that report every failure and hand back only what was stored.
//
// A registry of one key and one description configures RegistroPadrao; a
// registry whose entries are named in another way builds its boxes on this
// class directly.
class RegistroBase : public ui::Form {
    Q_OBJECT
public:
    ~RegistroBase() override;

    ui::Frame* Frame1;
    ui::Label* Mensagem;
    ui::PictureBox* Image1 = nullptr;  // the help picture, when the window has help
    ui::CommandButton* CmdGravar;
    ui::CommandButton* CmdAlterar;
    ui::CommandButton* CmdExcluir;
    ui::CommandButton* cmdImprimir = nullptr;  // when the window prints its entries
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;
    // The photo, in a registry that keeps one (see criaFoto).
    ui::PictureBox* PictureBox = nullptr;
    ui::Label* lblArquivo = nullptr;  // the photo's full path; hidden
    ui::CommandButton* CmdProcurarPic = nullptr;
    ui::CommandButton* cmdLimparPic = nullptr;

    virtual void LimpaCampos() = 0;
    virtual void LimpaCamposFoco() = 0;
    Q_SLOT virtual void CmdGravar_Click() = 0;
    Q_SLOT virtual void CmdAlterar_Click() = 0;
    Q_SLOT virtual void CmdExcluir_Click() = 0;
    Q_SLOT virtual void CmdLimpar_Click();
    // From the keyboard CmdFechar only tells how to close the window.
    Q_SLOT void CmdFechar_Click();
    void CmdFechar_Mouse();
    void Image1_Click();
    // Only a picture that can be read is kept as the photo.
    void CmdProcurarPic_Click();
    void cmdLimparPic_Click();

    EstadoRegistro estado() const;
    void setEstado(EstadoRegistro estado);

    // The next free code read again, in a registry numbered by numeraPor;
    // false when another desk held the file (no proposal then: SemProposta).
    bool BuscaCodigo();
    // The code box given to numeraPor: entering it starts a new entry with
    // the next free code proposed, a click starts the window over, it holds
    // digits or nothing, and leaving it writes the code at its full width.
    void TxtCodigo_GotFocus();
    void TxtCodigo_Click();
    void TxtCodigo_Change();
    void TxtCodigo_LostFocus();

protected:
    // The address and bank boxes ask, seek and open their windows as the window does.
    friend class CaixasDeEndereco;
    friend class CaixasContaBancaria;
    friend class LinhasDoLancamento;
    friend class QuadroDeLancamento;
    friend class ParteCP;

    RegistroBase(ConfiguracaoJanela configuracao, QWidget* parent);

    const ConfiguracaoJanela& janela() const { return janela_; }

    // A text box of the window: fixed-pitch, with the registry's focus colours.
    ui::TextBox* criaCaixa(QWidget* pai, const QString& nome, int maximo, const QString& dica);
    // The same, placed one box-line high (315 twips) at the given place.
    ui::TextBox* criaCaixa(QWidget* pai, const QString& nome, int maximo, const QString& dica, int esquerda, int topo,
                           int largura);
    // The same, dropping the spaces typed before its text.
    ui::TextBox* criaCaixaAparada(QWidget* pai, const QString& nome, int maximo, const QString& dica, int esquerda,
                                  int topo, int largura);
    ui::Label* criaRotulo(QWidget* pai, const QString& texto, int esquerda, int topo, int largura);
    // A label that shows data (a state's sigla, a description) in the boxes' font.
    ui::Label* criaRotuloDeDados(QWidget* pai, const QString& nome, int esquerda, int topo, int largura);
    // A masked box of the window, showing its empty mask.
    ui::MaskEdBox* criaMascara(QWidget* pai, const QString& nome, const QString& mascara, int esquerda, int topo,
                               int largura);
    // An option button of the window.
    ui::OptionButton* criaOpcao(QWidget* pai, const QString& nome, const QString& legenda, const QString& dica,
                                int esquerda, int topo, int largura);
    // The option's caption is underlined while it has the focus, and Enter on
    // it moves the focus to `destino`, as Enter does from a text box.
    void opcaoAvancaPara(ui::OptionButton* opcao, QWidget* destino);
    // Enter in the box moves the focus to the control `destino` names when
    // the key comes (none: the focus stays), instead of the next one.
    void enterVaiPara(ui::TextBox* caixa, std::function<QWidget*()> destino);
    void enterVaiPara(ui::TextBox* caixa, QWidget* destino);
    // The small "..." button beside a box that opens a lookup or a dialog.
    ui::CommandButton* criaBotaoPesquisa(QWidget* pai, const QString& nome, const QString& dica, int esquerda, int topo);

    // The message convention: style, text, a beep where the window beeps.
    void mensagem(const QString& texto, int estilo, bool bipa = false);
    // The window's yes/no question (style 36, with a beep); true on Yes.
    bool pergunta(const QString& texto);
    // The engine's error: its fixed message, or its own text when it has none.
    void reportaErro(const db::Error& erro);
    // Seeks the key on the index; a seek that failed (another desk holding
    // the file) is reported and answers SemResposta.
    Resposta procura(db::Recordset& tabela, const QString& indice, const QVariantList& chave);
    // Seeks the code this window proposed, only to learn whether another desk
    // took it meanwhile: a held file leaves that to the write, which tries the
    // code and takes the next free one, and is no answer to tell (SemResposta).
    Resposta procuraProposta(db::Recordset& tabela, const QString& indice, const QString& codigo);

    // AbreBancoDados as the windows call it on loading; false, after the
    // error's message, when the database cannot be opened (a file another
    // desk holds is open all the same, its settings read once it is free).
    bool abreBanco();
    // Opens a table on an index (a failure reported). A table another desk
    // kept from opening opens itself when next used (see
    // db::Recordset::opensWhenUsed); after any other failure the record set
    // is closed.
    db::Recordset abreTabela(const QString& tabela, const QString& indice);
    // Runs `abre` (the tables and boxes of a window) once; false when it
    // fails (the failure reported).
    bool abreTabelas(const std::function<void()>& abre);
    // The same for several openings, each run even when one before it
    // failed: a table another desk kept from opening then opens itself when
    // it is next used (see db::Recordset::opensWhenUsed), and the window
    // never keeps one that can no longer open.
    bool abreTabelas(const std::vector<std::function<void()>>& aberturas);

    // The registry numbers its entries by the next free code of `campo` in
    // `tabela`, written `largura` digits wide. With `caixa`, the base ties
    // that box's entering, click, change and leaving (TxtCodigo_*).
    void numeraPor(const QString& tabela, const QString& campo, int largura, ui::TextBox* caixa = nullptr);
    // Every box of the screen cleared, the focus left where it is; entering
    // the code box given to numeraPor calls it (see codigoLimpaAoEntrar).
    virtual void limpaTela() {}
    // Inside a save's or a change's write, after the code boxes: the codes a
    // window keeps in key boxes of its own, each checked as ExigeCadastrado
    // does, so that a code left unread or deleted since stores nothing.
    virtual void exigeCodigosProprios() {}
    // The next free code, at the registry's width; empty once the codes no
    // longer fit it.
    QString codigoNovo() const;
    qint64 numeroNovo() const { return NovoCodigo; }
    // Entering the code box: the next free code read again and proposed (see propoeCodigo).
    void propoeCodigoNovo(ui::TextBox& caixa);
    // Leaving it: the code typed at the registry's width, or the proposal (see completaCodigo).
    void completaCodigoNovo(ui::TextBox& caixa);
    // Entering the name: the code box holding the next free code, or one
    // above it (the next free one takes its place), starts a new entry.
    void novoPeloCodigo(ui::TextBox& caixa);
    // Enter in the code box: the next free code read again; an empty code,
    // one above the next free one, or the one proposed (see codigoProposto)
    // starts a new entry under it; a stored code is shown by `mostra`, and
    // the proposal goes past it; a code it could not seek stays as typed
    // (codigoNaoLido); any other starts a new entry under it, written at the
    // registry's width. While the next free code cannot be read, a code above
    // the last one read is sought too: the proposal may be far behind.
    void confirmaCodigoNumerado(ui::TextBox& caixa, const std::function<Resposta(const QString&)>& mostra);
    // A code typed in the key box that could not be read (another desk held
    // the file): it stays as typed, and the window offers nothing to save,
    // change or delete until it is read again. The entry may well be stored:
    // a save would store it anew, or say another desk took its number.
    void codigoNaoLido();
    // A code the held file kept unread in the code box given to numeraPor, as
    // it was left or confirmed: judged now, as leaving or Enter judges it, the
    // next free code read first. False when no new entry is to be saved: the
    // file still held (the code stays as typed), or the code a stored entry,
    // now shown. Every save of such a window asks it first.
    bool julgaCodigoDeixado();
    // A key box whose leaving met a held file, its key left unread: `julga`
    // (true once it could read it) runs again as the clerk enters another
    // control of the window, until it reads, so that the entry typed once the
    // file is free goes on as the key's leaving would have let it.
    void julgaAoSeguir(ui::TextBox& caixa, std::function<bool()> julga);
    // The window's own seek of the code its key box holds met a held file as
    // the box was left or confirmed: the code stays as typed, and the box is
    // left again, every handler of its leaving with it, as the clerk goes on
    // into another control once the file is free; the same again while it
    // is still held.
    void saiDeNovoAoSeguir(ui::TextBox& caixa);
    // Before a save: true, after saying so, when the code box is empty and
    // no code fits it any more.
    bool recusaCodigosEsgotados(const ui::TextBox& caixa);

    // The permission gate of a command: false, with the screen cleared, when
    // the user may not do it.
    bool permite(QString Session::*permissao);
    // The delete question (style 36); true on Yes.
    bool confirmaExclusao(const QString& pergunta = QStringLiteral("Elimina o registro atual?"));

    // Desks that save at the same moment each take one code; past this many
    // the table is busier than any office makes it.
    static constexpr int TentativasDeCodigo = 10;
    // Drops the row being added or changed; nothing of it was written.
    static void cancelaEdicao(db::Recordset& rs);

    // The outcome of writing a new row.
    enum class Gravacao { Gravada, NaoGravada, Repetir, Recusada };
    // Called when the row could not be prepared; true asks to run the save again.
    using PerguntaRepetir = std::function<bool(const db::Error&)>;
    // The next free number of `campo` in `tabela` into `codigo`, or the one
    // `le` reads, as LeProximoCodigo says: when it cannot be read `codigo`
    // is SemProposta, and the error is reported unless another desk merely
    // held the file too long.
    bool buscaProximoCodigo(qint64& codigo, const QString& tabela, const QString& campo);
    bool buscaProximoCodigo(qint64& codigo, const std::function<qint64()>& le);
    // The code typed in a numbered window's key box sought as `procura`
    // does; found, the window's proposal `proposta` goes past it
    // (PassaDoGravado), so that a proposal read while another desk held the
    // file never stands over an entry shown, nor takes its number.
    Resposta procuraNumero(db::Recordset& tabela, const QString& indice, const QString& codigo, qint64& proposta);
    // A numbered code box holds digits or nothing.
    static void aceitaSoDigitos(ui::TextBox& caixa);
    // A code box's key filter: digits, Backspace and Enter; every other key is dropped.
    static void filtraDigitos(int& keyAscii);
    // A box that does not hold a number is cleared.
    static void apagaSeNaoForNumero(ui::TextBox& caixa);
    // Boxes back to black on white, the colours of a box not in use.
    static void poeEmRepouso(std::initializer_list<ui::TextBox*> caixas);
    // Every box of the field table the user types in.
    static void poeEmRepouso(const std::vector<ColunaDoRegistro>& colunas);
    // Entering the code box of a numbered registry starts a new entry: the
    // next free code proposed and selected, the window idle.
    void propoeCodigo(ui::TextBox& caixa, const QString& proposta);
    // The next free code into the code box, as the code proposed there.
    void escreveProposta(ui::TextBox& caixa, const QString& proposta);
    // A code box a window leaves empty, its proposal not made (as it opens,
    // say): the proposal is made when next needed, or by the write.
    void deixaPropostaAGravacao(ui::TextBox& caixa);
    // The code box confirmed with the code last proposed in it, untouched
    // since (see PropostaDeCodigo).
    bool codigoProposto(const QString& codigo) const;
    // Leaving it: the code typed, written at the full width of the box, or the
    // proposal when the box was left empty.
    static void completaCodigo(ui::TextBox& caixa, const QString& proposta, int largura);
    // A step that needs the box filled in: true, after giving the box the
    // focus, when it is still empty.
    static bool focaSeVazia(ui::TextBox& caixa);
    // The refusals of a change or a delete whose code on screen was erased or
    // typed over after the entry was shown (style 16).
    void recusaAlteracaoIlegal();
    void recusaExclusaoIlegal();
    // The refusal of a change of an entry another desk changed since it was
    // shown here (style 16).
    void avisaRegistroMudado();
    // The refusal of a change or a delete of an entry another desk deleted
    // since it was shown here, in a deleted row's words (style 48).
    void avisaRegistroExcluido();
    // The end of a command: the screen cleared (the boxes back to their
    // resting colours too, when asked) and the window idle.
    void encerraComando(bool limpaComCores = false);
    // How a numbered registry keys a new row: the code on screen first and,
    // when another desk stored it meanwhile, the next free code of the
    // series; `toma` hears the code the row gets before it is filled. Once
    // the row is stored, gravouNumero moves the window's proposal `proposta`
    // past it and tells when the code tried first went to another desk.
    struct Numerada {
        SerieDeCodigos serie;
        QString primeiro;
        std::function<void(const QString&)> toma;
        qint64* proposta;
    };
    // The numbering of a registry whose code box shows the code, proposed
    // from `proposta`.
    static Numerada numeradaPela(ui::TextBox& caixa, const QString& tabela, const QString& campo, int largura,
                                 qint64& proposta);
    // RegistraNumeroGravado for this window, telling what it returns (style
    // 64); `tambem`, what the same save tells of another number it took
    // (AvisoDeNumeroTomado), in the same message.
    void gravouNumero(qint64& proposta, const QString& mostrado, const QString& gravado,
                      const QString& tambem = QString());
    // The same for the window's own series (see numeraPor).
    void gravouNumero(const QString& mostrado, const QString& gravado) { gravouNumero(NovoCodigo, mostrado, gravado); }
    // The number the code box shows when it is the one this window proposed
    // there, untouched since; empty otherwise.
    QString numeroProposto(const ui::TextBox& caixa) const;
    // Before the save of a window whose new entries take the next free code,
    // read again by `proximoLido`: the box keeps the code this window proposed
    // there, untouched since, unless the next free code is now below it (the
    // write moves on from it, and says so, only when another desk took it);
    // any other code gives way to the next free one. False, after saying so,
    // when no code fits the box.
    bool codigoParaGravar(ui::TextBox& caixa, const std::function<QString()>& proximoLido);
    // A code that is not stored, left in the code box of such a window: the
    // box shows the next free code, read again by `proximoLido`, in its place,
    // as proposed there, so that the code on screen is the code the save
    // stores and the save says so when another desk took it meanwhile. No
    // code read (none fits the box, or a file another desk held) leaves the
    // box as it is, for the save to judge.
    void mostraCodigoDaGravacao(ui::TextBox& caixa, const std::function<QString()>& proximoLido);
    // The same for the window's own series (see numeraPor).
    void mostraCodigoDaGravacao(ui::TextBox& caixa);
    // The numbering of the window's own series, shown in `caixa`: the code
    // taken there, and kept as the next one proposed.
    Numerada proximoCodigoEm(ui::TextBox& caixa);
    // The next free code into the code box; false, after saying so, when it
    // no longer fits the box.
    bool tomaProximoCodigo(ui::TextBox& caixa, const QString& codigo);
    // What must still hold when the row is written (no other entry of the
    // description, say); false refuses the row. Runs inside the write.
    using Conferencia = std::function<bool()>;
    // Adds a row filled by `preenche`, in one write transaction with the
    // check `confere`, so that two desks never both pass the check and both
    // write (Recusada, nothing written, when it fails). A numbered registry
    // takes its key as `numerada` says; any other failure is reported and
    // nothing is written. No message is shown while the transaction is open.
    // Every code box of the window is checked first (ExigeCadastradosEm): a
    // code not registered is told once the write is undone, NaoGravada.
    Gravacao insere(db::Recordset& rs, const std::function<void(db::Recordset&)>& preenche,
                    const PerguntaRepetir& perguntaRepetir, const std::optional<Numerada>& numerada = {},
                    const Conferencia& confere = {});
    // The retry question of a failed save: the first line, the engine's
    // description and the question (style 20; none given: the window's own);
    // asked, true when the person chose to try again.
    FalhaDoComando perguntaDeGravacao(const QString& primeiraLinha, const QString& pergunta = QString()) const;
    bool perguntaRepetirGravacao(const QString& primeiraLinha, const db::Error& erro,
                                 const QString& pergunta = QString());
    // The save command's write of a new row: `insere` with the retry question
    // opened by `primeiraLinha`; Yes to it runs CmdGravar_Click again from
    // the start (see repeteGravacao), and Repetir comes back: the rerun does
    // the rest.
    // CmdGravar_Click again from the start, after a Yes to the retry
    // question: a loop of the outermost save, never a call nested in the
    // failed one.
    void repeteGravacao();
    Gravacao gravaRegistroNovo(db::Recordset& rs, const std::function<void(db::Recordset&)>& preenche,
                               const QString& primeiraLinha, const std::optional<Numerada>& numerada = {},
                               const Conferencia& confere = {});
    // The delete command of a numbered registry: asked first; a code box left
    // empty is refused; the entry `mostrada`, when its code is still the one
    // in `caixa`, is deleted as excluiMostrada does (sought on `indice`) and
    // the next code read again. The screen is cleared to its resting colours,
    // except when the delete was refused or failed, or the entry went
    // meanwhile (the entry stays on screen).
    void excluiNumerado(db::Recordset& rs, ui::TextBox& caixa, const QString& indice, const LinhaMostrada& mostrada,
                        const QString& pergunta = QStringLiteral("Elimina o registro atual?"));
    // Rewrites the current row under a lock; false, after the error's
    // message, when the change did not reach the database. With `confere`,
    // the check runs in the same write transaction and positions the record
    // set on the row to change; false from it writes nothing and shows
    // nothing, the caller tells why. Every code box of the window is checked
    // first, or only those of `soAsCaixas` when the change writes no other
    // box's code: a code not registered is told once the write is undone.
    bool altera(db::Recordset& rs, const std::function<void(db::Recordset&)>& preenche,
                const Conferencia& confere = {}, const std::vector<CaixaDeRegistro*>& soAsCaixas = {});
    // The change command of a numbered registry, checked in its write: refused
    // when `nomeDeOutro` (if any) finds the name typed on another entry
    // (`nomeRepetido` said, style 16), when the code in `caixa` is not the one of the entry
    // `mostrada` (the clerk typed over it: recusaAlteracaoIlegal), or when
    // another desk changed (Mudada) or deleted (Apagada) it since it was
    // shown, said. Falhou: the write failed, was reported. After Mudada,
    // Apagada and Falhou what was typed stays.
    enum class Alteracao { Feita, NomeDeOutro, Ilegal, Mudada, Apagada, Falhou };
    // Whether what was typed stays on screen after the change: the write did
    // not happen for a reason of the entry's, not of what was typed.
    static bool ficaNaTela(Alteracao alteracao) {
        return alteracao == Alteracao::Mudada || alteracao == Alteracao::Apagada || alteracao == Alteracao::Falhou;
    }
    Alteracao alteraNumerado(db::Recordset& rs, const QString& indiceDoCodigo, const LinhaMostrada& mostrada,
                             const ui::TextBox& caixa, const std::function<void(db::Recordset&)>& preenche,
                             const std::function<bool()>& nomeDeOutro = {}, const QString& nomeRepetido = {});
    // What a window calls the entry it shows, in the refusal of a write over
    // one another desk changed since: a ledger's posting or a registry's entry.
    enum class Entrada { Lancamento, Registro };
    // The change of the entry shown, sought on `indice` and compared with
    // what was shown in the same write, then checked by `confere` when given,
    // the record set standing on the entry: Apagada, after saying so in a
    // deleted row's words, when another desk deleted it (or none is shown);
    // Mudada, after saying so in the words of `entrada`, when another desk
    // changed it since it was shown; Recusada when `confere` refused it, the
    // caller telling why; Falhou when the write failed (reported). Only Feita
    // wrote. A window whose key box the clerk typed over refuses the change
    // before it, in its own words: the entry shown is then no longer the one
    // on screen.
    enum class AlteracaoDaMostrada { Feita, Apagada, Mudada, Recusada, Falhou };
    AlteracaoDaMostrada alteraMostrada(db::Recordset& rs, const QString& indice, const LinhaMostrada& linha,
                                       const std::function<void(db::Recordset&)>& preenche, Entrada entrada,
                                       const Conferencia& confere = {});
    // The change of the ledger entry shown, as alteraMostrada: true when it
    // was written; false when another desk changed or deleted it since it was
    // shown (or none is shown) or the write failed, each told, what was typed
    // staying on screen.
    bool alteraLancamento(db::Recordset& rs, const QString& indice, const LinhaMostrada& linha,
                          const std::function<void(db::Recordset&)>& preenche);
    // The delete command of a ledger: asked first; then excluiMostrada.
    bool excluiLancamento(db::Recordset& rs, const QString& indice, const LinhaMostrada& linha);
    // The entry shown, sought on `indice` and compared in the same write,
    // then checked by `confere` when given, deleted. False when another desk
    // changed it since it was shown (said, in the words of `entrada`) or
    // deleted it (said, in a deleted row's words), `confere` refused it (the
    // caller tells why) or the delete failed (reported): the entry stays on
    // screen. None shown is said gone, and true.
    bool excluiMostrada(db::Recordset& rs, const QString& indice, const LinhaMostrada& linha,
                        Entrada entrada = Entrada::Lancamento, const Conferencia& confere = {});
    // Deletes the current row; false, after the error's message, when it stays.
    // With `confere`, as in `altera`: the check runs in the same write
    // transaction and positions the record set on the row to delete; false
    // from it deletes nothing and shows nothing, the caller tells why.
    bool exclui(db::Recordset& rs, const Conferencia& confere = {});
    // The delete of the entry on screen, checked by `confere` in the same
    // write as `exclui` checks it: true when the command ran its course (the
    // entry deleted, or `confere` found it no longer the one shown), false,
    // once told, when the write failed, a file another desk holds among
    // them: the entry stays on screen for the same press once free.
    bool excluiConferida(db::Recordset& rs, const Conferencia& confere);
    // After a write over the entry shown that compared it (`situacao`, what
    // the comparison found; none when it did not run): true, once told why,
    // when another desk deleted or changed it since it was shown, in the
    // words of `entrada` (a deleted row's words for one gone). The caller
    // then keeps what was typed on screen.
    bool linhaMudou(const std::optional<LinhaMostrada::Situacao>& situacao, Entrada entrada = Entrada::Lancamento);

    // Opens a window by name for the user to choose or register an entry, and
    // returns what it left in the selected-code variable; `entrada` is put there
    // first.
    QString escolheEm(const QString& nomeJanela, QString Session::*variavel, const QString& entrada = QString());

    // A state's sigla typed in `caixa` that `procura` does not find: asks
    // whether to register it and opens the state registry on Yes; what
    // `procura` answers for the state the box then holds. An empty answer
    // gives the box the focus back; No leaves the sigla until the box is left.
    Resposta cadastraEstado(ui::TextBox& caixa, const std::function<Resposta()>& procura);

    // The keys every wide registry takes before its controls, whatever Shift,
    // Ctrl and Alt: the function keys (F2 writes the calendar's date into the
    // date box that has the focus, among `datas`). True when the key was one
    // of them.
    bool teclaDaJanela(int& keyCode, std::initializer_list<ui::MaskEdBox*> datas);

    // The photo box, its hidden path and its two buttons under it, on the frame.
    void criaFoto(int esquerda, int topo);
    // The picture named by lblArquivo, stretched to the box; nothing when the
    // file is missing, unreadable or too large to be a photo.
    void mostraFoto();

    // Leaving a CPF or CNPJ box (by its mask): a number whose check digits
    // are wrong is kept only when the user says so; otherwise the box is
    // emptied and takes the focus again, and false is returned.
    bool aceitaDocumento(ui::MaskEdBox& caixa);

    // The tab order: these controls first, then the command buttons.
    void ordenaTabulacao(std::initializer_list<QWidget*> campos);
    void ordenaTabulacao(const std::vector<QWidget*>& campos);

    // The focus to the first of the buttons that is enabled; false when none is.
    bool focaPrimeiroHabilitado(std::initializer_list<ui::CommandButton*> botoes);

    // A box that is entered while one of the boxes it depends on is empty
    // sends the focus to the first empty one; otherwise `aoEntrar` runs.
    void protegeEntrada(ui::TextBox* caixa, std::initializer_list<ui::TextBox*> requeridas,
                        std::function<void()> aoEntrar = {});

private:
    void criaControles();
    // Tells why the entry shown was not written over: gone or changed.
    void avisaLinhaMudada(LinhaMostrada::Situacao situacao, Entrada entrada = Entrada::Lancamento);
    // The check of a write over the entry shown; `situacao` keeps what it found.
    static Conferencia confereMostrada(db::Recordset& rs, const QString& indice, const LinhaMostrada& linha,
                                       std::optional<LinhaMostrada::Situacao>& situacao,
                                       const Conferencia& alemDisso = {});
    // Name, font and colours of a box of the window.
    void preparaCaixa(ui::TextBox& caixa, const QString& nome) const;
    // A code the held file kept unread in the code box given to numeraPor,
    // and `julga`, its judgement once free (see julgaCodigoDeixado).
    void deixaCodigoPorJulgar(ui::TextBox& caixa, std::function<void()> julga);

    ConfiguracaoJanela janela_;
    ui::TextBox* caixaCodigo_ = nullptr;
    QString tabelaNumerada_;
    QString campoNumerado_;
    int larguraCodigo_ = 0;
    qint64 NovoCodigo = SemProposta;
    // The judgement of a code left unread on a held file (see julgaCodigoDeixado).
    std::function<void()> julgaCodigo_;
    // The last read of a next free code met a held file (or failed).
    bool propostaNaoLida_ = false;
    PropostaDeCodigo* proposta_;
    JulgaAoSeguir* aoSeguir_;
    RepeteComando repeteGravacao_;
};
