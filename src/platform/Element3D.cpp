/*
 * Keeps an element's pose and draw flags as plain values and copies them into its OpenSceneGraph
 * transform node. sync() composes scale, then rotation, then translation into the node's matrix,
 * and hides the node when the pose can't be drawn. Turns multiply the stored quaternion.
 * ComputeBounds syncs first and then measures the node's children.
 */
#include "platform/Element3D.h"

#include <cmath>

#include <osg/BoundingSphere>
#include <osg/MatrixTransform>

namespace {

bool isFinite(const Vector3D& v) {
    return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z);
}

bool isDegenerate(const Quaternion& q) {
    const double norm = q.W * q.W + q.X * q.X + q.Y * q.Y + q.Z * q.Z;
    // The negated comparison also counts a NaN norm as degenerate.
    return !(norm > 0.0) || !std::isfinite(norm);
}

void setOverride(osg::MatrixTransform& node, osg::StateAttribute::GLMode mode, bool overridden) {
    osg::StateSet* state = node.getOrCreateStateSet();
    if (overridden) {
        // OVERRIDE makes this OFF win over the same mode set below. Removing the mode hands the
        // choice back to the children and the defaults.
        state->setMode(mode, osg::StateAttribute::OFF | osg::StateAttribute::OVERRIDE);
    } else {
        state->removeMode(mode);
    }
}

}  // namespace

Element3D::Element3D() : node_(new osg::MatrixTransform) {
    // This reference keeps the node alive for the element's whole life, whatever scene graphs do
    // with theirs.
    node_->ref();
}

Element3D::~Element3D() {
    node_->unref();
}

void Element3D::Yaw(double angle) {
    turn({0.0, 1.0, 0.0}, angle);
}
void Element3D::Pitch(double angle) {
    turn({1.0, 0.0, 0.0}, angle);
}
void Element3D::Roll(double angle) {
    turn({0.0, 0.0, 1.0}, angle);
}

void Element3D::turn(const Vector3D& axis, double angle) {
    // About the element's own axis: the turn follows the present orientation. The product keeps the
    // quaternion's length as written; only a degenerate one is replaced, so that it can turn at all.
    const Quaternion from = isDegenerate(orientation_) ? Quaternion() : orientation_;
    orientation_ = from.times(Quaternion::fromAxisAngle(axis, angle));
}

void Element3D::setRenderBackFaces(bool on) {
    renderBackFaces_ = on;
    setOverride(*node_, GL_CULL_FACE, on);
}

void Element3D::setNullShader(bool on) {
    nullShader_ = on;
    setOverride(*node_, GL_LIGHTING, on);
}

void Element3D::sync() {
    const bool drawn = isFinite(position_) && std::isfinite(scale_) && scale_ != 0.0;
    // A node mask of 0 keeps traversals, and so drawing, from visiting the node.
    node_->setNodeMask(drawn ? ~0u : 0u);
    if (!drawn) {
        return;
    }
    const Quaternion q = orientation_.unit();
    const osg::Matrixd matrix = osg::Matrixd::scale(scale_, scale_, scale_) *
                                osg::Matrixd::rotate(osg::Quat(q.X, q.Y, q.Z, q.W)) *
                                osg::Matrixd::translate(position_.X, position_.Y, position_.Z);
    // Setting the matrix only when it changed avoids marking the node's bound dirty on every
    // render.
    if (matrix != node_->getMatrix()) {
        node_->setMatrix(matrix);
    }
}

Bounds3D Element3D::ComputeBounds(int) {
    sync();
    osg::BoundingSphere content;
    for (unsigned i = 0; i < node_->getNumChildren(); ++i) {
        content.expandBy(node_->getChild(i)->getBound());
    }
    if (!content.valid() || !std::isfinite(scale_)) {
        return {};
    }
    // Only the scale is applied, so the sphere stays in the element's own unmoved, unturned frame.
    // A negative scale still gives a positive radius: scale -2 with content radius 3 gives 6.
    const osg::Vec3d center = content.center() * scale_;
    return {{center.x(), center.y(), center.z()}, content.radius() * std::abs(scale_)};
}

void Element3D::copyPoseAndFlags(const Element3D& from) {
    position_ = from.position_;
    orientation_ = from.orientation_;
    scale_ = from.scale_;
    setRenderBackFaces(from.renderBackFaces_);
    setNullShader(from.nullShader_);
}
