// LatinBuilder: generation of the forms, the checks, and the content document.
#include "latin_builder.h"

#include <cctype>
#include <set>
#include <sstream>

#include "stratos/storage/json_parser.h"
#include "stratos/storage/json_value.h"
#include "stratos/storage/strata_output.h"

namespace {

// The order is that of the six forms in a conjugation row: forms[0] belongs to 1S and forms[5] to
// 3P. applyCompound also reads the characters separately, the person at index 0 and the number at
// index 1.
const char* const kPersonSlots[6] = {"1S", "2S", "3S", "1P", "2P", "3P"};
// The order is that of the six endings in a declension row, and the names are the last three
// characters of a tag. Code that picks a column by number relies on it: 0 is the nominative, 1 the
// genitive and 3 the accusative.
const char* const kCases[6] = {"nom", "gen", "dat", "acc", "abl", "voc"};

// The comparison is by bytes, which works for letters with a macron as long as both strings are
// UTF-8 in the same composed form. The length test comes first because the subtraction would
// otherwise wrap around.
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The text must end in end, so callers ask endsWith first. "amāre" without "āre" gives "am", with
// the macron letter counted as its two bytes on both sides.
std::string withoutEnd(const std::string& text, const std::string& end) {
  return text.substr(0, text.size() - end.size());
}

// The conjugation table and the infinitive endings (active, deponent) of each verb class.
struct VerbClass {
  const char* cls;
  const char* conjugation;
  bool deponent;
  const char* infinitive;
};
// A deponent class shares the conjugation table of its active partner; generateVerb chooses the
// rows that apply and changes their voice. The infinitive ending is what is cut off to get the
// present stem, as "sequī" of class V3D gives "sequ".
const VerbClass kVerbClasses[] = {
    {"V1", "1", false, "āre"},     {"V2", "2", false, "ēre"},   {"V3", "3", false, "ere"},
    {"V3IO", "3io", false, "ere"}, {"V4", "4", false, "īre"},   {"V1D", "1", true, "ārī"},
    {"V2D", "2", true, "ērī"},     {"V3D", "3", true, "ī"},     {"V3IOD", "3io", true, "ī"},
    {"V4D", "4", true, "īrī"},
};

// Leads from the class of a noun to the name of its table in declensions.txt. generateNoun reports
// a name that has no table there.
const std::map<std::string, std::string> kNounTables = {
    {"N1", "noun-1"},     {"N2", "noun-2"},     {"N2IUS", "noun-2-ius"}, {"N2ER", "noun-2-er"},
    {"N2N", "noun-2-n"},  {"N3", "noun-3"},     {"N3N", "noun-3-n"},     {"N3I", "noun-3-i"},
    {"N3IN", "noun-3-i-n"}, {"N4", "noun-4"},   {"N4N", "noun-4-n"},     {"N5", "noun-5"},
    {"N5C", "noun-5-c"},
};

// Classes whose forms are all written out.
const std::set<std::string> kWrittenOutClasses = {"VIRR", "NIRR", "AIRR", "PP", "PX",
                                                   "PD",   "PR",   "PI",   "PT"};

const char* const kReservedFieldNames[] = {
    "slug",     "right_answers",  "no_of_answers", "quiz_name", "question_array",
    "quiz_kind", "question_limit", "question_image_number", "choice", "submit"};

// The ranges are spelled out, so the result does not depend on the locale, and the bytes of
// non-ASCII letters are refused. Capitals and a leading digit are refused too.
bool isPlainIdentifier(const std::string& text) {
  if (text.empty() || !((text[0] >= 'a' && text[0] <= 'z') || text[0] == '_')) return false;
  for (char c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

bool isAnchorText(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
          c == '-' || c == '_')) {
      return false;
    }
  }
  return true;
}

// Lower-case letters alone are allowed: a digit, a hyphen or a letter with a macron makes a key
// invalid.
bool isAsciiKey(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!(c >= 'a' && c <= 'z')) return false;
  }
  return true;
}

}  // namespace

// The match is exact and case-sensitive, which suffices because checkVocabulary has already
// refused names with capitals.
bool isReservedFieldName(const std::string& name) {
  for (const char* reserved : kReservedFieldNames) {
    if (name == reserved) return true;
  }
  return false;
}

LatinBuilder::LatinBuilder(LatinSourceTexts sources, LatinRegexEngine regex)
    : m_sources(std::move(sources)), m_regex(std::move(regex)) {}

// Errors are collected and nothing is thrown, so the caller must itself return or continue after
// reporting. build() stops at the next point where it finds the list filled.
void LatinBuilder::error(const std::string& where, const std::string& text) {
  m_errors.push_back(where.empty() ? text : where + ": " + text);
}

// Runs the stages in the order in which they depend on each other: sources, tag vocabulary, forms,
// then ids and the checks on the finished forms. A stage that takes its input as valid starts only
// when the earlier ones reported nothing. The last three stages run together, so one build shows
// the errors of ids, tags and catalogue at once.
bool LatinBuilder::build() {
  m_errors.clear();
  readSources();
  if (!m_errors.empty()) return false;
  checkVocabulary();
  if (!m_errors.empty()) return false;
  generateForms();
  if (!m_errors.empty()) return false;
  assignIds();
  checkTags();
  checkCatalogue();
  if (!m_errors.empty()) return false;
  // The program reads the document with the library's JSON reader: what it cannot
  // read (nesting beyond its stack, say) must stop the build here.
  JSONParser parser;
  bool ok = false;
  // The tree is dropped again; what counts is that the reader accepts the text. The parser hands
  // over ownership, hence the unique_ptr.
  std::unique_ptr<JSONValue> root(parser.parse(document(), ok));
  if (!ok) error("", "the JSON reader refuses the content document: " + parser.getError());
  return m_errors.empty();
}

void LatinBuilder::readSources() {
  const char* const kFiles[] = {"tags.txt",      "declensions.txt", "conjugations.txt",
                                "lemmas.txt",    "irregular.txt",   "catalogue.txt",
                                "pictures.txt"};
  // The missing sources are reported together before the return. Without that return, operator[]
  // below would insert an empty text for a missing name, which would then be read like a real
  // source.
  for (const char* file : kFiles) {
    if (m_sources.count(file) == 0) error("", "the source " + std::string(file) + " is missing");
  }
  if (!m_errors.empty()) return;
  // The readers share m_errors and run one after another without a stop, so mistakes in several
  // files show up in one build.
  readTagVocabulary(splitSourceLines("tags.txt", m_sources["tags.txt"]), m_vocabulary, m_errors);
  readDeclensions(splitSourceLines("declensions.txt", m_sources["declensions.txt"]),
                  m_declensions, m_errors);
  readConjugations(splitSourceLines("conjugations.txt", m_sources["conjugations.txt"]),
                   m_conjugations, m_errors);
  readLemmas(splitSourceLines("lemmas.txt", m_sources["lemmas.txt"]), m_lemma_sources, m_errors);
  readIrregulars(splitSourceLines("irregular.txt", m_sources["irregular.txt"]), m_irregulars,
                 m_errors);
  readCatalogue(splitSourceLines("catalogue.txt", m_sources["catalogue.txt"]), m_catalogue,
                m_errors);
  readPictureNames(splitSourceLines("pictures.txt", m_sources["pictures.txt"]), m_pictures,
                   m_errors);
}

