// Flat sheaves: filing by object type, the flattening of nested sheaves, and flat
// straws read on the fly from an Inst.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "sheaf_testing.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/inst.h"
#include "thrown_text.h"

namespace {

// Each flat straw as "name:id_d,id_d,..." in the flat sheaf's order; gaps as "gap".
std::vector<std::string> contents(const FlatSheaf& flat) {
  // A straw without objects still gives its name and colon, as in "word:", so a type that is
  // present but empty can be told from one that is absent.
  std::vector<std::string> out;
  for (FlatSheafConstIterator straws = flat.const_iterator(); straws.hasNext();) {
    const FlatStraw* straw = straws.next();
    std::string text = straw->getObjectTypeName() + ":";
    for (FlatStrawConstIterator mo = straw->const_iterator(); mo.hasNext();) {
      const MatchedObject* matched = mo.next();
      // Gaps and empty matches both print as "gap", because neither is asked for an id_d.
      text += (matched->isGapOrEmpty() ? std::string("gap") : std::to_string(matched->getID_D())) +
              ",";
    }
    out.push_back(text);
  }
  return out;
}

typedef std::vector<std::string> Contents;

}  // namespace

class Flattening : public SheafDatabase {
 protected:
  void SetUp() override {
    // Overriding SetUp() replaces the base version, so that one has to be called by hand before
    // the blocks are made.
    SheafDatabase::SetUp();
    word_block = resultBlock("word", {"surface"});
    phrase_block = resultBlock("phrase", {});
    gap_block = gapBlock(kRetrieve, "g");
  }

  // [phrase 10 [word 1] [word 2]] gap [word 4], and an empty match. The gap's inner
  // sheaf failed.
  Sheaf* nested() {
    // The tree is built from the inside out, since the phrase's matched object takes its inner
    // sheaf when it is constructed. The caller owns the sheaf that is returned.
    Sheaf* inner = new Sheaf(false);
    Straw* inner_straw = new Straw();
    inner_straw->append(new MatchedObject(1, SetOfMonads(1, 1), nullptr, word_block));
    inner_straw->append(new MatchedObject(2, SetOfMonads(2, 2), nullptr, word_block));
    inner->getStrawList()->append(inner_straw);
    Sheaf* top = new Sheaf(false);
    Straw* straw = new Straw();
    straw->append(new MatchedObject(10, SetOfMonads(1, 2), inner, phrase_block));
    straw->append(new MatchedObject(SetOfMonads(3, 3), gap_block, true, false, new Sheaf(true)));
    straw->append(new MatchedObject(4, SetOfMonads(4, 4), nullptr, word_block));
    // With 4 as its only argument this is the empty match and not a second object 4, so it appears
    // as "gap" in the expected contents.
    straw->append(new MatchedObject(4));
    top->getStrawList()->append(straw);
    // The fixture gives up its block vector here and the sheaf carries it from now on, while the
    // three block pointers of the fixture go on pointing at the blocks.
    top->setOBBVec(blocks.release());
    return top;
  }

  ObjectBlockBase* word_block = nullptr;
  ObjectBlockBase* phrase_block = nullptr;
  ObjectBlockBase* gap_block = nullptr;
};

TEST_F(Flattening, AnAllTypesFlatSheafTakesEveryMatchedObjectInPreOrder) {
  std::unique_ptr<Sheaf> sheaf(nested());
  FlatSheaf flat;
  sheaf->flattenInto(&flat);
  EXPECT_FALSE(flat.isFail());  // an inner sheaf that failed adds nothing
  EXPECT_FALSE(sheaf->isFail());
  // Flattening takes the matched objects out of the source, which is left without straws but not
  // marked as failed.
  EXPECT_FALSE(sheaf->hasStraws());
  // Gaps and empty matches under -1 first, then by ascending object type id.
  ASSERT_LT(word, phrase);
  // Pre-order puts words 1 and 2, found inside the phrase, before word 4, which stands after it.
  // The two gaps are the gap block and the empty match.
  EXPECT_EQ(contents(flat), (Contents{"pow_m:gap,gap,", "word:1,2,4,", "phrase:10,"}));
}

TEST_F(Flattening, ARestrictedFlatSheafKeepsItsTypesAndDropsTheRest) {
  std::unique_ptr<Sheaf> sheaf(nested());
  // The type is named twice on purpose: the result still has a single straw, and each word appears
  // in it once.
  FlatSheaf flat({{word, "word"}, {word, "word"}});
  sheaf->flattenInto(&flat);
  // The phrase is dropped; the words inside it are kept.
  EXPECT_EQ(contents(flat), (Contents{"word:1,2,4,"}));
}

TEST_F(Flattening, EmptyAndFailedSheaves) {
  FlatSheaf restricted({{word, "word"}, {phrase, "phrase"}});
  Sheaf(false).flattenInto(&restricted);
  // A flat sheaf restricted to given types has a straw for each of them even when nothing was
  // filed, whereas the unrestricted one below stays without straws.
  EXPECT_EQ(contents(restricted), (Contents{"word:", "phrase:"}));
  EXPECT_FALSE(restricted.isFail());
  FlatSheaf all;
  Sheaf(false).flattenInto(&all);
  EXPECT_TRUE(contents(all).empty());
  // A failed sheaf at the top marks the target as failed, unlike the failed inner sheaf in
  // nested(). The straws already there are kept.
  Sheaf(true).flattenInto(&restricted);
  EXPECT_TRUE(restricted.isFail());
  EXPECT_EQ(contents(restricted), (Contents{"word:", "phrase:"}));
  // Calling next() past the end throws and doesn't return null, so hasNext() has to be asked
  // first.
  FlatSheafConstIterator it = all.const_iterator();
  EXPECT_THAT(thrownText([&] { it.next(); }),
              IsThrowText("StratosException", "sift_sheaf", "hasNext() was false"));
}

