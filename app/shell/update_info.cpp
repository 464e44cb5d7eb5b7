// The update check: the feed's address, its download through libcurl, and the
// reading of the feed.
#include "shell/update_info.h"

#include <atomic>
#include <cstdlib>
#include <thread>
#include <utility>

#include <wx/app.h>
#include <wx/progdlg.h>
#include <wx/thread.h>
#include <wx/utils.h>

#include "curl_library.h"
#include "quiz/page_fragments.h"
#include "shell/main_frame.h"
#include "shell/platform.h"
#include "shell/update_site.h"
#include "stratos/stratos.h"

// Finds out whether a newer program is on offer and, if the learner agrees, sends the browser to
// it. The feed's address is built and checked, a worker thread downloads the JSON through libcurl
// while the main thread keeps the windows painted, and the offers naming this running version are
// kept in the IFXUpdateInfo object. DownloadUpdate drives the whole path with its dialogs; Fetch
// and Check stop before them. The fetch limits and the cancel flag are shared by all downloads.
const char kRunningVersion[] = "1.8.1";
const char kUpdateFeedPath[] = "/updates/version1x/ifxlat/remote_lat.json";
const char kUpdateFeedEnvironment[] = "INFLECTA_UPDATE_SITE";

namespace {

// Read by the download thread without a lock, so set it while no fetch is running.
FeedFetchLimits g_limits;
// Atomic because one thread sets it while libcurl's callback reads it on another.
std::atomic<bool> g_cancelFetches{false};

// Breaks off a transfer once fetches are cancelled.
int stopWhenCancelled(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Any value but 0 makes libcurl abort the transfer.
  return g_cancelFetches.load() ? 1 : 0;
}

const char kProgressMessage[] =
    "Now checking for update.  Please be patient, even if the progress bar below doesn't move "
    "for a while.";
const char kProgressTitle[] = "Checking for update...";

// The host is kept in lower case and without a port.
struct UrlParts {
  std::string scheme;
  std::string host;
};

// Splits with libcurl's own parser, so the checks see the same host that the transfer will use.
// False means that the library is missing or the text is no URL with a host.
bool splitUrl(const std::string& url, UrlParts& parts) {
  const CurlLibrary* curl = curlLibrary();
  if (curl == nullptr) {
    return false;
  }
  CURLU* handle = curl->url();
  if (handle == nullptr) {
    return false;
  }
  // With flags of 0 a text without a scheme is refused, not completed by a guess.
  bool ok = curl->url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  char* scheme = nullptr;
  char* host = nullptr;
  ok = ok && curl->url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
       curl->url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK;
  if (ok) {
    parts.scheme = scheme;
    parts.host = host;
    // Host names ignore case; lowering them lets the callers compare plain strings.
    for (char& c : parts.host) {
      if (c >= 'A' && c <= 'Z') {
        c = static_cast<char>(c - 'A' + 'a');
      }
    }
  }
  // Reached on success and failure alike; a pointer that was not filled is still null, which
  // curl_free accepts.
  curl->free(scheme);
  curl->free(host);
  curl->url_cleanup(handle);
  return ok && !parts.host.empty();
}

// Expects a host from splitUrl: lower case, with an IPv6 address in brackets.
bool isLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") {
    return true;
  }
  // 127.0.0.0/8 written as four decimal numbers.
  if (host.compare(0, 4, "127.") != 0) {
    return false;
  }
  int dots = 0;
  std::size_t digits = 0;
  for (char c : host) {
    if (c == '.') {
      // Each dot must close a group of one to three digits, so two dots in a row fail.
      if (digits == 0 || digits > 3) {
        return false;
      }
      ++dots;
      digits = 0;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else {
      return false;
    }
  }
  return dots == 3 && digits > 0 && digits <= 3;
}

// Carries the state of one transfer between fetchFeedText and keepBody. The flags tell afterwards
// why keepBody stopped it, which libcurl's result code alone does not.
struct Download {
  CURL* curl;
  std::string* body;
  std::size_t maxBytes;
  bool overCap;
  bool notSuccess;
};

