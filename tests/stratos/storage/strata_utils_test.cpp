// The checksum, the boolean characters and database-name normalisation.
#include "stratos/storage/strata_utils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Hands over the text's own length, so a zero byte counts as data instead of ending the input.
uint32_t crcOf(const std::string& text) {
  return crc32(reinterpret_cast<const unsigned char*>(text.data()),
               static_cast<int32_t>(text.size()));
}

}  // namespace

TEST(StrataUtils, Crc32) {
  EXPECT_EQ(crc32(nullptr, 0), 0xFFFFFFFFu);
  EXPECT_EQ(crcOf("abc"), 0xA6FFBCB0u);
  EXPECT_EQ(crcOf("a"), 0xE8B7BE43u);  // one byte: the same as the published CRC-32
  EXPECT_EQ(crcOf("\xff"), 0xFF000000u);
  EXPECT_EQ(crcOf(std::string(1, '\0')), 0xD202EF8Du);
  const unsigned char abc[] = {'a', 'b', 'c'};
  EXPECT_EQ(crc32(abc, -1), 0xFFFFFFFFu);
  EXPECT_EQ(crc32(abc, 1), 0xE8B7BE43u);
  EXPECT_NE(crcOf("abd"), crcOf("abc"));
}

TEST(StrataUtils, BooleanCharacters) {
  EXPECT_EQ(bool2char(true), 'Y');
  EXPECT_EQ(bool2char(false), 'N');
  EXPECT_TRUE(char2bool('Y'));
  // Only a capital 'Y' reads as true; the cast prints a failing character as its code, which keeps
  // '\0' legible.
  for (char c : {'N', 'y', 'n', '1', ' ', '\0'}) {
    EXPECT_FALSE(char2bool(c)) << static_cast<int>(c);
  }
}

TEST(StrataUtils, NormalizeDatabaseName) {
  std::string out = "previous";
  normalizeDatabaseName("MyDB", out);
  EXPECT_EQ(out, "mydb");

  // The result is cut to 31 characters: the 26 letters and the digits 0 to 4.
  normalizeDatabaseName("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD", out);  // 40 characters
  EXPECT_EQ(out, "abcdefghijklmnopqrstuvwxyz01234");

  normalizeDatabaseName(std::string(31, 'Q'), out);
  EXPECT_EQ(out, std::string(31, 'q'));

  // Lowering touches ASCII letters only, so the two UTF-8 bytes of the accented capital pass
  // through unchanged.
  normalizeDatabaseName("Caf\xC3\x89_DB-1", out);
  EXPECT_EQ(out, "caf\xC3\x89_db-1");

  normalizeDatabaseName("", out);
  EXPECT_EQ(out, "");
}
