/*
 * Shared machinery of the transport windows: opening tables with a retry, laying out buttons,
 * looking up codes and vehicles, checking before a save, and printing. Messages and the choices
 * made in other windows travel through the session, so an answer is read right after the call that
 * asked for it. Lookups leave the recordset on the row they found, and the code that fills the
 * boxes reads from that row. The vehicle box is wired once by ligaCaixaDeVeiculo, which stores the
 * controls and recordsets its handlers use; ligaCampos likewise stores the column table that the
 * save's number check walks.
 */
#include "transport/JanelaDeTransporte.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/AmountBox.h"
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
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ControlesDaJanela.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"
#include "transport/CamposDeTransporte.h"

#include <QApplication>
#include <algorithm>

// True means the window may go on, which with AbreQuandoUsada includes tables still waiting to be
// opened; false means the user gave up retrying. The openers capture the list's elements by
// reference, which holds because they run only inside this call.
bool JanelaDeTransporte::abreTabelas(std::initializer_list<Tabela> tabelas, NaAberturaOcupada ocupada) {
    std::vector<std::function<void()>> aberturas;
    for (const Tabela& t : tabelas)
        aberturas.emplace_back([&t] { Sessao().BancoDados.openTableOrDefer(t.rs, QString::fromUtf8(t.nome)); });
    // The parameters table counts too, though it is not in the list: a window that needs its
    // tables now is not ready while either is deferred.
    const auto adiada = [&] {
        return Sessao().TabelaParametros.opensWhenUsed() ||
               std::any_of(tabelas.begin(), tabelas.end(), [](const Tabela& t) { return t.rs.opensWhenUsed(); });
    };
    // There is no limit on attempts: the loop ends on a successful opening, an accepted deferral
    // or a refused retry. Each pass runs every opener again, not just the one that failed.
    for (;;) {
        try {
            AbreBancoDadosETabelas(aberturas);
            if (ocupada == NaAberturaOcupada::AbreQuandoUsada || !adiada()) return true;
            if (!tentaDeNovo(QStringLiteral("A tabela está em uso por outro usuário."))) return false;
        } catch (const db::Error& erro) {
            // A read of the opening met the held file: said once, as a held
            // table is, and the tables after it open when first used.
            if (ocupada == NaAberturaOcupada::AbreQuandoUsada && erro.heldByAnotherDesk()) {
                reportaErro(erro);
                return true;
            }
            if (!tentaDeNovo(erro.description())) return false;
        }
    }
}

// Any reply other than vbYes counts as giving up. The reply is read from the session at once,
// before another message can replace it.
bool JanelaDeTransporte::tentaDeNovo(const QString& porque) {
    mensagem(QStringLiteral("Atenção!!! Não foi possível abrir alguma tabela do banco de dados.\n") + porque +
                 QStringLiteral("\nDeseja tentar novamente?"),
             308);
    return Sessao().MsgResposta == ui::vbYes;
}

// Returns whether the tables opened. On false the window has already been told to unload, so a
// caller has to stop its own loading there.
bool JanelaDeTransporte::carrega(const std::function<bool()>& abreTabela, int alturaDoMenu) {
    bool aberta = false;
    {
        // The inner block ends the busy cursor before a failed load closes the window. The window
        // is centred whether or not the opening succeeded.
        const ui::BusyCursor ampulheta;
        aberta = abreTabela();
        centreOnScreen(0, alturaDoMenu);
    }
    if (!aberta) unload();
    return aberta;
}