bool isSuccessStatus(long status) { return status >= 200 && status <= 299; }

// Called by libcurl for each piece of the body. Returning less than it was given ends the transfer
// with a write error.
std::size_t keepBody(char* data, std::size_t size, std::size_t count, void* user) {
  Download* download = static_cast<Download*>(user);
  // Only a success answer carries the feed: the body of a redirect (or of any
  // other answer) is never read as one.
  long status = 0;
  if (curlLibrary()->easy_getinfo(download->curl, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK ||
      !isSuccessStatus(status)) {
    download->notSuccess = true;
    return 0;  // stops the transfer
  }
  std::size_t bytes = size * count;
  // Cannot wrap around: the body starts empty and never grows past maxBytes.
  std::size_t room = download->maxBytes - download->body->size();
  // A piece that fits exactly is accepted. With a limit of 1000 and 900 bytes held, 100 more pass,
  // while 300 more add 100 and stop.
  if (bytes > room) {
    download->body->append(data, room);
    download->overCap = true;
    return 0;  // stops the transfer
  }
  download->body->append(data, bytes);
  return bytes;
}

}  // namespace

// The environment variable replaces the built-in site when it is set and not empty; the path stays
// the same for both.
std::string updateFeedAddress(bool testFeed) {
  const char* site = std::getenv(kUpdateFeedEnvironment);
  std::string address = (site != nullptr && *site != '\0') ? site : kUpdateSiteAddress;
  // The path starts with a slash, so all slashes at the end of the site are taken off first.
  while (!address.empty() && address.back() == '/') {
    address.pop_back();
  }
  address += kUpdateFeedPath;
  if (testFeed) {
    address += ".test";
  }
  return address;
}

void setFeedFetchLimits(const FeedFetchLimits& limits) { g_limits = limits; }

// The flag stays set, so later fetches break off too until allowFeedFetches is called.
void cancelFeedFetches() { g_cancelFetches = true; }

void allowFeedFetches() { g_cancelFetches = false; }

FeedFetchLimits feedFetchLimits() { return g_limits; }

// Empty when the text cannot be split into scheme and host.
std::string urlHost(const std::string& url) {
  UrlParts parts;
  return splitUrl(url, parts) ? parts.host : std::string();
}

// Plain http is accepted for this machine alone; any other host needs https.
bool isAllowedFeedAddress(const std::string& url) {
  UrlParts parts;
  if (!splitUrl(url, parts)) {
    return false;
  }
  return parts.scheme == "https" || (parts.scheme == "http" && isLoopbackHost(parts.host));
}

// An offer's address must be https and on the same host as the feed that named it. The prefix test
// is exact, so a scheme in capitals is refused as well.
bool isAllowedOfferUri(const std::string& uri, const std::string& feedAddress) {
  if (uri.compare(0, 8, "https://") != 0) {
    return false;
  }
  // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative and fail
  // the first test.
  for (unsigned char c : uri) {
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\') {
      return false;
    }
  }
  UrlParts offer;
  UrlParts feed;
  return splitUrl(uri, offer) && splitUrl(feedAddress, feed) && offer.scheme == "https" &&
         offer.host == feed.host;
}

namespace {

// Why a download failed, in words for the learner.
std::string fetchFailure(CURLcode result, long status) {
  // The status is used for the HTTP error alone; the other texts depend on libcurl's code.
  switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return "the download site could not be found. Is the computer connected to the Internet?";
    case CURLE_COULDNT_CONNECT:
      return "the download site could not be reached. Is the computer connected to the "
             "Internet?";
    case CURLE_OPERATION_TIMEDOUT:
      return "the download site did not answer in time.";
    case CURLE_HTTP_RETURNED_ERROR:
      return "the download site answered with an error (" + std::to_string(status) + ").";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
      return "the secure connection to the download site could not be made.";
    case CURLE_FILESIZE_EXCEEDED:
    // keepBody stops a transfer for two reasons. Answers that were no success are sorted out
    // before this function is asked, which leaves the size limit.
    case CURLE_WRITE_ERROR:
      return "the download site's answer is too long.";
    default:
      return std::string("the answer could not be read (") + curlLibrary()->easy_strerror(result) +
             ").";
  }
}

}  // namespace

