/*
 * Reads a JSON object field by field and refuses whatever does not fit. load() parses the text and
 * hands a SettingsFile to the caller's function, whose reads go through take(), which removes each
 * field as it is asked for. Whatever remains when that function returns is thrown as a fault, and
 * readGroup() repeats the same steps for a nested object.
 */
#include "services/settings_file.h"

#include "engine/platform/small_file.h"

namespace Zirk {

void SettingsFile::load(const std::filesystem::path& file, const std::function<void(SettingsFile&)>& readFields) {
  const std::string prefix = file.string() + ": ";
  // A pipe, a device or a folder in its place, or a file of over 1 MiB, is not read at all.
  const engine::SmallFile read = engine::readSmallFile(file);
  if (read.outcome != engine::SmallFile::Outcome::read) throw std::runtime_error(prefix + "the file cannot be read");

  // The parser's own messages quote the text, so only the place of a fault is taken from it.
  std::string place;
  // Returning true keeps the parsed value. The last key seen is noted, so {"a": 1, "b": } is
  // reported as at or after "b".
  const auto notePlace = [&place](int /*depth*/, Json::parse_event_t event, const Json& parsed) {
    if (event == Json::parse_event_t::key) place = " at or after the field " + parsed.dump();
    return true;
  };
  Json fields = Json::parse(read.text, notePlace, /*allow_exceptions=*/false);
  // Without exceptions a failed parse yields a discarded value, which is no object either, so one
  // test covers both cases.
  if (!fields.is_object()) throw std::runtime_error(prefix + "not a well-formed JSON object" + place);
  SettingsFile(prefix, std::move(fields)).readAll(readFields);
}

void SettingsFile::readAll(const std::function<void(SettingsFile&)>& readFields) {
  readFields(*this);
  if (!unread_.empty()) throw std::runtime_error(prefix_ + Json(unread_.begin().key()).dump() + " is not a field");
}

void SettingsFile::read(const std::string& field, bool& value) {
  if (const auto json = take(field, &Json::is_boolean, "true or false")) json->get_to(value);
}

void SettingsFile::read(const std::string& field, int& value) {
  const auto isCount = [](const Json& json) {
    // Both -1 and 2.0 are refused, as neither is parsed as unsigned. The comparison is made in 64
    // bits, before narrowing could turn 4294967297 into 1.
    return json.is_number_unsigned() && json.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  };
  if (const auto json = take(field, isCount, "a whole number from 0 up")) json->get_to(value);
}

void SettingsFile::read(const std::string& field, std::string& value) {
  if (const auto json = take(field, &Json::is_string, "a string")) json->get_to(value);
}

void SettingsFile::read(const std::string& field, Color& value) {
  const auto isColor = [](const Json& json) {
    return json.is_array() && std::ssize(json) == Color::length() &&
           std::all_of(json.begin(), json.end(), std::mem_fn(&Json::is_number));
  };
  if (const auto json = take(field, isColor, "four numbers: red, green, blue and alpha")) {
    for (int i = 0; i < Color::length(); ++i) json->at(i).get_to(value[i]);
  }
}

void SettingsFile::readGroup(const std::string& field, const std::function<void(SettingsFile&)>& readFields) {
  if (auto json = take(field, &Json::is_object, "an object")) {
    // The longer prefix lets a fault end in "m_admobAds.m_bannerLow must be a string". The nested
    // object does its own check for leftover fields.
    SettingsFile(prefix_ + field + ".", std::move(*json)).readAll(readFields);
  }
}

std::optional<int> SettingsFile::readChoice(const std::string& field, std::span<const std::string_view> names) {
  std::string expected = "one of";
  for (const std::string_view name : names) expected.append(" ").append(name);
  // names.size() stands for no match. Among Children, Teen and Adult, both "Teen" and 1 give 1,
  // while 3 or an unknown name is refused.
  const auto placeOf = [names](const Json& json) -> size_t {
    if (json.is_string()) return std::ranges::find(names, json.get<std::string>()) - names.begin();
    return json.is_number_unsigned() ? json.get<size_t>() : names.size();
  };
  const auto json = take(
      field, [&](const Json& given) { return placeOf(given) < names.size(); }, expected);
  return json ? std::optional(static_cast<int>(placeOf(*json))) : std::nullopt;
}

std::optional<SettingsFile::Json> SettingsFile::take(const std::string& field,
                                                     const std::function<bool(const Json&)>& isRight,
                                                     const std::string& expected) {
  if (!unread_.contains(field)) return std::nullopt;
  std::optional<Json> json(std::in_place, std::move(unread_[field]));
  // Once erased, a field counts as left out if it is asked for again. A JSON null is not left out:
  // it goes to isRight like any other value.
  unread_.erase(field);
  if (!isRight(*json)) throw std::runtime_error(prefix_ + field + " must be " + expected);
  return json;
}

}  // namespace Zirk
