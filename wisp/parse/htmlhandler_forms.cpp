// The page handler's forms: "form" starts the form that the following controls
// join; "input", "select", "radiobox" and "option" record controls and their
// options, and the visible ones get their widgets from the window.
#include "wisp/parse/htmlhandler.h"
#include "wisp/parse/htmlparse.h"
#include "wisp/parse/wisp_exception.h"
#include "wisp/parse/wisp_text.h"
#include "wisp/window/htmlform.h"

namespace {

// The raw attribute of that exact name, or fallback when it is absent.
std::string attributeOr(const WispAttributes& attributes, const char* name, const char* fallback) {
  const auto found = attributes.find(name);
  return found == attributes.end() ? fallback : found->second;
}

// A whole number from a raw attribute, or fallback when it is absent.
int numberOr(const WispAttributes& attributes, const char* name, int fallback) {
  const auto found = attributes.find(name);
  return found == attributes.end() ? fallback : stringToLong(found->second);
}

}  // namespace

// Looks the form up by m_formNumber at each call, so no pointer to a form is kept between tags.
// Gives null when the context has no forms yet or none under that number. The tag methods must
// check for that, as controls can stand outside a form.
WispHtmlForm* WispQDHTMLHandler::CurrentForm() const {
  const WispHtmlForms* forms = m_context->GetForms();
  if (!forms) return nullptr;
  const auto found = forms->find(m_formNumber);
  return found == forms->end() ? nullptr : found->second.get();
}

void WispQDHTMLHandler::StartForm(const std::string&, const WispAttributes& attributes) {
  WispHtmlForms& forms = m_context->MakeForms();
  // The number moves on before the form is stored, so from here CurrentForm finds the new form.
  // The map owns it.
  ++m_formNumber;
  forms[m_formNumber] =
      std::make_unique<WispHtmlForm>(m_formNumber, attributeOr(attributes, "method", "GET"),
                                     attributeOr(attributes, "action", ""));
}

void WispQDHTMLHandler::StartInput(const std::string&, const WispAttributes& attributes) {
  // The match is exact and case-sensitive. A missing type or any other word gives a hidden
  // control, which is recorded but gets no widget.
  const std::string type = attributeOr(attributes, "type", "");
  const int kind = type == "submit" ? WispHtmlFormControl::kSubmit
                   : type == "text" ? WispHtmlFormControl::kText
                                    : WispHtmlFormControl::kHidden;
  std::string name = attributeOr(attributes, "name", "hidden_name");
  const std::string value = attributeOr(attributes, "value", "hidden_value");
  std::string label = attributeOr(attributes, "label", "");
  // One fallback serves both numbers: a text input with size="30" and no maxlength gets 30 and 15,
  // and a submit button with neither gets -1 twice.
  const int fallback = kind == WispHtmlFormControl::kText ? 15 : -1;
  const int size = numberOr(attributes, "size", fallback);
  const int maxLength = numberOr(attributes, "maxlength", fallback);
  // A submit button takes a fixed name and shows its value as the label, so its own name and label
  // attributes have no effect.
  if (kind == WispHtmlFormControl::kSubmit) {
    name = "submit";
    label = value;
  }
  WispHtmlForm* form = CurrentForm();
  // An input outside any form is dropped without an error.
  if (!form) return;
  form->AddControl(name, kind, size, maxLength);
  WispHtmlFormControl* control = form->GetControl(name);
  control->AddOption(value, label, false);
  control->SetDisabled(false);
  if (kind == WispHtmlFormControl::kHidden) return;
  // Without a widget nothing is inserted and the parse goes on, whereas EndChoice throws in that
  // case.
  if (WispHtmlWidgetCell* widget = control->RealizeFormWidget(m_context->GetWindow())) {
    m_container->InsertCell(widget);
  }
}

void WispQDHTMLHandler::StartSelect(const std::string&, const WispAttributes& attributes) {
  const std::string name = attributeOr(attributes, "name", "hidden_name");
  const bool submitOnSelect = attributeOr(attributes, "submitOnSelect", "") == "true";
  const int width = numberOr(attributes, "width", -1);
  // The name links this start tag to the tags after it: StartOption adds to the control found
  // under m_controlName, and EndChoice makes its widget. The widget has to wait for the end tag
  // because the options come in between.
  m_controlName = name;
  WispHtmlForm* form = CurrentForm();
  if (!form) return;
  form->AddControl(name, WispHtmlFormControl::kList, width, -1);
  form->GetControl(name)->SetSubmitOnSelect(submitOnSelect);
}

void WispQDHTMLHandler::StartRadioBox(const std::string&, const WispAttributes& attributes) {
  const std::string name = attributeOr(attributes, "name", "hidden_name");
  m_controlName = name;
  const bool disabled = attributeOr(attributes, "disabled", "") == "true";
  const int size = numberOr(attributes, "size", -1);
  WispHtmlForm* form = CurrentForm();
  if (!form) return;
  form->AddControl(name, WispHtmlFormControl::kRadioBox, size, -1);
  form->GetControl(name)->SetDisabled(disabled);
}

void WispQDHTMLHandler::StartOption(const std::string&, const WispAttributes& attributes) {
  const std::string value = attributeOr(attributes, "value", "hidden_value");
  // The attribute's presence alone selects the option, whatever its value. "disabled" and
  // "submitOnSelect" above need the exact text "true".
  const bool selected = attributes.count("selected") != 0;
  const std::string label = attributeOr(attributes, "label", "");
  WispHtmlForm* form = CurrentForm();
  WispHtmlFormControl* control = form ? form->GetControl(m_controlName) : nullptr;
  if (control) control->AddOption(value, label, selected);
}

// Makes the widget once the options are recorded. Both exceptions end the parse, and
// WispHtmlParsingStructure::Parse then returns false. A choice outside any form ends the same way,
// as its start tag recorded no control.
void WispQDHTMLHandler::EndChoice(const std::string&) {
  WispHtmlForm* form = CurrentForm();
  WispHtmlFormControl* control = form ? form->GetControl(m_controlName) : nullptr;
  if (!control) throw WispException("pWidgetCell == 0");
  WispHtmlWidgetCell* widget = control->RealizeFormWidget(m_context->GetWindow());
  if (!widget) throw WispException("pWidgetCell == 0");
  m_container->InsertCell(widget);
}
