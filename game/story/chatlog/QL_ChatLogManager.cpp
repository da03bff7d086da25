/*
 * Keeps the dialogue lines shown so far and displays them as a scrolling list of rows. AddChatLog
 * stores an entry and its row data side by side in chatLogList and scrollBarData, which share
 * their indexes. The text is not read from the entry: GetStoryText finds the Say command by id,
 * fills in variables and converts the markup. StartOpenChatLog gives the list view the row count,
 * and the list view takes heights and contents through the callbacks that InitStart sets.
 * InitStart also chooses the language's metrics, so heights worked out before it do not use them.
 */
#include "game/story/chatlog/QL_ChatLogManager.h"

#include <algorithm>
#include <cmath>

#include "engine/narrative/Block.h"
#include "engine/narrative/Flowchart.h"
#include "engine/narrative/Say.h"
#include "engine/platform/Unicode.h"
#include "engine/ui/TextMetrics.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_CanvasUIManager.h"
#include "game/persistence/QL_ProfileRecords.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SettingData.h"
#include "game/story/dialogue/QL_DialogueLinks.h"

using engine::GameObject;
using engine::ui::TextAnchor;
using State = QL_ControllerInputManager::State;

// ---- one row

void QL_ChatLogContentBarUI::SetText(const std::string& characterName, const std::string& dialogue,
                                     engine::Color nameColor) {
    if (characterNameText) {
        characterNameText->richText = false;  // a name is shown as written, never as markup
        characterNameText->SetText(characterName);
        characterNameText->color = nameColor;
    }
    if (dialogueText) {
        dialogueText->richText = true;
        dialogueText->SetText(dialogue);
    }
}

void QL_ChatLogContentBarUI::SetAlignmentLayout(TextAnchor anchor) {
    for (auto* group : horizontalOrVerticalLayoutGroup)
        if (group && group->IsAlive()) group->childAlignment = anchor;
}

void QL_ChatLogContentBarUI::ChangeChatBallonImageColor(engine::Color color) {
    if (chatBallonImage) chatBallonImage->color = color;
}

// Hides a name that repeats the one above it. Text and colour must both match, so two speakers
// sharing a name but not a colour both keep theirs; a null previous shows the name.
void QL_ChatLogContentBarUI::CheckCharacterPreviousChat(engine::ui::Text* current, const engine::ui::Text* previous) {
    if (!current) return;
    bool same = previous && previous->text == current->text && previous->color == current->color;
    current->gameObject()->SetActive(!same);
}

// Builds a plain row, used when no prefab is set: a name above a balloon that holds the dialogue.
// Both layout groups are registered, so SetAlignmentLayout shifts the text inside the balloon as
// well as the name and the balloon.
GameObject* QL_ChatLogContentBarUI::Create(GameObject* parent) {
    GameObject* row = engine::ui::CreateUIObject("ChatLogContent", parent, {900, 53});
    auto* bar = row->AddComponent<QL_ChatLogContentBarUI>();
    bar->horizontalOrVerticalLayoutGroup.push_back(row->AddComponent<engine::ui::VerticalLayoutGroup>());
    GameObject* name = engine::ui::CreateUIObject("CharacterName", row, {900, 23});
    bar->characterNameText = name->AddComponent<engine::ui::Text>();
    GameObject* balloon = engine::ui::CreateUIObject("ChatBallon", row, {900, 30});
    bar->chatBallonImage = balloon->AddComponent<engine::ui::Image>();
    bar->chatBallonImage->sprite = engine::Sprite::Get("UI/ChatBalloon");
    bar->horizontalOrVerticalLayoutGroup.push_back(balloon->AddComponent<engine::ui::HorizontalLayoutGroup>());
    bar->dialogueText = engine::ui::CreateUIObject("Dialogue", balloon, {650, 30})->AddComponent<engine::ui::Text>();
    return row;
}

// ---- the log

QL_ChatLogManager::~QL_ChatLogManager() = default;

QL_ChatLogLink* QL_ChatLogManager::Link() {
    if (!link_) link_ = std::make_unique<QL_ChatLogManagerLink>(this);
    return link_.get();
}

