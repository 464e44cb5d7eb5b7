// Sets of monads: merging and removal, set algebra, the fast map form, iterators,
// the compact and readable text forms and the XML and JSON output.
#include "stratos/storage/monads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <list>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "stratos/storage/strata_output.h"

namespace {

// Lets the cases name a set by its readable text, such as {1-3, 7}. A reversed range in the text
// throws from here.
SetOfMonads som(const std::string& readable) {
  SetOfMonads s;
  s.fromString(readable);
  return s;
}

std::string text(const SetOfMonads& s) { return s.toString(); }
// Converting first gives both set types the same text form, so their contents can be compared as
// strings.
std::string text(const FastSetOfMonads& s) { return SetOfMonads(s).toString(); }

// The invariants every set must keep: ascending ranges with a gap between
// neighbours, and bounds that match the end ranges.
template <class Iterator>
void expectInvariants(Iterator it, monad_m first, monad_m last, bool empty) {
  bool any = false;
  // Held in 64 bits because a range may end at INT32_MAX, where adding 2 would overflow a 32-bit
  // value.
  int64_t previous_last = 0;
  // These starting values are the bounds an empty set reports, so the comparisons at the end hold
  // for it without a special case.
  monad_m first_seen = MAX_MONAD;
  monad_m last_seen = 0;
  while (it.hasNext()) {
    MonadSetElement range = it.next();
    ASSERT_LE(range.first(), range.last());
    if (any) {
      // At least one monad must be missing between neighbours. After a range ending at 3 the next
      // may begin at 5, since one beginning at 4 should have been merged. A failed ASSERT leaves
      // only this helper, not the calling test.
      ASSERT_GE(static_cast<int64_t>(range.first()), previous_last + 2);
    } else {
      first_seen = range.first();
    }
    any = true;
    previous_last = range.last();
    last_seen = range.last();
  }
  EXPECT_EQ(any, !empty);
  EXPECT_EQ(first, first_seen);
  EXPECT_EQ(last, last_seen);
}

void expectInvariants(const SetOfMonads& s) {
  expectInvariants(s.const_iterator(), s.first(), s.last(), s.isEmpty());
}
void expectInvariants(const FastSetOfMonads& s) {
  expectInvariants(s.const_iterator(), s.first(), s.last(), s.isEmpty());
}

std::string exceptionMessage(const StratosException& e) {
  // "Class:monads:line:message" without the line, which moves with the source.
  std::string what = e.what();
  // For "BadMonadsException:monads:42:first > last: 5 > 3" this finds the second colon, the one
  // before 42, and the next search finds the one after it. Colons inside the message stay, as the
  // rest is taken whole.
  size_t source_end = what.find(':', what.find(':') + 1);
  size_t line_end = what.find(':', source_end + 1);
  return what.substr(0, source_end) + ":" + what.substr(line_end + 1);
}

}  // namespace

TEST(MonadSetElement, RangeCheckAndOverlap) {
  // Both ends belong to a range, so equal ends are valid and hold one monad.
  EXPECT_NO_THROW(MonadSetElement(7, 7));
  try {
    MonadSetElement(5, 3);
    FAIL() << "no exception";
  } catch (const BadMonadsException& e) {
    EXPECT_EQ(exceptionMessage(e), "BadMonadsException:monads:first > last: 5 > 3");
  }
  EXPECT_TRUE(MonadSetElement(1, 5).overlap(MonadSetElement(5, 9)));
  EXPECT_TRUE(MonadSetElement(3, 4).overlap(MonadSetElement(1, 9)));
  // Touching is not overlapping: 4 and 5 are neighbours, but no monad is shared. Sets merge such
  // ranges all the same.
  EXPECT_FALSE(MonadSetElement(1, 4).overlap(MonadSetElement(5, 9)));
  EXPECT_FALSE(MonadSetElement(6, 9).overlap(MonadSetElement(1, 5)));
}

TEST(SetOfMonads, ConstructionAndBounds) {
  SetOfMonads empty;
  EXPECT_TRUE(empty.isEmpty());
  // An empty set has crossed bounds, first above last. Callers must ask isEmpty() before reading
  // them as monads.
  EXPECT_EQ(empty.first(), MAX_MONAD);
  EXPECT_EQ(empty.last(), 0);
  SetOfMonads one(3, 9);
  EXPECT_EQ(text(one), " { 3-9 } ");
  EXPECT_THROW(SetOfMonads(9, 3), BadMonadsException);

  SetOfMonads copy(one);
  // Changing or clearing the copy must leave the other set alone, both after copy construction and
  // after assignment.
  copy.add(20);
  EXPECT_EQ(text(one), " { 3-9 } ");
  one = copy;
  copy.clear();
  EXPECT_EQ(text(one), " { 3-9, 20 } ");
  EXPECT_EQ(one.last(), 20);
  EXPECT_TRUE(copy.isEmpty());
  EXPECT_EQ(copy.first(), MAX_MONAD);
  EXPECT_EQ(copy.last(), 0);
}

