// Helpers for tests of the quiz pages: a score keeper that counts as the main frame
// does, registered for the life of the object, and the page text as UTF-8.
#ifndef QUIZ_PAGE_TESTING_H_
#define QUIZ_PAGE_TESTING_H_

#include <wx/string.h>

#include <string>
#include <vector>

#include "quiz/app_seams.h"

class RecordingScoreKeeper : public ScoreKeeper {
 public:
  RecordingScoreKeeper() { setScoreKeeper(this); }
  ~RecordingScoreKeeper() override { setScoreKeeper(nullptr); }
  RecordingScoreKeeper(const RecordingScoreKeeper&) = delete;
  RecordingScoreKeeper& operator=(const RecordingScoreKeeper&) = delete;

  // Counts an answer as the main frame does.
  void AddScore(bool right) {
    ++answers;
    if (right) ++rightAnswers;
    score += right ? 3 : -1;
  }
  int32_t GetScore() const override { return score; }
  int32_t GetNoOfAnswers() const override { return answers; }
  int32_t GetNoOfRightAnswers() const override { return rightAnswers; }
  double GetPercentRight() const override {
    return percent >= 0.0 ? percent : answers == 0 ? 0.0 : rightAnswers * 100.0 / answers;
  }

  int32_t score = 0;
  int32_t answers = 0;
  int32_t rightAnswers = 0;
  double percent = -1.0;  // when not negative, the percentage reported instead
};

inline std::string utf8(const wxString& text) { return text.utf8_string(); }

#endif  // QUIZ_PAGE_TESTING_H_