// Later stages lean on these checks: checkTags follows the result of findCategory without testing
// it for null, and it cuts a tag into fields by the width of each category.
void LatinBuilder::checkVocabulary() {
  // The codes the quiz engine's tag rules know for Latin.
  static const std::set<std::string> kLatinCodes = {"V",  "PP", "PX", "PO", "PR", "PD",
                                                    "PT", "PI", "A",  "D",  "N"};
  std::set<std::string> codes;
  for (const PartOfSpeech& part : m_vocabulary.parts) {
    if (kLatinCodes.count(part.code) == 0) {
      error("tags.txt", "the part of speech " + part.code + " is not one of the Latin codes");
    }
    // The insertion fails for a code already seen, so a repeated code is reported at its second
    // appearance.
    if (!codes.insert(part.code).second) error("tags.txt", "the code " + part.code + " is twice");
    checkDisplayText("the name of " + part.code, part.name, false);
    for (const std::string& name : part.categories) {
      if (m_vocabulary.findCategory(name) == nullptr) {
        error("tags.txt", "the part of speech " + part.code + " has the unknown category " + name);
      }
    }
  }
  for (const TagCategory& category : m_vocabulary.categories) {
    if (!isPlainIdentifier(category.name)) {
      error("tags.txt", "the category name '" + category.name + "' is no plain identifier");
    } else if (isReservedFieldName(category.name)) {
      error("tags.txt", "the category name '" + category.name +
                            "' is a key of the quiz URLs or the submit button");
    }
    if (category.prompt.empty()) {
      error("tags.txt", "the category " + category.name + " has no \"-choose\" prompt");
    }
    checkDisplayText(category.name + "-choose", category.prompt, false);
    if (category.values.empty()) error("tags.txt", "the category " + category.name + " has no value");
    for (const auto& value : category.values) {
      // Values of one category must have the same width, because a tag has no separators and a
      // field is found by counting characters.
      if (value.first.size() != category.width() || value.first.empty()) {
        error("tags.txt", "the values of " + category.name + " differ in width");
      }
      // Dashes fill the field of a tag that has no value there, as in "VPAI1S----", so a value
      // made of them could not be told from an absent one.
      if (value.first.find_first_not_of('-') == std::string::npos) {
        error("tags.txt", "the value '" + value.first + "' of " + category.name +
                              " is all dashes, which means no value");
      }
      if (value.second.empty()) {
        error("tags.txt", "the value " + value.first + " of " + category.name +
                              " has no display text");
      }
      checkDisplayText(category.name + "-" + value.first, value.second, false);
    }
  }
}

// Checks a text that goes into the pages unescaped. Quotes and backslashes are refused first and
// end the check. Known lemma markup is then cut out of a copy if it is allowed here, so that the
// search for markup characters at the end sees just what is left over.
void LatinBuilder::checkDisplayText(const std::string& what, const std::string& text,
                                    bool lemma_markup) {
  if (text.find_first_of("\"\\") != std::string::npos) {
    error("", "the display text of " + what + " holds a double quote or a backslash: " + text);
    return;
  }
  // Pages take display texts as they stand: markup characters only in lemma markup.
  std::string rest = text;
  if (lemma_markup) {
    size_t start = 0;
    // start is not moved after a markup is cut out, because the text behind it has slid into that
    // place. For "<lemmaimg amo>" the key begins after 10 characters and ends before the ">" at
    // 13, so it is 3 long, and 14 characters are erased.
    while ((start = rest.find("<lemmaimg ", start)) != std::string::npos) {
      size_t end = rest.find('>', start);
      // An unclosed markup stays in the copy, and its "<" is reported by the check after the loop.
      if (end == std::string::npos) break;
      std::string key = rest.substr(start + 10, end - start - 10);
      bool known = false;
      for (const LemmaSource& lemma : m_lemma_sources) known = known || lemma.key == key;
      if (!known) error("", "the lemma markup in " + what + " names no lemma: " + key);
      // The picture carries a margin: a mark right after it stands apart from the word.
      if (end + 1 < rest.size() && std::ispunct(static_cast<unsigned char>(rest[end + 1]))) {
        error("", "the lemma picture of " + key + " in " + what + " is followed by '" +
                      rest[end + 1] + "', which its margin would set apart: " + text);
      }
      rest.erase(start, end - start + 1);
    }
  }
  if (rest.find_first_of("<>&") != std::string::npos) {
    error("", "the display text of " + what + " holds '<', '>' or '&': " + text);
  }
}

// Adds a tag to the form of this text, creating the form when the lemma does not have it yet.
// Spellings that coincide thus share one form: "puellae" as genitive singular and nominative
// plural is one form with two tags. The lemma must be an element of m_lemmas, since its index is
// computed from its address.
void LatinBuilder::addForm(LatinLemma& lemma, const std::string& text, const std::string& tag) {
  // Drops what the tables give for a tag that irregular.txt replaces. The set is filled just while
  // generateRegular runs.
  if (m_replaced.count(tag) != 0) return;
  size_t index = static_cast<size_t>(&lemma - &m_lemmas[0]);
  auto& positions = m_form_index[index];
  auto found = positions.find(text);
  if (found == positions.end()) {
    positions[text] = lemma.forms.size();
    // The id 0 stands for "not assigned yet"; assignIds fills it in. New forms go to the end, so
    // their order follows the order in which the rows are applied.
    lemma.forms.push_back({0, text, {tag}});
    return;
  }
  std::vector<std::string>& tags = lemma.forms[found->second].tags;
  for (const std::string& t : tags) {
    if (t == tag) return;
  }
  tags.push_back(tag);
}

// Compares the generated forms with what the dictionary entry says, which catches a wrong class or
// stem. A tag may have several forms, and one that matches is enough; otherwise the message lists
// what the paradigm gave.
void LatinBuilder::expectForm(const LatinLemma& lemma, const std::string& tag,
                              const std::string& expected) {
  for (const LatinForm& form : lemma.forms) {
    for (const std::string& t : form.tags) {
      if (t == tag && form.text == expected) return;
    }
  }
  std::string got;
  for (const LatinForm& form : lemma.forms) {
    for (const std::string& t : form.tags) {
      if (t == tag) got += (got.empty() ? "" : ", ") + form.text;
    }
  }
  error(lemma.source.where, lemma.source.key + ": the paradigm gives " + tag + " '" + got +
                                "' where the dictionary entry has '" + expected + "'");
}

