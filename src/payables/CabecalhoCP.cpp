/*
 * Builds the rows of boxes that describe a payable title, reads them back as a TituloDigitado, and
 * steers the keyboard and focus from box to box. The row-building methods fill the member pointers
 * that the rest of the class uses, so the window must create its rows first and call liga
 * afterwards. From then on events arrive at the handlers, which decide the next focus and ask the
 * window, through chamador_, for the steps it owns. The style chosen at construction picks between
 * two ways of typing, checked and simple, with different limits and different moments of
 * validation.
 */
#include "payables/CabecalhoCP.h"

#include "banking/GeraCodigo.h"
#include "core/Formatacao.h"
#include "core/Session.h"
#include "core/TitulosDoDocumento.h"
#include "payables/TituloCP.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"
#include "registries/RegistroBase.h"

// The base is initialised before the members, so the two style fields it needs are read while
// estilo still holds them; the move into estilo_ comes after.
CabecalhoCP::CabecalhoCP(RegistroBase& janela, Estilo estilo)
    : ParteCP(janela, "Cabecalho", {estilo.corDasLegendas, estilo.dicaNasDatas}), estilo_(std::move(estilo)) {}

namespace {

// An untouched date box answers with its mask and not with an empty string, so "no date" is tested
// against this text, and a date is blanked by writing it back.
const QString DataVazia = QStringLiteral("__/__/____");
const QString ValorZero = QStringLiteral("0,00");
// The limits on the count in the checked and in the simple typing. The refusal messages spell out
// 24 and 12 in their own text, so a limit and its message have to change together.
constexpr int MaximoParcelas = 24;
constexpr int MaximoParcelasSimples = 12;

// Enter, swallowed; false for any other key.
bool enter(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return false;
    keyAscii = 0;
    return true;
}

// The same, a full stop typed becoming a comma.
bool enterOuVirgula(int& keyAscii) {
    // The replacement reaches the box through the reference even though the answer is false: a
    // typed '.' leaves here as ',' and the handler returns without treating it as Enter.
    if (keyAscii == '.') keyAscii = ',';
    return enter(keyAscii);
}

// A box entered before the date it follows is typed sends the focus there,
// while that date can take it.
void entraAposData(ui::TextBox* caixa, ui::MaskEdBox* data) {
    // A disabled date cannot take the focus. Without the second test the user would be sent
    // nowhere, so in that case the box stays usable and its text is selected.
    if (data->text() == DataVazia && data->isEnabled()) {
        data->setFocus();
        return;
    }
    caixa->selectAll();
}

// The first of the fields that can take the focus.
void focaPrimeiro(std::initializer_list<QWidget*> campos) {
    // Order is priority. When no field qualifies the focus stays where it is.
    for (QWidget* campo : campos) {
        if (campo->isEnabled() && campo->isVisible()) {
            campo->setFocus();
            return;
        }
    }
}

}  // namespace

// ---- the rows ------------------------------------------------------------------------------

ui::Label* CabecalhoCP::criaControle(const char* nomeLegenda, int topo) {
    ui::Label* rotulo = legenda(nomeLegenda, "Controle.......:", Legenda, topo, 1560);
    // The box is kept in the member, while the caption goes back to the caller, which alone keeps
    // it.
    TxtControle = caixa("TxtControle", 5, estilo_.dicaControle, Campo, topo, 735);
    return rotulo;
}

CabecalhoCP::Documento CabecalhoCP::criaDocumento(const char* nomeLegenda, NomesDoCodigo tipoDoc, int topo) {
    Documento d;
    d.legenda = legenda(nomeLegenda, "Documento nº...:", Legenda, topo, 1560);
    TxtDocumento = caixa("TxtDocumento", 10, QStringLiteral("Digite aqui o número do documento."), Campo, topo, 1335,
                         Qt::AlignRight);
    TxtDocumento->setDiscardLeadingSpace(true);
    CmdGeraCodigo2 = pesquisa("CmdGeraCodigo2", QString(), 3240, topo);
    CmdGeraCodigo2->setText(QStringLiteral("&N#"));
    CmdGeraCodigo2->setFixedWidth(ui::twipsToPixels(495));
    // The type's box and description are kept twice: in the returned Documento for the window, and
    // in the members that the checks, the columns and the focus moves read.
    d.tipo = codigo(tipoDoc, "Tipo Doc.:", 3, 3840, 1000, 4860, 495, topo);
    TxTTipoDoc = d.tipo.caixa;
    LblDescTipoDoc = d.tipo.descricao;
    return d;
}

