#include "receivables/GradeDaFatura.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FirstRow.h"
#include "platform/db/Transaction.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"
#include "receivables/CabecalhoDaFatura.h"
#include "receivables/DesenhoDaFatura.h"
#include "receivables/FrmFatura.h"
#include "receivables/ItensFatura.h"
#include "receivables/PesquisaDocumentoFatura.h"
#include "receivables/TotaisDaFatura.h"
#include "registries/Numeracao.h"
#include "registries/PesquisaBase.h"

#include <QApplication>
#include <QSignalBlocker>

using namespace desenhoDaFatura;

GradeDaFatura::GradeDaFatura(QWidget* janela) : QWidget(janela) {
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
        ui::TextBox*& caixa;
        const char* objeto;
        const char* legenda;
        const char* dica;
        int x;
    };
    const Peso pesos[] = {
        {TxtPesoSaidaD, "TxtPesoSaidaD", "Peso Saída.:", "Digite aqui o peso de saída do frete.", 60},
        {TxtPesoChegadaD, "TxtPesoChegadaD", "Peso Chegada.:", "Digite aqui o peso de chegada do frete.", 2460},
        {TxtFreteD, "TxtFreteD", "Frete..:", "Digite aqui o valor do frete por tonelada.", 5160},
        {TxtIcmsD, "TxtIcmsD", "Icms...:", "Digite aqui o valor do ICMS do frete.", 7440},
    };
    for (const Peso& p : pesos) {
        const int legenda = QString::fromUtf8(p.legenda).size() * 110;
        rotulo(PicDigitacao, QString::fromUtf8(p.legenda), p.x, 480, legenda);
        p.caixa = caixa(PicDigitacao, p.objeto, 14, QString::fromUtf8(p.dica), p.x + legenda + 60, 480, 1000, true);
    }
    PicDigitacao->setVisible(false);
}

void GradeDaFatura::criaCobranca() {
    rotulo(this, QStringLiteral("Valor......:"), 120, 2820, 1300);
    TxtValor = caixa(this, "TxtValor", 0, QString(), 1420, 2820, 1400, true);
    TxtValor->setEnabled(false);
    rotulo(this, QStringLiteral("Percentual Cobrança:"), 3000, 2820, 2200);
    // Wide enough for every figure the program writes into them.
    TxtPAdiantamento = caixa(this, "TxtPAdiantamento", 6,
                             QStringLiteral("Digite aqui o percentual de adiantamento do motorista."), 5200, 2820, 700,
                             true);
    rotulo(this, QStringLiteral("%"), 5920, 2820, 200);
    rotulo(this, QStringLiteral("Valor à Cobrar:"), 6300, 2820, 1700);
    TxtValorCobrar = caixa(this, "TxtValorCobrar", 14, QStringLiteral("Digite aqui o valor a cobrar."), 8000, 2820,
                           1400, true);

}

