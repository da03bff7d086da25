#pragma once
// The phone's social media: one friend row per unlocked character (row i is entry i of the
// profile's list; rows are only appended), hidden until the character has introduced itself,
// with affection marks; and a profile page whose lines unlock with affection.
#include <memory>
#include <vector>

#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/phone/QL_SmartPhoneApps.h"

class QL_CharacterUnlockedData;

class QL_FriendListRowUI : public engine::Behaviour {
public:
    engine::ui::Button* friendListButton = nullptr;
    engine::ui::Image* photoProfile = nullptr;
    engine::ui::Text *profileNameText = nullptr, *profileInfoText = nullptr;
    engine::ui::Image* notificationImage = nullptr;
    std::vector<engine::ui::Image*> affectionBar;
    void SetActiveNotification(bool on);
    bool GetActiveNotification() const;
};

class QL_SocialMediaDetailProfileUI : public engine::Behaviour {
public:
    engine::ui::Image* photoProfileImage = nullptr;
    engine::ui::Text* profileNameText = nullptr;
    std::vector<engine::ui::Text*> informationText;  // at least three lines
    std::shared_ptr<engine::Sprite> defaultPhotoProfileSprite;
    engine::ui::Scrollbar* scrollbar = nullptr;
    int lastIndexUnlock = -1;
    std::shared_ptr<QL_ScriptableCharacterData> lastScriptableCharacterData;

    void SetDetailProfile(const std::shared_ptr<QL_ScriptableCharacterData>& character, int indexUnlock);
    void RefreshDetailProfile();
};

class QL_SocialMediaApp : public QL_SmartPhoneApps {
public:
    engine::GameObject* socialMediaFriendsContentContainer = nullptr;
    QL_SocialMediaDetailProfileUI* socialMediaDetailProfileUI = nullptr;
    engine::ui::ScrollRect* myScrollRect = nullptr;
    std::vector<QL_FriendListRowUI*> friendListCharacterUIs;
    int lastIndexCharacter = 0;
    engine::ui::Button* buttonBackDetailProfile = nullptr;  // optional
    int cursorIndex = 0;
    engine::ui::Scrollbar* scrollbarDetailProfile = nullptr;
    engine::Color greyTint{0.5f, 0.5f, 0.5f, 1};
    engine::Color blueTint{0.2f, 0.5f, 1, 1};
    int affectionMarks = 3;  // marks per row
    engine::GameObject* selectedButton = nullptr;
    QL_FriendListRowUI* selectedUI = nullptr;

    void Init() override;
    bool UpdateFunction(float elapsedTime) override;
    void Open(State state, std::function<void()> onComplete) override;
    bool CheckNotification() override;
    void StopPendingRoutines() override { pageRoutine_.Stop(); }

    void ButtonInput(bool isUp);
    void FriendListButtonClik(const std::shared_ptr<QL_ScriptableCharacterData>& character, int indexUnlock);
    void InitFriendList();
    void AddNewContactUI();
    void RefreshFriendListCharacter();
    void SetNavigation();
    void UpdateAffectionBar();
    void SetAffectionBar(QL_FriendListRowUI* row, const QL_CharacterUnlockedData& unlocked);
    void SetSelectFirstData();
    void SetLastSelectData();
    void ScrollDetailProfile(float value);
    void OpenAndRefreshDetailContentUIApps();
    void RefreshDataAndUI() {
        RefreshFriendListCharacter();
        SetNavigation();
    }

    // The character's shown name: the localised name map first, else the record's own.
    static std::string DisplayName(const QL_ScriptableCharacterData& c);

private:
    engine::Routine DoRefreshDetailContent();
    engine::RoutineHandle pageRoutine_;
};