// Downloads the feed into body and returns true only for a complete success answer within the size
// limit. On failure it returns false with the reason in failure, which may be null. It blocks
// until the transfer ends, so Fetch calls it on a worker thread.
bool fetchFeedText(const std::string& url, const std::string& userAgent, std::string& body,
                   std::string* failure) {
  body.clear();
  std::string ignored;
  // Lets the code below write a reason without testing for null each time.
  std::string& why = failure != nullptr ? *failure : ignored;
  why.clear();
  const CurlLibrary* library = curlLibrary();
  if (library == nullptr) {
    why = "the network library could not be started.";
    return false;
  }
  // Checked before a handle is made, so a refused address causes no network traffic.
  if (!isAllowedFeedAddress(url)) {
    why = "the address of the download site is not allowed.";
    return false;
  }
  CURL* curl = library->easy_init();
  if (curl == nullptr) {
    why = "the network library could not be started.";
    return false;
  }
  Download download{curl, &body, g_limits.maxBytes, false, false};
  library->easy_setopt(curl, CURLOPT_URL, url.c_str());
  library->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // The address was checked above; following a redirect would lead to one that was not. A redirect
  // therefore ends as an answer with an error.
  library->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  library->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  library->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  library->easy_setopt(curl, CURLOPT_USERAGENT, userAgent.c_str());
  library->easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  // Covers statuses from 400 up. Redirects pass it and are caught by keepBody or, if they have no
  // body, by the status test after the transfer.
  library->easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  // Keeps libcurl from using signals for its timeouts, which do not go with threads.
  library->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  library->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, g_limits.connectTimeoutMs);
  library->easy_setopt(curl, CURLOPT_TIMEOUT_MS, g_limits.totalTimeoutMs);
  // Refuses at once when the server announces a larger size; keepBody holds the limit when no size
  // is announced.
  library->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(g_limits.maxBytes));
  // Without this libcurl would not call stopWhenCancelled, and a cancelled fetch would run on.
  library->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  library->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, stopWhenCancelled);
  library->easy_setopt(curl, CURLOPT_WRITEFUNCTION, keepBody);
  library->easy_setopt(curl, CURLOPT_WRITEDATA, &download);
  CURLcode result = library->easy_perform(curl);
  long status = 0;
  // The status has to be read before the handle is cleaned up.
  bool answered = library->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK &&
                  isSuccessStatus(status);
  library->easy_cleanup(curl);
  // Tested before the result code, because the status explains more: a 404 is reported by its
  // number. A status of 0 means that no answer came, and libcurl's code gives the reason.
  if (!answered || download.notSuccess) {
    body.clear();
    why = status != 0 && !isSuccessStatus(status)
              ? "the download site answered with an error (" + std::to_string(status) + ")."
              : fetchFailure(result, status);
    return false;
  }
  if (download.overCap) {
    why = fetchFailure(CURLE_FILESIZE_EXCEEDED, status);
    return false;
  }
  if (result != CURLE_OK) {
    why = fetchFailure(result, status);
    return false;
  }
  return true;
}

// Allows digits and dots up to the maximum length, in any arrangement: "1.8.2" passes, "1.8b" does
// not, and an empty text passes too.
bool isValidOfferVersion(const std::string& version) {
  if (version.size() > kMaxOfferVersionLength) {
    return false;
  }
  for (char c : version) {
    if (c != '.' && (c < '0' || c > '9')) {
      return false;
    }
  }
  return true;
}

std::string updateMessageAsPageText(const std::string& message) {
  std::string text8 = message;
  if (!isValidUtf8(text8)) {
    // A message that is no UTF-8 keeps its ASCII; every other byte shows as "?".
    for (char& c : text8) {
      if (static_cast<unsigned char>(c) >= 0x80) {
        // One mark for each byte, so the text keeps its length.
        c = '?';
      }
    }
  }
  // Escaped before the line breaks are put in, since their tags would be escaped too otherwise.
  std::string escaped = xmlEscape(text8);
  std::string text = "<p>";
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    char c = escaped[i];
    if (c == '\r') {
      // A carriage return with a line feed is one break: "a\r\nb" gives two lines with no empty
      // one between them.
      if (i + 1 < escaped.size() && escaped[i + 1] == '\n') {
        ++i;
      }
      text += "<br/>";
    } else if (c == '\n') {
      text += "<br/>";
    } else {
      text += c;
    }
  }
  return text + "</p>";
}