// Lays the buttons in one centred row and stores each new button through the caller's entry.
// Buttons are 1440 twips wide at a step of 1560, leaving gaps of 120. The gap after the last
// button counts in the centring: three buttons in a 9000-twip window start at (9000 - 4680) / 2 =
// 2160, then 3720 and 5280, ending at 6720.
void JanelaDeTransporte::criaBotoes(std::initializer_list<Botao> botoes, int y) {
    const int largura = ui::widthTwips(*this);
    int x = (largura - int(botoes.size()) * 1560) / 2;
    for (const Botao& b : botoes) {
        b.botao = new ui::CommandButton(this);
        b.botao->setObjectName(QString::fromUtf8(b.nome));
        b.botao->setText(QString::fromUtf8(b.legenda));
        // An empty hint text means no hint; the pointer itself is dereferenced, so it must not be
        // null.
        if (*b.dica) ui::setHint(*b.botao, QString::fromUtf8(b.dica));
        ui::setGeometryTwips(*b.botao, x, y, 1440, 435);
        x += 1560;
        if (b.clique) connect(b.botao, &QPushButton::clicked, this, b.clique);
        // The close button is known by its object name alone. It unloads the window when the left
        // mouse button is released over it, in addition to whatever click handler its entry gives.
        if (b.botao->objectName() != QStringLiteral("CmdFechar")) continue;
        connect(&ui::MouseEvents::of(*b.botao), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton botao) {
            if (botao == Qt::LeftButton) unload();
        });
    }
}

// What the vehicle box says of a plate the fleet does not hold.
const QString VeiculoNaoCadastrado = QStringLiteral("Atenção!!! Este veículo não está cadastrado.");

ui::Label* JanelaDeTransporte::criaMensagem(int y, const QString& dicaJanela) { return MensagemEm(this, y, dicaJanela); }

// Leaves the recordset on the row found, for the caller to read. A database error is reported here
// and becomes SemResposta, so callers leave quietly on that answer and do not treat the code as
// unregistered.
Resposta JanelaDeTransporte::procura(db::Recordset& rs, const QString& indice, const QVariant& chave) {
    try {
        rs.setIndex(indice);
        rs.seek({chave});
        return rs.noMatch() ? Resposta::NaoEncontrado : Resposta::Encontrado;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return Resposta::SemResposta;
    }
}

// The second index is tried only after the first search has clearly found nothing. An unanswered
// search returns at once, which also keeps its error from being reported twice.
Resposta JanelaDeTransporte::procuraVeiculo(db::Recordset& veiculos, const QString& texto) {
    const Resposta pelaPlaca = procura(veiculos, QStringLiteral("Veiculo1"), texto);
    if (pelaPlaca != Resposta::NaoEncontrado) return pelaPlaca;
    return procura(veiculos, QStringLiteral("Veiculo3"), texto);
}

// A number box whose proposal a held file kept unread is not empty: the
// save takes its number.
bool JanelaDeTransporte::vazio(const QWidget* caixa) {
    // A date box shows its mask even when blank, so it is compared with its empty text. Any other
    // control is cast to QLineEdit without a check, so nothing but date boxes and line edits may
    // be passed.
    if (auto* data = qobject_cast<const ui::MaskEdBox*>(caixa)) return data->text() == data->emptyText();
    return FaltaPreencher(*static_cast<const QLineEdit*>(caixa));
}

// The message is handed over through the session fields, and the user's reply comes back in
// MsgResposta, where the next message may overwrite it.
void JanelaDeTransporte::mensagem(const QString& texto, int estilo, bool bipa) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    if (bipa) Beep();
    MostraMensagem();
}

bool JanelaDeTransporte::pergunta(const QString& texto) {
    mensagem(texto, 36);
    return Sessao().MsgResposta == ui::vbYes;
}

void JanelaDeTransporte::reportaErro(const db::Error& erro) {
    ContaErro(erro, {.bipa = true});
}

// The variable is emptied before the window opens, so closing it without choosing yields an empty
// string and not an earlier choice. It is emptied again afterwards so that the choice is used just
// once.
QString JanelaDeTransporte::escolheEm(const QString& janela, QString Session::*variavel) {
    Sessao().*variavel = QString();
    ui::showModalForm(janela);
    const QString escolha = Sessao().*variavel;
    Sessao().*variavel = QString();
    return escolha;
}

std::function<QStringList(const QString&)> JanelaDeTransporte::nomesQueComecam(const QString& tabela,
                                                                                const QString& campo) {
    // Table and field are captured by value because the returned function is kept by the box and
    // runs long after this call.
    return [tabela, campo](const QString& prefixo) {
        try {
            return NomesComPrefixo(Sessao().BancoDados, tabela, campo, prefixo);
        } catch (const db::Error&) {
            // A name that cannot be proposed is simply not proposed.
            return QStringList();
        }
    };
}

