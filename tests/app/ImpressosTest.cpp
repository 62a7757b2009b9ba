#include "BancoDeTeste.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "core/Session.h"
#include "payables/RelTituloCP.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/print/Output.h"
#include "platform/report/Definition.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "receivables/FrmFichaCliente.h"
#include "receivables/FrmFichaClienteV.h"
#include "schema/Esquema.h"
#include "shell/VisRelatorio.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// Every printout written as a PDF, as a desk without a printer writes it, is
// read back word by word: nothing may end within a quarter of an inch of an
// edge of its page, where a printer loses it.

namespace {

constexpr double Margem = 18;    // points: a quarter of an inch
// The file declares its pages in whole points (A4 as 595 x 842) and the page
// is drawn inside them: only pdftotext's own rounding is let pass.
constexpr double Folga = 0.01;

// "page N: 'word' at x0-x1, y0-y1" for every word of the file that lies
// outside the margins; a file pdftotext cannot read gives one line that says so.
QStringList PalavrasForaDaMargem(const QString& arquivo) {
    QProcess pdftotext;
    pdftotext.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-bbox"), arquivo, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) return {QStringLiteral("unreadable: ") + arquivo};
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression pagina(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression palavra(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QStringList fora;
    int numero = 0;
    double largura = 0, altura = 0;
    for (qsizetype inicio = 0;;) {
        const QRegularExpressionMatch p = pagina.match(html, inicio);
        const QRegularExpressionMatch w = palavra.match(html, inicio);
        if (!w.hasMatch()) break;
        if (p.hasMatch() && p.capturedStart() < w.capturedStart()) {
            ++numero;
            largura = p.captured(1).toDouble();
            altura = p.captured(2).toDouble();
            inicio = p.capturedEnd();
            continue;
        }
        const double x0 = w.captured(1).toDouble(), y0 = w.captured(2).toDouble();
        const double x1 = w.captured(3).toDouble(), y1 = w.captured(4).toDouble();
        if (x0 < Margem - Folga || y0 < Margem - Folga || x1 > largura - Margem + Folga || y1 > altura - Margem + Folga)
            fora << QStringLiteral("page %1: '%2' at %3-%4, %5-%6 of %7 x %8")
                        .arg(numero)
                        .arg(w.captured(5))
                        .arg(x0)
                        .arg(x1)
                        .arg(y0)
                        .arg(y1)
                        .arg(largura)
                        .arg(altura);
        inicio = w.capturedEnd();
    }
    if (numero == 0) fora << QStringLiteral("no page in ") + arquivo;
    return fora;
}

// A value of its kind for each field: short texts as the codes the joins
// compare, amounts of several thousands, a date inside every default period.
QVariant valorDeExemplo(const db::FieldDef& campo) {
    switch (campo.type) {
    case db::FieldType::Text:
        return campo.size <= 12 ? QStringLiteral("1") : QStringLiteral("Exemplo Ltda");
    case db::FieldType::Memo: return QStringLiteral("Observação de exemplo");
    case db::FieldType::Byte:
    case db::FieldType::Integer:
    case db::FieldType::Long: return 1;
    case db::FieldType::Currency: return QStringLiteral("12.345,67");
    case db::FieldType::Single:
    case db::FieldType::Double: return 12.5;
    case db::FieldType::Date:
    case db::FieldType::DateTime: return QDate(2026, 5, 12);
    case db::FieldType::Time: return QTime(10, 30);
    case db::FieldType::Boolean: return false;
    }
    return {};
}

// A row in every table a report reads, so that its details, groups and
// totals print beside its headers.
void semeiaTabelasDoRelatorio(const db::Database& banco, const report::Definition& definicao) {
    const db::Schema esquema = EsquemaDoBanco();
    QStringList tabelas{definicao.table};
    for (const report::Join& juncao : definicao.joins) tabelas << juncao.joined.table;
    tabelas.removeDuplicates();
    for (const QString& nome : tabelas) {
        const db::TableDef* tabela = esquema.find(nome);
        if (!tabela) continue;
        db::Recordset rs = banco.openTable(nome);
        if (!rs.eof()) continue;
        rs.addNew();
        for (const db::FieldDef& campo : tabela->fields()) rs[campo.name] = valorDeExemplo(campo);
        rs.update();
    }
}

class Impressos : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraTodasAsJanelas();
        teste.banco();
        Sessao().MsgTitulo = QStringLiteral("Transportadora Modelo de Cargas e Encomendas");
    }

    // The PDF the printout writes on a desk without a printer.
    QString imprime(const QString& nome, const std::function<void()>& imprimeOImpresso) {
        const QString arquivo = pasta.filePath(nome + QStringLiteral(".pdf"));
        mesa.queueFileName(arquivo);
        print::PrinterDiversion semImpressora(print::PrinterDiversion::Printers::None);
        imprimeOImpresso();
        return arquivo;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    QTemporaryDir pasta;
};

}  // namespace

// Each report definition, run over rows in every table it reads.
TEST_F(Impressos, EveryReportKeepsItsTextInsideThePrintersMargins) {
    const QDir definicoes(QDir(teste.pasta()).filePath(QStringLiteral("Dados")));
    const QStringList arquivos = definicoes.entryList({QStringLiteral("*.rpt")}, QDir::Files);
    ASSERT_FALSE(arquivos.isEmpty());
    for (const QString& arquivo : arquivos) {
        SCOPED_TRACE(arquivo.toStdString());
        semeiaTabelasDoRelatorio(teste.banco(), report::loadDefinition(definicoes.filePath(arquivo)));
        const QString pdf = imprime(arquivo, [&] {
            VisRelatorio relatorio;
            relatorio.FileName = definicoes.filePath(arquivo);
            relatorio.SelectionFormula = QString();
            relatorio.Title = arquivo;
            EXPECT_TRUE(relatorio.Imprimir());
        });
        EXPECT_EQ(PalavrasForaDaMargem(pdf), QStringList()) << PalavrasForaDaMargem(pdf).join('\n').toStdString();
    }
}

// The printouts the windows draw themselves, each over a row or two of its own.
TEST_F(Impressos, EveryWindowsPrintoutKeepsItsTextInsideThePrintersMargins) {
    const db::Database& banco = teste.banco();
    banco.execute(QStringLiteral("INSERT INTO Clientes (Codigo, Nome, Fisica, Cgc) VALUES ('0001', 'Transportes Lima', 0, '12345678000195')"));
    banco.execute(QStringLiteral("INSERT INTO Historico (Codigo, Descricao, Tipo) VALUES ('003', 'Ordem de Serviço', 'D')"));
    banco.execute(QStringLiteral("INSERT INTO LancCliente (Codigo2, Cliente, Processamento, Historico, Valor, Observacoes) "
                                 "VALUES ('500001', '0001', '2026-05-12', '003', 1234567800, 'Peças e serviço')"));
    banco.execute(QStringLiteral("INSERT INTO ContaPagar (Controle, Documento, Fornecedor, DescFornecedor, Empresa, DescEmpresa, "
                                 "Data, Emissao, Valor, Baixado) VALUES ('00001', 'NF 123456', '00012', 'Auto Pecas Silva', "
                                 "'001', 'Transportadora Modelo', '2026-05-12', '2026-05-02', 1234567800, 'N')"));
    struct Impresso {
        const char* nome;
        std::function<void()> imprime;
    };
    const Impresso impressos[] = {
        {"Ficha Financeira do Cliente",
         [&] {
             mesa.onModal(QStringLiteral("FrmFichaClienteV"),
                          [](ui::Form& ficha) { static_cast<FrmFichaClienteV&>(ficha).cmdImprimir_Click(); });
             FrmFichaCliente selecao;
             selecao.showModeless();
             ASSERT_TRUE(typing::showActive(selecao));
             selecao.TxtCliente->setFocus();
             selecao.TxtCliente->setText(QStringLiteral("1"));
             typing::press(Qt::Key_Return);
             selecao.TxtDataInicial->setText(QStringLiteral("01/05/2026"));
             selecao.TxtDataFinal->setFocus();
             selecao.TxtDataFinal->setText(QStringLiteral("31/05/2026"));
             selecao.CmdVideo_Click();
             selecao.unload();
         }},
        {"Títulos a Pagar por Vencimento",
         [] {
             RelTituloCP janela(relcp::Relatorio::Vencimento);
             janela.showModeless();
             ASSERT_TRUE(typing::showActive(janela));
             janela.TxtDataInicial->setText(QStringLiteral("01/05/2026"));
             janela.TxtDataFinal->setText(QStringLiteral("31/05/2026"));
             janela.CmdImpressora_Click();
             janela.unload();
         }},
    };
    for (const Impresso& impresso : impressos) {
        SCOPED_TRACE(impresso.nome);
        const QString pdf = imprime(QString::fromUtf8(impresso.nome), impresso.imprime);
        EXPECT_EQ(PalavrasForaDaMargem(pdf), QStringList()) << PalavrasForaDaMargem(pdf).join('\n').toStdString();
    }
}
