/*
 * Writes the input as a save file in a temporary folder and reads it back through the real store.
 * The folder is emptied before and after each run, so one input's file can't affect the next.
 */
#include "engine/storage/AppPaths.h"
#include "framework/app/settings/AesEncrypt.h"
#include "fuzz/FuzzTargets.h"
#include "game/data/profile/PlayerDataVO.h"
#include "game/data/save/PersistentDataProxy.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fuzz {

int SaveRead(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    // The process id keeps parallel fuzzing processes out of each other's files; the path is
    // worked out once per process.
    static const fs::path folder =
        fs::temp_directory_path() / ("fuzz-save-" + std::to_string(::getpid()));
    if (size == 0) return 0;
    ForgetLog();
    std::error_code ec;
    // The error_code overloads report failure without throwing, so leftovers or a missing folder
    // don't stop the run.
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    // Set before the store is created, so that it looks in this folder.
    game::PersistentDataProxy::SetPersistentDataPath(folder.string());
    game::AesEncrypt::Bytes bytes(data + 1, data + size);
    if (data[0] % 2 == 0) bytes = game::AesEncrypt(std::string(Key)).Encrypt(bytes).value();
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // store opens the file.
    std::ofstream(folder / "player.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    game::PersistentDataProxy store(Key, true);
    if (store.ExistFile("player")) (void)store.ReadFile<game::PlayerDataVO>("player");
    fs::remove_all(folder, ec);
    ForgetLog();
    return 0;
}

}  // namespace fuzz
