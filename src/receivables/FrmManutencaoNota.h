#pragma once

#include "core/Resposta.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "registries/LinhaMostrada.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>

namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class ListBox;
class MaskEdBox;
class TextBox;
}  // namespace ui

// One customer's receivable notes and their settlements: the due date of a
// note nothing has paid yet moves, a note's settlements are previewed, and
// settlements are reversed, all of the selected ones in one transaction,
// giving the notes back their amounts and removing what the settlements
// posted.
class FrmManutencaoNota : public ui::Form {
    Q_OBJECT
public:
    // The customer's notes as read: the lines of the notes list, and each
    // note as it was shown, by the code its line starts with.
    struct NotasLidas {
        QStringList linhas;
        std::map<QString, LinhaMostrada> mostradas;
    };

    explicit FrmManutencaoNota(QWidget* parent = nullptr);
    ~FrmManutencaoNota() override;

    ui::Label* LblCliente;
    ui::TextBox* TxtCliente;
    ui::CommandButton* CmdCliente;
    ui::CompletingTextBox* TxtDescCliente;
    std::array<ui::Label*, 2> LblTitulo{};
    ui::ListBox* LstNotas;
    ui::ListBox* LstBaixas;
    ui::CommandButton* CmdAlterar;
    ui::Label* LblData;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdData;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* CmdExtornar;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;
    ui::Label* Mensagem;

    bool AbreTabela();
    void ListaNotas();
    void ListaBaixas();
    void LimpaCampos();
    void LimpaCamposFoco();
    void AtivaCampos(bool ativa);
    // The customer's notes as the reversal left them, read before its commit;
    // none when it reversed nothing (after its message).
    std::optional<NotasLidas> ExtornarBaixasSelecionadas();
    bool ExtornarContasPagar(const QString& codigo);

    Q_SLOT void TxtCliente_KeyPress(int& keyAscii);
    Q_SLOT void TxtCliente_Change();
    Q_SLOT void TxtCliente_LostFocus();
    Q_SLOT void CmdCliente_Click();
    Q_SLOT void TxtDescCliente_KeyPress(int& keyAscii);
    Q_SLOT void TxtDescCliente_LostFocus();
    Q_SLOT void LstNotas_Click();
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void CmdAlterar_Click();
    Q_SLOT void CmdData_Click();
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void CmdExtornar_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdFechar_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaControles();
    void ligaEventos();
    Resposta procuraCliente(const QString& indice, const QString& valor);
    Resposta procuraClienteDaCaixa();
    void clienteEncontrado();
    Resposta procuraPeloNome();
    void escondeData();
    bool mantemData(const QString& nota);
    void mensagem(const QString& texto, int estilo, bool bipa = false);
    QString notaSelecionada() const;
    // The note's settlements as the reversal finds them, each part one text
    // (RetratoDasLinhas): what the list shows of them with their whole rows
    // and items, and apart the customer's ledger rows and the cash-book rows
    // they name, which the reversal deletes.
    struct RetratoDasBaixas {
        QString baixas;
        QString lancamentosCliente;
        QString lancamentosCaixa;
    };
    QString retratoDasBaixas(const db::Database& banco) const;
    QString retratoDosLancamentosCliente(const db::Database& banco) const;
    QString retratoDosLancamentosCaixa(const db::Database& banco) const;
    // The customer's notes, as the notes list shows them.
    NotasLidas linhasDasNotas(const db::Database& banco) const;
    void mostraNotas(NotasLidas notas);
    // The due date of the note shown under `nota` moved inside one write,
    // while the note is stored as shown and nothing has settled it. `linha`,
    // the note's line in the list, becomes the line of the note as stored.
    enum class MudancaDeVencimento { Feita, Baixada, Excluida, Alterada };
    MudancaDeVencimento mudaVencimento(const QString& nota, const QDate& vencimento, QString& linha);

    db::Recordset TabelaNota;
    db::Recordset TabelaNotaBaixa;
    db::Recordset TabelaClientes;
    db::Recordset TabelaLancCliente;
    // The customer whose notes are listed.
    QString clienteListado_;
    // The notes listed, as they were read.
    std::map<QString, LinhaMostrada> notasMostradas_;
    // The settlements listed of the note selected, as they were read: the
    // reversal acts only on them so.
    RetratoDasBaixas baixasMostradas_;
};
