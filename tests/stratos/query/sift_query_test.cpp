// The query tree: trees built in code are walked in written order and freed whole,
// the constructors keep what the parser hands them, and the small operations on
// sequences, object blocks and their requested features give the exact texts.
#include "stratos/query/sift_query.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "query_testing.h"
#include "query_tree_builder.h"
#include "sift_object.h"
#include "stratos/storage/enum_const_cache.h"
#include "thrown_text.h"

using namespace qtb;

namespace {

::testing::Matcher<std::string> thrownBy(const std::string& message) {
  // The first two arguments are fixed here, so a test states just the message; changing either one
  // changes what each refusal checked below is compared with.
  return IsThrowText("StratosException", "sift_query", message);
}

// What a walk showed: "type@depth" for object blocks ("type#member" for group
// members), "gap@depth" or "gap?@depth", and "..@depth".
class Recorder : public BlockVisitor {
 public:
  // The walk passes a null block for a member of an unordered group, since such a member stands in
  // a list and not in a sequence. That null is what turns "@" into "#", so block must not be
  // dereferenced here without a check.
  void visitObjectBlock(ObjectBlock& object_block, Block* block, int32_t depth) override {
    seen.push_back(object_block.getObjectTypeName() + (block == nullptr ? "#" : "@") +
                   std::to_string(depth));
  }
  // Both kinds of gap arrive through this one method, and the kind of the enclosing block tells
  // them apart: kOptGapBlock gives "gap?@0" at depth 0, the other "gap@0".
  void visitGapBlock(GapBlock&, Block& block, int32_t depth) override {
    seen.push_back((block.getKind() == kOptGapBlock ? "gap?@" : "gap@") + std::to_string(depth));
  }
  void visitPower(Power&, Block&, int32_t depth) override {
    seen.push_back("..@" + std::to_string(depth));
  }

  std::vector<std::string> seen;
};

// Each call uses a new recorder, so two walks of one tree can be compared without the first one's
// entries. With inner false the walk leaves out what blocks hold in their own brackets, but still
// goes through parentheses and every alternative.
std::vector<std::string> walked(Topograph& tree, bool inner) {
  Recorder recorder;
  tree.getBlocks()->walk(recorder, inner);
  return recorder.seen;
}

typedef std::vector<std::string> Seen;

// The first block of a one-block tree.
Block* firstBlock(Topograph& tree) {
  // Follows the first alternative and its first element down to a single block. This works for a
  // tree of blocks whose first element is not parenthesised; a tree made of an unordered group has
  // no block string to start from.
  return tree.getBlocks()->getBlockString()->getSequence()->getElement()->getBlockString0()
      ->getBlock();
}

}  // namespace

// Alternatives form a linked chain: word leads to phrase, phrase to clause, and clause to null.
// The walk visits the chain from its head, at depth 0 for each alternative.
TEST(QueryTree, AlternativesAreChainedAndWalkedInWrittenOrder) {
  // [word] OR [phrase] OR [clause]
  std::unique_ptr<Topograph> tree(topograph(blocks(alternatives(
      {sequence({Obj("word")}), sequence({Obj("phrase")}), sequence({Obj("clause")})}))));
  const BlockString* first = tree->getBlocks()->getBlockString();
  // These two are assertions and not expectations because the lines after them dereference the
  // same pointers.
  ASSERT_NE(first->getAlternative(), nullptr);
  ASSERT_NE(first->getAlternative()->getAlternative(), nullptr);
  EXPECT_EQ(first->getAlternative()->getAlternative()->getAlternative(), nullptr);
  EXPECT_EQ(walked(*tree, true), (Seen{"word@0", "phrase@0", "clause@0"}));
}

TEST(QueryTree, AGroupIsWalkedInWrittenOrderThoughItsListStartsAtTheLastMember) {
  std::unique_ptr<Topograph> tree(topograph(group({Obj("a"), Obj("b"), Obj("c")})));
  const ObjectBlockList* list = tree->getBlocks()->getUnorderedGroup()->getList();
  // The list is linked backwards: its head is c, then b, then a. The walk therefore has to turn
  // the order round to report a, b, c, and code that follows the list directly meets the members
  // in reverse.
  EXPECT_EQ(list->getObjectBlock()->getObjectTypeName(), "c");
  EXPECT_EQ(list->length(), 3);
  EXPECT_EQ(walked(*tree, true), (Seen{"a#0", "b#0", "c#0"}));
}

