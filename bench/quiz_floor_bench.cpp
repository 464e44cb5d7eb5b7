// The quiz pages and the first opening of a word picture over the Latin database of
// the build, each beside a floor that does the same work by hand over plain data:
// the forms, their tag lists, the display texts and the tag structure read from the
// content document into vectors and hash maps before timing, matched with the
// toolkit's regular expressions directly. The floors write the same pages byte for
// byte (checked before timing) and draw the same word, and check what the pages
// check of a run (a pattern of the catalogue, a form that fits it).
//
//   question page: one multiple-choice question of every exercise of the catalogue
//                  (its first form), against selecting the options and writing the
//                  page by hand;
//   start page:    every quiz of the catalogue, against finding the candidate forms
//                  of each exercise, shuffling them and writing the options by hand;
//   answer page:   one wrong answer per exercise (the last option of its question),
//                  against judging it, finding the fitting forms of the lemma and
//                  writing the page by hand;
//   first imgfs:   the first opening of a word's location, against drawing it alone.
//
// Page and floor run back to back, alternating which goes first; "ratio_median" is
// the median of the rounds' ratios. Times are the thread's CPU time. The pages run
// with the image list index (index:1) and without it (index:0, the document's
// lookups alone).
#include <benchmark/benchmark.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/regex.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "quiz/answer_options.h"
#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "quiz/font_env.h"
#include "quiz/ifx_bitmap.h"
#include "quiz/ifxenv.h"
#include "quiz/ifxfs_handler.h"
#include "quiz/image_list_index.h"
#include "quiz/quiz_pages.h"
#include "quiz/quiz_url.h"
#include "thread_clock.h"

