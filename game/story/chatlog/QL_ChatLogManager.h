#pragma once
// The chat log: every line said in the story day, shown on request as a scrolling list of
// balloons (the barista's on the right, everyone else's on the left). A line is kept as the
// string id of the say command that spoke it, so the log always reads in the current language.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/narrative/Flowchart.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/story/links/QL_ChatLogLink.h"

namespace engine::narrative {
class Flowchart;
class Say;
}
class QL_CharacterNameLocalizationData;

// One row of the list.
class QL_ChatLogContentBarUI : public engine::Behaviour {
public:
    std::vector<engine::ui::HorizontalOrVerticalLayoutGroup*> horizontalOrVerticalLayoutGroup;
    engine::ui::Image* chatBallonImage = nullptr;
    engine::ui::Text* characterNameText = nullptr;
    engine::ui::Text* dialogueText = nullptr;  // rich text

    void SetText(const std::string& characterName, const std::string& dialogue, engine::Color nameColor);
    void SetAlignmentLayout(engine::ui::TextAnchor anchor);
    void ChangeChatBallonImageColor(engine::Color color);
    // Shows the current name unless it repeats the previous row's in text and colour.
    static void CheckCharacterPreviousChat(engine::ui::Text* current, const engine::ui::Text* previous);
    // A row with its balloon, name and text under the list's content.
    static engine::GameObject* Create(engine::GameObject* parent);
};

// The panel's parts.
class QL_ChatLogUI : public engine::Behaviour {
public:
    engine::GameObject* chatLogContent = nullptr;
    engine::ui::Button* backChatLogButton = nullptr;
    engine::GameObject* chatLogUIPanel = nullptr;
    engine::ui::ScrollRect* chatLogScrollRect = nullptr;
    engine::ui::Scrollbar* chatLogScroolBar = nullptr;
    engine::ui::ListView* infiniteScroll = nullptr;
};

class QL_ChatLogManager : public engine::Behaviour {
public:
    using ChatLog = QL_ChatLogEntry;
    struct ScrollData {
        int height = 0;
        bool hideCharacterName = false;
    };

    QL_ControllerInputManager::State lastActiveState = QL_ControllerInputManager::State::IN_DIALOGUE;
    std::vector<ChatLog> chatLogList;
    QL_ChatLogUI* chatLogUI = nullptr;
    engine::ui::Button* chatLogButton = nullptr;
    int lastIndexChat = -1;
    engine::Prefab chatLogUIContentPrefab;  // none: QL_ChatLogContentBarUI::Create
    // The height a row of the template takes for a line and the speaker's name over it (empty:
    // no name line). With it each row is as tall as what it shows; without it the heights are
    // estimated from the line's width (CalculateHeightContent).
    std::function<float(const std::string& line, const std::string& name)> measureRow;
    engine::Color baristaChatColor{1, 0.9f, 0, 1};
    engine::Color anotherChatColor{1, 1, 1, 1};
    int defaultSpacingChatLogContent = 53;
    int defaultSpacingWithCharaNameChatLogContent = 73;
    bool initialize = false;
    std::vector<ScrollData> scrollBarData;
    // The say command of each string id, with its flowchart (a line of a flowchart that is gone
    // shows no text).
    struct StoryTextRef {
        engine::Ref<engine::narrative::Flowchart> flowchart;
        engine::narrative::Say* say = nullptr;
    };
    std::map<std::string, StoryTextRef> storyTextLocDic;
    void RegisterStoryText(engine::narrative::Say* say);
    const engine::Font* fontType = nullptr;
    int heightSize = 23;
    int maxLengthCharacter = 60;
    QL_ControllerInputManager* controllerInputManager = nullptr;
    float counterHolding = 0;
    float default_change_mode_time = 1;
    std::vector<std::string> htmlTagSupportList{"<b>", "</b>", "<i>", "</i>"};
    std::string colorTag = "color";

    static constexpr int MEASURE_FONT_SIZE = 26;
    static constexpr int LINE_WIDTH = 650;

    ~QL_ChatLogManager() override;
    // How the story controller reaches this log (its links.chatLog).
    QL_ChatLogLink* Link();

    void Init();
    void InitStart();
    void AddChatLog(ChatLog chatLog);
    void InitScrollWhenLoadGame(const std::vector<ChatLog>& chatlog);
    void StartOpenChatLog();
    bool IsOpen() const;
    void CloseChatLog();
    void UpdateDefaultChatLog(float elapsedTime);
    void ScrollChatLog(float value);

    void OnFillItem(int index, engine::GameObject* row);
    int OnHeightItem(int index) const;
    std::string GetStoryText(const ChatLog& entry);
    std::string StripTagsCharArray(const std::string& source) const;
    bool CheckHTMLsupport(const std::string& tag) const;
    // Total advance width at the font size and the number of characters, markup skipped.
    std::pair<float, int> GetSizeOfWordAndTotalString(const std::string& word, int fontSize) const;
    ScrollData CalculateHeightContent(const ChatLog& chatLog, const ChatLog* previousChatLog, int previousIndex);
    std::shared_ptr<QL_CharacterNameLocalizationData> GetCharacterNameLocalization(const std::string& characterKey) const;
    // The height a text of that measure adds to its row.
    int ExtraHeightFor(float width, int characters) const;
    // Row metrics of a language.
    void SetLanguageMetrics(const std::string& language);

private:
    void RebuildStoryTextLookup();
    void ScrollBy(float value);
    std::unique_ptr<QL_ChatLogLink> link_;
};

class QL_ChatLogManagerLink : public QL_ChatLogLink {
public:
    explicit QL_ChatLogManagerLink(QL_ChatLogManager* manager) : log(manager) {}
    QL_ChatLogManager* log;

    void Init() override {
        if (log) log->Init();
    }
    void InitStart() override {
        if (log) log->InitStart();
    }
    const std::vector<QL_ChatLogEntry>& chatLogList() const override { return log ? log->chatLogList : entries; }
    std::string GetStoryText(const QL_ChatLogEntry& e) const override { return log ? log->GetStoryText(e) : std::string(); }
    void InitScrollWhenLoadGame(const std::vector<QL_ChatLogEntry>& list) override {
        if (log) log->InitScrollWhenLoadGame(list);
    }
    InputState lastActiveState() const override { return log ? log->lastActiveState : lastState; }
    void SetLastActiveState(InputState s) override {
        if (log) log->lastActiveState = s;
    }
    void SetChatLogButtonInteractable(bool on) override {
        if (log && log->chatLogButton) log->chatLogButton->interactable = on;
    }
    bool UpdateDefaultChatLog(float elapsed) override {
        if (log) log->UpdateDefaultChatLog(elapsed);
        return true;
    }
};

