/*
 * Lists one month of service orders through a parameterised query. The period and filter live in
 * mes_, ano_ and filtro_, which parametrosDaConsulta turns into the query's values; the boxes
 * merely mirror them. A change in a box, an arrow button or a Ctrl+arrow key ends in ListaOrdens,
 * which sets the fields, reads the list again, puts the old values back if the read fails, and
 * then refreshes boxes and caption. ListaLiberada stops that refresh from starting another read.
 */
#include "workshop/PesquisaOS.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"

#include <QApplication>
#include <QLocale>
#include <QVariant>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr int Largura = 12300;
constexpr int TopoLista = 1020;
constexpr int LarguraValor = 15;

// The four question marks are filled by position from parametrosDaConsulta, and textoDaLinha reads
// the columns by the aliases given here, so a change to either must be made in both places. The
// LEFT JOIN keeps an order whose client has no record. The titles stand in the same order as the
// columns of a row.
ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaOS"), .lista = QStringLiteral("LstDados"),
            .tabela = QStringLiteral("OrdemServico"),
            // The month is a range of days, so that the date column's index serves it.
            .consulta = QStringLiteral(
                "SELECT OrdemServico.Codigo, OrdemServico.Data, OrdemServico.Cliente, Clientes.Nome AS DescCliente, "
                "OrdemServico.Veiculo AS Placa, OrdemServico.Total AS Valor, OrdemServico.Finalizado "
                "FROM OrdemServico LEFT JOIN Clientes ON OrdemServico.Cliente = Clientes.Codigo "
                "WHERE OrdemServico.Data >= ? AND OrdemServico.Data < ? AND (? = 2 OR OrdemServico.Finalizado = ?) "
                "ORDER BY OrdemServico.Data DESC, Clientes.Nome, OrdemServico.Codigo"),
            .campoTexto = QStringLiteral("Codigo"), .larguraTexto = 0,
            .variavel = &Session::CodigoSelecionadoOS,
            .dicaJanela = QStringLiteral("Tela de consulta de ordens de serviço."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .cliqueEscolhe = false, .largura = Largura, .altura = 5400, .topoLista = TopoLista,
            .nomeFechar = QStringLiteral("cmdVoltar"), .inicioDaLinha = 6,
            .titulos = {{QStringLiteral("LblCodigo"), QStringLiteral("Código"), 150, 720, 800, 255, {}},
                        {QStringLiteral("LblData"), QStringLiteral("Data"), 1040, 720, 800, 255, {}},
                        {QStringLiteral("LblCliente"), QStringLiteral("Cliente"), 2340, 720, 1000, 255, {}},
                        {QStringLiteral("LblPlaca"), QStringLiteral("Placa"), 7620, 720, 800, 255, {}},
                        {QStringLiteral("LblValor"), QStringLiteral("Valor"), 9560, 720, 700, 255, {}},
                        {QStringLiteral("LblConcluido"), QStringLiteral("Concluído"), 10400, 720, 1300, 255, {}}}};
}

// Next year is included, so orders dated ahead can be reached.
int ultimoAno() { return Clock::today().year() + 1; }

ui::CommandButton* botao(QWidget* pai, const char* nome, const char* texto, const char* dica, int esquerda) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QString::fromUtf8(texto));
    ui::setHint(*b, QString::fromUtf8(dica));
    ui::setGeometryTwips(*b, esquerda, 150, 495, 315);
    return b;
}

ui::ComboBox* caixa(QWidget* pai, const char* nome, const QStringList& itens, int esquerda, int largura) {
    auto* c = new ui::ComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    ui::setGeometryTwips(*c, esquerda, 150, largura, 315);
    return c;
}

}  // namespace

PesquisaOS::PesquisaOS(QWidget* parent) : PesquisaBase(configuracao(), parent), LstDados(Lista) {
    // LstDados is the base's Lista under another name, so moving it moves the only list there is.
    // The 315 twips added to its height take up the room of the hidden edit line.
    Edicao->hide();
    // The list has no edit line: it takes the line's place.
    ui::setGeometryTwips(*LstDados, ui::leftTwips(*LstDados), TopoLista, ui::widthTwips(*LstDados),
                         ui::heightTwips(*LstDados) + 315);
    criaControles();
}

