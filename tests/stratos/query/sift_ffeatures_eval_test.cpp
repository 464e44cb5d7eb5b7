// Feature-constraint evaluation on hand-made objects: every operator with its kinds
// of right-hand side, NOT, AND and OR, regular expressions under their limits, and
// object reference usages inside and outside their declaring blocks, through both
// FFeatures::compare (an InstObject) and R_ffeatures (a block's current object),
// and through the number test where a constraint has one.
#include "sift_ffeatures_eval.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "query_stages_testing.h"
#include "query_tree_builder.h"
#include "sift_object.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/string_list.h"
#include "thread_clock.h"
#include "thrown_text.h"

using namespace qtb;

namespace {

// Feature values by name, so that a test need not know the order in which the compiled block
// retrieves them; objectOf puts them in that order.
typedef std::map<std::string, StrataValue> Values;

StrataValue integer(int32_t value) { return StrataValue(kEVInt, value); }
StrataValue constant(int32_t value) { return StrataValue(kEVEnum, value); }
StrataValue text(const std::string& value) { return StrataValue(value); }
// A list written as its stored text, " 3 7 ".
StrataValue list(const std::string& stored) {
  // The second argument is the separator between the numbers. An empty text gives the empty list,
  // which the "counts = ()" case relies on.
  return StrataValue(kEVListOfInteger, new IntegerList(stored, " "));
}

// Follows the element down to its object block without null checks, so it may only be given an
// element that holds a single object block.
ObjectBlock* blockOf(BlockString2* element) {
  return element->getElement()->getBlockString0()->getBlock()->getObjectBlock();
}

}  // namespace

// Compiles a one-block query, then evaluates its constraints on objects made by hand instead of
// fetched ones. A test calls build first, which sets block, and then holds as often as it likes;
// tests with several blocks fill tree and block themselves and call R_ffeatures directly.
class FeatureEvaluation : public StagesDatabase {
 protected:
  // Compiles [type constraints] as the whole query.
  void build(const std::string& type, FFeatures* constraints) {
    // Replacing the tree deletes the previous one, and block with it, so block has to be looked up
    // again after each compilation.
    tree.reset(topograph(blocks(sequence({Obj(type).where(constraints)}))));
    ASSERT_EQ(compile(*tree), "passed");
    block = blockOf(tree->getBlocks()->getBlockString()->getSequence());
  }

  // An object of block's type whose retrieved features have the values given by name.
  std::unique_ptr<PlacedObject> objectOf(const ObjectBlock& of, const Values& values) {
    // Values are read by position, so they must follow the order of the names that the compiled
    // block asks for. Values given under other names are ignored.
    std::vector<StrataValue> ordered;
    for (const std::string& name : of.getSiftObject()->getFeatureNames()) {
      auto value = values.find(name);
      // A missing value fails the test but does not stop it; the 0 pushed below keeps the later
      // values in their positions.
      EXPECT_NE(value, values.end()) << name;
      ordered.push_back(value != values.end() ? value->second : integer(0));
    }
    return std::unique_ptr<PlacedObject>(new PlacedObject(1, SetOfMonads(1, 1), ordered));
  }

  // Whether the block's constraints hold for an object with these values; every way
  // of evaluating must agree (the number test where the constraints have one).
  bool holds(const Values& values) {
    // Owns the object for the length of this call; the block is only lent a pointer to it.
    std::unique_ptr<PlacedObject> object = objectOf(*block, values);
    FFeatures& constraints = *block->getFeatureConstraints();
    const bool against_object = constraints.compare(&env, object->object());
    // R_ffeatures takes no object: it reads the block's current one, which therefore has to be set
    // first. compare above got the object as an argument.
    block->getSiftObject()->setObject(object->object());
    const bool in_retrieval = R_ffeatures(&env, *block->getSiftObject(), &constraints);
    EXPECT_EQ(against_object, in_retrieval);
    // A negative index means that these constraints have no number test, and the third way is then
    // skipped.
    const NumberTest test = numberTestOf(&constraints);
    if (test.index >= 0) {
      EXPECT_EQ(compareByNumberTest(&env, constraints, test, object->object()), against_object);
    }
    return against_object;
  }

  std::unique_ptr<Topograph> tree;
  // Points into tree, which owns it.
  ObjectBlock* block = nullptr;
};

