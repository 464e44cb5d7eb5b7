// The retrieval plans chosen for query shapes over the small corpus, and that under
// STRATOS_GENERAL_PATHS=1 every sequence takes the general walk and every context
// the quiet candidates. The answers of every plan against the general walk are
// checked byte for byte by the tests that run both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "query_tree_builder.h"
#include "retrieval_testing.h"
#include "sift_plan.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/general_paths.h"

using namespace qtb;

namespace {

class RetrievalPlans : public RetrievalDatabase {
 protected:
  void SetUp() override {
    RetrievalDatabase::SetUp();
    addSmallCorpus();
  }

  // The plans recorded in tree by a run of it.
  std::vector<std::string> plansOf(Topograph* tree, monad_m max_range) {
    std::unique_ptr<Topograph> owned(tree);
    QueryRun run = runQuery(env, *owned, SetOfMonads(1, MAX_MONAD), max_range);
    EXPECT_EQ(run.failure, "");
    return planNames(*owned);
  }
};

// The names the general paths give where fast names gives these: the general walk
// for every sequence, the quiet candidates for every context.
std::vector<std::string> generalNames(const std::vector<std::string>& names) {
  static const std::vector<std::string> kContexts = {
      "quiet candidates", "pruned quiet candidates", "first block's candidates"};
  std::vector<std::string> general;
  for (const std::string& name : names) {
    const bool context = std::find(kContexts.begin(), kContexts.end(), name) != kContexts.end();
    general.push_back(context ? "quiet candidates" : "general walk");
  }
  return general;
}

}  // namespace

TEST_F(RetrievalPlans, EachShapeGetsItsPlanAndTheSwitchTheGeneralOnes) {
  struct PlanCase {
    const char* query;
    std::function<Topograph*()> tree;
    monad_m max_range;
    std::vector<std::string> names;
  };
  const std::vector<PlanCase> cases = {
      {"[word pos=verb]", [] { return topograph(blocks(sequence({word("verb")}))); }, MAX_MONAD,
       {"first block's candidates", "relation only"}},
      {"[word pos=verb] [word pos=noun]: an implicit optional gap between them",
       [] { return topograph(blocks(sequence({word("verb"), word("noun")}))); }, MAX_MONAD,
       {"first block's candidates", "general walk"}},
      {"[word pos=verb] .. < 3 [word pos=noun]",
       [] { return topograph(blocks(sequence({word("verb"), Pow{0, 3}, word("noun")}))); },
       MAX_MONAD, {"first block's candidates", "chain of plain blocks"}},
      {"[word pos=verb] .. [word pos=noun]",
       [] { return topograph(blocks(sequence({word("verb"), Pow(), word("noun")}))); },
       MAX_MONAD, {"first block's candidates", "general walk with rest tried once per monad"}},
      {"[word pos=verb] .. [word pos=noun] WITH MAX RANGE 5: narrow",
       [] { return topograph(blocks(sequence({word("verb"), Pow(), word("noun")}))); }, 5,
       {"first block's candidates", "chain of plain blocks"}},
      {"[sentence [word pos=noun]] .. < 3 [word pos=verb]",
       [] {
         return topograph(blocks(
             sequence({within("sentence", sequence({word("noun")})), Pow{0, 3}, word("verb")})));
       },
       MAX_MONAD,
       {"first block's candidates", "general walk with direct narrow power block",
        "first block's candidates", "relation only"}},
      {"[sentence [word pos=verb] [word pos=noun]]",
       [] { return topograph(blocks(sequence({within("sentence", sequence({word("verb"),
                                                                          word("noun")}))}))); },
       MAX_MONAD, {"first block's candidates", "lone block", "first block's candidates",
                   "chain of plain blocks"}},
      {"NOTEXIST [word pos=adverb] [word pos=verb] OR [word pos=noun]*",
       [] {
         return topograph(blocks(
             alternatives({sequence({word("adverb").notExist(), word("verb")}),
                           sequence({Elem(word("noun")).star()})})));
       },
       MAX_MONAD, {"pruned quiet candidates", "general walk", "general walk"}},
  };
  for (const PlanCase& c : cases) {
    const std::vector<std::string> expected = generalPathsOnly() ? generalNames(c.names) : c.names;
    EXPECT_EQ(plansOf(c.tree(), c.max_range), expected) << c.query;
  }
}

// A hook is asked at every top-level candidate, so the top level tries every one of
// them, and no rest is tried once per monad for matches the hook would not see.
TEST_F(RetrievalPlans, UnderAHookTheTopLevelTriesEveryCandidate) {
  PassingHook hook;
  env.m_pHook = &hook;
  EXPECT_EQ(plansOf(topograph(blocks(sequence({word("verb"), Pow(), word("noun")}))), MAX_MONAD),
            (std::vector<std::string>{"every candidate", "general walk"}));
  env.m_pHook = nullptr;
}
