// The weed stage: where gaps, power blocks, FIRST and LAST and '*' may stand, RANGE
// and power limits, regular expressions, each with its exact text; the node numbers,
// enclosing elements and first/last flags it leaves in a tree; the monads stage.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "query_tree_builder.h"
#include "sift_regex.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query.h"

using namespace qtb;

namespace {

// The weed stage needs no database.
class WeedStage : public ::testing::Test {
 protected:
  // The error text of weeding tree; empty when it passes.
  std::string weed(Topograph& tree) {
    // One env serves every tree that a test weeds, so it is reset before each run. Otherwise node
    // numbers and error text left by one tree could show up in the results of the next.
    env.clean();
    env.m_pError->clearError();
    // The flag is passed by reference and starts as true; weed() has to turn it to false itself to
    // reject the tree.
    bool ok = true;
    tree.weed(&env, ok);
    std::string errors = env.m_pError->getError();
    // The flag and the text have to agree: a rejection without a message fails here, and so does a
    // message on a tree that passed. This is an EXPECT because gtest's ASSERT macros can't be used
    // in a function that returns a value.
    EXPECT_EQ(ok, errors.empty()) << errors;
    return errors;
  }

  SiftExecEnv env{nullptr, nullptr};
};

// The query is only a label printed when a case fails. Nothing parses it, so the tree built by
// hand has to be kept in step with it. The tree is a function so that it is built when its case is
// reached, and the loop then owns the result. An empty errors string means that the tree must
// pass.
struct WeedCase {
  const char* query;
  std::function<Topograph*()> tree;
  std::string errors;
};

// The texts that several cases share are compared byte for byte, so the line breaks and the indent
// of the continuation line are part of what is checked.
const std::string kTwoGaps =
    "Error: You cannot have two gap_blocks or opt_gap_blocks next to each other,\n"
    "       nor can you have an opt_gap_block next to a gap_block.\n";
const std::string kFirstPower =
    "The first block in a context cannot be a power block (i.e., \"..\").\n";
// One text covers both kinds of bad limit, so a zero limit and a reversed BETWEEN can't be told
// apart by the message.
const std::string kRestrictor =
    "Error: Something wrong with a restrictor on a power block (\"..\").\n"
    "If the restrictor is \"< integer\", the integer must not be 0.\n"
    "If the restrictor is \"between X and Y\", then X must be less than or\nequal to Y.\n";
const std::string kFirstModifier =
    "The 'first' modifier must only be used for the first object block in a blocks.\n";
const std::string kLastModifier =
    "The 'last' modifier must only be used for the last object block in a blocks.\n";

// Only the range differs between the RANGE cases, and [word] alone is valid, so any error comes
// from the range. The two checks are independent: (-1, 5) breaks only the sign rule, (7, 3) only
// the order rule, and (-1, -5) breaks both, because -1 > -5, and gives two lines.
Topograph* ranged(UsingRange* range) { return topograph(blocks(sequence({Obj("word")}), range)); }

}  // namespace

