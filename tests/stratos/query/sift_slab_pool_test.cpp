// The slabs of small blocks behind matched objects, straws and sheaves: blocks do
// not overlap and stay aligned, are freed in any order and on any thread, and a
// slab whose blocks are all free is used again.
//
// The pool is built into this test under a name of its own, so that its slabs hold
// the test's blocks alone.
#define slab_pool tested_slab_pool
#include "sift_slab_pool.cpp"  // NOLINT(bugprone-suspicious-include)

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "stratos/storage/arena.h"

namespace {

struct Block {
  unsigned char* start;
  size_t size;
};

// Blocks of mixed sizes, each filled with its own byte.
std::vector<Block> allocateMany(size_t count, std::mt19937& random) {
  std::vector<Block> blocks;
  for (size_t i = 0; i < count; ++i) {
    const size_t size = 1 + random() % 200;
    unsigned char* start = static_cast<unsigned char*>(slab_pool::allocate(size));
    std::memset(start, static_cast<int>(i % 251), size);
    blocks.push_back(Block{start, size});
  }
  return blocks;
}

void expectIntact(const std::vector<Block>& blocks) {
  for (size_t i = 0; i < blocks.size(); ++i) {
    const Block& block = blocks[i];
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block.start) % slab_pool::kBlockAlignment, 0u);
    for (size_t k = 0; k < block.size; ++k) {
      ASSERT_EQ(block.start[k], static_cast<unsigned char>(i % 251)) << "block " << i;
    }
  }
}

TEST(SlabPool, BlocksStayApartThroughFreesInAnyOrderAndOnOtherThreads) {
  std::mt19937 random(7);
  std::vector<Block> blocks = allocateMany(20000, random);
  expectIntact(blocks);
  // Every other block freed here; new blocks, possibly in a slab started again,
  // must not touch the ones still in use.
  std::vector<Block> kept;
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (i % 2 == 0) {
      slab_pool::release(blocks[i].start);
    } else {
      kept.push_back(blocks[i]);
    }
  }
  std::vector<Block> more = allocateMany(20000, random);
  for (size_t i = 0; i < kept.size(); ++i) {
    for (size_t k = 0; k < kept[i].size; ++k) {
      ASSERT_EQ(kept[i].start[k], static_cast<unsigned char>((2 * i + 1) % 251));
    }
  }
  expectIntact(more);
  // The rest freed on another thread, in reverse order; blocks a thread made are
  // freed here after it ended.
  std::vector<void*> theirs;
  std::thread other([&] {
    for (size_t i = kept.size(); i-- > 0;) slab_pool::release(kept[i].start);
    for (int i = 0; i < 1000; ++i) theirs.push_back(slab_pool::allocate(48));
  });
  other.join();
  for (void* block : theirs) slab_pool::release(block);
  std::shuffle(more.begin(), more.end(), random);
  for (const Block& block : more) slab_pool::release(block.start);
  slab_pool::release(nullptr);
}

// Blocks made and each freed before the next stay within one slab or two, as long
// as every block freed before has been given back to its slab.
void expectMadeAndDroppedInPlace() {
  std::set<uintptr_t> slabs;
  for (int i = 0; i < 100000; ++i) {
    void* block = slab_pool::allocate(64);
    std::memset(block, 1, 64);
    slabs.insert(reinterpret_cast<uintptr_t>(block) & ~uintptr_t{kSlabSize - 1});
    slab_pool::release(block);
  }
  EXPECT_LE(slabs.size(), 2u);
}

TEST(SlabPool, MadeAndDroppedInTurnAndTheLimits) {
  // Far more blocks than one slab holds, each freed before the next is made: the
  // slab they come from starts again when it is full.
  expectMadeAndDroppedInPlace();
  void* largest = slab_pool::allocate(slab_pool::kLargestBlock);
  std::memset(largest, 2, slab_pool::kLargestBlock);
  slab_pool::release(largest);
  EXPECT_THROW(slab_pool::allocate(slab_pool::kLargestBlock + 1), std::bad_alloc);
  EXPECT_THROW(slab_pool::allocate(SIZE_MAX), std::bad_alloc);  // rounded up, it would wrap to 0
}

