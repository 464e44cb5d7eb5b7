// The quiz pages and the first opening of a word picture over the Latin database of
// the build, each beside a floor that does the same work by hand over plain data:
// the forms, their tag lists, the display texts, the tag structure and the quiz
// catalogue read from the content document into vectors and hash maps before
// timing, their texts checked to be UTF-8 there. Each floor is given the page's URL and does every step itself: it splits
// and decodes the URL, checks the run as the pages check it (its counts, a pattern
// of the catalogue, a form that fits it), matches with PCRE2 (the library the quiz
// engine uses, in the same UTF-8 mode) and writes the whole page, its head, score
// bar, hidden fields and labels included. The floors write the same pages byte for
// byte (checked before timing; the engine's pages serve only that check; a floor
// that writes another page fails the run, and --checks-only runs the check alone)
// and draw the same word.
//
//   question page: one multiple-choice question of every exercise of the catalogue
//                  (its first form), against selecting the options (no wrong one
//                  that the spelling shown admits, three right ones at most beside
//                  a wrong one, the distractors of the pattern asked last kept) and
//                  writing the page by hand;
//   start page:    every quiz of the catalogue, against finding the candidate forms
//                  of each exercise, shuffling them and writing the page by hand;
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

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bench_checks.h"
#include "quiz/answer_options.h"
#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "quiz/font_env.h"
#include "quiz/ifx_bitmap.h"
#include "quiz/ifxenv.h"
#include "quiz/ifxfs_handler.h"
#include "quiz/image_list_index.h"
#include "quiz/quiz_catalogue.h"
#include "quiz/quiz_pages.h"
#include "pcre_pattern.h"
#include "quiz/quiz_url.h"
#include "thread_clock.h"

namespace {

const char kLanguage[] = "latin";

// ---- The floors' own data and helpers -------------------------------------------


struct PlainForm {
  std::string id;
  int tagList;  // into PlainData::tagListTexts
  std::string lemma;
  int spelling;  // into PlainData::formsOfSpelling
};

struct PlainExercise {
  std::string pattern, expression, description;  // the description with lemma markup
};

struct PlainQuiz {
  std::string description, heading;  // with lemma markup
  std::vector<PlainExercise> exercises;
};

struct PlainData {
  std::vector<PlainForm> forms;                       // key order
  std::unordered_map<std::string, int> formById;
  std::vector<std::string> tagListTexts;              // distinct
  std::vector<std::vector<int>> tagListTags;          // per list: tag numbers
  std::vector<std::string> tags;                      // distinct colon tags
  std::vector<std::string> bareTags;                  // the same without colons
  std::vector<std::string> normalTags;                // distinct, each with its code first
  std::vector<int> normalOf;                          // per tag: into normalTags
  std::vector<std::string> normalCodes;               // per normal tag: its code
  std::vector<std::vector<int>> formsOfSpelling;      // the forms written alike
  std::vector<std::string> quizNames;                 // distinct
  std::vector<int> quizNameOf;                        // per form
  std::unordered_map<std::string, std::vector<int>> formsOfLemma;
  std::unordered_map<std::string, std::string> strings;
  std::unordered_map<std::string, std::vector<std::string>> sequence;
  std::unordered_map<std::string, size_t> width;
  std::unordered_map<std::string, std::string> gloss;
  std::unordered_set<std::string> patterns;  // of the catalogue
  std::unordered_map<std::string, PlainQuiz> quizBySlug;
  std::unordered_map<std::string, std::string> lemmaIdByText;  // the catalogue's lemma markup
  std::string languageName;
  std::string tagAlphabet;  // the characters of a tag after its code
  // The running score, which no page of the benchmark changes.
  int score = 0, answers = 0, rightAnswers = 0;
  double percentRight = 0;
};

// The URL's query, split at '&' and '=' and percent-decoded; the first of a key wins.
class UrlQuery {
 public:
  explicit UrlQuery(const std::string& url) {
    const size_t question = url.find('?');
    const size_t end = std::min(url.find('#'), url.size());
    if (question == std::string::npos || question > end) return;
    for (size_t at = question + 1; at <= end;) {
      const size_t amp = std::min(url.find('&', at), end);
      const size_t equals = url.find('=', at);
      const size_t key_end = std::min(equals, amp);
      const std::string key = decoded(url, at, key_end);
      const std::string value = key_end < amp ? decoded(url, key_end + 1, amp) : std::string();
      if (find(key) == nullptr) m_pairs.emplace_back(key, value);
      at = amp + 1;
    }
  }

  const std::string& get(const std::string& key) const {
    static const std::string kNone;
    const std::string* value = find(key);
    return value != nullptr ? *value : kNone;
  }