ui::Label* CabecalhoCP::criaObservacao(const char* nomeLegenda, int topo) {
    ui::Label* rotulo = legenda(nomeLegenda, "Observação.....:", Legenda, topo, 1560);
    // The width is worked out from FimDaDescricao, so the right edge ends there even if the column
    // where boxes start is moved.
    TxtObservacao = caixa("TxtObservacao", estilo_.maximoObservacao,
                          QStringLiteral("Digite aqui quaisquer informações sobre o lançamento."), Campo, topo,
                          FimDaDescricao - Campo);
    TxtObservacao->setDiscardLeadingSpace(true);
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);
    return rotulo;
}

ParteCP::Codigo CabecalhoCP::criaCodigo(LinhaDeCodigo linha, const Lugar& lugar, const char* botao) {
    // The row is picked by using linha as an index, so the entries must stand in the order of
    // LinhaDeCodigo's values. Each carries the addresses of the two members that belong to that
    // row; a swapped entry would tie a box to the wrong member.
    const CaixaDoCodigo caixas[] = {
        {"TxtEmpresa", "LblDescEmpresa", 3, 495, &TxtEmpresa, &LblDescEmpresa},
        {"TxtFornecedor", "LblDescFornecedor", 5, 735, &TxtFornecedor, &LblDescFornecedor},
        {"TxTGrupo", "LblDescGrupo", 4, 615, &TxTGrupo, &LblDescGrupo},
        {"TxtAutoriza", "LblDescAutoriza", 3, 495, &TxtAutoriza, &LblDescAutoriza},
    };
    return codigoEm(lugar, botao, caixas[linha]);
}

CabecalhoCP::Datas CabecalhoCP::criaDatasEValor(const NomesDasDatas& nomes, int linhaDatas, int linhaVencimento) {
    const QString calendario = QStringLiteral("Abre um calendário p/ seleção ou visualização de datas.");
    Datas d;

    // In the returned arrays index 0 is the issue date, 1 the processing date and 2 the due date;
    // captions 2 to 4 are the count, the due date and the amount. ligaDatas relies on the same
    // order for the calendars.
    d.legendas[0] = legenda(nomes.legendas[0], "Emissão...:", Legenda, linhaDatas, 1100);
    TxtEmissao = data("TxtEmissao", nomes.bordas[0], "Digite aqui a data de emissão do documento.", 1380, linhaDatas,
                      d.bordas[0]);
    d.calendarios[0] = pesquisa(nomes.calendarios[0], estilo_.dicaCalendarioEmissao, 2640, linhaDatas);
    d.legendas[1] = legenda(nomes.legendas[1], "Processamento:", 3120, linhaDatas, 1400);
    TxtData = data("TxtData", nomes.bordas[1], "Digite aqui a data de processamento do documento.", 4560, linhaDatas,
                   d.bordas[1]);
    d.calendarios[1] = pesquisa(nomes.calendarios[1], calendario, 5820, linhaDatas);
    d.legendas[2] = legenda(nomes.legendas[2], "Qtd. de Parcelas...:", 6300, linhaDatas, 2160);
    TxtParcela = caixa("TxtParcela", 2, estilo_.dicaParcela, 8520, linhaDatas, 375, Qt::AlignCenter);
    // One instalment is the starting count, which is why the days between instalments start
    // hidden.
    TxtParcela->setText(QStringLiteral("01"));

    d.legendas[3] = legenda(nomes.legendas[3], "Vencimento:", Legenda, linhaVencimento, 1100);
    TxtVencimento = data("TxtVencimento", nomes.bordas[2], "Digite aqui a data de vencimento do documento.", 1380,
                         linhaVencimento, d.bordas[2]);
    d.calendarios[2] = pesquisa(nomes.calendarios[2], calendario, 2640, linhaVencimento);
    LblQtdParcelas = legenda("LblQtdParcelas", "Qtd. Dias p/ demais Parcelas:", 3120, linhaVencimento, 2900);
    TxtQtdParcelas = caixa("TxtQtdParcelas", 2, QStringLiteral("Informe a qtd. de dias p/ vencimento das demais parcelas."),
                           6060, linhaVencimento, 375, Qt::AlignCenter);
    // The box is filled although it starts hidden, so a count raised above one finds 30 days
    // proposed.
    TxtQtdParcelas->setText(QStringLiteral("30"));
    LblQtdParcelas->hide();
    TxtQtdParcelas->hide();
    d.legendas[4] = legenda(nomes.legendas[4], "Valor...:", 6600, linhaVencimento, 900);
    TxtValor = caixa("TxtValor", 10, QStringLiteral("Digite aqui o valor do documento."), 7560, linhaVencimento, 1335,
                     Qt::AlignRight);
    // The entry window drops a key that is no digit; the others empty the box
    // of a text that is no number.
    const auto teclas = conferida() ? ui::AmountTyping::Keys::DigitsOnly : ui::AmountTyping::Keys::Any;
    ui::makeAmountBox(*TxtValor, {teclas, true, true});
    // Kept because ligaDatas binds the calendars later, which makes this method a precondition of
    // liga.
    calendarios_ = d.calendarios;
    return d;
}

