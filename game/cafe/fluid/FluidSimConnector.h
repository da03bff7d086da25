#pragma once
// The per-scene registry between influence actors and the simulation: keeps every registered
// actor at its id, sorts them into a static list and a priority-ordered dynamic list (debounced)
// and hands both lists to the simulation.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/cafe/fluid/fluidInfluenceClass.h"

class FluidSimScript;

class FluidSimConnector : public engine::Behaviour {
public:
    using ActorList = std::vector<std::shared_ptr<fluidInfluenceClass>>;
    static constexpr std::string_view kObjectName = "dynamiclyCreatedFluidSimConnector";

    FluidSimConnector();
    void Awake() override;

    int fluidActorArraySize = 128;
    int fluidSimArraySize = 1;
    // Lists are shared with the simulation, which keeps reading them after a sort refills them.
    std::shared_ptr<ActorList> fluidActorHistoryArray;
    std::shared_ptr<ActorList> fluidActorStaticArray;
    std::shared_ptr<ActorList> fluidActorDynamicArray;
    std::shared_ptr<ActorList> fluidActorDynamicTempArray;
    std::shared_ptr<ActorList> fluidActorEmptyArray;
    std::vector<engine::Ref<FluidSimScript>> fluidSimScripts;
    int fluidSimCount = 0;
    int staticArrayCount = 0;
    int dynamicArrayCount = 0;
    int actorIdSlot = -1;
    bool actorAssigned = false;
    float lastSortTime = -1.0f;

    // The actor's id, or -1 when the history is full (never another actor's id).
    int AddInfluenceActor(const std::shared_ptr<fluidInfluenceClass>& record);
    // Out-of-range ids, -1 included, do nothing.
    void RemoveInfluenceActor(int id);
    void SortActorArray();
    void SortActorArrayHidden();
    void GetActorArrayUpdate(FluidSimScript* sim);
    void RegisterFluidActor(FluidSimScript* sim);

    // Finds the scene's connector object or creates it with a connector. Returns the component
    // (nullptr when the object exists without one); `object` receives the object.
    static FluidSimConnector* FindOrCreate(engine::Ref<engine::GameObject>& object);

private:
    void CreateLists();
};
