/*
 * Runs the window that settles a freight document, paying its advance or its balance, for two
 * kinds of document that cartaFrete() tells apart. One table, tabela_, ties columns to controls
 * and flags when each is shown or written; showing, clearing, comparing and storing pick their
 * rows from it. One of two buttons opens a section and disables the other, and that state later
 * tells gravaBaixa which payment to store. In the balance section the focus handlers do the
 * arithmetic, each box working from the ones before it, so ordemDeEntrada keeps the order. Saving
 * checks the record again inside a transaction before writing.
 */
#include "transport/JanelaDeBaixa.h"

#include "core/Formatacao.h"
#include "core/RecusaDoPrograma.h"
#include "core/Session.h"
#include "core/ValidaData.h"
#include "transport/ControlesDeDocumento.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>

namespace {

const QString MensagemDataInvalida = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");
constexpr int EstiloInformacao = 64;
constexpr int EstiloCritico = 16;
constexpr int EstiloAtencao = 48;
// How far above the middle of the screen an open window is centred.
constexpr int ElevacaoAberta = 200;
const QColor Azul(0, 0, 255);
const QColor Vermelho(255, 0, 0);

// An amount the balance counts: what its box shows, nothing as zero.
Currency valorOuZero(const ui::TextBox& caixa) { return ui::amountIn(caixa).value_or(Currency()); }

}  // namespace

JanelaDeBaixa::JanelaDeBaixa(baixa::Documento documento, int largura, const Disposicoes& disposicoes, QWidget* parent)
    : JanelaDeTransporte(parent), documento_(documento), largura_(largura), disposicoes_(disposicoes) {
    ui::setWidthTwips(*this, largura);
}

void JanelaDeBaixa::Form_Load() {
    const char* documentos = cartaFrete() ? "CartaFrete" : "Conhecimento";
    // Without its tables the window closes itself; the return keeps LimpaCampos from running on a
    // window already told to unload.
    if (!abreTabelas({{fornecedores_, "Fornecedores"}, {documentos_, documentos}}, NaAberturaOcupada::AbreQuandoUsada)) {
        unload();
        return;
    }
    LimpaCampos();
}

void JanelaDeBaixa::aplica(const Disposicao& d, int elevacao) {
    ui::setHeightTwips(*this, d.altura);
    ui::setGeometryTwips(*Line3, 60, d.regua, largura_ - 120, 30);
    ui::setGeometryTwips(*Mensagem, 120, d.mensagem, largura_ - 240, 255);
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) centreOnScreen(0, elevacao);
    // Takes off one override cursor, such as a busy one set before; with none set Qt does nothing.
    QApplication::restoreOverrideCursor();
}

void JanelaDeBaixa::mostraPagamento(bool saldo) {
    mostraSecao(true, saldo);
    aplica(saldo ? disposicoes_.expandida : disposicoes_.adiantamento, ElevacaoAberta);
}

void JanelaDeBaixa::recolhe() {
    mostraSecao(false, false);
    aplica(disposicoes_.recolhida, disposicoes_.elevacaoRecolhida);
}

// troca holds the controls shown for either payment, chegada those of the balance alone;
// mostraSecao shows and hides by these two lists.
void JanelaDeBaixa::defineSecao(std::vector<QWidget*> troca, std::vector<QWidget*> chegada) {
    troca_ = std::move(troca);
    chegada_ = std::move(chegada);
}

void JanelaDeBaixa::mostraSecao(bool adiantamento, bool saldo) {
    for (QWidget* w : troca_) w->setVisible(adiantamento || saldo);
    for (QWidget* w : chegada_) w->setVisible(saldo);
}

void JanelaDeBaixa::CmdBaixaAd_Click() {
    // The section is made visible before the focus moves, because foco passes over a hidden
    // control. Disabling the balance button does more than guide the user: gravaBaixa reads its
    // state and stores an advance when it is disabled.
    mostraSecao(true, false);
    adiantamentoAberto();
    aplica(disposicoes_.adiantamento, ElevacaoAberta);
    CmdBaixaSD->setEnabled(false);
    foco(TxtFornecedor);
}

void JanelaDeBaixa::CmdBaixaSD_Click() {
    mostraPagamento(true);
    CmdBaixaAd->setEnabled(false);
    foco(TxtFornecedor);
}

// Captions sit a little lower than the boxes beside them.
ui::Label* JanelaDeBaixa::rotulo(QWidget* pai, const QString& texto, int x, int y, int largura) {
    return documento::rotulo(pai, texto, x, y + 30, largura);
}

ui::TextBox* JanelaDeBaixa::exibe(QWidget* pai, const char* nome, int x, int y, int largura, bool direita) {
    auto* c = documento::caixa(pai, nome, 32767, QString(), x, y, largura, direita);
    c->setEnabled(false);
    // A box shown at the right holds one of the document's figures.
    if (direita) ui::drawFigureWhole(*c);
    return c;
}

ui::MaskEdBox* JanelaDeBaixa::caixaData(QWidget* pai, const char* nome, int x, int y) {
    auto* c = documento::caixa<ui::MaskEdBox>(pai, nome, 10, QString(), x, y, 1200);
    c->setMask(QStringLiteral("##/##/####"));
    c->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    return c;
}

