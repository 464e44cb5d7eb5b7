// Retrieved objects: InstObject forms and ownership, the skip list's order and
// levels, the shared body and the window rules of Inst.
#include "stratos/storage/inst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "stratos/storage/infos.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_list.h"
#include "thrown_text.h"

namespace {

// The first monad stands before the id_d, so the built-in comparison of pairs gives the very order
// the skip list keeps, and a sorted vector can serve as its reference.
typedef std::vector<std::pair<monad_m, id_d>> Keys;

// Gives raw, aligned room without running a constructor. The caller must build every element by
// placement new, and must never delete one: the memory belongs to the arena, and only destructors
// have to be run.
template <class T>
T* place(Arena* arena, int32_t count) {
  return static_cast<T*>(
      arena->allocateAligned(static_cast<int32_t>(count * sizeof(T)), alignof(T)));
}

// Values that own heap memory, built in place in the arena as the storage layer
// builds them, so that the leak checker sees whether they are destroyed.
StrataValue* buildValues(StrataValue* values, id_d id) {
  // Two slots are needed: a string in the first and a list in the second, which takes over the
  // IntegerList. For id 7 they read back as "gloss 7" and " 7 ".
  new (&values[0]) StrataValue("gloss " + std::to_string(id));
  IntegerList* list = new IntegerList();
  list->append(id);
  new (&values[1]) StrataValue(kEVListOfInteger, list);
  return values;
}

StrataValue* placeValues(Arena* arena, id_d id) {
  return buildValues(place<StrataValue>(arena, 2), id);
}

// (first monad, id_d) of every object from it to the end.
Keys walk(SkipListConstIterator it) {
  Keys keys;
  while (it.hasNext()) {
    InstObject* obj = it.next();
    keys.emplace_back(obj->first(), obj->getID_D());
  }
  return keys;
}

// The objects forEachObject visits, which must be those of the iterator's walk.
Keys visit(const SkipList& list) {
  Keys keys;
  list.forEachObject(
      [&keys](const InstObject& obj) { keys.emplace_back(obj.first(), obj.getID_D()); });
  // This also ties empty() to the walk, so a list cannot call itself empty while it still has
  // objects to visit.
  EXPECT_EQ(list.empty(), keys.empty());
  return keys;
}

// The number is part of the text the exception carries, so each expectation pins the very check
// that threw as well as its wording.
std::string instError(int line, const std::string& message) {
  return "StratosException:inst:" + std::to_string(line) + ":" + message;
}

// The Inst has two feature names because the helpers below give every object two values, in the
// order of buildValues.
class InstTest : public ::testing::Test {
 protected:
  InstTest() : inst(std::vector<std::string>{"gloss", "tags"}) {}

  // Builds an object without adding it. Whoever calls this has to add it, or destroy it by hand;
  // otherwise the string and list in its values leak.
  InstObject* newRange(id_d id, monad_m first, monad_m last) {
    Arena* arena = inst.getData()->getArena();
    return new (place<InstObject>(arena, 1)) InstObject(id, first, last, placeValues(arena, id), 2);
  }

  InstObject* addRange(id_d id, monad_m first, monad_m last) {
    InstObject* obj = newRange(id, first, last);
    inst.getData()->add(obj, first, last);
    return obj;
  }

  InstObject* addSet(id_d id, const SetOfMonads& som) {
    Arena* arena = inst.getData()->getArena();
    // The object owns the copied set, which lies on the heap. The final false says that the value
    // array is not its own to delete, because it lies in the arena.
    InstObject* obj = new (place<InstObject>(arena, 1))
        InstObject(id, new SetOfMonads(som), placeValues(arena, id), 2, false);
    // The bounds are passed beside the object and must agree with its set.
    inst.getData()->add(obj, som.first(), som.last());
    return obj;
  }

  Inst inst;
};

}  // namespace

TEST_F(InstTest, ObjectsAreOrderedByFirstMonadThenId) {
  addRange(3, 5, 5);
  addRange(9, 2, 8);
  addRange(1, 5, 6);
  addRange(7, -4, 1);
  addRange(-2, 5, 9);
  InstObject* earlier = addRange(9, 2, 3);
  InstObject* later = addRange(9, 2, 4);  // equal keys: goes before the ones present

  // The three objects with the key (2, 9) cannot be told apart here, so the iterator below looks
  // at them one by one: the newest comes first, as 2..4, 2..3, 2..8. Negative monads and ids sort
  // as plain numbers, so -4 leads and id -2 comes before 1.
  EXPECT_EQ(walk(inst.getData()->getSkipList().begin()),
            (Keys{{-4, 7}, {2, 9}, {2, 9}, {2, 9}, {5, -2}, {5, 1}, {5, 3}}));
  SkipListConstIterator it = inst.getData()->getIteratorAt(2);
  EXPECT_EQ(it.next(), later);
  EXPECT_EQ(it.next(), earlier);
  EXPECT_EQ(it.next()->last(), 8);

  const SkipList& list = inst.getData()->getSkipList();
  EXPECT_TRUE(list.exists(5, 1));
  EXPECT_TRUE(list.exists(-4, 7));
  // Both halves of the key must match. These probes fall between two ids of monad 5, before that
  // monad, and behind the last object.
  EXPECT_FALSE(list.exists(5, 2));
  EXPECT_FALSE(list.exists(4, 1));
  EXPECT_FALSE(list.exists(6, 0));

  InstObject* first = list.begin().current();
  EXPECT_EQ(first->getFeature(0)->getString(), "gloss 7");
  EXPECT_EQ(first->getFeature(1)->toString(), " 7 ");
}

