// The content check's text fit (--check-content): every line, name, headline and button text of
// every shipped language, measured with the game's text metrics in the very objects the scenes
// build (the story's box and a stage point's balloon, the counter newspaper, the pause menu, the
// station, the phone), against the box it is shown in. A text that takes more lines than its box
// holds (or, unwrapped, is wider than it) is a warning on its file and line.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/narrative/Block.h"
#include "engine/narrative/ContentCheck.h"
#include "engine/narrative/Flowchart.h"
#include "engine/narrative/Say.h"
#include "engine/narrative/SayDialog.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/core/ui/QL_DeviceTermText.h"
#include "game/phone/QL_NewspaperApp.h"
#include "game/phone/QL_NewspaperManager.h"
#include "game/story/dialogue/QL_SayDialog.h"
#include "scenes/BrewingStation.h"
#include "scenes/PauseMenu.h"
#include "scenes/SmartPhone.h"

namespace {

using engine::narrative::ContentCheckTerm;
using engine::narrative::ContentProblem;
using engine::ui::Text;

// The text as a box shows it: the story's tags gone (a variable reads as a typical value).
std::string Shown(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            out += text[++i];
        } else if (text[i] == '{') {
            const size_t close = text.find('}', i);
            if (close == std::string::npos) break;
            if (text[i + 1] == '$') out += "Barista";
            i = close;
        } else {
            out += text[i];
        }
    }
    return out;
}

// How a text sits in one box: the lines it takes and the lines the box holds (or, for a text
// that does not wrap, its width and the box's).
struct Fit {
    bool fits = true;
    std::string how;
};
Fit Measure(Text& box, const std::string& text) {
    Fit f;
    const engine::Rect r = engine::ui::RectOf(box.gameObject())->rect();
    if (r.width <= 0 || r.height <= 0 || text.empty()) return f;
    const std::string before = box.text;
    box.text = Shown(text);
    if (box.horizontalOverflow == Text::WrapMode::Overflow) {
        const float w = box.preferredWidth();
        if (w > r.width + 0.5f) {
            f.fits = false;
            f.how = "is " + std::to_string(static_cast<int>(std::ceil(w))) + " pixels wide, its box " +
                    std::to_string(static_cast<int>(r.width));
        }
    } else {
        const auto e = box.Measure(r.width);
        const float lineHeight = e.lineCount > 0 ? e.height / static_cast<float>(e.lineCount) : 0;
        const int holds = lineHeight > 0 ? std::max(1, static_cast<int>(std::floor(r.height / lineHeight + 0.01f))) : 0;
        if (e.lineCount > holds) {
            f.fits = false;
            f.how = "takes " + std::to_string(e.lineCount) + " lines, its box holds " + std::to_string(holds);
        }
    }
    box.text = before;
    return f;
}

struct Reporter {
    std::vector<ContentProblem>& out;
    void Warn(const std::string& file, int line, const std::string& what, const Fit& f,
              const engine::narrative::Command* command = nullptr) {
        ContentProblem p;
        p.file = file;
        p.line = line;
        p.warning = true;
        p.message = what + " does not fit: it " + f.how;
        if (command) {  // a line is named by its command, so a story script's line can be named
            p.block = command->ParentBlock() ? command->ParentBlock()->blockName : std::string();
            p.commandIndex = command->CommandIndex();
            p.itemId = command->itemId;
            p.commandType = command->TypeName();
        }
        out.push_back(std::move(p));
    }
    // Each language's text of a term in a box; the text the line itself holds is reported on the
    // line's command, a translation on the term's row.
    void Term(const ContentCheckTerm& t, Text& box, const std::string& where, const engine::narrative::Say* say = nullptr,
              const std::string& sayFile = {}) {
        for (size_t lang = 0; lang < t.texts.size(); ++lang) {
            const Fit f = Measure(box, t.texts[lang]);
            if (f.fits) continue;
            const std::string what =
                "the " + std::string(engine::Localization::Languages()[lang]) + " text of '" + t.key + "' in " + where;
            if (say && t.texts[lang] == say->storyText) Warn(sayFile, say->sourceLine, what, f, say);
            else Warn(t.file, t.line, what, f);
        }
    }
};

