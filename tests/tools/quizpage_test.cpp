// quizpage's URL mode: the page of a URL printed as the program builds it, the
// seed that makes a run reproducible, another database given by --db, and the
// usage errors.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "language_db_testing.h"
#include "quiz/app_seams.h"
#include "quiz/database_key.h"
#include "quiz/ifxenv.h"
#include "quiz/quiz_url.h"
#include "quiz/quiz_utils.h"
#include "temp_folder.h"
#include "xml_checking.h"

namespace {

// What quizpage with arguments (each quoted for the shell) writes where redirection
// sends it to a pipe, and its exit status.
std::string runQuizpage(const std::string& arguments, const char* redirection, int& status) {
  const std::string command = std::string(QUIZPAGE) + " " + arguments + redirection;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  char buffer[4096];
  size_t read = 0;
  while ((read = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) output.append(buffer, read);
  status = WEXITSTATUS(pclose(pipe.release()));
  return output;
}

// The standard output of quizpage with arguments, and its exit status.
std::string quizpage(const std::string& arguments, int& status) {
  return runQuizpage(arguments, " 2>/dev/null", status);
}

// The standard error of quizpage with arguments.
std::string quizpageErrors(const std::string& arguments) {
  int status = -1;
  return runQuizpage(arguments, " 2>&1 >/dev/null", status);
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class QuizPageUrl : public ::testing::Test {
 protected:
  void SetUp() override {
    setInstallationFolder(INSTALLATION_DIR);
    m_env = std::make_unique<IFXEnv>();
    setIFXEnv(m_env.get());
    ASSERT_TRUE(m_env->hasEdition("latin"));
  }
  void TearDown() override {
    setIFXEnv(nullptr);
    m_env.reset();
    setRandomSource({});
  }

  std::unique_ptr<IFXEnv> m_env;
};

TEST_F(QuizPageUrl, PrintsThePageAsTheProgramBuildsIt) {
  int status = -1;
  const std::string choose = quizpage("--seed 7 'quiz://latin/choose'", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(choose, handleQuizUrl("quiz://latin/choose").utf8_string() + "\n");
  EXPECT_NE(choose.find("Overview</font></h2>\n<ul>\n<li><a href=\"quiz://latin/choose?slug="),
            std::string::npos);
  EXPECT_EQ(xmlWellFormedError(choose), "");

  // The seed scripts the shuffles: the same seed, the same run.
  const std::string start = "'quiz://latin/start?slug=first-conjugation'";
  const std::string seven = quizpage("--seed 7 " + start, status);
  EXPECT_EQ(quizpage(start + " --seed 7", status), seven);
  EXPECT_NE(quizpage("--seed 8 " + start, status), seven);
  // Every seed of 32 bits is taken.
  for (const char* seed : {"2147483647", "4294967295", "0"}) {
    quizpage(std::string("--seed ") + seed + " " + start, status);
    EXPECT_EQ(status, 0) << seed;
  }
  std::srand(7);
  EXPECT_EQ(seven, handleQuizUrl("quiz://latin/start?slug=first-conjugation").utf8_string() + "\n");
}

TEST(QuizPageDatabase, ReadsTheDatabaseGivenInsteadOfTheInstallations) {
  TempFolder folder;
  const std::string path = folder.file("other");
  buildLanguageDatabase(path, databaseKey(), "latin", testContentDocument(), {});
  int status = -1;
  const std::string choose = quizpage("--db '" + path + "' quiz://latin/choose", status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(choose.find("<li><a href=\"quiz://latin/choose?slug=verbs\">Verbs</a>\n</li>\n"
                        "<li><a href=\"quiz://latin/choose?slug=nouns\">Nouns</a>\n</li>\n</ul>"),
            std::string::npos)
      << choose;
  quizpage("--db '" + folder.file("missing") + "' quiz://latin/choose", status);
  EXPECT_EQ(status, 1);

  // Only the database given is read: nothing is reported of the installation's, and
  // a file that is no database is reported once.
  EXPECT_EQ(quizpageErrors("--db '" + path + "' quiz://latin/choose"), "");
  std::ofstream(folder.file("text")) << "no database\n";
  const std::string errors =
      quizpageErrors("--db '" + folder.file("text") + "' quiz://latin/choose");
  EXPECT_EQ(occurrences(errors, "ERROR: Database error"), 1u) << errors;
}

// A database that this build cannot read is said to be one, and no page is printed.
TEST(QuizPageDatabase, RefusesADatabaseThisBuildCannotRead) {
  TempFolder folder;
  const std::string other_key = folder.file("other_key");
  buildLanguageDatabase(other_key, testDatabaseKey(), "latin", testContentDocument(), {});
  const std::string unkeyed = folder.file("unkeyed");
  buildLanguageDatabase(unkeyed, "", "latin", testContentDocument(), {});
  const std::string text = folder.file("text");
  std::ofstream(text) << "no database\n";
  for (const std::string& path : {other_key, unkeyed, text}) {
    int status = -1;
    const std::string arguments = "--db '" + path + "' quiz://latin/choose";
    EXPECT_EQ(quizpage(arguments, status), "") << path;
    EXPECT_EQ(status, 1) << path;
    const std::string errors = quizpageErrors(arguments);
    EXPECT_NE(errors.find("quizpage: " + path +
                          " is not a language database this build can read\n"),
              std::string::npos)
        << errors;
  }
}

TEST(QuizPageUsage, RefusesWhatItCannotRead) {
  for (const char* arguments : {"", "--seed x quiz://latin/choose", "--seed 7",
                                "--seed 4294967296 quiz://latin/choose",
                                "--seed -1 quiz://latin/choose", "quiz://latin/choose extra"}) {
    int status = -1;
    EXPECT_EQ(quizpage(arguments, status), "") << arguments;
    EXPECT_EQ(status, 2) << arguments;
  }
}

TEST(QuizPageUsage, HelpPrintsEveryModeAndSucceeds) {
  int status = -1;
  const std::string help = quizpage("--help", status);
  EXPECT_EQ(status, 0);
  for (const char* mode : {"quizpage --check\n", "quizpage --image LOCATION OUT\n",
                           "quizpage [--seed N] [--db PATH] URL\n"}) {
    EXPECT_NE(help.find(mode), std::string::npos) << help;
  }
}

}  // namespace
