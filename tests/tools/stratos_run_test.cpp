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

// The fixture scripts build their databases; what they stored reads back.
TEST(StratosRun, TheWordsFixture) {
  TempFolder folder;
  const std::string database = "'" + folder.file("words.db") + "'";
  Outcome built = runTool(folder, "--create " + database + " " FIXTURE_DIR "/words.sift", "");
  EXPECT_EQ(built.status, 0);
  EXPECT_EQ(built.err, "");

  Outcome r = runTool(folder, database,
                      "GET FEATURES surface, lemma, pos, frequency FROM OBJECTS WITH ID_DS = 3, 14 "
                      "[word] GO\n"
                      "GET MONADS FROM OBJECT WITH ID_D = 27 [phrase] GO\n"
                      "GET FEATURES kind FROM OBJECT WITH ID_D = 27 [phrase] GO\n"
                      "GET FEATURES reference FROM OBJECT WITH ID_D = 34 [clause] GO\n"
                      "GET MONAD SETS ALL GO\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "+-------------+------------------+----------------+----------------------------+---------------------+\n"
            "| id_d : id_d | surface : string | lemma : string | pos : enum(part_of_speech) | frequency : integer |\n"
            "+-------------+------------------+----------------+----------------------------+---------------------+\n"
            "| 3           | erat             | sum            | verb                       | 95                  |\n"
            "| 14          | Gallia           | Gallia         | noun                       | 7                   |\n"
            "+-------------+------------------+----------------+----------------------------+---------------------+\n"
            "+--------------------+---------------------+--------------------+\n"
            "| object_id_d : id_d | mse_first : monad_m | mse_last : monad_m |\n"
            "+--------------------+---------------------+--------------------+\n"
            "| 27                 | 14                  | 14                 |\n"
            "| 27                 | 16                  | 16                 |\n"
            "+--------------------+---------------------+--------------------+\n"
            "+-------------+--------------------------+\n"
            "| id_d : id_d | kind : enum(phrase_kind) |\n"
            "+-------------+--------------------------+\n"
            "| 27          | NP                       |\n"
            "+-------------+--------------------------+\n"
            "+-------------+------------------------+\n"
            "| id_d : id_d | reference : string     |\n"
            "+-------------+------------------------+\n"
            "| 34          | Caesar, Gallic War 1.1 |\n"
            "+-------------+------------------------+\n"
            "+-------------------------+---------------------+--------------------+\n"
            "| monad_set_name : string | mse_first : monad_m | mse_last : monad_m |\n"
            "+-------------------------+---------------------+--------------------+\n"
            "| gospel                  | 1                   | 13                 |\n"
            "| caesar                  | 14                  | 20                 |\n"
            "+-------------------------+---------------------+--------------------+\n");
}

// Keyed, as the application's database is; the large picture reads back as written
// (JSON output writes "/" as "\/").
TEST(StratosRun, TheApplicationFixture) {
  TempFolder folder;
  const std::string database = "--key-hex 4c6174696e4b37 '" + folder.file("latin.db") + "'";
  Outcome built = runTool(folder, "--create " + database + " " FIXTURE_DIR "/latin.sift", "");
  EXPECT_EQ(built.status, 0);
  EXPECT_EQ(built.err, "");

  Outcome r = runTool(folder, "--output cjson " + database,
                      "GET FEATURES dbname, editionname FROM OBJECT WITH ID_D = 1 [db] GO\n"
                      "GET FEATURES imagename FROM OBJECTS WITH ID_DS = 2, 5 [image] GO\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "{\"sift_results\":[{\"status_success\":true,\"table\":{\"theader\":["
            "{\"tcaption\":\"id_d\",\"ttype\":\"id_d\"},"
            "{\"tcaption\":\"dbname\",\"ttype\":\"string\"},"
            "{\"tcaption\":\"editionname\",\"ttype\":\"string\"}],"
            "\"trows\":[{\"tcolumns\":[\"1\",\"latin\",\"Latin, first edition\"]}]}},"
            "{\"status_success\":true,\"table\":{\"theader\":["
            "{\"tcaption\":\"id_d\",\"ttype\":\"id_d\"},"
            "{\"tcaption\":\"imagename\",\"ttype\":\"string\"}],"
            "\"trows\":[{\"tcolumns\":[\"2\",\"bar_green.png\"]},"
            "{\"tcolumns\":[\"5\",\"parchment.png\"]}]}}]}\n");

  const std::string script = readFileBytes(FIXTURE_DIR "/latin.sift");
  const std::string before = "\"parchment.png\"; imagedata := \"";
  size_t start = script.find(before);
  ASSERT_NE(start, std::string::npos);
  start += before.size();
  const std::string written = script.substr(start, script.find('"', start) - start);
  EXPECT_GT(written.size(), 100000u);
  r = runTool(folder, "--output cjson " + database,
              "GET FEATURES imagedata FROM OBJECT WITH ID_D = 5 [image] GO");
  std::string read = r.out;
  for (size_t at = read.find("\\/"); at != std::string::npos; at = read.find("\\/", at + 1)) {
    read.erase(at, 1);
  }
  EXPECT_NE(read.find("[\"5\",\"" + written + "\"]"), std::string::npos);
}
