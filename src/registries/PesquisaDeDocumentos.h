#pragma once

#include "registries/PesquisaBase.h"

// The look every lookup of documents shares: the list "LstDocumento" in a
// fixed-pitch 9.75-point font, its hints, and the back button "cmdVoltar".
ConfiguracaoPesquisa ConfiguracaoDeDocumentos(const QString& nome, const QString& tabela);

// The columns a document's line may show, each heading with its own hint.
enum class ColunaDoDocumento { Numero, Baixado, Processamento, Vencimento, Valor, Procedencia };
// A heading 255 twips high over one of those columns.
TituloPesquisa TituloDoDocumento(ColunaDoDocumento coluna, const QString& nome, const QString& texto, int esquerda,
                                 int topo, int largura);

// What sets one four-line document list apart from another's.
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
    // The number shown and handed back with leading zeros to its width;
    // otherwise as stored.
    bool numeroComZeros = false;
    // The weight shown after the date, under a "Peso" heading; empty: none.
    QString campoPeso;
};

// The layout every four-line document list shares, its column headings at
// that height and the list under them.
ConfiguracaoPesquisa ConfiguracaoDoDocumento(const DocumentoDaPesquisa& documento, int topoDosTitulos);
// The four lines a document shows: the number with its settled flag, date
// and weight, where the load comes from, where it goes, and a separator.
QStringList LinhasDoDocumento(const db::Recordset& rs, const DocumentoDaPesquisa& documento);

// A lookup of documents chosen by the state a field of theirs holds: "N"
// open, "S" settled; the options above the list choose which.
class PesquisaPorSituacao : public PesquisaBase {
    Q_OBJECT
public:
    // The options, in this order: the open documents, all of them, the settled ones.
    enum Situacao { EmAberto, Todos, Baixados };

    ~PesquisaPorSituacao() override;

    ui::OptionButton* const OptNConciliado;
    ui::OptionButton* const OptGeral;
    ui::OptionButton* const OptConciliado;

protected:
    // The configuration's three options stand in the order of Situacao.
    PesquisaPorSituacao(ConfiguracaoPesquisa configuracao, QString campoDaSituacao, QWidget* parent);

    bool listaLinha(const db::Recordset& rs) const override;

private:
    QString campoDaSituacao_;
};
