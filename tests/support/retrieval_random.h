// Random corpora and random topographic queries, with a brute-force matcher that
// says what the retrieval must answer, for the randomized tests of the engine.
//
// A corpus: words, one at each monad 1..size and a few more at some monads, in
// sentences that cover the monads, and phrases of some of each sentence's monads
// (often with gaps) and of the monads of two neighbouring sentences, which begin in
// one sentence and reach into the next. A pattern: one to three blocks (words,
// sentences, phrases, a NOTEXIST block, any of them with '*', FIRST or LAST where
// they stand first or last, brackets holding one sequence or an OR of two, which may
// begin with a gap or an optional gap), with gaps, optional gaps and power blocks
// between them in every order the language allows (a power block before or after a
// gap or an optional gap), a gap or optional gap at the start or the end, each
// object block related to the substrate or the universe by part_of, overlap or
// starts_in (in brackets not by overlap right after a power block), feature
// constraints (mostly from a few per object type, so that equal constraints meet in
// one query), object references declared with AS and compared with later (in blocks
// after the declaring one, inside it, inside NOTEXIST blocks) wherever a usage can
// see them, and one level of blocks inside a sentence or phrase (a NOTEXIST one too);
// sometimes an OR of two such sequences, the second now and then beginning with an
// element that may match nothing before a power block, sometimes an unordered group
// of blocks instead, sometimes a RANGE; a random IN set and sometimes a MAX RANGE.
// Every other pattern is a small probe of where the retrieval keeps or narrows work
// (PatternMaker::probe).
//
// The matcher works on the corpus in memory with the plainest loops: a context
// tries every monad where the first element of one of its alternatives may begin,
// every alternative at each, an element every object that starts at the monad, a
// power block every monad up to its upper limit where the element after it may
// begin. Where an element may begin from a start monad on: every monad of the
// universe for an optional gap, every monad between the substrate's ranges for a
// gap, every monad of the substrate for a '*' that allows none, those of any
// alternative for brackets; for an object block every monad at which an object in
// its relation may begin: those of the set it relates to for part_of and starts_in,
// and for overlap every monad from the start monad less the longest object of its
// type up to the last monad of the database. It follows the rules of the retrieval:
// an implicit optional gap between the blocks of a context that can have gaps (the
// top level, a phrase), NOTEXIST asking whether any object meets the block's
// conditions in the whole context when it stands first (first in an alternative of
// an OR too) and in the monads from its start monad otherwise, what follows a power
// block taking its first monad within the power block's reach or, by a block related
// by overlap, before it where that block's own candidates begin (as the language's
// documentation says), FIRST and LAST against the context's substrate, an object
// reference read from the object the declaring block is testing (inside that block)
// or else from every object of the declaring block in the straw of the element that
// declares it (through the retrieved objects inside the objects of that straw), a
// constraint that reads one true for some such object, only retrieved matches kept
// in each straw, RANGE counting the straws kept, an unordered group giving each
// member's objects as they are, and a context with no match at any start monad
// failed (a group with a member that matches nowhere). Its answer is written in the
// form of sheafText (retrieval_testing.h).
#ifndef RETRIEVAL_RANDOM_H_
#define RETRIEVAL_RANDOM_H_

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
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
  // Some of the monads first..last, first among them and most of the others.
  const auto someOf = [&](monad_m first, monad_m last) {
    SetOfMonads monads(first, first);
    for (monad_m monad = first + 1; monad <= last; ++monad) {
      if (below(3) != 0) {
        monads.add(monad);
      }
    }
    return monads;
  };
  for (monad_m first = 1; first <= corpus.size;) {
    const monad_m last = std::min<monad_m>(corpus.size, first + 1 + below(5));
    sentences.push_back(Object{static_cast<id_d>(1000 + sentences.size()),
                               SetOfMonads(first, last),
                               {{"kind", below(3)}}});
    if (below(5) < 3) {
      const monad_m from = first + below(2);
      phrases.push_back(
          Object{phrase_id++, someOf(std::min(from, last), last), {{"kind", below(3)}}});
    }
    first = last + 1;
  }
  // Phrases across the border of two sentences.
  for (size_t s = 0; s + 1 < sentences.size(); ++s) {
    if (below(3) == 0) {
      const SetOfMonads& before = sentences[s].monads;
      const SetOfMonads& after = sentences[s + 1].monads;
      const monad_m first = before.first() + below(before.last() - before.first() + 1);
      const monad_m last = after.first() + below(after.last() - after.first() + 1);
      phrases.push_back(Object{phrase_id++, someOf(first, last), {{"kind", below(3)}}});
    }
  }
  const auto byFirstMonad = [](const Object& a, const Object& b) {
    return a.monads.first() != b.monads.first() ? a.monads.first() < b.monads.first() : a.id < b.id;
  };
  std::sort(words.begin(), words.end(), byFirstMonad);
  std::sort(phrases.begin(), phrases.end(), byFirstMonad);
  return corpus;
}

// ---------------------------------------------------------------------------
// Patterns

