/*
 * Carries out the order's commands: saving, deleting, clearing, finding, printing, closing into a
 * sale, editing its texts and adjusting its total. Saving and closing first pass VerificaCampos
 * and then work on a copy made by PreencheOrdem from what the form holds. Database writes here run
 * inside a transaction, and the form is reset after a save succeeds, while a failure leaves the
 * order on screen. The closing window reports through Retorno, and Alterado marks changes that
 * still need saving.
 */
#include "workshop/FrmOS.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "receivables/FrmObservacao.h"
#include "shell/VisRelatorio.h"
#include "workshop/FrmFechaOS.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalBlocker>

// ---- saving --------------------------------------------------------------------------------------------

void FrmOS::CmdGravar_Click() {
    if (!CmdGravar->isEnabled()) return;
    // Lets queued events be handled before the fields are checked, so that VerificaCampos judges
    // the form as those events leave it.
    QApplication::processEvents();
    if (!VerificaCampos()) return;
    if (GravaOrdem(true)) NovaOrdem();
    else focoDeDescanso();
}

void FrmOS::CmdAlterar_Click() {
    if (!CmdAlterar->isEnabled()) return;
    QApplication::processEvents();
    if (!VerificaCampos()) return;
    if (GravaOrdem(false)) NovaOrdem();
    else focoDeDescanso();
}

// Each pass is a complete attempt with its own transaction, and a database error leads to another
// pass if the user agrees. OrdemIndisponivel is not retried, since trying again would not bring
// the order back.
bool FrmOS::GravaOrdem(bool novo) {
    for (;;) {
        bool itens = false;
        try {
            const ui::BusyCursor ampulheta;
            const db::Database& banco = Sessao().BancoDados;
            db::Transaction transacao(banco);
            // Built anew on every attempt: SalvaDados may change the copy, its number for one, and
            // a retry must not start from what a failed attempt left in it.
            OrdemDeServico ordem = PreencheOrdem();
            SalvaDados(banco, ordem, novo, Sessao().UsuarioAtual);
            // Marks that the header is written, so that repeteGravacao can tell the user whether
            // the order itself or one of its items failed.
            itens = true;
            SalvaDadosItens(banco, ordem);
            transacao.commit();
            // Another desk may have taken the number shown meanwhile.
            LblCodigo->setText(ordem.codigo);
            return true;
        } catch (const OrdemIndisponivel& recusa) {
            // Finished or deleted at another desk: nothing is written, the
            // screen stays as it is.
            avisa(recusa.description(), 16);
            return false;
        } catch (const db::Error& erro) {
            // The transaction is undone before anyone is asked anything.
            if (!repeteGravacao(erro, itens)) return false;
        }
    }
}

bool FrmOS::repeteGravacao(const db::Error& erro, bool itens) {
    const QString primeira =
        itens ? QStringLiteral("Atenção!!! Ocorreu um problema no salvamento em um dos itens desta ordem de serviço.")
              : QStringLiteral("Atenção!!! Ocorreu um problema no salvamento desta ordem de serviço.");
    return avisa(primeira + QStringLiteral("\r\r") + erro.description() + QStringLiteral("\r\rDeseja tentar novamente?"),
                 52) == ui::vbYes;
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
            // Runs inside the transaction, so an error on the way leaves the scope before commit
            // and the order is not left half deleted.
            ExcluiOrdem(banco, LblCodigo->text(), retrato_);
            transacao.commit();
        } catch (const db::Error& erro) {
            // Nothing was deleted; the order stays on screen.
            avisa(erro.description(), 16);
            return;
        }
    }
    NovaOrdem();
}

// Undoes one step per click: first the product typed, then the adding of an item, and at last the
// whole order through LimpaCampos. With a product half entered, three clicks are needed to reach
// the last step.
void FrmOS::CmdLimpar_Click() {
    if (IncluindoItem_ && !TxtProduto->text().isEmpty()) {
        TxtProduto->clear();
        TxtProduto->setFocus();
        return;
    }
    if (IncluindoItem_) {
        AtivaInclusao(TipoItem::Produto, false);
        CmdIncluirProduto->setFocus();
        return;
    }
    if (LimpaCampos()) return;
    (TxtVendedor->text().isEmpty() ? static_cast<QWidget*>(TxtVendedor) : CmdIncluirProduto)->setFocus();
}

