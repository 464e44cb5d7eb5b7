// stratos_run as a command: its output kinds, its exit status, its command line,
// the databases it cannot open, and that the database key never appears in what it
// writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "temp_folder.h"

namespace {

// Runs the stratos_run binary through the shell and compares its exit status, standard output and
// standard error with the expected text. Each test owns a temporary folder. runTool puts the input
// there, runs the command with its streams redirected to files, and hands those files back as an
// Outcome. Calls within a test share nothing but the folder, so a database made by one call is
// opened by the next, while the stream files are overwritten each time. Exit status 1 stands for a
// run that failed and 2 for a command line that was refused.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs stratos_run with the arguments (shell words) and the given standard input;
// standard output goes to a file of the folder, or to the file given (which is not
// read back).
Outcome runTool(const TempFolder& folder, const std::string& arguments, const std::string& input,
                const std::string& output = "") {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the shell opens it. Binary mode passes control bytes through unchanged.
  std::ofstream(folder.file("stdin"), std::ios::binary) << input;
  const std::string out_file = output.empty() ? folder.file("stdout") : output;
  // The folder's paths are wrapped in single quotes here, but arguments goes in as it is, so
  // callers quote their own paths. A path holding a single quote would end the quoting early.
  std::string command = std::string("'") + STRATOS_RUN + "' " + arguments + " < '" +
                        folder.file("stdin") + "' > '" + out_file + "' 2> '" +
                        folder.file("stderr") + "'";
  int status = std::system(command.c_str());
  // std::system returns a wait status, not an exit code, so it has to be unpacked. The -1 for a
  // shell that did not exit normally equals no status a test expects, so such a run fails the
  // test.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          output.empty() ? readFileBytes(out_file) : std::string(),
          readFileBytes(folder.file("stderr"))};
}

// The search resumes one character after each match, so overlapping matches count: "aa" occurs
// twice in "aaa". An empty what would match at every position and at the end, giving 4 for "abc".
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
  Outcome r = runTool(folder, "--create --output xml '" + folder.file("db") + "'",
                      "quit go select x go");
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(r.out, testing::StartsWith("<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>"));
  EXPECT_THAT(r.out, testing::EndsWith("\n</sift_results>\n"));
  // The closing bracket in the pattern keeps the root element <sift_results> out of the count. The
  // one result left belongs to quit; a second would mean that the select after it had been
  // handled.
  EXPECT_EQ(count(r.out, "<sift_result>"), 1u);
  EXPECT_EQ(r.err, "");
}

TEST(StratosRun, ConsoleReportsErrorsAndFails) {
  TempFolder folder;
  Outcome r = runTool(folder, "--create '" + folder.file("db") + "'", "bogus go quit go");
  EXPECT_EQ(r.status, 1);
  // In console output the error block goes to standard error, so standard output has to stay
  // empty.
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
  Outcome r = runTool(folder, "--create --output json '" + folder.file("db") + "'", "");
  EXPECT_EQ(r.status, 0);
  // Even with no statements the output is a complete JSON document; the array's blank line keeps
  // its six spaces of indentation.
  EXPECT_EQ(r.out, "{\n   \"sift_results\": [\n      \n   ]\n}\n");
}

TEST(StratosRun, ScriptFromAFile) {
  TempFolder folder;
  std::ofstream(folder.file("script.sift")) << "// a script\nquit go\n";
  // Standard input holds a failing statement on purpose. The single successful result shows that
  // the script file was read in its place.
  EXPECT_EQ(runTool(folder, "--create --output cjson '" + folder.file("db") + "' '" +
                                folder.file("script.sift") + "'",
                    "bogus go")
                .out,
            "{\"sift_results\":[{\"status_success\":true}]}\n");
  // A script that cannot be read runs nothing, not even --create.
  for (const std::string& script : {folder.file("none.sift"), folder.path().string()}) {
    // Both unreadable scripts name the same new.db, so the check for the file after each run also
    // shows that the earlier one left nothing behind.
    Outcome r = runTool(folder, "--create '" + folder.file("new.db") + "' '" + script + "'", "");
    EXPECT_EQ(r.status, 1) << script;
    EXPECT_EQ(r.out, "") << script;
    EXPECT_EQ(r.err, script == folder.path().string()
                         ? "stratos_run: " + script + " is a folder, not a script\n"
                         : "stratos_run: cannot read " + script + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("new.db")));
  }
}