TEST_F(WeedStage, ShapesOfQueriesGiveTheirExactTexts) {
  const std::vector<WeedCase> cases = {
      {"[word] [word]",
       [] {
         return topograph(blocks(sequence({Obj("word"), Obj("word")})));
       },
       ""},
      {"gap [word]",
       [] {
         return topograph(blocks(sequence({Gap(), Obj("word")})));
       },
       ""},
      {"[word] gap [word] gap? [word]",
       [] {
         // Gap() is the plain gap and Gap(true) the optional one. The object block between them
         // keeps them from being neighbours, which is all the rule asks.
         return topograph(
             blocks(sequence({Obj("word"), Gap(), Obj("word"), Gap(true), Obj("word")})));
       },
       ""},
      {"[word] gap? gap",
       [] {
         // This case and the next put the two kinds of gap side by side in both orders, and both
         // give the same text.
         return topograph(blocks(sequence({Obj("word"), Gap(true), Gap()})));
       },
       kTwoGaps},
      {"[word] gap gap? [word]",
       [] {
         return topograph(blocks(sequence({Obj("word"), Gap(), Gap(true), Obj("word")})));
       },
       kTwoGaps},
      {".. [word]",
       [] {
         return topograph(blocks(sequence({Pow(), Obj("word")})));
       },
       kFirstPower},
      {"[word] ..",
       [] {
         // At the top level a trailing power block gets a text about the beginning or end. The
         // parenthesised case further down gets a different one.
         return topograph(blocks(sequence({Obj("word"), Pow()})));
       },
       "Error: The power block cannot appear at the beginning or end.\n"},
      {"[word] .. .. [word]",
       [] {
         return topograph(blocks(sequence({Obj("word"), Pow(), Pow(), Obj("word")})));
       },
       "Error: You cannot have two power blocks (i.e., \"..\") next to each other!\n"},
      {"([word] ..) [word]",
       [] {
         // A [word] does follow the power block in the outer sequence, but inside the parentheses
         // ".." stands last. The end is judged within the group's own sequence.
         return topograph(
             blocks(sequence({Elem(alternatives({sequence({Obj("word"), Pow()})})), Obj("word")})));
       },
       "Error: You cannot have a power block (i.e., \"..\") at the end!\n"},
      {"[word] OR .. [word]",
       [] {
         // Each side of an OR is a sequence with a first block of its own, so ".." fails here
         // although it isn't the first block of the whole query.
         return topograph(
             blocks(alternatives({sequence({Obj("word")}), sequence({Pow(), Obj("word")})})));
       },
       kFirstPower},
      {"([word] OR .. [word]) [word]",
       [] {
         // The same rule one level down: the alternatives of a parenthesised group are checked in
         // the same way as those at the top level.
         return topograph(blocks(sequence(
             {Elem(alternatives({sequence({Obj("word")}), sequence({Pow(), Obj("word")})})),
              Obj("word")})));
       },
       kFirstPower},
      {"[word] .. < 0 [word]",
       [] {
         // The pair holds the limits. For "< 0" the 0 comes first and -1 fills the second place,
         // where the BETWEEN cases below have their upper bound.
         return topograph(blocks(sequence({Obj("word"), Pow{0, -1}, Obj("word")})));
       },
       kRestrictor},
      {"[word] .. BETWEEN 5 AND 3 [word]",
       [] {
         return topograph(blocks(sequence({Obj("word"), Pow{5, 3}, Obj("word")})));
       },
       kRestrictor},
      {"[word] .. BETWEEN 3 AND 3 [word]",
       [] {
         // Equal bounds pass, since X only has to be less than or equal to Y: 3 and 3 are accepted
         // where 5 and 3 are not.
         return topograph(blocks(sequence({Obj("word"), Pow{3, 3}, Obj("word")})));
       },
       ""},
      {"RANGE(-1, 5)", [] { return ranged(new UsingRange(-1, 5)); },
       "The RANGE(-1,5) cannot use negative numbers.\n"},
      {"RANGE(-1, -5)", [] { return ranged(new UsingRange(-1, -5)); },
       "The RANGE(-1,-5) cannot use negative numbers.\nThe RANGE(-1,-5) cannot have start > "
       "end.\n"},
      {"RANGE(7, 3)", [] { return ranged(new UsingRange(7, 3)); },
       "The RANGE(7,3) cannot have start > end.\n"},
      {"[word FIRST] [word]",
       [] {
         return topograph(blocks(sequence({Obj("word").firstLast(kFirst), Obj("word")})));
       },
       ""},
      {"[word] [word FIRST]",
       [] {
         return topograph(blocks(sequence({Obj("word"), Obj("word").firstLast(kFirst)})));
       },
       kFirstModifier},
      {"[word LAST] [word]",
       [] {
         return topograph(blocks(sequence({Obj("word").firstLast(kLast), Obj("word")})));
       },
       kLastModifier},
      {"[word FIRST AND LAST]",
       [] { return topograph(blocks(sequence({Obj("word").firstLast(kFirstAndLast)}))); }, ""},
      {"[word FIRST AND LAST] [word]",
       [] {
         // The block is first but not last, as another [word] follows. The combined modifier has a
         // text of its own and doesn't fall back on the one for 'last'.
         return topograph(blocks(sequence({Obj("word").firstLast(kFirstAndLast), Obj("word")})));
       },
       "The 'first and last' modifier must only be used object blocks that are both first and "
       "last in their blocks.\n"},
      {"[phrase [word LAST] [word]] (inner blocks are a context of their own)",
       [] {
         // The phrase is the only block at its level and carries no modifier. The error comes from
         // the inner sequence, where a second [word] follows the one marked LAST.
         return topograph(blocks(sequence({Obj("phrase").inner(
             blocks(sequence({Obj("word").firstLast(kLast), Obj("word")})))})));
       },
       kLastModifier},
      {"UNORDEREDGROUP [word FIRST]",
       [] {
         // Position in an unordered group never satisfies FIRST or LAST. The next case shows this
         // most clearly: its only member is marked LAST and is still refused.
         return topograph(group({Obj("phrase"), Obj("word").firstLast(kFirst)}));
       },
       kFirstModifier},
      {"UNORDEREDGROUP [word LAST]",
       [] { return topograph(group({Obj("word").firstLast(kLast)})); }, kLastModifier},
      {"[word]* {3-1}",
       [] {
         // The pair {3, 1} runs backwards, so the monad set is refused first and the star
         // construct is then named. This full text ends without a line break, unlike the others in
         // the table.
         return topograph(blocks(sequence({Elem(Obj("word")).star({{3, 1}})})));
       },
       "Range in monad set must be monotonic (i.e., in 'A - B',\nB must be greater than or equal "
       "to A).\nThe offending mse was 3-1.\n"
       "An error occurred in weeding the monad set related to a * (STAR) construct."},
      {"[word NOTEXIST]*",
       [] { return topograph(blocks(sequence({Elem(Obj("word").notExist()).star()}))); },
       "You may not have a NOTEXIST on an object block with a * operator.\n"},
      {"[word AS x]*",
       [] { return topograph(blocks(sequence({Elem(Obj("word").ref("x")).star()}))); },
       "You may not have an object reference on an object block with a * operator.\n"},
      {"([word AS x])*",
       [] {
         // The reference that was refused on a starred block is accepted here, because the star
         // now belongs to the parentheses and not to the object block itself.
         return topograph(
             blocks(sequence({Elem(alternatives({sequence({Obj("word").ref("x")})})).star()})));
       },
       ""},
      {"[word surface ~ 3]",
       [] {
         return topograph(
             blocks(sequence({Obj("word").where(where(compare("surface", kTilde, 3)))})));
       },
       "The '~' and '!~' tilde operators (regular expression matching) can only be used with "
       "strings on the right-hand side.\n"},
      {"[word frequency !~ (1, 2)] (a list on the right)",
       [] {
         // The right-hand side is a list of integers, a different form from the single 3 above. It
         // has to be caught as well, and for the negated operator too.
         return topograph(blocks(
             sequence({Obj("word").where(where(inIntegers("frequency", {1, 2}, kNotTilde)))})));
       },
       "The '~' and '!~' tilde operators (regular expression matching) can only be used with "
       "strings on the right-hand side.\n"},
      {"[word surface ~ \"(ab\"]",
       [] {
         // The pattern is three characters long, so position 3 is its end, where the closing
         // parenthesis was still expected.
         return topograph(
             blocks(sequence({Obj("word").where(where(compare("surface", kTilde, "(ab")))})));
       },
       "Error compiling regular expression.  PCRE reported:\nmissing closing parenthesis\n"
       "Error occured at characterposition 3 in the pattern.\n"},
      {"[phrase [gap? gap]] (a gap's inner blocks are weeded)",
       [] {
         // The two neighbouring gaps sit two levels down, inside a gap that is inside a phrase.
         // The error appears only if weeding descends through both.
         return topograph(blocks(sequence({Obj("phrase").inner(
             blocks(sequence({Gap().inner(blocks(sequence({Gap(true), Gap()})))})))})));
       },
       kTwoGaps},
  };
  // Each tree is built, weeded and freed before the next one. The EXPECT lets the remaining cases
  // run after a failure, and the query label tells which one it was.
  for (const WeedCase& c : cases) {
    std::unique_ptr<Topograph> tree(c.tree());
    EXPECT_EQ(weed(*tree), c.errors) << c.query;
  }
}

