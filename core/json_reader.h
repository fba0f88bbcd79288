#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue_ref.h"
#include "core/field_table.h"
#include "engine/core/field_value.h"
#include "engine/core/json_reader.h"

namespace gigsmith::json {

// The model's records read with the engine's reader (engine/core/json_reader.h).
using engine::json::ReadBoolLenient;
using engine::json::ReadDouble;
using engine::json::Reader;
using engine::json::ReadFloat;
using engine::json::ReadInt;
using engine::json::ReadPicture;
using engine::json::ReadText;

template <class T>
void ReadValue(Reader& r, T& out);

template <FieldRecord R>
struct RecordFieldReaders {
  using Fn = void (*)(Reader&, R&);
  struct Entry {
    std::string_view name;
    Fn read;
  };

  template <std::size_t I>
  static void ReadAt(Reader& r, R& record) {
    constexpr auto field = std::get<I>(kFieldsOf<R>);
    ReadValue(r, record.*(field.member));
  }
  template <std::size_t... I>
  static constexpr std::array<Entry, sizeof...(I)> Make(std::index_sequence<I...>) {
    return {Entry{std::get<I>(kFieldsOf<R>).name, &ReadAt<I>}...};
  }
  static constexpr auto kTable = Make(std::make_index_sequence<kFieldCount<R>>{});
};

// Keys in any order; unknown keys skipped; a missing key keeps what `record` held; a value
// of another shape is skipped.
template <FieldRecord R>
void ReadRecord(Reader& r, R& record) {
  if (!r.BeginObject()) {
    r.SkipValue();
    return;
  }
  const auto& table = RecordFieldReaders<R>::kTable;
  std::size_t next = 0;  // files written in declared order find each key at once
  std::string_view key;
  while (r.NextKey(key)) {
    std::size_t found = table.size();
    if (next < table.size() && table[next].name == key) {
      found = next;
    } else {
      for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == key) {
          found = i;
          break;
        }
    }
    if (found == table.size()) {
      r.SkipValue();
      continue;
    }
    table[found].read(r, record);
    next = found + 1;
  }
}

template <class V>
struct IsVectorField : std::false_type {};
template <class V>
struct IsVectorField<std::vector<V>> : std::true_type {};
template <class V>
struct IsRefField : std::false_type {};
template <class V>
struct IsRefField<CatalogueRef<V>> : std::true_type {};

template <class T>
void ReadValue(Reader& r, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!ReadBoolLenient(r, out)) r.SkipValue();
  } else if constexpr (std::is_same_v<T, int>) {
    if (!ReadInt(r, out)) r.SkipValue();
  } else if constexpr (std::is_same_v<T, float>) {
    if (!ReadFloat(r, out)) r.SkipValue();
  } else if constexpr (std::is_same_v<T, double>) {
    if (!ReadDouble(r, out)) r.SkipValue();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!ReadText(r, out)) r.SkipValue();
  } else if constexpr (std::is_same_v<T, engine::SpriteRef>) {
    if (!ReadPicture(r, out)) r.SkipValue();
  } else if constexpr (IsVectorField<T>::value) {
    // An array is replaced as a whole; an element of another shape becomes a new element.
    if (!r.BeginArray()) {
      r.SkipValue();
      return;
    }
    out.clear();
    while (r.NextElement()) {
      out.emplace_back();
      ReadValue(r, out.back());
    }
  } else if constexpr (IsRefField<T>::value) {
    // A copy read from a file is a record of its own, no longer the catalogue's entry.
    using Entry = std::remove_cvref_t<decltype(*out)>;
    if (r.PeekKind() == Reader::Kind::Null) {
      r.SkipValue();
      out = T{};
      return;
    }
    if (r.PeekKind() != Reader::Kind::Object) {
      r.SkipValue();
      return;
    }
    auto entry = std::make_shared<Entry>();
    ReadRecord(r, *entry);
    out = T{std::move(entry)};
  } else {
    static_assert(FieldRecord<T>, "a model field must be a scalar, a record, a list or a catalogue reference");
    ReadRecord(r, out);
  }
}

// Reads a record from text that must be one JSON object. On success `out` is a new record
// with what the text gave over the defaults; otherwise `out` is left as it was.
template <FieldRecord R>
bool FromJson(std::string_view text, R& out) {
  Reader r(text);
  if (r.PeekKind() != Reader::Kind::Object) return false;
  R fresh{};
  ReadRecord(r, fresh);
  if (r.failed() || !r.AtEnd()) return false;
  out = std::move(fresh);
  return true;
}

// Reads any value of the model's types (a list, a scalar) from JSON text, leniently.
template <class T>
bool ValueFromJson(std::string_view text, T& out) {
  Reader r(text);
  T fresh = out;
  ReadValue(r, fresh);
  if (r.failed() || !r.AtEnd()) return false;
  out = std::move(fresh);
  return true;
}

}  // namespace gigsmith::json
