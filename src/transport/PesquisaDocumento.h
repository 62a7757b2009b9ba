#pragma once

#include "core/Session.h"
#include "registries/PesquisaBase.h"

// What sets one transport document's pick list apart from another's.
struct DocumentoDaPesquisa {
    QString nome;    // "PesquisaConhecimento"
    QString tabela;  // "Conhecimento"
    QString indice;  // the number's index
    QString campoNumero;
    int digitos = 0;  // the number's width
    QString Session::*variavel = nullptr;
    QString dicaJanela;
    QString tituloNumero;  // the number column's heading
    QString rotuloOrigem;  // "Remetente....: " with the field it shows
    QString campoOrigem;
    QString rotuloDestino;
    QString campoDestino;
};

// The layout every transport document's pick list shares, its column
// headings at that height and the list under them.
ConfiguracaoPesquisa ConfiguracaoDoDocumento(const DocumentoDaPesquisa& documento, int topoDosTitulos);
// The four lines a document shows: the number with its settled flag and
// date, where the load comes from, where it goes, and a separator.
QStringList LinhasDoDocumento(const db::Recordset& rs, const DocumentoDaPesquisa& documento);

// The pick list of a transport document, four lines to a document in number
// order: the number with its settled flag and date, where the load comes
// from, where it goes and a separator. The options show the open documents,
// all that are not cancelled, or the settled ones; any line of a document
// hands back its number.
class PesquisaDocumento : public PesquisaBase {
    Q_OBJECT
public:
    ~PesquisaDocumento() override;

    ui::OptionButton* const OptNConciliado;
    ui::OptionButton* const OptGeral;
    ui::OptionButton* const OptConciliado;

protected:
    PesquisaDocumento(const DocumentoDaPesquisa& documento, QWidget* parent);

    bool listaLinha(const db::Recordset& rs) const override;
    QStringList linhasDoRegistro(const db::Recordset& rs) const override;
    QString valorDigitado(const QString& texto) const override;

private:
    DocumentoDaPesquisa documento_;
};
