/*
 * Fills the phone's friend list and profile page from the profile's unlocked characters, and moves
 * the pad's selection over them. Row i, record i and the index a click passes on are the same
 * number, so rows are appended or hidden, not removed or reordered. Open brings the rows up to
 * date before it selects one and hands over to the base class. A click fills the page, puts the
 * input in TWEENING and starts a routine that opens the page some frames later. UpdateFunction
 * serves the list or the page according to the input state.
 */
#include "game/phone/QL_SocialMediaApp.h"

#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_ProfileRecords.h"

namespace {
using engine::ui::CreateUIObject;

// Points into the profile's own list and is fetched anew for each use. Null while there is no
// profile, which callers have to test.
std::vector<std::shared_ptr<QL_CharacterUnlockedData>>* Unlocked() {
    auto profile = QL_Static::profileData;
    return profile ? &profile->UnlockedCharacterDataList() : nullptr;
}

// A negative index, one past the end and a missing profile all give null, as does an entry that is
// itself null, so callers have a single test to make.
std::shared_ptr<QL_CharacterUnlockedData> UnlockedAt(int i) {
    auto* list = Unlocked();
    if (!list || i < 0 || i >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<size_t>(i)];
}

std::string Info(const std::string& key) {
    return QL_Static::localizer ? QL_Static::localizer->GetSocialMediaProfileLocalization(key) : std::string();
}

// Null for a missing character or picture. The callers differ on it: the profile page puts in its
// default photo, while a row keeps the sprite it has.
std::shared_ptr<engine::Sprite> Photo(const QL_ScriptableCharacterData* c, int index) {
    if (!c) return nullptr;
    auto picture = c->GetCharacterProfilePictureScriptableObject(index);
    return picture ? picture->profilePictureSprite : nullptr;
}

// A friend row: a card (the row's button) with the photo, name, info line, affection marks and
// the dot.
QL_FriendListRowUI* BuildRow(engine::GameObject* parent, int index, int marks) {
    using A = QL_SmartPhoneApps;
    engine::GameObject* go = CreateUIObject("Friend" + std::to_string(index), parent, {440, 96});
    auto* row = go->AddComponent<QL_FriendListRowUI>();
    auto* bg = go->AddComponent<engine::ui::Image>();
    row->friendListButton = go->AddComponent<engine::ui::Button>();
    row->friendListButton->targetGraphic = bg;
    row->photoProfile = A::RowPart("Photo", go, {0, 0.5f}, {14, 0}, {72, 72})->AddComponent<engine::ui::Image>();
    row->photoProfile->color = {0.85f, 0.87f, 0.91f, 1};
    row->profileNameText = A::RowText("Name", go, {0, 1}, {102, -14}, {250, 34}, 22, {0.16f, 0.14f, 0.13f, 1}, true);
    row->profileInfoText = A::RowText("Info", go, {0, 1}, {102, -52}, {250, 28}, 16, {0.45f, 0.41f, 0.38f, 1});
    row->notificationImage = A::RowPart("Notification", go, {1, 1}, {-10, -10}, {18, 18})->AddComponent<engine::ui::Image>();
    row->notificationImage->sprite = engine::Sprite::Get("phone/dot");
    row->notificationImage->color = {0.92f, 0.26f, 0.24f, 1};
    for (int k = 0; k < marks; ++k) {
        // Marks are placed from the right edge with the last one outermost: for 3 marks x is -64,
        // -40 and -16. Mark 0 is therefore the leftmost, and SetAffectionBar fills the row from
        // left to right.
        const float x = -16.0f - 24.0f * static_cast<float>(marks - 1 - k);
        auto* mark = A::RowPart("Mark" + std::to_string(k), go, {1, 0}, {x, 16}, {18, 18})->AddComponent<engine::ui::Image>();
        mark->sprite = engine::Sprite::Get("phone/dot");
        row->affectionBar.push_back(mark);
    }
    A::StackRowTexts(go, 102, 16, 4, 12, 96);
    return row;
}
}  // namespace