TEST_F(WeedStage, NumbersNodesInWrittenOrderAndRecordsWhereEachStands) {
  // [phrase [word] gap [word AS w surface = "x"]] OR [word]
  std::unique_ptr<Topograph> tree(topograph(blocks(
      alternatives({sequence({Obj("phrase").inner(blocks(sequence(
                        {Obj("word"), Gap(),
                         Obj("word").ref("w").where(where(compare("surface", kEqual, "x")))})))}),
                    sequence({Obj("word")})}))));
  // The numbers, enclosing elements and flags checked below are set by weeding, so the test stops
  // here if the tree is refused.
  ASSERT_EQ(weed(*tree), "");

  // Elements of one sequence are chained through getRest(), while the other side of the OR is
  // reached through getAlternative(). The pointers gathered here are used both for the numbering
  // and for the flags.
  BlockString2* outer = tree->getBlocks()->getBlockString()->getSequence();
  ObjectBlock* phrase = outer->getElement()->getBlockString0()->getBlock()->getObjectBlock();
  BlockString2* inner = phrase->getInnerBlocks()->getBlockString()->getSequence();
  BlockString2* gap = inner->getRest();
  BlockString2* last = gap->getRest();
  ObjectBlock* first_word = inner->getElement()->getBlockString0()->getBlock()->getObjectBlock();
  ObjectBlock* w = last->getElement()->getBlockString0()->getBlock()->getObjectBlock();
  FFeatures* constraints = w->getFeatureConstraints();
  BlockString2* second = tree->getBlocks()->getBlockString()->getAlternative()->getSequence();
  ObjectBlock* other = second->getElement()->getBlockString0()->getBlock()->getObjectBlock();

  // An element is numbered before what it holds, a block before its constraints and
  // inner blocks.
  const std::vector<QueryNode*> numbered = {outer, phrase, inner,       first_word, gap,
                                            last,  w,      constraints, second,     other};
  // The count must be exactly the ten nodes listed. The layers passed through on the way, such as
  // the results of getBlockString0() and getBlock(), therefore take no numbers.
  ASSERT_EQ(env.getNodeCount(), static_cast<int32_t>(numbered.size()));
  // The position in the list is the expected number. Both directions are checked: the node knows
  // its number, and the environment finds the same node from it.
  for (size_t n = 0; n < numbered.size(); ++n) {
    EXPECT_EQ(numbered[n]->getNodeNumber(), static_cast<int32_t>(n));
    EXPECT_EQ(env.getNodeFromNodeNumber(static_cast<int32_t>(n)), numbered[n]);
  }
  // Sequences know the element around them; blocks and constraints the element
  // that holds the block.
  EXPECT_EQ(outer->getEnclosingElement(), -1);
  // The second alternative also stands at the top level. Numbering continues into it, with 8 for
  // its element, but nothing encloses it, hence -1.
  EXPECT_EQ(second->getEnclosingElement(), -1);
  // These three lie inside the phrase, which is held by outer, element number 0. The value is the
  // number of the element and not of the phrase block, which is 1.
  for (BlockString2* element : {inner, gap, last}) {
    EXPECT_EQ(element->getEnclosingElement(), 0);
  }
  EXPECT_EQ(phrase->getEnclosingElement(), 0);
  // A block points to the element that holds it directly: first_word is held by inner, number 2,
  // and w by last, number 5.
  EXPECT_EQ(first_word->getEnclosingElement(), 2);
  EXPECT_EQ(w->getEnclosingElement(), 5);
  EXPECT_EQ(constraints->getEnclosingElement(), 5);
  // A comparison isn't numbered itself. It carries the number of the constraints node it belongs
  // to, here 7.
  EXPECT_EQ(constraints->getComparisons()[0]->getConstraintNode(), 7);

  // First and last are counted within a block's own sequence. The phrase is alone in its
  // alternative, so it is both, even though another alternative follows it.
  EXPECT_TRUE(phrase->isFirst() && phrase->isLast());
  EXPECT_TRUE(first_word->isFirst() && !first_word->isLast());
  EXPECT_TRUE(!w->isFirst() && w->isLast());
  EXPECT_TRUE(other->isFirst() && other->isLast());
}

