#include "game/frontend/QL_ExpoBuildManager.h"

void QL_ExpoBuildManager::Awake() {
    if (!RegisterSingleton()) return;
    if (!editorFlag) engine::DestroyImmediate(gameObject());
}