ui::CommandButton* JanelaDeBaixa::botao(QWidget* pai, const char* nome, const QString& legenda, int x, int y, int largura, int altura) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromUtf8(nome));
    b->setText(legenda);
    // With autoDefault on, Qt lets a dialog's button take the Enter key, which the boxes here use
    // to confirm and move on.
    b->setAutoDefault(false);
    ui::setGeometryTwips(*b, x, y, largura, altura);
    return b;
}

QFrame* JanelaDeBaixa::linha(QWidget* pai, const char* nome, int forma) {
    auto* l = new QFrame(pai);
    l->setObjectName(QString::fromUtf8(nome));
    l->setFrameShape(QFrame::Shape(forma));
    l->setFrameShadow(QFrame::Plain);
    return l;
}

// An untouched date box still holds its mask, so its text is compared with the empty mask and not
// with an empty string.
bool JanelaDeBaixa::dataVazia(const ui::MaskEdBox* caixa) { return caixa->text() == caixa->emptyText(); }

bool JanelaDeBaixa::numero(const QString& texto) { return br::isNumeric(texto); }

QString JanelaDeBaixa::campo(const db::Recordset& rs, const char* nome) { return rs[QString::fromUtf8(nome)].toString(); }

QString JanelaDeBaixa::formatado(const db::Recordset& rs, const char* nome, const char* formato) {
    const QVariant valor = rs[QString::fromUtf8(nome)].value();
    if (valor.isNull()) return QString();
    return FormataCampo(valor, QString::fromUtf8(formato));
}

void JanelaDeBaixa::desmarca(ui::OptionButton* opcao) {
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted for the moment and put back for the next choice.
    opcao->setAutoExclusive(false);
    opcao->setChecked(false);
    opcao->setAutoExclusive(true);
}

void JanelaDeBaixa::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    auto* data = qobject_cast<ui::MaskEdBox*>(QApplication::focusWidget());
    // Taken before the base handler runs, which receives the key by reference: afterwards the key
    // or the focus could be different.
    const bool f2NaData = keyCode == ui::vbKeyF2 && (data == TxtDataTroca || data == TxtDataChegada);
    JanelaDeTransporte::Form_KeyDown(keyCode, shift);
    // After the calendar the date box takes the day picked there, unchecked.
    if (f2NaData && !Sessao().DataSelecionada.isEmpty()) {
        data->setText(Sessao().DataSelecionada);
        // Emptied once used, so an F2 that ends with no day picked does not put this one in again.
        Sessao().DataSelecionada.clear();
    }
}

// ---- shared services --------------------------------------------------------

// The window's own focus moves go only to a control the user could reach.
void JanelaDeBaixa::criaBlocoDeSituacao(int yTitulo, int larguraTitulo, int yLinhas, int larguraLocal) {
    rotulo(this, QStringLiteral("Controle de Baixa de Adiantamento e Saldo de Frete"), 240, yTitulo, larguraTitulo)
        ->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // The references let the loop store the labels it creates in the window's own members. It must
    // run before mostraSituacao or limpaSituacao, which use those members without a null test.
    struct Linha {
        const char* legenda;
        ui::Label*& situacao;
        const char* nomeSituacao;
        ui::Label*& local;
        const char* nomeLocal;
        ui::Label*& data;
        const char* nomeData;
    };
    const Linha linhas[] = {
        {"Adiantamento:", LblAdiantamentoBaixado, "LblAdiantamentoBaixado", LblLTAdiantamento, "LblLTAdiantamento",
         LblDataPGAD, "LblDataPGAD"},
        {"Saldo.......:", LblSaldoBaixado, "LblSaldoBaixado", LblLTSaldo, "LblLTSaldo", LblDataPGSD, "LblDataPGSD"},
    };
    // The date follows the place label whatever its width: with larguraLocal at 3000 the caption
    // starts at 7380 and the date at 7860.
    const int xData = 4260 + larguraLocal + 120;
    int y = yLinhas;
    for (const Linha& l : linhas) {
        rotulo(this, QString::fromUtf8(l.legenda), 240, y, 1080);
        rotulo(this, QStringLiteral("Situação:"), 1320, y, 720);
        l.situacao = documento::descricao(this, l.nomeSituacao, 2040, y, 1080);
        l.situacao->setStyleSheet(QStringLiteral("font-weight: bold;"));
        rotulo(this, QStringLiteral("Local Troca: "), 3240, y, 1020);
        l.local = documento::descricao(this, l.nomeLocal, 4260, y, larguraLocal);
        rotulo(this, QStringLiteral("Data:"), xData, y, 480);
        // Wide enough for the date whole in the window's face.
        l.data = documento::descricao(this, l.nomeData, xData + 480, y, 1200);
        y += 390;
    }
}

// ---- the table --------------------------------------------------------------

