/*
 * Stores payable titles with their opening row in the supplier ledger, and wires the date boxes
 * and calendar buttons of the windows that enter them. A title and its ledger rows are tied by the
 * control number, which the ledger keeps in CodigoVenda. The ledger functions find the title's
 * "020" row first and then rewrite it or insert one, while the title's own fields go into a record
 * the caller has already opened for writing. The window helpers share one guard, which sends the
 * focus back to an earlier box still empty.
 */
#include "payables/TituloCP.h"

#include "core/Mensagens.h"
#include "core/Calendario.h"
#include "core/Formatacao.h"
#include "core/ValidaData.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"

#include <algorithm>

namespace {

const QString DataVazia = QStringLiteral("__/__/____");
// The accounts whose titles are kept off the supplier ledger.
const QStringList ForaDaFicha = {QStringLiteral("0011"), QStringLiteral("0012"), QStringLiteral("0253")};
// Matches the six characters of LancFornecedor.Codigo2.
constexpr int LarguraFicha = 6;
constexpr qint64 PrimeiraFicha = 500001;

// An invalid QDate is stored as null, so a date left blank stays empty in the table.
QVariant dataOuNulo(const QDate& data) { return data.isValid() ? QVariant(data) : QVariant(); }

// A masked box is never an empty string when blank, since its text still holds the mask's
// placeholders; it is compared with its own empty text instead.
bool vazia(const QLineEdit* caixa) {
    const auto* data = qobject_cast<const ui::MaskEdBox*>(caixa);
    return data ? data->text() == data->emptyText() : FaltaPreencher(*caixa);
}

}  // namespace

qint64 ProximoControleCP(const db::Database& banco) {
    return ProximoCodigo(banco, QStringLiteral("ContaPagar"), QStringLiteral("Controle"));
}

// Moves the caller's recordset: its index becomes ContaPagar11 and its position the row found. The
// stored number is brought to five digits before the comparison, so "12" counts as the title
// "00012".
bool OutroTituloDoDocumento(db::Recordset& contaPagar, const QString& documento, const QString& tipoDoc,
                            const QString& fornecedor, const QString& controle) {
    contaPagar.setIndex(QStringLiteral("ContaPagar11"));
    contaPagar.seek({documento, tipoDoc, fornecedor});
    if (contaPagar.noMatch()) return false;
    return FormataCampo(contaPagar[QStringLiteral("Controle")].value(), QStringLiteral("00000")) != controle;
}

namespace {

// Fills everything but Codigo2, which a rewrite keeps and an insert takes from the numbering.
// Processamento receives the title's due date here, not its entry date. The record must already be
// in edit or being added.
void preencheFicha(db::Recordset& rs, const FichaDoTitulo& ficha) {
    rs[QStringLiteral("Cliente")] = ficha.fornecedor;
    rs[QStringLiteral("DescCliente")] = ficha.descFornecedor;
    rs[QStringLiteral("Valor")] = ficha.valor;
    rs[QStringLiteral("Processamento")] = dataOuNulo(ficha.vencimento);
    rs[QStringLiteral("Responsavel")] = ficha.autoriza;
    rs[QStringLiteral("DescResponsavel")] = ficha.descAutoriza;
    rs[QStringLiteral("Historico")] = QStringLiteral("020");
    rs[QStringLiteral("DescHistorico")] = QStringLiteral("Saldo a Receber");
    rs[QStringLiteral("CodigoVenda")] = ficha.controle;
    rs[QStringLiteral("Observacoes")] = ficha.observacao;
}

// The title's "020" row, the record set on it when there is one: its payments'
// rows carry the same control number.
db::Recordset fichaDe(const db::Database& banco, const QString& controle) {
    const QVariant codigo = banco
                                .openRecordset(QStringLiteral("SELECT MIN(Codigo2) AS Codigo FROM LancFornecedor "
                                                              "WHERE CodigoVenda = ? AND Historico = '020'"),
                                               {controle})[QStringLiteral("Codigo")]
                                .value();
    db::Recordset rs = banco.openTable(QStringLiteral("LancFornecedor"));
    rs.setIndex(QStringLiteral("LancFornecedor6"));
    // MIN over no rows still yields one row, holding null; the seek then goes out with an empty
    // code and the callers read noMatch.
    rs.seek({codigo.isNull() ? QVariant(QString()) : codigo});
    return rs;
}

void reescreve(db::Recordset& rs, const FichaDoTitulo& ficha) {
    rs.edit();
    preencheFicha(rs, ficha);
    rs.update();
}

}  // namespace

// Can be repeated for the same title: a row already there is rewritten, not doubled. For an
// account kept off the ledger, such as "0011", it returns before looking, so an existing row stays
// as it is.
void LancaFichaFornecedor(const db::Database& banco, const FichaDoTitulo& ficha) {
    if (ForaDaFicha.contains(ficha.grupo)) return;
    db::Recordset rs = fichaDe(banco, ficha.controle);
    if (rs.noMatch()) {
        InsereComProximoCodigo(banco, QStringLiteral("LancFornecedor"), QStringLiteral("Codigo2"), LarguraFicha,
                               PrimeiraFicha, [&ficha](db::Recordset& nova) { preencheFicha(nova, ficha); });
        return;
    }
    reescreve(rs, ficha);
}

// Never inserts: a title without its "020" row stays without one. The account is not tested here.
void ReescreveFichaFornecedor(const db::Database& banco, const FichaDoTitulo& ficha) {
    db::Recordset rs = fichaDe(banco, ficha.controle);
    if (!rs.noMatch()) reescreve(rs, ficha);
}

