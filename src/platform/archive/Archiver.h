#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <stdexcept>

class QByteArray;

namespace archive {

// Why an archive could not be made, read or extracted, in words for the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& description)
        : std::runtime_error(description.toStdString()), description_(description) {}
    const QString& description() const { return description_; }

private:
    QString description_;
};

// The programs that make and read archives: Info-ZIP's zip and unzip, or
// programs that take the same arguments. A bare name is looked up on PATH.
struct Programs {
    QString zip = QStringLiteral("zip");
    QString unzip = QStringLiteral("unzip");
    // The largest entry an archive may hold: far beyond any database of an
    // office, short of what a crafted archive claims to fill a disk with.
    qint64 maxEntryBytes = qint64(16) << 30;
};

// The full path of a program named bare (looked up on PATH) or by its path;
// empty when there is no program there to run.
QString findProgram(const QString& program);

// Whether an entry lands inside the folder it is extracted into: a relative
// name with no ".." step and no drive.
bool isSafeEntryName(const QString& name);

// Starts the archiver with an argument list (never through a shell), waits
// for it and checks how it ended; every failure throws Error.
class Archiver {
public:
    explicit Archiver(Programs programs = {});

    // Adds one file to the archive under its own name, without its folders,
    // creating the archive when missing and replacing an entry of that name.
    void add(const QString& archivePath, const QString& filePath) const;
    // The names of the archive's entries, in the archive's order.
    QStringList entries(const QString& archivePath) const;
    // Extracts into an empty folder. The archive is refused before anything
    // is written when an entry could land outside the folder, is a link, is
    // larger than the programs' bound or when the entries would not fit the
    // folder's disk; and afterwards when the extracted tree holds a link.
    // Returns the extracted files, relative to the folder.
    QStringList extract(const QString& archivePath, const QString& folder) const;

private:
    // Throws `failure` when the program ends in error: the archiver's own
    // words name temporary files the user never chose.
    QByteArray run(const QString& program, const QStringList& arguments, const QString& failure) const;
    void checkEntries(const QString& copyPath, const QString& archivePath, const QString& folder) const;

    Programs programs_;
};

}  // namespace archive
