// The Sift parse engine as the token pump drives it: accepted statements, the one
// syntax error a failed statement reports, and how the offending token is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "query_testing.h"
#include "sift_execute.h"
#include "sift_execution_environment.h"
#include "sift_scanner.h"
#include "sqlite3stratadb.h"
#include "strata_output.h"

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
      {"where go", 1, "syntax error near the token where\n", false},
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

// ---- Scripts ----
//
// Each file under sift_parser/ is a sequence of blocks run in order on one
// database, the query tests' database (query_testing.h). A block is a Sift text, a
// line "----", and the exact console output of the text: the result tables and the
// error blocks, in the order the front end writes them. A line "====" ends a block;
// the last block ends with the file. "@FOLDER@" in a text stands for the test's
// temporary folder, and the folder's path in the output is written so.

namespace {

const char kFolderMark[] = "@FOLDER@";

struct ScriptBlock {
  int line;  // where the block's text begins
  std::string text;
  std::string expected;
};

std::vector<ScriptBlock> readScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<ScriptBlock> blocks;
  ScriptBlock block{1, "", ""};
  bool in_expected = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!in_expected && line == "----") {
      in_expected = true;
    } else if (in_expected && line == "====") {
      blocks.push_back(block);
      block = ScriptBlock{number + 1, "", ""};
      in_expected = false;
    } else {
      (in_expected ? block.expected : block.text) += line + "\n";
    }
  }
  if (in_expected) {
    blocks.push_back(block);
  } else {
    ADD_FAILURE() << path << ":" << block.line << ": a block without its \"----\" line";
  }
  return blocks;
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

std::vector<std::string> scriptNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(SIFT_SCRIPT_DIR)) {
    if (entry.path().extension() == ".sift") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

class SiftScript : public QueryDatabaseOf<SQLite3StrataDB>,
                   public testing::WithParamInterface<std::string> {
 protected:
  // The console output of text, error blocks included.
  std::string run(const std::string& text) {
    std::ostringstream stream;
    StrataOutput out(kCSUTF8, &stream, kOKConsole, 3);
    env.m_pOut = &out;
    std::streambuf* saved = std::cerr.rdbuf(stream.rdbuf());
    bool compiler_ok = false;
    siftExecuteString(&env, text, compiler_ok, true, true, nullptr);
    std::cerr.rdbuf(saved);
    env.m_pOut = nullptr;
    return stream.str();
  }
};

}  // namespace

// With SIFT_SCRIPT_REWRITE set in the environment, a script whose output differs is
// written back with the output it gave, for review with git diff.
TEST_P(SiftScript, GivesItsOutput) {
  const std::string path = std::string(SIFT_SCRIPT_DIR) + "/" + GetParam() + ".sift";
  const std::string here = folder.path().string();
  std::string rewritten;
  bool differs = false;
  for (const ScriptBlock& block : readScript(path)) {
    std::string output = replaceAll(run(replaceAll(block.text, kFolderMark, here)), here, kFolderMark);
    EXPECT_EQ(output, block.expected) << GetParam() << ".sift:" << block.line;
    differs = differs || output != block.expected;
    rewritten += (rewritten.empty() ? "" : "====\n") + block.text + "----\n" + output;
  }
  if (differs && std::getenv("SIFT_SCRIPT_REWRITE") != nullptr) {
    std::ofstream(path, std::ios::binary) << rewritten;
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, SiftScript, testing::ValuesIn(scriptNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