void QL_ChatLogManager::Init() {
    // -1 means that no rows have been handed to the list yet; lastIndexChat + 1 is the number of
    // rows shown.
    lastIndexChat = -1;
    if (chatLogUI) {
        if (auto* list = chatLogUI->infiniteScroll) {
            if (!list->scrollRect) list->scrollRect = chatLogUI->chatLogScrollRect;
            list->createRow = [this](GameObject* content) {
                return chatLogUIContentPrefab ? chatLogUIContentPrefab(content) : QL_ChatLogContentBarUI::Create(content);
            };
        }
        if (chatLogUI->backChatLogButton) chatLogUI->backChatLogButton->onClick.AddListener([this] { CloseChatLog(); });
    }
    if (chatLogButton) {
        chatLogButton->onClick.AddListener([this] {
            auto* input = QL_ControllerInputManager::Instance();
            if (!input || input->currentState != State::TWEENING) StartOpenChatLog();
        });
    }
    controllerInputManager = QL_ControllerInputManager::Instance();
}

void QL_ChatLogManager::InitStart() {
    RebuildStoryTextLookup();
    if (chatLogUI && chatLogUI->infiniteScroll) {
        // The list view passes the row first and OnFillItem takes the index first, hence the swap.
        // Both callbacks read the stored lists when called, so later entries need no new binding.
        chatLogUI->infiniteScroll->fillRow = [this](GameObject* row, int index) { OnFillItem(index, row); };
        chatLogUI->infiniteScroll->rowHeight = [this](int index) { return static_cast<float>(OnHeightItem(index)); };
    }
    if (QL_Static::localizer) fontType = QL_Static::localizer->GetFontLoclizationType("DeckardsRegularSerif");
    std::string language;
    if (QL_Static::userSettingsData) language = QL_Static::userSettingsData->CurrentLanguage().value_or("");
    SetLanguageMetrics(language);
}

void QL_ChatLogManager::SetLanguageMetrics(const std::string& language) {
    // The starting values serve every language not named below, an empty one included. A row's
    // base height already covers one line of text; in English a shown name makes it 73 instead of
    // 53.
    struct Metrics {
        int height, maxChars, base, baseWithName;
    } m{30, 30, 63, 83};
    if (language == "English") m = {23, 60, 53, 73};
    else if (language == "German" || language == "French") m = {25, 52, 58, 83};
    else if (language == "Korean") m = {30, 28, 63, 83};
    heightSize = m.height;
    maxLengthCharacter = m.maxChars;
    defaultSpacingChatLogContent = m.base;
    defaultSpacingWithCharaNameChatLogContent = m.baseWithName;
}

// Maps the Say commands of the cached flowcharts by string id, starting from empty. When two share
// an id, the one visited last wins.
void QL_ChatLogManager::RebuildStoryTextLookup() {
    storyTextLocDic.clear();
    for (engine::narrative::Flowchart* fc : engine::narrative::Flowchart::CachedFlowcharts())
        for (const auto& block : fc->Blocks())
            for (const auto& command : block->CommandList())
                if (auto* say = dynamic_cast<engine::narrative::Say*>(command.get())) RegisterStoryText(say);
}

void QL_ChatLogManager::RegisterStoryText(engine::narrative::Say* say) {
    if (!say) return;
    // The Say pointer is a plain one that lives only as long as its flowchart, so the flowchart
    // reference is stored beside it for GetStoryText to test first.
    storyTextLocDic[say->GetStringId()] = {engine::Ref<engine::narrative::Flowchart>(say->GetFlowchart()), say};
}

void QL_ChatLogManager::AddChatLog(ChatLog chatLog) {
    // A say command run again right away is logged once.
    if (!chatLogList.empty() && chatLogList.back().stringId == chatLog.stringId) return;
    const int previousIndex = static_cast<int>(chatLogList.size()) - 1;
    std::optional<ChatLog> previous;
    // A copy, since push_back may move the list's storage and leave a pointer to the old last
    // entry dangling.
    if (previousIndex >= 0) previous = chatLogList.back();
    chatLogList.push_back(std::move(chatLog));
    scrollBarData.push_back(CalculateHeightContent(chatLogList.back(), previous ? &*previous : nullptr, previousIndex));
}

