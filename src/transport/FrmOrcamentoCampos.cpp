/*
 * Wires the quote's route, price, customer, company and responsible person boxes to registry
 * searches and to the price calculation. Enter mostly looks a value up and moves the focus on,
 * while the reformatting, the calculation and the name checks run as a box is left, so Tab and the
 * mouse reach them too. A search answers found, not found or unread, and an unread answer leaves
 * what was typed in place. A successful search leaves its table on the row found, and the handlers
 * read that row straight away, so no other search of the same table may come between. BaseCalculo,
 * SaldoLiquido and SugestaoCalculada carry the last price calculation from one price box to the
 * next.
 */
#include "transport/FrmOrcamento.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaLigada.h"
#include "registries/Numeracao.h"
#include "transport/CalculoOrcamento.h"

#include <QCoreApplication>

// The header of the quote as the user edits it: the route, the suggested
// price, the customer with its phone and addressee, the company and the
// responsible person.

namespace {

// The phone box's text while nothing is typed in its mask. aceitaCliente compares against it, so
// it must match the mask character for character.
const QString FoneVazio = QStringLiteral("(__)____-____");

bool digito(int k) { return k >= '0' && k <= '9'; }


// Text that does not parse as a number gives an empty string, so a box reformatted through it ends
// up empty rather than keeping the stray text.
QString formataValor(const QString& texto, int casas, bool agrupa = true) {
    const auto n = br::parseNumber(texto);
    return n ? br::formatNumber(*n, casas, agrupa) : QString();
}

}  // namespace

// ---- route ------------------------------------------------------------------

void FrmOrcamento::ligaRota() {
    const QString coleta = QStringLiteral("ATENÇÃO!!! Este local de coleta não está cadastrado. Deseja cadastrar?");
    const QString entrega = QStringLiteral("ATENÇÃO!!! Este local de entrega não está cadastrado. Deseja cadastrar?");
    // The question is captured by value because the handler runs long after this method's local
    // strings are gone.
    connect(TxtColeta, &ui::TextBox::keyPress, this, [this, coleta](int& k) {
        if (enter(k)) localEnter(*TxtColeta, TxtEntrega, coleta);
    });
    connect(TxtEntrega, &ui::TextBox::keyPress, this, [this, entrega](int& k) {
        if (enter(k)) localEnter(*TxtEntrega, TxtDistancia, entrega);
    });
    // The members own these checks, which keep a reference to their box for as long as they live.
    Coleta = conferePelaEscrita(*TxtColeta, coleta);
    Entrega = conferePelaEscrita(*TxtEntrega, entrega);
    // The key arrives by reference, and setting it to zero drops it: only digits and backspace go
    // through.
    connect(TxtDistancia, &ui::TextBox::keyPress, this, [](int& k) {
        if (!digito(k) && k != ui::vbKeyBack) k = 0;
    });
    // Clearing changes the text and so calls this handler again; the second clear finds an empty
    // box, changes nothing, and the chain stops there.
    connect(TxtDistancia, &QLineEdit::textChanged, this, [this] {
        if (ui::holdsNoFigure(*TxtDistancia)) TxtDistancia->clear();
    });
    connect(TxtDistancia, &ui::TextBox::lostFocus, this,
            [this] { TxtDistancia->setText(formataValor(ui::figureText(*TxtDistancia), 0)); });
}

// Enter in a place box takes one of three paths: an empty box opens the lookup, a registered place
// moves the focus on, and an unknown one is offered for registration. Whenever no place is
// settled, the focus stays where it is.
void FrmOrcamento::localEnter(ui::CompletingTextBox& local, QWidget* proximo, const QString& pergunta) {
    if (local.text().isEmpty()) {
        // The place picked is taken as it comes back, without a search; closing the lookup with no
        // choice leaves the box empty.
        local.setText(escolheEm(QStringLiteral("PesquisaLocalEC"), &Session::CodigoSelecionadoLocalEC));
        if (!local.text().isEmpty()) proximo->setFocus();
        return;
    }
    const Resposta resposta = procura(TabelaLocalEC, QStringLiteral("Local2"), local.text());
    if (resposta == Resposta::Encontrado) {
        proximo->setFocus();
        return;
    }
    // Unread, the code may well be stored: it stays, unjudged.
    if (resposta == Resposta::SemResposta) return;
    // CmdPergunta_Click shows whatever text the session holds, so the question has to be stored
    // first. The answer comes back through the session as well, in MsgResposta.
    Sessao().MsgTexto = pergunta;
    CmdPergunta_Click();
    // The unknown place goes whatever the answer was: after a "no" the box is left empty, after a
    // "yes" it takes what the registration window returns.
    local.clear();
    if (Sessao().MsgResposta != ui::vbYes) return;
    local.setText(escolheEm(QStringLiteral("FrmLocalEC"), &Session::CodigoSelecionadoLocalEC));
    // The registration window may return nothing or a place that cannot be found, so the table is
    // searched again before the focus moves. The empty test comes first and spares a search for no
    // text.
    if (!local.text().isEmpty() &&
        procura(TabelaLocalEC, QStringLiteral("Local2"), local.text()) == Resposta::Encontrado)
        proximo->setFocus();
}

