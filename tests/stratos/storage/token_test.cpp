// The token record and the descriptions of tokens in syntax errors.
#include "stratos/storage/token.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "stratos/common/address_sanitizer.h"

namespace {

class CountedValue : public TokenValue {
 public:
  explicit CountedValue(int* destroyed) : m_destroyed(destroyed) {}
  ~CountedValue() override { ++*m_destroyed; }

 private:
  int* m_destroyed;
};

}  // namespace

TEST(Token, NewTokenIsEmptyAndDeleteFreesTextAndValue) {
  Token* token = newToken();
  EXPECT_EQ(token->m_pString, nullptr);
  EXPECT_EQ(token->m_pValue, nullptr);
  EXPECT_EQ(token->m_integer, 0);
  EXPECT_EQ(token->m_tag, nullptr);
  EXPECT_EQ(token->m_char, 0);

  int destroyed = 0;
  token->m_pString = new std::string("owned");
  token->m_pValue = new CountedValue(&destroyed);
  deleteToken(token);
  EXPECT_EQ(destroyed, 1);
  deleteToken(nullptr);
}

// Records and strings are reused per thread: a record comes back empty however it
// was left, a string taken out of a record stays the taker's, and records and
// strings kept by a thread that ends are freed (the leak checker would tell).
TEST(Token, ReusedRecordsComeBackEmpty) {
  auto run = [] {
    int destroyed = 0;
    std::string* taken = nullptr;
    for (int round = 0; round < 2; ++round) {  // the second takes what the first freed
      std::vector<Token*> records;
      for (int i = 0; i < 5000; ++i) {  // more than a thread keeps
        Token* token = newToken();
        EXPECT_EQ(token->m_pString, nullptr);
        EXPECT_EQ(token->m_pValue, nullptr);
        EXPECT_EQ(token->m_integer, 0);
        EXPECT_EQ(token->m_tag, nullptr);
        EXPECT_EQ(token->m_char, 0);
        token->m_pString = newTokenString("text", static_cast<size_t>(i % 5));
        EXPECT_EQ(*token->m_pString, std::string("text", static_cast<size_t>(i % 5)));
        token->m_pValue = new CountedValue(&destroyed);
        token->m_integer = i;
        token->m_tag = kTokenTagString;
        token->m_char = 'x';
        records.push_back(token);
      }
      if (round == 0) {
        taken = records[7]->m_pString;
        records[7]->m_pString = nullptr;
      }
      for (Token* token : records) {
        deleteToken(token);
      }
    }
    EXPECT_EQ(destroyed, 10000);
    EXPECT_EQ(*taken, "te");
    delete taken;
    delete newToken();  // delete frees a record as well, and deleteToken one from new
    Token* made = new Token();
    made->m_pString = newTokenString(std::string(300, 'a').data(), 300);
    deleteToken(made);
  };
  run();
  std::thread other(run);
  other.join();
}

// A kept string keeps its buffer in memory that the sanitizer poisons, where the
// leak checker does not look: a check while strings are kept (as a fuzzer makes
// after every input) must still find the buffers held, not lost.
TEST(Token, KeptStringBuffersAreNotReportedAsLeaks) {
  std::vector<std::string*> texts;
  for (int i = 0; i < 8; ++i) {
    texts.push_back(newTokenString(std::string(40 + i, 'b').data(), 40 + i));
  }
  for (std::string* text : texts) {
    releaseTokenString(text);
  }
#ifdef STRATOS_ADDRESS_SANITIZER
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
  std::string* again = newTokenString("x", 1);
  EXPECT_EQ(*again, "x");
  releaseTokenString(again);
}

TEST(Token, DescribeTokenByTag) {
  struct Case {
    const char* tag;
    std::string text;
    int64_t integer;
    char byte;
    std::string expected;
  };
  const Case cases[] = {
      {nullptr, "", 0, 0, "<<EOF>>"},
      {kTokenTagString, "abc", 0, 0, "the string 'abc'"},
      {kTokenTagString, "", 0, 0, "the string ''"},
      {kTokenTagInteger, "", 12345678901234LL, 0, "the integer 12345678901234"},
      {kTokenTagInteger, "", -7, 0, "the integer -7"},
      {kTokenTagChar, "", 0, '#', "the character 0x23"},
      {kTokenTagChar, "", 0, '\x05', "the character 0x05"},
      {kTokenTagChar, "", 0, '\xE9', "the character 0xe9"},
      {"}", "", 0, 0, "the token }"},
      {"true", "", 0, 0, "the token true"},
      {"=<", "", 0, 0, "the token =<"},
  };
  for (const Case& c : cases) {
    Token token;
    token.m_tag = c.tag;
    token.m_pString = new std::string(c.text);
    token.m_integer = c.integer;
    token.m_char = c.byte;
    EXPECT_EQ(SiftParser::describeToken(&token), c.expected) << c.expected;
  }
  EXPECT_EQ(SiftParser::describeToken(nullptr), "<<EOF>>");

  // The tags are recognised by their text, not by their address.
  const char copy[] = "*&$INTEGER$&*";
  Token token;
  token.m_tag = copy;
  token.m_integer = 2;
  EXPECT_EQ(SiftParser::describeToken(&token), "the integer 2");
}
