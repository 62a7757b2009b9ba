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

}  // namespace

TEST(EscritasConferidas, EveryWriteOverAStoredRowGoesThroughTheCheckOfTheRowShownOrIsNamedWithWhy) {
    const QStringList faltas = comoTexto(escritas::faltas(escritas::caminha(QDir(QStringLiteral(PASTA_FONTES))), Isentas));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.size() << " unchecked writes:\n" << faltas.join(u'\n').toStdString();
}

// The walk on a small tree: a delete through a helper of another file, a
// change in a command named as no other is, and one in a lambda a
// constructor connects are named where their chain starts; a write through
// the base's checked helper, one after the window's own check, one through
// a helper its caller checks, and a balance listed are not.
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
                    "}\n");
    fontes::escreve(raiz, "fleet/FrmNota.h",
                    "class FrmNota : public RegistroBase {\n"
                    "    void CmdExcluir_Click();\n"
                    "    void CmdExcluirNota_Click();\n"
                    "    void CmdAlterar_Click();\n"
                    "    void CmdGravar_Click();\n"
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
                    "}\n");
    const std::vector<Isenta> isentas = {{"Saldo", "a balance"}};
    EXPECT_EQ(comoTexto(escritas::faltas(escritas::caminha(raiz), isentas)),
              (QStringList{
                  "src/fleet/FrmNota.cpp:3 FrmNota::FrmNota: UPDATE Nota (Nota)",
                  "src/fleet/FrmNota.cpp:8 FrmNota::CmdExcluirNota_Click: calls apaga (?)",
                  "src/fleet/FrmNota.cpp:19 FrmNota::CmdGravar_Click: notas_.edit() (Nota)",
              }));
}