void QL_FriendListRowUI::SetActiveNotification(bool on) {
    if (notificationImage) notificationImage->gameObject()->SetActive(on);
}

bool QL_FriendListRowUI::GetActiveNotification() const {
    return notificationImage && notificationImage->gameObject()->activeSelf();
}

// A map entry that holds null counts as no entry, so the record's own name is used then too.
std::string QL_SocialMediaApp::DisplayName(const QL_ScriptableCharacterData& c) {
    auto it = QL_Static::characterNameLocaliztionDictionary.find(c.characterNameKey);
    if (it != QL_Static::characterNameLocaliztionDictionary.end() && it->second) return it->second->characterName;
    return c.characterName;
}

// ---------------------------------------------------------------- profile page

void QL_SocialMediaDetailProfileUI::SetDetailProfile(const std::shared_ptr<QL_ScriptableCharacterData>& character,
                                                     int indexUnlock) {
    auto unlocked = UnlockedAt(indexUnlock);
    const int photoIndex = unlocked ? unlocked->PhotoProfileSocialMediaIndex() : -1;
    // A key with no record shows the key itself, the default photo and the lock lines.
    auto photo = Photo(character.get(), photoIndex);
    if (photoProfileImage) {
        photoProfileImage->sprite = photo ? photo : defaultPhotoProfileSprite;
        photoProfileImage->preserveAspect = true;
    }
    if (profileNameText)
        profileNameText->text = character ? QL_SocialMediaApp::DisplayName(*character)
                                          : (unlocked ? unlocked->Key().value_or("") : std::string());
    const auto& locks = QL_Static::socialMediaLockedStatusLocalization;
    // The page is shared by the characters, so its first three lines go back to lock text and
    // italics before any is unlocked. Otherwise a line of the previous profile would stay readable
    // on this one.
    for (size_t k = 0; k < informationText.size() && k < 3; ++k) {
        auto* line = informationText[k];
        if (!line) continue;
        line->text = k < locks.size() ? locks[k] : std::string();
        line->fontStyle = engine::ui::Text::FontStyle::Italic;
        line->gameObject()->SetActive(true);
    }
    const int level = unlocked ? unlocked->GetTotalAffectionLevel() : 0;
    for (int k = 0; character && unlocked && k < level && k < static_cast<int>(informationText.size()); ++k) {
        const auto& idx = unlocked->UnlockedDescriptionIndex();
        if (k >= static_cast<int>(idx.size())) break;
        const int d = idx[static_cast<size_t>(k)];
        // An index past the authored lines keeps the lock text.
        if (d < 0 || d >= static_cast<int>(character->description.size())) continue;
        auto* line = informationText[static_cast<size_t>(k)];
        if (!line) continue;
        line->text = Info(character->description[static_cast<size_t>(d)]);
        line->fontStyle = engine::ui::Text::FontStyle::Normal;
    }
    // Kept so that RefreshDetailProfile can fill the page again from the current record without a
    // click.
    lastIndexUnlock = indexUnlock;
    lastScriptableCharacterData = character;
}

// Does nothing while the page is inactive, or before the first profile is shown, when
// lastIndexUnlock is still -1.
void QL_SocialMediaDetailProfileUI::RefreshDetailProfile() {
    if (gameObject()->activeSelf() && lastIndexUnlock >= 0) SetDetailProfile(lastScriptableCharacterData, lastIndexUnlock);
}

// ---------------------------------------------------------------- the app

void QL_SocialMediaApp::Init() {
    controllerInputManager = QL_ControllerInputManager::Instance();
    gameObject()->SetActive(true);
    if (socialMediaDetailProfileUI) socialMediaDetailProfileUI->gameObject()->SetActive(false);
    if (buttonBackDetailProfile) {
        // Old listeners go first, so that a second Init does not make one press go back twice.
        buttonBackDetailProfile->onClick.RemoveAllListeners();
        buttonBackDetailProfile->onClick.AddListener([this] { BackButton([this] { SetLastSelectData(); }); });
    }
    lastIndexCharacter = 0;
}

