/*
 * Wires the edit boxes of the freight letter window and answers their keys, changes and focus
 * moves. A number typed or looked up goes through seekCarta to MostraDados, which puts the stored
 * letter on screen and sets what baixada_ and avisoPendente_ tell the handlers here. The amounts
 * run from the table valores_, whose rows name each box's zero, its next box and its calculations;
 * the order of filling runs from the table portoes_. Both tables are read by lambdas for as long
 * as the window lives, and the handlers heard before a gate must be connected before ligaPortoes.
 */
#include "transport/CamposDaCartaFrete.h"
#include "registries/CaixaDeRegistro.h"
#include "transport/ControlesDeDocumento.h"

#include "core/Calendario.h"
#include "platform/db/Error.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/Numeracao.h"
#include "transport/CalculoFrete.h"
#include "transport/CamposDeTransporte.h"


// The freight letter's boxes as the user edits them: the number and the
// date, the boxes that name a registry entry, and the amounts with what they
// compute.

namespace {

// The number box and the lookup button word the same warning each their way.
const QString BaixadaNoNumero = QStringLiteral(
    "ATENÇÃO!!! Esta carta frete já foi baixada, impossibilitando assim qualquer alteração na mesma. Verifique.");
const QString BaixadaNaPesquisa = QStringLiteral(
    "Atenção!!! Esta carta frete já foi baixada, impossibilitando assim qualquer alteração na mesma. Verifique.");

}  // namespace

// ---- the number and the date ----------------------------------------------------

void FrmCartaFrete::ligaCabecalho() {
    TxtCartaFrete->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtCartaFrete->setDiscardLeadingSpace(true);
    TxtCartaFrete->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    // A mouse press in the number box clears the whole window, so a letter on screen is dropped
    // before another number is typed.
    connect(&ui::MouseEvents::of(*TxtCartaFrete), &ui::MouseEvents::mouseDown, this, [this] { LimpaCamposFoco(); });
    connect(TxtConhecimento, &ui::TextBox::keyPress, this, [this](int& k) {
        if (enter(k)) TxtData->setFocus();
    });
    connect(TxtData, &ui::TextBox::lostFocus, this, [this] { ConfereDataDoDocumento(*TxtData); });
    TxtNotaFiscal->setDiscardLeadingSpace(true);
    connect(TxtNotaFiscal, &ui::TextBox::keyPress, this, [this](int& k) {
        if (enter(k)) TxtMotorista->setFocus();
    });
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);
}

// Only numeric text may stand in the number box. The early return leaves the clearing of the
// window to the change that emptying the box raises, so that the fields are not cleared twice.
void FrmCartaFrete::TxtCartaFrete_Change() {
    if (!TxtCartaFrete->text().isEmpty() && !br::isNumeric(TxtCartaFrete->text())) {
        TxtCartaFrete->clear();
        return;
    }
    if (TxtCartaFrete->text().isEmpty()) LimpaCamposFoco();
}

// The letter of that number on screen, read again when `deNovo`.
Resposta FrmCartaFrete::mostraNumero(const QString& numero, bool deNovo) {
    // A letter already on screen is not read again unless asked, so merely passing through the
    // number box does not write the stored values over what the user has typed in the other boxes.
    if (numero == mostrada_.codigo() && !deNovo) return Resposta::Encontrado;
    const Resposta resposta = seekCarta(numero);
    // MostraDados shows the row the table stands on, so it may follow only a seek that found one.
    // Any other answer leaves the screen as it was, and the caller decides by the answer.
    if (resposta == Resposta::Encontrado) MostraDados();
    return resposta;
}

void FrmCartaFrete::avisaBaixada(const QString& texto) {
    if (!avisoPendente_) return;
    // The flag falls before the message opens: the message takes the focus, and a focus event
    // raised meanwhile would otherwise give the same warning a second time.
    avisoPendente_ = false;
    mensagem(texto, 16, true);
}

