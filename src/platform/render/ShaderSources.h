// The GLSL bodies of the world's shaders: the lit scene with its procedural surface patterns,
// the sun's shadow depth, and the sky gradient. ShaderProgram puts the version header on them.
#pragma once

struct ShaderSources {
    static const char* const SceneVertex;
    static const char* const SceneFragment;
    static const char* const ShadowVertex;
    static const char* const ShadowFragment;
    static const char* const SkyVertex;
    static const char* const SkyFragment;

    static constexpr int MaxPointLights = 8;
};
