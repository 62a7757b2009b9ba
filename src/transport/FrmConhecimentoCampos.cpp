/*
 * Handles typing, lookups and recalculation in the waybill form. A number typed or picked either
 * loads its stored waybill or starts a new one; date, registry entries, cargo, driver and vehicle
 * follow, with the handlers passing the focus along. The liga methods connect most boxes to those
 * handlers. Figures move as focus leaves a box: its text is read, worked out by the frete
 * functions and written into another box. Lookups leave their record in shared sets such as
 * veiculos_, so fields must be read right after the lookup that found them.
 */
#include "transport/CamposDoConhecimento.h"

#include "core/Calendario.h"
#include "core/Consultas.h"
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
#include "registries/CaixaDeRegistro.h"
#include "registries/ControlesDaJanela.h"
#include "registries/Numeracao.h"
#include "transport/CalculoFrete.h"
#include "transport/CamposDeTransporte.h"
#include "transport/ControlesDeDocumento.h"

// The waybill's boxes as the user edits them: the number and the date, the
// boxes that name a registry entry, and the amounts with what they compute.

// ---- the number ---------------------------------------------------------------

void FrmConhecimento::TxtConhecimento_Change() {
    // Pasted or assigned text that is not numeric empties the box. clear() is itself a change of
    // text, so the return leaves LimpaCampos to the pass that finds the box empty.
    if (!TxtConhecimento->text().isEmpty() && !br::isNumeric(TxtConhecimento->text())) {
        TxtConhecimento->clear();
        return;
    }
    if (TxtConhecimento->text().isEmpty()) LimpaCampos();
}

// Enter has two meanings here. With a number in the box it moves on to the date, and
// TxtConhecimento_LostFocus does the lookup as the focus goes; with the box empty it opens the
// search. Setting keyAscii to 0 swallows the key.
void FrmConhecimento::TxtConhecimento_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        if (!TxtConhecimento->text().isEmpty()) {
            TxtData->setFocus();
            return;
        }
        const QString escolhido = escolheEm(QStringLiteral("PesquisaConhecimento"), &Session::CodigoSelecionadoConhecimento);
        if (escolhido.isEmpty()) return;
        const QString numero = CodigoDigitado(escolhido, 5);
        // The picked number enters the box after the table confirms it. If the waybill is not
        // found the box stays empty, and TxtData_GotFocus sends the focus back from the date.
        if (procura(conhecimentos_, QStringLiteral("Conhecimento1"), numero) == Resposta::Encontrado)
            TxtConhecimento->setText(numero);
        TxtData->setFocus();
        return;
    }
    // Backspace is let through by name, since it lies outside '0' to '9' and would otherwise be
    // dropped together with the letters.
    if (keyAscii != ui::vbKeyBack && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
}

void FrmConhecimento::TxtConhecimento_LostFocus() {
    if (TxtConhecimento->text().isEmpty()) return;
    const QString numero = CodigoDigitado(TxtConhecimento->text(), 5);
    // The waybill shown keeps its number; any other is laid out once read.
    const auto busca = [this](const QString& codigo) {
        // For the number already on the form the answer is NaoEncontrado without a read, so
        // MostraDados does not lay the stored data over edits in progress. The comparison with
        // mostrado_ further down keeps leLancamentos from running for it too.
        return codigo == mostrado_.codigo() ? Resposta::NaoEncontrado
                                            : procura(conhecimentos_, QStringLiteral("Conhecimento1"), codigo);
    };
    const Resposta achado = ProcuraDispondo(*TxtConhecimento, numero, busca, true);
    if (achado == Resposta::Encontrado) MostraDados();
    // A new waybill: what its save would replace under the number is read now.
    else if (achado == Resposta::NaoEncontrado && numero != mostrado_.codigo()) leLancamentos(numero);
}

