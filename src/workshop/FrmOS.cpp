#include "workshop/FrmOS.h"

#include "core/BancoDados.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OneAction.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "receivables/FrmObservacao.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ControlesDaJanela.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"
#include "shell/VisRelatorio.h"
#include "workshop/Avisos.h"
#include "workshop/FrmFechaOS.h"

#include <QApplication>
#include <QPlainTextEdit>

namespace {

constexpr int Largura = 15600;
constexpr int Altura = 8400;

}  // namespace

FrmOS::FrmOS(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmOS"));
    setWindowTitle(QStringLiteral("Ordem de Serviço"));
    setFixedSize(ui::twipsToPixels(Largura), ui::twipsToPixels(Altura));
    criaComandos();
    cabecalho->liga(*this);
    grade->liga(*this);
    totais->liga(*this);
    ui::chainTabOrder(ordemDeEntrada(colunas()));
    ui::connectHandlersByName(*this);
    // No one box proposes the number: leaving any box of the window reads it.
    aoDeixarUmaCaixa_ = PropoeAoDeixarUmaCaixa(*this, [this] { mostraNumeroNaoLido(); });
}

// The boxes lose the focus as the window's parts are taken down: the
// window no longer hears it.
FrmOS::~FrmOS() { disconnect(aoDeixarUmaCaixa_); }

// ---- layout ---------------------------------------------------------------------------------------

void FrmOS::criaComandos() {
    const int y = Altura - 1020;
    struct Comando {
        ui::CommandButton** botao;
        const char* nome;
        const char* legenda;
        const char* dica;
    };
    const Comando comandos[] = {
        {&CmdExcluirItem, "CmdExcluirItem", "&Excluir Item", nullptr},
        {&CmdAcrescimo, "CmdAcrescimo", "&Acréscimo", nullptr},
        {&CmdDesconto, "CmdDesconto", "&Desconto", nullptr},
        {&CmdGravar, "CmdGravar", "&Gravar", "Grava a ordem de serviço iniciada."},
        {&CmdAlterar, "CmdAlterar", "&Alterar", "Grava as alterações realizadas na ordem de serviço."},
        {&CmdExcluir, "CmdExcluir", "&Excluir", "Excluir a ordem de serviço em aberto."},
        {&CmdFinalizar, "CmdFinalizar", "&Finalizar", "Inicia a finalização da ordem de serviço."},
        {&cmdImprimir, "cmdImprimir", "&Imprimir", "Imprime a ordem de serviço atual."},
        {&CmdLimpar, "CmdLimpar", "&Limpar", "Limpa os campos gradativamente."},
        {&CmdFechar, "CmdFechar", "Fechar", "Fecha a janela atual."},
    };
    int x = 120;
    for (const Comando& c : comandos) {
        *c.botao = BotaoEm(this, c.nome, QString::fromUtf8(c.legenda), x, y, 1450,
                           c.dica ? QString::fromUtf8(c.dica) : QString());
        x += 1535;
    }
    CmdSelecionar = BotaoEm(this, "CmdSelecionar", QStringLiteral("F9"), 10500, 1380, 700);
    CmdObservacao = BotaoEm(this, "CmdObservacao", QStringLiteral("&Observações"), 11280, 1380, 2000);
    CmdAcessorios = BotaoEm(this, "CmdAcessorios", QStringLiteral("A&cessórios"), 13360, 1380, 2000);
    Mensagem = MensagemEm(this, Altura - 480, QStringLiteral("Tela para Ordem de Serviço."));
    connect(&ui::MouseEvents::of(*CmdExcluirItem), &ui::MouseEvents::mouseMove, Mensagem, [this] {
        Mensagem->setText(QStringLiteral("Clique aqui para excluir o ") + grade->palavraDoTipo() +
                          QStringLiteral(" selecionado."));
    });

    connect(CmdAcrescimo, &QPushButton::clicked, totais, [this] { totais->CmdAjuste_Click(false); });
    connect(CmdDesconto, &QPushButton::clicked, totais, [this] { totais->CmdAjuste_Click(true); });
    LigaFechar(*this, *CmdFechar, *Mensagem);
}

