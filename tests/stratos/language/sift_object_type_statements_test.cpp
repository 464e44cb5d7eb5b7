// CREATE, UPDATE and DROP OBJECT TYPE run through the pipeline's stages on a
// temporary database, the statements over one or all object types, and the
// transaction of UPDATE OBJECT TYPE when it fails or is left through an exception.
#include "sift_object_type_statements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "clause_testing.h"
#include "sift_statement_clauses.h"
#include "statement_testing.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/sqlite3conn.h"

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// The declaration passed as next is the one written before this one, so nested calls read
// backwards: declare("a", ..., declare("self", ...)) is a statement that declares self first and a
// second. Without a default_value the stages choose the default.
FeatureDeclaration* declare(const std::string& name, SiftType* type,
                            FeatureDeclaration* next = nullptr, Expression* default_value = nullptr) {
  return new FeatureDeclaration(heap(name), type, default_value, false, next);
}

SiftType* integerType() { return new SiftType(kInteger, false); }

// Records the features that reach createObjectType; fails or throws from the
// feature operations on request, as a database failure or an exhausted allocation
// would in the middle of a statement.
class WatchedDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  // Takes down the names in the order in which the storage layer receives them, before the real
  // call, so they are there even if that call fails. Clearing first keeps the names of the last
  // call alone.
  bool createObjectType(const std::string& name, const std::list<FeatureInfo>& features,
                        eObjectRangeType range_type, eMonadUniqueness uniqueness,
                        id_d& id) override {
    created.clear();
    for (const FeatureInfo& feature : features) {
      created.push_back(feature.getName());
    }
    return SQLite3StrataDB::createObjectType(name, features, range_type, uniqueness, id);
  }
  // Throws before the real call, so nothing of this feature is written, while features added
  // earlier in the same statement already are.
  bool addFeature(const std::string& object_type_name, id_d object_type_id,
                  const FeatureInfo& feature) override {
    if (feature.getName() == throw_at) {
      throw StratosException("thrown while adding " + feature.getName());
    }
    return SQLite3StrataDB::addFeature(object_type_name, object_type_id, feature);
  }
  // With fail_drops set the real call is skipped, so the feature stays and the database has no
  // message of its own to give.
  bool dropFeature(const std::string& object_type_name, const std::string& feature_name,
                   FEATURE_TYPE type, id_d object_type_id) override {
    return !fail_drops &&
           SQLite3StrataDB::dropFeature(object_type_name, feature_name, type, object_type_id);
  }
  // The passes are used up before the failures. With one of each, the first lookup is real, the
  // second returns false and the third is real again. Returning false means that the database
  // failed, which differs from a result of false, an enumeration that does not exist.
  bool enumExists(const std::string& name, bool& result, id_d& id) override {
    if (pass_enum_lookups > 0) {
      --pass_enum_lookups;
    } else if (fail_enum_lookups > 0) {
      --fail_enum_lookups;
      return false;
    }
    return SQLite3StrataDB::enumExists(name, result, id);
  }

  std::vector<std::string> created;
  std::string throw_at;
  bool fail_drops = false;
  // The number of enumeration lookups that work, then the number that fail, before
  // they all work again.
  int pass_enum_lookups = 0;
  int fail_enum_lookups = 0;
};

// TEST_F needs a class of this name; with WatchedDB as its parameter, db in the tests carries the
// switches and the record declared above.
typedef StatementDatabaseOf<WatchedDB> ObjectTypeStatements;

// Lists the types it is to work on.
class ListingStatement : public ObjectTypesStatement {
 public:
  using ObjectTypesStatement::ObjectTypesStatement;
  // Notes the name before asking the database, so a type whose lookup fails is listed too. The
  // lookup's answer is ignored; it is made so that the name reaches the storage layer, and its
  // success becomes the outcome for this type.
  bool execOneObjectType(const ObjectTypeInfo& object_type) override {
    visited.push_back(object_type.getName());
    bool has_objects = false;
    return m_pEnv->m_pDB->objectTypeHasObjects(object_type.getName(), has_objects);
  }
  std::vector<std::string> visited;
};

}  // namespace

