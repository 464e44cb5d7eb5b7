// The type stage: which features may be compared with what, by which operator, each
// refusal with its exact text (also the comparisons the evaluation could not answer,
// which the stage refuses); relation clauses on sets of monads; the implicit
// optional gaps it inserts and the requested features it numbers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "query_stages_testing.h"
#include "query_tree_builder.h"
#include "sift_object.h"

using namespace qtb;

namespace {

// One row of the comparison table. The comparison is a function and not a pointer, so nothing is
// built until the row is run and each run gets its own object to hand to a tree.
struct TypeCase {
  // This is a label for the failure output, but its first word is also used: everything before the
  // first space becomes the type of the second object block. A new row must therefore start with
  // "word", "clause" or another type that exists in the test database.
  const char* query;
  std::function<FeatureComparison*()> comparison;
  // The full text expected from compile(): "passed", or the failure heading followed by the exact
  // message, line breaks included.
  std::string outcome;
};

// [word AS w] [type comparison], where the comparison may read w.
Topograph* afterW(const std::string& type, FeatureComparison* comparison) {
  // The block that declares w comes first, because a comparison in the second block may refer to
  // it. Rows that do not use w get the same surroundings, so the outcomes differ by type and
  // comparison alone.
  return topograph(blocks(sequence({Obj("word").ref("w"), Obj(type).where(where(comparison))})));
}

// The heading that compile() puts before the messages when this stage refuses a query. It is part
// of each expected text, so a query that fails at a different stage does not pass for a type
// error.
const std::string kTypeFailed = "type failed:\n";

// What the elements of a sequence are: a type name, "gap?" for an implicit optional
// gap (node number 0, not retrieved, no mark), "gap", ".." or "(...)".
std::vector<std::string> shape(BlockString2* element) {
  // Follows the chain of one sequence and does not go into what the elements hold; inner sequences
  // are passed to this function separately.
  std::vector<std::string> seen;
  for (; element != nullptr; element = element->getRest()) {
    // An element in parentheses has no block of its own, so a null here means "(...)". This test
    // has to come before the others, which all ask the block for its kind.
    const Block* block = element->getElement()->getBlockString0()->getBlock();
    if (block == nullptr) {
      seen.push_back("(...)");
    } else if (block->getKind() == kOptGapBlock) {
      const OptGapBlock* gap = block->getOptGapBlock();
      // All four signs must agree for a gap to count as inserted. A gap that the query wrote fails
      // at least one of them and shows as "written gap?", so a test can tell an inserted gap from
      // one that was there before.
      const bool implicit = element->getNodeNumber() == 0 && gap->getRetrieval() == kNoRetrieve &&
                            gap->getMark().empty() && gap->getInnerBlocks() == nullptr;
      seen.push_back(implicit ? "gap?" : "written gap?");
    } else if (block->getKind() == kGapBlock) {
      seen.push_back("gap");
    } else if (block->getKind() == kPowerBlock) {
      seen.push_back("..");
    } else {
      // Any kind not handled above is read as an object block, so a new kind of block would need
      // its own branch before this one.
      seen.push_back(block->getObjectBlock()->getObjectTypeName());
    }
  }
  return seen;
}

typedef std::vector<std::string> Shape;

// Reads the first alternative of a tree of blocks, so it suits the trees below, which each have a
// single sequence at the top. The stage may have added elements to the chain, so positions must be
// counted after compiling.
BlockString2* topSequence(Topograph& tree) {
  return tree.getBlocks()->getBlockString()->getSequence();
}

// Holds for an element that is an object block outside parentheses. For a gap or a parenthesised
// element the path is different, as the longer chains of calls further down show.
ObjectBlock* blockOf(BlockString2* element) {
  return element->getElement()->getBlockString0()->getBlock()->getObjectBlock();
}

}  // namespace

// The alias gives the tests in this file their own suite name while they use the shared fixture
// with its database and compile().
typedef StagesDatabase TypeStage;

