// The quiz engine's base64 codec, its cutting of texts and its random index.
#include "quiz/quiz_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "scripted_random.h"
#include "thrown_text.h"

namespace {

std::vector<unsigned char> bytesOf(const std::string& text) {
  return std::vector<unsigned char>(text.begin(), text.end());
}

// Returns the text only when decoding succeeds; on an exception the bytes decoded so far are lost,
// so the test of partial output calls base64Decode itself.
std::string decoded(const std::string& text) {
  std::vector<unsigned char> out;
  base64Decode(text, out);
  return std::string(out.begin(), out.end());
}

TEST(Base64, EncodesInLinesOf72) {
  EXPECT_EQ(base64Encode(bytesOf("abc")), "YWJj\n");
  EXPECT_EQ(base64Encode(bytesOf("ab")), "YWI=\n");
  EXPECT_EQ(base64Encode(bytesOf("a")), "YQ==\n");
  EXPECT_EQ(base64Encode(bytesOf("")), "\n");
  std::string line(72, 'A');
  // 54 bytes are 18 groups of three and fill a line of 72 characters exactly. The full line gets
  // its break and the end of the text adds another, hence the empty line; 57 bytes put one more
  // group there.
  EXPECT_EQ(base64Encode(std::vector<unsigned char>(54, 0)), line + "\n\n");
  EXPECT_EQ(base64Encode(std::vector<unsigned char>(57, 0)), line + "\nAAAA\n");
}

TEST(Base64, DecodesWhatItEncodesWhateverTheBlanks) {
  EXPECT_EQ(decoded("YWJj\n"), "abc");
  EXPECT_EQ(decoded(" Y W\r\nJ\tj "), "abc");
  EXPECT_EQ(decoded("YQ=="), "a");
  EXPECT_EQ(decoded("YWI="), "ab");
  EXPECT_EQ(decoded("YQ==YWJj"), "a");  // a padded group ends the text
  // The two bytes of é lie outside ASCII and are skipped like blanks, unlike the foreign ASCII
  // characters of the next test.
  EXPECT_EQ(decoded("\xC3\xA9YWJj"), "abc");
  std::vector<unsigned char> all;
  // The lengths 0 to 299 cover each remainder of division by three and several line breaks; as 7
  // is odd, length * 7 runs through all 256 byte values.
  for (int length = 0; length < 300; ++length) {
    EXPECT_EQ(decoded(base64Encode(all)), std::string(all.begin(), all.end())) << length;
    all.push_back(static_cast<unsigned char>(length * 7));
  }
}

TEST(Base64, RefusesForeignCharactersAndCutGroups) {
  EXPECT_EQ(thrownText([] { decoded("YW-j"); }),
            "StratosException:base64:337:Illegal character '-' in input file.\n");
  EXPECT_EQ(thrownText([] { decoded("YWJjY"); }),
            "StratosException:base64:330:Input file incomplete.\n");
  std::vector<unsigned char> out;
  EXPECT_ANY_THROW(base64Decode("YWJjYW*j", out));
  // Groups finished before the bad character stay in the output: YWJj has given abc, and the
  // broken YW*j adds nothing.
  EXPECT_EQ(std::string(out.begin(), out.end()), "abc");
}

TEST(RandomIndex, DrawsFromTheSourceModuloN) {
  {
    // 17 modulo 5 is 2, 4 modulo 2 is 0 and 0 modulo 3 is 0. The block ends the scripted source,
    // so the loop after it draws from the default one, where only the range can be checked.
    ScriptedRandom random({17, 4, 0});
    EXPECT_EQ(randomIndex(5), 2);
    EXPECT_EQ(randomIndex(2), 0);
    EXPECT_EQ(randomIndex(3), 0);
  }
  for (int i = 0; i < 100; ++i) {
    int32_t index = randomIndex(3);
    EXPECT_TRUE(index >= 0 && index < 3);
  }
}

}  // namespace
