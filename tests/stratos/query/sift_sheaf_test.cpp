// Sheaves, straws and matched objects: failed and empty sheaves, monads and codes,
// values as text, the straw-list operations of the retrieval, and the way the
// application reads a released sheaf.
#include "stratos/query/sift_sheaf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sheaf_testing.h"
#include "sift_object.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_output.h"
#include "thrown_text.h"

namespace {

// Compared as the whole thrown text, without the exception class and module that thrownBy expects,
// because getFeatureAsString reports a bad index in plain words.
const char kIndexOutOfRange[] = "MatchedObject::getFeatureAsString: index out of range";

::testing::Matcher<std::string> thrownBy(const std::string& message) {
  return IsThrowText("StratosException", "sift_sheaf", message);
}

// What a matched object prints on the console, its inner sheaf included.
std::string consoleText(const MatchedObject& mo) {
  std::ostringstream stream;
  StrataOutput out(kCSUTF8, &stream, kOKConsole, 3);
  mo.printConsole(&out, true);
  out.flush();
  return stream.str();
}

// The first monads of the matched objects of each straw.
std::vector<std::vector<monad_m>> firsts(const StrawList& list) {
  std::vector<std::vector<monad_m>> out;
  for (LListConstIterator<Straw> straws = list.const_iterator(); straws.hasNext();) {
    // The entry is added before the objects are read, so a straw without objects still shows up,
    // as an empty vector, and the number of straws can be checked.
    out.emplace_back();
    for (LListConstIterator<MatchedObject> mo = straws.next()->const_iterator(); mo.hasNext();) {
      out.back().push_back(mo.next()->getFirst());
    }
  }
  return out;
}

// A short name for the expected values. Inside the test macros they stand in parentheses, as the
// commas between braces would otherwise split the macro's arguments.
typedef std::vector<std::vector<monad_m>> Firsts;

// A list of straws of one empty match each, at the given monads.
StrawList* strawsAt(const std::vector<monad_m>& monads) {
  // The list comes from new and belongs to whoever receives it; the tests pass it straight to
  // calls that take it over.
  StrawList* list = new StrawList();
  for (monad_m m : monads) {
    Straw* straw = new Straw();
    // An object made from a monad alone is an empty match that begins and ends there, so firsts()
    // gives back the monads passed in.
    straw->append(new MatchedObject(m));
    list->append(straw);
  }
  return list;
}

}  // namespace

TEST(Sheaf, FailedAndEmptySheaves) {
  Sheaf failed(true);
  EXPECT_TRUE(failed.isFail());
  EXPECT_FALSE(failed.const_iterator().hasNext());
  // The missing list is what a caller must expect from a failed sheaf. Iterating is still allowed
  // and simply finds nothing, so readers need not test isFail() first.
  EXPECT_EQ(failed.getStrawList(), nullptr);
  Sheaf empty(false);
  EXPECT_FALSE(empty.isFail());
  EXPECT_FALSE(empty.const_iterator().hasNext());
  EXPECT_FALSE(emptySheaf().isFail());
  EXPECT_FALSE(emptySheaf().hasStraws());
  // A copy has to carry the failure along and not turn into an empty sheaf, which means something
  // else: a query that worked and found nothing.
  EXPECT_TRUE(Sheaf(failed).isFail());
  // Reading past the end throws and does not give null, so callers must ask hasNext() before each
  // next().
  LListConstIterator<Straw> past_end = empty.const_iterator();
  EXPECT_THAT(thrownText([&] { past_end.next(); }),
              IsThrowText("StratosException", "llist", "hasNext() is false"));
}

TEST(Sheaf, AFailedSheafHoldsObjectBlocksAndStaysFailed) {
  Sheaf failed(true);
  ObjectBlockVector* vec = new ObjectBlockVector{qtb::Obj("word").build()};
  failed.setOBBVec(vec);
  failed.setOBBVec(vec);  // the same vector again is kept, not freed
  // Taking blocks over must not make the sheaf look as if it had straws: it is still failed and
  // its list is still null.
  EXPECT_TRUE(failed.isFail());
  EXPECT_EQ(failed.getStrawList(), nullptr);
  EXPECT_EQ(failed.getOBBVec(), vec);
  // Releasing gives the vector back to the caller and clears the sheaf's pointer, which is why the
  // test deletes the vector itself below. The sheaf can then take another one.
  EXPECT_EQ(failed.releaseOBBVec(), vec);
  EXPECT_EQ(failed.getOBBVec(), nullptr);
  EXPECT_TRUE(failed.isFail());
  deleteObjectBlockVector(vec);
  failed.setOBBVec(new ObjectBlockVector{qtb::Obj("phrase").build()});  // freed with the sheaf
  EXPECT_TRUE(failed.isFail());
}

TEST(Sheaf, CopiesRefuseASheafWithObjectBlocks) {
  // A sheaf frees its block vector when it goes, so a copy that shared the pointer would free it a
  // second time. The copy is refused instead; releasing the blocks first is the way to copy such a
  // sheaf.
  Sheaf top(false);
  top.setOBBVec(new ObjectBlockVector{qtb::Obj("word").build()});
  EXPECT_THAT(thrownText([&] { Sheaf copy(top); }), thrownBy("other.m_pOBBVec was non-0"));
}

TEST(MatchedObject, MonadsInOneRangeOrAsASet) {
  MatchedObject one(7, SetOfMonads(3, 5), nullptr, nullptr);
  EXPECT_TRUE(one.isOneRange());
  EXPECT_EQ(one.getFirst(), 3);
  EXPECT_EQ(one.getLast(), 5);
  // Monads 1-2 and 4 cannot be told from first and last alone: getFirst() is 1 and getLast() is 4,
  // though 3 is missing. Code that needs the exact set must check isOneRange() or use getMonads().
  SetOfMonads two(1, 2);
  two.add(4);
  MatchedObject split(8, two, nullptr, nullptr);
  EXPECT_FALSE(split.isOneRange());
  EXPECT_EQ(split.getFirst(), 1);
  EXPECT_EQ(split.getLast(), 4);
  EXPECT_EQ(split.getMonads().toString(), " { 1-2, 4 } ");
  MatchedObject copy(split);
  EXPECT_EQ(copy.getMonads(), two);

  // An empty match has a place but no object: its id_d is NIL, it has no block, and its type name
  // falls back to "pow_m". It reports itself as not retrieved, which is why it drops out of
  // results.
  MatchedObject empty(9);
  EXPECT_EQ(empty.getCode(), kMOEmpty);
  EXPECT_EQ(empty.getID_D(), NIL);
  EXPECT_EQ(empty.getObjectTypeName(), "pow_m");
  EXPECT_EQ(empty.getMarks(), "");
  EXPECT_FALSE(empty.getRetrieved());
  EXPECT_TRUE(empty.sheafIsEmpty());
  EXPECT_EQ(empty.getFirst(), 9);
  EXPECT_EQ(empty.getLast(), 9);
  // An empty set has neither a first nor a last monad, so the constructor refuses it and does not
  // make up a position.
  EXPECT_THAT(thrownText([] { MatchedObject none(1, SetOfMonads(), nullptr, nullptr); }),
              thrownBy("A matched object needs at least one monad."));
}

