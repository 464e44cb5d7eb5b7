// The symbol stage: names resolved against the test database and object references
// against their declarations, each failure with its exact text; what the stage
// leaves in the tree for the retrieval: star sets, pre-query constraints, feature
// indexes, extra feature requests and the reference data of usages.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "query_stages_testing.h"
#include "query_tree_builder.h"
#include "sift_object.h"
#include "stratos/storage/enum_const_cache.h"

using namespace qtb;

namespace {

// The outcome is the whole text that compile returns: passed, or the failed stage with its
// message. The tree is made by a function, so each case compiles a new one.
struct SymbolCase {
  const char* query;
  std::function<Topograph*()> tree;
  std::string outcome;
};

// Hands back a raw pointer, as topograph does; the tests put it into a unique_ptr at once.
Topograph* one(const Obj& object) { return topograph(blocks(sequence({object}))); }

// Compiling puts an implicit gap between the two blocks, so in the finished tree the second is two
// steps after the first.
Topograph* two(const Obj& first, const Obj& second) {
  return topograph(blocks(sequence({first, second})));
}

// [word surface = w.surface] as the block that uses the reference w.
Obj wordUsingW() {
  // Declares nothing itself, so the query around it must declare w where this block can see it.
  // Several cases below differ only in that place.
  return Obj("word").where(where(compareReference("surface", kEqual, "w", "surface")));
}

// Expected for a declaration inside an OR, a star, an unordered group or a NOTEXIST block,
// although the message does not list the last. The text is compared whole, so its wording and line
// breaks must match the program's to the letter.
const std::string kBarrier =
    "symbol failed:\nYou have used the object reference 'w' in such as way as to cross\nan "
    "\"export barrier\". An export barrier is either an OR construct,\na STAR construct, or an "
    "UnorderedGroup construct.\n";

// There are no null checks: the element must hold an object block, so callers step over implicit
// gaps themselves.
ObjectBlock* blockOf(BlockString2* element) {
  return element->getElement()->getBlockString0()->getBlock()->getObjectBlock();
}

// Not for an unordered group, whose members are reached through getUnorderedGroup instead.
ObjectBlock* firstBlock(Topograph& tree) {
  return blockOf(tree.getBlocks()->getBlockString()->getSequence());
}

}  // namespace

typedef StagesDatabase SymbolStage;