TEST_F(FeatureEvaluation, OperatorsWithTheirRightHandSides) {
  // The constraint text only labels failures. The comparison is a function because each tree needs
  // a newly made one, built when its case runs. Each object is given as its feature values and
  // whether the constraint should hold for them.
  struct Case {
    const char* constraint;
    std::string type;
    std::function<FeatureComparison*()> comparison;
    std::vector<std::pair<Values, bool>> objects;
  };
  const std::vector<Case> cases = {
      {"frequency IN (1, 12): whole numbers, not digits",
       "word",
       [] {
         // 2 must miss although the digit occurs in 12: a search in the list's text would wrongly
         // accept it.
         return inIntegers("frequency", {1, 12});
       },
       {{{{"frequency", integer(2)}}, false},
        {{{"frequency", integer(12)}}, true},
        {{{"frequency", integer(1)}}, true}}},
      {"pos IN (noun, adverb)",
       "word",
       [] {
         // The constants compare by their numbers, noun 1, verb 2 and adverb 3, so the middle one
         // has to be left out.
         return inConstants("pos", {"noun", "adverb"});
       },
       {{{{"pos", constant(1)}}, true},
        {{{"pos", constant(2)}}, false},
        {{{"pos", constant(3)}}, true}}},
      {"pos <> verb",
       "word",
       [] { return compareConstant("pos", kNotEqual, "verb"); },
       {{{{"pos", constant(1)}}, true}, {{{"pos", constant(2)}}, false}}},
      {"counts HAS 7",
       "word",
       [] { return compare("counts", kHas, 7); },
       {{{{"counts", list(" 3 7 ")}}, true},
        {{{"counts", list(" 3 ")}}, false},
        {{{"counts", list("")}}, false}}},
      {"tags HAS verb",
       "word",
       [] { return compareConstant("tags", kHas, "verb"); },
       {{{{"tags", list(" 1 2 ")}}, true}, {{{"tags", list(" 1 3 ")}}, false}}},
      {"counts = (): an empty list",
       "word",
       [] { return inIntegers("counts", {}, kEqual); },
       {{{{"counts", list("")}}, true}, {{{"counts", list(" 3 ")}}, false}}},
      {"lemmas = (3, 7)",
       "word",
       [] {
         // With kEqual the whole list has to match: " 3 " fails against (3, 7), although its one
         // member is in the list.
         return inIntegers("lemmas", {3, 7}, kEqual);
       },
       {{{{"lemmas", list(" 3 7 ")}}, true}, {{{"lemmas", list(" 3 ")}}, false}}},
      {"tags = (noun, verb)",
       "word",
       [] {
         // Constants in a list become their numbers, so (noun, verb) equals the stored list " 1 2
         // ".
         return inConstants("tags", {"noun", "verb"}, kEqual);
       },
       {{{{"tags", list(" 1 2 ")}}, true}, {{{"tags", list(" 1 ")}}, false}}},
      {"surface ~ \"^v\"",
       "word",
       [] { return compare("surface", kTilde, "^v"); },
       {{{{"surface", text("verbum")}}, true}, {{{"surface", text("erat")}}, false}}},
      {"surface !~ \"^v\"",
       "word",
       [] { return compare("surface", kNotTilde, "^v"); },
       {{{{"surface", text("verbum")}}, false}, {{{"surface", text("erat")}}, true}}},
      {"surface >= \"principio\"",
       "word",
       [] { return compare("surface", kGreaterThanOrEqual, "principio"); },
       {{{{"surface", text("verbum")}}, true}, {{{"surface", text("In")}}, false}}},
      {"lemma < \"m\": a FROM SET string is ordered by its text",
       "clause",
       [] { return compare("lemma", kLessThan, "m"); },
       {{{{"lemma", text("amo")}}, true}, {{{"lemma", text("zeta")}}, false}}},
      {"gender = feminine",
       "clause",
       [] { return compareConstant("gender", kEqual, "feminine"); },
       {{{{"gender", constant(2)}}, true}, {{{"gender", constant(1)}}, false}}},
  };
  for (const Case& c : cases) {
    // One compilation serves all the objects of a case, so a result left over from one object
    // would show up as a wrong answer for the next.
    build(c.type, where(c.comparison()));
    for (const auto& object : c.objects) {
      EXPECT_EQ(holds(object.first), object.second)
          << c.constraint << " with " << object.first.begin()->second.toString();
    }
  }
}