// Checks the lemma list as a whole first and generates nothing if it has errors. Then, for each
// lemma, the tables are applied before the entries of irregular.txt. That order also decides the
// order of the forms and with it the ids that assignIds hands out.
void LatinBuilder::generateForms() {
  std::set<std::string> keys;
  std::set<int> ids;
  for (const LemmaSource& source : m_lemma_sources) {
    if (!isAsciiKey(source.key)) {
      error(source.where, "the lemma key '" + source.key + "' is not plain lower-case ASCII");
    }
    if (!keys.insert(source.key).second) error(source.where, "the lemma key " + source.key + " is twice");
    // Ids up to the fallback lemma's are refused because document() writes the fallback entry
    // under its own id in the same object as the others.
    if (source.id <= kFallbackLemmaId) {
      error(source.where, "the lemma id " + std::to_string(source.id) +
                              " is not above the fallback lemma " + std::to_string(kFallbackLemmaId));
    }
    if (!ids.insert(source.id).second) {
      error(source.where, "the lemma id " + std::to_string(source.id) + " is twice");
    }
    checkDisplayText("the lemma " + source.key, source.display(), false);
    checkDisplayText("the gloss of " + source.key, source.gloss, false);
  }
  for (const auto& entry : m_irregulars) {
    if (keys.count(entry.first) == 0) {
      error(entry.second.where, "irregular forms for the unknown lemma " + entry.first);
    }
  }
  if (!m_errors.empty()) return;
  m_lemmas.clear();
  m_lemmas.reserve(m_lemma_sources.size());
  // m_form_index runs parallel to m_lemmas: entry i leads from the text of a form to its position
  // in m_lemmas[i].forms.
  m_form_index.assign(m_lemma_sources.size(), {});
  for (const LemmaSource& source : m_lemma_sources) {
    m_lemmas.push_back({source, {}});
    LatinLemma& lemma = m_lemmas.back();
    auto irregular = m_irregulars.find(source.key);
    if (kWrittenOutClasses.count(source.cls) == 0) {
      // A replaced tag is left out of what the tables give.
      m_replaced.clear();
      if (irregular != m_irregulars.end()) {
        for (const ParadigmRow& replacement : irregular->second.replacements) {
          m_replaced.insert(replacement.tag);
        }
      }
      generateRegular(lemma);
      // Must be empty again before generateIrregular, or addForm would drop the replacement forms
      // themselves.
      m_replaced.clear();
    }
    if (irregular != m_irregulars.end()) generateIrregular(lemma, irregular->second);
    if (lemma.forms.empty()) error(source.where, "the lemma " + source.key + " has no form");
    if (kWrittenOutClasses.count(source.cls) != 0) {
      // A written-out lemma's principal parts are forms of it.
      for (const std::vector<std::string>& group : source.parts) {
        for (const std::string& part : group) {
          // The lemma in hand is the last one pushed, hence the index. A "-" marks a part the word
          // does not have.
          if (part != "-" && m_form_index[m_lemmas.size() - 1].count(part) == 0) {
            error(source.where, source.key + ": the principal part '" + part +
                                    "' is none of its forms");
          }
        }
      }
    }
    for (LatinForm& form : lemma.forms) {
      checkDisplayText("the form " + form.text + " of " + source.key, form.text, false);
    }
  }
}

// The class alone decides which generator runs, and each generator checks the principal parts it
// needs. A class that matches none of the branches is an error and leaves the lemma without
// regular forms.
void LatinBuilder::generateRegular(LatinLemma& lemma) {
  const LemmaSource& source = lemma.source;
  for (const VerbClass& verb : kVerbClasses) {
    if (source.cls == verb.cls) {
      generateVerb(lemma, verb.conjugation, verb.deponent);
      return;
    }
  }
  auto noun = kNounTables.find(source.cls);
  if (noun != kNounTables.end()) {
    generateNoun(lemma, noun->second);
    return;
  }
  if (source.cls == "A12" || source.cls == "A12ER" || source.cls == "A12P" ||
      source.cls == "A3-1" || source.cls == "A3-2" || source.cls == "A3-3" ||
      source.cls == "PO") {
    generateAdjective(lemma);
    return;
  }
  if (source.cls == "D") {
    if (source.parts.size() != 1 || source.parts[0].size() != 3) {
      error(source.where, source.key + ": an adverb needs its three degrees");
      return;
    }
    const char* degrees = "PCS";
    for (size_t i = 0; i < 3; ++i) {
      // The three parts stand in the order positive, comparative, superlative and get the tags DP,
      // DC and DS. A "-" marks a degree the adverb lacks.
      if (source.parts[0][i] != "-") addForm(lemma, source.parts[0][i], std::string("D") + degrees[i]);
    }
    return;
  }
  error(source.where, "the lemma " + source.key + " has the unknown class " + source.cls);
}

// Derives up to three stems from the principal parts and applies to them the rows of two tables,
// the verb's own conjugation and the shared table "perfect". Rows the verb cannot have are skipped
// on the way. At the end the first principal part, which no stem comes from, is used as a check.
void LatinBuilder::generateVerb(LatinLemma& lemma, const std::string& conjugation, bool deponent) {
  const LemmaSource& source = lemma.source;
  const VerbClass* verb = nullptr;
  for (const VerbClass& v : kVerbClasses) {
    if (source.cls == v.cls) verb = &v;
  }
  bool intransitive = false;
  bool no_passive = false;
  for (const std::string& flag : source.flags) {
    if (flag == "intransitive") {
      intransitive = true;
    } else if (flag == "nopassive") {
      no_passive = true;
    } else {
      error(source.where, source.key + ": unknown flag " + flag);
    }
  }
  const std::vector<std::string>* parts = source.parts.size() == 1 ? &source.parts[0] : nullptr;
  // An active verb has four parts, such as amō, amāre, amāvī, amātum. A deponent has three, such
  // as hortor, hortārī, hortātus sum.
  size_t wanted = deponent ? 3 : 4;
  if (parts == nullptr || parts->size() != wanted) {
    error(source.where, source.key + ": a verb of class " + source.cls + " needs " +
                            std::to_string(wanted) + " principal parts");
    return;
  }
  const std::string& infinitive = (*parts)[1];
  if (!endsWith(infinitive, verb->infinitive)) {
    error(source.where, source.key + ": the infinitive " + infinitive + " does not end in " +
                            verb->infinitive);
    return;
  }
  std::map<std::string, std::string> stems;
  // The present stem comes from the infinitive: amāre gives "am" and hortārī gives "hort". The
  // vowel of the conjugation therefore has to stand in the endings of the table.
  stems["pres"] = withoutEnd(infinitive, verb->infinitive);
  if (deponent) {
    if (!endsWith((*parts)[2], "us sum")) {
      error(source.where, source.key + ": the perfect of a deponent verb ends in 'us sum'");
      return;
    }
    stems["sup"] = withoutEnd((*parts)[2], "us sum");
  } else {
    // A "-" leaves the stem out of the map, and the rows that need it are passed over below. The
    // same holds for the supine.
    if ((*parts)[2] != "-") {
      if (!endsWith((*parts)[2], "ī")) {
        error(source.where, source.key + ": the perfect " + (*parts)[2] + " does not end in ī");
        return;
      }
      stems["perf"] = withoutEnd((*parts)[2], "ī");
    }
    if ((*parts)[3] != "-") {
      if (!endsWith((*parts)[3], "um")) {
        error(source.where, source.key + ": the supine " + (*parts)[3] + " does not end in um");
        return;
      }
      stems["sup"] = withoutEnd((*parts)[3], "um");
    }
  }
  for (const char* name : {conjugation.c_str(), "perfect"}) {
    auto table = m_conjugations.find(name);
    if (table == m_conjugations.end()) {
      error(source.where, "there is no conjugation " + std::string(name));
      return;
    }
    for (const ParadigmRow& row : table->second.rows) {
      // The three characters after V are read by position below, so a shorter tag must not get
      // past this test.
      if (row.tag.size() < 4 || row.tag[0] != 'V') {
        error(row.where, "a conjugation row's tag must begin with V, its tense, voice and mood");
        continue;
      }
      char tense = row.tag[1];
      char voice = row.tag[2];
      char mood = row.tag[3];
      if (intransitive && voice == 'P') continue;
      // Participles and the gerundive stay with a verb whose finite passive is another's.
      if (no_passive && voice == 'P' && mood != 'P' && mood != 'D') continue;
      bool future_infinitive = tense == 'F' && mood == 'N';
      // A deponent takes the passive rows and, of the active ones, those of mood P, G or U and the
      // future infinitive. The other active rows have no counterpart in such a verb and are
      // dropped.
      if (deponent && voice != 'P' &&
          !(voice == 'A' && (mood == 'P' || mood == 'G' || mood == 'U' || future_infinitive))) {
        continue;
      }
      auto stem = stems.find(row.stem);
      if (stem == stems.end()) {
        // A stem that is missing from the map is either a misspelt name, which is an error of the
        // table, or one this verb does not have, which is normal.
        if (row.stem != "pres" && row.stem != "perf" && row.stem != "sup") {
          error(row.where, "unknown stem '" + row.stem + "'");
        }
        continue;  // the verb lacks that stem
      }
      ParadigmRow adjusted = row;
      // The copy leaves the shared table unchanged: a passive row tagged VPPI... yields VPDI...
      // for this verb, while other verbs still read it as passive.
      if (deponent) adjusted.tag[2] = 'D';
      applyRow(lemma, adjusted, stem->second, stem->second, false);
      // A deponent's forms of the active rows are active as well as deponent: hortāns
      // is a present active participle.
      if (deponent && voice == 'A') applyRow(lemma, row, stem->second, stem->second, false);
    }
  }
  // The ten characters are V, tense, voice, mood, person, number, gender and three for the case.
  // The table has to yield the first principal part there, such as amō under VPAI1S----.
  expectForm(lemma, deponent ? "VPDI1S----" : "VPAI1S----", (*parts)[0]);
}

