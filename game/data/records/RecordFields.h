#pragma once

#include <string_view>
#include <utility>

// Field lists of the plain records that are read from tables and written to saves. A record
// names its fields once, in declaration order, and the table reader and the save writer walk
// that list:
//
//     GAME_RECORD(game::ItemConfigData, ItemType, DropId, EffectParams)
//     GAME_RECORD_DERIVED(game::ChapterData, game::LevelData, Check_level)  // base fields first
//     GAME_ENUM_NAMES(game::ItemType, GOLD, STRENGTH, WEAPON)
//
// Use them at global scope after the record's namespace closes, with the full type name.

namespace game {

// Specialised by GAME_RECORD: Each(record, fn) calls fn(name, field) for every field in order.
template <typename T>
struct RecordFields;

template <typename T>
concept Record = requires {
    RecordFields<T>::IsRecord;
};

struct EnumName {
    std::string_view name;
    int value;
};

// Specialised by GAME_ENUM_NAMES; enums without names are read from numbers only.
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = requires {
    EnumNames<E>::names;
};

}  // namespace game

#define GAME_RECORD_PARENS ()
#define GAME_RECORD_EXPAND(...) \
    GAME_RECORD_EXPAND4(GAME_RECORD_EXPAND4(GAME_RECORD_EXPAND4(GAME_RECORD_EXPAND4(__VA_ARGS__))))
#define GAME_RECORD_EXPAND4(...) \
    GAME_RECORD_EXPAND3(GAME_RECORD_EXPAND3(GAME_RECORD_EXPAND3(GAME_RECORD_EXPAND3(__VA_ARGS__))))
#define GAME_RECORD_EXPAND3(...) \
    GAME_RECORD_EXPAND2(GAME_RECORD_EXPAND2(GAME_RECORD_EXPAND2(GAME_RECORD_EXPAND2(__VA_ARGS__))))
#define GAME_RECORD_EXPAND2(...) \
    GAME_RECORD_EXPAND1(GAME_RECORD_EXPAND1(GAME_RECORD_EXPAND1(GAME_RECORD_EXPAND1(__VA_ARGS__))))
#define GAME_RECORD_EXPAND1(...) __VA_ARGS__

#define GAME_RECORD_FOR_EACH(macro, arg, ...) \
    __VA_OPT__(GAME_RECORD_EXPAND(GAME_RECORD_FOR_EACH_HELPER(macro, arg, __VA_ARGS__)))
#define GAME_RECORD_FOR_EACH_HELPER(macro, arg, a1, ...) \
    macro(arg, a1)                                       \
        __VA_OPT__(GAME_RECORD_FOR_EACH_AGAIN GAME_RECORD_PARENS(macro, arg, __VA_ARGS__))
#define GAME_RECORD_FOR_EACH_AGAIN() GAME_RECORD_FOR_EACH_HELPER

#define GAME_RECORD_FIELD(unused, field) fn(std::string_view(#field), record.field);
#define GAME_RECORD_ENUM_VALUE(Type, name) ::game::EnumName{#name, static_cast<int>(Type::name)},

#define GAME_RECORD(Type, ...)                                           \
    template <>                                                          \
    struct game::RecordFields<Type> {                                    \
        static constexpr bool IsRecord = true;                           \
        template <typename R, typename F>                                \
        static void Each(R& record, F&& fn) {                            \
            GAME_RECORD_FOR_EACH(GAME_RECORD_FIELD, unused, __VA_ARGS__) \
        }                                                                \
    };

#define GAME_RECORD_DERIVED(Type, Base, ...)                             \
    template <>                                                          \
    struct game::RecordFields<Type> {                                    \
        static constexpr bool IsRecord = true;                           \
        template <typename R, typename F>                                \
        static void Each(R& record, F&& fn) {                            \
            ::game::RecordFields<Base>::Each(record, fn);                \
            GAME_RECORD_FOR_EACH(GAME_RECORD_FIELD, unused, __VA_ARGS__) \
        }                                                                \
    };

#define GAME_ENUM_NAMES(Type, ...)                                            \
    template <>                                                               \
    struct game::EnumNames<Type> {                                            \
        static constexpr ::game::EnumName names[] = {                         \
            GAME_RECORD_FOR_EACH(GAME_RECORD_ENUM_VALUE, Type, __VA_ARGS__)}; \
    };
