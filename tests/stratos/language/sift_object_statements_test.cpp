// CREATE OBJECT FROM MONADS, CREATE OBJECT FROM ID_DS and CREATE OBJECTS run
// through the pipeline's stages on a temporary database: defaults completed, id_ds
// drawn or written, the range types' rules, the refusals with their texts, and
// CREATE OBJECTS all or nothing in its own transaction, also for 100,000 objects
// and through an exception in the middle of them.
#include "sift_object_statements.h"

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
#include "stratos/storage/inst.h"
#include "stratos/storage/sqlite3conn.h"

using ::testing::HasSubstr;
using qtb::Ranges;
using qtb::writtenSet;

namespace {

// Fails createObjects with a null object at a chosen place, which the storage
// layer answers with an exception after it has written the objects before it.
class WatchedDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  // Works on a copy of the list, so the caller's list keeps its pointer to the object replaced
  // here. The real storage layer does the rest, and so the objects before the null one are truly
  // written.
  bool createObjects(const std::string& object_type_name, id_d object_type_id,
                     const std::list<FeatureInfo>& features,
                     const std::list<InstObject*>& objects, eObjectRangeType range_type,
                     int32_t& object_count) override {
    std::list<InstObject*> handed(objects);
    // The size is checked because std::next must not run past the end. With null_at 3 the iterator
    // moves two steps and the third object becomes null; a list of two passes unchanged.
    if (null_at > 0 && handed.size() >= null_at) {
      *std::next(handed.begin(), static_cast<long>(null_at - 1)) = nullptr;
    }
    return SQLite3StrataDB::createObjects(object_type_name, object_type_id, features, handed,
                                          range_type, object_count);
  }

  // As if another connection created the object after the symbol stage looked.
  bool objectID_DExists(id_d object_id, bool& result, id_d& object_type_id) override {
    // Reports success and no object for whatever id_d is asked, and leaves object_type_id alone.
    // The row itself is still in the database, so a later insert with the taken id_d meets it.
    if (hide_objects) {
      result = false;
      return true;
    }
    return SQLite3StrataDB::objectID_DExists(object_id, result, object_type_id);
  }

  size_t null_at = 0;  // the place, counted from 1; 0 for none
  bool hide_objects = false;
};

// An assignment chain: the assignment written last at the head.
FeatureAssignment* assignments(const std::vector<std::pair<std::string, Expression*>>& written) {
  // Each pass puts the new node before the chain so far: surface, then tags, gives tags, surface,
  // null. An empty list gives nullptr, the same as no assignments.
  FeatureAssignment* head = nullptr;
  for (const auto& assignment : written) {
    head = new FeatureAssignment(heap(assignment.first), assignment.second, head);
  }
  return head;
}

// The kind of expression matters to the type stage: a string is refused there for the integer
// feature frequency, while a bare name, made by constant below, is what an enumeration feature
// takes.
Expression* text(const std::string& value) { return new Expression(heap(value), kExprString); }
Expression* constant(const std::string& name) {
  return new Expression(heap(name), kExprIdentifier);
}

// Adds two object types that are stricter about monads than the fixture's phrase, so that each
// range type can be tried: token takes one monad, form one stretch, phrase several stretches.
class ObjectStatements : public StatementDatabaseOf<WatchedDB> {
 protected:
  // The base goes first, since the calls below need its open database and pos, the id_d joined
  // into form's type codes. Both types are stored through db directly, so these tests do not
  // depend on CREATE OBJECT TYPE.
  void SetUp() override {
    StatementDatabaseOf<WatchedDB>::SetUp();
    // The fixture's objects were stored with their id_ds; new ones are drawn above.
    ASSERT_TRUE(db.setNextObjectID_DIfNotHigher(11));
    ASSERT_TRUE(db.createObjectType("token", {FeatureInfo("n", "", 0, "0")}, kSingleMonadObjects,
                                    kNonUniqueMonads, token));
    // As CREATE OBJECT TYPE stores them: an enumeration's default by its constant.
    ASSERT_TRUE(db.createObjectType("form",
                                    {FeatureInfo("surface", "", kTestString, ""),
                                     FeatureInfo("pos", "", pos | kTestEnum, "verb"),
                                     FeatureInfo("tags", "", pos | kTestListOfEnum, ""),
                                     FeatureInfo("frequency", "", 0, "0")},
                                    kSingleRangeObjects, kNonUniqueMonads, form));
  }

