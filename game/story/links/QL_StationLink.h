#pragma once
// What the story asks of the brewing station beside it: its start-up and placement, the brewing
// canvas in and out, the pad's cursor, and the day's trash count the quick save keeps. The scene
// installs one where a station exists; the stand-in does nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

class QL_StationLink {
public:
    virtual ~QL_StationLink() = default;
    // The station's tier rule: one tier each for warmth, coolness, sweetness and bitterness. It
    // holds with or without a station, so the scene's links fill it once for the program.
    static inline std::vector<int> (*drinkTierList)(float warmth, float coolness, float sweetness,
                                                    float bitterness) = nullptr;

    // False while the scene has no station: the story then calls none of the rest.
    virtual bool Exists() const { return false; }
    virtual void Init() {}
    virtual void InitPositionBrewingCanvas() {}
    virtual void SelectAnyInteractableIngredient() {}
    virtual void SetactiveCanvasBrew(bool /*active*/) {}
    virtual void ResetIngredients(bool /*instantReset*/) {}
    virtual void SelectServeGlassButton() {}
    virtual void ToggleBrewCanvas(bool /*show*/, bool /*tweenless*/, const std::string& /*position*/,
                                  std::function<void()> /*customCameraFunction*/) {}
    virtual int TrashCount() const { return 0; }
    virtual void RestoreTrashCounter(int /*count*/) {}
    virtual engine::Routine DoTrashBrewAnination(float /*time*/, std::function<void()> /*onComplate*/) { co_return; }
};
