#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue_ref.h"
#include "core/field_table.h"
#include "engine/core/field_value.h"
#include "engine/core/json_writer.h"

namespace gigsmith::json {

// The compact JSON form of the records: one object per record, keys in declared order, each
// once; the scalars as the engine's writer gives them (engine/core/json_writer.h).
using engine::json::WriteBool;
using engine::json::WriteInt;
using engine::json::WriteReal;
using engine::json::WriteString;

template <class T>
void Write(std::string& out, const T& value);

// Each key with what precedes it ("{" before the first, "," before the others), made once
// per record type, so writing a key is one append.
template <FieldRecord R>
const std::array<std::string, kFieldCount<R>>& KeyPrefixes() {
  static const auto prefixes = [] {
    std::array<std::string, kFieldCount<R>> made;
    std::size_t i = 0;
    ForEachField<R>([&](const auto& field) {
      std::string& prefix = made[i];
      prefix = i == 0 ? "{\"" : ",\"";
      prefix += field.name;
      prefix += "\":";
      ++i;
    });
    return made;
  }();
  return prefixes;
}

template <FieldRecord R, std::size_t... I>
void WriteFields(std::string& out, const R& record, std::index_sequence<I...>) {
  const auto& prefixes = KeyPrefixes<R>();
  ((out += prefixes[I], Write(out, record.*(std::get<I>(kFieldsOf<R>).member))), ...);
}

template <FieldRecord R>
void WriteRecord(std::string& out, const R& record) {
  if constexpr (kFieldCount<R> == 0) {
    out += "{}";
  } else {
    WriteFields(out, record, std::make_index_sequence<kFieldCount<R>>{});
    out += '}';
  }
}

template <class V>
struct IsVector : std::false_type {};
template <class V>
struct IsVector<std::vector<V>> : std::true_type {};
template <class V>
struct IsCatalogueRef : std::false_type {};
template <class V>
struct IsCatalogueRef<CatalogueRef<V>> : std::true_type {};

template <class T>
void Write(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    WriteBool(out, value);
  } else if constexpr (std::is_same_v<T, int>) {
    WriteInt(out, value);
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    WriteReal(out, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    WriteString(out, value);
  } else if constexpr (std::is_same_v<T, engine::SpriteRef>) {
    WriteString(out, value.path);
  } else if constexpr (IsVector<T>::value) {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ',';
      Write(out, value[i]);
    }
    out += ']';
  } else if constexpr (IsCatalogueRef<T>::value) {
    // An absent record is written as a record holding its defaults.
    using Entry = std::remove_cvref_t<decltype(*value)>;
    if (value) {
      WriteRecord(out, *value);
    } else {
      WriteRecord(out, Entry{});
    }
  } else {
    static_assert(FieldRecord<T>, "a model field must be a scalar, a record, a list or a catalogue reference");
    WriteRecord(out, value);
  }
}

// The whole record as compact JSON text.
template <FieldRecord R>
std::string ToJson(const R& record, std::size_t reserve = 256) {
  std::string out;
  out.reserve(reserve);
  WriteRecord(out, record);
  return out;
}

}  // namespace gigsmith::json
