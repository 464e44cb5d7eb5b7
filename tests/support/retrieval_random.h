// Random corpora and random topographic queries, with a brute-force matcher that
// says what the retrieval must answer, for the randomized tests of the engine.
//
// A corpus: words, one at each monad 1..size and a few more at some monads, in
// sentences that cover the monads, and phrases of some of each sentence's monads
// (often with gaps). A pattern: one to three blocks (words, sentences, phrases, a
// NOTEXIST word or phrase, any of them with '*', FIRST or LAST where they stand
// first or last, brackets holding one sequence or an OR of two, which may begin
// with a gap or an optional gap), with gaps, optional gaps and power blocks between
// them in every order the language allows (a power block before or after a gap or
// an optional gap), a gap or optional gap at the start or the end, feature
// constraints (mostly from a few per object type, so that equal constraints meet in
// one query), and one level of words inside a sentence or phrase; sometimes an OR
// of two such sequences, sometimes an unordered group of blocks instead, sometimes
// a RANGE; a random IN set and sometimes a MAX RANGE.
//
// The matcher works on the corpus in memory with the plainest loops: a context
// tries every monad where the first element of one of its alternatives may begin
// (every monad of the universe for an optional gap, every monad between the
// substrate's ranges for a gap, every monad of the substrate otherwise, those of
// any alternative for brackets), every alternative at each, an element every
// object that starts at the monad, a power block every monad from its lower to its
// upper limit where the element after it may begin, in the same sense. It follows
// the rules of the retrieval: an implicit optional gap between the blocks of a
// context that can have gaps (the top level, a phrase), NOTEXIST searching the whole
// context when it stands first (first in an alternative of an OR too) and from its
// start monad otherwise, FIRST and LAST against the context's substrate, only
// retrieved matches kept in each straw, RANGE counting the straws kept, an
// unordered group giving each member's objects as they are, and a context with no
// match at any start monad failed (a group with a member that matches nowhere).
// Its answer is written in the form of sheafText (retrieval_testing.h).
#ifndef RETRIEVAL_RANDOM_H_
#define RETRIEVAL_RANDOM_H_

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "query_tree_builder.h"
#include "retrieval_testing.h"

namespace rr {

// How many random corpora a test tries: INFLECTA_RANDOM_CORPORA, else 25.
inline int32_t corporaToTry() {
  const char* text = std::getenv("INFLECTA_RANDOM_CORPORA");
  return text != nullptr ? std::max(1, std::atoi(text)) : 25;
}

// The seed of a randomized test: INFLECTA_RANDOM_SEED, else the test's own.
inline uint32_t seedToUse(uint32_t own) {
  const char* text = std::getenv("INFLECTA_RANDOM_SEED");
  return text != nullptr ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : own;
}

// Prints, when the test ends however it ends, its seed and the number of corpora it
// ran, as the settings that run it again.
class RunReport {
 public:
  explicit RunReport(uint32_t seed) : m_seed(seed) {}
  ~RunReport() {
    std::cout << "random corpora: seed " << m_seed << ", " << corpora
              << " corpora run (INFLECTA_RANDOM_SEED=" << m_seed
              << " INFLECTA_RANDOM_CORPORA=" << corpora << " runs them again)" << std::endl;
  }
  RunReport(const RunReport&) = delete;
  RunReport& operator=(const RunReport&) = delete;

  int32_t corpora = 0;

 private:
  uint32_t m_seed;
};

enum Type { kWord, kPhrase, kSentence };

inline const char* typeName(Type type) {
  return type == kWord ? "word" : type == kPhrase ? "phrase" : "sentence";
}

// One object of the corpus: its monads and its integer features by name (the part
// of speech as its value).
struct Object {
  id_d id;
  SetOfMonads monads;
  std::map<std::string, int32_t> features;
};

struct Corpus {
  monad_m size = 0;
  std::map<Type, std::vector<Object>> objects;  // ordered by first monad, then id_d

