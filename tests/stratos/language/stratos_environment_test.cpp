// The front door: the backend kinds it builds or refuses, and Sift texts run
// through it with results on the standard output stream.
#include "stratos_environment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "stratadb.h"
#include "temp_folder.h"
#include "thrown_text.h"

namespace {

std::unique_ptr<StratosEnv> makeEnv(int32_t kind, const std::string& database,
                                    eOutputKind output = kOKConsole,
                                    const std::string& host = "", const std::string& user = "") {
  return std::unique_ptr<StratosEnv>(
      new StratosEnv(output, kCSUTF8, host, user, "a test key", database, kind));
}

}  // namespace

TEST(StratosEnv, RefusedBackendKinds) {
  struct Case {
    int32_t kind;
    std::string text;
  };
  const Case cases[] = {
      {kPostgreSQL, "PostgreSQL support not compiled in. Cannot make a PostgreSQL connection."},
      {kMySQL, "MySQL support not compiled in. Cannot make a MySQL connection."},
      {kSQLite2, "SQLite 2.X.X is no longer supported."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(thrownText([&] { makeEnv(c.kind, "db"); }), c.text);
  }
  for (int32_t kind : {0, 7, -1}) {
    EXPECT_THAT(thrownText([&] { makeEnv(kind, "db"); }),
                IsThrowText("StratosException", "stratos_environment", "Unknown backend"))
        << kind;
  }
}

// The packed-table kinds are built, but answer every question about data with a
// failure.
TEST(StratosEnv, PackedTableKindsAreBuiltButHoldNothing) {
  for (int32_t kind : {kPKT, kPKT2}) {
    std::unique_ptr<StratosEnv> env = makeEnv(kind, "db");
    EXPECT_FALSE(env->connectionOk());
    bool compiler_ok = false;
    EXPECT_TRUE(env->executeQuery("quit go", compiler_ok, false, true));
    EXPECT_TRUE(compiler_ok);
    bool db_ok = true;
    EXPECT_EQ(env->getEnumConstNameFromValue(1, "pos", db_ok), "");
    EXPECT_FALSE(db_ok);
  }
}

TEST(StratosEnv, SQLite3RunsTexts) {
  TempFolder folder;
  // Host and user mean nothing to this backend, whatever they hold.
  std::unique_ptr<StratosEnv> env =
      makeEnv(kSQLite3, folder.file("db"), kOKConsole, "host'\"; --", "\xff user\n");
  EXPECT_TRUE(env->connectionOk());

  bool compiler_ok = true;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(env->executeQuery("bogus go", compiler_ok, false, false));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(compiler_ok);

  EXPECT_TRUE(env->executeQuery("quit go go go", compiler_ok, false, true));
  EXPECT_TRUE(compiler_ok);
}

// Only the last statement's sheaf can be had, and only once.
TEST(StratosEnv, ReleaseSheafWithoutASheaf) {
  TempFolder folder;
  std::unique_ptr<StratosEnv> env = makeEnv(kSQLite3, folder.file("db"));
  EXPECT_EQ(env->releaseSheaf(), nullptr);
  bool compiler_ok = false;
  for (const char* text : {"quit go", "bogus go", "quit go go go \n "}) {
    env->executeQuery(text, compiler_ok, false, false);
    EXPECT_EQ(env->releaseSheaf(), nullptr) << text;
    EXPECT_EQ(env->releaseSheaf(), nullptr) << text;
  }
}

TEST(StratosEnv, PrintsOnTheStandardOutputStream) {
  TempFolder folder;
  std::unique_ptr<StratosEnv> env = makeEnv(kSQLite3, folder.file("db"), kOKCompactJSON);
  bool compiler_ok = false;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(env->executeQuery("quit go", compiler_ok, true, true));
  std::cout.flush();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "{\"sift_results\":[{\"status_success\":true}]}\n");
}
