// The desktop services of the program, each with its test override.
#include "shell/platform.h"

#include <sys/utsname.h>

#include <wx/font.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <utility>

#include "shell/app_folders.h"

namespace {

// Gives the program its browser, fonts, message boxes and own folder through free functions that
// first look for an installed override. Each override lives in a function-local static, built on
// first use, so a setter may run before anything else here has. Setting an empty function or an
// empty folder brings the desktop's own behaviour back.
std::function<bool(const std::string&)>& browserOpener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

std::function<bool(const std::string&)>& fontRegistrar() {
  static std::function<bool(const std::string&)> registrar;
  return registrar;
}

std::function<int(const wxString&, const wxString&, long)>& messageBoxHook() {
  static std::function<int(const wxString&, const wxString&, long)> hook;
  return hook;
}

std::string& programFolderOverride() {
  static std::string folder;
  return folder;
}

}  // namespace

bool openInBrowser(const std::string& url) {
  if (browserOpener()) return browserOpener()(url);
  // The URL is one argument of its own: no shell ever reads it.
  const wxString command = "xdg-open";
  // Both strings must stay alive until wxExecute returns, because argv holds pointers to their
  // text.
  const wxString argument = wxString::FromUTF8(url);
  const wchar_t* argv[] = {command.wc_str(), argument.wc_str(), nullptr};
  const long pid = wxExecute(argv, wxEXEC_ASYNC);
  // wxExecute reports 0 when the command could not be started. True therefore means that the
  // launch worked, not that a page was shown.
  return pid != 0 && (pid > 0 || pid == -1);
}

void setBrowserOpener(std::function<bool(const std::string&)> opener) {
  browserOpener() = std::move(opener);
}

bool registerPrivateFont(const std::string& path) {
  if (fontRegistrar()) return fontRegistrar()(path);
  return wxFont::AddPrivateFont(wxString::FromUTF8(path));
}

void setPrivateFontRegistrar(std::function<bool(const std::string&)> registrar) {
  fontRegistrar() = std::move(registrar);
}

// The hook gets no parent, so an override cannot see which window the box belongs to.
int showMessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent) {
  if (messageBoxHook()) return messageBoxHook()(text, caption, style);
  return wxMessageBox(text, caption, style, parent);
}

void setMessageBoxHook(std::function<int(const wxString&, const wxString&, long)> hook) {
  messageBoxHook() = std::move(hook);
}

// The override is read anew at each call, so a change takes effect at once.
std::string programFolder() {
  if (!programFolderOverride().empty()) return programFolderOverride();
  return findProgramFolder();
}

void setProgramFolderOverride(const std::string& folder) { programFolderOverride() = folder; }

std::string systemDescription() {
  utsname names{};
  // If uname fails the description is empty rather than half filled.
  if (uname(&names) != 0) return std::string();
  return std::string(names.sysname) + " " + names.release + " " + names.machine;
}
