// The checks of what a quiz URL brings.
#include "quiz/quiz_input.h"

#include <set>
#include <utility>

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

// What was read of one loaded document, for one language: read again only when
// another document is loaded (or the index is switched off).
template <class T>
struct DocumentMemo {
  uint64_t generation = 0;
  std::string language;
  T value;
};

template <class T, class Read>
const T& remembered(DocumentMemo<T>& memo, const std::string& language, Read read) {
  const IFXEnv* env = getIFXEnv();
  const uint64_t generation =
      env == nullptr || !imageListIndexEnabled() ? 0 : env->documentGeneration();
  if (generation == 0 || memo.generation != generation || memo.language != language) {
    memo.value = read();
    memo.generation = generation;
    memo.language = language;
  }
  return memo.value;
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

bool areRunCountsValid(int32_t right, int32_t answers) { return 0 <= right && right <= answers; }

std::string tagAlphabet(const std::string& language) {
  static DocumentMemo<std::string> memo;
  return remembered(memo, language, [&] { return readTagAlphabet(language); });
}

namespace {

std::string readTagAlphabet(const std::string& language) {
  IFXEnv* env = getIFXEnv();
  const JSONValue* structure = env == nullptr ? nullptr : env->getTagStructure(language);
  if (structure == nullptr) return "";
  std::set<char> characters{'-'};
  if (const JSONValue* sequences = structure->getObjectValue("tag_sequence")) {
    for (const std::string& code : sequences->getObjectKeys()) {
      characters.insert(code.begin(), code.end());
    }
  }
  characters.erase(kWildcard);
  if (const JSONValue* options = structure->getObjectValue("tag_options")) {
    for (const std::string& category : options->getObjectKeys()) {
      for (const JSONValue* value : options->getObjectValue(category)->getList()) {
        const std::string text = value->getString();
        characters.insert(text.begin(), text.end());
      }
    }
  }
  characters.erase(':');
  characters.erase('|');
  return std::string(characters.begin(), characters.end());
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
  const QuizRegex expression("^" + pattern + "$");
  for (const std::string& tag : splitTagList(getFormTags(language, form_id))) {
    if (expression.matches(tag)) return true;
  }
  return false;
}

std::string answerExpression(const std::string& language, const std::string& answer) {
  if (answer.size() < 2 || answer.size() > kLongestAnswer || answer[0] != ':') return "";
  const bool closed = answer.back() == ':';
  const std::string body = answer.substr(1, answer.size() - (closed ? 2 : 1));
  if (body.empty() || body.find(':') != std::string::npos) return "";
  std::string code;
  try {
    code = getPosFromTags(language, answer);
  } catch (const TagsException&) {
    return "";
  }
  if (code.empty() || body.size() < code.size()) return "";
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
  return expression;
}
