#pragma once
// The reading rule of the settings objects: a key's value from the shared settings dictionary when
// the key is defined there, else the default.

#include <cstdint>
#include <string>

namespace SettingsReader {

double number(const std::string& key, double defaultValue);
int32_t integer(const std::string& key, int32_t defaultValue);

}  // namespace SettingsReader
