// The keep-lists of the recyclers: per thread, one set of lists per recycler, made
// when the thread first keeps a block there and emptied into the recycler's discard
// function when the thread ends.
#include "stratos/storage/recycler.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "stratos/common/address_sanitizer.h"
#include "stratos/common/stratos_exception.h"

namespace {

constexpr int32_t kMaxRecyclers = 16;

std::atomic<int32_t> g_recycler_count{0};
const Recycler* g_recyclers[kMaxRecyclers];

// A thread's lists of one recycler: the count of each size step, and the blocks,
// those of size step s from s times the recycler's kept count on. Null until the
// thread keeps a block there.
struct Lists {
  int32_t* counts;
  void** blocks;
};

enum eThreadState : unsigned char {
  kUnused = 0,  // nothing kept yet; the release at thread exit not arranged
  kKeeping,
  kGone  // the thread is ending: nothing more is kept
};

// Plain data, zero at the start of a thread, so that reaching it costs no check.
struct ThreadLists {
  eThreadState state;
  Lists lists[kMaxRecyclers];
};

thread_local ThreadLists t_lists;

}  // namespace

// Hands what the thread keeps to the recyclers' discard functions when it ends.
struct RecyclerThreadEnd {
  ~RecyclerThreadEnd() {
    ThreadLists& thread = t_lists;
    thread.state = kGone;
    const int32_t count = g_recycler_count.load(std::memory_order_acquire);
    for (int32_t id = 0; id < count; ++id) {
      Lists& lists = thread.lists[id];
      if (lists.counts == nullptr) {
        continue;
      }
      const Recycler& recycler = *g_recyclers[id];
      for (size_t step = 0; step < recycler.sizes(); ++step) {
        void** blocks = lists.blocks + step * static_cast<size_t>(recycler.m_kept);
        const size_t size = step * recycler.m_step;
        for (int32_t i = 0; i < lists.counts[step]; ++i) {
          asanUnpoison(blocks[i], size);
          recycler.m_discard(blocks[i], size);
        }
      }
      std::free(lists.counts);
      std::free(lists.blocks);
      lists.counts = nullptr;
      lists.blocks = nullptr;
    }
  }
};

Recycler::Recycler(size_t step, size_t largest, int32_t kept,
                   void (*discard)(void* block, size_t size) noexcept)
    : m_id(g_recycler_count.load(std::memory_order_relaxed)), m_step(step),
      m_largest((largest + step - 1) / step * step), m_kept(kept), m_discard(discard) {
  if (m_id >= kMaxRecyclers) {
    STRATOS_THROW(StratosException, "recycler", "Too many recyclers.");
  }
  g_recyclers[m_id] = this;
  g_recycler_count.store(m_id + 1, std::memory_order_release);
}

void* Recycler::take(size_t size) noexcept {
  if (size > m_largest) {
    return nullptr;
  }
  Lists& lists = t_lists.lists[m_id];
  const size_t step = (size + m_step - 1) / m_step;
  if (lists.counts == nullptr || lists.counts[step] == 0) {
    return nullptr;
  }
  void* block = lists.blocks[step * static_cast<size_t>(m_kept) + --lists.counts[step]];
  asanUnpoison(block, step * m_step);
  return block;
}

bool Recycler::keep(void* block, size_t size) noexcept {
  if (size > m_largest || block == nullptr) {
    return false;
  }
  ThreadLists& thread = t_lists;
  if (thread.state != kKeeping) {
    if (thread.state == kGone) {
      return false;
    }
    static thread_local RecyclerThreadEnd end;
    thread.state = kKeeping;
  }
  Lists& lists = thread.lists[m_id];
  if (lists.counts == nullptr) {
    lists.counts = static_cast<int32_t*>(std::calloc(sizes(), sizeof(int32_t)));
    lists.blocks = static_cast<void**>(std::malloc(sizes() * static_cast<size_t>(m_kept) *
                                                   sizeof(void*)));
    if (lists.counts == nullptr || lists.blocks == nullptr) {
      std::free(lists.counts);
      std::free(lists.blocks);
      lists.counts = nullptr;
      lists.blocks = nullptr;
      return false;
    }
  }
  const size_t step = (size + m_step - 1) / m_step;
  if (lists.counts[step] == m_kept) {
    return false;
  }
  asanPoison(block, step * m_step);
  lists.blocks[step * static_cast<size_t>(m_kept) + lists.counts[step]++] = block;
  return true;
}