  // Writes the corpus through the storage layer; false with the text in error.
  bool store(StrataDB& db, RetrievalSchema& schema, std::string& error) const {
    bool ok = db.beginTransaction();
    for (const Object& word : objects.at(kWord)) {
      ok = ok && schema.addWord(db, word.id, word.monads.first(), word.features.at("pos"),
                                "w" + std::to_string(word.id), word.features.at("frequency"));
    }
    for (const Object& phrase : objects.at(kPhrase)) {
      ok = ok && schema.addPhrase(db, phrase.id, phrase.monads, phrase.features.at("kind"));
    }
    for (const Object& sentence : objects.at(kSentence)) {
      ok = ok && schema.addSentence(db, sentence.id, sentence.monads.first(),
                                    sentence.monads.last(), sentence.features.at("kind"));
    }
    ok = ok && db.commitTransaction();
    if (!ok) {
      error = db.errorMessage();
    }
    return ok;
  }
};

// A fresh keyed database in a folder of its own, for a corpus, with an environment
// over it.
struct CorpusDatabase {
  // Creates the database and writes the corpus; empty on success, else what failed.
  std::string store(const Corpus& corpus) {
    if (!db.createDatabase(folder.file("random.db"), queryTestKey())) return db.errorMessage();
    std::string error;
    if (!schema.create(db, error) || !corpus.store(db, schema, error)) return error;
    return "";
  }

  TempFolder folder;
  SQLite3StrataDB db{"strata", queryTestKey()};
  RetrievalSchema schema;
  SiftExecEnv env{&db, nullptr};
};

inline Corpus randomCorpus(std::mt19937& random) {
  auto below = [&](int32_t n) { return static_cast<int32_t>(random() % static_cast<uint32_t>(n)); };
  Corpus corpus;
  corpus.size = 12 + below(19);
  std::vector<Object>& words = corpus.objects[kWord];
  std::vector<Object>& phrases = corpus.objects[kPhrase];
  std::vector<Object>& sentences = corpus.objects[kSentence];
  id_d extra = 500;
  for (monad_m monad = 1; monad <= corpus.size; ++monad) {
    const int32_t count = below(7) == 0 ? 2 : 1;
    for (int32_t i = 0; i < count; ++i) {
      words.push_back(Object{i == 0 ? monad : extra++,
                             SetOfMonads(monad, monad),
                             {{"pos", 1 + below(3)}, {"frequency", below(5)}}});
    }
  }
  id_d phrase_id = 2000;
  for (monad_m first = 1; first <= corpus.size;) {
    const monad_m last = std::min<monad_m>(corpus.size, first + 1 + below(5));
    sentences.push_back(Object{static_cast<id_d>(1000 + sentences.size()),
                               SetOfMonads(first, last),
                               {{"kind", below(3)}}});
    if (below(5) < 3) {
      SetOfMonads monads;
      for (monad_m monad = first; monad <= last; ++monad) {
        if (below(3) != 0) {
          monads.add(monad);
        }
      }
      if (!monads.isEmpty()) {
        phrases.push_back(Object{phrase_id++, monads, {{"kind", below(3)}}});
      }
    }
    first = last + 1;
  }
  std::sort(words.begin(), words.end(), [](const Object& a, const Object& b) {
    return a.monads.first() != b.monads.first() ? a.monads.first() < b.monads.first() : a.id < b.id;
  });
  return corpus;
}

// ---------------------------------------------------------------------------
// Patterns

// feature op value, or feature IN (values) with op kIn.
struct Comparison {
  std::string feature;
  eComparisonOp op;
  std::vector<int32_t> values;
};

struct Factor {
  bool negated;
  Comparison comparison;
};

// An OR of ANDs; empty for no constraints.
typedef std::vector<std::vector<Factor>> Constraint;

struct Element;

// What blocks hold: an OR of sequences (one sequence without OR), or an unordered
// group of object blocks, and perhaps a RANGE.
struct Context {
  std::vector<std::vector<Element>> alternatives;
  std::vector<Element> group;  // not empty for a group
  bool ranged = false;
  int32_t range_start = 0;
  int32_t range_end = 0;

  bool isEmpty() const { return alternatives.empty() && group.empty(); }
};

struct Element {
  enum Kind { kObject, kNotExist, kGap, kOptGap, kPower, kBracket } kind = kObject;
  Type type = kWord;
  Constraint where;
  eRetrieval retrieval = kRetrieve;
  eFirstLast first_last = kNoFirstLast;
  Context inner;  // the blocks inside a sentence or phrase
  std::vector<std::vector<Element>> alternatives;  // of brackets
  bool starred = false;
  monad_m star_low = 0;
  monad_m star_high = 0;
  monad_m low = 0;  // power limits
  monad_m high = MAX_MONAD;
  bool whole_context = false;  // NOTEXIST standing first: set by the matcher

