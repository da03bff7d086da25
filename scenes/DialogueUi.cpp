#include "scenes/DialogueUi.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/narrative/Flowchart.h"
#include "engine/ui/UI.h"
#include "game/core/ui/QL_CanvasUIManager.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/story/stage/PortraitSpineController.h"
#include "game/story/dialogue/QL_AutoDialogueButton.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "game/story/comic/QL_ComicPanelCommands.h"
#include "game/story/comic/QL_ComicPanelManager.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "game/story/dialogue/QL_DialogueSceneLinks.h"
#include "game/story/dialogue/QL_FastFowardButton.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"
#include "game/story/dialogue/QL_SayDialog.h"
#include "scenes/ComicPages.h"
#include "scenes/InGameScene.h"
#include "scenes/Widgets.h"

namespace scenes {
namespace {
using namespace engine;

// The log's words, names and lines alike, in layout units, and the fewest screen pixels they are
// drawn at (the log grows to keep them there, below).
constexpr int kLogTextSize = 20;
constexpr float kLogTextFloor = 10;

// One row of the log: the speaker's name over a balloon that grows with its line, both on the
// speaker's side (the log sets the side and tints the balloon with the speaker's colour). The
// text keeps clear of the balloon's rounded ends and of its top and bottom; the rows keep clear
// of the panel's edges and the scroll bar.
GameObject* MakeChatLogRow(GameObject* content) {
    const Color ink{0.16f, 0.12f, 0.10f, 1};
    GameObject* row = ui::CreateUIObject("ChatLogContent", content, {900, 53});
    auto* bar = row->AddComponent<QL_ChatLogContentBarUI>();
    bar->characterNameText = ui::CreateUIObject("CharacterName", row, {700, 20})->AddComponent<ui::Text>();
    bar->characterNameText->fontSize = kLogTextSize;
    bar->characterNameText->alignment = ui::Text::Alignment::MiddleLeft;
    GameObject* balloon = ui::CreateUIObject("ChatBallon", row, {700, 40});
    bar->chatBallonImage = balloon->AddComponent<ui::Image>();
    bar->chatBallonImage->sprite = Sprite::Get("UI/ChatBalloon");
    bar->chatBallonImage->raycastTarget = false;
    GameObject* line = ui::CreateUIObject("Dialogue", balloon, {656, 24});
    bar->dialogueText = line->AddComponent<ui::Text>();
    bar->dialogueText->fontSize = kLogTextSize;
    bar->dialogueText->color = ink;
    bar->dialogueText->alignment = ui::Text::Alignment::MiddleLeft;
    bar->dialogueText->raycastTarget = false;
    // Sized innermost first, in the order they run each frame: the line takes the height of its
    // wrapped text, the balloon that and its margins, and the row then places the name and the
    // balloon. A line long enough to wrap gets a balloon as tall as its lines.
    line->AddComponent<ui::ContentSizeFitter>();
    balloon->AddComponent<ui::ContentSizeFitter>();
    auto* inside = balloon->AddComponent<ui::HorizontalLayoutGroup>();
    inside->padding = {22, 22, 8, 8};
    bar->horizontalOrVerticalLayoutGroup.push_back(inside);
    // The name takes the height of its line, none when the row repeats the speaker above.
    auto* column = row->AddComponent<ui::VerticalLayoutGroup>();
    column->padding = {56, 56, 3, 3};
    column->spacing = 2;
    column->childControlHeight = true;
    bar->horizontalOrVerticalLayoutGroup.push_back(column);
    return row;
}

// The height a row takes for a line: the row's own layout run on a row kept for measuring. It
// hangs under the log's manager, outside every canvas, so it is never drawn or clicked.
std::function<float(const std::string&, const std::string&)> RowMeasure(GameObject* parent) {
    GameObject* row = MakeChatLogRow(parent);
    row->name = "ChatLogRowMeasure";
    auto* bar = row->GetComponent<QL_ChatLogContentBarUI>();
    return [row = Ref<GameObject>(row), bar](const std::string& line, const std::string& name) {
        if (!row.get()) return 0.0f;
        bar->SetText(name, line, Color::white());
        auto* rect = ui::RectOf(row.get());
        ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        return ui::PreferredSizeOf(rect).y;
    };
}

// In a small window the log grows as a whole, never past the canvas and never below its own
// size, until its smallest words (the speakers' names and the lines, kLogTextSize units) are drawn
// at least kLogTextFloor screen pixels high. Its rows are measured in its own units, so growing it
// keeps every row as measured; at 1280 by 720 and larger it keeps its size.
class ReadableLog : public Behaviour {
public:
    void Update() override {
        GameObject* parent = gameObject()->Parent();
        const float shown = parent ? widgets::ShownScale(parent) : 0;
        if (shown <= 0) return;
        const Rect room = ui::RectOf(parent)->rect(), size = ui::RectOf(gameObject())->rect();
        if (size.width <= 0 || size.height <= 0) return;
        const float fit = std::min(room.width / size.width, room.height / size.height);
        const float scale = std::max(1.0f, std::min(kLogTextFloor / (kLogTextSize * shown), fit));
        if (std::abs(gameObject()->transform().localScale.x - scale) > 1e-4f)
            gameObject()->transform().localScale = {scale, scale, scale};
    }
};

// The panel, opaque so the station and the dialogue do not show through: the scroll view whose
// content the list view fills, its bar at the right, and the back button below the list.
QL_ChatLogUI* BuildChatLogPanel(GameObject* canvas) {
    // As tall as the list and the back button below it, so that it can grow the most.
    GameObject* panel = ui::CreateUIObject("ChatLogPanel", canvas, {1000, 880});
    panel->AddComponent<ReadableLog>();
    panel->AddComponent<ui::Image>()->color = {0.06f, 0.05f, 0.08f, 1};
    auto* chat = panel->AddComponent<QL_ChatLogUI>();
    chat->chatLogUIPanel = panel;
    // The log is read alone: a click beside it must not reach the phone's backdrop, the station's
    // jars or the line beneath. An invisible cover over the whole screen takes those clicks.
    GameObject* cover = ui::CreateUIObject("ChatLogCover", panel, {4000, 4000});
    cover->AddComponent<ui::Image>()->color = {0, 0, 0, 0};
    GameObject* view = ui::CreateUIObject("ChatLogView", panel, {1000, 780});
    ui::RectOf(view)->SetAnchoredPosition({0, 50});
    chat->chatLogScrollRect = view->AddComponent<ui::ScrollRect>();
    // The rows scrolled past the list's top or bottom are cut at its edges, not drawn over the
    // panel's border and the bar beyond it.
    view->AddComponent<ui::Mask>()->showMaskGraphic = false;
    GameObject* content = ui::CreateUIObject("Content", view, {0, 0});
    auto* rect = ui::RectOf(content);
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    chat->chatLogContent = content;
    chat->chatLogScrollRect->content = rect;
    chat->infiniteScroll = view->AddComponent<ui::ListView>();
    GameObject* scrollBar = ui::CreateUIObject("ChatLogScrollbar", panel, {20, 780});
    ui::RectOf(scrollBar)->SetAnchoredPosition({476, 50});
    chat->chatLogScroolBar = scrollBar->AddComponent<ui::Scrollbar>();
    GameObject* back = ui::CreateUIObject("BackChatLogButton", panel, {120, 60});
    ui::RectOf(back)->SetAnchoredPosition({0, -400});
    back->AddComponent<ui::Image>()->sprite = Sprite::Get("UI/Back");
    chat->backChatLogButton = back->AddComponent<ui::Button>();
    panel->SetActive(false);  // opened from its button
    return chat;
}

// What the flowchart editor shows of a comic-page command is kept in its description.
void StoreComicSummaries(const InGameScene& scene) {
    std::vector<narrative::Flowchart*> charts = scene.save->flowcharts;
    charts.push_back(scene.save->afterCreditsFlowchart);
    charts.push_back(scene.save->badEndingFlowchart);
    for (narrative::Flowchart* fc : charts) {
        if (!fc) continue;
        for (const auto& block : fc->Blocks())
            for (const auto& command : block->CommandList())
                if (auto* page = dynamic_cast<QL_ComicPanelCommand*>(command.get()); page && page->description.empty())
                    page->description = page->GetSummary();
    }
}
}  // namespace

DialogueUi BuildDialogueUi(InGameScene& scene, GameObject* root, GameObject* canvas, GameObject* managers,
                           QL_CameraManager* camera, PortraitSpineController* stage) {
    DialogueUi d;
    // The link first: the buttons below find it when they wake (the auto-dialogue button registers
    // with the in-game options through it).
    d.link = managers->AddComponent<QL_DialogueSceneLink>();
    d.link->cameraManager = camera;
    d.comic = BuildComicPages(root, canvas, managers, stage);

    // The in-game buttons: the chat log, fast-forward and auto dialogue, faded as one group, and
    // the pause button beside the chat log's. At the top-right corner of the bar's picture
    // whatever the window's shape.
    GameObject* group = widgets::MakePictureLayer(canvas, "IngameButtonUI");
    GameObject* chatButton = widgets::MakeCornerButton("ChatLogButton", group, {860, 480});
    chatButton->GetComponent<ui::Image>()->sprite = Sprite::Get("UI/ChatLog");
    d.pauseGame = widgets::MakePauseGameButton(group, {750, 480});
    GameObject* pause = d.pauseGame->gameObject();
    GameObject* ff = widgets::MakeCornerButton("FastFowardButton", group, {860, 370});
    // Drawn from the start: the skip rule sets its look only when the first line is shown, and
    // the day's newspaper comes before that.
    ff->GetComponent<ui::Image>()->sprite = Sprite::Get("UI/FastFoward");
    d.fastForward = ff->AddComponent<QL_FastFowardButton>();
    GameObject* autoGo = widgets::MakeCornerButton("AutoDialogueButton", group, {860, 260});
    d.autoDialogue = autoGo->AddComponent<QL_AutoDialogueButton>();
    d.autoDialogue->autoDialogueOn = Sprite::Get("UI/AutoDialogueOn");
    d.autoDialogue->autoDialogueOff = Sprite::Get("UI/AutoDialogueOff");
    d.fastForward->normalFastfoward = Sprite::Get("UI/FastFoward");
    d.fastForward->disableFastfoward = Sprite::Get("UI/FastFowardDisable");

    d.canvasUi = QL_CanvasUIManager::Instance();
    if (!d.canvasUi) d.canvasUi = GameObject::Create("CanvasUIManager", managers)->AddComponent<QL_CanvasUIManager>();
    d.canvasUi->canvasIngame = canvas->GetComponent<ui::Canvas>();
    d.canvasUi->ingameButtonUI = group->AddComponent<ui::CanvasGroup>();
    d.canvasUi->fastFowardButton = ff->AddComponent<ui::CanvasGroup>();
    d.canvasUi->autoDialogueButton = autoGo->AddComponent<ui::CanvasGroup>();
    d.canvasUi->pauseGameButton = pause->AddComponent<ui::CanvasGroup>();
    if (scene.phone && scene.phone->openSmartPhoneButton)
        d.canvasUi->phoneButton = scene.phone->openSmartPhoneButton->GetComponent<ui::CanvasGroup>();

    d.chatLog = GameObject::Create("ChatLogManager", managers)->AddComponent<QL_ChatLogManager>();
    d.chatLog->chatLogUI = BuildChatLogPanel(canvas);
    d.chatLog->chatLogUIContentPrefab = MakeChatLogRow;
    d.chatLog->measureRow = RowMeasure(d.chatLog->gameObject());
    d.chatLog->chatLogButton = chatButton->GetComponent<ui::Button>();
    scene.game->links.chatLog = d.chatLog->Link();

    d.link->chatLog = d.chatLog;
    d.link->button = d.fastForward;
    // Every balloon of the scene gets the colour record the dialogue manager highlights with.
    for (narrative::SayDialog* balloon : root->GetComponentsInChildren<narrative::SayDialog>(true)) {
        auto& record = d.link->ownedColours.emplace_back(std::make_unique<QL_SayDialogColors>());
        record->panel = scene.dialogue->nonActiveDialogueBoxColor;
        record->pointer = scene.dialogue->nonActiveDialogueBoxColor;
        auto* canvas = balloon->gameObject()->GetComponentInParent<ui::Canvas>();
        record->worldSpace = canvas && canvas->renderMode == ui::Canvas::RenderMode::WorldSpace;
        scene.dialogue->sayDialogues.push_back(record.get());
        d.link->balloonColours[balloon] = record.get();
    }
    StoreComicSummaries(scene);
    return d;
}

}  // namespace scenes