void GradeDaFatura::criaLista() {
    const char* colunas[] = {"Data",         "CF/CON", "N.F. Emb.", "Peso Saída",
                             "Peso Chegada", "Frete",  "Icms",      "Total Frete"};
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

// ---- the window's handlers of the items -----------------------------------------------------

namespace {

const QString Zero = QStringLiteral("0,00");

// A document the invoice takes its items from, and what the window says of it.
struct Fonte {
    const char* tabela;
    const char* indice;
    const char* numero;
    int digitos;
    const char* origem;
    const char* destino;
    const char* peso;
    const char* frete;  // the rate the item keeps
    const char* naoCadastrado;
    const char* naoRelacionado;
    const char* valorZero;
};

const Fonte CartasFrete{"CartaFrete", "cartafrete1", "CartaFrete", 6, "Origem", "Destino", "PesoSaida", "FreteC",
                        "ATENÇÃO!!! Esta carta frete não está cadastrada.",
                        "ATENÇÃO!!! Esta carta frete não está relacionada a este cliente.",
                        "ATENÇÃO!!! O valor da carta frete deve ser maior que zero."};
const Fonte Conhecimentos{"Conhecimento", "Conhecimento1", "Conhecimento", 5, "Remetente", "Destinatario",
                          "Quantidade", "FreteEmpresa", "ATENÇÃO!!! Este conhecimento não está cadastrado.",
                          "ATENÇÃO!!! Este conhecimento não está relacionado a este cliente.",
                          "ATENÇÃO!!! O valor do conhecimento deve ser maior que zero."};

QString campo(const char* nome) { return QString::fromUtf8(nome); }

QString formata(const QVariant& valor, const char* formato) { return FormataCampo(valor, QString::fromUtf8(formato)); }

QString formata(Currency valor, const char* formato) { return formata(QVariant::fromValue(valor), formato); }

// A box's amount, or its weight or percentage; one that holds none counts as nothing.
Currency quantia(const QString& texto) { return Currency::parse(texto).value_or(Currency()); }
Quantity quantidade(const QString& texto) { return Quantity::parse(texto).value_or(Quantity()); }

// A typed weight as the item keeps it, in whole kilograms.
Quantity quilosDigitados(const QString& texto) { return quantidade(texto).rounded(Rounding::whole()); }

// A weight column as the item keeps it: whole kilograms, none when Null.
std::optional<Quantity> pesoOuNada(const db::Field& f) {
    return f.isNull() ? std::nullopt : std::optional<Quantity>(QuilosMostrados(f.value()));
}

// A weight or rate kept in a currency column.
Quantity quantidadeDe(const db::Field& f) { return Quantity::fromCurrencyColumn(f.toCurrency()); }

// What one amount is of another, in percent as the charge box shows it;
// nothing of nothing is all of it.
QString percentualDe(Currency parte, Currency todo) {
    if (todo.isZero()) return QStringLiteral("100,00");
    return parte.percentOf(todo, Rounding::toCent()).value_or(Quantity()).toString(2);
}

const Fonte& fonteDe(int documento) { return documento == 0 ? CartasFrete : Conhecimentos; }

// A waybill's quantity in whole kilograms, halves to the even neighbour.
Quantity quilosDoConhecimento(const db::Field& quantidade) {
    return quantidadeDe(quantidade).rounded(Rounding::wholeToEven());
}

}  // namespace

namespace {

// A box's text laid out as the box shows it on leaving: a weight in whole
// kilograms, an amount to the cent; what holds no number shows nothing of it.
QString comoPeso(const QString& texto) { return Quantity::parse(texto).value_or(Quantity()).toString(0); }
QString comoQuantia(const QString& texto) { return Currency::parse(texto).value_or(Currency()).toString(2); }

QString coluna(const QString& texto, int largura) { return texto.rightJustified(largura, u' ', true); }

QString mostra(Currency valor) { return FormataCampo(QVariant::fromValue(valor), QStringLiteral("##,###,##0.00")); }

}  // namespace

void FrmFatura::ligaNumeros() {
    for (Documento d : {Documento::CartaFrete, Documento::Conhecimento}) {
        ui::TextBox* caixa = caixaDo(d);
        connect(caixa, &ui::TextBox::gotFocus, this, [this, d] { numeroGanhaFoco(d); });
        connect(caixa, &QLineEdit::textChanged, this, [this, d] { numeroMudou(d); });
        connect(caixa, &ui::TextBox::keyPress, this, [this, d](int& tecla) { numeroEnter(d, tecla); });
        connect(caixa, &ui::TextBox::lostFocus, this, [this, d] { numeroPerdeFoco(d); });
    }
    connect(&ui::MouseEvents::of(*grade->TxtCartaFrete), &ui::MouseEvents::mouseDown, this, [this] { LimpaCampos2(); });
    connect(&ui::MouseEvents::of(*grade->TxtConhecimento), &ui::MouseEvents::mouseDown, this,
            [this] { LimpaCampos3(); });
}

void FrmFatura::ligaCobranca() {
    for (ui::TextBox* c : {grade->TxtPAdiantamento, grade->TxtValorCobrar, totais->TxtValorO}) {
        filtroNumerico(c);
        pontoEmVirgula(c);
    }
    connect(grade->TxtPAdiantamento, &ui::TextBox::gotFocus, this,
            [this] { cobrancaGanhaFoco(grade->TxtPAdiantamento); });
    connect(grade->TxtValorCobrar, &ui::TextBox::gotFocus, this, [this] { cobrancaGanhaFoco(grade->TxtValorCobrar); });
}

void FrmFatura::ligaDigitacao() {
    filtroNumerico(grade->TxtNumeroD);
    connect(grade->TxtNumeroD, &ui::TextBox::gotFocus, this, [this] { guarda(grade->TxtNumeroD, grade->TxtDataD); });
    connect(grade->TxtNumeroD, &ui::TextBox::lostFocus, this, [this] {
        if (!grade->TxtNumeroD->text().isEmpty())
            grade->TxtNumeroD->setText(CodigoDigitado(grade->TxtNumeroD->text(), 6));
    });
    connect(grade->TxtNotaFiscalD, &ui::TextBox::gotFocus, this,
            [this] { guarda(grade->TxtNotaFiscalD, grade->TxtNumeroD); });
    struct Campo {
        ui::TextBox* caixa;
        QWidget* exigido;
        QWidget* proximo;
        const char* padrao;
        QString (*formata)(const QString&);  // none: left as typed
    };
    const Campo campos[] = {
        {grade->TxtNumeroD, grade->TxtDataD, grade->TxtNotaFiscalD, "", nullptr},
        {grade->TxtNotaFiscalD, grade->TxtNumeroD, grade->TxtPesoSaidaD, "", nullptr},
        {grade->TxtPesoSaidaD, grade->TxtNumeroD, grade->TxtPesoChegadaD, "0", comoPeso},
        {grade->TxtPesoChegadaD, grade->TxtPesoSaidaD, grade->TxtFreteD, "0", comoPeso},
        {grade->TxtFreteD, grade->TxtPesoChegadaD, grade->TxtIcmsD, "0,00", comoQuantia},
        {grade->TxtIcmsD, grade->TxtFreteD, grade->TxtPAdiantamento, "0,00", comoQuantia},
    };
    for (const Campo& c : campos) {
        connect(c.caixa, &ui::TextBox::keyPress, this, [this, c](int& tecla) {
            if (tecla != ui::vbKeyReturn) return;
            tecla = 0;
            if (*c.padrao && c.caixa->text().isEmpty()) c.caixa->setText(QString::fromUtf8(c.padrao));
            if (c.caixa == grade->TxtFreteD) valorDigitado();
            c.proximo->setFocus();
        });
        if (!c.formata) continue;
        filtroNumerico(c.caixa);
        pontoEmVirgula(c.caixa);
        connect(c.caixa, &ui::TextBox::gotFocus, this, [this, c] { guarda(c.caixa, c.exigido); });
        connect(c.caixa, &ui::TextBox::lostFocus, this, [this, c] {
            if (!c.caixa->text().isEmpty()) c.caixa->setText(c.formata(c.caixa->text()));
            if (c.caixa != grade->TxtFreteD && c.caixa != grade->TxtPesoSaidaD) return;
            if (grade->TxtFreteD->text().isEmpty())
                grade->TxtValor->setText(Zero);
            else
                valorDigitado();
        });
    }
}

void FrmFatura::CmdDataD_Click() {
    calendario(cabecalho->TxtData, grade->TxtDataD, grade->TxtNumeroD, grade->TxtDataD);
}

void FrmFatura::OptPesquisa_Click() {
    grade->PicPesquisa->setVisible(true);
    grade->PicDigitacao->setVisible(false);
    grade->CmdGravar->setEnabled(false);
    esvaziaDigitacao();
}

void FrmFatura::OptDigitacao_Click() {
    grade->PicDigitacao->setVisible(true);
    grade->PicPesquisa->setVisible(false);
    grade->CmdGravar->setEnabled(true);
    esvaziaDigitacao();
}

void FrmFatura::OptNumero_Click() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{grade->LblCartaFrete, grade->TxtCartaFrete, grade->CmdCartaFrete,
                                         grade->LblConhecimento, grade->TxtConhecimento, grade->CmdConhecimento})
        w->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{grade->LblDataInicial, grade->TxtDataInicial, grade->LblDataFinal,
                                                      grade->TxtDataFinal})
        w->setVisible(false);
    grade->TxtValorCobrar->setEnabled(true);
    grade->TxtCartaFrete->clear();
    grade->TxtConhecimento->clear();
    grade->TxtDataInicial->setText(grade->TxtDataInicial->emptyText());
    grade->TxtDataFinal->setText(grade->TxtDataFinal->emptyText());
}

