/*
 * Assembles a kit from ordinary products: one Produto row flagged as a kit, and one Sistema row
 * per part repeating the kit's code, description and discount. A code typed or looked up is sought
 * in TabelaProduto and shown with its parts, and snapshots of the product, price and part rows are
 * kept as they were read. Saves and deletions check those snapshots inside the write before they
 * change a row, so another desk's work is noticed. Saving with a part in the boxes stores that
 * part; with the part box empty it stores the description and discount on the whole kit. After
 * either save the list is filled again from what was stored, which renews the part snapshots for
 * the next step.
 */
#include "workshop/FrmSistema.h"

#include "core/AposGravar.h"
#include "core/Retrato.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/Numeracao.h"
#include "registries/PercursoDasColunas.h"
#include "workshop/Avisos.h"
#include "workshop/CaixaDeNumero.h"
#include "workshop/Controles.h"
#include "registries/CaixaDeRegistro.h"

#include <QApplication>
#include <QFont>

#include <algorithm>

namespace {

constexpr int LarguraCodigo = 8;
constexpr int LarguraNome = 50;
// An empty quantity is completed to "0" on Enter, and CmdGravar_Click takes "0" as not filled in.
const CaixaDeNumero Quantidade{2, false, QStringLiteral("0"), 6};
const CaixaDeNumero Desconto{2, false, QStringLiteral("0,00"), 6};
const QString SistemaNoSistema = QStringLiteral(
    "ATENÇÃO!!! Você digitou o codigo de um sistema. Não é permitido um sistema compôr outro sistema. VERIFIQUE!!!");

const QString ProdutoExcluido =
    QStringLiteral("Atenção!!! Este sistema foi excluído por outro usuário depois de exibido nesta tela. Verifique!!!");

db::Database& banco() { return Sessao().BancoDados; }

// Seeks by the code alone. TabelaProduto is opened on it, and the fresh recordsets that check the
// head row use it too.
const QString IndiceProduto = QStringLiteral("Produto1");
// What the window shows of a product and writes into its row: the name and
// whether it is a kit. Its prices and stock are other windows' to write.
const CamposComparados DoProdutoMostrado{.so = {QStringLiteral("Produto"), QStringLiteral("Sistema")}};

// The kit's name in its price row, as the rename copies it there.
QString retratoDoPreco(const QString& codigo) {
    // Just the code and the name are read, so a price changed at another desk does not make the
    // snapshot differ; a name changed there does.
    return RetratoDasLinhas(banco(), QStringLiteral("SELECT Codigo, Produto FROM TabelaPreco WHERE Codigo = ?"), {codigo});
}

// A part's line: its code, its name in 50 columns and its quantity in 6.
QString LinhaDaParte(const QString& codigo, const QString& nome, const QString& quantidade) {
    // Name and quantity are cut to their widths as well as padded, so the columns after them stay
    // in place. The code is padded on the left and not cut: "AB1" becomes five blanks and "AB1",
    // which is why LstDados_Click trims it.
    return codigo.rightJustified(LarguraCodigo, u' ') + u' ' + nome.leftJustified(LarguraNome, u' ', true) +
           QStringLiteral(" - ") + quantidade.rightJustified(6, u' ', true);
}

}  // namespace

// The controls must exist before conecta() takes their pointers. No table is opened here; that
// waits for Form_Load, which can still close the window if it fails.
FrmSistema::FrmSistema(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmSistema"));
    setWindowTitle(QStringLiteral("Montagem de Produção"));
    ui::setWidthTwips(*this, 9120);
    ui::setHeightTwips(*this, 6840);
    criaControles();
    conecta();
}

FrmSistema::~FrmSistema() = default;