 private:
  const std::string* find(const std::string& key) const {
    for (const auto& pair : m_pairs) {
      if (pair.first == key) return &pair.second;
    }
    return nullptr;
  }

  static int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
  }

  static std::string decoded(const std::string& url, size_t from, size_t to) {
    std::string text;
    text.reserve(to - from);
    for (size_t i = from; i < to; ++i) {
      if (url[i] == '%' && i + 2 < to) {
        text += static_cast<char>(hexValue(url[i + 1]) * 16 + hexValue(url[i + 2]));
        i += 2;
      } else {
        text += url[i];
      }
    }
    return text;
  }

  std::vector<std::pair<std::string, std::string>> m_pairs;
};

std::vector<std::string> splitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

int number(const std::string& text) { return std::atoi(text.c_str()); }

// The part-of-speech rules of Latin: the first prefix found after a colon.
const char* const kLatinCodes[] = {"V", "PP", "PX", "PO", "PR", "PD", "PT", "PI", "A", "D", "N"};

std::string codeOf(const std::string& text) {
  for (const char* code : kLatinCodes) {
    for (size_t at = text.find(':'); at != std::string::npos; at = text.find(':', at + 1)) {
      if (text.compare(at + 1, std::char_traits<char>::length(code), code) == 0) return code;
    }
  }
  throw std::runtime_error("no code");
}

// The length of a tag of the code: the code and its fields.
size_t tagLength(const PlainData& data, const std::string& code) {
  size_t length = code.size();
  for (const std::string& category : data.sequence.at(code)) length += data.width.at(category);
  return length;
}

std::vector<std::string> alternativesOf(const std::string& pattern);

// The checks of a run the pages make: counts in order, a pattern of the catalogue
// whose alternatives are as long as the form's tags, and a form with a tag that one
// alternative fits as a whole.
bool runIsSound(const PlainData& data, int right, int answers, const std::string& pattern,
                const PlainForm& form) {
  if (right < 0 || right > answers || data.patterns.count(pattern) == 0) return false;
  const std::vector<int>& tags = data.tagListTags[static_cast<size_t>(form.tagList)];
  const std::string& list = data.tagListTexts[static_cast<size_t>(form.tagList)];
  const size_t length = tagLength(data, codeOf(list));
  for (const std::string& alternative : alternativesOf(pattern)) {
    if (alternative.size() < length) return false;
  }
  const PcrePattern whole("^(?:" + pattern + ")$");
  for (int tag : tags) {
    if (whole.matchesUtf8(data.bareTags[static_cast<size_t>(tag)])) return true;
  }
  return false;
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

// The expression of a submitted tag: the tag itself, its code first, then at least
// its fields, of the characters of tags ('.' matching any), or empty when it is no
// tag.
std::string answerExpression(const PlainData& data, const std::string& answer) {
  if (answer.size() < 3 || answer.front() != ':' || answer.back() != ':') return "";
  const std::string code = codeOf(answer);
  if (answer.compare(1, code.size(), code) != 0) return "";
  if (answer.size() - 2 < tagLength(data, code)) return "";
  for (size_t i = 1 + code.size(); i + 1 < answer.size(); ++i) {
    if (data.tagAlphabet.find(answer[i]) == std::string::npos) return "";
  }
  return answer;
}

// Text with its lemma markup (<lemmaimg KEY>) as each lemma's small picture, or as
// the lemma's text; the rest escaped.
std::string withLemmas(const PlainData& data, const std::string& text, bool pictures) {
  static const std::string kMarker = "<lemmaimg ";
  std::string out;
  size_t at = 0;
  for (size_t marker = text.find(kMarker); marker != std::string::npos;
       marker = text.find(kMarker, at)) {
    const size_t close = text.find('>', marker + kMarker.size());
    if (close == std::string::npos) break;
    out += escaped(text.substr(at, marker - at));
    const std::string lemma = text.substr(marker + kMarker.size(), close - marker - kMarker.size());
    if (pictures) {
      const auto found = data.lemmaIdByText.find(lemma);
      out += "<img src=\"imgfs:latin/" + (found != data.lemmaIdByText.end() ? found->second : "10000") +
             "/small\" descent=\"8\"/>";
    } else {
      out += escaped(lemma);
    }
    at = close + 1;
  }
  return out + escaped(text.substr(at));
}

std::string sanitizedName(std::string name) {
  for (char& c : name) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (!((byte >= '0' && byte <= '9') || byte >= 'A')) c = '_';
  }
  return name;
}

const char kPageHead[] =
    "<?xml version='1.0' encoding='utf-8' ?><html><body padding=\"0\" font-face=\"Open Sans\">"
    "<div padding=\"10\"><p><font size=\"-5\">&#160;</font></p>";

