#pragma once

#include "core/Resposta.h"
#include "core/Session.h"
#include "core/SoPorNome.h"
#include "platform/db/Recordset.h"
#include "registries/CaixaDeRegistro.h"

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace ui {
class CompletingTextBox;
}

// What one name box names and says.
struct ConfiguracaoNome {
    SoPorNome porNome{};
    QString tabela;       // "Fornecedores"
    QString indiceNome;   // "Fornecedor3": the name, sought exactly
    QString campoNome;    // "Fantasia"
    QString indiceChave;  // "Fornecedor1": the key the lookup and the registry hand back
    QString campoChave;   // "Codigo"
    int largura = 0;      // digits of the key, filled with zeros; 0: kept as handed back
    QString pesquisa;     // "PesquisaFornecedor"
    QString cadastro;     // "FrmFornecedor"; none: Enter on an unknown name moves on, and leaving refuses it
    QString Session::*variavel = nullptr;
    QString pergunta;     // Enter on a name not stored
    QString recusa;       // leaving the box with a name not stored
    QString dica;
    // A second key tried when the key index does not find what the lookup
    // handed back (the vehicle's fleet number after its plate).
    QString indiceAlternativo;
    // Leaving the box with a name not stored only empties it (and the code
    // box with it), without a word, and lets the focus go.
    bool saiSemAviso = false;
};

// A box that names a registry entry: it completes the typed name from its
// table, opens the lookup on Enter in the empty box, finds a typed name on
// Enter, offers to register a name not stored, and is never left holding an
// unknown name. When it takes a name it hands the entry's key to the code box
// beside it (`codigo`), or to the window through `aoEncontrar`. A name left
// while another desk held the file stands unread, its key not handed over:
// a save reads it before its own checks (`leGuardado`), and the write inside
// its transaction (`exigeCadastrado`), as leaving the box would have; so is
// a name typed and never found, when the write is clicked before the box
// is left. A name the window shows from a stored row is not judged again.
class CaixaDeNome : public ChecadaNaEscrita {
public:
    CaixaDeNome(ui::CompletingTextBox* caixa, QLineEdit* codigo, ConfiguracaoNome configuracao);

    // Empty, it takes the focus instead (when enabled).
    QWidget* guarda = nullptr;
    // Where a name found moves the focus, and after a quick registration
    // (none: the box keeps the focus).
    QWidget* proxima = nullptr;
    QWidget* aposCadastro = nullptr;
    // Where the focus goes when the lookup hands nothing back (none: stays).
    QWidget* semEscolha = nullptr;
    // The key of the entry taken on leaving the box; by default written into
    // the code box.
    std::function<void(const QString& chave)> aoEncontrar;
    // The box emptied: the key it held goes too (by default the code box).
    std::function<void()> aoEsvaziar;

    ui::CompletingTextBox* caixa() const { return caixa_; }

    void abre();
    void liga();

    void exigeCadastrado() override;
    bool leGuardado() override;

    void Change();
    void GotFocus();
    void KeyPress(int& keyAscii);
    void LostFocus();

private:
    // A seek of the box's table: an engine error (another desk holding the
    // file) is told and answers SemResposta.
    Resposta lida(const std::function<bool()>& acha);
    // The seeks themselves, found or not; an engine error goes on untold.
    bool achaNome(const QString& nome);
    bool achaChave(const QString& chave);
    bool achaNomeDaChave(const QString& nome);
    Resposta buscaNomeDaChave(const QString& nome);
    Resposta buscaChave(const QString& chave);
    QString chaveEncontrada() const;
    QString campo(const QString& nome) const;
    QString abreJanela(const QString& nome);
    void mostraEncontrada();
    void enterNaVazia();
    void enterNoNome();
    // The key of the entry the name found goes where leaving the box sends it.
    void entregaChave();
    // What the box says of a name not stored when a save refuses it.
    QString recusaNaEscrita() const;

    ui::CompletingTextBox* caixa_;
    QLineEdit* codigo_;
    ConfiguracaoNome cfg_;
    db::Recordset tabela_;
    // The name was sought while another desk held the file; typing forgets it.
    bool guardado_ = false;
    // A name typed that neither leaving the box nor Enter has found since:
    // a write clicked before the box was left checks it all the same.
    bool digitado_ = false;
    // Whether a write has to find the name the box holds.
    bool porConferir() const;
};
