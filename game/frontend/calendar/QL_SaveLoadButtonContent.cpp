/*
 * Fills one save row and runs its notice panel: Init chooses the question and the remove button by
 * mode, SetText writes the labels, and the hover events show or hide the arrow along with the base
 * row's own reaction.
 */
#include "game/frontend/calendar/QL_SaveLoadButtonContent.h"

#include "game/core/ui/QL_Button.h"

void QL_SaveLoadButtonContent::Init(bool isSave) {
    // The lambda holds this, so the button listeners that copy it need the row to outlive their
    // clicks.
    auto showNotice = [this](bool on) {
        if (notifictionPanelObject) notifictionPanelObject->SetActive(on);
    };
    showNotice(false);
    if (noButton) noButton->onClick.AddListener([showNotice] { showNotice(false); });
    if (isSave) {
        if (removeButton) removeButton->gameObject()->SetActive(false);
        if (notificationText) notificationText->text = "Overwrite?";
        // Save mode stops here: the remove button stays hidden and gets no listener.
        return;
    }
    if (removeButton) {
        removeButton->gameObject()->SetActive(true);
        removeButton->onClick.AddListener([showNotice] { showNotice(true); });
    }
    if (notificationText) notificationText->text = "Delete?";
}

void QL_SaveLoadButtonContent::SetText(const std::string& saveDataName, const std::string& flowchartName,
                                       const std::string& saveTime) {
    if (saveDataText) saveDataText->text = saveDataName;
    if (flowchartText) flowchartText->text = flowchartName;
    if (saveTimeText) saveTimeText->text = saveTime;
}

void QL_SaveLoadButtonContent::EventHoverMouse() {
    QL_UIMenuContent::EventHoverMouse();
    if (arrowCursor) arrowCursor->SetAlpha(1);
}

void QL_SaveLoadButtonContent::EventExitMouse() {
    QL_UIMenuContent::EventExitMouse();
    if (arrowCursor) arrowCursor->SetAlpha(0);
}

void QL_SaveLoadButtonContent::ButtonOnClickEvent() { QL_PlayButtonClickSound(); }