  bool isGapOrPower() const { return kind == kGap || kind == kOptGap || kind == kPower; }
};

struct Pattern {
  Context top;
  SetOfMonads in;
  monad_m max_range = MAX_MONAD;
};

inline const char* constantName(int32_t value) {
  return value == 1 ? "noun" : value == 2 ? "verb" : "adverb";
}

inline const char* opText(eComparisonOp op) {
  switch (op) {
    case kEqual:
      return "=";
    case kLessThan:
      return "<";
    case kGreaterThan:
      return ">";
    case kNotEqual:
      return "<>";
    case kLessThanOrEqual:
      return "<=";
    case kGreaterThanOrEqual:
      return ">=";
    default:
      return " IN ";
  }
}

inline std::string valueText(const Comparison& comparison, int32_t value) {
  return comparison.feature == "pos" ? constantName(value) : std::to_string(value);
}

inline std::string constraintText(const Constraint& where) {
  std::string text;
  for (size_t t = 0; t < where.size(); ++t) {
    text += t == 0 ? "" : " OR ";
    for (size_t f = 0; f < where[t].size(); ++f) {
      const Factor& factor = where[t][f];
      const Comparison& c = factor.comparison;
      text += (f == 0 ? "" : " AND ") + std::string(factor.negated ? "NOT " : "") + c.feature +
              opText(c.op);
      if (c.op == kIn) {
        text += "(";
        for (size_t v = 0; v < c.values.size(); ++v) {
          text += (v == 0 ? "" : ",") + valueText(c, c.values[v]);
        }
        text += ")";
      } else {
        text += valueText(c, c.values[0]);
      }
    }
  }
  return text;
}

inline std::string sequenceText(const std::vector<Element>& elements);
inline std::string contextText(const Context& context);

inline std::string alternativesText(const std::vector<std::vector<Element>>& alternatives) {
  std::string text;
  for (size_t a = 0; a < alternatives.size(); ++a) {
    text += (a == 0 ? "" : " OR ") + sequenceText(alternatives[a]);
  }
  return text;
}

inline std::string elementText(const Element& e) {
  switch (e.kind) {
    case Element::kGap:
      return e.retrieval == kNoRetrieve ? "[gap]" : "[gap RETRIEVE]";
    case Element::kOptGap:
      return e.retrieval == kNoRetrieve ? "[gap?]" : "[gap? RETRIEVE]";
    case Element::kPower:
      return e.high == MAX_MONAD
                 ? ".."
                 : ".. BETWEEN " + std::to_string(e.low) + " AND " + std::to_string(e.high);
    case Element::kBracket:
      return "[" + alternativesText(e.alternatives) + "]";
    default:
      break;
  }
  std::string text = std::string(e.kind == Element::kNotExist ? "NOTEXIST " : "") + "[" +
                     typeName(e.type) + (e.retrieval == kNoRetrieve ? " NORETRIEVE" : "");
  if (e.first_last != kNoFirstLast) {
    text += e.first_last == kFirst ? " FIRST" : e.first_last == kLast ? " LAST" : " FIRST AND LAST";
  }
  if (!e.where.empty()) {
    text += " " + constraintText(e.where);
  }
  if (!e.inner.isEmpty()) {
    text += " " + contextText(e.inner);
  }
  text += "]";
  if (e.starred) {
    text += "*{" + std::to_string(e.star_low) + "-" + std::to_string(e.star_high) + "}";
  }
  return text;
}

inline std::string sequenceText(const std::vector<Element>& elements) {
  std::string text;
  for (size_t i = 0; i < elements.size(); ++i) {
    text += (i == 0 ? "" : " ") + elementText(elements[i]);
  }
  return text;
}

inline std::string contextText(const Context& context) {
  std::string text;
  if (context.ranged) {
    text += "RANGE(" + std::to_string(context.range_start) + "," +
            std::to_string(context.range_end) + ") ";
  }
  if (context.group.empty()) {
    return text + alternativesText(context.alternatives);
  }
  text += "[UNORDEREDGROUP";
  for (const Element& member : context.group) {
    text += " " + elementText(member);
  }
  return text + "]";
}

// The query as a Sift SELECT statement (IN and MAX RANGE included).
inline std::string patternText(const Pattern& pattern) {
  std::string text = "SELECT ALL OBJECTS IN" + pattern.in.toString();
  if (pattern.max_range != MAX_MONAD) {
    text += "WITH MAX RANGE " + std::to_string(pattern.max_range) + " MONADS ";
  }
  return text + "WHERE " + contextText(pattern.top) + " GO";
}

inline FeatureComparison* buildComparison(const Comparison& c) {
  if (c.feature == "pos") {
    if (c.op == kIn) {
      std::vector<std::string> names;
      for (int32_t value : c.values) names.push_back(constantName(value));
      return qtb::inConstants("pos", names);
    }
    return qtb::compareConstant("pos", c.op, constantName(c.values[0]));
  }
  return c.op == kIn ? qtb::inIntegers(c.feature, c.values)
                     : qtb::compare(c.feature, c.op, c.values[0]);
}

inline FFeatures* buildConstraint(const Constraint& where) {
  std::vector<FTerm*> terms;
  for (const std::vector<Factor>& term : where) {
    std::vector<FFactor*> factors;
    for (const Factor& factor : term) {
      FFactor* made = qtb::factor(buildComparison(factor.comparison));
      factors.push_back(factor.negated ? qtb::notOf(made) : made);
    }
    terms.push_back(qtb::allOf(factors));
  }
  return qtb::anyOf(terms);
}

inline Blocks* buildBlocks(const Context& context);

inline qtb::Obj buildObject(const Element& e) {
  qtb::Obj object(typeName(e.type));
  object.retrieve(e.retrieval);
  object.firstLast(e.first_last);
  if (e.kind == Element::kNotExist) object.notExist();
  if (!e.where.empty()) object.where(buildConstraint(e.where));
  if (!e.inner.isEmpty()) object.inner(buildBlocks(e.inner));
  return object;
}

inline BlockString* buildAlternatives(const std::vector<std::vector<Element>>& alternatives);

inline BlockString2* buildSequence(const std::vector<Element>& elements) {
  std::vector<qtb::Elem> built;
  for (const Element& e : elements) {
    switch (e.kind) {
      case Element::kGap:
      case Element::kOptGap:
        built.emplace_back(qtb::Gap(e.kind == Element::kOptGap).retrieve(e.retrieval));
        break;
      case Element::kPower:
        built.emplace_back(qtb::Pow{e.low, e.high});
        break;
      case Element::kBracket:
        built.emplace_back(buildAlternatives(e.alternatives));
        break;
      default:
        built.emplace_back(buildObject(e));
        if (e.starred) built.back().star({{e.star_low, e.star_high}});
    }
  }
  return qtb::sequence(built);
}

inline BlockString* buildAlternatives(const std::vector<std::vector<Element>>& alternatives) {
  std::vector<BlockString2*> sequences;
  for (const std::vector<Element>& alternative : alternatives) {
    sequences.push_back(buildSequence(alternative));
  }
  return qtb::alternatives(sequences);
}

inline Blocks* buildBlocks(const Context& context) {
  UsingRange* range =
      context.ranged ? new UsingRange(context.range_start, context.range_end) : nullptr;
  if (!context.group.empty()) {
    std::vector<qtb::Obj> members;
    for (const Element& member : context.group) members.push_back(buildObject(member));
    return qtb::group(members, range);
  }
  return qtb::blocks(buildAlternatives(context.alternatives), range);
}

inline Topograph* buildTree(const Pattern& pattern) {
  return qtb::topograph(buildBlocks(pattern.top));
}

class PatternMaker {
 public:
  explicit PatternMaker(std::mt19937& random) : m_random(random) {}

