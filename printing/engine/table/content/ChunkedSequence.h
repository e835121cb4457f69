#pragma once

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

namespace tallyport::engine {

// A sequence kept in chunks of a few hundred elements, so that inserting in the middle moves
// one chunk instead of everything behind the insertion point. Tables get a footer row inserted
// after every page's worth of rows, thousands of times on a long list; a flat vector makes
// that quadratic. Lookup by index is a binary search over the chunk starts.
template<typename T> class ChunkedSequence
{
public:
    static constexpr int ChunkCapacity = 256;

    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    void clear()
    {
        m_chunks.clear();
        m_starts.clear();
        m_size = 0;
    }

    T &operator[](int index)
    {
        const auto [chunk, offset] = locate(index);
        return m_chunks[chunk][offset];
    }
    const T &operator[](int index) const
    {
        const auto [chunk, offset] = locate(index);
        return m_chunks[chunk][offset];
    }

    void append(T value)
    {
        if (m_chunks.empty() || int(m_chunks.back().size()) >= ChunkCapacity) {
            m_chunks.emplace_back();
            m_chunks.back().reserve(ChunkCapacity);
            m_starts.push_back(m_size);
        }
        m_chunks.back().push_back(std::move(value));
        ++m_size;
    }

    // index may equal size(), which appends.
    void insert(int index, T value)
    {
        assert(index >= 0 && index <= m_size);
        if (index == m_size) {
            append(std::move(value));
            return;
        }
        const auto [chunk, offset] = locate(index);
        auto &elements = m_chunks[chunk];
        elements.insert(elements.begin() + offset, std::move(value));
        ++m_size;
        for (std::size_t later = chunk + 1; later < m_starts.size(); ++later)
            ++m_starts[later];
        if (int(elements.size()) >= 2 * ChunkCapacity)
            split(chunk);
    }

    // Calls f(element) for every element in order; cheaper than indexing one by one.
    template<typename F> void forEach(F &&f)
    {
        for (auto &chunk : m_chunks)
            for (auto &element : chunk)
                f(element);
    }
    template<typename F> void forEach(F &&f) const
    {
        for (const auto &chunk : m_chunks)
            for (const auto &element : chunk)
                f(element);
    }

private:
    std::pair<std::size_t, std::size_t> locate(int index) const
    {
        assert(index >= 0 && index < m_size);
        const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), index);
        const std::size_t chunk = std::size_t(after - m_starts.begin()) - 1;
        return {chunk, std::size_t(index - m_starts[chunk])};
    }

    void split(std::size_t chunk)
    {
        auto &full = m_chunks[chunk];
        const std::size_t half = full.size() / 2;
        std::vector<T> tail(std::make_move_iterator(full.begin() + half),
                            std::make_move_iterator(full.end()));
        full.erase(full.begin() + half, full.end());
        const int tailStart = m_starts[chunk] + int(half);
        m_chunks.insert(m_chunks.begin() + chunk + 1, std::move(tail));
        m_starts.insert(m_starts.begin() + chunk + 1, tailStart);
    }

    std::vector<std::vector<T>> m_chunks;
    std::vector<int> m_starts; // index of the first element of each chunk
    int m_size = 0;
};

} // namespace tallyport::engine