TEST_F(InstTest, GetIteratorAtFindsOnlyObjectsStartingThere) {
  addRange(4, 3, 5);
  addRange(2, 3, 3);
  addRange(1, 8, 9);
  const InstData* data = inst.getData();
  // The monad fixes only where the iterator starts. It then runs on to the end of the list, which
  // is why the object at 8 appears in the walk from 3.
  EXPECT_EQ(walk(data->getIteratorAt(3)), (Keys{{3, 2}, {3, 4}, {8, 1}}));
  EXPECT_EQ(walk(data->getIteratorAt(8)), (Keys{{8, 1}}));
  EXPECT_TRUE(data->getIteratorAt(5) == data->end());  // objects start after 5
  EXPECT_TRUE(data->getIteratorAt(1) == data->end());
  EXPECT_TRUE(data->getIteratorAt(9) == data->end());
  // The largest 32-bit value must simply find nothing; a search that looked for the monad after it
  // would overflow.
  EXPECT_TRUE(data->getIteratorAt(2147483647) == data->end());
}

TEST_F(InstTest, ConstIteratorKeepsToTheWindow) {
  addRange(1, 5, 12);
  addRange(2, 12, 25);
  addRange(4, 15, 16);
  addRange(3, 15, 18);
  addRange(5, 19, 30);
  addRange(6, 25, 26);
  const SkipListConstIterator end = inst.getData()->end();

  // Without a window nothing is inside it, so the walk is empty even though the body holds
  // objects.
  EXPECT_TRUE(inst.const_iterator() == end);  // no window set yet

  inst.setMonads(SetOfMonads(10, 20));
  EXPECT_EQ(inst.getWindowFirst(), 10);
  EXPECT_EQ(inst.getWindowLast(), 20);
  SkipListConstIterator it = inst.const_iterator();
  ASSERT_TRUE(it.hasNext());
  // 5..12 starts before the window, and 12..25 starts inside but ends after 20, so the search goes
  // on to monad 15. Two objects start there, and id 3 sorts before id 4 although it was added
  // later.
  EXPECT_EQ(it.current()->getID_D(), 3);  // 12..25 ends after the window
  // This passes over id 4, which shares monad 15, and lands on 19..30. That object would not have
  // been chosen as the start, since it ends after 20.
  inst.advanceToNextStartMonad(it);
  // Only the first monad is tested when advancing.
  EXPECT_EQ(it.current()->getID_D(), 5);
  inst.advanceToNextStartMonad(it);
  EXPECT_TRUE(it == end);
  // At the end this does nothing, unlike the iterator's own advanceToNextStartMonad, which throws
  // there.
  inst.advanceToNextStartMonad(it);
  EXPECT_TRUE(it == end);

  inst.setMonads(SetOfMonads(10, 14));  // 12..25 skipped, the rest start after 14
  EXPECT_TRUE(inst.const_iterator() == end);
  // Every object starts before 27, so none qualifies.
  inst.setMonads(SetOfMonads(27, 40));
  EXPECT_TRUE(inst.const_iterator() == end);
  inst.setMonads(SetOfMonads(1, 2100000000));
  EXPECT_EQ(walk(inst.const_iterator()).size(), 6u);
}

TEST_F(InstTest, AdvancingByStartMonad) {
  addRange(1, 1, 1);
  // A long run of objects at one monad: advancing has to leave the whole run in one call and stop
  // at the first object of the next monad, not at the next object.
  for (id_d id = 1; id <= 1000; ++id) {
    addRange(id, 4, 4);
  }
  addRange(1, 9, 9);
  SkipListConstIterator it = inst.getData()->getSkipList().begin();
  EXPECT_EQ(it.advanceToNextStartMonad(), 4);
  EXPECT_EQ(it.current()->getID_D(), 1);
  EXPECT_EQ(it.advanceToNextStartMonad(), 9);
  EXPECT_EQ(it.currentFirstMonad(), 9);
  // Reaching the end is reported as 0 and is not an error. Only a further call from the end
  // throws, as does next().
  EXPECT_EQ(it.advanceToNextStartMonad(), 0);
  EXPECT_FALSE(it.hasNext());
  EXPECT_EQ(thrownText([&] { it.advanceToNextStartMonad(); }), instError(465, "iter is at end"));
  EXPECT_EQ(thrownText([&] { it.next(); }), instError(453, "hasNext() is false"));
}

TEST(SkipListConstIterator, WithoutAListEveryOperationThrows) {
  // A default-constructed iterator belongs to no list. Each method has its own check and its own
  // wording, so the texts are compared one by one.
  SkipListConstIterator it;
  EXPECT_EQ(thrownText([&] { it.hasNext(); }), instError(445, "m_pMotherSkipList is 0"));
  EXPECT_EQ(thrownText([&] { it.next(); }), instError(452, "m_pMotherSkipList is 0"));
  EXPECT_EQ(thrownText([&] { it.advanceToNextStartMonad(); }),
            instError(463, "mother skip list is 0"));
  EXPECT_EQ(thrownText([&] { it.current(); }), instError(487, "mother skip list is 0"));
  EXPECT_EQ(thrownText([&] { it.currentFirstMonad(); }), instError(493, "mother skip list is 0"));
}

