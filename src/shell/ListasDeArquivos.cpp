#include "shell/ListasDeArquivos.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidgetItem>

namespace {

bool legivel(const QString& folder) {
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

QStringList doRaizAte(const QString& folder) {
    QStringList caminho;
    for (QDir dir(folder);; ) {
        caminho.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp()) break;
    }
    return caminho;
}

}  // namespace

ListaDeUnidades::ListaDeUnidades(QWidget* parent) : ui::ComboBox(parent) {
    for (const QFileInfo& drive : QDir::drives()) addItem(drive.absoluteFilePath());
    connect(this, &QComboBox::currentIndexChanged, this, &ListaDeUnidades::change);
}

QString ListaDeUnidades::drive() const { return currentText(); }

void ListaDeUnidades::setDrive(const QString& drive) {
    int index = findText(drive, Qt::MatchFixedString);
    if (index < 0) {
        addItem(drive);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

QString ListaDeUnidades::unidadePadrao() {
    const QFileInfoList drives = QDir::drives();
    return drives.isEmpty() ? QDir::rootPath() : drives.first().absoluteFilePath();
}

ListaDePastas::ListaDePastas(QWidget* parent) : ui::ListBox(parent) {
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { setPath(entryPath(listIndex())); });
}

bool ListaDePastas::setPath(const QString& folder) {
    if (!legivel(folder)) return false;
    const QString novo = QDir(folder).absolutePath();
    ancestrais_ = doRaizAte(novo);
    subpastas_ = QDir(novo).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    clear();
    int nivel = 0;
    for (const QString& pasta : std::as_const(ancestrais_)) {
        const QString nome = nivel == 0 ? pasta : QFileInfo(pasta).fileName();
        addItem(QString(nivel++ * 2, ' ') + nome);
    }
    for (const QString& pasta : std::as_const(subpastas_)) addItem(QString(nivel * 2, ' ') + pasta);
    setListIndex(-1);
    const bool mudou = novo != path_;
    path_ = novo;
    if (mudou) emit change();
    return true;
}

int ListaDePastas::listIndex() const { return currentRow() - int(ancestrais_.size()); }

void ListaDePastas::setListIndex(int index) { setCurrentRow(index + int(ancestrais_.size())); }

QString ListaDePastas::entryPath(int index) const {
    if (index >= 0) return index < subpastas_.size() ? QDir(path_).filePath(subpastas_[index]) : QString();
    const int linha = int(ancestrais_.size()) + index;
    return linha >= 0 ? ancestrais_[linha] : QString();
}

ListaDeArquivos::ListaDeArquivos(QWidget* parent) : ui::ListBox(parent) {}

bool ListaDeArquivos::setPath(const QString& folder) {
    if (!legivel(folder)) return false;
    path_ = folder;
    clear();
    addItems(QDir(folder).entryList({pattern_}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    return true;
}

QString ListaDeArquivos::fileName() const {
    const QListWidgetItem* item = currentItem();
    return item && listIndex() >= 0 ? item->text() : QString();
}
