// The aggregate strategy: which queries the innermost-first strategy may fetch, the
// pre-query strings of both strategies, at most one database fetch per distinct
// pre-query string (counted through the storage layer; blocks of one context that
// differ only in their constraints share one), none for a block around inner blocks
// that found nothing, and none while matching; and the copies of the object blocks
// for the result.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "query_tree_builder.h"
#include "retrieval_testing.h"
#include "stratos/storage/inst.h"

using namespace qtb;

namespace {

// Counts the fetches of objects for a query.
class CountingDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  // Logs the type name and the constraints before delegating, so a fetch that then fails is still
  // in the log. The arguments go to the base class unchanged, so the counting does not alter what
  // a query finds. The outside-in cases below expect this form, the bare name and a space.
  bool getInst(const std::string& object_type_name, id_d object_type_id,
               const SetOfMonads& substrate, const SetOfMonads& all_m,
               const std::string& pre_query_string, StrataFFeatures* restriction,
               const std::list<FeatureInfo>& features, const std::string& monad_set_feature,
               int monad_set_operation, Inst* result) override {
    fetched += object_type_name + " ";
    constraints.push_back(pre_query_string);
    return SQLite3StrataDB::getInst(object_type_name, object_type_id, substrate, all_m,
                                    pre_query_string, restriction, features, monad_set_feature,
                                    monad_set_operation, result);
  }

  // The other route to a fetch. The suffix (overlap) lets one text show both the order of the
  // fetches and the route each took, as in "word(overlap) sentence(overlap) ". Both overrides
  // append to the same two logs, or the order between the routes would be lost.
  bool getObjectsHavingMonadsIn(std::string object_type_name, id_d object_type_id,
                                eObjectRangeType range_type, const SetOfMonads& substrate,
                                const SetOfMonads& all_m, const std::string& pre_query_string,
                                StrataFFeatures* restriction,
                                const std::list<FeatureInfo>& features,
                                const std::string& monad_set_feature, Inst* result) override {
    fetched += object_type_name + "(overlap) ";
    constraints.push_back(pre_query_string);
    return SQLite3StrataDB::getObjectsHavingMonadsIn(
        object_type_name, object_type_id, range_type, substrate, all_m, pre_query_string,
        restriction, features, monad_set_feature, result);
  }

  // The object types fetched, in order, and the constraints each fetch was given.
  std::string fetched;
  std::vector<std::string> constraints;
};

// GoogleTest builds a new fixture object for each test, so the logs do not carry over between
// tests. They do carry over between the cases inside one test.
class Strategy : public RetrievalDatabaseOf<CountingDB> {
 protected:
  void SetUp() override {
    // The base class goes first, since the corpus is written into the database that it prepares.
    RetrievalDatabaseOf<CountingDB>::SetUp();
    addSmallCorpus();
  }
};

// Walks without null checks, so it fits only an element that directly holds an object block. Where
// a power block may turn up, use null tests like those in the loop over blocks further down.
ObjectBlock* blockOf(BlockString2* element) {
  return element->getElement()->getBlockString0()->getBlock()->getObjectBlock();
}

// Takes the first element of the first alternative, so the query must be a block string, not an
// unordered group, and must begin with an object block.
ObjectBlock* firstBlock(Topograph& tree) {
  return blockOf(tree.getBlocks()->getBlockString()->getSequence());
}

Obj sentenceOfKind(int32_t kind) {
  return Obj("sentence").where(where(compare("kind", kEqual, kind)));
}

}  // namespace

