/*
 * Closes a quote: takes the payment form, notes and bank details, stores the quote and reports the
 * outcome to the worksheet that opened the window. The worksheet, held by reference, supplies the
 * starting values in Form_Load and gets the result in its Retorno. Retorno must be empty on
 * opening, since Form_Unload takes a filled one as an outcome already decided. The four codes form
 * a chain in codigos_, where changing a bank or an agency empties the codes below it.
 * FinalizaOrcamento repeats the write until it is stored, refused or given up.
 */
#include "transport/FrmFechaOrcamento.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "transport/ControlesDeDocumento.h"
#include "transport/FrmOrcamento.h"
#include "transport/GravacaoOrcamento.h"

#include <QApplication>

#include <algorithm>

using namespace documento;

namespace {

// These texts are what the worksheet receives in Retorno, so code that compares them has to change
// together with them.
const QString Finalizado = QStringLiteral("Finalizado");
const QString Cancelado = QStringLiteral("Cancelado");

}  // namespace

// Defined here, where CaixaDeRegistro is a complete type, as the unique_ptr in Codigo needs in
// order to delete it.
FrmFechaOrcamento::~FrmFechaOrcamento() = default;

// The worksheet is kept by reference and written to as late as the unload, so it has to outlive
// this window.
FrmFechaOrcamento::FrmFechaOrcamento(FrmOrcamento& orcamento, QWidget* parent)
    : JanelaDeTransporte(parent), orcamento_(orcamento) {
    setObjectName(QStringLiteral("FrmFechaOrcamento"));
    setWindowTitle(QStringLiteral("Finalização do Orçamento"));
    criaControles();
}

