// The update check: the download site's feed says which newer versions can be
// installed over the running one. IFXUpdateInfo fetches the feed, reads it and keeps
// what applies; the frame offers it to the learner and hands the download address to
// the browser.
#ifndef SHELL_UPDATE_INFO_H_
#define SHELL_UPDATE_INFO_H_

#include <cstddef>
#include <memory>
#include <string>

#include <wx/timer.h>

class JSONParser;
class JSONValue;
class wxProgressDialog;

// The version the feed is compared with.
extern const char kRunningVersion[];
// The feed's path on the download site.
extern const char kUpdateFeedPath[];
// The message of an interactive check that could not be made (followed by why) and
// its caption.
extern const char kUpdateCheckFailedText[];
extern const char kUpdateCheckFailedCaption[];
// The environment variable that replaces the download site's base address (for tests).
extern const char kUpdateFeedEnvironment[];

// The feed's address: the download site's base (the build setting, or the
// environment variable when it is set) followed by the feed's path, and ".test" for
// the test feed.
std::string updateFeedAddress(bool testFeed);

// What one download may take.
struct FeedFetchLimits {
  long connectTimeoutMs = 10000;
  long totalTimeoutMs = 30000;
  std::size_t maxBytes = 1024 * 1024;
};
// Replaces the limits (tests); the default limits come back with FeedFetchLimits{}.
void setFeedFetchLimits(const FeedFetchLimits& limits);
FeedFetchLimits feedFetchLimits();
// Breaks off the downloads that run (within about a second) and refuses new ones
// until allowFeedFetches; the program does it at its end.
void cancelFeedFetches();
void allowFeedFetches();

// True for an address the feed may be read from: https anywhere, plain http only on
// a loopback address (127.0.0.0/8, ::1, localhost).
bool isAllowedFeedAddress(const std::string& url);
// The host of an address, lower case; "" when the address cannot be read.
std::string urlHost(const std::string& url);
// True for an offer's download address the browser may be given: https on the
// feed's own host.
bool isAllowedOfferUri(const std::string& uri, const std::string& feedAddress);

// Downloads url with GET and the User-Agent header. The body is kept up to the
// limit's byte cap; a longer body stops the transfer there. False (and body as far
// as it came) on a refused address, no connection, a time-out, an answer other
// than a success (2xx; a redirect is not followed, and its body is not kept) or a
// body over the cap. When failure is given it receives why the download failed, in
// words for the learner.
bool fetchFeedText(const std::string& url, const std::string& userAgent, std::string& body,
                   std::string* failure = nullptr);

// The longest version text an offer may give.
const std::size_t kMaxOfferVersionLength = 32;
// True for an offer's version text: digits and dots only, at most
// kMaxOfferVersionLength bytes. Any other makes the whole feed invalid.
bool isValidOfferVersion(const std::string& version);

// The offer's message as page content: its text escaped, line breaks kept.
std::string updateMessageAsPageText(const std::string& message);
// The whole page of the offer dialog for that message.
std::string makeUpdateMessagePage(const std::string& message);

// A timer that owns the progress dialog of an interactive check. Its ticks change
// nothing; deleting it deletes the dialog.
class ProgDlgTimer : public wxTimer {
 public:
  ProgDlgTimer(const wxString& message, const wxString& title, int maximum);
  ~ProgDlgTimer() override;
  virtual void SetValue(int value);
  wxProgressDialog* GetDialog() const { return m_dialog; }

 private:
  wxProgressDialog* m_dialog;
};

// The record of one update check.
class IFXUpdateInfo {
 public:
  // testFeed: read the test feed; userAgent: the request's User-Agent.
  IFXUpdateInfo(bool testFeed = false, std::string userAgent = std::string());
  ~IFXUpdateInfo();
  IFXUpdateInfo(const IFXUpdateInfo&) = delete;
  IFXUpdateInfo& operator=(const IFXUpdateInfo&) = delete;

  void Clear();
  // Downloads, reads and interprets the feed; true when an update or an upgrade
  // applies. Unless silent a progress dialog shows meanwhile. Fails silently.
  bool Fetch(const std::string& language, bool silent);
  // Parses text as the feed read from address and interprets it.
  bool ReadFeed(const std::string& text, const std::string& address, const std::string& language);
  // Checks again, confirms and hands the download address of kind (0 update,
  // 1 upgrade) to the browser; true when the browser was started.
  bool DownloadUpdate(const std::string& language, int kind);
  // Reads the parsed feed; true when an update or an upgrade applies.
  bool Interpret(const std::string& language);
  // Fetch; when it is true the versions, messages and flags are copied out.
  bool Check(const std::string& language, bool& hasUpdate, bool& hasUpgrade,
             std::string& updateVersion, std::string& upgradeVersion, std::string& updateMessage,
             std::string& upgradeMessage, bool silent);

  std::string GetUpdateVersion() const { return m_updateVersion; }
  std::string GetUpgradeVersion() const { return m_upgradeVersion; }
  const std::string& GetUpdateUri() const { return m_updateUri; }
  const std::string& GetUpgradeUri() const { return m_upgradeUri; }
  const std::string& GetUpdateMessage() const { return m_updateMessage; }
  const std::string& GetUpgradeMessage() const { return m_upgradeMessage; }
  bool HasUpdate() const { return m_hasUpdate; }
  bool HasUpgrade() const { return m_hasUpgrade; }
  // Why the last Fetch could not be made, in words for the learner ("" when the feed
  // was read and understood, whether or not an offer applies).
  const std::string& GetFailure() const { return m_failure; }

 private:
  bool InterpretOffers(const std::string& language);

  std::string m_updateVersion;
  std::string m_upgradeVersion;
  std::string m_updateUri;
  std::string m_upgradeUri;
  JSONValue* m_feed;
  JSONParser* m_parser;
  bool m_hasUpdate;
  bool m_hasUpgrade;
  std::string m_updateMessage;
  std::string m_upgradeMessage;
  bool m_testFeed;
  std::string m_userAgent;
  std::string m_feedAddress;  // where the feed was read from
  bool m_feedUnderstood = false;  // the feed was read through to its end
  std::string m_failure;          // see GetFailure
};

#endif  // SHELL_UPDATE_INFO_H_