void FrmSistema::criaControles() {
    Mensagem = CriaMensagem(*this, 6480, QStringLiteral("Tela para montagem de sistemas/pacotes de venda."));
    CriaRotulo(this, QStringLiteral("Sistema....:"), 240, 270, 1320);
    TxtCodigo = CriaCaixa(this, QStringLiteral("TxtCodigo"), LarguraCodigo,
                          QStringLiteral("Digite o codigo de controle ou Pressione <Enter> p/ sequencia aleatória."), 1680,
                          240, 1095);
    SSCommand1 = CriaBotao(this, QStringLiteral("SSCommand1"), QStringLiteral("..."),
                           QStringLiteral("Abre uma janela de consulta dos sistemas cadastrados."), 2790, 210, 375);
    CriaRotulo(this, QStringLiteral("Descrição..:"), 240, 690, 1320);
    TxtSistema = CriaCaixa(this, QStringLiteral("TxtSistema"), LarguraNome, QString(), 1680, 660, 6000);
    TxtSistema->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtSistema->setDiscardLeadingSpace(true);
    CriaRotulo(this, QStringLiteral("Produto....:"), 240, 1110, 1320);
    TxtCodProduto = CriaCaixa(this, QStringLiteral("TxtCodProduto"), LarguraCodigo,
                              QStringLiteral("Digite aqui o código do produto do sistema ou Pressione <Enter> p/ consultar."),
                              1680, 1080, 1095);
    // A part's code may hold letters, unlike the kit's own code, whose box empties itself on
    // anything that is not a number.
    TxtCodProduto->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtCodProduto->setDiscardLeadingSpace(true);
    SSCommand2 = CriaBotao(this, QStringLiteral("SSCommand2"), QStringLiteral("..."),
                           QStringLiteral("Abre uma janela de consulta dos produtos cadastrados."), 2790, 1050, 375);
    LblDescProduto = CriaRotulo(this, QString(), 3240, 1110, 5640, QStringLiteral("LblDescProduto"));
    CriaRotulo(this, QStringLiteral("Quantidade.:"), 240, 1530, 1320);
    TxtQuantidade = CriaCaixa(this, QStringLiteral("TxtQuantidade"), 6,
                              QStringLiteral("Digite aqui a quantidade do produto selecionado no sistema."), 1680, 1500, 1095);
    TxtQuantidade->setAlignment(Qt::AlignRight);
    Quantidade.liga(*TxtQuantidade);
    CriaRotulo(this, QStringLiteral("Produto"), 240, 1980, 1200);
    CriaRotulo(this, QStringLiteral("Quantidade"), 7320, 1980, 1320);
    LstDados = new ui::ListBox(this);
    LstDados->setObjectName(QStringLiteral("LstDados"));
    // A fixed-pitch font, because LinhaDaParte lines its columns up with blanks.
    LstDados->setFont(QFont(QStringLiteral("Courier New"), 9));
    ui::setHint(*LstDados, QStringLiteral("Listagem dos produtos que fazem parte do sistema."));
    ui::setGeometryTwips(*LstDados, 240, 2280, 8640, 2880);
    CriaRotulo(this, QStringLiteral("Desconto...:"), 240, 5310, 1320);
    TxtDesconto = CriaCaixa(this, QStringLiteral("TxtDesconto"), 6, QStringLiteral("Digite aqui o desconto máximo permitido."),
                            1680, 5280, 1095);
    TxtDesconto->setAlignment(Qt::AlignRight);
    Desconto.liga(*TxtDesconto);
    LblPercD = CriaRotulo(this, QStringLiteral("%"), 2820, 5310, 300, QStringLiteral("LblPercD"));
    CmdGravar = CriaBotao(this, QStringLiteral("CmdGravar"), QStringLiteral("&Gravar"),
                          QStringLiteral("Grava o registro contido nos campos."), 3960, 5880, 1095);
    CmdExcluir = CriaBotao(this, QStringLiteral("CmdExcluir"), QStringLiteral("&Excluir"),
                           QStringLiteral("Exclui o registro contido nos campos."), 5160, 5880, 1095);
    CmdLimpar = CriaBotao(this, QStringLiteral("CmdLimpar"), QStringLiteral("&Limpar"),
                          QStringLiteral("Limpa os campos da tela."), 6360, 5880, 1095);
    CmdFechar = CriaBotao(this, QStringLiteral("CmdFechar"), QStringLiteral("&Fechar"),
                          QStringLiteral("Fecha a janela atual."), 7560, 5880, 1095);
    // Stays last: colunas() hands over the boxes, the list and the buttons by pointer, so all of
    // them must have been created.
    ui::chainTabOrder(ordemDeEntrada(colunas()));
}

// The columns that are the same on every row of one kit. They are shown from the first row read
// and written again with each part.
ColunasDoRegistro FrmSistema::doSistema() const {
    return {colunaDe::texto("Codigo", TxtCodigo).enterDaJanela(),
            colunaDe::texto("Descricao", TxtSistema).enterDaJanela()};
}

// The label's text is stored as DescProduto, so the list can show a part's name without reading
// Produto again.
ColunasDoRegistro FrmSistema::daParte() const {
    return {colunaDe::texto("CodProduto", TxtCodProduto).enterDaJanela(),
            colunaDe::texto("DescProduto", LblDescProduto),
            colunaDe::texto("Quantidade", TxtQuantidade).portao(TxtCodProduto).enterDaJanela()};
}

// What one Sistema row takes from the window. The discount is left out because GravaDados writes
// it on some rows and not on others.
ColunasDoRegistro FrmSistema::daLinha() const {
    return juntaColunas({doSistema(), daParte()});
}

// The most a kit may be discounted, in percent: a rate, laid out by its own box.
ColunaDoRegistro FrmSistema::desconto() const {
    return colunaDe::taxa("Desconto", TxtDesconto).portao(TxtSistema).enterDaJanela();
}

// Every control in the order Tab goes through them; the lookup buttons come
// last, after the commands.
ColunasDoRegistro FrmSistema::colunas() const {
    // This one list sets the Tab order, the flow of Enter and what limpa() empties, so a control
    // added here takes part in all three.
    ColunasDoRegistro colunas = daLinha();
    colunas.push_back(colunaDe::avulsa(LstDados));
    colunas.push_back(desconto());
    for (QWidget* botao : std::initializer_list<QWidget*>{CmdGravar, CmdExcluir, CmdLimpar, CmdFechar, SSCommand1,
                                                          SSCommand2})
        colunas.push_back(colunaDe::botao(botao));
    return colunas;
}