// ---- what the parts ask of the window ------------------------------------------------------------

QWidget* FrmOS::aposVendedor() const { return grade->CmdIncluirProduto; }

void FrmOS::ordemAlterada() { Alterado = true; }

bool FrmOS::pedeVendedor() {
    if (!cabecalho->TxtVendedor->text().isEmpty()) return false;
    cabecalho->TxtVendedor->setFocus();
    return true;
}

QWidget* FrmOS::antesDoMecanico() const { return cabecalho->TxtCliente; }

ui::Label* FrmOS::mensagem() const { return Mensagem; }

bool FrmOS::totalAjustado() const { return totais->ajustado(); }

void FrmOS::itemIncluido() {
    totais->zeraAjustes();
    somaDeNovo();
}

// The stored order still holds the item until it is saved.
void FrmOS::itemExcluido() { somaDeNovo(); }

void FrmOS::ajusteMudou() { somaDeNovo(); }

void FrmOS::somaDeNovo() {
    CalcularTotais();
    Alterado = true;
}

// A finished order has no closing to go to.
QWidget* FrmOS::aposAjuste() const { return CmdFinalizar->isEnabled() ? CmdFinalizar : CmdLimpar; }

// A total box hands the focus on to where the user can do something.
QWidget* FrmOS::aposTotal() const {
    if (grade->incluindoItem()) return grade->TxtProduto;
    if (!cabecalho->TxtVendedor->text().isEmpty() && grade->CmdIncluirProduto->isEnabled())
        return grade->CmdIncluirProduto;
    if (cabecalho->TxtVendedor->isEnabled()) return cabecalho->TxtVendedor;
    return CmdLimpar;
}

// Every control in the order Tab goes through them. The header's boxes and
// the include commands lock with a finished order; the rest stay as they are.
ColunasDoRegistro FrmOS::colunas() const {
    const auto comando = [](QWidget* botao) { return colunaDe::botao(botao).aberta(); };
    ColunasDoRegistro todas = cabecalho->colunas();
    const auto junta = [&todas](const ColunasDoRegistro& parte) { todas.insert(todas.end(), parte.begin(), parte.end()); };
    junta(grade->colunas());
    for (QWidget* botao : std::initializer_list<QWidget*>{CmdAcrescimo, CmdDesconto, CmdGravar, CmdAlterar, CmdExcluir,
                                                         CmdFinalizar, cmdImprimir, CmdLimpar, CmdFechar, CmdExcluirItem})
        todas.push_back(comando(botao));
    junta(totais->colunas());
    junta(cabecalho->colunasDaData());
    junta(totais->colunasDoAjuste());
    for (QWidget* botao : std::initializer_list<QWidget*>{CmdSelecionar, CmdObservacao, CmdAcessorios})
        todas.push_back(comando(botao));
    junta(grade->colunasDoMecanico());
    return todas;
}

// ---- loading and closing ----------------------------------------------------------------------------

void FrmOS::Form_Load() {
    const ui::BusyCursor ampulheta;
    try {
        AbreBancoDadosETabelas({[this] { cabecalho->abre(); }, [this] { grade->abre(); }});
    } catch (const db::Error& erro) {
        // The boxes open their tables again on their first search.
        falhaDoBanco(erro);
    }
    centreOnScreen(0, 210);
    LimpaCampos(false);
}

void FrmOS::Form_Unload(bool& cancel) {
    if (ConfirmaCancelamento(Alterado)) return;
    cancel = true;
    focoNaOrdem();
}

void FrmOS::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        // What is open inside a part closes before the window does.
        if (!totais->fechaComEscape() && !grade->fechaComEscape()) unload();
        return;
    }
    if (shift == Qt::NoModifier && keyCode == ui::vbKeyF9) {
        keyCode = 0;
        CmdSelecionar_Click();
        return;
    }
    if (cabecalho->teclaDeFuncao(keyCode, shift)) {
        keyCode = 0;
        return;
    }
    ui::Form::Form_KeyDown(keyCode, shift);
}