// Leaving a place box by Tab or the mouse checks nothing, and Enter on a held
// file leaves the place unread: a place the clerk typed is sought by the
// write, which refuses one not registered in the words Enter's question
// begins with.
std::unique_ptr<ConferidaAoSair> FrmOrcamento::conferePelaEscrita(ui::CompletingTextBox& local,
                                                                  const QString& pergunta) {
    // Both rules below share this text, worked out once and copied into each; the box itself is
    // captured by reference and must outlive the returned object.
    const QString recusa = SemOfertaDeCadastro(pergunta);
    return std::make_unique<ConferidaAoSair>(
        local, ConferidaAoSair::Regra{
                   .aoSair =
                       [this, &local, recusa] {
                           // The search has three outcomes and so has the check. An unread table
                           // becomes NaoLida with no message, since nothing is known about the
                           // place; only a place known to be missing is refused aloud.
                           const Resposta resposta = procura(TabelaLocalEC, QStringLiteral("Local2"), local.text());
                           if (resposta == Resposta::SemResposta) return ConferidaAoSair::Conferencia::NaoLida;
                           if (resposta == Resposta::Encontrado) return ConferidaAoSair::Conferencia::Aceita;
                           mensagem(recusa, 16);
                           return ConferidaAoSair::Conferencia::Recusada;
                       },
                   .naEscrita =
                       [this, &local, recusa] {
                           // The refusal comes from ExigeCadastrado itself, which is why the value
                           // returned after it is an empty optional.
                           ExigeCadastrado(TabelaLocalEC, QStringLiteral("Local2"), {local.text()}, recusa);
                           return std::optional<CodigoNaoCadastrado>();
                       },
                   .escritaConfereODigitado = true});
}

// Asks the question the caller has already put in the session's MsgTexto; the caller then reads
// MsgResposta.
void FrmOrcamento::CmdPergunta_Click() {
    Sessao().MsgEstilo = 36;
    Beep();
    MostraMensagem();
}

// ---- suggested price --------------------------------------------------------