TEST_F(WeedStage, NotExistBlocksAreNotRetrievedAndGroupMembersStandNeitherFirstNorLast) {
  // The block asks for the focus and is NOTEXIST at the same time, so the check below can tell a
  // changed retrieval from one left as it was.
  std::unique_ptr<Topograph> sequence_tree(
      topograph(blocks(sequence({Obj("word").notExist().retrieve(kRetrieveFocus)}))));
  ASSERT_EQ(weed(*sequence_tree), "");
  ObjectBlock* notexist = sequence_tree->getBlocks()
                              ->getBlockString()
                              ->getSequence()
                              ->getElement()
                              ->getBlockString0()
                              ->getBlock()
                              ->getObjectBlock();
  EXPECT_EQ(notexist->getRetrieval(), kNoRetrieve);

  std::unique_ptr<Topograph> group_tree(topograph(group({Obj("word"), Obj("phrase")})));
  ASSERT_EQ(weed(*group_tree), "");
  // Group members aren't wrapped in sequence elements, so they have no enclosing element to name,
  // and even the first and last in the list get neither flag.
  for (ObjectBlock* member :
       group_tree->getBlocks()->getUnorderedGroup()->getList()->getObjectBlocks()) {
    EXPECT_FALSE(member->isFirst() || member->isLast());
    EXPECT_EQ(member->getEnclosingElement(), -1);
  }
}

