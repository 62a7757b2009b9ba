#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// The engine's error numbers that the windows test for.
enum ErrorNumber : int {
    ErrNoCurrentRecord = 3021,
    ErrUpdateWithoutEdit = 3020,
    ErrDuplicateKey = 3022,
    ErrObjectNotFound = 3078,       // a table or query named does not exist
    ErrFieldTooSmall = 3163,
    ErrRecordDeleted = 3167,
    ErrCouldNotUpdateLocked = 3218,
    ErrRecordLocked = 3260,         // another user holds the row or the database
    ErrTableInUse = 3262,
    ErrItemNotFound = 3265,         // a field name the table lacks
    ErrNumericOverflow = 3349,
    ErrTypeConversion = 3421,
    ErrCriteriaMismatch = 3464,     // a conversion inside a query failed
    ErrNotAnIndex = 3800,
    ErrCannotOpen = 3049,           // the file is no database or cannot be opened
    ErrSyntax = 3075,               // a statement the engine cannot run
};

// Every failure of the database layer: the engine number and its description,
// the words a person reads. The engine's own text, when it gave one, is kept
// apart for diagnostics and never belongs in a message.
class Error : public std::runtime_error {
public:
    Error(int number, const QString& description, const QString& engineText = QString())
        : std::runtime_error(description.toStdString()), number_(number), description_(description),
          engineText_(engineText) {}
    int number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& engineText() const { return engineText_; }
    // Another desk holds the file: its table, a record or the commit. No
    // answer either way, to be tried again once the file is free.
    bool heldByAnotherDesk() const {
        return number_ == ErrTableInUse || number_ == ErrRecordLocked || number_ == ErrCouldNotUpdateLocked;
    }
    // The write would store a key another row has.
    bool duplicateKey() const { return number_ == ErrDuplicateKey; }
    // The row the statement acted on was deleted meanwhile.
    bool recordDeleted() const { return number_ == ErrRecordDeleted; }
    // Held so as this desk read outside any write of its own (a write holds
    // the file from its first statement): nothing was being stored.
    bool heldAtARead() const { return number_ == ErrTableInUse; }

private:
    int number_;
    QString description_;
    QString engineText_;
};

}  // namespace db