std::vector<JanelaDeBaixa::Campo> JanelaDeBaixa::camposDaSecao(std::vector<Campo> aposChegada) {
    // A row's flags tell which operations take it. Troca rows are written by either payment and
    // shown for a settled document; Chegada rows belong to the balance and the settled view, so
    // paying an advance leaves the arrival, weight and discount columns alone.
    constexpr unsigned Troca = Liquidado | GravaSaldo | GravaAdiantamento;
    constexpr unsigned Chegada = Liquidado | GravaSaldo;
    const char* dinheiro = padrao("##,##0.00");
    std::vector<Campo> campos = {
        {colunaDe::texto("LocalTroca", TxtFornecedor).formato(padrao("00000")).portao(caixaNumero()), Troca},
        {colunaDe::botao(CmdPesquisa2), Nenhuma},
        {colunaDe::texto("DescLocalTroca", LblDescFornecedor), Troca},
        {colunaDe::texto("LocalPGAD", LblDescFornecedor), GravaAdiantamento},
        // The exchange date is the day the payment settled is paid (none
        // typed, no date); a settled document does not show it.
        {colunaDe::data("datapgsd", TxtDataTroca).aberta(), GravaSaldo},
        {colunaDe::data("datapgad", TxtDataTroca).aberta(), GravaAdiantamento},
        {colunaDe::data("DataChegada", TxtDataChegada), Chegada},
    };
    // The caller's rows go in after the arrival date and ahead of the weight, because the order of
    // the table is also the tab order.
    campos.insert(campos.end(), aposChegada.begin(), aposChegada.end());
    const std::vector<Campo> calculos = {
        {colunaDe::quantidade("PesoChegada", TxtPesoChegada).guarda(Guarda::Numero).formato(padrao("##,##0")), Chegada},
        {colunaDe::quantidade("Falta", TxtFalta).guarda(Guarda::Numero).formato(dinheiro), Chegada},
        {colunaDe::opcao("OptExcesso", OptExcesso).aberta(), Chegada},
        {colunaDe::opcao("OptIntegral", OptIntegral).aberta(), Chegada},
        {colunaDe::dinheiro("Quebra", TxtDescQuebra).formato(dinheiro), Chegada},
        {colunaDe::opcao("OptMais", OptMais), Chegada},
        {colunaDe::opcao("OptMenos", OptMenos), Chegada},
        {colunaDe::dinheiro("Ajuste", TxtAjuste).formato(dinheiro), Chegada},
        {colunaDe::dinheiro("Saldo", TxtSaldo).formato(dinheiro), Chegada},
        // The advance shown is the document's; the advance paid is what the box holds then.
        {colunaDe::dinheiro("Adiantamento", TxtAdiantamento).formato(dinheiro).aberta(), Exibido},
        {colunaDe::dinheiro("adiantamentopago", TxtAdiantamento).formato(Exibicao::Guardado).aberta(),
         GravaAdiantamento},
    };
    campos.insert(campos.end(), calculos.begin(), calculos.end());
    return campos;
}

void JanelaDeBaixa::ligaTabela(std::vector<Campo> documento, std::vector<Campo> aposChegada,
                               std::initializer_list<QWidget*> comandos) {
    // The document's own rows come first, then the section's. camposDaSecao takes the controls'
    // pointers, so the controls must exist before this is called.
    tabela_ = std::move(documento);
    const std::vector<Campo> secao = camposDaSecao(std::move(aposChegada));
    tabela_.insert(tabela_.end(), secao.begin(), secao.end());
    // A box's second row rides on its first in the tab order and the lock;
    // Enter in a box is its own handler's.
    ColunasDoRegistro entrada;
    // Compares with the last row taken only, so rows sharing a control must stand next to each
    // other: datapgsd and datapgad give one entry for TxtDataTroca. Set apart, the control would
    // be entered twice.
    for (const Campo& c : tabela_)
        if (entrada.empty() || entrada.back().controle != c.coluna.controle)
            entrada.push_back(c.coluna.enterDaJanela());
    ligaCampos(std::move(entrada), comandos);
}

// A row is chosen when it shares a flag with partes or, with dentro false, when it shares none.
// Asking for GravaSaldo brings LocalTroca and PesoChegada but not adiantamentopago; asking for
// what lies outside it brings adiantamentopago and leaves those two out.
ColunasDoRegistro JanelaDeBaixa::colunas(unsigned partes, bool dentro) const {
    ColunasDoRegistro escolhidas;
    for (const Campo& c : tabela_)
        if (bool(c.partes & partes) == dentro) escolhidas.push_back(c.coluna);
    return escolhidas;
}

void JanelaDeBaixa::mostraDocumento(const db::Recordset& documento, const QString& numero) {
    mostraColunas(documento, colunas(Exibido | Descricao, true));
    // More is compared than is shown: the columns a settlement would write and the settled marks
    // are kept too, so gravaBaixa can refuse a record that another desk changed in one of them.
    QStringList comparados =
        camposDasColunas(colunas(Exibido | Descricao | Liquidado | GravaSaldo | GravaAdiantamento, true));
    comparados.append(baixa::MarcasDaBaixa);
    mostrado_.guarda(documento, numero, {.so = comparados});
}

void JanelaDeBaixa::mostraLiquidado(const db::Recordset& documento) {
    // The exchange place is shown as stored: its change rule would empty a
    // code that is no number.
    const QSignalBlocker quieto(TxtFornecedor);
    mostraColunas(documento, colunas(Liquidado, true));
}

// mantidas names the flags whose rows keep their contents; the rest of the table is emptied and
// the section opened for typing again. Option buttons are the exception: they are unchecked
// whatever mantidas says.
void JanelaDeBaixa::limpaSecao(unsigned mantidas) {
    mostrado_.esquece();
    // Every box emptied at once, a date box down to its mask, without running
    // what typing into them runs.
    limpaColunas(colunas(mantidas, false), Sinais::Calados);
    for (const Campo& c : tabela_)
        if (c.coluna.tipo == TipoColuna::Opcao) desmarca(static_cast<ui::OptionButton*>(c.coluna.controle));
    habilitaSecao(true);
}

