#pragma once
// Renders a Scene3D to an image without any window or display server: Mesa's surfaceless EGL
// platform, an OpenGL 2.1 compatibility context and a framebuffer object. The same scene state as a
// Zeph3DSpace (objects, camera, lights, fog, sky), rendered through the same view machinery; used by
// the render tests and the benchmarks.

#include <memory>

class QImage;
class Scene3D;

class OffscreenRenderer {
  public:
    // Images of width x height pixels (at least 1 x 1). The scene must outlive the renderer.
    OffscreenRenderer(Scene3D& scene, int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False when no EGL context could be made; render() then gives a null image.
    bool valid() const;
    // Renders the scene once, now; the image's first row is its top.
    QImage render();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