  id_d token = NIL;
  id_d form = NIL;

  StatementOutcome createFromMonads(const Ranges& monads, id_d id, const std::string& type,
                                    FeatureAssignment* assigned = nullptr) {
    // NIL as id asks for a drawn id_d, another value is the one written. A null assigned leaves
    // the features to their defaults.
    return run(new CreateObjectFromMonadsStatement(&env, writtenSet(monads), id,
                                                   new ObjectSpec(heap(type), assigned)));
  }
  StatementOutcome createFromID_Ds(const std::vector<id_d>& ids, const std::string& type) {
    return run(new CreateObjectFromID_DsStatement(&env, idList(ids), NIL,
                                                  new ObjectSpec(heap(type), nullptr)));
  }
  // The one cell of the last statement's result.
  std::string resultCell() {
    // The marker for a result of another shape equals no number, so a comparison fails readably
    // instead of indexing into an empty result.
    Rows rows = resultRows();
    return rows.size() == 1 && rows[0].size() == 1 ? rows[0][0] : "(not one cell)";
  }
  // The features of an object of a type, as GET FEATURES gives them.
  std::vector<std::string> featuresOf(id_d id, const std::string& type,
                                      const std::vector<std::string>& names) {
    // GET FEATURES is a statement itself and replaces the result that resultCell reads, so read
    // that first. The list is chained with the last name at its head, yet the row holds the id_d
    // and then the features in the order of names.
    FeatureListItem* list = nullptr;
    for (const std::string& name : names) {
      list = new FeatureListItem(heap(name), nullptr, list);
    }
    StatementOutcome r = run(new GetFeaturesStatement(&env, idList({id}), list, heap(type)));
    EXPECT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
    Rows rows = resultRows();
    return rows.size() == 1 ? rows[0] : std::vector<std::string>();
  }
  // The monads of an object, as text.
  std::string monadsOf(id_d id, id_d object_type_id) {
    SetOfMonads monads;
    EXPECT_TRUE(db.getMonadsFromID_D(id, object_type_id, monads));
    return monads.toString();
  }
  // The number of rows of an objects table, as a connection of its own counts them.
  int32_t objectCount(const std::string& object_type) {
    // A connection of its own sees what has been committed, so rows of a transaction still open on
    // db are not counted.
    SQLite3StrataConnection raw(path, queryTestKey());
    EXPECT_TRUE(raw.execSelect("SELECT COUNT(*) FROM " + object_type + "_objects"));
    // No table has -1 rows, so a failed read does not pass for an empty table.
    int32_t count = -1;
    EXPECT_TRUE(raw.accessTuple(0, count));
    raw.finalize();
    return count;
  }
  // Whether the connection runs no transaction: a new one can begin.
  bool noTransactionOpen() {
    // Relies on beginTransaction returning false while a transaction is running. The one begun
    // here is aborted at once, so the check leaves nothing open behind it.
    if (!db.beginTransaction()) {
      return false;
    }
    return db.abortTransaction();
  }
};

// CREATE OBJECTS of n token objects at monads 1 to n, none with an id_d.
ObjectSpecNoOT* tokens(monad_m n) {
  // The last object written stands at the head, as in assignments: tokens(3) is the chain 3, 2, 1.
  // Monad 1 counts as written first and so gets the first id_d drawn. For n below 1 the result is
  // nullptr.
  ObjectSpecNoOT* head = nullptr;
  for (monad_m m = 1; m <= n; ++m) {
    head = new ObjectSpecNoOT(new SiftMonadSetElement(m, nullptr, true), NIL, nullptr, head);
  }
  return head;
}

}  // namespace

