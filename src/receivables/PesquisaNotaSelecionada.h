#pragma once

#include "platform/db/Recordset.h"
#include "receivables/LinhasDeNota.h"
#include "receivables/ListaDeNotas.h"

#include <vector>

// The notes picked for the settlement being prepared, with their totals. It
// stays loaded, hidden, while the settlement works on one selection: closing
// it while it holds notes only hides it, unless Descarrega says to discard it.
class PesquisaNotaSelecionada : public ListaDeNotas {
    Q_OBJECT
public:
    explicit PesquisaNotaSelecionada(QWidget* parent = nullptr);
    ~PesquisaNotaSelecionada() override;

    ui::CommandButton* CmdRetirarNota;

    // Adds the note unless it is listed already or not stored.
    void InsereNota(const QString& nota);
    bool NotaEstaInserida(const QString& nota);
    void RetiraNota(const QString& nota);
    // Reads every picked note again: one no longer open leaves the list, the
    // others show what is stored now. True when anything differed.
    bool ReleNotas();
    bool Descarrega = false;

    // Where every change of the totals is written.
    void setReceptorTotais(ReceptorTotaisNotas* receptor) { receptor_ = receptor; }
    // The picked notes, in the order of the lines.
    const std::vector<NotaEmAberto>& notas() const { return notas_; }

    Q_SLOT void CmdRetirarNota_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void abreNotas();
    void acrescenta(const NotaEmAberto& nota);
    void atualizaTotais();

    db::Recordset tabelaNota_;
    std::vector<NotaEmAberto> notas_;
    Currency totalValor_;
    Currency totalJuros_;
    Currency totalGeral_;
    ReceptorTotaisNotas* receptor_ = nullptr;
};