TEST_F(ObjectTypeStatements, CreateListsTheFeaturesAndSelf) {
  // Declared: gloss, lemma, frequency; the chain holds the last first.
  StatementOutcome r = run(new CreateObjectTypeStatement(
      &env, heap("Lexeme"), kMultipleRangeObjects, kNonUniqueMonads, false,
      declare("frequency", integerType(),
              declare("lemma", new SiftType(kString, true, true),
                      declare("gloss", new SiftType(kASCII, false, false))))));
  ASSERT_TRUE(r.db_ok) << db.errorMessage();
  ASSERT_TRUE(r.compiler_ok) << r.errors;
  // The features arrive in the order of the chain, the last declared first. self is not among
  // them, yet the catalogue lists it in the next check, so it does not come from the declarations
  // handed over.
  EXPECT_EQ(db.created, (std::vector<std::string>{"frequency", "lemma", "gloss"}));
  EXPECT_THAT(featureNames(db, "lexeme"), UnorderedElementsAre("gloss", "lemma", "frequency", "self"));

  bool exists = false;
  id_d id = NIL;
  // Starts at a value other than the one expected, as does uniqueness, so that a lookup that fills
  // in nothing cannot pass.
  eObjectRangeType range_type = kSingleMonadObjects;
  eMonadUniqueness uniqueness = kUniqueFirstMonads;
  ASSERT_TRUE(db.objectTypeExists("lexeme", exists, id, range_type, uniqueness));
  EXPECT_EQ(range_type, kMultipleRangeObjects);
  EXPECT_EQ(uniqueness, kNonUniqueMonads);

  // No features at all, and the written clauses kept.
  r = run(new CreateObjectTypeStatement(&env, heap("token"), kSingleMonadObjects,
                                        kUniqueFirstMonads, false, nullptr));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_THAT(featureNames(db, "token"), ElementsAre("self"));
  ASSERT_TRUE(db.objectTypeExists("token", exists, id, range_type, uniqueness));
  EXPECT_EQ(range_type, kSingleMonadObjects);
  EXPECT_EQ(uniqueness, kUniqueFirstMonads);
}

// The same existing type is met three times: without IF NOT EXISTS, which is an error, with it,
// which succeeds, and with it but a faulty declaration, which is an error again.
TEST_F(ObjectTypeStatements, CreateOfAnExistingType) {
  StatementOutcome r = run(new CreateObjectTypeStatement(
      &env, heap("word"), kMultipleRangeObjects, kNonUniqueMonads, false, nullptr));
  EXPECT_TRUE(r.db_ok);
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.stage, kStageSymbol);
  EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\n"
                      "Object type word exists already.\n");

  // IF NOT EXISTS succeeds without touching the database, after checking the
  // declarations all the same.
  db.created = {"untouched"};
  // WORD finds word, whatever the case of the letters. The marker in created would be cleared by a
  // call of createObjectType, so finding it unchanged proves that no such call was made.
  r = run(new CreateObjectTypeStatement(&env, heap("WORD"), kMultipleRangeObjects,
                                        kNonUniqueMonads, true,
                                        declare("extra", integerType())));
  EXPECT_TRUE(r.db_ok && r.compiler_ok) << r.errors;
  EXPECT_EQ(db.created, (std::vector<std::string>{"untouched"}));
  EXPECT_THAT(featureNames(db, "word"), ::testing::Not(::testing::Contains("extra")));

  r = run(new CreateObjectTypeStatement(
      &env, heap("word"), kMultipleRangeObjects, kNonUniqueMonads, true,
      declare("mood", new SiftType(heap("mood_t"), false, false))));
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\n"
                      "Enumeration mood_t used as the type of feature mood does not exist.\n");
}