// The rows go by what stands on the right: integers, constants, strings, lists, then features of
// w. In the last group the types must match closely. Two enumerations are not enough: gender and
// w.pos differ, so = is refused. An integer feature cannot be looked up in w.lemmas either,
// although the literal list (3, 7) may be compared with lemmas.
TEST_F(TypeStage, ComparisonsGiveTheirExactTexts) {
  // The operators follow one pattern: HAS wants a list on the left and a single value on the
  // right, IN wants the reverse, and = compares like with like, including whole lists. Thus counts
  // HAS 3 passes, but counts = 3 and frequency HAS 3 are refused. The empty list passes against
  // tags although it is built as a list of integers, because it has no element whose type could
  // clash; with one integer in it, the same comparison is refused.
  const std::vector<TypeCase> cases = {
      // Integers.
      {"word frequency = 3", [] { return compare("frequency", kEqual, 3); }, "passed"},
      {"word self = 3", [] { return compare("self", kEqual, 3); }, "passed"},
      {"word first_monad(monads) >= 3",
       [] { return compare("first_monad(monads)", kGreaterThanOrEqual, 3); }, "passed"},
      {"word surface = 3", [] { return compare("surface", kEqual, 3); },
       kTypeFailed +
           "The feature surface is being compared with an integer.  The feature is neither an "
           "integer nor an id_d.\n"},
      {"word counts HAS 3", [] { return compare("counts", kHas, 3); }, "passed"},
      {"word lemmas HAS 3", [] { return compare("lemmas", kHas, 3); }, "passed"},
      {"word counts = 3", [] { return compare("counts", kEqual, 3); },
       kTypeFailed +
           "The list feature counts is being compared with an integer, but the comparison "
           "operator is not HAS, as it should be.\n"},
      {"word tags HAS 3", [] { return compare("tags", kHas, 3); },
       kTypeFailed +
           "The list feature tags is being compared with a integer using the HAS operator, but "
           "the list is neither a list of integers, nor a list of id_ds.\n"},
      {"word frequency HAS 3 (HAS needs a list)", [] { return compare("frequency", kHas, 3); },
       kTypeFailed +
           "The feature frequency is being compared\nusing HAS and an integer.\nThe feature is "
           "not a list.\nThe HAS operator is only for comparing lists with atomic values.\n"},
      {"clause span = 3 (a set of monads is no number)", [] { return compare("span", kEqual, 3); },
       kTypeFailed +
           "The set-of-monads feature span is being compared with an integer.\nCannot compare a "
           "set of monads with an integer.\n"},
      {"clause span <= 3", [] { return compare("span", kLessThanOrEqual, 3); },
       kTypeFailed +
           "The set-of-monads feature span is being compared with an integer.\nCannot compare a "
           "set of monads with an integer.\n"},
      {"clause span HAS 3", [] { return compare("span", kHas, 3); },
       kTypeFailed +
           "The computed feature span is being compared with a integer,\nbut the comparison "
           "operator is not one of: =, <>, <, <=, >, >=.\n"},
      // Enumeration constants.
      {"word tags HAS noun", [] { return compareConstant("tags", kHas, "noun"); }, "passed"},
      {"word pos <> noun", [] { return compareConstant("pos", kNotEqual, "noun"); }, "passed"},
      {"word tags = noun", [] { return compareConstant("tags", kEqual, "noun"); },
       kTypeFailed +
           "The list feature tags is being compared with an enumeration constant, but the "
           "comparison operator is not HAS, as it should be.\n"},
      {"word pos HAS noun", [] { return compareConstant("pos", kHas, "noun"); },
       kTypeFailed +
           "The feature pos is being compared\nusing HAS and an enumeration constant.\nThe "
           "feature is not a list.\nThe HAS operator is only for comparing lists with atomic "
           "values.\n"},
      // Strings.
      {"word surface ~ \"^v\"", [] { return compare("surface", kTilde, "^v"); }, "passed"},
      {"clause lemma < \"m\" (FROM SET)", [] { return compare("lemma", kLessThan, "m"); },
       "passed"},
      {"word counts ~ \"3\"", [] { return compare("counts", kTilde, "3"); },
       kTypeFailed +
           "The feature counts is being compared with a string.  The feature is not a string.\n"},
      {"word surface HAS \"v\"", [] { return compare("surface", kHas, "v"); },
       kTypeFailed +
           "The feature surface is being compared\nusing HAS and a string.\nThe feature is not a "
           "list.\nThe HAS operator is only for comparing lists with atomic values.\n"},
      // Lists.
      {"word frequency IN (1, 2)",
       [] {
         // With no operator given the helper builds an IN comparison. The feature is a single
         // integer and the list holds integers, which is the plain permitted case.
         return inIntegers("frequency", {1, 2});
       },
       "passed"},
      {"word lemmas = (3, 7)",
       [] {
         // Passing kEqual compares the whole list with the whole list. Integer literals are
         // accepted for lemmas here, just as the single 3 was accepted with HAS.
         return inIntegers("lemmas", {3, 7}, kEqual);
       },
       "passed"},
      {"word tags = ()", [] { return inIntegers("tags", {}, kEqual); }, "passed"},
      {"word tags = (1)", [] { return inIntegers("tags", {1}, kEqual); },
       kTypeFailed +
           "The feature tags is being compared with a list of integers.  The feature is neither of "
           "type INTEGER, nor of type ID_D, or of type LIST OF INTEGER, nor of type LIST OF "
           "ID_D.\n"},
      {"word lemmas IN (3, 7)",
       [] {
         // The same feature and the same numbers as the row above that passes, but with IN. A list
         // cannot be a member of another list, so the operator alone decides the refusal.
         return inIntegers("lemmas", {3, 7});
       },
       kTypeFailed +
           "The feature lemmas is being compared with a list of integers.  The feature is neither "
           "of type INTEGER, nor of type ID_D, or of type LIST OF INTEGER, nor of type LIST OF "
           "ID_D.\n"},
      {"clause span IN (1, 2)",
       [] {
         // Two messages are expected in a fixed order: the one about sets of monads comes first,
         // and the general one about lists of integers follows, because the stage goes on to the
         // general check after the special one. Stopping at the first message would break this
         // row.
         return inIntegers("span", {1, 2});
       },
       kTypeFailed +
           "The set-of-monads feature span is being compared with a list of integer, using "
           "IN.\nCannot compare a set of monads with a list of integer.\nThe feature span is being "
           "compared with a list of integers.  The feature is neither of type INTEGER, nor of type "
           "ID_D, or of type LIST OF INTEGER, nor of type LIST OF ID_D.\n"},
      {"word pos IN (noun, verb)",
       [] {
         // The feature pos holds one constant, so it can be looked up in a list of constants.
         // Using = with such a list is refused in a later row, since pos is not a list itself.
         return inConstants("pos", {"noun", "verb"});
       },
       "passed"},
      {"word tags = (noun, verb)",
       [] {
         // The counterpart of the row above: tags is a list of constants, so = is allowed and IN
         // is not. Together with the two refusals that follow, the four rows cover both operators
         // on both kinds of feature.
         return inConstants("tags", {"noun", "verb"}, kEqual);
       },
       "passed"},
      {"word tags IN (noun) (IN looks up one constant)",
       [] { return inConstants("tags", {"noun"}); },
       kTypeFailed +
           "The feature tags is being compared with a list of enumeration constants using IN, but "
           "the feature is not an enumeration.\n"},
      {"word pos = (noun) (= compares whole lists)",
       [] { return inConstants("pos", {"noun"}, kEqual); },
       kTypeFailed +
           "The feature pos is being compared with a list of enumeration constants using =, but "
           "the feature is not a list of enumeration constants.\n"},
      // Object reference usages.
      {"word frequency < w.frequency",
       [] { return compareReference("frequency", kLessThan, "w", "frequency"); }, "passed"},
      {"word surface = w.surface",
       [] { return compareReference("surface", kEqual, "w", "surface"); }, "passed"},
      {"word frequency = w.surface",
       [] { return compareReference("frequency", kEqual, "w", "surface"); },
       kTypeFailed +
           "The feature frequency is being compared with an object reference usage whose feature "
           "is of a different type.\n"},
      {"clause gender = w.pos (another enumeration)",
       [] { return compareReference("gender", kEqual, "w", "pos"); },
       kTypeFailed +
           "The feature gender is being compared with an object reference usage whose feature is "
           "of a different type.\n"},
      {"word counts = w.counts", [] { return compareReference("counts", kEqual, "w", "counts"); },
       "passed"},
      {"word counts <> w.counts",
       [] { return compareReference("counts", kNotEqual, "w", "counts"); },
       kTypeFailed +
           "The feature counts is being compared with an object reference usage. Both are lists, "
           "so you must use either IN, HAS, or = as the comparison operator.\n"},
      {"clause span = w.frequency",
       [] { return compareReference("span", kEqual, "w", "frequency"); },
       kTypeFailed +
           "The set-of-monads feature span is being compared with\nan object reference whose type "
           "is INTEGER.\nCannot compare a set of monads with an integer.\nThe feature span is "
           "being "
           "compared with an object reference usage whose feature is of a different type.\n"},
      {"word counts HAS w.frequency",
       [] { return compareReference("counts", kHas, "w", "frequency"); }, "passed"},
      {"word tags HAS w.pos", [] { return compareReference("tags", kHas, "w", "pos"); }, "passed"},
      {"word counts HAS w.surface", [] { return compareReference("counts", kHas, "w", "surface"); },
       kTypeFailed +
           "The feature counts is being compared\nusing HAS and an object reference usage. The "
           "feature is a list of integer, but\nthe object reference usage is not an integer.\n"},
      {"word tags HAS w.frequency", [] { return compareReference("tags", kHas, "w", "frequency"); },
       kTypeFailed +
           "The feature tags is being compared\nusing HAS and an object reference usage. The "
           "feature is a list of enum\nconstants, but the object reference usage is not an "
           "enum.\n"},
      {"word frequency HAS w.frequency",
       [] { return compareReference("frequency", kHas, "w", "frequency"); },
       kTypeFailed +
           "The feature frequency is being compared\nusing HAS and an object reference "
           "usage.\nThe feature is not a list.\nThe HAS operator is only for comparing lists with "
           "atomic values.\n"},
      {"word frequency IN w.counts",
       [] { return compareReference("frequency", kIn, "w", "counts"); }, "passed"},
      {"word pos IN w.tags", [] { return compareReference("pos", kIn, "w", "tags"); }, "passed"},
      {"word frequency IN w.lemmas",
       [] { return compareReference("frequency", kIn, "w", "lemmas"); },
       kTypeFailed +
           "The feature frequency is being compared\nusing IN and an object reference usage. The "
           "feature is an integer, but\nthe object reference usage is not a list of integer.\n"},
      {"clause gender IN w.tags", [] { return compareReference("gender", kIn, "w", "tags"); },
       kTypeFailed +
           "The feature gender is being compared\nusing IN and an object reference usage. The "
           "feature is an enum,\n but the object reference usage is not the same enum.\n"},
      {"word counts IN w.counts", [] { return compareReference("counts", kIn, "w", "counts"); },
       kTypeFailed +
           "The feature counts is being compared\nusing IN and an object reference usage.\nThe "
           "object reference usage is a list, but so is the feature.\nThe IN operator is only for "
           "comparing atomic values with lists.\n"},
      {"clause span IN w.counts (a set of monads is never in a list)",
       [] { return compareReference("span", kIn, "w", "counts"); },
       kTypeFailed +
           "The feature span is being compared\nusing IN and an object reference usage. The "
           "feature is neither an integer, an id_d nor an enum,\nso it cannot be looked up in a "
           "list.\n"},
  };
  // Failures are expectations and not assertions, so one wrong row does not hide the rows behind
  // it, and the label names the row that failed.
  for (const TypeCase& c : cases) {
    const std::string query = c.query;
    // Takes the text up to the first space, so "clause span = 3" gives "clause".
    const std::string type = query.substr(0, query.find(' '));
    // Each row needs a new tree, since compiling changes it: gaps are inserted and nodes are
    // filled in. The tree takes over the comparison that the row's function has just made.
    std::unique_ptr<Topograph> tree(afterW(type, c.comparison()));
    EXPECT_EQ(compile(*tree), c.outcome) << c.query;
  }
}

