// RunningScore: the running score of the answers given since the program started,
// and the sound of a right answer with the option "PlaySounds" that allows it. The
// main frame holds it and counts each answer the learner gives; the quiz engine reads
// it as its ScoreKeeper.
#ifndef RUNNING_SCORE_H_
#define RUNNING_SCORE_H_

#include <cstdint>
#include <string>

#include <wx/sound.h>

#include "quiz/app_seams.h"

class RunningScore : public ScoreKeeper {
 public:
  // Reads the option and loads the sound.
  RunningScore();
  // Writes the option.
  ~RunningScore() override;
  RunningScore(const RunningScore&) = delete;
  RunningScore& operator=(const RunningScore&) = delete;

  // Counts one answer: 3 points when right, minus 1 when wrong.
  void AddScore(bool right);
  int32_t GetScore() const override { return m_score; }
  int32_t GetNoOfAnswers() const override { return m_noOfAnswers; }
  int32_t GetNoOfRightAnswers() const override { return m_noOfRightAnswers; }
  double GetPercentRight() const override;
  // Plays "correct_answer" asynchronously when the option allows it; any other
  // name, a missing wave file or a machine that cannot play stays silent.
  void PlaySound(const std::string& name);

  // Loads art/correct_answer.wav of the installation folder unless a sound is
  // loaded already; a missing file leaves it empty.
  void LoadSounds();
  bool HasSound() const { return m_sound.IsOk(); }

  // The option in the settings ("/Options/" "PlaySounds", true when absent).
  void ReadOptions();
  // Writes the option and flushes the settings at once.
  void WriteOptions();
  bool GetPlaySounds() const { return m_playSounds; }
  void SetPlaySounds(bool play) { m_playSounds = play; }

 private:
  wxSound m_sound;  // empty until loaded
  bool m_playSounds;
  int32_t m_score;  // 3 for each right answer, -1 for each wrong one
  int32_t m_noOfAnswers;
  int32_t m_noOfRightAnswers;
};

#endif  // RUNNING_SCORE_H_