void FrmFatura::OptPeriodo_Click() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{grade->LblCartaFrete, grade->TxtCartaFrete, grade->CmdCartaFrete,
                                         grade->LblConhecimento, grade->TxtConhecimento, grade->CmdConhecimento})
        w->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{grade->LblDataInicial, grade->TxtDataInicial, grade->LblDataFinal,
                                                      grade->TxtDataFinal})
        w->setVisible(true);
    grade->TxtValorCobrar->setEnabled(false);
    grade->TxtCartaFrete->clear();
    grade->TxtConhecimento->clear();
    grade->TxtDataInicial->setText(grade->TxtDataInicial->emptyText());
    grade->TxtDataFinal->setText(grade->TxtDataFinal->emptyText());
}

void FrmFatura::LimpaCampos2() {
    grade->TxtCartaFrete->clear();
    grade->TxtConhecimento->clear();
    grade->TxtDataInicial->setText(grade->TxtDataInicial->emptyText());
    grade->TxtDataFinal->setText(grade->TxtDataFinal->emptyText());
    grade->TxtValor->setText(QStringLiteral("0,00"));
    grade->TxtPAdiantamento->clear();
    grade->TxtValorCobrar->clear();
    (grade->OptNumero->isChecked() ? static_cast<QWidget*>(grade->TxtCartaFrete) : grade->TxtDataInicial)->setFocus();
}

void FrmFatura::LimpaCampos3() {
    LimpaCampos2();
    if (grade->OptNumero->isChecked()) grade->TxtConhecimento->setFocus();
}

void FrmFatura::LimpaCampos4() {
    esvaziaDigitacao();
    grade->TxtDataD->setFocus();
}

void FrmFatura::esvaziaDigitacao() {
    grade->TxtDataD->setText(grade->TxtDataD->emptyText());
    for (ui::TextBox* c : {grade->TxtNumeroD, grade->TxtNotaFiscalD, grade->TxtPesoSaidaD, grade->TxtPesoChegadaD,
                           grade->TxtFreteD, grade->TxtIcmsD, grade->TxtPAdiantamento, grade->TxtValorCobrar})
        c->clear();
    grade->TxtValor->setText(QStringLiteral("0,00"));
}

void FrmFatura::ListaDados() {
    SomaValores = ValorDeItens();
    SomaCobrado = Currency();
    grade->LstDados->clear();
    bool digitado = false;
    int itens = 0;
    try {
        ParaCadaItem(Sessao().BancoDados, numeroFatura(), [&](const db::Recordset& item) {
            const TipoItem tipo = TipoDoItem(item);
            if (tipo == TipoItem::Nenhum) return;
            const QDate dia = item["Data"].toDate();
            const QString saida = FormataCampo(item["PesoSaida"].value(), QStringLiteral("##,###0"));
            const QString frete = FormataCampo(item["Frete"].value(), QStringLiteral("##,###,##0.00"));
            ValorDocumento = ValorDoItem(item);
            SomaValores += ValorDocumento;
            const QString chegada =
                item["PesoChegada"].isNull() ? QString()
                                             : FormataCampo(item["PesoChegada"].value(), QStringLiteral("##,###0"));
            grade->LstDados->addItem(
                ColunaFixa(dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : QString(), 10) + u' ' +
                ColunaFixa(CodigoDoItem(item), 10) + u' ' + coluna(item["NotaFiscal"].toString(), 14) + u' ' +
                coluna(saida, 10) + u' ' + coluna(chegada, 10) + u' ' + coluna(frete, 10) + u' ' +
                coluna(FormataCampo(item["Icms"].value(), QStringLiteral("##,###,##0.00")), 10) + u' ' +
                coluna(mostra(ValorDocumento.mostrado()), 10));
            SomaCobrado += CobradoDoItem(item);
            digitado = tipo == TipoItem::Digitado;
            ++itens;
        });
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{cabecalho->OptOrigem, cabecalho->OptDestino,
                                                      cabecalho->TxtCliente, cabecalho->CmdCliente})
        w->setEnabled(itens == 0);
    if (itens > 0) {
        seleciona(digitado ? grade->OptDigitacao : grade->OptPesquisa);
        grade->OptPesquisa->setEnabled(grade->OptPesquisa->isChecked());
        grade->OptDigitacao->setEnabled(grade->OptDigitacao->isChecked());
    } else {
        grade->OptPesquisa->setEnabled(true);
        grade->OptDigitacao->setEnabled(true);
    }
    mostraTotais();
}

ui::TextBox* FrmFatura::caixaDo(Documento d) const {
    return d == Documento::CartaFrete ? grade->TxtCartaFrete : grade->TxtConhecimento;
}

db::Recordset& FrmFatura::tabelaDo(Documento d) {
    return d == Documento::CartaFrete ? TabelaCartaFrete : TabelaConhecimento;
}