std::string colourBar(const std::string& label, const std::string& value, bool green) {
  const std::string background = green ? "#40a033" : "#a04033";
  const std::string edge = "<td width=\"10\" bgcolor=\"" + background +
                           "\" cellspacing=\"0\" cellpadding=\"0\"><font color=\"#ffffff\" "
                           "size=\"-2\">&#160;</font></td>";
  return "<td valign=\"top\"><table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
         "align=\"center\"><tr>" + edge + "<td bgcolor=\"" + background +
         "\" cellspacing=\"0\" cellpadding=\"0\"><font color=\"#ffffff\" size=\"-2\">" + label +
         "</font>&#160;<font color=\"#ffffff\" size=\"-2\">" + value + "</font></td>" + edge +
         "</tr></table></td>";
}

// The score bar of a run with no answers yet counted (green but for the score of a
// wrong answer).
std::string scoreTable(const PlainData& data, bool good, int remaining) {
  if (data.answers != 0) throw std::runtime_error("the floor writes the bar of an empty score");
  char correct[96];
  std::snprintf(correct, sizeof correct, "%.1f%%&#160;(%d&#160;of&#160;%d)", data.percentRight,
                data.rightAnswers, data.answers);
  return "<p margin_top=\"0\" padding_bottom=\"10px\" margin_bottom=\"10px\" align=\"right\">"
         "<table border=\"0\" cellspacing=\"5px\" cellpadding=\"10px\" inline=\"true\">"
         "<tr border_left=\"1px solid #24356a\" border_bottom=\"1px solid #24356a\" >" +
         colourBar("Score", std::to_string(data.score), good) + colourBar("Correct", correct, true) +
         colourBar("Remaining", std::to_string(remaining), true) +
         colourBar("Incorrect", std::to_string(data.answers - data.rightAnswers), true) +
         "</tr></table></p>";
}

template <class T>
void shuffled(std::vector<T>& items) {
  for (size_t i = 1; i < items.size(); ++i) {
    const size_t j = static_cast<size_t>(std::rand() % static_cast<int>(i + 1));
    if (j != i) std::swap(items[i], items[j]);
  }
}

std::vector<std::string> alternativesOf(const std::string& pattern) {
  std::vector<std::string> pieces = splitAt(pattern, '|');
  if (pieces.empty()) pieces.push_back(pattern);
  return pieces;
}

std::string joined(const std::vector<std::string>& items, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < to; ++i) text += (i == from ? "" : " ") + items[i];
  return text;
}

// ---- The database, the catalogue and the floors' data, loaded once ---------------

// A page's URL and the page the engine makes of it, for the check.
struct PageUrl {
  std::string url;
  unsigned seed;  // of the shuffles
  wxString page;
};

class Latin {
 public:
  static Latin& get() {
    static Latin latin;
    return latin;
  }
  PlainData data;
  std::vector<PageUrl> questions;
  std::vector<PageUrl> starts;
  std::vector<PageUrl> answers;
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
    std::unordered_map<std::string, int> lists, tags, names, normals, spellings;
    const JSONValue* images = m_env->getImageList(kLanguage)->getObjectValue("images");
    for (const std::string& id : getImageIds(kLanguage)) {
      const std::string list = getFormTags(kLanguage, id);
      const std::string name = getImageListEntry(kLanguage, id, "quiz_name", false);
      // Checked once here, so that the floors match these texts without PCRE2's check.
      if (!PcrePattern::isUtf8(list) || !PcrePattern::isUtf8(name)) {
        throw std::runtime_error("form " + id + " has a text that is not UTF-8");
      }
      auto found = lists.emplace(list, static_cast<int>(data.tagListTexts.size()));
      if (found.second) {
        data.tagListTexts.push_back(list);
        std::vector<int> numbers;
        for (const std::string& bare : splitAt(list.substr(1, list.size() - 2), ':')) {
          auto tag = tags.emplace(bare, static_cast<int>(data.tags.size()));
          if (tag.second) {
            data.tags.push_back(":" + bare + ":");
            data.bareTags.push_back(bare);
            const std::string code = codeOf(data.tags.back());
            const std::string normal = ":" + code + data.tags.back().substr(code.size() + 1);
            auto found_normal = normals.emplace(normal, static_cast<int>(data.normalTags.size()));
            if (found_normal.second) {
              data.normalTags.push_back(normal);
              data.normalCodes.push_back(code);
            }
            data.normalOf.push_back(found_normal.first->second);
            for (char c : bare.substr(codeOf(":" + bare).size())) {
              if (data.tagAlphabet.find(c) == std::string::npos) data.tagAlphabet += c;
            }
          }
          numbers.push_back(tag.first->second);
        }
        data.tagListTags.push_back(numbers);
      }
      auto found_name = names.emplace(name, static_cast<int>(data.quizNames.size()));
      if (found_name.second) data.quizNames.push_back(name);
      data.quizNameOf.push_back(found_name.first->second);
      const std::string lemma = getLemmaIdOfForm(kLanguage, std::stoi(id));
      data.formById[id] = static_cast<int>(data.forms.size());
      data.formsOfLemma[lemma].push_back(static_cast<int>(data.forms.size()));
      // A form without a spelling is written like no other.
      const JSONValue* spelling = images->getObjectValue(id)->getObjectValue("form");
      const int group = spelling == nullptr
                            ? static_cast<int>(data.formsOfSpelling.size())
                            : spellings.emplace(spelling->getString(),
                                                static_cast<int>(data.formsOfSpelling.size()))
                                  .first->second;
      if (static_cast<size_t>(group) == data.formsOfSpelling.size()) data.formsOfSpelling.emplace_back();
      data.formsOfSpelling[static_cast<size_t>(group)].push_back(static_cast<int>(data.forms.size()));
      data.forms.push_back({id, found.first->second, lemma, group});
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
    data.languageName = getLanguageDisplayName(kLanguage).utf8_string();
    const ScoreKeeper& board = getScoreKeeper();
    data.score = board.GetScore();
    data.answers = board.GetNoOfAnswers();
    data.rightAnswers = board.GetNoOfRightAnswers();
    data.percentRight = board.GetPercentRight();
  }

