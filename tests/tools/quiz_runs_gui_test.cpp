// Whole quiz runs through quiz URLs alone, on the Latin database of the build, as
// the program takes them: each page is built from its URL, checked by expat and
// shown by the HTML engine's window, and the run goes on by submitting the form the
// engine read from that page (start option -> question -> answer -> ... ->
// evaluation), the way the page window turns a submission into a URL.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "quiz/answer_options.h"
#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "quiz/ifxenv.h"
#include "quiz/page_fragments.h"
#include "quiz/quiz_pages.h"
#include "quiz/quiz_regex.h"
#include "quiz/quiz_url.h"
#include "quiz/quiz_utils.h"
#include "quiz/tag_rules.h"
#include "quiz_page_testing.h"
#include "stratos/storage/string_func.h"
#include "wisp/cells/htmlcell.h"
#include "wisp/draw/htmlrendering.h"
#include "wisp/parse/qdparser.h"
#include "wisp/window/htmlform.h"
#include "wisp/window/htmlwindow.h"
#include "wx_test_support.h"
#include "xml_checking.h"

namespace {

const char kLanguage[] = "latin";

// The links of a page, as the page parser reads them.
class LinkCollector : public WispQDDocHandler {
 public:
  void startElement(const std::string& name, const WispAttributes& attributes) override {
    const auto href = attributes.find("href");
    if (name == "a" && href != attributes.end()) links.push_back(href->second);
  }
  std::vector<std::string> links;
};

std::vector<std::string> pieces(const std::string& text) {
  std::vector<std::string> out;
  split_string(text, " ", out);
  return out;
}

// The values of a tag's fields for each category of its part of speech; "nothing"
// for a field without a value.
std::map<std::string, std::string> fieldsOf(const std::string& colonTag) {
  const std::string code = getPosFromTags(kLanguage, colonTag);
  std::map<std::string, std::string> fields;
  size_t at = code.size() + 1;
  for (const std::string& category : getTagStructureList(kLanguage, "tag_sequence", code)) {
    const size_t width = getTagStructureList(kLanguage, "tag_options", category).front().size();
    const std::string field = colonTag.substr(at, width);
    fields[category] = field == std::string(width, '-') ? "nothing" : field;
    at += width;
  }
  return fields;
}

// The expected grade of a run, from the grade table.
std::string expectedGrade(int32_t right, int32_t answers) {
  const int64_t percent = answers == 0 ? 0 : int64_t{right} * 100 / answers;
  if (percent >= 96) return "A+";
  if (percent >= 90) return "A";
  if (percent >= 80) return "B";
  if (percent >= 70) return "C";
  if (percent >= 60) return "D";
  return "F";
}

class QuizRunsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setInstallationFolder(INSTALLATION_DIR);
    s_env = new IFXEnv();
    setIFXEnv(s_env);
  }
  static void TearDownTestSuite() {
    setIFXEnv(nullptr);
    delete s_env;
    s_env = nullptr;
    setInstallationFolder("../");
  }

  QuizRunsTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "quiz runs", wxDefaultPosition,
                                       wxSize(1020, 730))) {
    m_window = new WispHtmlWindow(m_frame);
    m_frame->Show();
    uint32_t state = 7;
    setRandomSource([state]() mutable {
      state = state * 1103515245U + 12345U;
      return static_cast<int>((state >> 16) & 0x7FFF);
    });
  }
  ~QuizRunsTest() override {
    setRandomSource({});
    m_frame->Destroy();
  }

  void SetUp() override { ASSERT_TRUE(s_env->hasEdition(kLanguage)) << "no build/db/latin"; }

  // Builds and shows the page of url as the dispatcher does (an answer counted first,
  // so that the page's score bar shows it); it must be well-formed and show.
  std::string show(const std::string& url) {
    const AnswerVerdict verdict = judgeAnswerUrl(url);
    if (verdict != AnswerVerdict::kNoAnswer) m_keeper.AddScore(verdict == AnswerVerdict::kRight);
    const std::string page = utf8(handleQuizUrl(url));
    EXPECT_EQ(xmlWellFormedError(page), "") << url;
    std::string error;
    EXPECT_TRUE(m_window->SetPage(wxString::FromUTF8(page), error)) << url << ": " << error;
    EXPECT_EQ(error, "") << url;
    return page;
  }

  // Keeps the page shown as the picture name.png among the test's artifacts (form
  // widgets are windows of their own and not in it).
  void keepPicture(const std::string& name) {
    WispHtmlContainerCell* top = m_window->GetTopCell();
    ASSERT_NE(top, nullptr);
    const int width = std::max(top->GetWidth(), 1);
    const int height = std::max(top->GetHeight(), 1);
    wxBitmap picture(width, height, 24);
    {
      wxMemoryDC dc(picture);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      WispHtmlRenderingInfo info;
      top->Draw(dc, 0, 0, 0, height - 1, info);
    }
    EXPECT_TRUE(picture.ConvertToImage().SaveFile(testArtifactFolder() + "/" + name + ".png",
                                                  wxBITMAP_TYPE_PNG));
  }

  std::vector<std::string> links(const std::string& page) {
    LinkCollector collector;
    std::istringstream input(page);
    WispQDParser().parse(collector, input);
    return collector.links;
  }

  // The page's one form, as the window read it.
  const WispHtmlForm& form() {
    const WispHtmlForms* forms = m_window->GetForms();
    if (forms == nullptr || forms->size() != 1) throw std::runtime_error("not one form");
    return *forms->begin()->second;
  }

  // The options of a control of the form (value, label).
  std::vector<std::pair<std::string, std::string>> options(const std::string& name) {
    const WispHtmlFormControl* control = form().GetControl(name);
    EXPECT_NE(control, nullptr) << name;
    return control == nullptr ? std::vector<std::pair<std::string, std::string>>()
                              : control->GetOptions();
  }

  // Submits the form with the learner's choices, which must be options the page
  // offers; returns the URL the page window makes.
  std::string submit(const std::map<std::string, std::string>& choices = {}) {
    std::map<std::string, std::string> values = form().CollectValues();
    for (const auto& choice : choices) {
      const std::string& value = choice.second;
      const auto offered = options(choice.first);
      EXPECT_TRUE(std::any_of(offered.begin(), offered.end(),
                              [&](const auto& option) { return option.first == value; }))
          << choice.first << " = " << value;
      values[choice.first] = value;
    }
    std::string query;
    for (const auto& [name, value] : values) {
      if (!query.empty()) query += "&";
      query += percentEncode(name) + "=" + percentEncode(value);
    }
    return form().GetAction() + (query.empty() ? "" : "?" + query);
  }

  // The answer to the question shown: right or wrong as asked where the options
  // allow; returns whether it is right.
  bool answer(bool right, int32_t formId, const std::string& pattern, bool fullParse,
              std::string& url);

  // Takes one run of the quiz slug; returns the evaluation page.
  // smallest: the exercise with the fewest forms instead of the first.
  std::string run(const std::string& slug, const std::string& kind, const std::string& limit,
                  bool smallest, const std::vector<bool>& plan, int32_t& asked, int32_t& rights);

  static inline IFXEnv* s_env = nullptr;
  bool m_keepPictures = false;
  RecordingScoreKeeper m_keeper;
  wxFrame* m_frame;
  WispHtmlWindow* m_window;
};