// ---- the code boxes ---------------------------------------------------------------------------

ParteCP::CaixasDeRegistro CabecalhoCP::criaCaixasDeRegistro(CaixasDoTitulo caixas) const {
    // Each box is given its neighbours: company leads to document, type to supplier, supplier to
    // group, group to whatever the window puts next, and the authoriser to the observation. The
    // pointers are copied here, so the rows must already exist. The configurations are moved out
    // of caixas, which is this method's own copy.
    ConfiguracaoCaixa empresa = ConfiguracaoCP(CodigoCP::Empresa, std::move(caixas.empresa));
    empresa.botaoSemAnterior = caixas.empresaSemAnterior;
    return {caixaDeRegistro(TxtEmpresa, std::move(empresa), caixas.antesDaEmpresa, {TxtDocumento}),
            caixaDeRegistro(TxTTipoDoc, ConfiguracaoCP(CodigoCP::TipoDocumento, std::move(caixas.tipoDoc)),
                            TxtDocumento, {TxtFornecedor}),
            caixaDeRegistro(TxtFornecedor, ConfiguracaoCP(CodigoCP::Fornecedor, std::move(caixas.fornecedor)),
                            TxTTipoDoc, {TxTGrupo}),
            caixaDeRegistro(TxTGrupo, ConfiguracaoCP(caixas.codigoDoGrupo, std::move(caixas.grupo)), TxtFornecedor,
                            std::move(caixas.depoisDoGrupo)),
            caixaDeRegistro(TxtAutoriza, ConfiguracaoCP(CodigoCP::Autorizador, std::move(caixas.autoriza)),
                            caixas.antesDoAutorizador, {TxtObservacao})};
}

std::vector<QWidget*> CabecalhoCP::pesquisasECalendarios() const {
    std::vector<QWidget*> botoes = pesquisas();
    botoes.insert(botoes.end(), calendarios_.begin(), calendarios_.end());
    return botoes;
}

// ---- what the part keeps ---------------------------------------------------------------------

// The count of instalments kept nowhere is left alone as a title is cleared
// or shown. The days between instalments stay from one split to the next,
// and a title shown or locked leaves them to the count.
ColunasDoRegistro CabecalhoCP::colunas(const ColunasDoRegistro& depoisDoGrupo, const char* colunaDasParcelas) const {
    // Two names mislead here: the column Data holds the due date, from TxtVencimento, while the
    // box TxtData holds the processing date and goes to the column Processamento.
    ColunasDoRegistro c = {
        colunaDe::codigo("Empresa", TxtEmpresa).guarda(Guarda::Mostrado),
        colunaDe::texto("DescEmpresa", LblDescEmpresa),
        colunaDe::texto("Documento", TxtDocumento),
        colunaDe::codigo("TipoDoc", TxTTipoDoc).guarda(Guarda::Mostrado),
        colunaDe::texto("DescTipoDoc", LblDescTipoDoc),
        colunaDe::codigo("Fornecedor", TxtFornecedor).guarda(Guarda::Mostrado),
        colunaDe::texto("DescFornecedor", LblDescFornecedor),
        colunaDe::codigo("Grupo", TxTGrupo).guarda(Guarda::Mostrado),
        colunaDe::texto("DescGrupo", LblDescGrupo),
    };
    // The window's own columns go between the group and the authoriser, the same place exigencias
    // gives to the window's own checks.
    c.insert(c.end(), depoisDoGrupo.begin(), depoisDoGrupo.end());
    // A null colunaDasParcelas is allowed and means that the window has no column for the count;
    // the box is then listed without a column name, like the days box.
    c.insert(c.end(),
             {
                 colunaDe::codigo("Autoriza", TxtAutoriza).guarda(Guarda::Mostrado),
                 colunaDe::texto("DescAutoriza", LblDescAutoriza),
                 colunaDe::texto("Observacao", TxtObservacao),
                 colunaDe::data("Emissao", TxtEmissao),
                 colunaDe::data("Processamento", TxtData),
                 colunaDasParcelas ? colunaDe::texto(colunaDasParcelas, TxtParcela) : colunaDe::avulsa(TxtParcela),
                 colunaDe::data("Data", TxtVencimento),
                 colunaDe::avulsa(TxtQtdParcelas).aberta(),
                 colunaDe::dinheiro("Valor", TxtValor),
             });
    return c;
}

