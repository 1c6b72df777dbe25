// The message dialog and the quit window, built from their templates, and the kit's text table.
#include <string>
#include <vector>

#include "kit/dialogs/dialogs_fixture.h"
#include "engine/runner/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "kit/dialogs/pell_common_msg_dialog.h"
#include "kit/dialogs/pell_quit_window.h"
#include "kit/util/game_hooks.h"
#include "kit/util/pell_texts.h"

namespace dialogs_test {
namespace {

using kit::MsgBtnData;
using kit::PellCommonMsgDialog;

// Plain copies of what one button shows, so a test can check name, label and colour without
// keeping pointers into a dialog that may be destroyed.
struct Shown {
  std::string name;
  std::string label;
  engine::Color bg;
};

// Reads the built nodes rather than the data handed to Show, in the order of Buttons(), which the
// tests index. Each button needs an Image on its own node and a Text at or below it: both pointers
// are used without a check.
std::vector<Shown> ButtonsOf(const PellCommonMsgDialog& d) {
  std::vector<Shown> out;
  for (const auto& b : d.Buttons()) {
    out.push_back({b->node().name(), b->node().GetComponentInChildren<engine::Text>(true)->text(),
                   b->node().GetComponent<engine::Image>()->GetColor()});
  }
  return out;
}

// "#RRGGBB" as 0..255 channels
void ExpectColor(const engine::Color& c, int r, int g, int b) {
  // Channels are floats from 0 to 1, so 0x51 (81) has to come back as c.r * 255 = 81. The
  // tolerance of 0.01 absorbs float rounding but is far less than one colour step, so 82 would
  // fail.
  EXPECT_NEAR(c.r * 255.f, float(r), 0.01f);
  EXPECT_NEAR(c.g * 255.f, float(g), 0.01f);
  EXPECT_NEAR(c.b * 255.f, float(b), 0.01f);
  EXPECT_FLOAT_EQ(c.a, 1.f);
}
constexpr int OK_RGB[] = {0x51, 0xC5, 0xC1};
constexpr int CANCEL_RGB[] = {0xA9, 0xA9, 0xA9};

using MsgDialogTest = DialogsTest;

TEST_F(MsgDialogTest, TheOkAndOkCancelFormsLayOutTheirButtons) {
  PellCommonMsgDialog* one = PellCommonMsgDialog::Show("Title", "Text", [] {}, canvas);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->uiTitle->text(), "Title");
  EXPECT_EQ(one->uiContent->text(), "Text");
  auto shown = ButtonsOf(*one);
  ASSERT_EQ(shown.size(), 1u);
  // The node name is the button's id as text. This form numbers its buttons from 1; a list given
  // by the caller keeps the caller's ids.
  EXPECT_EQ(shown[0].name, "1");
  EXPECT_EQ(shown[0].label, "Ok");
  ExpectColor(shown[0].bg, OK_RGB[0], OK_RGB[1], OK_RGB[2]);
  EXPECT_FLOAT_EQ(one->btnLayoutGroup->spacing, 50.f);
  EXPECT_EQ(one->BtnDatas()[0].textSize, 35);