// The name in a relation clause must be a feature of the object type and must hold a set of
// monads. The first query fails on the second condition alone: frequency exists on word, but it is
// an integer.
TEST_F(TypeStage, ARelationClauseNamesASetOfMonads) {
  std::unique_ptr<Topograph> integer(topograph(blocks(sequence({Obj("word").in("frequency")}))));
  EXPECT_EQ(compile(*integer),
            kTypeFailed +
                "Although the feature frequency exists\non the object type of the object block "
                "with a monad set relation clause,\nit is not of the type SET OF MONADS and "
                "therefore cannot be used in the\nmonad set relation clause.\n");
  // Here the type has a fitting feature. It is written "Span" and still found, because the clause
  // keeps its set name in lower case, and the overlap operation is accepted as well.
  std::unique_ptr<Topograph> span(
      topograph(blocks(sequence({Obj("clause").in("Span", kOverlap)}))));
  EXPECT_EQ(compile(*span), "passed");
}

// A sequence without written gaps gets one optional gap between each pair of neighbours, so three
// blocks give five elements. The stage leaves a pair alone when the query already says what stands
// between them.
TEST_F(TypeStage, InsertsImplicitGapsWhereTheContextHasGaps) {
  struct GapCase {
    const char* query;
    // A function for the same reason as in the table above: the tree is built when its row is run,
    // and compiling then alters it.
    std::function<Topograph*()> tree;
    // The expected sequence after the stage, with inserted and written gaps under different names.
    Shape top;
  };
  const std::vector<GapCase> cases = {
      {"[word] [word] [phrase]",
       [] {
         // Two pairs of neighbours, so two gaps are inserted and none is added before the first
         // block or after the last.
         return topograph(blocks(sequence({Obj("word"), Obj("word"), Obj("phrase")})));
       },
       {"word", "gap?", "word", "gap?", "phrase"}},
      {"[word] ! [word] [phrase]",
       [] {
         // The adjacency mark belongs to the element before it and affects just the pair it stands
         // in. The first two words stay side by side, while the second word and the phrase get
         // their gap as usual.
         return topograph(
             blocks(sequence({Elem(Obj("word")).adjacent(), Obj("word"), Obj("phrase")})));
       },
       {"word", "word", "gap?", "phrase"}},
      {"[word] gap [word] .. [word] gap? [word]",
       [] {
         // Each kind of separator appears once: a gap, a power block and a written optional gap.
         // None of them gets an inserted gap on either side, so the seven elements stay seven and
         // the optional one still shows as written.
         return topograph(blocks(sequence(
             {Obj("word"), Gap(), Obj("word"), Pow(), Obj("word"), Gap(true), Obj("word")})));
       },
       {"word", "gap", "word", "..", "word", "written gap?", "word"}},
      {"([word]) [word]",
       [] {
         // Parentheses count as a neighbour like any block, so a gap is inserted between them and
         // the following word. The lone word inside has no neighbour and needs none.
         return topograph(
             blocks(sequence({Elem(alternatives({sequence({Obj("word")})})), Obj("word")})));
       },
       {"(...)", "gap?", "word"}},
  };
  for (const GapCase& c : cases) {
    std::unique_ptr<Topograph> tree(c.tree());
    // An assertion, because the shape of a tree that the stage refused says nothing about the rule
    // being tested.
    ASSERT_EQ(compile(*tree), "passed") << c.query;
    EXPECT_EQ(shape(topSequence(*tree)), c.top) << c.query;
  }
}