  // The lemmas named by markup in text, looked up once.
  void readLemmaMarkup(const std::string& text) {
    static const std::string kMarker = "<lemmaimg ";
    for (size_t at = text.find(kMarker); at != std::string::npos; at = text.find(kMarker, at + 1)) {
      const size_t close = text.find('>', at);
      if (close == std::string::npos) break;
      const std::string lemma = text.substr(at + kMarker.size(), close - at - kMarker.size());
      const std::string id = findLemmaIdByText(kLanguage, lemma);
      if (!id.empty()) data.lemmaIdByText.emplace(lemma, id);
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
      PlainQuiz quiz;
      quiz.description = memberText(node, "description");
      quiz.heading = memberText(node, "accumulated_description");
      readLemmaMarkup(quiz.heading);
      for (const JSONValue* exercise : content) {
        quiz.exercises.push_back({memberText(exercise, "pattern"), memberText(exercise, "exercise"),
                                  memberText(exercise, "description")});
        readLemmaMarkup(quiz.exercises.back().description);
        data.patterns.insert(quiz.exercises.back().pattern);
        addQuestion(quiz.exercises.back(), quiz.description);
      }
      const std::string slug = memberText(node, "anchor");
      data.quizBySlug.emplace(slug, std::move(quiz));
      PageUrl start{"quiz://latin/start?slug=" + slug, ++seed, wxString()};
      std::srand(start.seed);
      start.page = handleQuizUrl(start.url);
      starts.push_back(std::move(start));
    }
  }

  // The question of an exercise's run as its start page makes it, and a wrong answer
  // to it as a learner would submit it.
  void addQuestion(const PlainExercise& exercise, const std::string& quiz_name) {
    std::srand(7);
    std::vector<std::string> array = makeQuestionArray(kLanguage, exercise.pattern, exercise.expression);
    if (array.size() < 2) return;
    std::string full;
    for (const std::string& piece : array) full += (full.empty() ? "" : " ") + piece;
    PageUrl question{"quiz://latin/question?right_answers=0&no_of_answers=0&quiz_kind=multiplechoice&quiz_name=" +
                         percentEncode(quiz_name) + "&question_array=" + percentEncode(full),
                     11, wxString()};
    std::srand(question.seed);
    question.page = handleQuizUrl(question.url);
    // The answer: the last option, often wrong.
    const std::string page = question.page.utf8_string();
    const size_t last = page.rfind("<option value=\"");
    const std::string choice = page.substr(last + 15, page.find('"', last + 15) - last - 15);
    const std::string rest = full.substr(full.find(' ') + 1);
    PageUrl answer{"quiz://latin/answer?right_answers=0&no_of_answers=0&quiz_kind=multiplechoice&quiz_name=" +
                       percentEncode(quiz_name) + "&question_image_number=" + array.front() +
                       "&choice=" + percentEncode(choice) + "&question_array=" + percentEncode(rest),
                   0, wxString()};
    answer.page = handleQuizUrl(answer.url);
    answers.push_back(std::move(answer));
    questions.push_back(std::move(question));
  }

  wxInitializer m_toolkit;
  std::unique_ptr<IFXEnv> m_env;
};