// Handlers named after a control and its event, such as TxtCodigo_KeyPress, are attached by
// connectHandlersByName; the lambdas here cover the rest.
void FrmSistema::conecta() {
    connect(TxtCodigo, &QLineEdit::textChanged, this, [this](const QString& texto) {
        // One wrong character empties the whole box: "12a" loses the 12 too. clear() raises
        // textChanged again, and the test for empty text ends that second call.
        if (!texto.isEmpty() && !br::isNumeric(texto)) TxtCodigo->clear();
    });
    // A click on the code box gives up the kit on screen, its snapshots included, and turns off
    // the three commands.
    connect(&ui::MouseEvents::of(*TxtCodigo), &ui::MouseEvents::click, this, [this] {
        botoes(false, false, false);
        limpa();
    });
    connect(TxtCodProduto, &QLineEdit::textChanged, this, [this](const QString& texto) {
        // Worked out anew on every change, also when the code is set by the program, because
        // parteDisposta relies on it to decide how the code is laid out.
        CodigoAlfanumerico = !texto.isEmpty() && !br::isNumeric(texto);
        if (!texto.isEmpty()) return;
        // An emptied code takes its name and quantity with it. TxtCodProduto_LostFocus reads the
        // empty name as a part not looked up yet.
        LblDescProduto->clear();
        TxtQuantidade->clear();
    });
    ligaFluxoDeEntrada(*this, colunas());
    connect(TxtQuantidade, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        // Lays the figure out before the focus reaches the save button, so the save reads the
        // finished number.
        Quantidade.completa(*TxtQuantidade);
        if (CmdGravar->isEnabled()) CmdGravar->setFocus();
    });
    connect(TxtDesconto, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        // Goes to the first command that is enabled. botoes() does not touch CmdFechar, so the
        // loop finds that one when the other two are off.
        for (ui::CommandButton* b : {CmdGravar, CmdLimpar, CmdFechar}) {
            if (!b->isEnabled()) continue;
            b->setFocus();
            break;
        }
        Desconto.completa(*TxtDesconto);
    });
    ui::connectHandlersByName(*this);
    // The keyboard raises clicked as well, so this signal just puts up a message; the window is
    // closed by the mouse click connected below.
    connect(CmdFechar, &ui::CommandButton::clicked, this,
            [this] { Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>.")); });
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::click, this, &FrmSistema::unload);
}

void FrmSistema::Form_Load() {
    botoes(false, false, false);
    // Without the product table no box here can work, so the window closes before the code box
    // gets the focus and asks for a code.
    if (!AbreTabela()) {
        unload();
        return;
    }
    centreOnScreen();
    TxtCodigo->setFocus();
}

// One recordset serves the whole window, and each Procura on it moves its position. Its fields
// must be read before the next search.
bool FrmSistema::AbreTabela() {
    return AbreTabelas({{.rs = TabelaProduto, .tabela = QStringLiteral("Produto"), .indice = IndiceProduto}});
}

void FrmSistema::botoes(bool gravar, bool excluir, bool limpar) {
    CmdGravar->setEnabled(gravar);
    CmdExcluir->setEnabled(excluir);
    CmdLimpar->setEnabled(limpar);
}

void FrmSistema::limpa() {
    limpaColunas(colunas());
    LstDados->clear();
    CodigoAlfanumerico = false;
    // With no product held as shown, codigoDaGravacao and gravaCabeca treat whatever is saved next
    // as a new kit.
    produtoMostrado_.esquece();
    // A null text that still counts as read. MostraDados uses reset() for the other case, a price
    // that could not be read, and exigePrecoComoMostrado refuses that one.
    precoMostrado_ = QString();
    partesMostradas_.clear();
}

void FrmSistema::LimpaCampos() {
    // Focus entering the code box runs TxtCodigo_GotFocus, which proposes the code for the next
    // kit.
    limpa();
    TxtCodigo->setFocus();
}

// Clears the part and the discount but keeps the code, the description, the list and the
// snapshots, so the next part goes into the same kit.
void FrmSistema::LimpaCampos2() {
    limpaColunas(daParte());
    limpaColunas({desconto()});
    CodigoAlfanumerico = false;
    TxtCodProduto->setFocus();
}

// Entering the code box starts a new kit under the next free product code.
void FrmSistema::TxtCodigo_GotFocus() {
    // Clearing comes before the proposal because it empties the code box as well and would wipe
    // out the code just written.
    limpa();
    propoeCodigo();
    botoes(false, false, false);
    TxtCodigo->selectAll();
}

// The next free product code into the code box; on a file another desk holds
// the box stays empty, and the code is proposed when the box is next left or
// the kit saved, or taken by the save itself.
void FrmSistema::propoeCodigo() {
    qint64 proximo = SemProposta;
    const bool lida = LeProximoCodigo(
        proximo, [] { return ProximoCodigo(banco(), QStringLiteral("Produto"), QStringLiteral("Codigo")); }, AvisaFalha);
    // A failed read is passed on as a proposal still to be made, which PropostaPorFazer reports
    // later.
    proposta_.escreve(*TxtCodigo, CodigoDaProposta(proximo, LarguraCodigo), !lida);
}

void FrmSistema::propoeCodigoPendente() {
    // Does nothing unless a proposal is outstanding, so leaving the box and saving can both call
    // it without replacing a code that is there.
    if (PropostaPorFazer(*TxtCodigo)) propoeCodigo();
}

// The code proposed here, left as it was, stays a new kit even when another
// desk stored a product under it meanwhile: that product is never shown as if
// asked for, nor turned into this kit.
void FrmSistema::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // A proposed code skips the search. Another one, such as "12", is first laid out to the
    // eight-character width and then sought, since stored codes have that width.
    if (!TxtCodigo->text().isEmpty() && !proposta_.proposto(TxtCodigo->text())) {
        TxtCodigo->setText(CodigoDigitado(TxtCodigo->text(), LarguraCodigo));
        if (Procura(TabelaProduto, TxtCodigo->text()) == Resposta::Encontrado) {
            MostraDados();
            botoes(true, true, true);
            TxtSistema->setFocus();
            return;
        }
    }
    // An empty or proposed code, a code not found and one the table gave no answer for all arrive
    // here. Moving the focus then runs TxtCodigo_LostFocus, which tells the last two apart.
    botoes(true, false, true);
    TxtSistema->setFocus();
}

