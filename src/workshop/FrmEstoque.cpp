/*
 * Keeps the stock record of one product, found by its code, for the clerk to create, change or
 * delete. A code typed, picked in a search or left in the session is looked up in TabelaEstoque
 * first and in TabelaProduto second, and that decides whether the window holds an existing record
 * or a new one. The column lists below drive showing, clearing, writing and tab order alike, so
 * moving a box between lists changes several of these together. What was put on screen is
 * remembered, and a change or delete is checked against it before anything is stored. Finished
 * operations end in encerra, which returns the window to the code box.
 */
#include "workshop/FrmEstoque.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/EventosDaCaixa.h"
#include "registries/Numeracao.h"
#include "workshop/CaixaDeNumero.h"

namespace {

constexpr int LarguraCodigo = 8;

// An empty quantity counts as "0", and the handlers of the two limit boxes put in that same text,
// so the two must stay in step.
const CaixaDeNumero Quantidade{.decimais = 2, .agrupa = false, .vazia = QStringLiteral("0"), .formataAoSair = false};

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmEstoque"), .titulo = QStringLiteral("Montagem de Produtos no Estoque"),
            .largura = 8520, .altura = 3720, .topoBotoes = 3000,
            .dicaJanela = QStringLiteral("Tela para montagem de produtos no estoque."),
            .dicaFechar = QStringLiteral("Fecha a janela atual.")};
}

const QString Ilegal = QStringLiteral(
    "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer modificações ou exclusão no mesmo "
    "registro.");
const QString Sistema = QStringLiteral("Atenção!!! Este código pertence a um sistema.");
// The texts of the two refusals come from the error types themselves. avisaRecusa tells the
// deleted case from the changed one by comparing these strings, so they have to stay different
// from each other.
const QString AlteradoEmOutraEstacao = RegistroAlterado().mensagem();
const QString ApagadoEmOutraEstacao = RegistroExcluido().mensagem();
const QString MontadoEmOutraEstacao =
    QStringLiteral("Atenção!!! Este produto já foi montado no estoque por outro usuário. Verifique!!!");

// Both the typed code and the code about to be written pass through here, so that they compare
// equal when they name the same product.
QString CodigoDoProduto(const QString& texto) { return CodigoDigitado(texto, LarguraCodigo); }

// The limits are all a change writes: the units on hand move elsewhere.
ColunasDoRegistro limites(const FrmEstoque& j) {
    // The maximum is gated on the product box and the minimum on the maximum, so the limits are
    // filled in from left to right once a product is there.
    return {
        colunaDe::texto("Maximo", j.TxtMaximo).portao(j.TxtProduto).enterDaJanela(),
        colunaDe::texto("Minimo", j.TxtMinimo).portao(j.TxtMaximo).enterDaJanela(),
    };
}

// The boxes of a stock record in the order Tab goes through them: what a new
// record writes.
ColunasDoRegistro registro(const FrmEstoque& j) {
    // The list copies the control pointers out of the window, so it can be built only after
    // criaControles has assigned them.
    ColunasDoRegistro colunas = {
        colunaDe::codigo("Codigo", j.TxtCodigo).guarda(Guarda::Mostrado).enterDaJanela(),
        colunaDe::botao(j.SSCommand1),
        colunaDe::texto("Produto", j.TxtProduto).enterDaJanela(),
    };
    // Reusing the list of limits keeps a new record and a change writing the two quantities in the
    // same way.
    const ColunasDoRegistro quantidades = limites(j);
    colunas.insert(colunas.end(), quantidades.begin(), quantidades.end());
    return colunas;
}

// A stored record shows its units on hand too.
ColunasDoRegistro estoque(const FrmEstoque& j) {
    ColunasDoRegistro colunas = registro(j);
    // The units on hand join here and not in registro, because registro is also what a new record
    // writes and what mostrada_ compares. Adding them there would make a stock movement at another
    // desk look like a changed record.
    colunas.push_back(colunaDe::texto("Atual", j.LblAtual));
    return colunas;
}