TEST(SetOfMonads, AddMergesOverlappingAndTouchingRanges) {
  struct Case {
    const char* start;
    monad_m first, last;
    const char* expected;
  };
  // A new range joins each range that it overlaps or touches, and may swallow several. Adding 2..6
  // to {1, 4, 7} touches 1 and 7 and covers 4, which gives 1-7. Adding 5 to {1-3} leaves two
  // ranges, because 4 is missing. In {5-6, 10}, adding 1..4 reaches 5 and merges, while 1..3 stops
  // one short and stays apart.
  const Case cases[] = {
      {"{}", 4, 4, " { 4 } "},
      {"{1-3}", 4, 4, " { 1-4 } "},
      {"{1-3}", 5, 5, " { 1-3, 5 } "},
      {"{1-3}", 4, 5, " { 1-5 } "},
      {"{1-3}", 2, 9, " { 1-9 } "},
      {"{1, 4, 7}", 2, 6, " { 1-7 } "},
      {"{5-6, 10}", 1, 2, " { 1-2, 5-6, 10 } "},
      {"{1-2, 5-6, 10}", 3, 4, " { 1-6, 10 } "},
      {"{5-6, 10}", 1, 4, " { 1-6, 10 } "},
      {"{5-6, 10}", 1, 3, " { 1-3, 5-6, 10 } "},
      {"{5-6, 10}", 8, 8, " { 5-6, 8, 10 } "},
      {"{5-6, 10}", 7, 9, " { 5-10 } "},
      {"{1, 3, 5, 7, 9, 20}", 2, 10, " { 1-10, 20 } "},
      {"{1, 5, 9, 20}", 4, 4, " { 1, 4-5, 9, 20 } "},
      {"{1, 5, 9, 20}", 6, 6, " { 1, 5-6, 9, 20 } "},
      {"{1-10}", 3, 4, " { 1-10 } "},
      {"{1-3, 7-9}", 8, 12, " { 1-3, 7-12 } "},
  };
  for (const Case& c : cases) {
    SetOfMonads s = som(c.start);
    s.add(c.first, c.last);
    EXPECT_EQ(text(s), c.expected) << c.start << " + " << c.first << ".." << c.last;
    expectInvariants(s);
  }
}

TEST(SetOfMonads, AssignRangeLeavesTheOneRange) {
  // The starting sets hold no range, one or several, so the call has to fill, overwrite and drop
  // ranges. The second assignment always starts from a single range.
  for (const char* start : {"{}", "{4}", "{1-3}", "{1-3, 7-9}", "{2, 5, 8-20}"}) {
    SetOfMonads s = som(start);
    s.assignRange(6, 11);
    EXPECT_EQ(text(s), " { 6-11 } ") << start;
    EXPECT_EQ(s.first(), 6) << start;
    EXPECT_EQ(s.last(), 11) << start;
    expectInvariants(s);
    s.assignRange(2, 2);
    EXPECT_EQ(text(s), " { 2 } ") << start;
    EXPECT_EQ(s.first(), 2) << start;
    EXPECT_EQ(s.last(), 2) << start;
    expectInvariants(s);
  }
}

TEST(SetOfMonads, BadRangeLeavesSetUnchanged) {
  SetOfMonads s = som("{1-3, 7}");
  // The range must be checked before anything is changed. For assignRange this matters most, since
  // dropping the old ranges first would lose them when the exception leaves.
  EXPECT_THROW(s.add(6, 5), BadMonadsException);
  EXPECT_THROW(s.removeMSE(6, 2), BadMonadsException);
  EXPECT_THROW(s.assignRange(6, 2), BadMonadsException);
  EXPECT_EQ(text(s), " { 1-3, 7 } ");
  EXPECT_EQ(s.last(), 7);
}

TEST(SetOfMonads, RemoveCutsSplitsAndDropsRanges) {
  struct Case {
    const char* start;
    monad_m first, last;
    const char* expected;
  };
  // Removing from the middle of a range splits it: 3..4 out of 1-6 leaves 1-2 and 5-6. A removal
  // over several ranges trims the outer two and drops those between, so 2..10 leaves only 1 and
  // 11. Monads that the set doesn't hold are ignored.
  const Case cases[] = {
      {"{1-6}", 3, 4, " { 1-2, 5-6 } "},
      {"{1-6}", 1, 6, " {  } "},
      {"{1-6}", 0, 3, " { 4-6 } "},
      {"{1-6}", 5, 9, " { 1-4 } "},
      {"{1-3, 5-7, 9-11}", 2, 10, " { 1, 11 } "},
      {"{1-3, 5-7, 9-11}", 4, 8, " { 1-3, 9-11 } "},
      {"{1-3, 5-7, 9-11}", 12, 20, " { 1-3, 5-7, 9-11 } "},
      {"{5-7}", 1, 3, " { 5-7 } "},
      {"{}", 1, 3, " {  } "},
  };
  for (const Case& c : cases) {
    SetOfMonads s = som(c.start);
    s.removeMSE(c.first, c.last);
    EXPECT_EQ(text(s), c.expected) << c.start << " - " << c.first << ".." << c.last;
    expectInvariants(s);
  }
}