void FrmConhecimento::CmdConhecimento_Click() {
    // The form is emptied before the search opens, so giving up the search leaves a blank waybill
    // and not the earlier one.
    LimpaCampos();
    const QString escolhido = escolheEm(QStringLiteral("PesquisaConhecimento"), &Session::CodigoSelecionadoConhecimento);
    const QString numero = CodigoDigitado(escolhido, 5);
    // The empty test comes first and short-circuits, so no table is read when nothing was picked.
    // MostraDados depends on the lookup having just found the waybill.
    if (escolhido.isEmpty() ||
        procura(conhecimentos_, QStringLiteral("Conhecimento1"), numero) != Resposta::Encontrado) {
        TxtConhecimento->setFocus();
        return;
    }
    MostraDados();
    if (TxtData->isEnabled()) TxtData->setFocus();
}

// ---- the date -------------------------------------------------------------------

void FrmConhecimento::TxtData_GotFocus() {
    // The date cannot be entered before there is a waybill number. The isEnabled test is needed
    // because a disabled number box cannot take the focus.
    if (TxtConhecimento->text().isEmpty() && TxtConhecimento->isEnabled()) TxtConhecimento->setFocus();
}

void FrmConhecimento::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // An untouched mask is recognised by comparing with emptyText(), since its text need not be an
    // empty string. Enter there fills in today's date; a date already typed is kept and checked by
    // TxtData_LostFocus as the focus moves on.
    if (TxtData->text() == TxtData->emptyText()) TxtData->setText(br::formatDate(Clock::today()));
    TxtNatureza->setFocus();
}

void FrmConhecimento::TxtData_LostFocus() { ConfereDataDoDocumento(*TxtData); }

void FrmConhecimento::CmdData_Click() {
    if (TxtConhecimento->text().isEmpty()) {
        if (TxtConhecimento->isEnabled()) TxtConhecimento->setFocus();
        return;
    }
    // The calendar leaves its date in the session, where a later F2 finds it again.
    if (EscolheData(*TxtData)) TxtNatureza->setFocus();
}

// ---- boxes that name a registry entry ------------------------------------------

