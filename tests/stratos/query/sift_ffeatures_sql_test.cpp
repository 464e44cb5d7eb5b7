// The database-side form of feature constraints: which parts of a constraint tree
// narrow the fetch, under AND, OR and NOT, as the exact pre-query text of the block;
// comparisons the database cannot answer as the evaluation does (computed features,
// regular expressions, FROM SET strings put in order, reference usages, empty
// lists) have no form; and which trees that text selects exactly. Also the
// database failures of the symbol stage.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "query_stages_testing.h"
#include "query_tree_builder.h"
#include "stratos/storage/strata_ffeatures.h"

using namespace qtb;

namespace {

// Goes to the end of the sequence, so for a query of two blocks it gives the second, the one whose
// constraints are tested. The last element must hold an object block.
ObjectBlock* lastBlock(Topograph& tree) {
  BlockString2* element = tree.getBlocks()->getBlockString()->getSequence();
  while (element->getRest() != nullptr) {
    element = element->getRest();
  }
  return element->getElement()->getBlockString0()->getBlock()->getObjectBlock();
}

// One constraint tree with the text it should give. An empty text means that the constraints do
// not narrow the fetch at all. The tree is a function so that it is built when its case runs.
struct FormCase {
  const char* constraints;
  std::function<Topograph*()> tree;
  std::string prequery;
  // Whether that text selects exactly the objects that satisfy the constraints.
  bool exact;
};

Topograph* one(const std::string& type, FFeatures* constraints) {
  return topograph(blocks(sequence({Obj(type).where(constraints)})));
}

FFactor* is(const std::string& feature, int32_t value) {
  return factor(compare(feature, kEqual, value));
}

}  // namespace

typedef StagesDatabase DatabaseForm;

