#pragma once

// A per-frame controller that every scene change switches off.
class QL_Updater {
public:
    virtual ~QL_Updater() = default;
    virtual void DeactivateUpdater() = 0;
};