TEST(SetOfMonads, UnionAndDifference) {
  SetOfMonads a = som("{1-3, 10-12}");
  // 4-5 touches 1-3 and so becomes 1-5. The difference then cuts 2 out of that range and takes 11,
  // 12 and 20 away, so last() has to fall from 20 to 10.
  a.unionWith(som("{4-5, 8, 20}"));
  EXPECT_EQ(text(a), " { 1-5, 8, 10-12, 20 } ");
  a.difference(som("{2, 11-20}"));
  EXPECT_EQ(text(a), " { 1, 3-5, 8, 10 } ");
  EXPECT_EQ(a.last(), 10);
}

// Random changes checked monad by monad against a plain std::set.
TEST(SetOfMonads, RandomChangesMatchAPlainSet) {
  // The fixed seed makes a run repeatable with the same standard library, so a failure can be
  // reproduced.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> start(0, 120);
  std::uniform_int_distribution<int> length(0, 6);
  std::uniform_int_distribution<int> action(0, 3);
  for (int round = 0; round < 40; ++round) {
    // Only s and the model see removals. The other two sets collect each range that is drawn, so
    // they end up equal to one another and contain all of s.
    SetOfMonads s;
    SetOfMonads additions;
    FastSetOfMonads fast;
    std::set<monad_m> model;
    for (int step = 0; step < 60; ++step) {
      monad_m f = start(random);
      monad_m l = f + length(random);
      // One action in four removes, so the sets grow enough to have ranges that can be split and
      // merged.
      if (action(random) == 0) {
        s.removeMSE(f, l);
        for (monad_m m = f; m <= l; ++m) model.erase(m);
      } else {
        s.add(f, l);
        for (monad_m m = f; m <= l; ++m) model.insert(m);
      }
      additions.add(f, l);
      fast.add(f, l);
      ASSERT_EQ(text(fast), text(additions));
      expectInvariants(s);
      expectInvariants(fast);
      // The assertions in expectInvariants return only from that helper, so the test has to stop
      // itself here.
      if (::testing::Test::HasFatalFailure()) return;
    }
    std::list<monad_m> monads;
    s.getMonadList(monads);
    ASSERT_EQ(std::vector<monad_m>(monads.begin(), monads.end()),
              std::vector<monad_m>(model.begin(), model.end()));
    EXPECT_EQ(s.getCardinality(), static_cast<int32_t>(model.size()));
    SOMConstIterator hint = s.const_iterator();
    // Ranges start at 0 to 120 and reach at most 126, so -1 to 130 asks on both sides of the set
    // as well as within it.
    for (monad_m m = -1; m <= 130; ++m) {
      bool member = model.count(m) != 0;
      EXPECT_EQ(s.isMemberOf(m), member) << m;
      // The same hint is carried through the ascending queries, and its answers must match those
      // given without a hint.
      EXPECT_EQ(s.isMemberOf(m, hint), member) << m;
      // A set of one monad starts in s exactly when that monad is a member of s.
      EXPECT_EQ(SetOfMonads(m, m).starts_in(s), member) << m;
    }
    // Lookups with a hint, in any order: the hint moves either way.
    std::vector<monad_m> order;
    for (monad_m m = -1; m <= 130; ++m) order.push_back(m);
    std::shuffle(order.begin(), order.end(), random);
    // Both hints begin without a set and are then passed on from call to call. They are kept apart
    // so that each method depends only on the position it left itself.
    SOMConstIterator reach_hint;
    SOMConstIterator gap_hint;
    for (const monad_m m : order) {
      const auto after = model.lower_bound(m);  // the first monad from m on
      // The range found either holds m or is the first one after it. With {1-3, 7}, asking for 2
      // gives 1-3, asking for 5 gives 7, and asking for 8 gives an iterator at its end.
      const SOMConstIterator reaching = s.rangeReaching(m, reach_hint);
      ASSERT_EQ(reaching.hasNext(), after != model.end()) << m;
      if (reaching.hasNext()) {
        EXPECT_TRUE(reaching.current().first() <= *after && *after <= reaching.current().last())
            << m;
      }
      // A gap is reported only at its first monad: m is missing, m - 1 is present and some monad
      // follows. With {1-3, 7} that is true for 4 alone, and the gap ends at 7 - 1 = 6.
      const bool gap = model.count(m) == 0 && model.count(m - 1) != 0 && after != model.end();
      monad_m gap_last = -1;
      EXPECT_EQ(s.gapExists(m, gap_last, gap_hint), gap) << m;
      if (gap) {
        EXPECT_EQ(gap_last, *after - 1) << m;
      }
    }
    SetOfMonads from_fast(fast);
    // Holds because s was built from the same ranges with some monads taken out again.
    // Intersecting with the larger set must therefore give back s itself.
    EXPECT_TRUE(s.part_of(from_fast));
    EXPECT_EQ(SetOfMonads::intersect(s, from_fast), s);
    for (monad_m m = -1; m <= 130; ++m) {
      EXPECT_EQ(fast.isMemberOf(m), from_fast.isMemberOf(m)) << m;
    }
  }
}

