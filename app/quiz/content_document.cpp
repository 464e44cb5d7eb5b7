// The content document's lookups.
#include "quiz/content_document.h"

#include "quiz/app_seams.h"
#include "quiz/ifxenv.h"
#include "quiz/image_list_index.h"
#include "quiz/quiz_utils.h"
#include "stratos/stratos.h"

namespace {

// Answers questions about a language's content by walking JSON objects obtained from the shared
// IFXEnv: the image list, the strings, the tag structure and the quizzes. Image list reads go down
// a chain of helpers, from environment to list to section to entry, and each step throws a
// TagsException when its part is absent, so the next step can dereference what it gets. Several
// form and lemma lookups ask the language's ImageListIndex first and walk the JSON when there is
// none. References and pointers handed out here point into the environment's documents rather than
// to copies made here.
IFXEnv& environment() {
  IFXEnv* env = getIFXEnv();
  if (env == nullptr) {
    throw TagsException("IFXEnv not initialized.");
  }
  return *env;
}

const JSONValue& imageList(const std::string& language) {
  const JSONValue* list = environment().getImageList(language);
  if (list == nullptr) {
    throw TagsException("Image list not found for Language '" + language + "'.");
  }
  return *list;
}

const JSONValue& imageListSection(const std::string& language, const std::string& section) {
  const JSONValue* found = imageList(language).getObjectValue(section);
  if (found == nullptr) {
    throw TagsException("imagelist for language '" + language + "' does not have entry '" +
                        section + "'");
  }
  return *found;
}

// Builds the location text for error messages, for example imagelist['heb']['images']['12'].
std::string sectionPath(const std::string& language, const std::string& section,
                        const std::string& id) {
  return "imagelist['" + language + "']['" + section + "']['" + id + "']";
}

}  // namespace

// Accepts only the plain decimal spelling of a number below kFirstLemmaId, the bound that
// separates form ids from lemma ids.
bool isFormIdText(const std::string& id) {
  // A leading zero is refused, so "7" passes where "07" does not and each number has a single
  // accepted spelling. A lone "0" gets past this test.
  if (id.empty() || (id[0] == '0' && id.size() > 1)) return false;
  int32_t value = 0;
  for (char c : id) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Testing after every digit ends the loop at the first prefix that reaches the bound, so a
    // long run of digits is not accumulated to its end.
    if (value >= kFirstLemmaId) return false;
  }
  return true;
}

std::list<std::string> getImageIds(const std::string& language) {
  std::list<std::string> ids;
  for (const auto& member : imageListSection(language, "images").getObject()) {
    // Keys of the section that are not form ids are left out, so callers can treat every returned
    // id as a number.
    if (isFormIdText(member.first)) ids.push_back(member.first);
  }
  return ids;
}

std::list<std::string> getLemmaIds(const std::string& language) {
  return imageListSection(language, "lemmas").getObjectKeys();
}

// Reads one text of an entry. The shape depends on the section: under "lemmas" an id leads
// straight to a string, while in other sections it leads to an object in which key is looked up.
std::string getImageListValue(const std::string& language, const std::string& id,
                              const std::string& section, const std::string& key) {
  const JSONValue* entry = imageListSection(language, section).getObjectValue(id);
  if (entry == nullptr) {
    throw TagsException("imagelist['" + language + "']['" + section + "'] does not have id '" +
                        id + "'");
  }
  // key plays no part in this branch, so a caller may pass anything for it when reading "lemmas".
  if (section == "lemmas") {
    if (entry->getKind() != kJSONString) {
      throw TagsException(sectionPath(language, section, id) + " is not a string");
    }
    return entry->getString();
  }
  const JSONValue* value = entry->getObjectValue(key);
  if (value == nullptr) {
    throw TagsException(sectionPath(language, section, id) + " does not have entry '" + key +
                        "'");
  }
  return value->getString();
}

// With is_lemma set the result is the lemma's own string whatever key says; otherwise key picks a
// member of the form's entry.
std::string getImageListEntry(const std::string& language, const std::string& id,
                              const std::string& key, bool is_lemma) {
  return getImageListValue(language, id, is_lemma ? "lemmas" : "images", key);
}

std::string getImageText(const std::string& language, const std::string& id) {
  // Forms and lemmas share one number range split at kFirstLemmaId, so the id alone decides which
  // section and which key hold the text.
  if (string2long(id) < kFirstLemmaId) {
    return getImageListValue(language, id, "images", "form");
  }
  return getImageListValue(language, id, "lemma_metadata", "lemma");
}

// A gloss is optional: any exception on the way, even for a missing image list, becomes an empty
// text, so the caller cannot tell the causes apart.
std::string getLemmaGloss(const std::string& language, const std::string& lemma_id) {
  try {
    return getImageListValue(language, lemma_id, "lemma_metadata", "gloss");
  } catch (...) {
    return "";
  }
}

std::string getFormTags(const std::string& language, const std::string& form_id) {
  if (const ImageListIndex* index = findImageListIndex(language)) {
    const int32_t form = index->findForm(form_id);
    // A form's record holds only the position of its tag list in tagLists(), hence the second step
    // to reach the text.
    if (form >= 0) return index->tagLists()[index->forms()[form].tagList].text;
  }
  // Reached without an index, or when the index does not know the form; an id that the document
  // lacks too then throws.
  return getImageListValue(language, form_id, "images", "tags");
}