// Whether gaps are inserted depends on the innermost object or gap block around a sequence. A pair
// of words gets one inside phrase, but not inside word or inside a gap. Parentheses are no such
// boundary, so the pair in them follows the rule of the level outside.
TEST_F(TypeStage, ContextsWithoutGapsGetNoImplicitGaps) {
  // [phrase [word] [word]] [word [word] [word]] gap [[word] [word]] ([word] [word])
  auto pair = [] { return blocks(sequence({Obj("word"), Obj("word")})); };
  // The pair is built anew for each holder, because each inner tree belongs to the block that
  // holds it and cannot be shared.
  std::unique_ptr<Topograph> tree(topograph(
      blocks(sequence({Obj("phrase").inner(pair()), Obj("word").inner(pair()), Gap().inner(pair()),
                       Elem(alternatives({sequence({Obj("word"), Obj("word")})}))}))));
  ASSERT_EQ(compile(*tree), "passed");
  BlockString2* element = topSequence(*tree);
  // At the top level just one place qualifies, between phrase and word. The written gap already
  // separates word from the parentheses, so nothing is added there.
  EXPECT_EQ(shape(element), (Shape{"phrase", "gap?", "word", "gap", "(...)"}));
  // phrase has multiple-range objects; a word is a single range.
  EXPECT_EQ(shape(blockOf(element)->getInnerBlocks()->getBlockString()->getSequence()),
            (Shape{"word", "gap?", "word"}));
  // Two steps are needed to get from phrase to word, since the inserted gap now lies between them.
  // In the tree as it was built, one step would have been enough.
  element = element->getRest()->getRest();
  EXPECT_EQ(shape(blockOf(element)->getInnerBlocks()->getBlockString()->getSequence()),
            (Shape{"word", "word"}));
  // Moves from word to the written gap; nothing was inserted between these two, so a single step
  // is right here.
  element = element->getRest();
  // The inner blocks of a gap are reached through the gap block itself, which is why blockOf() is
  // not used. The pair stays without a gap.
  EXPECT_EQ(shape(element->getElement()
                      ->getBlockString0()
                      ->getBlock()
                      ->getGapBlock()
                      ->getInnerBlocks()
                      ->getBlockString()
                      ->getSequence()),
            (Shape{"word", "word"}));
  // Brackets at the top level keep the context of the top level.
  EXPECT_EQ(
      shape(element->getRest()->getElement()->getBlockString0()->getBracketed()->getSequence()),
      (Shape{"word", "gap?", "word"}));
}