bool QuizRunsTest::answer(bool right, int32_t formId, const std::string& pattern,
                          bool fullParse, std::string& url) {
  const std::vector<std::string> correct = getCorrectTags(kLanguage, long2string(formId));
  auto isCorrect = [&](const std::string& tag) {
    return std::find(correct.begin(), correct.end(), tag) != correct.end();
  };
  if (!fullParse) {
    const auto offered = options("choice");
    auto chosen = std::find_if(offered.begin(), offered.end(),
                               [&](const auto& option) { return isCorrect(option.first) == right; });
    if (chosen == offered.end()) chosen = offered.begin();  // all options alike
    url = submit({{"choice", chosen->first}});
    return isCorrect(chosen->first);
  }
  // Full parse: the fields of a correct analysis that the exercise asks, one of them
  // changed for a wrong answer.
  std::vector<std::string> asked;
  for (const std::string& tag : correct) {
    for (const std::string& alternative : splitPatternAlternatives(pattern)) {
      if (QuizRegex("^" + alternative + "$").matches(tag.substr(1, tag.size() - 2))) {
        asked.push_back(tag);
      }
    }
  }
  EXPECT_FALSE(asked.empty()) << formId;
  const std::string tag = asked.empty() ? correct.front() : asked.front();
  std::map<std::string, std::string> fields = fieldsOf(tag);
  if (!right) {
    for (auto& [category, value] : fields) {
      const WispHtmlFormControl* group = form().GetControl(category);
      if (group == nullptr || group->IsDisabled()) continue;
      for (const auto& option : group->GetOptions()) {
        if (option.first != value && option.first != "nothing") {
          value = option.first;
          break;
        }
      }
      break;
    }
  }
  url = submit(fields);
  const std::string code = getPosFromTags(kLanguage, tag);
  std::string built = ":" + code;
  for (const std::string& category : getTagStructureList(kLanguage, "tag_sequence", code)) {
    const std::string& value = fields[category];
    built += value == "nothing"
                 ? std::string(getTagStructureList(kLanguage, "tag_options", category).front().size(), '-')
                 : value;
  }
  return isCorrect(built + ":");
}