TEST_F(Strategy, TheInnermostFirstStrategyIsChosenOnlyWhereItFetchesEveryObjectThatCanMatch) {
  // The tree comes from a function, so it is built when its case runs and the loop owns one tree
  // at a time.
  struct StrategyCase {
    const char* query;
    std::function<Topograph*()> tree;
    eAggregateStrategy strategy;
  };
  // The cases show the rule from both sides. A block can be fetched innermost first if its own
  // constraints narrow the fetch or if a block inside it does so: [sentence [word pos=verb]]
  // qualifies through its word, while [sentence [word]] has nothing to start from.
  const std::vector<StrategyCase> cases = {
      {"[word pos=verb]", [] { return topograph(blocks(sequence({word("verb")}))); },
       kInnermostFirst},
      {"[word]: neither constraints nor inner blocks",
       [] { return topograph(blocks(sequence({Obj("word")}))); }, kOutsideIn},
      {"[word pos=verb] [word pos=noun]",
       [] {
         return topograph(blocks(sequence({word("verb"), word("noun")})));
       },
       kInnermostFirst},
      {"[sentence [word pos=verb]]",
       [] { return topograph(blocks(sequence({within("sentence", sequence({word("verb")}))}))); },
       kInnermostFirst},
      {"[sentence [word]]",
       [] { return topograph(blocks(sequence({within("sentence", sequence({Obj("word")}))}))); },
       kOutsideIn},
      {"[sentence OVERLAP [word pos=verb]]: the sentence may reach outside the substrate",
       [] {
         // The same query as the nested one above except for the relation, so the change of
         // strategy comes from OVERLAP alone.
         return topograph(blocks(
             sequence({within("sentence", sequence({word("verb")})).in("monads", kOverlap)})));
       },
       kOutsideIn},
      {"[word pos=verb]*", [] { return topograph(blocks(sequence({Elem(word("verb")).star()}))); },
       kOutsideIn},
      {"[word pos=verb] NOTEXIST [word pos=noun]",
       [] {
         // The noun is wanted absent. Having fetched some nouns says nothing about where the query
         // can match, even though the block is constrained just like the noun in the pair above.
         return topograph(blocks(sequence({word("verb"), word("noun").notExist()})));
       },
       kOutsideIn},
      {"[word pos=verb] [gap] [word pos=noun]",
       [] {
         // A gap between two constrained blocks leaves the strategy alone. The next two cases
         // change one thing each, first inner blocks in the gap and then no block after it, and
         // either change is enough for outside in.
         return topograph(blocks(sequence({word("verb"), Gap(), word("noun")})));
       },
       kInnermostFirst},
      {"[word pos=verb] [gap [word pos=noun]] [word pos=noun]",
       [] {
         return topograph(blocks(sequence(
             {word("verb"), Gap().inner(blocks(sequence({word("noun")}))), word("noun")})));
       },
       kOutsideIn},
      {"[word pos=verb] [gap]: no positive block after the gap",
       [] {
         return topograph(blocks(sequence({word("verb"), Gap()})));
       },
       kOutsideIn},
      {"[word pos=verb] .. [word pos=noun]",
       [] {
         return topograph(blocks(sequence({word("verb"), Pow(), word("noun")})));
       },
       kInnermostFirst},
      {"([word pos=verb] OR [word pos=noun]) [word pos=adverb]",
       [] {
         return topograph(blocks(
             sequence({Elem(alternatives({sequence({word("verb")}), sequence({word("noun")})})),
                       word("adverb")})));
       },
       kInnermostFirst},
      {"[word AS w pos=verb] [word pos = w.pos]",
       [] {
         // The second block compares with the object bound to w, which is known only during
         // matching, so the comparison cannot become a fixed SQL condition. A constraint is
         // present, but it does not narrow the fetch.
         return topograph(blocks(
             sequence({word("verb").ref("w"),
                       Obj("word").where(where(compareReference("pos", kEqual, "w", "pos")))})));
       },
       kOutsideIn},
      {"UNORDEREDGROUP [word pos=verb] [sentence kind=1]",
       [] {
         return topograph(group({word("verb"), sentenceOfKind(1)}));
       },
       kInnermostFirst},
      {"UNORDEREDGROUP [word pos=verb] [sentence]",
       [] {
         // Differs from the case before only in the missing constraint on the sentence. The
         // constrained word does not make up for it, since the sentence stands beside the word and
         // not around it.
         return topograph(group({word("verb"), Obj("sentence")}));
       },
       kOutsideIn},
  };
  for (const StrategyCase& c : cases) {
    std::unique_ptr<Topograph> tree(c.tree());
    // The strategy is read from the run, so it is the one chosen for a real retrieval. A failed
    // run ends the test, because its strategy would say nothing about the case.
    QueryRun run = runQuery(env, *tree);
    ASSERT_EQ(run.failure, "") << c.query;
    EXPECT_EQ(run.strategy, c.strategy) << c.query;
  }
}