// What the window shows of the product itself, its pack in each quantity's
// unit.
ColunasDoRegistro produto(const FrmEstoque& j) {
    // These columns are shown and cleared but not written. Produto fills the same box as the stock
    // record's own name, so showing the product overwrites that name; MostraEstoque saves it for
    // this reason. Embalagem appears three times because the pack is repeated beside the maximum,
    // the minimum and the units on hand.
    return {
        colunaDe::texto("Produto", j.TxtProduto).enterDaJanela(),
        colunaDe::codigo("Grupo", j.lblGrupo).formato("000"),
        colunaDe::texto("DescGrupo", j.LblDescGrupo),
        colunaDe::codigo("SubGrupo", j.LblSubGrupo).formato("000"),
        colunaDe::texto("DescSubGrupo", j.LblDescSubGrupo),
        colunaDe::codigo("Marca", j.LblMarca).formato("000"),
        colunaDe::texto("DescMarca", j.LblDescMarca),
        colunaDe::codigo("Fornecedor", j.LblFornecedor).formato("00000"),
        colunaDe::texto("DescFornecedor", j.LblDescFornecedor),
        colunaDe::texto("Embalagem", j.LblDescEmbalagem1),
        colunaDe::texto("Embalagem", j.LblDescEmbalagem2),
        colunaDe::texto("Embalagem", j.LblDescEmbalagem3),
    };
}

}  // namespace

FrmEstoque::FrmEstoque(QWidget* parent) : RegistroBase(configuracao(), parent) { criaControles(); }

FrmEstoque::~FrmEstoque() = default;