void FrmConhecimento::ligaCadastros() {
    // The two boxes that end these calls carry the entry order: first the box that follows, then
    // an earlier one. The chain runs nature, place, sender, recipient, collection, delivery,
    // product, so a box inserted into it needs its neighbours' calls changed as well. The sender
    // names the date as its earlier box, not the place just before it.
    caixaDeRegistro(
        {.caixa = TxtNatureza, .descricao = LblDescNatureza, .botao = CmdNatureza},
        {.tabela = QStringLiteral("Natureza"), .indice = QStringLiteral("Natureza1"), .campo = QStringLiteral("Descricao"),
         .largura = 4, .pesquisa = QStringLiteral("PesquisaNatureza"), .variavel = &Session::CodigoSelecionadoNatureza,
         .cadastro = QStringLiteral("FrmNatureza"),
         .pergunta = QStringLiteral("Atenção!!! Esta natureza de operação não está cadastrada. Deseja cadastrar?"),
         .recusa = QStringLiteral("Atenção!!! Esta natureza de operação não está cadastrada.")},
        TxtLocal, TxtData);
    caixaDeRegistro({.caixa = TxtLocal, .botao = CmdLocal},
                    {.tabela = QStringLiteral("Cidade"), .indice = QStringLiteral("Cidade2"),
                     .campo = QStringLiteral("Municipio"), .pesquisa = QStringLiteral("PesquisaCidade"),
                     .variavel = &Session::CodigoSelecionadoCidade, .cadastro = QStringLiteral("FrmCidade"),
                     .pergunta = QStringLiteral("Atenção!!! Esta cidade não está cadastrada. Deseja cadastrar?"),
                     .recusa = QStringLiteral("Atenção!!! Esta cidade não está cadastrada.")},
                    TxtRemetente, TxtNatureza);
    // Sender and recipient are both customers and share this configuration, so a change made here
    // reaches both boxes.
    const ConfiguracaoCaixa cliente = caixaDoCliente("Atenção!!! Este cliente não está cadastrado. Deseja cadastrar?",
                                                     "Atenção!!! Este cliente não está cadastrado.");
    caixaDeRegistro({.caixa = TxtRemetente, .descricao = LblDescRemetente,
                     .botao = CmdRemetente}, cliente, TxtDestinatario, TxtData);
    caixaDeRegistro({.caixa = TxtDestinatario, .descricao = LblDescDestinatario,
                     .botao = CmdDestinatario}, cliente, TxtColeta, TxtRemetente);
    caixaDeRegistro({.caixa = TxtColeta, .botao = CmdColeta},
                    caixaDoLocal("ATENÇÃO!!! Este local de coleta não está cadastrado. Deseja cadastrar?",
                                 "Atenção!!! Este local de coleta não está cadastrado."),
                    TxtEntrega, TxtDestinatario);
    caixaDeRegistro({.caixa = TxtEntrega, .botao = CmdEntrega},
                    caixaDoLocal("ATENÇÃO!!! Este local de entrega não está cadastrado. Deseja cadastrar?",
                                 "Atenção!!! Este local de entrega não está cadastrado."),
                    TxtProduto, TxtColeta);
    ligaCarga();
    ligaMotorista();
    // The vehicle is wired by hand instead of through caixaDeRegistro. Its button is handled
    // below, Enter in TxtVeiculo_KeyPress and leaving in TxtVeiculo_LostFocus; all three write the
    // same plate and label and have to be kept in step.
    TxtVeiculo->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtVeiculo->setDiscardLeadingSpace(true);
    // textChanged also fires when code empties the box, so the handlers that call clear() on it
    // need not clear the label themselves.
    connect(TxtVeiculo, &QLineEdit::textChanged, this, [this] {
        if (TxtVeiculo->text().isEmpty()) LblDescVeiculo->clear();
    });
    connect(CmdVeiculo, &ui::CommandButton::clicked, this, [this] {
        // The button needs a delivery place first; until there is one it sends the focus there and
        // opens no search.
        if (vazio(TxtEntrega)) {
            TxtEntrega->setFocus();
            return;
        }
        const QString placa = escolheEm(QStringLiteral("PesquisaVeiculoT"), &Session::CodigoSelecionadoVeiculo);
        if (placa.isEmpty() || procura(veiculos_, QStringLiteral("Veiculo1"), placa) != Resposta::Encontrado) {
            TxtVeiculo->setFocus();
            return;
        }
        // The plate is written as the record holds it, and before VerificaSaldoVeiculo runs,
        // because CodigoDaCaixa reads it back from the box.
        TxtVeiculo->setText(veiculos_[QStringLiteral("Placa")].toString());
        LblDescVeiculo->setText(veiculos_[QStringLiteral("Caminhao")].toString());
        VerificaSaldoVeiculo(CodigoDaCaixa(*TxtVeiculo), motoristas_, *TxtMotorista, *LblDescMotorista);
        TxtTolerancia->setFocus();
    });

    // Pressing the mouse in the number box runs LimpaCampos at once, with no question asked, even
    // while a waybill is shown.
    connect(&ui::MouseEvents::of(*TxtConhecimento), &ui::MouseEvents::mouseDown, this, [this] { LimpaCampos(); });
}