// A string is made of the context's string, the type with its constraints, the relation after
// #MSRC# and the feature names after #FEAT#. The context is the enclosing block outside in and the
// inner block innermost first, so the two strategies build the chain in opposite directions.
TEST_F(Strategy, PreQueryStringsNameTheContextTheConstraintsTheRelationAndTheFeatures) {
  std::unique_ptr<Topograph> tree(topograph(blocks(
      sequence({sentenceOfKind(1).inner(blocks(sequence({word("verb").get({"surface"})})))}))));
  ASSERT_EQ(runQuery(env, *tree).failure, "");
  ObjectBlock& sentence = *firstBlock(*tree);
  ObjectBlock& verb = *blockOf(sentence.getInnerBlocks()->getBlockString()->getSequence());
  EXPECT_EQ(sentence.getPrequeryConstraints(), "OS.stf_kind = 1");
  EXPECT_EQ(verb.getPrequeryConstraints(), "OS.stf_pos = 2");

  // Recomputing on a tree that was already run replaces its strings, so neither half of the test
  // depends on the strategy the run had chosen. The relation is PO here and OL in the other half.
  tree->calculatePrequeryString(&db, kOutsideIn);
  const std::string outer = "sentence,OS.stf_kind = 1#MSRC#PO(monads,Su)#FEAT#,kind";
  EXPECT_EQ(sentence.getPrequeryString(), outer);
  // The word's string continues the sentence's. Its features are pos, read by the constraint, and
  // then surface, asked for by GET.
  EXPECT_EQ(verb.getPrequeryString(),
            outer + ";word,OS.stf_pos = 2#MSRC#PO(monads,Su)#FEAT#,pos,surface");

  tree->calculatePrequeryString(&db, kInnermostFirst);
  // Now the word comes first and the sentence continues its string. The word's context is empty,
  // which leaves a semicolon at the front; the outermost sentence above starts without one.
  const std::string innermost = ";word,OS.stf_pos = 2#MSRC#OL(monads,Su)#FEAT#,pos,surface";
  EXPECT_EQ(verb.getPrequeryString(), innermost);
  EXPECT_EQ(sentence.getPrequeryString(),
            innermost + ";sentence,OS.stf_kind = 1#MSRC#OL(monads,Su)#FEAT#,kind");

  // Both calls above succeed, so 2 is neither strategy. Such a value must end in an exception, not
  // in strings built for some other strategy.
  EXPECT_THROW(tree->calculatePrequeryString(&db, static_cast<eAggregateStrategy>(2)),
               StratosException);
}

TEST_F(Strategy, EachDistinctPreQueryStringIsFetchedOnceAndNothingWhileMatching) {
  struct FetchCase {
    const char* query;
    std::function<Topograph*()> tree;
    std::string fetched;
    // The result as text: round brackets around each match, inner matches in braces, and the word
    // failed when there is none.
    std::string sheaf;
  };
  const std::vector<FetchCase> cases = {
      {"[sentence kind=1 [word pos=verb]]: the words first, the sentences around them",
       [] {
         // The verbs are 2, 6 and 8. Sentence 101 has kind 1 and holds 6 and 8, so word 2 is
         // fetched but drops out with its own sentence.
         return topograph(
             blocks(sequence({sentenceOfKind(1).inner(blocks(sequence({word("verb")})))})));
       },
       "word(overlap) sentence(overlap) ", "(101{(6) (8)})"},
      {"[sentence kind=1 [word frequency > 1000]]: no word, so no fetch of sentences",
       [] {
         // A sentence cannot match without its inner word, so once the word fetch comes back empty
         // the second fetch is saved and the log stops after one name.
         return topograph(blocks(sequence({sentenceOfKind(1).inner(blocks(
             sequence({Obj("word").where(where(compare("frequency", kGreaterThan, 1000)))})))})));
       },
       "word(overlap) ", "failed"},
      {"[word pos=verb] OR [word pos=verb]: one fetch for both",
       [] {
         // Sharing the fetch does not merge the matches: each verb appears twice, once for each
         // alternative.
         return topograph(
             blocks(alternatives({sequence({word("verb")}), sequence({word("verb")})})));
       },
       "word(overlap) ", "(2) (2) (6) (6) (8) (8)"},
      {"[word pos=verb] [word pos=noun]: blocks that differ only in their constraints are "
       "fetched together",
       [] {
         // Each block picks its own objects from the joint set. Verb 2 is followed by noun 3 and
         // verb 6 by noun 7; verb 8 has no noun right after it.
         return topograph(blocks(sequence({word("verb"), word("noun")})));
       },
       "word(overlap) ", "(2 3) (6 7)"},
      {"[word pos=adverb] NOTEXIST [word pos=verb]: outside in, together",
       [] {
         return topograph(blocks(sequence({word("adverb"), word("verb").notExist()})));
       },
       "word ", "(9)"},
      {"[word] [word]: one fetch, outside in",
       [] {
         return topograph(blocks(sequence({Obj("word"), Obj("word")})));
       },
       "word ", "(1 2) (2 3) (3 4) (4 5) (5 6) (6 7) (7 8) (8 9) (9 10)"},
      {"[sentence [word] NOTEXIST [word pos=verb]]: outside in, each block in its context",
       [] {
         // NOTEXIST looks to the end of the sentence, not just at the next word. In sentence 101
         // word 6 is followed by noun 7 but still fails because of verb 8, which leaves 8, 9 and
         // 10. Word 5 passes although verb 6 comes next, because 6 belongs to the other sentence.
         return topograph(blocks(
             sequence({within("sentence", sequence({Obj("word"), word("verb").notExist()}))})));
       },
       "sentence word word ", "(100{(2) (3) (4) (5)}) (101{(8) (9) (10)})"},
  };
  for (const FetchCase& c : cases) {
    // Without this the names from earlier cases would stand in front. The query runs inside
    // textOf, so the log may be compared only after that call.
    db.fetched.clear();
    EXPECT_EQ(textOf(c.tree()), c.sheaf) << c.query;
    EXPECT_EQ(db.fetched, c.fetched) << c.query;
  }
}