void QL_SocialMediaApp::Open(State state, std::function<void()> onComplete) {
    // Drops the row noted on an earlier visit. Without a pad SetSelectFirstData sets no new one,
    // and UpdateFunction would select the old row again.
    selectedButton = nullptr;
    InitFriendList();
    if (socialMediaDetailProfileUI) socialMediaDetailProfileUI->RefreshDetailProfile();
    SetSelectFirstData();
    QL_SmartPhoneApps::Open(state, std::move(onComplete));
}

// Navigation has to follow the refresh: it skips hidden rows, and the refresh decides which rows
// are shown.
void QL_SocialMediaApp::InitFriendList() {
    AddNewContactUI();
    RefreshFriendListCharacter();
    SetNavigation();
    UpdateAffectionBar();
}

// Builds rows only for records that have none yet: with 5 rows and 7 records it makes rows 5 and
// 6. A null record gets a row as well, a hidden one, so that the rows after it still match their
// index.
void QL_SocialMediaApp::AddNewContactUI() {
    lastIndexCharacter = static_cast<int>(friendListCharacterUIs.size());
    auto* list = Unlocked();
    if (!list) return;
    for (int i = lastIndexCharacter; i < static_cast<int>(list->size()); ++i) {
        auto u = (*list)[static_cast<size_t>(i)];
        const std::string key = u ? u->Key().value_or("") : std::string();
        auto c = QL_Static::GetCharacterDataScriptableObject(key);
        QL_FriendListRowUI* row = BuildRow(socialMediaFriendsContentContainer ? socialMediaFriendsContentContainer : gameObject(), i,
                                           affectionMarks);
        if (auto photo = Photo(c.get(), u ? u->PhotoProfileSocialMediaIndex() : -1)) {
            row->photoProfile->sprite = photo;
            row->photoProfile->preserveAspect = true;
        }
        row->profileNameText->text = c ? DisplayName(*c) : key;
        row->profileInfoText->text = c ? Info(c->generalInfoKey) : std::string();
        if (u) SetAffectionBar(row, *u);
        // The listener keeps the index and looks the record up when clicked, so it acts on what
        // the profile holds at that moment.
        row->friendListButton->onClick.AddListener([this, c, i, row] {
            FriendListButtonClik(c, i);
            if (auto now = UnlockedAt(i); now && now->Notification()) {
                // Cleared in the record as well as on the row: RefreshFriendListCharacter reads
                // the record and would light the dot again at the next Open.
                now->Notification() = false;
                row->SetActiveNotification(false);
            }
        });
        if (markFocus) markFocus(row->gameObject());
        friendListCharacterUIs.push_back(row);
        row->SetActiveNotification(u && u->Notification());
        row->gameObject()->SetActive(u && u->IntroducedSelf());
    }
}

// Rewrites the existing rows from the current records, so a new photo, name or introduction shows
// without rebuilding them. A row whose record is gone is hidden rather than destroyed, which keeps
// the other indices valid.
void QL_SocialMediaApp::RefreshFriendListCharacter() {
    for (int i = 0; i < static_cast<int>(friendListCharacterUIs.size()); ++i) {
        QL_FriendListRowUI* row = friendListCharacterUIs[static_cast<size_t>(i)];
        auto u = UnlockedAt(i);
        if (!u) {
            row->gameObject()->SetActive(false);
            continue;
        }
        auto c = QL_Static::GetCharacterDataScriptableObject(u->Key().value_or(""));
        if (auto photo = Photo(c.get(), u->PhotoProfileSocialMediaIndex())) {
            row->photoProfile->sprite = photo;
            row->photoProfile->preserveAspect = true;
        }
        row->profileNameText->text = c ? DisplayName(*c) : u->Key().value_or("");
        row->SetActiveNotification(u->Notification());
        row->gameObject()->SetActive(u->IntroducedSelf());
    }
}