TEST_F(InstTest, NothingIsAddedAfterFreezing) {
  addRange(1, 4, 6);
  inst.freeze();
  EXPECT_TRUE(inst.getData()->isFrozen());
  // The arena still gives room after freezing; it is add() that refuses. The bounds 1..9 are wider
  // than those held, so a refusal that came too late would show in the bounding range checked
  // below.
  InstObject* refused = newRange(2, 1, 9);
  EXPECT_EQ(thrownText([&] { inst.getData()->add(refused, 1, 9); }),
            instError(126, "Don't add anything after Inst is frozen!"));
  // The destructor is called directly because the memory is the arena's. Without this the values
  // of the refused object would leak.
  refused->~InstObject();  // still the caller's

  EXPECT_EQ(walk(inst.getData()->getSkipList().begin()), (Keys{{4, 1}}));
  FastSetOfMonads bounds;
  inst.getData()->getBoundingRange(bounds);
  EXPECT_EQ(SetOfMonads(bounds), SetOfMonads(4, 6));
  EXPECT_TRUE(inst.getData()->end() == inst.getData()->getSkipList().end());
}

TEST_F(InstTest, BoundsAndMonadsOfTheObjects) {
  // The target starts with monads in it, to show that both methods replace what they are given,
  // even when there are no objects.
  FastSetOfMonads out(SetOfMonads(100, 200));
  inst.getData()->getBoundingRange(out);
  EXPECT_TRUE(out.isEmpty());
  inst.getData()->getObjectsMonads(out);
  EXPECT_TRUE(out.isEmpty());

  SetOfMonads gappy(10, 12);
  gappy.add(20, 22);
  addRange(1, 30, 30);
  addSet(2, gappy);
  addRange(3, 4, 6);
  inst.getData()->getBoundingRange(out);
  EXPECT_EQ(SetOfMonads(out), SetOfMonads(4, 30));
  // Each object counts with its whole stretch from first to last, so the gap from 13 to 19 in the
  // second object is filled and 10 to 22 is expected. The gaps between objects stay.
  inst.getData()->getObjectsMonads(out);
  SetOfMonads expected(4, 6);
  expected.add(10, 22);
  expected.add(30);
  EXPECT_EQ(SetOfMonads(out), expected);
}

TEST_F(InstTest, ObjectsWithASetOfMonads) {
  SetOfMonads gappy(10, 12);
  gappy.add(20, 22);
  InstObject* several = addSet(1, gappy);
  EXPECT_EQ(several->first(), 10);
  EXPECT_EQ(several->last(), 22);
  EXPECT_FALSE(several->isSingleRange());
  SetOfMonads monads(1, 2);
  several->getMonads(monads);  // assigned
  EXPECT_EQ(monads, gappy);

  InstObject* one = addSet(2, SetOfMonads(5, 7));
  // What counts is the set's content and not the constructor used: an object built from the set {
  // 5-7 } is a single range too.
  EXPECT_TRUE(one->isSingleRange());
  InstObject* range = addRange(3, 5, 8);
  EXPECT_TRUE(range->isSingleRange());
  SetOfMonads added(1, 2);
  range->getMonads(added);  // added to
  SetOfMonads expected(1, 2);
  expected.add(5, 8);
  EXPECT_EQ(added, expected);

  // An object with no monads is accepted. It is no single range, and its first monad is the large
  // value an empty set reports, so it does not look like an object at some real monad.
  InstObject empty(4, new SetOfMonads(), nullptr, 0, false);
  EXPECT_FALSE(empty.isSingleRange());
  EXPECT_EQ(empty.first(), 2100000000);
}

TEST(InstObject, OwnedValueArraysAndRefusedArguments) {
  {
    // The array comes from new[] and is passed with true, so the object must release it with its
    // elements; the set is released by it as well.
    StrataValue* values =
        new StrataValue[2]{StrataValue(std::string("owned")), StrataValue(SetOfMonads(1, 3))};
    InstObject obj(7, new SetOfMonads(1, 3), values, 2, true);
    EXPECT_EQ(obj.getFeatureCount(), 2);
    EXPECT_EQ(obj.getFeature(1)->getSOM(), SetOfMonads(1, 3));
  }

  InstObject bare(8, 1, 2, nullptr, 0);
  EXPECT_EQ(thrownText([&] { bare.getFeature(0); }),
            "StratosException:inst_object:94:feature_val_arr is 0");

  // What a refused object was to own is freed.
  EXPECT_THAT(thrownText([] {
                // The count is one above the limit of 65535. A constructor that throws gets no
                // destructor call for its object, so it has to release the set and the array
                // itself before the exception leaves.
                StrataValue* values = new StrataValue[1]{StrataValue(std::string("x"))};
                InstObject obj(1, new SetOfMonads(1, 1), values, 65536, true);
              }),
              IsThrowText("StratosException", "inst_object", "feature count out of range: 65536"));
  EXPECT_THAT(thrownText([] { InstObject obj(1, nullptr, nullptr, 0, false); }),
              IsThrowText("StratosException", "inst_object", "som is 0"));
  EXPECT_THAT(thrownText([] { InstObject obj(1, 1, 1, nullptr, -1); }),
              IsThrowText("StratosException", "inst_object", "feature count out of range: -1"));
  // The limit itself is allowed. The array may be null, since no value is read.
  InstObject widest(1, 1, 1, nullptr, 65535);
  EXPECT_EQ(widest.getFeatureCount(), 65535);
}

