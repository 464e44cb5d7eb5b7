// Test helpers for Sift behaviour written as scripts. A script file is a sequence of
// blocks run in order on one database. A block is a Sift text, a line "----", and
// the exact console output of the text: the result tables and the error blocks, in
// the order the front end writes them. A line "====" ends a block; the last block
// ends with the file. "@FOLDER@" in a text stands for the test's temporary folder,
// and the folder's path in the output is written so.
//
// With SIFT_SCRIPT_REWRITE set in the environment, a script whose output differs is
// written back with the output it gave, for review with git diff.
#ifndef SIFT_SCRIPT_TESTING_H_
#define SIFT_SCRIPT_TESTING_H_

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "stratos/language/sift_execute.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/strata_output.h"

namespace sift_script {

const char kFolderMark[] = "@FOLDER@";

struct Block {
  int line;  // where the block's text begins
  std::string text;
  std::string expected;
};

inline std::vector<Block> read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<Block> blocks;
  Block block{1, "", ""};
  bool in_expected = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!in_expected && line == "----") {
      in_expected = true;
    } else if (in_expected && line == "====") {
      blocks.push_back(block);
      block = Block{number + 1, "", ""};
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

inline std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

// The names of the scripts in folder, without ".sift", sorted.
inline std::vector<std::string> names(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".sift") {
      found.push_back(entry.path().stem().string());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The console output of text run through the front end in env, error blocks
// included.
inline std::string runConsole(SiftExecEnv& env, const std::string& text) {
  std::ostringstream stream;
  // The writer is made first: making one may replace the standard streams' buffers.
  StrataOutput out(kCSUTF8, &stream, kOKConsole, 3);
  env.m_pOut = &out;
  std::streambuf* saved = std::cerr.rdbuf(stream.rdbuf());
  bool compiler_ok = false;
  siftExecuteString(&env, text, compiler_ok, true, true, nullptr);
  std::cerr.rdbuf(saved);
  env.m_pOut = nullptr;
  return stream.str();
}

// Runs the fixture script at path (tests/fixtures) through the front end in env,
// whose database must exist; the error blocks it wrote, empty when every statement
// succeeded.
inline std::string buildFixture(SiftExecEnv& env, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The writer is made first: making one may replace the standard streams' buffers.
  std::ostringstream printed;
  StrataOutput out(kCSUTF8, &printed, kOKConsole, 3);
  env.m_pOut = &out;
  std::ostringstream errors;
  std::streambuf* saved = std::cerr.rdbuf(errors.rdbuf());
  bool compiler_ok = false;
  const bool db_ok = siftExecuteString(&env, text.str(), compiler_ok, false, true, nullptr);
  env.m_pOut = nullptr;
  std::cerr.rdbuf(saved);
  if (text.str().empty()) {
    return path + ": no such fixture";
  }
  return db_ok && compiler_ok ? errors.str() : errors.str() + "(the fixture failed)";
}

// Runs every block of the script at path through env and compares its output; folder
// is what "@FOLDER@" stands for.
inline void check(const std::string& path, SiftExecEnv& env, const std::string& folder) {
  std::string rewritten;
  bool differs = false;
  for (const Block& block : read(path)) {
    std::string output =
        replaceAll(runConsole(env, replaceAll(block.text, kFolderMark, folder)), folder, kFolderMark);
    EXPECT_EQ(output, block.expected) << path << ":" << block.line;
    differs = differs || output != block.expected;
    rewritten += (rewritten.empty() ? "" : "====\n") + block.text + "----\n" + output;
  }
  if (differs && std::getenv("SIFT_SCRIPT_REWRITE") != nullptr) {
    std::ofstream(path, std::ios::binary) << rewritten;
  }
}

}  // namespace sift_script

#endif  // SIFT_SCRIPT_TESTING_H_
