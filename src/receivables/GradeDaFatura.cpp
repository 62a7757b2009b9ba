/*
 * Gathers the items of an invoice, from documents picked by number, taken by period or typed in
 * full, and works out how much of each is charged. Two panels share one place and the mode options
 * show one of them. After construction liga must be called, because the handlers reach the
 * customer, the records and the saving through janela_. A number goes through numeroEnter and
 * numeroPerdeFoco, which put the document's value in TxtValor; the percentage and the amount to
 * charge are then derived from each other, and CmdGravar_Click hands the item to the window.
 */
#include "receivables/GradeDaFatura.h"

#include "core/Formatacao.h"
#include "core/Session.h"
#include "platform/ui/AmountBox.h"
#include "platform/db/Recordset.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Quantity.h"
#include "receivables/ApoioDaFatura.h"
#include "receivables/DesenhoDaFatura.h"
#include "receivables/PesquisaDocumentoFatura.h"
#include "registries/PesquisaBase.h"
#include "registries/Numeracao.h"

#include <QApplication>
#include <QSignalBlocker>

#include <utility>

using namespace apoioDaFatura;
using namespace desenhoDaFatura;

GradeDaFatura::GradeDaFatura(QWidget* janela) : QWidget(janela) {
    // Only builds the widgets; no handler is connected before liga. The order of these calls is
    // also Qt's default tab order.
    criaModos();
    criaPesquisa();
    criaDigitacao();
    criaCobranca();
    criaLista();
    sobreAJanela(*this);
}

void GradeDaFatura::criaModos() {
    rotulo(this, QStringLiteral("Forma de Montagem.:"), 120, 1380, 2100);
    Picture2 = painel(this, "Picture2", 2220, 1380, 3000, AlturaLinha);
    OptPesquisa = opcao(Picture2, "OptPesquisa", QStringLiteral("Pesquisa"), 0, 1300);
    OptDigitacao = opcao(Picture2, "OptDigitacao", QStringLiteral("Digitação"), 1400, 1500);
    // Nothing is connected yet, so this switches no panel; criaDigitacao hides the typing panel
    // itself to match.
    OptPesquisa->setChecked(true);
}

void GradeDaFatura::criaPesquisa() {
    PicPesquisa = painel(this, "PicPesquisa", 120, 1800, Largura - 240, 900);
    rotulo(PicPesquisa, QStringLiteral("Selecionar Cartas Frete / Conhecimentos por.:"), 60, 30, 5160);
    Picture1 = painel(PicPesquisa, "Picture1", 5280, 30, 3000, AlturaLinha);
    OptNumero = opcao(Picture1, "OptNumero", QStringLiteral("Número"), 0, 1300);
    OptPeriodo = opcao(Picture1, "OptPeriodo", QStringLiteral("Período"), 1400, 1400);
    OptNumero->setChecked(true);
    LblCartaFrete = rotulo(PicPesquisa, QStringLiteral("Carta Frete...:"), 60, 480, 1620);
    LblCartaFrete->setObjectName(QStringLiteral("LblCartaFrete"));
    TxtCartaFrete = caixa(PicPesquisa, "TxtCartaFrete", 6,
                          QStringLiteral("Digite aqui o nº da carta frete ou Pressione <Enter> p/ consultar."), 1680,
                          480, 900, true);
    CmdCartaFrete = botaoPequeno(PicPesquisa, "CmdCartaFrete",
                                 QStringLiteral("Abre uma janela de consulta de cartas frete cadastradas."), 2595, 480);
    LblConhecimento = rotulo(PicPesquisa, QStringLiteral("Conhecimento..:"), 3180, 480, 1680);
    LblConhecimento->setObjectName(QStringLiteral("LblConhecimento"));
    TxtConhecimento = caixa(PicPesquisa, "TxtConhecimento", 8, QStringLiteral("Digite aqui o nº do conhecimento."),
                            4860, 480, 900, true);
    CmdConhecimento = botaoPequeno(PicPesquisa, "CmdConhecimento", QString(), 5775, 480);
    // The dates take the same row as the number boxes. They start hidden because picking by number
    // is the initial choice, and pesquisaPor swaps the two sets later.
    LblDataInicial = rotulo(PicPesquisa, QStringLiteral("Data Inicial..:"), 60, 480, 1620);
    LblDataInicial->setObjectName(QStringLiteral("LblDataInicial"));
    TxtDataInicial = caixaDeData(PicPesquisa, "TxtDataInicial", 1680, 480);
    LblDataFinal = rotulo(PicPesquisa, QStringLiteral("Data Final....:"), 3180, 480, 1680);
    LblDataFinal->setObjectName(QStringLiteral("LblDataFinal"));
    TxtDataFinal = caixaDeData(PicPesquisa, "TxtDataFinal", 4860, 480);
    for (QWidget* w : std::initializer_list<QWidget*>{LblDataInicial, TxtDataInicial, LblDataFinal, TxtDataFinal})
        w->setVisible(false);
}