  Pattern make(monad_m size) {
    Pattern pattern;
    pattern.top = context(false);
    if (below(2) == 0) {
      pattern.in = SetOfMonads(1, MAX_MONAD);
    } else {
      for (int32_t n = 1 + below(3); n > 0; --n) {
        const monad_m first = 1 + below(size);
        pattern.in.add(first, std::min<monad_m>(size, first + below(size / 2 + 1)));
      }
    }
    if (below(4) == 0) {
      pattern.max_range = below(5);
    }
    return pattern;
  }

 private:
  int32_t below(int32_t n) { return static_cast<int32_t>(m_random() % static_cast<uint32_t>(n)); }

  // Mostly one of a few constraints per object type, drawn once per maker, so that
  // the same constraint text stands in siblings, in other contexts and across OR;
  // sometimes a fresh one. A word's few compare its part of speech, then its
  // frequency, two each, so that siblings differ in their constraints but not in
  // the features these read.
  Constraint constraint(Type type) {
    std::vector<Constraint>& vocabulary = m_vocabulary[type];
    while (vocabulary.size() < kVocabulary) {
      vocabulary.push_back(freshConstraint(type, vocabulary.size() < kVocabulary / 2));
    }
    return below(4) != 0 ? vocabulary[static_cast<size_t>(below(kVocabulary))]
                         : freshConstraint(type, below(2) == 0);
  }

