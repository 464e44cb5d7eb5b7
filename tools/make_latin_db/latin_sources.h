// The readable sources of the Latin language database (data/latin/) as the
// builder sees them: each file read into lines of "|"-separated fields, and the
// model that the files describe (tag vocabulary, declension and conjugation
// tables, lemmas, irregular forms, catalogue, picture names).
//
// Every reader appends "file:line: message" texts to an error list and goes on, so
// that one run reports every breach it can find.
#ifndef LATIN_SOURCES_H_
#define LATIN_SOURCES_H_

#include <map>
#include <string>
#include <vector>

// The texts of the source files, by file name ("tags.txt", "lemmas.txt", ...).
typedef std::map<std::string, std::string> LatinSourceTexts;

// Reads every *.txt file of folder into texts; false with a message when the
// folder cannot be read.
bool readLatinSourceFolder(const std::string& folder, LatinSourceTexts& texts,
                           std::string& error);

// One non-blank, non-comment line: its fields (split at each "|" that stands
// between blanks, and trimmed) and its indentation in blanks.
struct SourceLine {
  std::string file;
  int number = 0;
  int indent = 0;
  std::vector<std::string> fields;
  std::string where() const { return file + ":" + std::to_string(number); }
};

std::vector<SourceLine> splitSourceLines(const std::string& file, const std::string& text);

// Splits text at the delimiter character; pieces are trimmed, empty ones dropped.
std::vector<std::string> splitTrimmed(const std::string& text, char delimiter);
// The pieces of text between runs of blanks.
std::vector<std::string> splitWords(const std::string& text);

struct TagCategory {
  std::string name;
  std::string prompt;
  std::vector<std::pair<std::string, std::string>> values;  // value, display text
  size_t width() const { return values.empty() ? 0 : values.front().first.size(); }
};

struct PartOfSpeech {
  std::string code;
  std::string name;
  std::vector<std::string> categories;
};

struct TagVocabulary {
  std::vector<PartOfSpeech> parts;       // in written order
  std::vector<TagCategory> categories;  // in written order
  const PartOfSpeech* findPart(const std::string& code) const;
  const TagCategory* findCategory(const std::string& name) const;
  // The part of speech whose code begins tag (the longest such code), or null.
  const PartOfSpeech* partOfTag(const std::string& tag) const;
  // The length of a whole tag of that part of speech.
  size_t tagLength(const PartOfSpeech& part) const;
};

// A declension table: rows of six endings (nominative ... vocative) keyed by number
// ("S", "P") or by gender and number ("MS" ... "NP").
struct DeclensionTable {
  std::string name;
  std::string stem_ending;  // what the stem-giving form ends in
  std::vector<std::pair<std::string, std::vector<std::string>>> rows;
  std::string where;
};

// A row of a conjugation or of an irregular verb.
struct ParadigmRow {
  bool declined = false;
  // A compound row: the nominatives of a participle joined by a blank to forms of
  // sum (the perfect passive system, the future active infinitive).
  bool compound = false;
  std::string tag;                  // whole tag, person-row prefix or case-row prefix
  std::string stem;                 // "pres", "perf", "sup"; or the literal base (irregular)
  std::vector<std::string> forms;   // endings (or whole forms); "-" is none; the
                                    // forms of sum of a compound row
  // Declined rows only.
  std::string oblique;     // ending after the stem that the table's endings join
  std::string table;       // declension table
  std::string nominative;  // ending (regular) or whole form (irregular) that "=" stands for
  std::string where;
};

struct Conjugation {
  std::string name;
  std::vector<ParadigmRow> rows;
};

// What irregular.txt says of one lemma: rows of forms, pins and replacements.
struct IrregularEntry {
  std::string key;
  std::vector<ParadigmRow> rows;
  std::vector<std::pair<int, std::string>> pins;  // form id, form
  std::vector<ParadigmRow> replacements;          // whole tag, one form
  std::string where;
};

struct LemmaSource {
  std::string key;       // plain ASCII key of lemma markup
  int id = 0;
  // The ids the lemma's forms are numbered in, in order: each range is first and
  // last id; the last range may be open (last id 0).
  std::vector<std::pair<int, int>> form_ids;
  std::string cls;       // class code
  std::vector<std::string> flags;
  std::vector<std::vector<std::string>> parts;  // groups (";") of principal parts (",")
  std::string gloss;
  std::string where;
  std::string display() const { return parts.empty() || parts[0].empty() ? key : parts[0][0]; }
};

struct ExerciseSource {
  std::string pattern;
  std::string exercise;
  std::string description;
  std::string where;
};

// A node of the catalogue: a group (grouping node) or a quiz.
struct CatalogueNode {
  bool quiz = false;
  std::string anchor;
  std::string description;
  std::string accumulated;  // the descriptions from the top down to this node
  int depth = 0;            // grouping nodes above it
  std::vector<CatalogueNode> children;
  std::vector<ExerciseSource> exercises;
  std::string where;
};

struct PictureSource {
  std::string name;
  std::string where;
};

// Readers of the single files; each appends its errors.
void readTagVocabulary(const std::vector<SourceLine>& lines, TagVocabulary& out,
                       std::vector<std::string>& errors);
void readDeclensions(const std::vector<SourceLine>& lines,
                     std::map<std::string, DeclensionTable>& out, std::vector<std::string>& errors);
void readConjugations(const std::vector<SourceLine>& lines,
                      std::map<std::string, Conjugation>& out, std::vector<std::string>& errors);
void readLemmas(const std::vector<SourceLine>& lines, std::vector<LemmaSource>& out,
                std::vector<std::string>& errors);
void readIrregulars(const std::vector<SourceLine>& lines,
                    std::map<std::string, IrregularEntry>& out, std::vector<std::string>& errors);
void readCatalogue(const std::vector<SourceLine>& lines, std::vector<CatalogueNode>& out,
                   std::vector<std::string>& errors);
void readPictureNames(const std::vector<SourceLine>& lines, std::vector<PictureSource>& out,
                      std::vector<std::string>& errors);

// A plain decimal integer without sign or leading zero; false otherwise.
bool parseDecimal(const std::string& text, int& value);

#endif  // LATIN_SOURCES_H_
