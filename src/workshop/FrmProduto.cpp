/*
 * Runs the product window: it builds the boxes, shows a stored product, and saves, changes or
 * deletes one. A lookup through buscaProduto leaves TabelaProduto on a row; MostraProduto then
 * fills the boxes from it and keeps snapshots of that row and of the related stock, purchase and
 * price rows. Change and delete open a transaction, seek the product again and compare with those
 * snapshots, so they depend on MostraProduto having run first. A new product has no snapshot: its
 * save settles the code and the stock question, then writes in one transaction.
 */
#include "workshop/FrmProduto.h"

#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "core/Retrato.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"
#include "workshop/CaixaDeNumero.h"
#include "workshop/FrmEstoqueRapido.h"
#include "workshop/FrmObsProduto.h"

#include <QApplication>

namespace {

// Shared by the box's maximum length, the numbering, the seek and the insert, so these keep
// agreeing on how long a code is. Codes already stored have to fit a new value too.
constexpr int LarguraCodigo = 8;

const QString ErroDeGravacao = QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro.");

// Positions and sizes are in twips. The button row starts at 5760 of a height of 6360; the lowest
// control laid out in Frame1, CmdObs, ends at 4560 + 375 = 4935.
ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmProduto"), .titulo = QStringLiteral("Cadastro de Produtos"),
            .largura = 9840, .altura = 6360, .topoBotoes = 5760,
            .dicaJanela = QStringLiteral("Tela para cadastramento de produtos."),
            .dicaFechar = QStringLiteral("Fecha a janela atual."),
            .coresDoSistemaAoSair = true};
}

db::Database& banco() { return Sessao().BancoDados; }

// What the product's change writes into the copies of its name.
QString retratoDasCopias(const QString& codigo) {
    // The columns read are the ones atualizaCopias overwrites, plus the code. DescFornecedor is
    // read from EstoqueAtual alone because that is the one table where a change writes the
    // supplier's name.
    const QVariantList chave{codigo};
    // The \x1d character separates the three tables' parts, so a row missing from one table and
    // present in the next does not give the same text as the reverse.
    return RetratoDasLinhas(banco(), QStringLiteral("SELECT Codigo, Produto, DescFornecedor FROM EstoqueAtual WHERE Codigo = ?"),
                            chave) +
           u'\x1d' + RetratoDasLinhas(banco(), QStringLiteral("SELECT Codigo, Produto FROM InfoProduto WHERE Codigo = ?"), chave) +
           u'\x1d' + RetratoDasLinhas(banco(), QStringLiteral("SELECT Codigo, Produto FROM TabelaPreco WHERE Codigo = ?"), chave);
}

// The purchase and price rows the product's delete takes with it, the day
// units last left the stock (the stock adjustment's) aside.
QString retratoDoQueOProdutoLeva(const QString& codigo) {
    const QVariantList chave{codigo};
    // InfoProduto is read by a fixed column list, so a column added there is not compared until it
    // is listed here. TabelaPreco is read with SELECT *, so a difference in any of its columns
    // stops the delete.
    return RetratoDasLinhas(banco(),
                            QStringLiteral("SELECT Codigo, Produto, ValorUnitario, Preco2, valoratacado, precocustou, "
                                           "precocustoa, Quantidade, DataEntrada FROM InfoProduto WHERE Codigo = ?"),
                            chave) +
           u'\x1d' + RetratoDasLinhas(banco(), QStringLiteral("SELECT * FROM TabelaPreco WHERE Codigo = ?"), chave);
}

// An amount of a box, or nothing for an empty box or text that is no number.
QVariant ValorOuNulo(const QString& texto) {
    // A null variant, not zero, stands for a missing amount, so a price left blank stays distinct
    // from a price typed as 0,00.
    const auto valor = Currency::parse(texto);
    return valor ? QVariant::fromValue(*valor) : QVariant();
}

}  // namespace

// The order matters: the box pointers have no value until criaControles() has run, and the later
// steps work on those boxes.
FrmProduto::FrmProduto(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    criaCaixasDeRegistro();
    criaNumeros();
    encadeia();
    numeraPor(QStringLiteral("Produto"), QStringLiteral("Codigo"), LarguraCodigo);
}

// Defined here and not in the header, where CaixaDeRegistro is only forward declared: destroying
// the unique_ptr members needs the complete type.
FrmProduto::~FrmProduto() = default;

