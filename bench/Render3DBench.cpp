// Frame times of the 3D layer, rendered offscreen on the software renderer (run it with
// LP_NUM_THREADS=2, as the tests do): a scenery-sized scene of about 50,000 triangles with four
// textures and fog at 1280x720, and the simulation view at 640x480 with the settings window's two
// 200x200 previews. Each benchmark reports the median frame as "median_ms".

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>

#include "platform/FolderItem.h"
#include "platform/Object3D.h"
#include "platform/OffscreenRenderer.h"
#include "platform/Picture.h"
#include "platform/Scene3D.h"

namespace {

namespace fs = std::filesystem;

// A folder of model files, removed at the end.
class ModelFolder {
  public:
    ModelFolder() {
        std::string pattern = (fs::temp_directory_path() / "vantorra-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::temp_directory_path();
    }
    ~ModelFolder() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// A textured triangle mesh: positions with texture coordinates, and triangles counter-clockwise
// seen from their front.
struct Mesh {
    std::vector<std::array<double, 5>> vertices;  // x, y, z, u, v
    std::vector<std::array<int, 3>> triangles;

    // A grid of columns x rows quads over the surface (u, v in 0..1), front towards the side from
    // which u runs right and v runs up.
    template <class Surface>
    void grid(int columns, int rows, Surface surface) {
        const int first = static_cast<int>(vertices.size());
        for (int j = 0; j <= rows; ++j) {
            for (int i = 0; i <= columns; ++i) {
                const double u = static_cast<double>(i) / columns, v = static_cast<double>(j) / rows;
                const auto [x, y, z] = surface(u, v);
                vertices.push_back({x, y, z, u * 8, v * 8});
            }
        }
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < columns; ++i) {
                const int a = first + j * (columns + 1) + i, b = a + 1, c = a + columns + 1, d = c + 1;
                triangles.push_back({a, b, d});
                triangles.push_back({a, d, c});
            }
        }
    }
};

// Writes the mesh as an OBJ file with its MTL file and its own texture (a checker in the colour).
void writeMesh(const fs::path& folder, const std::string& name, const Mesh& mesh, const QColor& color) {
    QImage texture(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            texture.setPixelColor(x, y, ((x / 32 + y / 32) % 2) != 0 ? color : color.darker(140));
        }
    }
    texture.save(QString::fromStdString((folder / (name + ".png")).string()));
    std::ofstream(folder / (name + ".mtl"))
        << "newmtl " << name << "\nKa 1 1 1\nKd 1 1 1\nmap_Kd " << name << ".png\n";
    std::ostringstream obj;
    obj << "mtllib " << name << ".mtl\nusemtl " << name << "\n";
    for (const auto& [x, y, z, u, v] : mesh.vertices) {
        obj << "v " << x << ' ' << y << ' ' << z << "\nvt " << u << ' ' << v << '\n';
    }
    for (const auto& triangle : mesh.triangles) {
        obj << 'f';
        for (int index : triangle) {
            obj << ' ' << index + 1 << '/' << index + 1;
        }
        obj << '\n';
    }
    std::ofstream(folder / (name + ".obj")) << obj.str();
}

Ref<Object3D> load(const fs::path& folder, const std::string& name) {
    auto object = makeRef<Object3D>();
    object->AddShapeFromFile(FolderItem(folder / (name + ".obj")));
    return object;
}

constexpr double kTurn = 2 * std::numbers::pi;