// The features are built by functions, so a chain is allocated just when its statement is made.
// The cases stop in weeding, the symbol stage and the type stage, in that order.
TEST_F(ObjectTypeStatements, CreateRefusals) {
  const struct {
    std::function<FeatureDeclaration*()> features;
    const char* errors;
  } cases[] = {
      {[] { return declare("a", integerType(), declare("self", integerType())); },
       "Weeding failed with compiler error\n"
       "Feature 'self' is implicitly declared and cannot be declared explicitly.\n"},
      {[] {
         return declare("pos", new SiftType(heap("part_of_speech"), false, false), nullptr,
                        new Expression(heap("pronoun"), kExprIdentifier));
       },
       "Symbolchecking failed with compiler error\n"
       "Enumeration constant pronoun does not exist in the enumeration part_of_speech used as "
       "the type of feature pos.\n"},
      {[] {
         // The default is the string "3" and not the number, and the type stage does not convert
         // it for an integer feature.
         return declare("count", integerType(), nullptr, new Expression(heap("3"), kExprString));
       },
       "Typechecking failed with compiler error\n"
       "Feature count is not type-compatible with its default value.\n"},
  };
  for (const auto& c : cases) {
    StatementOutcome r = run(new CreateObjectTypeStatement(
        &env, heap("lexeme"), kMultipleRangeObjects, kNonUniqueMonads, false, c.features()));
    EXPECT_TRUE(r.db_ok);
    EXPECT_FALSE(r.compiler_ok);
    EXPECT_EQ(r.errors, c.errors);
  }
  EXPECT_THAT(featureNames(db, "lexeme"), ElementsAre());
}

// A feature's type code joins the enumeration's id_d with further bits by a bitwise or, so the
// code depends on the id_d that the fixture's enumeration was given.
TEST_F(ObjectTypeStatements, CreateWithEnumerationFeatures) {
  StatementOutcome r = run(new CreateObjectTypeStatement(
      &env, heap("lexeme"), kMultipleRangeObjects, kNonUniqueMonads, false,
      declare("tags", new SiftType(heap("part_of_speech"), true, false), 
              declare("pos", new SiftType(heap("part_of_speech"), false, true)))));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  bool exists = false;
  id_d id = NIL;
  eObjectRangeType range_type;
  eMonadUniqueness uniqueness;
  ASSERT_TRUE(db.objectTypeExists("lexeme", exists, id, range_type, uniqueness));
  FEATURE_TYPE type = 0;
  std::string default_value;
  bool computed = true;
  ASSERT_TRUE(db.featureExists("pos", id, exists, type, default_value, computed));
  EXPECT_EQ(type, pos | 4 | 256);
  // No default was declared for pos, so a constant of the enumeration is filled in and stored by
  // its name.
  EXPECT_EQ(default_value, "verb");
  ASSERT_TRUE(db.featureExists("tags", id, exists, type, default_value, computed));
  EXPECT_EQ(type, pos | 12);

  // The enumeration is found by the symbol stage but cannot be looked up when the
  // type codes are made.
  db.pass_enum_lookups = 1;
  // The symbol stage uses up the one lookup that works, and the one made for the type code fails.
  // Both counters are at 0 afterwards. The expected result is a database error in the type stage,
  // not a missing enumeration.
  db.fail_enum_lookups = 1;
  r = run(new CreateObjectTypeStatement(
      &env, heap("other"), kMultipleRangeObjects, kNonUniqueMonads, false,
      declare("tags", new SiftType(heap("part_of_speech"), true, false))));
  EXPECT_FALSE(r.db_ok);
  EXPECT_EQ(r.stage, kStageType);
  EXPECT_EQ(r.errors, "Typechecking failed with database error\nCould not assign type id\n");
}