void FrmProduto::criaControles() {
    CmdGravar->setText(QStringLiteral("&Grava"));
    CmdAlterar->setText(QStringLiteral("&Altera"));
    CmdExcluir->setText(QStringLiteral("&Exclui"));
    CmdLimpar->setText(QStringLiteral("&Limpa"));
    CmdFechar->setText(QStringLiteral("Fecha"));

    criaRotulo(Frame1, QStringLiteral("Código"), 240, 360, 1380);
    TxtCodigo = criaCaixa(Frame1, QStringLiteral("TxtCodigo"), LarguraCodigo,
                          QStringLiteral("Digite o codigo de controle ou Pressione <Enter> p/ sequencia aleatória."), 1680,
                          330, 1095);
    CmdProduto = criaBotaoPesquisa(Frame1, QStringLiteral("CmdProduto"),
                                   QStringLiteral("Abre uma janela de consulta dos produtos cadastrados."), 2790, 330);
    criaRotulo(Frame1, QStringLiteral("Produto"), 3300, 360, 960);
    TxtProduto = criaCaixa(Frame1, QStringLiteral("TxtProduto"), 50, QStringLiteral("Digite aqui o nome do Produto."),
                           4320, 330, 5160);
    TxtProduto->setDiscardLeadingSpace(true);

    criaRotulo(Frame1, QStringLiteral("Cód. Fornecedor"), 240, 780, 1380);
    TxtCodFor = criaCaixa(Frame1, QStringLiteral("TxtCodFor"), 20,
                          QStringLiteral("Digite aqui o codigo do fornecedor para este produto."), 1680, 750, 2400);
    TxtCodFor->setCaseMode(ui::TextBox::CaseMode::Upper);

    // One row of the form: a code box, its search button and the label for the description. The
    // first three fields point at the class's own member pointers, so the loop below assigns the
    // members themselves.
    struct Linha {
        ui::TextBox** caixa;
        ui::CommandButton** botao;
        ui::Label** descricao;
        const char* nome;
        const char* nomeBotao;
        const char* nomeDescricao;
        const char* rotulo;
        int largura;
    };
    // The object names are more than labels: faltaObrigatorio finds its message by them, so a box
    // renamed here, odd capitals included, must be renamed there too. The last number is the
    // longest code the box accepts.
    const Linha linhas[] = {
        {&TxTGrupo, &CmdGrupo, &LblDescGrupo, "TxTGrupo", "CmdGrupo", "LblDescGrupo", "Grupo", 3},
        {&TxtSubGrupo, &CmdSubGrupo, &LblDescSubGrupo, "TxtSubGrupo", "CmdSubGrupo", "LblDescSubGrupo", "Sub-Grupo", 3},
        {&TxtMarca, &CmdMarca, &LblDescMarca, "TxtMarca", "CmdMarca", "LblDescMarca", "Marca", 3},
        {&TxtEmbalagem, &CmdEmbalagem, &LblDescEmbalagem, "TxtEmbalagem", "CmdEmbalagem", "LblDescEmbalagem",
         "Embalagem", 4},
        {&TxtFornecedor, &CmdFornecedor, &LblDescFornecedor, "TxtFornecedor", "CmdFornecedor", "LblDescFornecedor",
         "Fornecedor", 5},
    };
    // The five rows fall at 1200, 1620, 2040, 2460 and 2880, which leaves topo at 3300, exactly
    // where TxtAplicacao is placed by a fixed number. A sixth row would cover it unless everything
    // below moves down.
    int topo = 1200;
    for (const Linha& l : linhas) {
        criaRotulo(Frame1, QString::fromUtf8(l.rotulo), 240, topo + 30, 1380);
        *l.caixa = criaCaixa(Frame1, QString::fromUtf8(l.nome), l.largura, QString(), 1680, topo, 735);
        (*l.caixa)->setDiscardLeadingSpace(true);
        *l.botao = criaBotaoPesquisa(Frame1, QString::fromUtf8(l.nomeBotao), QString(), 2430, topo);
        *l.descricao = criaRotuloDeDados(Frame1, QString::fromUtf8(l.nomeDescricao), 2880, topo + 30, 4200);
        topo += 420;
    }
    TxtEmbalagem->setCaseMode(ui::TextBox::CaseMode::Upper);

    criaRotulo(Frame1, QStringLiteral("Aplicação"), 240, 3330, 1380);
    TxtAplicacao = criaCaixa(Frame1, QStringLiteral("TxtAplicacao"), 100,
                             QStringLiteral("Digite o local ou veículo de aplicação desta peça"), 1680, 3300, 7800);
    criaRotulo(Frame1, QStringLiteral("Localização"), 240, 3750, 1380);
    TxtLocal = criaCaixa(Frame1, QStringLiteral("TxtLocal"), 10, QStringLiteral("Digite a localizaçao do produto no estoque."),
                         1680, 3720, 1335);
    for (ui::TextBox* livre : {TxtAplicacao, TxtLocal}) {
        livre->setCaseMode(ui::TextBox::CaseMode::Proper);
        livre->setDiscardLeadingSpace(true);
        livre->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    }

    // Each entry gives the left edge of the label; the box starts 1140 further on and is 900 wide.
    // In the lower row the lefts are 2400 apart, so a box that starts at 240 + 1140 = 1380 ends at
    // 2280, 360 short of the next label.
    const PosicaoDeNumero numeros[] = {
        {&TxtMargem, "TxtMargem", "Margem %", "Digite aqui a margem de lucro p/ o produto.", 3240, 3720},
        {&TxtIcms, "TxtIcms", "Icms %", "Digite aqui o Icms de saída do produto.", 5640, 3720},
        {&TxtEstoque, "TxtEstoque", "Estoque", "Digite a quantidade atual em estoque.", 240, 4140},
        {&TxtPVenda, "TxtPVenda", "P. Venda", "Digite aqui o preço de venda.", 2640, 4140},
        {&TxtDesconto, "TxtDesconto", "Desconto", "Digite aqui o desconto máximo permitido.", 5040, 4140},
        {&TxtComissao, "TxtComissao", "Comissão", "Digite aqui a comissão de venda.", 7440, 4140},
    };
    for (const PosicaoDeNumero& n : numeros) {
        criaRotulo(Frame1, QString::fromUtf8(n.rotulo), n.esquerda, n.topo + 30, 1080);
        *n.caixa = criaCaixa(Frame1, QString::fromUtf8(n.nome), 6, QString::fromUtf8(n.dica), n.esquerda + 1140, n.topo,
                             900);
        (*n.caixa)->setAlignment(Qt::AlignRight);
    }

    CmdObs = new ui::CommandButton(Frame1);
    CmdObs->setObjectName(QStringLiteral("CmdObs"));
    CmdObs->setText(QStringLiteral("Observação do Produto"));
    // Keeps a Qt dialog from picking this button as the one Enter presses.
    CmdObs->setAutoDefault(false);
    ui::setGeometryTwips(*CmdObs, 240, 4560, 2400, 375);
    // The first box is named TxtObservacao and the others TxtObservacao2 to TxtObservacao10, the
    // suffix being the index plus one. They stay hidden and serve as storage for the text between
    // CmdObs_Click and the next write.
    for (size_t i = 0; i < TxtObservacao.size(); ++i) {
        auto* linha = new ui::TextBox(Frame1);
        linha->setObjectName(i == 0 ? QStringLiteral("TxtObservacao") : QStringLiteral("TxtObservacao%1").arg(i + 1));
        linha->setMaxLength(33);
        linha->hide();
        TxtObservacao[i] = linha;
    }

    // Comes last because the tab order can only be set over boxes that already exist.
    ordenaTabulacao(ordemDeEntrada(colunas()));
}

