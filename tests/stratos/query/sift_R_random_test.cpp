// The retrieval against a brute-force matcher: random small corpora stored through
// the storage layer, random patterns run through every stage of the engine, each
// sheaf compared with the matcher's answer. INFLECTA_RANDOM_CORPORA sets how many
// corpora are tried (each with 100 patterns), INFLECTA_RANDOM_SEED their seed; the
// test prints both.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "retrieval_random.h"
#include "retrieval_testing.h"
#include "sift_retrieval.h"

namespace {

std::string corpusText(const rr::Corpus& corpus) {
  std::string text;
  for (const auto& type : corpus.objects) {
    for (const rr::Object& object : type.second) {
      text += std::string(rr::typeName(type.first)) + " " + std::to_string(object.id) +
              object.monads.toString();
      for (const auto& feature : object.features) {
        text += feature.first + "=" + std::to_string(feature.second) + " ";
      }
      text += "\n";
    }
  }
  return text;
}

}  // namespace

// The fetched objects are given back behind every object of the top level's walk,
// which a corpus this small would otherwise never reach.
TEST(RetrievalRandom, EveryPatternGivesTheBruteForceSheaf) {
  constexpr int32_t kPatterns = 100;
  setPassedFetchesStride(1);
  const uint32_t seed = rr::seedToUse(8);
  std::mt19937 random(seed);
  rr::RunReport report(seed);
  int32_t mismatches = 0;
  int32_t runs[2] = {0, 0};
  for (int32_t c = 0; c < rr::corporaToTry() && mismatches < 3; ++c) {
    const rr::Corpus corpus = rr::randomCorpus(random);
    ++report.corpora;
    rr::CorpusDatabase database;
    ASSERT_EQ(database.store(corpus), "");
    SiftExecEnv& env = database.env;
    rr::BruteForce brute(corpus);
    rr::PatternMaker maker(random);
    for (int32_t p = 0; p < kPatterns && mismatches < 3; ++p) {
      const rr::Pattern pattern = maker.make(corpus.size);
      std::unique_ptr<Topograph> tree(rr::buildTree(pattern));
      QueryRun run = runQuery(env, *tree, pattern.in, pattern.max_range);
      ASSERT_EQ(run.failure, "") << rr::patternText(pattern);
      ++runs[run.strategy];
      const std::string expected = brute.run(pattern);
      const std::string found = sheafText(run.sheaf());
      if (found != expected) {
        ++mismatches;
        ADD_FAILURE() << "corpus " << c << ", pattern " << p << ": " << rr::patternText(pattern)
                      << "\nstrategy " << run.strategy << "\nengine:      " << found
                      << "\nbrute force: " << expected << "\n"
                      << corpusText(corpus);
      }
    }
  }
  setPassedFetchesStride(kPassedFetchesStride);
  // Both strategies were tried.
  EXPECT_GT(runs[kOutsideIn], 0);
  EXPECT_GT(runs[kInnermostFirst], 0);
}
