// The catalogue SELECT statements run through the pipeline's stages on a temporary
// database, with their tables as the console prints them, defaults quoted only in
// console output, and their refusals.
#include "sift_catalogue_statements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "clause_testing.h"
#include "statement_testing.h"

using ::testing::UnorderedElementsAre;

namespace {

// Fails the object type lookups on request.
class WatchedDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  // Returning false means that the database failed, which differs from returning true with result
  // false, where the type simply does not exist. On a forced failure the base class is not called
  // and the output arguments stay as they were.
  bool objectTypeExists(const std::string& name, bool& result, id_d& id,
                        eObjectRangeType& range_type, eMonadUniqueness& uniqueness) override {
    return !fail_lookups &&
           SQLite3StrataDB::objectTypeExists(name, result, id, range_type, uniqueness);
  }

  // Off at first, so that the lookups of the other tests go through to the database.
  bool fail_lookups = false;
};

class CatalogueStatements : public StatementDatabaseOf<WatchedDB> {
 protected:
  // Runs a statement that is expected to succeed and gives its rows. On a failure it records the
  // errors and returns no rows without asking for the result, so an empty answer from a failed
  // statement still fails the test.
  Rows select(Statement* statement) {
    StatementOutcome r = run(statement);
    EXPECT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
    return r.db_ok && r.compiler_ok ? resultRows() : Rows();
  }
};

}  // namespace

TEST_F(CatalogueStatements, ObjectTypes) {
  // The rows are compared without regard to order, as the statement is not held to one.
  EXPECT_THAT(select(new SelectObjectTypesStatement(&env)),
              UnorderedElementsAre(std::vector<std::string>{"word"},
                                   std::vector<std::string>{"phrase"}));
  ASSERT_TRUE(db.dropObjectType("word", word));
  ASSERT_TRUE(db.dropObjectType("phrase", phrase));
  // With both types dropped the statement still succeeds and gives a table without rows.
  EXPECT_TRUE(select(new SelectObjectTypesStatement(&env)).empty());
  // An empty table keeps its header, and the border that would close the rows follows directly,
  // hence two borders in a row.
  EXPECT_EQ(printed(kOKConsole),
            "+----------------------+\n"
            "| object type : string |\n"
            "+----------------------+\n"
            "+----------------------+\n");
}

TEST_F(CatalogueStatements, FeaturesWithTheirDefaults) {
  // The type was created as "phrase", so "Phrase" shows that the name is looked up without regard
  // to case. The two features are its own kind and the computed self.
  ASSERT_TRUE(select(new SelectFeaturesStatement(&env, heap("Phrase"))).size() == 2);
  // In console output each default stands in quotes whatever its type, so an empty string can be
  // told from nothing.
  EXPECT_EQ(printed(kOKConsole),
            "+-----------------------+---------------+------------------+-----------------+\n"
            "| feature name : string | type : string | default : string | computed : bool |\n"
            "+-----------------------+---------------+------------------+-----------------+\n"
            "| kind                  | string        | ''               | false           |\n"
            "| self                  | id_d          | '0'              | true            |\n"
            "+-----------------------+---------------+------------------+-----------------+\n");

  // XML and JSON output show the defaults as they are.
  for (eOutputKind kind : {kOKXML, kOKCompactXML, kOKJSON, kOKCompactJSON}) {
    std::ostringstream stream;
    StrataOutput out(kCSUTF8, &stream, kind, 3);
    // The statement reads the output kind from the environment while it runs, so the output must
    // be in place before select is called.
    env.m_pOut = &out;
    // The default of an enumeration feature is given as its number: pos has 2, the value of the
    // default constant verb. Lists have an empty default.
    EXPECT_EQ(select(new SelectFeaturesStatement(&env, heap("word"))),
              (Rows{{"surface", "string", "", "false"},
                    {"pos", "part_of_speech", "2", "false"},
                    {"tags", "list of part_of_speech", "", "false"},
                    {"lemmas", "list of id_d", "", "false"},
                    {"counts", "list of integer", "", "false"},
                    {"frequency", "integer", "0", "false"},
                    {"self", "id_d", "0", "true"}}))
        << kind;
    // The environment holds a plain pointer to the local output, which is destroyed at the end of
    // each round, so it must be cleared first.
    env.m_pOut = nullptr;
  }
}