void FrmFechaOrcamento::criaControles() {
    ui::setWidthTwips(*this, 8400);
    ui::setHeightTwips(*this, 4200);
    auto* legendaPagamento = rotulo(this, QStringLiteral("Forma de &Pagamento:"), 120, 150, 2100);
    TxtPagamento = caixa(this, "TxtPagamento", 2,
                         QStringLiteral("Digite aqui a forma de pagamento ou pressione <Enter> para consultar"), 2220,
                         120, 450);
    CmdPagamento = pesquisa(this, "CmdPagamento",
                            QStringLiteral("Abre uma tela de consulta de formas de pagamento cadastradas"), 2685, 120);
    LblDescPagamento = descricao(this, "LblDescPagamento", 3060, 120, 2700);
    ui::setHint(*LblDescPagamento, QStringLiteral("Descrição da forma de pagamento"));
    rotulo(this, QStringLiteral("Número de Parcelas:"), 5880, 150, 1900);
    LblParcelas = descricao(this, "LblParcelas", 7780, 120, 450);

    legendaPagamento->setBuddy(TxtPagamento);
    auto* legendaObs = rotulo(this, QStringLiteral("&Observações:"), 120, 540, 2100);
    TxtObs = new ui::MultiLineTextBox(this);
    legendaObs->setBuddy(TxtObs);
    TxtObs->setObjectName(QStringLiteral("TxtObs"));
    ui::setGeometryTwips(*TxtObs, 2220, 510, 6000, 900);

    // The pointer fields are references to the form's own members, so assigning l.caixa in the
    // loop sets TxtBanco, TxtAgencia or TxtConta itself. The array being const does not prevent
    // this.
    struct Linha {
        const char* legenda;
        ui::TextBox*& caixa;
        const char* nome;
        int maximo;
        const char* dica;
        ui::CommandButton*& botao;
        const char* nomeBotao;
        const char* dicaBotao;
        ui::Label*& rotulo;
        const char* nomeRotulo;
    };
    const Linha linhas[] = {
        {"&Banco........:", TxtBanco, "TxtBanco", 3, "Digite aqui o código do banco ou pressione <Enter> para consultar.",
         CmdBanco, "CmdBanco", "Abre uma tela de consulta de bancos cadastrados.", LblDescBanco, "LblDescBanco"},
        {"&Agência......:", TxtAgencia, "TxtAgencia", 10,
         "Digite aqui o código do agência ou pressione <Enter> para consultar.", CmdAgencia, "CmdAgencia",
         "Abre uma tela de consulta de agências cadastradas.", LblDescAgencia, "LblDescAgencia"},
        {"&C.Corrente...:", TxtConta, "TxtConta", 15, "Digite aqui o código do conta ou pressione <Enter> para consultar.",
         CmdConta, "CmdConta", "Abre uma tela de conta correntes cadastradas.", LblDescConta, "LblDescConta"},
    };
    // The rows fall at 1530, 1920 and 2310 twips, with their captions 30 lower. The buttons sit at
    // 3240, so a fourth row at 2700 would still come before them.
    int y = 1530;
    for (const Linha& l : linhas) {
        auto* legenda = rotulo(this, QString::fromUtf8(l.legenda), 120, y + 30, 2100);
        l.caixa = caixa(this, l.nome, l.maximo, QString::fromUtf8(l.dica), 2220, y, 1700);
        legenda->setBuddy(l.caixa);
        l.botao = pesquisa(this, l.nomeBotao, QString::fromUtf8(l.dicaBotao), 3935, y);
        l.rotulo = descricao(this, l.nomeRotulo, 4310, y, 3910);
        y += 390;
    }
    TxtAgencia->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtConta->setCaseMode(ui::TextBox::CaseMode::Upper);
    criaBotoes({{CmdFinalizar, "CmdFinalizar", "Finalizar", "Finaliza o orçamento"},
                {cmdVoltar, "cmdVoltar", "Voltar", "Retorna à tela de elaboração de orçamentos"}},
               3240);

    // Has to follow the creation of the boxes, labels and buttons, because it passes those member
    // pointers on as they are at this moment.
    criaCodigos();

    // Hints for this window appear in the worksheet's message label, as it has none of its own.
    setHintLabel(orcamento_.Mensagem);
    ui::setHint(*this, QStringLiteral("Tela de elaboração de orçamentos"));
    // The notes cannot be entered before a payment form is given; the focus is sent back to it.
    connect(TxtObs, &ui::MultiLineTextBox::gotFocus, this, [this] {
        if (TxtPagamento->text().isEmpty()) TxtPagamento->setFocus();
    });
    connect(TxtObs, &ui::MultiLineTextBox::ctrlEnter, this, [this] { TxtBanco->setFocus(); });
    // Closing the quote hangs on the release of the left mouse button, not on clicked. Pressing
    // Space on the button raises clicked too, and that connection just shows the hint to use the
    // mouse or Esc.
    connect(&ui::MouseEvents::of(*CmdFinalizar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton) FinalizaOrcamento();
    });
    connect(CmdFinalizar, &QPushButton::clicked, this,
            [this] { orcamento_.Mensagem->setText(QStringLiteral("Clique o mouse ou pressione <Esc>")); });
    connect(cmdVoltar, &QPushButton::clicked, this, [this] { unload(); });
}

// Returns a reference into codigos_, which stays valid only while the vector does not reallocate;
// criaCodigos reserves the room beforehand.
FrmFechaOrcamento::Codigo& FrmFechaOrcamento::codigo(ui::TextBox* caixa, ConfiguracaoCaixa configuracao,
                                                      ui::Label* descricao, ui::CommandButton* botao,
                                                      std::vector<QWidget*> proximas) {
    Codigo& c = codigos_.emplace_back();
    c.caixa = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = caixa, .descricao = descricao,
                                                                           .botao = botao},
                                                std::move(configuracao));
    c.caixa->proximas = std::move(proximas);
    return c;
}