// Returns the date box that received a day, or null when none did. The key goes on to the base
// handler in every case, even when no listed date box has the focus.
ui::MaskEdBox* JanelaDeTransporte::teclaDeData(int& keyCode, Qt::KeyboardModifiers shift,
                                               std::initializer_list<ui::MaskEdBox*> datas) {
    // The focused box is noted before the base handler runs, because that handler receives the key
    // code by reference and may open another window.
    ui::MaskEdBox* data = nullptr;
    if (keyCode == ui::vbKeyF2)
        for (ui::MaskEdBox* d : datas)
            if (QApplication::focusWidget() == d) data = d;
    ui::Form::Form_KeyDown(keyCode, shift);
    // The calendar leaves the day chosen in it; without a choice the box keeps its text.
    if (!data || Sessao().DataSelecionada.isEmpty()) return nullptr;
    data->setText(Sessao().DataSelecionada);
    return data;
}

// True for Enter alone. Zeroing the code consumes the key, so the box does not process it further.
bool JanelaDeTransporte::enter(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return false;
    keyAscii = 0;
    return true;
}

CaixaDeRegistro& JanelaDeTransporte::caixaDeRegistro(const CaixaDeRegistro::Controles& controles,
                                                     ConfiguracaoCaixa configuracao, QWidget* proximo,
                                                     QWidget* portaoDoBotao) {
    // A width above zero marks a code box, which a typed letter is set to empty; width zero marks
    // a box that takes names.
    configuracao.letraEsvazia = configuracao.largura > 0;
    // Name boxes that can complete text get proper case and proposals from their own table. The
    // candidates must be set here, while the configuration is still whole: it is moved away below.
    if (configuracao.largura == 0)
        if (auto* nome = qobject_cast<ui::CompletingTextBox*>(controles.caixa)) {
            nome->setCaseMode(ui::TextBox::CaseMode::Proper);
            nome->setCandidates(nomesQueComecam(configuracao.tabela, configuracao.campo));
        }
    controles.caixa->setDiscardLeadingSpace(true);
    // The window owns each box through a unique_ptr, so the reference returned stays valid as the
    // vector grows.
    auto& caixa = *caixas_.emplace_back(std::make_unique<CaixaDeRegistro>(controles, std::move(configuracao)));
    caixa.proximas = {proximo};
    // Names the control that must be filled before the search button may work, or null when
    // nothing holds it back. Without a gate the button never waits.
    caixa.botaoEsperaPor = [portaoDoBotao]() -> QWidget* {
        return portaoDoBotao && vazio(portaoDoBotao) ? portaoDoBotao : nullptr;
    };
    caixa.liga();
    return caixa;
}

// The destination is kept as a bare pointer and must live as long as the box.
void JanelaDeTransporte::semEscolhaVaiPara(CaixaDeRegistro& caixa, QWidget* destino) {
    caixa.semEscolha = [destino] { destino->setFocus(); };
}

// Width 4 makes this a code box when it reaches caixaDeRegistro, so it gets no name completion.
ConfiguracaoCaixa JanelaDeTransporte::caixaDoMotorista(const QString& pergunta) {
    return {.tabela = QStringLiteral("Motorista"), .indice = QStringLiteral("Motorista1"), .campo = QStringLiteral("Nome"),
            .largura = 4, .pesquisa = QStringLiteral("PesquisaMotorista"),
            .variavel = &Session::CodigoSelecionadoMotorista, .cadastro = QStringLiteral("FrmMotorista"),
            .pergunta = pergunta, .recusa = QStringLiteral("Atenção!!! Este motorista não está cadastrado.")};
}

