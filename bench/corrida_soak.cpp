// Several desks racing on one customer's notes and invoices and on the
// money paid out, as separate processes on one shared file: each settles open
// notes, reverses settlements through the note maintenance, assembles
// invoices (closing or abandoning them), pays part of a payable title, issues
// cheques that settle picked titles, hands supplier bills to the direct
// payables entry and types cash-book entries, until its time is up. Run with
// -DTRANSPORTES_BENCH=ON:
//   bench/corrida_soak.sh [processes] [seconds]
// Setting up:  corrida_soak --prepara BANCO     the customer, notes, waybills,
//              the bank account, payable titles and the bills to hand over
// One desk:    corrida_soak BANCO SEGUNDOS INICIO_MS
// The check:   corrida_soak --confere BANCO     exits 1 when the notes paid
//              differ from the ledger's settlement credits, when an item is
//              under neither an invoice nor a living desk's reservation, when
//              an invoice's total or charged total differs from its items', when the
//              money out of the bank differs from the titles its cheques
//              settled, when a title's payments differ from its settlements,
//              when a bill became more than one title, or when the cash book
//              lacks an entry a desk was told was saved
#include "MesaDeSoak.h"
#include "PagamentosDeSoak.h"

#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Presence.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Currency.h"
#include "receivables/BaixaDeNotas.h"
#include "receivables/FrmFatura.h"
#include "receivables/FrmManutencaoNota.h"
#include "registries/Numeracao.h"
#include "schema/Esquema.h"

#include <QApplication>
#include <QDateTime>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QString Cliente = QStringLiteral("0001");
constexpr int Notas = 60;
constexpr int Conhecimentos = 20;

QTextStream& saida() {
    static QTextStream s(stdout);
    return s;
}

int prepara(const QString& banco) {
    const db::Database b = db::Database::open(banco);
    b.execute("INSERT INTO Clientes (Codigo, Nome, Cidade) VALUES ('0001', 'Ana Souza', 'Curitiba')");
    b.execute("INSERT INTO Clientes (Codigo, Nome, Cidade) VALUES ('0002', 'Bom Grão', 'Cascavel')");
    const QDate vencimento = QDate::currentDate().addDays(60);
    for (int i = 1; i <= Notas; ++i)
        b.execute("INSERT INTO Nota (Codigo, Cliente, Vencimento, Valor, Baixado) VALUES (?, '0001', ?, ?, 'N')",
                  {FormataCodigo(i, 6), vencimento, QVariant::fromValue(Currency::fromUnits(100 + i))});
    for (int i = 1; i <= Conhecimentos; ++i)
        b.execute("INSERT INTO Conhecimento (Conhecimento, Data, Remetente, Destinatario, DescRemetente, "
                  "DescDestinatario, Quantidade, Tarifa, FreteEmpresa, NotaFiscal, Icms, Baixado) "
                  "VALUES (?, ?, '0001', '0002', 'Ana Souza', 'Bom Grão', 1000, 30, 30, 'NF', 10, 'N')",
                  {FormataCodigo(i, 5), QDate::currentDate()});
    pagamentos::prepara(b);
    return 0;
}

bool igual(const QString& rotulo, Currency a, Currency b) {
    saida() << rotulo << ": " << a.toString() << " / " << b.toString() << "\n";
    return a == b;
}

Currency soma(const db::Database& b, const char* sql) {
    const db::Recordset rs = b.openRecordset(QString::fromUtf8(sql));
    return rs.field(0).isNull() ? Currency() : rs.field(0).toCurrency();
}