void FrmSistema::TxtCodigo_LostFocus() {
    // Must come first: it may write the code that the next test looks at.
    propoeCodigoPendente();
    if (TxtCodigo->text().isEmpty() || proposta_.proposto(TxtCodigo->text())) {
        CmdGravar->setEnabled(true);
        CmdLimpar->setEnabled(true);
        return;
    }
    const QString codigo = CodigoDigitado(TxtCodigo->text(), LarguraCodigo);
    const Resposta resposta = Procura(TabelaProduto, codigo);
    // Unread, the product may well be stored: the code stays as typed and
    // the commands as they were, and the box is left again as the clerk
    // goes on once the file is free.
    if (resposta == Resposta::SemResposta) {
        aoSeguir_->saiDeNovo(*TxtCodigo, [this] { TxtCodigo_LostFocus(); });
        return;
    }
    TxtCodigo->setText(codigo);
    if (resposta == Resposta::NaoEncontrado) {
        botoes(true, false, true);
        return;
    }
    MostraDados();
    botoes(true, true, true);
}

// An ordinary product lends its name; a kit shows its parts.
void FrmSistema::MostraDados() {
    // Sought again here because some callers, such as escolheSistema, arrive with TabelaProduto on
    // another row. A code without a product row shows nothing.
    if (Procura(TabelaProduto, TxtCodigo->text()) != Resposta::Encontrado) return;
    // Holds just the name and the kit flag, so stock or prices changed at another desk do not
    // block a later save of this kit.
    produtoMostrado_.guarda(TabelaProduto, TxtCodigo->text(), DoProdutoMostrado);
    try {
        precoMostrado_ = retratoDoPreco(TxtCodigo->text());
    } catch (const db::Error& erro) {
        // With no value here, a later rename is refused until the kit has been shown again with
        // its price row read.
        precoMostrado_.reset();
        AvisaFalha(erro);
        return;
    }
    // A null flag does not count as an ordinary product: it goes on to the parts, and nothing more
    // is shown if there are none. For an ordinary product the name is enough, and saving a part
    // under its code turns it into a kit.
    if (!TabelaProduto["Sistema"].isNull() && !TabelaProduto["Sistema"].toBool()) {
        TxtSistema->setText(TabelaProduto["Produto"].toString());
        return;
    }
    if (!listaSistema(true)) return;
    TxtCodProduto->setFocus();
    botoes(true, true, true);
}

// False means either a failed read, already reported, or a kit with no rows. Walking the rows is
// inside the try too, since moving through them can fail as well as opening them.
bool FrmSistema::listaSistema(bool comDesconto) {
    try {
        db::Recordset partes = leSistema(TxtCodigo->text());
        return mostraSistema(partes, comDesconto);
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
        return false;
    }
}

// The display and the read after each write share this query, so the part snapshots cover the same
// columns whichever way the list was filled.
db::Recordset FrmSistema::leSistema(const QString& codigo) {
    return banco().openRecordset(
        QStringLiteral("SELECT Codigo, Descricao, CodProduto, DescProduto, Quantidade, Desconto FROM Sistema "
                       "WHERE Codigo = ? ORDER BY CodProduto"),
        {codigo});
}

bool FrmSistema::mostraSistema(db::Recordset& partes, bool comDesconto) {
    // List and snapshots are emptied before the test for no rows, so a kit without parts leaves
    // nothing of the one shown before it.
    LstDados->clear();
    partesMostradas_.clear();
    if (partes.eof()) return false;
    // Every part repeats the kit's columns: the first one shows them.
    mostraColunas(partes, doSistema());
    if (comDesconto) mostraColunas(partes, {desconto()});
    for (; !partes.eof(); partes.moveNext()) {
        const QString parte = partes["CodProduto"].toString();
        LstDados->addItem(LinhaDaParte(parte, partes["DescProduto"].toString(), partes["Quantidade"].toString()));
        // One snapshot per part code, held under the kit and part pair that index SISTEMA3 seeks,
        // so exigeIgual can find the stored row again.
        partesMostradas_[parte].guarda(partes, QVariantList{partes["Codigo"].value(), parte});
    }
    return true;
}

// An empty description looks the kit up; a description another kit has
// brings back what is stored under the code on screen.
void FrmSistema::TxtSistema_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // The focus moves on first; the branches below send it elsewhere when a lookup or a missing
    // code calls for it.
    TxtCodProduto->setFocus();
    if (TxtSistema->text().isEmpty()) {
        escolheSistema();
        return;
    }
    // The kit on screen counts as well: Enter on its unchanged description reads it again from the
    // tables, while a description no kit has stays in the box to be saved.
    bool conhecida = false;
    try {
        conhecida = !banco()
                         .openRecordset(QStringLiteral("SELECT Codigo FROM Sistema WHERE Descricao = ?"), {TxtSistema->text()})
                         .eof();
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
        return;
    }
    if (conhecida) {
        MostraDados();
        botoes(true, true, true);
        return;
    }
    if (!FaltaPreencher(*TxtCodigo)) return;
    Avisa(QStringLiteral("ATENÇÃO!!! Você deve preencher o codigo do sistema de um registro novo."), 16, false);
    TxtSistema->clear();
    TxtCodigo->clear();
    TxtCodigo->setFocus();
}