void FrmEstoque::criaControles() {
    criaRotulo(Frame1, QStringLiteral("Codigo"), 240, 360, 1080);
    TxtCodigo = criaCaixa(Frame1, QStringLiteral("TxtCodigo"), LarguraCodigo, QStringLiteral("Digite aqui o código do produto."),
                          1440, 330, 1095);
    SSCommand1 = criaBotaoPesquisa(Frame1, QStringLiteral("SSCommand1"),
                                   QStringLiteral("Abre uma janela de consulta dos produtos cadastrados."), 2550, 330);
    criaRotulo(Frame1, QStringLiteral("Produto"), 3060, 360, 840);
    TxtProduto = criaCaixa(Frame1, QStringLiteral("TxtProduto"), 50, QStringLiteral("Digite aqui o nome do Produto."), 3960,
                           330, 4200);
    TxtProduto->setReadOnly(true);

    struct Par {
        ui::Label** codigo;
        ui::Label** descricao;
        const char* rotulo;
        const char* nomeCodigo;
        const char* nomeDescricao;
        const char* dica;
        int esquerda;
        int topo;
    };
    // Each entry holds the addresses of two member pointers, so the loop below can create the
    // labels and store them in the window.
    const Par pares[] = {
        {&lblGrupo, &LblDescGrupo, "Grupo", "lblGrupo", "LblDescGrupo", "Informa o grupo do produto.", 240, 780},
        {&LblSubGrupo, &LblDescSubGrupo, "Sub-grupo", "LblSubGrupo", "LblDescSubGrupo", "Informa o sub-grupo do produto.",
         4320, 780},
        {&LblMarca, &LblDescMarca, "Marca", "LblMarca", "LblDescMarca", "", 240, 1200},
        {&LblFornecedor, &LblDescFornecedor, "Fornecedor", "LblFornecedor", "LblDescFornecedor",
         "Informa o fornecedor do produto.", 4320, 1200},
    };
    // Positions are offsets from the entry's left edge. For the sub-group at 4320, the caption
    // starts at 4320, the code at 5520 and the description at 6180, ending at 8220, inside the
    // window's width of 8520.
    for (const Par& p : pares) {
        criaRotulo(Frame1, QString::fromUtf8(p.rotulo), p.esquerda, p.topo + 30, 1080);
        *p.codigo = criaRotuloDeDados(Frame1, QString::fromUtf8(p.nomeCodigo), p.esquerda + 1200, p.topo, 600);
        *p.descricao = criaRotuloDeDados(Frame1, QString::fromUtf8(p.nomeDescricao), p.esquerda + 1860, p.topo, 2040);
        if (*p.dica) ui::setHint(**p.codigo, QString::fromUtf8(p.dica));
    }

    // Builds one limit as caption, box and pack label. With a left edge of 240 the box lands at
    // 1440 and the pack at 2730, the same columns that the units on hand use further down.
    const auto quantidade = [this](ui::TextBox** caixa, const char* nome, const char* rotulo, const char* dica,
                                   ui::Label** embalagem, const char* nomeEmbalagem, int esquerda, int topo) {
        criaRotulo(Frame1, QString::fromUtf8(rotulo), esquerda, topo + 30, 1080);
        *caixa = criaCaixa(Frame1, QString::fromUtf8(nome), 9, QString::fromUtf8(dica), esquerda + 1200, topo, 1215);
        (*caixa)->setAlignment(Qt::AlignRight);
        Quantidade.liga(**caixa);
        *embalagem = criaRotuloDeDados(Frame1, QString::fromUtf8(nomeEmbalagem), esquerda + 2490, topo, 900);
    };
    quantidade(&TxtMaximo, "TxtMaximo", "Estoque Máx.", "Digite aqui a qtd. máxima deste produto em estoque.",
               &LblDescEmbalagem1, "LblDescEmbalagem1", 240, 1680);
    quantidade(&TxtMinimo, "TxtMinimo", "Estoque Min.", "Digite aqui a qtd. minima deste produto em estoque.",
               &LblDescEmbalagem2, "LblDescEmbalagem2", 4320, 1680);
    criaRotulo(Frame1, QStringLiteral("Estoque Atual"), 240, 2130, 1080);
    LblAtual = criaRotuloDeDados(Frame1, QStringLiteral("LblAtual"), 1440, 2100, 1215);
    LblAtual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setHint(*LblAtual, QStringLiteral("Informa o estoque atual do produto."));
    LblDescEmbalagem3 = criaRotuloDeDados(Frame1, QStringLiteral("LblDescEmbalagem3"), 2730, 2100, 900);

    CmdGravar->setText(QStringLiteral("&Gravar"));
    CmdAlterar->setText(QStringLiteral("&Alterar"));
    CmdExcluir->setText(QStringLiteral("&Excluir"));
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    CmdFechar->setText(QStringLiteral("&Fechar"));
    ui::setHint(*CmdGravar, QStringLiteral("Grava o registro contido nos campos."));
    ui::setHint(*CmdAlterar, QStringLiteral("Grava a alteração feita no registro."));
    ui::setHint(*CmdExcluir, QStringLiteral("Exclui o registro contido nos campos."));
    ui::setHint(*CmdLimpar, QStringLiteral("Limpa os campos da tela."));

    // Tab order and entry flow come from the same list, and both need every control of that list
    // to exist already.
    ordenaTabulacao(ordemDeEntrada(registro(*this)));
    ligaCaixa<FrmEstoque>(*this, TxtCodigo,
                          {.Click = &FrmEstoque::TxtCodigo_Click,
                           .GotFocus = &FrmEstoque::TxtCodigo_GotFocus,
                           .KeyPress = &FrmEstoque::TxtCodigo_KeyPress,
                           .LostFocus = &FrmEstoque::TxtCodigo_LostFocus});
    ligaCaixa<FrmEstoque>(*this, TxtProduto, {.KeyPress = &FrmEstoque::TxtProduto_KeyPress});
    ligaCaixa<FrmEstoque>(*this, TxtMaximo, {.KeyPress = &FrmEstoque::TxtMaximo_KeyPress});
    ligaCaixa<FrmEstoque>(*this, TxtMinimo,
                          {.KeyPress = &FrmEstoque::TxtMinimo_KeyPress, .LostFocus = &FrmEstoque::TxtMinimo_LostFocus});
    ligaFluxoDeEntrada(*this, registro(*this));
    ui::connectHandlersByName(*this);
}

