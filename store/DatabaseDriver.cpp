#include "store/DatabaseDriver.h"
#include "store/ResultColumns.h"

namespace tallyport::store {

namespace {

class FailedCursor final : public RecordCursor
{
public:
    void moveFirst() override { }
    bool atEnd() const override { return true; }
    void moveNext() override { }
    bool hasFailed() const override { return true; }
    QString text(QStringView) const override { return {}; }
    qint64 integer(QStringView) const override { return 0; }
    void close() override { }
};

} // namespace

std::unique_ptr<RecordCursor> failedCursor()
{
    return std::make_unique<FailedCursor>();
}

ResultColumns::ResultColumns(std::vector<QString> names)
    : m_names(std::move(names))
{
}

int ResultColumns::indexOf(QStringView column) const
{
    // Callers read a row's fields in the same order every row, mostly the columns' own order:
    // the search starts after the column found last.
    const size_t count = m_names.size();
    for (size_t step = 0; step < count; ++step) {
        const size_t i = (m_next + step) % count;
        if (m_names[i] == column) {
            m_next = (i + 1) % count;
            return int(i);
        }
    }
    return -1;
}

} // namespace tallyport::store