  Constraint freshConstraint(Type type, bool part_of_speech) {
    Constraint where;
    const int32_t terms = below(6) == 0 ? 2 : 1;
    for (int32_t t = 0; t < terms; ++t) {
      std::vector<Factor> term;
      for (int32_t f = below(6) == 0 ? 2 : 1; f > 0; --f) {
        Comparison c;
        if (type == kWord && part_of_speech) {
          c.feature = "pos";
          const eComparisonOp ops[] = {kEqual, kNotEqual, kIn};
          c.op = ops[below(3)];
          c.values.push_back(1 + below(3));
          if (c.op == kIn) c.values.push_back(1 + below(3));
        } else {
          c.feature = type == kWord ? "frequency" : "kind";
          const eComparisonOp ops[] = {kEqual,       kNotEqual,           kLessThan,
                                       kGreaterThan, kGreaterThanOrEqual, kIn};
          c.op = ops[below(6)];
          const int32_t range = type == kWord ? 5 : 3;
          c.values.push_back(below(range));
          if (c.op == kIn) c.values.push_back(below(range));
        }
        term.push_back(Factor{below(8) == 0, c});
      }
      where.push_back(term);
    }
    return where;
  }

  Element block(bool inner) {
    Element e;
    const int32_t choice = below(10);
    e.type = inner || choice < 5 ? kWord : choice < 8 ? kSentence : kPhrase;
    if (below(3) != 0) e.where = constraint(e.type);
    if (below(10) == 0) e.retrieval = kNoRetrieve;
    const int32_t special = below(10);
    if (special == 0 && e.type != kSentence) {
      e.kind = Element::kNotExist;
      e.retrieval = kNoRetrieve;
      if (e.where.empty()) e.where = constraint(e.type);
    } else if (special == 1 || (special == 2 && e.type == kWord)) {
      e.starred = true;
      e.star_low = below(2);
      const monad_m highs[] = {1, 2, 3, MAX_MONAD};
      e.star_high = std::max(e.star_low, highs[below(4)]);
    } else if (!inner && e.type != kWord && below(2) == 0) {
      e.inner = context(true);
    }
    return e;
  }

  // Brackets around one sequence or an OR of two, each of one or two blocks, now and
  // then after a gap or an optional gap.
  Element bracket(bool inner) {
    Element e;
    e.kind = Element::kBracket;
    for (int32_t a = below(2) == 0 ? 2 : 1; a > 0; --a) {
      std::vector<Element> elements;
      if (below(5) == 0) elements.push_back(gap());
      for (int32_t n = 1 + below(2); n > 0; --n) {
        if (!elements.empty() && !elements.back().isGapOrPower() && below(2) == 0) {
          separator(elements);
        }
        elements.push_back(block(inner));
      }
      e.alternatives.push_back(elements);
    }
    return e;
  }

  // A member of an unordered group: an object block, perhaps with constraints.
  Element member() {
    Element e;
    const int32_t choice = below(10);
    e.type = choice < 6 ? kWord : choice < 8 ? kSentence : kPhrase;
    if (below(2) == 0) e.where = constraint(e.type);
    if (below(6) == 0) e.retrieval = kNoRetrieve;
    return e;
  }

  // The blocks of the top level or of the inside of a block: mostly one sequence,
  // sometimes an OR of two, at the top level sometimes an unordered group; sometimes
  // a RANGE.
  Context context(bool inner) {
    Context c;
    const int32_t choice = below(10);
    if (!inner && choice == 0) {
      for (int32_t n = 2 + below(2); n > 0; --n) c.group.push_back(member());
    } else {
      c.alternatives.push_back(sequence(inner));
      if (choice < (inner ? 2 : 3)) c.alternatives.push_back(sequence(inner));
    }
    if (below(6) == 0) {
      c.ranged = true;
      c.range_start = below(3);
      c.range_end = c.range_start + below(4);
    }
    return c;
  }

  Element gap() {
    Element e;
    e.kind = below(2) == 0 ? Element::kGap : Element::kOptGap;
    e.retrieval = below(2) == 0 ? kRetrieve : kNoRetrieve;
    return e;
  }

  Element power() {
    Element e;
    e.kind = Element::kPower;
    const int32_t limits = below(3);
    e.low = limits == 2 ? below(3) : 0;
    e.high = limits == 0 ? MAX_MONAD : e.low + below(4);
    e.retrieval = kNoRetrieve;
    return e;
  }

  // What may stand between two blocks: a gap, a power block, or both in either
  // order.
  void separator(std::vector<Element>& elements) {
    const int32_t choice = below(10);
    if (choice < 3) {
      elements.push_back(gap());
    } else if (choice < 7) {
      elements.push_back(power());
    } else if (choice < 9) {
      elements.push_back(power());
      elements.push_back(gap());
    } else {
      elements.push_back(gap());
      elements.push_back(power());
    }
  }