void CheckTextFit(const std::vector<ContentCheckTerm>& terms,
                  const std::vector<std::pair<std::string, const engine::narrative::Flowchart*>>& flowcharts,
                  std::vector<ContentProblem>& problems) {
    using engine::GameObject;
    Reporter report{problems};
    std::map<std::string, const ContentCheckTerm*, std::less<>> byKey;
    for (const auto& t : terms) byKey.emplace(t.key, &t);

    // The boxes as the scenes build them, under one root that goes again at the end with every
    // other root the scene parts made beside it (the check leaves the world as it found it).
    const std::vector<GameObject*> rootsBefore = engine::SceneManager::ActiveScene()->roots;
    GameObject* root = GameObject::Create("TextFitCheck");
    root->AddComponent<engine::ui::Canvas>();
    auto* story = QL_SayDialog::CreateBalloon(root)->GetComponent<engine::narrative::SayDialog>();
    auto* world = QL_SayDialog::BuildWorldBalloon(root)->GetComponent<QL_SayDialog>();
    auto* balloon = world ? world->saydialog : nullptr;
    GameObject* paperObject = engine::Templates::Instantiate("NewspaperLayoutA", root);
    auto* paper = paperObject ? paperObject->GetComponent<QL_NewspaperContent>() : nullptr;
    // Scene parts whose buttons and labels show terms.
    scenes::BuildPauseMenu(root, true);
    scenes::BuildBrewingStation(root);
    scenes::BuildSmartPhone(root);

    // Lines: the barista and the narrator speak in the story's box, the cast in the balloon at
    // its stage point. A line with a term shows the term's text in each language.
    const auto& cast = QL_ShippedContent();
    auto isCast = [&](const std::string& name) {
        if (name.empty() || name == "Barista") return false;
        return std::any_of(cast.characters.begin(), cast.characters.end(), [&](const auto& c) {
            return c && (c->characterNameKey == name || c->characterName == name);
        });
    };
    for (const auto& [file, fc] : flowcharts) {
        const std::string locId = fc->localizationId.empty() ? fc->flowchartName : fc->localizationId;
        for (const auto& block : fc->Blocks())
            for (const auto& command : block->CommandList()) {
                const auto* say = dynamic_cast<const engine::narrative::Say*>(command.get());
                if (!say) continue;
                const bool inBalloon = isCast(say->characterName) && balloon;
                engine::narrative::SayDialog* dialog = inBalloon ? balloon : story;
                Text* box = dialog ? dialog->storyTextComponent : nullptr;
                if (!box) continue;
                const std::string where = inBalloon ? "a stage point's balloon" : "the story's dialogue box";
                // The term under the line's id, whatever its speaker id.
                const std::string prefix = "SAY." + locId + "." + std::to_string(say->itemId) + ".";
                auto term = byKey.lower_bound(prefix);
                if (term != byKey.end() && term->first.compare(0, prefix.size(), prefix) == 0) {
                    report.Term(*term->second, *box, where, say, file);
                } else if (const Fit f = Measure(*box, say->storyText); !f.fits) {
                    report.Warn(file, say->sourceLine, "the line in " + where, f, say);
                }
            }
    }

    // Names over the lines: each character's shown name and unknown name, in both boxes.
    for (const auto& c : cast.characters) {
        if (!c) continue;
        for (auto* dialog : {story, balloon}) {
            Text* plate = dialog ? dialog->nameTextComponent : nullptr;
            if (!plate) continue;
            for (const std::string& name : {c->characterName, c->characterNameKey})
                if (const Fit f = Measure(*plate, name); !f.fits)
                    report.Warn("characters", 0, "the name '" + name + "' of " + c->characterNameKey + " on a name plate", f);
        }
    }

    // The counter newspaper: each day's headline above its date, big and small news. A story's
    // full text ("Detail" after its key) is read on the phone's scrolling page, not the paper.
    if (paper) {
        const std::pair<const char*, Text*> parts[] = {{"newspaper/headlineDay", paper->mainHeadline},
                                                       {"newspaper/bigNews", paper->bigNews},
                                                       {"newspaper/smallNews", paper->smallNews}};
        for (const auto& t : terms)
            for (const auto& [family, box] : parts)
                if (box && t.key.rfind(family, 0) == 0 && !t.key.ends_with(QL_NewspaperApp::NEWS_DETAIL_CONST))
                    report.Term(t, *box, "the newspaper");
    }

    // Buttons and labels: every text bound to a term in the parts built above.
    for (auto* label : root->GetComponentsInChildren<engine::ui::LocalizedText>(true)) {
        Text* box = label->target ? label->target : label->gameObject()->GetComponent<Text>();
        auto t = byKey.find(label->term);
        if (!box || t == byKey.end()) continue;
        report.Term(*t->second, *box, "'" + label->gameObject()->name + "'");
    }
    // Hints with the mouse's words and the pad's: each in the hint's box.
    for (auto* hint : root->GetComponentsInChildren<QL_DeviceTermText>(true)) {
        Text* box = hint->target ? hint->target : hint->gameObject()->GetComponent<Text>();
        for (const std::string* term : {&hint->keyboardTerm, &hint->joystickTerm}) {
            auto t = byKey.find(*term);
            if (box && t != byKey.end()) report.Term(*t->second, *box, "'" + hint->gameObject()->name + "'");
        }
    }
    engine::DestroyImmediate(root);
    const std::vector<GameObject*> rootsAfter = engine::SceneManager::ActiveScene()->roots;
    for (GameObject* made : rootsAfter)
        if (std::find(rootsBefore.begin(), rootsBefore.end(), made) == rootsBefore.end()) engine::DestroyImmediate(made);
}

[[maybe_unused]] const bool installed = [] {
    engine::narrative::SetTextFitCheck(&CheckTextFit);
    return true;
}();

}  // namespace