PesquisaOS::~PesquisaOS() = default;

void PesquisaOS::criaControles() {
    LblFiltro = new ui::Label(this);
    LblFiltro->setObjectName(QStringLiteral("LblFiltro"));
    LblFiltro->setText(QStringLiteral("Filtrar:"));
    ui::setGeometryTwips(*LblFiltro, 120, 195, 700, 255);
    CmbFiltro = caixa(this, "CmbFiltro",
                      {QStringLiteral("Ordens de serviço em aberto"), QStringLiteral("Ordens de serviço finalizadas"),
                       QStringLiteral("Todas as ordens de serviço")},
                      840, 3300);
    // Starts blank; Form_Load picks the filter through mostraSelecao. The positions matter: 0 is
    // open, 1 finished and 2 all, the numbers that filtro_ and the query use.
    CmbFiltro->setCurrentIndex(-1);
    QStringList meses;
    // Position and month differ by one: index 0 is month 1. The year box likewise holds
    // PrimeiroAno at index 0, so index 34 is 2024. The conversions in the other methods count on
    // both lists having no gaps.
    for (int mes = 1; mes <= 12; ++mes) meses << br::monthName(mes);
    CmbMes = caixa(this, "CmbMes", meses, 4380, 1700);
    QStringList anos;
    for (int ano = PrimeiroAno; ano <= ultimoAno(); ++ano) anos << QString::number(ano);
    CmbAno = caixa(this, "CmbAno", anos, 6180, 1000);
    CmdAA = botao(this, "CmdAA", "<<", "Seleciona o ano anterior.", 7380);
    CmdAM = botao(this, "CmdAM", "<", "Seleciona o mês anterior.", 7935);
    CmdCur = botao(this, "CmdCur", "=", "Seleciona o mês e o ano atual.", 8490);
    CmdPM = botao(this, "CmdPM", ">", "Seleciona o próximo mês.", 9045);
    CmdPA = botao(this, "CmdPA", ">>", "Seleciona o próximo ano.", 9600);
    LblOrdens = new ui::Label(this);
    LblOrdens->setObjectName(QStringLiteral("LblOrdens"));
    LblOrdens->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption ends 120 twips short of the window's right edge: 10200 + (12300 - 10320) =
    // 12180.
    ui::setGeometryTwips(*LblOrdens, 10200, 195, Largura - 10320, 255);

    // Connected only after the boxes are filled, since adding items can move the current index and
    // would ask for a list before a period is set.
    for (ui::ComboBox* c : {CmbMes, CmbAno, CmbFiltro})
        connect(c, &QComboBox::currentIndexChanged, this, &PesquisaOS::selecao_Change);
    // The buttons need their object names by now: their Click slots are connected nowhere else in
    // this class.
    ui::connectHandlersByName(*this);
    // Tab takes both month arrows, then both year arrows, then the current month, which is not
    // their order on screen.
    QWidget* ordem[] = {LstDados, CmbMes, CmbAno, CmdAM, CmdPM, CmdAA, CmdPA, CmdCur, CmbFiltro};
    ui::chainTabOrder(ordem);
}

void PesquisaOS::Form_Load() {
    const QDate hoje = Clock::today();
    // The period is set before the base loads, because parametrosDaConsulta reads these fields;
    // left at zero they would match no order.
    mes_ = hoje.month();
    ano_ = hoje.year();
    filtro_ = 0;
    mostraSelecao();
    PesquisaBase::Form_Load();
    mostraContagem();
}