// The innermost update is the first one written. A FeatureUpdate made from a declaration adds a
// feature, one made from a name removes it, so the three nested calls mix both kinds in one
// statement.
TEST_F(ObjectTypeStatements, UpdateAddsAndRemovesFeaturesAndKeepsObjects) {
  // Written: ADD note : STRING DEFAULT "n/a"; REMOVE frequency; ADD rank : INTEGER.
  StatementOutcome r = run(new UpdateObjectTypeStatement(
      &env, heap("word"),
      new FeatureUpdate(declare("rank", integerType()),
                        new FeatureUpdate(heap("frequency"),
                                          new FeatureUpdate(declare("note", new SiftType(kString, false, false),
                                                                    nullptr,
                                                                    new Expression(heap("n/a"), kExprString)),
                                                            nullptr)))));
  ASSERT_TRUE(r.db_ok) << db.errorMessage();
  ASSERT_TRUE(r.compiler_ok) << r.errors;
  // Read through a second connection, which sees the new columns only once the statement has
  // committed them.
  EXPECT_THAT(featureNames(*secondConnection(), "word"),
              UnorderedElementsAre("surface", "pos", "tags", "lemmas", "counts", "note", "rank",
                                   "self"));
  StringRows rows;
  ASSERT_TRUE(db.getFeatures("word", word, kSingleRangeObjects,
                             {FeatureInfo("surface", "", kTestString, ""),
                              FeatureInfo("note", "", kTestString, ""),
                              FeatureInfo("rank", "", 0, "0")},
                             SetOfMonads(1, 4), rows));
  // Each row becomes one string with a bar after every cell, so that a difference shows whole
  // rows. The id_d comes first: word 1 gives 1|In|n/a|0|.
  std::vector<std::string> seen;
  for (const auto& row : rows) {
    std::string line;
    for (const std::string& cell : row) {
      line += cell + "|";
    }
    seen.push_back(line);
  }
  // The objects that were there before get the defaults of the new features: n/a as written for
  // note, and 0 for rank, which was declared without one.
  EXPECT_EQ(seen, (std::vector<std::string>{"1|In|n/a|0|", "2|principio|n/a|0|", "3|erat|n/a|0|",
                                            "4|verbum|n/a|0|"}));
}

// An update is judged as a whole before exec, so the list of features at the end must be the
// fixture's own, frequency included. monad_count is turned down in weeding, before the database is
// asked about it.
TEST_F(ObjectTypeStatements, UpdateRefusals) {
  const struct {
    const char* object_type;
    std::function<FeatureUpdate*()> updates;
    const char* errors;
  } cases[] = {
      {"lexeme", [] { return new FeatureUpdate(heap("frequency"), nullptr); },
       "Symbolchecking failed with compiler error\nObject type lexeme does not exist.\n"},
      {"word", [] { return new FeatureUpdate(heap("monad_count"), nullptr); },
       "Weeding failed with compiler error\nCannot remove feature 'monad_count'.\n"},
      {"word", [] { return new FeatureUpdate(declare("surface", integerType()), nullptr); },
       "Symbolchecking failed with compiler error\n"
       "Feature surface exists already.  Cannot add again.\n"},
      {"word", [] { return new FeatureUpdate(heap("mood"), nullptr); },
       "Symbolchecking failed with compiler error\nFeature mood does not exist for removal.\n"},
      // REMOVE frequency, then ADD frequency: judged against the database before.
      {"word",
       [] {
         return new FeatureUpdate(declare("frequency", integerType()),
                                  new FeatureUpdate(heap("frequency"), nullptr));
       },
       "Symbolchecking failed with compiler error\n"
       "Feature frequency exists already.  Cannot add again.\n"},
      {"word",
       [] {
         // The default is a string on an integer feature. Since rank is new to word, the symbol
         // stage lets it through and the type stage is the one to object.
         return new FeatureUpdate(
             declare("rank", integerType(), nullptr, new Expression(heap("high"), kExprString)),
             nullptr);
       },
       "Typechecking failed with compiler error\n"
       "Feature rank is not type-compatible with its default value.\n"},
  };
  for (const auto& c : cases) {
    StatementOutcome r = run(new UpdateObjectTypeStatement(&env, heap(c.object_type), c.updates()));
    EXPECT_TRUE(r.db_ok);
    EXPECT_FALSE(r.compiler_ok);
    EXPECT_EQ(r.errors, c.errors);
  }
  EXPECT_THAT(featureNames(db, "word"),
              UnorderedElementsAre("surface", "pos", "tags", "lemmas", "counts", "frequency",
                                   "self"));
}