TEST_F(SymbolStage, NamesAndReferencesThatDoNotResolveGiveTheirExactTexts) {
  // The texts also fix the spelling that is reported. The type written Nothing comes back as
  // nothing, while a reference keeps the case of the query, as in "Object reference W", even
  // though w and W count as one name.
  const std::vector<SymbolCase> cases = {
      {"[nothing]", [] { return one(Obj("Nothing").where(where(compare("x", kEqual, 1)))); },
       "symbol failed:\nObject type name 'nothing' does not exist.\n"},
      {"[word GET surface, nothing, pos]",
       [] {
         // surface resolves, so the message is about the second request. A failed GET also adds
         // the block that was being checked.
         return one(Obj("word").get({"surface", "nothing", "pos"}));
       },
       "symbol failed:\nFeature 'nothing' does not exist for the given object type.\nCompiler "
       "error occurred while symbol checking\nobject block [word]\n"},
      {"[word nothing = 1]",
       [] { return one(Obj("word").where(where(compare("nothing", kEqual, 1)))); },
       "symbol failed:\nFeature nothing does not exist on its enclosing object type.\n"},
      {"[clause first_monad(lemma) = 1] (the parameter is no set of monads)",
       [] { return one(Obj("clause").where(where(compare("first_monad(lemma)", kEqual, 1)))); },
       "symbol failed:\nFeature first_monad does not exist on its enclosing object type.\n"},
      {"[word pos = masculine] (a constant of another enumeration)",
       [] { return one(Obj("word").where(where(compareConstant("pos", kEqual, "masculine")))); },
       "symbol failed:\nThe enumeration constant masculine does not exist\nin the enumeration of "
       "the feature.\n"},
      {"[word pos IN (noun, feminine, verb)]",
       [] {
         // noun is valid, so the check gets past it. The message names the constant that failed,
         // not the head of the list.
         return one(Obj("word").where(where(inConstants("pos", {"noun", "feminine", "verb"}))));
       },
       "symbol failed:\nThe enumeration constant feminine does not exist\nin the enumeration of "
       "the feature.\n"},
      {"[word frequency IN (noun)]",
       [] { return one(Obj("word").where(where(inConstants("frequency", {"noun"})))); },
       "symbol failed:\nThe feature 'frequency' is not an enumeration, yet the left-hand-side is "
       "a list of enumeration constants.\n"},
      {"[phrase IN nothing]", [] { return one(Obj("phrase").in("Nothing")); },
       "symbol failed:\nThe feature nothing does not exist\non the object type of the object block "
       "with a monad set relation clause.\n"},
      {"[word AS w] [word AS W]", [] { return two(Obj("word").ref("w"), Obj("word").ref("W")); },
       "symbol failed:\nObject reference W has already been declared once.  An object reference "
       "must not be declared more than once.\n"},
      {"[phrase AS w [word AS w]]",
       [] { return one(Obj("phrase").ref("w").inner(blocks(sequence({Obj("word").ref("w")})))); },
       "symbol failed:\nObject reference w has already been declared once.  An object reference "
       "must not be declared more than once.\n"},
      {"[word AS w] OR [phrase AS w]",
       [] {
         // The alternatives of an OR do not open separate name spaces: the same name in both is a
         // second declaration.
         return topograph(blocks(
             alternatives({sequence({Obj("word").ref("w")}), sequence({Obj("phrase").ref("w")})})));
       },
       "symbol failed:\nObject reference w has already been declared once.  An object reference "
       "must not be declared more than once.\n"},
      {"[word surface = W.surface] [word AS w] (used before it is declared)",
       [] {
         // The declaration exists but comes later. References are resolved from left to right, so
         // W is still unknown at its use. The capital letter is not the cause, since w and W
         // already clash as duplicates above.
         return two(Obj("word").where(where(compareReference("surface", kEqual, "W", "surface"))),
                    Obj("word").ref("w"));
       },
       "symbol failed:\nThe object reference has not been declared in the object reference usage "
       "'W.surface'.\n"},
      {"[phrase AS W] [word frequency = W.first_monad(nothing)]",
       [] {
         // The reference itself resolves, and so does first_monad on a phrase in other tests here;
         // what fails is the parameter. The message quotes the usage as it was written.
         return two(Obj("phrase").ref("W"),
                    Obj("word").where(
                        where(compareReference("frequency", kEqual, "W", "first_monad(nothing)"))));
       },
       "symbol failed:\nThe feature does not exist on the object type of the object "
       "reference\nin the object reference usage 'W.first_monad(nothing)'.\n"},
      {"([word] OR [word AS W]) [word surface = W.surface]",
       [] {
         // W is declared in only one alternative. When the plain word matches instead, there is no
         // object to compare with, so the error is the barrier text and not the one for an
         // undeclared name.
         return topograph(blocks(sequence(
             {Elem(alternatives({sequence({Obj("word")}), sequence({Obj("word").ref("W")})})),
              Obj("word").where(where(compareReference("surface", kEqual, "W", "surface")))})));
       },
       kBarrier},
      {"([word AS w])* [word surface = w.surface]",
       [] {
         // A starred group may match several times over, so w would not stand for one particular
         // object in the block after it.
         return topograph(blocks(sequence(
             {Elem(alternatives({sequence({Obj("word").ref("w")})})).star(), wordUsingW()})));
       },
       kBarrier},
      {"[phrase UNORDEREDGROUP [word AS w] [word surface = w.surface]]",
       [] {
         // The members of a group have no fixed order, so one member cannot count on another's
         // object being there already.
         return one(Obj("phrase").inner(group({Obj("word").ref("w"), wordUsingW()})));
       },
       kBarrier},
      {"[word NOTEXIST AS w] [word surface = w.surface]",
       [] { return two(Obj("word").notExist().ref("w"), wordUsingW()); }, kBarrier},
      {"[word AS w surface = w.surface]",
       [] {
         // A block's own reference is in scope within its own constraints, so this needs no
         // earlier declaration.
         return one(Obj("word").ref("w").where(
             where(compareReference("surface", kEqual, "w", "surface"))));
       },
       "passed"},
      {"[word AS w] [word surface = w.surface]",
       [] { return two(Obj("word").ref("w"), wordUsingW()); }, "passed"},
      {"[gap [word AS w]] [word surface = w.surface] (a gap is no barrier)",
       [] {
         return topograph(
             blocks(sequence({Obj("phrase"), Gap().inner(blocks(sequence({Obj("word").ref("w")}))),
                              wordUsingW()})));
       },
       "passed"},
      {"[phrase IN monads first_monad(monads) = 1] [word AS w] [word frequency = "
       "w.last_monad(monads)]",
       [] {
         // Computed features take a set of monads as parameter, and they can be read from the
         // block itself as well as through a reference.
         return topograph(
             blocks(sequence({Obj("phrase").where(where(compare("first_monad(monads)", kEqual, 1))),
                              Obj("word").ref("w"),
                              Obj("word").where(where(compareReference("frequency", kEqual, "w",
                                                                       "last_monad(monads)")))})));
       },
       "passed"},
  };
  for (const SymbolCase& c : cases) {
    std::unique_ptr<Topograph> tree(c.tree());
    EXPECT_EQ(compile(*tree), c.outcome) << c.query;
  }
}