TEST_F(InstTest, CopiesShareTheBody) {
  addRange(1, 3, 4);
  addRange(2, 8, 9);
  inst.freeze();
  {
    // A copy points to the same body but starts without a window, so one frozen body can be walked
    // through different windows at once.
    Inst copy(inst);
    EXPECT_EQ(copy.getData(), inst.getData());
    EXPECT_TRUE(copy.getMonads().isEmpty());
    EXPECT_TRUE(copy.const_iterator() == inst.getData()->end());
    copy.setMonads(SetOfMonads(5, 10));
    EXPECT_EQ(walk(copy.const_iterator()), (Keys{{8, 2}}));
    // Set through the copy and read through the original after the copy is gone: the flag lives in
    // the shared body, which outlives any single Inst that refers to it.
    copy.getData()->setKeepAlive(true);
  }
  EXPECT_TRUE(inst.getData()->getKeepAlive());
  inst.setMonads(SetOfMonads(1, 10));
  EXPECT_EQ(walk(inst.const_iterator()), (Keys{{3, 1}, {8, 2}}));
  EXPECT_EQ(inst.getData()->getFeatureNames(), (std::vector<std::string>{"gloss", "tags"}));
}

TEST(Inst, FeatureNamesAreTheReadableNames) {
  // An empty parameter of a computed feature reads as monads, and a given one such as phrase is
  // kept. The case of First_Monad is left as written, but SELF becomes self with no parameter. An
  // ordinary feature such as gloss keeps its bare name.
  std::list<FeatureInfo> features{
      FeatureInfo("gloss", "", 1, ""), FeatureInfo("First_Monad", "", 0, ""),
      FeatureInfo("monad_count", "phrase", 0, ""), FeatureInfo("SELF", "", 0, "")};
  Inst inst(features);
  EXPECT_EQ(
      inst.getData()->getFeatureNames(),
      (std::vector<std::string>{"gloss", "First_Monad(monads)", "monad_count(phrase)", "self"}));
  EXPECT_FALSE(inst.getData()->getKeepAlive());
  EXPECT_FALSE(inst.getData()->isFrozen());
}

TEST(SkipList, MatchesASortedReferenceInAnyInsertionOrder) {
  SkipList list;
  Keys reference;
  uint32_t seed = 12345;
  // A small generator of its own makes the test repeat exactly. Unsigned arithmetic wraps without
  // undefined behaviour, and the low 8 bits are dropped because in such a generator they repeat
  // after few steps.
  auto random = [&seed](uint32_t range) {
    seed = seed * 69069u + 1u;
    return static_cast<int32_t>((seed >> 8) % range);
  };
  // Monads run from -1000 to 999 and ids from -25 to 24, so keys arrive in no order and some may
  // repeat. Only keys are compared, so the order among equal ones does not matter here.
  for (int i = 0; i < 5000; ++i) {
    monad_m first = random(2000) - 1000;
    id_d id = random(50) - 25;
    list.insert(new (place<InstObject>(list.getArena(), 1))
                    InstObject(id, first, first, nullptr, 0));
    reference.emplace_back(first, id);
  }
  std::sort(reference.begin(), reference.end());
  EXPECT_EQ(walk(list.begin()), reference);
  EXPECT_EQ(visit(list), reference);

  // The probes reach 50 monads past the objects on each side and use some ids that never occur, so
  // hits, misses and the end of the list are all tried.
  for (int i = 0; i < 2000; ++i) {
    monad_m m = random(2100) - 1050;
    id_d id = random(60) - 30;
    // With the smallest possible id, the reference yields the first key whose monad is m or later,
    // which is what lowerBound promises.
    auto lower = std::lower_bound(reference.begin(), reference.end(), std::make_pair(m, INT32_MIN));
    SkipListConstIterator it = list.lowerBound(m);
    if (lower == reference.end()) {
      EXPECT_FALSE(it.hasNext());
    } else {
      EXPECT_EQ(it.currentFirstMonad(), lower->first);
    }
    EXPECT_EQ(list.exists(m, id),
              std::binary_search(reference.begin(), reference.end(), std::make_pair(m, id)));
  }
}

TEST(SkipList, AppendedRunsMixWithEarlierObjects) {
  // Objects mostly come in order and are appended behind the last; now and then
  // one goes before objects already held, or equals the last one.
  SkipList list;
  Keys reference;
  // Kept beside the list so that a key equal to the last object can be produced at will; it starts
  // below every key that occurs.
  std::pair<monad_m, id_d> largest(INT32_MIN, INT32_MIN);
  for (int i = 0; i < 20000; ++i) {
    std::pair<monad_m, id_d> key(i, i);
    // For example i = 10 gives the monad 370 % 11 = 7, which goes before objects already held, and
    // i = 5 repeats the largest key so far, (4, 4). The other rounds append behind the last
    // object.
    if (i % 7 == 3) {
      key.first = (i * 37) % (i + 1);
    } else if (i % 11 == 5 && i > 0) {
      key = largest;
    }
    list.insert(new (place<InstObject>(list.getArena(), 1))
                    InstObject(key.second, key.first, key.first, nullptr, 0));
    reference.push_back(key);
    largest = std::max(largest, key);
  }
  std::sort(reference.begin(), reference.end());
  EXPECT_EQ(walk(list.begin()), reference);
  for (const auto& key : reference) {
    ASSERT_TRUE(list.exists(key.first, key.second)) << key.first << " " << key.second;
    ASSERT_EQ(list.lowerBound(key.first).currentFirstMonad(), key.first);
  }
}

