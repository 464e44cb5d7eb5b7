// Question arrays, multiple-choice options and full-parse choice groups.
#include "quiz/answer_options.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <numeric>
#include <set>
#include <string_view>
#include <utility>

#include "document_memo.h"
#include "quiz/content_document.h"
#include "quiz/image_list_index.h"
#include "quiz/quiz_regex.h"
#include "quiz/quiz_utils.h"
#include "quiz/tag_rules.h"
#include "stratos/stratos.h"

namespace {

// For i from 1 to n - 1: j = randomIndex(i + 1), and elements i and j swap.
template <class T>
void shuffle(std::vector<T>& items) {
  for (size_t i = 1; i < items.size(); ++i) {
    size_t j = static_cast<size_t>(randomIndex(static_cast<int32_t>(i + 1)));
    if (j != i) {
      std::swap(items[i], items[j]);
    }
  }
}

bool contains(const std::vector<std::string>& items, const std::string& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// A member line: indent, "key" : "value", an optional comma, a line feed.
void writeMember(std::string& text, size_t indent, const std::string& key,
                 const std::string& value, bool comma) {
  text.append(indent, ' ');
  text += "\"" + key + "\" : \"" + jsonEscape(value) + "\"";
  text += comma ? ",\n" : "\n";
}

std::unique_ptr<JSONValue> parseChoices(const std::string& text) {
  JSONParser parser;
  bool ok = false;
  std::unique_ptr<JSONValue> value(parser.parse(text, ok));
  return ok ? std::move(value) : nullptr;
}

// The alternatives of a pattern, each as an expression matched within a colon tag.
std::vector<QuizRegex> alternativeExpressions(const std::list<std::string>& alternatives) {
  std::vector<QuizRegex> expressions;
  for (const std::string& alternative : alternatives) {
    expressions.emplace_back(":" + alternative);
  }
  return expressions;
}

// What one distractor tag contributes: its normal form, and how many alternatives
// match it (the number of places it takes in the distractor list).
struct Distractor {
  std::string normal;
  int32_t weight;
};

// flags: QuizRegex::kMatchUtf8Text for a tag of the index, else 0.
Distractor distractorOf(const std::string& language, const std::string& tag,
                        const std::vector<QuizRegex>& expressions, int flags) {
  Distractor distractor{normaliseTag(language, tag), 0};
  for (const QuizRegex& expression : expressions) {
    if (expression.matches(tag, QuizRegex::kMatchNotLineEnds | flags)) {
      ++distractor.weight;
    }
  }
  return distractor;
}

// The distractors of a pattern: distinct normal forms, in the order of first
// occurrence.
using DistractorPool = std::vector<Distractor>;

// Adds distractor to pool unless no alternative matches it.
void addToPool(Distractor distractor, DistractorPool& pool) {
  if (distractor.weight > 0) pool.push_back(std::move(distractor));
}

// Drops each distractor whose normal form an earlier one has (tags whose code stands
// for other characters normalise alike), keeping the order of the others: sorted
// once, where a set of the normal forms seen would take a node for each.
void dropRepeatedNormals(DistractorPool& pool) {
  std::vector<size_t> by_normal(pool.size());
  std::iota(by_normal.begin(), by_normal.end(), size_t{0});
  std::stable_sort(by_normal.begin(), by_normal.end(),
                   [&](size_t a, size_t b) { return pool[a].normal < pool[b].normal; });
  std::vector<bool> repeated(pool.size(), false);
  for (size_t k = 1; k < by_normal.size(); ++k) {
    repeated[by_normal[k]] = pool[by_normal[k]].normal == pool[by_normal[k - 1]].normal;
  }
  size_t kept = 0;
  for (size_t i = 0; i < pool.size(); ++i) {
    if (repeated[i]) continue;
    if (kept != i) pool[kept] = std::move(pool[i]);  // a string moved onto itself is emptied
    ++kept;
  }
  pool.resize(kept);
}

// The distractors of a pattern from the document, before any form's right tags are
// taken out: for each form whose tag list text filter matches, each of its tags that
// an alternative matches, once, in the order of first occurrence (repeated normal
// forms still among them).
DistractorPool collectDistractors(const std::string& language, const std::string& filter_text,
                                  const std::vector<QuizRegex>& expressions) {
  RememberingRegex filter(filter_text);
  std::set<std::string> judged;  // colon tags
  DistractorPool pool;
  for (const std::string& id : getImageIds(language)) {
    std::string tag_list = getImageListEntry(language, id, "tags", false);
    if (!filter.matches(tag_list)) {
      continue;
    }
    for (const std::string& bare : splitTagList(tag_list)) {
      std::string tag = ":" + bare + ":";
      if (judged.insert(tag).second) {
        addToPool(distractorOf(language, tag, expressions, 0), pool);
      }
    }
  }
  return pool;
}

// The same list from the index: each tag list is matched once, each tag is judged
// once, at its first place.
DistractorPool collectDistractors(const std::string& language, const ImageListIndex& index,
                                  const std::string& filter_text,
                                  const std::vector<QuizRegex>& expressions) {
  const QuizRegex filter(filter_text);
  NumberedAnswers passes(index.tagLists().size());
  std::vector<bool> judged(index.tags().size(), false);
  DistractorPool pool;
  for (const ImageListIndex::Form& form : index.forms()) {
    const ImageListIndex::TagList& list = index.tagLists()[static_cast<size_t>(form.tagList)];
    if (!passes.get(form.tagList,
                    [&] { return filter.matches(list.text, QuizRegex::kMatchUtf8Text); })) {
      continue;
    }
    for (int32_t tag : list.tags) {
      if (judged[static_cast<size_t>(tag)]) continue;
      judged[static_cast<size_t>(tag)] = true;
      addToPool(distractorOf(language, index.tags()[static_cast<size_t>(tag)].colon, expressions,
                             QuizRegex::kMatchUtf8Text),
                pool);
    }
  }
  return pool;
}

// The distractors of the pattern, kept for the next question while the document and
// the pattern stay (the questions of a run ask one pattern); read from the document
// each time on the general path.
const DistractorPool& distractorsOf(const std::string& language, const std::string& pattern,
                                    const std::list<std::string>& alternatives,
                                    const std::vector<QuizRegex>& expressions) {
  static DocumentMemo<DistractorPool> memo;
  return remembered(memo, language + "\n" + pattern, [&] {
    const std::string filter = ":" + joinList(":|:", alternatives, 64) + ":";
    const ImageListIndex* index = findImageListIndex(language);
    DistractorPool pool = index != nullptr
                              ? collectDistractors(language, *index, filter, expressions)
                              : collectDistractors(language, filter, expressions);
    dropRepeatedNormals(pool);
    return pool;
  });
}

}  // namespace

std::string jsonEscape(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      escaped += '\\';
      escaped += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      escaped += "\\u00";
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0xF];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

namespace {

// Calls visit with the id of each candidate form (see getCandidateForms), in key order.
template <class Visit>
void visitCandidateForms(const std::string& language, const std::string& pattern,
                         const std::string& exercise, Visit visit) {
  if (const ImageListIndex* index = findImageListIndex(language)) {
    const QuizRegex tag_expression(wholeTextExpression(pattern));
    const QuizRegex name_expression(wholeTextExpression(exercise));
    NumberedAnswers names(index->quizNames().size());
    NumberedAnswers tags(index->tags().size());
    for (const ImageListIndex::Form& form : index->forms()) {
      if (!names.get(form.quizName, [&] {
            return name_expression.matches(index->quizNames()[form.quizName],
                                           QuizRegex::kMatchUtf8Text);
          })) {
        continue;
      }
      for (int32_t tag : index->tagLists()[form.tagList].tags) {
        if (tags.get(tag, [&] {
              return tag_expression.matches(index->tags()[tag].bare, QuizRegex::kMatchUtf8Text);
            })) {
          visit(form.id);
          break;
        }
      }
    }
    return;
  }
  RememberingRegex tag_expression(wholeTextExpression(pattern));
  RememberingRegex name_expression(wholeTextExpression(exercise));
  for (const std::string& id : getImageIds(language)) {
    if (!name_expression.matches(getImageListEntry(language, id, "quiz_name", false))) {
      continue;
    }
    for (const std::string& tag : splitTagList(getImageListEntry(language, id, "tags", false))) {
      if (tag_expression.matches(tag)) {
        visit(id);
        break;
      }
    }
  }
}

}  // namespace

void getCandidateForms(const std::string& language, const std::string& pattern,
                       const std::string& exercise, std::list<std::string>& out) {
  visitCandidateForms(language, pattern, exercise,
                      [&](const std::string& id) { out.push_back(id); });
}

std::vector<std::string> makeQuestionArray(const std::string& language,
                                           const std::string& pattern,
                                           const std::string& exercise) {
  std::vector<std::string> candidates;
  visitCandidateForms(language, pattern, exercise,
                      [&](const std::string& id) { candidates.push_back(id); });
  // Each form stands among five places that hold none (kNoForm), so that a shuffle
  // moves forms apart; what is shuffled is the forms' positions in candidates.
  constexpr int32_t kNoForm = -1;
  std::vector<int32_t> padded;
  padded.reserve(candidates.size() * 6);
  for (size_t i = 0; i < candidates.size(); ++i) {
    padded.insert(padded.end(), 2, kNoForm);
    padded.push_back(static_cast<int32_t>(i));
    padded.insert(padded.end(), 3, kNoForm);
  }
  shuffle(padded);
  std::vector<std::string> questions;
  questions.reserve(candidates.size() + 1);
  for (int32_t i : padded) {
    if (i != kNoForm) questions.push_back(std::move(candidates[static_cast<size_t>(i)]));
  }
  questions.push_back(pattern);
  return questions;
}

std::vector<std::string> splitQuestionArray(const std::string& value) {
  const std::vector<std::string_view> pieces = split_string_views(value, " ");
  return std::vector<std::string>(pieces.begin(), pieces.end());
}

std::string questionArrayValue(const std::vector<std::string>& questions) {
  size_t length = 0;
  for (const std::string& piece : questions) length += piece.size() + 1;
  std::string value;
  value.reserve(length);
  for (size_t i = 0; i < questions.size(); ++i) {
    if (i > 0) value += ' ';
    value += questions[i];
  }
  return value;
}

std::vector<std::string> pickAnswerOptions(const std::string& language, const std::string& form_id,
                                           const std::string& pattern, int32_t n) {
  std::list<std::string> alternatives = splitPatternAlternatives(pattern);
  std::vector<QuizRegex> expressions = alternativeExpressions(alternatives);

  std::vector<std::string> right;
  for (const std::string& tag : getCorrectTags(language, form_id)) {
    for (const QuizRegex& expression : expressions) {
      if (expression.matches(tag)) {
        std::string normal = normaliseTag(language, tag);
        if (!contains(right, normal)) {
          right.push_back(std::move(normal));
        }
        break;
      }
    }
  }

  // The distractors as the list that is shuffled: each that is not right, as many
  // times as alternatives match it (positions in pool).
  const DistractorPool& pool = distractorsOf(language, pattern, alternatives, expressions);
  std::vector<int32_t> wrong;
  wrong.reserve(pool.size());
  for (size_t i = 0; i < pool.size(); ++i) {
    if (contains(right, pool[i].normal)) continue;
    wrong.insert(wrong.end(), static_cast<size_t>(pool[i].weight), static_cast<int32_t>(i));
  }
  shuffle(wrong);

  // A distractor that the spelling shown admits (a tag of a form written alike, or
  // one that names less) is true of what the learner sees: it is never offered as
  // wrong. Judged when first drawn.
  const SpellingAnalyses shown(language, form_id);
  std::vector<int8_t> admitted(pool.size(), -1);
  auto isTrue = [&](int32_t i) {
    int8_t& known = admitted[static_cast<size_t>(i)];
    if (known < 0) known = shown.admits(pool[static_cast<size_t>(i)].normal) ? 1 : 0;
    return known == 1;
  };
  const bool any_wrong = std::find_if_not(wrong.begin(), wrong.end(), isTrue) != wrong.end();

  // At most n - 1 right options when a wrong one can stand beside them.
  const size_t wanted = n > 0 ? static_cast<size_t>(n) : 0;
  const size_t right_places = any_wrong && wanted > 0 ? wanted - 1 : wanted;
  std::vector<std::string> options(right.begin(),
                                   right.begin() + static_cast<std::ptrdiff_t>(
                                                       std::min(right.size(), right_places)));
  std::vector<bool> taken(pool.size(), false);
  for (int32_t i : wrong) {
    if (options.size() >= wanted) {
      break;
    }
    if (taken[static_cast<size_t>(i)] || isTrue(i)) {
      continue;
    }
    taken[static_cast<size_t>(i)] = true;
    options.push_back(pool[static_cast<size_t>(i)].normal);
  }
  shuffle(options);
  return options;
}

std::unique_ptr<JSONValue> makeMultipleChoiceOptions(const std::string& language,
                                                     int32_t form_id, const std::string& pattern,
                                                     int32_t n) {
  std::vector<std::string> options = pickAnswerOptions(language, long2string(form_id), pattern, n);
  std::string text = "[\n";
  for (size_t i = 0; i < options.size(); ++i) {
    if (i > 0) {
      text += ",";
    }
    text += "  {\n";
    writeMember(text, 4, "value", options[i], true);
    writeMember(text, 4, "description", describeTag(language, options[i]), true);
    writeMember(text, 4, "checked", i == 0 ? "true" : "false", false);
    text += "   }";
  }
  text += "]";
  return parseChoices(text);
}

std::unique_ptr<JSONValue> makeFullParseChoices(const std::string& language, int32_t form_id,
                                                const std::string& pattern) {
  std::vector<std::string> correct = getCorrectTags(language, long2string(form_id));
  std::list<std::string> correct_list(correct.begin(), correct.end());
  std::string code = getPosFromTags(language, ":" + joinList(":", correct_list, 64) + ":");
  std::list<std::string> alternatives = splitPatternAlternatives(pattern);
  std::set<std::string> patterns(alternatives.begin(), alternatives.end());
  size_t offset = code.size();

  std::list<std::string> categories = getTagStructureList(language, "tag_sequence", code);
  std::string text = "[\n";
  size_t category_index = 0;
  for (const std::string& category : categories) {
    std::list<std::string> values = getTagStructureList(language, "tag_options", category);
    size_t width = values.empty() ? 0 : values.front().size();
    // The values the pattern's alternatives fix this field to ("." fixes nothing).
    std::set<std::string> fixed;
    for (const std::string& alternative : patterns) {
      std::string piece = alternative.substr(offset, width);
      if (piece.find_first_not_of('.') != std::string::npos) {
        fixed.insert(piece);
      }
    }
    bool disabled = fixed.size() == 1;

    text += "  {\n";
    writeMember(text, 5, "description", getLanguageString(language, category + "-choose"), true);
    writeMember(text, 5, "name", category, true);
    if (disabled) {
      writeMember(text, 5, "disabled", "true", true);
    }
    text += "     \"choices\" : [\n";
    size_t value_index = 0;
    for (const std::string& value : values) {
      bool checked = disabled && *fixed.begin() == value;
      text += "          {\n";
      writeMember(text, 13, "value", value, true);
      writeMember(text, 13, "description", getLanguageString(language, category + "-" + value),
                  true);
      if (checked) {
        writeMember(text, 13, "checked", "true", false);
      }
      text += "          }";
      text += ++value_index < values.size() ? ",\n" : "\n";
    }
    text += "         ]     }";
    text += ++category_index < categories.size() ? ",\n" : "\n";
    offset += width;
  }
  text += "]";
  return parseChoices(text);
}

std::string assembleFullParseAnswer(const std::string& language,
                                    const std::map<std::string, std::string>& answers,
                                    const std::string& code) {
  std::string answer = ":" + code;
  for (const std::string& category : getTagStructureList(language, "tag_sequence", code)) {
    auto given = answers.find(category);
    if (given == answers.end() || given->second == "nothing") {
      std::list<std::string> values = getTagStructureList(language, "tag_options", category);
      answer.append(values.empty() ? 0 : values.front().size(), '-');
    } else {
      answer += given->second;
    }
  }
  return answer;
}
