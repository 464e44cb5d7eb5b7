// Forms and their widgets: the form and control records, the panels that hold the
// toolkit controls and post submissions to the HTML window, and the widget cell
// that moves its window along with the scrolled page.
#include "wisp/window/htmlform.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "wisp/parse/wisp_exception.h"
#include "wisp/parse/wisp_text.h"
#include "wisp/window/htmlevents.h"

// Turns form controls into child windows of the HTML window and reads their values back for a
// submission. RealizeFormWidget builds a panel, keeps a weak reference to it and gives it to a
// widget cell, which destroys it when the cell goes. While the panel lives, GetValue asks it for a
// choice or text; otherwise the recorded options answer. A button press, Enter in a text field or
// a picked list entry reaches the panel, which posts the form's number to the HTML window. Drawing
// a widget cell is what moves its panel into place.
int WispWidgetNumbers::s_next = WispWidgetNumbers::kFirst;

wxIMPLEMENT_ABSTRACT_CLASS(WispHtmlWidgetCell, WispHtmlCell);

namespace {

// A widget width from the page: the widget's own width for none or a value below
// 1, and never wider than a screen could show.
int widgetWidth(int64_t pixels) {
  constexpr int64_t kWidest = 4096;
  // The limit is applied before the cast, so the cast loses nothing: 5000 gives 4096, while 0 and
  // -1 give the default width.
  return pixels < 1 ? wxDefaultCoord : static_cast<int>(std::min(pixels, kWidest));
}

// Queues the submission of a form on the HTML window; it is handled after the
// current event.
void postSubmission(wxWindow* htmlWindow, int formNumber) {
  wxCommandEvent event(wispEVT_HTML_FORM_SUBMIT, 0);
  event.SetInt(formNumber);
  // wxPostEvent queues a copy, so the local event may end here.
  wxPostEvent(htmlWindow->GetEventHandler(), event);
}

wxArrayString optionLabels(const std::vector<std::pair<std::string, std::string>>& options) {
  wxArrayString labels;
  // A label that is not valid UTF-8 still adds an entry, an empty one, so that the widget's
  // indexes stay equal to those of the options.
  for (const auto& option : options) labels.Add(WispFromUTF8(option.second));
  return labels;
}

// Every panel holds one control in a box sizer and is fitted to it.
void holdInSizer(wxPanel* panel, wxWindow* control, int orientation, int proportion, int flags) {
  auto* sizer = new wxBoxSizer(orientation);
  sizer->Add(control, proportion, flags, 0);
  // The panel takes over the sizer and shrinks to its control. The widget cell reads the panel's
  // size when it is made, so this must be done by then.
  panel->SetSizerAndFit(sizer);
}

constexpr long kPanelStyle = wxTAB_TRAVERSAL | wxNO_BORDER;

}  // namespace

class WispHtmlButtonPanel : public wxPanel {
 public:
  WispHtmlButtonPanel(wxWindow* htmlWindow, int id, const wxString& label, int formNumber, int size,
                      const std::string& name)
      : wxPanel(htmlWindow, id, wxDefaultPosition, wxDefaultSize, kPanelStyle, "panel"),
        m_formNumber(formNumber),
        m_label(label),
        m_target(htmlWindow),
        m_name(name) {
    m_button =
        new wxButton(this, wxID_ANY, label, wxDefaultPosition,
                     wxSize(widgetWidth(size), wxDefaultCoord), 0, wxDefaultValidator, "button");
    holdInSizer(this, m_button, wxVERTICAL, 0, wxALL);
    // The button's click is a command event and travels up to its parent, so the panel can handle
    // it without binding to the button.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { postSubmission(m_target, m_formNumber); });
  }

 private:
  int m_formNumber;
  wxString m_label;
  // The panel's parent, not owned. It destroys its children with itself, so the pointer holds as
  // long as the panel does.
  wxWindow* m_target;
  wxButton* m_button;
  std::string m_name;
};

