/*
 * Checks a request and then builds a complete database from it: the tables, the settings row, the
 * first user and the fixed histories. Each function answers with a message, and an empty one means
 * success. The path is checked again inside CriaNovoBanco, although the command line asks
 * beforehand, because the disk may change while the questions are answered.
 */
#include "NovoBanco.h"

#include "core/BancoDados.h"
#include "core/Senhas.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "registries/HistoricosFixos.h"
#include "schema/Esquema.h"

#include <QFile>
#include <QFileInfo>

QString CaminhoImpossivel(const QString& caminho) {
    const QFileInfo arquivo(caminho);
    // The desk's Servidor.ini names the database by its whole path, of which
    // the program reads no more than that.
    if (const QString inteiro = arquivo.absoluteFilePath(); inteiro.size() > MaiorCaminhoDoBanco)
        return QStringLiteral("O caminho %1 tem %2 caracteres: o programa lê no máximo %3 caracteres do caminho do "
                              "banco de dados. Escolha uma pasta de caminho mais curto.")
            .arg(inteiro)
            .arg(inteiro.size())
            .arg(MaiorCaminhoDoBanco);
    // A link whose target is missing does not count as existing, hence the second test. Refusing
    // what is already there also matters later, since a failed creation deletes the file at this
    // path.
    if (arquivo.exists() || arquivo.isSymLink()) return QStringLiteral("O arquivo %1 já existe.").arg(caminho);
    // The absolute path lets a bare file name be checked against the current folder.
    const QFileInfo pasta(arquivo.absolutePath());
    if (!pasta.isDir()) return QStringLiteral("A pasta %1 não existe.").arg(pasta.filePath());
    if (!pasta.isWritable()) return QStringLiteral("Não é possível gravar na pasta %1.").arg(pasta.filePath());
    return QString();
}

QString CriaNovoBanco(const NovoBancoPedido& pedido) {
    if (const QString impossivel = CaminhoImpossivel(pedido.caminho); !impossivel.isEmpty()) return impossivel;
    if (pedido.usuario.trimmed().isEmpty() || pedido.usuario.size() > 30)
        return QStringLiteral("O nome do usuário deve ter de 1 a 30 caracteres.");
    // The password is not trimmed: blanks are part of it and count towards the six.
    if (pedido.senha.isEmpty() || pedido.senha.size() > 6)
        return QStringLiteral("A senha deve ter de 1 a 6 caracteres.");
    try {
        db::OpenOptions criar;
        criar.create = true;
        db::Database banco = db::Database::open(pedido.caminho, criar);
        // One transaction covers tables and rows, so no database is left with its tables but
        // without a user to log in.
        banco.beginTrans();
        EsquemaDoBanco().create(banco);
        db::Recordset parametros = banco.openTable("Parametros");
        parametros.addNew();
        parametros["Titulo"] = pedido.titulo;
        parametros["Juros"] = 0;
        parametros.update();
        db::Recordset usuarios = banco.openTable("Usuario");
        usuarios.addNew();
        usuarios["Nome"] = pedido.usuario.trimmed();
        usuarios["Senha"] = CifraSenha(pedido.senha);
        // The program opens FrmMenu for level 1 and FrmMenu2 for other levels.
        usuarios["Nivel"] = 1;
        usuarios.update();
        GravaHistoricosFixos(banco);
        banco.commitTrans();
    } catch (const db::Error& e) {
        // The database object belongs to the try block and is already destroyed here. Removing the
        // half-made file lets the next attempt pass the check for an existing one.
        QFile::remove(pedido.caminho);
        return e.description();
    }
    return QString();
}
