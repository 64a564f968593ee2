#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>

#include "services/zirk.h"

namespace Zirk {

/// A JSON object of a template's values, keyed by field name. A field that is left out keeps the value it has.
///
/// Every fault is thrown as one line that names the file and the field. It never quotes a value, which may be a secret.
class SettingsFile {
 public:
  /// Lets `readFields` take the fields of the file. One that it does not ask for is a fault.
  static void load(const std::filesystem::path& file, const std::function<void(SettingsFile&)>& readFields);

  void read(const std::string& field, bool& value);
  void read(const std::string& field, int& value);
  void read(const std::string& field, std::string& value);
  void read(const std::string& field, Color& value);
  /// By one of `names`, or by its place among them.
  template <class Enum>
  void read(const std::string& field, Enum& value, std::initializer_list<std::string_view> names) {
    value = static_cast<Enum>(readChoice(field, names).value_or(static_cast<int>(value)));
  }
  /// An object within this one.
  void readGroup(const std::string& field, const std::function<void(SettingsFile&)>& readFields);

 private:
  using Json = nlohmann::json;

  SettingsFile(std::string prefix, Json fields) : prefix_(std::move(prefix)), unread_(std::move(fields)) {}

  void readAll(const std::function<void(SettingsFile&)>& readFields);
  std::optional<int> readChoice(const std::string& field, std::span<const std::string_view> names);
  std::optional<Json> take(const std::string& field, const std::function<bool(const Json&)>& isRight,
                           const std::string& expected);

  std::string prefix_;  // what a fault says before the field's name
  Json unread_;
};

}  // namespace Zirk
