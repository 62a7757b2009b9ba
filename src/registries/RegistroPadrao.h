#pragma once

#include "core/SoPorNome.h"
#include "platform/db/Recordset.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/LinhaMostrada.h"
#include "registries/RegistroBase.h"

#include <vector>

// How a registry names its entries.
enum class TipoChave {
    Digitada,  // typed by the user, upper case, never a number (a state's sigla)
    Numerada,  // a zero-padded code that the window proposes (001, 002...)
    Codigo,    // a zero-padded code that the user types (a bank's 001)
};

// The registry's own texts for the roles every registry has.
struct MensagensRegistro {
    QString chaveVazia;
    QString chaveVaziaAlteracao;  // empty: as on saving
    QString descricaoVazia;
    QString descricaoVaziaAlteracao;  // empty: as on saving
    QString descricaoDuplicada;
    QString descricaoDuplicadaAlteracao;  // empty: as on saving
    QString erroGravacao = QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro.");
    QString perguntaRepetir;  // empty: the window's own (ConfiguracaoJanela)
    QString alteracaoIlegal;
    QString perguntaExclusao = QStringLiteral("Deseja excluir o registro atual?");
    QString exclusaoIlegal;
    QString novoSemChave;
    QString chaveDuplicada;  // set: a new entry under a stored key is refused with it

    // The word for "code" as the window spells it ("codigo" or "código"): set,
    // the refusals of a change and a delete once the code was erased are the
    // usual ones, saying it (recusasSemCodigo, as the registry is made).
    QString palavraCodigo;

    void recusasSemCodigo() {
        if (palavraCodigo.isEmpty()) return;
        alteracaoIlegal = QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o %1 e tentar fazer "
                                         "modificações ou exclusão no mesmo registro.")
                              .arg(palavraCodigo);
        exclusaoIlegal = QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar o %1 e tentar fazer modificações ou "
                                        "exclusão no mesmo registro.")
                             .arg(palavraCodigo);
    }
};

// Everything that sets one registry of a key and a description apart.
struct ConfiguracaoRegistro {
    SoPorNome porNome{};
    ConfiguracaoJanela janela;
    QString tabela;
    QString indiceChave;
    QString indiceDescricao;
    QString campoChave;
    QString campoDescricao;
    TipoChave tipoChave = TipoChave::Digitada;
    int larguraChave = 3;
    int larguraDescricao = 30;
    QString caixaChave = QStringLiteral("TxtCodigo");
    QString rotuloChave = QStringLiteral("Codigo");
    QString caixaDescricao = QStringLiteral("TxtDescricao");
    QString rotuloDescricao = QStringLiteral("Descrição");
    QString botaoPesquisa = QStringLiteral("CmdPesquisa");
    QString dicaChave;
    QString dicaDescricao;
    QString dicaPesquisa;
    QString Session::*codigoSelecionado = nullptr;
    QString pesquisa;                     // the pick list of the search button
    bool pesquisaMantemEscolha = false;   // the pick stays in codigoSelecionado for the caller
    // A new entry always takes the next free code: a free code below it,
    // left in the key box, gives way to it.
    bool renumeraAoGravar = false;
    bool descricaoNovaVaiAoAlterar = true;  // Enter on a new description may go on to CmdAlterar
    bool pesquisaDaDescricaoOciosa = false;  // the lookup from the description box also goes idle
    bool duplicadaMantemChave = false;      // a duplicate description on saving empties only that box
    bool repeteGravacaoDoInicio = true;     // a save retried after an error checks the boxes again
    bool bipaDuplicadaAoAlterar = true;
    // The key box is tested and sought on Enter only; leaving it only fills an
    // empty box, and the description box puts a code beyond the next free one
    // back on it.
    bool testeDoCodigoNoEnter = false;
    // The lookups and the hand-back to the opener carry the description, not the key.
    bool respostaPelaDescricao = false;
    // A change hands the key back only when it kept the description.
    bool entregaSoSemRenomear = false;
    MensagensRegistro mensagens;
};

// A further field written with the row: its row of the window's field table
// (a button between the boxes holds no column), and for a box that may not be
// left empty while enabled, what the user is told.
struct CampoExtra {
    ColunaDoRegistro coluna;
    QString mensagemVazio;
    QString mensagemVazioAlteracao;  // empty: as on saving
    bool marcadaAoLimpar = false;    // an option button left on by clearing the window
};

// The registry window of one key box and one description box: states,
// typing rules, find by key and by description, the lookup, save, change,
// delete and clear, the retry of a failed save and the hand-back of the key.
// A registry gives its configuration and, where it really differs, overrides
// the handler concerned.
class RegistroPadrao : public RegistroBase {
    Q_OBJECT
public:
    ~RegistroPadrao() override;

    ui::Label* LblChave;
    ui::TextBox* TxtChave;
    ui::CommandButton* CmdPesquisa;
    ui::Label* LblDescricaoCampo;
    ui::TextBox* TxtDescricao;

    // The next free code of a numbered registry, as last computed;
    // SemProposta while it was never read.
    qint64 NovoCodigo = SemProposta;

    bool AbreTabela();
    // False while another desk holds the file: NovoCodigo stays as it was.
    bool BuscaCodigo();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;

