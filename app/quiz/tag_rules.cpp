// The tag rules: part-of-speech codes, tag descriptions, correct and normal tags.
#include "quiz/tag_rules.h"

#include <cstring>
#include <utility>

#include "document_memo.h"
#include "quiz/content_document.h"
#include "quiz/image_list_index.h"
#include "quiz/quiz_regex.h"
#include "quiz/quiz_utils.h"
#include "stratos/stratos.h"

namespace {

// One rule: a tag whose text begins with prefix has the part-of-speech code.
struct PosRule {
  const char* prefix;
  // May be longer than the prefix, as in "N-1" with "N-1.-". Its length counts: describeTag and
  // normaliseTag skip that many characters, plus the leading colon, to reach the fields.
  const char* code;
};

struct LanguageRules {
  const char* language;
  const char* name;  // in the message when no rule holds
  // Tried in this order, and the first that holds wins. In a text with several tags the order of
  // the rules decides, not that of the tags: for Greek, ":N-1.-:V" gives "V".
  std::vector<PosRule> rules;
};

const std::vector<LanguageRules>& languageRules() {
  // Built on the first call and kept for the rest of the run, so the reference handed out stays
  // valid.
  static const std::vector<LanguageRules> kRules = {
      {"greek",
       "Greek",
       {{"V", "V"},
        {"D-", "D-"},
        {"NP", "NP"},
        {"APD-", "APD-"},
        {"APR-", "APR-"},
        {"APX", "APX"},
        {"N-1", "N-1.-"},
        {"N-2", "N-2.-"},
        {"N-3", "N-3.-"},
        {"P-", "P-"},
        {"ACI-", "ACI-"},
        {"ACD-", "ACD-"},
        {"API", "API"},
        {"APT", "APT"},
        {"Ap", "Ap"},
        {"A>", "A>"}}},
      {"hebrew",
       "Hebrew",
       {{"v", "v"},
        {"n", "n"},
        {"a", "a"},
        {"pi", "pi"},
        {"pd", "pd"},
        {"c", "c"},
        {"o", "o"},
        {"pI", "pI"},
        {"P", "P"}}},
      {"spanish",
       "Spanish",
       {{"V", "V"}, {"PS-", "PS-"}, {"PPS", "PPS"}, {"PPA", "PPA"}, {"PO-", "PO-"}}},
      {"italian",
       "Italian",
       {{"V", "V"},
        {"PS-", "PS-"},
        {"D-", "D-"},
        {"DP", "DP"},
        {"I-", "I-"},
        {"AO-", "AO-"},
        {"AE-", "AE-"},
        {"AA-", "AA-"},
        {"AI-", "AI-"},
        {"PPU", "PPU"},
        {"PPB", "PPB"},
        {"PRU", "PRU"},
        {"PRB", "PRB"},
        {"PD-", "PD-"}}},
      {"latin",
       "Latin",
       {{"V", "V"},
        {"PP", "PP"},
        {"PX", "PX"},
        {"PO", "PO"},
        {"PR", "PR"},
        {"PD", "PD"},
        {"PT", "PT"},
        {"PI", "PI"},
        {"A", "A"},
        {"D", "D"},
        {"N", "N"}}},
      {"aramaic", "Aramaic", {{"v", "v"}, {"PD", "PD"}, {"PP", "PP"}, {"NC", "NC"}}},
  };
  return kRules;
}

// Whether ":" + prefix occurs in text, found without making that text for each rule.
bool followsAColon(const std::string& text, const char* prefix) {
  const size_t length = std::strlen(prefix);
  for (size_t colon = text.find(':'); colon != std::string::npos;
       colon = text.find(':', colon + 1)) {
    // A colon at the very end is no problem: comparing from the end of the string sees an empty
    // piece, which differs from a non-empty prefix.
    if (text.compare(colon + 1, length, prefix) == 0) return true;
  }
  return false;
}

// The width of a category's fields: the length of its first value.
size_t fieldWidth(const std::string& language, const std::string& category) {
  std::list<std::string> values = getTagStructureList(language, "tag_options", category);
  // Fields have a fixed width, so the first value stands for all values of its category. A
  // category without values gets width 0, takes up no characters of the tag and is passed over by
  // describeTag.
  return values.empty() ? 0 : values.front().size();
}

// The fields of a tag of the code: each category of its "tag_sequence" with its
// width, in order. Throws what the lookups throw.
using TagFields = std::vector<std::pair<std::string, size_t>>;

TagFields readTagFields(const std::string& language, const std::string& code) {
  TagFields fields;
  // The order must be kept, since a field's position in a tag is known only by adding up the
  // widths before it.
  for (const std::string& category : getTagStructureList(language, "tag_sequence", code)) {
    fields.emplace_back(category, fieldWidth(language, category));
  }
  return fields;
}

// The fields of every code whose lookups hold, read once per document: every
// description and every distractor asks them.
TagFields tagFields(const std::string& language, const std::string& code) {
  static DocumentMemo<std::map<std::string, TagFields>> memo;
  const std::map<std::string, TagFields>& fields = remembered(memo, language, [&] {
    std::map<std::string, TagFields> read;
    IFXEnv* env = getIFXEnv();
    const JSONValue* structure = env == nullptr ? nullptr : env->getTagStructure(language);
    const JSONValue* sequences =
        structure == nullptr ? nullptr : structure->getObjectValue("tag_sequence");
    if (sequences == nullptr) return read;
    for (const std::string& each : sequences->getObjectKeys()) {
      // A code whose lookups fail is left out, so that it does not spoil the others. A caller who
      // asks for it reaches readTagFields again at the end of tagFields and gets the exception
      // there.
      try {
        read.emplace(each, readTagFields(language, each));
      } catch (const TagsException&) {
      }
    }
    return read;
  });
  const auto found = fields.find(code);
  return found != fields.end() ? found->second : readTagFields(language, code);
}

}  // namespace

