// The quiz engine's regular expressions as the Latin builder checks the catalogue
// with them: compiled the way the engine compiles an exercise expression ("^" +
// expression + "$"), so that what the builder accepts is what the program asks.
#ifndef QUIZ_REGEX_ENGINE_H_
#define QUIZ_REGEX_ENGINE_H_

#include <map>
#include <memory>
#include <string>

#include "latin_builder.h"
#include "quiz/quiz_regex.h"

// Each expression is compiled once per engine: the builder asks the same few
// hundred expressions about thousands of names and tags.
inline LatinRegexEngine quizRegexEngine() {
  auto compiled = std::make_shared<std::map<std::string, std::unique_ptr<QuizRegex>>>();
  auto find = [compiled](const std::string& expression) -> const QuizRegex& {
    std::unique_ptr<QuizRegex>& regex = (*compiled)[expression];
    if (!regex) regex.reset(new QuizRegex("^" + expression + "$"));
    return *regex;
  };
  LatinRegexEngine engine;
  engine.compiles = [find](const std::string& expression) { return find(expression).isValid(); };
  engine.matchesWhole = [find](const std::string& expression, const std::string& subject) {
    return find(expression).matches(subject);
  };
  return engine;
}

#endif  // QUIZ_REGEX_ENGINE_H_
