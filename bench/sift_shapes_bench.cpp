// Every common shape of topographic query, run as Sift text the way a caller runs
// it, beside a hand-written evaluation of the same query on the same file: the
// same SQL through SQLite opened directly as the library opens its own connection
// (read by one thread, without SQLite's mutex), except that the sentences are read
// by a scan of their table rather than through its index of first monads, then a
// merge in C++ that gives the same matches (checked once before timing; a
// difference stops the benchmark).
//
// The corpus: 1,000,000 single-monad words in 50,000 sentences of 10 to 30 words,
// each word with a part of speech (an enumeration) and a lemma (a string FROM SET
// WITH INDEX; 20,000 lemmas, Zipf-distributed), written once per process through
// the storage layer's bulk creation into a temporary folder. The environment
// variable INFLECTA_SHAPES_WORDS gives another number of words (4000000 for the
// growth figures), with one sentence per 20 words.
//
// The engine's side is the whole statement as a caller pays for it: the text run
// through siftExecuteString (parse, stages, retrieval), its matches counted by
// walking the sheaf as a caller does, and the statement with its result and sheaf
// deleted afterwards. The hand-written side counts the matches it finds. Times are
// the thread's CPU time, so that other work on a shared machine is not counted.
// Each iteration is one round in which both sides run once, alternating which goes
// first; "ratio_median" is the median of the rounds' ratios (engine over
// hand-written), "engine_ms" and "hand_ms" each side's median time per round.
//
// Besides the six shapes: a lemma looked up 200 times (200 statements per round,
// timed as one loop on both sides, the engine's counting of its few matches in it),
// a sheaf with a feature printed as compact JSON and compact XML against a
// hand-written printer of the same bytes, and the first query on a freshly opened
// database with the opening counted.
//
// BM_ResultPeak: the peak resident memory that [sentence [word pos=noun]] adds while
// its result is held, for the engine (the statement run, its sheaf walked and kept)
// and for the hand-written side keeping every match as a flat record of the ids and
// monads of its sentence and its noun, as the engine's result gives them.
// Each side runs in a new process of this program (started with
// INFLECTA_SHAPES_PEAK_SIDE set), which opens the database, starts its peak afresh
// and reports its peak over its resident size at that point: "engine_mb", "hand_mb"
// and "peak_ratio" (medians of three).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <new>
#include <ostream>
#include <random>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "bulk_objects.h"
#include "child_process.h"
#include "stratos/language/sift_execute.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "stratos/storage/strata_output.h"
#include "stratos/storage/strata_value.h"
#include "lemma_straws.h"
#include "prepared_statement.h"
#include "print_sink.h"
#include "raw_connection.h"
#include "temp_folder.h"
#include "thread_clock.h"

namespace {

// The number of words: 1,000,000 unless INFLECTA_SHAPES_WORDS gives another.
int32_t wordCount() {
  static const int32_t words = [] {
    const char* text = std::getenv("INFLECTA_SHAPES_WORDS");
    const long long given = text != nullptr ? std::atoll(text) : 0;
    return given >= 1000 && given <= 100000000 ? static_cast<int32_t>(given) : 1000000;
  }();
  return words;
}
// One sentence per 20 words.
int32_t sentenceCount() { return wordCount() / 20; }
constexpr int32_t kLemmas = 20000;
constexpr size_t kRareLookups = 200;
constexpr int kRounds = 11;

enum PartOfSpeech : int32_t {
  kNoun = 1,
  kVerb = 2,
  kAdjective = 3,
  kAdverb = 4,
  kPreposition = 5,
  kConjunction = 6,
  kPronoun = 7,
  kParticle = 8
};
// How often each part of speech occurs, in percent.
const int32_t kShares[] = {25, 15, 12, 8, 12, 10, 10, 8};

const char kSchema[] =
    "CREATE ENUMERATION part_of_speech = { DEFAULT noun = 1, verb = 2, adjective = 3, "
    "adverb = 4, preposition = 5, conjunction = 6, pronoun = 7, particle = 8 } GO\n"
    "CREATE OBJECT TYPE WITH SINGLE MONAD OBJECTS HAVING UNIQUE FIRST MONADS [word "
    "pos : part_of_speech; lemma : string FROM SET WITH INDEX;] GO\n"
    "CREATE OBJECT TYPE WITH SINGLE RANGE OBJECTS [sentence] GO\n";

void check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

std::string lemmaName(int32_t rank) { return "lemma" + std::to_string(rank); }

// The database, built on first use in a temporary folder that goes at exit.
class Corpus {
 public:
  static Corpus& get() {
    static Corpus corpus;
    return corpus;
  }

  std::string path;
  // Lemmas that occur, the rarest first (at least kRareLookups of them).
  std::vector<std::string> rare;

 private:
  Corpus() {
    path = m_folder.file("corpus.db");
    build();
  }

