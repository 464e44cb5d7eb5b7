// Counting the quizzes and the quizzable forms of a language's catalogue.
#include "quiz/quiz_catalogue.h"

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "quiz/content_document.h"
#include "quiz/quiz_regex.h"
#include "quiz/tag_rules.h"

namespace {

// Exercise expression -> the patterns of every exercise that carries it.
typedef std::map<std::string, std::set<std::string>> ExerciseMap;

// Walks the catalogue (with an explicit stack, in document order) and gathers every
// exercise of every quiz.
ExerciseMap collectExercises(const JSONValue& categories) {
  ExerciseMap exercises;
  std::vector<const JSONValue*> pending;
  // Pushed from last to first because the stack hands back the latest entry first: categories A,
  // B, C are popped as A, B, C.
  for (auto it = categories.getList().rbegin(); it != categories.getList().rend(); ++it) {
    pending.push_back(*it);
  }
  while (!pending.empty()) {
    const JSONValue* node = pending.back();
    pending.pop_back();
    const JSONValue* type = node->getObjectValue("type");
    bool is_quiz = type != nullptr && type->getString() == "exercise_container";
    const JSONValue* content = node->getObjectValue("content");
    // A node without content adds nothing and has no children to walk, whether it is a quiz or
    // not.
    if (content == nullptr) {
      continue;
    }
    const JSONValue::List& children = content->getList();
    if (is_quiz) {
      for (const JSONValue* exercise : children) {
        const JSONValue* pattern = exercise->getObjectValue("pattern");
        const JSONValue* expression = exercise->getObjectValue("exercise");
        // Exercises with the same expression share one entry, and the set keeps equal patterns
        // once. A missing member counts as empty text instead of dropping the exercise.
        exercises[expression == nullptr ? "" : expression->getString()].insert(
            pattern == nullptr ? "" : pattern->getString());
      }
    } else {
      // The children land on top of the stack, so a category's whole subtree is walked before its
      // next sibling.
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        pending.push_back(*it);
      }
    }
  }
  return exercises;
}

// Expression text -> its whole-text expression compiled, each text once per computation.
class ExpressionCache {
 public:
  // The returned reference stays valid while the cache lives, even when later calls add entries,
  // because map insertions do not move the stored objects. Quiz-name expressions and tag patterns
  // share the cache, since both are compiled through wholeTextExpression.
  RememberingRegex& get(const std::string& text) {
    auto found = m_expressions.find(text);
    if (found == m_expressions.end()) {
      found =
          m_expressions.emplace(text, std::make_unique<RememberingRegex>(wholeTextExpression(text)))
              .first;
    }
    return *found->second;
  }

 private:
  std::map<std::string, std::unique_ptr<RememberingRegex>> m_expressions;
};

}  // namespace

wxString getLanguageDisplayName(const std::string& language) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"greek", "Greek"},     {"hebrew", "Hebrew"}, {"spanish", "Spanish"},
      {"italian", "Italian"}, {"latin", "Latin"},   {"aramaic", "Aramaic"}};
  for (const auto& name : kNames) {
    if (language == name.first) {
      return wxString::FromUTF8(name.second);
    }
  }
  return wxString::FromUTF8("Unknown Language");
}

// The two numbers come from different places: total_quizzes is read from the stored stats and
// stays 0 when they are absent, while quizzable_forms is counted here. A form counts when its quiz
// name matches an exercise's expression and at least one of its tags matches a pattern of that
// same expression.
void computeQuizStats(const std::string& language, int32_t& total_quizzes,
                      int32_t& quizzable_forms) {
  total_quizzes = 0;
  quizzable_forms = 0;
  const JSONValue* quizzes = getLanguageQuizzes(language);
  if (const JSONValue* stats = quizzes->getObjectValue("stats")) {
    if (const JSONValue* total = stats->getObjectValue("total_quizzes")) {
      total_quizzes = static_cast<int32_t>(total->getInteger());
    }
  }
  ExerciseMap exercises = collectExercises(*getQuizCategories(language));

  ExpressionCache cache;
  std::set<std::string> counted;
  for (const std::string& id : getImageIds(language)) {
    std::string quiz_name = getImageListEntry(language, id, "quiz_name", false);
    // Ends both the exercise loop and the pattern loop at the first hit, so no further expressions
    // are tried for a form that already counts.
    bool found = false;
    for (auto entry = exercises.begin(); entry != exercises.end() && !found; ++entry) {
      if (!cache.get(entry->first).matches(quiz_name)) {
        continue;
      }
      // Read only once the quiz name has matched, so forms that belong to no exercise never have
      // their tags split.
      std::vector<std::string> tags =
          splitTagList(getImageListEntry(language, id, "tags", false));
      for (auto pattern = entry->second.begin(); pattern != entry->second.end() && !found;
           ++pattern) {
        RememberingRegex& expression = cache.get(*pattern);
        for (const std::string& tag : tags) {
          if (expression.matches(tag)) {
            counted.insert(id);
            found = true;
            // Leaves only the tag loop; the two loops around it stop through found.
            break;
          }
        }
      }
    }
  }
  quizzable_forms = static_cast<int32_t>(counted.size());
}
