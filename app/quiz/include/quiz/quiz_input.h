// Checks of what a quiz URL brings before a page uses it: the run's counts, the
// exercise's pattern and the forms a run may ask, and the learner's answer, which
// reaches the regular expressions only as a checked tag with its characters quoted.
// A request that fails a check gets a page that says why.
#ifndef QUIZ_INPUT_H_
#define QUIZ_INPUT_H_

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

// The texts of the refusal pages.
extern const char kUnknownExerciseReason[];
extern const char kFormNotInRunReason[];
extern const char kInvalidCountsReason[];
extern const char kNoOptionsReason[];

// "Sorry!" and the reason (markup-free text), as a whole page.
wxString makeRefusalPage(const std::string& reason);

// Reads the counts of a run: true when each text is a count as the pages write it
// (decimal digits of an int32; "" for an absent count is 0) and right <= answers.
bool readRunCounts(const std::string& right_text, const std::string& answers_text,
                   int32_t& right, int32_t& answers);

// Reads a form id as the pages write it (isFormIdText); false for any other text,
// which would name another form or a lemma when read as a number.
bool readFormId(const std::string& text, int32_t& id);

// The characters the language's tags are made of: those of the part-of-speech
// codes of "tag_sequence" (without their wildcard "."), of every value of
// "tag_options", of every form's stored tags, and "-" (a field without a value).
// Empty when the document has no tag structure for the language.
std::string tagAlphabet(const std::string& language);

// True for a pattern a run may carry: one that an exercise of the catalogue holds,
// or one shaped like them: alternatives joined by "|", none empty, each made of the
// tag alphabet and the wildcard ".".
bool isKnownPattern(const std::string& language, const std::string& pattern);

// True when one of the pattern's alternatives matches one of the form's tags as a
// whole (as the forms of an exercise are chosen). Throws TagsException for an
// unknown form.
bool formFitsPattern(const std::string& language, const std::string& form_id,
                     const std::string& pattern);

// True when every alternative of the pattern is at least as long as a tag of the
// part of speech code: the full-parse groups read each field of each alternative.
// Throws TagsException when the code has no "tag_sequence".
bool patternCoversTags(const std::string& language, const std::string& code,
                       const std::string& pattern);

// The expression that judges an answer: the answer's characters quoted, except the
// "." that stands in its part-of-speech code for a character the code does not look
// at. An answer is a whole tag: ":", a part-of-speech code, one field per category
// of the code, each a value with a display text or only "-", perhaps more characters
// of the tag alphabet, and optionally a closing ":". Anything else, a part of a tag
// among it, gives "" (an expression that compiles to nothing and so matches no tag).
// For a tag, *description (when given) is set to describeTag of it.
std::string answerExpression(const std::string& language, const std::string& answer,
                             std::string* description = nullptr);

#endif  // QUIZ_INPUT_H_
