// Bigstring: text collected in the chunks of an arena and copied out once.
#include "stratos/storage/bigstring.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "thrown_text.h"

namespace {

// Checks how Bigstring spreads text over a linked list of arena chunks and copies it back out in
// order. Chunk sizes of a few bytes bring the chunk boundaries within reach of short texts. Each
// state can be seen in two ways: as the (size, used) pairs read by walking the list from the first
// chunk, and as the string that toString or takeString returns. The two ways of appending differ
// in when they open a new chunk, so a change to either fill rule shows up in the expected pairs.
typedef std::vector<std::pair<int32_t, int32_t>> Chunks;

// (size, used) of every chunk, from the first.
Chunks chunks(const Bigstring& text) {
  Chunks out;
  for (const ArenaChunk* chunk = text.firstChunk(); chunk != nullptr; chunk = chunk->next) {
    out.emplace_back(chunk->size, chunk->used);
  }
  return out;
}

}  // namespace

TEST(Bigstring, NewIsEmpty) {
  Bigstring text(16);
  EXPECT_EQ(text.toString(), "");
  EXPECT_EQ(chunks(text), (Chunks{{16, 0}}));
}

// A chunk of no bytes would have no room even for the byte addChar stores.
TEST(Bigstring, ChunkSizeMustBePositive) {
  EXPECT_THAT(thrownText([] { Bigstring text(0); }),
              IsThrowText("StratosException", "arena", "chunk size must be positive: 0"));
}

TEST(Bigstring, AddCharLeavesOneByteOfEveryChunkFree) {
  Bigstring text(4);
  text.addChar('a');
  text.addChar('b');
  text.addChar('c');
  EXPECT_EQ(chunks(text), (Chunks{{4, 3}}));
  // Three of the four bytes are used, so 'd' goes to a new chunk and the last byte of the first
  // stays free.
  text.addChar('d');
  EXPECT_EQ(chunks(text), (Chunks{{4, 3}, {4, 1}}));
  EXPECT_EQ(text.toString(), "abcd");
  // Nine characters at three a chunk: abc, def, ghi.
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
  // A chunk filled to the last byte gets no successor until another byte arrives.
  exact.addChars("e", 1);
  EXPECT_EQ(chunks(exact), (Chunks{{4, 4}, {4, 1}}));
  EXPECT_EQ(exact.toString(), "abcde");

  // addChars uses the room that addChar leaves.
  Bigstring mixed(4);
  mixed.addChar('a');
  mixed.addChar('b');
  mixed.addChar('c');
  // 'd' takes the fourth byte of the first chunk and 'e' opens the second.
  mixed.addChars("de", 2);
  EXPECT_EQ(chunks(mixed), (Chunks{{4, 4}, {4, 1}}));
  mixed.addChar('f');
  EXPECT_EQ(mixed.toString(), "abcdef");
}

TEST(Bigstring, AddCharsOfNothingChangesNothing) {
  Bigstring text(4);
  text.addChars("abcd", 4);
  text.addChars("xyz", 0);
  // With a length of 0 even a null pointer is accepted.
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
  // Chunks opened without need stay in the list, and toString passes over them.
  EXPECT_EQ(chunks(text), (Chunks{{8, 2}, {8, 1}, {8, 0}, {8, 0}}));
  EXPECT_EQ(text.toString(), "abc");
}

TEST(Bigstring, BytesOfAnyValueComeBackUnchanged) {
  std::string all;
  for (int i = 0; i < 256; ++i) {
    all += static_cast<char>(i);
  }
  Bigstring text(7);
  // The length is given explicitly because the text holds a zero byte. Seven does not divide 256:
  // 36 chunks are filled and 4 bytes go into the next.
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

// takeString gives what toString gives, frees the chunks on the way and leaves an
// empty text of one chunk that takes new bytes.
TEST(Bigstring, TakeStringEmptiesTheText) {
  Bigstring text(7);
  std::string expected;
  for (int i = 0; i < 40; ++i) {
    text.addChars("abcde", 5);
    text.addChar(static_cast<char>('0' + i % 10));
    expected += "abcde" + std::string(1, static_cast<char>('0' + i % 10));
  }
  // Without several chunks the test would not show that takeString joins and frees them.
  ASSERT_GT(chunks(text).size(), 3u);
  EXPECT_EQ(text.takeString(), expected);
  // The chunk left over keeps the size given to the constructor.
  EXPECT_EQ(chunks(text), (Chunks{{7, 0}}));
  EXPECT_EQ(text.takeString(), "");
  text.addChars("again", 5);
  EXPECT_EQ(text.toString(), "again");
}