  // The features of type name as createObjects takes them.
  static std::list<FeatureInfo> storedFeatures(StrataDB& db, const std::string& name, id_d& id) {
    bool exists = false;
    eObjectRangeType range_type = kSingleMonadObjects;
    eMonadUniqueness uniqueness = kNonUniqueMonads;
    check(db.objectTypeExists(name, exists, id, range_type, uniqueness) && exists,
          "objectTypeExists " + name + ": " + db.errorMessage());
    std::list<FeatureInfo> all;
    check(db.getFeaturesForObjectType(id, all), "getFeaturesForObjectType");
    std::list<FeatureInfo> stored;
    for (const FeatureInfo& feature : all) {
      if (!feature.getIsComputed()) stored.push_back(feature);
    }
    return stored;
  }

  void build() {
    SQLite3StrataDB db("strata", "");
    check(db.createDatabase(path, ""), "createDatabase: " + db.errorMessage());
    {
      SiftExecEnv env(&db, nullptr);
      bool compiler_ok = false;
      check(siftExecuteString(&env, kSchema, compiler_ok, false, false, nullptr) && compiler_ok,
            "schema: " + env.m_pError->getError() + db.errorMessage());
    }
    id_d word = 0;
    id_d sentence = 0;
    const std::list<FeatureInfo> word_features = storedFeatures(db, "word", word);
    const std::list<FeatureInfo> sentence_features = storedFeatures(db, "sentence", sentence);

    // Zipf: rank k drawn with a weight of 1/k.
    std::vector<double> cumulative(kLemmas);
    double total = 0;
    for (int32_t k = 1; k <= kLemmas; ++k) {
      total += 1.0 / k;
      cumulative[static_cast<size_t>(k - 1)] = total;
    }
    std::mt19937 random(2026);
    std::vector<int32_t> uses(kLemmas + 1, 0);
    const size_t per_word = word_features.size();
    const int32_t word_count = wordCount();
    const int32_t sentence_count = sentenceCount();
    BulkObjects words(per_word * static_cast<size_t>(word_count));
    for (int32_t monad = 1; monad <= word_count; ++monad) {
      int32_t draw = static_cast<int32_t>(random() % 100);
      int32_t pos = 1;
      while (draw >= kShares[pos - 1]) draw -= kShares[pos++ - 1];
      const double u = total * (static_cast<double>(random()) / 4294967296.0);
      const int32_t rank = std::min<int32_t>(
          kLemmas,
          1 + static_cast<int32_t>(std::upper_bound(cumulative.begin(), cumulative.end(), u) -
                                   cumulative.begin()));
      ++uses[static_cast<size_t>(rank)];
      StrataValue* values = words.value(per_word * static_cast<size_t>(monad - 1));
      StrataValue* v = values;
      for (const FeatureInfo& feature : word_features) {
        if (feature.getName() == "pos") {
          new (v++) StrataValue(kEVEnum, pos);
        } else {
          new (v++) StrataValue(lemmaName(rank));
        }
      }
      words.add(new InstObject(monad, monad, monad, values, static_cast<int32_t>(per_word)));
    }
    check(sentence_features.empty(), "sentence has no stored features");
    BulkObjects sentences(0);
    // Sentences of 10 to 30 words, in pairs of 40.
    monad_m first = 1;
    monad_m spread = 0;
    for (int32_t k = 0; k < sentence_count; ++k) {
      spread = k % 2 == 0 ? static_cast<monad_m>(random() % 21) - 10 : -spread;
      const monad_m last = first + word_count / sentence_count - 1 + spread;
      sentences.add(new InstObject(word_count + 1 + k, first, last, nullptr, 0));
      first = last + 1;
    }
    int32_t count = 0;
    check(db.beginTransaction(), "begin");
    check(db.createObjects("word", word, word_features, words.list(), kSingleMonadObjects, count),
          "createObjects word: " + db.errorMessage());
    check(db.createObjects("sentence", sentence, sentence_features, sentences.list(),
                           kSingleRangeObjects, count),
          "createObjects sentence: " + db.errorMessage());
    check(db.commitTransaction(), "commit");

    std::vector<int32_t> ranks;
    for (int32_t k = 1; k <= kLemmas; ++k) {
      if (uses[static_cast<size_t>(k)] > 0) ranks.push_back(k);
    }
    std::stable_sort(ranks.begin(), ranks.end(), [&](int32_t a, int32_t b) {
      return uses[static_cast<size_t>(a)] < uses[static_cast<size_t>(b)];
    });
    for (size_t i = 0; i < ranks.size() && i < 2 * kRareLookups; ++i) {
      rare.push_back(lemmaName(ranks[i]));
    }
    check(rare.size() >= kRareLookups, "too few lemmas");
  }

  TempFolder m_folder;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The rounds of one comparison: each side's times and the ratios.
struct Rounds {
  std::vector<double> engine;
  std::vector<double> hand;
  std::vector<double> ratios;

