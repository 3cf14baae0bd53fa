#pragma once
// The part key loop: reads the parts of a folder's configuration file, numbered from 1 without gaps,
// each with its states numbered from 1 without gaps:
//   <prefix><p>_STATE_<s>_FILE_NAME   the state's 3D model file, a name inside the folder
//   <prefix><p>_STATE_<s>_DURATION    the state's duration in seconds (guarded: a missing one warns)
// The first undefined file name ends its list silently. The tables take 256 parts of 256 states: keys
// beyond them are not read.

#include <string>

#include "world/GuardedKeyReader.h"
#include "world/PartTables.h"

class PartKeyLoop {
  public:
    static void read(const GuardedKeyReader& reader, const std::string& prefix, const PartTables& tables);
};