void FrmCartaFrete::TxtCartaFrete_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) return;
    QString numero = CodigoDigitado(TxtCartaFrete->text(), 6);
    if (TxtCartaFrete->text().isEmpty()) {
        // Enter in an empty box opens the lookup, which hands its choice back through the session.
        // An empty choice leaves the focus where it is.
        const QString escolha = escolheEm(QStringLiteral("PesquisaCartaFrete"), &Session::CodigoSelecionadoCartaFrete);
        if (escolha.isEmpty()) return;
        numero = CodigoDigitado(escolha, 6);
        if (const Resposta escolhida = seekCarta(numero); escolhida != Resposta::Encontrado) {
            // The number box is still empty at this point, so the gate of TxtConhecimento sends
            // the focus back to the number box.
            if (escolhida == Resposta::NaoEncontrado) TxtConhecimento->setFocus();
            return;
        }
    }
    TxtCartaFrete->setText(numero);
    // Enter asks for a fresh read even of the letter on screen; its stored values then replace the
    // typed ones. Leaving the box, by contrast, passes false for deNovo.
    const Resposta resposta = mostraNumero(numero, true);
    // Unread, the letter may well be stored: none is begun under its number.
    if (resposta == Resposta::SemResposta) return;
    if (resposta == Resposta::Encontrado && baixada_) {
        // No warning is given here. Moving the focus to CmdLimpar makes the number box lose it,
        // and TxtCartaFrete_LostFocus then finds the letter already shown and tells the user that
        // it is settled.
        CmdLimpar->setFocus();
        return;
    }
    // Reached both by an open letter and by a number not found, which is how a new letter begins.
    TxtConhecimento->setFocus();
}

void FrmCartaFrete::TxtCartaFrete_LostFocus() {
    if (TxtCartaFrete->text().isEmpty()) return;
    const QString numero = CodigoDigitado(TxtCartaFrete->text(), 6);
    // With deNovo false, a letter that Enter has just shown answers Encontrado without another
    // seek, and what remains to be done on leaving is the pending warning.
    const auto mostra = [this](const QString& codigo) { return mostraNumero(codigo, false); };
    if (ProcuraDispondo(*TxtCartaFrete, numero, mostra) == Resposta::Encontrado) avisaBaixada(BaixadaNoNumero);
}

void FrmCartaFrete::CmdPesquisa1_Click() {
    LimpaCampos();
    const QString escolha = escolheEm(QStringLiteral("PesquisaCartaFrete"), &Session::CodigoSelecionadoCartaFrete);
    const QString numero = CodigoDigitado(escolha, 6);
    // The empty choice is tested before the seek, so a lookup closed without choosing never
    // searches the table for an empty code. The window has been cleared by then in either case.
    if (escolha.isEmpty() || seekCarta(numero) != Resposta::Encontrado) {
        TxtCartaFrete->setFocus();
        return;
    }
    TxtCartaFrete->setText(numero);
    MostraDados();
    if (!baixada_) {
        TxtConhecimento->setFocus();
        return;
    }
    // The warning is given at once here, in the lookup's own wording. It also lowers
    // avisoPendente_, so leaving the number box later does not repeat it.
    avisaBaixada(BaixadaNaPesquisa);
}

void FrmCartaFrete::TxtData_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) return;
    // An empty date becomes today's before the focus moves on; left empty, the gate of TxtOrigem
    // would send the focus straight back here.
    if (vazio(TxtData)) TxtData->setText(br::formatDate(Clock::today()));
    TxtOrigem->setFocus();
}

// The calendar leaves the day chosen in the session; the date box takes it.
void FrmCartaFrete::dataEscolhida() {
    if (Sessao().DataSelecionada.isEmpty()) return;
    TxtData->setText(Sessao().DataSelecionada);
    // The day is taken once. Left in the session, it would be put in the date box again by the
    // next call that finds DataSelecionada filled.
    Sessao().DataSelecionada.clear();
    TxtOrigem->setFocus();
}

void FrmCartaFrete::CmdCalendario_Click() {
    // The calendar waits for the waybill number. If the letter's own number is empty too, the gate
    // of TxtConhecimento carries the focus further back, to TxtCartaFrete.
    if (TxtConhecimento->text().isEmpty()) {
        TxtConhecimento->setFocus();
        return;
    }
    if (!EscolheData(*TxtData)) {
        TxtData->setFocus();
        return;
    }
    dataEscolhida();
}