void FrmOrcamento::ligaPreco() {
    // The company freight waits for both places, the delivery first.
    portao(TxtFreteEmpresa, [this]() -> QWidget* {
        // The function names the box that must be filled first, or null when the freight may be
        // entered. With both places empty the focus goes to the delivery; with only the pickup
        // empty, to the pickup.
        if (TxtEntrega->text().isEmpty()) return TxtEntrega;
        return TxtColeta->text().isEmpty() ? TxtColeta : nullptr;
    });
    struct Preco {
        ui::TextBox* caixa;
        QWidget* proximo;
        // Enter in an empty box writes 0,00 before moving on. Boxes without this mark get the same
        // text from sugestaoSaiu when they are left.
        bool vazioEmEnter;
    };
    // The rows form the Enter chain: freight, toll, ICMS, margin, suggested price, then the first
    // item box. A new price box needs its own row and the row before it pointed at it.
    const Preco precos[] = {
        {TxtFreteEmpresa, TxtPedagio, true},
        {TxtPedagio, TxtIcms, false},
        {TxtIcms, TxtMargemLucro, false},
        {TxtMargemLucro, TxtSugestao, false},
        {TxtSugestao, TxtServico, true},
    };
    // Digits and one decimal comma, the point key the comma's too unless it
    // groups three digits; the margin is a percentage, the others amounts.
    const ui::AmountTyping digitos{ui::AmountTyping::Keys::DigitsOnly, true, true};
    for (const Preco& p : precos) {
        ui::TextBox* caixa = p.caixa;
        if (caixa == TxtMargemLucro)
            ui::typeAsNumber(*caixa, digitos, ui::NumberLayout{2, false});
        else
            ui::makeAmountBox(*caixa, digitos);
        // The row is captured by value, because the array it comes from ends with this method.
        connect(caixa, &ui::TextBox::keyPress, this, [caixa, p](int& k) {
            if (!enter(k)) return;
            if (p.vazioEmEnter && caixa->text().isEmpty()) caixa->setText(QStringLiteral("0,00"));
            // Moving the focus makes the box lose it, and the lostFocus handlers below do the
            // calculation, so nothing is calculated here.
            p.proximo->setFocus();
        });
    }
    // The subtotal is the items at this freight: the totals follow every change of it.
    connect(TxtFreteEmpresa, &QLineEdit::textChanged, this, [this] {
        // While the program itself is filling the boxes the totals are left alone.
        if (!escrevendo_) AtualizaTotais();
    });
    // Leaving the freight only tidies its text. The suggestion follows when the toll, the ICMS or
    // the margin is left, and the toll is where Enter leads next.
    connect(TxtFreteEmpresa, &ui::TextBox::lostFocus, this,
            [this] { sugestaoSaiu(*TxtFreteEmpresa, QStringLiteral("###,##0.00")); });
    // The order matters: the box is formatted, the calculation reads it, and the message shows a
    // result that calculation has just stored. The toll shows the calculation base, the ICMS the
    // net balance and the margin the suggested price.
    connect(TxtPedagio, &ui::TextBox::lostFocus, this, [this] {
        sugestaoSaiu(*TxtPedagio, QStringLiteral("###,##0.00"));
        CalculaSugestao();
        mostraSaldo(BaseCalculo);
    });
    connect(TxtIcms, &ui::TextBox::lostFocus, this, [this] {
        sugestaoSaiu(*TxtIcms, QStringLiteral("###,##0.00"));
        CalculaSugestao();
        mostraSaldo(SaldoLiquido);
    });
    connect(TxtMargemLucro, &ui::TextBox::lostFocus, this, [this] {
        sugestaoSaiu(*TxtMargemLucro, QStringLiteral("##0.00"));
        CalculaSugestao();
        mostraSaldo(TextoDaSugestao(SugestaoCalculada));
    });
    // This box works the other way round: the price typed gives the margin. It lasts until the
    // toll, the ICMS or the margin is left again, since each of those writes a fresh suggestion
    // over it.
    connect(TxtSugestao, &ui::TextBox::lostFocus, this, [this] {
        sugestaoSaiu(*TxtSugestao, QStringLiteral("###,##0.00"));
        CalculaMargem();
    });
}

// An empty box becomes 0,00, so the calculation that follows has a figure to read.
void FrmOrcamento::sugestaoSaiu(ui::TextBox& caixa, const QString& formato) {
    caixa.setText(caixa.text().isEmpty() ? QStringLiteral("0,00") : FormataCampo(ui::figureText(caixa), formato));
}

void FrmOrcamento::mostraSaldo(const QString& valor) {
    // An informative box of the program's own, not one of the office's messages.
    ui::Desktop::current().messageBox(QStringLiteral("Saldo Liquido..: ") + valor, 0,
                                      QCoreApplication::applicationName());
}

void FrmOrcamento::CalculaSugestao() {
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no arguments.
    const ValoresDaSugestao v = ::CalculaSugestao(ui::figureText(*TxtFreteEmpresa), ui::figureText(*TxtPedagio),
                                                  ui::figureText(*TxtIcms), ui::figureText(*TxtMargemLucro));
    // These outlast the call: mostraSaldo shows them, and CalculaMargem starts from SaldoLiquido.
    BaseCalculo = v.BaseCalculo;
    SaldoLiquido = v.SaldoLiquido;
    SugestaoCalculada = v.SugestaoCalculada;
    TxtSugestao->setText(v.Sugestao);
}

// Uses the net balance of the last CalculaSugestao instead of working it out again. When no margin
// can be given the box keeps its text. Writing the box is not leaving it, so this does not set off
// a new suggestion.
void FrmOrcamento::CalculaMargem() {
    if (const auto margem = ::CalculaMargem(SaldoLiquido, ui::figureText(*TxtSugestao))) TxtMargemLucro->setText(*margem);
}