// Works out a row's height and whether its name is hidden. Without measureRow it also corrects the
// row before, so rows must be added in order. In English, a named one-line row of 73 followed by
// the same speaker becomes 73 - 23 + 6 = 56 and the new row is 53; if another speaker comes next,
// that 53 grows by 29 to 82 and the new row starts at 73.
QL_ChatLogManager::ScrollData QL_ChatLogManager::CalculateHeightContent(const ChatLog& chatLog,
                                                                        const ChatLog* previousChatLog,
                                                                        int previousIndex) {
    ScrollData data;
    ScrollData* previousRow = previousChatLog && previousIndex >= 0 && previousIndex < static_cast<int>(scrollBarData.size())
                                  ? &scrollBarData[static_cast<size_t>(previousIndex)]
                                  : nullptr;
    // Keys are compared, not names, so a repeated speaker is hidden even if the name text differs;
    // two entries in a row without a key also count as one speaker.
    data.hideCharacterName = previousChatLog && previousChatLog->characterKey == chatLog.characterKey;
    if (measureRow) {
        // A row is as tall as its own content, whatever comes after it; a shown name takes its
        // one line whichever name the row shows.
        std::string name;
        if (!data.hideCharacterName) name = chatLog.characterName.value_or("").empty() ? "?" : *chatLog.characterName;
        data.height = static_cast<int>(std::ceil(measureRow(GetStoryText(chatLog), name)));
        return data;
    }
    int height;
    if (data.hideCharacterName) {
        if (previousRow && !previousRow->hideCharacterName) previousRow->height = previousRow->height - heightSize + 6;
        height = defaultSpacingChatLogContent;
    } else {
        if (previousRow) previousRow->height += previousRow->hideCharacterName ? heightSize + 6 : 6;
        height = defaultSpacingWithCharaNameChatLogContent;
    }
    auto [width, characters] = GetSizeOfWordAndTotalString(GetStoryText(chatLog), MEASURE_FONT_SIZE);
    data.height = height + ExtraHeightFor(width, characters);
    return data;
}

// Height for lines beyond the first. A width of 2.5 line widths gives two more lines, 46 in
// English. When no width could be measured the character count decides: 130 characters at 60 a
// line also give 2 x 23 = 46.
int QL_ChatLogManager::ExtraHeightFor(float width, int characters) const {
    if (width > 0) return width >= LINE_WIDTH ? heightSize * static_cast<int>(std::floor(width / LINE_WIDTH)) : 0;
    if (maxLengthCharacter > 0 && characters >= maxLengthCharacter) return characters / maxLengthCharacter * heightSize;
    return 0;
}

std::pair<float, int> QL_ChatLogManager::GetSizeOfWordAndTotalString(const std::string& word, int fontSize) const {
    engine::ui::TextStyle style;
    if (fontType) style.font = fontType->name;
    style.fontSize = static_cast<float>(fontSize);
    const auto& metrics = engine::ui::CurrentTextMetrics();
    float width = 0;
    int count = 0;
    // Tags take no room on screen. The opening bracket is tested before the sum and the closing
    // one after it, so both are left out with all between them: the word Hi inside bold tags
    // counts as two characters.
    bool inTag = false;
    for (size_t i = 0; i < word.size();) {
        char32_t cp = engine::unicode::NextCodePoint(word, i);
        if (cp == U'<') inTag = true;
        if (!inTag) {
            width += metrics.GlyphAdvance(cp, style);
            ++count;
        }
        if (cp == U'>') inTag = false;
    }
    return {width, count};
}

// Accepts a tag that matches the list exactly or contains colorTag, which lets colour tags with
// differing values through. An empty colorTag is ruled out first, because every string contains
// the empty string and all tags would pass.
bool QL_ChatLogManager::CheckHTMLsupport(const std::string& tag) const {
    return std::find(htmlTagSupportList.begin(), htmlTagSupportList.end(), tag) != htmlTagSupportList.end() ||
           (!colorTag.empty() && tag.find(colorTag) != std::string::npos);
}

// Turns the story's brace markup into rich-text tags and drops tags that are not supported. For
// {b}Hi{/b} Bo, the opening tag waits until H arrives and the closing one until the space, and
// each is written only if CheckHTMLsupport accepts it.
std::string QL_ChatLogManager::StripTagsCharArray(const std::string& source) const {
    std::string out;
    out.reserve(source.size());
    std::vector<std::string> pending;  // closed tags waiting for the next ordinary character
    std::string tag;
    bool inTag = false;
    auto ordinary = [&](char c) {
        for (const auto& t : pending)
            if (CheckHTMLsupport(t)) out += t;
        pending.clear();
        out += c;
        // Text is never markup in the rich-text row (a player named "<b>" stays "<b>").
        if (c == '<') out += "\xE2\x80\x8B";
    };
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (inTag) {
            if (c == '}') {
                inTag = false;
                pending.push_back(tag + ">");
                tag.clear();
            } else {
                tag += c;
            }
        } else if (c == '\\' && i + 1 < source.size() &&
                   (source[i + 1] == '{' || source[i + 1] == '}' || source[i + 1] == '\\')) {
            // The extra step skips the backslash and keeps the character after it. Outside a tag,
            // a backslash before anything else, or at the end, stays as text.
            ordinary(source[++i]);  // an escaped brace (a variable's value) is text
        } else if (c == '{') {
            inTag = true;
            tag = "<";
        } else {
            ordinary(c);
        }
    }
    return out;  // an open tag, or tags with nothing after them, are dropped
}