void FrmProduto::Form_Load() {
    // Without the database or the product table the window unloads before any state is set, so the
    // lines after both checks can count on TabelaProduto being open.
    if (!abreBanco()) {
        unload();
        return;
    }
    AbreTabela();
    if (!TabelaProduto.isOpen()) {
        unload();
        return;
    }
    centreOnScreen();
    setEstado(EstadoRegistro::Ocioso);
    TxtCodigo->setFocus();
}

void FrmProduto::AbreTabela() { TabelaProduto = abreTabela(QStringLiteral("Produto"), QStringLiteral("Produto1")); }

Resposta FrmProduto::buscaProduto(const QString& codigo) {
    // Moves TabelaProduto itself. MostraProduto reads whatever row it stands on, so it may be
    // called only after this has answered Encontrado.
    return procura(TabelaProduto, QStringLiteral("Produto1"), {CodigoDigitado(codigo, LarguraCodigo)});
}

void FrmProduto::MostraProduto() {
    const db::Recordset& rs = TabelaProduto;
    // The refusal returns before guarda(), so no snapshot of a kit is taken. The emptied code box
    // also no longer equals the code of a product shown earlier, which change and delete both
    // require.
    if (rs["Sistema"].toBool()) {
        mensagem(QStringLiteral("Atenção!!! Este código pertence a um sistema."), 64, true);
        TxtCodigo->clear();
        TxtProduto->clear();
        TxtCodigo->setFocus();
        return;
    }
    // Clearing has to come before guarda(), because limpa() also makes mostrada_ forget its row.
    limpa();
    mostraColunas(rs, colunas());
    // Whether it is a kit is compared too: a product the kit window made a
    // kit since it was shown, even under its own name, is no longer this
    // window's to change or delete.
    mostrada_.guarda(rs, TxtCodigo->text(), {.so = camposDasColunas(colunas()) << QStringLiteral("Sistema")});
    // If either read fails, both snapshots are dropped and the product is still shown. It can be
    // looked at, but atualizaCopias and excluiProduto refuse to act without their snapshot until
    // the product is shown again.
    try {
        copiasMostradas_ = retratoDasCopias(TxtCodigo->text());
        levadoMostrado_ = retratoDoQueOProdutoLeva(TxtCodigo->text());
    } catch (const db::Error& erro) {
        copiasMostradas_.reset();
        levadoMostrado_.reset();
        reportaErro(erro);
    }
    estadoExistente();
}