std::string makeUpdateMessagePage(const std::string& message) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><html><head></head><body>" +
         updateMessageAsPageText(message) + "</body></html>";
}

ProgDlgTimer::ProgDlgTimer(const wxString& message, const wxString& title, int maximum)
    : wxTimer() {
  // The timer is its own owner, so its ticks come to this object.
  SetOwner(this);
  wxApp* app = dynamic_cast<wxApp*>(wxAppConsole::GetInstance());
  // In a console program there is no top window, and the dialog is made without a parent.
  wxWindow* parent = app != nullptr ? app->GetTopWindow() : nullptr;
  m_dialog = new wxProgressDialog(title, message, maximum, parent,
                                  wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME | wxPD_SMOOTH);
  // Pulsing shows activity without a share done, as the length of the download is not known.
  m_dialog->Pulse(wxString());
  Start(1000, wxTIMER_CONTINUOUS);
}

ProgDlgTimer::~ProgDlgTimer() {
  // The ticks end before the dialog is deleted.
  Stop();
  // Deleted now, not at the next idle time: a dialog made while no event loop ran
  // keeps a loop of its own active until it goes, and must not outlive it into
  // the loop of the dialog that follows (the update offer).
  delete m_dialog;
}

void ProgDlgTimer::SetValue(int value) { m_dialog->Update(value, wxString()); }

IFXUpdateInfo::IFXUpdateInfo(bool testFeed, std::string userAgent)
    : m_feed(nullptr),
      m_parser(nullptr),
      m_hasUpdate(false),
      m_hasUpgrade(false),
      m_testFeed(testFeed),
      m_userAgent(std::move(userAgent)) {}

IFXUpdateInfo::~IFXUpdateInfo() { Clear(); }

// Leaves m_failure alone: Fetch clears up after a failed download and its reason must remain
// readable.
void IFXUpdateInfo::Clear() {
  m_updateVersion.clear();
  m_upgradeVersion.clear();
  m_updateUri.clear();
  m_upgradeUri.clear();
  m_updateMessage.clear();
  m_upgradeMessage.clear();
  delete m_feed;
  m_feed = nullptr;
  delete m_parser;
  m_parser = nullptr;
  m_hasUpdate = false;
  m_hasUpgrade = false;
  m_feedUnderstood = false;
}

// Returns true only if the feed holds an offer for this version. False covers a failure as well as
// a feed with nothing to offer; m_failure has a text in the first case and is empty in the second.
bool IFXUpdateInfo::Fetch(const std::string& language, bool silent) {
  Clear();
  std::string address = updateFeedAddress(m_testFeed);
  // Destroyed when this method returns, so the progress dialog is gone before a caller shows its
  // own.
  std::unique_ptr<ProgDlgTimer> progress;
  if (!silent) {
    progress = std::make_unique<ProgDlgTimer>(wxString::FromUTF8(kProgressMessage),
                                              wxString::FromUTF8(kProgressTitle), 100);
  }
  if (wxAppConsole* app = wxAppConsole::GetInstance()) {
    app->Yield(false);  // the dialog is drawn before the wait
  }
  std::string body;
  m_failure.clear();
  // The download runs on a thread of its own; meanwhile the windows are painted (and
  // kept from input, so that nothing starts a second check).
  bool fetched = false;
  // Atomic because the loop below polls it while the download thread sets it.
  std::atomic<bool> done{false};
  std::thread download([&] {
    // The thread writes to locals and members by reference, so it has to be joined before this
    // method returns.
    fetched = fetchFeedText(address, m_userAgent, body, &m_failure);
    done = true;
  });
  wxApp* app = dynamic_cast<wxApp*>(wxAppConsole::GetInstance());
  while (!done.load()) {
    // Windows may be served on the main thread only; on another thread, or without a wxApp, the
    // loop just sleeps.
    if (app != nullptr && wxThread::IsMain()) app->SafeYield(nullptr, true);
    wxMilliSleep(10);
  }
  // After the join, fetched, body and m_failure can be read without a lock.
  download.join();
  if (!fetched) {
    Clear();
    return false;
  }
  const bool offered = ReadFeed(body, address, language);
  // No feed means that the text was no JSON; a feed not understood means JSON of the wrong shape.
  if (!offered && m_feed == nullptr) {
    m_failure = "the download site's answer is no list of updates.";
  } else if (!offered && !m_feedUnderstood) {
    m_failure = "the download site's list of updates could not be understood.";
  }
  return offered;
}