std::string QL_ChatLogManager::GetStoryText(const ChatLog& entry) {
    const std::string id = entry.stringId.value_or("");
    auto it = storyTextLocDic.find(id);
    if (it == storyTextLocDic.end()) {
        // Ids name their speaker, who may have joined the scene after the lookup was built.
        RebuildStoryTextLookup();
        // The rebuild clears the map, so the old iterator is no longer valid and the search must
        // be repeated.
        it = storyTextLocDic.find(id);
        if (it == storyTextLocDic.end()) return {};
    }
    if (!it->second.flowchart.get()) return {};
    engine::narrative::Say* say = it->second.say;
    engine::narrative::Flowchart* running = QL_DialogueLinks::current ? QL_DialogueLinks::current->runningFlowchart() : nullptr;
    // Without a running day flowchart the line's own flowchart fills the variables in.
    if (!running) running = say->GetFlowchart();
    // Variables are filled in at each call, so a row shows their present values rather than those
    // at the time it was logged.
    const std::string text = say->GetStandardText();
    return StripTagsCharArray(running ? running->SubstituteVariables(text) : text);
}

std::shared_ptr<QL_CharacterNameLocalizationData> QL_ChatLogManager::GetCharacterNameLocalization(
    const std::string& characterKey) const {
    auto it = QL_Static::characterNameLocaliztionDictionary.find(characterKey);
    return it == QL_Static::characterNameLocaliztionDictionary.end() ? nullptr : it->second;
}

void QL_ChatLogManager::InitScrollWhenLoadGame(const std::vector<ChatLog>& chatlog) {
    chatLogList = chatlog;
    if (chatLogList.size() == scrollBarData.size()) return;
    scrollBarData.clear();
    // Oldest first, since working out one height may also change the one before it; the first
    // entry gets no predecessor and index -1.
    for (size_t i = 0; i < chatLogList.size(); ++i)
        scrollBarData.push_back(
            CalculateHeightContent(chatLogList[i], i ? &chatLogList[i - 1] : nullptr, static_cast<int>(i) - 1));
    if (chatLogUI && chatLogUI->infiniteScroll) chatLogUI->infiniteScroll->Init(static_cast<int>(chatLogList.size()));
}

bool QL_ChatLogManager::IsOpen() const {
    auto* input = QL_ControllerInputManager::Instance();
    return input && input->currentState == State::CHAT_LOG;
}

void QL_ChatLogManager::StartOpenChatLog() {
    if (auto* canvas = QL_CanvasUIManager::Instance(); canvas && !canvas->ingameButtonInteractable) return;
    // Its button stays clickable beside the open panel: opening again only brings the rows up to
    // date, for a second OPEN_CHAT_LOG would remember CHAT_LOG as the state to return to and
    // closing would leave the day frozen.
    if (!IsOpen() && QL_DialogueLinks::current) QL_DialogueLinks::current->ChangeGameState(GameState::OPEN_CHAT_LOG);
    if (chatLogUI && chatLogUI->chatLogUIPanel) chatLogUI->chatLogUIPanel->SetActive(true);
    engine::ui::ListView* list = chatLogUI ? chatLogUI->infiniteScroll : nullptr;
    const int n = static_cast<int>(chatLogList.size());
    // lastIndexChat + 1 rows are already in the list. With 3 shown and 5 logged, Append receives
    // the total, 5, and lastIndexChat becomes 4; an unchanged count leaves the rows alone.
    if (n != lastIndexChat + 1) {
        if (n > 0 && list) {
            if (!initialize) {
                list->Init(n);
                initialize = true;
            } else {
                list->Append(n);
            }
        }
        lastIndexChat = n - 1;
    }
    if (list) list->MoveToBottom();
}

void QL_ChatLogManager::CloseChatLog() {
    if (QL_DialogueLinks::current) QL_DialogueLinks::current->ChangeGameState(GameState::CLOSE_CHAT_LOG);
    if (chatLogUI && chatLogUI->chatLogUIPanel) chatLogUI->chatLogUIPanel->SetActive(false);
}

