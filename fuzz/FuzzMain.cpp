// libFuzzer's entry for one target, chosen by the build (GAME_FUZZ_TARGET).
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::GAME_FUZZ_TARGET(data, size);
}