void FrmSistema::escolheSistema() {
    Session& sessao = Sessao();
    // Emptied before the lookup opens, so an empty value afterwards means nothing was chosen and
    // not that an earlier choice was left over.
    sessao.CodigoSelecionadoSistema.clear();
    ui::showModalForm(QStringLiteral("PesquisaSistema"));
    const QString codigo = sessao.CodigoSelecionadoSistema;
    if (codigo.isEmpty()) {
        TxtCodigo->setFocus();
        return;
    }
    // Entering the code box proposes a new code: the kit's is written after.
    TxtCodigo->setText(codigo);
    MostraDados();
}

void FrmSistema::SSCommand1_Click() {
    // Cleared before the lookup, so a choice given up does not leave the former kit's parts and
    // snapshots behind.
    limpa();
    escolheSistema();
}

void FrmSistema::escolheParte() {
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoProduto.clear();
    ui::showModalForm(QStringLiteral("PesquisaProduto"));
    const QString codigo = sessao.CodigoSelecionadoProduto;
    // Taken out of the session at once, because other windows choose products through the same
    // variable.
    sessao.CodigoSelecionadoProduto.clear();
    // Set even when nothing was chosen: an empty text also clears the name and quantity through
    // textChanged.
    TxtCodProduto->setText(codigo);
    if (codigo.isEmpty()) {
        TxtCodProduto->setFocus();
        return;
    }
    // A product that cannot be read keeps its code in the box without a name, so
    // TxtCodProduto_LostFocus looks it up again.
    if (Procura(TabelaProduto, codigo) != Resposta::Encontrado) return;
    LblDescProduto->setText(TabelaProduto["Produto"].toString());
    TxtQuantidade->setFocus();
}

void FrmSistema::SSCommand2_Click() {
    // The kit needs a description before parts are picked for it by this button.
    if (TxtSistema->text().isEmpty()) {
        TxtSistema->setFocus();
        return;
    }
    TxtCodProduto->clear();
    escolheParte();
}

void FrmSistema::TxtCodProduto_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCodProduto->text().isEmpty())
        escolheParte();
    else
        mostraParte(TxtCodProduto->text());
}

void FrmSistema::TxtCodProduto_LostFocus() {
    // Catches a code left by Tab or the mouse. When Enter has already found the part its name is
    // filled in, and the search is not repeated.
    if (!TxtCodProduto->text().isEmpty() && LblDescProduto->text().isEmpty()) mostraParte(TxtCodProduto->text());
}

// A part is a product that is no kit, and never the kit itself.
QString FrmSistema::parteDisposta(const QString& texto) const {
    // Expects the text now in TxtCodProduto, since the flag describes that box. A code such as
    // "12" is laid out to eight characters; "AB12" stays as typed.
    return CodigoAlfanumerico ? texto : CodigoDigitado(texto, LarguraCodigo);
}

void FrmSistema::mostraParte(const QString& texto) {
    const QString codigo = parteDisposta(texto);
    const auto seek = [this](const QString& parte) { return Procura(TabelaProduto, parte); };
    if (const Resposta resposta = ProcuraDispondo(*TxtCodProduto, codigo, seek); resposta != Resposta::Encontrado) {
        // Unread, the product may well be stored: nothing is asked, the code stays.
        if (resposta == Resposta::SemResposta) return;
        if (Avisa(QStringLiteral("Produto não encontrado. Deseja cadastrar?"), 36) != ui::vbYes) {
            TxtCodProduto->clear();
            TxtCodProduto->setFocus();
            return;
        }
        // The code typed is dropped: the part becomes whatever FrmProduto hands back through the
        // session, which may be another code or none.
        TxtCodProduto->clear();
        Session& sessao = Sessao();
        sessao.CodigoSelecionadoProduto.clear();
        ui::showModalForm(QStringLiteral("FrmProduto"));
        const QString cadastrado = sessao.CodigoSelecionadoProduto;
        sessao.CodigoSelecionadoProduto.clear();
        TxtCodProduto->setText(cadastrado);
        if (cadastrado.isEmpty() || Procura(TabelaProduto, cadastrado) != Resposta::Encontrado) {
            TxtCodProduto->setFocus();
            return;
        }
    } else if (TabelaProduto["Sistema"].toBool() || codigo == TxtCodigo->text()) {
        Avisa(SistemaNoSistema, 16, false);
        TxtCodProduto->clear();
        TxtCodProduto->setFocus();
        return;
    }
    // Whether the part was found at once or has just been registered, TabelaProduto now stands on
    // its row.
    LblDescProduto->setText(TabelaProduto["Produto"].toString());
    TxtQuantidade->setFocus();
}

void FrmSistema::LstDados_Click() {
    QListWidgetItem* escolhida = LstDados->currentItem();
    // Nothing is current in an empty list, and the boxes then stay as they are.
    if (!escolhida) return;
    const QString linha = escolhida->text();
    // The code fills columns 0 to 7, the name 9 to 58 and the quantity 62 to 67: 9 is 8 + 1, and
    // 62 is 9 + 50 + 3 for the " - ". A width or separator changed in LinhaDaParte must be changed
    // here too.
    TxtCodProduto->setText(linha.left(LarguraCodigo).trimmed());
    LblDescProduto->setText(linha.mid(9, LarguraNome));
    TxtQuantidade->setText(linha.mid(62, 6).trimmed());
}

