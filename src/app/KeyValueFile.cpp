/*
 * Turns key-value text files into a table. read skips empty and comment lines, split cuts each
 * line by the chosen rule, and tableKey lowercases the key, so stored keys and look-ups share one
 * case-insensitive form.
 */
#include "app/KeyValueFile.h"

#include "platform/Text.h"
#include "platform/TextInputStream.h"

std::string KeyValueFile::tableKey(std::string_view key) {
    std::string lower(key);
    for (char& c : lower) {
        // Only ASCII capitals change. Every other byte, including the bytes of multibyte
        // characters, is kept as it is.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::pair<std::string_view, std::string_view> KeyValueFile::split(std::string_view line, SplitRule rule) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        if (rule == SplitRule::kUpToSecondEquals) {
            return {platform::trimBlanks(line), {}};
        }
        return {{}, platform::trimBlanks(line)};
    }
    const std::string_view key = line.substr(0, equals);
    std::string_view value = line.substr(equals + 1);
    if (rule == SplitRule::kUpToSecondEquals) {
        // With "A = 1 = 2" the value is " 1 ", trimmed to "1". With no second "=", find returns
        // npos and substr keeps the whole rest of the line.
        value = value.substr(0, value.find('='));
    }
    return {platform::trimBlanks(key), platform::trimBlanks(value)};
}

bool KeyValueFile::read(const FolderItem& item, SplitRule rule, Table& table) {
    if (!item.exists()) {
        return false;
    }
    auto stream = TextInputStream::open(item);
    if (!stream) {
        return false;
    }
    std::string line;
    while (stream->readLine(line)) {
        // Only a "#" in the very first column marks a comment. An indented "#" line is split like
        // any other line.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto [key, value] = split(line, rule);
        table[tableKey(key)] = std::string(value);
    }
    return true;
}
