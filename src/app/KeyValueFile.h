#pragma once
// Reading the key-value text format shared by every file of the program: one setting a line, the key,
// "=" and the value. Empty lines and lines whose very first character is "#" are skipped; key and
// value are trimmed of blanks. The two readers split a line differently (see SplitRule).
//
// Writers write "KEY = value" lines, one per setting, in their own order; no comments, no empty lines.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/FolderItem.h"

class KeyValueFile {
  public:
    enum class SplitRule {
        // Value between the first and the second "="; a line without "=" is all key.
        kUpToSecondEquals,
        // Value is everything after the first "="; a line without "=" is all value, under the empty key.
        kRestOfLine,
    };

    // Key look-ups ignore ASCII letter case: the table is keyed by the key in lower case.
    using Table = std::unordered_map<std::string, std::string>;

    static std::string tableKey(std::string_view key);

    // Splits one setting line into its trimmed key and value.
    static std::pair<std::string_view, std::string_view> split(std::string_view line, SplitRule rule);

    // Reads every setting line of the file into `table` (a later line with the same key wins).
    // False, with `table` untouched, when the item does not exist or cannot be opened.
    static bool read(const FolderItem& item, SplitRule rule, Table& table);
};
