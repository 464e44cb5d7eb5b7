// The arena's chunk rules and its record iterator.
#include "stratos/storage/arena.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "stratos/common/address_sanitizer.h"
#include "stratos/storage/page_blocks.h"
#include "thrown_text.h"

namespace {

// (size, used) of every chunk, from the first.
std::vector<std::pair<int32_t, int32_t>> chunks(const Arena& arena) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const ArenaChunk* chunk = arena.firstChunk(); chunk != nullptr; chunk = chunk->next) {
    out.emplace_back(chunk->size, chunk->used);
  }
  return out;
}

typedef std::vector<std::pair<int32_t, int32_t>> Chunks;

}  // namespace

TEST(Arena, StartsWithOneEmptyChunk) {
  Arena arena(100);
  EXPECT_EQ(arena.chunkSize(), 100);
  EXPECT_EQ(chunks(arena), (Chunks{{100, 0}}));
  EXPECT_EQ(Arena().chunkSize(), 524288);
}

TEST(Arena, RequestsFollowEachOtherUnaligned) {
  Arena arena(100);
  unsigned char* a = static_cast<unsigned char*>(arena.allocate(3));
  unsigned char* b = static_cast<unsigned char*>(arena.allocate(5));
  unsigned char* c = static_cast<unsigned char*>(arena.allocate(92));  // exactly fills the chunk
  EXPECT_EQ(b, a + 3);
  EXPECT_EQ(c, b + 5);
  std::memset(a, 1, 100);
  EXPECT_EQ(chunks(arena), (Chunks{{100, 100}}));
  arena.allocate(1);
  EXPECT_EQ(chunks(arena), (Chunks{{100, 100}, {100, 1}}));
}

TEST(Arena, ChunksGrowForLargeRequests) {
  Arena arena(100);
  void* first = arena.allocate(60);
  arena.allocate(60);
  EXPECT_EQ(chunks(arena), (Chunks{{100, 60}, {100, 60}}));
  arena.allocate(150);
  EXPECT_EQ(chunks(arena), (Chunks{{100, 60}, {100, 60}, {300, 150}}));
  // Measured against the arena's chunk size, so the large chunk's room is not used.
  arena.allocate(10);
  EXPECT_EQ(chunks(arena), (Chunks{{100, 60}, {100, 60}, {300, 150}, {100, 10}}));
  // 2n with the two lowest bits cleared.
  arena.allocate(101);
  EXPECT_EQ(chunks(arena).back(), std::make_pair(200, 101));

  // Addresses handed out stay valid while the arena grows.
  std::memset(first, 7, 60);
  EXPECT_EQ(static_cast<unsigned char*>(first)[59], 7);
}

TEST(Arena, ClearKeepsTheFirstChunkEmptyAndFreesTheOthers) {
  Arena arena(100);
  void* first = arena.allocate(60);
  arena.allocate(60);
  arena.allocate(150);
  arena.clear();
  EXPECT_EQ(chunks(arena), (Chunks{{100, 0}}));
  EXPECT_EQ(arena.allocate(10), first);
  arena.clear();
  arena.clear();
  EXPECT_EQ(chunks(arena), (Chunks{{100, 0}}));
}

