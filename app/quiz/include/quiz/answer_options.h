// What the quiz pages need around the questions of one exercise (a tag pattern and
// an exercise expression from the catalogue): the forms a run asks, in shuffled
// order (the question_array value: form ids, then the pattern, joined by blanks),
// the options of a multiple-choice question, the choice groups of a full-parse
// question, and the tag a full-parse answer builds.
//
// Every shuffle draws from randomIndex. Lookups throw TagsException; a form whose
// tag list text is empty stops with std::out_of_range.
#ifndef ANSWER_OPTIONS_H_
#define ANSWER_OPTIONS_H_

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stratos/stratos.h"

// Appends to out, in key order, each form whose "quiz_name" the exercise
// expression matches as a whole and one of whose tags the pattern matches as a whole.
void getCandidateForms(const std::string& language, const std::string& pattern,
                       const std::string& exercise, std::list<std::string>& out);

// The candidate forms in the order they are asked, then the pattern.
std::vector<std::string> makeQuestionArray(const std::string& language,
                                           const std::string& pattern,
                                           const std::string& exercise);
// The question list of a question_array value (the value cut at blanks, as
// split_string cuts it), and the value of a question list: its pieces joined with
// single blanks.
std::vector<std::string> splitQuestionArray(const std::string& value);
std::string questionArrayValue(const std::vector<std::string>& questions);

// Up to n options (normal colon tags) for the form: its correct tags that an
// alternative of the pattern matches, then distractors from the forms the pattern
// matches, shuffled. A distractor true of the spelling shown (SpellingAnalyses) is
// never one of them, and when a distractor false of it is at hand, at most n - 1
// right options leave room for it: a question can always be answered wrong.
std::vector<std::string> pickAnswerOptions(const std::string& language, const std::string& form_id,
                                           const std::string& pattern, int32_t n);

// The options as a JSON list of {"value", "description", "checked"}; the first is
// checked. Null when the text does not parse.
std::unique_ptr<JSONValue> makeMultipleChoiceOptions(const std::string& language,
                                                     int32_t form_id, const std::string& pattern,
                                                     int32_t n);

// One choice group per category of the form's part of speech, as a JSON list of
// {"description", "name", ["disabled"], "choices"}; a category that the pattern
// fixes to one value is disabled with that value checked. Null when the text does
// not parse.
std::unique_ptr<JSONValue> makeFullParseChoices(const std::string& language, int32_t form_id,
                                                const std::string& pattern);

// ":" + code + one field per category from answers (field name to value); "nothing",
// and a category the answers lack, give a field of "-" only. No closing ":".
std::string assembleFullParseAnswer(const std::string& language,
                                    const std::map<std::string, std::string>& answers,
                                    const std::string& code);

// text as the inside of a JSON string: '"', '\' and control bytes escaped.
std::string jsonEscape(const std::string& text);

#endif  // ANSWER_OPTIONS_H_