void GradeDaFatura::criaDigitacao() {
    // Lies exactly over PicPesquisa, so only one of the two may be visible at a time.
    PicDigitacao = painel(this, "PicDigitacao", 120, 1800, Largura - 240, 900);
    rotulo(PicDigitacao, QStringLiteral("Data.......:"), 60, 60, 1300);
    TxtDataD = caixaDeData(PicDigitacao, "TxtDataD", 1380, 60);
    CmdDataD = botaoPequeno(PicDigitacao, "CmdDataD", QString(), 2595, 60);
    rotulo(PicDigitacao, QStringLiteral("Número.:"), 3000, 60, 900);
    TxtNumeroD = caixa(PicDigitacao, "TxtNumeroD", 6, QStringLiteral("Digite aqui o número do documento."), 3900, 60,
                       900, true);
    rotulo(PicDigitacao, QStringLiteral("Nota Fiscal.:"), 5000, 60, 1400);
    TxtNotaFiscalD = caixa(PicDigitacao, "TxtNotaFiscalD", 15, QStringLiteral("Digite aqui a Nota Fiscal do frete."),
                           6400, 60, 1800, true);
    TxtNotaFiscalD->setCaseMode(ui::TextBox::CaseMode::Upper);
    struct Peso {
        // A reference to the member pointer, so that the loop below stores each new box in the
        // class and not in a copy.
        ui::TextBox*& caixa;
        const char* objeto;
        const char* legenda;
        const char* dica;
        int x;
        int largura = 1000;
    };
    // The ICMS is an amount, laid out grouped: its box takes the rest of the
    // row, so that a figure of millions reads whole; the freight a ton takes
    // the room before it, so that a freight of thousands reads whole too.
    const Peso pesos[] = {
        {TxtPesoSaidaD, "TxtPesoSaidaD", "Peso Saída.:", "Digite aqui o peso de saída do frete.", 60},
        {TxtPesoChegadaD, "TxtPesoChegadaD", "Peso Chegada.:", "Digite aqui o peso de chegada do frete.", 2460},
        {TxtFreteD, "TxtFreteD", "Frete..:", "Digite aqui o valor do frete por tonelada.", 5160, 1280},
        {TxtIcmsD, "TxtIcmsD", "Icms...:", "Digite aqui o valor do ICMS do frete.", 7440, 1460},
    };
    for (const Peso& p : pesos) {
        // The label gets 110 twips a character, counted after decoding so that an accented letter
        // counts once. "Frete..:" has 8 characters and takes 880, so its box starts at 5160 + 880
        // + 60 = 6100 and ends at 7380, just before the Icms label at 7440.
        const int legenda = QString::fromUtf8(p.legenda).size() * 110;
        rotulo(PicDigitacao, QString::fromUtf8(p.legenda), p.x, 480, legenda);
        p.caixa = caixa(PicDigitacao, p.objeto, 10, QString::fromUtf8(p.dica), p.x + legenda + 60, 480, p.largura, true);
    }
    PicDigitacao->setVisible(false);
}

void GradeDaFatura::criaCobranca() {
    rotulo(this, QStringLiteral("Valor......:"), 120, 2820, 1300);
    TxtValor = caixa(this, "TxtValor", 0, QString(), 1420, 2820, 1400, true);
    // This value is always worked out or read from a document, never typed.
    TxtValor->setEnabled(false);
    ui::makeAmountBox(*TxtValor);
    rotulo(this, QStringLiteral("Percentual Cobrança:"), 3000, 2820, 2200);
    // The limit is the typing's: "100,00" written on Enter stays whole.
    TxtPAdiantamento = caixa(this, "TxtPAdiantamento", 5,
                             QStringLiteral("Digite aqui o percentual de adiantamento do motorista."), 5200, 2820, 700,
                             true);
    rotulo(this, QStringLiteral("%"), 5920, 2820, 200);
    rotulo(this, QStringLiteral("Valor à Cobrar:"), 6300, 2820, 1700);
    TxtValorCobrar = caixa(this, "TxtValorCobrar", 10, QStringLiteral("Digite aqui o valor a cobrar."), 8000, 2820,
                           1400, true);

}

void GradeDaFatura::criaLista() {
    const char* colunas[] = {"Data",         "CF/CON", "N.F. Emb.", "Peso Saída",
                             "Peso Chegada", "Frete",  "Icms",      "Total Frete"};
    // Character positions in a list line, counted from 1. Each becomes 105 twips a character from
    // the list's left edge: the heading at 38 stands at 180 + 37 * 105 = 4065. A change in the
    // layout of the lines needs the same change here.
    const int inicio[] = {1, 12, 23, 38, 49, 60, 71, 82};
    // The headings in the window's own font, which fits them over their columns.
    for (int i = 0; i < 8; ++i) {
        ui::Label* titulo = rotulo(this, QString::fromUtf8(colunas[i]), 180 + (inicio[i] - 1) * 105, 3240, 1150);
        titulo->setFont(font());
    }
    LstDados = new ui::ListBox(this);
    LstDados->setObjectName(QStringLiteral("LstDados"));
    LstDados->setFont(courier());
    ui::setGeometryTwips(*LstDados, 120, 3540, Largura - 240, 2520);

    CmdGravar = new ui::CommandButton(this);
    CmdExcluir = new ui::CommandButton(this);
    struct Botao {
        ui::CommandButton* botao;
        const char* objeto;
        const char* legenda;
        const char* dica;
    };
    // The entries copy the button pointers, so both buttons must exist before this list is built.
    for (const Botao& b :
         {Botao{CmdGravar, "CmdGravar", "  &Gravar", "Grava o registro contido nos campos."},
          Botao{CmdExcluir, "CmdExcluir", "      &Excluir", "Exclui o registro contido nos campos."}}) {
        b.botao->setObjectName(QString::fromUtf8(b.objeto));
        b.botao->setText(QString::fromUtf8(b.legenda));
        ui::setHint(*b.botao, QString::fromUtf8(b.dica));
    }
    ui::setGeometryTwips(*CmdGravar, 6600, 6180, 1560, 435);
    ui::setGeometryTwips(*CmdExcluir, 8280, 6180, 1560, 435);
}

ColunasDoRegistro GradeDaFatura::colunas() const {
    return {
        colunaDe::avulsa(OptPesquisa),    colunaDe::avulsa(OptDigitacao),    colunaDe::avulsa(TxtDataD),
        colunaDe::avulsa(TxtNumeroD),     colunaDe::avulsa(TxtNotaFiscalD),  colunaDe::avulsa(TxtPesoSaidaD),
        colunaDe::avulsa(TxtPesoChegadaD), colunaDe::avulsa(TxtFreteD),      colunaDe::avulsa(TxtIcmsD),
        colunaDe::avulsa(OptNumero),      colunaDe::avulsa(OptPeriodo),      colunaDe::avulsa(TxtCartaFrete),
        colunaDe::avulsa(TxtConhecimento), colunaDe::avulsa(TxtDataInicial), colunaDe::avulsa(TxtDataFinal),
        colunaDe::avulsa(TxtPAdiantamento), colunaDe::avulsa(TxtValorCobrar), colunaDe::botao(CmdGravar),
        colunaDe::botao(CmdExcluir),
    };
}