namespace {

// A code as the box shows it, with as many zeros as the box takes.
QString codigoDe(const ui::TextBox* caixa) { return CodigoDigitado(caixa->text(), caixa->maxLength()); }

// A null variant converts to an invalid QDate, so a date that was not given comes out as invalid
// and callers test it with isValid.
QDate dataDe(const ui::MaskEdBox* caixa) { return DataOuNulo(caixa->text()).toDate(); }

}  // namespace

// A snapshot of the boxes that checks nothing: an amount box without a number gives zero, and the
// count and the days give their leading digits. The days are read even while hidden. The sub-group
// is left empty because this part has no box for it.
TituloDigitado CabecalhoCP::titulo() const {
    return {
        .empresa = codigoDe(TxtEmpresa),
        .descEmpresa = LblDescEmpresa->text(),
        .documento = TxtDocumento->text(),
        .tipoDoc = codigoDe(TxTTipoDoc),
        .descTipoDoc = LblDescTipoDoc->text(),
        .fornecedor = codigoDe(TxtFornecedor),
        .descFornecedor = LblDescFornecedor->text(),
        .grupo = codigoDe(TxTGrupo),
        .descGrupo = LblDescGrupo->text(),
        .subGrupo = {},
        .descSubGrupo = {},
        .autoriza = codigoDe(TxtAutoriza),
        .descAutoriza = LblDescAutoriza->text(),
        .observacao = TxtObservacao->text(),
        .emissao = dataDe(TxtEmissao),
        .processamento = dataDe(TxtData),
        .vencimento = dataDe(TxtVencimento),
        .parcelas = DigitosIniciais(TxtParcela->text()),
        .diasEntreParcelas = DigitosIniciais(TxtQtdParcelas->text()),
        .valor = ui::amountIn(*TxtValor).value_or(Currency()),
    };
}

// The ledger row says of the title what the title stores.
FichaDoTitulo CabecalhoCP::ficha(const QString& controle) const {
    // Going through titulo gives the ledger the same reading of each box that the title gets; the
    // group alone is read from its box again. The result is filled by position, so the values must
    // keep the order of FichaDoTitulo's fields.
    const TituloDigitado t = titulo();
    return {controle, CodigoDaCaixa(*TxTGrupo), t.fornecedor, t.descFornecedor, t.valor,
            t.vencimento, t.autoriza, t.descAutoriza, t.observacao};
}

// ---- the checks ------------------------------------------------------------------------------

