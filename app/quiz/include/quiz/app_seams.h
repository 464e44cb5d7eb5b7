// The seams through which the quiz engine reaches the application's long-lived
// objects: the language data environment, the word renderer, the main frame, the
// installation folder, and the running score. The
// application fills this registry at start-up and empties it at exit; tests fill it
// with their own objects. The registry owns nothing.
#ifndef APP_SEAMS_H_
#define APP_SEAMS_H_

#include <cstdint>
#include <string>

class FontEnv;
class IFXEnv;
class IFXFrame;

// The running score as the engine sees it: read only, for the score tables of its
// pages (the main frame counts the answers and plays the sound); the main frame
// implements it.
class ScoreKeeper {
 public:
  virtual ~ScoreKeeper();

  virtual int32_t GetScore() const = 0;
  virtual int32_t GetNoOfAnswers() const = 0;
  virtual int32_t GetNoOfRightAnswers() const = 0;
  // Right answers in percent of all answers; 0.0 before the first.
  virtual double GetPercentRight() const = 0;
};

// The registered objects; null when none is registered.
IFXEnv* getIFXEnv();
FontEnv* getFontEnv();
IFXFrame* getMainFrame();

// The folder above the program's own folder, ending in "/": the base of the folders
// "db", "font", "art" and "doc". "../" until the application sets it.
std::string getInstallationFolder();

// The registered score keeper, or one that shows zeros when none is registered.
// Never null.
ScoreKeeper& getScoreKeeper();

// Filling the registry. Each takes a pointer that the caller keeps owning and must
// reset (to null) before deleting the object.
void setIFXEnv(IFXEnv* env);
void setFontEnv(FontEnv* font_env);
void setMainFrame(IFXFrame* frame);
void setScoreKeeper(ScoreKeeper* keeper);
// REQUIRES: folder ends in "/".
void setInstallationFolder(const std::string& folder);

#endif  // APP_SEAMS_H_