TEST(SlabPool, FreesOfABatchGoBackWhenTheOutermostEnds) {
  std::mt19937 random(11);
  std::vector<Block> blocks = allocateMany(20000, random);
  std::vector<void*> theirs;
  std::thread other([&] {
    for (int i = 0; i < 1000; ++i) theirs.push_back(slab_pool::allocate(48));
  });
  other.join();
  std::shuffle(blocks.begin(), blocks.end(), random);
  const size_t half = blocks.size() / 2;
  {
    slab_pool::ReleaseBatch outer;
    {
      slab_pool::ReleaseBatch inner;
      for (size_t i = 0; i < half; ++i) slab_pool::release(blocks[i].start);
      for (void* block : theirs) slab_pool::release(block);
    }
    // Made while frees wait: apart from the blocks still in use.
    std::vector<Block> more = allocateMany(5000, random);
    expectIntact(more);
    for (size_t i = half; i < blocks.size(); ++i) {
      const Block& block = blocks[i];
      ASSERT_EQ(std::count(block.start, block.start + block.size, block.start[0]),
                static_cast<std::ptrdiff_t>(block.size));
    }
    for (size_t i = half; i < blocks.size(); ++i) slab_pool::release(blocks[i].start);
    for (const Block& block : more) slab_pool::release(block.start);
  }
  expectMadeAndDroppedInPlace();
}

// Blocks are cut one after the other, each taking its size rounded up to the
// alignment of a pointer (and, under AddressSanitizer, its guard): a 40-byte object
// takes 40 bytes, not 48.
TEST(SlabPool, BlocksArePackedToTheAlignmentOfAPointer) {
  static_assert(slab_pool::kBlockAlignment == alignof(void*), "");
  const struct {
    size_t size;
    size_t room;
  } kCases[] = {{1, 8}, {8, 8}, {9, 16}, {40, 40}, {41, 48}, {64, 64}, {100, 104}};
  for (const auto& c : kCases) {
    std::vector<char*> blocks;
    for (int i = 0; i < 8; ++i) {
      blocks.push_back(static_cast<char*>(slab_pool::allocate(c.size)));
    }
    int32_t pairs = 0;
    for (size_t i = 1; i < blocks.size(); ++i) {
      const uintptr_t slab = reinterpret_cast<uintptr_t>(blocks[i]) & ~uintptr_t{kSlabSize - 1};
      if (slab == (reinterpret_cast<uintptr_t>(blocks[i - 1]) & ~uintptr_t{kSlabSize - 1})) {
        EXPECT_EQ(static_cast<size_t>(blocks[i] - blocks[i - 1]), c.room + kGuard)
            << "size " << c.size;
        ++pairs;
      }
    }
    EXPECT_GE(pairs, 6) << "size " << c.size;
    for (char* block : blocks) slab_pool::release(block);
  }
}

// Two blocks cut at once lie where two calls of allocate would cut them, stay apart
// from every other block and are freed each on its own; near a slab's end they are
// cut one at a time, and when the second is refused the first is given back.
TEST(SlabPool, TwoBlocksAtOnceAreCutAsTwoCallsWouldCutThem) {
  std::mt19937 random(5);
  std::vector<Block> blocks;
  int32_t together = 0;
  for (int i = 0; i < 5000; ++i) {
    const size_t first = 1 + random() % 100;
    const size_t second = 1 + random() % 100;
    void* then = nullptr;
    unsigned char* start =
        static_cast<unsigned char*>(slab_pool::allocateTwo(first, second, &then));
    unsigned char* next = static_cast<unsigned char*>(then);
    if ((reinterpret_cast<uintptr_t>(start) & ~uintptr_t{kSlabSize - 1}) ==
        (reinterpret_cast<uintptr_t>(next) & ~uintptr_t{kSlabSize - 1})) {
      EXPECT_EQ(static_cast<size_t>(next - start), roundUp(first) + kGuard);
      ++together;
    }
    for (const Block& block : {Block{start, first}, Block{next, second}}) {
      std::memset(block.start, static_cast<int>(blocks.size() % 251), block.size);
      blocks.push_back(block);
    }
    if (i % 3 == 0) {
      blocks.push_back(Block{static_cast<unsigned char*>(slab_pool::allocate(24)), 24});
      std::memset(blocks.back().start, static_cast<int>((blocks.size() - 1) % 251), 24);
    }
  }
  EXPECT_GT(together, 4900);
  expectIntact(blocks);
  void* then = nullptr;
  EXPECT_THROW(slab_pool::allocateTwo(16, slab_pool::kLargestBlock + 1, &then), std::bad_alloc);
  std::shuffle(blocks.begin(), blocks.end(), random);
  for (const Block& block : blocks) slab_pool::release(block.start);
  // Only if the first block of the refused pair went back too does the slab start
  // again.
  expectMadeAndDroppedInPlace();
}

