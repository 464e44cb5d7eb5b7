// The few services the program takes from the desktop it runs on: handing a web
// address to the browser, registering the program's own fonts, showing a message
// box and finding the running program's folder. Each has a test override, so that
// tests see what the program asked for without a browser or a modal dialog.
#ifndef SHELL_PLATFORM_H_
#define SHELL_PLATFORM_H_

#include <functional>
#include <string>

#include <wx/string.h>

class wxWindow;

// Starts the desktop's browser on url without waiting: "xdg-open" with the URL as
// its one argument, no shell in between. False when the command could not start.
bool openInBrowser(const std::string& url);
// Replaces the command (an empty function restores it).
void setBrowserOpener(std::function<bool(const std::string& url)> opener);

// Makes the font file available to this process only; false when the toolkit
// refuses it.
bool registerPrivateFont(const std::string& path);
void setPrivateFontRegistrar(std::function<bool(const std::string& path)> registrar);

// Shows a modal message box and returns the toolkit's answer (wxOK, ...).
int showMessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent);
// A hook sees every message box instead of the learner (an empty one restores them).
void setMessageBoxHook(
    std::function<int(const wxString& text, const wxString& caption, long style)> hook);

// The folder of the running program's file, without a trailing "/"; the override
// when one is set, else the real file's folder (empty when it cannot be found).
std::string programFolder();
void setProgramFolderOverride(const std::string& folder);

// The operating system as the toolkit describes it ("Linux 6.1.0-13-amd64 x86_64":
// system, release, machine), read from the system without starting a process; ""
// when the system does not say.
std::string systemDescription();

#endif  // SHELL_PLATFORM_H_