void FrmEstoque::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    // Each failure closes the window before the focus is set, because the code box's focus handler
    // clears the fields and may search both tables.
    if (!abreBanco()) {
        unload();
        return;
    }
    AbreTabela();
    if (!TabelaProduto.isOpen() || !TabelaEstoque.isOpen()) {
        unload();
        return;
    }
    centreOnScreen();
    TxtCodigo->setFocus();
}

void FrmEstoque::AbreTabela() {
    TabelaProduto = abreTabela(QStringLiteral("Produto"), QStringLiteral("Produto1"));
    TabelaEstoque = abreTabela(QStringLiteral("EstoqueAtual"), QStringLiteral("EstoqueAtual1"));
}

Resposta FrmEstoque::buscaEstoque(const QString& codigo) {
    return procura(TabelaEstoque, QStringLiteral("EstoqueAtual1"), {codigo});
}

Resposta FrmEstoque::buscaProduto(const QString& codigo) {
    return procura(TabelaProduto, QStringLiteral("Produto1"), {codigo});
}

// Empties the code box too, so a caller that still needs the code must copy it first. The
// remembered code and record go as well, leaving nothing for a later change to be compared with.
void FrmEstoque::limpa() {
    limpaColunas(estoque(*this));
    limpaColunas(produto(*this));
    codigoMostrado_.clear();
    mostrada_.esquece();
}

// The fields are cleared here directly and not left to TxtCodigo_GotFocus, since setting the focus
// on a box that already has it raises no focus event.
void FrmEstoque::LimpaCampos() {
    limpa();
    TxtCodigo->setFocus();
}

void FrmEstoque::LimpaCamposFoco() {
    limpa();
    poeEmRepouso(registro(*this));
    TxtCodigo->setFocus();
}

// The code is remembered as it stands in the box, so the box must hold the right code before this
// is called.
void FrmEstoque::estadoNovo() {
    setEstado(EstadoRegistro::Novo);
    codigoMostrado_ = TxtCodigo->text();
}

void FrmEstoque::estadoExistente() {
    setEstado(EstadoRegistro::Existente);
    codigoMostrado_ = TxtCodigo->text();
}

// Checks the stored row against the one shown and returns the text to tell the clerk. The return
// after the switch means that a result outside the three cases refuses the write instead of
// letting it through.
QString FrmEstoque::recusaDaMostrada() {
    switch (mostrada_.confere(TabelaEstoque, QStringLiteral("EstoqueAtual1"))) {
    case LinhaMostrada::Situacao::Igual: return {};
    case LinhaMostrada::Situacao::Excluida: return ApagadoEmOutraEstacao;
    case LinhaMostrada::Situacao::Alterada: return AlteradoEmOutraEstacao;
    }
    return AlteradoEmOutraEstacao;
}

// Reads the row TabelaProduto stands on, so a successful buscaProduto has to come just before. A
// product flagged Sistema is refused and the window emptied; any other leaves the window ready for
// a new record.
void FrmEstoque::MostraProduto() {
    const db::Recordset& rs = TabelaProduto;
    if (rs["Sistema"].toBool()) {
        mensagem(Sistema, 64, true);
        setEstado(EstadoRegistro::Ocioso);
        LimpaCampos();
        return;
    }
    mostraColunas(rs, produto(*this));
    estadoNovo();
    TxtProduto->setFocus();
}