void PesquisaOS::ListaOrdens(int mes, int ano) {
    // The new values must be in the fields before releLista, which queries by them, so the old
    // ones are kept aside. With March listed and April asked for, a failed read puts mes_ back to
    // 3. The filter is no argument: it comes from its box, and a blank box counts as 0, open
    // orders.
    const int mesListado = std::exchange(mes_, mes);
    const int anoListado = std::exchange(ano_, ano);
    const int filtroListado = std::exchange(filtro_, std::max(0, CmbFiltro->currentIndex()));
    centreOnScreen();
    if (!releLista()) {
        mes_ = mesListado;
        ano_ = anoListado;
        filtro_ = filtroListado;
    }
    // Runs after a failed read too, returning a box the user has just changed to the period or
    // filter still listed.
    mostraSelecao();
    mostraContagem();
}

void PesquisaOS::mostraSelecao() {
    // Setting an index fires selecao_Change. Without this flag, the first box set would start a
    // new read while the others still showed the old period.
    ListaLiberada = false;
    // A month or year outside its box leaves that box blank instead of showing a wrong one.
    CmbMes->setCurrentIndex(mes_ >= 1 && mes_ <= 12 ? mes_ - 1 : -1);
    CmbAno->setCurrentIndex(ano_ >= PrimeiroAno && ano_ <= ultimoAno() ? ano_ - PrimeiroAno : -1);
    CmbFiltro->setCurrentIndex(filtro_);
    ListaLiberada = true;
}

QVariantList PesquisaOS::parametrosDaConsulta() const {
    const bool mesValido = mes_ >= 1 && mes_ <= 12;
    // The end day is excluded: December 2024 runs from 2024-12-01 up to, but not including,
    // 2025-01-01. With a month outside 1 to 12 both ends are the same day, so no order can match.
    const QDate inicio = mesValido ? QDate(ano_, mes_, 1) : QDate(ano_, 1, 1);
    const QDate fim = mesValido ? inicio.addMonths(1) : inicio;
    // The filter goes in twice, as a number and as the letter compared with Finalizado. For filter
    // 2 the letter is still "N", but the test "? = 2" already holds and lets both kinds through.
    return {inicio, fim, filtro_, filtro_ == 1 ? QStringLiteral("S") : QStringLiteral("N")};
}

// Amounts are never cut: a wider total pushes the last column on.
QString PesquisaOS::textoDaLinha(const db::Recordset& rs) const {
    const QString codigo = CodigoComZeros(rs["Codigo"].toString(), 6);
    const QString data = rs["Data"].isNull() ? QString() : br::formatDate(rs["Data"].toDate());
    // An order whose client is not found still shows the client's code, followed by a dash and no
    // name.
    const QString cliente = rs["Cliente"].toString() + QStringLiteral(" - ") + rs["DescCliente"].toString();
    const QString valor = rs["Valor"].toCurrency().toString(2).rightJustified(LarguraValor);
    const QString doisBrancos = QStringLiteral("  ");
    return ColunaFixa(codigo, 6) + doisBrancos + ColunaFixa(data, 10) + doisBrancos + ColunaFixa(cliente, 47) +
           doisBrancos + ColunaFixa(rs["Placa"].toString(), 7) + doisBrancos + valor + QStringLiteral("    ") +
           rs["Finalizado"].toString();
}

void PesquisaOS::mostraContagem() {
    // Call it after mostraSelecao: the hint below takes month and year from the boxes' text, not
    // from the fields. Thousands are grouped the Brazilian way, so 1234 reads "1.234".
    const int ordens = LstDados->count();
    // Unread, the month may well have orders: the count says nothing.
    if (!listaLida())
        LblOrdens->clear();
    else if (ordens == 0)
        LblOrdens->setText(QStringLiteral("nenhuma ordem de serviço"));
    else
        LblOrdens->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(ordens) +
                           (ordens == 1 ? QStringLiteral(" ordem de serviço") : QStringLiteral(" ordens de serviços")));
    const QString dica = QStringLiteral("Listagem das ordens de serviço de ") + CmbMes->currentText() +
                         QStringLiteral(" de ") + CmbAno->currentText() + QStringLiteral(".");
    ui::setHint(*LstDados, dica);
    Mensagem->setText(dica);
}