  // A sequence of a context; its first and last object blocks may be FIRST and LAST.
  std::vector<Element> sequence(bool inner) {
    std::vector<Element> elements;
    if (below(8) == 0) {
      elements.push_back(gap());
    }
    for (int32_t n = 1 + below(3); n > 0; --n) {
      if (!elements.empty() && !elements.back().isGapOrPower() && below(10) < 5) {
        separator(elements);
      }
      elements.push_back(below(12) == 0 ? bracket(inner) : block(inner));
    }
    if (below(10) == 0) {
      elements.push_back(gap());
    }
    Element& first = elements.front();
    if (first.kind == Element::kObject && below(6) == 0) {
      first.first_last = kFirst;
    }
    Element& last = elements.back();
    if (last.kind == Element::kObject && below(6) == 0) {
      last.first_last = last.first_last == kFirst ? kFirstAndLast : kLast;
    }
    return elements;
  }

  static constexpr int32_t kVocabulary = 4;
  std::mt19937& m_random;
  std::map<Type, std::vector<Constraint>> m_vocabulary;
};

// ---------------------------------------------------------------------------
// The brute-force matcher

class BruteForce {
 public:
  explicit BruteForce(const Corpus& corpus) : m_corpus(corpus) {}

  // The sheaf text the retrieval must give for pattern.
  std::string run(const Pattern& pattern) {
    const SetOfMonads Su = SetOfMonads::intersect(pattern.in, SetOfMonads(1, m_corpus.size));
    if (Su.isEmpty()) {
      return "failed";
    }
    std::vector<Straw> straws;
    const bool found = context(pattern.top, SetOfMonads(Su.first(), Su.last()), Su,
                               pattern.max_range, true, straws);
    return found ? text(straws) : "failed";
  }

 private:
  struct Match {
    std::string text;  // empty when not retrieved
  };
  struct Straw {
    std::vector<Match> matches;
    monad_m last;
  };

  // The elements with the implicit optional gaps the type stage inserts, in
  // brackets too, and a NOTEXIST that stands first (first in its context, or first
  // in an alternative of an OR) marked to search the whole context.
  static std::vector<Element> expand(const std::vector<Element>& elements, bool can_have_gaps,
                                     bool first) {
    std::vector<Element> out;
    for (size_t i = 0; i < elements.size(); ++i) {
      out.push_back(elements[i]);
      Element& e = out.back();
      e.whole_context = e.kind == Element::kNotExist && i == 0 && first;
      for (std::vector<Element>& alternative : e.alternatives) {
        alternative =
            expand(alternative, can_have_gaps, e.alternatives.size() > 1 || (i == 0 && first));
      }
      if (can_have_gaps && i + 1 < elements.size() && !elements[i].isGapOrPower() &&
          !elements[i + 1].isGapOrPower()) {
        Element gap;
        gap.kind = Element::kOptGap;
        gap.retrieval = kNoRetrieve;
        out.push_back(gap);
      }
    }
    return out;
  }

  static std::string text(const std::vector<Straw>& straws) {
    std::string out;
    for (const Straw& straw : straws) {
      out += out.empty() ? "(" : " (";
      bool first = true;
      for (const Match& match : straw.matches) {
        out += (first ? "" : " ") + match.text;
        first = false;
      }
      out += ")";
    }
    return out;
  }

  static std::vector<monad_m> monadsOf(const SetOfMonads& set) {
    std::list<monad_m> list;
    set.getMonadList(list);
    return std::vector<monad_m>(list.begin(), list.end());
  }

  static bool holds(const Constraint& where, const Object& object) {
    if (where.empty()) return true;
    for (const std::vector<Factor>& term : where) {
      bool all = true;
      for (const Factor& factor : term) {
        const Comparison& c = factor.comparison;
        const int32_t value = object.features.at(c.feature);
        bool result = false;
        switch (c.op) {
          case kEqual:
            result = value == c.values[0];
            break;
          case kNotEqual:
            result = value != c.values[0];
            break;
          case kLessThan:
            result = value < c.values[0];
            break;
          case kGreaterThan:
            result = value > c.values[0];
            break;
          case kLessThanOrEqual:
            result = value <= c.values[0];
            break;
          case kGreaterThanOrEqual:
            result = value >= c.values[0];
            break;
          default:
            result = std::find(c.values.begin(), c.values.end(), value) != c.values.end();
        }
        all = all && result != factor.negated;
      }
      if (all) return true;
    }
    return false;
  }