void FrmEstoque::MostraEstoque() {
    // Copied before limpa, which empties the box this is read from.
    const QString codigo = TxtCodigo->text();
    limpa();
    mostraColunas(TabelaEstoque, estoque(*this));
    // Taken from registro, so the code, the name and the two limits are compared later. It must
    // follow limpa, which forgets the remembered row.
    mostrada_.guarda(TabelaEstoque, codigo, {.so = camposDasColunas(registro(*this))});
    estadoExistente();
    // A stock record whose product can't be found stays on screen as an existing record, without
    // the group, brand, supplier and pack.
    if (buscaProduto(codigo) != Resposta::Encontrado) return;
    if (TabelaProduto["Sistema"].toBool()) {
        mensagem(Sistema, 64, true);
        limpaColunas(registro(*this));
        return;
    }
    // MostraProduto replaces the name with the product's current one and marks the window as new.
    // The name stored in the stock record is put back and the state set to existing again;
    // otherwise the window would offer to add a record that is already there.
    const QString nome = CodigoDaCaixa(*TxtProduto);
    MostraProduto();
    TxtProduto->setText(nome);
    estadoExistente();
}

// Answers with the result of the last lookup made, so callers can tell a code that is missing from
// one that could not be read. The focus goes to focoDoRegistro only when a stock record was found;
// a product alone leaves it to MostraProduto.
Resposta FrmEstoque::mostraCodigo(QWidget* focoDoRegistro) {
    const QString codigo = TxtCodigo->text();
    const Resposta estoque = buscaEstoque(codigo);
    if (estoque == Resposta::Encontrado) {
        MostraEstoque();
        focoDoRegistro->setFocus();
    }
    // The product table is tried only when the stock record is known to be absent. A failed read
    // stops here, since taking it for absence would offer a new record for a product that may have
    // one.
    if (estoque != Resposta::NaoEncontrado) return estoque;
    const Resposta produto = buscaProduto(codigo);
    if (produto != Resposta::Encontrado) return produto;
    limpa();
    // limpa has just emptied the box, and estadoNovo, reached through MostraProduto, remembers
    // whatever code the box holds.
    TxtCodigo->setText(codigo);
    MostraProduto();
    return produto;
}

// The code handed back is taken at once: left in the session, it would come
// back as a pending code the next time the code box is entered.
QString FrmEstoque::escolheProduto(const QString& janela) {
    const QString codigo = escolheEm(janela, &Session::CodigoSelecionadoProduto);
    Sessao().CodigoSelecionadoProduto.clear();
    return codigo;
}

// Entering the code box starts over: the fields are emptied and a code waiting in the session is
// looked up. Any method that sends the focus here must therefore expect the screen to be cleared.
void FrmEstoque::TxtCodigo_GotFocus() {
    limpa();
    setEstado(EstadoRegistro::Ocioso);
    const QString pendente = Sessao().CodigoSelecionadoProduto;
    if (pendente.isEmpty()) return;
    TxtCodigo->setText(pendente);
    // On this path the session keeps the code, so coming back to the box shows the same record
    // again until encerra drops it. Only deleting or clearing is enabled, with the focus on the
    // delete button.
    if (buscaEstoque(pendente) == Resposta::Encontrado) {
        MostraEstoque();
        // The product registry waits for this record to go.
        setEstado(EstadoRegistro::Ocioso);
        CmdExcluir->setEnabled(true);
        CmdLimpar->setEnabled(true);
        CmdExcluir->setFocus();
        return;
    }
    // Dropped before the product is shown, so that entering the box a second time does not bring
    // the code back.
    Sessao().CodigoSelecionadoProduto.clear();
    if (buscaProduto(pendente) == Resposta::Encontrado) {
        MostraProduto();
        TxtMaximo->setFocus();
    }
}

void FrmEstoque::TxtCodigo_Click() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
}

void FrmEstoque::TxtCodigo_LostFocus() { TxtCodigo->setText(CodigoDoProduto(TxtCodigo->text())); }