// Turns one row into forms, in one of four shapes tried in this order: a compound with a form of
// sum, a declined form, a row with its whole tag, and a row of six with the beginning of a tag.
// With irregular set, the row holds whole words and the two bases are not used; otherwise its
// pieces are appended to a base.
void LatinBuilder::applyRow(LatinLemma& lemma, const ParadigmRow& row, const std::string& base,
                            const std::string& stem_base, bool irregular) {
  const PartOfSpeech* part = m_vocabulary.partOfTag(row.tag);
  if (part == nullptr) {
    error(row.where, "the tag " + row.tag + " does not start with a part-of-speech code");
    return;
  }
  size_t length = m_vocabulary.tagLength(*part);
  if (row.tag.size() > length) {
    error(row.where, "the tag " + row.tag + " has " + std::to_string(row.tag.size()) +
                         " characters, not " + std::to_string(length));
    return;
  }
  if (row.compound) {
    applyCompound(lemma, row, irregular ? row.stem : stem_base + row.oblique);
    return;
  }
  if (row.declined) {
    // The prefix stands before number, gender and case (verbs) or gender, number
    // and case (the rest).
    bool verb = part->code == "V";
    // The five characters left out are number, gender and the three of the case. For a verb, whose
    // whole tag has ten, five remain: V, tense, voice, mood and a place for the person.
    if (row.tag.size() != length - 5) {
      error(row.where, "a declined row's tag " + row.tag + " must leave out number, gender and case");
      return;
    }
    std::string stem = irregular ? row.stem : stem_base + row.oblique;
    std::string nominative = irregular ? row.nominative : stem_base + row.nominative;
    // The three genders share one nominative, as in a present participle like amāns. A table that
    // needs different ones has to write its endings out instead of using "=".
    std::map<char, std::string> nominatives = {{'M', nominative}, {'F', nominative}, {'N', nominative}};
    std::string prefix = row.tag;
    decline(lemma, row.table, stem, nominatives, row.where,
            [&](char gender, char number, const std::string& c) {
              return verb ? prefix + number + gender + c : prefix + gender + number + c;
            });
    return;
  }
  auto makeForm = [&](const std::string& piece) { return irregular ? piece : base + piece; };
  if (row.tag.size() == length) {
    // With a whole tag the row may list several spellings, and each becomes a form with the same
    // tag.
    for (const std::string& piece : row.forms) {
      if (piece != "-") addForm(lemma, makeForm(piece), row.tag);
    }
    return;
  }
  if (row.forms.size() != 6) {
    error(row.where, "the row of " + row.tag + " needs six forms, not " +
                         std::to_string(row.forms.size()));
    return;
  }
  // The row VPAI with six forms gives VPAI1S---- for the first and VPAI3P---- for the last. The
  // four dashes stand for gender and case, which finite forms lack.
  if (part->code == "V" && row.tag.size() == 4) {
    for (size_t i = 0; i < 6; ++i) {
      if (row.forms[i] != "-") addForm(lemma, makeForm(row.forms[i]), row.tag + kPersonSlots[i] + "----");
    }
    return;
  }
  // What is missing here are the three characters of the case: the beginning NFS becomes NFSnom,
  // NFSgen and so on.
  if (part->code != "V" && row.tag.size() == length - 3) {
    for (size_t i = 0; i < 6; ++i) {
      if (row.forms[i] != "-") addForm(lemma, makeForm(row.forms[i]), row.tag + kCases[i]);
    }
    return;
  }
  error(row.where, "the tag " + row.tag + " is neither a whole tag nor the prefix of a row");
}

// Joins a declined participle with a form of sum. The stem "amāt", the ending "us" for the slot MS
// and the auxiliary "sum" give "amātus sum". A row with one auxiliary is an infinitive and has no
// person; otherwise there is one auxiliary for each of the six persons.
void LatinBuilder::applyCompound(LatinLemma& lemma, const ParadigmRow& row,
                                 const std::string& stem) {
  // The tag gives tense, voice and mood; person, number and gender follow from the
  // form of sum and the participle's nominative, and a compound has no case.
  if (row.tag.size() != 4 || row.tag[0] != 'V') {
    error(row.where, "a compound row's tag " + row.tag + " must be V, tense, voice and mood");
    return;
  }
  auto table = m_declensions.find(row.table);
  if (table == m_declensions.end()) {
    error(row.where, "there is no declension " + row.table);
    return;
  }
  std::vector<std::pair<std::string, std::string>> nominatives;  // gender and number, ending
  for (const auto& slot : table->second.rows) {
    const std::string& nominative = slot.second[0];
    // A noun table has slots of one letter and says nothing about gender, so it cannot serve here.
    // An ending "=" would need a nominative that this method is not given.
    if (slot.first.size() != 2 || nominative == "=" || nominative == "-") {
      error(row.where, "a compound needs a table of genders and numbers with written "
                       "nominative endings, not " + row.table);
      return;
    }
    nominatives.emplace_back(slot.first, nominative);
  }
  // A slot is written gender first, such as MS, but a verb's tag has the number before the gender,
  // so the two characters change places. The result for the first person is the row's tag followed
  // by 1SM---.
  auto add = [&](const std::string& person, const std::string& slot, const std::string& ending,
                 const std::string& auxiliary) {
    addForm(lemma, stem + ending + " " + auxiliary,
            row.tag + person + slot[1] + slot[0] + "---");
  };
  if (row.forms.size() == 1) {
    for (const auto& nominative : nominatives) {
      add("-", nominative.first, nominative.second, row.forms[0]);
    }
    // The subject of an infinitive stands in the accusative as often (indirect
    // statement), and the tags carry no case: the masculine singular accusative
    // (amātum esse, written like the neuter) is masculine too. The other accusatives
    // are not given.
    for (const auto& slot : table->second.rows) {
      const std::string& accusative = slot.second[3];
      // The form often exists already as the neuter nominative; addForm then just adds the
      // masculine tag to it.
      if (slot.first == "MS" && accusative != "=" && accusative != "-") {
        add("-", slot.first, accusative, row.forms[0]);
      }
    }
    return;
  }
  for (size_t i = 0; i < 6; ++i) {
    if (row.forms[i] == "-") continue;
    char number = kPersonSlots[i][1];
    for (const auto& nominative : nominatives) {
      // The participle agrees in number with the person: the auxiliary of 1S goes with the
      // singular slots and that of 1P with the plural ones. A table with three genders thus gives
      // three forms per person.
      if (nominative.first[1] == number) {
        add(std::string(1, kPersonSlots[i][0]), nominative.first, nominative.second,
            row.forms[i]);
      }
    }
  }
}

