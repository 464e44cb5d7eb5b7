// Start-monad iteration: the iterators over a set, over the objects of an Inst or a
// block's list of them and over a union, and the candidates the query tree gives a sub-pattern: every monad
// of the universe for an optional gap, the first monads of the substrate's gaps for
// a gap, the first monads of an object block's objects, every monad of the
// substrate for a '*' that allows no repetition, the union for an OR, and for a
// sequence that begins with NOTEXIST the candidates of the rest.
#include "sift_start_monads.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "query_tree_builder.h"
#include "retrieval_testing.h"
#include "stratos/common/address_sanitizer.h"
#include "stratos/storage/inst.h"

using namespace qtb;

namespace {

// What the iterator yields, separated by blanks; deletes it.
std::string yielded(StartMonadIterator* iterator) {
  std::unique_ptr<StartMonadIterator> owned(iterator);
  std::string text;
  while (owned->hasNext()) {
    text += (text.empty() ? "" : " ") + std::to_string(owned->next());
  }
  return text;
}

SetOfMonads setOf(const std::vector<std::pair<monad_m, monad_m>>& ranges) {
  SetOfMonads set;
  for (const auto& range : ranges) set.add(range.first, range.second);
  return set;
}

// An Inst without features holding objects with the given single-range monads.
Inst* instOf(const std::vector<std::pair<monad_m, monad_m>>& objects) {
  Inst* inst = new Inst(std::vector<std::string>());
  InstData& data = *inst->getData();
  id_d id = 1;
  for (const auto& range : objects) {
    void* room = data.getArena()->allocateAligned(sizeof(InstObject), alignof(InstObject));
    data.add(new (room) InstObject(id++, range.first, range.second, nullptr, 0), range.first,
             range.second);
  }
  inst->freeze();
  return inst;
}

}  // namespace

TEST(StartMonadIterator, AMonadSetIteratorYieldsItsSetOrItsGapsFromTheStartMonad) {
  const SetOfMonads set = setOf({{3, 5}, {9, 9}});
  EXPECT_EQ(yielded(new MonadSetStartMonadIterator(set, 4, false)), "4 5 9");
  EXPECT_EQ(yielded(new MonadSetStartMonadIterator(set, 0, false)), "3 4 5 9");
  EXPECT_EQ(yielded(new MonadSetStartMonadIterator(set, 10, false)), "");
  EXPECT_EQ(yielded(new MonadSetStartMonadIterator(setOf({{1, 2}, {5, 5}, {8, 9}}), 4, true)),
            "4 6 7");
  // Far into a large set the start is found without walking to it.
  EXPECT_EQ(
      yielded(new MonadSetStartMonadIterator(SetOfMonads(1, MAX_MONAD), MAX_MONAD - 1, false)),
      "2099999999 2100000000");

  MonadSetStartMonadIterator iterator(set, 9, false);
  EXPECT_EQ(iterator.getMonadSet(), set);
  EXPECT_EQ(iterator.getRangeOrSet(), SetOfMonads(3, 9));
  EXPECT_EQ(iterator.getClassName(), "MonadSetStartMonadIterator");
  EXPECT_TRUE(MonadSetStartMonadIterator(SetOfMonads(), 1, false).getRangeOrSet().isEmpty());
  StartMonadIterator base;
  EXPECT_FALSE(base.hasNext());
  EXPECT_EQ(base.next(), 0);
  EXPECT_EQ(base.getClassName(), "StartMonadIteratorBase");
}

TEST(StartMonadIterator, AnInstIteratorYieldsEachFirstMonadOfItsObjectsOnceWithinItsWindow) {
  const std::vector<std::pair<monad_m, monad_m>> objects = {{2, 3}, {2, 6},  {5, 5},
                                                            {7, 8}, {9, 12}, {12, 12}};
  const SetOfMonads within = setOf({{1, 5}, {8, 10}});
  EXPECT_EQ(yielded(new InstStartMonadIterator(instOf(objects), &within, 3, 12, nullptr)), "5 9");
  EXPECT_EQ(yielded(new InstStartMonadIterator(instOf(objects), nullptr, 1, 7, nullptr)), "2 5 7");
  EXPECT_EQ(yielded(new InstStartMonadIterator(instOf(objects), nullptr, 8, 7, nullptr)), "");

  // With a hint: the same monads however far on the hint stands, and the hint left
  // where the last one was yielded.
  std::unique_ptr<Inst> kept(instOf(objects));
  kept->getData()->setKeepAlive(true);
  SkipListHint hint;
  EXPECT_EQ(yielded(new InstStartMonadIterator(kept.get(), nullptr, 1, 20, &hint)), "2 5 7 9 12");
  ASSERT_TRUE(hint.valid);
  EXPECT_EQ(hint.position.currentFirstMonad(), 12);
  EXPECT_EQ(yielded(new InstStartMonadIterator(kept.get(), nullptr, 6, 9, &hint)), "7 9");
  EXPECT_EQ(findObjectsFrom(*kept->getData(), hint, 3).currentFirstMonad(), 5);
  EXPECT_FALSE(findObjectsFrom(*kept->getData(), hint, 13).hasNext());

  InstStartMonadIterator iterator(kept.get(), &within, 3, 9, nullptr);
  EXPECT_EQ(iterator.getMonadSet(), setOf({{3, 5}, {8, 9}}));
  EXPECT_EQ(iterator.getClassName(), "InstStartMonadIterator");
}