void FrmOS::CmdSelecionar_Click() {
    if (ConfirmaCancelamento(Alterado)) {
        Session& sessao = Sessao();
        // Emptied first, so that leaving the search without a choice reads as empty and not as the
        // order chosen last time.
        sessao.CodigoSelecionadoOS.clear();
        ui::showModalForm(QStringLiteral("PesquisaOS"));
        const QString escolhido = sessao.CodigoSelecionadoOS;
        // Stays empty when nothing was chosen and when reading fails; both cases then end in a new
        // order.
        std::optional<OrdemGravada> gravada;
        try {
            if (!escolhido.isEmpty()) gravada = LeOrdem(sessao.BancoDados, escolhido);
        } catch (const db::Error& erro) {
            falhaDoBanco(erro);
        }
        if (gravada) {
            MostraDados(*gravada);
        } else {
            // The user has already agreed to drop the changes, so the mark is taken down before
            // NovaOrdem.
            Alterado = false;
            NovaOrdem();
        }
    }
    (CmdIncluirProduto->isEnabled() ? CmdIncluirProduto : CmdLimpar)->setFocus();
}

// ---- printing ------------------------------------------------------------------------------------------

void FrmOS::cmdImprimir_Click() {
    if (!cmdImprimir->isEnabled()) return;
    visualiza(QStringLiteral("Visualização da Ordem de Serviço n.º "), QStringLiteral("OrdemServico"));
}

// The stored order, as the report selects it by its number in `tabela`.
void FrmOS::visualiza(const QString& titulo, const QString& tabela) {
    const ui::BusyCursor ampulheta;
    const QString numero = LblCodigo->text();
    VisRelatorio relatorio;
    relatorio.Title = titulo + numero + u'.';
    relatorio.FileName = PastaBancoDados() + QStringLiteral("RelOrdem.rpt");
    relatorio.DataFile = Sessao().BancoDados.name();
    QString literal = numero;
    // Doubling the apostrophes keeps the number inside its quoted literal: 12'A becomes '12''A' in
    // the formula.
    literal.replace(u'\'', QStringLiteral("''"));
    // For order 0123 in OrdemServico this gives {OrdemServico.Codigo} = '0123'. Both values go
    // into one arg call, which replaces them in a single pass, so a percent sign in the number is
    // not taken for a placeholder.
    relatorio.SelectionFormula = QStringLiteral("{%1.Codigo} = '%2'").arg(tabela, literal);
    relatorio.Visualizar();
}

// ---- closing into a sale -------------------------------------------------------------------------------

void FrmOS::CmdFinalizar_Click() {
    if (!VerificaCampos()) return;
    if (itens_.empty()) {
        avisa(QStringLiteral("Você não incluíu item algum."), 64);
        focoDeDescanso();
        return;
    }
    // A total that cannot be read counts as zero and is stopped by the next test.
    const Currency total = Currency::parse(TxtTotal->text()).value_or(Currency());
    if (total <= Currency()) {
        avisa(QStringLiteral("Atenção!!! Esta ordem de serviço não pode ser finalizada, pois o valor total não pode ser "
                             "menor ou igual a zero."),
              64);
        focoDeDescanso();
        return;
    }
    // A limit of zero means none was set. With a limit of 500, a total of 500 may be closed and
    // 500.01 may not.
    if (LimiteVenda > Currency() && total > LimiteVenda) {
        avisa(QStringLiteral("Existe restrição de ordem de serviço para este cliente.\rO valor da ordem de serviço deve "
                             "ser no máximo de R$ ") +
                  LimiteVenda.toString(2, true) + u'.',
              16);
        focoDeDescanso();
        return;
    }
    TxtProduto->clear();
    fechaOrdem();
    if (Retorno == QStringLiteral("Cancelado")) {
        focoDeDescanso();
    } else if (Retorno == QStringLiteral("Finalizado")) {
        QApplication::processEvents();
        Session& sessao = Sessao();
        sessao.EmiteOS = avisa(QStringLiteral("Deseja emitir a O. S.?"), 292) == ui::vbYes ? QStringLiteral("Sim")
                                                                                         : QStringLiteral("Nao");
        // Printing must come before NovaOrdem, because visualiza takes the order's number from
        // LblCodigo.
        if (sessao.EmiteOS == QStringLiteral("Sim"))
            visualiza(QStringLiteral("Visualização da Ordem de Serviço N.º "), QStringLiteral("OrdemServicoItens"));
        NovaOrdem();
    }
    // Emptied after use: fechaOrdem can return without setting it, and an old "Finalizado" would
    // then be taken for a new one.
    Retorno.clear();
}

