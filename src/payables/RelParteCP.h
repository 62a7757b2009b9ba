#pragma once

#include "payables/RelTituloCP.h"

#include <memory>

class CaixaDeRegistro;
namespace ui {
class OptionButton;
class TextBox;
}  // namespace ui

// A printed payables report of one company, supplier or account group, or of
// all of them: the choice above the period, the code box with its lookup and
// the description beside it, each report saying how its box and its options
// answer the keys.
class RelParteCP : public RelTituloCP {
    Q_OBJECT
public:
    explicit RelParteCP(relcp::Relatorio relatorio, QWidget* parent = nullptr);
    ~RelParteCP() override;

    ui::OptionButton* OptTodos;
    ui::OptionButton* OptSelecionar;
    ui::Label* Label10;
    ui::TextBox* caixaDoCodigo;  // TxtEmpresa, TxtFornecedor, TxTGrupo
    ui::CommandButton* CmdPesquisa1;
    ui::Label* descricaoDoCodigo;  // LblDescEmpresa, LblDescFornecedor, LblDescGrupo

    relcp::Escolha escolha() const override;
    void LimpaCampos() override;

protected:
    void abreTabelas() override;
    QWidget* primeiroCampo() const override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaCaixa();
    void mostraParte(bool uma);
    void enterDepoisDeSair(int& keyAscii);

    const relcp::Parte& parte_;
    std::unique_ptr<CaixaDeRegistro> registro_;
};