// Depth grows by one for each pair of object or gap brackets entered: sentence is 0, clause 1,
// word 2. Parentheses add nothing, so x and y stay at 0. A star does not repeat the visit, so z
// appears once, and a NOTEXIST block is visited like the others.
TEST(QueryTree, NestedTreesAreWalkedEachBlockBeforeWhatItHolds) {
  // [Sentence [clause [word] .. [word]] gap [phrase]] (gap? [x] OR [y]) [z]*
  // OR UNORDEREDGROUP is not allowed here, so a last alternative of one NOTEXIST block.
  std::unique_ptr<Topograph> tree(topograph(blocks(alternatives(
      {sequence(
           {Obj("Sentence").inner(blocks(sequence(
                {Obj("clause").inner(blocks(sequence({Obj("word"), Pow{0, 3}, Obj("word")}))),
                 Gap().retrieve(kRetrieve).inner(blocks(sequence({Obj("phrase")})))}))),
            Elem(alternatives({sequence({Gap(true), Obj("x")}), sequence({Obj("y")})})),
            Elem(Obj("z")).star()}),
       sequence({Obj("none").notExist()})}))));
  EXPECT_EQ(walked(*tree, true),
            (Seen{"sentence@0", "clause@1", "word@2", "..@2", "word@2", "gap@1", "phrase@2",
                  "gap?@0", "x@0", "y@0", "z@0", "none@0"}));
  // Without the inner walk clause, its words, the gap and phrase drop out, as they all stand
  // inside Sentence. The contents of the parentheses remain, because those belong to the top
  // level.
  EXPECT_EQ(walked(*tree, false), (Seen{"sentence@0", "gap?@0", "x@0", "y@0", "z@0", "none@0"}));
}

// A single sequence of blocks (the most common query) is walked as every other tree,
// whether or not it holds blocks and the walk goes into them.
TEST(QueryTree, APlainSequenceIsWalkedInWrittenOrder) {
  // [a] gap [b [c]] .. NOTEXIST [d] gap?
  std::unique_ptr<Topograph> holding(topograph(blocks(
      sequence({Obj("a"), Gap(), Obj("b").inner(blocks(sequence({Obj("c")}))), Pow{},
                Obj("d").notExist(), Gap(true)}))));
  // The block held by b is reported directly after b and before the power block that follows it,
  // so inner blocks are finished before the sequence goes on.
  EXPECT_EQ(walked(*holding, true),
            (Seen{"a@0", "gap@0", "b@0", "c@1", "..@0", "d@0", "gap?@0"}));
  // The same tree without the inner walk loses c@1 and nothing else.
  EXPECT_EQ(walked(*holding, false), (Seen{"a@0", "gap@0", "b@0", "..@0", "d@0", "gap?@0"}));
  // [a] gap [b] .. NOTEXIST [d] gap?
  std::unique_ptr<Topograph> plain(topograph(blocks(
      sequence({Obj("a"), Gap(), Obj("b"), Pow{}, Obj("d").notExist(), Gap(true)}))));
  EXPECT_EQ(walked(*plain, true), (Seen{"a@0", "gap@0", "b@0", "..@0", "d@0", "gap?@0"}));
}

// The members word and phrase are marked "#" at depth 1, one below clause. The morpheme held by a
// member stands in an ordinary sequence again, so it has a block of its own and is marked "@", at
// depth 2.
TEST(QueryTree, GroupsInsideBlocksAreWalkedToo) {
  std::unique_ptr<Topograph> tree(topograph(blocks(sequence(
      {Obj("clause").inner(group({Obj("word").inner(blocks(sequence({Obj("morpheme")}))),
                                  Obj("phrase")}))}))));
  EXPECT_EQ(walked(*tree, true), (Seen{"clause@0", "word#1", "morpheme@2", "phrase#1"}));
}

