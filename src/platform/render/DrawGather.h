// Sorts a frame's enabled mesh renderers into what the camera draws and what throws the sun's
// shadow: a renderer outside the view is skipped (and counted), a caster outside the sun's box
// casts nothing, and merged parts of a static batch are left to their batch.
#pragma once

class DrawList;
class Frustum;

class DrawGather {
public:
    // Fills world (and casters, when sunView is given) afresh and finishes both; returns how
    // many renderers the view culled.
    static int Collect(const Frustum& view, const Frustum* sunView, DrawList& world, DrawList& casters);
};