TEST_F(Flattening, AResultFlattensItsSheafOnce) {
  ObjectBlockVector* kept = nullptr;
  {
    // The vector is handed to the environment before the result is made, because the result's
    // constructor takes it from there. The plain pointer is kept only to follow the same vector
    // through its owners.
    env.setOBBVec(blocks.release());
    kept = env.getOBBVec();
    Sheaf* sheaf = nested();  // gets a vector of its own here; replaced below
    deleteObjectBlockVector(sheaf->releaseOBBVec());
    SiftResult result(sheaf, &env);
    // The constructor has moved the vector from the environment to the sheaf, so it has one holder
    // at a time. Flattening later passes it on to the flat sheaf.
    EXPECT_EQ(env.getOBBVec(), nullptr);
    EXPECT_EQ(result.getSheaf()->getOBBVec(), kept);
    EXPECT_TRUE(result.isSheaf());
    // An empty list of types means no restriction, so the contents below are the same as those of
    // an unrestricted flat sheaf.
    ASSERT_TRUE(result.flattenSheaf({}));
    EXPECT_FALSE(result.isSheaf());
    EXPECT_EQ(result.getSheaf(), nullptr);
    EXPECT_EQ(result.getFlatSheaf()->getOBBVec(), kept);
    EXPECT_EQ(contents(*result.getFlatSheaf()),
              (Contents{"pow_m:gap,gap,", "word:1,2,4,", "phrase:10,"}));
    // The first call used up the sheaf, so the second has nothing to flatten: it returns false and
    // also drops the flat sheaf made before. A caller has to use the flat sheaf before calling
    // again.
    EXPECT_FALSE(result.flattenSheaf({}));
    EXPECT_EQ(result.getFlatSheaf(), nullptr);
  }
}

TEST(SiftResult, WithoutOwnershipTheSheafOutlivesTheResult) {
  SiftExecEnv env(nullptr, nullptr);
  Sheaf* sheaf = new Sheaf(false);
  {
    SiftResult result(sheaf, &env);
    // The result normally deletes its sheaf. With ownership turned off, the sheaf can still be
    // read after the block ends, and the test has to delete it.
    result.setOwnsSheaf(false);
  }
  EXPECT_FALSE(sheaf->isFail());
  delete sheaf;
  SiftResult plain;
  EXPECT_FALSE(plain.flattenSheaf({}));
  EXPECT_EQ(plain.getFlatSheaf(), nullptr);
}

TEST_F(Flattening, AnInstBasedFlatStrawVisitsEveryObjectOfItsInst) {
  Inst* inst = new Inst(std::vector<std::string>{"surface"});
  // The objects and their values are placed in the inst's own arena, so they live as long as it
  // does and aren't deleted one by one.
  Arena* arena = inst->getData()->getArena();
  const struct {
    id_d id;
    monad_m first;
    monad_m last;
    const char* surface;
  } objects[] = {{1, 1, 1, "In"}, {2, 2, 2, "principio"}, {10, 1, 4, "NP"}};
  for (const auto& o : objects) {
    // The arena hands out raw memory, so size and alignment are requested explicitly and the value
    // is then constructed in place. One value is made per object, matching the one feature name
    // and the count of 1 given to InstObject.
    StrataValue* values = static_cast<StrataValue*>(
        arena->allocateAligned(sizeof(StrataValue), alignof(StrataValue)));
    new (values) StrataValue(o.surface);
    InstObject* object = new (arena->allocateAligned(sizeof(InstObject), alignof(InstObject)))
        InstObject(o.id, o.first, o.last, values, 1);
    inst->getData()->add(object, o.first, o.last);
  }
  // The inst is frozen once all objects have been added and before anything reads it.
  inst->freeze();
  // The window 2-2 contains only object 2 completely, yet all three objects are expected below: a
  // flat straw reads its inst without regard to the window.
  inst->setMonads(SetOfMonads(2, 2));  // a window that holds one object only

  FlatSheaf flat{FlatObjectTypes()};
  flat.replaceFlatStraw(word, new FlatStraw("word", inst, word_block));
  // The order follows the first monad and not the order of adding: object 10 starts at monad 1 and
  // so comes before object 2, though it was added last.
  EXPECT_EQ(contents(flat), (Contents{"word:1,10,2,"}));
  std::vector<std::string> surfaces;
  FlatStrawConstIterator it = flat.const_iterator().next()->const_iterator();
  // Objects are read from the inst as the iterator advances, so the test holds on to two of them
  // at once and reads the first only after the second has been fetched.
  const MatchedObject* first = it.next();
  const MatchedObject* second = it.next();
  surfaces.push_back(first->getFeatureAsString(0));  // still valid one step later
  surfaces.push_back(second->getFeatureAsString(0));
  EXPECT_EQ(surfaces, (std::vector<std::string>{"In", "NP"}));
  EXPECT_EQ(second->getMonads().toString(), " { 1-4 } ");

  // The straw for words now reads from an inst and can't take objects of its own, so adding a word
  // to the flat sheaf throws.
  EXPECT_THAT(thrownText([&] { flat.addMO(new MatchedObject(5, SetOfMonads(5, 5), nullptr,
                                                            word_block)); }),
              IsThrowText("StratosException", "sift_sheaf",
                          "Error: FlatStraw::addMO() was called, even though this was not an "
                          "Arena-based FlatStraw."));
}
