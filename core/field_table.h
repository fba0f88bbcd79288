#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>

namespace gigsmith {

// One field of a model record: its save-file key and the member it names.
template <class R, class M>
struct FieldRef {
  using Record = R;
  using Member = M;
  std::string_view name;
  M R::*member;
};

template <class R, class M>
constexpr FieldRef<R, M> Field(std::string_view name, M R::*member) {
  return {name, member};
}

// A record of the model or of the catalogue declares its fields once, in file order:
//
//   static constexpr auto Fields() {
//     return std::tuple{Field("is_paused", &GameModel::is_paused), Field("game_state", &GameModel::game_state)};
//   }
//
// That one table drives the JSON writer, the lenient reader and the scripts' path access.
template <class T>
concept FieldRecord = requires {
  T::Fields();
};

template <FieldRecord R>
inline constexpr auto kFieldsOf = R::Fields();

template <FieldRecord R>
inline constexpr std::size_t kFieldCount = std::tuple_size_v<decltype(R::Fields())>;

// Calls f(field) for each field of R, in declared order.
template <FieldRecord R, class F>
constexpr void ForEachField(F&& f) {
  std::apply([&](const auto&... field) { (f(field), ...); }, kFieldsOf<R>);
}

// Calls f(member) for the field of `record` named `name`; false when R has no such field.
template <FieldRecord R, class F>
bool VisitFieldByName(R& record, std::string_view name, F&& f) {
  bool found = false;
  ForEachField<std::remove_const_t<R>>([&](const auto& field) {
    if (!found && field.name == name) {
      found = true;
      f(record.*(field.member));
    }
  });
  return found;
}

}  // namespace gigsmith