void FrmCartaFrete::TxtObservacao_KeyPress(int& keyAscii) {
    // Enter leaves the notes only while they are empty; with text in the box the handler does
    // nothing. The focus goes to the first enabled command of the two, save before change.
    if (!enter(keyAscii) || !TxtObservacao->text().isEmpty()) return;
    for (ui::CommandButton* b : {CmdGravar, CmdAlterar})
        if (b->isEnabled()) {
            b->setFocus();
            return;
        }
}

// ---- boxes that name a registry entry ------------------------------------------

void FrmCartaFrete::ligaCadastros() {
    ligaRota();
    caixaDeRegistro({.caixa = TxtProduto, .descricao = LblDescProduto, .botao = CmdPesquisa4},
                    {.tabela = QStringLiteral("Produtot"), .indice = QStringLiteral("Produto1"),
                     .campo = QStringLiteral("Descricao"), .largura = 3, .pesquisa = QStringLiteral("PesquisaProdutoT"),
                     .variavel = &Session::CodigoSelecionadoProduto, .cadastro = QStringLiteral("FrmProdutoT"),
                     .pergunta = QStringLiteral("Atenção!!! Este produto não está cadastrado. Deseja cadastrar?"),
                     .recusa = QStringLiteral("Atenção!!! Este produto não está cadastro.")},
                    TxtNotaFiscal, TxtDestino);
    ligaMotorista(TxtProduto);
    // Heard before the gates, which may send the focus on from the box.
    connect(TxtDestino, &ui::TextBox::gotFocus, this, &FrmCartaFrete::TxtDestino_GotFocus);
}

// The customer registry, after changing a customer, leaves it for the
// receiver box, which takes it the next time it is entered.
void FrmCartaFrete::TxtDestino_GotFocus() {
    // With the sender empty, the gate heard after this handler sends the focus back, so the
    // customer waits in the session instead of being used up on a visit that does not last.
    if (vazio(TxtOrigem) || Sessao().OrigemChamada != QStringLiteral("cliente")) return;
    Sessao().OrigemChamada.clear();
    TxtDestino->setText(Sessao().CodigoSelecionadoCliente);
    Sessao().CodigoSelecionadoCliente.clear();
    // A code that is not found, or could not be read, stays in the box without its name, and the
    // focus stays for the user to correct it.
    if (TxtDestino->text().isEmpty() ||
        procura(clientes_, QStringLiteral("Cliente1"), CodigoDaCaixa(*TxtDestino)) != Resposta::Encontrado)
        return;
    LblDescDestino->setText(clientes_[QStringLiteral("Nome")].toString());
    TxtEntrega->setFocus();
}

// ---- the vehicle ----------------------------------------------------------------

void FrmCartaFrete::ligaVeiculo() {
    ligaCaixaDeVeiculo({.caixa = TxtVeiculo, .rotulo = LblDescVeiculo, .botao = CmdPesquisa6,
                        .portaoDoBotao = TxtProduto, .proximo = TxtFreteEmpresa, .veiculos = &veiculos_,
                        .motoristas = &motoristas_, .motorista = TxtMotorista, .descMotorista = LblDescMotorista});
}

// ---- amounts and what they compute ----------------------------------------------