// The names are read from the relation clauses of the outermost object blocks in each alternative.
// The name "other" is left out because phrase stands inside word, and the gap and the power block
// contribute no name.
TEST(QueryTree, MonadSetNamesComeFromTheTopLevelOnly) {
  // [word IN mine [phrase IN other]] OR [clause] ; UNORDEREDGROUP [a IN Theirs]
  std::unique_ptr<Topograph> tree(topograph(blocks(alternatives(
      {sequence({Obj("word").in("mine").inner(blocks(sequence({Obj("phrase").in("other")})))}),
       sequence({Gap(), Pow{}, Obj("clause")})}))));
  std::set<std::string> names;
  tree->getMonadSetNames(names);
  // The entry "monads" comes from clause, which was built without a set name of its own.
  EXPECT_EQ(names, (std::set<std::string>{"mine", "monads"}));

  std::unique_ptr<Topograph> grouped(topograph(group({Obj("a").in("Theirs")})));
  std::set<std::string> group_names;
  grouped->getMonadSetNames(group_names);
  // Members of a top-level group count as outermost blocks too, and the name is given in lower
  // case whatever the query wrote.
  EXPECT_EQ(group_names, (std::set<std::string>{"theirs"}));
}

TEST(QueryTree, ImplicitGapsInsertedLaterAreFreedWithTheTree) {
  std::unique_ptr<Topograph> tree(topograph(blocks(sequence({Obj("word"), Obj("word")}))));
  // As the type stage does: a new element between the two, not in the node table.
  BlockString2* first = tree->getBlocks()->getBlockString()->getSequence();
  // The new element takes over the old rest before the first element is pointed at it. In the
  // other order getRest() would return the new element itself and the second word would be lost
  // from the chain.
  BlockString2* gap = new BlockString2(Elem(Gap(true)).build(), first->getRest(), false);
  // From here the chain holds the gap and the test does not delete it, so freeing the tree has to
  // reach elements that were linked in after construction.
  first->setRest(gap);
  EXPECT_EQ(walked(*tree, true), (Seen{"word@0", "gap?@0", "word@0"}));
}

TEST(QueryTree, LongChainsAreWalkedAndFreedWithoutRecursion) {
  // A walk or destructor that called itself once per link would need a hundred thousand nested
  // calls for each structure below, which risks running out of stack. Loops over the links keep
  // the depth constant.
  const int n = 100000;
  std::vector<Elem> elements;
  std::vector<BlockString2*> sequences;
  std::vector<Obj> members;
  std::vector<FFactor*> factors;
  std::vector<FTerm*> terms;
  // This grows in the other direction from the rest: each pass wraps the previous factor in one
  // more NOT, ending with 100000 negations around a single comparison.
  FFactor* negations = factor(compare("f", kEqual, 1));
  for (int i = 0; i < n; ++i) {
    elements.emplace_back(Pow{});
    // Each one-element sequence becomes one alternative of the long OR, so that chain is as long
    // as the plain sequence.
    sequences.push_back(sequence({Pow{}}));
    members.emplace_back("m");
    factors.push_back(factor(compare("f", kEqual, i)));
    terms.push_back(allOf({factor(compare("g", kEqual, i))}));
    negations = notOf(negations);
  }
  std::unique_ptr<Topograph> long_sequence(topograph(blocks(sequence(elements))));
  // One visit for each element is expected, so a size other than n means that links were skipped
  // or visited twice.
  EXPECT_EQ(walked(*long_sequence, true).size(), static_cast<size_t>(n));
  std::unique_ptr<Topograph> long_or(topograph(blocks(alternatives(sequences))));
  EXPECT_EQ(walked(*long_or, true).size(), static_cast<size_t>(n));
  std::unique_ptr<Topograph> long_group(topograph(group(members)));
  EXPECT_EQ(walked(*long_group, true).size(), static_cast<size_t>(n));
  EXPECT_EQ(long_group->getBlocks()->getUnorderedGroup()->getList()->length(), n);
  std::unique_ptr<FTerm> long_and(allOf(factors));
  // Collecting the factors of a long AND must follow the chain by a loop as well, and the same
  // goes for the terms of the long OR below.
  EXPECT_EQ(long_and->getFactors().size(), static_cast<size_t>(n));
  std::unique_ptr<FFeatures> long_disjunction(anyOf(terms));
  EXPECT_EQ(long_disjunction->getTerms().size(), static_cast<size_t>(n));
  // Deleting the outermost NOT takes the whole nest with it. The other structures are freed by
  // their smart pointers at the end of the test.
  delete negations;
}

