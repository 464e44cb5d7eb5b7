// The page handler: receives the page parser's events and builds the cell tree of
// the page dialect. It keeps the state the dialect needs while it reads (a stack of
// text styles with a font cache, the open links, the white-space modes, the
// container being filled) and turns character data into word cells.
//
// Sources: htmlhandler.cpp (state, the element table, text to cells, fonts,
// containers, links), htmlstyle.cpp (style attributes: fonts, borders, background
// pictures, white space), htmlhandler_blocks.cpp (body, text blocks, inline
// formatting, links, pictures, rules and breaks), htmlhandler_lists.cpp (lists and
// tables), htmlhandler_forms.cpp (forms and their controls). To teach the handler an element,
// add its start and end actions to the element table in htmlhandler.cpp.
#ifndef WISP_HTMLHANDLER_H
#define WISP_HTMLHANDLER_H

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "wisp/cells/htmlcell.h"
#include "wisp/parse/qdparser.h"

class wxDC;
class wxImage;
class WispHtmlForm;
class WispHtmlListCell;
class WispHtmlParsingStructure;
class WispHtmlTableCell;
class WispHtmlTag;

// Blocks (containers) may be nested this deep; a page that opens one more fails.
// Layout, painting and the tree's destruction walk the tree depth-first.
constexpr int kWispMaxBlockDepth = 256;

// One entry of the handler's style stack; copied by value.
class WispHtmlTextStyle {
 public:
  // The script of a run of text.
  enum : int { kScriptNormal = 0, kScriptSub = 1, kScriptSup = 2 };

  WispHtmlTextStyle() : m_face("Arial"), m_faceBytes("Arial") {}

  const wxString& GetFace() const { return m_face; }
  // Sets the face and its UTF-8 form.
  void SetFace(const wxString& face);

  // The key of the style's font in the handler's caches: "B", "I", "U" (or "-")
  // for bold, italic and underline, "N", "B" or "P" for the script, then the
  // baseline offset, "|", the size, "#" and the face: "---N0|100#Arial".
  std::string GetFontKey() const;

  bool m_bold = false;
  bool m_italic = false;
  bool m_underline = false;
  int m_baselineOffset = 0;  // pixels on which sub- and superscripts build
  int m_script = kScriptNormal;
  int m_size = 100;          // percent of the 13-point base size
  wxColour m_colour{0, 0, 0};

 private:
  wxString m_face;
  std::string m_faceBytes;
};

// Splits text at any byte of delimiters and appends the non-empty pieces to
// pieces; a text of delimiters only (or empty) is appended whole, so that pieces
// always grows.
void splitOnAny(const std::string& text, const std::string& delimiters,
                std::vector<std::string>& pieces);

// Reads the border attribute name ("2px solid #000000") from attributes: width in
// "px" (times pixelScale), "in" (72 pixels each) or plain digits, style "solid" (1)
// or "outset" (2), and a colour; a later token overrides an earlier one of its
// kind and an unknown one is ignored. False, with width 0, style 0 and black,
// when the attribute is absent or empty.
bool parseBorderSpec(const std::string& name, const WispAttributes& attributes, int& style,
                     int& width, wxColour& first, wxColour& second, double pixelScale);

class WispQDHTMLHandler : public WispQDDocHandler {
 public:
  // White-space modes (htmlcell.h): kWispWhiteSpaceNormal ... kWispWhiteSpacePreWrap.

  // fontScale is the percentage by which every font size is multiplied.
  // REQUIRES: context has a device context; it outlives the handler.
  WispQDHTMLHandler(WispHtmlParsingStructure* context, int fontScale);
  ~WispQDHTMLHandler() override;
  WispQDHTMLHandler(const WispQDHTMLHandler&) = delete;
  WispQDHTMLHandler& operator=(const WispQDHTMLHandler&) = delete;

  // The parser's events. An element the dialect does not know, and a page that
  // breaks the dialect's rules, throw WispQDException with the reason.
  void startElement(const std::string& name, const WispAttributes& attributes) override;
  void endElement(const std::string& name) override;
  // Changes nothing, but an unknown name and "</a>" without an open "a" are still
  // the dialect's errors.
  void surplusEndElement(const std::string& name) override;
  void startDocument() override;
  // Hands the tree to the context.
  void endDocument() override;
  void text(const std::string& data) override;

  // The current style's font, made once per key and selected into the DC when it
  // differs from the font selected last. Owned by the handler.
  virtual wxFont* SelectCurrentFont();

  // ---- Text to cells ----

  // Turns the character data read since the last tag into cells (in small
  // capitals when they are in force); drops it outside the body.
  void flushText();
  // Word and line-break cells of a run of UTF-8 text by the white-space mode.
  void AddText(const std::string& run);
  // One word cell; no-break spaces are shown as blanks.
  void AddWord(const wxString& word);
  // Gives a new word or picture cell the open link and its script offset.
  void PrepareCell(WispHtmlCell* cell);
  // Appends a cell that keeps tag (taken over) to the current container.
  void AddTagCell(WispMiniDOMTag* tag);