TEST_F(ObjectTypeStatements, AFailedUpdateIsRolledBack) {
  // Written: ADD rank; REMOVE frequency, which fails.
  db.fail_drops = true;
  // The innermost update runs first, so rank has already been added when the removal fails. That
  // gives the rollback something to undo.
  StatementOutcome r = run(new UpdateObjectTypeStatement(
      &env, heap("word"),
      new FeatureUpdate(heap("frequency"), new FeatureUpdate(declare("rank", integerType()), nullptr))));
  EXPECT_FALSE(r.db_ok);
  EXPECT_EQ(r.stage, kStageExec);
  EXPECT_EQ(r.errors, "Executing failed with database error\n");
  // Asked through db itself and not a second connection: a change left uncommitted in an open
  // transaction would still be visible here, so its absence shows a true rollback.
  EXPECT_THAT(featureNames(db, "word"), ::testing::Not(::testing::Contains("rank")));
}

TEST_F(ObjectTypeStatements, AnExceptionLeavesNoTransactionOpen) {
  // Written: ADD rank; ADD note, which throws.
  db.throw_at = "note";
  // rank is added before note throws. The exception passes through run, so there is no outcome to
  // check and the database is asked instead.
  EXPECT_THROW(run(new UpdateObjectTypeStatement(
                   &env, heap("word"),
                   new FeatureUpdate(declare("note", integerType()),
                                     new FeatureUpdate(declare("rank", integerType()), nullptr)))),
               StratosException);
  db.throw_at.clear();
  EXPECT_THAT(featureNames(*secondConnection(), "word"), ::testing::Not(::testing::Contains("rank")));

  // The next statement runs in a transaction of its own and commits.
  StatementOutcome r = run(new UpdateObjectTypeStatement(
      &env, heap("word"), new FeatureUpdate(declare("rank", integerType()), nullptr)));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  // The second connection sees rank because this statement committed. Had the transaction of the
  // broken-off statement still been open, this one would have run inside it and left the commit to
  // others.
  EXPECT_THAT(featureNames(*secondConnection(), "word"), ::testing::Contains("rank"));
}

TEST_F(ObjectTypeStatements, InsideAUserTransactionTheUserCommits) {
  ASSERT_TRUE(db.beginTransaction());
  // Finds a transaction running and so neither begins nor commits one. db sees the new feature at
  // once, being the connection that added it.
  StatementOutcome r = run(new UpdateObjectTypeStatement(
      &env, heap("word"), new FeatureUpdate(declare("rank", integerType()), nullptr)));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_THAT(featureNames(db, "word"), ::testing::Contains("rank"));
  // Had the statement committed, aborting could no longer take rank away, and the check after this
  // one would fail.
  ASSERT_TRUE(db.abortTransaction());
  EXPECT_THAT(featureNames(db, "word"), ::testing::Not(::testing::Contains("rank")));
}

TEST_F(ObjectTypeStatements, DropRemovesTablesAndCatalogueRows) {
  StatementOutcome r = run(new DropObjectTypeStatement(&env, heap("Phrase")));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  // Starts as true, the opposite of what is expected, so that a lookup that sets nothing is
  // noticed.
  bool exists = true;
  ASSERT_TRUE(db.tableExists("phrase_objects", exists));
  EXPECT_FALSE(exists);
  id_d id = NIL;
  eObjectRangeType range_type;
  eMonadUniqueness uniqueness;
  ASSERT_TRUE(db.objectTypeExists("phrase", exists, id, range_type, uniqueness));
  EXPECT_FALSE(exists);
  std::list<FeatureInfo> features;
  // Asks with the id_d that phrase had before the drop, since the name no longer leads to it.
  // Feature rows left under that id_d would be found here.
  ASSERT_TRUE(db.getFeaturesForObjectType(phrase, features));
  EXPECT_TRUE(features.empty());

  r = run(new DropObjectTypeStatement(&env, heap("phrase")));
  EXPECT_TRUE(r.db_ok);
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\nObject type phrase does not exist.\n");
}

