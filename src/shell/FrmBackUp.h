#pragma once

#include "shell/JanelaDeBackUp.h"

class QDate;

// The name proposed for the day's archive in a folder: the date
// "dd-mm-yyyy", or the date, "-" and a counter from 2 to 100 when archives of
// the lower names are there; the 100th name when all of them are.
QString ProximoNomeDeBackUp(const QString& pasta, const QDate& dia);
// Whether a typed archive name is one file name: no path separator, "|",
// double quote or control character.
bool NomeDeBackUpValido(const QString& nome);

// Backup of the database: the open database copied into a zip archive named
// after the date, in the system backup folder, on the removable drive or in a
// chosen folder; the program ends once the archive is written.
class FrmBackUp : public JanelaDeBackUp {
    Q_OBJECT
public:
    explicit FrmBackUp(QWidget* parent = nullptr);
    ~FrmBackUp() override;

    ui::OptionButton* OptOutro;
    ui::TextBox* TxtNomeBck;
    ui::Label* LblNomeBck;

    void OptSis_GotFocus() override;
    void OptA_GotFocus() override;
    void OptOutro_GotFocus();
    void DirList_Change() override;
    Q_SLOT void TxtDestino_Change();
    Q_SLOT void TxtNomeBck_KeyPress(int& keyAscii);
    Q_SLOT void CmdIniciar_Click();

protected:
    void Form_Load() override;
    void terceiraOpcao_GotFocus() override { OptOutro_GotFocus(); }
    ui::TextBox* caixaDeLocal() const override;
    QWidget* proximoCampo() const override;

private:
    void criaControles();
    void LocalizaBancoDados(const QString& pasta);
    void propoeNome();
    bool destinoPronto();
    void IniciaBackUp();
};