TEST_F(CatalogueStatements, FeaturesOfAMissingType) {
  // A missing type is an error in the statement and not in the database: db_ok stays true, and a
  // line naming the type follows the line of the failed stage.
  StatementOutcome r = run(new SelectFeaturesStatement(&env, heap("nosuchtype")));
  EXPECT_TRUE(r.db_ok);
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\n"
                      "Object type name 'nosuchtype' does not exist.\n");

  // A lookup that fails is a database error, not a missing type.
  db.fail_lookups = true;
  // The same statement with the same name, so the difference in the outcome comes from the failed
  // lookup alone. The errors now hold the line of the stage and nothing about a missing type.
  r = run(new SelectFeaturesStatement(&env, heap("nosuchtype")));
  EXPECT_FALSE(r.db_ok);
  EXPECT_EQ(r.errors, "Symbolchecking failed with database error\n");
}

TEST_F(CatalogueStatements, Enumerations) {
  EXPECT_EQ(select(new SelectEnumerationsStatement(&env)), (Rows{{"part_of_speech"}}));
  EXPECT_EQ(printed(kOKConsole),
            "+--------------------+\n"
            "| enum name : string |\n"
            "+--------------------+\n"
            "| part_of_speech     |\n"
            "+--------------------+\n");

  // The name is found whatever its case. Each row holds the constant, its value and whether it is
  // the default.
  EXPECT_THAT(select(new SelectEnumerationConstantsStatement(&env, heap("Part_Of_Speech"))),
              UnorderedElementsAre(std::vector<std::string>{"noun", "1", "false"},
                                   std::vector<std::string>{"verb", "2", "true"},
                                   std::vector<std::string>{"adverb", "3", "false"}));
  // The rows may come in any order, so only the border and the header are compared.
  EXPECT_THAT(printed(kOKConsole),
              ::testing::StartsWith("+---------------------+-----------------+----------------+\n"
                                    "| enum const : string | value : integer | default : bool |\n"));

  // The type word uses the enumeration in two features, pos and the list tags, but must be listed
  // once.
  EXPECT_EQ(select(new SelectObjectTypesUsingEnumerationStatement(&env, heap("part_of_speech"))),
            (Rows{{"word"}}));
  EXPECT_THAT(printed(kOKConsole), ::testing::HasSubstr("| object type name : string |\n"));

  // Both statements must refuse an unknown enumeration with the same words. The casts give the
  // list one element type, without which the loop could not deduce it.
  for (Statement* statement :
       {static_cast<Statement*>(new SelectEnumerationConstantsStatement(&env, heap("mood"))),
        static_cast<Statement*>(
            new SelectObjectTypesUsingEnumerationStatement(&env, heap("mood")))}) {
    StatementOutcome r = run(statement);
    EXPECT_TRUE(r.db_ok);
    EXPECT_FALSE(r.compiler_ok);
    EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\nEnumeration mood did not exist.\n");
  }
}

TEST_F(CatalogueStatements, SmallestAndLargestMonads) {
  // The smallest and the largest monad each come as a table of one row and one column; the
  // database of this fixture runs from 1 to 4.
  EXPECT_EQ(select(new SelectMinMStatement(&env)), (Rows{{"1"}}));
  EXPECT_EQ(printed(kOKConsole),
            "+-----------------+\n"
            "| min_m : monad_m |\n"
            "+-----------------+\n"
            "| 1               |\n"
            "+-----------------+\n");
  EXPECT_EQ(select(new SelectMaxMStatement(&env)), (Rows{{"4"}}));
  EXPECT_EQ(printed(kOKConsole),
            "+-----------------+\n"
            "| max_m : monad_m |\n"
            "+-----------------+\n"
            "| 4               |\n"
            "+-----------------+\n");
}

TEST_F(CatalogueStatements, MonadSets) {
  // No set exists at first, and that gives an empty table and no error.
  EXPECT_TRUE(select(new SelectMonadSetsStatement(&env)).empty());
  // The sets are created through the storage layer, so the test does not depend on the statement
  // that creates them.
  ASSERT_TRUE(db.createMonadSet("verse", SetOfMonads(1, 2)));
  ASSERT_TRUE(db.createMonadSet("chapter", SetOfMonads(1, 4)));
  EXPECT_THAT(select(new SelectMonadSetsStatement(&env)),
              UnorderedElementsAre(std::vector<std::string>{"verse"},
                                   std::vector<std::string>{"chapter"}));
  EXPECT_THAT(printed(kOKConsole), ::testing::HasSubstr("| monad_set_name : string |\n"));
}