int confere(const QString& banco) {
    const db::Database b = db::Database::open(banco);
    bool certo = igual("pago nas notas / créditos de baixa na ficha", soma(b, "SELECT SUM(ValorPago) FROM Nota"),
                       soma(b, "SELECT SUM(Valor) FROM LancCliente WHERE Historico = '072'"));
    int soltos = 0;
    for (db::Recordset rs = b.openRecordset(
             "SELECT DISTINCT i.Codigo, r.Estacao FROM FaturaParametros i LEFT JOIN FaturaReserva r ON r.Numero = "
             "i.Codigo WHERE i.Codigo NOT IN (SELECT Numero FROM Fatura)");
         !rs.eof(); rs.moveNext())
        if (!db::Presence::isAlive(banco, rs.field(1).toString())) ++soltos;
    saida() << "números com itens sem fatura nem mesa viva: " << soltos << "\n";
    // Every invoice's totals against the items stored under it: their values
    // (whole kilograms at the rate, per tonne) and what they charge; all in
    // the stored ten-thousandths.
    auto reais = [](const db::Field& f) { return Currency::fromRaw(std::llround(f.toDouble())).toString(); };
    int divergentes = 0;
    for (db::Recordset rs = b.openRecordset(
             "SELECT * FROM (SELECT f.Numero, f.TotalFatura * 1 AS Total, COALESCE(f.valoro, 0) + (SELECT "
             "COALESCE(SUM(i.PesoSaida * i.Frete / 1000), 0) FROM FaturaParametros i WHERE i.Codigo = f.Numero) AS "
             "Valores, f.TotalAdiantamento * 1 AS Adiantado, (SELECT COALESCE(SUM(i.ValorCobrado), 0) FROM "
             "FaturaParametros i WHERE i.Codigo = f.Numero) AS Cobrado FROM Fatura f) "
             "WHERE Total <> Valores OR Adiantado <> Cobrado");
         !rs.eof(); rs.moveNext(), ++divergentes)
        saida() << "fatura " << rs.field(0).toString() << " com totais que não são os dos seus itens: total "
                << reais(rs.field(1)) << " / itens " << reais(rs.field(2)) << ", cobrado " << reais(rs.field(3))
                << " / itens " << reais(rs.field(4)) << "\n";
    saida() << "faturas cujos totais não são os dos seus itens: " << divergentes << "\n";
    saida() << "faturas: " << b.openRecordset("SELECT COUNT(*) FROM Fatura").field(0).toInt()
            << ", baixas: " << b.openRecordset("SELECT COUNT(*) FROM NotaBaixa").field(0).toInt() << "\n";
    const bool pagos = pagamentos::confere(b, banco, saida());
    return certo && soltos == 0 && divergentes == 0 && pagos ? 0 : 1;
}

// Answers as a user bent on finishing would: no observation, yes to
// abandoning, nothing printed and no customer-ledger entry.
class Usuario : public ui::ScriptedDesktop {
public:
    int recusas = 0;
    int messageBox(const QString& texto, int estilo, const QString& titulo) override {
        if (texto.contains(QStringLiteral("outra estação")) || texto.contains(QStringLiteral("outro usuário")) ||
            texto.contains(QStringLiteral("já se encontra cadastrado")))
            ++recusas;
        if (texto.contains(QStringLiteral("Obervação")) || texto.contains(QStringLiteral("contas a receber")) ||
            texto.contains(QStringLiteral("imprimir")) || texto.contains(QStringLiteral("Preencher o nominal")) ||
            texto.contains(QStringLiteral("data de vencimento que você informou")) ||
            texto.contains(QStringLiteral("ficha de"), Qt::CaseInsensitive))
            queueAnswer(7);
        else if (texto.contains(QStringLiteral("desistir")))
            queueAnswer(6);
        return ScriptedDesktop::messageBox(texto, estilo, titulo);
    }
};

int sorteio(int n) { return int(QRandomGenerator::global()->bounded(n)); }

// One or two of the open notes, paid exactly in cash.
void baixa() {
    DadosDaBaixa d;
    d.cliente = Cliente;
    d.data = QDate::currentDate();
    d.autoriza = QStringLiteral("001");
    d.usuario = QStringLiteral("SOAK");
    std::vector<NotaEmAberto> abertas;
    for (db::Recordset rs = Sessao().BancoDados.openRecordset(
             "SELECT * FROM Nota WHERE Cliente = '0001' AND Baixado = 'N'");
         !rs.eof(); rs.moveNext())
        abertas.push_back(LeNotaEmAberto(rs, false));
    if (abertas.empty()) return;
    for (int i = 0, n = 1 + sorteio(2); i < n; ++i) {
        const NotaEmAberto& nota = abertas[std::size_t(sorteio(int(abertas.size())))];
        if (std::none_of(d.notas.begin(), d.notas.end(), [&](const NotaEmAberto& x) { return x.codigo == nota.codigo; }))
            d.notas.push_back(nota);
    }
    Currency total;
    for (const NotaEmAberto& n : d.notas) total += n.total;
    d.dinheiro = total;
    d.valorBaixado = total;
    EfetuaBaixa(Sessao().BancoDados, d);
}