// A scenery and a helicopter of about 50,000 triangles with four textures: terrain (12,800), 300
// trees (12,600), a ring of hills (12,800) and a detailed helicopter body (12,482).
struct Models {
    Models() {
        const fs::path& folder = files.path();
        Mesh terrain;
        terrain.grid(80, 80, [](double u, double v) {
            return std::array{(u - 0.5) * 400, 0.3 * std::sin(u * 40) * std::cos(v * 40), (0.5 - v) * 400};
        });
        writeMesh(folder, "terrain", terrain, QColor(90, 140, 60));

        Mesh trees;  // cones of 21 sides on a trunk of 21 sides, between 20 and 150 metres away
        for (int t = 0; t < 300; ++t) {
            const double angle = t * 2.399, distance = 20 + (t * 37 % 130), height = 6 + t % 5;
            const double cx = distance * std::sin(angle), cz = -distance * std::cos(angle);
            trees.grid(21, 1, [&](double u, double v) {
                return std::array{cx + 0.3 * std::cos(-u * kTurn), v * 2, cz + 0.3 * std::sin(-u * kTurn)};
            });
            trees.grid(21, 1, [&](double u, double v) {
                const double r = 2.0 * (1 - v);
                return std::array{cx + r * std::cos(-u * kTurn), 2 + v * height,
                                  cz + r * std::sin(-u * kTurn)};
            });
        }
        writeMesh(folder, "trees", trees, QColor(40, 90, 40));

        Mesh hills;  // the inner slope of a ring around the field
        hills.grid(160, 40, [](double u, double v) {
            const double a = u * kTurn, r = 210 + 40 * v;
            return std::array{r * std::cos(a), 35 * std::sin(v * 1.6) * (0.6 + 0.4 * std::sin(a * 7)),
                              r * std::sin(a)};
        });
        writeMesh(folder, "hills", hills, QColor(120, 110, 100));

        Mesh body;
        body.grid(79, 79, [](double u, double v) {
            const double theta = -u * kTurn, phi = (1 - v) * std::numbers::pi;
            return std::array{0.5 * std::sin(phi) * std::cos(theta), 0.3 * std::cos(phi),
                              1.2 * std::sin(phi) * std::sin(theta)};
        });
        writeMesh(folder, "body", body, QColor(200, 40, 40));

        for (const char* name : {"terrain", "trees", "hills"}) {
            landscape.push_back(load(folder, name));
        }
        helicopterBody = load(folder, "body");
    }

    ModelFolder files;
    std::vector<Ref<Object3D>> landscape;
    Ref<Object3D> helicopterBody;
};

Models& models() {
    static Models made;
    return made;
}

// The simulation's view of the scenery and the helicopter in flight.
void fillSimulationScene(Scene3D& scene) {
    for (const auto& part : models().landscape) {
        scene.Objects().Append(part);
    }
    auto body = models().helicopterBody->Clone();
    body->Position() = Vector3D(2, 2.5, -9);
    scene.Objects().Append(body);
    scene.Camera().Position().Y = 1.7;
    scene.Camera().Pitch(0.08);
    scene.ambientLight = 80;
    scene.floodLight = 40;
    scene.floodDirection = Vector3D(0.3, -1, -0.2);
    scene.skyColor = RGB(170, 190, 220);
    scene.fogVisible = true;
    scene.fogStart = 30;
    scene.yon = 400;
}

void report(benchmark::State& state, std::vector<double>& milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds.empty() ? 0.0 : milliseconds[milliseconds.size() / 2];
}

template <class Frame>
void timeFrames(benchmark::State& state, Frame frame) {
    frame();  // textures and buffers uploaded once, before timing
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, milliseconds);
}

void LargeSceneWithFog1280x720(benchmark::State& state) {
    Scene3D scene;
    fillSimulationScene(scene);
    OffscreenRenderer renderer(scene, 1280, 720);
    if (!renderer.valid()) {
        state.SkipWithError("no EGL context");
        return;
    }
    timeFrames(state, [&] { benchmark::DoNotOptimize(renderer.render()); });
}
BENCHMARK(LargeSceneWithFog1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

void SimulationViewAndTwoPreviews(benchmark::State& state) {
    Scene3D simulation;
    fillSimulationScene(simulation);

    Scene3D scenery;  // the scenery preview: clones of the landscape, turning as a whole
    for (const auto& part : models().landscape) {
        scenery.Objects().Append(part->Clone());
    }
    scenery.Camera().Position().Y = 1.7;
    scenery.fogVisible = true;
    scenery.fogStart = 30;
    scenery.yon = 400;

    Scene3D helicopter;  // the helicopter preview: a clone of the body turning before a board
    auto body = models().helicopterBody->Clone();
    body->Position().Z = -2.5;
    helicopter.Objects().Append(body);
    auto board = makeRef<Object3D>();
    board->AddShapePicture(makeRef<Picture>(256, 256), 0.01);
    board->Position().Z = -5.0;
    helicopter.Objects().Append(board);
    helicopter.skyColor = RGB(127, 127, 127);

    OffscreenRenderer main(simulation, 640, 480), sceneryView(scenery, 200, 200),
        helicopterView(helicopter, 200, 200);
    if (!main.valid() || !sceneryView.valid() || !helicopterView.valid()) {
        state.SkipWithError("no EGL context");
        return;
    }
    timeFrames(state, [&] {
        scenery.Objects().Yaw(0.01);
        body->Yaw(0.01);
        benchmark::DoNotOptimize(main.render());
        benchmark::DoNotOptimize(sceneryView.render());
        benchmark::DoNotOptimize(helicopterView.render());
    });
}
BENCHMARK(SimulationViewAndTwoPreviews)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