TEST_F(WeedStage, CompilesRegularExpressionsOnceWithTheirMatchVectors) {
  // Three comparisons are spread over the two sides of an OR: a match, a negated match and a plain
  // equality. They are indexed below in this written order.
  std::unique_ptr<Topograph> tree(topograph(blocks(
      sequence({Obj("word").where(anyOf({allOf({factor(compare("surface", kTilde, "(a)(b)"))}),
                                         allOf({factor(compare("surface", kNotTilde, "x")),
                                                factor(compare("frequency", kEqual, 1))})}))}))));
  ASSERT_EQ(weed(*tree), "");
  std::vector<FeatureComparison*> comparisons = tree->getBlocks()
                                                    ->getBlockString()
                                                    ->getSequence()
                                                    ->getElement()
                                                    ->getBlockString0()
                                                    ->getBlock()
                                                    ->getObjectBlock()
                                                    ->getFeatureConstraints()
                                                    ->getComparisons();
  // The list has to gather the comparisons from both sides of the OR. This is an ASSERT because
  // the lines below index into it.
  ASSERT_EQ(comparisons.size(), 3u);
  ASSERT_NE(comparisons[0]->getRegex(), nullptr);
  // The length is three slots for the whole match and three for each capturing group: "(a)(b)"
  // gives 3 * (2 + 1) = 9, and "x", with no group, gives 3.
  EXPECT_EQ(comparisons[0]->getRegex()->getMatchVectorLength(), 9);
  ASSERT_NE(comparisons[1]->getRegex(), nullptr);
  EXPECT_EQ(comparisons[1]->getRegex()->getMatchVectorLength(), 3);
  // An equality needs no pattern, so its regex stays null and code that uses it has to look at the
  // operator first.
  EXPECT_EQ(comparisons[2]->getRegex(), nullptr);
}

TEST_F(WeedStage, TheMonadsStageNamesTheTopLevelRelationClausesOnly) {
  std::unique_ptr<Topograph> two(topograph(blocks(
      sequence({Obj("word"), Obj("phrase").in("Monads2", kOverlap), Obj("word").in("monads2")}))));
  std::set<std::string> names;
  // The stage is run on a tree that hasn't been weeded, so it can't rely on anything weeding
  // records. The two spellings Monads2 and monads2 come out as one lower-case name, and the block
  // without a clause accounts for "monads".
  two->monads(names);
  EXPECT_EQ(names, (std::set<std::string>{"monads", "monads2"}));

  std::unique_ptr<Topograph> inside_gap(
      topograph(blocks(sequence({Gap().inner(blocks(sequence({Obj("word").in("mine")})))}))));
  // The set is shared with the first tree, so it is emptied to keep names found there out of this
  // result. The only object block here lies inside a gap, below the top level.
  names.clear();
  inside_gap->monads(names);
  EXPECT_TRUE(names.empty());
}
