// MyHtmlWindow: the program's page window. Everything the learner does inside a
// page comes back to the main frame as a URL: a clicked link as its target, a
// submitted form as its action with the form's values as the query.
#ifndef SHELL_PAGE_WINDOW_H_
#define SHELL_PAGE_WINDOW_H_

#include <map>
#include <string>

#include "wisp/window/htmlwindow.h"

class WispHtmlLinkEvent;

// The URL a form submits: action, "?" and the percent-encoded name=value pairs
// joined by "&" in the map's order; the bare action when there are no values. An
// action that holds a "?" already is kept as it is.
std::string makeSubmissionUrl(const std::map<std::string, std::string>& values,
                              const std::string& action);

class MyHtmlWindow : public WispHtmlWindow {
 public:
  MyHtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
               long style);

  // Shows the page and takes the keyboard focus. A library exception while the page
  // is set is swallowed: false, and the focus stays where it was.
  bool SetPage(const wxString& source, std::string& error) override;
  // Hands the submission URL to the main frame.
  void OnFormSubmit(const std::map<std::string, std::string>& values, const std::string& method,
                    const std::string& action) override;
  // Hands the link's target to the main frame; the base window never sees it.
  using WispHtmlWindow::OnLinkClicked;
  virtual void OnLinkClicked(WispHtmlLinkEvent& event);
};

#endif  // SHELL_PAGE_WINDOW_H_
