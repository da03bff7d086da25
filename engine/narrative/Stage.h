#pragma once
// Portraits on a stage: named points in order, the characters standing on them, and the
// portrait controller that shows, hides, replaces and brings portraits to the front.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/narrative/Character.h"

namespace engine::narrative {

class Stage;

// One portrait request.
struct PortraitOptions {
    explicit PortraitOptions(bool useDefaults = true) : useDefaultSettings(useDefaults) {}
    Character* character = nullptr;
    Character* replacedCharacter = nullptr;
    std::string portrait;              // empty: keep the current one, else the first
    DisplayType display = DisplayType::None;
    GameObject* fromPosition = nullptr;
    GameObject* toPosition = nullptr;
    bool move = false;                 // slide from fromPosition to toPosition
    bool useDefaultSettings = true;    // take fade and move durations from the stage
    float fadeDuration = 0.5f;
    float moveDuration = 1;
    bool waitUntilFinished = false;
    std::function<void()> onComplete;
};

// A portrait picture on the stage's portrait canvas.
class PortraitImage : public Behaviour {
public:
    std::string portrait;
    Color color = Color::white();
    float alpha = 0;
    Character* character = nullptr;
};

class PortraitController : public Behaviour {
public:
    Stage* stage = nullptr;  // the stage this controller works on (itself for a Stage)
    float waitTimer = 0;

    // Entry of every portrait request; onComplete runs when it is done (after the fade or move
    // when it waits until finished, else at once).
    virtual void RunPortraitCommand(PortraitOptions options, std::function<void()> onComplete);

    // Waits the given seconds of game time, then runs the completion (when there is one).
    void StartWait(float seconds, std::function<void()> onComplete);
    // Puts the object on the point (the rect copy).
    static void SetRectTransform(GameObject* target, GameObject* point);

protected:
    virtual void Show(PortraitOptions& options);
    virtual void Hide(PortraitOptions& options);
    virtual void MoveToFront(PortraitOptions& options);
    // Fills in durations and positions the request left open.
    virtual void CleanPortraitOptions(PortraitOptions& options);
    void Finish(PortraitOptions& options);
    PortraitImage* GetOrCreatePortraitImage(Character* character);

    Routine FadeRoutine(Ref<PortraitImage> image, float to, float duration, std::function<void()> done);
    Routine MoveRoutine(Ref<PortraitImage> image, Vector3 from, Vector3 to, float duration);
    Routine WaitRoutine(float seconds, std::function<void()> onComplete);
};

class Stage : public PortraitController {
public:
    Stage();
    ~Stage() override;

    std::vector<GameObject*> positions;  // named points, in order
    GameObject* defaultPosition = nullptr;
    GameObject* portraitCanvas = nullptr;  // portraits are created under it (the stage object when none)
    bool dimPortraits = true;
    Color dimColor{0.5f, 0.5f, 0.5f, 1};
    float fadeDuration = 0.5f;
    float moveDuration = 1;
    // The game's durations: a show, a first show of a character, a hide.
    float fadeInDuration = 0.5f;
    float firstFadeInDuration = 2.1f;
    float fadeOutDuration = 0.1f;

    float FadeInDuration() const { return fadeInDuration; }
    float FirstFadeInDuration() const { return firstFadeInDuration; }
    void SetFirstFadeInDuration(float d) { firstFadeInDuration = d; }
    float FadeOutDuration() const { return fadeOutDuration; }

    // Adds a named point under the stage at a local position.
    GameObject* AddPosition(const std::string& name, Vector3 localPosition = {});
    // The point of that name (exact first, then ignoring case); nullptr when none.
    GameObject* GetPosition(std::string_view name) const;

    const std::vector<Character*>& CharactersOnStage() const { return charactersOnStage_; }
    void SetDimmed(Character* character, bool dimmed);

    static const std::vector<Stage*>& ActiveStages();
    // The active stage of that object name; the first active stage for an empty name.
    static Stage* Find(std::string_view name = {});

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class PortraitController;
    std::vector<Character*> charactersOnStage_;
};

}  // namespace engine::narrative