// Form is written with a capital and still finds form. Two of its four features are assigned, so
// verb and 0 must come from the defaults stored in SetUp.
TEST_F(ObjectStatements, CreateFromMonadsCompletesTheDefaults) {
  StatementOutcome r = createFromMonads(
      {{5, 5}}, NIL, "Form",
      assignments({{"surface", text("dixit")}, {"tags", new Expression(stringList({"noun", "adverb"}), kExprListOfIdentifier)}}));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  // Read before featuresOf runs a statement of its own. 11 is where SetUp put the sequence, hence
  // the first id_d drawn.
  EXPECT_EQ(printed(kOKConsole),
            "+-------------+\n"
            "| id_d : id_d |\n"
            "+-------------+\n"
            "| 11          |\n"
            "+-------------+\n");
  EXPECT_EQ(featuresOf(11, "form", {"surface", "pos", "tags", "frequency"}),
            (std::vector<std::string>{"11", "dixit", "verb", " noun adverb ", "0"}));
  EXPECT_EQ(monadsOf(11, form), " { 5 } ");
  // The all-monads set now reaches the new object.
  EXPECT_EQ(env.m_all_m_1.last(), 5);

  // NIL is no id_d: the database chooses, as without WITH ID_D.
  r = createFromMonads({{6, 6}}, NIL, "form", assignments({{"pos", constant("noun")}}));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_EQ(resultCell(), "12");
  EXPECT_EQ(featuresOf(12, "form", {"pos"}), (std::vector<std::string>{"12", "noun"}));
}

// A written id_d above the sequence must push it up, or later draws would run into the taken
// number. The sequence stands at 11, 1000 is written, and the next draw gives 1001.
TEST_F(ObjectStatements, AWrittenId_DRaisesTheSequence) {
  StatementOutcome r = createFromMonads({{1, 2}, {4, 4}}, 1000, "phrase");
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_EQ(resultCell(), "1000");
  EXPECT_EQ(monadsOf(1000, phrase), " { 1-2, 4 } ");
  r = createFromMonads({{3, 3}}, NIL, "phrase");
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_EQ(resultCell(), "1001");

  // The largest id_d leaves no id_d above it for the sequence.
  r = createFromMonads({{3, 3}}, 2147483647, "phrase");
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_EQ(resultCell(), "2147483647");
  r = createFromMonads({{3, 3}}, NIL, "phrase");
  // A used-up sequence counts as a failure of the database, not of the statement, so db_ok falls.
  // The reason stands in the database's message and not in r.errors.
  EXPECT_FALSE(r.db_ok);
  EXPECT_EQ(r.errors, "Executing failed with database error\n");
  EXPECT_THAT(db.errorMessage(), HasSubstr("sequence_0 stands at 2147483647; it has no id_d"));

  // Nothing is drawn for a written id_d, so the used-up sequence does not matter: the symbol stage
  // finds the object created above.
  r = createFromMonads({{3, 3}}, 1000, "phrase");
  EXPECT_TRUE(r.db_ok);
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\n"
                      "Object with id_d 1000 exists already.  Cannot create new object with "
                      "same id_d.\n");
}

// Covers the gap between the symbol stage's lookup and the insert. The id_d belongs to a word
// while the new object is a token, so the test also shows that an id_d is unique across object
// types and not just within one.
TEST_F(ObjectStatements, AnId_DTakenAfterTheSymbolStageIsRefusedInExec) {
  db.hide_objects = true;  // word 3 seems free to the symbol stage
  StatementOutcome r = createFromMonads({{5, 5}}, 3, "token");
  EXPECT_FALSE(r.db_ok);
  EXPECT_TRUE(r.compiler_ok);
  EXPECT_EQ(r.stage, kStageExec);
  EXPECT_EQ(r.errors, "Executing failed with database error\n"
                      "Object with id_d 3 exists already.  Cannot create new object with "
                      "same id_d.\n");
  // Together with the next check this shows that the failed exec stored no token and ended the
  // transaction it had begun.
  EXPECT_EQ(objectCount("token"), 0);
  EXPECT_TRUE(noTransactionOpen());
}