// Level 2 on a row of 3 marks gives blue, blue, grey. A level above the number of marks colours
// them all.
void QL_SocialMediaApp::SetAffectionBar(QL_FriendListRowUI* row, const QL_CharacterUnlockedData& unlocked) {
    const int level = unlocked.GetTotalAffectionLevel();
    for (int k = 0; k < static_cast<int>(row->affectionBar.size()); ++k)
        if (auto* mark = row->affectionBar[static_cast<size_t>(k)]) mark->color = k < level ? blueTint : greyTint;
}

void QL_SocialMediaApp::UpdateAffectionBar() {
    for (int i = 0; i < static_cast<int>(friendListCharacterUIs.size()); ++i)
        if (auto u = UnlockedAt(i)) SetAffectionBar(friendListCharacterUIs[static_cast<size_t>(i)], *u);
}

// Links each row to the nearest shown row above and below, wrapping at the ends. With rows 0 to 3
// and row 2 hidden, down from 1 and up from 0 both lead to 3. It must run again whenever a row is
// shown or hidden.
void QL_SocialMediaApp::SetNavigation() {
    const int n = static_cast<int>(friendListCharacterUIs.size());
    auto shown = [&](int i) { return friendListCharacterUIs[static_cast<size_t>(i)]->gameObject()->activeSelf(); };
    for (int i = 0; i < n; ++i) {
        auto& nav = friendListCharacterUIs[static_cast<size_t>(i)]->friendListButton->navigation;
        nav.mode = engine::ui::Navigation::Mode::Explicit;
        nav.selectOnLeft = nullptr;
        nav.selectOnRight = nullptr;
        nav.selectOnUp = nullptr;
        nav.selectOnDown = nullptr;
        // Adding n keeps the index from going negative, since % would give -1 for row 0. The walk
        // ends on coming back to i, so a row that is the only one shown gets no link up.
        for (int j = (i - 1 + n) % n; j != i; j = (j - 1 + n) % n)
            if (shown(j)) {
                nav.selectOnUp = friendListCharacterUIs[static_cast<size_t>(j)]->friendListButton;
                break;
            }
        // Down past the last row shown leads to the phone's keys, where there are keys.
        for (int j = (i + 1) % n; j != i; j = (j + 1) % n)
            if (shown(j)) {
                if (j < i && PhoneKeyBelow()) break;
                nav.selectOnDown = friendListCharacterUIs[static_cast<size_t>(j)]->friendListButton;
                break;
            }
        // Also serves a row that is the only one shown, for which the walk found nothing. Without
        // a phone key the link stays null.
        if (!nav.selectOnDown.get()) nav.selectOnDown = PhoneKeyBelow();
    }
}

void QL_SocialMediaApp::SetSelectFirstData() {
    if (!IsPad() || friendListCharacterUIs.empty()) return;
    selectedButton = friendListCharacterUIs.front()->gameObject();
    Select(selectedButton);
}

void QL_SocialMediaApp::SetLastSelectData() {
    if (!IsPad() || friendListCharacterUIs.empty()) return;
    // ButtonInput sets cursorIndex to the row count when the selected row is not in the list,
    // hence the clamp. The test for an empty list must come first, because clamp is undefined with
    // an upper bound of -1.
    const int i = std::clamp(cursorIndex, 0, static_cast<int>(friendListCharacterUIs.size()) - 1);
    selectedButton = friendListCharacterUIs[static_cast<size_t>(i)]->gameObject();
    Select(selectedButton);
}

// Follows the links made by SetNavigation and notes the target in selectedButton without selecting
// it. With nothing selected, the first row becomes the starting point.
void QL_SocialMediaApp::ButtonInput(bool isUp) {
    selectedButton = Selected();
    if (!selectedButton) {
        if (friendListCharacterUIs.empty()) return;
        selectedButton = friendListCharacterUIs.front()->gameObject();
        Select(selectedButton);
    }
    selectedUI = selectedButton->GetComponent<QL_FriendListRowUI>();
    // The selection can be something other than a friend row, such as a phone key. Nothing moves
    // then and cursorIndex keeps its value.
    if (!selectedUI) return;
    auto it = std::find(friendListCharacterUIs.begin(), friendListCharacterUIs.end(), selectedUI);
    cursorIndex = static_cast<int>(it - friendListCharacterUIs.begin());
    auto& nav = selectedUI->friendListButton->navigation;
    if (auto* next = (isUp ? nav.selectOnUp : nav.selectOnDown).get()) selectedButton = next->gameObject();
}