TEST(StartMonadIterator, AnOwnObjectsIteratorYieldsWhatAnInstIteratorDoesOverTheSameObjects) {
  // Listed objects, several sharing a first monad, with gaps between them.
  const std::vector<std::pair<monad_m, monad_m>> objects = {
      {2, 3}, {2, 6}, {5, 5}, {7, 8}, {9, 12}, {12, 12}, {12, 14}, {20, 20}, {31, 33}, {40, 41}};
  std::unique_ptr<Inst> inst(instOf(objects));
  inst->getData()->setKeepAlive(true);
  OwnObjects own;
  for (SkipListConstIterator it = inst->getData()->getSkipList().begin(); it.hasNext();) {
    own.list.push_back(it.next());
  }
  own.made = true;

  // Every lookup, from every place the hint may stand, finds the first object not
  // below the monad and leaves the hint there.
  for (size_t hint = 0; hint <= own.list.size(); ++hint) {
    for (monad_m m = 0; m <= 42; ++m) {
      size_t expected = 0;
      while (expected < own.list.size() && own.list[expected]->first() < m) ++expected;
      own.hint = hint;
      EXPECT_EQ(findOwnObjectsFrom(own, m), expected) << "hint " << hint << ", monad " << m;
      EXPECT_EQ(own.hint, expected);
    }
  }

  const SetOfMonads gapped = setOf({{1, 5}, {8, 10}, {13, 31}});
  const SetOfMonads none;
  struct Window {
    const SetOfMonads* within;
    monad_m lo;
    monad_m hi;
  };
  const std::vector<Window> windows = {{nullptr, 1, 50}, {nullptr, 3, 12}, {nullptr, 13, 19},
                                       {nullptr, 9, 8},  {&gapped, 1, 50}, {&gapped, 3, 12},
                                       {&gapped, 6, 30}, {&none, 1, 50}};
  for (const Window& window : windows) {
    for (size_t hint = 0; hint <= own.list.size(); ++hint) {
      own.hint = hint;
      SkipListHint skip_hint;
      EXPECT_EQ(yielded(new OwnObjectsStartMonadIterator(&own, window.within, window.lo, window.hi)),
                yielded(new InstStartMonadIterator(inst.get(), window.within, window.lo, window.hi,
                                                   &skip_hint)))
          << "lo " << window.lo << ", hi " << window.hi << ", hint " << hint;
    }
  }

  // Each monad yielded leaves the hint at the first object starting there.
  OwnObjectsStartMonadIterator iterator(&own, nullptr, 6, 30);
  EXPECT_EQ(iterator.next(), 7);
  EXPECT_EQ(own.hint, 3u);
  EXPECT_EQ(iterator.next(), 9);
  EXPECT_EQ(iterator.next(), 12);
  EXPECT_EQ(own.hint, 5u);
  EXPECT_EQ(iterator.getMonadSet(), SetOfMonads(6, 30));
}

TEST(StartMonadIterator, AUnionYieldsEveryMonadOfItsPartsOnceInOrder) {
  UnionStartMonadIterator* all = new UnionStartMonadIterator();
  all->add(new MonadSetStartMonadIterator(setOf({{1, 1}, {3, 3}, {5, 5}}), 0, false));
  all->add(new MonadSetStartMonadIterator(setOf({{2, 3}, {6, 6}}), 0, false));
  all->add(new StartMonadIterator());
  EXPECT_EQ(all->getMonadSet(), setOf({{1, 3}, {5, 6}}));
  EXPECT_EQ(yielded(all), "1 2 3 5 6");
}

typedef RetrievalDatabase StartMonads;