TEST_F(SymbolStage, ResolvesTheCatalogueDataOfBlocksAndComparisons) {
  // [clause IN span GET lemma a = 1 AND lemma <> "x" AND b > 2 AND a < 5]* {2-3, 7}
  std::unique_ptr<Topograph> tree(topograph(blocks(sequence(
      {Elem(Obj("Clause").in("span").get({"lemma"}).where(anyOf({allOf(
                {factor(compare("a", kEqual, 1)), factor(compare("lemma", kNotEqual, "x")),
                 factor(compare("b", kGreaterThan, 2)), factor(compare("a", kLessThan, 5))})})))
           .star({{2, 3}, {7, 7}})}))));
  // The checks below read pointers and ids that compiling fills in, so a failure has to end the
  // test here.
  ASSERT_EQ(compile(*tree), "passed");
  BlockString1* element = tree->getBlocks()->getBlockString()->getSequence()->getElement();
  ASSERT_NE(element->getStarSet(), nullptr);
  // Rebuilds the set from the range 2 to 3 and the single monad 7, which the query gives as the
  // ranges {2, 3} and {7, 7}.
  SetOfMonads star(2, 3);
  star.add(7);
  EXPECT_EQ(*element->getStarSet(), star);

  ObjectBlock* block = firstBlock(*tree);
  // The query says Clause, so finding this id shows that the lookup of type names ignores case.
  EXPECT_EQ(block->getObjectTypeId(), clause);
  EXPECT_EQ(block->getRangeType(), kMultipleRangeObjects);
  EXPECT_EQ(block->getMonadSetRelationClause()->getFeatureType(), kFeatureKindSetOfMonads);
  // Each comparison is with a fixed value, so none has to wait for an object found during
  // matching.
  EXPECT_TRUE(block->mayBePrequeried());
  // The features the constraints read come first, each once, then the requests'.
  EXPECT_EQ(block->getSiftObject()->getFeatureNames(),
            (std::vector<std::string>{"a", "lemma", "b"}));
  // One index per comparison into the three names above: a is 0, lemma 1 and b 2, and the second
  // test of a uses 0 again instead of adding another entry.
  std::vector<int32_t> indexes;
  for (FeatureComparison* comparison : block->getFeatureConstraints()->getComparisons()) {
    indexes.push_back(comparison->getFeatureIndex());
    EXPECT_EQ(comparison->getObjectTypeName(), "clause");
    EXPECT_EQ(comparison->getObjectTypeId(), clause);
  }
  EXPECT_EQ(indexes, (std::vector<int32_t>{0, 1, 2, 0}));
  // All of it narrows the fetch; a string that no object has has the set id 0.
  EXPECT_EQ(block->getPrequeryConstraints(),
            "OS.stf_a = 1 AND OS.stf_lemma <> 0 AND OS.stf_b > 2 AND OS.stf_a < 5");
}

