/*
 * Builds the registry entries for the supplier, vehicle and history of a note, and ties the boxes
 * of the note's header to them and to one another. A window creates its controls first, then calls
 * ligaCabecalho, which hands the code boxes, name boxes and lookup buttons to CaixasLigadas and
 * returns the resulting objects for the window to adjust further. From then on the boxes
 * themselves hold the header: cabecalhoDigitado gathers it from them for a save, and the two
 * column lists describe them for clearing and tab order.
 */
#include "fleet/CaixasDaNota.h"

#include "core/Formatacao.h"
#include "core/Session.h"
#include "fleet/NotaDeManutencao.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ControlesDaJanela.h"
#include "core/SoPorNome.h"

#include <tuple>

namespace {

// A registry entry known by its code, whose messages name it.
struct EntradaPeloCodigo {
    SoPorNome porNome{};
    QString tabela;
    QString indiceCodigo;
    QString indiceNome;
    QString campoNome;
    int largura;
    QString pesquisa;
    QString cadastro;
    // Says which text of Session is meant without pointing into a particular Session object; both
    // halves of the entry receive the same one.
    QString Session::*variavel;
    QString singular;  // "fornecedor"
    QString plural;    // "fornecedores"
};

// Fills the code half and the name half from one description, so they agree on table, width,
// lookup and registration window. The nouns go into fixed masculine sentences: "fornecedor" gives
// "Este fornecedor não está cadastrado.", so a feminine noun would need texts of its own.
EntradaDeRegistro entradaPeloCodigo(const EntradaPeloCodigo& e) {
    const QString naoCadastrado = QStringLiteral("Atenção!!! Este %1 não está cadastrado.").arg(e.singular);
    const QString semNome = QStringLiteral("Atenção!!! Não existe %1 cadastrado com este nome.").arg(e.singular);
    const QString cadastrar = QStringLiteral(" Deseja cadastrar?");
    EntradaDeRegistro entrada;
    entrada.codigo = {.tabela = e.tabela, .indice = e.indiceCodigo, .campo = e.campoNome, .largura = e.largura,
                      .pesquisa = e.pesquisa, .variavel = e.variavel, .cadastro = e.cadastro,
                      .pergunta = naoCadastrado + cadastrar, .recusa = naoCadastrado,
                      .dicaCaixa = QStringLiteral("Digite aqui o código do %1.").arg(e.singular),
                      .dicaBotao = QStringLiteral("Abre uma tela de consulta de %1 cadastrados.").arg(e.plural)};
    // The name has its own index, while indiceChave repeats the code's index for the Codigo field.
    entrada.nome = {.tabela = e.tabela, .indiceNome = e.indiceNome, .campoNome = e.campoNome,
                    .indiceChave = e.indiceCodigo, .campoChave = QStringLiteral("Codigo"), .largura = e.largura,
                    .pesquisa = e.pesquisa, .cadastro = e.cadastro, .variavel = e.variavel,
                    .pergunta = semNome + cadastrar, .recusa = semNome,
                    .dica = QStringLiteral("Digite aqui o nome do %1 ou pressione <Enter> para consultar.")
                                .arg(e.singular)};
    entrada.codigo.esvaziaAposUso = true;
    return entrada;
}

// The note's code boxes leave no code behind once it is sought: a later
// caller finds no stale one.
EntradaDeRegistro VeiculoDaNota() {
    // The flag is set on a local entry, so a window that takes EntradaDoVeiculo directly keeps
    // that entry's own setting.
    EntradaDeRegistro veiculo = EntradaDoVeiculo();
    veiculo.codigo.esvaziaAposUso = true;
    return veiculo;
}

}  // namespace

EntradaDeRegistro FornecedorDaNota() {
    EntradaDeRegistro fornecedor = entradaPeloCodigo(
        {.tabela = QStringLiteral("Fornecedores"), .indiceCodigo = QStringLiteral("Fornecedor1"),
         .indiceNome = QStringLiteral("Fornecedor3"), .campoNome = QStringLiteral("Fantasia"), .largura = 5,
         .pesquisa = QStringLiteral("PesquisaFornecedor"), .cadastro = QStringLiteral("FrmFornecedor"),
         .variavel = &Session::CodigoSelecionadoFornecedor, .singular = QStringLiteral("fornecedor"),
         .plural = QStringLiteral("fornecedores")});
    // The supplier is the first box typed: ligaCabecalho gives it no anterior, unlike the vehicle
    // and the history.
    fornecedor.codigo.botaoSemAnterior = true;
    return fornecedor;
}

EntradaDeRegistro HistoricoDaNota() {
    EntradaDeRegistro historico = entradaPeloCodigo(
        {.tabela = QStringLiteral("Historico"), .indiceCodigo = QStringLiteral("Historico1"),
         .indiceNome = QStringLiteral("Historico2"), .campoNome = QStringLiteral("Descricao"), .largura = 3,
         .pesquisa = QStringLiteral("PesquisaHistorico"), .cadastro = QStringLiteral("FrmHistorico"),
         .variavel = &Session::CodigoSelecionadoHistorico, .singular = QStringLiteral("histórico"),
         .plural = QStringLiteral("históricos")});
    historico.codigo.bipaNaRecusa = true;
    historico.codigo.letraEsvazia = true;
    return historico;
}