// Writes out a declension table: the stem with each ending, or the given nominative where the
// table has "=", under the tag that make_tag builds. make_tag exists because the parts of speech
// order gender and number differently. An only_number of 0 means both numbers.
void LatinBuilder::decline(
    LatinLemma& lemma, const std::string& table_name, const std::string& stem,
    const std::map<char, std::string>& nominatives, const std::string& where,
    const std::function<std::string(char, char, const std::string&)>& make_tag,
    char only_number) {
  auto table = m_declensions.find(table_name);
  if (table == m_declensions.end()) {
    error(where, "there is no declension " + table_name);
    return;
  }
  for (const auto& row : table->second.rows) {
    const std::string& slot = row.first;
    // A slot of two characters is gender and number, one of a single character the number alone,
    // as in the noun tables. In both the number comes last.
    char gender = slot.size() == 2 ? slot[0] : '-';
    char number = slot.back();
    if (only_number != 0 && number != only_number) continue;
    for (size_t i = 0; i < 6; ++i) {
      const std::string& ending = row.second[i];
      if (ending == "-") continue;
      std::string text;
      if (ending == "=") {
        // A table without genders looks its nominative up under M, so a caller with one
        // nominative, like generateNoun, has to pass it under that key.
        auto nominative = nominatives.find(gender == '-' ? 'M' : gender);
        if (nominative == nominatives.end() || nominative->second.empty()) {
          error(where, "the table " + table_name + " needs a nominative for " + slot);
          return;
        }
        text = nominative->second;
      } else {
        text = stem + ending;
      }
      addForm(lemma, text, make_tag(gender, number, kCases[i]));
    }
  }
}

// Gets the stem by cutting the genitive ending off the second principal part, declines it, and
// then checks that the table gives back both parts. The genitive is used because the nominative
// often hides the stem.
void LatinBuilder::generateNoun(LatinLemma& lemma, const std::string& table_name) {
  const LemmaSource& source = lemma.source;
  if (source.parts.size() != 1 || source.parts[0].size() != 2) {
    error(source.where, source.key + ": a noun needs its nominative and genitive");
    return;
  }
  if (source.flags.empty() || source.flags.size() > 2 ||
      (source.flags[0] != "M" && source.flags[0] != "F" && source.flags[0] != "N")) {
    error(source.where, source.key + ": a noun needs one gender, M, F or N");
    return;
  }
  // A noun used in one number only gives that number's nominative and genitive.
  char number = 'S';
  // The second flag restricts the noun to one number. It decides which number the two principal
  // parts stand in as well as which rows are used.
  if (source.flags.size() == 2) {
    if (source.flags[1] != "singular" && source.flags[1] != "plural") {
      error(source.where, source.key + ": unknown flag " + source.flags[1]);
      return;
    }
    number = source.flags[1] == "plural" ? 'P' : 'S';
  }
  char only_number = source.flags.size() == 2 ? number : 0;
  auto table = m_declensions.find(table_name);
  if (table == m_declensions.end()) {
    error(source.where, "there is no declension " + table_name);
    return;
  }
  const std::string& nominative = source.parts[0][0];
  const std::string& genitive = source.parts[0][1];
  std::string stem_ending = table->second.stem_ending;
  if (number == 'P') {
    for (const auto& row : table->second.rows) {
      // A plural noun is quoted with its genitive plural, so the ending to cut off is column 1 of
      // the plural row. From arma, armōrum that is "ōrum", which leaves "arm", whereas a singular
      // genitive has the table's own stem_ending.
      if (row.first == "P") stem_ending = row.second[1];
    }
  }
  if (!endsWith(genitive, stem_ending)) {
    error(source.where, source.key + ": the genitive " + genitive + " does not end in " +
                            stem_ending);
    return;
  }
  char gender = source.flags[0][0];
  decline(lemma, table_name, withoutEnd(genitive, stem_ending), {{'M', nominative}},
          source.where,
          [gender](char, char row_number, const std::string& c) {
            // The gender comes from the lemma's flag, since the noun tables have none; the one the
            // table passes is ignored.
            return std::string("N") + gender + row_number + c;
          },
          only_number);
  std::string tag = std::string("N") + gender + number;
  expectForm(lemma, tag + "nom", nominative);
  expectForm(lemma, tag + "gen", genitive);
}

