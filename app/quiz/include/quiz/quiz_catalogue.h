// The quiz catalogue's counts for the statistics page and the display names of the
// languages. The catalogue is a tree of grouping nodes and quizzes (nodes of type
// "exercise_container"), each quiz with exercises that name their forms by an
// "exercise" expression over the form's "quiz_name" and a "pattern" over its tags.
#ifndef QUIZ_CATALOGUE_H_
#define QUIZ_CATALOGUE_H_

#include <cstdint>
#include <string>

#include <wx/string.h>

// "Latin" for "latin" and so on for the six languages; "Unknown Language" otherwise.
wxString getLanguageDisplayName(const std::string& language);

// The number of quizzes the document states, and the number of forms that at least
// one exercise of the catalogue asks. Both are 0 first; lookups throw TagsException.
void computeQuizStats(const std::string& language, int32_t& total_quizzes,
                      int32_t& quizzable_forms);

#endif  // QUIZ_CATALOGUE_H_
