#include "app/ShipmentRowCache.h"

#include "store/ShipmentStore.h"

#include <algorithm>

namespace tallyport::app {

static_assert(ShipmentRowCache::ChunkRows <= int(store::ShipmentStore::MaxIdsPerRead));

ShipmentRowCache::ShipmentRowCache(store::ShipmentStore &store)
    : m_store(store)
{
}

const store::ShipmentRecord *ShipmentRowCache::record(std::span<const qint64> ids, int row)
{
    if (row < 0 || size_t(row) >= ids.size())
        return nullptr;
    const auto &slot = chunk(ids, row / ChunkRows).records[size_t(row % ChunkRows)];
    return slot ? &*slot : nullptr;
}

void ShipmentRowCache::forgetFrom(int row)
{
    const int firstChanged = row / ChunkRows;
    std::erase_if(m_chunks, [&](const Chunk &c) { return c.index >= firstChanged; });
}

void ShipmentRowCache::keepFirstChunk(std::vector<store::ShipmentRecord> records)
{
    forgetFrom(0);
    Chunk first{0, ++m_clock, {}};
    first.records.reserve(records.size());
    for (store::ShipmentRecord &record : records)
        first.records.emplace_back(std::move(record));
    m_chunks.push_back(std::move(first));
    m_lastUsed = 0;
}

bool ShipmentRowCache::takeReadFailure()
{
    return std::exchange(m_readFailed, false);
}

ShipmentRowCache::Chunk &ShipmentRowCache::chunk(std::span<const qint64> ids, int index)
{
    // Rows are mostly asked for near the row asked for last.
    if (m_lastUsed < m_chunks.size() && m_chunks[m_lastUsed].index == index)
        return m_chunks[m_lastUsed];
    const auto kept = std::ranges::find(m_chunks, index, &Chunk::index);
    if (kept != m_chunks.end()) {
        m_lastUsed = size_t(kept - m_chunks.begin());
        kept->lastUse = ++m_clock;
        return *kept;
    }
    if (m_chunks.size() < size_t(KeptChunks)) {
        m_chunks.push_back(load(ids, index));
        m_lastUsed = m_chunks.size() - 1;
        return m_chunks.back();
    }
    const auto oldest = std::ranges::min_element(m_chunks, {}, &Chunk::lastUse);
    *oldest = load(ids, index);
    m_lastUsed = size_t(oldest - m_chunks.begin());
    return *oldest;
}

ShipmentRowCache::Chunk ShipmentRowCache::load(std::span<const qint64> ids, int index)
{
    const size_t first = size_t(index) * ChunkRows;
    const auto chunkIds = ids.subspan(first, std::min(size_t(ChunkRows), ids.size() - first));
    Chunk loaded{index, ++m_clock, std::vector<std::optional<store::ShipmentRecord>>(chunkIds.size())};
    // Once the log has been closed (the program is ending) nothing more is read, and that is
    // no damage.
    if (!m_store.isOpen() || readInto(loaded, chunkIds, chunkIds))
        return loaded;
    // A damaged page stops the read at the first record on it. Read the records it kept from
    // view one by one: only the records on the damaged page stay unread. (A server that cannot
    // be reached fails these reads at once: they come in a burst, which makes no attempt of its
    // own to connect.)
    for (size_t i = 0; i < chunkIds.size(); ++i) {
        if (!loaded.records[i] && !readInto(loaded, chunkIds, chunkIds.subspan(i, 1)))
            m_readFailed = true;
    }
    return loaded;
}

// Reads the records `wanted` (some of the chunk's ids) into their rows of the chunk. False
// when the read failed before its end.
bool ShipmentRowCache::readInto(Chunk &chunk, std::span<const qint64> chunkIds,
                                std::span<const qint64> wanted)
{
    // The store returns the records in id order; rows are found again by their id.
    std::vector<std::pair<qint64, size_t>> rowOfId;
    rowOfId.reserve(wanted.size());
    const size_t offset = size_t(wanted.data() - chunkIds.data());
    for (size_t i = 0; i < wanted.size(); ++i)
        rowOfId.emplace_back(wanted[i], offset + i);
    std::ranges::sort(rowOfId);

    const auto cursor = m_store.readShipments(wanted);
    for (cursor->moveFirst(); !cursor->atEnd(); cursor->moveNext()) {
        store::ShipmentRecord record = store::readShipment(*cursor);
        const auto found = std::ranges::lower_bound(rowOfId, record.id, {},
                                                    &std::pair<qint64, size_t>::first);
        if (found != rowOfId.end() && found->first == record.id)
            chunk.records[found->second] = std::move(record);
    }
    const bool complete = !cursor->hasFailed();
    cursor->close();
    return complete;
}

} // namespace tallyport::app
