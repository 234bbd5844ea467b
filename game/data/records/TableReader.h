#pragma once

#include "engine/core/Log.h"
#include "engine/json/JsonUtil.h"
#include "game/data/records/DataTable.h"
#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

#include <glm/vec2.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

// Reads table rows and saved objects into plain records and writes records back as JSON.
// Row keys match field names without regard to letter case; keys a record lacks are ignored;
// fields a row lacks keep their initial values; enumerations come as numbers or enumerator
// names; map fields are objects keyed by integers. A value of the wrong kind is an error that
// names the field, so a broken table is reported, never half read. A number that does not fit
// its field (1e300 for a float, 2^40 for an int) reads as the field's default with a warning
// naming the field: no undefined conversion, and the rest of the record is kept.
class TableReader {
public:
    template <Record T>
    static bool ReadRecord(const engine::Json& row, T& record, std::string& error) {
        if (!row.is_object()) {
            error = std::string("row is ") + row.type_name() + ", not an object";
            return false;
        }
        bool ok = true;
        RecordFields<T>::Each(record, [&](std::string_view name, auto& field) {
            if (!ok) return;
            const engine::Json* value = FindKey(row, name);
            if (!value || value->is_null()) return;
            std::string note;
            if (!ReadValue(*value, field, note)) {
                error = std::string(name) + ": " + note;
                ok = false;
            } else if (!note.empty()) {
                engine::Log::Warning("TableReader: {}: {}", name, note);
            }
        });
        return ok;
    }

    // Keys in declaration order, enumerations as their integers, maps as objects.
    template <Record T>
    static engine::Json WriteRecord(const T& record) {
        engine::Json out = engine::Json::object();
        RecordFields<T>::Each(record, [&](std::string_view name, const auto& field) {
            out[std::string(name)] = WriteValue(field);
        });
        return out;
    }

    // A one-level table text: {"id": row, ...}.
    template <Record T>
    static bool ParseTable(std::string_view text, DataTable<T>& out, std::string& error) {
        auto json = ParseObject(text, error);
        if (!json) return false;
        for (auto it = json->begin(); it != json->end(); ++it) {
            int id = 0;
            if (!engine::JsonUtil::ParseInt(it.key(), id)) {
                error = "row key '" + it.key() + "' is not an integer id";
                return false;
            }
            T row{};
            if (!ReadRecord(it.value(), row, error)) {
                error = "row " + it.key() + ": " + error;
                return false;
            }
            out.Add(id, std::move(row));
        }
        return true;
    }

    // A two-level table text: {"outer": {"inner": row, ...}, ...}.
    template <Record T>
    static bool ParseGroupedTable(std::string_view text, GroupedTable<T>& out, std::string& error) {
        auto json = ParseObject(text, error);
        if (!json) return false;
        for (auto it = json->begin(); it != json->end(); ++it) {
            int outer = 0;
            if (!engine::JsonUtil::ParseInt(it.key(), outer)) {
                error = "group key '" + it.key() + "' is not an integer id";
                return false;
            }
            if (!it.value().is_object()) {
                error = "group " + it.key() + " is not an object of rows";
                return false;
            }
            auto& group = out.AddGroup(outer);
            for (auto rowIt = it.value().begin(); rowIt != it.value().end(); ++rowIt) {
                int inner = 0;
                if (!engine::JsonUtil::ParseInt(rowIt.key(), inner)) {
                    error = "group " + it.key() + ": row key '" + rowIt.key() +
                            "' is not an integer id";
                    return false;
                }
                T row{};
                if (!ReadRecord(rowIt.value(), row, error)) {
                    error = "group " + it.key() + " row " + rowIt.key() + ": " + error;
                    return false;
                }
                group.rows.emplace_back(inner, std::move(row));
            }
        }
        return true;
    }

    // Case-insensitive key lookup (ASCII letters).
    static const engine::Json* FindKey(const engine::Json& object, std::string_view name);
    static bool SameName(std::string_view a, std::string_view b);

