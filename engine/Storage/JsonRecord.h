#pragma once
// How a saved record declares its fields: once, in declaration order, which is the order of the
// keys in its JSON text.
//
//     class UnlockedItem {
//     public:
//         ...
//     private:
//         std::string _itemStringId;
//         bool _needToShowPopup = false;
//         VELMORINE_RECORD(UnlockedItem, _itemStringId, _needToShowPopup)
//     };
//
// The key of each field is the member's own name. Where the key must differ, write the list by
// hand: `static constexpr auto JsonFields() { return std::make_tuple(Engine::JsonField("id", &T::_id)); }`.
// The macro adds no access specifier, so it may stand in a private section; it befriends
// RecordAccess so that the JSON utility can reach the list there. Records read from saved data
// are default-constructed first (list items, shared records), so they need a default
// constructor, which may be private as well.
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Engine {

template <typename Owner, typename Member>
struct RecordField {
    std::string_view key;
    Member Owner::*member;
};

template <typename Owner, typename Member>
constexpr RecordField<Owner, Member> JsonField(std::string_view key, Member Owner::*member) {
    return {key, member};
}

/// The JSON utility's way in to records whose field list or constructor is private.
struct RecordAccess {
    template <typename T>
    static constexpr auto Fields() -> decltype(T::JsonFields()) {
        return T::JsonFields();
    }
    template <typename T>
    static T Make() {
        return T();
    }
    template <typename T>
    static std::shared_ptr<T> MakeShared() {
        return std::shared_ptr<T>(new T());
    }
};

template <typename T>
concept JsonRecord = requires { RecordAccess::Fields<T>(); };

} // namespace Engine

#define VELMORINE_DETAIL_EXPAND(x) x
#define VELMORINE_DETAIL_FE_1(M, T, x) M(T, x)
#define VELMORINE_DETAIL_FE_2(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_1(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_3(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_2(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_4(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_3(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_5(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_4(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_6(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_5(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_7(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_6(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_8(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_7(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_9(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_8(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_10(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_9(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_11(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_10(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_12(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_11(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_13(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_12(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_14(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_13(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_15(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_14(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_16(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_15(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_17(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_16(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_18(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_17(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_19(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_18(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_20(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_19(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_21(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_20(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_22(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_21(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_23(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_22(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_24(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_23(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_25(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_24(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_26(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_25(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_27(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_26(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_28(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_27(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_29(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_28(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_30(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_29(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_31(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_30(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_FE_32(M, T, x, ...) M(T, x), VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_FE_31(M, T, __VA_ARGS__))
#define VELMORINE_DETAIL_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, NAME, ...) NAME
#define VELMORINE_DETAIL_FOR_EACH(M, T, ...) \
    VELMORINE_DETAIL_EXPAND(VELMORINE_DETAIL_PICK(__VA_ARGS__, VELMORINE_DETAIL_FE_32, VELMORINE_DETAIL_FE_31, VELMORINE_DETAIL_FE_30, VELMORINE_DETAIL_FE_29, VELMORINE_DETAIL_FE_28, VELMORINE_DETAIL_FE_27, VELMORINE_DETAIL_FE_26, VELMORINE_DETAIL_FE_25, VELMORINE_DETAIL_FE_24, VELMORINE_DETAIL_FE_23, VELMORINE_DETAIL_FE_22, VELMORINE_DETAIL_FE_21, VELMORINE_DETAIL_FE_20, VELMORINE_DETAIL_FE_19, VELMORINE_DETAIL_FE_18, VELMORINE_DETAIL_FE_17, VELMORINE_DETAIL_FE_16, VELMORINE_DETAIL_FE_15, VELMORINE_DETAIL_FE_14, VELMORINE_DETAIL_FE_13, VELMORINE_DETAIL_FE_12, VELMORINE_DETAIL_FE_11, VELMORINE_DETAIL_FE_10, VELMORINE_DETAIL_FE_9, VELMORINE_DETAIL_FE_8, VELMORINE_DETAIL_FE_7, VELMORINE_DETAIL_FE_6, VELMORINE_DETAIL_FE_5, VELMORINE_DETAIL_FE_4, VELMORINE_DETAIL_FE_3, VELMORINE_DETAIL_FE_2, VELMORINE_DETAIL_FE_1)(M, T, __VA_ARGS__))

#define VELMORINE_DETAIL_RECORD_FIELD(Type, member) ::Engine::JsonField(#member, &Type::member)

/// Declares the saved fields of `Type` (up to 32), in order; see the top of this file.
#define VELMORINE_RECORD(Type, ...)                                                                             \
    friend struct ::Engine::RecordAccess;                                                                        \
    static constexpr auto JsonFields() {                                                                        \
        return std::make_tuple(VELMORINE_DETAIL_FOR_EACH(VELMORINE_DETAIL_RECORD_FIELD, Type, __VA_ARGS__));    \
    }
