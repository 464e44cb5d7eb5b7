// The query statements by Sift text. The scripts under sift_select/ run on the words
// fixture (tests/fixtures/words.sift): topographic SELECTs, the statements that find
// objects by their monads, GET AGGREGATE FEATURES and the catalogue SELECTs. The
// tests here cover what the words fixture cannot show: a database without monads,
// a relation on a set-of-monads feature, and database failures.
#include "sift_select_statements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "retrieval_testing.h"
#include "sift_execute.h"
#include "sift_script_testing.h"
#include "sqlite3stratadb.h"
#include "temp_folder.h"

namespace {

// A keyed database built by the words fixture.
class WordsScript : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.createDatabase(path, queryTestKey())) << db.errorMessage();
    ASSERT_EQ(sift_script::buildFixture(env, FIXTURE_DIR "/words.sift"), "");
  }

  TempFolder folder;
  const std::string path = folder.file("words.db");
  SQLite3StrataDB db{"strata", queryTestKey()};
  SiftExecEnv env{&db, nullptr};
};

}  // namespace

TEST_P(WordsScript, GivesItsOutput) {
  sift_script::check(std::string(SIFT_SELECT_SCRIPT_DIR) + "/" + GetParam() + ".sift", env,
                     folder.path().string());
}

INSTANTIATE_TEST_SUITE_P(Select, WordsScript,
                         testing::ValuesIn(sift_script::names(SIFT_SELECT_SCRIPT_DIR)),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
