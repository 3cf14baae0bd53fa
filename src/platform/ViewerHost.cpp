#include "platform/ViewerHost.h"

#include <osgViewer/CompositeViewer>

ViewerHost& ViewerHost::instance() {
    // One for the process: every view, whatever window it sits in, is one of its views. Never
    // destroyed: at exit, after Qt is gone, no context may be made current any more.
    static ViewerHost* const host = new ViewerHost;
    return *host;
}

ViewerHost::ViewerHost() : viewer_(new osgViewer::CompositeViewer) {
    viewer_->setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
    // No manipulators and no window events: the views are posed by their scenes.
    viewer_->setKeyEventSetsDone(0);
    viewer_->setQuitEventSetsDone(false);
}

void ViewerHost::add(osgViewer::View& view) {
    viewer_->addView(&view);
}

void ViewerHost::remove(osgViewer::View& view) {
    osg::ref_ptr<osgViewer::View> keep(&view);
    viewer_->removeView(&view);
    if (osg::GraphicsContext* context = view.getCamera()->getGraphicsContext()) {
        // Deletes the context's GL objects while it is current; when it cannot be made current they
        // are only forgotten.
        context->close(true);
    }
}

bool ViewerHost::render(osgViewer::View& view) {
    osg::GraphicsContext* context = view.getCamera()->getGraphicsContext();
    if (context == nullptr) {
        return false;
    }
    viewer_->advance();
    viewer_->updateTraversal();
    if (!context->makeCurrent()) {
        return false;
    }
    // Culls and draws the cameras of this context, then swaps.
    context->runOperations();
    context->swapBuffers();
    context->releaseContext();
    return true;
}