// ---- shared helpers ---------------------------------------------------------------------------------

int FrmOS::avisa(const QString& texto, int estilo, bool bipa) { return Avisa(texto, estilo, bipa); }

void FrmOS::falhaDoBanco(const db::Error& erro) { ContaErro(erro, {.bipa = true}); }

// Where several commands leave the focus when they are done.
void FrmOS::focoDeDescanso() {
    if (grade->incluindoItem() && grade->TxtProduto->isEnabled()) {
        grade->TxtProduto->setFocus();
    } else if (cabecalho->TxtVendedor->text().isEmpty() && cabecalho->TxtVendedor->isEnabled()) {
        cabecalho->TxtVendedor->setFocus();
    } else if (grade->CmdIncluirProduto->isEnabled()) {
        grade->CmdIncluirProduto->setFocus();
    } else {
        // A finished order holds the include commands disabled.
        CmdLimpar->setFocus();
    }
}

void FrmOS::focoNaOrdem() {
    (cabecalho->TxtVendedor->text().isEmpty() ? static_cast<QWidget*>(cabecalho->TxtVendedor)
                                              : grade->CmdIncluirProduto)
        ->setFocus();
}

// After the text editors: the first of save, change and clear that is enabled.
void FrmOS::focoAposTexto() {
    if (CmdGravar->isEnabled()) CmdGravar->setFocus();
    else if (CmdAlterar->isEnabled()) CmdAlterar->setFocus();
    else CmdLimpar->setFocus();
}

// ---- instalment slots -------------------------------------------------------------------------------

Currency FrmOS::Valor(int parcela) const {
    return parcela >= 1 && parcela <= 12 ? valores_[std::size_t(parcela - 1)] : Currency();
}

void FrmOS::setValor(int parcela, const Currency& valor) {
    if (parcela >= 1 && parcela <= 12) valores_[std::size_t(parcela - 1)] = valor;
}

QDate FrmOS::Vencimento(int parcela) const {
    return parcela >= 1 && parcela <= 12 ? vencimentos_[std::size_t(parcela - 1)] : QDate(1899, 12, 30);
}

void FrmOS::setVencimento(int parcela, const QDate& vencimento) {
    if (parcela >= 1 && parcela <= 12) vencimentos_[std::size_t(parcela - 1)] = vencimento;
}

// ---- the order --------------------------------------------------------------------------------------

void FrmOS::CalcularTotais() {
    const bool algum = !grade->itens().empty();
    CmdAcrescimo->setEnabled(algum);
    CmdDesconto->setEnabled(algum);
    totais->mostra(CalculaTotais(PreencheOrdem()), algum);
}

int FrmOS::gCodigo() {
    LeProximoCodigo(
        proximaOrdem_, [] { return ProximoCodigoOS(Sessao().BancoDados); },
        [this](const db::Error& erro) { falhaDoBanco(erro); });
    return int(proximaOrdem_);
}

void FrmOS::mostraNumeroNaoLido() {
    if (proximaOrdem_ != SemProposta || !cabecalho->LblCodigo->text().isEmpty()) return;
    cabecalho->LblCodigo->setText(CodigoDaProposta(gCodigo(), 6));
}

OrdemDeServico FrmOS::PreencheOrdem() const {
    OrdemDeServico o;
    cabecalho->preenche(o);
    totais->preenche(o);
    o.observacao = TextoObservacao;
    o.acessorios = TextoAcessorios;
    o.itens = grade->itens();
    o.retrato = retrato_;
    return o;
}

// ---- showing and clearing ----------------------------------------------------------------------------

