#pragma once
// The part tables of a helicopter or scenery folder: for each part (up to 256) its states (up to 256),
// each state a 3D model file name and a duration, and the animation's current state and elapsed time.
// The owners keep the tables as their own fields; PartTables lets the shared loaders and the animation
// work on them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t kMaxParts = 256;
inline constexpr int32_t kMaxStates = 256;

template <class T>
using PartArray = std::array<T, kMaxParts>;

// kMaxParts x kMaxStates entries, made whole with the owner, indexed (part, state) from 0.
template <class T>
class StateTable {
  public:
    StateTable() : cells_(static_cast<std::size_t>(kMaxParts) * kMaxStates) {}

    T& operator()(int32_t part, int32_t state) { return cells_[index(part, state)]; }
    const T& operator()(int32_t part, int32_t state) const { return cells_[index(part, state)]; }

  private:
    static std::size_t index(int32_t part, int32_t state) {
        return static_cast<std::size_t>(part) * kMaxStates + static_cast<std::size_t>(state);
    }

    std::vector<T> cells_;
};

struct PartTables {
    StateTable<std::string>& stateFileName;
    StateTable<double>& stateDuration;
    PartArray<int32_t>& numberOfStates;
    int32_t& numberOfParts;
    PartArray<int32_t>& currentState;
    PartArray<double>& currentStateElapsedTime;
};