bool FrmFatura::procuraDocumento(Documento d, const QString& numeroDoDocumento) {
    try {
        db::Recordset& rs = tabelaDo(d);
        return procura(rs, campo(fonteDe(int(d)).indice), {numeroDoDocumento});
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
}

// The item as the document on its number stands now, under the invoice shown.
void FrmFatura::preencheItem(Documento d) {
    const Fonte& f = fonteDe(int(d));
    const db::Recordset& rs = tabelaDo(d);
    const QString numeroDoDocumento = CodigoComZeros(rs[campo(f.numero)].toString(), f.digitos);
    Item.Codigo = numeroFatura();
    Item.CFrete = d == Documento::CartaFrete ? numeroDoDocumento : QString();
    Item.Conhecimento = d == Documento::Conhecimento ? numeroDoDocumento : QString();
    const QDate dia = rs["Data"].toDate();
    Item.Data = dia.isValid() ? br::formatDate(dia) : QString();
    Item.NotaFiscal = rs["NotaFiscal"].toString();
    Item.PesoSaida = QuilosMostrados(rs[campo(f.peso)].value());
    Item.PesoChegada = pesoOuNada(rs["PesoChegada"]);
    Item.Frete = rs[campo(f.frete)].toCurrency().rounded(2);
    Item.Icms = rs["Icms"].toCurrency().rounded(2);
}

// The document's value when it is the customer's and its figures are there.
std::optional<Currency> FrmFatura::valorNaCaixa(Documento d) const {
    const Fonte& f = fonteDe(int(d));
    const db::Recordset& rs = d == Documento::CartaFrete ? TabelaCartaFrete : TabelaConhecimento;
    const bool origem = cabecalho->OptOrigem->isChecked();
    if (rs[campo(origem ? f.origem : f.destino)].toString() != cliente()) return std::nullopt;
    const db::Field peso = rs[campo(f.peso)];
    const db::Field taxa = rs[d == Documento::CartaFrete ? QStringLiteral("FreteC") : QStringLiteral("Tarifa")];
    if (peso.isNull() || taxa.isNull()) return std::nullopt;
    if (d == Documento::CartaFrete || origem) return ValorDeItens::aoPesoMedido(quantidadeDe(peso), taxa.toCurrency());
    return ValorDeItens::doItem(quilosDoConhecimento(peso), taxa.toCurrency()).mostrado();
}

QString FrmFatura::escolheDocumento(Documento d) {
    QString Session::*variavel =
        d == Documento::CartaFrete ? &Session::CodigoSelecionadoCartaFrete : &Session::CodigoSelecionadoConhecimento;
    if (d == Documento::CartaFrete) {
        PesquisaCartaFreteFatura pesquisa(cabecalho->OptOrigem->isChecked(), cliente());
        pesquisa.showModal();
    } else {
        PesquisaConhecimentoFatura pesquisa(cabecalho->OptOrigem->isChecked(), cliente());
        pesquisa.showModal();
    }
    const QString escolhido = Sessao().*variavel;
    Sessao().*variavel = QString();
    return escolhido.isEmpty() ? QString() : CodigoDigitado(escolhido, fonteDe(int(d)).digitos);
}

// A freight letter and a waybill never stand in the two boxes at once, and
// no number is typed before the invoice has its date.
void FrmFatura::numeroGanhaFoco(Documento d) {
    if (vazio(cabecalho->TxtData)) {
        cabecalho->TxtData->setFocus();
        return;
    }
    if (d == Documento::CartaFrete) {
        grade->TxtConhecimento->clear();
        return;
    }
    if (grade->TxtConhecimento->text().isEmpty() && !grade->TxtCartaFrete->text().isEmpty()) {
        grade->TxtCartaFrete->setFocus();
        return;
    }
    grade->TxtCartaFrete->clear();
}

void FrmFatura::numeroMudou(Documento d) {
    ui::TextBox* caixa = caixaDo(d);
    if (!caixa->text().isEmpty() && !br::isNumeric(caixa->text())) {
        caixa->clear();
        return;
    }
    if (!caixa->text().trimmed().isEmpty()) return;
    grade->LstDados->clearSelection();
    grade->CmdExcluir->setEnabled(false);
    grade->TxtValor->setText(Zero);
    const QString cobranca = d == Documento::CartaFrete ? QString() : Zero;
    grade->TxtPAdiantamento->setText(cobranca);
    grade->TxtValorCobrar->setText(cobranca);
}

void FrmFatura::numeroEnter(Documento d, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    ui::TextBox* caixa = caixaDo(d);
    const Fonte& f = fonteDe(int(d));
    const bool cartaFrete = d == Documento::CartaFrete;
    if (!caixa->text().isEmpty()) {
        if (procuraDocumento(d, CodigoDigitado(caixa->text(), f.digitos))) {
            grade->TxtPAdiantamento->setFocus();
            return;
        }
        mensagem(campo(f.naoCadastrado), 16, true);
        caixa->clear();
        if (cartaFrete) grade->CmdGravar->setEnabled(false);
        return;
    }
    const QString escolhido = escolheDocumento(d);
    if (escolhido.isEmpty()) {
        (cartaFrete ? grade->TxtConhecimento : grade->TxtCartaFrete)->setFocus();
        grade->CmdGravar->setEnabled(false);
        return;
    }
    if (procuraDocumento(d, escolhido)) {
        caixa->setText(escolhido);
        grade->TxtPAdiantamento->setFocus();
    } else if (cartaFrete) {
        caixa->clear();
        grade->CmdGravar->setEnabled(false);
    }
}

// Leaving a number checks the document against the invoice's customer.
void FrmFatura::numeroPerdeFoco(Documento d) {
    ui::TextBox* caixa = caixaDo(d);
    if (caixa->text().isEmpty()) return;
    const Fonte& f = fonteDe(int(d));
    grade->TxtValor->clear();
    const QString numeroDoDocumento = CodigoDigitado(caixa->text(), f.digitos);
    caixa->setText(numeroDoDocumento);
    if (!procuraDocumento(d, numeroDoDocumento)) {
        mensagem(campo(f.naoCadastrado), 16, true);
        caixa->clear();
        caixa->setFocus();
        grade->CmdGravar->setEnabled(false);
        return;
    }
    preencheItem(d);
    if (const auto valor = valorNaCaixa(d)) grade->TxtValor->setText(formata(*valor, "##,###,##0.00"));
    grade->CmdGravar->setEnabled(true);
    if (grade->TxtValor->text().isEmpty())
        mensagem(campo(f.naoRelacionado), 16, true);
    else if (grade->TxtValor->text() == Zero)
        mensagem(campo(f.valorZero), 64, true);
    else
        return;
    caixa->clear();
    caixa->setFocus();
}

void FrmFatura::CmdCartaFrete_Click() {
    if (vazio(cabecalho->TxtData)) {
        cabecalho->TxtData->setFocus();
        return;
    }
    const QString escolhido = escolheDocumento(Documento::CartaFrete);
    {
        const QSignalBlocker quieto(grade->TxtConhecimento);
        grade->TxtConhecimento->clear();
    }
    grade->TxtCartaFrete->setText(escolhido);
    if (escolhido.isEmpty() || !procuraDocumento(Documento::CartaFrete, escolhido)) {
        grade->TxtCartaFrete->setFocus();
        grade->CmdGravar->setEnabled(false);
        return;
    }
    if (const auto valor = valorNaCaixa(Documento::CartaFrete))
        grade->TxtValor->setText(formata(*valor, "##,###,##0.00"));
    grade->TxtPAdiantamento->setFocus();
    grade->CmdGravar->setEnabled(true);
}

// The button values a waybill by its company freight, whichever the party.
void FrmFatura::CmdConhecimento_Click() {
    if (vazio(cabecalho->TxtData)) {
        cabecalho->TxtData->setFocus();
        return;
    }
    const QString escolhido = escolheDocumento(Documento::Conhecimento);
    {
        const QSignalBlocker quieto(grade->TxtCartaFrete);
        grade->TxtCartaFrete->clear();
    }
    grade->TxtConhecimento->setText(escolhido);
    if (escolhido.isEmpty()) {
        grade->TxtConhecimento->setFocus();
        grade->CmdGravar->setEnabled(false);
        return;
    }
    if (procuraDocumento(Documento::Conhecimento, escolhido)) {
        grade->TxtValor->setText(Zero);
        const db::Recordset& rs = TabelaConhecimento;
        const QString parte = rs[cabecalho->OptOrigem->isChecked() ? "Remetente" : "Destinatario"].toString();
        if (parte == cliente() && !rs["FreteEmpresa"].isNull() && !rs["Quantidade"].isNull()) {
            const ValorDeItens valor =
                ValorDeItens::doItem(quilosDoConhecimento(rs["Quantidade"]), rs["FreteEmpresa"].toCurrency());
            grade->TxtValor->setText(formata(valor.mostrado(), "##,###,##0.00"));
        }
    }
    if (!grade->TxtValor->text().isEmpty() && grade->TxtValor->text() != Zero) {
        grade->TxtPAdiantamento->setFocus();
        grade->CmdGravar->setEnabled(true);
        return;
    }
    if (grade->TxtValor->text() == Zero)
        mensagem(Conhecimentos.valorZero, 64, true);
    else
        mensagem(Conhecimentos.naoRelacionado, 16, true);
    grade->TxtConhecimento->clear();
    grade->TxtConhecimento->setFocus();
}

// The charge fields wait for a document to charge.
bool FrmFatura::cobrancaGanhaFoco(QWidget* caixa) {
    QWidget* destino = nullptr;
    if (grade->OptPesquisa->isChecked() && grade->OptNumero->isChecked() && grade->TxtCartaFrete->text().isEmpty() &&
        grade->TxtConhecimento->text().isEmpty())
        destino = grade->TxtCartaFrete;
    else if (grade->OptPesquisa->isChecked() && !grade->OptNumero->isChecked() && vazio(grade->TxtDataFinal))
        destino = grade->TxtDataFinal;
    else if (!grade->OptPesquisa->isChecked() && grade->TxtIcmsD->text().isEmpty())
        destino = grade->TxtIcmsD;
    else if (caixa == grade->TxtValorCobrar && grade->TxtPAdiantamento->text().isEmpty())
        destino = grade->TxtPAdiantamento;
    if (!destino) return true;
    destino->setFocus();
    return false;
}

bool FrmFatura::percentualAcimaDoLimite() {
    if (quantidade(grade->TxtPAdiantamento->text()) <= Quantity::fromUnits(100)) return false;
    mensagem(QStringLiteral("Percentual de adiantamento maior que 100% não é permitido."), 16, true);
    grade->TxtPAdiantamento->clear();
    grade->TxtPAdiantamento->setFocus();
    return true;
}

void FrmFatura::calculaCobrado() {
    const auto cobrado = cobrancaNaCaixa();
    grade->TxtValorCobrar->setText(formata(cobrado.mostrada, "###,##0.00"));
    Item.ValorCobrado = cobrado.quantia;
}

void FrmFatura::TxtPAdiantamento_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (grade->TxtPAdiantamento->text().isEmpty()) grade->TxtPAdiantamento->setText(QStringLiteral("100,00"));
    if (percentualAcimaDoLimite()) return;
    grade->TxtPAdiantamento->setText(quantidade(grade->TxtPAdiantamento->text()).toString(2, false));
    calculaCobrado();
    if (grade->TxtValorCobrar->isEnabled()) {
        grade->TxtValorCobrar->setFocus();
        return;
    }
    grade->CmdGravar->setEnabled(true);
    grade->CmdGravar->setFocus();
}