// ---- Floors -------------------------------------------------------------------------

// The distractors of a pattern: the tags of the forms whose tag list one alternative
// fits as a whole, those tags that an alternative fits anywhere, by normal form, in
// the order first met, each with the number of alternatives that fit it.
struct PatternDistractors {
  std::string pattern;
  std::vector<int> normals;  // into PlainData::normalTags
  std::vector<size_t> weights;
  std::vector<int> place;  // per normal tag: into normals, or -1
};

// The distractors of the pattern asked last are kept: a run asks one pattern.
const PatternDistractors& patternDistractors(const PlainData& data, const std::string& pattern,
                                             const std::vector<std::string>& alternatives,
                                             const std::vector<std::unique_ptr<PcrePattern>>& expressions) {
  static PatternDistractors kept;
  if (!kept.place.empty() && kept.pattern == pattern) return kept;
  kept.pattern = pattern;
  kept.normals.clear();
  kept.weights.clear();
  kept.place.assign(data.normalTags.size(), -1);
  std::string filter_text;
  for (const std::string& alternative : alternatives) filter_text += (filter_text.empty() ? ":" : ":|:") + alternative;
  const PcrePattern filter(filter_text + ":");
  std::vector<int8_t> passes(data.tagListTexts.size(), -1);
  std::vector<bool> judged(data.tags.size(), false);
  for (const PlainForm& form : data.forms) {
    int8_t& pass = passes[static_cast<size_t>(form.tagList)];
    if (pass < 0) pass = filter.matchesUtf8(data.tagListTexts[static_cast<size_t>(form.tagList)]) ? 1 : 0;
    if (pass == 0) continue;
    for (int tag : data.tagListTags[static_cast<size_t>(form.tagList)]) {
      if (judged[static_cast<size_t>(tag)]) continue;
      judged[static_cast<size_t>(tag)] = true;
      const int normal = data.normalOf[static_cast<size_t>(tag)];
      if (kept.place[static_cast<size_t>(normal)] >= 0) continue;
      const std::string& text = data.tags[static_cast<size_t>(tag)];
      size_t weight = 0;
      for (const auto& expression : expressions) weight += expression->matchesUtf8(text, PcrePattern::kNotLineEnds) ? 1 : 0;
      if (weight == 0) continue;
      kept.place[static_cast<size_t>(normal)] = static_cast<int>(kept.normals.size());
      kept.normals.push_back(normal);
      kept.weights.push_back(weight);
    }
  }
  return kept;
}

// The analyses of what the question shows: the normal tags of the asked form and of
// every form written alike, each once.
std::vector<int> spellingAnalyses(const PlainData& data, const PlainForm& asked) {
  std::vector<int> normals;
  for (int form : data.formsOfSpelling[static_cast<size_t>(asked.spelling)]) {
    for (int tag : data.tagListTags[static_cast<size_t>(data.forms[static_cast<size_t>(form)].tagList)]) {
      const int normal = data.normalOf[static_cast<size_t>(tag)];
      if (std::find(normals.begin(), normals.end(), normal) == normals.end()) normals.push_back(normal);
    }
  }
  return normals;
}

// Whether the normal tag says nothing that one of the analyses does not: the same
// code and length, each field blank or that analysis's, the same after the fields.
bool admits(const PlainData& data, const std::vector<int>& analyses, int normal) {
  const std::string& tag = data.normalTags[static_cast<size_t>(normal)];
  const std::string& code = data.normalCodes[static_cast<size_t>(normal)];
  const std::vector<std::string>& categories = data.sequence.at(code);
  for (int other : analyses) {
    const std::string& analysis = data.normalTags[static_cast<size_t>(other)];
    if (data.normalCodes[static_cast<size_t>(other)] != code || analysis.size() != tag.size()) continue;
    size_t at = 1 + code.size();
    bool fits = true;
    for (const std::string& category : categories) {
      const size_t w = data.width.at(category);
      if (at + w > tag.size()) break;
      fits = fits && (tag.compare(at, w, std::string(w, '-')) == 0 || tag.compare(at, w, analysis, at, w) == 0);
      at += w;
    }
    if (fits && tag.compare(at, std::string::npos, analysis, at, std::string::npos) == 0) return true;
  }
  return false;
}