// The address must be the one the text came from, because offers are compared with its host.
bool IFXUpdateInfo::ReadFeed(const std::string& text, const std::string& address,
                             const std::string& language) {
  Clear();
  m_feedAddress = address;
  m_parser = new JSONParser();
  bool ok = false;
  m_feed = m_parser->parse(text, ok);
  if (!ok) {
    Clear();
    return false;
  }
  return Interpret(language);
}

// The parsed feed is kept even on failure, and Fetch relies on that to tell the two kinds of bad
// answer apart.
bool IFXUpdateInfo::Interpret(const std::string& language) {
  bool ok = InterpretOffers(language);
  if (!ok) {
    // A feed that is wrong anywhere offers nothing, whatever came before the fault.
    m_hasUpdate = false;
    m_hasUpgrade = false;
    m_updateVersion.clear();
    m_upgradeVersion.clear();
    m_updateUri.clear();
    m_upgradeUri.clear();
    m_updateMessage.clear();
    m_upgradeMessage.clear();
  }
  return ok;
}

// Goes through the list of offers and keeps those whose version list names the running version. A
// later match replaces an earlier one of the same kind.
bool IFXUpdateInfo::InterpretOffers(const std::string& language) {
  if (m_feed == nullptr || m_feed->getKind() != kJSONObject) {
    return false;
  }
  const JSONValue* offers = m_feed->getObjectValue("Win32");
  if (offers == nullptr || offers->getKind() != kJSONList) {
    return false;
  }
  for (const JSONValue* offer : offers->getList()) {
    // An entry that is no object is passed over, whereas an object with parts missing makes the
    // whole feed fail.
    if (offer->getKind() != kJSONObject) {
      continue;
    }
    const JSONValue* messages = offer->getObjectValue("messages");
    if (!offer->hasObjectKey("uri") || !offer->hasObjectKey("version") || messages == nullptr ||
        messages->getKind() != kJSONObject || messages->getObjectKeys().empty()) {
      return false;
    }
    if (!isValidOfferVersion(offer->getObjectValue("version")->getString())) {
      return false;
    }
    const JSONValue* versions = offer->getObjectValue("updatefrom");
    // An offer with both lists counts as an update, since "upgradefrom" is looked up only when
    // "updatefrom" is absent.
    bool update = versions != nullptr;
    if (!update) {
      versions = offer->getObjectValue("upgradefrom");
      if (versions == nullptr) {
        continue;
      }
    }
    for (const JSONValue* version : versions->getList()) {
      if (version->getKind() != kJSONString) {
        return false;
      }
      if (version->getString() != kRunningVersion) {
        continue;
      }
      std::string uri = offer->getObjectValue("uri")->getString();
      std::string offered = offer->getObjectValue("version")->getString();
      // The learner's language comes first, then English, then the first key. The test above made
      // sure that there is at least one key.
      std::string key = messages->hasObjectKey(language) ? language
                        : messages->hasObjectKey("en") ? "en"
                                                       : messages->getObjectKeys().front();
      std::string message = messages->getObjectValue(key)->getString();
      // An address without a piece between its slashes, or one the browser may
      // not be given, is no offer.
      bool hasPiece = uri.find_first_not_of('/') != std::string::npos;
      if (hasPiece && isAllowedOfferUri(uri, m_feedAddress)) {
        if (update) {
          m_hasUpdate = true;
          m_updateUri = uri;
          m_updateVersion = offered;
          m_updateMessage = message;
        } else {
          m_hasUpgrade = true;
          m_upgradeUri = uri;
          m_upgradeVersion = offered;
          m_upgradeMessage = message;
        }
      }
      // One match settles this offer; the rest of its list is not looked at.
      break;
    }
  }
  // Reached only when no offer made the walk return early, so it also marks a sound feed that has
  // nothing for this version.
  m_feedUnderstood = true;
  return m_hasUpdate || m_hasUpgrade;
}