TEST(SetOfMonads, MemberWithHintMovesForwardAndRestarts) {
  SetOfMonads s = som("{2-3, 6, 9-10}");
  SOMConstIterator hint = s.const_iterator();
  EXPECT_TRUE(s.isMemberOf(9, hint));
  EXPECT_TRUE(s.isMemberOf(2, hint));  // behind the hint: it restarts
  EXPECT_FALSE(s.isMemberOf(5, hint));
  EXPECT_TRUE(s.isMemberOf(6, hint));
  // No range reaches 11, so the hint is left at its end. The query for 10 that follows must still
  // succeed by starting over.
  EXPECT_FALSE(s.isMemberOf(11, hint));
  EXPECT_FALSE(hint.hasNext());
  EXPECT_TRUE(s.isMemberOf(10, hint));
  SetOfMonads empty;
  SOMConstIterator empty_hint = empty.const_iterator();
  EXPECT_FALSE(empty.isMemberOf(0, empty_hint));
}

TEST(SetOfMonads, IntersectOverlapPartOfStartsIn) {
  struct Case {
    const char* a;
    const char* b;
    const char* intersection;
    bool overlap, a_part_of_b, a_starts_in_b;
  };
  // The last two columns have a direction, a against b. Starting in b needs only the first monad
  // of a: {4-8} starts in {1-5, 8} because of 4, but isn't part of it, as 6 and 7 are missing. The
  // empty set is part of any set, overlaps none and starts in none.
  const Case cases[] = {
      {"{1-5, 8-9}", "{3-8}", " { 3-5, 8 } ", true, false, false},
      {"{2-3}", "{1-5, 8}", " { 2-3 } ", true, true, true},
      {"{4-8}", "{1-5, 8}", " { 4-5, 8 } ", true, false, true},
      {"{2-3, 8}", "{1-5, 8}", " { 2-3, 8 } ", true, true, true},
      {"{2-3, 7}", "{1-5, 8}", " { 2-3 } ", true, false, true},
      {"{}", "{1-5, 8}", " {  } ", false, true, false},
      {"{}", "{}", " {  } ", false, true, false},
      {"{1}", "{}", " {  } ", false, false, false},
      {"{1-2, 6-7}", "{3-5, 8}", " {  } ", false, false, false},
      {"{1-10}", "{2, 4, 6}", " { 2, 4, 6 } ", true, false, false},
      {"{3, 5-6, 20}", "{1-4, 5-9, 15-25}", " { 3, 5-6, 20 } ", true, true, true},
  };
  for (const Case& c : cases) {
    SetOfMonads a = som(c.a);
    SetOfMonads b = som(c.b);
    SetOfMonads both = SetOfMonads::intersect(a, b);
    EXPECT_EQ(text(both), c.intersection) << c.a << " " << c.b;
    // Intersection and overlap must not depend on the order of the arguments, so both orders are
    // tried, also with either side in the fast form.
    EXPECT_EQ(SetOfMonads::intersect(b, a), both) << c.a << " " << c.b;
    expectInvariants(both);
    EXPECT_EQ(SetOfMonads::overlap(a, b), c.overlap) << c.a << " " << c.b;
    EXPECT_EQ(SetOfMonads::overlap(b, a), c.overlap) << c.a << " " << c.b;
    EXPECT_EQ(overlap(a, FastSetOfMonads(b)), c.overlap) << c.a << " " << c.b;
    EXPECT_EQ(overlap(b, FastSetOfMonads(a)), c.overlap) << c.a << " " << c.b;
    EXPECT_EQ(a.part_of(b), c.a_part_of_b) << c.a << " " << c.b;
    EXPECT_EQ(a.starts_in(b), c.a_starts_in_b) << c.a << " " << c.b;
  }
}

TEST(SetOfMonads, Equality) {
  // Order and splitting in the text don't matter: 1-2 and 3 merge while being read, so equal sets
  // end up with equal ranges.
  EXPECT_TRUE(som("{1-3, 7}") == som("{7, 1-2, 3}"));
  EXPECT_FALSE(som("{1-3, 7}") == som("{1-3}"));
  EXPECT_FALSE(som("{1-3}") == som("{1-3, 7}"));
  EXPECT_FALSE(som("{1-3, 7}") == som("{1-3, 8}"));
  EXPECT_TRUE(SetOfMonads() == som("{}"));
  EXPECT_FALSE(SetOfMonads() == som("{0}"));
}

