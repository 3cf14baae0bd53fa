/*
 * Connects OSG rendering to a QWindow. The constructor builds an OSG graphics context whose
 * make-current, release and swap calls are forwarded to the window's QOpenGLContext. That Qt
 * context is created lazily in readyToDraw, the first time the window is exposed, and a failed
 * creation is remembered so that it is never retried. readyToDraw must succeed before OSG can make
 * the context current, because makeCurrent refuses an invalid context. The destructor detaches the
 * OSG context first, so that calls reaching it after the window is gone do nothing.
 */
#include "platform/ViewWindow.h"

#include <algorithm>
#include <cmath>

#include <osgViewer/GraphicsWindow>

namespace {

// OSG's graphics context, drawing through the Qt window's context. A plain GraphicsWindowEmbedded
// would leave the window black: making current and swapping must go through Qt.
class QtGraphicsWindow : public osgViewer::GraphicsWindowEmbedded {
  public:
    QtGraphicsWindow(osg::GraphicsContext::Traits* traits, ViewWindow& window)
        : osgViewer::GraphicsWindowEmbedded(traits), window_(&window) {}

    void detach() { window_ = nullptr; }

    // Fails while detached, and before readyToDraw has created the Qt context.
    bool makeCurrentImplementation() override { return window_ != nullptr && window_->makeCurrent(); }
    bool releaseContextImplementation() override {
        if (window_ != nullptr) {
            window_->doneCurrent();
        }
        // Releasing reports success even when detached.
        return true;
    }
    void swapBuffersImplementation() override {
        if (window_ != nullptr) {
            window_->swapBuffers();
        }
    }

  private:
    ViewWindow* window_;
};

QSurfaceFormat viewFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    // Never wait for the screen's refresh: the frame clock paces the renders.
    format.setSwapInterval(0);
    return format;
}

}  // namespace

ViewWindow::ViewWindow(std::function<void()> exposed) : exposed_(std::move(exposed)) {
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(viewFormat());
    setFlag(Qt::WindowTransparentForInput);
    osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
    // A 1x1 placeholder: readyToDraw resizes the context to the window's device-pixel size before
    // it draws.
    traits->width = 1;
    traits->height = 1;
    graphicsContext_ = new QtGraphicsWindow(traits.get(), *this);
}

ViewWindow::~ViewWindow() {
    static_cast<QtGraphicsWindow*>(graphicsContext_.get())->detach();
    if (context_.isValid()) {
        context_.doneCurrent();
    }
}

osg::GraphicsContext& ViewWindow::graphicsContext() const {
    return *graphicsContext_;
}

int ViewWindow::pixelWidth() const {
    // The logical size is scaled by the device pixel ratio and rounded (800 at ratio 1.25 gives
    // 1000), and it is never below 1.
    return std::max(1, static_cast<int>(std::lround(width() * devicePixelRatio())));
}
int ViewWindow::pixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(height() * devicePixelRatio())));
}

bool ViewWindow::readyToDraw() {
    if (!isExposed()) {
        return false;
    }
    if (!context_.isValid()) {
        if (contextFailed_) {
            return false;
        }
        // The context takes the format set on the window in the constructor.
        context_.setFormat(format());
        contextFailed_ = !context_.create();
        if (contextFailed_) {
            return false;
        }
    }
    const osg::GraphicsContext::Traits* traits = graphicsContext_->getTraits();
    // OSG's resized also updates the traits, so this resize happens only when the window's pixel
    // size has changed since the last draw.
    if (traits->width != pixelWidth() || traits->height != pixelHeight()) {
        graphicsContext_->resized(0, 0, pixelWidth(), pixelHeight());
    }
    return true;
}

bool ViewWindow::makeCurrent() {
    return context_.isValid() && context_.makeCurrent(this);
}

void ViewWindow::doneCurrent() {
    context_.doneCurrent();
}

void ViewWindow::swapBuffers() {
    if (isExposed()) {
        context_.swapBuffers(this);
    }
}

void ViewWindow::exposeEvent(QExposeEvent*) {
    // Expose events also arrive when the window becomes hidden; the callback runs only when it is
    // exposed.
    if (isExposed() && exposed_) {
        exposed_();
    }
}
