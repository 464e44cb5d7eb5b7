// The About box (a modal dialog with one tab, "About", that shows the About page)
// and the options dialog (its one option, "Play sounds").
#ifndef SHELL_ABOUT_BOX_H_
#define SHELL_ABOUT_BOX_H_

#include <string>

#include <wx/dialog.h>

class wxCheckBox;

// The About page; website is the program's web address, shown and linked.
std::string makeAboutPage(const std::string& website);

// The options dialog: a check box "Play sounds" above OK and Cancel.
class OptionsDialog : public wxDialog {
 public:
  OptionsDialog(wxWindow* parent, bool playSounds);
  bool GetPlaySounds() const;
  wxCheckBox* GetCheckBox() const { return m_check; }

 private:
  wxCheckBox* m_check;
};

#endif  // SHELL_ABOUT_BOX_H_
