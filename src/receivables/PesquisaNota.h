#pragma once

#include "receivables/LinhasDeNota.h"
#include "receivables/ListaDeNotas.h"

#include <QStringList>

#include <vector>

class PesquisaNotaSelecionada;

// The open notes of the customer in CodigoSelecionadoCliente, oldest due date
// first. Several lines may be picked; confirming sets CodigoSelecionadoNota to
// "Selecionou" and leaves the picked lines readable while the window is
// hidden (when its opener set Descarrega to False).
class PesquisaNota : public ListaDeNotas {
    Q_OBJECT
public:
    explicit PesquisaNota(QWidget* parent = nullptr);
    ~PesquisaNota() override;

    // True: leave out the notes already in `selecionadas`. Back to False after loading.
    bool VerificaSelecao = false;
    // True: closing unloads the window; False: it only hides it.
    bool Descarrega = true;
    // The settlement's picked notes, consulted when VerificaSelecao is True.
    PesquisaNotaSelecionada* selecionadas = nullptr;

    // The codes of the picked lines, in list order.
    QStringList notasEscolhidas() const;

    Q_SLOT void LstDados_DblClick();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    std::vector<NotaEmAberto> notas_;
};
