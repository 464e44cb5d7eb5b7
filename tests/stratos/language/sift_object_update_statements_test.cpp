// UPDATE OBJECTS and DELETE OBJECTS, by monads and by id_ds, run through the
// pipeline's stages on a temporary database: which objects each form finds, the
// rows of their tables in the order handled, the refusals with their texts, and
// what a failure part-way leaves behind.
#include "sift_object_update_statements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "clause_testing.h"
#include "query_tree_builder.h"
#include "sift_feature_statements.h"
#include "statement_testing.h"
#include "stratos/common/stratos_exception.h"

using qtb::Ranges;
using qtb::writtenSet;

namespace {

// Fails the update of one object, or fails or throws from the deletion of the
// objects of one type, as a database failure or an exhausted allocation would.
class WatchedDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  // The refusal comes before the base class is called, because && stops at a false left side, so
  // the refused object's row keeps its old values. Updates of other objects go through to the real
  // database.
  bool updateObject(id_d object_id, const std::string& object_type_name, id_d object_type_id,
                    const std::list<FeatureInfo>& features) override {
    return object_id != fail_update_of &&
           SQLite3StrataDB::updateObject(object_id, object_type_name, object_type_id, features);
  }
  // Both failures happen before the base class runs, so the failing type loses no object and adds
  // nothing to dropped. The difference is how the caller learns of it: by an exception for
  // throw_in, by a false return for fail_in.
  bool dropObjectsInMonads(const SetOfMonads& monads, const std::string& object_type_name,
                           id_d object_type_id, eObjectRangeType range_type,
                           std::list<id_d>& dropped) override {
    if (object_type_name == throw_in) {
      throw StratosException("thrown while deleting from " + object_type_name);
    }
    return object_type_name != fail_in &&
           SQLite3StrataDB::dropObjectsInMonads(monads, object_type_name, object_type_id,
                                                range_type, dropped);
  }

  // NIL switches the failure off, since a statement with NIL among its id_ds is refused in weeding
  // and never gets as far as an update.
  id_d fail_update_of = NIL;
  std::string fail_in;
  std::string throw_in;
};

// Each helper builds the statement tree that the parser would have built and hands it to run(), so
// the tests start behind the parser. The rows a statement gives are then read with resultRows() or
// printed().
class ObjectUpdateStatements : public StatementDatabaseOf<WatchedDB> {
 protected:
  // The base class goes first, because the objects below need its open database and its phrase
  // type. A failed ASSERT here keeps the test body from running on half the data.
  void SetUp() override {
    StatementDatabaseOf<WatchedDB>::SetUp();
    // Phrases 11 and 12 over { 1-5 } and { 4-8 }, beside phrase 10 over { 1-2, 4 }.
    ASSERT_TRUE(db.createObject(11, "phrase", phrase, SetOfMonads(1, 5), kMultipleRangeObjects,
                                {FeatureInfo("kind", "", kTestString, "S")}));
    // Phrase 12 tells the two forms apart: against { 1-5 } it has monads 4 and 5 in the set but
    // reaches out to 8, so UPDATE takes it and DELETE does not.
    ASSERT_TRUE(db.createObject(12, "phrase", phrase, SetOfMonads(4, 8), kMultipleRangeObjects,
                                {FeatureInfo("kind", "", kTestString, "VP")}));
  }

