// ImageListIndex: the forms of an image list in plain vectors.
#include "quiz/image_list_index.h"

#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "quiz/ifxenv.h"
#include "quiz/quiz_regex.h"
#include "quiz/tag_rules.h"

namespace {

// Turns an image list into numbered vectors, so that lookups follow small integers and hash maps
// instead of walking the JSON. build() gives repeated tag lists, tags and quiz names one number
// each, and the other methods only read the result. A list it cannot represent yields null, as
// does findImageListIndex() when this switch is off or no environment or index exists.
bool g_indexEnabled = true;

// The number of text in numbers, giving it the next number (and keeping it in
// texts) when it has none yet.
int32_t numberOf(const std::string& text, std::unordered_map<std::string, int32_t>& numbers,
                 std::vector<std::string>& texts) {
  // The number is the position of the text in texts, so both containers must grow together. For
  // "a", "b", "a" the numbers are 0, 1, 0 and texts holds two entries.
  auto found = numbers.emplace(text, static_cast<int32_t>(texts.size()));
  if (found.second) texts.push_back(text);
  return found.first->second;
}

}  // namespace

// One unsuitable form gives up the whole index, not just that form, because a partial index would
// answer differently from the document.
std::unique_ptr<ImageListIndex> ImageListIndex::build(const JSONValue& image_list) {
  const JSONValue* images = image_list.getObjectValue("images");
  const JSONValue* lemmas = image_list.getObjectValue("lemmas");
  if (images == nullptr || images->getKind() != kJSONObject || lemmas == nullptr ||
      lemmas->getKind() != kJSONObject) {
    return nullptr;
  }
  auto index = std::make_unique<ImageListIndex>();
  std::unordered_map<std::string, int32_t> list_numbers;
  std::unordered_map<std::string, int32_t> tag_numbers;
  std::unordered_map<std::string, int32_t> name_numbers;
  std::unordered_map<std::string, int32_t> alike_groups;  // by "form" text
  std::vector<std::string> list_texts;
  std::vector<std::string> tag_texts;
  for (const auto& member : images->getObject()) {
    const std::string& id = member.first;
    if (!isFormIdText(id)) continue;  // no form: the lookups leave it out too
    const JSONValue* entry = member.second;
    const JSONValue* tags = entry->getObjectValue("tags");
    const JSONValue* quiz_name = entry->getObjectValue("quiz_name");
    const JSONValue* lemma = entry->getObjectValue("lemma");
    if (tags == nullptr || quiz_name == nullptr || lemma == nullptr) return nullptr;
    const std::string tag_list = tags->getString();
    if (tag_list.empty()) return nullptr;  // the lookups stop on it with out_of_range
    // The texts that the pages match, checked here once (kMatchUtf8Text); the pieces
    // of a tag list, cut at ":", are UTF-8 with it.
    if (!QuizRegex::isUtf8(tag_list) || !QuizRegex::isUtf8(quiz_name->getString())) {
      return nullptr;
    }

    const int32_t list = numberOf(tag_list, list_numbers, list_texts);
    // A number equal to the current size means the tag list is new. This works because list_texts
    // and m_tagLists gain one entry each per new list; the tags below follow the same scheme.
    if (static_cast<size_t>(list) == index->m_tagLists.size()) {
      TagList entry_list{tag_list, {}};
      for (const std::string& bare : splitTagList(tag_list)) {
        const int32_t tag = numberOf(bare, tag_numbers, tag_texts);
        if (static_cast<size_t>(tag) == index->m_tags.size()) {
          index->m_tags.push_back(Tag{bare, ":" + bare + ":"});
        }
        entry_list.tags.push_back(tag);
      }
      index->m_tagLists.push_back(std::move(entry_list));
    }
    // m_quizNames itself serves as the text vector, so the number indexes it directly.
    const int32_t name = numberOf(quiz_name->getString(), name_numbers, index->m_quizNames);
    const int32_t position = static_cast<int32_t>(index->m_forms.size());
    const JSONValue* text = entry->getObjectValue("form");
    // Forms with equal "form" text share a group; a form without that text gets a group of its
    // own. For texts "x", none, "x" the groups are 0, 1, 0, since emplace() keeps the number
    // stored first.
    const int32_t alike =
        text == nullptr
            ? static_cast<int32_t>(index->m_alike.size())
            : alike_groups.emplace(text->getString(), static_cast<int32_t>(index->m_alike.size()))
                  .first->second;
    if (static_cast<size_t>(alike) == index->m_alike.size()) index->m_alike.emplace_back();
    // The position is taken before the form is appended below, so it is the index the form will
    // have.
    index->m_alike[static_cast<size_t>(alike)].push_back(position);
    index->m_forms.push_back(Form{id, list, name, lemma->getString(), alike});
    index->m_formById.emplace(id, position);
    index->m_formsByLemma[index->m_forms.back().lemma].push_back(position);
  }
  for (const auto& member : lemmas->getObject()) {
    const JSONValue* lemma = member.second;
    if (lemma->getKind() == kJSONString) {
      // When two lemmas have the same text, the one met first keeps it.
      index->m_lemmaIdByText.emplace(lemma->getString(), member.first);
    }
  }
  return index;
}

// Gives a position in the form vector, or -1 for an unknown id; check it before passing it to
// formsWrittenAlike().
int32_t ImageListIndex::findForm(const std::string& id) const {
  auto found = m_formById.find(id);
  return found == m_formById.end() ? -1 : found->second;
}

const std::vector<int32_t>& ImageListIndex::formsOfLemma(const std::string& lemma) const {
  // Static, so the reference returned for an unknown lemma stays valid after the call.
  static const std::vector<int32_t> kNone;
  auto found = m_formsByLemma.find(lemma);
  return found == m_formsByLemma.end() ? kNone : found->second;
}

// The form must be a valid position, as nothing is checked here. The result includes the form
// itself.
const std::vector<int32_t>& ImageListIndex::formsWrittenAlike(int32_t form) const {
  return m_alike[static_cast<size_t>(m_forms[static_cast<size_t>(form)].alike)];
}

// An unknown text gives an empty string.
std::string ImageListIndex::lemmaIdOfText(const std::string& text) const {
  auto found = m_lemmaIdByText.find(text);
  return found == m_lemmaIdByText.end() ? std::string() : found->second;
}

const ImageListIndex* findImageListIndex(const std::string& language) {
  if (!g_indexEnabled) return nullptr;
  const IFXEnv* env = getIFXEnv();
  return env == nullptr ? nullptr : env->getImageListIndex(language);
}

// Only affects later calls of findImageListIndex(); indices already built stay in the environment.
void setImageListIndexEnabled(bool enabled) { g_indexEnabled = enabled; }

bool imageListIndexEnabled() { return g_indexEnabled; }
