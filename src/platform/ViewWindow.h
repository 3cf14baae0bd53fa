#pragma once
// The native window that a Zeph3DSpace draws in: a QWindow with its own OpenGL 2.1 compatibility
// context, and OSG's graphics context over it. It takes no input: the keyboard and mouse stay with
// the widgets around it.

#include <functional>

#include <QOpenGLContext>
#include <QWindow>
#include <osg/ref_ptr>

namespace osg {
class GraphicsContext;
}

class ViewWindow : public QWindow {
  public:
    // `exposed` runs when the window system shows (or uncovers) the window: it must redraw it.
    explicit ViewWindow(std::function<void()> exposed);
    ~ViewWindow() override;

    osg::GraphicsContext& graphicsContext() const;
    // Whether the window can be drawn now (exposed, with its OpenGL context, made on first use). Keeps
    // OSG's size of the context equal to the window's size in device pixels.
    bool readyToDraw();
    int pixelWidth() const;
    int pixelHeight() const;

    bool makeCurrent();
    void doneCurrent();
    void swapBuffers();

  protected:
    void exposeEvent(QExposeEvent* event) override;

  private:
    QOpenGLContext context_;
    bool contextFailed_ = false;  // no OpenGL here: not tried again
    osg::ref_ptr<osg::GraphicsContext> graphicsContext_;
    std::function<void()> exposed_;
};