  void add(double engine_seconds, double hand_seconds) {
    engine.push_back(engine_seconds);
    hand.push_back(hand_seconds);
    ratios.push_back(engine_seconds / hand_seconds);
  }
  void report(benchmark::State& state, const std::string& prefix = "") const {
    state.counters[prefix + "ratio_median"] = median(ratios);
    state.counters[prefix + "engine_ms"] = 1000 * median(engine);
    state.counters[prefix + "hand_ms"] = 1000 * median(hand);
  }
};

// ---------------------------------------------------------------------------
// Matches, as both sides give them: one list of ids per way through the sheaf,
// outer objects before inner ones; gaps and empty matches carry no id.

typedef std::vector<std::vector<id_d>> Matches;

Matches pathsOfSheaf(const Sheaf* sheaf);

Matches pathsOfObject(const MatchedObject& mo) {
  std::vector<id_d> own;
  if (!mo.isGapOrEmpty()) own.push_back(mo.getID_D());
  if (mo.getSheaf() == nullptr || !mo.getSheaf()->hasStraws()) return Matches{own};
  Matches paths = pathsOfSheaf(mo.getSheaf());
  for (std::vector<id_d>& path : paths) path.insert(path.begin(), own.begin(), own.end());
  return paths;
}

Matches pathsOfSheaf(const Sheaf* sheaf) {
  Matches all;
  for (LListConstIterator<Straw> straws = sheaf->const_iterator(); straws.hasNext();) {
    Matches paths{{}};
    for (LListConstIterator<MatchedObject> mos = straws.next()->const_iterator(); mos.hasNext();) {
      const Matches tails = pathsOfObject(*mos.next());
      Matches longer;
      for (const std::vector<id_d>& head : paths) {
        for (const std::vector<id_d>& tail : tails) {
          longer.push_back(head);
          longer.back().insert(longer.back().end(), tail.begin(), tail.end());
        }
      }
      paths.swap(longer);
    }
    all.insert(all.end(), paths.begin(), paths.end());
  }
  return all;
}

int64_t countSheaf(const Sheaf* sheaf);

int64_t countObject(const MatchedObject& mo) {
  return mo.getSheaf() == nullptr || !mo.getSheaf()->hasStraws() ? 1 : countSheaf(mo.getSheaf());
}

int64_t countSheaf(const Sheaf* sheaf) {
  int64_t count = 0;
  for (LListConstIterator<Straw> straws = sheaf->const_iterator(); straws.hasNext();) {
    int64_t ways = 1;
    for (LListConstIterator<MatchedObject> mos = straws.next()->const_iterator(); mos.hasNext();) {
      ways *= countObject(*mos.next());
    }
    count += ways;
  }
  return count;
}

void sameMatches(Matches engine, Matches hand, const std::string& what) {
  std::sort(engine.begin(), engine.end());
  std::sort(hand.begin(), hand.end());
  if (engine != hand || engine.empty()) {
    std::string first;
    for (size_t i = 0; i < std::min(engine.size(), hand.size()); ++i) {
      if (engine[i] != hand[i]) {
        first = " (first difference at " + std::to_string(i) + ": engine";
        for (id_d id : engine[i]) first += " " + std::to_string(id);
        first += ", hand-written";
        for (id_d id : hand[i]) first += " " + std::to_string(id);
        first += ")";
        break;
      }
    }
    throw std::runtime_error("the engine and the hand-written evaluation disagree on " + what +
                             ": " + std::to_string(engine.size()) + " and " +
                             std::to_string(hand.size()) + " matches" + first);
  }
}

// ---------------------------------------------------------------------------
// The engine

std::string selectOf(const std::string& query) {
  return "SELECT ALL OBJECTS WHERE " + query + " GO";
}

// Runs the statement text, counts its matches by walking the sheaf and deletes the
// statement with its result, all timed. The matches are collected, outside the time,
// when matches is not null.
int64_t runSift(SiftExecEnv& env, const std::string& text, double& seconds, Matches* matches) {
  const double start = cpuSeconds();
  bool compiler_ok = false;
  if (!siftExecuteString(&env, text, compiler_ok, false, false, nullptr) || !compiler_ok) {
    throw std::runtime_error("running " + text + " failed:\n" + env.m_pError->getError());
  }
  const Sheaf* sheaf = env.m_pStatement->getResult()->getSheaf();
  const int64_t count = countSheaf(sheaf);
  const double counted = cpuSeconds();
  if (matches != nullptr) {
    const Matches paths = pathsOfSheaf(sheaf);
    matches->insert(matches->end(), paths.begin(), paths.end());
  }
  const double collected = cpuSeconds();
  env.m_pStatement.reset();
  seconds += (counted - start) + (cpuSeconds() - collected);
  return count;
}

// Runs the statement text, counts its matches and deletes it, untimed: for loops of
// short statements timed as a whole. Reading the thread's processor clock is a system
// call here that costs as much as a tenth of a short statement; read twice around each
// of them it would be counted against the engine alone.
int64_t runCounted(SiftExecEnv& env, const std::string& text) {
  bool compiler_ok = false;
  if (!siftExecuteString(&env, text, compiler_ok, false, false, nullptr) || !compiler_ok) {
    throw std::runtime_error("running " + text + " failed:\n" + env.m_pError->getError());
  }
  const int64_t count = countSheaf(env.m_pStatement->getResult()->getSheaf());
  env.m_pStatement.reset();
  return count;
}

// ---------------------------------------------------------------------------
// The hand-written side

// An object: its id and its first and last monads (one for a word).
struct Row {
  int32_t id;
  int32_t first;
  int32_t last;
};

bool byMonad(const Row& a, const Row& b) { return a.first < b.first; }

// Rows come in the order SQLite gives them; the merge needs them in monad order.
void inMonadOrder(std::vector<Row>& rows) {
  if (!std::is_sorted(rows.begin(), rows.end(), byMonad)) {
    std::sort(rows.begin(), rows.end(), byMonad);
  }
}

// The sentences within the engine's bounds, as a careful program reads them: the
// table scanned in its stored order (the rows come in monad order, and are sorted
// only when they do not), not walked through the index of first monads.
std::vector<Row> sentenceRows(sqlite3* handle) {
  std::vector<Row> rows;
  rows.reserve(static_cast<size_t>(sentenceCount()));
  Prepared select(handle,
                  "SELECT OS.object_id_d, OS.first_monad, OS.last_monad\n"
                  "FROM sentence_objects OS NOT INDEXED\n"
                  "WHERE (first_monad<=" +
                      std::to_string(wordCount()) + " AND first_monad>=1)");
  while (select.step()) rows.push_back(Row{select.column(0), select.column(1), select.column(2)});
  inMonadOrder(rows);
  return rows;
}

// The words of the given parts of speech, with the one SELECT the engine uses,
// split by part of speech, each list in monad order.
std::vector<std::vector<Row>> wordRows(sqlite3* handle, const std::vector<PartOfSpeech>& parts) {
  std::string filter;
  if (parts.size() == 1) {
    filter = "(OS.stf_pos = " + std::to_string(parts[0]) + ")";
  } else {
    std::vector<PartOfSpeech> sorted = parts;
    std::sort(sorted.begin(), sorted.end());
    for (PartOfSpeech pos : sorted) filter += (filter.empty() ? "" : ",") + std::to_string(pos);
    filter = "(OS.stf_pos IN (" + filter + "))";
  }
  int32_t list_of[kParticle + 1] = {};
  for (size_t i = 0; i < parts.size(); ++i) list_of[parts[i]] = static_cast<int32_t>(i);
  std::vector<std::vector<Row>> lists(parts.size());
  Prepared select(handle,
                  "SELECT OS.object_id_d, OS.first_monad, OS.stf_pos\n"
                  "FROM word_objects OS\n"
                  "WHERE " +
                      filter);
  while (select.step()) {
    const int32_t monad = select.column(1);
    const int32_t pos = select.column(2);
    if (pos < 1 || pos > kParticle) continue;
    lists[static_cast<size_t>(list_of[pos])].push_back(Row{select.column(0), monad, monad});
  }
  for (std::vector<Row>& list : lists) inMonadOrder(list);
  return lists;
}

// Walks the sentences with the words of each list that lie in it: calls
// visit(sentence, spans) where spans[i] is the [begin, end) of list i in the
// sentence. Every list is in monad order.
struct Span {
  const Row* begin;
  const Row* end;
};

template <typename Visit>
void eachSentence(const std::vector<Row>& sentences,
                  const std::vector<const std::vector<Row>*>& lists, Visit visit) {
  std::vector<size_t> at(lists.size(), 0);
  std::vector<Span> spans(lists.size());
  for (const Row& sentence : sentences) {
    for (size_t i = 0; i < lists.size(); ++i) {
      const std::vector<Row>& list = *lists[i];
      while (at[i] < list.size() && list[at[i]].first < sentence.first) ++at[i];
      const size_t begin = at[i];
      while (at[i] < list.size() && list[at[i]].first <= sentence.last) ++at[i];
      spans[i] = Span{list.data() + begin, list.data() + at[i]};
    }
    visit(sentence, spans);
  }
}

// The word of span at monad, or null; moves from through the span.
const Row* wordAt(Span span, const Row*& from, int32_t monad) {
  if (from < span.begin) from = span.begin;
  while (from < span.end && from->first < monad) ++from;
  return from < span.end && from->first == monad ? from : nullptr;
}

// [sentence [word pos=A] [word pos=B]]: B right after A, both in the sentence;
// B may be one of two parts of speech.
int64_t adjacentPairs(sqlite3* handle, PartOfSpeech a, std::vector<PartOfSpeech> b,
                      Matches* matches) {
  std::vector<PartOfSpeech> parts{a};
  parts.insert(parts.end(), b.begin(), b.end());
  const std::vector<std::vector<Row>> words = wordRows(handle, parts);
  const std::vector<Row> sentences = sentenceRows(handle);
  std::vector<const std::vector<Row>*> lists;
  for (const std::vector<Row>& list : words) lists.push_back(&list);
  int64_t count = 0;
  eachSentence(sentences, lists, [&](const Row& sentence, const std::vector<Span>& spans) {
    std::vector<const Row*> from(spans.size(), nullptr);
    for (const Row* first = spans[0].begin; first != spans[0].end; ++first) {
      for (size_t i = 1; i < spans.size(); ++i) {
        const Row* second = wordAt(spans[i], from[i], first->first + 1);
        if (second == nullptr) continue;
        if (matches != nullptr) matches->push_back({sentence.id, first->id, second->id});
        ++count;
      }
    }
  });
  return count;
}

// [sentence [word pos=adjective] .. < 3 [word pos=noun]]: the noun one to three
// monads after the adjective.
int64_t nearPairs(sqlite3* handle, Matches* matches) {
  const std::vector<std::vector<Row>> words = wordRows(handle, {kAdjective, kNoun});
  const std::vector<Row> sentences = sentenceRows(handle);
  const std::vector<Row>& adjectives = words[0];
  const std::vector<Row>& nouns = words[1];
  int64_t count = 0;
  eachSentence(
      sentences, {&adjectives, &nouns}, [&](const Row& sentence, const std::vector<Span>& spans) {
        const Row* from = spans[1].begin;
        for (const Row* adjective = spans[0].begin; adjective != spans[0].end; ++adjective) {
          while (from < spans[1].end && from->first <= adjective->first) ++from;
          for (const Row* noun = from; noun < spans[1].end && noun->first <= adjective->first + 3;
               ++noun) {
            if (matches != nullptr) {
              matches->push_back({sentence.id, adjective->id, noun->id});
            }
            ++count;
          }
        }
      });
  return count;
}

// [sentence NOTEXIST [word pos=verb]]
int64_t withoutVerb(sqlite3* handle, Matches* matches) {
  const std::vector<std::vector<Row>> words = wordRows(handle, {kVerb});
  const std::vector<Row> sentences = sentenceRows(handle);
  const std::vector<Row>& verbs = words[0];
  int64_t count = 0;
  eachSentence(sentences, {&verbs}, [&](const Row& sentence, const std::vector<Span>& spans) {
    if (spans[0].begin != spans[0].end) return;
    if (matches != nullptr) matches->push_back({sentence.id});
    ++count;
  });
  return count;
}

// A match of [sentence [word pos=noun]] as a plain program holds it: what the
// engine's result gives a caller for each match, the id_d and monads of the sentence
// and of the noun (a word has one monad).
struct NounMatch {
  id_d sentence;
  monad_m sentence_first;
  monad_m sentence_last;
  id_d noun;
  monad_m noun_monad;
};

// [sentence [word pos=noun]]; the matches are also kept as flat records when held
// is not null.
int64_t nounsInSentences(sqlite3* handle, Matches* matches,
                         std::vector<NounMatch>* held = nullptr) {
  const std::vector<std::vector<Row>> words = wordRows(handle, {kNoun});
  const std::vector<Row> sentences = sentenceRows(handle);
  const std::vector<Row>& nouns = words[0];
  if (held != nullptr) held->reserve(nouns.size());  // a noun is in one sentence at most
  int64_t count = 0;
  eachSentence(sentences, {&nouns}, [&](const Row& sentence, const std::vector<Span>& spans) {
    for (const Row* noun = spans[0].begin; noun != spans[0].end; ++noun) {
      if (matches != nullptr) matches->push_back({sentence.id, noun->id});
      if (held != nullptr) {
        held->push_back(
            NounMatch{sentence.id, sentence.first, sentence.last, noun->id, noun->first});
      }
      ++count;
    }
  });
  return count;
}

// The shapes, as Sift and as the hand-written evaluation.
struct Shape {
  const char* query;
  std::function<int64_t(sqlite3*, Matches*)> hand;
};

const std::vector<Shape>& shapes() {
  static const std::vector<Shape> list = {
      {"[sentence [word pos=verb] [word pos=noun]]",
       [](sqlite3* h, Matches* m) { return adjacentPairs(h, kVerb, {kNoun}, m); }},
      {"[sentence [word pos=adjective] .. < 3 [word pos=noun]]", nearPairs},
      {"[sentence NOTEXIST [word pos=verb]]", withoutVerb},
      {"[sentence [word pos=preposition] [[word pos=noun] OR [word pos=pronoun]]]",
       [](sqlite3* h, Matches* m) {
         return adjacentPairs(h, kPreposition, {kNoun, kPronoun}, m);
       }},
      {"[sentence [word pos=noun]]",
       [](sqlite3* h, Matches* m) { return nounsInSentences(h, m); }},
  };
  return list;
}

// Both sides once each per iteration, alternating which goes first.
template <typename Engine, typename Hand>
void alternate(benchmark::State& state, Engine engine, Hand hand, Rounds& rounds) {
  bool engine_first = false;
  for (auto _ : state) {
    double engine_seconds = 0;
    double hand_seconds = 0;
    if (engine_first) engine(engine_seconds);
    hand(hand_seconds);
    if (!engine_first) engine(engine_seconds);
    rounds.add(engine_seconds, hand_seconds);
    engine_first = !engine_first;
  }
}

void BM_Shape(benchmark::State& state) {
  const Shape& shape = shapes()[static_cast<size_t>(state.range(0))];
  state.SetLabel(shape.query);
  Corpus& corpus = Corpus::get();
  SQLite3StrataDB db(corpus.path, "");
  SiftExecEnv env(&db, nullptr);
  sqlite3* handle = openRaw(corpus.path);
  const std::string text = selectOf(shape.query);
  {
    Matches engine;
    Matches hand;
    double ignored = 0;
    runSift(env, text, ignored, &engine);
    shape.hand(handle, &hand);
    sameMatches(engine, hand, shape.query);
  }
  int64_t matches = 0;
  int64_t hand_matches = 0;
  Rounds rounds;
  alternate(
      state, [&](double& seconds) { matches = runSift(env, text, seconds, nullptr); },
      [&](double& seconds) {
        const double start = cpuSeconds();
        hand_matches = shape.hand(handle, nullptr);
        seconds += cpuSeconds() - start;
      },
      rounds);
  sqlite3_close(handle);
  check(matches == hand_matches, "the counts differ on " + std::string(shape.query));
  state.counters["matches"] = static_cast<double>(matches);
  rounds.report(state);
}

// ---------------------------------------------------------------------------
// [word lemma="..."] for rare lemmas, one statement each

// The hand-written lookup of one lemma: its id in the feature's string set, then
// the words that carry that id, through statements prepared once per round.
struct LemmaLookup {
  explicit LemmaLookup(sqlite3* handle)
      : string_id(handle, "SELECT id_d FROM word_stf_lemma_set WHERE string_value = ?"),
        words(handle,
              "SELECT OS.object_id_d, OS.first_monad, OS.stf_lemma\n"
              "FROM word_objects OS\n"
              "WHERE (OS.stf_lemma = ?)") {}