void FrmProduto::limpa() {
    limpaColunas(colunas());
    // Once the boxes are emptied there is no product on screen, so change and delete must not find
    // one. The two text snapshots may stay as they are, since both commands check mostrada_ before
    // they reach them.
    mostrada_.esquece();
}

void FrmProduto::LimpaCampos() {
    limpa();
    TxtCodigo->setFocus();
}

void FrmProduto::LimpaCamposFoco() {
    // Goes further than LimpaCampos: it also puts the boxes back to their resting look and shows
    // the save button again.
    limpa();
    poeEmRepouso(colunasEmRepouso());
    CmdGravar->setVisible(true);
    TxtCodigo->setFocus();
}

void FrmProduto::CmdLimpar_Click() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCamposFoco();
}

// The first empty box of these stops a save or a change, with its message.
bool FrmProduto::faltaObrigatorio(std::initializer_list<ui::TextBox*> caixas) {
    // Keyed by object name. A box passed in without an entry here would still stop the command,
    // but with an empty message.
    static const QHash<QString, QString> mensagens = {
        {QStringLiteral("TxtCodigo"), QStringLiteral("O campo referente ao codigo do produto não deve ficar vazio.")},
        {QStringLiteral("TxtProduto"), QStringLiteral("O campo referente ao Produto não deve ficar vazio.")},
        {QStringLiteral("TxtFornecedor"), QStringLiteral("O campo referente ao fornecedor não deve ficar vazio.")},
        {QStringLiteral("TxTGrupo"), QStringLiteral("O campo referente ao grupo não deve ficar vazio.")},
        {QStringLiteral("TxtSubGrupo"), QStringLiteral("O campo referente ao sub-grupo não deve ficar vazio.")},
        {QStringLiteral("TxtMarca"), QStringLiteral("O campo referente a marca não deve ficar vazio.")},
        {QStringLiteral("TxtEmbalagem"), QStringLiteral("O campo referente a embalagem não deve ficar vazio.")},
    };
    // The caller's order decides which gap is reported. With both supplier and group empty, a save
    // names the supplier, while a change, which lists the supplier last, names the group.
    for (ui::TextBox* caixa : caixas) {
        if (!FaltaPreencher(*caixa)) continue;
        mensagem(mensagens.value(caixa->objectName()), 64, true);
        caixa->setFocus();
        return true;
    }
    return false;
}

namespace {

const QString PerguntaEstoque = QStringLiteral("Você deseja dar entrada deste produto no estoque agora?");

// The subgroup on screen must be one of the group's when it is written.
RecusaDoPrograma SubgrupoForaDoGrupo() {
    return RecusaDoPrograma(QStringLiteral("ATENÇÃO!!! Este sub-grupo não está cadastro neste grupo."));
}

// Opens a recordset of its own, so the row TabelaProduto stands on is not disturbed. The index is
// the table name followed by 1, as in EstoqueAtual1, and the caller must test noMatch() before
// using the row.
db::Recordset RegistroDoProduto(const QString& tabela, const QString& codigo) {
    db::Recordset rs = banco().openTable(tabela);
    rs.setIndex(tabela + QStringLiteral("1"));
    rs.seek({codigo});
    return rs;
}

}  // namespace