void FrmFatura::TxtPAdiantamento_LostFocus() {
    if (grade->TxtPAdiantamento->text().isEmpty()) return;
    grade->TxtPAdiantamento->setText(quantidade(grade->TxtPAdiantamento->text()).toString(2, false));
    if (!percentualAcimaDoLimite()) calculaCobrado();
}

void FrmFatura::TxtValorCobrar_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (grade->TxtValorCobrar->text().isEmpty()) grade->TxtValorCobrar->setText(Zero);
    grade->TxtValorCobrar->setText(quantia(grade->TxtValorCobrar->text()).toString(2));
    if (quantia(grade->TxtValorCobrar->text()) > quantia(grade->TxtValor->text())) {
        mensagem(QStringLiteral("Valor de adiantamento maior que o valor não é permitido."), 16, true);
        grade->TxtPAdiantamento->clear();
        grade->TxtValorCobrar->clear();
        grade->TxtPAdiantamento->setFocus();
        return;
    }
    grade->CmdGravar->setEnabled(true);
    grade->CmdGravar->setFocus();
}

void FrmFatura::TxtValorCobrar_LostFocus() {
    if (grade->TxtPAdiantamento->text().isEmpty() || grade->TxtValorCobrar->text().isEmpty()) return;
    if (grade->TxtValor->text().isEmpty()) grade->TxtValor->setText(Zero);
    const Currency valor = quantia(grade->TxtValor->text());
    const Currency cobrar = quantia(grade->TxtValorCobrar->text());
    grade->TxtPAdiantamento->setText(percentualDe(cobrar, valor));
    if (!valor.isZero()) Item.ValorCobrado = cobrar.rounded(2);
}