// A requested feature has two numbers: its place among the requests, and its place among all the
// features read for the object. They differ as soon as the block has a constraint on another
// feature.
TEST_F(TypeStage, NumbersTheRequestedFeaturesAndRegistersThemAfterTheConstraints) {
  // The constraint reads frequency, which is not requested, so the object must supply four
  // features for three requests. None of the requested names appears in the constraint, which
  // keeps the expected numbers simple.
  std::unique_ptr<Topograph> tree(
      topograph(blocks(sequence({Obj("word")
                                     .get({"surface", "first_monad", "pos"})
                                     .where(where(compare("frequency", kEqual, 1)))}))));
  ASSERT_EQ(compile(*tree), "passed");
  ObjectBlock* block = blockOf(topSequence(*tree));
  // The feature of the constraint is registered first and the requests follow in written order.
  // The name "first_monad" was written without a parameter and is registered with the default set
  // added, as "first_monad(monads)".
  EXPECT_EQ(block->getSiftObject()->getFeatureNames(),
            (std::vector<std::string>{"frequency", "surface", "first_monad(monads)", "pos"}));
  const std::vector<std::unique_ptr<FeatureRequest>>& requests = block->getFeatureRequests();
  // An assertion, since the loop below reads three entries by index.
  ASSERT_EQ(requests.size(), 3u);
  for (int32_t i = 0; i < 3; ++i) {
    // The first number starts at 0 for the first request and follows the written order: surface 0,
    // first_monad 1, pos 2.
    EXPECT_EQ(requests[i]->getIndex(), i);
    // The second number is one higher throughout, because frequency takes place 0 in the object:
    // surface 1, first_monad 2, pos 3. Reading an object's values by getIndex() would give the
    // value of the feature before the one wanted.
    EXPECT_EQ(requests[i]->getObjectIndex(), i + 1);
  }
  // A request for an enumeration feature also gets the name of its enumeration, which differs from
  // the name of the feature.
  EXPECT_EQ(requests[2]->getEnumName(), "part_of_speech");
}