ConfiguracaoCaixa JanelaDeTransporte::caixaDoCliente(const char* pergunta, const char* recusa) {
    return {.tabela = QStringLiteral("Clientes"), .indice = QStringLiteral("Cliente1"), .campo = QStringLiteral("Nome"),
            .largura = 4, .pesquisa = QStringLiteral("PesquisaCliente"), .variavel = &Session::CodigoSelecionadoCliente,
            .cadastro = QStringLiteral("FrmCliente"), .pergunta = QString::fromUtf8(pergunta),
            .recusa = QString::fromUtf8(recusa)};
}

// No width is given, unlike the driver and the client: the default in ConfiguracaoCaixa stands.
ConfiguracaoCaixa JanelaDeTransporte::caixaDoLocal(const char* pergunta, const char* recusa) {
    return {.tabela = QStringLiteral("LocalEC"), .indice = QStringLiteral("Local2"), .campo = QStringLiteral("Descricao"),
            .pesquisa = QStringLiteral("PesquisaLocalEC"), .variavel = &Session::CodigoSelecionadoLocalEC,
            .cadastro = QStringLiteral("FrmLocalEC"), .pergunta = QString::fromUtf8(pergunta),
            .recusa = QString::fromUtf8(recusa)};
}

// A window that has no vehicle box leaves the pointer null, and no vehicle is demanded of it.
void JanelaDeTransporte::exigeVeiculoDaViagem() {
    if (veiculo_.caixa) exigeVeiculo(*veiculo_.veiculos, *veiculo_.caixa, *veiculo_.rotulo, VeiculoNaoCadastrado);
}

// The text is raised to upper case before the search, and the label is filled from the row the
// check stopped on. Only the plate's index is used here, not the second one procuraVeiculo falls
// back to.
void JanelaDeTransporte::exigeVeiculo(db::Recordset& veiculos, ui::TextBox& caixa, ui::Label& rotulo,
                                      const QString& aviso) {
    caixa.setText(caixa.text().toUpper());
    ExigeECompletaCadastrado(veiculos, QStringLiteral("Veiculo1"), caixa, 0, aviso,
                             [&] { rotulo.setText(veiculos[QStringLiteral("Caminhao")].toString()); });
}

void JanelaDeTransporte::ligaCampos(ColunasDoRegistro campos, std::initializer_list<QWidget*> depois) {
    // The table is moved into the member first, since the entry flow, the tab order and later
    // semNumero all work from campos_; the parameter is empty of use after this.
    campos_ = std::move(campos);
    ligaFluxoDeEntrada(*this, campos_);
    std::vector<QWidget*> ordem = ordemDeEntrada(campos_);
    ordem.insert(ordem.end(), depois);
    // A lookup button never takes the focus, and Qt ties no tab step to such a
    // control: the boxes on either side of it are tied to each other instead.
    std::erase_if(ordem, [](const QWidget* w) { return w->focusPolicy() == Qt::NoFocus; });
    ui::chainTabOrder(ordem);
}

bool JanelaDeTransporte::confereObrigatorios(std::initializer_list<Obrigatorio> obrigatorios) {
    // A code kept unread while another desk held the file is read first, its
    // rule applied as leaving its box applies it: the driver brings his
    // vehicle before the vehicle is asked for.
    if (!LeCodigosGuardadosEm(*this)) return false;
    // The list's order is the order of the complaints: the first box that fails is announced and
    // focused, and the rest are not looked at.
    for (const Obrigatorio& o : obrigatorios) {
        const auto* texto = qobject_cast<const ui::TextBox*>(o.caixa);
        // An entry may name a figure that counts as unfilled: with zero set to "0,00", a box whose
        // figure reads "0,00" is refused like an empty one. An empty text turns this off, and a
        // null pointer is not allowed.
        const bool zero = *o.zero && texto && ui::figureText(*texto) == QString::fromUtf8(o.zero);
        if (!vazio(o.caixa) && !zero) continue;
        mensagem(QString::fromUtf8(o.texto), 64, true);
        o.caixa->setFocus();
        return false;
    }
    // Malformed figures are looked for only once every required box is filled, so one save attempt
    // shows one message at most from these two checks.
    return !semNumero();
}