void FrmSistema::CmdGravar_Click() {
    // Events still waiting are handled before the boxes are read.
    QApplication::processEvents();
    // Runs before the test for an empty code, since it may fill the box.
    propoeCodigoPendente();
    if (FaltaPreencher(*TxtCodigo)) {
        Avisa(QStringLiteral("O campo referente ao codigo não deve ficar vazio."), 64);
        TxtCodigo->setFocus();
        return;
    }
    if (TxtSistema->text().isEmpty()) {
        Avisa(QStringLiteral("O campo referente a descrição não deve ficar vazio."), 64);
        TxtSistema->setFocus();
        return;
    }
    if (TxtCodProduto->text().isEmpty()) {
        // No part typed means the kit itself is being saved: its description and discount go to
        // the parts already listed.
        gravaSistema();
        TxtCodProduto->setFocus();
        return;
    }
    const QString quantidade = ui::figureText(*TxtQuantidade);
    if (quantidade.isEmpty() || quantidade == QStringLiteral("0")) {
        Avisa(QStringLiteral("O campo referente a quantidade do produto não deve ficar vazio."), 64);
        TxtQuantidade->setFocus();
        return;
    }
    std::optional<db::Recordset> partes = GravaDados();
    // The refusal or the error has been reported by now; the boxes stay filled for another try.
    if (!partes) return;
    // The discount is not shown here because LimpaCampos2 empties its box right after.
    if (mostraSistema(*partes, false)) TxtCodProduto->setFocus();
    LimpaCampos2();
    botoes(true, true, true);
}

std::optional<db::Recordset> FrmSistema::GravaDados() {
    // A part a held file kept unread stays as typed: it is stored laid out.
    const QString parte = parteDisposta(TxtCodProduto->text());
    // Compared again at the save, because a part whose row could not be read has not been through
    // this test in mostraParte.
    if (parte == TxtCodigo->text()) {
        Avisa(SistemaNoSistema, 16, false);
        return std::nullopt;
    }
    // Each pass is one whole attempt, and a database error is the one case that can lead to
    // another.
    for (;;) {
        // Kept because codigoDaGravacao may rewrite the box: if 00000012 was shown and the kit
        // went in as 00000013, the notice compares the two.
        const QString mostrado = TxtCodigo->text();
        try {
            QString codigo;
            // Filled while writing and copied to the members after GravaELe returns, so a failed
            // attempt leaves the snapshots as they were.
            LinhaMostrada cabeca;
            QString preco;
            std::optional<db::Recordset> partes = GravaELe(
                banco(),
                [&] {
                    // The code is settled inside the write and before anything else, because the
                    // head row, the check and the part all depend on it.
                    codigo = codigoDaGravacao();
                    if (!gravaCabeca(codigo)) return false;
                    db::Recordset sistema = banco().openTable(QStringLiteral("Sistema"));
                    // After this check a listed part is known to be stored as shown and an
                    // unlisted one not to be stored, so the seek below edits the first and adds
                    // the second.
                    exigeParteComoMostrada(sistema, codigo, parte);
                    sistema.setIndex(QStringLiteral("SISTEMA3"));
                    sistema.seek({codigo, parte});
                    const bool nova = sistema.noMatch();
                    if (nova)
                        sistema.addNew();
                    else
                        sistema.edit();
                    ColunasDoRegistro linha = daLinha();
                    // A part added keeps no discount: the kit's own save writes it on every part.
                    if (!nova) linha.push_back(desconto());
                    // The row takes its code from TxtCodigo, so codigoDaGravacao must have put a
                    // replaced code into the box by now.
                    gravaColunas(sistema, linha, nova, nullptr);
                    sistema.update();
                    return true;
                },
                [&] {
                    cabeca = produtoComoGuardado(codigo);
                    preco = retratoDoPreco(codigo);
                    return leSistema(codigo);
                });
            if (!partes) return partes;
            // From here on the kit counts as shown under this code: the next part updates its head
            // row instead of inserting a second one.
            produtoMostrado_ = cabeca;
            precoMostrado_ = preco;
            if (const QString aviso = AvisoDeNumeroTomado({}, mostrado, codigo); !aviso.isEmpty()) Avisa(aviso, 64, false);
            return partes;
        } catch (const RecusaDoPrograma& recusa) {
            // Trying again would meet the same stored rows, so a refusal ends the save; a database
            // error may pass and gets the question below.
            Avisa(recusa.mensagem(), 16);
            return std::nullopt;
        } catch (const db::Error& erro) {
            // Rolled back by now: the question keeps no desk waiting.
            if (!PerguntaRepetirGravacao(erro, QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."),
                                         QStringLiteral("Deseja tentar a gravação novamente?")))
                return std::nullopt;
        }
    }
}

// A new kit (no product shown under its code) whose code another desk took
// meanwhile, for a product or a kit of its own, goes on under the next code
// free in both tables, which the code box then shows; so does one whose
// proposal met a held file.
QString FrmSistema::codigoDaGravacao() {
    const QString codigo = TxtCodigo->text();
    // The code stays if its product row is the one shown here, or if neither table holds it.
    if (!PropostaPorFazer(*TxtCodigo) && (codigo == produtoMostrado_.codigo() || !codigoTomado(codigo))) return codigo;
    // The larger of the two next codes is taken: with 41 for Produto and 45 for Sistema the kit
    // becomes 45.
    const QString livre = FormataCodigo(std::max(ProximoCodigo(banco(), QStringLiteral("Produto"), QStringLiteral("Codigo")),
                                                 ProximoCodigo(banco(), QStringLiteral("Sistema"), QStringLiteral("Codigo"))),
                                        LarguraCodigo);
    if (livre.isEmpty()) ErroCodigosEsgotados();
    TxtCodigo->setText(livre);
    return livre;
}

