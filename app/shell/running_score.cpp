// The running score, the answer sound and the sound option.
#include "shell/running_score.h"

#include <filesystem>
#include <system_error>

#include <wx/log.h>

#include "shell/app_settings.h"

namespace {

// Keeps the score of a session, plays the sound for a right answer and carries the sound option
// from one run to the next. The option is read when the object is built and written back when it
// is destroyed.
const char kOptionsPath[] = "/Options/";
const char kPlaySoundsKey[] = "PlaySounds";
const char kRightAnswerSound[] = "correct_answer";

}  // namespace

RunningScore::RunningScore()
    : m_playSounds(true), m_score(0), m_noOfAnswers(0), m_noOfRightAnswers(0) {
  ReadOptions();
  LoadSounds();
}

RunningScore::~RunningScore() { WriteOptions(); }

// A right answer earns 3 and a wrong one costs 1, so the score can fall below 0: one right and two
// wrong give 3 - 1 - 1 = 1.
void RunningScore::AddScore(bool right) {
  ++m_noOfAnswers;
  if (right) {
    ++m_noOfRightAnswers;
    m_score += 3;
  } else {
    m_score -= 1;
  }
}

double RunningScore::GetPercentRight() const {
  if (m_noOfAnswers == 0) {
    return 0.0;
  }
  // The factor 100.0 makes this a floating-point division: 1 of 3 gives 33.3, not 0.
  return m_noOfRightAnswers * 100.0 / m_noOfAnswers;
}

void RunningScore::PlaySound(const std::string& name) {
  if (!m_playSounds || name != kRightAnswerSound) {
    return;
  }
  // A sound that was not loaded earlier is tried again at each request.
  if (!m_sound.IsOk()) {
    LoadSounds();
    if (!m_sound.IsOk()) {
      return;
    }
  }
  wxLogNull quiet;  // a machine without a sound device says nothing
  m_sound.Play(wxSOUND_ASYNC);
}

void RunningScore::LoadSounds() {
  if (m_sound.IsOk()) {
    return;
  }
  std::string path = getInstallationFolder() + "art/" + kRightAnswerSound + ".wav";
  std::error_code error;
  // The error_code overload reports a bad path as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) {
    return;
  }
  wxLogNull quiet;
  m_sound.Create(wxString::FromUTF8(path), false);
}

void RunningScore::ReadOptions() {
  flushAppSettings();
  wxConfigBase* config = getAppSettings();
  config->SetPath(kOptionsPath);
  bool play = true;
  // A missing key counts as sounds on.
  m_playSounds = config->Read(kPlaySoundsKey, &play) ? play : true;
}

void RunningScore::WriteOptions() {
  wxConfigBase* config = getAppSettings();
  config->SetPath(kOptionsPath);
  config->Write(kPlaySoundsKey, m_playSounds);
  flushAppSettings();
}