// The product and the species are typed by name, their codes kept out of
// sight for the save; their lookups answer with the code.
void FrmConhecimento::ligaCarga() {
    // The index name gets two suffixes: for "Especie", a typed name is looked up on Especie2 and
    // the code answered by the search on Especie1. The box shows Descricao, while Codigo goes to
    // its tag at width 3. Index and table are passed separately because they can differ, as with
    // table Produtot and indexes Produto2 and Produto1.
    auto nomeComCodigo = [](const char* tabela, const char* indice, const char* pesquisa, QString Session::*variavel,
                            const char* cadastro, const char* pergunta, const char* recusa) {
        return ConfiguracaoCaixa{.tabela = QString::fromUtf8(tabela), .indice = QString::fromUtf8(indice) + u'2',
                                 .campo = QStringLiteral("Descricao"), .pesquisa = QString::fromUtf8(pesquisa),
                                 .variavel = variavel, .cadastro = QString::fromUtf8(cadastro),
                                 .pergunta = QString::fromUtf8(pergunta), .recusa = QString::fromUtf8(recusa),
                                 .indiceDaResposta = QString::fromUtf8(indice) + u'1',
                                 .campoCodigo = QStringLiteral("Descricao"), .campoDaTag = QStringLiteral("Codigo"),
                                 .larguraDaTag = 3};
    };
    // The quantity is named both as the next box and as the place to go when nothing is chosen, so
    // an empty product does not hold the user up.
    semEscolhaVaiPara(caixaDeRegistro({.caixa = TxtProduto},
                                      nomeComCodigo("Produtot", "Produto", "PesquisaProdutoT",
                                                    &Session::CodigoSelecionadoProduto, "FrmProdutoT",
                                                    "Atenção!!! Este produto não está cadastrado. Deseja cadastrar?",
                                                    "Atenção!!! Este produto não está cadastrado."),
                                      TxtQuantidade),
                      TxtQuantidade);
    semEscolhaVaiPara(caixaDeRegistro({.caixa = TxtEspecie},
                                      nomeComCodigo("Especie", "Especie", "PesquisaEspecie",
                                                    &Session::CodigoSelecionadoEspecie, "FrmEspecie",
                                                    "Atenção!!! Esta espécie não está cadastrada. Deseja cadastrar?",
                                                    "Atenção!!! Esta espécie não está cadastrada."),
                                      TxtPeso),
                      TxtPeso);
}

// The driver found on leaving his box brings his vehicle into an empty
// vehicle box; chosen through the button he replaces only a vehicle already
// there, and an empty vehicle box stays empty.
void FrmConhecimento::ligaMotorista() {
    // The callbacks below keep a reference to the object caixaDeRegistro returns, not a copy, so
    // that object must stay in place for as long as they can run.
    CaixaDeRegistro& motorista = caixaDeRegistro(
        {.caixa = TxtMotorista, .descricao = LblDescMotorista, .botao = CmdMotorista},
        caixaDoMotorista(QStringLiteral("Atenção!!! Este motorista não está cadastrado. Deseja cadastrar?")),
        TxtVeiculo, TxtEspecie);
    semEscolhaVaiPara(motorista, TxtVeiculo);
    motorista.botaoSemEscolhaVaiPara = TxtVeiculo;
    auto veiculoDoMotorista = [this, &motorista](bool vazio) {
        // The flag is the state the vehicle box must be in for the driver's vehicle to be written.
        // With a plate typed and the driver found on leaving, isEmpty() is false and the flag
        // true, so the function returns and the plate stays.
        if (TxtVeiculo->text().isEmpty() != vazio) return;
        TxtVeiculo->setText(motorista.campoEncontrado(QStringLiteral("Veiculo")));
        LblDescVeiculo->setText(motorista.campoEncontrado(QStringLiteral("DescVeiculo")));
    };
    motorista.aoEncontrar = [veiculoDoMotorista] { veiculoDoMotorista(true); };
    motorista.aoEncontrarPeloBotao = [veiculoDoMotorista] { veiculoDoMotorista(false); };
}