void JanelaDeBaixa::habilitaSecao(bool habilitada) {
    // The two shortage rules end up disabled whatever is asked; TxtFalta_GotFocus opens them when
    // the difference allows a discount.
    ativaCampos(habilitada);
    OptExcesso->setEnabled(false);
    OptIntegral->setEnabled(false);
}

void JanelaDeBaixa::limpaSituacao() {
    for (ui::Label* l :
         {LblAdiantamentoBaixado, LblLTAdiantamento, LblDataPGAD, LblSaldoBaixado, LblLTSaldo, LblDataPGSD})
        l->clear();
}

void JanelaDeBaixa::foco(QWidget* controle) {
    // A null, hidden or disabled control is passed over, and the focus stays where it was. A
    // caller that wants a disabled box reached enables it first.
    if (controle && controle->isVisible() && controle->isEnabled()) controle->setFocus();
}

void JanelaDeBaixa::situacao(ui::Label* rotulo, bool baixado) {
    rotulo->setText(baixado ? QStringLiteral("Baixado") : QStringLiteral("Em Aberto"));
    QPalette cores = rotulo->palette();
    cores.setColor(QPalette::WindowText, baixado ? Azul : Vermelho);
    rotulo->setPalette(cores);
}

// Place and date are written for a part with its own paid flag; otherwise those labels keep what
// they had, and limpaSituacao is what empties them. A document marked Baixado shows both parts as
// settled even when a flag is not set.
void JanelaDeBaixa::mostraSituacao(const db::Recordset& c) {
    const bool liquidado = campo(c, "Baixado") == QStringLiteral("S");
    const bool adiantamentoPago = c[QStringLiteral("adiantamentopg")].toBool();
    situacao(LblAdiantamentoBaixado, adiantamentoPago || liquidado);
    if (adiantamentoPago) {
        // LocalPGAD is written by the advance alone, while DescLocalTroca is written again by the
        // balance, so the first still names where the advance was paid. When it is empty the
        // second stands in.
        const QString local = campo(c, "LocalPGAD");
        LblLTAdiantamento->setText(local.isEmpty() ? campo(c, "DescLocalTroca") : local);
        LblDataPGAD->setText(formatado(c, "datapgad", "dd/mm/yyyy"));
    }
    // Each button follows its own paid flag, not the Baixado mark: on a settled document with no
    // advance flag this button stays enabled, and gravaBaixa decides whether the advance is taken.
    CmdBaixaAd->setEnabled(!adiantamentoPago);

    const bool saldoPago = c[QStringLiteral("saldopg")].toBool();
    situacao(LblSaldoBaixado, saldoPago || liquidado);
    if (saldoPago) {
        LblLTSaldo->setText(campo(c, "DescLocalTroca"));
        const QDate pago = c[QStringLiteral("datapgsd")].toDate();
        LblDataPGSD->setText(pago.isValid() ? QLocale().toString(pago, QLocale::ShortFormat) : QString());
    }
    CmdBaixaSD->setEnabled(!saldoPago);
}

bool JanelaDeBaixa::confereCalculos() {
    if (TxtFalta->text().isEmpty())
        return recusa("O campo referente a quantidade que falta não deve ficar vazio.", TxtFalta);
    if (TxtDescQuebra->text().isEmpty())
        return recusa("O campo referente ao desconto da quebra não deve ficar vazio.", TxtDescQuebra);
    if (TxtAjuste->text().isEmpty()) return recusa("O campo referente ao ajuste não deve ficar vazio.", TxtAjuste);
    if (TxtSaldo->text().isEmpty()) return recusa("O campo referente ao saldo não deve ficar vazio.", TxtSaldo);
    // A balance that is no amount would settle the document with none stored.
    if (ui::holdsNoFigure(*TxtSaldo))
        return recusa("O campo referente ao saldo não contém um número válido.", TxtSaldo);
    return true;
}

// A date left half-typed (the box was left with Tab) would store no date or
// a wrong one: it is refused as its own Enter refuses it.
bool JanelaDeBaixa::confereDatas() {
    for (ui::MaskEdBox* caixa : {TxtDataTroca, TxtDataChegada}) {
        // An empty date passes, and so does a text that parses. The first other one is emptied and
        // focused, and the check stops there, so a second bad date is told at the next attempt.
        if (dataVazia(caixa) || br::parseDate(caixa->text())) continue;
        mensagem(MensagemDataInvalida, EstiloCritico, true);
        caixa->setText(caixa->emptyText());
        foco(caixa);
        return false;
    }
    return true;
}

// ---- the exchange place -----------------------------------------------------

Resposta JanelaDeBaixa::mostraFornecedor(const QString& codigo) {
    // An unknown code returns before the box is touched, so the callers choose whether to ask,
    // warn or clear.
    const Resposta resposta = procura(fornecedores_, QStringLiteral("Fornecedor1"), codigo);
    if (resposta == Resposta::NaoEncontrado) return resposta;
    {
        const QSignalBlocker quieto(TxtFornecedor);
        TxtFornecedor->setText(codigo);
    }
    // A code the file held by another desk kept unread stays, with no name:
    // the settlement checks it as it writes.
    LblDescFornecedor->setText(resposta == Resposta::Encontrado ? campo(fornecedores_, "Fantasia") : QString());
    return resposta;
}

