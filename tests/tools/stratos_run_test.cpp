// stratos_run as a command: its output kinds, its exit status, its command line,
// and that the database key never appears in what it writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "temp_folder.h"

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs stratos_run with the arguments (shell words) and the given standard input.
Outcome runTool(const TempFolder& folder, const std::string& arguments, const std::string& input) {
  std::ofstream(folder.file("stdin"), std::ios::binary) << input;
  std::string command = std::string("'") + STRATOS_RUN + "' " + arguments + " < '" +
                        folder.file("stdin") + "' > '" + folder.file("stdout") + "' 2> '" +
                        folder.file("stderr") + "'";
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFileBytes(folder.file("stdout")),
          readFileBytes(folder.file("stderr"))};
}

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

}  // namespace

TEST(StratosRun, QuitEndsTheScript) {
  TempFolder folder;
  Outcome r = runTool(folder, "--output xml '" + folder.file("db") + "'", "quit go select x go");
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(r.out, testing::StartsWith("<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>"));
  EXPECT_THAT(r.out, testing::EndsWith("\n</sift_results>\n"));
  EXPECT_EQ(count(r.out, "<sift_result>"), 1u);
  EXPECT_EQ(r.err, "");
}

TEST(StratosRun, ConsoleReportsErrorsAndFails) {
  TempFolder folder;
  Outcome r = runTool(folder, "'" + folder.file("db") + "'", "bogus go quit go");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "ERROR: Compile error while executing query:\n"
            "--------------------------------------------\n"
            "bogus  GO\n"
            "--------------------------------------------\n"
            "Parsing failed\n"
            "syntax error near the string 'bogus'\n"
            "\n");
}

TEST(StratosRun, EmptyScriptInJSON) {
  TempFolder folder;
  Outcome r = runTool(folder, "--output json '" + folder.file("db") + "'", "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "{\n   \"sift_results\": [\n      \n   ]\n}\n");
}

TEST(StratosRun, ScriptFromAFile) {
  TempFolder folder;
  std::ofstream(folder.file("script.sift")) << "// a script\nquit go\n";
  EXPECT_EQ(runTool(folder, "--output cjson '" + folder.file("db") + "' '" +
                                folder.file("script.sift") + "'",
                    "bogus go")
                .out,
            "{\"sift_results\":[{\"status_success\":true}]}\n");
  Outcome missing = runTool(folder, "db '" + folder.file("none.sift") + "'", "");
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, testing::HasSubstr("cannot read"));
}

// "736563726574" is "secret".
TEST(StratosRun, KeyNeverAppears) {
  TempFolder folder;
  std::string database = folder.file("we\"ird db");
  for (const char* output : {"console", "xml", "json"}) {
    Outcome r = runTool(folder,
                        std::string("--output ") + output +
                            " --key-hex 736563726574 --create '" + database + "'",
                        "bogus go");
    EXPECT_EQ(r.status, 1) << output;
    EXPECT_THAT(r.out + r.err, testing::Not(testing::HasSubstr("secret"))) << output;
    EXPECT_THAT(r.out + r.err, testing::Not(testing::HasSubstr("\\x73"))) << output;
  }
}

TEST(StratosRun, BadCommandLines) {
  TempFolder folder;
  for (const char* arguments :
       {"", "--output", "--output yaml db", "--key-hex 7 db", "--key-hex zz db", "--bogus db",
        "db script extra"}) {
    Outcome r = runTool(folder, arguments, "");
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_THAT(r.err, testing::HasSubstr("usage: stratos_run")) << arguments;
  }
}
