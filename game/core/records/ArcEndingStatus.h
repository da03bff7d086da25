#pragma once
// How a story arc ended. The profile's records own the enumeration; content includes it here.
#include "game/persistence/QL_ProfileRecords.h"