namespace {

const char kLanguage[] = "latin";

// ---- The floors' own data and helpers -------------------------------------------

struct PlainForm {
  std::string id;
  int tagList;  // into PlainData::tagLists
  std::string lemma;
};

struct PlainData {
  std::vector<PlainForm> forms;                       // key order
  std::unordered_map<std::string, int> formById;
  std::vector<std::wstring> tagListTexts;             // distinct, widened
  std::vector<std::vector<int>> tagListTags;          // per list: tag numbers
  std::vector<std::string> tags;                      // distinct colon tags
  std::vector<std::wstring> bareTags;                 // widened, without colons
  std::vector<std::wstring> quizNames;                // distinct, widened
  std::vector<int> quizNameOf;                        // per form
  std::unordered_map<std::string, std::vector<int>> formsOfLemma;
  std::unordered_map<std::string, std::string> strings;
  std::unordered_map<std::string, std::vector<std::string>> sequence;
  std::unordered_map<std::string, size_t> width;
  std::unordered_map<std::string, std::string> gloss;
  std::unordered_set<std::string> patterns;  // of the catalogue
};

// The checks of a run the pages make: a pattern of the catalogue, and a form with a
// tag that fits it as a whole.
bool runIsSound(const PlainData& data, const std::string& pattern, const PlainForm& form) {
  if (data.patterns.count(pattern) == 0) return false;
  const std::unique_ptr<wxRegEx> whole = std::make_unique<wxRegEx>();
  whole->Compile(wxString::FromUTF8("^" + pattern + "$"), wxRE_EXTENDED);
  for (int tag : data.tagListTags[static_cast<size_t>(form.tagList)]) {
    const std::wstring& bare = data.bareTags[static_cast<size_t>(tag)];
    if (whole->Matches(bare.c_str(), 0, bare.size())) return true;
  }
  return false;
}

std::wstring widened(const std::string& text) {
  return wxString::FromUTF8(text.data(), text.size()).ToStdWstring();
}

// The part-of-speech rules of Latin: the first prefix found after a colon.
const char* const kLatinCodes[] = {"V", "PP", "PX", "PO", "PR", "PD", "PT", "PI", "A", "D", "N"};

std::string codeOf(const std::string& text) {
  for (const char* code : kLatinCodes) {
    if (text.find(std::string(":") + code) != std::string::npos) return code;
  }
  throw std::runtime_error("no code");
}

std::string describe(const PlainData& data, const std::string& tag) {
  const std::string code = codeOf(tag);
  std::string text = data.strings.at(code);
  size_t at = code.size() + 1;
  for (const std::string& category : data.sequence.at(code)) {
    const size_t w = data.width.at(category);
    const std::string field = tag.substr(std::min(at, tag.size()), w);
    if (field != std::string(w, '-')) text += ", " + data.strings.at(category + "-" + field);
    at += w;
  }
  return text;
}

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

template <class T>
void shuffled(std::vector<T>& items) {
  for (size_t i = 1; i < items.size(); ++i) {
    const size_t j = static_cast<size_t>(std::rand() % static_cast<int>(i + 1));
    if (j != i) std::swap(items[i], items[j]);
  }
}

std::vector<std::string> alternativesOf(const std::string& pattern) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start <= pattern.size()) {
    const size_t bar = pattern.find('|', start);
    const size_t end = bar == std::string::npos ? pattern.size() : bar;
    if (end > start) pieces.push_back(pattern.substr(start, end - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  if (pieces.empty()) pieces.push_back(pattern);
  return pieces;
}

std::unique_ptr<wxRegEx> compiled(const std::string& pattern) {
  auto regex = std::make_unique<wxRegEx>();
  regex->Compile(wxString::FromUTF8(pattern), wxRE_EXTENDED);
  return regex;
}

// ---- The database, the catalogue and the floors' data, loaded once ---------------

struct Question {
  std::string url;
  std::string pattern;
  std::string formId;
  std::string prefix;    // the page up to the question's own table
  std::string hidden;    // the hidden fields but the last
  std::string array;     // the question array after this question
  wxString page;         // the page, for the check
};

struct Start {
  std::string url;
  unsigned seed;
  std::string head;                     // up to the first option
  std::vector<std::string> patterns, expressions, labels;
  std::string tail;
  wxString page;
};

struct Answer {
  std::string url;
  std::string formId, choice, array, quizName;
  std::string prefix;  // the page up to the answer's own table
  wxString page;
};

class Latin {
 public:
  static Latin& get() {
    static Latin latin;
    return latin;
  }
  PlainData data;
  std::vector<Question> questions;
  std::vector<Start> starts;
  std::vector<Answer> answers;
  std::unique_ptr<FontEnv> renderer;

 private:
  Latin() {
    setInstallationFolder(INSTALLATION_DIR);
    m_env = std::make_unique<IFXEnv>();
    setIFXEnv(m_env.get());
    if (!m_env->hasEdition(kLanguage)) throw std::runtime_error("no db/latin in the build");
    readPlainData();
    walkCatalogue();
    renderer = newFHFontEnv(96, 96, 1.0);
    renderer->loadFontFile(std::string(INSTALLATION_DIR) + "font/GentiumPlus-R.ttf");
    renderer->setTextColour(RGBAColour(0, 0, 0, 255));
    renderer->setBackgroundColour(RGBAColour(255, 255, 255, 255));
    setFontEnv(renderer.get());
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
  }

  void readPlainData() {
    std::unordered_map<std::string, int> lists, tags, names;
    for (const std::string& id : getImageIds(kLanguage)) {
      const std::string list = getFormTags(kLanguage, id);
      auto found = lists.emplace(list, static_cast<int>(data.tagListTexts.size()));
      if (found.second) {
        data.tagListTexts.push_back(widened(list));
        std::vector<int> numbers;
        std::string inner = list.substr(1, list.size() - 2);
        size_t start = 0;
        while (start <= inner.size()) {
          const size_t colon = std::min(inner.find(':', start), inner.size());
          if (colon > start) {
            const std::string bare = inner.substr(start, colon - start);
            auto tag = tags.emplace(bare, static_cast<int>(data.tags.size()));
            if (tag.second) {
              data.tags.push_back(":" + bare + ":");
              data.bareTags.push_back(widened(bare));
            }
            numbers.push_back(tag.first->second);
          }
          start = colon + 1;
        }
        data.tagListTags.push_back(numbers);
      }
      const std::string name = getImageListEntry(kLanguage, id, "quiz_name", false);
      auto found_name = names.emplace(name, static_cast<int>(data.quizNames.size()));
      if (found_name.second) data.quizNames.push_back(widened(name));
      data.quizNameOf.push_back(found_name.first->second);
      const std::string lemma = getLemmaIdOfForm(kLanguage, std::stoi(id));
      data.formById[id] = static_cast<int>(data.forms.size());
      data.formsOfLemma[lemma].push_back(static_cast<int>(data.forms.size()));
      data.forms.push_back({id, found.first->second, lemma});
      data.gloss.emplace(lemma, getLemmaGloss(kLanguage, lemma));
    }
    const JSONValue* strings = m_env->getStrings(kLanguage);
    for (const std::string& key : strings->getObjectKeys()) {
      data.strings[key] = strings->getObjectValue(key)->getString();
    }
    const JSONValue* structure = m_env->getTagStructure(kLanguage);
    const JSONValue* sequence = structure->getObjectValue("tag_sequence");
    for (const std::string& code : sequence->getObjectKeys()) {
      for (const JSONValue* category : sequence->getObjectValue(code)->getList()) {
        data.sequence[code].push_back(category->getString());
      }
    }
    const JSONValue* options = structure->getObjectValue("tag_options");
    for (const std::string& category : options->getObjectKeys()) {
      const JSONValue::List& values = options->getObjectValue(category)->getList();
      data.width[category] = values.empty() ? 0 : values.front()->getString().size();
    }
  }

  void walkCatalogue() {
    std::vector<const JSONValue*> pending;
    const JSONValue::List& top = getQuizCategories(kLanguage)->getList();
    pending.assign(top.rbegin(), top.rend());
    unsigned seed = 1;
    while (!pending.empty()) {
      const JSONValue* node = pending.back();
      pending.pop_back();
      const JSONValue::List& content = memberList(node, "content");
      if (memberText(node, "type") != "exercise_container") {
        pending.insert(pending.end(), content.rbegin(), content.rend());
        continue;
      }
      Start start;
      start.url = "quiz://latin/start?slug=" + memberText(node, "anchor");
      start.seed = ++seed;
      for (const JSONValue* exercise : content) {
        data.patterns.insert(memberText(exercise, "pattern"));
        start.patterns.push_back(memberText(exercise, "pattern"));
        start.expressions.push_back(memberText(exercise, "exercise"));
        addQuestion(start.patterns.back(), start.expressions.back(), memberText(node, "description"));
      }
      std::srand(start.seed);
      start.page = handleQuizUrl(start.url);
      const std::string page = start.page.utf8_string();
      const size_t first = page.find("<option value=\"");
      const size_t end = page.find("</radiobox>");
      start.head = page.substr(0, first);
      start.tail = page.substr(end);
      for (size_t at = page.find(" label=\"", first); at < end; at = page.find(" label=\"", at + 1)) {
        const size_t close = page.find("\"", at + 8);
        std::string label = page.substr(at + 8, close - at - 8);
        label = label.substr(0, label.rfind(" ("));
        start.labels.push_back(label);
      }
      starts.push_back(std::move(start));
    }
  }

  void addQuestion(const std::string& pattern, const std::string& expression,
                   const std::string& quiz_name) {
    std::srand(7);
    std::list<std::string> array = makeQuestionArray(kLanguage, pattern, expression);
    if (array.size() < 2) return;
    Question question;
    question.pattern = pattern;
    question.formId = array.front();
    array.pop_front();
    for (const std::string& piece : array) question.array += (question.array.empty() ? "" : " ") + piece;
    const std::string full = question.formId + " " + question.array;
    question.url = "quiz://latin/question?right_answers=0&no_of_answers=0&quiz_kind=multiplechoice&quiz_name=" +
                   percentEncode(quiz_name) + "&question_array=" + percentEncode(full);
    std::srand(11);
    question.page = handleQuizUrl(question.url);
    const std::string page = question.page.utf8_string();
    question.prefix = page.substr(0, page.find("<table border=\"0\" width=\"100%\">"));
    question.hidden = "  <input type=\"hidden\" name=\"right_answers\" value=\"0\"/>"
                      "  <input type=\"hidden\" name=\"no_of_answers\" value=\"0\"/>"
                      "  <input type=\"hidden\" name=\"question_image_number\" value=\"" +
                      question.formId + "\"/>  <input type=\"hidden\" name=\"quiz_name\" value=\"" +
                      escaped(quiz_name) +
                      "\"/>  <input type=\"hidden\" name=\"quiz_kind\" value=\"multiplechoice\"/>";
    // The answer: the last option, often wrong.
    const size_t last = page.rfind("<option value=\"");
    Answer answer;
    answer.formId = question.formId;
    answer.choice = page.substr(last + 15, page.find('"', last + 15) - last - 15);
    answer.array = question.array;
    answer.quizName = quiz_name;
    answer.url = "quiz://latin/answer?right_answers=0&no_of_answers=0&quiz_kind=multiplechoice&quiz_name=" +
                 percentEncode(quiz_name) + "&question_image_number=" + question.formId +
                 "&choice=" + percentEncode(answer.choice) + "&question_array=" + percentEncode(question.array);
    answer.page = handleQuizUrl(answer.url);
    const std::string answer_page = answer.page.utf8_string();
    answer.prefix = answer_page.substr(0, answer_page.find("<table border=\"0\" width=\"100%\">"));
    answers.push_back(std::move(answer));
    questions.push_back(std::move(question));
  }

  wxInitializer m_toolkit;
  std::unique_ptr<IFXEnv> m_env;
};

// ---- Floors -------------------------------------------------------------------------

wxString floorQuestion(const PlainData& data, const Question& question) {
  const std::vector<std::string> alternatives = alternativesOf(question.pattern);
  std::vector<std::unique_ptr<wxRegEx>> expressions;
  for (const std::string& alternative : alternatives) expressions.push_back(compiled(":" + alternative));
  std::string filter_text;
  for (const std::string& alternative : alternatives) filter_text += (filter_text.empty() ? ":" : ":|:") + alternative;
  const std::unique_ptr<wxRegEx> filter = compiled(filter_text + ":");

  const PlainForm& asked = data.forms[static_cast<size_t>(data.formById.at(question.formId))];
  if (!runIsSound(data, question.pattern, asked)) return wxString();
  std::vector<std::string> right;
  for (int tag : data.tagListTags[static_cast<size_t>(asked.tagList)]) {
    const std::string& text = data.tags[static_cast<size_t>(tag)];
    const std::wstring wide = widened(text);
    for (const auto& expression : expressions) {
      if (expression->Matches(wide.c_str(), 0, wide.size())) {
        const std::string code = codeOf(text);
        const std::string normal = ":" + code + text.substr(code.size() + 1);
        if (std::find(right.begin(), right.end(), normal) == right.end()) right.push_back(normal);
        break;
      }
    }
  }
  std::vector<int8_t> passes(data.tagListTexts.size(), -1);
  std::vector<bool> judged(data.tags.size(), false);
  std::vector<std::string> wrong;
  std::vector<std::string> taken;
  for (const PlainForm& form : data.forms) {
    int8_t& pass = passes[static_cast<size_t>(form.tagList)];
    if (pass < 0) {
      const std::wstring& text = data.tagListTexts[static_cast<size_t>(form.tagList)];
      pass = filter->Matches(text.c_str(), 0, text.size()) ? 1 : 0;
    }
    if (pass == 0) continue;
    for (int tag : data.tagListTags[static_cast<size_t>(form.tagList)]) {
      if (judged[static_cast<size_t>(tag)]) continue;
      judged[static_cast<size_t>(tag)] = true;
      const std::string& text = data.tags[static_cast<size_t>(tag)];
      const std::wstring wide = widened(text);
      size_t weight = 0;
      for (const auto& expression : expressions) {
        weight += expression->Matches(wide.c_str(), wxRE_NOTBOL | wxRE_NOTEOL, wide.size()) ? 1 : 0;
      }
      const std::string code = codeOf(text);
      const std::string normal = ":" + code + text.substr(code.size() + 1);
      if (weight == 0 || std::find(taken.begin(), taken.end(), normal) != taken.end() ||
          std::find(right.begin(), right.end(), normal) != right.end()) {
        continue;
      }
      wrong.insert(wrong.end(), weight, normal);
      taken.push_back(normal);
    }
  }
  shuffled(wrong);
  std::vector<std::string> options(right.begin(), right.begin() + static_cast<long>(std::min<size_t>(right.size(), 4)));
  for (const std::string& tag : wrong) {
    if (options.size() >= 4) break;
    if (std::find(options.begin(), options.end(), tag) == options.end()) options.push_back(tag);
  }
  shuffled(options);

  std::string page = question.prefix;
  page += "<table border=\"0\" width=\"100%\"><tr><td valign=\"top\"><div margin_left=\"20px\">"
          "<h1 margin_top=\"10px\"><font size=\"+8\" color=\"#24356a\">Question</font></h1>"
          "<p margin_top=\"10px\"><font size=\"+5\">What is this form?</font></p><br/>"
          "<p margin_top=\"10px\"><img src=\"imgfs:latin/" + question.formId + "\"/></p>"
          "<form method=\"GET\" action=\"quiz://latin/answer\">\n" + question.hidden +
          "  <input type=\"hidden\" name=\"question_array\" value=\"" + escaped(question.array) + "\"/>"
          "  <table border=\"0\">\n    <tr>\n<td valign=\"top\">\n<radiobox name=\"choice\">\n";
  for (size_t i = 0; i < options.size(); ++i) {
    page += "  <option value=\"" + escaped(options[i]) + "\" label=\"" + escaped(describe(data, options[i])) +
            (i == 0 ? "\" selected=\"true\"/>" : "\"/>");
  }
  page += "</radiobox>\n</td>\n    </tr>\n  </table><p><input type=\"submit\" value=\"Check answer\"/>\n</p></form>"
          "</div></td></tr></table></div></body></html>";
  return wxString::FromUTF8(page);
}

wxString floorStart(const PlainData& data, const Start& start) {
  std::string page = start.head;
  for (size_t e = 0; e < start.patterns.size(); ++e) {
    const std::unique_ptr<wxRegEx> tag_expression = compiled("^" + start.patterns[e] + "$");
    const std::unique_ptr<wxRegEx> name_expression = compiled("^" + start.expressions[e] + "$");
    std::vector<int8_t> names(data.quizNames.size(), -1);
    std::vector<int8_t> tags(data.bareTags.size(), -1);
    std::vector<std::string> padded;
    for (size_t f = 0; f < data.forms.size(); ++f) {
      int8_t& name = names[static_cast<size_t>(data.quizNameOf[f])];
      if (name < 0) {
        const std::wstring& text = data.quizNames[static_cast<size_t>(data.quizNameOf[f])];
        name = name_expression->Matches(text.c_str(), 0, text.size()) ? 1 : 0;
      }
      if (name == 0) continue;
      for (int tag : data.tagListTags[static_cast<size_t>(data.forms[f].tagList)]) {
        int8_t& fits = tags[static_cast<size_t>(tag)];
        if (fits < 0) {
          const std::wstring& text = data.bareTags[static_cast<size_t>(tag)];
          fits = tag_expression->Matches(text.c_str(), 0, text.size()) ? 1 : 0;
        }
        if (fits == 1) {
          padded.insert(padded.end(), 2, std::string());
          padded.push_back(data.forms[f].id);
          padded.insert(padded.end(), 3, std::string());
          break;
        }
      }
    }
    shuffled(padded);
    std::string array;
    size_t count = 0;
    for (const std::string& id : padded) {
      if (id.empty()) continue;
      array += id + " ";
      ++count;
    }
    page += "<option value=\"" + escaped(array + start.patterns[e]) + "\" label=\"" + start.labels[e] + " (" +
            std::to_string(count) + ")\"" + (e == 0 ? " selected=\"true\"/>" : "/>");
  }
  page += start.tail;
  return wxString::FromUTF8(page);
}

wxString floorAnswer(const PlainData& data, const Answer& answer) {
  const PlainForm& form = data.forms[static_cast<size_t>(data.formById.at(answer.formId))];
  const std::vector<int>& tags = data.tagListTags[static_cast<size_t>(form.tagList)];
  if (answer.array.find(form.id + " ") == 0 || answer.array.find(" " + form.id + " ") != std::string::npos ||
      !runIsSound(data, answer.array.substr(answer.array.rfind(' ') + 1), form)) {
    return wxString();
  }
  const std::unique_ptr<wxRegEx> expression = compiled(answer.choice);
  bool correct = false;
  for (int tag : tags) {
    const std::wstring wide = widened(data.tags[static_cast<size_t>(tag)]);
    if (expression->Matches(wide.c_str(), wxRE_NOTBOL | wxRE_NOTEOL, wide.size())) {
      correct = true;
      break;
    }
  }
  const bool last = answer.array.find(' ') == std::string::npos;
  std::string page = answer.prefix;
  page += "<table border=\"0\" width=\"100%\"><tr><td valign=\"top\"><div margin_left=\"20px\">"
          "<h1 margin_top=\"10px\"><font size=\"+8\" color=\"#24356a\">Answer</font></h1>\n\n"
          "<table width=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr>"
          "<td width=\"50%\" align=\"left\" valign=\"top\" border_right=\"1px solid #24356a\">";
  page += correct ? "<p margin_top=\"10px\"><b><font size=\"+5\" color=\"#40a033\">Answer is correct</font></b></p>\n\n"
                  : "<p margin_top=\"10px\"><b><font size=\"+5\" color=\"#a04033\">Answer is not correct</font></b></p>\n\n";
  page += "<p margin_top=\"10px\"><img src=\"imgfs:latin/" + form.id + "\"/></p></td>"
          "<td width=\"50%\" align=\"right\" valign=\"top\"><p margin_top=\"0\" margin_left=\"20px\">"
          "Lexical form: <img src=\"imgfs:latin/" + escaped(form.lemma) + "\" descent=\"23\"/>";
  const std::string& gloss = data.gloss.at(form.lemma);
  if (!gloss.empty()) page += "<br/>meaning '" + escaped(gloss) + "'";
  page += "</p></td></tr></table><form method=\"GET\" action=\"quiz://latin" +
          std::string(last ? "/evaluate\">" : "/question\">");
  page += "<input type=\"hidden\" name=\"right_answers\" value=\"" + std::string(correct ? "1" : "0") + "\"/>\n"
          "<input type=\"hidden\" name=\"no_of_answers\" value=\"1\"/>\n"
          "<input type=\"hidden\" name=\"question_image_number\" value=\"" + form.id + "\"/>\n"
          "<input type=\"hidden\" name=\"quiz_name\" value=\"" + escaped(answer.quizName) + "\"/>\n"
          "<input type=\"hidden\" name=\"quiz_kind\" value=\"multiplechoice\"/>\n"
          "<input type=\"hidden\" name=\"question_array\" value=\"" + escaped(answer.array) + "\"/>\n";
  page += std::string("<p></p><table border=\"0\" cellpadding=\"20\" width=\"100%\" cellspacing=\"0\">\n"
                      "<tr><th width=\"50%\" bgcolor=\"") + (correct ? "#40a033" : "#a04033") +
          "\" border_right=\"1px solid #ffffff\"><font color=\"#ffffff\">Your answer</font>"
          "</th><th bgcolor=\"#40a033\"><font color=\"#ffffff\">Correct answers</font></th></tr>"
          "<tr><td valign=\"top\" border_right=\"1px solid #24356a\" border_bottom=\"1px solid "
          "#24356a\"><p>You answered:</p>\n\n<ul>\n  <li>" + escaped(describe(data, answer.choice)) +
          "</li>\n</ul>\n\n";
  if (!correct) {
    std::vector<const PlainForm*> fitting;
    for (int other : data.formsOfLemma.at(form.lemma)) {
      const PlainForm& candidate = data.forms[static_cast<size_t>(other)];
      const std::wstring& text = data.tagListTexts[static_cast<size_t>(candidate.tagList)];
      if (expression->Matches(text.c_str(), 0, text.size())) fitting.push_back(&candidate);
    }
    if (!fitting.empty()) {
      page += fitting.size() == 1 ? "<p>Your answer corresponds to the following form:</p>\n"
                                  : "<p>Your answer corresponds to one of the following forms:</p>\n";
      page += "<table border=\"0\">\n";
      for (const PlainForm* each : fitting) {
        page += "<tr><td><img src=\"imgfs:latin/" + escaped(each->id) +
                "/small\" descent=\"8\"/></td><td> of the lemma </td><td><img src=\"imgfs:latin/" +
                escaped(each->lemma) + "/small\" descent=\"8\"/></td></tr>\n";
      }
      page += "</table>\n";
    }
  }
  page += "</td><td valign=\"top\" border_bottom=\"1px solid #24356a\">";
  if (correct && tags.size() == 1) {
    page += "<p>No other answers would have been correct as well.</p>";
  } else {
    page += "<p>All correct answers:</p>\n\n<ul>\n";
    for (int tag : tags) page += "  <li>" + escaped(describe(data, data.tags[static_cast<size_t>(tag)])) + "</li>\n";
    page += "</ul>\n";
  }
  page += "</td></tr></table>";
  page += !last ? "<p><input type=\"submit\" value=\"Next question\"/></p>\n"
                : "<p><input type=\"submit\" value=\"On to evaluation\"/></p>\n";
  page += "</form></div></td></tr></table></div></body></html>";
  return wxString::FromUTF8(page);
}

// ---- Timing -------------------------------------------------------------------------

double timed(const std::function<size_t()>& work, size_t& sink) {
  const double start = cpuSeconds();
  sink += work();
  return cpuSeconds() - start;
}

void compare(benchmark::State& state, const std::function<size_t()>& page,
             const std::function<size_t()>& floor) {
  double page_time = 0;
  double floor_time = 0;
  std::vector<double> ratios;
  size_t sink = 0;
  bool page_first = true;
  for (auto _ : state) {
    double page_run = 0;
    double floor_run = 0;
    if (page_first) {
      page_run = timed(page, sink);
      floor_run = timed(floor, sink);
    } else {
      floor_run = timed(floor, sink);
      page_run = timed(page, sink);
    }
    page_first = !page_first;
    page_time += page_run;
    floor_time += floor_run;
    ratios.push_back(page_run / floor_run);
  }
  benchmark::DoNotOptimize(sink);
  std::sort(ratios.begin(), ratios.end());
  const double runs = static_cast<double>(state.iterations());
  state.counters["page_ms"] = 1e3 * page_time / runs;
  state.counters["floor_ms"] = 1e3 * floor_time / runs;
  state.counters["ratio_median"] = ratios[ratios.size() / 2];
}

struct IndexSetting {
  explicit IndexSetting(bool on) { setImageListIndexEnabled(on); }
  ~IndexSetting() { setImageListIndexEnabled(true); }
};

void BM_QuestionPage(benchmark::State& state) {
  Latin& latin = Latin::get();
  for (const Question& question : latin.questions) {
    std::srand(11);
    if (floorQuestion(latin.data, question) != question.page) {
      state.SkipWithError(("the floor wrote another page for " + question.url).c_str());
      return;
    }
  }
  IndexSetting index(state.range(0) != 0);
  state.SetLabel(std::to_string(latin.questions.size()) + " questions");
  compare(
      state,
      [&] {
        size_t length = 0;
        for (const Question& question : latin.questions) {
          std::srand(11);
          length += handleQuizUrl(question.url).length();
        }
        return length;
      },
      [&] {
        size_t length = 0;
        for (const Question& question : latin.questions) {
          std::srand(11);
          length += floorQuestion(latin.data, question).length();
        }
        return length;
      });
}

void BM_StartPage(benchmark::State& state) {
  Latin& latin = Latin::get();
  for (const Start& start : latin.starts) {
    std::srand(start.seed);
    if (floorStart(latin.data, start) != start.page) {
      state.SkipWithError(("the floor wrote another page for " + start.url).c_str());
      return;
    }
  }
  IndexSetting index(state.range(0) != 0);
  state.SetLabel(std::to_string(latin.starts.size()) + " quizzes");
  compare(
      state,
      [&] {
        size_t length = 0;
        for (const Start& start : latin.starts) {
          std::srand(start.seed);
          length += handleQuizUrl(start.url).length();
        }
        return length;
      },
      [&] {
        size_t length = 0;
        for (const Start& start : latin.starts) {
          std::srand(start.seed);
          length += floorStart(latin.data, start).length();
        }
        return length;
      });
}

void BM_AnswerPage(benchmark::State& state) {
  Latin& latin = Latin::get();
  for (const Answer& answer : latin.answers) {
    if (floorAnswer(latin.data, answer) != answer.page) {
      state.SkipWithError(("the floor wrote another page for " + answer.url).c_str());
      return;
    }
  }
  IndexSetting index(state.range(0) != 0);
  state.SetLabel(std::to_string(latin.answers.size()) + " answers");
  compare(
      state,
      [&] {
        size_t length = 0;
        for (const Answer& answer : latin.answers) length += handleQuizUrl(answer.url).length();
        return length;
      },
      [&] {
        size_t length = 0;
        for (const Answer& answer : latin.answers) length += floorAnswer(latin.data, answer).length();
        return length;
      });
}

// The first opening of a word's location (a word not kept: the forms are taken in
// turn, more of them than the memory file system keeps) against drawing the word.
void BM_FirstImgfsOpen(benchmark::State& state) {
  Latin& latin = Latin::get();
  wxFileSystem fs;
  IFXFSHandler handler;
  size_t next = 0;
  std::vector<std::string> words;
  for (const PlainForm& form : latin.data.forms) words.push_back(getImageText(kLanguage, form.id));
  double open_time = 0;
  double draw_time = 0;
  std::vector<double> ratios;
  size_t sink = 0;
  bool open_first = true;
  for (auto _ : state) {
    const PlainForm& form = latin.data.forms[next];
    const std::string& word = words[next];
    next = (next + 1) % latin.data.forms.size();
    const wxString location = "imgfs:latin/" + wxString::FromUTF8(form.id);
    double opened = 0;
    double drawn = 0;
    for (int turn = 0; turn < 2; ++turn) {
      if ((turn == 0) == open_first) {
        const double start = cpuSeconds();
        std::unique_ptr<wxFSFile> file(handler.OpenFile(fs, location));
        opened = cpuSeconds() - start;
        sink += file ? 1 : 0;
      } else {
        const double start = cpuSeconds();
        latin.renderer->setFont("GentiumPlus", 46.0, "lat");
        std::unique_ptr<IFXBitmap> bitmap = latin.renderer->makeImage(word, kByteOrderRGBA, 6, false);
        drawn = cpuSeconds() - start;
        sink += bitmap ? static_cast<size_t>(bitmap->width()) : 0;
      }
    }
    open_first = !open_first;
    open_time += opened;
    draw_time += drawn;
    ratios.push_back(opened / drawn);
  }
  benchmark::DoNotOptimize(sink);
  std::sort(ratios.begin(), ratios.end());
  const double runs = static_cast<double>(state.iterations());
  state.counters["open_us"] = 1e6 * open_time / runs;
  state.counters["draw_us"] = 1e6 * draw_time / runs;
  state.counters["ratio_median"] = ratios[ratios.size() / 2];
  state.counters["kept"] = static_cast<double>(drawnPictureCount());
}

BENCHMARK(BM_QuestionPage)->ArgName("index")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_StartPage)->ArgName("index")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_AnswerPage)->ArgName("index")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_FirstImgfsOpen)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(1000);

}  // namespace