  int64_t run(const std::string& lemma, Matches* matches) {
    sqlite3_reset(string_id.get());
    sqlite3_bind_text(string_id.get(), 1, lemma.data(), static_cast<int>(lemma.size()),
                      SQLITE_STATIC);
    if (!string_id.step()) return 0;
    const int32_t id = string_id.column(0);
    sqlite3_reset(words.get());
    sqlite3_bind_int(words.get(), 1, id);
    int64_t count = 0;
    while (words.step()) {
      if (matches != nullptr) matches->push_back({words.column(0)});
      ++count;
    }
    return count;
  }

  Prepared string_id;
  Prepared words;
};

std::string lemmaQuery(const std::string& lemma) {
  return selectOf("[word lemma=\"" + lemma + "\"]");
}

void BM_RareLemmas(benchmark::State& state) {
  state.SetLabel("[word lemma=\"...\"] for 200 rare lemmas");
  Corpus& corpus = Corpus::get();
  SQLite3StrataDB db(corpus.path, "");
  SiftExecEnv env(&db, nullptr);
  sqlite3* handle = openRaw(corpus.path);
  std::vector<std::string> texts;
  for (size_t i = 0; i < kRareLookups; ++i) texts.push_back(lemmaQuery(corpus.rare[i]));
  {
    Matches engine;
    Matches hand;
    double ignored = 0;
    LemmaLookup lookup(handle);
    for (size_t i = 0; i < kRareLookups; ++i) {
      runSift(env, texts[i], ignored, &engine);
      lookup.run(corpus.rare[i], &hand);
    }
    sameMatches(engine, hand, "the rare lemmas");
  }
  int64_t matches = 0;
  Rounds rounds;
  alternate(
      state,
      [&](double& seconds) {
        const double start = cpuSeconds();
        matches = 0;
        for (const std::string& text : texts) matches += runCounted(env, text);
        seconds += cpuSeconds() - start;
      },
      [&](double& seconds) {
        const double start = cpuSeconds();
        LemmaLookup lookup(handle);
        for (size_t i = 0; i < kRareLookups; ++i) lookup.run(corpus.rare[i], nullptr);
        seconds += cpuSeconds() - start;
      },
      rounds);
  sqlite3_close(handle);
  state.counters["matches"] = static_cast<double>(matches);
  rounds.report(state);
}

// ---------------------------------------------------------------------------
// The first query on a fresh connection, opening included

void BM_ColdFirstQuery(benchmark::State& state) {
  state.SetLabel("open, then [word lemma=\"...\"], a different rare lemma each round");
  Corpus& corpus = Corpus::get();
  size_t next = kRareLookups;  // lemmas the warm benchmark does not use
  const auto engine = [&](const std::string& lemma, double& seconds, Matches* matches) {
    const double start = cpuSeconds();
    std::unique_ptr<SQLite3StrataDB> db(new SQLite3StrataDB(corpus.path, ""));
    std::unique_ptr<SiftExecEnv> env(new SiftExecEnv(db.get(), nullptr));
    seconds += cpuSeconds() - start;
    runSift(*env, lemmaQuery(lemma), seconds, matches);
    env.reset();
    db.reset();
  };
  const auto hand = [&](const std::string& lemma, double& seconds, Matches* matches) {
    const double start = cpuSeconds();
    sqlite3* handle = openRaw(corpus.path);
    {
      LemmaLookup lookup(handle);
      lookup.run(lemma, matches);
    }
    seconds += cpuSeconds() - start;
    sqlite3_close(handle);
  };
  {
    Matches engine_matches;
    Matches hand_matches;
    double ignored = 0;
    const std::string& lemma = corpus.rare[next++ % corpus.rare.size()];
    engine(lemma, ignored, &engine_matches);
    hand(lemma, ignored, &hand_matches);
    sameMatches(engine_matches, hand_matches, "the first query");
  }
  Rounds rounds;
  bool engine_first = false;
  for (auto _ : state) {
    const std::string& lemma = corpus.rare[next++ % corpus.rare.size()];
    double engine_seconds = 0;
    double hand_seconds = 0;
    if (engine_first) engine(lemma, engine_seconds, nullptr);
    hand(lemma, hand_seconds, nullptr);
    if (!engine_first) engine(lemma, engine_seconds, nullptr);
    rounds.add(engine_seconds, hand_seconds);
    engine_first = !engine_first;
  }
  rounds.report(state);
}

// ---------------------------------------------------------------------------
// A sheaf with a feature printed

void readPrintRows(sqlite3* handle, LemmaRows& rows) {
  readLemmaSet(handle, rows);
  Prepared words(handle,
                 "SELECT OS.object_id_d, OS.first_monad, OS.stf_lemma\n"
                 "FROM word_objects OS\n"
                 "WHERE (OS.stf_pos = " +
                     std::to_string(kNoun) + ")");
  while (words.step()) {
    rows.words.push_back(LemmaRow{words.column(0), words.column(1), words.column(2)});
  }
  const auto byMonad = [](const LemmaRow& a, const LemmaRow& b) { return a.monad < b.monad; };
  if (!std::is_sorted(rows.words.begin(), rows.words.end(), byMonad)) {
    std::sort(rows.words.begin(), rows.words.end(), byMonad);
  }
}

// The sheaf of [word pos=noun GET lemma] as the result prints it, written by
// hand in pieces of about 64 KB.
void printByHand(const LemmaRows& rows, bool json, std::streambuf& sink) {
  std::string out;
  out.reserve(1 << 17);
  const auto flush = [&] {
    sink.sputn(out.data(), static_cast<std::streamsize>(out.size()));
    out.clear();
  };
  out += json ? "\"sheaf\":{\"straws\":[" : "<sheaf>";
  appendLemmaStraws(rows, json, out, flush);
  out += json ? "]}" : "</sheaf>";
  flush();
  sink.pubsync();
}

const char kPrintQuery[] = "[word pos=noun GET lemma]";

// The statement run and its result printed through the library's writer; the
// printing's own share in print_seconds.
void printByEngine(SiftExecEnv& env, bool json, std::streambuf& sink, double& seconds,
                   double& print_seconds) {
  const double start = cpuSeconds();
  bool compiler_ok = false;
  if (!siftExecuteString(&env, selectOf(kPrintQuery), compiler_ok, false, false, nullptr) ||
      !compiler_ok) {
    throw std::runtime_error("running the printed query failed:\n" + env.m_pError->getError());
  }
  const double printing = cpuSeconds();
  {
    std::ostream stream(&sink);
    StrataOutput out(kCSUTF8, &stream, json ? kOKCompactJSON : kOKCompactXML, 0);
    env.m_pStatement->getResult()->out(&out);
  }
  print_seconds += cpuSeconds() - printing;
  env.m_pStatement.reset();
  seconds += cpuSeconds() - start;
}

// The hand-written side: the rows read, printed and freed; the printing's own share
// in print_seconds.
void printRowsByHand(sqlite3* handle, bool json, std::streambuf& sink, double& seconds,
                     double& print_seconds) {
  const double start = cpuSeconds();
  std::unique_ptr<LemmaRows> rows(new LemmaRows);
  readPrintRows(handle, *rows);
  const double printing = cpuSeconds();
  printByHand(*rows, json, sink);
  print_seconds += cpuSeconds() - printing;
  rows.reset();
  seconds += cpuSeconds() - start;
}

// Range 0: compact JSON; 1: compact XML. "print_*" counters compare the printing
// alone (the engine's result already built, the hand-written rows already read).
void BM_PrintedSheaf(benchmark::State& state) {
  const bool json = state.range(0) == 0;
  state.SetLabel(std::string(kPrintQuery) + (json ? " as compact JSON" : " as compact XML"));
  Corpus& corpus = Corpus::get();
  SQLite3StrataDB db(corpus.path, "");
  SiftExecEnv env(&db, nullptr);
  sqlite3* handle = openRaw(corpus.path);
  int64_t bytes = 0;
  {
    std::string engine_bytes;
    std::string hand_bytes;
    PrintSink engine_sink(&engine_bytes);
    PrintSink hand_sink(&hand_bytes);
    double ignored = 0;
    printByEngine(env, json, engine_sink, ignored, ignored);
    printRowsByHand(handle, json, hand_sink, ignored, ignored);
    if (engine_bytes != hand_bytes || engine_bytes.empty()) {
      size_t at = 0;
      while (at < engine_bytes.size() && at < hand_bytes.size() &&
             engine_bytes[at] == hand_bytes[at]) {
        ++at;
      }
      const size_t from = at < 80 ? 0 : at - 80;
      throw std::runtime_error("the printed bytes differ at byte " + std::to_string(at) +
                               "\nengine: " + engine_bytes.substr(from, 160) +
                               "\nhand:   " + hand_bytes.substr(from, 160));
    }
    bytes = static_cast<int64_t>(engine_bytes.size());
  }
  Rounds rounds;
  Rounds printing;
  bool engine_first = false;
  for (auto _ : state) {
    PrintSink sink(nullptr);
    double engine_seconds = 0;
    double engine_print = 0;
    double hand_seconds = 0;
    double hand_print = 0;
    if (engine_first) printByEngine(env, json, sink, engine_seconds, engine_print);
    printRowsByHand(handle, json, sink, hand_seconds, hand_print);
    if (!engine_first) printByEngine(env, json, sink, engine_seconds, engine_print);
    rounds.add(engine_seconds, hand_seconds);
    printing.add(engine_print, hand_print);
    engine_first = !engine_first;
  }
  sqlite3_close(handle);
  state.counters["mb"] = static_cast<double>(bytes) / 1e6;
  rounds.report(state);
  printing.report(state, "print_");
}

// ---------------------------------------------------------------------------
// The peak memory of a held result

const char kPeakQuery[] = "[sentence [word pos=noun]]";
// Set in the environment of a process started to measure one side's peak: "engine"
// or "hand", and the database's path.
const char kPeakSide[] = "INFLECTA_SHAPES_PEAK_SIDE";
const char kPeakDatabase[] = "INFLECTA_SHAPES_PEAK_DATABASE";

// A line of this process's status, in bytes ("VmRSS:", "VmHWM:"); -1 when missing.
int64_t statusBytes(const char* key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key, 0) == 0) return std::stoll(line.substr(std::strlen(key))) * 1024;
  }
  return -1;
}