TEST_F(FeatureEvaluation, NumbersCompareByEveryOrderingOperator) {
  struct Case {
    eComparisonOp op;
    bool below, equal, above;  // for 4, 5 and 6 against 5
  };
  const std::vector<Case> cases = {
      {kEqual, false, true, false},        {kNotEqual, true, false, true},
      {kLessThan, true, false, false},     {kLessThanOrEqual, true, true, false},
      {kGreaterThan, false, false, true},  {kGreaterThanOrEqual, false, true, true},
  };
  for (const Case& c : cases) {
    build("word", where(compare("frequency", c.op, 5)));
    // Without a number test holds would quietly skip its third way of evaluating, so its presence
    // is checked here for each operator.
    EXPECT_EQ(numberTestOf(block->getFeatureConstraints()).index, 0) << c.op;
    EXPECT_EQ(holds({{"frequency", integer(4)}}), c.below) << c.op;
    EXPECT_EQ(holds({{"frequency", integer(5)}}), c.equal) << c.op;
    EXPECT_EQ(holds({{"frequency", integer(6)}}), c.above) << c.op;
  }
}

TEST_F(FeatureEvaluation, NotAndAndOrCombineComparisons) {
  // frequency = 1 OR frequency = 2 AND NOT surface = "x"
  build("word", anyOf({allOf({factor(compare("frequency", kEqual, 1))}),
                       allOf({factor(compare("frequency", kEqual, 2)),
                              notOf(factor(compare("surface", kEqual, "x")))})}));
  // AND binds tighter than OR: the first alternative is enough by itself, and the NOT on the
  // surface does not apply to it.
  EXPECT_TRUE(holds({{"frequency", integer(1)}, {"surface", text("x")}}));
  // The second alternative has the right frequency, but the surface is "x", which its NOT rejects.
  EXPECT_FALSE(holds({{"frequency", integer(2)}, {"surface", text("x")}}));
  EXPECT_TRUE(holds({{"frequency", integer(2)}, {"surface", text("y")}}));
  EXPECT_FALSE(holds({{"frequency", integer(3)}, {"surface", text("y")}}));

  // NOT NOT (frequency = 1 OR frequency = 2) AND NOT NOT NOT surface = "x"
  build("word",
        anyOf({allOf(
            {notOf(notOf(bracket(anyOf({allOf({factor(compare("frequency", kEqual, 1))}),
                                        allOf({factor(compare("frequency", kEqual, 2))})})))),
             notOf(notOf(notOf(factor(compare("surface", kEqual, "x")))))})}));
  // Two NOTs cancel and three leave one, so this reads as frequency 1 or 2 and a surface other
  // than "x".
  EXPECT_TRUE(holds({{"frequency", integer(2)}, {"surface", text("y")}}));
  EXPECT_FALSE(holds({{"frequency", integer(2)}, {"surface", text("x")}}));
  EXPECT_FALSE(holds({{"frequency", integer(3)}, {"surface", text("y")}}));
}

// Neither ~ nor !~ holds for a pattern stopped at its limit: the statement fails,
// within seconds of the thread's processor time.
TEST_F(FeatureEvaluation, ARunawayPatternStopsAtItsLimitAndFailsTheStatement) {
  // The nested repetition can split thirty a's in about 2^29 ways, and the final b makes each of
  // them miss the end, so a backtracking matcher would try them all.
  const std::string subject = std::string(30, 'a') + "b";
  for (eComparisonOp op : {kTilde, kNotTilde}) {
    build("word", where(compare("surface", op, "(a+)+$")));
    const double start = cpuSeconds();
    // Reaching the limit has to throw. Taken as a plain "no match", it would make !~ true and
    // return wrong objects.
    EXPECT_THROW(holds({{"surface", text(subject)}}), StatementFailure);
    EXPECT_LT(cpuSeconds() - start, 5.0);
    // The same compiled constraint must still work after the failure: "aaa" matches, so ~ holds
    // and !~ does not.
    EXPECT_EQ(holds({{"surface", text("aaa")}}), op == kTilde);
  }
}

