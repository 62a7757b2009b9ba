/*
 * Lists payable documents, open or settled, for the user to pick one, and can narrow the list to a
 * single supplier. The option buttons and the supplier box both end in Filtro_Click, for which
 * listaPronta says whether a supplier is still to be chosen and parametrosDaConsulta supplies the
 * values of the query. textoDaLinha turns a record into a line of fixed columns, and the control
 * number is read back from the start of that line. The query, its parameters and the column widths
 * therefore have to be changed together.
 */
#include "payables/PesquisaDocumentoCP.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/PesquisaDeDocumentos.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/ConfiguracaoDoCodigo.h"

#include <QFont>

namespace {

// The values index Filtros, so their order must be that of the entries in c.filtros: 0 is
// OptNConciliado, 1 is OptConciliado.
enum Filtro { EmAberto, Baixados };

// Also the number of characters valorDigitado cuts from a line, so the column and the code taken
// from it keep one width.
constexpr int LarguraControle = 5;
constexpr int LarguraDocumento = 10;
constexpr int LarguraNome = 40;
constexpr int LarguraValor = 13;

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c = ConfiguracaoDeDocumentos(QStringLiteral("PesquisaDocumentoCP"), QStringLiteral("ContaPagar"));
    // The placeholders are filled by position from parametrosDaConsulta. The supplier is bound
    // twice: once for the test that switches the supplier condition off, once for the comparison
    // itself.
    c.consulta = QStringLiteral(
        "SELECT Controle, Documento, Data, Fornecedor, DescFornecedor, Baixado, Valor FROM ContaPagar "
        "WHERE Baixado = ? AND (? = '' OR Fornecedor = ?) ORDER BY Data, Controle");
    c.variavel = &Session::CodigoSelecionadoDocumento;
    c.nomeFechar = QStringLiteral("CmdVoltar");
    c.cliqueEscolhe = false;
    c.pontosDaLista = 9;
    c.largura = 10800;
    c.altura = 5400;
    c.topoLista = 1200;
    // Must match the object name the constructor gives the supplier box.
    c.caixasQueTomamEnter = {QStringLiteral("TxtFornecedor")};
    c.filtros = {
        {QStringLiteral("OptNConciliado"), QStringLiteral("Documentos em Aberto"),
         QStringLiteral("Seleciona todos os registros que não foram conciliados."), 120, 540, 2640, 285},
        {QStringLiteral("OptConciliado"), QStringLiteral("Documentos Baixados"),
         QStringLiteral("Seleciona todos os registros que já foram conciliados."), 2880, 540, 2640, 285},
    };
    c.titulos = {
        {QStringLiteral("Lbl0"), QStringLiteral("Ctrl"), 120, 900, 600, 255, QString()},
        {QStringLiteral("Lbl1"), QStringLiteral("Documento"), 1140, 900, 1200, 255, QString()},
        {QStringLiteral("Lbl2"), QStringLiteral("Fornecedor"), 2160, 900, 1200, 255, QString()},
        {QStringLiteral("Lbl3"), QStringLiteral("Vencimento"), 7440, 900, 1200, 255, QString()},
        {QStringLiteral("Lbl4"), QStringLiteral("Valor"), 9360, 900, 840, 255, QString()},
    };
    return c;
}

ConfiguracaoCaixa caixaDoFornecedor() {
    ConfiguracaoCaixa c = ConfiguracaoDoCodigo(
        QStringLiteral("Fornecedores"), QStringLiteral("Fornecedor1"), QStringLiteral("Fantasia"), 5,
        QStringLiteral("PesquisaFornecedor"), &Session::CodigoSelecionadoFornecedor,
        QStringLiteral("Atenção!!! Este fornecedor não está cadastrado."));
    c.botaoSemAnterior = true;
    return c;
}

}  // namespace

// OptNConciliado and OptConciliado are taken from Filtros, which the base class has to build first
// from the configuration.
PesquisaDocumentoCP::PesquisaDocumentoCP(QWidget* parent)
    : PesquisaBase(configuracao(), parent), OptNConciliado(Filtros[EmAberto]), OptConciliado(Filtros[Baixados]) {
    chkSelecionar = new ui::CheckBox(this);
    chkSelecionar->setObjectName(QStringLiteral("chkSelecionar"));
    chkSelecionar->setText(QStringLiteral("Selecionar Fornecedor"));
    ui::setGeometryTwips(*chkSelecionar, 120, 120, 2520, 285);
    // Called once the check box has its name, by which chkSelecionar_Click is found. The
    // supplier's controls, made further down, get their behaviour from fornecedor_ instead.
    ui::connectHandlersByName(*this);

    const QFont fixa(QStringLiteral("Courier New"), 9);
    LblFornecedor = new ui::Label(this);
    LblFornecedor->setObjectName(QStringLiteral("LblFornecedor"));
    LblFornecedor->setText(QStringLiteral("Fornecedor....:"));
    LblFornecedor->setFont(fixa);
    ui::setGeometryTwips(*LblFornecedor, 2670, 150, 1650, 255);
    TxtFornecedor = new ui::TextBox(this);
    TxtFornecedor->setObjectName(QStringLiteral("TxtFornecedor"));
    TxtFornecedor->setFont(fixa);
    TxtFornecedor->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    ui::setGeometryTwips(*TxtFornecedor, 4320, 120, 735, 315);
    CmdFornecedor = new ui::CommandButton(this);
    CmdFornecedor->setObjectName(QStringLiteral("CmdFornecedor"));
    CmdFornecedor->setText(QStringLiteral("..."));
    CmdFornecedor->setAutoDefault(false);
    ui::setGeometryTwips(*CmdFornecedor, 5100, 120, 375, 315);
    LblDescFornecedor = new ui::Label(this);
    LblDescFornecedor->setObjectName(QStringLiteral("LblDescFornecedor"));
    LblDescFornecedor->setFont(fixa);
    ui::setGeometryTwips(*LblDescFornecedor, 5580, 150, 5000, 255);
    for (QWidget* w : std::initializer_list<QWidget*>{LblFornecedor, TxtFornecedor, CmdFornecedor, LblDescFornecedor})
        w->hide();

    // Box, description and button have to exist by now, as the code box works on all three. The
    // callbacks and the next control are set before liga puts it to work; finding a supplier and
    // confirming one both list the documents again.
    fornecedor_ = std::make_unique<CaixaDeRegistro>(
        CaixaDeRegistro::Controles{.caixa = TxtFornecedor, .descricao = LblDescFornecedor,
                                   .botao = CmdFornecedor}, caixaDoFornecedor());
    fornecedor_->proximas = {Lista};
    fornecedor_->aoEncontrar = [this] { ListaDocumentos(); };
    fornecedor_->aoConfirmar = [this] { ListaDocumentos(); };
    fornecedor_->liga();
}

