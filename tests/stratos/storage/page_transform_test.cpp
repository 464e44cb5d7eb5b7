// The page transform: key forms and derivation (locked by golden values) and the
// page callback. Keyed files on disk are tested with the file-system layer
// (keyed_vfs_test.cpp).
#include "stratos/storage/page_transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "page_transform_internal.h"

using pagecodec::Codec;
using pagecodec::KeySchedule;

namespace {

// The array has no zero after its seven bytes, so a string made from it needs the length given,
// while codecSetKey takes the pointer alone.
const unsigned char kKeyBytes[7] = {'I', 'n', 'f', 'l', 'e', 'c', 't'};
const std::string kKey(reinterpret_cast<const char*>(kKeyBytes), 7);
// The same seven bytes in the 21-character form.
const std::string kShortKey = "0x6c666e49 0x00746365";
// Seven bytes holding a zero byte, as raw keys may.
const std::string kOtherKey("Ov\0id\x01z", 7);

// The derivation's golden values: keyed files written today must stay readable.
const char* const kGoldenSchedule =
    "0x0e52b9c5 0xef00ed19 0x21cda889 0xd54cbfb7 0x69213075 0xfbefc595 0x1edf08cd 0x51913def";

// Byte i is seed + 7 * i modulo 256: seed 3 gives 3, 10, 17 and, at i = 37, 262 stored as 6. As 7
// is odd, 256 bytes in a row all differ, so a shifted or skipped byte shows in a comparison.
std::vector<unsigned char> patternPage(int size, unsigned char seed) {
  std::vector<unsigned char> page(static_cast<size_t>(size));
  for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<unsigned char>(seed + i * 7);
  return page;
}

TEST(PageTransformKeys, GoldenScheduleAndKeystreamStarts) {
  const KeySchedule schedule = pagecodec::codecSetKey(kKeyBytes);
  EXPECT_EQ(pagecodec::scheduleText(schedule), kGoldenSchedule);

  // Start and pair follow from the page number alone, as no key is passed to codecPageStart. Pair
  // 3 for page 12345 is why the loop further down steps with words 6 and 7.
  const struct {
    uint32_t page;
    uint32_t start;
    int pair;
  } cases[] = {{1, 0x01fce552u, 0}, {2, 0x04f8d29eu, 0}, {12345, 0xea7df399u, 3}};
  for (const auto& c : cases) {
    uint32_t start = 0;
    int pair = -1;
    pagecodec::codecPageStart(c.page, start, pair);
    EXPECT_EQ(start, c.start) << c.page;
    EXPECT_EQ(pair, c.pair) << c.page;
  }

  // A zero page encodes to its keystream: the start, then the pair's generator
  // one step per word; bytes past the last whole word stay as they are.
  Codec codec(schedule);
  // 512 bytes are 128 whole words; 46 bytes are 11 words and two bytes over, which checks the
  // tail.
  for (int size : {512, 46}) {
    std::vector<unsigned char> zero(static_cast<size_t>(size), 0);
    const unsigned char* out = static_cast<const unsigned char*>(pagecodec::codecTransformPage(
        &codec, zero.data(), 12345, pagecodec::kEncodeForDatabase, size));
    uint32_t state = 0xea7df399u;
    for (int i = 0; i < size / 4; ++i) {
      // Words are stored lowest byte first. The top byte is widened to unsigned before its shift,
      // since a byte of 128 or more moved up by 24 bits does not fit a signed int.
      const uint32_t word = out[4 * i] | (out[4 * i + 1] << 8) | (out[4 * i + 2] << 16) |
                            (static_cast<uint32_t>(out[4 * i + 3]) << 24);
      ASSERT_EQ(word, state) << size << " " << i;
      state = state * schedule.words[6] + schedule.words[7];
    }
    // For 46 bytes, 46 / 4 * 4 is 44, so bytes 44 and 45 are looked at; for 512 bytes the loop
    // does not run.
    for (int i = size / 4 * 4; i < size; ++i) EXPECT_EQ(out[i], 0) << i;
  }
}

// The check record that page 1 and a journal header carry is part of the file
// format; a record torn or zeroed is no record, whatever key reads it.
TEST(PageTransformKeys, GoldenCheckRecordAndTornOnes) {
  const KeySchedule schedule = pagecodec::codecSetKey(kKeyBytes);
  KeySchedule other;
  ASSERT_TRUE(pagecodec::scheduleFromKey(kOtherKey.data(), 7, other));
  unsigned char record[pagecodec::kCheckRecordSize];
  pagecodec::writeCheckRecord(schedule, record);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(record), sizeof(record)),
            std::string("\xdd\xad\x40\xe7\x39\xc9\x82\xb2\x73\x2a\xa1\x73\x8c\xcc\x89\x9f", 16));
  EXPECT_EQ(pagecodec::readCheckRecord(record, &schedule), pagecodec::KeyMark::kOurs);
  EXPECT_EQ(pagecodec::readCheckRecord(record, &other), pagecodec::KeyMark::kOther);
  // An intact record answers kOther even when no schedule is given, so a reader without a key can
  // still tell a keyed file from one without a record.
  EXPECT_EQ(pagecodec::readCheckRecord(record, nullptr), pagecodec::KeyMark::kOther);
  for (size_t kept : {0, 4, 8, 15}) {
    unsigned char torn[pagecodec::kCheckRecordSize] = {};
    // The bytes after the kept ones stay zero. With 15 kept, only the last byte is lost, and the
    // answer must still be kNone rather than kOther.
    std::copy(record, record + kept, torn);
    EXPECT_EQ(pagecodec::readCheckRecord(torn, &schedule), pagecodec::KeyMark::kNone) << kept;
    EXPECT_EQ(pagecodec::readCheckRecord(torn, nullptr), pagecodec::KeyMark::kNone) << kept;
  }
}

