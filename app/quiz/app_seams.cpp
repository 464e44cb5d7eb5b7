// The registry of the application's seams.
#include "quiz/app_seams.h"

namespace {

// Zeros: the score of a program without a main frame.
class NoScoreKeeper : public ScoreKeeper {
 public:
  int32_t GetScore() const override { return 0; }
  int32_t GetNoOfAnswers() const override { return 0; }
  int32_t GetNoOfRightAnswers() const override { return 0; }
  double GetPercentRight() const override { return 0.0; }
};

// Holds bare pointers that nothing here deletes: whoever registers an object keeps ownership and
// must set the pointer back to null before destroying it.
struct Registry {
  IFXEnv* ifx_env = nullptr;
  FontEnv* font_env = nullptr;
  IFXFrame* frame = nullptr;
  ScoreKeeper* score_keeper = nullptr;
  std::string installation_folder = "../";
};

// A local static, built at the first call, so a setter that runs during another file's static
// initialisation still finds a constructed registry.
Registry& registry() {
  static Registry the_registry;
  return the_registry;
}

}  // namespace

ScoreKeeper::~ScoreKeeper() = default;

IFXEnv* getIFXEnv() { return registry().ifx_env; }
FontEnv* getFontEnv() { return registry().font_env; }
IFXFrame* getMainFrame() { return registry().frame; }
std::string getInstallationFolder() { return registry().installation_folder; }

// Looks the keeper up at each call; a reference kept from before setScoreKeeper still names the
// old one.
ScoreKeeper& getScoreKeeper() {
  static NoScoreKeeper no_score;
  ScoreKeeper* keeper = registry().score_keeper;
  return keeper != nullptr ? *keeper : no_score;
}

void setIFXEnv(IFXEnv* env) { registry().ifx_env = env; }
void setFontEnv(FontEnv* font_env) { registry().font_env = font_env; }
void setMainFrame(IFXFrame* frame) { registry().frame = frame; }
void setScoreKeeper(ScoreKeeper* keeper) { registry().score_keeper = keeper; }
void setInstallationFolder(const std::string& folder) { registry().installation_folder = folder; }
