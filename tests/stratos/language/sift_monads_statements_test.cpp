// The monad set statements run through the pipeline's stages on a temporary
// database: stored sets created, updated, dropped and read, MONAD SET CALCULATION,
// GET MONADS, and INSERT and DELETE MONADS, which always fail; with their result
// tables, their refusals, and the transaction of UPDATE MONAD SET.
#include "sift_monads_statements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "clause_testing.h"
#include "query_tree_builder.h"
#include "statement_testing.h"
#include "stratos/common/stratos_exception.h"
#include "thrown_text.h"

using qtb::Ranges;
using qtb::writtenSet;

namespace {

// Fails or throws from createMonadSet on request, as a database failure or an
// exhausted allocation would in the middle of a statement.
class WatchedDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  // The throw is tested first, so it wins if both switches are on. With fail_create on, the base
  // class is not called and nothing is written.
  bool createMonadSet(const std::string& name, const SetOfMonads& monads) override {
    if (throw_on_create) {
      throw StratosException("thrown while creating " + name);
    }
    return !fail_create && SQLite3StrataDB::createMonadSet(name, monads);
  }
  // A false return means that the lookup itself failed, which differs from a successful lookup
  // that sets result to false. Neither output argument is touched in that case.
  bool monadSetExists(const std::string& name, bool& result, SetOfMonads& monads) override {
    return !fail_lookups && SQLite3StrataDB::monadSetExists(name, result, monads);
  }

  // A switch stays on until the test turns it off, so it has to be cleared before the next
  // statement that is expected to work.
  bool fail_create = false;
  bool throw_on_create = false;
  bool fail_lookups = false;
};

// The base is instantiated with WatchedDB, so the db member that the tests use has the switches
// above and a statement run through the fixture meets the failures they cause.
class MonadSetStatements : public StatementDatabaseOf<WatchedDB> {
 protected:
  StatementOutcome createSet(const std::string& name, const Ranges& ranges) {
    // The ranges are passed on as written, even reversed or starting at 0, so that the statement's
    // own checks get to see them.
    return run(new CreateMonadSetStatement(&env, heap(name), writtenSet(ranges)));
  }
  StatementOutcome update(const std::string& name, eSetOperation operation,
                          const Ranges& ranges) {
    return run(new UpdateMonadSetStatement(&env, heap(name), operation, writtenSet(ranges)));
  }
  // The rows of GET MONAD SETS for the names, or for ALL when there are none.
  Rows getSets(const std::vector<std::string>& names) {
    // The null list and the ALL flag come from the same condition and so cannot contradict each
    // other.
    StatementOutcome r =
        run(new GetMonadSetsStatement(&env, names.empty() ? nullptr : stringList(names),
                                      names.empty()));
    // ASSERT_TRUE cannot be used in a function that returns a value; the failure is recorded here
    // and the caller gets no rows.
    EXPECT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
    return r.db_ok && r.compiler_ok ? resultRows() : Rows();
  }
  // The stored set of the name, as a second connection reads it.
  SetOfMonads stored(const std::string& name) {
    // A separate SQLite connection sees what has been committed, so a comparison with this value
    // also shows that the statement's change left its transaction.
    bool exists = false;
    SetOfMonads monads;
    EXPECT_TRUE(secondConnection()->monadSetExists(name, exists, monads));
    EXPECT_TRUE(exists) << name;
    return monads;
  }
  // The rows of a MONAD SET CALCULATION whose operands are written in this order;
  // the first operand's operation is not used.
  Rows calculate(const std::vector<std::pair<eSetOperation, Ranges>>& operands) {
    // Each element takes the previous one as its successor, so the head is the operand written
    // last. For A UNION B DIFFERENCE C the chain is C with kSODifference, B with kSOUnion, A with
    // kSONone.
    MonadSetChainElement* head = nullptr;
    for (size_t i = 0; i < operands.size(); ++i) {
      head = new MonadSetChainElement(writtenSet(operands[i].second),
                                      i == 0 ? kSONone : operands[i].first, head);
    }
    StatementOutcome r = run(new MonadSetCalculationStatement(&env, head));
    EXPECT_TRUE(r.db_ok && r.compiler_ok) << r.errors;
    return r.db_ok && r.compiler_ok ? resultRows() : Rows();
  }
};

}  // namespace

