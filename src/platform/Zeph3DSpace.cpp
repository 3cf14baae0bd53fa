/*
 * Gives an OpenSceneGraph view a Qt widget to draw in. Impl pairs the view's Scene3D with a
 * ViewWindow, which is embedded in the widget through a window container. The view's camera draws
 * into that window's graphics context. Every view is registered with the shared ViewerHost on
 * construction and removed on destruction. The property accessors only read or store fields of
 * Scene3D. Update turns those fields into camera settings through Scene3D::prepare and then asks
 * the host to render this one view.
 */
#include "platform/Zeph3DSpace.h"

#include <osg/Camera>
#include <osgViewer/View>

#include <QVBoxLayout>

#include "platform/EventGuard.h"
#include "platform/Scene3D.h"
#include "platform/ViewWindow.h"
#include "platform/ViewerHost.h"

struct Zeph3DSpace::Impl {
    Scene3D scene;
    ViewWindow* window = nullptr;  // owned by its container widget, a child of the view
    osg::ref_ptr<osgViewer::View> view;
};

// The ViewWindow callback runs Update inside EventGuard::run, as the other event handlers do, so a
// failure while drawing stays within that event.
Zeph3DSpace::Zeph3DSpace(QWidget* parent) : QWidget(parent), impl_(std::make_unique<Impl>()) {
    // Shown or uncovered: draw the scene as it stands, also while no frame clock runs.
    impl_->window = new ViewWindow([this] { EventGuard::run([this] { Update(); }); });
    // The container lets the native window sit in the widget's layout. NoFocus keeps keyboard
    // focus off the 3D area.
    QWidget* container = QWidget::createWindowContainer(impl_->window, this);
    container->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    // Zero margins make the container, and so the rendered area, fill the whole widget.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);

    impl_->view = new osgViewer::View;
    // NO_LIGHT attaches no headlight of the view's own; the scene's ambient and flood lights are
    // the only lighting.
    impl_->view->setLightingMode(osg::View::NO_LIGHT);
    osg::Camera* camera = impl_->view->getCamera();
    camera->setGraphicsContext(&impl_->window->graphicsContext());
    // Keeps the near and far planes the projection is given, rather than letting OpenSceneGraph
    // fit them to the scene's bounds, so Hither and Yon are what bound the drawing.
    camera->setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);
    impl_->view->setSceneData(impl_->scene.root());
    // From here on the shared host drives this view together with every other registered view.
    ViewerHost::instance().add(*impl_->view);
}

Zeph3DSpace::~Zeph3DSpace() {
    // While the window and its context still exist: the context's GL objects go with it.
    ViewerHost::instance().remove(*impl_->view);
}

Group3D& Zeph3DSpace::Objects() {
    return impl_->scene.Objects();
}
Element3D& Zeph3DSpace::Camera() {
    return impl_->scene.Camera();
}

// Each setter stores its value in Scene3D as given and draws nothing; the value takes effect at
// the next Update, when prepare reads it.
int Zeph3DSpace::FieldOfView() const {
    return impl_->scene.fieldOfView;
}
void Zeph3DSpace::setFieldOfView(int degrees) {
    impl_->scene.fieldOfView = degrees;
}
int Zeph3DSpace::Hither() const {
    return impl_->scene.hither;
}
void Zeph3DSpace::setHither(int distance) {
    impl_->scene.hither = distance;
}
int Zeph3DSpace::Yon() const {
    return impl_->scene.yon;
}
void Zeph3DSpace::setYon(int distance) {
    impl_->scene.yon = distance;
}

int Zeph3DSpace::AmbientLight() const {
    return impl_->scene.ambientLight;
}
void Zeph3DSpace::setAmbientLight(int level) {
    impl_->scene.ambientLight = level;
}
Color Zeph3DSpace::AmbientColor() const {
    return impl_->scene.ambientColor;
}
void Zeph3DSpace::setAmbientColor(const Color& color) {
    impl_->scene.ambientColor = color;
}
int Zeph3DSpace::FloodLight() const {
    return impl_->scene.floodLight;
}
void Zeph3DSpace::setFloodLight(int level) {
    impl_->scene.floodLight = level;
}
Color Zeph3DSpace::FloodColor() const {
    return impl_->scene.floodColor;
}
void Zeph3DSpace::setFloodColor(const Color& color) {
    impl_->scene.floodColor = color;
}
// Returns a reference so a caller can assign the direction in place, as the settings previews do.
Vector3D& Zeph3DSpace::FloodDirection() {
    return impl_->scene.floodDirection;
}
void Zeph3DSpace::setFloodDirection(const Vector3D& direction) {
    impl_->scene.floodDirection = direction;
}
Color Zeph3DSpace::SkyColor() const {
    return impl_->scene.skyColor;
}
void Zeph3DSpace::setSkyColor(const Color& color) {
    impl_->scene.skyColor = color;
}
bool Zeph3DSpace::FogVisible() const {
    return impl_->scene.fogVisible;
}
void Zeph3DSpace::setFogVisible(bool visible) {
    impl_->scene.fogVisible = visible;
}
int Zeph3DSpace::FogStart() const {
    return impl_->scene.fogStart;
}
void Zeph3DSpace::setFogStart(int distance) {
    impl_->scene.fogStart = distance;
}

// Skips silently while the window cannot draw. The viewport is set from the current pixel size on
// every call, so a resize takes effect at the next Update. prepare runs before render so that the
// frame uses the size and settings as they stand now.
void Zeph3DSpace::Update() {
    ViewWindow& window = *impl_->window;
    if (!window.readyToDraw()) {
        return;
    }
    osg::Camera& camera = *impl_->view->getCamera();
    camera.setViewport(0, 0, window.pixelWidth(), window.pixelHeight());
    impl_->scene.prepare(camera, window.pixelWidth(), window.pixelHeight());
    ViewerHost::instance().render(*impl_->view);
}

Scene3D& Zeph3DSpace::scene() {
    return impl_->scene;
}