  // Assignments form a chain through next, so several are written as nested calls, with the
  // innermost one last in the chain.
  static FeatureAssignment* assign(const std::string& name, Expression* value,
                                   FeatureAssignment* next = nullptr) {
    return new FeatureAssignment(heap(name), value, next);
  }
  // This gives a string value. An enumeration constant such as noun must be built with
  // kExprIdentifier instead.
  static Expression* text(const std::string& value) {
    return new Expression(heap(value), kExprString);
  }
  // The order of ids matters, as the objects are handled and reported in that order.
  StatementOutcome updateByID_Ds(const std::vector<id_d>& ids, const std::string& type,
                                 FeatureAssignment* assigned) {
    return run(new UpdateObjectsByID_DsStatement(&env, idList(ids),
                                                 new ObjectSpec(heap(type), assigned)));
  }
  StatementOutcome updateByMonads(const Ranges& monads, const std::string& type,
                                  FeatureAssignment* assigned) {
    return run(new UpdateObjectsByMonadsStatement(&env, writtenSet(monads),
                                                  new ObjectSpec(heap(type), assigned)));
  }
  // The ranges go in as a written set and not as a SetOfMonads, so that a set the checks must
  // refuse, such as { 0-3 }, can get as far as weeding.
  StatementOutcome deleteByMonads(const Ranges& monads, const std::string& type) {
    return run(new DeleteObjectsByMonadsStatement(&env, writtenSet(monads), type));
  }
  // The values of a feature of the objects of a type, by id_d, as GET FEATURES
  // gives them.
  Rows values(const std::string& type, const std::string& feature,
              const std::vector<id_d>& ids) {
    // This runs a statement of its own, whose result takes the place of the previous one. A test
    // must therefore read resultRows() of the statement it examines before it calls values() or
    // left().
    StatementOutcome r = run(new GetFeaturesStatement(
        &env, idList(ids), new FeatureListItem(heap(feature), nullptr, nullptr), heap(type)));
    // EXPECT is used because gtest's ASSERT macros return without a value and so do not fit in a
    // function that returns rows.
    EXPECT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
    return resultRows();
  }
  // The id_ds of the objects of a type that are left among the given ones.
  Rows left(const std::string& type, const std::vector<id_d>& ids) {
    // GET FEATURES passes over id_ds whose objects are gone without failing, so asking for 1 to 4
    // after 1 and 3 were deleted gives rows for 2 and 4 alone.
    Rows rows = values(type, "self", ids);
    for (std::vector<std::string>& row : rows) {
      // A row is the id_d followed by the feature's value. Only the id_d is kept, so that the
      // expected rows can be written as {"2"}.
      row.resize(1);
    }
    return rows;
  }
};

}  // namespace

// The id_ds are given as 3, 1 to show that the result follows the statement and is not sorted. The
// type is written "Word" to show that its case does not matter.
TEST_F(ObjectUpdateStatements, UpdateByID_DsInWrittenOrder) {
  StatementOutcome r = updateByID_Ds(
      {3, 1}, "Word",
      assign("frequency", new Expression(99),
             assign("pos", new Expression(heap("noun"), kExprIdentifier))));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_EQ(printed(kOKConsole),
            "+-------------+\n"
            "| id_d : id_d |\n"
            "+-------------+\n"
            "| 3           |\n"
            "| 1           |\n"
            "+-------------+\n");
  // Word 2 was not named and keeps 20, which shows that the update is limited to the listed
  // objects.
  EXPECT_EQ(values("word", "frequency", {1, 2, 3}), (Rows{{"1", "99"}, {"2", "20"}, {"3", "99"}}));
  EXPECT_EQ(values("word", "pos", {1, 2, 3}),
            (Rows{{"1", "noun"}, {"2", "adverb"}, {"3", "noun"}}));
  // The monads are untouched, and so is the all-monads set.
  EXPECT_TRUE(env.m_all_m_1.isEmpty());
}

// One shared monad is enough here. With { 1-5 } phrase 10 has 1, 2 and 4 in the set, phrase 11 all
// of its monads, and phrase 12 only 4 and 5.
TEST_F(ObjectUpdateStatements, UpdateByMonadsTakesObjectsWithAMonadInTheSet) {
  StatementOutcome r = updateByMonads({{1, 5}}, "phrase", assign("kind", text("X")));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  // The rows are compared without regard to order, since this form has no written list of id_ds to
  // set one.
  EXPECT_THAT(resultRows(), ::testing::UnorderedElementsAre(std::vector<std::string>{"10"},
                                                            std::vector<std::string>{"11"},
                                                            std::vector<std::string>{"12"}));
  EXPECT_EQ(values("phrase", "kind", {10, 11, 12}),
            (Rows{{"10", "X"}, {"11", "X"}, {"12", "X"}}));

  // Phrases 10 and 11 end at monads 4 and 5, so only phrase 12 over { 4-8 } has a monad in { 7-8
  // }.
  r = updateByMonads({{7, 8}}, "phrase", assign("kind", text("Y")));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_EQ(resultRows(), (Rows{{"12"}}));

  // A set that meets no object is no error: the statement succeeds with an empty result.
  r = updateByMonads({{100, 200}}, "phrase", assign("kind", text("Z")));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_TRUE(resultRows().empty());
}