// A settlement window reports an engine error (another desk holding the
// file too long) and its user goes on; so does the desk.
void semFalha(const std::function<void()>& acao, int& falhas) {
    try {
        acao();
    } catch (const db::Error&) {
        ++falhas;
    }
}

// The newest settlement of a note settled or partly paid.
void extorno(FrmManutencaoNota& janela) {
    janela.TxtCliente->setText(Cliente);
    janela.ListaNotas();
    if (janela.LstNotas->count() == 0) return;
    janela.LstNotas->setCurrentRow(sorteio(janela.LstNotas->count()));
    janela.LstNotas_Click();
    if (janela.LstBaixas->count() == 0) return;
    janela.LstBaixas->item(0)->setSelected(true);
    janela.ExtornarBaixasSelecionadas();
}

// A new invoice of one or two waybills, closed or abandoned.
void fatura(FrmFatura& janela) {
    CabecalhoDaFatura& cabecalho = *janela.cabecalho;
    GradeDaFatura& grade = *janela.grade;
    janela.BuscaCodigo();
    cabecalho.TxtFatura->setText(FormataCodigo(janela.NovoNumero, 6));
    cabecalho.TxtClienteP->setText(QStringLiteral("0002"));
    cabecalho.LbldescClienteP->setText(QStringLiteral("Bom Grão"));
    cabecalho.OptOrigem->setChecked(true);
    cabecalho.TxtCliente->setText(Cliente);
    cabecalho.LblDescCliente->setText(QStringLiteral("Ana Souza"));
    cabecalho.TxtData->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    for (int i = 0, n = 1 + sorteio(2); i < n; ++i) {
        grade.TxtConhecimento->setText(FormataCodigo(1 + sorteio(Conhecimentos), 5));
        grade.TxtValorCobrar->setText(QStringLiteral("10,00"));
        grade.CmdGravar_Click();
    }
    if (sorteio(4) != 0) janela.CmdFecharFatura_Click();
    // What was not closed is given up, as the user would.
    if (!cabecalho.TxtFatura->text().isEmpty()) janela.CmdLimpar_Click();
}

int mesa(const QString& banco, int segundos, qint64 inicioMs) {
    QTemporaryDir pasta;
    if (!ApontaParaOBanco(pasta, banco)) return 2;
    Usuario usuario;
    int rodadas = 0;
    int falhas = 0;
    {
        FrmFatura faturas;
        faturas.showModeless();
        FrmManutencaoNota manutencao;
        manutencao.showModeless();
        pagamentos::Mesa dinheiro(banco, [&usuario] { return usuario.messageTexts(); });
        EsperaAte(inicioMs);
        const qint64 fim = inicioMs + qint64(segundos) * 1000;
        for (; QDateTime::currentMSecsSinceEpoch() < fim; ++rodadas) {
            // The notes and invoices as often as before; the money paid out as often again.
            switch (sorteio(6)) {
            case 0: semFalha(baixa, falhas); break;
            case 1: extorno(manutencao); break;
            case 2: fatura(faturas); break;
            default: dinheiro.trabalha(rodadas); break;
            }
        }
        manutencao.unload();
        faturas.unload();
    }
    Sessao().TabelaParametros = db::Recordset();
    Sessao().BancoDados = db::Database();
    // Everything the desk was told, counted, for whoever reads a figure that differs.
    QMap<QString, int> ditas;
    for (const QString& texto : usuario.messageTexts()) ++ditas[texto.simplified().left(100)];
    QString relato = QStringLiteral("rodadas: %1, recusas: %2, falhas do banco: %3\n")
                         .arg(rodadas)
                         .arg(usuario.recusas)
                         .arg(falhas);
    for (auto d = ditas.cbegin(); d != ditas.cend(); ++d) relato += QStringLiteral("  %1x %2\n").arg(d.value()).arg(d.key());
    saida() << relato;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Each desk's own picked titles and cheques, as the program keeps them.
    DeclaraEsquemaDasConexoes();
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == "--prepara") return prepara(args[1]);
    if (args.size() == 2 && args[0] == "--confere") return confere(args[1]);
    if (args.size() == 3) return mesa(args[0], args[1].toInt(), args[2].toLongLong());
    QTextStream(stderr) << "uso: corrida_soak --prepara BANCO | corrida_soak BANCO SEGUNDOS INICIO_MS | "
                           "corrida_soak --confere BANCO\n";
    return 2;
}