// AND binds more tightly than OR, so this gives two terms: the first holds a=1 alone, the second
// holds b=2 and the negated c=3.
TEST(QueryTree, ConstraintsListTheirTermsAndFactorsInWrittenOrder) {
  // a=1 OR b=2 AND NOT c=3
  std::unique_ptr<FFeatures> constraints(
      anyOf({allOf({factor(compare("a", kEqual, 1))}),
             allOf({factor(compare("b", kEqual, 2)), notOf(factor(compare("c", kEqual, 3)))})}));
  std::vector<FTerm*> terms = constraints->getTerms();
  ASSERT_EQ(terms.size(), 2u);
  EXPECT_EQ(terms[0]->getFactor()->getComparison()->getFeatureName(), "a");
  std::vector<FFactor*> factors = terms[1]->getFactors();
  ASSERT_EQ(factors.size(), 2u);
  EXPECT_EQ(factors[0]->getComparison()->getFeatureName(), "b");
  // A negated factor keeps its operand as a further factor, so the comparison is reached one step
  // lower, through getNegated().
  EXPECT_EQ(factors[1]->getNegated()->getComparison()->getFeatureName(), "c");
  EXPECT_EQ(constraints->getNodeKind(), kQNFFeatures);
  // The value -1 stands for no enclosing element, which is the state of a node that has just been
  // built.
  EXPECT_EQ(constraints->getEnclosingElement(), -1);
}

TEST(QueryTree, ConstructorsKeepWhatTheParserHandsThem) {
  std::unique_ptr<Topograph> tree(topograph(blocks(sequence(
      {Obj("Word").ref("W1").mark("Mine").get({"surface", "first_monad(span)"})}))));
  Block* block = firstBlock(*tree);
  EXPECT_EQ(block->getKind(), kObjectBlock);
  ObjectBlock* word = block->getObjectBlock();
  // The type name is put in lower case by the time it is read, and the reference is read here in
  // its lower-case form, while the mark "Mine" keeps its spelling. Comparing marks without regard
  // to case would therefore be a change in behaviour.
  EXPECT_EQ(word->getObjectTypeName(), "word");
  EXPECT_EQ(word->getObjectReferenceLower(), "w1");
  EXPECT_EQ(word->getMark(), "Mine");
  EXPECT_EQ(word->getRetrieval(), kRetrieve);
  EXPECT_EQ(word->getMonadUniqueness(), kNonUniqueMonads);
  EXPECT_EQ(word->getNodeKind(), kQNObjectBlockBase);
  // The query gives no relation clause, yet the block has one: part_of the set "monads", within
  // the substrate. Code that reads the clause of a built block finds these values and not a null
  // pointer.
  EXPECT_EQ(word->getMonadSetRelationClause()->getMonadSetName(), "monads");
  EXPECT_EQ(word->getMonadSetRelationClause()->getOperation(), kPartOf);
  EXPECT_EQ(word->getMonadSetRelationClause()->getUniverseOrSubstrate(), kSubstrate);
  EXPECT_EQ(word->getRequestedFeatureCount(), 2);
  EXPECT_EQ(word->getFeatureRetrievalFeature(0)->getName(), "surface");
  // A feature with a parameter has a readable name that includes it in parentheses, which is what
  // a message or heading can show.
  EXPECT_EQ(word->getFeatureRetrievalFeature(1)->getHumanReadableName(), "first_monad(span)");
  EXPECT_EQ(word->getFeatureRetrievalFeature(1)->getNext(), nullptr);
  // Two features are requested, so valid indexes run from 0 to 1. The index is signed, so the
  // check has to cover both ends, and the message repeats the index it was given.
  EXPECT_THAT(thrownText([&] { word->getFeatureRetrievalFeature(3); }),
              thrownBy("ObjectBlockBase::getFeatureRetrievalFeature(): index 3 out of range, "
                       "should be within 0-1"));
  EXPECT_THAT(thrownText([&] { word->getFeatureRetrievalFeature(-1); }),
              thrownBy("ObjectBlockBase::getFeatureRetrievalFeature(): index -1 out of range, "
                       "should be within 0-1"));

  // Built by hand so that null pointers for reference, mark and features reach the constructor
  // directly. The cast gives the null feature list a type, which a bare nullptr does not have.
  std::unique_ptr<ObjectBlock> nameless(new ObjectBlock(
      new std::string("w"), nullptr, nullptr, kRetrieve, kNoFirstLast,
      new MonadSetRelationClause(kOverlap, new std::string("Span"), kUniverse), nullptr,
      static_cast<FeatureRequest*>(nullptr), nullptr, true));
  // The two absent names behave differently: asking for a missing object reference throws, while a
  // missing mark simply reads as an empty string.
  EXPECT_THAT(thrownText([&] { nameless->getObjectReferenceLower(); }),
              thrownBy("object reference is 0"));
  EXPECT_EQ(nameless->getMark(), "");
  EXPECT_TRUE(nameless->isNotExist());
  EXPECT_EQ(nameless->getMonadSetRelationClause()->getMonadSetName(), "span");
  // The kind is taken from the NOTEXIST flag of the object block handed in. After release() the
  // smart pointer is null, so this has to be the last use of nameless.
  EXPECT_EQ(Block(nameless.release()).getKind(), kNotExistObjectBlock);
  EXPECT_EQ(MonadSetRelationClause(kPartOf, nullptr, kSubstrate).getMonadSetName(), "monads");
}

