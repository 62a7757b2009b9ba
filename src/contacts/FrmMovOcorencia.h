#pragma once

#include "platform/db/Recordset.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/RegistroBase.h"

#include <QDate>
#include <optional>

namespace ui {
class MultiLineTextBox;
}

// The contact register: each conversation with a customer (who was spoken
// to, its kind, what was said, and the next contact to make), one contact a
// customer, kind and day. Opened to settle a scheduled contact of the agenda,
// it saves the answering contact and marks the scheduled one done in the
// same write, then closes.
class FrmMovOcorencia : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmMovOcorencia(QWidget* parent = nullptr);
    ~FrmMovOcorencia() override;

    ui::Label* Label1;
    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
    ui::Label* Label2;
    ui::TextBox* TxtFuncionario;
    ui::Label* Label3;
    ui::TextBox* TxtFalou;
    ui::Label* Label4;
    ui::TextBox* TxtOcorencia;
    ui::CommandButton* CmdAvalia;
    ui::Label* LblDescOcorencia;
    ui::Label* Label5;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdAplicacao;
    ui::Label* Label6;
    ui::MultiLineTextBox* TxtParecerSuperior;
    ui::Label* Label7;
    ui::Label* Label8;
    ui::TextBox* TxtFalar;
    ui::Label* Label9;
    ui::MaskEdBox* TxtData2;

    void AbreTabela();
    void MostraCliente();
    void MostraDados();
    void GravaDados();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;
    Q_SLOT void cmdPesquisa_Click();
    Q_SLOT void CmdAvalia_Click();
    Q_SLOT void CmdAplicacao_Click();

    void TxtCodigo_GotFocus();
    void TxtCodigo_Click();
    void TxtCodigo_KeyPress(int& keyAscii);
    void TxtCodigo_LostFocus();
    void TxtOcorencia_KeyPress(int& keyAscii);
    void TxtOcorencia_LostFocus();
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void TxtData2_KeyPress(int& keyAscii);
    Q_SLOT void TxtParecerSuperior_Change();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void exigeCodigosProprios() override;

private:
    // A contact is named by its customer, its kind and its day.
    struct Chave {
        QString cliente;
        QString ocorrencia;
        QDate data;
        bool operator==(const Chave&) const = default;
    };

    void criaControles();
    ColunasDoRegistro colunas() const;
    // What a stored contact shows over its key: the rows below the key that keep a column.
    ColunasDoRegistro conversa() const;
    void ligaEventos();
    void limpaTela();
    std::optional<Chave> chaveNaTela() const;
    Resposta procuraContato(const Chave& chave);
    Resposta procuraCliente(const QString& codigo);
    // The customer in the box with its zeros, sought, and his name shown when found.
    Resposta leCliente();
    // A customer or kind left in its box unread (another desk held the file)
    // is read now, as leaving the box reads it; false, once told, while the
    // file is still held.
    bool leCodigosGuardados();
    // The customer typed or picked: shown, and the entry goes on with who was spoken to.
    void tomaCliente(const QString& codigo, const QString& recusa);
    Resposta tomaTipo(const QString& codigo);
    void escolheTipo();
    void escolheData(const QString& recusa);
    void mostraContato();
    void preencheLinha(db::Recordset& rs, bool linhaNova) const;
    // Marks the scheduled contact this window was opened for as done.
    void baixaAgendamento();
    // The next step after a next-contact date: saving or changing.
    void focaComando();

    db::Recordset clientes_;
    db::Recordset tipos_;
    db::Recordset ocorrencias_;
    // The key on screen is still the contact's shown.
    bool mostraAinda() const;
    std::optional<Chave> mostrado_;
    // The contact on screen as it was read: a change or delete finds it so
    // or stores nothing.
    LinhaMostrada linha_;
    // The scheduled contact to settle, as the agenda handed it over on opening.
    std::optional<Chave> agendado_;
};