namespace {

// Compared as text with what TxtValor shows, so it must keep the form that the formatting gives to
// zero.
const QString Zero = QStringLiteral("0,00");

// What differs between the two kinds of document, so that one set of methods can serve both: the
// number of digits, the fields for customer, weight and freight, and the messages. The entries go
// by position.
const GradeDaFatura::Fonte CartasFrete{"CartaFrete", "cartafrete1", "CartaFrete", 6, "Origem", "Destino",
                                       "PesoSaida", "FreteC",
                                       "ATENÇÃO!!! Esta carta frete não está cadastrada.",
                                       "ATENÇÃO!!! Esta carta frete não está relacionada a este cliente.",
                                       "ATENÇÃO!!! O valor da carta frete deve ser maior que zero."};
const GradeDaFatura::Fonte Conhecimentos{"Conhecimento", "Conhecimento1", "Conhecimento", 5, "Remetente",
                                         "Destinatario", "Quantidade", "FreteEmpresa",
                                         "ATENÇÃO!!! Este conhecimento não está cadastrado.",
                                         "ATENÇÃO!!! Este conhecimento não está relacionado a este cliente.",
                                         "ATENÇÃO!!! O valor do conhecimento deve ser maior que zero."};

QString campo(const char* nome) { return QString::fromUtf8(nome); }

QString formata(const QVariant& valor, const char* formato) { return FormataCampo(valor, QString::fromUtf8(formato)); }

QString formata(Currency valor, const char* formato) { return formata(QVariant::fromValue(valor), formato); }

// What one amount is of another, in percent as the charge box shows it;
// nothing of nothing is all of it.
QString percentualDe(Currency parte, Currency todo) {
    // Only the whole is tested, so any part of a zero value shows 100,00. Otherwise 250,00 of
    // 1.000,00 shows 25,00.
    if (todo.isZero()) return QStringLiteral("100,00");
    return parte.percentOf(todo, Rounding::toCent()).value_or(Quantity()).toString(2);
}

// A box's text laid out as the box shows it on leaving: a weight in whole
// kilograms, an amount to the cent; what holds no number shows nothing of it.
QString comoPeso(const QString& texto) { return quantidade(texto).toString(0); }
QString comoQuantia(const QString& texto) { return quantia(texto).toString(2); }

}  // namespace

const GradeDaFatura::Fonte& GradeDaFatura::fonte(Documento d) {
    return d == Documento::CartaFrete ? CartasFrete : Conhecimentos;
}

void GradeDaFatura::liga(Janela& janela) {
    // Set first, because ligaDatas already asks the window for its customer and date boxes. A
    // second call to liga would connect the lambdas again and run each handler twice.
    janela_ = &janela;
    ligaDatas();
    ligaNumeros();
    ligaCobranca();
    ligaDigitacao();
    for (auto [opcao, numero] : {std::pair{OptNumero, true}, std::pair{OptPeriodo, false}})
        connect(opcao, &QAbstractButton::toggled, this, [this, numero](bool ligada) {
            // toggled also fires for the option being switched off; acting only on the one
            // switched on runs pesquisaPor once per change.
            if (ligada) pesquisaPor(numero);
        });
    connect(&ui::MouseEvents::of(*Picture2), &ui::MouseEvents::click, this, [this] {
        QWidget* destino = OptPesquisa->isChecked() ? static_cast<QWidget*>(TxtCartaFrete) : TxtDataD;
        // When picking by period the letter box is hidden, and the click then leaves the focus
        // where it is.
        if (destino->isVisible()) destino->setFocus();
    });
    ui::connectHandlersByName(*this);
}

// The picking and typing dates wait for the box they need, where it is on
// screen; an empty one takes today.
void GradeDaFatura::ligaDatas() {
    // caixa is the date itself, exigido the box that must be filled before it, and proximo where
    // Enter goes. The final date, for instance, waits for the initial one and leads to the
    // percentage.
    struct Data {
        ui::MaskEdBox* caixa;
        QWidget* exigido;
        QWidget* proximo;
    };
    for (const Data& d : {Data{TxtDataInicial, janela_->clienteDaFatura(), TxtDataFinal},
                          Data{TxtDataFinal, TxtDataInicial, TxtPAdiantamento},
                          Data{TxtDataD, janela_->dataDaFatura(), TxtNumeroD}}) {
        // d is captured by copy because the list it comes from is gone when the handler runs.
        connect(d.caixa, &ui::TextBox::gotFocus, this, [d] { guarda(d.caixa, d.exigido); });
        connect(d.caixa, &ui::TextBox::keyPress, this, [d](int& tecla) {
            if (tecla != ui::vbKeyReturn) return;
            tecla = 0;
            // A date that is not accepted keeps the focus in its box.
            if (dataAceita(*d.caixa, true)) d.proximo->setFocus();
        });
    }
}

void GradeDaFatura::ligaNumeros() {
    for (Documento d : {Documento::CartaFrete, Documento::Conhecimento}) {
        ui::TextBox* caixa = caixaDo(d);
        connect(caixa, &ui::TextBox::gotFocus, this, [this, d] { numeroGanhaFoco(d); });
        // textChanged also fires when the code sets or clears the box, so numeroMudou runs then
        // too unless the signals are blocked.
        connect(caixa, &QLineEdit::textChanged, this, [this, d] { numeroMudou(d); });
        connect(caixa, &ui::TextBox::keyPress, this, [this, d](int& tecla) { numeroEnter(d, tecla); });
        connect(caixa, &ui::TextBox::lostFocus, this, [this, d] { numeroPerdeFoco(d); });
    }
    // Pressing the mouse on either number box starts a new pick: both numbers, the dates and the
    // charge are emptied before the box is used.
    connect(&ui::MouseEvents::of(*TxtCartaFrete), &ui::MouseEvents::mouseDown, this, [this] { LimpaCampos2(); });
    connect(&ui::MouseEvents::of(*TxtConhecimento), &ui::MouseEvents::mouseDown, this, [this] { LimpaCampos3(); });
}

void GradeDaFatura::ligaCobranca() {
    filtroNumerico(TxtPAdiantamento, true);
    ui::makeAmountBox(*TxtValorCobrar, DigitacaoDeQuantia);
    for (ui::TextBox* c : {TxtPAdiantamento, TxtValorCobrar}) {
        // The answer is not needed here; the method moves the focus by itself.
        connect(c, &ui::TextBox::gotFocus, this, [this, c] { cobrancaGanhaFoco(c); });
    }
}