void FrmCartaFrete::ligaValores() {
    const QString zero = QStringLiteral("0,00");
    // The rows follow the order of typing, each naming where Enter leads. A row with quantia is
    // read and written as a money amount, one with soCores is not rewritten when it is left, and
    // milhares false drops the thousands separator from the percentages. The weight's zero is "0"
    // while the others use "0,00", and the lists semPeso and semValor in ligaPortoes compare with
    // exactly these texts, so a changed zero must be changed there too.
    valores_ = {
        {.caixa = TxtFreteEmpresa, .zero = zero, .quantia = true, .proximo = TxtFreteMotorista},
        {.caixa = TxtFreteMotorista, .zero = zero, .proximo = TxtPesoSaida},
        {.caixa = TxtPesoSaida, .zero = QStringLiteral("0"), .decimais = 0, .proximo = TxtValorCarga,
         .aoEnter = [this] { calculaValorDaCarga(); }, .aoSair = [this] { calculaValorDaCarga(); }},
        {.caixa = TxtValorCarga, .zero = zero, .quantia = true, .soCores = true, .proximo = TxtPAdiantamento},
        {.caixa = TxtPAdiantamento, .zero = zero, .milhares = false, .proximo = TxtAdiantamento,
         .aoEnter = [this] { parteDaCarga(TxtPAdiantamento, TxtAdiantamento); }},
        {.caixa = TxtAdiantamento, .zero = zero, .quantia = true, .proximo = TxtValor, .zeroDigitadoFica = true,
         .aoSair = [this] { percentualDaCarga(TxtAdiantamento, TxtPAdiantamento); }},
        {.caixa = TxtValor, .zero = zero, .quantia = true, .soCores = true, .proximo = TxtIcms},
        {.caixa = TxtIcms, .zero = zero, .quantia = true, .proximo = TxtTolerancia},
        {.caixa = TxtTolerancia, .zero = zero, .milhares = false, .proximo = TxtPSeguro},
        {.caixa = TxtPSeguro, .zero = zero, .milhares = false, .proximo = TxtSeguro,
         .aoEnter = [this] { parteDaCarga(TxtPSeguro, TxtSeguro); }},
        {.caixa = TxtSeguro, .zero = zero, .quantia = true, .proximo = TxtSaldoFrete, .zeroDigitadoFica = true,
         .aoSair = [this] { percentualDaCarga(TxtSeguro, TxtPSeguro); }},
        {.caixa = TxtSaldoFrete, .zero = zero, .quantia = true, .proximo = TxtObservacao},
    };
    // Every key is typed, a point typing the decimal comma; a text that stops
    // being a number empties the box.
    const ui::AmountTyping digitacao{ui::AmountTyping::Keys::Any, true, true};
    for (Valor& v : valores_) {
        // The lambdas below keep this pointer into valores_, so the vector must not grow, shrink
        // or be assigned again once the boxes are connected.
        Valor* valor = &v;
        v.caixa->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
        if (v.quantia)
            ui::makeAmountBox(*v.caixa, digitacao);
        else
            ui::typeAsNumber(*v.caixa, digitacao);
        connect(v.caixa, &ui::TextBox::keyPress, this, [this, valor](int& k) { valorTeclado(*valor, k); });
        connect(v.caixa, &QLineEdit::textChanged, this, [this, valor] { valorMudou(*valor); });
        connect(v.caixa, &ui::TextBox::lostFocus, this, [this, valor] { valorSaiu(*valor); });
    }
}

// An empty box shows its zero; a number is written in the box's picture.
void FrmCartaFrete::reescreve(Valor& v) {
    if (v.caixa->text().isEmpty()) {
        v.caixa->setText(v.zero);
        return;
    }
    const auto numero = v.quantia ? ui::amountIn(*v.caixa) : Currency::parse(ui::figureText(*v.caixa));
    if (!numero) {
        // Text that gives no number empties the box rather than leaving it. For the weight or the
        // freight value this also passes through valorMudou, which zeroes what depends on them.
        v.caixa->clear();
        return;
    }
    v.caixa->setText(v.quantia ? ui::shownAmount(*numero) : numero->toString(v.decimais, v.milhares));
}

void FrmCartaFrete::valorTeclado(Valor& v, int& keyAscii) {
    if (!enter(keyAscii)) return;
    // Taken before the rewriting, which fills an empty box with its zero and would make it look
    // typed.
    const bool digitado = !v.caixa->text().isEmpty();
    reescreve(v);
    // A zero typed in the advance or the insurance holds the focus: "0" is rewritten as "0,00" and
    // Enter stops here. The same box left empty also becomes "0,00", but Enter goes on.
    if (digitado && v.zeroDigitadoFica && ui::figureText(*v.caixa) == QStringLiteral("0,00")) return;
    // An empty percentage skips its calculation, so pressing Enter through it does not put zero
    // over an amount already there.
    if (digitado && v.aoEnter) v.aoEnter();
    v.proximo->setFocus();
}