std::vector<Exigencia> CabecalhoCP::exigencias(const std::vector<Exigencia>& depoisDoGrupo) const {
    // Each entry joins a box, whether it is missing, and the message for it. The conditions are
    // worked out at this moment, so the list describes the boxes as they are now and has to be
    // built again after they change.
    const QString dataVazia = QStringLiteral("__/__/____");
    const Faltas& f = estilo_.faltas;
    std::vector<Exigencia> e = {
        {TxtControle, FaltaPreencher(*TxtControle), f.controle},
        {TxtEmpresa, TxtEmpresa->text().isEmpty(), f.empresa},
        {TxtDocumento, TxtDocumento->text().isEmpty(), f.documento},
        {TxTTipoDoc, TxTTipoDoc->text().isEmpty(), f.tipoDoc},
        {TxtFornecedor, TxtFornecedor->text().isEmpty(), f.fornecedor},
        {TxTGrupo, TxTGrupo->text().isEmpty(), f.grupo},
    };
    e.insert(e.end(), depoisDoGrupo.begin(), depoisDoGrupo.end());
    // An amount of zero counts as missing just as an empty box does, so "0,00" does not satisfy
    // the requirement.
    e.insert(e.end(), {
                          {TxtEmissao, TxtEmissao->text() == dataVazia, f.emissao},
                          {TxtData, TxtData->text() == dataVazia, f.processamento},
                          {TxtVencimento, TxtVencimento->text() == dataVazia, f.vencimento},
                          {TxtValor, TxtValor->text().isEmpty() || ui::figureText(*TxtValor) == QStringLiteral("0,00"), f.valor},
                          {TxtAutoriza, TxtAutoriza->text().isEmpty(), f.autoriza},
                      });
    return e;
}

bool CabecalhoCP::datasValidas() {
    // Stops at the first date refused, in the order issue, processing, due. The ones after it are
    // not looked at until the next call, so the user deals with one date at a time.
    for (ui::MaskEdBox* data : {TxtEmissao, TxtData, TxtVencimento}) {
        if (estilo_.validaData(*data)) continue;
        // The refused date is lost from the box. It is blanked with the mask text so that the
        // other tests here recognise it as not given.
        data->setText(DataVazia);
        if (data->isEnabled()) data->setFocus();
        return false;
    }
    return true;
}

bool CabecalhoCP::outroTituloDoDocumento(db::Recordset& titulos) const {
    return OutroTituloDoDocumento(titulos, TxtDocumento->text(), CodigoDaCaixa(*TxTTipoDoc), CodigoDaCaixa(*TxtFornecedor),
                                  TxtControle->text());
}

// Supplier, number and type together identify the document, since the same number can be used by
// different suppliers.
std::vector<TituloDoDocumento> CabecalhoCP::titulosDoDocumento(const db::Database& banco) const {
    return TitulosDoDocumento(banco, CodigoDaCaixa(*TxtFornecedor), TxtDocumento->text(), CodigoDaCaixa(*TxTTipoDoc));
}

// Fills the boxes a note can answer for; company, type, group and authoriser keep what they held.
// The supplier's description is written along with its code, so the pair agrees without a lookup
// here.
void CabecalhoCP::mostraNota(const NotaAPagar& nota) {
    TxtDocumento->setText(nota.Documento);
    TxtFornecedor->setText(nota.Fornecedor);
    LblDescFornecedor->setText(nota.DescFornecedor);
    // A note without a valid date leaves the issue date already typed in place; formatting an
    // invalid QDate would give an empty text.
    if (nota.Data.isValid()) TxtEmissao->setText(nota.Data.toString(QStringLiteral("dd/MM/yyyy")));
    TxtValor->setText(FormataCampo(QVariant::fromValue(nota.Total), QStringLiteral("##,###,##0.00")));
}

// ---- the handlers ----------------------------------------------------------------------------

void CabecalhoCP::liga(Janela& janela) {
    // The order matters: ligaDatas already asks chamador_ for the box before the issue date. The
    // window is held by address and not owned, so it must outlive the use of this part.
    chamador_ = &janela;
    ligaDatas();
    if (conferida())
        for (ui::TextBox* c : {TxtValor, TxtParcela, TxtQtdParcelas, static_cast<ui::TextBox*>(TxtData)})
            c->setLeaveColours(ui::TextBox::LeaveColours::System);
    // Handlers are matched to boxes by name, so a method such as TxtValor_LostFocus and the box it
    // serves have to be renamed together, or the event no longer reaches it.
    ui::connectHandlersByName(*this);
}

// The single switch between the two typings. The amount, the count, the days and the calendars
// each branch on it, so a change to one of those has to be considered for both.
bool CabecalhoCP::conferida() const { return estilo_.digitacao == Digitacao::Conferida; }

// The document and the observation each wait for the box before them, and move on with Enter.
void CabecalhoCP::TxtDocumento_GotFocus() {
    if (!GuardaCampo(TxtEmpresa)) TxtDocumento->selectAll();
}

void CabecalhoCP::TxtDocumento_KeyPress(int& keyAscii) {
    if (enter(keyAscii)) TxTTipoDoc->setFocus();
}