void GradeDaFatura::ligaDigitacao() {
    filtroNumerico(TxtNumeroD);
    connect(TxtNumeroD, &ui::TextBox::gotFocus, this, [this] { guarda(TxtNumeroD, TxtDataD); });
    connect(TxtNumeroD, &ui::TextBox::lostFocus, this, [this] {
        if (!TxtNumeroD->text().isEmpty()) TxtNumeroD->setText(CodigoDigitado(ui::figureText(*TxtNumeroD), 6));
    });
    connect(TxtNotaFiscalD, &ui::TextBox::gotFocus, this, [this] { guarda(TxtNotaFiscalD, TxtNumeroD); });
    // One row for each typed box. exigido must be filled before the box may be entered, proximo is
    // where Enter goes, and padrao is what Enter writes in an empty box. The first two boxes have
    // neither layout nor default, and their entry guards are connected above.
    struct Campo {
        ui::TextBox* caixa;
        QWidget* exigido;
        QWidget* proximo;
        const char* padrao;
        QString (*formata)(const QString&);  // none: left as typed
        bool quantia = false;                 // an amount box, which lays its figure out itself
    };
    const Campo campos[] = {
        {TxtNumeroD, TxtDataD, TxtNotaFiscalD, "", nullptr},
        {TxtNotaFiscalD, TxtNumeroD, TxtPesoSaidaD, "", nullptr},
        {TxtPesoSaidaD, TxtNumeroD, TxtPesoChegadaD, "0", comoPeso},
        {TxtPesoChegadaD, TxtPesoSaidaD, TxtFreteD, "0", comoPeso},
        {TxtFreteD, TxtPesoChegadaD, TxtIcmsD, "0,00", comoQuantia},
        {TxtIcmsD, TxtFreteD, TxtPAdiantamento, "0,00", nullptr, true},
    };
    for (const Campo& c : campos) {
        connect(c.caixa, &ui::TextBox::keyPress, this, [this, c](int& tecla) {
            if (tecla != ui::vbKeyReturn) return;
            tecla = 0;
            // Enter on an empty weight writes 0 and on an empty freight or ICMS 0,00. The document
            // number and the Nota Fiscal have an empty padrao and stay empty.
            if (*c.padrao && c.caixa->text().isEmpty()) c.caixa->setText(QString::fromUtf8(c.padrao));
            // The value must be current before the focus moves on towards the charge boxes.
            if (c.caixa == TxtFreteD) valorDigitado();
            c.proximo->setFocus();
        });
        if (!c.formata && !c.quantia) continue;
        connect(c.caixa, &ui::TextBox::gotFocus, this, [c] { guarda(c.caixa, c.exigido); });
        // The amount box brings its own key filter and layout, so the filter and the leaving
        // handler below are not connected to it.
        if (c.quantia) {
            ui::makeAmountBox(*c.caixa, DigitacaoDeQuantia);
            continue;
        }
        filtroNumerico(c.caixa, true);
        connect(c.caixa, &ui::TextBox::lostFocus, this, [this, c] {
            if (!c.caixa->text().isEmpty()) c.caixa->setText(c.formata(ui::figureText(*c.caixa)));
            // Only the departure weight and the freight make up the value; the arrival weight is
            // just laid out. Without a freight the value is zero.
            if (c.caixa != TxtFreteD && c.caixa != TxtPesoSaidaD) return;
            if (TxtFreteD->text().isEmpty())
                TxtValor->setText(Zero);
            else
                valorDigitado();
        });
    }
}

// Enter on an option moves on to what the option leads to.
QWidget* GradeDaFatura::aposOpcao(const QWidget* opcao) const {
    // Leads to the kind of picking now chosen, not always to the number. A widget that is none of
    // the four options gets null.
    if (opcao == OptPesquisa) return OptNumero->isChecked() ? OptNumero : OptPeriodo;
    if (opcao == OptDigitacao) return TxtDataD;
    if (opcao == OptNumero) return TxtCartaFrete;
    if (opcao == OptPeriodo) return TxtDataInicial;
    return nullptr;
}

QWidget* GradeDaFatura::entrada(bool peloCalendario) const {
    if (peloCalendario && TxtCartaFrete->isVisible()) return TxtCartaFrete;
    return OptPesquisa->isChecked() ? static_cast<QWidget*>(OptPesquisa) : OptDigitacao;
}

void GradeDaFatura::seleciona(ui::OptionButton* opcao) {
    // Nothing runs when the option is already on, so what has been typed is kept.
    if (opcao->isChecked()) return;
    opcao->setChecked(true);
    // setChecked emits toggled but not clicked, so the panel change that a click would bring is
    // called by hand.
    if (opcao == OptPesquisa) OptPesquisa_Click();
    if (opcao == OptDigitacao) OptDigitacao_Click();
}

void GradeDaFatura::formaDaMontagem(bool comItens, bool digitada) {
    if (comItens) {
        // An invoice with items keeps to the way they were entered. The option is selected first,
        // and then only the checked one stays enabled, so picked and typed items are not mixed.
        // Without items both ways are open again.
        seleciona(digitada ? OptDigitacao : OptPesquisa);
        OptPesquisa->setEnabled(OptPesquisa->isChecked());
        OptDigitacao->setEnabled(OptDigitacao->isChecked());
    } else {
        OptPesquisa->setEnabled(true);
        OptDigitacao->setEnabled(true);
    }
}

void GradeDaFatura::limpa() {
    for (ui::TextBox* c : {TxtCartaFrete, TxtConhecimento}) c->clear();
    // Called here as well because seleciona below does nothing when Pesquisa is already on, and
    // the charge boxes would then keep their text.
    esvaziaDigitacao();
    LstDados->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{OptPesquisa, OptDigitacao}) w->setEnabled(true);
    seleciona(OptPesquisa);
    OptNumero->setChecked(true);
    // If Número was already checked, the line above emits no toggled, so the switch to the number
    // boxes is made here in any case.
    pesquisaPor(true);
    TxtValor->setText(Zero);
}

void GradeDaFatura::limpaEntrada() { OptPesquisa->isChecked() ? LimpaCampos2() : LimpaCampos4(); }

void GradeDaFatura::CmdDataD_Click() {
    if (escolheData(janela_->dataDaFatura(), *TxtDataD, TxtDataD)) TxtNumeroD->setFocus();
}

void GradeDaFatura::OptPesquisa_Click() {
    PicPesquisa->setVisible(true);
    PicDigitacao->setVisible(false);
    // In picking there is nothing to save until a document has been found or a charge confirmed;
    // those steps enable the button again.
    CmdGravar->setEnabled(false);
    esvaziaDigitacao();
}

void GradeDaFatura::OptDigitacao_Click() {
    PicDigitacao->setVisible(true);
    PicPesquisa->setVisible(false);
    // Typing leaves the button enabled from the start, since digitacaoCompleta checks the boxes
    // when it is pressed.
    CmdGravar->setEnabled(true);
    esvaziaDigitacao();
}