void FrmFatura::TxtValor_Change() {
    if (!grade->TxtValor->text().isEmpty() && !br::isNumeric(grade->TxtValor->text())) {
        grade->TxtValor->clear();
        return;
    }
    if (grade->TxtValor->text().isEmpty() || grade->TxtPAdiantamento->text().isEmpty() ||
        grade->TxtValorCobrar->text().isEmpty())
        return;
    grade->TxtValorCobrar->setText(formata(cobrancaNaCaixa().mostrada, "###,##0.00"));
}

// The percentage of the value in the box.
ValorDeItens::Cobranca FrmFatura::cobrancaNaCaixa() const {
    return ValorDeItens::daQuantia(quantia(grade->TxtValor->text()))
        .cobranca(quantidade(grade->TxtPAdiantamento->text()));
}

// A typed document is worth its departure weight at its rate per tonne.
void FrmFatura::valorDigitado() {
    const Currency valor =
        ValorDeItens::aoPesoMedido(quantidade(grade->TxtPesoSaidaD->text()), quantia(grade->TxtFreteD->text()));
    grade->TxtValor->setText(formata(valor, "###,##0.00"));
}

void FrmFatura::CmdGravar_Click() {
    QApplication::processEvents();
    if (!grade->OptPesquisa->isChecked())
        gravaDigitado();
    else if (grade->OptNumero->isChecked())
        gravaPorNumero();
    else
        gravaPorPeriodo();
}

// Items go under the closed invoice on screen or under a number this desk
// holds, checked in the same write that saves them, so that no item lands on
// a number another desk closed or holds. Such a number moves the assembly on
// to the next free one, and the items are saved there.
bool FrmFatura::gravaNaFatura(const std::function<void()>& grava) {
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        try {
            db::Transaction transacao(Sessao().BancoDados);
            const QString numero = numeroFatura();
            const bool nossa = (!mostrada_.isEmpty() && mostrada_ == numero) ||
                               (!faturaGuardada(numero) && reserva(numero));
            if (nossa) {
                grava();
                transacao.commit();
                return true;
            }
        } catch (const db::Error& erro) {
            if (TabelaFaturaParametros.editMode() != db::EditMode::None) TabelaFaturaParametros.cancelUpdate();
            reportaErro(erro);
            return false;
        }
        BuscaCodigo();
        cabecalho->TxtFatura->setText(FormataCodigo(NovoNumero, 6));
    }
    return false;
}

void FrmFatura::gravaItem(db::Recordset& rs, bool comCFCO) {
    rs["Codigo"] = Item.Codigo;
    rs["CFrete"] = Item.CFrete;
    rs["Conhecimento"] = Item.Conhecimento;
    if (comCFCO) rs["CFCO"] = QString();
    rs["Data"] = DataOuNulo(Item.Data);
    rs["NotaFiscal"] = Item.NotaFiscal;
    rs["PesoSaida"] = Item.PesoSaida.toDouble();
    if (Item.PesoChegada) rs["PesoChegada"] = Item.PesoChegada->toDouble();
    rs["Frete"] = Item.Frete;
    rs["Icms"] = Item.Icms;
    rs["ValorCobrado"] = Item.ValorCobrado;
}

// The row comes from the document the number box names, as it stands now,
// charged with the value to charge on screen.
void FrmFatura::gravaPorNumero() {
    const bool cartaFrete = !grade->TxtCartaFrete->text().isEmpty();
    if (!cartaFrete && grade->TxtConhecimento->text().isEmpty()) {
        mensagem(QStringLiteral("ATENÇÃO!!! Você deve selecionar uma carta frete ou um conhecimento."), 16, true);
        LimpaCampos2();
        return;
    }
    const Documento d = cartaFrete ? Documento::CartaFrete : Documento::Conhecimento;
    const Fonte& f = fonteDe(int(d));
    const QString numeroDoDocumento = CodigoDigitado(caixaDo(d)->text(), f.digitos);
    const ui::BusyCursor ampulheta;
    if (!procuraDocumento(d, numeroDoDocumento)) {
        mensagem(campo(f.naoCadastrado), 16, true);
        caixaDo(d)->clear();
        caixaDo(d)->setFocus();
        grade->CmdGravar->setEnabled(false);
        return;
    }
    const bool gravado = gravaNaFatura([&] {
        preencheItem(d);
        Item.ValorCobrado = quantia(grade->TxtValorCobrar->text());
        const QString indice = cartaFrete ? QStringLiteral("FaturaParametros2") : QStringLiteral("FaturaParametros3");
        const bool existe = procura(TabelaFaturaParametros, indice, {Item.Codigo, numeroDoDocumento});
        existe ? TabelaFaturaParametros.edit() : TabelaFaturaParametros.addNew();
        gravaItem(TabelaFaturaParametros, true);
        TabelaFaturaParametros.update();
    });
    if (!gravado) return;
    for (QWidget* w :
         std::initializer_list<QWidget*>{cabecalho->OptOrigem, cabecalho->OptDestino, cabecalho->TxtCliente,
                                         cabecalho->CmdCliente, grade->OptDigitacao})
        w->setEnabled(false);
    LimpaCampos2();
    ListaDados();
}