    // False with the reason in `error` for a value of the wrong kind. True with a note in
    // `error` for a number out of the field's range: `out` then keeps its default.
    template <typename V>
    static bool ReadValue(const engine::Json& j, V& out, std::string& error) {
        if constexpr (std::is_same_v<V, bool>) {
            return ReadBool(j, out, error);
        } else if constexpr (std::is_enum_v<V>) {
            long long v = 0;
            if (j.is_string()) {
                if constexpr (NamedEnum<V>) {
                    for (const EnumName& n : EnumNames<V>::names)
                        if (SameName(n.name, j.get_ref<const std::string&>())) {
                            out = static_cast<V>(n.value);
                            return true;
                        }
                }
            }
            bool inRange = true;
            if (!ReadInteger(j, v, error, inRange)) return false;
            using Underlying = std::underlying_type_t<V>;
            if (!inRange || !FitsInteger<Underlying>(v)) return OutOfRange(j, error);
            out = static_cast<V>(static_cast<Underlying>(v));
            return true;
        } else if constexpr (std::is_integral_v<V>) {
            long long v = 0;
            bool inRange = true;
            if (!ReadInteger(j, v, error, inRange)) return false;
            if (!inRange || !FitsInteger<V>(v)) return OutOfRange(j, error);
            out = static_cast<V>(v);
            return true;
        } else if constexpr (std::is_floating_point_v<V>) {
            double v = 0;
            if (!ReadNumber(j, v, error)) return false;
            if (!std::isfinite(v) ||
                std::fabs(v) > static_cast<double>(std::numeric_limits<V>::max()))
                return OutOfRange(j, error);
            out = static_cast<V>(v);
            return true;
        } else if constexpr (std::is_same_v<V, std::string>) {
            return ReadString(j, out, error);
        } else if constexpr (std::is_same_v<V, glm::vec2>) {
            return ReadVector2(j, out, error);
        } else if constexpr (Record<V>) {
            return ReadRecord(j, out, error);
        } else if constexpr (IsIntMap<V>::value) {
            if (!j.is_object()) {
                error = std::string("expected an object keyed by integers, got ") + j.type_name();
                return false;
            }
            out.Clear();
            for (auto it = j.begin(); it != j.end(); ++it) {
                int key = 0;
                if (!engine::JsonUtil::ParseInt(it.key(), key)) {
                    error = "map key '" + it.key() + "' is not an integer";
                    return false;
                }
                typename IsIntMap<V>::Value value{};
                std::string note;
                if (!it.value().is_null() && !ReadValue(it.value(), value, note)) {
                    error = "[" + it.key() + "] " + note;
                    return false;
                }
                if (!note.empty()) error += "[" + it.key() + "] " + note + " ";
                out.Set(key, std::move(value));
            }
            return true;
        } else if constexpr (IsVector<V>::value) {
            if (!j.is_array()) {
                error = std::string("expected an array, got ") + j.type_name();
                return false;
            }
            out.clear();
            for (size_t i = 0; i < j.size(); ++i) {
                typename V::value_type value{};
                std::string note;
                if (!j[i].is_null() && !ReadValue(j[i], value, note)) {
                    error = "[" + std::to_string(i) + "] " + note;
                    return false;
                }
                if (!note.empty()) error += "[" + std::to_string(i) + "] " + note + " ";
                out.push_back(std::move(value));
            }
            return true;
        } else {
            static_assert(sizeof(V) == 0, "TableReader cannot read this field type");
        }
    }

    template <typename V>
    static engine::Json WriteValue(const V& v) {
        if constexpr (std::is_enum_v<V>) {
            return static_cast<long long>(v);
        } else if constexpr (std::is_same_v<V, float>) {
            return ShortestFloat(v);
        } else if constexpr (std::is_same_v<V, bool> || std::is_arithmetic_v<V> ||
                             std::is_same_v<V, std::string>) {
            return v;
        } else if constexpr (std::is_same_v<V, glm::vec2>) {
            return engine::Json{{"x", v.x}, {"y", v.y}};
        } else if constexpr (Record<V>) {
            return WriteRecord(v);
        } else if constexpr (IsIntMap<V>::value) {
            engine::Json out = engine::Json::object();
            for (const auto& [key, value] : v) out[std::to_string(key)] = WriteValue(value);
            return out;
        } else if constexpr (IsVector<V>::value) {
            engine::Json out = engine::Json::array();
            for (const auto& value : v) out.push_back(WriteValue(value));
            return out;
        } else {
            static_assert(sizeof(V) == 0, "TableReader cannot write this field type");
        }
    }

private:
    template <typename V>
    struct IsIntMap : std::false_type {};
    template <typename V>
    struct IsIntMap<IntMap<V>> : std::true_type {
        using Value = V;
    };
    template <typename V>
    struct IsVector : std::false_type {};
    template <typename V>
    struct IsVector<std::vector<V>> : std::true_type {};

    static std::optional<engine::Json> ParseObject(std::string_view text, std::string& error);
    // A float written as its shortest text (0.3, not 0.30000001192092896); reads back the same.
    static double ShortestFloat(float v);
    static bool ReadBool(const engine::Json& j, bool& out, std::string& error);
    // `inRange` false: a number, but beyond what a 64-bit integer holds.
    static bool ReadInteger(const engine::Json& j, long long& out, std::string& error,
                            bool& inRange);
    template <typename I>
    static bool FitsInteger(long long v) {
        if constexpr (std::is_same_v<I, bool>) {
            return v == 0 || v == 1;
        } else if constexpr (std::is_signed_v<I>) {
            return v >= static_cast<long long>(std::numeric_limits<I>::min()) &&
                   v <= static_cast<long long>(std::numeric_limits<I>::max());
        } else {
            return v >= 0 && static_cast<unsigned long long>(v) <=
                                 static_cast<unsigned long long>(std::numeric_limits<I>::max());
        }
    }
    // Always true: the note for a number that does not fit, which keeps the default.
    static bool OutOfRange(const engine::Json& j, std::string& error);
    static bool ReadNumber(const engine::Json& j, double& out, std::string& error);
    static bool ReadString(const engine::Json& j, std::string& out, std::string& error);
    // [x, y] or {"x": x, "y": y}.
    static bool ReadVector2(const engine::Json& j, glm::vec2& out, std::string& error);
};

}  // namespace game
