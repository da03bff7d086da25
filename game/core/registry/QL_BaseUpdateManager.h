#pragma once
// Base of the four scene controllers: two swappable per-frame functions and a registration that
// lets every scene change switch them off.
#include <functional>

#include "game/core/registry/QL_GenericSingelton.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/registry/QL_Updater.h"

template <class T>
class QL_BaseUpdateManager : public QL_GenericSingelton<T>, public QL_Updater {
public:
    using UpdateFunction = std::function<void(float)>;

    UpdateFunction UpdateFunctionManager;        // cutscene and ending controllers
    std::function<bool(float)> updateFunction;  // in-game and endless controllers; the flag is unread

    // Subclasses call QL_Static::CheckInitialized first and this only when start-up has run.
    void Awake() override {
        QL_Static::RegisterUpdater(this, this->AliveToken());
        QL_GenericSingelton<T>::Awake();
    }

    // One body serves both the interface and the class-level call.
    void DeactivateUpdater() override {
        UpdateFunctionManager = nullptr;
        updateFunction = nullptr;
    }
};
