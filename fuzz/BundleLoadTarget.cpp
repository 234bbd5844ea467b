/*
 * Opens bytes as an asset bundle and loads everything in it, and also supplies the zip rewriting
 * used to mutate such bundles. RezipWithOneEntryChanged unpacks the archive with Unzip, lets the
 * caller change one entry's bytes and packs the result with Zip, so that names and checksums fit
 * together again. All of it stays in memory. In libzip a source passes to the archive only when
 * the call taking it succeeds, which is why the failure paths free it themselves.
 */
#include "engine/assets/AssetBundle.h"
#include "fuzz/FuzzTargets.h"

#include <zip.h>

#include <memory>

namespace fuzz {

int BundleLoad(const uint8_t* data, size_t size) {
    ForgetLog();
    std::string error;
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(
        engine::AssetBundle::Bytes(data, data + size), "fuzz", error);
    // Bytes that don't open as a bundle give null; that is a normal outcome here, and the run just
    // ends.
    if (bundle) {
        for (const std::string& name : bundle->GetAllAssetNames())
            (void)bundle->LoadAsset(name, "Object");
        for (const std::string& scene : bundle->GetAllScenePaths())
            (void)bundle->LoadScene(scene, error);
        bundle->Unload(true);
    }
    ForgetLog();
    return 0;
}

namespace {

struct Entry {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Every entry of the zip in memory; none when it does not open.
std::optional<std::vector<Entry>> Unzip(const uint8_t* data, size_t size) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 means libzip doesn't own the buffer, so data must stay valid until the archive is
    // closed.
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (source) zip_source_free(source);
        return std::nullopt;
    }
    std::vector<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // At most 4096 entries are read, which bounds the work for one input.
    for (zip_int64_t i = 0; i < count && i < 4096; ++i) {
        zip_stat_t stat;
        // The size comes from the archive and is used for an allocation below, so it has to be
        // present and no more than 1 MiB (1,048,576 bytes). Entries skipped here are also absent
        // from the rebuilt zip.
        if (zip_stat_index(archive, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
            stat.size > (1u << 20))
            continue;
        zip_file_t* file = zip_fopen_index(archive, i, 0);
        if (!file) continue;
        Entry entry{stat.name ? stat.name : "", std::vector<uint8_t>(stat.size)};
        const zip_int64_t read = zip_fread(file, entry.bytes.data(), stat.size);
        zip_fclose(file);
        // A short or failed read (-1) drops the entry instead of keeping a partly filled buffer.
        if (read != static_cast<zip_int64_t>(stat.size)) continue;
        entries.push_back(std::move(entry));
    }
    zip_close(archive);
    return entries;
}

std::optional<std::vector<uint8_t>> Zip(const std::vector<Entry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    // An empty source that grows as the archive is written into it.
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = out ? zip_open_from_source(out, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (out) zip_source_free(out);
        return std::nullopt;
    }
    // zip_close gives up the archive's reference to the source. This extra one keeps the written
    // bytes readable afterwards, and the zip_source_free at the end releases it.
    zip_source_keep(out);
    for (const Entry& e : entries) {
        // The bytes aren't copied: libzip reads them during zip_close, so entries must stay
        // unchanged until then.
        zip_source_t* bytes = zip_source_buffer(archive, e.bytes.data(), e.bytes.size(), 0);
        // ZIP_FL_OVERWRITE lets a later entry replace an earlier one of the same name. An entry
        // that can't be added is left out and the rest go on.
        if (!bytes || zip_file_add(archive, e.name.c_str(), bytes, ZIP_FL_OVERWRITE) < 0) {
            if (bytes) zip_source_free(bytes);
        }
    }
    std::optional<std::vector<uint8_t>> result;
    if (zip_close(archive) == 0 && zip_source_open(out) == 0) {
        // Seeks to the end to learn the length, then back to read from the start.
        zip_source_seek(out, 0, SEEK_END);
        const zip_int64_t length = zip_source_tell(out);
        zip_source_seek(out, 0, SEEK_SET);
        if (length >= 0) {
            std::vector<uint8_t> bytes(static_cast<size_t>(length));
            if (zip_source_read(out, bytes.data(), bytes.size()) == length)
                result = std::move(bytes);
        }
        zip_source_close(out);
    } else {
        zip_discard(archive);
    }
    zip_source_free(out);
    return result;
}

}  // namespace

std::optional<std::vector<uint8_t>> RezipWithOneEntryChanged(
    const uint8_t* data, size_t size, unsigned seed,
    const std::function<void(std::vector<uint8_t>&)>& mutate) {
    std::optional<std::vector<Entry>> entries = Unzip(data, size);
    // Also guards the modulo below against a zero divisor.
    if (!entries || entries->empty()) return std::nullopt;
    // Seed 7 with 3 entries picks index 1. The callback edits the vector in place and may resize
    // it.
    mutate((*entries)[seed % entries->size()].bytes);
    return Zip(*entries);
}

}  // namespace fuzz
