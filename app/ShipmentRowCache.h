#pragma once

#include "store/ShipmentRecord.h"

#include <optional>
#include <span>
#include <vector>

namespace tallyport::store {
class ShipmentStore;
}

namespace tallyport::app {

// The records behind a list of record ids, read from the store a chunk of rows at a time
// around the row asked for. The chunks used last are kept, so a view that repaints, or a
// printout that reads every row in order, reads each chunk once.
class ShipmentRowCache
{
public:
    static constexpr int ChunkRows = 256;
    static constexpr int KeptChunks = 64;

    explicit ShipmentRowCache(store::ShipmentStore &store);

    // The record in list row `row` of a list whose rows hold the records `ids`; nullptr when it
    // cannot be read. Valid until the next call.
    const store::ShipmentRecord *record(std::span<const qint64> ids, int row);
    // Forgets the rows from `row` on, whose ids have changed.
    void forgetFrom(int row);
    // Keeps records read elsewhere as the rows of the first chunk, in row order.
    void keepFirstChunk(std::vector<store::ShipmentRecord> records);
    // True once after a read from the store has failed.
    bool takeReadFailure();

private:
    struct Chunk
    {
        int index;
        quint64 lastUse;
        std::vector<std::optional<store::ShipmentRecord>> records;
    };

    Chunk &chunk(std::span<const qint64> ids, int index);
    // Reads chunk `index` into `chunk`, using the memory of the records it held before.
    void load(std::span<const qint64> ids, int index, Chunk &chunk);
    bool readInto(Chunk &chunk, std::span<const qint64> chunkIds, std::span<const qint64> wanted,
                  std::vector<bool> &read);

    store::ShipmentStore &m_store;
    std::vector<Chunk> m_chunks;
    size_t m_lastUsed = 0;
    quint64 m_clock = 0;
    bool m_readFailed = false;
};

} // namespace tallyport::app
