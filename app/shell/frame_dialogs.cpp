// The main frame's dialogs and outside windows: the About box, the options, the
// user's guide, the statistics page and the update check's offer.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include <string>

#include "shell/about_box.h"
#include "shell/app.h"
#include "shell/app_folders.h"
#include "shell/main_frame.h"
#include "shell/page_window.h"
#include "shell/platform.h"
#include "shell/statistics_page.h"
#include "shell/update_info.h"
#include "stratos/stratos.h"

// Builds the frame's modal dialogs, opens the user's guide and leads the learner through an update
// offer. The dialogs live on the stack and block in ShowModal, whose result decides what follows.
// The statistics counters and the update check reach the application object through the toolkit's
// global pointer. CheckForUpdate asks the application for an offer, puts it to the learner with
// ShowUpdateDialog and hands a Yes to runUpdate.
const char kUpdateCheckFailedText[] = "The check for updates could not be made: ";
const char kUpdateCheckFailedCaption[] = "Update Check Failed";

namespace {

// Gives null when there is no application object or when it is not an IFXApp, so a caller must
// test the result or go through requireApplication.
IFXApp* application() { return dynamic_cast<IFXApp*>(wxTheApp); }

// For callers that cannot go on without the application: it throws instead of returning null, so
// the reference can be used at once.
IFXApp& requireApplication() {
  IFXApp* app = application();
  if (app == nullptr) throw StratosException("IFXFrame: no application object");
  return *app;
}

StatisticsCounter tagCounter() {
  // The application is looked up at each call of the counter, not when the counter is made, so a
  // missing application shows up as an exception out of the count itself.
  return [](const std::string& language, int32_t& forms, int32_t& lemmas) {
    requireApplication().getTagStats(language, forms, lemmas);
  };
}

StatisticsCounter quizCounter() {
  return [](const std::string& language, int32_t& total, int32_t& quizzable) {
    requireApplication().getQuizStats(language, total, quizzable);
  };
}

}  // namespace

std::string IFXFrame::BuildStatisticsTable(std::string& errors) {
  return buildStatisticsTable(tagCounter(), quizCounter(), errors);
}

void IFXFrame::OnAbout(wxCommandEvent&) {
  wxDialog dialog(this, wxID_ANY, "About the program", wxDefaultPosition, wxDefaultSize,
                  wxDEFAULT_DIALOG_STYLE, "dialog");
  // The sizer and the windows are made with new but not deleted here: the dialog owns them and
  // destroys them when it goes out of scope.
  wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
  wxNotebook* notebook =
      new wxNotebook(&dialog, wxID_ANY, wxDefaultPosition, wxSize(500, 400), wxNB_TOP, "notebook");
  MyHtmlWindow* page = new MyHtmlWindow(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wispHW_AUTO_SCROLLBARS);
  page->SetBorders(0);
  std::string error;
  page->SetPage(wxString::FromUTF8(makeAboutPage(websiteAddress())), error);
  notebook->AddPage(page, "About", true);
  sizer->Add(notebook, 1, wxALL, 10);
  sizer->Add(new wxStaticLine(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxLI_HORIZONTAL, "staticLine"),
             0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  sizer->Add(new wxButton(&dialog, wxID_OK, "Ok", wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator, "button"),
             0, wxALIGN_CENTER | wxALL, 15);
  dialog.SetSizer(sizer);
  sizer->Fit(&dialog);
  dialog.Centre(wxBOTH);
  dialog.ShowModal();
}

void IFXFrame::OnOptions(wxCommandEvent&) {
  // The stored options are read first, so that the check box opens with the saved setting.
  ReadOptions();
  OptionsDialog dialog(this, m_runningScore.GetPlaySounds());
  // Any result but OK leaves both the running score's option and the stored one as they were.
  if (dialog.ShowModal() == wxID_OK) {
    m_runningScore.SetPlaySounds(dialog.GetPlaySounds());
    WriteOptions();
  }
}

void IFXFrame::OnHelp(wxCommandEvent&) {
  // The controller is made and the book added at the first request only; later requests reuse
  // them, so the book is not added twice.
  if (!m_help) {
    m_help = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE, nullptr);
    m_help->AddBook(wxFileName(getDocFolder() + "Users-Guide.htb"), false);
  }
  m_help->DisplayContents();
}

void IFXFrame::OnCheckForUpdateMenu(wxCommandEvent&) { CheckForUpdate(); }

void IFXFrame::CheckForUpdate() {
  IFXApp* app = application();
  bool hasUpdate = false;
  bool hasUpgrade = false;
  std::string updateVersion, upgradeVersion, updateMessage, upgradeMessage;
  // The null test must stay first, since the call after it goes through app. The last argument,
  // false, asks for a check that is not silent.
  if (app == nullptr || !app->checkForUpdate(hasUpdate, hasUpgrade, updateVersion,
                                             upgradeVersion, updateMessage, upgradeMessage,
                                             false)) {
    // A check that could not be made is no assurance that nothing is new.
    const std::string failure =
        app == nullptr || app->GetUpdateInfo() == nullptr ? std::string("the program is ending.")
                                                           : app->GetUpdateInfo()->GetFailure();
    // A false result has two meanings, told apart by this text: with a failure text the check
    // itself went wrong, while an empty one means that it was made and found nothing to offer.
    if (!failure.empty()) {
      showMessageBox(kUpdateCheckFailedText + wxString::FromUTF8(failure),
                     kUpdateCheckFailedCaption, wxOK | wxICON_WARNING, this);
    } else {
      showMessageBox("No update is currently available.", "No Update Available",
                     wxOK | wxICON_INFORMATION, this);
    }
    return;
  }
  // The update is offered before the upgrade. With both on offer, a No to the update leads to the
  // question about the upgrade, while a Yes runs the update and the upgrade is not mentioned.
  if (hasUpdate) {
    if (ShowUpdateDialog(0, updateMessage)) {
      app->runUpdate(0);
    } else if (hasUpgrade && ShowUpdateDialog(1, upgradeMessage)) {
      app->runUpdate(1);
    }
  } else if (hasUpgrade && ShowUpdateDialog(1, upgradeMessage)) {
    app->runUpdate(1);
  }
}

// Kind 0 gives the update's title and a page of 300 by 200; any other value gives the upgrade's
// title and the larger page of 450 by 350.
bool IFXFrame::ShowUpdateDialog(int kind, const std::string& message) {
  wxDialog dialog(this, wxID_ANY, kind == 0 ? "Update available" : "Upgrade available",
                  wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialog");
  wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
  MyHtmlWindow* page = new MyHtmlWindow(&dialog, wxID_ANY, wxDefaultPosition,
                                        kind == 0 ? wxSize(300, 200) : wxSize(450, 350),
                                        wispHW_AUTO_SCROLLBARS);
  page->SetBorders(0);
  std::string error;
  // The message comes from the network: it is shown as text, never as markup.
  page->SetPage(wxString::FromUTF8(makeUpdateMessagePage(message)), error);
  sizer->Add(page, 1, wxALL, 10);
  sizer->Add(new wxStaticLine(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxLI_HORIZONTAL, "staticLine"),
             0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  sizer->Add(dialog.CreateStdDialogButtonSizer(wxYES | wxNO), 0, wxRIGHT, 10);
  dialog.SetSizer(sizer);
  sizer->Fit(&dialog);
  dialog.Centre(wxBOTH);
  // Only an explicit Yes accepts the offer; every other way of ending the dialog counts as a
  // refusal.
  return dialog.ShowModal() == wxID_YES;
}
