// libFuzzer's entry for one target, chosen by the build (GAME_FUZZ_TARGET).
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::GAME_FUZZ_TARGET(data, size);
}

#ifdef GAME_FUZZ_BUNDLE_MUTATOR
#include <cstdlib>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Most steps change one entry of a zip and zip it again, so the loaders behind the archive's
// checks see real assets changed; every fourth step, or when the input is no zip, the bytes
// themselves change, so the zip checks are fuzzed too. GAME_FUZZ_PLAIN_MUTATION=1 changes the
// bytes only, to compare coverage.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    static const bool plain = std::getenv("GAME_FUZZ_PLAIN_MUTATION") != nullptr;
    if (!plain && seed % 4 != 0) {
        std::optional<std::vector<uint8_t>> rezipped =
            fuzz::RezipWithOneEntryChanged(data, size, seed / 4, [](std::vector<uint8_t>& bytes) {
                const size_t used = bytes.size();
                bytes.resize(used * 2 + 64);
                bytes.resize(LLVMFuzzerMutate(bytes.data(), used, bytes.size()));
            });
        if (rezipped && rezipped->size() <= maxSize) {
            std::memcpy(data, rezipped->data(), rezipped->size());
            return rezipped->size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
#endif
