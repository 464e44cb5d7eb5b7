// CREATE SEGMENT run through the pipeline's stages on a temporary database: the
// segment is a stored monad set of one range, and unlike CREATE MONAD SET it
// refuses a name in use.
#include "sift_segment_statements.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "clause_testing.h"
#include "sift_monads_statements.h"
#include "statement_testing.h"

namespace {

class SegmentStatements : public StatementDatabase {
 protected:
  // The range is passed on unchecked, so a test can hand in an invalid one such as 10-5 and see
  // which stage refuses it.
  StatementOutcome createSegment(const std::string& name, monad_m first, monad_m last) {
    return run(new CreateSegmentStatement(&env, heap(name),
                                          new SiftMonadSetElement(first, last, nullptr, true)));
  }
};

}  // namespace

TEST_F(SegmentStatements, CreateSegment) {
  StatementOutcome r = createSegment("book", 1, 100);
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  // Success leaves no result to inspect, so the stored range has to be read back with a second
  // statement.
  EXPECT_EQ(env.m_pStatement->getResult(), nullptr);
  r = run(new GetMonadSetsStatement(&env, stringList({"book"}), false));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  EXPECT_EQ(resultRows(), (Rows{{"book", "1", "100"}}));

  // The range 200-300 is valid and doesn't overlap 1-100, which leaves the name as the only ground
  // for refusal. It counts as a compiler error, so db_ok stays true.
  r = createSegment("book", 200, 300);
  EXPECT_TRUE(r.db_ok);
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.stage, kStageSymbol);
  EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\n"
                      "monad set with name 'book' exists already.\nCannot create.\n");

  // The monad sets' names are the segments' names.
  ASSERT_TRUE(db.createMonadSet("chapter", SetOfMonads(5, 6)));
  // This set was stored directly through the database, not by CREATE SEGMENT, and still blocks the
  // name.
  r = createSegment("chapter", 1, 2);
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\n"
                      "monad set with name 'chapter' exists already.\nCannot create.\n");
}

// Each case breaks one rule only: 10-5 has positive ends in the wrong order, while 0-5 is in order
// but starts below 1.
TEST_F(SegmentStatements, TheRangeMustBePositiveAndMonotonic) {
  const struct {
    monad_m first;
    monad_m last;
    const char* errors;
  } cases[] = {
      {10, 5,
       "Weeding failed with compiler error\n"
       "Range in monad set must be monotonic (i.e., in 'A - B',\n"
       "B must be greater than or equal to A).\n"
       "The offending mse was 10-5.\n"},
      {0, 5,
       "Weeding failed with compiler error\n"
       "All monads in a monad set must be positive (i.e., greater than or equal to 1).\n"
       "The offending mse was 0-5.\n"},
  };
  for (const auto& c : cases) {
    StatementOutcome r = createSegment("part", c.first, c.last);
    EXPECT_FALSE(r.compiler_ok);
    EXPECT_EQ(r.errors, c.errors);
  }
  // Weeding must stop a statement before it stores anything, so no monad set at all may exist
  // after both refusals.
  std::list<std::string> names;
  ASSERT_TRUE(db.selectMonadSets(names));
  EXPECT_TRUE(names.empty());
}
