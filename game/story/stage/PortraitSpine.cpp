/*
 * Implements the narrative command that shows, moves or replaces skeletal characters on stage.
 * ReadParameters turns the script's arguments into fields and reports bad ones. When the command
 * runs, OnEnter finds a stage, BuildSpineOptions resolves names to live characters and packs the
 * fields, and the stage controller receives them with a callback that continues the story. Image
 * portraits are left to the Portrait base. GetSummary and GetAnimationUses describe the command
 * without running it.
 */
#include "game/story/stage/PortraitSpine.h"

#include "engine/narrative/CommandFactory.h"
#include "engine/platform/JsonRead.h"

using engine::narrative::DisplayType;

namespace {
// Constructing this object during static initialisation registers the command under the name given
// here.
engine::narrative::RegisterCommand<PortraitSpine> regPortraitSpine("PortraitSpine");

// "MoveToFront" -> "Move To Front".
std::string SplitWords(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A capital at the start gets no space, but each later one does, so a run of capitals is
        // split too: "UIShow" becomes "U I Show".
        if (i > 0 && s[i] >= 'A' && s[i] <= 'Z') out += ' ';
        out += s[i];
    }
    return out;
}
}  // namespace

CharacterSpine* PortraitSpine::FindSpine(const std::string& name) {
    if (name.empty()) return nullptr;
    // Two passes, so that a game object's name anywhere in the list beats a NameText or
    // DialogueNameId match, even one on a character enabled earlier.
    for (CharacterSpine* c : CharacterSpine::ActiveSpineCharacters())
        if (c->IsAlive() && c->gameObject() && c->gameObject()->name == name) return c;
    for (CharacterSpine* c : CharacterSpine::ActiveSpineCharacters())
        if (c->IsAlive() && (c->NameText() == name || c->DialogueNameId() == name)) return c;
    return nullptr;
}

PortraitSpineOptions PortraitSpine::BuildSpineOptions(PortraitSpineController* target) const {
    PortraitSpineOptions o(true);
    // A direct reference wins while it is alive; otherwise the name is looked up. Either character
    // can still end up null in the options.
    o.characterSpine = characterSpine && characterSpine->IsAlive() ? characterSpine : FindSpine(characterName);
    o.replacedCharacterSpine = replacedCharacterSpine && replacedCharacterSpine->IsAlive()
                                   ? replacedCharacterSpine
                                   : FindSpine(replacedCharacterName);
    o.toPosition = target ? target->GetPosition(toPositionName) : nullptr;
    o.animationList = animationList;
    o.display = display;
    o.useDefaultSettings = useDefaultSettings;
    o.fadeDuration = fadeDuration;
    o.overideSorting = overideSorting;
    o.sortingLayerName = sortingLayerName;
    o.waitUntilFinished = waitUntilFinished;
    o.showDrink = showDrink;
    o.showPhone = showPhone;
    return o;
}

void PortraitSpine::OnEnter() {
    if (portraitType == PortraitType::Image) {
        Portrait::OnEnter();
        return;
    }
    // The cast gives null when the resolved stage is absent or is not a spine stage; the active
    // spine stage then steps in.
    auto* target = dynamic_cast<PortraitSpineController*>(ResolveStage());
    if (!target) target = PortraitSpineController::ActiveStage();
    if (!target || display == DisplayType::None) {
        // Nothing can be shown, but the command must still continue or the story would stop at it.
        Continue();
        return;
    }
    // The callback captures this, so the command has to outlive the stage's work on the request.
    target->RunPortraitSpineCommand(BuildSpineOptions(target), [this] { Continue(); });
}

std::string PortraitSpine::GetSummary() const {
    bool noCharacter = characterName.empty() && !characterSpine;
    if (noCharacter && display == DisplayType::None) return "Error: No character or display selected";
    if (display == DisplayType::None) return "Error: No display selected";
    if (noCharacter) return "Error: No character selected";
    auto nameOf = [](CharacterSpine* c, const std::string& fallback) {
        return c && c->gameObject() ? c->gameObject()->name : fallback;
    };
    // Builds the text piece by piece. If the display reads "Show", the character is Anna, the last
    // animation is idle, no stage is named, the position is Left and move is false, the result is:
    // Show "Anna" idle at "Left". With move true, "at" becomes "to".
    std::string s = SplitWords(DisplayName(display));
    if (display == DisplayType::Replace)
        s += " \"" + nameOf(replacedCharacterSpine, replacedCharacterName) + "\" with";
    s += " \"" + nameOf(characterSpine, characterName) + "\"";
    if (portraitType == PortraitType::Spine) {
        if (!animationList.empty())
            s += " " + animationList.back().animationName.value_or("");
    } else if (!portrait.empty()) {
        s += " " + portrait;
    }
    if (!stageName.empty()) s += " on \"" + stageName + "\"";
    if (!toPositionName.empty()) s += (move ? " to \"" : " at \"") + toPositionName + "\"";
    return s;
}

