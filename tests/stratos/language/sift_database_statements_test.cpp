// The database, transaction and index statements run through the pipeline's stages
// on temporary database files: creating, initialising, using and dropping database
// files with and without keys, the encodings, the transaction tables, VACUUM, and
// the index statements over one or all object types.
#include "sift_database_statements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <list>
#include <string>
#include <vector>

#include "clause_testing.h"
#include "sift_catalogue_statements.h"
#include "statement_testing.h"
#include "stratos/common/stratos_exception.h"
#include "thrown_text.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

namespace {

// Opening for reading does not create the file, so asking about a missing file leaves it missing.
bool fileExists(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file != nullptr) {
    std::fclose(file);
  }
  return file != nullptr;
}

// Records what the vacuum and index statements hand the storage layer.
class WatchedDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  // The flag is noted before the call is passed on, so the list also shows calls that fail.
  bool vacuum(bool analyze) override {
    vacuumed.push_back(analyze);
    return SQLite3StrataDB::vacuum(analyze);
  }
  bool createIndicesOnOTObjects(const std::string& object_type_name) override {
    // The name is kept exactly as the statement handed it over, which lets a test see its case.
    indexed.push_back("create " + object_type_name);
    return SQLite3StrataDB::createIndicesOnOTObjects(object_type_name);
  }
  bool dropIndicesOnOTObjects(const std::string& object_type_name) override {
    indexed.push_back("drop " + object_type_name);
    return SQLite3StrataDB::dropIndicesOnOTObjects(object_type_name);
  }

  std::vector<bool> vacuumed;
  std::vector<std::string> indexed;
};

class DatabaseStatements : public StatementDatabaseOf<WatchedDB> {
 protected:
  // An empty key or encoding stands for a statement without that clause.
  StatementOutcome create(const std::string& name, const std::string& key,
                          const std::string& encoding = "") {
    return run(new CreateDatabaseStatement(&env, heap(name), heap(key), heap(encoding)));
  }
  StatementOutcome use(const std::string& name, const std::string& key) {
    return run(new UseStatement(&env, heap(name), heap(key)));
  }
  // The object types of the database in use.
  std::vector<std::string> objectTypes() {
    StatementOutcome r = run(new SelectObjectTypesStatement(&env));
    EXPECT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
    std::vector<std::string> names;
    for (const std::vector<std::string>& row : resultRows()) {
      names.push_back(row.at(0));
    }
    return names;
  }
  // The one cell of a transaction statement's table.
  std::string transactionCell(Statement* statement) {
    StatementOutcome r = run(statement);
    EXPECT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
    Rows rows = resultRows();
    // A table of any other shape gives a text that matches neither "true" nor "false", so the
    // comparison fails with a readable message and no cell is read that is not there.
    return rows.size() == 1 && rows[0].size() == 1 ? rows[0][0] : "(not one cell)";
  }
};

// Refuses every database name, as a backend of the given kind would.
class RefusingDB : public StrataDB {
 public:
  // Takes a plain number so that a test can also pass a kind that the backend enumeration does not
  // name.
  explicit RefusingDB(int32_t kind) : StrataDB(static_cast<eBackendKind>(kind)) {}
  // The call itself succeeds and the answer is no. The statement must therefore report a compiler
  // error and not a database error.
  bool canBeDatabaseName(const std::string&, bool& result) override {
    result = false;
    return true;
  }
};

}  // namespace

TEST_F(DatabaseStatements, CreateUseAndDropDatabaseFiles) {
  const std::string made = folder.file("made.db");
  StatementOutcome r = create(made, "MadeKy1");
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_TRUE(fileExists(made));
  // The connection works on the new database now.
  EXPECT_TRUE(objectTypes().empty());

  // Going back to the file of the fixture proves that USE changes the connection: its two types
  // are visible again.
  r = use(path, queryTestKey());
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_THAT(objectTypes(), UnorderedElementsAre("word", "phrase"));

  // A keyed file opens only with its key (seven bytes); without WITH KEY the key
  // is empty.
  for (const std::string& key : {std::string(), std::string("Wr0ngK7")}) {
    r = use(made, key);
    EXPECT_FALSE(r.db_ok) << key;
    // The key is not looked at until the statement executes, so a wrong one passes the earlier
    // stages and ends as a database error without a further line.
    EXPECT_EQ(r.stage, kStageExec);
    EXPECT_EQ(r.errors, "Executing failed with database error\n");
  }
  // The right key still works after the two refusals, so a failed USE does not leave the
  // connection beyond repair.
  ASSERT_TRUE(use(made, "MadeKy1").db_ok) << db.errorMessage();
  EXPECT_TRUE(objectTypes().empty());

  // A plain file: made and used without a key.
  const std::string plain = folder.file("plain.db");
  ASSERT_TRUE(create(plain, "").db_ok) << db.errorMessage();
  ASSERT_TRUE(use(plain, "").db_ok) << db.errorMessage();
  EXPECT_TRUE(objectTypes().empty());

  // USE of a file that does not exist creates nothing.
  const std::string missing = folder.file("missing.db");
  EXPECT_FALSE(use(missing, "").db_ok);
  // SQLite by default creates a missing file when it opens a database, so it must be prevented
  // here; a misspelt name would otherwise leave an empty file.
  EXPECT_FALSE(fileExists(missing));

  // CREATE of an initialised database is refused.
  r = create(made, "MadeKy1");
  // The right key is given, so the refusal comes from the tables already in the file and not from
  // the key.
  EXPECT_FALSE(r.db_ok);
  EXPECT_THAT(db.errorMessage(), HasSubstr("Database was initialized already"));

  // DROP removes the file and its journal.
  { std::FILE* journal = std::fopen((made + "-journal").c_str(), "wb"); std::fclose(journal); }
  // The journal was made by hand above, since SQLite normally removes its own at the end of a
  // transaction and there would be nothing to delete.
  r = run(new DropDatabaseStatement(&env, heap(made)));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_FALSE(fileExists(made));
  EXPECT_FALSE(fileExists(made + "-journal"));
  // The file is gone now, so a second DROP is a database error.
  r = run(new DropDatabaseStatement(&env, heap(made)));
  EXPECT_FALSE(r.db_ok);
  EXPECT_THAT(db.errorMessage(), HasSubstr("database name did not exist."));
}

