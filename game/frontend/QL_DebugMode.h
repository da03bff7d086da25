#pragma once
// The developer panel. Normal play never reaches its actions: the boot removes it.
#include "game/core/registry/QL_GenericSingelton.h"

class QL_DebugMode : public QL_GenericSingelton<QL_DebugMode> {
public:
    void DestroyDebugMode();
};
