/*
 * Adds files to archives, lists them and extracts them by starting external zip and unzip
 * programs. The process work sits in run, which finds the program, waits for it and turns a failed
 * start or a bad end into an Error. Reading goes through a temporary copy of the archive.
 * Extraction lists that copy twice, once for the names and once for links and sizes, before unzip
 * writes anything, then walks the resulting tree. Calls share no state beyond the program names
 * and the size bound.
 */
#include "platform/archive/Archiver.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QLocale>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <limits>
#include <optional>

namespace archive {

namespace {

// unzip reads the archive's name as a pattern ("a[1].zip" opens "a1.zip"),
// so archives are read through a private copy with a plain name. The copy
// also keeps the listing and the extraction on the same bytes.
class PlainCopy {
public:
    explicit PlainCopy(const QString& archivePath) {
        if (!dir_.isValid()) throw Error(QStringLiteral("Não foi possível criar uma pasta temporária."));
        path_ = dir_.filePath(QStringLiteral("arquivo.zip"));
        // A folder or a missing file is refused here, so unzip is not started for it.
        if (!QFileInfo(archivePath).isFile() || !QFile::copy(archivePath, path_))
            throw Error(QStringLiteral("Não foi possível ler o arquivo '%1'.").arg(archivePath));
    }
    const QString& path() const { return path_; }

private:
    // Removes the folder and the copy in it when destroyed, so path() is of use only while the
    // PlainCopy lives.
    QTemporaryDir dir_;
    QString path_;
};

QStringList lines(const QByteArray& output) {
    QStringList result;
    for (const QString& line : QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts))
        result << (line.endsWith('\r') ? line.chopped(1) : line);
    return result;
}

// An entry line of the archiver's "ls -l" listing, for a link.
bool isLinkLine(const QString& line) {
    // The leading "l" marks a link and nine permission characters follow: "lrwxrwxrwx " matches,
    // "-rw-r--r-- " does not.
    static const QRegularExpression link(QStringLiteral("^l[-rwxsStT]{9}\\s"));
    return link.match(line).hasMatch();
}

QString unreadable(const QString& archivePath) {
    return QStringLiteral("Não foi possível ler o arquivo '%1': ele não é um arquivo compactado válido ou está danificado.")
        .arg(archivePath);
}

QString sizeText(qint64 bytes) {
    // Units step by 1024 and the decimal mark is a comma: 17179869184 bytes read "16,0 GB".
    return QLocale(QLocale::Portuguese, QLocale::Brazil).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// An entry line of the archiver's "ls -l" listing: its name and the size it
// will have once extracted.
struct ListedEntry {
    QString name;
    qint64 size = -1;
};

std::optional<ListedEntry> listedEntry(const QString& line) {
    // Eight columns come before the name, and the fourth is the size. "-rw-r--r--  3.0 unx  1234
    // tx defN 20-Jan-05 10:00 a b.txt" gives 1234 and "a b.txt". One single space is taken before
    // the name, so spaces that belong to it stay. Lines that do not begin like an entry, such as
    // the totals, give nullopt.
    static const QRegularExpression entry(QStringLiteral(R"(^[-dl?]\S*\s+\S+\s+\S+\s+(\d+)\s+\S+\s+\S+\s+\S+\s+\S+\s(.*)$)"));
    const auto m = entry.match(line);
    if (!m.hasMatch()) return std::nullopt;
    bool ok = false;
    const qint64 size = m.captured(1).toLongLong(&ok);
    // Digits too long for a qint64 count as the largest one, so that checkEntries finds the entry
    // over its bound instead of reading a failed conversion as 0.
    return ListedEntry{m.captured(2), ok ? size : std::numeric_limits<qint64>::max()};
}

// The extracted tree: refused when it holds anything but folders and plain files.
QStringList extractedFiles(const QString& folder, const QString& archivePath) {
    const QDir root(folder);
    QStringList files;
    // Hidden and System bring in dot files, broken links and special files, which the walk would
    // otherwise pass over. Links to folders are not followed.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // The link test is needed beside the other two because isFile and isDir answer for a
        // link's target.
        if (entry.isSymLink() || (!entry.isFile() && !entry.isDir()))
            throw Error(QStringLiteral("O arquivo '%1' contém o atalho '%2'; arquivos com atalhos não são aceitos.")
                            .arg(archivePath, root.relativeFilePath(entry.filePath())));
        if (entry.isFile()) files << root.relativeFilePath(entry.filePath());
    }
    // The iterator promises no order; sorting makes the result the same on every disk.
    files.sort();
    return files;
}

}  // namespace