TEST(SetOfMonads, Gaps) {
  SetOfMonads s = som("{1-3, 7-9}");
  monad_m m = -1;
  EXPECT_TRUE(s.gapExists(4, m));
  EXPECT_EQ(m, 6);
  m = -1;
  // 5 lies inside the gap 4-6 but doesn't begin it. The other refusals are for a monad after the
  // set, one before it and a member. On false the output argument keeps its value, here -1.
  EXPECT_FALSE(s.gapExists(5, m));
  EXPECT_FALSE(s.gapExists(10, m));
  EXPECT_FALSE(s.gapExists(0, m));
  EXPECT_FALSE(s.gapExists(3, m));
  EXPECT_EQ(m, -1);

  SetOfMonads t = som("{1-3, 7, 10-12}");
  // Gaps lie only between ranges. The space before the first monad and after the last doesn't
  // count, so a set with one range has none.
  EXPECT_EQ(text(t.getGaps()), " { 4-6, 8-9 } ");
  EXPECT_EQ(t.getGaps().last(), 9);
  EXPECT_EQ(text(som("{1-3}").getGaps()), " {  } ");
  // Only gaps shorter than the argument are filled. The gaps are 4-6, three long, and 8-9, two
  // long: 3 fills just the second, and 4 fills both.
  EXPECT_EQ(text(t.fillGaps(3)), " { 1-3, 7-12 } ");
  EXPECT_EQ(text(t.fillGaps(4)), " { 1-12 } ");
  EXPECT_EQ(text(t.fillGaps(1)), " { 1-3, 7, 10-12 } ");
  EXPECT_EQ(text(SetOfMonads().fillGaps(5)), " {  } ");
  EXPECT_EQ(text(FastSetOfMonads(t).fillGaps(3)), " { 1-3, 7-12 } ");
  EXPECT_EQ(text(FastSetOfMonads(t).fillGaps(4)), " { 1-12 } ");
  EXPECT_EQ(text(FastSetOfMonads().fillGaps(4)), " {  } ");
}

TEST(SetOfMonads, MonadIterator) {
  SetOfMonads s = som("{1-2, 5}");
  SOMConstMonadIterator it(s);
  EXPECT_EQ(it.current(), 1);
  std::vector<monad_m> seen;
  // Walks single monads rather than ranges, so 1-2 yields 1 and then 2. After the last one,
  // current() and next() both throw.
  while (it.hasNext()) {
    seen.push_back(it.next());
  }
  EXPECT_EQ(seen, (std::vector<monad_m>{1, 2, 5}));
  EXPECT_THROW(it.next(), StratosException);
  try {
    it.current();
    FAIL() << "no exception";
  } catch (const StratosException& e) {
    EXPECT_EQ(exceptionMessage(e), "StratosException:monads:hasNext() is false");
  }

  SetOfMonads empty;
  SOMConstMonadIterator none(empty);
  EXPECT_FALSE(none.hasNext());
  EXPECT_FALSE(SOMConstMonadIterator().hasNext());
}

TEST(SetOfMonads, CompactTextForm) {
  struct Case {
    const char* readable;
    const char* compact;
  };
  // Numbers are distances in base 64, most significant digit first. In "1z2y4y3z2" the first monad
  // is 1, z2 extends it to 3, y4 steps from there to 7, y3 steps to 10 and z2 extends that to 12.
  // The digit o is 63, so 64 is written as 10. A first monad of 0 writes no digits, which makes
  // {0-5} just z5.
  const Case cases[] = {
      {"{1-3, 7, 10-12}", "1z2y4y3z2"},
      {"{100}", "1T"},
      {"{0-5}", "z5"},
      {"{0, 5}", "y5"},
      {"{}", ""},
      {"{63-64}", "oz1"},
      {"{64}", "10"},
      {"{1, 4096}", "1yoo"},
      {"{2100000000}", "1m:gD0"},
  };
  for (const Case& c : cases) {
    SetOfMonads s = som(c.readable);
    EXPECT_EQ(s.toCompactString(), c.compact) << c.readable;
    // Each text is also read back, so writer and reader are held to the same form.
    EXPECT_EQ(SetOfMonads(std::string(c.compact)), s) << c.compact;
  }
  // {0} writes as the empty text, which reads as the empty set.
  EXPECT_EQ(SetOfMonads(0, 0).toCompactString(), "");
  EXPECT_TRUE(SetOfMonads(std::string("")).isEmpty());
  // The reader adds to what the set holds.
  SetOfMonads s = som("{50}");
  s.fromCompactString("1z2");
  EXPECT_EQ(text(s), " { 1-3, 50 } ");
}