void QL_ChatLogManager::ScrollBy(float value) {
    // One entry or none: nothing to scroll, and the step would divide by zero.
    if (lastIndexChat < 1) return;
    ScrollChatLog(value);
}

void QL_ChatLogManager::UpdateDefaultChatLog(float elapsedTime) {
    if (!controllerInputManager) controllerInputManager = QL_ControllerInputManager::Instance();
    JoystickPlayerActions* actions = controllerInputManager ? controllerInputManager->playerActions.get() : nullptr;
    if (!actions) return;
    // Dividing by the last index keeps the pace in rows about the same for any log length. With
    // lastIndexChat 20, slow is 1 and fast is 0.2, so an input of 1 moves at one whole bar a
    // second at first and five bars a second once held for default_change_mode_time.
    const float slow = static_cast<float>(lastIndexChat) * 0.05f, fast = static_cast<float>(lastIndexChat) * 0.01f;
    auto scroll = [&](float v) {
        if (counterHolding < default_change_mode_time) {
            counterHolding += elapsedTime;
            if (lastIndexChat >= 1) ScrollBy(v * elapsedTime / slow);
        } else if (lastIndexChat >= 1) {
            ScrollBy(v * elapsedTime / fast);
        }
    };
    // Up wins when both are pressed. Only letting go of both resets the hold time, so switching
    // direction keeps the fast pace.
    if (actions->Up.IsPressed()) scroll(actions->Up.Value());
    else if (actions->Down.IsPressed()) scroll(-actions->Down.Value());
    else counterHolding = 0;
}

void QL_ChatLogManager::ScrollChatLog(float value) {
    engine::ui::Scrollbar* bar = chatLogUI ? chatLogUI->chatLogScroolBar : nullptr;
    if (bar) bar->SetValue(std::clamp(bar->value() + value, 0.0f, 1.0f));
}

void QL_ChatLogManager::OnFillItem(int index, GameObject* row) {
    if (index < 0 || index >= static_cast<int>(chatLogList.size()) || !row) return;
    auto* bar = row->GetComponent<QL_ChatLogContentBarUI>();
    if (!bar) return;
    const ChatLog& e = chatLogList[static_cast<size_t>(index)];
    const std::string k = engine::unicode::ToLower(e.characterKey.value_or(""));
    const std::string text = GetStoryText(e);
    auto d = GetCharacterNameLocalization(k);
    std::string name;
    const int unlocked = QL_Static::CheckContainsUnlockedCharacterDataIdx(k);
    // A key with character data but no unlock shows its unknown name on the left; a key without
    // character data is drawn as the barista, on the right. Each branch sets both side and colour,
    // so a row reused for another entry keeps neither from before.
    if (unlocked < 0) {
        if (QL_Static::GetCharacterDataScriptableObject(k)) {
            name = d ? d->unknownName : e.characterName.value_or("");
            bar->SetAlignmentLayout(TextAnchor::MiddleLeft);
            bar->ChangeChatBallonImageColor(anotherChatColor);
        } else {
            name = e.characterName.value_or("");
            bar->SetAlignmentLayout(TextAnchor::MiddleRight);
            bar->ChangeChatBallonImageColor(baristaChatColor);
        }
    } else {
        bar->ChangeChatBallonImageColor(anotherChatColor);
        bar->SetAlignmentLayout(TextAnchor::MiddleLeft);
        const auto& list = QL_Static::profileData ? QL_Static::profileData->unlockedCharacterDataList
                                                  : std::vector<std::shared_ptr<QL_CharacterUnlockedData>>{};
        const auto record = static_cast<size_t>(unlocked) < list.size() ? list[static_cast<size_t>(unlocked)] : nullptr;
        if (!record) name = QL_Static::DEFAULT_UNKNOWN_NAME;
        else if (record->introducedSelf) name = d ? d->characterName : e.characterName.value_or("");
        else name = d ? d->unknownName : QL_Static::DEFAULT_UNKNOWN_NAME;
    }
    // Taken from the stored row data so that the name shown agrees with the height worked out for
    // the row; a row without such data shows its name.
    const bool hide = static_cast<size_t>(index) < scrollBarData.size() && scrollBarData[static_cast<size_t>(index)].hideCharacterName;
    bar->SetText(hide ? std::string() : name, text, e.nameColor);
}

int QL_ChatLogManager::OnHeightItem(int index) const {
    if (index < 0 || index >= static_cast<int>(scrollBarData.size())) return 0;
    return scrollBarData[static_cast<size_t>(index)].height;
}