std::optional<bool> FrmProduto::temEstoque(const QString& codigo) {
    try {
        return !RegistroDoProduto(QStringLiteral("EstoqueAtual"), codigo).noMatch();
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return std::nullopt;
    }
}

// A new product is saved once the stock question is answered and the quick
// stock window has closed: the product, its stock record with the limits
// confirmed there, its first quantity and its price in one write, or none of
// them, what was typed staying (the limits too, shown again by the next save).
void FrmProduto::CmdGravar_Click() {
    if (faltaObrigatorio({TxtCodigo, TxtProduto, TxtFornecedor, TxTGrupo, TxtSubGrupo, TxtMarca, TxtEmbalagem})) return;
    // The callback looks the code up and reports whether it is new; a false result ends the save
    // before any question is asked.
    const bool livre = codigoParaGravar(*TxtCodigo, [this] {
        BuscaCodigo();
        return codigoNovo();
    });
    if (!livre) return;
    // The stock and price boxes are left out on purpose of this filling: gravaEstoqueEPreco
    // handles them when blank, the quantity adding nothing and the price being stored as null.
    for (ui::TextBox* caixa : {TxtMargem, TxtIcms, TxtDesconto, TxtComissao})
        if (caixa->text().isEmpty()) caixa->setText(QStringLiteral("0,00"));
    mensagem(PerguntaEstoque, 36);
    const bool comEstoque = Sessao().MsgResposta == ui::vbYes;
    // Three outcomes go on to gravaNovo: No gives neither stock nor price; Yes with limits
    // confirmed gives both; Yes with the window closed unconfirmed leaves limites empty, which
    // still writes the price but creates no stock row.
    const std::optional<ValoresDaLinha> limites = comEstoque ? confirmaEstoque() : std::nullopt;
    if (!gravaNovo(comEstoque, limites)) return;
    codigoDosLimites_.clear();
    limitesDigitados_.clear();
    // Must be read after gravaNovo, which may have put another number in the box, and before
    // LimpaCamposFoco empties it.
    Sessao().CodigoSelecionadoProduto = TxtCodigo->text();
    LimpaCamposFoco();
    CmdGravar->setEnabled(false);
    CmdLimpar->setEnabled(false);
}

std::optional<ValoresDaLinha> FrmProduto::confirmaEstoque() {
    FrmEstoqueRapido rapido;
    rapido.comOProduto = true;
    rapido.setProperty("Codigo", TxtCodigo->text());
    rapido.setProperty("Produto", CodigoDaCaixa(*TxtProduto));
    // Limits kept from a failed save are offered again only under the same code: those confirmed
    // for 00000012 are not shown if the box now holds 00000013.
    if (codigoDosLimites_ == TxtCodigo->text())
        for (const ValorDaColuna& limite : limitesDigitados_) rapido.setProperty(limite.campo.toUtf8().constData(), limite.valor);
    rapido.showModal();
    // Closing the window unconfirmed returns nothing for this save but leaves limits kept earlier
    // in place for a later attempt.
    if (rapido.limites()) {
        codigoDosLimites_ = TxtCodigo->text();
        limitesDigitados_ = *rapido.limites();
    }
    return rapido.limites();
}