// ---- customer, phone and addressee ------------------------------------------

// The customer, the company and the responsible person are code boxes of
// their registries. The customer's lookup button is the window's own: a
// customer picked there goes through the city check before the focus moves.
void FrmOrcamento::criaCaixasDeRegistro() {
    Cliente = CaixaLigada({.caixa = TxtCliente, .nome = TxtDescCliente},
                          {.tabela = QStringLiteral("Clientes"), .indice = QStringLiteral("Cliente1"),
                           .campo = QStringLiteral("Nome"), .largura = 4,
                           .pesquisa = QStringLiteral("PesquisaCliente"),
                           .variavel = &Session::CodigoSelecionadoCliente, .cadastro = QStringLiteral("FrmCliente"),
                           .pergunta = QStringLiteral("Atenção!!! Este cliente não está cadastrado. Deseja cadastrar?"),
                           .recusa = QStringLiteral("Atenção!!! Este cliente não está cadastrado")},
                          nullptr, {TxtEmpresa});
    // Leaving the code empty leads to the name box, where the customer can be sought by name
    // instead.
    Cliente->vaziaVaiPara = TxtDescCliente;
    // Registered on the spot, the customer is checked for its city as the box is left.
    Cliente->cadastradoFica = true;
    // A code found is not yet accepted: aceitaCliente may still empty the box when the customer's
    // record is incomplete.
    Cliente->aoEncontrar = [this] { aceitaCliente(); };

    Empresa = CaixaLigada({.caixa = TxtEmpresa, .descricao = LblDescEmpresa, .botao = CmdEmpresa},
                          {.tabela = QStringLiteral("Empresa"), .indice = QStringLiteral("Empresa1"),
                           .campo = QStringLiteral("Abreviacao"), .largura = 3,
                           .pesquisa = QStringLiteral("PesquisaEmpresa"),
                           .variavel = &Session::CodigoSelecionadoEmpresa, .cadastro = QStringLiteral("FrmEmpresa"),
                           .pergunta = QStringLiteral("Atenção!!! Esta empresa não está cadastrada. Deseja cadastrar?"),
                           .recusa = QStringLiteral("Atenção!!! Esta empresa não está cadastrada.")},
                          nullptr, {TxtAC});

    // No responsible person is registered from the worksheet; a letter typed empties the code.
    Responsavel = CaixaLigada({.caixa = TxtAutoriza, .botao = CmdAutoriza, .nome = TxtDescAutoriza},
                              {.tabela = QStringLiteral("Autorizacao"), .indice = QStringLiteral("Autorizacao1"),
                               .campo = QStringLiteral("Nome"), .largura = 3,
                               .pesquisa = QStringLiteral("PesquisaAutorizador"),
                               .variavel = &Session::CodigoSelecionadoAutorizador,
                               .recusa = QStringLiteral("Atenção!!! Este responsável não está cadastrado."),
                               .bipaNaRecusa = true, .letraEsvazia = true},
                              nullptr, {TxtColeta});
    Responsavel->vaziaVaiPara = TxtDescAutoriza;
    // The lookup button sends the user back to the customer while no customer code is entered;
    // null lets it open.
    Responsavel->botaoEsperaPor = [this]() -> QWidget* { return TxtCliente->text().isEmpty() ? TxtCliente : nullptr; };
}

void FrmOrcamento::ligaCliente() {
    // Every change of the code marks the quote changed, the program's too.
    connect(TxtCliente, &QLineEdit::textChanged, this, [this] { Alterado = true; });
    // Wiping the name wipes the code, so the quote does not keep a customer whose name is gone.
    // Other methods rely on this when they clear only the name.
    connect(TxtDescCliente, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty()) TxtCliente->clear();
    });

    TxtAC->setCaseMode(ui::TextBox::CaseMode::Proper);
}

// Seeks by code, with the same width the code box uses. When found, TabelaClientes stands on that
// customer for the caller to read.
Resposta FrmOrcamento::procuraCliente(const QString& codigo) {
    return procura(TabelaClientes, QStringLiteral("Cliente1"), CodigoDigitado(codigo, 4));
}

