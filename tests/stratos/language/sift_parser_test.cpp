// The Sift parse engine as the token pump drives it: accepted statements, the one
// syntax error a failed statement reports, and how the offending token is named.
#include <gtest/gtest.h>

#include <string>

#include "sift_execute.h"
#include "sift_execution_environment.h"
#include "sift_scanner.h"

namespace {

struct Parsed {
  int result;
  std::string error;
  bool syntax_error;
  bool quit_stored;  // a QuitStatement is in the environment
};

Parsed parse(const std::string& text) {
  SiftExecEnv env(nullptr, nullptr);
  env.m_pScanner.reset(new SiftScanner(text));
  int result = siftParse(&env);
  return {result, env.m_pError->getError(), env.m_bSyntaxError,
          dynamic_cast<QuitStatement*>(env.m_pStatement.get()) != nullptr};
}

}  // namespace

TEST(SiftParser, StatementsAndSyntaxErrors) {
  struct Case {
    std::string text;
    int result;
    std::string error;
    bool quit_stored;
  };
  const Case cases[] = {
      {"quit go", 0, "", true},
      {"QUIT\nGo", 0, "", true},
      // Nothing may follow GO: the statement is stored, but the parse failed.
      {"quit go go", 1, "syntax error near the token go\n", true},
      {"quit go & quit", 1, "syntax error near the character 0x26\n", true},
      // One message per statement, however many tokens are wrong.
      {"go go go", 1, "syntax error near the token go\n", false},
      {"", 1, "syntax error near <<EOF>>\n", false},
      {"quit", 1, "syntax error near <<EOF>>\n", false},
      {"quit \"open go", 1, "syntax error near <<EOF>>\n", false},
      {"# go", 1, "syntax error near the character 0x23\n", false},
      {"\xE9 go", 1, "syntax error near the character 0xe9\n", false},
      {"| go", 1, "syntax error near the character 0x7c\n", false},
      {"bogus go", 1, "syntax error near the string 'bogus'\n", false},
      {"'quit' go", 1, "syntax error near the string 'quit'\n", false},
      {"12345678901 go", 1, "syntax error near the integer 1234567890\n", false},
      {"select all objects go", 1, "syntax error near the token select\n", false},
      {"`m go", 1, "syntax error near the token mark\n", false},
      {"=< go", 1, "syntax error near the token =<\n", false},
  };
  for (const Case& c : cases) {
    Parsed parsed = parse(c.text);
    EXPECT_EQ(parsed.result, c.result) << c.text;
    EXPECT_EQ(parsed.error, c.error) << c.text;
    EXPECT_EQ(parsed.syntax_error, c.result != 0) << c.text;
    EXPECT_EQ(parsed.quit_stored, c.quit_stored) << c.text;
  }
}

// The pump clears the flag that an earlier statement left set.
TEST(SiftParser, PumpStartsWithAClearFlag) {
  SiftExecEnv env(nullptr, nullptr);
  env.m_bSyntaxError = true;
  const std::string text = "quit go";
  env.m_pScanner.reset(new SiftScanner(text));
  EXPECT_EQ(siftParse(&env), 0);
  EXPECT_FALSE(env.m_bSyntaxError);
}