// The work of a measuring process: the database opened, then the peak started
// afresh, the query evaluated by side and its matches held; prints the peak over
// the resident size before the query and the number of matches.
int peakSide(const std::string& side, const std::string& path) {
  try {
    const bool engine = side == "engine";
    std::unique_ptr<SQLite3StrataDB> db;
    std::unique_ptr<SiftExecEnv> env;
    sqlite3* handle = nullptr;
    if (engine) {
      db.reset(new SQLite3StrataDB(path, ""));
      env.reset(new SiftExecEnv(db.get(), nullptr));
    } else {
      handle = openRaw(path);
    }
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts from here
    const int64_t base = statusBytes("VmRSS:");
    std::vector<NounMatch> kept;
    int64_t matches = 0;
    if (engine) {
      bool compiler_ok = false;
      check(siftExecuteString(env.get(), selectOf(kPeakQuery), compiler_ok, false, false,
                              nullptr) &&
                compiler_ok,
            "the query");
      matches = countSheaf(env->m_pStatement->getResult()->getSheaf());
    } else {
      matches = nounsInSentences(handle, nullptr, &kept);
    }
    const int64_t peak = statusBytes("VmHWM:");
    if (base < 0 || peak < 0) return 1;
    std::printf("%lld %lld\n", static_cast<long long>(peak - base),
                static_cast<long long>(matches));
    std::fflush(stdout);
    return 0;
  } catch (const std::exception&) {
    return 1;
  }
}