// Lists each animation with its skeleton and the character's name. Missing values become empty
// texts, and the name is the characterName field even when characterSpine is set directly.
void PortraitSpine::GetAnimationUses(std::vector<engine::narrative::AnimationUse>& uses) const {
    if (portraitType != PortraitType::Spine) return;
    for (const auto& a : animationList)
        uses.push_back({a.skeletonDataAsset.value_or(""), a.animationName.value_or(""), characterName});
}

// Matches the exact spelling, including case. On other text it returns false and leaves out as it
// was, so the caller's field keeps its earlier value.
bool PortraitSpine::ParseShowItem(const std::string& s, ShowItem& out) {
    if (s == "Previous") out = ShowItem::Previous;
    else if (s == "Show") out = ShowItem::Show;
    else if (s == "Hide") out = ShowItem::Hide;
    else return false;
    return true;
}

void PortraitSpine::ReadParameters(engine::narrative::CommandArgs& args) {
    Portrait::ReadParameters(args);
    std::string type = args.String("portraitType", "Spine");
    if (type == "Image") portraitType = PortraitType::Image;
    else if (type == "Spine") portraitType = PortraitType::Spine;
    else args.Error("parameter 'portraitType' must be Image or Spine");
    for (auto [key, field] : {std::pair{"showPhone", &showPhone}, std::pair{"showDrink", &showDrink}}) {
        std::string v = args.String(key, "Previous");
        if (!ParseShowItem(v, *field)) args.Error(std::string("parameter '") + key + "' must be Previous, Show or Hide");
    }
    // Cleared first so that reading the parameters again does not append to the old list. Leaving
    // out "animations" is allowed and gives an empty list.
    animationList.clear();
    const rapidjson::Value* list = args.Raw("animations");
    if (!list) return;
    if (!list->IsArray()) {
        args.Error("parameter 'animations' must be a list of { \"name\", [\"track\"], [\"loop\"] }");
        return;
    }
    for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
        const rapidjson::Value& e = (*list)[i];
        const std::string where = "animations[" + std::to_string(i) + "]";
        PortraitSpineAnimation a;
        std::string name, skeleton;
        const auto* n = engine::platform::JsonMember(e, "name");
        // Only an entry without a usable name is dropped. The checks further down report their
        // error and keep the entry, and the loop goes on, so one read reports the problems of the
        // whole list.
        if (!n || !engine::platform::JsonToString(*n, name) || name.empty()) {
            args.Error(where + ": needs a 'name' text");
            continue;
        }
        a.animationName = name;
        // Without a "track" member the default trackID stays. A given track of 31 passes, while 32
        // or -1 is reported.
        if (const auto* t = engine::platform::JsonMember(e, "track"))
            if (!engine::platform::JsonToInt(*t, a.trackID) || a.trackID < 0 || a.trackID >= 32)
                args.Error(where + ": 'track' must be a whole number from 0 to 31");
        if (const auto* l = engine::platform::JsonMember(e, "loop"))
            if (!engine::platform::JsonToBool(*l, a.loop)) args.Error(where + ": 'loop' must be true or false");
        if (const auto* s = engine::platform::JsonMember(e, "skeleton")) {
            if (engine::platform::JsonToString(*s, skeleton))
                a.SetSkeletonDataAsset(skeleton);
            else
                args.Error(where + ": 'skeleton' must be a text");
        }
        // Reports misspelt keys, such as "tracks" for "track", which would otherwise leave the
        // default in place unnoticed.
        for (auto it = e.MemberBegin(); e.IsObject() && it != e.MemberEnd(); ++it) {
            std::string_view k(it->name.GetString(), it->name.GetStringLength());
            if (k != "name" && k != "track" && k != "loop" && k != "skeleton")
                args.Error(where + ": unknown member '" + std::string(k) + "'");
        }
        animationList.push_back(std::move(a));
    }
}
