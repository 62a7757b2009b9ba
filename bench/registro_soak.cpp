// Several desks saving the same new descriptions at the same moment, as
// separate processes on one shared file. Each process saves every name of the
// list through the species registry; afterwards no description may be stored
// twice. Run with -DTRANSPORTES_BENCH=ON:
//   bench/registro_soak.sh [processes] [names]
// One desk:  registro_soak BANCO NOMES INICIO_MS   saves from that moment
//            (milliseconds since the epoch) and tells how many were refused
// The check: registro_soak --confere BANCO  exits 1 when a name is stored twice
#include "MesaDeSoak.h"

#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/FrmEspecie.h"
#include "registries/Numeracao.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

int confere(const QString& banco) {
    db::Recordset rs = db::Database::open(banco).openRecordset(
        "SELECT descricao, COUNT(*) FROM Especie GROUP BY descricao HAVING COUNT(*) > 1");
    int repetidas = 0;
    for (; !rs.eof(); rs.moveNext(), ++repetidas)
        QTextStream(stdout) << rs.field(0).toString() << ": " << rs.field(1).toInt() << "\n";
    QTextStream(stdout) << "descrições gravadas mais de uma vez: " << repetidas << "\n";
    return repetidas == 0 ? 0 : 1;
}

int mesa(const QString& banco, int nomes, qint64 inicioMs) {
    QTemporaryDir pasta;
    if (!ApontaParaOBanco(pasta, banco)) return 2;
    ui::ScriptedDesktop respostas;
    FrmEspecie janela;
    janela.showModeless();
    EsperaAte(inicioMs);
    for (int i = 1; i <= nomes; ++i) {
        janela.BuscaCodigo();
        janela.TxtCodigo->setText(FormataCodigo(janela.NovoCodigo, 3));
        janela.TxtDescricao->setText(QStringLiteral("Especie %1").arg(i));
        janela.CmdGravar_Click();
    }
    janela.unload();
    // The session's connection goes before the application it was opened under.
    Sessao().TabelaParametros = db::Recordset();
    Sessao().BancoDados = db::Database();
    // Refusals of a description another desk stored first; the rest were saved.
    QTextStream(stdout) << "recusadas: " << respostas.messages().size() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == "--confere") return confere(args[1]);
    if (args.size() == 3) return mesa(args[0], args[1].toInt(), args[2].toLongLong());
    QTextStream(stderr) << "uso: registro_soak BANCO NOMES INICIO_MS | registro_soak --confere BANCO\n";
    return 2;
}
