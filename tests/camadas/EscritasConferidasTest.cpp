#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Escritas.h"

namespace {

using escritas::Isenta;
using escritas::Isentas;


QStringList comoTexto(const QList<escritas::Falta>& faltas) {
    QStringList linhas;
    for (const escritas::Falta& f : faltas) linhas << f.onde + u' ' + f.funcao + QStringLiteral(": ") + f.oQue;
    return linhas;
}

// Writes over linked rows that no check of their table's row precedes yet:
// each writes over, or deletes, a row another desk may have changed since
// its window read it (a document's ledger rows and items, a name's copies,
// what a reversal takes back). They are faults still to mend, not writes
// that need no check: one mended comes off this list, and none is added.
const QStringList AindaAbertas = {};

// The entries of `a` that `b` does not hold, each as many times as `a` holds it more.
QStringList alemDe(const QStringList& a, QStringList b) {
    QStringList sobram;
    for (const QString& linha : a)
        if (!b.removeOne(linha)) sobram << linha;
    return sobram;
}

}  // namespace

TEST(EscritasConferidas, EveryWriteOverAStoredRowGoesThroughTheCheckOfTheRowShownOrIsNamedWithWhy) {
    const QList<escritas::Falta> faltas = escritas::faltas(escritas::caminha(QDir(QStringLiteral(PASTA_FONTES))), Isentas);
    QStringList achadas;
    QStringList onde;
    for (const escritas::Falta& f : faltas) {
        achadas << f.funcao + QStringLiteral(": ") + f.oQue;
        onde << f.onde + u' ' + achadas.back();
    }
    const QStringList novas = alemDe(achadas, AindaAbertas);
    QStringList novasOnde;
    for (const QString& linha : onde)
        if (novas.contains(linha.section(u' ', 1))) novasOnde << linha;
    EXPECT_TRUE(novas.isEmpty()) << novas.size() << " unchecked writes:\n" << novasOnde.join(u'\n').toStdString();
    const QStringList consertadas = alemDe(AindaAbertas, achadas);
    EXPECT_TRUE(consertadas.isEmpty()) << "checked now, to come off the list of those left open:\n"
                                    << consertadas.join(u'\n').toStdString();
}

