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
        m_chunks.push_back({});
        m_lastUsed = m_chunks.size() - 1;
    } else {
        m_lastUsed = size_t(std::ranges::min_element(m_chunks, {}, &Chunk::lastUse) - m_chunks.begin());
    }
    Chunk &loaded = m_chunks[m_lastUsed];
    load(ids, index, loaded);
    return loaded;
}

void ShipmentRowCache::load(std::span<const qint64> ids, int index, Chunk &loaded)
{
    const size_t first = size_t(index) * ChunkRows;
    const auto chunkIds = ids.subspan(first, std::min(size_t(ChunkRows), ids.size() - first));
    loaded.index = index;
    loaded.lastUse = ++m_clock;
    // A chunk read in place of the oldest one reads its texts into that one's strings: a long
    // read in order then allocates next to nothing.
    loaded.records.resize(chunkIds.size());
    std::vector<bool> read(chunkIds.size(), false);
    // Once the log has been closed (the program is ending) nothing more is read, and that is
    // no damage.
    const bool complete = !m_store.isOpen() || readInto(loaded, chunkIds, chunkIds, read);
    for (size_t i = 0; i < read.size(); ++i) {
        if (!read[i])
            loaded.records[i].reset(); // deleted meanwhile, or not read
    }
    if (complete)
        return;
    // A damaged page stops the read at the first record on it. Read the records it kept from
    // view one by one: only the records on the damaged page stay unread. (A server that cannot
    // be reached fails these reads at once: they come in a burst, which makes no attempt of its
    // own to connect.)
    for (size_t i = 0; i < chunkIds.size(); ++i) {
        if (!read[i] && !readInto(loaded, chunkIds, chunkIds.subspan(i, 1), read))
            m_readFailed = true;
    }
}

// Reads the records `wanted` (some of the chunk's ids) into their rows of the chunk and marks
// them read. False when the read failed before its end.
bool ShipmentRowCache::readInto(Chunk &chunk, std::span<const qint64> chunkIds,
                                std::span<const qint64> wanted, std::vector<bool> &read)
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
        const qint64 id = cursor->integer(store::ShipmentColumn::Id);
        const auto found = std::ranges::lower_bound(rowOfId, id, {},
                                                    &std::pair<qint64, size_t>::first);
        if (found == rowOfId.end() || found->first != id)
            continue;
        auto &slot = chunk.records[found->second];
        if (!slot)
            slot.emplace();
        store::readShipmentInto(*cursor, *slot);
        read[found->second] = true;
    }
    const bool complete = !cursor->hasFailed();
    cursor->close();
    return complete;
}

} // namespace tallyport::app