// What stands in the way of opening the database is said in a line of its own, and
// no statement runs.
TEST(StratosRun, DatabasesThatCannotBeOpened) {
  TempFolder folder;
  // Opening the stream is enough to create a file of zero bytes, which is reported differently
  // from the text file made next.
  std::ofstream(folder.file("empty.db"));
  std::ofstream(folder.file("text.db")) << std::string(200, 'x');
  // The keyed file must exist before the table of cases runs; without this check its two cases
  // would fail with the message for a missing file, which hides the real cause.
  ASSERT_EQ(runTool(folder, "--create --key-hex 4b657973313233 '" + folder.file("keyed.db") + "'",
                    "")
                .status,
            0);
  // The wrong key of the last case differs from the right one only in its final digit. It has the
  // full 7 bytes, so it passes the check of the command line and is refused only when compared
  // with the file.
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {"'" + folder.file("none.db") + "'",
       "there is no database file " + folder.file("none.db") + " (--create creates one)"},
      {"'" + folder.path().string() + "'", folder.path().string() + " is a folder, not a database file"},
      {"--create '" + folder.path().string() + "'", folder.path().string() + " is a folder, not a database file"},
      {"'" + folder.file("empty.db") + "'",
       folder.file("empty.db") + " is empty, not a database file (--create creates one in it)"},
      {"'" + folder.file("text.db") + "'",
       "cannot open " + folder.file("text.db") + ": file is not a database"},
      {"'" + folder.file("keyed.db") + "'",
       "cannot open " + folder.file("keyed.db") +
           ": the database file is keyed and no key was given"},
      {"--key-hex 4b657973313234 '" + folder.file("keyed.db") + "'",
       "cannot open " + folder.file("keyed.db") + ": the key does not match the database file"},
  };
  for (const auto& c : cases) {
    // This statement prints a table when it runs, as the fixture test below shows, so empty
    // standard output means that it never ran.
    Outcome r = runTool(folder, c.arguments, "GET MONAD SETS ALL GO");
    EXPECT_EQ(r.status, 1) << c.arguments;
    EXPECT_EQ(r.out, "") << c.arguments;
    EXPECT_EQ(r.err, "stratos_run: " + c.message + "\n") << c.arguments;
  }
  // The attempt to open a missing database without --create must not leave a file behind.
  EXPECT_FALSE(std::filesystem::exists(folder.file("none.db")));
  // The right key still opens the file, so the refusals above came from the key and did not damage
  // the database.
  Outcome r = runTool(folder, "--key-hex 4b657973313233 '" + folder.file("keyed.db") + "'",
                      "GET MONAD SETS ALL GO");
  EXPECT_EQ(r.status, 0) << r.err;
}

// Control bytes of what the database holds and of a failing statement reach the
// terminal escaped; line breaks of the error block stay.
TEST(StratosRun, ConsoleShowsControlBytesEscaped) {
  TempFolder folder;
  const std::string database = "'" + folder.file("db") + "'";
  // The doubled backslashes hand the escapes to the script language, which turns them into an
  // escape byte and a tab in the stored string. The bogus statement further down differs: there
  // the C++ literal itself puts raw control bytes into the script.
  Outcome built = runTool(folder, "--create " + database,
                          "CREATE OBJECT TYPE [note text : string;] GO\n"
                          "CREATE OBJECT FROM MONADS = {1} [note text := \"a\\x1b[2Jb\\tc\";] GO");
  ASSERT_EQ(built.status, 0) << built.err;
  Outcome r = runTool(folder, database,
                      "GET FEATURES text FROM OBJECTS WITH ID_DS = 1 [note] GO\n"
                      "SELECT ALL OBJECTS WHERE [note GET text] GO\n"
                      "bogus \x1b]0;title\x07 GO");
  // The failing third statement sets the exit status, yet the output of the two before it is still
  // expected in full.
  EXPECT_EQ(r.status, 1);
  // Column widths are measured on the escaped text: a\x1b[2Jb\x09c takes 14 characters, one more
  // than the heading "text : string", and with a space on each side gives the 16 dashes.
  EXPECT_EQ(r.out,
            "+-------------+----------------+\n"
            "| id_d : id_d | text : string  |\n"
            "+-------------+----------------+\n"
            "| 1           | a\\x1b[2Jb\\x09c |\n"
            "+-------------+----------------+\n"
            " //  <  < [ note 1 { 1 } false (text=\"a\\x1b[2Jb\\x09c\") //  <  > \n"
            " ]\n"
            " > \n"
            " > \n");
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
  EXPECT_THAT(r.err, testing::HasSubstr("\nbogus \\x1b]0;title\\x07  GO\n"));
}

TEST(StratosRun, Help) {
  TempFolder folder;
  // No database is named here. Help that was asked for goes to standard output with status 0,
  // while the usage after a bad command line goes to standard error with status 2.
  Outcome r = runTool(folder, "--help", "");
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(r.out, testing::StartsWith("usage: stratos_run "));
  EXPECT_THAT(r.out, testing::HasSubstr("--key-hex HEX"));
  EXPECT_EQ(r.err, "");
}

