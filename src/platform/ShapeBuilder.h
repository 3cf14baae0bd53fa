#pragma once
// Builds the scene nodes that an Object3D shows as its shapes: from 3D model files (read by osgDB;
// OBJ keeps its Y-up axes), from pictures, and empty ones.
// Model surfaces are prepared the same way for every format: the ambient light lights a surface in its
// diffuse colour (a file's own ambient colour is often 0 or a dark grey), and a surface without vertex
// colours carries its material's diffuse colour, which is what it shows when drawn unlit.

#include <filesystem>
#include <vector>

#include <osg/ref_ptr>

class QImage;

namespace osg {
class Node;
}

class ShapeBuilder {
  public:
    // The shape in a 3D model file; null when the file is missing, unreadable or holds no geometry,
    // and when reading it crashes or does not end: it is read in a child process, which hands the
    // loaded model back in OSG's own binary format.
    static osg::ref_ptr<osg::Node> fromFile(const std::filesystem::path& file);
    // The shapes of several files, in their order, the same as fromFile's; the files are read in
    // parallel child processes, so that the whole takes about the time of the longest read.
    static std::vector<osg::ref_ptr<osg::Node>> fromFiles(const std::vector<std::filesystem::path>& files);
    // The same shape read in this process, trusting the reader with the program: only for files
    // known to be sound (the tests compare it with fromFile's).
    static osg::ref_ptr<osg::Node> fromFileInThisProcess(const std::filesystem::path& file);
    // A flat square of the image, `size` world units per pixel, centred on the origin in the X-Y plane,
    // facing +Z with the image's top towards +Y. Blended: the image's alpha is its transparency and
    // the square is drawn after opaque geometry. A size that is not a positive number gives an empty
    // shape.
    static osg::ref_ptr<osg::Node> fromPicture(const QImage& image, double size, bool blended);
    static osg::ref_ptr<osg::Node> empty();
};