// The closing window works on the order as the window holds it and hands
// back what it changed.
void FrmOS::fechaOrdem() {
    std::unique_ptr<ui::Form> janela = ui::createForm(QStringLiteral("FrmFechaOS"));
    auto* fecha = dynamic_cast<FrmFechaOS*>(janela.get());
    if (!fecha) return;
    // The window works on this local copy through a pointer, so the copy has to live until
    // showModal has returned and the results are read.
    OrdemDeServico ordem = PreencheOrdem();
    fecha->fecha(&ordem, FormaPagamento);
    fecha->OrdemNova = CmdGravar->isEnabled();
    fecha->setHintLabel(Mensagem);
    fecha->showModal();
    Retorno = fecha->Retorno;
    // Taken over whatever the outcome, as the number in the copy may have changed while the window
    // was open.
    LblCodigo->setText(ordem.codigo);
    if (fecha->Alterado) {
        // The items come first, as the lines and the totals shown next have to reflect them.
        itens_ = ordem.itens;
        mostraLinhas();
        CalcularTotais();
        Alterado = true;
    }
    // A finished order is about to be replaced by a new one in CmdFinalizar_Click, so its
    // instalments need not come back to the form.
    if (Retorno == QStringLiteral("Finalizado")) return;
    for (int parcela = 1; parcela <= 12; ++parcela) {
        // Instalments count from 1 on the form and from 0 in the window's arrays: instalment 1
        // reads Valor[0] and instalment 12 reads Valor[11].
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
    editor.TxtObservacao->setReadOnly(!TxtCliente->isEnabled());
    const QString editado = editor.edita(texto);
    // An enabled customer box is the sign of an order still open to editing. Text that comes back
    // unchanged does not mark the order as altered.
    if (TxtCliente->isEnabled() && editado != texto) {
        texto = editado;
        Alterado = true;
    }
    focoAposTexto();
}

// ---- the order's discount and addition -----------------------------------------------------------------

void FrmOS::CmdAjuste_Click(bool desconto) {
    // tagDoAjuste_ decides from here on whether the shared box means discount or addition;
    // legendaDoAjuste and TxtAjuste_LostFocus both read it.
    tagDoAjuste_ = desconto ? QStringLiteral("Desconto") : QStringLiteral("Acréscimo");
    QPalette cor = ShpAjuste->palette();
    cor.setColor(QPalette::Window, desconto ? QColor(192, 0, 0) : QColor(0, 0, 192));
    ShpAjuste->setPalette(cor);
    // Shown before legendaDoAjuste is called, since that method shows the percent label just when
    // TxtAjuste is visible.
    for (QWidget* w : std::initializer_list<QWidget*>{LblAjuste, TxtAjuste, LblEm, TxtBase}) w->show();
    const bool real = desconto ? gDescontoReal : gAcrescimoReal;
    const Currency valor = desconto ? gDesconto : gAcrescimo;
    LblPercJ->setText(real ? QStringLiteral("$") : QStringLiteral("%"));
    legendaDoAjuste();
    TxtAjuste->setText(valor > Currency() ? valor.toString(2, true) : QString());
    TxtAjuste->setFocus();
}

void FrmOS::legendaDoAjuste() {
    const bool desconto = tagDoAjuste_ == QStringLiteral("Desconto");
    const bool real = LblPercJ->text() == QStringLiteral("$");
    LblAjuste->setText(real ? tagDoAjuste_ + QStringLiteral(" de..........") + (desconto ? ".R$:" : "R$:")
                            : tagDoAjuste_ + QStringLiteral(" de............") + (desconto ? ".:" : ":"));
    // In money mode the label is hidden but keeps its "$", which TxtAjuste_LostFocus still reads
    // as the unit.
    LblPercJ->setVisible(!real && TxtAjuste->isVisible());
}

void FrmOS::fechaAjuste() {
    ShpAjuste->setPalette(QApplication::palette(ShpAjuste));
    // Hiding the box must not apply what it held.
    const QSignalBlocker calado(TxtAjuste);
    TxtAjuste->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{TxtAjuste, LblAjuste, LblEm, TxtBase, LblPercJ}) w->hide();
}

