// The About page and the options dialog.
#include "shell/about_box.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "quiz/page_fragments.h"

// Supplies a fixed page of markup, in which only the website address varies, and a small
// modal-style dialog around one checkbox. The dialog neither loads nor saves the setting: the
// caller passes the present state to the constructor and reads the new one through GetPlaySounds
// once the dialog has closed.
std::string makeAboutPage(const std::string& website) {
  // Escaped once for all three places, because the address lands both in attributes and in visible
  // text.
  std::string address = xmlEscape(website);
  // The version below is a literal of its own, separate from kProgramVersion in app.cpp, so a new
  // version number has to be entered in both.
  return "<?xml version='1.0' encoding='utf-8' ?>\n"
         "<html>\n"
         "<body>\n"
         "<h1>About this copy of Inflecta</h1>\n"
         "<ul>\n"
         "<li>Version: 1.8.1</li>\n"
         "<li>Author: The Inflecta team</li>\n"
         "<li>Website: <a href=\"" +
         address + "\">" + address +
         "</a></li>\n"
         "</ul>\n"
         "\n"
         "<h1>About Inflecta</h1>\n"
         "<p>Inflecta is a program designed to quiz you on forms of\n"
         "words.</p>\n"
         "<p>It lets you choose a quiz, including parameters such as:</p>\n"
         "<ul>\n"
         "  <li>Multiple choice or full parsing</li>\n"
         "  <li>The maximum number of questions asked</li>\n"
         "</ul>\n"
         "<p>Many users have reported great improvements in their language\n"
         "skills by using this program frequently.</p>\n"
         "<p>The program exists in five versions, quizzing these languages:</p>\n"
         "<ul>\n"
         "  <li>Latin</li>\n"
         "  <li>Greek</li>\n"
         "  <li>Hebrew</li>\n"
         "  <li>Spanish</li>\n"
         "  <li>Italian</li>\n"
         "</ul>\n"
         "<p>Please visit the <a href=\"" +
         address +
         "\">program website</a> for more information.</p>\n"
         "\n"
         "<h1>About the team behind Inflecta</h1>\n"
         "<p>The following people have a large hand in the success of Inflecta:<br/></p>\n"
         "<table border=\"1\" padding=\"3px\">\n"
         "<tr><td><img src=\"imgfs:about_author.png\" alt=\"Portrait of the author\"/></td>"
         "<td>Aulus Scriba: author of the program</td></tr>\n"
         "<tr><td><img src=\"imgfs:about_editor.png\" alt=\"Portrait of the editor\"/></td>"
         "<td>Gaia Lectrix: editor of the Latin word list</td></tr>\n"
         "</table>\n"
         "</body>\n"
         "</html>\n";
}

OptionsDialog::OptionsDialog(wxWindow* parent, bool playSounds)
    : wxDialog(parent, wxID_ANY, "Options", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "dialog") {
  wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
  // Created as a child of the dialog, which destroys it, so m_check must not be deleted here.
  m_check = new wxCheckBox(this, wxID_ANY, "Play sounds", wxDefaultPosition, wxDefaultSize, 0,
                           wxDefaultValidator, "check");
  m_check->SetValue(playSounds);
  sizer->Add(m_check, 1, wxALL, 10);
  sizer->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                              "staticLine"),
             0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  // The standard OK and Cancel identifiers are handled by wxDialog itself, so no event handlers
  // are needed.
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL, 2);
  SetSizer(sizer);
  // Fit needs the finished sizer, and centring needs the final size, so this order matters.
  sizer->Fit(this);
  Centre(wxBOTH);
}

// Reads the checkbox as it stands, even after Cancel, so the caller has to check how the dialog
// was closed first.
bool OptionsDialog::GetPlaySounds() const { return m_check->GetValue(); }