  // The language changes while the first dialog is open. The second is built afterwards, so it
  // takes its labels from the German column, where "Ok" reads "OK".
  kit::GameHooks hooks;
  hooks.currentLanguage = [] { return std::string("German"); };
  kit::InstallGameHooks(hooks);
  PellCommonMsgDialog* two = PellCommonMsgDialog::Show("T", "C", [] {}, [] {}, canvas);
  ASSERT_NE(two, nullptr);
  shown = ButtonsOf(*two);
  ASSERT_EQ(shown.size(), 2u);
  // With two callbacks the cancel button comes first and the confirming one second, so ids and
  // positions differ from the one-button form.
  EXPECT_EQ(shown[0].name, "1");
  EXPECT_EQ(shown[0].label, "Abbrechen");
  ExpectColor(shown[0].bg, CANCEL_RGB[0], CANCEL_RGB[1], CANCEL_RGB[2]);
  EXPECT_EQ(shown[1].name, "2");
  EXPECT_EQ(shown[1].label, "OK");
  ExpectColor(shown[1].bg, OK_RGB[0], OK_RGB[1], OK_RGB[2]);
  EXPECT_EQ(two->GetFloatParentDialog(), one) << "shown over the first";
}

TEST_F(MsgDialogTest, ThreeButtonsSitCloserAndEachRunsItsCallbackThenCloses) {
  std::vector<int> pressed;
  std::vector<MsgBtnData> list(3);
  // Ids are 10, 11 and 12, so they can't be mistaken for positions. The middle button gets no
  // callback, for the second half of the test.
  for (int i = 0; i < 3; ++i) {
    list[i].id = 10 + i;
    list[i].text = "B" + std::to_string(i);
    if (i != 1) list[i].callback = [&pressed, i] { pressed.push_back(i); };
  }
  PellCommonMsgDialog* d = PellCommonMsgDialog::Show("T", "C", list, canvas);
  ASSERT_NE(d, nullptr);
  EXPECT_FLOAT_EQ(d->btnLayoutGroup->spacing, 10.f);
  EXPECT_EQ(ButtonsOf(*d)[2].name, "12");
  EXPECT_FALSE(d->btnItem->activeSelf()) << "the item it clones stays hidden";

  // The dialog is destroyed during the next frame, after which d dangles. The weak reference turns
  // empty instead and can still be asked.
  engine::Weak<PellCommonMsgDialog> w = d;
  d->Buttons()[2]->onClick.Invoke();
  EXPECT_EQ(pressed, (std::vector<int>{2}));
  Frame();
  EXPECT_FALSE(w) << "a button closes and destroys the dialog";

  d = PellCommonMsgDialog::Show("T", "C", list, canvas);
  w = d;
  d->Buttons()[1]->onClick.Invoke();  // no callback: only closes
  Frame();
  EXPECT_FALSE(w);
  EXPECT_EQ(pressed, (std::vector<int>{2}));
}

TEST_F(MsgDialogTest, NoButtonsShowsNothingAndWarns) {
  // An empty list yields null instead of a dialog without buttons, which could not be closed by a
  // button. The check on Top() shows that nothing was left registered as the top dialog either.
  EXPECT_EQ(PellCommonMsgDialog::Show("T", "C", std::vector<MsgBtnData>{}, canvas), nullptr);
  EXPECT_TRUE(Logged("Msg dialog btnDatas is null"));
  EXPECT_EQ(Top(), nullptr);
}

TEST_F(MsgDialogTest, TheQuitWindowExitsToTheBackOrCancelsAndIsMadeAgainWhenGone) {
  int toBack = 0;
  engine::Application::SetMoveToBackHandler([&] { ++toBack; });
  // CreateOnce keeps the window it made in this slot and hands the same one back while it is open.
  // The slot is weak, so it empties when the node is destroyed.
  engine::Weak<kit::PellQuitWindow> slot;
  kit::PellQuitWindow* w = kit::PellFloatDialog::CreateOnce(slot, nullptr, kit::PellQuitWindow::TEMPLATE_NAME);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->node().parent(), canvas) << "no parent given: the kit's canvas";
  EXPECT_EQ(kit::PellFloatDialog::CreateOnce(slot, canvas, kit::PellQuitWindow::TEMPLATE_NAME), w);
  w->Show(true);
  auto* exit = w->node().Find("Panel/Buttons/Exit")->GetComponent<engine::Button>();
  exit->onClick.Invoke();
  EXPECT_EQ(toBack, 1);
  EXPECT_FALSE(w->IsShow());
  // No frame has run since Exit, so the closed window still exists and the slot alone would look
  // occupied. CreateOnce has to pass it over; as the old object is still alive, the new one can't
  // share its address.
  EXPECT_NE(kit::PellFloatDialog::CreateOnce(slot, canvas, kit::PellQuitWindow::TEMPLATE_NAME), w)
      << "closed this frame: a new one";
  // The slot now holds the second window, which was never shown. Destroying its node directly,
  // without Close, must empty the slot as well.
  slot->node().Destroy();
  Frame();
  EXPECT_FALSE(slot);