TEST(PageTransformKeys, DerivedSchedulesDriveFullPeriodGenerators) {
  for (const std::string& key : {kKey, kOtherKey, std::string(7, '\0'), std::string(7, '\xff')}) {
    KeySchedule schedule;
    ASSERT_TRUE(pagecodec::scheduleFromKey(key.data(), 7, schedule));
    for (int pair = 0; pair < 4; ++pair) {
      // A generator modulo 2^32 passes through all its states exactly when the addend is odd and
      // the multiplier leaves 1 on division by 4. Otherwise its sequence would repeat sooner.
      EXPECT_EQ(schedule.words[2 * pair] % 4, 1u);
      EXPECT_EQ(schedule.words[2 * pair + 1] % 2, 1u);
    }
    for (int i = 0; i < 8; ++i) {
      // Steps of two compare multipliers with multipliers and addends with addends: for i = 1 the
      // others are words 3, 5 and 7.
      for (int j = i + 2; j < 8; j += 2) EXPECT_NE(schedule.words[i], schedule.words[j]);
    }
  }
}

TEST(PageTransformKeys, TextFormsGiveTheSameSchedule) {
  KeySchedule from_bytes;
  ASSERT_TRUE(pagecodec::scheduleFromKey(kKey.data(), 7, from_bytes));
  const std::string text = pagecodec::scheduleText(from_bytes);
  // Eight words of ten characters with seven blanks between them: 8 * 10 + 7 = 87.
  ASSERT_EQ(text.size(), 87u);

  KeySchedule from_text;
  ASSERT_TRUE(pagecodec::scheduleFromKey(text.data(), 87, from_text));
  EXPECT_EQ(from_text, from_bytes);

  KeySchedule from_short;
  ASSERT_TRUE(pagecodec::scheduleFromKey(kShortKey.data(), 21, from_short));
  EXPECT_EQ(from_short, from_bytes);

  KeySchedule other;
  ASSERT_TRUE(pagecodec::scheduleFromKey(kOtherKey.data(), 7, other));
  EXPECT_NE(other, from_bytes);
}

TEST(PageTransformKeys, RefusedKeysLeaveTheScheduleAlone) {
  const std::string good = pagecodec::scheduleText(pagecodec::codecSetKey(kKeyBytes));
  std::string bad_word = good;
  // The second word begins at index 11 with its 0x, so index 13 is its first digit and index 20
  // its last.
  bad_word[13] = 'g';
  std::string even_addend = good;
  even_addend[20] = '8';  // addend 0 ends in 9, now 8
  const std::string no_key =
      "0x00000000 0x00000001 0x00000005 0x00000001 0x00000005 0x00000001 0x00000005 0x00000001";
  // Accepted lengths are 7, 21 and 87. The first five entries and the two made from good by
  // cutting or adding a character miss them; the other four have a right length and must be
  // refused for their content.
  const std::string refused[] = {
      "",          std::string(kKey, 0, 6), kKey + "x", kShortKey.substr(1), kShortKey + " ",
      "0x6c666e49 zz00746365", good.substr(1), good + " ", bad_word, even_addend, no_key};
  for (const std::string& key : refused) {
    KeySchedule schedule;
    // A mark that the default schedule would not hold by itself, so that a refused key which had
    // already written its first word would be noticed.
    schedule.words[0] = 0x12345679;
    EXPECT_FALSE(pagecodec::scheduleFromKey(key.data(), static_cast<int>(key.size()), schedule))
        << key.size();
    EXPECT_EQ(schedule.words[0], 0x12345679u);
  }
}