wxString floorQuestion(const PlainData& data, const std::string& url) {
  const UrlQuery query(url);
  const int right = number(query.get("right_answers"));
  const int answers = number(query.get("no_of_answers"));
  const std::vector<std::string> questions = splitAt(query.get("question_array"), ' ');
  if (questions.size() < 2) return wxString();
  const std::string& pattern = questions.back();
  const auto asked_at = data.formById.find(questions.front());
  if (asked_at == data.formById.end()) return wxString();
  const PlainForm& asked = data.forms[static_cast<size_t>(asked_at->second)];
  if (!runIsSound(data, right, answers, pattern, asked)) return wxString();

  const std::vector<std::string> alternatives = alternativesOf(pattern);
  std::vector<std::unique_ptr<PcrePattern>> expressions;
  for (const std::string& alternative : alternatives) {
    expressions.push_back(std::make_unique<PcrePattern>(":" + alternative));
  }

  // The right options: the asked form's tags that an alternative fits, by their
  // normal form, each once.
  std::vector<int> right_tags;
  for (int tag : data.tagListTags[static_cast<size_t>(asked.tagList)]) {
    for (const auto& expression : expressions) {
      if (expression->matchesUtf8(data.tags[static_cast<size_t>(tag)])) {
        const int normal = data.normalOf[static_cast<size_t>(tag)];
        if (std::find(right_tags.begin(), right_tags.end(), normal) == right_tags.end()) {
          right_tags.push_back(normal);
        }
        break;
      }
    }
  }

  // The wrong ones: the pattern's distractors that are not right, each as often as
  // the alternatives it fits, shuffled.
  const PatternDistractors& distractors = patternDistractors(data, pattern, alternatives, expressions);
  std::vector<bool> is_right(distractors.normals.size(), false);
  for (int normal : right_tags) {
    const int at = distractors.place[static_cast<size_t>(normal)];
    if (at >= 0) is_right[static_cast<size_t>(at)] = true;
  }
  std::vector<int> wrong;  // places in distractors
  for (size_t i = 0; i < distractors.normals.size(); ++i) {
    if (!is_right[i]) wrong.insert(wrong.end(), distractors.weights[i], static_cast<int>(i));
  }
  shuffled(wrong);

  // A wrong one that the spelling shown admits is passed over, judged when first met.
  const std::vector<int> shown = spellingAnalyses(data, asked);
  std::vector<int8_t> admitted(distractors.normals.size(), -1);
  const auto is_true = [&](int i) {
    int8_t& known = admitted[static_cast<size_t>(i)];
    if (known < 0) known = admits(data, shown, distractors.normals[static_cast<size_t>(i)]) ? 1 : 0;
    return known == 1;
  };
  bool any_wrong = false;
  for (int i : wrong) {
    if (!is_true(i)) {
      any_wrong = true;
      break;
    }
  }
  // Three right ones at most where a wrong one can stand beside them.
  const size_t right_places = any_wrong ? 3 : 4;
  std::vector<int> options(right_tags.begin(),
                           right_tags.begin() + static_cast<std::ptrdiff_t>(std::min(right_tags.size(), right_places)));
  std::vector<bool> taken(distractors.normals.size(), false);
  for (int i : wrong) {
    if (options.size() >= 4) break;
    if (taken[static_cast<size_t>(i)] || is_true(i)) continue;
    taken[static_cast<size_t>(i)] = true;
    options.push_back(distractors.normals[static_cast<size_t>(i)]);
  }
  shuffled(options);

  const auto hidden = [](const char* key, const std::string& value) {
    return std::string("  <input type=\"hidden\" name=\"") + key + "\" value=\"" + escaped(value) + "\"/>";
  };
  std::string page = kPageHead + scoreTable(data, true, static_cast<int>(questions.size()) - 2);
  page += "<table border=\"0\" width=\"100%\"><tr><td valign=\"top\"><div margin_left=\"20px\">"
          "<h1 margin_top=\"10px\"><font size=\"+8\" color=\"#24356a\">Question</font></h1>"
          "<p margin_top=\"10px\"><font size=\"+5\">What is this form?</font></p><br/>"
          "<p margin_top=\"10px\"><img src=\"imgfs:latin/" + asked.id + "\"/></p>"
          "<form method=\"GET\" action=\"quiz://latin/answer\">\n" +
          hidden("right_answers", std::to_string(right)) + hidden("no_of_answers", std::to_string(answers)) +
          hidden("question_image_number", asked.id) + hidden("quiz_name", query.get("quiz_name")) +
          hidden("quiz_kind", query.get("quiz_kind")) +
          hidden("question_array", joined(questions, 1, questions.size())) +
          "  <table border=\"0\">\n    <tr>\n<td valign=\"top\">\n<radiobox name=\"choice\">\n";
  for (size_t i = 0; i < options.size(); ++i) {
    const std::string& tag = data.normalTags[static_cast<size_t>(options[i])];
    page += "  <option value=\"" + escaped(tag) + "\" label=\"" + escaped(describe(data, tag)) +
            (i == 0 ? "\" selected=\"true\"/>" : "\"/>");
  }
  page += "</radiobox>\n</td>\n    </tr>\n  </table><p><input type=\"submit\" value=\"Check answer\"/>\n</p></form>"
          "</div></td></tr></table></div></body></html>";
  return wxString::FromUTF8(page);
}