// On false the output arguments keep their old values. True means at least one kind is on offer,
// so both flags need looking at.
bool IFXUpdateInfo::Check(const std::string& language, bool& hasUpdate, bool& hasUpgrade,
                          std::string& updateVersion, std::string& upgradeVersion,
                          std::string& updateMessage, std::string& upgradeMessage, bool silent) {
  if (!Fetch(language, silent)) {
    return false;
  }
  hasUpdate = m_hasUpdate;
  hasUpgrade = m_hasUpgrade;
  updateVersion = m_updateVersion;
  upgradeVersion = m_upgradeVersion;
  updateMessage = m_updateMessage;
  upgradeMessage = m_upgradeMessage;
  return true;
}

// Kind 0 asks for an update, any other value for an upgrade. Returns true only once the browser
// was launched with the address; a refusal, a failure or no offer gives false.
bool IFXUpdateInfo::DownloadUpdate(const std::string& language, int kind) {
  bool hasUpdate = false;
  bool hasUpgrade = false;
  std::string updateVersion, upgradeVersion, updateMessage, upgradeMessage;
  if (!Check(language, hasUpdate, hasUpgrade, updateVersion, upgradeVersion, updateMessage,
             upgradeMessage, false)) {
    showMessageBox("An error occurred while checking for updates.\n\nPlease try again later.",
                   "Message", wxOK | wxCENTRE, nullptr);
    return false;
  }
  const bool update = kind == 0;
  if (!(update ? hasUpdate : hasUpgrade)) {
    showMessageBox(update ? "No updates are available." : "No upgrades are available.", "Message",
                   wxOK | wxCENTRE, nullptr);
    return false;
  }
  // Check has filled these members through Fetch, so they belong to the feed just read.
  const wxString version = wxString::FromUTF8(update ? m_updateVersion : m_upgradeVersion);
  const std::string& uri = update ? m_updateUri : m_upgradeUri;
  const wxString wideUri = wxString::FromUTF8(uri);
  wxWindow* frame = getMainFrame();
  const wxString question =
      wxString(update ? "Would you like to close the program and update it to the following "
                        "version "
                      : "Would you like to close the program and upgrade it to the following "
                        "version ") +
      version + "?\n\n" + wideUri;
  // Closing the box counts as a no, because anything but wxYES ends here.
  if (showMessageBox(question, update ? "Do you want to update?" : "Do you want to upgrade?",
                     wxYES_NO | wxICON_QUESTION, frame) != wxYES) {
    return false;
  }
  // Shown before the browser is launched, while the program's own window is still in front of the
  // learner.
  showMessageBox(
      "The program will now close, and your favorite web browser will open to download the new "
      "version.\n\nOnce downloaded, please run the installer that your web browser will "
      "download. The program will then be updated/upgraded to the new version.\n\nPlease do "
      "not run the old version of the program while installing the program. Doing so may result "
      "in installation failure.",
      "Instructions", wxOK | wxICON_INFORMATION, frame);
  // The address is https on the feed's own host (checked when the feed was read);
  // it reaches the browser as one argument.
  if (!IFXFrame::LaunchBrowser(wideUri)) {
    showMessageBox("Unfortunately, the program could not open the URL.  Instead, please try to "
                   "copy+paste the following URL into your web browser:\n\n" +
                       wideUri + "\n\nThen close the program and install from the downloaded file.",
                   "Fejl", wxOK | wxICON_ERROR, frame);
    return false;
  }
  return true;
}