// The chunks that come before the one holding an address go, the first left with no
// room; the current one stays, and so does all of it for an address in the first.
TEST(Arena, ChunksBeforeAnAddressAreGivenBack) {
  const struct {
    int32_t at_request;  // the request whose address is given; -1 for none held
    Chunks left;
  } cases[] = {
      {0, {{100, 60}, {100, 70}, {100, 80}, {100, 90}}},
      {1, {{0, 0}, {100, 70}, {100, 80}, {100, 90}}},
      {2, {{0, 0}, {100, 80}, {100, 90}}},
      {3, {{0, 0}, {100, 90}}},
      {-1, {{0, 0}, {100, 90}}},
  };
  for (const auto& c : cases) {
    Arena arena(100);
    std::vector<unsigned char*> requests;
    for (int32_t n : {60, 70, 80, 90}) {
      requests.push_back(static_cast<unsigned char*>(arena.allocate(n)));
      std::memset(requests.back(), 1, static_cast<size_t>(n));
    }
    const int32_t outside = 0;
    arena.releaseChunksBefore(c.at_request < 0 ? static_cast<const void*>(&outside)
                                               : requests[static_cast<size_t>(c.at_request)]);
    EXPECT_EQ(chunks(arena), c.left) << c.at_request;
    arena.releaseChunksBefore(requests[3]);
    EXPECT_EQ(chunks(arena).back(), (std::pair<int32_t, int32_t>{100, 90}));
    EXPECT_EQ(requests[3][89], 1);
    unsigned char* more = static_cast<unsigned char*>(arena.allocate(50));
    std::memset(more, 2, 50);
    EXPECT_EQ(chunks(arena).back(), (std::pair<int32_t, int32_t>{100, 50}));
    // Cleared, the arena hands out memory again, none of it null.
    arena.clear();
    EXPECT_NE(arena.allocate(0), nullptr);
    std::memset(arena.allocate(30), 3, 30);
  }
}

TEST(Arena, RejectsBadSizes) {
  EXPECT_THAT(thrownText([] { Arena arena(0); }),
              IsThrowText("StratosException", "arena", "chunk size must be positive: 0"));
  EXPECT_THAT(thrownText([] { Arena arena(-4); }),
              IsThrowText("StratosException", "arena", "chunk size must be positive: -4"));

  Arena arena(16);
  arena.allocate(4);
  EXPECT_THAT(thrownText([&] { arena.allocate(-1); }),
              IsThrowText("StratosException", "arena", "negative size = -1"));
  EXPECT_EQ(chunks(arena), (Chunks{{16, 4}}));
}

TEST(Arena, AlignedRequestsSkipPaddingOrStartAFreshChunk) {
  Arena arena(32);
  unsigned char* odd = static_cast<unsigned char*>(arena.allocate(3));
  void* record = arena.allocateAligned(8, 8);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(record) % 8, 0u);
  EXPECT_EQ(record, odd + 8);
  EXPECT_EQ(chunks(arena), (Chunks{{32, 16}}));
  // 16 + 15 bytes of plain data leave one byte; the padding would not fit.
  arena.allocate(15);
  void* next = arena.allocateAligned(8, 16);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(next) % 16, 0u);
  EXPECT_EQ(chunks(arena), (Chunks{{32, 31}, {32, 8}}));
  // Over-large requests follow the plain rule for the chunk size.
  arena.allocateAligned(40, 8);
  EXPECT_EQ(chunks(arena).back(), std::make_pair(80, 40));
  arena.allocateAligned(0, 4);
  EXPECT_EQ(chunks(arena).back(), std::make_pair(32, 0));
}

TEST(Arena, RejectsBadAlignments) {
  Arena arena(32);
  arena.allocate(1);
  for (int32_t alignment : {0, 3, 12, -8, 32}) {
    EXPECT_THAT(
        thrownText([&] { arena.allocateAligned(8, alignment); }),
        IsThrowText("StratosException", "arena", "bad alignment = " + std::to_string(alignment)));
  }
  EXPECT_THAT(thrownText([&] { arena.allocateAligned(-2, 8); }),
              IsThrowText("StratosException", "arena", "negative size = -2"));
  EXPECT_EQ(chunks(arena), (Chunks{{32, 1}}));
}