TEST(SkipList, LevelsFollowTheFixedGenerator) {
  // The insertions (counted from 0) at which the list's level rises, for the
  // generator seeded with 278081371 and the level rule of one bit per step.
  const std::vector<int> kRises = {0,    8,    11,   16,    74,    197,    250,    540,   1193,
                                   1301, 2337, 7219, 16615, 21701, 139535, 157183, 200793};
  SkipList list;
  EXPECT_EQ(list.getLevel(), 0);
  std::vector<int> rises;
  // The count goes a little past the last expected rise at 200793, which also shows that no
  // further one follows soon.
  for (int i = 0; i < 210000; ++i) {
    int32_t before = list.getLevel();
    list.insert(new (place<InstObject>(list.getArena(), 1)) InstObject(i, i, i, nullptr, 0));
    int32_t after = list.getLevel();
    // However high a level is drawn, the list grows by one at a time and never beyond its maximum.
    ASSERT_LE(after, before + 1);
    ASSERT_LE(after, SkipList::kMaxLevel);
    if (after > before) {
      rises.push_back(i);
    }
  }
  EXPECT_EQ(rises, kRises);
  EXPECT_TRUE(list.exists(123456, 123456));
}

TEST(SkipList, ObjectsThatOwnSomethingAreDestroyedAmongOnesThatOwnNothing) {
  // Plain objects are not visited when cleared; these are, and leak nothing.
  SkipList list;
  for (id_d id = 1; id <= 20; ++id) {
    list.insert(new (place<InstObject>(list.getArena(), 1)) InstObject(id, id, id, nullptr, 0));
  }
  StrataValue* owned = place<StrataValue>(list.getArena(), 1);
  // The text is too long for the buffer inside a string, so it takes heap memory, and a destructor
  // that was skipped becomes visible to the leak checker.
  new (owned) StrataValue(std::string("a gloss longer than small strings"));
  list.insert(new (place<InstObject>(list.getArena(), 1)) InstObject(21, 21, 21, owned, 1));
  SetOfMonads* gaps = new SetOfMonads(30, 31);
  gaps->add(33);
  // This object has no values but owns its set, so the absence of values alone must not mark an
  // object as one that needs no destructor.
  list.insert(new (place<InstObject>(list.getArena(), 1)) InstObject(22, gaps, nullptr, 0, false));
  EXPECT_EQ(walk(list.begin()).size(), 22u);
  list.clear();
  EXPECT_TRUE(list.begin() == list.end());
}

TEST(SkipList, ClearDestroysTheObjects) {
  SkipList list;
  for (id_d id = 1; id <= 50; ++id) {
    list.insert(new (place<InstObject>(list.getArena(), 1))
                    InstObject(id, id, id, placeValues(list.getArena(), id), 2));
  }
  EXPECT_GT(list.getLevel(), 0);
  list.clear();
  EXPECT_EQ(list.getLevel(), 0);
  EXPECT_TRUE(list.begin() == list.end());
  EXPECT_FALSE(list.exists(1, 1));
  // The list has to work as new after clear(): its arena gives room again and the old key is no
  // longer found. The values of this object are released when the list itself goes.
  list.insert(new (place<InstObject>(list.getArena(), 1))
                  InstObject(7, 7, 7, placeValues(list.getArena(), 7), 2));
  EXPECT_EQ(walk(list.begin()), (Keys{{7, 7}}));
}