void FrmCartaFrete::valorMudou(Valor& v) {
    if (!v.caixa->text().isEmpty()) return;
    // Without a weight there is no freight value, and without it no advance.
    if (v.caixa == TxtPesoSaida) TxtValorCarga->setText(QStringLiteral("0,00"));
    // Writing "0,00" in the freight value is not an emptying and does not come back here as one,
    // so this line has to name the weight as well as the freight value.
    if (v.caixa == TxtPesoSaida || v.caixa == TxtValorCarga) TxtAdiantamento->setText(QStringLiteral("0,00"));
}

void FrmCartaFrete::valorSaiu(Valor& v) {
    // The freight value and the goods value stay as typed when left by mouse or Tab; Enter is what
    // rewrites them, through valorTeclado.
    if (v.soCores) return;
    const bool digitado = !v.caixa->text().isEmpty();
    reescreve(v);
    // A box left empty gets its zero but starts no calculation. After Enter the box has already
    // been rewritten when it loses the focus, so aoSair then runs on the zero as well.
    if (digitado && v.aoSair) v.aoSair();
}

// The load's freight: the driver's rate per tonne over the weight leaving.
void FrmCartaFrete::calculaValorDaCarga() {
    const auto taxa = Currency::parse(ui::figureText(*TxtFreteMotorista));
    const auto peso = frete::quantidade(ui::figureText(*TxtPesoSaida));
    // Without a readable rate or weight the freight value keeps what it shows, since the user may
    // have typed it by hand.
    if (!taxa || !peso) return;
    if (const auto valor = frete::freteDoMotorista(*peso, *taxa)) TxtValorCarga->setText(frete::texto(*valor));
}

// A percentage of the load's freight fills its amount (the advance, the insurance).
void FrmCartaFrete::parteDaCarga(ui::TextBox* percentual, ui::TextBox* valor) {
    const auto p = ui::figureIn(*percentual);
    const auto base = ui::amountIn(*TxtValorCarga);
    if (!p || !base) return;
    // With a freight of 1.000,00 and 30,00 percent, the advance receives 300,00.
    if (const auto parte = frete::parteDe(*base, *p)) valor->setText(frete::texto(*parte));
}

// And back: what the amount is of the load's freight, in percent; a zero
// freight leaves the percentage as it stands.
void FrmCartaFrete::percentualDaCarga(ui::TextBox* valor, ui::TextBox* percentual) {
    const auto v = ui::amountIn(*valor);
    const auto base = ui::amountIn(*TxtValorCarga);
    if (!v || !base) return;
    // An advance of 300,00 on a freight of 1.000,00 writes 30,00 back, so an amount corrected by
    // hand also corrects its percentage.
    if (const auto p = frete::percentualDe(*v, *base)) percentual->setText(frete::texto(*p));
}

// ---- the order of the boxes -------------------------------------------------------

