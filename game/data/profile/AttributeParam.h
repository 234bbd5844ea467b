#pragma once

namespace game {

// A numeric attribute in three parts: (basic + plus) x (1 + multiplier).
struct AttributeParam {
    float basicValue = 0;
    float valuePlus = 0;
    float valueMul = 0;

    AttributeParam() = default;
    AttributeParam(float basic) : basicValue(basic) {}

    float Value() const { return (basicValue + valuePlus) * (1 + valueMul); }

    bool operator==(const AttributeParam&) const = default;
};

}  // namespace game
