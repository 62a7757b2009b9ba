/*
 * Hashes and checks passwords with libsodium and finds a user by name and password. CifraSenha and
 * ConfereSenha normalise the text the same way, and LocalizaUsuario tries the password on each row
 * of the name until one matches.
 */
#include "core/Senhas.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

#include <sodium.h>
#include <stdexcept>

namespace {

void iniciaSodium() {
    // Initialised once per process; a failure is remembered, so every later call throws too.
    static const bool pronto = sodium_init() >= 0;
    if (!pronto) throw std::runtime_error("libsodium não pôde ser iniciada");
}

// Changing this folding or encoding would stop stored hashes from matching their passwords.
QByteArray normalizada(const QString& senha) { return senha.toCaseFolded().toUtf8(); }

bool& custoMinimo() {
    static bool minimo = false;
    return minimo;
}

}  // namespace

QString CifraSenha(const QString& senha) {
    iniciaSodium();
    const QByteArray texto = normalizada(senha);
    char cifra[crypto_pwhash_STRBYTES];
    const bool minimo = custoMinimo();
    if (crypto_pwhash_str(cifra, texto.constData(), quint64(texto.size()),
                          minimo ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimo ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("memória insuficiente para cifrar a senha");
    return QString::fromLatin1(cifra);
}

void UsaCustoMinimoDeSenha(bool minimo) { custoMinimo() = minimo; }

bool ConfereSenha(const QString& senha, const QString& cifra) {
    iniciaSodium();
    const QByteArray texto = normalizada(senha);
    const QByteArray guardada = cifra.toLatin1();
    // Salt and cost are read from the stored hash itself; text that is no valid hash just fails to
    // match.
    return crypto_pwhash_str_verify(guardada.constData(), texto.constData(), quint64(texto.size())) == 0;
}

Resposta LocalizaUsuario(db::Recordset& usuarios, const QString& nome, const QString& senha) {
    try {
        usuarios.setIndex("Usuario1");
        usuarios.seek({nome});
        if (usuarios.noMatch()) return Resposta::NaoEncontrado;
        // Names need not be unique: any row of that name whose password matches will do.
        while (!usuarios.eof() && usuarios["Nome"].toString().compare(nome, Qt::CaseInsensitive) == 0) {
            // Returns without moving on, so the caller finds the table on the matching user's row.
            if (ConfereSenha(senha, usuarios["Senha"].toString())) return Resposta::Encontrado;
            usuarios.moveNext();
        }
        return Resposta::NaoEncontrado;
    } catch (const db::Error& erro) {
        // Reached also when the error comes midway through the rows, so a partial search never
        // answers NaoEncontrado.
        ContaErro(erro, {.estilo = 16});
        return Resposta::SemResposta;
    }
}
