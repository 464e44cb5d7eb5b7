// The examples of docs/sift.md run as the text says they do: each `sift` block is a
// script given to stratos_run (on a new database, or with `words` on a copy of the
// words fixture's; `xml`, `cxml`, `json` or `cjson` choose the output kind), and
// what it writes must be the `output` and `error` blocks after it, with exit
// status 1 for an example marked `fails` and 0 for the others.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace {

struct Example {
  int line = 0;  // of the opening fence
  std::vector<std::string> marks;
  std::string script;
  std::string out;
  std::string err;

  bool marked(const std::string& mark) const {
    for (const std::string& m : marks) {
      if (m == mark) return true;
    }
    return false;
  }
};

// The fenced blocks of the text: an `output` or `error` block belongs to the `sift`
// block before it; other blocks are not examples.
std::vector<Example> readExamples(const std::string& text) {
  std::vector<Example> examples;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.rfind("```", 0) != 0) continue;
    std::istringstream info(line.substr(3));
    std::string kind;
    info >> kind;
    const int opened = number;
    std::string body;
    while (std::getline(in, line) && line != "```") {
      ++number;
      body += line + "\n";
    }
    ++number;
    if (kind == "sift") {
      examples.emplace_back();
      examples.back().line = opened;
      for (std::string mark; info >> mark;) examples.back().marks.push_back(mark);
      examples.back().script = body;
    } else if ((kind == "output" || kind == "error") && !examples.empty()) {
      (kind == "output" ? examples.back().out : examples.back().err) = body;
    }
  }
  return examples;
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs stratos_run in folder with the arguments (shell words) and the script as its
// standard input.
Outcome runTool(const TempFolder& folder, const std::string& arguments, const std::string& script) {
  std::ofstream(folder.file("script.sift"), std::ios::binary) << script;
  const std::string command = "cd '" + folder.path().string() + "' && '" STRATOS_RUN "' " +
                              arguments + " < script.sift > stdout 2> stderr";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFileBytes(folder.file("stdout")),
          readFileBytes(folder.file("stderr"))};
}

TEST(SiftReference, EveryExampleRunsAsShown) {
  TempFolder fixture;
  const std::string words = fixture.file("words.db");
  const Outcome built = runTool(fixture, "--create '" + words + "' '" FIXTURE_DIR "/words.sift'", "");
  ASSERT_EQ(built.status, 0) << built.err;

  const std::vector<Example> examples = readExamples(readFileBytes(SIFT_REFERENCE));
  ASSERT_FALSE(examples.empty());
  for (const Example& example : examples) {
    SCOPED_TRACE("the example at docs/sift.md:" + std::to_string(example.line));
    TempFolder folder;
    std::string arguments;
    for (const char* kind : {"xml", "cxml", "json", "cjson"}) {
      if (example.marked(kind)) arguments += std::string("--output ") + kind + " ";
    }
    if (example.marked("words")) {
      std::filesystem::copy_file(words, folder.file("example.db"));
      arguments += "example.db";
    } else {
      arguments += "--create example.db";
    }
    const Outcome outcome = runTool(folder, arguments, example.script);
    EXPECT_EQ(outcome.out, example.out);
    EXPECT_EQ(outcome.err, example.err);
    EXPECT_EQ(outcome.status, example.marked("fails") ? 1 : 0);
  }
}

}  // namespace
