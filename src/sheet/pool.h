#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace vs::sheet {

// Blocks of one size carved from chunks that grow as the pool does, a freed
// block kept for the next taker: the nodes of a map without one allocation
// each. What the pool handed out goes back with it, all at once.
class BlockPool {
public:
    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // Whether blocks of this size come from here: the size of the first
    // block taken decides.
    bool serves(std::size_t size) const { return m_size == 0 || round(size) == m_size; }

    void* take(std::size_t size) {
        if (m_free) {
            Free* f = m_free;
            m_free = f->next;
            return f;
        }
        if (m_size == 0)
            m_size = round(size);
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
    static constexpr std::size_t kAlign = alignof(std::max_align_t);
    static constexpr std::size_t kFirstBlocks = 32;
    static constexpr std::size_t kMostBlocks = 4096;

    static std::size_t round(std::size_t size) {
        size = size < sizeof(Free) ? sizeof(Free) : size;
        return (size + kAlign - 1) / kAlign * kAlign;
    }
    void grow() {
        const std::size_t blocks =
            m_chunks.empty() ? kFirstBlocks : std::min(kMostBlocks, 2 * m_lastBlocks);
        m_lastBlocks = blocks;
        m_chunks.emplace_back(new std::byte[blocks * m_size]);
        m_next = m_chunks.back().get();
        m_end = m_next + blocks * m_size;
    }

    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
    std::size_t m_size = 0;  // of a block, set by the first taker
    std::size_t m_lastBlocks = 0;
    std::byte* m_next = nullptr;
    std::byte* m_end = nullptr;
    Free* m_free = nullptr;
};

// A node-based container's allocator over a BlockPool: its nodes come from
// the pool, anything else from the heap. The pool must outlive the container.
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    explicit PoolAllocator(BlockPool& pool) : m_pool(&pool) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& o) : m_pool(o.pool()) {}

    T* allocate(std::size_t n) {
        if (n == 1 && m_pool->serves(sizeof(T)))
            return static_cast<T*>(m_pool->take(sizeof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) {
        if (n == 1 && m_pool->serves(sizeof(T)))
            m_pool->give(p);
        else
            std::allocator<T>().deallocate(p, n);
    }

    BlockPool* pool() const { return m_pool; }
    template <class U>
    bool operator==(const PoolAllocator<U>& o) const {
        return m_pool == o.pool();
    }
    template <class U>
    bool operator!=(const PoolAllocator<U>& o) const {
        return m_pool != o.pool();
    }

private:
    BlockPool* m_pool;
};

}  // namespace vs::sheet