void JanelaDeBaixa::TxtFornecedor_Change() {
    // A text that is no number is emptied at once; the change this causes comes back here with an
    // empty box and clears the name, hence the return.
    if (!TxtFornecedor->text().isEmpty() && !numero(CodigoDaCaixa(*TxtFornecedor))) {
        TxtFornecedor->clear();
        return;
    }
    if (TxtFornecedor->text().isEmpty()) LblDescFornecedor->clear();
}

void JanelaDeBaixa::TxtFornecedor_KeyPress(int& keyAscii) {
    // The freight letter's box takes digits only; the waybill's relies on
    // its change rule.
    if (cartaFrete() && keyAscii != ui::vbKeyReturn && keyAscii != ui::vbKeyBack && (keyAscii < '0' ||
        keyAscii > '9')) {
        keyAscii = 0;
        return;
    }
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtFornecedor->text().isEmpty()) {
        consultaFornecedor(false);
        return;
    }
    const QString codigo = CodigoDigitado(CodigoDaCaixa(*TxtFornecedor), 5);
    const Resposta resposta = mostraFornecedor(codigo);
    // No answer from the table is neither found nor missing: the code stays and so does the focus,
    // without asking to register a supplier that may exist.
    if (resposta == Resposta::SemResposta) return;
    if (resposta == Resposta::Encontrado) {
        if (cartaFrete()) CmdLimpar->setEnabled(true);
        foco(TxtDataTroca);
        return;
    }
    mensagem(QStringLiteral("Atenção!!! Este fornecedor não está cadastrado. Deseja cadastrar?"), 36);
    if (Sessao().MsgResposta != ui::vbYes) {
        TxtFornecedor->clear();
        return;
    }
    cadastraFornecedor();
}

void JanelaDeBaixa::cadastraFornecedor() {
    // The refused code goes first, so leaving the registration without a choice ends with an empty
    // box. A code chosen there is looked up again before the focus moves on.
    TxtFornecedor->clear();
    const QString codigo = escolheEm(QStringLiteral("FrmFornecedor"), &Session::CodigoSelecionadoFornecedor).trimmed();
    if (!codigo.isEmpty() && mostraFornecedor(CodigoDigitado(codigo, 5)) == Resposta::Encontrado) foco(TxtDataTroca);
}

void JanelaDeBaixa::TxtFornecedor_LostFocus() {
    if (TxtFornecedor->text().isEmpty()) return;
    const QString codigo = CodigoDigitado(CodigoDaCaixa(*TxtFornecedor), 5);
    // Leaving the box refuses a code known to be missing; one that could not be looked up passes,
    // and gravaBaixa checks it again as it saves.
    if (mostraFornecedor(codigo) != Resposta::NaoEncontrado) return;
    mensagem(QStringLiteral("Atenção!!! Este fornecedor não está cadastrado."), cartaFrete() ? 16 : 36);
    TxtFornecedor->clear();
    foco(TxtFornecedor);
}

void JanelaDeBaixa::CmdPesquisa2_Click() { consultaFornecedor(true); }

void JanelaDeBaixa::consultaFornecedor(bool peloBotao) {
    // From the button a document number is required first; from Enter in the box this test is
    // skipped.
    if (peloBotao && caixaNumero()->text().isEmpty()) {
        foco(caixaNumero());
        return;
    }
    const QString codigo =
        escolheEm(QStringLiteral("PesquisaFornecedor"), &Session::CodigoSelecionadoFornecedor).trimmed();
    if (codigo.isEmpty()) {
        if (peloBotao) foco(TxtFornecedor);
        return;
    }
    if (mostraFornecedor(CodigoDigitado(codigo, 5)) != Resposta::Encontrado) {
        if (peloBotao && cartaFrete()) foco(TxtFornecedor);
        return;
    }
    foco(peloBotao && !cartaFrete() ? static_cast<QWidget*>(TxtDataChegada) : TxtDataTroca);
}

// ---- the dates --------------------------------------------------------------

void JanelaDeBaixa::data_GotFocus() {
    // Both date boxes share this: without a document number, or without an exchange place that can
    // still be typed, the focus is sent back. A disabled place box is not asked for, as foco could
    // not reach it.
    if (caixaNumero()->text().isEmpty()) {
        foco(caixaNumero());
        return;
    }
    if (TxtFornecedor->text().isEmpty() && TxtFornecedor->isEnabled()) foco(TxtFornecedor);
}

void JanelaDeBaixa::data_KeyPress(ui::MaskEdBox* caixa, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // An empty box gets today's date, even while the exchange place is missing; a filled one is
    // left unconfirmed until that place is typed.
    if (dataVazia(caixa)) {
        caixa->setText(br::formatDate(Clock::today()));
        // The arrival date moves on at once; the exchange date waits for a
        // second Enter to confirm the day.
        if (caixa == TxtDataChegada) dataConfirmada(caixa);
        return;
    }
    if (TxtFornecedor->text().isEmpty()) return;
    if (!dataValida(caixa)) return;
    dataConfirmada(caixa);
}

bool JanelaDeBaixa::dataValida(ui::MaskEdBox* caixa) {
    // A refused date leaves its box empty and focused, and the false result keeps data_KeyPress
    // from moving on to the next field.
    if (ValidaData(*caixa, AnoDigitado::SeculoAtual, MensagemDataInvalida)) return true;
    caixa->setText(caixa->emptyText());
    caixa->setFocus();
    caixa->selectAll();
    return false;
}