void FrmConhecimento::TxtVeiculo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtVeiculo->text().isEmpty()) {
        // The picked plate goes in without a lookup here. Moving the focus raises
        // TxtVeiculo_LostFocus, which looks it up, fills the label and calls VerificaSaldoVeiculo;
        // with nothing picked the box is empty and that handler returns at once.
        TxtVeiculo->setText(escolheEm(QStringLiteral("PesquisaVeiculoT"), &Session::CodigoSelecionadoVeiculo));
        TxtTolerancia->setFocus();
        return;
    }
    const Resposta resposta = procuraVeiculo(veiculos_, CodigoDaCaixa(*TxtVeiculo));
    if (resposta == Resposta::Encontrado) {
        TxtVeiculo->setText(veiculos_[QStringLiteral("Placa")].toString());
        LblDescVeiculo->setText(veiculos_[QStringLiteral("Caminhao")].toString());
        TxtTolerancia->setFocus();
        return;
    }
    // SemResposta is neither a hit nor a miss. The typed plate stays, and the user is not asked to
    // register a vehicle that may already exist.
    if (resposta == Resposta::SemResposta) return;
    const bool cadastrar = pergunta(QStringLiteral("Atanção!!! Este veículo não está cadastrado. Deseja cadastrar?"));
    // The box is emptied whichever way the question is answered. If the focus leaves while the
    // registration window is open, TxtVeiculo_LostFocus then finds nothing to refuse a second
    // time.
    TxtVeiculo->clear();
    if (!cadastrar) return;
    const QString placa = escolheEm(QStringLiteral("FrmVeiculoT"), &Session::CodigoSelecionadoVeiculo);
    // The plate brought back from the registration is accepted once the table has it; otherwise
    // the box stays empty and the focus is not moved on.
    if (placa.isEmpty() || procura(veiculos_, QStringLiteral("Veiculo1"), placa) != Resposta::Encontrado) return;
    TxtVeiculo->setText(veiculos_[QStringLiteral("Placa")].toString());
    LblDescVeiculo->setText(veiculos_[QStringLiteral("Caminhao")].toString());
    TxtTolerancia->setFocus();
}

// Unlike Enter, leaving the box refuses an unknown plate without offering to register it, and
// brings the focus back. VerificaSaldoVeiculo comes last because it works on the plate just
// rewritten from the record.
void FrmConhecimento::TxtVeiculo_LostFocus() {
    if (TxtVeiculo->text().isEmpty()) return;
    if (const Resposta resposta = procuraVeiculo(veiculos_, CodigoDaCaixa(*TxtVeiculo)); resposta != Resposta::Encontrado) {
        if (resposta == Resposta::SemResposta) return;
        mensagem(QStringLiteral("Atanção!!! Este veículo não está cadastrado."), 16);
        TxtVeiculo->clear();
        TxtVeiculo->setFocus();
        return;
    }
    TxtVeiculo->setText(veiculos_[QStringLiteral("Placa")].toString());
    LblDescVeiculo->setText(veiculos_[QStringLiteral("Caminhao")].toString());
    VerificaSaldoVeiculo(CodigoDaCaixa(*TxtVeiculo), motoristas_, *TxtMotorista, *LblDescMotorista);
}

// ---- amounts, weights and the boxes' order ----------------------------------

