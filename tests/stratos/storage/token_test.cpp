// The token record and the descriptions of tokens in syntax errors.
#include "token.h"

#include <gtest/gtest.h>

#include <string>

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