// A matched object refused for its monads throws, and frees the inner sheaf it took
// over once.
TEST(MatchedObject, ARefusedMatchedObjectFreesItsInnerSheaf) {
  std::unique_ptr<ObjectBlockBase> block(qtb::Obj("word").get({"surface"}).build());
  // Every entry passes inner on for good, so after the exception nobody else can free it. The
  // ranges are refused for two reasons: 5 to 4 ends before it begins, and -2 to -1 lies below
  // monad 0. The delete matters only if a maker should return an object after all.
  const std::function<void(Sheaf*)> refused[] = {
      [](Sheaf* inner) { MatchedObject mo(1, SetOfMonads(), inner, nullptr); },
      [](Sheaf* inner) { MatchedObject mo(1, 5, 4, inner, nullptr); },
      [](Sheaf* inner) { MatchedObject gap(SetOfMonads(), nullptr, true, false, inner); },
      [&](Sheaf* inner) { delete MatchedObject::withValueSlots(1, 5, 4, inner, block.get()); },
      [&](Sheaf* inner) { delete Straw::ofObjectWithSheaf(1, 5, 4, inner, block.get()); },
      [&](Sheaf* inner) { delete Straw::ofObjectWithSheaf(1, -2, -1, inner, block.get()); },
  };
  // The object inside has a split set, and so a part of its own to free. The expectation below
  // sees only the message; a sheaf that leaked or was freed twice shows when the test runs under a
  // memory checker.
  SetOfMonads split(1, 2);
  split.add(4);
  for (const auto& make : refused) {
    // A new sheaf for each entry, because the one before has been freed along with the refused
    // object.
    Sheaf* inner = new Sheaf(false);
    Straw* straw = new Straw();
    straw->append(new MatchedObject(2, split, nullptr, nullptr));
    inner->getStrawList()->append(straw);
    EXPECT_THAT(thrownText([&] { make(inner); }),
                thrownBy("A matched object needs at least one monad."));
  }
}

// A matched object names its block by a number of two bytes. A block keeps its
// number while it lives and gives it back when it goes; once every number is held,
// a matched object of another block is refused with a clear error (freeing the inner
// sheaf it took over) rather than given a number in use.
TEST(MatchedObject, BlocksAreNamedByNumbersThatComeBackWithTheirBlocks) {
  const auto block = [] { return std::unique_ptr<ObjectBlockBase>(qtb::Obj("word").build()); };
  // Keeping the blocks alive is what uses the numbers up. If they were dropped in the loop, their
  // numbers would come back and the loop would not end.
  std::vector<std::unique_ptr<ObjectBlockBase>> held;
  std::unique_ptr<ObjectBlockBase> unnumbered;
  const std::string refusal = "More than 65535 object blocks are held by results at once.";
  for (;;) {
    std::unique_ptr<ObjectBlockBase> next = block();
    // The block asks for its number here, and thrownText gives "(nothing thrown)" when it got one.
    // The first other answer means that the numbers have run out.
    const std::string thrown = thrownText([&] { ObjectBlockBase::numberOf(next.get()); });
    if (thrown != "(nothing thrown)") {
      EXPECT_THAT(thrown, IsThrowText("StratosException", "sift_query", refusal));
      // The refused block is kept, still without a number, to try the makers with it now and again
      // after a number has come back.
      unnumbered = std::move(next);
      break;
    }
    held.push_back(std::move(next));
  }
  // The bound lies a little under 65535, since blocks alive elsewhere in the process may hold
  // numbers too. The assertion also covers the use of held[5] and held[10] below.
  ASSERT_GE(held.size(), 65000u);
  // One flag for each value of two bytes, 0 to 65535. Since 0 is never given to a block, 65535
  // numbers remain, the count in the refusal message.
  std::vector<bool> seen(65536, false);
  for (const std::unique_ptr<ObjectBlockBase>& each : held) {
    // Asking again must give the number handed out in the loop, so that two blocks can never show
    // the same one. numbered() then leads from the number back to the block.
    const uint16_t number = ObjectBlockBase::numberOf(each.get());
    ASSERT_NE(number, 0);
    EXPECT_FALSE(seen[number]) << number;
    seen[number] = true;
    EXPECT_EQ(block_numbers::numbered(number), each.get());
  }
  MatchedObject mo(7, 3, 4, nullptr, held[5].get());
  // The object keeps no pointer, so this lookup goes through the number. The block must therefore
  // outlive its matched objects, or they would find nothing or a later block that got the same
  // number.
  EXPECT_EQ(mo.getObjectBlock(), held[5].get());
  EXPECT_EQ(MatchedObject(mo).getObjectBlock(), held[5].get());
  EXPECT_EQ(MatchedObject(9).getObjectBlock(), nullptr);
  // The range 2 to 2 is valid, so this refusal comes from the block alone.
  EXPECT_THAT(
      thrownText([&] { MatchedObject refused(1, 2, 2, new Sheaf(false), unnumbered.get()); }),
      IsThrowText("StratosException", "sift_query", refusal));
  EXPECT_THAT(thrownText([&] {
                delete Straw::ofObjectWithSheaf(1, 2, 2, new Sheaf(false), unnumbered.get());
              }),
              IsThrowText("StratosException", "sift_query", refusal));
  EXPECT_THAT(thrownText([&] { delete MatchedObject::compact(1, 2, 2, unnumbered.get()); }),
              IsThrowText("StratosException", "sift_query", refusal));
  EXPECT_THAT(thrownText([&] { delete Straw::ofCompactObject(1, 2, 2, unnumbered.get()); }),
              IsThrowText("StratosException", "sift_query", refusal));

  // The number is read while the block lives, as there is nothing left to ask afterwards.
  const uint16_t freed = ObjectBlockBase::numberOf(held[10].get());
  held[10].reset();
  EXPECT_EQ(block_numbers::numbered(freed), nullptr);
  // With every other number still held, the one just given back is the only one free. The block
  // refused earlier must get exactly that one.
  EXPECT_EQ(ObjectBlockBase::numberOf(unnumbered.get()), freed);
  std::unique_ptr<MatchedObject> made(
      MatchedObject::withValueSlots(1, 2, 2, nullptr, unnumbered.get()));
  EXPECT_EQ(made->getObjectBlock(), unnumbered.get());
}