void PesquisaOS::selecao_Change() {
    if (!ListaLiberada) return;
    // A blank month box gives month 0 and a blank year box 1989; mostraSelecao shows both as blank
    // again.
    ListaOrdens(CmbMes->currentIndex() + 1, PrimeiroAno + CmbAno->currentIndex());
    if (isVisible()) LstDados->setFocus();
}

// The month and year chosen, and the years either side of it, wrapping
// round the years the box lists. The arrows list the month they lead to
// before the boxes show it: a list a held file kept unread leaves them
// showing the month listed.
int PesquisaOS::mesEscolhido() const { return CmbMes->currentIndex() + 1; }
int PesquisaOS::anoEscolhido() const { return PrimeiroAno + CmbAno->currentIndex(); }

int PesquisaOS::anoAntes() const {
    const int ano = CmbAno->currentIndex();
    // From 1990 it goes to the last year in the box, and so it does from a blank box, whose index
    // is -1.
    return PrimeiroAno + (ano <= 0 ? CmbAno->count() - 1 : ano - 1);
}

int PesquisaOS::anoDepois() const {
    const int ano = CmbAno->currentIndex();
    // From the last year, or from a blank box, it goes to index 0, which is 1990.
    return PrimeiroAno + (ano < 0 || ano == CmbAno->count() - 1 ? 0 : ano + 1);
}

void PesquisaOS::CmdAM_Click() {
    // January 2024 leads to December 2023, and January 1990 to December of the last year in the
    // box. A blank month is treated like January.
    if (CmbMes->currentIndex() <= 0)
        ListaOrdens(12, anoAntes());
    else
        ListaOrdens(mesEscolhido() - 1, anoEscolhido());
    LstDados->setFocus();
}

void PesquisaOS::CmdPM_Click() {
    // December moves on to January of the following year. A blank month counts as 0, so it goes to
    // January of the year shown.
    if (CmbMes->currentIndex() == 11)
        ListaOrdens(1, anoDepois());
    else
        ListaOrdens(mesEscolhido() + 1, anoEscolhido());
    LstDados->setFocus();
}

void PesquisaOS::CmdAA_Click() {
    ListaOrdens(mesEscolhido(), anoAntes());
    LstDados->setFocus();
}

void PesquisaOS::CmdPA_Click() {
    ListaOrdens(mesEscolhido(), anoDepois());
    LstDados->setFocus();
}

void PesquisaOS::CmdCur_Click() {
    const QDate hoje = Clock::today();
    // The filter stays as chosen, since ListaOrdens takes it from its box.
    ListaOrdens(hoje.month(), hoje.year());
    LstDados->setFocus();
}

// Enter picks in the list only, and presses a button elsewhere. Ctrl with an
// arrow steps the month, Ctrl and Alt the year; no other key pressed with
// Shift, Ctrl or Alt reaches the controls, but Shift+Tab still moves back.
void PesquisaOS::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    // Other modifier bits, such as the keypad's, are dropped, because the comparisons below are
    // exact.
    const Qt::KeyboardModifiers modificadores = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (modificadores == Qt::NoModifier || keyCode == ui::vbKeyEscape) {
        // Returning with the key code untouched leaves Enter to the focused control.
        if (keyCode == ui::vbKeyReturn && QApplication::focusWidget() != LstDados) return;
        PesquisaBase::Form_KeyDown(keyCode, shift);
        return;
    }
    if (keyCode == ui::vbKeyTab) return;
    const bool volta = keyCode == ui::vbKeyLeft || keyCode == ui::vbKeyUp;
    const bool avanca = keyCode == ui::vbKeyRight || keyCode == ui::vbKeyDown;
    const bool ano = modificadores == (Qt::ControlModifier | Qt::AltModifier);
    // Ctrl+Shift with an arrow matches neither case, so it steps nothing and is dropped below.
    if (modificadores == Qt::ControlModifier || ano) {
        if (volta) ano ? CmdAA_Click() : CmdAM_Click();
        if (avanca) ano ? CmdPA_Click() : CmdPM_Click();
    }
    keyCode = 0;
}