// The header's controls must exist before this call, and the header must outlive the links made
// here, because the vehicle's condition holds this.
CabecalhoDaJanela::Caixas CabecalhoDaJanela::ligaCabecalho(CaixasLigadas& caixas, const Ajustes& ajustes) {
    Caixas c;
    std::tie(c.fornecedor, c.nomeFornecedor) = caixas.liga(TxtFornecedor, TxtDescFornecedor, CmdFornecedor, FornecedorDaNota());
    c.fornecedor->proximas = {TxtDocumento};
    c.nomeFornecedor->proxima = TxtDocumento;
    // A registration made from the name returns to the supplier's code box; for the vehicle and
    // the history it goes on to the same box as a name that was found.
    c.nomeFornecedor->aposCadastro = TxtFornecedor;

    std::tie(c.veiculo, c.nomeVeiculo) = caixas.liga(TxtVeiculo, TxtDescVeiculo, CmdVeiculo, VeiculoDaNota());
    c.veiculo->anterior = TxtData;
    // A masked box has an empty text of its own, so the date is compared with that rather than
    // tested with isEmpty().
    c.veiculo->anteriorVazia = [this] { return TxtData->text() == TxtData->emptyText(); };
    c.veiculo->proximas = {TxtKilometragem};
    c.nomeVeiculo->guarda = TxtData;
    c.nomeVeiculo->proxima = c.nomeVeiculo->aposCadastro = TxtKilometragem;

    std::tie(c.historico, c.nomeHistorico) = caixas.liga(TxtHistorico, TxtDescHistorico, CmdHistorico, HistoricoDaNota());
    ui::TextBox* espera = ajustes.historicoEsperaPor ? ajustes.historicoEsperaPor : TxtVeiculo;
    c.historico->anterior = TxtVeiculo;
    // The box is captured by value, since espera is a local that is gone when the button is
    // pressed. In the fuelling window this is the odometer box, while the history's code box still
    // follows the plate.
    c.historico->botaoEsperaPor = [espera]() -> QWidget* { return espera->text().isEmpty() ? espera : nullptr; };
    c.historico->proximas = {ajustes.aposHistorico};
    c.historico->proximasDoBotao = {TxtData};
    c.nomeHistorico->guarda = espera;
    c.nomeHistorico->proxima = c.nomeHistorico->aposCadastro = ajustes.aposHistorico;

    // textChanged also fires when code sets the supplier, so anything that fills both boxes must
    // set the supplier first or lose the document.
    QObject::connect(TxtFornecedor, &QLineEdit::textChanged, TxtDocumento, [documento = TxtDocumento] {
        if (!documento->text().isEmpty()) documento->clear();
    });
    // These calls give the forward path and the box that must come before. A box added to the
    // header needs its place in both.
    LigaData(*TxtData, TxtVeiculo);
    LigaKilometragem(*TxtKilometragem, TxtHistorico);
    ExigeAnterior(*TxtDocumento, TxtFornecedor);
    ExigeAnterior(*TxtData, TxtDocumento);
    ExigeAnterior(*TxtKilometragem, TxtVeiculo);
    EnterVaiPara(*TxtDocumento, TxtData, true);
    return c;
}

CabecalhoDaNota CabecalhoDaJanela::cabecalhoDigitado() const {
    CabecalhoDaNota c;
    c.fornecedor = CodigoDaCaixa(*TxtFornecedor);
    c.descFornecedor = TxtDescFornecedor->text();
    c.documento = TxtDocumento->text();
    c.data = DataOuNulo(TxtData->text()).toDate();
    c.veiculo = CodigoDaCaixa(*TxtVeiculo);
    c.descVeiculo = TxtDescVeiculo->text();
    // raw() counts in units of 1/Scale, so the division returns whole kilometres: 123456 typed
    // gives 123456. A text that does not parse leaves the field at its default.
    if (const auto km = Currency::parse(TxtKilometragem->text())) c.kilometragem = km->raw() / Currency::Scale;
    c.historico = CodigoDaCaixa(*TxtHistorico);
    c.descHistorico = TxtDescHistorico->text();
    return c;
}

ColunasDoRegistro CabecalhoDaJanela::chaveDaNota() const {
    return {
        colunaDe::texto(nullptr, TxtFornecedor),
        colunaDe::avulsa(TxtDescFornecedor),
        colunaDe::texto(nullptr, TxtDocumento),
    };
}

ColunasDoRegistro CabecalhoDaJanela::restoDoCabecalho() const {
    return {
        colunaDe::data(nullptr, TxtData),
        colunaDe::texto(nullptr, TxtVeiculo),
        colunaDe::avulsa(TxtDescVeiculo),
        colunaDe::texto(nullptr, TxtKilometragem),
        colunaDe::texto(nullptr, TxtHistorico),
        colunaDe::avulsa(TxtDescHistorico),
    };
}

void CabecalhoDaJanela::ordenaTabulacao(const std::vector<QWidget*>& ordem) {
    ui::chainTabOrder(ordem);
    // With Qt::NoFocus a click does not take the focus either, so the box being typed in keeps it
    // while a button is pressed.
    for (QWidget* botao : std::initializer_list<QWidget*>{CmdFornecedor, CmdVeiculo, CmdHistorico, CmdData})
        botao->setFocusPolicy(Qt::NoFocus);
}