void FrmConhecimento::ligaCaixasDeValor() {
    connect(TxtSaldo, &ui::TextBox::keyPress, this, [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        // Enter goes to the first enabled button in this order: with CmdGravar disabled and
        // CmdAlterar enabled, it lands on CmdAlterar. If none is enabled the focus stays in the
        // balance.
        for (ui::CommandButton* b : {CmdGravar, CmdAlterar, CmdLimpar})
            if (b->isEnabled()) {
                b->setFocus();
                return;
            }
    });

    for (ui::TextBox* t : {TxtNotaFiscal, TxtMarca, TxtObservacao}) t->setDiscardLeadingSpace(true);
    TxtNotaFiscal->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtMarca->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtObservacao->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    TxtTolerancia->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    // Moving the cursor to the start brings the beginning of a long text back into view.
    connect(TxtMarca, &ui::TextBox::lostFocus, this, [this] { TxtMarca->setCursorPosition(0); });

    // Every amount, rate and weight box takes digits and one comma (a weight
    // only digits) and is rewritten when left, but the volume, typed freely;
    // an amount box lays its own figure out. The insurance boxes let no lone
    // comma stand.
    for (const ColunaDoRegistro& c : campos()) {
        // The cast gives null for a control that is not a ui::TextBox, and the branches below
        // dereference it. A column typed Dinheiro, Taxa or Quantidade must therefore have a
        // ui::TextBox as its control.
        auto* caixa = qobject_cast<ui::TextBox*>(c.controle);
        const ui::AmountTyping digitacao{ui::AmountTyping::Keys::DigitsOnly, true, true,
                                         caixa != TxtPSeguro && caixa != TxtSeguro};
        if (c.tipo == TipoColuna::Dinheiro) {
            ui::makeAmountBox(*caixa, digitacao);
        } else if (c.tipo == TipoColuna::Taxa) {
            ui::typeAsNumber(*caixa, digitacao);
            // The flag is read as inteiro when the box is left: false has valorSaiu write the
            // number through frete::texto, true as a whole number.
            valores_.push_back({caixa, false});
        } else if (c.tipo == TipoColuna::Quantidade && caixa != TxtVolume) {
            valores_.push_back({caixa, true});
        }
    }
    // The driver's freight counts with the rate as typed, before leaving rounds it.
    connect(TxtFreteMotorista, &ui::TextBox::lostFocus, this, &FrmConhecimento::TxtFreteMotorista_LostFocus);
    // Pointers into valores_ are taken in this second loop, once the vector is complete. A later
    // push_back could move its elements and leave the lostFocus slots with dangling pointers.
    for (CaixaValor& v : valores_) {
        CaixaValor* c = &v;
        v.caixa->setLimitTypingOnly(true);
        if (v.inteiro) AceitaNumeros(*v.caixa, false);
        connect(v.caixa, &ui::TextBox::lostFocus, this, [this, c] { valorSaiu(*c); });
    }
    connect(TxtPAdiantamento, &QLineEdit::textChanged, this, [this] {
        // The link runs from percentage to amount. The refusals in TxtAdiantamento_LostFocus and
        // parteDoFreteAoSair use it: clearing the percentage there takes the advance away with it.
        if (TxtPAdiantamento->text().isEmpty()) TxtAdiantamento->clear();
    });
    // The weight chain: each box fills the next one while that is empty.
    connect(TxtQuantidade, &ui::TextBox::lostFocus, this, [this] {
        // Leaving a quantity of 1200 puts 1200 in an empty weight, and leaving the weight puts it
        // in an empty freight weight. Correcting the quantity to 1300 afterwards changes neither,
        // since both are already filled.
        if (TxtPeso->text().isEmpty()) TxtPeso->setText(ui::figureText(*TxtQuantidade));
    });
    connect(TxtPeso, &ui::TextBox::lostFocus, this, [this] {
        if (TxtFretePeso->text().isEmpty()) TxtFretePeso->setText(ui::figureText(*TxtPeso));
    });
}

// Leaving rewrites a number in the box's pattern; anything else is emptied.
void FrmConhecimento::valorSaiu(CaixaValor& c) {
    const auto numero = Currency::parse(ui::figureText(*c.caixa));
    if (!numero) {
        c.caixa->clear();
        return;
    }
    c.caixa->setText(c.inteiro ? numero->toString(0) : frete::texto(*numero));
}

// A calculation without a result leaves the box as it stood instead of emptying it, so callers can
// pass what the frete functions return without testing it.
void FrmConhecimento::escreve(ui::TextBox* caixa, const std::optional<Currency>& valor) {
    if (valor) caixa->setText(frete::texto(*valor));
}

void FrmConhecimento::escreve(ui::TextBox* caixa, const std::optional<Quantity>& percentual) {
    if (percentual) caixa->setText(frete::texto(*percentual));
}

// The freight amount is worked out again whenever the rate is left, replacing what the box held.
// If the rate or the quantity is missing, the old amount stays.
void FrmConhecimento::TxtFreteMotorista_LostFocus() {
    const auto taxa = Currency::parse(ui::figureText(*TxtFreteMotorista));
    const auto quantidade = frete::quantidade(ui::figureText(*TxtQuantidade));
    if (taxa && quantidade) escreve(TxtValorFrete, frete::freteDoMotorista(*quantidade, *taxa));
}

