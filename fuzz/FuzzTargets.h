#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Readers of outside input, each as one function over raw bytes. libFuzzer drives them in a
// clang build (GAME_FUZZ=ON); the corpus replay test runs every kept input through them in
// every build. A target returns 0 and must never crash, hang or leak, whatever the bytes.
namespace fuzz {

// A save file: the store's read, decrypt, parse and record mapping. The first byte chooses
// the form: even, the rest is the save's JSON text and is encrypted first (so the parse is
// reached); odd, the rest is the file's bytes as they are.
int SaveRead(const uint8_t* data, size_t size);
// The sealed bundle index "AssetBundleInfo.json", in the same two forms.
int BundleIndex(const uint8_t* data, size_t size);
// A table text, read as a one-level and as a two-level table.
int TableRead(const uint8_t* data, size_t size);
// A bundle file: opened, then every asset and scene in it loaded.
int BundleLoad(const uint8_t* data, size_t size);
// Structure-aware mutation of bundles: random bytes rarely make a zip that passes its checks,
// so the asset loaders behind it would barely be reached. The entries of the zip in `data`, the
// one `seed` picks changed by `mutate`, zipped again; none when `data` is not a zip.
std::optional<std::vector<uint8_t>> RezipWithOneEntryChanged(
    const uint8_t* data, size_t size, unsigned seed,
    const std::function<void(std::vector<uint8_t>&)>& mutate);
// A message of the Android side: the first byte picks the method, the rest is its text.
int AndroidMessage(const uint8_t* data, size_t size);
// The store's price message.
int PriceMessage(const uint8_t* data, size_t size);
// The simulated Android side's answers file (--platform-sim).
int SimAnswers(const uint8_t* data, size_t size);
// A visit file or the answer table of the runner's visits folder: the first byte chooses, even
// a visit, odd the table; the rest is the text.
int VisitRead(const uint8_t* data, size_t size);

struct Target {
    const char* name;  // also the corpus folder, fuzz/corpus/<name>
    int (*run)(const uint8_t* data, size_t size);
};
const std::vector<Target>& Targets();

// The key the targets seal their inputs with.
inline constexpr const char* Key = "0123456789abcdef";
// Quiets the log and drops what it captured, so a long run does not grow.
void ForgetLog();

}  // namespace fuzz
