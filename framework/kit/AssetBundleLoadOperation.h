#pragma once

#include "engine/core/Handle.h"

#include <string>

namespace game {

// Something loaded out of a bundle: waits for the bundle and its dependencies, then for the
// engine's load. The asker owns the operation; the bundle manager steps it each frame while it
// lives and its step says so.
class AssetBundleLoadOperation : public engine::Trackable {
public:
    ~AssetBundleLoadOperation() override = default;

    // The step: true keeps the operation in the manager's list.
    virtual bool Update() = 0;
    virtual bool IsDone() = 0;
    virtual float Progress() const = 0;
    // Waitable: keeps waiting while not done.
    bool MoveNext() { return !IsDone(); }

    const std::string& Error() const { return m_DownloadingError; }
    bool HasError() const { return !m_DownloadingError.empty(); }

protected:
    std::string m_DownloadingError;
};

}  // namespace game
