#include "core/Consultas.h"
#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Currency.h"
#include "receivables/ExtornoContasPagar.h"
#include "receivables/FrmManutencaoNota.h"
#include "receivables/ReajusteDebitos.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/LinhaMostrada.h"
#include "registries/Numeracao.h"

#include <QApplication>

#include <optional>

// The reversal of note settlements: every note a settlement paid gets its
// amount and discount back and opens again; the ledger and cash-book rows the
// settlement names and the payable settlements paid through it go; then the
// settlement itself. All the settlements selected go in one transaction.

namespace {

const QString FalhaNasBaixas =
    QStringLiteral("Atenção!!! Não foi possível extornar as baixas realizadas nesta nota. Tente novamente.");
const QString FalhaNaBaixa =
    QStringLiteral("Atenção!!! Não foi possível extornar uma das baixas de notas realizadas. Tente novamente.");

const QString BaixasAlteradas =
    QStringLiteral("Atenção!!! As baixas desta nota foram alteradas em outra estação depois de exibidas nesta tela. "
                   "Nenhuma baixa foi extornada. Verifique.");

const QString LancamentosClienteAlterados =
    QStringLiteral("Atenção!!! Os lançamentos do cliente das baixas desta nota foram alterados depois de "
                   "exibidos nesta tela. Nenhuma baixa foi extornada. Verifique.");
const QString LancamentosCaixaAlterados =
    QStringLiteral("Atenção!!! Os lançamentos do caixa das baixas desta nota foram alterados depois de "
                   "exibidos nesta tela. Nenhuma baixa foi extornada. Verifique.");

// A failure met inside the transaction, shown once it has been rolled back;
// `relista` when the lists on screen no longer show what is stored. An
// engine error is told as ContaErro tells it, `texto` its failure text.
struct Recusa {
    QString texto;
    bool relista = false;
    std::optional<db::Error> erro = std::nullopt;
};

Currency ouZero(const QVariant& valor) { return valor.isNull() ? Currency() : valor.value<Currency>(); }

// The note gets back what this settlement paid on it; what other settlements
// paid stays. Nothing to give back when the note or the amounts are missing.
void restauraNota(const db::Database& banco, const db::Recordset& item) {
    const QVariant valorItem = item[QStringLiteral("Valor")];
    db::Recordset nota = banco.openTable(QStringLiteral("Nota"));
    nota.setIndex(QStringLiteral("Nota1"));
    nota.seek({CodigoDigitado(item[QStringLiteral("Nota")].toString(), 6)});
    if (nota.noMatch() || nota[QStringLiteral("ValorPago")].isNull() || valorItem.isNull()) return;
    const Currency pago = nota[QStringLiteral("ValorPago")].toCurrency() - valorItem.value<Currency>();
    const Currency desconto = ouZero(nota[QStringLiteral("Desconto")]) - ouZero(item[QStringLiteral("Desconto")]);
    nota.edit();
    nota[QStringLiteral("Baixado")] = QStringLiteral("N");
    nota[QStringLiteral("Juros")] = QVariant();
    nota[QStringLiteral("Desconto")] = desconto > Currency() ? desconto : Currency();
    nota[QStringLiteral("ValorPago")] = pago > Currency() ? QVariant::fromValue(pago) : QVariant();
    nota.update();
}

// Throws db::Error; the caller's transaction undoes whatever was done.
void extornaNotaBaixa(const db::Database& banco, const QString& codigo) {
    db::Recordset itens = banco.openRecordset(
        QStringLiteral("SELECT Nota, Valor, Desconto FROM NotaBaixaItens WHERE Codigo = ?"), {codigo});
    for (; !itens.eof(); itens.moveNext()) restauraNota(banco, itens);
    db::Recordset baixa = banco.openRecordset(
        QStringLiteral("SELECT CodigoL1, CodigoL2, CodigoL3, CodigoL4, CodigoL5, CodigoL5C, CodigoL6, CodigoL7, "
                       "CodigoL7C FROM NotaBaixa WHERE Codigo = ?"),
        {codigo});
    if (!baixa.eof()) {
        for (int i = 1; i <= 7; ++i)
            ExcluiRegistro(QStringLiteral("LancCliente"), QStringLiteral("Codigo2"),
                           baixa[QStringLiteral("CodigoL%1").arg(i)].toString());
        for (const char* campo : {"CodigoL5C", "CodigoL7C"})
            ExcluiRegistro(QStringLiteral("LancCaixa"), QStringLiteral("Codigo"), baixa[QString::fromLatin1(campo)].toString());
    }
    banco.execute(QStringLiteral("DELETE FROM NotaBaixaItens WHERE Codigo = ?"), {codigo});
    banco.execute(QStringLiteral("DELETE FROM NotaBaixa WHERE Codigo = ?"), {codigo});
}

}  // namespace