TEST(MatchedObject, GapsCarryTheirRetrievalInTheirCode) {
  // The two strings are handed over with new and belong to the block from then on. The mark "g" is
  // what the gaps below must report through it.
  std::unique_ptr<ObjectBlockBase> pow_m(
      new ObjectBlockBase(new std::string("pow_m"), new std::string("g"), kRetrieve, nullptr,
                          false));
  // An object of a gap has no id_d to store, so its code tells whether it is retrieved and in
  // focus. For example, retrieved without focus gives kMOGapRetrieved, and both together give
  // kMOGapFocus.
  const struct {
    bool retrieved;
    bool focus;
    int64_t code;
  } cases[] = {{false, false, kMOGap}, {true, false, kMOGapRetrieved}, {true, true, kMOGapFocus}};
  for (const auto& c : cases) {
    // The inner sheaf has not failed but holds no straws, and sheafIsEmpty() treats that like
    // having none.
    MatchedObject gap(SetOfMonads(2, 4), pow_m.get(), c.retrieved, c.focus, new Sheaf(false));
    EXPECT_EQ(gap.getCode(), c.code);
    EXPECT_EQ(gap.getRetrieved(), c.retrieved);
    EXPECT_EQ(gap.getFocus(), c.focus);
    EXPECT_EQ(gap.getID_D(), NIL);
    EXPECT_EQ(gap.getObjectTypeName(), "pow_m");
    EXPECT_EQ(gap.getMarks(), "g");
    EXPECT_TRUE(gap.sheafIsEmpty());
  }
}

TEST(MatchedObject, ObjectsReadFromAnInstObjectKeepTheirIdDForEveryIdD) {
  std::unique_ptr<ObjectBlockBase> block(qtb::Obj("word").get({"surface"}).build());
  // The id_d is kept by subtracting it from kMOFromInstObject, so 0 gives that constant itself.
  // The ends of the range show that no id_d, 0 included, is lost or mistaken for another kind of
  // code. The cast keeps the subtraction in 64 bits.
  for (id_d id : {0, 1, 2147483647}) {
    // The matched object reads its values from the placed object and holds none itself, so placed
    // is declared first and outlives it.
    PlacedObject placed(id, SetOfMonads(4, 4), {StrataValue("verbum")});
    MatchedObject mo(placed.object(), block.get());
    EXPECT_EQ(mo.getID_D(), id);
    EXPECT_EQ(mo.getCode(), kMOFromInstObject - static_cast<int64_t>(id));
    EXPECT_EQ(mo.getStrataValue(0)->getString(), "verbum");
    // The two ways of reading differ beyond the last value: getStrataValue() gives null, while
    // getFeatureAsString() throws.
    EXPECT_EQ(mo.getStrataValue(1), nullptr);
    EXPECT_EQ(mo.getFeatureAsString(0), "verbum");
    // The values belong to the object that was read, so writing to them through the matched object
    // is refused even for a slot that exists.
    EXPECT_THAT(thrownText([&] { mo.addStrataValue(0, new StrataValue("x")); }),
                thrownBy("MatchedObject::addStrataValue called even though m_values is a const "
                         "InstObject*.  You cannot do this!"));
  }
  SetOfMonads two(1, 2);
  two.add(5);
  PlacedObject placed(3, two, {});
  EXPECT_EQ(MatchedObject(placed.object(), block.get()).getMonads(), two);
}

TEST(MatchedObject, ValuesNeedABlockAndASlot) {
  // Without a block nobody knows how many slots the object has, so adding a value is refused
  // before the index is looked at.
  MatchedObject orphan(1, SetOfMonads(1, 1), nullptr, nullptr);
  EXPECT_THAT(thrownText([&] { orphan.addStrataValue(0, new StrataValue(kEVInt, 1)); }),
              thrownBy("pObjectBlock was 0"));
  std::unique_ptr<ObjectBlockBase> block(qtb::Obj("word").get({"surface"}).build());
  MatchedObject mo(1, SetOfMonads(1, 1), nullptr, block.get());
  // The block asks for one feature, so 0 is the only valid index. An index equal to the number of
  // features is already out of range.
  EXPECT_THAT(thrownText([&] { mo.addStrataValue(1, new StrataValue(kEVInt, 1)); }),
              thrownBy("MatchedObject::addStrataValue: index 1 out of range."));
  // Slot 0 exists, but no value was put in it. An unfilled slot is reported like a bad index and
  // does not read as empty text.
  EXPECT_THAT(thrownText([&] { mo.getFeatureAsString(0); }), ::testing::Eq(kIndexOutOfRange));
}

class MatchedWords : public SheafDatabase {};

TEST_F(MatchedWords, FeatureValuesReadAsText) {
  ObjectBlockBase* block = resultBlock("word", wordFeatureNames());
  std::unique_ptr<MatchedObject> mo(matchedWord(3, SetOfMonads(3, 3), block, "erat", 1));
  // The texts follow the order of wordFeatureNames(). Two lists hold the same numbers 3 and 7 but
  // read differently: one has a comma at either end, (,3,7,), and the other only between its
  // items.
  const char* const expected[] = {"erat", "noun", "(noun,verb)", "(,3,7,)", "(3,7)", "30"};
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(mo->getFeatureAsString(i), expected[i]) << i;
  }
  // These are the neighbours of the valid range 0 to 5 on either side; a negative index must be
  // caught too.
  for (int32_t index : {-1, 6}) {
    EXPECT_THAT(thrownText([&] { mo->getFeatureAsString(index); }),
                ::testing::Eq(kIndexOutOfRange));
  }
}

TEST_F(MatchedWords, EdgeValuesReadAsText) {
  ObjectBlockBase* block = resultBlock("word", {"frequency", "self", "lemmas", "tags", "pos",
                                                "surface"});
  SetOfMonads set(1, 3);
  set.add(5);
  // The pointers are only parked here: the matched object takes each value over, so the table must
  // not be used to set them twice. Entry i belongs to slot i. An enumeration value without a
  // constant reads as empty text, and an empty list as () with no comma.
  const struct {
    StrataValue* value;
    const char* text;
  } cases[] = {
      {new StrataValue(kEVInt, 0), "0"},
      {new StrataValue(kEVID_D, 0), "nil"},
      {new StrataValue(kEVListOfID_D, integerList({})), "()"},
      {new StrataValue(kEVListOfInteger, integerList({})), "()"},
      {new StrataValue(kEVEnum, 99), ""},
      {new StrataValue(set), " { 1-3, 5 } "},
  };
  MatchedObject mo(1, SetOfMonads(1, 1), nullptr, block);
  for (int32_t i = 0; i < 6; ++i) {
    mo.addStrataValue(i, cases[i].value);
  }
  // Read in a loop of its own, so a value that disturbed an earlier slot would be noticed.
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(mo.getFeatureAsString(i), cases[i].text) << i;
  }
  MatchedObject copy(mo);
  EXPECT_EQ(copy.getFeatureAsString(5), " { 1-3, 5 } ");
  // The copy has values of its own. With shared pointers, both objects would free the same value.
  EXPECT_NE(copy.getStrataValue(5), mo.getStrataValue(5));

  MatchedObject no_values(2, SetOfMonads(2, 2), nullptr, block);
  EXPECT_THAT(thrownText([&] { no_values.getFeatureAsString(0); }),
              ::testing::Eq(kIndexOutOfRange));
}

