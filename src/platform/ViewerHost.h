#pragma once
// The one osgViewer::CompositeViewer that drives every 3D view of the process (the windows' views and
// the offscreen renderers), so that their frames share one frame count and one update pass. A view
// renders when it is told to, alone: rendering one view does not redraw the others.

#include <osg/ref_ptr>

namespace osgViewer {
class CompositeViewer;
class View;
}  // namespace osgViewer

class ViewerHost {
  public:
    static ViewerHost& instance();

    void add(osgViewer::View& view);
    // Takes the view out and releases what its context holds (the context is made current for that
    // when it can be).
    void remove(osgViewer::View& view);
    // Renders the view's camera once, now; false when its context could not be made current.
    bool render(osgViewer::View& view);

  private:
    ViewerHost();

    osg::ref_ptr<osgViewer::CompositeViewer> viewer_;
};