// The cases follow the order of the stages, from weeding to the monads check. A check that moves
// to another stage fails here twice, by the stage and by the first line of the text.
TEST_F(ObjectStatements, CreateObjectRefusals) {
  const struct {
    Ranges monads;
    const char* type;
    std::vector<std::pair<std::string, Expression*>> assigned;
    int32_t stage;
    const char* errors;
  } cases[] = {
      {{{5, 5}}, "all_m", {}, kStageWeed,
       "Weeding failed with compiler error\n"
       "Cannot create object of type all_m, since this object type is a special object type, "
       "implicitly defined.\n"},
      {{{5, 5}}, "Pow_M", {}, kStageWeed,
       "Weeding failed with compiler error\n"
       "Cannot create object of type pow_m, since this object type is a special object type, "
       "implicitly defined.\n"},
      {{{5, 5}}, "form", {{"first_monad", new Expression(3)}}, kStageWeed,
       "Weeding failed with compiler error\n"
       "Cannot assign to feature 'first_monad', since this feature is read-only.\n"},
      {{{0, 5}}, "form", {}, kStageWeed,
       "Weeding failed with compiler error\n"
       "All monads in a monad set must be positive (i.e., greater than or equal to 1).\n"
       "The offending mse was 0-5.\n"},
      {{{5, 5}}, "lexeme", {}, kStageSymbol,
       "Symbolchecking failed with compiler error\n"
       "Object type lexeme does not exist.  Cannot create objects of non-existing object "
       "type.\n"},
      {{{5, 5}}, "form", {{"gloss", new Expression(3)}}, kStageSymbol,
       "Symbolchecking failed with compiler error\nObject type form does not have feature "
       "gloss.\n"},
      {{{5, 5}}, "form", {{"frequency", text("often")}}, kStageType,
       "Typechecking failed with compiler error\n"
       "There was type incompatibility between the feature frequency and its assignment "
       "'often'\n"},
      {{{5, 6}, {8, 8}}, "form", {}, kStageMonads,
       "Monads-checking failed with compiler error\n"
       "Object type has been declared WITH SINGLE RANGE OBJECTS, yet the monad set\n"
       "does not have exactly one stretch of monads.\n"},
      {{{5, 6}}, "token", {}, kStageMonads,
       "Monads-checking failed with compiler error\n"
       "Object type has been declared WITH SINGLE MONAD OBJECTS, yet the monad set\n"
       "does not have exactly one monad.\n"},
  };
  // Of the two monads cases, 5-6 with 8 makes two stretches, one too many for form, while 5-6 is a
  // single stretch but two monads, one too many for token.
  for (const auto& c : cases) {
    StatementOutcome r = createFromMonads(c.monads, NIL, c.type, assignments(c.assigned));
    EXPECT_TRUE(r.db_ok) << c.errors;
    EXPECT_FALSE(r.compiler_ok) << c.errors;
    EXPECT_EQ(r.stage, c.stage) << c.errors;
    EXPECT_EQ(r.errors, c.errors);
  }
  // Each range type accepts what suits it.
  for (const char* type : {"token", "form", "phrase"}) {
    // A set of one monad is also one stretch, so { 7 } fits the three range types alike.
    StatementOutcome r = createFromMonads({{7, 7}}, NIL, type);
    EXPECT_TRUE(r.db_ok && r.compiler_ok) << type << r.errors << db.errorMessage();
  }
  EXPECT_TRUE(createFromMonads({{7, 9}}, NIL, "form").compiler_ok);
  EXPECT_TRUE(createFromMonads({{7, 9}, {11, 11}}, NIL, "phrase").compiler_ok);
}