TEST(QueryTree, PowerLimitsAndStars) {
  // With one argument the value is the upper limit, and it is kept as given: zero stays 0 and -1
  // stays -1, with no clamping to a smaller range.
  EXPECT_EQ(Power(0).getHigh(), 0);  // < 1
  EXPECT_EQ(Power(-1).getHigh(), -1);
  EXPECT_EQ(Power(2, 5).getLow(), 2);
  std::unique_ptr<Topograph> tree(
      topograph(blocks(sequence({Elem(Obj("word")).star(), Elem(Obj("w")).star({{1, 3}})}))));
  const BlockString2* first = tree->getBlocks()->getBlockString()->getSequence();
  ASSERT_TRUE(first->getElement()->hasStar());
  // A star written without a set reads as the whole range from 0 to MAX_MONAD, while the second
  // element, written with {1-3}, ends at 3.
  EXPECT_EQ(first->getElement()->getWrittenStarSet()->first(), 0);
  EXPECT_EQ(first->getElement()->getWrittenStarSet()->last(), MAX_MONAD);
  // The written set and the set returned by getStarSet() are separate; on a tree that has just
  // been built the second is still null and must be checked before use.
  EXPECT_EQ(first->getElement()->getStarSet(), nullptr);
  EXPECT_EQ(first->getRest()->getElement()->getWrittenStarSet()->last(), 3);
  EXPECT_EQ(first->getEnclosingElement(), -1);
}

TEST(QueryTree, ComparisonsAndValues) {
  // The null parameter is read back as an empty string, and the feature index and constraint node
  // are -1 until something numbers them.
  FeatureComparison bare(new std::string("surface"), nullptr, kEqual,
                         new Value(new std::string("x"), kValString));
  EXPECT_EQ(bare.getParameter(), "");
  EXPECT_EQ(bare.getFeatureIndex(), -1);
  EXPECT_EQ(bare.getConstraintNode(), -1);
  EXPECT_EQ(bare.getValue()->getString(), "x");
  EXPECT_EQ(bare.getEnumConstCache(), nullptr);
  std::unique_ptr<FeatureComparison> integers(inIntegers("frequency", {1, 2, 3}));
  // The list text has a space before the first number and after the last, so a search for " 2 "
  // finds the entry 2 but not part of 12. The constant list below has delimiters at both ends in
  // the same way.
  EXPECT_EQ(integers->getIntegerListText(), " 1 2 3 ");
  EXPECT_EQ(integers->getComparisonOp(), kIn);
  std::unique_ptr<FeatureComparison> constants(inConstants("pos", {"noun", "verb"}));
  // A comparison with a list of constants comes with a constant cache, whereas the string
  // comparison above has none.
  EXPECT_NE(constants->getEnumConstCache(), nullptr);
  EXPECT_EQ(constants->getEnumConstList()->getDelimitedString(","), ",noun,verb,");

  Value constant(new std::string("noun"), kValEnumConst);
  EXPECT_EQ(constant.getEnumConstant(), "noun");
  EXPECT_EQ(Value(7).getInteger(), 7);
  Value reference(new ObjectReferenceUsage(new std::string("W"), new std::string("surface"),
                                           nullptr));
  // The reference is available in both forms: "w" for lookups that ignore case and "W" as it was
  // written.
  EXPECT_EQ(reference.getObjectReferenceUsage()->getObjectReferenceLower(), "w");
  EXPECT_EQ(reference.getObjectReferenceUsage()->getObjectReference(), "W");
  EXPECT_EQ(reference.getObjectReferenceUsage()->getParameter(), "");
  // A getter checks the kind of the value before it answers, so asking an enumeration constant for
  // a reference usage throws and does not return null.
  EXPECT_THAT(thrownText([&] { constant.getObjectReferenceUsage(); }),
              thrownBy("value kind was not object reference usage"));
  // The constructor that takes a string accepts the string and enumeration constant kinds; pairing
  // a string with the integer kind is refused at once.
  EXPECT_THAT(thrownText([] { Value(new std::string("x"), kValInteger); }),
              thrownBy("value kind was neither enumconst nor string"));
}

