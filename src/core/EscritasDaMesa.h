#pragma once

#include <QObject>
#include <QString>

// The rows this desk's windows stored, told to the desk's other windows once
// committed: a window that shows such a row knows the change for this desk's
// own, never for one made at another desk since it was shown.
class EscritasDaMesa : public QObject {
    Q_OBJECT
public:
    static EscritasDaMesa& daMesa();

    // After the commit of a write of the row of `tabela` keyed `chave`.
    void gravou(const QString& tabela, const QString& chave) { emit linhaGravada(tabela, chave); }

    Q_SIGNAL void linhaGravada(const QString& tabela, const QString& chave);
};
