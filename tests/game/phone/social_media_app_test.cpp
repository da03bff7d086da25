// The social media app: rows by unlock order, hidden strangers, affection marks, pad links
// over shown rows (and on to the phone's keys), and the profile page's lines.
#include "game/persistence/QL_ProfileRecords.h"
#include "tests/game/phone/phone_fixture.h"

namespace nc::test {
namespace {

class SocialMediaAppTest : public PhoneFixture {
protected:
    std::string Terms() const override {
        return PhoneFixture::Terms() + "characterInfo/mayaInfo,Night nurse,\ncharacterInfo/mayaLine0,Likes rain,\n";
    }
    // A character record (or none) and its unlocked entry with the given total affection.
    std::shared_ptr<QL_CharacterUnlockedData> Friend(const std::string& key, int affection, bool introduced,
                                                     bool withRecord = true) {
        if (withRecord) {
            auto c = std::make_shared<QL_ScriptableCharacterData>();
            c->characterNameKey = key;
            c->characterName = key + " shown";
            c->generalInfoKey = "mayaInfo";
            c->description = {"mayaLine0"};
            QL_Static::allCharacterDataList.insert(key, c);
        }
        auto u = std::make_shared<QL_CharacterUnlockedData>(key, std::vector<int32_t>{0, 5, 1}, introduced);
        QL_Static::profileData->UnlockedCharacterDataList().push_back(u);
        if (affection) u->SetAffection(affection);
        return u;
    }
    QL_SocialMediaApp* app() const { return phone->socialMediaScreenPanel; }
    void Open() {
        Raise();
        OpenApp(phone->socialMediaAppButton);
    }
    int Blue(int row) const {
        int n = 0;
        for (auto* mark : app()->friendListCharacterUIs[static_cast<size_t>(row)]->affectionBar)
            n += mark->color == app()->blueTint;
        return n;
    }
    engine::ui::Selectable* Up(int row) const {
        return app()->friendListCharacterUIs[static_cast<size_t>(row)]->friendListButton->navigation.selectOnUp.get();
    }
    engine::ui::Selectable* Down(int row) const {
        return app()->friendListCharacterUIs[static_cast<size_t>(row)]->friendListButton->navigation.selectOnDown.get();
    }
    engine::ui::Button* Button(int row) const { return app()->friendListCharacterUIs[static_cast<size_t>(row)]->friendListButton; }
};

TEST_F(SocialMediaAppTest, AffectionMarksFollowTheLevel) {
    const std::pair<int, int> cases[] = {{-5, 0}, {3, 1}, {6, 1}, {7, 2}, {10, 3}};
    for (const auto& [total, marks] : cases) Friend("c" + std::to_string(total + 10), total, true);
    Open();
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Blue(static_cast<int>(i)), cases[i].second) << cases[i].first;
}

TEST_F(SocialMediaAppTest, StrangersStayHiddenAndOutOfThePadLinks) {
    Friend("a", 0, true);
    Friend("b", 0, true);
    auto stranger = Friend("x", 0, false);
    Friend("c", 0, true);
    QL_Static::profileData->UnlockedCharacterDataList()[0]->Notification() = false;
    QL_Static::profileData->UnlockedCharacterDataList()[1]->Notification() = false;
    QL_Static::profileData->UnlockedCharacterDataList()[3]->Notification() = false;
    EXPECT_FALSE(app()->CheckNotification());  // only the stranger has news
    Open();
    EXPECT_FALSE(app()->friendListCharacterUIs[2]->gameObject()->activeSelf());
    // Up from the first shown row wraps to the last; Down from the last leads on to the phone's
    // own back key under the screen.
    EXPECT_EQ(Down(3), phone->backSmartPhoneButton);
    EXPECT_EQ(Up(0), Button(3));
    EXPECT_EQ(Down(1), Button(3));

    // Rows are only appended: a friend unlocked later gets row 4 at the next opening.
    stranger->IntroducedSelf() = true;
    Friend("d", 0, true);
    Click(phone->homeSmartPhoneButton);
    OpenApp(phone->socialMediaAppButton);
    ASSERT_EQ(app()->friendListCharacterUIs.size(), 5u);
    EXPECT_TRUE(app()->friendListCharacterUIs[2]->gameObject()->activeSelf());
    EXPECT_EQ(app()->friendListCharacterUIs[4]->profileNameText->text, "d shown");
}

TEST_F(SocialMediaAppTest, ASingleRowHasNoNeighboursButThePhonesKeys) {
    Friend("a", 0, true);
    Open();
    EXPECT_EQ(Up(0), nullptr);
    EXPECT_EQ(Down(0), phone->backSmartPhoneButton);
}

TEST_F(SocialMediaAppTest, ProfilePageUnlocksLinesByAffection) {
    QL_Static::socialMediaLockedStatusLocalization = {"Locked 0", "Locked 1", "Locked 2"};
    auto maya = Friend("maya", 8, true);  // level 2, description indices 0 then 5
    Friend("ghost", 0, true, false);       // a key without a record
    Open();
    auto* page = app()->socialMediaDetailProfileUI;
    Click(Button(0));
    EXPECT_EQ(Input(), S::TWEENING);
    world.Step(4);
    EXPECT_EQ(Input(), S::PHONE_SOCMED_ACCOUNT);
    EXPECT_EQ(game->GetGameState(), GameState::SMART_PHONE_SOCMED_ACCOUNT);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_EQ(page->profileNameText->text, "maya shown");
    EXPECT_EQ(page->informationText[0]->text, "Likes rain");
    EXPECT_EQ(page->informationText[0]->fontStyle, engine::ui::Text::FontStyle::Normal);
    EXPECT_EQ(page->informationText[1]->text, "Locked 1");  // index 5 is past the authored lines
    EXPECT_EQ(page->informationText[2]->fontStyle, engine::ui::Text::FontStyle::Italic);
    EXPECT_FALSE(maya->Notification());
    EXPECT_FALSE(app()->friendListCharacterUIs[0]->GetActiveNotification());

    phone->BackButtonFunctionDelegate();
    EXPECT_EQ(Input(), S::PHONE_SOCMED);
    Click(Button(1));
    world.Step(4);
    EXPECT_EQ(page->profileNameText->text, "ghost");
    EXPECT_EQ(page->photoProfileImage->sprite, page->defaultPhotoProfileSprite);
    EXPECT_EQ(page->informationText[0]->text, "Locked 0");
}

}  // namespace
}  // namespace nc::test