// Objects that end before a monad go from the front of a frozen body, up to the first
// that ends later, with their values (which the leak checker watches) and the chunks
// of the arena that held only them; what is left is looked up as before. A body
// filled out of order, or one not frozen, gives nothing back.
TEST(InstData, ObjectsAtTheFrontThatEndBeforeAMonadAreGivenBack) {
  constexpr id_d kObjects = 40000;  // several chunks of the arena
  const auto fill = [](InstData& data, bool in_order) {
    for (id_d k = 1; k <= kObjects; ++k) {
      // In the second form only the first two objects change places, so ids run 2, 1, 3, 4 and so
      // on. One early break of the order is enough to make the body keep everything.
      const id_d id = in_order || k > 2 ? k : 3 - k;
      // Object 1000 reaches to monad 20000; the others have one monad each.
      const monad_m last = id == 1000 ? 20000 : id;
      // Every third object has two values and owns memory; the others own nothing, which the last
      // argument of addPlaced reports. Both kinds are thus mixed in the chunks that are given
      // back.
      InstObjectRoom room = data.placeObject(id % 3 == 0 ? 2 : 0, false);
      if (room.values != nullptr) {
        buildValues(room.values, id);
      }
      data.addPlaced(room, id, id, last, nullptr, room.values == nullptr);
    }
  };
  const auto chunkCount = [](InstData& data) {
    int32_t count = 0;
    for (const ArenaChunk* chunk = data.getArena()->firstChunk(); chunk != nullptr;
         chunk = chunk->next) {
      ++count;
    }
    return count;
  };
  InstData data(std::vector<std::string>{"gloss", "tags"});
  fill(data, true);
  EXPECT_EQ(data.releaseObjectsBefore(500), 0);  // not frozen
  data.freeze();
  const int32_t chunks = chunkCount(data);
  ASSERT_GT(chunks, 3);
  // Monad 1 frees nothing, and 500 frees objects 1 to 499 once and nothing when repeated. 19000
  // frees 500 to 999 and then stops at object 1000, which reaches to 20000, although objects
  // behind it end earlier. 20001 lets that one go and with it everything up to 20000, which is
  // 19001 objects. The last step empties the body.
  const struct {
    monad_m before;
    int64_t released;
    id_d first_left;
  } steps[] = {{1, 0, 1},         {500, 499, 500},       {500, 0, 500},
               {19000, 500, 1000}, {20001, 19001, 20001}, {kObjects + 1, kObjects - 20000, 0}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.before);
    EXPECT_EQ(data.releaseObjectsBefore(step.before), step.released);
    const SkipList& list = data.getSkipList();
    EXPECT_EQ(visit(list), walk(list.begin()));
    if (step.first_left == 0) {
      EXPECT_TRUE(list.begin() == list.end());
      EXPECT_TRUE(list.lowerBound(1) == list.end());
      continue;
    }
    EXPECT_EQ(list.begin().current()->getID_D(), step.first_left);
    // These monads still have an object at every step that leaves any, so lookups are tried at the
    // new front as well as deep in the list.
    for (monad_m m : {step.first_left, step.first_left + 1, 20001, 35003}) {
      SkipListConstIterator it = list.lowerBound(m);
      ASSERT_TRUE(it.hasNext());
      EXPECT_EQ(it.current()->getID_D(), m);
      EXPECT_EQ(data.getIteratorAt(m).current()->getID_D(), m);
    }
    EXPECT_TRUE(data.getIteratorAt(step.first_left - 1) == data.end());
    // 35001 is divisible by 3, so this object has values; they must still be intact after the
    // chunks before it are gone.
    const InstObject* values = list.lowerBound(35001).current();
    EXPECT_EQ(values->getFeature(0)->getString(), "gloss 35001");
    EXPECT_EQ(walk(list.lowerBound(kObjects - 1)), (Keys{{kObjects - 1, kObjects - 1},
                                                        {kObjects, kObjects}}));
  }
  EXPECT_LE(chunkCount(data), 2);

  InstData unordered(std::vector<std::string>{"gloss", "tags"});
  fill(unordered, false);
  unordered.freeze();
  EXPECT_EQ(unordered.releaseObjectsBefore(500), 0);
  // Both bodies hold objects of the same kinds and number, so an equal count of chunks shows that
  // nothing was freed here.
  EXPECT_EQ(chunkCount(unordered), chunks);
}

TEST(InstData, ObjectsBuiltInTheRoomItGivesKeepTheirMonadsAndValues) {
  // Out of order, with and without values and sets, beside an object built apart.
  struct Made {
    id_d id;
    std::vector<std::pair<monad_m, monad_m>> ranges;
    int32_t values;
  };
  // Objects 2 and 4 share monad 10, and 1 and 5 share monad 40. Since 5 is added first, 1 must be
  // put before it by its id.
  const std::vector<Made> kMade = {
      {5, {{40, 44}}, 0},       {2, {{10, 12}, {20, 22}, {30, 30}}, 2},
      {9, {{7, 7}}, 2},         {1, {{40, 41}}, 2},
      {3, {{3, 5}, {8, 8}}, 0}, {4, {{10, 11}}, 0},
  };
  Inst inst(std::vector<std::string>{"gloss", "tags"});
  InstData* data = inst.getData();
  std::map<id_d, std::pair<SetOfMonads, int32_t>> expected;
  for (const Made& made : kMade) {
    SetOfMonads monads;
    for (const auto& range : made.ranges) {
      monads.add(range.first, range.second);
    }
    const bool set = made.ranges.size() > 1;
    // The room depends on both arguments, so whether the object will keep a set must be known
    // before it is built. The values have to be constructed in the room before addPlaced links the
    // object in.
    InstObjectRoom room = data->placeObject(made.values, set);
    if (made.values > 0) {
      buildValues(room.values, made.id);
    }
    // A set is handed over only when there are gaps; a single range is described by its two ends.
    // The last argument is true only when the object has neither set nor values and so needs no
    // destructor.
    data->addPlaced(room, made.id, monads.first(), monads.last(),
                    set ? new SetOfMonads(monads) : nullptr, !set && made.values == 0);
    expected[made.id] = {monads, made.values};
    if (made.id == 9) {
      // An object built by hand in the same arena goes in through add(), to show that both ways of
      // adding can be mixed in one list.
      InstObject* apart = new (place<InstObject>(data->getArena(), 1))
          InstObject(6, 20, 25, placeValues(data->getArena(), 6), 2);
      data->add(apart, 20, 25);
      expected[6] = {SetOfMonads(20, 25), 2};
    }
  }

  const SkipList& list = data->getSkipList();
  EXPECT_EQ(walk(list.begin()),
            (Keys{{3, 3}, {7, 9}, {10, 2}, {10, 4}, {20, 6}, {40, 1}, {40, 5}}));
  for (SkipListConstIterator it = list.begin(); it.hasNext();) {
    const InstObject* obj = it.next();
    const SetOfMonads& monads = expected[obj->getID_D()].first;
    const int32_t count = expected[obj->getID_D()].second;
    SCOPED_TRACE(obj->getID_D());
    EXPECT_EQ(obj->last(), monads.last());
    SetOfMonads got;
    obj->getMonads(got);
    EXPECT_EQ(got, monads);
    EXPECT_EQ(obj->isSingleRange(), SetOfMonads(monads.first(), monads.last()) == monads);
    EXPECT_EQ(obj->getFeatureCount(), count);
    if (count > 0) {
      EXPECT_EQ(obj->getFeature(0)->getString(), "gloss " + std::to_string(obj->getID_D()));
      EXPECT_EQ(obj->getFeature(1)->toString(), " " + std::to_string(obj->getID_D()) + " ");
    } else {
      EXPECT_EQ(thrownText([&] { obj->getFeature(0); }),
                "StratosException:inst_object:94:feature_val_arr is 0");
    }
    EXPECT_TRUE(list.exists(obj->first(), obj->getID_D()));
    // No object starts one monad before another's first, so searching from there must land on the
    // object's own monad.
    EXPECT_EQ(list.lowerBound(obj->first() - 1).currentFirstMonad(), obj->first());
  }
  EXPECT_FALSE(list.exists(10, 3));
  SkipListConstIterator it = data->getIteratorAt(10);
  EXPECT_EQ(it.advanceToNextStartMonad(), 20);
  EXPECT_EQ(it.current()->getID_D(), 6);

  EXPECT_THAT(thrownText([&] { data->placeObject(65536, false); }),
              IsThrowText("StratosException", "inst_object", "feature count out of range: 65536"));
  inst.freeze();
  // The refusal comes when room is asked for, before any value has been built that someone would
  // have to destroy.
  EXPECT_EQ(thrownText([&] { data->placeObject(0, false); }),
            instError(126, "Don't add anything after Inst is frozen!"));
}