// Picking by number shows the number boxes, by period the dates; a period's
// documents are charged by the percentage alone.
void GradeDaFatura::pesquisaPor(bool numero) {
    for (QWidget* w : std::initializer_list<QWidget*>{LblCartaFrete, TxtCartaFrete, CmdCartaFrete, LblConhecimento,
                                                      TxtConhecimento, CmdConhecimento})
        w->setVisible(numero);
    for (QWidget* w : std::initializer_list<QWidget*>{LblDataInicial, TxtDataInicial, LblDataFinal, TxtDataFinal})
        w->setVisible(!numero);
    // While this box is disabled, Enter on the percentage goes straight to Gravar.
    TxtValorCobrar->setEnabled(numero);
    TxtCartaFrete->clear();
    TxtConhecimento->clear();
    TxtDataInicial->setText(TxtDataInicial->emptyText());
    TxtDataFinal->setText(TxtDataFinal->emptyText());
}

// Empties the pick and its charge, then goes to the first box of the current kind of picking.
// Clearing a number that was filled also runs numeroMudou, which drops the selected line in the
// list.
void GradeDaFatura::LimpaCampos2() {
    TxtCartaFrete->clear();
    TxtConhecimento->clear();
    TxtDataInicial->setText(TxtDataInicial->emptyText());
    TxtDataFinal->setText(TxtDataFinal->emptyText());
    TxtValor->setText(Zero);
    TxtPAdiantamento->clear();
    TxtValorCobrar->clear();
    (OptNumero->isChecked() ? static_cast<QWidget*>(TxtCartaFrete) : TxtDataInicial)->setFocus();
}

void GradeDaFatura::LimpaCampos3() {
    // LimpaCampos2 leaves the focus on the letter box; it is moved afterwards. Both numbers are
    // empty by then, so numeroGanhaFoco does not send it back.
    LimpaCampos2();
    if (OptNumero->isChecked()) TxtConhecimento->setFocus();
}

void GradeDaFatura::LimpaCampos4() {
    esvaziaDigitacao();
    TxtDataD->setFocus();
}

void GradeDaFatura::esvaziaDigitacao() {
    // Also clears the percentage and the amount to charge, which both ways of entry share, so
    // changing the mode never carries a charge over.
    TxtDataD->setText(TxtDataD->emptyText());
    for (ui::TextBox* c : {TxtNumeroD, TxtNotaFiscalD, TxtPesoSaidaD, TxtPesoChegadaD, TxtFreteD, TxtIcmsD,
                           TxtPAdiantamento, TxtValorCobrar})
        c->clear();
    TxtValor->setText(Zero);
}

ui::TextBox* GradeDaFatura::caixaDo(Documento d) const {
    return d == Documento::CartaFrete ? TxtCartaFrete : TxtConhecimento;
}

// The document's value when it is the customer's and its figures are there,
// as its item will keep it, however the document was picked.
std::optional<Currency> GradeDaFatura::valorNaCaixa(Documento d) const {
    // Reads the record that the last procuraDocumento for this kind of document left in the
    // window, so a search must come first. The customer is compared with the origin or the
    // destination field as comoOrigem says. A document of another customer and one without weight
    // or freight both give no value.
    const Fonte& f = fonte(d);
    const db::Recordset& rs = janela_->documento(d);
    if (rs[campo(janela_->comoOrigem() ? f.origem : f.destino)].toString() != janela_->cliente()) return std::nullopt;
    const db::Field peso = rs[campo(f.peso)];
    const db::Field frete = rs[campo(f.frete)];
    if (peso.isNull() || frete.isNull()) return std::nullopt;
    return ValorNaFatura(peso.value(), frete.toCurrency());
}

QString GradeDaFatura::escolheDocumento(Documento d) {
    // The search window leaves its pick in this Session field, one for each kind of document.
    QString Session::*variavel =
        d == Documento::CartaFrete ? &Session::CodigoSelecionadoCartaFrete : &Session::CodigoSelecionadoConhecimento;
    if (d == Documento::CartaFrete) {
        PesquisaCartaFreteFatura pesquisa(janela_->comoOrigem(), janela_->cliente());
        pesquisa.showModal();
    } else {
        PesquisaConhecimentoFatura pesquisa(janela_->comoOrigem(), janela_->cliente());
        pesquisa.showModal();
    }
    const QString escolhido = Sessao().*variavel;
    // Emptied once read, so that a later search closed without a pick does not bring back this
    // one.
    Sessao().*variavel = QString();
    return escolhido.isEmpty() ? QString() : CodigoDigitado(escolhido, fonte(d).digitos);
}

// A freight letter and a waybill never stand in the two boxes at once, and
// no number is typed before the invoice has its date.
void GradeDaFatura::numeroGanhaFoco(Documento d) {
    if (vazio(janela_->dataDaFatura())) {
        janela_->dataDaFatura()->setFocus();
        return;
    }
    if (d == Documento::CartaFrete) {
        TxtConhecimento->clear();
        return;
    }
    // A letter already entered keeps its place: coming to an empty waybill box sends the focus
    // back to it. Coming to the letter box, on the other hand, empties the waybill.
    if (TxtConhecimento->text().isEmpty() && !TxtCartaFrete->text().isEmpty()) {
        TxtCartaFrete->setFocus();
        return;
    }
    TxtCartaFrete->clear();
}

void GradeDaFatura::numeroMudou(Documento d) {
    ui::TextBox* caixa = caixaDo(d);
    if (!caixa->text().isEmpty() && !br::isNumeric(caixa->text())) {
        // Clearing fires textChanged again, and that second run, with the box empty, does the
        // reset below.
        caixa->clear();
        return;
    }
    if (!caixa->text().trimmed().isEmpty()) return;
    // An emptied number no longer stands for the selected item, so the selection goes and Excluir
    // is disabled with it.
    LstDados->clearSelection();
    CmdExcluir->setEnabled(false);
    TxtValor->setText(Zero);
    // After a letter is emptied the charge boxes are left blank; after a waybill they show 0,00.
    const QString cobranca = d == Documento::CartaFrete ? QString() : Zero;
    TxtPAdiantamento->setText(cobranca);
    TxtValorCobrar->setText(cobranca);
}

