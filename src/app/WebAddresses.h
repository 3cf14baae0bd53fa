#pragma once
// The maker's web pages, opened from the Help menu, the about panel and the choosers, and its e-mail
// address, shown by the about panel.

namespace WebAddresses {

inline constexpr const char* kHome = "https://www.example.com/vantorra/";
inline constexpr const char* kForum = "https://www.example.com/vantorra/forum/";
inline constexpr const char* kContacts = "https://www.example.com/vantorra/contacts/";
inline constexpr const char* kFrequentlyAskedQuestions = "https://www.example.com/vantorra/faq/";
inline constexpr const char* kSceneryLibrary = "https://www.example.com/vantorra/sceneries/";
inline constexpr const char* kHelicopterLibrary = "https://www.example.com/vantorra/helicopters/";
inline constexpr const char* kEmail = "vantorra@example.com";

}  // namespace WebAddresses
