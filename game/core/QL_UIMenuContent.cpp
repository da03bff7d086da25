/*
 * Plays the hover sound, then hands the row's index to the menu's handler, if one is installed.
 */
#include "game/core/QL_UIMenuContent.h"

#include "game/core/QL_Button.h"

void QL_UIMenuContent::EventHoverMouse() {
    QL_PlayButtonHoverSound();
    if (menuCursorHandler) menuCursorHandler(arrayIdx);
}
