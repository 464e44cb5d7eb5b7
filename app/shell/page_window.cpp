// The page window: links and form submissions become URLs for the main frame.
#include "shell/page_window.h"

#include "quiz/app_seams.h"
#include "quiz/quiz_url.h"
#include "shell/main_frame.h"
#include "stratos/stratos.h"
#include "wisp/cells/htmlcell.h"
#include "wisp/window/htmlevents.h"

// Turns what the reader does on a page, clicking a link or sending a form, into one URL string
// handed to the main frame's ProcessURL. A form's values are first joined into a query in the
// map's key order, with names and values percent-encoded so that an "&" or "=" inside them cannot
// split a pair. With no values the action goes out without a "?". Without a main frame both events
// are dropped.
std::string makeSubmissionUrl(const std::map<std::string, std::string>& values,
                              const std::string& action) {
  std::string query;
  for (const auto& [name, value] : values) {
    if (!query.empty()) query += "&";
    query += percentEncode(name) + "=" + percentEncode(value);
  }
  return query.empty() ? action : action + "?" + query;
}

MyHtmlWindow::MyHtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
    : WispHtmlWindow(parent, id, pos, size, style, "htmlWindow") {
  // Handled here and not passed on: the base window never loads a link itself.
  Bind(wispEVT_HTML_LINK_CLICKED, [this](WispHtmlLinkEvent& event) { OnLinkClicked(event); });
}

// A StratosException ends here as false, and in that case the focus stays where it was.
bool MyHtmlWindow::SetPage(const wxString& source, std::string& error) {
  try {
    const bool result = WispHtmlWindow::SetPage(source, error);
    SetFocus();
    return result;
  } catch (const StratosException&) {
    return false;
  }
}

void MyHtmlWindow::OnFormSubmit(const std::map<std::string, std::string>& values,
                                const std::string&, const std::string& action) {
  // The frame is looked up at each event, so the window holds no pointer that could outlive it.
  IFXFrame* frame = getMainFrame();
  if (frame != nullptr) frame->ProcessURL(makeSubmissionUrl(values, action), false);
}

void MyHtmlWindow::OnLinkClicked(WispHtmlLinkEvent& event) {
  const std::string href = event.GetLinkInfo().GetHref().utf8_string();
  IFXFrame* frame = getMainFrame();
  if (frame != nullptr) frame->ProcessURL(href, false);
}