TEST_F(SymbolStage, ResolvesEnumerationConstantsAndTheirLists) {
  std::unique_ptr<Topograph> tree(
      one(Obj("word").where(anyOf({allOf({factor(compareConstant("pos", kEqual, "adverb")),
                                          factor(inConstants("pos", {"verb", "noun"}))})}))));
  ASSERT_EQ(compile(*tree), "passed");
  std::vector<FeatureComparison*> comparisons =
      firstBlock(*tree)->getFeatureConstraints()->getComparisons();
  // The value's type joins the id of the enumeration with the kind, so it tells which enumeration
  // the constant belongs to.
  EXPECT_EQ(comparisons[0]->getValue()->getValueType(), pos | kFeatureKindEnum);
  EXPECT_EQ(comparisons[0]->getValue()->getEnumValue(), 3);
  // The constants keep the order of the query, verb before noun, and are not sorted by value.
  std::vector<std::string> listed;
  for (const EnumConstInfo& constant : comparisons[1]->getEnumConstants()) {
    listed.push_back(constant.getName() + "=" + std::to_string(constant.getValue()) +
                     (constant.getIsDefault() ? " default" : ""));
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"verb=2 default", "noun=1"}));
  // The cache belongs to this comparison. It knows verb, value 2, from its own list, but not
  // adverb, value 3, which only the other comparison names.
  EXPECT_NE(comparisons[1]->getEnumConstCache()->find(pos, 2), nullptr);
  EXPECT_EQ(comparisons[1]->getEnumConstCache()->find(pos, 3), nullptr);
}

TEST_F(SymbolStage, AUsageInsideItsDeclaringBlockReadsThatBlocksCurrentObject) {
  // [phrase AS P [word surface = p.kind]], and a self-reference in a group member
  // (which no element holds).
  std::unique_ptr<Topograph> nested(one(Obj("phrase").ref("P").inner(blocks(
      sequence({Obj("word").where(where(compareReference("surface", kEqual, "p", "kind")))})))));
  ASSERT_EQ(compile(*nested), "passed");
  ObjectBlock* phrase = firstBlock(*nested);
  FFeatures* constraints =
      blockOf(phrase->getInnerBlocks()->getBlockString()->getSequence())->getFeatureConstraints();
  ObjectReferenceUsage* usage =
      constraints->getComparisons()[0]->getValue()->getObjectReferenceUsage();
  // While the inner word is matched, the phrase's object is the current one, so the value can be
  // read straight from it. For that, kind joins the phrase's own features at index 0, and the
  // usage is left out of the outside usages.
  EXPECT_TRUE(usage->isInsideDeclaringBlock());
  EXPECT_EQ(usage->getDeclaringBlock(), phrase);
  EXPECT_EQ(usage->getDeclaringNode(), phrase->getNodeNumber());
  EXPECT_EQ(phrase->getSiftObject()->getFeatureNames(), (std::vector<std::string>{"kind"}));
  EXPECT_EQ(usage->getIndexInDeclaringBlockFeatures(), 0);
  EXPECT_TRUE(constraints->getOutsideUsages().empty());

  std::unique_ptr<Topograph> member(
      topograph(group({Obj("word").ref("w").where(
                           where(compareReference("frequency", kLessThan, "w", "frequency"))),
                       Obj("phrase")})));
  ASSERT_EQ(compile(*member), "passed");
  // Members of a group sit in a list of object blocks and not in a sequence, so the helpers that
  // start from an element do not apply.
  ObjectBlock* word = member->getBlocks()->getUnorderedGroup()->getList()->getObjectBlocks()[0];
  EXPECT_TRUE(word->getFeatureConstraints()
                  ->getComparisons()[0]
                  ->getValue()
                  ->getObjectReferenceUsage()
                  ->isInsideDeclaringBlock());
  EXPECT_TRUE(word->getFeatureConstraints()->getOutsideUsages().empty());
}