// The candidates of the first sequence of a compiled tree (its objects fetched) in
// the substrate Su of the universe U from Sm; tree is deleted.
std::string sequenceStarts(SiftExecEnv& env, Topograph* tree, const SetOfMonads& U,
                           const SetOfMonads& Su, monad_m Sm) {
  std::unique_ptr<Topograph> owned(tree);
  QueryRun run = runQuery(env, *owned);
  if (!run.failure.empty()) return run.failure;
  return yielded(owned->getBlocks()->getBlockString()->getSMI(&env, U, Su, Sm));
}

// Under AddressSanitizer a freed iterator's block, kept for the thread's next
// iterator, is poisoned until that one takes it.
TEST(StartMonadIterator, AFreedIteratorsBlockIsPoisonedUntilTheNextTakesIt) {
#ifndef STRATOS_ADDRESS_SANITIZER
  GTEST_SKIP() << "built without AddressSanitizer";
#else
  std::thread([] {
    StartMonadIterator* first = new MonadSetStartMonadIterator(setOf({{1, 3}}), 1, false);
    void* block = first;
    delete first;
    EXPECT_TRUE(__asan_address_is_poisoned(block));
    std::unique_ptr<StartMonadIterator> next(new StartMonadIterator());
    EXPECT_EQ(static_cast<void*>(next.get()), block);
    EXPECT_EQ(yielded(next.release()), "");
  }).join();
#endif
}

TEST_F(StartMonads, TheTreeGivesEachKindOfSubPatternItsCandidates) {
  addSmallCorpus();
  const SetOfMonads all(1, MAX_MONAD);
  const SetOfMonads ten(1, 10);
  const SetOfMonads gapped = setOf({{1, 2}, {5, 5}, {8, 10}});
  struct Case {
    const char* query;
    std::function<Topograph*()> tree;
    SetOfMonads U;
    SetOfMonads Su;
    monad_m Sm;
    std::string starts;
  };
  const std::vector<Case> cases = {
      {"[word pos=verb]: the verbs' first monads from Sm",
       [] { return topograph(blocks(sequence({word("verb")}))); }, ten, ten, 3, "6 8"},
      {"[word] within {3-7}", [] { return topograph(blocks(sequence({Obj("word")}))); }, ten,
       SetOfMonads(3, 7), 1, "3 4 5 6 7"},
      {"[word] over all monads: never past the database's last monad",
       [] { return topograph(blocks(sequence({Obj("word")}))); }, all, all, 8, "8 9 10"},
      {"[word] over a substrate with gaps",
       [] { return topograph(blocks(sequence({Obj("word")}))); }, ten, gapped, 2, "2 5 8 9 10"},
      {"[word]*{0-1}: every monad of the substrate",
       [] {
         return topograph(blocks(sequence({Elem(Obj("word")).star({{0, 1}})})));
       },
       ten, gapped, 2, "2 5 8 9 10"},
      {"[word pos=adverb] OR [word pos=verb]: the union",
       [] {
         return topograph(
             blocks(alternatives({sequence({word("adverb")}), sequence({word("verb")})})));
       },
       ten, ten, 1, "2 5 6 8 9"},
      {"[gap?] [word pos=adverb] OR [word pos=verb]: where a gap of the substrate or a word "
       "can begin, not every monad",
       [] {
         return topograph(blocks(alternatives(
             {sequence({Gap(true), word("adverb")}), sequence({word("verb")})})));
       },
       ten, gapped, 1, "2 3 5 6 8 9"},
      {"NOTEXIST [word pos=noun] [word pos=adverb] OR [word pos=verb]*{0-1} [word pos=verb]",
       [] {
         return topograph(blocks(alternatives(
             {sequence({word("noun").notExist(), word("adverb")}),
              sequence({Elem(word("verb")).star({{0, 1}}), word("verb")})})));
       },
       ten, ten, 1, "2 5 6 8 9"},
      // Brackets first in an alternative: where their elements, however deep, can take
      // the first monad, unless a match may take none or begin across a power block.
      {"[word pos=verb] OR [[gap?] [word pos=adverb]]",
       [] {
         return topograph(blocks(alternatives(
             {sequence({word("verb")}),
              sequence({Elem(alternatives({sequence({Gap(true), word("adverb")})}))})})));
       },
       ten, gapped, 1, "2 3 5 6 8 9"},
      {"[word pos=verb] OR [[gap] [word pos=adverb]]",
       [] {
         return topograph(blocks(alternatives(
             {sequence({word("verb")}),
              sequence({Elem(alternatives({sequence({Gap(), word("adverb")})}))})})));
       },
       ten, gapped, 1, "2 3 6 8"},
      {"[word pos=verb] OR [[phrase]*{0-1} [word pos=adverb]]",
       [] {
         return topograph(blocks(alternatives(
             {sequence({word("verb")}),
              sequence({Elem(alternatives(
                  {sequence({Elem(Obj("phrase")).star({{0, 1}}), word("adverb")})}))})})));
       },
       ten, ten, 1, "1 2 5 6 8 9"},
      {"[word pos=verb] OR [NOTEXIST [word pos=noun] [word pos=adverb]]",
       [] {
         return topograph(blocks(alternatives(
             {sequence({word("verb")}),
              sequence({Elem(alternatives(
                  {sequence({word("noun").notExist(), word("adverb")})}))})})));
       },
       ten, ten, 1, "2 5 6 8 9"},
      {"[word pos=verb] OR [[[gap?]] [word pos=adverb] OR [phrase]]",
       [] {
         return topograph(blocks(alternatives(
             {sequence({word("verb")}),
              sequence({Elem(alternatives(
                  {sequence({Elem(alternatives({sequence({Gap(true)})})), word("adverb")}),
                   sequence({Obj("phrase")})}))})})));
       },
       ten, gapped, 1, "1 2 3 5 6 8 9"},
      {"[word pos=verb] OR [[word pos=noun]*{0-1}]: may take no monad, so all of the substrate",
       [] {
         return topograph(blocks(alternatives(
             {sequence({word("verb")}),
              sequence({Elem(alternatives({sequence({Elem(word("noun")).star({{0, 1}})})}))})})));
       },
       ten, gapped, 1, "1 2 5 8 9 10"},
      {"[word pos=verb] OR [[gap?] .. [word pos=adverb]]: may begin further on, so every monad "
       "from which an adverb is in reach",
       [] {
         return topograph(blocks(alternatives(
             {sequence({word("verb")}),
              sequence({Elem(alternatives({sequence({Gap(true), Pow(), word("adverb")})}))})})));
       },
       ten, gapped, 1, "1 2 3 4 5 6 7 8 9"},
      {"[[gap?]] [word pos=adverb]: brackets that may match nothing, then what follows them",
       [] {
         return topograph(blocks(
             sequence({Elem(alternatives({sequence({Gap(true)})})), word("adverb")})));
       },
       ten, gapped, 1, "3 5 6 9"},
      {"[phrase OVERLAP substrate]: from the earliest monad an overlapping phrase can begin",
       [] { return topograph(blocks(sequence({Obj("phrase").in("monads", kOverlap)}))); }, ten,
       SetOfMonads(7, 10), 7, "6"},
      {"NOTEXIST [word pos=adverb] [word pos=verb]: where the rest can begin, in the substrate",
       [] {
         return topograph(blocks(sequence({word("adverb").notExist(), word("verb")})));
       },
       ten, setOf({{1, 2}, {4, 10}}), 1, "2 6 8"},
      {"NOTEXIST [word pos=adverb] alone: every candidate (a context tries one of them)",
       [] { return topograph(blocks(sequence({word("adverb").notExist()}))); }, ten, gapped, 2,
       "2 5 8 9 10"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sequenceStarts(env, c.tree(), c.U, c.Su, c.Sm), c.starts) << c.query;
  }
}