void CabecalhoCP::TxtObservacao_GotFocus() {
    if (!GuardaCampo(TxtAutoriza)) TxtObservacao->selectAll();
}

void CabecalhoCP::TxtObservacao_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) return;
    // The window may name a field to try after the issue date, for when that date is locked. With
    // none named, the issue date is asked for directly.
    if (QWidget* depois = chamador_->aposObservacao())
        focaPrimeiro({TxtEmissao, depois});
    else
        TxtEmissao->setFocus();
}

void CabecalhoCP::TxTGrupo_KeyPress(int& keyAscii) {
    // Codes below 32 are let through because they are control keys: dropping them would disable
    // Backspace (8) and Enter (13) in this box.
    if (estilo_.grupoSoDigitos && keyAscii >= 32 && !QChar(keyAscii).isDigit()) keyAscii = 0;
}

// ---- the amount --------------------------------------------------------------------------------

void CabecalhoCP::TxtValor_GotFocus() {
    if (conferida()) {
        entraAposData(TxtValor, TxtVencimento);
        return;
    }
    // The due date read as a text box reads it, as every simple box waiting for another does.
    ui::TextBox* vencimento = TxtVencimento;
    if (vencimento->text().isEmpty())
        vencimento->setFocus();
    else
        TxtValor->selectAll();
}

void CabecalhoCP::TxtValor_KeyPress(int& keyAscii) {
    if (!conferida()) {
        valorSimples(keyAscii);
        return;
    }
    // Enter on an empty amount is swallowed and goes nowhere. Zero is not tested here, since
    // TxtValor_LostFocus does that when the focus leaves.
    if (enter(keyAscii) && !TxtValor->text().isEmpty()) chamador_->aposValor();
}

// Typed as written: Enter on an empty amount writes none, on one that is not
// zero moves on to the window's command.
void CabecalhoCP::valorSimples(int& keyAscii) {
    if (!enter(keyAscii)) return;
    if (TxtValor->text().isEmpty()) {
        TxtValor->setText(ValorZero);
        return;
    }
    // Laid out before the comparison, which is made on text: a typed "0" has to become "0,00"
    // first to be recognised as zero and keep the focus here.
    escreveValor();
    if (ui::figureText(*TxtValor) != ValorZero) chamador_->aposValor();
}

// The box has laid its amount out, or emptied a text that is no amount; the
// entry window takes none that is not above zero.
void CabecalhoCP::TxtValor_LostFocus() {
    if (!conferida()) return;
    const std::optional<Currency> valor = ui::amountIn(*TxtValor);
    // A box without an amount passes, so the user can leave it and come back; exigencias is what
    // demands a value in the end.
    if (!valor || *valor > Currency()) return;
    mensagem(QStringLiteral("Digite um valor maior que zero."), 64);
    // Emptying the box also lets the user out: the next time the focus leaves there is no amount,
    // and the message does not return.
    TxtValor->clear();
    TxtValor->setFocus();
}

void CabecalhoCP::escreveValor() {
    // A text that cannot be laid out as an amount yields no value and stays as it was typed.
    if (const auto texto = ValorNoFormato(ui::figureText(*TxtValor), QStringLiteral("##,###,##0.00"))) TxtValor->setText(*texto);
}

// ---- the count and the days between instalments -----------------------------------------------

void CabecalhoCP::TxtParcela_GotFocus() {
    if (conferida())
        entraAposData(TxtParcela, TxtEmissao);
    else if (TxtEmissao->text() == DataVazia)
        TxtEmissao->setFocus();
}