TEST_F(SymbolStage, AUsageOutsideItsDeclaringBlockKnowsWhereToFindItsObject) {
  // [phrase [word AS w GET pos]] [word surface = w.surface AND frequency > w.frequency
  //                                    AND surface <> w.surface]
  std::unique_ptr<Topograph> tree(topograph(blocks(sequence(
      {Obj("phrase").inner(blocks(sequence({Obj("word").ref("w").get({"pos"})}))),
       Obj("word").where(
           anyOf({allOf({factor(compareReference("surface", kEqual, "w", "surface")),
                         factor(compareReference("frequency", kGreaterThan, "w", "frequency")),
                         factor(compareReference("surface", kNotEqual, "w", "surface"))})}))}))));
  ASSERT_EQ(compile(*tree), "passed");
  // w sits one level down, inside the phrase, while the block that uses it stands beside the
  // phrase. The checks below keep apart the element that contains w and the block w itself.
  BlockString2* phrase_element = tree->getBlocks()->getBlockString()->getSequence();
  ObjectBlock* w = blockOf(phrase_element->getElement()
                               ->getBlockString0()
                               ->getBlock()
                               ->getObjectBlock()
                               ->getInnerBlocks()
                               ->getBlockString()
                               ->getSequence());
  // Between phrase and the using word the type stage has put an implicit gap.
  ObjectBlock* user = blockOf(phrase_element->getRest()->getRest());
  FFeatures* top = user->getFeatureConstraints();

  // An element also answers for references declared in its inner blocks, and the name is again
  // matched without regard to case.
  EXPECT_TRUE(phrase_element->hasObjectReference("W"));
  // Three usages give one entry in each collection. The element is the phrase's, a sibling of the
  // using block, whereas the block and node numbers are those of w.
  EXPECT_EQ(top->getDeclaringElements(), (std::list<BlockString2*>{phrase_element}));
  EXPECT_EQ(top->getDeclaringBlocks(), (std::vector<int32_t>{w->getNodeNumber()}));
  EXPECT_EQ(top->getDeclaringNodes(), (std::set<int32_t>{w->getNodeNumber()}));
  // The bitmap is indexed by node number and needs one slot for each node of the query. The size
  // is asserted first because the loop reads every slot.
  ASSERT_EQ(top->getDeclaringBitmap().size(), static_cast<size_t>(env.getNodeCount()));
  for (int32_t node = 0; node < env.getNodeCount(); ++node) {
    EXPECT_EQ(top->getDeclaringBitmap()[node], node == w->getNodeNumber()) << node;
  }
  // Usages are not merged: the two comparisons with w.surface keep an entry each, although they
  // share one feature request.
  ASSERT_EQ(top->getOutsideUsages().size(), 3u);
  // w gained a request for each feature read from it, once; the GET request stays first.
  std::vector<std::string> requested;
  for (const std::unique_ptr<FeatureRequest>& request : w->getFeatureRequests()) {
    requested.push_back(request->getName());
  }
  EXPECT_EQ(requested, (std::vector<std::string>{"pos", "surface", "frequency"}));
  // The count stays at what GET asked for, which tells the first request apart from the two that
  // were added for the comparisons.
  EXPECT_EQ(w->getRequestedFeatureCount(), 1);
  // Positions among w's requests: pos is 0, surface 1 and frequency 2, so the usages in query
  // order give 1, 2, 1. Their index among the declaring blocks is 0 throughout, as w is the only
  // one.
  std::vector<int32_t> request_indexes;
  for (ObjectReferenceUsage* usage : top->getOutsideUsages()) {
    EXPECT_FALSE(usage->isInsideDeclaringBlock());
    EXPECT_EQ(usage->getIndexInDeclaringBlocks(), 0);
    EXPECT_EQ(usage->getUsingElement(), user->getEnclosingElement());
    EXPECT_EQ(usage->getConstraintNode(), top->getNodeNumber());
    request_indexes.push_back(usage->getIndexInDeclaringBlockRequests());
  }
  EXPECT_EQ(request_indexes, (std::vector<int32_t>{1, 2, 1}));
}