TEST(QueryTree, PowerBlocksAtTheStartOfWhatFollows) {
  std::unique_ptr<Topograph> tree(topograph(blocks(
      sequence({Obj("a"), Pow{0, 5}, Obj("b"), Elem(alternatives({sequence({Obj("c")})})),
                Obj("d")}))));
  const BlockString2* a = tree->getBlocks()->getBlockString()->getSequence();
  const BlockString2* power = a->getRest();
  const BlockString2* b = power->getRest();
  const BlockString2* bracket = b->getRest();
  const BlockString2* d = bracket->getRest();
  // nextIsPowerBlock() and getPowerBlock() look at the element after the one they are called on,
  // while startsWithPowerBlock() looks at the element itself. That is why a answers for the power
  // block with limit 5.
  EXPECT_TRUE(a->nextIsPowerBlock());
  EXPECT_EQ(a->getPowerBlock()->getHigh(), 5);
  EXPECT_TRUE(power->startsWithPowerBlock());
  EXPECT_FALSE(b->nextIsPowerBlock());
  // Three situations are refused with three different texts: here the next element is a
  // parenthesised one, for power it is the ordinary block b, and for d there is no next element at
  // all.
  EXPECT_THAT(thrownText([&] { b->getPowerBlock(); }),
              thrownBy("BlockString2::getPowerBlock() should not be called if this is not a "
                       "sequence\nwith a power block at the beginning."));
  EXPECT_THAT(thrownText([&] { power->getPowerBlock(); }),
              thrownBy("BlockString2::getPowerBlock(): block should be a power block!"));
  EXPECT_THAT(thrownText([&] { d->getPowerBlock(); }),
              thrownBy("BlockString2::getPowerBlock() should not be called if this is not a "
                       "sequence!"));
  // Asking whether a power block follows is itself an error on the last element, so callers must
  // check getRest() first.
  EXPECT_THAT(thrownText([&] { d->nextIsPowerBlock(); }),
              thrownBy("BlockString2::nextIsPowerBlock() should not be called if this is not a "
                       "sequence!"));

  // (.. [x] OR [y]) starts with a power block through its first alternative,
  // ([y] OR .. [x]) through its second.
  for (bool power_first : {true, false}) {
    std::vector<BlockString2*> alternatives_written{sequence({Pow{}, Obj("x")}),
                                                    sequence({Obj("y")})};
    // The swap happens before the pointers are handed to the tree, so both rounds use the same two
    // sequences in opposite order.
    if (!power_first) std::swap(alternatives_written[0], alternatives_written[1]);
    std::unique_ptr<Topograph> bracketed(
        topograph(blocks(sequence({Elem(alternatives(alternatives_written)), Obj("z")}))));
    const BlockString2* first = bracketed->getBlocks()->getBlockString()->getSequence();
    // One alternative that starts with a power block is enough for the parentheses to count as
    // starting with one, wherever it stands among them.
    EXPECT_TRUE(first->startsWithPowerBlock());
    EXPECT_FALSE(first->getRest()->startsWithPowerBlock());
    EXPECT_TRUE(bracketed->getBlocks()->getBlockString()->startsWithPowerBlock());
  }
}

TEST(QueryTree, DeclaredReferencesAreFoundWhateverTheCase) {
  BlockString2 element(Elem(Obj("w")).build());
  // The set is filled by hand with a lower-case name, and the question "W1" still finds it.
  element.getDeclaredReferences().insert("w1");
  EXPECT_TRUE(element.hasObjectReference("W1"));
  EXPECT_FALSE(element.hasObjectReference("w2"));
}

