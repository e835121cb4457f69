#pragma once

#include "store/DatabaseDriver.h"

struct sqlite3;

namespace tallyport::store {

// The database driver over SQLCipher's C API: an encrypted SQLite file keyed by the password.
// Like every driver, it is used by one thread at a time.
class SqlCipherDriver final : public DatabaseDriver
{
public:
    SqlCipherDriver() = default;
    ~SqlCipherDriver() override;
    SqlCipherDriver(const SqlCipherDriver &) = delete;
    SqlCipherDriver &operator=(const SqlCipherDriver &) = delete;

    bool open(const QString &path, const QString &password) override;
    void close() override;
    bool isOpen() const override { return m_db != nullptr; }
    std::optional<qint64> execute(const QString &sql, const QVariantList &values) override;
    std::unique_ptr<RecordCursor> query(const QString &sql, const QVariantList &values) override;
    const SqlDialect &dialect() const override;

    // How long a statement waits for another program's lock before it fails.
    static constexpr int LockWaitMilliseconds = 3000;

private:
    sqlite3 *m_db = nullptr;
};

} // namespace tallyport::store