// A character that has not introduced itself does not count: its row is hidden, so the player
// could not open it to clear the dot.
bool QL_SocialMediaApp::CheckNotification() {
    if (auto* list = Unlocked())
        for (const auto& u : *list)
            if (u && u->Notification() && u->IntroducedSelf()) return true;
    return false;
}

bool QL_SocialMediaApp::UpdateFunction(float elapsedTime) {
    const State s = InputState();
    if (s == State::PHONE_SOCMED) {
        if (IsPad()) ScrollerAdjuster(myScrollRect, selectedButton);
        if (!Selected() && selectedButton) Select(selectedButton);
    } else if (s == State::PHONE_SOCMED_ACCOUNT) {
        // The page scrolls only when the phone-key check returns false, so one push does not do
        // both. The step grows with elapsed time: a push of 0.5 over 0.01 moves the scrollbar by
        // 0.1.
        if (!ReachPhoneKeysFromUnmarkedPage(scrollbarDetailProfile))
            if (const float push = HeldUpDown(); push != 0) ScrollDetailProfile(push * elapsedTime * 20);
    }
    return QL_SmartPhoneApps::UpdateFunction(elapsedTime);
}

void QL_SocialMediaApp::ScrollDetailProfile(float value) {
    if (scrollbarDetailProfile) scrollbarDetailProfile->SetValue(scrollbarDetailProfile->value() + value);
}

void QL_SocialMediaApp::FriendListButtonClik(const std::shared_ptr<QL_ScriptableCharacterData>& character,
                                             int indexUnlock) {
    if (socialMediaDetailProfileUI) socialMediaDetailProfileUI->SetDetailProfile(character, indexUnlock);
    // The state changes before the selection is cleared: in PHONE_SOCMED, UpdateFunction would
    // select the row again. In TWEENING neither of its branches runs.
    SetInputState(State::TWEENING);
    engine::ui::ClearSelection();
    OpenAndRefreshDetailContentUIApps();
}

void QL_SocialMediaApp::OpenAndRefreshDetailContentUIApps() {
    // Stopping the earlier routine keeps two quick clicks from switching the same page on and off
    // at once.
    pageRoutine_.Stop();
    pageRoutine_ = StartCoroutine(DoRefreshDetailContent());
}

// Switches the page on and off across three end-of-frame waits and then rebuilds its layout, so
// the texts SetDetailProfile has just set are measured before OpenItem gets the page. Without a
// page the waits and the state change still take place.
engine::Routine QL_SocialMediaApp::DoRefreshDetailContent() {
    engine::GameObject* page = socialMediaDetailProfileUI ? socialMediaDetailProfileUI->gameObject() : nullptr;
    co_await engine::EndOfFrame{};
    if (page) {
        page->SetActive(true);
        page->SetActive(false);
    }
    co_await engine::EndOfFrame{};
    if (page) page->SetActive(true);
    co_await engine::EndOfFrame{};
    if (page) {
        page->SetActive(false);
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectOf(page));
    }
    ChangeGameState(GameState::SMART_PHONE_SOCMED_ACCOUNT);
    // The page keeps its own input state, whatever the scene made of the state change: under a
    // question or a menu that opened meanwhile it would keep theirs, and put it back each time the
    // page is returned to.
    OpenItem(page, State::PHONE_SOCMED_ACCOUNT);
    // Set once the page has been opened, so the scroll position of the previous profile does not
    // carry over.
    if (socialMediaDetailProfileUI && socialMediaDetailProfileUI->scrollbar) socialMediaDetailProfileUI->scrollbar->SetValue(1);
}
