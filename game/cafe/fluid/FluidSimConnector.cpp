/*
 * Records go into the history list, where a record's index is its id, and each add or remove asks
 * for a sort. The request is delayed and merged with others, then one run rebuilds the static and
 * dynamic lists from the history and passes them to the registered simulations. The lists go over
 * as shared pointers and are refilled in place, while the dynamic count goes over as a plain
 * number, so a sort has to end by handing both out again.
 */
#include "game/cafe/fluid/FluidSimConnector.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/cafe/fluid/FluidSimScript.h"

FluidSimConnector::FluidSimConnector() { CreateLists(); }

void FluidSimConnector::Awake() {
    // A size set on the object before it woke takes effect while nothing is registered yet.
    if (static_cast<int>(fluidActorHistoryArray->size()) != std::max(fluidActorArraySize, 0) &&
        std::all_of(fluidActorHistoryArray->begin(), fluidActorHistoryArray->end(), [](const auto& r) { return !r; }))
        CreateLists();
    // Resizing keeps simulations that registered before this object woke; CreateLists would drop
    // them.
    if (static_cast<int>(fluidSimScripts.size()) != std::max(fluidSimArraySize, 1))
        fluidSimScripts.resize(static_cast<size_t>(std::max(fluidSimArraySize, 1)));
}

// Makes new vectors, so a simulation still holding the earlier pointers reads the old lists until
// GetActorArrayUpdate runs for it.
void FluidSimConnector::CreateLists() {
    const size_t size = static_cast<size_t>(std::max(fluidActorArraySize, 0));
    fluidActorHistoryArray = std::make_shared<ActorList>(size);
    fluidActorStaticArray = std::make_shared<ActorList>(size);
    fluidActorDynamicArray = std::make_shared<ActorList>(size);
    fluidActorDynamicTempArray = std::make_shared<ActorList>(size);
    fluidActorEmptyArray = std::make_shared<ActorList>(size);
    fluidSimScripts.assign(static_cast<size_t>(std::max(fluidSimArraySize, 1)), engine::Ref<FluidSimScript>{});
}

// Takes the lowest empty slot, so an id freed by a removal is given out again.
int FluidSimConnector::AddInfluenceActor(const std::shared_ptr<fluidInfluenceClass>& record) {
    actorAssigned = false;
    actorIdSlot = -1;
    auto& history = *fluidActorHistoryArray;
    for (size_t i = 0; i < history.size(); ++i) {
        if (!history[i]) {
            history[i] = record;
            actorIdSlot = static_cast<int>(i);
            actorAssigned = true;
            break;
        }
    }
    if (!actorAssigned) {
        engine::Log::Error(
            "FluidSimConnector tried to assign an Influence Actor but the array is full.  Fluid Sim defaults to a "
            "maximum of 128 actors cached in the array.  If you need to use more than 128 actors, change the "
            "FluidSimConnector script variable fluidActorArraySize to a larger value.");
    }
    SortActorArray();
    return actorIdSlot;
}

void FluidSimConnector::RemoveInfluenceActor(int id) {
    auto& history = *fluidActorHistoryArray;
    if (id < 0 || id >= static_cast<int>(history.size())) return;
    // The slot is emptied rather than erased, because erasing would shift the ids of the actors
    // behind it.
    history[static_cast<size_t>(id)].reset();
    SortActorArray();
}

void FluidSimConnector::SortActorArray() {
    const float now = static_cast<float>(engine::Time::time());
    // The limit sits just under the 0.25 s delay, so a dropped request still comes before the
    // pending sort. With a sort asked for at 1.00 and due at 1.25, a request at 1.10 is covered by
    // it, while one at 1.246 schedules another.
    if (now - lastSortTime > 0.245f) {
        Invoke("SortActorArrayHidden", 0.25f, [this] { SortActorArrayHidden(); });
        lastSortTime = now;
    }
}

void FluidSimConnector::SortActorArrayHidden() {
    auto& staticList = *fluidActorStaticArray;
    auto& dynamicList = *fluidActorDynamicArray;
    auto& scratch = *fluidActorDynamicTempArray;
    std::fill(staticList.begin(), staticList.end(), nullptr);
    std::fill(dynamicList.begin(), dynamicList.end(), nullptr);
    std::fill(scratch.begin(), scratch.end(), nullptr);
    staticArrayCount = 0;
    dynamicArrayCount = 0;
    int scratchCount = 0;
    for (const auto& record : *fluidActorHistoryArray) {
        if (!record) continue;
        if (record->staticCollision) staticList[static_cast<size_t>(staticArrayCount++)] = record;
        scratch[static_cast<size_t>(scratchCount++)] = record;
    }
    if (scratchCount > 0) {
        // Higher priorities come first and equal ones keep id order: priorities 2, 5, 2 for ids 0,
        // 1, 2 give the order 1, 0, 2. A priority outside 1 to 5 stays out of the dynamic list.
        for (int priority = 5; priority >= 1; --priority) {
            for (int i = 0; i < scratchCount; ++i) {
                auto& record = scratch[static_cast<size_t>(i)];
                if (record && record->actorPriority == priority) {
                    dynamicList[static_cast<size_t>(dynamicArrayCount++)] = record;
                    record.reset();
                }
            }
        }
    }
    for (auto& sim : fluidSimScripts)
        if (FluidSimScript* s = sim.get()) GetActorArrayUpdate(s);
}

void FluidSimConnector::GetActorArrayUpdate(FluidSimScript* sim) {
    if (sim == nullptr) return;
    sim->fluidActorStaticArray = fluidActorStaticArray;
    sim->fluidActorDynamicArray = fluidActorDynamicArray;
    sim->dynamicInputArrayLength = dynamicArrayCount;
}

void FluidSimConnector::RegisterFluidActor(FluidSimScript* sim) {
    if (fluidSimScripts.empty()) fluidSimScripts.resize(1);
    // The clamp keeps the write inside the list; whatever simulation held that slot is replaced.
    const size_t slot = static_cast<size_t>(std::clamp(fluidSimCount, 0, static_cast<int>(fluidSimScripts.size()) - 1));
    fluidSimScripts[slot] = engine::Ref<FluidSimScript>(sim);
}

FluidSimConnector* FluidSimConnector::FindOrCreate(engine::Ref<engine::GameObject>& object) {
    engine::GameObject* go = engine::FindGameObject(kObjectName);
    if (go == nullptr) {
        go = engine::GameObject::Create(std::string(kObjectName));
        if (go != nullptr) go->AddComponent<FluidSimConnector>();
    }
    object = engine::Ref<engine::GameObject>(go);
    return go ? go->GetComponent<FluidSimConnector>() : nullptr;
}