void FrmEstoque::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter on an empty code moves to the product box, where another Enter opens the product
    // search.
    if (TxtCodigo->text().isEmpty()) {
        setEstado(EstadoRegistro::Ocioso);
        TxtProduto->setFocus();
        return;
    }
    TxtCodigo->setText(CodigoDoProduto(TxtCodigo->text()));
    // Unread, the product may well be stored: nothing is asked about registering it.
    if (mostraCodigo(TxtProduto) != Resposta::NaoEncontrado) return;
    if (!pergunta(QStringLiteral("Atenção!!! Produto não cadastrado. Deseja cadastrar?"))) {
        LimpaCampos();
        return;
    }
    TxtCodigo->clear();
    const QString codigo = escolheProduto(QStringLiteral("FrmProduto"));
    TxtCodigo->setText(codigo);
    if (codigo.isEmpty()) {
        TxtCodigo->setFocus();
        return;
    }
    // The quick stock record the registry offers may have made the record
    // already: it is shown, never added a second time.
    mostraCodigo(TxtProduto);
}

void FrmEstoque::SSCommand1_Click() {
    setEstado(EstadoRegistro::Ocioso);
    limpa();
    const QString codigo = escolheProduto(QStringLiteral("PesquisaProduto"));
    TxtCodigo->setText(codigo);
    if (codigo.isEmpty()) {
        TxtCodigo->setFocus();
        return;
    }
    mostraCodigo(TxtProduto);
}

// With a product shown, Enter goes on to the maximum. With the box empty it opens the search, and
// the chosen code takes the same path as a typed one.
void FrmEstoque::TxtProduto_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!TxtProduto->text().isEmpty()) {
        TxtMaximo->setFocus();
        return;
    }
    const QString codigo = escolheProduto(QStringLiteral("PesquisaProduto"));
    if (codigo.isEmpty()) return;
    TxtCodigo->setText(codigo);
    if (mostraCodigo(TxtMaximo) != Resposta::NaoEncontrado) return;
    // A chosen code found in neither table is replayed as Enter in the code box, which asks about
    // registering it. The key needs a variable because the handler takes it by reference and
    // zeroes it.
    int enter = ui::vbKeyReturn;
    TxtCodigo_KeyPress(enter);
}

// On an empty box the first Enter only fills in "0" and stays, so the clerk sees the value; the
// second Enter moves on.
void FrmEstoque::TxtMaximo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtMaximo->text().isEmpty())
        TxtMaximo->setText(QStringLiteral("0"));
    else
        TxtMinimo->setFocus();
}

void FrmEstoque::TxtMinimo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtMinimo->text().isEmpty())
        TxtMinimo->setText(QStringLiteral("0"));
    else
        focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
}

void FrmEstoque::TxtMinimo_LostFocus() {
    if (TxtMinimo->text().isEmpty()) TxtMinimo->setText(QStringLiteral("0"));
}

// Stops at the first empty box, tells the clerk and puts the focus there. With both the product
// and the maximum empty, only the product is reported. The caller supplies the wording for the two
// limits.
bool FrmEstoque::faltaCampo(const QString& mensagemMaximo, const QString& mensagemMinimo) {
    const std::pair<ui::TextBox*, QString> campos[] = {
        {TxtCodigo, QStringLiteral("O campo referente ao codigo do produto não deve ficar vazio.")},
        {TxtProduto, QStringLiteral("O campo referente ao Produto não deve ficar vazio.")},
        {TxtMaximo, mensagemMaximo},
        {TxtMinimo, mensagemMinimo},
    };
    for (const auto& [caixa, texto] : campos) {
        if (!caixa->text().isEmpty()) continue;
        mensagem(texto, 64, true);
        caixa->setFocus();
        return true;
    }
    return false;
}

// The session's code must be cleared before the focus moves: TxtCodigo_GotFocus would otherwise
// find it pending and show the record again.
void FrmEstoque::encerra() {
    Sessao().CodigoSelecionadoProduto.clear();
    setEstado(EstadoRegistro::Ocioso);
    LimpaCamposFoco();
}