TEST_F(MatchedWords, RequestsCopyRetrievedValuesIntoMatchedObjects) {
  ObjectBlockBase* block = resultBlock("word", {"surface", "frequency"});
  SiftObject retrieved;
  // setIndexes ties a request to its slot in the matched object: surface to 0 and frequency to 1.
  block->getFeatureRetrievalFeature(0)->setIndexes(0);
  block->getFeatureRetrievalFeature(1)->setIndexes(1);
  // The requests are added in the opposite order, so in the fetched values frequency stands first
  // and surface second. The placed object below is laid out that way, and each request has to
  // remember its own position for the values to land in the right slots.
  block->getFeatureRetrievalFeature(1)->addToSiftObject(&env, &retrieved);
  block->getFeatureRetrievalFeature(0)->addToSiftObject(&env, &retrieved);
  PlacedObject placed(2, SetOfMonads(2, 2), {StrataValue(kEVInt, 20), StrataValue("principio")});
  MatchedObject mo(2, SetOfMonads(2, 2), nullptr, block);
  // No object has been set yet, so there is nothing to copy. The call throws and does not leave
  // the slot silently unfilled.
  EXPECT_THAT(thrownText([&] {
                block->getFeatureRetrievalFeature(0)->addValuesToMatchedObject(
                    &mo, retrieved.getValues(), false);
              }),
              IsThrowText("StratosException", "sift_helper_classes", "pOtherValue is 0"));
  retrieved.setObject(placed.object());
  for (int32_t i = 0; i < 2; ++i) {
    block->getFeatureRetrievalFeature(i)->addValuesToMatchedObject(&mo, retrieved.getValues(),
                                                                   false);
  }
  // Slot 0 got the value from position 1 and slot 1 the one from position 0. Mixing the two
  // positions up would swap the texts.
  EXPECT_EQ(mo.getFeatureAsString(0), "principio");
  EXPECT_EQ(mo.getFeatureAsString(1), "20");
}

// As a retrieval reads them: straight from the fetched object, whose string from a
// string set is the Inst's and may go before the matched object does.
TEST_F(MatchedWords, RequestsCopyTheValuesOfFetchedObjects) {
  ObjectBlockBase* block = resultBlock("word", {"surface", "frequency"});
  SiftObject retrieved;
  block->getFeatureRetrievalFeature(0)->setIndexes(0);
  block->getFeatureRetrievalFeature(1)->setIndexes(1);
  block->getFeatureRetrievalFeature(1)->addToSiftObject(&env, &retrieved);
  block->getFeatureRetrievalFeature(0)->addToSiftObject(&env, &retrieved);
  MatchedObject mo(2, SetOfMonads(2, 2), nullptr, block);
  // An object fetched without values must be refused in the same way as the missing object in the
  // test above.
  const InstObject without_values(2, 2, 2, nullptr, 0);
  EXPECT_THAT(thrownText([&] {
                block->getFeatureRetrievalFeature(0)->addValuesToMatchedObject(
                    &mo, without_values, false);
              }),
              IsThrowText("StratosException", "sift_helper_classes", "pOtherValue is 0"));
  {
    // The string lives only to the end of this block, while the matched object is read after it.
    auto kept = std::make_unique<std::string>("principio");
    // Plain bytes are not aligned for a StrataValue by themselves, so the room asks for it before
    // the two values are built in place.
    alignas(StrataValue) unsigned char room[2 * sizeof(StrataValue)];
    StrataValue* values = reinterpret_cast<StrataValue*>(room);
    new (values) StrataValue(kEVInt, 20);
    // This value only points at the kept string and does not own it, so what goes into the matched
    // object has to be a copy of the text.
    new (values + 1) StrataValue(StrataValue::SharedText(), kept.get());
    const InstObject fetched(2, 2, 2, values, 2);
    for (int32_t i = 0; i < 2; ++i) {
      block->getFeatureRetrievalFeature(i)->addValuesToMatchedObject(&mo, fetched, false);
    }
  }
  // By now the string, the values and the fetched object are gone. A matched object that had kept
  // a pointer to any of them would read freed memory here.
  EXPECT_EQ(mo.getFeatureAsString(0), "principio");
  EXPECT_EQ(mo.getFeatureAsString(1), "20");
}

// As the application reads a released sheaf: the first straw's first matched
// object's first feature, then the sheaf is deleted.
TEST_F(MatchedWords, TheApplicationReadsTheFirstValueOfAReleasedSheaf) {
  ObjectBlockBase* db_block = resultBlock("word", {"surface"});
  Sheaf* sheaf = new Sheaf(false);
  Straw* straw = new Straw();
  MatchedObject* mo = new MatchedObject(1, SetOfMonads(1, 1), nullptr, db_block);
  mo->addStrataValue(0, new StrataValue("{\"strings\": []}"));
  straw->append(mo);
  sheaf->getStrawList()->append(straw);
  // The blocks go to the sheaf itself and not to env, so that a released sheaf carries what its
  // objects need and frees it at the end.
  sheaf->setOBBVec(blocks.release());

  // The text is kept outside the iterators' scope as a string of its own, because it is used after
  // the sheaf has been deleted.
  std::string text;
  LListConstIterator<Straw> straws = sheaf->const_iterator();
  // Both levels are checked before next(), as a sheaf may have no straws and a straw no objects;
  // text then stays empty.
  if (straws.hasNext()) {
    LListConstIterator<MatchedObject> objects = straws.next()->const_iterator();
    if (objects.hasNext()) {
      text = objects.next()->getFeatureAsString(0);
    }
  }
  delete sheaf;
  EXPECT_EQ(text, "{\"strings\": []}");
}