// Applies the adjustment as the box is left. Text that gives no value closes the box unchanged, a
// negative value is refused, and zero goes on as a request to remove the adjustment. A new value
// still needs the user's consent.
void FrmOS::TxtAjuste_LostFocus() {
    if (!TxtAjuste->isVisible()) return;
    if (!ReescreveValor(*TxtAjuste, 2)) {
        fechaAjuste();
        return;
    }
    // The dereference relies on ReescreveValor having succeeded just above, which leaves a
    // readable number in the box.
    const Currency valor = *Currency::parse(TxtAjuste->text());
    if (valor < Currency()) {
        avisa(QStringLiteral("Você tem que digitar um valor de ") + tagDoAjuste_ + QStringLiteral(" maior que zero."), 64);
        TxtAjuste->clear();
        TxtAjuste->setFocus();
        return;
    }
    const bool desconto = tagDoAjuste_ == QStringLiteral("Desconto");
    // References to the matching pair, so the assignments further down write straight to the
    // discount or to the addition.
    bool& realGuardado = desconto ? gDescontoReal : gAcrescimoReal;
    Currency& guardado = desconto ? gDesconto : gAcrescimo;
    const bool real = LblPercJ->text() == QStringLiteral("$");
    // Value and unit must both match to count as unchanged: going from 10% to 10 in money is a
    // change. Leaving here also spares the user the password and the question when the box was
    // just looked at.
    if (valor == guardado && real == realGuardado) {
        fechaAjuste();
        return;
    }
    if (desconto && !permitidoPelaSenha({QStringLiteral("1"), QStringLiteral("2")},
                                        QStringLiteral("Atenção!!! Não é permitido para este nível de usuário efetuar "
                                                       "desconto."))) {
        fechaAjuste();
        return;
    }
    const QString tag = tagDoAjuste_.toLower();
    const QString pergunta =
        valor.isZero() ? QStringLiteral("Deseja retirar o ") + tag + QStringLiteral(" desta ordem se serviço?")
                       : QStringLiteral("Deseja adicionar o ") + tag + QStringLiteral(" de ") +
                             (real ? QStringLiteral("R$ ") : QString()) + TxtAjuste->text() +
                             (real ? QString() : QStringLiteral("%")) + QStringLiteral(" na venda total?");
    if (avisa(pergunta, 36) != ui::vbYes) {
        // The box stays open with its value, so a refused question lets the user correct the
        // number, and leaving the box again repeats the checks.
        TxtAjuste->setFocus();
        return;
    }
    // Value and unit are stored together before the totals are calculated, so that these use the
    // new adjustment. TxtValorTotal_KeyPress also reads the stored value before letting an item
    // in.
    guardado = valor;
    realGuardado = real;
    CalcularTotais();
    // A changed adjustment is a change of the order like any other.
    Alterado = true;
    fechaAjuste();
}