// Slabs lie side by side, with no room between them, which would be partly
// resident and stay so while they are in use. A new thread starts with no slab of
// its own.
TEST(SlabPool, SlabsLieSideBySide) {
  constexpr int32_t kSlabs = 200;
  std::thread([] {
    std::vector<char*> slabs;
    for (int32_t i = 0; i < kSlabs; ++i) {
      char* block = static_cast<char*>(slab_pool::allocate(slab_pool::kLargestBlock));
      block[0] = 1;
      block[slab_pool::kLargestBlock - 1] = 1;
      slabs.push_back(block - kHeader);
    }
    std::sort(slabs.begin(), slabs.end());
    int32_t side_by_side = 0;
    for (size_t i = 1; i < slabs.size(); ++i) {
      side_by_side += slabs[i] - slabs[i - 1] == static_cast<std::ptrdiff_t>(kSlabSize);
    }
    // Groups of slabs may begin and end anywhere among them; a group already in use
    // may give its free slabs first.
    EXPECT_GE(side_by_side, kSlabs - kSlabs / kGroupSlabs - 2 - kGroupSlabs);
    for (char* slab : slabs) slab_pool::release(slab + kHeader);
  }).join();
}

// Groups and arena chunks share the page blocks: a new group is made in the block an
// arena gave back, so that a result fills the pages of the objects it was matched
// from, and the group goes back there when its last slab does, for the next arena.
TEST(SlabPool, GroupsAndArenaChunksShareThePageBlocks) {
  void* given = nullptr;
  {
    Arena arena;
    given = arena.firstChunk()->data;
  }
  // The groups with room give their slabs first.
  std::vector<char*> slabs;
  bool found = false;
  for (int32_t i = 0; i < 8 * kGroupSlabs && !found; ++i) {
    slabs.push_back(static_cast<char*>(takeSlabFromGroup()));
    ASSERT_NE(slabs.back(), nullptr);
    found = groupOf(slabs.back()) == given;
  }
  ASSERT_TRUE(found);
  for (char* slab : slabs) giveSlabToGroup(slab);
  Arena next;
  EXPECT_EQ(next.firstChunk()->data, given);
}

// Under AddressSanitizer every byte a slab does not hand out is poisoned: the bytes
// after a block and a freed block, whose use and second free are reported.
TEST(SlabPool, WhatIsNotHandedOutIsPoisoned) {
#ifndef STRATOS_ADDRESS_SANITIZER
  GTEST_SKIP() << "built without AddressSanitizer";
#else
  char* block = static_cast<char*>(slab_pool::allocate(20));
  char* next = static_cast<char*>(slab_pool::allocate(16));
  EXPECT_EQ(__asan_region_is_poisoned(block, 20), nullptr);
  EXPECT_TRUE(__asan_address_is_poisoned(block + 20));
  EXPECT_TRUE(__asan_address_is_poisoned(next - 1));
  slab_pool::release(block);
  EXPECT_EQ(__asan_region_is_poisoned(block, 20), block);
  EXPECT_EQ(__asan_region_is_poisoned(next, 16), nullptr);
  EXPECT_DEATH(static_cast<volatile char*>(block)[3] = 1, "use-after-poison");
  EXPECT_DEATH(slab_pool::release(block), "use-after-poison");
  slab_pool::release(next);
#endif
}

}  // namespace
