#pragma once

#include "transport/JanelaDeTransporte.h"

namespace ui {
class Label;
class ListBox;
class OptionButton;
}  // namespace ui

// The stored freight quotes, by number or by customer, with the items of the
// quote clicked; its number goes back to the worksheet.
class FrmMostraOrcamento : public JanelaDeTransporte {
    Q_OBJECT
public:
    explicit FrmMostraOrcamento(QWidget* parent = nullptr);
    ~FrmMostraOrcamento() override;

    ui::ListBox* LstDados;
    ui::ListBox* LstDados2;
    ui::OptionButton* Option1;
    ui::OptionButton* Option2;
    ui::Label* Mensagem;

    void ListaPorNumero();
    void ListaPorCliente();
    // The items of the quote chosen, read whole before the list shows them:
    // a read cut short leaves the items shown. Whether they were read.
    bool ListaItens();
    Q_SLOT void LstDados_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void lista(const QString& ordem, ui::OptionButton* opcao);
    void voltaAPlanilha();

    // The option the list shows the quotes by.
    ui::OptionButton* listadaPor_ = nullptr;
};
