// The arena's chunk rules, its record iterator and the text collector Bigstring built on it.
#include "arena.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bigstring.h"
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

TEST(Arena, RejectsBadSizes) {
  EXPECT_THAT(thrownText([] { Arena arena(0); }),
              IsThrowText("StratosException", "arena", "chunk size must be positive: 0"));
  EXPECT_THAT(thrownText([] { Bigstring text(-4); }),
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

TEST(Bigstring, NewIsEmpty) {
  Bigstring text(16);
  EXPECT_EQ(text.toString(), "");
  EXPECT_EQ(chunks(text), (Chunks{{16, 0}}));
}

TEST(Bigstring, AddCharLeavesOneByteOfEveryChunkFree) {
  Bigstring text(4);
  text.addChar('a');
  text.addChar('b');
  text.addChar('c');
  EXPECT_EQ(chunks(text), (Chunks{{4, 3}}));
  text.addChar('d');
  EXPECT_EQ(chunks(text), (Chunks{{4, 3}, {4, 1}}));
  EXPECT_EQ(text.toString(), "abcd");
  for (char c : std::string("efghi")) {
    text.addChar(c);
  }
  EXPECT_EQ(chunks(text), (Chunks{{4, 3}, {4, 3}, {4, 3}}));
  EXPECT_EQ(text.toString(), "abcdefghi");
}

TEST(Bigstring, AddCharsFillsChunksCompletely) {
  Bigstring text(4);
  text.addChars("0123456789", 10);
  EXPECT_EQ(chunks(text), (Chunks{{4, 4}, {4, 4}, {4, 2}}));
  EXPECT_EQ(text.toString(), "0123456789");

  Bigstring exact(4);
  exact.addChars("abcd", 4);
  EXPECT_EQ(chunks(exact), (Chunks{{4, 4}}));
  exact.addChars("e", 1);
  EXPECT_EQ(chunks(exact), (Chunks{{4, 4}, {4, 1}}));
  EXPECT_EQ(exact.toString(), "abcde");

  // addChars uses the room that addChar leaves.
  Bigstring mixed(4);
  mixed.addChar('a');
  mixed.addChar('b');
  mixed.addChar('c');
  mixed.addChars("de", 2);
  EXPECT_EQ(chunks(mixed), (Chunks{{4, 4}, {4, 1}}));
  mixed.addChar('f');
  EXPECT_EQ(mixed.toString(), "abcdef");
}

TEST(Bigstring, AddCharsOfNothingChangesNothing) {
  Bigstring text(4);
  text.addChars("abcd", 4);
  text.addChars("xyz", 0);
  text.addChars(nullptr, 0);
  EXPECT_EQ(chunks(text), (Chunks{{4, 4}}));
  EXPECT_EQ(text.toString(), "abcd");
}

TEST(Bigstring, AddChunkOpensAnEmptyChunk) {
  Bigstring text(8);
  text.addChars("ab", 2);
  text.addChunk();
  EXPECT_EQ(chunks(text), (Chunks{{8, 2}, {8, 0}}));
  text.addChar('c');
  text.addChunk();
  text.addChunk();
  EXPECT_EQ(chunks(text), (Chunks{{8, 2}, {8, 1}, {8, 0}, {8, 0}}));
  EXPECT_EQ(text.toString(), "abc");
}

TEST(Bigstring, BytesOfAnyValueComeBackUnchanged) {
  std::string all;
  for (int i = 0; i < 256; ++i) {
    all += static_cast<char>(i);
  }
  Bigstring text(7);
  text.addChars(all.data(), static_cast<int32_t>(all.size()));
  for (char c : all) {
    text.addChar(c);
  }
  std::string result = text.toString();
  EXPECT_EQ(result, all + all);
  EXPECT_EQ(text.toString(), result);  // toString leaves the text as it is
}

TEST(Bigstring, LongTextsInTheDefaultChunkSize) {
  Bigstring text(kDefaultArenaChunkSize);
  std::string expected;
  std::string piece = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (int i = 0; i < 50000; ++i) {
    text.addChars(piece.data(), static_cast<int32_t>(piece.size()));
    text.addChar('\n');
    expected += piece;
    expected += '\n';
  }
  EXPECT_GT(chunks(text).size(), 3u);
  EXPECT_EQ(text.toString(), expected);
}