bool FrmProduto::gravaNovo(bool comEstoque, const std::optional<ValoresDaLinha>& limites) {
    // Kept before the loop because the insert below can replace the text of the box; gravouNumero
    // needs both the number first shown and the one stored.
    const QString mostrado = TxtCodigo->text();
    for (;;) {
        // Becomes true once the columns have been filled, and starts false again on each attempt.
        // It separates errors worth a retry from those that end the save.
        bool preparado = false;
        try {
            db::Transaction escrita(banco());
            // Checked inside the transaction, at every attempt, so that a retry does not rely on
            // an answer obtained before the wait.
            ExigeCadastradosEm(*this);
            // A subgroup table that could not be read fails the write as any
            // engine error does, to be tried again: it says nothing of the group.
            if (!subgrupo_->consulta(CodigoDaCaixa(*TxtSubGrupo))) throw SubgrupoForaDoGrupo();
            const auto preenche = [&](db::Recordset& rs) {
                gravaColunas(rs, colunas(), true, "Codigo");
                preparado = true;
            };
            if (comEstoque) {
                // The stock row goes under this code: no other code will do.
                TabelaProduto.addNew();
                TabelaProduto["Codigo"] = TxtCodigo->text();
                preenche(TabelaProduto);
                TabelaProduto.update();
                // Shares the product's transaction: an exception here skips the commit, so the
                // product is not stored without its stock and price.
                gravaEstoqueEPreco(limites);
            } else {
                InsereComProximoCodigo(banco(), TabelaProduto,
                                       {QStringLiteral("Produto"), QStringLiteral("Codigo"), LarguraCodigo},
                                       TxtCodigo->text(), [&](db::Recordset& rs) {
                                           // The code comes from the row and may differ from the
                                           // one typed. The box is updated before the columns are
                                           // filled, and the stored number is what the operator
                                           // then sees.
                                           TxtCodigo->setText(rs["Codigo"].toString());
                                           preenche(rs);
                                       });
            }
            escrita.commit();
            gravouNumero(mostrado, TxtCodigo->text());
            return true;
        } catch (const CodigoNaoCadastrado& recusa) {
            AvisaNaoCadastrado(recusa);
            return false;
        } catch (const RecusaDoPrograma& recusa) {
            mensagem(recusa.mensagem(), 48, true);
            return false;
        } catch (const db::Error& erro) {
            cancelaEdicao(TabelaProduto);
            // The Transaction object is already destroyed when this question appears, so the wait
            // does not hold it. An error in addNew() can be retried from the top; one in update()
            // or commit() comes after preparado is set and is only reported.
            if (!preparado && perguntaRepetirGravacao(ErroDeGravacao, erro)) continue;
            if (preparado) reportaErro(erro);
            return false;
        }
    }
}

// The stock record gets the limits confirmed (one another desk made
// meanwhile keeps its own), the quantity typed and the supplier's name; the
// price typed becomes the cash and the wholesale price.
void FrmProduto::gravaEstoqueEPreco(const std::optional<ValoresDaLinha>& limites) {
    const QString codigo = TxtCodigo->text();
    db::Recordset estoque = RegistroDoProduto(QStringLiteral("EstoqueAtual"), codigo);
    const bool novo = estoque.noMatch();
    // A missing row with no limits confirmed is skipped altogether, so dereferencing limites below
    // is valid: a new row gets here only when it has a value.
    if (!novo || limites) {
        if (novo) {
            estoque.addNew();
            PreencheEstoqueRapido(estoque, codigo, CodigoDaCaixa(*TxtProduto), *limites);
        } else {
            estoque.edit();
        }
        const Quantity entrada = ui::figureIn(*TxtEstoque).value_or(Quantity());
        // Adds to what is there instead of replacing it: a row another desk left at 5 and an entry
        // of 3 give 8. An empty box falls back to a default Quantity.
        estoque["Atual"] = estoque["Atual"].toCurrency() + entrada.toCurrencyColumn();
        estoque["DescFornecedor"] = LblDescFornecedor->text();
        estoque.update();
    }
    // Outside the condition above, so the price row is written even when no stock row was.
    db::Recordset preco = banco().openTable(QStringLiteral("TabelaPreco"));
    preco.addNew();
    preco["Codigo"] = codigo;
    preco["Produto"] = CodigoDaCaixa(*TxtProduto);
    preco["ValorAtacado"] = ValorOuNulo(ui::figureText(*TxtPVenda));
    preco["ValorUnitario"] = ValorOuNulo(ui::figureText(*TxtPVenda));
    preco.update();
}

// Inside a write: the product shown, sought and compared with what was shown;
// one another desk deleted or changed meanwhile ends the write, the product
// staying on screen.
void FrmProduto::confereMostrado() { mostrada_.exigeIgual(TabelaProduto, QStringLiteral("Produto1")); }