void GradeDaFatura::numeroEnter(Documento d, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    ui::TextBox* caixa = caixaDo(d);
    const Fonte& f = fonte(d);
    const bool cartaFrete = d == Documento::CartaFrete;
    // A typed number is sought directly, and an empty box opens the search window. Found goes on
    // to the percentage, and leaving the box then runs numeroPerdeFoco, which reads the value. A
    // search without an answer keeps the number and says nothing here.
    if (!caixa->text().isEmpty()) {
        const Resposta resposta = janela_->procuraDocumento(d, CodigoDigitado(caixa->text(), f.digitos));
        if (resposta == Resposta::Encontrado) TxtPAdiantamento->setFocus();
        if (resposta != Resposta::NaoEncontrado) return;
        mensagem(campo(f.naoCadastrado), 16, true);
        caixa->clear();
        if (cartaFrete) CmdGravar->setEnabled(false);
        return;
    }
    const QString escolhido = escolheDocumento(d);
    // Enter with nothing typed and nothing picked passes to the other number box.
    if (escolhido.isEmpty()) {
        (cartaFrete ? TxtConhecimento : TxtCartaFrete)->setFocus();
        CmdGravar->setEnabled(false);
        return;
    }
    // A pick that could not be sought stays in the box, for Enter to seek it again.
    const Resposta resposta = janela_->procuraDocumento(d, escolhido);
    if (resposta != Resposta::NaoEncontrado) caixa->setText(escolhido);
    if (resposta == Resposta::Encontrado) {
        TxtPAdiantamento->setFocus();
    } else if (resposta == Resposta::NaoEncontrado && cartaFrete) {
        caixa->clear();
        CmdGravar->setEnabled(false);
    }
}

// Leaving a number checks the document against the invoice's customer. A
// number that could not be sought stays, unchecked: nothing is added until
// it is.
void GradeDaFatura::numeroPerdeFoco(Documento d) {
    ui::TextBox* caixa = caixaDo(d);
    if (caixa->text().isEmpty()) return;
    const Fonte& f = fonte(d);
    const QString numeroDoDocumento = CodigoDigitado(caixa->text(), f.digitos);
    // Puts the number back in its full form, the same one that is sought below and on saving.
    caixa->setText(numeroDoDocumento);
    const Resposta resposta = janela_->procuraDocumento(d, numeroDoDocumento);
    if (resposta == Resposta::SemResposta) {
        CmdGravar->setEnabled(false);
        return;
    }
    // The value shown is the document's read now, or none.
    TxtValor->clear();
    if (resposta == Resposta::NaoEncontrado) {
        mensagem(campo(f.naoCadastrado), 16, true);
        caixa->clear();
        caixa->setFocus();
        CmdGravar->setEnabled(false);
        return;
    }
    // TxtValor was emptied above, so its text now tells three cases apart: still empty means that
    // the document gave no value for this customer, 0,00 that it is worth nothing, and any other
    // figure that it can be charged.
    if (const auto valor = valorNaCaixa(d)) TxtValor->setText(formata(*valor, "##,###,##0.00"));
    CmdGravar->setEnabled(true);
    if (TxtValor->text().isEmpty())
        mensagem(campo(f.naoRelacionado), 16, true);
    else if (ui::figureText(*TxtValor) == Zero)
        mensagem(campo(f.valorZero), 64, true);
    else
        return;
    // Reached only after one of the two refusals. Clearing runs numeroMudou, which also resets the
    // value and the charge.
    caixa->clear();
    caixa->setFocus();
}

void GradeDaFatura::CmdCartaFrete_Click() {
    if (vazio(janela_->dataDaFatura())) {
        janela_->dataDaFatura()->setFocus();
        return;
    }
    const QString escolhido = escolheDocumento(Documento::CartaFrete);
    {
        // Blocked so that emptying the other number does not run numeroMudou, which would reset
        // the value, the charge and the list selection.
        const QSignalBlocker quieto(TxtConhecimento);
        TxtConhecimento->clear();
    }
    TxtCartaFrete->setText(escolhido);
    // Not found or not read alike: the pick stays in the box, with nothing to add yet.
    if (escolhido.isEmpty() || janela_->procuraDocumento(Documento::CartaFrete, escolhido) != Resposta::Encontrado) {
        // Here the button keeps the focus on the number, unlike Enter in the empty box, which
        // passes to the waybill.
        TxtCartaFrete->setFocus();
        CmdGravar->setEnabled(false);
        return;
    }
    if (const auto valor = valorNaCaixa(Documento::CartaFrete)) TxtValor->setText(formata(*valor, "##,###,##0.00"));
    TxtPAdiantamento->setFocus();
    CmdGravar->setEnabled(true);
}

// The button values a waybill as its number typed does.
void GradeDaFatura::CmdConhecimento_Click() {
    if (vazio(janela_->dataDaFatura())) {
        janela_->dataDaFatura()->setFocus();
        return;
    }
    const QString escolhido = escolheDocumento(Documento::Conhecimento);
    {
        // As for the letter button, the other number is emptied without running numeroMudou.
        const QSignalBlocker quieto(TxtCartaFrete);
        TxtCartaFrete->clear();
    }
    TxtConhecimento->setText(escolhido);
    // An empty pick is not sought at all.
    const Resposta resposta =
        escolhido.isEmpty() ? Resposta::NaoEncontrado : janela_->procuraDocumento(Documento::Conhecimento, escolhido);
    // Nothing picked, or a pick that could not be sought: it stays, with nothing to add yet.
    if (escolhido.isEmpty() || resposta == Resposta::SemResposta) {
        TxtConhecimento->setFocus();
        CmdGravar->setEnabled(false);
        return;
    }
    if (resposta == Resposta::Encontrado) {
        TxtValor->setText(Zero);
        if (const auto valor = valorNaCaixa(Documento::Conhecimento)) TxtValor->setText(formata(*valor, "##,###,##0.00"));
    }
    if (!TxtValor->text().isEmpty() && ui::figureText(*TxtValor) != Zero) {
        TxtPAdiantamento->setFocus();
        CmdGravar->setEnabled(true);
        return;
    }
    if (ui::figureText(*TxtValor) == Zero)
        mensagem(Conhecimentos.valorZero, 64, true);
    else
        mensagem(Conhecimentos.naoRelacionado, 16, true);
    TxtConhecimento->clear();
    TxtConhecimento->setFocus();
}