TEST_F(MonadSetStatements, CreateAndGet) {
  StatementOutcome r = createSet("chapter", {{1, 10}, {15, 15}, {20, MAX_MONAD}});
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  // A successful CREATE has no table to show, so its result is null and not an empty table.
  EXPECT_EQ(env.m_pStatement->getResult(), nullptr);
  ASSERT_TRUE(createSet("verse", {{3, 4}}).db_ok);

  // The sets follow the order of the request, not that of their creation: verse comes first
  // although chapter was stored first. A set gives one row for each of its ranges, and MAX_MONAD
  // reads 2100000000.
  EXPECT_EQ(getSets({"verse", "chapter"}),
            (Rows{{"verse", "3", "4"},
                  {"chapter", "1", "10"},
                  {"chapter", "15", "15"},
                  {"chapter", "20", "2100000000"}}));
  EXPECT_EQ(printed(kOKConsole),
            "+-------------------------+---------------------+--------------------+\n"
            "| monad_set_name : string | mse_first : monad_m | mse_last : monad_m |\n"
            "+-------------------------+---------------------+--------------------+\n"
            "| verse                   | 3                   | 4                  |\n"
            "| chapter                 | 1                   | 10                 |\n"
            "| chapter                 | 15                  | 15                 |\n"
            "| chapter                 | 20                  | 2100000000         |\n"
            "+-------------------------+---------------------+--------------------+\n");
  // For ALL the test relies on no order among the sets, so the rows are matched unordered.
  EXPECT_THAT(getSets({}), ::testing::UnorderedElementsAre(
                               Rows::value_type{"verse", "3", "4"},
                               Rows::value_type{"chapter", "1", "10"},
                               Rows::value_type{"chapter", "15", "15"},
                               Rows::value_type{"chapter", "20", "2100000000"}));

  // A name in use passes every check, and a second set is stored beside the first.
  r = createSet("verse", {{7, 7}});
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  std::list<std::string> names;
  ASSERT_TRUE(db.selectMonadSets(names));
  // selectMonadSets lists a name once per stored set, which makes the duplicate visible as a count
  // of two.
  EXPECT_EQ(std::count(names.begin(), names.end(), "verse"), 2);

  // The first missing name ends the check.
  r = run(new GetMonadSetsStatement(&env, stringList({"chapter", "book", "part"}), false));
  EXPECT_TRUE(r.db_ok);
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\n"
                      "monad set with name 'book' does not exist.\n");
}

// Having no sets is no error for ALL. The heading is still printed, and with no rows between them
// the line under it and the closing line follow each other directly.
TEST_F(MonadSetStatements, GetAllWithoutSetsIsAnEmptyTable) {
  EXPECT_TRUE(getSets({}).empty());
  EXPECT_EQ(printed(kOKConsole),
            "+-------------------------+---------------------+--------------------+\n"
            "| monad_set_name : string | mse_first : monad_m | mse_last : monad_m |\n"
            "+-------------------------+---------------------+--------------------+\n"
            "+-------------------------+---------------------+--------------------+\n");
}

TEST_F(MonadSetStatements, WrittenSetsMustBePositiveAndMonotonic) {
  // In the first case 3-4 is fine and the message names just 0-2, whose start is below 1. In the
  // second, 9-5 is positive but runs backwards.
  const struct {
    Ranges ranges;
    const char* errors;
  } cases[] = {
      {{{3, 4}, {0, 2}},
       "Weeding failed with compiler error\n"
       "All monads in a monad set must be positive (i.e., greater than or equal to 1).\n"
       "The offending mse was 0-2.\n"},
      {{{9, 5}},
       "Weeding failed with compiler error\n"
       "Range in monad set must be monotonic (i.e., in 'A - B',\n"
       "B must be greater than or equal to A).\n"
       "The offending mse was 9-5.\n"},
  };
  for (const auto& c : cases) {
    StatementOutcome r = createSet("bad", c.ranges);
    EXPECT_FALSE(r.compiler_ok);
    EXPECT_EQ(r.errors, c.errors);
    // The target is stored directly through the database, so that the operand is the one thing
    // UPDATE can object to. It is dropped at the end of the round, because a leftover would spoil
    // the check for no names after the loop.
    ASSERT_TRUE(db.createMonadSet("good", SetOfMonads(1, 10)));
    r = update("good", kSOUnion, c.ranges);
    EXPECT_FALSE(r.compiler_ok);
    EXPECT_EQ(r.errors, c.errors);
    ASSERT_TRUE(db.dropMonadSet("good"));
  }
  std::list<std::string> names;
  ASSERT_TRUE(db.selectMonadSets(names));
  // An empty list shows that the refused CREATE statements stored nothing under "bad".
  EXPECT_TRUE(names.empty());
}