const char kStartTail[] =
    "</radiobox>     </td>\n\n     <td valign=\"top\" margin_left=\"40px\">\n     Choose quiz kind:<br/>\n"
    "     <radiobox name=\"quiz_kind\">\n"
    "        <option value=\"multiplechoice\" selected=\"true\" label=\"Multiple choice (single answer)\"/>\n"
    "        <option value=\"fullparse\" label=\"Full parsing\"/>\n"
    "     </radiobox><br/><br/><hr width=\"80%\" size=\"1\" noshade=\"true\" /><br/><br/>\n"
    "     Maximum number of questions:<br/>\n     <select name=\"question_limit\" size=\"1\">\n\n"
    "         <option value=\"all\" selected=\"true\" label=\"All\"/>\n";
const char* const kFirstLimits[] = {"10", "15", "20", "25", "30"};
const char* const kMoreLimits[] = {"40", "50", "75", "100", "150", "200", "300", "400", "500"};

wxString floorStart(const PlainData& data, const std::string& url) {
  const UrlQuery query(url);
  const auto found = data.quizBySlug.find(query.get("slug"));
  if (found == data.quizBySlug.end()) return wxString();
  const PlainQuiz& quiz = found->second;
  std::string page = kPageHead;
  page += "\n<div margin_left=\"20px\"><h1><font size=\"+8\" color=\"#24356a\">Choose " + data.languageName +
          " quiz</font></h1>\n<h2 margin_bottom=\"30px\">" + withLemmas(data, quiz.heading, true) +
          "</h2><form method=\"GET\" action=\"quiz://latin/question\">"
          "     <input type=\"hidden\" name=\"right_answers\" value=\"0\"/>\n"
          "     <input type=\"hidden\" name=\"no_of_answers\" value=\"0\"/>\n"
          "     <input type=\"hidden\" name=\"quiz_name\" value=\"" +
          escaped(sanitizedName(quiz.description)) +
          "\"/>\n     <table width=\"780\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n"
          "     <tr>\n     <td valign=\"top\">\nChoose forms to quiz:<br/>\n<radiobox name=\"question_array\">\n";
  for (size_t e = 0; e < quiz.exercises.size(); ++e) {
    const PlainExercise& exercise = quiz.exercises[e];
    const PcrePattern tag_expression("^(?:" + exercise.pattern + ")$");
    const PcrePattern name_expression("^(?:" + exercise.expression + ")$");
    std::vector<int8_t> names(data.quizNames.size(), -1);
    std::vector<int8_t> tags(data.bareTags.size(), -1);
    // Each form among five placeholders (-1), shuffled as the run's forms are.
    std::vector<int> padded;
    for (size_t f = 0; f < data.forms.size(); ++f) {
      int8_t& name = names[static_cast<size_t>(data.quizNameOf[f])];
      if (name < 0) name = name_expression.matchesUtf8(data.quizNames[static_cast<size_t>(data.quizNameOf[f])]) ? 1 : 0;
      if (name == 0) continue;
      for (int tag : data.tagListTags[static_cast<size_t>(data.forms[f].tagList)]) {
        int8_t& fits = tags[static_cast<size_t>(tag)];
        if (fits < 0) fits = tag_expression.matchesUtf8(data.bareTags[static_cast<size_t>(tag)]) ? 1 : 0;
        if (fits == 1) {
          padded.insert(padded.end(), 2, -1);
          padded.push_back(static_cast<int>(f));
          padded.insert(padded.end(), 3, -1);
          break;
        }
      }
    }
    shuffled(padded);
    std::string array;
    size_t count = 0;
    for (int form : padded) {
      if (form < 0) continue;
      array += data.forms[static_cast<size_t>(form)].id;
      array += ' ';
      ++count;
    }
    page += "<option value=\"" + escaped(array + exercise.pattern) + "\" label=\"" +
            withLemmas(data, exercise.description, false) + " (" + std::to_string(count) + ")\"" +
            (e == 0 ? " selected=\"true\"/>" : "/>");
  }
  page += kStartTail;
  for (const char* limit : kFirstLimits) {
    page += std::string("         <option value=\"") + limit + "\" label=\"Up to " + limit + "\"/>\n";
  }
  page += "\n";
  for (const char* limit : kMoreLimits) {
    page += std::string("         <option value=\"") + limit + "\" label=\"Up to " + limit + "\"/>\n";
  }
  page += "     </select>\n     </td>\n     </tr>\n\n     </table>\n"
          "<p>     <input type=\"submit\" value=\"Start the quiz\"/></p>\n     </form>\n</div></div></body></html>";
  return wxString::FromUTF8(page);
}

