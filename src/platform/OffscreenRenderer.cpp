/*
 * Renders a Scene3D into an osg::Image with no window, using one surfaceless EGL display for the
 * whole process, one OpenGL 2.1 context per renderer, and an osgViewer::View whose camera draws
 * into a framebuffer object. The constructor builds the context, window, image and view, then
 * registers the view with ViewerHost. render() syncs the scene and sets the camera through
 * Scene3D::prepare, has ViewerHost draw one frame, then copies the read-back image into a QImage
 * with its rows flipped. The destructor unregisters the view before destroying the context the
 * view draws with.
 */
#include "platform/OffscreenRenderer.h"

#include <algorithm>
#include <cstdint>

#include <osg/Camera>
#include <osg/Image>
#include <osgViewer/GraphicsWindow>
#include <osgViewer/View>

// EGL without its X11 types, whose macros clash with Qt's and OSG's names.
#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <QImage>

#include "platform/Scene3D.h"
#include "platform/ViewerHost.h"

namespace {

// The surfaceless display, initialised once for the process and kept: terminating it would end every
// context made on it.
EGLDisplay surfacelessDisplay() {
    // The lambda runs only on the first call. A failure is kept too, so every later renderer gets
    // EGL_NO_DISPLAY without trying again.
    static const EGLDisplay display = [] {
        EGLDisplay made = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (made == EGL_NO_DISPLAY || eglInitialize(made, nullptr, nullptr) != EGL_TRUE) {
            return EGL_NO_DISPLAY;
        }
        return made;
    }();
    return display;
}

// Gives EGL_NO_CONTEXT when the display failed or the OpenGL API cannot be bound; the constructor
// treats that as an invalid renderer.
EGLContext makeContext(EGLDisplay display) {
    if (display == EGL_NO_DISPLAY || eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        return EGL_NO_CONTEXT;
    }
    // No surface at all: the context needs no config (EGL_KHR_no_config_context).
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 2, EGL_CONTEXT_MINOR_VERSION, 1, EGL_NONE};
    // EGL_NO_CONTEXT as the share context: this context shares no GL objects with other renderers'
    // contexts.
    return eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
}

// OSG's graphics context over an EGL context that draws into framebuffer objects only.
class EglGraphicsWindow : public osgViewer::GraphicsWindowEmbedded {
  public:
    // The window only borrows the context; OffscreenRenderer's destructor is what destroys it.
    EglGraphicsWindow(osg::GraphicsContext::Traits* traits, EGLDisplay display, EGLContext context)
        : osgViewer::GraphicsWindowEmbedded(traits), display_(display), context_(context) {}

    bool makeCurrentImplementation() override {
        return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
    }
    bool releaseContextImplementation() override {
        return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT) == EGL_TRUE;
    }
    // There is nothing to swap: each frame goes into the framebuffer object and is read back into
    // the attached image.
    void swapBuffersImplementation() override {}

  private:
    EGLDisplay display_;
    EGLContext context_;
};

}  // namespace

// width and height are at least 1. view and image stay null when no context could be made, and
// that null view is what valid() and render() test.
struct OffscreenRenderer::Impl {
    Scene3D& scene;
    int width;
    int height;
    EGLContext context = EGL_NO_CONTEXT;
    osg::ref_ptr<osgViewer::View> view;
    osg::ref_ptr<osg::Image> image;
};

// Sizes are clamped before use, so for example 0 x 480 becomes 1 x 480.
OffscreenRenderer::OffscreenRenderer(Scene3D& scene, int width, int height)
    : impl_(new Impl{scene, std::max(width, 1), std::max(height, 1), EGL_NO_CONTEXT, nullptr, nullptr}) {
    const EGLDisplay display = surfacelessDisplay();
    impl_->context = makeContext(display);
    // This early return leaves view null, so valid() is false, render() gives a null image and
    // nothing is registered with ViewerHost.
    if (impl_->context == EGL_NO_CONTEXT) {
        return;
    }
    osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
    traits->width = impl_->width;
    traits->height = impl_->height;
    auto* window = new EglGraphicsWindow(traits.get(), display, impl_->context);

    impl_->image = new osg::Image;
    // Read back as BGRA, the byte order of QImage's 32-bit formats on this little-endian platform.
    impl_->image->allocateImage(impl_->width, impl_->height, 1, GL_BGRA, GL_UNSIGNED_BYTE);
    impl_->image->setInternalTextureFormat(GL_RGBA8);
    impl_->view = new osgViewer::View;
    // NO_LIGHT: the view adds no headlight, so Scene3D's own flood light and ambient level are the
    // only lighting.
    impl_->view->setLightingMode(osg::View::NO_LIGHT);
    osg::Camera* camera = impl_->view->getCamera();
    camera->setGraphicsContext(window);
    camera->setViewport(0, 0, impl_->width, impl_->height);
    // Near and far come from Scene3D's hither and yon, so OSG must not replace them with values
    // computed from the scene's bounds.
    camera->setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);
    camera->setRenderTargetImplementation(osg::Camera::FRAME_BUFFER_OBJECT);
    // With an image attached, each frame's colour buffer is read back into impl_->image in that
    // image's BGRA byte format.
    camera->attach(osg::Camera::COLOR_BUFFER, impl_->image.get());
    camera->attach(osg::Camera::DEPTH_BUFFER, GL_DEPTH_COMPONENT24);
    impl_->view->setSceneData(impl_->scene.root());
    ViewerHost::instance().add(*impl_->view);
}

// The view is removed from ViewerHost first, so no frame can be drawn with the context after it is
// destroyed.
OffscreenRenderer::~OffscreenRenderer() {
    if (impl_->view) {
        ViewerHost::instance().remove(*impl_->view);
        impl_->view = nullptr;
    }
    if (impl_->context != EGL_NO_CONTEXT) {
        eglDestroyContext(surfacelessDisplay(), impl_->context);
    }
}

bool OffscreenRenderer::valid() const {
    return impl_->view.valid();
}

QImage OffscreenRenderer::render() {
    if (!impl_->view) {
        return {};
    }
    impl_->scene.prepare(*impl_->view->getCamera(), impl_->width, impl_->height);
    if (!ViewerHost::instance().render(*impl_->view)) {
        return {};
    }
    // OpenGL's rows run bottom-up; blended shapes may have left alpha below opaque.
    QImage frame(impl_->width, impl_->height, QImage::Format_RGB32);
    for (int y = 0; y < impl_->height; ++y) {
        // Row y of the QImage comes from image row height - 1 - y. For example, with height 4,
        // QImage row 0 reads image row 3.
        const auto* from = reinterpret_cast<const uint32_t*>(impl_->image->data(0, impl_->height - 1 - y));
        auto* to = reinterpret_cast<uint32_t*>(frame.scanLine(y));
        for (int x = 0; x < impl_->width; ++x) {
            // Sets the alpha byte to 0xff, which Format_RGB32 expects in every pixel.
            to[x] = from[x] | 0xff000000u;
        }
    }
    return frame;
}