  // ---- Styles and fonts ----

  // The font of style (owned by the cache when useCache, else by the caller).
  wxFont* GetStyleFont(const WispHtmlTextStyle& style, bool useCache, const std::string& key);
  void ResetStyles();
  // Pushes a copy of the current style at 0.75 of its size; returns the copy.
  WispHtmlTextStyle PushSmallerStyle();
  // Pushes a copy of the current style with italic inverted; returns the copy.
  WispHtmlTextStyle PushToggledItalic();
  // Removes the current style, keeping the bottom one; returns the new current one.
  WispHtmlTextStyle PopStyle();
  const WispHtmlTextStyle& GetCurrentStyle() const { return m_styleStack.back(); }
  wxColour GetCurrentColour() const { return m_styleStack.back().m_colour; }
  int GetCurrentSize() const { return m_styleStack.back().m_size; }
  int GetCurrentBaseOffset() const { return m_styleStack.back().m_baselineOffset; }
  bool GetCurrentUnderline() const;
  // PopStyle, then cells that bring back the font, the text colour and the
  // current container's background as the text background.
  void RestoreFormatting();
  // Appends a font cell of the current style and underline.
  void AddFontCell();
  // Appends a colour cell (WispHtmlColourCell flags).
  void AddColourCell(const wxColour& colour, int flags);

  // ---- Style attributes (htmlstyle.cpp) ----

  // Pushes a style with the font attributes of a "font" element or a text block
  // ("COLOR", "BGCOLOR", "SIZE", "face", "font_weight"; headings are bold and
  // larger) and appends its colour and font cells.
  void HandleFontTag(const std::string& name, const WispAttributes& attributes);
  // A background picture ("BACKGROUND_IMAGE", "BACKGROUND_REPEAT") for container.
  void SetBackgroundImage(const std::string& name, const WispAttributes& attributes,
                          const WispHtmlTag& tag, wxString& styleText,
                          WispHtmlContainerCell* container);
  // The borders "border_top", "border_right", "border_bottom", "border_left".
  void SetBorders(const std::string& name, const WispAttributes& attributes,
                  const WispHtmlTag& tag, wxString& styleText, WispHtmlContainerCell* container);
  // Opens location through the context's file system; false when it does not
  // open. picture is what could be read from it (invalid when nothing could).
  bool OpenPicture(const wxString& location, wxImage& picture) const;
  // The white-space mode "WHITE_SPACE" asks for; the mode in force without it.
  int GetWhiteSpaceMode(const WispHtmlTag& tag) const;
  // The size (percent of 13 points) of a point size read from value; a value that
  // starts with "+" or "-" adds to the points of size. Points are kept in 7..32.
  static int SizeOfPoints(int points, const wxString& value, int size);

  // ---- Containers and links ----

  // A new container in the current one, which it becomes; it takes the white-space
  // mode and the alignment in force. Throws WispQDException beyond
  // kWispMaxBlockDepth.
  WispHtmlContainerCell* OpenContainer();
  // Makes container the current one. REQUIRES: container is in the tree.
  WispHtmlContainerCell* SetContainer(WispHtmlContainerCell* container);
  // Makes the parent of the current container current, levels times; the top of
  // the tree stays open whatever the page's end tags say.
  void CloseContainer(int levels = 1);
  WispHtmlContainerCell* GetContainer() const { return m_container; }
  // Removes the innermost open link and returns it. Throws WispQDException when
  // none is open.
  WispHtmlLinkInfo PopLink();

  // ---- White space ----

  void PushWhiteSpace(int mode) { m_whiteSpaceStack.push_back(mode); }
  // Removes the innermost mode, keeping the bottom one.
  void PopWhiteSpace();
  int GetCurrentWhiteSpace() const { return m_whiteSpaceStack.back(); }

 private:
  // What the start and end tags of an element do; a null action does nothing.
  struct ElementActions {
    void (WispQDHTMLHandler::*start)(const std::string& name, const WispAttributes& attributes);
    void (WispQDHTMLHandler::*end)(const std::string& name);
  };
  // The element table; null for a name the dialect does not know.
  static const ElementActions* FindElement(const std::string& name);

  // Runs of text in the white-space mode, as AddText cuts them.
  void AddLines(const std::wstring& text, int mode);
  void AddWords(const std::wstring& text);