std::string getPosFromTags(const std::string& language, const std::string& text) {
  for (const LanguageRules& entry : languageRules()) {
    if (language != entry.language) {
      continue;
    }
    // Once the language is found, either a rule returns its code or the throw below ends the
    // search. A caller therefore never gets an empty code, but must expect TagsException.
    for (const PosRule& rule : entry.rules) {
      if (followsAColon(text, rule.prefix)) {
        return rule.code;
      }
    }
    throw TagsException(std::string("Could not get pos from tags for ") + entry.name);
  }
  throw TagsException("Could not recognize language " + language);
}

std::string describeTag(const std::string& language, const std::string& tag) {
  std::string code = getPosFromTags(language, tag);
  std::string text = getLanguageString(language, code);
  // Skips the leading colon and the code. The tag has to be at least that long, or substr throws
  // std::out_of_range.
  std::string rest = tag.substr(code.size() + 1);
  for (const auto& field : tagFields(language, code)) {
    const size_t width = field.second;
    std::string value = rest.substr(0, width);
    // A field of dashes only says nothing and is not described. With widths 1 and 2 and the rest
    // "3--", the first field adds the string for its category with "-3", and the second adds none.
    // Whatever follows the last field, such as a closing colon, is ignored.
    if (value != std::string(width, '-')) {
      text += ", " + getLanguageString(language, field.first + "-" + value);
    }
    rest = rest.substr(width);
  }
  return text;
}

size_t tagLength(const std::string& language, const std::string& code) {
  // Counts the code and its fields but no colons: a code "V" with widths 1, 1 and 2 gives 5.
  size_t length = code.size();
  for (const auto& field : tagFields(language, code)) length += field.second;
  return length;
}

std::vector<std::string> splitTagList(const std::string& tag_list) {
  std::vector<std::string> tags;
  // Drops the first and last character before splitting, so ":V1:N2:" gives "V1" and "N2" without
  // empty pieces at the ends. The list must not be empty, as substr(1) would throw.
  split_string(tag_list.substr(1, tag_list.size() - 2), ":", tags);
  return tags;
}

std::vector<std::string> getCorrectTags(const std::string& language, const std::string& form_id) {
  // The index is the quick way. If the language has none, or the index does not know the form, the
  // tags are read from the form's own entry below.
  if (const ImageListIndex* index = findImageListIndex(language)) {
    const int32_t form = index->findForm(form_id);
    if (form >= 0) {
      std::vector<std::string> tags;
      for (int32_t tag : index->tagLists()[index->forms()[form].tagList].tags) {
        tags.push_back(index->tags()[tag].colon);
      }
      return tags;
    }
  }
  std::vector<std::string> tags = splitTagList(getFormTags(language, form_id));
  for (std::string& tag : tags) {
    // Splitting took the colons away, and getPosFromTags finds a code only after a colon.
    tag = ":" + tag + ":";
  }
  return tags;
}