// Goes round until the record is complete, the user declines to complete it, the code box is
// empty, or the search no longer finds or reads the customer.
Resposta FrmOrcamento::VerificaCadastroCliente() {
    Resposta resposta = procuraCliente(CodigoDaCaixa(*TxtCliente));
    while (resposta == Resposta::Encontrado) {
        const db::Field cidade = TabelaClientes["Cidade"];
        // An empty city or a lone "." counts as incomplete and brings up the question; a null city
        // does not.
        const bool incompleto = !cidade.isNull() && (cidade.toString().isEmpty() || cidade.toString() == ".");
        if (!incompleto) return Resposta::Encontrado;
        mensagem(QStringLiteral("Atenção!!!\r\rO cadastro deste cliente está incompleto. Atualize-o e preencha no "
                                "mínimo os campos referente ao endereço e a cidade.\r\rDeseja atualizar os dados "
                                "deste cliente agora?"),
                 20);
        // Declining counts as not found, which makes aceitaCliente empty the code box.
        if (Sessao().MsgResposta != ui::vbYes) return Resposta::NaoEncontrado;
        Sessao().CodigoSelecionadoCliente.clear();
        ui::showModalForm(QStringLiteral("FrmCliente"));
        if (TxtCliente->text().isEmpty()) return Resposta::NaoEncontrado;
        // The row is sought again so that the next pass judges the data as the registration window
        // left it.
        resposta = procuraCliente(CodigoDaCaixa(*TxtCliente));
    }
    return resposta;
}

// The last step for a customer reached by code, by name or by the lookup button: it checks the
// record and then fills in the phone.
void FrmOrcamento::aceitaCliente() {
    const Resposta resposta = VerificaCadastroCliente();
    // Unread, the customer may well be stored and complete: it stays, unjudged.
    if (resposta == Resposta::SemResposta) return;
    if (resposta == Resposta::NaoEncontrado) {
        TxtCliente->clear();
        TxtCliente->setFocus();
        return;
    }
    // Only an untouched phone box is filled, so a number already typed is kept. The table still
    // stands on the customer that VerificaCadastroCliente found.
    if (TxtTelefone->text() == FoneVazio) TxtTelefone->setText(AplicaMascara(TabelaClientes["Telefone"].value(), 2));
}

// A customer chosen in the lookup or just registered fills code and name.
void FrmOrcamento::mostraClienteEscolhido(const QString& codigo) {
    // Closing the lookup without a choice gives an empty code, and then both boxes stay as they
    // were, as they do when the customer is not found or not read. The city check is not made here
    // but in aceitaCliente.
    if (codigo.isEmpty() || procuraCliente(codigo) != Resposta::Encontrado) return;
    TxtCliente->setText(CodigoDigitado(codigo, 4));
    TxtDescCliente->setText(TabelaClientes["Nome"].toString());
    TxtEmpresa->setFocus();
}

void FrmOrcamento::TxtDescCliente_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) return;
    if (TxtDescCliente->text().isEmpty()) {
        mostraClienteEscolhido(escolheEm(QStringLiteral("PesquisaCliente"), &Session::CodigoSelecionadoCliente));
        return;
    }
    // Cliente2 seeks by name where Cliente1 seeks by code, so the code has to be taken from the
    // row found.
    const Resposta resposta = procura(TabelaClientes, QStringLiteral("Cliente2"), TxtDescCliente->text());
    if (resposta == Resposta::Encontrado) {
        TxtCliente->setText(CodigoDigitado(TabelaClientes["Codigo"].toString(), 4));
        TxtEmpresa->setFocus();
        return;
    }
    // Unread, the code may well be stored: it stays, unjudged.
    if (resposta == Resposta::SemResposta) return;
    const bool cadastra =
        pergunta(QStringLiteral("Atenção!!! Não existe cliente cadastrado com este nome. Deseja cadastrar?"));
    // The answer is already kept in cadastra, so the name can go in either case; the code goes
    // with it through the handler in ligaCliente.
    TxtDescCliente->clear();
    if (cadastra) mostraClienteEscolhido(escolheEm(QStringLiteral("FrmCliente"), &Session::CodigoSelecionadoCliente));
}

