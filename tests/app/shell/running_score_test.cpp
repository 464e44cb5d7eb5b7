// The running score, the answer sound and the sound option in the settings.
#include "shell/running_score.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <wx/config.h>

#include "quiz/app_seams.h"
#include "shell/app_settings.h"
#include "temp_folder.h"

namespace {

// A home and a configuration folder of the test's own, and an installation folder.
class RunningScoreTest : public ::testing::Test {
 protected:
  // The order matters: the environment must name the new folders before a configuration object is
  // created, because that object picks its file from them. A RunningScore built later in the test
  // then starts without settings from an earlier one.
  void SetUp() override {
    setenv("HOME", m_home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_home.path() / "config").c_str(), 1);
    // Set returns the former object and hands over its ownership, so deleting it frees it. With
    // none current, the next wxConfigBase::Get creates one that reads from the folders set above.
    delete wxConfigBase::Set(nullptr);
    setInstallationFolder(m_home.path().string() + "/");
  }
  // Runs while m_home still exists, since members are destroyed after TearDown. Deleting the
  // configuration object here lets it write pending values into a folder that is still there.
  void TearDown() override {
    delete wxConfigBase::Set(nullptr);
    setInstallationFolder("../");
  }
  std::string settingsFile() const {
    return (m_home.path() / "config" / kApplicationName / (std::string(kApplicationName) + ".conf"))
        .string();
  }

  TempFolder m_home;
};

TEST_F(RunningScoreTest, CountsThreeForARightAnswerAndMinusOneForAWrongOne) {
  RunningScore score;
  EXPECT_EQ(score.GetScore(), 0);
  // With no answers the share is 0.0, not the result of dividing by zero.
  EXPECT_EQ(score.GetPercentRight(), 0.0);
  score.AddScore(true);
  score.AddScore(false);
  EXPECT_EQ(score.GetScore(), 2);
  EXPECT_EQ(score.GetNoOfAnswers(), 2);
  EXPECT_EQ(score.GetNoOfRightAnswers(), 1);
  EXPECT_EQ(score.GetPercentRight(), 50.0);
  // Seven more wrong answers take the score from 2 to 2 - 7 = -5, so it is not held at zero. One
  // right answer out of 9 then gives 100 / 9 percent.
  for (int i = 0; i < 7; ++i) {
    score.AddScore(false);
  }
  EXPECT_EQ(score.GetScore(), -5);
  EXPECT_DOUBLE_EQ(score.GetPercentRight(), 100.0 / 9);
}

TEST_F(RunningScoreTest, WithoutAKeeperTheEngineReadsZeros) {
  setScoreKeeper(nullptr);
  EXPECT_EQ(getScoreKeeper().GetScore(), 0);
  EXPECT_EQ(getScoreKeeper().GetNoOfAnswers(), 0);
  EXPECT_EQ(getScoreKeeper().GetPercentRight(), 0.0);
  RunningScore score;
  setScoreKeeper(&score);
  score.AddScore(true);
  EXPECT_EQ(getScoreKeeper().GetScore(), 3);
  // The keeper is a plain pointer to the local score, so it must be cleared before score goes out
  // of scope.
  setScoreKeeper(nullptr);
}

TEST_F(RunningScoreTest, TheSoundOptionIsOnAtFirstAndWrittenAtOnce) {
  {
    RunningScore score;
    EXPECT_TRUE(score.GetPlaySounds());
    score.SetPlaySounds(false);
    score.WriteOptions();
    // Reading the file while the configuration object is still alive proves that WriteOptions
    // itself reached the disk, not a later flush.
    std::string written = readFileBytes(settingsFile());
    EXPECT_NE(written.find("[Options]"), std::string::npos) << written;
    EXPECT_NE(written.find("PlaySounds=0"), std::string::npos) << written;
    // Without this, the second RunningScore could be answered from the object in memory and the
    // file would not be tested.
    delete wxConfigBase::Set(nullptr);
  }
  RunningScore again;
  EXPECT_FALSE(again.GetPlaySounds());
}

TEST_F(RunningScoreTest, AMissingWaveFileLeavesTheProgramSilentAndCounting) {
  RunningScore score;
  EXPECT_FALSE(score.HasSound());
  score.PlaySound("correct_answer");
  score.AddScore(true);
  EXPECT_EQ(score.GetScore(), 3);
}

TEST_F(RunningScoreTest, TheWaveFileOfTheArtFolderIsLoaded) {
  // A wave file of 8 silent 8-bit samples at 8000 per second.
  std::filesystem::create_directories(m_home.path() / "art");
  // The length 52 is given because the text holds zero bytes; without it the string would end at
  // the first of them.
  std::string wave("RIFF\x2c\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00"
                   "\x40\x1f\x00\x00\x40\x1f\x00\x00\x01\x00\x08\x00"
                   "data\x08\x00\x00\x00\x80\x80\x80\x80\x80\x80\x80\x80",
                   52);
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the RunningScore below looks for it.
  std::ofstream((m_home.path() / "art" / "correct_answer.wav").string(), std::ios::binary)
      << wave;
  RunningScore score;
  EXPECT_TRUE(score.HasSound());
  score.SetPlaySounds(false);
  score.PlaySound("correct_answer");  // the option forbids it
  score.PlaySound("wrong_answer");    // no such sound
}

}  // namespace