void FrmOS::MostraDados(const OrdemGravada& gravada) {
    const OrdemDeServico& o = gravada.ordem;
    // Nothing of what was on screen passes into the order shown.
    totais->fechaAjuste();
    grade->fechaEntrada();
    FormaPagamento.clear();
    cabecalho->mostra(o);
    // What the window wrote itself is no change of the user's: a customer
    // refused now clears the window without asking.
    Alterado = false;
    if (!cabecalho->VerificaCadastroCliente() || cabecalho->ClienteBloqueado(CodigoDaCaixa(*cabecalho->TxtCliente))) {
        LimpaCampos();
        return;
    }
    TextoObservacao = o.observacao;
    TextoAcessorios = o.acessorios;
    retrato_ = o.retrato;
    // The order's own adjustments come back before its items are summed.
    totais->mostraAjustes(o);
    grade->mostraItens(o.itens);
    CalcularTotais();
    const bool aberta = !gravada.finalizada;
    AtivaCampos(aberta);
    CmdGravar->setEnabled(false);
    CmdAlterar->setEnabled(aberta);
    CmdExcluir->setEnabled(aberta);
    CmdFinalizar->setEnabled(aberta);
    cmdImprimir->setEnabled(true);
    if (!aberta) CmdLimpar->setFocus();
    Alterado = false;
}

bool FrmOS::LimpaCampos(bool foco) {
    if (!ConfirmaCancelamento(Alterado)) return false;
    const QString codigo = CodigoDaProposta(gCodigo(), 6);
    limpaColunas(colunas());
    // A new order is offered the next number and today's date.
    cabecalho->LblCodigo->setText(codigo);
    cabecalho->TxtData->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    AtivaCampos(true);
    grade->esvazia();
    CalcularTotais();
    FormaPagamento.clear();
    TextoObservacao.clear();
    TextoAcessorios.clear();
    retrato_.clear();
    cabecalho->LimiteVenda = Currency();
    Alterado = false;
    CmdGravar->setEnabled(true);
    CmdAlterar->setEnabled(false);
    CmdExcluir->setEnabled(false);
    CmdFinalizar->setEnabled(true);
    cmdImprimir->setEnabled(false);
    if (foco) cabecalho->TxtVeiculo->setFocus();
    return true;
}

void FrmOS::NovaOrdem() {
    Alterado = false;
    LimpaCampos();
}

void FrmOS::AtivaCampos(bool ativa) {
    if (cabecalho->TxtCliente->isEnabled() == ativa) return;
    cabecalho->ativaLegendas(ativa);
    travaColunas(colunas(), !ativa);
}

// ---- saving --------------------------------------------------------------------------------------------

void FrmOS::CmdGravar_Click() {
    if (!CmdGravar->isEnabled()) return;
    QApplication::processEvents();
    if (!cabecalho->VerificaCampos()) return;
    if (GravaOrdem(true)) NovaOrdem();
    else focoDeDescanso();
}

void FrmOS::CmdAlterar_Click() {
    if (!CmdAlterar->isEnabled()) return;
    QApplication::processEvents();
    if (!cabecalho->VerificaCampos()) return;
    if (GravaOrdem(false)) NovaOrdem();
    else focoDeDescanso();
}

bool FrmOS::GravaOrdem(bool novo) {
    const QString mostrado = cabecalho->LblCodigo->text();
    for (;;) {
        bool itens = false;
        try {
            const ui::BusyCursor ampulheta;
            const db::Database& banco = Sessao().BancoDados;
            db::Transaction transacao(banco);
            // The header's codes are stored with the order; the grid's boxes
            // only type the next item.
            cabecalho->exigeCadastrados();
            OrdemDeServico ordem = PreencheOrdem();
            SalvaDados(banco, ordem, novo, Sessao().UsuarioAtual);
            itens = true;
            SalvaDadosItens(banco, ordem);
            transacao.commit();
            // Another desk may have taken the number shown meanwhile.
            cabecalho->LblCodigo->setText(ordem.codigo);
            if (novo) gravouOrdem(mostrado, ordem.codigo);
            return true;
        } catch (const OrdemIndisponivel& recusa) {
            // Finished or deleted at another desk: nothing is written, the
            // screen stays as it is.
            avisa(recusa.mensagem(), 16);
            return false;
        } catch (const CodigoNaoCadastrado& recusa) {
            AvisaNaoCadastrado(recusa);
            return false;
        } catch (const db::Error& erro) {
            // The transaction is undone before anyone is asked anything.
            if (!repeteGravacao(erro, itens)) return false;
        }
    }
}

