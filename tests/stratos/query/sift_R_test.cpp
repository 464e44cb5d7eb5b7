// The topographic retrieval over a small database: sequences, gaps, power blocks
// with MAX RANGE, NOTEXIST, '*', OR, RANGE, unordered groups, first/last, object
// references, the hook, blocks over a named monad set, and the three queries of
// the application on a keyed database, each run through every stage of the engine.
//
// The corpus of most tests (addSmallCorpus), words 1 to 10 at monads 1 to 10:
//   monad  1 2 3 4 5 6 7 8 9 10
//   pos    n v n n a v n v a n     (frequency 10 * id)
// sentences 100 (1-5) and 101 (6-10), phrases 200 ({1, 4-5}) and 201 ({6-7, 9-10}),
// clauses 300 (span {2-4}) and 301 (span {7}).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "query_tree_builder.h"
#include "retrieval_testing.h"
#include "sift_start_monads.h"
#include "stratos/query/sift_R.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/general_paths.h"
#include "thread_clock.h"

using namespace qtb;

namespace {

class Retrieval : public RetrievalDatabase {
 protected:
  void SetUp() override {
    RetrievalDatabase::SetUp();
    addSmallCorpus();
  }
};

SetOfMonads setOf(const std::vector<std::pair<monad_m, monad_m>>& ranges) {
  SetOfMonads set;
  for (const auto& range : ranges) set.add(range.first, range.second);
  return set;
}

struct Case {
  const char* query;
  std::function<Topograph*()> tree;
  SetOfMonads in;
  monad_m max_range;
  std::string sheaf;
};

const SetOfMonads kAll(1, MAX_MONAD);

// A database of words made inside a test, for runs over several sizes.
class WordsDatabase : public RetrievalDatabase {
 public:
  using RetrievalDatabase::addWords;
  using RetrievalDatabase::db;
  using RetrievalDatabase::schema;
  using RetrievalDatabase::SetUp;
  using RetrievalDatabase::textOf;
  void TestBody() override {}
};

}  // namespace

