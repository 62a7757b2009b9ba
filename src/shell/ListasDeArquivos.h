#pragma once

#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"

#include <QString>
#include <QStringList>

// The drive, folder and file lists of the backup windows, read from the file
// system as the user browses.

// The drives of this machine, by the names the system gives their roots.
class ListaDeUnidades : public ui::ComboBox {
    Q_OBJECT
public:
    explicit ListaDeUnidades(QWidget* parent = nullptr);

    QString drive() const;
    // Selects the drive; one the list lacks (a volume mounted since) is added.
    void setDrive(const QString& drive);
    // The drive the lists fall back to when a drive cannot be read.
    static QString unidadePadrao();

signals:
    void change();
};

// The folder list: the shown folder's ancestors from the drive root down to
// the folder itself, then its subfolders. Entries are numbered as the
// windows know them: 0 and above the subfolders, -1 the shown folder, -2 its
// parent and so on up to the root. A double click opens an entry.
class ListaDePastas : public ui::ListBox {
    Q_OBJECT
public:
    explicit ListaDePastas(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Shows the folder; false, and the list unchanged, when it cannot be read.
    bool setPath(const QString& folder);

    int listIndex() const;
    void setListIndex(int index);
    // The full path of an entry; empty for a number the list does not hold.
    QString entryPath(int index) const;

signals:
    void change();

private:
    QString path_;
    QStringList ancestrais_;  // from the root down to the shown folder
    QStringList subpastas_;
};

// The files of one folder whose names match a pattern, in name order.
class ListaDeArquivos : public ui::ListBox {
    Q_OBJECT
public:
    explicit ListaDeArquivos(QWidget* parent = nullptr);

    void setPattern(const QString& pattern) { pattern_ = pattern; }
    QString path() const { return path_; }
    // Lists the folder; false, and the list unchanged, when it cannot be read.
    bool setPath(const QString& folder);
    int listIndex() const { return currentRow(); }
    // The highlighted file's name; empty when none is.
    QString fileName() const;

private:
    QString pattern_ = QStringLiteral("*.*");
    QString path_;
};