TEST_F(FeatureEvaluation, AUsageInsideItsDeclaringBlockReadsThatBlocksCurrentObject) {
  // [phrase AS p [word surface = p.kind]]
  tree.reset(topograph(blocks(sequence({Obj("phrase").ref("p").inner(blocks(
      sequence({Obj("word").where(where(compareReference("surface", kEqual, "p", "kind")))})))}))));
  ASSERT_EQ(compile(*tree), "passed");
  ObjectBlock* phrase = blockOf(tree->getBlocks()->getBlockString()->getSequence());
  block = blockOf(phrase->getInnerBlocks()->getBlockString()->getSequence());
  // The phrase has no constraint of its own; it retrieves kind because the inner block uses
  // p.kind.
  std::unique_ptr<PlacedObject> np = objectOf(*phrase, {{"kind", text("NP")}});
  // This current object is what p.kind reads, so it has to be set before the inner word is
  // evaluated.
  phrase->getSiftObject()->setObject(np->object());

  std::unique_ptr<PlacedObject> word_np = objectOf(*block, {{"surface", text("NP")}});
  block->getSiftObject()->setObject(word_np->object());
  EXPECT_TRUE(R_ffeatures(&env, *block->getSiftObject(), block->getFeatureConstraints()));
  // Only the word changes; the phrase's current object stays "NP", so "VP" must fail.
  std::unique_ptr<PlacedObject> word_vp = objectOf(*block, {{"surface", text("VP")}});
  block->getSiftObject()->setObject(word_vp->object());
  EXPECT_FALSE(R_ffeatures(&env, *block->getSiftObject(), block->getFeatureConstraints()));
}

TEST_F(FeatureEvaluation, AUsageOutsideItsDeclaringBlockTriesEveryMatchOfTheDeclaringBlock) {
  // [phrase [word AS w]] [word surface = w.surface]
  tree.reset(topograph(blocks(
      sequence({Obj("phrase").inner(blocks(sequence({Obj("word").ref("w")}))),
                Obj("word").where(where(compareReference("surface", kEqual, "w", "surface")))}))));
  ASSERT_EQ(compile(*tree), "passed");
  BlockString2* phrase_element = tree->getBlocks()->getBlockString()->getSequence();
  ObjectBlock* phrase = blockOf(phrase_element);
  ObjectBlock* w = blockOf(phrase->getInnerBlocks()->getBlockString()->getSequence());
  // Two steps along, because the sequence has an element of its own between the two blocks.
  block = blockOf(phrase_element->getRest()->getRest());
  // The use of w.surface makes the declaring block retrieve that one feature. wordMatch below
  // relies on this when it stores the surface at position 0.
  ASSERT_EQ(w->getFeatureRequests().size(), 1u);

  // Builds a match of w as retrieval would leave it. The id serves as its single monad too, so the
  // ids below also place the words.
  auto wordMatch = [w](id_d id, const std::string& surface) {
    MatchedObject* match = new MatchedObject(id, SetOfMonads(id, id), nullptr, w);
    match->addStrataValue(0, new StrataValue(surface));
    return match;
  };
  // Changes only the word being tested. The matches of w come from the current straw of the phrase
  // element, which must be set before this is called.
  auto usingWord = [this](const std::string& surface) {
    std::unique_ptr<PlacedObject> object = objectOf(*block, {{"surface", text(surface)}});
    block->getSiftObject()->setObject(object->object());
    return R_ffeatures(&env, *block->getSiftObject(), block->getFeatureConstraints());
  };

  // The phrase matched with two straws inside, one word in each.
  Sheaf* inner = new Sheaf(false);
  for (const auto& word : {std::make_pair(1, "In"), std::make_pair(3, "erat")}) {
    Straw* straw = new Straw();
    straw->append(wordMatch(word.first, word.second));
    inner->getStrawList()->append(straw);
  }
  // The element is given the address of this local, so the straw has to stay alive as long as it
  // is current.
  Straw current;
  current.append(new MatchedObject(10, SetOfMonads(1, 3), inner, phrase));
  phrase_element->setCurrentStraw(&current);

  const ObjRefComboList combinations = R_objref_combinations(&env, block->getFeatureConstraints());
  // One combination for each match of w, in the order of the straws, each holding its match at
  // position 0.
  ASSERT_EQ(combinations.size(), 2u);
  EXPECT_EQ(combinations.front().at(0)->getID_D(), 1);
  EXPECT_EQ(combinations.back().at(0)->getID_D(), 3);
  EXPECT_TRUE(usingWord("In"));
  // Only the second combination satisfies this one, so the evaluation may not give up after the
  // first.
  EXPECT_TRUE(usingWord("erat"));
  EXPECT_FALSE(usingWord("verbum"));

  // No match of the declaring block, no combination to satisfy.
  Straw without_words;
  without_words.append(new MatchedObject(11, SetOfMonads(5, 6), new Sheaf(false), phrase));
  phrase_element->setCurrentStraw(&without_words);
  EXPECT_FALSE(usingWord("In"));
  // The tree outlives this local straw and may not keep its address.
  phrase_element->setCurrentStraw(nullptr);
}