TEST_F(StartMonads, GapsStartAtTheSubstratesGapsAndOptionalGapsAnywhereInTheUniverse) {
  const SetOfMonads gapped = setOf({{1, 2}, {5, 5}, {8, 9}});
  Block gap(new GapBlock(kNoRetrieve, new std::string(), nullptr));
  EXPECT_EQ(yielded(gap.getSMI(&env, SetOfMonads(1, 9), gapped, 3)), "3 6");
  EXPECT_EQ(yielded(gap.getSMI(&env, SetOfMonads(1, 9), gapped, 4)), "6");
  Block optional(new OptGapBlock(kNoRetrieve, new std::string(), nullptr));
  EXPECT_EQ(yielded(optional.getSMI(&env, SetOfMonads(1, 9), gapped, 7)), "7 8 9");
  Block power(new Power(3));
  EXPECT_THROW(power.getSMI(&env, gapped, gapped, 1), StratosException);
}

// With a hook that counts start monads a lone NOTEXIST is tried at each of them.
TEST_F(StartMonads, ALoneNotExistIsTriedEverywhereWhenAHookWatches) {
  addSmallCorpus();
  PassingHook hook;
  env.m_pHook = &hook;
  EXPECT_EQ(sequenceStarts(env, topograph(blocks(sequence({word("adverb").notExist()}))),
                           SetOfMonads(1, 10), setOf({{1, 2}, {5, 5}}), 2),
            "2 5");
  env.m_pHook = nullptr;
}
