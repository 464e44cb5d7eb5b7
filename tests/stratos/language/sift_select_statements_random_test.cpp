// The randomized retrieval test again, with each pattern written as a Sift SELECT and
// run through the front end: every sheaf must equal that of the same pattern built
// in code and run through the engine's stages. INFLECTA_RANDOM_CORPORA sets how
// many corpora are tried (each with 100 patterns), INFLECTA_RANDOM_SEED their seed;
// the test prints both.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "retrieval_random.h"
#include "retrieval_testing.h"
#include "stratos/language/sift_execute.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_statement.h"

namespace {

// The sheaf text of the Sift SELECT text, or its errors.
std::string textRun(SiftExecEnv& env, const std::string& text) {
  bool compiler_ok = false;
  const bool db_ok = siftExecuteString(&env, text, compiler_ok, false, false, nullptr);
  if (!db_ok || !compiler_ok) {
    return "failed to run:\n" + env.m_pError->getError();
  }
  return sheafText(*env.m_pStatement->getResult()->getSheaf());
}

}  // namespace

TEST(SelectRandom, SiftTextGivesTheSheafOfTheTreeBuiltInCode) {
  constexpr int32_t kPatterns = 100;
  // Another seed than the engine's randomized test, for other corpora.
  const uint32_t seed = rr::seedToUse(20261219);
  std::mt19937 random(seed);
  rr::RunReport report(seed);
  int32_t mismatches = 0;
  int32_t matched = 0;
  for (int32_t c = 0; c < rr::corporaToTry() && mismatches < 3; ++c) {
    const rr::Corpus corpus = rr::randomCorpus(random);
    ++report.corpora;
    rr::CorpusDatabase database;
    ASSERT_EQ(database.store(corpus), "");
    SiftExecEnv& env = database.env;
    rr::PatternMaker maker(random);
    for (int32_t p = 0; p < kPatterns && mismatches < 3; ++p) {
      const rr::Pattern pattern = maker.make(corpus.size);
      std::unique_ptr<Topograph> tree(rr::buildTree(pattern));
      QueryRun run = runQuery(env, *tree, pattern.in, pattern.max_range);
      ASSERT_EQ(run.failure, "") << rr::patternText(pattern);
      const std::string built = sheafText(run.sheaf());
      const std::string text = rr::patternText(pattern);
      const std::string written = textRun(env, text);
      matched += built != "failed" ? 1 : 0;
      if (written != built) {
        ++mismatches;
        ADD_FAILURE() << "corpus " << c << ", pattern " << p << ": " << text
                      << "\nbuilt in code: " << built << "\nSift text:     " << written;
      }
    }
  }
  // Many patterns match something: the comparison is not one of failed sheaves.
  EXPECT_GT(matched, rr::corporaToTry() * kPatterns / 4) << matched;
}