// Compares the SQL conditions handed to the database and, through the length of the vector, checks
// that there was a single fetch.
TEST_F(Strategy, SiblingsFetchedTogetherAskForTheirConstraintsAsSimplyAsTheyAllow) {
  struct Case {
    std::string query;
    std::function<Topograph*()> tree;
    std::vector<std::string> constraints;
  };
  const std::vector<Case> cases = {
      {"[word pos=verb] [word pos=noun] [word pos=verb]",
       [] {
         // Equalities on one column become one IN list: 2, 1 and 2 again give (1,2), sorted and
         // without the repeat.
         return topograph(blocks(sequence({word("verb"), word("noun"), word("verb")})));
       },
       {"OS.stf_pos IN (1,2)"}},
      {"[word pos=verb] [word pos<>noun]",
       [] {
         // <> does not fit an IN list, so the parts are bracketed and joined with OR. The <> part
         // comes first though its block is second, which agrees with sorting the texts, as <
         // precedes = in ASCII. An adverb, pos 3, passes this condition although the first block
         // rejects it.
         return topograph(blocks(sequence(
             {word("verb"), Obj("word").where(where(compareConstant("pos", kNotEqual, "noun")))})));
       },
       {"(OS.stf_pos <> 1) OR (OS.stf_pos = 2)"}},
  };
  for (const Case& c : cases) {
    db.constraints.clear();
    std::unique_ptr<Topograph> tree(c.tree());
    ASSERT_EQ(runQuery(env, *tree).failure, "") << c.query;
    EXPECT_EQ(db.constraints, c.constraints) << c.query;
  }
}

TEST_F(Strategy, BlocksWithTheSamePreQueryStringShareTheFetchedObjects) {
  std::unique_ptr<Topograph> tree(
      topograph(blocks(alternatives({sequence({word("verb")}), sequence({word("verb")})}))));
  ASSERT_EQ(runQuery(env, *tree).failure, "");
  ObjectBlock* first = firstBlock(*tree);
  ObjectBlock* second =
      blockOf(tree->getBlocks()->getBlockString()->getAlternative()->getSequence());
  EXPECT_EQ(first->getPrequeryString(), second->getPrequeryString());
  // This has to hold first: with one and the same Inst, the comparison of the data below would be
  // trivially true.
  ASSERT_NE(first->getInst(), second->getInst());
  EXPECT_EQ(first->getInst()->getData(), second->getInst()->getData());
  // The mark sits on the data that both blocks use, so checking it through the first block covers
  // the second.
  EXPECT_TRUE(first->getInst()->getData()->getKeepAlive());
}

