// The choose page: the quiz catalogue of a language, whole or one category, with a
// link for each entry (grouping nodes to their own choose page, quizzes to their
// start page).
#include <vector>

#include "quiz/content_document.h"
#include "quiz/page_fragments.h"
#include "quiz/quiz_catalogue.h"
#include "quiz/quiz_pages.h"

namespace {

const char kQuizType[] = "exercise_container";

// Stands in for a missing member or a null node list, so that memberList can return a reference
// that outlives the call.
const JSONValue kNoValue;

bool isQuiz(const JSONValue* node) { return memberText(node, "type") == kQuizType; }

}  // namespace

// A missing member reads as empty text, so a node without a "type" counts as a grouping node.
std::string memberText(const JSONValue* value, const char* key) {
  const JSONValue* member = value->getObjectValue(key);
  return member == nullptr ? std::string() : member->getString();
}

// The list belongs to value, or to kNoValue when the member is missing; it must not be used after
// value is gone.
const JSONValue::List& memberList(const JSONValue* value, const char* key) {
  const JSONValue* member = value->getObjectValue(key);
  return (member == nullptr ? &kNoValue : member)->getList();
}

const JSONValue* findNodeBySlug(const std::string& slug, const JSONValue* nodes) {
  // Without the test for an empty slug, the first node lacking an "anchor" would match it.
  if (slug.empty() || nodes == nullptr) return nullptr;
  // Depth first, in list order, with an explicit stack of list positions.
  std::vector<std::pair<JSONValue::List::const_iterator, JSONValue::List::const_iterator>> stack;
  // With A holding A1 and A2, followed by B, the visits run A, A1, A2, B; if two nodes share an
  // anchor, the first in this order is found.
  stack.emplace_back(nodes->getList().begin(), nodes->getList().end());
  while (!stack.empty()) {
    auto& [next, end] = stack.back();
    if (next == end) {
      stack.pop_back();
      continue;
    }
    // Steps on before the children are pushed: emplace_back may move the stack's storage, after
    // which next and end dangle.
    const JSONValue* node = *next++;
    if (memberText(node, "anchor") == slug) return node;
    // A quiz is compared but not entered, so an anchor within its content is never found.
    if (isQuiz(node)) continue;
    const JSONValue::List& content = memberList(node, "content");
    stack.emplace_back(content.begin(), content.end());
  }
  return nullptr;
}

// An empty slug gives the whole catalogue, an unknown one null, which makeQuizListHtml turns into
// an empty list.
const JSONValue* findNodeContentBySlug(const std::string& slug, const JSONValue* nodes) {
  if (slug.empty()) return nodes;
  const JSONValue* node = findNodeBySlug(slug, nodes);
  return node == nullptr ? nullptr : node->getObjectValue("content");
}

wxString makeQuizListHtml(const std::string& language, const JSONValue* nodes) {
  QuizPageText list;
  list.append("<ul>\n");
  for (const JSONValue* node : (nodes == nullptr ? &kNoValue : nodes)->getList()) {
    const bool quiz = isQuiz(node);
    list.append("<li><a href=\"quiz://" + language + (quiz ? "/start" : "/choose") + "?slug=");
    list.appendText(memberText(node, "anchor"));
    list.append("\">");
    list.append(expandLemmaImages(language, memberText(node, "description")));
    list.append(quiz ? "</a></li>\n" : "</a>\n</li>\n");
  }
  list.append("</ul>\n");
  return list.text();
}

wxString makeChoosePage(const std::string& language, const QuizParams& params) {
  const std::string slug = getQueryParam(params, "slug");
  QuizPageText page;
  page.append(kQuizPageHead).append(kQuizPaddingBlock).append("<div margin_left=\"20px\">");
  page.append("<h1><font size=\"+8\" color=\"#24356a\">Choose ");
  page.appendDecoded(getLanguageDisplayName(language));
  page.append(" quiz</font></h1>\n");
  const JSONValue* categories = getQuizCategories(language);
  // Null for an empty slug and for an unknown one alike, so both get the "Overview" heading; only
  // the list below tells them apart.
  const JSONValue* node = findNodeBySlug(slug, categories);
  page.append("<h2><font size=\"+4\" color=\"#24356a\">");
  page.append(node == nullptr ? std::string("Overview")
                              : expandLemmaImages(language,
                                                  memberText(node, "accumulated_description")));
  page.append("</font></h2>\n");
  page.appendDecoded(makeQuizListHtml(language, findNodeContentBySlug(slug, categories)));
  page.append("</div>").append(kQuizPageFoot);
  return page.text();
}
