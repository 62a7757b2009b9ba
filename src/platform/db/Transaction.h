#pragma once

namespace db {

class Database;

// A transaction that is undone unless committed: an early return or an error
// on the way leaves nothing of it written.
class Transaction {
public:
    explicit Transaction(const Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    const Database& database_;
    bool open_ = true;
};

}  // namespace db