void JanelaDeBaixa::dataConfirmada(ui::MaskEdBox* caixa) {
    if (caixa == TxtDataChegada) {
        foco(cartaFrete() ? TxtValor : TxtPesoChegada);
        return;
    }
    // A visible arrival date comes next. Otherwise the advance box does, enabled first because
    // foco passes over a disabled control.
    if (TxtDataChegada->isVisible()) {
        foco(TxtDataChegada);
        return;
    }
    TxtAdiantamento->setEnabled(true);
    foco(TxtAdiantamento);
}

// ---- the balance section ----------------------------------------------------

// Each field of the section needs the ones before it: the first that is
// missing takes the focus instead.
bool JanelaDeBaixa::ordemDeEntrada(QWidget* campo) {
    // The tests run in the order the section is filled, and the first gap wins. Those after
    // TxtValor depend on campo: for TxtFalta, an arrival weight of 0 sends the focus back to
    // TxtPesoChegada. For TxtSaldo just the adjustment is added, since the focus sent to it runs
    // TxtAjuste_GotFocus, which looks at the fields before.
    QWidget* falta = nullptr;
    if (caixaNumero()->text().isEmpty())
        falta = caixaNumero();
    else if (TxtFornecedor->text().isEmpty())
        falta = TxtFornecedor;
    else if (dataVazia(TxtDataChegada))
        falta = TxtDataChegada;
    else if (cartaFrete() && ui::amountIn(*TxtValor).value_or(Currency()).isZero())
        falta = TxtValor;
    else if (campo == TxtFalta && (TxtPesoChegada->text().isEmpty() || ui::figureText(*TxtPesoChegada) == QStringLiteral("0")))
        falta = TxtPesoChegada;
    else if (campo == TxtDescQuebra && (TxtFalta->text().isEmpty() || ui::figureText(*TxtFalta) == QStringLiteral("0,00")))
        falta = TxtFalta;
    else if ((campo == OptMais || campo == OptMenos || campo == TxtAjuste) && TxtDescQuebra->text().isEmpty())
        falta = TxtDescQuebra;
    else if (campo == TxtAjuste && !OptMais->isChecked() && !OptMenos->isChecked())
        falta = OptMais;
    else if (campo == TxtSaldo && TxtAjuste->text().isEmpty())
        falta = TxtAjuste;
    if (!falta) return true;
    foco(falta);
    return false;
}

void JanelaDeBaixa::TxtPesoChegada_GotFocus() {
    // Coming back to the weight voids what was worked out from it, so shortage, discount,
    // adjustment, balance and the chosen rule are cleared and must be gone through again.
    if (!ordemDeEntrada(TxtPesoChegada)) return;
    for (ui::TextBox* c : {TxtFalta, TxtDescQuebra, TxtAjuste, TxtSaldo}) c->clear();
    for (ui::OptionButton* o : {OptExcesso, OptIntegral}) {
        desmarca(o);
        o->setEnabled(false);
    }
}

void JanelaDeBaixa::TxtFalta_GotFocus() {
    if (!ordemDeEntrada(TxtFalta)) return;
    if (TxtTolerancia->text().isEmpty()) TxtTolerancia->setText(QStringLiteral("0,00"));
    // The freight letter keeps the rule chosen before; the waybill asks again.
    for (ui::OptionButton* o : {OptExcesso, OptIntegral}) {
        o->setEnabled(false);
        if (!cartaFrete()) desmarca(o);
    }
    for (ui::TextBox* c : {TxtDescQuebra, TxtAjuste, TxtSaldo}) c->clear();
    // Worked out afresh whenever the box gets the focus, so a figure typed here earlier is
    // replaced. The tolerance kept in pesoTolerancia_ and the shortage in pesoFalta_ are what
    // TxtDescQuebra_GotFocus later uses.
    const auto falta = baixa::calculaFalta(ui::figureIn(*TxtTolerancia).value_or(Quantity()), pesoSaida(),
                                           baixa::numeroOuZero(ui::figureText(*TxtPesoChegada)));
    pesoTolerancia_ = falta.pesoTolerancia;
    TxtFalta->setText(baixa::textoDiferenca(falta.diferenca));
    mensagem(baixa::mensagemFalta(documento_, falta), EstiloInformacao, true);
    // A shortage is a negative difference; -150 is kept as 150, the positive weight handed to
    // pesoADescontar.
    if (falta.diferenca < Quantity()) pesoFalta_ = -falta.diferenca;
    const bool desconta = falta.permiteDesconto();
    OptExcesso->setEnabled(desconta);
    OptIntegral->setEnabled(desconta);
    TxtFalta->selectAll();
}