// A block whose objects its own constraints fetched, when these select exactly what
// the evaluation would, is not tested again and its fetch reads only the values its
// GET reads; a block given a superset (siblings fetched together, or blocks that
// share a pre-query string but whose constraints are not all SQL's) still tests
// its own; and a block never takes over objects that lack values it reads.
TEST_F(Strategy, OnlyObjectsFetchedByExactlyTheBlocksOwnConstraintsAreNotTestedAgain) {
  struct Case {
    const char* query;
    std::function<Topograph*()> tree;
    std::string sheaf;
    // For each object block directly in the query: whether the fetch applied its
    // constraints, and how many values its objects carry.
    std::string blocks;
  };
  // SQL can apply only the part on pos; the pattern on surface is left to the evaluation. One case
  // captures this by reference, so the cases must run before the test returns.
  const auto surfaceLike = [](const std::string& pattern) {
    return Obj("word").where(anyOf({allOf({factor(compareConstant("pos", kEqual, "verb")),
                                           factor(compare("surface", kTilde, pattern))})}));
  };
  // [word pos=verb] expects 0 values, since nothing reads pos again once SQL has tested it. The
  // verb and noun pair expects 1 for each block, because pos must be tested once more on the joint
  // set.
  const std::vector<Case> cases = {
      {"[word pos=verb]", [] { return topograph(blocks(sequence({word("verb")}))); },
       "(2) (6) (8)", "applied/0 "},
      {"[word pos=verb GET frequency]",
       [] { return topograph(blocks(sequence({word("verb").get({"frequency"})}))); },
       "(2) (6) (8)", "applied/2 "},
      {"[word pos IN (noun, verb) AND (frequency < 30 OR frequency >= 80)]",
       [] {
         // A list of constants and a nested OR can both go into SQL, so the fetch settles the
         // whole condition and no value has to be read.
         return topograph(blocks(sequence({Obj("word").where(
             anyOf({allOf({factor(inConstants("pos", {"noun", "verb"})),
                           bracket(anyOf({allOf({factor(compare("frequency", kLessThan, 30))}),
                                          allOf({factor(compare("frequency",
                                                                kGreaterThanOrEqual, 80))})}))})}))})));
       },
       "(1) (2) (8) (10)", "applied/0 "},
      {"[word pos=verb] [word pos=noun]: one fetch for both",
       [] { return topograph(blocks(sequence({word("verb"), word("noun")}))); }, "(2 3) (6 7)",
       "tested/1 tested/1 "},
      {"[word pos=verb GET surface] OR [word pos=verb AND surface ~ \"6\"]: one fetch, SQL "
       "applies only the first's",
       [&] {
         // The fetch brings verbs 2, 6 and 8. That is exactly what the first alternative wants,
         // while the second must still try the pattern on each and keeps only 6, so 6 appears
         // twice in the result.
         return topograph(blocks(alternatives(
             {sequence({word("verb").get({"surface"})}), sequence({surfaceLike("6")})})));
       },
       "(2) (6) (6) (8)", "applied/2 tested/2 "},
      {"[phrase kind=1] OR [phrase AS p kind=1 [word]]: the second reads the object's values",
       [] {
         // Equal constraints but different needs: the first block reads no value and the second
         // reads one. The second therefore cannot take over the first's objects and has data of
         // its own. Phrase 201 does not cover word 8, so its inner words go from 7 to 9.
         const auto kindOne = [] { return Obj("phrase").where(where(compare("kind", kEqual, 1))); };
         return topograph(blocks(alternatives(
             {sequence({kindOne()}),
              sequence({kindOne().ref("p").inner(blocks(sequence({Obj("word")})))})})));
       },
       "(201) (201{(6) (7) (9) (10)})", "applied/0 applied/1 "},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Topograph> tree(c.tree());
    QueryRun run = runQuery(env, *tree);
    ASSERT_EQ(run.failure, "") << c.query;
    EXPECT_EQ(sheafText(run.sheaf()), c.sheaf) << c.query;
    std::string found;
    // Alternatives outside and elements inside give the entries in the order of the query text.
    // Inner blocks are not visited, so the phrase case has two entries although it also contains a
    // word block.
    for (BlockString* alternative = tree->getBlocks()->getBlockString(); alternative != nullptr;
         alternative = alternative->getAlternative()) {
      for (BlockString2* element = alternative->getSequence(); element != nullptr;
           element = element->getRest()) {
        const Block* content = element->getElement()->getBlockString0()->getBlock();
        ObjectBlock* block = content != nullptr ? content->getObjectBlock() : nullptr;
        if (block == nullptr) {
          continue;  // the power block between two blocks
        }
        found += std::string(block->fetchAppliedConstraints() ? "applied/" : "tested/") +
                 std::to_string(block->getInst()->getData()->getFeatureNames().size()) + " ";
      }
    }
    EXPECT_EQ(found, c.blocks) << c.query;
  }
}