// Covers adjectives with three degrees, the pronominal ones and the possessives. The class selects
// the table, the part that carries the stem and the nominatives of the genders. Possessive and
// pronominal lemmas end after the first degree; the others go on to the comparative and the
// superlative.
void LatinBuilder::generateAdjective(LatinLemma& lemma) {
  const LemmaSource& source = lemma.source;
  const std::string& cls = source.cls;
  bool possessive = cls == "PO";
  // The pronominal adjectives (genitive in -īus) have no degrees; some no plural.
  bool pronominal = cls == "A12P";
  char only_number = 0;
  if (pronominal && !source.flags.empty()) {
    if (source.flags.size() != 1 || source.flags[0] != "singular") {
      error(source.where, source.key + ": unknown flag " + source.flags[0]);
      return;
    }
    only_number = 'S';
  }
  std::string person;
  if (possessive) {
    // The person becomes part of the tag, so a possessive with the flag 1 has tags that begin with
    // PO1.
    if (source.flags.size() != 1 || source.flags[0].size() != 1 ||
        source.flags[0].find_first_not_of("123") != std::string::npos) {
      error(source.where, source.key + ": a possessive needs its person, 1, 2 or 3");
      return;
    }
    person = source.flags[0];
  }
  size_t groups = possessive || pronominal ? 1 : 3;
  if (source.parts.size() != groups) {
    error(source.where, source.key + (possessive   ? ": a possessive needs its three nominatives"
                                      : pronominal ? ": a pronominal adjective needs its three "
                                                     "nominatives"
                                                   : ": an adjective needs its positive, "
                                                     "comparative and superlative"));
    return;
  }
  const std::vector<std::string>& p = source.parts[0];
  std::string table;
  std::string stem_form;
  std::map<char, std::string> nominatives;
  size_t wanted = 3;
  if (cls == "A12" || cls == "A12ER" || pronominal || possessive) {
    // Matters for possessives alone: meus takes one table and noster another. The empty string
    // stands in when there is no first form, and the count is reported below.
    bool in_er = !endsWith(p.empty() ? "" : p[0], "us");
    table = possessive   ? (in_er ? "possessive-er" : "possessive-us")
            : pronominal ? "adj-pronominal"
                         : (cls == "A12" ? "adj-us" : "adj-er");
    if (p.size() == 3) {
      // The stem is taken from the feminine because a masculine in -er does not show it: from
      // noster one could not tell the stem of nostra.
      stem_form = p[1];
      nominatives = {{'M', p[0]}, {'F', p[1]}, {'N', p[2]}};
    }
  } else {
    table = "adj-3";
    wanted = cls == "A3-3" ? 3 : 2;
    if (p.size() == wanted) {
      // A3-1 has one nominative for three genders, and its second part just supplies the stem, as
      // fēlīcis does beside fēlīx. A3-2 shares a nominative between masculine and feminine, as
      // omnis beside omne. A3-3 has three, as ācer, ācris, ācre, with the stem in the feminine.
      if (cls == "A3-1") {
        stem_form = p[1];
        nominatives = {{'M', p[0]}, {'F', p[0]}, {'N', p[0]}};
      } else if (cls == "A3-2") {
        stem_form = p[0];
        nominatives = {{'M', p[0]}, {'F', p[0]}, {'N', p[1]}};
      } else {
        stem_form = p[1];
        nominatives = {{'M', p[0]}, {'F', p[1]}, {'N', p[2]}};
      }
    }
  }
  // A wrong number of forms leaves stem_form and nominatives empty, so this return must come
  // before they are used.
  if (p.size() != wanted) {
    error(source.where, source.key + ": the class " + cls + " needs " + std::to_string(wanted) +
                            " forms of the positive");
    return;
  }
  auto declension = m_declensions.find(table);
  if (declension == m_declensions.end()) {
    error(source.where, "there is no declension " + table);
    return;
  }
  if (!endsWith(stem_form, declension->second.stem_ending)) {
    error(source.where, source.key + ": " + stem_form + " does not end in " +
                            declension->second.stem_ending);
    return;
  }
  std::string code = possessive ? "PO" + person : "AP";
  decline(lemma, table, withoutEnd(stem_form, declension->second.stem_ending), nominatives,
          source.where,
          [&code](char gender, char number, const std::string& c) {
            return code + gender + number + c;
          },
          only_number);
  // The stem came from one form only, so checking the nominatives of the three genders shows
  // whether the table fits the entry.
  for (const auto& nominative : nominatives) {
    expectForm(lemma, code + nominative.first + "Snom", nominative.second);
  }
  if (possessive || pronominal) return;

  const std::vector<std::string>& comparative = source.parts[1];
  if (comparative.size() != 3 || !endsWith(comparative[2], "ōris")) {
    error(source.where, source.key + ": the comparative needs masculine, neuter and genitive "
                                     "(in ōris)");
    return;
  }
  // The stem comes from the genitive: altiōris gives "alti". Masculine and feminine share the
  // first form, altior, and the neuter altius is the second.
  decline(lemma, "adj-comp", withoutEnd(comparative[2], "ōris"),
          {{'M', comparative[0]}, {'F', comparative[0]}, {'N', comparative[1]}}, source.where,
          [](char gender, char number, const std::string& c) {
            return std::string("AC") + gender + number + c;
          });
  expectForm(lemma, "ACMSgen", comparative[2]);
  const std::vector<std::string>& superlative = source.parts[2];
  if (superlative.size() != 1 || !endsWith(superlative[0], "us")) {
    error(source.where, source.key + ": the superlative needs its masculine in us");
    return;
  }
  // The superlative is declined like a regular adjective in -us. No nominative is passed, so the
  // table has to write out its endings; a "=" in it would be reported by decline.
  decline(lemma, "adj-us", withoutEnd(superlative[0], "us"), {}, source.where,
          [](char gender, char number, const std::string& c) {
            return std::string("AS") + gender + number + c;
          });
  expectForm(lemma, "ASMSnom", superlative[0]);
}

// Rows add forms to what the tables gave, or supply the forms of a written-out class. Replacements
// take the place of table forms, which addForm has dropped before, and so make sense only for a
// lemma that went through generateRegular.
void LatinBuilder::generateIrregular(LatinLemma& lemma, const IrregularEntry& entry) {
  for (const ParadigmRow& row : entry.rows) applyRow(lemma, row, "", "", true);
  for (const ParadigmRow& replacement : entry.replacements) {
    if (kWrittenOutClasses.count(lemma.source.cls) != 0) {
      error(replacement.where, "a replacement needs a lemma of a regular class");
      continue;
    }
    applyRow(lemma, replacement, "", "", true);
  }
}

// Gives each form its number, which document() uses as the key of the form and which therefore
// must be unique over the lemmas together. Unpinned ids follow the order of the forms, so a row
// inserted early in a table shifts the later ids of the lemmas that use it.
void LatinBuilder::assignIds() {
  // Pinned ids first; then each lemma numbers its other forms from its first form
  // id, skipping every pinned id.
  std::map<int, std::string> owner;  // form id -> "form (lemma)"
  // Gathered over the lemmas before any number is handed out, so that a lemma also avoids the ids
  // pinned by one that comes later.
  std::set<int> pinned;
  std::vector<std::map<std::string, int>> pins(m_lemmas.size());
  for (size_t i = 0; i < m_lemmas.size(); ++i) {
    auto entry = m_irregulars.find(m_lemmas[i].source.key);
    if (entry == m_irregulars.end()) continue;
    for (const auto& pin : entry->second.pins) {
      if (m_form_index[i].count(pin.second) == 0) {
        error(entry->second.where, "the pinned form " + pin.second + " is not a form of " +
                                       m_lemmas[i].source.key);
        continue;
      }
      pins[i][pin.second] = pin.first;
      pinned.insert(pin.first);
    }
  }
  for (size_t i = 0; i < m_lemmas.size(); ++i) {
    LatinLemma& lemma = m_lemmas[i];
    const std::vector<std::pair<int, int>>& ranges = lemma.source.form_ids;
    size_t range = 0;
    // A range is a first and a last id, and a last id of 0 leaves it open. With the ranges 10 to
    // 12 and 20 to 0, and 11 pinned elsewhere, four forms get 10, 12, 20 and 21.
    int next = ranges.empty() ? 0 : ranges[0].first;
    bool used_up = false;
    for (LatinForm& form : lemma.forms) {
      auto pin = pins[i].find(form.text);
      if (pin != pins[i].end()) {
        form.id = pin->second;
      } else {
        // The next id of the ranges in turn that no pinned form holds.
        while (range < ranges.size() &&
               (pinned.count(next) != 0 || (ranges[range].second != 0 && next > ranges[range].second))) {
          if (ranges[range].second != 0 && next > ranges[range].second) {
            if (++range < ranges.size()) next = ranges[range].first;
          } else {
            ++next;
          }
        }
        if (range == ranges.size()) {
          // Reported at the first form left without an id; the further ones of the same lemma
          // would just repeat the message.
          if (!used_up) {
            error(lemma.source.where, "the form ids of " + lemma.source.key + " are used up at " +
                                          form.text);
          }
          used_up = true;
          continue;
        }
        form.id = next++;
      }
      std::string name = form.text + " (" + lemma.source.key + ")";
      if (form.id < 1 || form.id >= kFormIdLimit) {
        error(lemma.source.where, "the form id " + std::to_string(form.id) + " of " + name +
                                      " is not between 1 and " + std::to_string(kFormIdLimit - 1));
      }
      auto taken = owner.emplace(form.id, name);
      // emplace keeps the first owner, so the message can name both forms. Such a clash can come
      // from overlapping ranges or from one id pinned twice.
      if (!taken.second) {
        error(lemma.source.where, "the form id " + std::to_string(form.id) + " is given to " +
                                      taken.first->second + " and to " + name);
      }
    }
  }
}