void ExcluiTitulo(const db::Database& banco, const QString& controle) {
    banco.execute(QStringLiteral("DELETE FROM ContaPagar WHERE Controle = ?"), {controle});
    // Takes the payments' rows along with the "020" one, as all carry the title's control number.
    banco.execute(QStringLiteral("DELETE FROM LancFornecedor WHERE CodigoVenda = ?"), {controle});
}

// The caller opens the record with an edit or an insert, sets Controle and calls update
// afterwards.
void GravaTituloAberto(db::Recordset& rs, const TituloDigitado& t) {
    rs[QStringLiteral("Empresa")] = t.empresa;
    rs[QStringLiteral("DescEmpresa")] = t.descEmpresa;
    rs[QStringLiteral("Documento")] = t.documento;
    rs[QStringLiteral("TipoDoc")] = t.tipoDoc;
    rs[QStringLiteral("DescTipoDoc")] = t.descTipoDoc;
    rs[QStringLiteral("Fornecedor")] = t.fornecedor;
    rs[QStringLiteral("DescFornecedor")] = t.descFornecedor;
    rs[QStringLiteral("Grupo")] = t.grupo;
    rs[QStringLiteral("DescGrupo")] = t.descGrupo;
    // Without a subgroup both fields are left untouched, so an edited row keeps what it had.
    if (!t.subGrupo.isEmpty()) {
        rs[QStringLiteral("SubGrupo")] = t.subGrupo;
        rs[QStringLiteral("DescSubGrupo")] = t.descSubGrupo;
    }
    rs[QStringLiteral("Autoriza")] = t.autoriza;
    rs[QStringLiteral("DescAutoriza")] = t.descAutoriza;
    rs[QStringLiteral("Observacao")] = t.observacao;
    rs[QStringLiteral("Emissao")] = dataOuNulo(t.emissao);
    rs[QStringLiteral("Processamento")] = dataOuNulo(t.processamento);
    rs[QStringLiteral("Data")] = dataOuNulo(t.vencimento);
    // Three instalments are stored as "03"; zero or less is stored as null.
    rs[QStringLiteral("QuantidadeParcelas")] =
        t.parcelas > 0 ? QVariant(FormataCampo(t.parcelas, QStringLiteral("00"))) : QVariant();
    rs[QStringLiteral("Valor")] = t.valor;
    // The current amount restarts at the full value and the title is marked open, so this suits
    // only titles with no settlement.
    rs[QStringLiteral("ValorAtual")] = t.valor;
    rs[QStringLiteral("Baixado")] = QStringLiteral("N");
}

// The order of the list decides which requirement is reported.
std::optional<Exigencia> PrimeiraFalta(const std::vector<Exigencia>& exigencias) {
    for (const Exigencia& e : exigencias)
        if (e.falta) return e;
    return std::nullopt;
}

FalhaDoComando PerguntaDaFicha() {
    return {.texto = QStringLiteral("Atenção!!!\r\n\r\nOcorreu um erro no lançamento na ficha do "
                                    "fornecedor.\r\n\r\n'%1'\r\n\r\nDeseja tentar novamente?"),
            .estilo = 52};
}

// True means the earlier box is empty and the caller must stop, even when that box is disabled and
// the focus could not move. A null box means there is nothing to guard.
bool GuardaCampo(QLineEdit* anterior) {
    if (!anterior || !vazia(anterior)) return false;
    if (anterior->isEnabled()) anterior->setFocus();
    return true;
}

void LigaCaixaDeData(QObject* contexto, ui::MaskEdBox* caixa, QLineEdit* anterior, bool hojeNoEnter,
                     std::function<void()> avanca) {
    LigaCaixaDeData(contexto, caixa, anterior, hojeNoEnter, std::move(avanca),
                    [](ui::MaskEdBox& data) { return ValidaData(data); });
}

void LigaCaixaDeData(QObject* contexto, ui::MaskEdBox* caixa, QLineEdit* anterior, bool hojeNoEnter,
                     std::function<void()> avanca, std::function<bool(ui::MaskEdBox&)> valida) {
    QObject::connect(caixa, &ui::TextBox::gotFocus, contexto, [caixa, anterior] {
        if (!GuardaCampo(anterior)) caixa->selectAll();
    });
    QObject::connect(caixa, &ui::TextBox::keyPress, contexto, [caixa, hojeNoEnter, avanca](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        // Zeroing the code spends the Enter before the focus moves on.
        keyAscii = 0;
        if (hojeNoEnter && caixa->text() == DataVazia)
            caixa->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
        avanca();
    });
    QObject::connect(caixa, &ui::TextBox::lostFocus, contexto, [caixa, valida] {
        // A blank date may be left and is not validated; a refused one is cleared and takes the
        // focus back.
        if (caixa->text() == DataVazia || valida(*caixa)) return;
        caixa->setText(DataVazia);
        caixa->setFocus();
    });
}

// "12/3" gives 12; an empty text, or one starting with anything but a digit, gives 0.
int DigitosIniciais(const QString& texto) {
    int n = 0;
    for (QChar c : texto) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

void LigaCalendario(QObject* contexto, ui::CommandButton* botao, QLineEdit* anterior, ui::MaskEdBox* destino,
                    std::function<void()> escolhido, std::function<void()> semEscolha) {
    QObject::connect(botao, &ui::CommandButton::clicked, contexto, [anterior, destino, escolhido, semEscolha] {
        if (GuardaCampo(anterior)) return;
        const bool dia = EscolheData(*destino);
        // Either continuation may be an empty function, in which case nothing follows the
        // calendar.
        const std::function<void()>& segue = dia ? escolhido : semEscolha;
        if (segue) segue();
    });
}
