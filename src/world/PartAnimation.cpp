/*
 * Moves each part of the tables through its states by frame time and, when a state changes, asks
 * the part's object in the group to show the shape whose index is that state.
 */
#include "world/PartAnimation.h"

#include "platform/Object3D.h"

void PartAnimation::apply(const PartTables& tables, const Group3D& group, double frameTime) {
    for (int32_t i = 0; i < tables.numberOfParts; ++i) {
        const auto part = static_cast<std::size_t>(i);
        double& elapsed = tables.currentStateElapsedTime[part];
        int32_t& state = tables.currentState[part];
        elapsed += frameTime;
        // Waits while the duration is strictly greater, so a state whose duration is 0 changes
        // every frame; a 0.5 s state at 0.02 s per frame advances after about 25 frames.
        if (tables.stateDuration(i, state) > elapsed) {
            continue;
        }
        const int32_t states = tables.numberOfStates[part];
        // Modulo wraps the last state back to 0; a part with no states stays at 0 instead of
        // dividing by zero.
        state = states > 0 ? (state + 1) % states : 0;
        // A part whose object is missing from the group is skipped, never a failure of the frame.
        if (Object3D* object = dynamic_cast<Object3D*>(group.Item(i).get())) {
            object->setShape(state);
        }
        elapsed = 0.0;
    }
}

void PartAnimation::rewind(const PartTables& tables) {
    for (int32_t i = 0; i < tables.numberOfParts; ++i) {
        tables.currentState[static_cast<std::size_t>(i)] = 0;
        tables.currentStateElapsedTime[static_cast<std::size_t>(i)] = 0.0;
    }
}