class WispHtmlTextInputPanel : public wxPanel {
 public:
  WispHtmlTextInputPanel(wxWindow* htmlWindow, int id, bool enabled, const wxString& value,
                         int size, int formNumber, bool submitOnEnter, const std::string& name)
      : wxPanel(htmlWindow, id, wxDefaultPosition, wxDefaultSize, 0, "panel"),
        m_target(htmlWindow),
        m_submitOnEnter(submitOnEnter),
        m_formNumber(formNumber),
        m_name(name) {
    // The size counts characters: 20 asks for 180 pixels. The product is taken in 64 bits, so a
    // huge size is cut to 4096 instead of overflowing; -1 gives -9 and so the default width.
    // Without wxTE_PROCESS_ENTER the control would send no Enter event.
    m_text = new wxTextCtrl(this, wxID_ANY, value, wxDefaultPosition,
                            wxSize(widgetWidth(int64_t{size} * 9), wxDefaultCoord),
                            wxTE_PROCESS_ENTER, wxDefaultValidator, "text");
    m_text->Enable(enabled);
    holdInSizer(this, m_text, wxVERTICAL, 1, wxEXPAND | wxALL);
    Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent& event) {
      if (m_submitOnEnter) {
        postSubmission(m_target, m_formNumber);
      } else {
        event.Skip();
      }
    });
  }
  wxString GetText() const { return m_text->GetValue(); }

 private:
  wxTextCtrl* m_text;
  wxWindow* m_target;
  bool m_submitOnEnter;
  int m_formNumber;
  std::string m_name;
};

// The options of a radio box are one group of the toolkit's radio buttons, in a
// column: the arrow keys move the selection within the group, as everywhere on the
// desktop, and Tab leaves it.
class WispHtmlRadioBoxPanel : public wxPanel {
 public:
  WispHtmlRadioBoxPanel(wxWindow* htmlWindow, int id, bool enabled, const wxArrayString& items,
                        int selection, int size, const std::string& name)
      : wxPanel(htmlWindow, id, wxDefaultPosition, wxDefaultSize, kPanelStyle, "panel"),
        m_name(name) {
    m_group = new wxPanel(this, wxID_ANY, wxDefaultPosition,
                          wxSize(widgetWidth(size), wxDefaultCoord), kPanelStyle, "radioBox");
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (size_t i = 0; i < items.size(); ++i) {
      // Only the first button carries wxRB_GROUP; those after it join its group, which makes the
      // toolkit keep a single one selected.
      auto* button = new wxRadioButton(m_group, wxID_ANY, items[i], wxDefaultPosition,
                                       wxDefaultSize, i == 0 ? wxRB_GROUP : 0,
                                       wxDefaultValidator, "radioButton");
      column->Add(button, 0, wxALL, 2);
      // Kept in option order, so a button's index is its option's index. The group panel owns the
      // buttons.
      m_buttons.push_back(button);
    }
    m_group->SetSizerAndFit(column);
    // Disabling the group panel disables the buttons in it as well.
    m_group->Enable(enabled);
    // An empty list comes with selection 0, which fails this test, so no missing button is
    // touched.
    if (selection >= 0 && selection < static_cast<int>(items.size())) {
      m_buttons[static_cast<size_t>(selection)]->SetValue(true);
    }
    holdInSizer(this, m_group, wxVERTICAL, 1, wxEXPAND | wxALL);
  }
  int GetSelection() const {
    for (size_t i = 0; i < m_buttons.size(); ++i) {
      if (m_buttons[i]->GetValue()) return static_cast<int>(i);
    }
    // With no button on, OptionValueAt turns -1 into the first option.
    return -1;
  }

 private:
  wxPanel* m_group;
  std::vector<wxRadioButton*> m_buttons;
  std::string m_name;
};