void CabecalhoCP::TxtParcela_KeyPress(int& keyAscii) {
    if (!conferida()) {
        // A full stop turned into a comma ends here too, since only Enter goes on to judge the
        // count. An empty count keeps the focus.
        if (!enterOuVirgula(keyAscii) || TxtParcela->text().isEmpty()) return;
        if (!parcelasAceitas()) {
            TxtParcela->clear();
            return;
        }
        // parcelasAceitas has already rewritten the box, so toInt reads plain digits: "3x" became
        // "03" and gives 3, which brings up the days box.
        if (TxtParcela->text().toInt() > 1) mostraDias(true);
        TxtVencimento->setFocus();
        return;
    }
    if (enter(keyAscii)) {
        if (!TxtParcela->text().isEmpty()) TxtVencimento->setFocus();
        return;
    }
    // Letters and signs are dropped as they are typed, while control keys such as Backspace pass
    // because they lie below 32.
    if (keyAscii >= 32 && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
}

void CabecalhoCP::TxtParcela_LostFocus() {
    if (!conferida()) {
        // The blank test must come first: parcelasAceitas would write "00" into an empty box and
        // complain. For a filled box the call also leaves the count in two digits, so it is more
        // than a test.
        if (TxtParcela->text().trimmed().isEmpty() || parcelasAceitas()) return;
        TxtParcela->setFocus();
        TxtParcela->clear();
        return;
    }
    if (TxtParcela->text().isEmpty()) return;
    // A text that is not a whole number reads as 0, so the range test below refuses it as well.
    // "7" becomes "07" and is accepted; "25" is refused.
    const int parcelas = TxtParcela->text().toInt();
    TxtParcela->setText(FormataCampo(parcelas, QStringLiteral("00")));
    if (parcelas < 1 || parcelas > MaximoParcelas) {
        mensagem(QStringLiteral("Por favor, digite um valor entre 1 e 24."), 64);
        TxtParcela->setFocus();
        // Once cleared, the box can be left without another message, because an empty count
        // returns at the top of this handler.
        TxtParcela->clear();
        return;
    }
    // Works in both directions: a count of 3 shows the days, and going back to 1 hides them.
    mostraDias(parcelas > 1);
}

// The simple count, written with two digits: 1 to 12, or refused with a beep.
bool CabecalhoCP::parcelasAceitas() {
    // The box is rewritten even when the count is refused, so callers clear it themselves. "5"
    // becomes "05" and is accepted; "13" stays "13" and is refused.
    const int parcelas = DigitosIniciais(TxtParcela->text());
    TxtParcela->setText(FormataCampo(parcelas, QStringLiteral("00")));
    if (parcelas >= 1 && parcelas <= MaximoParcelasSimples) return true;
    mensagem(QStringLiteral("Por favor, digite um valor maior que '0' e menor ou igual a '12'."), 64, true);
    return false;
}

// Changes visibility and nothing else. The days keep their text while hidden and reappear with it,
// and focaPrimeiro passes over the box because it is not visible.
void CabecalhoCP::mostraDias(bool visiveis) {
    LblQtdParcelas->setVisible(visiveis);
    TxtQtdParcelas->setVisible(visiveis);
}

void CabecalhoCP::TxtQtdParcelas_KeyPress(int& keyAscii) {
    if (!enterOuVirgula(keyAscii)) return;
    if (TxtQtdParcelas->text().isEmpty())
        TxtValor->setText(QStringLiteral("00"));
    else
        escreveDias();
    TxtValor->setFocus();
}

void CabecalhoCP::TxtQtdParcelas_Change() {
    if (!conferida()) {
        apagaSeNaoForNumero(*TxtQtdParcelas);
        return;
    }
    // Clearing raises the change event again. The empty test ends that second pass at once.
    if (!TxtQtdParcelas->text().isEmpty() && !br::isNumeric(TxtQtdParcelas->text())) TxtQtdParcelas->clear();
}

// Runs again after Enter has already written the days, which does no harm: "07" is written back as
// "07".
void CabecalhoCP::TxtQtdParcelas_LostFocus() { escreveDias(); }

// The days with two digits: the checked typing reads the whole text as a number, the simple its leading digits.
void CabecalhoCP::escreveDias() {
    const QString texto = TxtQtdParcelas->text();
    // An empty box stays empty instead of turning into "00". Otherwise "7" becomes "07", and in
    // the simple typing "5," becomes "05".
    if (texto.isEmpty()) return;
    TxtQtdParcelas->setText(FormataCampo(conferida() ? texto.toInt() : DigitosIniciais(texto), QStringLiteral("00")));
}

// ---- the dates -----------------------------------------------------------------------------

// The date boxes and their calendars, bound alike with the other windows' dates.
void CabecalhoCP::ligaDatas() {
    // Asked once, while binding, so the window must already have created that box when it calls
    // liga.
    QLineEdit* antes = chamador_->antesDaEmissao();
    const auto& valida = estilo_.validaData;
    // The issue date is bound alike in both typings and comes first, because the processing and
    // due dates both wait for it.
    LigaCaixaDeData(this, TxtEmissao, antes, true, [this] { TxtData->setFocus(); }, valida);
    // The count is locked while a stored title is shown: Enter moves past it.
    auto aposProcessamento = [this] { focaPrimeiro({TxtParcela, TxtVencimento}); };
    if (!conferida()) {
        LigaCaixaDeData(this, TxtData, TxtEmissao, false, aposProcessamento, valida);
        // Whether the days box is visible is looked up when the user moves on and not when this is
        // bound, so the path follows the count typed in the meantime.
        LigaCaixaDeData(
            this, TxtVencimento, TxtEmissao, true,
            [this] { (TxtQtdParcelas->isVisible() ? static_cast<QWidget*>(TxtQtdParcelas) : TxtValor)->setFocus(); },
            valida);
        // The simple typing gives its calendars no follow-up step, unlike the checked typing
        // below, where a chosen day moves the focus on.
        LigaCalendario(this, calendarios_[0], antes, TxtEmissao, {});
        LigaCalendario(this, calendarios_[1], TxtEmissao, TxtData, {});
        LigaCalendario(this, calendarios_[2], TxtEmissao, TxtVencimento, {});
        return;
    }
    // With one instalment the days box is hidden and the focus goes to the amount; with three it
    // is visible and comes first.
    auto aposVencimento = [this] { focaPrimeiro({TxtQtdParcelas, TxtValor}); };
    LigaCaixaDeData(this, TxtData, TxtEmissao, true, aposProcessamento, valida);
    LigaCaixaDeData(this, TxtVencimento, TxtEmissao, true, aposVencimento, valida);
    // A calendar closed without a day leaves the focus in its date box.
    LigaCalendario(
        this, calendarios_[0], antes, TxtEmissao, [this] { TxtData->setFocus(); }, [this] { TxtEmissao->setFocus(); });
    LigaCalendario(this, calendarios_[1], TxtEmissao, TxtData, aposProcessamento, [this] { TxtData->setFocus(); });
    LigaCalendario(this, calendarios_[2], TxtEmissao, TxtVencimento, aposVencimento,
                   [this] { TxtVencimento->setFocus(); });
}

// Leaving an empty processing date takes today's, once the issue date is there, where the style says so.
void CabecalhoCP::TxtData_LostFocus() {
    if (estilo_.processamentoDeHoje && TxtData->text() == DataVazia && TxtEmissao->text() != DataVazia)
        TxtData->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
}

// ---- the document number -----------------------------------------------------------------------

QString CabecalhoCP::renumeraDocumentoGerado(qint64 mostrado, qint64 registrado) {
    // The document counts as generated only if its text equals what the number shown would produce
    // today. Say 41 was shown and 42 registered: a box still holding the document of 41 is
    // rewritten with that of 42, and the notice names both. A number typed by hand does not match,
    // so it is kept and the answer is empty.
    const QString antes = DocumentoGerado(Clock::today(), mostrado);
    if (mostrado == registrado || TxtDocumento->text() != antes) return QString();
    TxtDocumento->setText(DocumentoGerado(Clock::today(), registrado));
    return AvisoDeNumeroTomado({QStringLiteral("número de documento"), QStringLiteral("Este título foi gravado")}, antes,
                               TxtDocumento->text());
}

// Taken before the write, this text lets voltaDocumento restore the box after
// renumeraDocumentoGerado has changed it.
QString CabecalhoCP::documentoAntesDaEscrita() const { return TxtDocumento->text(); }

void CabecalhoCP::voltaDocumento(const QString& documento) { TxtDocumento->setText(documento); }

void CabecalhoCP::CmdGeraCodigo2_Click() {
    // A number already in the box is never replaced, and none is generated while the company is
    // still awaited.
    if (GuardaCampo(TxtEmpresa) || !TxtDocumento->text().isEmpty()) return;
    const std::optional<qint64> valor = chamador_->numeroDoDocumento();
    // The window may decline to give a number; the box and the focus are then left alone.
    if (!valor) return;
    // Built by the same function that renumeraDocumentoGerado compares with, which is how a
    // generated document is recognised later. A different format here would stop that match.
    TxtDocumento->setText(DocumentoGerado(Clock::today(), *valor));
    TxTTipoDoc->setFocus();
}