// Rate and tax fill each other through this handler and TxtIcms_LostFocus. Writing a box with
// setText does not raise its lostFocus, so the two cannot set each other off in a loop.
void FrmConhecimento::TxtAliquota_LostFocus() {
    const auto aliquota = ui::figureIn(*TxtAliquota);
    const auto base = ui::amountIn(*TxtBaseCalculo);
    if (aliquota && base) escreve(TxtIcms, frete::parteDe(*base, *aliquota));
}

void FrmConhecimento::TxtIcms_LostFocus() {
    const auto icms = ui::amountIn(*TxtIcms);
    const auto base = ui::amountIn(*TxtBaseCalculo);
    // The base is what the percentage is taken of, so it has to be above zero; with a zero base
    // the rate is left alone.
    if (icms && base && *base > Currency()) escreve(TxtAliquota, frete::percentualDe(*icms, *base));
}

// Writes the percentage even when it is above 100 and returns it, leaving the caller to judge it.
// nullopt means that the advance, the quantity or the rate could not be read, and then the
// percentage box is not touched.
std::optional<Quantity> FrmConhecimento::recalculaPercentualDoAdiantamento() {
    const auto adiantamento = ui::amountIn(*TxtAdiantamento);
    const auto quantidade = frete::quantidade(ui::figureText(*TxtQuantidade));
    const auto taxa = Currency::parse(ui::figureText(*TxtFreteMotorista));
    if (!adiantamento || !quantidade || !taxa) return std::nullopt;
    const auto percentual = frete::percentualDoFrete(*adiantamento, *quantidade, *taxa);
    escreve(TxtPAdiantamento, percentual);
    return percentual;
}

void FrmConhecimento::TxtAdiantamento_LostFocus() {
    const auto percentual = recalculaPercentualDoAdiantamento();
    if (!percentual || !frete::acimaDeCem(*percentual)) return;
    mensagem(QStringLiteral("Por favor, informe um valor menor ou igual ao valor do frete."), 64);
    // The focus goes to the percentage, not back to the amount just typed, and the amount is
    // emptied with it through the textChanged link.
    TxtPAdiantamento->clear();
    TxtPAdiantamento->setFocus();
}

void FrmConhecimento::TxtPSeguro_LostFocus() {
    parteDoFreteAoSair(TxtPSeguro, TxtSeguro,
                       QStringLiteral("Por favor, informe um percentual de seguro menor ou igual a 100%."));
}

void FrmConhecimento::TxtTarifa_LostFocus() {
    const auto tarifa = Currency::parse(ui::figureText(*TxtTarifa));
    const auto peso = ui::figureIn(*TxtPeso);
    // The tariff fills an empty freight value and does not replace one that is there. After a
    // change of tariff the value has to be emptied before it is worked out again.
    if (tarifa && peso && TxtFreteValor->text().isEmpty()) escreve(TxtFreteValor, frete::freteDaTarifa(*peso, *tarifa));
}

void FrmConhecimento::TxtPAdiantamento_LostFocus() {
    parteDoFreteAoSair(TxtPAdiantamento, TxtAdiantamento,
                       QStringLiteral("Por favor, informe um percentual de adiantamento menor ou igual a 100%."));
}

// A percentage of the driver's freight fills its amount; above 100 % it is
// refused and typed again.
void FrmConhecimento::parteDoFreteAoSair(ui::TextBox* caixaPercentual, ui::TextBox* caixaValor, const QString& recusa) {
    // An empty or unreadable percentage ends here, so an amount typed directly is kept.
    const auto percentual = ui::figureIn(*caixaPercentual);
    if (!percentual) return;
    // Exactly 100 is accepted. The check comes before the amount is written, so a refused
    // percentage does not reach caixaValor.
    if (frete::acimaDeCem(*percentual)) {
        mensagem(recusa, 64);
        caixaPercentual->clear();
        caixaPercentual->setFocus();
        return;
    }
    const auto quantidade = frete::quantidade(ui::figureText(*TxtQuantidade));
    const auto taxa = Currency::parse(ui::figureText(*TxtFreteMotorista));
    if (quantidade && taxa) escreve(caixaValor, frete::parteDoFrete(*percentual, *quantidade, *taxa));
}