// A list is the toolkit's read-only choice: an entry is picked, never typed.
class WispHtmlComboBoxPanel : public wxPanel {
 public:
  WispHtmlComboBoxPanel(wxWindow* htmlWindow, int id, const wxArrayString& items, int selection,
                        int formNumber, bool submitOnSelect, int size, const std::string& name)
      : wxPanel(htmlWindow, id, wxDefaultPosition, wxDefaultSize, kPanelStyle, "panel"),
        m_formNumber(formNumber),
        m_target(htmlWindow),
        m_submitOnSelect(submitOnSelect),
        m_name(name) {
    const bool selectable = selection >= 0 && selection < static_cast<int>(items.size());
    m_choice = new wxChoice(this, wxID_ANY, wxDefaultPosition,
                            wxSize(widgetWidth(size), wxDefaultCoord), items, 0,
                            wxDefaultValidator, "comboBox");
    if (selectable) m_choice->SetSelection(selection);
    holdInSizer(this, m_choice, wxHORIZONTAL, 1, wxALL);
    Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
      if (m_submitOnSelect) {
        // Submit runs only after the choice event has been dealt with, and then itself queues the
        // form event, so the control is done with its selection before a submission can replace
        // the page.
        CallAfter(&WispHtmlComboBoxPanel::Submit);
      } else {
        event.Skip();
      }
    });
  }
  int GetSelection() const { return m_choice->GetSelection(); }
  void Submit() { postSubmission(m_target, m_formNumber); }

 private:
  int m_formNumber;
  wxWindow* m_target;
  bool m_submitOnSelect;
  std::string m_name;
  wxChoice* m_choice;
};

// ---- Controls ----

WispHtmlFormControl::WispHtmlFormControl(int formNumber, int kind, const std::string& name,
                                         int size, int maxLength)
    : m_formNumber(formNumber), m_kind(kind), m_size(size), m_maxLength(maxLength), m_name(name) {}

void WispHtmlFormControl::AddOption(const std::string& value, const std::string& label,
                                    bool selected) {
  m_options.emplace_back(value, label);
  // The last selected option wins: of three with the second and third selected, the index is 2.
  // With none selected it stays 0.
  if (selected) m_selectedIndex = static_cast<int>(m_options.size()) - 1;
}

WispHtmlWidgetCell* WispHtmlFormControl::RealizeFormWidget(WispHtmlWindowInterface* window) {
  wxWindow* parent = window ? window->GetHTMLWindow() : nullptr;
  if (!parent) throw WispException("realizeCell(0)");
  wxWindow* widget = nullptr;
  switch (m_kind) {
    case kSubmit:
      // The added option stays in the control, so a button without options submits "Submit" once
      // realized, but "submit" if GetValue is called before.
      if (m_options.empty()) AddOption("Submit", "Submit", false);
      widget = new WispHtmlButtonPanel(parent, WispWidgetNumbers::Next(),
                                       WispFromUTF8(m_options.front().second), m_formNumber, m_size,
                                       m_name);
      break;
    // A radio box gets no form number: choosing in it never submits the form.
    case kRadioBox:
      widget = new WispHtmlRadioBoxPanel(parent, WispWidgetNumbers::Next(), !m_disabled,
                                         optionLabels(m_options), m_selectedIndex, m_size, m_name);
      break;
    case kList:
      widget = new WispHtmlComboBoxPanel(parent, WispWidgetNumbers::Next(), optionLabels(m_options),
                                         m_selectedIndex, m_formNumber, m_submitOnSelect, m_size,
                                         m_name);
      break;
    case kText:
      // The field starts with the first option's value, not its label, and Enter always submits.
      widget = new WispHtmlTextInputPanel(
          parent, WispWidgetNumbers::Next(), !m_disabled,
          m_options.empty() ? wxString() : WispFromUTF8(m_options.front().first), m_size,
          m_formNumber, true, m_name);
      break;
    default:  // hidden values have no widget
      // Leaves before a widget number is taken, so hidden values make no gaps in the numbering.
      return nullptr;
  }
  // A weak reference: it turns null when the window is destroyed, and GetValue then works from the
  // options again.
  m_widget = widget;
  return new WispHtmlWidgetCell(widget);
}

std::string WispHtmlFormControl::OptionValueAt(int selection) const {
  if (selection < 0) return m_options.front().first;
  // With three options, a selection of 5 gives the one at index 2. An empty list would make size()
  // - 1 wrap around, hence the checks for empty options in GetValue.
  return m_options[std::min<size_t>(static_cast<size_t>(selection), m_options.size() - 1)].first;
}

