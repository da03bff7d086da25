#pragma once
// What the story asks of the counter newspaper. Without the newspaper screen the default leaves
// the paper at once, so the day's chapter starts.
#include <functional>

class QL_NewspaperLink {
public:
    virtual ~QL_NewspaperLink() = default;
    virtual void Initialize() {}
    virtual void SetDateForCutscene() {}
    virtual void HideAllNewspapers() {}
    // Builds and shows the day's paper; onLeave is what the paper's click runs.
    virtual void GenerateNewspaper(std::function<void()> onLeave) {
        if (onLeave) onLeave();
    }
    // The paper is still sliding in: the day's dialogue waits for it.
    virtual bool IsSlidingIn() const { return false; }
};
