// Feeds any bytes, as a file, to both key-value readers and asks them the questions the program asks:
// nothing may fail, and every number read must be finite.

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CommonPreferencesModule.h"
#include "app/ConfigurationFile.h"

namespace {

// A file name in the working directory, built once per process from the process id, so that
// fuzzing processes running side by side never write the same file.
std::string scratchFile() {
    static const std::string path = "vantorra-fuzz-" + std::to_string(getpid()) + ".txt";
    return path;
}

// Aborting is what the fuzzer records as a failed input.
void requireFinite(double value) {
    if (!std::isfinite(value)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = scratchFile();
    // An input whose scratch file cannot be opened is skipped rather than counted as a failure.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    // The relative scratch name is made absolute before it is wrapped.
    const auto item = makeRef<FolderItem>(std::filesystem::absolute(path));
    ConfigurationFile configuration;
    configuration.load(item);
    CommonPreferencesModule::loadFile(item);
    // The keys the program asks for, plus an empty key and a lone "#", which probe key
    // normalisation at its edges.
    for (const char* key : {"MASS", "FOG", "AMBIENT_LIGHT_COLOR", "GRAVITY", "", "#"}) {
        requireFinite(configuration.getDouble(key));
        const Vector3D vector = configuration.getVector3D(key);
        requireFinite(vector.X);
        requireFinite(vector.Y);
        requireFinite(vector.Z);
        const Color color = configuration.getColor(key);
        // Red and blue are required to lie within 0 to 255.
        if (color.red < 0 || color.red > 255 || color.blue < 0 || color.blue > 255) {
            std::abort();
        }
        (void)configuration.getBoolean(key);
        (void)configuration.isVariableDefined(key);
        requireFinite(CommonPreferencesModule::getDoubleOfVariable(key));
        (void)CommonPreferencesModule::getStringOfVariable(key);
    }
    // loadFile merges each file into the table already held, so the table is dropped here to keep
    // one input's keys from reaching the next input.
    CommonPreferencesModule::resetForTesting();
    std::remove(path.c_str());
    return 0;
}
