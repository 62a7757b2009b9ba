/*
 * Builds each document lookup of a table and compares its object name, and the captions and hints
 * of the listed controls, with the words expected. The table holds factories rather than windows;
 * the test calls one, finds each control by name among the window's headings and options, and
 * reads its caption according to its kind. The database and the scripted desktop are set up before
 * the first window and outlive them all.
 */
#include "BancoDeTeste.h"

#include "banking/PesquisaDocumentoBancario.h"
#include "cheques/PesquisaDocumentoG.h"
#include "payables/PesquisaDocumentoCP.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "receivables/PesquisaDocumentoFatura.h"
#include "transport/PesquisaCartaFrete.h"
#include "transport/PesquisaConhecimento.h"
#include "transport/PesquisaOC.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Hints shared by several lookups, compared character for character: a rewording in one window
// alone fails that window's row.
const char* const Numero = "Esta coluna informa o nº do documento.";
const char* const Baixado = "Esta coluna informa se o documento já foi baixado ou conciliado.";
const char* const Processamento = "Esta coluna informa a data de processamento do documento.";
const char* const Vencimento = "Esta coluna informa a data de vencimento do documento.";
const char* const Valor = "Esta coluna informa o valor do documento.";
const char* const Procedencia =
    "Esta coluna informa se o doc. foi digitado no conta corrente 'CC' ou contas a pagar 'CP'.";

// A control of a lookup: its caption and its hint, as the user sees them.
struct Controle {
    // The control's object name, matched exactly, capitals included.
    const char* nome;
    const char* texto;
    const char* dica;
};

// One row of the table. `janela` is the object name expected, which may differ from the class:
// PesquisaDocumentoBancario must answer to "PesquisaDocumento". Only the controls listed are
// compared.
struct Pesquisa {
    const char* janela;
    std::function<std::unique_ptr<PesquisaBase>()> cria;
    std::vector<Controle> controles;
};

// Fits a window derived from PesquisaBase that can be made without arguments; one that needs them,
// as PesquisaConhecimentoFatura does, has its own lambda in the table.
template <typename Janela>
std::function<std::unique_ptr<PesquisaBase>()> fabrica() {
    return [] { return std::make_unique<Janela>(); };
}

const std::vector<Pesquisa>& pesquisas() {
    // Built once, at the first call. No window is made here: each call of `cria` makes a new one,
    // owned by the caller.
    static const std::vector<Pesquisa> todas = {
        {"PesquisaConhecimento", fabrica<PesquisaConhecimento>(),
         {{"Label8", "Conhecimento", Numero}, {"Label3", "Baixado", Baixado}, {"Label1", "Data", Processamento},
          {"OptNConciliado", "Em Aberto", "Seleciona todos os registros que não foram baixados."},
          {"OptConciliado", "Baixadas", "Seleciona todos os registros que já foram baixados."}}},
        {"PesquisaOC", fabrica<PesquisaOC>(),
         {{"Label8", "Ordem Carreg", Numero}, {"Label3", "Baixado", Baixado}, {"Label1", "Data", Processamento}}},
        {"PesquisaConhecimentoFatura", [] { return std::make_unique<PesquisaConhecimentoFatura>(true, "00001"); },
         {{"Label8", "Conhecimento", Numero},
          {"Label3", "Baixado", Baixado},
          {"Label1", "Data", Processamento},
          {"Label2", "Peso", ""}}},
        {"PesquisaDocumento", fabrica<PesquisaDocumentoBancario>(),
         {{"Label8", "Nº Documento", Numero},
          {"Label1", "Data Proces.", Processamento},
          {"Label2", "Data Venc.", Vencimento},
          {"Label3", "Baixado", Baixado},
          {"Label4", "Valor", Valor},
          {"Label5", "Proced.", Procedencia},
          {"OptNConciliado", "Documentos não Conciliados", "Seleciona todos os registros que não foram conciliados."},
          {"OptConciliado", "Documentos Conciliados", "Seleciona todos os registros que já foram conciliados."}}},
        {"PesquisaDocumentoG", fabrica<PesquisaDocumentoG>(),
         {{"Label6", "Histórico", ""},
          {"Label8", "Nº Documento", Numero},
          {"Label2", "Data Venc.", Vencimento},
          {"Label5", "Proced.", Procedencia},
          {"OptNConciliado", "Documentos não Conciliados", "Seleciona todos os registros que não foram conciliados."},
          {"OptGeral", "Geral", "Seleciona todos os registros."}}},
        {"PesquisaDocumentoCP", fabrica<PesquisaDocumentoCP>(),
         {{"Lbl0", "Ctrl", ""},
          {"Lbl4", "Valor", ""},
          {"OptNConciliado", "Documentos em Aberto", "Seleciona todos os registros que não foram conciliados."}}},
    };
    return todas;
}

// A heading over the list or an option above it, by its name (the lookup's
// own "Label1", its hint line, is neither).
const QWidget* achaControle(const PesquisaBase& janela, const QString& nome) {
    // Headings are searched before options, so a name present in both would give the heading. The
    // pointer returned belongs to the window and is good only while that window lives.
    for (const ui::Label* titulo : janela.Titulos)
        if (titulo->objectName() == nome) return titulo;
    for (const ui::OptionButton* opcao : janela.Filtros)
        if (opcao->objectName() == nome) return opcao;
    return nullptr;
}

}  // namespace

// Every document lookup names its headings and options in its own words,
// each with the hint of what it shows.
TEST(PesquisaDeDocumentos, EachLookupShowsItsHeadingsAndOptionsWithTheirHints) {
    BancoDeTeste teste;
    teste.banco();
    ui::ScriptedDesktop mesa;
    for (const Pesquisa& p : pesquisas()) {
        // Destroyed at the end of each turn, so the lookups are examined one at a time.
        const std::unique_ptr<PesquisaBase> janela = p.cria();
        EXPECT_EQ(janela->objectName(), QString::fromLatin1(p.janela));
        EXPECT_NE(janela->findChild<QWidget*>(QStringLiteral("LstDocumento")), nullptr) << p.janela;
        for (const Controle& c : p.controles) {
            const QWidget* controle = achaControle(*janela, QString::fromLatin1(c.nome));
            // The control is dereferenced below, so a missing one ends the whole test here, while
            // the other checks let it go on to the next control.
            ASSERT_NE(controle, nullptr) << p.janela << ' ' << c.nome;
            const auto* rotulo = qobject_cast<const ui::Label*>(controle);
            // The cast is unchecked and relies on `achaControle` returning nothing but labels and
            // option buttons. "OptConciliado" is no label, so `rotulo` is null and the text is
            // read from the button. A third kind of control added to that search needs its own
            // branch here.
            const QString texto = rotulo ? rotulo->text() : static_cast<const ui::OptionButton*>(controle)->text();
            EXPECT_EQ(texto, QString::fromUtf8(c.texto)) << p.janela << ' ' << c.nome;
            // The texts go through fromUtf8 because they hold accented letters and signs such as
            // "nº", which a Latin-1 reading would garble; the object names above are plain ASCII.
            EXPECT_EQ(ui::hint(*controle), QString::fromUtf8(c.dica)) << p.janela << ' ' << c.nome;
        }
    }
}
