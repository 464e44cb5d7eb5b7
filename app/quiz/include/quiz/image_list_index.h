// ImageListIndex: what the quiz pages ask of every word form, read once from a
// language's "imagelist" when the content document is loaded and kept in plain
// vectors: the forms in key order with their tag list, quiz name and lemma, the
// distinct tag lists and tags (each text once, numbered), the forms of each lemma,
// the forms written alike and the first lemma id of each lemma text. Only the keys
// of "images" that are form ids are forms (isFormIdText, as getImageIds lists them).
//
// The index holds exactly what the document's lookups would give, so a page built
// from it is the page built from the document. It is made only for a regular image
// list (every form of "images" an object with "tags", "quiz_name" and "lemma", its
// tags text not empty, its tags and quiz name UTF-8, and a "lemmas" object); for any
// other the lookups keep reading the document, with their own exceptions. The texts
// of the tags, tag lists and quiz names are thus matched without checking them again
// (QuizRegex::kMatchUtf8Text).
#ifndef IMAGE_LIST_INDEX_H_
#define IMAGE_LIST_INDEX_H_

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "stratos/stratos.h"

class ImageListIndex {
 public:
  struct Form {
    std::string id;        // the key in "images"
    int32_t tagList;       // index into the tag lists
    int32_t quizName;      // index into the quiz names
    std::string lemma;     // the text of "lemma"
    int32_t alike;         // index into the groups of forms written alike
  };
  struct TagList {
    std::string text;               // ":T1:T2:"
    std::vector<int32_t> tags;      // index into the tags, one per piece in order
  };
  struct Tag {
    std::string bare;   // "T"
    std::string colon;  // ":T:"
  };

  // The index of image_list; null when the list is not regular (see above).
  static std::unique_ptr<ImageListIndex> build(const JSONValue& image_list);

  const std::vector<Form>& forms() const { return m_forms; }
  const std::vector<TagList>& tagLists() const { return m_tagLists; }
  const std::vector<Tag>& tags() const { return m_tags; }
  const std::vector<std::string>& quizNames() const { return m_quizNames; }

  // The position of the form with key id in forms(); -1 when there is none.
  int32_t findForm(const std::string& id) const;
  // The positions of the forms whose "lemma" is lemma, in key order.
  const std::vector<int32_t>& formsOfLemma(const std::string& lemma) const;
  // The positions of the forms whose "form" text is that of the form at position
  // form, in key order (the form alone when it has no "form").
  const std::vector<int32_t>& formsWrittenAlike(int32_t form) const;
  // The first key of "lemmas" (in key order) whose text is text; "" when none.
  std::string lemmaIdOfText(const std::string& text) const;

 private:
  std::vector<Form> m_forms;
  std::vector<TagList> m_tagLists;
  std::vector<Tag> m_tags;
  std::vector<std::string> m_quizNames;
  std::unordered_map<std::string, int32_t> m_formById;
  std::unordered_map<std::string, std::vector<int32_t>> m_formsByLemma;
  std::vector<std::vector<int32_t>> m_alike;  // positions of forms written alike
  std::unordered_map<std::string, std::string> m_lemmaIdByText;
};

// The index of the language in the registered IFXEnv; null when there is none, when
// the language's image list is not regular, or when the index is switched off.
const ImageListIndex* findImageListIndex(const std::string& language);

// Switches the index on (the default) or off; off, every lookup reads the document.
void setImageListIndexEnabled(bool enabled);
bool imageListIndexEnabled();

// Answers of one expression for numbered texts (tag lists, tags, quiz names),
// each asked at most once.
class NumberedAnswers {
 public:
  explicit NumberedAnswers(size_t count) : m_answers(count, kUnknown) {}
  template <class Ask>
  bool get(int32_t number, Ask ask) {
    int8_t& answer = m_answers[static_cast<size_t>(number)];
    if (answer == kUnknown) answer = ask() ? 1 : 0;
    return answer == 1;
  }

 private:
  static constexpr int8_t kUnknown = -1;
  std::vector<int8_t> m_answers;
};

#endif  // IMAGE_LIST_INDEX_H_
