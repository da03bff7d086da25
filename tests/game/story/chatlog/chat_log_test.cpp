/*
 * Follows lines of dialogue into the chat log and checks the text, speaker name and height of the
 * rows they become. The fixture builds the panel by hand, starts QL_ChatLogManager on it and wraps
 * the list's height callback to see which rows are measured. A line has to be registered before it
 * is logged, because an entry holds a string id from which the text is looked up. The entries in
 * chatLogList and the row data in scrollBarData run in parallel, index by index, and a new entry
 * can change the row above it.
 */
#include <gtest/gtest.h>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/narrative/Say.h"
#include "engine/ui/UI.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/persistence/QL_SettingData.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "tests/game/story/dialogue/DialogueFixture.h"

using engine::GameObject;
using engine::ui::TextAnchor;

namespace {

struct ChatLogTest : nc::test::DialogueFixture {
    QL_ChatLogManager* log = nullptr;
    engine::ui::ListView* list = nullptr;
    engine::ui::Scrollbar* bar = nullptr;
    std::vector<int> heightsAsked;

    // The order matters: the language is chosen and the UI fields are filled in before Init and
    // InitStart, and FlushCreation brings the new objects to life before either runs. The height
    // callback is wrapped last, since the wrapper needs the one already installed on the list.
    ChatLogTest() {
        QL_Static::userSettingsData->CurrentLanguage() = "English";
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        GameObject* panel = engine::ui::CreateUIObject("ChatLogPanel", canvas, {1000, 600});
        auto* ui = panel->AddComponent<QL_ChatLogUI>();
        ui->chatLogUIPanel = panel;
        GameObject* view = engine::ui::CreateUIObject("View", panel, {1000, 600});
        ui->chatLogScrollRect = view->AddComponent<engine::ui::ScrollRect>();
        GameObject* content = engine::ui::CreateUIObject("Content", view, {0, 0});
        auto* crt = engine::ui::RectOf(content);
        // Anchored along the top edge from left to right, the content takes its width from the
        // view and grows downwards as rows are added.
        crt->anchorMin = {0, 1};
        crt->anchorMax = {1, 1};
        ui->chatLogScrollRect->content = crt;
        ui->infiniteScroll = view->AddComponent<engine::ui::ListView>();
        bar = engine::ui::CreateUIObject("Bar", panel)->AddComponent<engine::ui::Scrollbar>();
        ui->chatLogScroolBar = bar;
        ui->backChatLogButton = engine::ui::CreateUIObject("Back", panel)->AddComponent<engine::ui::Button>();
        log = GameObject::Create("ChatLog")->AddComponent<QL_ChatLogManager>();
        log->chatLogUI = ui;
        link.chatLog = log;
        engine::Engine::FlushCreation();
        log->Init();
        log->InitStart();
        list = ui->infiniteScroll;
        auto inner = list->rowHeight;
        // Notes the row and passes the question on, so heights stay as they were while a test can
        // see which rows were asked for.
        list->rowHeight = [this, inner](int i) {
            heightsAsked.push_back(i);
            return inner(i);
        };
    }
    // A line of the day's flowchart, logged as the say command logs it.
    void Say(const std::string& key, const std::string& text, const std::string& shownName = "") {
        // An empty key finds nobody and creates nobody, so the line has no speaker. A known
        // speaker is reused, not made twice.
        engine::narrative::Character* speaker = engine::narrative::Character::Find(key);
        if (!speaker && !key.empty()) speaker = Speaker(key, key);
        QL_SayCommand* line = Line(text, speaker);
        // Has to come before AddChatLog: GetStoryText gives an empty text for an id that was never
        // registered, and the row would be measured without its words.
        log->RegisterStoryText(line);
        QL_ChatLogManager::ChatLog e;
        e.Set(line->GetStringId(), shownName.empty() ? key : shownName, text, engine::Color::white(), key);
        log->AddChatLog(e);
    }
    // Copies just the heights out, so that a test can compare all rows with one list.
    std::vector<int> Heights() const {
        std::vector<int> h;
        for (const auto& d : log->scrollBarData) h.push_back(d.height);
        return h;
    }
};

constexpr const char* kLong =
    "The rain has not stopped since I came in, and I think I will stay for one more cup before the long walk home.";

// A row's height depends on both neighbours. A row with a name takes 73 and a repeated speaker's
// row 53. A named row shrinks to 56 when the same speaker goes on, so Three. leaves 56, 53, 53.
TEST_F(ChatLogTest, RowsOfOneSpeakerShowTheNameOnceAndLongTextsAddLines) {
    Say("mirel", "One.");
    Say("mirel", "Two.");
    Say("mirel", "Three.");
    EXPECT_EQ(Heights(), (std::vector<int>{56, 53, 53}));
    Say("corrin", kLong);  // a new speaker: the row above makes room again, this one two lines more
    // The third row was 53 and grows by 23 and 6 to 82, now that somebody else follows. The new
    // row has a name, 73, plus two extra lines of 23, which makes 119.
    EXPECT_EQ(Heights(), (std::vector<int>{56, 53, 53 + 23 + 6, 73 + 46}));
    EXPECT_TRUE(log->scrollBarData[1].hideCharacterName);
    EXPECT_FALSE(log->scrollBarData[3].hideCharacterName);
    // The measure: 650 units a line, and characters a line when the font gives no sizes.
    struct Case {
        float width;
        // Only whole lines count: 1300 / 650 is 2, so 2 times 23 is 46, while 649 gives none and
        // 650 already gives one. With a width of 0 the characters decide, at 60 a line in English:
        // 125 gives two extra lines and 59 none.
        int characters, extra;
    } cases[] = {{1300, 0, 46}, {649, 0, 0}, {650, 0, 23}, {0, 125, 46}, {0, 59, 0}};
    for (const auto& c : cases) EXPECT_EQ(log->ExtraHeightFor(c.width, c.characters), c.extra) << c.width << " " << c.characters;
    auto [width, characters] = log->GetSizeOfWordAndTotalString("<b>Hi.</b>", 26);
    EXPECT_EQ(characters, 3);  // markup takes no room
    // Comparing with the plain text avoids fixing a width that depends on the font.
    EXPECT_EQ(width, log->GetSizeOfWordAndTotalString("Hi.", 26).first);
}

// One log goes through all the languages in turn, so each call has to overwrite all four values;
// anything left from the language before would show in the next case.
TEST_F(ChatLogTest, TheLanguageSetsTheRowMetrics) {
    struct Case {
        const char* language;
        int height, maxChars, base, baseWithName;
    } cases[] = {{"English", 23, 60, 53, 73}, {"German", 25, 52, 58, 83}, {"French", 25, 52, 58, 83},
                 {"Korean", 30, 28, 63, 83}, {"Japanese", 30, 30, 63, 83}};
    for (const auto& c : cases) {
        log->SetLanguageMetrics(c.language);
        EXPECT_EQ(log->heightSize, c.height) << c.language;
        EXPECT_EQ(log->maxLengthCharacter, c.maxChars) << c.language;
        EXPECT_EQ(log->defaultSpacingChatLogContent, c.base) << c.language;
        EXPECT_EQ(log->defaultSpacingWithCharaNameChatLogContent, c.baseWithName) << c.language;
    }
}

TEST_F(ChatLogTest, StrippingKeepsBoldItalicAndColourAndDropsTheRest) {
    // The UTF-8 bytes of the zero-width space. Placed after a bare "<", it keeps the text from
    // being read as the start of a tag, and the reader sees no difference.
    const std::string zwsp = "\xE2\x80\x8B";
    struct Case {
        const char* text;
        std::string shown;
    } cases[] = {
        {"A {b}bold{/b} word.", "A <b>bold</b> word."},
        {"{w=1}{b}Now{/b} then", "<b>Now</b> then"},  // the wait goes, the bold stays
        {"{i}Quiet{/i}", "<i>Quiet"},                   // a tag at the very end is dropped
        {"{color=red}Red{/color}!", "<color=red>Red</color>!"},
        {"{wi}Hm{shake=2}.", "Hm."},
        {"Half {b", "Half "},
        {"I'm \\{color=red\\}.", "I'm {color=red}."},  // a variable's value is text
        {"a < b", "a <" + zwsp + " b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(log->StripTagsCharArray(c.text), c.shown) << c.text;
        EXPECT_TRUE(log->CheckHTMLsupport("<b>"));
    }
    // The log shows the line in the current language with the day's variables filled in.
    flowchart->SetStringVariable("barista_name", "{color=red}");
    link.running = flowchart;
    Say("mirel", "Evening, {$barista_name}. {b}Tea?{/b}");
    // The closing bold tag stands at the very end of the line and is dropped, as in the case of
    // Quiet above.
    EXPECT_EQ(log->GetStoryText(log->chatLogList.back()), "Evening, {color=red}. <b>Tea?");
    QL_ChatLogManager::ChatLog unknown;
    // This id was never registered, so the text is empty rather than an error.
    unknown.stringId = "SAY.Day9.1.";
    EXPECT_EQ(log->GetStoryText(unknown), "");
}

// Which name a row shows depends on two records. The unlocked list says whether a character has
// been met and introduced; without the introduced flag, or without an entry, the unknown name is
// used. If there are no localised names, as for neko and the player, the name stored with the
// entry is shown.
TEST_F(ChatLogTest, RowsShowNamesBySideAndAcquaintance) {
    for (const char* key : {"mirel", "corrin", "osric", "neko"}) Record(key);
    auto names = [](const char* name, const char* unknown) {
        auto d = std::make_shared<QL_CharacterNameLocalizationData>();
        d->characterName = name;
        d->unknownName = unknown;
        return d;
    };
    QL_Static::characterNameLocaliztionDictionary["mirel"] = names("Mirel", "Hooded girl");
    QL_Static::characterNameLocaliztionDictionary["corrin"] = names("Corrin", "Tall man");
    QL_Static::characterNameLocaliztionDictionary["osric"] = names("Osric", "Old man");
    QL_Static::profileData->unlockedCharacterDataList = {
        std::make_shared<QL_CharacterUnlockedData>("corrin", std::vector<int32_t>{}, true),
        std::make_shared<QL_CharacterUnlockedData>("osric", std::vector<int32_t>{}, false),
        std::make_shared<QL_CharacterUnlockedData>("neko", std::vector<int32_t>{}, true),
    };
    struct Case {
        const char* key;
        const char* name;
        TextAnchor side;
        engine::Color balloon;
    } cases[] = {
        {"mirel", "Hooded girl", TextAnchor::MiddleLeft, log->anotherChatColor},  // cast, not met yet
        {"barista", "Kai", TextAnchor::MiddleRight, log->baristaChatColor},        // the player
        {"corrin", "Corrin", TextAnchor::MiddleLeft, log->anotherChatColor},      // introduced
        {"osric", "Old man", TextAnchor::MiddleLeft, log->anotherChatColor},      // met, not introduced
        {"neko", "neko-shown", TextAnchor::MiddleLeft, log->anotherChatColor},    // no localised names
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QL_ChatLogManager::ChatLog e;
        e.Set("SAY.Day1.1." + std::string(c.key), std::string(c.key) == "barista" ? "Kai" : "neko-shown", "",
              {0.2f, 0.4f, 0.6f, 1}, c.key);
        // Written directly, past AddChatLog, so each case has exactly one row. Both lists need the
        // same length, since OnFillItem reads them with the same index.
        log->chatLogList = {e};
        log->scrollBarData = {{53, false}};
        GameObject* row = QL_ChatLogContentBarUI::Create(nullptr);
        log->OnFillItem(0, row);
        auto* bar = row->GetComponent<QL_ChatLogContentBarUI>();
        EXPECT_EQ(bar->characterNameText->text, c.name);
        // Rich text is off for names, so a name containing markup would be shown as typed.
        EXPECT_FALSE(bar->characterNameText->richText);
        EXPECT_EQ(bar->characterNameText->color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
        EXPECT_EQ(bar->horizontalOrVerticalLayoutGroup[0]->childAlignment, c.side);
        EXPECT_EQ(bar->chatBallonImage->color, c.balloon);
        // The same row object is filled a second time, so the name from the first filling has to
        // be cleared, not just left unset.
        log->scrollBarData = {{53, true}};
        log->OnFillItem(0, row);
        EXPECT_EQ(bar->characterNameText->text, "");  // a repeated speaker shows no name
    }
}

TEST_F(ChatLogTest, ALineIsLoggedOnceInARowAndReopeningPassesOnlyNewRows) {
    log->StartOpenChatLog();  // empty: nothing to show, no crash
    EXPECT_EQ(list->count(), 0);
    log->CloseChatLog();
    Say("mirel", "One.");
    // The entry is dropped only because it matches the last one. Below, the first line comes again
    // after another and is accepted as the third entry.
    log->AddChatLog(log->chatLogList.back());  // the same say command again at once
    EXPECT_EQ(log->chatLogList.size(), 1u);
    Say("corrin", "Two.");
    log->AddChatLog(log->chatLogList.front());  // after another line it is a new entry
    EXPECT_EQ(log->chatLogList.size(), 3u);

    log->StartOpenChatLog();
    EXPECT_TRUE(log->chatLogUI->chatLogUIPanel->activeSelf());
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->RowAt(2)->GetComponent<QL_ChatLogContentBarUI>()->dialogueText->text, "One.");
    EXPECT_EQ(log->lastIndexChat, 2);
    // The log opens at its end. The three rows are 79, 79 and 73, or 231 in all, which is less
    // than the view's 600, so the position is 0 here.
    EXPECT_FLOAT_EQ(list->scrollPosition(), std::max(0.0f, list->contentHeight() - 600));
    log->chatLogUI->backChatLogButton->onClick.Invoke();  // the back button closes it
    EXPECT_FALSE(log->chatLogUI->chatLogUIPanel->activeSelf());
    // The first pair comes from opening and closing the empty log at the top, which reports its
    // states like any other.
    EXPECT_EQ(link.states, (std::vector<GameState>{GameState::OPEN_CHAT_LOG, GameState::CLOSE_CHAT_LOG,
                                                   GameState::OPEN_CHAT_LOG, GameState::CLOSE_CHAT_LOG}));
    Say("osric", "Three.");
    Say("osric", "Four.");
    heightsAsked.clear();
    log->StartOpenChatLog();
    // Row 2 was the last one at 73 and becomes 79 because another speaker now follows, so it has
    // to be measured again. Rows 0 and 1 cannot have changed and are not asked for.
    EXPECT_EQ(heightsAsked, (std::vector<int>{2, 3, 4}));  // the new rows and the one above them
    EXPECT_EQ(list->count(), 5);
    // The top of row 4 is the sum of the four rows above it: 293. A stale 73 for row 2 would give
    // 287.
    EXPECT_FLOAT_EQ(list->RowTop(4), static_cast<float>(79 + 79 + 79 + 56));
    heightsAsked.clear();
    // Nothing was logged since the last opening, so no row is measured.
    log->StartOpenChatLog();
    EXPECT_TRUE(heightsAsked.empty());
}

TEST_F(ChatLogTest, TheQuickSaveRefillsTheLog) {
    Say("mirel", "One.");
    Say("mirel", "Two.");
    std::vector<QL_ChatLogManager::ChatLog> saved = log->chatLogList;
    Say("corrin", "Three.");
    saved.push_back(log->chatLogList.back());
    saved.push_back(log->chatLogList.front());
    // Only the two lists are emptied. The texts stay registered, so the saved ids can still be
    // looked up.
    log->chatLogList.clear();
    log->scrollBarData.clear();
    log->InitScrollWhenLoadGame(saved);
    EXPECT_EQ(log->chatLogList.size(), 4u);
    // The heights are worked out again from the order of speakers, mirel twice, then corrin, then
    // mirel: 56, 82, 79 and 73. The last row has nobody after it and so lacks the extra 6.
    EXPECT_EQ(Heights(), (std::vector<int>{56, 53 + 23 + 6, 73 + 6, 73}));
    EXPECT_EQ(list->count(), 4);
}

TEST_F(ChatLogTest, HeldScrollingSpeedsUpAndOneEntryDoesNotScroll) {
    auto* inputObject = GameObject::Create("Input");
    auto* manager = inputObject->AddComponent<QL_ControllerInputManager>();
    engine::Engine::FlushCreation();
    log->controllerInputManager = manager;
    Say("mirel", "One.");
    log->StartOpenChatLog();
    // Starts in the middle, so a wrong move in either direction would show.
    bar->SetValue(0.5f);
    ASSERT_TRUE(engine::Input::Headless().Do("attach pad XboxOne"));
    ASSERT_TRUE(engine::Input::Headless().Do("hold pad DPadUp"));
    for (int i = 0; i < 10; ++i) {
        world.Step();
        // The update is called by hand, after a step that lets the held button reach the input.
        // With one entry the divisor, entries minus one, would be 0.
        log->UpdateDefaultChatLog(world.step());
    }
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);  // nothing to scroll, and no division by zero
    for (int i = 0; i < 4; ++i) Say("corrin", "More " + std::to_string(i));
    log->StartOpenChatLog();
    bar->SetValue(0.0f);
    // Begins a new hold, whatever the ten frames above have added to the counter.
    log->counterHolding = 0;
    world.Step();
    log->UpdateDefaultChatLog(0.1f);
    // Five entries leave four steps between them, so 0.1 / (4 * 0.05) moves the bar by 0.5.
    EXPECT_NEAR(bar->value(), 0.1f / (4 * 0.05f), 1e-4);  // slow while the hold is young
    // Sets the hold to one second directly instead of stepping that long. The bar goes back to 0,
    // so its value is the result of a single update: 0.01 / (4 * 0.01) is 0.25.
    log->counterHolding = 1;
    bar->SetValue(0.0f);
    log->UpdateDefaultChatLog(0.01f);
    EXPECT_NEAR(bar->value(), 0.01f / (4 * 0.01f), 1e-4);  // five times as fast after a second
    ASSERT_TRUE(engine::Input::Headless().Do("release pad DPadUp"));
    world.Step();
    log->UpdateDefaultChatLog(0.1f);
    // Letting go resets the counter, so the next hold starts slowly again.
    EXPECT_EQ(log->counterHolding, 0);
}

}  // namespace
