/*
 * Fills the part tables from numbered configuration keys, turning the 1-based key numbers into the
 * tables' 0-based indices.
 */
#include "world/PartKeyLoop.h"

void PartKeyLoop::read(const GuardedKeyReader& reader, const std::string& prefix, const PartTables& tables) {
    auto stateKey = [&prefix](int32_t part, int32_t state, const char* suffix) {
        return prefix + std::to_string(part) + "_STATE_" + std::to_string(state) + suffix;
    };
    int32_t p = 1;
    // A part exists only when its state 1 file name is defined: with parts 1, 2 and 4 defined, the
    // loop stops at 3 and numberOfParts becomes 2.
    while (p <= kMaxParts && reader.isDefined(stateKey(p, 1, "_FILE_NAME"))) {
        int32_t s = 1;
        while (s <= kMaxStates && reader.isDefined(stateKey(p, s, "_FILE_NAME"))) {
            tables.stateFileName(p - 1, s - 1) = reader.getString(stateKey(p, s, "_FILE_NAME"));
            reader.readDouble(stateKey(p, s, "_DURATION"), tables.stateDuration(p - 1, s - 1));
            ++s;
        }
        tables.numberOfStates[static_cast<std::size_t>(p - 1)] = s - 1;
        ++p;
    }
    tables.numberOfParts = p - 1;
}