// A kit's parts are never stored without its product row: the product shown
// becomes the kit, and a new code gets the kit's own row. A product another
// desk deleted since it was shown is not brought back by a part, nor one it
// renamed given the old name again.
bool FrmSistema::gravaCabeca(const QString& codigo) {
    // After limpa() no code is held, so the row is inserted. After MostraDados or an earlier save
    // the codes agree and the row is updated.
    if (codigo != produtoMostrado_.codigo()) {
        banco().execute(QStringLiteral("INSERT INTO Produto (Codigo, Produto, Sistema) VALUES (?, ?, ?)"),
                        {codigo, TxtSistema->text(), true});
        return true;
    }
    if (!produtoComoMostrado()) {
        Avisa(ProdutoExcluido, 16);
        return false;
    }
    banco().execute(QStringLiteral("UPDATE Produto SET Produto = ?, Sistema = ? WHERE Codigo = ?"),
                    {TxtSistema->text(), true, codigo});
    return true;
}

// Opens its own recordset, which leaves TabelaProduto where it stands. If the row is missing, the
// snapshot returned is empty.
LinhaMostrada FrmSistema::produtoComoGuardado(const QString& codigo) {
    db::Recordset produto = banco().openTable(QStringLiteral("Produto"));
    produto.setIndex(IndiceProduto);
    produto.seek({codigo});
    LinhaMostrada linha;
    if (!produto.noMatch()) linha.guarda(produto, codigo, DoProdutoMostrado);
    return linha;
}

// A deleted row returns false so that the caller can give its own message; a changed one throws.
// Both callers and excluiSistema's deletion use it inside the write, before touching Produto.
bool FrmSistema::produtoComoMostrado() {
    db::Recordset produto = banco().openTable(QStringLiteral("Produto"));
    switch (produtoMostrado_.confere(produto, IndiceProduto)) {
    case LinhaMostrada::Situacao::Igual: return true;
    case LinhaMostrada::Situacao::Excluida: return false;
    case LinhaMostrada::Situacao::Alterada: break;
    }
    throw RegistroAlterado();
}

bool FrmSistema::codigoTomado(const QString& codigo) {
    // The table name comes from these two literals and is put into the text, since a parameter can
    // stand for a value but not for a table; the code goes in as a parameter.
    for (const QString& tabela : {QStringLiteral("Produto"), QStringLiteral("Sistema")})
        if (!banco().openRecordset(QStringLiteral("SELECT Codigo FROM %1 WHERE Codigo = ?").arg(tabela), {codigo}).eof())
            return true;
    return false;
}

// A part another desk added, changed or removed since the list was shown is
// not written over: the list read again shows it.
void FrmSistema::exigeParteComoMostrada(db::Recordset& sistema, const QString& codigo, const QString& parte) {
    // A mismatch throws instead of returning, which abandons the whole write, including a head row
    // GravaDados has just stored.
    const auto mostrada = partesMostradas_.find(parte);
    if (mostrada != partesMostradas_.end()) {
        mostrada->second.exigeIgual(sistema, QStringLiteral("SISTEMA3"));
        return;
    }
    // Not listed: a part of a kit shown, or of a new kit, must not be stored yet.
    if (!banco()
             .openRecordset(QStringLiteral("SELECT Codigo FROM Sistema WHERE Codigo = ? AND CodProduto = ?"),
                            {codigo, parte})
             .eof())
        throw RegistroAlterado();
}

// The name the kit's price row holds is another desk's since the kit was
// shown (or was never read): the rename does not copy its own over it.
void FrmSistema::exigePrecoComoMostrado(const QString& codigo) const {
    if (precoMostrado_ && LinhaMostrada::confere(*precoMostrado_, retratoDoPreco(codigo)) == LinhaMostrada::Situacao::Igual)
        return;
    throw RecusaDoPrograma(QStringLiteral("Atenção!!! A tabela de preço do sistema %1 foi alterada depois de exibido o "
                                          "sistema nesta tela. Verifique!!!")
                               .arg(codigo));
}

void FrmSistema::exigeSistemaComoMostrado(const QString& codigo) {
    db::Recordset sistema = banco().openTable(QStringLiteral("Sistema"));
    for (const auto& [parte, mostrada] : partesMostradas_) mostrada.exigeIgual(sistema, QStringLiteral("SISTEMA3"));
    // The loop finds parts changed or removed, the count finds parts added: with three listed and
    // a fourth stored elsewhere, all three still match but 4 is not 3.
    const db::Recordset contadas =
        banco().openRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM Sistema WHERE Codigo = ?"), {codigo});
    if (contadas["n"].toInt() != int(partesMostradas_.size())) throw RegistroAlterado();
}