// The first line of each text names the stage that stopped the statement. In all these cases the
// compiler is at fault and not the database, hence db_ok true with compiler_ok false.
TEST_F(ObjectUpdateStatements, UpdateRefusals) {
  const struct {
    std::vector<id_d> ids;
    const char* type;
    FeatureAssignment* assigned;
    const char* errors;
  } cases[] = {
      {{1}, "lexeme", assign("frequency", new Expression(1)),
       "Symbolchecking failed with compiler error\n"},
      {{1}, "word", assign("gloss", new Expression(1)),
       "Symbolchecking failed with compiler error\nObject type word does not have feature "
       "gloss.\n"},
      {{1}, "word", assign("monad_count", new Expression(1)),
       "Weeding failed with compiler error\n"
       "Cannot assign to feature 'monad_count', since this feature is read-only.\n"},
      {{1, 10}, "word", assign("frequency", new Expression(1)),
       "Symbolchecking failed with compiler error\n"
       "Object with id_d 10 does not exist in object type word.\n"},
      {{1, NIL}, "word", assign("frequency", new Expression(1)),
       "Weeding failed with compiler error\nCannot have NIL in the list of id_ds.\n"},
      {{1}, "word", assign("frequency", text("often")),
       "Typechecking failed with compiler error\n"
       "There was type incompatibility between the feature frequency and its assignment "
       "'often'\n"},
      {{1}, "any_m", assign("frequency", new Expression(1)),
       "Weeding failed with compiler error\n"
       "Cannot create object of type any_m, since this object type is a special object type, "
       "implicitly defined.\n"},
  };
  for (const auto& c : cases) {
    StatementOutcome r = updateByID_Ds(c.ids, c.type, c.assigned);
    EXPECT_TRUE(r.db_ok) << c.errors;
    EXPECT_FALSE(r.compiler_ok) << c.errors;
    EXPECT_EQ(r.errors, c.errors);
  }
  // Word 1 is named in every case, also beside the missing 10 and beside NIL, and still has its
  // 10. The checks thus cover the whole statement before the first object is written.
  EXPECT_EQ(values("word", "frequency", {1}), (Rows{{"1", "10"}}));
}

// This form has no rollback. With the order 3, 1, 2 the update of 3 is done, 1 fails, and 2 is not
// reached.
TEST_F(ObjectUpdateStatements, AFailedUpdateKeepsWhatItDid) {
  db.fail_update_of = 1;
  StatementOutcome r = updateByID_Ds({3, 1, 2}, "word", assign("frequency", new Expression(7)));
  EXPECT_FALSE(r.db_ok);
  EXPECT_EQ(r.errors, "Executing failed with database error\n");
  // The result lists the objects updated before the failure, so the caller can tell how far the
  // statement came.
  EXPECT_EQ(resultRows(), (Rows{{"3"}}));
  db.fail_update_of = NIL;
  // Word 3 keeps its new 7, word 1 has its old 10 because its update failed, and word 2 has its
  // old 20 because the statement stopped before it.
  EXPECT_EQ(values("word", "frequency", {1, 2, 3}), (Rows{{"1", "10"}, {"2", "20"}, {"3", "7"}}));
}

TEST_F(ObjectUpdateStatements, DeleteByID_Ds) {
  StatementOutcome r = run(new DeleteObjectsByID_DsStatement(&env, idList({3, 1}), "Word"));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_EQ(resultRows(), (Rows{{"3"}, {"1"}}));
  EXPECT_EQ(left("word", {1, 2, 3, 4}), (Rows{{"2"}, {"4"}}));
  // The all-monads set is refreshed.
  EXPECT_FALSE(env.m_all_m_1.isEmpty());

  // The cases use word 2, which survived the deletion above, so a refused statement that deleted
  // anyway would show in the last check.
  const struct {
    std::vector<id_d> ids;
    const char* type;
    const char* errors;
  } cases[] = {
      {{2}, "all",
       "Weeding failed with compiler error\n"
       "Cannot use 'all' as object type in DELETE OBJECTS BY ID_DS statement.\n"},
      {{2}, "ALL",
       "Weeding failed with compiler error\n"
       "Cannot use 'all' as object type in DELETE OBJECTS BY ID_DS statement.\n"},
      {{NIL}, "word",
       "Weeding failed with compiler error\nCannot have NIL in the list of id_ds.\n"},
      {{2}, "lexeme",
       "Symbolchecking failed with compiler error\nObject type lexeme does not exist.\n"},
      {{2, 10}, "word",
       "Symbolchecking failed with compiler error\n"
       "Object with id_d 10 does not exist in object type word.\n"},
  };
  for (const auto& c : cases) {
    r = run(new DeleteObjectsByID_DsStatement(&env, idList(c.ids), c.type));
    EXPECT_TRUE(r.db_ok);
    EXPECT_FALSE(r.compiler_ok);
    EXPECT_EQ(r.errors, c.errors);
  }
  // In the case { 2, 10 } word 2 does exist, and yet it is still here: one bad id_d stops the
  // deletion of the good ones too.
  EXPECT_EQ(left("word", {1, 2, 3, 4}), (Rows{{"2"}, {"4"}}));
}