// Output that cannot be written (a full disk) fails the run with a message, in
// every output kind, though every statement ran.
TEST(StratosRun, OutputThatCannotBeWritten) {
  TempFolder folder;
  const std::string script =
      "CREATE OBJECT TYPE [word surface : STRING;] GO "
      "CREATE OBJECT FROM MONADS = {1} [word surface := \"a\";] GO "
      "SELECT ALL OBJECTS WHERE [word GET surface] GO";
  for (const char* kind : {"console", "xml", "cxml", "json", "cjson"}) {
    // A database for each kind lets every run create the word type afresh.
    const std::string database = folder.file(std::string(kind) + ".db");
    // Linux's /dev/full can be opened, but writes to it fail as on a full disk. The failure
    // therefore shows only when output is written, not when the shell sets up the redirection.
    Outcome r = runTool(folder, "--create --output " + std::string(kind) + " '" + database + "'",
                        script, "/dev/full");
    EXPECT_EQ(r.status, 1) << kind;
    EXPECT_EQ(r.err, "stratos_run: the output could not be written\n") << kind;
    // The statements ran all the same.
    Outcome again =
        runTool(folder, "'" + database + "'", "SELECT ALL OBJECTS WHERE [word GET surface] GO");
    EXPECT_EQ(again.status, 0) << kind;
    EXPECT_THAT(again.out, testing::HasSubstr("(surface=\"a\")")) << kind;
  }
  // Help takes the same check: its text is lost, so the status is 1 and not the usual 0.
  Outcome help = runTool(folder, "--help", "", "/dev/full");
  EXPECT_EQ(help.status, 1);
  EXPECT_EQ(help.err, "stratos_run: the output could not be written\n");
}

// A reader that goes away early (stratos_run ... | head -c 100) leaves output that
// cannot be written, as a full disk does: the run says so and fails, and every
// statement of the script runs all the same.
TEST(StratosRun, OutputIntoAPipeClosedByItsReader) {
  TempFolder folder;
  std::string script =
      "CREATE OBJECT TYPE [word surface : STRING;] GO\nCREATE OBJECTS WITH OBJECT TYPE [word]\n";
  // The output has to exceed what a pipe can hold, or the tool could finish writing before head
  // leaves. Two selections of 2000 objects, at even 20 bytes an object, make 80,000 bytes, more
  // than the 65,536 of a default Linux pipe.
  for (int monad = 1; monad <= 2000; ++monad) {
    script += "CREATE OBJECT FROM MONADS = {" + std::to_string(monad) + "} [surface := \"w" +
              std::to_string(monad) + "\";]\n";
  }
  // The type created last is the marker looked up after each run: it can exist only if the script
  // went on after its output was lost.
  script += "GO\nSELECT ALL OBJECTS WHERE [word GET surface] GO\n"
            "SELECT ALL OBJECTS WHERE [word GET surface] GO\n"
            "CREATE OBJECT TYPE [last_statement] GO\n";
  std::ofstream(folder.file("script.sift"), std::ios::binary) << script;
  for (const char* kind : {"console", "xml", "cxml", "json", "cjson"}) {
    const std::string database = "'" + folder.file(std::string(kind) + ".db") + "'";
    // A pipeline's own status is that of head, so the subshell writes the tool's status to a file.
    // That is why runTool does not serve here.
    const std::string command = std::string("( '") + STRATOS_RUN + "' --create --output " + kind +
                                " " + database + " '" + folder.file("script.sift") + "' 2> '" +
                                folder.file("stderr") + "'; echo $? > '" + folder.file("status") +
                                "' ) | head -c 100 > '" + folder.file("stdout") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << kind;
    // A process killed by SIGPIPE would be reported by the shell as 141 (128 + 13), so 1 shows
    // that the tool outlived the closed pipe and exited by itself.
    EXPECT_EQ(readFileBytes(folder.file("status")), "1\n") << kind;
    EXPECT_EQ(readFileBytes(folder.file("stderr")),
              "stratos_run: the output could not be written\n")
        << kind;
    EXPECT_EQ(readFileBytes(folder.file("stdout")).size(), 100u) << kind;
    Outcome types = runTool(folder, database, "SELECT OBJECT TYPES GO");
    EXPECT_EQ(types.status, 0) << kind;
    EXPECT_THAT(types.out, testing::HasSubstr("last_statement")) << kind;
  }
}

// "73656372657421" is "secret!".
TEST(StratosRun, KeyNeverAppears) {
  TempFolder folder;
  std::string database = folder.file("we\"ird db");
  for (const char* output : {"console", "xml", "json"}) {
    Outcome r = runTool(folder,
                        std::string("--output ") + output +
                            " --key-hex 73656372657421 --create '" + database + "'",
                        "bogus go");
    EXPECT_EQ(r.status, 1) << output;
    // Joining both streams covers them with one check, and leaving out the final "!" also catches
    // a key that is cut short.
    EXPECT_THAT(r.out + r.err, testing::Not(testing::HasSubstr("secret"))) << output;
    // The key's first byte in the console's escaped form, in case the key is written as escapes
    // and not as plain text.
    EXPECT_THAT(r.out + r.err, testing::Not(testing::HasSubstr("\\x73"))) << output;
  }
}