// The parts few matched objects have, all at once: monads as a set, an inner sheaf
// and values in slots of their own; or one range with the values after the object.
// Each copies whole, prints as its copy does, flattens and gives its sheaf up.
TEST_F(MatchedWords, AMatchedObjectWithEveryPartCopiesPrintsAndFlattens) {
  ObjectBlockBase* block = resultBlock("word", {"surface"});
  SetOfMonads split(1, 2);
  split.add(5);
  // The two makers lay the object out differently but must give the same id_d, value and inner
  // sheaf. Apart from the monads, { 1-2, 5 } against { 1-5 }, the printed texts are equal.
  const struct {
    std::function<MatchedObject*(Sheaf*)> make;
    SetOfMonads monads;
    const char* printed;
  } cases[] = {
      {[&](Sheaf* inner) { return new MatchedObject(4, split, inner, block); }, split,
       "[ word 4 { 1-2, 5 } false (surface=\"lux\") //  <  < [ pow_m { 2 } false  //  <  > \n"
       " ]\n > \n < [ pow_m { 3 } false  //  <  > \n ]\n > \n > \n ]\n"},
      {[&](Sheaf* inner) { return MatchedObject::withValueSlots(4, 1, 5, inner, block); },
       SetOfMonads(1, 5),
       "[ word 4 { 1-5 } false (surface=\"lux\") //  <  < [ pow_m { 2 } false  //  <  > \n"
       " ]\n > \n < [ pow_m { 3 } false  //  <  > \n ]\n > \n > \n ]\n"},
  };
  ObjectBlockBase* gap = gapBlock(kRetrieve, "");
  for (const auto& c : cases) {
    Sheaf* inner = new Sheaf(false);
    // Two straws of one gap each, so the inner sheaf reads as {{2}, {3}} and the order of its
    // straws can be checked too.
    for (monad_m m : {2, 3}) {
      Straw* straw = new Straw();
      straw->append(new MatchedObject(SetOfMonads(m, m), gap, true, false, nullptr));
      inner->getStrawList()->append(straw);
    }
    std::unique_ptr<MatchedObject> mo(c.make(inner));
    mo->addStrataValue(0, new StrataValue("lux"));
    std::unique_ptr<MatchedObject> copy(new MatchedObject(*mo));
    // The copy needs a sheaf of its own, since each object can give its sheaf away or free it
    // without asking the other.
    EXPECT_NE(copy->getSheaf(), mo->getSheaf());
    for (const MatchedObject* each : {mo.get(), copy.get()}) {
      EXPECT_EQ(each->getID_D(), 4);
      EXPECT_EQ(each->getMonads(), c.monads);
      EXPECT_EQ(each->getFeatureAsString(0), "lux");
      EXPECT_EQ(firsts(*each->getSheaf()->getStrawList()), (Firsts{{2}, {3}}));
      EXPECT_EQ(consoleText(*each), c.printed);
    }

    Sheaf top(false);
    Straw* straw = new Straw();
    // The copy goes into the sheaf to be flattened, and the original stays behind for the release
    // checks below.
    straw->append(copy.release());
    top.getStrawList()->append(straw);
    FlatSheaf flat;
    // Flattening goes down into inner sheaves and files the objects by type name, not by straw.
    // The gaps of both inner straws meet under "pow_m" as 2 and 3, and the outer word is filed
    // under "word" by its first monad, 1.
    top.flattenInto(&flat);
    std::map<std::string, std::vector<monad_m>> filed;
    for (FlatSheafConstIterator straws = flat.const_iterator(); straws.hasNext();) {
      const FlatStraw* flat_straw = straws.next();
      for (FlatStrawConstIterator it = flat_straw->const_iterator(); it.hasNext();) {
        filed[flat_straw->getObjectTypeName()].push_back(it.next()->getFirst());
      }
    }
    EXPECT_EQ(filed, (std::map<std::string, std::vector<monad_m>>{{"pow_m", {2, 3}},
                                                                   {"word", {1}}}));

    // The caller owns the released sheaf. The object forgets it at once, so asking a second time
    // gives null and its destructor has nothing left to free.
    std::unique_ptr<Sheaf> released(mo->releaseSheaf());
    EXPECT_EQ(released.get() != nullptr && released->hasStraws(), true);
    EXPECT_EQ(mo->getSheaf(), nullptr);
    EXPECT_EQ(mo->releaseSheaf(), nullptr);
    // Monads and value must survive the release, whichever layout the object has.
    EXPECT_EQ(mo->getMonads(), c.monads);
    EXPECT_EQ(mo->getFeatureAsString(0), "lux");
    // Copies an object that had an inner sheaf and gave it up: the copy must come out with an
    // empty one and still keep its value.
    MatchedObject without_sheaf(*mo);
    EXPECT_TRUE(without_sheaf.sheafIsEmpty());
    EXPECT_EQ(without_sheaf.getFeatureAsString(0), "lux");
  }
}

// A straw of one object with an inner sheaf, made in one step for a block that asks
// for no features, holds what the general constructor makes: it reads, copies and
// prints as that one does, and gives its sheaf up.
TEST_F(MatchedWords, AStrawOfOneObjectWithAnInnerSheafReadsAsAnyOther) {
  ObjectBlockBase* block = resultBlock("word", {});
  ObjectBlockBase* gap = gapBlock(kRetrieve, "");
  // Makes a new sheaf on each call because every object takes over the one it is given.
  const auto inner = [&] {
    Sheaf* sheaf = new Sheaf(false);
    Straw* straw = new Straw();
    straw->append(new MatchedObject(SetOfMonads(4, 4), gap, true, false, nullptr));
    sheaf->getStrawList()->append(straw);
    return sheaf;
  };
  std::unique_ptr<MatchedObject> general(new MatchedObject(7, 3, 6, inner(), block));
  std::unique_ptr<Straw> one(Straw::ofObjectWithSheaf(7, 3, 6, inner(), block));
  EXPECT_EQ(one->getLast(), 6);
  ASSERT_TRUE(one->const_iterator().hasNext());
  // The straw still owns this object, so the pointer holds only while one is alive; the copy is
  // the object that may be changed.
  const MatchedObject* in_straw = one->const_iterator().next();
  std::unique_ptr<MatchedObject> copy(new MatchedObject(*in_straw));
  std::string printed;
  const MatchedObject* const each_made[] = {general.get(), in_straw, copy.get()};
  for (const MatchedObject* each : each_made) {
    EXPECT_EQ(each->getCode(), 7);
    EXPECT_EQ(each->getObjectBlock(), block);
    EXPECT_TRUE(each->isOneRange());
    EXPECT_EQ(each->getMonads(), SetOfMonads(3, 6));
    EXPECT_FALSE(each->hasValues());
    ASSERT_NE(each->getSheaf(), nullptr);
    EXPECT_EQ(firsts(*each->getSheaf()->getStrawList()), (Firsts{{4}}));
    // The general object stands first in the array, so its text is there before the others are
    // compared with it. Moving it would compare them with an empty string.
    if (each == general.get()) {
      printed = consoleText(*each);
    }
    EXPECT_EQ(consoleText(*each), printed);
  }
  // The sheaf is taken from the copy, which shows that copying a one-step object gives one that
  // can still hand its sheaf over.
  std::unique_ptr<Sheaf> released(copy->releaseSheaf());
  EXPECT_TRUE(released != nullptr && released->hasStraws());
  EXPECT_EQ(copy->getSheaf(), nullptr);
}

