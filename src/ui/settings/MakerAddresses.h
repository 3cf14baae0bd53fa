#pragma once
// The maker's addresses that the program shows and opens: its home page and e-mail address (about
// panel) and its pages of further sceneries and helicopters (last rows of the settings window's
// choosers). Settings of our own, under a reserved example domain.

namespace MakerAddresses {

inline constexpr const char* kWebsite = "https://www.example.com/";
inline constexpr const char* kEmail = "contact@example.com";
inline constexpr const char* kSceneryLibrary = "https://www.example.com/sceneries/";
inline constexpr const char* kHelicopterLibrary = "https://www.example.com/helicopters/";

}  // namespace MakerAddresses
