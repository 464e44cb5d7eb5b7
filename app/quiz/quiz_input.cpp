// The checks of what a quiz URL brings.
#include "quiz/quiz_input.h"

#include <climits>
#include <cstdint>
#include <set>
#include <utility>

#include "document_memo.h"
#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "quiz/ifxenv.h"
#include "quiz/image_list_index.h"
#include "quiz/quiz_pages.h"
#include "quiz/quiz_regex.h"
#include "quiz/quiz_utils.h"
#include "quiz/tag_rules.h"

const char kUnknownExerciseReason[] = "This exercise is unknown.";
const char kFormNotInRunReason[] = "This form is not part of the exercise.";
const char kInvalidCountsReason[] = "The counts of this quiz are not valid.";
const char kNoOptionsReason[] = "This question has no answers to choose from.";

namespace {

// Longer than any tag: code and fields take a few dozen characters at most.
constexpr size_t kLongestAnswer = 256;
// Longer than any pattern of the catalogue, alternatives included.
constexpr size_t kLongestPattern = 4096;

const char kWildcard = '.';

bool isAsciiAlphanumeric(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// c as an expression that matches c alone. Other bytes than ASCII punctuation are
// literal already (a multi-byte character is one literal character).
void appendQuoted(std::string& out, char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  if (byte < 0x80 && !isAsciiAlphanumeric(c)) out += '\\';
  out += c;
}

// Every "pattern" of the catalogue's exercises, walked with an explicit stack.
std::set<std::string> readCataloguePatterns(const std::string& language) {
  std::set<std::string> patterns;
  std::vector<const JSONValue*> stack{getQuizCategories(language)};
  while (!stack.empty()) {
    const JSONValue* value = stack.back();
    stack.pop_back();
    if (value->getKind() == kJSONList) {
      for (const JSONValue* element : value->getList()) stack.push_back(element);
      continue;
    }
    if (value->getKind() != kJSONObject) continue;
    const JSONValue* pattern = value->getObjectValue("pattern");
    if (pattern != nullptr && pattern->getKind() == kJSONString) {
      patterns.insert(pattern->getString());
    }
    const JSONValue* content = value->getObjectValue("content");
    if (content != nullptr) stack.push_back(content);
  }
  return patterns;
}

bool isCataloguePattern(const std::string& language, const std::string& pattern) {
  static DocumentMemo<std::set<std::string>> memo;
  return remembered(memo, language, [&] { return readCataloguePatterns(language); })
             .count(pattern) != 0;
}

std::string readTagAlphabet(const std::string& language);

}  // namespace

wxString makeRefusalPage(const std::string& reason) {
  return wxString::FromUTF8(
      "<?xml version='1.0' encoding='utf-8' ?><html><body padding=\"10\" font-face=\"Open "
      "Sans\"><h1>Sorry!</h1><p>" +
      reason + "</p></body></html>");
}

namespace {

// A count as the pages write it: decimal digits whose value is an int32; "" (an
// absent count) is 0.
bool readCount(const std::string& text, int32_t& count) {
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    if (value > INT32_MAX) return false;
  }
  count = static_cast<int32_t>(value);
  return true;
}

}  // namespace

bool readRunCounts(const std::string& right_text, const std::string& answers_text,
                   int32_t& right, int32_t& answers) {
  right = 0;
  answers = 0;
  return readCount(right_text, right) && readCount(answers_text, answers) && right <= answers;
}

bool readFormId(const std::string& text, int32_t& id) {
  if (!isFormIdText(text)) return false;
  id = string2long(text);
  return true;
}

std::string tagAlphabet(const std::string& language) {
  static DocumentMemo<std::string> memo;
  return remembered(memo, language, [&] { return readTagAlphabet(language); });
}

namespace {

// A set of byte values, filled from texts; kept in a table, since every form's tags
// go into it.
class CharacterSet {
 public:
  void add(const std::string& text) {
    for (char c : text) m_has[static_cast<unsigned char>(c)] = true;
  }
  void remove(char c) { m_has[static_cast<unsigned char>(c)] = false; }
  // The characters in the order of char.
  std::string text() const {
    std::string characters;
    for (int c = CHAR_MIN; c <= CHAR_MAX; ++c) {
      if (m_has[static_cast<unsigned char>(c)]) characters += static_cast<char>(c);
    }
    return characters;
  }

