/*
 * Random payment work for one desk of the race, the rows it starts from, and the checks made on
 * the shared file afterwards. `prepara` must fill the database first, since the codes typed into
 * the windows are those of its rows. Each desk process then holds one `Mesa`, whose `trabalha`
 * draws one of four actions per round through the session's database. Cash-book entries also leave
 * a trace outside the database, in a text file per process beside it. `confere` reads those files
 * back and compares them with the tables, so its figures hold once the desks have stopped.
 */
#include "PagamentosDeSoak.h"

#include "Typing.h"

#include "banking/FrmLancCaixa.h"
#include "cheques/FrmImpChequeA.h"
#include "core/Formatacao.h"
#include "core/Session.h"
#include "core/DevidoDoTitulo.h"
#include "payables/BaixaTitulo.h"
#include "payables/FrmLancCPDireto.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Currency.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>

namespace pagamentos {

namespace {

constexpr int Titulos = 40;  // payable titles of the supplier, half stored without ValorAtual
constexpr int Contas = 12;   // the supplier's bills that the desks hand over
const QString Fornecedor = QStringLiteral("00012");

// Gives 0 to n - 1, so n must be above zero; callers that index a list leave first when it is
// empty.
int sorteio(int n) { return int(QRandomGenerator::global()->bounded(n)); }

QString hoje(int dias = 0) {
    return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy"));
}

// The open titles as the desk reads them now; none while another desk holds
// the file too long (the desk then turns to something else).
QStringList abertos() {
    QStringList controles;
    try {
        for (db::Recordset rs = Sessao().BancoDados.openRecordset(
                 "SELECT Controle FROM ContaPagar WHERE Baixado = 'N' ORDER BY Controle");
             !rs.eof(); rs.moveNext())
            controles << rs.field(0).toString();
    } catch (const db::Error&) {
        // An error halfway through the reading also drops the titles already collected, so callers
        // see a full list or an empty one.
        return {};
    }
    return controles;
}

// Ten reais of an open title paid in cash, as the payables settlement posts
// it; a title another desk changed meanwhile is refused, as on screen.
void pagaEmParte() {
    const QStringList titulos = abertos();
    if (titulos.isEmpty()) return;
    const db::Database& b = Sessao().BancoDados;
    db::Recordset t = b.openTable(QStringLiteral("ContaPagar"));
    t.setIndex(QStringLiteral("ContaPagar1"));
    // The list may be out of date by now, so the row is read again by its code before the amount
    // due is worked out.
    t.seek({titulos[sorteio(int(titulos.size()))]});
    if (t.noMatch()) return;
    PagamentoDigitado p;
    p.controle = t["Controle"].toString();
    p.fornecedor = Fornecedor;
    p.devidoAgora = DevidoPeloTitulo(t);
    p.pagamento = QDate::currentDate();
    // A title owing 1003 takes 10, one owing 4 takes 4, so a payment does not exceed what was just
    // read as due. The same amount goes into both fields, which makes the whole payment cash.
    p.valorPago = p.emDinheiro = std::min(Currency::fromUnits(10), *p.devidoAgora);
    // A refusal or a failed step ends this round without trying again. Other engine errors pass
    // through to `pagaEmParteSemFalha`.
    try {
        PostaBaixa(b, p);
    } catch (const RecusaNaBaixa&) {
    } catch (const FalhaNaEtapa&) {
    }
}

void pagaEmParteSemFalha() {
    // The settlement window reports an engine error and its user goes on.
    try {
        pagaEmParte();
    } catch (const db::Error&) {
    }
}

// A cheque on one or two open titles, for what their list shows.
void cheque(FrmImpChequeA& janela, int numero) {
    // The window stays open from round to round, so what the last cheque left in it is cleared
    // before new titles are picked.
    janela.LimpaCampos();
    janela.OptSim->setChecked(true);
    const QStringList titulos = abertos();
    if (titulos.isEmpty()) return;
    // Both draws are made from the same list, so the second may pick the first title again.
    for (int i = 0, n = 1 + sorteio(2); i < n; ++i) {
        janela.TxtCp->setText(titulos[sorteio(int(titulos.size()))]);
        int enter = '\r';
        janela.TxtCp_KeyPress(enter);
    }
    // With no title taken into the list there is nothing to settle, and no cheque is saved.
    if (janela.LstDados->count() == 0) return;
    // Codes and descriptions are set directly, without typing, so they have to agree with the
    // bank, branch, account, company and group rows that `prepara` inserts.
    janela.TxtBanco->setText(QStringLiteral("001"));
    janela.LblDescBanco->setText(QStringLiteral("BB"));
    janela.TxtAgencia->setText(QStringLiteral("12a"));
    janela.LblDescAgencia->setText(QStringLiteral("Centro"));
    janela.TxtConta->setText(QStringLiteral("500-1"));
    janela.LblDescConta->setText(QStringLiteral("Transportes Silva"));
    janela.TxtCheque->setText(QString::number(numero));
    janela.TxtData->setText(hoje(10));
    janela.TxtEmpresa->setText(QStringLiteral("001"));
    janela.LblDescEmpresa->setText(QStringLiteral("Silva"));
    janela.TxTGrupo->setText(QStringLiteral("0101"));
    janela.LblDescGrupo->setText(QStringLiteral("Pneus"));
    janela.TxtNominal->setText(QStringLiteral("Pneus Sul Ltda"));
    janela.CmdGravar_Click();
}

// One of the supplier's bills handed over by a closed maintenance note and
// saved as a payable title.
void direto() {
    // The number and the amount both follow from i: 7 gives bill NFS7 of 507. With just twelve
    // bills, desks soon hand over one that is already a title, which is the case `confere` looks
    // for.
    const int i = 1 + sorteio(Contas);
    Session& sessao = Sessao();
    // The origin and the bill are put in the session before the window is built and shown. The
    // origin is cleared right afterwards, so that it does not linger into later rounds.
    sessao.OrigemChamada = QStringLiteral("ManutencaoVeiculo");
    sessao.NotaAPagarEntregue = {QStringLiteral("NFS%1").arg(i), Fornecedor, QStringLiteral("Pneus Sul"),
                                 QDate::currentDate(), Currency::fromUnits(500 + i)};
    FrmLancCPDireto janela;
    janela.showModeless();
    sessao.OrigemChamada.clear();
    janela.Cabecalho->TxtEmpresa->setText(QStringLiteral("001"));
    janela.Cabecalho->LblDescEmpresa->setText(QStringLiteral("Silva"));
    janela.Cabecalho->TxTTipoDoc->setText(QStringLiteral("001"));
    janela.Cabecalho->LblDescTipoDoc->setText(QStringLiteral("Nota Fiscal"));
    janela.Cabecalho->TxTGrupo->setText(QStringLiteral("0101"));
    janela.Cabecalho->LblDescGrupo->setText(QStringLiteral("Pneus"));
    janela.Cabecalho->TxtAutoriza->setText(QStringLiteral("001"));
    janela.Cabecalho->LblDescAutoriza->setText(QStringLiteral("Carlos"));
    janela.Cabecalho->TxtObservacao->setText(QStringLiteral("Oficina"));
    janela.Cabecalho->TxtVencimento->setText(hoje(30));
    janela.CmdGravar_Click();
    janela.unload();
}

// A new cash-book entry typed from the code box, saved with the button the
// focus lands on, as the user presses it. True when the desk was told
// nothing, only the code its entry went under, or nothing after a failed
// write it answered Yes to trying again: the entry is saved as far as the
// user knows.
bool caixa(FrmLancCaixa& janela, const QString& observacao, const std::function<QStringList()>& mensagens) {
    if (!typing::showActive(janela)) return false;
    janela.TxtControle->setFocus();
    // Each text is followed by Return, and an empty one is Return alone. The texts go wherever the
    // focus moves, so their order has to follow the window's own order of fields.
    for (const QString& texto : {QString(), QStringLiteral("1"), QStringLiteral("40"), QStringLiteral("12.5"),
                                 QString(), observacao}) {
        typing::type(texto);
        typing::press(Qt::Key_Return);
    }
    // After the last Return the focus should rest on an enabled button. If it does not, the entry
    // is wiped and counts as not saved, and the next round starts from empty fields.
    auto* botao = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (!botao || !botao->isEnabled()) {
        janela.LimpaCampos();
        return false;
    }
    // The message list grows over the desk's whole life; its size before the click separates what
    // this save said from earlier rounds.
    const qsizetype antes = mensagens().size();
    botao->click();
    const QStringList ditas = mensagens().mid(antes);
    const bool outroCodigo = ditas.size() == 1 && ditas.first().contains(QStringLiteral("Este lançamento foi gravado com o código"));
    // The retry question counts when it is the last message: alone it means saved, but followed by
    // another message it means not saved. The texts are matched letter for letter, so a change in
    // the window's wording changes which entries are expected in the cash book.
    const bool salva = ditas.isEmpty() || outroCodigo ||
                       ditas.last().endsWith(QStringLiteral("Deseja tentar a gravação novamento?"));
    // What the desk was told instead, for whoever reads a count that differs.
    if (!salva) QTextStream(stdout) << observacao << " não dito gravado: " << ditas.join(QStringLiteral(" | ")) << "\n";
    return salva;
}

// Where each desk writes the cash-book entries it was told were saved.
QString arquivoDoCaixa(const QString& banco) {
    // The process id keeps desks from writing to one another's file, and `confere` finds them all
    // by the pattern caixa-*.txt in the same folder.
    return QFileInfo(banco).dir().filePath(
        QStringLiteral("caixa-%1.txt").arg(QCoreApplication::applicationPid()));
}

// The file is opened, appended to and closed for each entry, so lines from earlier rounds are
// already written if the desk ends abruptly.
void anotaCaixa(const QString& banco, const QString& observacao) {
    QFile arquivo(arquivoDoCaixa(banco));
    if (!arquivo.open(QIODevice::Append | QIODevice::Text)) return;
    QTextStream(&arquivo) << observacao << "\n";
}

// SUM over no rows gives null, which is read here as zero.
Currency total(const db::Database& b, const char* sql) {
    const db::Recordset rs = b.openRecordset(QString::fromUtf8(sql));
    return rs.field(0).isNull() ? Currency() : rs.field(0).toCurrency();
}

int conta(const db::Database& b, const char* sql) { return b.openRecordset(QString::fromUtf8(sql)).field(0).toInt(); }

// Prints the count even when it is zero, and is true just for zero.
bool nenhum(QTextStream& saida, const char* rotulo, int quantos) {
    saida << rotulo << ": " << quantos << "\n";
    return quantos == 0;
}

}  // namespace

// The bank account the cheques are drawn on, its registries, the supplier's
// open titles (the odd ones as an earlier build stored them, without their
// open amount) and the cash-book history.
void prepara(const db::Database& b) {
    const QVariant saldo = QVariant::fromValue(Currency::fromUnits(10000000));
    b.execute("INSERT INTO Banco (Codigo, Nome, Abreviacao) VALUES ('001', 'Banco Do Brasil', 'BB')");
    b.execute("INSERT INTO Agencia (Codigo, Agencia, Nome, Cidade) VALUES ('001', '12a', 'Centro', 'Curitiba')");
    b.execute("INSERT INTO ContaCorrente (Codigo, DescBanco, Agencia, DescAgencia, Conta, Correntista, SaldoAtual, "
              "SaldoCAtual, TotalCredito, TotalDebito, BalancoFinal) "
              "VALUES ('001', 'BB', '12a', 'Centro', '500-1', 'Transportes Silva', ?, ?, 0, 0, 1)",
              {saldo, saldo});
    b.execute("INSERT INTO Empresa (Codigo, Empresa, Abreviacao) VALUES ('001', 'Transportes Silva Ltda', 'Silva')");
    b.execute("INSERT INTO PlanoConta (Codigo, Descricao, Tipo, Nivel) VALUES ('0101', 'Pneus', 'D', 1)");
    b.execute("INSERT INTO Autorizacao (Codigo, Nome) VALUES ('001', 'Carlos')");
    b.execute("INSERT INTO Fornecedores (Codigo, Fornecedor, Fantasia) VALUES ('00012', 'Pneus Sul Ltda', 'Pneus Sul')");
    b.execute("INSERT INTO Historico (Codigo, Descricao, Tipo) VALUES ('040', 'Suprimento', 'C')");
    // Title 1 stores 1001 as both Valor and ValorAtual; title 2 stores 1002 and a null ValorAtual.
    // The desks thus meet both kinds.
    for (int i = 1; i <= Titulos; ++i) {
        const QVariant valor = QVariant::fromValue(Currency::fromUnits(1000 + i));
        b.execute("INSERT INTO ContaPagar (Controle, Empresa, Documento, TipoDoc, Fornecedor, DescFornecedor, Grupo, "
                  "DescGrupo, Data, Valor, ValorAtual, Autoriza, DescAutoriza, Baixado) "
                  "VALUES (?, '001', ?, '001', '00012', 'Pneus Sul', '0101', 'Pneus', ?, ?, ?, '001', 'Carlos', 'N')",
                  {FormataCodigo(i, 5), QStringLiteral("T%1").arg(i), QDate::currentDate().addDays(30), valor,
                   i % 2 ? valor : QVariant()});
    }
}

bool confere(const db::Database& b, const QString& banco, QTextStream& saida) {
    const Currency saiuDoBanco = total(b, "SELECT SUM(Valor) FROM LancContaCorrente WHERE Historico = '001'");
    const Currency quitado = total(b, "SELECT SUM(Valor) FROM ContaPagarBaixa WHERE Historico = '001'");
    const Currency emitido = total(b, "SELECT SUM(Valor) FROM Cheque");
    saida << "saída do banco em cheques / títulos quitados por cheque / cheques emitidos: " << saiuDoBanco.toString()
          << " / " << quitado.toString() << " / " << emitido.toString() << "\n";
    // The results are joined with &=, which does not short-circuit, so every check still prints
    // its figure after one has failed.
    bool certo = saiuDoBanco == quitado && saiuDoBanco == emitido;
    // A title never paid may have a null ValorPago and no settlements, and passes as 0 against 0.
    // After two payments of 10 it must show 20.
    certo &= nenhum(saida, "títulos cujo pago difere das suas baixas",
                    conta(b, "SELECT COUNT(*) FROM ContaPagar t WHERE COALESCE(t.ValorPago, 0) <> "
                             "(SELECT COALESCE(SUM(x.Valor), 0) FROM ContaPagarBaixa x WHERE x.Controle = t.Controle)"));
    certo &= nenhum(saida, "títulos pagos além do devido", conta(b, "SELECT COUNT(*) FROM ContaPagar WHERE ValorAtual < 0"));
    // Counts bills, not surplus rows: NFS7 saved three times adds one.
    certo &= nenhum(saida, "contas com mais de um título",
                    conta(b, "SELECT COUNT(*) FROM (SELECT Documento FROM ContaPagar WHERE Documento LIKE 'NFS%' "
                             "GROUP BY Documento, Fornecedor HAVING COUNT(*) > 1)"));
    certo &= nenhum(saida, "títulos diretos sem valor atual",
                    conta(b, "SELECT COUNT(*) FROM ContaPagar WHERE Documento LIKE 'NFS%' AND ValorAtual IS NULL"));
    int ditos = 0, faltando = 0;
    // Every matching file in the folder is read, so files left there by an earlier run on another
    // database would count as entries told to this one.
    const QDir pasta = QFileInfo(banco).dir();
    for (const QString& nome : pasta.entryList({QStringLiteral("caixa-*.txt")})) {
        QFile arquivo(pasta.filePath(nome));
        if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        for (QTextStream linhas(&arquivo); !linhas.atEnd();) {
            const QString observacao = linhas.readLine();
            ++ditos;
            // Anything but exactly one row counts, so an entry recorded twice is caught as well as
            // one that is absent.
            if (b.openRecordset("SELECT COUNT(*) FROM LancCaixa WHERE Observacoes = ?", {observacao}).field(0).toInt() != 1)
                ++faltando;
        }
    }
    const int gravados = conta(b, "SELECT COUNT(*) FROM LancCaixa WHERE Observacoes LIKE 'Mesa %'");
    saida << "lançamentos no caixa ditos gravados / no caixa: " << ditos << " / " << gravados << "\n";
    // The totals must agree too: with 50 told and 51 in the cash book nothing is absent, yet one
    // entry was saved without its desk knowing, and the check fails.
    certo &= nenhum(saida, "lançamentos no caixa ditos gravados que não estão lá", faltando) && ditos == gravados;
    saida << "cheques: " << conta(b, "SELECT COUNT(*) FROM Cheque")
          << ", títulos diretos: " << conta(b, "SELECT COUNT(*) FROM ContaPagar WHERE Documento LIKE 'NFS%'") << "\n";
    return certo;
}


// The remainder keeps the desk number below 100000, so that the cheque numbers built from it fit
// an int.
Mesa::Mesa(const QString& banco, std::function<QStringList()> mensagens)
    : banco_(banco), mensagens_(std::move(mensagens)), mesa_(QCoreApplication::applicationPid() % 100000),
      cheques_(std::make_unique<FrmImpChequeA>()), caixa_(std::make_unique<FrmLancCaixa>()) {
    Session& sessao = Sessao();
    sessao.NivelAtual = QStringLiteral("1");
    sessao.PermiteIncluir = sessao.PermiteAlterar = sessao.PermiteExcluir = QStringLiteral("S");
    cheques_->showModeless();
    caixa_->showModeless();
}

// Defined here, where both window types are complete, because the header merely declares them and
// `unique_ptr` needs the full type to delete them.
Mesa::~Mesa() {
    caixa_->unload();
    cheques_->unload();
}

void Mesa::trabalha(int rodada) {
    switch (sorteio(4)) {
    case 0: pagaEmParteSemFalha(); break;
    // Desk 4321 in round 7 issues cheque 43210007. Numbers of neighbouring desks stay apart while
    // rounds are below 10000.
    case 1: cheque(*cheques_, int(mesa_ * 10000 + rodada)); break;
    case 2: direto(); break;
    default: {
        // Desk and round make the text distinct, and `confere` looks entries up by it; the leading
        // "Mesa " is what its count in the cash book matches.
        const QString observacao = QStringLiteral("Mesa %1 Entrada %2").arg(mesa_).arg(rodada);
        if (caixa(*caixa_, observacao, mensagens_)) anotaCaixa(banco_, observacao);
        break;
    }
    }
}


}  // namespace pagamentos