// Rows of integers appended many at a time make the very list that building each
// object in the room the list gives makes: the same records at the same places in
// the arena (and so the same levels), the same order, values, flags and bounds,
// and the same list for what is added after them. Rows out of order, a row equal
// to the last, rows kept out, a row at the smallest key, objects at the largest
// monad and runs across the arena's chunks go the general way where they must.
TEST(InstData, RowsAppendedAtOnceBuildWhatObjectsBuiltOneByOneBuild) {
  struct Case {
    const char* name;
    // The column of a row that holds the last monad. With 1 it is the column of the first monad
    // itself; with 2 the last monad has its own.
    int32_t last_column;  // 1: objects of one monad
    std::vector<eEVkind> kinds;
    int32_t rows;
    bool numbers;  // every value a number: most rows go at once
  };
  const Case kCases[] = {
      {"one monad, one value", 1, {kEVEnum}, 30000, true},
      {"ranges, no values", 2, {}, 30000, true},
      {"ranges, values of every number kind", 2, {kEVInt, kEVID_D, kEVEnum}, 12000, true},
      {"a value that is no number", 1, {kEVInt, kEVString}, 50, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const int32_t value_count = static_cast<int32_t>(c.kinds.size());
    // A row holds the id_d, the first monad, the last monad if it has its own column, and then the
    // values. Ranges with three values therefore take 6 cells.
    const int32_t width = 1 + c.last_column + value_count;
    std::vector<int32_t> rows;
    for (int32_t r = 0; r < c.rows; ++r) {
      monad_m first = 10 + 3 * r;
      // Most ids fall while the monads rise, so the order has to come from the monads; taking the
      // ids for it would fail at once.
      id_d id = r % 5 == 0 ? r : 100000 - r;
      if (r == 0) {
        first = INT32_MIN;  // the smallest key there is
        id = INT32_MIN;
      } else if (r % 97 == 13) {
        // Row 13, for example, gets the monad 10 + 39 - 50 = -1 and must go in front of the rows
        // before it.
        first -= 50;  // before objects held
      } else if (r % 89 == 7) {
        // The current row is not stored yet, so one width back from the end is the previous row.
        // Both parts of the key are copied from it, but the values differ.
        first = rows[rows.size() - static_cast<size_t>(width) + 1];  // equal to the last
        id = rows[rows.size() - static_cast<size_t>(width)];
      } else if (r >= c.rows - 2) {
        first = MAX_MONAD - (c.rows - 1 - r);
      }
      rows.push_back(id);
      rows.push_back(first);
      if (c.last_column == 2) {
        rows.push_back(first == INT32_MIN ? first : first + r % 4);
      }
      for (int32_t k = 0; k < value_count; ++k) {
        rows.push_back(r * 7 + k);
      }
    }
    // Rows whose id_d ends in 3 are kept out.
    const auto keep = [](const int32_t* row) { return row[0] % 10 != 3; };
    // The reference way: room, values and object one row at a time. A string is made from the same
    // integer, so the case that is no number still has a value that can be compared.
    const auto addAlone = [&](InstData& data, const int32_t* row) {
      InstObjectRoom room = data.placeObject(value_count, false);
      for (int32_t k = 0; k < value_count; ++k) {
        if (c.kinds[k] == kEVString) {
          new (room.values + k) StrataValue(std::to_string(row[1 + c.last_column + k]));
        } else {
          new (room.values + k) StrataValue(c.kinds[k], row[1 + c.last_column + k]);
        }
      }
      data.addPlaced(room, row[0], row[1], row[c.last_column], nullptr, c.numbers);
    };
    InstData alone(std::vector<std::string>(c.kinds.size(), "f"));
    InstData at_once(std::vector<std::string>(c.kinds.size(), "f"));
    for (int32_t r = 0; r < c.rows; ++r) {
      if (keep(&rows[static_cast<size_t>(r * width)])) {
        addAlone(alone, &rows[static_cast<size_t>(r * width)]);
      }
    }
    // As a retrieval reads them: runs of up to 300 rows, the row a run stops at
    // built alone.
    int32_t taken_at_once = 0;
    for (int32_t start = 0; start < c.rows; start += 300) {
      const int32_t end = std::min(c.rows, start + 300);
      // The loop steps by what appendRows reports, which includes the rows the filter kept out.
      // The row it stops at is filtered and built here, and the step past it guarantees progress
      // even when nothing was taken.
      for (int32_t r = start; r < end;) {
        const int32_t took = at_once.appendRows(
            InstIntegerRows{&rows[static_cast<size_t>(r * width)], end - r, width, c.last_column,
                            1 + c.last_column, c.kinds.data(), value_count},
            keep);
        taken_at_once += took;
        r += took;
        if (r < end) {
          if (keep(&rows[static_cast<size_t>(r * width)])) {
            addAlone(at_once, &rows[static_cast<size_t>(r * width)]);
          }
          ++r;
        }
      }
    }
    if (c.numbers) {
      // Without this bound the comparison could pass even if almost every row took the slow way.
      // Rows out of order, or equal to the one before, are each only about one in ninety.
      EXPECT_GT(taken_at_once, c.rows * 9 / 10);
    } else {
      // One value that is no number rules out the fast way for the whole run, so each row is built
      // alone.
      EXPECT_EQ(taken_at_once, 0);
    }
    // Then objects built one by one again, in order and out of it.
    for (InstData* data : {&alone, &at_once}) {
      // The second row, moved up by one monad, falls among objects already held. The last row is
      // at the largest monad and stays there, since a step further would leave the valid range.
      for (const int32_t* row : {&rows[static_cast<size_t>(width)], &rows[rows.size() - width]}) {
        std::vector<int32_t> later(row, row + width);
        later[1] = later[1] == MAX_MONAD ? MAX_MONAD : later[1] + 1;
        later[c.last_column] = later[1];
        addAlone(*data, later.data());
      }
    }

    // Where each object lies: its chunk and its offset there.
    const auto places = [](InstData& data) {
      // Addresses differ between two arenas, so a place is given as the number of the chunk and
      // the offset in it. Equal places mean that every record before it had the same size, and so
      // the same level.
      std::vector<std::pair<int, ptrdiff_t>> at;
      data.getSkipList().forEachObject([&](const InstObject& object) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(&object);
        int index = 0;
        for (const ArenaChunk* chunk = data.getArena()->firstChunk();
             chunk != nullptr; chunk = chunk->next, ++index) {
          if (p >= chunk->data && p < chunk->data + chunk->used) {
            at.emplace_back(index, p - chunk->data);
            return;
          }
        }
        // An object found in no used part of a chunk is still recorded, so that it makes the
        // comparison fail instead of dropping out of it.
        at.emplace_back(-1, 0);
      });
      return at;
    };
    const auto objects = [](const InstData& data) {
      std::vector<std::string> texts;
      data.getSkipList().forEachObject([&](const InstObject& object) {
        std::string text = std::to_string(object.getID_D()) + " " +
                           std::to_string(object.first()) + "-" + std::to_string(object.last()) +
                           (object.isSingleRange() ? " range" : " set") +
                           (object.ownsNothing() ? " plain" : " owning");
        for (int32_t k = 0; k < object.getFeatureCount(); ++k) {
          text += " " + std::to_string(object.getFeature(k)->getKind()) + ":" +
                  object.getFeature(k)->toString();
        }
        texts.push_back(text);
      });
      return texts;
    };
    EXPECT_EQ(objects(at_once), objects(alone));
    EXPECT_EQ(places(at_once), places(alone));
    EXPECT_EQ(walk(at_once.getSkipList().begin()), walk(alone.getSkipList().begin()));
    EXPECT_EQ(at_once.getSkipList().getLevel(), alone.getSkipList().getLevel());
    FastSetOfMonads bounds_at_once;
    FastSetOfMonads bounds_alone;
    at_once.getBoundingRange(bounds_at_once);
    alone.getBoundingRange(bounds_alone);
    EXPECT_EQ(bounds_at_once.isEmpty(), bounds_alone.isEmpty());
    EXPECT_EQ(bounds_at_once.first(), bounds_alone.first());
    EXPECT_EQ(bounds_at_once.last(), bounds_alone.last());
    // Every seventh row is looked up, including rows the filter kept out, for which the two lists
    // must agree as well.
    for (size_t r = 0; r < rows.size(); r += static_cast<size_t>(width) * 7) {
      const monad_m first = rows[r + 1];
      EXPECT_EQ(at_once.getSkipList().exists(first, rows[r]),
                alone.getSkipList().exists(first, rows[r]));
      const SkipListConstIterator found = at_once.getSkipList().lowerBound(first);
      const SkipListConstIterator expected = alone.getSkipList().lowerBound(first);
      // This has to stop the test on a mismatch, because current() is called on both iterators
      // next.
      ASSERT_EQ(found.hasNext(), expected.hasNext());
      if (found.hasNext()) {
        EXPECT_EQ(found.current()->getID_D(), expected.current()->getID_D());
      }
    }
  }
}