// A change acts on the product that was shown, as it was shown, and keeps
// the copies of its name in step in one write.
void FrmProduto::CmdAlterar_Click() {
    if (faltaObrigatorio({TxtCodigo, TxtProduto, TxTGrupo, TxtSubGrupo, TxtMarca, TxtEmbalagem, TxtFornecedor})) return;
    // The code box can be edited after a product is shown. Showing one code and typing another
    // must not send these boxes to the second product, so the two codes have to match.
    if (mostrada_.vazia() || TxtCodigo->text() != mostrada_.codigo()) {
        recusaAlteracaoIlegal();
        encerraComando();
        return;
    }
    try {
        db::Transaction escrita(banco());
        ExigeCadastradosEm(*this);
        // Must precede edit(): it is what places TabelaProduto on the shown product's row, and a
        // difference found here ends the change before anything is written.
        confereMostrado();
        if (!subgrupo_->consulta(CodigoDaCaixa(*TxtSubGrupo))) throw SubgrupoForaDoGrupo();
        TabelaProduto.edit();
        gravaColunas(TabelaProduto, colunas(), false, "Codigo");
        TabelaProduto.update();
        // Runs after the product's own update, which does not touch the three tables compared
        // there. A refusal thrown from it skips the commit, so the product is not renamed alone.
        atualizaCopias(mostrada_.codigo());
        escrita.commit();
    } catch (const CodigoNaoCadastrado& recusa) {
        AvisaNaoCadastrado(recusa);
        return;
    } catch (const RegistroAlterado& recusa) {
        mensagem(recusa.mensagem(), 16, true);
        return;
    } catch (const RecusaDoPrograma& recusa) {
        mensagem(recusa.mensagem(), 48, true);
        return;
    } catch (const db::Error& erro) {
        // The subgroup refusal comes before edit() and the one from atualizaCopias after update(),
        // so neither leaves an edit open; an engine error between the two can.
        cancelaEdicao(TabelaProduto);
        reportaErro(erro);
        return;
    }
    Sessao().CodigoSelecionadoProduto = mostrada_.codigo();
    encerraComando();
    BuscaCodigo();
}

// A copy another desk changed since the product was shown (or one never
// read) is not written over: the change stores nothing, naming the product.
void FrmProduto::atualizaCopias(const QString& codigo) {
    // An absent snapshot counts as a difference. The rows are read again inside the transaction,
    // just before they are overwritten.
    if (!copiasMostradas_ ||
        LinhaMostrada::confere(*copiasMostradas_, retratoDasCopias(codigo)) != LinhaMostrada::Situacao::Igual)
        throw RecusaDoPrograma(QStringLiteral("Atenção!!! O nome do produto %1 no estoque ou na tabela de preço foi "
                                              "alterado depois de exibido nesta tela. Verifique!!!")
                                   .arg(codigo));
    const QString nome = CodigoDaCaixa(*TxtProduto);
    banco().execute(QStringLiteral("UPDATE EstoqueAtual SET Produto = ?, DescFornecedor = ? WHERE Codigo = ?"),
                    {nome, LblDescFornecedor->text(), codigo});
    // A product with no row in one of these tables is no error: the UPDATE simply matches nothing.
    for (const QString& sql : {QStringLiteral("UPDATE InfoProduto SET Produto = ? WHERE Codigo = ?"),
                               QStringLiteral("UPDATE TabelaPreco SET Produto = ? WHERE Codigo = ?")})
        banco().execute(sql, {nome, codigo});
}

// A product with stock on hand is deleted only once its stock record is.
void FrmProduto::CmdExcluir_Click() {
    if (!confirmaExclusao(QStringLiteral("Elimina o registro atual?"))) {
        encerraComando(true);
        return;
    }
    const QString codigo = mostrada_.codigo();
    if (codigo.isEmpty() || TxtCodigo->text() != codigo) {
        recusaExclusaoIlegal();
        encerraComando(true);
        return;
    }
    const std::optional<bool> estoque = temEstoque(codigo);
    // Unread on a held file, the product stays on screen to be deleted once it is free.
    if (!estoque) return;
    if (*estoque) {
        mensagem(QStringLiteral("ATENÇÃO!!! Para excluir um produto, você deve exclui-lo também do estoque. Deseja excluir "
                                "o produto do estoque agora?"),
                 20);
        if (Sessao().MsgResposta != ui::vbYes) {
            encerraComando(true);
            return;
        }
        // The session carries the code to the stock window, which is opened by name and takes no
        // argument.
        Sessao().CodigoSelecionadoProduto = codigo;
        ui::showModalForm(QStringLiteral("FrmEstoque"));
        // An empty optional also differs from false, so the delete goes on only when the stock row
        // is known to be gone; a row still there or a failed read both stop it.
        if (temEstoque(codigo) != false) {
            encerraComando(true);
            return;
        }
    }
    // On a refusal or error the product stays on screen, its message already shown.
    if (!excluiProduto(codigo)) return;
    BuscaCodigo();
    encerraComando(true);
}