void JanelaDeBaixa::TxtDescQuebra_GotFocus() {
    if (!ordemDeEntrada(TxtDescQuebra)) return;
    TxtAjuste->clear();
    TxtSaldo->clear();
    const baixa::Regra regra = OptExcesso->isChecked()    ? baixa::Regra::Excesso
                               : OptIntegral->isChecked() ? baixa::Regra::Integral
                                                          : baixa::Regra::Nenhuma;
    // No rule chosen means no discount: the box gets 0,00, which confereCalculos accepts as
    // filled.
    if (regra == baixa::Regra::Nenhuma) {
        TxtDescQuebra->setText(QStringLiteral("0,00"));
        TxtDescQuebra->selectAll();
        return;
    }
    // Without a weight that left or a goods value there is no value of a
    // kilo, and the discount box is left as it is.
    const auto valorMercadoria = ui::amountIn(*TxtValor);
    const auto kilo =
        valorMercadoria ? baixa::valorDoKilo(*valorMercadoria, pesoSaida()) : std::nullopt;
    if (!kilo) return;
    mensagem(baixa::mensagemValorDoKilo(*kilo), EstiloInformacao, true);
    const Quantity peso = baixa::pesoADescontar(regra, pesoFalta_, pesoTolerancia_);
    mensagem(baixa::mensagemPesoADescontar(regra, peso), EstiloInformacao, true);
    if (const auto desconto = baixa::descontoQuebra(*kilo, peso))
        TxtDescQuebra->setText(ui::shownAmount(*desconto));
    TxtDescQuebra->selectAll();
}

void JanelaDeBaixa::TxtAjuste_GotFocus() {
    if (!ordemDeEntrada(TxtAjuste)) return;
    TxtSaldo->clear();
}

void JanelaDeBaixa::TxtSaldo_GotFocus() {
    if (!ordemDeEntrada(TxtSaldo)) return;
    // The driver's freight is a rate per tonne, as the document keeps it.
    const Currency freteMotorista = ui::figureIn(*TxtFreteMotorista).value_or(Quantity()).toCurrencyColumn();
    const auto bruto = baixa::valorBruto(documento_, freteMotorista,
                                         baixa::numeroOuZero(ui::figureText(*TxtPesoChegada)));
    if (!bruto) return;
    mensagem(baixa::mensagemValorBruto(documento_, *bruto), EstiloInformacao, true);
    // The sign of the adjustment is needed from here on; with neither option chosen the gross
    // value has been told but no balance is computed.
    if (!OptMais->isChecked() && !OptMenos->isChecked()) return;
    // An empty advance, discount or adjustment counts as zero. A balance typed over the computed
    // one is replaced if the box gets the focus again and a new one can be worked out.
    const baixa::Saldo s{*bruto,
                         valorOuZero(*TxtAdiantamento),
                         valorOuZero(*TxtDescQuebra),
                         valorOuZero(*TxtAjuste),
                         OptMais->isChecked(),
                         outrosDescontos()};
    if (const auto saldo = baixa::calculaSaldo(documento_, s))
        TxtSaldo->setText(ui::shownAmount(*saldo));
    TxtSaldo->selectAll();
}

// The weight in whole kilos as its box lays it out; none stands at zero.
void JanelaDeBaixa::pesoFormatado() {
    // A text without a figure becomes 0, which ordemDeEntrada treats as a missing weight.
    TxtPesoChegada->setText(ui::figureIn(*TxtPesoChegada) ? ui::figureText(*TxtPesoChegada) : QStringLiteral("0"));
}

void JanelaDeBaixa::ajusteConfirmado() {
    // An empty adjustment becomes 0,00 before the layout, which also satisfies confereCalculos and
    // the test made for TxtSaldo.
    if (TxtAjuste->text().isEmpty()) TxtAjuste->setText(QStringLiteral("0,00"));
    ui::layOutAmount(*TxtAjuste);
}

// Connects the section's boxes to their handlers and typing rules. The controls must exist by
// then, and it should run once, since a second run would connect the handlers again.
void JanelaDeBaixa::ligaSecao() {
    for (ui::MaskEdBox* d : {TxtDataTroca, TxtDataChegada}) {
        connect(d, &ui::TextBox::gotFocus, this, &JanelaDeBaixa::data_GotFocus);
        connect(d, &ui::TextBox::keyPress, this, [this, d](int& k) { data_KeyPress(d, k); });
    }
    for (ui::TextBox* numero : {TxtValor, TxtTolerancia, TxtFreteMotorista, TxtAdiantamento, TxtPesoChegada, TxtFalta})
        numero->setLimitTypingOnly(true);
    // The weight is typed as a number, the point key the decimal comma's
    // too, never below zero, and is rounded to whole kilos.
    ui::typeAsNumber(*TxtPesoChegada, {.keys = ui::AmountTyping::Keys::Any,
                                       .pointIsComma = true,
                                       .emptiesNoNumber = true,
                                       .takesSign = false},
                      ui::NumberLayout{0, true});
    connect(TxtPesoChegada, &ui::TextBox::keyPress, this, [this](int& k) {
        if (k == ui::vbKeyReturn) pesoFormatado();
    });
    connect(TxtPesoChegada, &ui::TextBox::lostFocus, this, &JanelaDeBaixa::pesoFormatado);
    // The adjustment and the balance are amount boxes, laid out as amounts
    // when left; a balance typed over the computed one is kept. The
    // adjustment empties a text that is no number, and stands at zero once
    // confirmed empty.
    ui::makeAmountBox(*TxtAjuste, {ui::AmountTyping::Keys::Any, true, true});
    ui::makeAmountBox(*TxtSaldo);
    connect(TxtAjuste, &ui::TextBox::keyPress, this, [this](int& k) {
        if (k == ui::vbKeyReturn) ajusteConfirmado();
    });
    connect(TxtAjuste, &ui::TextBox::lostFocus, this, &JanelaDeBaixa::ajusteConfirmado);
    for (QObject* o : std::initializer_list<QObject*>{OptMais, OptMenos, OptExcesso, OptIntegral})
        o->installEventFilter(this);
    // "Fecha" closes on the left button only; clicked from the keyboard it
    // only says how to close.
    connect(CmdFechar, &ui::CommandButton::clicked, this, [this] {
        Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>."));
    });
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton botao) {
        if (botao == Qt::LeftButton) unload();
    });
}