 private:
  bool m_has[256] = {};
};

// The characters of every form's stored tags: a code with a "." stands for tags
// that hold other characters in its place.
void addStoredTagCharacters(const std::string& language, const IFXEnv& env,
                            CharacterSet& characters) {
  if (const ImageListIndex* index = findImageListIndex(language)) {
    for (const ImageListIndex::Tag& tag : index->tags()) characters.add(tag.bare);
    return;
  }
  const JSONValue* list = env.getImageList(language);
  const JSONValue* images = list == nullptr ? nullptr : list->getObjectValue("images");
  if (images == nullptr) return;
  for (const auto& member : images->getObject()) {
    if (!isFormIdText(member.first)) continue;
    if (const JSONValue* tags = member.second->getObjectValue("tags")) {
      characters.add(tags->getString());
    }
  }
}

std::string readTagAlphabet(const std::string& language) {
  IFXEnv* env = getIFXEnv();
  const JSONValue* structure = env == nullptr ? nullptr : env->getTagStructure(language);
  if (structure == nullptr) return "";
  CharacterSet characters;
  characters.add("-");
  if (const JSONValue* sequences = structure->getObjectValue("tag_sequence")) {
    for (const std::string& code : sequences->getObjectKeys()) characters.add(code);
  }
  characters.remove(kWildcard);
  if (const JSONValue* options = structure->getObjectValue("tag_options")) {
    for (const std::string& category : options->getObjectKeys()) {
      for (const JSONValue* value : options->getObjectValue(category)->getList()) {
        characters.add(value->getString());
      }
    }
  }
  addStoredTagCharacters(language, *env, characters);
  characters.remove(':');
  characters.remove('|');
  return characters.text();
}

}  // namespace

bool isKnownPattern(const std::string& language, const std::string& pattern) {
  if (pattern.empty() || pattern.size() > kLongestPattern) return false;
  if (isCataloguePattern(language, pattern)) return true;
  const std::string alphabet = tagAlphabet(language);
  if (alphabet.empty()) return false;
  char previous = '|';
  for (char c : pattern) {
    if (c == '|') {
      if (previous == '|') return false;  // an empty alternative
    } else if (c != kWildcard && alphabet.find(c) == std::string::npos) {
      return false;
    }
    previous = c;
  }
  return previous != '|';
}

bool formFitsPattern(const std::string& language, const std::string& form_id,
                     const std::string& pattern) {
  const QuizRegex expression(wholeTextExpression(pattern));
  for (const std::string& tag : splitTagList(getFormTags(language, form_id))) {
    if (expression.matches(tag)) return true;
  }
  return false;
}

bool patternCoversTags(const std::string& language, const std::string& code,
                       const std::string& pattern) {
  const size_t length = tagLength(language, code);
  for (const std::string& alternative : splitPatternAlternatives(pattern)) {
    if (alternative.size() < length) return false;
  }
  return true;
}

std::string answerExpression(const std::string& language, const std::string& answer,
                             std::string* description) {
  if (answer.size() < 2 || answer.size() > kLongestAnswer || answer[0] != ':') return "";
  const bool closed = answer.back() == ':';
  const std::string body = answer.substr(1, answer.size() - (closed ? 2 : 1));
  if (body.empty() || body.find(':') != std::string::npos) return "";
  std::string code;
  size_t length = 0;
  try {
    code = getPosFromTags(language, answer);
    length = tagLength(language, code);
  } catch (const TagsException&) {
    return "";
  }
  // A tag holds every field of its code; a stored tag may hold more after them.
  if (code.empty() || body.size() < length) return "";
  const std::string alphabet = tagAlphabet(language);
  std::string expression = ":";
  for (size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (i < code.size()) {
      if (code[i] == kWildcard) {
        if (c != kWildcard && alphabet.find(c) == std::string::npos) return "";
        expression += kWildcard;
        continue;
      }
      if (c != code[i]) return "";
    } else if (alphabet.find(c) == std::string::npos) {
      return "";
    }
    appendQuoted(expression, c);
  }
  if (closed) expression += ':';
  // Every field holds a value the page can name, or none.
  try {
    std::string described = describeTag(language, answer);
    if (description != nullptr) *description = std::move(described);
  } catch (const TagsException&) {
    return "";
  }
  return expression;
}