// The slug of the first quiz, depth first, whose first exercise asks more than
// count forms.
std::string quizWithMoreFormsThan(size_t count) {
  std::vector<const JSONValue*> pending;
  const JSONValue::List& top = getQuizCategories(kLanguage)->getList();
  pending.assign(top.rbegin(), top.rend());
  while (!pending.empty()) {
    const JSONValue* node = pending.back();
    pending.pop_back();
    const JSONValue::List& content = memberList(node, "content");
    if (memberText(node, "type") != "exercise_container") {
      pending.insert(pending.end(), content.rbegin(), content.rend());
      continue;
    }
    if (content.empty()) continue;
    std::list<std::string> forms;
    getCandidateForms(kLanguage, memberText(content.front(), "pattern"),
                      memberText(content.front(), "exercise"), forms);
    if (forms.size() > count) return memberText(node, "anchor");
  }
  return "";
}

std::string QuizRunsTest::run(const std::string& slug, const std::string& kind,
                              const std::string& limit, bool smallest,
                              const std::vector<bool>& plan, int32_t& asked, int32_t& rights) {
  show("quiz://latin/start?slug=" + slug);
  std::map<std::string, std::string> choices = {{"quiz_kind", kind}, {"question_limit", limit}};
  if (smallest) {
    const auto exercises = options("question_array");
    choices["question_array"] =
        std::min_element(exercises.begin(), exercises.end(), [](const auto& a, const auto& b) {
          return pieces(a.first).size() < pieces(b.first).size();
        })->first;
  }
  std::string url = submit(choices);
  QuizRequest request = parseQuizUrl(url);
  EXPECT_EQ(request.action, "question");
  const std::vector<std::string> questions = pieces(request.params["question_array"]);
  const std::string pattern = questions.back();
  const int32_t available = static_cast<int32_t>(questions.size()) - 1;
  asked = limit == "all" ? available : std::min<int32_t>(available, std::stoi(limit));
  rights = 0;
  for (int32_t k = 0; k < asked; ++k) {
    const std::string question = show(url);
    if (k == 0 && m_keepPictures) keepPicture("quiz_question_" + kind);
    const int32_t formId = string2long(questions[static_cast<size_t>(k)]);
    EXPECT_NE(question.find(makeColourBar("Remaining", long2string(asked - k - 1), 0)),
              std::string::npos) << "question " << k;
    const bool right = answer(plan[static_cast<size_t>(k) % plan.size()], formId, pattern,
                              kind == "fullparse", url);
    request = parseQuizUrl(url);
    EXPECT_EQ(request.action, "answer");
    EXPECT_EQ(request.params["question_image_number"], long2string(formId));
    EXPECT_EQ(request.params.count("question_limit"), 0U);
    const std::string verdict = show(url);
    if (k == 0 && m_keepPictures) keepPicture("quiz_answer_" + kind);
    EXPECT_NE(verdict.find(right ? ">Answer is correct<" : ">Answer is not correct<"),
              std::string::npos) << "question " << k << " form " << formId;
    if (right) ++rights;
    url = submit();
    request = parseQuizUrl(url);
    EXPECT_EQ(request.action, k + 1 < asked ? "question" : "evaluate") << "question " << k;
    EXPECT_EQ(request.params["no_of_answers"], long2string(k + 1));
    EXPECT_EQ(request.params["right_answers"], long2string(rights));
    EXPECT_EQ(pieces(request.params["question_array"]).size(),
              static_cast<size_t>(asked - k - 1 + 1));
  }
  return show(url);
}

