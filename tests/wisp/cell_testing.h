// Synthetic cells of fixed sizes for tests of the cell tree without a display.
#ifndef TESTS_WISP_CELL_TESTING_H
#define TESTS_WISP_CELL_TESTING_H

#include <vector>

#include "wisp/cells/htmlcell.h"

// A leaf of a given size that counts its layouts.
class Box : public WispHtmlCell {
 public:
  Box(int width, int height, int descent = 0) {
    m_width = width;
    m_height = height;
    m_descent = descent;
  }
  void Layout(int width) override {
    ++layouts;
    WispHtmlCell::Layout(width);
  }
  int layouts = 0;
};

// Appends a new box to parent and returns it.
inline Box* addBox(WispHtmlContainerCell* parent, int width, int height, int descent = 0) {
  Box* box = new Box(width, height, descent);
  parent->InsertCell(box);
  return box;
}

// Appends a word of a given extent to parent, joined to previous when given.
inline WispHtmlWordCell* addWord(WispHtmlContainerCell* parent, const wxString& word, int width,
                                 int height = 10, int descent = 2,
                                 const WispHtmlWordCell* previous = nullptr) {
  auto* cell = new WispHtmlWordCell(word, width, height, descent);
  parent->InsertCell(cell);
  cell->SetPreviousWord(previous);
  return cell;
}

inline wxPoint posOf(const WispHtmlCell* cell) { return {cell->GetPosX(), cell->GetPosY()}; }

// The first word cell under top (in document order) whose text is text; null when
// there is none.
inline const WispHtmlWordCell* findWord(const WispHtmlCell* top, const wxString& text) {
  std::vector<const WispHtmlCell*> stack{top};
  while (!stack.empty()) {
    const WispHtmlCell* cell = stack.back();
    stack.pop_back();
    const auto* word = dynamic_cast<const WispHtmlWordCell*>(cell);
    if (word && word->GetText() == text) return word;
    std::vector<const WispHtmlCell*> children;
    for (const WispHtmlCell* child = cell->GetFirstChild(); child; child = child->GetNext()) {
      children.push_back(child);
    }
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
  return nullptr;
}

#endif  // TESTS_WISP_CELL_TESTING_H