// A figure that is no number ("12.5" where the box's point is no comma, a
// word where a volume goes) would be stored as nothing: the save stops at
// the first box of the document's table that holds one, and says so there.
bool JanelaDeTransporte::semNumero() {
    for (const ColunaDoRegistro& c : campos_) {
        // Only money, rate and quantity columns are examined. The cast below relies on every such
        // column having a TextBox as its control.
        if (c.tipo != TipoColuna::Dinheiro && c.tipo != TipoColuna::Taxa && c.tipo != TipoColuna::Quantidade) continue;
        auto* caixa = static_cast<ui::TextBox*>(c.controle);
        if (!ui::holdsNoFigure(*caixa)) continue;
        mensagem(QStringLiteral("Atenção!!! Este campo não contém um número válido. Verifique!!!"), 64, true);
        caixa->setFocus();
        return true;
    }
    return false;
}

// Runs the drawing against a new print job. The job is ended only if drawing returns normally; any
// handled exception discards it, so no partial document is sent on as complete.
void JanelaDeTransporte::imprime(const QString& trabalho, const std::function<void(print::Printer&)>& desenha,
                                 const QString& impressoraRecusou) {
    const ui::BusyCursor ampulheta;
    print::Printer impressora(print::toSystemPrinter(trabalho));
    // The job is discarded before the message is shown. The full stop is added here, so reasons
    // are passed without one.
    const auto falha = [&](const QString& motivo) {
        impressora.killDoc();
        mensagem(QStringLiteral("ERRO: ") + motivo + u'.', 48);
    };
    try {
        desenha(impressora);
    } catch (const RecusaDoPrograma& recusa) {
        falha(recusa.mensagem());
        return;
    } catch (const db::Error& erro) {
        impressora.killDoc();
        ContaErro(erro, {.texto = QStringLiteral("ERRO: %1.")});
        return;
    }
    // A job the printer refuses at the end is discarded too, with the caller's own wording as the
    // reason.
    if (!impressora.endDoc()) falha(impressoraRecusou);
}

// ---- the vehicle box ---------------------------------------------------------------

void JanelaDeTransporte::ligaCaixaDeVeiculo(const CaixaDeVeiculo& veiculo) {
    // The structure is copied, but the controls and recordsets it points to are not: they must
    // outlive the window's use of the box.
    veiculo_ = veiculo;
    ui::TextBox* caixa = veiculo_.caixa;
    caixa->setCaseMode(ui::TextBox::CaseMode::Upper);
    caixa->setDiscardLeadingSpace(true);
    // Emptying the box by any route, typing or clear(), also removes the truck's name, so no name
    // is left beside a blank plate.
    connect(caixa, &QLineEdit::textChanged, this, [this] {
        if (veiculo_.caixa->text().isEmpty()) veiculo_.rotulo->clear();
    });
    connect(caixa, &ui::TextBox::keyPress, this, &JanelaDeTransporte::TxtVeiculo_KeyPress);
    connect(caixa, &ui::TextBox::lostFocus, this, &JanelaDeTransporte::TxtVeiculo_LostFocus);
    connect(veiculo_.botao, &ui::CommandButton::clicked, this, &JanelaDeTransporte::CmdPesquisaVeiculo_Click);
}

// The driver's usual vehicle fills an empty box only; one already entered is kept. Both texts come
// from the driver's row, without a search in the vehicle table.
void JanelaDeTransporte::veiculoDoMotorista(const CaixaDeRegistro& motorista) {
    if (!veiculo_.caixa->text().isEmpty()) return;
    veiculo_.caixa->setText(motorista.campoEncontrado(QStringLiteral("Veiculo")));
    veiculo_.rotulo->setText(motorista.campoEncontrado(QStringLiteral("DescVeiculo")));
}

// The vehicle found, by its registered plate, with its truck's name.
void JanelaDeTransporte::mostraVeiculo() {
    // Text found through the second index is replaced by the plate itself. An equal text is left
    // alone, which avoids rewriting the box on every check.
    const QString placa = (*veiculo_.veiculos)[QStringLiteral("Placa")].toString();
    if (veiculo_.caixa->text() != placa) veiculo_.caixa->setText(placa);
    veiculo_.rotulo->setText((*veiculo_.veiculos)[QStringLiteral("Caminhao")].toString());
}