void FrmOS::gravouOrdem(const QString& mostrado, const QString& gravado) {
    const NomesDoNumero nomes{QStringLiteral("número"), QStringLiteral("Esta ordem de serviço foi gravada")};
    const QString aviso = RegistraNumeroGravado(proximaOrdem_, nomes, mostrado, gravado);
    if (!aviso.isEmpty()) avisa(aviso, 64);
}

bool FrmOS::repeteGravacao(const db::Error& erro, bool itens) {
    const QString primeira =
        itens ? QStringLiteral("Atenção!!! Ocorreu um problema no salvamento em um dos itens desta ordem de serviço.")
              : QStringLiteral("Atenção!!! Ocorreu um problema no salvamento desta ordem de serviço.");
    return TentaDeNovo(erro, {.texto = primeira + QStringLiteral("\r\r%1\r\rDeseja tentar novamente?"),
                              .estilo = 52}) == RespostaAoErro::Repete;
}

// ---- deleting, clearing, finding -----------------------------------------------------------------------

void FrmOS::CmdExcluir_Click() {
    if (!CmdExcluir->isEnabled()) return;
    QApplication::processEvents();
    if (VerificaAcesso(Sessao().PermiteExcluir) &&
        avisa(QStringLiteral("Elimina a ordem de serviço atual?"), 36) == ui::vbYes) {
        try {
            const ui::BusyCursor ampulheta;
            const db::Database& banco = Sessao().BancoDados;
            db::Transaction transacao(banco);
            ExcluiOrdem(banco, cabecalho->LblCodigo->text(), retrato_);
            transacao.commit();
        } catch (const OrdemIndisponivel& recusa) {
            // Nothing was deleted; the order stays on screen.
            avisa(recusa.mensagem(), 16);
            return;
        } catch (const db::Error& erro) {
            ContaErro(erro, {.texto = QStringLiteral("%1"), .estilo = 16});
            return;
        }
    }
    NovaOrdem();
}

void FrmOS::CmdLimpar_Click() {
    if (grade->recuaEntrada() || LimpaCampos()) return;
    focoNaOrdem();
}

void FrmOS::CmdSelecionar_Click() {
    if (ConfirmaCancelamento(Alterado)) {
        Session& sessao = Sessao();
        sessao.CodigoSelecionadoOS.clear();
        ui::showModalForm(QStringLiteral("PesquisaOS"));
        const QString escolhido = sessao.CodigoSelecionadoOS;
        std::optional<OrdemGravada> gravada;
        try {
            if (!escolhido.isEmpty()) gravada = LeOrdem(sessao.BancoDados, escolhido);
        } catch (const db::Error& erro) {
            falhaDoBanco(erro);
        }
        // The lookup or the order met a file another desk holds: the clerk
        // was told, and the order on screen stays as it was.
        if (ui::gestureEnded()) return;
        if (gravada) {
            MostraDados(*gravada);
        } else {
            // A new order is shown with its number: one a held file keeps
            // unread leaves the order on screen as it was.
            if (gCodigo() == SemProposta) return;
            Alterado = false;
            NovaOrdem();
        }
    }
    (grade->CmdIncluirProduto->isEnabled() ? grade->CmdIncluirProduto : CmdLimpar)->setFocus();
}

// ---- printing ------------------------------------------------------------------------------------------

void FrmOS::cmdImprimir_Click() {
    if (!cmdImprimir->isEnabled()) return;
    visualiza(QStringLiteral("Visualização da Ordem de Serviço n.º "), QStringLiteral("OrdemServico"));
}

// The stored order, as the report selects it by its number in `tabela`.
void FrmOS::visualiza(const QString& titulo, const QString& tabela) {
    const ui::BusyCursor ampulheta;
    const QString numero = cabecalho->LblCodigo->text();
    VisRelatorio relatorio;
    relatorio.Title = titulo + numero + u'.';
    relatorio.FileName = PastaBancoDados() + QStringLiteral("RelOrdem.rpt");
    relatorio.DataFile = Sessao().BancoDados.name();
    QString literal = numero;
    literal.replace(u'\'', QStringLiteral("''"));
    relatorio.SelectionFormula = QStringLiteral("{%1.Codigo} = '%2'").arg(tabela, literal);
    relatorio.Visualizar();
}