// The product with its purchase and price rows, all or none, each as it
// stood when the product was shown; a stock record another desk made since
// keeps the product, as one on hand when the delete began does.
bool FrmProduto::excluiProduto(const QString& codigo) {
    try {
        db::Transaction escrita(banco());
        // Also positions TabelaProduto, and remove() below deletes the row it stands on.
        confereMostrado();
        // Asked again although CmdExcluir_Click has just checked, because that answer was read
        // before this transaction began and a stock row may have appeared since.
        if (!RegistroDoProduto(QStringLiteral("EstoqueAtual"), codigo).noMatch())
            throw RecusaDoPrograma(QStringLiteral("Atenção!!! O produto %1 foi cadastrado no estoque depois de exibido "
                                                  "nesta tela. Nada foi excluído. Verifique!!!")
                                       .arg(codigo));
        // A price row altered after the product was shown, say from 10,00 to 12,00, changes the
        // text and stops the delete, as does a snapshot that was never read.
        if (!levadoMostrado_ ||
            LinhaMostrada::confere(*levadoMostrado_, retratoDoQueOProdutoLeva(codigo)) != LinhaMostrada::Situacao::Igual)
            throw RecusaDoPrograma(QStringLiteral("Atenção!!! O preço ou as informações de compra do produto %1 foram "
                                                  "alterados depois de exibido nesta tela. Nada foi excluído. "
                                                  "Verifique!!!")
                                       .arg(codigo));
        TabelaProduto.remove();
        banco().execute(QStringLiteral("DELETE FROM InfoProduto WHERE Codigo = ?"), {codigo});
        banco().execute(QStringLiteral("DELETE FROM TabelaPreco WHERE Codigo = ?"), {codigo});
        escrita.commit();
        return true;
    } catch (const RegistroAlterado& recusa) {
        mensagem(recusa.mensagem(), 16, true);
        return false;
    } catch (const RecusaDoPrograma& recusa) {
        mensagem(recusa.mensagem(), 48, true);
        return false;
    } catch (const db::Error& erro) {
        // No cancelaEdicao here, unlike in save and change, since a delete opens neither addNew()
        // nor edit().
        reportaErro(erro);
        return false;
    }
}

void FrmProduto::CmdProduto_Click() {
    // Kept across limpa() so that a search given up leaves the discount and commission as they
    // were. When a product is found, MostraProduto replaces them with its own.
    const QString desconto = ui::figureText(*TxtDesconto);
    const QString comissao = ui::figureText(*TxtComissao);
    limpa();
    TxtDesconto->setText(desconto);
    TxtComissao->setText(comissao);
    const QString codigo = escolheEm(QStringLiteral("PesquisaProduto"), &Session::CodigoSelecionadoProduto);
    // An empty choice skips the seek. A code that was chosen but not found is left in the code
    // box; with no choice the box is emptied and takes the focus.
    if (codigo.isEmpty() || buscaProduto(codigo) != Resposta::Encontrado) {
        TxtCodigo->setText(codigo);
        if (codigo.isEmpty()) TxtCodigo->setFocus();
        return;
    }
    // Showing a product may change which boxes are enabled, so the price box's state is noted
    // first and then given to both the price and the stock box.
    const bool precoLiberado = TxtPVenda->isEnabled();
    MostraProduto();
    TxtPVenda->setEnabled(precoLiberado);
    TxtEstoque->setEnabled(precoLiberado);
    // limpa() above emptied mostrada_, so it is still empty here only if MostraProduto refused a
    // kit; the focus then stays on the code box.
    if (!mostrada_.vazia()) TxtProduto->setFocus();
}

// The observation lines are edited in their own window and stored with the
// product's next save or change.
void FrmProduto::CmdObs_Click() {
    if (TxtProduto->text().isEmpty()) {
        TxtProduto->setFocus();
        return;
    }
    FrmObsProduto::Linhas linhas;
    // Both loops run over linhas.size() and index TxtObservacao with it, so the two arrays must
    // keep the same length.
    for (size_t i = 0; i < linhas.size(); ++i) linhas[i] = TxtObservacao[i]->text();
    FrmObsProduto janela(linhas, this);
    janela.showModal();
    // Only the hidden boxes are updated here. Clearing the form before a save or change loses the
    // edited lines.
    for (size_t i = 0; i < linhas.size(); ++i) TxtObservacao[i]->setText(linhas[i]);
    TxtLocal->setFocus();
}