// Every document of the customer within the period, freight letters first;
// one unit, so that a failure leaves no part of the pick behind.
void FrmFatura::gravaPorPeriodo() {
    const auto inicial = br::parseDate(grade->TxtDataInicial->text());
    if (vazio(grade->TxtDataInicial) || !inicial) {
        mensagem(QStringLiteral("Por favor, preencha o campo referente a data inicial do período a pesquisar."), 64);
        grade->TxtDataInicial->setFocus();
        return;
    }
    const auto final = br::parseDate(grade->TxtDataFinal->text());
    if (vazio(grade->TxtDataFinal) || !final) {
        mensagem(QStringLiteral("Por favor, preencha o campo referente a data final do período a pesquisar."), 64);
        grade->TxtDataFinal->setFocus();
        return;
    }
    if (*inicial > *final) {
        mensagem(QStringLiteral("A data final não deve ser menor que a data inicial."), 64);
        grade->TxtDataFinal->setText(grade->TxtDataFinal->emptyText());
        grade->TxtDataFinal->setFocus();
        return;
    }
    const ui::BusyCursor ampulheta;
    gravaNaFatura([this] { BuscaFaturaCF(); });
    LimpaCampos2();
    ListaDados();
}

void FrmFatura::BuscaFaturaCF() {
    SomaValores = ValorDeItens();
    SomaCobrado = Currency();
    grade->LstDados->clear();
    pegaPeriodo(Documento::CartaFrete);
    BuscaFaturaCN();
}

void FrmFatura::BuscaFaturaCN() {
    pegaPeriodo(Documento::Conhecimento);
    totais->TxtValorFatura->setText(formata(SomaValores.mostrado(), "##,###,##0.00"));
    totais->TxtValorAdiantado->setText(formata(SomaCobrado, "##,###,##0.00"));
}

// The period's documents of the customer, whatever their state; the weight
// whole and the rate to the cent, as the item list shows them.
void FrmFatura::pegaPeriodo(Documento d) {
    const Fonte& f = fonteDe(int(d));
    const QDate inicial = br::parseDate(grade->TxtDataInicial->text()).value_or(QDate());
    const QDate final = br::parseDate(grade->TxtDataFinal->text()).value_or(QDate());
    const QString parte = campo(cabecalho->OptOrigem->isChecked() ? f.origem : f.destino);
    db::Recordset& rs = tabelaDo(d);
    rs = Sessao().BancoDados.openTable(campo(f.tabela));
    rs.setIndex(campo(f.indice));
    for (db::moveFirstIfAny(rs); !rs.eof(); rs.moveNext()) {
        const QDate dia = rs["Data"].toDate();
        if (rs[parte].toString() != cliente() || !dia.isValid() || dia < inicial || dia > final) continue;
        const db::Field peso = rs[campo(f.peso)];
        const Quantity quilos = QuilosMostrados(peso.value());
        ValorDocumento = ValorDeItens::doItem(quilos, rs[campo(f.frete)].toCurrency().rounded(2));
        SomaValores += ValorDocumento;
        const Currency cobrado = valorACobrarNoPeriodo();
        preencheItem(d);
        Item.PesoSaida = quilos;
        Item.ValorCobrado = cobrado;
        GravaDadosPeriodo();
    }
}

// The percentage's whole part decides: from 100 on the document is charged
// whole, below it in proportion (an empty percentage charges nothing).
Currency FrmFatura::valorACobrarNoPeriodo() {
    const QString texto = grade->TxtPAdiantamento->text();
    if (texto.section(u',', 0, 0).remove(u'.').toInt() >= 100) return ValorDocumento.quantia();
    if (!texto.isEmpty()) grade->TxtPAdiantamento->setText(quantidade(texto).toString(2, false));
    const Currency cobrado = ValorDocumento.cobranca(quantidade(grade->TxtPAdiantamento->text())).quantia;
    SomaCobrado += cobrado;
    return cobrado;
}

void FrmFatura::GravaDadosPeriodo() {
    TabelaFaturaParametros.addNew();
    gravaItem(TabelaFaturaParametros, false);
    TabelaFaturaParametros.update();
}