  // The monads of the universe where an element may begin: every one for an
  // optional gap, those between the substrate's ranges for a gap, those of the
  // substrate for the rest.
  static std::vector<monad_m> startsOf(const Element& e, const SetOfMonads& U,
                                       const SetOfMonads& Su) {
    std::vector<monad_m> starts;
    if (e.kind == Element::kBracket) {
      std::set<monad_m> all;
      for (const std::vector<Element>& alternative : e.alternatives) {
        for (monad_m monad : startsOf(alternative[0], U, Su)) all.insert(monad);
      }
      return std::vector<monad_m>(all.begin(), all.end());
    }
    for (monad_m monad : monadsOf(U)) {
      const bool in_substrate = Su.isMemberOf(monad);
      const bool between = !in_substrate && monad > Su.first() && monad < Su.last();
      if (e.kind == Element::kOptGap || (e.kind == Element::kGap ? between : in_substrate)) {
        starts.push_back(monad);
      }
    }
    return starts;
  }

  // Every retrieved straw of the context's matches, start monad by start monad,
  // every alternative at each, cut to its RANGE; false when no start monad gave a
  // match. A group: every object of each member, the member written last first;
  // false when a member has none.
  bool context(const Context& c, const SetOfMonads& U, const SetOfMonads& Su, monad_m max_range,
               bool can_have_gaps, std::vector<Straw>& out) {
    if (!c.group.empty()) {
      return group(c.group, Su, out);
    }
    std::vector<std::vector<Element>> alternatives;
    std::set<monad_m> starts;
    for (const std::vector<Element>& alternative : c.alternatives) {
      alternatives.push_back(expand(alternative, can_have_gaps, true));
      for (monad_m monad : startsOf(alternatives.back()[0], U, Su)) starts.insert(monad);
    }
    bool found = false;
    int64_t count = 0;
    for (monad_m Sm : starts) {
      std::vector<Straw> straws;
      for (const std::vector<Element>& alternative : alternatives) {
        for (const Straw& straw : sequence(alternative, 0, Sm, U, Su, max_range)) {
          straws.push_back(straw);
        }
      }
      found = found || !straws.empty();
      std::vector<Straw> kept;
      for (const Straw& straw : straws) {
        Straw retrieved{{}, straw.last};
        for (const Match& match : straw.matches) {
          if (!match.text.empty()) retrieved.matches.push_back(match);
        }
        if (!retrieved.matches.empty()) kept.push_back(retrieved);
      }
      if (!c.ranged) {
        out.insert(out.end(), kept.begin(), kept.end());
        continue;
      }
      if (kept.empty()) continue;
      if (count > c.range_end) break;
      const int64_t first_position = count;
      count += static_cast<int64_t>(kept.size());
      const int64_t window_first = std::max<int64_t>(first_position, c.range_start);
      const int64_t window_last = std::min<int64_t>(count - 1, c.range_end);
      for (int64_t position = window_first; position <= window_last; ++position) {
        out.push_back(kept[static_cast<size_t>(position - first_position)]);
      }
    }
    return found;
  }

  bool group(const std::vector<Element>& members, const SetOfMonads& Su,
             std::vector<Straw>& out) {
    bool found = true;
    for (size_t m = members.size(); m-- > 0;) {
      const Element& member = members[m];
      std::vector<Straw> straws;
      for (monad_m Sm : monadsOf(Su)) {
        for (const Object& object : m_corpus.objects.at(member.type)) {
          if (object.monads.first() == Sm && object.monads.part_of(Su) &&
              holds(member.where, object)) {
            straws.push_back(Straw{{Match{std::to_string(object.id)}}, object.monads.last()});
          }
        }
      }
      found = found && !straws.empty();
      out.insert(out.end(), straws.begin(), straws.end());
    }
    return found;
  }

  static Straw joined(const Straw& before, const Straw& after) {
    Straw straw = before;
    straw.matches.insert(straw.matches.end(), after.matches.begin(), after.matches.end());
    straw.last = after.last;
    return straw;
  }

  std::vector<Straw> sequence(const std::vector<Element>& elements, size_t i, monad_m Sm,
                              const SetOfMonads& U, const SetOfMonads& Su, monad_m max_range) {
    std::vector<Straw> result;
    const std::vector<Straw> heads = element(elements, i, Sm, U, Su, max_range);
    if (i + 1 == elements.size()) {
      return heads;
    }
    const Element& next = elements[i + 1];
    for (const Straw& head : heads) {
      if (next.kind != Element::kPower) {
        for (const Straw& tail : sequence(elements, i + 1, head.last + 1, U, Su, max_range)) {
          result.push_back(joined(head, tail));
        }
        continue;
      }
      const int64_t high = std::min(next.high, max_range);
      const int64_t low = std::min<int64_t>(next.low, high);
      const int64_t from = static_cast<int64_t>(head.last) + 1 + low;
      const int64_t to =
          high == MAX_MONAD ? Su.last() : std::min<int64_t>(head.last + 1 + high, Su.last());
      for (monad_m start : startsOf(elements[i + 2], U, Su)) {
        if (start < from || start > to || from > U.last()) continue;
        for (const Straw& tail : sequence(elements, i + 2, start, U, Su, max_range)) {
          result.push_back(joined(head, tail));
        }
      }
    }
    return result;
  }