// The text may select too many objects, since the evaluation sorts them out later, but not too
// few, since an object that is not fetched is lost. Each part without a database form must
// therefore be dropped in a way that widens the selection, and whether that is possible depends on
// the AND, OR and NOT around it.
TEST_F(DatabaseForm, PrequeryConstraintsKeepASupersetOfTheMatches) {
  const std::vector<FormCase> cases = {
      {"a = 1 OR b = 2 AND NOT c = 3",
       [] {
         // All three comparisons are in the text, yet the result is not reported as exact: a tree
         // with a NOT does not count as such, as the next case shows too.
         return one("clause", anyOf({allOf({is("a", 1)}), allOf({is("b", 2), notOf(is("c", 3))})}));
       },
       "OS.stf_a = 1 OR OS.stf_b = 2 AND NOT (OS.stf_c = 3)", false},
      {"NOT (c = 3)",
       [] {
         // One pair of parentheses comes from the NOT and one from the bracket.
         return one("clause", anyOf({allOf({notOf(bracket(where(compare("c", kEqual, 3))))})}));
       },
       "NOT ((OS.stf_c = 3))", false},
      {"a = 1 OR first_monad = 2: an alternative the database cannot test",
       [] {
         // Keeping only a = 1 would lose an object with a = 5 and first_monad = 2, which satisfies
         // the constraint, so the whole OR is given up.
         return one("clause", anyOf({allOf({is("a", 1)}), allOf({is("first_monad", 2)})}));
       },
       "", false},
      {"a = 1 AND first_monad = 2: the other conjuncts still narrow",
       [] {
         // Leaving out a conjunct can only let more objects through, so the other one may stay.
         return one("clause", anyOf({allOf({is("a", 1), is("first_monad", 2)})}));
       },
       "OS.stf_a = 1", false},
      {"NOT (a = 1 AND first_monad = 2)",
       [] {
         // Under NOT the roles change: keeping NOT (a = 1) would lose an object with a = 1 and
         // first_monad = 3, which satisfies the constraint.
         return one(
             "clause",
             anyOf({allOf({notOf(bracket(anyOf({allOf({is("a", 1), is("first_monad", 2)})})))})}));
       },
       "", false},
      {"NOT (a = 1 OR first_monad = 2)",
       [] {
         // This equals NOT a = 1 AND NOT first_monad = 2, so the second half can be dropped like
         // any conjunct.
         return one("clause", anyOf({allOf({notOf(bracket(anyOf(
                                  {allOf({is("a", 1)}), allOf({is("first_monad", 2)})})))})}));
       },
       "NOT ((OS.stf_a = 1))", false},
      {"lemma < \"m\": FROM SET ids are not in the strings' order",
       [] { return one("clause", where(compare("lemma", kLessThan, "m"))); }, "", false},
      {"lemma >= \"m\" AND a = 1",
       [] {
         // The ordering of the FROM SET string is left to the evaluation, while the conjunct on a
         // still narrows.
         return one(
             "clause",
             anyOf({allOf({factor(compare("lemma", kGreaterThanOrEqual, "m")), is("a", 1)})}));
       },
       "OS.stf_a = 1", false},
      {"surface ~ \"x\" AND frequency IN (1, 2)",
       [] {
         // The regular expression is left out, so the fetch brings words that fail it and the text
         // cannot be exact. The two spaces after IN belong to the expected text.
         return one("word", anyOf({allOf({factor(compare("surface", kTilde, "x")),
                                          factor(inIntegers("frequency", {1, 2}))})}));
       },
       "OS.stf_frequency IN  (1,2)", false},
      {"pos IN (noun, verb) AND self IN (5, 7)",
       [] {
         // self is read from the object id column, not from a feature column, and the constants
         // appear as their numbers.
         return one("word", anyOf({allOf({factor(inConstants("pos", {"noun", "verb"})),
                                          factor(inIntegers("self", {5, 7}))})}));
       },
       "OS.stf_pos IN  (1,2) AND OS.object_id_d IN  (5,7)", false},
      {"counts HAS 3 AND surface = \"O'Neil\"",
       [] {
         // A stored list has a space on both sides of each number, so '% 3 %' finds 3 in " 3 7 "
         // but not in " 13 ". The quote in the name is doubled, as SQL requires inside a string.
         return one("word", anyOf({allOf({factor(compare("counts", kHas, 3)),
                                          factor(compare("surface", kEqual, "O'Neil"))})}));
       },
       "OS.stf_counts LIKE '% 3 %' AND OS.stf_surface = 'O''Neil'", false},
      {"counts = () AND tags = (noun) AND frequency <= 4",
       [] {
         // Equality with a list is left out, whether the list is empty or not; the comparison of a
         // number remains.
         return one("word", anyOf({allOf({factor(inIntegers("counts", {}, kEqual)),
                                          factor(inConstants("tags", {"noun"}, kEqual)),
                                          factor(compare("frequency", kLessThanOrEqual, 4))})}));
       },
       "OS.stf_frequency <= 4", false},
      {"[word AS w] [word frequency = w.frequency AND surface <> \"x\"]",
       [] {
         // What w.frequency stands for depends on the match of the first block, so it cannot be
         // part of a text fixed before the fetch.
         return topograph(blocks(
             sequence({Obj("word").ref("w"),
                       Obj("word").where(anyOf(
                           {allOf({factor(compareReference("frequency", kEqual, "w", "frequency")),
                                   factor(compare("surface", kNotEqual, "x"))})}))})));
       },
       "OS.stf_surface <> 'x'", false},
      {"a = 1 AND (b < 2 OR gender = feminine) AND parent <> 0: numbers alone",
       [] {
         // Each comparison here is between plain numbers, with feminine as 2, and there is no NOT,
         // so nothing is left for the evaluation to reject. The bracket must reach the text, or
         // AND would bind before OR.
         return one("clause",
                    anyOf({allOf({is("a", 1),
                                  bracket(anyOf({allOf({factor(compare("b", kLessThan, 2))}),
                                                 allOf({factor(compareConstant(
                                                     "gender", kEqual, "feminine"))})})),
                                  factor(compare("parent", kNotEqual, 0))})}));
       },
       "OS.stf_a = 1 AND (OS.stf_b < 2 OR OS.stf_gender = 2) AND OS.stf_parent <> 0", true},
      {"pos IN (noun, verb) AND frequency IN (1, 2)",
       [] {
         // Lists of numbers and of constants keep the text exact as well, when no other part of
         // the tree spoils it.
         return one("word", anyOf({allOf({factor(inConstants("pos", {"noun", "verb"})),
                                          factor(inIntegers("frequency", {1, 2}))})}));
       },
       "OS.stf_pos IN  (1,2) AND OS.stf_frequency IN  (1,2)", true},
  };
  for (const FormCase& c : cases) {
    std::unique_ptr<Topograph> tree(c.tree());
    // Stops at a failed compilation, because the block read below has its text only after a
    // successful one.
    ASSERT_EQ(compile(*tree), "passed") << c.constraints;
    EXPECT_EQ(lastBlock(*tree)->getPrequeryConstraints(), c.prequery) << c.constraints;
    EXPECT_EQ(lastBlock(*tree)->getFeatureConstraints()->isExactInDatabaseForm(), c.exact)
        << c.constraints;
  }
}

TEST_F(DatabaseForm, TheFormIsMadeOnceAndRecordsHowEachComparisonWasConverted) {
  // a = 1 AND NOT (b = 2 OR first_monad = 3)
  std::unique_ptr<Topograph> tree(
      one("clause",
          anyOf({allOf({is("a", 1), notOf(bracket(anyOf({allOf({is("b", 2)}),
                                                         allOf({is("first_monad", 3)})})))})})));
  ASSERT_EQ(compile(*tree), "passed");
  ObjectBlock* block = lastBlock(*tree);
  StrataFFeatures* form = block->getStrataFFeatures(&db);
  ASSERT_NE(form, nullptr);
  // Asking again must return the same form, not build a second one.
  EXPECT_EQ(block->getStrataFFeatures(&db), form);
  // first_monad = 3 is gone from inside the NOT, which is allowed because it was an alternative of
  // an OR there.
  EXPECT_EQ(form->getConstraints(&db), "OS.stf_a = 1 AND NOT ((OS.stf_b = 2))");
  std::vector<std::string> converted;
  for (FeatureComparison* comparison : block->getFeatureConstraints()->getComparisons()) {
    // The polarity says something only about a converted comparison, so conversion is checked
    // first. a = 1 stands outside the NOT and is positive; b = 2 stands under it and is negated.
    converted.push_back(!comparison->getConvertedToDatabaseForm() ? "none"
                        : comparison->getConvertedPolarity()      ? "positive"
                                                                  : "negated");
  }
  EXPECT_EQ(converted, (std::vector<std::string>{"positive", "negated", "none"}));

  // A block that may not be pre-queried has neither form nor text.
  block->setMayBePrequeried(false);
  // The form made above must no longer be handed out once pre-querying is off.
  EXPECT_EQ(block->getStrataFFeatures(&db), nullptr);
  // Compilation has already stored a text, so it has to be made again to take the new setting into
  // account. Having nothing to write counts as success.
  ASSERT_TRUE(block->makeConstraintText(&db));
  EXPECT_EQ(block->getPrequeryConstraints(), "");
}