TEST_F(MonadSetStatements, UpdateWithEachOperation) {
  // This is 1-10 without 3-4. The constructor takes a single range, so the second one is added.
  SetOfMonads two_ranges(1, 2);
  two_ranges.add(5, 10);
  // The cases start from 1-10: the union with 5-20 gives 1-20, the intersection gives 5-10, and
  // the replacement keeps nothing of the old set.
  const struct {
    eSetOperation operation;
    Ranges operand;
    SetOfMonads expected;
  } cases[] = {
      {kSOUnion, {{5, 20}}, SetOfMonads(1, 20)},
      {kSOIntersect, {{5, 20}}, SetOfMonads(5, 10)},
      {kSODifference, {{3, 4}}, two_ranges},
      {kSOReplace, {{3, 3}}, SetOfMonads(3, 3)},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(db.createMonadSet("s", SetOfMonads(1, 10)));
    StatementOutcome r = update("s", c.operation, c.operand);
    ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
    EXPECT_EQ(stored("s"), c.expected) << c.operation;
    // Names are not unique in the store, so without this drop the next round would put a second
    // "s" beside the first and the lookup would be ambiguous.
    ASSERT_TRUE(db.dropMonadSet("s"));
  }

  // With another stored set as the operand.
  ASSERT_TRUE(db.createMonadSet("s", SetOfMonads(1, 10)));
  ASSERT_TRUE(db.createMonadSet("t", SetOfMonads(8, 12)));
  // A text as the last argument selects the constructor that names a stored set, where a written
  // set would be the operand itself. The union of 1-10 and 8-12 is 1-12, and the operand t must
  // stay as it was.
  StatementOutcome r = run(new UpdateMonadSetStatement(&env, heap("s"), kSOUnion, heap("t")));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_EQ(stored("s"), SetOfMonads(1, 12));
  EXPECT_EQ(stored("t"), SetOfMonads(8, 12));
}

TEST_F(MonadSetStatements, UpdateAndDropOfMissingSets) {
  ASSERT_TRUE(db.createMonadSet("s", SetOfMonads(1, 10)));
  // Target and operand must both exist: the first case lacks the operand, the third the target
  // although its operand is there. REPLACE does not create a missing target either, even though it
  // ignores the old contents.
  const struct {
    Statement* statement;
    const char* errors;
  } cases[] = {
      {new UpdateMonadSetStatement(&env, heap("s"), kSOUnion, heap("t")),
       "Symbolchecking failed with compiler error\nmonad set with name 't' does not exist.\n"},
      {new UpdateMonadSetStatement(&env, heap("u"), kSOReplace, writtenSet({{3, 3}})),
       "Symbolchecking failed with compiler error\nmonad set with name 'u' does not exist.\n"},
      {new UpdateMonadSetStatement(&env, heap("u"), kSOReplace, heap("s")),
       "Symbolchecking failed with compiler error\nmonad set with name 'u' does not exist.\n"},
      {new DropMonadSetStatement(&env, heap("u")),
       "Symbolchecking failed with compiler error\nmonad set with name 'u' does not exist.\n"},
  };
  for (const auto& c : cases) {
    StatementOutcome r = run(c.statement);
    EXPECT_TRUE(r.db_ok);
    EXPECT_FALSE(r.compiler_ok);
    EXPECT_EQ(r.errors, c.errors);
  }
  EXPECT_EQ(stored("s"), SetOfMonads(1, 10));

  // A lookup that fails is a database error with its own text.
  db.fail_lookups = true;
  // A missing name leaves db_ok true; here the set exists but the lookup cannot be made, so db_ok
  // turns false and the message speaks of a DB error.
  StatementOutcome r = update("s", kSOUnion, {{20, 30}});
  EXPECT_FALSE(r.db_ok);
  EXPECT_EQ(r.errors, "Symbolchecking failed with database error\n"
                      "DB error checking existence of monad set with name 's'.\n");
  // DROP MONAD SET checks for its set as well, so the switch has to be off before the next
  // statement.
  db.fail_lookups = false;

  r = run(new DropMonadSetStatement(&env, heap("s")));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  std::list<std::string> names;
  ASSERT_TRUE(db.selectMonadSets(names));
  EXPECT_TRUE(names.empty());
}