TEST_F(DatabaseStatements, InitializeDatabase) {
  const std::string fresh = folder.file("fresh.db");
  // No such file exists yet, so the first run creates it and leaves the connection on it;
  // otherwise the list of types below would show those of the fixture.
  StatementOutcome r =
      run(new InitializeDatabaseStatement(&env, heap(fresh), heap("FreshK2")));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_TRUE(objectTypes().empty());
  // A second run with the same key is refused and does not start the database afresh.
  r = run(new InitializeDatabaseStatement(&env, heap(fresh), heap("FreshK2")));
  EXPECT_FALSE(r.db_ok);
  EXPECT_THAT(db.errorMessage(), HasSubstr("Database was initialized already"));
}

TEST_F(DatabaseStatements, Encodings) {
  // There are two kinds of refusal: a name that is known but cannot be used with this backend, and
  // a name that is not known at all. Case does not matter, as "UTF-8" shows, but the spelling
  // does: "utf8" is taken and "utf_8" is unknown.
  const struct {
    const char* encoding;
    bool ok;
    const char* errors;
  } cases[] = {
      {"", true, ""},
      {"utf-8", true, ""},
      {"UTF-8", true, ""},
      {"utf8", true, ""},
      {"iso-8859-1", false,
       "Executing failed with database error\n"
       "The encoding name 'iso-8859-1' cannot be used with this backend.\n"},
      {"ascii", false,
       "Executing failed with database error\n"
       "The encoding name 'ascii' cannot be used with this backend.\n"},
      {"klingon", false,
       "Executing failed with database error\nThe encoding name 'klingon' is unknown.\n"},
      {"utf_8", false,
       "Executing failed with database error\nThe encoding name 'utf_8' is unknown.\n"},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Each case needs a file of its own, because creating a database that is already initialised
    // is refused for another reason.
    const std::string file = folder.file("encoded" + std::to_string(n++) + ".db");
    StatementOutcome r = create(file, "Enc0dK3", c.encoding);
    EXPECT_EQ(r.db_ok, c.ok) << c.encoding << db.errorMessage();
    // The encoding is checked while the statement executes, so even a refused name is no compiler
    // error.
    EXPECT_TRUE(r.compiler_ok);
    EXPECT_EQ(r.errors, c.errors) << c.encoding;
    // A refused encoding must leave no file behind.
    EXPECT_EQ(fileExists(file), c.ok) << c.encoding;
  }
}

TEST(DatabaseNames, RefusedNamesByBackendKind) {
  // PostgreSQL and MySQL add two lines about identifiers, while the SQLite 3 and PKT2 kinds give
  // just the general refusal.
  const struct {
    int32_t kind;
    const char* errors;
  } cases[] = {
      {kPostgreSQL,
       "Symbolchecking failed with compiler error\n"
       "The database name is not a valid database name.\n"
       "For PostgreSQL, the database name must be an identifier.\n"
       "See the Sift User's Guide for what this means.\n"},
      {kMySQL,
       "Symbolchecking failed with compiler error\n"
       "The database name is not a valid database name.\n"
       "For MySQL, the database name must be an identifier.\n"
       "See the Sift User's Guide for what this means.\n"},
      {kSQLite3,
       "Symbolchecking failed with compiler error\n"
       "The database name is not a valid database name.\n"},
      {kPKT2,
       "Symbolchecking failed with compiler error\n"
       "The database name is not a valid database name.\n"},
  };
  for (const auto& c : cases) {
    RefusingDB db(c.kind);
    // A new environment for each kind, so that the messages of one case do not pile up in the
    // next.
    SiftExecEnv env(&db, nullptr);
    env.m_pStatement.reset(new DropDatabaseStatement(&env, heap("1 bad name")));
    // Starts as true, so the false checked below must have been set by the stages.
    bool compiler_ok = true;
    EXPECT_TRUE(siftExecuteStages(&env, compiler_ok));
    EXPECT_FALSE(compiler_ok);
    EXPECT_EQ(env.m_pError->getError(), c.errors) << c.kind;
  }
  // The kind 7 has no message of its own, so the refusal throws and does not fall back to the
  // general text. USE is run here, which shows that its name goes through the same check as that
  // of DROP.
  RefusingDB db(7);
  SiftExecEnv env(&db, nullptr);
  env.m_pStatement.reset(new UseStatement(&env, heap("x"), heap("")));
  bool compiler_ok = true;
  EXPECT_THAT(thrownText([&] { siftExecuteStages(&env, compiler_ok); }),
              IsThrowText("StratosException", "sift_database_statements", "Unknown backend"));
}