TEST_F(ObjectUpdateStatements, DeleteByMonadsTakesObjectsWithinTheSet) {
  // Phrase 12 over { 4-8 } reaches out of the set; phrases 10 and 11 lie within it.
  StatementOutcome r = deleteByMonads({{1, 5}}, "phrase");
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_THAT(resultRows(), ::testing::UnorderedElementsAre(std::vector<std::string>{"10"},
                                                            std::vector<std::string>{"11"}));
  EXPECT_EQ(left("phrase", {10, 11, 12}), (Rows{{"12"}}));

  // ALL: every type in turn, one transaction, the all-monads set refreshed once.
  r = deleteByMonads({{2, 8}}, "all");
  // Words 2, 3 and 4 and phrase 12 over { 4-8 } lie within { 2-8 }. Word 1 lies outside and stays.
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_THAT(resultRows(), ::testing::UnorderedElementsAre(
                                std::vector<std::string>{"2"}, std::vector<std::string>{"3"},
                                std::vector<std::string>{"4"}, std::vector<std::string>{"12"}));
  EXPECT_EQ(left("word", {1, 2, 3, 4}), (Rows{{"1"}}));
  // Word 1 is what remains of the words and phrases, so the refreshed set shrinks to its one
  // monad, 1-1.
  EXPECT_EQ(env.m_all_m_1, SetOfMonads(1, 1));

  r = deleteByMonads({{0, 3}}, "word");
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.errors, "Weeding failed with compiler error\n"
                      "All monads in a monad set must be positive (i.e., greater than or equal "
                      "to 1).\nThe offending mse was 0-3.\n");
}

TEST_F(ObjectUpdateStatements, DeleteByMonadsIsAllOrNothing) {
  // Words go first or last, as the database lists the types; either way the
  // failure in phrase undoes everything.
  db.fail_in = "phrase";
  // The set { 1-8 } covers every word and phrase of the database, so without the failure both
  // types would lose all their objects.
  StatementOutcome r = deleteByMonads({{1, 8}}, "all");
  EXPECT_FALSE(r.db_ok);
  EXPECT_EQ(r.errors, "Executing failed with database error\n");
  // Words deleted before the failure must not be reported, because their deletion is undone.
  EXPECT_TRUE(resultRows().empty());
  db.fail_in.clear();
  EXPECT_EQ(left("word", {1, 2, 3, 4}), (Rows{{"1"}, {"2"}, {"3"}, {"4"}}));
  EXPECT_EQ(left("phrase", {10, 11, 12}), (Rows{{"10"}, {"11"}, {"12"}}));

  db.throw_in = "phrase";
  // The exception passes out through run() to the caller, and the deletion must be undone on that
  // path as well as on a false return.
  EXPECT_THROW(deleteByMonads({{1, 8}}, "all"), StratosException);
  db.throw_in.clear();
  EXPECT_EQ(left("word", {1, 2, 3, 4}), (Rows{{"1"}, {"2"}, {"3"}, {"4"}}));
  ASSERT_TRUE(db.beginTransaction());

  // Inside the user's transaction the user decides.
  r = deleteByMonads({{1, 8}}, "word");
  // The statement succeeds and reports its four words, but it must leave the open transaction
  // uncommitted. Had it committed, the abort below could not bring the words back.
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_EQ(resultRows().size(), 4u);
  ASSERT_TRUE(db.abortTransaction());
  EXPECT_EQ(left("word", {1, 2, 3, 4}), (Rows{{"1"}, {"2"}, {"3"}, {"4"}}));
}
