// Test helpers for the topographic retrieval: a driver that runs a code-built query
// tree as the topographic SELECT statement will (weed, symbol, type, monads, the
// aggregate strategy and fetch, the copies for the result, the retrieval, the
// result), a compact text of a sheaf, and a small database of words, phrases,
// clauses and sentences built through the storage layer.
//
// The sheaf text: "failed", or the straws in order, each in parentheses, its matched
// objects separated by blanks: an object as its id_d, a retrieved gap as
// "gap<first>-<last>", an empty match as "empty@<monad>"; a matched object with an
// inner sheaf is followed by that sheaf's text in braces.
#ifndef RETRIEVAL_TESTING_H_
#define RETRIEVAL_TESTING_H_

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "query_testing.h"
#include "query_tree_builder.h"
#include "stratos/query/sift_R.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/stratadb.h"

// A hook that lets every query start, run to its end and show its result: with it
// the retrieval takes the ways it takes when a hook watches.
class PassingHook : public SiftHook {
 public:
  bool mayStart(bool&) override { return true; }
  void queryEnded(bool) override {}
  bool mayContinue(StrawList&) override { return true; }
  bool mayShowResult() override { return true; }
  void clean() override {}
};

// What a run of a query tree gave.
struct QueryRun {
  // Empty, or the stage that failed and the error text.
  std::string failure;
  eAggregateStrategy strategy = kOutsideIn;
  std::unique_ptr<SiftResult> result;

  const Sheaf& sheaf() const { return *result->getSheaf(); }
};

// Runs tree against env's database with the IN set in and WITH MAX RANGE max_range.
inline QueryRun runQuery(SiftExecEnv& env, Topograph& tree,
                         const SetOfMonads& in = SetOfMonads(1, MAX_MONAD),
                         monad_m max_range = MAX_MONAD) {
  QueryRun run;
  env.clean();
  env.m_pError->clearError();
  bool ok = true;
  tree.weed(&env, ok);
  if (!ok) {
    run.failure = "weed failed:\n" + env.m_pError->getError();
    return run;
  }
  if (!tree.symbol(&env, ok) || !ok) {
    run.failure = "symbol failed:\n" + env.m_pError->getError();
    return run;
  }
  if (!tree.type(&env, kMultipleRangeObjects, ok) || !ok) {
    run.failure = "type failed:\n" + env.m_pError->getError();
    return run;
  }
  // The monads stage: a query whose top-level blocks all relate their own monads
  // is confined to the database's monads.
  if (!env.updateAll_m_1()) {
    run.failure = "monads failed:\n" + env.m_pDB->errorMessage();
    return run;
  }
  SetOfMonads substrate = in;
  std::set<std::string> names;
  tree.monads(names);
  if (env.m_all_m_1.isEmpty()) {
    substrate.clear();
  } else if (names.empty() || (names.size() == 1 && *names.begin() == "monads")) {
    substrate = SetOfMonads::intersect(substrate, env.m_all_m_1);
  }
  if (substrate.isEmpty()) {
    env.setOBBVec(nullptr);
    run.result.reset(new SiftResult(new Sheaf(true), &env));
    return run;
  }
  Sheaf* sheaf = R_query(&env, &tree, substrate, max_range, &run.strategy);
  if (sheaf == nullptr) {
    run.failure = "exec failed:\n" + env.m_pDB->errorMessage();
    return run;
  }
  run.result.reset(new SiftResult(sheaf, &env));
  return run;
}

// [word pos = <pos>]
inline qtb::Obj word(const std::string& pos) {
  return qtb::Obj("word").where(qtb::where(qtb::compareConstant("pos", kEqual, pos)));
}

// [<type> <inner>]
inline qtb::Obj within(const std::string& type, BlockString2* inner) {
  return qtb::Obj(type).inner(qtb::blocks(inner));
}

inline std::string sheafText(const Sheaf& sheaf);

inline std::string matchedObjectText(const MatchedObject& mo) {
  std::string text;
  if (mo.getCode() >= 0) {
    text = std::to_string(mo.getID_D());
  } else if (mo.getCode() == kMOEmpty) {
    text = "empty@" + std::to_string(mo.getFirst());
  } else {
    text = "gap" + std::to_string(mo.getFirst()) + "-" + std::to_string(mo.getLast());
  }
  if (mo.getSheaf() != nullptr) {
    text += "{" + sheafText(*mo.getSheaf()) + "}";
  }
  return text;
}

inline std::string sheafText(const Sheaf& sheaf) {
  if (sheaf.isFail()) {
    return "failed";
  }
  std::string text;
  for (LListConstIterator<Straw> straws = sheaf.const_iterator(); straws.hasNext();) {
    text += text.empty() ? "(" : " (";
    bool first = true;
    for (LListConstIterator<MatchedObject> mos = straws.next()->const_iterator(); mos.hasNext();) {
      text += (first ? "" : " ") + matchedObjectText(*mos.next());
      first = false;
    }
    text += ")";
  }
  return text;
}

// The schema of the retrieval tests: the enumeration part_of_speech (noun 1, verb 2
// default, adverb 3); word (single range) with pos, surface (string) and frequency
// (integer); phrase (multiple range) with kind (integer); clause (multiple range)
// with span (set of monads); sentence (single range) with kind (integer).
struct RetrievalSchema {
  id_d pos = 0;
  id_d word = 0;
  id_d phrase = 0;
  id_d clause = 0;
  id_d sentence = 0;