void FrmFatura::gravaDigitado() {
    struct Obrigatorio {
        QWidget* campo;
        const char* texto;
    };
    const Obrigatorio obrigatorios[] = {
        {grade->TxtDataD, "O campo referente a data do documento deve ser preenchido."},
        {grade->TxtNumeroD, "O campo referente ao número do documento deve ser preenchido."},
        {grade->TxtPesoSaidaD, "O campo referente ao peso de saída da carga deve ser preenchido."},
        {grade->TxtPesoChegadaD, "O campo referente ao peso de chegada da carga deve ser preenchido."},
        {grade->TxtFreteD, "O campo referente ao frete da carga deve ser preenchido."},
        {grade->TxtIcmsD, "O campo referente ao ICMS da carga deve ser preenchido."},
        {grade->TxtPAdiantamento, "O campo referente ao percentual de cobrança deve ser preenchido."},
        {grade->TxtValorCobrar, "O campo referente ao valor a cobrar deve ser preenchido."},
    };
    for (const Obrigatorio& o : obrigatorios) {
        if (!vazio(o.campo)) continue;
        mensagem(QString::fromUtf8(o.texto), 64);
        o.campo->setFocus();
        return;
    }
    const ui::BusyCursor ampulheta;
    const QString documento = CodigoDigitado(grade->TxtNumeroD->text(), 6);
    const bool gravado = gravaNaFatura([&] {
        db::Recordset& rs = TabelaFaturaParametros;
        procura(rs, QStringLiteral("FaturaParametros6"), {numeroFatura(), documento}) ? rs.edit() : rs.addNew();
        rs["Codigo"] = numeroFatura();
        rs["CFrete"] = QString();
        rs["Conhecimento"] = QString();
        rs["CFCO"] = documento;
        rs["Data"] = DataOuNulo(grade->TxtDataD->text());
        rs["NotaFiscal"] = grade->TxtNotaFiscalD->text();
        rs["PesoSaida"] = quilosDigitados(grade->TxtPesoSaidaD->text()).toDouble();
        rs["PesoChegada"] = quilosDigitados(grade->TxtPesoChegadaD->text()).toDouble();
        rs["Frete"] = quantia(grade->TxtFreteD->text()).rounded(2);
        rs["Icms"] = quantia(grade->TxtIcmsD->text()).rounded(2);
        rs["ValorCobrado"] = quantia(grade->TxtValorCobrar->text()).rounded(2);
        rs.update();
    });
    if (!gravado) return;
    ListaDados();
    LimpaCampos4();
    for (QWidget* w : std::initializer_list<QWidget*>{cabecalho->OptOrigem, cabecalho->OptDestino,
                                                      cabecalho->TxtCliente, cabecalho->CmdCliente, grade->OptPesquisa})
        w->setEnabled(false);
}

namespace {

struct ItemDaLinha {
    QString tipo;  // "CF-", "CON", "DC-"
    QString numero;
};

ItemDaLinha itemDaLinha(const QString& linha) {
    const QString tipo = linha.mid(11, 3);
    return {tipo, tipo == QStringLiteral("CON") ? linha.mid(15, 5) : linha.mid(14, 6)};
}

QString indiceDo(const QString& tipo) {
    if (tipo == QStringLiteral("CF-")) return QStringLiteral("FaturaParametros2");
    if (tipo == QStringLiteral("CON")) return QStringLiteral("FaturaParametros3");
    return QStringLiteral("FaturaParametros6");
}

}  // namespace

void FrmFatura::LstDados_Click() {
    if (QListWidgetItem* linha = grade->LstDados->currentItem()) mostraItemSelecionado(linha->text());
    grade->CmdExcluir->setEnabled(true);
}

// The line's item back in the fields, so that a save rewrites it.
void FrmFatura::mostraItemSelecionado(const QString& linha) {
    const ItemDaLinha item = itemDaLinha(linha);
    const db::Recordset& rs = TabelaFaturaParametros;
    if (!procura(TabelaFaturaParametros, indiceDo(item.tipo), {numeroFatura(), item.numero})) return;
    const QSignalBlocker quietoCF(grade->TxtCartaFrete);
    const QSignalBlocker quietoCON(grade->TxtConhecimento);
    const Currency valor = ValorDoItem(rs).mostrado();
    if (item.tipo == QStringLiteral("DC-")) {
        grade->TxtDataD->setText(AplicaMascara(rs["Data"].value(), 6));
        grade->TxtNumeroD->setText(CodigoComZeros(rs["CFCO"].toString(), 6));
        grade->TxtNotaFiscalD->setText(rs["NotaFiscal"].toString());
        grade->TxtPesoSaidaD->setText(formata(rs["PesoSaida"].value(), "##,###0"));
        grade->TxtPesoChegadaD->setText(formata(rs["PesoChegada"].value(), "##,###0"));
        grade->TxtFreteD->setText(formata(rs["Frete"].value(), "##,###0.00"));
        grade->TxtIcmsD->setText(formata(rs["Icms"].value(), "##,###0.00"));
    } else {
        grade->TxtCartaFrete->setText(item.tipo == QStringLiteral("CF-") ? item.numero : QString());
        grade->TxtConhecimento->setText(item.tipo == QStringLiteral("CON") ? item.numero : QString());
        Item.CFrete = rs["CFrete"].toString();
        Item.Conhecimento = rs["Conhecimento"].toString();
        Item.NotaFiscal = rs["NotaFiscal"].toString();
        Item.PesoSaida = QuilosMostrados(rs["PesoSaida"].value());
        Item.PesoChegada = pesoOuNada(rs["PesoChegada"]);
        Item.Frete = rs["Frete"].toCurrency().rounded(2);
        Item.Icms = rs["Icms"].toCurrency().rounded(2);
        Item.ValorCobrado = rs["ValorCobrado"].toCurrency().rounded(2);
    }
    const QSignalBlocker quietoValor(grade->TxtValor);
    grade->TxtValor->setText(valor.toString(2));
    grade->TxtValorCobrar->setText(formata(rs["ValorCobrado"].value(), "##,###0.00"));
    grade->TxtPAdiantamento->setText(percentualDe(quantia(grade->TxtValorCobrar->text()), valor));
}

// Removes the item of the selected line, not whatever a number box holds now.
void FrmFatura::CmdExcluir_Click() {
    QListWidgetItem* linha = grade->LstDados->currentItem();
    if (!linha || !linha->isSelected()) {
        mensagem(QStringLiteral("ATENÇÃO!!! Por favor, selecione um documento."), 16, true);
        grade->LstDados->setFocus();
        return;
    }
    const ItemDaLinha item = itemDaLinha(linha->text());
    mensagem(QStringLiteral("Elimina o documento selecionado?"), 36);
    const ui::BusyCursor ampulheta;
    if (Sessao().MsgResposta == ui::vbYes) {
        try {
            if (procura(TabelaFaturaParametros, indiceDo(item.tipo), {numeroFatura(), item.numero})) {
                TabelaFaturaParametros.remove();
                item.tipo == QStringLiteral("DC-") ? LimpaCampos4() : LimpaCampos2();
            }
        } catch (const db::Error& erro) {
            reportaErro(erro);
        }
    }
    ListaDados();
}