  kit::PellQuitWindow* again = kit::PellFloatDialog::CreateOnce(slot, canvas, kit::PellQuitWindow::TEMPLATE_NAME);
  ASSERT_NE(again, nullptr);
  again->Show(true);
  // Cancel closes the window but leaves the application where it is, so toBack stays at the 1
  // counted for Exit.
  again->node().Find("Panel/Buttons/Cancel")->GetComponent<engine::Button>()->onClick.Invoke();
  Frame();
  EXPECT_FALSE(slot);
  EXPECT_EQ(toBack, 1);
  // The handler set above refers to the local toBack, so it must not outlive this test.
  engine::Application::Reset();
}

TEST_F(MsgDialogTest, TheQuitWindowSpeaksTheGamesLanguage) {
  kit::GameHooks hooks;
  hooks.currentLanguage = [] { return std::string("Japanese"); };
  kit::InstallGameHooks(hooks);
  auto* w = kit::PellFloatDialog::Create<kit::PellQuitWindow>(canvas);
  ASSERT_NE(w, nullptr) << "the class name names the template";
  EXPECT_EQ(w->node().Find("Panel/Content")->GetComponent<engine::Text>()->text(), "ゲームを終了しますか？");
  EXPECT_EQ(w->node().Find("Panel/Buttons/Cancel/Label")->GetComponent<engine::Text>()->text(), "キャンセル");
}

// ---- the text table ---------------------------------------------------------------------------

TEST(PellTexts, TheShippedTableHasEveryLanguageOfTheGameFilledIn) {
  // This test never calls Load with a text of its own: the table comes from the assets, so the
  // root has to be set before the table is used.
  engine::Resources::Instance().SetRoot(SPIDER_ASSETS_DIR);
  kit::PellTexts texts;
  const std::vector<std::string> languages = {"English",  "French",     "German",   "Korean", "Portuguese",
                                              "Russian",  "Spanish",    "Japanese", "Indonesian", "Filipino",
                                              "Malay", "ChineseSimplified", "ChineseTraditional"};
  EXPECT_EQ(texts.Languages(), languages);
  for (const char* key : {"Ok", "Cancel", "quit.title", "quit.message", "quit.exit"}) {
    // Get returns the key itself when the key is missing, and that is not empty. Without this
    // check a missing row would pass the loop below.
    ASSERT_TRUE(texts.Has(key)) << key;
    for (size_t i = 1; i < languages.size(); ++i) {
      EXPECT_NE(texts.Get(key, languages[i]), "") << key << " " << languages[i];
    }
  }
  // Drops the asset root set above, so that later tests don't inherit it.
  engine::Resources::ResetInstance();
}

TEST(PellTexts, MissingCellsFallBackToTheFirstLanguageAndMissingKeysShowThemselves) {
  kit::PellTexts texts;
  // Cells are separated by tabs; the "#" line and the blank line are skipped. The French cell of
  // "hi" is empty. The doubled backslash puts a backslash and an n in the table, which the loader
  // turns into a line break.
  ASSERT_TRUE(texts.Load("# kit\nKey\tEnglish\tFrench\n\nhi\tHello\t\nbye\tBye\tAu revoir\\nà bientôt\n"));
  EXPECT_EQ(texts.Get("hi", "French"), "Hello");
  EXPECT_EQ(texts.Get("bye", "French"), "Au revoir\nà bientôt");
  // An unknown language is treated like an empty cell and gives the first column.
  EXPECT_EQ(texts.Get("bye", "Klingon"), "Bye");
  EXPECT_EQ(texts.Get("nope", "French"), "nope");
  EXPECT_EQ(texts.TextOrKey("Just a text"), "Just a text");
  EXPECT_FALSE(texts.Load("hi\tHello\n")) << "no header row";
  // The failed load also dropped the rows read before: "hi" now comes back as a missing key, not
  // as "Hello".
  EXPECT_EQ(texts.Get("hi", "English"), "hi");
}

}  // namespace
}  // namespace dialogs_test
