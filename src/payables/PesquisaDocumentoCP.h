#pragma once

#include "registries/PesquisaBase.h"

#include <memory>

class CaixaDeRegistro;

namespace ui {
class CheckBox;
class CommandButton;
}  // namespace ui

// The pick list of the payable titles, open or settled, of every supplier or
// of one, by due date: the chosen title's number goes into
// CodigoSelecionadoDocumento.
class PesquisaDocumentoCP : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaDocumentoCP(QWidget* parent = nullptr);
    ~PesquisaDocumentoCP() override;

    ui::OptionButton* const OptNConciliado;
    ui::OptionButton* const OptConciliado;
    ui::CheckBox* chkSelecionar;
    ui::Label* LblFornecedor;
    ui::TextBox* TxtFornecedor;
    ui::CommandButton* CmdFornecedor;
    ui::Label* LblDescFornecedor;

    Q_SLOT void chkSelecionar_Click();
    // Reads the titles again under the filters on screen.
    void ListaDocumentos();

protected:
    void Form_Load() override;
    bool listaPronta() override;
    QVariantList parametrosDaConsulta() const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
    QString valorDaLinha(const db::Recordset& rs) const override;
    QString valorDigitado(const QString& texto) const override;

private:
    std::unique_ptr<CaixaDeRegistro> fornecedor_;
};