QString findProgram(const QString& program) {
    if (program.trimmed().isEmpty()) return {};
    // A name without a slash is searched on PATH. One with a slash is taken as a path, a relative
    // one from the current folder, and must be an executable file.
    if (!program.contains('/')) return QStandardPaths::findExecutable(program);
    const QFileInfo file(program);
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

bool isSafeEntryName(const QString& name) {
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    // Backslashes count as separators, so "..\b.txt" is refused like "../b.txt". Only a whole ".."
    // step counts: "a..b/c.txt" passes.
    const QString path = QString(name).replace('\\', '/');
    if (path.isEmpty() || path.startsWith('/') || drive.match(path).hasMatch()) return false;
    for (QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return !path.split('/').contains(QStringLiteral(".."));
}

Archiver::Archiver(Programs programs) : programs_(std::move(programs)) {}

void Archiver::add(const QString& archivePath, const QString& filePath) const {
    // -j: the entry takes the file's name alone; -nw: names are never patterns.
    run(programs_.zip, {QStringLiteral("-q"), QStringLiteral("-j"), QStringLiteral("-nw"), archivePath, filePath},
        QStringLiteral("Não foi possível gravar o arquivo '%1'.").arg(archivePath));
}

QStringList Archiver::entries(const QString& archivePath) const {
    const PlainCopy copy(archivePath);
    // The message is built from the caller's path, since the copy's temporary name would mean
    // nothing to the user.
    return lines(run(programs_.unzip, {QStringLiteral("-Z1"), copy.path()}, unreadable(archivePath)));
}

QStringList Archiver::extract(const QString& archivePath, const QString& folder) const {
    // extractedFiles reports every file it finds in the folder, so files left from before would be
    // returned as extracted ones.
    if (!QDir(folder).exists() || !QDir(folder).isEmpty())
        throw Error(QStringLiteral("A pasta '%1' não está vazia.").arg(folder));
    const PlainCopy copy(archivePath);
    checkEntries(copy.path(), archivePath, folder);
    // With -o unzip overwrites without asking; two entries of the same name would otherwise make
    // it stop for an answer.
    run(programs_.unzip, {QStringLiteral("-qq"), QStringLiteral("-o"), copy.path(), QStringLiteral("-d"), folder},
        unreadable(archivePath));
    // A link found at this point throws with the files already written, and nothing here removes
    // them: the folder is the caller's to clear.
    return extractedFiles(folder, archivePath);
}

void Archiver::checkEntries(const QString& copyPath, const QString& archivePath, const QString& folder) const {
    for (const QString& name : lines(run(programs_.unzip, {QStringLiteral("-Z1"), copyPath}, unreadable(archivePath))))
        if (!isSafeEntryName(name))
            throw Error(QStringLiteral("O arquivo '%1' contém a entrada '%2', que seria gravada fora da pasta de destino.")
                            .arg(archivePath, name));
    qint64 total = 0;
    for (const QString& line : lines(run(programs_.unzip, {QStringLiteral("-Z"), QStringLiteral("-s"), copyPath}, unreadable(archivePath)))) {
        const auto entry = listedEntry(line);
        if (!entry) continue;
        if (isLinkLine(line))
            throw Error(QStringLiteral("O arquivo '%1' contém o atalho '%2'; arquivos com atalhos não são aceitos.")
                            .arg(archivePath, entry->name));
        // Testing each size before adding it also keeps the sum in range: at the default bound of
        // 2^34 bytes, it takes 2^29 entries of full size to overflow a qint64.
        if (entry->size > programs_.maxEntryBytes)
            throw Error(QStringLiteral("O arquivo '%1' contém a entrada '%2' de %3, maior que o limite de %4.")
                            .arg(archivePath, entry->name, sizeText(entry->size), sizeText(programs_.maxEntryBytes)));
        total += entry->size;
    }
    const QStorageInfo disk(folder);
    // The total is of extracted sizes, not compressed ones. A folder whose disk cannot be
    // identified skips this check, and a total equal to the free space passes.
    if (disk.isValid() && total > disk.bytesAvailable())
        throw Error(QStringLiteral("Não há espaço em disco para extrair o arquivo '%1': são necessários %2 e há %3 livres.")
                        .arg(archivePath, sizeText(total), sizeText(disk.bytesAvailable())));
}

QByteArray Archiver::run(const QString& program, const QStringList& arguments, const QString& failure) const {
    const QString path = findProgram(program);
    if (path.isEmpty()) throw Error(QStringLiteral("O arquivador '%1' não foi encontrado.").arg(program));
    QProcess process;
    // Entry names travel as UTF-8 whatever the desk's locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(path, arguments);
    if (!process.waitForStarted()) {
        // The system's own reason is in English: it goes to the log, the user
        // reads ours.
        qWarning().noquote() << path << "did not start:" << process.errorString();
        throw Error(QStringLiteral("Não foi possível iniciar o arquivador '%1': o sistema não conseguiu executá-lo.").arg(path));
    }
    // Nothing to answer: an archiver that asks a question reads the end of its input.
    process.closeWriteChannel();
    // There is no time limit: the calling thread blocks until the program ends. QProcess gathers
    // the output meanwhile, so a long listing does not stall on a full pipe.
    process.waitForFinished(-1);
    const QByteArray output = process.readAllStandardOutput();
    // The exit code means something only after a normal exit, so a crash is ruled out first. Any
    // code but 0 fails, including the 1 that unzip gives for mere warnings.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return output;
    qWarning().noquote() << path << arguments.join(' ') << "ended with" << process.exitCode()
                         << QString::fromUtf8(process.readAllStandardError()).trimmed();
    throw Error(failure);
}

}  // namespace archive