// Repeats the search Enter makes, since Tab and the mouse skip that one. Here an unknown name is
// refused without an offer to register it, and the focus returns to the box.
void FrmOrcamento::TxtDescCliente_LostFocus() {
    if (TxtDescCliente->text().isEmpty()) return;
    if (const Resposta resposta = procura(TabelaClientes, QStringLiteral("Cliente2"), TxtDescCliente->text());
        resposta != Resposta::Encontrado) {
        if (resposta == Resposta::SemResposta) return;
        mensagem(QStringLiteral("Atenção!!! Não existe cliente cadastrado com este nome."), 16);
        TxtDescCliente->clear();
        TxtDescCliente->setFocus();
        return;
    }
    // The code must be in its box before aceitaCliente runs, because the check reads the customer
    // from there.
    TxtCliente->setText(CodigoDigitado(TabelaClientes["Codigo"].toString(), 4));
    aceitaCliente();
}

void FrmOrcamento::CmdCliente_Click() {
    const QString codigo = Cliente->pesquisa();
    if (codigo.isEmpty()) {
        TxtDescCliente->setFocus();
        return;
    }
    // A customer not found or not read goes straight on to the company, without the city check.
    if (Cliente->mostra(Cliente->completa(codigo)) != Resposta::Encontrado) {
        TxtEmpresa->setFocus();
        return;
    }
    aceitaCliente();
    // After a refusal aceitaCliente has emptied the code and put the focus on it; this test keeps
    // the focus there.
    if (!TxtCliente->text().isEmpty()) TxtEmpresa->setFocus();
}

// ---- company and responsible person -----------------------------------------

void FrmOrcamento::ligaEmpresaEResponsavel() {
    // A change of the responsible person marks the quote changed; one of the company does not.
    connect(TxtAutoriza, &QLineEdit::textChanged, this, [this] { Alterado = true; });
    // Clearing the code also fires the handler above, so wiping the name marks the quote changed.
    connect(TxtDescAutoriza, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty()) TxtAutoriza->clear();
    });
}

void FrmOrcamento::TxtDescAutoriza_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) return;
    if (TxtDescAutoriza->text().isEmpty()) {
        const QString codigo =
            escolheEm(QStringLiteral("PesquisaAutorizador"), &Session::CodigoSelecionadoAutorizador);
        // No choice, an unknown code and an unread table all end the same way: both boxes keep
        // their text and the focus stays.
        if (codigo.isEmpty() ||
            procura(TabelaAutorizacao, QStringLiteral("Autorizacao1"), CodigoDigitado(codigo, 3)) != Resposta::Encontrado)
            return;
        TxtAutoriza->setText(CodigoDigitado(codigo, 3));
        TxtDescAutoriza->setText(TabelaAutorizacao["Nome"].toString());
        TxtColeta->setFocus();
        return;
    }
    // Autorizacao2 seeks by name and Autorizacao1 by code, as with the two customer indexes.
    const Resposta resposta = procura(TabelaAutorizacao, QStringLiteral("Autorizacao2"), TxtDescAutoriza->text());
    if (resposta == Resposta::Encontrado) {
        TxtAutoriza->setText(CodigoDigitado(TabelaAutorizacao["Codigo"].toString(), 3));
        TxtColeta->setFocus();
        return;
    }
    // Unread, the code may well be stored: it stays, unjudged.
    if (resposta == Resposta::SemResposta) return;
    mensagem(QStringLiteral("Atenção!!! Não existe responsável cadastrado com este nome."), 16);
    // Clearing the name empties the code too, and the focus stays here for another try.
    TxtDescAutoriza->clear();
}

void FrmOrcamento::TxtDescAutoriza_LostFocus() {
    if (TxtDescAutoriza->text().isEmpty()) return;
    if (const Resposta resposta = procura(TabelaAutorizacao, QStringLiteral("Autorizacao2"), TxtDescAutoriza->text());
        resposta != Resposta::Encontrado) {
        if (resposta == Resposta::SemResposta) return;
        mensagem(QStringLiteral("Atenção!!! Não existe responsável cadastrado com este nome."), 16);
        TxtDescAutoriza->clear();
        TxtDescAutoriza->setFocus();
        return;
    }
    // The code is taken again from the name on leaving, so a name typed over an earlier one
    // replaces that person's code.
    TxtAutoriza->setText(CodigoDigitado(TabelaAutorizacao["Codigo"].toString(), 3));
}