TEST_F(MonadSetStatements, UpdateIsAllOrNothing) {
  ASSERT_TRUE(db.createMonadSet("s", SetOfMonads(1, 10)));
  // The failure strikes when the updated set is to be stored again, in the middle of the
  // statement.
  db.fail_create = true;
  StatementOutcome r = update("s", kSOUnion, {{20, 30}});
  EXPECT_FALSE(r.db_ok);
  EXPECT_EQ(r.errors, "Executing failed with database error\n"
                      "Could not recreate monad set with name 's'\n");
  db.fail_create = false;
  // The set must still be there in its old form. A finished union would read 1-10 and 20-30, and
  // an update cut off halfway could leave no set at all.
  EXPECT_EQ(stored("s"), SetOfMonads(1, 10));

  // Left through an exception, the statement leaves no transaction open.
  db.throw_on_create = true;
  // The exception passes through run to the test, so there is no outcome to look at, just the
  // state of the database.
  EXPECT_THROW(update("s", kSOUnion, {{20, 30}}), StratosException);
  db.throw_on_create = false;
  EXPECT_EQ(stored("s"), SetOfMonads(1, 10));
  // SQLite does not nest transactions, so a begin that succeeds shows that the statement left none
  // open. The abort ends this trial transaction again.
  ASSERT_TRUE(db.beginTransaction());
  ASSERT_TRUE(db.abortTransaction());

  // Inside the user's transaction the user decides.
  ASSERT_TRUE(db.beginTransaction());
  // With a transaction already open, the update must work inside it and not commit it.
  r = update("s", kSOReplace, {{4, 4}});
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  ASSERT_TRUE(db.abortTransaction());
  // Had the update committed by itself, the abort would have come too late and the set would read
  // 4-4.
  EXPECT_EQ(stored("s"), SetOfMonads(1, 10));
}

TEST_F(MonadSetStatements, UpdateWithAnOperationOfNoUpdate) {
  ASSERT_TRUE(db.createMonadSet("s", SetOfMonads(1, 10)));
  // Such an operation is not reported through the outcome like a refusal but thrown, so the
  // exception's type, source and text are compared.
  EXPECT_THAT(thrownText([&] { update("s", kSONone, {{3, 3}}); }),
              IsThrowText("StratosException", "sift_monads_statements", "KSONone found"));
  // The cast brings in a number that the update has no case for, which takes a different branch
  // from kSONone.
  EXPECT_THAT(thrownText([&] { update("s", static_cast<eSetOperation>(9), {{3, 3}}); }),
              IsThrowText("StratosException", "sift_monads_statements", "Unknown kind"));
  // Neither exception may leave a change behind, though both statements named an existing set.
  EXPECT_EQ(stored("s"), SetOfMonads(1, 10));
}

