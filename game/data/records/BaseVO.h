#pragma once

#include <string>

namespace game {

// Base of the value records kept by proxies; the key names the record in its proxy's map.
class BaseVO {
public:
    virtual ~BaseVO() = default;
    virtual std::string Key() const = 0;

    bool operator==(const BaseVO&) const = default;

protected:
    BaseVO() = default;
    BaseVO(const BaseVO&) = default;
    BaseVO& operator=(const BaseVO&) = default;
};

}  // namespace game