// The payables side, when the payables subsystem has filled it in; a
// refusal there has shown its own message. Engine errors and the program's
// refusals reach the caller, which reports them once the transaction is
// rolled back.
bool FrmManutencaoNota::ExtornarContasPagar(const QString& codigo) {
    const ExtornoContasPagar& extorno = ExtornoContasPagarDefinido();
    return !extorno.extorna || extorno.extorna(Sessao().BancoDados, codigo);
}

// Whatever the payables side must ask is asked before the transaction, and a
// failure is shown only after the roll-back, so that no desk waits on a
// message while this one holds the database. The customer's interest is
// brought up to date and the notes list read again inside the same write, so
// that a file another desk takes the moment it is committed meets nothing of
// it; the readjustment is a step of its own there, undone alone when it fails.
std::optional<FrmManutencaoNota::NotasLidas> FrmManutencaoNota::ExtornarBaixasSelecionadas() {
    QStringList codigos;
    for (int i = 0; i < LstBaixas->count(); ++i)
        if (LstBaixas->item(i)->isSelected()) codigos << LstBaixas->item(i)->text().left(6);
    const db::Database& banco = Sessao().BancoDados;
    const ExtornoContasPagar& extorno = ExtornoContasPagarDefinido();
    if (extorno.prepara && !extorno.prepara(banco, codigos)) return std::nullopt;
    std::optional<Recusa> recusa;
    try {
        banco.beginTrans();
    } catch (const db::Error& erro) {
        ContaErro(erro, {.texto = FalhaNasBaixas});
        return std::nullopt;
    }
    bool recusado = false;
    std::optional<db::Error> falhaDoReajuste;
    NotasLidas notas;
    try {
        // Another desk may have settled the note again, reversed or changed
        // one of its settlements, or changed a ledger or cash-book row one
        // posted, since they were listed here: the reversal deletes only
        // what the user saw.
        // A settlement changed lists them again; a ledger or cash-book row
        // changed leaves the screen as it is, for the clerk to see to.
        constexpr LinhaMostrada::Situacao igual = LinhaMostrada::Situacao::Igual;
        if (LinhaMostrada::confere(baixasMostradas_.baixas, retratoDasBaixas(banco)) != igual)
            recusa = Recusa{.texto = BaixasAlteradas, .relista = true};
        else if (LinhaMostrada::confere(baixasMostradas_.lancamentosCliente, retratoDosLancamentosCliente(banco)) != igual)
            recusa = Recusa{.texto = LancamentosClienteAlterados};
        else if (LinhaMostrada::confere(baixasMostradas_.lancamentosCaixa, retratoDosLancamentosCaixa(banco)) != igual)
            recusa = Recusa{.texto = LancamentosCaixaAlterados};
        for (const QString& codigo : codigos) {
            if (recusa || recusado) break;
            try {
                extornaNotaBaixa(banco, codigo);
                recusado = !ExtornarContasPagar(codigo);
            } catch (const db::Error& erro) {
                recusa = Recusa{.texto = FalhaNaBaixa + QStringLiteral("\r\r%1"), .erro = erro};
            } catch (const RecusaDoPrograma& recusaDoExtorno) {
                recusa = Recusa{.texto = FalhaNaBaixa + QStringLiteral("\r\r") + recusaDoExtorno.mensagem()};
            }
        }
        if (!recusa && !recusado) {
            falhaDoReajuste = ReajustaDebitosNaEscrita(banco, CodigoDaCaixa(*TxtCliente));
            notas = linhasDasNotas(banco);
            banco.commitTrans();
        }
    } catch (const db::Error& erro) {
        recusa = Recusa{.texto = FalhaNasBaixas, .erro = erro};
    }
    if (recusa || recusado) {
        try {
            banco.rollback();
        } catch (const db::Error&) {
        }
        if (recusa && recusa->erro)
            ContaErro(*recusa->erro, {.texto = recusa->texto});
        else if (recusa)
            mensagem(recusa->texto, 48);
        if (recusa && recusa->relista) ListaNotas();
        return std::nullopt;
    }
    if (falhaDoReajuste) {
        ContaFalhaDoReajuste(*falhaDoReajuste);
        mensagem(QStringLiteral("A baixa das notas foi realizada com sucesso. Mas não foi possível realizar com sucesso o "
                              "reajuste das notas deste cliente."),
               64);
    }
    return notas;
}

void FrmManutencaoNota::CmdExtornar_Click() {
    QApplication::processEvents();
    if (!CmdExtornar->isEnabled()) return;
    if (LstBaixas->selectedItems().isEmpty()) {
        mensagem(QStringLiteral("Por favor, selecione alguma das baixas listadas."), 64);
        LstBaixas->setFocus();
        return;
    }
    mensagem(QStringLiteral("Deseja EXTORNAR as baixas selecionadas?"), 36);
    if (Sessao().MsgResposta != ui::vbYes) return;
    const ui::BusyCursor ampulheta;
    if (std::optional<NotasLidas> notas = ExtornarBaixasSelecionadas()) mostraNotas(std::move(*notas));
    LstNotas->setFocus();
}