void FrmCartaFrete::ligaPortoes() {
    const QStringList vazia{QString()};
    const QStringList semValor{QString(), QStringLiteral("0,00")};
    const QStringList semPeso{QString(), QStringLiteral("0")};
    // Each row holds the box entered, the box tested, the refused texts and where the focus goes.
    // Rows of one box are tried from top to bottom, so the requirement filled earliest should
    // stand first. The gates chain through the focus: on a cleared window with its boxes enabled,
    // a click in TxtSaldoFrete goes to the vehicle, the product, the receiver, the sender, the
    // date and finally the letter's number, which has no gate.
    portoes_ = {
        {TxtConhecimento, TxtCartaFrete, vazia, TxtCartaFrete},
        {TxtData, TxtCartaFrete, vazia, TxtCartaFrete},
        {TxtOrigem, TxtData, vazia, TxtData},
        {TxtColeta, TxtOrigem, vazia, TxtOrigem},
        {TxtDestino, TxtOrigem, vazia, TxtOrigem},
        {TxtEntrega, TxtDestino, vazia, TxtDestino},
        {TxtProduto, TxtDestino, vazia, TxtDestino},
        {TxtNotaFiscal, TxtProduto, vazia, TxtProduto},
        {TxtMotorista, TxtProduto, vazia, TxtProduto},
        {TxtVeiculo, TxtProduto, vazia, TxtProduto},
        {TxtObservacao, TxtVeiculo, vazia, TxtVeiculo},
        {TxtObservacao, TxtTolerancia, vazia, TxtTolerancia},
        {TxtFreteEmpresa, TxtMotorista, vazia, TxtMotorista},
        {TxtFreteEmpresa, TxtVeiculo, vazia, TxtVeiculo},
        {TxtFreteMotorista, TxtVeiculo, vazia, TxtVeiculo},
        {TxtFreteMotorista, TxtFreteEmpresa, semValor, TxtFreteEmpresa},
        {TxtPesoSaida, TxtVeiculo, vazia, TxtVeiculo},
        {TxtPesoSaida, TxtFreteMotorista, semValor, TxtFreteMotorista},
        {TxtValorCarga, TxtFreteMotorista, vazia, TxtFreteMotorista},
        {TxtValorCarga, TxtPesoSaida, semPeso, TxtPesoSaida},
        {TxtPAdiantamento, TxtVeiculo, vazia, TxtVeiculo},
        // A goods value typed as "0" holds both percentages back.
        {TxtPAdiantamento, TxtValor, {QStringLiteral("0")}, TxtValorCarga},
        {TxtPAdiantamento, TxtValorCarga, semValor, TxtValorCarga},
        {TxtAdiantamento, TxtVeiculo, vazia, TxtVeiculo},
        {TxtAdiantamento, TxtValorCarga, semValor, TxtValorCarga},
        {TxtValor, TxtFreteMotorista, vazia, TxtFreteMotorista},
        {TxtValor, TxtPesoSaida, semPeso, TxtPesoSaida},
        {TxtIcms, TxtVeiculo, vazia, TxtVeiculo},
        {TxtIcms, TxtFreteMotorista, semValor, TxtFreteMotorista},
        {TxtTolerancia, TxtVeiculo, vazia, TxtVeiculo},
        {TxtTolerancia, TxtPesoSaida, semPeso, TxtPesoSaida},
        {TxtPSeguro, TxtVeiculo, vazia, TxtVeiculo},
        {TxtPSeguro, TxtValor, {QStringLiteral("0")}, TxtValorCarga},
        {TxtPSeguro, TxtValorCarga, semValor, TxtValorCarga},
        {TxtSeguro, TxtVeiculo, vazia, TxtVeiculo},
        {TxtSeguro, TxtValorCarga, semValor, TxtValorCarga},
        {TxtSaldoFrete, TxtVeiculo, vazia, TxtVeiculo},
        {TxtSaldoFrete, TxtFreteEmpresa, semValor, TxtFreteEmpresa},
    };
    // Each box checks its conditions in order; the first one that holds
    // sends the focus back to the box that must be filled first, unless that
    // box is disabled, when the focus stays.
    std::vector<QWidget*> caixas;
    // A box with several rows is listed once, so it gets a single connection and one visit moves
    // the focus at most once.
    for (const Portao& p : portoes_)
        if (std::find(caixas.begin(), caixas.end(), p.caixa) == caixas.end()) caixas.push_back(p.caixa);
    for (QWidget* caixa : caixas)
        connect(static_cast<ui::TextBox*>(caixa), &ui::TextBox::gotFocus, this, [this, caixa] {
            for (const Portao& p : portoes_) {
                if (p.caixa != caixa) continue;
                // An empty tested box is compared as empty text, whatever its own text is. The
                // casts check nothing at run time, so each box put in the table must be a
                // ui::TextBox.
                const QString texto =
                    vazio(p.testada) ? QString() : ui::figureText(*static_cast<const ui::TextBox*>(p.testada));
                if (!p.recusa.contains(texto)) continue;
                if (p.destino->isEnabled()) p.destino->setFocus();
                return;
            }
        });
}