TEST(SetOfMonads, CompactTextFormWrapsInThirtyTwoBits) {
  // Each inner list holds pairs of first and last, which the loop takes two at a time. From
  // INT32_MIN to INT32_MAX the distance is 2^32 - 1, too large for a signed 32-bit number, so
  // writer and reader must wrap in the same way for the sets to survive the round trip.
  const std::vector<std::vector<monad_m>> sets = {
      {INT32_MIN, INT32_MIN + 1, 0, 0, INT32_MAX - 1, INT32_MAX},
      {INT32_MIN, INT32_MAX},
      {-5, -5, 3, 3},
      {-100, 100},
      {1, MAX_MONAD},
  };
  for (const std::vector<monad_m>& ranges : sets) {
    SetOfMonads s;
    for (size_t i = 0; i < ranges.size(); i += 2) {
      s.add(ranges[i], ranges[i + 1]);
    }
    std::string compact = s.toCompactString();
    EXPECT_EQ(SetOfMonads(compact), s) << text(s) << " -> " << compact;
  }
  // A length that wraps past the first monad makes a reversed range: 5 to 5 + (2^32 - 1).
  SetOfMonads s;
  s.fromCompactString("1");
  // 3ooooo is 3 * 2^30 + (2^30 - 1) = 2^32 - 1. Added to 5 in 32 bits it gives 4, so the range
  // would run from 5 to 4. The set must still hold the 1 read before.
  EXPECT_THROW(s.fromCompactString("5z3ooooo"), BadMonadsException);
  EXPECT_EQ(text(s), " { 1 } ");
}

TEST(SetOfMonads, ReadableTextForm) {
  struct Case {
    const char* input;
    const char* expected;
  };
  // Text outside the braces is ignored, as are characters that mean nothing inside them. A range
  // without an end, such as 5-, is dropped and reading goes on. The string with the hex escapes is
  // split because a digit 9 right after the escape would be read as part of it.
  const Case cases[] = {
      {" { 1-3, 7, 10-12 } ", " { 1-3, 7, 10-12 } "},
      {"{1-3,7}", " { 1-3, 7 } "},
      {"{ 7, 1-3, 2 }", " { 1-3, 7 } "},
      {" {  } ", " {  } "},
      {"", " {  } "},
      {"{ 5- }", " {  } "},
      {"{ 5-, 8 }", " { 8 } "},
      {"12 { 4 } 99", " { 4 } "},
      {"{ a4b, \xc3\xa9" "9 }", " { 4, 9 } "},
  };
  for (const Case& c : cases) {
    // Starting from 100 shows that fromString() replaces the contents, unlike fromCompactString(),
    // which adds to them.
    SetOfMonads s = som("{ 100 }");
    s.fromString(c.input);
    EXPECT_EQ(text(s), c.expected) << c.input;
  }
  SetOfMonads s;
  try {
    s.fromString("{ 9-3 }");
    FAIL() << "no exception";
  } catch (const BadMonadsException& e) {
    EXPECT_EQ(exceptionMessage(e), "BadMonadsException:monads:first > last: 9 > 3");
  }
  EXPECT_EQ(text(SetOfMonads()), " {  } ");
}

TEST(SetOfMonads, OutputForms) {
  struct Case {
    eOutputKind kind;
    const char* set;
    const char* xml_or_json;
  };
  // A range of one monad is written with both ends, 7 and 7. The empty set still writes its
  // enclosing element or brackets. The indented XML begins with a line break, the indented JSON
  // doesn't.
  const Case cases[] = {
      {kOKCompactXML, "{1-3, 7}",
       "<monad_set><mse first=\"1\" last=\"3\"/><mse first=\"7\" last=\"7\"/></monad_set>"},
      {kOKCompactXML, "{}", "<monad_set></monad_set>"},
      {kOKXML, "{1-3, 7}",
       "\n<monad_set>\n   <mse first=\"1\" last=\"3\"/>\n   <mse first=\"7\" last=\"7\"/>\n"
       "</monad_set>"},
      {kOKCompactJSON, "{1-3, 7}", "[{\"first\":1,\"last\":3},{\"first\":7,\"last\":7}]"},
      {kOKCompactJSON, "{}", "[]"},
      {kOKJSON, "{1-3}", "[\n   {\n      \"first\": 1,\n      \"last\": 3\n   }\n]"},
  };
  for (const Case& c : cases) {
    std::ostringstream stream;
    // The 3 is the indentation per level, seen as three and six spaces in the indented cases. The
    // compact kinds print none.
    StrataOutput out(kCSUTF8, &stream, c.kind, 3);
    if (c.kind == kOKCompactXML || c.kind == kOKXML) {
      som(c.set).printXML(&out);
    } else {
      som(c.set).printJSON(&out);
    }
    EXPECT_EQ(stream.str(), c.xml_or_json) << c.set;
  }
  // Sets after a value and after a key take their comma from the writer.
  std::ostringstream stream;
  StrataOutput out(kCSUTF8, &stream, kOKCompactJSON, 3);
  out.startJSONObject();
  out.printJSONKey("a");
  out.startJSONList();
  // Inside the open list each set becomes a list of its own, so the empty one shows as [] after a
  // comma. Under the key b the set is the value itself.
  som("{1}").printJSON(&out);
  som("{}").printJSON(&out);
  out.endJSONList();
  out.printJSONKey("b");
  som("{2}").printJSON(&out);
  out.endJSONObject();
  EXPECT_EQ(stream.str(),
            "{\"a\":[[{\"first\":1,\"last\":1}],[]],\"b\":[{\"first\":2,\"last\":2}]}");
}

