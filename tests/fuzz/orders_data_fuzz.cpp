// The "brewEvents" records (the story's drink orders) of a data file on hostile text (see
// DataKindFuzz.h).
#include "tests/fuzz/DataKindFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return nc::fuzz::MergeAsKind("brewEvents", data, size);
}
