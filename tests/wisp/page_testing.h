// Pages built by the real handler for tests that measure with the toolkit: a
// window that records what a page's body gives it, a fixture that parses a page
// into a cell tree with a memory DC, and compact descriptions of cells.
#ifndef TESTS_WISP_PAGE_TESTING_H
#define TESTS_WISP_PAGE_TESTING_H

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filesys.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "wisp/cells/htmlcell.h"
#include "wisp/parse/htmlparse.h"
#include "wisp/window/htmlwindow_null.h"

// Colours in test messages as "#RRGGBB" (or "invalid").
inline void PrintTo(const wxColour& colour, std::ostream* out) {
  *out << (colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string() : "invalid");
}

// The page frame around a body's content.
inline std::string pageWithBody(const std::string& content, const std::string& bodyAttributes = "") {
  return "<?xml version='1.0' encoding='utf-8'?><html><body" + bodyAttributes + ">" + content +
         "</body></html>";
}

class PageTest : public testing::Test {
 protected:
  PageTest() : m_bitmap(800, 600, 24), m_dc(m_bitmap), m_context(&m_window) {
    m_context.SetDC(&m_dc, 1.0);
    m_context.SetFileSystem(&m_fileSystem);
  }

  // The tree of a page; the test fails when the page does not parse.
  WispHtmlContainerCell* parse(const std::string& source, int fontScale = 100) {
    std::string error;
    const bool parsed = m_context.Parse(wxString::FromUTF8(source), fontScale, error);
    EXPECT_TRUE(parsed) << error;
    EXPECT_EQ(error, "");
    return m_context.GetTopCell();
  }

  // The error text of a page that must fail.
  std::string failure(const std::string& source) {
    std::string error;
    EXPECT_FALSE(m_context.Parse(wxString::FromUTF8(source), 100, error)) << source;
    EXPECT_EQ(m_context.GetTopCell(), nullptr);
    return error;
  }

  // The container that the body's content went into: the first container below
  // the one the handler opened first.
  WispHtmlContainerCell* body(const std::string& content, const std::string& attributes = "",
                              int fontScale = 100) {
    const WispHtmlContainerCell* top = parse(pageWithBody(content, attributes), fontScale);
    if (!top) return nullptr;
    for (WispHtmlCell* cell = top->GetFirstChild()->GetFirstChild(); cell; cell = cell->GetNext()) {
      if (auto* box = dynamic_cast<WispHtmlContainerCell*>(cell)) return box;
    }
    return nullptr;
  }

  wxBitmap m_bitmap;
  wxMemoryDC m_dc;
  WispHtmlNullWindow m_window;
  wxFileSystem m_fileSystem;
  WispHtmlParsingStructure m_context;
};

// Every cell under cell (itself included) of class T, in document order.
template <typename T>
std::vector<const T*> cellsOf(const WispHtmlCell* cell) {
  std::vector<const T*> found;
  std::vector<const WispHtmlCell*> stack{cell};
  while (!stack.empty()) {
    const WispHtmlCell* next = stack.back();
    stack.pop_back();
    if (const T* match = dynamic_cast<const T*>(next)) found.push_back(match);
    std::vector<const WispHtmlCell*> children;
    for (const WispHtmlCell* child = next->GetFirstChild(); child; child = child->GetNext()) {
      children.push_back(child);
    }
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
  return found;
}

inline std::string colourTerm(const wxColour& colour) {
  return colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string() : "none";
}

// One term for a leaf cell: words quoted, "br", "font<points>[b][i][u]",
// "colour<#RRGGBB>", "background<#RRGGBB>" (an invalid colour is "none"), tag
// cells as their text, "#<anchor>", "img", "hr", "pagebreak", "neg<width>".
inline std::string termOf(const WispHtmlCell* cell) {
  if (dynamic_cast<const WispHtmlNegativeSpaceCell*>(cell)) {
    return "neg" + std::to_string(cell->GetWidth());
  }
  if (dynamic_cast<const WispHtmlWordCell*>(cell)) return "'" + cell->GetText().utf8_string() + "'";
  if (cell->IsLineBreak()) return "br";
  if (const auto* font = dynamic_cast<const WispHtmlFontCell*>(cell)) {
    return "font" + std::to_string(font->GetFont().GetPointSize()) +
           (font->GetFont().GetWeight() >= wxFONTWEIGHT_BOLD ? "b" : "") +
           (font->GetFont().GetStyle() == wxFONTSTYLE_ITALIC ? "i" : "") +
           (font->GetUnderline() ? "u" : "");
  }
  if (const auto* colour = dynamic_cast<const WispHtmlColourCell*>(cell)) {
    return (colour->GetFlags() == WispHtmlColourCell::kTextColour ? "colour" : "background") +
           colourTerm(colour->GetColour());
  }
  if (dynamic_cast<const WispHtmlTagCell*>(cell)) return cell->GetText().utf8_string();
  if (const auto* anchor = dynamic_cast<const WispHtmlAnchorCell*>(cell)) {
    return "#" + anchor->GetAnchorName().utf8_string();
  }
  if (dynamic_cast<const WispHtmlImageCell*>(cell)) return "img";
  if (dynamic_cast<const WispHtmlLineCell*>(cell)) return "hr";
  if (dynamic_cast<const WispHtmlPagebreakCell*>(cell)) return "pagebreak";
  return "?";
}

// The cells under cell in document order, containers as "{...}", the leaves by
// termOf, separated by blanks.
inline std::string describe(const WispHtmlCell* cell) {
  if (cell->IsTerminalCell()) return termOf(cell);
  std::string text = "{";
  for (const WispHtmlCell* child = cell->GetFirstChild(); child; child = child->GetNext()) {
    if (text.size() > 1) text += ' ';
    text += describe(child);
  }
  return text + "}";
}

// The words and line breaks under cell, in document order ("br" for a break).
inline std::vector<std::string> wordsOf(const WispHtmlCell* cell) {
  std::vector<std::string> words;
  for (const WispHtmlCell* leaf : cellsOf<WispHtmlCell>(cell)) {
    if (dynamic_cast<const WispHtmlWordCell*>(leaf)) words.push_back(leaf->GetText().utf8_string());
    if (leaf->IsLineBreak()) words.push_back("br");
  }
  return words;
}

#endif  // TESTS_WISP_PAGE_TESTING_H