  // ---- Elements (htmlhandler_blocks.cpp) ----
  void StartBody(const std::string& name, const WispAttributes& attributes);
  void EndBody(const std::string& name);
  void StartTextBlock(const std::string& name, const WispAttributes& attributes);
  void EndTextBlock(const std::string& name);
  void StartDiv(const std::string& name, const WispAttributes& attributes);
  void EndDiv(const std::string& name);
  void StartBold(const std::string& name, const WispAttributes& attributes);
  void StartItalic(const std::string& name, const WispAttributes& attributes);
  void StartUnderline(const std::string& name, const WispAttributes& attributes);
  void StartScript(const std::string& name, const WispAttributes& attributes);
  void EndInline(const std::string& name);
  void StartSmallCaps(const std::string& name, const WispAttributes& attributes);
  void EndSmallCaps(const std::string& name);
  void StartFont(const std::string& name, const WispAttributes& attributes);
  void EndFont(const std::string& name);
  void StartAnchor(const std::string& name, const WispAttributes& attributes);
  void EndAnchor(const std::string& name);
  void StartImage(const std::string& name, const WispAttributes& attributes);
  void StartLineBreak(const std::string& name, const WispAttributes& attributes);
  void StartNegativeSpace(const std::string& name, const WispAttributes& attributes);
  void StartRule(const std::string& name, const WispAttributes& attributes);
  void StartPageBreak(const std::string& name, const WispAttributes& attributes);
  // ---- Lists and tables (htmlhandler_lists.cpp) ----
  void StartList(const std::string& name, const WispAttributes& attributes);
  void EndList(const std::string& name);
  void StartListItem(const std::string& name, const WispAttributes& attributes);
  void EndListItem(const std::string& name);
  void StartDefinitionBlock(const std::string& name, const WispAttributes& attributes);
  void EndDefinitionBlock(const std::string& name);
  void StartTable(const std::string& name, const WispAttributes& attributes);
  void EndTable(const std::string& name);
  void StartTableRow(const std::string& name, const WispAttributes& attributes);
  void StartTableCell(const std::string& name, const WispAttributes& attributes);
  void EndTableCell(const std::string& name);

  // ---- Forms (htmlhandler_forms.cpp) ----
  void StartForm(const std::string& name, const WispAttributes& attributes);
  void StartInput(const std::string& name, const WispAttributes& attributes);
  void StartSelect(const std::string& name, const WispAttributes& attributes);
  void StartRadioBox(const std::string& name, const WispAttributes& attributes);
  // The end of "select" and "radiobox": the control's widget.
  void EndChoice(const std::string& name);
  void StartOption(const std::string& name, const WispAttributes& attributes);
  // The form that controls join; null before the page's first form.
  WispHtmlForm* CurrentForm() const;

  // A mini tag of the element (kind start or end) with the style text, appended.
  void AddMiniTag(const std::string& name, int kind, const wxString& styleText);

  WispHtmlParsingStructure* m_context;  // not owned
  wxDC* m_dc;                           // the context's; not owned
  std::string m_textBuffer;             // character data not yet turned into cells
  bool m_textShown = false;             // inside the body
  std::unique_ptr<WispHtmlContainerCell> m_root;  // until the document ends
  WispHtmlContainerCell* m_container = nullptr;   // where new cells go
  int m_containerDepth = 0;                       // containers above m_container
  int m_charHeight = 0;                           // of "A" in the default style
  int m_charWidth = 0;
  bool m_inLink = false;  // the innermost open link has a target
  std::deque<WispHtmlLinkInfo> m_linkStack;
  std::deque<int> m_anchorKindStack;  // per open "a": 0 a link, 1 a named anchor
  std::deque<bool> m_smallCapsStack;
  std::deque<WispHtmlTextStyle> m_styleStack;
  int m_currentAlignment = kWispAlignLeft;  // given to every new container
  std::map<std::string, std::unique_ptr<wxFont>> m_fontCache;
  struct BlankMetrics {
    int width, height, descent;
  };
  std::map<std::string, BlankMetrics> m_blankMetricsCache;
  int m_fontScale;
  bool m_skipLeadingBlanks = false;
  WispHtmlWordCell* m_lastWordCell = nullptr;  // for joining words; not owned
  std::string m_lastFontKey;                   // of the font selected last
  int m_blankWidth = 0;                        // " " in the current font
  int m_blankHeight = 0;
  int m_blankDescent = 0;
  std::deque<int> m_whiteSpaceStack;

  // Forms: the number of the form that controls join, and the "select" or
  // "radiobox" that options join.
  int m_formNumber = 0;
  std::string m_controlName;
  // Tables: the open tables, the "ALIGN" of each (empty when none; one entry below
  // them all), the "ALIGN" of the current row, and per open table the alignment in
  // force before it, whether it stands inline and its block.
  std::deque<WispHtmlTableCell*> m_tableStack;
  std::deque<wxString> m_tableAlignStack{wxString()};
  wxString m_rowAlignment;
  struct TableState {
    int savedAlignment;
    bool isInline;
    WispHtmlContainerCell* block;
  };
  std::deque<TableState> m_tableStateStack;
  // Lists: the next number of the innermost list (0 for bullets), the open lists,
  // and per open list the number to restore at its end and its block.
  int m_listCounter = 0;
  std::deque<WispHtmlListCell*> m_listCellStack;
  struct ListState {
    int savedCounter;
    WispHtmlContainerCell* block;
  };
  std::deque<ListState> m_listStack;
};

#endif  // WISP_HTMLHANDLER_H
