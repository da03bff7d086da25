/*
 * Chooses which installed link receives an input, comparing the current scene afresh on every
 * call, so the choice follows scene changes and may be null.
 */
#include "game/core/input/QL_SceneInputLink.h"

#include "game/core/registry/QL_Static.h"

bool QL_SceneInputLink::InEndlessScene() { return QL_Static::currentScene == QL_Static::SCENE_ENDLESSMODE; }

bool QL_SceneInputLink::InStoryKeyboardScene() {
    return QL_Static::currentScene == QL_Static::SCENE_INGAME || QL_Static::currentScene == QL_Static::SCENE_INGAME_DEMO;
}

QL_SceneInputLink* QL_SceneInputLink::ForPad() { return InEndlessScene() ? endless : story; }

QL_SceneInputLink* QL_SceneInputLink::ForKeyboard() {
    if (InEndlessScene()) return endless;
    return InStoryKeyboardScene() ? story : nullptr;
}
