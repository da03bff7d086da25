/*
 * Turns one portrait command of a flowchart into a request to a stage. ReadParameters stores names
 * rather than objects; OnEnter resolves them when the command runs, packs them into
 * PortraitOptions and hands them to the stage with a callback that calls Continue. Points and
 * durations may still be open at that moment, and the stage fills them in.
 */
#include "engine/narrative/Portrait.h"

#include "engine/narrative/CommandFactory.h"

namespace engine::narrative {

namespace {
RegisterCommand<Portrait> regPortrait("Portrait");
}

const char* Portrait::DisplayName(DisplayType d) {
    switch (d) {
        case DisplayType::None: return "None";
        case DisplayType::Show: return "Show";
        case DisplayType::Hide: return "Hide";
        case DisplayType::Replace: return "Replace";
        case DisplayType::MoveToFront: return "MoveToFront";
    }
    return "None";
}

// Compares against DisplayName, so both directions share one spelling. The match is
// case-sensitive: "Show" parses, "show" does not, and on failure out keeps its value.
bool Portrait::ParseDisplay(const std::string& s, DisplayType& out) {
    for (DisplayType d : {DisplayType::None, DisplayType::Show, DisplayType::Hide, DisplayType::Replace,
                          DisplayType::MoveToFront})
        if (s == DisplayName(d)) {
            out = d;
            return true;
        }
    return false;
}

Stage* Portrait::ResolveStage() const {
    if (stage && stage->IsAlive()) return stage;
    return Stage::Find(stageName);
}

// The target must not be null, which OnEnter checks first. An empty or unknown position name gives
// a null point.
PortraitOptions Portrait::BuildOptions(Stage* target) const {
    PortraitOptions o(useDefaultSettings);
    o.character = character && character->IsAlive() ? character : Character::Find(characterName);
    o.replacedCharacter =
        replacedCharacter && replacedCharacter->IsAlive() ? replacedCharacter : Character::Find(replacedCharacterName);
    o.portrait = portrait;
    o.display = display;
    o.fromPosition = target->GetPosition(fromPositionName);
    o.toPosition = target->GetPosition(toPositionName);
    o.move = move;
    o.fadeDuration = fadeDuration;
    o.moveDuration = moveDuration;
    o.waitUntilFinished = waitUntilFinished;
    return o;
}

void Portrait::OnEnter() {
    Stage* target = ResolveStage();
    if (!target || display == DisplayType::None) {
        Continue();
        return;
    }
    // The callback may run before this call returns, or after the wait when waitUntilFinished is
    // set.
    target->RunPortraitCommand(BuildOptions(target), [this] { Continue(); });
}

void Portrait::OnCommandAdded(Block*) {
    if (display == DisplayType::None) display = DisplayType::Show;
}

std::string Portrait::GetSummary() const {
    if (characterName.empty() && display == DisplayType::None) return "Error: No character or display selected";
    if (display == DisplayType::None) return "Error: No display selected";
    if (characterName.empty()) return "Error: No character selected";
    std::string s = DisplayName(display);
    // A Replace of Tom by Mika at Left reads: Replace "Tom" with "Mika" at "Left".
    if (display == DisplayType::Replace) s += " \"" + replacedCharacterName + "\" with";
    s += " \"" + characterName + "\"";
    if (!stageName.empty()) s += " on \"" + stageName + "\"";
    if (!toPositionName.empty()) s += (move ? " to \"" : " at \"") + toPositionName + "\"";
    return s;
}

void Portrait::ReadParameters(CommandArgs& args) {
    stageName = args.String("stage");
    characterName = args.RequireString("character");
    replacedCharacterName = args.String("replacedCharacter");
    portrait = args.String("portrait");
    std::string d = args.RequireString("display");
    // An unknown name leaves display as it was, so the Replace check below tests the earlier
    // value.
    if (!d.empty() && !ParseDisplay(d, display)) args.Error("parameter 'display' must be None, Show, Hide, Replace or MoveToFront");
    if (display == DisplayType::Replace && replacedCharacterName.empty()) args.Error("missing parameter 'replacedCharacter'");
    fromPositionName = args.String("fromPosition");
    toPositionName = args.String("toPosition");
    move = args.Bool("move", false);
    useDefaultSettings = args.Bool("useDefaultSettings", true);
    fadeDuration = args.Float("fadeDuration", 0.5f);
    moveDuration = args.Float("moveDuration", 1);
    if (fadeDuration < 0 || moveDuration < 0) args.Error("durations must not be negative");
    waitUntilFinished = args.Bool("waitUntilFinished", false);
    overideSorting = args.Bool("overideSorting", false);
    sortingLayerName = args.String("sortingLayerName");
}

}  // namespace engine::narrative