// The walk on a small tree: a delete through a helper of another file, a
// change in a command named as no other is, and one in a lambda a
// constructor connects are named where their chain starts; a write through
// the base's checked helper, one after the window's own check, one through
// a helper its caller checks, and a balance listed are not. A write counts
// as checked only after a check of its own table's row: the title written
// after the note's check alone, and the note written after the title's
// portrait alone or before its own check, are named; the title written after
// its portrait is not. A helper's write over a record set or a table handed
// in is over the one its caller hands in that place: the items named by
// their table's name are told, and the note edited beside the items handed
// with it is the note checked.
TEST(EscritasConferidas, AnUncheckedWriteIsNamedWhereverItIsReachedFrom) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    fontes::escreve(raiz, "registries/RegistroBase.h",
                    "class RegistroBase : public ui::Form {\n"
                    "    bool excluiMostrada(db::Recordset& rs, const QString& indice, const LinhaMostrada& linha);\n"
                    "};\n");
    fontes::escreve(raiz, "registries/RegistroBase.cpp",
                    "bool RegistroBase::excluiMostrada(db::Recordset& rs, const QString& indice, const LinhaMostrada& linha) {\n"
                    "    db::Transaction t(banco());\n"
                    "    linha.exigeIgual(rs, indice);\n"
                    "    rs.remove();\n"
                    "    return true;\n"
                    "}\n");
    fontes::escreve(raiz, "core/Saldos.cpp",
                    "void movimenta(const db::Database& banco, const Currency& valor) {\n"
                    "    banco.execute(QStringLiteral(\"UPDATE Saldo SET Valor = Valor + ?\"), {valor});\n"
                    "}\n"
                    "void apaga(const db::Database& banco, const QString& tabela, const QString& codigo) {\n"
                    "    banco.execute(QStringLiteral(\"DELETE FROM %1 WHERE Codigo = ?\").arg(tabela), {codigo});\n"
                    "}\n"
                    "void regrava(db::Recordset& rs) {\n"
                    "    rs.edit();\n"
                    "    rs.update();\n"
                    "}\n"
                    "void quita(db::Recordset& itens, db::Recordset& nota) {\n"
                    "    itens.addNew();\n"
                    "    nota.edit();\n"
                    "}\n");
    fontes::escreve(raiz, "fleet/FrmNota.h",
                    "class FrmNota : public RegistroBase {\n"
                    "    void CmdExcluir_Click();\n"
                    "    void CmdExcluirNota_Click();\n"
                    "    void CmdAlterar_Click();\n"
                    "    void CmdGravar_Click();\n"
                    "    void CmdFechar_Click();\n"
                    "    void CmdFecharDeNovo_Click();\n"
                    "    void CmdReabrir_Click();\n"
                    "    void CmdQuitar_Click();\n"
                    "};\n");
    fontes::escreve(raiz, "fleet/FrmNota.cpp",
                    "FrmNota::FrmNota() : RegistroBase({.nome = \"FrmNota\"}) {\n"
                    "    connect(CmdZerar, &ui::CommandButton::clicked, this, [this] {\n"
                    "        banco().execute(QStringLiteral(\"UPDATE Nota SET Total = 0 WHERE Codigo = ?\"), {codigo_});\n"
                    "    });\n"
                    "}\n"
                    "void FrmNota::CmdExcluir_Click() { excluiMostrada(notas_, \"Nota1\", mostrada_); }\n"
                    "void FrmNota::CmdExcluirNota_Click() {\n"
                    "    apaga(banco(), QStringLiteral(\"NotaItens\"), codigo_);\n"
                    "    movimenta(banco(), total_);\n"
                    "}\n"
                    "void FrmNota::CmdAlterar_Click() {\n"
                    "    db::Transaction t(banco());\n"
                    "    mostrada_.exigeIgual(notas_, QStringLiteral(\"Nota1\"));\n"
                    "    regrava(notas_);\n"
                    "    movimenta(banco(), total_);\n"
                    "}\n"
                    "void FrmNota::CmdGravar_Click() {\n"
                    "    notas_ = banco().openTable(QStringLiteral(\"Nota\"));\n"
                    "    notas_.edit();\n"
                    "    notas_.update();\n"
                    "}\n"
                    "QString retratoDoTitulo(const QString& nota) {\n"
                    "    return RetratoDasLinhas(banco(), QStringLiteral(\"SELECT Valor FROM Titulo WHERE Nota = ?\"), {nota});\n"
                    "}\n"
                    "void FrmNota::CmdFechar_Click() {\n"
                    "    db::Transaction t(banco());\n"
                    "    mostrada_.exigeIgual(notas_, QStringLiteral(\"Nota1\"));\n"
                    "    banco().execute(QStringLiteral(\"UPDATE Titulo SET Valor = ? WHERE Nota = ?\"), {total_, codigo_});\n"
                    "}\n"
                    "void FrmNota::CmdFecharDeNovo_Click() {\n"
                    "    db::Transaction t(banco());\n"
                    "    LinhaMostrada::exigeIgual(titulo_, retratoDoTitulo(codigo_));\n"
                    "    banco().execute(QStringLiteral(\"UPDATE Titulo SET Valor = ? WHERE Nota = ?\"), {total_, codigo_});\n"
                    "    regrava(notas_);\n"
                    "}\n"
                    "void FrmNota::CmdReabrir_Click() {\n"
                    "    db::Transaction t(banco());\n"
                    "    regrava(notas_);\n"
                    "    mostrada_.exigeIgual(notas_, QStringLiteral(\"Nota1\"));\n"
                    "}\n"
                    "void FrmNota::CmdQuitar_Click() {\n"
                    "    itens_ = banco().openTable(QStringLiteral(\"NotaItens\"));\n"
                    "    db::Transaction t(banco());\n"
                    "    mostrada_.exigeIgual(notas_, QStringLiteral(\"Nota1\"));\n"
                    "    quita(itens_, notas_);\n"
                    "}\n");
    const std::vector<Isenta> isentas = {{"Saldo", "a balance"}};
    EXPECT_EQ(comoTexto(escritas::faltas(escritas::caminha(raiz), isentas)).join(u'\n').toStdString(),
              (QStringList{
                  "src/fleet/FrmNota.cpp:3 FrmNota::FrmNota: UPDATE Nota (Nota)",
                  "src/fleet/FrmNota.cpp:8 FrmNota::CmdExcluirNota_Click: calls apaga (NotaItens)",
                  "src/fleet/FrmNota.cpp:19 FrmNota::CmdGravar_Click: notas_.edit() (Nota)",
                  "src/fleet/FrmNota.cpp:28 FrmNota::CmdFechar_Click: UPDATE Titulo (Titulo)",
                  "src/fleet/FrmNota.cpp:34 FrmNota::CmdFecharDeNovo_Click: calls regrava (Nota)",
                  "src/fleet/FrmNota.cpp:38 FrmNota::CmdReabrir_Click: calls regrava (Nota)",
              }).join(u'\n').toStdString());
}