// The charge fields wait for a document to charge.
bool GradeDaFatura::cobrancaGanhaFoco(QWidget* caixa) {
    // Looks for the first thing still missing, according to the way of entry: a number, the final
    // date, or the ICMS, which is the last typed box before the charge. The amount also needs the
    // percentage. With something missing, the focus goes there and the answer is false.
    QWidget* destino = nullptr;
    if (OptPesquisa->isChecked() && OptNumero->isChecked() && TxtCartaFrete->text().isEmpty() &&
        TxtConhecimento->text().isEmpty())
        destino = TxtCartaFrete;
    else if (OptPesquisa->isChecked() && !OptNumero->isChecked() && vazio(TxtDataFinal))
        destino = TxtDataFinal;
    else if (!OptPesquisa->isChecked() && TxtIcmsD->text().isEmpty())
        destino = TxtIcmsD;
    else if (caixa == TxtValorCobrar && TxtPAdiantamento->text().isEmpty())
        destino = TxtPAdiantamento;
    if (!destino) return true;
    destino->setFocus();
    return false;
}

bool GradeDaFatura::percentualAcimaDoLimite() {
    // The limit itself passes: 100,00 is accepted and 100,01 refused. True tells the caller to
    // stop, as the box has already been emptied.
    if (quantidade(ui::figureText(*TxtPAdiantamento)) <= Quantity::fromUnits(100)) return false;
    mensagem(QStringLiteral("Percentual de adiantamento maior que 100% não é permitido."), 16, true);
    TxtPAdiantamento->clear();
    TxtPAdiantamento->setFocus();
    return true;
}

void GradeDaFatura::calculaCobrado() {
    TxtValorCobrar->setText(formata(cobrancaNaCaixa(), "###,##0.00"));
}

void GradeDaFatura::TxtPAdiantamento_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter on an empty percentage charges the whole value.
    if (TxtPAdiantamento->text().isEmpty()) TxtPAdiantamento->setText(QStringLiteral("100,00"));
    if (percentualAcimaDoLimite()) return;
    TxtPAdiantamento->setText(quantidade(ui::figureText(*TxtPAdiantamento)).toString(2, false));
    calculaCobrado();
    // When picking by period the amount is disabled, so the percentage is the last thing to enter.
    if (TxtValorCobrar->isEnabled()) {
        TxtValorCobrar->setFocus();
        return;
    }
    CmdGravar->setEnabled(true);
    CmdGravar->setFocus();
}

void GradeDaFatura::TxtPAdiantamento_LostFocus() {
    if (TxtPAdiantamento->text().isEmpty()) return;
    TxtPAdiantamento->setText(quantidade(ui::figureText(*TxtPAdiantamento)).toString(2, false));
    // Leaving the percentage rewrites the amount to charge, even one typed before.
    if (!percentualAcimaDoLimite()) calculaCobrado();
}

void GradeDaFatura::TxtValorCobrar_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtValorCobrar->text().isEmpty()) TxtValorCobrar->setText(Zero);
    TxtValorCobrar->setText(ui::shownAmount(quantiaEm(*TxtValorCobrar)));
    // An amount equal to the value is accepted: on 1.000,00, 1.000,00 passes and 1.000,01 is
    // refused. A refusal empties both charge boxes and starts again from the percentage.
    if (quantiaEm(*TxtValorCobrar) > quantia(ui::figureText(*TxtValor))) {
        mensagem(QStringLiteral("Valor de adiantamento maior que o valor não é permitido."), 16, true);
        TxtPAdiantamento->clear();
        TxtValorCobrar->clear();
        TxtPAdiantamento->setFocus();
        return;
    }
    CmdGravar->setEnabled(true);
    CmdGravar->setFocus();
}

// The charge typed as an amount shows as its percentage of the value.
void GradeDaFatura::TxtValorCobrar_LostFocus() {
    if (TxtPAdiantamento->text().isEmpty() || TxtValorCobrar->text().isEmpty()) return;
    if (TxtValor->text().isEmpty()) TxtValor->setText(Zero);
    // 333,33 of 1.000,00 shows 33,33. The amount stays as typed and is not worked out again from
    // the rounded percentage; gravaPorNumero passes on that amount.
    TxtPAdiantamento->setText(percentualDe(quantiaEm(*TxtValorCobrar), quantia(ui::figureText(*TxtValor))));
}

void GradeDaFatura::TxtValor_Change() {
    if (!TxtValor->text().isEmpty() && !br::isNumeric(ui::figureText(*TxtValor))) {
        // Clearing changes the text again; the second run finds it empty and ends at the test
        // below.
        TxtValor->clear();
        return;
    }
    // A new value corrects the charge only when both charge boxes are filled, so loading a
    // document does not fill boxes that the user has not reached.
    if (TxtValor->text().isEmpty() || TxtPAdiantamento->text().isEmpty() || TxtValorCobrar->text().isEmpty()) return;
    TxtValorCobrar->setText(formata(cobrancaNaCaixa(), "###,##0.00"));
}

// The percentage of the value in the box.
Currency GradeDaFatura::cobrancaNaCaixa() const {
    // With 1.000,00 in the value box and 25,00 in the percentage, the charge is 250,00.
    return CobrancaDoValor(quantia(ui::figureText(*TxtValor)), quantidade(ui::figureText(*TxtPAdiantamento)));
}

// A typed document is worth its departure weight at its rate per tonne.
void GradeDaFatura::valorDigitado() {
    // 30000 kilograms at 100,00 a tonne are worth 3.000,00. The arrival weight takes no part.
    const Currency valor = ValorDoDocumento(quantidade(ui::figureText(*TxtPesoSaidaD)), quantia(ui::figureText(*TxtFreteD)));
    TxtValor->setText(formata(valor, "###,##0.00"));
}

void GradeDaFatura::CmdGravar_Click() {
    // Lets waiting events run before the boxes are read below.
    QApplication::processEvents();
    // Each way of entry has its own check before the window is asked to save: all needed boxes for
    // a typed document, a number for a picked one, two dates in order for a period.
    if (!OptPesquisa->isChecked()) {
        if (digitacaoCompleta()) janela_->gravaDigitado();
    } else if (OptNumero->isChecked()) {
        gravaPorNumero();
    } else if (periodoValido()) {
        janela_->gravaPeriodo();
    }
}