// The peak resident memory, in bytes, that evaluating [sentence [word pos=noun]]
// adds while its matches are held, by the engine or by hand, measured in a new
// process of this program; matches is set to their number.
int64_t resultPeak(const std::string& path, bool engine, int64_t& matches) {
  const std::string text = outputOfChild([&](int fd) {
    if (dup2(fd, STDOUT_FILENO) < 0) return false;
    setenv(kPeakSide, engine ? "engine" : "hand", 1);
    setenv(kPeakDatabase, path.c_str(), 1);
    execl("/proc/self/exe", "sift_shapes_bench", static_cast<char*>(nullptr));
    return false;
  });
  long long peak = -1;
  long long count = 0;
  check(std::sscanf(text.c_str(), "%lld %lld", &peak, &count) == 2 && peak >= 0,
        "the measuring process failed");
  matches = count;
  return peak;
}

void BM_ResultPeak(benchmark::State& state) {
  state.SetLabel(std::string(kPeakQuery) + " held: peak memory over the hand-written side's");
  const std::string path = Corpus::get().path;
  std::vector<double> engine;
  std::vector<double> hand;
  int64_t matches = 0;
  for (auto _ : state) {
    int64_t engine_matches = 0;
    int64_t hand_matches = 0;
    engine.push_back(static_cast<double>(resultPeak(path, true, engine_matches)));
    hand.push_back(static_cast<double>(resultPeak(path, false, hand_matches)));
    check(engine_matches == hand_matches && engine_matches > 0, "the peak runs' counts differ");
    matches = engine_matches;
  }
  state.counters["matches"] = static_cast<double>(matches);
  state.counters["engine_mb"] = median(engine) / (1 << 20);
  state.counters["hand_mb"] = median(hand) / (1 << 20);
  state.counters["peak_ratio"] = median(engine) / median(hand);
}

BENCHMARK(BM_Shape)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(kRounds);
BENCHMARK(BM_RareLemmas)->Unit(benchmark::kMillisecond)->Iterations(kRounds);
BENCHMARK(BM_PrintedSheaf)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(kRounds);
BENCHMARK(BM_ColdFirstQuery)->Unit(benchmark::kMillisecond)->Iterations(kRounds);
BENCHMARK(BM_ResultPeak)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// A process started by BM_ResultPeak runs only its side's measurement.
int main(int argc, char** argv) {
  const char* side = std::getenv(kPeakSide);
  const char* path = std::getenv(kPeakDatabase);
  if (side != nullptr && path != nullptr) return peakSide(side, path);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