// The one-step makers cut their objects from the current slab and take a new one
// when it is full: made by the thousand, interleaved, each reads back what it was
// given, whichever slab it came from.
TEST_F(MatchedWords, OneStepObjectsReadBackAcrossSlabs) {
  ObjectBlockBase* block = resultBlock("word", {});
  const auto inner = [] {
    Sheaf* sheaf = new Sheaf(false);
    // One straw without objects keeps the inner sheaf small while the maker still has a sheaf to
    // take over.
    sheaf->getStrawList()->append(new Straw());
    return sheaf;
  };
  std::vector<std::unique_ptr<MatchedObject>> objects;
  std::vector<std::unique_ptr<Straw>> straws;
  const id_d kCount = 3000;
  // Each round makes three objects with the same first monad but last monads i + 1, i + 2 and i +
  // 3, so for i = 10 they end at 11, 12 and 13. An object that overlapped its neighbour would read
  // back a wrong end.
  for (id_d i = 0; i < kCount; ++i) {
    objects.emplace_back(MatchedObject::compact(i, i, i + 1, block));
    straws.emplace_back(Straw::ofCompactObject(i, i, i + 2, block));
    straws.emplace_back(Straw::ofObjectWithSheaf(i, i, i + 3, inner(), block));
  }
  for (id_d i = 0; i < kCount; ++i) {
    // Two straws are added per round, so round i has the plain object at 2 * i and the one with an
    // inner sheaf at 2 * i + 1. The position k in this array gives the last monad as i + 1 + k,
    // and only k = 2 has a sheaf.
    const MatchedObject* const each[] = {objects[i].get(),
                                         straws[2 * i]->const_iterator().next(),
                                         straws[2 * i + 1]->const_iterator().next()};
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(each[k]->getID_D(), i);
      ASSERT_EQ(each[k]->getMonads(), SetOfMonads(i, i + 1 + k));
      ASSERT_EQ(each[k]->getObjectBlock(), block);
      ASSERT_EQ(each[k]->getSheaf() != nullptr, k == 2);
    }
    ASSERT_EQ(straws[2 * i + 1]->getLast(), i + 3);
  }
}

// A matched object made with its value slots for a block that asks for no features,
// without an inner sheaf, has no room for parts: it reads, copies, prints and
// flattens as one made the general way, and refuses values as that one does.
TEST_F(MatchedWords, AMatchedObjectWithoutPartsReadsAsAnyOther) {
  ObjectBlockBase* block = resultBlock("word", {});
  std::unique_ptr<MatchedObject> made(MatchedObject::withValueSlots(4, 3, 6, nullptr, block));
  std::unique_ptr<MatchedObject> general(new MatchedObject(4, SetOfMonads(3, 6), nullptr, block));
  std::unique_ptr<MatchedObject> copy(new MatchedObject(*made));
  std::unique_ptr<MatchedObject> compact(MatchedObject::compact(4, 3, 6, block));
  std::unique_ptr<Straw> one(Straw::ofCompactObject(4, 3, 6, block));
  ASSERT_TRUE(one->const_iterator().hasNext());
  const MatchedObject* in_straw = one->const_iterator().next();
  EXPECT_EQ(one->getLast(), 6);
  std::string printed;
  // Five objects made in different ways have to be indistinguishable to a reader. The general one
  // comes first because it supplies the text for the others.
  const MatchedObject* const each_made[] = {general.get(), made.get(), copy.get(),
                                            compact.get(), in_straw};
  for (const MatchedObject* each : each_made) {
    EXPECT_EQ(each->getObjectBlock(), block);
    EXPECT_EQ(each->getID_D(), 4);
    EXPECT_EQ(each->getCode(), 4);
    EXPECT_TRUE(each->isOneRange());
    EXPECT_EQ(each->getMonads(), SetOfMonads(3, 6));
    EXPECT_EQ(each->getSheaf(), nullptr);
    EXPECT_TRUE(each->sheafIsEmpty());
    EXPECT_FALSE(each->hasValues());
    EXPECT_EQ(each->getStrataValue(0), nullptr);
    EXPECT_THAT(thrownText([&] { each->getFeatureAsString(0); }),
                ::testing::Eq(kIndexOutOfRange));
    if (each == general.get()) {
      printed = consoleText(*each);
    }
    EXPECT_EQ(consoleText(*each), printed);
  }
  EXPECT_EQ(made->releaseSheaf(), nullptr);
  // The block asks for no features, so even index 0 is out of range. The object without room for
  // values must notice this before it writes anything.
  for (MatchedObject* each : {general.get(), made.get()}) {
    EXPECT_THAT(thrownText([&] { each->addStrataValue(0, new StrataValue("lux")); }),
                thrownBy("MatchedObject::addStrataValue: index 0 out of range."));
  }
  // One range ends before it begins and the other lies below monad 0. The short makers must refuse
  // both, as the general constructor refuses objects without monads.
  for (const std::pair<monad_m, monad_m>& no_monads :
       {std::make_pair(5, 4), std::make_pair(-3, -1)}) {
    const monad_m first = no_monads.first;
    const monad_m last = no_monads.second;
    EXPECT_THAT(
        thrownText([&] { delete MatchedObject::withValueSlots(1, first, last, nullptr, block); }),
        thrownBy("A matched object needs at least one monad."));
    EXPECT_THAT(thrownText([&] { delete MatchedObject::compact(1, first, last, block); }),
                thrownBy("A matched object needs at least one monad."));
    EXPECT_THAT(thrownText([&] { delete Straw::ofCompactObject(1, first, last, block); }),
                thrownBy("A matched object needs at least one monad."));
  }

  Sheaf top(false);
  Straw* straw = new Straw();
  // Both objects have id_d 4 and the same monads. Flattening is expected to file both, {4, 4}, and
  // not to merge equal objects.
  straw->append(made.release());
  straw->append(copy.release());
  top.getStrawList()->append(straw);
  FlatSheaf flat;
  top.flattenInto(&flat);
  std::vector<id_d> filed;
  for (FlatSheafConstIterator straws = flat.const_iterator(); straws.hasNext();) {
    for (FlatStrawConstIterator it = straws.next()->const_iterator(); it.hasNext();) {
      filed.push_back(it.next()->getID_D());
    }
  }
  EXPECT_EQ(filed, (std::vector<id_d>{4, 4}));
}

TEST(Straw, AppendKeepsTheLargestLastMonadAndPrependCopies) {
  Straw straw;
  EXPECT_EQ(straw.getLast(), 0);
  straw.append(new MatchedObject(1, SetOfMonads(5, 8), nullptr, nullptr));
  // The second object ends at 3, before the first one's 8, so the straw's last monad is not simply
  // that of the object appended last.
  straw.append(new MatchedObject(2, SetOfMonads(2, 3), nullptr, nullptr));
  EXPECT_EQ(straw.getLast(), 8);
  Straw front;
  front.append(new MatchedObject(10));
  front.append(new MatchedObject(11));
  // This form copies, so front keeps its two objects and can be used again for the empty straw
  // below.
  straw.prepend(front);
  EXPECT_EQ(straw.getLast(), 11);  // the objects put in front count too
  StrawList list;
  // The list takes over the straws it is given, and straw lives on the stack, so a heap copy is
  // passed in.
  list.append(new Straw(straw));
  EXPECT_EQ(firsts(list), (Firsts{{10, 11, 5, 2}}));
  Straw empty;
  empty.prepend(front);
  EXPECT_FALSE(empty.isEmpty());
  // Appending after a prepend to an empty straw shows that the end was set as well: 12 must follow
  // 11 and not get lost or replace the others.
  empty.append(new MatchedObject(12));
  StrawList single;
  single.append(new Straw(empty));
  EXPECT_EQ(firsts(single), (Firsts{{10, 11, 12}}));
}