  // False with the database's text in error when a step failed.
  bool create(StrataDB& db, std::string& error) {
    bool ok = db.createEnum("part_of_speech", pos);
    for (const EnumConstInfo& constant :
         {EnumConstInfo("noun", 1, false), EnumConstInfo("verb", 2, true),
          EnumConstInfo("adverb", 3, false)}) {
      ok = ok && db.CreateEnumConst(pos, "part_of_speech", constant);
    }
    ok =
        ok &&
        db.createObjectType("word",
                            {FeatureInfo("pos", "", pos | kFeatureKindEnum, "2"),
                             FeatureInfo("surface", "", kFeatureKindString, ""),
                             FeatureInfo("frequency", "", kFeatureKindInteger, "0")},
                            kSingleRangeObjects, kNonUniqueMonads, word) &&
        db.createObjectType("phrase", {FeatureInfo("kind", "", kFeatureKindInteger, "0")},
                            kMultipleRangeObjects, kNonUniqueMonads, phrase) &&
        db.createObjectType("clause", {FeatureInfo("span", "", kFeatureKindSetOfMonads, " { 1 } ")},
                            kMultipleRangeObjects, kNonUniqueMonads, clause) &&
        db.createObjectType("sentence", {FeatureInfo("kind", "", kFeatureKindInteger, "0")},
                            kSingleRangeObjects, kNonUniqueMonads, sentence);
    if (!ok) {
      error = db.errorMessage();
    }
    return ok;
  }

  // A word at monad with the part of speech 1 to 3.
  bool addWord(StrataDB& db, id_d id, monad_m monad, int32_t part_of_speech,
               const std::string& surface, int32_t frequency) {
    return db.createObject(
        id, "word", word, SetOfMonads(monad, monad), kSingleRangeObjects,
        {FeatureInfo("pos", "", pos | kFeatureKindEnum, std::to_string(part_of_speech)),
         FeatureInfo("surface", "", kFeatureKindString, surface),
         FeatureInfo("frequency", "", kFeatureKindInteger, std::to_string(frequency))});
  }
  bool addPhrase(StrataDB& db, id_d id, const SetOfMonads& monads, int32_t kind) {
    return db.createObject(id, "phrase", phrase, monads, kMultipleRangeObjects,
                           {FeatureInfo("kind", "", kFeatureKindInteger, std::to_string(kind))});
  }
  bool addClause(StrataDB& db, id_d id, const SetOfMonads& monads, const SetOfMonads& span) {
    return db.createObject(id, "clause", clause, monads, kMultipleRangeObjects,
                           {FeatureInfo("span", "", kFeatureKindSetOfMonads, span.toString())});
  }
  bool addSentence(StrataDB& db, id_d id, monad_m first, monad_m last, int32_t kind) {
    return db.createObject(id, "sentence", sentence, SetOfMonads(first, last), kSingleRangeObjects,
                           {FeatureInfo("kind", "", kFeatureKindInteger, std::to_string(kind))});
  }
};

// A fresh keyed database with the retrieval schema and an environment over it. DB is
// SQLite3StrataDB or a class derived from it.
template <class DB>
class RetrievalDatabaseOf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.createDatabase(path, queryTestKey())) << db.errorMessage();
    std::string error;
    ASSERT_TRUE(schema.create(db, error)) << error;
    db.clearLocalError();
  }

  // Words at monads 1, 2, ... with the parts of speech of letters ('n' noun, 'v' verb,
  // 'a' adverb); word i has id_d i, surface "w<i>" and frequency 10 * i.
  void addWords(const std::string& letters) {
    for (size_t i = 0; i < letters.size(); ++i) {
      const int32_t pos = letters[i] == 'n' ? 1 : letters[i] == 'v' ? 2 : 3;
      const id_d id = static_cast<id_d>(i + 1);
      ASSERT_TRUE(schema.addWord(db, id, id, pos, "w" + std::to_string(id), 10 * id))
          << db.errorMessage();
    }
  }

  // Ten words at monads 1 to 10 with the parts of speech "nvnnavnvan"; sentences 100
  // (1-5, kind 0) and 101 (6-10, kind 1); phrases 200 ({1, 4-5}, kind 0) and 201
  // ({6-7, 9-10}, kind 1); clauses 300 (1-10, span {2-4}) and 301 (6-10, span {7}).
  void addSmallCorpus() {
    addWords("nvnnavnvan");
    SetOfMonads phrase200(1, 1);
    phrase200.add(4, 5);
    SetOfMonads phrase201(6, 7);
    phrase201.add(9, 10);
    ASSERT_TRUE(schema.addSentence(db, 100, 1, 5, 0) && schema.addSentence(db, 101, 6, 10, 1) &&
                schema.addPhrase(db, 200, phrase200, 0) &&
                schema.addPhrase(db, 201, phrase201, 1) &&
                schema.addClause(db, 300, SetOfMonads(1, 10), SetOfMonads(2, 4)) &&
                schema.addClause(db, 301, SetOfMonads(6, 10), SetOfMonads(7, 7)))
        << db.errorMessage();
  }

  // The sheaf text of a run, or its failure.
  std::string textOf(Topograph* tree, const SetOfMonads& in = SetOfMonads(1, MAX_MONAD),
                     monad_m max_range = MAX_MONAD) {
    std::unique_ptr<Topograph> owned(tree);
    QueryRun run = runQuery(env, *owned, in, max_range);
    return run.failure.empty() ? sheafText(run.sheaf()) : run.failure;
  }

  TempFolder folder;
  const std::string path = folder.file("retrieval.db");
  DB db{"strata", queryTestKey()};
  SiftExecEnv env{&db, nullptr};
  RetrievalSchema schema;
};

typedef RetrievalDatabaseOf<SQLite3StrataDB> RetrievalDatabase;

#endif  // RETRIEVAL_TESTING_H_
