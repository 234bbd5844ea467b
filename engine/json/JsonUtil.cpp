/*
 * Parses JSON text into a value and offers small helpers over the result. Parse runs the library's
 * SAX parser against BoundedBuilder, which keeps a stack of open containers and writes each value
 * straight into its final place in the root. A callback that returns false stops the parse, and
 * its reason reaches the caller through the builder's error text. The integer parsers accept only
 * whole strings, and IntKeyedRows uses them to read row ids.
 */
#include "engine/json/JsonUtil.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <charconv>
#include <unordered_map>

namespace engine {

namespace {

// Builds the value from the parser's events. Against the library's own builder it refuses
// nesting past MaxDepth, and it appends object keys without scanning the ones before: the
// ordered object type looks every key up linearly, which made a big table quadratic.
class BoundedBuilder {
public:
    using ObjectContainer = Json::object_t::Container;

    explicit BoundedBuilder(Json& root) : root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(Json::number_integer_t v) { return Put(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(v); }
    bool string(Json::string_t& v) { return Put(std::move(v)); }
    bool binary(Json::binary_t& v) { return Put(Json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Leaves element pointing at the slot that the next value, or the next container, is written
    // to. For {"a":1,"b":2,"a":3} the second "a" reuses slot 0, giving a=3 and then b=2.
    bool key(Json::string_t& name) {
        Level& level = levels.back();
        ObjectContainer& members = *level.value->get_ptr<Json::object_t*>();
        // Duplicate keys: the last value wins in the first key's place, as the library does.
        if (std::optional<size_t> at = Find(level, members, name)) {
            element = &members[*at].second;
            return true;
        }
        // The index is built once, when a key arrives and 16 members already exist: those get
        // positions 0 to 15 and the new key gets 16. From then on every new key must be added
        // here, since Find trusts a non-empty index alone.
        if (!level.index.empty() || members.size() >= IndexFrom) {
            if (level.index.empty())
                for (size_t i = 0; i < members.size(); ++i)
                    level.index.emplace(members[i].first, i);
            level.index.emplace(name, members.size());
        }
        // Appending to the underlying vector skips the object type's own key lookup, so Find must
        // have ruled out a duplicate first. The name is moved from here, which is why the index
        // copies it earlier.
        members.emplace_back(std::move(name), nullptr);
        element = &members.back().second;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) {
        if (error.empty()) error = fmt::format("syntax error at byte {}", position);
        return false;
    }

    std::string error;

private:
    // Below this many keys a scan is cheaper than a hash index.
    static constexpr size_t IndexFrom = 16;

    // One container that is still open. Members are only appended or overwritten, never erased, so
    // the indexed positions stay right.
    struct Level {
        Json* value;
        std::unordered_map<std::string, size_t> index;  // key -> member position, once large
    };

    static std::optional<size_t> Find(const Level& level, const ObjectContainer& members,
                                      const std::string& name) {
        if (!level.index.empty()) {
            auto it = level.index.find(name);
            if (it == level.index.end()) return std::nullopt;
            return it->second;
        }
        for (size_t i = 0; i < members.size(); ++i)
            if (members[i].first == name) return i;
        return std::nullopt;
    }

    // Stores a value where the innermost open container expects it and returns its address. With
    // no container open, the value is the root itself.
    Json* Place(Json&& v) {
        if (levels.empty()) {
            root = std::move(v);
            return &root;
        }
        Json* parent = levels.back().value;
        if (parent->is_array()) {
            parent->get_ptr<Json::array_t*>()->push_back(std::move(v));
            // This address stays good while the child is open, because the parent array cannot
            // grow until the child has closed.
            return &parent->back();
        }
        *element = std::move(v);
        return element;
    }

    bool Put(Json&& v) {
        Place(std::move(v));
        return true;
    }

    bool Open(Json&& container) {
        // The root container counts as level one, so 256 may be open at once and the 257th is
        // refused.
        if (levels.size() >= static_cast<size_t>(JsonUtil::MaxDepth)) {
            error = fmt::format("nested deeper than {} levels", JsonUtil::MaxDepth);
            return false;
        }
        // Place runs before the push, so the container is attached to its parent and not to
        // itself.
        levels.push_back({Place(std::move(container)), {}});
        return true;
    }

    bool Close() {
        // The parent's element still points at the closed child, but an object's next value is
        // always preceded by key(), which resets it.
        levels.pop_back();
        return true;
    }

    Json& root;
    std::vector<Level> levels;
    Json* element = nullptr;  // the member the next value of the innermost object goes to
};

}  // namespace

std::optional<Json> JsonUtil::Parse(std::string_view text, std::string& error) {
    Json root;
    BoundedBuilder builder(root);
    // The final true makes the parse strict: anything but whitespace after the value is an error.
    const bool ok = Json::sax_parse(text.begin(), text.end(), &builder,
                                    nlohmann::detail::input_format_t::json, true);
    if (!ok) {
        error = builder.error.empty() ? std::string("not valid JSON") : builder.error;
        return std::nullopt;
    }
    error.clear();
    return root;
}

std::optional<Json> JsonUtil::Parse(std::string_view text, std::string_view what) {
    std::string error;
    std::optional<Json> json = Parse(text, error);
    // An empty name keeps the failure out of the log; the caller still gets null.
    if (!json && !what.empty())
        Log::Error("JsonUtil::Parse: {} is not valid JSON: {}", what, error);
    return json;
}

std::string JsonUtil::Excerpt(const Json& value, size_t maxLength) {
    // Parsed values are bounded in depth, so the dump cannot run away; bytes that are not
    // UTF-8 are shown replaced instead of throwing.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > maxLength) {
        // The dots come on top of the limit, which counts bytes: at 48, a 60-byte dump ends up 51
        // bytes long.
        text.resize(maxLength);
        text += "...";
    }
    return text;
}

bool JsonUtil::ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    // from_chars takes no leading space or plus sign. For "12x" it stores 12 and stops at the x,
    // so the result is false although out has changed; on overflow out is left alone.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool JsonUtil::ParseInt64(std::string_view text, long long& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::vector<std::pair<int, const Json*>> JsonUtil::IntKeyedRows(const Json& table,
                                                                std::string_view tableName) {
    std::vector<std::pair<int, const Json*>> rows;
    if (!table.is_object()) return rows;
    rows.reserve(table.size());
    for (auto it = table.begin(); it != table.end(); ++it) {
        int id = 0;
        // Ids are not checked for duplicates: "7" and "07" give two rows with id 7.
        if (!ParseInt(it.key(), id)) {
            Log::Warning("JsonUtil::IntKeyedRows: {} has a row key that is not an id: {}",
                         tableName, Excerpt(it.key()));
            continue;
        }
        // The rows point into the table, so it must outlive them and not be modified meanwhile.
        rows.emplace_back(id, &it.value());
    }
    return rows;
}

}  // namespace engine