std::string normaliseTag(const std::string& language, const std::string& tag) {
  std::string code = getPosFromTags(language, tag);
  // Writes the rule's code over as many characters of the tag, so the length stays the same. Greek
  // ":N-1a-NSF:" has the code "N-1.-" and becomes ":N-1.-NSF:".
  return ":" + code + tag.substr(code.size() + 1);
}

std::list<std::string> splitPatternAlternatives(const std::string& pattern) {
  std::list<std::string> alternatives;
  split_string(pattern, "|", alternatives);
  return alternatives;
}

std::list<std::string> findFormsOfLemma(const std::string& language, const std::string& expression,
                                        int32_t lemma_id) {
  std::string lemma = long2string(lemma_id);
  QuizRegex regex(expression);
  std::list<std::string> forms;
  if (const ImageListIndex* index = findImageListIndex(language)) {
    // Answers go by the number of the tag list, not by form: the expression is tested on the
    // list's text alone, so forms that share a list share the answer.
    NumberedAnswers matches(index->tagLists().size());
    for (int32_t form : index->formsOfLemma(lemma)) {
      const ImageListIndex::Form& entry = index->forms()[form];
      if (matches.get(entry.tagList,
                      [&] {
                        return regex.matches(index->tagLists()[entry.tagList].text,
                                             QuizRegex::kMatchUtf8Text);
                      })) {
        forms.push_back(entry.id);
      }
    }
    return forms;
  }
  for (const std::string& id : getImageIds(language)) {
    std::string tags = getImageListEntry(language, id, "tags", false);
    // The cheap comparison of the lemma comes first, so the expression runs only on forms of that
    // lemma.
    if (getImageListEntry(language, id, "lemma", false) == lemma && regex.matches(tags)) {
      forms.push_back(id);
    }
  }
  return forms;
}

SpellingAnalyses::SpellingAnalyses(const std::string& language, const std::string& form_id)
    : m_language(language) {
  std::vector<std::string> tags = getCorrectTags(language, form_id);
  for (const std::string& id : getFormsWrittenAlike(language, form_id)) {
    // The form's own tags are already in the list.
    if (id == form_id) continue;
    std::vector<std::string> other = getCorrectTags(language, id);
    tags.insert(tags.end(), other.begin(), other.end());
  }
  for (const std::string& tag : tags) {
    std::string normal = normaliseTag(language, tag);
    // The code is taken before the tag is moved away in the next line. The set lets a repeated
    // analysis through only once, so m_byCode holds no duplicates.
    const std::string code = getPosFromTags(language, normal);
    if (m_tags.insert(normal).second) m_byCode[code].push_back(std::move(normal));
  }
}

// True if the tag is one of the analyses, or says less than one of them without contradicting it.
// With two fields of width 1, ":V3-" is admitted by the analysis ":V3S", but ":V3S" is not
// admitted by ":V3-". Pass a normalised tag, as the stored ones are. A tag without a known code
// throws instead of giving false.
bool SpellingAnalyses::admits(const std::string& tag) const {
  if (m_tags.count(tag) != 0) return true;
  const std::string code = getPosFromTags(m_language, tag);
  auto analyses = m_byCode.find(code);
  if (analyses == m_byCode.end()) return false;
  const TagFields fields = tagFields(m_language, code);
  for (const std::string& analysis : analyses->second) {
    // With the same code and the same length, the offsets below mean the same field in both
    // strings.
    if (analysis.size() != tag.size()) continue;
    size_t at = 1 + code.size();  // after the leading ":" and the code
    bool says_no_more = true;
    for (const auto& field : fields) {
      const size_t width = field.second;
      if (at + width > tag.size()) break;
      const bool blank = tag.compare(at, width, std::string(width, '-')) == 0;
      says_no_more = says_no_more && (blank || tag.compare(at, width, analysis, at, width) == 0);
      at += width;
    }
    // What follows the last field read, such as a closing colon, has no blank form and must be
    // equal.
    if (says_no_more && tag.compare(at, std::string::npos, analysis, at, std::string::npos) == 0) {
      return true;
    }
  }
  return false;
}