// feature op value, or feature IN (values) with op kIn; with a reference, feature op
// reference.referenced.
struct Comparison {
  std::string feature;
  eComparisonOp op;
  std::vector<int32_t> values;
  std::string reference;
  std::string referenced;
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
  std::string reference;  // declared with AS; empty for none
  eMonadSetRelationOperation operation = kPartOf;
  eUniverseOrSubstrate related_to = kSubstrate;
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

inline std::string comparisonText(const Comparison& c) {
  std::string text = c.feature + opText(c.op);
  if (!c.reference.empty()) {
    return text + c.reference + "." + c.referenced;
  }
  if (c.op != kIn) {
    return text + valueText(c, c.values[0]);
  }
  text += "(";
  for (size_t v = 0; v < c.values.size(); ++v) {
    text += (v == 0 ? "" : ",") + valueText(c, c.values[v]);
  }
  return text + ")";
}

inline std::string constraintText(const Constraint& where) {
  std::string text;
  for (size_t t = 0; t < where.size(); ++t) {
    text += t == 0 ? "" : " OR ";
    for (size_t f = 0; f < where[t].size(); ++f) {
      const Factor& factor = where[t][f];
      text += (f == 0 ? "" : " AND ") + std::string(factor.negated ? "NOT " : "") +
              comparisonText(factor.comparison);
    }
  }
  return text;
}

inline std::string relationText(const Element& e) {
  if (e.operation == kPartOf && e.related_to == kSubstrate) {
    return "";
  }
  const char* operation =
      e.operation == kPartOf ? "part_of" : e.operation == kOverlap ? "overlap" : "starts_in";
  return std::string(" ") + operation + (e.related_to == kUniverse ? "(universe)" : "(substrate)");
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
                     typeName(e.type) + (e.reference.empty() ? "" : " AS " + e.reference) +
                     (e.retrieval == kNoRetrieve ? " NORETRIEVE" : "");
  if (e.first_last != kNoFirstLast) {
    text += e.first_last == kFirst ? " FIRST" : e.first_last == kLast ? " LAST" : " FIRST AND LAST";
  }
  text += relationText(e);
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
  if (!c.reference.empty()) {
    return qtb::compareReference(c.feature, c.op, c.reference, c.referenced);
  }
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
  object.ref(e.reference);
  object.retrieve(e.retrieval);
  object.firstLast(e.first_last);
  object.in("monads", e.operation, e.related_to);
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

  // Every other pattern is a probe (below); each of the others draws on about three
  // in four of the language's features, others each time, so that plain shapes
  // where a few features meet come as often as crowded ones.
  Pattern make(monad_m size) {
    Pattern pattern;
    m_references = 0;
    if (below(2) == 0) {
      pattern.top = probe();
    } else {
      for (bool& use : m_uses) use = below(4) != 0;
      pattern.top = context(false, {});
    }
    if (!uses(kWithInSets) || below(3) == 0) {
      pattern.in = SetOfMonads(1, MAX_MONAD);
    } else {
      for (int32_t n = 1 + below(3); n > 0; --n) {
        const monad_m first = 1 + below(size);
        pattern.in.add(first, std::min<monad_m>(size, first + below(size / 2 + 1)));
      }
    }
    if (uses(kWithRanges) && below(3) == 0) {
      pattern.max_range = below(5);
    }
    return pattern;
  }

 private:
  enum Feature {
    kWithConstraints,
    kWithRelations,
    kWithReferences,
    kWithNotExists,
    kWithStars,
    kWithInnerBlocks,
    kWithBrackets,
    kWithSeparators,
    kWithAlternatives,
    kWithGroups,
    kWithRanges,
    kWithFirstLast,
    kWithNoRetrieve,
    kWithInSets,
    kFeatureCount
  };

  // An object reference a block can see, with its block's type.
  struct Reference {
    std::string name;
    Type type;
  };
  typedef std::vector<Reference> References;

  int32_t below(int32_t n) { return static_cast<int32_t>(m_random() % static_cast<uint32_t>(n)); }
  bool uses(Feature feature) const { return m_uses[feature]; }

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
          // A value that some objects have and others have not.
          c.feature = type == kWord ? "frequency" : "kind";
          const eComparisonOp ops[] = {kEqual,       kNotEqual,           kLessThan,
                                       kGreaterThan, kGreaterThanOrEqual, kIn};
          c.op = ops[below(6)];
          const int32_t range = type == kWord ? 5 : 3;
          const int32_t lowest = c.op == kLessThan || c.op == kGreaterThanOrEqual ? 1 : 0;
          const int32_t highest = c.op == kGreaterThan ? range - 2 : range - 1;
          c.values.push_back(lowest + below(highest - lowest + 1));
          if (c.op == kIn) c.values.push_back(below(range));
        }
        term.push_back(Factor{below(8) == 0, c});
      }
      where.push_back(term);
    }
    return where;
  }

  // A comparison of a feature of the block with a feature of the object of a
  // reference: the part of speech of two words, or two numbers (a word's frequency,
  // the kind of a phrase or sentence). Mostly an equality, alone: a NOTEXIST then
  // looks only where an object with the referenced value begins.
  void compareWithReference(Element& e, const References& visible) {
    // Inside a NOTEXIST mostly the reference declared first, before it; a block's
    // own reference now and then (its constraints then read the object they test).
    size_t pick = m_eager_references && below(3) != 0
                      ? 0
                      : static_cast<size_t>(below(static_cast<int32_t>(visible.size())));
    if (visible[pick].name == e.reference && pick > 0 && below(4) != 0) --pick;
    const Reference& to = visible[pick];
    Comparison c;
    const bool words = e.type == kWord && to.type == kWord;
    if (words && below(3) == 0) {
      c.feature = c.referenced = "pos";
      c.op = below(3) == 0 ? kNotEqual : kEqual;
    } else {
      c.feature = e.type == kWord ? "frequency" : "kind";
      c.referenced = to.type == kWord ? "frequency" : "kind";
      const eComparisonOp ops[] = {kEqual,       kEqual,           kNotEqual,          kLessThan,
                                   kGreaterThan, kLessThanOrEqual, kGreaterThanOrEqual};
      c.op = ops[below(7)];
    }
    c.reference = to.name;
    const Factor factor{below(8) == 0, c};
    if (e.where.empty() || below(2) == 0) {
      e.where = Constraint{{factor}};
    } else if (below(3) == 0) {
      e.where.push_back({factor});
    } else {
      e.where[0].push_back(factor);
    }
  }

  // Mostly part_of the substrate; one in two blocks inside a block, and one in three
  // elsewhere, related otherwise.
  void relate(Element& e, bool inner) {
    if (!uses(kWithRelations) || below(inner ? 2 : 3) != 0) {
      return;
    }
    const int32_t choice = below(6);
    e.operation = choice < 3 ? kOverlap : choice < 4 ? kPartOf : kStartsIn;
    e.related_to = choice == 1 || choice == 3 || choice == 5 ? kUniverse : kSubstrate;
  }

  // A block made to match without taking a monad: NOTEXIST or a '*' that allows none.
  enum eMatchingNothing { kFree, kNotExistBlock, kStarAllowingNone };

  // A block of any type, or of one taller than a word.
  enum eTaller { kAnyType, kTallerType };

  // A block; after is the block or brackets before it in its sequence, if any: after
  // one whose matches may end at several monads from one start monad, or one that
  // declares a reference, a NOTEXIST is more likely, which then searches from those
  // monads in any order, or reads the reference in the blocks inside it.
  Element block(bool inner, const References& visible, const Element* after,
                eMatchingNothing shape = kFree, eTaller taller = kAnyType) {
    Element e;
    const int32_t choice = below(10);
    e.type = inner ? (choice < 7 ? kWord : choice < 9 ? kPhrase : kSentence)
                   : choice < 5 ? kWord : choice < 8 ? kSentence : kPhrase;
    if (taller == kTallerType && e.type == kWord) e.type = below(2) == 0 ? kPhrase : kSentence;
    relate(e, inner);
    if (uses(kWithConstraints) && below(3) != 0) e.where = constraint(e.type);
    if (uses(kWithNoRetrieve) && below(6) == 0) e.retrieval = kNoRetrieve;
    const bool ends_vary =
        after != nullptr && (after->starred || after->kind == Element::kBracket ||
                             (after->kind == Element::kObject && after->type != kWord) ||
                             !after->reference.empty());
    const bool notexist =
        shape == kNotExistBlock ||
        (shape == kFree && uses(kWithNotExists) && below(ends_vary ? 2 : 5) == 0);
    const bool starred = shape == kStarAllowingNone ||
                         (!notexist && uses(kWithStars) && below(e.type == kWord ? 4 : 8) == 0);
    References seen = visible;
    if (uses(kWithReferences) && !starred && below(inner ? 3 : 2) == 0) {
      e.reference = "r" + std::to_string(++m_references);
      seen.push_back(Reference{e.reference, e.type});
    }
    if (notexist) {
      e.kind = Element::kNotExist;
      e.retrieval = kNoRetrieve;
      if (uses(kWithInnerBlocks) && !inner && e.type != kWord && below(3) != 0) {
        // The blocks inside a NOTEXIST read the references before it more often.
        m_eager_references = true;
        e.inner = context(true, seen);
        m_eager_references = false;
      }
    } else if (starred) {
      e.starred = true;
      e.star_low = shape == kStarAllowingNone ? 0 : below(2);
      const monad_m highs[] = {1, 2, 3, MAX_MONAD};
      e.star_high = std::max(e.star_low, highs[below(4)]);
    } else if (uses(kWithInnerBlocks) && !inner && e.type != kWord && below(2) == 0) {
      e.inner = context(true, seen);
    }
    const bool reads = m_eager_references ? below(3) != 0 : below(inner ? 2 : 3) == 0;
    if (uses(kWithReferences) && !seen.empty() && reads) {
      compareWithReference(e, seen);
    }
    if (e.kind == Element::kNotExist && e.where.empty() && e.inner.isEmpty()) {
      e.where = constraint(e.type);
    }
    return e;
  }

  // The references an element declares that the elements after it see: those of an
  // object block without '*' and of the blocks inside it, and those of brackets
  // without OR; none of NOTEXIST, of '*' or of an OR.
  static void addDeclared(const Element& e, References& seen) {
    if (e.kind == Element::kBracket && e.alternatives.size() == 1) {
      for (const Element& inside : e.alternatives[0]) addDeclared(inside, seen);
    }
    if (e.kind != Element::kObject || e.starred) {
      return;
    }
    if (!e.reference.empty()) {
      seen.push_back(Reference{e.reference, e.type});
    }
    if (e.inner.group.empty() && e.inner.alternatives.size() == 1) {
      for (const Element& inside : e.inner.alternatives[0]) addDeclared(inside, seen);
    }
  }

  // The elements of a sequence from its first block or brackets on: n of them, with
  // what may stand between two (separator) before some; the NOTEXIST blocks among
  // them are told what stands before them.
  void elementsOf(std::vector<Element>& elements, int32_t n, bool inner, References& seen,
                  bool brackets) {
    for (; n > 0; --n) {
      if (!elements.empty() && !elements.back().isGapOrPower() && uses(kWithSeparators) &&
          below(2) == 0) {
        separator(elements, brackets);
      }
      const Element* after = nullptr;  // the last block or brackets, past gaps and power
      for (auto it = elements.rbegin(); it != elements.rend() && after == nullptr; ++it) {
        if (!it->isGapOrPower()) after = &*it;
      }
      const bool after_power = !elements.empty() && elements.back().kind == Element::kPower;
      if (!brackets && uses(kWithBrackets) && below(5) == 0) {
        elements.push_back(bracket(inner, seen));
      } else {
        elements.push_back(block(inner, seen, after));
        if (brackets && after_power && elements.back().operation == kOverlap) {
          elements.back().operation = kPartOf;
        }
      }
      addDeclared(elements.back(), seen);
    }
  }

  // The beginning of a second alternative of an OR: now and then one that may take
  // its first monad further on, an element that may match nothing (an optional gap,
  // NOTEXIST, a '*' that allows none) before a power block, so that the OR is tried
  // at every monad of its alternatives' joint window.
  void beginAlternative(std::vector<Element>& elements, bool inner, References& seen,
                        bool always = false) {
    if (!always && (!uses(kWithSeparators) || below(3) != 0)) {
      return;
    }
    const int32_t choice = below(3);
    if (choice == 0) {
      elements.push_back(gap());
      elements.back().kind = Element::kOptGap;
    } else {
      elements.push_back(
          block(inner, seen, nullptr, choice == 1 ? kNotExistBlock : kStarAllowingNone));
    }
    elements.push_back(power());
  }

  // Brackets around one sequence or an OR of two, each of one or two blocks, now and
  // then after a gap or an optional gap; a block right after a power block in them is
  // not related by overlap.
  Element bracket(bool inner, const References& visible) {
    Element e;
    e.kind = Element::kBracket;
    for (int32_t a = below(2) == 0 ? 2 : 1; a > 0; --a) {
      std::vector<Element> elements;
      References seen = visible;
      if (a == 1 && !e.alternatives.empty()) {
        beginAlternative(elements, inner, seen);
      }
      if (elements.empty() && uses(kWithSeparators) && below(4) == 0) elements.push_back(gap());
      elementsOf(elements, 1 + below(2), inner, seen, true);
      e.alternatives.push_back(elements);
    }
    return e;
  }

  // A member of an unordered group: an object block, perhaps with constraints.
  Element member() {
    Element e;
    const int32_t choice = below(10);
    e.type = choice < 6 ? kWord : choice < 8 ? kSentence : kPhrase;
    relate(e, false);
    if (uses(kWithConstraints) && below(3) != 0) e.where = constraint(e.type);
    if (uses(kWithNoRetrieve) && below(4) == 0) e.retrieval = kNoRetrieve;
    return e;
  }

  // The blocks of the top level or of the inside of a block: mostly one sequence,
  // sometimes an OR of two, at the top level sometimes an unordered group; sometimes
  // a RANGE.
  Context context(bool inner, const References& visible) {
    Context c;
    if (!inner && uses(kWithGroups) && below(3) == 0) {
      for (int32_t n = 2 + below(2); n > 0; --n) c.group.push_back(member());
    } else {
      c.alternatives.push_back(sequence(inner, visible, false));
      if (uses(kWithAlternatives) && below(inner ? 4 : 2) == 0) {
        c.alternatives.push_back(sequence(inner, visible, true));
      }
    }
    if (uses(kWithRanges) && below(3) == 0) {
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
  void separator(std::vector<Element>& elements, bool brackets) {
    const int32_t choice = below(brackets ? 9 : 10);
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
  std::vector<Element> sequence(bool inner, const References& visible, bool alternative) {
    std::vector<Element> elements;
    References seen = visible;
    if (alternative) {
      beginAlternative(elements, inner, seen);
    }
    if (elements.empty() && uses(kWithSeparators) && below(6) == 0) {
      elements.push_back(gap());
    }
    elementsOf(elements, m_eager_references ? 1 + below(3) / 2 : 1 + below(3), inner, seen, false);
    if (uses(kWithSeparators) && below(8) == 0) {
      elements.push_back(gap());
    }
    Element& first = elements.front();
    if (first.kind == Element::kObject && uses(kWithFirstLast) && below(4) == 0) {
      first.first_last = kFirst;
    }
    Element& last = elements.back();
    if (last.kind == Element::kObject && uses(kWithFirstLast) && below(4) == 0) {
      last.first_last = last.first_last == kFirst ? kFirstAndLast : kLast;
    }
    return elements;
  }

  // A small pattern, at the top level or inside a sentence or phrase, where a
  // NOTEXIST or an OR meets what the retrieval keeps or narrows for it: a NOTEXIST
  // after an element whose matches end at several monads from one start monad (an
  // OR of sequences of different lengths, a '*', a phrase or sentence, a word that
  // declares a reference), which it is then searched from in any order, its blocks
  // inside reading that reference; or an OR, in brackets after a power block too,
  // of an alternative beginning with an overlapping block or one related to the
  // universe and one that may take its first monad further on.
  Context probe() {
    for (bool& use : m_uses) use = false;
    m_uses[kWithConstraints] = m_uses[kWithInSets] = true;
    m_uses[kWithSeparators] = m_uses[kWithRelations] = below(2) == 0;
    const int32_t kind = below(4) / 2 == 0 ? 0 : below(2) + 1;
    const bool inside = kind == 0 ? below(3) != 0 : kind == 2 && below(2) == 0;
    Context probed;
    std::vector<Element> elements;
    References seen;
    if (kind == 0) {
      elements.push_back(varyingEnds(inside, seen));
      if (below(2) == 0) separator(elements, false);
      elements.push_back(block(inside, seen, &elements.front(), kNotExistBlock));
      if (uses(kWithRelations) && below(2) == 0) {
        // Its objects may then reach from before the monad it is searched from into
        // a gap of its context, or past it.
        elements.back().operation = kOverlap;
      }
      if (below(3) == 0) elementsOf(elements, 1, inside, seen, false);
    } else if (kind == 1) {
      // A word declaring a reference, and a NOTEXIST whose blocks inside read it.
      m_uses[kWithReferences] = true;
      m_uses[kWithConstraints] = below(2) == 0;
      Element declaring = block(false, seen, nullptr);
      if (declaring.reference.empty()) {
        declaring.reference = "r" + std::to_string(++m_references);
      }
      elements.push_back(declaring);
      addDeclared(elements.back(), seen);
      m_uses[kWithConstraints] = true;
      if (below(2) == 0) separator(elements, false);
      m_uses[kWithInnerBlocks] = true;
      Element notexist = block(false, seen, &elements.front(), kNotExistBlock, kTallerType);
      m_uses[kWithInnerBlocks] = false;
      if (notexist.inner.isEmpty()) {
        m_eager_references = true;
        notexist.inner = context(true, seen);
        m_eager_references = false;
      }
      elements.push_back(notexist);
      if (below(3) == 0) elementsOf(elements, 1, false, seen, false);
    } else if (below(2) == 0) {
      m_uses[kWithRelations] = true;
      elementsOf(elements, 1, inside, seen, false);
      elements.push_back(power());
      Element brackets;
      brackets.kind = Element::kBracket;
      brackets.alternatives = reachingAlternatives(inside, seen);
      elements.push_back(brackets);
    } else {
      m_uses[kWithRelations] = true;
      probed.alternatives = reachingAlternatives(inside, seen);
    }
    if (!elements.empty()) probed.alternatives.push_back(elements);
    if (!inside) {
      return probed;
    }
    Element holder;
    holder.type = below(2) == 0 ? kSentence : kPhrase;
    relate(holder, false);
    holder.inner = probed;
    Context top;
    top.alternatives.push_back({holder});
    return top;
  }

  // An element whose matches may end at several monads from one start monad: an OR
  // of a longer and a shorter sequence, a '*', a phrase or sentence, or a block that
  // declares a reference (whose matches the retrieval keeps as straws).
  Element varyingEnds(bool inner, const References& seen) {
    const int32_t choice = below(3) != 0 ? 0 : 1 + below(3);
    if (choice == 0) {
      // Its blocks often match anything, so that both alternatives match at the
      // first monads of a context.
      const bool constrained = uses(kWithConstraints);
      m_uses[kWithConstraints] = below(2) == 0;
      Element e;
      e.kind = Element::kBracket;
      const int32_t longer = 2 + below(2);
      for (int32_t n : {longer, 1}) {
        std::vector<Element> elements;
        References its = seen;
        elementsOf(elements, n, inner, its, true);
        e.alternatives.push_back(elements);
      }
      if (below(3) == 0) std::swap(e.alternatives[0], e.alternatives[1]);
      m_uses[kWithConstraints] = constrained;
      return e;
    }
    Element e = block(inner, seen, nullptr, choice == 1 ? kStarAllowingNone : kFree,
                      choice == 2 ? kTallerType : kAnyType);
    if (choice == 1) {
      e.star_low = 1;
    } else if (choice == 3 && e.reference.empty()) {
      e.reference = "r" + std::to_string(++m_references);
    }
    return e;
  }

  // Two alternatives: one that begins with an overlapping block or one related to
  // the universe, and one that may take its first monad further on (in brackets
  // too), or that may match nothing.
  std::vector<std::vector<Element>> reachingAlternatives(bool inner, const References& seen) {
    std::vector<std::vector<Element>> alternatives(2);
    References its = seen;
    alternatives[0].push_back(
        block(inner, its, nullptr, kFree, below(2) == 0 ? kTallerType : kAnyType));
    Element& first = alternatives[0].front();
    first.operation = below(3) == 0 ? kPartOf : kOverlap;
    first.related_to = first.operation == kPartOf || below(3) == 0 ? kUniverse : kSubstrate;
    addDeclared(first, its);
    elementsOf(alternatives[0], below(2), inner, its, true);
    its = seen;
    const int32_t choice = below(3);
    if (choice == 2) {
      const int32_t nothing = below(3);
      alternatives[1].push_back(nothing == 0 ? gap()
                                             : block(inner, its, nullptr,
                                                     nothing == 1 ? kNotExistBlock
                                                                  : kStarAllowingNone));
      if (nothing == 0) alternatives[1].back().kind = Element::kOptGap;
    } else {
      std::vector<Element> further;
      beginAlternative(further, inner, its, true);
      elementsOf(further, 1, inner, its, true);
      if (choice == 0) {
        alternatives[1] = further;
      } else {
        Element brackets;
        brackets.kind = Element::kBracket;
        brackets.alternatives.push_back(further);
        alternatives[1].push_back(brackets);
      }
    }
    if (below(2) == 0) std::swap(alternatives[0], alternatives[1]);
    return alternatives;
  }

  static constexpr int32_t kVocabulary = 4;
  std::mt19937& m_random;
  std::map<Type, std::vector<Constraint>> m_vocabulary;
  bool m_uses[kFeatureCount] = {};  // the features the pattern being made draws on
  int32_t m_references = 0;         // declared in the pattern being made
  bool m_eager_references = false;  // making the blocks inside a NOTEXIST
};

// ---------------------------------------------------------------------------
// The brute-force matcher

class BruteForce {
 public:
  explicit BruteForce(const Corpus& corpus) : m_corpus(corpus), m_all(1, corpus.size) {
    for (const auto& type : corpus.objects) {
      monad_m longest = 0;
      for (const Object& object : type.second) {
        longest = std::max(longest, object.monads.last() - object.monads.first() + 1);
      }
      m_longest[type.first] = longest;
    }
  }

  // The sheaf text the retrieval must give for pattern.
  std::string run(const Pattern& pattern) {
    const SetOfMonads Su = SetOfMonads::intersect(pattern.in, m_all);
    if (Su.isEmpty()) {
      return "failed";
    }
    std::vector<Straw> straws;
    const bool found = context(pattern.top, SetOfMonads(Su.first(), Su.last()), Su,
                               pattern.max_range, true, Scope(), straws);
    return found ? text(straws) : "failed";
  }

 private:
  // For each object reference a block can read, the objects it may read it from.
  typedef std::map<std::string, std::vector<const Object*>> Scope;

  struct Match {
    std::string text;  // empty when not retrieved
    // The objects of declaring blocks that the match holds (itself, and the retrieved
    // ones inside it), by their reference.
    std::vector<std::pair<std::string, const Object*>> declared;
    monad_m first = -1;  // the first monad it takes; -1 for an empty match
    // How many monads before a power block's reach it may take its first monad: the
    // most an object of its type spans, for a block related by overlap.
    monad_m reach_back = 0;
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
    std::vector<monad_m> monads;
    for (SOMConstIterator ranges = set.const_iterator(); ranges.hasNext();) {
      const MonadSetElement& range = ranges.next();
      for (monad_m monad = range.first(); monad <= range.last(); ++monad) monads.push_back(monad);
    }
    return monads;
  }

  // set without its monads below from.
  static SetOfMonads monadsFrom(const SetOfMonads& set, monad_m from) {
    return SetOfMonads::intersect(set, SetOfMonads(std::max<monad_m>(from, 1), MAX_MONAD));
  }

  // The scope of the elements after a straw: scope with what the straw declares,
  // made in more where it declares anything.
  static const Scope& after(const Scope& scope, const Straw& straw, Scope& more) {
    const Scope* then = &scope;
    for (const Match& match : straw.matches) {
      for (const auto& declared : match.declared) {
        if (then == &scope) {
          more = scope;
          then = &more;
        }
        more[declared.first].push_back(declared.second);
      }
    }
    return *then;
  }

  static bool compare(int32_t value, eComparisonOp op, const std::vector<int32_t>& values) {
    switch (op) {
      case kEqual:
        return value == values[0];
      case kNotEqual:
        return value != values[0];
      case kLessThan:
        return value < values[0];
      case kGreaterThan:
        return value > values[0];
      case kLessThanOrEqual:
        return value <= values[0];
      case kGreaterThanOrEqual:
        return value >= values[0];
      default:
        return std::find(values.begin(), values.end(), value) != values.end();
    }
  }

  // The constraint on object, its references read from referenced.
  static bool holdsWith(const Constraint& where, const Object& object, const Object* referenced) {
    for (const std::vector<Factor>& term : where) {
      bool all = true;
      for (const Factor& factor : term) {
        const Comparison& c = factor.comparison;
        const std::vector<int32_t> values =
            c.reference.empty() ? c.values
                                : std::vector<int32_t>{referenced->features.at(c.referenced)};
        all = all && compare(object.features.at(c.feature), c.op, values) != factor.negated;
      }
      if (all) return true;
    }
    return false;
  }

  // The constraint on object: a constraint that reads a reference holds when it
  // holds with one of the objects the scope gives for it, and never without one.
  static bool holds(const Constraint& where, const Object& object, const Scope& scope) {
    if (where.empty()) return true;
    const std::string* reference = nullptr;
    for (const std::vector<Factor>& term : where) {
      for (const Factor& factor : term) {
        if (!factor.comparison.reference.empty()) reference = &factor.comparison.reference;
      }
    }
    if (reference == nullptr) return holdsWith(where, object, nullptr);
    const auto found = scope.find(*reference);
    if (found == scope.end()) return false;
    for (const Object* referenced : found->second) {
      if (holdsWith(where, object, referenced)) return true;
    }
    return false;
  }

  static bool related(const Element& e, const SetOfMonads& M, const SetOfMonads& U,
                      const SetOfMonads& Su) {
    const SetOfMonads& set = e.related_to == kUniverse ? U : Su;
    switch (e.operation) {
      case kPartOf:
        return M.part_of(set);
      case kOverlap:
        return SetOfMonads::overlap(M, set);
      default:
        return M.starts_in(set);
    }
  }

  // The monads from Sm on where an element may begin: every monad of the universe
  // for an optional gap, those between the substrate's ranges for a gap, those of
  // the substrate for a '*' that allows none, those of any alternative for brackets,
  // and for an object block every monad at which an object in its relation may
  // begin.
  SetOfMonads startsOf(const Element& e, const SetOfMonads& U, const SetOfMonads& Su,
                       monad_m Sm) const {
    SetOfMonads window;
    if (e.starred && e.star_low == 0) {
      window = monadsFrom(Su, Sm);
    } else if (e.kind == Element::kBracket) {
      for (const std::vector<Element>& alternative : e.alternatives) {
        window.unionWith(startsOf(alternative[0], U, Su, Sm));
      }
    } else if (e.kind == Element::kOptGap) {
      window = monadsFrom(U, Sm);
    } else if (e.kind == Element::kGap) {
      window = monadsFrom(Su.getGaps(), Sm);
    } else if (e.operation == kOverlap) {
      const monad_m from = static_cast<monad_m>(
          std::max<int64_t>(1, static_cast<int64_t>(Sm) - m_longest.at(e.type)));
      if (from <= m_all.last()) window = SetOfMonads(from, m_all.last());
    } else {
      window = SetOfMonads::intersect(monadsFrom(e.related_to == kUniverse ? U : Su, Sm), m_all);
    }
    return window;
  }

  // Every retrieved straw of the context's matches, start monad by start monad,
  // every alternative at each, cut to its RANGE; false when no start monad gave a
  // match. A group: every object of each member, the member written last first;
  // false when a member has none.
  bool context(const Context& c, const SetOfMonads& U, const SetOfMonads& Su, monad_m max_range,
               bool can_have_gaps, const Scope& scope, std::vector<Straw>& out) {
    if (!c.group.empty()) {
      return group(c.group, U, Su, out);
    }
    std::vector<std::vector<Element>> alternatives;
    SetOfMonads starts;
    for (const std::vector<Element>& alternative : c.alternatives) {
      alternatives.push_back(expand(alternative, can_have_gaps, true));
      starts.unionWith(startsOf(alternatives.back()[0], U, Su, Su.first()));
    }
    bool found = false;
    int64_t count = 0;
    for (monad_m Sm : monadsOf(starts)) {
      std::vector<Straw> straws;
      for (const std::vector<Element>& alternative : alternatives) {
        for (const Straw& straw : sequence(alternative, 0, Sm, U, Su, max_range, scope)) {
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

  bool group(const std::vector<Element>& members, const SetOfMonads& U, const SetOfMonads& Su,
             std::vector<Straw>& out) {
    bool found = true;
    for (size_t m = members.size(); m-- > 0;) {
      const Element& member = members[m];
      const SetOfMonads starts = startsOf(member, U, Su, Su.first());
      std::vector<Straw> straws;
      for (const Object& object : m_corpus.objects.at(member.type)) {
        Match match;
        if (starts.isMemberOf(object.monads.first()) &&
            matches(member, object, U, Su, Scope(), &match)) {
          match.text = std::to_string(object.id);  // kept whether retrieved or not
          straws.push_back(Straw{{match}, object.monads.last()});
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

  // Whether a straw matched from before the reach of a power block (floor, 0 where
  // there is none) takes its first monad where it may: what follows a power block
  // begins within its reach, only a block related by overlap earlier, where its own
  // candidates begin. Its first match that takes a monad tells; where none does,
  // floor holds for what comes after it, in rest.
  static bool inReach(const Straw& straw, monad_m floor, monad_m& rest) {
    rest = floor;
    if (floor == 0) return true;
    for (const Match& match : straw.matches) {
      if (match.first < 0) continue;
      rest = 0;
      return match.first >= floor ||
             (match.reach_back > 0 &&
              match.first >= std::max<int64_t>(1, static_cast<int64_t>(floor) - match.reach_back));
    }
    return true;
  }

  // The straws of elements from i on at Sm; floor as for inReach.
  std::vector<Straw> sequence(const std::vector<Element>& elements, size_t i, monad_m Sm,
                              const SetOfMonads& U, const SetOfMonads& Su, monad_m max_range,
                              const Scope& scope, monad_m floor = 0) {
    std::vector<Straw> result;
    for (const Straw& head : element(elements, i, Sm, U, Su, max_range, scope)) {
      monad_m rest = 0;
      if (!inReach(head, floor, rest)) continue;
      if (i + 1 == elements.size()) {
        result.push_back(head);
        continue;
      }
      const Element& next = elements[i + 1];
      Scope more;
      const Scope& then = after(scope, head, more);
      if (next.kind != Element::kPower) {
        for (const Straw& tail :
             sequence(elements, i + 1, head.last + 1, U, Su, max_range, then, rest)) {
          result.push_back(joined(head, tail));
        }
        continue;
      }
      const int64_t high = std::min(next.high, max_range);
      const int64_t low = std::min<int64_t>(next.low, high);
      const int64_t from = static_cast<int64_t>(head.last) + 1 + low;
      if (from > U.last() || from > Su.last()) continue;
      const int64_t to =
          high == MAX_MONAD ? Su.last() : std::min<int64_t>(head.last + 1 + high, Su.last());
      const monad_m reach = std::max(rest, static_cast<monad_m>(from));
      for (monad_m start : monadsOf(startsOf(elements[i + 2], U, Su, static_cast<monad_m>(from)))) {
        if (start > to) break;
        for (const Straw& tail : sequence(elements, i + 2, start, U, Su, max_range, then, reach)) {
          result.push_back(joined(head, tail));
        }
      }
    }
    return result;
  }

  std::vector<Straw> element(const std::vector<Element>& elements, size_t i, monad_m Sm,
                             const SetOfMonads& U, const SetOfMonads& Su, monad_m max_range,
                             const Scope& scope) {
    const Element& e = elements[i];
    if (!e.starred) {
      return once(elements, i, Sm, U, Su, max_range, scope);
    }
    std::vector<Straw> result;
    if (e.star_low == 0) result.push_back(Straw{{Match{"", {}}}, Sm - 1});
    std::vector<Straw> generation = once(elements, i, Sm, U, Su, max_range, scope);
    if (e.star_low <= 1 && e.star_high >= 1) {
      result.insert(result.end(), generation.begin(), generation.end());
    }
    for (int64_t k = 2; k <= e.star_high && !generation.empty(); ++k) {
      std::vector<Straw> extended;
      for (const Straw& straw : generation) {
        for (const Straw& more : once(elements, i, straw.last + 1, U, Su, max_range, scope)) {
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

  // Whether object matches the object block e in a context of U and Su: FIRST and
  // LAST against Su, its relation, its constraints (a reference e declares read from
  // object), the blocks inside it; unless out is null, its match, with the objects
  // of declaring blocks it holds.
  bool matches(const Element& e, const Object& object, const SetOfMonads& U,
               const SetOfMonads& Su, const Scope& scope, Match* out) {
    const SetOfMonads& M = object.monads;
    const bool first = M.first() == Su.first();
    const bool last = M.last() == Su.last();
    if ((e.first_last == kFirst && !first) || (e.first_last == kLast && !last) ||
        (e.first_last == kFirstAndLast && !(first && last)) || !related(e, M, U, Su)) {
      return false;
    }
    Scope own;  // with the object a reference the block declares reads, where it does
    if (!e.reference.empty()) {
      own = scope;
      own[e.reference] = {&object};
    }
    const Scope& inside = e.reference.empty() ? scope : own;
    if (!holds(e.where, object, inside)) {
      return false;
    }
    std::vector<Straw> inner;
    if (!e.inner.isEmpty() && !context(e.inner, SetOfMonads(M.first(), M.last()), M, MAX_MONAD,
                                       e.type == kPhrase, inside, inner)) {
      return false;
    }
    if (out != nullptr) {
      out->text.clear();
      out->declared.clear();
      if (e.retrieval != kNoRetrieve) {
        out->text = std::to_string(object.id) + (e.inner.isEmpty() ? "" : "{" + text(inner) + "}");
      }
      out->first = M.first();
      out->reach_back = e.operation == kOverlap ? m_longest.at(e.type) : 0;
      if (!e.reference.empty()) out->declared.emplace_back(e.reference, &object);
      for (const Straw& straw : inner) {
        for (const Match& match : straw.matches) {
          out->declared.insert(out->declared.end(), match.declared.begin(), match.declared.end());
        }
      }
    }
    return true;
  }

  std::vector<Straw> once(const std::vector<Element>& elements, size_t i, monad_m Sm,
                          const SetOfMonads& U, const SetOfMonads& Su, monad_m max_range,
                          const Scope& scope) {
    const Element& e = elements[i];
    std::vector<Straw> result;
    switch (e.kind) {
      case Element::kBracket:
        for (const std::vector<Element>& alternative : e.alternatives) {
          for (const Straw& straw : sequence(alternative, 0, Sm, U, Su, max_range, scope)) {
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
          result.push_back(Straw{{Match{text, {}, Sm}}, last});
        } else if (e.kind == Element::kOptGap) {
          result.push_back(Straw{{Match{"", {}}}, Sm - 1});
        }
        return result;
      }
      case Element::kNotExist: {
        const SetOfMonads U2 = e.whole_context ? U : monadsFrom(U, Sm);
        const SetOfMonads Su2 = e.whole_context ? Su : monadsFrom(Su, Sm);
        for (const Object& object : m_corpus.objects.at(e.type)) {
          if (matches(e, object, U2, Su2, scope, nullptr)) return result;
        }
        result.push_back(Straw{{Match{"", {}}}, Sm - 1});
        return result;
      }
      default:
        break;
    }
    const std::vector<Object>& objects = m_corpus.objects.at(e.type);
    const auto starting = std::equal_range(
        objects.begin(), objects.end(), Sm, FirstMonadOrder());
    for (auto object = starting.first; object != starting.second; ++object) {
      Match match;
      if (matches(e, *object, U, Su, scope, &match)) {
        result.push_back(Straw{{match}, object->monads.last()});
      }
    }
    return result;
  }

  // Objects and monads ordered by first monad, for the objects that start at one.
  struct FirstMonadOrder {
    bool operator()(const Object& object, monad_m monad) const {
      return object.monads.first() < monad;
    }
    bool operator()(monad_m monad, const Object& object) const {
      return monad < object.monads.first();
    }
  };

  const Corpus& m_corpus;
  const SetOfMonads m_all;  // the monads of the database
  std::map<Type, monad_m> m_longest;  // the most monads an object of a type spans
};

}  // namespace rr

#endif  // RETRIEVAL_RANDOM_H_
