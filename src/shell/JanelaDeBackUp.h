#pragma once

#include "platform/archive/Archiver.h"
#include "platform/ui/Form.h"

#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class ListaDePastas;
class ListaDeUnidades;

namespace ui {
class CommandButton;
class Label;
class OptionButton;
class TextBox;
}

// The path with a trailing separator: unchanged when it ends in one; an empty
// path gives the root.
QString ComBarraFinal(const QString& caminho);
// The database's folder as the backup windows show and use it, with its
// trailing separator: a database named without a folder (the default
// "ArqXXX.mdb") lies in the program's folder, not at the root.
QString PastaDoBancoComBarra(const QString& pastaBanco);

// The archiver of this desk: Servidor.ini, section [Arquivador], keys
// Compactador and Extrator; zip and unzip from PATH when unset.
archive::Programs ProgramasArquivador();
// The folder that stands for the removable drive: Servidor.ini, [BackUp]
// Removivel; the folder "Removivel" beside the program when unset.
QString PastaRemovivel();

// Ends the program once a backup or restore is done. Tests put an observer
// in its place; an empty function puts the ending back.
void EncerraPrograma();
void DefineEncerramento(std::function<void()> encerramento);

// What the backup, restore and import windows share: the three locations
// (the system backup folder, the removable drive, a folder chosen with the
// drive and folder lists), the check for the archiver, the unreadable-disk
// question and their own message boxes.
class JanelaDeBackUp : public ui::Form {
    Q_OBJECT
public:
    ~JanelaDeBackUp() override;

    ui::OptionButton* OptSis;
    ui::OptionButton* OptA;
    ListaDeUnidades* Drive;
    ListaDePastas* DirList;
    ui::CommandButton* CmdIniciar;
    ui::CommandButton* CmdFechar;
    ui::TextBox* TxtNome;
    ui::TextBox* TxtOrigem;
    ui::TextBox* TxtDestino;
    std::vector<ui::Label*> Lbls;

    Q_SLOT void OptSis_Click();
    Q_SLOT void OptA_Click();
    Q_SLOT void CmdFechar_Click();
    Q_SLOT void Drive_Change();
    void DirList_KeyDown(int& keyCode);

    // Backup (adicionar): the open database, whose file is origem, into the
    // archive. Restore: the archive's database into the folder origem in
    // place of the open one. The window closes when the work is done;
    // failures are thrown (archive::Error, db::Error).
    void WinZipIt(const QString& origem, const QString& arquivo, bool adicionar);

    virtual void OptSis_GotFocus() = 0;
    virtual void OptA_GotFocus() = 0;
    virtual void DirList_Change() = 0;

protected:
    // The title of the archiver, set-up and unexpected-error messages.
    JanelaDeBackUp(const QString& nome, const QString& titulo, QWidget* parent);

    // Made by the window, which gives it its own name.
    ui::OptionButton* criaTerceiraOpcao();
    void terceiraOpcao_Click();
    virtual void terceiraOpcao_GotFocus() = 0;
    // The box that shows the chosen location, and the field after the locations.
    virtual ui::TextBox* caixaDeLocal() const = 0;
    virtual QWidget* proximoCampo() const = 0;

    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void posicionaNaTela();
    // Where each control of the window stands, in twips.
    struct Posicao {
        QWidget* controle;
        int esquerda, topo, largura, altura;
    };
    void posiciona(std::initializer_list<Posicao> posicoes);
    // Disables the start for good when the archiver program is not there.
    void verificaArquivador(const QString& programa);
    int mensagem(const QString& texto, int estilo, const QString& titulo);
    int mensagemDeErro(const QString& texto);
    // Runs WinZipIt and ends the program; a failure is shown and the window stays.
    void executaEEncerra(const QString& origem, const QString& arquivo, bool adicionar);
    // Asks whether to try a disk that cannot be read again; true for Retry.
    bool repeteDiscoIlegivel(const QString& pasta);
    // The last question before the work: every other desk must be idle. No
    // closes the window.
    bool confirmaTerminaisParados();
    void mostraListas(bool mostra);
    // Moves the focus to an option and runs its focus handling, also when
    // the window is not the active one.
    void focaOpcao(ui::OptionButton* opcao);
    // Whether a location is reachable: the removable drive is a folder that
    // is there only while the disk is.
    bool unidadePronta(const QString& pasta) const;

    QString pastaBackUpSistema_;
    QString localUnidadeA_;

private:
    void opcaoFocada(QObject* opcao);
    void sobePastas(int indice);

    QString titulo_;
    ui::OptionButton* terceira_ = nullptr;
    int nivelPilha_ = 0;
    QList<int> pilha_;
};