// The document the number box names, as it stands now, charged with the
// value to charge on screen.
void GradeDaFatura::gravaPorNumero() {
    // If both boxes held a number, the letter would be the one saved.
    const bool cartaFrete = !TxtCartaFrete->text().isEmpty();
    if (!cartaFrete && TxtConhecimento->text().isEmpty()) {
        mensagem(QStringLiteral("ATENÇÃO!!! Você deve selecionar uma carta frete ou um conhecimento."), 16, true);
        LimpaCampos2();
        return;
    }
    const Documento d = cartaFrete ? Documento::CartaFrete : Documento::Conhecimento;
    const Fonte& f = fonte(d);
    const QString numeroDoDocumento = CodigoDigitado(caixaDo(d)->text(), f.digitos);
    // Lasts until the method returns, so it covers the search and the saving.
    const ui::BusyCursor ampulheta;
    const Resposta resposta = janela_->procuraDocumento(d, numeroDoDocumento);
    // Without an answer from the search nothing is saved and the number stays, so the button can
    // be pressed again.
    if (resposta == Resposta::SemResposta) return;
    if (resposta == Resposta::NaoEncontrado) {
        mensagem(campo(f.naoCadastrado), 16, true);
        caixaDo(d)->clear();
        caixaDo(d)->setFocus();
        CmdGravar->setEnabled(false);
        return;
    }
    // What is passed is the amount to charge, not the percentage, which is rounded to two decimals
    // when it comes from a typed amount.
    janela_->gravaDocumento(d, numeroDoDocumento, quantiaEm(*TxtValorCobrar));
}

bool GradeDaFatura::periodoValido() {
    const auto inicial = br::parseDate(TxtDataInicial->text());
    // An empty date and one that is no real date get the same message.
    if (vazio(TxtDataInicial) || !inicial) {
        mensagem(QStringLiteral("Por favor, preencha o campo referente a data inicial do período a pesquisar."), 64);
        TxtDataInicial->setFocus();
        return false;
    }
    const auto final = br::parseDate(TxtDataFinal->text());
    if (vazio(TxtDataFinal) || !final) {
        mensagem(QStringLiteral("Por favor, preencha o campo referente a data final do período a pesquisar."), 64);
        TxtDataFinal->setFocus();
        return false;
    }
    // A period of a single day is valid. When the dates are reversed only the final one is
    // emptied, and the initial one stays.
    if (*inicial > *final) {
        mensagem(QStringLiteral("A data final não deve ser menor que a data inicial."), 64);
        TxtDataFinal->setText(TxtDataFinal->emptyText());
        TxtDataFinal->setFocus();
        return false;
    }
    return true;
}

bool GradeDaFatura::digitacaoCompleta() {
    // The Nota Fiscal is not in this list, so a typed document may be saved without it.
    return preenchidos({
        {TxtDataD, "O campo referente a data do documento deve ser preenchido."},
        {TxtNumeroD, "O campo referente ao número do documento deve ser preenchido."},
        {TxtPesoSaidaD, "O campo referente ao peso de saída da carga deve ser preenchido."},
        {TxtPesoChegadaD, "O campo referente ao peso de chegada da carga deve ser preenchido."},
        {TxtFreteD, "O campo referente ao frete da carga deve ser preenchido."},
        {TxtIcmsD, "O campo referente ao ICMS da carga deve ser preenchido."},
        {TxtPAdiantamento, "O campo referente ao percentual de cobrança deve ser preenchido."},
        {TxtValorCobrar, "O campo referente ao valor a cobrar deve ser preenchido."},
    }, 64, false);
}

void GradeDaFatura::LstDados_Click() {
    // The text of the line is what identifies the item to the window, both here and in
    // CmdExcluir_Click.
    if (QListWidgetItem* linha = LstDados->currentItem()) janela_->mostraItem(linha->text());
    CmdExcluir->setEnabled(true);
}

// Removes the item of the selected line, not whatever a number box holds now.
void GradeDaFatura::CmdExcluir_Click() {
    QListWidgetItem* linha = LstDados->currentItem();
    // Qt keeps a current line after clearSelection, so having one is not enough: once numeroMudou
    // has dropped the selection, nothing may be removed.
    if (!linha || !linha->isSelected()) {
        mensagem(QStringLiteral("ATENÇÃO!!! Por favor, selecione um documento."), 16, true);
        LstDados->setFocus();
        return;
    }
    janela_->excluiItem(linha->text());
}

void GradeDaFatura::mostraItem(const QString& tipo, const QString& numero, const db::Recordset& rs) {
    // Setting one of the numbers to empty would otherwise run numeroMudou, which drops the
    // selection of the very line being shown and disables Excluir.
    const QSignalBlocker quietoCF(TxtCartaFrete);
    const QSignalBlocker quietoCON(TxtConhecimento);
    const Currency valor = ValorDoItem(rs);
    // DC- marks a typed document, which fills the typing boxes. CF- and CON fill their own number
    // box and empty the other one.
    if (tipo == QStringLiteral("DC-")) {
        TxtDataD->setText(AplicaMascara(rs["Data"].value(), 6));
        TxtNumeroD->setText(CodigoComZeros(rs["CFCO"].toString(), 6));
        TxtNotaFiscalD->setText(rs["NotaFiscal"].toString());
        TxtPesoSaidaD->setText(formata(rs["PesoSaida"].value(), "##,###0"));
        TxtPesoChegadaD->setText(formata(rs["PesoChegada"].value(), "##,###0"));
        TxtFreteD->setText(formata(rs["Frete"].value(), "##,###0.00"));
        TxtIcmsD->setText(formata(rs["Icms"].value(), "##,###0.00"));
    } else {
        TxtCartaFrete->setText(tipo == QStringLiteral("CF-") ? numero : QString());
        TxtConhecimento->setText(tipo == QStringLiteral("CON") ? numero : QString());
    }
    // With the charge boxes still holding the previous item, TxtValor_Change would work out a
    // charge from the old percentage.
    const QSignalBlocker quietoValor(TxtValor);
    TxtValor->setText(valor.toString(2));
    TxtValorCobrar->setText(formata(rs["ValorCobrado"].value(), "##,###0.00"));
    // The percentage is worked out from the charged amount and the item's value: 600,00 charged of
    // 800,00 shows 75,00. It must come after the amount has been set, since it reads that box.
    TxtPAdiantamento->setText(percentualDe(quantiaEm(*TxtValorCobrar), valor));
}