void FrmFechaOrcamento::criaCodigos() {
    // The callbacks keep references to the elements, so the vector must not grow past this
    // reserve. A fifth code needs a larger number here.
    codigos_.reserve(4);
    Codigo& pagamento = codigo(
        TxtPagamento,
        {.tabela = QStringLiteral("Pagamento"), .indice = QStringLiteral("Pagamento1"), .campo = QStringLiteral("Tipo"),
         .largura = 2, .pesquisa = QStringLiteral("PesquisaPagamento"),
         .variavel = &Session::CodigoSelecionadoFormaPagamento,
         .recusa = QStringLiteral("Atenção!!! Esta forma de pagamento não está cadastrada.")},
        LblDescPagamento, CmdPagamento, {TxtObs});
    pagamento.caixa->aoEncontrar = [this, &pagamento] { mostraParcelas(*pagamento.caixa); };
    // aoEncontrar fills the number of instalments on a hit, so an emptied payment box has to clear
    // it separately.
    connect(TxtPagamento, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty()) LblParcelas->clear();
    });

    Codigo& banco = codigo(TxtBanco,
                           {.tabela = QStringLiteral("Banco"), .indice = QStringLiteral("Banco1"),
                            .campo = QStringLiteral("Nome"), .largura = 3, .pesquisa = QStringLiteral("PesquisaBanco"),
                            .variavel = &Session::CodigoSelecionadoBanco,
                            .recusa = QStringLiteral("Atenção!!! Este banco não está cadastrado.")},
                           LblDescBanco, CmdBanco, {TxtAgencia});
    // Both lower boxes are listed because clear() does not raise lostFocus: emptying the agency
    // from code does not run the agency's own mudou, and the account would stay.
    banco.dependentes = {TxtAgencia, TxtConta};

    Codigo& agencia = codigo(TxtAgencia,
                             {.tabela = QStringLiteral("Agencia"), .indice = QStringLiteral("Agencia2"),
                              .campo = QStringLiteral("nome"), .pesquisa = QStringLiteral("PesquisaAgencia"),
                              .variavel = &Session::CodigoSelecionadoAgencia,
                              .recusa = QStringLiteral("Atenção!!! Esta agência não está cadastrada.")},
                             LblDescAgencia, CmdAgencia, {TxtConta});
    agencia.dependentes = {TxtConta};
    // The agency is looked up by bank and agency together, so its code counts within the bank
    // shown. The bank is read from its box at each lookup, not fixed when the callback is made.
    agencia.caixa->chave = [this](const QString& c) { return QVariantList{CodigoDaCaixa(*TxtBanco), c}; };
    agencia.caixa->antesDeAbrir = [this] { Sessao().CodigoSelecionadoBanco = CodigoDaCaixa(*TxtBanco); };

    Codigo& conta = codigo(TxtConta,
                           {.tabela = QStringLiteral("ContaCorrente"), .indice = QStringLiteral("ContaCorrente3"),
                            .campo = QStringLiteral("correntista"), .pesquisa = QStringLiteral("PesquisaConta"),
                            .variavel = &Session::CodigoSelecionadoContaCorrente,
                            .recusa = QStringLiteral("Atenção!!! Esta conta não está cadastrada.")},
                           LblDescConta, CmdConta, {CmdFinalizar});
    // The account key adds the agency between bank and account, and the order of the three values
    // has to match the index.
    conta.caixa->chave = [this](const QString& c) { return QVariantList{CodigoDaCaixa(*TxtBanco), TxtAgencia->text(), c}; };
    conta.caixa->antesDeAbrir = [this] {
        Sessao().CodigoSelecionadoBanco = CodigoDaCaixa(*TxtBanco);
        Sessao().CodigoSelecionadoAgencia = TxtAgencia->text();
    };

    // Each lookup button waits for the box its code belongs under.
    ui::TextBox* const portoes[] = {nullptr, TxtPagamento, TxtBanco, TxtAgencia};
    // portoes runs parallel to codigos_: payment waits for nothing, bank for payment, agency for
    // bank, account for agency. A code added to one needs its entry at the same position in the
    // other, and in the valores of Form_Load.
    for (size_t i = 0; i < codigos_.size(); ++i) {
        if (ui::TextBox* portao = portoes[i])
            codigos_[i].caixa->botaoEsperaPor = [portao]() -> QWidget* {
                // The result is the box to be filled first; nullptr lets the button open its
                // search.
                return portao->text().isEmpty() ? portao : nullptr;
            };
        liga(codigos_[i]);
    }
}

// The box's own liga() runs first because Qt calls slots in the order they were connected, and
// mudou has to compare the text that check leaves behind.
void FrmFechaOrcamento::liga(Codigo& c) {
    c.caixa->liga();
    ui::TextBox* caixa = c.caixa->caixa();
    // The earlier callback is copied before being replaced. The agency and the account use it to
    // put their bank and agency in the session, and the wrapper has to go on calling it.
    const auto antesDeAbrir = c.caixa->antesDeAbrir;
    c.caixa->antesDeAbrir = [&c, caixa, antesDeAbrir] {
        c.antes = caixa->text();
        if (antesDeAbrir) antesDeAbrir();
    };
    c.caixa->aposBotao = [this, &c] {
        // gotFocus may have set the tag again while the search was open, so the text from before
        // it is restored first. With bank 100 replaced by 200, the tag returns to 100, mudou sees
        // a difference and empties agency and account.
        c.tag = c.antes;
        mudou(c);
    };
    connect(caixa, &ui::TextBox::gotFocus, this, [&c, caixa] { c.tag = caixa->text(); });
    // After the box's own check on leaving, which may have emptied it.
    connect(caixa, &ui::TextBox::lostFocus, this, [this, &c] { mudou(c); });
}