wxString floorAnswer(const PlainData& data, const std::string& url) {
  const UrlQuery query(url);
  const int right = number(query.get("right_answers"));
  const int received = number(query.get("no_of_answers"));
  const std::string& array = query.get("question_array");
  const auto found = data.formById.find(query.get("question_image_number"));
  if (found == data.formById.end()) return wxString();
  const PlainForm& form = data.forms[static_cast<size_t>(found->second)];
  const std::vector<std::string> questions = splitAt(array, ' ');
  if (questions.empty() || std::find(questions.begin(), questions.end() - 1, form.id) != questions.end() - 1 ||
      !runIsSound(data, right, received, questions.back(), form)) {
    return wxString();
  }
  const std::vector<int>& tags = data.tagListTags[static_cast<size_t>(form.tagList)];
  const std::string& choice = query.get("choice");
  const std::string expression_text = answerExpression(data, choice);
  if (expression_text.empty()) return wxString();
  const PcrePattern expression(expression_text);
  bool correct = false;
  for (int tag : tags) {
    if (expression.matchesUtf8(data.tags[static_cast<size_t>(tag)], PcrePattern::kNotLineEnds)) {
      correct = true;
      break;
    }
  }
  const bool last = questions.size() == 1;
  std::string page = kPageHead + scoreTable(data, correct, static_cast<int>(questions.size()) - 1);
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
  const auto hidden = [](const char* key, const std::string& value) {
    return std::string("<input type=\"hidden\" name=\"") + key + "\" value=\"" + escaped(value) + "\"/>\n";
  };
  page += hidden("right_answers", std::to_string(right + (correct ? 1 : 0))) +
          hidden("no_of_answers", std::to_string(received + 1)) + hidden("question_image_number", form.id) +
          hidden("quiz_name", query.get("quiz_name")) + hidden("quiz_kind", query.get("quiz_kind")) +
          hidden("question_array", array);
  page += std::string("<p></p><table border=\"0\" cellpadding=\"20\" width=\"100%\" cellspacing=\"0\">\n"
                      "<tr><th width=\"50%\" bgcolor=\"") + (correct ? "#40a033" : "#a04033") +
          "\" border_right=\"1px solid #ffffff\"><font color=\"#ffffff\">Your answer</font>"
          "</th><th bgcolor=\"#40a033\"><font color=\"#ffffff\">Correct answers</font></th></tr>"
          "<tr><td valign=\"top\" border_right=\"1px solid #24356a\" border_bottom=\"1px solid "
          "#24356a\"><p>You answered:</p>\n\n<ul>\n  <li>" + escaped(describe(data, choice)) +
          "</li>\n</ul>\n\n";
  if (!correct) {
    std::vector<const PlainForm*> fitting;
    for (int other : data.formsOfLemma.at(form.lemma)) {
      const PlainForm& candidate = data.forms[static_cast<size_t>(other)];
      if (expression.matchesUtf8(data.tagListTexts[static_cast<size_t>(candidate.tagList)])) fitting.push_back(&candidate);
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

typedef wxString (*Floor)(const PlainData&, const std::string&);

// The engine's pages of urls against the floor's, after a check that the floor
// writes the same bytes.
void comparePages(benchmark::State& state, const std::vector<PageUrl>& urls, Floor floor,
                  const char* what) {
  Latin& latin = Latin::get();
  for (const PageUrl& url : urls) {
    std::srand(url.seed);
    if (floor(latin.data, url.url) != url.page) {
      failBenchmark(state, "the floor wrote another page for " + url.url);
      return;
    }
  }
  if (checksOnly(state)) return;
  IndexSetting index(state.range(0) != 0);
  state.SetLabel(std::to_string(urls.size()) + " " + what);
  compare(
      state,
      [&] {
        size_t length = 0;
        for (const PageUrl& url : urls) {
          std::srand(url.seed);
          length += handleQuizUrl(url.url).length();
        }
        return length;
      },
      [&] {
        size_t length = 0;
        for (const PageUrl& url : urls) {
          std::srand(url.seed);
          length += floor(latin.data, url.url).length();
        }
        return length;
      });
}

void BM_QuestionPage(benchmark::State& state) {
  comparePages(state, Latin::get().questions, floorQuestion, "questions");
}

void BM_StartPage(benchmark::State& state) {
  comparePages(state, Latin::get().starts, floorStart, "quizzes");
}

void BM_AnswerPage(benchmark::State& state) {
  comparePages(state, Latin::get().answers, floorAnswer, "answers");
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
