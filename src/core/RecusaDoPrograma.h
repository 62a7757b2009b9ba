#pragma once

#include <QString>
#include <stdexcept>

// A write the office's rules refuse (the entry was paid, finished or changed
// at another desk since it was shown, ...), with the words the person is
// told. It is no engine error: the file held by another desk is told apart,
// and a refusal is told even after the held file was told in the same press.
// Thrown inside a write, it leaves the write's transaction undone.
class RecusaDoPrograma : public std::runtime_error {
public:
    explicit RecusaDoPrograma(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// The row a write acts on was deleted at another desk since it was shown:
// nothing is written, and the clerk reads what a row found deleted is told.
class RegistroExcluido : public RecusaDoPrograma {
public:
    RegistroExcluido()
        : RecusaDoPrograma(QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!")) {}

protected:
    // Deleted otherwise than by another desk, in the words of how.
    explicit RegistroExcluido(const QString& mensagem) : RecusaDoPrograma(mensagem) {}
};