// A code other than the one the box held empties the codes under it.
void FrmFechaOrcamento::mudou(Codigo& c) {
    // The tag takes the new text after the clearing, so a second call for the same change, such as
    // leaving the box after using its button, does nothing.
    if (c.caixa->caixa()->text() == c.tag) return;
    for (ui::TextBox* d : c.dependentes) d->clear();
    c.tag = c.caixa->caixa()->text();
}

// Reads the record the payment box last found, so it is to be called right after a hit.
void FrmFechaOrcamento::mostraParcelas(const CaixaDeRegistro& pagamento) {
    LblParcelas->setText(CodigoDigitado(pagamento.campoEncontrado(QStringLiteral("Parcela")), 2));
}

void FrmFechaOrcamento::mostraGuardado(Codigo& c, const QString& valor) {
    CaixaDeRegistro& caixa = *c.caixa;
    caixa.caixa()->setText(valor);
    // The tag is set along with the text, so a restored code is not taken for a change that would
    // empty the codes under it.
    c.tag = valor;
    if (valor.isEmpty()) return;
    const Resposta resposta = caixa.mostra(caixa.completa(valor));
    if (resposta == Resposta::Encontrado && caixa.caixa() == TxtPagamento) mostraParcelas(caixa);
    // Just a definite miss empties the box. Any other answer, such as no answer from the database,
    // leaves the stored code standing.
    if (resposta != Resposta::NaoEncontrado) return;
    mensagem(caixa.mensagemNaoCadastrado(), 16);
    caixa.caixa()->clear();
    c.tag.clear();
}

// Gives the code as the table holds it, which may differ from the typed form. An empty box or a
// failed lookup gives the text as it is. The box must be one registered in codigos_, since the
// search result is used without a test for end().
QString FrmFechaOrcamento::comoGuardado(const ui::TextBox* caixa, const QString& campo) {
    const auto c = std::find_if(codigos_.begin(), codigos_.end(),
                                [caixa](const Codigo& codigo) { return codigo.caixa->caixa() == caixa; });
    if (caixa->text().isEmpty() || !c->caixa->consulta(caixa->text())) return caixa->text();
    return c->caixa->campoEncontrado(campo);
}

void FrmFechaOrcamento::Form_Load() {
    centreOnScreen(0, 210);
    // The order has to be that in which criaCodigos adds the codes, because the loop pairs them by
    // position.
    const QString valores[] = {orcamento_.FormaPagamento, orcamento_.Banco, orcamento_.Agencia, orcamento_.Conta};
    TxtObs->setPlainText(orcamento_.Observacao);
    // Each code after the one it depends on, so that the emptying rule keeps them.
    for (size_t i = 0; i < codigos_.size(); ++i) mostraGuardado(codigos_[i], valores[i]);
}

// Without a payment form the quote cannot be closed, so Esc leaves without asking. Answering no
// also leaves, and Form_Unload then hands the typed data back to the worksheet.
void FrmFechaOrcamento::onEscape() {
    if (TxtPagamento->text().isEmpty()) {
        unload();
        return;
    }
    if (pergunta(QStringLiteral("Atenção!!! Deseja finalizar o orçamento?")))
        FinalizaOrcamento();
    else
        unload();
}

void FrmFechaOrcamento::Form_Unload(bool&) {
    // A filled Retorno means FinalizaOrcamento has already decided the outcome. Otherwise the
    // window was just closed: the fields go back to the worksheet, where Form_Load finds them on
    // the next opening, and the result is Cancelado.
    if (!orcamento_.Retorno.isEmpty()) return;
    orcamento_.FormaPagamento = CodigoDaCaixa(*TxtPagamento);
    orcamento_.Observacao = TxtObs->toPlainText();
    orcamento_.Banco = CodigoDaCaixa(*TxtBanco);
    orcamento_.Agencia = TxtAgencia->text();
    orcamento_.Conta = TxtConta->text();
    orcamento_.Retorno = Cancelado;
}