    virtual void TxtChave_KeyPress(int& keyAscii);
    virtual void TxtChave_Change();
    virtual void TxtChave_GotFocus();
    virtual void TxtChave_LostFocus();
    virtual void TxtChave_Click();
    void TxtDescricao_KeyPress(int& keyAscii);
    virtual void TxtDescricao_GotFocus();
    virtual void TxtDescricao_LostFocus() {}
    virtual void CmdPesquisa_Click();
    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;

    // The key of the entry on screen, as stored; empty when none is shown.
    QString chaveMostrada() const { return mostrada_.codigo(); }

protected:
    RegistroPadrao(ConfiguracaoRegistro configuracao, QWidget* parent);

    void Form_Load() override;

    const ConfiguracaoRegistro& config() const { return config_; }
    const MensagensRegistro& textos() const { return config_.mensagens; }
    db::Recordset& tabela() { return tabela_; }
    bool numerada() const { return config_.tipoChave == TipoChave::Numerada; }
    // How a new row takes its key: by the series of the key field when numbered.
    std::optional<Numerada> numeracao();

    void adicionaCampo(CampoExtra campo);

    // Enter in the key box with a key, in the description box with text, and
    // in the empty description box.
    virtual void confirmaChave();
    virtual void confirmaDescricao();
    virtual void pesquisaPelaDescricao();

    Resposta buscaChave(const QString& chave);
    // The delete of the entry shown, as excluiMostrada: an entry another desk
    // changed since is not deleted; true when none was shown.
    bool excluiChaveMostrada();
    Resposta buscaDescricao(const QString& descricao);
    // Shows the current row, every field cleared first: state existing entry.
    void mostraRegistro();
    void limpaDescricaoEExtras();
    // A key that is not stored: state new entry, no entry on screen.
    void marcaNovo();
    void esqueceRegistro() { mostrada_.esquece(); }
    // Inside a change's write: the entry shown as it is stored now, so that
    // a change never writes over another desk's change or delete unseen.
    LinhaMostrada::Situacao comoEstaAMostrada();
    // The lookup path; the search button also disables the command buttons.
    void caminhoPesquisa(bool desabilitaBotoes);
    // The empty-box checks of saving and changing.
    bool validaCampos(const QString& descricaoVazia, const QString& chaveVazia = QString(), bool alteracao = false);
    // Saves the entry on screen as a new row, after the duplicate test.
    void gravaNovo();
    // Writes the boxes into the row; the key only into a new row.
    void preencheLinha(db::Recordset& rs, bool nova);
    void entregaChave(const QString& chave);
    // Back to idle after a command, with the next code proposed.
    void aposComando(bool limpaComCores = false);

    // Numbered keys: the code with its zeros, the proposal, the proposal shown.
    QString chaveFormatada(const QString& texto) const;
    QString proposta() const;
    // The same, read again first when there is none (SemProposta).
    QString propostaFeita();
    void propoeCodigo();
    // The key box left empty gets the proposal, read first when there is none.
    void propoeNaChaveVazia();
    // After another desk stored the code on screen: the next free one.
    bool tomaProximoCodigo();
    // A stored code shows its entry, a free one starts a new entry.
    void mostraCodigo(const QString& codigo);
    // A code not stored, left in the key box of a registry that saves every
    // new entry under the next free code, gives way to that code.
    void daLugarAoGravado();
    // A key the held file kept unread as its box was left (or confirmed),
    // judged now as leaving the box judges it: shown when stored, a new entry
    // otherwise. False when the judgement leaves no new entry to save: the
    // file still held (told once more, the key still unread), or the key
    // stored, its entry shown.
    bool julgaChaveDeixada();
    // Enter in the key box of a registry that judges its key as the box is
    // left: judged here as leaving judges it, and the focus moves on to the
    // description without judging it again; a key the held file kept unread
    // keeps the focus in its box, for Enter once free.
    void julgaESegue();
    // A code typed beyond the next free one, read again first when the last
    // read met a file another desk held; false while it still cannot be read:
    // a proposal left from then may be far behind the codes stored.
    bool acimaDaProposta(const QString& codigo);

private:
    bool propostaLida_ = false;
    // While Enter's judgement of the code moves the focus on.
    bool chaveJulgada_ = false;
    // A typed key was last sought while another desk held the file: unread,
    // it is neither an entry shown nor a new one until it is sought again.
    bool chavePorJulgar_ = false;

    void criaControles();
    bool descricaoGravada(const QString& descricao);
    void recusaDescricaoDuplicada();
    void confirmaChaveDigitada();
    void mostraChaveDigitada();
    void confirmaChaveNumerada();
    void confirmaChaveNoEnter();
    void saiChaveNumerada();
    void segueDaChaveJulgada();
    void mostraEscolha(const QString& escolha);

    void ordenaCampos();

    ConfiguracaoRegistro config_;
    db::Recordset tabela_;
    // The description and the further fields, in the order the user goes
    // through them; the key box is the window's own: formatted, written only
    // into a new row and never cleared with the rest.
    const QByteArray campoDescricao_;
    ColunasDoRegistro colunas_;
    std::vector<CampoExtra> extras_;
    LinhaMostrada mostrada_;
};