// A new record for the product shown; another desk may have made one since
// the window looked, and that one is kept.
void FrmEstoque::CmdGravar_Click() {
    if (faltaCampo(QStringLiteral("O campo referente a qtd. máxima não deve ficar vazio."),
                   QStringLiteral("O campo referente a qtd. minima não deve ficar vazio.")))
        return;
    const QString codigo = CodigoDoProduto(TxtCodigo->text());
    // Searches again as part of the write, because the lookup that filled the screen may be old by
    // now.
    const auto semRegistro = [this, &codigo] {
        TabelaEstoque.seek({codigo});
        return TabelaEstoque.noMatch();
    };
    const Gravacao gravacao = gravaRegistroNovo(
        TabelaEstoque,
        [this](db::Recordset& rs) {
            gravaColunas(rs, registro(*this), true, nullptr);
            // These two fields have no box in registro, so they are set by hand.
            rs["QuantidadeUnidade"] = 1;
            rs["Atual"] = 0;
        },
        QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."), {}, semRegistro);
    // Nothing stored and the clerk told why: what was typed stays to try again.
    if (gravacao == Gravacao::Repetir || gravacao == Gravacao::NaoGravada) return;
    // A refusal means the search above found a record. Once told, the clerk gets an empty window,
    // just as after a successful write.
    if (gravacao == Gravacao::Recusada) mensagem(MontadoEmOutraEstacao, 64, true);
    encerra();
}

// Only the minimum and the maximum are written: the units on hand that other
// desks move meanwhile stay as they are.
void FrmEstoque::CmdAlterar_Click() {
    if (faltaCampo(QStringLiteral("O campo referente a qtd. máxima em estoque não deve ficar vazio."),
                   QStringLiteral("O campo referente a qtd. minima em estoque não deve ficar vazio.")))
        return;
    const QString codigo = CodigoDoProduto(TxtCodigo->text());
    // The code box can be edited after the record is shown. If 100 was shown and the box now holds
    // 200, going on would put code 200 on the row of 100, so the change is dropped and the window
    // cleared.
    if (codigo != codigoMostrado_) {
        mensagem(Ilegal, 16);
        encerra();
        return;
    }
    // Filled in by the check that runs within altera. It stays empty when the check passed but the
    // write failed, and avisaRecusa then adds no second message.
    QString recusa;
    const auto mesmoRegistro = [&] {
        recusa = recusaDaMostrada();
        return recusa.isEmpty();
    };
    const bool alterado = altera(
        TabelaEstoque,
        [this, &codigo](db::Recordset& rs) {
            rs["Codigo"] = codigo;
            gravaColunas(rs, limites(*this), false, nullptr);
            // A row with no units on hand recorded gets zero; a value already there is left alone.
            if (rs["Atual"].isNull()) rs["Atual"] = 0;
        },
        mesmoRegistro);
    // A write refused or failed has told why and stored nothing: what was typed stays.
    if (!alterado) {
        avisaRecusa(recusa);
        return;
    }
    encerra();
}

void FrmEstoque::avisaRecusa(const QString& recusa) {
    if (recusa == ApagadoEmOutraEstacao)
        avisaRegistroExcluido();
    else if (!recusa.isEmpty())
        mensagem(recusa, 64, true);
}

// The record goes as it was shown; the units on hand move with every entry
// and exit, and do not stop it.
void FrmEstoque::CmdExcluir_Click() {
    // Answering no also clears the window and drops the pending code, so the record must be called
    // up again to be deleted.
    if (!confirmaExclusao()) {
        encerra();
        return;
    }
    QString recusa;
    const auto mesmoRegistro = [&] {
        recusa = recusaDaMostrada();
        return recusa.isEmpty();
    };
    if (exclui(TabelaEstoque, mesmoRegistro)) {
        encerra();
        return;
    }
    // A delete refused or failed has told why: the record stays on screen.
    avisaRecusa(recusa);
}

void FrmEstoque::CmdLimpar_Click() { encerra(); }
