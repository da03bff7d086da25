#include "game/core/boot/QL_PlatformManager.h"

#include "game/core/registry/QL_Static.h"

void QL_PlatformManager::Awake() {
    if (!RegisterSingleton()) return;
    InitPLatform();
    QL_Static::drmFreeLoad = false;
    if (QL_Static::currentPlatform == QL_Static::Platform::DEKSTOP) {
        // Desktop builds ship on GOG and load every profile under any account.
        pcPlatform = PCPlatform::GOG;
        QL_Static::drmFreeLoad = true;
    }
}

void QL_PlatformManager::InitPLatform() { QL_Static::currentPlatform = QL_Static::Platform::DEKSTOP; }