  std::vector<Straw> element(const std::vector<Element>& elements, size_t i, monad_m Sm,
                             const SetOfMonads& U, const SetOfMonads& Su, monad_m max_range) {
    const Element& e = elements[i];
    if (!e.starred) {
      return once(elements, i, Sm, U, Su, max_range);
    }
    std::vector<Straw> result;
    if (e.star_low == 0) result.push_back(Straw{{Match{""}}, Sm - 1});
    std::vector<Straw> generation = once(elements, i, Sm, U, Su, max_range);
    if (e.star_low <= 1 && e.star_high >= 1) {
      result.insert(result.end(), generation.begin(), generation.end());
    }
    for (int64_t k = 2; k <= e.star_high && !generation.empty(); ++k) {
      std::vector<Straw> extended;
      for (const Straw& straw : generation) {
        for (const Straw& more : once(elements, i, straw.last + 1, U, Su, max_range)) {
          extended.push_back(joined(straw, more));
        }
      }
      if (k >= e.star_low && !extended.empty()) {
        result.insert(result.end(), extended.begin(), extended.end());
      }
      generation = extended;
    }
    return result;
  }

  // Sm is the first monad of a gap of Su ending at last.
  static bool gapAt(const SetOfMonads& Su, monad_m Sm, monad_m& last) {
    if (Su.isMemberOf(Sm) || Sm < Su.first() || Sm > Su.last() || !Su.isMemberOf(Sm - 1)) {
      return false;
    }
    last = Sm;
    while (!Su.isMemberOf(last + 1)) ++last;
    return true;
  }

  std::vector<Straw> once(const std::vector<Element>& elements, size_t i, monad_m Sm,
                          const SetOfMonads& U, const SetOfMonads& Su, monad_m max_range) {
    const Element& e = elements[i];
    std::vector<Straw> result;
    switch (e.kind) {
      case Element::kBracket:
        for (const std::vector<Element>& alternative : e.alternatives) {
          for (const Straw& straw : sequence(alternative, 0, Sm, U, Su, max_range)) {
            result.push_back(straw);
          }
        }
        return result;
      case Element::kGap:
      case Element::kOptGap: {
        monad_m last = 0;
        if (gapAt(Su, Sm, last)) {
          const std::string text = e.retrieval == kNoRetrieve
                                       ? ""
                                       : "gap" + std::to_string(Sm) + "-" + std::to_string(last);
          result.push_back(Straw{{Match{text}}, last});
        } else if (e.kind == Element::kOptGap) {
          result.push_back(Straw{{Match{""}}, Sm - 1});
        }
        return result;
      }
      case Element::kNotExist: {
        SetOfMonads within = Su;
        if (!e.whole_context) within = SetOfMonads::intersect(Su, SetOfMonads(Sm, MAX_MONAD));
        for (const Object& object : m_corpus.objects.at(e.type)) {
          if (object.monads.part_of(within) && holds(e.where, object)) return result;
        }
        result.push_back(Straw{{Match{""}}, Sm - 1});
        return result;
      }
      default:
        break;
    }
    for (const Object& object : m_corpus.objects.at(e.type)) {
      if (object.monads.first() != Sm || !object.monads.part_of(Su) || !holds(e.where, object)) {
        continue;
      }
      const bool first = object.monads.first() == Su.first();
      const bool last = object.monads.last() == Su.last();
      if ((e.first_last == kFirst && !first) || (e.first_last == kLast && !last) ||
          (e.first_last == kFirstAndLast && !(first && last))) {
        continue;
      }
      std::string text = std::to_string(object.id);
      if (!e.inner.isEmpty()) {
        std::vector<Straw> inner;
        if (!context(e.inner, SetOfMonads(object.monads.first(), object.monads.last()),
                     object.monads, MAX_MONAD, e.type == kPhrase, inner)) {
          continue;
        }
        text += "{" + this->text(inner) + "}";
      }
      result.push_back(
          Straw{{Match{e.retrieval == kNoRetrieve ? "" : text}}, object.monads.last()});
    }
    return result;
  }

  const Corpus& m_corpus;
};

}  // namespace rr

#endif  // RETRIEVAL_RANDOM_H_