bool JanelaDeBaixa::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == OptMais || objeto == OptMenos) ordemDeEntrada(static_cast<QWidget*>(objeto));
    } else if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Qt reports the main Enter as Key_Return and the keypad's as Key_Enter. A shortage rule
        // leads to the discount, a sign to the adjustment, and returning true keeps the key from
        // the button.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            foco(objeto == OptExcesso || objeto == OptIntegral ? static_cast<QWidget*>(TxtDescQuebra) : TxtAjuste);
            return true;
        }
    }
    return JanelaDeTransporte::eventFilter(objeto, evento);
}

// Stores the payment in one transaction, from finding the record again to the commit, and tells by
// its result whether the document was not found, already paid, refused or written. The paths that
// end without a write roll back before their message, so no transaction stays open while the user
// reads.
JanelaDeBaixa::Gravacao JanelaDeBaixa::gravaBaixa(db::Recordset& rs, const QString& indice, const QString& jaBaixado) {
    const QString numero = mostrado_.codigo();
    // The balance button's state stands for the payment being made: CmdBaixaAd_Click disables it,
    // CmdBaixaSD_Click leaves it enabled.
    const bool saldo = CmdBaixaSD->isEnabled();
    const db::Database& banco = Sessao().BancoDados;
    try {
        banco.beginTrans();
        // An empty number is not looked up at all. A table that gives no answer also ends as
        // Ausente, but the message about a deleted document is kept for a real miss.
        const Resposta achado = numero.isEmpty() ? Resposta::NaoEncontrado : procura(rs, indice, numero);
        if (achado != Resposta::Encontrado) {
            banco.rollback();
            // The document shown, deleted at another desk since, is told so
            // and stays on screen with what was typed.
            if (achado == Resposta::NaoEncontrado && !numero.isEmpty())
                mensagem(RegistroExcluido().mensagem(), EstiloAtencao, true);
            return Gravacao::Ausente;
        }
        // A settled letter takes nothing more, where a settled waybill still
        // takes its advance: the advance of a letter another desk settled
        // meanwhile is refused, as showing the letter again would refuse it.
        const bool liquidado = campo(rs, "Baixado") == QStringLiteral("S");
        // With Baixado at S and no advance flag, a waybill's advance goes through and a freight
        // letter's does not; a balance is refused for either.
        const bool jaPago = saldo ? rs[QStringLiteral("saldopg")].toBool() || liquidado
                                  : rs[QStringLiteral("adiantamentopg")].toBool() || (cartaFrete() && liquidado);
        if (jaPago) {
            banco.rollback();
            mensagem(jaBaixado, EstiloCritico, true);
            return Gravacao::JaBaixado;
        }
        // Comes after the paid test, so a payment made meanwhile is reported as that and not as a
        // changed record. A difference throws RegistroAlterado, caught below.
        mostrado_.exigeIgual(rs, indice);
        // The exchange place is the one code the settlement stores, kept by
        // this window's own box: one read while another desk held the file
        // is checked here.
        ExigeECompletaCadastrado(fornecedores_, QStringLiteral("Fornecedor1"), *TxtFornecedor, 5,
                                 QStringLiteral("Atenção!!! Este fornecedor não está cadastrado."),
                                 [this] { LblDescFornecedor->setText(campo(fornecedores_, "Fantasia")); });
        GravaDados();
        banco.commitTrans();
        return Gravacao::Gravada;
    } catch (const CodigoNaoCadastrado& recusa) {
        banco.rollback();
        AvisaNaoCadastrado(recusa);
        foco(TxtFornecedor);
        return Gravacao::Falhou;
    } catch (const RegistroAlterado& recusa) {
        banco.rollback();
        mensagem(recusa.mensagem(), EstiloAtencao, true);
        return Gravacao::Falhou;
    } catch (const db::Error& erro) {
        banco.rollback();
        reportaErro(erro);
        return Gravacao::Falhou;
    }
}

void JanelaDeBaixa::gravaSaldo(db::Recordset& c) {
    gravaColunas(c, colunas(GravaSaldo, true), false, nullptr);
    // Paying the balance settles the document as a whole, so besides its own flag it sets Baixado,
    // which mostraSituacao and gravaBaixa read.
    c[QStringLiteral("Baixado")] = "S";
    c[QStringLiteral("saldopg")] = true;
}

void JanelaDeBaixa::gravaAdiantamento(db::Recordset& c) {
    gravaColunas(c, colunas(GravaAdiantamento, true), false, nullptr);
    // Baixado is left alone: an advance does not settle the document, and the balance can still be
    // paid.
    c[QStringLiteral("adiantamentopg")] = true;
}

bool JanelaDeBaixa::recusa(const char* texto, QWidget* campo) {
    mensagem(QString::fromUtf8(texto), EstiloInformacao, true);
    foco(campo);
    return false;
}