// Enter on an empty box opens the search; on a filled one it looks the vehicle up and offers to
// register it if it is absent. The focus moves on only when a row was found.
void JanelaDeTransporte::TxtVeiculo_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) return;
    const CaixaDeVeiculo& v = veiculo_;
    if (v.caixa->text().isEmpty()) {
        const QString placa = escolheEm(QStringLiteral("PesquisaVeiculoT"), &Session::CodigoSelecionadoVeiculo);
        if (placa.isEmpty() || procura(*v.veiculos, QStringLiteral("Veiculo1"), placa) != Resposta::Encontrado) return;
        mostraVeiculo();
        v.proximo->setFocus();
        return;
    }
    const Resposta resposta = procuraVeiculo(*v.veiculos, v.caixa->text().toUpper());
    if (resposta == Resposta::Encontrado) {
        mostraVeiculo();
        // Leaving the box fires TxtVeiculo_LostFocus, which looks the plate up again and checks
        // the vehicle's balance; that is why no balance check is made here.
        v.proximo->setFocus();
        return;
    }
    // The error has already been shown, so the typed text stays for another try and registration
    // is not offered.
    if (resposta == Resposta::SemResposta) return;
    const bool cadastrar = pergunta(QStringLiteral("Atenção!!! Este veículo não está cadastrado. Deseja cadastrar?"));
    // The unknown plate is cleared whatever the reply. If the user declines, or registers nothing,
    // the box stays empty and keeps the focus.
    v.caixa->clear();
    if (!cadastrar) return;
    // The registration window returns its plate through the same session variable as the search,
    // and the plate is sought again so the recordset stands on the new row.
    const QString placa = escolheEm(QStringLiteral("FrmVeiculoT"), &Session::CodigoSelecionadoVeiculo);
    if (placa.isEmpty() || procura(*v.veiculos, QStringLiteral("Veiculo1"), placa) != Resposta::Encontrado) return;
    mostraVeiculo();
    v.proximo->setFocus();
}

// An empty box may be left freely. An unregistered vehicle is announced, cleared and the focus
// brought back, while a search that got no answer leaves the text and lets the user go on.
void JanelaDeTransporte::TxtVeiculo_LostFocus() {
    const CaixaDeVeiculo& v = veiculo_;
    if (v.caixa->text().isEmpty()) return;
    if (const Resposta resposta = procuraVeiculo(*v.veiculos, v.caixa->text().toUpper());
        resposta != Resposta::Encontrado) {
        if (resposta == Resposta::SemResposta) return;
        mensagem(VeiculoNaoCadastrado, 16);
        v.caixa->clear();
        v.caixa->setFocus();
        return;
    }
    mostraVeiculo();
    // The plate and its name are on screen before any warning.
    QApplication::processEvents();
    VerificaSaldoVeiculo(v.caixa->text(), *v.motoristas, *v.motorista, *v.descMotorista);
}

void JanelaDeTransporte::CmdPesquisaVeiculo_Click() {
    const CaixaDeVeiculo& v = veiculo_;
    // The gate box must be filled before the search opens; otherwise the focus is sent there.
    // Unlike the gate in caixaDeRegistro, this one is mandatory and may not be null.
    if (vazio(v.portaoDoBotao)) {
        v.portaoDoBotao->setFocus();
        return;
    }
    const QString placa = escolheEm(QStringLiteral("PesquisaVeiculoT"), &Session::CodigoSelecionadoVeiculo);
    // No choice, a plate not found and a failed read all end the same way, with the box unchanged
    // and focused.
    if (placa.isEmpty() || procura(*v.veiculos, QStringLiteral("Veiculo1"), placa) != Resposta::Encontrado) {
        v.caixa->setFocus();
        return;
    }
    mostraVeiculo();
    // From the vehicle box itself, leaving it checks the balance.
    if (!v.caixa->hasFocus()) VerificaSaldoVeiculo(v.caixa->text(), *v.motoristas, *v.motorista, *v.descMotorista);
    v.proximo->setFocus();
}