TEST_F(ObjectTypeStatements, StatementsOverOneOrAllObjectTypes) {
  // The word for all object types is matched whatever its case. The order in which they are
  // visited is not promised, so the check does not depend on it.
  for (const char* all : {"ALL", "All", "all"}) {
    // Kept in a pointer of its own because visited is read after run has returned.
    ListingStatement* statement = new ListingStatement(&env, all);
    StatementOutcome r = run(statement);
    ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
    EXPECT_THAT(statement->visited, UnorderedElementsAre("word", "phrase"));
  }
  // exec refreshes the all-monads set.
  EXPECT_EQ(env.m_all_m_1, SetOfMonads(1, 4));

  ListingStatement* one = new ListingStatement(&env, "Word");
  ASSERT_TRUE(run(one).compiler_ok);
  // A single type is visited under the name as it was written, capital included, while ALL gives
  // the names from the catalogue.
  EXPECT_THAT(one->visited, ElementsAre("Word"));

  StatementOutcome r = run(new ListingStatement(&env, "lexeme"));
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\nObject type lexeme does not exist.\n");

  // Without object types ALL works on none, and the all-monads set is refreshed.
  for (const char* name : {"word", "phrase"}) {
    ASSERT_TRUE(run(new DropObjectTypeStatement(&env, heap(name))).db_ok);
  }
  // A set that no fixture object would give, so that a refresh can be told from none. With both
  // types dropped nothing is visited, and the set must change all the same.
  env.m_all_m_1 = SetOfMonads(7, 9);
  ListingStatement* none = new ListingStatement(&env, "all");
  r = run(none);
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_TRUE(none->visited.empty());
  EXPECT_FALSE(env.m_all_m_1 == SetOfMonads(7, 9));
}

TEST_F(ObjectTypeStatements, ANameFromTheCatalogueIsNeverRunAsSQL) {
  {
    // The block closes this connection before the statement runs. The row is written past the
    // statements, because it is meant to hold a name that is no plain identifier.
    SQLite3StrataConnection raw(path, queryTestKey());
    ASSERT_TRUE(raw.execCommand("INSERT INTO object_types (object_type_id, object_type_name, "
                                "object_type_flags, largest_object_length) "
                                "VALUES (999999, 'x_objects; drop table word_objects', 0, 0)"));
  }
  // ALL takes its names from the catalogue, so the odd one gets as far as execOneObjectType. There
  // the storage layer turns it down before it becomes part of an SQL command, and the failure
  // counts as a database error in exec.
  ListingStatement* statement = new ListingStatement(&env, "all");
  StatementOutcome r = run(statement);
  EXPECT_FALSE(r.db_ok);
  EXPECT_EQ(r.stage, kStageExec);
  EXPECT_THAT(db.errorMessage(), ::testing::HasSubstr("'x_objects; drop table word_objects' is not "
                                                      "a name that a table, column or index can "
                                                      "carry."));
  // Starts as false and must become true: the table named in the second half of the odd name is
  // still there.
  bool exists = false;
  ASSERT_TRUE(db.tableExists("word_objects", exists));
  EXPECT_TRUE(exists);
}

// No check of its own finds it: the storage layer refuses the second column, and
// nothing of the type is left.
TEST_F(ObjectTypeStatements, CreateWithAFeatureDeclaredTwice) {
  // The two names differ in a capital only, and both lead to the column stf_gloss. The earlier
  // stages let the statement pass, so the refusal is a database error in exec and not a compiler
  // error.
  StatementOutcome r = run(new CreateObjectTypeStatement(
      &env, heap("lexeme"), kMultipleRangeObjects, kNonUniqueMonads, false,
      declare("Gloss", integerType(), declare("gloss", integerType()))));
  EXPECT_FALSE(r.db_ok);
  EXPECT_EQ(r.stage, kStageExec);
  EXPECT_EQ(r.errors, "Executing failed with database error\n");
  EXPECT_THAT(db.errorMessage(), ::testing::HasSubstr("\nduplicate column name: stf_gloss\n"));
  std::list<std::string> names;
  // The names of the object types come from the catalogue, so a row for lexeme left by the failed
  // statement would show up here.
  ASSERT_TRUE(db.getObjectTypes(names));
  EXPECT_THAT(names, UnorderedElementsAre("word", "phrase"));
}