TEST_F(DatabaseStatements, TransactionTables) {
  // The single cell tells whether the statement did anything; success or failure of the statement
  // itself is checked inside transactionCell.
  EXPECT_EQ(transactionCell(new BeginTransactionStatement(&env)), "true");
  EXPECT_EQ(printed(kOKConsole),
            "+----------------------------+\n"
            "| transaction_started : bool |\n"
            "+----------------------------+\n"
            "| true                       |\n"
            "+----------------------------+\n");
  // A second BEGIN is refused, and that is no error.
  EXPECT_EQ(transactionCell(new BeginTransactionStatement(&env)), "false");
  // The refused BEGIN left the first transaction open, so there is still one to commit.
  EXPECT_EQ(transactionCell(new CommitTransactionStatement(&env)), "true");
  EXPECT_EQ(printed(kOKConsole),
            "+------------------------------+\n"
            "| transaction_committed : bool |\n"
            "+------------------------------+\n"
            "| true                         |\n"
            "+------------------------------+\n");
  // With no transaction open, COMMIT and ABORT answer false and are no errors either.
  EXPECT_EQ(transactionCell(new CommitTransactionStatement(&env)), "false");
  EXPECT_EQ(transactionCell(new AbortTransactionStatement(&env)), "false");

  // ABORT undoes what ran since BEGIN.
  EXPECT_EQ(transactionCell(new BeginTransactionStatement(&env)), "true");
  // The type is dropped through the storage layer, on the same connection, and so falls inside the
  // open transaction.
  ASSERT_TRUE(db.dropObjectType("phrase", phrase));
  EXPECT_EQ(transactionCell(new AbortTransactionStatement(&env)), "true");
  EXPECT_EQ(printed(kOKConsole),
            "+----------------------------+\n"
            "| transaction_aborted : bool |\n"
            "+----------------------------+\n"
            "| true                       |\n"
            "+----------------------------+\n");
  // The dropped type is back, which shows that ABORT rolled the work back and did not merely end
  // the transaction.
  EXPECT_THAT(objectTypes(), UnorderedElementsAre("word", "phrase"));
}

TEST_F(DatabaseStatements, VacuumHandsOnTheAnalyzeFlag) {
  for (bool analyze : {false, true}) {
    StatementOutcome r = run(new VacuumDatabaseStatement(&env, analyze));
    ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
    // VACUUM has no table to show, so a caller must be ready for a null result after success.
    EXPECT_EQ(env.m_pStatement->getResult(), nullptr);
  }
  // One call for each run with its flag unchanged: false first, then true.
  EXPECT_THAT(db.vacuumed, ElementsAre(false, true));
}

TEST_F(DatabaseStatements, IndexesOnOneOrAllObjectTypes) {
  // Drops whatever the setup of the fixture may have recorded, so that the list holds the calls of
  // this test alone.
  db.indexed.clear();
  StatementOutcome r = run(new DropIndexesStatement(&env, "Word"));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  r = run(new CreateIndexesStatement(&env, "word"));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  // "Word" is accepted for the type word and handed on as typed, so the storage layer has to cope
  // with either case.
  EXPECT_THAT(db.indexed, ElementsAre("drop Word", "create word"));

  db.indexed.clear();
  r = run(new DropIndexesStatement(&env, "ALL"));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  // ALL is replaced by the types in the database, with one call for each; the word itself does not
  // reach the storage layer.
  EXPECT_THAT(db.indexed, UnorderedElementsAre("drop word", "drop phrase"));

  r = run(new CreateIndexesStatement(&env, "lexeme"));
  // An unknown type is found during symbol checking, before any index is touched, and counts as a
  // compiler error.
  EXPECT_TRUE(r.db_ok);
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\nObject type lexeme does not exist.\n");

  // Without object types ALL does nothing but refresh the all-monads set.
  ASSERT_TRUE(db.dropObjectType("word", word));
  ASSERT_TRUE(db.dropObjectType("phrase", phrase));
  db.indexed.clear();
  // A set that the database does not give, so that a change after the run proves the refresh.
  env.m_all_m_1 = SetOfMonads(7, 9);
  // Written in small letters here and in capitals above: both mean every type.
  r = run(new CreateIndexesStatement(&env, "all"));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_TRUE(db.indexed.empty());
  EXPECT_FALSE(env.m_all_m_1 == SetOfMonads(7, 9));
}
