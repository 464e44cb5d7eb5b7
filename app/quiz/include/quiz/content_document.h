// The lookups through which the quiz engine reads the content document of the
// language database: word forms and lemmas ("imagelist"), display texts ("strings"),
// the fields of the tags ("tag_structure") and the quiz catalogue ("quizzes").
//
// Every lookup reads the document of the registered IFXEnv. A lookup that finds
// something missing throws TagsException with a text that names the missing step;
// "IFXEnv not initialized." when no IFXEnv is registered. Ids are decimal texts.
#ifndef CONTENT_DOCUMENT_H_
#define CONTENT_DOCUMENT_H_

#include <cstdint>
#include <list>
#include <string>

#include "stratos/stratos.h"

// Form ids lie below this bound, lemma ids at or above it.
constexpr int32_t kFirstLemmaId = 10000;

// True for a form id as the pages write it: decimal digits without a leading zero
// ("0" alone), below kFirstLemmaId. A key of "images" that is not one is no form:
// read as a number it would name another form, or a lemma.
bool isFormIdText(const std::string& id);

// The keys of imagelist "images" that are form ids (isFormIdText), in ascending
// byte-wise order; empty when "images" is no object.
std::list<std::string> getImageIds(const std::string& language);
// The keys of imagelist "lemmas" in ascending byte-wise order.
std::list<std::string> getLemmaIds(const std::string& language);

// Section "lemmas": the text of lemmas/id (key unused). Any other section: the text
// of section/id/key, "" when that member is not a string.
std::string getImageListValue(const std::string& language, const std::string& id,
                              const std::string& section, const std::string& key);
// getImageListValue of section "lemmas" when is_lemma, else of "images".
std::string getImageListEntry(const std::string& language, const std::string& id,
                              const std::string& key, bool is_lemma);
// The text drawn for a picture: a form's "form", a lemma's "lemma_metadata" "lemma".
std::string getImageText(const std::string& language, const std::string& id);
// The lemma's gloss; "" when any step of the lookup fails (never throws).
std::string getLemmaGloss(const std::string& language, const std::string& lemma_id);
// The form's tag list text (":T1:T2:").
std::string getFormTags(const std::string& language, const std::string& form_id);
std::string getLemmaIdOfForm(const std::string& language, int32_t form_id);
// The forms (in key order) whose "form" text is the form's, the form itself among
// them: what a question shows of them is the same. The form alone when it has no
// "form"; throws as getImageListValue does for an unknown form.
std::list<std::string> getFormsWrittenAlike(const std::string& language,
                                            const std::string& form_id);
// The first lemma id (in key order) whose text is exactly text; "" when none is.
std::string findLemmaIdByText(const std::string& language, const std::string& text);
// The counts of imagelist "stats"; an absent count is 0.
void getImageListStats(const std::string& language, int32_t& forms, int32_t& lemmas);

std::string getLanguageString(const std::string& language, const std::string& key);
// tag_structure/entry/key as texts ("" for an element that is no string); empty
// when the member is no list.
std::list<std::string> getTagStructureList(const std::string& language, const std::string& entry,
                                           const std::string& key);

// The language's "quizzes" and its catalogue (quizzes/language); both belong to the
// document.
const JSONValue* getLanguageQuizzes(const std::string& language);
const JSONValue* getQuizCategories(const std::string& language);

#endif  // CONTENT_DOCUMENT_H_
