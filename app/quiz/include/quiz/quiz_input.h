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

// True for the counts of a run: 0 <= right <= answers.
bool areRunCountsValid(int32_t right, int32_t answers);

// The characters the language's tags are made of: those of the part-of-speech
// codes of "tag_sequence" (without their wildcard "."), of every value of
// "tag_options", and "-" (a field without a value). Empty when the document has no
// tag structure for the language.
std::string tagAlphabet(const std::string& language);

// True for a pattern a run may carry: one that an exercise of the catalogue holds,
// or one shaped like them: alternatives joined by "|", none empty, each made of the
// tag alphabet and the wildcard ".".
bool isKnownPattern(const std::string& language, const std::string& pattern);

// True when the pattern, as a whole, matches one of the form's tags (as the forms of
// an exercise are chosen). Throws TagsException for an unknown form.
bool formFitsPattern(const std::string& language, const std::string& form_id,
                     const std::string& pattern);

// The expression that judges an answer: the answer's characters quoted, except the
// "." that stands in its part-of-speech code for a character the code does not look
// at. An answer is ":", a part-of-speech code, characters of the tag alphabet, and
// optionally a closing ":"; anything else gives "" (an expression that compiles to
// nothing and so matches no tag).
std::string answerExpression(const std::string& language, const std::string& answer);

#endif  // QUIZ_INPUT_H_
