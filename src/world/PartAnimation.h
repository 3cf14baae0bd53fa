#pragma once
// The timed part animation: every frame each part's elapsed time grows by the frame time; when it
// reaches the duration of the part's current state, the part moves to its next state (wrapping to the
// first), its object shows that state's shape, and the elapsed time starts again from 0 (the time
// beyond the duration is dropped). Allocates nothing.

#include "platform/Group3D.h"
#include "world/PartTables.h"

class PartAnimation {
  public:
    static void apply(const PartTables& tables, const Group3D& group, double frameTime);
    // Every part back to its first state with no elapsed time; the shapes shown stay until the next
    // state change.
    static void rewind(const PartTables& tables);
};