TEST(PageTransformPages, EncodeWritesTheSideBufferAndDecodeRestores) {
  Codec codec(pagecodec::codecSetKey(kKeyBytes));
  std::vector<unsigned char> page = patternPage(4096, 3);
  const std::vector<unsigned char> original = page;

  void* out = pagecodec::codecTransformPage(&codec, page.data(), 7, pagecodec::kEncodeForJournal,
                                            4096);
  ASSERT_NE(out, nullptr);
  EXPECT_NE(out, page.data());
  EXPECT_EQ(page, original);
  // The result is copied out of the codec's buffer, so that the decoding below works in place on
  // memory the test owns.
  std::vector<unsigned char> stored(static_cast<unsigned char*>(out),
                                    static_cast<unsigned char*>(out) + 4096);
  EXPECT_NE(stored, original);

  // Decoding returns the pointer it was given, unlike encoding. It needs the page number used for
  // encoding, here 7, because the keystream starts from it.
  EXPECT_EQ(pagecodec::codecTransformPage(&codec, stored.data(), 7, pagecodec::kDecodePage, 4096),
            stored.data());
  EXPECT_EQ(stored, original);
}

TEST(PageTransformPages, KeystreamDependsOnPageNumberAndKey) {
  Codec codec(pagecodec::codecSetKey(kKeyBytes));
  KeySchedule other;
  ASSERT_TRUE(pagecodec::scheduleFromKey(kOtherKey.data(), 7, other));
  Codec other_codec(other);
  const std::vector<unsigned char> page = patternPage(1024, 9);

  auto encode = [&page](Codec& c, uint32_t page_number) {
    std::vector<unsigned char> copy = page;
    const unsigned char* out = static_cast<const unsigned char*>(pagecodec::codecTransformPage(
        &c, copy.data(), page_number, pagecodec::kEncodeForDatabase, 1024));
    // A copy, not the pointer: two results of the same codec are compared below, and the second
    // call must not be able to change the first result.
    return std::vector<unsigned char>(out, out + 1024);
  };
  EXPECT_NE(encode(codec, 2), encode(codec, 3));
  EXPECT_EQ(encode(codec, 2), encode(codec, 2));
  EXPECT_NE(encode(codec, 2), encode(other_codec, 2));
}

// The keystream is made many words at a time (in vector lanes where the processor
// has them, then in scalar lanes, then word by word): for every page size and
// page number it is the generator stepped once per word.
TEST(PageTransformPages, KeystreamIsTheGeneratorSteppedOncePerWord) {
  KeySchedule schedule;
  ASSERT_TRUE(pagecodec::scheduleFromKey(kOtherKey.data(), 7, schedule));
  Codec codec(schedule);
  for (int size : {2, 46, 512, 4100, 4136, 65536}) {
    // Page 1 is left out because it is not encoded with the keystream; its own test follows below.
    for (uint32_t page : {2u, 3u, 77u, 4096u, 0x7FFFFFFEu}) {
      const std::vector<unsigned char> data = patternPage(size, static_cast<unsigned char>(page));
      std::vector<unsigned char> page_data = data;
      const unsigned char* out = static_cast<const unsigned char*>(pagecodec::codecTransformPage(
          &codec, page_data.data(), page, pagecodec::kEncodeForDatabase, size));
      uint32_t state = 0;
      int pair = 0;
      pagecodec::codecPageStart(page, state, pair);
      std::vector<unsigned char> expected = data;
      for (int i = 0; i + 4 <= size; i += 4) {
        // Byte b of a word is combined with bits 8 * b and up of the state, lowest byte first.
        // With size 2 the outer loop never runs and the page is expected unchanged.
        for (int b = 0; b < 4; ++b) expected[i + b] ^= static_cast<unsigned char>(state >> (8 * b));
        state = state * schedule.words[2 * pair] + schedule.words[2 * pair + 1];
      }
      ASSERT_TRUE(std::equal(expected.begin(), expected.end(), out)) << size << " " << page;
    }
  }
}

TEST(PageTransformPages, PageOneStaysPlainWithItsMarker) {
  Codec codec(pagecodec::codecSetKey(kKeyBytes));
  std::vector<unsigned char> page = patternPage(4096, 0);
  // The pattern would put 420 modulo 256 = 164 here. Zero makes it certain that the 1 expected
  // below was written by the codec.
  page[60] = 0;
  const std::vector<unsigned char> original = page;

  const unsigned char* out = static_cast<const unsigned char*>(pagecodec::codecTransformPage(
      &codec, page.data(), 1, pagecodec::kEncodeForDatabase, 4096));
  std::vector<unsigned char> expected = original;
  expected[60] = 1;
  EXPECT_EQ(std::vector<unsigned char>(out, out + 4096), expected);
  EXPECT_EQ(page, original);

  // Decoding page 1 also sets the marker, this time in the caller's own page: the page went in
  // with 0 at offset 60 and comes back with 1, the rest untouched.
  EXPECT_EQ(pagecodec::codecTransformPage(&codec, page.data(), 1, pagecodec::kDecodePage, 4096),
            page.data());
  EXPECT_EQ(page, expected);
}

}  // namespace