TEST(SetOfMonads, ExtremeMonadsDoNotOverflow) {
  SetOfMonads s;
  s.add(INT32_MAX);
  // Next to INT32_MAX, a test for touching ranges that computed last + 1 in 32 bits would
  // overflow. INT32_MIN has the same problem with first - 1.
  s.add(INT32_MAX - 1);
  s.add(INT32_MIN, INT32_MIN + 2);
  s.add(INT32_MIN + 3);
  // In the double dash the first is the range separator and the second the sign of the upper end.
  EXPECT_EQ(text(s), " { -2147483648--2147483645, 2147483646-2147483647 } ");
  expectInvariants(s);
  monad_m m = 0;
  EXPECT_TRUE(s.gapExists(INT32_MIN + 4, m));
  // The next monad held is INT32_MAX - 1, so the gap ends one below it. It is 2^32 - 6 monads
  // long, which is why its length needs more than 32 bits.
  EXPECT_EQ(m, INT32_MAX - 2);
  EXPECT_EQ(s.getGaps(), SetOfMonads(INT32_MIN + 4, INT32_MAX - 2));
  EXPECT_EQ(s.fillGaps(INT32_MAX), s);  // the gap is wider than any 32-bit n
  EXPECT_EQ(FastSetOfMonads(s).fillGaps(INT32_MAX).last(), INT32_MAX);
  EXPECT_EQ(s.getCardinality(), 6);
  SetOfMonads last_two(INT32_MAX - 1, INT32_MAX);
  SOMConstMonadIterator tail(last_two);
  EXPECT_EQ(tail.next(), INT32_MAX - 1);
  // After INT32_MAX the iterator must end without adding 1 to its position, which would overflow.
  EXPECT_EQ(tail.next(), INT32_MAX);
  EXPECT_FALSE(tail.hasNext());
  s.removeMSE(INT32_MIN, INT32_MAX);
  EXPECT_TRUE(s.isEmpty());

  FastSetOfMonads fast;
  fast.add(INT32_MAX, INT32_MAX);
  fast.add(INT32_MAX - 1, INT32_MAX - 1);
  fast.add(INT32_MIN, INT32_MIN);
  // The map holds INT32_MIN and INT32_MAX - 1 to INT32_MAX by now. This range touches both, so all
  // three become one that spans the whole 32-bit range.
  fast.add(INT32_MIN + 1, INT32_MAX - 2);
  EXPECT_EQ(text(fast), " { -2147483648-2147483647 } ");
  EXPECT_EQ(SetOfMonads(MAX_MONAD - 5, MAX_MONAD).getCardinality(), 6);

  // A first range beyond MAX_MONAD or below 0 sets both bounds.
  SetOfMonads high(MAX_MONAD + 5, MAX_MONAD + 5);
  EXPECT_EQ(high.first(), MAX_MONAD + 5);
  SetOfMonads low(-9, -7);
  // Merely taking the larger of the empty set's last, which is 0, and -7 would give 0, a monad
  // that isn't in the set.
  EXPECT_EQ(low.last(), -7);
  low.add(-3);
  EXPECT_EQ(text(low), " { -9--7, -3 } ");
  FastSetOfMonads fast_high;
  fast_high.add(MAX_MONAD + 5, MAX_MONAD + 6);
  // The second range lies below the first, so it lowers first() and must leave last() alone.
  fast_high.add(-9, -7);
  EXPECT_EQ(fast_high.first(), -9);
  EXPECT_EQ(fast_high.last(), MAX_MONAD + 6);
}

TEST(FastSetOfMonads, AddMergesLikeSetOfMonads) {
  struct Case {
    const char* start;
    monad_m first, last;
  };
  // No expected texts are given: SetOfMonads, whose merging is checked on its own, supplies the
  // answer for each row, bounds included.
  const Case cases[] = {
      {"{}", 4, 4},           {"{1-3}", 4, 4},          {"{1-3}", 5, 5},
      {"{1-3}", 0, 9},        {"{1, 4, 7}", 2, 6},      {"{5-6, 10}", 1, 2},
      {"{5-6, 10}", 1, 4},    {"{5-6, 10}", 8, 8},      {"{5-6, 10}", 7, 9},
      {"{1, 3, 5, 7, 20}", 2, 10}, {"{1, 5, 9, 20}", 6, 6}, {"{1, 5, 9, 20}", 3, 3},
      {"{1-10}", 3, 4},       {"{1-3, 9}", 5, 5},       {"{2, 9}", 0, 0},
  };
  for (const Case& c : cases) {
    SetOfMonads expected = som(c.start);
    expected.add(c.first, c.last);
    FastSetOfMonads fast(som(c.start));
    fast.add(c.first, c.last);
    EXPECT_EQ(text(fast), text(expected)) << c.start << " + " << c.first << ".." << c.last;
    EXPECT_EQ(fast.first(), expected.first());
    EXPECT_EQ(fast.last(), expected.last());
  }
  FastSetOfMonads fast;
  EXPECT_THROW(fast.add(3, 2), BadMonadsException);
  // The refused range must leave neither an entry nor changed bounds.
  EXPECT_TRUE(fast.isEmpty());
}

