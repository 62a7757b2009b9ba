#pragma once

#include "shell/JanelaDeBackUp.h"

class ListaDeArquivos;

// Restore of a backup: the user picks a folder of archives (the system backup
// folder, the removable drive or a chosen folder) and one archive there; its
// database takes the place of the open one and the program ends.
class FrmBackUp2 : public JanelaDeBackUp {
    Q_OBJECT
public:
    explicit FrmBackUp2(QWidget* parent = nullptr);
    ~FrmBackUp2() override;

    ui::OptionButton* OptE;
    ListaDeArquivos* LstBackUp;
    ui::Label* Label1;
    ui::Label* LblNomeBck;

    void OptSis_GotFocus() override;
    void OptA_GotFocus() override;
    void OptE_GotFocus();
    void DirList_Change() override;
    Q_SLOT void CmdIniciar_Click();

protected:
    // The import window is this window under another name and title.
    FrmBackUp2(const QString& nome, const QString& legenda, const QString& titulo, QWidget* parent);

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void terceiraOpcao_GotFocus() override { OptE_GotFocus(); }
    ui::TextBox* caixaDeLocal() const override;
    QWidget* proximoCampo() const override;

private:
    void criaControles();
    void LocalizaBancoDados(const QString& pasta);
    void ListaBackUps(const QString& pasta);
    void selecionaOrigem(ui::OptionButton* opcao, const QString& pasta);
    void IniciaRestauro();
};