TEST_F(Strategy, TheResultHoldsACopyOfEveryObjectBlockAndAProxyForEveryGap) {
  std::unique_ptr<Topograph> tree(topograph(
      blocks(sequence({within("sentence", sequence({Obj("word").mark("first"), word("verb")})),
                       Gap(true).mark("between").retrieve(kRetrieve), Obj("phrase")}))));
  QueryRun run = runQuery(env, *tree);
  ASSERT_EQ(run.failure, "");
  // The vector lists a block before its inner blocks and then its next sibling. The written gap
  // appears with the type name pow_m and its mark, and kRetrieve shows as 1, the value the other
  // blocks have by default. No proxy stands between the two words, where no gap was written.
  std::string copies;
  for (const ObjectBlockBase* copy : *run.sheaf().getOBBVec()) {
    copies += copy->getObjectTypeName() + "/" + copy->getMark() + "/" +
              std::to_string(copy->getRetrieval()) + " ";
  }
  EXPECT_EQ(copies, "sentence//1 word/first/1 word//1 pow_m/between/1 phrase//1 ");
  // Compares pointers: the block refers to the very copy held in the result, not to an equal one.
  EXPECT_EQ(firstBlock(*tree)->getResultCopy(), run.sheaf().getOBBVec()->front());
}

// A block with the same pre-query string as a block that was fetched together with
// its siblings gets that wider set, and must still test its own constraints.
// Words 11 verb, 12 noun, 13 noun, 14 verb, 15 noun at monads 1 to 5; sentences 21
// over 1-2 and 22 over 3-5.
typedef RetrievalDatabase SharedFetch;

TEST_F(SharedFetch, ABlockGivenTheFetchOfSiblingsFetchedTogetherTestsItsOwnConstraints) {
  // One letter per word in monad order. n is stored as pos 1 and v as pos 2, the numbers seen in
  // the SQL conditions above.
  const char* parts = "vnnvn";
  for (int32_t i = 0; i < 5; ++i) {
    ASSERT_TRUE(schema.addWord(db, 11 + i, 1 + i, parts[i] == 'n' ? 1 : 2, "", 0))
        << db.errorMessage();
  }
  ASSERT_TRUE(schema.addSentence(db, 21, 1, 2, 0) && schema.addSentence(db, 22, 3, 5, 0))
      << db.errorMessage();
  struct Case {
    const char* query;
    std::function<Topograph*()> tree;
    std::string sheaf;
  };
  const std::vector<Case> cases = {
      {"[word pos=verb] [word pos=noun] [sentence [word pos=verb]]",
       [] {
         // Sentence 22 follows noun 12 and holds words 13, 14 and 15. If its inner block skipped
         // its own test, nouns 13 and 15 would be listed beside verb 14.
         return topograph(blocks(sequence(
             {word("verb"), word("noun"), within("sentence", sequence({word("verb")}))})));
       },
       "(11 12 22{(14)})"},
      {"[sentence [word pos=verb] OR [word pos=noun]] [word pos=verb]",
       [] {
         // Sentence 21 is followed by noun 13 and sentence 22 by nothing, so no verb comes next
         // and the query fails. If the last block accepted the wider fetch untested, 13 would
         // match after 21.
         return topograph(blocks(sequence(
             {Obj("sentence").inner(blocks(alternatives(
                  {sequence({word("verb")}), sequence({word("noun")})}))),
              word("verb")})));
       },
       "failed"},
      {"[sentence [word pos=verb] [word pos=noun]] .. [word pos=verb]",
       [] {
         // Both sentences hold a verb and then a noun, 11 12 and 14 15, but no word is left after
         // 22. After 21 come 13, 14 and 15, and only verb 14 may take the last place.
         return topograph(blocks(sequence({within("sentence", sequence({word("verb"), word("noun")})),
                                           Pow{}, word("verb")})));
       },
       "(21{(11 12)} 14)"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Topograph> tree(c.tree());
    QueryRun run = runQuery(env, *tree);
    ASSERT_EQ(run.failure, "") << c.query;
    EXPECT_EQ(sheafText(run.sheaf()), c.sheaf) << c.query;
  }
}