TEST(FastSetOfMonads, MembershipAndOverlap) {
  FastSetOfMonads fast(som("{2-4, 8, 12-15}"));
  const std::vector<monad_m> members = {2, 3, 4, 8, 12, 15};
  for (monad_m m = 0; m <= 17; ++m) {
    // The list leaves out 13 and 14, the inside of 12-15, so the second condition adds them.
    bool member = std::find(members.begin(), members.end(), m) != members.end() ||
                  (m > 12 && m < 15);
    EXPECT_EQ(fast.isMemberOf(m), member) << m;
  }
  EXPECT_FALSE(FastSetOfMonads().isMemberOf(0));

  struct Case {
    monad_m first, last;
    bool overlap;
  };
  // Ranges that fall wholly into a hole, such as 5..7 and 9..11, share nothing although they lie
  // within the bounds 2 to 15. One common end is enough, as in 0..2 and 5..8.
  const Case cases[] = {
      {0, 1, false}, {0, 2, true},   {5, 7, false},  {5, 8, true},  {9, 11, false},
      {9, 30, true}, {16, 30, false}, {3, 3, true},  {13, 14, true}, {1, 100, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fast.overlap(c.first, c.last), c.overlap) << c.first << ".." << c.last;
  }
  EXPECT_FALSE(FastSetOfMonads().overlap(1, 5));
  // A reversed range outside the bounds is simply outside; inside it is refused.
  EXPECT_FALSE(fast.overlap(30, 20));
  EXPECT_THROW(fast.overlap(10, 5), BadMonadsException);
}

TEST(FastSetOfMonads, CopiesUnionAndIterator) {
  FastSetOfMonads a(som("{1-3, 10}"));
  FastSetOfMonads b = a;
  // 4 touches 1-3, so this changes an existing range in the copy. The original must still read
  // 1-3.
  b.add(4, 4);
  EXPECT_EQ(text(a), " { 1-3, 10 } ");
  a = b;
  b.clear();
  EXPECT_EQ(text(a), " { 1-4, 10 } ");
  EXPECT_TRUE(b.isEmpty());
  EXPECT_EQ(b.first(), MAX_MONAD);
  EXPECT_EQ(b.last(), 0);

  // 8-9 touches 10 and becomes 8-10, while 6 stays alone because 5 and 7 are missing.
  a.unionWith(FastSetOfMonads(som("{6, 8-9, 20}")));
  EXPECT_EQ(text(a), " { 1-4, 6, 8-10, 20 } ");

  FastSOMConstIterator it = a.const_iterator();
  // This iterator yields whole ranges in ascending order, even though 6 and 20 were added after
  // 10.
  EXPECT_EQ(it.next(), MonadSetElement(1, 4));
  EXPECT_EQ(it.next(), MonadSetElement(6, 6));
  EXPECT_EQ(it.next(), MonadSetElement(8, 10));
  EXPECT_EQ(it.next(), MonadSetElement(20, 20));
  EXPECT_FALSE(it.hasNext());
  try {
    it.next();
    FAIL() << "no exception";
  } catch (const StratosException& e) {
    EXPECT_EQ(exceptionMessage(e), "StratosException:monads:m_hint has hit end of mother");
  }
}

TEST(FastSetOfMonads, OverlapWithSetOfMonadsLooksOnlyInsideBounds) {
  FastSetOfMonads t(som("{10-12, 20, 30-40}"));
  struct Case {
    const char* s;
    bool overlap;
  };
  // The first set fills exactly the holes around t, whose bounds are 10 and 40, so it has many
  // ranges to pass but no monad in common. {5-10} and {12-15} each share just one end monad, and
  // 41 lies one past the upper bound.
  const Case cases[] = {
      {"{1-9, 13-19, 21-29, 41-50}", false},
      {"{1-9, 13-19, 21-29, 35}", true},
      {"{1, 20}", true},
      {"{5-10}", true},
      {"{12-15}", true},
      {"{41}", false},
      {"{1-100}", true},
      {"{}", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(overlap(som(c.s), t), c.overlap) << c.s;
  }
  // An empty fast set has crossed bounds, so there is no monad to look at and the answer is false.
  EXPECT_FALSE(overlap(som("{1-5}"), FastSetOfMonads()));
}