// Defined here, where CaixaDeRegistro is a complete type, as std::unique_ptr needs in order to
// delete it.
PesquisaDocumentoCP::~PesquisaDocumentoCP() = default;

void PesquisaDocumentoCP::Form_Load() {
    chkSelecionar->setChecked(false);
    // Called directly because setChecked(false) on a box already clear sends no signal. It hides
    // the supplier row, and running before the base class loads it lets parametrosDaConsulta see
    // the box unticked from the start.
    chkSelecionar_Click();
    PesquisaBase::Form_Load();
}

// Repeats the click of the option now chosen, so the list is filled by one path whether the filter
// or the supplier changed.
void PesquisaDocumentoCP::ListaDocumentos() { Filtro_Click(filtro()); }

// Unticking hides the supplier box but keeps its text, so ticking again takes up the same
// supplier. With no text there the list is left as it stands. The row is made visible before the
// focus moves, since a hidden box cannot take it at once.
void PesquisaDocumentoCP::chkSelecionar_Click() {
    const bool um = chkSelecionar->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LblFornecedor, TxtFornecedor, CmdFornecedor, LblDescFornecedor})
        w->setVisible(um);
    if (!TxtFornecedor->text().isEmpty()) ListaDocumentos();
    if (um)
        TxtFornecedor->setFocus();
    else
        Lista->setFocus();
}

// False only when the box is ticked and no supplier is typed. The user is told, and the focus goes
// to the supplier box after the message so that it ends there.
bool PesquisaDocumentoCP::listaPronta() {
    if (!chkSelecionar->isChecked() || !TxtFornecedor->text().isEmpty()) return true;
    Session& sessao = Sessao();
    sessao.MsgEstilo = 64;
    sessao.MsgTexto = QStringLiteral("Por favor, selecione um fornecedor.");
    MostraMensagem();
    TxtFornecedor->setFocus();
    return false;
}

QVariantList PesquisaDocumentoCP::parametrosDaConsulta() const {
    const QString baixado = filtro() == Baixados ? QStringLiteral("S") : QStringLiteral("N");
    // Text left in the hidden supplier box is ignored while the check box is clear.
    const QString fornecedor = chkSelecionar->isChecked() ? CodigoDaCaixa(*TxtFornecedor) : QString();
    return {baixado, fornecedor, fornecedor};
}

// An amount wider than its column is shown whole: the line runs on. One as
// wide as its column or wider keeps a second blank from the due date, so that
// the two never read as one figure.
QString PesquisaDocumentoCP::textoDaLinha(const db::Recordset& rs) const {
    auto campo = [&rs](const char* nome) { return rs[QString::fromLatin1(nome)].value(); };
    const QString valor = FormataCampo(campo("Valor"), QStringLiteral("##,##0.00"));
    // The amount has at least two blanks before it either way: 9.999.999,99 has 12 characters and
    // gets this one blank plus one of padding, while 10.000.000,00 fills all 13 and gets both from
    // here.
    const QString antesDoValor = valor.size() >= LarguraValor ? QStringLiteral("  ") : QStringLiteral(" ");
    // The control number must stay first, at its five digits, because valorDigitado reads it by
    // position. A document is cut to its first ten characters, and a shorter one such as 321 gets
    // seven blanks before it. The empty date mask is removed before the column is filled, so a
    // title without a due date shows blanks and the amount keeps its place.
    return ColunaFixa(FormataCampo(campo("Controle"), QStringLiteral("00000")), LarguraControle) +
           QStringLiteral("  ") +
           campo("Documento").toString().left(LarguraDocumento).rightJustified(LarguraDocumento) +
           QStringLiteral("  ") + ColunaFixa(FormataCampo(campo("Fornecedor"), QStringLiteral("00000")), 5) +
           QStringLiteral(" - ") + ColunaFixa(campo("DescFornecedor").toString(), LarguraNome) + QStringLiteral(" ") +
           ColunaFixa(AplicaMascara(campo("Data"), 6).replace(QStringLiteral("__/__/____"), QString()), 10) +
           antesDoValor + valor.rightJustified(LarguraValor);
}

// Builds the whole line and cuts it like typed text, so both ways give the same code: control 42
// starts its line with 00042, and that is the value.
QString PesquisaDocumentoCP::valorDaLinha(const db::Recordset& rs) const { return valorDigitado(textoDaLinha(rs)); }

// Text shorter than five characters comes back whole, without zeros added.
QString PesquisaDocumentoCP::valorDigitado(const QString& texto) const { return texto.left(LarguraControle); }
