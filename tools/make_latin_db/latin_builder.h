// LatinBuilder: turns the readable sources of data/latin into the content document
// of the Latin language database, and refuses sources that break a rule: every
// breach becomes a message, and a build with any message writes nothing.
//
// Forms come from the lemmas' principal parts and the declension and conjugation
// tables, or are written out (irregular.txt); identical written forms of a lemma
// merge their tags. Form ids are stable: a lemma's forms are numbered in paradigm
// order from the lemma's first form id, except the pinned ones.
#ifndef LATIN_BUILDER_H_
#define LATIN_BUILDER_H_

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "latin_sources.h"

// The regular-expression engine of the quiz engine, as the builder needs it: does
// the expression compile, and does it match the whole subject.
struct LatinRegexEngine {
  std::function<bool(const std::string& expression)> compiles;
  std::function<bool(const std::string& expression, const std::string& subject)> matchesWhole;
};

struct LatinForm {
  int id = 0;
  std::string text;
  std::vector<std::string> tags;  // in the order the paradigm gives them, no repeats
};

struct LatinLemma {
  LemmaSource source;
  std::vector<LatinForm> forms;  // in paradigm order
  std::string quizName() const { return source.cls + "-" + source.key; }
};

class LatinBuilder {
 public:
  // The lemma id whose metadata stands for a lemma the document does not know.
  static constexpr int kFallbackLemmaId = 10000;
  // Form ids lie below this bound; lemma ids above it.
  static constexpr int kFormIdLimit = 10000;
  // Grouping levels above a quiz at most.
  static constexpr int kMaxGroupingLevels = 3;

  LatinBuilder(LatinSourceTexts sources, LatinRegexEngine regex);

  // Reads, generates and checks everything; true when no rule is broken.
  bool build();
  const std::vector<std::string>& errors() const { return m_errors; }

  // The content document as JSON text (after a successful build).
  std::string document() const;
  const std::vector<PictureSource>& pictures() const { return m_pictures; }
  const std::vector<LatinLemma>& lemmas() const { return m_lemmas; }
  int formCount() const;
  int quizCount() const;

 private:
  void readSources();
  void checkVocabulary();
  void generateForms();
  void generateRegular(LatinLemma& lemma);
  void generateVerb(LatinLemma& lemma, const std::string& conjugation, bool deponent);
  void generateNoun(LatinLemma& lemma, const std::string& table);
  void generateAdjective(LatinLemma& lemma);
  void generateIrregular(LatinLemma& lemma, const IrregularEntry& entry);
  void applyRow(LatinLemma& lemma, const ParadigmRow& row, const std::string& base,
                const std::string& stem_base, bool irregular);
  void applyCompound(LatinLemma& lemma, const ParadigmRow& row, const std::string& stem);
  void decline(LatinLemma& lemma, const std::string& table_name, const std::string& stem,
               const std::map<char, std::string>& nominatives, const std::string& where,
               const std::function<std::string(char gender, char number, const std::string& c)>&
                   make_tag,
               char only_number = 0);
  void addForm(LatinLemma& lemma, const std::string& text, const std::string& tag);
  void expectForm(const LatinLemma& lemma, const std::string& tag, const std::string& expected);
  void assignIds();
  void checkTags();
  void checkCatalogue();
  void checkNode(const CatalogueNode& node, std::map<std::string, std::string>& anchors);
  void checkExercise(const ExerciseSource& exercise);
  void checkDisplayText(const std::string& what, const std::string& text, bool lemma_markup);
  void error(const std::string& where, const std::string& text);

  LatinSourceTexts m_sources;
  LatinRegexEngine m_regex;
  std::vector<std::string> m_errors;

  TagVocabulary m_vocabulary;
  std::map<std::string, DeclensionTable> m_declensions;
  std::map<std::string, Conjugation> m_conjugations;
  std::vector<LemmaSource> m_lemma_sources;
  std::map<std::string, IrregularEntry> m_irregulars;
  std::vector<CatalogueNode> m_catalogue;
  std::vector<PictureSource> m_pictures;

  std::vector<LatinLemma> m_lemmas;
  // Per lemma (by index) the position of each written form in its forms.
  std::vector<std::map<std::string, size_t>> m_form_index;
  // The tags that the lemma being generated writes out in place of its tables' forms.
  std::set<std::string> m_replaced;
};

// The keys of the quiz URLs and the name of the submit button: a category of the
// tag structure names a form field and must not be one of them.
bool isReservedFieldName(const std::string& name);

#endif  // LATIN_BUILDER_H_