// The id_ds are given as 3, 1 and the set comes out as 1, 3. The objects read from need not be of
// the type created.
TEST_F(ObjectStatements, CreateFromId_DsUnitesTheirMonads) {
  // Words 1 and 3 stand at monads 1 and 3; phrase 10 at 1-2 and 4.
  StatementOutcome r = createFromID_Ds({3, 1}, "phrase");
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_EQ(monadsOf(11, phrase), " { 1, 3 } ");
  // Monads 1-2 and 4 of the phrase and 3 of the word close up to one stretch, so form accepts the
  // union although the phrase's own monads would be refused.
  r = createFromID_Ds({10, 3}, "form");
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_EQ(monadsOf(12, form), " { 1-4 } ");

  // The range rule is applied to the union: words 1 and 3 have one monad each, but together they
  // leave a gap at 2.
  const struct {
    std::vector<id_d> ids;
    const char* errors;
  } cases[] = {
      {{1, 3},
       "Monads-checking failed with compiler error\n"
       "Object type has been declared WITH SINGLE RANGE OBJECTS, yet the monad set\n"
       "does not have exactly one stretch of monads.\n"},
      {{1, 99}, "Symbolchecking failed with compiler error\nObject with id_d 99 does not exist.\n"},
      {{1, NIL}, "Weeding failed with compiler error\nCannot have NIL in the list of id_ds.\n"},
  };
  for (const auto& c : cases) {
    r = createFromID_Ds(c.ids, "form");
    EXPECT_TRUE(r.db_ok);
    EXPECT_FALSE(r.compiler_ok);
    EXPECT_EQ(r.errors, c.errors);
  }
}

// The chain is nested from the last object inward, so { 7 } is outermost and { 5 } innermost. The
// id_ds follow the written order and not the chain: 11 is drawn for { 5 }, 500 is written, and 501
// is drawn for { 7 }.
TEST_F(ObjectStatements, CreateObjectsInWrittenOrder) {
  // Written: { 5 } with surface "a", { 6 } with id_d 500, { 7 }.
  ObjectSpecNoOT* objects = new ObjectSpecNoOT(
      writtenSet({{7, 7}}), NIL, nullptr,
      new ObjectSpecNoOT(writtenSet({{6, 6}}), 500, assignments({{"pos", constant("adverb")}}),
                         new ObjectSpecNoOT(writtenSet({{5, 5}}), NIL,
                                            assignments({{"surface", text("a")}}), nullptr)));
  StatementOutcome r = run(new CreateObjectsStatement(&env, heap("Form"), objects));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_EQ(printed(kOKConsole),
            "+------------------------+\n"
            "| object_count : integer |\n"
            "+------------------------+\n"
            "| 3                      |\n"
            "+------------------------+\n");
  EXPECT_EQ(featuresOf(11, "form", {"surface", "pos", "frequency"}),
            (std::vector<std::string>{"11", "a", "verb", "0"}));
  EXPECT_EQ(featuresOf(500, "form", {"surface", "pos"}),
            (std::vector<std::string>{"500", "", "adverb"}));
  // Drawn past the id_d written before it, as when created one at a time.
  EXPECT_EQ(featuresOf(501, "form", {"surface", "pos"}),
            (std::vector<std::string>{"501", "", "verb"}));
  EXPECT_EQ(monadsOf(11, form), " { 5 } ");
  EXPECT_EQ(monadsOf(500, form), " { 6 } ");
  EXPECT_EQ(monadsOf(501, form), " { 7 } ");
  EXPECT_EQ(env.m_all_m_1.last(), 7);
}

// Where the object type exists, the faulty object is written last, after the two good ones of
// tokens(2). The count of 0 at the end therefore shows that the whole chain is checked before
// anything is stored.
TEST_F(ObjectStatements, CreateObjectsRefusals) {
  const struct {
    const char* type;
    ObjectSpecNoOT* objects;
    const char* errors;
  } cases[] = {
      {"lexeme", tokens(1),
       "Symbolchecking failed with compiler error\n"
       "Object type lexeme does not exist.  Cannot create objects of non-existing object "
       "type.\n"},
      {"all_m", tokens(1),
       "Symbolchecking failed with compiler error\n"
       "Object type all_m does not exist.  Cannot create objects of non-existing object "
       "type.\n"},
      {"token",
       new ObjectSpecNoOT(writtenSet({{5, 6}}), NIL, nullptr, tokens(2)),
       "Monads-checking failed with compiler error\n"
       "Object type has been declared WITH SINGLE MONAD OBJECTS, yet the monad set\n"
       " { 5-6 } \ndoes not have exactly one monad.\n"},
      {"token",
       new ObjectSpecNoOT(writtenSet({{5, 5}}), NIL, assignments({{"m", new Expression(1)}}),
                          tokens(2)),
       "Symbolchecking failed with compiler error\nObject type token does not have feature m.\n"},
  };
  // all_m is refused here by the symbol stage as a type that does not exist, whereas CREATE OBJECT
  // FROM MONADS refuses it in weeding. The monads message also names the offending set, as there
  // are several.
  for (const auto& c : cases) {
    StatementOutcome r = run(new CreateObjectsStatement(&env, heap(c.type), c.objects));
    EXPECT_TRUE(r.db_ok);
    EXPECT_FALSE(r.compiler_ok);
    EXPECT_EQ(r.errors, c.errors);
  }
  EXPECT_EQ(objectCount("token"), 0);
}