TEST(Straw, PrependingTakesMatchedObjectsOver) {
  Straw straw;
  straw.append(new MatchedObject(1, 5, 6, nullptr, nullptr));
  // A single object given by pointer is taken over and not copied. Its range 1 to 9 ends last
  // although it stands first.
  straw.prepend(new MatchedObject(2, 1, 9, nullptr, nullptr));
  Straw front;
  front.append(new MatchedObject(3));
  front.append(new MatchedObject(4));
  straw.prependTaking(front);
  // The objects were moved and not copied, so front must be left empty with its last monad back at
  // 0; otherwise both straws would free them.
  EXPECT_TRUE(front.isEmpty());
  EXPECT_EQ(front.getLast(), 0);
  EXPECT_EQ(straw.getLast(), 9);
  Straw empty;
  // Taking from an empty straw changes nothing, as the order 3, 4, 1, 5 below confirms.
  straw.prependTaking(empty);
  StrawList list;
  list.append(new Straw(straw));
  EXPECT_EQ(firsts(list), (Firsts{{3, 4, 1, 5}}));
  EXPECT_THROW(MatchedObject(5, 4, 3, nullptr, nullptr), StratosException);
}

// A straw's last monad is the largest of its matched objects', read at its last one
// while they come in the order of their last monads (as in every straw a query
// makes) and sought among them all once they do not; a copy reads the same, and
// dropping or moving objects out orders the rest afresh.
TEST(Straw, TheLastMonadIsTheLargestOfItsObjectsInWhateverOrder) {
  std::unique_ptr<ObjectBlockBase> shown(qtb::Obj("word").build());
  std::unique_ptr<ObjectBlockBase> hidden(qtb::Obj("phrase").retrieve(kNoRetrieve).build());
  // The flag picks the block, and the block decides whether keepRetrievedOnly() keeps the object.
  // All objects share the id_d 1, as only their ranges matter here.
  auto object = [&](monad_m first, monad_m last, bool retrieved = true) {
    return new MatchedObject(1, first, last, nullptr, retrieved ? shown.get() : hidden.get());
  };
  auto straw_of = [&](std::initializer_list<std::pair<monad_m, monad_m>> ranges) {
    Straw* straw = new Straw();
    for (const auto& range : ranges) {
      straw->append(object(range.first, range.second));
    }
    return straw;
  };
  // Each case builds on an empty straw and names the last monad expected. Several put the largest
  // somewhere other than at the end: after 1-9, 3-4 and 5-6 the final object ends at 6, but the
  // answer is 9.
  const struct {
    const char* what;
    std::function<void(Straw&)> build;
    monad_m last;
  } cases[] = {
      {"appended in order", [&](Straw& s) { s.append(object(1, 2)); s.append(object(3, 7)); }, 7},
      {"an empty match at the end",
       [&](Straw& s) { s.append(object(1, 4)); s.append(new MatchedObject(4)); }, 4},
      {"appended out of order",
       [&](Straw& s) { s.append(object(1, 9)); s.append(object(3, 4)); s.append(object(5, 6)); },
       9},
      {"a later object put in front",
       [&](Straw& s) { s.append(object(3, 4)); s.prepend(object(1, 8)); }, 8},
      {"an earlier object put in front",
       [&](Straw& s) { s.append(object(3, 4)); s.prepend(object(1, 2)); }, 4},
      {"put in front of nothing", [&](Straw& s) { s.prepend(object(1, 5)); }, 5},
      {"copies of a later straw in front",
       [&](Straw& s) {
         // The copies bring 12 in front of an object that ends at 6, so from here on the last
         // object no longer gives the answer.
         std::unique_ptr<Straw> front(straw_of({{1, 2}, {3, 12}}));
         s.append(object(5, 6));
         s.prepend(*front);
       },
       12},
      {"a straw out of order taken in front",
       [&](Straw& s) {
         // The straw taken over is out of order itself, 10 before 3, and the result is 10, 3, 6.
         // That it was out of order has to be remembered across the move, or the straw would
         // report 6.
         std::unique_ptr<Straw> front(straw_of({{1, 10}, {2, 3}}));
         s.append(object(5, 6));
         s.prependTaking(*front);
         EXPECT_EQ(front->getLast(), 0);
       },
       10},
      {"the largest not retrieved",
       [&](Straw& s) {
         // The largest monad, 9, belongs to the object that is dropped, so it must not be
         // remembered: what remains ends at 4.
         s.append(object(1, 9, false));
         s.append(object(3, 4));
         EXPECT_TRUE(s.keepRetrievedOnly());
       },
       4},
      {"before monad 0", [&](Straw& s) { s.append(new MatchedObject(-1)); }, 0},
      {"empty", [&](Straw&) {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Straw straw;
    c.build(straw);
    // The value never falls below 0, which both an empty straw and one whose only object lies at
    // -1 give.
    EXPECT_EQ(straw.getLast(), c.last);
    EXPECT_EQ(Straw(straw).getLast(), c.last);
  }
}

// After each change a straw's first and last matched objects are where they should
// be: what is appended next comes last, and a copy holds them all in order.
TEST(Straw, ChangesKeepItsEnds) {
  std::unique_ptr<ObjectBlockBase> shown(qtb::Obj("word").build());
  std::unique_ptr<ObjectBlockBase> hidden(qtb::Obj("phrase").retrieve(kNoRetrieve).build());
  // The monad serves as id_d, first and last, so the numbers in the expected list name the objects
  // directly.
  auto object = [](monad_m m, ObjectBlockBase* block) {
    return new MatchedObject(m, m, m, nullptr, block);
  };
  // Each change starts from an empty straw, and the loop then appends 9. The 9 at the end of each
  // expected list shows where the straw believed its end to be.
  const struct {
    std::function<void(Straw&)> change;
    std::vector<monad_m> firsts;
  } cases[] = {
      {[&](Straw& s) { s.prepend(object(1, shown.get())); }, {1, 9}},
      {[&](Straw& s) {
         Straw front;
         front.append(object(1, shown.get()));
         front.append(object(2, shown.get()));
         s.prepend(front);
       },
       {1, 2, 9}},
      {[&](Straw& s) {
         Straw none;
         s.prependTaking(none);
       },
       {9}},
      {[&](Straw& s) {
         // Odd monads are hidden, so the first object and one from the middle go. The start has to
         // move on to 2, and 2 must be linked to 4.
         for (monad_m m : {1, 2, 3, 4}) {
           s.append(object(m, m % 2 == 0 ? shown.get() : hidden.get()));
         }
         EXPECT_TRUE(s.keepRetrievedOnly());
       },
       {2, 4, 9}},
      {[&](Straw& s) {
         // Here the last object goes as well. The end must step back to 2, or the object appended
         // next would be hung on one already freed.
         for (monad_m m : {1, 2, 3}) {
           s.append(object(m, m == 2 ? shown.get() : hidden.get()));
         }
         EXPECT_TRUE(s.keepRetrievedOnly());
       },
       {2, 9}},
      {[&](Straw& s) {
         // Nothing is left, which the false result reports. Both ends must be cleared so that 9
         // starts the straw anew.
         s.append(object(1, hidden.get()));
         EXPECT_FALSE(s.keepRetrievedOnly());
       },
       {9}},
  };
  for (const auto& c : cases) {
    Straw straw;
    c.change(straw);
    straw.append(object(9, shown.get()));
    StrawList list;
    list.append(new Straw(straw));
    EXPECT_EQ(firsts(list), (Firsts{c.firsts}));
  }
}

TEST(StrawList, ItsNodesReadAsTheStrawsThatHoldThem) {
  StrawList list;
  Straw* first = new Straw();
  Straw* second = new Straw();
  second->append(new MatchedObject(1, 4, 6, nullptr, nullptr));
  list.append(first);
  list.append(second);
  // Reads the nodes directly from the first, over next, and from the tail. An empty straw counts
  // as a node like any other, and the tail must be the same straw as the one reached over next.
  const Straw* read[] = {list.first()->item, list.first()->next->item, list.tail->item};
  EXPECT_EQ(read[0], first);
  EXPECT_EQ(read[1], second);
  EXPECT_EQ(read[2], second);
  EXPECT_EQ(list.tail->item->getLast(), 6);
}

TEST(StrawList, AWindowOfStrawsIsCopied) {
  // The window skips 2 straws and takes at most 3. Six straws 0 to 5 give 2, 3 and 4; four give
  // only 2 and 3; two end before the window begins. The return value is the number really
  // appended.
  const struct {
    std::vector<monad_m> straws;
    int32_t appended;
    Firsts kept;
  } cases[] = {
      {{0, 1, 2, 3, 4, 5}, 3, {{2}, {3}, {4}}},
      {{0, 1, 2, 3}, 2, {{2}, {3}}},
      {{0, 1}, 0, {}},
  };
  for (const auto& c : cases) {
    StrawList list;
    EXPECT_EQ(list.appendWindowOf(strawsAt(c.straws), 2, 3), c.appended);
    EXPECT_EQ(firsts(list), c.kept);
  }
}

TEST(StrawList, JoinMovesAndPrependToEachCopies) {
  StrawList list;
  // The lists joined in are taken over. The calls cover a join to an empty list, a join to a
  // filled one, and an empty list that must add nothing.
  list.join(strawsAt({1}));
  list.join(strawsAt({2, 3}));
  list.join(new StrawList());
  EXPECT_EQ(firsts(list), (Firsts{{1}, {2}, {3}}));
  Straw front;
  front.append(new MatchedObject(9));
  // Each straw gets its own copy of the front object, as they could not all own the same one;
  // front itself stays as it was.
  list.prependToEach(front);
  EXPECT_EQ(firsts(list), (Firsts{{9, 1}, {9, 2}, {9, 3}}));
  StrawList empty;
  // An empty list does not stay empty: it gains one straw that holds the copies alone.
  empty.prependToEach(front);
  EXPECT_EQ(firsts(empty), (Firsts{{9}}));
  StrawList copies;
  copies.appendCopiesOf(list);
  EXPECT_EQ(firsts(copies), firsts(list));
}

TEST(StrawList, KeepRetrievedLeavesOutWhatIsNotRetrieved) {
  std::unique_ptr<ObjectBlockBase> shown(qtb::Obj("word").build());
  std::unique_ptr<ObjectBlockBase> hidden(qtb::Obj("phrase").retrieve(kNoRetrieve).build());
  StrawList* source = new StrawList();
  // The straw shows three ways of not being retrieved: an empty match, a gap whose flag says so
  // although its block is retrieved, and an object whose block is not. With nothing left the whole
  // straw goes and does not stay as an empty one.
  Straw* nothing_retrieved = new Straw();
  nothing_retrieved->append(new MatchedObject(1));
  nothing_retrieved->append(new MatchedObject(SetOfMonads(2, 2), shown.get(), false, false, nullptr));
  nothing_retrieved->append(new MatchedObject(5, SetOfMonads(3, 3), nullptr, hidden.get()));
  source->append(nothing_retrieved);
  Straw* mixed = new Straw();
  Sheaf* inner = new Sheaf(false);
  // The inner straw holds just an empty match, which would be dropped at the outer level. Only the
  // outer objects are sifted here.
  inner->getStrawList()->join(strawsAt({7}));
  mixed->append(new MatchedObject(6, SetOfMonads(4, 6), inner, shown.get()));
  mixed->append(new MatchedObject(SetOfMonads(7, 7), shown.get(), true, false, nullptr));
  mixed->append(new MatchedObject(8, SetOfMonads(9, 9), nullptr, hidden.get()));
  source->append(mixed);

  StrawList kept;
  // The return value counts the straws kept, not the objects. The source list is used up by the
  // call.
  EXPECT_EQ(kept.keepRetrieved(source), 1);
  EXPECT_EQ(firsts(kept), (Firsts{{4, 7}}));
  // The object at monad 9 was dropped, so the last monad falls back to 7.
  EXPECT_EQ(kept.first()->item->getLast(), 7);
  const MatchedObject* first = kept.first()->item->const_iterator().current();
  EXPECT_FALSE(first->sheafIsEmpty());  // the whole inner sheaf is kept

  StrawList none;
  EXPECT_EQ(none.keepRetrieved(strawsAt({1, 2})), 0);
  EXPECT_TRUE(none.isEmpty());

  // A straw kept whole has the largest last monad of its matched objects.
  Straw* whole = new Straw();
  // Prepending puts 9-12 in front of 1-8, so the object at the end finishes at 8 while the straw's
  // largest is 12. Keeping the straw whole must not lose that.
  whole->append(new MatchedObject(9, SetOfMonads(1, 8), nullptr, shown.get()));
  whole->prepend(new MatchedObject(10, SetOfMonads(9, 12), nullptr, shown.get()));
  StrawList* all_retrieved = new StrawList();
  all_retrieved->append(whole);
  StrawList kept_whole;
  EXPECT_EQ(kept_whole.keepRetrieved(all_retrieved), 1);
  EXPECT_EQ(firsts(kept_whole), (Firsts{{9, 1}}));
  EXPECT_EQ(kept_whole.first()->item->getLast(), 12);
}

TEST(Sheaf, ASheafTakesItsStrawsOverOrFailsWithoutThem) {
  // The cast picks the constructor that takes a straw list, since a sheaf can also be made from a
  // bool. A null list means failure, just as true does in the other constructor.
  Sheaf failed(static_cast<StrawList*>(nullptr));
  EXPECT_TRUE(failed.isFail());
  // The sheaf takes the list over as it is, so the straws keep their order and the test has
  // nothing to free.
  Sheaf holding(strawsAt({3, 4}));
  EXPECT_EQ(firsts(*holding.getStrawList()), (Firsts{{3}, {4}}));
}