TEST_F(MonadSetStatements, Calculation) {
  // Worked out: 1-10 and 5-20 unite to 1-20, and taking away 8 splits that into 1-7 and 9-20.
  EXPECT_EQ(calculate({{kSONone, {{1, 10}}}, {kSOUnion, {{5, 20}}}, {kSODifference, {{8, 8}}}}),
            (Rows{{"1", "7"}, {"9", "20"}}));
  // A calculated set has no name, so the table lacks the name column that GET MONAD SETS prints.
  EXPECT_EQ(printed(kOKConsole),
            "+---------------------+--------------------+\n"
            "| mse_first : monad_m | mse_last : monad_m |\n"
            "+---------------------+--------------------+\n"
            "| 1                   | 7                  |\n"
            "| 9                   | 20                 |\n"
            "+---------------------+--------------------+\n");
  // An empty result is a success without rows. A failed statement would return no rows as well,
  // but calculate records that failure itself.
  EXPECT_EQ(calculate({{kSONone, {{1, 10}}}, {kSODifference, {{1, 10}}}}), Rows());
  // Left to right, without precedence: (s1 UNION s2) INTERSECT s3.
  EXPECT_EQ(calculate({{kSONone, {{1, 3}}}, {kSOUnion, {{7, 9}}}, {kSOIntersect, {{2, 8}}}}),
            (Rows{{"2", "3"}, {"7", "8"}}));
  // Ranges may be written in any order; the rows come out ascending.
  EXPECT_EQ(calculate({{kSONone, {{4, 4}, {1, 2}}}}), (Rows{{"1", "2"}, {"4", "4"}}));

  // The chain is built by hand because calculate expects success. The outer element is the operand
  // written last, so the bad range 0-3 stands in the second operand, which shows that the check
  // goes beyond the first.
  StatementOutcome r = run(new MonadSetCalculationStatement(
      &env, new MonadSetChainElement(writtenSet({{0, 3}}), kSOUnion,
                                     new MonadSetChainElement(writtenSet({{1, 1}}), kSONone,
                                                              nullptr))));
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.errors, "Weeding failed with compiler error\n"
                      "All monads in a monad set must be positive (i.e., greater than or equal "
                      "to 1).\nThe offending mse was 0-3.\n");
}

TEST_F(MonadSetStatements, GetMonadsOfObjects) {
  StatementOutcome r = run(new GetMonadsStatement(&env, idList({10}), heap("Phrase")));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  // Object 10 has a gap at monad 3, so it fills two rows that repeat its id_d.
  EXPECT_EQ(printed(kOKConsole),
            "+--------------------+---------------------+--------------------+\n"
            "| object_id_d : id_d | mse_first : monad_m | mse_last : monad_m |\n"
            "+--------------------+---------------------+--------------------+\n"
            "| 10                 | 1                   | 2                  |\n"
            "| 10                 | 4                   | 4                  |\n"
            "+--------------------+---------------------+--------------------+\n");

  // By ascending id_d; an id_d of another type, or of no object, gives no row.
  r = run(new GetMonadsStatement(&env, idList({3, 10, 1, 99}), heap("word")));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  // Of the four id_ds, 10 belongs to a Phrase and 99 to no object. Both are passed over without an
  // error, and 1 comes before 3 although it was written later.
  EXPECT_EQ(resultRows(), (Rows{{"1", "1", "1"}, {"3", "3", "3"}}));

  r = run(new GetMonadsStatement(&env, idList({1}), heap("lexeme")));
  EXPECT_TRUE(r.db_ok);
  EXPECT_FALSE(r.compiler_ok);
  // The unknown object type gives just the stage's own line here, without a second line that names
  // the type.
  EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\n");
}

TEST_F(MonadSetStatements, InsertAndDeleteMonadsAreNotImplemented) {
  // The casts give both elements the type Statement*; from two different pointer types the loop's
  // list could not be deduced.
  for (Statement* statement :
       {static_cast<Statement*>(new InsertMonadsStatement(&env, writtenSet({{1, 5}}))),
        static_cast<Statement*>(new DeleteMonadsStatement(&env, writtenSet({{1, 5}})))}) {
    StatementOutcome r = run(statement);
    EXPECT_TRUE(r.db_ok);
    EXPECT_FALSE(r.compiler_ok);
    // The set 1-5 is valid, so the refusal is due to the statement kind alone, and it comes at
    // weeding, before anything is executed.
    EXPECT_EQ(r.stage, kStageWeed);
    EXPECT_EQ(r.errors, "Weeding failed with compiler error\nNot implemented yet.\n");
  }
}