namespace {

// Answers the catalogue questions that the test chooses with a database failure, and
// claims the feature "a b" (no name a column can carry) exists as an integer.
class FailingCatalogueDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  // The chosen operation returns false before the real catalogue is asked, so the result arguments
  // stay as the caller set them. The other overrides work the same way.
  bool objectTypeExists(const std::string& name, bool& result, id_d& id,
                        eObjectRangeType& range_type, eMonadUniqueness& uniqueness) override {
    return fail != "objectTypeExists" &&
           SQLite3StrataDB::objectTypeExists(name, result, id, range_type, uniqueness);
  }
  bool getLargestObjectLength(const std::string& name, eObjectRangeType range_type,
                              int32_t& length) override {
    return fail != "getLargestObjectLength" &&
           SQLite3StrataDB::getLargestObjectLength(name, range_type, length);
  }
  bool featureExists(const std::string& name, id_d type, bool& result, FEATURE_TYPE& code,
                     std::string& default_value, bool& computed) override {
    // Answered in full here, before the check of fail, so the symbol checks accept the name and
    // the trouble starts only when it has to become a column.
    if (name == "a b") {
      result = true;
      code = kFeatureKindInteger;
      default_value = "0";
      computed = false;
      return true;
    }
    return fail != "featureExists" &&
           SQLite3StrataDB::featureExists(name, type, result, code, default_value, computed);
  }
  bool enumExists(id_d id, bool& result, std::string& name) override {
    return fail != "enumExists" && SQLite3StrataDB::enumExists(id, result, name);
  }
  bool enumConstExists(const std::string& name, id_d id, bool& result, int32_t& value,
                       bool& is_default) override {
    return fail != "enumConstExists" &&
           SQLite3StrataDB::enumConstExists(name, id, result, value, is_default);
  }

  // Name of the method that is to fail; empty while the fixture sets up its database, so that
  // setup works normally.
  std::string fail;
};

}  // namespace

// The same fixture as above, but its db is the failing catalogue, so a test can set db.fail.
typedef StagesDatabaseOf<FailingCatalogueDB> FailingCatalogue;

TEST_F(FailingCatalogue, DatabaseFailuresEndTheSymbolStageWithTheirTexts) {
  struct FailureCase {
    std::string operation;
    std::function<Topograph*()> tree;
    std::string outcome;
  };
  // Starts each expected outcome. Where a case adds nothing to it, the failure is reported without
  // a line of its own.
  const std::string failed = "symbol failed with a database error:\n";
  // The operation that fails does not settle the text: a failing enumConstExists names the
  // constant for an IN list but adds nothing for a single comparison, so both forms are listed.
  const std::vector<FailureCase> cases = {
      {"objectTypeExists", [] { return topograph(blocks(sequence({Obj("word")}))); },
       failed + "DB error checking existence of object type name 'word'.\n"},
      {"getLargestObjectLength", [] { return topograph(blocks(sequence({Obj("word")}))); },
       failed + "Could not get largest object length for object type name 'word' .\n"},
      {"featureExists", [] { return one("word", where(compare("frequency", kEqual, 1))); }, failed},
      {"featureExists", [] { return topograph(blocks(sequence({Obj("phrase").in("span")}))); },
       failed},
      {"enumExists", [] { return one("word", where(inConstants("pos", {"noun"}))); },
       failed + "DB error getting existence of enumeration on feature pos.\n"},
      {"enumConstExists", [] { return one("word", where(inConstants("pos", {"noun"}))); },
       failed + "DB error verifying existence of enum const 'noun' in enum 'part_of_speech' on "
                "feature 'pos'.\n"},
      {"enumConstExists", [] { return one("word", where(compareConstant("pos", kEqual, "noun"))); },
       failed},
      {"", [] { return one("word", where(compare("a b", kEqual, 1))); },
       failed + "Database error while calculating pre-query string.\n"},
  };
  for (const FailureCase& c : cases) {
    // Chosen anew for each case before compiling. The empty name in the last one turns the
    // failures off, so its error comes from the pre-query text alone.
    db.fail = c.operation;
    std::unique_ptr<Topograph> tree(c.tree());
    EXPECT_EQ(compile(*tree), c.outcome) << c.operation;
  }
}