void FrmFechaOrcamento::FinalizaOrcamento() {
    if (TxtPagamento->text().isEmpty()) {
        mensagem(QStringLiteral("Por favor, selecione uma forma de pagamento."), 64);
        TxtPagamento->setFocus();
        return;
    }
    // The worksheet's data is taken first and this window's five fields are laid over it. It is
    // collected once, before the loop, so every retry starts from the same data.
    OrcamentoParaGravar dados = orcamento_.paraGravar();
    dados.formaPagamento = CodigoDaCaixa(*TxtPagamento);
    dados.observacao = TxtObs->toPlainText();
    dados.banco = CodigoDaCaixa(*TxtBanco);
    dados.agencia = TxtAgencia->text();
    dados.conta = TxtConta->text();
    const db::Database& banco = Sessao().BancoDados;
    // Starts as Cancelado and changes after a successful write alone, so every break on a refusal
    // reports the quote as not closed.
    QString retorno = Cancelado;
    for (;;) {
        // A fresh copy for each round: what a failed attempt changed in it, such as the agency or
        // the account, does not carry over to the next.
        OrcamentoParaGravar tentativa = dados;
        ResultadoFechamento r = ResultadoFechamento::Gravado;
        try {
            // Its scope is the try block, so the cursor is back to normal before a catch block
            // shows its message.
            const ui::BusyCursor ampulheta;
            // A quote refused by its totals or its approval wrote nothing.
            EscreveComCodigos(*this, [&] {
                // Runs inside the write, ahead of GravaFechamento, so a code refused by this check
                // stops the attempt before the quote is written.
                ExigeCadastradosEm(orcamento_);
                tentativa.agencia = comoGuardado(TxtAgencia, QStringLiteral("agencia"));
                tentativa.conta = comoGuardado(TxtConta, QStringLiteral("conta"));
                r = GravaFechamento(banco, tentativa);
            });
        } catch (const CodigoNaoCadastrado& recusa) {
            // The window stays with what was typed, for the code to be put right.
            AvisaNaoCadastrado(recusa);
            // Returning instead of breaking keeps the window open and Retorno empty, so the user
            // can correct the code and try again.
            return;
        } catch (const RecusaDoPrograma& recusa) {
            // Deleted or changed at another desk since the worksheet showed
            // it: nothing was stored, the worksheet keeps what was typed.
            mensagem(recusa.mensagem(), 16);
            break;
        } catch (const db::Error& erro) {
            // Nothing was stored: on a held file the window stays with what
            // was typed, to be closed once the file is free. The question
            // comes only once nothing of the attempt holds the database.
            const bool itens = dynamic_cast<const ErroNosItens*>(&erro) != nullptr;
            const RespostaAoErro resposta = TentaDeNovo(
                erro, {.texto = (itens ? QStringLiteral("Atenção!!! Ocorreu um problema na gravação de um dos "
                                                        "itens deste orçamento.\r")
                                       : QStringLiteral("Atenção!!! Ocorreu um erro na finalização deste "
                                                        "orçamento.\r")) +
                                QStringLiteral("%1\rDeseja tentar novamente?"),
                       .estilo = 52});
            // Three ways on: Ocupado returns with the window open, Desiste breaks and closes it as
            // Cancelado, and any other answer goes round the loop again.
            if (resposta == RespostaAoErro::Ocupado) return;
            if (resposta == RespostaAoErro::Desiste) break;
            continue;
        }
        // Reached without an exception, but the quote may still have been turned down: Aprovado
        // and any other result get their own message and end as Cancelado.
        if (r != ResultadoFechamento::Gravado) {
            mensagem(r == ResultadoFechamento::Aprovado ? MensagemOrcamentoAprovado() : MensagemTotalDiferente(), 16);
            break;
        }
        // The code is taken from tentativa, the copy that was written, and not from dados.
        orcamento_.gravado(tentativa.codigo);
        retorno = Finalizado;
        break;
    }
    // Has to be set before unload(), or Form_Unload would find it empty and report Cancelado even
    // for a stored quote.
    orcamento_.Retorno = retorno;
    unload();
}