TEST(ObjRefCross, JoinsEveryPairWithANonEmptyRightSide) {
  // The numbers are the objects' monads, which render prints, so "[13]" is the pair of a and c.
  MatchedObject a(1), b(2), c(3);
  const ObjRefComboList left = {{&a}, {&b}};
  const ObjRefComboList right = {{&c}, {}};
  auto render = [](const ObjRefComboList& combinations) {
    std::string text;
    for (const ObjRefCombination& combination : combinations) {
      text += "[";
      for (const MatchedObject* m : combination) text += std::to_string(m->getFirst());
      text += "]";
    }
    return text;
  };
  // Each left combination is extended by c. The empty right one adds nothing; otherwise "[1]" and
  // "[2]" would appear as well.
  EXPECT_EQ(render(R_objref_cross(left, right)), "[13][23]");
  // An empty side does not wipe out the other, as a plain product would: the non-empty
  // combinations pass through, here from the right and below from the left.
  EXPECT_EQ(render(R_objref_cross({}, right)), "[3]");
  EXPECT_EQ(render(R_objref_cross({{&a}, {}}, {})), "[1]");
  EXPECT_EQ(render(R_objref_cross({}, {})), "");
}

TEST_F(FeatureEvaluation, ValuesOfTheRightHandSide) {
  build("word", anyOf({allOf({factor(compareConstant("pos", kEqual, "adverb")),
                              factor(compare("frequency", kEqual, -4)),
                              factor(compare("surface", kEqual, "erat"))})}));
  std::vector<FeatureComparison*> comparisons = block->getFeatureConstraints()->getComparisons();
  std::vector<std::string> texts;
  for (FeatureComparison* comparison : comparisons) {
    Value* value = comparison->getValue();
    texts.push_back(value->getAsString(&env, nullptr));
    // Made once and kept; a new one each time it is made for the caller.
    StrataValue* kept = value->getStrataValue();
    // The same pointer twice means that the value keeps ownership, so a caller must not delete it.
    // The one from makeStrataValue belongs to the caller, hence the unique_ptr.
    EXPECT_EQ(value->getStrataValue(), kept);
    std::unique_ptr<StrataValue> made(value->makeStrataValue());
    EXPECT_NE(made.get(), kept);
    EXPECT_TRUE(made->compare(*kept, kEqual));
  }
  // Compilation has replaced the name adverb by its number, 3, while the kind checked below stays
  // that of a constant.
  EXPECT_EQ(texts, (std::vector<std::string>{"3", "-4", "erat"}));
  EXPECT_EQ(comparisons[0]->getValue()->getStrataValue()->getKind(), kEVEnum);

  // A usage has no value of its own until a match supplies one, so both ways of asking for it must
  // throw, each with its own text.
  Value usage(new ObjectReferenceUsage(new std::string("w"), new std::string("surface"), nullptr));
  EXPECT_THAT(thrownText([&] { delete usage.makeStrataValue(); }),
              IsThrowText("StratosException", "sift_query",
                          "value kind was kValObjectReferenceUsage, which it shouldn't be"));
  EXPECT_THAT(thrownText([&] { usage.getStrataValue(); }),
              IsThrowText("StratosException", "sift_query", "Unknown value string"));
  // The reverse mistake: a plain number asked for the value of a reference usage.
  Value number(5);
  EXPECT_THAT(
      thrownText([&] { number.getObjectReferenceUsageValue(nullptr); }),
      IsThrowText("StratosException", "sift_query", "value kind was not object reference usage"));
}
