#pragma once
#include "game/core/registry/QL_GenericSingelton.h"
#include "game/core/boot/QL_PCPlatform.h"

// Sets the running platform and the desktop store flavour at creation.
class QL_PlatformManager : public QL_GenericSingelton<QL_PlatformManager> {
public:
    PCPlatform pcPlatform = PCPlatform::Steam;

    void Awake() override;
    void InitPLatform();
};