std::string WispHtmlFormControl::GetValue() const {
  switch (m_kind) {
    case kSubmit:
      return m_options.empty() ? "submit" : m_options.front().first;
    case kHidden:
      return m_options.empty() ? "null" : m_options.front().first;
    case kRadioBox: {
      if (m_options.empty()) return std::string();  // an empty list asks the widget nothing
      // The cast gives null both for a control never realized and for one whose widget is gone;
      // the entry chosen at first then stands in.
      const auto* panel = dynamic_cast<const WispHtmlRadioBoxPanel*>(m_widget.get());
      return OptionValueAt(panel ? panel->GetSelection() : m_selectedIndex);
    }
    case kList: {
      if (m_options.empty()) return std::string();
      const auto* panel = dynamic_cast<const WispHtmlComboBoxPanel*>(m_widget.get());
      return OptionValueAt(panel ? panel->GetSelection() : m_selectedIndex);
    }
    case kText: {
      const auto* panel = dynamic_cast<const WispHtmlTextInputPanel*>(m_widget.get());
      // Text the user has cleared is submitted as an empty string; the page's own value serves
      // only when there is no field.
      if (panel) return panel->GetText().utf8_string();
      return m_options.empty() ? std::string() : m_options.front().first;
    }
    default:
      return "null";
  }
}

// ---- Forms ----

void WispHtmlForm::AddControl(const std::string& name, int kind, int size, int maxLength) {
  // operator[] makes an empty slot for a new name, which is filled at once. For a name already
  // there, the first kind and sizes stay.
  std::unique_ptr<WispHtmlFormControl>& control = m_controls[name];
  if (!control) control.reset(new WispHtmlFormControl(m_number, kind, name, size, maxLength));
}

WispHtmlFormControl* WispHtmlForm::GetControl(const std::string& name) const {
  const auto found = m_controls.find(name);
  return found == m_controls.end() ? nullptr : found->second.get();
}

std::map<std::string, std::string> WispHtmlForm::CollectValues() const {
  std::map<std::string, std::string> values;
  for (const auto& control : m_controls) values[control.first] = control.second->GetValue();
  return values;
}

// ---- Widget cells ----

WispHtmlWidgetCell::WispHtmlWidgetCell(wxWindow* window) : m_window(window) {
  const wxSize size = window->GetSize();
  m_width = size.x;
  m_height = size.y;
}

WispHtmlWidgetCell::~WispHtmlWidgetCell() {
  // The window tree may have destroyed the window first; the weak reference is then null and
  // nothing is destroyed twice.
  if (m_window) m_window->Destroy();
}

void WispHtmlWidgetCell::Layout(int width) {
  // Without its window the cell keeps its last size, so the text around it does not shift.
  if (m_window) {
    m_window->Fit();
    const wxSize size = m_window->GetSize();
    m_width = size.x;
    m_height = size.y;
  }
  // Comes last, so the base layout runs with the new size.
  WispHtmlCell::Layout(width);
}

void WispHtmlWidgetCell::Draw(wxDC&, int, int, int, int, WispHtmlRenderingInfo&) { PlaceWindow(); }

// Cells outside the view must move their windows too, or a widget scrolled away would stay on
// screen at its old place.
void WispHtmlWidgetCell::DrawInvisible(wxDC&, int, int, WispHtmlRenderingInfo&) { PlaceWindow(); }

void WispHtmlWidgetCell::PlaceWindow() {
  if (!m_window) return;
  // The coordinates below need the scrolled page, so the window's direct parent must be one;
  // otherwise it is left where it is.
  auto* page = dynamic_cast<wxScrolledWindow*>(m_window->GetParent());
  wxCHECK_RET(page, "widget cells can only be placed in WispHtmlWindow");
  // GetAbsPos counts from the top of the page, a child window from the visible area: a cell at y
  // 500 in a page scrolled by 300 pixels goes to y 200.
  const wxRect place(page->CalcScrolledPosition(GetAbsPos()), wxSize(m_width, m_height));
  // Moving a child window makes GTK paint the page again: only when it changed.
  if (m_window->GetRect() != place) m_window->SetSize(place);
}