std::string getLemmaIdOfForm(const std::string& language, int32_t form_id) {
  if (const ImageListIndex* index = findImageListIndex(language)) {
    // Forms are looked up by their text id, so the number is converted first, 12 becoming "12".
    const int32_t form = index->findForm(long2string(form_id));
    if (form >= 0) return index->forms()[form].lemma;
  }
  return getImageListValue(language, long2string(form_id), "images", "lemma");
}

// Lists the forms whose "form" text equals that of form_id. Without an index answer this compares
// against every member of "images", so its cost grows with the section.
std::list<std::string> getFormsWrittenAlike(const std::string& language,
                                            const std::string& form_id) {
  if (const ImageListIndex* index = findImageListIndex(language)) {
    const int32_t form = index->findForm(form_id);
    if (form >= 0) {
      std::list<std::string> alike;
      for (int32_t other : index->formsWrittenAlike(form)) {
        alike.push_back(index->forms()[static_cast<size_t>(other)].id);
      }
      return alike;
    }
  }
  const JSONValue& images = imageListSection(language, "images");
  const JSONValue* entry = images.getObjectValue(form_id);
  if (entry == nullptr) {
    throw TagsException("imagelist['" + language + "']['images'] does not have id '" + form_id +
                        "'");
  }
  const JSONValue* text = entry->getObjectValue("form");
  // A form with no text has nothing to compare, so it counts as alike only to itself.
  if (text == nullptr) return {form_id};
  std::list<std::string> alike;
  for (const auto& member : images.getObject()) {
    const JSONValue* other = member.second->getObjectValue("form");
    // The test does not exclude form_id, so the form appears in its own result. Members without a
    // "form" text are skipped before the comparison dereferences them.
    if (isFormIdText(member.first) && other != nullptr && other->getString() == text->getString()) {
      alike.push_back(member.first);
    }
  }
  return alike;
}

std::string findLemmaIdByText(const std::string& language, const std::string& text) {
  if (const ImageListIndex* index = findImageListIndex(language)) {
    // Unlike the form lookups, the index's answer is final here: a text it does not find is not
    // searched for again in the document.
    return index->lemmaIdOfText(text);
  }
  const JSONValue& lemmas = imageListSection(language, "lemmas");
  for (const std::string& id : lemmas.getObjectKeys()) {
    const JSONValue* lemma = lemmas.getObjectValue(id);
    // The kind is tested before the text is read, so an entry that is not a string is passed over.
    // The first match in key order wins when several lemmas share a text.
    if (lemma->getKind() == kJSONString && lemma->getString() == text) {
      return id;
    }
  }
  return "";
}

void getImageListStats(const std::string& language, int32_t& forms, int32_t& lemmas) {
  // Both counts are cleared first, so a count absent from "stats" comes back as 0. A missing
  // "stats" section still throws.
  forms = 0;
  lemmas = 0;
  const JSONValue& stats = imageListSection(language, "stats");
  if (const JSONValue* count = stats.getObjectValue("forms")) {
    forms = static_cast<int32_t>(count->getInteger());
  }
  if (const JSONValue* count = stats.getObjectValue("lemmas")) {
    lemmas = static_cast<int32_t>(count->getInteger());
  }
}

std::string getLanguageString(const std::string& language, const std::string& key) {
  const JSONValue* strings = environment().getStrings(language);
  if (strings == nullptr) {
    throw TagsException("String list not found for Language '" + language + "'.");
  }
  const JSONValue* value = strings->getObjectValue(key);
  if (value == nullptr) {
    throw TagsException("strings['" + language + "']['" + key + "'] not present.");
  }
  if (value->getKind() != kJSONString) {
    throw TagsException("strings['" + language + "']['" + key + "'] does not point to a string.");
  }
  return value->getString();
}

// Reads the list at entry, then key, of the tag structure, keeping the document's order. An absent
// level throws, whereas an empty list gives an empty result.
std::list<std::string> getTagStructureList(const std::string& language, const std::string& entry,
                                           const std::string& key) {
  const JSONValue* structure = environment().getTagStructure(language);
  if (structure == nullptr) {
    throw TagsException("Tag structure not found for Language '" + language + "'.");
  }
  const JSONValue* section = structure->getObjectValue(entry);
  if (section == nullptr) {
    throw TagsException("Tag structure for language '" + language + "' does not have entry '" +
                        entry + "'");
  }
  const JSONValue* list = section->getObjectValue(key);
  if (list == nullptr) {
    throw TagsException("tag_structure for language '" + language + "' ['" + entry +
                        "'] does not have entry '" + key + "'");
  }
  std::list<std::string> texts;
  for (const JSONValue* element : list->getList()) {
    texts.push_back(element->getString());
  }
  return texts;
}

// Throws instead of returning null, which lets getQuizCategories dereference the result directly.
const JSONValue* getLanguageQuizzes(const std::string& language) {
  const JSONValue* quizzes = environment().getQuizzes(language);
  if (quizzes == nullptr) {
    throw TagsException("Quizzes not found for Language '" + language + "'.");
  }
  return quizzes;
}

const JSONValue* getQuizCategories(const std::string& language) {
  // The language is used twice: once to choose the quizzes document and again as a key inside it.
  const JSONValue* categories = getLanguageQuizzes(language)->getObjectValue(language);
  if (categories == nullptr) {
    throw TagsException("Quizze categories list not found for Language '" + language + "'.");
  }
  return categories;
}
