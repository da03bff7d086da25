#pragma once
// What the calendar asks of the title screen when it closes or goes back; the title installs
// itself here while it exists, so none in the play scenes.
class QL_SaveMenuTitleLink {
public:
    virtual ~QL_SaveMenuTitleLink() = default;
    virtual void CloseMenu() = 0;
    virtual void BackToMainMenu() = 0;

    static inline QL_SaveMenuTitleLink* current = nullptr;
};