TEST(QueryTree, TheResultCopyOfAnObjectBlockIsDeep) {
  std::unique_ptr<ObjectBlock> word(
      Obj("word").mark("m").retrieve(kRetrieveFocus).get({"surface", "pos"}).build());
  word->setObjectTypeId(65536);
  word->setEnclosingElement(4);
  word->setLargestObjectLength(7);
  word->setNodeNumber(3);
  std::unique_ptr<ObjectBlockBase> copy(new ObjectBlockBase(*word));
  // Compared while both blocks are alive, because a freed address could be reused and make the
  // comparison meaningless.
  EXPECT_NE(copy->getFeatureRetrievalFeature(0), word->getFeatureRetrievalFeature(0));
  // The original is destroyed before the copy is read, so a string or feature request shared
  // between the two would be read after it was freed.
  word.reset();
  EXPECT_EQ(copy->getObjectTypeName(), "word");
  EXPECT_EQ(copy->getMark(), "m");
  EXPECT_EQ(copy->getRetrieval(), kRetrieveFocus);
  EXPECT_EQ(copy->getObjectTypeId(), 65536);
  EXPECT_EQ(copy->getNodeNumber(), 3);
  EXPECT_EQ(copy->getRequestedFeatureCount(), 2);
  EXPECT_EQ(copy->getFeatureRetrievalFeature(1)->getName(), "pos");
  // The enclosing element and the largest object length are not carried over: the original had 4
  // and 7, the copy starts again at -1 and 0. The type id and node number are copied.
  EXPECT_EQ(copy->getEnclosingElement(), -1);
  EXPECT_EQ(copy->getLargestObjectLength(), 0);
}

TEST(SiftExecEnv, ALeftoverObjectBlockVectorIsFreedWhenANewOneIsSet) {
  SiftExecEnv env(nullptr, nullptr);
  env.setOBBVec(new ObjectBlockVector{Obj("a").build(), Obj("b").build()});
  // Setting a second vector while the first was never released makes the environment free the
  // first one together with its two object blocks.
  env.setOBBVec(new ObjectBlockVector{Obj("c").build()});
  // Releasing passes ownership to the caller and leaves the environment with null.
  ObjectBlockVector* vec = env.releaseOBBVec();
  EXPECT_EQ(env.getOBBVec(), nullptr);
  ASSERT_EQ(vec->size(), 1u);
  env.setOBBVec(vec);  // kept, and freed with the environment
  // Setting the vector that is already held must leave it alone; freeing the old one first would
  // leave the environment with a dangling pointer.
  env.setOBBVec(vec);
  EXPECT_EQ(env.getOBBVec(), vec);
}

TEST_F(QueryDatabase, FeatureRequestsAreAddedForReferencedFeatures) {
  std::unique_ptr<ObjectBlock> block(Obj("word").get({"surface"}).build());
  block->setObjectTypeId(word);
  bool ok = false;
  int32_t index = -1;
  // The return value and ok answer different questions: the first says that the lookup itself went
  // through, the second that the feature exists. "Surface" matches the written request without
  // regard to case, so index becomes 0 and no request is added.
  ASSERT_TRUE(block->addFeatureRequestFor(&env, FeatureInfo("Surface", "", 1, ""), index, ok));
  EXPECT_TRUE(ok);
  EXPECT_EQ(index, 0);
  // The feature pos was not requested, so a request is appended behind the written one and index
  // becomes 1.
  ASSERT_TRUE(block->addFeatureRequestFor(&env, FeatureInfo("pos", "", pos | 4, ""), index, ok))
      << db.errorMessage();
  EXPECT_TRUE(ok);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(block->getFeatureRetrievalFeature(1)->getEnumName(), "part_of_speech");
  // The count still says 1, because it covers the features the query asked for and not those added
  // for references. Code that needs all of them must use getFeatureRequests().
  EXPECT_EQ(block->getRequestedFeatureCount(), 1);
  EXPECT_EQ(block->getSiftObject()->getFeatureNames(), (std::vector<std::string>{"pos"}));

  ASSERT_TRUE(block->addFeatureRequestFor(&env, FeatureInfo("gloss", "", 1, ""), index, ok));
  // An unknown feature is reported through ok and the error text, not through the return value.
  // The index has still moved to 2 although the list holds two requests, 0 and 1, so it may be
  // used only when ok is true.
  EXPECT_FALSE(ok);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(block->getFeatureRequests().size(), 2u);
  EXPECT_EQ(errors(), "Feature 'gloss' does not exist for the given object type.\n");
}
