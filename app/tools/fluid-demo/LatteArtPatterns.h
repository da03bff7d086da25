#pragma once
// Scripted latte-art patterns played through the latte-art screen as a player would: the tool
// buttons are clicked, the mouse is placed over the cup and held, moved and released. Points are
// on the cup's surface as the latte-art camera sees it: x to the right, z up, the cup's rim at a
// radius of 1.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITestDriver.h"
#include "game/cafe/links/QL_BrewingStationLink.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "game/cafe/latteart/LatteArtUIManager.h"
#include "scenes/LatteArtScreen.h"

namespace latte_patterns {

enum class Tool { Pour, Etch };

// One stroke: the tool, the path it follows (straight between the points, at even speed) over
// `seconds`; a single point is a pour held still.
struct Stroke {
    Tool tool;
    std::vector<engine::Vector2> path;
    float seconds;
};

// Waits this long after the strokes, so the milk settles.
constexpr float kSettleSeconds = 1.0f;

// Two lobes poured still, each flank drawn from the tip up (the stream widens as it is held),
// the middle filled, and an etch drawn down through the top to make the cleft.
inline std::vector<Stroke> Heart() {
    return {
        {Tool::Pour, {{-0.22f, 0.15f}}, 1.0f},
        {Tool::Pour, {{0.22f, 0.15f}}, 1.0f},
        {Tool::Pour, {{0.0f, -0.52f}, {-0.24f, 0.10f}}, 0.8f},
        {Tool::Pour, {{0.0f, -0.52f}, {0.24f, 0.10f}}, 0.8f},
        {Tool::Pour, {{0.0f, -0.30f}, {0.0f, 0.10f}}, 0.6f},
        {Tool::Etch, {{0.0f, 0.55f}, {0.0f, 0.18f}}, 0.4f},
    };
}

// Short swings from side to side, widening down the cup (each swing a fresh, thin stream),
// then an etch pulled up through their middle for the stem.
inline std::vector<Stroke> Rosetta() {
    std::vector<Stroke> s;
    constexpr int kSwings = 6;
    for (int i = 0; i < kSwings; ++i) {
        const float z = 0.5f - i * 0.18f;
        const float w = 0.12f + i * 0.06f;
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        s.push_back({Tool::Pour, {{-side * w, z + 0.06f}, {0.0f, z - 0.04f}, {side * w, z + 0.06f}}, 0.3f});
    }
    s.push_back({Tool::Etch, {{0.0f, -0.62f}, {0.0f, 0.62f}}, 0.6f});
    return s;
}

inline bool Named(const std::string& name, std::vector<Stroke>& out) {
    if (name == "heart") out = Heart();
    else if (name == "rosetta") out = Rosetta();
    else return false;
    return true;
}

// The scene's controller as far as latte art needs one: it runs the screen's update in LATTEART,
// in the frame's update pass (created after the UI input, as the cafe scenes are).
class Controller : public engine::Behaviour, public QL_BrewingStationLink {
public:
    LatteArtManager* manager = nullptr;
    GameState state = GameState::LOAD_GAME_STATE;
    Controller() { current = this; }
    ~Controller() override {
        if (current == this) current = nullptr;
    }
    bool HasGameManager() const override { return true; }
    void ChangeGameState(GameState s) override {
        if (s != GameState::TWINNING) state = s;
    }
    void Update() override {
        if (manager && state == GameState::LATTEART) manager->UpateFunction(engine::Time::deltaTime());
    }
};

// Screen pixel of a point on the surface, through the cup picture's rectangle.
inline engine::Vector2 ScreenOf(const LatteArtManager& m, engine::Vector2 p) {
    const auto corners = m.latteArtRawImage->rectTransform()->GetWorldCorners();
    const float w = corners[2].x - corners[0].x, h = corners[2].y - corners[0].y;
    return {corners[0].x + (p.x * 0.5f + 0.5f) * w, corners[0].y + (p.y * 0.5f + 0.5f) * h};
}

inline engine::Vector2 Along(const std::vector<engine::Vector2>& path, float k) {
    if (path.size() == 1) return path[0];
    const float f = k * static_cast<float>(path.size() - 1);
    const size_t i = std::min(path.size() - 2, static_cast<size_t>(f));
    const float t = f - static_cast<float>(i);
    return {path[i].x + (path[i + 1].x - path[i].x) * t, path[i].y + (path[i + 1].y - path[i].y) * t};
}

// Builds the screen with its controller and the UI input, tints it, opens it and waits until
// the tools are live. Returns the controller (its manager is the screen).
inline Controller* Open(engine::Color drink, const std::function<void()>& frame) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    engine::GameObject::Create("UIInput")->AddComponent<engine::ui::UIInputProcessor>();
    auto* c = engine::GameObject::Create("Controller")->AddComponent<Controller>();
    c->manager = scenes::BuildLatteArtScreen();
    c->manager->ChangeColorLatteArt(drink);
    engine::Engine::FlushCreation();
    c->manager->Init();
    c->manager->ActivateLatteArt();
    for (int i = 0; i < 600 && c->state != GameState::LATTEART; ++i) frame();
    return c;
}

// Plays the strokes with a fixed step; `frame` advances the world one step.
inline void Play(LatteArtManager& m, const std::vector<Stroke>& strokes, float dt, const std::function<void()>& frame) {
    auto& input = engine::Input::Headless();
    LatteArtUIManager& ui = *m.latteArtUIManager;
    for (const Stroke& s : strokes) {
        engine::ui::driver::Click((s.tool == Tool::Pour ? ui.pourMilkButton : ui.smudgeButton)->gameObject());
        const engine::Vector2 start = ScreenOf(m, s.path[0]);
        input.PlaceMouse(start.x, start.y);
        frame();
        input.HoldMouse(engine::MouseButton::Left);
        const int frames = std::max(1, static_cast<int>(std::lround(s.seconds / dt)));
        for (int f = 0; f <= frames; ++f) {
            const engine::Vector2 at = ScreenOf(m, Along(s.path, static_cast<float>(f) / frames));
            input.PlaceMouse(at.x, at.y);
            frame();
        }
        input.ReleaseMouse(engine::MouseButton::Left);
        frame();
    }
    for (int f = 0; f < static_cast<int>(kSettleSeconds / dt); ++f) frame();
}

}  // namespace latte_patterns