TEST_F(SymbolStage, DeclaringBlocksAreNumberedInOrderOfFirstUse) {
  // [word AS a] [phrase AS b] [word frequency > b.first_monad AND surface = a.surface]
  std::unique_ptr<Topograph> tree(topograph(blocks(
      sequence({Obj("word").ref("a"), Obj("phrase").ref("b"),
                Obj("word").where(anyOf(
                    {allOf({factor(compareReference("frequency", kGreaterThan, "b", "first_monad")),
                            factor(compareReference("surface", kEqual, "a", "surface"))})}))}))));
  ASSERT_EQ(compile(*tree), "passed");
  BlockString2* a_element = tree->getBlocks()->getBlockString()->getSequence();
  // Two steps are needed to reach the next written block, because an implicit gap stands in
  // between.
  BlockString2* b_element = a_element->getRest()->getRest();
  FFeatures* top = blockOf(b_element->getRest()->getRest())->getFeatureConstraints();
  // Elements and blocks in the order the usages name them.
  EXPECT_EQ(top->getDeclaringElements(), (std::list<BlockString2*>{b_element, a_element}));
  // a is declared first but b is used first, so numbering by declaration would reverse this list.
  EXPECT_EQ(top->getDeclaringBlocks(), (std::vector<int32_t>{blockOf(b_element)->getNodeNumber(),
                                                             blockOf(a_element)->getNodeNumber()}));
  std::vector<ObjectReferenceUsage*>& usages = top->getOutsideUsages();
  // These indexes point into the declaring blocks just checked, so both must keep the same order:
  // b is 0 and a is 1.
  EXPECT_EQ(usages[0]->getIndexInDeclaringBlocks(), 0);
  EXPECT_EQ(usages[1]->getIndexInDeclaringBlocks(), 1);
}

TEST_F(SymbolStage, FeatureNameWalksOfGetAggregateFeatures) {
  // There is no query around these constraints, so the test itself calls symbol with the type name
  // and id.
  std::unique_ptr<FFeatures> constraints(anyOf({allOf(
      {factor(compare("Frequency", kEqual, 1)),
       bracket(anyOf({allOf({factor(compare("surface", kEqual, "x"))}),
                      allOf({notOf(factor(compare("first_monad(monads)", kLessThan, 3)))})}))})}));
  // symbol reports in two ways, through its return value and through ok, which starts as true
  // here. Both must hold before the walks below mean anything.
  bool ok = true;
  ASSERT_TRUE(constraints->symbol(&env, "word", word, ok));
  ASSERT_TRUE(ok) << errors();
  // The walk reaches through the bracket, the OR and the NOT. Names come out in lower case,
  // Frequency as frequency, and first_monad without its parameter.
  std::set<std::string> names;
  constraints->collectFeatureNames(names);
  EXPECT_EQ(names, (std::set<std::string>{"frequency", "surface", "first_monad"}));

  // x names no feature of these constraints. It takes position 0, so an index that was never set
  // could not pass for a found one if it happened to be 0. The comparisons then get 3, 2 and 1,
  // the last in spite of the capitals in the list.
  bool found = false;
  EXPECT_TRUE(constraints->lookupFeatureIndexes(
      {"x", "FIRST_MONAD(monads)", "surface", "frequency"}, found));
  EXPECT_TRUE(found);
  std::vector<int32_t> indexes;
  for (FeatureComparison* comparison : constraints->getComparisons()) {
    indexes.push_back(comparison->getFeatureIndex());
  }
  EXPECT_EQ(indexes, (std::vector<int32_t>{3, 2, 1}));

  // A missing name shows in found, not in the return value, which stays true. frequency gets 0 and
  // surface, which is missing, gets -1. The first_monad comparison is not reached and still has 1
  // from the lookup before, so the indexes can be relied on only when found is true.
  EXPECT_TRUE(constraints->lookupFeatureIndexes({"frequency"}, found));
  EXPECT_FALSE(found);
  indexes.clear();
  for (FeatureComparison* comparison : constraints->getComparisons()) {
    indexes.push_back(comparison->getFeatureIndex());
  }
  // The walk stops at the first name not found.
  EXPECT_EQ(indexes, (std::vector<int32_t>{0, -1, 1}));
}
