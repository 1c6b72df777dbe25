// The stand-ins' own screens speak the language they are handed, from their shipped table, and
// keep their English where the table, a row or a language is missing.
#include "services/common/service_texts.h"

#include <fstream>
#include <sstream>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "services/consent/consent_form_view.h"
#include "standin_fixture.h"

namespace {

using services::ConsentFormView;
using services::ServiceTexts;

// The order matters as well as the names: it is compared with the table's language columns from
// left to right.
const std::vector<std::string> GAME_LANGUAGES = {
    "English", "French",   "German",     "Korean",   "Portuguese", "Russian",          "Spanish",
    "Japanese", "Indonesian", "Filipino", "Malay", "ChineseSimplified", "ChineseTraditional"};

class ServiceTextsTest : public standin::StandInTest {
 protected:
  // The source is kept and asked later, so the lambda holds its own copy of the language.
  void Speak(std::string language) {
    ServiceTexts::Instance().SetLanguageSource([language] { return language; });
  }
  std::string TextAt(const std::string& path) const {
    const engine::Node* n = scene_->Find(path);
    const engine::Text* t = n ? n->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  // The consent form's title, its two buttons and its first purpose.
  std::vector<std::string> FormTexts() {
    ConsentFormView* form = ConsentFormView::Build(*scene_, "ConsentForm", nullptr);
    Frame();
    std::vector<std::string> texts = {TextAt("ConsentForm/Panel/Main/Title"),
                                      TextAt("ConsentForm/Panel/Main/ConsentButton/Label"),
                                      TextAt("ConsentForm/Panel/Main/ManageButton/Label")};
    form->Manage();
    texts.push_back(TextAt("ConsentForm/Panel/Manage/Purpose0/Label"));
    // Every form is built under the same name, so the old one is destroyed and a frame stepped
    // before the next call looks up the same paths.
    engine::Destroy(&form->node());
    Frame();
    return texts;
  }
};

TEST_F(ServiceTextsTest, TheShippedTableHasEveryLanguageOfTheGameFilledIn) {
  std::ifstream in(std::string(SPIDER_SOURCE_DIR) + "/assets/" + std::string(ServiceTexts::TABLE_RESOURCE),
                   std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  engine::TextTable table;
  ASSERT_TRUE(table.Parse(s.str()));
  EXPECT_EQ(table.Languages(), GAME_LANGUAGES);
  std::istringstream lines(s.str());
  std::string line;
  int rows = 0;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#' || line.starts_with("Key\t")) continue;
    ++rows;
    // Tabs separate cells, so 13 tabs make 14 cells: the key and one for each of the 13 languages.
    const size_t cells = size_t(std::count(line.begin(), line.end(), '\t')) + 1;
    EXPECT_EQ(cells, GAME_LANGUAGES.size() + 1) << line;
    // An empty cell between two others leaves two tabs side by side; an empty last cell leaves a
    // tab at the end of the line, which the next check catches.
    EXPECT_EQ(line.find("\t\t"), std::string::npos) << "an empty cell: " << line;
    EXPECT_FALSE(line.ends_with('\t')) << "an empty cell: " << line;
  }
  // Without this, a table holding only comments and a header would pass, since the loop would have
  // checked no row.
  EXPECT_GT(rows, 0);
}

TEST_F(ServiceTextsTest, TheConsentFormSpeaksTheLanguageItIsHandedAndEnglishOtherwise) {
  Speak("Japanese");
  EXPECT_EQ(FormTexts(), (std::vector<std::string>{"プライバシーの選択", "同意する", "オプションを管理",
                                                    "[ ]  端末への情報の保存やアクセス"}));
  // The expected English comes from the form's own constants, which are what it shows when no
  // translation is found.
  const std::vector<std::string> english = {std::string(ConsentFormView::TITLE), std::string(ConsentFormView::CONSENT),
                                            std::string(ConsentFormView::MANAGE),
                                            "[ ]  " + std::string(ConsentFormView::PURPOSES[0])};
  Speak("Klingon");
  EXPECT_EQ(FormTexts(), english) << "a language the table lacks";
  ServiceTexts::Instance().SetLanguageSource(nullptr);
  EXPECT_EQ(FormTexts(), english) << "no language handed over";
  // German is a language the shipped table has, so the English texts below can only come from the
  // failed load, which also discards the table loaded before.
  Speak("German");
  engine::Log::Capture log;
  EXPECT_FALSE(ServiceTexts::Instance().Load("not a table"));
  EXPECT_TRUE(log.Contains("is not a text table"));
  EXPECT_EQ(FormTexts(), english) << "a damaged table";
}

}  // namespace