// Takes the tags apart as a reader of the document has to, by the code and then the width of each
// category in turn. NFSnom is N, then F, S and nom. Tags typed by hand in the sources are caught
// here if their length is right but a field holds an unknown value.
void LatinBuilder::checkTags() {
  for (const LatinLemma& lemma : m_lemmas) {
    for (const LatinForm& form : lemma.forms) {
      for (const std::string& tag : form.tags) {
        std::string name = "the tag " + tag + " of " + form.text + " (" + lemma.source.key + ")";
        const PartOfSpeech* part = m_vocabulary.partOfTag(tag);
        if (part == nullptr) {
          error(lemma.source.where, name + " does not start with a part-of-speech code");
          continue;
        }
        if (tag.size() != m_vocabulary.tagLength(*part)) {
          error(lemma.source.where, name + " has " + std::to_string(tag.size()) +
                                        " characters, not " +
                                        std::to_string(m_vocabulary.tagLength(*part)));
          continue;
        }
        size_t position = part->code.size();
        for (const std::string& category_name : part->categories) {
          // The pointer is not null here, because checkVocabulary has stopped the build for a
          // category that is not defined.
          const TagCategory& category = *m_vocabulary.findCategory(category_name);
          std::string field = tag.substr(position, category.width());
          position += category.width();
          // A field of dashes means that the category does not apply to this form.
          if (field.find_first_not_of('-') == std::string::npos) continue;
          bool known = false;
          for (const auto& value : category.values) known = known || value.first == field;
          if (!known) {
            error(lemma.source.where, name + " has '" + field + "', no value of " + category_name);
          }
        }
      }
    }
  }
}

void LatinBuilder::checkCatalogue() {
  if (m_catalogue.empty()) error("catalogue.txt", "the catalogue is empty");
  std::map<std::string, std::string> anchors;
  // The tree is at most a few levels deep (checked per node), so a plain stack walk.
  std::vector<const CatalogueNode*> stack;
  // Pushed in reverse, so that nodes come off the stack in the order of the catalogue. A repeated
  // anchor is then reported at its later place, with the earlier one named.
  for (auto it = m_catalogue.rbegin(); it != m_catalogue.rend(); ++it) stack.push_back(&*it);
  while (!stack.empty()) {
    const CatalogueNode* node = stack.back();
    stack.pop_back();
    checkNode(*node, anchors);
    for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) stack.push_back(&*it);
  }
  std::set<std::string> names;
  for (const PictureSource& picture : m_pictures) {
    if (!names.insert(picture.name).second) error(picture.where, "the picture " + picture.name + " is twice");
  }
}

// Checks one node without going into its children, which checkCatalogue puts on its stack. The map
// of anchors is shared between the calls, because an anchor must be unique in the whole catalogue.
void LatinBuilder::checkNode(const CatalogueNode& node,
                             std::map<std::string, std::string>& anchors) {
  if (!isAnchorText(node.anchor)) {
    error(node.where, "the anchor '" + node.anchor + "' may hold only letters, digits, '-' and '_'");
  }
  auto taken = anchors.emplace(node.anchor, node.where);
  if (!taken.second) {
    error(node.where, "the anchor " + node.anchor + " is used already at " + taken.first->second);
  }
  // The headings of the nodes below a group go on after its description with ": ".
  checkDisplayText("the node " + node.anchor, node.quiz ? node.description : node.description + ":",
                   true);
  if (node.depth > kMaxGroupingLevels) {
    error(node.where, "the node " + node.anchor + " lies " + std::to_string(node.depth) +
                          " grouping levels deep; at most " + std::to_string(kMaxGroupingLevels) +
                          " are allowed");
  }
  if (node.quiz && node.exercises.empty()) {
    error(node.where, "the quiz " + node.anchor + " has no exercise");
  }
  if (!node.quiz && node.children.empty()) {
    error(node.where, "the group " + node.anchor + " is empty");
  }
  for (const ExerciseSource& exercise : node.exercises) checkExercise(exercise);
}

// Makes sure that an exercise can be asked: its pattern must have the form of tags, its expression
// must compile, and together they must select at least one form. The last check needs finished
// forms, so this runs after generateForms.
void LatinBuilder::checkExercise(const ExerciseSource& exercise) {
  checkDisplayText("an exercise", exercise.description, false);
  if (exercise.description.find("<lemmaimg") != std::string::npos) {
    error(exercise.where, "an exercise description may not hold lemma markup");
  }
  // A pattern: alternatives of tag characters and '.', each as long as a tag of
  // the part of speech it begins with.
  std::vector<std::string> alternatives = splitTrimmed(exercise.pattern, '|');
  bool pattern_ok = !alternatives.empty() && exercise.pattern.find(' ') == std::string::npos;
  for (const std::string& alternative : alternatives) {
    // Other characters, among them those with a special meaning in regular expressions, are
    // refused, so an alternative has the length of the tags it matches and can be compared with
    // tagLength below.
    if (alternative.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-.") !=
        std::string::npos) {
      pattern_ok = false;
      continue;
    }
    const PartOfSpeech* part = m_vocabulary.partOfTag(alternative);
    if (part == nullptr || alternative.size() != m_vocabulary.tagLength(*part)) pattern_ok = false;
  }
  if (!pattern_ok) {
    error(exercise.where, "the pattern '" + exercise.pattern +
                              "' must be tags of literal tag characters and '.', joined by '|'");
    return;
  }
  if (!m_regex.compiles(exercise.exercise)) {
    error(exercise.where, "the exercise expression '" + exercise.exercise + "' does not compile");
    return;
  }
  for (const LatinLemma& lemma : m_lemmas) {
    if (!m_regex.matchesWhole(exercise.exercise, lemma.quizName())) continue;
    for (const LatinForm& form : lemma.forms) {
      for (const std::string& tag : form.tags) {
        for (const std::string& alternative : alternatives) {
          // The first hit is enough. For instance, the alternative N..nom matches the tag NFSnom.
          if (m_regex.matchesWhole(alternative, tag)) return;
        }
      }
    }
  }
  error(exercise.where, "the exercise '" + exercise.exercise + "' with the pattern '" +
                            exercise.pattern + "' selects no form");
}