// Runs the same faulty statement twice, first in a transaction it opens itself and then inside the
// user's. It rolls back in the first case alone, hence the count of 0 there and 2 in the second.
TEST_F(ObjectStatements, CreateObjectsIsAllOrNothing) {
  // The third object's string holds a zero byte: the storage layer refuses it after
  // two.
  auto objects = [] {
    // Makes a new chain for each run. The length 3 is needed, because a string made from the
    // literal alone would end at the zero byte and hold just a. Written order is { 5 } with 601, {
    // 6 } with a drawn id_d, { 7 } with 600.
    return new ObjectSpecNoOT(writtenSet({{7, 7}}), 600,
                              assignments({{"surface", text(std::string("a\0b", 3))}}),
                              new ObjectSpecNoOT(writtenSet({{6, 6}}), NIL, nullptr,
                                                 new ObjectSpecNoOT(writtenSet({{5, 5}}), 601,
                                                                    nullptr, nullptr)));
  };
  const std::string failed =
      "Executing failed with database error\n"
      "Something went wrong while creating objects. Some objects may have been\n"
      "created.  Be sure to check the object count in the result table.\n";
  StatementOutcome r = run(new CreateObjectsStatement(&env, heap("form"), objects()));
  EXPECT_FALSE(r.db_ok);
  EXPECT_EQ(r.errors, failed);
  EXPECT_EQ(resultCell(), "0");
  EXPECT_EQ(objectCount("form"), 0);
  EXPECT_TRUE(noTransactionOpen());

  // Inside the user's transaction the cell tells how many were stored, and the
  // user decides.
  ASSERT_TRUE(db.beginTransaction());
  // 601 is free again because the first run left nothing behind; otherwise the symbol stage would
  // refuse it with a compiler error.
  r = run(new CreateObjectsStatement(&env, heap("form"), objects()));
  EXPECT_FALSE(r.db_ok);
  EXPECT_EQ(r.errors, failed);
  EXPECT_EQ(resultCell(), "2");
  ASSERT_TRUE(db.abortTransaction());
  EXPECT_EQ(objectCount("form"), 0);
}

// Runs the statement twice on one database, first broken off after 49999 objects and then in full.
// Objects, id_ds or an open transaction left by the first run would spoil the numbers of the
// second.
TEST_F(ObjectStatements, CreateObjectsOfAHundredThousandInOneTransaction) {
  const monad_m kCount = 100000;
  db.null_at = 50000;
  EXPECT_THROW(run(new CreateObjectsStatement(&env, heap("token"), tokens(kCount))),
               StratosException);
  EXPECT_EQ(objectCount("token"), 0);
  EXPECT_TRUE(noTransactionOpen());

  db.null_at = 0;
  StatementOutcome r = run(new CreateObjectsStatement(&env, heap("token"), tokens(kCount)));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_EQ(resultCell(), "100000");
  EXPECT_EQ(objectCount("token"), kCount);
  // One id_d drawn per object: the sequence stands at the last.
  id_d next = NIL;
  // Draws one more id_d. The objects took 11 to 100010, so it must be 100011; a larger one would
  // mean that the broken-off run had used up id_ds which the rollback did not give back.
  ASSERT_TRUE(db.getNextObjectID_D(next));
  EXPECT_EQ(next, 11 + kCount);
  // The fixture's own monads, 1 to 4, lie within those of the tokens, so one stretch is expected.
  EXPECT_EQ(env.m_all_m_1, SetOfMonads(1, kCount));
}

