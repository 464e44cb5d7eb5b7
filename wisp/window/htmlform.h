// Forms of a page and the widgets that show their controls. The page handler
// records each "form" with its controls while it reads the page; visible controls
// become toolkit widgets (a button, a text field, a radio box, a read-only list)
// placed in the text flow by a widget cell. A widget posts the form-submission
// event to its HTML window, which collects every control's value
// (WispHtmlForm::CollectValues) and calls its submission hook.
#ifndef WISP_HTMLFORM_H
#define WISP_HTMLFORM_H

#include <type_traits>  // before the toolkit's weak references, which need it

#include <wx/weakref.h>
#include <wx/window.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "wisp/cells/htmlcell.h"

class WispHtmlWidgetCell;

// The window numbers of form widgets, shared by every HTML window of the process:
// each page's widgets count from 20000 in the order they are made.
class WispWidgetNumbers {
 public:
  static constexpr int kFirst = 20000;
  static void Reset() { s_next = kFirst; }
  static int Next() { return s_next++; }

 private:
  static int s_next;
};

class WispHtmlFormControl {
 public:
  enum : int { kSubmit = 0, kHidden = 1, kRadioBox = 2, kList = 3, kText = 4 };

  // size: pixels for a button, radio box or list (-1: the widget's own width),
  // characters of 9 pixels for a text field.
  WispHtmlFormControl(int formNumber, int kind, const std::string& name, int size, int maxLength);

  // Appends an option; a selected one becomes the entry chosen at first.
  void AddOption(const std::string& value, const std::string& label, bool selected);
  // Makes the widget of a visible control on window and returns the cell that
  // places it; null for a hidden value. Throws WispException "realizeCell(0)"
  // without a window (or one that is no toolkit window). The cell tree owns the
  // cell.
  WispHtmlWidgetCell* RealizeFormWidget(WispHtmlWindowInterface* window);
  // The value the control submits now.
  std::string GetValue() const;

  int GetFormNumber() const { return m_formNumber; }
  int GetKind() const { return m_kind; }
  const std::string& GetName() const { return m_name; }
  const std::vector<std::pair<std::string, std::string>>& GetOptions() const { return m_options; }
  int GetSelectedIndex() const { return m_selectedIndex; }
  int GetSize() const { return m_size; }
  int GetMaxLength() const { return m_maxLength; }
  bool IsDisabled() const { return m_disabled; }
  void SetDisabled(bool disabled) { m_disabled = disabled; }
  bool GetSubmitOnSelect() const { return m_submitOnSelect; }
  void SetSubmitOnSelect(bool submit) { m_submitOnSelect = submit; }
  // The widget made for the control; null before RealizeFormWidget or once the
  // page's cell tree has destroyed it.
  wxWindow* GetWidget() const { return m_widget.get(); }

 private:
  // The value of the option at a widget's selection: the first for none, the last
  // beyond them. REQUIRES: there are options.
  std::string OptionValueAt(int selection) const;

  int m_formNumber;
  int m_kind;
  std::vector<std::pair<std::string, std::string>> m_options;  // (value, label)
  int m_selectedIndex = 0;
  wxWeakRef<wxWindow> m_widget;  // the panel; owned by the window tree
  bool m_disabled = false;
  int m_size;
  int m_maxLength;  // recorded; the text field does not limit its input
  bool m_submitOnSelect = false;
  std::string m_name;
};

class WispHtmlForm {
 public:
  WispHtmlForm(int number, const std::string& method, const std::string& action)
      : m_number(number), m_method(method), m_action(action) {}

  // Adds a control unless one of that name exists (options then go to that one).
  void AddControl(const std::string& name, int kind, int size, int maxLength);
  // The control of that name, or null.
  WispHtmlFormControl* GetControl(const std::string& name) const;
  // (name, value) of every control, in byte order of the names.
  std::map<std::string, std::string> CollectValues() const;

  int GetNumber() const { return m_number; }
  const std::string& GetMethod() const { return m_method; }
  const std::string& GetAction() const { return m_action; }
  const std::map<std::string, std::unique_ptr<WispHtmlFormControl>>& GetControls() const {
    return m_controls;
  }

 private:
  int m_number;
  std::map<std::string, std::unique_ptr<WispHtmlFormControl>> m_controls;
  std::string m_method;  // stored; a submission always says "GET"
  std::string m_action;
};

// The forms of one page by number, from 1.
using WispHtmlForms = std::map<int, std::unique_ptr<WispHtmlForm>>;

// A leaf that places a toolkit window in the text flow. Destroys the window with
// itself.
class WispHtmlWidgetCell : public WispHtmlCell {
 public:
  // The cell takes the window's current size.
  explicit WispHtmlWidgetCell(wxWindow* window);
  ~WispHtmlWidgetCell() override;

  // The window's best size, whatever the width.
  void Layout(int width) override;
  // Both move the window to the cell's place in the scrolled page.
  void Draw(wxDC& dc, int x, int y, int viewTop, int viewBottom,
            WispHtmlRenderingInfo& info) override;
  void DrawInvisible(wxDC& dc, int x, int y, WispHtmlRenderingInfo& info) override;

  wxWindow* GetWindow() const { return m_window.get(); }

 private:
  void PlaceWindow();

  wxWeakRef<wxWindow> m_window;

  wxDECLARE_ABSTRACT_CLASS(WispHtmlWidgetCell);
};

#endif  // WISP_HTMLFORM_H
