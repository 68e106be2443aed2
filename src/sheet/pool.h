#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace vs::sheet {

// Blocks of one size carved from chunks that grow as the pool does, a freed
// block kept for the next taker: the cells of a sheet without one allocation
// each. The pool gives its chunks back when it goes; what lived in its
// blocks must be ended before.
class BlockPool {
public:
    explicit BlockPool(std::size_t blockSize) : m_size(round(blockSize)) {}
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool() {
        while (m_chunks) {
            Chunk* next = m_chunks->next;
            ::operator delete(m_chunks);
            m_chunks = next;
        }
    }

    void* take() {
        if (m_free) {
            Free* f = m_free;
            m_free = f->next;
            return f;
        }
        if (m_next == m_end)
            grow();
        void* p = m_next;
        m_next += m_size;
        return p;
    }
    void give(void* p) { m_free = new (p) Free{m_free}; }

private:
    struct Free {
        Free* next;
    };
    // A chunk's blocks follow its header.
    struct alignas(std::max_align_t) Chunk {
        Chunk* next;
    };
    static constexpr std::size_t kAlign = alignof(std::max_align_t);
    static constexpr std::size_t kFirstBlocks = 32;
    static constexpr std::size_t kMostBlocks = 4096;

    static std::size_t round(std::size_t size) {
        size = size < sizeof(Free) ? sizeof(Free) : size;
        return (size + kAlign - 1) / kAlign * kAlign;
    }
    void grow() {
        const std::size_t blocks =
            m_chunks ? std::min(kMostBlocks, 2 * m_lastBlocks) : kFirstBlocks;
        m_lastBlocks = blocks;
        auto* chunk = static_cast<Chunk*>(::operator new(sizeof(Chunk) + blocks * m_size));
        chunk->next = m_chunks;
        m_chunks = chunk;
        m_next = reinterpret_cast<std::byte*>(chunk + 1);
        m_end = m_next + blocks * m_size;
    }

    Chunk* m_chunks = nullptr;  // the newest first
    std::size_t m_size;         // of a block
    std::size_t m_lastBlocks = 0;
    std::byte* m_next = nullptr;
    std::byte* m_end = nullptr;
    Free* m_free = nullptr;
};

}  // namespace vs::sheet