void FrmSistema::gravaSistema() {
    // Description and discount are kept on the part rows, so without parts there is no row to hold
    // them.
    if (LstDados->count() == 0) {
        Avisa(QStringLiteral("O campo referente a codigo do produto não deve ficar vazio."), 64);
        return;
    }
    const QString codigo = TxtCodigo->text();
    const QString descricao = TxtSistema->text();
    // Only the product row this window showed or stored is renamed.
    const bool renomeia = codigo == produtoMostrado_.codigo();
    std::optional<db::Recordset> partes;
    LinhaMostrada cabeca;
    QString preco;
    try {
        partes = GravaELe(
            banco(),
            [&] {
                // All the checks run before the first UPDATE: the parts, then the product row,
                // then the price row.
                exigeSistemaComoMostrado(codigo);
                if (renomeia && !produtoComoMostrado()) throw RecusaDoPrograma(ProdutoExcluido);
                if (renomeia) exigePrecoComoMostrado(codigo);
                // Read through the column's own definition, so the discount becomes the same kind
                // of value as when a part is saved.
                const QVariant descontoDigitado = valoresDasColunas({desconto()}, false, nullptr).front().valor;
                // One statement covers every part, which keeps the repeated columns equal;
                // mostraSistema relies on that when it shows just the first row's.
                banco().execute(QStringLiteral("UPDATE Sistema SET Descricao = ?, Desconto = ? WHERE Codigo = ?"),
                                {descricao, descontoDigitado, codigo});
                if (renomeia) {
                    banco().execute(QStringLiteral("UPDATE Produto SET Produto = ? WHERE Codigo = ?"),
                                    {descricao, codigo});
                    // A kit without a price row is simply not matched here, and no row is made for
                    // it.
                    banco().execute(QStringLiteral("UPDATE TabelaPreco SET Produto = ? WHERE Codigo = ?"),
                                    {descricao, codigo});
                }
            },
            [&] {
                if (renomeia) {
                    cabeca = produtoComoGuardado(codigo);
                    preco = retratoDoPreco(codigo);
                }
                return leSistema(codigo);
            });
    } catch (const RecusaDoPrograma& recusa) {
        Avisa(recusa.mensagem(), 16);
        return;
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
        return;
    }
    // The kit as now stored is the one shown.
    if (renomeia) {
        produtoMostrado_ = cabeca;
        precoMostrado_ = preco;
    }
    mostraSistema(*partes, true);
}

void FrmSistema::CmdExcluir_Click() {
    // The list's selection decides what goes: with no current line the whole kit is deleted,
    // otherwise the part in the boxes.
    if (!LstDados->currentItem()) {
        excluiSistema();
        return;
    }
    if (TxtCodProduto->text().isEmpty()) {
        Avisa(QStringLiteral("Você deve selecionar o produto a ser excluir do sistema."), 64, false);
        LstDados->setFocus();
        return;
    }
    excluiParte();
}

// The head row and every part go together; the kit's price, stock and
// purchase rows stay.
void FrmSistema::excluiSistema() {
    if (Avisa(QStringLiteral("Você deseja apagar o sistema completo?"), 36, false) == ui::vbYes) {
        const QString codigo = TxtCodigo->text();
        try {
            db::Transaction escrita(banco());
            // Both checks come before the deletions, and an exception from either leaves without
            // reaching the commit.
            exigeSistemaComoMostrado(codigo);
            if (!produtoComoMostrado()) throw RecusaDoPrograma(ProdutoExcluido);
            banco().execute(QStringLiteral("DELETE FROM Produto WHERE Codigo = ?"), {codigo});
            banco().execute(QStringLiteral("DELETE FROM Sistema WHERE Codigo = ?"), {codigo});
            escrita.commit();
        } catch (const RecusaDoPrograma& recusa) {
            Avisa(recusa.mensagem(), 16);
            return;
        } catch (const db::Error& erro) {
            AvisaFalha(erro);
            return;
        }
    }
    // Reached after the deletion and also when the question was not answered yes: the window is
    // cleared in both cases. A failure returned earlier and left the kit on screen.
    botoes(false, false, false);
    LimpaCampos();
}

void FrmSistema::excluiParte() {
    if (Avisa(QStringLiteral("Elimina o registro atual?"), 36, false) != ui::vbYes) {
        // Declining clears the whole window, not just the part.
        botoes(false, false, false);
        LimpaCampos();
        return;
    }
    const QString codigo = TxtCodigo->text();
    std::optional<db::Recordset> partes;
    try {
        partes = GravaELe(
            banco(),
            [&] {
                db::Recordset sistema = banco().openTable(QStringLiteral("Sistema"));
                const QString parte = parteDisposta(TxtCodProduto->text());
                // A DELETE that matches no row raises no error, so a part already removed
                // elsewhere has to be noticed here.
                exigeParteComoMostrada(sistema, codigo, parte);
                banco().execute(QStringLiteral("DELETE FROM Sistema WHERE Codigo = ? AND CodProduto = ?"),
                                {codigo, parte});
            },
            [&] { return leSistema(codigo); });
    } catch (const RegistroAlterado& recusa) {
        Avisa(recusa.mensagem(), 16);
        return;
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
        return;
    }
    // Before the list, not after it as in CmdGravar_Click: this empties the discount, which
    // mostraSistema then shows again.
    LimpaCampos2();
    // Once the last part is gone the list is empty, while the code and description stay on screen
    // and the kit's product row stays stored.
    if (!mostraSistema(*partes, true)) return;
    TxtCodProduto->setFocus();
    botoes(true, true, true);
}

void FrmSistema::CmdLimpar_Click() {
    // Nothing is asked or stored: whatever was typed since the last save is dropped.
    botoes(false, false, false);
    LimpaCampos();
}