TEST(StratosRun, BadCommandLines) {
  TempFolder folder;
  // The three bad keys fail differently: 7 has an odd number of digits, zz has no hexadecimal
  // digits, and the last has 12 digits, which is 6 bytes and one short. The relative name db would
  // resolve against the test's working directory, so a case added here must be one that is refused
  // before a database is opened.
  const struct {
    const char* arguments;
    const char* message;  // the line before the usage
  } cases[] = {
      {"", ""},
      {"--output", "stratos_run: --output needs a value\n"},
      {"db --key-hex", "stratos_run: --key-hex needs a value\n"},
      {"--output yaml db", "stratos_run: unknown output kind yaml\n"},
      {"--key-hex 7 db", "stratos_run: the key is not hexadecimal\n"},
      {"--key-hex zz db", "stratos_run: the key is not hexadecimal\n"},
      {"--key-hex 736563726574 db", "stratos_run: a key is 7 bytes (14 hexadecimal digits)\n"},
      {"--bogus db", "stratos_run: unknown option --bogus\n"},
      {"db script extra", "stratos_run: too many arguments\n"},
  };
  for (const auto& c : cases) {
    Outcome r = runTool(folder, c.arguments, "");
    EXPECT_EQ(r.status, 2) << c.arguments;
    // An empty message, as for the run without arguments, leaves the usage line as the whole of
    // standard error.
    EXPECT_EQ(r.err, std::string(c.message) +
                         "usage: stratos_run [--output xml|console|cxml|json|cjson] [--key-hex HEX] "
                         "[--create] DBPATH [SCRIPT]\n")
        << c.arguments;
  }
}

// The fixture scripts build their databases; what they stored reads back.
TEST(StratosRun, TheWordsFixture) {
  TempFolder folder;
  const std::string database = "'" + folder.file("words.db") + "'";
  // FIXTURE_DIR must be a string literal, since it is joined to its neighbours at compile time. It
  // is not quoted for the shell here, so the path may hold no spaces.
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
  // Phrase 27 has a gap at monad 15, so it gives two rows, 14 to 14 and 16 to 16, while an
  // unbroken run such as 1 to 13 takes one. The ids and ranges are those of words.sift, so a
  // change there must be matched here.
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
  // The key option travels with the path, so the run that creates the database and those that read
  // it use the same key.
  const std::string database = "--key-hex 4c6174696e4b37 '" + folder.file("latin.db") + "'";
  Outcome built = runTool(folder, "--create " + database + " " FIXTURE_DIR "/latin.sift", "");
  EXPECT_EQ(built.status, 0);
  EXPECT_EQ(built.err, "");

  Outcome r = runTool(folder, "--output cjson " + database,
                      "GET FEATURES dbname, editionname FROM OBJECT WITH ID_D = 1 [db] GO\n"
                      "GET FEATURES imagename FROM OBJECTS WITH ID_DS = 2, 5 [image] GO\n");
  EXPECT_EQ(r.status, 0);
  // Each statement adds one entry to sift_results, and ids come out as JSON strings, "1" and not
  // 1.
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

  // The expected picture is cut out of the fixture script itself, so no second copy has to be kept
  // in step.
  const std::string script = readFileBytes(FIXTURE_DIR "/latin.sift");
  // This must match the script to the letter, spacing included; otherwise the search finds nothing
  // and the test stops at the next check.
  const std::string before = "\"parchment.png\"; imagedata := \"";
  size_t start = script.find(before);
  ASSERT_NE(start, std::string::npos);
  start += before.size();
  // The value runs up to the next double quote, so this works only while the picture's text
  // contains none.
  const std::string written = script.substr(start, script.find('"', start) - start);
  // Guards the purpose of the test: with a small picture in the fixture, the comparison below
  // would no longer cover large values.
  EXPECT_GT(written.size(), 100000u);
  r = runTool(folder, "--output cjson " + database,
              "GET FEATURES imagedata FROM OBJECT WITH ID_D = 5 [image] GO");
  std::string read = r.out;
  // Erasing the backslash moves the slash into its place, and the search goes on after it: "a\/b"
  // matches at 1, becomes "a/b", and the search resumes at 2.
  for (size_t at = read.find("\\/"); at != std::string::npos; at = read.find("\\/", at + 1)) {
    read.erase(at, 1);
  }
  // The brackets and quotes around the value make the whole column match, so a picture cut short
  // or with bytes added would not be found.
  EXPECT_NE(read.find("[\"5\",\"" + written + "\"]"), std::string::npos);
}