// Counts the texts of each lemma, so a spelling that two lemmas share counts twice, as it also has
// two ids.
int LatinBuilder::formCount() const {
  int count = 0;
  for (const LatinLemma& lemma : m_lemmas) count += static_cast<int>(lemma.forms.size());
  return count;
}

// Walks the tree with a stack of its own; the order of the visit does not matter for a count.
int LatinBuilder::quizCount() const {
  int count = 0;
  std::vector<const CatalogueNode*> stack;
  for (const CatalogueNode& node : m_catalogue) stack.push_back(&node);
  while (!stack.empty()) {
    const CatalogueNode* node = stack.back();
    stack.pop_back();
    if (node->quiz) ++count;
    for (const CatalogueNode& child : node->children) stack.push_back(&child);
  }
  return count;
}

namespace {

// Writes a node and what lies below it. A quiz lists its exercises and a group its child nodes
// under the same key "content", and "type" tells a reader which of the two to expect.
void writeNode(StrataOutput& out, const CatalogueNode& node) {
  // Nodes nest at most a few levels (the builder refuses deeper catalogues).
  out.printJSONSeparator();
  out.startJSONObject();
  out.printJSONKey("type");
  out.printJSONString(node.quiz ? "exercise_container" : "category");
  out.printJSONKey("anchor");
  out.printJSONString(node.anchor);
  out.printJSONKey("description");
  out.printJSONString(node.description);
  out.printJSONKey("accumulated_description");
  out.printJSONString(node.accumulated);
  out.printJSONKey("content");
  out.startJSONList();
  if (node.quiz) {
    for (const ExerciseSource& exercise : node.exercises) {
      out.printJSONSeparator();
      out.startJSONObject();
      out.printJSONKey("pattern");
      out.printJSONString(exercise.pattern);
      out.printJSONKey("exercise");
      out.printJSONString(exercise.exercise);
      out.printJSONKey("description");
      out.printJSONString(exercise.description);
      out.endJSONObject();
    }
  } else {
    for (const CatalogueNode& child : node.children) writeNode(out, child);
  }
  out.endJSONList();
  out.endJSONObject();
}

// The colons on both sides let a whole tag be found by searching for it between colons. Two tags
// give ":NFSgen:NFSdat:".
std::string joinedTags(const std::vector<std::string>& tags) {
  std::string text = ":";
  for (const std::string& tag : tags) text += tag + ":";
  return text;
}

}  // namespace

// Writes what the earlier stages produced and checks nothing itself. The form ids must have been
// assigned, since they serve as keys. build() calls it too, to try the result on the JSON reader.
std::string LatinBuilder::document() const {
  std::ostringstream text;
  {
    // The inner block ends the life of the writer before text.str() is read, so output it might
    // still hold back at that point cannot be missed.
    StrataOutput out(kCSUTF8, &text, kOKCompactJSON, 0);
    out.startJSONObject();
    out.printJSONKey("latin");
    out.startJSONObject();

    out.printJSONKey("imagelist");
    out.startJSONObject();
    out.printJSONKey("images");
    out.startJSONObject();
    for (const LatinLemma& lemma : m_lemmas) {
      for (const LatinForm& form : lemma.forms) {
        out.printJSONKey(std::to_string(form.id).c_str());
        out.startJSONObject();
        out.printJSONKey("form");
        out.printJSONString(form.text);
        out.printJSONKey("tags");
        out.printJSONString(joinedTags(form.tags));
        out.printJSONKey("lemma");
        out.printJSONString(std::to_string(lemma.source.id));
        out.printJSONKey("quiz_name");
        out.printJSONString(lemma.quizName());
        out.endJSONObject();
      }
    }
    out.endJSONObject();
    out.printJSONKey("lemmas");
    out.startJSONObject();
    for (const LatinLemma& lemma : m_lemmas) {
      out.printJSONKey(std::to_string(lemma.source.id).c_str());
      out.printJSONString(lemma.source.key);
    }
    out.endJSONObject();
    out.printJSONKey("lemma_metadata");
    out.startJSONObject();
    // The fallback entry: what a page shows for lemma markup naming no lemma.
    out.printJSONKey(std::to_string(kFallbackLemmaId).c_str());
    out.startJSONObject();
    out.printJSONKey("lemma");
    out.printJSONString("?");
    out.printJSONKey("gloss");
    out.printJSONString("");
    out.endJSONObject();
    for (const LatinLemma& lemma : m_lemmas) {
      out.printJSONKey(std::to_string(lemma.source.id).c_str());
      out.startJSONObject();
      out.printJSONKey("lemma");
      out.printJSONString(lemma.source.display());
      out.printJSONKey("gloss");
      out.printJSONString(lemma.source.gloss);
      out.endJSONObject();
    }
    out.endJSONObject();
    out.printJSONKey("stats");
    out.startJSONObject();
    out.printJSONKey("forms");
    out.printJSONLong(formCount());
    out.printJSONKey("lemmas");
    out.printJSONLong(static_cast<int32_t>(m_lemmas.size()));
    out.endJSONObject();
    out.endJSONObject();  // imagelist

    out.printJSONKey("strings");
    out.startJSONObject();
    for (const PartOfSpeech& part : m_vocabulary.parts) {
      out.printJSONKey(part.code.c_str());
      out.printJSONString(part.name);
    }
    // Category names begin with a lower-case letter or an underscore and the codes above with a
    // capital, so the two kinds of keys cannot clash in this object.
    for (const TagCategory& category : m_vocabulary.categories) {
      out.printJSONKey((category.name + "-choose").c_str());
      out.printJSONString(category.prompt);
      for (const auto& value : category.values) {
        out.printJSONKey((category.name + "-" + value.first).c_str());
        out.printJSONString(value.second);
      }
    }
    out.endJSONObject();

    out.printJSONKey("tag_structure");
    out.startJSONObject();
    out.printJSONKey("tag_sequence");
    out.startJSONObject();
    for (const PartOfSpeech& part : m_vocabulary.parts) {
      out.printJSONKey(part.code.c_str());
      out.startJSONList();
      // The order matters: it tells a reader in which order the fields follow the code in a tag,
      // and checkTags has used the same order.
      for (const std::string& name : part.categories) {
        out.printJSONSeparator();
        out.printJSONString(name);
      }
      out.endJSONList();
    }
    out.endJSONObject();
    out.printJSONKey("tag_options");
    out.startJSONObject();
    for (const TagCategory& category : m_vocabulary.categories) {
      out.printJSONKey(category.name.c_str());
      out.startJSONList();
      for (const auto& value : category.values) {
        out.printJSONSeparator();
        out.printJSONString(value.first);
      }
      out.endJSONList();
    }
    out.endJSONObject();
    out.endJSONObject();  // tag_structure

    out.printJSONKey("quizzes");
    out.startJSONObject();
    out.printJSONKey("stats");
    out.startJSONObject();
    out.printJSONKey("total_quizzes");
    out.printJSONLong(quizCount());
    out.endJSONObject();
    out.printJSONKey("latin");
    out.startJSONList();
    for (const CatalogueNode& node : m_catalogue) writeNode(out, node);
    out.endJSONList();
    out.endJSONObject();  // quizzes

    out.endJSONObject();  // latin
    out.endJSONObject();
  }
  return text.str();
}