// ---- closing into a sale -------------------------------------------------------------------------------

void FrmOS::CmdFinalizar_Click() {
    if (!cabecalho->VerificaCampos()) return;
    if (!prontaParaFechar()) {
        focoDeDescanso();
        return;
    }
    grade->TxtProduto->clear();
    fechaOrdem();
    if (Retorno == FrmFechaOS::Desfecho::Cancelado) {
        focoDeDescanso();
    } else if (Retorno == FrmFechaOS::Desfecho::Finalizado) {
        QApplication::processEvents();
        Session& sessao = Sessao();
        sessao.EmiteOS = avisa(QStringLiteral("Deseja emitir a O. S.?"), 292) == ui::vbYes;
        if (sessao.EmiteOS)
            visualiza(QStringLiteral("Visualização da Ordem de Serviço N.º "), QStringLiteral("OrdemServicoItens"));
        NovaOrdem();
    }
    Retorno = FrmFechaOS::Desfecho::Nenhum;
}

// An order closes with items, a total above zero and within the customer's
// limit; false after saying what is missing.
bool FrmOS::prontaParaFechar() {
    if (grade->itens().empty()) {
        avisa(QStringLiteral("Você não incluíu item algum."), 64);
        return false;
    }
    const Currency total = Currency::parse(ui::figureText(*totais->TxtTotal)).value_or(Currency());
    if (total <= Currency()) {
        avisa(QStringLiteral("Atenção!!! Esta ordem de serviço não pode ser finalizada, pois o valor total não pode ser "
                             "menor ou igual a zero."),
              64);
        return false;
    }
    return cabecalho->dentroDoLimite(total);
}

// The closing window works on the order as the window holds it and hands
// back what it changed.
void FrmOS::fechaOrdem() {
    std::unique_ptr<ui::Form> janela = ui::createForm(QStringLiteral("FrmFechaOS"));
    auto* fecha = dynamic_cast<FrmFechaOS*>(janela.get());
    if (!fecha) return;
    OrdemDeServico ordem = PreencheOrdem();
    fecha->fecha(&ordem, FormaPagamento);
    fecha->OrdemNova = CmdGravar->isEnabled();
    fecha->exigeCodigosDaOrdem = [this] { cabecalho->exigeCadastrados(); };
    fecha->setHintLabel(Mensagem);
    if (!fecha->showModalAsStep()) return;
    Retorno = fecha->Retorno;
    cabecalho->LblCodigo->setText(ordem.codigo);
    if (fecha->Alterado) {
        grade->mostraItens(ordem.itens);
        CalcularTotais();
        Alterado = true;
    }
    if (Retorno == FrmFechaOS::Desfecho::Finalizado) return;
    for (int parcela = 1; parcela <= 12; ++parcela) {
        setValor(parcela, fecha->Valor[std::size_t(parcela - 1)]);
        setVencimento(parcela, fecha->Vencimento[std::size_t(parcela - 1)]);
    }
}

// ---- texts of the order --------------------------------------------------------------------------------

void FrmOS::CmdAcessorios_Click() { editaTexto(TextoAcessorios, QStringLiteral("Acessórios")); }

void FrmOS::CmdObservacao_Click() { editaTexto(TextoObservacao, QStringLiteral("Observações")); }

// A finished order's texts are only read.
void FrmOS::editaTexto(QString& texto, const QString& legenda) {
    FrmObservacao editor;
    editor.setWindowTitle(legenda);
    editor.TxtObservacao->setReadOnly(!cabecalho->TxtCliente->isEnabled());
    const QString editado = editor.edita(texto);
    if (cabecalho->TxtCliente->isEnabled() && editado != texto) {
        texto = editado;
        Alterado = true;
    }
    focoAposTexto();
}

// ---- removing an item ------------------------------------------------------------------------------------

void FrmOS::CmdExcluirItem_Click() {
    QApplication::processEvents();
    grade->excluiSelecionado();
}
