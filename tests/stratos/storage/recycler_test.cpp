// Recycler: what a thread keeps, by size and within its limits, comes back to that
// thread alone, and what it still keeps when it ends goes to the discard function.
#include "stratos/storage/recycler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <thread>
#include <vector>

#include "stratos/common/address_sanitizer.h"

namespace {

std::atomic<int> g_discarded{0};

void discard(void* block, size_t) noexcept {
  ++g_discarded;
  ::operator delete(block);
}

// Blocks of up to 64 bytes in steps of 16, two of each size.
Recycler& recycler() {
  static Recycler kept(16, 64, 2, &discard);
  return kept;
}

void* made(size_t size) { return ::operator new(recycler().blockSize(size)); }

TEST(Recycler, KeepsByStepUpToItsLimitsAndGivesBackToTheSameStep) {
  Recycler& r = recycler();
  EXPECT_EQ(r.blockSize(20), 32u);
  EXPECT_EQ(r.blockSize(100), 100u);  // not kept: made as asked
  std::thread([&r] {
    EXPECT_EQ(r.take(24), nullptr);
    void* a = made(20);
    void* b = made(30);
    void* c = made(32);
    ASSERT_TRUE(r.keep(a, 20));
    ASSERT_TRUE(r.keep(b, 30));
    EXPECT_FALSE(r.keep(c, 32));  // two of the size are kept already
    ::operator delete(c);
    void* large = ::operator new(100);
    EXPECT_FALSE(r.keep(large, 100));
    ::operator delete(large);
    EXPECT_EQ(r.take(8), nullptr);  // another step
    void* again = r.take(17);
    EXPECT_TRUE(again == a || again == b);
    ::operator delete(again);
  }).join();
}

TEST(Recycler, AThreadKeepsForItselfAndItsBlocksAreDiscardedWhenItEnds) {
  Recycler& r = recycler();
  const int before = g_discarded;
  std::vector<void*> kept;
  std::thread([&] {
    for (size_t size : {16, 48, 64}) {
      void* block = made(size);
      ASSERT_TRUE(r.keep(block, size));
      kept.push_back(block);
    }
    std::thread([&r] { EXPECT_EQ(r.take(48), nullptr); }).join();
  }).join();
  EXPECT_EQ(g_discarded - before, 3);
}

// The one rule under AddressSanitizer: a kept block is poisoned until it is taken
// again. The slabs, arena chunks and iterator blocks that pools keep follow it.
TEST(Recycler, AKeptBlockIsPoisonedUntilTakenAgain) {
#ifndef STRATOS_ADDRESS_SANITIZER
  GTEST_SKIP() << "built without AddressSanitizer";
#else
  std::thread([] {
    Recycler& r = recycler();
    char* block = static_cast<char*>(made(32));
    ASSERT_TRUE(r.keep(block, 32));
    EXPECT_TRUE(__asan_address_is_poisoned(block));
    EXPECT_TRUE(__asan_address_is_poisoned(block + 31));
    ASSERT_EQ(r.take(32), block);
    EXPECT_EQ(__asan_region_is_poisoned(block, 32), nullptr);
    ::operator delete(block);
  }).join();
#endif
}

}  // namespace
