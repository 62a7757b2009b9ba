#pragma once

#include "payables/LancamentoCP.h"

#include <memory>

namespace db {
class Database;
}
struct NotaAPagar;

// The direct payables entry: a supplier's bill that a closed maintenance note
// or a stock entry hands over (document, supplier, issue date, amount) is
// completed and saved as one payable title with its supplier-ledger row, or
// split by the instalment grid; the window then offers the customer-ledger
// entry and stays open for the next bill.
class FrmLancCPDireto : public LancamentoCP {
    Q_OBJECT
public:
    explicit FrmLancCPDireto(QWidget* parent = nullptr);
    ~FrmLancCPDireto() override;

    bool AbreTabela();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    // Encontrado, after saying so, when another title holds this supplier's
    // document: the save is disabled (an open title) or hidden (a settled
    // one); SemResposta, once told, when the file could not be read.
    Resposta ChecaDocumento();

    void CmdGravar_Click() override;
    // A bill is only ever added here: those buttons stay hidden.
    void CmdAlterar_Click() override {}
    void CmdExcluir_Click() override {}

    Q_SLOT void TxtControle_GotFocus();
    Q_SLOT void TxtControle_KeyPress(int& keyAscii);
    Q_SLOT void TxtControle_LostFocus();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

protected:
    ColunasDoRegistro colunas() const override;
    // Past the amount: the save while it can be pressed, else the close button.
    void aposValor() override;

private:
    QMetaObject::Connection aoDeixarUmaCaixa_;
    void criaCampos();
    void criaCaixasDeRegistro();
    void ligaCampos();
    void recebeNota();
    // The number in the control box checked against the stored titles: the
    // save is enabled for a free number, stays disabled for an open title and
    // is hidden for a settled one.
    void confereControle();
    // The refusal of a document stored already; a settled title hides the save.
    void avisaDocumentoCadastrado(bool baixado);
    // Inside the write of one title or of its instalments: false when a title
    // holds the bill now, whole or split, or when the note handed over no
    // longer totals what was shown (remembered for avisaRecusa).
    bool confereNaEscrita(const db::Database& banco) override;
    // Why the note handed over can no longer be stored as shown; empty while it can.
    QString notaMudada(const db::Database& banco) const;
    void avisaRecusa() override;
    bool ValidaTitulo();
    void GravaDados(db::Recordset& rs) const;
    // The title and its ledger row, in one write, under `proposto` (the
    // number this window proposed; none: the next free one) or the next free
    // number when another desk took it; false when not stored.
    bool GravaTitulo(const QString& proposto);
    void ofereceFichaDeCliente();

    // Whether the title found by the last check inside a write is settled.
    bool documentoBaixado_ = false;
    // Why the last check inside a write refused the note handed over; empty
    // when it refused a document stored already.
    QString notaRecusada_;
    // The bill handed over by its note, until the window is cleared.
    std::unique_ptr<NotaAPagar> notaEntregue_;
};