TEST_F(QuizRunsTest, MultipleChoiceAndFullParseRunsEndWithTheirGrade) {
  // From the catalogue's top down to the first quiz, by its links.
  std::string page = show("quiz://latin/choose");
  std::string startLink;
  for (int depth = 0; depth < 5 && startLink.empty(); ++depth) {
    const std::vector<std::string> found = links(page);
    ASSERT_FALSE(found.empty());
    if (found.front().find("/start?slug=") != std::string::npos) {
      startLink = found.front();
    } else {
      page = show(found.front());
    }
  }
  ASSERT_FALSE(startLink.empty());
  const std::string first = parseQuizUrl(startLink).params["slug"];
  const std::string large = quizWithMoreFormsThan(12);
  ASSERT_FALSE(large.empty());

  struct Run {
    std::string slug;
    const char* kind;
    const char* limit;
    bool smallest;
    std::vector<bool> plan;
  };
  const Run runs[] = {
      {first, "multiplechoice", "all", false, {true}},
      {first, "fullparse", "all", true, {false}},
      {large, "multiplechoice", "10", false, {true, false}},
      {large, "fullparse", "10", false, {true, true, true, false}},
  };
  int32_t allAsked = 0;
  int32_t allRights = 0;
  for (const Run& r : runs) {
    m_keepPictures = r.slug == large;
    int32_t asked = 0;
    int32_t rights = 0;
    const std::string evaluation = run(r.slug, r.kind, r.limit, r.smallest, r.plan, asked, rights);
    SCOPED_TRACE(r.slug + " " + r.kind + " " + r.limit);
    EXPECT_GT(asked, 0);
    allAsked += asked;
    allRights += rights;
    if (std::string(r.limit) == "10") {
      EXPECT_EQ(asked, 10);
    }
    EXPECT_NE(evaluation.find("Right answers: " + long2string(rights) + "<br/>Total answers: " +
                              long2string(asked) + "</p>"),
              std::string::npos);
    EXPECT_NE(evaluation.find("<font size=\"32\">" + expectedGrade(rights, asked) + "</font>"),
              std::string::npos);
  }
  EXPECT_EQ(m_keeper.answers, allAsked);
  EXPECT_EQ(m_keeper.rightAnswers, allRights);
  keepPicture("quiz_evaluation");
}

// The failure pages, and pages of hostile URLs on the real content, show as well.
TEST_F(QuizRunsTest, FailureAndHostilePagesShow) {
  for (const wxString& page : {quizErrorPage(), quizExceptionPage("a<b> & \"c\" 'd'"),
                               quizSystemExceptionPage()}) {
    std::string error;
    EXPECT_TRUE(m_window->SetPage(page, error)) << error;
  }
  const std::string value = "%22%3E%3Cb%3E%26%00%ff%27";
  for (const std::string& url :
       {std::string("quiz://latin/start"), std::string("quiz://../x/choose"),
        "quiz://latin/choose?slug=" + value,
        "quiz://latin/start?slug=" + value, "quiz://latin/question?question_array=902%20" + value,
        "quiz://latin/question?quiz_kind=fullparse&question_array=902%20V&quiz_name=" + value,
        "quiz://latin/answer?question_image_number=902&question_array=V&choice=" + value,
        "quiz://latin/answer?question_image_number=902&question_array=" + value +
            "&choice=%3AV1SPIA%3A&quiz_name=" + value,
        "quiz://latin/evaluate?right_answers=" + value}) {
    show(url);
  }
}

}  // namespace