// Chunks of the default size leave their memory to the next chunks: an
// arena never gets memory that a live arena uses, whether the other went, was
// cleared, or was let go on another thread, and however many went at once.
TEST(Arena, LiveArenasNeverShareTheirChunks) {
  constexpr int32_t kChunk = kDefaultArenaChunkSize;
  const auto fill = [](Arena& arena, int count, unsigned char byte) {
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < count; ++i) {
      blocks.push_back(static_cast<unsigned char*>(arena.allocate(kChunk)));
      std::memset(blocks.back(), byte, kChunk);
    }
    return blocks;
  };
  const auto holds = [](const std::vector<unsigned char*>& blocks, unsigned char byte) {
    for (const unsigned char* block : blocks) {
      for (int32_t i = 0; i < kChunk; i += 512) {
        if (block[i] != byte || block[i + 511] != byte) {
          return false;
        }
      }
    }
    return true;
  };
  {
    // More chunks go at once than are kept (their pages never written).
    Arena gone;
    for (int32_t i = 0; i < page_blocks::kKeptPageBlocks + 4; ++i) {
      gone.allocate(kChunk);
    }
  }
  std::unique_ptr<Arena> a(new Arena);
  std::unique_ptr<Arena> b(new Arena);
  const std::vector<unsigned char*> in_a = fill(*a, 40, 2);
  const std::vector<unsigned char*> in_b = fill(*b, 40, 3);
  EXPECT_TRUE(holds(in_a, 2));
  a->clear();
  Arena c;
  const std::vector<unsigned char*> in_c = fill(c, 40, 4);
  const std::vector<unsigned char*> in_a_left = fill(*a, 1, 5);
  EXPECT_TRUE(holds(in_b, 3));
  std::thread([&] {
    b.reset();
    Arena d;
    fill(d, 8, 6);
  }).join();
  Arena e;
  const std::vector<unsigned char*> in_e = fill(e, 40, 7);
  EXPECT_TRUE(holds(in_c, 4));
  EXPECT_TRUE(holds(in_a_left, 5));
  EXPECT_TRUE(holds(in_e, 7));
}

// Under AddressSanitizer the data of a kept chunk is poisoned until a chunk takes
// it again.
TEST(Arena, KeptChunksArePoisonedUntilTakenAgain) {
#ifndef STRATOS_ADDRESS_SANITIZER
  GTEST_SKIP() << "built without AddressSanitizer";
#else
  std::thread([] {
    unsigned char* data = nullptr;
    {
      Arena gone;
      data = gone.firstChunk()->data;
    }
    EXPECT_TRUE(__asan_address_is_poisoned(data));
    EXPECT_TRUE(__asan_address_is_poisoned(data + kDefaultArenaChunkSize - 1));
    Arena again;
    ASSERT_EQ(again.firstChunk()->data, data);
    EXPECT_EQ(__asan_region_is_poisoned(data, kDefaultArenaChunkSize), nullptr);
  }).join();
#endif
}

TEST(ArenaConstIterator, WalksRecordsAcrossChunks) {
  Arena arena(24);  // three 8-byte records per chunk
  std::vector<const void*> records;
  for (int i = 0; i < 7; ++i) {
    int64_t* record = static_cast<int64_t*>(arena.allocateAligned(8, 8));
    *record = i;
    records.push_back(record);
  }
  EXPECT_EQ(chunks(arena), (Chunks{{24, 24}, {24, 24}, {24, 8}}));
  ArenaConstIterator it(8, &arena);
  std::vector<const void*> walked;
  while (it.hasNext()) {
    walked.push_back(it.next());
  }
  EXPECT_EQ(walked, records);
  EXPECT_EQ(thrownText([&] { it.next(); }), "StratosException:arena:313:hasNext() is false");
}

TEST(ArenaConstIterator, PassesOverChunksWithoutRecords) {
  Arena empty(16);
  EXPECT_FALSE(ArenaConstIterator(4, &empty).hasNext());

  // A first request larger than the chunk size leaves the first chunk empty.
  Arena arena(16);
  void* big = arena.allocate(20);
  arena.allocate(20);
  EXPECT_EQ(chunks(arena), (Chunks{{16, 0}, {40, 20}, {40, 20}}));
  ArenaConstIterator it(20, &arena);
  ASSERT_TRUE(it.hasNext());
  EXPECT_EQ(it.next(), big);
  ASSERT_TRUE(it.hasNext());
  it.next();
  EXPECT_FALSE(it.hasNext());

  EXPECT_THAT(thrownText([&] { ArenaConstIterator bad(0, &arena); }),
              IsThrowText("StratosException", "arena", "stride must be positive: 0"));
}