TEST_F(Retrieval, SequencesGapsAndPowerBlocksGiveExactlyTheirStraws) {
  const std::vector<Case> cases = {
      {"[word pos=verb] [word pos=noun]: adjacent",
       [] {
         return topograph(blocks(sequence({word("verb"), word("noun")})));
       },
       kAll, MAX_MONAD, "(2 3) (6 7)"},
      {"the same IN {1-2, 4-10}: the implicit optional gap skips monad 3",
       [] {
         return topograph(blocks(sequence({word("verb"), word("noun")})));
       },
       setOf({{1, 2}, {4, 10}}), MAX_MONAD, "(2 4) (6 7)"},
      {"[word pos=verb]! [word pos=noun] IN {1-2, 4-10}: no gap between them",
       [] {
         return topograph(blocks(sequence({Elem(word("verb")).adjacent(), word("noun")})));
       },
       setOf({{1, 2}, {4, 10}}), MAX_MONAD, "(6 7)"},
      {"[word pos=verb] [gap? RETRIEVE] [word pos=noun] IN {1-2, 4-10}: the gap where there "
       "is one, the empty match (not retrieved) where there is none",
       [] {
         return topograph(
             blocks(sequence({word("verb"), Gap(true).retrieve(kRetrieve), word("noun")})));
       },
       setOf({{1, 2}, {4, 10}}), MAX_MONAD, "(2 gap3-3 4) (6 7)"},
      {"[phrase [word] [gap RETRIEVE] [word]]: a gap block covers the whole gap and starts "
       "only at its first monad",
       [] {
         return topograph(blocks(sequence(
             {within("phrase", sequence({Obj("word"), Gap().retrieve(kRetrieve), Obj("word")}))})));
       },
       kAll, MAX_MONAD, "(200{(1 gap2-3 4)}) (201{(7 gap8-8 9)})"},
      {"[word pos=verb] .. [word pos=adverb]",
       [] {
         return topograph(blocks(sequence({word("verb"), Pow(), word("adverb")})));
       },
       kAll, MAX_MONAD, "(2 5) (2 9) (6 9) (8 9)"},
      {"the same WITH MAX RANGE 5: 2 .. 9 skips 6 monads",
       [] {
         return topograph(blocks(sequence({word("verb"), Pow(), word("adverb")})));
       },
       kAll, 5, "(2 5) (6 9) (8 9)"},
      {"[word pos=verb] .. BETWEEN 1 AND 3 [word pos=adverb]",
       [] {
         return topograph(blocks(sequence({word("verb"), Pow{1, 3}, word("adverb")})));
       },
       kAll, MAX_MONAD, "(2 5) (6 9)"},
      {"the same WITH MAX RANGE 1: nothing skips one monad only",
       [] {
         return topograph(blocks(sequence({word("verb"), Pow{1, 3}, word("adverb")})));
       },
       kAll, 1, "failed"},
      {"[sentence [word pos=verb] .. [word pos=adverb]]: an inner level ignores MAX RANGE",
       [] {
         return topograph(blocks(
             sequence({within("sentence", sequence({word("verb"), Pow(), word("adverb")}))})));
       },
       kAll, 0, "(100{(2 5)}) (101{(6 9) (8 9)})"},
      {"[word pos=verb] .. [phrase OVERLAP substrate]: candidates from the monad an "
       "overlapping phrase can begin at, never an exception",
       [] {
         return topograph(
             blocks(sequence({word("verb"), Pow(), Obj("phrase").in("monads", kOverlap)})));
       },
       kAll, MAX_MONAD, "(2 200) (2 201) (6 201) (8 201)"},
      {"[word PART_OF UNIVERSE] IN {1-2, 5-6}: words in the substrate's gap too",
       [] { return topograph(blocks(sequence({Obj("word").in("monads", kPartOf, kUniverse)}))); },
       setOf({{1, 2}, {5, 6}}), MAX_MONAD, "(1) (2) (3) (4) (5) (6)"},
      {"[word] IN {1-2, 5-6}", [] { return topograph(blocks(sequence({Obj("word")}))); },
       setOf({{1, 2}, {5, 6}}), MAX_MONAD, "(1) (2) (5) (6)"},
      {"[sentence [word FIRST pos=noun]]",
       [] {
         return topograph(
             blocks(sequence({within("sentence", sequence({word("noun").firstLast(kFirst)}))})));
       },
       kAll, MAX_MONAD, "(100{(1)})"},
      {"[sentence [word LAST pos=noun]]",
       [] {
         return topograph(
             blocks(sequence({within("sentence", sequence({word("noun").firstLast(kLast)}))})));
       },
       kAll, MAX_MONAD, "(101{(10)})"},
      {"[word NORETRIEVE pos=verb]: matches, none retrieved",
       [] { return topograph(blocks(sequence({word("verb").retrieve(kNoRetrieve)}))); }, kAll,
       MAX_MONAD, ""},
      {"[word pos=noun frequency > 1000]: nothing matches",
       [] {
         return topograph(blocks(
             sequence({Obj("word").where(where(compare("frequency", kGreaterThan, 1000)))})));
       },
       kAll, MAX_MONAD, "failed"},
      {"an IN set outside the database", [] { return topograph(blocks(sequence({Obj("word")}))); },
       setOf({{20, 30}}), MAX_MONAD, "failed"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(textOf(c.tree(), c.in, c.max_range), c.sheaf) << c.query;
  }
}

TEST_F(Retrieval, NotExistStarAndOrGiveExactlyTheirStraws) {
  const std::vector<Case> cases = {
      {"[phrase NOTEXIST [word pos=verb]]: first in its context, searching all of it",
       [] {
         return topograph(
             blocks(sequence({within("phrase", sequence({word("verb").notExist()}))})));
       },
       kAll, MAX_MONAD, "(200{})"},
      {"NOTEXIST [word pos=adverb] [word pos=verb]: an adverb anywhere fails every start",
       [] {
         return topograph(blocks(sequence({word("adverb").notExist(), word("verb")})));
       },
       kAll, MAX_MONAD, "failed"},
      {"NOTEXIST [word frequency > 1000] [word pos=verb]",
       [] {
         return topograph(blocks(sequence(
             {Obj("word").notExist().where(where(compare("frequency", kGreaterThan, 1000))),
              word("verb")})));
       },
       kAll, MAX_MONAD, "(2) (6) (8)"},
      {"[sentence [word pos=noun] NOTEXIST [word pos=verb]]: no verb from the next monad on",
       [] {
         return topograph(blocks(
             sequence({within("sentence", sequence({word("noun"), word("verb").notExist()}))})));
       },
       kAll, MAX_MONAD, "(100{(3) (4)}) (101{(10)})"},
      {"[[word] [word] [word] OR [word]] .. NOTEXIST [word pos=adverb] [word]: the shorter "
       "match asks from monads below those the longer one asked from",
       [] {
         return topograph(blocks(sequence(
             {Elem(alternatives({sequence({Obj("word"), Obj("word"), Obj("word")}),
                                 sequence({Obj("word")})})),
              Pow(), word("adverb").notExist(), Obj("word")})));
       },
       kAll, MAX_MONAD,
       "(1 2 3 10) (1 10) (2 3 4 10) (2 10) (3 4 5 10) (3 10) (4 5 6 10) (4 10) (5 6 7 10) "
       "(5 10) (6 7 8 10) (6 10) (7 8 9 10) (7 10) (8 10) (9 10)"},
      {"[sentence [word pos=verb] [word pos=noun]*{0-2}]: none, one and two repetitions",
       [] {
         return topograph(blocks(sequence(
             {within("sentence", sequence({word("verb"), Elem(word("noun")).star({{0, 2}})}))})));
       },
       kAll, MAX_MONAD, "(100{(2) (2 3) (2 3 4)}) (101{(6) (6 7) (8)})"},
      {"[sentence [word pos=noun]*{2-3}]",
       [] {
         return topograph(
             blocks(sequence({within("sentence", sequence({Elem(word("noun")).star({{2, 3}})}))})));
       },
       kAll, MAX_MONAD, "(100{(3 4)})"},
      {"[word pos=adverb] OR [word frequency >= 90]: word 9 once per alternative",
       [] {
         return topograph(blocks(alternatives(
             {sequence({word("adverb")}), sequence({Obj("word").where(where(
                                              compare("frequency", kGreaterThanOrEqual, 90)))})})));
       },
       kAll, MAX_MONAD, "(5) (9) (9) (10)"},
      {"[word AS w] [word pos = w.pos]",
       [] {
         return topograph(blocks(
             sequence({Obj("word").ref("w"),
                       Obj("word").where(where(compareReference("pos", kEqual, "w", "pos")))})));
       },
       kAll, MAX_MONAD, "(3 4)"},
      {"[word AS a] NOTEXIST [word pos = a.pos]: no later word of the same part of speech",
       [] {
         return topograph(blocks(sequence(
             {Obj("word").ref("a"),
              Obj("word").notExist().where(where(compareReference("pos", kEqual, "a", "pos")))})));
       },
       kAll, MAX_MONAD, "(8) (9) (10)"},
      {"[[gap?] .. [word pos=adverb] OR [word pos=verb]*{0-1}]: one alternative may take "
       "none, the other begin where no block does, so every monad is tried",
       [] {
         return topograph(blocks(sequence({Elem(alternatives(
             {sequence({Gap(true), Pow(), word("adverb")}),
              sequence({Elem(word("verb")).star({{0, 1}})})}))})));
       },
       kAll, MAX_MONAD,
       "(5) (9) (5) (9) (2) (5) (9) (5) (9) (5) (9) (9) (6) (9) (9) (8) (9)"},
      {"[word AS a pos=noun] [word] [word pos = a.pos]: the reference skips an element",
       [] {
         return topograph(blocks(
             sequence({word("noun").ref("a"), Obj("word"),
                       Obj("word").where(where(compareReference("pos", kEqual, "a", "pos")))})));
       },
       kAll, MAX_MONAD, "(1 2 3)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(textOf(c.tree(), c.in, c.max_range), c.sheaf) << c.query;
  }
}

// A NOTEXIST block compared with a referenced value tests only the objects with that
// value: the objects tested grow with the words, not with their square.
TEST(RetrievalCost, NotExistWithAReferenceTestsOnlyTheObjectsWithTheReferencedValue) {
  if (generalPathsOnly()) {
    GTEST_SKIP() << "the general path walks every later word";
  }
  const auto cost = [](size_t words) {
    WordsDatabase fixture;
    fixture.SetUp();
    fixture.addWords(std::string(words, 'n'));
    const uint64_t before = retrievalObjectsTested();
    const std::string text = fixture.textOf(topograph(blocks(sequence(
        {Obj("word").ref("a"),
         Obj("word").notExist().where(where(compareReference("self", kEqual, "a", "self")))}))));
    EXPECT_EQ(text.substr(0, 8), "(1) (2) ");
    return retrievalObjectsTested() - before;
  };
  const uint64_t small = cost(200);
  const uint64_t large = cost(800);
  EXPECT_LE(large, 5 * small) << small << " objects tested for 200 words, " << large << " for 800";
}

namespace {

// Words 1 to n at the odd monads 1 to 2n - 1, all nouns, and the phrase n + 1 over
// them: an object of n ranges with a word on each.
void addWordsOnOddMonads(WordsDatabase& fixture, int32_t n) {
  SetOfMonads monads;
  ASSERT_TRUE(fixture.db.beginTransaction());
  for (int32_t i = 1; i <= n; ++i) {
    monads.add(2 * i - 1);
    ASSERT_TRUE(fixture.schema.addWord(fixture.db, i, 2 * i - 1, 1, "", 0));
  }
  ASSERT_TRUE(fixture.schema.addPhrase(fixture.db, n + 1, monads, 0));
  ASSERT_TRUE(fixture.db.commitTransaction());
}

}  // namespace

// Inside a phrase of many ranges (every other monad, a word at each), its gaps and
// the words in it are found in one walk over its ranges, and so are the start monads
// of what follows a power block and the words a NOTEXIST looks for: eight times the
// ranges take about eight times the thread's processor time (the test allows three
// times that), not sixty-four. It runs on the general paths too.
TEST(RetrievalCost, GapsAndObjectsInsideAnObjectOfManyRangesTakeTimeInProportion) {
  const std::vector<std::pair<const char*, std::function<Topograph*()>>> queries = {
      {"[phrase [gap RETRIEVE]]",
       [] {
         return topograph(
             blocks(sequence({within("phrase", sequence({Gap().retrieve(kRetrieve)}))})));
       }},
      {"[phrase [gap? RETRIEVE]]",
       [] {
         return topograph(
             blocks(sequence({within("phrase", sequence({Gap(true).retrieve(kRetrieve)}))})));
       }},
      {"[phrase [word] [gap RETRIEVE]]",
       [] {
         return topograph(blocks(
             sequence({within("phrase", sequence({Obj("word"), Gap().retrieve(kRetrieve)}))})));
       }},
      {"[phrase [word] .. < 2 [gap RETRIEVE]]",
       [] {
         return topograph(blocks(sequence({within(
             "phrase", sequence({Obj("word"), Pow{0, 1}, Gap().retrieve(kRetrieve)}))})));
       }},
      {"[phrase [word] .. < 2 [gap? RETRIEVE]]",
       [] {
         return topograph(blocks(sequence({within(
             "phrase", sequence({Obj("word"), Pow{0, 1}, Gap(true).retrieve(kRetrieve)}))})));
       }},
      {"[phrase [word] .. < 2 [word]*{0-1}]",
       [] {
         return topograph(blocks(sequence({within(
             "phrase", sequence({Obj("word"), Pow{0, 1}, Elem(Obj("word")).star({{0, 1}})}))})));
       }},
      {"[phrase [word] NOTEXIST [phrase]]",
       [] {
         return topograph(blocks(sequence(
             {within("phrase", sequence({Obj("word"), Obj("phrase").notExist()}))})));
       }},
      {"[phrase [gap] .. < 2 [word]]",
       [] {
         return topograph(
             blocks(sequence({within("phrase", sequence({Gap(), Pow{0, 1}, Obj("word")}))})));
       }},
  };
  // The fastest of three runs of each query, in seconds of the thread's processor
  // time (what other work on the machine does not lengthen), over a phrase of
  // ranges; where each query has a bound, runs after one within it are not needed.
  const auto seconds = [&](int32_t ranges, const std::vector<double>& bounds) {
    WordsDatabase fixture;
    fixture.SetUp();
    addWordsOnOddMonads(fixture, ranges);
    std::vector<double> times;
    for (const auto& query : queries) {
      const size_t q = times.size();
      double fastest = 0;
      for (int run = 0; run < 3 && (run == 0 || bounds.empty() || fastest > bounds[q]); ++run) {
        const double start = cpuSeconds();
        const std::string text = fixture.textOf(query.second());
        const double took = cpuSeconds() - start;
        const std::string phrase = "(" + std::to_string(ranges + 1) + "{(";
        EXPECT_EQ(text.substr(0, phrase.size()), phrase) << query.first;
        fastest = run == 0 ? took : std::min(fastest, took);
      }
      times.push_back(fastest);
    }
    return times;
  };
  const std::vector<double> small = seconds(4000, {});
  std::vector<double> bounds;
  for (const double time : small) {
    // The 5 ms allow for a clock that barely moves.
    bounds.push_back(24 * time + 0.005);
  }
  const std::vector<double> large = seconds(32000, bounds);
  for (size_t q = 0; q < queries.size(); ++q) {
    EXPECT_LE(large[q], bounds[q])
        << queries[q].first << ": " << small[q] << " s for 4,000 ranges, " << large[q]
        << " s for 32,000";
  }
}

// A NOTEXIST that reads nothing that changes within its context (nothing, or the
// object around it) gives every match before it the same answer from a monad on:
// standing first, the context is searched once, however many start monads ask;
// further on, a search stops where an earlier one began, and related by overlap, a
// match found answers for every monad up to the last one it reaches. Eight times
// the words test at most sixteen times the objects, not sixty-four: both ways.
TEST(RetrievalCost, ANotExistSearchesItsContextOnceForAllTheMatchesBeforeIt) {
  struct Shape {
    const char* query;
    std::function<Topograph*()> tree;
    std::function<std::string(int32_t)> sheaf_begins;
  };
  const std::vector<Shape> shapes = {
      {"[word] NOTEXIST [word LAST]: only the last word has no last word after it",
       [] {
         return topograph(blocks(sequence({Obj("word"), Obj("word").firstLast(kLast).notExist()})));
       },
       [](int32_t n) { return "(" + std::to_string(n) + ")"; }},
      {"NOTEXIST [phrase [word] [gap]] [word] OR [word]: the phrase's inner blocks match",
       [] {
         return topograph(blocks(alternatives(
             {sequence({within("phrase", sequence({Obj("word"), Gap()})).notExist(),
                        Obj("word")}),
              sequence({Obj("word")})})));
       },
       [](int32_t) { return std::string("(1) (2) (3) "); }},
      {"[phrase AS p [word] NOTEXIST [word LAST frequency = p.kind]]: the phrase around",
       [] {
         const Obj last = Obj("word").firstLast(kLast).notExist().where(
             where(compareReference("frequency", kEqual, "p", "kind")));
         return topograph(
             blocks(sequence({within("phrase", sequence({Obj("word"), last})).ref("p")})));
       },
       [](int32_t n) { return "(" + std::to_string(n + 1) + "{(" + std::to_string(n) + ")})"; }},
      {"[word] NOTEXIST [word LAST overlap(substrate)]",
       [] {
         return topograph(blocks(sequence(
             {Obj("word"), Obj("word").firstLast(kLast).in("monads", kOverlap).notExist()})));
       },
       [](int32_t n) { return "(" + std::to_string(n) + ")"; }},
      {"[phrase [word] NOTEXIST [word LAST overlap(substrate)]]: over the phrase's ranges",
       [] {
         const Obj last = Obj("word").firstLast(kLast).in("monads", kOverlap).notExist();
         return topograph(blocks(sequence({within("phrase", sequence({Obj("word"), last}))})));
       },
       [](int32_t n) { return "(" + std::to_string(n + 1) + "{(" + std::to_string(n) + ")})"; }},
  };
  const auto tested = [&](const Shape& shape, int32_t n) {
    WordsDatabase fixture;
    fixture.SetUp();
    addWordsOnOddMonads(fixture, n);
    const uint64_t before = retrievalObjectsTested();
    const std::string text = fixture.textOf(shape.tree());
    const std::string begins = shape.sheaf_begins(n);
    EXPECT_EQ(text.substr(0, begins.size()), begins) << shape.query;
    return retrievalObjectsTested() - before;
  };
  for (const Shape& shape : shapes) {
    const uint64_t small = tested(shape, 250);
    const uint64_t large = tested(shape, 2000);
    EXPECT_LE(large, 16 * small) << shape.query << ": " << small << " objects tested for 250 "
                                 << "words, " << large << " for 2,000";
  }
}

// Inside an object of many ranges the alternatives after a power block are tried
// where their windows lie in the object's own ranges, without a copy of them for
// each word: eight times the ranges take at most about twenty-four times the
// processor time, not sixty-four. Both ways.
TEST(RetrievalCost, AnOrAfterAPowerBlockInsideAnObjectOfManyRangesTakesTimeInProportion) {
  // The fastest of three runs over n ranges, or of fewer once one is within bound.
  const auto fastest = [](int32_t n, double bound) {
    WordsDatabase fixture;
    fixture.SetUp();
    addWordsOnOddMonads(fixture, n);
    double best = 0;
    for (int run = 0; run < 3 && (run == 0 || best > bound); ++run) {
      const double start = cpuSeconds();
      const std::string text = fixture.textOf(topograph(blocks(sequence({within(
          "phrase",
          sequence({Obj("word"), Pow{0, 1},
                    Elem(alternatives({sequence({Gap(true), Obj("word")}),
                                       sequence({Obj("word")})}))}))}))));
      const double took = cpuSeconds() - start;
      const std::string phrase = "(" + std::to_string(n + 1) + "{(1 2) (1 2) (1 2) (2 3) ";
      EXPECT_EQ(text.substr(0, phrase.size()), phrase);
      best = run == 0 ? took : std::min(best, took);
    }
    return best;
  };
  const double small = fastest(1000, 0);
  // The 5 ms allow for a clock that barely moves.
  const double bound = 24 * small + 0.005;
  const double large = fastest(8000, bound);
  EXPECT_LE(large, bound) << small << " s for 1,000 ranges, " << large << " s for 8,000";
}

namespace {

// text n times, each followed by a blank but the last.
std::string repeated(const std::string& text, int32_t n) {
  std::string all;
  for (int32_t i = 0; i < n; ++i) {
    all += (i == 0 ? "" : " ") + text;
  }
  return all;
}

}  // namespace

// A '*' with an upper limit n makes every repetition its set allows, also those that
// take no monad, but such a repetition adds nothing to the straw before it, and once
// every straw would only give itself again the later counts copy them: eight times
// the bound takes at most about twenty-four times the processor time, not sixty-four,
// where the straws grow with the bound or not at all. Both ways.
TEST(RetrievalCost, ABoundedStarOverWhatTakesNoMonadTakesTimeInProportionToItsBound) {
  struct Shape {
    const char* query;
    bool odd_monads;  // words 1 and 2 at monads 1 and 3 in phrase 3; else at 1 and 2
    std::function<Topograph*(monad_m)> tree;
    std::function<std::string(int32_t)> sheaf;
  };
  const std::vector<Shape> shapes = {
      {"[word] [gap?]*{1-n} [word]", false,
       [](monad_m n) {
         return topograph(
             blocks(sequence({Obj("word"), Elem(Gap(true)).star({{1, n}}), Obj("word")})));
       },
       [](int32_t n) { return repeated("(1 2)", n); }},
      {"[word] [[word] OR [gap?]]*{n} [word]: only nothing n times reaches the last word", false,
       [](monad_m n) {
         return topograph(blocks(sequence(
             {Obj("word"),
              Elem(alternatives({sequence({Obj("word")}), sequence({Gap(true)})})).star({{n, n}}),
              Obj("word")})));
       },
       [](int32_t) { return std::string("(1 2)"); }},
      {"[phrase [word] [gap?]*{1-n} [word]]: the gap, then nothing", true,
       [](monad_m n) {
         return topograph(blocks(sequence({within(
             "phrase", sequence({Obj("word"), Elem(Gap(true)).star({{1, n}}), Obj("word")}))})));
       },
       [](int32_t n) { return "(3{" + repeated("(1 2)", n) + "})"; }},
      {"[word] [NOTEXIST [word pos=verb]]*{1-n} [word]", false,
       [](monad_m n) {
         return topograph(blocks(sequence(
             {Obj("word"), Elem(alternatives({sequence({word("verb").notExist()})})).star({{1, n}}),
              Obj("word")})));
       },
       [](int32_t n) { return repeated("(1 2)", n); }},
      {"[word] [gap?]*{1-n}: the '*' at the end", false,
       [](monad_m n) {
         return topograph(blocks(sequence({Obj("word"), Elem(Gap(true)).star({{1, n}})})));
       },
       [](int32_t n) { return repeated("(1)", n) + " " + repeated("(2)", n); }},
  };
  // The fastest of three runs, or of fewer once one is within bound.
  const auto fastest = [](const Shape& shape, int32_t n, double bound) {
    WordsDatabase fixture;
    fixture.SetUp();
    if (shape.odd_monads) {
      addWordsOnOddMonads(fixture, 2);
    } else {
      fixture.addWords("nn");
    }
    double best = 0;
    for (int run = 0; run < 3 && (run == 0 || best > bound); ++run) {
      const double start = cpuSeconds();
      const std::string text = fixture.textOf(shape.tree(n));
      const double took = cpuSeconds() - start;
      EXPECT_EQ(text, shape.sheaf(n)) << shape.query << ", n = " << n;
      best = run == 0 ? took : std::min(best, took);
    }
    return best;
  };
  for (const Shape& shape : shapes) {
    const double small = fastest(shape, 250, 0);
    // The 5 ms allow for a clock that barely moves.
    const double bound = 24 * small + 0.005;
    const double large = fastest(shape, 2000, bound);
    EXPECT_LE(large, bound) << shape.query << ": " << small << " s for n = 250, " << large
                            << " s for n = 2,000";
  }
}

// RANGE(start, end) counts the retrieved straws of the level from 0, over all start
// monads; here the first start monad (verb 2) gives positions 0 to 3.
TEST_F(Retrieval, RangeKeepsTheStrawsAtItsPositions) {
  struct RangeCase {
    monad_m start;
    monad_m end;
    std::string sheaf;
  };
  const std::vector<RangeCase> cases = {
      {1, 2, "(2 4) (2 7)"}, {3, 4, "(2 10) (6 7)"}, {6, 9, "(8 10)"}, {7, 9, ""}};
  for (const RangeCase& c : cases) {
    EXPECT_EQ(textOf(topograph(blocks(sequence({word("verb"), Pow(), word("noun")}),
                                      new UsingRange(c.start, c.end)))),
              c.sheaf)
        << "RANGE(" << c.start << ", " << c.end << ")";
  }
}

TEST_F(Retrieval, AnUnorderedGroupMatchesWhenEveryMemberDoes) {
  EXPECT_EQ(textOf(topograph(
                group({word("adverb"), Obj("sentence").where(where(compare("kind", kEqual, 1)))}))),
            "(101) (5) (9)");
  EXPECT_EQ(
      textOf(topograph(group(
          {word("adverb"), Obj("word").where(where(compare("frequency", kGreaterThan, 1000)))}))),
      "failed");
}

// A named monad set placing clauses by their span over the whole range of monads:
// the start monads come from the objects, never from a walk over 2,100,000,000
// monads.
TEST_F(Retrieval, BlocksOverANamedMonadSetAreTriedWhereTheirObjectsBegin) {
  const std::vector<Case> cases = {
      {"[clause IN span] OR [word pos=adverb]",
       [] {
         return topograph(blocks(
             alternatives({sequence({Obj("clause").in("span")}), sequence({word("adverb")})})));
       },
       kAll, MAX_MONAD, "(300) (5) (301) (9)"},
      {"[word pos=verb] NOTEXIST [clause IN span]",
       [] {
         return topograph(blocks(sequence({word("verb"), Obj("clause").in("span").notExist()})));
       },
       kAll, MAX_MONAD, "(8)"},
      {"NOTEXIST [clause IN span]",
       [] { return topograph(blocks(sequence({Obj("clause").in("span").notExist()}))); }, kAll,
       MAX_MONAD, "failed"},
      {"NOTEXIST [clause IN span] [word pos=verb]",
       [] {
         return topograph(blocks(sequence({Obj("clause").in("span").notExist(), word("verb")})));
       },
       kAll, MAX_MONAD, "failed"},
      {"[word pos=verb] .. [clause IN span]: the span begins after the verb",
       [] {
         return topograph(blocks(sequence({word("verb"), Pow(), Obj("clause").in("span")})));
       },
       kAll, MAX_MONAD, "(2 301) (6 301)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(textOf(c.tree(), c.in, c.max_range), c.sheaf) << c.query;
  }
}

// With words near the largest monad the universe spans two billion monads: an OR
// whose alternatives begin with brackets, NOTEXIST, an optional gap or a '*' that
// allows none, and a sequence that begins with a '*' before brackets, are tried
// where their blocks can begin, never at every monad between. The candidates are
// counted over that universe after a run within the first ten monads has fetched
// the objects there; only where they are few is the query run over all monads.
TEST_F(Retrieval, AlternativesAndBracketsAreTriedWhereTheirBlocksCanBegin) {
  ASSERT_TRUE(schema.addWord(db, 11, 2000000000, 2, "w11", 110)) << db.errorMessage();
  ASSERT_TRUE(schema.addWord(db, 12, 2000000001, 1, "w12", 120)) << db.errorMessage();
  struct WideCase {
    const char* query;
    std::function<Topograph*()> tree;
    std::string sheaf;
  };
  const std::vector<WideCase> cases = {
      {"[[word pos=verb] [word pos=noun]] OR [gap?] [word pos=adverb]",
       [] {
         return topograph(blocks(
             alternatives({sequence({Elem(alternatives({sequence({word("verb"), word("noun")})}))}),
                           sequence({Gap(true), word("adverb")})})));
       },
       "(2 3) (5) (6 7) (9) (11 12)"},
      {"NOTEXIST [word frequency>1000] [word pos=verb] OR [word pos=noun]*{0-1} "
       "[word pos=adverb]",
       [] {
         return topograph(blocks(alternatives(
             {sequence({Obj("word").where(where(compare("frequency", kGreaterThan, 1000))).notExist(),
                        word("verb")}),
              sequence({Elem(word("noun")).star({{0, 1}}), word("adverb")})})));
       },
       "(2) (4 5) (5) (6) (8) (9) (11)"},
      {"[word pos=noun]*{0-1} [[gap?] [word pos=verb]]",
       [] {
         return topograph(blocks(sequence({Elem(word("noun")).star({{0, 1}}),
                                           Elem(alternatives({sequence({Gap(true), word("verb")})}))})));
       },
       "(1 2) (2) (6) (7 8) (8) (11)"},
  };
  const SetOfMonads wide(1, 2000000001);
  constexpr int32_t kFew = 100;
  for (const WideCase& c : cases) {
    std::unique_ptr<Topograph> tree(c.tree());
    QueryRun near = runQuery(env, *tree, SetOfMonads(1, 10));
    ASSERT_EQ(near.failure, "") << c.query;
    std::unique_ptr<StartMonadIterator> it(
        tree->getBlocks()->getBlockString()->getSMI(&env, wide, wide, 1));
    int32_t candidates = 0;
    while (candidates <= kFew && it->hasNext()) {
      it->next();
      ++candidates;
    }
    if (candidates > kFew) {
      ADD_FAILURE() << c.query << ": more than " << kFew << " candidates";
      continue;
    }
    EXPECT_EQ(textOf(c.tree()), c.sheaf) << c.query;
  }
}

TEST_F(Retrieval, MatchedObjectsCarryTheRequestedValues) {
  std::unique_ptr<Topograph> tree(
      topograph(blocks(sequence({word("verb").get({"surface", "frequency", "pos"})}))));
  QueryRun run = runQuery(env, *tree);
  ASSERT_EQ(run.failure, "");
  std::string values;
  for (LListConstIterator<Straw> straws = run.sheaf().const_iterator(); straws.hasNext();) {
    const MatchedObject& mo = *straws.next()->const_iterator().next();
    values += mo.getFeatureAsString(0) + "," + mo.getFeatureAsString(1) + "," +
              mo.getFeatureAsString(2) + ";";
  }
  EXPECT_EQ(values, "w2,20,verb;w6,60,verb;w8,80,verb;");
}

namespace {

// Records the calls of the retrieval; mayContinue answers false from its call
// stop_at on (0: never).
class RecordingHook : public SiftHook {
 public:
  RecordingHook(bool start, int32_t stop_at, bool keep)
      : m_start(start), m_stop_at(stop_at), m_keep(keep) {}

  bool mayStart(bool& keepStraws) override {
    calls += "start ";
    keepStraws = m_keep;
    return m_start;
  }
  void queryEnded(bool failed) override { calls += failed ? "ended(failed) " : "ended "; }
  bool mayContinue(StrawList& straws) override {
    Sheaf holder(false);
    holder.getStrawList()->appendCopiesOf(straws);
    calls += "continue" + sheafText(holder) + " ";
    ++m_continues;
    return m_stop_at == 0 || m_continues < m_stop_at;
  }
  bool mayShowResult() override { return true; }
  void clean() override {}

  std::string calls;

 private:
  bool m_start;
  int32_t m_stop_at;
  bool m_keep;
  int32_t m_continues = 0;
};

}  // namespace

TEST_F(Retrieval, AHookWatchesTheTopLevelAndCanStopIt) {
  struct HookCase {
    const char* hook;
    bool start;
    int32_t stop_at;
    bool keep;
    std::string calls;
    std::string sheaf;
  };
  const std::vector<HookCase> cases = {
      {"refuses to start", false, 0, true, "start ended(failed) ", "failed"},
      {"lets it run", true, 0, true, "start continue(2) continue(6) continue(8) ended ", ""},
      {"lets it run, straws not kept", true, 0, false,
       "start continue(2) continue(6) continue(8) ended ", ""},
      {"stops after the first start monad", true, 1, true, "start continue(2) ended(failed) ",
       "failed"},
  };
  for (const HookCase& c : cases) {
    RecordingHook hook(c.start, c.stop_at, c.keep);
    env.m_pHook = &hook;
    EXPECT_EQ(textOf(topograph(blocks(sequence({word("verb")})))), c.sheaf) << c.hook;
    EXPECT_EQ(hook.calls, c.calls) << c.hook;
    env.m_pHook = nullptr;
  }
}

// A hook is shown the straws of the top level before they are pruned: those of a
// bounded '*' hold the empty match of every repetition that takes no monad.
TEST_F(Retrieval, AHookIsShownTheEmptyMatchOfEveryRepetition) {
  RecordingHook hook(true, 0, true);
  env.m_pHook = &hook;
  EXPECT_EQ(textOf(topograph(blocks(
                sequence({word("verb"), Elem(Gap(true)).star({{1, 2}}), word("noun")})))),
            "");
  env.m_pHook = nullptr;
  EXPECT_EQ(hook.calls,
            "start continue(2 empty@2 3) (2 empty@2 empty@2 3) "
            "continue(6 empty@6 7) (6 empty@6 empty@6 7) ended ");
}

namespace {

// Collects the straws the retrieval shows it, in their order.
class CollectingHook : public SiftHook {
 public:
  bool mayStart(bool& keepStraws) override {
    keepStraws = true;
    return true;
  }
  void queryEnded(bool failed) override { m_failed = failed; }
  bool mayContinue(StrawList& straws) override {
    StrawList copies;
    copies.appendCopiesOf(straws);
    m_straws.getStrawList()->keepRetrieved(copies);
    return true;
  }
  bool mayShowResult() override { return true; }
  void clean() override {}

  std::string text() const { return m_failed ? "failed" : sheafText(m_straws); }

 private:
  Sheaf m_straws{false};
  bool m_failed = false;
};

}  // namespace

// Chains of plain blocks whose fetched objects are split into lists by their
// constraints, walked over those lists, and a block that cannot start in a
// context skipping it: the straws of the general walk.
TEST_F(Retrieval, AChainOverListedObjectsGivesTheStrawsOfTheGeneralWalk) {
  const std::vector<Case> cases = {
      {"[sentence [word pos=verb] [word pos=noun]]",
       [] {
         return topograph(
             blocks(sequence({within("sentence", sequence({word("verb"), word("noun")}))})));
       },
       kAll, MAX_MONAD, "(100{(2 3)}) (101{(6 7)})"},
      {"[sentence [word pos=noun] [word pos=noun] [word pos=adverb]]: three links",
       [] {
         return topograph(blocks(sequence(
             {within("sentence", sequence({word("noun"), word("noun"), word("adverb")}))})));
       },
       kAll, MAX_MONAD, "(100{(3 4 5)})"},
      {"[sentence [word pos=verb] .. < 3 [word pos=noun]]: every noun in reach, none past "
       "the sentence",
       [] {
         return topograph(blocks(sequence(
             {within("sentence", sequence({word("verb"), Pow{0, 2}, word("noun")}))})));
       },
       kAll, MAX_MONAD, "(100{(2 3) (2 4)}) (101{(6 7) (8 10)})"},
      {"[sentence [word pos=verb] .. BETWEEN 1 AND 2 [word pos=adverb] [word pos=noun]]: "
       "back to the power block's next object after a link finds none",
       [] {
         return topograph(blocks(sequence({within(
             "sentence", sequence({word("verb"), Pow{1, 2}, word("adverb"), word("noun")}))})));
       },
       kAll, MAX_MONAD, "(101{(6 9 10)})"},
      {"[sentence [word pos=verb] [word frequency > 80]]: sentence 100 has no such word",
       [] {
         return topograph(blocks(sequence({within(
             "sentence",
             sequence({word("verb"),
                       Obj("word").where(where(compare("frequency", kGreaterThan, 80)))}))})));
       },
       kAll, MAX_MONAD, "(101{(8 9)})"},
      {"[phrase [word pos=noun] [word pos=adverb]]: phrases of two ranges, the gap between "
       "them skipped",
       [] {
         return topograph(
             blocks(sequence({within("phrase", sequence({word("noun"), word("adverb")}))})));
       },
       kAll, MAX_MONAD, "(200{(4 5)}) (201{(7 9)})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(textOf(c.tree(), c.in, c.max_range), c.sheaf) << c.query;
  }
}

// Across a power block the rest is tried once per monad where nothing in it reads
// the matches before it, and at every candidate for every match where something
// does; either way the straws and their order are those of the walk that tries
// every candidate for every match (the walk a hook gets).
TEST_F(Retrieval, AcrossAPowerBlockTheStrawsAreThoseOfTryingEveryMonad) {
  const std::vector<Case> cases = {
      {"[word] .. [word] [word pos=adverb]",
       [] {
         return topograph(blocks(sequence({Obj("word"), Pow(), Obj("word"), word("adverb")})));
       },
       kAll, MAX_MONAD, ""},
      {"[word pos=noun] .. [word] .. [word pos=adverb]",
       [] {
         return topograph(
             blocks(sequence({word("noun"), Pow(), Obj("word"), Pow(), word("adverb")})));
       },
       kAll, MAX_MONAD, ""},
      {"the same WITH MAX RANGE 4 IN {1-3, 5-10}",
       [] {
         return topograph(
             blocks(sequence({word("noun"), Pow(), Obj("word"), Pow(), word("adverb")})));
       },
       setOf({{1, 3}, {5, 10}}), 4, ""},
      {"[word pos=verb] .. BETWEEN 1 AND 2 [word] .. BETWEEN 0 AND 3 [word pos=noun]",
       [] {
         return topograph(blocks(
             sequence({word("verb"), Pow{1, 2}, Obj("word"), Pow{0, 3}, word("noun")})));
       },
       kAll, MAX_MONAD, ""},
      {"[word pos=verb] .. BETWEEN 1 AND 17 [word] .. BETWEEN 0 AND 16 [word pos=noun]: wide "
       "enough to keep where the rest matches",
       [] {
         return topograph(blocks(
             sequence({word("verb"), Pow{1, 17}, Obj("word"), Pow{0, 16}, word("noun")})));
       },
       kAll, MAX_MONAD, ""},
      {"[word AS w] .. [word] [word frequency > w.frequency]: the rest reads w",
       [] {
         return topograph(blocks(sequence(
             {Obj("word").ref("w"), Pow(), Obj("word"),
              Obj("word").where(where(compareReference("frequency", kGreaterThan, "w",
                                                       "frequency")))})));
       },
       kAll, MAX_MONAD, ""},
      {"[word pos=verb] .. ([word pos=adverb] OR [phrase] [gap? RETRIEVE] [word]*{1-2})",
       [] {
         return topograph(blocks(sequence(
             {word("verb"), Pow(),
              alternatives({sequence({word("adverb")}),
                            sequence({Obj("phrase"), Gap(true).retrieve(kRetrieve),
                                      Elem(Obj("word")).star({{1, 2}})})})})));
       },
       setOf({{1, 7}, {9, 10}}), MAX_MONAD, ""},
      {"[word pos=noun] .. [sentence [word pos=verb] .. [word pos=adverb]]",
       [] {
         return topograph(blocks(sequence(
             {word("noun"), Pow(),
              within("sentence", sequence({word("verb"), Pow(), word("adverb")}))})));
       },
       kAll, MAX_MONAD, ""},
      {"[word pos=verb] .. NOTEXIST [word pos=adverb] [word pos=noun]",
       [] {
         return topograph(blocks(
             sequence({word("verb"), Pow(), word("adverb").notExist(), word("noun")})));
       },
       kAll, MAX_MONAD, ""},
  };
  for (const Case& c : cases) {
    const std::string found = textOf(c.tree(), c.in, c.max_range);
    EXPECT_NE(found, "failed") << c.query;
    CollectingHook hook;
    env.m_pHook = &hook;
    textOf(c.tree(), c.in, c.max_range);
    env.m_pHook = nullptr;
    EXPECT_EQ(found, hook.text()) << c.query;
  }
}

// ---------------------------------------------------------------------------
// The application's queries

namespace {

class ApplicationDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.createDatabase(path, queryTestKey())) << db.errorMessage();
    id_d db_type = 0;
    id_d image_type = 0;
    ASSERT_TRUE(db.createObjectType("db",
                                    {FeatureInfo("dbname", "", kFeatureKindString, ""),
                                     FeatureInfo("editionname", "", kFeatureKindString, ""),
                                     FeatureInfo("json", "", kFeatureKindString, "")},
                                    kSingleRangeObjects, kNonUniqueMonads, db_type) &&
                db.createObjectType("image",
                                    {FeatureInfo("imagename", "", kFeatureKindString, ""),
                                     FeatureInfo("imagedata", "", kFeatureKindString, "")},
                                    kSingleRangeObjects, kNonUniqueMonads, image_type))
        << db.errorMessage();
    ASSERT_TRUE(db.createObject(1, "db", db_type, SetOfMonads(1, 1), kSingleRangeObjects,
                                {FeatureInfo("dbname", "", kFeatureKindString, "latin"),
                                 FeatureInfo("editionname", "", kFeatureKindString, "Latina"),
                                 FeatureInfo("json", "", kFeatureKindString, json)}))
        << db.errorMessage();
    std::mt19937 random(7);
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int32_t i = 0; i < 3; ++i) {
      std::string data;
      for (int32_t n = 0; n < 150000 + i; ++n) data += alphabet[random() % 64];
      data += "==";
      pictures.push_back(data);
      ASSERT_TRUE(db.createObject(
          10 + i, "image", image_type, SetOfMonads(2 + i, 2 + i), kSingleRangeObjects,
          {FeatureInfo("imagename", "", kFeatureKindString, "picture" + std::to_string(i) + ".png"),
           FeatureInfo("imagedata", "", kFeatureKindString, data)}))
          << db.errorMessage();
    }
  }

  // Feature index of the first matched object of the first straw, or what stood in
  // the way.
  std::string firstValue(Topograph* tree, int32_t index) {
    std::unique_ptr<Topograph> owned(tree);
    QueryRun run = runQuery(env, *owned);
    if (!run.failure.empty()) return run.failure;
    LListConstIterator<Straw> straws = run.sheaf().const_iterator();
    if (!straws.hasNext()) return "no straw";
    LListConstIterator<MatchedObject> objects = straws.next()->const_iterator();
    return objects.hasNext() ? objects.next()->getFeatureAsString(index) : "no object";
  }

  TempFolder folder;
  const std::string path = folder.file("latin.db");
  SQLite3StrataDB db{"strata", queryTestKey()};
  SiftExecEnv env{&db, nullptr};
  const std::string json =
      "{\"lemmas\": [\"amo\", \"\\u00e6ger\"], \"quiz\": {\"name\": \"Verbs \\\"I\\\"\"}}\n";
  std::vector<std::string> pictures;
};

Topograph* imageNamed(const std::string& name) {
  return topograph(blocks(sequence(
      {Obj("image").where(where(compare("imagename", kEqual, name))).get({"imagedata"})})));
}

}  // namespace

TEST_F(ApplicationDatabase, TheThreeQueriesOfTheApplicationGiveTheStoredTexts) {
  EXPECT_EQ(firstValue(topograph(blocks(sequence({Obj("db").get({"dbname", "editionname"})}))), 0),
            "latin");
  EXPECT_EQ(firstValue(topograph(blocks(sequence({Obj("db").get({"dbname", "editionname"})}))), 1),
            "Latina");
  EXPECT_EQ(firstValue(topograph(blocks(sequence({Obj("db").get({"json"})}))), 0), json);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const std::string picture = firstValue(imageNamed("picture" + std::to_string(i) + ".png"), 0);
    EXPECT_GT(picture.size(), 100000u);
    EXPECT_TRUE(picture == pictures[i]) << "picture " << i;
  }
  std::unique_ptr<Topograph> unknown(imageNamed("missing.png"));
  QueryRun run = runQuery(env, *unknown);
  ASSERT_EQ(run.failure, "");
  EXPECT_FALSE(run.sheaf().const_iterator().hasNext());
  EXPECT_EQ(sheafText(run.sheaf()), "failed");
}
